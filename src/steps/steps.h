#pragma once

// The step pages of the main window: their handlers, static texts and default answers.

struct AppContext;

namespace steps {

// Wires the handlers of every step page.
void wire(AppContext &ctx);
// The start-up blocks of the step pages, in order 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13,
// 14, 15, 16, 17 and 17b: fonts, colours, borders, captions, combo items, default answers.
void startupBlocks(AppContext &ctx);

} // namespace steps
