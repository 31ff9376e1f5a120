// Rows of a catalogue that the chooser's lists offer as one choice: a page lists the distinct
// texts of its columns one list after another and then takes one row of the texts picked, so of
// two rows with the same texts the user can never choose which.

#include "cataloguecheck/lists.h"
#include "cataloguecheck/rows.h"

#include "platform/db/database.h"
#include "platform/text/storedtext.h"

#include <QHash>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace cataloguecheck {

namespace {

QString listed(const QString &column)
{
    // A list leaves out an empty text.
    return u"\"%1\" IS NOT NULL AND \"%1\" <> ''"_s.arg(column);
}

// The query of a list's rows in the order the table stores them: the subtype code as "r0", the
// solution type as "tipo", the texts of its columns as "t0", "t1", ... and how SQLite holds each as
// "b0", "b1", ... (storedAs); with `places`, each row's place as "lugar_de_fila". Besides the rows of its types,
// those whose type is none the table's lists know as stored (a code with a hidden character, in
// UTF-16, ...), for listedRows to read as saved.
QString listRowsQuery(db::Connection &cnn, const ChooserList &list, bool places)
{
    QStringList selected{u"\"Codigo_subtipos\" AS r0"_s};
    QStringList conditions;
    for (qsizetype i = 0; i < list.columns.size(); ++i) {
        selected << u"\"%1\" AS t%2"_s.arg(list.columns[i]).arg(i) << storedAs(list.columns[i]) + u" AS b%1"_s.arg(i);
        if (!list.types.isEmpty() && i == 0)
            continue;
        conditions << listed(list.columns[i]);
    }
    if (!list.types.isEmpty()) {
        selected << u"\"Codigo_solucion_tipo\" AS tipo"_s;
        QStringList quoted;
        for (const QString &type : list.types)
            quoted << u"'"_s + type + u"'"_s;
        conditions << u"(\"Codigo_solucion_tipo\" IN (%1) OR NOT coalesce(\"Codigo_solucion_tipo\" IN (%2), 0))"_s.arg(
            quoted.join(u", "_s), tableTypes(list.table));
    }
    const QString order = db::storedOrder(cnn, list.table);
    if (!places)
        return u"SELECT %1 FROM \"%2\" WHERE %3 %4"_s.arg(selected.join(u", "_s), list.table, conditions.join(u" AND "_s), order);
    return u"SELECT lugar_de_fila, %1 FROM (SELECT ROW_NUMBER() OVER (%4) AS lugar_de_fila, * FROM \"%2\") WHERE %3 "
           u"ORDER BY lugar_de_fila"_s.arg(selected.join(u", "_s), list.table, conditions.join(u" AND "_s), order);
}

// Whether the list takes the row of the query's current place once it is saved as the notice asks;
// `mended`: only then.
bool takes(const ChooserList &list, const db::RecordSet &rs, bool &mended)
{
    mended = rs.field(u"r0"_s).textOrEmpty().isEmpty();
    if (list.types.isEmpty())
        return true;
    const QString stored = rs.field(u"tipo"_s).textOrEmpty();
    if (std::any_of(list.types.begin(), list.types.end(), [&](const QString &t) { return db::sameText(t, stored); }))
        return true;
    mended = true;
    const QString saved = text::savedField(rs, u"tipo"_s);
    return std::any_of(list.types.begin(), list.types.end(), [&](const QString &t) { return db::sameText(t, saved); });
}

QStringList listedPlaces(db::Connection &cnn, const ChooserList &list)
{
    QStringList places;
    bool mended = false;
    for (db::RecordSet rs = cnn.execute(listRowsQuery(cnn, list, true)); !rs.eof(); rs.moveNext())
        if (takes(list, rs, mended))
            places << rs.field(u"lugar_de_fila"_s).toText();
    return places;
}

// One pass over the rows of a list: each set of texts that more than one row holds, read as the
// lists read them (readKey) once saved as the notice asks (text::savedField), told in `found` with
// those rows.
void tellSameChoice(db::Connection &cnn, const ChooserList &list, const CaseApart &caseApart, std::vector<SameChoice> &found)
{
    struct Choice
    {
        std::vector<size_t> rows;
        bool apart = false; // some rows read apart as stored: alike only once saved
    };
    const std::vector<ListedRow> rows = listedRows(cnn, list, caseApart);
    std::vector<Choice> choices; // in the order of their first rows
    QHash<QStringList, size_t> index;
    for (size_t r = 0; r < rows.size(); ++r) {
        QStringList key;
        for (const QString &text : rows[r].texts)
            key << readKey(text);
        const auto known = index.constFind(key);
        const size_t at = known != index.constEnd() ? *known : choices.size();
        if (at == choices.size()) {
            index.insert(key, at);
            choices.push_back({});
        }
        choices[at].rows.push_back(r);
        const ListedRow &first = rows[choices[at].rows.front()];
        choices[at].apart = choices[at].apart || first.mended || rows[r].mended || rows[r].now != first.now;
    }

    QStringList places; // read once a row is named by its place
    for (const Choice &choice : choices) {
        // A code given to several rows, as saved, is told as a repeated code.
        std::vector<size_t> named;
        for (const size_t r : choice.rows)
            if (rows[r].code.isEmpty()
                || std::none_of(named.begin(), named.end(), [&](size_t n) { return rows[n].code == rows[r].code; }))
                named.push_back(r);
        if (named.size() < 2)
            continue;
        // By code, the rows without one last, by place.
        std::stable_sort(named.begin(), named.end(), [&](size_t a, size_t b) {
            const QString &x = rows[a].name.text;
            const QString &y = rows[b].name.text;
            return x.isEmpty() != y.isEmpty() ? y.isEmpty() : x < y;
        });
        found.push_back({list.table, list.columns, listedRowRefs(cnn, list, rows, named, places), rows[choice.rows.front()].texts,
                         choice.apart});
    }
}

} // namespace

