// Step 0 page (outdoor noise).

#include "layout/mainlayout.h"

#include "shell/form1.h"

namespace layout::mainpage {

void placeNoise(shell::Form1 &f)
{
    // The aircraft-zone frame leaves the margin on both sides of the page.
    constexpr double aircraftWidth = pageWidth - 2 * margin;
    constexpr double areaWidth = 635 - 82;
    place({
        // control                   left        top             width           height
        {f.TitPaso(0),               margin,     onPage(80),     pageWidth,      keep},
        {f.TitPaso(21),              margin,     onPage(105),    pageWidth,      keep},
        // "Si" with the noise level beside it, "No" with the acoustic area 3 px higher.
        {f.Paso00_Option01(0),       margin,     onPage(125),    40,             15},
        {f.Paso00_Text01,            82,         onPage(125),    250,            15},
        {f.Paso00_Option01(1),       margin,     onPage(150),    40,             15},
        // The acoustic areas are long: the list takes the page's width, to its separator line.
        {f.Paso00_combo01,           82,         onPage(150) - 3, areaWidth,     keep},
        {f.Paso00_Frame02,           margin,     onPage(193),    aircraftWidth,  keep},
        // Inside the aircraft-zone frame.
        {f.Paso00_Label02,           0,          0,              aircraftWidth,  keep},
        {f.Paso00_Option02(0),       0,          25,             aircraftWidth,  15},
        {f.Paso00_Option02(1),       0,          45,             aircraftWidth,  15},
    });
    // The first area does not hold on one line even so wide: the list takes a second one, above
    // the aircraft question.
    f.Paso00_combo01.setMaxLines(2);
}

} // namespace layout::mainpage
