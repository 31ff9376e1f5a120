#include "platform/db/wholecheck.h"

#include "platform/db/handle.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cstring>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace db::read {

namespace {

// The orders of texts and the functions the check met that this program does not know, each
// stood in for: their names, in lower case as SQLite compares them.
struct StandIns
{
    QSet<QString> collations;
    QSet<QString> functions;
};

int bytewise(void *, int n1, const void *a, int n2, const void *b)
{
    const int c = std::memcmp(a, b, std::size_t(std::min(n1, n2)));
    return c != 0 ? c : n1 - n2;
}

void collationNeeded(void *standIns, sqlite3 *db, int, const char *name)
{
    if (sqlite3_create_collation(db, name, SQLITE_UTF8, nullptr, bytewise) == SQLITE_OK)
        static_cast<StandIns *>(standIns)->collations.insert(QString::fromUtf8(name).toLower());
}

void nothing(sqlite3_context *context, int, sqlite3_value **)
{
    sqlite3_result_null(context);
}

QStringList column(sqlite3 *db, const char *sql)
{
    QStringList values;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    return values;
}

QString quoted(QString name)
{
    return u'"' + name.replace(u'"', u"\"\""_s) + u'"';
}

// The indexes whose content the check cannot judge: those in an order of texts stood in for, and
// every index of a table whose definition, or theirs, uses a function stood in for. In lower case.
QSet<QString> unjudgedIndexes(sqlite3 *db, const StandIns &standIns)
{
    QSet<QString> unjudged;
    if (standIns.collations.isEmpty() && standIns.functions.isEmpty())
        return unjudged;
    const auto usesFunction = [&standIns](const QString &sql) {
        for (const QString &f : standIns.functions) {
            static const QString word = u"(^|[^A-Za-z0-9_])%1\\s*\\("_s;
            if (QRegularExpression(word.arg(QRegularExpression::escape(f)), QRegularExpression::CaseInsensitiveOption)
                    .match(sql)
                    .hasMatch())
                return true;
        }
        return false;
    };
    QSet<QString> tablesUsing;
    for (const QString &row : column(db, "SELECT tbl_name || char(1) || ifnull(sql, '') FROM sqlite_schema")) {
        const QString table = row.section(QChar(1), 0, 0);
        if (usesFunction(row.section(QChar(1), 1)))
            tablesUsing << table.toLower();
    }
    for (const QString &row : column(db, "SELECT name || char(1) || tbl_name FROM sqlite_schema WHERE type = 'index'")) {
        const QString index = row.section(QChar(1), 0, 0);
        bool judged = !tablesUsing.contains(row.section(QChar(1), 1).toLower());
        const QByteArray sql = "SELECT coll FROM pragma_index_xinfo('" + QString(index).replace(u'\'', u"''"_s).toUtf8() + "')";
        for (const QString &collation : column(db, sql.constData()))
            judged = judged && !standIns.collations.contains(collation.toLower());
        if (!judged)
            unjudged << index.toLower();
    }
    return unjudged;
}

// Whether a line of SQLite's check tells of damage: a row that breaks a rule its table declares
// is read as it is, and what the check says of an index it cannot judge says nothing.
bool tellsDamage(const QString &told, const QSet<QString> &unjudged)
{
    static const QStringList brokenRules = {u"NULL value in "_s, u"NUMERIC value in "_s, u"TEXT value in "_s,
                                            u"CHECK constraint failed"_s};
    static const QRegularExpression otherType(u"^non-\\S+ value in "_s);
    static const QRegularExpression ofIndex(
        u"^(?:row \\d+ missing from index |non-unique entry in index |wrong # of entries in index |row \\d+ values differ from index )(.+)$"_s);
    if (told == u"ok"_s || otherType.match(told).hasMatch())
        return false;
    for (const QString &start : brokenRules) {
        if (told.startsWith(start))
            return false;
    }
    if (const auto m = ofIndex.match(told); m.hasMatch())
        return !unjudged.contains(m.captured(1).toLower());
    return true;
}

struct Run
{
    std::optional<QString> damage;
    bool completed = false;
};

// One run of the check; an unknown function is stood in for and the check prepared again.
Run runCheck(sqlite3 *db, const QByteArray &sql, StandIns &standIns)
{
    // SQLite names a function it does not know one way in a query, another in a schema's expression.
    static const QRegularExpression noSuchFunction(u"^(?:no such function: ([^\\s()]+)|unknown function: ([^\\s()]+)\\(\\))$"_s);
    Run run;
    sqlite3_stmt *stmt = nullptr;
    int rc = SQLITE_OK;
    for (int tries = 0; tries < 100; ++tries) {
        rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
        const auto m = noSuchFunction.match(QString::fromUtf8(sqlite3_errmsg(db)));
        if (rc == SQLITE_OK || !m.hasMatch())
            break;
        const QString function = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        const QByteArray name = function.toUtf8();
        if (sqlite3_create_function_v2(db, name.constData(), -1, SQLITE_UTF8, nullptr, nothing, nullptr, nullptr, nullptr)
            != SQLITE_OK)
            break;
        standIns.functions << function.toLower();
    }
    if (rc != SQLITE_OK) {
        if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
            run.damage = QString::fromUtf8(sqlite3_errmsg(db));
        return run;
    }
    const QSet<QString> unjudged = unjudgedIndexes(db, standIns);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const QString told = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        if (tellsDamage(told, unjudged)) {
            // The first lines say enough: a page count far past the file's can give one a page.
            const QStringList lines = told.split(u'\n');
            run.damage = lines.mid(0, 4).join(u'\n') + (lines.size() > 4 ? u"\n…"_s : QString());
            break;
        }
    }
    const int code = sqlite3_extended_errcode(db) & 0xff;
    if (rc != SQLITE_DONE && rc != SQLITE_ROW && (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) && !run.damage)
        run.damage = QString::fromUtf8(sqlite3_errmsg(db));
    run.completed = rc == SQLITE_DONE;
    sqlite3_finalize(stmt);
    return run;
}

} // namespace

