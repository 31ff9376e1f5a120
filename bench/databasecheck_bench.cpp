// The start-up check of the solutions database as start-up runs it (every table and column the
// queries read, every value they read, the columns that compare with regard to case, then every
// code and key that must name one row and every choice the chooser's lists must tell apart), on
// the shipped sample and on a catalogue of ten times its rows: the sample's rows copied nine more
// times into each table, each copy's codes, keys and first listed text made its own. Counter:
// rows checked. The ReadAndCheck variants time what start-up does with the file: its whole read into
// the program's copy, then the check; their counter peak_kB is the process's peak resident memory
// (run one alone, with --benchmark_filter, for the figure of that catalogue). BM_DatabaseCheckFirst
// times the first check of a fresh process, where nothing the sign check caches is known yet.

#include "firstcheck.h"

#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "cataloguecheck/check.h"
#include "cataloguecheck/rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

bool run(sqlite3 *handle, const QString &sql)
{
    return sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The columns a copy of a row changes so that its code or key stays its own, each with how copy %2
// changes the value of column %1: the subtype code of a catalogue and the first text its chooser
// page lists (so that the copy is a choice of its own), a text key of an installation-room table
// (not its slab type, which stays one the program knows), and the partition RA of RI_Vert, whose
// other key columns are a facade RA and a slab type: two less a copy, in range and apart from the
// other RA of the sample, of the other parity.
std::vector<std::pair<QString, QString>> ownKeyColumns(const QString &table)
{
    const QString text = u"%1 || '/%2'"_s;
    if (table == u"Descripciones_Fachadas"_s || table == u"Descripciones_Medianerias"_s)
        return {{u"\"Codigo_subtipos\""_s, text}, {u"\"Hoja_Principal\""_s, text}};
    if (table == u"Descripciones_Muros_Cto_Terreno"_s)
        return {{u"\"Codigo_subtipos\""_s, text}, {u"\"HP\""_s, text}};
    if (table == u"Descripciones_Part_vert"_s)
        return {{u"\"Codigo_subtipos\""_s, text}, {u"\"H1\""_s, text}};
    if (table.startsWith(u"Descripciones_"_s))
        return {{u"\"Codigo_subtipos\""_s, text}, {u"\"Soportes_resistentes\""_s, text}};
    if (table == u"RI_Vert"_s)
        return {{u"\"Campo3\""_s, u"%1 - 2 * %2"_s}};
    if (table == u"RI_Diag"_s || table == u"RI_BC_Hori"_s)
        return {{u"\"Campo1\""_s, text}};
    if (table == u"RI_PL_Hori"_s)
        return {{u"\"Campo4\""_s, text}};
    return {};
}

// Copies every row of every table nine more times; an integer primary key is moved on so that
// each copy keeps its own, and so are codes and keys.
bool makeTenfold(const QString &path)
{
    sqlite3 *handle = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    QStringList tables;
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1,
                       &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);

    bool ok = run(handle, u"BEGIN"_s);
    for (const QString &table : tables) {
        QStringList columns;
        QString key; // the integer primary key, if any
        const QByteArray info = u"PRAGMA table_info(\"%1\")"_s.arg(table).toUtf8();
        sqlite3_prepare_v2(handle, info.constData(), -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const QString name = u"\"%1\""_s.arg(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1))));
            columns << name;
            if (sqlite3_column_int(stmt, 5) > 0)
                key = name;
        }
        sqlite3_finalize(stmt);
        ok = ok && run(handle, u"CREATE TEMP TABLE original AS SELECT * FROM \"%1\""_s.arg(table));
        const auto own = ownKeyColumns(table);
        for (int copy = 1; copy <= 9; ++copy) {
            QStringList copied = columns;
            if (!key.isEmpty())
                copied.replace(columns.indexOf(key), u"%1 + %2"_s.arg(key).arg(copy * 1000000));
            for (const auto &[column, change] : own)
                if (columns.contains(column))
                    copied.replace(columns.indexOf(column), change.arg(column).arg(copy));
            ok = ok && run(handle, u"INSERT INTO \"%1\" (%2) SELECT %3 FROM original"_s.arg(
                                       table, columns.join(u", "_s), copied.join(u", "_s)));
        }
        ok = ok && run(handle, u"DROP TABLE original"_s);
    }
    ok = ok && run(handle, u"COMMIT"_s);
    sqlite3_close(handle);
    return ok;
}

