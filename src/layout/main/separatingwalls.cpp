// Step 7 page (separating walls between dwellings), with its intro picture. Steps 8, 10 and 11
// share its arrangement.

#include "layout/mainlayout.h"

#include "shell/form1.h"

namespace layout::mainpage {

void placeSeparatingWalls(shell::Form1 &f)
{
    placeIntro(f.Paso07_Picture01, f.Paso07_Image01, &f.Paso07_Label02(0), &f.Paso07_Label02(1));

    // Tops inside the page: the title stands under the page's top, above the question's place.
    constexpr double third = 125.0 / 3;
    place({
        // control            left    top                           width      height
        {f.TitPaso(7),        margin, wallTitleGap,                 500,       30},
        {f.Paso07_Frame01,    margin, wallTitleGap + 30,            150,       125},
        {f.Paso07_Label03,    0,      10,                           145,       third},
        {f.Paso07_OptionA(0), 0,      third,                        145,       26},
        {f.Paso07_OptionA(1), 0,      third + 26,                   145,       26},
        // The depth frame starts 21 px right of the question frame.
        {f.Paso07_Frame02,    210,    wallTitleGap + 30,            300,       125},
        // The question stops short of its help icon (485 px in the window).
        {f.Paso07_Label04,    0,      10,                           270,       third},
        {f.Paso07_Text01,     0,      third + 26,                   300,       keep},
        {f.Paso07_Label05,    margin, wallTitleGap + 155,           pageWidth, keep},
        {f.Paso07_Picture02,  margin, wallTitleGap + 155 + tw(285), 442,       197},
    });
    f.Paso07_Picture02.setBackColor(ui::rgb(240, 240, 240));
    placeIllustration(f.DatosPort_Image01(9));
    // PV02 to PV05 at their designed places; PV01 stays as designed (start-up hides it).
    for (int k = 2; k <= 5; ++k)
        place({{f.Paso07_Option01(k), keep, keep, typeButton, typeButton}});
}

} // namespace layout::mainpage
