/*
 * Builds the wording that points a reader to table rows in a notice. A row's name is joined from
 * its naming columns, read under the aliases r0, r1 and so on; rowRef then decides whether the
 * name alone, the place or both identify it, and rowsInWords turns a list of such references into
 * one Spanish phrase. PlacedRows reads a whole table once, so that later lookups by place need no
 * query.
 */
#include "shell/rownames.h"
#include "shell/words.h"

#include "platform/db/database.h"


using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// The columns that name a row in a notice: its code, or its key columns where a table has no code.
QStringList rowNameColumns(const QString &table)
{
    if (table.startsWith(u"Descripciones_"_s))
        return {u"Codigo_subtipos"_s};
    if (table == u"RI_Vert"_s)
        return {u"Campo1"_s, u"Campo2"_s, u"Campo3"_s};
    if (table == u"RI_Diag"_s)
        return {u"Campo1"_s, u"Campo2"_s};
    if (table == u"RI_PL_Hori"_s)
        return {u"Campo1"_s, u"Campo2"_s, u"Campo3"_s, u"Campo4"_s};
    if (table == u"RI_BC_Hori"_s)
        return {u"Campo1"_s, u"Campo2"_s, u"Campo3"_s, u"Campo4"_s, u"Campo5"_s};
    return {u"Campo1"_s}; // the combination number
}

QString namingSelect(const QStringList &naming)
{
    // The aliases let rowName read by position whatever the columns are called. With no naming
    // column the constant 1 keeps the SELECT valid and still yields one record per row.
    QStringList selected;
    for (qsizetype i = 0; i < naming.size(); ++i)
        selected << u"\"%1\" AS r%2"_s.arg(naming[i]).arg(i);
    return selected.isEmpty() ? u"1"_s : selected.join(u", "_s);
}

} // namespace

QString rowsInWords(const std::vector<RowRef> &rows)
{
    QStringList numbers;    // of the combinations
    QStringList numbered;   // their places
    QStringList names;      // of the rows named by their names alone
    QStringList places;     // of the others
    QStringList placeNames; // of those named by their places as well
    for (const RowRef &row : rows) {
        if (row.kind == RowRef::Combination) {
            numbers << row.name;
            numbered << row.place;
        } else if (row.kind == RowRef::Named) {
            names << row.name;
        } else {
            places << row.place;
            if (row.kind == RowRef::NamedAndPlaced)
                placeNames << row.name;
        }
    }
    QStringList parts;
    if (!numbers.isEmpty())
        parts << (numbers.size() == 1 ? u"combinación %1, fila nº %2"_s.arg(numbers[0], numbered[0])
                                      : u"combinaciones %1, filas nº %2"_s.arg(runsInWords(numbers), runsInWords(numbered)));
    if (!places.isEmpty()) {
        // The size comparison comes first: places is not empty here, so equal sizes guarantee that
        // placeNames[0] exists. The name is given once, after the places, only when every placed
        // row carries that same name.
        const bool oneName = placeNames.size() == places.size() && placeNames.count(placeNames[0]) == placeNames.size();
        names << u"nº "_s + runsInWords(places) + (oneName ? u" (%1)"_s.arg(placeNames[0]) : QString());
    }
    // Singular or plural follows the count of rows, not of list items: places 3 and 4 make a
    // single item in names, yet two rows, hence "filas".
    if (!names.isEmpty())
        parts << (rows.size() - numbers.size() == 1 ? u"fila "_s : u"filas "_s) + listInWords(names);
    // A combination's place is told after a comma: the rows after it stand apart.
    return listInWords(parts, u", y "_s);
}

QSet<QString> columnsOf(db::Connection &cnn, const QString &table)
{
    // The condition matches no row, so only the column names come back; they are lowered for
    // comparison without regard to case.
    const db::RecordSet rs = cnn.execute(u"SELECT * FROM \"%1\" WHERE 0 = 1"_s.arg(table));
    QSet<QString> present;
    for (int i = 0; i < rs.fieldCount(); ++i)
        present.insert(rs.fieldName(i).toLower());
    return present;
}

