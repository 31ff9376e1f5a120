#pragma once

// Form1, step 7 page (separating walls), FramePaso(7).

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso07Page
{
    explicit Paso07Page(Window &w);

    // name                                            kind              index  container            design caption
    //  TitPaso(7)                                     label             7      FramePaso(7)         (step title)
    //  DatosPort_Image01(9)                           image             9      FramePaso(7)         (step picture)
    ui::Frame Paso07_Frame01;                          // frame             -      FramePaso(7)         (the question)
    ui::Label Paso07_Label03;                          // label             -      Paso07_Frame01       (the question)
    ui::ControlArray<ui::OptionButton> Paso07_OptionA; // option button   0..1   Paso07_Frame01       "Sí", "No"
    ui::Frame Paso07_Frame02;                          // frame             -      FramePaso(7)         (room depth)
    ui::Label Paso07_Label04;                          // label             -      Paso07_Frame02       (the depth prompt)
    ui::TextBox Paso07_Text01;                         // text box          -      Paso07_Frame02       (depth in metres)
    ui::Label Paso07_Label05;                          // label             -      FramePaso(7)         (section heading)
    ui::PictureBox Paso07_Picture02;                   // picture box       -      FramePaso(7)         (section picture)
    ui::ControlArray<ui::ImageOption> Paso07_Option01; // Opciones        1..5   Paso07_Picture02     "PV01" ... "PV05"
    ui::PictureBox Paso07_Picture01;                   // picture box       -      FramePaso(7)         (intro picture, topmost)
    ui::Image Paso07_Image01;                          // image             -      Paso07_Picture01
    ui::ControlArray<ui::Label> Paso07_Label02;        // label             0..1   Paso07_Picture01
};

} // namespace shell::form1
