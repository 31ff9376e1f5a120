// Step 3: the roofs, one per tab: whether a protected room lies under it, the percentage of
// openings, the roof kind and the solution type.

#include "steps/pages.h"
#include "steps/steps.h"

#include "layout/layout.h"
#include "platform/desktop/desktop.h"
#include "queries/queries.h"
#include "questions/questions.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "steps/numericinput.h"
#include "wizard/wizard.h"

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

// Roof tabs run from 1 to 5 and index the per-tab state directly, as on the facades' page.
constexpr int tabs = 5;

// The later steps while the page is on screen, then the re-check in any case.
void laterReset(AppContext &ctx)
{
    // A hidden page keeps the later answers. PasoActual is left as it is here;
    // Paso03_Text01_Change sets it on its own path.
    if (ctx.form1->FramePaso(3).visible())
        resetFrom(ctx, 4, true);
    wizard::ControlDePaso(ctx, 3);
}

// Empties the text as well as hiding it, because openingsStep takes any text in this box as a sign
// that a solution was accepted.
void dropWindowValue(shell::Form1 &f, int tab)
{
    f.Paso03_Label06(tab).setVisible(false);
    f.Paso03_Text02(tab).setVisible(false);
    f.Paso03_Text02(tab).setText(QString());
}

// The yes answer leads straight to the percentage: a roof has no kind to choose from a list before
// it, as a facade has.
void Paso03_Option04_Click(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso03_Text01(tab).setVisible(true);
    f.Paso03_Label02(tab).setVisible(true);
    laterReset(ctx);
}

// The no answer empties the tab behind the hidden controls: percentage, type, family and window
// value. laterReset comes last so that its re-check sees the tab already emptied.
void Paso03_Option05_Click(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso03_Frame02(tab), &f.Paso03_Frame05(tab),
                                                               &f.Paso03_Text01(tab), &f.Paso03_Label02(tab)})
        c->setVisible(false);
    f.Paso03_Text01(tab).setText(QString());
    Paso03_LimpiarOpciones(ctx, tab);
    ctx.state.Paso03_QB_Familia[std::size_t(tab)] = 0;
    dropWindowValue(f, tab);
    laterReset(ctx);
}

// A percentage the step takes, as the facades' is.
void Paso03_Text01_Change(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    // A typed 0 counts as a percentage and brings up the types; only an empty box takes the other
    // branch.
    if (!f.Paso03_Text01(tab).text().isEmpty()) {
        f.Paso03_Frame02(tab).setVisible(true);
        ctx.state.Paso03_QB_Familia[std::size_t(tab)] = 0;
        // Unlike the facades' query, this one takes no kind, just the position of the acoustic
        // area in the list of step 0. The family is back at 0 before it runs.
        queries::Consulta_Paso03(ctx, tab, f.Paso00_combo01.listIndex());
    } else {
        f.Paso03_Frame02(tab).setVisible(false);
        f.Paso03_Frame05(tab).setVisible(false);
        // Neither flat nor pitched stays selected, in keeping with the drawings and scroll bars
        // hidden below.
        f.Paso03_Option01(tab).setValue(false);
        f.Paso03_Option02(tab).setValue(false);
        for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso03_Picture01(tab), &f.Paso03_Picture02(tab),
                                                                   &f.Paso03_VScroll01(tab), &f.Paso03_VScroll02(tab)})
            c->setVisible(false);
        // The type goes with its window value, as on a facade: hidden, it would stay picked.
        Paso03_LimpiarOpciones(ctx, tab);
        ctx.state.Paso03_QB_Familia[std::size_t(tab)] = 0;
    }
    // Runs for a new percentage and for an emptied box alike, as the accepted choice ends in both
    // cases.
    dropWindowValue(f, tab);
    if (f.FramePaso(3).visible())
        resetFrom(ctx, 4, true);
    // Set between the reset and the check, so that ControlDePaso runs with step 3 as the current
    // one.
    f.PasoActual = 3;
    wizard::ControlDePaso(ctx, 3);
}

// pitched selects the position in the list: false gives 0, the first drawing and its bar, and true
// gives 1, the second. Swapping the pairs would show the wrong drawing for each button.
void showKind(AppContext &ctx, int tab, bool pitched)
{
    shell::Form1 &f = *ctx.form1;
    showTypeGroup(ctx, {{&f.Paso03_Picture01(tab), &f.Paso03_VScroll01(tab)}, {&f.Paso03_Picture02(tab), &f.Paso03_VScroll02(tab)}},
                  pitched ? 1 : 0, f.Paso03_Frame05(tab));
}

