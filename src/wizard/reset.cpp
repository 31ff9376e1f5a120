// The step reset: puts one step page back to its unanswered state, on its first tab, and forgets
// what the chooser remembered for it. Selecting an answer in code runs its handler only when the
// answer changes, so every state the reset promises is also set here directly.

#include "wizard/wizard.h"

#include "platform/desktop/desktop.h"
#include "queries/queries.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/wallpage.h"
#include "steps/steps.h"

namespace wizard {

namespace {

// Overwrites each element with its type's empty value, 0 for a number and an empty text for a
// string; the array keeps its size.
template<class A>
void erase(A &values)
{
    values.fill({});
}

// Answer 1 is selected first and both answers are cleared afterwards. The box is disabled and
// greyed directly because selecting an answer that was already selected runs no handler.
void resetStep0(shell::Form1 &f)
{
    f.Paso00_Option01(1).setValue(true);
    f.Paso00_Text01.setEnabled(false);
    f.Paso00_Text01.setBackColor(qRgb(240, 240, 240));
    f.Paso00_Option01(0).setValue(false);
    f.Paso00_Option01(1).setValue(false);
    f.Paso00_Option02(0).setValue(false);
    f.Paso00_Option02(1).setValue(false);
    f.Paso00_combo01.setEnabled(false);
    // ResetPaso has just disabled this entry; step 0 is the one step that gets it back, so the
    // sequence can still be entered at its start.
    f.Menu_Pasos(0).setEnabled(true);
}

// The facades have ten tabs where the other element pages have five. The m and RA values go first
// for all tabs, while the chosen type is cleared at the end of each tab's pass, after the controls
// whose handlers might touch it.
void resetFacades(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    erase(ctx.state.Paso02_FC_m);
    erase(ctx.state.Paso02_FC_RA);
    for (int tab = 1; tab <= 10; ++tab) {
        desktop::yield();
        // Select, then clear: the selection gives the handler of answer B a chance to run, and
        // clearing it leaves the question with no answer.
        f.Paso02_OptionB(tab).setValue(true);
        f.Paso02_OptionB(tab).setValue(false);
        f.Paso02_OptionA(tab).setValue(false);
        f.Paso02_Combo01(tab).setText(QString());
        f.Paso02_Text01(tab).setText(QString());
        f.Paso02_Text02(tab).setText(QString());
        // Hidden one by one whatever the handlers did, since with B already selected none of them
        // would have run.
        for (ui::Control *c : std::initializer_list<ui::Control *>{
                 &f.Paso02_Combo01(tab), &f.Paso02_Label04(tab), &f.Paso02_Label02(tab), &f.Paso02_Text01(tab),
                 &f.Paso02_Frame02(tab), &f.Paso02_Label07(tab), &f.Paso02_Text02(tab), &f.Paso02_Picture02(tab),
                 &f.Paso02_Picture03(tab), &f.Paso02_Picture04(tab), &f.Paso02_Frame04(tab)})
            c->setVisible(false);
        steps::Paso02_LimpiarOpciones(ctx, tab);
        f.Paso02_Option01(tab).setValue(false);
        f.Paso02_Option02(tab).setValue(false);
        f.Paso02_Option03(tab).setValue(false);
        for (ui::VScrollBar *bar : {&f.Paso02_VScroll01(tab), &f.Paso02_VScroll02(tab), &f.Paso02_VScroll03(tab)}) {
            bar->setVisible(false);
            bar->setValue(0);
        }
        // Type 0 is what marks a tab as not chosen. The RA was reset to 0 too, and
        // computeLeastFavourable would take that 0 as the lowest value if the type were still set.
        ctx.state.Paso02_FC_Familia[std::size_t(tab)] = 0;
    }
    // Tabs count from 1, here as in the loops.
    f.Paso02_TabStrip01.setSelectedIndex(1);
    // With the picture back, the next press of the next button on this page only dismisses it,
    // through dismissIntro.
    f.Paso02_Picture01.setVisible(true);
}

// The element text is emptied along with RA, because computeLeastFavourable copies both from the
// same tab.
void resetRoofs(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    erase(ctx.state.Paso03_QB_m);
    erase(ctx.state.Paso03_QB_RA);
    erase(ctx.state.Paso03_QB_Elem_constr);
    for (int tab = 1; tab <= 5; ++tab) {
        desktop::yield();
        // Two questions are reset on each tab, options 01 and 02 and options 04 and 05. One answer
        // of each is selected before all four are cleared, so a handler can run before the direct
        // settings below have the last word.
        f.Paso03_Option01(tab).setValue(true);
        f.Paso03_Text01(tab).setText(QString());
        f.Paso03_Frame02(tab).setVisible(false);
        f.Paso03_Option05(tab).setValue(true);
        f.Paso03_Option05(tab).setValue(false);
        f.Paso03_Option04(tab).setValue(false);
        f.Paso03_Option01(tab).setValue(false);
        f.Paso03_Option02(tab).setValue(false);
        f.Paso03_Text02(tab).setText(QString());
        for (ui::Control *c : std::initializer_list<ui::Control *>{
                 &f.Paso03_Text01(tab), &f.Paso03_Label02(tab), &f.Paso03_Label06(tab), &f.Paso03_Text02(tab),
                 &f.Paso03_Picture01(tab), &f.Paso03_Picture02(tab), &f.Paso03_Frame05(tab)})
            c->setVisible(false);
        steps::Paso03_LimpiarOpciones(ctx, tab);
        for (ui::VScrollBar *bar : {&f.Paso03_VScroll01(tab), &f.Paso03_VScroll02(tab)}) {
            bar->setVisible(false);
            bar->setValue(0);
        }
        ctx.state.Paso03_QB_Familia[std::size_t(tab)] = 0;
    }
    f.Paso03_TabStrip01.setSelectedIndex(1);
}

// Both frames below the questions are hidden and the type buttons are cleared through the step's
// own helper; the chosen type is zeroed after that, so it ends at 0 whatever the helper writes.
void resetPartyWalls(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    erase(ctx.state.Paso04_ME_m);
    erase(ctx.state.Paso04_ME_RA);
    for (int tab = 1; tab <= 5; ++tab) {
        desktop::yield();
        f.Paso04_Option02(tab).setValue(true);
        f.Paso04_Option02(tab).setValue(false);
        f.Paso04_Option01(tab).setValue(false);
        f.Paso04_OptionA(tab).setValue(false);
        f.Paso04_OptionB(tab).setValue(false);
        f.Paso04_Frame02(tab).setVisible(false);
        f.Paso04_Frame03(tab).setVisible(false);
        steps::Paso04_LimpiarOpciones(ctx, tab);
        ctx.state.Paso04_ME_Familia[std::size_t(tab)] = 0;
    }
    f.Paso04_TabStrip01.setSelectedIndex(1);
}

void resetGroundWalls(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    erase(ctx.state.Paso05_MT_m);
    erase(ctx.state.Paso05_MT_RA);
    const int tipo = steps::TipoEdificio(f);
    for (int tab = 1; tab <= 5; ++tab) {
        // The question's wording depends on the building type. Without a type, a negative value,
        // the caption stays as it is.
        if (tipo >= 0)
            f.Paso05_Label02(tab).setCaption(steps::Paso05_Pregunta(tipo));
        f.Paso05_Option02(tab).setValue(true);
        f.Paso05_Option02(tab).setValue(false);
        f.Paso05_Option01(tab).setValue(false);
        f.Paso05_Frame02(tab).setVisible(false);
        // One button array per wall type, each indexed by tab: this pass clears the current tab's
        // button in each of them.
        for (steps::TypeButtons *b : steps::groundWallTypes(f))
            (*b)(tab).setValue(0);
        ctx.state.Paso05_MT_Familia[std::size_t(tab)] = 0;
        desktop::yield();
    }
    f.Paso05_TabStrip01.setSelectedIndex(1);
}

// This page has a single type button per tab, so it is cleared here directly without a helper.
void resetFloors(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    erase(ctx.state.Paso06_ST_m);
    erase(ctx.state.Paso06_ST_RA);
    for (int tab = 1; tab <= 5; ++tab) {
        desktop::yield();
        f.Paso06_Option02(tab).setValue(true);
        f.Paso06_Option02(tab).setValue(false);
        f.Paso06_Option01(tab).setValue(false);
        f.Paso06_Frame02(tab).setVisible(false);
        f.Paso06_ST1(tab).setValue(0);
        ctx.state.Paso06_ST_Familia[std::size_t(tab)] = 0;
    }
    f.Paso06_TabStrip01.setSelectedIndex(1);
}

// Steps 7, 8, 10 and 11: no depth, the sections a depth of class 4 admits, and the protected-room
// question unanswered, its sections hidden until the user answers it; where it is hidden
// (building type 2 on steps 7 and 10) the answer is "No".
void resetSeparatingWall(AppContext &ctx, int paso)
{
    shell::Form1 &f = *ctx.form1;
    const shell::WallPage page = shell::wallPage(f, paso);
    if (paso == 7) {
        // A section whose value is 2 keeps it here; any other value goes to 0.
        for (int i = 1; i <= 5; ++i) {
            if (page.sections(i).value() != 2)
                page.sections(i).setValue(0);
            desktop::yield();
        }
    }
    page.depth.setText(QString());
    page.depthFrame.setVisible(false);
    // Runs after the depth box is emptied and before the answers, pictures and chosen wall are
    // set, so what those lines set is what remains.
    queries::consultWallStep(ctx, paso, 4);
    const bool questionShown = wallQuestionShown(f, paso);
    if (questionShown) {
        page.answer(0).setValue(false);
        page.answer(1).setValue(false);
    } else {
        page.answer(1).setValue(true);
    }
    // Picture and heading take the opposite state of the question: hidden while it waits for an
    // answer, shown where "No" is already given.
    page.picture.setVisible(!questionShown);
    page.heading.setVisible(!questionShown);
    if (paso == 7)
        f.Paso07_Picture01.setVisible(true);
    // Besides meaning that no wall is chosen, 0 makes Menu_Pasos_Click offer the sections again on
    // entering step 8 or 11.
    ctx.state.separatingWall(paso).PV_Familia = 0;
    // Steps 8 and 11 leave their question frame untouched here.
    if (paso == 7 || paso == 10)
        page.questionFrame.setVisible(questionShown);
}

// Both ends are included: 0 to 0 clears one button, 0 to 9 clears ten.
void clearButtons(ui::ControlArray<ui::ImageOption> &buttons, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        desktop::yield();
        buttons(i).setValue(0);
    }
}

// Building types 0 and 1 are asked a question first, and their configurations stay hidden until it
// is answered. Any other type, a missing one included, skips the question and sees the
// configurations at once.
void resetInstallationRooms(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const int tipo = steps::TipoEdificio(f);
    f.Paso17b_Picture01.setVisible(true);
    for (int tab = 1; tab <= 5; ++tab) {
        desktop::yield();
        ui::ImageOption *const configurations[] = {&f.Paso17b_RI1(tab), &f.Paso17b_RI2(tab), &f.Paso17b_RI3(tab), &f.Paso17b_RI4(tab)};
        // The configurations are cleared before option 01 changes below, so a handler run by that
        // change finds none of them chosen.
        for (ui::ImageOption *c : configurations)
            c->setValue(0);
        f.Paso17b_Frame02(tab).setVisible(false);
        f.Paso17b_Frame03(tab).setVisible(false);
        if (tipo == 0 || tipo == 1) {
            f.Paso17b_Label02(tab).setVisible(true);
            f.Paso17b_Option01(tab).setVisible(true);
            f.Paso17b_Option02(tab).setVisible(true);
            f.Paso17b_Option01(tab).setValue(false);
            f.Paso17b_Option02(tab).setValue(false);
            f.Paso17b_Label01(tab).setVisible(false);
            for (ui::ImageOption *c : configurations)
                c->setVisible(false);
        } else {
            f.Paso17b_Label02(tab).setVisible(false);
            f.Paso17b_Option01(tab).setVisible(false);
            f.Paso17b_Option02(tab).setVisible(false);
            // The hidden question still needs an answer, so option 01 is selected in code. The
            // label and buttons are then shown directly, because no handler runs if it was
            // selected before.
            f.Paso17b_Option01(tab).setValue(true);
            f.Paso17b_Label01(tab).setCaption(steps::Paso17b_TextoConfiguraciones());
            f.Paso17b_Label01(tab).setVisible(true);
            for (ui::ImageOption *c : configurations)
                c->setVisible(true);
        }
    }
    f.Paso17b_TabStrip01.setSelectedIndex(1);
}

} // namespace

