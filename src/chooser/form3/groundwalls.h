#pragma once

// Chooser page of step 5, walls against the ground (page frame 3): one tab frame per tab 1 to 5,
// every control an array indexed by the tab. The party-wall page's controls without the
// main-leaf mass box.

#include "chooser/form3/furniture.h"

namespace chooser::form3 {

struct GroundWallPage
{
    explicit GroundWallPage(Furniture &window);

    ui::ControlArray<ui::Frame> Frame_Paso05_MT; // in Frame_Pasos(3)

    ui::ControlArray<ui::Label> Paso05_MT_Label01;     // "Solución escogida"
    ui::ControlArray<ui::Label> Paso05_MT_Label02;     // type code
    ui::ControlArray<ui::Label> Paso05_MT_Label03;     // type description
    ui::ControlArray<ui::Label> Paso05_MT_Label04;     // subtype prompt
    ui::ControlArray<ui::Label> Paso05_MT_Label05;     // " Código"
    ui::ControlArray<ui::TextBox> Paso05_MT_Text01;   // subtype code
    // Leaf row: header 06 over Combo01, token 07, header 08 over Combo02, token 09.
    ui::ControlArray<ui::Label> Paso05_MT_Label06;
    ui::ControlArray<ui::ComboBox> Paso05_MT_Combo01;
    ui::ControlArray<ui::Label> Paso05_MT_Label07;
    ui::ControlArray<ui::Label> Paso05_MT_Label08;
    ui::ControlArray<ui::ComboBox> Paso05_MT_Combo02;
    ui::ControlArray<ui::Label> Paso05_MT_Label09;
    ui::ControlArray<ui::Label> Paso05_MT_Label10;     // notes on the two value levels
    ui::ControlArray<ui::Label> Paso05_MT_Label11;     // value-level prompt
    ui::ControlArray<ui::OptionButton> Paso05_MT_Option1; // minimum
    ui::ControlArray<ui::OptionButton> Paso05_MT_Option2; // mean
    ui::ControlArray<ui::Label> Paso05_MT_Label12;     // empty caption box
};

} // namespace chooser::form3
