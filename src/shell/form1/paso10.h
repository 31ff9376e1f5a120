#pragma once

// Form1, step 10 page (separating walls), FramePaso(10).

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso10Page
{
    explicit Paso10Page(Window &w);

    // name                                            kind              index  container            design caption
    //  TitPaso(10)                                    label             10     FramePaso(10)        (step title)
    //  DatosPort_Image01(11)                          image             11     FramePaso(10)        (step picture)
    ui::Frame Paso10_Frame01;                          // frame             -      FramePaso(10)         (the question)
    ui::Label Paso10_Label03;                          // label             -      Paso10_Frame01       (the question)
    ui::ControlArray<ui::OptionButton> Paso10_OptionA; // option button   0..1   Paso10_Frame01       "Sí", "No"
    ui::Frame Paso10_Frame02;                          // frame             -      FramePaso(10)         (room depth)
    ui::Label Paso10_Label04;                          // label             -      Paso10_Frame02       (the depth prompt)
    ui::TextBox Paso10_Text01;                         // text box          -      Paso10_Frame02       (depth in metres)
    ui::Label Paso10_Label05;                          // label             -      FramePaso(10)         (section heading)
    ui::PictureBox Paso10_Picture02;                   // picture box       -      FramePaso(10)         (section picture)
    ui::ControlArray<ui::ImageOption> Paso10_Option01; // Opciones        1..5   Paso10_Picture02     "PV01" ... "PV05"
};

} // namespace shell::form1
