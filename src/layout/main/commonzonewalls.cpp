// Step 8 page (separating walls between a dwelling and a common zone): step 7's arrangement with
// a narrower, taller depth prompt.

#include "layout/mainlayout.h"

#include "shell/form1.h"

namespace layout::mainpage {

void placeCommonZoneWalls(shell::Form1 &f)
{
    constexpr double third = 125.0 / 3;
    place({
        // control            left    top                           width      height
        {f.TitPaso(8),        margin, wallTitleGap,                 500,       30},
        {f.Paso08_Frame01,    margin, wallTitleGap + 30,            150,       125},
        {f.Paso08_Label03,    0,      10,                           145,       third},
        {f.Paso08_OptionA(0), 0,      third,                        145,       26},
        {f.Paso08_OptionA(1), 0,      third + 26,                   145,       26},
        {f.Paso08_Frame02,    210,    wallTitleGap + 30,            300,       125},
        {f.Paso08_Label04,    0,      10,                           270,       52},
        {f.Paso08_Text01,     0,      third + 26,                   295,       keep},
        {f.Paso08_Label05,    margin, wallTitleGap + 155,           pageWidth, keep},
        {f.Paso08_Picture02,  margin, wallTitleGap + 155 + tw(285), 442,       197},
    });
    f.Paso08_Picture02.setBackColor(ui::rgb(240, 240, 240));
    placeIllustration(f.DatosPort_Image01(10));
    for (int k = 2; k <= 5; ++k)
        place({{f.Paso08_Option01(k), keep, keep, typeButton, typeButton}});
}

} // namespace layout::mainpage
