#include "reports/reports.h"

namespace reports {

// Least behaviour until the module is built.
void wire(AppContext &)
{
}

} // namespace reports
