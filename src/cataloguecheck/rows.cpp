/*
 * Builds the labels by which a notice points at a catalogue row. The naming columns the open table
 * really has are selected under the aliases r0, r1 and so on, and each row's values are joined
 * into one name, compared with others through readKey. A reference carries the name alone where it
 * is enough, and the row's place where it is not. PlacedRows reads a table once, in stored order,
 * and then answers by place from memory.
 */
#include "cataloguecheck/rows.h"

#include "cataloguecheck/keys.h"

#include "platform/db/database.h"

using namespace Qt::Literals::StringLiterals;

namespace cataloguecheck {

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

// With no naming columns it selects the constant 1, so the query stays valid and still yields one
// record per row to count places by.
QString namingSelect(const QStringList &naming)
{
    QStringList selected;
    for (qsizetype i = 0; i < naming.size(); ++i)
        selected << u"\"%1\" AS r%2"_s.arg(naming[i]).arg(i);
    return selected.isEmpty() ? u"1"_s : selected.join(u", "_s);
}

} // namespace

QSet<QString> columnsOf(db::Connection &cnn, const QString &table)
{
    // The condition lets no row through; the empty result still carries the column names.
    const db::RecordSet rs = cnn.execute(u"SELECT * FROM \"%1\" WHERE 0 = 1"_s.arg(table));
    QSet<QString> present;
    for (int i = 0; i < rs.fieldCount(); ++i)
        present.insert(rs.fieldName(i).toLower());
    return present;
}

QStringList namingColumns(db::Connection &cnn, const QString &table)
{
    const QSet<QString> present = columnsOf(cnn, table);
    QStringList naming;
    for (const QString &column : rowNameColumns(table))
        if (present.contains(column.toLower()))
            naming << column;
    return naming;
}

QString valueText(const db::Value &value)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
    if (value.type() == db::Value::Type::Real)
        return QString::number(value.toDouble(), 'g', 15);
    return value.textOrEmpty();
}

ShownText shownField(const db::RecordSet &rs, const QString &field)
{
    const db::Value value = rs.field(field);
    if (value.type() != db::Value::Type::Text)
        return {valueText(value), false};
    const db::StoredBytes stored = rs.storedBytes(field);
    ShownText shown = shownText(stored.bytes);
    // A BLOB stays marked even where shownText finds nothing to mark in its bytes.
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
        // Blank parts are dropped with their separator: "F2H", "" and "30" give "F2H / 30".
        if (const auto [from, to] = blankFree(part.text); from < to)
            parts << part.text.mid(from, to - from);
    }
    return {parts.join(u" / "_s), marked};
}

QSet<QString> sharedNames(db::Connection &cnn, const QString &table, const QStringList &naming)
{
    QSet<QString> seen;
    QSet<QString> shared;
    for (db::RecordSet rs = cnn.execute(u"SELECT %1 FROM \"%2\""_s.arg(namingSelect(naming), table)); !rs.eof();
         rs.moveNext()) {
        // The result holds reading keys, so a name must go through readKey before it is looked up
        // there.
        const QString name = readKey(rowName(rs, naming.size()).text);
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
    // The empty name is tested first, so a nameless row of a combination table is Placed, not
    // Combination.
    const RowRef::Kind kind = name.text.isEmpty()               ? RowRef::Placed
                              : table.front().isDigit() ? RowRef::Combination
                                                                : RowRef::NamedAndPlaced;
    return {kind, name.text, place};
}

PlacedRows::PlacedRows(db::Connection &cnn, const QString &table)
    : m_table(table)
{
    const QStringList naming = namingColumns(cnn, table);
    // The stored order makes the nth record place n, which at() relies on.
    const QString sql = u"SELECT %1 FROM \"%2\" %3"_s.arg(namingSelect(naming), table, db::storedOrder(cnn, table));
    for (db::RecordSet rs = cnn.execute(sql); !rs.eof(); rs.moveNext()) {
        m_names.push_back(rowName(rs, naming.size()));
        ++m_rows[readKey(m_names.back().text)];
    }
}

RowRef PlacedRows::at(int place) const
{
    // A place outside 1 to the row count gets an empty name, and so a reference by place alone.
    const ShownText name = place >= 1 && size_t(place) <= m_names.size() ? m_names[size_t(place) - 1] : ShownText{};
    const bool byPlace = namedByPlace(m_table, name, [&] { return m_rows.value(readKey(name.text)) > 1; });
    return rowRef(m_table, name, byPlace, QString::number(place));
}

} // namespace cataloguecheck
