// The main window's one-time layout of the step pages: check values per page, every tab alike,
// the type buttons' sizes and the scroll ranges.

#include "main_fixture.h"

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

namespace mainwindow {
namespace {

// Takes 15 twips to the pixel: tw(255) is 17 px and tw(315) is 21 px. The parameter is a double,
// so tw(100) keeps its fraction, 6.67, where an integer division would drop it.
constexpr double tw(double twips)
{
    return twips / 15;
}

constexpr double pageWidth = 800 - tw(100);                 // 793.33
// The window's 522 px lose 113.33 px and then another 30 px. Many rows below are written in terms
// of this height, so a change here moves their expected values too.
constexpr double pageHeight = (522 - tw(1700)) - (70 - 40); // 378.67
// A third of the page height is 126.22 px, less 20 px. The intro pictures of steps 2, 7, 14 and
// 17b fill the page, and on the first three this is the top of the upper caption.
constexpr double introCaption = pageHeight / 3 - tw(300);    // 106.22

// Adds nothing to the fixture but a name of its own for the group. GoogleTest makes a new fixture
// object for each test, so each one gets a newly built window on which the one-time layout has not
// run yet.
class MainPagesTest : public MainWindowTest
{
};

// Every control under a root, by name, with its rectangle.
std::map<QString, Box> boxesUnder(const ui::Control &root)
{
    // The key is the name without an array index, which is what lets the map of one tab be looked
    // up with the names of another. Two controls of the same name under one root would share an
    // entry, and the one walked later would win, so this suits roots that hold a single tab.
    std::map<QString, Box> out;
    // The lambda reaches itself through the std::function it is stored in, captured by reference;
    // with auto it could not name itself. The root is visited before its children and gets an
    // entry of its own.
    std::function<void(const ui::Control &)> walk = [&](const ui::Control &c) {
        out[c.name()] = boxOf(c);
        for (const ui::Control *child : c.children())
            walk(*child);
    };
    walk(root);
    return out;
}

// Moves every control under root somewhere else, as a design left in disorder would.
void scramble(ui::Control &root, int seed)
{
    std::function<void(ui::Control &)> walk = [&](ui::Control &c) {
        // Place and size both change, unlike in the fixture's displacement, which gives only a new
        // left and top. With seed 3 a control goes 9 px right and 15 px down and becomes 3 px
        // wider and 6 px higher. The callers pass the tab index as seed, from 2 up, so each tab is
        // disordered by a different amount; a seed of 0 would change nothing.
        c.move(c.left() + 3 * seed, c.top() + 5 * seed, c.width() + seed, c.height() + 2 * seed);
        for (ui::Control *child : c.children())
            walk(*child);
    };
    walk(root);
}

// The data page and the cover take the whole window, 800 x 522, and not the smaller step page
// size. The two cover captions are 20 px apart: the first ends at 154 + 33 = 187 and the second
// starts at 207.
TEST_F(MainPagesTest, ProjectDataPageAndCover)
{
    layOut();
    shell::Form1 &w = f();
    expectPlaced({
        // control                   left    top          width        height
        {w.Fr_Datos,                 0,      0,           800,         522},
        {w.Datos_Aceptar,            721,    462,         60,          18},
        {w.TitPaso(20),              39,     80,          153,         tw(735)},
        {w.DatosPort_Image01(1),     0,      0,           800,         522},
        {w.DatosPort_Picture01,      0,      0,           800,         522},
        {w.DatosPort_Label03(0),     0,      154,         800,         tw(495)},
        {w.DatosPort_Label03(1),     0,      207,         800,         tw(255)},
    });
    for (int i = 0; i <= 5; ++i) {
        // A failed check is reported from inside expectPlaced, so the trace adds this loop's place
        // and the row's index to the message.
        SCOPED_TRACE(i);
        // Rows follow each other every 22 px: row 0 stands at 121 and row 5 at 231. A label is 17
        // px high and so ends 5 px before the next row. The last text box ends at 231 + 13 = 244,
        // far above the button at 462.
        const double top = 121 + 22 * i;
        expectPlaced({
            {w.Datos_Text01(i),      189,    top,         140,         13},
            {w.Datos_Label02(i),     39,     top,         140,         tw(255)},
        });
    }
    // The last row stands well above the accept button.
    EXPECT_LT(w.Datos_Text01(5).top() + w.Datos_Text01(5).height(), w.Datos_Aceptar.top());
}

TEST_F(MainPagesTest, OutdoorNoiseAndBuildingTypePages)
{
    layOut();
    shell::Form1 &w = f();
    // The combo box starts 3 px above its option because it is 21 px high and the option 15: both
    // are centred on 87.5. The lower frame is 78 px narrower than the page, which leaves 39 px on
    // either side.
    expectPlaced({
        {w.TitPaso(0),               39,     10,          pageWidth,   tw(615)},
        {w.TitPaso(21),              39,     35,          pageWidth,   tw(375)},
        {w.Paso00_Option01(0),       39,     55,          40,          15},
        {w.Paso00_Text01,            82,     55,          250,         15},
        {w.Paso00_Option01(1),       39,     80,          40,          15},
        {w.Paso00_combo01,           82,     77,          553,         tw(315)},
        {w.Paso00_Frame02,           39,     123,         pageWidth - 78, tw(1455)},
        {w.Paso00_Label02,           0,      0,           pageWidth - 78, tw(255)},
        {w.Paso00_Option02(0),       0,      25,          pageWidth - 78, 15},
        {w.Paso00_Option02(1),       0,      45,          pageWidth - 78, 15},
        {w.TitPaso(1),               39,     10,          pageWidth,   tw(615)},
        {w.TitPaso(22),              39,     35,          pageWidth,   tw(615)},
    });
    // The four building types abut from 39 to 783 px.
    for (int k = 0; k <= 3; ++k) {
        SCOPED_TRACE(k);
        // The factor is 186.0 and not 186 because a braced row takes no computed int for a double
        // member; that would be a narrowing conversion. The last picture runs from 597 to 783.
        expectPlaced({{w.Paso01_Option01(k), 39 + 186.0 * k, 55, 186, 161}});
    }
}

// Works in two stages: tab 1 is held against fixed numbers, then tabs 2 to 10 are held against tab
// 1. A wrong value shared by all tabs thus shows up in the tab 1 rows, and a tab that the layout
// treats differently shows up in the comparison. The scramble has to come before layOut, since the
// layout runs once.
TEST_F(MainPagesTest, FacadeTabsAllTakeTheSameGeometry)
{
    // Tabs 2 to 10 start out of place; the layout gives every tab tab 1's geometry.
    for (int i = 2; i <= 10; ++i)
        for (ui::Control *root : {static_cast<ui::Control *>(&f().Paso02_Frame01(i)), static_cast<ui::Control *>(&f().Paso02_Frame02(i)),
                                  static_cast<ui::Control *>(&f().Paso02_Frame03(i)), static_cast<ui::Control *>(&f().Paso02_Frame04(i))})
            scramble(*root, i);
    // Tab 1 keeps its designed sizes for what the layout leaves alone.
    layOut();
    shell::Form1 &w = f();
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        if (i == 1) {
            // Each scroll bar stands at the right edge of its picture, so its left equals the
            // picture's width: 580, 470 and 469. It fills the frame below the picture's top: 300 -
            // 127 = 173. Label07 starts at 30 + 21 + 13.33 = 64.33, and Text02 lies within its
            // rectangle, 5 px in and 15 px down. The third option starts at 77.67 and ends at 111,
            // above the pictures at 127.
            expectPlaced({
                // control                   left    top             width   height
                {w.Paso02_Frame03(i),        39,     70,             150,    120},
                {w.Paso02_Label05(i),        0,      0,              150,    52},
                {w.Paso02_OptionA(i),        0,      52,             150,    26},
                {w.Paso02_OptionB(i),        0,      78,             150,    26},
                {w.Paso02_Frame01(i),        189,    70,             300,    120},
                {w.Paso02_Label04(i),        0,      0,              135,    30},
                {w.Paso02_Combo01(i),        0,      30,             135,    tw(315)},
                {w.Paso02_Label02(i),        155,    0,              130,    30},
                {w.Paso02_Text01(i),         155,    30,             100,    tw(315)},
                {w.Paso02_Label07(i),        155,    30 + tw(315) + tw(200), 127, 38},
                {w.Paso02_Text02(i),         160,    45 + tw(315) + tw(200), 93, 16},
                {w.Paso02_Frame04(i),        39,     180,            600,    tw(255)},
                {w.Paso02_Label06(i),        0,      0,              600,    tw(255)},
                {w.Paso02_Frame02(i),        39,     70,             600,    300},
                {w.Paso02_Option01(i),       450,    12,             150,    100.0 / 3},
                {w.Paso02_Option02(i),       450,    12 + 100.0 / 3, 150,    100.0 / 3},
                {w.Paso02_Option03(i),       450,    11 + 200.0 / 3, 150,    100.0 / 3},
                {w.Paso02_Picture02(i),      0,      127,            580,    415},
                {w.Paso02_Picture03(i),      0,      127,            470,    415},
                {w.Paso02_Picture04(i),      0,      127,            469,    471},
                {w.Paso02_VScroll01(i),      580,    127,            tw(255), 173},
                {w.Paso02_VScroll02(i),      470,    127,            tw(255), 173},
                {w.Paso02_VScroll03(i),      469,    127,            tw(255), 173},
                // Type buttons: designed places, 108 px squares.
                {w.Paso02_FC01(i),           tw(3750), tw(1270),     108,    108},
                {w.Paso02_FC04(i),           tw(2100), tw(2925),     108,    108},
                {w.Paso02_FC22(i),           tw(5390), tw(4580),     108,    108},
                {w.Paso02_FC28(i),           tw(5380), tw(5410),     108,    108},
            });
            EXPECT_EQ(w.Paso02_Label07(i).backColor(), qRgb(255, 102, 0));
            // The range is in twips and is the part of the picture that does not fit the frame.
            // For the first two bars that is 127 + 415 - 300 = 242 px, times 15 = 3630; for the
            // third, 127 + 471 - 300 = 298 px, times 15 = 4470. A new picture or frame height
            // changes these numbers.
            EXPECT_EQ(w.Paso02_VScroll01(i).max(), 3630);
            EXPECT_EQ(w.Paso02_VScroll02(i).max(), 3630);
            EXPECT_EQ(w.Paso02_VScroll03(i).max(), 4470);
            // Tab 1 is the reference for the comparison below, and comparing it with itself would
            // prove nothing.
            continue;
        }
        // Pairs each of this tab's four frames with the same frame of tab 1. The frames are walked
        // from their roots, so the controls inside them are compared without being listed here.
        for (const auto &[root, tab1] : {std::pair{&w.Paso02_Frame01(i), &w.Paso02_Frame01(1)}, std::pair{&w.Paso02_Frame02(i), &w.Paso02_Frame02(1)},
                                         std::pair{&w.Paso02_Frame03(i), &w.Paso02_Frame03(1)}, std::pair{&w.Paso02_Frame04(i), &w.Paso02_Frame04(1)}}) {
            const auto mine = boxesUnder(*root);
            const auto reference = boxesUnder(*tab1);
            for (const auto &[name, box] : reference) {
                // The kind decides which cells can be compared, so the control itself is looked up
                // by name and tab index; the maps hold rectangles only.
                const ui::Control &c = *f().find(name, i);
                // Designed positions and designed sizes stay the designer's; the rest follows tab 1.
                const bool typeButton = c.kind() == ui::Kind::ImageOption;
                // The lookup goes by tab 1's names, and at() throws if this tab has no control of
                // that name, which fails the test instead of passing over the gap.
                const Box got = mine.at(name);
                if (typeButton) {
                    // Only the size is compared. The scramble has moved these buttons, and the
                    // layout does not put them back, so left and top differ from tab 1. It has
                    // also made them i px wider and 2 * i px higher, so 108 x 108 shows that the
                    // layout sets the size.
                    EXPECT_DOUBLE_EQ(got.width, 108) << name.toStdString();
                    EXPECT_DOUBLE_EQ(got.height, 108) << name.toStdString();
                } else if (c.kind() == ui::Kind::VScrollBar) {
                    // Setting the width to 0 on both sides takes it out of the comparison; the
                    // scramble made the bar i px wider. The parentheses around each Box are needed
                    // because the preprocessor would otherwise split the macro's arguments at the
                    // commas within the braces.
                    EXPECT_EQ((Box{got.left, got.top, 0, got.height}), (Box{box.left, box.top, 0, box.height})) << name.toStdString();
                } else if (c.kind() == ui::Kind::ComboBox || name == u"Paso02_Label06") {
                    // Here the height is the cell left out, in the same way: left, top and width
                    // must match tab 1, while the height may still be the one the scramble left.
                    EXPECT_EQ((Box{got.left, got.top, got.width, 0}), (Box{box.left, box.top, box.width, 0})) << name.toStdString();
                } else {
                    // Box compares its doubles exactly, with no tolerance. That holds as long as
                    // the layout reaches the same values for each tab; adding an offset that
                    // depends on the tab would break it. A mismatch prints both rectangles through
                    // the fixture's stream operator.
                    EXPECT_EQ(got, box) << name.toStdString();
                }
            }
        }
        // The scramble made this tab's picture 2 * i px higher, yet the range must come out as on
        // tab 1.
        EXPECT_EQ(w.Paso02_VScroll03(i).max(), 4470);
    }
    // The second caption starts 20 px below the first, which is 33 px high: 106.22 + 33 + 20 =
    // 159.22. The tab strip ends at 639, clear of the picture that starts at 674.
    expectPlaced({
        {w.TitPaso(2),               39,     10,          pageWidth,   unchecked},
        {w.Paso02_TabStrip01,        39,     30,          600,         20},
        {w.DatosPort_Image01(4),     674,    10,          115,         116},
        {w.Paso02_Picture01,         0,      0,           pageWidth,   pageHeight},
        {w.Paso02_Image01,           721,    359,         unchecked,   unchecked},
        {w.Paso02_Label03(0),        0,      introCaption, pageWidth,  tw(495)},
        {w.Paso02_Label03(1),        0,      introCaption + tw(495) + tw(300), pageWidth, unchecked},
    });
}

TEST_F(MainPagesTest, ScrollRangesBringEachSectionPictureToTheFrameBottom)
{
    layOut();
    shell::Form1 &w = f();
    struct Pair
    {
        // Reference members let a Pair be copied into the vector but not assigned, which is enough
        // for a list that is built once and then read. The controls belong to the form, which
        // outlives the list.
        const ui::VScrollBar &bar;
        const ui::Control &picture;
        const ui::Control &frame;
    };
    // Takes a tab other than the first, so the relation between bar, picture and frame is checked
    // where the layout repeats its work and not on tab 1 alone.
    const std::vector<Pair> pairs = {
        {w.Paso02_VScroll01(3), w.Paso02_Picture02(3), w.Paso02_Frame02(3)},
        {w.Paso02_VScroll02(3), w.Paso02_Picture03(3), w.Paso02_Frame02(3)},
        {w.Paso02_VScroll03(3), w.Paso02_Picture04(3), w.Paso02_Frame02(3)},
        {w.Paso03_VScroll01(2), w.Paso03_Picture01(2), w.Paso03_Frame02(2)},
        {w.Paso03_VScroll02(2), w.Paso03_Picture02(2), w.Paso03_Frame02(2)},
    };
    for (const Pair &p : pairs) {
        SCOPED_TRACE(p.bar.displayName().toStdString());
        // At value 0 the picture's top is the bar's; at the maximum its bottom is the frame's.
        EXPECT_DOUBLE_EQ(p.bar.top(), p.picture.top());
        // The bar's value counts twips, hence the 15. For Paso02_VScroll01 the top goes to 127 -
        // 3630 / 15 = -115, and the 415 px picture then ends at 300, the frame's height. The
        // tolerance is one twip, the smallest step that a whole-number range can express.
        const double topAtMax = p.bar.top() - p.bar.max() / 15.0;
        EXPECT_NEAR(topAtMax + p.picture.height(), p.frame.height(), 1.0 / 15);
        EXPECT_NEAR(p.bar.top() + p.bar.height(), p.frame.height(), 1e-9);
    }
    // The same sum as on the facade page: 127 + 718 - 300 = 545 px, times 15 = 8175. Both roof
    // pictures are 718 px high, so both bars share the value.
    EXPECT_EQ(w.Paso03_VScroll01(1).max(), 8175);
    EXPECT_EQ(w.Paso03_VScroll02(5).max(), 8175);
}

TEST_F(MainPagesTest, RoofTabsAndTheirSingleAndDoubleButtons)
{
    // Only the question frame and what it holds are scrambled here; the other frames start from
    // the fixture's displacement.
    for (int i = 2; i <= 5; ++i)
        scramble(f().Paso03_Frame04(i), i);
    layOut();
    shell::Form1 &w = f();
    const double question = 150 - tw(200); // 136.67
    // Gives 315.53 px. The frame starts at 39 + 136.67 = 175.67 and so ends at 491.2, just 0.8 px
    // before the roof-kind options at 39 + 453 = 492. Any growth of this width by a pixel would
    // fail the last check of this test.
    const double data = 2 * question + 42.2;
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // The openings frame is split at its middle, 157.77 px. The left label ends 13 px before
        // it, and the right one starts 17 px after it and stops 15 px short of the frame's edge.
        // Text02 again lies within the label: 5 px in and 15 px down.
        expectPlaced({
            {w.Paso03_Frame04(i),        39,     70,          question,    120},
            {w.Paso03_Label04(i),        0,      0,           question,    40},
            {w.Paso03_Option04(i),       0,      40,          question,    23},
            {w.Paso03_Option05(i),       0,      63,          question,    23},
            {w.Paso03_Frame01(i),        39 + question, 70,   data,        120},
            {w.Paso03_Label02(i),        0,      0,           data / 2 - 13, 30},
            {w.Paso03_Text01(i),         0,      32.5,        data / 2 - 47, tw(285)},
            {w.Paso03_Label06(i),        data / 2 + 17, 0,    data / 2 - 32, 38},
            {w.Paso03_Text02(i),         data / 2 + 22, 15,   data / 2 - 66, 16},
            {w.Paso03_Frame05(i),        39,     180,         600,         tw(255)},
            {w.Paso03_Frame02(i),        39,     70,          600,         300},
            {w.Paso03_Frame03(i),        453,    0,           600,         120},
            {w.Paso03_Option01(i),       0,      20,          600,         34},
            {w.Paso03_Option02(i),       0,      54,          600,         34},
            {w.Paso03_Picture01(i),      0,      127,         417,         718},
            {w.Paso03_Picture02(i),      0,      127,         473,         718},
            {w.Paso03_VScroll01(i),      417,    127,         tw(255),     173},
            {w.Paso03_VScroll02(i),      473,    127,         tw(255),     173},
        });
        EXPECT_EQ(w.Paso03_Label06(i).foreColor(), qRgb(255, 255, 255));
        // Six doubled buttons, all in the left column; the others 108 px squares.
        for (auto *b : {&w.Paso03_QB01, &w.Paso03_QB04, &w.Paso03_QB05, &w.Paso03_QB06, &w.Paso03_QB09, &w.Paso03_QB13})
            expectPlaced({{(*b)(i), unchecked, unchecked, 216, 108}});
        // The list holds pointers to the control arrays, and (*b)(i) picks this tab's button from
        // each. With the six above, these nine make up QB01 to QB15, so a new button has to be
        // added to one of the two lists.
        for (auto *b : {&w.Paso03_QB02, &w.Paso03_QB03, &w.Paso03_QB07, &w.Paso03_QB08, &w.Paso03_QB10, &w.Paso03_QB11,
                        &w.Paso03_QB12, &w.Paso03_QB14, &w.Paso03_QB15})
            expectPlaced({{(*b)(i), unchecked, unchecked, 108, 108}});
        // In pixels the button runs from 142 to 358, so even at double width it ends before the
        // narrower section picture, 417 px.
        expectPlaced({{w.Paso03_QB13(i), tw(2130), tw(5830), 216, 108}});
    }
    // The openings frame ends before the roof-kind options start.
    EXPECT_LT(w.Paso03_Frame01(1).left() + w.Paso03_Frame01(1).width(), w.Paso03_Frame02(1).left() + w.Paso03_Frame03(1).left());
}

