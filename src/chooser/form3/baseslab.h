#pragma once

// Chooser page of step 14, base slab (page frame 5): no tab frame; single controls and one label
// array with the roles of a roof tab's labels.

#include "chooser/form3/furniture.h"

namespace chooser::form3 {

struct BaseSlabPage
{
    explicit BaseSlabPage(Furniture &window);

    // 1 "Solución escogida", 2 type code, 3 description, 4 subtype prompt, 5 " Código",
    // 6, 7, 10 layer formula, 8 mass caption, 9 RA caption.
    ui::ControlArray<ui::Label> Paso14_PH_Label;
    ui::TextBox Paso14_PH_Text01;   // subtype code
    ui::ComboBox Paso14_PH_Combo01; // supporting structure
    ui::TextBox Paso14_PH_Text03;   // m
    ui::TextBox Paso14_PH_Text02;   // RA
};

} // namespace chooser::form3
