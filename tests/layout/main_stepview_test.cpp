// The main window's step view refresh: separator lines per step and conditions, help icons,
// step notes and the step menu frame.

#include "main_fixture.h"

#include "layout/layout.h"

#include <functional>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace mainwindow {
namespace {

// About -66.67; the .0 keeps the division from truncating to -66. Parking concerns a single axis:
// top for a horizontal line, left for a vertical one. The other axis and the length of a parked
// line may hold anything.
constexpr double parked = -1000.0 / 15;

// Fixture for tests of layout::VistaDePaso. SetUp recreates the controls and styles that start-up
// leaves behind, then a test calls showPage, changes the few controls its case is about, and calls
// refresh before checking positions. That order matters because showPage makes everything visible
// again and resets tabs, so a condition set before it would be lost.
class StepViewTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        layOut();
        // The body-text style that the notes copy, as start-up gives it.
        f().TitPaso(21).setFont(ui::Font{u"verdana"_s, 7.5});
        // AnswerHintOnStepsFourToSix expects this colour, the font name and the size 7.5 on the
        // hint label, so change the values here and there together.
        f().TitPaso(21).setForeColor(qRgb(51, 51, 51));
        // The separator lines that start-up creates: six of each, parked.
        for (int i = 1; i <= 5; ++i) {
            f().PictHor.load(i).setVisible(true);
            f().PictVert.load(i).setVisible(true);
        }
        for (int i = 0; i <= 5; ++i) {
            // A horizontal line is parked through its top and a vertical one through its left,
            // matching the axis that expectLines checks for each kind.
            f().PictHor(i).move(0, parked, 600, 1);
            f().PictVert(i).move(parked, 0, 1, 370);
        }
    }

    // Shows page k only, every control of every page visible, first tabs selected, no building
    // type chosen and the intro pictures dismissed.
    void showPage(int k)
    {
        // A std::function rather than auto, because the lambda calls itself through the captured
        // reference while it walks down the children.
        std::function<void(ui::Control &)> showAll = [&](ui::Control &c) {
            c.setVisible(true);
            for (ui::Control *child : c.children())
                showAll(*child);
        };
        // This has to run before the page visibility is set below. showAll also turns on the page
        // frames themselves, so running it last would leave every page on show.
        f().FramePaso.forEach([&](int, ui::Frame &page) { showAll(page); });
        // Tab indices count from 1 here, and the control arrays inside a page use the same number:
        // with tab 1 selected, Paso02_Text01(1) is the box that counts.
        for (ui::TabStrip *strip : {&f().Paso02_TabStrip01, &f().Paso03_TabStrip01, &f().Paso04_TabStrip01, &f().Paso05_TabStrip01,
                                    &f().Paso06_TabStrip01, &f().Paso17b_TabStrip01})
            strip->setSelectedIndex(1);
        // Clears a type left by an earlier case, since step 15 decides on its fourth line from the
        // chosen one.
        f().Paso01_Option01.forEach([](int, ui::ImageOption &type) { type.setValue(0); });
        // A k that matches no index, such as -1, hides every page; the "no page" case uses this.
        f().FramePaso.forEach([k](int i, ui::Frame &page) { page.setVisible(i == k); });
        // Comes after showAll, which would turn the pictures back on. Tests that need an intro
        // show it themselves once showPage has returned.
        for (ui::PictureBox *intro : {&f().Paso02_Picture01, &f().Paso07_Picture01, &f().Paso14_Picture01, &f().Paso17b_Picture01})
            intro->setVisible(false);
    }

    // The single call under test. It reads the state of the controls at that moment, so every
    // condition must be set before it.
    void refresh() { layout::VistaDePaso(ctx); }
};

// A line expected placed (left, top, length) or parked.
struct LineState
{
    // Selects PictVert when true and PictHor when false; index then picks one of the six of that
    // kind.
    bool vertical;
    int index;
    // The third number is the height of a vertical line or the width of a horizontal one. The 1 px
    // thickness is not part of the expectation.
    std::optional<std::array<double, 3>> placed; // none: parked
};

// Short names to keep the tables readable: {V, 0, {{643, 82, 374}}} expects PictVert(0) at left
// 643 and top 82, 374 px tall.
constexpr bool H = false;
constexpr bool V = true;
constexpr std::nullopt_t off = std::nullopt;

