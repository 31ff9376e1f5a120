#pragma once

// Form1, step 5 page (walls against the ground), FramePaso(5). Arrays per wall tab, 1..5.

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso05Page
{
    explicit Paso05Page(Window &w);

    // name                                            kind              index  container            design caption
    //  TitPaso(5)                                        label             5      FramePaso(5)         "Cerramientos: Muros en contacto con el terreno"
    //  DatosPort_Image01(7)                              image             7      FramePaso(5)         (step picture)
    ui::TabStrip Paso05_TabStrip01;                    // tab strip, 5 tabs -      FramePaso(5)
    ui::ControlArray<ui::Frame> Paso05_Frame01;        // frame             1..5   FramePaso(5)         (the question)
    ui::ControlArray<ui::Label> Paso05_Label02;        // label             1..5   Paso05_Frame01(i)    "¿Algún recinto protegido da a este muro?"
    ui::ControlArray<ui::OptionButton> Paso05_Option01; // option button    1..5   Paso05_Frame01(i)    "Sí"
    ui::ControlArray<ui::OptionButton> Paso05_Option02; // option button    1..5   Paso05_Frame01(i)    "No"
    ui::ControlArray<ui::Frame> Paso05_Frame02;        // frame             1..5   FramePaso(5)         (type area)
    ui::ControlArray<ui::Label> Paso05_Label03;        // label             1..5   Paso05_Frame02(i)    "Seleccione la sección tipo de su muro en contacto con el terreno:"
    ui::ControlArray<ui::PictureBox> Paso05_Picture01; // picture box       1..5   Paso05_Frame02(i)
    ui::ControlArray<ui::ImageOption> Paso05_MT1;      // Opciones          1..5   Paso05_Picture01(i)  "Paso05_MT1"
    ui::ControlArray<ui::ImageOption> Paso05_MT2;      // Opciones          1..5   Paso05_Picture01(i)  "Paso05_MT2"
    ui::ControlArray<ui::ImageOption> Paso05_MT3;      // Opciones          1..5   Paso05_Picture01(i)  "Paso05_MT3"
};

} // namespace shell::form1
