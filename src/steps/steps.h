#pragma once

// The step pages of the main window: their handlers, static texts and default answers.

#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"
#include "wizard/wizard.h"

#include <QString>

#include <array>
#include <initializer_list>

struct AppContext;

namespace shell {
class Form1;
} // namespace shell

namespace steps {

// Wires the handlers of every step page.
void wire(AppContext &ctx);
// The start-up blocks of the step pages, in order 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13,
// 14, 15, 16, 17 and 17b: fonts, colours, borders, captions, combo items, default answers.
void startupBlocks(AppContext &ctx);

// The building type: the index (0..3) of the step-1 button at value 1; -1 when none is.
int TipoEdificio(const shell::Form1 &f);

// ---- Later steps --------------------------------------------------------------------------

// Clears every step from first to 19, in order; with yieldAfterEach the event loop runs after
// each step.
void resetFrom(AppContext &ctx, int first, bool yieldAfterEach);
// Makes every control whose change clears later steps, or the type picked on its tab, ask first.
void wireClearingQuestions(AppContext &ctx);
// What a change takes from tab `tab` of step paso (2 to 6, the separating walls 7, 8, 10, 11
// whatever the tab, 18 for step 17b), of what `what` (TabLoss flags) names, as far as the tab
// holds it: the type, section or configuration picked there with the window RA,tr the chooser gave
// a facade or roof ("el tipo FC01 elegido", chosen), the kind of a facade, the percentage of
// openings of a facade or roof, the depth of a separating wall.
enum TabLoss { Chosen = 1, Kind = 2, Percentage = 4, Depth = 8 };
wizard::PageLoss takenFromTab(AppContext &ctx, int paso, int tab, int what = Chosen);
// Tab `tab` of step paso (2 to 6, 18 for step 17b) as the steps name it: "fachada nº 1",
// "medianería nº 2", "muro nº 1".
QString tabName(int paso, int tab);

// ---- Intro pictures, dismissed by the next-step button ------------------------------------

void Paso02_Image01_Click(AppContext &ctx);
void Paso07_Image01_Click(AppContext &ctx);
void Paso14_Image01_Click(AppContext &ctx);
void Paso17b_Image01_Click(AppContext &ctx);

// ---- Type buttons of the envelope steps ---------------------------------------------------

using TypeButtons = ui::ControlArray<ui::ImageOption>;
std::array<TypeButtons *, 28> facadeTypes(shell::Form1 &f); // Paso02_FC01 .. Paso02_FC28
std::array<TypeButtons *, 15> roofTypes(shell::Form1 &f);   // Paso03_QB01 .. Paso03_QB15
std::array<TypeButtons *, 7> partyWallTypes(shell::Form1 &f); // Paso04_ME1 .. Paso04_ME7
std::array<TypeButtons *, 3> groundWallTypes(shell::Form1 &f); // Paso05_MT1 .. Paso05_MT3

// Whether every type button of the tab is struck through (value 2): the step offers no type.
template<std::size_t N>
bool allStruck(const std::array<TypeButtons *, N> &types, int tab)
{
    for (const TypeButtons *b : types)
        if ((*b)(tab).value() != 2)
            return false;
    return true;
}
// The same for the sections PV02 to PV05 of a separating-wall step.
inline bool sectionsStruck(const TypeButtons &sections)
{
    for (int i = 2; i <= 5; ++i)
        if (sections(i).value() != 2)
            return false;
    return true;
}

// Sets every type button of the tab that is not at 2 (no qualifying solution) to 0.
void Paso02_LimpiarOpciones(AppContext &ctx, int tab);
void Paso03_LimpiarOpciones(AppContext &ctx, int tab);
void Paso04_LimpiarOpciones(AppContext &ctx, int tab);
// A click on a solution-type or section button of step paso (tab 0 on a step without tabs). On
// the type already picked it changes nothing: no step is cleared, only the second-level button is
// shown for it, and it returns false. A new pick returns true: what the chooser accepted on the
// step and tab before, for whichever type, completes nothing until it is accepted again.
bool newPick(AppContext &ctx, const ui::ImageOption &button, int paso, int tab);
// After a new pick: PasoActual on the step and its completeness checked as entering it checks it.
void checkPicked(AppContext &ctx, int paso);
// The option of a group of a tab's types (an air-chamber group, a roof kind, a party wall's
// section): the group's drawing and its scroll bar (none for a drawing that fits) shown, the other
// groups' hidden, then the tab's prompt. It only shows types: a type picked in another group stays
// picked, hidden, with what the chooser gave it, so nothing is asked or cleared.
struct TypeGroupView
{
    ui::Control *drawing;
    ui::Control *bar;
};
void showTypeGroup(AppContext &ctx, std::initializer_list<TypeGroupView> groups, std::size_t shown, ui::Control &prompt);
// Clear every step after the envelope step at once, then show the second-level button.
void Paso02_ResetPosteriores(AppContext &ctx);
void Paso03_ResetPosteriores(AppContext &ctx);
void Paso04_ResetPosteriores(AppContext &ctx);
void Paso05_ResetPosteriores(AppContext &ctx);
void Paso06_ResetPosteriores(AppContext &ctx);

// ---- Texts shared with the step reset ------------------------------------------------------

// The use of land of step 0's acoustic area `index` (0..4, as its list orders them), in the list's
// words ("uso terciario"); empty for another index.
QString Paso00_UsoDelArea(int index);
// The Ld (dBA) the list names for that area (55 to 70); 0 for another index.
int Paso00_LdDelArea(int index);
// The question of the walls against the ground for building type tipo (0..3).
QString Paso05_Pregunta(int tipo);
// The explanation of step 17b's configurations, shown once the first question is answered "Si".
QString Paso17b_TextoConfiguraciones();
// What step 17b and the room's report page say of tab 1..5 in configuration A or B answered
// "Sí" to its single-leaf question while no single-leaf element is chosen: that the least
// favourable coverings of the catalogue are taken. Empty otherwise.
QString singleLeafUnknown(const shell::Form1 &f, int tab);
// The least favourable single-leaf element chosen, as the rooms next to one name it:
// "Cerramiento de una sola hoja más desfavorable: fachada nº 1, FC25, RA 41 dBA". Empty while none
// is chosen.
QString singleLeafElementText(AppContext &ctx);
// The single-leaf RA key (dBA) of the rows a room of tab 1..5 answered "Sí" to its single-leaf
// question took while a single-leaf element is chosen: configuration B's row found, or the
// combination accepted in configuration A. 0 while it has none.
int singleLeafRowsKey(AppContext &ctx, int tab);
// What step 17b and the room's report page say of tab 1..5 in configuration A or B answered "Sí"
// to its single-leaf question while a single-leaf element is chosen: the element and its RA and,
// once the room has its rows, after `pause` ("; " or ";\r\n") the key they were taken for.
// Empty otherwise.
QString singleLeafKnown(AppContext &ctx, int tab, const QString &pause);

// ---- Separating walls ----------------------------------------------------------------------

// The room-depth class of a depth in metres: 3 from 3.5, 2 from 3, 1 from 2.5; 0 below 2.5,
// where no section can be offered. 4 (no depth limits the result) is the callers' own.
int Clase_Profundidad(double depth);
// The least depth in metres of room-depth class 1, 2 or 3: 2.5, 3 and 3.5.
double leastDepthOfClass(int clase);
// The class a depth box's text gives the step's query; 0 where no section can be offered.
int depthClass(const QString &depth);
// The depth class a wall step's (7, 8, 10, 11) answers give: 4 unless «Sí», a protected room
// faces the wall; with «Sí», 0 while the step holds no depth of 2.5 m or more.
int answeredClass(const AppContext &ctx, int paso);
// Offers on a wall step what its answers offer, whatever the way in: the step's query for their
// depth class or, while «Sí» waits for a depth, every section struck and the note asking for it.
void offerAnsweredSections(AppContext &ctx, int paso);
// The same for answers that offer what they offered: the section picked stays picked while the
// query still offers it.
void offerAnsweredSectionsAgain(AppContext &ctx, int paso);

} // namespace steps
