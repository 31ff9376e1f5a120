#pragma once

// Form1, window frame: the controls that lie on the window itself and the arrays that every
// page adds elements to (TitPaso, DatosPort_Image01).

#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace shell::form1 {

struct Window
{
    explicit Window(ui::Form &form);

    // name                                      kind              index   container           design caption
    ui::ControlArray<ui::Frame> FramePaso;       // frame          0..19   window              "Paso 00" ... "Paso 18"
    ui::PictureBox Banner;                       // picture box    -       window
    ui::ControlArray<ui::PictureBox> Ayuda_Picture1; // picture box 0..8   window              (help icons, note panels)
    ui::Image ANivel2_Image01;                   // image          -       Ayuda_Picture1(8)
    ui::ControlArray<ui::Label> TitPaso;         // label          0..31   each page; 28..30 in Ayuda_Picture1(2),(5),(7), 31 in (8)
    ui::ControlArray<ui::Image> DatosPort_Image01; // image        0..19   3, 15, 16, 19 in Banner; the others on their pages
    ui::CommandButton salir;                     // command button -       window              "Salir"
    ui::CommandButton PasoAnterior;              // command button -       window              "Anterior"
    ui::CommandButton PasoSiguiente;             // command button -       window              "Siguiente"
    ui::Frame FrameMenu;                         // frame          -       window
    ui::ControlArray<ui::OptionButton> Menu_Pasos; // option button (graphical) 0..19 FrameMenu
    ui::ControlArray<ui::PictureBox> PictHor;    // picture box    0 (1..5 loaded at start-up) window
    ui::ControlArray<ui::PictureBox> PictVert;   // picture box    0 (1..5 loaded at start-up) window
    ui::PictureBox ToolTip;                      // picture box    -       window              (floating tooltip panel)
    ui::Label ToolTip_Label01;                   // label, auto-size -     ToolTip
    ui::Timer Timer1;                            // timer, 50 ms   -       window
};

} // namespace shell::form1
