#pragma once

// The chooser module: the second-level chooser window and its pages.

#include "chooser/form3.h"

struct AppContext;

namespace chooser {

// Creates the chooser window if needed and runs its load (styling and layout); it stays hidden.
void loadForm3(AppContext &ctx);
// Shows or hides the main window's second-level button for the step on screen and tells the
// chooser which page, tab and solution type to show.
void AccesoANivel2(AppContext &ctx);

} // namespace chooser
