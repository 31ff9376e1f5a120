#pragma once

// Picture loading of the main window and the chooser's styling.

struct AppContext;

namespace pictures {

// Loads, once at start-up, every picture of the main window whose file exists.
void LoadCargarImagenes(AppContext &ctx);

// The chooser window's load: its colours, fonts, borders and pictures, before its layout pass.
void Form3_Load(AppContext &ctx);
// Its second half: the installation-room pages, the chooser's pictures, the background painting.
void F3_Load2(AppContext &ctx);
// The chooser's pictures from the picture tree, each only when its file is there and readable.
void F3_CargarImagenes(AppContext &ctx);

} // namespace pictures