TEST_F(MainPagesTest, PartyWallTabsAndTheNoticePanel)
{
    layOut();
    shell::Form1 &w = f();
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // Both options start at 207 and are 393 px wide, so they end at the frame's right edge,
        // 600. They abut at 51 and end at 76, above the pictures at 114.
        expectPlaced({
            {w.Paso04_Frame01(i),        39,     70,          185,         110},
            {w.Paso04_Label02(i),        0,      0,           185,         26},
            {w.Paso04_Option01(i),       0,      31,          185,         tw(255)},
            {w.Paso04_Option02(i),       0,      53,          185,         tw(255)},
            {w.Paso04_Frame03(i),        39,     170,         600,         14},
            {w.Paso04_Frame02(i),        39,     70,          600,         357},
            {w.Paso04_OptionA(i),        207,    26,          393,         25},
            {w.Paso04_OptionB(i),        207,    51,          393,         25},
            {w.Paso04_Picture01(i),      0,      114,         332,         196},
            {w.Paso04_Picture02(i),      0,      114,         446,         196},
            {w.Paso04_ME3(i),            tw(3330), tw(1290),  108,         108},
            {w.Paso04_ME7(i),            tw(5020), tw(1290),  108,         108},
        });
        // The last button of each panel ends inside it.
        EXPECT_LE(w.Paso04_ME3(i).left() + w.Paso04_ME3(i).width(), w.Paso04_Picture01(i).width());
        // ME7 ends at 334.67 + 108 = 442.67 in a picture of 446 px, and ME3 at 222 + 108 = 330 in
        // one of 332 px. There is little room to spare, so a wider button or a shift of a few
        // pixels fails here.
        EXPECT_LE(w.Paso04_ME7(i).left() + w.Paso04_ME7(i).width(), w.Paso04_Picture02(i).width());
    }
    // The notice is inset 6.67 px on each side, which leaves 780 px. Its top is one label height
    // above the middle of the page, 189.33 - 17 = 172.33, so the text ends on the middle line.
    expectPlaced({
        {w.Paso04_TabStrip01,        39,     30,          476,         20},
        {w.Paso04_Picture_Ados,      0,      0,           pageWidth,   pageHeight},
        {w.Paso04_PictureLabel1,     tw(100), pageHeight / 2 - tw(255), pageWidth - tw(200), tw(255)},
    });
    // The whole sentence is compared, so rewording the notice means changing it here as well.
    EXPECT_EQ(w.Paso04_PictureLabel1.caption(),
              QStringLiteral("Los elementos que separan dos edificios se consideran separadoras entre viviendas."));
}

