// The chooser window's layout pass: the window over the main window, its furniture and page
// frames, and the envelope pages (facades, roofs, party walls, walls against the ground, floors
// over outdoor air, base slab). Check values in design pixels: Top, Left, Width, Height.

#include "chooser_fixture.h"

#include "layout/layout.h"

#include <QFontMetricsF>

#include <functional>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

// Designed heights the pass leaves alone.
constexpr double label255 = 255.0 / 15;
// 285 / 15 = 19 px, 2 px more than label255 and 2 px less than the 315 / 15 = 21 px used for
// lists.
constexpr double box285 = 285.0 / 15;

// Every control of the window with its rectangle.
std::map<QString, Rect> geometryOf(const ui::Control &root)
{
    // Keyed by display name, so two controls with the same name would share one entry and the one
    // visited later would win.
    std::map<QString, Rect> out;
    // A std::function, because the lambda calls itself and an auto variable cannot be used in its
    // own initializer.
    std::function<void(const ui::Control &)> walk = [&](const ui::Control &c) {
        out[c.displayName()] = rectOf(c);
        for (const ui::Control *child : c.children())
            walk(*child);
    };
    walk(root);
    return out;
}

} // namespace

// Gives these tests a suite name of their own. The inherited SetUp() has already run one pass when
// a test body starts.
class ChooserPassTest : public ChooserTest
{
};

TEST_F(ChooserPassTest, WindowLiesOverTheMainWindowWithItsFurniture)
{
    // The three DatosPort_Image01 logos 15, 16 and 19 must stand exactly where SetUp() put the
    // main window's. The two small images join edge to edge, 661 + 27 = 688, and end at 715, 6 px
    // before the accept button at 721.
    chooser::Form3 &w = f();
    EXPECT_EQ(w.MargenIz, 39);
    expectPlaced({
        // control                   top   left   width  height
        {w,                          80,   120,   800,   522},
        {w.Banner,                   0,    0,     800,   116},
        {w.DatosPort_Image01(15),    0,    481,   152,   50},
        {w.DatosPort_Image01(16),    0,    633,   152,   50},
        {w.DatosPort_Image01(19),    0,    38,    198,   58},
        {w.Banner_Label1,            79,   39,    740,   39},
        {w.DatosPort_Image01(0),     461,  688,   27,    27},
        {w.DatosPort_Image01(1),     461,  661,   27,    27},
        {w.Picture00,                115,  39,    108,   108},
        {w.Picture01,                233,  39,    108,   108},
        {w.Picture01_Im,             0,    -108,  216,   108},
        {w.fr3_Aceptar,              462,  721,   60,    18},
    });
}

TEST_F(ChooserPassTest, PageFramesEndSevenPixelsAboveTheAcceptButton)
{
    // The height is the accept button's top less the gap: 462 - 7 = 455.
    for (int k = 0; k <= 13; ++k) {
        expectPlaced({{f().Frame_Pasos(k), 0, 0, 800, 455}});
        EXPECT_EQ(f().Frame_Pasos(k).borderStyle(), 0) << k;
    }

    // A main window with its accept button lower gives taller pages.
    main().Datos_Aceptar.setTop(470);
    // The pages now come to 470 - 7 = 463, and the chooser's own button follows to 470. Without
    // this second value a fixed height of 455 would pass the test.
    layOut();
    expectPlaced({{f().Frame_Pasos(8), 0, 0, 800, 463}, {f().fr3_Aceptar, 470, 721, 60, 18}});
}

