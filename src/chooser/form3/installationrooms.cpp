/*
 * Builds the installation-room page inside page frame 12 for tabs 1 to 5. Each tab frame holds
 * three containers: the picture box with the two wall-type buttons, the wall panel and the
 * covering-combination panel, and the remaining controls hang from one of these or from the tab
 * frame itself. The small functions at the top supply designs that carry a caption or a fixed
 * place. The containers must stay ahead of their contents in the header, since that order decides
 * construction. The body finishes what depends on the tab or breaks the pattern of one index per
 * tab.
 */
#include "chooser/form3/installationrooms.h"

namespace chooser::form3 {

namespace {

// Sets the size alone and leaves the position at the Design defaults. The fields take twips
// divided by 15, so 3300 by 2520 becomes 220 by 168.
Design widthHeightTwips(double width, double height)
{
    Design d;
    d.width = width / 15;
    d.height = height / 15;
    return d;
}

Design wallTypePrompt()
{
    return widthHeightTwips(2415, 255).withCaption(QStringLiteral("Seleccione la separadora:"));
}

// The two buttons differ only in left and caption. With a width of 1620, the one at 30 ends at
// 1650 and the one at 1680 ends at 3300, exactly the width given to Frame_Paso17b_Picture1. A
// wider button or a larger left would run past that edge.
Design wallTypeButton(double left, const QString &caption)
{
    return twips(left, 885, 1620, 1620).withCaption(caption);
}

// Shared by heading element 1 in the initialiser list and elements 2 to 5 in the constructor body,
// so that all five match. It ends at 240 + 2835 = 3075 twips, just short of the combination list,
// which starts at 3120.
Design combinationHeading()
{
    return twips(240, 120, 2835, 465).withCaption(QStringLiteral("Seleccione una combinación de recubrimientos y trasdosados"));
}

// Carries a caption and no geometry, so the two group headings keep the default position and size
// of a Design.
Design groupHeading(const QString &caption)
{
    Design d;
    d.caption = caption;
    return d;
}

Design combinationList()
{
    // This is the one combo on the page that asks for DropdownList, which limits the user to
    // picking an entry; the leaf combos take the default of combo().
    Design d = combo(ui::ComboBox::DropdownList);
    // Left, top and width become 208, 8 and 121 after the division by 15. The height stays as
    // combo() delivers it.
    d.left = 3120.0 / 15;
    d.top = 120.0 / 15;
    d.width = 1815.0 / 15;
    return d;
}

} // namespace

//   control                                      tabs  container                        design
InstallationRoomPage::InstallationRoomPage(Furniture &w)
    : FORM3_ELEMENTS(Frame_Paso17b_A,             1, 5, in(w.Frame_Pasos(12)))
    , FORM3_ELEMENTS(Frame_Paso17b_Label,         1, 5, inTab(Frame_Paso17b_A),          wallTypePrompt())
    , FORM3_ELEMENTS(Frame_Paso17b_Picture1,      1, 5, inTab(Frame_Paso17b_A),          widthHeightTwips(3300, 2520))
    , FORM3_ELEMENTS(Frame_Paso17b_Opciones1,     1, 5, inTab(Frame_Paso17b_Picture1),   wallTypeButton(30, QStringLiteral("PV04")))
    , FORM3_ELEMENTS(Frame_Paso17b_Opciones2,     1, 5, inTab(Frame_Paso17b_Picture1),   wallTypeButton(1680, QStringLiteral("PV05")))
    , FORM3_ELEMENTS(Frame_Paso17b_Nota,          1, 5, inTab(Frame_Paso17b_A))
    , FORM3_ELEMENTS(Frame_Paso17b_A2,            1, 5, inTab(Frame_Paso17b_A))
    , FORM3_ELEMENTS(Paso17b_Combo01,             1, 5, inTab(Frame_Paso17b_A2),         combo())
    , FORM3_ELEMENTS(Paso17b_Combo02,             1, 5, inTab(Frame_Paso17b_A2),         combo())
    , FORM3_ELEMENTS(Paso17b_Combo03,             1, 5, inTab(Frame_Paso17b_A2),         combo())
    , FORM3_ELEMENTS(Paso17b_Text1,               1, 5, inTab(Frame_Paso17b_A2),         readOnly())
    , FORM3_ELEMENTS(Paso17b_Label00,             1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_Label01,             1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_Label02,             1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_Label03,             1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_Label04,             1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_Label05,             1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_Label06,             1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_Label07,             1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_Label08,             1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_Label09,             1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_Label10,             1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_PV_Opt_min,          1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_PV_Opt_med,          1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_PV_Opt_max,          1, 5, inTab(Frame_Paso17b_A2))
    , FORM3_ELEMENTS(Paso17b_Text2,               1, 5, inTab(Frame_Paso17b_A2), readOnly())
    , FORM3_ELEMENTS(Paso17b_Text3,               1, 5, inTab(Frame_Paso17b_A2), readOnly())
    , FORM3_ELEMENTS(Frame_Paso17b_Picture2,      1, 5, inTab(Frame_Paso17b_A))
    , FORM3_ELEMENTS(Frame_Paso17b_Combo1,        1, 5, inTab(Frame_Paso17b_Picture2),   combinationList())
    , FORM3_ELEMENTS(Frame_Paso17b_Label01,       1, 5, inTab(Frame_Paso17b_Picture2))
    , FORM3_ELEMENTS(Frame_Paso17b_Label02,       1, 5, inTab(Frame_Paso17b_Picture2))
    , FORM3_ELEMENTS(Frame_Paso17b_Label03,       1, 5, inTab(Frame_Paso17b_Picture2))
    , FORM3_ELEMENTS(Frame_Paso17b_Label04,       1, 5, inTab(Frame_Paso17b_Picture2))
    , FORM3_ELEMENTS(Frame_Paso17b_Label05,       1, 5, inTab(Frame_Paso17b_Picture2))
    , FORM3_ELEMENTS(Frame_Paso17b_Label06,       1, 5, inTab(Frame_Paso17b_Picture2))
    , FORM3_ELEMENTS(Frame_Paso17b_Label07,       1, 5, inTab(Frame_Paso17b_Picture2))
    , FORM3_ELEMENTS(Frame_Paso17b_Label08,       1, 5, inTab(Frame_Paso17b_Picture2))
    , FORM3_ELEMENTS(Frame_Paso17b_Label09,       1, 5, inTab(Frame_Paso17b_Picture2))
    , FORM3_ELEMENTS(Frame_Paso17b_Label10,       1, 5, inTab(Frame_Paso17b_Picture2))
    , FORM3_ELEMENTS(Frame_Paso17b_Recinto1,      1, 5, inTab(Frame_Paso17b_Picture2),   groupHeading(QStringLiteral("Recinto de instalaciones o de actividad")))
    , FORM3_ELEMENTS(Frame_Paso17b_Recinto2,      1, 5, inTab(Frame_Paso17b_Picture2),   groupHeading(QStringLiteral("Recinto protegido")))
    , FORM3_ELEMENTS(Frame_Paso17b_Label000,      1, 1, inTab(Frame_Paso17b_Picture2),   combinationHeading())
{
    // The covering panel is 2175 twips high on tab 1 and 2179 on the other tabs.
    Frame_Paso17b_Picture2.forEach([](int tab, ui::PictureBox &panel) {
        // The literals are doubles so that the division keeps its fraction: tab 1 gets 145 and the
        // other tabs about 145.27. Integer division would give 145 for both and lose the
        // difference.
        panel.setHeight((tab == 1 ? 2175.0 : 2179.0) / 15);
    });

    // The heading's elements 2 to 5 lie in the panels of tabs 5, 4, 3 and 2.
    for (int element = 2; element <= 5; ++element)
        declareOne(Frame_Paso17b_Label000, element, Frame_Paso17b_Picture2(7 - element), combinationHeading());
}

} // namespace chooser::form3
