/*
 * Lays out the facade page in frame 2: a tab strip and, for each of its ten tabs, a full set of
 * frames, questions and picture grids with 28 type buttons. The sets of all tabs lie at the same
 * place, so only visibility and stacking tell them apart. Control arrays run from 1 to 10, one
 * element per tab, and the constructor builds containers before what stands in them. The type
 * buttons come last, from a table, once their pictures exist.
 */
#include "shell/form1/paso02.h"

#include "shell/artwork.h"
#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

// Upper index of the per-tab arrays as well as the tab count, so strip and arrays stay in step.
constexpr int tabs = 10;

// Creates the elements of the window's shared arrays that belong to this page, so it must run just
// once: the tab strip's initialiser calls it, and the other controls fetch the frame directly.
ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(2);
    ui::Label &title = w.TitPaso.create(2, &p);
    title.setCaption(u"Cerramientos: Diseño de las fachadas del edificio"_s);
    place(title, 39, 10, 793.33, tw(615));
    place(w.DatosPort_Image01.create(4, &p), 674, 10, 115, 116);
    return p;
}

// Element i of a per-tab container array.
template<class T>
auto in(ui::ControlArray<T> &containers)
{
    // Gives the array helpers a callable instead of a pointer, so element i goes into container i.
    // It holds the containers by reference: they must already be built, and the callable must not
    // outlive them. Here it is used up within the call it is passed to.
    return [&containers](int i) -> ui::Control * { return &containers(i); };
}

struct TypeButton
{
    // A pointer to member, so that one table serves any page object and the constructor can fill
    // 28 separate fields in a loop.
    ui::ControlArray<ui::ImageOption> Paso02Page::*member;
    int number;
    int picture; // 2, 3 or 4: Paso02_Picture02 ... Paso02_Picture04
    double left, top; // twips, inside the picture
};

// Designed places of the facade type buttons, the same on every tab.
const TypeButton typeButtons[] = {
    {&Paso02Page::Paso02_FC01, 1, 2, 3750, 1270},  {&Paso02Page::Paso02_FC02, 2, 2, 5400, 1270},
    {&Paso02Page::Paso02_FC03, 3, 2, 450, 2920},   {&Paso02Page::Paso02_FC04, 4, 2, 2100, 2925},
    {&Paso02Page::Paso02_FC05, 5, 2, 3750, 2920},  {&Paso02Page::Paso02_FC06, 6, 2, 5400, 2920},
    {&Paso02Page::Paso02_FC07, 7, 2, 7050, 2920},  {&Paso02Page::Paso02_FC08, 8, 2, 3750, 4580},
    {&Paso02Page::Paso02_FC09, 9, 2, 5400, 4580},  {&Paso02Page::Paso02_FC10, 10, 2, 7050, 4580},
    {&Paso02Page::Paso02_FC11, 11, 3, 440, 1280},  {&Paso02Page::Paso02_FC12, 12, 3, 2090, 1280},
    {&Paso02Page::Paso02_FC13, 13, 3, 440, 2930},  {&Paso02Page::Paso02_FC14, 14, 3, 2090, 2930},
    {&Paso02Page::Paso02_FC15, 15, 3, 440, 4580},  {&Paso02Page::Paso02_FC16, 16, 3, 2090, 4580},
    {&Paso02Page::Paso02_FC17, 17, 3, 3730, 1280}, {&Paso02Page::Paso02_FC18, 18, 3, 5390, 1280},
    {&Paso02Page::Paso02_FC19, 19, 3, 3730, 2930}, {&Paso02Page::Paso02_FC20, 20, 3, 5390, 2930},
    {&Paso02Page::Paso02_FC21, 21, 3, 3730, 4580}, {&Paso02Page::Paso02_FC22, 22, 3, 5390, 4580},
    {&Paso02Page::Paso02_FC23, 23, 4, 2090, 2120}, {&Paso02Page::Paso02_FC24, 24, 4, 2090, 3770},
    {&Paso02Page::Paso02_FC25, 25, 4, 430, 5415},  {&Paso02Page::Paso02_FC26, 26, 4, 2090, 5410},
    {&Paso02Page::Paso02_FC27, 27, 4, 3730, 5410}, {&Paso02Page::Paso02_FC28, 28, 4, 5380, 5410},
};

} // namespace

