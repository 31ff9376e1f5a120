// Separating-wall page (step 7, page frame 4): no tabs. The reference partition page: the pages
// of steps 8, 10, 11, 13 and 17b copy it. Its header copies roof tab 1, its code column and
// value levels facade tab 1; its formula row, leaf values and shared-wall question are its own.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"
#include "shell/form1.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace layout::chooserpage {

namespace {

// An answer as wide as the circle and the caption it draws.
double answerWidth(const ui::OptionButton &answer)
{
    const ui::DrawnText drawn = *answer.drawnText();
    return drawn.rect.left() + std::ceil(QFontMetricsF(drawn.font).horizontalAdvance(drawn.text));
}

} // namespace

void placeSharedWallQuestion(chooser::Form3 &f, const shell::Form1 &main, ui::Frame &frame,
                             const ui::ControlArray<ui::OptionButton> &answers, ui::Label &question)
{
    ui::OptionButton &yes = answers(0);
    ui::OptionButton &no = answers(1);
    // Each answer keeps its own room: a gap after "Si" and after "No"; the question fills the rest.
    constexpr double gap = 10;
    place(f, {
        // control   top          left                width                            height
        {frame,      178,         343,                440,                             keep},
        {yes,        7,           2,                  answerWidth(yes),                39},
        {no,         topOf(yes),  rightOf(yes) + gap, answerWidth(no),                 heightOf(yes)},
        {question,   1,           rightOf(no) + gap,  widthOf(frame) - leftOf(question), 65},
        {frame,      keep,        keep,               keep,                            2 * topOf(yes) + heightOf(yes)},
    });
    no.setBackColor(frame.backColor());
    question.setFontSize(main.TitPaso(21).font().size - 1);

    // The question takes the height its text needs. Where the font drawn needs more room than the
    // designed frame gives, the text gets smaller (down to 6 points) rather than the frame
    // growing over the value prompt below it.
    const double room = frame.height() - question.top();
    const auto needed = [&question] {
        return std::ceil(QFontMetricsF(question.font().toQFont())
                             .boundingRect(QRectF(0, 0, question.width(), 1e6), Qt::TextWordWrap, question.caption())
                             .height());
    };
    while (question.font().size > 6 && needed() > room)
        question.setFontSize(std::max(6.0, question.font().size - 0.25));
    fitHeightToCaption(question);
    frame.setHeight(std::max(frame.height(), question.top() + question.height()));
}

