// Step 0: the outdoor noise, typed as Ld or chosen as an acoustic area, and the aircraft zone.

#include "steps/pages.h"
#include "steps/steps.h"

#include "platform/desktop/desktop.h"
#include "queries/queries.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "steps/numericinput.h"
#include "wizard/wizard.h"

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

const QString prompt = u"Seleccione el tipo de área acústica"_s;

// Every answer clears the later steps while the page is on screen, then re-checks the page; an Ld
// no site has, or noise answers the catalogue's facades cannot meet, keep it incomplete, and its
// note says why.
void answered(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    if (f.FramePaso(0).visible())
        resetFrom(ctx, 1, true);
    const QString belowAnySite = queries::ldBelowAnySite(ctx);
    ctx.req.noiseBeyondCatalogue = belowAnySite.isEmpty() ? queries::noiseBeyondCatalogue(ctx) : belowAnySite;
    f.PasoActual = 0;
    wizard::ControlDePaso(ctx, 0);
}

void ldKnown(AppContext &ctx, bool known)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso00_Text01.setEnabled(known);
    f.Paso00_Text01.setBackColor(known ? qRgb(255, 255, 255) : qRgb(240, 240, 240));
    f.Paso00_combo01.setEnabled(!known);
    answered(ctx);
}

} // namespace

void wirePaso00(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso00_Option01(0).onClick = [&ctx] { ldKnown(ctx, true); };
    f.Paso00_Option01(1).onClick = [&ctx] { ldKnown(ctx, false); };
    f.Paso00_Option02(0).onClick = [&ctx] { answered(ctx); };
    f.Paso00_Option02(1).onClick = [&ctx] { answered(ctx); };
    f.Paso00_combo01.onClick = ui::onNewChoice(f.Paso00_combo01, [&ctx] { answered(ctx); });
    // Typed text never stays: the area is always a choice from the list.
    f.Paso00_combo01.onChange = [&ctx] {
        ctx.form1->Paso00_combo01.setText(prompt);
        answered(ctx);
    };
    wireNumberBox(f.Paso00_Text01, [&ctx] { answered(ctx); });
}

void startupPaso00(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // The common text font first: every other page copies it.
    f.TitPaso(0).setFont(ui::Font{u"verdana"_s, 10, true});
    f.TitPaso(0).setCaption(u"Ruido exterior"_s);
    f.TitPaso(0).setForeColor(f.ColorLetra1);
    f.TitPaso(21).setFont(ui::Font{u"verdana"_s, 7.5});
    f.TitPaso(21).setCaption(u"¿Conoce el nivel de ruido exterior (Ld)?"_s);
    f.TitPaso(21).setForeColor(f.ColorLetra2);

    f.Paso00_Text01.setEnabled(false);
    f.Paso00_Text01.setText(QString());
    f.Paso00_Text01.setBackColor(qRgb(240, 240, 240));
    f.Paso00_combo01.setEnabled(false);
    // Emptying the combo puts the prompt in it, which clears every later step.
    f.Paso00_combo01.setText(QString());
    f.Paso00_combo01.setText(prompt);
    for (const QString &item : {u"1) Sectores del territorio con predominio de suelo de uso sanitario, docente y cultural que requiera una especial protección contra la contaminación acústica. (Ld=55dBA)"_s,
                                u"2) Sectores del territorio con predominio de suelo de uso residencial. (Ld=60dBA)"_s,
                                u"3) Sectores del territorio con predominio de suelo de uso terciario distinto del contemplado en 4). (Ld=65dBA)"_s,
                                u"4) Sectores del territorio con predominio de suelo de uso recreativo y de espectáculos. (Ld=68dBA)"_s,
                                u"5) Sectores del territorio con predominio de suelo de uso industrial. (Ld=70dBA)"_s})
        f.Paso00_combo01.addItem(item);
    f.Paso00_Frame02.setBorderStyle(0);
    f.Paso00_Option01(0).setValue(false);
    f.Paso00_Option01(1).setValue(false);
    for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso00_Text01, &f.Paso00_combo01, &f.Paso00_Option01(0),
                                                               &f.Paso00_Option01(1), &f.Paso00_Label02,
                                                               &f.Paso00_Option02(0), &f.Paso00_Option02(1)})
        pageText(ctx, *c);
    // Fitted in the font the page gives it: the list is measured in it.
    shell::AjustarAnchoCombo(ctx, f, f.Paso00_combo01);
}

void pageText(AppContext &ctx, ui::Control &c)
{
    const shell::Form1 &f = *ctx.form1;
    c.setFontName(f.TitPaso(21).font().name);
    c.setFontSize(f.TitPaso(21).font().size);
    c.setForeColor(f.ColorLetra2);
}

void pageTitle(AppContext &ctx, ui::Label &title)
{
    title.setFont(ui::Font{u"verdana"_s, 10, true});
    title.setForeColor(ctx.form1->ColorLetra1);
}

} // namespace steps
