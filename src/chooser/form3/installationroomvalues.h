#pragma once

// Second chooser page of step 17b (page frame 13): the covering values of configurations B, C
// and D, one diagram each with its labels.

#include "chooser/form3/furniture.h"

namespace chooser::form3 {

struct InstallationRoomValuesPage
{
    explicit InstallationRoomValuesPage(Furniture &window);

    // 0 configuration B (wide), 1 configuration C, 2 configuration D.
    ui::ControlArray<ui::PictureBox> Frame_Paso17b_BCD_Picture2;
    // 0 to 3 in diagram 0, 4 and 5 in diagram 1, 6 and 7 in diagram 2.
    ui::ControlArray<ui::Label> Frame_Paso17b_BCD_Label01;
};

} // namespace chooser::form3