TEST_F(ChooserPassTest, SecondPassChangesNothingButFollowsTheMainWindow)
{
    // The state after the pass in SetUp(). A step that added to a control's current position
    // instead of setting it would show up as a difference after the next pass.
    const auto first = geometryOf(f());
    layOut();
    EXPECT_EQ(geometryOf(f()), first);

    // move() takes left before top, while Rect lists top first, hence {10, 300, ...} below. The
    // size stays 800 x 522.
    main().move(300, 10);
    layOut();
    auto moved = geometryOf(f());
    EXPECT_EQ(moved[u"Form3"_s], (Rect{10, 300, 800, 522}));
    // Child rectangles are relative to their container, so moving the window may change its own
    // entry alone. Putting the old rectangle back lets one comparison of the whole map check that
    // nothing else moved.
    moved[u"Form3"_s] = first.at(u"Form3"_s);
    EXPECT_EQ(moved, first);
}

TEST_F(ChooserPassTest, ANestedPassFromTheWindowsOwnResizeEndsWithTheSameLayout)
{
    // Taken from the window SetUp() laid out without a handler. It must be read before the next
    // line, which destroys that window along with any reference into it.
    const auto expected = geometryOf(f());
    ctx.form3 = std::make_unique<chooser::Form3>();
    int runs = 0;
    // Set before the first pass on the new window, so that a size change made inside the pass
    // calls the pass again while the outer one is still halfway through. The outer run then
    // continues over controls the inner one has already placed.
    ctx.form3->onResize = [this, &runs] {
        ++runs;
        layout::Form3_Resize(ctx);
    };
    layOut();
    // Guards against an empty success: if the resize never fired, the comparison below would say
    // nothing about nesting. The exact number of runs is left open.
    EXPECT_GE(runs, 1);
    EXPECT_EQ(geometryOf(f()), expected);
}

TEST_F(ChooserPassTest, PassChangesNoVisibility)
{
    // Page 3 alone is visible, and one separator line gets a top of 200 that is not its parking
    // place, so that a pass resetting either of them is noticed.
    showPage(3);
    f().PictHor(4).setTop(200);
    layOut();
    for (int k = 0; k <= 13; ++k)
        EXPECT_EQ(f().Frame_Pasos(k).visible(), k == 3) << k;
    // Placing or parking this line is not the pass's work, so the value set by hand has to survive
    // it.
    EXPECT_DOUBLE_EQ(f().PictHor(4).top(), 200);
}

TEST_F(ChooserPassTest, FacadeTabsAreLaidOutAlike)
{
    chooser::Form3 &w = f();
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        // Read from the live list because the code box has to match it, whatever it is. The list's
        // own row below pins the same height at 315 / 15 = 21 px.
        const double combo = w.Paso02_FC_Combo01(i).height();
        // Along the formula row each header starts 5 px after the one before ends: 343 + 36 + 5 =
        // 384, 384 + 85 + 5 = 474, 474 + 74 + 5 = 553, 553 + 90 + 5 = 648. A list starts 5 px
        // inside its header and is 10 px narrower, so 384 and 85 give 389 and 75. The three labels
        // at left 1600 lie beyond the 800 px page and so out of view.
        expectPlaced({
            // control                        top    left   width  height
            {w.Frame_Paso02_FC(i),            0,     0,     800,   455},
            {w.Paso02_FC_Label04(i),          115,   152,   176,   label255},
            {w.Paso02_FC_Label05(i),          140,   152,   176,   any},
            {w.Paso02_FC_Label06(i),          165,   152,   176,   62},
            {w.Paso02_FC_Text01(i),           151,   694,   84,    combo},
            {w.Paso02_FC_Label10(i),          135,   689,   94,    38},
            {w.Paso02_FC_Label01(i),          135,   343,   36,    38},
            {w.Paso02_FC_Combo01(i),          149,   389,   75,    315.0 / 15},
            {w.Paso02_FC_Label12(i),          135,   384,   85,    38},
            {w.Paso02_FC_Label02(i),          135,   474,   74,    38},
            {w.Paso02_FC_Label14(i),          135,   553,   90,    38},
            {w.Paso02_FC_Combo02(i),          149,   558,   80,    any},
            {w.Paso02_FC_Label03(i),          135,   648,   37,    38},
            {w.Paso02_FC_Label07(i),          115,   343,   443,   label255},
            {w.Paso02_FC_Label11(i),          144,   1600,  145,   label255},
            {w.Paso02_FC_Label13(i),          176,   1600,  145,   label255},
            {w.Paso02_FC_Label15(i),          208,   1600,  145,   label255},
            {w.Paso02_FC_Label16(i),          180,   343,   441,   44},
            {w.Paso02_FC_Combo03(i),          198,   348,   285,   any},
            {w.Paso02_FC_Label17(i),          239,   39,    591,   100},
            {w.Paso02_FC_OptBut01_min(i),     257,   39,    591,   26},
            {w.Paso02_FC_OptBut01_med(i),     283,   39,    591,   26},
            {w.Paso02_FC_OptBut01_max(i),     309,   39,    591,   26},
            {w.Paso02_Frame01(i),             341,   39,    742,   109},
            {w.Paso02_FC_Label18(i),          0,     0,     742,   16},
            {w.Paso02_FC_OptBut02_1(i),       16,    0,     742,   31},
            {w.Paso02_FC_OptBut02_2(i),       47,    0,     742,   31},
            {w.Paso02_FC_OptBut02_3(i),       78,    0,     742,   31},
            {w.Paso02_FC_Label09(i),          239,   635,   146,   100},
            {w.Paso02_FC_Text02(i),           259,   645,   126,   13},
            // Not placed: its designed rectangle.
            {w.Paso02_FC_Label08(i),          96,    8,     145,   label255},
        });
        // The heading and the three answers fill the frame completely, 16 + 3 * 31 = 109 px high
        // and 742 px wide, which leaves no room for a border.
        EXPECT_EQ(w.Paso02_Frame01(i).borderStyle(), 0);
    }
}

