/*
 * Lays out the building-type page in frame 1: two headings from the shared TitPaso array, created
 * by the single call to page in the initialiser list, then four picture options in a row.
 */
#include "shell/form1/paso01.h"

#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(1);
    ui::Label &title = w.TitPaso.create(1, &p);
    title.setCaption(u"Tipo de edificio"_s);
    place(title, 39, 10, 793.33, tw(615));
    ui::Label &subtitle = w.TitPaso.create(22, &p);
    subtitle.setCaption(u"Seleccione el tipo de edificio"_s);
    place(subtitle, 39, 35, 793.33, tw(615));
    return p;
}

} // namespace

Paso01Page::Paso01Page(Window &w)
    : Paso01_Option01(array<ui::ImageOption>(u"Paso01_Option01"_s, 0, 3, &page(w)))
{
    const QString captions[] = {u"En altura"_s, u"Adosado"_s, u"Adosados independientes"_s, u"Aislado"_s};
    for (int k = 0; k <= 3; ++k) {
        Paso01_Option01(k).setCaption(captions[k]);
        // Edge to edge: the lefts are 39, 225, 411 and 597, and the last option ends at 783.
        place(Paso01_Option01(k), 39 + 186 * k, 55, 186, 161);
    }
}

} // namespace shell::form1
