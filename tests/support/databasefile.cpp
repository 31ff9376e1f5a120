/*
 * Builds the databases and program folders that tests run on and measures what a run did to them.
 * Changes go in as SQL text: two functions only compose statements, and writeDatabase runs
 * whatever it is given on a file, which is how makeChangedProgramFolder alters its copy of the
 * sample. folderState and folderChanges work as a pair, one snapshot before the action and one
 * after, compared as plain text. Steps that can fail use gtest's fatal assertions, which return
 * only from the function they stand in.
 */
#include "databasefile.h"

#include "childprocess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ftw.h>
#include <sys/stat.h>

#include <utility>

void writeDatabase(const QString &path, const QString &sql)
{
    sqlite3 *handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    char *err = nullptr;
    const int rc = sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &err);
    // Copied before sqlite3_free releases the message; err stays null on success, and a
    // std::string must not be built from null.
    const std::string why = err ? err : "";
    sqlite3_free(err);
    // Closed before the result is asserted, as a failed ASSERT returns at once and would leave the
    // file open.
    sqlite3_close(handle);
    ASSERT_EQ(rc, SQLITE_OK) << why;
}

QString catalogueChanges(const QString &walkText)
{
    QString sql;
    for (const QString &line : walkText.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("# catalogue:")))
            sql += line.mid(12).trimmed() + QLatin1Char('\n');
    return sql;
}

void makeChangedProgramFolder(const QString &folder, const QString &sql)
{
    const QDir program(qEnvironmentVariable("ARCILEX_PROGRAM_DIR"));
    const QString database = QDir(folder).filePath(QStringLiteral("BaseDatos.sqlite"));
    ASSERT_TRUE(QFile::copy(program.filePath(QStringLiteral("BaseDatos.sqlite")), database));
    // QFile::copy carries the permissions over, so a copy of a read-only catalogue could not be
    // changed without this.
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    // Linked, not copied: writing through these names would alter the built files themselves.
    for (const QString &shared : {QStringLiteral("Imagenes"), QStringLiteral("Ayuda.pdf")})
        ASSERT_TRUE(QFile::link(program.filePath(shared), QDir(folder).filePath(shared)));
    if (!sql.isEmpty()) {
        // A fatal failure inside writeDatabase ends only that call; the macro makes it end this
        // one too.
        ASSERT_NO_FATAL_FAILURE(writeDatabase(database, sql));
    }
}

void addEmptyPictureFolder(const QString &programFolder)
{
    const QDir dir(programFolder);
    ASSERT_TRUE(dir.mkpath(QStringLiteral("Imagenes")));
    QFile placeholder(dir.filePath(QStringLiteral("Imagenes/sin_imagenes.txt")));
    ASSERT_TRUE(placeholder.open(QIODevice::WriteOnly));
}

const QStringList &hollowBrickClasses()
{
    // The order matters beyond the lists: eightClassStatements derives each copy's ID and code
    // from a class's position here.
    static const QStringList classes{QStringLiteral("LH(5-6)"),   QStringLiteral("LH6"),
                                     QStringLiteral("LH(7-9)"),   QStringLiteral("LH(>=10)"),
                                     QStringLiteral("LHGF(5-6)"), QStringLiteral("LHGF6"),
                                     QStringLiteral("LHGF(7-9)"), QStringLiteral("LHGF(>=10)")};
    return classes;
}

QString eightClassStatements()
{
    using namespace Qt::Literals::StringLiterals;
    // A column's position in its list sets the power of ten its copies' IDs move by.
    const std::pair<QString, QStringList> leaves[] = {
        {u"Descripciones_Fachadas"_s, {u"Hoja_Principal"_s, u"Hoja_Secundaria"_s}},
        {u"Descripciones_Medianerias"_s, {u"Hoja_Principal"_s, u"Hoja_Secundaria"_s}},
        {u"Descripciones_Muros_Cto_Terreno"_s, {u"HP"_s, u"HI"_s}},
        {u"Descripciones_Part_vert"_s, {u"H1"_s, u"H2"_s, u"H3"_s}},
    };
    const QStringList &leafClasses = hollowBrickClasses();
    QStringList quoted;
    for (const QString &c : leafClasses)
        quoted << u"'"_s + c + u"'"_s;
    const QString classes = quoted.join(u", "_s);
    QString sql;
    for (const auto &[table, columns] : leaves) {
        // Each leaf column a decimal digit of the copies' IDs above the sample's (under 1000), so
        // that copies of copies keep IDs and codes of their own.
        for (qsizetype digit = 0; digit < columns.size(); ++digit) {
            const QString column = columns[digit];
            const qint64 place = 1000;
            qint64 weight = place;
            // Weights are 1000, 10000 and 100000 for the first, second and third column. With the
            // second column and the third class, ID 12 becomes 12 + 3 * 10000 = 30012 and its code
            // gains "-23".
            for (qsizetype i = 0; i < digit; ++i)
                weight *= 10;
            // A snapshot, so rows inserted for this column are not copied again for it. It does
            // include the copies made for earlier columns: a row with two hollow-brick leaves can
            // grow to 8 and then to 64 combinations.
            sql += u"CREATE TEMP TABLE base AS SELECT * FROM %1 WHERE %2 IN (%3);\n"_s.arg(table, column, classes);
            for (qsizetype k = 0; k < leafClasses.size(); ++k) {
                // A copy whose leaves some row already has is left out: the chooser finds a
                // subtype by its leaves, and the sample's subtypes keep their values.
                QStringList same;
                // IS rather than =, so that two NULL leaves count as equal.
                for (const QString &leaf : columns)
                    same << u"o.%1 IS copies.%1"_s.arg(leaf);
                // Base rows that differ only in this column become alike once it is overwritten,
                // so the first DELETE keeps one per type and set of leaves. The numbered markers
                // are filled lowest first, so the order of the arg calls must follow them.
                sql += u"CREATE TEMP TABLE copies AS SELECT * FROM base WHERE %1 <> '%2';\n"
                       u"UPDATE copies SET ID = ID + %3, %1 = '%2', Codigo_subtipos = Codigo_subtipos || '-%4%5';\n"
                       u"DELETE FROM copies WHERE rowid NOT IN (SELECT MIN(rowid) FROM copies GROUP BY Codigo_solucion_tipo, %7);\n"
                       u"DELETE FROM copies WHERE EXISTS (SELECT 1 FROM %6 o WHERE o.Codigo_solucion_tipo IS copies.Codigo_solucion_tipo AND %8);\n"
                       u"INSERT INTO %6 SELECT * FROM copies;\nDROP TABLE copies;\n"_s
                           .arg(column, leafClasses[k])
                           .arg((k + 1) * weight)
                           .arg(digit + 1)
                           .arg(k + 1)
                           .arg(table, columns.join(u", "_s), same.join(u" AND "_s));
            }
            sql += u"DROP TABLE base;\n"_s;
        }
    }
    return sql;
}

