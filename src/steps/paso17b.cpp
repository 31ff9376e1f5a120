// Step 17b: the installation and activity rooms, one configuration per tab.

#include "steps/pages.h"
#include "steps/steps.h"

#include "chooser/form3.h"
#include "layout/layout.h"
#include "platform/desktop/desktop.h"
#include "questions/questions.h"
#include "searches/searches.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "wizard/wizard.h"

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

constexpr int tabs = 5;

// Replaces the configurations text in Paso17b_Label01 when the answer is that there is no
// protected room next to this one.
const QString noProtectedRoom =
    u"\r\nEl recinto de instalaciones o actividad se diseñará con los mismos elementos constructivos y recubrimientos que los recintos del edificio colindantes entre distintos usuarios"_s;

// The page counts as step 20 for PasoActual and ControlDePaso, while its title and the menu entry
// switched off below carry number 19. The two numbers are not interchangeable. PasoActual is set
// first so that the check runs for this page.
void recheck(AppContext &ctx)
{
    ctx.form1->PasoActual = 20;
    wizard::ControlDePaso(ctx, 20);
}

// The order fixes the meaning of k in configurationChosen: 0 is A, 1 is B, 2 is C and 3 is D. The
// pointers refer to controls owned by the form.
std::array<ui::ImageOption *, 4> configurations(shell::Form1 &f, int tab)
{
    return {&f.Paso17b_RI1(tab), &f.Paso17b_RI2(tab), &f.Paso17b_RI3(tab), &f.Paso17b_RI4(tab)};
}

// The chooser page, tab and type that the second-level button opens.
void chooserPage(AppContext &ctx, int page, int tab, int type)
{
    // Without a chooser form there is nowhere to note the page, so the call does nothing instead
    // of dereferencing null.
    if (!ctx.form3)
        return;
    // Configuration A leads to page 20, with type 1 for a single-leaf wall and 2 otherwise. B, C
    // and D lead to page 21, with types 3, 4 and 5. The three fields are set together, so the
    // chooser never mixes one tab with the type of another.
    ctx.form3->Form3_Paso = page;
    ctx.form3->Form3_Pestana = tab;
    ctx.form3->Form3_Familia = type;
}

// Zero means that no combination is accepted for the tab. singleLeafRowsKey relies on this to
// avoid reporting the key of a combination that went with earlier answers.
void forget(AppContext &ctx, int tab)
{
    ctx.state.Paso17b_Familia[std::size_t(tab)] = 0;
}

// A configuration whose search found no row: what the room needs is unknown, so the step cannot
// be completed with it. Next to a single-leaf element below every key of the rows, that is why.
void tellWhenNotFound(AppContext &ctx, bool found, const QString &letter, const searches::SingleLeafKey &key = {})
{
    if (found)
        return;
    // The explanation is added only when the key lies below all the rows. With a lowest key of 40
    // and an RA of 35, %1 becomes 40 and %2 becomes 35. Otherwise the text is empty and the notice
    // names just the configuration.
    const QString why = key.below() ? u": los de la base de datos son para cerramientos de una sola hoja de %1 dBA o más, "
                                      u"y el más desfavorable de la envolvente tiene un RA de %2 dBA"_s.arg(key.lowest)
                                          .arg(ctx.form1->RA1H_Desf)
                                    : QString();
    // Both values go into a single arg call, which fills %1 and %2 in one pass, so nothing inside
    // the first value can be taken for a marker.
    shell::showNotice(ctx, u"No hay en la base de datos ningún recubrimiento para este recinto de instalaciones "
                           u"en la configuración %1%2.\r\nSin él el paso no se puede completar: revise las "
                           u"respuestas del recinto o los pasos anteriores."_s.arg(letter, why));
}

// Shows the four configurations with none chosen, so the user has to pick one afresh after every
// yes. The step is checked last, once the buttons are back at 0.
void Paso17b_Option01_Click(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso17b_Label01(tab).setCaption(Paso17b_TextoConfiguraciones());
    for (ui::ImageOption *c : configurations(f, tab)) {
        c->setVisible(true);
        c->setValue(0);
    }
    f.Paso17b_Label01(tab).setVisible(true);
    recheck(ctx);
}

// Clears the configurations as well as hiding them, so a hidden button cannot still count as
// chosen. The label stays visible because it now carries the explanation for a room without a
// protected neighbour.
void Paso17b_Option02_Click(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso17b_Label01(tab).setCaption(noProtectedRoom);
    for (ui::ImageOption *c : configurations(f, tab)) {
        c->setVisible(false);
        c->setValue(0);
    }
    f.Paso17b_Frame02(tab).setVisible(false);
    f.Paso17b_Frame03(tab).setVisible(false);
    f.Paso17b_Option05(tab).setValue(false);
    f.Paso17b_Option06(tab).setValue(false);
    f.Paso17b_Label01(tab).setVisible(true);
    recheck(ctx);
}

