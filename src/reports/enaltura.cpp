// The building-type report of a tall building: the project page, the pages of every building
// element in a fixed order, then its continuation with the installation rooms and the details.
// What each page prints is its layout's (data/reports/layouts); here is only the flow.

#include "reports/compose.h"
#include "reports/flow.h"
#include "reports/reports.h"

#include "platform/ui/controls.h"
#include "shell/context.h"
#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace reports {

using namespace flow;

void Informe_EnAltura2(AppContext &ctx, PageCycle &pc, const QString &prefix)
{
    if (ctx.form1->RA_Cub_Desf < shell::noEnvelopeElement)
        pc.page(picture(prefix, 20));
    installationRoomPages(ctx, pc, prefix, 21, RoomAnswer::Asked);
    detailPages(pc);
    pc.finish();
}

void Informe_EnAltura(AppContext &ctx, PageSink &out)
{
    shell::Form1 &f = *ctx.form1;
    PageCycle pc(ctx, out);
    const QString prefix = u"01 Edificios en altura/Pag "_s;

    projectPage(ctx, pc, prefix);
    facadePages(ctx, pc, prefix);
    envelopePages(ctx, pc, prefix, true);

    wallPages(pc, prefix, 8, f.Paso07_OptionA(0).value(), f.Paso07_Option01);
    wallPages(pc, prefix, 10, f.Paso08_OptionA(0).value(), f.Paso08_Option01);
    if (f.Menu_Pasos(10).enabled())
        wallPages(pc, prefix, 12, f.Paso10_OptionA(0).value(), f.Paso10_Option01);
    if (f.Menu_Pasos(11).enabled())
        wallPages(pc, prefix, 14, f.Paso11_OptionA(0).value(), f.Paso11_Option01);

    pc.page(picture(prefix, 16));
    pc.page(picture(prefix, 17));
    pc.page(picture(prefix, 18));
    if (f.RA_Cub_Desf < shell::noEnvelopeElement)
        pc.page(picture(prefix, 19));
    Informe_EnAltura2(ctx, pc, prefix);
}

} // namespace reports
