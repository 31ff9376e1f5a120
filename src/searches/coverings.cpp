// The floor and ceiling coverings of step 15: the intermediate storeys (walls of steps 7 and 8)
// and the storeys under the roof (walls of steps 10 and 11), with the ceiling improvement.

#include "searches/combinationtables.h"
#include "searches/searches.h"
#include "searches/values.h"

#include "queries/trace.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"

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

// The result values. The floor ALw is taken from the chosen row whatever it holds; a row that
// leaves it empty gives no value, shown as "---".
struct Coverings
{
    int floorARA = 0;
    std::optional<int> floorALw = 0;
    int ceilingARA = 0;
    int ceilingALw = 0;
    int improvement = 0;
};

std::optional<int> field(const Row &row, int i)
{
    return i < int(row.size()) ? int16Of(row[std::size_t(i)]) : std::nullopt;
}

QString cellText(std::optional<int> value)
{
    return value ? QString::number(*value) : u"---"_s;
}

// Takes a row whose floor ARA is a number: the floor values always, the others where the row
// has them.
void take(Coverings &c, const Row &row)
{
    c.floorARA = *field(row, 0);
    c.floorALw = field(row, 1);
    if (const auto v = field(row, 2))
        c.ceilingARA = *v;
    if (const auto v = field(row, 3))
        c.ceilingALw = *v;
    if (const auto v = field(row, 4))
        c.improvement = *v;
}

// Every row of the used slots, slot 1 to 4, in the order the database gave them.
template<class Visit>
void forEachRow(const Slots &slots, Visit visit)
{
    for (int s = 1; s <= 4; ++s) {
        for (const Row &row : slots[std::size_t(s)].rows)
            visit(row);
    }
}

// The pass after one that took nothing: every row whose floor ARA is not below the one taken,
// whatever else it holds; ties go to the row read later.
void takeLargestFloor(const Slots &slots, Coverings &c)
{
    forEachRow(slots, [&c](const Row &row) {
        const auto floorARA = field(row, 0);
        if (floorARA && *floorARA >= c.floorARA)
            take(c, row);
    });
}

