// The step sequence: the next-step and previous-step buttons, over the cover pictures, the
// project-data form and the steps in the order of the building type.

#include "wizard/wizard.h"

#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "steps/steps.h"

namespace wizard {

namespace {

// Shows frame t and enters its step through the step menu.
void goTo(AppContext &ctx, int t)
{
    shell::Form1 &f = *ctx.form1;
    // Each page is hidden first, so the frame shown next is the single one visible and
    // stepOnScreen finds it.
    f.FramePaso.forEach([](int, ui::Frame &page) { page.setVisible(false); });
    f.FramePaso(t).setVisible(true);
    if (f.Menu_Pasos(t).value())
        Menu_Pasos_Click(ctx, t); // already selected: selecting it again would run nothing
    else
        f.Menu_Pasos(t).setValue(true);
}

// True means the cover used up the press and PasoSiguiente_Click must stop; false means the
// project-data form is hidden and the press belongs to the steps.
bool nextOnCover(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    if (!f.Fr_Datos.visible())
        return false;
    // Pictures run from 0 to 3. A press on picture 2 shows 3; a press on 3 leaves the count alone
    // and hides the picture, which uncovers the form. The press after that accepts the form and
    // starts step 0.
    if (f.DatosPort_Picture01.visible()) {
        if (f.ImagenPortada < 3)
            ++f.ImagenPortada;
        else
            f.DatosPort_Picture01.setVisible(false);
        shell::DatosPort_Image01_Click(ctx, 0);
        return true;
    }
    shell::Datos_Aceptar_Click(ctx);
    f.PasoActual = 0;
    ControlDePaso(ctx, 0);
    return true;
}

// The frame is tested along with its picture because a reset turns a step's picture on again while
// another page may be in front. The picture of 17b lies on frame 18.
bool dismissIntro(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    if (f.FramePaso(2).visible() && f.Paso02_Picture01.visible())
        steps::Paso02_Image01_Click(ctx);
    else if (f.FramePaso(7).visible() && f.Paso07_Picture01.visible())
        steps::Paso07_Image01_Click(ctx);
    else if (f.FramePaso(14).visible() && f.Paso14_Picture01.visible())
        steps::Paso14_Image01_Click(ctx);
    else if (f.FramePaso(18).visible() && f.Paso17b_Picture01.visible())
        steps::Paso17b_Image01_Click(ctx);
    else
        return false;
    return true;
}

// Undoes nextOnCover: from the form back to picture 3, then down to 0. A press on picture 0 has
// nowhere to go, so it switches the previous button off.
bool previousOnCover(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    if (!f.Fr_Datos.visible())
        return false;
    if (f.DatosPort_Picture01.visible()) {
        if (f.ImagenPortada > 0) {
            --f.ImagenPortada;
        } else {
            f.Banner.sendToBack();
            f.PasoAnterior.setEnabled(false);
        }
    } else {
        f.DatosPort_Picture01.setVisible(true);
        f.ImagenPortada = 3;
    }
    shell::DatosPort_Image01_Click(ctx, 0);
    return true;
}

} // namespace

// Points into the form's own flags, not at a copy. Null for a building type outside 0 to 3; the
// click handlers then use a set with no flag raised.
SkipFlags *skipFlags(shell::Form1 &f, int tipo)
{
    switch (tipo) {
    case 0: return &f.SaltarPaso_EnAltura;
    case 1: return &f.SaltarPaso_Adosado;
    case 2: return &f.SaltarPaso_AdosadosIndep;
    case 3: return &f.SaltarPaso_Aislado;
    default: return nullptr;
    }
}

// Frame 18 holds step 20, so the frame index is translated here. PasoActual counts only when no
// page is visible.
int stepOnScreen(const shell::Form1 &f)
{
    for (int i = 0; i <= 19; ++i)
        if (f.FramePaso(i).visible())
            return i == 18 ? 20 : i;
    return f.PasoActual;
}

// Takes a step number but returns an index for goTo, which selects a frame and a menu entry: step
// 20 comes in as 20, yet the way to it is returned as 18. Steps without a rule of their own go to
// the next index, with 19 as the last.
int nextStep(int tipo, int p, const SkipFlags &flag)
{
    if (p == 20)
        return 19;
    switch (tipo) {
    case 0:
        // With flag 9 raised and 10 and 11 clear, step 8 leads to 10; with 9 and 11 raised it
        // leads to 13, since either of 10 and 11 rules out both.
        if (p == 8)
            return !flag[9] ? 9 : (flag[10] || flag[11]) ? 13 : 10;
        if (p == 11)
            return !flag[12] ? 12 : 13;
        if (p == 15)
            return !flag[16] ? 16 : 18;
        break;
    case 1:
        if (p == 7)
            return !flag[8] ? 8 : flag[10] ? 13 : 10;
        if (p == 10)
            return !flag[11] ? 11 : 13;
        if (p == 15)
            return !flag[16] ? 16 : 18;
        break;
    case 2:
        if (p == 6)
            return !flag[7] ? 7 : 13;
        if (p == 7)
            return !flag[8] ? 8 : !flag[10] ? 10 : 13;
        if (p == 10)
            return 13;
        if (p == 14)
            return !flag[15] ? 15 : 18;
        break;
    case 3:
        if (p == 3)
            return !flag[4] ? 4 : 5;
        if (p == 6)
            return !flag[7] ? 7 : 13;
        if (p == 14)
            return !flag[15] ? 15 : 18;
        break;
    default: break;
    }
    return std::min(p + 1, 19);
}

// Not a mirror of nextStep: leaving step 20 goes straight to 15 or 14, depending on the type,
// without consulting flags. Step 19 has no rule and yields 18, the frame of step 20.
int previousStep(int tipo, int p, const SkipFlags &flag)
{
    switch (tipo) {
    case 0:
        if (p == 10)
            return !flag[9] ? 9 : 8;
        // With flag 12 raised and 10 and 11 clear, step 13 goes back to 11; raise flag 10 as well
        // and it goes back to 8.
        if (p == 13)
            return !flag[12] ? 12 : (flag[10] || flag[11]) ? 8 : 11;
        if (p == 20)
            return 15;
        break;
    case 1:
        if (p == 10)
            return !flag[9] ? 8 : 7;
        if (p == 13)
            return flag[10] ? 7 : 10;
        if (p == 20)
            return 15;
        break;
    case 2:
        if (p == 10)
            return 7;
        if (p == 13)
            return !flag[12] ? 12 : flag[10] ? 7 : 10;
        if (p == 20)
            return 14;
        break;
    case 3:
        if (p == 5)
            return !flag[4] ? 4 : 3;
        if (p == 13)
            return !flag[12] ? 12 : 6;
        if (p == 20)
            return 14;
        break;
    default:
        if (p == 20)
            return 15;
        break;
    }
    return std::max(p - 1, 0);
}

void PasoSiguiente_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    if (nextOnCover(ctx) || dismissIntro(ctx))
        return;
    // Next moves from the page on screen, whatever step a handler left in PasoActual.
    const int p = stepOnScreen(f);
    const int tipo = steps::TipoEdificio(f);
    const SkipFlags none{};
    const SkipFlags *flags = skipFlags(f, tipo);
    goTo(ctx, nextStep(tipo, p, flags ? *flags : none));
    // Entering the step through its menu entry has rewritten PasoActual, so this call works on the
    // step arrived at, not on p.
    ControlDePaso(ctx, f.PasoActual);
}

void PasoAnterior_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // Done ahead of the cover check so that it also holds for the presses that return early.
    f.PasoSiguiente.setEnabled(true);
    if (previousOnCover(ctx))
        return;
    // Nothing precedes step 0 but the project data: the form is shown again while frame 0 and
    // PasoActual stay as they are.
    if (f.FramePaso(0).visible()) {
        f.Fr_Datos.setVisible(true);
        return;
    }
    const int p = stepOnScreen(f);
    const int tipo = steps::TipoEdificio(f);
    const SkipFlags none{};
    const SkipFlags *flags = skipFlags(f, tipo);
    goTo(ctx, previousStep(tipo, p, flags ? *flags : none));
    ControlDePaso(ctx, f.PasoActual);
}

} // namespace wizard
