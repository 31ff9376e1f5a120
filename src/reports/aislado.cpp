// The building-type report of a detached house: the project page, the facades, roofs, walls
// against the ground and the floor over outdoor air as answered, the interior partition and the
// base slab, the installation rooms that have a configuration, then the details. What each page
// prints is its layout's (data/reports/layouts, drawn under this type's pictures by
// data/reports/maps/04_vivienda_aislada.map); here is only the flow.

#include "reports/compose.h"
#include "reports/flow.h"
#include "reports/reports.h"

#include "platform/ui/controls.h"
#include "shell/context.h"

using namespace Qt::Literals::StringLiterals;

namespace reports {

using namespace flow;

void Informe_Aislado(AppContext &ctx, PageSink &out)
{
    PageCycle pc(ctx, out);
    const QString prefix = u"04 Vivienda aislada/Pag "_s;

    projectPage(ctx, pc, prefix);
    facadePages(ctx, pc, prefix);
    envelopePages(ctx, pc, prefix, false);

    pc.page(picture(prefix, 7));
    pc.page(picture(prefix, 8));

    // Step 17b answers the protected-room question "Si" itself for this building type, so a room
    // is reported by its configuration alone and always carries the "Si" mark.
    installationRoomPages(ctx, pc, prefix, 9, RoomAnswer::AlwaysYes);
    detailPages(pc);
    pc.finish();
}

} // namespace reports
