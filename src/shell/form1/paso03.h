#pragma once

// Form1, step 3 page (roofs), FramePaso(3). Every array has one element per roof tab, 1..5.

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso03Page
{
    explicit Paso03Page(Window &w);

    // name                                            kind              index  container            design caption
    //  TitPaso(3)                                        label             3      FramePaso(3)         "Cerramientos: Diseño de las cubiertas del edificio"
    //  DatosPort_Image01(5)                              image             5      FramePaso(3)         (step picture)
    ui::TabStrip Paso03_TabStrip01;                    // tab strip, 5 tabs -      FramePaso(3)
    ui::ControlArray<ui::Frame> Paso03_Frame02;        // frame             1..5   FramePaso(3)         (type area)
    ui::ControlArray<ui::PictureBox> Paso03_Picture01; // picture box       1..5   Paso03_Frame02(i)    (flat roofs, 416 x 718)
    ui::ControlArray<ui::PictureBox> Paso03_Picture02; // picture box       1..5   Paso03_Frame02(i)    (pitched roofs, 472 x 718)
    ui::ControlArray<ui::VScrollBar> Paso03_VScroll01; // scroll bar        1..5   Paso03_Frame02(i)
    ui::ControlArray<ui::VScrollBar> Paso03_VScroll02; // scroll bar        1..5   Paso03_Frame02(i)
    ui::ControlArray<ui::Frame> Paso03_Frame03;        // frame             1..5   Paso03_Frame02(i)    (roof kind)
    ui::ControlArray<ui::OptionButton> Paso03_Option01; // option button    1..5   Paso03_Frame03(i)    "Cubierta Plana"
    ui::ControlArray<ui::OptionButton> Paso03_Option02; // option button    1..5   Paso03_Frame03(i)    "Cubierta Inclinada"
    // Roof types: Opciones, 1..5, captions their own names.
    ui::ControlArray<ui::ImageOption> Paso03_QB01, Paso03_QB02, Paso03_QB03, Paso03_QB04, // Paso03_Picture01(i)
        Paso03_QB05, Paso03_QB06, Paso03_QB07, Paso03_QB08;                               // Paso03_Picture01(i)
    ui::ControlArray<ui::ImageOption> Paso03_QB09, Paso03_QB10, Paso03_QB11, Paso03_QB12, // Paso03_Picture02(i)
        Paso03_QB13, Paso03_QB14, Paso03_QB15;                                            // Paso03_Picture02(i)
    ui::ControlArray<ui::Frame> Paso03_Frame04;        // frame             1..5   FramePaso(3)         (the question)
    ui::ControlArray<ui::Label> Paso03_Label04;        // label             1..5   Paso03_Frame04(i)    "¿Existe algún recinto protegido bajo la cubierta?"
    ui::ControlArray<ui::OptionButton> Paso03_Option04; // option button    1..5   Paso03_Frame04(i)    "Sí"
    ui::ControlArray<ui::OptionButton> Paso03_Option05; // option button    1..5   Paso03_Frame04(i)    "No"
    ui::ControlArray<ui::Frame> Paso03_Frame01;        // frame             1..5   FramePaso(3)         (openings and window)
    ui::ControlArray<ui::Label> Paso03_Label02;        // label             1..5   Paso03_Frame01(i)    "Porcentaje de huecos en cubierta:"
    ui::ControlArray<ui::TextBox> Paso03_Text01;       // text box          1..5   Paso03_Frame01(i)
    ui::ControlArray<ui::Label> Paso03_Label06;        // label             1..5   Paso03_Frame01(i)    " RAtr de la ventana"
    ui::ControlArray<ui::TextBox> Paso03_Text02;       // text box          1..5   Paso03_Frame01(i)
    ui::ControlArray<ui::Frame> Paso03_Frame05;        // frame             1..5   FramePaso(3)         (type prompt)
    ui::ControlArray<ui::Label> Paso03_Label05;        // label             1..5   Paso03_Frame05(i)    "Seleccione la sección tipo de su cubierta:"
};

} // namespace shell::form1
