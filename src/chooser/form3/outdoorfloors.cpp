#include "chooser/form3/outdoorfloors.h"

namespace chooser::form3 {

//   control                                  tab   container                 design
OutdoorFloorPage::OutdoorFloorPage(Furniture &w)
    : FORM3_ELEMENTS(Frame_Paso06_ST,         1, 1, in(w.Frame_Pasos(6)))
    , FORM3_ELEMENTS(Paso06_ST_Label1,        1, 1, inTab(Frame_Paso06_ST))
    , FORM3_ELEMENTS(Paso06_ST_Label2,        1, 1, inTab(Frame_Paso06_ST))
    , FORM3_ELEMENTS(Paso06_ST_Label3,        1, 1, inTab(Frame_Paso06_ST))
    , FORM3_ELEMENTS(Paso06_ST_Label4,        1, 1, inTab(Frame_Paso06_ST))
    , FORM3_ELEMENTS(Paso06_ST_Label5,        1, 1, inTab(Frame_Paso06_ST))
    , FORM3_ELEMENTS(Paso06_ST_Text01,        1, 1, inTab(Frame_Paso06_ST),  heightTwips(285).readOnly())
    , FORM3_ELEMENTS(Paso06_ST_Label6,        1, 1, inTab(Frame_Paso06_ST))
    , FORM3_ELEMENTS(Paso06_ST_Label7,        1, 1, inTab(Frame_Paso06_ST))
    , FORM3_ELEMENTS(Paso06_ST_Combo01,       1, 1, inTab(Frame_Paso06_ST),  combo())
    , FORM3_ELEMENTS(Paso06_ST_Label10,       1, 1, inTab(Frame_Paso06_ST))
    , FORM3_ELEMENTS(Paso06_ST_Label8,        1, 1, inTab(Frame_Paso06_ST))
    , FORM3_ELEMENTS(Paso06_ST_Text03,        1, 1, inTab(Frame_Paso06_ST),  heightTwips(285).readOnly())
    , FORM3_ELEMENTS(Paso06_ST_Label9,        1, 1, inTab(Frame_Paso06_ST))
    , FORM3_ELEMENTS(Paso06_ST_Text02,        1, 1, inTab(Frame_Paso06_ST),  heightTwips(285).readOnly())
{
}

} // namespace chooser::form3
