/*
 * Builds the step 8 page for walls between a dwelling and common areas, with the same question,
 * depth and section controls as step 7 but no intro picture. The initialisers create the controls,
 * containers before their children, and a single design() call takes them all together with the
 * page's texts and numbers.
 */
#include "shell/form1/paso08.h"

#include "questions/questions.h"
#include "shell/form1/declare.h"
#include "shell/form1/separatingwall.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

// Leaves the title without caption or position, since the constructor hands it to design() with
// its text. The step picture has index 10 here, not the step number.
ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(8);
    w.TitPaso.create(8, &p);
    place(w.DatosPort_Image01.create(10, &p), 674, 10, 115, 116);
    return p;
}

} // namespace

Paso08Page::Paso08Page(Window &w)
    : Paso08_Frame01(&page(w), u"Paso08_Frame01"_s)
    , Paso08_Label03(&Paso08_Frame01, u"Paso08_Label03"_s)
    , Paso08_OptionA(array<ui::OptionButton>(u"Paso08_OptionA"_s, 0, 1, &Paso08_Frame01))
    , Paso08_Frame02(&w.FramePaso(8), u"Paso08_Frame02"_s)
    , Paso08_Label04(&Paso08_Frame02, u"Paso08_Label04"_s)
    , Paso08_Text01(&Paso08_Frame02, u"Paso08_Text01"_s)
    , Paso08_Label05(&w.FramePaso(8), u"Paso08_Label05"_s)
    , Paso08_Picture02(&w.FramePaso(8), u"Paso08_Picture02"_s)
    , Paso08_Option01(array<ui::ImageOption>(u"Paso08_Option01"_s, 1, 5, &Paso08_Picture02))
{
    // TitPaso(8) can be looked up here because page() created it during initialisation.
    design({w.TitPaso(8), Paso08_Frame01, Paso08_Label03, Paso08_OptionA, Paso08_Frame02, Paso08_Label04,
            Paso08_Text01, Paso08_Label05, Paso08_Picture02, Paso08_Option01},
           {u"Particiones interiores verticales: Diseño de separadoras entre viviendas y zonas comunes de plantas intermedias"_s,
            questions::text(questions::Question::SeparatingWall),
            u"Introduzca la profundidad perpendicular a la separadora entre vivienda y zona común del recinto protegido geométricamente más desfavorable (Mínimo 2,5 m)"_s,
            u"Seleccione la sección tipo de su separadora entre vivienda y zona común:"_s, 295, 52, 793.33, tw(285), 120, 2400, 1695, 855});
}

} // namespace shell::form1
