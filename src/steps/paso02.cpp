// Step 2: the facades, one per tab: whether a protected room faces it, its kind, the percentage
// of openings, the air-chamber group and the solution type.

#include "steps/pages.h"
#include "steps/steps.h"

#include "layout/layout.h"
#include "platform/desktop/desktop.h"
#include "queries/queries.h"
#include "questions/questions.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "steps/numericinput.h"
#include "wizard/wizard.h"

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

constexpr int tabs = 10;

// Clears step 3 onwards, but only while this page is on screen: a handler that runs with the page
// hidden leaves the later answers as they are.
void laterReset(AppContext &ctx)
{
    if (ctx.form1->FramePaso(2).visible())
        resetFrom(ctx, 3, true);
}

// PasoActual is set before ControlDePaso runs, so the check works with step 2 as the current one.
// Handlers call this last, once their own changes to the tab are in place.
void recheck(AppContext &ctx)
{
    ctx.form1->PasoActual = 2;
    wizard::ControlDePaso(ctx, 2);
}

// The group drawings and their scroll bars of a tab.
void hideDrawings(shell::Form1 &f, int tab)
{
    for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso02_Picture02(tab), &f.Paso02_Picture03(tab),
                                                               &f.Paso02_Picture04(tab), &f.Paso02_VScroll01(tab),
                                                               &f.Paso02_VScroll02(tab), &f.Paso02_VScroll03(tab)})
        c->setVisible(false);
}

// Leaves the tab with no air-chamber group chosen. It goes together with hideDrawings, since a
// drawing on screen without its group button set would contradict the buttons.
void deselectGroups(shell::Form1 &f, int tab)
{
    f.Paso02_Option01(tab).setValue(false);
    f.Paso02_Option02(tab).setValue(false);
    f.Paso02_Option03(tab).setValue(false);
}

// Drops the window value the chooser wrote for the tab.
void dropWindowValue(shell::Form1 &f, int tab)
{
    f.Paso02_Label07(tab).setVisible(false);
    f.Paso02_Text02(tab).setVisible(false);
    // The empty text also carries meaning: openingsStep reads it as no accepted choice, so its
    // follow step writes no new window value and its sameEffect has no band to compare.
    f.Paso02_Text02(tab).setText(QString());
}

// The yes answer opens just the question of the kind. The percentage box waits until a kind is
// chosen, when Paso02_Combo01_Click shows it.
void Paso02_OptionA_Click(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    laterReset(ctx);
    f.Paso02_Combo01(tab).setVisible(true);
    f.Paso02_Label04(tab).setVisible(true);
    recheck(ctx);
}

// The no answer withdraws what the tab had been asked: the kind, the percentage and the window
// value are emptied as well as hidden, so that no hidden answer is left to count for the tab.
void Paso02_OptionB_Click(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    bool first = true;
    // The notice appears only when no tab says yes and no other tab says no. With nothing
    // answered, a no on tab 1 shows it; a no on tab 2 after that does not, because tab 1 already
    // holds one. The clicked button itself is left out through i != tab.
    for (int i = 1; i <= tabs; ++i)
        if (f.Paso02_OptionA(i).value() || (i != tab && f.Paso02_OptionB(i).value()))
            first = false;
    if (first && f.FramePaso(2).visible())
        shell::showNotice(ctx, u"Para poder realizar el diseño a ruido interior del edificio debe introducir al menos 1 fachada colindante con recinto protegido."_s);
    laterReset(ctx);
    f.Paso02_Combo01(tab).setText(QString());
    f.Paso02_Text01(tab).setText(QString());
    // The group goes back to the first one, the same start that startupPaso02 gives each tab.
    f.Paso02_Option01(tab).setValue(true);
    for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso02_Combo01(tab), &f.Paso02_Label04(tab),
                                                               &f.Paso02_Label02(tab), &f.Paso02_Text01(tab),
                                                               &f.Paso02_Frame02(tab), &f.Paso02_Frame04(tab)})
        c->setVisible(false);
    dropWindowValue(f, tab);
    recheck(ctx);
}

