#pragma once

// Chooser page of step 8, separating walls towards common zones on intermediate floors (page frame 7):
// no tab frames, one set of controls.

#include "chooser/form3/furniture.h"

namespace chooser::form3 {

struct CommonZoneWallPage
{
    explicit CommonZoneWallPage(Furniture &window);

    // Labels: 1 "Solución escogida", 2 type code, 3 description, 4 subtype prompt, 5 " Código",
    // 6, 7, 15, 8, 9, 10, 11 the layer formula left to right (7, 8, 10 the leaf headers over the
    // three combos), 12 and 14 the captions of the leaf boxes, 13 the value-level prompt, 16 why a level is greyed.
    ui::ControlArray<ui::Label> Paso08_PV_Label;
    ui::TextBox Paso08_PV_Text01; // subtype code
    ui::ComboBox Paso08_PV_Combo01;
    ui::ComboBox Paso08_PV_Combo02;
    ui::ComboBox Paso08_PV_Combo03;
    ui::OptionButton Paso08_PV_Opt_min;
    ui::OptionButton Paso08_PV_Opt_med;
    ui::OptionButton Paso08_PV_Opt_max;
    ui::ControlArray<ui::TextBox> Paso08_PV_Text02; // 0 leaf mass, 1 leaf RA
};

} // namespace chooser::form3
