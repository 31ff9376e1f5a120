// Real pointer events, as the window system delivers them: each reaches the control under the
// pointer and no other, and the window's own background takes the moves over it.

#include "shelltest.h"
#include "windowmouse.h"

#include "chooser/chooser.h"
#include "chooser/form3.h"
#include "shell/artwork.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/shell.h"

#include <QApplication>
#include <QMouseEvent>

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

void pointerMove(QWidget *w, QPointF at = {2, 2})
{
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void pointerClick(QWidget *w, QPointF at = {2, 2})
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

using Pointer = StartedShellTest;

TEST_F(Pointer, TheTutorialsAcceptButtonOnlyClosesTheHelp)
{
    // A click on the page itself opens the firm's site; one on its accept button must not.
    modal.then([this](ui::Form &) { pointerClick(ctx->form2->fr2_Aceptar.widget()); });
    pointerClick(f().Ayuda_Picture1(3).widget());
    EXPECT_EQ(modal.opened(), QStringList{u"Form2"_s});
    EXPECT_FALSE(ctx->form2->visible());
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u", "_s).toStdString();

    modal.then([this](ui::Form &) {
        pointerClick(ctx->form2->childHost(), {300, 200});
        EXPECT_TRUE(ctx->form2->visible());
        pointerClick(ctx->form2->fr2_Aceptar.widget());
    });
    pointerClick(f().Ayuda_Picture1(3).widget());
    EXPECT_EQ(opened, QStringList{QString::fromUtf16(shell::firmSite)});
}

TEST_F(Pointer, AHoverTextStaysWhileThePointerIsOverItsControl)
{
    f().Fr_Datos.setVisible(false);
    f().FramePaso(0).setVisible(false);
    f().FramePaso(1).setVisible(true);
    pointerMove(f().Paso01_Option01(3).widget());
    EXPECT_FALSE(f().Texto_Flotante.isEmpty());
    // Off the button, onto its page: the text goes.
    pointerMove(f().FramePaso(1).widget(), {700, 300});
    EXPECT_TRUE(f().Texto_Flotante.isEmpty());
}

TEST_F(Pointer, TheWindowsBackgroundTakesTheMovesOverIt)
{
    writePicture(u"Imagenes/TUTORIAL_SELECC.gif"_s, qRgb(5, 5, 5));
    writePicture(u"Imagenes/TUTORIAL_ON.gif"_s, qRgb(7, 7, 7));
    pointerMove(f().Ayuda_Picture1(3).widget());
    EXPECT_EQ(colourOf(f().Ayuda_Picture1(3).picture()), qRgb(7, 7, 7));
    f().Texto_Flotante = u"Fachadas"_s;
    pointerMove(f().childHost(), {795, 300});
    EXPECT_TRUE(f().Texto_Flotante.isEmpty());
    EXPECT_EQ(colourOf(f().Ayuda_Picture1(3).picture()), qRgb(5, 5, 5));
}

// The second-level button, on the roofs step with QB01 picked: its face lights up wherever the
// pointer is over the button and rests off it; a click on its words, its face or the box around
// them opens the chooser.
TEST_F(Pointer, TheSecondLevelButtonLightsUpAndOpensFromAllOfIt)
{
    shell::Form1 &w = f();
    w.Fr_Datos.setVisible(false);
    w.FramePaso.forEach([](int k, ui::Frame &page) { page.setVisible(k == 3); });
    w.Paso03_QB01(1).setValue(1);
    chooser::AccesoANivel2(*ctx);
    ASSERT_TRUE(w.Ayuda_Picture1(8).visible());

    const QImage rest = shell::artwork::buttonFace(u"Abrir"_s, false).image();
    const QImage lit = shell::artwork::buttonFace(u"Abrir"_s, true).image();
    ASSERT_NE(rest, lit);
    const auto face = [&w] { return w.ANivel2_Image01.picture().image(); };
    EXPECT_EQ(face(), rest);
    const QWidget *box = w.Ayuda_Picture1(8).widget();
    const std::pair<QWidget *, QPointF> overButton[] = {
        {w.TitPaso(31).widget(), {4, 4}}, {w.ANivel2_Image01.widget(), {30, 9}}, {w.Ayuda_Picture1(8).widget(), {2, 2}}};
    const std::pair<QWidget *, QPointF> offButton[] = {
        {w.FramePaso(3).widget(), w.FramePaso(3).widget()->mapFromGlobal(box->mapToGlobal(QPointF(-6, 10)))},
        {w.childHost(), {795, 460}}};
    for (const auto &[over, at] : overButton) {
        for (const auto &[off, offAt] : offButton) {
            pointerMove(over, at);
            EXPECT_EQ(face(), lit);
            pointerMove(off, offAt);
            EXPECT_EQ(face(), rest);
        }
    }
    // Leaving any part of it for a control without a move handler, or out of the window.
    for (const auto &[over, at] : overButton) {
        pointerMove(over, at);
        ASSERT_EQ(face(), lit);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(over, &leave);
        EXPECT_EQ(face(), rest);
    }

    for (const auto &[part, at] : overButton) {
        modal.then([this](ui::Form &form) {
            EXPECT_EQ(form.name(), u"Form3"_s);
            EXPECT_TRUE(ctx->form3->Frame_Pasos(1).visible()); // the roofs page
            ctx->form3->hide();
        });
        pointerClick(part, at);
    }
    EXPECT_EQ(modal.opened(), (QStringList{u"Form3"_s, u"Form3"_s, u"Form3"_s}));
    EXPECT_EQ(face(), rest);
}

