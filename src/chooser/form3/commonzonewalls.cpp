/*
 * Creates the one set of controls of this page inside page frame 7 and then applies the designs
 * that differ from control to control. The two value boxes get their read-only design already in
 * the table.
 */
#include "chooser/form3/commonzonewalls.h"

namespace chooser::form3 {

//   control                                  elements  container       design
CommonZoneWallPage::CommonZoneWallPage(Furniture &w)
    : FORM3_ELEMENTS(Paso08_PV_Label,          1, 16,    in(w.Frame_Pasos(7)))
    , FORM3_CONTROL(Paso08_PV_Text01,                    &w.Frame_Pasos(7))
    , FORM3_CONTROL(Paso08_PV_Combo01,                   &w.Frame_Pasos(7))
    , FORM3_CONTROL(Paso08_PV_Combo02,                   &w.Frame_Pasos(7))
    , FORM3_CONTROL(Paso08_PV_Combo03,                   &w.Frame_Pasos(7))
    , FORM3_CONTROL(Paso08_PV_Opt_min,                   &w.Frame_Pasos(7))
    , FORM3_CONTROL(Paso08_PV_Opt_med,                   &w.Frame_Pasos(7))
    , FORM3_CONTROL(Paso08_PV_Opt_max,                   &w.Frame_Pasos(7))
    , FORM3_ELEMENTS(Paso08_PV_Text02,         0, 1,     in(w.Frame_Pasos(7)), readOnly())
{
    // Only these two labels get a fixed height, 255 / 15 = 17 design pixels. The rest keep the
    // toolkit's default.
    applyDesign(Paso08_PV_Label(1), heightTwips(255));
    applyDesign(Paso08_PV_Label(4), heightTwips(255));
    applyDesign(Paso08_PV_Text01, readOnly());
    for (ui::ComboBox *leaf : {&Paso08_PV_Combo01, &Paso08_PV_Combo02, &Paso08_PV_Combo03})
        applyDesign(*leaf, combo());
    // The level buttons get the same 17 pixels.
    for (ui::OptionButton *level : {&Paso08_PV_Opt_min, &Paso08_PV_Opt_med, &Paso08_PV_Opt_max})
        applyDesign(*level, heightTwips(255));
}

} // namespace chooser::form3