void placeSeparatingWalls(chooser::Form3 &f, const shell::Form1 &main)
{
    const auto &label = f.Paso07_PV_Label;
    ui::TextBox &code = f.Paso07_PV_Text01;
    ui::Label &leading = label(6);
    ui::Label &massCaption = label(12);
    ui::Label &raCaption = label(14);
    ui::Label &levels = label(13);
    place(f, {
        sameAs(f.Frame_Pasos(4), f.Frame_Paso02_FC(1)),
        // Header as on the roof page.
        sameSpotAs(label(1), f.Paso03_QB_Label1(1)),
        sameSpotAs(label(2), f.Paso03_QB_Label2(1)),
        sameAs(label(3), f.Paso03_QB_Label3(1)),
        // Code column as on the facade page.
        sameAs(label(5), f.Paso02_FC_Label10(1)),
        sameAs(code, f.Paso02_FC_Text01(1)),
        // Formula row from the facade's first formula label, 5 px apart: token (6), header (7) over
        // Combo01, token (15), header (8) over Combo02, token (9), header (10) over Combo03,
        // token (11); widths on a 44 px unit. Each list lies inside its header, on the code
        // box's line.
        // control               top                 left                     width                 height
        {leading,                topOf(f.Paso02_FC_Label01(1)), leftOf(f.Paso02_FC_Label01(1)), 44 - 9, heightOf(f.Paso02_FC_Label01(1))},
        {label(7),               topOf(leading),     rightOf(leading) + 5,    44 + 10,              heightOf(leading)},
        {f.Paso07_PV_Combo01,    topOf(code),        leftOf(label(7)) + 3,    widthOf(label(7)) - 6, keep},
        {label(15),              topOf(leading),     rightOf(label(7)) + 5,   44 - 6,               heightOf(leading)},
        {label(8),               topOf(label(7)),    rightOf(label(15)) + 5,  44 + 10,              heightOf(label(7))},
        {f.Paso07_PV_Combo02,    topOf(code),        leftOf(label(8)) + 3,    widthOf(label(8)) - 6, keep},
        {label(9),               topOf(label(8)),    rightOf(label(8)) + 5,   44 - 6,               heightOf(label(8))},
        {label(10),              topOf(label(9)),    rightOf(label(9)) + 5,   44 + 10,              heightOf(label(7))},
        {f.Paso07_PV_Combo03,    topOf(code),        leftOf(label(10)) + 3,   widthOf(label(10)) - 6, keep},
        {label(11),              topOf(label(8)),    rightOf(label(10)) + 5,  44 - 9,               heightOf(leading)},
        {label(4),               topOf(label(1)),    leftOf(leading),         442,                  keep},
        // Value levels as on the facade page, 7 px lower; the prompt grows by 7 px instead.
        {levels,                 topOf(f.Paso02_FC_Label17(1)), leftOf(f.Paso02_FC_Label17(1)), widthOf(f.Paso02_FC_Label17(1)), heightOf(f.Paso02_FC_Label17(1)) + 7},
        {f.Paso07_PV_Opt_min,    topOf(f.Paso02_FC_OptBut01_min(1)) + 7, leftOf(f.Paso02_FC_OptBut01_min(1)), widthOf(f.Paso02_FC_OptBut01_min(1)), keep},
        {f.Paso07_PV_Opt_med,    topOf(f.Paso02_FC_OptBut01_med(1)) + 7, leftOf(f.Paso02_FC_OptBut01_med(1)), widthOf(f.Paso02_FC_OptBut01_med(1)), keep},
        {f.Paso07_PV_Opt_max,    topOf(f.Paso02_FC_OptBut01_max(1)) + 7, leftOf(f.Paso02_FC_OptBut01_max(1)), widthOf(f.Paso02_FC_OptBut01_max(1)), keep},
        // Leaf mass and leaf RA, stacked right of the value prompt, each with its box.
        {massCaption,            topOf(f.Paso02_FC_Label17(1)), rightOf(levels) + 5, 148,          53.5},
        {f.Paso07_PV_Text02(0),  topOf(massCaption) + 20, leftOf(massCaption) + 10, widthOf(massCaption) - 20, 13},
        {raCaption,              bottomOf(massCaption), leftOf(massCaption),  widthOf(massCaption),  heightOf(massCaption)},
        {f.Paso07_PV_Text02(1),  topOf(raCaption) + 20, leftOf(raCaption) + 10, widthOf(raCaption) - 20, 13},
        // Why a level is greyed, under the levels.
        {label(16),              bottomOf(f.Paso07_PV_Opt_max) + 12, leftOf(levels), widthOf(levels), keep},
    });
    fitHeightToCaption(label(16));
    placeSharedWallQuestion(f, main, f.Paso07_PV_FrameAA, f.Paso07_PV02_R1, label(0));
}

void spreadWallRow(ui::ControlArray<ui::Label> &label, ui::ComboBox &first, ui::ComboBox &second, ui::ComboBox &third,
                   ui::TextBox &code)
{
    const std::initializer_list<RowPiece> row = {
        {&label(6)}, {&label(7), &first}, {&label(15)}, {&label(8), &second}, {&label(9)}, {&label(10), &third}, {&label(11)},
    };
    const double start = label(4).left();
    // The code's caption closes the row: as high as its pieces.
    const double bottom = spreadFormulaRow(row, start, start + designedRowWidth(row), CodeColumn{label(5), code});
    label(5).setHeight(bottom - label(5).top());
}

// The lines of the step-7 page; the step-10 page draws the same.
void drawSeparatingWallLines(chooser::Form3 &f, const ui::ControlArray<ui::Label> &label, const ui::Frame &question)
{
    const ui::PictureBox &header = f.PictHor(0);
    drawLines(f, {
        // line  shown                  top                  left            width
        {0,      true,                  114,                 152,            177},
        {1,      true,                  228,                 leftOf(header), widthOf(header)},
        {2,      label(4).visible(),    topOf(header),       343,            442},
        {3,      label(13).visible(),   238,                 40,             590},
        {4,      label(12).visible(),   topOf(f.PictHor(3)), 634,            147},
        {5,      question.visible(),    178,                 343,            440},
    }, 6);
}

void refreshSeparatingWalls(AppContext &ctx, chooser::Form3 &f)
{
    fitDropDowns(ctx, {&f.Paso07_PV_Combo01, &f.Paso07_PV_Combo02, &f.Paso07_PV_Combo03});
    spreadWallRow(f.Paso07_PV_Label, f.Paso07_PV_Combo01, f.Paso07_PV_Combo02, f.Paso07_PV_Combo03, f.Paso07_PV_Text01);
    drawSeparatingWallLines(f, f.Paso07_PV_Label, f.Paso07_PV_FrameAA);
}

} // namespace layout::chooserpage
