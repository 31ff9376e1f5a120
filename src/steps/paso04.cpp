// Step 4: the party walls, one per tab: whether a habitable room adjoins the wall, the section
// kind and the solution type.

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

// Tabs are numbered from 1, so the loops run from 1 to tabs inclusive and a tab number indexes the
// state arrays directly, with no minus one.
constexpr int tabs = 5;

// The later steps are reset only while the page of step 4 is showing, so an answer set while the
// page is hidden leaves them alone. ControlDePaso runs in both cases.
void laterReset(AppContext &ctx)
{
    if (ctx.form1->FramePaso(4).visible())
        resetFrom(ctx, 5, true);
    wizard::ControlDePaso(ctx, 4);
}

// Answering yes opens the section question but keeps the type frame and both pictures hidden; they
// wait for showSection. The query runs before the redraw, because the note depends on which types
// the query left.
void Paso04_Option01_Click(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso04_Frame02(tab).setVisible(true);
    f.Paso04_Frame03(tab).setVisible(false);
    f.Paso04_Picture01(tab).setVisible(false);
    f.Paso04_Picture02(tab).setVisible(false);
    laterReset(ctx);
    queries::Consulta_Paso04(ctx, tab);
    layout::VistaDePaso(ctx); // the note of a tab left without any type
}

// Undoes everything the yes branch and the later picks set up on this tab. Both section options
// are switched off too, so a later yes starts with no section picked. The state is cleared before
// laterReset, so ControlDePaso sees the tab without a type.
void Paso04_Option02_Click(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso04_Frame02(tab).setVisible(false);
    f.Paso04_Frame03(tab).setVisible(false);
    f.Paso04_OptionA(tab).setValue(false);
    f.Paso04_OptionB(tab).setValue(false);
    Paso04_LimpiarOpciones(ctx, tab);
    ctx.state.Paso04_ME_Familia[std::size_t(tab)] = 0;
    laterReset(ctx);
}

// The cavity flag becomes the position in the list of pictures: false gives 0 and
// Paso04_Picture01, true gives 1 and Paso04_Picture02. The order of the list must therefore match
// that of the section options.
void showSection(AppContext &ctx, int tab, bool cavity)
{
    shell::Form1 &f = *ctx.form1;
    showTypeGroup(ctx, {{&f.Paso04_Picture01(tab), nullptr}, {&f.Paso04_Picture02(tab), nullptr}}, cavity ? 1 : 0,
                  f.Paso04_Frame03(tab));
}

// A type button: a type other than the one picked before voids the tab's chosen values, which
// belong to the old type's subtype.
void Paso04_ME_Click(AppContext &ctx, int tab, int n)
{
    shell::Form1 &f = *ctx.form1;
    // The entries are pointers to one control array per type, counted from 0, while n counts from
    // 1: type 3 on tab 2 is (*buttons[2])(2).
    const auto buttons = partyWallTypes(f);
    // When newPick refuses the click the handler leaves at once, so the tab's values and the later
    // steps stay as they were.
    if (!newPick(ctx, (*buttons[std::size_t(n - 1)])(tab), 4, tab))
        return;
    // This has to be worked out before the buttons change below, since it reads which other button
    // still holds 1. With type 2 at 1 and a click on type 5, i = 1 sets the flag; a button at 2
    // does not count.
    bool otherType = false;
    for (int i = 0; i < int(buttons.size()); ++i)
        if (i != n - 1 && (*buttons[std::size_t(i)])(tab).value() == 1)
            otherType = true;
    // The picked button is set to 1 after the clearing, so it ends up selected whatever the
    // clearing did to it.
    Paso04_LimpiarOpciones(ctx, tab);
    (*buttons[std::size_t(n - 1)])(tab).setValue(1);
    // With no other button at 1, as on a first pick, the stored values are kept. The three go to 0
    // together, so no value of the old type is left beside those of the new one.
    if (otherType) {
        ctx.state.Paso04_ME_m[std::size_t(tab)] = 0;
        ctx.state.Paso04_ME_RA[std::size_t(tab)] = 0;
        ctx.state.Paso04_ME_Familia[std::size_t(tab)] = 0;
    }
    Paso04_ResetPosteriores(ctx);
    checkPicked(ctx, 4);
}