// ---- The pointer leaving a control ---------------------------------------------------------

// Step 1 in view, the banner over the page, with pictures of their own colour for every face
// that changes under the pointer.
class LeavingPointer : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const Face &face : faces)
            writePicture(face.name, face.colour, face.size.width(), face.size.height());
        ASSERT_TRUE(start());
        const auto click = [](ui::Control &c) { ASSERT_TRUE(ui::user::click(c).isEmpty()) << c.displayName().toStdString(); };
        for (int i = 0; i < 5 && f().Fr_Datos.visible(); ++i)
            click(f().PasoSiguiente);
        click(f().Paso00_Option01(1));
        ASSERT_TRUE(ui::user::pick(f().Paso00_combo01, 0).isEmpty());
        click(f().Paso00_Option02(1));
        click(f().PasoSiguiente);
        ASSERT_TRUE(f().FramePaso(1).visible());
        // The pointer passes over the page and out of the window.
        pointTo(f().FramePaso(1), QPoint(700, 300));
        pointOut();
    }

    shell::Form1 &f() { return *ctx->form1; }

    // The pointer onto a point of a control's widget (near its centre by default), or out of the
    // window. The window system reports a move only where the pointer went somewhere else.
    void pointTo(const ui::Control &c, std::optional<QPoint> at = {})
    {
        const QWidget *w = c.kind() == ui::Kind::Form ? c.childHost() : c.widget();
        const QPoint spot = w->mapToGlobal(at.value_or(w->rect().center()) + QPoint((time / 50) % 2, 0));
        if (std::exchange(outside, false))
            windowmouse::enterWindow(f().widget(), spot);
        windowmouse::move(f().widget(), spot, time += 50);
    }
    void pointOut()
    {
        windowmouse::leaveWindow(f().widget());
        outside = true;
    }

    QRgb face(const ui::Control &c)
    {
        if (c.kind() == ui::Kind::Image)
            return colourOf(static_cast<const ui::Image &>(c).picture());
        return colourOf(static_cast<const ui::PictureBox &>(c).picture());
    }

    // Each face in its colour, at the size of the program's own picture.
    struct Face
    {
        QString name;
        QRgb colour;
        QSize size;
    };
    const std::vector<Face> faces = {
        {u"Imagenes/TUTORIAL_SELECC.gif"_s, qRgb(1, 0, 0), {27, 27}},    {u"Imagenes/TUTORIAL_ON.gif"_s, qRgb(2, 0, 0), {27, 27}},
        {u"Imagenes/GLOSARIO_SELECC.gif"_s, qRgb(3, 0, 0), {27, 27}},    {u"Imagenes/GLOSARIO_ON.gif"_s, qRgb(4, 0, 0), {27, 27}},
        {u"Imagenes/SALIDA_OFF.gif"_s, qRgb(5, 0, 0), {16, 16}},         {u"Imagenes/SALIDA_ON.gif"_s, qRgb(6, 0, 0), {16, 16}},
        {u"Imagenes/Logo_NORVALT_GRIS.gif"_s, qRgb(7, 0, 0), {152, 50}}, {u"Imagenes/logo_NORVALT_NARANJA.gif"_s, qRgb(8, 0, 0), {152, 50}},
        {u"Imagenes/Logo_ARCILEX_GRIS.gif"_s, qRgb(9, 0, 0), {152, 50}}, {u"Imagenes/Logo_ARCILEX_NARANJA.gif"_s, qRgb(10, 0, 0), {152, 50}},
        {u"Imagenes/LOGO_CALMURO_GRIS.jpg"_s, qRgb(11, 0, 0), {198, 58}}, {u"Imagenes/LOGO_CALMURO_NARANJA.jpg"_s, qRgb(12, 0, 0), {198, 58}},
    };
    int time = 9000000;
    bool outside = true;
};

