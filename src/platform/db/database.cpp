/*
 * Gives the program read access to an SQLite database through a copy held in memory, and turns
 * each failure into an Error with a message for the user. Connection::open makes the copy; execute
 * then looks the query up in a statement cache, or translates and compiles it, and returns a
 * RecordSet already standing on its first row. A RecordSet hands out fields as Value objects,
 * whose conversions throw rather than return a wrong number or text. The cache and the record sets
 * share each statement, and its inUse mark keeps two record sets from stepping the same one. A
 * connection must be open before execute, and closing it empties the cache.
 */
#include "platform/db/database.h"

#include "platform/db/memorycopy.h"

#include <sqlite3.h>

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace db {

// The base class carries the message as UTF-8 for what(), while m_message keeps it as a QString.
// The detail is not part of what(): it goes to stderr as soon as the error is built, even if the
// error is caught later.
Error::Error(const QString &message, const QString &detail)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_detail(detail)
{
    // With no message the detail stands alone on its line; with one it follows indented. An error
    // without detail prints nothing.
    if (!detail.isEmpty() && message.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(detail));
    else if (!detail.isEmpty())
        std::fprintf(stderr, "%s\n  %s\n", qPrintable(message), qPrintable(detail));
}

// ---- Value -------------------------------------------------------------------------------

Value Value::fromInteger(qint64 v, const QString &field)
{
    // Each factory stores the field name next to the value so that a failed conversion later can
    // say which field it was.
    Value r;
    r.m_type = Type::Integer;
    r.m_int = v;
    r.m_field = field;
    return r;
}

Value Value::fromReal(double v, const QString &field)
{
    Value r;
    r.m_type = Type::Real;
    r.m_real = v;
    r.m_field = field;
    return r;
}

Value Value::fromText(const QString &v, const QString &field)
{
    Value r;
    r.m_type = Type::Text;
    r.m_text = v;
    r.m_field = field;
    return r;
}

Value Value::null(const QString &field)
{
    // The type is not set here: this relies on a default-built Value being of type Null.
    Value r;
    r.m_field = field;
    return r;
}

// The common path of the number conversions. Null and text that is no number throw; kind is just
// the word that completes the Null message.
double Value::numeric(const char *kind) const
{
    switch (m_type) {
    case Type::Null:
        throw Error(u"El campo %1 no tiene valor (Null) donde se necesita un número %2."_s
                        .arg(m_field, QString::fromLatin1(kind)));
    case Type::Integer:
        // A double holds whole numbers exactly up to 2^53 in size, and takes the nearest one
        // beyond. That is why toInt16 and toInt32 test m_int themselves before coming here.
        return double(m_int);
    case Type::Real:
        return m_real;
    case Type::Text: {
        bool ok = false;
        // Spaces around the number are accepted, and the decimal sign is a point whatever the
        // system's language: " 3.5 " gives 3.5, while "3,5" and an empty text throw.
        const double d = m_text.trimmed().toDouble(&ok);
        if (!ok)
            throw Error(u"El campo %1 contiene el texto \u00ab%2\u00bb donde se necesita un número."_s
                            .arg(m_field, m_text));
        return d;
    }
    }
    return 0;
}

// An integer is range-checked exactly as stored. A real or a text is rounded first and checked
// afterwards, so 32767.4 becomes 32767 and fits, while 32767.5 becomes 32768 and throws.
qint16 Value::toInt16() const
{
    if (m_type == Type::Integer) {
        if (m_int < -32768 || m_int > 32767)
            throw Error(u"El valor %1 del campo %2 no cabe en un entero de 16 bits."_s
                            .arg(m_int).arg(m_field));
        return qint16(m_int);
    }
    // For example, 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(numeric("entero")); // halves to even
    // Written as a negated "inside the range" so that NaN, for which every comparison is false,
    // also throws instead of reaching the cast.
    if (!(rounded >= -32768 && rounded <= 32767))
        throw Error(u"El valor %1 del campo %2 no cabe en un entero de 16 bits."_s
                        .arg(numeric("entero")).arg(m_field));
    return qint16(rounded);
}

// Works as toInt16 does, with the wider limits.
qint32 Value::toInt32() const
{
    if (m_type == Type::Integer) {
        if (m_int < INT32_MIN || m_int > INT32_MAX)
            throw Error(u"El valor %1 del campo %2 no cabe en un entero de 32 bits."_s
                            .arg(m_int).arg(m_field));
        return qint32(m_int);
    }
    const double rounded = std::nearbyint(numeric("entero"));
    // Both limits are exact as doubles, so the comparison loses nothing; the negation catches NaN
    // here too.
    if (!(rounded >= double(INT32_MIN) && rounded <= double(INT32_MAX)))
        throw Error(u"El valor del campo %1 no cabe en un entero de 32 bits."_s.arg(m_field));
    return qint32(rounded);
}

double Value::toDouble() const
{
    return numeric("real");
}

QString Value::toText() const
{
    switch (m_type) {
    case Type::Null:
        throw Error(u"El campo %1 no tiene valor (Null) donde se necesita un texto."_s.arg(m_field));
    case Type::Integer:
        return QString::number(m_int);
    case Type::Real:
        // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 reads "0.3".
        // Whole reals lose their point, so 2.0 reads "2", and very large ones take an exponent, so
        // 1e15 reads "1e+15".
        return QString::number(m_real, 'g', 15);
    case Type::Text:
        return m_text;
    }
    return {};
}

// Null becomes an empty text, so a caller that must tell Null from an empty text cannot use this.
QString Value::textOrEmpty() const
{
    return m_type == Type::Null ? QString() : toText();
}

// Null becomes an invalid QVariant, and an integer keeps its 64 bits.
QVariant Value::toVariant() const
{
    switch (m_type) {
    case Type::Null:
        return {};
    case Type::Integer:
        return QVariant::fromValue(m_int);
    case Type::Real:
        return m_real;
    case Type::Text:
        return m_text;
    }
    return {};
}

// ---- Failures ----------------------------------------------------------------------------

namespace {

// What the database holds under a name: "table", "view", or empty when nothing.
QString kindOf(sqlite3 *db, const QString &name)
{
    // Starts as null because a failed prepare leaves nothing to step; finalizing a null statement
    // does nothing, so the one call at the end serves both cases.
    sqlite3_stmt *stmt = nullptr;
    QString kind;
    if (sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE", -1, &stmt, nullptr)
        == SQLITE_OK) {
        // The name is bound, not pasted into the query, so quotes in it need no doubling.
        // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
        const QByteArray utf8 = name.toUtf8();
        sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            kind = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    return kind;
}

// Why a query failed, in the user's words: the file and the reason where the file could not be
// read, otherwise the table the query reads and, where the engine named it, what in it is amiss
// (a table, column, function or collation that a view or a column definition uses, the module of a
// virtual table).
QString queryFailure(sqlite3 *db, int code, const QString &why, const QString &sql)
{
    // The first table named in the query stands for the whole query in the messages. It is empty
    // when no FROM or JOIN gives a name.
    const QStringList tables = tablesOf(sql);
    const QString table = tables.value(0);
    // Matches the engine's whole message, such as "no such table: main.Muros". A message of
    // another form leaves uses empty and falls through to the general sentences below.
    static const QRegularExpression named(u"^no such (table|column|function|collation sequence|module): (\\S+)$"_s);
    QString uses;
    if (const auto m = named.match(why); m.hasMatch()) {
        QString name = m.captured(2);
        // The engine may put the schema before the name; without it the name can be compared with
        // those in the query.
        if (name.startsWith(u"main."_s, Qt::CaseInsensitive))
            name = name.mid(5);
        const QString what = m.captured(1);
        if (what == u"table"_s) {
            // A missing table that the query names itself is told directly. Otherwise something
            // the query reads depends on it: a query on V, a view that reads a missing T, is told
            // as table V using T.
            if (table.isEmpty() || tables.contains(name, Qt::CaseInsensitive))
                return u"La tabla %1 no existe en la base de datos."_s.arg(name);
            uses = u"usa la tabla %1, que no existe"_s.arg(name);
        } else if (what == u"column"_s) {
            if (table.isEmpty())
                return u"El campo %1 no existe en la base de datos."_s.arg(name);
            // When the first table is not a view, the missing column is told as missing from that
            // table. For a view, the column is told as one that the view uses.
            if (kindOf(db, table) != u"view"_s)
                return u"El campo %1 no existe en la tabla %2 de la base de datos."_s.arg(name, table);
            uses = u"usa la columna %1, que no existe"_s.arg(name);
        } else if (what == u"function"_s) {
            uses = u"usa la función %1, que el programa no conoce"_s.arg(name);
        } else if (what == u"module"_s) {
            uses = u"es una tabla virtual del módulo %1, que el programa no conoce"_s.arg(name);
        } else {
            uses = u"usa el orden de textos %1, que el programa no conoce"_s.arg(name);
        }
    }
    if (table.isEmpty())
        return u"No se puede leer la base de datos."_s;
    // The copy is in memory and was checked whole when it was read: only memory can fail it.
    if ((code & 0xff) == SQLITE_NOMEM)
        return u"No hay memoria suficiente para leer la tabla %1 de la base de datos."_s.arg(table);
    // No reason was recognised, but a view at least can be named as such.
    if (uses.isEmpty() && kindOf(db, table) == u"view"_s)
        uses = u"es una vista que da un error al leerla"_s;
    if (uses.isEmpty())
        return u"No se puede leer la tabla %1 de la base de datos."_s.arg(table);
    return u"No se puede leer la tabla %1 de la base de datos: %2."_s.arg(table, uses);
}

// The code and the message come as arguments, read by the caller beforehand, because kindOf runs a
// statement of its own on this connection and would replace the last error.
[[noreturn]] void throwQueryFailure(sqlite3 *db, int code, const QString &why, const QString &sql)
{
    throw Error(queryFailure(db, code, why, sql), u"SQLite: %1; consulta: %2"_s.arg(why, sql));
}

} // namespace

// ---- SQL translation ---------------------------------------------------------------------

namespace {

// Letters are those of Unicode, so ñ and accented letters belong to a word.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The text with the contents of string literals and quoted names blanked out, so that
// keyword searches never match inside them. Same length as the input.
QString maskLiterals(const QString &sql)
{
    // The opening and closing marks stay and just what lies between them turns into spaces: a =
    // 'FROM x' keeps its quotes around six spaces. Equal length lets positions found in the mask
    // be used in the original. A literal that is not closed is blanked to the end.
    QString masked = sql;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (quote.isNull()) {
            if (c == u'\'' || c == u'"')
                quote = c;
            else if (c == u'[')
                quote = u']';
            continue;
        }
        if (c == quote) {
            // A doubled quote is one quote inside the literal, so both characters are blanked and
            // the literal goes on: 'l''eau' is one literal, not two. Square brackets have no such
            // doubling.
            if (quote != u']' && i + 1 < sql.size() && sql.at(i + 1) == quote) {
                masked[i] = u' ';
                masked[i + 1] = u' ';
                ++i;
                continue;
            }
            quote = QChar();
            continue;
        }
        masked[i] = u' ';
    }
    return masked;
}

// Puts double quotes around names that start with a digit, which SQLite would not read as names.
// The text 2capas becomes "2capas", while 25 and capa2 stay as they are.
QString quoteDigitNames(const QString &sql)
{
    const QString masked = maskLiterals(sql);
    QString out;
    out.reserve(sql.size() + 8);
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar m = masked.at(i);
        // A word that starts outside a literal: masked and original agree there.
        if (m == sql.at(i) && isWordChar(m) && (i == 0 || !isWordChar(masked.at(i - 1)))) {
            qsizetype j = i;
            bool hasLetter = false;
            while (j < sql.size() && masked.at(j) == sql.at(j) && isWordChar(sql.at(j))) {
                // Any character that is not a digit counts, the underscore included.
                if (!sql.at(j).isDigit())
                    hasLetter = true;
                ++j;
            }
            const QString word = sql.mid(i, j - i);
            if (word.at(0).isDigit() && hasLetter)
                out += u'"' + word + u'"';
            else
                out += word;
            // The whole word is taken in one go, so the scan goes on behind it and cannot start
            // again in its middle.
            i = j;
            continue;
        }
        out += sql.at(i);
        ++i;
    }
    return out;
}

QString stripTerminator(QString sql)
{
    // Trims and drops semicolons in turn, so that "; ;" goes too. The sorting that translateSql
    // appends would otherwise land after the end of the statement.
    sql = sql.trimmed();
    while (sql.endsWith(u';'))
        sql.chop(1), sql = sql.trimmed();
    return sql;
}

// This pattern and the two below are meant for masked text; on the raw query they would also match
// words inside a literal.
const QRegularExpression &orderByPattern()
{
    static const QRegularExpression re(u"\\bORDER\\s+BY\\b"_s, QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression &distinctPattern()
{
    // Anchored at the start, so COUNT(DISTINCT x) or a DISTINCT in a subquery does not count.
    static const QRegularExpression re(u"^\\s*SELECT\\s+DISTINCT\\b"_s, QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression &groupByPattern()
{
    static const QRegularExpression re(u"\\bGROUP\\s+BY\\b"_s, QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

// Gives grouped and DISTINCT queries a fixed row order when they state none, by sorting on the
// grouping columns or on the result columns. Without a positive column count a DISTINCT query
// comes back unsorted; prepare calls again once it knows the count.
QString translateSql(const QString &sql, int columnCount)
{
    QString out = stripTerminator(quoteDigitNames(sql));
    // The mask is taken after quoting and trimming, since the positions found in it are used to
    // cut out.
    const QString masked = maskLiterals(out);
    // An ORDER BY anywhere in the query, even in a subquery, leaves the query as written.
    if (masked.contains(orderByPattern()))
        return out;
    const auto group = groupByPattern().match(masked);
    if (group.hasMatch()) {
        static const QRegularExpression having(u"\\bHAVING\\b"_s, QRegularExpression::CaseInsensitiveOption);
        // The grouping columns run from GROUP BY to HAVING or to the end. GROUP BY zona HAVING
        // COUNT(*) > 1 gets ORDER BY zona appended behind the HAVING condition.
        const qsizetype from = group.capturedEnd();
        const auto h = having.match(masked, from);
        const qsizetype to = h.hasMatch() ? h.capturedStart() : out.size();
        const QString columns = out.mid(from, to - from).trimmed();
        if (!columns.isEmpty())
            out += u" ORDER BY "_s + columns;
        return out;
    }
    if (masked.contains(distinctPattern()) && columnCount > 0) {
        // Sorting by position avoids having to know the columns' names or expressions: three
        // result columns give ORDER BY 1, 2, 3.
        QStringList positions;
        for (int i = 1; i <= columnCount; ++i)
            positions << QString::number(i);
        out += u" ORDER BY "_s + positions.join(u", "_s);
    }
    return out;
}

// Lists the name that follows each FROM or JOIN, in the order of the text and with repeats kept.
// Just the name right after the keyword is taken: FROM a, b gives a.
QStringList tablesOf(const QString &sql)
{
    static const QRegularExpression keyword(u"\\b(?:FROM|JOIN)\\s+"_s, QRegularExpression::CaseInsensitiveOption);
    // Keywords are searched in the mask, but names are read from the original, because the mask
    // has blanked the quoted ones.
    const QString masked = maskLiterals(sql);
    QStringList tables;
    for (auto it = keyword.globalMatch(masked); it.hasNext();) {
        qsizetype i = it.next().capturedEnd();
        if (i >= sql.size() || masked.at(i) != sql.at(i))
            continue;
        const QChar first = sql.at(i);
        QString name;
        if (first == u'"' || first == u'[') {
            const QChar close = first == u'"' ? u'"' : u']';
            const qsizetype end = sql.indexOf(close, i + 1);
            // Without a closing mark the rest of the text is taken as the name.
            name = sql.mid(i + 1, end < 0 ? -1 : end - i - 1);
        } else {
            // A point belongs to the name, so main.Muros stays whole. An opening parenthesis gives
            // an empty name, which is dropped; the FROM inside the subquery is found on its own.
            qsizetype j = i;
            while (j < sql.size() && (isWordChar(sql.at(j)) || sql.at(j) == u'.'))
                ++j;
            name = sql.mid(i, j - i);
        }
        if (!name.isEmpty())
            tables << name;
    }
    return tables;
}

// Builds the ORDER BY clause that reads a table in the order its rows are stored. The result is
// empty when the name is unknown, is not an ordinary table or offers no way to state that order.
QString storedOrder(Connection &cnn, const QString &table)
{
    const QString name = sqlText(table);
    RecordSet kind = cnn.execute(
        u"SELECT type, wr FROM pragma_table_list WHERE schema = 'main' AND name = '%1' COLLATE NOCASE"_s.arg(name));
    if (kind.eof() || kind.field(u"type"_s).textOrEmpty() != u"table"_s)
        return {};
    // A table declared WITHOUT ROWID has no row number to sort by, so its primary key is used.
    if (kind.field(u"wr"_s).toInt32() != 0) {
        // Stored in the order of its primary key, each column descending or not and by its collation as
        // the key declares it.
        QStringList key;
        // The key = 1 condition leaves out the further columns that the index carries beside the
        // key. A key declared (a DESC, b) gives ORDER BY "a" COLLATE "BINARY" DESC, "b" COLLATE
        // "BINARY".
        for (RecordSet rs = cnn.execute(u"SELECT x.name, x.\"desc\" AS descending, x.coll FROM pragma_index_list('%1') l, "
                                        u"pragma_index_xinfo(l.name) x WHERE l.origin = 'pk' AND x.key = 1 ORDER BY x.seqno"_s
                                            .arg(name));
             !rs.eof(); rs.moveNext()) {
            // A double quote inside a name is doubled, so the name stays one quoted identifier.
            const auto quoted = [](QString id) { return u"\"%1\""_s.arg(id.replace(u'"', u"\"\""_s)); };
            key << quoted(rs.field(u"name"_s).textOrEmpty()) + u" COLLATE "_s + quoted(rs.field(u"coll"_s).textOrEmpty())
                       + (rs.field(u"descending"_s).toInt32() != 0 ? u" DESC"_s : QString());
        }
        return key.isEmpty() ? QString() : u"ORDER BY "_s + key.join(u", "_s);
    }
    QStringList columns;
    // Lower case, because column names ignore case and the search below compares exactly.
    for (RecordSet rs = cnn.execute(u"SELECT name FROM pragma_table_info('%1')"_s.arg(name)); !rs.eof(); rs.moveNext())
        columns << rs.field(u"name"_s).textOrEmpty().toLower();
    // A column may take the name of the row number: another of its names reads it.
    for (const QString &rowid : {u"rowid"_s, u"_rowid_"_s, u"oid"_s})
        if (!columns.contains(rowid))
            return u"ORDER BY "_s + rowid;
    // The table has columns under all three names, so none of them reads the row number any more.
    return {};
}

// Doubles the single quotes, so l'eau becomes l''eau. The quotes around the literal are left to
// the caller, and the result is not suited to a name in double quotes.
QString sqlText(const QString &value)
{
    QString out = value;
    out.replace(u'\'', u"''"_s);
    return out;
}

namespace {

// The catalogue's case rule: the letters A to Z as their lower case, every other character as it is.
char16_t folded(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

} // namespace

// Compares character by character with no normalisation: "MURO" equals "muro", but "Ñ" differs
// from "ñ", and a composed é differs from an e followed by a combining accent.
bool sameText(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (folded(a[i].unicode()) != folded(b[i].unicode()))
            return false;
    }
    return true;
}

QString readingKey(QStringView text)
{
    QString key = text.toString();
    // A text of characters below the combining marks (U+0300) is in NFC already.
    if (std::any_of(key.cbegin(), key.cend(), [](QChar c) { return c.unicode() >= 0x300; }))
        key = key.normalized(QString::NormalizationForm_C);
    // Folding must come after composing. An E followed by U+0301 composes to É, which folding
    // leaves alone, as it does a É stored in one piece; folded first, it would end as é and the
    // two would differ.
    for (QChar &c : key)
        c = QChar(folded(c.unicode()));
    return key;
}

// Unlike sameText, this can match texts of different length, since a letter with a combining
// accent equals its composed form.
bool readAlike(QStringView a, QStringView b)
{
    return readingKey(a) == readingKey(b);
}

// ---- RecordSet ---------------------------------------------------------------------------

struct RecordSet::Statement
{
    // Owned by this struct and finalized when the last holder, the cache or a record set, lets go.
    sqlite3_stmt *stmt = nullptr;
    // The query as the caller wrote it, before translation, for use in error messages.
    QString sql;
    std::vector<QString> names;                      // as the database gives them
    std::unordered_map<QString, int> index;          // lower-case name -> column
    // True from the building of a record set until its release, even after the last row has been
    // read. While it is true, execute must not give the statement to anyone else.
    bool inUse = false;
    bool cached = true;
    // With a column observer: the table and column each result column returns as it is (none for
    // an expression), and whether a read of it was told.
    std::shared_ptr<const Connection::ColumnObserver> columnObserver;
    // One entry per result column, as in names; filled when there is an observer and left empty
    // otherwise.
    std::vector<std::pair<QString, QString>> origins;
    std::vector<bool> told;

    ~Statement()
    {
        if (stmt)
            sqlite3_finalize(stmt);
    }
};

// Reads the first row at once, so that eof() is right from the start. If that step fails, this
// object's destructor will not run; step releases the statement before throwing, which keeps a
// cached one from staying marked as in use.
RecordSet::RecordSet(std::shared_ptr<Statement> stmt, bool)
    : m_stmt(std::move(stmt))
{
    m_stmt->inUse = true;
    m_eof = false;
    step();
}

// The source is left without a statement and at its end, so its destructor does not reset the
// statement that has moved on.
RecordSet::RecordSet(RecordSet &&other) noexcept
    : m_stmt(std::move(other.m_stmt))
    , m_eof(other.m_eof)
{
    other.m_eof = true;
}

RecordSet &RecordSet::operator=(RecordSet &&other) noexcept
{
    if (this != &other) {
        // The statement held so far goes back first, so that the cache can lend it again.
        release();
        m_stmt = std::move(other.m_stmt);
        m_eof = other.m_eof;
        other.m_eof = true;
    }
    return *this;
}

RecordSet::~RecordSet()
{
    release();
}

void RecordSet::release()
{
    if (m_stmt) {
        // The reset must come before the statement is marked free: the next user steps it without
        // resetting and would otherwise go on in the middle of the old result.
        sqlite3_reset(m_stmt->stmt);
        m_stmt->inUse = false;
        m_stmt.reset();
    }
    m_eof = true;
}

void RecordSet::step()
{
    const int rc = sqlite3_step(m_stmt->stmt);
    if (rc == SQLITE_ROW)
        return;
    // Set for the normal end and for a failure alike, since neither leaves a current row.
    m_eof = true;
    if (rc != SQLITE_DONE) {
        // The handle, code, message and query are taken before the release, which resets the
        // statement and may be what destroys it.
        sqlite3 *db = sqlite3_db_handle(m_stmt->stmt);
        const int code = sqlite3_extended_errcode(db);
        const QString why = QString::fromUtf8(sqlite3_errmsg(db));
        const QString sql = m_stmt->sql;
        release();
        throwQueryFailure(db, code, why, sql);
    }
}

void RecordSet::moveNext()
{
    // Leaving the last row is allowed and sets the end; a further call throws. An empty result is
    // at its end from the start, so even the first call throws.
    if (m_eof)
        throw Error(u"Se ha intentado avanzar más allá del último registro."_s);
    step();
}

bool RecordSet::hasField(const QString &name) const
{
    return m_stmt && m_stmt->index.count(name.toLower()) > 0;
}

int RecordSet::fieldCount() const
{
    return m_stmt ? int(m_stmt->names.size()) : 0;
}

QString RecordSet::fieldName(int i) const
{
    // With a statement, an index out of range throws std::out_of_range from at(); without one the
    // name is empty.
    return m_stmt ? m_stmt->names.at(size_t(i)) : QString();
}

namespace {

// The bytes of a text or BLOB column. A BLOB is read as a BLOB: read as a text, SQLite would tell it
// a text from then on (sqlite3_column_type).
QByteArrayView storedView(sqlite3_stmt *s, int col)
{
    // The type is asked before any conversion, and the length after the text or BLOB has been
    // fetched, so that it counts the bytes of that form. The view is good until the statement
    // moves on or is reset.
    const void *bytes = sqlite3_column_type(s, col) == SQLITE_BLOB ? sqlite3_column_blob(s, col) : sqlite3_column_text(s, col);
    return {static_cast<const char *>(bytes), sqlite3_column_bytes(s, col)};
}

} // namespace

// Finds the column behind a name, in any case, for field and storedBytes. The name is looked up
// before the end is checked, so a misspelt field is told as such even when the result has no rows.
int RecordSet::column(const QString &name) const
{
    if (!m_stmt)
        throw Error(u"No hay registro actual para leer el campo %1."_s.arg(name));
    const auto it = m_stmt->index.find(name.toLower());
    if (it == m_stmt->index.end())
        throw Error(u"El campo %1 no existe en la consulta a la base de datos."_s.arg(name), u"consulta: "_s + m_stmt->sql);
    if (m_eof)
        throw Error(u"No hay registro actual para leer el campo %1."_s.arg(name));
    // The first read of a column tells the observer its table and column; an expression has no
    // origin and tells nothing. The marks live in the statement, so running the same cached query
    // again does not tell them a second time.
    if (m_stmt->columnObserver) {
        const auto col = std::size_t(it->second);
        if (!m_stmt->told[col] && !m_stmt->origins[col].first.isEmpty())
            (*m_stmt->columnObserver)(m_stmt->origins[col].first, m_stmt->origins[col].second);
        m_stmt->told[col] = true;
    }
    return it->second;
}

Value RecordSet::field(const QString &name) const
{
    const int col = column(name);
    // The value carries the name as the database spells it, not as the caller did.
    const QString &field = m_stmt->names[size_t(col)];
    sqlite3_stmt *s = m_stmt->stmt;
    // SQLite types each stored value, not the column, so the same field can give a number in one
    // row and a text in the next. A BLOB takes the default branch and is read as UTF-8 text.
    switch (sqlite3_column_type(s, col)) {
    case SQLITE_NULL:
        return Value::null(field);
    case SQLITE_INTEGER:
        return Value::fromInteger(sqlite3_column_int64(s, col), field);
    case SQLITE_FLOAT:
        return Value::fromReal(sqlite3_column_double(s, col), field);
    default: {
        const QByteArrayView bytes = storedView(s, col);
        if (!bytes.startsWith("\xEF\xBB\xBF"))
            return Value::fromText(QString::fromUtf8(bytes), field);
        // Read as stored: QString::fromUtf8 drops a leading U+FEFF, which the queries compare.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return Value::fromText(decoder(bytes), field);
    }
    }
}

StoredBytes RecordSet::storedBytes(const QString &name) const
{
    const int col = column(name);
    sqlite3_stmt *s = m_stmt->stmt;
    const int type = sqlite3_column_type(s, col);
    // Numbers and Null give an empty result.
    if (type != SQLITE_TEXT && type != SQLITE_BLOB)
        return {};
    // Copied, because the view's bytes belong to SQLite and go with the next step.
    return {storedView(s, col).toByteArray(), type == SQLITE_BLOB};
}

// ---- Connection --------------------------------------------------------------------------

Connection::~Connection()
{
    close();
}

void Connection::open(const QString &path)
{
    // The path becomes the file system's bytes here, and both ways of opening meet in the overload
    // below.
    open(QFile::encodeName(path));
}

void Connection::open(const QByteArray &path)
{
    // The old database goes first: if the copying throws, the connection stays closed and does not
    // fall back to the previous file.
    close();
    read::Rules rules;
    // Milliseconds to nanoseconds, widened before multiplying: 5000 ms make 5,000,000,000 ns, more
    // than 32 bits hold.
    rules.waitNs = qint64(m_busyTimeout) * 1'000'000;
    read::MemoryCopy image = read::copyToMemory(path, rules, *m_clock);
    // Nothing writes to the copy.
    sqlite3_exec(image.db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
    // From here on the connection owns the handle, and close() ends it.
    m_db = image.db;
    m_path = QFile::decodeName(path);
    m_digest = image.digest;
}

// Makes a C++ test callable from SQL under the given name, returning 1 or 0. Since close forgets
// the tests, they must be added again after each open. The function is declared deterministic, so
// a test must give the same answer for the same text.
void Connection::addTextTest(const char *name, bool (*test)(QUtf8StringView text))
{
    if (!m_db || std::find(m_textTests.begin(), m_textTests.end(), name) != m_textTests.end())
        return;
    // The lambda captures nothing because SQLite takes a plain function pointer; the test itself
    // travels as the function's user data.
    const auto call = [](sqlite3_context *context, int, sqlite3_value **argv) {
        const auto holds = reinterpret_cast<bool (*)(QUtf8StringView)>(sqlite3_user_data(context));
        const int type = sqlite3_value_type(argv[0]);
        // Null and BLOB values answer 0 without running the test. A number is tested as its text,
        // so 42 arrives as "42".
        const unsigned char *text = type == SQLITE_NULL || type == SQLITE_BLOB ? nullptr : sqlite3_value_text(argv[0]);
        sqlite3_result_int(context, text && holds(QUtf8StringView(text, sqlite3_value_bytes(argv[0]))) ? 1 : 0);
    };
    if (sqlite3_create_function_v2(m_db, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                   reinterpret_cast<void *>(test), call, nullptr, nullptr, nullptr)
        == SQLITE_OK)
        m_textTests.emplace_back(name);
}

void Connection::close()
{
    m_textTests.clear();
    // Emptied before closing, since sqlite3_close refuses while the connection still has
    // statements that are not finalized.
    m_cache.clear();
    m_uses.clear();
    m_digest.clear();
    if (m_db) {
        // A statement still held elsewhere keeps the copy until it goes.
        if (sqlite3_close(m_db) != SQLITE_OK)
            sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

namespace {

using ColumnName = std::pair<QString, QString>; // table, column

// The columns of tables a statement reads, each as often as it is named (SELECT * names them all).
int collectReads(void *reads, int action, const char *table, const char *column, const char *database, const char *)
{
    // Works purely as a recorder: it notes the reads in the main schema and allows every action.
    if (action == SQLITE_READ && table && column && database && std::strcmp(database, "main") == 0)
        static_cast<std::vector<ColumnName> *>(reads)->emplace_back(QString::fromUtf8(table), QString::fromUtf8(column));
    return SQLITE_OK;
}

} // namespace

// Statements keep the observer and the origins they were prepared with, so the cache is emptied
// and later queries are prepared anew. Record sets already open go on with their old observer.
void Connection::setColumnObserver(ColumnObserver observer)
{
    m_columnObserver = observer ? std::make_shared<const ColumnObserver>(std::move(observer)) : nullptr;
    m_cache.clear();
    m_uses.clear();
}

// Compiles a query into a statement entry with its column names, and with the origins of its
// columns when there is an observer. A failure throws with the caller's own query, not the
// translated one.
std::shared_ptr<RecordSet::Statement> Connection::prepare(const QString &sql)
{
    std::vector<ColumnName> reads;
    auto compile = [this, &sql, &reads](const QString &text) {
        sqlite3_stmt *stmt = nullptr;
        const QByteArray utf8 = text.toUtf8();
        // A query may be compiled twice below; clearing here keeps its reads from being counted
        // double.
        reads.clear();
        if (m_columnObserver)
            sqlite3_set_authorizer(m_db, collectReads, &reads);
        // Takes the authorizer off on every way out, the throw included. It points at the local
        // reads, which would be gone by the next compile on this connection.
        const struct Unset
        {
            sqlite3 *db;
            bool set;
            ~Unset()
            {
                if (set)
                    sqlite3_set_authorizer(db, nullptr, nullptr);
            }
        } unset{m_db, bool(m_columnObserver)};
        if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr)
            != SQLITE_OK) {
            // Message and code are read before the finalize and the lookups of the failure text,
            // which use the same connection.
            const QString why = QString::fromUtf8(sqlite3_errmsg(m_db));
            const int code = sqlite3_extended_errcode(m_db);
            sqlite3_finalize(stmt);
            throwQueryFailure(m_db, code, why, sql);
        }
        return stmt;
    };

    QString text = translateSql(sql);
    sqlite3_stmt *stmt = compile(text);
    // DISTINCT needs the column count for its sort: known once compiled.
    const QString sorted = translateSql(sql, sqlite3_column_count(stmt));
    // The text changes just for a DISTINCT query with neither GROUP BY nor ORDER BY; any other is
    // compiled once.
    if (sorted != text) {
        sqlite3_finalize(stmt);
        text = sorted;
        stmt = compile(text);
    }
    // Counts prepared queries, not compilations: a DISTINCT query compiled twice adds one.
    ++m_prepared;
    auto entry = std::make_shared<RecordSet::Statement>();
    entry->stmt = stmt;
    entry->sql = sql;
    const int n = sqlite3_column_count(stmt);
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        entry->names.push_back(name);
        entry->index.emplace(name.toLower(), i); // the first of equal names wins
    }
    if (m_columnObserver) {
        // A column returned as it is counts once a field of it is read; the other times it is
        // named, and the columns read in expressions, count now.
        entry->columnObserver = m_columnObserver;
        entry->told.assign(std::size_t(n), false);
        for (int i = 0; i < n; ++i) {
            const char *table = sqlite3_column_table_name(stmt, i);
            const char *column = sqlite3_column_origin_name(stmt, i);
            const char *database = sqlite3_column_database_name(stmt, i);
            ColumnName origin;
            if (table && column && database && std::strcmp(database, "main") == 0)
                origin = {QString::fromUtf8(table), QString::fromUtf8(column)};
            // Takes one mention off the list for each column returned as it is. In SELECT a, a + 1
            // FROM t the column a is read twice: the first waits until the field is read, the
            // second stays in reads and is told below.
            if (const auto it = std::find(reads.begin(), reads.end(), origin); !origin.first.isEmpty() && it != reads.end())
                reads.erase(it);
            entry->origins.push_back(std::move(origin));
        }
        for (const auto &[table, column] : reads)
            (*m_columnObserver)(table, column);
    }
    return entry;
}

// Runs a query from the cache when it can and compiles it when it must. If preparing throws,
// nothing has entered the cache.
RecordSet Connection::execute(const QString &sql)
{
    if (!m_db)
        throw Error(u"La base de datos no está abierta."_s, u"consulta: "_s + sql);
    // Told for every call on an open connection, also when the statement comes from the cache or
    // the query then fails.
    if (m_observer)
        m_observer(sql);
    // The key is the exact text, so two queries that differ by one space are two entries.
    auto it = m_cache.find(sql);
    if (it != m_cache.end()) {
        // Moves the entry to the front as the latest used. Splicing keeps the iterator stored in
        // the cache valid, which erasing and inserting again would not.
        m_uses.splice(m_uses.begin(), m_uses, it->second.use);
        if (!it->second.statement->inUse)
            return RecordSet(it->second.statement, true);
        // The same query is open further up: a second statement serves this one.
        auto stmt = prepare(sql);
        // This one stays out of the cache and is finalized when its record set goes.
        stmt->cached = false;
        return RecordSet(stmt, true);
    }
    auto stmt = prepare(sql);
    // The use list comes first, because the cache entry stores the iterator to its new front.
    m_uses.push_front(sql);
    m_cache.emplace(sql, Cached{stmt, m_uses.begin()});
    // The least recently run goes; a record set still reading it keeps its statement alive.
    if (m_cache.size() > std::size_t(statementCacheSize)) {
        // The map entry goes before the list's last element, which holds the key used to find it.
        // Each call adds at most one entry, so dropping one is enough to stay within the limit.
        m_cache.erase(m_uses.back());
        m_uses.pop_back();
    }
    return RecordSet(stmt, true);
}

} // namespace db
