// Base slab page (step 14, page frame 5): no tabs; laid out as roof tab 1. Its text boxes keep
// their own height.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"

namespace layout::chooserpage {

// The page has no measures of its own: its frame follows the first facade tab and its controls
// follow roof tab 1, so a change to either layout shows here too.
void placeBaseSlab(chooser::Form3 &f)
{
    place(f, {
        sameAs(f.Frame_Pasos(5), f.Frame_Paso02_FC(1)),
        sameAs(f.Paso14_PH_Label(1), f.Paso03_QB_Label1(1)),
        sameAs(f.Paso14_PH_Label(2), f.Paso03_QB_Label2(1)),
        sameAs(f.Paso14_PH_Label(3), f.Paso03_QB_Label3(1)),
        sameSpotAs(f.Paso14_PH_Text01, f.Paso03_QB_Text01(1)),
        sameAs(f.Paso14_PH_Label(6), f.Paso03_QB_Label6(1)),
        sameSpotAs(f.Paso14_PH_Combo01, f.Paso03_QB_Combo01(1)),
        sameAs(f.Paso14_PH_Label(10), f.Paso03_QB_Label10(1)),
        sameAs(f.Paso14_PH_Label(5), f.Paso03_QB_Label5(1)),
        sameAs(f.Paso14_PH_Label(7), f.Paso03_QB_Label7(1)),
        sameAs(f.Paso14_PH_Label(4), f.Paso03_QB_Label4(1)),
        sameSpotAs(f.Paso14_PH_Text03, f.Paso03_QB_Text03(1)),
        sameSpotAs(f.Paso14_PH_Text02, f.Paso03_QB_Text02(1)),
        sameAs(f.Paso14_PH_Label(8), f.Paso03_QB_Label8(1)),
        sameAs(f.Paso14_PH_Label(9), f.Paso03_QB_Label9(1)),
    });
    // Comes after place(), which has set the spots of the two labels and the list handed over
    // here.
    widenSupportList(f.Paso14_PH_Label(6), f.Paso14_PH_Label(7), f.Paso14_PH_Combo01);
    // Taken from the roof list, so that both lists keep the same limit when that one changes.
    f.Paso14_PH_Combo01.setMaxLines(f.Paso03_QB_Combo01(1).maxLines());
}

void refreshBaseSlab(AppContext &ctx, chooser::Form3 &f)
{
    fitDropDowns(ctx, {&f.Paso14_PH_Combo01});
    // The page shares the roof's layout, so it shares its line drawing too.
    drawRoofLines(f);
}

} // namespace layout::chooserpage