TEST_F(ChooserPassTest, FacadeBlocksFromTheLeftMarginFollowTheMainWindowsMargin)
{
    // The margin grows by 11 px. Most of these blocks shift by 11 and keep their width, but
    // Paso02_Frame01 keeps its right edge: 39 + 742 and 50 + 731 both give 781. Its answers lie
    // inside it, so they stay at left 0 and only narrow.
    main().MargenIz = 50;
    layOut();
    chooser::Form3 &w = f();
    expectPlaced({
        {w.Banner_Label1,                 79,    50,    740,   39},
        {w.Picture00,                     115,   50,    108,   108},
        {w.Paso02_FC_Label17(4),          239,   50,    591,   100},
        {w.Paso02_FC_OptBut01_max(4),     309,   50,    591,   26},
        {w.Paso02_Frame01(4),             341,   50,    731,   109},
        {w.Paso02_FC_OptBut02_2(4),       47,    0,     731,   31},
        {w.Paso02_FC_Label09(4),          239,   646,   146,   100},
        {w.Paso02_FC_Text02(4),           259,   656,   126,   13},
        {w.Frame_Paso17b_Picture2(2),     any,   50,    743,   any},
    });
}

TEST_F(ChooserPassTest, CopiesOfTheFacadesValueBlockTakeTheMarginOfTheSamePass)
{
    // The value blocks of the other pages are copies (or copies of copies) of the facade's,
    // which starts at the main window's margin: a wider margin moves them all.
    main().MargenIz = 50;
    // One pass only, on purpose. If a page were copied before its model had been placed, it would
    // still show the old margin here, and a second pass would hide that wrong order. Each left is
    // the standard one plus 11: 39 becomes 50, 635 becomes 646 and 645 becomes 656.
    layOut();
    chooser::Form3 &w = f();
    expectPlaced({
        // control                        top    left   width  height
        {w.Paso04_ME_Label11(3),          239,   50,    591,   100},
        {w.Paso04_ME_Option2(3),          283,   50,    591,   any},
        {w.Paso04_ME_Label12(3),          239,   646,   146,   100},
        {w.Paso04_ME_Text02(3),           259,   656,   126,   13},
        {w.Paso05_MT_Option1(3),          257,   50,    591,   any},
        {w.Paso05_MT_Label11(3),          239,   50,    591,   100},
        {w.Paso05_MT_Label12(3),          239,   646,   146,   100},
        {w.Paso05_MT_Label10(3),          349,   50,    591,   any},
        {w.Paso07_PV_Label(13),           239,   50,    591,   107},
        {w.Paso07_PV_Opt_max,             316,   50,    591,   any},
        {w.Paso07_PV_Label(12),           239,   646,   148,   53.5},
        {w.Paso07_PV_Text02(1),           312.5, 656,   128,   13},
        {w.Paso08_PV_Opt_min,             264,   50,    591,   any},
        {w.Paso08_PV_Label(14),           292.5, 646,   148,   53.5},
        {w.Paso10_PV_Label(13),           239,   50,    591,   107},
        {w.Paso11_PV_Text02(0),           259,   656,   128,   13},
        {w.Paso13_PV_Opt_med,             290,   50,    591,   any},
        {w.Paso13_PV_Label1,              292.5, 646,   148,   133.75},
        {w.Frame_Paso17b_Label(5),        115,   50,    any,   any},
        {w.Frame_Paso17b_Picture1(5),     any,   50,    any,   any},
    });
}

