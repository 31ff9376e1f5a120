#pragma once

// The help picture window: shows one of ten help pages over the main window's client area.

#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace shell {

class Form2 : public ui::Form
{
public:
    Form2();

    int Ayuda = 0;   // the page to show, 1..10
    int NumPaso = 0; // the chooser page to restore on accept

    // name                                                kind              index  container
    ui::ControlArray<ui::PictureBox> Form2_PictureVentanas; // picture box     0..2   Form2 (title band, content, footer)
    ui::VScrollBar Form2_VentanasVScroll;                  // scroll bar        -      Form2
    ui::CommandButton fr2_Aceptar;                         // graphical button  -      Form2
};

} // namespace shell
