// Step 13 page (internal partitions): step 7's arrangement with its own constants. The question
// and depth frames are placed although the step's reset hides them; the prompt and the section
// picture then stand over the question frame's place.

#include "layout/mainlayout.h"

#include "shell/form1.h"

namespace layout::mainpage {

void placePartitions(shell::Form1 &f)
{
    constexpr double third = 125.0 / 3;
    constexpr double answer = tw(255); // designed height of the answers
    place({
        // control                   left        top                      width        height
        {f.TitPaso(13),              margin,     onPage(80),              pageWidth,   keep},
        {f.Paso13_Frame01,           margin,     30,                      150,         125},
        {f.Paso13_Label03,           0,          10,                      145,         third},
        {f.Paso13_OptionA(0),        0,          third,                   145,         keep},
        {f.Paso13_OptionA(1),        0,          third + answer,          145,         keep},
        {f.Paso13_Frame02,           190,        30,                      300,         125},
        {f.Paso13_Label04,           0,          10,                      295,         third},
        {f.Paso13_Text01,            0,          third + answer,          295,         keep},
        {f.Paso13_Label05,           margin,     30 + 125 - 110,          580,         keep},
        {f.Paso13_Picture02,         margin,     30 + 125 - 110 + tw(285), 223,        196},
        // Buttons 1 and 2 at their designed places; 3 to 5 stay out of view, as designed.
        {f.Paso13_Option01(1),       keep,       keep,                    typeButton,  typeButton},
        {f.Paso13_Option01(2),       keep,       keep,                    typeButton,  typeButton},
    });
    placeIllustration(f.DatosPort_Image01(13));
}

} // namespace layout::mainpage
