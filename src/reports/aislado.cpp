// The building-type report of a detached house: the project page, the facades, roofs, walls
// against the ground and the floor over outdoor air as answered, the interior partition and the
// base slab, the installation rooms that have a configuration, then the details. What each page
// prints is its layout's (data/reports/layouts, drawn under this type's pictures by
// data/reports/maps/04_vivienda_aislada.map); here is only the flow.

#include "reports/compose.h"
#include "reports/reports.h"

#include "chooser/form3.h"
#include "platform/ui/controls.h"
#include "shell/context.h"
#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace reports {

namespace {

const QString prefix = u"04 Vivienda aislada/Pag "_s;

QString picture(int n)
{
    return prefix + (n < 10 ? u"0"_s : QString()) + QString::number(n) + u".jpg"_s;
}

bool chosen(const ui::ImageOption &button)
{
    return button.value() == 1;
}

void projectPage(shell::Form1 &f, PageCycle &pc)
{
    Scope s;
    s.flag(u"aeronaves_si"_s, f.Paso00_Option02(0).value());
    s.flag(u"aeronaves_no"_s, f.Paso00_Option02(1).value());
    pc.page(picture(1), s);
}

// Two pages per answered facade tab; an unanswered tab takes no page and no number.
void facadePages(shell::Form1 &f, chooser::Form3 &f3, PageCycle &pc)
{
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

// One page per answered tab of an envelope element: the answer's mark, the values when "Si".
void elementPages(PageCycle &pc, int page, int tabs, const ui::ControlArray<ui::OptionButton> &yes,
                  const ui::ControlArray<ui::OptionButton> &no)
{
    for (int t = 1; t <= tabs; ++t) {
        const bool si = yes(t).value();
        if (si || no(t).value()) {
            Scope s;
            s.tab = t;
            s.flag(u"si"_s, si).flag(u"no"_s, !si);
            pc.page(picture(page), s);
        }
        pc.yield();
    }
}

// The pages of one installation-room tab: the configuration page, then the configuration's own.
// Step 17b answers the protected-room question "Si" itself for this building type, so a room is
// reported by its configuration alone and always carries the "Si" mark.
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

    const QString letters[] = {u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    Scope s;
    s.tab = t;
    s.flag(u"si"_s).flag(letters[configuration]);
    pc.page(picture(9), s);
    s.flag(u"fachada"_s, f.Paso17b_Option03(t).value());
    switch (configuration) {
    case 0: {
        s.flag(u"bajocubierta"_s, ctx.state.Paso17b_Tipo_Hori[size_t(t)] == 6);
        const bool twoLeaves = chosen(f3.Frame_Paso17b_Opciones1(t));
        s.flag(u"tipob"_s, twoLeaves);
        s.flag(u"triple"_s, !twoLeaves && chosen(f3.Frame_Paso17b_Opciones2(t)));
        s.flag(u"muro"_s, installationWallChosen(ctx, t));
        pc.page(picture(10), s);
        pc.page(picture(11), s);
        break;
    }
    case 1:
        pc.page(picture(12), s);
        break;
    default:
        pc.page(picture(configuration == 2 ? 13 : 14), s);
        break;
    }
}

} // namespace

void Informe_Aislado(AppContext &ctx, PageSink &out)
{
    shell::Form1 &f = *ctx.form1;
    chooser::Form3 &f3 = *ctx.form3;
    PageCycle pc(ctx, out);

    projectPage(f, pc);
    facadePages(f, f3, pc);
    elementPages(pc, 4, f.Paso03_Frame01.count(), f.Paso03_Option04, f.Paso03_Option05);
    elementPages(pc, 5, f.Paso05_Frame01.count(), f.Paso05_Option01, f.Paso05_Option02);
    // Only the first floor over outdoor air is reported: the chooser holds one set of its controls.
    elementPages(pc, 6, 1, f.Paso06_Option01, f.Paso06_Option02);

    pc.page(picture(7));
    pc.page(picture(8));

    const int rooms = f.Paso17b_Frame01.count();
    for (int t = 1; t <= rooms; ++t) {
        installationRoomPages(ctx, pc, t);
        pc.yield();
    }
    detailPages(pc);
    pc.finish();
}

} // namespace reports
