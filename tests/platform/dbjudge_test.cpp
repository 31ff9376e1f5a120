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
#include <functional>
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

// A change left half-saved: a writer ended after the second page its commit wrote, the catalogue
// the same size. The files read as before the change, as SQLite reads a copy of them; without the
// -journal the file would read half-saved. A copy of the catalogue cut short beside that sound
// -journal is cut short, told with the figures of the catalogue as SQLite sees it once undone,
// whatever its header on disk: the -journal is not to blame.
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
}

// A commit that made the catalogue longer ended once it had written page 1 (the header on disk
// counts the new pages, the -journal the old ones), and a copy then lost the file's last page.
// Undoing the change, SQLite writes a page of zeros to make the file as long as the -journal says
// it was: that page nobody holds. The copy is cut short, with the size of the catalogue once
// undone, whatever the lost page held: a page of a table, or the last page of a long text of a
// table the program does not read, which SQLite itself reads with zeros in it.
TEST(DatabaseOnePageShort, ACopyOnePageShortBesideItsJournalIsToldCutShort)
{
    const struct
    {
        const char *what;
        const char *last; // what the catalogue's last page holds
        const char *zeros; // a query whose rows show SQLite's reading of that page, or nullptr
    } cases[] = {
        {"a page of a table", "CREATE TABLE Relleno (ID INTEGER PRIMARY KEY, Texto TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                              "ALL SELECT i + 1 FROM n WHERE i < 1500) INSERT INTO Relleno SELECT i, printf('%.100d', i) FROM n;",
         nullptr},
        {"the end of a long text", "CREATE TABLE Notas (Texto TEXT); INSERT INTO Notas VALUES (printf('%.20000d', 7));",
         "SELECT instr(Texto, char(0)) > 0 FROM Notas"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(u"BaseDatos.sqlite"_s);
        writeDatabase(path, QString::fromUtf8(dbfixture::fixtureSql) + QString::fromUtf8(c.last));
        const qint64 whole = QFileInfo(path).size();
        ASSERT_TRUE(endInCommit::changeAndEnd(path, "UPDATE Valores SET RA = 99; CREATE TABLE Mas AS WITH RECURSIVE n(i) AS "
                                                    "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) SELECT i, "
                                                    "printf('%.100d', i) AS t FROM n;",
                                              {.databaseWrites = 1}));
        ASSERT_GT(number32(headerOf(path), 28) * 4096, whole) << "the header on disk counts the new pages";
        ASSERT_EQ(number32(headerOf(path + u"-journal"_s), 16) * 4096, whole);
        ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), whole - 4096), 0);
        if (c.zeros) {
            EXPECT_EQ(sqliteReads(path, c.zeros), "1\n") << "SQLite reads the page of zeros it wrote";
        }
        const db::ReadFailure failure = failureOf(path);
        EXPECT_STREQ(db::nameOf(failure.what), "CutShort") << db::describe(failure).toStdString();
        EXPECT_EQ(failure.bytes, whole - 4096);
        EXPECT_EQ(failure.needed, whole);
    }
}

