#pragma once

// Form1, step 6 page (floors over outdoor air), FramePaso(6). Arrays per floor tab, 1..5.

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso06Page
{
    explicit Paso06Page(Window &w);

    // name                                            kind              index  container            design caption
    //  TitPaso(6)                                        label             6      FramePaso(6)         "Cerramientos: Diseño de los suelos en contacto con el aire exterior del edificio"
    //  DatosPort_Image01(8)                              image             8      FramePaso(6)         (step picture)
    ui::TabStrip Paso06_TabStrip01;                    // tab strip, 5 tabs -      FramePaso(6)
    ui::ControlArray<ui::Frame> Paso06_Frame01;        // frame             1..5   FramePaso(6)         (the question)
    ui::ControlArray<ui::Label> Paso06_Label02;        // label             1..5   Paso06_Frame01(i)    tab 1 "¿Este suelo pertenece a algún recinto protegido?",
                                                       //                                               2..5 "¿Algún recinto protegido da a este suelo?"
    ui::ControlArray<ui::OptionButton> Paso06_Option01; // option button    1..5   Paso06_Frame01(i)    "Sí"
    ui::ControlArray<ui::OptionButton> Paso06_Option02; // option button    1..5   Paso06_Frame01(i)    "No"
    ui::ControlArray<ui::Frame> Paso06_Frame02;        // frame             1..5   FramePaso(6)         (type area)
    ui::ControlArray<ui::Label> Paso06_Label03;        // label             1..5   Paso06_Frame02(i)    (the type prompt)
    ui::ControlArray<ui::PictureBox> Paso06_Picture01; // picture box       1..5   Paso06_Frame02(i)
    ui::ControlArray<ui::ImageOption> Paso06_ST1;      // Opciones          1..5   Paso06_Picture01(i)  "Paso06_ST1"
};

} // namespace shell::form1
