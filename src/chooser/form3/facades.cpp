/*
 * Builds the facade page inside page frame 0: one frame for each tab 1 to 10, then the labels,
 * combos, text boxes and option buttons as arrays over the same tabs. Each entry gives its index
 * range, its container and, where it needs one, a design. C++ initialises the members in the
 * header's declaration order, whatever order is written here, so a container such as
 * Paso02_Frame01 has to be declared before the controls placed in it. The constructor body then
 * goes over the finished tab frames to caption them.
 */
#include "chooser/form3/facades.h"

namespace chooser::form3 {

namespace {

// The tab number is padded with zeros to two digits: tab 3 gives "Frame_Paso02_FC - 03" and tab 10
// gives "Frame_Paso02_FC - 10".
Design tabFrame(int tab)
{
    return captioned(QStringLiteral("Frame_Paso02_FC - %1").arg(tab, 2, 10, QLatin1Char('0')));
}

Design hiddenLabel(double top)
{
    Design d = heightTwips(255);
    // The Design fields written directly here hold twips divided by 15, so a top of 2160 becomes
    // 144 and the width becomes 145. No left is set.
    d.top = top / 15;
    d.width = 2175.0 / 15;
    return d;
}

} // namespace

//   control                                  tabs   container                 design
FacadePage::FacadePage(Furniture &w)
    : FORM3_ELEMENTS(Frame_Paso02_FC,         1, 10, in(w.Frame_Pasos(0)))
    , FORM3_ELEMENTS(Paso02_FC_Label04,       1, 10, inTab(Frame_Paso02_FC),  heightTwips(255))
    , FORM3_ELEMENTS(Paso02_FC_Label05,       1, 10, inTab(Frame_Paso02_FC),  heightTwips(255))
    , FORM3_ELEMENTS(Paso02_FC_Label06,       1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_Label07,       1, 10, inTab(Frame_Paso02_FC),  heightTwips(255))
    , FORM3_ELEMENTS(Paso02_FC_Label01,       1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_Combo01,       1, 10, inTab(Frame_Paso02_FC),  combo())
    , FORM3_ELEMENTS(Paso02_FC_Label02,       1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_Combo02,       1, 10, inTab(Frame_Paso02_FC),  combo())
    , FORM3_ELEMENTS(Paso02_FC_Label03,       1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_Label12,       1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_Label14,       1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_Label10,       1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_Text01,        1, 10, inTab(Frame_Paso02_FC),  readOnly().aligned(ui::AlignCenter))
    , FORM3_ELEMENTS(Paso02_FC_Label16,       1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_Combo03,       1, 10, inTab(Frame_Paso02_FC),  combo())
    , FORM3_ELEMENTS(Paso02_FC_Label17,       1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_OptBut01_min,  1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_OptBut01_med,  1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_OptBut01_max,  1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_Label09,       1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_Text02,        1, 10, inTab(Frame_Paso02_FC),  readOnly().aligned(ui::AlignCenter).flat())
    , FORM3_ELEMENTS(Paso02_Frame01,          1, 10, inTab(Frame_Paso02_FC))
    , FORM3_ELEMENTS(Paso02_FC_Label18,       1, 10, inTab(Paso02_Frame01))
    , FORM3_ELEMENTS(Paso02_FC_OptBut02_1,    1, 10, inTab(Paso02_Frame01))
    , FORM3_ELEMENTS(Paso02_FC_OptBut02_2,    1, 10, inTab(Paso02_Frame01))
    , FORM3_ELEMENTS(Paso02_FC_OptBut02_3,    1, 10, inTab(Paso02_Frame01))
    , FORM3_ELEMENTS(Paso02_FC_Label08,       1, 10, inTab(Frame_Paso02_FC),  twips(120, 1440, 2175, 255))
    , FORM3_ELEMENTS(Paso02_FC_Label11,       1, 10, inTab(Frame_Paso02_FC),  hiddenLabel(2160))
    , FORM3_ELEMENTS(Paso02_FC_Label13,       1, 10, inTab(Frame_Paso02_FC),  hiddenLabel(2640))
    , FORM3_ELEMENTS(Paso02_FC_Label15,       1, 10, inTab(Frame_Paso02_FC),  hiddenLabel(3120))
{
    // The caption differs from tab to tab, so it is applied frame by frame once the array exists.
    Frame_Paso02_FC.forEach([](int tab, ui::Frame &frame) { applyDesign(frame, tabFrame(tab)); });
}

} // namespace chooser::form3
