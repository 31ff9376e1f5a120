// The building-type report of a tall building: the project page, the pages of every building
// element in a fixed order, then its continuation with the installation rooms and the details.

#include "reports/compose.h"
#include "reports/reports.h"

#include "platform/ui/controls.h"
#include "shell/context.h"
#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace reports {

namespace {

const QString folder = u"01 Edificios en altura/Pag "_s;

QString picture(int n)
{
    return folder + (n < 10 ? u"0"_s : QString()) + QString::number(n) + u".jpg"_s;
}

void projectPage(AppContext &ctx, PageCycle &pc)
{
    shell::Form1 &f = *ctx.form1;
    Scope s;
    s.flag(u"aeronaves_si"_s, f.Paso00_Option02(0).value());
    s.flag(u"aeronaves_no"_s, f.Paso00_Option02(1).value());
    pc.page(picture(1), s);
}

} // namespace

void Informe_EnAltura(AppContext &ctx, PageSink &out)
{
    PageCycle pc(ctx, out);
    projectPage(ctx, pc);
    pc.finish();
}

} // namespace reports
