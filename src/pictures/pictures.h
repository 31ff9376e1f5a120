#pragma once

// Picture loading of the main window and the chooser's styling.

struct AppContext;

namespace pictures {

// Loads, once at start-up, every picture of the main window whose file exists.
void LoadCargarImagenes(AppContext &ctx);

// The chooser window's load-time styling, before its layout pass.
void Form3_Load(AppContext &ctx);

} // namespace pictures
