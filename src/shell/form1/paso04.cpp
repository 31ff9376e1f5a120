/*
 * Builds the step 4 party-wall page inside FramePaso(4): five overlapping sets of controls, one
 * per tab, and a single note panel that belongs to no tab. The initialiser list creates the title,
 * tab strip, frames and their children in dependency order. The body then creates the type buttons
 * from a table, splits them between two pictures by cavity, and places everything. It sets no
 * initial choice or visibility.
 */
#include "shell/form1/paso04.h"

#include "questions/questions.h"
#include "shell/artwork.h"
#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

// Used as the strip's tab count and as the upper index of every array, which all start at 1.
constexpr int tabs = 5;

// Creates the controls that live in the window's own arrays, under index 4 for the title and 6 for
// the picture, then returns the frame so that the call can be the tab strip's parent argument.
ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(4);
    ui::Label &title = w.TitPaso.create(4, &p);
    title.setCaption(u"Cerramientos: Diseño de las medianerías del edificio"_s);
    place(title, 39, 10, 793.33, tw(615));
    place(w.DatosPort_Image01.create(6, &p), 674, 10, 115, 116);
    return p;
}

template<class T>
auto in(ui::ControlArray<T> &containers)
{
    // The explicit return type converts each element's address to a ui::Control pointer, so one
    // callable shape serves both frames and pictures as containers.
    return [&containers](int i) -> ui::Control * { return &containers(i); };
}

struct TypeButton
{
    ui::ControlArray<ui::ImageOption> Paso04Page::*member;
    int number;
    // Decides the parent picture, and left is measured inside that picture. ME1 and ME4 can
    // therefore both have left 30 without colliding.
    bool cavity; // in Paso04_Picture02, else Paso04_Picture01
    double left; // twips; every button stands at Top 1290 twips
};

const TypeButton typeButtons[] = {
    {&Paso04Page::Paso04_ME1, 1, false, 30}, {&Paso04Page::Paso04_ME2, 2, false, 1680},
    {&Paso04Page::Paso04_ME3, 3, false, 3330}, {&Paso04Page::Paso04_ME4, 4, true, 30},
    {&Paso04Page::Paso04_ME5, 5, true, 1680}, {&Paso04Page::Paso04_ME6, 6, true, 3380},
    {&Paso04Page::Paso04_ME7, 7, true, 5020},
};

} // namespace