// A type button: a type other than the one picked before voids the tab's window value and chosen
// values, so that the step waits for the chooser again.
void Paso03_QB_Click(AppContext &ctx, int tab, int n)
{
    // n counts from 1, so type 15 is buttons[14], indexed in turn by the tab. A click that newPick
    // refuses leaves the tab untouched.
    shell::Form1 &f = *ctx.form1;
    const auto buttons = roofTypes(f);
    if (!newPick(ctx, (*buttons[std::size_t(n - 1)])(tab), 3, tab))
        return;
    // Must be worked out before Paso03_LimpiarOpciones clears the options. With type 2 picked and
    // type 7 clicked, i = 1 has value 1 and otherType becomes true; the clicked button itself is
    // skipped.
    bool otherType = false;
    for (int i = 0; i < int(buttons.size()); ++i)
        if (i != n - 1 && (*buttons[std::size_t(i)])(tab).value() == 1)
            otherType = true;
    // Clearing comes first and the clicked button is set again after it, so the new pick is the
    // one that remains.
    Paso03_LimpiarOpciones(ctx, tab);
    (*buttons[std::size_t(n - 1)])(tab).setValue(1);
    // The mass of values belonging to the earlier type goes together, including the construction
    // element text; leaving one behind would mix two solutions on the same tab. A first pick skips
    // this block.
    if (otherType) {
        dropWindowValue(f, tab);
        ctx.state.Paso03_QB_m[std::size_t(tab)] = 0;
        ctx.state.Paso03_QB_RA[std::size_t(tab)] = 0;
        ctx.state.Paso03_QB_Elem_constr[std::size_t(tab)].clear();
        ctx.state.Paso03_QB_Familia[std::size_t(tab)] = 0;
    }
    // The later steps are reset once the tab's values are settled, and the check of the pick
    // follows.
    Paso03_ResetPosteriores(ctx);
    checkPicked(ctx, 3);
}

void Paso03_TabStrip01_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // The strip's index serves as the tab number, counting from 1.
    const int a = f.Paso03_TabStrip01.selectedIndex();
    for (int i = 1; i <= tabs; ++i) {
        f.Paso03_Frame04(i).setVisible(false);
        f.Paso03_Frame01(i).setVisible(false);
        f.Paso03_Frame02(i).setVisible(false);
        f.Paso03_Frame05(i).setVisible(false);
        desktop::yield();
    }
    f.Paso03_Frame04(a).setVisible(true);
    f.Paso03_Frame01(a).setVisible(true);
    // The percentage box follows the tab's yes answer each time the tab is opened, so a tab
    // answered no shows neither the box nor its label.
    const bool yes = f.Paso03_Option04(a).value();
    f.Paso03_Text01(a).setVisible(yes);
    f.Paso03_Label02(a).setVisible(yes);
    // The types appear only with a percentage in the box, the same condition Paso03_Text01_Change
    // applies.
    if (!f.Paso03_Text01(a).text().isEmpty()) {
        f.Paso03_Frame02(a).setVisible(true);
        f.Paso03_Frame05(a).setVisible(true);
    }
    layout::VistaDePaso(ctx);
}

} // namespace

// As on the facades' page, tab and n are captured by value and ctx by reference, so ctx must
// outlive the controls.
void wirePaso03(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const auto clearToolTip = [&f](int, int, double, double) { f.Texto_Flotante.clear(); };
    f.Paso03_TabStrip01.onClick = [&ctx] { Paso03_TabStrip01_Click(ctx); };
    const auto roofs = roofTypes(f);
    for (int tab = 1; tab <= tabs; ++tab) {
        f.Paso03_Option04(tab).onClick = [&ctx, tab] { Paso03_Option04_Click(ctx, tab); };
        f.Paso03_Option05(tab).onClick = [&ctx, tab] { Paso03_Option05_Click(ctx, tab); };
        // Any paso other than 2 makes openingsStep use the roof boxes; with 3 its resets start at
        // step 4.
        wirePercentageBox(ctx, f.Paso03_Text01(tab), openingsStep(ctx, 3, tab, [&ctx, tab] { Paso03_Text01_Change(ctx, tab); }));
        f.Paso03_Option01(tab).onClick = [&ctx, tab] { showKind(ctx, tab, false); };
        f.Paso03_Option02(tab).onClick = [&ctx, tab] { showKind(ctx, tab, true); };
        // roofTypes must hold at least 15 entries, since n - 1 reaches 14.
        for (int n = 1; n <= 15; ++n)
            (*roofs[std::size_t(n - 1)])(tab).onClick = [&ctx, tab, n] { Paso03_QB_Click(ctx, tab, n); };
        const std::pair<ui::VScrollBar *, ui::PictureBox *> scrolls[] = {
            {&f.Paso03_VScroll01(tab), &f.Paso03_Picture01(tab)}, {&f.Paso03_VScroll02(tab), &f.Paso03_Picture02(tab)}};
        for (const auto &[bar, drawing] : scrolls) {
            // Scroll values are twips: the drawing moves up by the scrolled amount.
            const auto follow = [bar, drawing] { drawing->setTop(bar->top() - bar->value() / 15.0); };
            // The same function serves both events, so the drawing follows the bar while it is
            // dragged and when its value changes. With the bar at top 90 and value 300, the
            // drawing goes to 90 - 20 = 70.
            bar->onChange = follow;
            bar->onScroll = follow;
            bar->takeWheelOver(*drawing);
        }
        // Moving over the frames or the two answers removes any floating text still on screen.
        for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso03_Frame01(tab), &f.Paso03_Frame04(tab),
                                                                   &f.Paso03_Option04(tab), &f.Paso03_Option05(tab)})
            c->onMouseMove = clearToolTip;
    }
}