TEST_F(ChooserPassTest, CodeBoxesTakeTheHeightTheLeafListsHave)
{
    // The list's height is the toolkit's for its font; the facade code box follows it, and the
    // roof and party-wall code boxes copy the facade's.
    f().Paso02_FC_Combo01(2).setHeight(24);
    // The pass must take the list's height as it finds it. Had it put the list back to 21 px
    // first, the boxes below would not reach 24.
    layOut();
    EXPECT_DOUBLE_EQ(f().Paso02_FC_Text01(2).height(), 24);
    EXPECT_DOUBLE_EQ(f().Paso03_QB_Text01(2).height(), 24);
    EXPECT_DOUBLE_EQ(f().Paso03_QB_Text03(2).height(), 24);
    EXPECT_DOUBLE_EQ(f().Paso04_ME_Text01(2).height(), 24);
    // Only the second tab's list was changed, so the first tab's box stays at 21 px: each tab
    // reads its own list.
    EXPECT_DOUBLE_EQ(f().Paso02_FC_Text01(1).height(), 315.0 / 15);
    // Boxes that keep their own height.
    EXPECT_DOUBLE_EQ(f().Paso05_MT_Text01(2).height(), box285);
    // This page and the next take their labels from roof tab 1, whose code box is 21 px high here.
    // A result of 19 px shows that the box height is not copied along with them.
    EXPECT_DOUBLE_EQ(f().Paso06_ST_Text01(1).height(), box285);
    EXPECT_DOUBLE_EQ(f().Paso14_PH_Text01.height(), box285);
}

