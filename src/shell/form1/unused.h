#pragma once

// Form1, the pages that the step sequence never shows: FramePaso(9), (12), (16), (17).

#include "shell/form1/window.h"

namespace shell::form1 {

struct UnusedPages
{
    explicit UnusedPages(Window &w);

    // name                                             kind              index  container            design caption
    //  TitPaso(9)                                         label             9      FramePaso(9)
    //  TitPaso(12)                                        label             12     FramePaso(12)        "SEPARADORAS CON RECINTO DE INSTALACIONES PARA BAJO CUBIERTA"
    //  TitPaso(16)                                        label             16     FramePaso(16)        "RECUBRIMIENTOS DE SUELO (suelo flotante) Y TECHO (falsos techos) - Recintos protegidos"
    //  TitPaso(17)                                        label             17     FramePaso(17)        "RECUBRIMIENTOS DE SUELO (suelo flotante) Y TECHO (falsos techos) - En contacto con el aire exterior"
    ui::ControlArray<ui::ImageOption> Paso12_Option01;  // Opciones          0..2   FramePaso(12)        "Paso12_Option01"
    ui::ControlArray<ui::ImageOption> Paso16_Option01;  // Opciones          0..9   FramePaso(16)        "Paso16_Option01"
    ui::ControlArray<ui::ImageOption> Paso17_Option01;  // Opciones          0..9   FramePaso(17)        "Paso17_Option01"
};

} // namespace shell::form1