TEST_F(MainPagesTest, GroundWallAndOutdoorFloorTabs)
{
    layOut();
    shell::Form1 &w = f();
    // Comes to 286.67 px and serves the rows of both steps, 5 and 6.
    const double question = 300 - tw(200); // kept although the step-5 strip narrows later
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // The three buttons start at 2, 112 and 222 px, which leaves 2 px between neighbours, and
        // the last ends at 330 in a picture of 333 px. The numbering runs from right to left, so
        // MT1 is the one nearest the right edge. In step 6 the second option starts at 53, 10 px
        // after the first one ends, while in step 5 the two abut at 57.
        expectPlaced({
            {w.Paso05_Frame01(i),        39,     70,          question,    120},
            {w.Paso05_Label02(i),        0,      0,           question,    40},
            {w.Paso05_Option01(i),       0,      40,          question,    tw(255)},
            {w.Paso05_Option02(i),       0,      40 + tw(255), question,   tw(255)},
            {w.Paso05_Frame02(i),        39,     180,         600,         300},
            {w.Paso05_Picture01(i),      0,      tw(255),     333,         169},
            // MT3, MT2, MT1 from the left.
            {w.Paso05_MT3(i),            tw(30), tw(870),     108,         108},
            {w.Paso05_MT2(i),            tw(1680), tw(870),   108,         108},
            {w.Paso05_MT1(i),            tw(3330), tw(870),   108,         108},
            {w.Paso06_Frame01(i),        39,     70,          question,    120},
            {w.Paso06_Label02(i),        0,      0,           question,    26},
            {w.Paso06_Option01(i),       0,      26,          question,    tw(255)},
            {w.Paso06_Option02(i),       0,      36 + tw(255), question,   tw(255)},
            {w.Paso06_Frame02(i),        39,     210,         600,         300},
            {w.Paso06_Label03(i),        0,      0,           600,         26},
            {w.Paso06_Picture01(i),      0,      26,          222,         140},
            {w.Paso06_ST1(i),            unchecked, unchecked, 108,        108},
        });
    }
    expectPlaced({
        {w.Paso05_TabStrip01,        39,     30,          306,         20},
        {w.Paso06_TabStrip01,        39,     30,          600,         20},
        {w.DatosPort_Image01(7),     674,    10,          115,         116},
        {w.DatosPort_Image01(8),     674,    10,          115,         116},
    });
}

