#pragma once

// A double click on a modal window's accept button must not reach the window below with its
// second click: the modal window is gone by then, and a button of the window below may lie
// under the pointer (the chooser's "Aceptar" lies where the main window's "Siguiente" is).

namespace ui::clickguard {

// Watches the input from now on (once; later calls do nothing).
void install();
// A modal window has just closed: mouse presses that follow the last input within the system's
// double-click interval are dropped, with their releases, whichever window they reach.
void modalClosed();

} // namespace ui::clickguard