// The flag decides only whether the wall question is shown. Its two answers are cleared either
// way, and the roof question is always hidden, since it may appear only after a new wall answer.
void clearQuestions(shell::Form1 &f, int tab, bool wallQuestion)
{
    f.Paso17b_Frame02(tab).setVisible(wallQuestion);
    f.Paso17b_Option03(tab).setValue(false);
    f.Paso17b_Option04(tab).setValue(false);
    f.Paso17b_Frame03(tab).setVisible(false);
    f.Paso17b_Option05(tab).setValue(false);
    f.Paso17b_Option06(tab).setValue(false);
}

// Configuration k (0..3 for A..D) chosen on a tab.
void configurationChosen(AppContext &ctx, int tab, int k)
{
    shell::Form1 &f = *ctx.form1;
    const auto buttons = configurations(f, tab);
    // This must come before the clearing below, which would otherwise wipe the answers on a second
    // click on the same button.
    if (buttons[std::size_t(k)]->reclicked())
        return; // the configuration already chosen keeps its answers
    for (int i = 0; i < 4; ++i)
        if (i != k)
            buttons[std::size_t(i)]->setValue(0);
    // A and B still need the wall answer, so nothing is searched yet; wallAnswered does that. C
    // and D depend on no further question, so their search runs at once and the chooser page is
    // set here: k = 2 searches "C" and gives type 4, k = 3 searches "D" and gives type 5.
    if (k <= 1) {
        clearQuestions(f, tab, true);
        forget(ctx, tab);
    } else {
        clearQuestions(f, tab, false);
        searches::Paso17b_ConsultaRIDiag(ctx, k == 2 ? u"C"_s : u"D"_s, tab);
        forget(ctx, tab);
        chooserPage(ctx, 21, tab, k == 2 ? 4 : 5);
    }
    // The check comes before any notice, so the step is already up to date when the message
    // appears. For B the notice comes from wallAnswered, after its own search.
    recheck(ctx);
    if (k > 1)
        tellWhenNotFound(ctx, ctx.search.RI_Diag_Hallado[std::size_t(tab)], k == 2 ? u"C"_s : u"D"_s);
}

// A roof value exists while the least favourable roof RA is a value.
bool roofValue(const shell::Form1 &f)
{
    // Larger numbers stand for no value: 9999 still counts as a roof value, 10000 does not.
    return f.RA_Cub_Desf <= 9999;
}

// Continues A and B once the wall is known; with neither chosen it only drops the accepted
// combination and checks the step. configurationChosen clears the other buttons, so A and B are
// not both at 1.
void wallAnswered(AppContext &ctx, int tab, bool singleLeaf)
{
    shell::Form1 &f = *ctx.form1;
    forget(ctx, tab);
    const bool a = f.Paso17b_RI1(tab).value() == 1;
    const bool b = f.Paso17b_RI2(tab).value() == 1;
    if (b) {
        // The search runs before recheck, so the check and the notice below both work with the
        // result for the new answer.
        searches::Paso17b_ConsultaRIVert(ctx, singleLeaf ? 1 : 2, tab);
        chooserPage(ctx, 21, tab, 3);
    } else if (a) {
        // Without a roof value the roof question has no purpose, so the chooser page is set at
        // once. Otherwise the question is shown with both answers blank, and roofAnswered sets the
        // page.
        if (!roofValue(f)) {
            chooserPage(ctx, 20, tab, singleLeaf ? 1 : 2);
        } else {
            f.Paso17b_Frame03(tab).setVisible(true);
            f.Paso17b_Option05(tab).setValue(false);
            f.Paso17b_Option06(tab).setValue(false);
        }
    }
    recheck(ctx);
    // Done after recheck, so the buttons end up off whatever the check set. With A, the wall
    // answer alone does not let the user go on.
    if (a) {
        f.PasoSiguiente.setEnabled(false);
        f.Menu_Pasos(19).setEnabled(false);
    }
    if (b) {
        const bool found = ctx.search.RI_Vert_Hallado[std::size_t(tab)];
        // The key is looked up only for a single-leaf wall whose search failed. In the other cases
        // an empty key is passed, and the notice comes without the dBA explanation.
        tellWhenNotFound(ctx, found, u"B"_s,
                         singleLeaf && !found ? searches::verticalSingleLeafKey(ctx) : searches::SingleLeafKey{});
    }
}

