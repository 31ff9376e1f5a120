// The catalogue file read at start-up, as other programs may leave it: what is refused and why,
// damage wherever it lies, changes left half-saved or waiting in -wal, the files SQLite keeps
// beside it, rights, and another program writing it meanwhile. Nothing on disk changes.
#include "childprocess.h"
#include "databasefile.h"
#include "dbfixture.h"
#include "platform/db/database.h"
#include "platform/db/memorycopy.h"
#include "platform/db/filestate.h"
#include "platform/db/readfailure.h"
#include "readtest.h"
#include "scratchfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dbfixture;
using namespace readtest;

// The fixture's page `page` (from 1) overwritten with zeros, as a disk fault or a copy cut short
// leaves one.
void zeroPage(const QString &path, int page)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &stmt, nullptr);
    sqlite3_step(stmt);
    const int size = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    ASSERT_TRUE(f.seek(qint64(page - 1) * size));
    ASSERT_EQ(f.write(QByteArray(size, '\0')), size);
}

int rootPage(const QString &path, const char *name)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
    const int page = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return page;
}

// Files that are not a catalogue are told each as what it is, and stay as they were: at once, or,
// where a truncation under way could show the file so (empty, or shorter than its header says),
// once it was watched unchanged for a moment.
TEST(DatabaseOpen, FilesThatAreNotACatalogueAreToldEachAsItIs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray whole = fixtureBytes();
    ASSERT_GT(whole.size(), 8192);
    const auto write = [&dir](const QString &name, const QByteArray &bytes) { return scratch::writeFile(dir, name, bytes); };
    // A header whose page count SQLite does not trust (an old writer's): the file's whole pages count.
    QByteArray untrusted = whole;
    untrusted[95] = char(untrusted[95] + 1);
    // A page size SQLite does not take, in a file shorter than a page.
    QByteArray badPageSize = whole.left(3000);
    badPageSize[16] = 0;
    badPageSize[17] = 3;
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"carpeta.sqlite"_s));
    const QString pipe = dir.filePath(u"tuberia.sqlite"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const std::pair<QString, std::string> cases[] = {
        {dir.filePath(u"NoEsta.sqlite"_s), "Missing NoEsta.sqlite"},
        {dir.filePath(u"carpeta.sqlite"_s), "Folder carpeta.sqlite"},
        {pipe, "NotAFile tuberia.sqlite"},
        {write(u"texto.sqlite"_s, QByteArray("Esto no es una base de datos.\n").repeated(100)), "NotADatabase texto.sqlite"},
        {write(u"vacio.sqlite"_s, {}), "Empty vacio.sqlite tras esperar"},
        {write(u"unbyte.sqlite"_s, whole.left(1)), "NotADatabase unbyte.sqlite"},
        {write(u"cabecera.sqlite"_s, whole.left(99)), "CutShort cabecera.sqlite tras esperar"},
        {write(u"tamano.sqlite"_s, badPageSize), "NotADatabase tamano.sqlite"},
        {write(u"pagina.sqlite"_s, whole.left(4096)), "CutShort pagina.sqlite tras esperar"},
        {write(u"menos1.sqlite"_s, whole.chopped(1)), "CutShort menos1.sqlite tras esperar"},
        {write(u"menos2.sqlite"_s, whole.chopped(2)), "CutShort menos2.sqlite tras esperar"},
        {write(u"menos3.sqlite"_s, whole.chopped(3)), "CutShort menos3.sqlite tras esperar"},
        {write(u"antiguo.sqlite"_s, untrusted.chopped(1)), "CutShort antiguo.sqlite tras esperar"},
    };
    const auto before = folderState(dir.path());
    for (const auto &[file, expected] : cases) {
        SCOPED_TRACE(expected);
        const ChildRun run = boundedInChild([&file](QByteArray &out) {
            const auto clock = std::make_shared<CountingClock>();
            const std::string told = valuesIn(file, nullptr, clock);
            out = QByteArray::fromStdString(told + (clock->sleeps ? " tras esperar" : ""));
            return 0;
        });
        ASSERT_TRUE(run.exited) << "the read did not end";
        EXPECT_EQ(run.told.toStdString(), expected);
    }
    EXPECT_EQ(folderChanges(before, folderState(dir.path())), "");
    // What lies past the pages the header gives is not read: a hole of a gigabyte after them, or
    // other bytes.
    for (const QByteArray &after : {QByteArray(), QByteArray("más bytes").repeated(1000)}) {
        SCOPED_TRACE(after.isEmpty() ? "a hole" : "other bytes");
        const QString file = write(u"cola.sqlite"_s, whole + after);
        if (after.isEmpty()) {
            ASSERT_EQ(::truncate(QFile::encodeName(file).constData(), 1LL << 30), 0);
        }
        sqlite3_memory_highwater(1);
        QByteArray digest;
        EXPECT_EQ(valuesIn(file, &digest), asWritten);
        EXPECT_LT(sqlite3_memory_highwater(1), 64 << 20) << "bytes held at once";
        EXPECT_EQ(digest, QCryptographicHash::hash(whole, QCryptographicHash::Sha1));
    }
}

