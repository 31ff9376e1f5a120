// Under-roof common-zone separating-wall page (step 11, page frame 10): no tabs; every control
// lies on its step-7 twin, without the shared-wall question. Combo boxes and option buttons
// keep their own height.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"

namespace layout::chooserpage {

// The rows read the step-7 controls as they stand at that moment, so placeSeparatingWalls must
// come earlier in the pass; Form3_Resize keeps that order. Called alone, Form3_ResizePasos10yss
// copies whatever the step-7 page then holds, even a formula row its refresh has already spread.
void placeUnderRoofCommonZoneWalls(chooser::Form3 &f)
{
    const auto &p11 = f.Paso11_PV_Label;
    const auto &p7 = f.Paso07_PV_Label;
    place(f, {
        sameAs(f.Frame_Pasos(10), f.Frame_Paso02_FC(1)),
        sameAs(p11(1), p7(1)),
        sameAs(p11(2), p7(2)),
        sameAs(p11(3), p7(3)),
        sameAs(f.Paso11_PV_Text01, f.Paso07_PV_Text01),
        sameAs(p11(6), p7(6)),
        sameSpotAs(f.Paso11_PV_Combo01, f.Paso07_PV_Combo01),
        sameSpotAs(f.Paso11_PV_Combo02, f.Paso07_PV_Combo02),
        sameAs(p11(9), p7(9)),
        sameSpotAs(f.Paso11_PV_Combo03, f.Paso07_PV_Combo03),
        sameAs(p11(11), p7(11)),
        sameAs(p11(5), p7(5)),
        sameAs(p11(7), p7(7)),
        sameAs(p11(8), p7(8)),
        sameAs(p11(10), p7(10)),
        sameAs(p11(15), p7(15)),
        sameAs(p11(4), p7(4)),
        sameAs(p11(12), p7(12)),
        sameAs(f.Paso11_PV_Text02(0), f.Paso07_PV_Text02(0)),
        sameSpotAs(f.Paso11_PV_Opt_min, f.Paso07_PV_Opt_min),
        sameSpotAs(f.Paso11_PV_Opt_med, f.Paso07_PV_Opt_med),
        sameSpotAs(f.Paso11_PV_Opt_max, f.Paso07_PV_Opt_max),
        sameAs(p11(13), p7(13)),
        sameAs(p11(14), p7(14)),
        sameAs(f.Paso11_PV_Text02(1), f.Paso07_PV_Text02(1)),
        sameSpotAs(p11(16), p7(16)),
    });
    // Must follow the table, because the caption wraps at the width copied there.
    fitHeightToCaption(p11(16));
}

void refreshUnderRoofCommonZoneWalls(AppContext &ctx, chooser::Form3 &f)
{
    fitDropDowns(ctx, {&f.Paso11_PV_Combo01, &f.Paso11_PV_Combo02, &f.Paso11_PV_Combo03});
    // With all seven pieces shown, the 338 px row leaves (338 - 146 - 30) / 3 = 54 px a header,
    // under the 55 px threshold: the gaps shrink to 1 px and the code column to 60 px.
    spreadWallRow(f.Paso11_PV_Label, f.Paso11_PV_Combo01, f.Paso11_PV_Combo02, f.Paso11_PV_Combo03, f.Paso11_PV_Text01);
    drawCommonZoneWallLines(f, f.Paso11_PV_Label);
}

} // namespace layout::chooserpage
