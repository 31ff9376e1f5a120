/*
 * Builds the step 7 page for walls between dwellings: a yes/no question, a depth entry and a
 * choice of five wall sections, with an intro picture over them. page() creates the title and step
 * picture first, design() then receives the shared set of controls with this page's texts and
 * numbers, and the intro picture is placed separately.
 */
#include "shell/form1/paso07.h"

#include "questions/questions.h"
#include "shell/form1/declare.h"
#include "shell/form1/separatingwall.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(7);
    w.TitPaso.create(7, &p);
    place(w.DatosPort_Image01.create(9, &p), 674, 10, 115, 116);
    return p;
}

} // namespace

Paso07Page::Paso07Page(Window &w)
    : Paso07_Frame01(&page(w), u"Paso07_Frame01"_s)
    , Paso07_Label03(&Paso07_Frame01, u"Paso07_Label03"_s)
    , Paso07_OptionA(array<ui::OptionButton>(u"Paso07_OptionA"_s, 0, 1, &Paso07_Frame01))
    , Paso07_Frame02(&w.FramePaso(7), u"Paso07_Frame02"_s)
    , Paso07_Label04(&Paso07_Frame02, u"Paso07_Label04"_s)
    , Paso07_Text01(&Paso07_Frame02, u"Paso07_Text01"_s)
    , Paso07_Label05(&w.FramePaso(7), u"Paso07_Label05"_s)
    , Paso07_Picture02(&w.FramePaso(7), u"Paso07_Picture02"_s)
    , Paso07_Option01(array<ui::ImageOption>(u"Paso07_Option01"_s, 1, 5, &Paso07_Picture02))
    , Paso07_Picture01(&w.FramePaso(7), u"Paso07_Picture01"_s)
    , Paso07_Image01(&Paso07_Picture01, u"Paso07_Image01"_s)
    , Paso07_Label02(array<ui::Label>(u"Paso07_Label02"_s, 0, 1, &Paso07_Picture01))
{
    // Both braced lists are matched by position, so keep their order. 125.0 / 3 gives about 41.67;
    // as 125 / 3 it would be cut to 41. The fourth number has already gone through tw(), while the
    // last four are passed raw.
    design({w.TitPaso(7), Paso07_Frame01, Paso07_Label03, Paso07_OptionA, Paso07_Frame02, Paso07_Label04,
            Paso07_Text01, Paso07_Label05, Paso07_Picture02, Paso07_Option01},
           {u"Particiones interiores verticales: Diseño de separadoras entre viviendas de plantas intermedias"_s,
            questions::text(questions::Question::SeparatingWall),
            u"Introduzca la profundidad perpendicular a la separadora entre viviendas del recinto protegido geométricamente más desfavorable (Mínimo 2,5 m)"_s,
            u"Seleccione la sección tipo de su separadora entre viviendas:"_s, 300, 125.0 / 3, 793.33, tw(285), 360, 2520, 1215, 1095});

    // Last child created in the frame, covering the area of the question. Its small image ends at
    // 721 + 60 = 781 and 359 + 18 = 377, just inside the lower right corner.
    place(Paso07_Picture01, 0, 0, 793.33, 378.67);
    place(Paso07_Image01, 721, 359, 60, 18);
    place(Paso07_Label02(0), 0, 106, 793.33, tw(495));
    place(Paso07_Label02(1), 0, 159, 793.33, tw(255));
}

} // namespace shell::form1
