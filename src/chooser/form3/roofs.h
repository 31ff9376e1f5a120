#pragma once

// Chooser page of step 3, roofs (page frame 1): one tab frame per roof tab 1 to 5, every control
// an array indexed by the tab.

#include "chooser/form3/furniture.h"

namespace chooser::form3 {

struct RoofPage
{
    explicit RoofPage(Furniture &window);

    ui::ControlArray<ui::Frame> Frame_Paso03_QB; // in Frame_Pasos(1)

    ui::ControlArray<ui::Label> Paso03_QB_Label1;     // "Solución escogida"
    ui::ControlArray<ui::Label> Paso03_QB_Label2;     // type code
    ui::ControlArray<ui::Label> Paso03_QB_Label3;     // type description
    ui::ControlArray<ui::Label> Paso03_QB_Label4;     // subtype prompt
    ui::ControlArray<ui::Label> Paso03_QB_Label5;     // " Código"
    ui::ControlArray<ui::TextBox> Paso03_QB_Text01;   // subtype code
    ui::ControlArray<ui::Label> Paso03_QB_Label6;     // layer formula
    ui::ControlArray<ui::Label> Paso03_QB_Label7;     // "Soporte resistente"
    ui::ControlArray<ui::ComboBox> Paso03_QB_Combo01; // supporting structure
    ui::ControlArray<ui::Label> Paso03_QB_Label10;    // "+RF"
    ui::ControlArray<ui::Label> Paso03_QB_Label8;     // " m (kg/m²)"
    ui::ControlArray<ui::TextBox> Paso03_QB_Text03;   // m
    ui::ControlArray<ui::Label> Paso03_QB_Label9;     // " RA (dBA)"
    ui::ControlArray<ui::TextBox> Paso03_QB_Text02;   // RA
    ui::ControlArray<ui::Label> Paso03_QB_Label11;    // what the RA adds to the catalogue's
};

} // namespace chooser::form3
