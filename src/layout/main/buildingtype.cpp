// Step 1 page (building type).

#include "layout/mainlayout.h"

#include "shell/form1.h"

namespace layout::mainpage {

void placeBuildingType(shell::Form1 &f)
{
    place({
        {f.TitPaso(1),               margin,     onPage(80),     pageWidth,      keep},
        {f.TitPaso(22),              margin,     onPage(105),    pageWidth,      keep},
    });
    // Four buttons side by side without gaps, from the margin to 783 px.
    constexpr double width = 186;
    for (int k : f.Paso01_Option01.indices())
        place({{f.Paso01_Option01(k), margin + width * k, onPage(125), width, 161}});
}

} // namespace layout::mainpage