// Members are initialised in the order the class declares them, not in the order of this list.
// Each frame array therefore has to be declared before the arrays placed in it, and the tab strip
// before the rest, as its initialiser creates the headings.
Paso02Page::Paso02Page(Window &w)
    : Paso02_TabStrip01(&page(w), u"Paso02_TabStrip01"_s)
    , Paso02_Frame02(array<ui::Frame>(u"Paso02_Frame02"_s, 1, tabs, &w.FramePaso(2)))
    , Paso02_Picture02(array<ui::PictureBox>(u"Paso02_Picture02"_s, 1, tabs, in(Paso02_Frame02)))
    , Paso02_Picture03(array<ui::PictureBox>(u"Paso02_Picture03"_s, 1, tabs, in(Paso02_Frame02)))
    , Paso02_Picture04(array<ui::PictureBox>(u"Paso02_Picture04"_s, 1, tabs, in(Paso02_Frame02)))
    , Paso02_Option01(array<ui::OptionButton>(u"Paso02_Option01"_s, 1, tabs, in(Paso02_Frame02)))
    , Paso02_Option02(array<ui::OptionButton>(u"Paso02_Option02"_s, 1, tabs, in(Paso02_Frame02)))
    , Paso02_Option03(array<ui::OptionButton>(u"Paso02_Option03"_s, 1, tabs, in(Paso02_Frame02)))
    , Paso02_VScroll01(array<ui::VScrollBar>(u"Paso02_VScroll01"_s, 1, tabs, in(Paso02_Frame02)))
    , Paso02_VScroll02(array<ui::VScrollBar>(u"Paso02_VScroll02"_s, 1, tabs, in(Paso02_Frame02)))
    , Paso02_VScroll03(array<ui::VScrollBar>(u"Paso02_VScroll03"_s, 1, tabs, in(Paso02_Frame02)))
    , Paso02_Frame03(array<ui::Frame>(u"Paso02_Frame03"_s, 1, tabs, &w.FramePaso(2)))
    , Paso02_Label05(array<ui::Label>(u"Paso02_Label05"_s, 1, tabs, in(Paso02_Frame03)))
    , Paso02_OptionA(array<ui::OptionButton>(u"Paso02_OptionA"_s, 1, tabs, in(Paso02_Frame03)))
    , Paso02_OptionB(array<ui::OptionButton>(u"Paso02_OptionB"_s, 1, tabs, in(Paso02_Frame03)))
    , Paso02_Frame01(array<ui::Frame>(u"Paso02_Frame01"_s, 1, tabs, &w.FramePaso(2)))
    , Paso02_Label04(array<ui::Label>(u"Paso02_Label04"_s, 1, tabs, in(Paso02_Frame01)))
    , Paso02_Combo01(comboArray(u"Paso02_Combo01"_s, 1, tabs, in(Paso02_Frame01)))
    , Paso02_Label02(array<ui::Label>(u"Paso02_Label02"_s, 1, tabs, in(Paso02_Frame01)))
    , Paso02_Text01(array<ui::TextBox>(u"Paso02_Text01"_s, 1, tabs, in(Paso02_Frame01)))
    , Paso02_Label07(array<ui::Label>(u"Paso02_Label07"_s, 1, tabs, in(Paso02_Frame01)))
    , Paso02_Text02(array<ui::TextBox>(u"Paso02_Text02"_s, 1, tabs, in(Paso02_Frame01)))
    , Paso02_Frame04(array<ui::Frame>(u"Paso02_Frame04"_s, 1, tabs, &w.FramePaso(2)))
    , Paso02_Label06(array<ui::Label>(u"Paso02_Label06"_s, 1, tabs, in(Paso02_Frame04)))
    , Paso02_Picture01(&w.FramePaso(2), u"Paso02_Picture01"_s)
    , Paso02_Image01(&Paso02_Picture01, u"Paso02_Image01"_s)
    , Paso02_Label03(array<ui::Label>(u"Paso02_Label03"_s, 0, 1, &Paso02_Picture01))
{
    Paso02_TabStrip01.setTabCount(tabs);
    place(Paso02_TabStrip01, 39, 30, 600, 20);

    for (const TypeButton &b : typeButtons) {
        // Any number other than 2 or 3 selects the third picture array, so a new table row needs
        // one of the three listed values.
        ui::ControlArray<ui::PictureBox> &picture =
            b.picture == 2 ? Paso02_Picture02 : b.picture == 3 ? Paso02_Picture03 : Paso02_Picture04;
        // Padded to two digits: number 3 gives Paso02_FC03. The same text serves as array name and
        // as caption.
        const QString name = u"Paso02_FC%1"_s.arg(b.number, 2, 10, QLatin1Char('0'));
        // These arrays are missing from the initialiser list and start empty; this assignment
        // gives them their ten buttons, one in the picture of each tab.
        this->*b.member = array<ui::ImageOption>(name, 1, tabs, in(picture));
        each(this->*b.member, [&](int, ui::ImageOption &o) {
            o.setCaption(name);
            // Type 1 lands at 250, 84.67 and type 2 at 360, 84.67: with buttons 108 wide, 2 pixels
            // remain between them.
            place(o, tw(b.left), tw(b.top), 108, 108);
        });
    }

    // The grids behind the type buttons: decoded once, shared by every tab.
    const ui::Picture grids[] = {artwork::typeGrid(u"fachadas-1"_s), artwork::typeGrid(u"fachadas-2"_s),
                                 artwork::typeGrid(u"fachadas-3"_s)};
    for (int i = 1; i <= tabs; ++i) {
        // The grid index is the picture array's number less 2, matching the picture column of the
        // table.
        Paso02_Picture02(i).setPicture(grids[0]);
        Paso02_Picture03(i).setPicture(grids[1]);
        Paso02_Picture04(i).setPicture(grids[2]);
        place(Paso02_Frame03(i), 39, 70, 150, 120);
        place(Paso02_Label05(i), 0, 0, 150, 52);
        Paso02_OptionA(i).setCaption(u"Sí"_s);
        place(Paso02_OptionA(i), 0, 52, 150, 26);
        Paso02_OptionB(i).setCaption(u"No"_s);
        place(Paso02_OptionB(i), 0, 78, 150, 26);

        // Starts where the Sí/No frame ends, 39 + 150 = 189, so the two stand side by side.
        place(Paso02_Frame01(i), 189, 70, 300, 120);
        Paso02_Label04(i).setCaption(u"¿Qué tipo de fachada es?"_s);
        place(Paso02_Label04(i), 0, 0, 135, 30);
        place(Paso02_Combo01(i), 0, 30, 135, tw(315));
        Paso02_Label02(i).setCaption(u"Porcentaje de huecos en fachada (%)"_s);
        place(Paso02_Label02(i), 155, 0, 130, 30);
        place(Paso02_Text01(i), 155, 30, 100, tw(315));
        Paso02_Label07(i).setCaption(u" RAtr de la ventana"_s);
        place(Paso02_Label07(i), 155, 64.33, 127, 38);
        // Lies within the label's own area, 79.33 to 95.33 inside 64.33 to 102.33, so it has to
        // stay above the label to be seen.
        place(Paso02_Text02(i), 160, 79.33, 117, 16);

        // This heading ends at 180 + 17 = 197, just where the pictures begin in the frame below:
        // 70 + 127.
        place(Paso02_Frame04(i), 39, 180, 600, tw(255));
        Paso02_Label06(i).setCaption(u"Seleccione la sección tipo de su fachada:"_s);
        place(Paso02_Label06(i), 0, 0, 600, tw(255));

        // Covers the same area as the question frames above, so the two groups are alternatives,
        // not neighbours.
        place(Paso02_Frame02(i), 39, 70, 600, 300);
        Paso02_Option01(i).setCaption(u"Sin cámara de aire"_s);
        Paso02_Option02(i).setCaption(u"Con cámara de aire sin ventilar"_s);
        Paso02_Option03(i).setCaption(u"Con cámara de aire ventilada"_s);
        place(Paso02_Option01(i), 450, 12, 150, 100.0 / 3);
        place(Paso02_Option02(i), 450, 12 + 100.0 / 3, 150, 100.0 / 3);
        place(Paso02_Option03(i), 450, 11 + 200.0 / 3, 150, 100.0 / 3);
        // Taller than the room left in the frame, 300 - 127 = 173: the first two pictures run 242
        // pixels past it and the third 298.
        place(Paso02_Picture02(i), 0, 127, 580, 415);
        place(Paso02_Picture03(i), 0, 127, 470, 415);
        place(Paso02_Picture04(i), 0, 127, 469, 471);
        // Each bar touches the right edge of its own picture, hence the different lefts, and is as
        // tall as the visible part.
        place(Paso02_VScroll01(i), 580, 127, tw(255), 173);
        place(Paso02_VScroll02(i), 470, 127, tw(255), 173);
        place(Paso02_VScroll03(i), 469, 127, tw(255), 173);
    }

    // One panel for the whole page, not one per tab; it spans the tab strip and the frames, so
    // while it shows on top it hides them.
    place(Paso02_Picture01, 0, 0, 793.33, 378.67);
    place(Paso02_Image01, 721, 359, 60, 18);
    place(Paso02_Label03(0), 0, 106, 793.33, tw(495));
    place(Paso02_Label03(1), 0, 159, 793.33, tw(255));
}

} // namespace shell::form1
