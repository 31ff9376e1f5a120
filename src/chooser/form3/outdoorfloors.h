#pragma once

// Chooser page of step 6, floors over outdoor air (page frame 6): a single tab frame, every
// control element 1 of a per-tab array, the roles of a roof tab.

#include "chooser/form3/furniture.h"

namespace chooser::form3 {

struct OutdoorFloorPage
{
    explicit OutdoorFloorPage(Furniture &window);

    ui::ControlArray<ui::Frame> Frame_Paso06_ST; // in Frame_Pasos(6)

    ui::ControlArray<ui::Label> Paso06_ST_Label1;     // "Solución escogida"
    ui::ControlArray<ui::Label> Paso06_ST_Label2;     // type code
    ui::ControlArray<ui::Label> Paso06_ST_Label3;     // type description
    ui::ControlArray<ui::Label> Paso06_ST_Label4;     // subtype prompt
    ui::ControlArray<ui::Label> Paso06_ST_Label5;     // " Código"
    ui::ControlArray<ui::TextBox> Paso06_ST_Text01;   // subtype code
    ui::ControlArray<ui::Label> Paso06_ST_Label6;     // leading formula tokens
    ui::ControlArray<ui::Label> Paso06_ST_Label7;     // supporting-structure header
    ui::ControlArray<ui::ComboBox> Paso06_ST_Combo01; // supporting structure
    ui::ControlArray<ui::Label> Paso06_ST_Label10;    // trailing formula token
    ui::ControlArray<ui::Label> Paso06_ST_Label8;     // mass caption
    ui::ControlArray<ui::TextBox> Paso06_ST_Text03;   // m
    ui::ControlArray<ui::Label> Paso06_ST_Label9;     // RA caption
    ui::ControlArray<ui::TextBox> Paso06_ST_Text02;   // RA
};

} // namespace chooser::form3
