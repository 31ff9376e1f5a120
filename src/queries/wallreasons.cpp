// Why a separating-wall step strikes the types it does, in words: what of the step, the earlier
// steps or the catalogue the combination tables lack, and what to change for a struck type to be
// offered, found by reading the tables again with one thing changed at a time.

#include "queries/queries.h"
#include "queries/separatingwalls.h"

#include "chooser/form3.h"
#include "platform/db/database.h"
#include "queries/levelrules.h"
#include "queries/struck.h"
#include "queries/textnumber.h"
#include "searches/combinationtables.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/wallpage.h"
#include "steps/numericinput.h"
#include "shell/words.h"
#include "steps/steps.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace queries {

using namespace walls;

QString walls::shownStep(int paso)
{
    return num(paso >= 10 ? paso - 1 : paso);
}

namespace {

// The kind's button, PV02 for the kinds that set none.
bool isOpen(const Kind &kind, const Open &open)
{
    return open[std::size_t(kind.buttons[0] != 0 ? kind.buttons[0] : 2)];
}

// The tables of the step that key on the roof, each with its roof and element columns.
struct RoofTable
{
    QString table, roof, element;
};

std::vector<RoofTable> roofTables(const Step &step, int g, const Open &open)
{
    std::vector<RoofTable> tables;
    for (const Kind &kind : step.kinds) {
        if (!kind.roofed() || !kind.inGroup(g) || !isOpen(kind, open))
            continue;
        for (const Table *t : {&kind.twoLeaf[g], &kind.singleLeaf[g]})
            tables.push_back({str(t->name), str(kind.roofColumn), str(kind.roofElementColumn)});
    }
    if (step.commonZone && step.pv02.roofColumn && open[2])
        tables.push_back({str(step.pv02.table.name), str(step.pv02.roofColumn), str(step.pv02.roofElementColumn)});
    return tables;
}

} // namespace

QString leastFavourableRoof(AppContext &ctx)
{
    const shell::Form1 &f = *ctx.form1;
    const ProjectState &s = ctx.state;
    for (std::size_t tab = 1; tab <= 5; ++tab) {
        if (s.Paso03_QB_Familia[tab] != 0 && s.Paso03_QB_RA[tab] == f.RA_Cub_Desf
            && db::sameText(s.Paso03_QB_Elem_constr[tab], f.RA_Cub_Desf_Elem_constr))
            return typeCode(u"QB"_s, s.Paso03_QB_Familia[tab]);
    }
    return {};
}

namespace {

// What the roof tables of the open types hold, for a roof they do not: the elements and the
// catalogue's roofs of those elements, as the first words of the note's advice.
QString heldRoofs(AppContext &ctx, const Step &step, int g, const Open &open)
{
    QStringList elements;
    for (const RoofTable &t : roofTables(step, g, open)) {
        for (db::RecordSet rs = ctx.cnn.execute(u"SELECT DISTINCT "_s + t.element + u" FROM "_s + t.table); !rs.eof();
             rs.moveNext()) {
            const QString e = rs.field(t.element).textOrEmpty().trimmed();
            if (!e.isEmpty() && std::none_of(elements.begin(), elements.end(), [&e](const QString &x) { return db::sameText(x, e); }))
                elements << e;
        }
    }
    if (elements.isEmpty())
        return u"Elija otra cubierta en el paso 3"_s;
    QStringList quoted;
    for (const QString &e : elements)
        quoted << u"'"_s + db::sqlText(e) + u"'"_s;
    QStringList codes;
    for (db::RecordSet rs = ctx.cnn.execute(u"SELECT DISTINCT Codigo_solucion_tipo FROM Descripciones_Cubiertas WHERE elem_constr IN ("_s
                                            + quoted.join(u", "_s) + u")"_s);
         !rs.eof(); rs.moveNext())
        codes << rs.field(u"Codigo_solucion_tipo"_s).textOrEmpty();
    const bool one = elements.size() == 1;
    return u"Las tablas recogen "_s + (one ? u"el elemento "_s : u"los elementos "_s) + shell::listInWords(elements)
        + (codes.isEmpty() ? QString(u": elija en el paso 3 una cubierta de "_s + (one ? u"ese elemento"_s : u"esos elementos"_s))
                           : QString(u" (cubiertas "_s + codesInWords(codes) + u"): elija una de ellas en el paso 3"_s));
}

// The lowest RA the roof tables of the open types tabulate for the roof's element, in words.
QString lowestRoof(AppContext &ctx, const Step &step, int g, const Open &open)
{
    const shell::Form1 &f = *ctx.form1;
    int lowest = 0;
    for (const RoofTable &t : roofTables(step, g, open)) {
        for (db::RecordSet rs = ctx.cnn.execute(u"SELECT DISTINCT "_s + t.roof + u" FROM "_s + t.table + u" WHERE "_s
                                                + searches::textEquals(t.element, f.RA_Cub_Desf_Elem_constr));
             !rs.eof(); rs.moveNext()) {
            const db::Value v = rs.field(t.roof);
            if (!v.isNull() && (lowest == 0 || v.toInt16() < lowest))
                lowest = v.toInt16();
        }
    }
    return lowest > 0 ? u"; la de menor RA que recogen tiene "_s + num(lowest) + u" dBA"_s : QString();
}

} // namespace