TEST_F(ChooserPassTest, RoofTabsCopyTheFacadeTabAndPlaceTheirFormulaAndValues)
{
    chooser::Form3 &w = f();
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // The facade's box is the model for the roof's three boxes, so its current height is
        // expected rather than a fixed number.
        const double code = w.Paso02_FC_Text01(k).height();
        // The upper row again leaves 5 px between headers: 343 + 118 + 5 = 466 and 466 + 183 + 5 =
        // 654. The second row starts 10 px under it, 135 + 56 + 10 = 201, and its two headers
        // stand 10 px apart, 343 + 91 + 10 = 444. The boxes keep the 5 px inset, so a header of 91
        // px holds a box of 81 px.
        expectPlaced({
            // control                    top    left   width  height
            {w.Frame_Paso03_QB(k),        0,     0,     800,   455},
            {w.Paso03_QB_Label1(k),       115,   152,   176,   label255},
            {w.Paso03_QB_Label2(k),       140,   152,   176,   any},
            {w.Paso03_QB_Label3(k),       165,   152,   176,   62},
            {w.Paso03_QB_Text01(k),       164,   694,   84,    code},
            {w.Paso03_QB_Label5(k),       135,   689,   94,    56},
            {w.Paso03_QB_Label6(k),       135,   343,   118,   56},
            // The supporting structure's list stands in its header, under its name.
            {w.Paso03_QB_Label7(k),       135,   466,   183,   56},
            {w.Paso03_QB_Combo01(k),      153,   471,   173,   any},
            {w.Paso03_QB_Label10(k),      135,   654,   33,    56},
            {w.Paso03_QB_Label4(k),       115,   343,   443,   label255},
            {w.Paso03_QB_Label8(k),       201,   343,   91,    40},
            {w.Paso03_QB_Label9(k),       201,   444,   91,    40},
            {w.Paso03_QB_Text03(k),       217,   348,   81,    code},
            {w.Paso03_QB_Text02(k),       217,   449,   81,    code},
            {w.Paso03_QB_Label11(k),      247,   343,   192,   any},
        });
    }
}

TEST_F(ChooserPassTest, PartyWallTabs)
{
    chooser::Form3 &w = f();
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // The row has 681 - 343 = 338 px. Taking off the tokens of 83 and 38 px and three gaps of
        // 5 px leaves 202, which is 101 px for each of the two leaf headers. A change to a token's
        // width therefore changes both leaf headers and the lists in them.
        expectPlaced({
            // control                    top    left   width  height
            {w.Frame_Paso04_ME(k),        0,     0,     800,   455},
            {w.Paso04_ME_Label01(k),      115,   152,   176,   label255},
            {w.Paso04_ME_Label02(k),      140,   152,   176,   any},
            {w.Paso04_ME_Label03(k),      165,   152,   176,   62},
            {w.Paso04_ME_Label04(k),      115,   343,   443,   label255},
            {w.Paso04_ME_Label05(k),      135,   689,   94,    38},
            {w.Paso04_ME_Text01(k),       151,   694,   84,    w.Paso02_FC_Combo01(k).height()},
            // Leaf row to 681, where the wall pages' rows end: the leaf headers take what the
            // tokens leave.
            {w.Paso04_ME_Label06(k),      135,   343,   101,   38},
            {w.Paso04_ME_Combo01(k),      151,   348,   91,    any},
            {w.Paso04_ME_Label07(k),      135,   449,   83,    38},
            {w.Paso04_ME_Label08(k),      135,   537,   101,   38},
            {w.Paso04_ME_Combo02(k),      151,   542,   91,    any},
            {w.Paso04_ME_Label09(k),      135,   643,   38,    38},
            {w.Paso04_ME_Label11(k),      239,   39,    591,   100},
            {w.Paso04_ME_Label10(k),      96,    8,     145,   label255},
            {w.Paso04_ME_Option1(k),      257,   39,    591,   label255},
            {w.Paso04_ME_Option2(k),      283,   39,    591,   label255},
            {w.Paso04_ME_Label12(k),      239,   635,   146,   100},
            {w.Paso04_ME_Text02(k),       259,   645,   126,   13},
        });
    }
}

