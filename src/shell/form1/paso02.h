#pragma once

// Form1, step 2 page (facades), FramePaso(2). Every array but Paso02_Label03 has one element
// per facade tab, 1..10.

#include "shell/form1/window.h"

namespace shell::form1 {

struct Paso02Page
{
    explicit Paso02Page(Window &w);

    // name                                            kind              index  container            design caption
    //  TitPaso(2)                                        label             2      FramePaso(2)         "Cerramientos: Diseño de las fachadas del edificio"
    //  DatosPort_Image01(4)                              image             4      FramePaso(2)         (step picture)
    ui::TabStrip Paso02_TabStrip01;                    // tab strip, 10 tabs -     FramePaso(2)
    ui::ControlArray<ui::Frame> Paso02_Frame02;        // frame             1..10  FramePaso(2)         (type area)
    ui::ControlArray<ui::PictureBox> Paso02_Picture02; // picture box       1..10  Paso02_Frame02(i)    (no air chamber)
    ui::ControlArray<ui::PictureBox> Paso02_Picture03; // picture box       1..10  Paso02_Frame02(i)    (unventilated chamber)
    ui::ControlArray<ui::PictureBox> Paso02_Picture04; // picture box       1..10  Paso02_Frame02(i)    (ventilated chamber)
    ui::ControlArray<ui::OptionButton> Paso02_Option01; // option button    1..10  Paso02_Frame02(i)    "Sin cámara de aire"
    ui::ControlArray<ui::OptionButton> Paso02_Option02; // option button    1..10  Paso02_Frame02(i)    "Con cámara de aire sin ventilar"
    ui::ControlArray<ui::OptionButton> Paso02_Option03; // option button    1..10  Paso02_Frame02(i)    "Con cámara de aire ventilada"
    ui::ControlArray<ui::VScrollBar> Paso02_VScroll01; // scroll bar        1..10  Paso02_Frame02(i)
    ui::ControlArray<ui::VScrollBar> Paso02_VScroll02; // scroll bar        1..10  Paso02_Frame02(i)
    ui::ControlArray<ui::VScrollBar> Paso02_VScroll03; // scroll bar        1..10  Paso02_Frame02(i)
    // Facade types: Opciones, 1..10, captions their own names.
    ui::ControlArray<ui::ImageOption> Paso02_FC01, Paso02_FC02, Paso02_FC03, Paso02_FC04, Paso02_FC05, // Paso02_Picture02(i)
        Paso02_FC06, Paso02_FC07, Paso02_FC08, Paso02_FC09, Paso02_FC10;                               // Paso02_Picture02(i)
    ui::ControlArray<ui::ImageOption> Paso02_FC11, Paso02_FC12, Paso02_FC13, Paso02_FC14, Paso02_FC15, // Paso02_Picture03(i)
        Paso02_FC16, Paso02_FC17, Paso02_FC18, Paso02_FC19, Paso02_FC20, Paso02_FC21, Paso02_FC22;     // Paso02_Picture03(i)
    ui::ControlArray<ui::ImageOption> Paso02_FC23, Paso02_FC24, Paso02_FC25, Paso02_FC26, Paso02_FC27, // Paso02_Picture04(i)
        Paso02_FC28;                                                                                   // Paso02_Picture04(i)
    ui::ControlArray<ui::Frame> Paso02_Frame03;        // frame             1..10  FramePaso(2)         (the question)
    ui::ControlArray<ui::Label> Paso02_Label05;        // label             1..10  Paso02_Frame03(i)
    ui::ControlArray<ui::OptionButton> Paso02_OptionA; // option button     1..10  Paso02_Frame03(i)    "Sí"
    ui::ControlArray<ui::OptionButton> Paso02_OptionB; // option button     1..10  Paso02_Frame03(i)    "No"
    ui::ControlArray<ui::Frame> Paso02_Frame01;        // frame             1..10  FramePaso(2)         (kind, openings, window)
    ui::ControlArray<ui::Label> Paso02_Label04;        // label             1..10  Paso02_Frame01(i)    "¿Qué tipo de fachada es?"
    ui::ControlArray<ui::ComboBox> Paso02_Combo01;     // combo, editable   1..10  Paso02_Frame01(i)
    ui::ControlArray<ui::Label> Paso02_Label02;        // label             1..10  Paso02_Frame01(i)    "Porcentaje de huecos en fachada (%)"
    ui::ControlArray<ui::TextBox> Paso02_Text01;       // text box          1..10  Paso02_Frame01(i)
    ui::ControlArray<ui::Label> Paso02_Label07;        // label             1..10  Paso02_Frame01(i)    " RAtr de la ventana"
    ui::ControlArray<ui::TextBox> Paso02_Text02;       // text box          1..10  Paso02_Frame01(i)
    ui::ControlArray<ui::Frame> Paso02_Frame04;        // frame             1..10  FramePaso(2)         (type prompt)
    ui::ControlArray<ui::Label> Paso02_Label06;        // label             1..10  Paso02_Frame04(i)    "Seleccione la sección tipo de su fachada:"
    ui::PictureBox Paso02_Picture01;                   // picture box       -      FramePaso(2)         (intro picture, topmost)
    ui::Image Paso02_Image01;                          // image             -      Paso02_Picture01
    ui::ControlArray<ui::Label> Paso02_Label03;        // label             0..1   Paso02_Picture01
};

} // namespace shell::form1
