#pragma once

// What the tests of the catalogue's read share: the read of the fixture as the program reads it and
// as plain SQLite reads a copy of the same files, the figures of a refusal, a folder open to others,
// and a writer that ends in the middle of its commit.

#include "childprocess.h"
#include "databasefile.h"
#include "dbfixture.h"
#include "platform/db/database.h"
#include "platform/db/filestate.h"
#include "platform/db/readfailure.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace readtest {

using namespace Qt::Literals::StringLiterals;
using What = db::ReadFailure::What;

inline constexpr qint64 second = 1'000'000'000;

// What a read that failed says, as the tests compare it: the failure and the file it names.
inline std::string told(const db::ReadError &e)
{
    return std::string(db::nameOf(e.failure().what)) + ' ' + QFileInfo(e.failure().file).fileName().toStdString();
}

// The system's clock, every file looking a day old, counting the read's waits.
class CountingClock : public db::read::Clock
{
public:
    qint64 wallNs() override { return m_system->wallNs() + 86400 * second; }
    qint64 steadyNs() override { return m_system->steadyNs(); }
    void sleep(qint64 ns) override
    {
        ++sleeps;
        m_system->sleep(ns);
    }
    int sleeps = 0;

private:
    std::shared_ptr<db::read::Clock> m_system = db::read::systemClock();
};

// The system's clock, every file looking a day old, whose waits take no time: a file that looks cut
// short is told at once, the second the read watches it over before it tells it gone by.
class InstantClock : public db::read::Clock
{
public:
    qint64 wallNs() override { return m_system->wallNs() + 86400 * second + m_slept; }
    qint64 steadyNs() override { return m_system->steadyNs() + m_slept; }
    void sleep(qint64 ns) override { m_slept += ns; }

private:
    std::shared_ptr<db::read::Clock> m_system = db::read::systemClock();
    qint64 m_slept = 0;
};

// The queries valuesIn asks, and how their rows read.
inline const char *const valuesQuery = "SELECT Nombre, RA FROM Valores WHERE ID <= 3 ORDER BY ID";
inline const char *const roofsQuery = "SELECT sum(m) AS m FROM Descripciones_Cubiertas";

// The values the queries read of the fixture, or what the read says.
inline std::string valuesIn(const QString &path, QByteArray *digest = nullptr,
                            const std::shared_ptr<db::read::Clock> &clock = {})
{
    try {
        db::Connection conn;
        if (clock)
            conn.setClock(clock);
        conn.open(path);
        if (digest)
            *digest = conn.openedDigest();
        QStringList values;
        for (db::RecordSet rs = conn.execute(QString::fromLatin1(valuesQuery)); !rs.eof(); rs.moveNext())
            values << rs[u"Nombre"_s].toText() + u'=' + rs[u"RA"_s].textOrEmpty();
        values << u"cubiertas=%1"_s.arg(conn.execute(QString::fromLatin1(roofsQuery))[u"m"_s].toText());
        return values.join(u' ').toStdString();
    } catch (const db::ReadError &e) {
        return told(e);
    }
}

inline const std::string asWritten = "entero=45 dos y medio=2.5 tres y medio=3.5 cubiertas=1990";

// The file at `from` copied to `to`, its holes kept holes: a sparse file of a gigabyte copies in no
// time and takes no room.
inline void copySparse(const QString &from, const QString &to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    struct stat st = {};
    ASSERT_TRUE(in >= 0 && out >= 0 && ::fstat(in, &st) == 0) << from.toStdString();
    QByteArray buffer(1 << 20, '\0');
    for (off_t at = 0;;) {
        const off_t data = ::lseek(in, at, SEEK_DATA);
        if (data < 0)
            break;
        const off_t hole = ::lseek(in, data, SEEK_HOLE);
        for (off_t from = data; from < hole;) {
            const ssize_t n = ::pread(in, buffer.data(), std::size_t(std::min<off_t>(buffer.size(), hole - from)), from);
            ASSERT_GT(n, 0);
            ASSERT_EQ(::pwrite(out, buffer.constData(), std::size_t(n), from), n);
            from += n;
        }
        at = hole;
    }
    ASSERT_EQ(::ftruncate(out, st.st_size), 0);
    ::close(in);
    ::close(out);
}

// What plain SQLite reads of the files at `path` (the catalogue, and its -journal and -wal where
// they are there), copied to a folder of their own and opened as any SQLite program opens them,
// with the system's VFS: the rows of `sql`, a row a line and its fields joined by '|', or SQLite's
// words. It writes the copy (a half-saved change is undone there), never the files themselves.
inline std::string sqliteReads(const QString &path, const char *sql)
{
    QTemporaryDir copy;
    const QString file = copy.filePath(u"BaseDatos.sqlite"_s);
    copySparse(path, file);
    for (const QString &side : {u"-journal"_s, u"-wal"_s}) {
        if (QFileInfo::exists(path + side))
            copySparse(path + side, file + side);
    }
    sqlite3 *db = nullptr;
    std::string rows;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, "unix") != SQLITE_OK) {
        rows = std::string("SQLite: ") + sqlite3_errmsg(db);
    } else {
        sqlite3_stmt *stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            if ((rc = sqlite3_step(stmt)) != SQLITE_ROW)
                break;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
                rows += std::string(i ? "|" : "") + (text ? text : "");
            }
            rows += '\n';
        }
        if (rc != SQLITE_DONE)
            rows = std::string("SQLite: ") + sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