TEST_F(MainPagesTest, SeparatingWallPages)
{
    layOut();
    shell::Form1 &w = f();
    // A third of the 125 px height shared by the question and depth frames, 41.67 px.
    const double third = 125.0 / 3;
    struct Page
    {
        // Used only to name the page in failure messages. The steps are 7, 8, 10 and 11, and one
        // set of rows checks them all; what differs between them is held in the number fields at
        // the end.
        int step;
        const ui::Label &title;
        const ui::Frame &question, &depth;
        const ui::Label &questionLabel, &depthLabel, &prompt;
        const ui::ControlArray<ui::OptionButton> &answers;
        const ui::TextBox &depthBox;
        const ui::PictureBox &section;
        const ui::ControlArray<ui::ImageOption> &types;
        // These are the width of the depth box, the height of the depth label and the width of the
        // prompt. The initializers fill members by position, so a new field placed before them
        // would shift the values in all four pages.
        double depthWidth, depthHeight, promptWidth;
        // Despite its name this is the width expected of depthLabel; questionLabel is 145 px wide
        // on each page. No page gives a value, so all four take 270.
        double questionWidth = 270; // short of the help icon at its right
    };
    const Page pages[] = {
        {7, w.TitPaso(7), w.Paso07_Frame01, w.Paso07_Frame02, w.Paso07_Label03, w.Paso07_Label04, w.Paso07_Label05,
         w.Paso07_OptionA, w.Paso07_Text01, w.Paso07_Picture02, w.Paso07_Option01, 300, third, pageWidth},
        {8, w.TitPaso(8), w.Paso08_Frame01, w.Paso08_Frame02, w.Paso08_Label03, w.Paso08_Label04, w.Paso08_Label05,
         w.Paso08_OptionA, w.Paso08_Text01, w.Paso08_Picture02, w.Paso08_Option01, 295, 52, pageWidth},
        {10, w.TitPaso(10), w.Paso10_Frame01, w.Paso10_Frame02, w.Paso10_Label03, w.Paso10_Label04, w.Paso10_Label05,
         w.Paso10_OptionA, w.Paso10_Text01, w.Paso10_Picture02, w.Paso10_Option01, 295, third, pageWidth},
        {11, w.TitPaso(11), w.Paso11_Frame01, w.Paso11_Frame02, w.Paso11_Label03, w.Paso11_Label04, w.Paso11_Label05,
         w.Paso11_OptionA, w.Paso11_Text01, w.Paso11_Picture02, w.Paso11_Option01, 295, 52, 580},
    };
    for (const Page &p : pages) {
        SCOPED_TRACE(p.step);
        // The depth box starts level with the second answer, at 41.67 + 26 = 67.67. The depth
        // label above it ends at 51.67 or, where its height is 52, at 62, so it stays clear of the
        // box in both cases. The two frames end at 36 + 125 = 161, where the prompt begins.
        expectPlaced({
            {p.title,                    39,     6,           500,         30},
            {p.question,                 39,     36,          150,         125},
            {p.questionLabel,            0,      10,          145,         third},
            {p.answers(0),               0,      third,       145,         26},
            {p.answers(1),               0,      third + 26,  145,         26},
            {p.depth,                    210,    36,          300,         125},
            {p.depthLabel,               0,      10,          p.questionWidth, p.depthHeight},
            {p.depthBox,                 0,      third + 26,  p.depthWidth, tw(285)},
            {p.prompt,                   39,     161,         p.promptWidth, unchecked},
            {p.section,                  39,     180,         442,         197},
        });
        // PV02 to PV05 fill the section picture with 2 px gaps; PV01 keeps its design.
        for (int k = 2; k <= 5; ++k)
            expectPlaced({{p.types(k), 2 + 110.0 * (k - 2), 86, 108, 108}});
        // The four buttons start at 2, 112, 222 and 332, so the last ends at 440, 2 px inside the
        // picture's 442.
        EXPECT_LE(p.types(5).left() + p.types(5).width(), p.section.width());
    }
    // The intro captions follow the same rule as in step 2. The rows for element 1 of the type
    // buttons give its own place and size on each page, none of them 108 x 108, and so show that
    // the layout does not treat it like elements 2 to 5.
    expectPlaced({
        {w.Paso07_Picture01,         0,      0,           pageWidth,   pageHeight},
        {w.Paso07_Image01,           721,    359,         unchecked,   unchecked},
        {w.Paso07_Label02(0),        0,      introCaption, pageWidth,  unchecked},
        {w.Paso07_Label02(1),        0,      introCaption + tw(495) + tw(300), pageWidth, unchecked},
        {w.Paso07_Option01(1),       tw(360), tw(2520),   tw(1215),    tw(1095)},
        {w.Paso10_Option01(1),       tw(360), tw(2520),   tw(1455),    tw(975)},
        {w.Paso11_Option01(1),       tw(120), tw(2400),   tw(1815),    tw(975)},
        {w.Paso11_Label05,           unchecked, unchecked, unchecked,  tw(405)},
        {w.DatosPort_Image01(12),    674,    10,          115,         116},
    });
}

