// The report export: a 60-page tall-building report written to bitmaps and to a .docx by the
// program's pipeline (pages drawn and encoded on worker threads, written in order), against a
// sequential Qt pipeline in the same run (load the page picture, paint the stamps, save).
// Counters: ms_per_page (wall time) and peak_rss_mb (the run's peak resident memory).

#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "reports/bitmapfile.h"
#include "reports/compose.h"
#include "reports/docx.h"
#include "reports/engine/raster.h"
#include "reports/pipeline.h"
#include "reports/reports.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both kinds of run, pipeline and sequential, are cut to this many pages, and it also divides the
// time in ms_per_page, so their figures compare page for page.
constexpr size_t pageCount = 60;

// A tall building with every tab answered, so that the report runs past 60 pages.
std::vector<reports::Page> samplePages()
{
    AppContext ctx;
    // The forms are made directly, without shell::startUp, and the answers below are set on their
    // controls and on the state by hand.
    ctx.form1 = std::make_unique<shell::Form1>();
    ctx.form3 = std::make_unique<chooser::Form3>();
    shell::Form1 &f = *ctx.form1;
    f.Paso01_Option01(0).setValue(1);
    f.RA_Cub_Desf = 57;
    f.Datos_Text01(0).setText(u"Edificio de viviendas Torre Sur"_s);
    for (int t = 1; t <= 10; ++t) {
        f.Paso02_OptionA(t).setValue(true);
        f.Paso02_Text01(t).setText(u"20"_s);
        // The tab number is the index, so slot 0 stays as it was and slot 10 has to exist.
        ctx.state.Paso02_FC_m[size_t(t)] = 242;
        ctx.state.Paso02_FC_RA[size_t(t)] = 53;
    }
    for (int t = 1; t <= 5; ++t) {
        f.Paso03_Option04(t).setValue(true);
        f.Paso04_Option01(t).setValue(true);
        f.Paso05_Option01(t).setValue(true);
        f.Paso17b_Option01(t).setValue(true);
        f.Paso17b_RI2(t).setValue(1);
    }
    f.Paso06_Option01(1).setValue(true);
    f.Menu_Pasos(10).setEnabled(true);
    f.Menu_Pasos(11).setEnabled(true);
    ctx.report.TipoInforme = u"dbh"_s;
    ctx.report.GrosorLinea = 3;
    reports::Recording r;
    // Each recorded page carries its picture's name and its list of operations; the timed code
    // loads the one and paints the other.
    reports::Informe_EnAltura(ctx, r);
    // The min only shortens: a report of 45 pages stays at 45 rather than being filled up with
    // blank ones, and ready() then skips the run.
    r.pages.resize(std::min(r.pages.size(), pageCount));
    // The move is needed because pages is a member of a local object, which a plain return would
    // copy.
    return std::move(r.pages);
}

QString picturesFolder()
{
    return desktop::programPath(u"Imagenes/Informes"_s);
}

