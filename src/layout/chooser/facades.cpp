// Facade page (step 2, page frame 0): ten tabs laid out alike. It is the reference page: the
// other pages take its tab-1 frame and copy many of its controls.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"

namespace layout::chooserpage {

void placeFacades(chooser::Form3 &f)
{
    const ui::Frame &page = f.Frame_Pasos(0);
    for (int i : f.Frame_Paso02_FC.indices()) {
        ui::Frame &tab = f.Frame_Paso02_FC(i);
        ui::Label &prompt = f.Paso02_FC_Label17(i);
        ui::Label &mass = f.Paso02_FC_Label09(i);
        ui::Frame &ventilation = f.Paso02_Frame01(i);
        place(f, {
            // control                          top     left                 width                  height
            {tab,                               0,      0,                   widthOf(page),         heightOf(page)},
            // Header column: title, type code, description.
            {f.Paso02_FC_Label04(i),            115,    152,                 176,                   keep},
            {f.Paso02_FC_Label05(i),            140,    152,                 176,                   keep},
            {f.Paso02_FC_Label06(i),            165,    152,                 176,                   62},
            // Code column; the code box is as high as the leaf lists.
            {f.Paso02_FC_Text01(i),             151,    694,                 84,                    heightOf(f.Paso02_FC_Combo01(i))},
            {f.Paso02_FC_Label10(i),            135,    689,                 94,                    38},
            // Layer formula: Label01 [Combo01] Label02 [Combo02] Label03, column headers 12 and 14.
            {f.Paso02_FC_Label01(i),            135,    343,                 36,                    38},
            {f.Paso02_FC_Combo01(i),            149,    389,                 75,                    keep},
            {f.Paso02_FC_Label12(i),            135,    384,                 85,                    38},
            {f.Paso02_FC_Label02(i),            135,    474,                 74,                    38},
            {f.Paso02_FC_Label14(i),            135,    553,                 90,                    38},
            {f.Paso02_FC_Combo02(i),            149,    558,                 80,                    keep},
            {f.Paso02_FC_Label03(i),            135,    648,                 37,                    38},
            {f.Paso02_FC_Label07(i),            115,    343,                 443,                   keep},
            // Out of sight, right of the tab.
            {f.Paso02_FC_Label11(i),            keep,   2 * widthOf(tab),    keep,                  keep},
            {f.Paso02_FC_Label13(i),            keep,   2 * widthOf(tab),    keep,                  keep},
            {f.Paso02_FC_Label15(i),            keep,   2 * widthOf(tab),    keep,                  keep},
            // Cladding fixing.
            {f.Paso02_FC_Label16(i),            180,    343,                 441,                   44},
            {f.Paso02_FC_Combo03(i),            198,    348,                 285,                   keep},
            // Value levels from the left margin, the main-leaf mass to their right.
            {prompt,                            239,    margin(),            591,                   100},
            {f.Paso02_FC_OptBut01_min(i),       257,    leftOf(prompt),      widthOf(prompt),       26},
            {f.Paso02_FC_OptBut01_med(i),       283,    leftOf(prompt),      widthOf(prompt),       26},
            {f.Paso02_FC_OptBut01_max(i),       309,    leftOf(prompt),      widthOf(prompt),       26},
            // Ventilation of the cavity, across the page to 781 px, right under the levels; its
            // options fill its width, each as high as its two lines.
            {ventilation,                       341,    margin(),            781 - margin(),        keep},
            {f.Paso02_FC_Label18(i),            0,      0,                   widthOf(ventilation),  16},
            {f.Paso02_FC_OptBut02_1(i),         16,     0,                   widthOf(ventilation),  31},
            {f.Paso02_FC_OptBut02_2(i),         47,     0,                   widthOf(ventilation),  31},
            {f.Paso02_FC_OptBut02_3(i),         78,     0,                   widthOf(ventilation),  31},
            {ventilation,                       keep,   keep,                keep,                  3 * 31 + 16},
            {mass,                              239,    rightOf(prompt) + 5, 146,                   100},
            {f.Paso02_FC_Text02(i),             259,    leftOf(mass) + 10,   126,                   13},
        });
        ventilation.setBorderStyle(0);
        desktop::yield();
    }
}

void refreshFacades(AppContext &ctx, chooser::Form3 &f)
{
    const int t = f.Form3_Pestana;
    fitDropDowns(ctx, {&f.Paso02_FC_Combo01(t), &f.Paso02_FC_Combo02(t), &f.Paso02_FC_Combo03(t)});

    const ui::PictureBox &header = f.PictHor(0);
    const ui::PictureBox &prompt = f.PictHor(2);
    const ui::PictureBox &levels = f.PictHor(4);
    drawLines(f, {
        // line  shown                                                         top             left            width
        {0,      true,                                                         114,            152,            177},
        {1,      true,                                                         228,            leftOf(header), widthOf(header)},
        {2,      true,                                                         topOf(header),  343,            442},
        {3,      f.Paso02_FC_Label16(t).visible(),                             180,            leftOf(prompt), widthOf(prompt)},
        {4,      f.Paso02_FC_Label17(t).visible(),                             238,            40,             590},
        {5,      f.Paso02_FC_Label09(t).backColor() == ui::rgb(255, 102, 0),   topOf(levels),  634,            147},
        // Along the ventilation frame, from where line 4 starts.
        {6,      f.Paso02_Frame01(t).visible(),                                341,            leftOf(levels), 741},
    }, 7);
}

} // namespace layout::chooserpage
