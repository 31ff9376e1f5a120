#pragma once

// Form1, step 15 page (floor and ceiling coverings), FramePaso(15).

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso15Page
{
    explicit Paso15Page(Window &w);

    // name                                             kind              index  container            design caption
    //  TitPaso(15)                                        label             15     FramePaso(15)        (step title)
    //  TitPaso(24)                                        label             24     FramePaso(15)        (subtitle)
    //  DatosPort_Image01(17)                              image             17     FramePaso(15)        (step picture, 285 x 288)
    ui::ControlArray<ui::PictureBox> Paso15_Picture1;   // picture box       0..5   FramePaso(15)        (legend squares)
    ui::ControlArray<ui::Label> Paso15_Label1;          // label             0..19  FramePaso(15)        (headers, row and cell labels)
    ui::ControlArray<ui::TextBox> Paso15_TextA;         // text box          0..3   FramePaso(15)        (intermediate storeys)
    ui::ControlArray<ui::TextBox> Paso15_TextB;         // text box          0..6   FramePaso(15)        (under the roof)
};

} // namespace shell::form1
