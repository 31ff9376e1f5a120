// Start-up: from creating the application context to the main window ready, on the sample
// database of the program folder: once with the program's whole picture tree, once with a picture
// folder that holds no picture (the figure the tree's loading adds to); and the check of the tree
// for pictures that cannot be read, which start-up runs.
#include "pictures/pictures.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/form.h"
#include "shell/context.h"
#include "shell/shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void startUps(benchmark::State &state)
{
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

bool sampleDatabasePresent(benchmark::State &state)
{
    if (QFileInfo(desktop::programPath(QStringLiteral("BaseDatos.sqlite"))).isFile())
        return true;
    state.SkipWithError("BaseDatos.sqlite is not in the program folder");
    return false;
}

void BM_StartUp(benchmark::State &state)
{
    if (sampleDatabasePresent(state))
        startUps(state);
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same database in a folder whose Imagenes/ holds one file that is no picture: the folder
// test passes, so no notice opens, and every picture load finds nothing.
void BM_StartUpWithoutPictures(benchmark::State &state)
{
    if (!sampleDatabasePresent(state))
        return;
    const QString program = desktop::programFolder().path;
    QTemporaryDir dir;
    const QDir folder(dir.path());
    if (!QFile::copy(desktop::programPath(QStringLiteral("BaseDatos.sqlite")), folder.filePath(QStringLiteral("BaseDatos.sqlite")))
        || !folder.mkpath(QStringLiteral("Imagenes"))) {
        state.SkipWithError("cannot make the folder without pictures");
        return;
    }
    QFile placeholder(folder.filePath(QStringLiteral("Imagenes/sin_imagenes.txt")));
    placeholder.open(QIODevice::WriteOnly);
    placeholder.close();
    desktop::setProgramFolder(dir.path());
    startUps(state);
    desktop::setProgramFolder(program);
}
BENCHMARK(BM_StartUpWithoutPictures)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The start-up check of the picture tree alone: every picture file's header read once.
void BM_PictureCheck(benchmark::State &state)
{
    const QString program = desktop::programFolder().path;
    for (auto _ : state)
        benchmark::DoNotOptimize(pictures::unreadablePictures(program));
}
BENCHMARK(BM_PictureCheck)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