// A -journal that says the catalogue was longer than the file is judged on the catalogue as SQLite
// sees it once undone. Where the header SQLite then reads counts pages the file holds, the rest is
// what lies past them, and SQLite reads the catalogue whole: so does the read. Where SQLite does
// not trust the count, it reads the pages the -journal claims; beside a file that holds all it
// counts itself (its own size), the -journal is to blame, and a copy made again as the notice
// says would not mend it.
TEST_F(DatabaseJudge, AJournalThatClaimsMorePagesIsJudgedOnTheCatalogueOnceUndone)
{
    const QByteArray original = [this] {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    const qint64 pages = original.size() / 4096;
    // A writer's change left half-saved on the catalogue, which first gets `header` (bytes from 92).
    const auto halfSaved = [&](const char *sql, int writes, const QByteArray &header) {
        scratch::writeFile(dir, u"BaseDatos.sqlite"_s, original);
        QFile::remove(path + u"-journal"_s);
        if (!header.isEmpty())
            overwrite(path, 92, header);
        ASSERT_TRUE(endInCommit::changeAndEnd(path, sql, {.databaseWrites = writes}));
    };
    const QByteArray untrusted = bytes32(number32(original, 92) + 1);
    const char *const grows = "UPDATE Valores SET RA = 99; CREATE TABLE Mas AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                              "SELECT i + 1 FROM n WHERE i < 3000) SELECT i, printf('%.100d', i) AS t FROM n;";
    const char *const changes = "UPDATE Valores SET RA = 99; UPDATE Relleno SET Texto = 'cambiado' WHERE ID % 100 = 0;";
    const struct
    {
        const char *what;
        std::function<void()> leave;
        qint64 claimed; // the pages the -journal says the catalogue had
        std::string expected; // empty: as SQLite reads a copy
    } cases[] = {
        {"a commit that made it longer, ended after page 1, two pages more", [&] { halfSaved(grows, 1, {}); }, pages + 2, {}},
        {"a commit ended after its second page, three pages more", [&] { halfSaved(changes, 2, {}); }, pages + 3, {}},
        {"a million pages", [&] { halfSaved(changes, 2, {}); }, 1'000'000, {}},
        {"a whole file whose count SQLite does not trust, three pages more",
         [&] {
             halfSaved(changes, 2, untrusted);
             // The writer's page 1 counts what SQLite trusts; on disk it is an old writer's too.
             overwrite(path, 92, bytes32(number32(headerOf(path), 24) + 7));
         },
         pages + 3, "SideDamaged BaseDatos.sqlite-journal"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(c.leave());
        overwrite(path + u"-journal"_s, 16, bytes32(c.claimed));
        const auto before = folderState(dir.path());
        sqlite3_memory_highwater(1);
        const std::string read = valuesIn(path);
        EXPECT_LT(sqlite3_memory_highwater(1), 64 << 20) << "bytes held at once";
        if (c.expected.empty()) {
            EXPECT_EQ(read, sqliteValuesIn(path));
            EXPECT_EQ(read, asWritten);
        } else {
            EXPECT_EQ(read, c.expected);
            EXPECT_NE(sqliteReads(path, "PRAGMA integrity_check"), "ok\n") << "SQLite finds pages nobody holds";
        }
        EXPECT_EQ(folderChanges(before, folderState(dir.path())), "");
    }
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

// A bad sector in page 1, past the first bytes read before SQLite opens it, beside a change left
// half-saved: the -journal restores page 1 whole, and neither SQLite nor the read needs the bytes
// on disk. The files read as SQLite reads a copy of them.
TEST_F(DatabaseJudge, ABadSectorInAPageTheJournalRestoresIsNotRead)
{
    leaveAHalfSavedChange(path, "UPDATE Valores SET RA = 99");
    const std::string sqlite = sqliteValuesIn(path);
    ASSERT_EQ(sqlite, asWritten);
    for (const qint64 from : {200, 4000}) {
        SCOPED_TRACE(from);
        const FailingDisk disk(from, from + 1);
        EXPECT_EQ(valuesIn(path), sqlite);
    }
}

// A bad sector in the -journal of a change left half-saved, or in the -wal of changes waiting,
// past its header, keeps the system's reason and names that file for what it is.
TEST_F(DatabaseJudge, ADiskErrorInASideFileNamesThatFile)
{
    leaveAHalfSavedChange(path, "UPDATE Valores SET RA = 99");
    const std::string journal = readUnderFaults("eio:-journal:32", path);
    EXPECT_EQ(journal.substr(0, journal.find('\n')), "SideDiskError BaseDatos.sqlite-journal");
    EXPECT_NE(journal.find(QString(path + u"-journal"_s).toStdString() + " (" + std::strerror(EIO) + ")"), std::string::npos)
        << journal;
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
    const std::string wal = readUnderFaults("eio:-wal:32", path);
    EXPECT_EQ(wal.substr(0, wal.find('\n')), "SideDiskError BaseDatos.sqlite-wal");
    EXPECT_NE(wal.find(QString(path + u"-wal"_s).toStdString() + " (" + std::strerror(EIO) + ")"), std::string::npos) << wal;
}

// Figures are the file's own: a header whose page count SQLite does not trust tells no size, so a
// file cut short lacks pages, with no size invented for them; a file too large for the program is
// told so, with its own size, whatever its header counts, or the size of its pages where the last
// one made whole is what passes the limit; a header SQLite does not know (its schema format) is
// told as that, with SQLite's own words, as SQLite tells it of a copy.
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
    // As large as the program reads, but not a whole number of pages: its last one, made whole,
    // takes it past.
    const QString largest = scratch::writeFile(dir, u"justo.sqlite"_s, untrusted);
    ASSERT_EQ(::truncate(QFile::encodeName(largest).constData(), db::largestCatalogue), 0);
    const struct
    {
        QString file;
        const char *what;
        qint64 bytes;
        qint64 needed;
    } cases[] = {
        {cut, "CutShort", whole.size() - 1, -1},
        {large, "TooLarge", 3'000'000'000LL, -1},
        {largest, "TooLarge", db::largestCatalogue, (db::largestCatalogue / 4096 + 1) * 4096},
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
// one whose header checksum fails (a torn write of its header), one of its header alone, one whose
// frames are of an earlier round (a writer ended once it had begun a new round, its header
// written), one of zeros (blocks a crash left allocated and never written) and one of another
// program's bytes. Beside a copy of the catalogue cut short, such a -wal changes nothing: the copy
// is told cut short with the figures it has without it.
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
        {"zeros of its header", [this] { scratch::writeFile(dir, u"BaseDatos.sqlite-wal"_s, QByteArray(32, '\0')); }},
        {"zeros of its header and a frame", [this] { scratch::writeFile(dir, u"BaseDatos.sqlite-wal"_s, QByteArray(4152, '\0')); }},
        {"zeros of 64 KiB", [this] { scratch::writeFile(dir, u"BaseDatos.sqlite-wal"_s, QByteArray(65536, '\0')); }},
        {"another program's bytes", [this] { scratch::writeFile(dir, u"BaseDatos.sqlite-wal"_s, QByteArray("notas ").repeated(99)); }},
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
        EXPECT_EQ(programReads(path, rows), sqlite);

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

// A -wal whose pages are of another size than the catalogue's is another catalogue's: told as that
// -wal, not as the catalogue, which is sound without it. A file cut short while a change waits in
// -wal is told with SQLite's own words for the standard error.
TEST_F(DatabaseWalJudge, WhatDoesNotFitTheCatalogueIsToldAsItIs)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString small = other.filePath(u"BaseDatos.sqlite"_s);
    writeDatabase(small, u"PRAGMA page_size = 1024;"_s + QString::fromUtf8(dbfixture::fixtureSql) + u"PRAGMA journal_mode=WAL;"_s);
    const ChildRun run = runInChild([] {}, [&small](QByteArray &) {
        sqlite3 *writer = nullptr;
        sqlite3_open_v2(small.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr);
        return sqlite3_exec(writer, "PRAGMA wal_autocheckpoint=0; INSERT INTO Valores VALUES (12, 'nueva', 7)", nullptr,
                            nullptr, nullptr);
    });
    ASSERT_TRUE(run.exited && run.status == 0);
    ASSERT_TRUE(QFile::copy(small + u"-wal"_s, wal()));
    const db::ReadFailure mismatch = failureOf(path);
    EXPECT_STREQ(db::nameOf(mismatch.what), "SideMismatch");
    EXPECT_EQ(mismatch.file.toStdString(), wal().toStdString());
    QFile::remove(wal());
    EXPECT_EQ(valuesIn(path), asWritten) << "sound without it";

    leaveAChangeInTheWal();
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 8192), 0);
    const db::ReadFailure cut = failureOf(path);
    EXPECT_STREQ(db::nameOf(cut.what), "CutShort");
    EXPECT_EQ(cut.detail.toStdString(), "database disk image is malformed");
}

// Headers SQLite reads, read as SQLite reads a copy of the same files: a read version (byte 19) of
// 2, SQLite's WAL mode, whatever the write version (byte 18) beside it; and SQLite's mark or the
// page size damaged on disk where a -journal or -wal beside the file holds page 1 whole.
TEST(DatabaseHeader, AHeaderSQLiteReadsIsReadAsSQLiteReadsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"BaseDatos.sqlite"_s);
    const auto catalogue = [&path](const QString &more) {
        for (const QString &suffix : {u""_s, u"-journal"_s, u"-wal"_s, u"-shm"_s})
            QFile::remove(path + suffix);
        writeDatabase(path, QString::fromUtf8(dbfixture::fixtureSql) + more);
    };
    // Page 1 changed in -wal, with a table and a row, left there.
    const auto walHoldsPageOne = [&] {
        catalogue(u"PRAGMA journal_mode=WAL;"_s);
        const ChildRun run = runInChild([] {}, [&path](QByteArray &) {
            sqlite3 *writer = nullptr;
            sqlite3_open_v2(path.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr);
            return sqlite3_exec(writer, "PRAGMA wal_autocheckpoint=0; CREATE TABLE Nueva (x); INSERT INTO Valores VALUES (12, "
                                        "'nueva', 7)",
                                nullptr, nullptr, nullptr);
        });
        ASSERT_TRUE(run.exited && run.status == 0);
        QFile::remove(path + u"-shm"_s);
    };
    const auto versions = [&](char write, char read) { overwrite(path, 18, QByteArray() + write + read); };
    const struct
    {
        const char *what;
        std::function<void()> leave;
    } cases[] = {
        {"read version 2, write version 1", [&] { catalogue({}), versions(1, 2); }},
        {"read version 2, write version 3", [&] { catalogue({}), versions(3, 2); }},
        {"read version 2, write version 34, beside a -wal of its header alone",
         [&] {
             walHoldsPageOne();
             ASSERT_EQ(::truncate(QFile::encodeName(path + u"-wal"_s).constData(), 32), 0);
             versions(34, 2);
         }},
        {"SQLite's mark damaged, page 1 in a -journal",
         [&] {
             catalogue({});
             leaveAHalfSavedChange(path, "UPDATE Valores SET RA = 99");
             overwrite(path, 0, "No es SQLite.");
         }},
        {"the page size damaged, page 1 in a -journal",
         [&] {
             catalogue({});
             leaveAHalfSavedChange(path, "UPDATE Valores SET RA = 99");
             overwrite(path, 16, QByteArray(2, '\x03'));
         }},
        {"SQLite's mark damaged, page 1 in -wal", [&] { walHoldsPageOne(), overwrite(path, 0, "No es SQLite."); }},
        {"the page size damaged, page 1 in -wal", [&] { walHoldsPageOne(), overwrite(path, 16, QByteArray(2, '\x03')); }},
    };
    const char *const rows = "SELECT count(*), group_concat(Nombre, ',') FROM Valores";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(c.leave());
        const std::string sqlite = sqliteReads(path, rows);
        ASSERT_EQ(sqlite.rfind("SQLite", 0), std::string::npos) << sqlite;
        EXPECT_EQ(programReads(path, rows), sqlite);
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

// A catalogue in a folder whose path passes the 512 bytes SQLite's own VFS takes, as deep folders
// of a network share or a synchronised folder may: read as SQLite reads a copy of the same files
// elsewhere, alone, beside a change left half-saved and with changes waiting in -wal.
TEST(DatabaseNames, AFolderOfALongPathIsReadAsAnyOther)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString folder = dir.path();
    while (folder.size() < 600)
        folder += u"/Catálogos de soluciones de fábrica"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    // SQLite itself cannot write there: the files are made beside the long folder and moved in.
    const QString made = dir.filePath(u"BaseDatos.sqlite"_s);
    const QString path = folder + u"/BaseDatos.sqlite"_s;
    const char *const rows = "SELECT count(*), group_concat(Nombre || '=' || RA, ',') FROM Valores";
    const struct
    {
        const char *what;
        std::function<void()> leave;
    } cases[] = {
        {"alone", [] {}},
        {"a change left half-saved", [&] { leaveAHalfSavedChange(made, "UPDATE Valores SET RA = 99"); }},
        {"changes waiting in -wal",
         [&] {
             writeDatabase(made, u"PRAGMA journal_mode=WAL;"_s);
             const ChildRun run = runInChild([] {}, [&made](QByteArray &) {
                 sqlite3 *writer = nullptr;
                 sqlite3_open_v2(made.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr);
                 return sqlite3_exec(writer, "PRAGMA wal_autocheckpoint=0; INSERT INTO Valores VALUES (12, 'nueva', 7)",
                                     nullptr, nullptr, nullptr);
             });
             ASSERT_TRUE(run.exited && run.status == 0);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &suffix : {u""_s, u"-journal"_s, u"-wal"_s, u"-shm"_s})
            QFile::remove(path + suffix);
        writeDatabase(made, QString::fromUtf8(dbfixture::fixtureSql));
        ASSERT_NO_FATAL_FAILURE(c.leave());
        for (const QString &suffix : {u""_s, u"-journal"_s, u"-wal"_s}) {
            if (QFile::exists(made + suffix)) {
                ASSERT_TRUE(QFile::rename(made + suffix, path + suffix));
            }
        }
        QFile::remove(made + u"-shm"_s);
        const std::string sqlite = sqliteReads(path, rows);
        ASSERT_EQ(sqlite.rfind("SQLite", 0), std::string::npos) << sqlite;
        EXPECT_EQ(programReads(path, rows), sqlite);
    }
}

} // namespace
