// What the read judges of the catalogue and the files SQLite keeps beside it, as SQLite judges
// them, and what it tells of a file it refuses: the file at fault, every figure and reason it knows
// and only those, the system's error of any read.
#include "databasefile.h"
#include "platform/db/database.h"
#include "platform/db/privatevfs.h"
#include "platform/db/readfailure.h"
#include "readtest.h"
#include "scratchfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace readtest;

// The fixture with a table of some forty pages after the others: a copy cut short lacks pages that
// a change to the first tables leaves to the file alone.
class DatabaseJudge : public OpenFolderTest
{
protected:
    void SetUp() override
    {
        writeFixture(u"CREATE TABLE Relleno (ID INTEGER PRIMARY KEY, Texto TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                     "ALL SELECT i + 1 FROM n WHERE i < 1500) INSERT INTO Relleno SELECT i, printf('%.100d', i) FROM n;"_s);
    }

    // The catalogue's first `bytes` and its -journal and -wal whole, in `folder`: a copy cut short.
    QString cutCopy(const QTemporaryDir &folder, qint64 bytes) const
    {
        const QString copy = folder.filePath(u"BaseDatos.sqlite"_s);
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(path, copy));
        EXPECT_EQ(::truncate(QFile::encodeName(copy).constData(), bytes), 0);
        for (const QString &side : {u"-journal"_s, u"-wal"_s}) {
            QFile::remove(copy + side);
            if (QFileInfo::exists(path + side)) {
                EXPECT_TRUE(QFile::copy(path + side, copy + side));
            }
        }
        return copy;
    }
};