// valuesIn as plain SQLite reads a copy of the files.
inline std::string sqliteValuesIn(const QString &path)
{
    const std::string values = sqliteReads(path, valuesQuery);
    const std::string roofs = sqliteReads(path, roofsQuery);
    if (values.rfind("SQLite: ", 0) == 0 || roofs.rfind("SQLite: ", 0) == 0)
        return values.rfind("SQLite: ", 0) == 0 ? values : roofs;
    QStringList told;
    for (const QString &row : QString::fromStdString(values).split(u'\n', Qt::SkipEmptyParts))
        told << QString(row).replace(u'|', u'=');
    told << u"cubiertas="_s + QString::fromStdString(roofs).trimmed();
    return told.join(u' ').toStdString();
}

// The rows of `sql` as the program reads the files at `path`, written as sqliteReads writes them,
// or what the read says.
inline std::string programReads(const QString &path, const char *sql)
{
    try {
        db::Connection conn;
        conn.open(path);
        std::string rows;
        for (db::RecordSet rs = conn.execute(QString::fromUtf8(sql)); !rs.eof(); rs.moveNext()) {
            for (int i = 0; i < rs.fieldCount(); ++i)
                rows += std::string(i ? "|" : "") + rs.field(rs.fieldName(i)).textOrEmpty().toStdString();
            rows += '\n';
        }
        return rows;
    } catch (const db::ReadError &e) {
        return told(e);
    } catch (const db::Error &e) {
        return "a query failed: " + e.message().toStdString();
    }
}

// The fixture's bytes, written by SQLite.
inline QByteArray fixtureBytes(const QString &more = {})
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"f.sqlite"_s);
    writeDatabase(file, QString::fromUtf8(dbfixture::fixtureSql) + more);
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Runs `work` in a child that the system ends after `seconds`: a read that waited for ever (on a
// pipe it opened) fails the test instead of hanging it.
inline ChildRun boundedInChild(const std::function<int(QByteArray &)> &work, unsigned seconds = 60)
{
    return runInChild([seconds] { ::alarm(seconds); }, work);
}

// What a read of the catalogue at `path` says in a process of its own (readonce) whose reads of the
// catalogue's files the system makes faulty as `faults` says (faultyreads): valuesIn's line, and
// the failure as the standard error tells it on a second line where the read failed.
inline std::string readUnderFaults(const char *faults, const QString &path)
{
    QByteArray told;
    const int status = runProgram(
        [faults] {
            ::alarm(60); // a read that waited for ever fails the test instead of hanging it
            ::setenv("LD_PRELOAD", ARCILEX_TEST_FAULTYREADS, 1);
            ::setenv("ARCILEX_FAULTY_READS", faults, 1);
        },
        STDOUT_FILENO, {ARCILEX_TEST_READONCE, QFile::encodeName(path)}, told);
    EXPECT_EQ(status, 0);
    return told.trimmed().toStdString();
}

inline QByteArray sha1Of(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

// What the read says of a file, with its figures; its waits take no time.
inline db::ReadFailure failureOf(const QString &path)
{
    try {
        db::Connection conn;
        conn.setClock(std::make_shared<InstantClock>());
        conn.open(path);
    } catch (const db::ReadError &e) {
        return e.failure();
    }
    return db::ReadFailure(What::Unreadable, u"(se ha leído)"_s);
}

// `bytes` written over the file from byte `at`.
inline void overwrite(const QString &file, qint64 at, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << file.toStdString();
    ASSERT_TRUE(f.seek(at));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A number as the 4 big-endian bytes a header holds it in.
inline QByteArray bytes32(qint64 n)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(n >> (24 - 8 * i));
    return bytes;
}

// A 4-byte big-endian number of a header.
inline qint64 number32(const QByteArray &bytes, int at)
{
    qint64 n = 0;
    for (int i = 0; i < 4; ++i)
        n = n << 8 | quint8(bytes[at + i]);
    return n;
}

// The first 100 bytes of a file.
inline QByteArray headerOf(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.read(100);
}

// The fixture, changed by `more`, in a folder of its own; both open to others: a test may read it as
// another user.
class OpenFolderTest : public ::testing::Test
{
protected:
    void writeFixture(const QString &more)
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther));
        path = dir.filePath(u"BaseDatos.sqlite"_s);
        writeDatabase(path, QString::fromUtf8(dbfixture::fixtureSql) + more);
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther);
    }
    void setFolderWritable(bool writable)
    {
        QFile::Permissions p = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        if (writable)
            p |= QFile::WriteOwner;
        QFile::setPermissions(dir.path(), p);
    }
    // What reading the catalogue as an ordinary user says; nothing when the test cannot be one.
    static std::optional<std::string> asUser(const QString &file)
    {
        const ChildRun run = asOrdinaryUser([&file](QByteArray &out) {
            ::alarm(60);
            out = QByteArray::fromStdString(valuesIn(file));
            return 0;
        });
        if (run.exited && run.status == 125)
            return std::nullopt;
        EXPECT_TRUE(run.exited && run.status == 0) << run.status;
        return run.told.toStdString();
    }

    QTemporaryDir dir;
    QString path;
};