bool walls::commonZoneWallServes(AppContext &ctx, const Step &step, int clase)
{
    const shell::Form1 &f = *ctx.form1;
    const CommonZoneWall &w = step.pv02;
    QString where = str(w.table.classColumn) + u" <= "_s + num(clase);
    if (w.roofColumn)
        where += u" AND "_s + searches::textEquals(str(w.roofElementColumn), f.RA_Cub_Desf_Elem_constr) + u" AND "_s
            + str(w.roofColumn) + u" <= "_s + num(f.RA_Cub_Desf);
    return searches::anyRow(ctx, str(w.table.name), where);
}

namespace {

// The types of the buttons of `which` (2..5) in words: "PV02", "PV04 y PV05"; with the article,
// "la PV02", "las PV04 y PV05".
QString typeNames(const Open &which)
{
    QStringList names;
    for (int b = 2; b <= 5; ++b) {
        if (which[std::size_t(b)])
            names << u"PV0"_s + num(b);
    }
    return shell::listInWords(names);
}

QString typesInWords(const Open &which)
{
    return (std::count(which.begin() + 2, which.end(), true) == 1 ? u"la "_s : u"las "_s) + typeNames(which);
}

// Steps towards a common zone: the types of `wanted` (closed here) whose rows `holds` finds, each
// tried alone; none on the other steps.
template<class Holds>
Open heldByClosedTypes(const Step &step, const Open &open, Holds holds)
{
    Open held{};
    if (!step.commonZone)
        return held;
    for (int b : {2, 3, 4}) {
        if (open[std::size_t(b)])
            continue;
        Open alone{};
        alone[std::size_t(b)] = true;
        if (holds(alone)) {
            held[std::size_t(b)] = true;
            if (b == 4)
                held[5] = true;
        }
    }
    return held;
}

// The least depth class (1 to 3, 4: no protected room) for which step paso (7 or 10) of a tall
// building would ask the shared-wall question with the envelope and roof as they stand; 0 for
// none. The requirements are left as they were.
int sharedQuestionClass(AppContext &ctx, int paso)
{
    const Step &step = paso == 7 ? paso07() : paso10();
    const Requirements kept = ctx.req;
    int found = 0;
    for (int c = 1; c <= 4 && found == 0; ++c) {
        for (const Kind &kind : step.kinds) {
            if (kind.buttons[0] != 0)
                continue; // the PV02 kinds set no button
            const std::span<int> list = kind.list(ctx.req);
            std::fill(list.begin(), list.end(), 0);
            kind.pv02Walls(ctx.req).clear();
            readKind(ctx, step, 0, c, kind, envelopeOf(*ctx.form1));
        }
        if (sharedWallQuestion(ctx, paso))
            found = c;
        ctx.req = kept;
    }
    return found;
}

} // namespace

DwellingChoices walls::dwellingsChoices(AppContext &ctx, const Step &step, bool withYes)
{
    const int dwellings = step.dwellings;
    DwellingChoices choices;
    const ui::ControlArray<ui::ImageOption> &buttons = shell::wallPage(*ctx.form1, dwellings).sections;
    for (int i = 2; i <= 5; ++i)
        choices.offered[std::size_t(i)] = buttons(i).value() != 2;
    choices.asked = sharedWallQuestion(ctx, dwellings);
    if (choices.asked) {
        choices.yes = QString();
        return choices;
    }
    if (!withYes)
        return choices;
    const int c = sharedQuestionClass(ctx, dwellings);
    if (c == 1)
        choices.yes = QString(); // asked for any room the step takes
    else if (c == 4)
        choices.yes = u" (pregunta que solo se hace si ningún recinto protegido da a la separadora del paso "_s
            + shownStep(dwellings) + u")"_s;
    else if (c > 0)
        choices.yes = u" (pregunta que solo se hace con un recinto de al menos "_s + numberText(steps::leastDepthOfClass(c))
            + u" m de profundidad en el paso "_s + shownStep(dwellings) + u")"_s;
    return choices;
}

