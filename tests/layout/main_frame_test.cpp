// The main window's one-time layout: the window frame, the step menu and the once-only guard.

#include "main_fixture.h"

#include "layout/layout.h"
#include "shell/form2.h"
#include "chooser/form3.h"

#include <QWidget>

#include <utility>
#include <vector>

namespace mainwindow {
namespace {

constexpr double pageWidth = 800 - 100.0 / 15;                  // 793.33
constexpr double pageHeight = (522 - 1700.0 / 15) - (70 - 40);  // 378.67
constexpr double navigationTop = 70 + pageHeight + 13.3;        // 461.97

class MainFrameTest : public MainWindowTest
{
};

TEST_F(MainFrameTest, WindowFrameStandsAtItsCheckValues)
{
    layOut();
    shell::Form1 &w = f();
    EXPECT_EQ(w.MargenIz, 39);
    expectPlaced({
        // control                   left    top                  width        height
        {w,                          unchecked, unchecked,        800,         522},
        {w.Banner,                   0,      0,                   800,         72},
        {w.Ayuda_Picture1(4),        600,    461,                 27,          27},
        {w.Ayuda_Picture1(3),        573,    461,                 27,          27},
        {w.PasoSiguiente,            705,    navigationTop,       76,          18},
        {w.PasoAnterior,             629,    navigationTop,       76,          18},
        {w.salir,                    765,    navigationTop - 60,  16,          16},
        {w.DatosPort_Image01(2),     767,    51,                  16,          16},
        {w.DatosPort_Image01(3),     767,    51,                  16,          16},
        {w.DatosPort_Image01(15),    481,    0,                   152,         50},
        {w.DatosPort_Image01(16),    633,    0,                   152,         50},
        {w.DatosPort_Image01(19),    38,     0,                   198,         58},
        {w.FrameMenu,                39,     464,                 500,         18},
    });
    // Every page alike, borderless, ending 448.67 px below the window's top.
    for (int k = 0; k <= 19; ++k) {
        SCOPED_TRACE(k);
        expectPlaced({{w.FramePaso(k), 0, 70, pageWidth, pageHeight}});
        EXPECT_EQ(w.FramePaso(k).borderStyle(), 0);
    }
    // Next and Previous abut at the right alignment edge; the navigation stands below the pages.
    EXPECT_DOUBLE_EQ(w.PasoSiguiente.left() + w.PasoSiguiente.width(), 781);
    EXPECT_DOUBLE_EQ(w.PasoAnterior.left() + w.PasoAnterior.width(), w.PasoSiguiente.left());
    EXPECT_GT(w.PasoSiguiente.top(), w.FramePaso(0).top() + w.FramePaso(0).height());
}

TEST_F(MainFrameTest, StepMenuEntriesAbutAcrossTheFrameAndTheUnusedOnesAreParked)
{
    layOut();
    shell::Form1 &w = f();
    const int inUse[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 18, 19};
    for (int n = 0; n < 16; ++n) {
        SCOPED_TRACE(inUse[n]);
        expectPlaced({{w.Menu_Pasos(inUse[n]), 31.25 * n, 0, 31.25, 18}});
    }
    EXPECT_DOUBLE_EQ(w.Menu_Pasos(19).left() + w.Menu_Pasos(19).width(), w.FrameMenu.width());
    // The parked entries take their Left by the same rule: after 8, after 11, after 15, after 16.
    const std::pair<int, double> notInUse[] = {{9, 281.25}, {12, 343.75}, {16, 437.5}, {17, 468.75}};
    for (const auto &[i, left] : notInUse) {
        SCOPED_TRACE(i);
        expectPlaced({{w.Menu_Pasos(i), left, 10000.0 / 15, 31.25, 18}});
        EXPECT_GE(w.Menu_Pasos(i).top(), w.FrameMenu.height());
    }
    // On screen the rounded edges still abut: no gap and no overlap between neighbours.
    for (int n = 1; n < 16; ++n) {
        const QRect before = w.Menu_Pasos(inUse[n - 1]).widget()->geometry();
        const QRect after = w.Menu_Pasos(inUse[n]).widget()->geometry();
        EXPECT_EQ(before.x() + before.width(), after.x()) << "Menu_Pasos " << inUse[n];
    }
    const QRect last = w.Menu_Pasos(19).widget()->geometry();
    EXPECT_EQ(last.x() + last.width(), 500);
}

TEST_F(MainFrameTest, WindowOfAnotherSizeTakesTheDesign)
{
    f().move(0, 0, 640, 480);
    f().FramePaso(5).move(3, 4, 5, 6);
    f().PasoSiguiente.move(1, 1, 1, 1);
    layOut();
    expectPlaced({
        {f(),                        unchecked, unchecked, 800, 522},
        {f().FramePaso(5),           0,      70,          pageWidth,   pageHeight},
        {f().PasoSiguiente,          705,    navigationTop, 76,        18},
    });
}

TEST_F(MainFrameTest, LaysOutOnceAndThenLeavesEverythingAlone)
{
    layout::wire(ctx);
    layOut();
    shell::Form2 *help = ctx.form2.get();
    chooser::Form3 *chooserWindow = ctx.form3.get();

    // What a user or a later step changes stays as it is: no later pass or resize re-applies it.
    f().FramePaso(3).setLeft(12);
    f().Paso02_Frame03(4).setTop(99);
    f().Menu_Pasos(5).setWidth(7);
    layOut();
    f().setWidth(900);
    f().setHeight(600);
    EXPECT_DOUBLE_EQ(f().FramePaso(3).left(), 12);
    EXPECT_DOUBLE_EQ(f().Paso02_Frame03(4).top(), 99);
    EXPECT_DOUBLE_EQ(f().Menu_Pasos(5).width(), 7);
    EXPECT_DOUBLE_EQ(f().FramePaso(0).width(), pageWidth);
    EXPECT_EQ(f().MargenIz, 39);
    // The help and chooser windows were loaded once, after the layout, and stay hidden.
    EXPECT_EQ(ctx.form2.get(), help);
    EXPECT_EQ(ctx.form3.get(), chooserWindow);
}

TEST_F(MainFrameTest, HelpAndChooserWindowsLoadHiddenOverTheFinishedWindow)
{
    f().move(50, 40, 640, 480);
    layOut();
    ASSERT_NE(ctx.form2, nullptr);
    ASSERT_NE(ctx.form3, nullptr);
    EXPECT_FALSE(ctx.form2->visible());
    EXPECT_FALSE(ctx.form3->visible());
    EXPECT_DOUBLE_EQ(ctx.form2->width(), 800);
    EXPECT_DOUBLE_EQ(ctx.form2->height(), 522);
}

} // namespace
} // namespace mainwindow
