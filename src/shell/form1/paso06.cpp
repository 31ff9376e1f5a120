/*
 * Builds the step 6 page: a title and picture, a strip of five tabs, and for each tab a yes/no
 * question frame and a floor type frame. page() runs inside the first member initialiser, so the
 * title and picture are created before the other controls. The constructor body then sets the tab
 * count, captions and positions. The five copies of a frame share one spot, and nothing here shows
 * or hides them.
 */
#include "shell/form1/paso06.h"

#include "questions/questions.h"
#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

constexpr int tabs = 5;

ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(6);
    ui::Label &title = w.TitPaso.create(6, &p);
    title.setCaption(u"Cerramientos: Diseño de los suelos en contacto con el aire exterior del edificio"_s);
    place(title, 39, 10, 793.33, tw(615));
    place(w.DatosPort_Image01.create(8, &p), 674, 10, 115, 116);
    return p;
}

// Puts child i into containers(i). The container array must already be built and cover the same
// indexes; members are initialised in the header's order, so a container has to be declared there
// before its children.
template<class T>
auto in(ui::ControlArray<T> &containers)
{
    return [&containers](int i) -> ui::Control * { return &containers(i); };
}

} // namespace

Paso06Page::Paso06Page(Window &w)
    : Paso06_TabStrip01(&page(w), u"Paso06_TabStrip01"_s)
    , Paso06_Frame01(array<ui::Frame>(u"Paso06_Frame01"_s, 1, tabs, &w.FramePaso(6)))
    , Paso06_Label02(array<ui::Label>(u"Paso06_Label02"_s, 1, tabs, in(Paso06_Frame01)))
    , Paso06_Option01(array<ui::OptionButton>(u"Paso06_Option01"_s, 1, tabs, in(Paso06_Frame01)))
    , Paso06_Option02(array<ui::OptionButton>(u"Paso06_Option02"_s, 1, tabs, in(Paso06_Frame01)))
    , Paso06_Frame02(array<ui::Frame>(u"Paso06_Frame02"_s, 1, tabs, &w.FramePaso(6)))
    , Paso06_Label03(array<ui::Label>(u"Paso06_Label03"_s, 1, tabs, in(Paso06_Frame02)))
    , Paso06_Picture01(array<ui::PictureBox>(u"Paso06_Picture01"_s, 1, tabs, in(Paso06_Frame02)))
    , Paso06_ST1(array<ui::ImageOption>(u"Paso06_ST1"_s, 1, tabs, in(Paso06_Picture01)))
{
    Paso06_TabStrip01.setTabCount(tabs);
    place(Paso06_TabStrip01, 39, 30, 600, 20);

    for (int i = 1; i <= tabs; ++i) {
        place(Paso06_Frame01(i), 39, 70, 300 - tw(200), 120);
        Paso06_Label02(i).setCaption(questions::text(i == 1 ? questions::Question::OutdoorFloorFirst
                                                                 : questions::Question::OutdoorFloorOthers));
        place(Paso06_Label02(i), 0, 0, 300 - tw(200), 26);
        Paso06_Option01(i).setCaption(u"Sí"_s);
        place(Paso06_Option01(i), 0, 26, 300 - tw(200), tw(255));
        Paso06_Option02(i).setCaption(u"No"_s);
        // 36 is 26 + 10: "No" starts 10 below the bottom edge of "Sí".
        place(Paso06_Option02(i), 0, 36 + tw(255), 300 - tw(200), tw(255));

        // The question frame ends at 70 + 120 = 190, which leaves a gap of 20 above this one.
        place(Paso06_Frame02(i), 39, 210, 600, 300);
        Paso06_Label03(i).setCaption(
            i == 1 ? u"Pulse sobre esta sección tipo de suelo para pasar a elegir subtipo de suelo en contacto con el aire exterior"_s
                   : u"Seleccione la sección tipo de su suelo en contacto con el aire exterior:"_s);
        place(Paso06_Label03(i), 0, 0, 600, 26);
        place(Paso06_Picture01(i), 0, 26, 222, 140);
        Paso06_ST1(i).setCaption(u"Paso06_ST1"_s);
        if (i == 1)
            place(Paso06_ST1(i), 0, tw(120), 108, 108);
        else
            place(Paso06_ST1(i), tw(50), tw(450), 108, 108);
    }
}

} // namespace shell::form1
