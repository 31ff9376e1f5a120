// The least favourable envelope values: the lowest RA among the single-leaf and the two-leaf
// envelope elements chosen, and among the roofs, with the trace block of the computation.

#include "wizard/wizard.h"

#include "platform/desktop/desktop.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <algorithm>
#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace wizard {

namespace {

bool isOneOf(int value, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// One element's tabs: a chosen type sends its RA to the single-leaf or the two-leaf minimum.
template<class Types, class Values>
void lowerBy(shell::Form1 &f, const Types &familia, const Values &ra, std::initializer_list<int> singleLeaf)
{
    for (std::size_t tab = 1; tab < familia.size(); ++tab) {
        if (familia[tab] != 0) {
            int &target = isOneOf(familia[tab], singleLeaf) ? f.RA1H_Desf : f.RA2H_Desf;
            if (ra[tab] < target)
                target = ra[tab];
        }
        desktop::yield();
    }
}

} // namespace

void computeLeastFavourable(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const ProjectState &s = ctx.state;
    f.RA1H_Desf = shell::noEnvelopeElement;
    f.RA2H_Desf = shell::noEnvelopeElement;
    f.RA_Cub_Desf = shell::noEnvelopeElement; // the roof's element code stays until a roof counts
    lowerBy(f, s.Paso02_FC_Familia, s.Paso02_FC_RA, {3, 4, 7, 10, 25, 28});
    lowerBy(f, s.Paso04_ME_Familia, s.Paso04_ME_RA, {3});
    lowerBy(f, s.Paso05_MT_Familia, s.Paso05_MT_RA, {1, 2});
    for (std::size_t tab = 1; tab <= 5; ++tab) {
        if (s.Paso03_QB_Familia[tab] != 0 && s.Paso03_QB_RA[tab] < f.RA_Cub_Desf) {
            f.RA_Cub_Desf = s.Paso03_QB_RA[tab];
            f.RA_Cub_Desf_Elem_constr = s.Paso03_QB_Elem_constr[tab];
        }
        desktop::yield();
    }
}

QStringList leastFavourableTrace(AppContext &ctx)
{
    const shell::Form1 &f = *ctx.form1;
    const ProjectState &s = ctx.state;
    const auto n = [](int v) { return QString::number(v); };
    QStringList lines;
    for (std::size_t i = 1; i <= 10; ++i) {
        lines << u"Paso02 - fachada "_s + n(int(i)) + u":"_s << u"FC elegido: FC"_s + n(s.Paso02_FC_Familia[i])
              << u"RA: "_s + n(s.Paso02_FC_RA[i]) + u"\r\n"_s;
        desktop::yield();
    }
    for (std::size_t i = 1; i <= 5; ++i) {
        lines << u"Paso03 - cubierta "_s + n(int(i)) + u":"_s << u"QB elegido: QB"_s + n(s.Paso03_QB_Familia[i])
              << u"RA: "_s + n(s.Paso03_QB_RA[i]) << u"Elemento constructivo: "_s + s.Paso03_QB_Elem_constr[i] + u"\r\n"_s;
        desktop::yield();
    }
    for (std::size_t i = 1; i <= 5; ++i) {
        lines << u"Paso04 - medianeria "_s + n(int(i)) + u":"_s << u"ME elegido: ME"_s + n(s.Paso04_ME_Familia[i])
              << u"RA: "_s + n(s.Paso04_ME_RA[i]) + u"\r\n"_s;
        desktop::yield();
    }
    for (std::size_t i = 1; i <= 5; ++i) {
        lines << u"Paso05 - muros cto terreno "_s + n(int(i)) + u":"_s << u"MT elegido: MT"_s + n(s.Paso05_MT_Familia[i])
              << u"RA: "_s + n(s.Paso05_MT_RA[i]) + u"\r\n"_s;
        desktop::yield();
    }
    for (std::size_t i = 1; i <= 5; ++i) {
        lines << u"Paso06 - suelos cto terreno "_s + n(int(i)) + u":"_s << u"ST elegido: ST"_s + n(s.Paso06_ST_Familia[i])
              << u"RA: "_s + n(s.Paso06_ST_RA[i]) + u"\r\n"_s;
        desktop::yield();
    }
    lines << QString() << QString();
    lines << u"RA 1 Hoja mas desfavorable: "_s + n(f.RA1H_Desf) << u"RA 2 Hojas mas desfavorable: "_s + n(f.RA2H_Desf)
          << u"RA Cubiertas mas desfavorable: "_s + n(f.RA_Cub_Desf);
    return lines;
}

} // namespace wizard
