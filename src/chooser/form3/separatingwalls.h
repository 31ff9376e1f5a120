#pragma once

// Chooser page of step 7, separating walls between dwellings on intermediate floors (page frame 4):
// no tab frames, one set of controls.

#include "chooser/form3/furniture.h"

namespace chooser::form3 {

struct SeparatingWallPage
{
    explicit SeparatingWallPage(Furniture &window);

    // Labels: 0 the question (in the question frame), 1 "Solución escogida", 2 type code,
    // 3 description, 4 subtype prompt, 5 " Código", 6, 7, 15, 8, 9, 10, 11 the layer formula
    // left to right (7, 8, 10 the leaf headers over the three combos), 12 and 14 the captions of
    // the leaf boxes, 13 the value-level prompt.
    ui::ControlArray<ui::Label> Paso07_PV_Label;
    ui::TextBox Paso07_PV_Text01; // subtype code
    ui::ComboBox Paso07_PV_Combo01;
    ui::ComboBox Paso07_PV_Combo02;
    ui::ComboBox Paso07_PV_Combo03;
    ui::OptionButton Paso07_PV_Opt_min;
    ui::OptionButton Paso07_PV_Opt_med;
    ui::OptionButton Paso07_PV_Opt_max;
    ui::ControlArray<ui::TextBox> Paso07_PV_Text02; // 0 leaf mass, 1 leaf RA

    // The shared-wall question: a frame with the question text, label 0, and the answers
    // "Sí" (0) and "No" (1).
    ui::Frame Paso07_PV_FrameAA;
    ui::ControlArray<ui::OptionButton> Paso07_PV02_R1; // in Paso07_PV_FrameAA
};

} // namespace chooser::form3
