// Step 0: the outdoor noise, typed as Ld or chosen as an acoustic area, and the aircraft zone.

#include "steps/pages.h"
#include "steps/steps.h"

#include "platform/desktop/desktop.h"
#include "queries/queries.h"
#include "queries/textnumber.h"
#include "questions/questions.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "steps/numericinput.h"
#include "wizard/wizard.h"

#include <iterator>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

const QString prompt = u"Seleccione el tipo de área acústica"_s;

// The acoustic areas of the list, in its order: the use of land that predominates, the rest of
// the item's words and the Ld the item names.
struct AcousticArea
{
    const char16_t *use;
    const char16_t *rest;
    int ld;
};
constexpr AcousticArea areas[] = {
    {u"uso sanitario, docente y cultural", u" que requiera una especial protección contra la contaminación acústica", 55},
    {u"uso residencial", u"", 60},
    {u"uso terciario", u" distinto del contemplado en 4)", 65},
    {u"uso recreativo y de espectáculos", u"", 68},
    {u"uso industrial", u"", 70},
};

// Re-checks the page as its answers stand: an Ld in the box that no site has keeps it incomplete,
// and so do noise answers the catalogue's facades cannot meet for the Ld the step holds; its note
// says why.
void checked(AppContext &ctx)
{
    ctx.req.noiseBeyondCatalogue = queries::noiseBeyondCatalogue(ctx);
    wizard::recheckNumber(ctx, 0);
}

// Every answer clears the later steps while the page is on screen, then re-checks the page.
void answered(AppContext &ctx)
{
    if (ctx.form1->FramePaso(0).visible())
        resetFrom(ctx, 1, true);
    checked(ctx);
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
    NumberStep ld;
    ld.paso = 0;
    ld.first = 1;
    // Levels that ask the same of every element ("65", "65." and "62", or 66 and 67) keep the
    // later steps: the design takes the new level.
    ld.sameEffect = [&ctx](const QString &held, const QString &edited) {
        if (held.isEmpty() != edited.isEmpty() || holdsNumber(held) != holdsNumber(edited))
            return false;
        return !holdsNumber(held)
               || queries::ldSetsTheSame(ctx, queries::leadingNumber(held), queries::leadingNumber(edited));
    };
    ld.follow = [&ctx] {
        queries::ldRetyped(ctx);
        checked(ctx);
    };
    ld.apply = [&ctx] { answered(ctx); };
    // A level no site has ("3", "655") takes nothing away: the step waits for it to be corrected.
    wireNumberBox(ctx, f.Paso00_Text01, std::move(ld));
}

void startupPaso00(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // The common text font first: every other page copies it.
    f.TitPaso(0).setFont(ui::Font{u"verdana"_s, 10, true});
    f.TitPaso(0).setCaption(u"Ruido exterior"_s);
    f.TitPaso(0).setForeColor(f.ColorLetra1);
    f.TitPaso(21).setFont(ui::Font{u"verdana"_s, 7.5});
    f.TitPaso(21).setCaption(questions::text(questions::Question::KnowsLd));
    f.TitPaso(21).setForeColor(f.ColorLetra2);

    f.Paso00_Text01.setEnabled(false);
    f.Paso00_Text01.setText(QString());
    f.Paso00_Text01.setBackColor(qRgb(240, 240, 240));
    f.Paso00_combo01.setEnabled(false);
    // Emptying the combo puts the prompt in it, which clears every later step.
    f.Paso00_combo01.setText(QString());
    f.Paso00_combo01.setText(prompt);
    int number = 0;
    for (const AcousticArea &area : areas)
        f.Paso00_combo01.addItem(u"%1) Sectores del territorio con predominio de suelo de %2%3. (Ld=%4dBA)"_s
                                     .arg(++number)
                                     .arg(QString::fromUtf16(area.use), QString::fromUtf16(area.rest))
                                     .arg(area.ld));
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

QString Paso00_UsoDelArea(int index)
{
    if (index < 0 || index >= int(std::size(areas)))
        return {};
    return QString::fromUtf16(areas[index].use);
}

int Paso00_LdDelArea(int index)
{
    if (index < 0 || index >= int(std::size(areas)))
        return 0;
    return areas[index].ld;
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