TEST_F(MainPagesTest, UnusedStep12AndInternalPartitions)
{
    layOut();
    shell::Form1 &w = f();
    const double fifth = pageWidth / 5;
    // Comes to 141 px: the title's top at 66.67, then 41 and 33.33 px.
    const double top = tw(1000 + 615 + 500);
    for (int i = 0; i <= 2; ++i) {
        SCOPED_TRACE(i);
        // The page is cut into fifths of 158.67 px and the options take the second, third and
        // fourth. Each is 13.33 px narrower than its fifth, which makes the gap between them. The
        // height, 378.67 - 141 - 66.67 = 171, leaves the same 66.67 px below the options as there
        // is above the title.
        expectPlaced({{w.Paso12_Option01(i), (i + 1) * fifth, top, fifth - tw(200), pageHeight - top - tw(1000)}});
    }
    const double third = 125.0 / 3;
    // Each option is 17 px high, so the second starts where the first ends, 58.67, and the text
    // box in the frame beside it stands level with it. The two buttons span 2 to 110 and 113 to
    // 221, which leaves 2 px at both edges of the 223 px picture.
    expectPlaced({
        {w.TitPaso(12),              0,      tw(1000),    pageWidth,   unchecked},
        {w.TitPaso(13),              39,     10,          pageWidth,   tw(615)},
        {w.Paso13_Frame01,           39,     30,          150,         125},
        {w.Paso13_Label03,           0,      10,          145,         third},
        {w.Paso13_OptionA(0),        0,      third,       145,         tw(255)},
        {w.Paso13_OptionA(1),        0,      third + 17,  145,         tw(255)},
        {w.Paso13_Frame02,           190,    30,          300,         125},
        {w.Paso13_Label04,           0,      10,          295,         third},
        {w.Paso13_Text01,            0,      third + 17,  295,         tw(285)},
        {w.Paso13_Label05,           39,     45,          580,         tw(285)},
        {w.Paso13_Picture02,         39,     64,          223,         196},
        {w.Paso13_Option01(1),       2,      86,          108,         108},
        {w.Paso13_Option01(2),       113,    86,          108,         108},
        // Beyond the section picture's right edge, as designed.
        {w.Paso13_Option01(3),       256,    tw(840),     tw(735),     tw(615)},
        {w.DatosPort_Image01(13),    674,    10,          115,         116},
    });
}

