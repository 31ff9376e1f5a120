#pragma once

// Form1, step 8 page (separating walls), FramePaso(8).

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso08Page
{
    explicit Paso08Page(Window &w);

    // name                                            kind              index  container            design caption
    //  TitPaso(8)                                     label             8      FramePaso(8)         (step title)
    //  DatosPort_Image01(10)                          image             10     FramePaso(8)         (step picture)
    ui::Frame Paso08_Frame01;                          // frame             -      FramePaso(8)         (the question)
    ui::Label Paso08_Label03;                          // label             -      Paso08_Frame01       (the question)
    ui::ControlArray<ui::OptionButton> Paso08_OptionA; // option button   0..1   Paso08_Frame01       "Sí", "No"
    ui::Frame Paso08_Frame02;                          // frame             -      FramePaso(8)         (room depth)
    ui::Label Paso08_Label04;                          // label             -      Paso08_Frame02       (the depth prompt)
    ui::TextBox Paso08_Text01;                         // text box          -      Paso08_Frame02       (depth in metres)
    ui::Label Paso08_Label05;                          // label             -      FramePaso(8)         (section heading)
    ui::PictureBox Paso08_Picture02;                   // picture box       -      FramePaso(8)         (section picture)
    ui::ControlArray<ui::ImageOption> Paso08_Option01; // Opciones        1..5   Paso08_Picture02     "PV01" ... "PV05"
};

} // namespace shell::form1
