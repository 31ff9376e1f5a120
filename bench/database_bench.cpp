// Opening the solutions database and running an availability query, on a fixture of a few
// hundred facade rows made here.
#include "platform/db/database.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int facadeRows = 420;

void check(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::fprintf(stderr, "fixture: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

// The fixture file, made once for the whole run.
const QString &fixturePath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(u"BaseDatos.sqlite"_s);
        sqlite3 *db = nullptr;
        check(sqlite3_open_v2(p.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), db);
        check(sqlite3_exec(db,
                           "CREATE TABLE Descripciones_Fachadas ("
                           " ID INTEGER PRIMARY KEY, Codigo_solucion_tipo TEXT COLLATE NOCASE,"
                           " Codigo_subtipos TEXT COLLATE NOCASE, Hoja_Principal TEXT COLLATE NOCASE,"
                           " Hoja_Secundaria TEXT COLLATE NOCASE, temp TEXT COLLATE NOCASE,"
                           " m INTEGER, RA INTEGER, RAtr INTEGER);"
                           "BEGIN;",
                           nullptr, nullptr, nullptr),
              db);
        sqlite3_stmt *insert = nullptr;
        check(sqlite3_prepare_v2(db, "INSERT INTO Descripciones_Fachadas VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", -1,
                                 &insert, nullptr),
              db);
        for (int i = 1; i <= facadeRows; ++i) {
            const int type = (i - 1) % 28 + 1;
            const QByteArray code = QByteArray("FC") + QByteArray::number(type).rightJustified(2, '0');
            const QByteArray subtype = code + '.' + QByteArray::number((i - 1) / 28 + 1);
            const QByteArray main = "LP " + QByteArray::number(11 + i % 4) + " cm";
            const QByteArray second = i % 3 ? QByteArray("LH 7 cm") : QByteArray("LH 4 cm");
            const int mass = 150 + (i * 37) % 300;
            sqlite3_bind_int(insert, 1, i);
            sqlite3_bind_text(insert, 2, code.constData(), int(code.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, subtype.constData(), int(subtype.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, main.constData(), int(main.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 5, second.constData(), int(second.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 6, i % 5 ? "LHO" : "ubh", -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 7, mass);
            sqlite3_bind_int(insert, 8, 36 + (i * 13) % 20);
            sqlite3_bind_int(insert, 9, 30 + (i * 7) % 15);
            check(sqlite3_step(insert), db);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        check(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), db);
        sqlite3_close(db);
        return p;
    }();
    return path;
}

void BM_OpenAndQueryFacades(benchmark::State &state)
{
    const QString path = fixturePath();
    const QString sql = u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = 'FC01' AND RA >= 45"_s;
    int rows = 0;
    for (auto _ : state) {
        db::Connection conn;
        conn.open(path);
        rows = 0;
        for (db::RecordSet rs = conn.execute(sql); !rs.eof(); rs.moveNext()) {
            benchmark::DoNotOptimize(rs[u"Codigo_subtipos"_s].toText());
            benchmark::DoNotOptimize(rs[u"RA"_s].toInt16());
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenAndQueryFacades)->Unit(benchmark::kMicrosecond);

} // namespace
