/*
 * Builds the step 7 controls directly inside page frame 4, except for the shared-wall question,
 * whose text and two answers sit in a nested frame of their own, and then applies the designs that
 * the initialiser list leaves out.
 */
#include "chooser/form3/separatingwalls.h"

namespace chooser::form3 {

//   control                                  elements  container       design
SeparatingWallPage::SeparatingWallPage(Furniture &w)
    : FORM3_ELEMENTS(Paso07_PV_Label,          1, 16,    in(w.Frame_Pasos(4)))
    , FORM3_CONTROL(Paso07_PV_Text01,                    &w.Frame_Pasos(4))
    , FORM3_CONTROL(Paso07_PV_Combo01,                   &w.Frame_Pasos(4))
    , FORM3_CONTROL(Paso07_PV_Combo02,                   &w.Frame_Pasos(4))
    , FORM3_CONTROL(Paso07_PV_Combo03,                   &w.Frame_Pasos(4))
    , FORM3_CONTROL(Paso07_PV_Opt_min,                   &w.Frame_Pasos(4))
    , FORM3_CONTROL(Paso07_PV_Opt_med,                   &w.Frame_Pasos(4))
    , FORM3_CONTROL(Paso07_PV_Opt_max,                   &w.Frame_Pasos(4))
    , FORM3_ELEMENTS(Paso07_PV_Text02,         0, 1,     in(w.Frame_Pasos(4)), readOnly())
    , FORM3_CONTROL(Paso07_PV_FrameAA,                   &w.Frame_Pasos(4))
    , FORM3_ELEMENTS(Paso07_PV02_R1,           0, 1,     in(Paso07_PV_FrameAA))
{
    // Label 0 cannot come with labels 1 to 16: its container is the question frame, which is
    // declared after the label array and so does not exist yet while that array is being built.
    declareOne(Paso07_PV_Label, 0, Paso07_PV_FrameAA);
    applyDesign(Paso07_PV_Label(1), heightTwips(255));
    applyDesign(Paso07_PV_Label(2), heightTwips(255));
    applyDesign(Paso07_PV_Label(4), heightTwips(255));
    applyDesign(Paso07_PV_Text01, readOnly());
    for (ui::ComboBox *leaf : {&Paso07_PV_Combo01, &Paso07_PV_Combo02, &Paso07_PV_Combo03})
        applyDesign(*leaf, combo());
    for (ui::OptionButton *level : {&Paso07_PV_Opt_min, &Paso07_PV_Opt_med, &Paso07_PV_Opt_max})
        applyDesign(*level, heightTwips(255));
}

} // namespace chooser::form3
