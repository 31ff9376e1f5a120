#pragma once

// Form1, step 1 page (building type), FramePaso(1).

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso01Page
{
    explicit Paso01Page(Window &w);

    // name                                          kind                  index  container       design caption
    //  TitPaso(1)                                      label                 1      FramePaso(1)    "Tipo de edificio"
    //  TitPaso(22)                                     label                 22     FramePaso(1)    "Seleccione el tipo de edificio"
    ui::ControlArray<ui::ImageOption> Paso01_Option01; // Opciones          0..3   FramePaso(1)    "En altura", "Adosado",
                                                     //                                            "Adosados independientes", "Aislado"
};

} // namespace shell::form1
