// The numbers a step holds (step 0's Ld, the depths of the separating-wall steps) and the lock of
// a number the step refuses: which numbers are refused, the one writer of the refusal, and how the
// step keeps its user until the number in its box is corrected.

#include "wizard/wizard.h"

#include "shell/context.h"
#include "shell/form1.h"
#include "shell/wallpage.h"
#include "steps/numericinput.h"

namespace wizard {

namespace {

// A step button or an entry of the step menu.
bool leavesStep(const shell::Form1 &f, const ui::Control &c)
{
    return &c == &f.PasoAnterior || &c == &f.PasoSiguiente || c.container() == &f.FrameMenu;
}

} // namespace

QString numberRefusal(int paso, const QString &text)
{
    return paso == 0 ? steps::ldRefusal(text) : steps::depthRefusal(text);
}

QString boxRefusal(const AppContext &ctx, int paso)
{
    const shell::Form1 &f = *ctx.form1;
    if (paso == 0)
        return f.Paso00_Option01(0).value() ? numberRefusal(0, f.Paso00_Text01.text()) : QString();
    const shell::ConstWallPage p = shell::wallPage(f, paso);
    return p.answer(0).value() ? numberRefusal(paso, p.depth.text()) : QString();
}

void judgeNumber(AppContext &ctx, int paso)
{
    ctx.numbers.of(paso)->refusal = boxRefusal(ctx, paso);
}

void recheckNumber(AppContext &ctx, int paso)
{
    judgeNumber(ctx, paso);
    ctx.form1->PasoActual = paso;
    ControlDePaso(ctx, paso);
}

int numberStepInView(const shell::Form1 &f)
{
    for (int paso : numberSteps)
        if (f.FramePaso(paso).visible())
            return paso;
    return -1;
}

bool numberHoldsStep(const AppContext &ctx)
{
    const shell::Form1 &f = *ctx.form1;
    if (f.Fr_Datos.visible())
        return false;
    const int paso = numberStepInView(f);
    return paso >= 0 && ctx.numbers.refuses(paso);
}

bool numberLetsInput(const AppContext &ctx, const ui::Control &c)
{
    return !(leavesStep(*ctx.form1, c) && numberHoldsStep(ctx));
}

void holdOnRefusedNumber(AppContext &ctx)
{
    // The later steps are designed for the number the step keeps: the user stays on the step until
    // the number in its box is corrected.
    if (!numberHoldsStep(ctx))
        return;
    shell::Form1 &f = *ctx.form1;
    f.PasoAnterior.setEnabled(false);
    f.PasoSiguiente.setEnabled(false);
    f.FrameMenu.setVisible(false);
}

} // namespace wizard
