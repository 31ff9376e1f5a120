// User actions of the heaviest kinds: a key in a facade percentage box, which runs the facade
// query, clears every later step and checks step 2 again; and the first opening of the chooser,
// which builds its page. One frame (16 ms) is what a user action may take. And the step view's
// refresh, which such a key runs for every step it clears.
#include "chooser/chooser.h"
#include "layout/layout.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/useractions.h"
#include "queries/queries.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "wizard/wizard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A started program on step 2 of a tall building with its outdoor noise, facade 1 answered "Si"
// and its kind picked; null (the state told why) when the program cannot start.
std::unique_ptr<AppContext> onFacadeTab(benchmark::State &state)
{
    if (!QFileInfo(desktop::programPath(QStringLiteral("BaseDatos.sqlite"))).isFile()) {
        state.SkipWithError("BaseDatos.sqlite is not in the program folder");
        return {};
    }
    auto ctx = std::make_unique<AppContext>();
    if (!shell::startUp(*ctx)) {
        state.SkipWithError("the program did not start");
        return {};
    }
    shell::Form1 &f = *ctx->form1;
    // Past the covers and the project's name, as a user pages through them.
    for (int i = 0; i < 8 && f.PasoActual != 0; ++i)
        wizard::PasoSiguiente_Click(*ctx);
    f.Paso00_Option01(0).setValue(true);
    f.Paso00_Text01.setText(QStringLiteral("65"));
    f.Paso00_Option02(1).setValue(true);
    wizard::Menu_Pasos_Click(*ctx, 1);
    f.Paso01_Option01(0).userClick();
    wizard::Menu_Pasos_Click(*ctx, 2);
    wizard::PasoSiguiente_Click(*ctx); // the intro
    f.Paso02_OptionA(1).userClick();
    f.Paso02_Combo01(1).userPick(1);
    return ctx;
}

struct Hooks
{
    // Windows the program opens (the intro's notice) close at once.
    Hooks()
    {
        desktop::setBeepHook([] {});
        ui::Form::setModalHandler([](ui::Form &form) { form.hide(); });
    }
    ~Hooks()
    {
        desktop::setBeepHook({});
        ui::Form::setModalHandler({});
    }
};

void BM_FacadePercentageKey(benchmark::State &state)
{
    Hooks hooks;
    const std::unique_ptr<AppContext> ctx = onFacadeTab(state);
    if (!ctx)
        return;
    shell::Form1 &f = *ctx->form1;
    ui::TextBox &box = f.Paso02_Text01(1);
    if (!ui::user::reachable(box).isEmpty()) {
        state.SkipWithError(qPrintable(ui::user::reachable(box)));
        return;
    }
    for (auto _ : state) {
        // One key, typed or taken back, each running the whole key-up, and the paint that
        // follows it in the event loop.
        if (box.text().isEmpty())
            ui::user::type(box, QStringLiteral("3"));
        else
            ui::user::key(box, ui::key::Backspace);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FacadePercentageKey)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The chooser's first opening for a facade type, from the click on the second-level button until
// the window shows its page, painted: each run on a program started afresh.
void BM_ChooserFirstOpening(benchmark::State &state)
{
    Hooks hooks;
    QElapsedTimer clock;
    qint64 shownAt = 0;
    ui::Form::setModalHandler([&](ui::Form &form) {
        if (form.isInteractive()) {
            QCoreApplication::processEvents(); // the window's paint
            shownAt = clock.nsecsElapsed();
        }
        form.hide();
    });
    for (auto _ : state) {
        const std::unique_ptr<AppContext> ctx = onFacadeTab(state);
        if (!ctx)
            return;
        shell::Form1 &f = *ctx->form1;
        f.Paso02_Text01(1).userType(QStringLiteral("20"));
        f.Paso02_Option01(1).userClick();
        f.Paso02_FC05(1).userClick();
        QCoreApplication::processEvents();
        clock.start();
        chooser::ANivel2_Image01_Click(*ctx);
        state.SetIterationTime(double(shownAt) / 1e9);
    }
}
BENCHMARK(BM_ChooserFirstOpening)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// The step view's refresh on a facade tab with 20 % openings, whose side note says why the
// single-leaf types are struck: the icons, the notes (the side note measured and fitted to its
// column) and the second-level button.
void BM_StepViewRefresh(benchmark::State &state)
{
    Hooks hooks;
    const std::unique_ptr<AppContext> ctx = onFacadeTab(state);
    if (!ctx)
        return;
    shell::Form1 &f = *ctx->form1;
    f.Paso02_Text01(1).userType(QStringLiteral("20"));
    if (f.NotaLateral.isEmpty() || !f.Ayuda_Picture1(7).visible()) {
        state.SkipWithError("the side note does not show");
        return;
    }
    for (auto _ : state)
        layout::VistaDePaso(*ctx);
}
BENCHMARK(BM_StepViewRefresh)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The availability query of a facade tab with 20 % openings, which strikes the single-leaf types
// and the types the sample lacks, and says why of each.
void BM_FacadeQuery(benchmark::State &state)
{
    Hooks hooks;
    const std::unique_ptr<AppContext> ctx = onFacadeTab(state);
    if (!ctx)
        return;
    ctx->form1->Paso02_Text01(1).setText(QStringLiteral("20"));
    for (auto _ : state)
        queries::Consulta_Paso02(*ctx, 1, -1, 1);
}
BENCHMARK(BM_FacadeQuery)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The availability query of the separating walls between dwellings of a tall building with a
// two-leaf envelope, for a room-depth class: class 1 strikes PV02 on the sample, and the query
// then reads the tables again to say why; class 3 strikes nothing.
void BM_SeparatingWallQuery(benchmark::State &state)
{
    Hooks hooks;
    const std::unique_ptr<AppContext> ctx = onFacadeTab(state);
    if (!ctx)
        return;
    shell::Form1 &f = *ctx->form1;
    f.RA1H_Desf = 10000;
    f.RA2H_Desf = 53;
    f.RA_Cub_Desf = 10000;
    const int clase = int(state.range(0));
    for (auto _ : state)
        queries::Consulta_Paso07(*ctx, clase);
    state.SetLabel(f.Paso07_Option01(2).value() == 2 ? "PV02 struck" : "PV02 offered");
}
BENCHMARK(BM_SeparatingWallQuery)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
