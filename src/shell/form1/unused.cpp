/*
 * Fills four step frames with a title each, and three of them with image options. The titles are
 * created by titles(), which returns the window so that the call can sit inside the first member
 * initialiser and run before the option arrays are made.
 */
#include "shell/form1/unused.h"

#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

Window &titles(Window &w)
{
    const std::pair<int, QString> pages[] = {
        {9, QString()},
        {12, u"SEPARADORAS CON RECINTO DE INSTALACIONES PARA BAJO CUBIERTA"_s},
        {16, u"RECUBRIMIENTOS DE SUELO (suelo flotante) Y TECHO (falsos techos) - Recintos protegidos"_s},
        {17, u"RECUBRIMIENTOS DE SUELO (suelo flotante) Y TECHO (falsos techos) - En contacto con el aire exterior"_s},
    };
    // The same number picks both the title element and the frame that contains it.
    for (const auto &[k, caption] : pages) {
        ui::Label &title = w.TitPaso.create(k, &w.FramePaso(k));
        title.setCaption(caption);
        place(title, 0, tw(480), tw(9135), tw(615));
    }
    return w;
}

} // namespace

// Paso12_Option01 must remain the first member declared for the titles to come first.
UnusedPages::UnusedPages(Window &w)
    : Paso12_Option01(array<ui::ImageOption>(u"Paso12_Option01"_s, 0, 2, &titles(w).FramePaso(12)))
    , Paso16_Option01(array<ui::ImageOption>(u"Paso16_Option01"_s, 0, 9, &w.FramePaso(16)))
    , Paso17_Option01(array<ui::ImageOption>(u"Paso17_Option01"_s, 0, 9, &w.FramePaso(17)))
{
    each(Paso12_Option01, [](int i, ui::ImageOption &o) {
        o.setCaption(u"Paso12_Option01"_s);
        place(o, tw(240 + 1680 * i), tw(1320), tw(1575), tw(975));
    });
    // Rows of five: i = 7 falls in column 2 of row 1, at left 10 + 156 = 166 and top 60 + 80 =
    // 140.
    for (auto *buttons : {&Paso16_Option01, &Paso17_Option01}) {
        each(*buttons, [buttons](int i, ui::ImageOption &o) {
            o.setCaption(buttons->name());
            place(o, 10 + 78 * (i % 5), 60 + 80 * (i / 5), 72, 72);
        });
    }
}

} // namespace shell::form1
