// The notice window, the ceiling-improvement choice and the window helpers.

#include "shelltest.h"

#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/noticewindow.h"
#include "shell/shell.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using Dialogs = ShellTest;

TEST_F(Dialogs, NoticeShowsEachTextWithABeepAndClosesOnAccept)
{
    QStringList shown;
    for (int i = 0; i < 2; ++i)
        modal.then([&shown](ui::Form &form) {
            auto &notice = static_cast<shell::Form4 &>(form);
            shown << notice.Avisos_Label.caption();
            EXPECT_TRUE(ui::user::click(notice.Avisos_Aceptar).isEmpty());
        });
    shell::showNotice(*ctx, u"Falta la carpeta de imágenes.\r\nLa aplicación continúa adelante."_s);
    shell::showNotice(*ctx, u"Cumplimente una pestaña por cada una de las configuraciones"_s);
    EXPECT_EQ(shown, (QStringList{u"Falta la carpeta de imágenes.\r\nLa aplicación continúa adelante."_s,
                                  u"Cumplimente una pestaña por cada una de las configuraciones"_s}));
    EXPECT_EQ(desktop::beepCount(), 2);
    EXPECT_FALSE(ctx->form4->visible());
    EXPECT_EQ(ctx->form4->Avisos_Texto, u"Cumplimente una pestaña por cada una de las configuraciones"_s);
}

