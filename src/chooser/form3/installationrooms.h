#pragma once

// Chooser page of step 17b, installation rooms in configuration A (page frame 12): one tab frame
// per installation-room tab 1 to 5, every control an array indexed by the tab. Each tab holds
// the two wall-type buttons, the wall panel (leaf combos, code, value levels, leaf values) and
// the covering-combination panel.

#include "chooser/form3/furniture.h"

namespace chooser::form3 {

struct InstallationRoomPage
{
    explicit InstallationRoomPage(Furniture &window);

    ui::ControlArray<ui::Frame> Frame_Paso17b_A; // in Frame_Pasos(12)

    // Wall type: "TIPO B" (PV04) or "TRIPLE" (PV05).
    ui::ControlArray<ui::Label> Frame_Paso17b_Label;                // "Seleccione la separadora:"
    ui::ControlArray<ui::PictureBox> Frame_Paso17b_Picture1;
    ui::ControlArray<ui::ImageOption> Frame_Paso17b_Opciones1;      // in Frame_Paso17b_Picture1
    ui::ControlArray<ui::ImageOption> Frame_Paso17b_Opciones2;      // in Frame_Paso17b_Picture1
    ui::ControlArray<ui::Label> Frame_Paso17b_Nota;                 // why a wall type is struck

    // The wall panel; everything down to Paso17b_Text3 lies in it.
    ui::ControlArray<ui::Frame> Frame_Paso17b_A2;
    ui::ControlArray<ui::ComboBox> Paso17b_Combo01; // leaves H1, H2, H3 by type
    ui::ControlArray<ui::ComboBox> Paso17b_Combo02;
    ui::ControlArray<ui::ComboBox> Paso17b_Combo03;
    ui::ControlArray<ui::TextBox> Paso17b_Text1;    // the wall's code
    ui::ControlArray<ui::Label> Paso17b_Label00;    // caption of the code box
    // Layer formula: 01 before the first leaf, 02 over Combo01, 10 between Combo01 and Combo02,
    // 03 over Combo02, 04 between Combo02 and Combo03, 05 over Combo03, 06 after the last.
    ui::ControlArray<ui::Label> Paso17b_Label01;
    ui::ControlArray<ui::Label> Paso17b_Label02;
    ui::ControlArray<ui::Label> Paso17b_Label03;
    ui::ControlArray<ui::Label> Paso17b_Label04;
    ui::ControlArray<ui::Label> Paso17b_Label05;
    ui::ControlArray<ui::Label> Paso17b_Label06;
    ui::ControlArray<ui::Label> Paso17b_Label07;    // leaf-values box
    ui::ControlArray<ui::Label> Paso17b_Label08;    // value-level box
    ui::ControlArray<ui::Label> Paso17b_Label09;    // the panel's title
    ui::ControlArray<ui::Label> Paso17b_Label10;
    ui::ControlArray<ui::OptionButton> Paso17b_PV_Opt_min;
    ui::ControlArray<ui::OptionButton> Paso17b_PV_Opt_med;
    ui::ControlArray<ui::OptionButton> Paso17b_PV_Opt_max;
    ui::ControlArray<ui::TextBox> Paso17b_Text2;    // leaf mass
    ui::ControlArray<ui::TextBox> Paso17b_Text3;    // leaf RA

    // The covering-combination panel: the list and the ten values of the chosen combination.
    ui::ControlArray<ui::PictureBox> Frame_Paso17b_Picture2;
    ui::ControlArray<ui::ComboBox> Frame_Paso17b_Combo1; // pick only
    ui::ControlArray<ui::Label> Frame_Paso17b_Label01;
    ui::ControlArray<ui::Label> Frame_Paso17b_Label02;
    ui::ControlArray<ui::Label> Frame_Paso17b_Label03;
    ui::ControlArray<ui::Label> Frame_Paso17b_Label04;
    ui::ControlArray<ui::Label> Frame_Paso17b_Label05;
    ui::ControlArray<ui::Label> Frame_Paso17b_Label06;
    ui::ControlArray<ui::Label> Frame_Paso17b_Label07;
    ui::ControlArray<ui::Label> Frame_Paso17b_Label08;
    ui::ControlArray<ui::Label> Frame_Paso17b_Label09;
    ui::ControlArray<ui::Label> Frame_Paso17b_Label10;
    // The headings of the two groups of values: the installation room (01 to 05), the protected
    // room (06 to 10).
    ui::ControlArray<ui::Label> Frame_Paso17b_Recinto1;
    ui::ControlArray<ui::Label> Frame_Paso17b_Recinto2;
    // The list's heading; indexed 1 to 5 but not by tab: element 1 lies in tab 1's panel, 5 in
    // tab 2's, 4 in tab 3's, 3 in tab 4's and 2 in tab 5's.
    ui::ControlArray<ui::Label> Frame_Paso17b_Label000;
};

} // namespace chooser::form3
