#pragma once

// The application shell: start-up and shutdown of the main window, the cover pages and project
// data, the floating tooltip, the help, notice and choice windows and the window helpers.

#include "shell/context.h"

#include <QString>

#include <functional>

namespace ui {
class ComboBox;
class Control;
class Form;
} // namespace ui

namespace shell {

class Form1;

// Web sites opened from the cover page and the help window: the sample program's stand-ins for
// the manufacturer's sites, under .example, a domain that never resolves.
inline constexpr const char16_t *firmSite = u"https://arcilex.example/";
inline constexpr const char16_t *partnerSite = u"https://norvalt.example/";
inline constexpr const char16_t *familySite = u"https://calmuro.example/";

// ---- Start-up and shutdown --------------------------------------------------------------

// Prepares the whole run and shows the main window. False when the program cannot run (the
// solutions database is missing, unreadable or lacks a table or column; the user has been told,
// and no window but the notice was created). Unexpected failures (db::Error, ui::Error) propagate.
bool startUp(AppContext &ctx);
// The main window's unload: closes the connection and ends the program.
void Form_Unload(AppContext &ctx);
// Ends the program: marks the context ended and quits the event loop, so main() returns (and a
// walk or a test sees the end) instead of leaving the process from the middle of a handler.
void endProgram(AppContext &ctx);
// Back colour RGB(240,240,240) for every option button, frame and label, then for the window.
void PintarFondos(AppContext &ctx);
// Wires the shell's handlers onto the main window.
void wire(AppContext &ctx);

// ---- Cover pages and project data --------------------------------------------------------

void DatosPort_Image01_Click(AppContext &ctx, int Index);
// The covers' line on the sample catalogue, for the cover ImagenPortada shows; none on any other.
void showSampleCatalogueNote(AppContext &ctx);
// Opens the manual Ayuda.pdf of the program folder in the desktop's viewer: the help buttons of
// the covers and F1 on the main window. A missing manual, or one nothing opens, is told.
void openManual(AppContext &ctx);
void DatosPort_Image01_MouseMove(AppContext &ctx, int Index);
// The pointer has left banner image Index: its resting picture, and no hover text.
void DatosPort_Image01_MouseLeave(AppContext &ctx, int Index);
void Banner_MouseMove(AppContext &ctx);
void Datos_Aceptar_Click(AppContext &ctx);

// ---- Floating tooltip --------------------------------------------------------------------

// One tick of Timer1: draws the tooltip panel at its position or parks it off the window.
void Timer1_Timer(AppContext &ctx);
// The mouse over the window's background: clears the tooltip, resting tutorial and glossary faces.
void Form_MouseMove(AppContext &ctx);
// "Ayuda (F1)" as the hover text of a help button at the window's right edge, below the button.
void showHelpHoverText(shell::Form1 &f, const ui::Control &button);

// ---- Help window -------------------------------------------------------------------------

// Creates the help window on first use and runs its load; it stays hidden.
void loadForm2(AppContext &ctx);
void Ayuda_Picture1_Click(AppContext &ctx, int Index);
void Ayuda_Picture1_MouseMove(AppContext &ctx, int Index);
// The pointer has left help icon Index: the tutorial and glossary icons take their resting faces.
void Ayuda_Picture1_MouseLeave(AppContext &ctx, int Index);

// ---- Notice and choice windows -----------------------------------------------------------

// Shows text in the notice window, modally; returns once the user has accepted it.
void showNotice(AppContext &ctx, const QString &text);
// Opens a document in the desktop's viewer; the notice window tells whenMissing when the file is
// not there, whenNoProgram when nothing opens it: at once, or once the desktop's opener has said
// so and the program waits for the user again.
void openDocumentOrTell(AppContext &ctx, const QString &path, const QString &whenMissing, const QString &whenNoProgram);
// Opens a web address in the desktop's browser; the notice window tells when nothing opens it, as
// for a document.
void openAddressOrTell(AppContext &ctx, const QString &address);
// Shows the ceiling-improvement choice window and returns its Valor: 6 for 3 dBA, 7 for 8 dBA.
// The arguments follow a two-button message box; the texts shown are the window's own.
int MostrarMsgboxEspecial(AppContext &ctx, const QString &prompt, int style, const QString &title, int value1,
                          const QString &caption1, int value2, const QString &caption2);

// ---- Window helpers ----------------------------------------------------------------------

// Takes Close, Size and Move from what the user can do to the window, as far as the window
// manager allows: no close box and no closing, a fixed size, no moving frame.
void BloquearVentana(AppContext &ctx, ui::Form &form, bool removeClose, bool removeSize, bool removeMove);
// Makes the combo's drop-down list as wide as its longest item, measured in the list's own font.
void AjustarAnchoCombo(AppContext &ctx, ui::Form &form, ui::ComboBox &combo);

} // namespace shell
