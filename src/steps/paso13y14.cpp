// Steps 13 and 14: the internal partitions and the base slab; and the pages not in use.

#include "steps/pages.h"
#include "steps/steps.h"

#include "chooser/chooser.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "wizard/wizard.h"

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

// The page has no tabs, so newPick gets 0 as the tab. Index runs from 1, as the loop below
// expects, and a refused click leaves the other buttons and later steps untouched.
void Paso13_Option01_Click(AppContext &ctx, int Index)
{
    shell::Form1 &f = *ctx.form1;
    if (!newPick(ctx, f.Paso13_Option01(Index), 13, 0))
        return;
    // Keeps at most one type picked while leaving buttons at 2 as they are. With Index 3, type 1
    // at 1 and type 5 at 2, type 1 becomes 0 and type 5 keeps its 2.
    for (int i = 1; i <= 5; ++i)
        if (i != Index && f.Paso13_Option01(i).value() != 2)
            f.Paso13_Option01(i).setValue(0);
    // Set before the calls below, so the second level and the check both run with 13 as the
    // current step.
    f.PasoActual = 13;
    resetFrom(ctx, 14, false);
    chooser::AccesoANivel2(ctx);
    checkPicked(ctx, 13);
}

void Paso14_Option01_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    if (!newPick(ctx, f.Paso14_Option01(0), 14, 0))
        return;
    resetFrom(ctx, 15, false);
    // The slab requirement depends on the separating-wall steps the project went through.
    ctx.req.Paso07_Habilitado = f.Menu_Pasos(7).enabled();
    // The flags are copies taken at the moment of the pick, so a later change in the menu does not
    // reach them until the slab is picked again. They are read after resetFrom, to include
    // anything it changes in the menu, and before AccesoANivel2, so the second level finds them
    // ready.
    ctx.req.Paso08_Habilitado = f.Menu_Pasos(8).enabled();
    ctx.req.Paso10_Habilitado = f.Menu_Pasos(10).enabled();
    ctx.req.Paso11_Habilitado = f.Menu_Pasos(11).enabled();
    chooser::AccesoANivel2(ctx);
    checkPicked(ctx, 14);
}

} // namespace

// Takes away the picture covering the page and makes 14 the current step before the step is
// checked.
void Paso14_Image01_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso14_Picture01.setVisible(false);
    f.PasoActual = 14;
    wizard::ControlDePaso(ctx, 14);
}

void wirePaso13y14(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // The index is captured by value for each button; the button reference is used only to attach
    // the handler.
    f.Paso13_Option01.forEach([&ctx](int i, ui::ImageOption &button) {
        button.onClick = [&ctx, i] { Paso13_Option01_Click(ctx, i); };
    });
    f.Paso14_Image01.onClick = [&ctx] { Paso14_Image01_Click(ctx); };
    f.Paso14_Option01(0).onClick = [&ctx] { Paso14_Option01_Click(ctx); };
}

void startupPaso13(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    pageTitle(ctx, f.TitPaso(13));
    f.Paso13_Frame01.setBorderStyle(0);
    f.Paso13_Frame02.setBorderStyle(0);
    // The field starts empty, so no leftover text is taken for an answer.
    f.Paso13_Text01.setText(QString());
    for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso13_Label03, &f.Paso13_OptionA(0), &f.Paso13_OptionA(1),
                                                               &f.Paso13_Label04, &f.Paso13_Text01, &f.Paso13_Label05})
        pageText(ctx, *c);
}

void startupPaso14(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso14_Option01(0).setCaption(u"PH01"_s);
    f.Paso14_Picture01.setBackColor(qRgb(240, 240, 240)); // the system's button face
    // Both labels start blank, to be filled once there is something to show.
    for (int i : {0, 1}) {
        f.Paso14_Label02(i).setCaption(QString());
        f.Paso14_Label02(i).setAlignment(ui::AlignCenter);
    }
    pageTitle(ctx, f.TitPaso(14));
    // Title 23 gets the style of body text, unlike title 14, which gets the title style.
    pageText(ctx, f.TitPaso(23));
}

} // namespace steps
