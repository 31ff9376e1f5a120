// Step 4 page (party walls): five tabs laid out alike, over one another, and the notice panel.

#include "layout/mainlayout.h"

#include "platform/desktop/desktop.h"
#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace layout::mainpage {

void placePartyWalls(shell::Form1 &f)
{
    place({
        {f.TitPaso(4),               margin,     onPage(80),     pageWidth,      keep},
        {f.Paso04_TabStrip01,        margin,     onPage(100),    600,            tw(300)},
    });

    constexpr double question = 185;
    constexpr double answer = tw(255);     // designed height of the answers
    constexpr double cavityOption = tw(375); // designed height of the cavity options
    constexpr double heading = 14;         // clips the lower part of its 17 px label
    constexpr double cavityLeft = 15 + question + 7;
    constexpr double panelTop = heading + 110 - 10;
    for (int i : f.Paso04_Frame01.indices()) {
        desktop::yield();
        place({
            // control                   left            top                       width              height
            {f.Paso04_Frame01(i),        margin,         onPage(140),              question,          110},
            {f.Paso04_Label02(i),        0,              0,                        question,          26},
            {f.Paso04_Option01(i),       0,              31,                       question,          keep},
            {f.Paso04_Option02(i),       0,              31 + answer + 5,          question,          keep},
            {f.Paso04_Frame03(i),        margin,         onPage(240),              600,               heading},
            {f.Paso04_Label03(i),        0,              0,                        600,               keep},
            {f.Paso04_Frame02(i),        margin,         onPage(140),              600,               357},
            {f.Paso04_OptionA(i),        cavityLeft,     26,                       600 - cavityLeft,  keep},
            {f.Paso04_OptionB(i),        cavityLeft,     26 + cavityOption,        600 - cavityLeft,  cavityOption},
            // Both panels at one place; the second is 1 px wider than its drawing.
            {f.Paso04_Picture01(i),      0,              panelTop,                 332,               196},
            {f.Paso04_Picture02(i),      0,              panelTop,                 446,               196},
            // Type buttons at their designed places.
            {f.Paso04_ME1(i),            keep,           keep,                     typeButton,        typeButton},
            {f.Paso04_ME2(i),            keep,           keep,                     typeButton,        typeButton},
            {f.Paso04_ME3(i),            keep,           keep,                     typeButton,        typeButton},
            {f.Paso04_ME4(i),            keep,           keep,                     typeButton,        typeButton},
            {f.Paso04_ME5(i),            keep,           keep,                     typeButton,        typeButton},
            {f.Paso04_ME6(i),            keep,           keep,                     typeButton,        typeButton},
            {f.Paso04_ME7(i),            keep,           keep,                     typeButton,        typeButton},
        });
        f.Paso04_Picture01(i).setBackColor(ui::rgb(240, 240, 240));
        f.Paso04_Picture02(i).setBackColor(f.Paso04_Picture01(i).backColor());
        desktop::yield();
    }

    placeIllustration(f.DatosPort_Image01(6));

    // The notice panel over the whole page: its text ends on the page's vertical middle, with a
    // 100-twip margin on either side.
    ui::Label &notice = f.Paso04_PictureLabel1;
    place({
        {f.Paso04_Picture_Ados,      0,              0,                        pageWidth,         pageHeight},
        {notice,                     tw(100),        keep,                     pageWidth - tw(200), keep},
    });
    notice.setCaption(u"Los elementos que separan dos edificios se consideran separadoras entre viviendas."_s);
    notice.setTop(f.Paso04_Picture_Ados.height() / 2 - notice.height());
}

} // namespace layout::mainpage
