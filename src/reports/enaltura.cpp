// The building-type report of a tall building: the project page, the pages of every building
// element in a fixed order, then its continuation with the installation rooms and the details.
// What each page prints is its layout's (data/reports/layouts); here is only the flow.

#include "reports/compose.h"
#include "reports/reports.h"

#include "chooser/form3.h"
#include "platform/ui/controls.h"
#include "shell/context.h"
#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace reports {

namespace {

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
// answered tab, the answer's mark, the values when "Si".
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

// A separating wall's pair of pages: the answer decides the area of the first page and whether
// the second carries the values.
void wallPages(PageCycle &pc, const QString &prefix, int first, const ui::OptionButton &si,
               const ui::ControlArray<ui::ImageOption> &types)
{
    Scope s;
    s.flag(u"si"_s, si.value());
    s.flag(u"pv45"_s, chosen(types(4)) || chosen(types(5)));
    pc.page(picture(prefix, first), s);
    pc.page(picture(prefix, first + 1), s);
}

// The pages of one installation-room tab (21, then those of its configuration).
void installationRoomPages(AppContext &ctx, PageCycle &pc, const QString &prefix, int t)
{
    shell::Form1 &f = *ctx.form1;
    chooser::Form3 &f3 = *ctx.form3;
    const bool tallOrSemi = chosen(f.Paso01_Option01(0)) || chosen(f.Paso01_Option01(1));
    const bool configured = chosen(f.Paso17b_RI1(t)) || chosen(f.Paso17b_RI2(t)) || chosen(f.Paso17b_RI3(t))
                            || chosen(f.Paso17b_RI4(t));
    const bool reported = tallOrSemi ? f.Paso17b_Option01(t).value() || f.Paso17b_Option02(t).value() : configured;
    if (!reported)
        return;
    Scope s;
    s.tab = t;
    const bool si = f.Paso17b_Option01(t).value();
    s.flag(u"si"_s, si);
    if (!si) {
        pc.page(picture(prefix, 21), s);
        return;
    }
    const char16_t *letters[] = {u"a", u"b", u"c", u"d"};
    const ui::ImageOption *buttons[] = {&f.Paso17b_RI1(t), &f.Paso17b_RI2(t), &f.Paso17b_RI3(t), &f.Paso17b_RI4(t)};
    int configuration = -1;
    for (int k = 0; k < 4 && configuration < 0; ++k)
        if (chosen(*buttons[k]))
            configuration = k;
    if (configuration < 0) {
        // Answered "Si" without a configuration: the page is composed but never written.
        pc.drop(picture(prefix, 21), s);
        return;
    }
    s.flag(QString::fromUtf16(letters[configuration]));
    pc.page(picture(prefix, 21), s);
    s.flag(u"fachada"_s, f.Paso17b_Option03(t).value());
    switch (configuration) {
    case 0: {
        s.flag(u"bajocubierta"_s, ctx.state.Paso17b_Tipo_Hori[size_t(t)] == 6);
        const bool tipoB = chosen(f3.Frame_Paso17b_Opciones1(t));
        s.flag(u"tipob"_s, tipoB);
        s.flag(u"triple"_s, !tipoB && chosen(f3.Frame_Paso17b_Opciones2(t)));
        s.flag(u"muro"_s, installationWallChosen(ctx, t));
        pc.page(picture(prefix, 22), s);
        pc.page(picture(prefix, 23), s);
        break;
    }
    case 1:
        pc.page(picture(prefix, 24), s);
        break;
    default:
        pc.page(picture(prefix, configuration == 2 ? 25 : 26), s);
        break;
    }
}

} // namespace

void Informe_EnAltura2(AppContext &ctx, PageCycle &pc, const QString &prefix)
{
    shell::Form1 &f = *ctx.form1;
    if (f.RA_Cub_Desf < 10000)
        pc.page(picture(prefix, 20));
    const int tabs = f.Paso17b_Frame01.count();
    for (int t = 1; t <= tabs; ++t) {
        installationRoomPages(ctx, pc, prefix, t);
        pc.yield();
    }
    detailPages(pc);
    pc.finish();
}

void Informe_EnAltura(AppContext &ctx, PageSink &out)
{
    shell::Form1 &f = *ctx.form1;
    chooser::Form3 &f3 = *ctx.form3;
    PageCycle pc(ctx, out);
    const QString prefix = u"01 Edificios en altura/Pag "_s;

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
    wallPages(pc, prefix, 10, f.Paso08_OptionA(0), f.Paso08_Option01);
    if (f.Menu_Pasos(10).enabled())
        wallPages(pc, prefix, 12, f.Paso10_OptionA(0), f.Paso10_Option01);
    if (f.Menu_Pasos(11).enabled())
        wallPages(pc, prefix, 14, f.Paso11_OptionA(0), f.Paso11_Option01);

    pc.page(picture(prefix, 16));
    pc.page(picture(prefix, 17));
    pc.page(picture(prefix, 18));
    if (f.RA_Cub_Desf < 10000)
        pc.page(picture(prefix, 19));
    Informe_EnAltura2(ctx, pc, prefix);
}

} // namespace reports
