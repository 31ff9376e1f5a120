// Step 5: the walls against the ground, one per tab: the flanking question worded for the
// building type, and the solution type.

#include "steps/pages.h"
#include "steps/steps.h"

#include "layout/layout.h"
#include "platform/desktop/desktop.h"
#include "queries/queries.h"
#include "questions/questions.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "wizard/wizard.h"

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

constexpr int tabs = 5;

// The guard works as on the page before: later steps, here from 6 on, are reset only while this
// page is visible, but the step is checked each time.
void laterReset(AppContext &ctx)
{
    if (ctx.form1->FramePaso(5).visible())
        resetFrom(ctx, 6, true);
    wizard::ControlDePaso(ctx, 5);
}

// There is no section question on this page, so a yes shows the type frame directly. The query
// comes before the redraw, since the note tells of types that the query struck out.
void Paso05_Option01_Click(AppContext &ctx, int tab)
{
    ctx.form1->Paso05_Frame02(tab).setVisible(true);
    laterReset(ctx);
    queries::Consulta_Paso05(ctx, tab);
    layout::VistaDePaso(ctx); // the note of a tab with a type struck
}

void Paso05_Option02_Click(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso05_Frame02(tab).setVisible(false);
    // Each entry is a control array with one button per tab, so (*b)(tab) touches only this tab's
    // button of that type.
    for (TypeButtons *b : groundWallTypes(f))
        (*b)(tab).setValue(0); // also a button at 2: the next "Si" asks the catalogue again
    // Cleared before laterReset, so the step is checked with the tab already empty.
    ctx.state.Paso05_MT_Familia[std::size_t(tab)] = 0;
    laterReset(ctx);
}

// A type button: a type other than the one picked before voids the tab's chosen values, which
// belong to the old type's subtype.
void Paso05_MT_Click(AppContext &ctx, int tab, int n)
{
    shell::Form1 &f = *ctx.form1;
    const auto buttons = groundWallTypes(f);
    // This test comes before any button or value is changed, so a refused click has no effect at
    // all.
    if (!newPick(ctx, (*buttons[std::size_t(n - 1)])(tab), 5, tab))
        return;
    // One pass both looks for an earlier pick and clears it, so each value is read before it is
    // overwritten. With n = 2, type 1 at 1 and type 3 at 2, the flag becomes true, type 1 drops to
    // 0 and type 3 stays at 2. A button at 2 is left alone because clearing it would lift the mark
    // the catalogue query gave it.
    bool otherType = false;
    for (int i = 1; i <= 3; ++i) {
        if (i == n)
            continue;
        ui::ImageOption &other = (*buttons[std::size_t(i - 1)])(tab);
        otherType = otherType || other.value() == 1;
        if (other.value() != 2)
            other.setValue(0);
    }
    // The zeros are written only when the type really changes; a pick with no other type at 1
    // keeps the tab's values.
    if (otherType) {
        ctx.state.Paso05_MT_m[std::size_t(tab)] = 0;
        ctx.state.Paso05_MT_RA[std::size_t(tab)] = 0;
        ctx.state.Paso05_MT_Familia[std::size_t(tab)] = 0;
    }
    // The later steps are reset before checkPicked runs, so the check does not see results that
    // rest on the old pick.
    Paso05_ResetPosteriores(ctx);
    checkPicked(ctx, 5);
}

// The type frames are hidden along with the outer ones, and only a tab answered yes gets its type
// frame back. The selected index is fixed before the loop yields, so the frames shown belong to
// the tab that was clicked.
void Paso05_TabStrip01_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const int a = f.Paso05_TabStrip01.selectedIndex();
    for (int i = 1; i <= tabs; ++i) {
        f.Paso05_Frame01(i).setVisible(false);
        f.Paso05_Frame02(i).setVisible(false);
        desktop::yield();
    }
    f.Paso05_Frame01(a).setVisible(true);
    if (f.Paso05_Option01(a).value())
        f.Paso05_Frame02(a).setVisible(true);
    layout::VistaDePaso(ctx);
}

} // namespace

// Outside the unnamed namespace, so code beyond this page can fetch the wording for a given
// building type. The start-up below uses type 0.
QString Paso05_Pregunta(int tipo)
{
    return questions::text(questions::groundWall(tipo));
}

// Each handler carries its own copy of tab and n but refers to ctx, which must live as long as the
// form's controls. The list in walls serves only for the wiring; the click handler fetches its
// own.
void wirePaso05(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const auto clearToolTip = [&f](int, int, double, double) { f.Texto_Flotante.clear(); };
    f.Paso05_TabStrip01.onClick = [&ctx] { Paso05_TabStrip01_Click(ctx); };
    f.Paso05_TabStrip01.onMouseMove = clearToolTip;
    const auto walls = groundWallTypes(f);
    for (int tab = 1; tab <= tabs; ++tab) {
        f.Paso05_Option01(tab).onClick = [&ctx, tab] { Paso05_Option01_Click(ctx, tab); };
        f.Paso05_Option02(tab).onClick = [&ctx, tab] { Paso05_Option02_Click(ctx, tab); };
        // This 3 and the one in the loop of Paso05_MT_Click go together: a type wired here but
        // missed there would not be cleared when another is picked.
        for (int n = 1; n <= 3; ++n)
            (*walls[std::size_t(n - 1)])(tab).onClick = [&ctx, tab, n] { Paso05_MT_Click(ctx, tab, n); };
        for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso05_Frame01(tab), &f.Paso05_Frame02(tab),
                                                                   &f.Paso05_Option01(tab), &f.Paso05_Option02(tab)})
            c->onMouseMove = clearToolTip;
    }
}

void startupPaso05(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    pageTitle(ctx, f.TitPaso(5));
    // Set after pageTitle, so this wording stands whatever pageTitle does to the caption.
    f.TitPaso(5).setCaption(u"Cerramientos: Diseño de los muros del edificio en contacto con el terreno"_s);
    for (int tab = 2; tab <= tabs; ++tab)
        f.Paso05_Frame01(tab).setVisible(false);
    for (int tab = 1; tab <= f.Paso05_TabStrip01.tabCount(); ++tab) {
        f.Paso05_TabStrip01.setTabCaption(tab, u"Muro "_s + QString::number(tab));
        f.Paso05_Frame01(tab).setCaption(u"Muro nº "_s + QString::number(tab));
        f.Paso05_Label02(tab).setAlignment(ui::AlignLeft);
        // Each wall starts at no, and its type frame appears once yes is answered.
        f.Paso05_Option02(tab).setValue(true);
        f.Paso05_Frame01(tab).setBorderStyle(0);
        f.Paso05_Frame02(tab).setBorderStyle(0);
        // Wording 0 is only the starting text; the question can be replaced when the building type
        // is known.
        f.Paso05_Label02(tab).setCaption(Paso05_Pregunta(0));
        for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso05_Label02(tab), &f.Paso05_Option01(tab),
                                                                   &f.Paso05_Option02(tab), &f.Paso05_Label03(tab)})
            pageText(ctx, *c);
        desktop::yield();
    }
}

} // namespace steps
