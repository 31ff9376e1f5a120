#pragma once

// The continuation of the independent semi-detached report: its installation-room pages, the
// detail pages and the hand-back of the page counter to NumPagina.

struct AppContext;

namespace reports {

class PageCycle;

void Informe_AdosadosIndep2(AppContext &ctx, PageCycle &pc);

} // namespace reports
