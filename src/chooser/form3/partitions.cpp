/*
 * Builds the step 13 controls straight inside page frame 11, with no tab frames between, so that
 * frame must already exist in the Furniture passed in; the constructor body then gives the code
 * box, the combo and the three level buttons their designs, leaving the labels without one.
 */
#include "chooser/form3/partitions.h"

namespace chooser::form3 {

//   control                                  elements  container
InteriorPartitionPage::InteriorPartitionPage(Furniture &w)
    : FORM3_ELEMENTS(Paso13_PV_Label,         1, 14,    in(w.Frame_Pasos(11)))
    , FORM3_CONTROL(Paso13_PV_Text01,                   &w.Frame_Pasos(11))
    , FORM3_CONTROL(Paso13_PV_Combo03,                  &w.Frame_Pasos(11))
    , FORM3_CONTROL(Paso13_PV_Opt_min,                  &w.Frame_Pasos(11))
    , FORM3_CONTROL(Paso13_PV_Opt_med,                  &w.Frame_Pasos(11))
    , FORM3_CONTROL(Paso13_PV_Opt_max,                  &w.Frame_Pasos(11))
    , FORM3_CONTROL(Paso13_PV_Label1,                   &w.Frame_Pasos(11))
{
    applyDesign(Paso13_PV_Text01, readOnly());
    applyDesign(Paso13_PV_Combo03, combo());
    for (ui::OptionButton *level : {&Paso13_PV_Opt_min, &Paso13_PV_Opt_med, &Paso13_PV_Opt_max})
        applyDesign(*level, heightTwips(255));
}

} // namespace chooser::form3
