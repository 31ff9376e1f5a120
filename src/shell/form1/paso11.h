#pragma once

// Form1, step 11 page (separating walls), FramePaso(11).

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso11Page
{
    explicit Paso11Page(Window &w);

    // name                                            kind              index  container            design caption
    //  TitPaso(11)                                    label             11     FramePaso(11)        (step title)
    //  DatosPort_Image01(12)                          image             12     FramePaso(11)        (step picture)
    ui::Frame Paso11_Frame01;                          // frame             -      FramePaso(11)         (the question)
    ui::Label Paso11_Label03;                          // label             -      Paso11_Frame01       (the question)
    ui::ControlArray<ui::OptionButton> Paso11_OptionA; // option button   0..1   Paso11_Frame01       "Sí", "No"
    ui::Frame Paso11_Frame02;                          // frame             -      FramePaso(11)         (room depth)
    ui::Label Paso11_Label04;                          // label             -      Paso11_Frame02       (the depth prompt)
    ui::TextBox Paso11_Text01;                         // text box          -      Paso11_Frame02       (depth in metres)
    ui::Label Paso11_Label05;                          // label             -      FramePaso(11)         (section heading)
    ui::PictureBox Paso11_Picture02;                   // picture box       -      FramePaso(11)         (section picture)
    ui::ControlArray<ui::ImageOption> Paso11_Option01; // Opciones        1..5   Paso11_Picture02     "PV01" ... "PV05"
};

} // namespace shell::form1
