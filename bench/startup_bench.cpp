// Start-up: from creating the application context to the main window ready, on the sample
// database of the program folder.
#include "platform/desktop/desktop.h"
#include "platform/ui/form.h"
#include "shell/context.h"
#include "shell/shell.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// The benchmark main makes no application object; the windows need one.
QApplication &application()
{
    static int argc = 1;
    static char name[] = "arcilex_bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void BM_StartUp(benchmark::State &state)
{
    application();
    if (!QFileInfo(desktop::programPath(QStringLiteral("BaseDatos.sqlite"))).isFile()) {
        state.SkipWithError("BaseDatos.sqlite is not in the program folder");
        return;
    }
    ui::Form::setModalHandler([](ui::Form &form) { form.hide(); }); // no notice is expected
    for (auto _ : state) {
        auto ctx = std::make_unique<AppContext>();
        const bool started = shell::startUp(*ctx);
        benchmark::DoNotOptimize(started);
        state.PauseTiming();
        ctx.reset();
        state.ResumeTiming();
    }
    ui::Form::setModalHandler({});
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