TEST_F(LeavingPointer, HoverLooksAndTextsGoWhereverThePointerGoes)
{
    // Each control with a hover text (how it starts) or a hover face (lit, resting), or both.
    struct Hovered
    {
        ui::Control *control;
        QString text;
        QRgb lit = 0, resting = 0;
    };
    const Hovered hovered[] = {
        {&f().Paso01_Option01(0), u"Edificio en altura."_s},
        {&f().Paso01_Option01(3), u"Vivienda unifamiliar aislada."_s},
        {&f().Menu_Pasos(7), u"PV\r\nSeparadora entre viviendas"_s},
        {&f().Ayuda_Picture1(3), {}, qRgb(2, 0, 0), qRgb(1, 0, 0)},
        {&f().Ayuda_Picture1(4), {}, qRgb(4, 0, 0), qRgb(3, 0, 0)},
        {&f().DatosPort_Image01(3), u"Ayuda (F1)"_s, qRgb(6, 0, 0), qRgb(5, 0, 0)},
        {&f().DatosPort_Image01(15), {}, qRgb(8, 0, 0), qRgb(7, 0, 0)},
        {&f().DatosPort_Image01(16), {}, qRgb(10, 0, 0), qRgb(9, 0, 0)},
        {&f().DatosPort_Image01(19), {}, qRgb(12, 0, 0), qRgb(11, 0, 0)},
    };
    // Where the pointer goes: the header's background, a caption that takes no part in hovering,
    // the next control of the list, out of the window.
    ASSERT_EQ(f().Banner.widget()->childAt(400, 66), nullptr);
    const std::pair<const char *, std::function<void(size_t)>> ways[] = {
        {"the header", [&](size_t) { pointTo(f().Banner, QPoint(400, 66)); }},
        {"the step's title", [&](size_t) { pointTo(f().TitPaso(1)); }},
        {"the next control", [&](size_t i) { pointTo(*hovered[(i + 1) % std::size(hovered)].control); }},
        {"out of the window", [&](size_t) { pointOut(); }},
    };
    for (const auto &[where, go] : ways) {
        for (size_t i = 0; i < std::size(hovered); ++i) {
            const Hovered &h = hovered[i];
            SCOPED_TRACE(h.control->displayName().toStdString() + " to " + where);
            pointTo(*h.control);
            if (!h.text.isEmpty()) {
                ASSERT_TRUE(f().Texto_Flotante.startsWith(h.text));
            }
            if (h.lit != 0) {
                ASSERT_EQ(face(*h.control), h.lit);
            }
            go(i);
            if (!h.text.isEmpty()) {
                EXPECT_FALSE(f().Texto_Flotante.startsWith(h.text));
            }
            if (h.lit != 0) {
                EXPECT_EQ(face(*h.control), h.resting);
            }
            if (where != std::string_view("the next control")) {
                EXPECT_TRUE(f().Texto_Flotante.isEmpty());
            }
            pointOut();
        }
    }
    // The timer parks the panel of a text that went.
    shell::Timer1_Timer(*ctx);
    EXPECT_GT(f().ToolTip.left(), f().width());
}

TEST_F(LeavingPointer, TheHelpButtonsHoverTextHangsInsideTheWindow)
{
    for (int k : {3, 2}) {
        if (k == 2) {
            // The first cover's own help button.
            for (int i = 0; i < 6 && !f().DatosPort_Picture01.visible(); ++i)
                ASSERT_TRUE(ui::user::click(f().PasoAnterior).isEmpty());
            while (f().ImagenPortada > 0)
                ASSERT_TRUE(ui::user::click(f().PasoAnterior).isEmpty());
        }
        ui::Image &help = f().DatosPort_Image01(k);
        SCOPED_TRACE(help.displayName().toStdString());
        pointTo(help);
        EXPECT_EQ(face(help), qRgb(6, 0, 0));
        EXPECT_EQ(f().Texto_Flotante, u"Ayuda (F1)"_s);
        pointOut();
        EXPECT_EQ(face(help), qRgb(5, 0, 0));
        EXPECT_TRUE(f().Texto_Flotante.isEmpty());

        pointTo(help);
        shell::Timer1_Timer(*ctx);
        const QRect window = f().childHost()->rect();
        const QRect panel = f().ToolTip.widget()->geometry();
        EXPECT_TRUE(window.contains(panel)) << panel.x() << "," << panel.y() << " " << panel.width() << "x" << panel.height();
        // Below the button, not over it, and as wide as its text.
        const QRect button(help.widget()->mapTo(f().childHost(), QPoint(0, 0)), help.widget()->size());
        EXPECT_GT(panel.top(), button.bottom());
        EXPECT_LE(panel.right(), button.right());
        EXPECT_TRUE(panel.contains(f().ToolTip_Label01.widget()->geometry().translated(panel.topLeft())));
        pointOut();
    }
}

} // namespace