void overwrite(const QString &file, qint64 at, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(at));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A change left half-saved: a writer ended after the second page its commit wrote, the catalogue
// the same size. The files read as before the change, as SQLite reads a copy of them; without the
// -journal the file would read half-saved. A copy of the catalogue cut short beside that sound
// -journal is cut short, told with the figures of the catalogue as SQLite sees it once undone,
// whatever its header on disk: the -journal is not to blame. Only beside a file that holds every
// page its header counts is a -journal that claims more pages to blame.
TEST_F(DatabaseJudge, ACopyCutShortBesideASoundJournalIsToldCutShort)
{
    const qint64 whole = QFileInfo(path).size();
    const qint64 pageSize = 4096;
    ASSERT_EQ(whole % pageSize, 0);
    ASSERT_TRUE(endInCommit::changeAndEnd(path, "UPDATE Descripciones_Cubiertas SET m = m + 1; UPDATE Valores SET RA = 99; "
                                                "UPDATE Relleno SET Texto = 'cambiado' WHERE ID % 100 = 0;",
                                          {.databaseWrites = 2}));
    ASSERT_EQ(QFileInfo(path).size(), whole);
    ASSERT_GT(QFileInfo(path + u"-journal"_s).size(), 0);
    EXPECT_EQ(sqliteValuesIn(path), asWritten);
    EXPECT_EQ(valuesIn(path), asWritten);
    QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    {
        const QString alone = cutCopy(copies, whole);
        QFile::remove(alone + u"-journal"_s);
        EXPECT_NE(valuesIn(alone), asWritten) << "half-saved without its -journal";
    }

    const struct
    {
        const char *what;
        qint64 cutTo;
        bool headerTrusted;
    } cases[] = {
        {"cut after its third page", 3 * pageSize, true},
        {"cut in the middle of a page", 5 * pageSize + 1000, true},
        {"cut, its header on disk one SQLite does not trust", 3 * pageSize, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString copy = cutCopy(copies, c.cutTo);
        if (!c.headerTrusted)
            overwrite(copy, 95, QByteArray(1, char(headerOf(copy)[95] + 1)));
        const auto before = folderState(copies.path());
        const db::ReadFailure failure = failureOf(copy);
        EXPECT_STREQ(db::nameOf(failure.what), "CutShort");
        EXPECT_EQ(failure.file.toStdString(), copy.toStdString());
        EXPECT_EQ(failure.bytes, c.cutTo);
        EXPECT_EQ(failure.needed, whole);
        EXPECT_EQ(folderChanges(before, folderState(copies.path())), "");
    }

    // The -journal says the catalogue had three pages more than the file, which holds all it counts.
    const QString copy = cutCopy(copies, whole);
    QFile journal(copy + u"-journal"_s);
    ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
    const qint64 counted = number32(journal.read(20), 16);
    ASSERT_EQ(counted, whole / pageSize);
    ASSERT_TRUE(journal.seek(16));
    ASSERT_EQ(journal.write(QByteArray::fromHex(QByteArray::number(counted + 3, 16).rightJustified(8, '0'))), 4);
    journal.close();
    EXPECT_EQ(valuesIn(copy), "SideDamaged BaseDatos.sqlite-journal");
}

// Pages smaller than the system's blocks: a writer changed the last page of a catalogue of 1 KiB pages
// and ended after its commit's first write; a copy then lost its last four pages. The -journal
// restores the last one, and the three before it are held by nobody, though they share a block of the
// disk with it: the copy is cut short, as it would be without the change.
TEST(DatabaseSmallPages, PagesBesideOneTheJournalRestoresAreHeldByNobody)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"BaseDatos.sqlite"_s);
    writeDatabase(path, u"PRAGMA page_size = 1024;"_s + QString::fromUtf8(dbfixture::fixtureSql)
                            + u"CREATE TABLE Relleno (ID INTEGER PRIMARY KEY, Texto TEXT);"_s);
    // Rows of nearly a page each, the last one on the last page, until the pages fill whole blocks.
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    for (int row = 0; row < 12 || QFileInfo(path).size() % 4096 != 0; ++row) {
        ASSERT_LT(row, 40);
        ASSERT_EQ(sqlite3_exec(db, "INSERT INTO Relleno (Texto) VALUES (printf('%.900d', 1))", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close(db);
    const qint64 whole = QFileInfo(path).size();
    ASSERT_TRUE(endInCommit::changeAndEnd(path, "UPDATE Relleno SET Texto = 'cambiado' WHERE ID = (SELECT max(ID) FROM Relleno);",
                                          {.databaseWrites = 1}));
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), whole - 4096), 0);

    const db::ReadFailure failure = failureOf(path);
    EXPECT_STREQ(db::nameOf(failure.what), "CutShort") << db::describe(failure).toStdString();
    EXPECT_EQ(failure.bytes, whole - 4096);
    EXPECT_EQ(failure.needed, whole);
}

