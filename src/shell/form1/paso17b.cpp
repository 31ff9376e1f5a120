/*
 * Builds the page for installation or activity rooms, with five tabs that each hold a full set of
 * questions and four picture choices. Controls nest two levels deep: the tab's main frame holds
 * the first question, the choices and two inner frames, and each inner frame holds one more yes/no
 * question. The initialisers create this tree from the outside in, then the loop gives each tab
 * the same captions and positions.
 */
#include "shell/form1/paso17b.h"

#include "questions/questions.h"
#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

// Last index of the control arrays, which start at 1, and also the tab count, so strip and arrays
// stay in step.
constexpr int tabs = 5;

// The indexes differ from one another: the frame and picture use 18, the title 19 and the second
// title 25. The second title starts at 10 + tw(375), where the first one ends.
ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(18);
    ui::Label &title = w.TitPaso.create(19, &p);
    title.setCaption(u"Diseño de recintos de instalaciones o de actividad"_s);
    place(title, 39, 10, 793.33, tw(375));
    place(w.TitPaso.create(25, &p), 39, 10 + tw(375), 793.33, tw(375));
    place(w.DatosPort_Image01.create(18, &p), 674, 10, 115, 116);
    return p;
}

// The stated return type turns a pointer to any container type into a plain ui::Control pointer.
// The array is held by reference, so it must outlive the returned function.
template<class T>
auto in(ui::ControlArray<T> &containers)
{
    return [&containers](int i) -> ui::Control * { return &containers(i); };
}

} // namespace

Paso17bPage::Paso17bPage(Window &w)
    : Paso17b_TabStrip01(&page(w), u"Paso17b_TabStrip01"_s)
    , Paso17b_Frame01(array<ui::Frame>(u"Paso17b_Frame01"_s, 1, tabs, &w.FramePaso(18)))
    , Paso17b_Label02(array<ui::Label>(u"Paso17b_Label02"_s, 1, tabs, in(Paso17b_Frame01)))
    , Paso17b_Option01(array<ui::OptionButton>(u"Paso17b_Option01"_s, 1, tabs, in(Paso17b_Frame01)))
    , Paso17b_Option02(array<ui::OptionButton>(u"Paso17b_Option02"_s, 1, tabs, in(Paso17b_Frame01)))
    , Paso17b_Label01(array<ui::Label>(u"Paso17b_Label01"_s, 1, tabs, in(Paso17b_Frame01)))
    , Paso17b_RI1(array<ui::ImageOption>(u"Paso17b_RI1"_s, 1, tabs, in(Paso17b_Frame01)))
    , Paso17b_RI2(array<ui::ImageOption>(u"Paso17b_RI2"_s, 1, tabs, in(Paso17b_Frame01)))
    , Paso17b_RI3(array<ui::ImageOption>(u"Paso17b_RI3"_s, 1, tabs, in(Paso17b_Frame01)))
    , Paso17b_RI4(array<ui::ImageOption>(u"Paso17b_RI4"_s, 1, tabs, in(Paso17b_Frame01)))
    , Paso17b_Frame02(array<ui::Frame>(u"Paso17b_Frame02"_s, 1, tabs, in(Paso17b_Frame01)))
    , Paso17b_Label03(array<ui::Label>(u"Paso17b_Label03"_s, 1, tabs, in(Paso17b_Frame02)))
    , Paso17b_Option03(array<ui::OptionButton>(u"Paso17b_Option03"_s, 1, tabs, in(Paso17b_Frame02)))
    , Paso17b_Option04(array<ui::OptionButton>(u"Paso17b_Option04"_s, 1, tabs, in(Paso17b_Frame02)))
    , Paso17b_Frame03(array<ui::Frame>(u"Paso17b_Frame03"_s, 1, tabs, in(Paso17b_Frame01)))
    , Paso17b_Label04(array<ui::Label>(u"Paso17b_Label04"_s, 1, tabs, in(Paso17b_Frame03)))
    , Paso17b_Option05(array<ui::OptionButton>(u"Paso17b_Option05"_s, 1, tabs, in(Paso17b_Frame03)))
    , Paso17b_Option06(array<ui::OptionButton>(u"Paso17b_Option06"_s, 1, tabs, in(Paso17b_Frame03)))
    , Paso17b_Picture01(&w.FramePaso(18), u"Paso17b_Picture01"_s)
    , Paso17b_Image01(&Paso17b_Picture01, u"Paso17b_Image01"_s)
{
    Paso17b_TabStrip01.setTabCount(tabs);
    place(Paso17b_TabStrip01, 39, 10 + tw(375), 376, 20);

    // Serves as the width of the option buttons and as the left edge of "No", so each "No" begins
    // exactly where its "Sí" ends.
    const double option = tw(550);
    for (int i = 1; i <= tabs; ++i) {
        place(Paso17b_Frame01(i), 39, 65, 600, 389);
        Paso17b_Label02(i).setCaption(questions::text(questions::Question::RoomProtectedNeighbour));
        place(Paso17b_Label02(i), 0, 0, 600, 35);
        Paso17b_Option01(i).setCaption(u"Sí"_s);
        place(Paso17b_Option01(i), 0, 13, option, tw(255));
        Paso17b_Option02(i).setCaption(u"No"_s);
        place(Paso17b_Option02(i), option, 13, option, tw(255));
        place(Paso17b_Label01(i), 0, 40, 600, 238);

        // The four choices stand in a row with gaps of 20: A ends at 50 + 87 = 137 and B starts at
        // 157, B ends at 337 and C starts at 357, C ends at 444 and D starts at 464. Changing one
        // width means moving the choices to its right.
        Paso17b_RI1(i).setCaption(u"A"_s);
        place(Paso17b_RI1(i), 50, 140, 87, 133);
        Paso17b_RI2(i).setCaption(u"B"_s);
        place(Paso17b_RI2(i), 157, 140, 180, 133);
        Paso17b_RI3(i).setCaption(u"C"_s);
        place(Paso17b_RI3(i), 357, 140, 87, 133);
        Paso17b_RI4(i).setCaption(u"D"_s);
        place(Paso17b_RI4(i), 464, 140, 87, 133);

        // The choices end at 140 + 133 = 273, so both inner frames start 10 below them. Positions
        // inside are relative to the inner frame, which is why the second and third questions use
        // the same numbers.
        place(Paso17b_Frame02(i), 0, 283, 600, 33 + tw(255));
        Paso17b_Label03(i).setCaption(questions::text(questions::Question::RoomSingleLeafEnclosure));
        place(Paso17b_Label03(i), 0, 0, 600, 33);
        Paso17b_Option03(i).setCaption(u"Sí"_s);
        place(Paso17b_Option03(i), 0, 13, option, tw(255));
        Paso17b_Option04(i).setCaption(u"No"_s);
        place(Paso17b_Option04(i), option, 13, option, tw(255));

        place(Paso17b_Frame03(i), 315, 283, 600, 33 + tw(255));
        Paso17b_Label04(i).setCaption(questions::text(questions::Question::RoomUnderRoof));
        place(Paso17b_Label04(i), 0, 0, 600, 33);
        Paso17b_Option05(i).setCaption(u"Sí"_s);
        place(Paso17b_Option05(i), 0, 13, option, tw(255));
        Paso17b_Option06(i).setCaption(u"No"_s);
        place(Paso17b_Option06(i), option, 13, option, tw(255));
    }

    // Placed once, outside the loop, because it belongs to the page and not to a tab.
    place(Paso17b_Picture01, 0, 0, 793.33, 378.67);
    place(Paso17b_Image01, 721, 359, 60, 18);
}

} // namespace shell::form1