// The distinct covering values of the table's rows that hold the key values and the largest
// admissible class.
std::vector<Row> coveringRows(AppContext &ctx, const CombinationTable &t, const SearchLimits &limits, int classLimit)
{
    const KeyValues keys = lookUpKeys(ctx, t, limits);
    const int k = classValue(ctx, t, keyConditions(t, keys, limits, TermOrder::ClassLookUp), classLimit);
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
        const int classLimit = depthClassLimit(ctx, paso);
        const SearchLimits limits = limitsForStep(ctx, paso, true);
        if (tables.second.used())
            second.rows = coveringRows(ctx, tables.second, limits, classLimit);
        first.rows = coveringRows(ctx, tables.first, limits, classLimit);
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

QString valuesTrace(const Coverings &c)
{
    return u"Valores de suelo y techo: "_s + QString::number(c.floorARA) + u"; "_s + cellText(c.floorALw) + u"; "_s
           + QString::number(c.ceilingARA) + u"; "_s + QString::number(c.ceilingALw) + u";"_s;
}

// The number a step-15 cell shows; nothing for "---".
std::optional<int> cellNumber(const ui::TextBox &cell)
{
    bool ok = false;
    const int v = cell.text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Whether the under-roof cells show this search's own values (true) or the floor-level ones
// (false): the search asking for the higher ceiling ARA wins, then the higher floor ARA, then
// the higher floor ALw; equal goes to the floor level. Nothing for negative values.
std::optional<bool> showOwnValues(std::optional<int> a0, std::optional<int> a1, int a2, const Coverings &b)
{
    const int floorA = a0.value_or(0);
    if (a2 > 0 && b.ceilingARA > 0) {
        if (a2 != b.ceilingARA)
            return a2 < b.ceilingARA;
        return floorA < b.floorARA;
    }
    if (a2 > 0 && b.ceilingARA == 0)
        return false;
    if (a2 == 0 && b.ceilingARA > 0)
        return true;
    if (a2 == 0 && b.ceilingARA == 0) {
        if (floorA != b.floorARA)
            return floorA < b.floorARA;
        // An ALw without a value cannot be compared: the floor-level values stay.
        return a1 && b.floorALw && *a1 < *b.floorALw;
    }
    return std::nullopt;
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

// Under a TC41 roof: the improvement to search with, asked of the user only when every slot
// holds a table offering both.
int chooseImprovement(AppContext &ctx, const Slots &slots)
{
    std::array<QString, 5> markers;
    for (int s = 1; s <= 4; ++s) {
        if (!slots[std::size_t(s)].table.isEmpty())
            markers[std::size_t(s)] = improvementMarker(slots[std::size_t(s)]);
    }
    bool all = true;
    bool any3 = false;
    for (int s = 1; s <= 4; ++s) {
        all = all && markers[std::size_t(s)] == u"losdos"_s;
        any3 = any3 || markers[std::size_t(s)] == u"solo3"_s;
    }
    if (all) {
        const int answer = shell::MostrarMsgboxEspecial(ctx, u"Seleccione la mejora de falso techo"_s, 36, QString(), 6,
                                                        u"3dBA"_s, 7, u"8dBA"_s);
        return answer == 6 ? 3 : 8;
    }
    return any3 ? 3 : 8;
}

} // namespace

bool Paso15_RecubrimientosPL(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    for (int i = 0; i <= 3; ++i)
        f.Paso15_TextA(i).setText(QString());

    const Slots slots = searchSlots(ctx, 7, 8);
    bool searched = false;
    bool anyRow = false;
    for (int s = 1; s <= 4; ++s) {
        searched = searched || !slots[std::size_t(s)].table.isEmpty();
        anyRow = anyRow || !slots[std::size_t(s)].rows.empty();
    }
    Coverings c;
    forEachRow(slots, [&c](const Row &row) {
        const auto floorARA = field(row, 0);
        if (floorARA && *floorARA >= c.floorARA && field(row, 2))
            take(c, row);
    });
    if (c.floorARA == 0)
        takeLargestFloor(slots, c);

    // Tables searched without a row: no combination is known, and no zero stands for one.
    const bool found = anyRow || !searched;
    f.Paso15_TextA(0).setText(found ? QString::number(c.floorARA) : u"---"_s);
    f.Paso15_TextA(1).setText(found ? cellText(c.floorALw) : u"---"_s);
    f.Paso15_TextA(2).setText(found ? QString::number(c.ceilingARA) : u"---"_s);
    f.Paso15_TextA(3).setText(found ? QString::number(c.ceilingALw) : u"---"_s);

    if (f.Debuger) {
        QStringList lines{QString(), u"PASO 15: Recubrimientos de suelo y techo"_s};
        lines << slotTrace(slots, u"a) Tablas en las que se va a buscar:"_s, false);
        lines << valuesTrace(c);
        queries::appendTrace(lines);
    }
    return found;
}

bool Paso15_RecubrimientosBC(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    for (int i = 0; i <= 4; ++i)
        f.Paso15_TextB(i).setText(QString());

    const Slots slots = searchSlots(ctx, 10, 11);
    bool emptyResult = false;
    for (int s = 1; s <= 4; ++s)
        emptyResult = emptyResult || (!slots[std::size_t(s)].table.isEmpty() && slots[std::size_t(s)].rows.empty());

    Coverings c;
    if (f.RA_Cub_Desf_Elem_constr == u"TC41"_s) {
        const int improvement = chooseImprovement(ctx, slots);
        // A row without a ceiling ARA is judged by the last one met before it.
        int lastCeilingARA = 0;
        forEachRow(slots, [&](const Row &row) {
            if (const auto v = field(row, 2))
                lastCeilingARA = *v;
            const auto floorARA = field(row, 0);
            if (field(row, 4) == improvement && lastCeilingARA >= c.ceilingARA && floorARA && *floorARA >= c.floorARA)
                take(c, row);
        });
    } else {
        forEachRow(slots, [&c](const Row &row) {
            const auto floorARA = field(row, 0);
            const auto ceilingARA = field(row, 2);
            if (ceilingARA && *ceilingARA >= c.ceilingARA && floorARA && *floorARA > c.floorARA)
                take(c, row);
        });
        if (c.floorARA == 0)
            takeLargestFloor(slots, c);
    }

    const std::optional<bool> own =
        showOwnValues(cellNumber(f.Paso15_TextA(0)), cellNumber(f.Paso15_TextA(1)),
                      cellNumber(f.Paso15_TextA(2)).value_or(0), c);
    if (own && *own) {
        f.Paso15_TextB(0).setText(QString::number(c.floorARA));
        f.Paso15_TextB(1).setText(cellText(c.floorALw));
        f.Paso15_TextB(2).setText(QString::number(c.ceilingARA));
        f.Paso15_TextB(3).setText(QString::number(c.ceilingALw));
        f.Paso15_TextB(4).setText(QString::number(c.improvement));
    } else if (own) {
        for (int k = 0; k <= 3; ++k)
            f.Paso15_TextB(k).setText(f.Paso15_TextA(k).text());
        f.Paso15_TextB(4).setText(QString::number(c.improvement));
    }
    // A searched table without any row: no combination is known, whatever the others hold.
    if (emptyResult) {
        for (int k = 0; k <= 4; ++k)
            f.Paso15_TextB(k).setText(u"---"_s);
    }

    if (f.Debuger) {
        QStringList lines = slotTrace(slots, u"b) Tablas en las que se va a buscar:"_s, true);
        lines << valuesTrace(c) + QString::number(c.improvement);
        lines << QString() << u"RA_Cub_Desf_Elem_constr: "_s + f.RA_Cub_Desf_Elem_constr;
        queries::appendTrace(lines);
    }
    return !emptyResult;
}

} // namespace searches
