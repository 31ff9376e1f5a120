// Step 12 page, not in use: its title and three buttons, laid out in fifths of the page.

#include "layout/mainlayout.h"

#include "platform/desktop/desktop.h"
#include "shell/form1.h"

namespace layout::mainpage {

void placeUnusedStep12(shell::Form1 &f)
{
    constexpr double fifth = pageWidth / 5;
    constexpr double buttonTop = tw(1000) + tw(615) + tw(500); // 500 twips under the title
    place({{f.TitPaso(12), 0, tw(1000), pageWidth, keep}});
    for (int i : f.Paso12_Option01.indices()) {
        place({{f.Paso12_Option01(i), (i + 1) * fifth, buttonTop, fifth - tw(200), pageHeight - buttonTop - tw(1000)}});
        desktop::yield();
    }
}

} // namespace layout::mainpage
