// Step 11 page (separating walls between a dwelling and a common zone under the roof): step 8's
// arrangement; the section picture stands level with step 10's, over the foot of its own
// two-line prompt.

#include "layout/mainlayout.h"

#include "shell/form1.h"

namespace layout::mainpage {

void placeUnderRoofCommonZoneWalls(shell::Form1 &f)
{
    placeWallPage({f.TitPaso(11), f.Paso11_Frame01, f.Paso11_Label03, f.Paso11_OptionA, f.Paso11_Frame02,
                   f.Paso11_Label04, f.Paso11_Text01, f.Paso11_Label05, f.Paso11_Picture02, f.Paso11_Option01,
                   f.DatosPort_Image01(12), 52, 295, 580});
}

} // namespace layout::mainpage