// A new kind changes the requirement, so everything chosen under the old one is dropped:
// percentage, group, type, family and window value. The percentage box is shown empty to be filled
// in again, and the types stay hidden until it is.
void Paso02_Combo01_Click(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso02_Text01(tab).setVisible(true);
    f.Paso02_Label02(tab).setVisible(true);
    f.Paso02_Text01(tab).setText(QString());
    f.Paso02_Frame02(tab).setVisible(false);
    f.Paso02_Frame04(tab).setVisible(false);
    deselectGroups(f, tab);
    hideDrawings(f, tab);
    Paso02_LimpiarOpciones(ctx, tab);
    ctx.state.Paso02_FC_Familia[std::size_t(tab)] = 0;
    dropWindowValue(f, tab);
    // Reset and re-check come after the tab has been emptied, so that the check does not count
    // answers given for the previous kind.
    laterReset(ctx);
    recheck(ctx);
}

// Without a kind chosen from the list there is nothing to ask a percentage for, so the box is
// hidden here, whereas Paso02_Combo01_Click shows it.
void Paso02_Combo01_Change(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso02_Combo01(tab).setText(QString()); // typed text never stays
    f.Paso02_Text01(tab).setVisible(false);
    f.Paso02_Label02(tab).setVisible(false);
    f.Paso02_Text01(tab).setText(QString());
    f.Paso02_Frame02(tab).setVisible(false);
    f.Paso02_Frame04(tab).setVisible(false);
    Paso02_LimpiarOpciones(ctx, tab);
    ctx.state.Paso02_FC_Familia[std::size_t(tab)] = 0;
    // The window value goes with the kind: kept, it would count the tab as complete.
    dropWindowValue(f, tab);
    laterReset(ctx);
    recheck(ctx);
}

// A percentage the step takes: the types offered for its requirement, the window value of an
// earlier choice dropped, the later steps cleared.
void Paso02_Text01_Change(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    // An empty box means no percentage at all, which differs from 0: a typed 0 is an answer and
    // still brings up the types.
    if (!f.Paso02_Text01(tab).text().isEmpty()) {
        f.Paso02_Frame02(tab).setVisible(true);
        ctx.state.Paso02_FC_Familia[std::size_t(tab)] = 0;
        // The query gets the positions of the acoustic area and of the facade kind in their lists,
        // not their texts, so the order in which the start-up blocks add the items matters.
        queries::Consulta_Paso02(ctx, tab, f.Paso00_combo01.listIndex(), f.Paso02_Combo01(tab).listIndex());
    } else {
        // With no percentage there is no requirement to offer types for, so the frames, the group
        // and the type picked go, and the family returns to 0.
        f.Paso02_Frame02(tab).setVisible(false);
        f.Paso02_Frame04(tab).setVisible(false);
        deselectGroups(f, tab);
        hideDrawings(f, tab);
        Paso02_LimpiarOpciones(ctx, tab);
        ctx.state.Paso02_FC_Familia[std::size_t(tab)] = 0;
    }
    // Dropped in both branches, since an emptied box and a new percentage both end the accepted
    // choice.
    dropWindowValue(f, tab);
    laterReset(ctx);
    recheck(ctx);
}

// group is the position in the list below, from 0: Paso02_Option01 passes 0, Paso02_Option02
// passes 1 and Paso02_Option03 passes 2. Each drawing must stay paired with its own scroll bar.
void showGroup(AppContext &ctx, int tab, std::size_t group)
{
    shell::Form1 &f = *ctx.form1;
    showTypeGroup(ctx,
                  {{&f.Paso02_Picture02(tab), &f.Paso02_VScroll01(tab)},
                   {&f.Paso02_Picture03(tab), &f.Paso02_VScroll02(tab)},
                   {&f.Paso02_Picture04(tab), &f.Paso02_VScroll03(tab)}},
                  group, f.Paso02_Frame04(tab));
}

