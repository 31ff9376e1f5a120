// The floor and ceiling coverings of step 15: the intermediate storeys (walls of steps 7 and 8)
// and the storeys under the roof (walls of steps 10 and 11), with the ceiling improvement.

#include "searches/combinationtables.h"
#include "searches/searches.h"
#include "searches/values.h"

#include "platform/db/database.h"
#include "queries/queries.h"
#include "queries/trace.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace searches {

namespace {

using Row = std::vector<db::Value>;

// A table slot: the table searched there (empty: slot not used) and the rows its covering
// query returned.
struct Slot
{
    QString table;
    std::vector<Row> rows;
};
using Slots = std::array<Slot, 5>; // slots 1..4: the first step's two tables, then the second's

// What coverings give, or what a combination asks of them, in dB: the floating floor's ΔRA and
// ΔLw, the suspended ceiling's ΔRA and ΔLw and, under the roof, the false ceiling's improvement.
enum Part { FloorARA, FloorALw, CeilingARA, CeilingALw, UnderRoof, Parts };
using Coverings = std::array<int, Parts>;

std::optional<int> field(const Row &row, int i)
{
    return i < int(row.size()) ? int16Of(row[std::size_t(i)]) : std::nullopt;
}

// What a row asks. A ceiling value or improvement left empty asks nothing of it; a row without
// its floor values names no combination (the start-up check refuses such rows).
std::optional<Coverings> asks(const Row &row)
{
    Coverings c{};
    for (int i = 0; i < Parts; ++i) {
        const std::optional<int> v = field(row, i);
        if (!v && i <= FloorALw)
            return std::nullopt;
        c[std::size_t(i)] = v.value_or(0);
    }
    return c;
}

bool meets(const Coverings &a, const Coverings &b)
{
    for (int i = 0; i < Parts; ++i) {
        if (a[std::size_t(i)] < b[std::size_t(i)])
            return false;
    }
    return true;
}

Coverings meetingBoth(const Coverings &a, const Coverings &b)
{
    Coverings c;
    for (int i = 0; i < Parts; ++i)
        c[std::size_t(i)] = std::max(a[std::size_t(i)], b[std::size_t(i)]);
    return c;
}

// Between coverings that do not meet each other, the one that asks less of the suspended
// ceiling, then of the floating floor (laid anyway for impact sound), then of the false ceiling
// under the roof (there anyway under a light roof).
bool asksLess(const Coverings &a, const Coverings &b)
{
    for (Part p : {CeilingARA, CeilingALw, FloorARA, FloorALw, UnderRoof}) {
        if (a[p] != b[p])
            return a[p] < b[p];
    }
    return false;
}

constexpr int anyImprovement = 32767;

// The used slots of the searches given, in their order.
std::vector<const Slot *> usedSlots(std::initializer_list<const Slots *> searches)
{
    std::vector<const Slot *> used;
    for (const Slots *slots : searches) {
        for (int s = 1; s <= 4; ++s) {
            if (!(*slots)[std::size_t(s)].table.isEmpty())
                used.push_back(&(*slots)[std::size_t(s)]);
        }
    }
    return used;
}

// The least coverings that meet, besides `start`, one row of every table searched, using only
// rows whose false-ceiling improvement is not above `improvementLimit`; nothing when a table
// searched has no such row. Each table keeps the coverings that no other choice meets with less
// (a covering that meets another can only ask more whatever the later tables add).
std::optional<Coverings> leastCoverings(const std::vector<const Slot *> &tables, const Coverings &start,
                                        int improvementLimit)
{
    std::vector<Coverings> kept{start};
    for (const Slot *slot : tables) {
        std::vector<Coverings> next;
        for (const Row &row : slot->rows) {
            const std::optional<Coverings> need = asks(row);
            if (!need || (*need)[UnderRoof] > improvementLimit)
                continue;
            for (const Coverings &before : kept) {
                const Coverings c = meetingBoth(before, *need);
                if (std::any_of(next.begin(), next.end(), [&c](const Coverings &n) { return meets(c, n); }))
                    continue;
                std::erase_if(next, [&c](const Coverings &n) { return meets(n, c); });
                next.push_back(c);
            }
        }
        if (next.empty())
            return std::nullopt;
        kept = std::move(next);
    }
    return *std::min_element(kept.begin(), kept.end(), asksLess);
}

QString cellText(const std::optional<Coverings> &c, Part part)
{
    return c ? QString::number((*c)[part]) : u"---"_s;
}

// The distinct covering values of the table's rows that hold the key values and the largest
// admissible class.
std::vector<Row> coveringRows(AppContext &ctx, const CombinationTable &t, const SearchLimits &limits)
{
    const KeyValues keys = lookUpKeys(ctx, t, limits);
    const int k = classValue(ctx, t, keyConditions(t, keys, limits, TermOrder::ClassLookUp), limits.classLimit);
    const QString columns = t.coverings.join(u", "_s);
    db::RecordSet rs = ctx.cnn.execute(u"SELECT "_s + columns + u" FROM "_s + t.name
                                       + keyConditions(t, keys, limits, TermOrder::Rows) + u" AND "_s + t.depthClass
                                       + u" = "_s + QString::number(k) + u" GROUP BY "_s + columns);
    std::vector<Row> rows;
    for (; !rs.eof(); rs.moveNext()) {
        Row row;
        for (int i = 0; i < rs.fieldCount(); ++i)
            row.push_back(rs.field(rs.fieldName(i)));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Fills the slots of two wall steps: for each, its single-leaf partner is searched before its
// two-leaf table, with the class limit of the step's own depth.
Slots searchSlots(AppContext &ctx, int firstPaso, int secondPaso)
{
    Slots slots;
    for (int s = 0; s < 2; ++s) {
        const int paso = s == 0 ? firstPaso : secondPaso;
        const StepTables tables = tablesForStep(ctx, paso);
        Slot &first = slots[std::size_t(1 + 2 * s)];
        Slot &second = slots[std::size_t(2 + 2 * s)];
        first.table = tables.first.name;
        second.table = tables.second.name;
        if (!tables.first.used())
            continue;
        const SearchLimits limits = limitsForStep(ctx, paso, true);
        if (tables.second.used())
            second.rows = coveringRows(ctx, tables.second, limits);
        first.rows = coveringRows(ctx, tables.first, limits);
    }
    return slots;
}

// The trace lines of the slots: the table line, then each used slot and its rows.
QStringList slotTrace(const Slots &slots, const QString &heading, bool withImprovement)
{
    QString names = heading;
    for (int s = 1; s <= 4; ++s)
        names += slots[std::size_t(s)].table + u"; "_s;
    QStringList lines{names};
    for (int s = 1; s <= 4; ++s) {
        const Slot &slot = slots[std::size_t(s)];
        if (slot.table.isEmpty())
            continue;
        lines << u"Tabla("_s + QString::number(s) + u"): "_s + slot.table;
        for (const Row &row : slot.rows) {
            QStringList fields;
            for (const db::Value &v : row)
                fields << v.textOrEmpty();
            lines << (withImprovement ? fields.join(u"; "_s) : fields.join(u"; "_s) + u"; "_s);
        }
    }
    return lines;
}

// The values line of a trace block: the coverings found, zeros when none.
QString valuesTrace(const std::optional<Coverings> &found)
{
    const Coverings c = found.value_or(Coverings{});
    return u"Valores de suelo y techo: "_s + QString::number(c[FloorARA]) + u"; "_s + QString::number(c[FloorALw])
           + u"; "_s + QString::number(c[CeilingARA]) + u"; "_s + QString::number(c[CeilingALw]) + u";"_s;
}

// The ceiling improvement the rows of a slot offer: "losdos", "solo3", "solo8" or empty.
QString improvementMarker(const Slot &slot)
{
    bool has3 = false;
    bool has8 = false;
    for (const Row &row : slot.rows) {
        const auto v = field(row, 4);
        has3 = has3 || v == 3;
        has8 = has8 || v == 8;
    }
    if (has3 && has8)
        return u"losdos"_s;
    if (has3)
        return u"solo3"_s;
    if (has8)
        return u"solo8"_s;
    return {};
}

// Under a TC41 roof, when every slot holds a table offering both improvements: the one the user
// chooses (3 or 8). 0 when the rows leave nothing to choose.
int askedImprovement(AppContext &ctx, const Slots &slots)
{
    for (int s = 1; s <= 4; ++s) {
        const Slot &slot = slots[std::size_t(s)];
        if (slot.table.isEmpty() || improvementMarker(slot) != u"losdos"_s)
            return 0;
    }
    const int answer = shell::MostrarMsgboxEspecial(ctx, u"Seleccione la mejora de falso techo"_s, 36, QString(), 6,
                                                    u"3dBA"_s, 7, u"8dBA"_s);
    return answer == 6 ? 3 : 8;
}

} // namespace

bool Paso15_RecubrimientosPL(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    for (int i = 0; i <= 3; ++i)
        f.Paso15_TextA(i).setText(QString());

    // One row of each table searched must hold: a table without a row for the walls leaves no
    // combination known, and no zero stands for one.
    const Slots slots = searchSlots(ctx, 7, 8);
    const std::optional<Coverings> c = leastCoverings(usedSlots({&slots}), Coverings{}, anyImprovement);
    for (Part p : {FloorARA, FloorALw, CeilingARA, CeilingALw})
        f.Paso15_TextA(p).setText(cellText(c, p));

    if (f.Debuger) {
        QStringList lines{QString(), u"PASO 15: Recubrimientos de suelo y techo"_s};
        lines << slotTrace(slots, u"a) Tablas en las que se va a buscar:"_s, false);
        lines << valuesTrace(c);
        queries::appendTrace(lines);
    }
    return c.has_value();
}

UnderRoofCoverings Paso15_RecubrimientosBC(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    for (int i = 0; i <= 4; ++i)
        f.Paso15_TextB(i).setText(QString());

    const Slots slots = searchSlots(ctx, 10, 11);
    // The slab under the under-roof storey is also the ceiling of the storey below, whose walls
    // are those of steps 7 and 8: its coverings meet one row of each of their tables and of the
    // tables under the roof, searched together.
    const Slots below = searchSlots(ctx, 7, 8);
    const std::vector<const Slot *> underRoof = usedSlots({&slots});
    const std::vector<const Slot *> wholeSlab = usedSlots({&below, &slots});

    Coverings start{};
    int improvementLimit = anyImprovement;
    if (db::sameText(f.RA_Cub_Desf_Elem_constr, u"TC41")) {
        if (const int asked = askedImprovement(ctx, slots)) {
            improvementLimit = asked;
            start[UnderRoof] = asked;
        }
    }
    // The whole slab's coverings and those that give the ceiling under the roof: the same or,
    // when the storey below has no combination, those of the walls under the roof alone.
    const auto search = [&](const Coverings &from) {
        const std::optional<Coverings> whole = leastCoverings(wholeSlab, from, improvementLimit);
        return std::pair{whole, whole ? whole : leastCoverings(underRoof, from, improvementLimit)};
    };
    // A roof whose RA counts the false ceiling has it, whatever the combinations ask.
    const queries::CountedRoofCeiling counted = queries::countedRoofCeiling(ctx);
    const std::optional<Coverings> catalogueOnly = search(start).second;
    Coverings withCeiling = start;
    withCeiling[UnderRoof] = std::max(start[UnderRoof], counted.dBA);
    const auto [c, ceilingSource] = search(withCeiling);

    for (Part p : {FloorARA, FloorALw, CeilingARA, CeilingALw})
        f.Paso15_TextB(p).setText(cellText(c, p));
    f.Paso15_TextB(UnderRoof).setText(ceilingSource ? QString::number((*ceilingSource)[UnderRoof])
                                      : withCeiling[UnderRoof] > 0 ? QString::number(withCeiling[UnderRoof])
                                                                   : u"---"_s);

    if (f.Debuger) {
        QStringList lines = slotTrace(slots, u"b) Tablas en las que se va a buscar:"_s, true);
        lines << valuesTrace(c) + QString::number(ceilingSource ? (*ceilingSource)[UnderRoof] : 0);
        lines << QString() << u"RA_Cub_Desf_Elem_constr: "_s + f.RA_Cub_Desf_Elem_constr;
        queries::appendTrace(lines);
    }

    UnderRoofCoverings result;
    result.found = ceilingSource.has_value();
    if (counted.dBA > 0 && (!catalogueOnly || (*catalogueOnly)[UnderRoof] < counted.dBA))
    {
        result.ceilingCountedBy = counted.roofs;
        result.countedCeiling = counted.dBA;
    }
    return result;
}

} // namespace searches
