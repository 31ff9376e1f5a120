// Opening the shipped solutions database and running the facade availability queries of one
// tab, as a key in a percentage box sends them: one query per facade type, each read to its end.
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void BM_OpenAndQueryFacades(benchmark::State &state)
{
    const QString path = desktop::programPath(u"BaseDatos.sqlite"_s);
    if (!QFileInfo(path).isFile()) {
        state.SkipWithError("BaseDatos.sqlite is not in the program folder");
        return;
    }
    // A tall building's facade with openings at 37 dBA: single-leaf types must reach 47 as well.
    QStringList queries;
    for (int n = 1; n <= 28; ++n) {
        const QString threshold = QString::number(37 + (n >= 23 ? 1 : 0));
        QString sql = u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = 'FC"_s
                      + QString::number(n).rightJustified(2, u'0') + u"' AND (RA_completa_Minima >= "_s + threshold
                      + u" OR RA_completa_Media >= "_s + threshold + u")"_s;
        if (n == 3 || n == 4 || n == 7 || n == 10 || n == 25)
            sql += u" AND (RA_completa_Minima >= 47 OR RA_completa_Media >= 47)"_s;
        queries << sql;
    }
    int rows = 0;
    int available = 0;
    for (auto _ : state) {
        db::Connection conn;
        conn.open(path);
        rows = 0;
        available = 0;
        for (const QString &sql : queries) {
            db::RecordSet rs = conn.execute(sql);
            available += rs.eof() ? 0 : 1;
            for (; !rs.eof(); rs.moveNext()) {
                benchmark::DoNotOptimize(rs[u"Codigo_subtipos"_s].toText());
                benchmark::DoNotOptimize(rs[u"RA_completa_Media"_s].toInt16());
                ++rows;
            }
        }
    }
    state.counters["rows"] = rows;
    state.counters["types"] = available;
}
BENCHMARK(BM_OpenAndQueryFacades)->Unit(benchmark::kMicrosecond);

} // namespace