// A type button: a type other than the one picked before voids the tab's window value and chosen
// values, so that the step waits for the chooser again.
void Paso02_FC_Click(AppContext &ctx, int tab, int n)
{
    // n counts from 1 and the table of types from 0, so type 28 is buttons[27]; each entry is then
    // indexed by the tab. When newPick refuses the click, nothing on the tab changes.
    shell::Form1 &f = *ctx.form1;
    const auto buttons = facadeTypes(f);
    if (!newPick(ctx, (*buttons[std::size_t(n - 1)])(tab), 2, tab))
        return;
    // Looked for before Paso02_LimpiarOpciones runs, while the earlier pick still has value 1. If
    // type 3 was picked and type 5 is clicked, i = 2 finds it and otherType becomes true.
    bool otherType = false;
    for (int i = 0; i < int(buttons.size()); ++i)
        if (i != n - 1 && (*buttons[std::size_t(i)])(tab).value() == 1)
            otherType = true;
    // The options are cleared first and the clicked button set again afterwards; in the other
    // order the new pick would be lost with the old one.
    Paso02_LimpiarOpciones(ctx, tab);
    (*buttons[std::size_t(n - 1)])(tab).setValue(1);
    // When no other type was picked, the tab's window value and chosen values stay as they are.
    if (otherType) {
        dropWindowValue(f, tab);
        ctx.state.Paso02_FC_m[std::size_t(tab)] = 0;
        ctx.state.Paso02_FC_RA[std::size_t(tab)] = 0;
        ctx.state.Paso02_FC_Familia[std::size_t(tab)] = 0;
    }
    // The later steps go after the tab's own values are settled, and checkPicked comes last so
    // that it judges the new pick.
    Paso02_ResetPosteriores(ctx);
    f.Paso02_Text01(tab).setVisible(true);
    f.Paso02_Label02(tab).setVisible(true);
    checkPicked(ctx, 2);
}

void Paso02_TabStrip01_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // selectedIndex is used as the tab number itself, so the strip counts from 1 like the
    // controls.
    const int a = f.Paso02_TabStrip01.selectedIndex();
    for (int i = 1; i <= tabs; ++i) {
        f.Paso02_Frame01(i).setVisible(false);
        f.Paso02_Frame02(i).setVisible(false);
        f.Paso02_Frame03(i).setVisible(false);
        f.Paso02_Frame04(i).setVisible(false);
        desktop::yield();
    }
    f.Paso02_Frame03(a).setVisible(true);
    f.Paso02_Frame01(a).setVisible(true);
    // The type frames depend on the percentage: a tab whose box is empty shows its questions
    // without them.
    if (!f.Paso02_Text01(a).text().isEmpty()) {
        f.Paso02_Frame02(a).setVisible(true);
        f.Paso02_Frame04(a).setVisible(true);
    }
    layout::VistaDePaso(ctx);
}

} // namespace

// Declared outside the unnamed namespace, unlike the other handlers here, so code in other files
// can call it. The page is re-checked before the notice is shown.
void Paso02_Image01_Click(AppContext &ctx)
{
    ctx.form1->Paso02_Picture01.setVisible(false);
    recheck(ctx);
    shell::showNotice(ctx, u"1) Para poder realizar el diseño a ruido interior del edificio debe introducir al menos 1 fachada colindante con recinto protegido.\r\n\r\n2) Cumplimente una pestaña por cada una de las fachadas distintas que tenga el edificio."_s);
}

