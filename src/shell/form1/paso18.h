#pragma once

// Form1, report page (step 18), FramePaso(19).

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso18Page
{
    explicit Paso18Page(Window &w);

    // name                                             kind              index  container            design caption
    //  TitPaso(18)                                        label             18     FramePaso(19)        "Informes del DB HR e informe Calmuro"
    ui::ControlArray<ui::PictureBox> picBuffer;         // picture box       0 (report pages load more) FramePaso(19)
    ui::ControlArray<ui::Image> Paso18_Image;           // image             0..3   picBuffer(0)         (report buttons)
    //  TitPaso(26)                                        label             26     picBuffer(0)         "Informe DB-HR:"
    //  TitPaso(27)                                        label             27     picBuffer(0)         "Informe Calmuro:"
};

} // namespace shell::form1
