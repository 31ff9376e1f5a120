#include "reports/flow.h"

#include "chooser/form3.h"
#include "queries/levelrules.h"
#include "queries/queries.h"
#include "queries/textnumber.h"
#include "reports/engine/stamp.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "steps/steps.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace reports::flow {

namespace {

bool chosen(const ui::ImageOption &button)
{
    return button.value() == 1;
}

// The catalogue stores the main leaf's mass of the chosen solution, one leaf or two: a solution
// is chosen (its mass is not 0) and its main leaf's mass is not 0 either.
bool mainLeafStored(int mass, int mainLeafMass)
{
    return mass != 0 && mainLeafMass != 0;
}

// A facade or roof whose openings were given as 0 % has no window to size: its RA,tr does not
// apply. The number is read as the window's requirement reads it.
bool withoutOpenings(const ui::TextBox &openings)
{
    const QString typed = openings.text().trimmed();
    return !typed.isEmpty() && typed.front().isDigit() && queries::leadingNumber(typed) == 0;
}

// What a facade page prints for a layer or a value the chosen solution does not have.
const QString notApplicable = u"No procede"_s;

// The cladding's fixing: the one chosen, where the facade type has a fixing to choose.
QString claddingFixing(const chooser::Form3 &f3, int t)
{
    const ui::ComboBox &fixing = f3.Paso02_FC_Combo03(t);
    return fixing.listCount() > 0 ? TextoControl(fixing) : notApplicable;
}

// The ventilation options of the facade's air chamber, 1 to 3 in order.
std::array<const ui::OptionButton *, 3> ventilationOptions(const chooser::Form3 &f3, int t)
{
    return {&f3.Paso02_FC_OptBut02_1(t), &f3.Paso02_FC_OptBut02_2(t), &f3.Paso02_FC_OptBut02_3(t)};
}

// The ventilation option chosen for the facade's air chamber, 1 to 3; 0 none.
int ventilationChosen(const chooser::Form3 &f3, int t)
{
    const std::array<const ui::OptionButton *, 3> options = ventilationOptions(f3, t);
    for (size_t k = 0; k < options.size(); ++k)
        if (options[k]->value())
            return int(k) + 1;
    return 0;
}

// The facade's air chamber: the ventilation chosen for it; else what the layers of its formula
// hold, "C" an unventilated chamber and "CV" a ventilated one.
QString airChamber(const chooser::Form3 &f3, int t)
{
    if (const int chosen = ventilationChosen(f3, t))
        return ventilationOptions(f3, t)[std::size_t(chosen - 1)]->caption();
    QStringList layers = joinFormula({TextoControl(f3.Paso02_FC_Label01(t)), TextoControl(f3.Paso02_FC_Label02(t)),
                                      TextoControl(f3.Paso02_FC_Label03(t))})
                             .split(u'+');
    for (QString &layer : layers)
        layer = layer.trimmed();
    if (layers.contains(u"CV"_s))
        return u"Ventilada"_s;
    if (layers.contains(u"C"_s))
        return u"Sin ventilar"_s;
    return notApplicable;
}

void roomPages(AppContext &ctx, PageCycle &pc, const QString &prefix, int first, RoomAnswer answer, int t)
{
    shell::Form1 &f = *ctx.form1;
    chooser::Form3 &f3 = *ctx.form3;
    const std::array<const ui::ImageOption *, 4> buttons = {&f.Paso17b_RI1(t), &f.Paso17b_RI2(t), &f.Paso17b_RI3(t),
                                                            &f.Paso17b_RI4(t)};
    int configuration = -1; // the first chosen of A to D
    for (int k = 0; k < 4 && configuration < 0; ++k)
        if (chosen(*buttons[size_t(k)]))
            configuration = k;

    Scope s;
    s.tab = t;
    s.flag(u"pregunta"_s, answer != RoomAnswer::AlwaysYes);
    if (answer == RoomAnswer::AlwaysYes) {
        if (configuration < 0)
            return;
        s.flag(u"si"_s);
    } else {
        // With a building type of their own the rooms are reported by their answer; without
        // one, by their configuration.
        const bool typed = chosen(f.Paso01_Option01(0)) || chosen(f.Paso01_Option01(1));
        const bool reported = typed ? f.Paso17b_Option01(t).value() || f.Paso17b_Option02(t).value()
                                    : configuration >= 0;
        if (!reported)
            return;
        const bool si = f.Paso17b_Option01(t).value();
        s.flag(u"si"_s, si);
        if (!si) {
            pc.page(picture(prefix, first), s);
            return;
        }
        if (configuration < 0) {
            // "Si" without a configuration: step 17b was not finished.
            if (answer == RoomAnswer::Asked)
                pc.drop(picture(prefix, first), s);
            else
                pc.page(picture(prefix, first), s);
            return;
        }
    }
    static const std::array<QString, 4> letters = {u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    s.flag(letters[size_t(configuration)]);
    pc.page(picture(prefix, first), s);

    // The answers as the user gave them; an unanswered question rings nothing.
    s.flag(u"fachada_si"_s, f.Paso17b_Option03(t).value());
    s.flag(u"fachada_no"_s, f.Paso17b_Option04(t).value());
    s.flag(u"una_hoja_desconocida"_s, !steps::singleLeafUnknown(f, t).isEmpty());
    const QString singleLeaf = steps::singleLeafKnown(ctx, t, u";\r\n"_s);
    s.flag(u"una_hoja"_s, !singleLeaf.isEmpty()).value(u"una_hoja"_s, singleLeaf);
    switch (configuration) {
    case 0: {
        // The step asks whether the room is under the roof only of a project with a roof.
        s.flag(u"cubierta"_s, f.RA_Cub_Desf <= 9999);
        s.flag(u"bajo_si"_s, f.Paso17b_Option05(t).value());
        s.flag(u"bajo_no"_s, f.Paso17b_Option06(t).value());
        const bool given = installationRoomChosen(ctx, t);
        s.flag(u"elegida"_s, given);
        const bool tipoB = chosen(f3.Frame_Paso17b_Opciones1(t));
        s.flag(u"tipob"_s, given && tipoB);
        s.flag(u"triple"_s, given && !tipoB && chosen(f3.Frame_Paso17b_Opciones2(t)));
        pc.page(picture(prefix, first + 1), s);
        pc.page(picture(prefix, first + 2), s);
        break;
    }
    case 1:
        s.flag(u"hallado"_s, ctx.search.RI_Vert_Hallado[size_t(t)]);
        pc.page(picture(prefix, first + 3), s);
        break;
    default:
        s.flag(u"hallado"_s, ctx.search.RI_Diag_Hallado[size_t(t)]);
        pc.page(picture(prefix, configuration == 2 ? first + 4 : first + 5), s);
        break;
    }
}

// A requirement and its parts: table 2.1's value for the Ld it was read at, and the 4 dBA of an
// aircraft zone on top.
void requirementOrigin(AppContext &ctx, Scope &s, int required, double ld)
{
    const bool aircraft = ctx.form1->Paso00_Option02(0).value();
    s.flag(u"exigencia"_s, required > 0);
    s.flag(u"aeronaves"_s, aircraft);
    s.value(u"d2m"_s, numberText(required));
    s.value(u"d2m_tabla"_s, numberText(required - (aircraft ? 4 : 0)));
    s.value(u"ld_tabla"_s, decimalText(ld));
}

} // namespace

QString picture(const QString &prefix, int n)
{
    return prefix + (n < 10 ? u"0"_s : QString()) + QString::number(n) + u".jpg"_s;
}

void ldSource(AppContext &ctx, Scope &s)
{
    const shell::Form1 &f = *ctx.form1;
    const QString use = steps::Paso00_UsoDelArea(f.Paso00_combo01.listIndex());
    s.flag(u"area"_s, f.Paso00_Option01(1).value() && !use.isEmpty());
    s.value(u"uso_area"_s, use);
}

void projectPage(AppContext &ctx, PageCycle &pc, const QString &prefix)
{
    shell::Form1 &f = *ctx.form1;
    Scope s;
    s.flag(u"ld_si"_s, f.Paso00_Option01(0).value());
    s.flag(u"ld_no"_s, f.Paso00_Option01(1).value());
    s.flag(u"aeronaves_si"_s, f.Paso00_Option02(0).value());
    s.flag(u"aeronaves_no"_s, f.Paso00_Option02(1).value());
    ldSource(ctx, s);
    pc.page(picture(prefix, 1), s);
}

void facadeRequirement(AppContext &ctx, Scope &s)
{
    const bool quiet = ctx.form1->Paso02_Combo01(s.tab).listIndex() == 0;
    s.flag(u"tranquila"_s, quiet);
    requirementOrigin(ctx, s, ctx.req.Paso02_D2m_nT_Atr[size_t(s.tab)], ctx.req.ldAsClassified - (quiet ? 10 : 0));
}

void roofRequirement(AppContext &ctx, Scope &s)
{
    requirementOrigin(ctx, s, ctx.req.Paso03_D2m_nT_Atr[size_t(s.tab)], ctx.req.ldAsClassified);
}

void floorRequirement(AppContext &ctx, Scope &s)
{
    requirementOrigin(ctx, s, ctx.req.Paso06_D2m_nT_Atr, ctx.req.ldAsClassified);
    // With no openings, the floor asks the RA of a facade without openings.
    const int minimum = queries::outdoorFloorMinimum(ctx.req);
    s.flag(u"ra_minimo"_s, minimum > 0);
    s.value(u"ra_minimo"_s, numberText(minimum));
}

Scope facadeScope(AppContext &ctx, int t)
{
    shell::Form1 &f = *ctx.form1;
    chooser::Form3 &f3 = *ctx.form3;
    const bool si = f.Paso02_OptionA(t).value();
    Scope s;
    s.tab = t;
    s.flag(u"si"_s, si).flag(u"no"_s, !si);
    if (si) {
        facadeRequirement(ctx, s);
        s.flag(u"resto"_s, f.Paso02_Combo01(t).listIndex() == 1);
        s.flag(u"hoja"_s, mainLeafStored(ctx.state.Paso02_FC_m[size_t(t)], ctx.state.Paso02_FC_m_HojaPrincipal[size_t(t)]));
        s.flag(u"sinhuecos"_s, withoutOpenings(f.Paso02_Text01(t)));
        // The ventilation of the air chamber took its dBA off the catalogue's RA in the chooser.
        const int ra = ctx.state.Paso02_FC_RA[size_t(t)];
        const int loss = queries::facadeVentilationLoss(ventilationChosen(f3, t));
        s.flag(u"ventilacion"_s, ra != 0 && loss != 0);
        s.value(u"ra_catalogo"_s, numberText(ra + loss)).value(u"ventilacion"_s, numberText(loss));
    }
    s.value(u"fijacion"_s, claddingFixing(f3, t));
    s.value(u"camara"_s, airChamber(f3, t));
    return s;
}

void facadePages(AppContext &ctx, PageCycle &pc, const QString &prefix)
{
    shell::Form1 &f = *ctx.form1;
    const int tabs = f.Paso02_Frame01.count();
    for (int t = 1; t <= tabs; ++t) {
        if (f.Paso02_OptionA(t).value() || f.Paso02_OptionB(t).value()) {
            const Scope s = facadeScope(ctx, t);
            pc.page(picture(prefix, 2), s);
            pc.page(picture(prefix, 3), s);
        }
        pc.yield();
    }
}

void elementPages(PageCycle &pc, const QString &picture, int tabs, const ui::ControlArray<ui::OptionButton> &yes,
                  const ui::ControlArray<ui::OptionButton> &no, const std::function<void(Scope &)> &solution)
{
    for (int t = 1; t <= tabs; ++t) {
        const bool si = yes(t).value();
        if (si || no(t).value()) {
            Scope s;
            s.tab = t;
            s.flag(u"si"_s, si).flag(u"no"_s, !si);
            if (si && solution)
                solution(s);
            pc.page(picture, s);
        }
        pc.yield();
    }
}

void roofCeilingShare(AppContext &ctx, Scope &s)
{
    const ProjectState &state = ctx.state;
    const size_t t = size_t(s.tab);
    // The chooser added it to the catalogue's RA by the same rule, for the type its page stood for.
    const int credit = queries::roofCeilingCredit(state.Paso03_QB_Familia[t], steps::TipoEdificio(*ctx.form1));
    const bool shown = credit != 0 && state.Paso03_QB_RA[t] != 0;
    s.flag(u"falsotecho"_s, shown);
    if (shown)
        s.value(u"ra_catalogo"_s, numberText(state.Paso03_QB_RA[t] - credit)).value(u"falso_techo"_s, numberText(credit));
}

void envelopePages(AppContext &ctx, PageCycle &pc, const QString &prefix, bool partyWalls)
{
    shell::Form1 &f = *ctx.form1;
    const ProjectState &state = ctx.state;
    int page = 4;
    elementPages(pc, picture(prefix, page++), f.Paso03_Frame01.count(), f.Paso03_Option04, f.Paso03_Option05,
                 [&](Scope &s) {
                     s.flag(u"sinhuecos"_s, withoutOpenings(f.Paso03_Text01(s.tab)));
                     roofCeilingShare(ctx, s);
                     roofRequirement(ctx, s);
                 });
    if (partyWalls)
        elementPages(pc, picture(prefix, page++), f.Paso04_Frame01.count(), f.Paso04_Option01, f.Paso04_Option02,
                     [&](Scope &s) {
                         const size_t t = size_t(s.tab);
                         s.flag(u"hoja"_s, mainLeafStored(state.Paso04_ME_m[t], state.Paso04_ME_m_HojaPrincipal[t]));
                     });
    elementPages(pc, picture(prefix, page++), f.Paso05_Frame01.count(), f.Paso05_Option01, f.Paso05_Option02);
    elementPages(pc, picture(prefix, page), 1, f.Paso06_Option01, f.Paso06_Option02,
                 [&](Scope &s) { floorRequirement(ctx, s); });
}

void wallPages(PageCycle &pc, const QString &prefix, int first, bool si, const ui::ControlArray<ui::ImageOption> &types)
{
    Scope s;
    s.flag(u"si"_s, si);
    s.flag(u"pv2"_s, chosen(types(2)));
    s.flag(u"pv45"_s, chosen(types(4)) || chosen(types(5)));
    pc.page(picture(prefix, first), s);
    pc.page(picture(prefix, first + 1), s);
}

void installationRoomPages(AppContext &ctx, PageCycle &pc, const QString &prefix, int first, RoomAnswer answer)
{
    const int tabs = ctx.form1->Paso17b_Frame01.count();
    for (int t = 1; t <= tabs; ++t) {
        roomPages(ctx, pc, prefix, first, answer, t);
        pc.yield();
    }
}

} // namespace reports::flow