// The handlers keep ctx by reference, so it must outlive the form's controls, and keep tab and n
// by value, because the loops end long before a click arrives.
void wirePaso02(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // f is a reference, so the capture refers to the form itself and stays valid after this
    // function returns.
    const auto clearToolTip = [&f](int, int, double, double) { f.Texto_Flotante.clear(); };
    f.Paso02_Image01.onClick = [&ctx] { Paso02_Image01_Click(ctx); };
    f.Paso02_TabStrip01.onClick = [&ctx] { Paso02_TabStrip01_Click(ctx); };
    const auto facades = facadeTypes(f);
    for (int tab = 1; tab <= tabs; ++tab) {
        f.Paso02_OptionA(tab).onClick = [&ctx, tab] { Paso02_OptionA_Click(ctx, tab); };
        f.Paso02_OptionB(tab).onClick = [&ctx, tab] { Paso02_OptionB_Click(ctx, tab); };
        f.Paso02_Combo01(tab).onClick = ui::onNewChoice(f.Paso02_Combo01(tab), [&ctx, tab] { Paso02_Combo01_Click(ctx, tab); });
        f.Paso02_Combo01(tab).onChange = [&ctx, tab] { Paso02_Combo01_Change(ctx, tab); };
        // The 2 makes openingsStep use the facade boxes and start its resets at step 3; the lambda
        // is what it runs as apply.
        wirePercentageBox(ctx, f.Paso02_Text01(tab), openingsStep(ctx, 2, tab, [&ctx, tab] { Paso02_Text01_Change(ctx, tab); }));
        f.Paso02_Option01(tab).onClick = [&ctx, tab] { showGroup(ctx, tab, 0); };
        f.Paso02_Option02(tab).onClick = [&ctx, tab] { showGroup(ctx, tab, 1); };
        f.Paso02_Option03(tab).onClick = [&ctx, tab] { showGroup(ctx, tab, 2); };
        // facadeTypes must hold at least 28 entries, since n - 1 reaches 27.
        for (int n = 1; n <= 28; ++n)
            (*facades[std::size_t(n - 1)])(tab).onClick = [&ctx, tab, n] { Paso02_FC_Click(ctx, tab, n); };
        const std::pair<ui::VScrollBar *, ui::PictureBox *> scrolls[] = {
            {&f.Paso02_VScroll01(tab), &f.Paso02_Picture02(tab)},
            {&f.Paso02_VScroll02(tab), &f.Paso02_Picture03(tab)},
            {&f.Paso02_VScroll03(tab), &f.Paso02_Picture04(tab)}};
        for (const auto &[bar, drawing] : scrolls) {
            // Scroll values are twips: the drawing moves up by the scrolled amount.
            const auto follow = [bar, drawing] { drawing->setTop(bar->top() - bar->value() / 15.0); };
            // At 15 twips to the pixel, a bar at top 120 with value 500 puts the drawing at 120 -
            // 33.3 = 86.7. The lambda copies both pointers, so it does not depend on the local
            // array.
            bar->onChange = follow;
            bar->onScroll = follow;
            bar->takeWheelOver(*drawing);
        }
        for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso02_Frame01(tab), &f.Paso02_Frame03(tab),
                                                                   &f.Paso02_OptionA(tab), &f.Paso02_OptionB(tab)})
            c->onMouseMove = clearToolTip;
    }
}