// Checks all twelve lines, not just the listed ones. A line missing from placedLines is expected
// to be parked, so an extra line placed by the refresh fails the case too.
void expectLines(shell::Form1 &f, const std::vector<LineState> &placedLines)
{
    for (int i = 0; i <= 5; ++i) {
        for (bool vertical : {false, true}) {
            const ui::PictureBox &line = vertical ? f.PictVert(i) : f.PictHor(i);
            const std::string name = line.displayName().toStdString();
            std::optional<std::array<double, 3>> expected;
            // The search does not stop at the first match, so if a line were listed twice the last
            // entry would decide.
            for (const LineState &s : placedLines)
                if (s.vertical == vertical && s.index == i)
                    expected = s.placed;
            if (!expected) {
                // Checks the parked axis alone, because a parked line may keep the span of an
                // earlier placement, as CoveringFourthLineKeepsItsSpanOffTheWindow shows.
                if (vertical)
                    EXPECT_DOUBLE_EQ(line.left(), parked) << name;
                else
                    EXPECT_DOUBLE_EQ(line.top(), parked) << name;
                continue;
            }
            const auto [left, top, length] = *expected;
            EXPECT_DOUBLE_EQ(line.left(), left) << name;
            EXPECT_DOUBLE_EQ(line.top(), top) << name;
            EXPECT_DOUBLE_EQ(vertical ? line.height() : line.width(), length) << name;
        }
    }
}

struct LineCase
{
    const char *what;
    int page;
    // May be empty, written {} in the tables, when the page is tested just as showPage leaves it;
    // the loop tests it before calling, since calling an empty std::function throws.
    std::function<void(shell::Form1 &)> setUp;
    std::vector<LineState> lines; // the lines placed; every other one parked
};