void leaveAHalfSavedChange(const QString &path, const char *sql)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Done in a child because closing the connection here would roll the change back and remove
    // the journal.
    const ChildRun run = runInChild([] {}, [&path, sql](QByteArray &told) {
        sqlite3 *writer = nullptr;
        sqlite3_open_v2(path.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr);
        // A small cache, and more pages than it holds, write the changed pages into the file.
        char *err = nullptr;
        // The filler is 5000 rows of 100-digit text, over 500 kB against a cache of one page, so
        // SQLite must spill changed pages to the file before any commit.
        const QByteArray statements = QByteArray("PRAGMA cache_size = 1; BEGIN; ") + sql
                                      + "; CREATE TABLE Relleno_A_Medio AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                        "SELECT i + 1 FROM n WHERE i < 5000) SELECT i, printf('%.100d', i) AS t FROM n;";
        const int rc = sqlite3_exec(writer, statements.constData(), nullptr, nullptr, &err);
        told = err ? err : "";
        return rc == SQLITE_OK ? 0 : 1; // ends without COMMIT or close
    });
    ASSERT_TRUE(run.exited && run.status == 0) << run.told.toStdString();
    // The size is 0 for a missing journal as well, so this covers both cases.
    ASSERT_GT(QFileInfo(path + QStringLiteral("-journal")).size(), 0);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_NE(file.readAll(), before) << "the change is not in the file";
}

std::map<QString, QByteArray> folderState(const QString &folder)
{
    // Bytes, and times to the nanosecond: a read that only looks changes neither.
    const auto times = [](const QString &path) -> QByteArray {
        // lstat describes a link itself, not its target. The access time is left out, since
        // reading the contents below may move it.
        struct stat st = {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return QByteArray("ninguno");
        return "modified " + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(st.st_mtim.tv_nsec))
               + ", changed " + QByteArray::number(qint64(st.st_ctim.tv_sec)) + '.' + QByteArray::number(qint64(st.st_ctim.tv_nsec))
               + ", mode " + QByteArray::number(uint(st.st_mode), 8) + ", owner " + QByteArray::number(uint(st.st_uid));
    };
    std::map<QString, QByteArray> state;
    // System also lists sockets, pipes and dangling links, so those show up as changes too.
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (file.isDir() && !file.isSymLink()) {
            // Keys are paths relative to the outer folder: a file becomes "Imagenes/x.png" and the
            // subfolder's own entry "Imagenes/.". Links to folders are not entered, which also
            // avoids loops.
            for (const auto &[name, inside] : folderState(file.filePath()))
                state[file.fileName() + u'/' + name] = inside;
            continue;
        }
        QFile f(file.filePath());
        QByteArray content;
        // Tested first, because isFile follows links and would report the target's bytes.
        if (file.isSymLink())
            content = "link to " + QFile::encodeName(file.symLinkTarget());
        else if (file.isFile() && f.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = f.readAll();
            content = QByteArray::number(bytes.size()) + " bytes, SHA-1 "
                      + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16);
        } else
            content = "not a file";
        state[file.fileName()] = content + "; " + times(file.filePath());
    }
    state[QStringLiteral(".")] = times(folder);
    return state;
}

// The member is read through this-> because the parameter of the same name has already been moved
// from; path must stay declared before made. mkdir fails on an existing folder, which leaves made
// false and the folder untouched on destruction.
MadeFolder::MadeFolder(QByteArray path)
    : path(std::move(path))
    , made(::mkdir(this->path.constData(), 0755) == 0)
{
}

MadeFolder::~MadeFolder()
{
    if (made)
        ::nftw(
            path.constData(), [](const char *name, const struct stat *, int, struct FTW *) { return ::remove(name); }, 16,
            FTW_DEPTH | FTW_PHYS);
}

std::string folderChanges(const std::map<QString, QByteArray> &before, const std::map<QString, QByteArray> &after)
{
    std::string changes;
    // Finds entries gone or changed; the second loop finds those only in the later state. Both go
    // in name order, so the report is the same for the same states.
    for (const auto &[name, was] : before) {
        const auto now = after.find(name);
        if (now == after.end())
            changes += "gone: " + name.toStdString() + " (" + was.toStdString() + ")\n";
        else if (now->second != was)
            changes += "changed: " + name.toStdString() + "\n  before: " + was.toStdString() + "\n  after:  "
                       + now->second.toStdString() + "\n";
    }
    for (const auto &[name, is] : after) {
        if (!before.count(name))
            changes += "made: " + name.toStdString() + " (" + is.toStdString() + ")\n";
    }
    return changes;
}