// Serves both roof answers. The chooser type comes from the wall answer, not the roof one:
// Paso17b_Option03 on gives type 1, off gives type 2. As in wallAnswered, the disabling must
// follow recheck to have the last word.
void roofAnswered(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    forget(ctx, tab);
    chooserPage(ctx, 20, tab, f.Paso17b_Option03(tab).value() ? 1 : 2);
    recheck(ctx);
    if (f.Paso17b_RI1(tab).value() == 1) {
        f.PasoSiguiente.setEnabled(false);
        f.Menu_Pasos(19).setEnabled(false);
    }
}

// Only the outer frames are switched; the inner ones keep the state their tab's answers gave them.
// The step is checked again after the redraw.
void Paso17b_TabStrip01_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const int t = f.Paso17b_TabStrip01.selectedIndex();
    for (int k = 1; k <= tabs; ++k) {
        f.Paso17b_Frame01(k).setVisible(false);
        desktop::yield();
    }
    f.Paso17b_Frame01(t).setVisible(true);
    layout::VistaDePaso(ctx);
    recheck(ctx);
}

} // namespace

// Shared by the start-up and the yes answer, so the label reads the same in both cases.
QString Paso17b_TextoConfiguraciones()
{
    return u"Seleccione la configuración de recinto protegido-recinto de instalaciones o de actividad de su edificio.\r\n\r\n"
           u"En función de la configuración que tengamos el diseño acústico condicionará unos elementos constructivos u otros.\r\n"
           u"En aquellos casos en los que haya varios recintos protegidos distintos colindantes con el recinto de instalaciones o de actividad "
           u"y que por tanto se den varias configuraciones distintas, siempre deberán seleccionarse los recubrimientos, falsos techos y trasdosados "
           u"más desfavorables que resulten del diseño de todas las configuraciones."_s;
}

// Gives a text only when the wall is answered as single leaf and RA1H_Desf is at or above
// noEnvelopeElement, the mark that no such element was chosen. A and B get different endings; any
// other configuration yields an empty string.
QString singleLeafUnknown(const shell::Form1 &f, int tab)
{
    if (!f.Paso17b_Option03(tab).value() || f.RA1H_Desf < shell::noEnvelopeElement)
        return {};
    const QString unknown = u"No se ha elegido ningún cerramiento de una sola hoja (fachada, medianería o muro en "
                            u"contacto con el terreno): se toman "_s;
    if (f.Paso17b_RI1(tab).value() == 1)
        return unknown + u"las combinaciones de recubrimientos más desfavorables de la base de datos."_s;
    if (f.Paso17b_RI2(tab).value() == 1)
        return unknown + u"los recubrimientos más desfavorables de la base de datos."_s;
    return {};
}

// The counterpart of singleLeafUnknown: it has a text only while RA1H_Desf is below the mark, so
// the two never both give one for the same tab.
QString singleLeafElementText(AppContext &ctx)
{
    const int ra = ctx.form1->RA1H_Desf;
    if (ra >= shell::noEnvelopeElement)
        return {};
    // The element may not be found even though a value exists; then the text gives the RA without
    // a step, tab or code.
    const std::optional<wizard::SingleLeafElement> e = wizard::leastFavourableSingleLeaf(ctx);
    const QString named = e ? tabName(e->step, e->tab) + u", "_s + e->code + u", "_s : QString();
    // The arg call binds to the last piece only, so a percent sign in the name or code is never
    // replaced.
    return u"Cerramiento de una sola hoja más desfavorable: "_s + named + u"RA %1 dBA"_s.arg(ra);
}

// Returns 0 when there is no key to report, which callers must treat as absent and not as 0 dBA.
int singleLeafRowsKey(AppContext &ctx, int tab)
{
    const shell::Form1 &f = *ctx.form1;
    const std::size_t t = std::size_t(tab);
    if (!f.Paso17b_Option03(tab).value() || f.RA1H_Desf >= shell::noEnvelopeElement)
        return 0;
    // The stored key is used only if the search found a row; otherwise it is not a result for this
    // tab.
    if (f.Paso17b_RI2(tab).value() == 1)
        return ctx.search.RI_Vert_Hallado[t] ? ctx.search.RI_Vert_RA1H[t] : 0;
    // Every answer of the tab forgets the combination accepted for the answers before.
    if (f.Paso17b_RI1(tab).value() == 1 && ctx.state.Paso17b_Familia[t] != 0)
        return ctx.state.Paso17b_c_RA1H[t];
    return 0;
}

// The caller supplies pause, the separator before the part about the rows. With RA 38, a key of 40
// and ", " as pause, the text ends "RA 38 dBA, se toman las filas de 40 dBA."
QString singleLeafKnown(AppContext &ctx, int tab, const QString &pause)
{
    const shell::Form1 &f = *ctx.form1;
    const QString element = singleLeafElementText(ctx);
    if (element.isEmpty() || !f.Paso17b_Option03(tab).value()
        || (f.Paso17b_RI1(tab).value() != 1 && f.Paso17b_RI2(tab).value() != 1))
        return {};
    // A key of 0 drops the part about the rows but keeps the element and the full stop.
    const int key = singleLeafRowsKey(ctx, tab);
    return element + (key > 0 ? pause + u"se toman las filas de %1 dBA"_s.arg(key) : QString()) + u"."_s;
}

