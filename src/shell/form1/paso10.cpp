/*
 * Builds the step 10 page for walls between dwellings under the roof. It follows the pattern of
 * the other separating wall pages: page() makes the title and step picture, the initialisers make
 * the remaining controls, and design() gets them with the texts and numbers that set this page
 * apart.
 */
#include "shell/form1/paso10.h"

#include "questions/questions.h"
#include "shell/form1/declare.h"
#include "shell/form1/separatingwall.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

// Must run before anything reads TitPaso(10), so it sits in the first initialiser. Picture index
// 11 belongs to this step; step 11 uses 12.
ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(10);
    w.TitPaso.create(10, &p);
    place(w.DatosPort_Image01.create(11, &p), 674, 10, 115, 116);
    return p;
}

} // namespace

Paso10Page::Paso10Page(Window &w)
    : Paso10_Frame01(&page(w), u"Paso10_Frame01"_s)
    , Paso10_Label03(&Paso10_Frame01, u"Paso10_Label03"_s)
    , Paso10_OptionA(array<ui::OptionButton>(u"Paso10_OptionA"_s, 0, 1, &Paso10_Frame01))
    , Paso10_Frame02(&w.FramePaso(10), u"Paso10_Frame02"_s)
    , Paso10_Label04(&Paso10_Frame02, u"Paso10_Label04"_s)
    , Paso10_Text01(&Paso10_Frame02, u"Paso10_Text01"_s)
    , Paso10_Label05(&w.FramePaso(10), u"Paso10_Label05"_s)
    , Paso10_Picture02(&w.FramePaso(10), u"Paso10_Picture02"_s)
    , Paso10_Option01(array<ui::ImageOption>(u"Paso10_Option01"_s, 1, 5, &Paso10_Picture02))
{
    // The question is the under-roof one, unlike steps 7 and 8, while the depth and section
    // prompts are worded as in step 7.
    design({w.TitPaso(10), Paso10_Frame01, Paso10_Label03, Paso10_OptionA, Paso10_Frame02, Paso10_Label04,
            Paso10_Text01, Paso10_Label05, Paso10_Picture02, Paso10_Option01},
           {u"Particiones interiores verticales: Diseño de separadoras entre viviendas bajo cubierta"_s,
            questions::text(questions::Question::SeparatingWallUnderRoof),
            u"Introduzca la profundidad perpendicular a la separadora entre viviendas del recinto protegido geométricamente más desfavorable (Mínimo 2,5 m)"_s,
            u"Seleccione la sección tipo de su separadora entre viviendas:"_s, 295, 125.0 / 3, 793.33, tw(285), 360, 2520, 1455, 975});
}

} // namespace shell::form1
