// Composers still to be written produce no page: an export then holds what exists.

#include "reports/reports.h"

namespace reports {

void InformeDBHR_EnAltura(AppContext &, PageSink &)
{
}

void InformeDBHR_Adosado(AppContext &, PageSink &)
{
}

void InformeDBHR_AdosadosIndep(AppContext &, PageSink &)
{
}

void InformeDBHR_Aislado(AppContext &, PageSink &)
{
}

} // namespace reports
