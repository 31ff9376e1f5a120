/*
 * Builds the step 11 page for walls between a dwelling and common areas under the roof. Control
 * creation runs from page() through the member initialisers, and the body passes the finished
 * controls to design() with this page's wording and numbers.
 */
#include "shell/form1/paso11.h"

#include "questions/questions.h"
#include "shell/form1/declare.h"
#include "shell/form1/separatingwall.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

// Returns the frame so that the call can serve as the parent of the first member; later members
// fetch FramePaso(11) directly and do not create the title again.
ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(11);
    w.TitPaso.create(11, &p);
    place(w.DatosPort_Image01.create(12, &p), 674, 10, 115, 116);
    return p;
}

} // namespace

Paso11Page::Paso11Page(Window &w)
    : Paso11_Frame01(&page(w), u"Paso11_Frame01"_s)
    , Paso11_Label03(&Paso11_Frame01, u"Paso11_Label03"_s)
    , Paso11_OptionA(array<ui::OptionButton>(u"Paso11_OptionA"_s, 0, 1, &Paso11_Frame01))
    , Paso11_Frame02(&w.FramePaso(11), u"Paso11_Frame02"_s)
    , Paso11_Label04(&Paso11_Frame02, u"Paso11_Label04"_s)
    , Paso11_Text01(&Paso11_Frame02, u"Paso11_Text01"_s)
    , Paso11_Label05(&w.FramePaso(11), u"Paso11_Label05"_s)
    , Paso11_Picture02(&w.FramePaso(11), u"Paso11_Picture02"_s)
    , Paso11_Option01(array<ui::ImageOption>(u"Paso11_Option01"_s, 1, 5, &Paso11_Picture02))
{
    // Shares its question with step 10 and its two prompts with step 8. The third and fourth
    // numbers, 580 and tw(405), differ from the 793.33 and tw(285) of those pages, so they cannot
    // be copied across.
    design({w.TitPaso(11), Paso11_Frame01, Paso11_Label03, Paso11_OptionA, Paso11_Frame02, Paso11_Label04,
            Paso11_Text01, Paso11_Label05, Paso11_Picture02, Paso11_Option01},
           {u"Particiones interiores verticales: Diseño de separadoras entre viviendas y zonas comunes bajo cubierta"_s,
            questions::text(questions::Question::SeparatingWallUnderRoof),
            u"Introduzca la profundidad perpendicular a la separadora entre vivienda y zona común del recinto protegido geométricamente más desfavorable (Mínimo 2,5 m)"_s,
            u"Seleccione la sección tipo de su separadora entre vivienda y zona común:"_s, 295, 52, 580, tw(405), 120, 2400, 1815, 975});
}

} // namespace shell::form1