namespace {

// What to choose on the dwellings' step for this step to offer the types of `group`, the PV02
// alone or some of PV03 to PV05: a PV03, PV04 or PV05 there opens PV03 to PV05 here, its PV02 with
// «Sí» the PV02, with «No» PV04 and PV05 only. Only what that step offers is named; empty when
// nothing it offers would do.
QString groupWay(const Open &group, const DwellingChoices &choices)
{
    const QString question = u" a si la separadora con zona común será también PV02"_s;
    if (group[2])
        return choices.yes ? u"la PV02 respondiendo «Sí»"_s + question + *choices.yes : QString();
    QStringList others;
    for (int i = 3; i <= 5; ++i)
        if (choices.offered[std::size_t(i)])
            others << u"PV0"_s + num(i);
    const QString any = others.isEmpty() ? QString() : u"una "_s + shell::listInWords(others, u" o "_s);
    QStringList leaves; // the types of the group that «No» opens
    for (int i : {4, 5})
        if (group[std::size_t(i)])
            leaves << u"la PV0"_s + num(i);
    const bool no = choices.asked && choices.offered[2] && !leaves.isEmpty();
    const QString answerNo = u"la PV02 respondiendo «No»"_s + question;
    if (!no)
        return any;
    if (!group[3])
        return any.isEmpty() ? answerNo : any + u", o "_s + answerNo;
    return any.isEmpty() ? QString() : any + u" ("_s + shell::listInWords(leaves) + u" también con "_s + answerNo + u")"_s;
}

// The note of a common-zone step whose types closed by the dwellings' wall would serve where
// those it left open do not: `lacks` says what their tables lack, `others` what the others do.
QString previousWallNote(AppContext &ctx, const Step &step, const Open &open, const Open &held,
                         const QString &lacks, const QString &others)
{
    const int dwellings = step.dwellings;
    QString text = u"La separadora elegida en el paso "_s + shownStep(dwellings) + u" deja en este paso solo "_s
        + typesInWords(open) + u", y sus tablas no recogen "_s + lacks + u"; "_s + others + u"."_s;
    const DwellingChoices choices = dwellingsChoices(ctx, step, held[2]);
    Open pv02{};
    pv02[2] = held[2];
    Open rest = held;
    rest[2] = false;
    const QString yes = held[2] ? groupWay(pv02, choices) : QString();
    const QString other = rest != Open{} ? groupWay(rest, choices) : QString();
    const QString lead = u"\r\n\r\nPara que este paso "_s;
    const QString there = u" ofrezca, elija en el paso "_s + shownStep(dwellings) + u" "_s;
    if (!yes.isEmpty() && !other.isEmpty())
        text += lead + u"ofrezca la PV02, elija en el paso "_s + shownStep(dwellings) + u" "_s + yes + u"; para "_s
            + typesInWords(rest) + u", "_s + other + u"."_s;
    else if (!yes.isEmpty())
        text += lead + u"la"_s + there + yes + u"."_s;
    else if (!other.isEmpty())
        text += lead + (std::count(rest.begin() + 2, rest.end(), true) == 1 ? u"la"_s : u"las"_s) + there + other + u"."_s;
    return text;
}

// The note of a step whose reading struck every wall type: an envelope element the tables do not
// hold, whatever the answers of the step (or, towards a common zone, held only by the types the
// dwellings' wall closed); empty when no such element strikes them all.
QString nothingOffered(AppContext &ctx, const Step &step, int g, int clase, const Open &open)
{
    const shell::Form1 &f = *ctx.form1;
    const QString always = u", así que no hay sección que ofrecer con ninguna respuesta de este paso.\r\n\r\n"_s;
    const bool anyOpen = open[2] || open[3] || open[4] || open[5];

    if (!roofTables(step, g, open).empty() && f.RA_Cub_Desf < shell::noEnvelopeElement) {
        // Rows of the roof's element in the tables of the types of `o`; with reached, only those the
        // roof's RA reaches.
        const auto anyRoof = [&](const Open &o, bool reached) {
            const std::vector<RoofTable> roofs = roofTables(step, g, o);
            return std::any_of(roofs.begin(), roofs.end(), [&](const RoofTable &t) {
                return searches::anyRow(ctx, t.table, searches::textEquals(t.element, f.RA_Cub_Desf_Elem_constr)
                                                + (reached ? u" AND "_s + t.roof + u" <= "_s + num(f.RA_Cub_Desf) : QString()));
            });
        };
        const QString code = leastFavourableRoof(ctx);
        const QString roof = code.isEmpty() ? QString() : u", "_s + code;
        const QString element = f.RA_Cub_Desf_Elem_constr;
        if (!anyRoof(open, false)) {
            const QString lacks = u"la cubierta más desfavorable del paso 3"_s + roof + u" (elemento constructivo "_s + element + u")"_s;
            const Open held = heldByClosedTypes(step, open, [&](const Open &o) { return anyRoof(o, false); });
            if (anyOpen && held != Open{})
                return previousWallNote(ctx, step, open, held, lacks, u"las de "_s + typeNames(held) + u" sí"_s);
            return u"La cubierta más desfavorable del paso 3"_s + roof + u" (elemento constructivo "_s + element
                + u"), no figura en las tablas de separadoras bajo cubierta de la base de datos"_s + always
                + heldRoofs(ctx, step, g, open) + u" o emplee una base de datos que recoja el "_s + element + u"."_s;
        }
        if (!anyRoof(open, true)) {
            const QString lacks = u"una cubierta "_s + element + u" de RA tan bajo como la más desfavorable del paso 3"_s
                + roof + u" ("_s + num(f.RA_Cub_Desf) + u" dBA)"_s;
            const Open held = heldByClosedTypes(step, open, [&](const Open &o) { return anyRoof(o, true); });
            if (anyOpen && held != Open{})
                return previousWallNote(ctx, step, open, held, lacks, u"las de "_s + typeNames(held) + u" sí"_s);
            return u"Las tablas de separadoras bajo cubierta de la base de datos no recogen "_s + lacks
                + lowestRoof(ctx, step, g, open) + always
                + u"Elija en el paso 3 una cubierta de más aislamiento o emplee una base de datos que la recoja."_s;
        }
    }

    // The PV02 wall towards a common zone does not depend on the facade.
    if (envelopeOf(f) == Envelope::SingleLeaf && !(step.commonZone && open[2])) {
        const auto heldFacade = [&](const Open &o) {
            bool held = false;
            for (const Kind &kind : step.kinds) {
                if (kind.inGroup(g) && isOpen(kind, o))
                    held = held || searches::anyRow(ctx, str(kind.singleLeaf[g].name), str(kind.facadeColumn) + u" <= "_s + num(f.RA1H_Desf));
            }
            return held || (step.commonZone && o[2] && commonZoneWallServes(ctx, step, clase));
        };
        if (!heldFacade(open)) {
            const QString lacks = u"un elemento de una hoja de RA tan bajo como el más desfavorable de los pasos 2, 4 y 5 ("_s
                + num(f.RA1H_Desf) + u" dBA)"_s;
            const Open held = heldByClosedTypes(step, open, heldFacade);
            if (anyOpen && held != Open{}) {
                Open others = held;
                others[2] = false;
                QStringList also;
                if (others != Open{})
                    also << u"las de "_s + typeNames(others) + u" sí lo recogen"_s;
                if (held[2])
                    also << u"la PV02 con zona común no depende de él"_s;
                return previousWallNote(ctx, step, open, held, lacks, also.join(u" y "_s));
            }
            // What the tables of the open types hold: a single-leaf element the catalogue's facades
            // reach, or two-leaf elements only.
            const int bestSingleLeaf = highestSingleLeafFacadeRA(ctx);
            bool oneLeaf = false;
            bool twoLeaves = false;
            for (const Kind &kind : step.kinds) {
                if (!kind.inGroup(g) || !isOpen(kind, open))
                    continue;
                oneLeaf = oneLeaf || searches::anyRow(ctx, str(kind.singleLeaf[g].name), str(kind.facadeColumn) + u" <= "_s + num(bestSingleLeaf));
                twoLeaves = twoLeaves || searches::anyRow(ctx, str(kind.twoLeaf[g].name), str(kind.twoLeaf[g].classColumn) + u" <= 4"_s);
            }
            QStringList ways;
            if (oneLeaf)
                ways << u"soluciones de una hoja de más aislamiento"_s;
            if (twoLeaves)
                ways << (ways.isEmpty() ? u"soluciones de dos hojas"_s : u"de dos hojas"_s);
            return u"Las tablas de separadoras de la base de datos no recogen "_s + lacks + always
                + (ways.isEmpty() ? u"Emplee"_s : u"Elija en esos pasos "_s + ways.join(u", o "_s) + u", o emplee"_s)
                + u" una base de datos que lo recoja."_s;
        }
    }

    return {};
}

// What a wall type's rule asks, for the texts: "50 dBA", "44 dBA en su hoja H1", "48 dBA y 230 kg/m²".
QString asked(const WallRule &rule)
{
    const int least = rule.leastRA();
    QString text = num(least) + u" dBA"_s;
    if (rule.family == 4 || rule.family == 5)
        return text + (rule.family == 4 ? u" en su hoja H1"_s : u" en su hoja H2"_s);
    int mass = 0;
    for (const TabulatedWall &w : rule.walls)
        if (w.ra == least)
            mass = mass == 0 ? w.mass : std::min(mass, w.mass);
    return mass == 0 ? text : text + u" y "_s + num(mass) + u" kg/m²"_s;
}

// A level of a wall type as the texts write what its rule asks: "52 dBA", "49 dBA y 225 kg/m²",
// "46 dBA y 42 en su hoja H1".
QString levelInWords(int family, const Level &level)
{
    const QString text = num(level.ra) + u" dBA"_s;
    if (family == 4 || family == 5)
        return text + u" y "_s + num(level.leafRa) + (family == 4 ? u" en su hoja H1"_s : u" en su hoja H2"_s);
    return family == 2 ? text + u" y "_s + num(level.mass) + u" kg/m²"_s : text;
}

// Strikes the wall types the tables admit but of which the catalogue has no wall that reaches
// them, and says why. The types of two or more leaves are left as they are where the tables were
// not read for them (no envelope value yet).
void strikeUncatalogued(AppContext &ctx, int paso, bool tablesRead, StruckTypes &struck)
{
    ui::ControlArray<ui::ImageOption> &buttons = shell::wallPage(*ctx.form1, paso).sections;
    const bool sharedAsked = paso == 7 || paso == 10;
    for (int family = 2; family <= 5; ++family) {
        if (buttons(family).value() == 2 || (family > 2 && !tablesRead))
            continue;
        // A PV02 between dwellings is offered when either answer to the shared-wall question has walls.
        std::vector<WallRule> rules{wallRule(ctx.req, paso, family, 7)};
        if (family == 2 && sharedAsked)
            rules.push_back(wallRule(ctx.req, paso, family, 6));
        const bool offered = std::any_of(rules.begin(), rules.end(), [&](const WallRule &rule) {
            return !rule.walls.empty() && !acceptedSeparatingWalls(ctx, paso, rule).isEmpty();
        });
        if (offered)
            continue;
        buttons(family).setValue(2);
        const QString code = u"PV0"_s + num(family);
        const WallRule any{family, {{1, 0}}};
        if (acceptedSeparatingWalls(ctx, paso, any).isEmpty()) {
            struck.add(struckType(buttons(family), code, u"la base de datos no tiene separadoras "_s + code,
                                  u"la base de datos no tiene separadoras de esos tipos"_s));
            continue;
        }
        const auto withWalls = std::find_if(rules.begin(), rules.end(), [](const WallRule &r) { return !r.walls.empty(); });
        QString asks;
        if (withWalls != rules.end()) {
            asks = u" ("_s + asked(*withWalls) + u")"_s;
            if (const Level nearest = nearestSeparatingWall(ctx, paso, *withWalls); nearest.ra > 0)
                asks += u": la que más se acerca tiene "_s + levelInWords(family, nearest);
        }
        struck.add(struckType(
            buttons(family), code,
            u"ninguna separadora "_s + code + u" de la base de datos alcanza lo que piden las tablas de combinaciones"_s + asks,
            u"ninguna separadora de esos tipos de la base de datos alcanza lo que piden las tablas de combinaciones"_s + asks));
    }
}

// Why the types of a step that no catalogue gap struck are struck: the building type, the wall
// chosen on the dwellings' step, or what of the step and the earlier ones the tables do not hold,
// found by reading the tables again with one thing changed at a time. A type struck for more than
// one of these is told each, and a remedy only where following it offers the type.
class StruckWalls
{
public:
    StruckWalls(AppContext &ctx, const Step &step, int paso, int g, int clase, const Open &open)
        : m_ctx(ctx), m_f(*ctx.form1), m_step(step), m_paso(paso), m_sections(shell::wallPage(m_f, paso).sections), m_g(g),
          m_clase(clase), m_open(open)
    {
    }

