// Common-zone separating-wall page (step 8, page frame 7): no tabs; every control lies on its
// step-7 twin, and there is no shared-wall question. Combo boxes and option buttons keep their
// own height.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"

namespace layout::chooserpage {

void placeCommonZoneWalls(chooser::Form3 &f)
{
    const auto &p8 = f.Paso08_PV_Label;
    const auto &p7 = f.Paso07_PV_Label;
    place(f, {
        sameAs(f.Frame_Pasos(7), f.Frame_Paso02_FC(1)),
        sameAs(p8(1), p7(1)),
        sameAs(p8(2), p7(2)),
        sameAs(p8(3), p7(3)),
        sameAs(f.Paso08_PV_Text01, f.Paso07_PV_Text01),
        sameAs(p8(6), p7(6)),
        sameSpotAs(f.Paso08_PV_Combo01, f.Paso07_PV_Combo01),
        sameSpotAs(f.Paso08_PV_Combo02, f.Paso07_PV_Combo02),
        sameAs(p8(9), p7(9)),
        sameSpotAs(f.Paso08_PV_Combo03, f.Paso07_PV_Combo03),
        sameAs(p8(11), p7(11)),
        sameAs(p8(5), p7(5)),
        sameAs(p8(7), p7(7)),
        sameAs(p8(8), p7(8)),
        sameAs(p8(10), p7(10)),
        sameAs(p8(15), p7(15)),
        sameAs(p8(4), p7(4)),
        sameSpotAs(f.Paso08_PV_Opt_min, f.Paso07_PV_Opt_min),
        sameSpotAs(f.Paso08_PV_Opt_med, f.Paso07_PV_Opt_med),
        sameSpotAs(f.Paso08_PV_Opt_max, f.Paso07_PV_Opt_max),
        sameAs(p8(13), p7(13)),
        sameAs(p8(12), p7(12)),
        sameAs(f.Paso08_PV_Text02(0), f.Paso07_PV_Text02(0)),
        sameAs(p8(14), p7(14)),
        sameAs(f.Paso08_PV_Text02(1), f.Paso07_PV_Text02(1)),
        sameSpotAs(p8(16), p7(16)),
    });
    fitHeightToCaption(p8(16));
}

// The subtype prompt's line is drawn whether or not the prompt shows.
void drawCommonZoneWallLines(chooser::Form3 &f, const ui::ControlArray<ui::Label> &label)
{
    const ui::PictureBox &header = f.PictHor(0);
    drawLines(f, {
        // line  shown                  top                  left            width
        {0,      true,                  114,                 152,            177},
        {1,      true,                  228,                 leftOf(header), widthOf(header)},
        {2,      true,                  topOf(header),       343,            442},
        {3,      label(13).visible(),   238,                 40,             590},
        {4,      label(12).visible(),   topOf(f.PictHor(3)), 634,            147},
    }, 5);
}

void refreshCommonZoneWalls(AppContext &ctx, chooser::Form3 &f)
{
    fitDropDowns(ctx, {&f.Paso08_PV_Combo01, &f.Paso08_PV_Combo02, &f.Paso08_PV_Combo03});
    spreadWallRow(f.Paso08_PV_Label, f.Paso08_PV_Combo01, f.Paso08_PV_Combo02, f.Paso08_PV_Combo03, f.Paso08_PV_Text01);
    drawCommonZoneWallLines(f, f.Paso08_PV_Label);
}

} // namespace layout::chooserpage