void startupPaso03(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // Name and size are copied from the title of step 2, so startupPaso02 must run first; the bold
    // and the colour are set here directly.
    f.TitPaso(3).setFontName(f.TitPaso(2).font().name);
    f.TitPaso(3).setFontSize(f.TitPaso(2).font().size);
    f.TitPaso(3).setFontBold(true);
    f.TitPaso(3).setForeColor(f.ColorLetra1);
    f.Paso03_Frame04(1).setVisible(true);
    f.Paso03_Frame01(1).setVisible(true);
    // Tab 1 is open from the start but shows just its question: the percentage box waits for a yes
    // and the types for a percentage.
    f.Paso03_Frame02(1).setVisible(false);
    f.Paso03_Text01(1).setVisible(false);
    f.Paso03_Label02(1).setVisible(false);
    for (int tab = 2; tab <= tabs; ++tab) {
        f.Paso03_Frame04(tab).setVisible(false);
        f.Paso03_Frame01(tab).setVisible(false);
        f.Paso03_Frame02(tab).setVisible(false);
    }
    // Runs to the strip's own count of tabs, which must not exceed the controls the form has for
    // each tab.
    for (int tab = 1; tab <= f.Paso03_TabStrip01.tabCount(); ++tab) {
        f.Paso03_TabStrip01.setTabCaption(tab, u"Cubierta "_s + QString::number(tab));
        f.Paso03_Frame01(tab).setCaption(u"Cubierta "_s + QString::number(tab));
        for (ui::Frame *frame : {&f.Paso03_Frame01(tab), &f.Paso03_Frame04(tab), &f.Paso03_Frame02(tab), &f.Paso03_Frame03(tab)})
            frame->setBorderStyle(0);
        f.Paso03_Text01(tab).setText(QString());
        f.Paso03_Text02(tab).setText(QString());
        f.Paso03_Label06(tab).setCaption(u" RAtr de la ventana"_s);
        // The chooser writes this box, so it is locked against typing.
        f.Paso03_Text02(tab).setLocked(true);
        f.Paso03_Option01(tab).setCaption(u"Cubierta Plana"_s);
        f.Paso03_Option02(tab).setCaption(u"Cubierta Inclinada"_s);
        // Each drawing starts where its scroll bar at 0 puts it, so its first row of buttons shows.
        f.Paso03_Picture01(tab).move(0, f.Paso03_VScroll01(tab).top());
        f.Paso03_Picture02(tab).move(0, f.Paso03_VScroll02(tab).top());
        for (ui::PictureBox *p : {&f.Paso03_Picture01(tab), &f.Paso03_Picture02(tab)}) {
            p->setBorderStyle(0);
            p->setBackColor(qRgb(240, 240, 240));
        }
        for (ui::VScrollBar *bar : {&f.Paso03_VScroll01(tab), &f.Paso03_VScroll02(tab)}) {
            // Twips again: 100 is about 6.7 pixels and 500 about 33.3.
            bar->setSmallChange(100);
            bar->setLargeChange(500);
        }
        f.Paso03_Option01(tab).setValue(true);
        // A roof tab starts with its no answer set, whereas startupPaso02 sets neither answer on a
        // facade.
        f.Paso03_Option05(tab).setValue(true);
        f.Paso03_Label04(tab).setCaption(questions::text(questions::Question::RoofProtectedRooms));
        for (ui::Control *c : std::initializer_list<ui::Control *>{
                 &f.Paso03_Label04(tab), &f.Paso03_Option04(tab), &f.Paso03_Option05(tab), &f.Paso03_Label02(tab),
                 &f.Paso03_Text01(tab), &f.Paso03_Label06(tab), &f.Paso03_Option01(tab), &f.Paso03_Option02(tab),
                 &f.Paso03_Label05(tab)})
            pageText(ctx, *c);
        pageText(ctx, f.Paso03_Text02(tab));
        // Copies the look of the facade box with the same tab number, so step 2 must be set up by
        // now. It comes after pageText, whose text colour it replaces.
        f.Paso03_Text02(tab).setForeColor(f.Paso02_Text02(tab).foreColor());
        f.Paso03_Text02(tab).setBackColor(f.Paso02_Text02(tab).backColor());
        f.Paso03_Text02(tab).setFontBold(f.Paso02_Text02(tab).font().bold);
        f.Paso03_Label05(tab).setCaption(u"Seleccione la sección tipo de su cubierta:"_s);
        desktop::yield();
    }
}

} // namespace steps
