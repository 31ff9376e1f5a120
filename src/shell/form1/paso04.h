#pragma once

// Form1, step 4 page (party walls), FramePaso(4). The arrays have one element per wall tab, 1..5.

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso04Page
{
    explicit Paso04Page(Window &w);

    // name                                            kind              index  container            design caption
    //  TitPaso(4)                                        label             4      FramePaso(4)         "Cerramientos: Diseño de las medianerías del edificio"
    //  DatosPort_Image01(6)                              image             6      FramePaso(4)         (step picture)
    ui::TabStrip Paso04_TabStrip01;                    // tab strip, 5 tabs -      FramePaso(4)
    ui::ControlArray<ui::Frame> Paso04_Frame02;        // frame             1..5   FramePaso(4)         (type area)
    ui::ControlArray<ui::OptionButton> Paso04_OptionA; // option button     1..5   Paso04_Frame02(i)    "Sin cámara de aire"
    ui::ControlArray<ui::OptionButton> Paso04_OptionB; // option button     1..5   Paso04_Frame02(i)    "Con cámara de aire"
    ui::ControlArray<ui::PictureBox> Paso04_Picture01; // picture box       1..5   Paso04_Frame02(i)    (without cavity, 332 x 196)
    ui::ControlArray<ui::PictureBox> Paso04_Picture02; // picture box       1..5   Paso04_Frame02(i)    (with cavity, 445 x 196)
    // Party-wall types: Opciones, 1..5, captions their own names.
    ui::ControlArray<ui::ImageOption> Paso04_ME1, Paso04_ME2, Paso04_ME3;             // Paso04_Picture01(i)
    ui::ControlArray<ui::ImageOption> Paso04_ME4, Paso04_ME5, Paso04_ME6, Paso04_ME7; // Paso04_Picture02(i)
    ui::ControlArray<ui::Frame> Paso04_Frame01;        // frame             1..5   FramePaso(4)         (the question)
    ui::ControlArray<ui::Label> Paso04_Label02;        // label             1..5   Paso04_Frame01(i)    "¿Existe algún recinto habitable colindante con la medianería?"
    ui::ControlArray<ui::OptionButton> Paso04_Option01; // option button    1..5   Paso04_Frame01(i)    "Sí"
    ui::ControlArray<ui::OptionButton> Paso04_Option02; // option button    1..5   Paso04_Frame01(i)    "No"
    ui::ControlArray<ui::Frame> Paso04_Frame03;        // frame             1..5   FramePaso(4)         (type prompt)
    ui::ControlArray<ui::Label> Paso04_Label03;        // label             1..5   Paso04_Frame03(i)    "Seleccione la sección tipo de su medianería:"
    ui::PictureBox Paso04_Picture_Ados;                // picture box       -      FramePaso(4)         (note panel over the page)
    ui::Label Paso04_PictureLabel1;                    // label             -      Paso04_Picture_Ados
};

} // namespace shell::form1
