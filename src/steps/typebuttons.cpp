// The solution-type buttons of the envelope steps: clearing a tab's buttons, and clearing the
// steps after an envelope step once a type is picked.

#include "steps/steps.h"

#include "chooser/chooser.h"
#include "layout/layout.h"
#include "platform/desktop/desktop.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "wizard/wizard.h"

#include <array>

namespace steps {

namespace {

// Buttons at 2 are struck through because the step does not offer them, so they keep that value;
// turning them to 0 would offer them again.
template<std::size_t N>
void clearTab(const std::array<TypeButtons *, N> &buttons, int tab)
{
    for (TypeButtons *b : buttons)
        if ((*b)(tab).value() != 2)
            (*b)(tab).setValue(0);
}

// Resets without yielding, so the event loop is not run between steps, and calls AccesoANivel2
// only once the later steps are cleared.
void resetAfter(AppContext &ctx, int first)
{
    resetFrom(ctx, first, false);
    chooser::AccesoANivel2(ctx);
}

} // namespace

// Takes the lowest button at value 1; callers must handle -1 before using the result as an index.
int TipoEdificio(const shell::Form1 &f)
{
    for (int k = 0; k <= 3; ++k)
        if (f.Paso01_Option01(k).value() == 1)
            return k;
    return -1;
}

// The range includes first itself, so callers pass the step after their own; a first above 19
// resets nothing.
void resetFrom(AppContext &ctx, int first, bool yieldAfterEach)
{
    // Needs a name: an unnamed temporary would be destroyed before the loop, whereas this one
    // lasts until every reset is done.
    const wizard::Clearing clearing(ctx, first);
    for (int k = first; k <= 19; ++k) {
        wizard::ResetPaso(ctx, k);
        // Pending events, and so other handlers, can run here; PasoActual may differ afterwards,
        // which is why callers such as resetAndRecheck set it again.
        if (yieldAfterEach)
            desktop::yield();
    }
}

std::array<TypeButtons *, 28> facadeTypes(shell::Form1 &f)
{
    // Position follows the type number less one, so FC01 is at 0 and FC28 at 27. The pointers
    // refer to the form's own arrays and are valid only as long as the form.
    return {&f.Paso02_FC01, &f.Paso02_FC02, &f.Paso02_FC03, &f.Paso02_FC04, &f.Paso02_FC05, &f.Paso02_FC06,
            &f.Paso02_FC07, &f.Paso02_FC08, &f.Paso02_FC09, &f.Paso02_FC10, &f.Paso02_FC11, &f.Paso02_FC12,
            &f.Paso02_FC13, &f.Paso02_FC14, &f.Paso02_FC15, &f.Paso02_FC16, &f.Paso02_FC17, &f.Paso02_FC18,
            &f.Paso02_FC19, &f.Paso02_FC20, &f.Paso02_FC21, &f.Paso02_FC22, &f.Paso02_FC23, &f.Paso02_FC24,
            &f.Paso02_FC25, &f.Paso02_FC26, &f.Paso02_FC27, &f.Paso02_FC28};
}

std::array<TypeButtons *, 15> roofTypes(shell::Form1 &f)
{
    return {&f.Paso03_QB01, &f.Paso03_QB02, &f.Paso03_QB03, &f.Paso03_QB04, &f.Paso03_QB05,
            &f.Paso03_QB06, &f.Paso03_QB07, &f.Paso03_QB08, &f.Paso03_QB09, &f.Paso03_QB10,
            &f.Paso03_QB11, &f.Paso03_QB12, &f.Paso03_QB13, &f.Paso03_QB14, &f.Paso03_QB15};
}

std::array<TypeButtons *, 7> partyWallTypes(shell::Form1 &f)
{
    return {&f.Paso04_ME1, &f.Paso04_ME2, &f.Paso04_ME3, &f.Paso04_ME4, &f.Paso04_ME5, &f.Paso04_ME6, &f.Paso04_ME7};
}

std::array<TypeButtons *, 3> groundWallTypes(shell::Form1 &f)
{
    return {&f.Paso05_MT1, &f.Paso05_MT2, &f.Paso05_MT3};
}

void Paso02_LimpiarOpciones(AppContext &ctx, int tab)
{
    clearTab(facadeTypes(*ctx.form1), tab);
}

void Paso03_LimpiarOpciones(AppContext &ctx, int tab)
{
    clearTab(roofTypes(*ctx.form1), tab);
}

void Paso04_LimpiarOpciones(AppContext &ctx, int tab)
{
    clearTab(partyWallTypes(*ctx.form1), tab);
}

void showTypeGroup(AppContext &ctx, std::initializer_list<TypeGroupView> groups, std::size_t shown, ui::Control &prompt)
{
    // Counts along with the loop, as shown is a position from 0 in groups; a position past the end
    // hides them all.
    std::size_t g = 0;
    for (const TypeGroupView &group : groups) {
        group.drawing->setVisible(g == shown);
        if (group.bar)
            group.bar->setVisible(g == shown);
        ++g;
    }
    prompt.setVisible(true);
    layout::VistaDePaso(ctx);
}

bool newPick(AppContext &ctx, const ui::ImageOption &button, int paso, int tab)
{
    // Must be settled before anything is forgotten: a repeated click leaves the accepted solution
    // in place.
    if (button.reclicked()) {
        chooser::AccesoANivel2(ctx);
        return false;
    }
    chooser::forgetAccepted(ctx, paso, tab);
    return true;
}

void checkPicked(AppContext &ctx, int paso)
{
    // Set before the check, because resets run earlier may have left another step here.
    ctx.form1->PasoActual = paso;
    wizard::ControlDePaso(ctx, paso);
}

void Paso02_ResetPosteriores(AppContext &ctx)
{
    // The first step cleared is the one after this page's own, so step 2 passes 3 and keeps its
    // own picks; the four functions below follow the same rule.
    resetAfter(ctx, 3);
}

void Paso03_ResetPosteriores(AppContext &ctx)
{
    resetAfter(ctx, 4);
}

void Paso04_ResetPosteriores(AppContext &ctx)
{
    resetAfter(ctx, 5);
}

void Paso05_ResetPosteriores(AppContext &ctx)
{
    resetAfter(ctx, 6);
}

void Paso06_ResetPosteriores(AppContext &ctx)
{
    resetAfter(ctx, 7);
}

} // namespace steps
