// How SQLite stores and compares the columns the program reads, as SQLite itself tells: the
// affinity it takes from each declared type, and whether a column's texts compare with regard to
// case.

#include "cataloguecheck/checks.h"

#include "platform/db/database.h"

using namespace Qt::Literals::StringLiterals;

namespace cataloguecheck {

ColumnTypes columnTypesIn(db::Connection &cnn)
{
    ColumnTypes found;
    QStringList types; // each once
    for (const RequiredTable &table : requiredTables()) {
        const QString name = QString::fromUtf16(table.name);
        QSet<QString> checked;
        for (const QString &column : checkedColumns(name))
            checked.insert(column.toLower());
        for (db::RecordSet rs = cnn.execute(u"SELECT name, type FROM pragma_table_info('%1')"_s.arg(name)); !rs.eof();
             rs.moveNext()) {
            const QString column = rs.field(u"name"_s).textOrEmpty();
            if (!checked.contains(column.toLower()))
                continue;
            const QString type = rs.field(u"type"_s).textOrEmpty().trimmed();
            found.insert(columnKey(name, column), {type, {}});
            if (!types.contains(type))
                types << type;
        }
    }
    if (types.isEmpty())
        return found;
    // Each type's affinity, by the rules SQLite gives a column its affinity by: a CAST to a type name
    // takes them (a constant query, no row read). SQLite keeps a type as its parser read it, quotes
    // taken away ("NVARCHAR(MAX)", 'Texto (libre)', [Texto/Memo]): quoted again as one name, it
    // reads as it did, whatever its words. A column without a type has none (BLOB).
    QStringList cast;
    for (qsizetype i = 0; i < types.size(); ++i) {
        QString name = types[i].isEmpty() ? u"BLOB"_s : types[i];
        cast << u"typeof(CAST(1 AS \"%1\")) AS a%2"_s.arg(name.replace(u'"', u"\"\""_s)).arg(i);
    }
    QHash<QString, QString> affinities; // by declared type
    const db::RecordSet casts = cnn.execute(u"SELECT %1"_s.arg(cast.join(u", "_s)));
    for (qsizetype i = 0; i < types.size(); ++i)
        affinities.insert(types[i], casts.field(u"a%1"_s.arg(i)).textOrEmpty());
    for (ColumnType &type : found)
        type.affinity = affinities.value(type.declared);
    return found;
}

std::vector<std::variant<CaseSensitive, NumbersWithoutTextType>> columnsIn(db::Connection &cnn, const ColumnTypes &types)
{
    std::vector<std::variant<CaseSensitive, NumbersWithoutTextType>> found;
    for (const RequiredTable &table : requiredTables()) {
        const QString name = QString::fromUtf16(table.name);
        const TextColumns text = textColumnsOf(name);
        QStringList columns; // read as texts, in the list's order
        for (const QString &column : QString::fromUtf16(table.columns).split(u' ', Qt::SkipEmptyParts))
            if (text.read.contains(column.toLower()) && types.contains(columnKey(name, column)))
                columns << column;
        if (columns.isEmpty())
            continue;
        const auto affinity = [&](const QString &column) { return types.value(columnKey(name, column)).affinity; };
        // In one pass over the table: a text compared by the column's own collation, under NOCASE
        // equal to its upper and its lower case, under another only where it holds no letter (a text
        // SQLite's functions do not give back as it is, half a sign in a UTF-16 database, is told as a
        // value, not here); and whether a column without text affinity that rows are looked up by
        // holds numbers.
        QStringList selected;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            selected << u"coalesce(max(CASE WHEN typeof(\"%1\") = 'text' AND NOT (\"%1\" = upper(\"%1\") AND \"%1\" = "
                        u"lower(\"%1\")) THEN ltrim(\"%1\", '') = \"%1\" COLLATE BINARY ELSE 0 END), 0) AS c%2"_s.arg(columns[i]).arg(i);
            if (affinity(columns[i]) == u"blob"_s && text.compared.contains(columns[i].toLower()))
                selected << u"coalesce(max(typeof(\"%1\") IN ('integer', 'real')), 0) AS n%2"_s.arg(columns[i]).arg(i);
        }
        const db::RecordSet rs = cnn.execute(u"SELECT %1 FROM \"%2\""_s.arg(selected.join(u", "_s), name));
        CaseSensitive caseColumns{name, {}, true};              // that tell capitals apart
        NumbersWithoutTextType numberColumns{name, {}}; // that keep numbers SQLite does not compare with the texts looked for
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (rs.field(u"c%1"_s.arg(i)).toInt32() == 1) {
                caseColumns.columns << columns[i];
                caseColumns.textType = caseColumns.textType && affinity(columns[i]) == u"text"_s;
            } else if (rs.hasField(u"n%1"_s.arg(i)) && rs.field(u"n%1"_s.arg(i)).toInt32() == 1) {
                numberColumns.columns << columns[i];
            }
        }
        if (!caseColumns.columns.isEmpty())
            found.push_back(std::move(caseColumns));
        if (!numberColumns.columns.isEmpty())
            found.push_back(std::move(numberColumns));
    }
    return found;
}

CaseApart caseApartOf(const std::vector<std::variant<CaseSensitive, NumbersWithoutTextType>> &columns)
{
    CaseApart apart;
    for (const auto &finding : columns)
        if (const auto *c = std::get_if<CaseSensitive>(&finding))
            for (const QString &column : c->columns)
                apart.insert(columnKey(c->table, column));
    return apart;
}

} // namespace cataloguecheck