QStringList namingColumns(db::Connection &cnn, const QString &table)
{
    // Absent columns must be dropped before the SELECT is built: SQLite can take an unknown name
    // in double quotes as a text literal, which would then pass for the row's name.
    const QSet<QString> present = columnsOf(cnn, table);
    QStringList naming;
    for (const QString &column : rowNameColumns(table))
        if (present.contains(column.toLower()))
            naming << column;
    return naming;
}

ShownText shownField(const db::RecordSet &rs, const QString &field)
{
    const db::Value value = rs.field(field);
    if (value.type() != db::Value::Type::Text)
        return {valueText(value), false};
    // Text is shown from its stored bytes, and a value stored as a blob is marked even if its
    // bytes read well.
    const db::StoredBytes stored = rs.storedBytes(field);
    ShownText shown = shownText(stored.bytes);
    shown.marked = shown.marked || stored.blob;
    return shown;
}

ShownText rowName(const db::RecordSet &rs, qsizetype count)
{
    QStringList parts;
    bool marked = false;
    for (qsizetype i = 0; i < count; ++i) {
        const ShownText part = shownField(rs, u"r%1"_s.arg(i));
        marked = marked || part.marked;
        // Blank parts leave no empty separator: "A", blank, "C" gives "A / C". Their mark still
        // counts.
        if (const auto [from, to] = blankFree(part.text); from < to)
            parts << part.text.mid(from, to - from);
    }
    return {parts.join(u" / "_s), marked};
}

QSet<QString> sharedNames(db::Connection &cnn, const QString &table, const QStringList &naming)
{
    // The result holds reading keys, not shown names, so callers must look names up through
    // db::readingKey.
    QSet<QString> seen;
    QSet<QString> shared;
    for (db::RecordSet rs = cnn.execute(u"SELECT %1 FROM \"%2\""_s.arg(namingSelect(naming), table)); !rs.eof();
         rs.moveNext()) {
        const QString name = db::readingKey(rowName(rs, naming.size()).text);
        if (seen.contains(name))
            shared.insert(name);
        seen.insert(name);
    }
    return shared;
}

RowRef rowRef(const QString &table, const ShownText &name, bool byPlace, const QString &place)
{
    if (!byPlace)
        return {RowRef::Named, name.text, {}};
    // A table whose name starts with a digit holds combinations; an empty name leaves only the
    // place.
    const RowRef::Kind kind = name.text.isEmpty()               ? RowRef::Placed
                              : table.front().isDigit() ? RowRef::Combination
                                                                : RowRef::NamedAndPlaced;
    return {kind, name.text, place};
}

PlacedRows::PlacedRows(db::Connection &cnn, const QString &table)
    : m_table(table)
{
    const QStringList naming = namingColumns(cnn, table);
    // Stored order matters: the index in m_names plus one is the row's place.
    const QString sql = u"SELECT %1 FROM \"%2\" %3"_s.arg(namingSelect(naming), table, db::storedOrder(cnn, table));
    for (db::RecordSet rs = cnn.execute(sql); !rs.eof(); rs.moveNext()) {
        m_names.push_back(rowName(rs, naming.size()));
        ++m_rows[db::readingKey(m_names.back().text)];
    }
}

RowRef PlacedRows::at(int place) const
{
    // Places count from 1; one outside the table gets an empty name instead of reading past
    // m_names.
    const ShownText name = place >= 1 && size_t(place) <= m_names.size() ? m_names[size_t(place) - 1] : ShownText{};
    const bool byPlace = namedByPlace(m_table, name, [&] { return m_rows.value(db::readingKey(name.text)) > 1; });
    return rowRef(m_table, name, byPlace, QString::number(place));
}

} // namespace shell
