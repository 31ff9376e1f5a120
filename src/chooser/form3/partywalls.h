#pragma once

// Chooser page of step 4, party walls (page frame 2): one tab frame per party-wall tab 1 to 5,
// every control an array indexed by the tab.

#include "chooser/form3/furniture.h"

namespace chooser::form3 {

struct PartyWallPage
{
    explicit PartyWallPage(Furniture &window);

    ui::ControlArray<ui::Frame> Frame_Paso04_ME; // in Frame_Pasos(2)

    ui::ControlArray<ui::Label> Paso04_ME_Label01;     // "Solución escogida"
    ui::ControlArray<ui::Label> Paso04_ME_Label02;     // type code
    ui::ControlArray<ui::Label> Paso04_ME_Label03;     // type description
    ui::ControlArray<ui::Label> Paso04_ME_Label04;     // subtype prompt
    ui::ControlArray<ui::Label> Paso04_ME_Label05;     // " Código"
    ui::ControlArray<ui::TextBox> Paso04_ME_Text01;   // subtype code
    // Leaf row: header 06 over Combo01, token 07, header 08 over Combo02, token 09.
    ui::ControlArray<ui::Label> Paso04_ME_Label06;
    ui::ControlArray<ui::ComboBox> Paso04_ME_Combo01;
    ui::ControlArray<ui::Label> Paso04_ME_Label07;
    ui::ControlArray<ui::Label> Paso04_ME_Label08;
    ui::ControlArray<ui::ComboBox> Paso04_ME_Combo02;
    ui::ControlArray<ui::Label> Paso04_ME_Label09;
    ui::ControlArray<ui::Label> Paso04_ME_Label10;     // spare, kept hidden
    ui::ControlArray<ui::Label> Paso04_ME_Label11;     // value-level prompt
    ui::ControlArray<ui::OptionButton> Paso04_ME_Option1; // minimum
    ui::ControlArray<ui::OptionButton> Paso04_ME_Option2; // mean
    ui::ControlArray<ui::Label> Paso04_ME_Label12;     // main-leaf mass caption
    ui::ControlArray<ui::TextBox> Paso04_ME_Text02;   // main-leaf mass
};

} // namespace chooser::form3
