#pragma once

// Layouts of the main window and the chooser window, and the view refresh after each change.

struct AppContext;

namespace layout {

// Wires the layout's handlers onto the windows.
void wire(AppContext &ctx);

// ---- Main window -------------------------------------------------------------------------

// The main window's one-time layout (its resize handler); it ends by loading the help and
// chooser windows, hidden.
void Form_Resize(AppContext &ctx);
// The main window's step view refresh after each change.
void VistaDePaso(AppContext &ctx);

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
