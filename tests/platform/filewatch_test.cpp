// The connection sees what became of its file while it was open: emptied, cut, overwritten, another
// database copied over it or committed into it. A copy of the same bytes, or a file moved over the
// name, is no change.
#include "databasefile.h"
#include "platform/db/database.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Two catalogues written by the same statements but for one value: the same size and the same
// header, so that SQLite's own look at the header finds nothing changed.
QString catalogue(int value)
{
    QString sql = u"BEGIN; CREATE TABLE Valores (ID INTEGER PRIMARY KEY, Nombre TEXT, RA INTEGER);"_s;
    for (int i = 1; i <= 2000; ++i)
        sql += u"INSERT INTO Valores VALUES (%1, 'fila %1', %2);"_s.arg(i).arg(i == 7 ? value : 40 + i % 20);
    return sql + u"COMMIT;"_s;
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Writes the bytes into the file itself, as a copy over it does (the same file, new content).
void writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

int ra7(db::Connection &conn)
{
    return conn.execute(u"SELECT RA FROM Valores WHERE ID = 7"_s).field(u"RA"_s).toInt32();
}

class FileWatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(u"BaseDatos.sqlite"_s);
        other = dir.filePath(u"Otra.sqlite"_s);
        writeDatabase(path, catalogue(45));
        writeDatabase(other, catalogue(52));
        original = bytesOf(path);
        ASSERT_EQ(original.size(), bytesOf(other).size());
        ASSERT_EQ(original.mid(24, 16), bytesOf(other).mid(24, 16)); // the header SQLite compares
    }

    QTemporaryDir dir;
    QString path, other;
    QByteArray original;
};

TEST_F(FileWatch, AChangeOfTheFileIsSeenBeforeTheNextRead)
{
    struct Case
    {
        const char *what;
        std::function<void()> change;
        db::FileState state;
    };
    const Case cases[] = {
        {"nothing done", [] {}, db::FileState::Unchanged},
        {"the same bytes written again", [this] { writeInPlace(path, original); }, db::FileState::Unchanged},
        {"its permissions changed",
         [this] { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup); },
         db::FileState::Unchanged},
        {"another file moved over the name: the connection keeps reading its own",
         [this] { ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0); },
         db::FileState::Unchanged},
        {"emptied", [this] { writeInPlace(path, {}); }, db::FileState::Emptied},
        {"cut to half its size", [this] { writeInPlace(path, original.left(original.size() / 2)); }, db::FileState::Damaged},
        {"pages in the middle overwritten",
         [this] {
             QByteArray bytes = original;
             bytes.replace(4096, 8192, QByteArray(8192, 'x'));
             writeInPlace(path, bytes);
         },
         db::FileState::Damaged},
        {"text written over it", [this] { writeInPlace(path, QByteArray("basura ").repeated(original.size() / 7)); },
         db::FileState::NotADatabase},
        {"another catalogue copied over it, of the same size and header",
         [this] { writeInPlace(path, bytesOf(other)); }, db::FileState::Replaced},
        {"a change another program committed",
         [this] { writeDatabase(path, u"UPDATE Valores SET RA = 60 WHERE ID = 7"_s); }, db::FileState::Replaced},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeInPlace(path, original);
        QFile::remove(other); // moved away by a case
        writeDatabase(other, catalogue(52));
        db::Connection conn;
        conn.open(path);
        EXPECT_EQ(ra7(conn), 45);
        c.change();
        EXPECT_EQ(conn.fileState(), c.state);
        EXPECT_EQ(conn.fileState(), c.state) << "asked again";
        if (c.state == db::FileState::Unchanged) {
            conn.beginRead();
            EXPECT_EQ(conn.fileState(), db::FileState::Unchanged);
            EXPECT_EQ(ra7(conn), 45);
            conn.endRead();
        }
        // The bytes it opened with, put back over a damage: the connection reads on.
        if (c.state != db::FileState::Unchanged && c.state != db::FileState::Replaced) {
            writeInPlace(path, original);
            EXPECT_EQ(conn.fileState(), db::FileState::Unchanged);
            EXPECT_EQ(ra7(conn), 45);
        }
    }
}

// A change committed through SQLite that leaves the database file as it was (in write-ahead mode it
// goes to the -wal file) is seen within a read, by SQLite's data version.
TEST_F(FileWatch, ACommitThatLeavesTheFileAsItWasIsSeenWithinARead)
{
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &writer, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    original = bytesOf(path);
    db::Connection conn;
    conn.open(path);
    EXPECT_EQ(ra7(conn), 45);
    ASSERT_EQ(sqlite3_exec(writer, "UPDATE Valores SET RA = 60 WHERE ID = 7", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(bytesOf(path), original);
    EXPECT_EQ(conn.fileState(), db::FileState::Unchanged) << "outside a read, nothing tells";
    conn.beginRead();
    EXPECT_EQ(conn.fileState(), db::FileState::Replaced);
    conn.endRead();
    conn.close();
    sqlite3_close(writer);
}

} // namespace