TEST_F(MainPagesTest, BaseSlabAndCoveringPages)
{
    layOut();
    shell::Form1 &w = f();
    // The section picture of step 14 starts right below the subtitle, at 45 + 33.33 = 78.33, and
    // is exactly the size of the one button listed with it. The large picture of step 15 ends at
    // 770 across and 347 down, inside the page.
    expectPlaced({
        {w.Paso14_Picture01,         0,      0,           pageWidth,   pageHeight},
        {w.Paso14_Image01,           721,    359,         unchecked,   unchecked},
        {w.Paso14_Label02(0),        0,      introCaption, pageWidth,  unchecked},
        {w.Paso14_Label02(1),        0,      introCaption + tw(495) + tw(300), pageWidth, unchecked},
        {w.TitPaso(14),              39,     10,          pageWidth,   unchecked},
        {w.TitPaso(23),              39,     45,          pageWidth,   tw(500)},
        {w.Paso14_Option01(0),       0,      0,           108,         108},
        {w.Paso14_Picture02,         39,     45 + tw(500), 108,        108},
        {w.DatosPort_Image01(14),    674,    10,          115,         116},
        {w.TitPaso(15),              39,     10,          pageWidth,   unchecked},
        {w.TitPaso(24),              39,     45,          pageWidth,   tw(500)},
        {w.DatosPort_Image01(17),    485,    59,          285,         288},
    });
}

