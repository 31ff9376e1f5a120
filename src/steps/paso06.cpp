// Step 6: the floors over outdoor air. Only floor 1 is ever on screen: the tab strip stays
// hidden, and floors 2 to 5 keep their start-up answer.

#include "steps/pages.h"
#include "steps/steps.h"

#include "layout/layout.h"
#include "platform/desktop/desktop.h"
#include "queries/queries.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "wizard/wizard.h"

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

// The controls and the state are prepared for five floors even though one is shown, so the loops
// below still cover them all.
constexpr int tabs = 5;

// Later steps, from 7 on, are reset only while the page is on screen. Answers set with the page
// hidden still reach ControlDePaso, but do not wipe what follows.
void laterReset(AppContext &ctx)
{
    if (ctx.form1->FramePaso(6).visible())
        resetFrom(ctx, 7, true);
    wizard::ControlDePaso(ctx, 6);
}

// The frame is shown first, then the later steps are reset, then the query runs. The redraw is
// last because the note takes in the floor's requirement.
void Paso06_Option01_Click(AppContext &ctx, int tab)
{
    ctx.form1->Paso06_Frame02(tab).setVisible(true);
    laterReset(ctx);
    queries::Consulta_Paso06(ctx, tab);
    layout::VistaDePaso(ctx); // the floor's requirement in the note
}

void Paso06_Option02_Click(AppContext &ctx, int tab)
{
    ctx.form1->Paso06_Frame02(tab).setVisible(false);
    // Also takes a button at 2 back to 0, so no mark survives a change of answer to no.
    ctx.form1->Paso06_ST1(tab).setValue(0);
    ctx.state.Paso06_ST_Familia[std::size_t(tab)] = 0; // no floor: its chooser page is built again
    laterReset(ctx);
}

// Each floor's second frame follows its own answer: after all are hidden, it returns only if the
// selected floor is at yes. Hiding first keeps two floors from showing at once.
void Paso06_TabStrip01_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const int t = f.Paso06_TabStrip01.selectedIndex();
    for (int k = 1; k <= tabs; ++k) {
        f.Paso06_Frame01(k).setVisible(false);
        f.Paso06_Frame02(k).setVisible(false);
        desktop::yield();
    }
    f.Paso06_Frame01(t).setVisible(true);
    if (f.Paso06_Option01(t).value())
        f.Paso06_Frame02(t).setVisible(true);
}

} // namespace

void wirePaso06(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const auto clearToolTip = [&f](int, int, double, double) { f.Texto_Flotante.clear(); };
    f.Paso06_TabStrip01.onClick = [&ctx] { Paso06_TabStrip01_Click(ctx); };
    for (int tab = 1; tab <= tabs; ++tab) {
        f.Paso06_Option01(tab).onClick = [&ctx, tab] { Paso06_Option01_Click(ctx, tab); };
        f.Paso06_Option02(tab).onClick = [&ctx, tab] { Paso06_Option02_Click(ctx, tab); };
        // With a single type there is no other button to clear and no change of type to detect, so
        // the pick needs no handler of its own. The order still matters: newPick decides first,
        // then the later steps are reset, and only then is the step checked.
        f.Paso06_ST1(tab).onClick = [&ctx, tab] {
            if (newPick(ctx, ctx.form1->Paso06_ST1(tab), 6, tab)) {
                Paso06_ResetPosteriores(ctx);
                checkPicked(ctx, 6);
            }
        };
        // One tooltip handler is copied into each control, so moving the mouse over the bare parts
        // of the page clears the floating text.
        for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso06_Frame01(tab), &f.Paso06_Frame02(tab),
                                                                   &f.Paso06_Option01(tab), &f.Paso06_Option02(tab)})
            c->onMouseMove = clearToolTip;
    }
}

void startupPaso06(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    pageTitle(ctx, f.TitPaso(6));
    for (int tab = 2; tab <= tabs; ++tab)
        f.Paso06_Frame01(tab).setVisible(false);
    // Captions follow the strip's own tab count, while the hiding loop above goes by the constant.
    // The control arrays need an element for each tab the strip reports.
    for (int tab = 1; tab <= f.Paso06_TabStrip01.tabCount(); ++tab) {
        f.Paso06_TabStrip01.setTabCaption(tab, u"Suelo nº "_s + QString::number(tab));
        f.Paso06_Frame01(tab).setCaption(u"Suelo nº "_s + QString::number(tab));
        f.Paso06_Label02(tab).setAlignment(ui::AlignLeft);
        // All floors start at no; for the floors that are never shown this is the answer that
        // stays.
        f.Paso06_Option02(tab).setValue(true);
        f.Paso06_Frame02(tab).setBorderStyle(0);
        f.Paso06_ST1(tab).setCaption(u"SE01"_s);
        // Sits inside the loop but concerns the whole strip: the first pass hides it and the later
        // ones change nothing.
        f.Paso06_TabStrip01.setVisible(false);
        f.Paso06_Frame01(tab).setBorderStyle(0);
        for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso06_Label02(tab), &f.Paso06_Option01(tab),
                                                                   &f.Paso06_Option02(tab), &f.Paso06_Label03(tab)})
            pageText(ctx, *c);
        // Written after the styling loop, so this text is the one left on the label. The line
        // break inside it splits the sentence by hand over two lines.
        f.Paso06_Label03(tab).setCaption(u"Pulse sobre esta sección tipo de suelo para pasar\r\na elegir subtipo de suelo en contacto con el aire exterior"_s);
        desktop::yield();
    }
}

} // namespace steps
