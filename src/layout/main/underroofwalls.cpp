// Step 10 page (separating walls between dwellings under the roof): step 7's arrangement with
// step 8's narrower depth prompt.

#include "layout/mainlayout.h"

#include "shell/form1.h"

namespace layout::mainpage {

void placeUnderRoofWalls(shell::Form1 &f)
{
    placeWallPage({f.TitPaso(10), f.Paso10_Frame01, f.Paso10_Label03, f.Paso10_OptionA, f.Paso10_Frame02,
                   f.Paso10_Label04, f.Paso10_Text01, f.Paso10_Label05, f.Paso10_Picture02, f.Paso10_Option01,
                   f.DatosPort_Image01(11), 125.0 / 3, 295, pageWidth});
}

} // namespace layout::mainpage