TEST_F(MainPagesTest, InstallationRoomTabsAndTheReportPage)
{
    // Tab 1 is left out of the scramble, but all five tabs are then checked against the same fixed
    // numbers, so no tab serves as a reference here.
    for (int i = 2; i <= 5; ++i)
        scramble(f().Paso17b_Frame01(i), i);
    layOut();
    shell::Form1 &w = f();
    // 36.67 px, the left of the second answer in each of the three questions; the first answer
    // starts at 0.
    const double answer = tw(550);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // The four configuration buttons have 20 px between them: the first ends at 137 and the
        // next starts at 157, and so on up to 551. The two lower frames start at 283, which is 5
        // px below the end of the panel, 40 + 238 = 278.
        expectPlaced({
            // The tab page reaches beyond the page's foot, which clips it.
            {w.Paso17b_Frame01(i),       39,     65,          600,         389},
            {w.Paso17b_Label02(i),       0,      0,           600,         35},
            {w.Paso17b_Option01(i),      0,      13,          unchecked,   unchecked},
            {w.Paso17b_Option02(i),      answer, 13,          unchecked,   unchecked},
            {w.Paso17b_Label01(i),       0,      40,          600,         238},
            {w.Paso17b_RI1(i),           50,     140,         87,          133},
            {w.Paso17b_RI2(i),           157,    140,         180,         133},
            {w.Paso17b_RI3(i),           357,    140,         87,          133},
            {w.Paso17b_RI4(i),           464,    140,         87,          133},
            {w.Paso17b_Frame02(i),       0,      283,         600,         33 + tw(255)},
            {w.Paso17b_Label03(i),       0,      0,           600,         33},
            {w.Paso17b_Option03(i),      0,      13,          unchecked,   unchecked},
            {w.Paso17b_Option04(i),      answer, 13,          unchecked,   unchecked},
            {w.Paso17b_Frame03(i),       315,    283,         600,         33 + tw(255)},
            {w.Paso17b_Label04(i),       0,      0,           600,         33},
            {w.Paso17b_Option05(i),      0,      13,          unchecked,   unchecked},
            {w.Paso17b_Option06(i),      answer, 13,          unchecked,   unchecked},
        });
        // The configuration buttons stand 5 px above the panel's foot.
        EXPECT_DOUBLE_EQ(w.Paso17b_RI1(i).top() + w.Paso17b_RI1(i).height(), w.Paso17b_Label01(i).top() + 238 - 5);
    }
    // The report buttons form two columns, at 40 and 495. The lower left one stands at 310 + 25 +
    // 5 = 340, level with the lower right one. The titles numbered 18 and 19 have the same
    // rectangle, so this check would not notice if they changed places; the title test below does.
    expectPlaced({
        {w.Paso17b_Picture01,        0,      0,           pageWidth,   pageHeight},
        {w.Paso17b_Image01,          721,    359,         unchecked,   unchecked},
        {w.TitPaso(19),              39,     10,          pageWidth,   tw(375)},
        {w.Paso17b_TabStrip01,       39,     35,          376,         20},
        {w.Paso03_TabStrip01,        39,     30,          411,         20},
        {w.DatosPort_Image01(18),    674,    10,          115,         116},
        {w.TitPaso(18),              39,     10,          pageWidth,   tw(375)},
        {w.picBuffer(0),             0,      5,           unchecked,   unchecked},
        {w.Paso18_Image(2),          40,     310,         unchecked,   unchecked},
        {w.Paso18_Image(3),          40,     310 + tw(375) + 5, unchecked, unchecked},
        {w.Paso18_Image(0),          495,    310,         unchecked,   unchecked},
        {w.Paso18_Image(1),          495,    340,         unchecked,   unchecked},
    });
    // Only the second report kind is offered, and the buffer holds both of its buttons.
    EXPECT_FALSE(w.Paso18_Image(0).visible());
    EXPECT_FALSE(w.Paso18_Image(1).visible());
    EXPECT_FALSE(w.TitPaso(26).visible());
    EXPECT_FALSE(w.TitPaso(27).visible());
    EXPECT_TRUE(w.Paso18_Image(2).visible());
    EXPECT_TRUE(w.Paso18_Image(3).visible());
    // The upper button shares this one's left edge and ends its row above it, so the lower one is
    // what the buffer has to be measured against.
    const ui::Image &lowest = w.Paso18_Image(3);
    EXPECT_LE(lowest.left() + lowest.width(), w.picBuffer(0).width());
    EXPECT_LE(lowest.top() + lowest.height(), w.picBuffer(0).height());
}