// The peak resident memory of this run: reset before, read after (Linux).
void resetPeak()
{
    // Writing 5 here makes the kernel set VmHWM back to the present resident size. The temporary
    // stream flushes and closes at the end of the statement, so the reset is done before the
    // caller goes on.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMegabytes()
{
    // The label VmHWM: takes six characters; stod then skips the blanks and stops before the unit,
    // so a line with 204800 kB gives 200.0. Zero means that no such line was found.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

bool ready(benchmark::State &state, const std::vector<reports::Page> &pages)
{
    // The size test must come first: front() on an empty list is undefined. Only the first page's
    // picture is looked for.
    if (pages.size() < pageCount || !QFile::exists(QDir(picturesFolder()).filePath(pages.front().picture))) {
        state.SkipWithError("the report page pictures are not in the program folder");
        return false;
    }
    return true;
}

void report(benchmark::State &state, const QElapsedTimer &timer)
{
    // Three iterations of 60 pages make 180 pages, so 9000 ms of wall time gives 50 ms per page.
    // The loop must have ended before this is called, for the iteration count to match the time.
    state.counters["ms_per_page"] = double(timer.elapsed()) / double(state.iterations() * pageCount);
    state.counters["peak_rss_mb"] = peakMegabytes();
}

// Times body(pages, out) over the state's iterations on the sample pages, into a fresh folder.
template<class Body>
void timePages(benchmark::State &state, const Body &body)
{
    // Composing the report happens before the clock starts, so its time is in no figure.
    const std::vector<reports::Page> pages = samplePages();
    if (!ready(state, pages))
        return;
    QTemporaryDir out;
    // Reset after composing, so that a peak reached while building the pages does not count; the
    // memory the pages still hold does.
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
        body(pages, out);
    report(state, timer);
}

void BM_BitmapsPipeline(benchmark::State &state)
{
    timePages(state, [&](const std::vector<reports::Page> &pages, const QTemporaryDir &out) {
        // Sized before the workers start: each call writes only the slot of its own page, so the
        // vector never grows under another thread.
        std::vector<QString> partial(pages.size());
        reports::writePages(
            pages, picturesFolder(),
            [&](const QImage &image, int i) {
                const QString path = out.filePath(u"Informe%1.bmp.part"_s.arg(i + 1));
                QFile file(path);
                file.open(QIODevice::WriteOnly);
                reports::writeBmp24(image, file, nullptr);
                partial[size_t(i)] = path;
                // The page's bytes are already in its .part file, so an empty array goes on to the
                // second callback, which ignores it and only gives the file its final name.
                return QByteArray();
            },
            [&](int i, QByteArray) { QFile::rename(partial[size_t(i)], out.filePath(u"Informe%1.bmp"_s.arg(i + 1))); },
            int(state.range(0)));
    });
}

void BM_BitmapsSequentialQt(benchmark::State &state)
{
    timePages(state, [&](const std::vector<reports::Page> &pages, const QTemporaryDir &out) {
        for (size_t i = 0; i < pages.size(); ++i) {
            // The baseline does on one thread, page after page, what the pipeline shares out, and
            // reads the picture from disk for each page.
            QImage image(QDir(picturesFolder()).filePath(pages[i].picture));
            reports::paint(image, pages[i].operations);
            image.convertToFormat(QImage::Format_RGB888).save(out.filePath(u"Informe%1.bmp"_s.arg(i + 1)), "BMP");
        }
    });
}

void BM_DocxPipeline(benchmark::State &state)
{
    timePages(state, [&](const std::vector<reports::Page> &pages, const QTemporaryDir &out) {
        // One slot per page keeps the document in page order, whichever page is encoded first.
        std::vector<QString> jpegs(pages.size());
        reports::writePages(
            pages, picturesFolder(),
            [&](const QImage &image, int i) {
                QImageWriter writer(out.filePath(u"pagina%1.jpeg"_s.arg(i + 1)), "jpeg");
                writer.setQuality(92);
                writer.write(image);
                return QByteArray();
            },
            [&](int i, QByteArray) { jpegs[size_t(i)] = out.filePath(u"pagina%1.jpeg"_s.arg(i + 1)); },
            int(state.range(0)));
        // The document is put together from the JPEG files, so it can only be written once
        // writePages has returned with every slot filled.
        reports::writeDocx(out.filePath(u"Informe.docx"_s), jpegs, nullptr);
    });
}

void BM_DocxSequentialQt(benchmark::State &state)
{
    timePages(state, [&](const std::vector<reports::Page> &pages, const QTemporaryDir &out) {
        std::vector<QString> jpegs;
        for (const reports::Page &page : pages) {
            QImage image(QDir(picturesFolder()).filePath(page.picture));
            reports::paint(image, page.operations);
            // The number is worked out before the path is added: an empty list gives pagina1.jpeg,
            // the next call pagina2.jpeg.
            jpegs.push_back(out.filePath(u"pagina%1.jpeg"_s.arg(jpegs.size() + 1)));
            QImageWriter writer(jpegs.back(), "jpeg");
            // The same quality as in BM_DocxPipeline; a different one would change the encoding
            // work and the file sizes, and the two runs would no longer compare.
            writer.setQuality(92);
            writer.write(image);
        }
        reports::writeDocx(out.filePath(u"Informe.docx"_s), jpegs, nullptr);
    });
}

} // namespace

// Arguments: worker threads (0: the program's choice).
BENCHMARK(BM_BitmapsSequentialQt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// Real time is used because the main thread's CPU time would leave out the workers. Running with
// one worker as well shows how much of the gain comes from the threads. The fixed count of
// iterations spares the trial runs that would otherwise look for one.
BENCHMARK(BM_BitmapsPipeline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DocxSequentialQt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DocxPipeline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
