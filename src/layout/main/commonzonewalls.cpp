// Step 8 page (separating walls between a dwelling and a common zone): step 7's arrangement with
// a narrower, taller depth prompt.

#include "layout/mainlayout.h"

#include "shell/form1.h"

namespace layout::mainpage {

void placeCommonZoneWalls(shell::Form1 &f)
{
    placeWallPage({f.TitPaso(8), f.Paso08_Frame01, f.Paso08_Label03, f.Paso08_OptionA, f.Paso08_Frame02,
                   f.Paso08_Label04, f.Paso08_Text01, f.Paso08_Label05, f.Paso08_Picture02, f.Paso08_Option01,
                   f.DatosPort_Image01(10), 52, 295, pageWidth});
}

} // namespace layout::mainpage
