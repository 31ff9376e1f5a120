// The heaviest single user action of the step pages: a key in a facade percentage box, which
// runs the facade query, clears every later step and checks step 2 again.
#include "platform/desktop/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/useractions.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "wizard/wizard.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_FacadePercentageKey(benchmark::State &state)
{
    if (!QFileInfo(desktop::programPath(QStringLiteral("BaseDatos.sqlite"))).isFile()) {
        state.SkipWithError("BaseDatos.sqlite is not in the program folder");
        return;
    }
    ui::Form::setModalHandler([](ui::Form &form) { form.hide(); }); // the intro's notice
    desktop::setBeepHook([] {});
    struct Restore
    {
        ~Restore()
        {
            desktop::setBeepHook({});
            ui::Form::setModalHandler({});
        }
    } restore;
    auto ctx = std::make_unique<AppContext>();
    if (!shell::startUp(*ctx)) {
        state.SkipWithError("the program did not start");
        return;
    }
    shell::Form1 &f = *ctx->form1;
    // A tall building with its outdoor noise, on step 2 with facade 1 answered "Si" and its kind.
    f.Paso00_Option01(0).setValue(true);
    f.Paso00_Text01.setText(QStringLiteral("65"));
    f.Paso00_Option02(1).setValue(true);
    wizard::Menu_Pasos_Click(*ctx, 1);
    f.Paso01_Option01(0).userClick();
    wizard::Menu_Pasos_Click(*ctx, 2);
    wizard::PasoSiguiente_Click(*ctx); // the intro
    f.Paso02_OptionA(1).userClick();
    f.Paso02_Combo01(1).userPick(1);
    ui::TextBox &box = f.Paso02_Text01(1);
    if (!ui::user::reachable(box).isEmpty()) {
        state.SkipWithError(qPrintable(ui::user::reachable(box)));
        return;
    }
    for (auto _ : state) {
        // One key, typed or taken back, each running the whole key-up.
        if (box.text().isEmpty())
            ui::user::type(box, QStringLiteral("3"));
        else
            ui::user::key(box, ui::key::Backspace);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FacadePercentageKey)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