// Runs a table of pages and conditions through the same cycle: scatter the lines, show the page,
// apply the condition, refresh, compare all twelve lines.
TEST_F(StepViewTest, SeparatorLinesPerStepAndConditions)
{
    const auto page2Rows = [](bool combo, bool text, bool section) {
        std::vector<LineState> rows = {{V, 0, {{643, 82, 374}}}, {V, 1, {{183, 136, 106}}}};
        if (combo)
            rows.push_back({V, 2, {{332, 136, 106}}});
        if (text)
            rows.push_back({V, 3, {{483, 136, 106}}});
        if (section)
            rows.push_back({H, 0, {{38, 247, 597}}});
        return rows;
    };
    // Rows with an empty line list expect everything parked. The last row shows pages 3 and 15
    // together and expects the five lines of step 3, with none of step 15's, such as H 0 at 39,
    // 153.
    const std::vector<LineCase> cases = {
        {"step 0", 0, {}, {}},
        {"step 1", 1, {}, {}},
        {"report step", 19, {}, {}},
        {"page not in use", 9, {}, {}},
        {"no page", -1, {}, {}},
        {"step 2, whole tab", 2, {}, page2Rows(true, true, true)},
        {"step 2, tab 4 without kind combo nor section", 2,
         [](shell::Form1 &f) {
             // The controls hidden next carry index 4 to match this tab. With the combo and the
             // section frame gone, V 2 and H 0 must be parked, while V 3 stays because the text
             // box of tab 4 is still visible.
             f.Paso02_TabStrip01.setSelectedIndex(4);
             f.Paso02_Combo01(4).setVisible(false);
             f.Paso02_Frame02(4).setVisible(false);
             f.Paso02_Text01(1).setVisible(false); // another tab's box does not count
         },
         page2Rows(false, true, false)},
        {"step 2 under its intro", 2, [](shell::Form1 &f) { f.Paso02_Picture01.setVisible(true); }, {}},
        {"step 3", 3, [](shell::Form1 &f) { f.Paso03_Text01(1).setVisible(false); },
         {{V, 0, {{643, 82, 374}}}, {V, 1, {{165, 136, 106}}}, {V, 3, {{483, 136, 106}}}, {H, 0, {{38, 247, 597}}}}},
        {"step 4, section frame hidden", 4, [](shell::Form1 &f) { f.Paso04_Frame02(1).setVisible(false); },
         {{V, 0, {{643, 82, 374}}}, {V, 1, {{235, 136, 93}}}, {H, 0, {{38, 234, 597}}}}},
        {"step 5 on any tab", 5, [](shell::Form1 &f) { f.Paso05_TabStrip01.setSelectedIndex(3); },
         {{V, 0, {{643, 82, 374}}}, {V, 1, {{340, 136, 105}}}, {H, 0, {{38, 246, 597}}}}},
        {"step 6", 6, {}, {{V, 0, {{643, 82, 374}}}, {V, 1, {{340, 146, 104}}}, {H, 0, {{38, 260, 597}}}}},
        {"step 7, question hidden", 7, [](shell::Form1 &f) { f.Paso07_Frame01.setVisible(false); },
         {{V, 0, {{643, 82, 374}}}, {V, 2, {{525, 116, 93}}}, {H, 0, {{38, 220, 597}}}}},
        {"step 7 under its intro", 7, [](shell::Form1 &f) { f.Paso07_Picture01.setVisible(true); }, {}},
        {"step 8", 8, {}, {{V, 0, {{643, 82, 374}}}, {V, 1, {{192, 116, 93}}}, {V, 2, {{525, 116, 93}}}, {H, 0, {{38, 220, 597}}}}},
        {"step 10, question hidden", 10, [](shell::Form1 &f) { f.Paso10_Frame01.setVisible(false); },
         {{V, 0, {{643, 82, 374}}}, {V, 2, {{525, 116, 93}}}, {H, 0, {{38, 220, 597}}}}},
        {"step 11, depth hidden", 11, [](shell::Form1 &f) { f.Paso11_Frame02.setVisible(false); },
         {{V, 0, {{643, 82, 374}}}, {V, 1, {{192, 116, 93}}}, {H, 0, {{38, 220, 597}}}}},
        {"step 13", 13, {}, {{V, 0, {{643, 82, 374}}}}},
        {"step 14", 14, {}, {{V, 0, {{643, 82, 374}}}}},
        {"step 14 under its intro", 14, [](shell::Form1 &f) { f.Paso14_Picture01.setVisible(true); }, {}},
        {"step 15, tall building", 15, [](shell::Form1 &f) { f.Paso01_Option01(0).setValue(1); },
         {{H, 0, {{39, 153, 432}}}, {H, 1, {{39, 253, 432}}}, {H, 2, {{39, 348, 432}}}, {H, 3, {{39, 431, 432}}}}},
        {"step 15, other building type", 15, [](shell::Form1 &f) { f.Paso01_Option01(2).setValue(1); },
         {{H, 0, {{39, 153, 432}}}, {H, 1, {{39, 253, 432}}}, {H, 2, {{39, 348, 432}}}}},
        {"step 17b, first question hidden", 18, [](shell::Form1 &f) {
             // Selecting tab 2 and hiding the label with index 2 removes H 0, while H 1 at 175 and
             // H 2 at 418 keep their places: the remaining lines do not move up.
             f.Paso17b_TabStrip01.setSelectedIndex(2);
             f.Paso17b_Label02(2).setVisible(false);
         },
         {{V, 0, {{643, 82, 374}}}, {H, 1, {{38, 175, 601}}}, {H, 2, {{38, 418, 601}}}}},
        {"step 17b under its intro", 18, [](shell::Form1 &f) { f.Paso17b_Picture01.setVisible(true); }, {}},
        {"two pages on show: the earlier in the test order decides", 3,
         [](shell::Form1 &f) { f.FramePaso(15).setVisible(true); },
         {{V, 0, {{643, 82, 374}}}, {V, 1, {{165, 136, 106}}}, {V, 2, {{332, 136, 106}}}, {V, 3, {{483, 136, 106}}}, {H, 0, {{38, 247, 597}}}}},
    };
    for (const LineCase &c : cases) {
        // Names the case in any failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.what);
        // Start from every line placed somewhere, as a previous step leaves them.
        for (int i = 0; i <= 5; ++i) {
            // None of these positions is parked or equal to an expected one, so a line that the
            // refresh forgot to move fails whether it should be placed or parked.
            f().PictHor(i).move(10, 100 + i, 50, 1);
            f().PictVert(i).move(100 + i, 10, 1, 50);
        }
        // Must precede the case's setUp, because it shows every control and selects the first tabs
        // again.
        showPage(c.page);
        if (c.setUp)
            c.setUp(f());
        refresh();
        expectLines(f(), c.lines);
    }
}

