// Step 14 page (base floor slabs), with its intro picture.

#include "layout/mainlayout.h"

#include "shell/form1.h"

namespace layout::mainpage {

void placeBaseSlab(shell::Form1 &f)
{
    placeIntro(f.Paso14_Picture01, f.Paso14_Image01, &f.Paso14_Label02(0), &f.Paso14_Label02(1));
    constexpr double instruction = tw(500);
    place({
        // control                   left        top                      width        height
        {f.TitPaso(14),              margin,     onPage(80),              pageWidth,   keep},
        {f.TitPaso(23),              margin,     45,                      pageWidth,   instruction},
        // The slab button at its holder's corner; the holder fits it, under the instruction.
        {f.Paso14_Option01(0),       keep,       keep,                    typeButton,  typeButton},
        {f.Paso14_Picture02,         margin,     45 + instruction,        typeButton,  typeButton},
    });
    placeIllustration(f.DatosPort_Image01(14));
}

} // namespace layout::mainpage
