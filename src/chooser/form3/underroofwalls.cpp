/*
 * Builds one set of wall controls in page frame 9 together with a nested frame for a question and
 * its two answers, then applies in the constructor body the designs not given in the initialiser
 * list.
 */
#include "chooser/form3/underroofwalls.h"

namespace chooser::form3 {

//   control                                  elements  container       design
UnderRoofWallPage::UnderRoofWallPage(Furniture &w)
    : FORM3_ELEMENTS(Paso10_PV_Label,          1, 16,    in(w.Frame_Pasos(9)))
    , FORM3_CONTROL(Paso10_PV_Text01,                    &w.Frame_Pasos(9))
    , FORM3_CONTROL(Paso10_PV_Combo01,                   &w.Frame_Pasos(9))
    , FORM3_CONTROL(Paso10_PV_Combo02,                   &w.Frame_Pasos(9))
    , FORM3_CONTROL(Paso10_PV_Combo03,                   &w.Frame_Pasos(9))
    , FORM3_CONTROL(Paso10_PV_Opt_min,                   &w.Frame_Pasos(9))
    , FORM3_CONTROL(Paso10_PV_Opt_med,                   &w.Frame_Pasos(9))
    , FORM3_CONTROL(Paso10_PV_Opt_max,                   &w.Frame_Pasos(9))
    , FORM3_ELEMENTS(Paso10_PV_Text02,         0, 1,     in(w.Frame_Pasos(9)), readOnly())
    , FORM3_CONTROL(Paso10_PV_FrameAA,                   &w.Frame_Pasos(9))
    , FORM3_ELEMENTS(Paso10_PV02_R1,           0, 1,     in(Paso10_PV_FrameAA))
{
    // Label 0 goes into the nested frame while labels 1 to 16 lie directly on the page. It is
    // added here because by the time the body runs every member, that frame included, has been
    // constructed.
    declareOne(Paso10_PV_Label, 0, Paso10_PV_FrameAA);
    applyDesign(Paso10_PV_Label(1), heightTwips(255));
    applyDesign(Paso10_PV_Label(4), heightTwips(255));
    applyDesign(Paso10_PV_Text01, readOnly());
    for (ui::ComboBox *leaf : {&Paso10_PV_Combo01, &Paso10_PV_Combo02, &Paso10_PV_Combo03})
        applyDesign(*leaf, combo());
    for (ui::OptionButton *level : {&Paso10_PV_Opt_min, &Paso10_PV_Opt_med, &Paso10_PV_Opt_max})
        applyDesign(*level, heightTwips(255));
}

} // namespace chooser::form3
