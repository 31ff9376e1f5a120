// Step 10 page (separating walls between dwellings under the roof): step 7's arrangement with
// step 8's narrower depth prompt.

#include "layout/mainlayout.h"

#include "shell/form1.h"

namespace layout::mainpage {

void placeUnderRoofWalls(shell::Form1 &f)
{
    constexpr double third = 125.0 / 3;
    place({
        // control            left    top                           width      height
        {f.TitPaso(10),       margin, wallTitleGap,                 500,       30},
        {f.Paso10_Frame01,    margin, wallTitleGap + 30,            150,       125},
        {f.Paso10_Label03,    0,      10,                           145,       third},
        {f.Paso10_OptionA(0), 0,      third,                        145,       26},
        {f.Paso10_OptionA(1), 0,      third + 26,                   145,       26},
        {f.Paso10_Frame02,    210,    wallTitleGap + 30,            300,       125},
        {f.Paso10_Label04,    0,      10,                           270,       third},
        {f.Paso10_Text01,     0,      third + 26,                   295,       keep},
        {f.Paso10_Label05,    margin, wallTitleGap + 155,           pageWidth, keep},
        {f.Paso10_Picture02,  margin, wallTitleGap + 155 + tw(285), 442,       197},
    });
    f.Paso10_Picture02.setBackColor(ui::rgb(240, 240, 240));
    for (int k = 2; k <= 5; ++k)
        place({{f.Paso10_Option01(k), keep, keep, typeButton, typeButton}});
    placeIllustration(f.DatosPort_Image01(11));
}

} // namespace layout::mainpage
