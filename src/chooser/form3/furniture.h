#pragma once

// The chooser window's own furniture, shared by every page: the page frames, banner, logos,
// type pictures, help panels, separator lines, tooltip, timer and accept button.

#include "chooser/form3/declare.h"

#include "platform/ui/form.h"

namespace chooser::form3 {

struct Furniture
{
    explicit Furniture(ui::Form &window);

    // One page frame per chooser page: 0 facades (step 2), 1 roofs (3), 2 party walls (4),
    // 3 walls against the ground (5), 4 step 7, 5 base slab (14), 6 floors over outdoor air (6),
    // 7 step 8, 8 step 9 (not in use), 9 step 10, 10 step 11, 11 interior partitions (13),
    // 12 installation rooms (17b), 13 second installation-room page. Declared first, so that
    // the rest of the furniture lies in front of them.
    ui::ControlArray<ui::Frame> Frame_Pasos;

    ui::PictureBox Banner;
    ui::Label Banner_Label1;
    // 0 glossary and 1 tutorial buttons on the window; 15, 16, 19 the logos in the banner.
    ui::ControlArray<ui::Image> DatosPort_Image01;

    ui::PictureBox Picture00; // picture of the chosen solution type
    ui::PictureBox Picture01; // frame of the roof picture
    ui::Image Picture01_Im;

    // 0 help icon; 1 return hint panel; 2 note panel; 3 installation-room note panel.
    ui::ControlArray<ui::PictureBox> Ayuda_Picture1;
    ui::Label Vuelta;                  // in Ayuda_Picture1(1)
    ui::ControlArray<ui::Label> Otros; // 0 in Ayuda_Picture1(2), 1 in Ayuda_Picture1(3)

    // Separator lines, on the window itself so that their coordinates are window coordinates.
    ui::ControlArray<ui::PictureBox> PictHor;
    ui::ControlArray<ui::PictureBox> PictVert;

    ui::PictureBox ToolTip;
    ui::Label ToolTip_Label01;
    ui::Timer Timer1; // 50 ms, running from load

    ui::CommandButton fr3_Aceptar; // graphical
};

} // namespace chooser::form3
