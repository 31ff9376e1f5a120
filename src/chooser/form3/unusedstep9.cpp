/*
 * Builds three combos and a code box in page frame 8 and gives them the list and read-only
 * designs, attaching no handlers and loading no items here.
 */
#include "chooser/form3/unusedstep9.h"

namespace chooser::form3 {

//   control                                  container
UnusedStep9Page::UnusedStep9Page(Furniture &w)
    : FORM3_CONTROL(Paso09_PV_Combo01,        &w.Frame_Pasos(8))
    , FORM3_CONTROL(Paso09_PV_Combo02,        &w.Frame_Pasos(8))
    , FORM3_CONTROL(Paso09_PV_Combo03,        &w.Frame_Pasos(8))
    , FORM3_CONTROL(Paso09_PV_Text01,         &w.Frame_Pasos(8))
{
    for (ui::ComboBox *leaf : {&Paso09_PV_Combo01, &Paso09_PV_Combo02, &Paso09_PV_Combo03})
        applyDesign(*leaf, combo());
    applyDesign(Paso09_PV_Text01, readOnly());
}

} // namespace chooser::form3
