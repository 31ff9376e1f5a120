// The building-type report of a semi-detached house: the project page, the pages of every
// building element in a fixed order, then its continuation with the installation rooms and the
// details. The pages share the tall-building layouts under this type's own numbers (the map
// data/reports/maps/02_adosados.map); here is only the flow.

#include "reports/adosado.h"

#include "reports/compose.h"
#include "reports/reports.h"

#include "chooser/form3.h"
#include "platform/ui/controls.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <array>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace reports {

namespace {

const QString folder = u"02 Adosados/Pag "_s;

QString picture(const QString &prefix, int n)
{
    return prefix + (n < 10 ? u"0"_s : QString()) + QString::number(n) + u".jpg"_s;
}

bool chosen(const ui::ImageOption &button)
{
    return button.value() == 1;
}

void projectPage(AppContext &ctx, PageCycle &pc, const QString &prefix)
{
    shell::Form1 &f = *ctx.form1;
    Scope s;
    s.flag(u"aeronaves_si"_s, f.Paso00_Option02(0).value());
    s.flag(u"aeronaves_no"_s, f.Paso00_Option02(1).value());
    pc.page(picture(prefix, 1), s);
}

// A facade answered "No" keeps its second page, with only the footer on it.
void facadePages(AppContext &ctx, PageCycle &pc, const QString &prefix)
{
    shell::Form1 &f = *ctx.form1;
    chooser::Form3 &f3 = *ctx.form3;
    const int tabs = f.Paso02_Frame01.count();
    for (int t = 1; t <= tabs; ++t) {
        const bool si = f.Paso02_OptionA(t).value();
        if (si || f.Paso02_OptionB(t).value()) {
            Scope s;
            s.tab = t;
            s.flag(u"si"_s, si).flag(u"no"_s, !si);
            if (si) {
                s.flag(u"tranquila"_s, f.Paso02_Combo01(t).listIndex() == 0);
                s.flag(u"resto"_s, f.Paso02_Combo01(t).listIndex() == 1);
                // The main leaf's mass applies where the chooser captions it, shown or not.
                s.flag(u"hoja"_s, !f3.Paso02_FC_Label09(t).caption().isEmpty());
            }
            pc.page(picture(prefix, 2), s);
            pc.page(picture(prefix, 3), s);
        }
        pc.yield();
    }
}

// Roofs, party walls, walls against the ground and the floor over outdoor air: one page per
// answered tab with the answer's ring, and the solution when the answer is "Si".
void elementPages(PageCycle &pc, const QString &page, int tabs, const std::function<bool(int)> &yes,
                  const std::function<bool(int)> &no, const std::function<bool(int)> &mainLeaf = {})
{
    for (int t = 1; t <= tabs; ++t) {
        const bool si = yes(t);
        if (si || no(t)) {
            Scope s;
            s.tab = t;
            s.flag(u"si"_s, si).flag(u"no"_s, !si);
            if (si && mainLeaf)
                s.flag(u"hoja"_s, mainLeaf(t));
            pc.page(page, s);
        }
        pc.yield();
    }
}

// A separating wall's two pages: without a protected room its values fill the upper area of the
// first page; with one, the lower area and the second page.
void wallPages(PageCycle &pc, const QString &prefix, int first, const ui::OptionButton &si,
               const ui::ControlArray<ui::ImageOption> &types)
{
    Scope s;
    s.flag(u"si"_s, si.value());
    s.flag(u"pv45"_s, chosen(types(4)) || chosen(types(5)));
    pc.page(picture(prefix, first), s);
    pc.page(picture(prefix, first + 1), s);
}

// The pages of one installation-room tab: 16, then those of its configuration.
void installationRoomPages(AppContext &ctx, PageCycle &pc, const QString &prefix, int t)
{
    shell::Form1 &f = *ctx.form1;
    chooser::Form3 &f3 = *ctx.form3;
    const std::array<const ui::ImageOption *, 4> buttons = {&f.Paso17b_RI1(t), &f.Paso17b_RI2(t), &f.Paso17b_RI3(t),
                                                            &f.Paso17b_RI4(t)};
    int configuration = -1; // the first chosen of A to D
    for (int k = 0; k < 4 && configuration < 0; ++k)
        if (chosen(*buttons[size_t(k)]))
            configuration = k;
    // With a building type of their own the rooms are reported by their answer; without one, by
    // their configuration.
    const bool typed = chosen(f.Paso01_Option01(0)) || chosen(f.Paso01_Option01(1));
    const bool reported = typed ? f.Paso17b_Option01(t).value() || f.Paso17b_Option02(t).value() : configuration >= 0;
    if (!reported)
        return;

    Scope s;
    s.tab = t;
    const bool si = f.Paso17b_Option01(t).value();
    s.flag(u"si"_s, si);
    if (!si || configuration < 0) {
        // "Si" without a configuration (step 17b not finished) still reports the room's answer.
        pc.page(picture(prefix, 16), s);
        return;
    }
    static const std::array<QString, 4> letters = {u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    s.flag(letters[size_t(configuration)]);
    pc.page(picture(prefix, 16), s);

    s.flag(u"fachada"_s, f.Paso17b_Option03(t).value());
    switch (configuration) {
    case 0: {
        s.flag(u"bajocubierta"_s, ctx.state.Paso17b_Tipo_Hori[size_t(t)] == 6);
        const bool tipoB = chosen(f3.Frame_Paso17b_Opciones1(t));
        s.flag(u"tipob"_s, tipoB);
        s.flag(u"triple"_s, !tipoB && chosen(f3.Frame_Paso17b_Opciones2(t)));
        s.flag(u"muro"_s, installationWallChosen(ctx, t));
        pc.page(picture(prefix, 17), s);
        pc.page(picture(prefix, 18), s);
        break;
    }
    case 1:
        pc.page(picture(prefix, 19), s);
        break;
    default:
        pc.page(picture(prefix, configuration == 2 ? 20 : 21), s);
        break;
    }
}

} // namespace

void Informe_Adosado2(AppContext &ctx, PageCycle &pc, const QString &prefix)
{
    const int tabs = ctx.form1->Paso17b_Frame01.count();
    for (int t = 1; t <= tabs; ++t) {
        installationRoomPages(ctx, pc, prefix, t);
        pc.yield();
    }
    detailPages(pc);
    pc.finish();
}

void Informe_Adosado(AppContext &ctx, PageSink &out)
{
    shell::Form1 &f = *ctx.form1;
    chooser::Form3 &f3 = *ctx.form3;
    PageCycle pc(ctx, out);
    const QString prefix = folder;

    projectPage(ctx, pc, prefix);
    facadePages(ctx, pc, prefix);
    elementPages(pc, picture(prefix, 4), f.Paso03_Frame01.count(), [&](int t) { return f.Paso03_Option04(t).value(); },
                 [&](int t) { return f.Paso03_Option05(t).value(); });
    elementPages(
        pc, picture(prefix, 5), f.Paso04_Frame01.count(), [&](int t) { return f.Paso04_Option01(t).value(); },
        [&](int t) { return f.Paso04_Option02(t).value(); },
        [&](int t) { return !f3.Paso04_ME_Label12(t).caption().isEmpty(); });
    elementPages(pc, picture(prefix, 6), f.Paso05_Frame01.count(), [&](int t) { return f.Paso05_Option01(t).value(); },
                 [&](int t) { return f.Paso05_Option02(t).value(); });
    // Only the first tab of the floors over outdoor air is reported.
    elementPages(pc, picture(prefix, 7), 1, [&](int t) { return f.Paso06_Option01(t).value(); },
                 [&](int t) { return f.Paso06_Option02(t).value(); });

    wallPages(pc, prefix, 8, f.Paso07_OptionA(0), f.Paso07_Option01);
    if (f.Menu_Pasos(10).enabled())
        wallPages(pc, prefix, 10, f.Paso10_OptionA(0), f.Paso10_Option01);

    pc.page(picture(prefix, 12));
    pc.page(picture(prefix, 13));
    pc.page(picture(prefix, 14));
    if (f.RA_Cub_Desf < 10000)
        pc.page(picture(prefix, 15));
    Informe_Adosado2(ctx, pc, prefix);
}

} // namespace reports
