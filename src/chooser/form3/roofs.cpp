/*
 * Builds five tab frames inside page frame 1 and, for each kind of control, one copy per tab
 * inside the frame of the same number. The tab frames are the first member because members are
 * constructed in declaration order and the other arrays name them as their container. Controls of
 * one kind share one rectangle on all five tabs, whereas the frames differ, so the frames get
 * theirs from a table at the end. The text boxes are read-only, which leaves the combo as the
 * page's one input.
 */
#include "chooser/form3/roofs.h"

#include <array>

namespace chooser::form3 {

//   control                                 tabs  container                 design (twips: left, top, width, height)
RoofPage::RoofPage(Furniture &w)
    : FORM3_ELEMENTS(Frame_Paso03_QB,        1, 5, in(w.Frame_Pasos(1)))
    , FORM3_ELEMENTS(Paso03_QB_Label1,       1, 5, inTab(Frame_Paso03_QB),  twips(720, 2640, 2415, 255))
    , FORM3_ELEMENTS(Paso03_QB_Label2,       1, 5, inTab(Frame_Paso03_QB),  twips(720, 2880, 2415, 255))
    , FORM3_ELEMENTS(Paso03_QB_Label3,       1, 5, inTab(Frame_Paso03_QB),  twips(720, 3120, 2415, 255))
    , FORM3_ELEMENTS(Paso03_QB_Label4,       1, 5, inTab(Frame_Paso03_QB),  twips(720, 3360, 2415, 255))
    , FORM3_ELEMENTS(Paso03_QB_Label5,       1, 5, inTab(Frame_Paso03_QB),  twips(720, 3600, 2415, 255))
    , FORM3_ELEMENTS(Paso03_QB_Text01,       1, 5, inTab(Frame_Paso03_QB),  twips(720, 1320, 2415, 285).readOnly())
    , FORM3_ELEMENTS(Paso03_QB_Label6,       1, 5, inTab(Frame_Paso03_QB),  twips(720, 3840, 2415, 255))
    , FORM3_ELEMENTS(Paso03_QB_Label7,       1, 5, inTab(Frame_Paso03_QB),  twips(720, 4080, 2415, 255))
    , FORM3_ELEMENTS(Paso03_QB_Combo01,      1, 5, inTab(Frame_Paso03_QB),  twips(720, 840, 2415, 315))
    , FORM3_ELEMENTS(Paso03_QB_Label10,      1, 5, inTab(Frame_Paso03_QB),  twips(720, 4920, 2415, 255))
    , FORM3_ELEMENTS(Paso03_QB_Label8,       1, 5, inTab(Frame_Paso03_QB),  twips(720, 4320, 2415, 255))
    , FORM3_ELEMENTS(Paso03_QB_Text03,       1, 5, inTab(Frame_Paso03_QB),  twips(720, 2160, 2415, 285).readOnly())
    , FORM3_ELEMENTS(Paso03_QB_Label9,       1, 5, inTab(Frame_Paso03_QB),  twips(720, 4560, 2415, 255))
    , FORM3_ELEMENTS(Paso03_QB_Text02,       1, 5, inTab(Frame_Paso03_QB),  twips(720, 1800, 2415, 285).readOnly())
    , FORM3_ELEMENTS(Paso03_QB_Label11,      1, 5, inTab(Frame_Paso03_QB),  twips(720, 5160, 2415, 255))
{
    // The tab frames as designed (twips).
    const std::array<Design, 6> frames = {Design{},
                                          twips(720, 480, 3735, 6015),
                                          twips(6720, 360, 2175, 375),
                                          twips(6720, 600, 2175, 375),
                                          twips(6720, 840, 2175, 375),
                                          twips(6720, 1080, 2175, 735)};
    // The tab number is the index, so entry 0 is only a filler: tab 2 gets frames[2], 2175 by 375
    // twips at left 6720, top 360. The index is not range-checked, so a wider tab range needs more
    // rows here.
    Frame_Paso03_QB.forEach([&frames](int tab, ui::Frame &frame) { applyDesign(frame, frames[std::size_t(tab)]); });
}

} // namespace chooser::form3