// A short text keeps the designed window; a longer one grows it downwards, the text's frame and
// label over its whole height and the accept button below it, at the same width, place and font,
// the background's frame closed at the bottom either way.
TEST_F(Dialogs, NoticeGrowsDownwardsForALongText)
{
    QString longText;
    for (int i = 0; i < 40; ++i)
        longText += u"Texto de aviso muy largo. "_s;
    const struct
    {
        QString text;
        bool grows;
    } cases[] = {{u"Falta la carpeta de imágenes."_s, false}, {longText, true}, {u"Otra vez corto."_s, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        modal.reply(u"ok"_s);
        shell::showNotice(*ctx, c.text);
        const shell::Form4 &n = *ctx->form4;
        EXPECT_DOUBLE_EQ(n.width(), 600);
        EXPECT_DOUBLE_EQ(n.Avisos_Marco.left(), 97);
        EXPECT_DOUBLE_EQ(n.Avisos_Marco.top(), 13);
        EXPECT_DOUBLE_EQ(n.Avisos_Marco.width(), 482);
        EXPECT_DOUBLE_EQ(n.Avisos_Label.width(), 482);
        EXPECT_DOUBLE_EQ(n.Avisos_Label.top(), 0);
        EXPECT_DOUBLE_EQ(n.Avisos_Label.height(), n.Avisos_Marco.height());
        EXPECT_FALSE(n.Avisos_Barra.visible());
        EXPECT_EQ(n.Avisos_Label.font(), (ui::Font{u"verdana"_s, 7.5}));
        EXPECT_EQ(n.Avisos_Label.foreColor(), qRgb(51, 51, 51));
        EXPECT_DOUBLE_EQ(n.Avisos_Aceptar.top(), n.Avisos_Marco.top() + n.Avisos_Marco.height() + 5);
        EXPECT_DOUBLE_EQ(n.height(), n.Avisos_Aceptar.top() + 18 + 12);
        // The background closes its frame on the window's bottom row, as on its top one.
        const QImage &panel = n.picture().image();
        ASSERT_EQ(panel.height(), int(n.height()));
        for (int x : {1, 300, 598})
            EXPECT_EQ(panel.pixel(x, panel.height() - 1), panel.pixel(x, 0)) << x;
        EXPECT_NE(panel.pixel(300, panel.height() - 2), panel.pixel(300, 0));
        if (c.grows) {
            EXPECT_GT(n.Avisos_Marco.height(), 73);
        } else {
            EXPECT_DOUBLE_EQ(n.height(), 121);
            EXPECT_DOUBLE_EQ(n.Avisos_Marco.height(), 73);
            EXPECT_DOUBLE_EQ(n.Avisos_Aceptar.top(), 91);
        }
    }
}

// A text taller than the screen keeps the letters of any other and scrolls within the window, which
// stays on the screen: the mouse wheel over the text and the bar beside it bring every line into
// view, and the whole text can be copied, the lines out of view too. A short text afterwards shows
// without the bar.
TEST_F(Dialogs, ANoticeTallerThanTheScreenScrolls)
{
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << u"• la columna Campo3 de la tabla 01_AL_PL_Aviv_F2H, combinación %1, fila nº %1, no tiene valor donde se "
                 "necesita un número entero;"_s.arg(i);
    const QString text = u"En la base de datos, estos valores no son válidos:\r\n"_s + lines.join(u"\r\n"_s)
                         + u"\r\nLa aplicación no se puede ejecutar."_s;
    const QRectF screen = QGuiApplication::primaryScreen()->availableGeometry();
    modal.then([&](ui::Form &form) {
        auto &n = static_cast<shell::Form4 &>(form);
        const ui::Frame &frame = n.Avisos_Marco;
        ui::Label &label = n.Avisos_Label;
        ui::VScrollBar &bar = n.Avisos_Barra;
        EXPECT_GE(n.top(), screen.top());
        EXPECT_LE(n.top() + n.height(), screen.bottom() + 1);
        EXPECT_DOUBLE_EQ(n.Avisos_Aceptar.top(), frame.top() + frame.height() + 5);
        EXPECT_EQ(label.drawnText()->font.pixelSize(), 10);
        EXPECT_TRUE(label.widget()->toolTip().isEmpty());
        ASSERT_TRUE(bar.visible());
        EXPECT_LE(frame.left() + frame.width(), bar.left());
        EXPECT_LE(bar.left() + bar.width(), 97 + 482);
        EXPECT_DOUBLE_EQ(bar.top(), frame.top());
        EXPECT_DOUBLE_EQ(bar.height(), frame.height());
        EXPECT_GT(label.height(), 2 * frame.height());
        EXPECT_EQ(bar.max(), int(label.height() - frame.height()));
        EXPECT_DOUBLE_EQ(label.top(), 0);

        EXPECT_TRUE(ui::user::wheel(label, 2).isEmpty());
        EXPECT_GT(bar.value(), 0);
        EXPECT_DOUBLE_EQ(label.top(), -bar.value());
        // At the end of the bar the text's last line stands at the frame's bottom.
        EXPECT_TRUE(ui::user::scroll(bar, bar.max()).isEmpty());
        EXPECT_DOUBLE_EQ(label.top() + label.height(), frame.height());
        const ui::DrawnText drawn = *label.drawnText();
        const double textBottom =
            QFontMetricsF(drawn.font).boundingRect(drawn.rect, drawn.flags, drawn.text).bottom();
        EXPECT_LE(label.top() + textBottom, frame.height());

        const auto key = [&label](int k) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::ControlModifier);
            QCoreApplication::sendEvent(label.widget(), &press);
            QKeyEvent release(QEvent::KeyRelease, k, Qt::ControlModifier);
            QCoreApplication::sendEvent(label.widget(), &release);
        };
        label.widget()->setFocus();
        key(Qt::Key_A);
        key(Qt::Key_C);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(text).replace(u"\r\n"_s, u"\n"_s));
        form.applyReply(u"ok"_s);
    });
    shell::showNotice(*ctx, text);

    modal.reply(u"ok"_s);
    shell::showNotice(*ctx, u"Falta la carpeta de imágenes."_s);
    const shell::Form4 &n = *ctx->form4;
    EXPECT_FALSE(n.Avisos_Barra.visible());
    EXPECT_DOUBLE_EQ(n.Avisos_Label.top(), 0);
    EXPECT_DOUBLE_EQ(n.Avisos_Label.width(), 482);
    EXPECT_DOUBLE_EQ(n.height(), 121);
}

