#pragma once

// Form1, step 14 page (base floor slabs), FramePaso(14).

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso14Page
{
    explicit Paso14Page(Window &w);

    // name                                             kind              index  container            design caption
    //  TitPaso(14)                                        label             14     FramePaso(14)        "Particiones interiores horizontales: Diseño de forjados base sin recubrimientos"
    //  TitPaso(23)                                        label             23     FramePaso(14)        "Pulse sobre esta sección tipo de forjado para pasar a elegir subtipo de partición interior horizontal"
    //  DatosPort_Image01(14)                              image             14     FramePaso(14)        (step picture)
    ui::PictureBox Paso14_Picture02;                    // picture box       -      FramePaso(14)        (holds the slab button)
    ui::ControlArray<ui::ImageOption> Paso14_Option01;  // Opciones          0      Paso14_Picture02     "Paso14_Option01"
    ui::PictureBox Paso14_Picture01;                    // picture box       -      FramePaso(14)        (intro picture, topmost)
    ui::Image Paso14_Image01;                           // image             -      Paso14_Picture01
    ui::ControlArray<ui::Label> Paso14_Label02;         // label             0..1   Paso14_Picture01
};

} // namespace shell::form1
