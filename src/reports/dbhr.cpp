// The DB HR justification form: the gathering, the page sequence and what each page is given.
// The cells themselves are the layouts' (data/reports/layouts/dbhr_*.layout).

#include "reports/dbhr.h"

#include "chooser/form3.h"
#include "formulas/formulas.h"
#include "platform/ui/controls.h"
#include "queries/levelrules.h"
#include "reports/compose.h"
#include "reports/engine/stamp.h"
#include "reports/flow.h"
#include "reports/reports.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/wallpage.h"
#include "shell/words.h"
#include "steps/steps.h"

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace reports {
namespace dbhr {

namespace {

const QString dash = u"---"_s;

// Tall buildings have the walls towards common zones (steps 8 and 11) and the common-zone slab
// block; detached houses start their partitions at step 13, so they have no separating wall;
// only tall and semi-detached buildings, with units of use above one another, print the step-15
// coverings. Independent semi-detached houses do not ask whether a protected room gives onto
// their walls.
const FormType types[4] = {
    {{7, 8, 10, 11}, true, true, {u"fila383"_s}, true},
    {{7, 10}, true, false, {}, true},
    {{7, 10}, false, false, {}, false},
    {{}, false, false, {u"techo202"_s}, true},
};

QString picture(int code)
{
    return u"00 DBHR/DBHR%1.jpg"_s.arg(code, 3, 10, QLatin1Char('0'));
}

Wall separatingWall(AppContext &ctx, int step)
{
    const QString formula = formulaShown(ctx, formulas::Element::SeparatingWall, step);
    const SeparatingWallState &state = ctx.state.separatingWall(step);
    return {formula, numberText(state.PV_m), numberText(state.PV_RA)};
}

// The answer "Si" to the step's question whether a protected room gives onto the wall.
bool protectedRoomAnswer(const shell::Form1 &f, int step)
{
    return shell::wallPage(f, step).answer(0).value();
}

Wall installationWall(AppContext &ctx, int tab)
{
    if (!installationRoomChosen(ctx, tab))
        return {dash, dash, dash};
    const QString formula = formulaShown(ctx, formulas::Element::RoomWall, 18, tab);
    return {formula, numberText(ctx.state.Paso17b_PV_m[size_t(tab)]),
            numberText(ctx.state.Paso17b_PV_RA[size_t(tab)]), true};
}

// A covering value of a row that several rooms share: the larger number stays; a text that is no
// number ("---", a blank cell) gives way to any number.
void keepLarger(QString &kept, const QString &candidate)
{
    bool keptNumber = false, candidateNumber = false;
    const int a = kept.trimmed().toInt(&keptNumber);
    const int b = candidate.trimmed().toInt(&candidateNumber);
    if (candidateNumber && (!keptNumber || b > a))
        kept = candidate;
}

template<size_t N>
void fill(std::array<std::array<QString, N>, 2> &pair)
{
    for (auto &element : pair)
        element.fill(dash);
}

// The form's one rule for its limit cells (DnT,A, L'nT,w): a row block claims its limits only
// while the project has the block's element, the receiving room, the neighbour and the answer
// behind them: a wall that a protected room gives onto, a slab between units of use with the
// coverings step 15 gave its storey, installation rooms whose solutions were all given. The
// block's flag says so; without it the layouts print "---" in the block's limit cells.
void claimLimits(Scope &s, const QString &block, bool present)
{
    s.flag(block, present);
}

// The rooms a row does not justify, for its note: " recinto 2", " recintos 2 y 4".
QString roomsInWords(const QList<int> &tabs)
{
    QStringList numbers;
    for (int t : tabs)
        numbers << QString::number(t);
    return (tabs.size() == 1 ? u" recinto "_s : u" recintos "_s) + shell::listInWords(numbers);
}

// A row of installation rooms: its limits only while every room of it is justified, and the
// note naming those that are not.
void roomRow(Scope &s, const QString &row, bool present, const QList<int> &unjustified)
{
    claimLimits(s, row, present && unjustified.isEmpty());
    s.flag(row + u"_sin"_s, !unjustified.isEmpty());
    if (!unjustified.isEmpty())
        s.value(row + u"_sin"_s, roomsInWords(unjustified));
}

// A coverings row that holds the values of several rooms: the sheet names them and says each
// value is the largest of theirs.
void sharedRow(Scope &s, const QString &row, const QList<int> &rooms)
{
    s.flag(row + u"_varios"_s, rooms.size() > 1);
    if (rooms.size() > 1)
        s.value(row + u"_varios"_s, roomsInWords(rooms));
}

// The rows of installation rooms of a sheet of vertical walls print the least favourable wall of
// the rooms at the element; with several rooms, the sheet names it and lists every room's wall.
void roomWalls(Scope &s, const Gathered &g, size_t element)
{
    const auto &walls = g.roomWalls[element];
    QList<int> tabs;
    for (const auto &[tab, wall] : walls)
        tabs << tab;
    sharedRow(s, u"ri"_s, tabs);
    if (tabs.size() < 2)
        return;
    s.value(u"ri_peor"_s, roomsInWords({g.leastFavourableRoom[element]}));
    for (size_t k = 0; k < walls.size(); ++k) {
        const QString n = u"ri_lista%1"_s.arg(k + 1);
        const Wall &w = walls[k].second;
        s.flag(n);
        s.value(n, w.formula).value(n + u"_recinto"_s, u" %1"_s.arg(walls[k].first));
        s.value(n + u"_m"_s, w.m).value(n + u"_ra"_s, w.ra);
    }
}

// The texts of one page's slab blocks (005, 006, 011, 012): the slab and one element of the
// coverings, the third block dashes where the type has no common zones.
Scope slabPage(const Gathered &g, const FormType &type, int element)
{
    Scope s;
    s.flags = type.geometry;
    for (int b = 1; b <= 3; ++b) {
        const bool dashes = b == 3 && !type.slabThirdBlock;
        const QString n = QString::number(b);
        claimLimits(s, u"losa"_s + n, !dashes && g.slabExists() && g.coveringsGiven[size_t(element)]);
        s.value(u"losa"_s + n, dashes ? dash : g.slab);
        s.value(u"losa"_s + n + u"_m"_s, dashes ? dash : g.slabM);
        s.value(u"losa"_s + n + u"_ra"_s, dashes ? dash : g.slabRA);
        s.value(u"losa"_s + n + u"_lnw"_s, dashes ? dash : g.slabLnw);
        for (int k = 0; k < 4; ++k)
            s.value(u"rec%1_%2"_s.arg(b).arg(k + 1), dashes ? dash : g.coverings[size_t(element)][size_t(k)]);
    }
    return s;
}

// What the rows of an installation-room sheet rest on, where some do on the least favourable
// single-leaf element: "…: fachada nº 1, FC25, RA 41 dBA; se toman las filas de 40 dBA (recintos
// 1 y 2)".
QString singleLeafRows(const Gathered &g, int element)
{
    QStringList keys;
    for (const auto &[key, tabs] : g.singleLeafKeys[size_t(element)])
        keys << u"de %1 dBA ("_s.arg(key) + roomsInWords(tabs).mid(1) + u")"_s;
    if (keys.isEmpty() || g.singleLeafElement.isEmpty())
        return {};
    return g.singleLeafElement + u"; se toman las filas "_s + shell::listInWords(keys) + u"."_s;
}

// The texts of one installation-room page (007, 008, 013, 014).
Scope roomPage(const Gathered &g, int element)
{
    Scope s;
    const QString singleLeaf = singleLeafRows(g, element);
    s.flag(u"una_hoja"_s, !singleLeaf.isEmpty()).value(u"una_hoja"_s, singleLeaf);
    s.value(u"losa"_s, g.slab).value(u"losa_m"_s, g.slabM).value(u"losa_ra"_s, g.slabRA);
    s.value(u"losa_lnw"_s, g.slabLnw);
    roomRow(s, u"recinto_a"_s, g.slabExists() && g.roomA[size_t(element)], g.unjustifiedA[size_t(element)]);
    roomRow(s, u"recinto_b"_s, g.slabExists() && g.roomB[size_t(element)], g.unjustifiedB[size_t(element)]);
    sharedRow(s, u"recinto_a"_s, g.valuesA[size_t(element)]);
    sharedRow(s, u"recinto_b"_s, g.valuesB[size_t(element)]);
    const int columns[8] = {1, 2, 3, 4, 6, 7, 8, 9};
    for (int k = 0; k < 8; ++k)
        s.value(u"a%1"_s.arg(columns[k]), g.configA[size_t(element)][size_t(k)]);
    for (int k = 0; k < 4; ++k)
        s.value(u"b%1"_s.arg(k + 1), g.configB[size_t(element)][size_t(k)]);
    return s;
}

// A room whose values a row holds: its rows' single-leaf key, where they rest on one.
void singleLeafRoom(AppContext &ctx, Gathered &g, size_t element, int tab)
{
    if (const int key = steps::singleLeafRowsKey(ctx, tab); key > 0)
        g.singleLeafKeys[element][key].prepend(tab);
}

// One element page per answered tab: party walls, facades or roofs; more, when given, adds the
// flags and values of the tab's page.
void elementPages(PageCycle &pc, int code, int tabs, const std::function<bool(int)> &yes,
                  const std::function<void(Scope &)> &more = {})
{
    for (int t = 1; t <= tabs; ++t) {
        if (yes(t)) {
            Scope s;
            s.tab = t;
            if (more)
                more(s);
            pc.page(picture(code), s);
        }
        pc.yield();
    }
}

} // namespace

bool holds(const QString &text)
{
    return !text.isEmpty() && text != dash;
}

bool Wall::exists() const
{
    return holds(formula) || holds(m) || holds(ra);
}

bool Gathered::slabExists() const
{
    return holds(slab) || holds(slabM) || holds(slabRA);
}

const FormType &formType(int buildingType)
{
    return types[std::clamp(buildingType, 0, 3)];
}

int wallIndex(int step)
{
    switch (step) {
    case 7: return 0;
    case 8: return 1;
    case 10: return 2;
    default: return 3;
    }
}

Gathered gather(AppContext &ctx, const FormType &type, PageCycle *pc)
{
    shell::Form1 &f = *ctx.form1;
    chooser::Form3 &f3 = *ctx.form3;
    Gathered g;

    for (Wall &w : g.walls)
        w = {dash, dash, dash};
    for (int step : type.wallSteps) {
        if (f.Menu_Pasos(step).enabled()) {
            Wall &w = g.walls[size_t(wallIndex(step))];
            w = separatingWall(ctx, step);
            w.protectedRoom = !type.asksProtectedRoom || protectedRoomAnswer(f, step);
        }
    }

    // Read whatever the chooser's slab page holds, reached or not.
    g.slab = formulaShown(ctx, formulas::Element::BaseSlab, 14);
    g.slabM = TextoControl(f3.Paso14_PH_Text03);
    g.slabRA = TextoControl(f3.Paso14_PH_Text02);
    g.slabLnw = numberText(ctx.state.Paso14_PH_Lnw);

    fill(g.coverings);
    if (type.coverings && f.Menu_Pasos(15).enabled()) {
        for (int k = 0; k < 4; ++k)
            g.coverings[0][size_t(k)] = TextoControl(f.Paso15_TextA(k));
        // The slab under the under-roof storey: that storey's floor above it, and below it the
        // ceiling of the storey immediately under (not the ceiling under the roof).
        if (!f.Paso15_TextB(0).text().isEmpty())
            g.coverings[1] = {TextoControl(f.Paso15_TextB(0)), TextoControl(f.Paso15_TextB(1)),
                              TextoControl(f.Paso15_TextB(2)), TextoControl(f.Paso15_TextB(3))};
        // A storey whose search found no combination shows "---" in every box, the airborne
        // improvement included, which a combination always states; none of it is printed.
        for (size_t e = 0; e < 2; ++e) {
            g.coveringsGiven[e] = holds(g.coverings[e][0]);
            if (!g.coveringsGiven[e])
                g.coverings[e].fill(dash);
        }
    }

    // Every room of a configuration at an element counts: the row takes the largest value any
    // of them asks, the coverings that meet each room's combination at once, and the least
    // favourable wall. The tabs are visited downwards, so that of equal walls the lower tab's
    // stays. A room whose solution was never given, or whose search found nothing, has no values
    // to give: the row names it and claims no limit.
    g.installationWall = {Wall{dash, dash, dash}, Wall{dash, dash, dash}};
    g.singleLeafElement = steps::singleLeafElementText(ctx);
    fill(g.configA);
    fill(g.configB);
    const ProjectState &state = ctx.state;
    for (int t = f.Paso17b_Frame01.count(); t >= 1; --t) {
        if (f.Paso17b_RI1(t).value() == 1) {
            const size_t level = f.Paso17b_Option05(t).value() ? 1 : 0;
            if (installationRoomChosen(ctx, t)) {
                const size_t i = size_t(t);
                const int least = g.leastFavourableRoom[level];
                const size_t l = size_t(least);
                if (least == 0 || state.Paso17b_PV_RA[i] < state.Paso17b_PV_RA[l]
                    || (state.Paso17b_PV_RA[i] == state.Paso17b_PV_RA[l] && state.Paso17b_PV_m[i] <= state.Paso17b_PV_m[l])) {
                    g.installationWall[level] = installationWall(ctx, t);
                    g.leastFavourableRoom[level] = t;
                }
                g.roomWalls[level].insert(g.roomWalls[level].begin(), {t, installationWall(ctx, t)});
                g.roomA[level] = true;
                g.valuesA[level].prepend(t);
                singleLeafRoom(ctx, g, level, t);
                const int columns[8] = {1, 2, 3, 4, 6, 7, 8, 9};
                for (int k = 0; k < 8; ++k)
                    keepLarger(g.configA[level][size_t(k)], ctx.state.Paso17b_c[size_t(t)][size_t(columns[k])]);
            } else {
                g.unjustifiedA[level].prepend(t);
            }
        }
        // Configuration B always fills the first element, under the roof or not, with what its
        // search found.
        const SearchResults &r = ctx.search;
        const size_t i = size_t(t);
        if (f.Paso17b_RI2(t).value() == 1) {
            if (r.RI_Vert_Hallado[i]) {
                const int values[4] = {r.RI_Vert_ARA_Suelo[i], r.RI_Vert_ALw_Suelo[i], r.RI_Vert_ARA_Techo[i],
                                       r.RI_Vert_ALw_Techo[i]};
                for (int k = 0; k < 4; ++k)
                    keepLarger(g.configB[0][size_t(k)], numberText(values[k]));
                g.roomB[0] = true;
                g.valuesB[0].prepend(t);
                singleLeafRoom(ctx, g, 0, t);
            } else {
                g.unjustifiedB[0].prepend(t);
            }
        }
        if (pc)
            pc->yield();
    }
    return g;
}

void compose(AppContext &ctx, PageSink &out, int buildingType)
{
    shell::Form1 &f = *ctx.form1;
    const FormType &type = formType(buildingType);
    PageCycle pc(ctx, out);
    const Gathered g = gather(ctx, type, &pc);

    // 001 and 003: the intermediate floors; 002 and 004: under the roof. 001 and 002 receive in
    // protected rooms, 003 and 004 in habitable ones.
    for (int code = 1; code <= 4; ++code) {
        const bool underRoof = code % 2 == 0;
        const bool protectedRooms = code <= 2;
        const Wall &wall = g.walls[size_t(wallIndex(underRoof ? 10 : 7))];
        const Wall &commonZone = g.walls[size_t(wallIndex(underRoof ? 11 : 8))];
        const Wall &room = g.installationWall[underRoof ? 1 : 0];
        Scope s;
        s.value(u"muro"_s, wall.formula).value(u"muro_m"_s, wall.m).value(u"muro_ra"_s, wall.ra);
        s.value(u"zc"_s, commonZone.formula).value(u"zc_m"_s, commonZone.m).value(u"zc_ra"_s, commonZone.ra);
        s.value(u"ri"_s, room.formula).value(u"ri_m"_s, room.m).value(u"ri_ra"_s, room.ra);
        claimLimits(s, u"muro"_s, wall.exists() && (wall.protectedRoom || !protectedRooms));
        claimLimits(s, u"zc"_s, commonZone.exists() && (commonZone.protectedRoom || !protectedRooms));
        roomRow(s, u"ri"_s, room.exists(), g.unjustifiedA[underRoof ? 1 : 0]);
        roomWalls(s, g, underRoof ? 1 : 0);
        pc.page(picture(code), s);
    }
    for (int code = 5; code <= 6; ++code) {
        pc.page(picture(code), slabPage(g, type, code - 5));
        pc.yield();
    }
    for (int code = 7; code <= 8; ++code) {
        pc.page(picture(code), roomPage(g, code - 7));
        pc.yield();
    }

    // The second half: 009 and 010 are never printed, the numbers run on.
    for (int code = 11; code <= 12; ++code) {
        pc.page(picture(code), slabPage(g, type, code - 11));
        pc.yield();
    }
    for (int code = 13; code <= 14; ++code) {
        pc.page(picture(code), roomPage(g, code - 13));
        pc.yield();
    }
    elementPages(pc, 15, f.Paso04_Frame01.count(), [&](int t) { return f.Paso04_Option01(t).value(); });
    // A row says what its requirement stands on beyond table 2.1 at the site's Ld: a facade not
    // directly exposed to the noise, an aircraft zone, the false ceiling a light roof counts.
    // The sheets that print the Ld say where it comes from.
    elementPages(pc, 16, f.Paso02_Frame01.count(), [&](int t) { return f.Paso02_OptionA(t).value(); },
                 [&](Scope &s) {
                     flow::ldSource(ctx, s);
                     flow::facadeRequirement(ctx, s);
                 });
    elementPages(pc, 17, f.Paso03_Frame01.count(), [&](int t) { return f.Paso03_Option04(t).value(); },
                 [&](Scope &s) {
                     flow::ldSource(ctx, s);
                     flow::roofCeilingShare(ctx, s);
                     flow::roofRequirement(ctx, s);
                 });
    // Only the first floor over outdoor air has a page; its D2m,nT,Atr is claimed only for a
    // floor chosen that reaches the minimum RA of its requirement.
    if (f.Paso06_Option01(1).value()) {
        const int ra = ctx.state.Paso06_ST_RA[1];
        Scope s;
        s.flag(u"suelo"_s, ra > 0 && ra >= queries::outdoorFloorMinimum(ctx.req));
        flow::ldSource(ctx, s);
        flow::floorRequirement(ctx, s);
        pc.page(picture(18), s);
    }
    pc.finish();
}

} // namespace dbhr

void InformeDBHR_EnAltura(AppContext &ctx, PageSink &out)
{
    dbhr::compose(ctx, out, 0);
}

void InformeDBHR_Adosado(AppContext &ctx, PageSink &out)
{
    dbhr::compose(ctx, out, 1);
}

void InformeDBHR_AdosadosIndep(AppContext &ctx, PageSink &out)
{
    dbhr::compose(ctx, out, 2);
}

void InformeDBHR_Aislado(AppContext &ctx, PageSink &out)
{
    dbhr::compose(ctx, out, 3);
}

} // namespace reports
