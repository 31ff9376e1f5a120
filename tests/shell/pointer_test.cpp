// Real pointer events, as the window system delivers them: each reaches the control under the
// pointer and no other, and the window's own background takes the moves over it.

#include "shelltest.h"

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

} // namespace
