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

// Each value of the key held by more than one reached row of a table, found one way: each value as
// it will be once saved as the notice asks (text::savedField) and compared as the mended column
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

    QStringList selected;
    QStringList fields; // the values, then how SQLite holds each
    for (qsizetype i = 0; i < columns.size(); ++i) {
        selected << u"\"%1\" AS v%2"_s.arg(columns[i]).arg(i);
        fields << u"v%1"_s.arg(i);
    }
    for (qsizetype i = 0; i < columns.size(); ++i) {
        selected << storedAs(columns[i]) + u" AS b%1"_s.arg(i);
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
    // The rows are judged as saved, whatever SQLite makes of them now; SQL only picks those to read.
    // A row without a key is never reached. Where every row that may be reached holds its values as
    // they will be saved (plain texts and whole numbers), a mended column compares them as their texts
    // compare without regard to case: only rows that share theirs with another can repeat one.
    QStringList keyed;
    for (const QString &column : key)
        keyed << u"\"%1\" IS NOT NULL"_s.arg(column);
    const QString ofKind = kind.isEmpty() ? u"1"_s : u"\"%1\" = '%2' COLLATE NOCASE"_s.arg(kindColumn, kind);
    QStringList reached = keyed;
    QStringList plain;
    QStringList asTexts;
    for (const QString &column : columns) {
        plain << u"(typeof(\"%1\") = 'integer' OR plain_text(\"%1\"))"_s.arg(column);
        asTexts << u"CAST(\"%1\" AS TEXT) COLLATE NOCASE"_s.arg(column);
    }
    if (!kind.isEmpty())
        reached << u"(%1 OR NOT plain_text(\"%2\"))"_s.arg(ofKind, kindColumn);
    QString rows = keyed.join(u" AND "_s);
    const QString grouped = asTexts.join(u", "_s);
    const QString repeatedPlain = u"SELECT %1 FROM \"%2\" WHERE %3 AND %4 GROUP BY %1 HAVING count(*) > 1"_s.arg(
        grouped, table, keyed.join(u" AND "_s), ofKind);
    const db::RecordSet first = cnn.execute(u"SELECT NOT EXISTS (SELECT 1 FROM \"%1\" WHERE %2 AND NOT (%3)) AS llanas, "
                                            u"EXISTS (%4) AS repetidas"_s.arg(table, reached.join(u" AND "_s),
                                                                           plain.join(u" AND "_s), repeatedPlain));
    if (first.field(u"llanas"_s).toInt32() != 0) {
        if (first.field(u"repetidas"_s).toInt32() == 0)
            return;
        rows += u" AND %1 AND (%2) IN (%3)"_s.arg(ofKind, grouped, repeatedPlain);
    }
    const QString sql = u"SELECT %1 FROM \"%2\" WHERE %3 %4"_s.arg(selected.join(u", "_s), table, rows, db::storedOrder(cnn, table));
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
            stored << comparedNow(valueText(rs.field(fields[i])), Stored(rs.field(fields[columns.size() + i]).toInt32()),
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