    void explain(StruckTypes &struck, bool fixed) const
    {
        for (int b = 2; b <= 5; ++b) {
            ui::ImageOption &button = m_sections(b);
            if (button.value() != 2 || !button.visible())
                continue;
            if (std::any_of(struck.types.begin(), struck.types.end(), [&](const StruckType &t) { return t.button == &button; }))
                continue;
            const QString code = u"PV0"_s + num(b);
            if (fixed) {
                const QString why = u"en las viviendas adosadas independientes cada vivienda levanta su propia hoja, "
                                    u"y la separación entre ellas se resuelve con las separadoras de dos hojas PV03 y PV04"_s;
                struck.add(struckType(button, code, why));
            } else if (m_step.commonZone && !m_open[std::size_t(b)]) {
                if (struck.opening.isEmpty())
                    struck.opening = dwellingsWall();
                struck.add(closedByDwellings(button, b));
            } else {
                const TableCause cause = notTabulated(b);
                struck.add(struckType(button, code, cause.one, cause.several,
                                      cause.change.isEmpty() ? QString() : u"Elija "_s + cause.change));
            }
        }
    }

private:
    // What strikes a type on the step's own tables, and what would change it: a remedy of the
    // earlier steps, or the room the tables ask ("Con un recinto de al menos 3 m de profundidad").
    struct TableCause
    {
        QString one, several;
        QString change; // "en el paso 3 una cubierta TC31 de más aislamiento", after "Elija"
        QString room;
    };