TEST_F(ChooserPassTest, GroundWallTabsLieOnThePartyWallTabs)
{
    chooser::Form3 &w = f();
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        // Label10 is left out because it does not follow its namesake: on the party-wall page it
        // stands at 96, 8, while here it holds the notes under the value levels.
        const std::pair<const ui::Control &, const ui::Control &> copies[] = {
            {w.Paso05_MT_Label01(k), w.Paso04_ME_Label01(k)}, {w.Paso05_MT_Label02(k), w.Paso04_ME_Label02(k)},
            {w.Paso05_MT_Label03(k), w.Paso04_ME_Label03(k)}, {w.Paso05_MT_Label04(k), w.Paso04_ME_Label04(k)},
            {w.Paso05_MT_Label05(k), w.Paso04_ME_Label05(k)}, {w.Paso05_MT_Label06(k), w.Paso04_ME_Label06(k)},
            {w.Paso05_MT_Label07(k), w.Paso04_ME_Label07(k)}, {w.Paso05_MT_Label08(k), w.Paso04_ME_Label08(k)},
            {w.Paso05_MT_Label09(k), w.Paso04_ME_Label09(k)}, {w.Paso05_MT_Label11(k), w.Paso04_ME_Label11(k)},
            {w.Paso05_MT_Label12(k), w.Paso04_ME_Label12(k)},
        };
        // Equality alone would also pass if both pages were wrong in the same way, so the rows
        // that follow, and those of the party-wall test, pin the actual numbers.
        for (const auto &[label, twin] : copies)
            EXPECT_EQ(rectOf(label), rectOf(twin)) << label.displayName().toStdString();
        // The code box is the exception among the copies: it shares the party wall's place and
        // width but keeps its own 19 px height.
        expectPlaced({
            // control                    top    left   width  height
            {w.Frame_Paso05_MT(k),        0,     0,     800,   455},
            {w.Paso05_MT_Label07(k),      135,   449,   83,    38},
            {w.Paso05_MT_Text01(k),       151,   694,   84,    box285},
            {w.Paso05_MT_Combo01(k),      151,   348,   91,    any},
            {w.Paso05_MT_Combo02(k),      151,   542,   91,    any},
            {w.Paso05_MT_Option1(k),      257,   39,    591,   label255},
            {w.Paso05_MT_Option2(k),      283,   39,    591,   label255},
            {w.Paso05_MT_Label11(k),      239,   39,    591,   100},
            {w.Paso05_MT_Label12(k),      239,   635,   146,   100},
            {w.Paso05_MT_Label10(k),      349,   39,    591,   any},
        });
    }
}

TEST_F(ChooserPassTest, GroundWallNotesTakeTheHeightTheirTextNeedsUnderTheValueLevels)
{
    ui::Label &notes = f().Paso05_MT_Label10(2);
    // The caption breaks its lines with CR LF while the text measured below uses a bare line feed.
    // The two heights agree only if the label counts each pair as one break.
    notes.setCaption(u"Valores Mínimos: valores que garantizan TODOS los ladrillos del mercado.\r\n\r\n"
                     u"Valores Medios: valores que garantizan LA MAYORÍA de los ladrillos del mercado."_s);
    // Measured at the label's own width with practically unlimited height, so that word wrap alone
    // decides the result. It is rounded up to a whole pixel, as a fraction less would cut the last
    // line.
    const QRectF needed = QFontMetricsF(notes.font().toQFont())
                              .boundingRect(QRectF(0, 0, notes.width(), 1e6), Qt::TextWordWrap,
                                            u"Valores Mínimos: valores que garantizan TODOS los ladrillos del mercado.\n\n"
                                            u"Valores Medios: valores que garantizan LA MAYORÍA de los ladrillos del mercado."_s);
    // No pass has run since the caption was set, so the label has to adjust its height by itself
    // at that moment.
    expectPlaced({{notes, 349, 39, 591, std::ceil(needed.height())}});
    // More than 34 px, so a label left at the height of one or two lines cannot pass even if the
    // measurement came out too small.
    EXPECT_GT(notes.height(), 2 * label255);
    // Clear of the banner and the type picture, and within the page above the return hint.
    EXPECT_GE(notes.top(), f().Banner.height());
    // The page frame starts at 0, 0 in the window, so tops on the page and in the window compare
    // directly. The picture ends at 115 + 108 = 223, well above 349.
    EXPECT_GE(notes.top(), f().Picture00.top() + f().Picture00.height());
    // With the top at 349 and a page 455 px high, the notes may take up to 106 px.
    EXPECT_LE(notes.top() + notes.height(), f().Frame_Pasos(3).height());

    // A later pass keeps it so.
    layOut();
    // The pass places this label again and must not put a fixed height in place of the fitted one.
    expectPlaced({{notes, 349, 39, 591, std::ceil(needed.height())}});
}

