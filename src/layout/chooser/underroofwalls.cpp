// Under-roof separating-wall page (step 10, page frame 9): no tabs; every control lies on its
// step-7 twin, and the shared-wall question is placed as on the step-7 page. Combo boxes and
// option buttons keep their own height.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"

namespace layout::chooserpage {

// Relies, like the step-11 page, on placeSeparatingWalls having run; main serves only the
// question, whose font size derives from it.
void placeUnderRoofWalls(chooser::Form3 &f, const shell::Form1 &main)
{
    const auto &p10 = f.Paso10_PV_Label;
    const auto &p7 = f.Paso07_PV_Label;
    place(f, {
        sameAs(f.Frame_Pasos(9), f.Frame_Paso02_FC(1)),
        sameAs(p10(1), p7(1)),
        sameAs(p10(2), p7(2)),
        sameAs(p10(3), p7(3)),
        sameAs(f.Paso10_PV_Text01, f.Paso07_PV_Text01),
        sameAs(p10(6), p7(6)),
        sameSpotAs(f.Paso10_PV_Combo01, f.Paso07_PV_Combo01),
        sameSpotAs(f.Paso10_PV_Combo02, f.Paso07_PV_Combo02),
        sameAs(p10(9), p7(9)),
        sameSpotAs(f.Paso10_PV_Combo03, f.Paso07_PV_Combo03),
        sameAs(p10(11), p7(11)),
        sameAs(p10(5), p7(5)),
        sameAs(p10(7), p7(7)),
        sameAs(p10(8), p7(8)),
        sameAs(p10(10), p7(10)),
        sameAs(p10(15), p7(15)),
        sameAs(p10(4), p7(4)),
        sameSpotAs(f.Paso10_PV_Opt_min, f.Paso07_PV_Opt_min),
        sameSpotAs(f.Paso10_PV_Opt_med, f.Paso07_PV_Opt_med),
        sameSpotAs(f.Paso10_PV_Opt_max, f.Paso07_PV_Opt_max),
        sameAs(p10(13), p7(13)),
        sameAs(p10(12), p7(12)),
        sameAs(f.Paso10_PV_Text02(0), f.Paso07_PV_Text02(0)),
        sameAs(p10(14), p7(14)),
        sameAs(f.Paso10_PV_Text02(1), f.Paso07_PV_Text02(1)),
        sameSpotAs(p10(16), p7(16)),
    });
    fitHeightToCaption(p10(16));
    // p10(0) has no row above, as this call sets its place and font. The frame starts 2 * 7 + 39 =
    // 53 px high; the text shrinks in 0.25-point steps, down to 6 points, and the frame grows only
    // if that is not enough.
    placeSharedWallQuestion(f, main, f.Paso10_PV_FrameAA, f.Paso10_PV02_R1, p10(0));
}

void refreshUnderRoofWalls(AppContext &ctx, chooser::Form3 &f)
{
    fitDropDowns(ctx, {&f.Paso10_PV_Combo01, &f.Paso10_PV_Combo02, &f.Paso10_PV_Combo03});
    // Blank pieces free room: with one list and one 38 px token blank, two headers share 338 - 108
    // - 20 = 210 px, so 105 px each, and the 5 px gaps stay.
    spreadWallRow(f.Paso10_PV_Label, f.Paso10_PV_Combo01, f.Paso10_PV_Combo02, f.Paso10_PV_Combo03, f.Paso10_PV_Text01);
    drawSeparatingWallLines(f, f.Paso10_PV_Label, f.Paso10_PV_FrameAA);
}

} // namespace layout::chooserpage