// A file system that gives fewer bytes than asked for and lets a signal interrupt a call (EINTR), as
// a network or FUSE one may: the read reads on and calls again, as SQLite's own does, wherever it
// touches a file: the catalogue's first bytes and its pages, a -journal it undoes, a -wal it reads.
// Each reads as SQLite reads a copy of the same files.
TEST(DatabaseShortReads, ReadsCutShortOrInterruptedAreMadeAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"BaseDatos.sqlite"_s);
    const struct
    {
        const char *what;
        std::function<void()> leave;
    } cases[] = {
        {"the catalogue alone", [&] { writeDatabase(path, QString::fromUtf8(fixtureSql)); }},
        {"a change left half-saved",
         [&] {
             writeDatabase(path, QString::fromUtf8(fixtureSql));
             leaveAHalfSavedChange(path, "UPDATE Valores SET RA = 99");
         }},
        {"changes waiting in -wal",
         [&] {
             writeDatabase(path, QString::fromUtf8(fixtureSql) + u"PRAGMA journal_mode=WAL;"_s);
             const ChildRun run = runInChild([] {}, [&](QByteArray &) {
                 sqlite3 *writer = nullptr;
                 sqlite3_open_v2(path.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr);
                 return sqlite3_exec(writer, "PRAGMA wal_autocheckpoint=0; UPDATE Valores SET RA = 46 WHERE ID = 1", nullptr,
                                     nullptr, nullptr);
             });
             ASSERT_TRUE(run.exited && run.status == 0);
             QFile::remove(path + u"-shm"_s);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &suffix : {u""_s, u"-journal"_s, u"-wal"_s, u"-shm"_s})
            QFile::remove(path + suffix);
        ASSERT_NO_FATAL_FAILURE(c.leave());
        const std::string sqlite = sqliteValuesIn(path);
        ASSERT_EQ(sqlite.rfind("SQLite", 0), std::string::npos) << sqlite;
        EXPECT_EQ(readUnderFaults("short", path), sqlite);
    }
}

// A header that counts more pages than SQLite can hold at once, in a file that long (sparse): told
// as too large, with the file's size and its pages', before any memory is asked for them; never as
// memory that ran out, which closing programs cannot help.
TEST(DatabaseOpen, ACatalogueLargerThanTheProgramCanHoldIsToldWithItsSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes = fixtureBytes();
    const qint64 pageSize = quint8(bytes[16]) << 8 | quint8(bytes[17]);
    ASSERT_EQ(bytes.mid(24, 4), bytes.mid(92, 4)) << "a page count SQLite trusts";
    const qint64 pages = 2'400'000'000LL / pageSize;
    for (int i = 0; i < 4; ++i)
        bytes[28 + i] = char(pages >> (24 - 8 * i));
    const QString file = scratch::writeFile(dir, u"grande.sqlite"_s, bytes);
    ASSERT_EQ(::truncate(QFile::encodeName(file).constData(), pages * pageSize), 0);
    sqlite3_memory_highwater(1);
    const db::ReadFailure failure = failureOf(file);
    EXPECT_LT(sqlite3_memory_highwater(1), 64 << 20) << "bytes held at once";
    EXPECT_STREQ(db::nameOf(failure.what), "TooLarge");
    EXPECT_EQ(failure.bytes, pages * pageSize);
    EXPECT_EQ(failure.needed, pages * pageSize);
    EXPECT_GT(failure.needed, db::largestCatalogue);
}

// A catalogue in SQLite's WAL journal mode: SQLite reads it through a -wal and a -shm file beside
// it, which it makes even to read.
class DatabaseWal : public OpenFolderTest
{
protected:
    void SetUp() override
    {
        writeFixture(u"PRAGMA journal_mode=WAL;"_s);
        ASSERT_FALSE(QFile::exists(wal())) << "the writer's close took its files";
    }
    void TearDown() override { setFolderWritable(true); }

