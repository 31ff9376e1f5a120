// Project-data page (the frame over the whole window) with its six rows and its cover picture.

#include "layout/mainlayout.h"

#include "platform/desktop/desktop.h"
#include "shell/form1.h"

namespace layout::mainpage {

void placeProjectData(shell::Form1 &f)
{
    place({
        // control                   left        top      width          height
        {f.Fr_Datos,                 0,          0,       windowWidth,   windowHeight},
        {f.Datos_Aceptar,            781 - 60,   462,     60,            18},
        {f.TitPaso(20),              margin,     80,      tw(2295),      keep},
        {f.DatosPort_Image01(1),     0,          0,       windowWidth,   windowHeight},
    });
    // Six rows 22 px apart: the caption at the margin, the entry at 189 px.
    for (int i : f.Datos_Text01.indices()) {
        const double top = 121 + 22 * i;
        place({
            {f.Datos_Text01(i),      189,        top,     140,           13},
            {f.Datos_Label02(i),     margin,     top,     140,           keep},
        });
        if (i > 0)
            desktop::yield();
    }
    // The cover's captions: a third of the way down less 300 twips, and 300 twips under the
    // first one's designed 495 twips.
    constexpr double firstCaption = windowHeight / 3 - tw(300);
    place({
        {f.DatosPort_Picture01,      0,          0,                                 windowWidth,  windowHeight},
        {f.DatosPort_Label03(0),     0,          firstCaption,                      windowWidth,  keep},
        {f.DatosPort_Label03(1),     0,          firstCaption + tw(495) + tw(300),  windowWidth,  keep},
    });
}

} // namespace layout::mainpage
