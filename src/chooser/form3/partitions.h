#pragma once

// Chooser page of step 13, interior partitions (page frame 11): no tab frames; a single leaf
// combo (the step-7 page's third one) and the note for semi-detached buildings.

#include "chooser/form3/furniture.h"

namespace chooser::form3 {

struct InteriorPartitionPage
{
    explicit InteriorPartitionPage(Furniture &window);

    // Labels: 1 "Solución escogida", 2 type code, 3 description, 4 subtype prompt, 5 " Código",
    // 6 to 8 empty, 9 to 11 the layer formula (10 the leaf header), 12 hidden, 13 the
    // value-level prompt, 14 empty.
    ui::ControlArray<ui::Label> Paso13_PV_Label;
    ui::TextBox Paso13_PV_Text01;   // subtype code
    ui::ComboBox Paso13_PV_Combo03; // leaf H1
    ui::OptionButton Paso13_PV_Opt_min;
    ui::OptionButton Paso13_PV_Opt_med;
    ui::OptionButton Paso13_PV_Opt_max;
    ui::Label Paso13_PV_Label1; // note on partitions meeting a PV02 wall
};

} // namespace chooser::form3
