#pragma once

// Chooser page of step 9, which is not in use (page frame 8): three leaf combos and a code box
// that nothing fills and that are never shown.

#include "chooser/form3/furniture.h"

namespace chooser::form3 {

struct UnusedStep9Page
{
    explicit UnusedStep9Page(Furniture &window);

    ui::ComboBox Paso09_PV_Combo01;
    ui::ComboBox Paso09_PV_Combo02;
    ui::ComboBox Paso09_PV_Combo03;
    ui::TextBox Paso09_PV_Text01;
};

} // namespace chooser::form3
