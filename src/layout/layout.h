#pragma once

// Layouts of the main window and the chooser window, and the view refresh after each change.

struct AppContext;

namespace shell {
class Form1;
} // namespace shell

namespace layout {

// Wires the layout's handlers onto the windows.
void wire(AppContext &ctx);

// ---- Main window -------------------------------------------------------------------------

// The main window's one-time layout, run by start-up (and its resize handler, which finds it
// done): every control of every page in its designed place, MargenIz set; it ends by loading
// the help and chooser windows, hidden.
void Form_Resize(AppContext &ctx);
// Its second half: the pages of steps 14, 15, 17b and 18, then the final tab-strip widths.
void ResizePasos15yss(AppContext &ctx);
// The main window's step view refresh after each change: the separator lines of the page on
// show, then AyudasDePaso, NotasDePaso, MenuDePaso and the second-level button.
void VistaDePaso(AppContext &ctx);
// The context help icons (Ayuda_Picture1 0, 1 and 6) of the page and tab on show.
void AyudasDePaso(AppContext &ctx);
// The step notes (TitPaso 28, 29 and 30 in their panels) of the page and tab on show.
void NotasDePaso(AppContext &ctx);
// Keeps the side note of the types clear of the second-level button under it: a note too long for
// the room above the button rises, over the step's picture when it must, which then hides. Run
// whenever the button is placed.
void fitSideNote(shell::Form1 &f);
// The step menu, hidden while an intro picture covers its page (Next then leaves the intro).
void MenuDePaso(AppContext &ctx);

// ---- Chooser window ----------------------------------------------------------------------

// The chooser window's resize handler: lays it over the main window and places its furniture,
// its page frames and every control of every page. Every run gives the same layout.
void Form3_Resize(AppContext &ctx);
// Its second half, run as its last step: the pages of steps 10, 11, 13, 14 and 17b.
void Form3_ResizePasos10yss(AppContext &ctx);
// The chooser's page view refresh, run at its activation and after every chooser event: fits the
// drop-down lists of the page in view, draws its separator lines, shows or hides the roof
// picture, the help icon, the return hint and the notes, and clears NoBorrarP17b.
void F3_VistaDePaso(AppContext &ctx);

} // namespace layout