// Takes the text font from TitPaso 21 through pageText, so startupPaso00 must have run before.
void startupPaso02(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    pageTitle(ctx, f.TitPaso(2));
    for (int tab = 2; tab <= tabs; ++tab) {
        f.Paso02_Frame01(tab).setVisible(false);
        f.Paso02_Frame02(tab).setVisible(false);
        f.Paso02_Frame03(tab).setVisible(false);
    }
    // Captions and fonts go to the tabs the strip really has, while the loops up to tabs cover the
    // controls of all ten.
    for (int tab = 1; tab <= f.Paso02_TabStrip01.tabCount(); ++tab) {
        f.Paso02_TabStrip01.setTabCaption(tab, u"Fachada "_s + QString::number(tab));
        f.Paso02_Frame01(tab).setCaption(u"Fachada nº "_s + QString::number(tab));
        f.Paso02_Frame01(tab).setBorderStyle(0);
        f.Paso02_Frame02(tab).setBorderStyle(0);
        f.Paso02_Frame03(tab).setBorderStyle(0);
        f.Paso02_Label05(tab).setCaption(questions::text(questions::Question::FacadeProtectedRooms));
        f.Paso02_Label04(tab).setCaption(questions::text(questions::Question::FacadeKind));
        for (ui::Control *c : std::initializer_list<ui::Control *>{
                 &f.Paso02_Label05(tab), &f.Paso02_OptionA(tab), &f.Paso02_OptionB(tab), &f.Paso02_Label04(tab),
                 &f.Paso02_Label02(tab), &f.Paso02_Label07(tab), &f.Paso02_Combo01(tab), &f.Paso02_Text01(tab),
                 &f.Paso02_Text02(tab), &f.Paso02_Label06(tab), &f.Paso02_Option01(tab), &f.Paso02_Option02(tab),
                 &f.Paso02_Option03(tab)})
            pageText(ctx, *c);
        // Set after pageText, which would otherwise put ColorLetra2 back over the white.
        f.Paso02_Label07(tab).setForeColor(qRgb(255, 255, 255));
        desktop::yield();
    }
    f.Paso02_Frame01(1).setVisible(true);
    f.Paso02_Frame02(1).setVisible(false);
    for (int tab = 1; tab <= tabs; ++tab) {
        desktop::yield();
        f.Paso02_Combo01(tab).setText(QString());
        f.Paso02_Text01(tab).setText(QString());
        f.Paso02_Text02(tab).setText(QString());
        f.Paso02_Label07(tab).setCaption(u" RAtr de la ventana"_s);
        // Locked because the value comes from the chooser; the user reads it but does not type it.
        f.Paso02_Text02(tab).setLocked(true);
        for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso02_Label04(tab), &f.Paso02_Combo01(tab),
                                                                   &f.Paso02_Text01(tab), &f.Paso02_Label02(tab)})
            c->setVisible(false);
        // The order of these two items is part of the query: Consulta_Paso02 receives the index of
        // the one chosen.
        f.Paso02_Combo01(tab).addItem(u"Fachada exterior a zona tranquila, a patio de manzana o a patio de luz"_s);
        f.Paso02_Combo01(tab).addItem(u"Resto de fachadas"_s);
        // The width is fitted once both items are in the list and the loop above has set the font.
        shell::AjustarAnchoCombo(ctx, f, f.Paso02_Combo01(tab));
        f.Paso02_Label04(tab).setCaption(questions::text(questions::Question::FacadeKind));
        f.Paso02_Label02(tab).setCaption(u"Porcentaje de huecos en fachada (%)"_s);
    }
    f.Paso02_Picture01.setBackColor(qRgb(240, 240, 240)); // the system's button face
    for (int i : {0, 1}) {
        f.Paso02_Label03(i).setCaption(QString());
        f.Paso02_Label03(i).setAlignment(ui::AlignCenter);
    }
    for (int tab = 1; tab <= tabs; ++tab) {
        // Each drawing starts where its scroll bar at 0 puts it, so its first row of buttons shows.
        f.Paso02_Picture02(tab).move(0, f.Paso02_VScroll01(tab).top());
        f.Paso02_Picture03(tab).move(0, f.Paso02_VScroll02(tab).top());
        f.Paso02_Picture04(tab).move(0, f.Paso02_VScroll03(tab).top());
        f.Paso02_Option01(tab).setValue(true);
        f.Paso02_Option01(tab).setCaption(u"Sin cámara de aire"_s);
        f.Paso02_Option02(tab).setCaption(u"Con cámara de aire sin ventilar"_s);
        f.Paso02_Option03(tab).setCaption(u"Con cámara de aire ventilada"_s);
        for (ui::VScrollBar *bar : {&f.Paso02_VScroll01(tab), &f.Paso02_VScroll02(tab), &f.Paso02_VScroll03(tab)}) {
            // In twips like the scroll value: a small change moves the drawing about 6.7 pixels
            // and a large one about 33.3.
            bar->setSmallChange(100);
            bar->setLargeChange(500);
        }
    }
}

} // namespace steps
