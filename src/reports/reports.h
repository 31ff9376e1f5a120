#pragma once

// The report step: export of the report pages and their composers.

struct AppContext;

namespace reports {

// Wires the report buttons of the main window.
void wire(AppContext &ctx);

} // namespace reports
