// Step 15 page (floor and ceiling coverings): titles and the large picture. The step's entry
// places its value grid.

#include "layout/mainlayout.h"

#include "shell/form1.h"

namespace layout::mainpage {

void placeCoverings(shell::Form1 &f)
{
    place({
        // control                   left        top              width        height
        {f.TitPaso(15),              margin,     onPage(80),      pageWidth,   keep},
        {f.TitPaso(24),              margin,     45,              pageWidth,   tw(500)},
        {f.DatosPort_Image01(17),    485,        onPage(129),     285,         288},
    });
}

} // namespace layout::mainpage
