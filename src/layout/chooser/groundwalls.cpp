// Ground-wall page (step 5, page frame 3): five tabs, each the party-wall tab of the same number
// without the main-leaf mass box, and with the notes on the value levels under them.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"

namespace layout::chooserpage {

void placeGroundWalls(chooser::Form3 &f)
{
    for (int k : f.Frame_Paso05_MT.indices()) {
        place(f, {
            sameAs(f.Frame_Paso05_MT(k), f.Frame_Paso02_FC(1)),
            sameAs(f.Paso05_MT_Label01(k), f.Paso04_ME_Label01(k)),
            sameAs(f.Paso05_MT_Label02(k), f.Paso04_ME_Label02(k)),
            sameAs(f.Paso05_MT_Label03(k), f.Paso04_ME_Label03(k)),
            // The code box keeps its own height.
            sameSpotAs(f.Paso05_MT_Text01(k), f.Paso04_ME_Text01(k)),
            sameSpotAs(f.Paso05_MT_Combo01(k), f.Paso04_ME_Combo01(k)),
            sameAs(f.Paso05_MT_Label07(k), f.Paso04_ME_Label07(k)),
            sameSpotAs(f.Paso05_MT_Combo02(k), f.Paso04_ME_Combo02(k)),
            sameAs(f.Paso05_MT_Label09(k), f.Paso04_ME_Label09(k)),
            sameAs(f.Paso05_MT_Label05(k), f.Paso04_ME_Label05(k)),
            sameAs(f.Paso05_MT_Label06(k), f.Paso04_ME_Label06(k)),
            sameAs(f.Paso05_MT_Label08(k), f.Paso04_ME_Label08(k)),
            sameAs(f.Paso05_MT_Label04(k), f.Paso04_ME_Label04(k)),
            sameSpotAs(f.Paso05_MT_Option1(k), f.Paso04_ME_Option1(k)),
            sameSpotAs(f.Paso05_MT_Option2(k), f.Paso04_ME_Option2(k)),
            sameAs(f.Paso05_MT_Label11(k), f.Paso04_ME_Label11(k)),
            sameAs(f.Paso05_MT_Label12(k), f.Paso04_ME_Label12(k)),
        });
        // The notes on the two value levels run to several lines. Where the party-wall twin lies
        // (8, 96 px) the banner and the type picture would cover them: they go under the value
        // levels, as wide as the value prompt, with the height their text needs.
        ui::Label &notes = f.Paso05_MT_Label10(k);
        const ui::Label &levels = f.Paso05_MT_Label11(k);
        place(f, {{notes, bottomOf(levels) + 10, leftOf(levels), widthOf(levels), keep}});
        fitHeightToCaption(notes);
        desktop::yield();
    }
}

void refreshGroundWalls(AppContext &ctx, chooser::Form3 &f)
{
    const int t = f.Form3_Pestana;
    fitDropDowns(ctx, {&f.Paso05_MT_Combo01(t), &f.Paso05_MT_Combo02(t)});

    const ui::PictureBox &header = f.PictHor(0);
    drawLines(f, {
        // line  shown                               top            left            width
        {0,      true,                               114,           152,            177},
        {1,      true,                               228,           leftOf(header), widthOf(header)},
        {2,      true,                               topOf(header), 343,            442},
        {3,      f.Paso05_MT_Label11(t).visible(),   238,           40,             590},
    }, 4);
}

} // namespace layout::chooserpage