// Hides the frames of all the tabs before showing those of the selected one, so two walls are
// never left showing together. The index is read once before the loop, so every step after it
// works on the same tab.
void Paso04_TabStrip01_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const int a = f.Paso04_TabStrip01.selectedIndex();
    for (int i = 1; i <= tabs; ++i) {
        f.Paso04_Frame01(i).setVisible(false);
        f.Paso04_Frame02(i).setVisible(false);
        f.Paso04_Frame03(i).setVisible(false);
        desktop::yield();
    }
    f.Paso04_Frame01(a).setVisible(true);
    // The two inner frames come back only on a tab answered yes. The pictures are not touched
    // here, so the section shown earlier on that tab is still the one in place.
    if (f.Paso04_Option01(a).value()) {
        f.Paso04_Frame02(a).setVisible(true);
        f.Paso04_Frame03(a).setVisible(true);
    }
    layout::VistaDePaso(ctx);
}

} // namespace

// The handlers keep ctx by reference and clearToolTip keeps the form by reference, so both must
// outlive the controls. The loop variables tab and n are captured by value, because a reference to
// them would dangle once the loop ends.
void wirePaso04(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const auto clearToolTip = [&f](int, int, double, double) { f.Texto_Flotante.clear(); };
    f.Paso04_TabStrip01.onClick = [&ctx] { Paso04_TabStrip01_Click(ctx); };
    f.Paso04_TabStrip01.onMouseMove = clearToolTip;
    const auto walls = partyWallTypes(f);
    for (int tab = 1; tab <= tabs; ++tab) {
        f.Paso04_Option01(tab).onClick = [&ctx, tab] { Paso04_Option01_Click(ctx, tab); };
        f.Paso04_Option02(tab).onClick = [&ctx, tab] { Paso04_Option02_Click(ctx, tab); };
        f.Paso04_OptionA(tab).onClick = [&ctx, tab] { showSection(ctx, tab, false); };
        f.Paso04_OptionB(tab).onClick = [&ctx, tab] { showSection(ctx, tab, true); };
        // The count of 7 must not exceed the number of entries partyWallTypes returns, since n - 1
        // indexes that list.
        for (int n = 1; n <= 7; ++n)
            (*walls[std::size_t(n - 1)])(tab).onClick = [&ctx, tab, n] { Paso04_ME_Click(ctx, tab, n); };
        for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso04_Frame01(tab), &f.Paso04_Option01(tab), &f.Paso04_Option02(tab)})
            c->onMouseMove = clearToolTip;
    }
}

void startupPaso04(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    pageTitle(ctx, f.TitPaso(4));
    for (int tab = 2; tab <= tabs; ++tab)
        f.Paso04_Frame01(tab).setVisible(false);
    for (int tab = 1; tab <= f.Paso04_TabStrip01.tabCount(); ++tab) {
        f.Paso04_TabStrip01.setTabCaption(tab, u"Medianería "_s + QString::number(tab));
        f.Paso04_Frame01(tab).setCaption(u"Medianería nº "_s + QString::number(tab));
        // Every wall starts at no, so a wall counts only once the user answers yes for it.
        f.Paso04_Option02(tab).setValue(true);
        f.Paso04_Frame01(tab).setBorderStyle(0);
        f.Paso04_Frame02(tab).setBorderStyle(0);
        f.Paso04_OptionA(tab).setValue(true);
        f.Paso04_OptionA(tab).setCaption(u"Sin cámara de aire"_s);
        f.Paso04_OptionB(tab).setCaption(u"Con cámara de aire"_s);
        f.Paso04_Label02(tab).setCaption(questions::text(questions::Question::PartyWallHabitableRooms));
        f.Paso04_Label02(tab).setAlignment(ui::AlignLeft);
        // Pointers to the base class let labels and option buttons share one loop.
        for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso04_Label02(tab), &f.Paso04_Option01(tab),
                                                                   &f.Paso04_Option02(tab), &f.Paso04_Label03(tab),
                                                                   &f.Paso04_OptionA(tab), &f.Paso04_OptionB(tab)})
            pageText(ctx, *c);
        desktop::yield();
    }
}

} // namespace steps
