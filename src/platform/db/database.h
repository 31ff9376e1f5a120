#pragma once

// Read-only access to the solutions database. SQL texts are written in the old desktop
// engine's dialect; the connection translates what SQLite reads differently (digit-leading
// table names, the sorted results of DISTINCT and GROUP BY) and runs them.

#include "platform/db/filestate.h"

#include <QString>
#include <QStringList>
#include <QUtf8StringView>
#include <QVariant>

#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// A failure of the database layer; message() is a Spanish text fit for the user. detail() holds
// what the engine said and the query, which tell the user nothing: they go to the standard error
// when the failure is raised.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message, const QString &detail = {});
    QString message() const { return m_message; }
    QString detail() const { return m_detail; }

private:
    QString m_message;
    QString m_detail;
};

// One field of the current row.
class Value
{
public:
    enum class Type { Null, Integer, Real, Text };

    Value() = default;
    static Value fromInteger(qint64 v, const QString &field = {});
    static Value fromReal(double v, const QString &field = {});
    static Value fromText(const QString &v, const QString &field = {});
    static Value null(const QString &field = {});

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    QString fieldName() const { return m_field; }

    // 16-bit integer as the program's acoustic values: halves round to the even neighbour;
    // Null, a non-numeric text or a value outside -32768..32767 raise Error.
    qint16 toInt16() const;
    qint32 toInt32() const;
    double toDouble() const;
    // The text of the value; a number gives its decimal form. Null raises Error.
    QString toText() const;
    // The text, or the empty text for Null.
    QString textOrEmpty() const;
    QVariant toVariant() const;

private:
    double numeric(const char *kind) const;

    Type m_type = Type::Null;
    qint64 m_int = 0;
    double m_real = 0;
    QString m_text;
    QString m_field;
};

class Connection;

// A text or BLOB field as the file holds it: its bytes (a text's in UTF-8, valid or not) and whether
// they are a BLOB. Null and numbers have none.
struct StoredBytes
{
    QByteArray bytes;
    bool blob = false;
};

// Forward-only rows of one query. Fields are found by name without regard to case.
class RecordSet
{
public:
    RecordSet(RecordSet &&other) noexcept;
    RecordSet &operator=(RecordSet &&other) noexcept;
    RecordSet(const RecordSet &) = delete;
    RecordSet &operator=(const RecordSet &) = delete;
    ~RecordSet();

    bool eof() const { return m_eof; }
    void moveNext();
    Value field(const QString &name) const;
    Value operator[](const QString &name) const { return field(name); }
    // The field as stored; field() reads a BLOB's bytes as a text's.
    StoredBytes storedBytes(const QString &name) const;
    bool hasField(const QString &name) const;
    int fieldCount() const;
    QString fieldName(int i) const;

private:
    friend class Connection;
    struct Statement;
    RecordSet(std::shared_ptr<Statement> stmt, bool ownsCache);
    int column(const QString &name) const;
    void step();
    void release();

    std::shared_ptr<Statement> m_stmt;
    bool m_eof = true;
};

class Connection
{
public:
    Connection() = default;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    ~Connection();

    // Copies an existing file whole into the connection's own in-memory copy, and closes it: every
    // query reads the copy, so that nothing done to the file later reaches it (see memorycopy.h).
    // What keeps the file from being read (missing, not readable, not a database, cut short, too
    // large or damaged, locked or written by another program for longer than the wait below)
    // raises ReadError (readfailure.h), for the caller to word.
    void open(const QString &path);
    // The same, the file named by its bytes as the system names it: a name that is not UTF-8 (a
    // folder named on an old Windows disk) reaches the file only so. Failures name it as
    // shownPath (readfailure.h) does.
    void open(const QByteArray &path);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

    // How long open waits for another program's lock on the file, or for the file to stay
    // unchanged for a moment (readpolicy.h).
    static constexpr int defaultBusyTimeout = 3000; // ms
    void setBusyTimeout(int milliseconds) { m_busyTimeout = milliseconds; }
    // The clock open judges those waits by; read::defaultClock() unless set.
    void setClock(std::shared_ptr<read::Clock> clock) { m_clock = std::move(clock); }