    // The wall chosen on the dwellings' step (2..5), 0 for none.
    int dwellingsChoice() const { return searches::chosenWallType(m_ctx, m_step.dwellings); }

    // The opening paragraph of the types the dwellings' wall leaves out: which wall, with which
    // answer where the question was asked, and the types it leaves.
    QString dwellingsWall() const
    {
        const int wall = dwellingsChoice();
        if (wall == 0)
            return {};
        Open left{};
        for (int i = 2; i <= 5; ++i)
            left[std::size_t(i)] = m_open[std::size_t(i)];
        QString text = u"La PV0"_s + num(wall) + u" elegida en el paso "_s + shownStep(m_step.dwellings);
        if (wall == 2 && sharedWallQuestion(m_ctx, m_step.dwellings)) {
            const bool shared = m_ctx.form3 && (*m_ctx.form3).*m_step.dwellingAnswer == 6;
            text += shared ? u" (con «Sí» a si la separadora con zona común será también PV02)"_s
                           : u" (con «No» a si la separadora con zona común será también PV02)"_s;
        }
        return text + u" deja en este paso solo "_s + typesInWords(left) + u"."_s;
    }

    // What else strikes type b, closed by the dwellings' wall, on this step's tables; nothing
    // when they would give it. Worked out once a type: the types struck alike are grouped on it.
    const std::optional<TableCause> &alsoStruck(int b) const
    {
        AlsoStruck &known = m_alsoStruck[std::size_t(b)];
        if (!known.worked) {
            if (!opensWith(b, m_clase, m_f.RA1H_Desf, m_f.RA_Cub_Desf))
                known.cause = notTabulated(b);
            known.worked = true;
        }
        return known.cause;
    }