// Expects an index that has a menu entry, as the entry is disabled before the step is looked at. A
// step with no case of its own loses only that entry.
void ResetPaso(AppContext &ctx, int Paso)
{
    shell::Form1 &f = *ctx.form1;
    const int current = f.PasoActual; // the handlers the reset runs set their own step
    f.Menu_Pasos(Paso).setEnabled(false);
    switch (Paso) {
    case 0: resetStep0(f); break;
    case 1:
        for (int k = 0; k <= 3; ++k)
            f.Paso01_Option01(k).setValue(0);
        break;
    case 2: resetFacades(ctx); break;
    case 3: resetRoofs(ctx); break;
    case 4: resetPartyWalls(ctx); break;
    case 5: resetGroundWalls(ctx); break;
    case 6: resetFloors(ctx); break;
    case 7:
    case 8:
    case 10:
    case 11: resetSeparatingWall(ctx, Paso); break;
    case 12: clearButtons(f.Paso12_Option01, 0, 2); break;
    case 13:
        // This step's two buttons are numbered from 1, unlike those of steps 12, 14 and 16, which
        // start at 0.
        f.Paso13_Option01(1).setValue(0);
        f.Paso13_Option01(2).setValue(0);
        f.Paso13_Frame01.setVisible(false);
        f.Paso13_Frame02.setVisible(false);
        f.Paso13_Picture02.setVisible(true);
        f.Paso13_Label05.setVisible(true);
        ctx.state.Paso13_PV_Familia = 0;
        break;
    case 14:
        clearButtons(f.Paso14_Option01, 0, 0);
        f.Paso14_Picture01.setVisible(true);
        ctx.state.Paso14_PH_Familia = 0;
        break;
    case 16: clearButtons(f.Paso16_Option01, 0, 9); break;
    // The installation rooms are reset under 17 although their page is frame 18; a reset of 18
    // disables the menu entry and leaves the answers alone.
    case 17: resetInstallationRooms(ctx); break;
    default: break; // 9, 15, 18, 19: the menu entry only
    }
    // Put back last, after the handlers have run, so resetting other steps does not move the
    // user's place in the sequence.
    f.PasoActual = current;
}

} // namespace wizard
