#pragma once

// The chooser module: the second-level chooser window and its pages.

#include "chooser/form3.h"

#include <QString>

struct AppContext;

namespace ui {
class ComboBox;
class Control;
class TextBox;
} // namespace ui

namespace chooser {

// ---- Window --------------------------------------------------------------------------------

// Creates the chooser window if needed and runs its load: colours, pictures, layout and the
// handlers of its controls and of the main window's second-level button; it stays hidden.
void loadForm3(AppContext &ctx);
// Registers the chooser's public members by their program names, for walks. Members that the
// main window also has are registered as "Form3.ColorLetra1" and so on.
void registerState(AppContext &ctx);

// ---- Second-level button (main window) -----------------------------------------------------

// Shows or hides the main window's second-level button for the step on screen and tells the
// chooser which page, tab and solution type to show.
void AccesoANivel2(AppContext &ctx);
// The button's click: shows the chooser modally on the page named by its members, then re-checks
// the step the chooser served (20 for page 21). Returns the step re-checked, -1 for none.
int ANivel2_Image01_Click(AppContext &ctx);
// The whole button opens the chooser: its box, its caption and its face, which lights up while
// the pointer is over any of them.
void wireLevelButton(AppContext &ctx);
// The main window's rule for an input on a part of the button: it opens the chooser only for a type
// picked on the step and tab in view. True for any other control.
bool levelButtonTakes(AppContext &ctx, const ui::Control &c);
// The button's face: orange under the pointer, grey at rest.
void levelButtonFace(AppContext &ctx, bool lit);

// ---- Activation and frame ------------------------------------------------------------------

// Raised by the layer when the chooser becomes the active window: shows the requested page,
// keeping it when the type is the one remembered for the step and tab, rebuilding it otherwise.
void Form_Activate(AppContext &ctx);
// Raised when the chooser stops being the active window: Form3_Paso = 0.
void Form_Deactivate(AppContext &ctx);
// The accept button: hands the choice back to the main window and hides the chooser.
void fr3_Aceptar_Click(AppContext &ctx);
// The solution type the page of step paso (20 for step 17b) and tab was accepted for: its last
// opening ended with its accept button and it still holds that type's choice; 0 for none.
int acceptedType(AppContext &ctx, int paso, int tab);
// A type picked on the step and tab without the chooser: what the page accepted before no longer
// counts, until its accept button is pressed again. The page keeps its choice for its type.
void forgetAccepted(AppContext &ctx, int paso, int tab);
// The close box: asks whether to leave the program; cancel stays true when the user says no.
void Form_QueryUnload(AppContext &ctx, bool &cancel);
// Shows a notice over the chooser; the chooser keeps its page when the notice closes.
void noticeOverChooser(AppContext &ctx, const QString &text);

// ---- Lists shared by every page --------------------------------------------------------------

// Puts the hollow-brick classes first: LH(5-6), LH6, LH(7-9), LH(>=10), LHGF(5-6), LHGF6,
// LHGF(7-9), LHGF(>=10) (the items of a class in their order), then the other items in their
// order; empty items leave the list. Nothing is selected afterwards.
void F3_OrdenarCombo(AppContext &ctx, ui::ComboBox &combo);
// Clears every main-window step from desde to 19 (ResetPaso), yielding after each.
void F3_ResetPasos(AppContext &ctx, int desde);
// Gives every option button, frame and label of the chooser, and the window, codColor.
void F3_PintarFondos(AppContext &ctx);
// Clears combo and adds the column's non-empty values of the query's rows, in order; fits the
// drop-down width and, with ordered, reorders the items with F3_OrdenarCombo.
void fillList(AppContext &ctx, ui::ComboBox &combo, const QString &sql, const QString &column, bool ordered);

// ---- Window requirement ------------------------------------------------------------------------

// Writes into Text02 the RA,tr (dBA) the windows of a facade or roof must reach, from the
// required D2m,nT,Atr Dnt, the opaque part's RA and the percentage of openings in Text01; "---"
// for no openings. Returns false, leaving Text02 as it was, when the table has no value.
bool RHuecos(int Dnt, int RA, const ui::TextBox &Text01, ui::TextBox &Text02);
// The same value as a text, empty when the table has none.
QString requiredWindowRatr(int Dnt, int RA, double percentage);

// ---- Envelope pages ------------------------------------------------------------------------------

void F3_Paso02_InicFC(AppContext &ctx, int numero);
void F3_Paso03_InicQB(AppContext &ctx, int numero);
void F3_Paso04_InicME(AppContext &ctx, int numero);
void F3_Paso05_InicMT(AppContext &ctx, int numero);
void F3_Paso06_InicST(AppContext &ctx, int numero);
void F3_Paso14_InicPH(AppContext &ctx);

// ---- Partition pages (built with the partition chooser) ----------------------------------------

// Rebuild the page of their step for the type in Form3_Familia.
void F3_Paso07_InicPV(AppContext &ctx);
void F3_Paso08_InicPV(AppContext &ctx);
void F3_Paso10_InicPV(AppContext &ctx);
void F3_Paso11_InicPV(AppContext &ctx);
void F3_Paso13_InicPV(AppContext &ctx);
// Rebuilds the step-17b page of tab Form3_Pestana.
void F3_Paso17b_InicPV(AppContext &ctx);
// Wires the handlers of the partition pages; run by the chooser's load.
void wirePartitionPages(AppContext &ctx);

} // namespace chooser
