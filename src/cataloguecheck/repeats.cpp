// The values that stand for one row but name several: a subtype code, the key an installation-room
// search looks a row up by, a covering combination listed twice for its key.

#include "cataloguecheck/checks.h"
#include "cataloguecheck/lists.h"
#include "cataloguecheck/rows.h"

#include "platform/db/database.h"
#include "platform/text/storedtext.h"

#include <QHash>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace cataloguecheck {

namespace {

// Each value of the key held by more than one reached row of a table. Each value is taken as it
// will be once saved as the notice asks (text::savedField) and compared as the mended column
// compares (readKey), as the notice's other checks take it, so that rows that share it only then are
// told at once; they are told so where the column compares them apart now (comparedNow).
void tellRepeated(db::Connection &cnn, const UniqueKey &unique, const CaseApart &caseApart, std::vector<Repeated> &repeated)
{
    const QString table = QString::fromUtf16(unique.table);
    const QStringList key = QString::fromUtf16(unique.key).split(u' ', Qt::SkipEmptyParts);
    const QStringList columns = key + QString::fromUtf16(unique.values).split(u' ', Qt::SkipEmptyParts);
    const QString kind = unique.kind ? QString::fromUtf16(unique.kind) : QString();
    const QString kindColumn = unique.kindColumn ? QString::fromUtf16(unique.kindColumn) : QString();
    const Repeated::What what = key.size() == 1 ? Repeated::Code : unique.values[0] == u'\0' ? Repeated::Key : Repeated::Combination;
    const auto tell = [&](const QStringList &shown, qsizetype rows, bool apart) {
        repeated.push_back({what, table, key, shown, rows, apart});
    };

    // Most catalogues hold their codes and keys as they will be saved, in plain texts and numbers:
    // SQLite groups those rows as the mended columns will compare them. A row with another value
    // where it may be reached (a key column not Null, the facade kind, if plain, the one the key is
    // for) has every row read as saved.
    QStringList plain;
    for (const QString &column : columns)
        plain << u"(typeof(\"%1\") = 'integer' OR plain_text(\"%1\"))"_s.arg(column);
    QStringList keyed;
    for (const QString &column : key)
        keyed << u"\"%1\" IS NOT NULL"_s.arg(column);
    const QString ofKind = kind.isEmpty() ? u"1"_s : u"\"%1\" = '%2' COLLATE NOCASE"_s.arg(kindColumn, kind);
    QStringList reached = keyed;
    if (!kind.isEmpty())
        reached << u"(%1 OR NOT plain_text(\"%2\"))"_s.arg(ofKind, kindColumn);
    QStringList shown;
    QStringList grouped;
    QStringList apart; // a column that compares some of the rows apart now
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i < key.size())
            shown << u"min(\"%1\" COLLATE BINARY) AS k%2"_s.arg(columns[i]).arg(i);
        grouped << u"\"%1\" COLLATE NOCASE"_s.arg(columns[i]);
        apart << u"min(\"%1\") IS NOT max(\"%1\")"_s.arg(columns[i]);
    }
    const QString groups = u"FROM \"%1\" WHERE %2 AND %3 GROUP BY %4 HAVING count(*) > 1"_s.arg(
        table, ofKind, keyed.join(u" AND "_s), grouped.join(u", "_s));
    const db::RecordSet first = cnn.execute(u"SELECT NOT EXISTS (SELECT 1 FROM \"%1\" WHERE %2 AND NOT (%3)) AS llanas, EXISTS "
                                            u"(SELECT 1 %4) AS repetidas"_s.arg(table, reached.join(u" AND "_s),
                                                                               plain.join(u" AND "_s), groups));
    if (first.field(u"llanas"_s).toInt32() != 0) {
        // Mostly none repeated: only then are the rows of each told.
        if (first.field(u"repetidas"_s).toInt32() == 0)
            return;
        for (db::RecordSet rs = cnn.execute(u"SELECT %1, count(*) AS filas, %2 AS aparte "_s.arg(shown.join(u", "_s), apart.join(u" OR "_s)) + groups);
             !rs.eof(); rs.moveNext()) {
            QStringList parts;
            for (qsizetype i = 0; i < key.size(); ++i)
                parts << valueText(rs.field(u"k%1"_s.arg(i)));
            tell(parts, rs.field(u"filas"_s).toInt32(), rs.field(u"aparte"_s).toInt32() != 0);
        }
        return;
    }

    QStringList selected;
    QStringList fields; // the values, then whether each is a BLOB
    for (qsizetype i = 0; i < columns.size(); ++i) {
        selected << u"\"%1\" AS v%2"_s.arg(columns[i]).arg(i);
        fields << u"v%1"_s.arg(i);
    }
    for (qsizetype i = 0; i < columns.size(); ++i) {
        selected << u"typeof(\"%1\") = 'blob' AS b%2"_s.arg(columns[i]).arg(i);
        fields << u"b%1"_s.arg(i);
    }
    std::vector<bool> columnApart; // tells capitals apart now
    for (const QString &column : columns)
        columnApart.push_back(caseApart.contains(columnKey(table, column)));
    struct Repeat
    {
        QStringList shown;               // the key of its first row, saved
        std::vector<QStringList> stored; // each row's values as its column compares them now
    };
    std::vector<Repeat> found; // in the order of their first rows
    QHash<QString, size_t> index;
    const qsizetype kindAt = key.indexOf(kindColumn);
    const QString sql = u"SELECT %1 FROM \"%2\" %3"_s.arg(selected.join(u", "_s), table, db::storedOrder(cnn, table));
    for (db::RecordSet rs = cnn.execute(sql); !rs.eof(); rs.moveNext()) {
        // A row without a key the queries find it by is never reached.
        QStringList saved;
        bool isKeyed = true;
        for (qsizetype i = 0; i < columns.size() && isKeyed; ++i) {
            saved << text::savedField(rs, fields[i]);
            isKeyed = i >= key.size() || !saved.back().isEmpty();
        }
        if (!isKeyed || (kindAt >= 0 && !db::sameText(saved[kindAt], kind)))
            continue;
        QStringList read;
        QStringList stored;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            read << readKey(saved[i]);
            stored << comparedNow(valueText(rs.field(fields[i])), rs.field(fields[columns.size() + i]).toInt32() != 0,
                                  columnApart[size_t(i)]);
        }
        const QString readAs = read.join(u'\x1f');
        const auto known = index.constFind(readAs);
        if (known == index.cend()) {
            index.insert(readAs, found.size());
            found.push_back({saved.mid(0, key.size()), {stored}});
        } else {
            found[*known].stored.push_back(stored);
        }
    }
    for (const Repeat &r : found) {
        if (r.stored.size() < 2)
            continue;
        tell(r.shown, qsizetype(r.stored.size()),
             std::any_of(r.stored.begin() + 1, r.stored.end(), [&](const QStringList &v) { return v != r.stored.front(); }));
    }
}

} // namespace

std::vector<std::variant<Repeated, SameChoice>> repeatsIn(db::Connection &cnn, const QSet<QString> &leftOut,
                                                         const CaseApart &caseApart)
{
    addPlainTextTest(cnn);
    std::vector<Repeated> repeated;
    for (const UniqueKey &unique : uniqueKeys())
        if (!leftOut.contains(QString::fromUtf16(unique.table).toLower()))
            tellRepeated(cnn, unique, caseApart, repeated);
    std::vector<std::variant<Repeated, SameChoice>> found(repeated.begin(), repeated.end());
    for (SameChoice &same : sameChoicesIn(cnn, leftOut, caseApart))
        found.push_back(std::move(same));
    return found;
}

} // namespace cataloguecheck
