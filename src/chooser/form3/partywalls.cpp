#include "chooser/form3/partywalls.h"

namespace chooser::form3 {

//   control                                  tabs  container                 design
PartyWallPage::PartyWallPage(Furniture &w)
    : FORM3_ELEMENTS(Frame_Paso04_ME,         1, 5, in(w.Frame_Pasos(2)))
    , FORM3_ELEMENTS(Paso04_ME_Label01,       1, 5, inTab(Frame_Paso04_ME),  heightTwips(255))
    , FORM3_ELEMENTS(Paso04_ME_Label02,       1, 5, inTab(Frame_Paso04_ME),  heightTwips(255))
    , FORM3_ELEMENTS(Paso04_ME_Label03,       1, 5, inTab(Frame_Paso04_ME))
    , FORM3_ELEMENTS(Paso04_ME_Label04,       1, 5, inTab(Frame_Paso04_ME),  heightTwips(255))
    , FORM3_ELEMENTS(Paso04_ME_Label05,       1, 5, inTab(Frame_Paso04_ME))
    , FORM3_ELEMENTS(Paso04_ME_Text01,        1, 5, inTab(Frame_Paso04_ME),  readOnly())
    , FORM3_ELEMENTS(Paso04_ME_Label06,       1, 5, inTab(Frame_Paso04_ME))
    , FORM3_ELEMENTS(Paso04_ME_Combo01,       1, 5, inTab(Frame_Paso04_ME),  combo())
    , FORM3_ELEMENTS(Paso04_ME_Label07,       1, 5, inTab(Frame_Paso04_ME))
    , FORM3_ELEMENTS(Paso04_ME_Label08,       1, 5, inTab(Frame_Paso04_ME))
    , FORM3_ELEMENTS(Paso04_ME_Combo02,       1, 5, inTab(Frame_Paso04_ME),  combo())
    , FORM3_ELEMENTS(Paso04_ME_Label09,       1, 5, inTab(Frame_Paso04_ME))
    , FORM3_ELEMENTS(Paso04_ME_Label10,       1, 5, inTab(Frame_Paso04_ME))
    , FORM3_ELEMENTS(Paso04_ME_Label11,       1, 5, inTab(Frame_Paso04_ME))
    , FORM3_ELEMENTS(Paso04_ME_Option1,       1, 5, inTab(Frame_Paso04_ME),  heightTwips(255))
    , FORM3_ELEMENTS(Paso04_ME_Option2,       1, 5, inTab(Frame_Paso04_ME),  heightTwips(255))
    , FORM3_ELEMENTS(Paso04_ME_Label12,       1, 5, inTab(Frame_Paso04_ME))
    , FORM3_ELEMENTS(Paso04_ME_Text02,        1, 5, inTab(Frame_Paso04_ME),  readOnly())
{
}

} // namespace chooser::form3
