// The building-type report of a semi-detached house: the project page, the pages of every
// building element in a fixed order, then its continuation with the installation rooms and the
// details. The pages share the tall-building layouts under this type's own numbers (the map
// data/reports/maps/02_adosados.map); here is only the flow.

#include "reports/adosado.h"

#include "reports/compose.h"
#include "reports/flow.h"
#include "reports/reports.h"

#include "platform/ui/controls.h"
#include "shell/context.h"
#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace reports {

using namespace flow;

void Informe_Adosado2(AppContext &ctx, PageCycle &pc, const QString &prefix)
{
    // "Si" without a configuration (step 17b not finished) still reports the room's answer.
    installationRoomPages(ctx, pc, prefix, 16, RoomAnswer::AskedKept);
    detailPages(pc);
    pc.finish();
}

void Informe_Adosado(AppContext &ctx, PageSink &out)
{
    shell::Form1 &f = *ctx.form1;
    PageCycle pc(ctx, out);
    const QString prefix = u"02 Adosados/Pag "_s;

    projectPage(ctx, pc, prefix);
    // A facade answered "No" keeps its second page, with only the footer on it.
    facadePages(ctx, pc, prefix);
    envelopePages(ctx, pc, prefix, true);

    wallPages(pc, prefix, 8, f.Paso07_OptionA(0).value(), f.Paso07_Option01);
    if (f.Menu_Pasos(10).enabled())
        wallPages(pc, prefix, 10, f.Paso10_OptionA(0).value(), f.Paso10_Option01);

    pc.page(picture(prefix, 12));
    pc.page(picture(prefix, 13));
    pc.page(picture(prefix, 14));
    if (f.RA_Cub_Desf < shell::noEnvelopeElement)
        pc.page(picture(prefix, 15));
    Informe_Adosado2(ctx, pc, prefix);
}

} // namespace reports
