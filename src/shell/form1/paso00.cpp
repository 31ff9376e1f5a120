/*
 * Lays out the outdoor-noise page in frame 0: a Sí/No choice with a text box and a combo beside
 * it, and below them a second Sí/No question in a frame of its own. It only creates and places
 * controls; no handler is set here.
 */
#include "shell/form1/paso00.h"

#include "questions/questions.h"
#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

// Adds the two headings to the TitPaso array that the pages share, then returns the frame. The
// constructor calls this once, for its first control; the later ones take the frame from the
// window, so that the headings are not created twice.
ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(0);
    ui::Label &title = w.TitPaso.create(0, &p);
    title.setCaption(u"Ruido exterior"_s);
    title.setFont(ui::Font{u"Myriad Pro"_s, 20.25});
    place(title, 39, 10, 793.33, tw(615));
    ui::Label &question = w.TitPaso.create(21, &p);
    question.setCaption(questions::text(questions::Question::KnowsLd));
    question.setFont(ui::Font{u"Myriad Pro"_s, 9.75});
    place(question, 39, 35, 793.33, tw(375));
    return p;
}

} // namespace

Paso00Page::Paso00Page(Window &w)
    : Paso00_Option01(array<ui::OptionButton>(u"Paso00_Option01"_s, 0, 1, &page(w)))
    , Paso00_Text01(&w.FramePaso(0), u"Paso00_Text01"_s)
    , Paso00_combo01(&w.FramePaso(0), u"Paso00_combo01"_s, -1, ui::ComboBox::DropdownCombo)
    , Paso00_Frame02(&w.FramePaso(0), u"Paso00_Frame02"_s)
    , Paso00_Label02(&Paso00_Frame02, u"Paso00_Label02"_s)
    , Paso00_Option02(array<ui::OptionButton>(u"Paso00_Option02"_s, 0, 1, &Paso00_Frame02))
{
    Paso00_Option01(0).setCaption(u"Sí"_s);
    Paso00_Option01(1).setCaption(u"No"_s);
    place(Paso00_Option01(0), 39, 55, 40, 15);
    place(Paso00_Option01(1), 39, 80, 40, 15);
    place(Paso00_Text01, 82, 55, 250, 15);
    // Centred on the "No" button beside it: 77 + 21 / 2 and 80 + 15 / 2 both give 87.5.
    place(Paso00_combo01, 82, 77, 250, tw(315));

    place(Paso00_Frame02, 39, 123, 715.33, tw(1455));
    Paso00_Label02.setCaption(questions::text(questions::Question::AircraftZone));
    place(Paso00_Label02, 0, 0, 715.33, tw(255));
    Paso00_Option02(0).setCaption(u"Sí"_s);
    Paso00_Option02(1).setCaption(u"No"_s);
    place(Paso00_Option02(0), 0, 25, 715.33, 15);
    place(Paso00_Option02(1), 0, 45, 715.33, 15);
}

} // namespace shell::form1
