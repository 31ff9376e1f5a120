#include "shell/form1/paso15.h"

#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(15);
    place(w.TitPaso.create(15, &p), 39, 10, 793.33, tw(615));
    place(w.TitPaso.create(24, &p), 39, 45, 793.33, tw(500));
    place(w.DatosPort_Image01.create(17, &p), 485, 59, 285, 288);
    return p;
}

} // namespace

Paso15Page::Paso15Page(Window &w)
    : Paso15_Picture1(array<ui::PictureBox>(u"Paso15_Picture1"_s, 0, 5, &page(w)))
    , Paso15_Label1(array<ui::Label>(u"Paso15_Label1"_s, 0, 19, &w.FramePaso(15)))
    , Paso15_TextA(array<ui::TextBox>(u"Paso15_TextA"_s, 0, 3, &w.FramePaso(15)))
    , Paso15_TextB(array<ui::TextBox>(u"Paso15_TextB"_s, 0, 6, &w.FramePaso(15)))
{
    // The step entry places the grid; these are the designed sizes.
    each(Paso15_Picture1, [](int i, ui::PictureBox &p) { place(p, 39, 120 + 24 * i, tw(375), tw(255)); });
    each(Paso15_Label1, [](int i, ui::Label &l) { place(l, 69, 100 + 13 * i, 142, 13); });
    each(Paso15_TextA, [](int i, ui::TextBox &t) { place(t, 250 + 120 * (i % 2), 216 + 24 * (i / 2), tw(975), tw(285)); });
    each(Paso15_TextB, [](int i, ui::TextBox &t) { place(t, 250 + 120 * (i % 2), 120 + 24 * (i / 2), tw(975), tw(285)); });
    // The cells show computed requirements: no key, paste or drop changes them, and Tab passes
    // them by.
    const auto result = [](int, ui::TextBox &t) {
        t.setLocked(true);
        t.setTabStop(false);
    };
    each(Paso15_TextA, result);
    each(Paso15_TextB, result);
}

} // namespace shell::form1
