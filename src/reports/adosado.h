#pragma once

// The semi-detached report's continuation, which Informe_Adosado hands its page cycle to after
// its last page: the installation-room pages of step 17b, then the eight detail pages, and at
// its end NumPagina takes the number of the last page.

#include <QString>

struct AppContext;

namespace reports {

class PageCycle;

// prefix: the folder of the report's page pictures ("02 Adosados/Pag ").
void Informe_Adosado2(AppContext &ctx, PageCycle &pc, const QString &prefix);

} // namespace reports
