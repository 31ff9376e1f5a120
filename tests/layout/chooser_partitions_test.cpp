// The layout pass on the partition pages: separating walls (steps 7, 8, 10, 11), interior
// partitions (step 13) and installation rooms (step 17b). Check values in design pixels: Top,
// Left, Width, Height.

#include "chooser_fixture.h"

#include "pictures/chooserstyle.h"

#include <QFontMetricsF>

#include <algorithm>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double label255 = 255.0 / 15;

// The controls of one separating-wall page (steps 7, 8, 10 and 11 have the same set).
struct WallPage
{
    const ui::ControlArray<ui::Label> &label;
    const ui::TextBox &code;
    const ui::ComboBox &leaf1, &leaf2, &leaf3;
    const ui::OptionButton &minimum, &mean, &maximum;
    const ui::ControlArray<ui::TextBox> &values;
};

// The step-7 layout, which the pages of steps 8, 10 and 11 copy control by control.
void expectSeparatingWallLayout(const WallPage &p)
{
    const auto &l = p.label;
    expectPlaced({
        // control     top     left   width  height
        {l(1),         115,    152,   176,   label255},
        {l(2),         140,    152,   176,   label255},
        {l(3),         165,    152,   176,   62},
        {l(4),         115,    343,   442,   label255},
        {l(5),         135,    689,   94,    38},
        {p.code,       151,    694,   84,    315.0 / 15},
        // Formula row: offsets 0, 40, 99, 142, 201, 244 and 303 px from 343 px.
        {l(6),         135,    343,   35,    38},
        {l(7),         135,    383,   54,    38},
        {p.leaf1,      151,    386,   48,    any},
        {l(15),        135,    442,   38,    38},
        {l(8),         135,    485,   54,    38},
        {p.leaf2,      151,    488,   48,    any},
        {l(9),         135,    544,   38,    38},
        {l(10),        135,    587,   54,    38},
        {p.leaf3,      151,    590,   48,    any},
        {l(11),        135,    646,   35,    38},
        // Value levels 7 px below the facade's.
        {l(13),        239,    39,    591,   107},
        {p.minimum,    264,    39,    591,   label255},
        {p.mean,       290,    39,    591,   label255},
        {p.maximum,    316,    39,    591,   label255},
        {l(12),        239,    635,   148,   53.5},
        {p.values(0),  259,    645,   128,   13},
        {l(14),        292.5,  635,   148,   53.5},
        {p.values(1),  312.5,  645,   128,   13},
    });
}

} // namespace

class ChooserPartitionPassTest : public ChooserTest
{
};

TEST_F(ChooserPartitionPassTest, SeparatingWallPagesOfStepsSevenEightTenAndEleven)
{
    chooser::Form3 &w = f();
    const WallPage pages[] = {
        {w.Paso07_PV_Label, w.Paso07_PV_Text01, w.Paso07_PV_Combo01, w.Paso07_PV_Combo02, w.Paso07_PV_Combo03,
         w.Paso07_PV_Opt_min, w.Paso07_PV_Opt_med, w.Paso07_PV_Opt_max, w.Paso07_PV_Text02},
        {w.Paso08_PV_Label, w.Paso08_PV_Text01, w.Paso08_PV_Combo01, w.Paso08_PV_Combo02, w.Paso08_PV_Combo03,
         w.Paso08_PV_Opt_min, w.Paso08_PV_Opt_med, w.Paso08_PV_Opt_max, w.Paso08_PV_Text02},
        {w.Paso10_PV_Label, w.Paso10_PV_Text01, w.Paso10_PV_Combo01, w.Paso10_PV_Combo02, w.Paso10_PV_Combo03,
         w.Paso10_PV_Opt_min, w.Paso10_PV_Opt_med, w.Paso10_PV_Opt_max, w.Paso10_PV_Text02},
        {w.Paso11_PV_Label, w.Paso11_PV_Text01, w.Paso11_PV_Combo01, w.Paso11_PV_Combo02, w.Paso11_PV_Combo03,
         w.Paso11_PV_Opt_min, w.Paso11_PV_Opt_med, w.Paso11_PV_Opt_max, w.Paso11_PV_Text02},
    };
    for (const WallPage &page : pages) {
        SCOPED_TRACE(page.label.name().toStdString());
        expectSeparatingWallLayout(page);
    }
    for (int k : {4, 7, 9, 10})
        expectPlaced({{w.Frame_Pasos(k), 0, 0, 800, 455}});
}

TEST_F(ChooserPartitionPassTest, CopiesTakeTheirTwinsSizeAsItStandsAtThePass)
{
    // The type code sizes itself to its caption: the copies take its size at the pass.
    ui::Label &code = f().Paso07_PV_Label(2);
    code.setAutoSize(true);
    code.setCaption(u"PV04"_s);
    layOut();
    const Rect twin = rectOf(code);
    EXPECT_EQ(rectOf(f().Paso08_PV_Label(2)), twin);
    EXPECT_EQ(rectOf(f().Paso10_PV_Label(2)), twin);
    EXPECT_EQ(rectOf(f().Paso11_PV_Label(2)), twin);
    EXPECT_EQ(rectOf(f().Paso13_PV_Label(2)), twin);
}

