// Step 17b page (installation rooms), with its intro picture: five tab pages laid out alike,
// over one another.

#include "layout/mainlayout.h"

#include "platform/desktop/desktop.h"
#include "shell/form1.h"

namespace layout::mainpage {

void placeInstallationRooms(shell::Form1 &f)
{
    placeIntro(f.Paso17b_Picture01, f.Paso17b_Image01, nullptr, nullptr);
    // The tab strip hangs under the title's designed 375 twips; its final width comes at the end
    // of the pass, while the tab pages keep the first one.
    place({
        {f.TitPaso(19),              margin,     onPage(80),              pageWidth,   keep},
        {f.Paso17b_TabStrip01,       margin,     onPage(80) + tw(375),    600,         tw(300)},
    });

    constexpr double tabTop = onPage(135);
    constexpr double answer = tw(550);       // designed width of a "Si" or "No"
    constexpr double panelTop = 35 + 5;
    constexpr double panelHeight = 238;
    constexpr double buttonTop = panelTop + panelHeight - 133 - 5;
    constexpr double questionsTop = panelTop + panelHeight + 5;
    constexpr double questionHeight = 33 + tw(255); // the label and one answer's designed height
    for (int i : f.Paso17b_Frame01.indices()) {
        desktop::yield();
        place({
            // control                   left            top              width        height
            {f.Paso17b_Frame01(i),       margin,         tabTop,          600,         454 - tabTop},
            {f.Paso17b_Label02(i),       0,              0,               600,         35},
            {f.Paso17b_Option01(i),      0,              13,              keep,        keep},
            {f.Paso17b_Option02(i),      answer,         13,              keep,        keep},
            {f.Paso17b_Label01(i),       0,              panelTop,        600,         panelHeight},
            // Configuration buttons A to D, 20 px apart, 5 px above the panel's foot.
            {f.Paso17b_RI1(i),           50,             buttonTop,       87,          133},
            {f.Paso17b_RI2(i),           157,            buttonTop,       180,         133},
            {f.Paso17b_RI3(i),           357,            buttonTop,       87,          133},
            {f.Paso17b_RI4(i),           464,            buttonTop,       87,          133},
            // The second and third questions side by side; the third is cut off by the tab page.
            {f.Paso17b_Frame02(i),       0,              questionsTop,    600,         questionHeight},
            {f.Paso17b_Label03(i),       0,              0,               600,         33},
            {f.Paso17b_Option03(i),      0,              13,              keep,        keep},
            {f.Paso17b_Option04(i),      answer,         13,              keep,        keep},
            {f.Paso17b_Frame03(i),       315,            questionsTop,    600,         questionHeight},
            {f.Paso17b_Label04(i),       0,              0,               600,         33},
            {f.Paso17b_Option05(i),      0,              13,              keep,        keep},
            {f.Paso17b_Option06(i),      answer,         13,              keep,        keep},
        });
    }

    placeIllustration(f.DatosPort_Image01(18));
}

} // namespace layout::mainpage