// A VFS over the system's whose reads of a database that reach the bytes from `from` to `to` fail
// as a bad sector fails them: the system's EIO. Registered as the default VFS for its life.
class FailingDisk
{
public:
    FailingDisk(qint64 from, qint64 to)
    {
        s_system = sqlite3_vfs_find(nullptr);
        s_from = from;
        s_to = to;
        m_vfs = *s_system;
        m_vfs.zName = "disco-con-fallos";
        m_vfs.szOsFile = int(sizeof(File)) + s_system->szOsFile;
        m_vfs.xOpen = open;
        m_vfs.pNext = nullptr;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FailingDisk()
    {
        sqlite3_vfs_register(s_system, 1);
        sqlite3_vfs_unregister(&m_vfs);
    }
    FailingDisk(const FailingDisk &) = delete;
    FailingDisk &operator=(const FailingDisk &) = delete;

private:
    struct File
    {
        sqlite3_file base;
        sqlite3_file *system;
        bool database;
    };
    static sqlite3_file *real(sqlite3_file *f) { return reinterpret_cast<File *>(f)->system; }
    static int read(sqlite3_file *f, void *out, int amount, sqlite3_int64 offset)
    {
        if (reinterpret_cast<File *>(f)->database && offset < s_to && offset + amount > s_from) {
            errno = EIO;
            return SQLITE_IOERR_READ;
        }
        return real(f)->pMethods->xRead(real(f), out, amount, offset);
    }
    static int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
    {
        auto *file = reinterpret_cast<File *>(f);
        file->system = reinterpret_cast<sqlite3_file *>(file + 1);
        file->database = flags & SQLITE_OPEN_MAIN_DB;
        const int rc = s_system->xOpen(s_system, name, file->system, flags, outFlags);
        if (rc == SQLITE_OK && file->system->pMethods) {
            static sqlite3_io_methods methods;
            methods = *file->system->pMethods;
            methods.xClose = [](sqlite3_file *f) { return real(f)->pMethods->xClose(real(f)); };
            methods.xRead = read;
            methods.xWrite = [](sqlite3_file *f, const void *in, int n, sqlite3_int64 at) { return real(f)->pMethods->xWrite(real(f), in, n, at); };
            methods.xTruncate = [](sqlite3_file *f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); };
            methods.xSync = [](sqlite3_file *f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
            methods.xFileSize = [](sqlite3_file *f, sqlite3_int64 *size) { return real(f)->pMethods->xFileSize(real(f), size); };
            methods.xLock = [](sqlite3_file *f, int level) { return real(f)->pMethods->xLock(real(f), level); };
            methods.xUnlock = [](sqlite3_file *f, int level) { return real(f)->pMethods->xUnlock(real(f), level); };
            methods.xCheckReservedLock = [](sqlite3_file *f, int *r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); };
            methods.xFileControl = [](sqlite3_file *f, int op, void *arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); };
            methods.xSectorSize = [](sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); };
            methods.xDeviceCharacteristics = [](sqlite3_file *f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); };
            methods.iVersion = 1;
            f->pMethods = &methods;
        } else {
            f->pMethods = nullptr;
        }
        return rc;
    }

    static inline sqlite3_vfs *s_system = nullptr;
    static inline qint64 s_from = 0;
    static inline qint64 s_to = 0;
    sqlite3_vfs m_vfs{};
};

// A bad sector anywhere in the catalogue, past the first bytes read before SQLite opens it too,
// keeps the system's reason (EIO: the disk failed), told as those first bytes' error is told; the
// standard error has the system's words and, where SQLite met it, SQLite's.
TEST_F(DatabaseJudge, ADiskErrorDeepInTheCatalogueKeepsTheSystemsReason)
{
    const struct
    {
        const char *what;
        qint64 from;
        const char *sqliteWords; // nullptr: SQLite does not read there itself
    } cases[] = {
        {"in page 1, after its first 100 bytes", 200, "disk I/O error"},
        {"in a page of the filler, which only the copy reads", 20 * 4096 + 10, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db::ReadFailure failure;
        {
            const FailingDisk disk(c.from, c.from + 1);
            failure = failureOf(path);
        }
        EXPECT_STREQ(db::nameOf(failure.what), "DiskError");
        EXPECT_EQ(failure.file.toStdString(), path.toStdString());
        EXPECT_EQ(failure.systemError, EIO);
        const std::string described = db::describe(failure).toStdString();
        EXPECT_NE(described.find(std::strerror(EIO)), std::string::npos) << described;
        if (c.sqliteWords) {
            EXPECT_NE(described.find(c.sqliteWords), std::string::npos) << described;
        }
    }
    EXPECT_EQ(valuesIn(path), asWritten) << "the disk mended";
}

// A side file whose reads past its header fail as a bad sector fails them.
ssize_t failingPastTheHeader(int fd, void *out, std::size_t size, off_t offset)
{
    if (offset >= 32) {
        errno = EIO;
        return -1;
    }
    return ::pread(fd, out, size, offset);
}

// A bad sector in the -journal of a change left half-saved, or in the -wal of changes waiting,
// keeps the system's reason and names that file for what it is.
TEST_F(DatabaseJudge, ADiskErrorInASideFileNamesThatFile)
{
    struct Reset
    {
        ~Reset() { db::read::setSideFileRead(nullptr); }
    } reset;
    leaveAHalfSavedChange(path, "UPDATE Valores SET RA = 99");
    db::read::setSideFileRead(failingPastTheHeader);
    db::ReadFailure failure = failureOf(path);
    EXPECT_STREQ(db::nameOf(failure.what), "SideDiskError");
    EXPECT_EQ(failure.file.toStdString(), QString(path + u"-journal"_s).toStdString());
    EXPECT_EQ(failure.systemError, EIO);
    db::read::setSideFileRead(nullptr);
    EXPECT_EQ(valuesIn(path), asWritten);

    QFile::remove(path + u"-journal"_s);
    writeDatabase(path, u"PRAGMA journal_mode=WAL;"_s);
    const ChildRun run = runInChild([] {}, [this](QByteArray &) {
        sqlite3 *writer = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr);
        return sqlite3_exec(writer, "PRAGMA wal_autocheckpoint=0; INSERT INTO Valores VALUES (12, 'nueva', 7)", nullptr,
                            nullptr, nullptr);
    });
    ASSERT_TRUE(run.exited && run.status == 0);
    db::read::setSideFileRead(failingPastTheHeader);
    failure = failureOf(path);
    EXPECT_STREQ(db::nameOf(failure.what), "SideDiskError");
    EXPECT_EQ(failure.file.toStdString(), QString(path + u"-wal"_s).toStdString());
    EXPECT_EQ(failure.systemError, EIO);
}

