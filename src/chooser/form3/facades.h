#pragma once

// Chooser page of step 2, facades (page frame 0): one tab frame per facade tab 1 to 10, every
// control an array indexed by the tab.

#include "chooser/form3/furniture.h"

namespace chooser::form3 {

struct FacadePage
{
    explicit FacadePage(Furniture &window);

    ui::ControlArray<ui::Frame> Frame_Paso02_FC; // in Frame_Pasos(0)

    // Header: "Solución escogida", type code, type description, subtype prompt.
    ui::ControlArray<ui::Label> Paso02_FC_Label04;
    ui::ControlArray<ui::Label> Paso02_FC_Label05;
    ui::ControlArray<ui::Label> Paso02_FC_Label06;
    ui::ControlArray<ui::Label> Paso02_FC_Label07;

    // Layer formula: Label01, Combo01, Label02, Combo02, Label03; column headers 12 and 14.
    ui::ControlArray<ui::Label> Paso02_FC_Label01;
    ui::ControlArray<ui::ComboBox> Paso02_FC_Combo01; // main leaf
    ui::ControlArray<ui::Label> Paso02_FC_Label02;
    ui::ControlArray<ui::ComboBox> Paso02_FC_Combo02; // second leaf
    ui::ControlArray<ui::Label> Paso02_FC_Label03;
    ui::ControlArray<ui::Label> Paso02_FC_Label12;
    ui::ControlArray<ui::Label> Paso02_FC_Label14;

    // Code of the subtype.
    ui::ControlArray<ui::Label> Paso02_FC_Label10;
    ui::ControlArray<ui::TextBox> Paso02_FC_Text01;

    // Cladding fixing.
    ui::ControlArray<ui::Label> Paso02_FC_Label16;
    ui::ControlArray<ui::ComboBox> Paso02_FC_Combo03;

    // Value levels and the main-leaf mass.
    ui::ControlArray<ui::Label> Paso02_FC_Label17;
    ui::ControlArray<ui::OptionButton> Paso02_FC_OptBut01_min;
    ui::ControlArray<ui::OptionButton> Paso02_FC_OptBut01_med;
    ui::ControlArray<ui::OptionButton> Paso02_FC_OptBut01_max;
    ui::ControlArray<ui::Label> Paso02_FC_Label09;
    ui::ControlArray<ui::TextBox> Paso02_FC_Text02;

    // Ventilation of the cavity (ventilated types).
    ui::ControlArray<ui::Frame> Paso02_Frame01;
    ui::ControlArray<ui::Label> Paso02_FC_Label18;             // in Paso02_Frame01
    ui::ControlArray<ui::OptionButton> Paso02_FC_OptBut02_1;   // in Paso02_Frame01
    ui::ControlArray<ui::OptionButton> Paso02_FC_OptBut02_2;   // in Paso02_Frame01
    ui::ControlArray<ui::OptionButton> Paso02_FC_OptBut02_3;   // in Paso02_Frame01

    // Emptied or hidden by the page, never seen.
    ui::ControlArray<ui::Label> Paso02_FC_Label08;
    ui::ControlArray<ui::Label> Paso02_FC_Label11;
    ui::ControlArray<ui::Label> Paso02_FC_Label13;
    ui::ControlArray<ui::Label> Paso02_FC_Label15;
};

} // namespace chooser::form3