// Every step page shows its title at its top, clear of the banner's rule above it: the title's
// own widget is what shows at its first letters, nothing laid over it.
TEST_F(MainPagesTest, EveryStepTitleShowsUnderTheBannerRule)
{
    layOut();
    // The covers are hidden only after the layout has run. Left visible, one of them could be the
    // widget found at the title's place, and the test would then report the cover and not a fault
    // in the title.
    shell::Form1 &w = f();
    // What covers a whole page at times: the intro pictures, the party walls' notice panel.
    for (ui::Control *cover : std::initializer_list<ui::Control *>{&w.Paso02_Picture01, &w.Paso04_Picture_Ados,
                                                                    &w.Paso07_Picture01, &w.Paso14_Picture01,
                                                                    &w.Paso17b_Picture01})
        cover->setVisible(false);
    // The pages in use and their titles; steps 17b and the report swap their numbers.
    const std::vector<std::pair<int, int>> titles = {{0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},
                                                     {6, 6},   {7, 7},   {8, 8},   {10, 10}, {11, 11}, {13, 13},
                                                     {14, 14}, {15, 15}, {18, 19}, {19, 18}};
    // Pages 9, 12, 16 and 17 have no entry, the same four whose step menu entries are parked. Page
    // 18 carries title 19 and page 19 carries title 18, so page and title number must not be taken
    // for one another.
    for (const auto &[page, title] : titles) {
        SCOPED_TRACE(page);
        const ui::Label &label = w.TitPaso(title);
        EXPECT_TRUE(label.visible());
        // The titles of the separating wall pages stand at 6 px, so they pass by a single pixel.
        EXPECT_GE(label.top(), 5) << "the title touches the banner's rule";
        // childAt takes a point in the page's own coordinates and returns the visible child there,
        // or null if there is none. For a title at 39, 6 the point is 42, 12. A title that belongs
        // to another page therefore fails as well, and so does one with another control on top.
        QWidget *shown = w.FramePaso(page).widget()->childAt(QPoint(int(label.left()) + 3, int(label.top()) + 6));
        EXPECT_EQ(shown, label.widget()) << "something else shows over the title";
    }
}

TEST_F(MainPagesTest, ReportBufferTooSmallForItsButtonsGrows)
{
    // Has to come before layOut, which does its work once. The lower button starts at 40, 340, so
    // a buffer of 50 x 60 is too low to show any of it.
    f().picBuffer(0).move(0, 0, 50, 60);
    layOut();
    const ui::Image &lowest = f().Paso18_Image(3);
    // The buffer must end exactly at the button's right and bottom edges: it grows as far as
    // needed and gets no margin. When it is large enough from the start, the report page test asks
    // only that the button fits.
    EXPECT_DOUBLE_EQ(f().picBuffer(0).width(), lowest.left() + lowest.width());
    EXPECT_DOUBLE_EQ(f().picBuffer(0).height(), lowest.top() + lowest.height());
}

} // namespace
} // namespace mainwindow
