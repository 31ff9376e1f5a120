// Real pointer events, as the window system delivers them: each reaches the control under the
// pointer and no other, and the window's own background takes the moves over it.

#include "shelltest.h"

#include "chooser/chooser.h"
#include "chooser/form3.h"
#include "shell/artwork.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/shell.h"

#include <QApplication>
#include <QMouseEvent>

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

} // namespace
