/*
 * Builds the step 13 page for internal partitions: a question frame, a depth frame and a picture
 * holding five section buttons. Unlike the separating wall pages it does not use design();
 * captions and positions are set one by one, with each measure passed through tw(). page() creates
 * the title and picture first, as part of the first member initialiser.
 */
#include "shell/form1/paso13.h"

#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(13);
    ui::Label &title = w.TitPaso.create(13, &p);
    title.setCaption(u"Particiones interiores verticales: Diseño de tabiques"_s);
    place(title, tw(120), tw(360), tw(5175), tw(615));
    place(w.DatosPort_Image01.create(13, &p), tw(5520), tw(120), tw(975), tw(375));
    return p;
}

} // namespace

Paso13Page::Paso13Page(Window &w)
    : Paso13_Frame01(&page(w), u"Paso13_Frame01"_s)
    , Paso13_Label03(&Paso13_Frame01, u"Paso13_Label03"_s)
    , Paso13_OptionA(array<ui::OptionButton>(u"Paso13_OptionA"_s, 0, 1, &Paso13_Frame01))
    , Paso13_Frame02(&w.FramePaso(13), u"Paso13_Frame02"_s)
    , Paso13_Label04(&Paso13_Frame02, u"Paso13_Label04"_s)
    , Paso13_Text01(&Paso13_Frame02, u"Paso13_Text01"_s)
    , Paso13_Label05(&w.FramePaso(13), u"Paso13_Label05"_s)
    , Paso13_Picture02(&w.FramePaso(13), u"Paso13_Picture02"_s)
    , Paso13_Option01(array<ui::ImageOption>(u"Paso13_Option01"_s, 1, 5, &Paso13_Picture02))
{
    place(Paso13_Frame01, tw(480), tw(1080), tw(4095), tw(1095));
    Paso13_Label03.setCaption(u"¿La tabiquería linda con recintos protegidos?"_s);
    place(Paso13_Label03, tw(120), tw(240), tw(3375), tw(255));
    Paso13_OptionA(0).setCaption(u"Sí"_s);
    place(Paso13_OptionA(0), tw(480), tw(480), tw(550), tw(255));
    Paso13_OptionA(1).setCaption(u"No"_s);
    // "No" ends at 840 + 255 = 1095, exactly the height of the frame, so a taller button or a
    // lower position needs a taller frame.
    place(Paso13_OptionA(1), tw(480), tw(840), tw(550), tw(255));

    place(Paso13_Frame02, tw(360), tw(2280), tw(5655), tw(1215));
    Paso13_Label04.setCaption(u"Introduzca la profundidad perpendicular a la tabiquería del recinto protegido "
                              u"geométricamente más desfavorable"_s);
    place(Paso13_Label04, tw(120), tw(240), tw(5175), tw(405));
    // The prompt above ends at 240 + 405 = 645, which leaves 75 before the text box.
    place(Paso13_Text01, tw(600), tw(720), tw(2775), tw(285));

    Paso13_Label05.setCaption(u"Seleccione la sección tipo de tabiquería:"_s);
    place(Paso13_Label05, tw(360), tw(3600), tw(5415), tw(285));
    place(Paso13_Picture02, tw(720), tw(3840), tw(4095), tw(3015));

    // Buttons 3 to 5 stand beyond the picture's right edge, out of view.
    const double designed[5][4] = {{30, 1290, 1335, 1095},
                                   {1695, 1290, 1320, 1095},
                                   {3840, 840, 735, 615},
                                   {3840, 120, 735, 615},
                                   {3840, 1560, 735, 615}};
    // Buttons count from 1 and rows from 0, so button 2 takes row 1: left 1695, top 1290, width
    // 1320, height 1095. A sixth button would need a sixth row, or the lookup would read past the
    // table.
    each(Paso13_Option01, [&designed](int k, ui::ImageOption &o) {
        o.setCaption(u"Paso13_Option01"_s);
        const auto &d = designed[k - 1];
        place(o, tw(d[0]), tw(d[1]), tw(d[2]), tw(d[3]));
    });
}

} // namespace shell::form1
