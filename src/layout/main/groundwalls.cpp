// Step 5 page (walls against the ground): five tabs laid out alike, over one another.

#include "layout/mainlayout.h"

#include "platform/desktop/desktop.h"
#include "shell/form1.h"

namespace layout::mainpage {

void placeGroundWalls(shell::Form1 &f)
{
    place({
        {f.TitPaso(5),               margin,     onPage(80),     pageWidth,      keep},
        {f.Paso05_TabStrip01,        margin,     onPage(100),    600,            tw(300)},
    });

    // Half the first tab-strip width less 200 twips, kept when the strip narrows later.
    constexpr double question = 600.0 / 2 - tw(200);
    constexpr double answer = tw(255); // designed height of the answers and the prompt
    for (int i : f.Paso05_Frame01.indices()) {
        desktop::yield();
        place({
            // control                   left        top                 width          height
            {f.Paso05_Frame01(i),        margin,     onPage(140),        question,      120},
            {f.Paso05_Label02(i),        0,          0,                  question,      40},
            {f.Paso05_Option01(i),       0,          40,                 question,      keep},
            {f.Paso05_Option02(i),       0,          40 + answer,        question,      answer},
            // Overlaps the question frame by 10 px.
            {f.Paso05_Frame02(i),        margin,     onPage(250),        600,           300},
            {f.Paso05_Label03(i),        0,          0,                  600,           keep},
            {f.Paso05_Picture01(i),      0,          answer,             333,           169},
            // Type buttons at their designed places (MT3, MT2, MT1 from the left).
            {f.Paso05_MT1(i),            keep,       keep,               typeButton,    typeButton},
            {f.Paso05_MT2(i),            keep,       keep,               typeButton,    typeButton},
            {f.Paso05_MT3(i),            keep,       keep,               typeButton,    typeButton},
        });
        f.Paso05_Picture01(i).setBackColor(ui::rgb(240, 240, 240));
    }

    placeIllustration(f.DatosPort_Image01(7));
}

} // namespace layout::mainpage
