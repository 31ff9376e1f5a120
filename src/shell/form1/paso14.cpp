/*
 * Builds the step 14 page for base floor slabs: a title, a note asking for a click, one slab
 * button and an intro picture. page() creates two entries of the shared title array, 14 for the
 * title and 23 for the note, so neither index may be used by another page.
 */
#include "shell/form1/paso14.h"

#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(14);
    ui::Label &title = w.TitPaso.create(14, &p);
    title.setCaption(u"Particiones interiores horizontales: Diseño de forjados base sin recubrimientos"_s);
    place(title, 39, 10, 793.33, tw(615));
    ui::Label &note = w.TitPaso.create(23, &p);
    note.setCaption(u"Pulse sobre esta sección tipo de forjado para pasar a elegir subtipo de partición "
                    u"interior horizontal"_s);
    place(note, 39, 45, 793.33, tw(500));
    place(w.DatosPort_Image01.create(14, &p), 674, 10, 115, 116);
    return p;
}

} // namespace

Paso14Page::Paso14Page(Window &w)
    : Paso14_Picture02(&page(w), u"Paso14_Picture02"_s)
    , Paso14_Option01(array<ui::ImageOption>(u"Paso14_Option01"_s, 0, 0, &Paso14_Picture02))
    , Paso14_Picture01(&w.FramePaso(14), u"Paso14_Picture01"_s)
    , Paso14_Image01(&Paso14_Picture01, u"Paso14_Image01"_s)
    , Paso14_Label02(array<ui::Label>(u"Paso14_Label02"_s, 0, 1, &Paso14_Picture01))
{
    // Starts right under the note, which begins at 45 and is tw(500) high. The single button fills
    // this picture completely.
    place(Paso14_Picture02, 39, 45 + tw(500), 108, 108);
    Paso14_Option01(0).setCaption(u"Paso14_Option01"_s);
    place(Paso14_Option01(0), 0, 0, 108, 108);

    // Laid out with the same numbers as the intro picture of step 7.
    place(Paso14_Picture01, 0, 0, 793.33, 378.67);
    place(Paso14_Image01, 721, 359, 60, 18);
    place(Paso14_Label02(0), 0, 106, 793.33, tw(495));
    place(Paso14_Label02(1), 0, 159, 793.33, tw(255));
}

} // namespace shell::form1