    // The SHA-1 of the file's content as it was read; empty when closed.
    QByteArray openedDigest() const { return m_digest; }

    // Runs a query written in the program's dialect on the copy. Errors name the query.
    RecordSet execute(const QString &sql);

    // The number of statements prepared so far. A text is prepared once while it stays among
    // the most recently run ones that the connection keeps (statementCacheSize).
    int preparedCount() const { return m_prepared; }
    // The prepared statements kept for reuse now.
    int cachedCount() const { return int(m_cache.size()); }
    static constexpr int statementCacheSize = 200;

    // Makes `name(x)` a function of this connection's queries: 1 where `test` holds for x as UTF-8 text
    // (a number as its decimal form), 0 for a BLOB or Null. Registered once a connection; call it
    // before the queries that use it.
    void addTextTest(const char *name, bool (*test)(QUtf8StringView text));

    // Called with the text of every query before it runs, as the program wrote it (for tests).
    void setQueryObserver(std::function<void(const QString &sql)> observer) { m_observer = std::move(observer); }

    // Called with each column of a table that the queries read, named as the file names it (for
    // tests): a column that a condition, an order or an expression reads, as the query is prepared;
    // a column that a query returns as it is, once a field of it is read. Set, it prepares again the
    // queries prepared before.
    using ColumnObserver = std::function<void(const QString &table, const QString &column)>;
    void setColumnObserver(ColumnObserver observer);

private:
    std::shared_ptr<RecordSet::Statement> prepare(const QString &sql);

    sqlite3 *m_db = nullptr; // the in-memory copy
    QString m_path;
    QByteArray m_digest;
    int m_busyTimeout = defaultBusyTimeout;
    std::shared_ptr<read::Clock> m_clock = read::defaultClock();
    // The statements kept, by their text, and their texts from the most recently run on. A
    // threshold written into a text makes every new value a new text, so the cache is bounded.
    struct Cached
    {
        std::shared_ptr<RecordSet::Statement> statement;
        std::list<QString>::iterator use;
    };
    std::unordered_map<QString, Cached> m_cache;
    std::list<QString> m_uses;
    int m_prepared = 0;
    std::function<void(const QString &)> m_observer;
    std::shared_ptr<const ColumnObserver> m_columnObserver;
    std::vector<std::string> m_textTests; // the names addTextTest registered
};

// A text value for an SQL literal: apostrophes doubled (the caller writes the quotes).
QString sqlText(const QString &value);

// Whether two catalogue texts are the same as the catalogue's text columns compare them
// (COLLATE NOCASE): the letters A to Z without regard to case, every other character as it is.
// The program compares a text read from the catalogue only through this, as its queries do.
bool sameText(QStringView a, QStringView b);

// A catalogue text as a list reads it, to tell texts that read alike: in Unicode's composed form
// (NFC, so that an «á» written as «a» and a separate accent U+0301 is the «á» of one character),
// then compared as sameText compares. Two texts read alike when their keys are equal.
QString readingKey(QStringView text);
bool readAlike(QStringView a, QStringView b);

// The program's SQL as SQLite reads it: digit-leading names quoted outside string literals,
// and DISTINCT or GROUP BY without ORDER BY sorted ascending by the selected or grouped columns.
// columnCount is the number of result columns, needed for a DISTINCT list; 0 when unknown.
QString translateSql(const QString &sql, int columnCount = 0);

// The tables a query reads: the names after FROM and JOIN, without their quotes, in order.
QStringList tablesOf(const QString &sql);

// The ORDER BY clause that reads a table's rows in the order they are stored, the order a database
// browser lists them in unsorted, whatever index a maker added ("ORDER BY rowid"; a table WITHOUT
// ROWID by its primary key as declared, DESC and collations included). Empty for a view, read as it
// gives its rows.
QString storedOrder(Connection &cnn, const QString &table);

} // namespace db