TEST_F(StepViewTest, CoveringFourthLineKeepsItsSpanOffTheWindow)
{
    // Another building type: the line is placed and then parked, so it keeps the table's span.
    showPage(15);
    f().Paso01_Option01(3).setValue(1);
    // Left 10 and width 50 differ from the expected 39 and 432, so the check below proves that the
    // refresh wrote the span as well as the parked top.
    f().PictHor(3).move(10, 100, 50, 1);
    refresh();
    expectPlaced({{f().PictHor(3), 39, parked, 432, 1}});
    // A tall building brings it back 83 px under the third line.
    f().Paso01_Option01(3).setValue(0);
    // Type 3 is cleared first so that a single building type is chosen. The expected top, 348 + 83
    // = 431, is the one the "step 15, tall building" row lists for H 3.
    f().Paso01_Option01(0).setValue(1);
    refresh();
    expectPlaced({{f().PictHor(3), 39, 348 + 83, 432, 1}});
}

// Guards against a refresh that works from the positions it finds, for instance by adding an
// offset, which would make the lines drift on each call.
TEST_F(StepViewTest, RefreshingTwiceGivesTheSameView)
{
    showPage(2);
    refresh();
    std::vector<Box> first;
    for (int i = 0; i <= 5; ++i) {
        // Boxes are stored in pairs, horizontal then vertical, so PictHor(i) ends up at 2 * i and
        // PictVert(i) at 2 * i + 1; PictVert(3), for example, is entry 7.
        first.push_back(boxOf(f().PictHor(i)));
        first.push_back(boxOf(f().PictVert(i)));
    }
    refresh();
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(boxOf(f().PictHor(i)), first[std::size_t(2 * i)]);
        EXPECT_EQ(boxOf(f().PictVert(i)), first[std::size_t(2 * i + 1)]);
    }
    // Lines are moved, never hidden.
    for (int i = 0; i <= 5; ++i) {
        EXPECT_TRUE(f().PictHor(i).visible());
        EXPECT_TRUE(f().PictVert(i).visible());
    }
}

struct IconCase
{
    const char *what;
    int page;
    std::function<void(shell::Form1 &)> setUp;
    // The numbers are indices into Ayuda_Picture1. An empty value means that the icon must be
    // hidden, not that it goes unchecked.
    std::optional<std::pair<double, double>> icon0, icon1, icon6; // (left, top) when shown
};

TEST_F(StepViewTest, HelpIconsPerStepAndConditions)
{
    using P = std::pair<double, double>;
    // The conditions differ in reach. On step 7, hiding Paso07_Frame01 removes icons 0 and 1
    // together, while hiding Paso07_Frame02 removes icon 1 and leaves icon 0 at 155, 149.
    const std::vector<IconCase> cases = {
        {"step 0", 0, {}, {}, {}, {}},
        {"step 2", 2, {}, P{135, 192}, P{446, 169}, P{446, 218}},
        {"step 2, tab 3 without window box", 2,
         [](shell::Form1 &f) {
             // Selects tab 3 and hides the box with the same index. Icon 6 depends on that box and
             // goes, while icons 0 and 1 keep their places.
             f.Paso02_TabStrip01.setSelectedIndex(3);
             f.Paso02_Text02(3).setVisible(false);
         },
         P{135, 192}, P{446, 169}, {}},
        {"step 2, data frame hidden", 2, [](shell::Form1 &f) { f.Paso02_Frame01(1).setVisible(false); }, P{135, 192}, {}, {}},
        {"step 2 under its intro", 2, [](shell::Form1 &f) { f.Paso02_Picture01.setVisible(true); }, {}, {}, {}},
        {"step 3", 3, [](shell::Form1 &f) { f.Paso03_Text02(1).setVisible(false); }, P{135, 178}, P{290, 170}, {}},
        {"step 4", 4, {}, P{195, 170}, {}, {}},
        {"step 5", 5, {}, P{297, 175}, {}, {}},
        {"step 6", 6, {}, P{294, 163}, {}, {}},
        {"step 7", 7, {}, P{155, 149}, P{485, 120}, {}},
        {"step 7, question hidden", 7, [](shell::Form1 &f) { f.Paso07_Frame01.setVisible(false); }, {}, {}, {}},
        {"step 7 under its intro", 7, [](shell::Form1 &f) { f.Paso07_Picture01.setVisible(true); }, {}, {}, {}},
        {"step 8, depth hidden", 8, [](shell::Form1 &f) { f.Paso08_Text01.setVisible(false); }, P{155, 149}, {}, {}},
        // Answered "No": the depth's frame hides with the box, and its icon would point at nothing.
        {"step 7, depth frame hidden", 7, [](shell::Form1 &f) { f.Paso07_Frame02.setVisible(false); }, P{155, 149}, {}, {}},
        {"step 8, depth frame hidden", 8, [](shell::Form1 &f) { f.Paso08_Frame02.setVisible(false); }, P{155, 149}, {}, {}},
        {"step 10, depth frame hidden", 10, [](shell::Form1 &f) { f.Paso10_Frame02.setVisible(false); }, P{160, 149}, {}, {}},
        {"step 11, depth frame hidden", 11, [](shell::Form1 &f) { f.Paso11_Frame02.setVisible(false); }, P{160, 149}, {}, {}},
        {"step 10", 10, {}, P{160, 149}, P{483, 120}, {}},
        {"step 11", 11, {}, P{160, 149}, P{486, 142}, {}},
        {"step 13", 13, {}, {}, {}, {}},
        {"step 14", 14, {}, {}, {}, {}},
        {"step 15", 15, {}, P{455, 113}, {}, {}},
        {"step 17b", 18, {}, P{393, 142}, {}, {}},
        {"step 17b, first question hidden", 18, [](shell::Form1 &f) { f.Paso17b_Label02(1).setVisible(false); }, {}, {}, {}},
        {"report step", 19, {}, {}, {}, {}},
    };
    for (const IconCase &c : cases) {
        SCOPED_TRACE(c.what);
        showPage(c.page);
        if (c.setUp)
            c.setUp(f());
        // Starts icon 0 at 30 by 30, so that the size check below cannot pass on a value left over
        // from the previous case.
        f().Ayuda_Picture1(0).move(1, 2, 30, 30); // an icon is sized on every refresh
        refresh();
        const std::pair<ui::PictureBox *, std::optional<std::pair<double, double>>> icons[] = {
            {&f().Ayuda_Picture1(0), c.icon0}, {&f().Ayuda_Picture1(1), c.icon1}, {&f().Ayuda_Picture1(6), c.icon6}};
        for (const auto &[icon, spot] : icons) {
            const std::string name = icon->displayName().toStdString();
            // Visibility and the 20 px size are checked even when no spot is given, so a hidden
            // icon must be sized too. Its position is checked just when shown;
            // AHiddenIconKeepsWhereItLastShowed covers the other situation.
            EXPECT_EQ(icon->visible(), spot.has_value()) << name;
            EXPECT_DOUBLE_EQ(icon->width(), 20) << name;
            EXPECT_DOUBLE_EQ(icon->height(), 20) << name;
            if (spot) {
                EXPECT_DOUBLE_EQ(icon->left(), spot->first) << name;
                EXPECT_DOUBLE_EQ(icon->top(), spot->second) << name;
            }
        }
    }
}