// Figures are the file's own: a header whose page count SQLite does not trust tells no size, so a
// file cut short lacks pages, with no size invented for them; a file too large for the program is
// told so, with its own size, whatever its header counts; a header SQLite does not know (its
// schema format) is told as that, with SQLite's own words, as SQLite tells it of a copy.
TEST(DatabaseFigures, OnlyTheFiguresTheFileTellsAreTold)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray whole = fixtureBytes();
    QByteArray untrusted = whole;
    untrusted[95] = char(untrusted[95] + 1);
    QByteArray newer = whole;
    newer[47] = 5; // schema format 5: after SQLite's 4
    const QString cut = scratch::writeFile(dir, u"antiguo.sqlite"_s, untrusted.chopped(1));
    const QString large = scratch::writeFile(dir, u"grande.sqlite"_s, untrusted);
    ASSERT_EQ(::truncate(QFile::encodeName(large).constData(), 3'000'000'000LL), 0);
    const QString unknown = scratch::writeFile(dir, u"moderno.sqlite"_s, newer);
    const struct
    {
        QString file;
        const char *what;
        qint64 bytes;
        qint64 needed;
    } cases[] = {
        {cut, "CutShort", whole.size() - 1, -1},
        {large, "TooLarge", 3'000'000'000LL, -1},
        {unknown, "UnknownFormat", -1, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const db::ReadFailure failure = failureOf(c.file);
        EXPECT_STREQ(db::nameOf(failure.what), c.what);
        EXPECT_EQ(failure.file.toStdString(), c.file.toStdString());
        EXPECT_EQ(failure.bytes, c.bytes);
        EXPECT_EQ(failure.needed, c.needed);
    }
    EXPECT_EQ(sqliteReads(unknown, "SELECT count(*) FROM Valores"), "SQLite: unsupported file format");
    EXPECT_EQ(failureOf(unknown).detail.toStdString(), "unsupported file format");
}

// A catalogue in WAL mode, a row added and left waiting in -wal.
class DatabaseWalJudge : public DatabaseJudge
{
protected:
    void SetUp() override
    {
        DatabaseJudge::SetUp();
        writeDatabase(path, u"PRAGMA journal_mode=WAL;"_s);
    }
    QString wal() const { return path + u"-wal"_s; }
    void leaveAChangeInTheWal()
    {
        const ChildRun run = runInChild([] {}, [this](QByteArray &) {
            sqlite3 *writer = nullptr;
            sqlite3_open_v2(path.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr);
            return sqlite3_exec(writer, "PRAGMA wal_autocheckpoint=0; INSERT INTO Valores VALUES (12, 'nueva', 7)",
                                nullptr, nullptr, nullptr);
        });
        ASSERT_TRUE(run.exited && run.status == 0);
        ASSERT_GT(QFileInfo(wal()).size(), 32);
    }
};

// A -wal SQLite takes no frame from is read as SQLite reads it, through a copy of the same files:
// one whose header checksum fails (a torn write of its header), one of its header alone, and one
// whose frames are of an earlier round (a writer ended once it had begun a new round, its header
// written). Beside a copy of the catalogue cut short, such a -wal changes nothing: the copy is told
// cut short with the figures it has without it.
TEST_F(DatabaseWalJudge, AWalSQLiteTakesNoFrameFromIsReadAsSQLiteReadsIt)
{
    const struct
    {
        const char *what;
        std::function<void()> leave;
    } cases[] = {
        {"a torn header",
         [this] {
             leaveAChangeInTheWal();
             overwrite(wal(), 24, QByteArray(1, char(headerOf(wal())[24] ^ 0x5A)));
         }},
        {"its header alone",
         [this] {
             leaveAChangeInTheWal();
             ASSERT_EQ(::truncate(QFile::encodeName(wal()).constData(), 32), 0);
         }},
        {"frames of an earlier round",
         [this] {
             const ChildRun run = runInChild([] {}, [this](QByteArray &) {
                 return endInCommit::runAndEnd(path,
                                               "PRAGMA wal_autocheckpoint=0; INSERT INTO Valores VALUES (12, 'nueva', 7); "
                                               "UPDATE Relleno SET Texto = 'antes' WHERE ID % 10 = 0; PRAGMA wal_checkpoint;",
                                               "INSERT INTO Valores VALUES (13, 'otra', 8)", {.walHeader = true});
             });
             ASSERT_TRUE(run.exited && run.status == 42) << run.status;
             ASSERT_GT(QFileInfo(wal()).size(), 32);
         }},
    };
    const char *const rows = "SELECT count(*), group_concat(Nombre, ',') FROM Valores";
    QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(wal());
        QFile::remove(path + u"-shm"_s);
        ASSERT_NO_FATAL_FAILURE(c.leave());
        QFile::remove(path + u"-shm"_s);
        const std::string sqlite = sqliteReads(path, rows);
        ASSERT_EQ(sqlite.rfind("SQLite", 0), std::string::npos) << sqlite;
        try {
            db::Connection conn;
            conn.open(path);
            db::RecordSet rs = conn.execute(QString::fromLatin1(rows));
            EXPECT_EQ(rs.field(rs.fieldName(0)).toText().toStdString() + '|' + rs.field(rs.fieldName(1)).toText().toStdString()
                          + '\n',
                      sqlite);
        } catch (const db::ReadError &e) {
            ADD_FAILURE() << told(e);
        }

        const QString copy = cutCopy(copies, 2 * 4096);
        const db::ReadFailure beside = failureOf(copy);
        QFile::remove(copy + u"-wal"_s);
        const db::ReadFailure alone = failureOf(copy);
        EXPECT_STREQ(db::nameOf(beside.what), "CutShort");
        EXPECT_STREQ(db::nameOf(alone.what), "CutShort");
        EXPECT_EQ(beside.bytes, alone.bytes);
        EXPECT_EQ(beside.needed, alone.needed);
        EXPECT_EQ(beside.bytes, 2 * 4096);
        EXPECT_EQ(beside.needed, number32(headerOf(path), 28) * 4096);
    }
}

// SQLite's lock page, the page at 1 GiB, which SQLite never writes or reads: a catalogue past it,
// of pages of 64 KiB, its free pages holes of a sparse file. A writer took a free page and ended
// after its commit's first write; the file then lost what lies from the lock page on. Its -journal
// restores the page past the lock page, and SQLite reads the catalogue whole: so does the read, up
// to the bytes it copies, the lock page among them. (Read through the VFS alone: the whole copy of
// a gigabyte would take seconds.)
TEST(DatabaseLockPage, AJournalThatRestoresPagesPastTheLockPageReadsWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"BaseDatos.sqlite"_s);
    writeDatabase(path, u"PRAGMA page_size = 65536; CREATE TABLE t (x); INSERT INTO t VALUES ('antes');"_s);
    constexpr qint64 page = 65536;
    constexpr qint64 lockPage = (qint64(1) << 30) / page + 1;
    constexpr qint64 pages = lockPage + 1;
    // Pages 3 to the one before the lock page are free, listed by the last page, past the lock page.
    QByteArray trunk(page, '\0');
    const auto put = [](QByteArray &bytes, qint64 at, qint64 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char(value >> (24 - 8 * i));
    };
    put(trunk, 4, lockPage - 3);
    for (qint64 leaf = 3; leaf < lockPage; ++leaf)
        put(trunk, 8 + 4 * (leaf - 3), leaf);
    QByteArray header = headerOf(path);
    put(header, 28, pages);
    put(header, 32, pages);
    put(header, 36, lockPage - 2);
    header.replace(92, 4, header.mid(24, 4));
    overwrite(path, 0, header);
    overwrite(path, (pages - 1) * page, trunk);
    ASSERT_EQ(sqliteReads(path, "PRAGMA integrity_check"), "ok\n");

    ASSERT_TRUE(endInCommit::changeAndEnd(path, "INSERT INTO t VALUES (zeroblob(100000))", {.databaseWrites = 1}));
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), (lockPage - 1) * page), 0);
    ASSERT_EQ(sqliteReads(path, "SELECT count(*), group_concat(typeof(x)) FROM t"), "1|text\n");
    ASSERT_EQ(sqliteReads(path, "PRAGMA integrity_check"), "ok\n");

    db::read::PrivateVfs vfs(path);
    sqlite3 *source = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &source, SQLITE_OPEN_READWRITE, vfs.vfsName()), SQLITE_OK);
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(source, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    EXPECT_TRUE(vfs.catalogueWhole()) << (vfs.failure() ? db::describe(*vfs.failure()).toStdString() : "");
    QByteArray around(3 * page, '\0');
    EXPECT_TRUE(vfs.readCatalogue((lockPage - 2) * page, around.data(), around.size()))
        << (vfs.failure() ? db::describe(*vfs.failure()).toStdString() : "");
    EXPECT_EQ(around.mid(2 * page), trunk) << "the page past the lock page, as the -journal restores it";
    sqlite3_close(source);
}