    // What the dwellings' step offers, read once for all the types it closes; the answer «Sí»
    // worked out only once a type asks for it.
    const DwellingChoices &choices(bool withYes) const
    {
        if (!m_choices || (withYes && !m_choicesWithYes)) {
            m_choices = dwellingsChoices(m_ctx, m_step, withYes);
            m_choicesWithYes = withYes;
        }
        return *m_choices;
    }

    // The highest RA of the catalogue's single-leaf facades, read once.
    int bestSingleLeaf() const
    {
        if (!m_bestSingleLeaf)
            m_bestSingleLeaf = highestSingleLeafFacadeRA(m_ctx);
        return *m_bestSingleLeaf;
    }

    // A type the wall of the dwellings' step leaves out of this one; when this step's tables would
    // not give it either, that is told as well. The remedy is told for the types of PV03 to PV05
    // struck alike, so that they read as one.
    StruckType closedByDwellings(const ui::ImageOption &button, int b) const
    {
        const QString code = u"PV0"_s + num(b);
        const QString dwellings = shownStep(m_step.dwellings);
        if (dwellingsChoice() == 0) {
            const QString why = u"las secciones de este paso salen de la separadora entre viviendas, que aún no se eligió en el paso "_s
                + dwellings;
            return struckType(button, code, why);
        }
        const std::optional<TableCause> &cause = alsoStruck(b);
        const QString causeText = cause ? cause->one : QString();
        Open group{};
        group[std::size_t(b)] = true;
        for (int c = 3; c <= 5 && b != 2; ++c) {
            if (c == b || m_open[std::size_t(c)] || m_sections(c).value() != 2 || !m_sections(c).visible())
                continue;
            const std::optional<TableCause> &other = alsoStruck(c);
            group[std::size_t(c)] = (other ? other->one : QString()) == causeText;
        }
        const QString way = groupWay(group, choices(b == 2));
        const QString choice = u" en el paso "_s + dwellings + u" "_s + way;
        QString one = u"esa separadora la deja fuera"_s;
        QString several = u"esa separadora las deja fuera"_s;
        QString remedy, severalRemedy;
        if (!way.isEmpty()) {
            remedy = u"Para ofrecerla, elija"_s + choice;
            severalRemedy = u"Para ofrecerlas, elija"_s + choice;
        }
        if (cause) {
            one += u" y, además, "_s + cause->one;
            several += u" y, además, "_s + cause->several;
            if (remedy.isEmpty()) {
                // nothing the dwellings' step offers would do
            } else if (!cause->room.isEmpty()) {
                remedy = cause->room + u", se ofrecería eligiendo"_s + choice;
                severalRemedy = cause->room + u", se ofrecerían eligiendo"_s + choice;
            } else if (!cause->change.isEmpty()) {
                remedy += u" y "_s + cause->change;
                severalRemedy += u" y "_s + cause->change;
            } else {
                remedy.clear();
                severalRemedy.clear();
            }
        }
        return struckType(button, code, one, several, remedy, severalRemedy);
    }

