#pragma once

// Form1, step 13 page (internal partitions), FramePaso(13).

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso13Page
{
    explicit Paso13Page(Window &w);

    // name                                             kind              index  container            design caption
    //  TitPaso(13)                                        label             13     FramePaso(13)        "Particiones interiores verticales: Diseño de tabiques"
    //  DatosPort_Image01(13)                              image             13     FramePaso(13)        (step picture)
    ui::Frame Paso13_Frame01;                           // frame             -      FramePaso(13)        (question, never shown)
    ui::Label Paso13_Label03;                           // label             -      Paso13_Frame01       "¿La tabiquería linda con recintos protegidos?"
    ui::ControlArray<ui::OptionButton> Paso13_OptionA;  // option button     0..1   Paso13_Frame01       "Sí", "No"
    ui::Frame Paso13_Frame02;                           // frame             -      FramePaso(13)        (depth, never shown)
    ui::Label Paso13_Label04;                           // label             -      Paso13_Frame02       (the depth prompt)
    ui::TextBox Paso13_Text01;                          // text box          -      Paso13_Frame02
    ui::Label Paso13_Label05;                           // label             -      FramePaso(13)        "Seleccione la sección tipo de tabiquería:"
    ui::PictureBox Paso13_Picture02;                    // picture box       -      FramePaso(13)        (section picture)
    ui::ControlArray<ui::ImageOption> Paso13_Option01;  // Opciones          1..5   Paso13_Picture02     "Paso13_Option01"
};

} // namespace shell::form1
