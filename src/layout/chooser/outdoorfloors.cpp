// Floor over outdoor air page (step 6, page frame 6): one tab, laid out as the roof tab of the
// same number. Its text boxes keep their own height.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"

namespace layout::chooserpage {

void placeOutdoorFloors(chooser::Form3 &f)
{
    for (int i : f.Frame_Paso06_ST.indices()) {
        place(f, {
            sameAs(f.Frame_Paso06_ST(i), f.Frame_Paso02_FC(1)),
            sameAs(f.Paso06_ST_Label1(i), f.Paso03_QB_Label1(i)),
            sameAs(f.Paso06_ST_Label2(i), f.Paso03_QB_Label2(i)),
            sameAs(f.Paso06_ST_Label3(i), f.Paso03_QB_Label3(i)),
            sameSpotAs(f.Paso06_ST_Text01(i), f.Paso03_QB_Text01(i)),
            sameAs(f.Paso06_ST_Label6(i), f.Paso03_QB_Label6(i)),
            sameSpotAs(f.Paso06_ST_Combo01(i), f.Paso03_QB_Combo01(i)),
            sameAs(f.Paso06_ST_Label10(i), f.Paso03_QB_Label10(i)),
            sameAs(f.Paso06_ST_Label5(i), f.Paso03_QB_Label5(i)),
            sameAs(f.Paso06_ST_Label7(i), f.Paso03_QB_Label7(i)),
            sameAs(f.Paso06_ST_Label4(i), f.Paso03_QB_Label4(i)),
            sameSpotAs(f.Paso06_ST_Text03(i), f.Paso03_QB_Text03(i)),
            sameSpotAs(f.Paso06_ST_Text02(i), f.Paso03_QB_Text02(i)),
            sameAs(f.Paso06_ST_Label8(i), f.Paso03_QB_Label8(i)),
            sameAs(f.Paso06_ST_Label9(i), f.Paso03_QB_Label9(i)),
        });
        widenSupportList(f.Paso06_ST_Label6(i), f.Paso06_ST_Label7(i), f.Paso06_ST_Combo01(i));
        f.Paso06_ST_Combo01(i).setMaxLines(f.Paso03_QB_Combo01(i).maxLines());
        desktop::yield();
    }
}

// The page is always opened on its one tab.
void refreshOutdoorFloors(AppContext &ctx, chooser::Form3 &f)
{
    fitDropDowns(ctx, {&f.Paso06_ST_Combo01(1)});
    drawRoofLines(f);
}

} // namespace layout::chooserpage
