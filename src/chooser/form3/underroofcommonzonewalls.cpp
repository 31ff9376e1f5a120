/*
 * Builds one set of wall controls with page frame 10 as their direct container, without tab frames
 * or a nested question frame, so the labels start at 1 and the constructor body has only designs
 * left to apply.
 */
#include "chooser/form3/underroofcommonzonewalls.h"

namespace chooser::form3 {

//   control                                  elements  container       design
UnderRoofCommonZoneWallPage::UnderRoofCommonZoneWallPage(Furniture &w)
    : FORM3_ELEMENTS(Paso11_PV_Label,          1, 16,    in(w.Frame_Pasos(10)))
    , FORM3_CONTROL(Paso11_PV_Text01,                    &w.Frame_Pasos(10))
    , FORM3_CONTROL(Paso11_PV_Combo01,                   &w.Frame_Pasos(10))
    , FORM3_CONTROL(Paso11_PV_Combo02,                   &w.Frame_Pasos(10))
    , FORM3_CONTROL(Paso11_PV_Combo03,                   &w.Frame_Pasos(10))
    , FORM3_CONTROL(Paso11_PV_Opt_min,                   &w.Frame_Pasos(10))
    , FORM3_CONTROL(Paso11_PV_Opt_med,                   &w.Frame_Pasos(10))
    , FORM3_CONTROL(Paso11_PV_Opt_max,                   &w.Frame_Pasos(10))
    , FORM3_ELEMENTS(Paso11_PV_Text02,         0, 1,     in(w.Frame_Pasos(10)), readOnly())
{
    applyDesign(Paso11_PV_Label(1), heightTwips(255));
    applyDesign(Paso11_PV_Label(4), heightTwips(255));
    applyDesign(Paso11_PV_Text01, readOnly());
    // The list holds addresses so that the design reaches the page's own combos; the option
    // buttons below are handled the same way.
    for (ui::ComboBox *leaf : {&Paso11_PV_Combo01, &Paso11_PV_Combo02, &Paso11_PV_Combo03})
        applyDesign(*leaf, combo());
    for (ui::OptionButton *level : {&Paso11_PV_Opt_min, &Paso11_PV_Opt_med, &Paso11_PV_Opt_max})
        applyDesign(*level, heightTwips(255));
}

} // namespace chooser::form3