// SQLite keeps the temporary data of the copy's queries in memory: a sort of megabytes, of a
// catalogue of tens of thousands of rows, writes nothing in the temporary folder (SQLite's own, set
// here to one the test watches). Where memory runs out, the failure says so.
TEST(DatabaseTemporaryData, SortsStayInMemory)
{
    QTemporaryDir dir;
    QTemporaryDir temporary;
    ASSERT_TRUE(dir.isValid() && temporary.isValid());
    const QString path = dir.filePath(u"BaseDatos.sqlite"_s);
    writeDatabase(path, QString::fromUtf8(dbfixture::fixtureSql)
                            + u"CREATE TABLE Relleno (ID INTEGER PRIMARY KEY, Texto TEXT); WITH RECURSIVE n(i) AS (SELECT 1 "
                              "UNION ALL SELECT i + 1 FROM n WHERE i < 40000) INSERT INTO Relleno SELECT i, printf('%.100d', "
                              "i * 7919 % 40000) FROM n;"_s);
    char *const previous = sqlite3_temp_directory;
    sqlite3_temp_directory = sqlite3_mprintf("%s", QFile::encodeName(temporary.path()).constData());
    struct Restore
    {
        char *previous;
        ~Restore()
        {
            sqlite3_free(std::exchange(sqlite3_temp_directory, previous));
            sqlite3_hard_heap_limit64(0);
        }
    } restore{previous};
    const auto before = folderState(temporary.path());
    db::Connection conn;
    conn.open(path);
    const auto sorted = [&conn] {
        qint64 rows = 0;
        for (db::RecordSet rs = conn.execute(u"SELECT Texto FROM Relleno ORDER BY Texto DESC"_s); !rs.eof(); rs.moveNext())
            ++rows;
        return rows;
    };
    EXPECT_EQ(sorted(), 40000);
    EXPECT_EQ(conn.execute(u"SELECT count(*) AS n FROM (SELECT DISTINCT Texto FROM Relleno)"_s)[u"n"_s].toInt32(), 40000);
    EXPECT_EQ(folderChanges(before, folderState(temporary.path())), "");

    sqlite3_hard_heap_limit64(sqlite3_memory_used() + (1 << 20));
    try {
        sorted();
        ADD_FAILURE() << "a sort of 4 MB within 1 MB";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.message().toStdString(), "No hay memoria suficiente para leer la tabla Relleno de la base de datos.");
    }
    EXPECT_EQ(folderChanges(before, folderState(temporary.path())), "");
}