std::vector<ListedRow> listedRows(db::Connection &cnn, const ChooserList &list, const CaseApart &caseApart)
{
    std::vector<bool> columnApart; // by column
    for (const QString &column : list.columns)
        columnApart.push_back(caseApart.contains(columnKey(list.table, column)));
    std::vector<ListedRow> rows;
    for (db::RecordSet rs = cnn.execute(listRowsQuery(cnn, list, false)); !rs.eof(); rs.moveNext()) {
        ListedRow row;
        if (!takes(list, rs, row.mended))
            continue;
        row.name = rowName(rs, 1);
        row.code = readKey(text::savedField(rs, u"r0"_s));
        for (qsizetype i = 0; i < list.columns.size(); ++i) {
            const QString field = u"t%1"_s.arg(i);
            row.texts << text::savedField(rs, field);
            // A list never shows a BLOB as the text it holds, nor a number as a text.
            row.now << comparedNow(valueText(rs.field(field)), Stored(rs.field(u"b%1"_s.arg(i)).toInt32()), columnApart[size_t(i)]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<RowRef> listedRowRefs(db::Connection &cnn, const ChooserList &list, const std::vector<ListedRow> &rows,
                                  const std::vector<size_t> &which, QStringList &places)
{
    std::optional<QSet<QString>> shared;
    std::vector<RowRef> refs;
    for (const size_t r : which) {
        const ShownText &name = rows[r].name;
        const bool byPlace = namedByPlace(list.table, name, [&] {
            if (!shared)
                shared = sharedNames(cnn, list.table, namingColumns(cnn, list.table));
            return shared->contains(readKey(name.text));
        });
        if (byPlace && places.isEmpty())
            places = listedPlaces(cnn, list);
        refs.push_back(rowRef(list.table, name, byPlace, byPlace ? places.value(qsizetype(r)) : QString()));
    }
    return refs;
}

std::vector<SameChoice> sameChoicesIn(db::Connection &cnn, const QSet<QString> &leftOut, const CaseApart &caseApart)
{
    std::vector<SameChoice> found;
    for (const ChooserList &list : chooserLists(leftOut))
        tellSameChoice(cnn, list, caseApart, found);
    return found;
}

} // namespace cataloguecheck