// The notice and the choice stand over the main window, centred on it and never past its edges
// (nor the screen's), wherever the main window is; before the main window shows, on the screen.
using MessagePlaces = StartedShellTest;

TEST_F(MessagePlaces, MessagesStayWithinTheMainWindow)
{
    const QRectF screen = QGuiApplication::primaryScreen()->availableGeometry();
    QString longText;
    for (int i = 0; i < 300; ++i)
        longText += u"Texto de aviso muy largo. "_s;
    ASSERT_TRUE(f().visible());
    const struct
    {
        const char *what;
        QPointF mainAt; // from the screen's top left corner
        QString text;
        bool fits; // the main window shows enough of itself for the message
    } cases[] = {
        {"at the screen's corner", {0, 0}, u"Aviso."_s, true},
        // Centred on the screen, the message would stand past the main window's right edge.
        {"moved left", {-150, 0}, u"Aviso."_s, true},
        {"moved up", {0, -60}, u"Aviso."_s, true},
        {"a text longer than the window", {-150, 0}, longText, true},
        // Mostly off the screen: the message shows whole, as near the window as it can.
        {"mostly off the screen", {screen.width() - 300, 0}, u"Aviso."_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        f().move(screen.left() + c.mainAt.x(), screen.top() + c.mainAt.y());
        const QRectF main = QRectF(f().left(), f().top(), f().width(), f().height()).intersected(screen);
        const auto check = [&main, &screen, &c](const ui::Form &w) {
            const QRectF room = c.fits ? main : screen;
            EXPECT_GE(w.left(), room.left());
            EXPECT_GE(w.top(), room.top());
            EXPECT_LE(w.left() + w.width(), room.right());
            EXPECT_LE(w.top() + w.height(), room.bottom());
            if (c.fits)
                EXPECT_NEAR(w.left() + w.width() / 2, main.center().x(), 1);
            else
                EXPECT_DOUBLE_EQ(w.left() + w.width(), screen.right());
        };
        modal.then([&check](ui::Form &form) {
            check(form);
            form.applyReply(u"ok"_s);
        });
        shell::showNotice(*ctx, c.text);
        modal.then([&check](ui::Form &form) {
            check(form);
            form.applyReply(u"6"_s);
        });
        shell::MostrarMsgboxEspecial(*ctx, QString(), 36, QString(), 6, u"3dBA"_s, 7, u"8dBA"_s);
    }

    // The main window hidden: on the screen, centred.
    f().hide();
    modal.then([&screen](ui::Form &form) {
        EXPECT_NEAR(form.left() + form.width() / 2, screen.center().x(), 1);
        form.applyReply(u"ok"_s);
    });
    shell::showNotice(*ctx, u"Aviso."_s);
}

TEST_F(Dialogs, AcceptFaceHighlightsOverTheButtonOnly)
{
    writePicture(u"Imagenes/ACEPTAR_C_OFF.gif"_s, qRgb(1, 2, 3));
    writePicture(u"Imagenes/ACEPTAR_C_ON.gif"_s, qRgb(4, 5, 6));
    modal.then([](ui::Form &form) {
        auto &n = static_cast<shell::Form4 &>(form);
        EXPECT_EQ(colourOf(n.Avisos_Aceptar.picture()), qRgb(4, 5, 6)); // highlighted at once
        ui::user::hover(n.Avisos_Label);
        EXPECT_EQ(colourOf(n.Avisos_Aceptar.picture()), qRgb(1, 2, 3));
        ui::user::hover(n.Avisos_Aceptar);
        EXPECT_EQ(colourOf(n.Avisos_Aceptar.picture()), qRgb(4, 5, 6));
        ui::user::hover(n);
        EXPECT_EQ(colourOf(n.Avisos_Aceptar.picture()), qRgb(1, 2, 3));
        ui::user::click(n.Avisos_Label); // nothing
        EXPECT_TRUE(n.visible());
        ui::user::close(n); // no close box
        EXPECT_TRUE(n.visible());
        ui::user::click(n.Avisos_Aceptar);
    });
    shell::showNotice(*ctx, u"Aviso"_s);
    EXPECT_FALSE(ctx->form4->visible());
}

TEST_F(Dialogs, ChoiceReturnsTheImageClickedWhateverTheArguments)
{
    modal.then([](ui::Form &form) {
        auto &c = static_cast<shell::Form5 &>(form);
        EXPECT_EQ(c.Label1.caption(), u"Seleccione la mejora de falso techo"_s);
        EXPECT_EQ(c.Label1.font(), (ui::Font{u"verdana"_s, 7.5}));
        ui::user::click(c.Image2);
    });
    modal.then([](ui::Form &form) { ui::user::click(static_cast<shell::Form5 &>(form).Image1); });
    modal.reply(u"7"_s);
    const auto ask = [this] {
        return shell::MostrarMsgboxEspecial(*ctx, u"Seleccione la mejora de falso techo"_s, 36, QString(), 6,
                                            u"3dBA"_s, 7, u"8dBA"_s);
    };
    EXPECT_EQ(ask(), 7);
    EXPECT_EQ(ask(), 6);
    EXPECT_EQ(shell::MostrarMsgboxEspecial(*ctx, u"otra"_s, 0, u"t"_s, 1, u"a"_s, 2, u"b"_s), 7);
    EXPECT_EQ(modal.opened(), (QStringList{u"Form5"_s, u"Form5"_s, u"Form5"_s}));
    EXPECT_EQ(ctx->registry.value(u"Valor"_s)->toInt(), 7);
}

TEST_F(Dialogs, ChoiceWaitsForAnImage)
{
    modal.then([](ui::Form &form) {
        auto &c = static_cast<shell::Form5 &>(form);
        EXPECT_FALSE(c.applyReply(u"ok"_s));
        ui::user::close(c);
        ui::user::click(c.Label1);
        EXPECT_TRUE(c.visible());
        c.applyReply(u"6"_s);
    });
    EXPECT_EQ(shell::MostrarMsgboxEspecial(*ctx, {}, 36, {}, 6, {}, 7, {}), 6);
}

// The choice answered from the keyboard: the first answer has the focus when it opens, Tab moves
// between the two, Space or Enter answers with the focused one; Esc answers nothing.
TEST_F(Dialogs, ChoiceIsAnsweredFromTheKeyboard)
{
    ASSERT_TRUE(start());
    struct Case
    {
        const char *what;
        std::vector<Qt::Key> keys;
        int valor; // 0: still open after the keys
    };
    const Case cases[] = {
        {"enter", {Qt::Key_Return}, 6},
        {"space", {Qt::Key_Space}, 6},
        {"tab, enter", {Qt::Key_Tab, Qt::Key_Return}, 7},
        {"tab, space", {Qt::Key_Tab, Qt::Key_Space}, 7},
        {"tab, tab, keypad enter", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Enter}, 6},
        {"shift+tab goes back", {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return}, 6},
        {"esc", {Qt::Key_Escape}, 0},
        {"a letter", {Qt::Key_A}, 0},
        {"esc, then tab and enter", {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Return}, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The user works in the main window when the choice opens.
        ASSERT_TRUE(bringForward(*ctx->form1));
        bool open = false;
        modal.then([&](ui::Form &form) {
            ASSERT_TRUE(bringForward(form));
            pressKeys(form, c.keys);
            open = form.visible();
            if (open)
                form.applyReply(u"6"_s);
        });
        const int valor = shell::MostrarMsgboxEspecial(*ctx, {}, 36, {}, 6, {}, 7, {});
        EXPECT_EQ(open, c.valor == 0);
        EXPECT_EQ(valor, c.valor == 0 ? 6 : c.valor);
    }
}

// The drop-down list opens as wide as its longest item in the list's own font, and no wider.
TEST_F(Dialogs, ComboDropDownIsAsWideAsItsLongestItem)
{
    ui::Form form(u"Form3"_s);
    ui::ComboBox combo(&form, u"Paso02_FC_Combo01"_s, 1, ui::ComboBox::DropdownList);
    combo.setFont(ui::Font{u"verdana"_s, 7.5});
    combo.move(0, 0, 60, 21);
    shell::AjustarAnchoCombo(*ctx, form, combo);
    EXPECT_LE(combo.dropDownWidth(), combo.width()); // empty: as wide as the box
    const QString longest = u"Ladrillo hueco doble de gran formato"_s;
    for (const QString &item : {u"LHD 7 cm"_s, longest, u"LP"_s})
        combo.addItem(item);
    const auto expectFitted = [&] {
        const double text = QFontMetricsF(combo.font().toQFont()).horizontalAdvance(longest);
        EXPECT_GE(combo.dropDownWidth(), text);
        EXPECT_LE(combo.dropDownWidth(), text + 20);
    };
    shell::AjustarAnchoCombo(*ctx, form, combo);
    expectFitted();
    // The combo's own font counts: larger letters, a wider list.
    const double small = combo.dropDownWidth();
    combo.setFont(ui::Font{u"verdana"_s, 20});
    shell::AjustarAnchoCombo(*ctx, form, combo);
    expectFitted();
    EXPECT_GT(combo.dropDownWidth(), 2 * small - 20);
    // Filling the list selected nothing.
    EXPECT_EQ(combo.listIndex(), -1);
}

// The acoustic areas' list opens as wide as the longest area, inside the window: further left
// than the field, which starts too far right for it.
TEST_F(Dialogs, StepZeroListOpensAsWideAsItsLongestAreaInsideTheWindow)
{
    ASSERT_TRUE(start());
    shell::Form1 &f = *ctx->form1;
    auto &combo = *static_cast<QComboBox *>(f.Paso00_combo01.widget());
    const QFontMetricsF metrics(combo.view()->font());
    double longest = 0;
    for (int i = 0; i < f.Paso00_combo01.listCount(); ++i)
        longest = std::max(longest, metrics.horizontalAdvance(f.Paso00_combo01.list(i)));
    f.show();
    combo.showPopup();
    const QRect list = combo.view()->window()->geometry();
    const QRect window = combo.window()->geometry();
    combo.hidePopup();
    EXPECT_GE(list.width(), longest);
    EXPECT_LE(list.width(), longest + 20);
    EXPECT_GE(list.left(), window.left());
    EXPECT_LE(list.right(), window.right());
    EXPECT_LT(list.left(), combo.mapToGlobal(QPoint(0, 0)).x());
}

// The desktop lists every window by its title, also the ones without a title bar.
TEST_F(Dialogs, TheSmallWindowsAreListedBySpanishTitles)
{
    const shell::Form2 help;
    const shell::Form4 notice;
    const shell::Form5 choice;
    const std::pair<const ui::Form *, QString> windows[] = {
        {&help, u"Ayuda"_s}, {&notice, u"Aviso"_s}, {&choice, u"Mejora de falso techo"_s}};
    for (const auto &[window, title] : windows)
        EXPECT_EQ(window->widget()->windowTitle(), title) << window->name().toStdString();
}

TEST_F(Dialogs, TheMainWindowLosesOnlyItsSize)
{
    ASSERT_TRUE(start());
    const Qt::WindowFlags flags = ctx->form1->widget()->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(ctx->form1->widget()->minimumSize(), ctx->form1->widget()->maximumSize());
}

TEST_F(Dialogs, BloquearVentanaRemovesTheCloseBoxAndRefusesClosing)
{
    ui::Form w(u"Form3"_s);
    w.show();
    shell::BloquearVentana(*ctx, w, false, true, true);
    EXPECT_TRUE(w.widget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w.widget()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    shell::BloquearVentana(*ctx, w, true, false, false);
    EXPECT_FALSE(w.widget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(w.widget()->isVisible());
    ui::user::close(w);
    EXPECT_TRUE(w.visible());
}

} // namespace
