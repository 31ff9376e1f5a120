// Start-up: from creating the application context to the main window ready, on the sample
// database of the program folder.
#include "platform/desktop/desktop.h"
#include "platform/ui/form.h"
#include "shell/context.h"
#include "shell/shell.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_StartUp(benchmark::State &state)
{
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
