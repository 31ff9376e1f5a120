#pragma once

// Form1, step 0 page (outdoor noise), FramePaso(0).

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso00Page
{
    explicit Paso00Page(Window &w);

    // name                                          kind                  index  container       design caption
    //  TitPaso(0)                                      label                 0      FramePaso(0)    "Ruido exterior" (Myriad Pro 20.25)
    //  TitPaso(21)                                     label                 21     FramePaso(0)    "¿Conoce el nivel de ruido exterior (Ld)?" (Myriad Pro 9.75)
    ui::ControlArray<ui::OptionButton> Paso00_Option01; // option button     0..1   FramePaso(0)    "Sí", "No"
    ui::TextBox Paso00_Text01;                       // text box              -      FramePaso(0)
    ui::ComboBox Paso00_combo01;                     // combo, editable       -      FramePaso(0)
    ui::Frame Paso00_Frame02;                        // frame                 -      FramePaso(0)
    ui::Label Paso00_Label02;                        // label                 -      Paso00_Frame02  "¿Es zona de aeronaves?"
    ui::ControlArray<ui::OptionButton> Paso00_Option02; // option button     0..1   Paso00_Frame02  "Sí", "No"
};

} // namespace shell::form1