// Names that are not UTF-8 (byte E1, «á» in Latin-1, as an old Windows disk names a file): a link
// by the catalogue's name to such a name reads through it, as SQLite reads through it; a catalogue
// in a folder so named reads by the bytes of its path; and a failure names such a file with that
// byte written by its code.
TEST(DatabaseNames, NamesThatAreNotUtf8AreReadByTheirBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path()) + "/Cat\xE1logos";
    const MadeFolder made(folder);
    ASSERT_TRUE(made.made);
    const QByteArray file = folder + "/Cat\xE1logo.sqlite";
    const QByteArray bytes = fixtureBytes();
    const int out = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(out, 0);
    ASSERT_EQ(::write(out, bytes.constData(), std::size_t(bytes.size())), bytes.size());
    ::close(out);

    const QString link = dir.filePath(u"BaseDatos.sqlite"_s);
    ASSERT_EQ(::symlink(file.constData(), QFile::encodeName(link).constData()), 0);
    sqlite3 *plain = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(link).constData(), &plain, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt *stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(plain, "SELECT count(*) FROM Valores", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 11) << "SQLite reads through the link";
    sqlite3_finalize(stmt);
    sqlite3_close(plain);
    EXPECT_EQ(valuesIn(link), asWritten);

    db::Connection conn;
    conn.open(file);
    EXPECT_EQ(conn.execute(u"SELECT count(*) AS n FROM Valores"_s)[u"n"_s].toInt32(), 11);
    try {
        db::Connection missing;
        missing.open(QByteArray(folder + "/BaseDatos.sqlite"));
        ADD_FAILURE() << "a file that is not there was read";
    } catch (const db::ReadError &e) {
        EXPECT_STREQ(db::nameOf(e.failure().what), "Missing");
        EXPECT_EQ(e.failure().file.toStdString(), QString(dir.path() + u"/Cat[E1]logos/BaseDatos.sqlite"_s).toStdString());
    }
    EXPECT_EQ(db::shownPath("/opt/Arcilex\xE1/a\xC3\xB1o\xC3/\xED\xA0\x80\xF4\x90\x80\x80.sqlite").toStdString(),
              "/opt/Arcilex[E1]/año[C3]/[ED][A0][80][F4][90][80][80].sqlite");
}

} // namespace
