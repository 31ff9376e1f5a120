// The benchmark program: one application object on main's stack, made before any benchmark runs
// and destroyed before Qt's own statics.
#include "clockahead.h"
#include "firstcheck.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Catalogues are written a moment before they are read: they need not wait to be quiet.
    ClockAhead::setAsDefault();
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], firstCheckOption) == 0)
        return firstCheck(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