// Declaration order in the struct governs construction. Paso04_Frame02 must precede its options
// and pictures, and Paso04_Picture_Ados must precede the label that takes its address as parent.
Paso04Page::Paso04Page(Window &w)
    : Paso04_TabStrip01(&page(w), u"Paso04_TabStrip01"_s)
    , Paso04_Frame02(array<ui::Frame>(u"Paso04_Frame02"_s, 1, tabs, &w.FramePaso(4)))
    , Paso04_OptionA(array<ui::OptionButton>(u"Paso04_OptionA"_s, 1, tabs, in(Paso04_Frame02)))
    , Paso04_OptionB(array<ui::OptionButton>(u"Paso04_OptionB"_s, 1, tabs, in(Paso04_Frame02)))
    , Paso04_Picture01(array<ui::PictureBox>(u"Paso04_Picture01"_s, 1, tabs, in(Paso04_Frame02)))
    , Paso04_Picture02(array<ui::PictureBox>(u"Paso04_Picture02"_s, 1, tabs, in(Paso04_Frame02)))
    , Paso04_Frame01(array<ui::Frame>(u"Paso04_Frame01"_s, 1, tabs, &w.FramePaso(4)))
    , Paso04_Label02(array<ui::Label>(u"Paso04_Label02"_s, 1, tabs, in(Paso04_Frame01)))
    , Paso04_Option01(array<ui::OptionButton>(u"Paso04_Option01"_s, 1, tabs, in(Paso04_Frame01)))
    , Paso04_Option02(array<ui::OptionButton>(u"Paso04_Option02"_s, 1, tabs, in(Paso04_Frame01)))
    , Paso04_Frame03(array<ui::Frame>(u"Paso04_Frame03"_s, 1, tabs, &w.FramePaso(4)))
    , Paso04_Label03(array<ui::Label>(u"Paso04_Label03"_s, 1, tabs, in(Paso04_Frame03)))
    , Paso04_Picture_Ados(&w.FramePaso(4), u"Paso04_Picture_Ados"_s)
    , Paso04_PictureLabel1(&Paso04_Picture_Ados, u"Paso04_PictureLabel1"_s)
{
    Paso04_TabStrip01.setTabCount(tabs);
    place(Paso04_TabStrip01, 39, 30, 476, 20);

    for (const TypeButton &b : typeButtons) {
        ui::ControlArray<ui::PictureBox> &picture = b.cavity ? Paso04_Picture02 : Paso04_Picture01;
        // The number is not padded here, so 4 gives Paso04_ME4, in line with the member name.
        const QString name = u"Paso04_ME%1"_s.arg(b.number);
        // Replaces the default-constructed member with five buttons, one in each tab's picture;
        // each() below needs them to exist.
        this->*b.member = array<ui::ImageOption>(name, 1, tabs, in(picture));
        each(this->*b.member, [&](int, ui::ImageOption &o) {
            o.setCaption(name);
            place(o, tw(b.left), tw(1290), 108, 108);
        });
    }

    const ui::Picture withoutCavity = artwork::typeGrid(u"medianerias-1"_s);
    const ui::Picture withCavity = artwork::typeGrid(u"medianerias-2"_s);
    for (int i = 1; i <= tabs; ++i) {
        place(Paso04_Frame01(i), 39, 70, 185, 110);
        Paso04_Label02(i).setCaption(questions::text(questions::Question::PartyWallHabitableRooms));
        place(Paso04_Label02(i), 0, 0, 185, 26);
        Paso04_Option01(i).setCaption(u"Sí"_s);
        place(Paso04_Option01(i), 0, 31, 185, tw(255));
        Paso04_Option02(i).setCaption(u"No"_s);
        place(Paso04_Option02(i), 0, 53, 185, tw(255));

        place(Paso04_Frame03(i), 39, 170, 600, 14);
        Paso04_Label03(i).setCaption(u"Seleccione la sección tipo de su medianería:"_s);
        place(Paso04_Label03(i), 0, 0, 600, tw(255));

        // Shares its top left corner with Paso04_Frame01, which is 185 wide. The options inside
        // start at 207, to the right of that question.
        place(Paso04_Frame02(i), 39, 70, 600, 357);
        Paso04_OptionA(i).setCaption(u"Sin cámara de aire"_s);
        place(Paso04_OptionA(i), 207, 26, 393, tw(375));
        Paso04_OptionB(i).setCaption(u"Con cámara de aire"_s);
        place(Paso04_OptionB(i), 207, 26 + tw(375), 393, tw(375));
        // The picture's top on the page is 70 + 114 = 184, exactly where the prompt frame ends
        // (170 + 14). The second picture is wider because its row holds four buttons instead of
        // three.
        place(Paso04_Picture01(i), 0, 114, 332, 196);
        place(Paso04_Picture02(i), 0, 114, 446, 196);
        Paso04_Picture01(i).setPicture(withoutCavity);
        Paso04_Picture02(i).setPicture(withCavity);
    }

    // Starts at the page's origin and is as wide as the title, so it overlaps the tab strip and
    // the frames below it. It must be hidden for the tabs to be usable.
    place(Paso04_Picture_Ados, 0, 0, 793.33, 378.67);
    Paso04_PictureLabel1.setCaption(
        u"Los elementos que separan dos edificios se consideran separadoras entre viviendas."_s);
    // Inset by tw(100) on the left; taking tw(200) off the width leaves the same margin on the
    // right.
    place(Paso04_PictureLabel1, tw(100), 172, 793.33 - tw(200), tw(255));
}

} // namespace shell::form1
