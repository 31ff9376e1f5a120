#pragma once

// Form1, project-data page: the frame over the whole window with the six project-data rows,
// and the cover picture box laid over them.

#include "shell/form1/window.h"

namespace shell::form1 {

struct ProjectData
{
    ProjectData(ui::Form &form, Window &w);

    // name                                        kind           index  container             design caption
    ui::Frame Fr_Datos;                            // frame         -     window
    //  DatosPort_Image01(1)                          image         1     Fr_Datos              (page background)
    //  TitPaso(20)                                   label         20    Fr_Datos              "Datos" CR LF "del proyecto"
    ui::ControlArray<ui::Label> Datos_Label02;     // label         0..5  Fr_Datos              "Nombre del proyecto:" ... "Constructor:"
    ui::ControlArray<ui::TextBox> Datos_Text01;    // text box      0..5  Fr_Datos
    ui::CommandButton Datos_Aceptar;               // command button (graphical) - Fr_Datos     "Aceptar"
    //  DatosPort_Image01(2)                          image         2     Fr_Datos              (opens the help document)
    ui::PictureBox DatosPort_Picture01;            // picture box   -     Fr_Datos              (cover pictures, over the rows)
    ui::ControlArray<ui::Label> DatosPort_Label03; // label         0..1  DatosPort_Picture01
    ui::Label SampleCatalogueNote;                 // label         -     DatosPort_Picture01   (the sample catalogue's line, at the covers' foot)
    //  DatosPort_Image01(0)                          image         0     DatosPort_Picture01   (hidden at start-up)
};

} // namespace shell::form1
