/*
 * Puts a step's wall-type option buttons into a chosen state by writing their values directly.
 */
#include "searchtest.h"

void SearchTest::wallType(int paso, int type)
{
    ui::ControlArray<ui::ImageOption> &buttons = paso == 7   ? f().Paso07_Option01
                                                 : paso == 8  ? f().Paso08_Option01
                                                 : paso == 10 ? f().Paso10_Option01
                                                              : f().Paso11_Option01;
    // Type 0 matches no index, so all five are set to 0.
    for (int i = 1; i <= 5; ++i)
        buttons(i).setValue(i == type ? 1 : 0);
}
