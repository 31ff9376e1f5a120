#pragma once

// The controls and values of one separating-wall page (steps 7, 8, 10, 11), which share one
// design: the step-7 page has Paso07_PV_Combo01, the step-8 page Paso08_PV_Combo01 and so on.

#include "chooser/form3.h"

#include <array>

struct AppContext;
struct SeparatingWallState;

namespace chooser {

struct WallPage
{
    int paso;      // 7, 8, 10 or 11
    int frame;     // its Frame_Pasos element
    int resetFrom; // the first main-window step its choices clear
    ui::ControlArray<ui::Label> &Label;
    ui::TextBox &Text01;
    std::array<ui::ComboBox *, 4> Combo; // 1..3
    std::array<ui::OptionButton *, 3> Level; // minimum, mean, maximum
    ui::ControlArray<ui::TextBox> &Text02;
    // The shared-wall question: steps 7 and 10 only, null elsewhere.
    ui::Frame *FrameAA;
    ui::ControlArray<ui::OptionButton> *R1;
    int *Resp;

    SeparatingWallState &state;
};

WallPage wallPage(AppContext &ctx, int paso);

} // namespace chooser