    QString wal() const { return path + u"-wal"_s; }
    QString shm() const { return path + u"-shm"_s; }
    QStringList filesBeside() const
    {
        return QDir(dir.path()).entryList({u"BaseDatos.sqlite-*"_s}, QDir::Files, QDir::Name);
    }
    // What a second program does, in a process of its own: a row added, and left in -wal as a
    // program that ends without closing the file leaves it.
    void leaveAChangeInTheWal()
    {
        const ChildRun run = runInChild([] {}, [this](QByteArray &) {
            sqlite3 *writer = nullptr;
            sqlite3_open_v2(path.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr);
            const int rc = sqlite3_exec(writer,
                                        "PRAGMA wal_autocheckpoint=0; INSERT INTO Valores VALUES (12, 'nueva', 7)",
                                        nullptr, nullptr, nullptr);
            return rc == SQLITE_OK ? 0 : 1;
        });
        ASSERT_TRUE(run.exited && run.status == 0);
        ASSERT_GT(QFileInfo(wal()).size(), 0);
    }
    // The number of rows of Valores, read as the program reads, or the notice that refuses the file.
    static std::string countRows(const QString &path)
    {
        try {
            db::Connection conn;
            conn.open(path);
            return conn.execute(u"SELECT count(*) AS n FROM Valores"_s)[u"n"_s].toText().toStdString();
        } catch (const db::ReadError &e) {
            return told(e);
        }
    }
};

// A file in WAL mode cut short while a change waits in -wal: the pages it lacks are told with the
// file's own size; the size its pages should take is not known (-wal counts them), and not told.
TEST_F(DatabaseWal, ACutShortFileWithAChangeWaitingIsToldWithItsOwnSize)
{
    leaveAChangeInTheWal();
    ASSERT_GT(QFileInfo(path).size(), 8192);
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 8192), 0);
    const db::ReadFailure failure = failureOf(path);
    EXPECT_STREQ(db::nameOf(failure.what), "CutShort");
    EXPECT_EQ(failure.file, path);
    EXPECT_EQ(failure.bytes, 8192);
    EXPECT_EQ(failure.needed, -1);
}

