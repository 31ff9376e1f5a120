// The building-type report of independent semi-detached houses: the project page, the pages of
// every building element in a fixed order, then its continuation with the installation rooms
// and the details. The pages reuse the layouts of the other building types under this type's
// folder (data/reports/maps); here is only the flow.

#include "reports/adosadosindep.h"

#include "reports/compose.h"
#include "reports/reports.h"

#include "chooser/form3.h"
#include "platform/ui/controls.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace reports {

namespace {

const QString prefix = u"03 Adosados independientes/Pag "_s;

QString picture(int n)
{
    return prefix + (n < 10 ? u"0"_s : QString()) + QString::number(n) + u".jpg"_s;
}

bool chosen(const ui::ImageOption &button)
{
    return button.value() == 1;
}

void projectPage(AppContext &ctx, PageCycle &pc)
{
    shell::Form1 &f = *ctx.form1;
    Scope s;
    s.flag(u"aeronaves_si"_s, f.Paso00_Option02(0).value());
    s.flag(u"aeronaves_no"_s, f.Paso00_Option02(1).value());
    pc.page(picture(1), s);
}

// Two pages per answered facade, the one naming the facade first, whatever the answer.
void facadePages(AppContext &ctx, PageCycle &pc)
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
            pc.page(picture(2), s);
            pc.page(picture(3), s);
        }
        pc.yield();
    }
}

// Roofs, party walls, walls against the ground and the floor over outdoor air: one page per
// answered tab with the answer's mark, and the chosen solution when the answer is "Si".
void elementPages(PageCycle &pc, int page, int tabs, const ui::ControlArray<ui::OptionButton> &yes,
                  const ui::ControlArray<ui::OptionButton> &no, const std::function<bool(int)> &mainLeaf = {})
{
    for (int t = 1; t <= tabs; ++t) {
        const bool si = yes(t).value();
        if (si || no(t).value()) {
            Scope s;
            s.tab = t;
            s.flag(u"si"_s, si).flag(u"no"_s, !si);
            if (si && mainLeaf)
                s.flag(u"hoja"_s, mainLeaf(t));
            pc.page(picture(page), s);
        }
        pc.yield();
    }
}

// A separating wall's pair of pages. This building type hides the protected-room question and
// answers it "No", so the first page always reports the wall and the second carries no value.
void wallPages(PageCycle &pc, int first, const ui::ControlArray<ui::ImageOption> &types)
{
    Scope s;
    s.flag(u"pv45"_s, chosen(types(4)) || chosen(types(5)));
    pc.page(picture(first), s);
    pc.page(picture(first + 1), s);
}

// The pages of one installation-room tab with a configuration: page 14, then those of the
// configuration (A: 15 and 16; B: 17; C: 18; D: 19). The question whether a room next to it is
// protected is hidden for this building type and answered "Si".
void installationRoomPages(AppContext &ctx, PageCycle &pc, int t)
{
    shell::Form1 &f = *ctx.form1;
    chooser::Form3 &f3 = *ctx.form3;
    const ui::ImageOption *buttons[] = {&f.Paso17b_RI1(t), &f.Paso17b_RI2(t), &f.Paso17b_RI3(t), &f.Paso17b_RI4(t)};
    int configuration = -1;
    for (int k = 0; k < 4 && configuration < 0; ++k)
        if (chosen(*buttons[k]))
            configuration = k;
    if (configuration < 0)
        return;
    const char16_t *letters[] = {u"a", u"b", u"c", u"d"};
    Scope s;
    s.tab = t;
    s.flag(u"si"_s).flag(QString::fromUtf16(letters[configuration]));
    pc.page(picture(14), s);
    s.flag(u"fachada"_s, f.Paso17b_Option03(t).value());
    switch (configuration) {
    case 0: {
        s.flag(u"bajocubierta"_s, ctx.state.Paso17b_Tipo_Hori[size_t(t)] == 6);
        const bool tipoB = chosen(f3.Frame_Paso17b_Opciones1(t));
        s.flag(u"tipob"_s, tipoB);
        s.flag(u"triple"_s, !tipoB && chosen(f3.Frame_Paso17b_Opciones2(t)));
        s.flag(u"muro"_s, installationWallChosen(ctx, t));
        pc.page(picture(15), s);
        pc.page(picture(16), s);
        break;
    }
    case 1:
        pc.page(picture(17), s);
        break;
    default:
        pc.page(picture(configuration == 2 ? 18 : 19), s);
        break;
    }
}

} // namespace

void Informe_AdosadosIndep2(AppContext &ctx, PageCycle &pc)
{
    const int tabs = ctx.form1->Paso17b_Frame01.count();
    for (int t = 1; t <= tabs; ++t) {
        installationRoomPages(ctx, pc, t);
        pc.yield();
    }
    detailPages(pc);
    pc.finish();
}

void Informe_AdosadosIndep(AppContext &ctx, PageSink &out)
{
    shell::Form1 &f = *ctx.form1;
    chooser::Form3 &f3 = *ctx.form3;
    PageCycle pc(ctx, out);

    projectPage(ctx, pc);
    facadePages(ctx, pc);
    elementPages(pc, 4, f.Paso03_Frame01.count(), f.Paso03_Option04, f.Paso03_Option05);
    elementPages(pc, 5, f.Paso04_Frame01.count(), f.Paso04_Option01, f.Paso04_Option02,
                 [&](int t) { return !f3.Paso04_ME_Label12(t).caption().isEmpty(); });
    elementPages(pc, 6, f.Paso05_Frame01.count(), f.Paso05_Option01, f.Paso05_Option02);
    // Only the first tab of the floors over outdoor air is reported.
    elementPages(pc, 7, 1, f.Paso06_Option01, f.Paso06_Option02);

    wallPages(pc, 8, f.Paso07_Option01);
    // The wall under the roof only once step 10 was reached: its chooser page may otherwise
    // still show an earlier design.
    if (f.Menu_Pasos(10).enabled())
        wallPages(pc, 10, f.Paso10_Option01);
    pc.page(picture(12));
    pc.page(picture(13));
    Informe_AdosadosIndep2(ctx, pc);
}

} // namespace reports