int rowCount(db::Connection &cnn)
{
    int rows = 0;
    for (const cataloguecheck::RequiredTable &table : cataloguecheck::requiredTables())
        rows += cnn.execute(u"SELECT count(*) AS n FROM \"%1\""_s.arg(QString::fromUtf16(table.name))).field(u"n"_s).toInt32();
    return rows;
}

void check(benchmark::State &state, const QString &path)
{
    db::Connection cnn;
    cnn.open(path);
    state.counters["rows"] = rowCount(cnn);
    for (auto _ : state) {
        if (!cataloguecheck::databaseNotice(cnn).isEmpty()) {
            state.SkipWithError("the catalogue does not pass the check");
            return;
        }
    }
}

// The process's peak resident memory, in kB.
long peakResidentKb()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void readAndCheck(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        db::Connection cnn;
        cnn.open(path);
        if (!cataloguecheck::databaseNotice(cnn).isEmpty()) {
            state.SkipWithError("the catalogue does not pass the check");
            return;
        }
    }
    state.counters["peak_kB"] = double(peakResidentKb());
}

QString samplePath(benchmark::State &state)
{
    const QString path = desktop::programPath(u"BaseDatos.sqlite"_s);
    if (QFileInfo(path).isFile())
        return path;
    state.SkipWithError("BaseDatos.sqlite is not in the program folder");
    return {};
}

void BM_DatabaseCheck(benchmark::State &state)
{
    if (const QString path = samplePath(state); !path.isEmpty())
        check(state, path);
}
BENCHMARK(BM_DatabaseCheck)->Unit(benchmark::kMillisecond);

// The tenfold catalogue in `dir`; empty, the benchmark skipped, when it cannot be made.
QString tenfoldPath(benchmark::State &state, const QTemporaryDir &dir)
{
    const QString sample = samplePath(state);
    if (sample.isEmpty())
        return {};
    const QString path = QDir(dir.path()).filePath(u"BaseDatos.sqlite"_s);
    if (!QFile::copy(sample, path) || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)
        || !makeTenfold(path)) {
        state.SkipWithError("cannot make the tenfold catalogue");
        return {};
    }
    return path;
}

void BM_DatabaseCheckTenfold(benchmark::State &state)
{
    const QTemporaryDir dir;
    if (const QString path = tenfoldPath(state, dir); !path.isEmpty())
        check(state, path);
}
BENCHMARK(BM_DatabaseCheckTenfold)->Unit(benchmark::kMillisecond);

// Each iteration a process of its own, timed by itself (firstCheck).
void BM_DatabaseCheckFirst(benchmark::State &state)
{
    const QString path = samplePath(state);
    if (path.isEmpty())
        return;
    for (auto _ : state) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(firstCheckOption), path});
        bool seconds = false;
        const double taken = process.waitForFinished(60000) && process.exitCode() == 0
                                 ? QString::fromLatin1(process.readAllStandardOutput()).trimmed().toDouble(&seconds)
                                 : 0;
        if (!seconds) {
            state.SkipWithError("the first check did not run, or the catalogue does not pass it");
            return;
        }
        state.SetIterationTime(taken);
    }
}
BENCHMARK(BM_DatabaseCheckFirst)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_DatabaseReadAndCheck(benchmark::State &state)
{
    if (const QString path = samplePath(state); !path.isEmpty())
        readAndCheck(state, path);
}
BENCHMARK(BM_DatabaseReadAndCheck)->Unit(benchmark::kMillisecond);

void BM_DatabaseReadAndCheckTenfold(benchmark::State &state)
{
    const QTemporaryDir dir;
    if (const QString path = tenfoldPath(state, dir); !path.isEmpty())
        readAndCheck(state, path);
}
BENCHMARK(BM_DatabaseReadAndCheckTenfold)->Unit(benchmark::kMillisecond);

} // namespace

int firstCheck(const char *catalogue)
{
    db::Connection cnn;
    cnn.open(QString::fromLocal8Bit(catalogue));
    QElapsedTimer timer;
    timer.start();
    const bool passed = cataloguecheck::databaseNotice(cnn).isEmpty();
    std::printf("%.6f\n", double(timer.nsecsElapsed()) / 1e9);
    return passed ? 0 : 1;
}