    // A type the tables leave out for what the step and the earlier ones hold.
    TableCause notTabulated(int b) const
    {
        const double depth = leadingNumber(m_ctx.numbers.held(m_paso));
        if (m_clase < 4) {
            for (int c = m_clase + 1; c <= 4; ++c) {
                if (!opensWith(b, c, m_f.RA1H_Desf, m_f.RA_Cub_Desf))
                    continue;
                const QString room = u"para un recinto protegido de "_s + numberText(depth) + u" m de profundidad"_s;
                if (c < 4) {
                    const QString least = numberText(steps::leastDepthOfClass(c)) + u" m"_s;
                    return {room + u" las tablas de combinaciones no tienen ninguna separadora de ese tipo: la admiten desde "_s + least,
                            room + u" las tablas de combinaciones no tienen ninguna separadora de esos tipos: las admiten desde "_s + least,
                            {}, u"Con un recinto de al menos "_s + least + u" de profundidad"_s};
                }
                return {u"las tablas de combinaciones solo la admiten si ningún recinto protegido da a la separadora"_s,
                        u"las tablas de combinaciones solo las admiten si ningún recinto protegido da a la separadora"_s,
                        {}, u"Sin recintos protegidos junto a la separadora"_s};
            }
        }
        if (envelopeOf(m_f) == Envelope::SingleLeaf) {
            // What of the envelope of steps 2, 4 and 5 would give the type: single-leaf solutions
            // the tables hold, or two-leaf ones only.
            QStringList ways;
            if (bestSingleLeaf() > m_f.RA1H_Desf && opensWith(b, m_clase, bestSingleLeaf(), m_f.RA_Cub_Desf))
                ways << u"soluciones de una hoja de más aislamiento"_s;
            if (opensWith(b, m_clase, shell::noEnvelopeElement, m_f.RA_Cub_Desf))
                ways << (ways.isEmpty() ? u"soluciones de dos hojas"_s : u"de dos hojas"_s);
            if (!ways.isEmpty()) {
                const QString why = u"sus tablas de combinaciones no recogen un elemento de una hoja de RA tan bajo como el más "
                                    u"desfavorable de los pasos 2, 4 y 5 ("_s
                    + num(m_f.RA1H_Desf) + u" dBA)"_s;
                return {why, why, u"en esos pasos "_s + ways.join(u", o "_s), {}};
            }
        }
        if (roofed(b) && m_f.RA_Cub_Desf < shell::noEnvelopeElement && opensWith(b, m_clase, m_f.RA1H_Desf, shell::noEnvelopeElement - 1)) {
            const QString roof = leastFavourableRoof(m_ctx);
            const QString why = u"sus tablas de combinaciones no recogen una cubierta "_s + m_f.RA_Cub_Desf_Elem_constr
                + u" de RA tan bajo como la más desfavorable del paso 3"_s + (roof.isEmpty() ? QString() : u", "_s + roof)
                + u" ("_s + num(m_f.RA_Cub_Desf) + u" dBA)"_s;
            return {why, why, u"en el paso 3 una cubierta "_s + m_f.RA_Cub_Desf_Elem_constr + u" de más aislamiento"_s, {}};
        }
        // The PV02 towards a common zone does not depend on the facade.
        QStringList with;
        if (!(b == 2 && m_step.commonZone))
            with << u"las fachadas, medianerías y muros elegidos en los pasos 2, 4 y 5"_s;
        if (roofed(b))
            with << u"la cubierta del paso 3"_s;
        const QString room = m_clase < 4 ? u" para un recinto de "_s + numberText(depth) + u" m de profundidad"_s : QString();
        if (with.isEmpty())
            return {u"sus tablas de combinaciones no tienen ninguna separadora de ese tipo"_s + room,
                    u"sus tablas de combinaciones no tienen ninguna separadora de esos tipos"_s + room, {}, {}};
        const QString tail = shell::listInWords(with) + room;
        return {u"sus tablas de combinaciones no la combinan con "_s + tail, u"sus tablas de combinaciones no las combinan con "_s + tail,
                {}, {}};
    }

    // Whether a kind of type b is read on this step's tables of the building's group.
    bool kindOf(const Kind &kind, int b) const
    {
        if (!kind.inGroup(m_g))
            return false;
        return b == 2 ? kind.buttons[0] == 0 : kind.buttons[0] == b || kind.buttons[1] == b;
    }

