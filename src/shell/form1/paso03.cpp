/*
 * Builds the step 3 roof page inside FramePaso(3): five parallel sets of controls, one per tab,
 * which it captions and positions without selecting or hiding anything. The initialiser list
 * creates containers before their children, starting with page(), which adds the title and step
 * picture to arrays of the window. The body then fills the type-button arrays from a table and
 * lays out the tabs in one loop. Element i of a child array sits in element i of its container
 * array, so the index alone ties a tab's controls together.
 */
#include "shell/form1/paso03.h"

#include "questions/questions.h"
#include "shell/artwork.h"
#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

// Tabs are numbered from 1, so this is both the tab count and the last index of every array on the
// page.
constexpr int tabs = 5;

// Runs inside the first member initialiser, so the title and step picture are created ahead of the
// page's other controls. The title's index is the step number and the picture's is the step number
// plus two, here 5.
ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(3);
    ui::Label &title = w.TitPaso.create(3, &p);
    title.setCaption(u"Cerramientos: Diseño de las cubiertas del edificio"_s);
    place(title, 39, 10, 793.33, tw(615));
    place(w.DatosPort_Image01.create(5, &p), 674, 10, 115, 116);
    return p;
}

// Tells array() which parent each new element gets: child i goes into containers(i). The lambda
// holds a reference, so the container array must already be filled and must outlive the lambda.
template<class T>
auto in(ui::ControlArray<T> &containers)
{
    return [&containers](int i) -> ui::Control * { return &containers(i); };
}

struct TypeButton
{
    // A pointer to member lets the table exist without a page object; the constructor applies it
    // to this.
    ui::ControlArray<ui::ImageOption> Paso03Page::*member;
    // Must agree with member, because the control's name and caption are built from this number.
    int number;
    bool pitched; // in Paso03_Picture02, else Paso03_Picture01
    double left, top; // twips, inside the picture
    bool wide;        // twice as wide as the facade buttons
};

// Row order is free, as each row carries its own parent and position. QB10, for example, goes into
// Paso03_Picture02 at top 870, level with QB09.
const TypeButton typeButtons[] = {
    {&Paso03Page::Paso03_QB01, 1, false, 1296, 870, true},   {&Paso03Page::Paso03_QB02, 2, false, 4590, 870, false},
    {&Paso03Page::Paso03_QB03, 3, false, 2945, 2520, false}, {&Paso03Page::Paso03_QB04, 4, false, 1296, 4170, true},
    {&Paso03Page::Paso03_QB05, 5, false, 1296, 5820, true},  {&Paso03Page::Paso03_QB06, 6, false, 1296, 7465, true},
    {&Paso03Page::Paso03_QB07, 7, false, 1296, 9115, false}, {&Paso03Page::Paso03_QB08, 8, false, 4590, 9115, false},
    {&Paso03Page::Paso03_QB09, 9, true, 2130, 870, true},    {&Paso03Page::Paso03_QB10, 10, true, 5430, 870, false},
    {&Paso03Page::Paso03_QB11, 11, true, 2130, 2520, false}, {&Paso03Page::Paso03_QB12, 12, true, 5430, 4170, false},
    {&Paso03Page::Paso03_QB13, 13, true, 2130, 5830, true},  {&Paso03Page::Paso03_QB14, 14, true, 2130, 7470, false},
    {&Paso03Page::Paso03_QB15, 15, true, 2130, 9120, false},
};

} // namespace

