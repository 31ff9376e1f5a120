// Step 7 page (separating walls between dwellings), with its intro picture, and the arrangement
// that steps 8, 10 and 11 share with it.

#include "layout/mainlayout.h"

#include "shell/form1.h"

namespace layout::mainpage {

void placeWallPage(const WallPage &p)
{
    // Tops inside the page: the title stands under the page's top, above the question's place.
    constexpr double third = 125.0 / 3;
    place({
        // control            left    top                           width              height
        {p.title,             margin, wallTitleGap,                 500,               30},
        {p.question,          margin, wallTitleGap + 30,            150,               125},
        {p.questionLabel,     0,      10,                           145,               third},
        {p.answers(0),        0,      third,                        145,               26},
        {p.answers(1),        0,      third + 26,                   145,               26},
        // The depth frame starts 21 px right of the question frame.
        {p.depth,             210,    wallTitleGap + 30,            300,               125},
        // The question stops short of its help icon (485 px in the window).
        {p.depthLabel,        0,      10,                           270,               p.depthLabelHeight},
        {p.depthBox,          0,      third + 26,                   p.depthBoxWidth,   keep},
        {p.prompt,            margin, wallTitleGap + 155,           p.promptWidth,     keep},
        {p.sections,          margin, wallTitleGap + 155 + tw(285), 442,               197},
    });
    p.sections.setBackColor(ui::rgb(240, 240, 240));
    placeIllustration(p.illustration);
    // PV02 to PV05 at their designed places; PV01 stays as designed (start-up hides it).
    for (int k = 2; k <= 5; ++k)
        place({{p.types(k), keep, keep, typeButton, typeButton}});
}

void placeSeparatingWalls(shell::Form1 &f)
{
    placeIntro(f.Paso07_Picture01, f.Paso07_Image01, &f.Paso07_Label02(0), &f.Paso07_Label02(1));
    placeWallPage({f.TitPaso(7), f.Paso07_Frame01, f.Paso07_Label03, f.Paso07_OptionA, f.Paso07_Frame02,
                   f.Paso07_Label04, f.Paso07_Text01, f.Paso07_Label05, f.Paso07_Picture02, f.Paso07_Option01,
                   f.DatosPort_Image01(9), 125.0 / 3, 300, pageWidth});
}

} // namespace layout::mainpage
