#include "chooser/form3/groundwalls.h"

namespace chooser::form3 {

//   control                                  tabs  container                 design
GroundWallPage::GroundWallPage(Furniture &w)
    : FORM3_ELEMENTS(Frame_Paso05_MT,         1, 5, in(w.Frame_Pasos(3)))
    , FORM3_ELEMENTS(Paso05_MT_Label01,       1, 5, inTab(Frame_Paso05_MT),  heightTwips(255))
    , FORM3_ELEMENTS(Paso05_MT_Label02,       1, 5, inTab(Frame_Paso05_MT),  heightTwips(255))
    , FORM3_ELEMENTS(Paso05_MT_Label03,       1, 5, inTab(Frame_Paso05_MT))
    , FORM3_ELEMENTS(Paso05_MT_Label04,       1, 5, inTab(Frame_Paso05_MT),  heightTwips(255))
    , FORM3_ELEMENTS(Paso05_MT_Label05,       1, 5, inTab(Frame_Paso05_MT))
    , FORM3_ELEMENTS(Paso05_MT_Text01,        1, 5, inTab(Frame_Paso05_MT),  heightTwips(285).readOnly())
    , FORM3_ELEMENTS(Paso05_MT_Label06,       1, 5, inTab(Frame_Paso05_MT))
    , FORM3_ELEMENTS(Paso05_MT_Combo01,       1, 5, inTab(Frame_Paso05_MT),  combo())
    , FORM3_ELEMENTS(Paso05_MT_Label07,       1, 5, inTab(Frame_Paso05_MT))
    , FORM3_ELEMENTS(Paso05_MT_Label08,       1, 5, inTab(Frame_Paso05_MT))
    , FORM3_ELEMENTS(Paso05_MT_Combo02,       1, 5, inTab(Frame_Paso05_MT),  combo())
    , FORM3_ELEMENTS(Paso05_MT_Label09,       1, 5, inTab(Frame_Paso05_MT))
    , FORM3_ELEMENTS(Paso05_MT_Label10,       1, 5, inTab(Frame_Paso05_MT))
    , FORM3_ELEMENTS(Paso05_MT_Label11,       1, 5, inTab(Frame_Paso05_MT))
    , FORM3_ELEMENTS(Paso05_MT_Option1,       1, 5, inTab(Frame_Paso05_MT),  heightTwips(255))
    , FORM3_ELEMENTS(Paso05_MT_Option2,       1, 5, inTab(Frame_Paso05_MT),  heightTwips(255))
    , FORM3_ELEMENTS(Paso05_MT_Label12,       1, 5, inTab(Frame_Paso05_MT))
{
}

} // namespace chooser::form3