// Members are constructed in the order the struct declares them, whatever the order written here.
// A container array must stay declared ahead of the arrays that reach it through in(), or parents
// would be looked up in an unbuilt array. The QB arrays are default-constructed and get their
// elements in the body.
Paso03Page::Paso03Page(Window &w)
    : Paso03_TabStrip01(&page(w), u"Paso03_TabStrip01"_s)
    , Paso03_Frame02(array<ui::Frame>(u"Paso03_Frame02"_s, 1, tabs, &w.FramePaso(3)))
    , Paso03_Picture01(array<ui::PictureBox>(u"Paso03_Picture01"_s, 1, tabs, in(Paso03_Frame02)))
    , Paso03_Picture02(array<ui::PictureBox>(u"Paso03_Picture02"_s, 1, tabs, in(Paso03_Frame02)))
    , Paso03_VScroll01(array<ui::VScrollBar>(u"Paso03_VScroll01"_s, 1, tabs, in(Paso03_Frame02)))
    , Paso03_VScroll02(array<ui::VScrollBar>(u"Paso03_VScroll02"_s, 1, tabs, in(Paso03_Frame02)))
    , Paso03_Frame03(array<ui::Frame>(u"Paso03_Frame03"_s, 1, tabs, in(Paso03_Frame02)))
    , Paso03_Option01(array<ui::OptionButton>(u"Paso03_Option01"_s, 1, tabs, in(Paso03_Frame03)))
    , Paso03_Option02(array<ui::OptionButton>(u"Paso03_Option02"_s, 1, tabs, in(Paso03_Frame03)))
    , Paso03_Frame04(array<ui::Frame>(u"Paso03_Frame04"_s, 1, tabs, &w.FramePaso(3)))
    , Paso03_Label04(array<ui::Label>(u"Paso03_Label04"_s, 1, tabs, in(Paso03_Frame04)))
    , Paso03_Option04(array<ui::OptionButton>(u"Paso03_Option04"_s, 1, tabs, in(Paso03_Frame04)))
    , Paso03_Option05(array<ui::OptionButton>(u"Paso03_Option05"_s, 1, tabs, in(Paso03_Frame04)))
    , Paso03_Frame01(array<ui::Frame>(u"Paso03_Frame01"_s, 1, tabs, &w.FramePaso(3)))
    , Paso03_Label02(array<ui::Label>(u"Paso03_Label02"_s, 1, tabs, in(Paso03_Frame01)))
    , Paso03_Text01(array<ui::TextBox>(u"Paso03_Text01"_s, 1, tabs, in(Paso03_Frame01)))
    , Paso03_Label06(array<ui::Label>(u"Paso03_Label06"_s, 1, tabs, in(Paso03_Frame01)))
    , Paso03_Text02(array<ui::TextBox>(u"Paso03_Text02"_s, 1, tabs, in(Paso03_Frame01)))
    , Paso03_Frame05(array<ui::Frame>(u"Paso03_Frame05"_s, 1, tabs, &w.FramePaso(3)))
    , Paso03_Label05(array<ui::Label>(u"Paso03_Label05"_s, 1, tabs, in(Paso03_Frame05)))
{
    Paso03_TabStrip01.setTabCount(tabs);
    place(Paso03_TabStrip01, 39, 30, 411, 20);

    for (const TypeButton &b : typeButtons) {
        ui::ControlArray<ui::PictureBox> &picture = b.pitched ? Paso03_Picture02 : Paso03_Picture01;
        // Pads to two digits, so 1 gives Paso03_QB01 and 12 gives Paso03_QB12, matching the member
        // names.
        const QString name = u"Paso03_QB%1"_s.arg(b.number, 2, 10, QLatin1Char('0'));
        this->*b.member = array<ui::ImageOption>(name, 1, tabs, in(picture));
        each(this->*b.member, [&](int, ui::ImageOption &o) {
            o.setCaption(name);
            place(o, tw(b.left), tw(b.top), b.wide ? 216 : 108, 108);
        });
    }

    const ui::Picture flat = artwork::typeGrid(u"cubiertas-planas"_s);
    const ui::Picture pitched = artwork::typeGrid(u"cubiertas-inclinadas"_s);
    // No position depends on i, so the five sets lie exactly on top of one another.
    for (int i = 1; i <= tabs; ++i) {
        Paso03_Picture01(i).setPicture(flat);
        Paso03_Picture02(i).setPicture(pitched);
        place(Paso03_Frame04(i), 39, 70, tw(2050), 120);
        Paso03_Label04(i).setCaption(questions::text(questions::Question::RoofProtectedRooms));
        place(Paso03_Label04(i), 0, 0, tw(2050), 40);
        Paso03_Option04(i).setCaption(u"Sí"_s);
        place(Paso03_Option04(i), 0, 40, tw(2050), 23);
        Paso03_Option05(i).setCaption(u"No"_s);
        place(Paso03_Option05(i), 0, 63, tw(2050), 23);

        // Starts at the right edge of Paso03_Frame04, which is tw(2050) wide from 39. Its 4733
        // twips are split into two halves of about 2366, one for each label and text box pair.
        place(Paso03_Frame01(i), 39 + tw(2050), 70, tw(4733), 120);
        Paso03_Label02(i).setCaption(u"Porcentaje de huecos en cubierta:"_s);
        place(Paso03_Label02(i), 0, 0, tw(2366) - 13, 30);
        place(Paso03_Text01(i), 0, 32.5, tw(2366) - 43, tw(285));
        Paso03_Label06(i).setCaption(u" RAtr de la ventana"_s);
        place(Paso03_Label06(i), tw(2366) + 17, 0, tw(2366) - 32, 38);
        place(Paso03_Text02(i), tw(2366) + 22, 15, tw(2366) - 42, 16);

        place(Paso03_Frame05(i), 39, 180, 600, tw(255));
        Paso03_Label05(i).setCaption(u"Seleccione la sección tipo de su cubierta:"_s);
        place(Paso03_Label05(i), 0, 0, 600, tw(255));

        place(Paso03_Frame02(i), 39, 70, 600, 300);
        // Starting at 453 lets the options, 147 wide, end at 600, the right edge of
        // Paso03_Frame02.
        place(Paso03_Frame03(i), 453, 0, 600, 120);
        Paso03_Option01(i).setCaption(u"Cubierta Plana"_s);
        place(Paso03_Option01(i), 0, 20, 147, 34);
        Paso03_Option02(i).setCaption(u"Cubierta Inclinada"_s);
        place(Paso03_Option02(i), 0, 54, 147, 34);
        // Both pictures start at the same point, so they are alternatives within a tab. Each is
        // 718 high but begins 127 down a frame 300 high, which leaves 173 in view.
        place(Paso03_Picture01(i), 0, 127, 417, 718);
        place(Paso03_Picture02(i), 0, 127, 473, 718);
        // Each bar stands at its picture's right edge, 417 or 473, and is as high as the visible
        // part, 300 - 127 = 173. A change to a picture's width must move its bar too.
        place(Paso03_VScroll01(i), 417, 127, tw(255), 173);
        place(Paso03_VScroll02(i), 473, 127, tw(255), 173);
    }
}

} // namespace shell::form1