TEST_F(ChooserPartitionPassTest, SharedWallQuestionFramesOfStepsSevenAndTen)
{
    chooser::Form3 &w = f();
    const std::tuple<const ui::Frame &, const ui::ControlArray<ui::OptionButton> &, const ui::Label &> questions[] = {
        {w.Paso07_PV_FrameAA, w.Paso07_PV02_R1, w.Paso07_PV_Label(0)},
        {w.Paso10_PV_FrameAA, w.Paso10_PV02_R1, w.Paso10_PV_Label(0)},
    };
    for (const auto &[frame, answers, question] : questions) {
        SCOPED_TRACE(frame.displayName().toStdString());
        expectPlaced({
            // control    top   left   width  height
            {frame,       178,  343,   440,   any},
            {answers(0),  7,    2,     any,   39},
            {answers(1),  7,    any,   any,   39},
            {question,    1,    any,   any,   any},
        });
        // Each answer holds its circle and its caption whole, and keeps clear of what follows it.
        for (int i : {0, 1}) {
            const ui::DrawnText drawn = *answers(i).drawnText();
            EXPECT_LE(QFontMetricsF(drawn.font).horizontalAdvance(drawn.text), drawn.rect.width()) << i;
        }
        EXPECT_GE(answers(1).left(), answers(0).left() + answers(0).width() + 8);
        EXPECT_GE(question.left(), answers(1).left() + answers(1).width() + 8);
        EXPECT_DOUBLE_EQ(question.left() + question.width(), frame.width());
        EXPECT_EQ(answers(1).backColor(), frame.backColor());
        // The designed size, or smaller where the font drawn needs more room than the frame has.
        EXPECT_LE(question.font().size, main().TitPaso(21).font().size - 1);
        EXPECT_GE(question.font().size, 6);
        // The frame is at least as high as its answers with their margins, and holds the question.
        EXPECT_GE(frame.height(), 53);
        EXPECT_GE(frame.height(), question.top() + question.height());
    }
}

TEST_F(ChooserPartitionPassTest, SharedWallQuestionTakesTheHeightItsTextNeeds)
{
    chooser::Form3 &w = f();
    // The questions as the load writes them.
    pictures::chooserstyle::styleSeparatingWalls(ctx, pictures::chooserstyle::Styler(main(), w));
    layOut();
    for (const auto &[frame, question] : {std::pair<const ui::Frame *, const ui::Label *>{&w.Paso07_PV_FrameAA, &w.Paso07_PV_Label(0)},
                                          {&w.Paso10_PV_FrameAA, &w.Paso10_PV_Label(0)}}) {
        SCOPED_TRACE(frame->displayName().toStdString());
        const QString text = question->caption();
        ASSERT_TRUE(text.startsWith(u"¿La separadora con zona común"_s)) << "the question the program writes";
        const QRectF needed = QFontMetricsF(question->font().toQFont())
                                  .boundingRect(QRectF(0, 0, question->width(), 1e6), Qt::TextWordWrap, text);
        expectPlaced({{*question, 1, any, frame->width() - question->left(), std::ceil(needed.height())}});
        EXPECT_DOUBLE_EQ(frame->height(), std::max(53.0, 1 + question->height()));
        // The whole question fits the designed frame, so the frame never covers the value prompt.
        EXPECT_DOUBLE_EQ(frame->height(), 53);
    }
}

TEST_F(ChooserPartitionPassTest, InteriorPartitionPageMovesItsSingleLeafToTheRowsStart)
{
    chooser::Form3 &w = f();
    const auto &l = w.Paso13_PV_Label;
    const auto &p7 = w.Paso07_PV_Label;
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 12, 13})
        EXPECT_EQ(rectOf(l(k)), rectOf(p7(k))) << k;
    expectPlaced({
        // control                 top     left   width  height
        {w.Frame_Pasos(11),        0,      0,     800,   455},
        {w.Paso13_PV_Text01,       151,    694,   84,    315.0 / 15},
        {l(9),                     135,    343,   38,    38},
        {l(10),                    135,    386,   54,    38},
        {w.Paso13_PV_Combo03,      151,    389,   48,    any},
        {l(11),                    135,    445,   35,    38},
        {w.Paso13_PV_Opt_min,      264,    39,    591,   label255},
        {w.Paso13_PV_Opt_med,      290,    39,    591,   label255},
        {w.Paso13_PV_Opt_max,      316,    39,    591,   label255},
        {w.Paso13_PV_Label1,       292.5,  635,   148,   133.75},
        {l(14),                    431.25, 635,   148,   133.75},
    });
    // 201 px left of the step-7 third leaf.
    EXPECT_DOUBLE_EQ(w.Paso07_PV_Combo03.left() - w.Paso13_PV_Combo03.left(), 201);
}