std::optional<QString> damageIn(const unsigned char *bytes, qint64 size)
{
    Handle check;
    if (sqlite3_open_v2(":memory:", &check.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return u"no hay memoria para la revisión"_s;
    // Read where the bytes lie; the caller keeps them.
    if (sqlite3_deserialize(check.db, "main", const_cast<unsigned char *>(bytes), size, size, SQLITE_DESERIALIZE_READONLY)
        != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(check.db));
    sqlite3_exec(check.db, QByteArray("PRAGMA mmap_size = " + QByteArray::number(size)).constData(), nullptr, nullptr,
                 nullptr);
    tempInMemory(check.db);
    StandIns standIns;
    sqlite3_collation_needed(check.db, &standIns, collationNeeded);
    sqlite3_exec(check.db, "PRAGMA ignore_check_constraints = 1", nullptr, nullptr, nullptr);

    // The whole check checks every page first, then every table's rows against its indexes.
    const Run whole = runCheck(check.db, "PRAGMA integrity_check(2147483647)", standIns);
    if (whole.damage || whole.completed)
        return whole.damage;
    // A row SQLite cannot work out (a computed column that fails in it) stopped it: each table's
    // rows on their own, a table that stops again left to the start-up check, which tells why it
    // cannot be read where the program reads it.
    const QStringList tables = QStringList{u"sqlite_schema"_s}
                               + column(check.db, "SELECT name FROM sqlite_schema WHERE type = 'table'");
    for (const QString &table : tables) {
        const Run one = runCheck(check.db, "PRAGMA integrity_check(" + quoted(table).toUtf8() + ")", standIns);
        if (one.damage)
            return one.damage;
    }
    return std::nullopt;
}

} // namespace db::read
