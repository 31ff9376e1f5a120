/*
 * Builds the step 5 page for walls against the ground inside FramePaso(5), with five overlapping
 * sets of controls, one per tab. Each set has a yes/no question frame and a type frame whose
 * picture holds three image buttons. With only three types in one picture, the button arrays are
 * created directly in the initialiser list, and the body just captions and places what already
 * exists.
 */
#include "shell/form1/paso05.h"

#include "questions/questions.h"
#include "shell/artwork.h"
#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

constexpr int tabs = 5;

// Adds title 5 and picture 7 to the window's arrays before the page's own controls are built, and
// hands back the frame as parent for the tab strip.
ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(5);
    ui::Label &title = w.TitPaso.create(5, &p);
    title.setCaption(u"Cerramientos: Muros en contacto con el terreno"_s);
    place(title, 39, 10, 793.33, tw(615));
    place(w.DatosPort_Image01.create(7, &p), 674, 10, 115, 116);
    return p;
}

// Maps index i to element i of the given array, read through a reference at call time, so that
// array has to be constructed first.
template<class T>
auto in(ui::ControlArray<T> &containers)
{
    return [&containers](int i) -> ui::Control * { return &containers(i); };
}

} // namespace

// The parent chain is Paso05_Frame02, Paso05_Picture01, then the MT arrays. The struct has to
// declare them in that order, since declaration order decides construction.
Paso05Page::Paso05Page(Window &w)
    : Paso05_TabStrip01(&page(w), u"Paso05_TabStrip01"_s)
    , Paso05_Frame01(array<ui::Frame>(u"Paso05_Frame01"_s, 1, tabs, &w.FramePaso(5)))
    , Paso05_Label02(array<ui::Label>(u"Paso05_Label02"_s, 1, tabs, in(Paso05_Frame01)))
    , Paso05_Option01(array<ui::OptionButton>(u"Paso05_Option01"_s, 1, tabs, in(Paso05_Frame01)))
    , Paso05_Option02(array<ui::OptionButton>(u"Paso05_Option02"_s, 1, tabs, in(Paso05_Frame01)))
    , Paso05_Frame02(array<ui::Frame>(u"Paso05_Frame02"_s, 1, tabs, &w.FramePaso(5)))
    , Paso05_Label03(array<ui::Label>(u"Paso05_Label03"_s, 1, tabs, in(Paso05_Frame02)))
    , Paso05_Picture01(array<ui::PictureBox>(u"Paso05_Picture01"_s, 1, tabs, in(Paso05_Frame02)))
    , Paso05_MT1(array<ui::ImageOption>(u"Paso05_MT1"_s, 1, tabs, in(Paso05_Picture01)))
    , Paso05_MT2(array<ui::ImageOption>(u"Paso05_MT2"_s, 1, tabs, in(Paso05_Picture01)))
    , Paso05_MT3(array<ui::ImageOption>(u"Paso05_MT3"_s, 1, tabs, in(Paso05_Picture01)))
{
    Paso05_TabStrip01.setTabCount(tabs);
    place(Paso05_TabStrip01, 39, 30, 306, 20);

    // Obtained once before the loop, as every tab shows the same grid.
    const ui::Picture grid = artwork::typeGrid(u"muros"_s);
    for (int i = 1; i <= tabs; ++i) {
        place(Paso05_Frame01(i), 39, 70, 300 - tw(200), 120);
        Paso05_Label02(i).setCaption(questions::text(questions::Question::GroundWallTall));
        place(Paso05_Label02(i), 0, 0, 300 - tw(200), 40);
        Paso05_Option01(i).setCaption(u"Sí"_s);
        place(Paso05_Option01(i), 0, 40, 300 - tw(200), tw(255));
        // The top is the first option's top plus its height, 40 + tw(255), so the two stack
        // without a gap. Change both together.
        Paso05_Option02(i).setCaption(u"No"_s);
        place(Paso05_Option02(i), 0, 40 + tw(255), 300 - tw(200), tw(255));

        place(Paso05_Frame02(i), 39, 180, 600, 300);
        Paso05_Label03(i).setCaption(u"Seleccione la sección tipo de su muro en contacto con el terreno:"_s);
        place(Paso05_Label03(i), 0, 0, 600, tw(255));
        // Begins directly under the prompt label, whose height is also tw(255).
        place(Paso05_Picture01(i), 0, tw(255), 333, 169);
        Paso05_Picture01(i).setPicture(grid);
        // The row reads MT3, MT2, MT1 from the left.
        Paso05_MT1(i).setCaption(u"Paso05_MT1"_s);
        Paso05_MT2(i).setCaption(u"Paso05_MT2"_s);
        Paso05_MT3(i).setCaption(u"Paso05_MT3"_s);
        // Lefts of 30, 1680 and 3330 twips put the buttons at an even pitch of 1650. They must
        // match the drawing in the grid picture behind them.
        place(Paso05_MT3(i), tw(30), tw(870), 108, 108);
        place(Paso05_MT2(i), tw(1680), tw(870), 108, 108);
        place(Paso05_MT1(i), tw(3330), tw(870), 108, 108);
    }
}

} // namespace shell::form1
