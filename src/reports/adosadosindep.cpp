// The building-type report of independent semi-detached houses: the project page, the pages of
// every building element in a fixed order, then its continuation with the installation rooms
// and the details. The pages reuse the layouts of the other building types under this type's
// folder (data/reports/maps); here is only the flow.

#include "reports/adosadosindep.h"

#include "reports/compose.h"
#include "reports/flow.h"
#include "reports/reports.h"

#include "platform/ui/controls.h"
#include "shell/context.h"
#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace reports {

using namespace flow;

namespace {

const QString prefix = u"03 Adosados independientes/Pag "_s;

} // namespace

void Informe_AdosadosIndep2(AppContext &ctx, PageCycle &pc)
{
    // The question whether a room next to it is protected is hidden for this building type and
    // answered "Si": a room is reported by its configuration.
    installationRoomPages(ctx, pc, prefix, 14, RoomAnswer::AlwaysYes);
    detailPages(pc);
    pc.finish();
}

void Informe_AdosadosIndep(AppContext &ctx, PageSink &out)
{
    shell::Form1 &f = *ctx.form1;
    PageCycle pc(ctx, out);

    projectPage(ctx, pc, prefix);
    facadePages(ctx, pc, prefix);
    envelopePages(ctx, pc, prefix, true);

    // This building type does not ask whether a protected room faces a separating wall (the step
    // keeps a hidden "No" no user gave): every wall is designed for protected rooms on both
    // sides, the first page says so and the second gives the values.
    wallPages(pc, prefix, 8, true, f.Paso07_Option01);
    // The wall under the roof only once step 10 was reached: its chooser page may otherwise
    // still show an earlier design.
    if (f.Menu_Pasos(10).enabled())
        wallPages(pc, prefix, 10, true, f.Paso10_Option01);
    pc.page(picture(prefix, 12));
    pc.page(picture(prefix, 13));
    Informe_AdosadosIndep2(ctx, pc);
}

} // namespace reports