TEST_F(ChooserPartitionPassTest, TheMovedLeafShowsOverTheEmptyFormulaLabelsItLiesOn)
{
    // Position in the container's stack: a higher one is drawn over a lower one.
    const auto stack = [](const ui::Control &c) { return c.widget()->parentWidget()->children().indexOf(c.widget()); };
    const auto &l = f().Paso13_PV_Label;
    EXPECT_GT(stack(l(9)), stack(l(6)));
    EXPECT_GT(stack(l(10)), stack(l(7)));
    // Labels stay under the list that lies on them.
    EXPECT_GT(stack(f().Paso13_PV_Combo03), stack(l(10)));
}

TEST_F(ChooserPartitionPassTest, InstallationRoomTabsPutTheStepEightWallIntoTheirPanel)
{
    chooser::Form3 &w = f();
    expectPlaced({{w.Frame_Pasos(12), 0, 0, 800, 455}, {w.Frame_Pasos(13), 0, 0, 800, 455}});
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        expectPlaced({
            // control                        top     left   width  height
            {w.Frame_Paso17b_A(i),            0,      0,     800,   455},
            {w.Frame_Paso17b_Label(i),        115,    39,    161,   label255},
            {w.Frame_Paso17b_Picture1(i),     132,    39,    220,   168},
            {w.Frame_Paso17b_A2(i),           0,      338,   462,   329},
            {w.Paso17b_Combo01(i),            151,    48,    48,    315.0 / 15},
            {w.Paso17b_Combo02(i),            151,    150,   48,    any},
            {w.Paso17b_Combo03(i),            151,    252,   48,    any},
            {w.Paso17b_Text1(i),              151,    356,   84,    315.0 / 15},
            {w.Paso17b_Label00(i),            135,    351,   94,    38},
            {w.Paso17b_Label01(i),            135,    5,     35,    38},
            {w.Paso17b_Label02(i),            135,    45,    54,    38},
            {w.Paso17b_Label03(i),            135,    147,   54,    38},
            {w.Paso17b_Label04(i),            135,    206,   38,    38},
            {w.Paso17b_Label05(i),            135,    249,   54,    38},
            {w.Paso17b_Label06(i),            135,    308,   35,    38},
            {w.Paso17b_Label09(i),            115,    5,     442,   label255},
            {w.Paso17b_Label10(i),            135,    104,   38,    38},
            {w.Paso17b_Label08(i),            182,    5,     320,   115},
            {w.Paso17b_PV_Opt_min(i),         216,    5,     320,   27},
            {w.Paso17b_PV_Opt_med(i),         243,    5,     320,   27},
            {w.Paso17b_PV_Opt_max(i),         270,    5,     320,   27},
            {w.Paso17b_Label07(i),            182,    330,   115,   115},
            {w.Paso17b_Text2(i),              210.6,  340,   95,    13},
            {w.Paso17b_Text3(i),              264,    340,   95,    13},
            {w.Frame_Paso17b_Picture2(i),     305,    39,    743,   (i == 1 ? 2175.0 : 2179.0) / 15},
            // The wall-type buttons and the covering list keep their designed places.
            {w.Frame_Paso17b_Opciones1(i),    59,     2,     108,   108},
            {w.Frame_Paso17b_Opciones2(i),    59,     112,   108,   108},
            {w.Frame_Paso17b_Combo1(i),       8,      208,   121,   any},
        });
    }
}

TEST_F(ChooserPartitionPassTest, InstallationRoomPanelControlsLieWhereTheirStepEightModelsLie)
{
    chooser::Form3 &w = f();
    // Window position of a control of the wall panel, and of its model on page frame 7.
    const auto inWindow = [](const ui::Control &c) {
        double left = 0;
        for (const ui::Control *p = &c; p && p->kind() != ui::Kind::Form; p = p->container())
            left += p->left();
        return left;
    };
    const std::pair<const ui::Control &, const ui::Control &> pairs[] = {
        {w.Paso17b_Combo01(3), w.Paso08_PV_Combo01}, {w.Paso17b_Combo02(3), w.Paso08_PV_Combo02},
        {w.Paso17b_Combo03(3), w.Paso08_PV_Combo03}, {w.Paso17b_Text1(3), w.Paso08_PV_Text01},
        {w.Paso17b_Label00(3), w.Paso08_PV_Label(5)}, {w.Paso17b_Label06(3), w.Paso08_PV_Label(11)},
        {w.Paso17b_Label09(3), w.Paso08_PV_Label(4)}, {w.Paso17b_Label10(3), w.Paso07_PV_Label(15)},
    };
    for (const auto &[control, model] : pairs) {
        EXPECT_DOUBLE_EQ(inWindow(control), inWindow(model)) << control.displayName().toStdString();
        EXPECT_DOUBLE_EQ(control.top(), model.top()) << control.displayName().toStdString();
        EXPECT_DOUBLE_EQ(control.width(), model.width()) << control.displayName().toStdString();
    }
}