// A control's rectangle in the window.
QRectF inWindow(const ui::Control &c)
{
    // Starts in the coordinates of the control's own container; the loop below adds the offset of
    // each container above it.
    QRectF r(c.left(), c.top(), c.width(), c.height());
    // Stops at the form, whose own position must not count. A control at 10, 20 in a frame at 40,
    // 80 that sits on the form comes out at 50, 100, with its size unchanged.
    for (const ui::Control *up = c.container(); up && up->kind() != ui::Kind::Form; up = up->container())
        r.translate(up->left(), up->top());
    return r;
}

// An information icon covers no box of its page; the window boxes' icons stand on their orange
// panels, beside the boxes.
TEST_F(StepViewTest, EachInformationIconHasItsOwnRoom)
{
    struct Case
    {
        int page;
        // A reference to the live label, so its rectangle is read after the refresh and not when
        // the table is built.
        const ui::Label &panel;
    };
    const Case cases[] = {{2, f().Paso02_Label07(1)}, {3, f().Paso03_Label06(1)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        showPage(c.page);
        refresh();
        std::vector<const ui::Control *> boxes;
        // Returns at a hidden control before visiting its children, so a box inside a hidden frame
        // is left out even if its own flag says visible.
        std::function<void(const ui::Control &)> collect = [&](const ui::Control &control) {
            if (!control.visible())
                return;
            if (control.kind() == ui::Kind::TextBox || control.kind() == ui::Kind::ComboBox)
                boxes.push_back(&control);
            for (const ui::Control *child : control.children())
                collect(*child);
        };
        collect(f().FramePaso(c.page));
        // Without a box to compare with, the overlap loop below would pass without checking
        // anything.
        ASSERT_FALSE(boxes.empty());
        for (int i : {0, 1, 6}) {
            const ui::PictureBox &icon = f().Ayuda_Picture1(i);
            // A hidden icon keeps an old position, so comparing its rectangle would prove nothing;
            // the assertion ends the test instead.
            ASSERT_TRUE(icon.visible()) << i;
            // Both rectangles are converted to window coordinates first, since an icon and a box
            // may have different containers. QRectF::intersects needs a shared area, so an icon
            // that merely touches a box's edge passes.
            for (const ui::Control *box : boxes)
                EXPECT_FALSE(inWindow(icon).intersects(inWindow(*box)))
                    << i << " " << box->displayName().toStdString();
        }
        EXPECT_TRUE(inWindow(c.panel).contains(inWindow(f().Ayuda_Picture1(6))));
    }
}

TEST_F(StepViewTest, AHiddenIconKeepsWhereItLastShowed)
{
    showPage(2);
    refresh();
    // The box on the selected tab decides whether icon 1 shows. The first refresh put the icon at
    // 446, 169, and hiding the box must change its visibility and leave those coordinates alone.
    f().Paso02_Text01(1).setVisible(false);
    refresh();
    EXPECT_FALSE(f().Ayuda_Picture1(1).visible());
    EXPECT_DOUBLE_EQ(f().Ayuda_Picture1(1).left(), 446);
    EXPECT_DOUBLE_EQ(f().Ayuda_Picture1(1).top(), 169);
}

// Goes through steps 4, 5, 6 and 7 in turn on the same controls, without a reset. The order
// matters at the end, where step 7 must still hold the caption and top that step 6 gave.
TEST_F(StepViewTest, AnswerHintOnStepsFourToSix)
{
    ui::Label &hint = f().TitPaso(28);
    ui::PictureBox &panel = f().Ayuda_Picture1(2);

    showPage(4);
    refresh();
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(hint.caption(), u"(Conteste NO si no hay medianería)"_s);
    EXPECT_TRUE(hint.font().italic);
    EXPECT_EQ(hint.font().name, u"verdana"_s);
    EXPECT_DOUBLE_EQ(hint.font().size, 7.5);
    EXPECT_EQ(hint.foreColor(), qRgb(51, 51, 51));
    EXPECT_EQ(hint.backColor(), qRgb(240, 240, 240));
    // The panel is compared with the label's own measured size, not with fixed numbers, because
    // text extent depends on the font. The label sits at 0, 0 in the panel and thus fills it.
    expectPlaced({{panel, 40, 213, hint.width(), hint.height()}, {hint, 0, 0, unchecked, unchecked}});
    // Saved now because hint is the live label: the next refresh gives it a caption with a line
    // break and its height changes.
    const double oneLine = hint.height();

    showPage(5);
    refresh();
    EXPECT_EQ(hint.caption(), u"(Conteste NO si no hay muro en contacto con el\r\nterreno)"_s);
    expectPlaced({{panel, 40, 217, hint.width(), hint.height()}});
    // The step 5 caption contains a line break, so the panel has to grow with the label instead of
    // keeping the height from step 4.
    EXPECT_GT(panel.height(), oneLine);

    showPage(6);
    refresh();
    EXPECT_EQ(hint.caption(), u"(Conteste NO si no hay suelo en contacto con el\r\naire exterior)"_s);
    expectPlaced({{panel, 40, 220, hint.width(), hint.height()}});

    // Elsewhere hidden, with caption and place kept.
    showPage(7);
    refresh();
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(hint.caption(), u"(Conteste NO si no hay suelo en contacto con el\r\naire exterior)"_s);
    EXPECT_DOUBLE_EQ(panel.top(), 220);
}

TEST_F(StepViewTest, SectionTypePromptFollowsTheTabsFirstSectionOption)
{
    ui::Label &prompt = f().TitPaso(29);
    ui::PictureBox &panel = f().Ayuda_Picture1(5);
    struct Case
    {
        int page;
        std::function<void(shell::Form1 &)> setUp;
        // When false, caption and left are placeholders that the loop does not read.
        bool shown;
        QString caption;
        double left;
    };
    // The caption and the panel's left depend on the step: 487 on steps 2 and 3, 247 on step 4,
    // with top 140 on all three. The leading space in the step 2 caption is part of the expected
    // text.
    const Case cases[] = {
        {2, {}, true, u" Seleccione tipo de fachada"_s, 487},
        {2, [](shell::Form1 &f) { f.Paso02_Picture01.setVisible(true); }, false, {}, 0}, // the intro shows no prompt
        {2, [](shell::Form1 &f) {
             // Selects tab 6 and hides the option of the same index. The options of the other tabs
             // are still visible, so this fails if the refresh looks beyond the selected tab.
             f.Paso02_TabStrip01.setSelectedIndex(6);
             f.Paso02_Option01(6).setVisible(false);
         }, false, {}, 0},
        {3, {}, true, u"Seleccione tipo de cubierta"_s, 487},
        {4, {}, true, u"Seleccione tipo de medianería"_s, 247},
        {4, [](shell::Form1 &f) { f.Paso04_OptionA(1).setVisible(false); }, false, {}, 0},
        // The options hidden with their frame (answered "No", or not yet answered): nothing to select.
        {2, [](shell::Form1 &f) { f.Paso02_Frame02(1).setVisible(false); }, false, {}, 0},
        {3, [](shell::Form1 &f) { f.Paso03_Frame03(1).setVisible(false); }, false, {}, 0},
        {3, [](shell::Form1 &f) { f.Paso03_Frame02(1).setVisible(false); }, false, {}, 0},
        {4, [](shell::Form1 &f) { f.Paso04_Frame02(1).setVisible(false); }, false, {}, 0},
        {5, {}, false, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        showPage(c.page);
        if (c.setUp)
            c.setUp(f());
        // Cases run one after another on the same panel, so a case that expects it hidden may
        // follow one that showed it; the refresh must actively hide it.
        refresh();
        EXPECT_EQ(panel.visible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(prompt.caption(), c.caption);
            expectPlaced({{panel, c.left, 140, prompt.width(), prompt.height()}});
        }
    }
}

TEST_F(StepViewTest, NoRequirementNoteOnFacadesRoofsAndPartyWalls)
{
    ui::Label &note = f().TitPaso(30);
    ui::PictureBox &panel = f().Ayuda_Picture1(7);
    const QString facade = u"Esta fachada no tiene que cumplir ninguna exigencia acústica a ruido exterior por lo que su diseño\r\n"
                           u"estará sujeto a la influencia de otro tipo de requisitos no relacionados con la protección frente al ruido"_s;
    const QString roof = u"Esta cubierta no tiene que cumplir ninguna exigencia acústica a ruido por lo que su diseño estará\r\n"
                         u"sujeto a la influencia de otro tipo de requisitos no relacionados con la protección frente al ruido"_s;
    const QString wall = u"Esta medianería no tiene que cumplir ninguna exigencia acústica a ruido por lo que su diseño estará\r\n"
                         u"sujeto a la influencia de otro tipo de requisitos no relacionados con la protección frente al ruido"_s;
    struct Case
    {
        const char *what;
        int page;
        std::function<void(shell::Form1 &)> setUp;
        std::optional<QString> caption; // none: hidden
    };
    // The three steps follow different rules. A facade answered No needs a filled window box as
    // well, a roof or party wall needs just its answer, and the intro picture suppresses the note
    // even when the rest holds.
    const std::vector<Case> cases = {
        {"facade No, every window box empty", 2, [](shell::Form1 &f) { f.Paso02_OptionB(1).setValue(true); }, {}},
        {"facade No, a window RA,tr in another tab", 2,
         [](shell::Form1 &f) {
             // The answer is set on the selected tab 1 while the text goes into box 7, so this
             // checks that a value under another tab is enough for the facade note.
             f.Paso02_OptionB(1).setValue(true);
             f.Paso02_Text02(7).setText(u"33"_s);
         },
         facade},
        {"facade Si", 2,
         [](shell::Form1 &f) {
             f.Paso02_OptionA(1).setValue(true);
             f.Paso02_Text02(1).setText(u"33"_s);
         },
         {}},
        {"facade No under the intro", 2,
         [](shell::Form1 &f) {
             f.Paso02_OptionB(1).setValue(true);
             f.Paso02_Text02(7).setText(u"33"_s);
             f.Paso02_Picture01.setVisible(true);
         },
         {}},
        {"roof No on the selected tab", 3,
         [](shell::Form1 &f) {
             // The tab and the answer share index 2 here. The row after next to this one sets the
             // same answer with tab 1 selected and expects no note, since a roof answer counts for
             // its own tab alone.
             f.Paso03_TabStrip01.setSelectedIndex(2);
             f.Paso03_Option05(2).setValue(true);
         },
         roof},
        {"roof No on another tab", 3, [](shell::Form1 &f) { f.Paso03_Option05(2).setValue(true); }, {}},
        {"party wall No", 4, [](shell::Form1 &f) { f.Paso04_Option02(1).setValue(true); }, wall},
        {"party wall unanswered", 4, {}, {}},
        {"step 7", 7, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        showPage(c.page);
        // showPage resets neither answers nor texts, so they are cleared here. Otherwise the "33"
        // that one case writes into box 7 would still satisfy the window condition in later ones.
        for (int i = 1; i <= 10; ++i) {
            f().Paso02_OptionA(i).setValue(false);
            f().Paso02_OptionB(i).setValue(false);
            f().Paso02_Text02(i).setText(QString());
        }
        for (int i = 1; i <= 5; ++i) {
            f().Paso03_Option05(i).setValue(false);
            f().Paso04_Option02(i).setValue(false);
        }
        f().Paso02_TabStrip01.setSelectedIndex(1);
        f().Paso03_TabStrip01.setSelectedIndex(1);
        if (c.setUp)
            c.setUp(f());
        refresh();
        EXPECT_EQ(panel.visible(), c.caption.has_value());
        if (c.caption) {
            EXPECT_EQ(note.caption(), *c.caption);
            EXPECT_FALSE(note.font().italic);
            // Size is left unchecked at this point because the next check covers it for hidden
            // panels as well.
            expectPlaced({{panel, 40, 275, unchecked, unchecked}});
        }
        // A grey box 590 px wide with a 5 px margin above and below the text, shown or not.
        expectPlaced({{note, 5, 5, unchecked, unchecked}, {panel, unchecked, unchecked, 590, note.height() + 10}});
        EXPECT_EQ(note.backColor(), qRgb(226, 226, 226));
        EXPECT_EQ(panel.backColor(), qRgb(226, 226, 226));
    }
}

// Covers the four pages that have an intro picture, each in two phases: intro on show, then
// dismissed.
TEST_F(StepViewTest, IntroPictureHidesTheMenuAndItsButtonAndEnablesNext)
{
    struct Intro
    {
        int page;
        ui::PictureBox &picture;
        ui::Image &button;
    };
    const Intro intros[] = {
        {2, f().Paso02_Picture01, f().Paso02_Image01},
        {7, f().Paso07_Picture01, f().Paso07_Image01},
        {14, f().Paso14_Picture01, f().Paso14_Image01},
        {18, f().Paso17b_Picture01, f().Paso17b_Image01},
    };
    for (const Intro &intro : intros) {
        SCOPED_TRACE(intro.page);
        showPage(intro.page);
        // Has to follow showPage, which hides all four intro pictures.
        intro.picture.setVisible(true);
        // The button and Next are put in the opposite of the expected state, so the checks below
        // can pass only if the refresh itself changes them.
        intro.button.setVisible(true);
        f().PasoSiguiente.setEnabled(false);
        refresh();
        EXPECT_FALSE(f().FrameMenu.visible());
        EXPECT_FALSE(intro.button.visible());
        EXPECT_TRUE(f().PasoSiguiente.enabled());

        // Leaving the intro shows the menu again; the button stays hidden and Next is left alone.
        intro.picture.setVisible(false);
        // Disabled again because the first refresh enabled it. With the intro gone, a second
        // refresh must not touch it, so it has to stay disabled.
        f().PasoSiguiente.setEnabled(false);
        refresh();
        EXPECT_TRUE(f().FrameMenu.visible());
        EXPECT_FALSE(intro.button.visible());
        EXPECT_FALSE(f().PasoSiguiente.enabled());
    }
}

TEST_F(StepViewTest, PagesWithoutIntroKeepTheMenuAndNextAsTheyAre)
{
    // Leaves out 2, 7, 14 and 18, the pages with an intro that the previous test covers.
    for (int page : {0, 1, 3, 4, 5, 6, 8, 10, 11, 13, 15, 19}) {
        SCOPED_TRACE(page);
        showPage(page);
        // Another step's intro showing does not count.
        f().Paso02_Picture01.setVisible(true);
        // Hidden beforehand so that the check proves the refresh shows the menu, whatever state it
        // was in. Next starts disabled and must come out unchanged.
        f().FrameMenu.setVisible(false);
        f().PasoSiguiente.setEnabled(false);
        refresh();
        EXPECT_TRUE(f().FrameMenu.visible());
        EXPECT_FALSE(f().PasoSiguiente.enabled());
        // showPage turned this button on. Although the step 2 intro is visible, its page is not,
        // so the refresh must leave the button alone.
        EXPECT_TRUE(f().Paso02_Image01.visible());
    }
}

} // namespace
} // namespace mainwindow
