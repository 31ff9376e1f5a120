// Step 11 page (separating walls between a dwelling and a common zone under the roof): step 8's
// arrangement; the section picture stands level with step 10's, over the foot of its own
// two-line prompt.

#include "layout/mainlayout.h"

#include "shell/form1.h"

namespace layout::mainpage {

void placeUnderRoofCommonZoneWalls(shell::Form1 &f)
{
    constexpr double third = 125.0 / 3;
    place({
        // control            left    top                           width  height
        {f.TitPaso(11),       margin, wallTitleGap,                 500,   30},
        {f.Paso11_Frame01,    margin, wallTitleGap + 30,            150,   125},
        {f.Paso11_Label03,    0,      10,                           145,   third},
        {f.Paso11_OptionA(0), 0,      third,                        145,   26},
        {f.Paso11_OptionA(1), 0,      third + 26,                   145,   26},
        {f.Paso11_Frame02,    210,    wallTitleGap + 30,            300,   125},
        {f.Paso11_Label04,    0,      10,                           270,   52},
        {f.Paso11_Text01,     0,      third + 26,                   295,   keep},
        {f.Paso11_Label05,    margin, wallTitleGap + 155,           580,   keep},
        {f.Paso11_Picture02,  margin, wallTitleGap + 155 + tw(285), 442,   197},
    });
    f.Paso11_Picture02.setBackColor(ui::rgb(240, 240, 240));
    for (int k = 2; k <= 5; ++k)
        place({{f.Paso11_Option01(k), keep, keep, typeButton, typeButton}});
    placeIllustration(f.DatosPort_Image01(12));
}

} // namespace layout::mainpage