// The cover is removed and the step checked before the notice, so the page behind the message is
// already in its proper state.
void Paso17b_Image01_Click(AppContext &ctx)
{
    ctx.form1->Paso17b_Picture01.setVisible(false);
    recheck(ctx);
    shell::showNotice(ctx, u"Cumplimente una pestaña por cada una de las configuraciones de recintos de instalaciones que existan en el edificio"_s);
}

void wirePaso17b(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso17b_Image01.onClick = [&ctx] { Paso17b_Image01_Click(ctx); };
    f.Paso17b_TabStrip01.onClick = [&ctx] { Paso17b_TabStrip01_Click(ctx); };
    for (int tab = 1; tab <= tabs; ++tab) {
        f.Paso17b_Option01(tab).onClick = [&ctx, tab] { Paso17b_Option01_Click(ctx, tab); };
        f.Paso17b_Option02(tab).onClick = [&ctx, tab] { Paso17b_Option02_Click(ctx, tab); };
        const auto buttons = configurations(f, tab);
        // Here k counts from 0, as configurationChosen expects, while tab counts from 1. Both are
        // captured by value, one pair per button.
        for (int k = 0; k < 4; ++k)
            buttons[std::size_t(k)]->onClick = [&ctx, tab, k] { configurationChosen(ctx, tab, k); };
        f.Paso17b_Option03(tab).onClick = [&ctx, tab] { wallAnswered(ctx, tab, true); };
        f.Paso17b_Option04(tab).onClick = [&ctx, tab] { wallAnswered(ctx, tab, false); };
        f.Paso17b_Option05(tab).onClick = [&ctx, tab] { roofAnswered(ctx, tab); };
        f.Paso17b_Option06(tab).onClick = [&ctx, tab] { roofAnswered(ctx, tab); };
    }
}

void startupPaso17b(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    for (int tab = 1; tab <= tabs; ++tab)
        f.Paso17b_TabStrip01.setTabCaption(tab, u"Recinto "_s + QString::number(tab));
    f.Paso17b_Frame01(1).setVisible(true);
    for (int tab = 2; tab <= tabs; ++tab) {
        f.Paso17b_Frame01(tab).setVisible(false);
        desktop::yield();
    }
    // Every tab starts at no, so a room enters the design only when the user answers yes.
    for (int tab = 1; tab <= tabs; ++tab) {
        f.Paso17b_Option02(tab).setValue(true);
        desktop::yield();
    }
    pageTitle(ctx, f.TitPaso(19));
    f.TitPaso(19).setCaption(u"Diseño de recintos de instalaciones o de actividad"_s);
    // The title is hidden and emptied but still styled, so it is ready if it is shown later.
    f.TitPaso(25).setVisible(false);
    f.TitPaso(25).setCaption(QString());
    pageText(ctx, f.TitPaso(25));
    for (int tab = 1; tab <= tabs; ++tab) {
        for (ui::Control *c : std::initializer_list<ui::Control *>{
                 &f.Paso17b_Label02(tab), &f.Paso17b_Option01(tab), &f.Paso17b_Option02(tab), &f.Paso17b_Label03(tab),
                 &f.Paso17b_Option03(tab), &f.Paso17b_Option04(tab), &f.Paso17b_Label01(tab), &f.Paso17b_Label04(tab),
                 &f.Paso17b_Option05(tab), &f.Paso17b_Option06(tab)})
            pageText(ctx, *c);
        f.Paso17b_Label01(tab).setBackColor(qRgb(226, 226, 226));
        f.Paso17b_Label01(tab).setBorderStyle(0);
        // Comes after the loop that sets the answers, so this is the text each label holds when
        // the start-up ends.
        f.Paso17b_Label01(tab).setCaption(Paso17b_TextoConfiguraciones());
        for (ui::Frame *frame : {&f.Paso17b_Frame01(tab), &f.Paso17b_Frame02(tab), &f.Paso17b_Frame03(tab)})
            frame->setBorderStyle(0);
        f.Paso17b_Label02(tab).setCaption(questions::text(questions::Question::RoomProtectedNeighbour));
        f.Paso17b_Label03(tab).setCaption(questions::text(questions::Question::RoomSingleLeafEnclosure));
        f.Paso17b_Label04(tab).setCaption(questions::text(questions::Question::RoomUnderRoof));
        desktop::yield();
    }
}

} // namespace steps