// In a folder the program may write in, it leaves neither file behind once it has read the file,
// unless another program still uses them or -wal holds changes, which are SQLite's to write into
// the file.
TEST_F(DatabaseWal, AWritableFolderKeepsNoFileOfSQLitesOwn)
{
    const QByteArray before = digestOf(path);
    {
        db::Connection first;
        db::Connection second;
        first.open(path);
        EXPECT_TRUE(filesBeside().isEmpty()) << filesBeside().join(u", "_s).toStdString();
        second.open(path);
        EXPECT_TRUE(filesBeside().isEmpty()) << filesBeside().join(u", "_s).toStdString();
        EXPECT_EQ(first.execute(u"SELECT count(*) AS n FROM Valores"_s)[u"n"_s].toText(), u"11"_s);
        EXPECT_EQ(second.execute(u"SELECT count(*) AS n FROM Valores"_s)[u"n"_s].toText(), u"11"_s);
    }
    EXPECT_TRUE(filesBeside().isEmpty()) << filesBeside().join(u", "_s).toStdString();
    EXPECT_EQ(digestOf(path), before);

    // Another program reading the file when this one ends keeps them; they go when it closes.
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t other = fork();
    if (other == 0) {
        sqlite3 *reader = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &reader, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(reader, "SELECT count(*) FROM Valores", nullptr, nullptr, nullptr);
        char c = 1;
        (void)!::write(ready[1], &c, 1);
        (void)!::read(done[0], &c, 1);
        _exit(sqlite3_close(reader) == SQLITE_OK ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(countRows(path), "11");
    EXPECT_EQ(filesBeside().size(), 2) << "in use by the other program";
    (void)!::write(done[1], &c, 1);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    for (int fd : {ready[0], ready[1], done[0], done[1]})
        ::close(fd);
    EXPECT_TRUE(filesBeside().isEmpty()) << "the other program's close took them";
    EXPECT_EQ(countRows(path), "11") << "the file is whole";

    // Changes another program left in -wal are read; the file, -wal, -shm and the folder stay as
    // they were, bytes and times.
    leaveAChangeInTheWal();
    ASSERT_TRUE(QFile::exists(shm()));
    const auto left = folderState(dir.path());
    EXPECT_EQ(countRows(path), "12");
    EXPECT_EQ(folderChanges(left, folderState(dir.path())), "");
}

// In a folder the program may not write in (a program folder under the system's, a read-only
// disk), SQLite cannot make the files: a file that holds all its data is read without them; one
// whose changes wait in -wal is read through the files when both are there, and otherwise from a
// private copy of the two. A link to the file reads as the file, from a folder that may be
// written in or not. Nothing is left beside the file.
TEST_F(DatabaseWal, AReadOnlyFolderReadsWhatTheFileHolds)
{
    QTemporaryDir links;
    ASSERT_TRUE(links.isValid());
    // The link's folder the user may write in: what counts is the folder of the file it leads to.
    ASSERT_TRUE(QFile::setPermissions(links.path(), QFile::permissions(links.path()) | QFile::ReadOther | QFile::WriteOther
                                                        | QFile::ExeOther));
    const QString link = links.filePath(u"BaseDatos.sqlite"_s);
    ASSERT_TRUE(QFile::link(path, link));
    const auto asUser = [](const QString &file) {
        const ChildRun run = asOrdinaryUser([&file](QByteArray &told) {
            told = QByteArray::fromStdString(countRows(file));
            return 0;
        });
        EXPECT_TRUE(run.exited && run.status == 0) << run.status;
        return run.told.toStdString();
    };
    setFolderWritable(false);
    EXPECT_EQ(asUser(path), "11");
    EXPECT_EQ(asUser(link), "11");
    EXPECT_TRUE(filesBeside().isEmpty()) << filesBeside().join(u", "_s).toStdString();

    // An empty -wal left beside it: nothing waits there.
    setFolderWritable(true);
    QFile(wal()).open(QIODevice::WriteOnly);
    setFolderWritable(false);
    EXPECT_EQ(asUser(path), "11");
    EXPECT_EQ(asUser(link), "11");

    // A change waiting in -wal, with its -shm: read through them.
    setFolderWritable(true);
    QFile::remove(wal());
    leaveAChangeInTheWal();
    for (const QString &file : {wal(), shm()})
        QFile::setPermissions(file, QFile::permissions(file) | QFile::ReadOther);
    setFolderWritable(false);
    EXPECT_EQ(asUser(path), "12");
    EXPECT_EQ(asUser(link), "12");

    // Without its -shm, which SQLite cannot make there: read from a copy of the two elsewhere.
    setFolderWritable(true);
    QFile::remove(shm());
    const QByteArray before = digestOf(path);
    const QByteArray waiting = digestOf(wal());
    setFolderWritable(false);
    EXPECT_EQ(asUser(path), "12");
    EXPECT_EQ(asUser(link), "12");
    EXPECT_EQ(filesBeside(), QStringList{u"BaseDatos.sqlite-wal"_s});
    EXPECT_EQ(digestOf(path), before);
    EXPECT_EQ(digestOf(wal()), waiting);
    // So too where SQLite could make -shm: the program makes nothing beside the file.
    setFolderWritable(true);
    EXPECT_EQ(countRows(path), "12");
    EXPECT_EQ(filesBeside(), QStringList{u"BaseDatos.sqlite-wal"_s});
}

class DatabaseRead : public OpenFolderTest
{
protected:
    void SetUp() override { writeFixture(u"CREATE INDEX Cubiertas_RA ON Descripciones_Cubiertas(RA);"_s); }
    void TearDown() override { setFolderWritable(true); }

    // Runs SQL as a maker's program does on the catalogue, with an order of texts and a function of
    // its own.
    void asMaker(const char *sql)
    {
        sqlite3 *maker = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &maker, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_create_collation(maker, "es_ES", SQLITE_UTF8, nullptr, [](void *, int n1, const void *a, int n2, const void *b) {
            const int c = std::memcmp(a, b, std::size_t(std::min(n1, n2)));
            return c != 0 ? -c : n2 - n1; // the other way round from SQLite's own
        });
        sqlite3_create_function(maker, "sin_tildes", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                [](sqlite3_context *c, int, sqlite3_value **v) { sqlite3_result_value(c, v[0]); }, nullptr,
                                nullptr);
        char *err = nullptr;
        EXPECT_EQ(sqlite3_exec(maker, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(maker);
    }
};

// The copy is checked whole as it is read: a damaged page or an index that disagrees with its table
// is told at the open, wherever it lies, whatever rows break a rule their table declares and
// whatever order of texts or function an index uses.
TEST_F(DatabaseRead, DamageIsToldAtTheOpenWhateverBlindsTheCheck)
{
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray whole = original.readAll();
    original.close();
    // A maker's table whose 200 rows break the NOT NULL and CHECK it declares, each a line of
    // SQLite's check.
    const char *const rulesBroken =
        "CREATE TABLE Reglas (ID INTEGER PRIMARY KEY, Texto TEXT); "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) INSERT INTO Reglas SELECT i, NULL FROM n; "
        "PRAGMA writable_schema = ON; "
        "UPDATE sqlite_schema SET sql = 'CREATE TABLE Reglas (ID INTEGER PRIMARY KEY, Texto TEXT NOT NULL CHECK (length(Texto) > 3))' "
        "WHERE name = 'Reglas'; PRAGMA writable_schema = OFF;";
    // A maker's index of Valores made on Nombre and declared on RA: it disagrees with its table.
    const char *const indexDisagrees =
        "CREATE INDEX Valores_Nombre ON Valores(Nombre); PRAGMA writable_schema = ON; "
        "UPDATE sqlite_schema SET sql = 'CREATE INDEX Valores_Nombre ON Valores(RA)' WHERE name = 'Valores_Nombre'; "
        "PRAGMA writable_schema = OFF;";
    const char *const makersOrder = "CREATE INDEX Cubiertas_Elemento ON Descripciones_Cubiertas(elem_constr COLLATE es_ES);";
    const char *const makersFunction = "CREATE INDEX Cubiertas_Tipo ON Descripciones_Cubiertas(sin_tildes(temp));";
    const std::string damaged = "Damaged BaseDatos.sqlite";
    const struct
    {
        const char *what;
        std::vector<const char *> maker;
        const char *zeroed; // the object whose root page is zeroed
        std::string expected;
    } cases[] = {
        {"rows that break their table's rules", {rulesBroken}, nullptr, asWritten},
        {"an index in a maker's order of texts and one on a maker's function", {makersOrder, makersFunction}, nullptr, asWritten},
        {"the root page of an index", {}, "Cubiertas_RA", damaged},
        {"the root page of a table", {}, "Valores", damaged},
        {"an index that disagrees with its table", {indexDisagrees}, nullptr, damaged},
        {"an index that disagrees, beside rows that break their rules", {indexDisagrees, rulesBroken}, nullptr, damaged},
        {"the root page of an index, beside one in a maker's order of texts", {makersOrder}, "Cubiertas_RA", damaged},
        {"the root page of an index, beside one on a maker's function", {makersFunction}, "Cubiertas_RA", damaged},
        {"the root page of a table, beside an index in a maker's order of texts", {makersOrder}, "Valores", damaged},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        scratch::writeFile(dir, u"BaseDatos.sqlite"_s, whole);
        for (const char *sql : c.maker)
            asMaker(sql);
        if (c.zeroed)
            zeroPage(path, rootPage(path, c.zeroed));
        const auto before = folderState(dir.path());
        EXPECT_EQ(valuesIn(path), c.expected);
        EXPECT_EQ(folderChanges(before, folderState(dir.path())), "");
    }
}

// A program that ended in the middle of saving a change left it in the file and its undo beside it:
// the file reads as it was before the change, as SQLite reads it, with the digest of that content,
// and neither the file, its undo nor its folder is written, whoever reads it from wherever.
TEST_F(DatabaseRead, AHalfSavedChangeReadsAsTheFileWasBeforeIt)
{
    const QByteArray whole = sha1Of(path);
    leaveAHalfSavedChange(path, "UPDATE Valores SET RA = 99; UPDATE Descripciones_Cubiertas SET m = m + 1;");
    const QString journal = path + u"-journal"_s;
    QFile::setPermissions(journal, QFile::permissions(journal) | QFile::ReadOther);
    const auto before = folderState(dir.path());
    QByteArray digest;
    EXPECT_EQ(valuesIn(path, &digest), asWritten);
    EXPECT_EQ(digest, whole);
    EXPECT_EQ(folderChanges(before, folderState(dir.path())), "");

    setFolderWritable(false);
    const auto readOnly = folderState(dir.path());
    if (const auto user = asUser(path)) {
        EXPECT_EQ(*user, asWritten);
    }
    EXPECT_EQ(folderChanges(readOnly, folderState(dir.path())), "");
    setFolderWritable(true);
}

// A writer in rollback-journal mode ended the moment its commit of a change that makes the
// catalogue longer had written page 1: the file reads as it was before the change, as SQLite
// reads it, with the digest of that content, and nothing on disk changes.
TEST_F(DatabaseRead, ACommitEndedAfterItsFirstPageReadsAsTheFileWasBeforeIt)
{
    const QByteArray whole = sha1Of(path);
    const qint64 sizeBefore = QFileInfo(path).size();
    ASSERT_TRUE(endInCommit::changeAndEnd(path, "UPDATE Valores SET RA = 99; CREATE TABLE Relleno AS WITH RECURSIVE "
                                                "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                                "SELECT i, printf('%.100d', i) AS t FROM n;",
                                          {.databaseWrites = 1}));
    // The header counts pages the file does not hold; -journal undoes the change.
    const QByteArray header = headerOf(path);
    ASSERT_EQ(QFileInfo(path).size(), sizeBefore);
    ASSERT_EQ(header.mid(24, 4), header.mid(92, 4)) << "a page count SQLite trusts";
    ASSERT_GT(number32(header, 28) * (quint8(header[16]) << 8 | quint8(header[17])), sizeBefore);
    ASSERT_GT(QFileInfo(path + u"-journal"_s).size(), 0);
    ASSERT_NE(sha1Of(path), whole);

    const auto before = folderState(dir.path());
    QByteArray digest;
    EXPECT_EQ(valuesIn(path, &digest), asWritten);
    EXPECT_EQ(digest, whole);
    EXPECT_EQ(folderChanges(before, folderState(dir.path())), "");
}

// A file the user may not read, or that lies in a folder the user may not enter, is told as such,
// not as one that cannot be opened or does not exist. Rights hold for an ordinary user only.
TEST_F(DatabaseRead, AFileTheUserMayNotReadIsToldSo)
{
    QTemporaryDir closed;
    ASSERT_TRUE(closed.isValid());
    const QString inside = closed.filePath(u"BaseDatos.sqlite"_s);
    ASSERT_TRUE(QFile::copy(path, inside));
    ASSERT_TRUE(QFile::setPermissions(inside, QFile::ReadOwner | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(closed.path(), QFile::WriteOwner));
    const struct Reopen
    {
        QString folder;
        ~Reopen() { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    } reopen{closed.path()};
    const QString link = dir.filePath(u"Enlace.sqlite"_s);
    ASSERT_TRUE(QFile::link(inside, link));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    const std::pair<QString, std::string> cases[] = {{path, "NoPermission BaseDatos.sqlite"},
                                                     {link, "NoPermission Enlace.sqlite"}};
    for (const auto &[file, expected] : cases) {
        SCOPED_TRACE(expected);
        const auto user = asUser(file);
        if (!user)
            GTEST_SKIP() << "the test cannot run as a user the file's rights apply to";
        EXPECT_EQ(*user, expected);
    }
}

// The files SQLite reads beside the catalogue, each told as what it is, naming it, where it is
// not one SQLite could read: not a regular file (a pipe, which would make a read wait for ever),
// a -journal not SQLite's, or one the user may not read. Nothing beside the catalogue changes.
TEST_F(DatabaseRead, SideFilesThatCannotBeReadAreToldEachAsItIs)
{
    const QByteArray rollback = fixtureBytes();
    const QByteArray walMode = fixtureBytes(u"PRAGMA journal_mode=WAL;"_s);
    ASSERT_EQ(walMode[18], 2);
    const QFile::Permissions openToAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const auto pipeAt = [](const QString &file) { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0644), 0); };
    const auto bytesAt = [](const QByteArray &bytes, QFile::Permissions rights) {
        return std::function<void(const QString &)>([bytes, rights](const QString &file) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            QFile::setPermissions(file, rights);
        });
    };
    // A -journal with SQLite's mark, of a change the user may not read.
    QByteArray marked(4096, '\0');
    std::memcpy(marked.data(), "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    const struct
    {
        const char *what;
        const QByteArray &catalogue;
        QString side;
        std::function<void(const QString &)> make;
        bool asUser;
        std::string expected;
    } cases[] = {
        {"a pipe as -journal", rollback, u"-journal"_s, pipeAt, false, "SideNotAFile BaseDatos.sqlite-journal"},
        {"a pipe as -wal", walMode, u"-wal"_s, pipeAt, false, "SideNotAFile BaseDatos.sqlite-wal"},
        {"a text as -journal", rollback, u"-journal"_s, bytesAt("Notas del catálogo", openToAll), false,
         "SideNotSQLite BaseDatos.sqlite-journal"},
        // SQLite takes nothing from a -wal whose header is not its own.
        {"a text as -wal, in a folder the user may not write in", walMode, u"-wal"_s,
         bytesAt(QByteArray("basura ").repeated(100), openToAll), true, asWritten},
        {"a -journal the user may not read", rollback, u"-journal"_s, bytesAt(marked, ownerOnly), true,
         "SideNoPermission BaseDatos.sqlite-journal"},
        {"a -wal the user may not read", walMode, u"-wal"_s, bytesAt(QByteArray(64, 'w'), ownerOnly), true,
         "SideNoPermission BaseDatos.sqlite-wal"},
        // A -journal whose first byte is 0 holds nothing to undo, as SQLite reads it.
        {"an emptied -journal", rollback, u"-journal"_s, bytesAt(QByteArray(512, '\0'), openToAll), false, asWritten},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        setFolderWritable(true);
        for (const QString &suffix : {u"-journal"_s, u"-wal"_s, u"-shm"_s})
            QFile::remove(path + suffix);
        scratch::writeFile(dir, u"BaseDatos.sqlite"_s, c.catalogue);
        QFile::setPermissions(path, openToAll);
        c.make(path + c.side);
        if (c.asUser)
            setFolderWritable(false);
        const auto before = folderState(dir.path());
        std::optional<std::string> said;
        if (c.asUser) {
            said = asUser(path);
            if (!said)
                continue; // no user the rights apply to
        } else {
            const ChildRun run = boundedInChild([this](QByteArray &out) {
                out = QByteArray::fromStdString(valuesIn(path));
                return 0;
            });
            ASSERT_TRUE(run.exited) << "the read did not end";
            said = run.told.toStdString();
        }
        EXPECT_EQ(*said, c.expected);
        EXPECT_EQ(folderChanges(before, folderState(dir.path())), "");
    }
}

// ---- Another program writing the file meanwhile ------------------------------------------------

qint64 realNow()
{
    timespec t = {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * second + t.tv_nsec;
}

// Another program, a process of its own, that copies two catalogues over a file in turn without a
// lock, from its construction until stop(): each copy in pieces of the given sizes (the last runs
// to the end), truncating the file first or writing over it in place, with `stallUs` before each
// piece and 1.5 s between two copies. It logs when each write began and ended, to tell the stalls
// it was given from those a busy machine adds.
class PlainCopies
{
public:
    struct Write
    {
        qint64 began;
        qint64 ended;
        qint64 copy; // the copy it belongs to
    };

    PlainCopies(const QString &path, const QByteArray (&catalogues)[2], bool truncate, const std::vector<qint64> &pieces,
                int stallUs)
        : m_log(path + u".registro"_s)
    {
        QFile::remove(m_log);
        if (::pipe(m_stop) != 0)
            return;
        m_child = fork();
        if (m_child != 0)
            return;
        ::fcntl(m_stop[0], F_SETFL, O_NONBLOCK);
        const QByteArray name = QFile::encodeName(path);
        const int log = ::open(QFile::encodeName(m_log).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        for (qint64 copy = 0;; ++copy) {
            const QByteArray &bytes = catalogues[(copy + 1) % 2];
            Write w{realNow(), 0, copy};
            const int fd = ::open(name.constData(), O_WRONLY | (truncate ? O_TRUNC : 0));
            w.ended = realNow();
            (void)!::write(log, &w, sizeof w);
            qsizetype at = 0;
            for (std::size_t p = 0; fd >= 0 && at < bytes.size(); ++p) {
                const qsizetype size = p + 1 < pieces.size() ? qsizetype(pieces[p]) : bytes.size() - at;
                ::usleep(useconds_t(stallUs));
                w.began = realNow();
                (void)!::write(fd, bytes.constData() + at, std::size_t(std::min(size, bytes.size() - at)));
                w.ended = realNow();
                (void)!::write(log, &w, sizeof w);
                at += size;
            }
            ::close(fd);
            for (int rest = 0; rest < 150; ++rest) {
                char c = 0;
                if (::read(m_stop[0], &c, 1) >= 0)
                    _exit(0);
                ::usleep(10000);
            }
        }
    }
    ~PlainCopies() { stop(); }
    PlainCopies(const PlainCopies &) = delete;
    PlainCopies &operator=(const PlainCopies &) = delete;

    // Stops the program and gives its writes.
    std::vector<Write> stop()
    {
        if (m_child > 0) {
            (void)!::write(m_stop[1], "x", 1);
            waitpid(m_child, nullptr, 0);
            ::close(m_stop[0]);
            ::close(m_stop[1]);
            m_child = -1;
            QFile f(m_log);
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = f.readAll();
                m_writes.resize(std::size_t(bytes.size()) / sizeof(Write));
                std::memcpy(m_writes.data(), bytes.constData(), m_writes.size() * sizeof(Write));
            }
        }
        return m_writes;
    }

private:
    QString m_log;
    int m_stop[2] = {-1, -1};
    pid_t m_child = -1;
    std::vector<Write> m_writes;
};

// Two catalogues of several hundred kilobytes, each with its own RA in Valores, and the file, the
// first of them, that another program copies the one over the other without a lock.
class DatabaseReadWhileWritten : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (int which : {0, 1}) {
            const QString file = dir.filePath(u"catalogo%1.sqlite"_s.arg(which));
            writeDatabase(file, QString::fromUtf8(fixtureSql)
                                    + u"UPDATE Valores SET RA = %1 WHERE ID = 1; CREATE TABLE Relleno (ID INTEGER PRIMARY "
                                      "KEY, Texto TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                      "WHERE i < %2) INSERT INTO Relleno SELECT i, printf('%3-%.60d', i) FROM n;"_s
                                          .arg(45 + which)
                                          .arg(4000 + 1000 * which)
                                          .arg(which ? u"otro"_s : u"uno"_s));
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            catalogues[which] = f.readAll();
            digests[which] = QCryptographicHash::hash(catalogues[which], QCryptographicHash::Sha1);
        }
        path = scratch::writeFile(dir, u"BaseDatos.sqlite"_s, catalogues[0]);
    }

    // Reads made while another program copies the catalogues over the file, judged by what holds
    // at any speed: a read gives one catalogue whole, with its own digest and rows, or says that
    // another program is writing the file; other than that only where the other program itself
    // stalled for the quiet time or longer in the middle of a copy (a busy machine can make it),
    // leaving the file half one catalogue and half the other, quiet. Once it has stopped, the file
    // reads whole.
    void readWhileCopied(bool truncate, const std::vector<qint64> &pieces, int stallUs, int reads)
    {
        struct Read
        {
            qint64 began;
            qint64 ended;
            std::string outcome;
        };
        std::vector<Read> made;
        PlainCopies other(path, catalogues, truncate, pieces, stallUs);
        for (int i = 0; i < reads; ++i) {
            Read r{realNow(), 0, {}};
            db::Connection conn;
            conn.setClock(db::read::systemClock());
            try {
                conn.open(path);
                const int which = conn.openedDigest() == digests[1] ? 1 : conn.openedDigest() == digests[0] ? 0 : -1;
                r.outcome = which < 0 ? "torn" : "whole";
                if (which >= 0) {
                    const int ra = conn.execute(u"SELECT RA FROM Valores WHERE ID = 1"_s)[u"RA"_s].toInt16();
                    const int rows = conn.execute(u"SELECT count(*) AS n FROM Relleno"_s)[u"n"_s].toInt32();
                    if (ra != 45 + which || rows != 4000 + 1000 * which)
                        r.outcome = "rows of another catalogue";
                }
            } catch (const db::ReadError &e) {
                r.outcome = db::nameOf(e.failure().what);
            } catch (const db::Error &e) {
                r.outcome = "a query failed: " + e.detail().toStdString();
            }
            r.ended = realNow();
            made.push_back(r);
        }
        const std::vector<PlainCopies::Write> writes = other.stop();
        ASSERT_FALSE(writes.empty());
        // Two writes of one copy whose change times may lie a quiet time apart (the file system
        // stamps a write at a moment within it, to a few milliseconds).
        const auto stalledDuring = [&writes](qint64 from, qint64 to) {
            for (std::size_t i = 1; i < writes.size(); ++i) {
                if (writes[i].copy == writes[i - 1].copy && writes[i].ended - writes[i - 1].began >= second - 50'000'000
                    && writes[i].ended >= from && writes[i - 1].began <= to)
                    return true;
            }
            return false;
        };
        for (const Read &r : made) {
            SCOPED_TRACE(r.outcome);
            EXPECT_EQ(r.outcome.find("rows of"), std::string::npos) << "rows of one catalogue under the other's digest";
            EXPECT_EQ(r.outcome.find("a query failed"), std::string::npos);
            if (r.outcome != "whole" && r.outcome != "BeingWritten") {
                std::string around;
                for (const PlainCopies::Write &w : writes) {
                    if (w.ended >= r.began - 5 * second && w.began <= r.ended + second)
                        around += "\n  abs " + std::to_string(w.began / 1'000'000) + " copy " + std::to_string(w.copy) + " " + std::to_string((w.began - r.began) / 1'000'000)
                                  + ".." + std::to_string((w.ended - r.began) / 1'000'000) + " ms";
                }
                EXPECT_TRUE(stalledDuring(r.began - 4 * second, r.ended))
                    << "a file being written was used or refused; the read took " << (r.ended - r.began) / 1'000'000
                    << " ms; writes from its start:" << around;
            }
        }
        db::Connection conn;
        conn.setClock(db::read::systemClock());
        ASSERT_NO_THROW(conn.open(path));
        EXPECT_TRUE(conn.openedDigest() == digests[0] || conn.openedDigest() == digests[1]);
    }

    QTemporaryDir dir;
    QByteArray catalogues[2];
    QByteArray digests[2];
    QString path;
};

// A plain copy over the file in pieces of 64 KiB, at once and 150 ms apart.
TEST_F(DatabaseReadWhileWritten, APlainCopyIsNeverReadHalfDone)
{
    readWhileCopied(true, std::vector<qint64>(20, 1 << 16), 0, 3);
    readWhileCopied(true, std::vector<qint64>(20, 1 << 16), 150'000, 3);
}

// A copy in place, as a sync tool or `dd conv=notrunc` makes it, that stalls for 300 ms after its
// first 12 KiB: the file has the same size at both ends of a read.
TEST_F(DatabaseReadWhileWritten, ACopyInPlaceIsNeverReadHalfOldHalfNew)
{
    readWhileCopied(false, {12 << 10, 1 << 30}, 300'000, 4);
}

} // namespace
