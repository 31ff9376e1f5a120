/*
 * Builds the controls of the base slab page inside page frame 5, then gives the single ones their
 * designed height and makes the text boxes read-only.
 */
#include "chooser/form3/baseslab.h"

namespace chooser::form3 {

//   control                                  elements  container
BaseSlabPage::BaseSlabPage(Furniture &w)
    : FORM3_ELEMENTS(Paso14_PH_Label,         1, 10,    in(w.Frame_Pasos(5)))
    , FORM3_CONTROL(Paso14_PH_Text01,                   &w.Frame_Pasos(5))
    , FORM3_CONTROL(Paso14_PH_Combo01,                  &w.Frame_Pasos(5))
    , FORM3_CONTROL(Paso14_PH_Text03,                   &w.Frame_Pasos(5))
    , FORM3_CONTROL(Paso14_PH_Text02,                   &w.Frame_Pasos(5))
{
    // 285 twips make 19 design pixels, at 15 twips each.
    applyDesign(Paso14_PH_Text01, heightTwips(285).readOnly());
    applyDesign(Paso14_PH_Combo01, combo());
    applyDesign(Paso14_PH_Text03, heightTwips(285).readOnly());
    applyDesign(Paso14_PH_Text02, heightTwips(285).readOnly());
}

} // namespace chooser::form3
