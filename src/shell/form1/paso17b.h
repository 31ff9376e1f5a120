#pragma once

// Form1, step 17b page (installation and activity rooms), FramePaso(18). The arrays have one
// element per room tab, 1..5.

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso17bPage
{
    explicit Paso17bPage(Window &w);

    // name                                             kind              index  container            design caption
    //  TitPaso(19)                                        label             19     FramePaso(18)        "Diseño de recintos de instalaciones o de actividad"
    //  TitPaso(25)                                        label             25     FramePaso(18)        (second title line, hidden)
    //  DatosPort_Image01(18)                              image             18     FramePaso(18)        (step picture)
    ui::TabStrip Paso17b_TabStrip01;                    // tab strip, 5 tabs -      FramePaso(18)
    ui::ControlArray<ui::Frame> Paso17b_Frame01;        // frame             1..5   FramePaso(18)        (the tab page)
    ui::ControlArray<ui::Label> Paso17b_Label02;        // label             1..5   Paso17b_Frame01(i)   "¿Alguno de los recintos colindantes con el recinto de instalaciones es protegido?"
    ui::ControlArray<ui::OptionButton> Paso17b_Option01; // option button    1..5   Paso17b_Frame01(i)   "Sí"
    ui::ControlArray<ui::OptionButton> Paso17b_Option02; // option button    1..5   Paso17b_Frame01(i)   "No"
    ui::ControlArray<ui::Label> Paso17b_Label01;        // label             1..5   Paso17b_Frame01(i)   (configuration text)
    ui::ControlArray<ui::ImageOption> Paso17b_RI1;      // Opciones          1..5   Paso17b_Frame01(i)   "A"
    ui::ControlArray<ui::ImageOption> Paso17b_RI2;      // Opciones          1..5   Paso17b_Frame01(i)   "B"
    ui::ControlArray<ui::ImageOption> Paso17b_RI3;      // Opciones          1..5   Paso17b_Frame01(i)   "C"
    ui::ControlArray<ui::ImageOption> Paso17b_RI4;      // Opciones          1..5   Paso17b_Frame01(i)   "D"
    ui::ControlArray<ui::Frame> Paso17b_Frame02;        // frame             1..5   Paso17b_Frame01(i)   (second question)
    ui::ControlArray<ui::Label> Paso17b_Label03;        // label             1..5   Paso17b_Frame02(i)   "¿Linda con fachada, medianería o muro de 1 hoja?"
    ui::ControlArray<ui::OptionButton> Paso17b_Option03; // option button    1..5   Paso17b_Frame02(i)   "Sí"
    ui::ControlArray<ui::OptionButton> Paso17b_Option04; // option button    1..5   Paso17b_Frame02(i)   "No"
    ui::ControlArray<ui::Frame> Paso17b_Frame03;        // frame             1..5   Paso17b_Frame01(i)   (third question)
    ui::ControlArray<ui::Label> Paso17b_Label04;        // label             1..5   Paso17b_Frame03(i)   "¿El recinto de instalaciones está bajo cubierta?"
    ui::ControlArray<ui::OptionButton> Paso17b_Option05; // option button    1..5   Paso17b_Frame03(i)   "Sí"
    ui::ControlArray<ui::OptionButton> Paso17b_Option06; // option button    1..5   Paso17b_Frame03(i)   "No"
    ui::PictureBox Paso17b_Picture01;                   // picture box       -      FramePaso(18)        (intro picture, topmost)
    ui::Image Paso17b_Image01;                          // image             -      Paso17b_Picture01
};

} // namespace shell::form1
