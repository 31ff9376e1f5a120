// Interior partition page (step 13, page frame 11): no tabs; a reduced step-7 page with a single
// leaf. Every control lies on its step-7 twin, except the single-leaf group, moved left to the
// start of the formula row, and the shared-wall note with the empty label below it.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"

namespace layout::chooserpage {

void placeInteriorPartitions(chooser::Form3 &f)
{
    const auto &p13 = f.Paso13_PV_Label;
    const auto &p7 = f.Paso07_PV_Label;
    ui::Label &note = f.Paso13_PV_Label1;
    // How far the step-7 third-leaf group lies from the start of the formula row.
    const double shift = p7(9).left() - p7(4).left();
    place(f, {
        sameAs(f.Frame_Pasos(11), f.Frame_Paso02_FC(1)),
        sameAs(p13(1), p7(1)),
        sameAs(p13(2), p7(2)),
        sameAs(p13(3), p7(3)),
        sameAs(f.Paso13_PV_Text01, f.Paso07_PV_Text01),
        sameAs(p13(6), p7(6)),
        // control               top                           left                                width                           height
        {p13(9),                 topOf(p7(9)),                 leftOf(p7(9)) - shift,              widthOf(p7(9)),                 heightOf(p7(9))},
        {f.Paso13_PV_Combo03,    topOf(f.Paso07_PV_Combo03),   leftOf(f.Paso07_PV_Combo03) - shift, widthOf(f.Paso07_PV_Combo03), keep},
        {p13(11),                topOf(p7(11)),                leftOf(p7(11)) - shift,             widthOf(p7(11)),                heightOf(p7(11))},
        sameAs(p13(5), p7(5)),
        sameAs(p13(7), p7(7)),
        sameAs(p13(8), p7(8)),
        {p13(10),                topOf(p7(10)),                leftOf(p7(10)) - shift,             widthOf(p7(10)),                heightOf(p7(10))},
        sameAs(p13(4), p7(4)),
        sameAs(p13(12), p7(12)),
        sameSpotAs(f.Paso13_PV_Opt_min, f.Paso07_PV_Opt_min),
        sameSpotAs(f.Paso13_PV_Opt_med, f.Paso07_PV_Opt_med),
        sameSpotAs(f.Paso13_PV_Opt_max, f.Paso07_PV_Opt_max),
        sameAs(p13(13), p7(13)),
        // The note where step 7 has its leaf RA, two and a half times as high; the page moves it
        // under the value prompt when it shows it.
        {note,                   topOf(p7(14)),                leftOf(p7(14)),                     widthOf(p7(14)),                2.5 * heightOf(p7(14))},
        {p13(14),                bottomOf(note) + 5,           leftOf(note),                       widthOf(note),                  heightOf(note)},
    });
}

void refreshInteriorPartitions(AppContext &ctx, chooser::Form3 &f)
{
    fitDropDowns(ctx, {&f.Paso13_PV_Combo03});
    // The single leaf lies at the start of the step-7 row and may take that row's room.
    ui::ControlArray<ui::Label> &p7 = f.Paso07_PV_Label;
    ui::ControlArray<ui::Label> &p13 = f.Paso13_PV_Label;
    const double start = p13(4).left();
    spreadFormulaRow({{&p13(9)}, {&p13(10), &f.Paso13_PV_Combo03}, {&p13(11)}}, start,
                     start + designedRowWidth({{&p7(6)}, {&p7(7), &f.Paso07_PV_Combo01}, {&p7(15)},
                                               {&p7(8), &f.Paso07_PV_Combo02}, {&p7(9)},
                                               {&p7(10), &f.Paso07_PV_Combo03}, {&p7(11)}}));

    const ui::PictureBox &header = f.PictHor(0);
    drawLines(f, {
        // line  shown                                top            left            width
        {0,      true,                                114,           152,            177},
        {1,      true,                                228,           leftOf(header), widthOf(header)},
        {2,      true,                                topOf(header), 343,            442},
        {3,      f.Paso13_PV_Label(13).visible(),     238,           40,             590},
        // Over the shared-wall note, where the page puts it under the value prompt.
        {4,      f.Paso13_PV_Label1.visible(),        409,           40,             590},
    }, 5);
}

} // namespace layout::chooserpage