TEST_F(ChooserPassTest, FloorAndBaseSlabPagesLieOnRoofTabOne)
{
    // Labels 6 and 7 are missing from the pairs because their widths differ from the roof's. The
    // first header is 70 px wide instead of 118, so the second starts at 343 + 70 + 5 = 418. It
    // still ends where the roof's does, 418 + 231 = 466 + 183 = 649, and its list, with 5 px free
    // on either side, gets left 423 and width 221.
    chooser::Form3 &w = f();
    const std::pair<const ui::Control &, const ui::Control &> labels[] = {
        {w.Paso06_ST_Label1(1), w.Paso03_QB_Label1(1)},   {w.Paso06_ST_Label2(1), w.Paso03_QB_Label2(1)},
        {w.Paso06_ST_Label3(1), w.Paso03_QB_Label3(1)},   {w.Paso06_ST_Label4(1), w.Paso03_QB_Label4(1)},
        {w.Paso06_ST_Label5(1), w.Paso03_QB_Label5(1)},   {w.Paso06_ST_Label8(1), w.Paso03_QB_Label8(1)},
        {w.Paso06_ST_Label9(1), w.Paso03_QB_Label9(1)},   {w.Paso06_ST_Label10(1), w.Paso03_QB_Label10(1)},
        {w.Paso14_PH_Label(1), w.Paso03_QB_Label1(1)},    {w.Paso14_PH_Label(2), w.Paso03_QB_Label2(1)},
        {w.Paso14_PH_Label(3), w.Paso03_QB_Label3(1)},    {w.Paso14_PH_Label(4), w.Paso03_QB_Label4(1)},
        {w.Paso14_PH_Label(5), w.Paso03_QB_Label5(1)},    {w.Paso14_PH_Label(8), w.Paso03_QB_Label8(1)},
        {w.Paso14_PH_Label(9), w.Paso03_QB_Label9(1)},    {w.Paso14_PH_Label(10), w.Paso03_QB_Label10(1)},
    };
    // Compared with the roof tab as it stands, so a change to the roof's layout needs new numbers
    // only in the roof test and in the rows below.
    for (const auto &[label, twin] : labels)
        EXPECT_EQ(rectOf(label), rectOf(twin)) << label.displayName().toStdString();

    // Their leading token ("P + NM +") is one short line: its header narrows, and the supporting
    // structure's header and list take the room up to where the roof's end.
    expectPlaced({
        // control                    top    left   width  height
        {w.Frame_Paso06_ST(1),        0,     0,     800,   455},
        {w.Frame_Pasos(5),            0,     0,     800,   455},
        {w.Paso06_ST_Label6(1),       135,   343,   70,    56},
        {w.Paso06_ST_Label7(1),       135,   418,   231,   56},
        {w.Paso14_PH_Label(6),        135,   343,   70,    56},
        {w.Paso06_ST_Label8(1),       201,   343,   91,    40},
        {w.Paso06_ST_Text01(1),       164,   694,   84,    box285},
        {w.Paso06_ST_Combo01(1),      153,   423,   221,    315.0 / 15},
        {w.Paso06_ST_Text03(1),       217,   348,   81,    box285},
        {w.Paso06_ST_Text02(1),       217,   449,   81,    box285},
        {w.Paso14_PH_Label(7),        135,   418,   231,   56},
        {w.Paso14_PH_Text01,          164,   694,   84,    box285},
        {w.Paso14_PH_Combo01,         153,   423,   221,    315.0 / 15},
        {w.Paso14_PH_Text03,          217,   348,   81,    box285},
        {w.Paso14_PH_Text02,          217,   449,   81,    box285},
    });
}
