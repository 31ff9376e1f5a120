// Step 6 page (floors over outdoor air): five tabs laid out alike, over one another.

#include "layout/mainlayout.h"

#include "platform/desktop/desktop.h"
#include "shell/form1.h"

namespace layout::mainpage {

void placeOutdoorFloors(shell::Form1 &f)
{
    place({
        {f.TitPaso(6),               margin,     onPage(80),     pageWidth,      keep},
        {f.Paso06_TabStrip01,        margin,     onPage(100),    600,            tw(300)},
    });

    constexpr double question = 600.0 / 2 - tw(200);
    constexpr double answer = tw(255); // designed height of the answers
    for (int i : f.Paso06_Frame01.indices()) {
        desktop::yield();
        place({
            // control                   left        top                  width          height
            {f.Paso06_Frame01(i),        margin,     onPage(140),         question,      120},
            {f.Paso06_Label02(i),        0,          0,                   question,      26},
            {f.Paso06_Option01(i),       0,          26,                  question,      keep},
            {f.Paso06_Option02(i),       0,          26 + answer + 10,    question,      answer},
            {f.Paso06_Frame02(i),        margin,     onPage(280),         600,           300},
            {f.Paso06_Label03(i),        0,          0,                   600,           26},
            {f.Paso06_Picture01(i),      0,          26,                  222,           140},
            // The type button at its designed place.
            {f.Paso06_ST1(i),            keep,       keep,                typeButton,    typeButton},
        });
        f.Paso06_Picture01(i).setBackColor(ui::rgb(240, 240, 240));
        desktop::yield();
    }

    placeIllustration(f.DatosPort_Image01(8));
}

} // namespace layout::mainpage