    bool roofed(int b) const
    {
        for (const Kind &kind : m_step.kinds)
            if (kindOf(kind, b) && kind.roofed())
                return true;
        return b == 2 && m_step.commonZone && m_step.pv02.roofColumn;
    }

    // Whether the tables give type b walls for depth class `clase` and the single-leaf and roof
    // values given (shell::noEnvelopeElement: an envelope of two-leaf elements only); the requirements and
    // the buttons are left as they were.
    bool opensWith(int b, int clase, int singleLeaf, int roof) const
    {
        const Requirements kept = m_ctx.req;
        const int keptSingle = m_f.RA1H_Desf;
        const int keptDouble = m_f.RA2H_Desf;
        const int keptRoof = m_f.RA_Cub_Desf;
        std::array<int, 6> values{};
        for (int i = 1; i <= 5; ++i)
            values[std::size_t(i)] = m_sections(i).value();
        m_f.RA1H_Desf = singleLeaf;
        if (singleLeaf >= shell::noEnvelopeElement)
            m_f.RA2H_Desf = 0;
        m_f.RA_Cub_Desf = roof;
        m_sections(b).setValue(0); // a kind read only while its button is open

        bool opens = false;
        for (const Kind &kind : m_step.kinds) {
            if (!kindOf(kind, b))
                continue;
            std::span<int> list = kind.list(m_ctx.req);
            std::fill(list.begin(), list.end(), 0);
            readKind(m_ctx, m_step, m_g, clase, kind, envelopeOf(m_f));
            opens = opens || list[1] != 0;
        }
        if (b == 2 && m_step.commonZone) {
            m_step.pv02.walls(m_ctx.req).clear();
            readCommonZoneWall(m_ctx, m_step, clase);
            opens = opens || !m_step.pv02.walls(m_ctx.req).empty();
        }

        m_ctx.req = kept;
        m_f.RA1H_Desf = keptSingle;
        m_f.RA2H_Desf = keptDouble;
        m_f.RA_Cub_Desf = keptRoof;
        for (int i = 1; i <= 5; ++i)
            m_sections(i).setValue(values[std::size_t(i)]);
        return opens;
    }

    AppContext &m_ctx;
    shell::Form1 &m_f;
    const Step &m_step;
    int m_paso;
    ui::ControlArray<ui::ImageOption> &m_sections;
    int m_g;
    int m_clase;
    Open m_open;

    struct AlsoStruck
    {
        bool worked = false;
        std::optional<TableCause> cause;
    };
    mutable std::array<AlsoStruck, 6> m_alsoStruck{};
    mutable std::optional<DwellingChoices> m_choices;
    mutable bool m_choicesWithYes = false;
    mutable std::optional<int> m_bestSingleLeaf;
};

} // namespace

void walls::keepNote(AppContext &ctx, const Step &step, int paso, int g, int clase, const Open &open, bool tablesRead, bool fixed)
{
    StruckTypes &struck = ctx.req.struck[std::size_t(paso)][0];
    struck = {};
    strikeUncatalogued(ctx, paso, tablesRead, struck);
    const bool byCatalogue = !struck.types.empty();
    QString &note = ctx.req.wallsNothingOffered[std::size_t(paso)];
    note.clear();
    const bool every = steps::sectionsStruck(shell::wallPage(*ctx.form1, paso).sections);
    if (every && !byCatalogue) {
        note = nothingOffered(ctx, step, g, clase, open);
        if (!note.isEmpty())
            return;
    }
    StruckWalls(ctx, step, paso, g, clase, open).explain(struck, fixed);
    if (every)
        struck.ending = byCatalogue ? u"Revise este paso y los anteriores, o emplee una base de datos con separadoras de esos tipos."_s
                                    : u"Revise este paso y los anteriores, o emplee una base de datos más completa."_s;
}

void depthWanted(AppContext &ctx, int paso)
{
    ctx.req.struck[std::size_t(paso)][0] = {};
    const QString depth = ctx.numbers.held(paso);
    QString &note = ctx.req.wallsNothingOffered[std::size_t(paso)];
    if (!steps::holdsNumber(depth))
        note = u"Las secciones de este paso dependen de la profundidad del recinto protegido que da a la separadora: "
               u"escríbala y el paso ofrecerá las que le correspondan."_s;
    else
        note = u"Las tablas de combinaciones empiezan en los recintos de 2,5 m de profundidad: para uno de "_s
            + numberText(leadingNumber(depth)) + u" m no tienen ninguna sección.\r\n\r\nCompruebe la profundidad."_s;
}

} // namespace queries