// A VFS over the system's that ends the process in the middle of a commit, as a crash, a kill or a
// power cut may: after its n-th write to the database file, or once it has written the header of a
// new round of -wal (before any frame of that round).
namespace endInCommit {

struct When
{
    int databaseWrites = 0;
    bool walHeader = false;
};

enum class Kind { Other, Database, Wal };

struct File
{
    sqlite3_file base;
    sqlite3_file *system; // the system's file, in the bytes after this
    Kind kind;
};

inline sqlite3_vfs *systemVfs = nullptr;
inline bool armed = false;
inline When when;
inline int databaseWrites = 0;

inline sqlite3_file *real(sqlite3_file *f)
{
    return reinterpret_cast<File *>(f)->system;
}

inline int write(sqlite3_file *f, const void *in, int amount, sqlite3_int64 offset)
{
    const int rc = real(f)->pMethods->xWrite(real(f), in, amount, offset);
    const Kind kind = reinterpret_cast<File *>(f)->kind;
    if (armed && kind == Kind::Database && ++databaseWrites == when.databaseWrites)
        ::_exit(42);
    if (armed && kind == Kind::Wal && offset == 0 && when.walHeader)
        ::_exit(42);
    return rc;
}

inline const sqlite3_io_methods methods = {
    2,
    [](sqlite3_file *f) { return real(f)->pMethods->xClose(real(f)); },
    [](sqlite3_file *f, void *out, int amount, sqlite3_int64 offset) { return real(f)->pMethods->xRead(real(f), out, amount, offset); },
    write,
    [](sqlite3_file *f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
    [](sqlite3_file *f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
    [](sqlite3_file *f, sqlite3_int64 *size) { return real(f)->pMethods->xFileSize(real(f), size); },
    [](sqlite3_file *f, int level) { return real(f)->pMethods->xLock(real(f), level); },
    [](sqlite3_file *f, int level) { return real(f)->pMethods->xUnlock(real(f), level); },
    [](sqlite3_file *f, int *reserved) { return real(f)->pMethods->xCheckReservedLock(real(f), reserved); },
    [](sqlite3_file *f, int op, void *arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); },
    [](sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); },
    [](sqlite3_file *f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
    [](sqlite3_file *f, int region, int size, int extend, void volatile **out) {
        return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
    },
    [](sqlite3_file *f, int offset, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), offset, n, flags); },
    [](sqlite3_file *f) { real(f)->pMethods->xShmBarrier(real(f)); },
    [](sqlite3_file *f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); },
    nullptr,
    nullptr,
};

inline int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    auto *file = reinterpret_cast<File *>(f);
    file->system = reinterpret_cast<sqlite3_file *>(file + 1);
    file->kind = flags & SQLITE_OPEN_MAIN_DB ? Kind::Database : flags & SQLITE_OPEN_WAL ? Kind::Wal : Kind::Other;
    const int rc = systemVfs->xOpen(systemVfs, name, file->system, flags, outFlags);
    f->pMethods = rc == SQLITE_OK && file->system->pMethods ? &methods : nullptr;
    return rc;
}

// Runs `before` on the file at `path`, then `ending` through the VFS above, armed: the process
// ends with status 42 when `when` comes, 3 when it did not come. For a child process.
inline int runAndEnd(const QString &path, const char *before, const char *ending, When at)
{
    static sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
    systemVfs = sqlite3_vfs_find(nullptr);
    vfs.zName = "acaba-a-medias";
    vfs.szOsFile = int(sizeof(File)) + systemVfs->szOsFile;
    vfs.xOpen = open;
    vfs.pNext = nullptr;
    sqlite3_vfs_register(&vfs, 0);
    sqlite3 *writer = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, vfs.zName) != SQLITE_OK)
        return 1;
    if (sqlite3_exec(writer, before, nullptr, nullptr, nullptr) != SQLITE_OK)
        return 2;
    when = at;
    armed = true;
    sqlite3_exec(writer, ending, nullptr, nullptr, nullptr);
    return 3;
}

// Runs `sql` in a transaction on the file at `path`, then commits it through the VFS above, in
// rollback-journal mode, in a child process that ends at `at`. Whether it ended there.
inline bool changeAndEnd(const QString &path, const char *sql, When at)
{
    const ChildRun run = runInChild([] {}, [&](QByteArray &) {
        return runAndEnd(path, QByteArray(QByteArray("PRAGMA journal_mode=DELETE; BEGIN; ") + sql).constData(), "COMMIT", at);
    });
    EXPECT_TRUE(run.exited && run.status == 42) << run.status;
    return run.exited && run.status == 42;
}

} // namespace endInCommit

} // namespace readtest
