// A user who double-clicks the chooser's accept button: the chooser's "Aceptar" lies over the
// main window's "Siguiente", and the second click must not move the design on a step.

#include "apptest.h"
#include "windowmouse.h"

#include "chooser/form3.h"

#include <QGuiApplication>
#include <QStyleHints>

using namespace Qt::Literals::StringLiterals;

namespace {

using DoubleClick = AppTest;

TEST_F(DoubleClick, OnTheChoosersAcceptLeavesTheStepInView)
{
    shell::Form1 &m = f();
    // Steps 0 and 1 answered (tall building), the facades' intro dismissed.
    leaveCover();
    click(m.Paso00_Option01(1));
    pick(m.Paso00_combo01, 0);
    click(m.Paso00_Option02(1));
    click(m.PasoSiguiente);
    click(m.Paso01_Option01(0));
    click(m.PasoSiguiente);
    modal.reply(u"ok"_s);
    click(m.PasoSiguiente);
    // Facade tab 1: FC05, whose second level the user picks in the chooser.
    click(m.Paso02_OptionA(1));
    pick(m.Paso02_Combo01(1), 1);
    type(m.Paso02_Text01(1), u"20"_s);
    click(m.Paso02_Option01(1));
    scrollTo(m.Paso02_VScroll01(1), m.Paso02_FC05(1));
    click(m.Paso02_FC05(1));
    ASSERT_EQ(m.PasoActual, 2);

    const int time = 7000000;
    QPoint spot;
    modal.then([&](ui::Form &) {
        chooser::Form3 &chooser = *ctx->form3;
        ASSERT_TRUE(ui::user::pick(chooser.Paso02_FC_Combo01(1), u"LP(11,5-13)"_s).isEmpty());
        ASSERT_TRUE(ui::user::pick(chooser.Paso02_FC_Combo02(1), u"LH(7-9)"_s).isEmpty());
        click(chooser.Paso02_FC_OptBut01_med(1));
        spot = windowmouse::centreOf(chooser.fr3_Aceptar.widget());
        windowmouse::click(chooser.widget(), spot, time);
    });
    click(m.ANivel2_Image01);
    ASSERT_FALSE(ctx->form3->visible());
    ASSERT_TRUE(m.PasoSiguiente.enabled()); // the step is complete: "Siguiente" would move on
    const QWidget *next = m.PasoSiguiente.widget();
    ASSERT_TRUE(next->rect().contains(next->mapFromGlobal(spot)));

    // The second click of the double click reaches the main window at the same spot.
    windowmouse::send(m.widget(), spot, QEvent::MouseButtonPress, time + 150);
    windowmouse::send(m.widget(), spot, QEvent::MouseButtonRelease, time + 210);
    EXPECT_EQ(m.PasoActual, 2);
    EXPECT_TRUE(m.FramePaso(2).visible());
    EXPECT_EQ(m.Paso02_Text02(1).text(), u"27"_s);

    // A click of its own, after the double-click interval, moves on.
    modal.reply(u"ok"_s); // step 3 with no roof tab answered
    windowmouse::click(m.widget(), spot, time + 210 + QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    EXPECT_TRUE(m.FramePaso(3).visible());
}

} // namespace
