// The step reset: what each index leaves behind, and the order in which later steps are cleared.

#include "apptest.h"

#include "steps/steps.h"
#include "wizard/wizard.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Exercises how a wizard step is cleared: a test puts answers, typed values and results into the
// form f() and into ctx->state, calls wizard::ResetPaso with a step index, and reads both back.
// What is kept matters as much as what is cleared, so the checks cover surviving values too.
// Several resets depend on the building type, which the type(int) helper selects first; it stays
// selected until changed, so later checks in the same test still see it. Two tests go beyond a
// single reset: one runs steps::resetFrom over a range of steps, the other picks a building type
// by clicking through the wizard.
class Reset : public AppTest
{
protected:
    using AppTest::type;
    // Selects building type k by writing the four option images directly, without a click. type(2)
    // writes 0, 0, 1, 0; type(-1) matches no index and so leaves no type selected. Declaring this
    // overload hides the inherited type, which the using declaration above brings back for typing
    // into text boxes.
    void type(int k)
    {
        for (int i = 0; i <= 3; ++i)
            f().Paso01_Option01(i).setValue(i == k ? 1 : 0);
    }
};

TEST_F(Reset, Step0LeavesItsEntryEnabledAndTheTypedValues)
{
    // Option01(1) is clicked before the pick and Option01(0) before the typing, so both the list
    // and the text box hold a value when the reset runs. The reset must then disable the two boxes
    // without emptying them: "62" and list index 3 are still there afterwards.
    leaveCover();
    click(f().Paso00_Option01(1));
    pick(f().Paso00_combo01, 3);
    click(f().Paso00_Option01(0));
    type(f().Paso00_Text01, u"62"_s);
    click(f().Paso00_Option02(0));
    wizard::ResetPaso(*ctx, 0);
    // Step 0 is the exception among the indexes: its own menu entry is usable after its reset,
    // where the other steps lose theirs.
    EXPECT_TRUE(f().Menu_Pasos(0).enabled());
    for (int i : {0, 1}) {
        EXPECT_FALSE(f().Paso00_Option01(i).value());
        EXPECT_FALSE(f().Paso00_Option02(i).value());
    }
    EXPECT_FALSE(f().Paso00_Text01.enabled());
    EXPECT_FALSE(f().Paso00_combo01.enabled());
    EXPECT_EQ(f().Paso00_Text01.text(), u"62"_s);
    EXPECT_EQ(f().Paso00_combo01.listIndex(), 3);
}

TEST_F(Reset, FacadesAreLeftUnansweredWithTheIntroShowing)
{
    ProjectState &s = ctx->state;
    shell::Form1 &w = f();
    // The state arrays are indexed by tab number, so tab 1 uses element 1. Tabs 1 and 3 get the
    // same four values, one to be answered with OptionA and the other with OptionB, to show that
    // the clearing does not depend on which answer the tab had.
    for (int tab : {1, 3}) {
        s.Paso02_FC_Familia[std::size_t(tab)] = 4;
        s.Paso02_FC_m[std::size_t(tab)] = 200;
        s.Paso02_FC_RA[std::size_t(tab)] = 45;
        s.Paso02_FC_m_HojaPrincipal[std::size_t(tab)] = 150;
    }
    w.Paso02_OptionA(1).setValue(true);
    w.Paso02_Combo01(1).setListIndex(1);
    w.Paso02_Text01(1).setText(u"30"_s);
    w.Paso02_Text02(1).setText(u"33"_s);
    // The two buttons start in different states on purpose: FC04 at 1 must drop to 0, while FC07
    // at 2 must still be 2 after the reset. A reset that simply wrote 0 to the whole row would
    // fail on FC07.
    w.Paso02_FC04(1).setValue(1);
    w.Paso02_FC07(1).setValue(2);
    w.Paso02_Option02(1).setValue(true);
    w.Paso02_VScroll02(1).setValue(300);
    // A "No" tab carrying a window value: selecting "No" again runs nothing, the reset clears it.
    w.Paso02_OptionB(3).setValue(true);
    w.Paso02_Text02(3).setText(u"40"_s);
    w.Paso02_Text02(3).setVisible(true);
    w.Paso02_FC12(3).setValue(1);
    // The intro picture is hidden here so that finding it visible later proves the reset showed it
    // again.
    w.Paso02_Picture01.setVisible(false);

    wizard::ResetPaso(*ctx, 2);

    EXPECT_TRUE(w.Paso02_Picture01.visible());
    EXPECT_FALSE(w.Menu_Pasos(2).enabled());
    // The loop covers the ten tabs although only 1 and 3 were filled, so a tab nobody touched must
    // also end up unanswered, with its frames hidden and its scroll bar at 0.
    for (int tab = 1; tab <= 10; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_FALSE(w.Paso02_OptionA(tab).value());
        EXPECT_FALSE(w.Paso02_OptionB(tab).value());
        EXPECT_FALSE(w.Paso02_Option01(tab).value() || w.Paso02_Option02(tab).value() || w.Paso02_Option03(tab).value());
        EXPECT_TRUE(w.Paso02_Combo01(tab).text().isEmpty());
        EXPECT_TRUE(w.Paso02_Text01(tab).text().isEmpty());
        EXPECT_TRUE(w.Paso02_Text02(tab).text().isEmpty());
        EXPECT_FALSE(w.Paso02_Text02(tab).visible());
        EXPECT_FALSE(w.Paso02_Frame02(tab).visible());
        EXPECT_FALSE(w.Paso02_Frame04(tab).visible());
        EXPECT_EQ(w.Paso02_VScroll02(tab).value(), 0);
        EXPECT_EQ(s.Paso02_FC_Familia[std::size_t(tab)], 0);
        EXPECT_EQ(s.Paso02_FC_m[std::size_t(tab)], 0);
        EXPECT_EQ(s.Paso02_FC_RA[std::size_t(tab)], 0);
    }
    EXPECT_EQ(w.Paso02_FC04(1).value(), 0);
    EXPECT_EQ(w.Paso02_FC07(1).value(), 2); // no qualifying solution stays so
    EXPECT_EQ(w.Paso02_FC12(3).value(), 0);
    // This mass outlives the reset: Paso02_FC_m goes from 200 to 0, but Paso02_FC_m_HojaPrincipal
    // keeps its 150 on both filled tabs. Code that runs after a reset can therefore still find the
    // old figure here.
    EXPECT_EQ(s.Paso02_FC_m_HojaPrincipal[1], 150);
    EXPECT_EQ(s.Paso02_FC_m_HojaPrincipal[3], 150);
}

TEST_F(Reset, RoofsLoseOpeningsWindowValueAndChosenValues)
{
    // Tab 2 alone is filled, with state values, an answer, both texts, an option and a button at
    // 1. Unlike the separating walls, a roof loses its RA value along with the family, and the
    // text naming the element is emptied as well.
    ProjectState &s = ctx->state;
    shell::Form1 &w = f();
    s.Paso03_QB_Familia[2] = 3;
    s.Paso03_QB_m[2] = 300;
    s.Paso03_QB_RA[2] = 52;
    s.Paso03_QB_Elem_constr[2] = u"QB-3"_s;
    w.Paso03_Option04(2).setValue(true);
    w.Paso03_Text01(2).setText(u"15"_s);
    w.Paso03_Text02(2).setText(u"30"_s);
    w.Paso03_Option02(2).setValue(true);
    w.Paso03_QB10(2).setValue(1);
    wizard::ResetPaso(*ctx, 3);
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_FALSE(w.Paso03_Option04(tab).value() || w.Paso03_Option05(tab).value());
        EXPECT_FALSE(w.Paso03_Option01(tab).value() || w.Paso03_Option02(tab).value());
        EXPECT_TRUE(w.Paso03_Text01(tab).text().isEmpty());
        EXPECT_TRUE(w.Paso03_Text02(tab).text().isEmpty());
        EXPECT_FALSE(w.Paso03_Frame02(tab).visible() || w.Paso03_Frame05(tab).visible());
        EXPECT_FALSE(w.Paso03_Picture01(tab).visible() || w.Paso03_Picture02(tab).visible());
    }
    EXPECT_EQ(w.Paso03_QB10(2).value(), 0);
    EXPECT_EQ(s.Paso03_QB_Familia[2], 0);
    EXPECT_EQ(s.Paso03_QB_m[2], 0);
    EXPECT_EQ(s.Paso03_QB_RA[2], 0);
    EXPECT_TRUE(s.Paso03_QB_Elem_constr[2].isEmpty());
}

TEST_F(Reset, ElementPagesAreLeftUnanswered)
{
    // The three pages are filled before the first reset runs, each on one tab, and then reset in a
    // row. The checks at the end therefore also show that resetting one of them does not bring
    // back anything on the others.
    ProjectState &s = ctx->state;
    shell::Form1 &w = f();
    w.Paso04_Option01(1).setValue(true);
    w.Paso04_OptionB(1).setValue(true);
    w.Paso04_ME5(1).setValue(1);
    s.Paso04_ME_Familia[1] = 5;
    s.Paso04_ME_RA[1] = 50;
    s.Paso04_ME_m_HojaPrincipal[1] = 120;
    w.Paso05_Option01(2).setValue(true);
    // MT1 starts at 2 and must come back as 0, the opposite of the facade button FC07, which keeps
    // its 2. Handling both pages with one shared rule would break one of the two tests.
    w.Paso05_MT1(2).setValue(2);
    w.Paso05_MT3(2).setValue(1);
    s.Paso05_MT_Familia[2] = 3;
    s.Paso05_MT_RA[2] = 48;
    w.Paso06_Option01(1).setValue(true);
    w.Paso06_ST1(1).setValue(1);
    s.Paso06_ST_Familia[1] = 1;
    s.Paso06_ST_RA[1] = 49;
    for (int paso : {4, 5, 6})
        wizard::ResetPaso(*ctx, paso);
    for (int tab = 1; tab <= 5; ++tab) {
        EXPECT_FALSE(w.Paso04_Option01(tab).value() || w.Paso04_Option02(tab).value());
        EXPECT_FALSE(w.Paso04_OptionA(tab).value() || w.Paso04_OptionB(tab).value());
        EXPECT_FALSE(w.Paso04_Frame02(tab).visible() || w.Paso04_Frame03(tab).visible());
        EXPECT_FALSE(w.Paso05_Option01(tab).value() || w.Paso05_Option02(tab).value());
        EXPECT_FALSE(w.Paso05_Frame02(tab).visible());
        EXPECT_FALSE(w.Paso06_Option01(tab).value() || w.Paso06_Option02(tab).value());
    }
    EXPECT_EQ(w.Paso04_ME5(1).value(), 0);
    EXPECT_EQ(s.Paso04_ME_Familia[1], 0);
    EXPECT_EQ(s.Paso04_ME_RA[1], 0);
    // As on the facades, the m_HojaPrincipal value stays (120) while the family and RA of the same
    // tab return to 0.
    EXPECT_EQ(s.Paso04_ME_m_HojaPrincipal[1], 120);
    // The ground-wall buttons all go back to 0, a button at 2 included: "Si" asks again.
    EXPECT_EQ(w.Paso05_MT1(2).value(), 0);
    EXPECT_EQ(w.Paso05_MT3(2).value(), 0);
    EXPECT_EQ(s.Paso05_MT_Familia[2], 0);
    EXPECT_EQ(s.Paso05_MT_RA[2], 0);
    EXPECT_EQ(w.Paso06_ST1(1).value(), 0);
    EXPECT_EQ(s.Paso06_ST_Familia[1], 0);
    EXPECT_EQ(s.Paso06_ST_RA[1], 0);
}

TEST_F(Reset, GroundWallQuestionFollowsTheBuildingType)
{
    // The caption is read before any type is selected, and the type(-1) case has to come first:
    // with no building type the reset leaves the wording as it finds it, so after type(1) or
    // type(3) it would find their question instead. The checks read tabs 3 and 5, while the
    // caption was taken from tab 1, because the wording is not limited to the first tab.
    const QString tall = f().Paso05_Label02(1).caption();
    type(-1);
    wizard::ResetPaso(*ctx, 5);
    EXPECT_EQ(f().Paso05_Label02(3).caption(), tall);
    type(1);
    wizard::ResetPaso(*ctx, 5);
    EXPECT_EQ(f().Paso05_Label02(3).caption(), u"¿Es el muro un elemento de flanco en horizontal entre un recinto protegido y cualquier otro recinto de otro usuario?"_s);
    type(3);
    wizard::ResetPaso(*ctx, 5);
    EXPECT_EQ(f().Paso05_Label02(5).caption(), u"¿Es el muro un elemento de flanco entre un recinto habitable y un recinto de instalaciones?"_s);
}

// The protected-room question is asked again, unanswered and its sections hidden until the user
// answers; where it is not asked (building type 2) the answer is "No".
TEST_F(Reset, SeparatingWallsAskAgainAndKeepTheChosenValues)
{
    ProjectState &s = ctx->state;
    shell::Form1 &w = f();
    // Type 0 is a case where the question is asked, type 2 one where it is not. With t = 0 neither
    // answer is selected, Frame01 shows and Picture02 stays hidden; with t = 2 OptionA(1) is
    // selected, Picture02 and Label05 show and Frame01 is hidden. The loop ends on 2, and the
    // checks after it rely on that.
    for (int t : {0, 2}) {
        SCOPED_TRACE(t);
        type(t);
        w.Paso07_OptionA(0).setValue(true);
        w.Paso07_Text01.setText(u"3.2"_s);
        w.Paso07_Picture01.setVisible(false);
        s.Paso07.PV_Familia = 3;
        s.Paso07.PV_RA = 55;
        s.Paso07.m_Consulta = 210;
        wizard::ResetPaso(*ctx, 7);
        EXPECT_FALSE(w.Paso07_OptionA(0).value());
        EXPECT_EQ(w.Paso07_OptionA(1).value(), t == 2);
        EXPECT_EQ(w.Paso07_Picture02.visible(), t == 2);
        EXPECT_EQ(w.Paso07_Label05.visible(), t == 2);
        EXPECT_TRUE(w.Paso07_Text01.text().isEmpty());
        EXPECT_FALSE(w.Paso07_Frame02.visible());
        EXPECT_TRUE(w.Paso07_Picture01.visible());
        EXPECT_EQ(w.Paso07_Frame01.visible(), t != 2);
        EXPECT_EQ(w.Paso07_Option01(1).value(), 2);
        // Only the family is cleared. RA keeps 55 and m_Consulta keeps 210, so a family of 0, not
        // an RA of 0, is what marks a wall as having no chosen type after a reset.
        EXPECT_EQ(s.Paso07.PV_Familia, 0);
        EXPECT_EQ(s.Paso07.PV_RA, 55);
        EXPECT_EQ(s.Paso07.m_Consulta, 210);
    }
    // These resets still run with building type 2 from the loop above. The outcome differs by
    // step: step 10 gives "No" itself and hides its question, while step 8 comes back with no
    // answer and step 11 with its question frame showing.
    for (int paso : {8, 10, 11}) {
        SCOPED_TRACE(paso);
        s.separatingWall(paso).PV_Familia = 2;
        wizard::ResetPaso(*ctx, paso);
        EXPECT_EQ(s.separatingWall(paso).PV_Familia, 0);
    }
    EXPECT_FALSE(w.Paso08_OptionA(0).value() || w.Paso08_OptionA(1).value());
    EXPECT_TRUE(w.Paso10_OptionA(1).value());
    EXPECT_FALSE(w.Paso10_Frame01.visible()); // type 2 still selected
    EXPECT_TRUE(w.Paso11_Frame01.visible());
}

TEST_F(Reset, PartitionSlabAndPagesWithoutAnswers)
{
    ProjectState &s = ctx->state;
    shell::Form1 &w = f();
    // One button, one frame and the state values are changed on step 13, and the matching ones on
    // step 14. As with the separating walls, the family goes to 0 and RA stays, at 40 and 57.
    w.Paso13_Option01(2).setValue(1);
    w.Paso13_Frame01.setVisible(true);
    s.Paso13_PV_Familia = 2;
    s.Paso13_PV_RA = 40;
    w.Paso14_Option01(0).setValue(1);
    w.Paso14_Picture01.setVisible(false);
    s.Paso14_PH_Familia = 1;
    s.Paso14_PH_RA = 57;
    for (int paso : {13, 14})
        wizard::ResetPaso(*ctx, paso);
    EXPECT_EQ(w.Paso13_Option01(2).value(), 0);
    EXPECT_FALSE(w.Paso13_Frame01.visible() || w.Paso13_Frame02.visible());
    EXPECT_TRUE(w.Paso13_Picture02.visible() && w.Paso13_Label05.visible());
    EXPECT_EQ(s.Paso13_PV_Familia, 0);
    EXPECT_EQ(s.Paso13_PV_RA, 40);
    EXPECT_EQ(w.Paso14_Option01(0).value(), 0);
    EXPECT_TRUE(w.Paso14_Picture01.visible());
    EXPECT_EQ(s.Paso14_PH_Familia, 0);
    EXPECT_EQ(s.Paso14_PH_RA, 57);

    // Steps 15, 18 and 19 only lose their menu entry.
    w.Paso15_TextA(0).setText(u"5"_s);
    for (int paso : {15, 18, 19}) {
        // The entry is enabled first, since otherwise an entry that was disabled already would
        // pass the check without the reset doing anything.
        w.Menu_Pasos(paso).setEnabled(true);
        wizard::ResetPaso(*ctx, paso);
        EXPECT_FALSE(w.Menu_Pasos(paso).enabled()) << paso;
    }
    // The text typed into step 15 survives, so clearing that step does not mean its figures are
    // gone.
    EXPECT_EQ(w.Paso15_TextA(0).text(), u"5"_s);
}

TEST_F(Reset, InstallationRoomsByBuildingType)
{
    shell::Form1 &w = f();
    // The chained assignment puts the form on step 7 and keeps the same number for comparison. It
    // is a step other than the one being reset, so a handler that moved the current step would
    // show up.
    const int before = w.PasoActual = 7;
    // The order alternates between types that skip the question (2 and 3) and types that ask it (0
    // and 1). Each reset must therefore turn round what the previous one left, and cannot pass on
    // leftovers.
    for (int t : {2, 0, 3, 1}) {
        SCOPED_TRACE(t);
        type(t);
        w.Paso17b_Picture01.setVisible(false);
        w.Paso17b_RI3(2).setValue(1);
        w.Paso17b_Frame02(2).setVisible(true);
        wizard::ResetPaso(*ctx, 17);
        EXPECT_TRUE(w.Paso17b_Picture01.visible());
        EXPECT_EQ(w.PasoActual, before); // the answers' handlers do not move the current step
        for (int tab = 1; tab <= 5; ++tab) {
            EXPECT_EQ(w.Paso17b_RI3(tab).value(), 0);
            EXPECT_FALSE(w.Paso17b_Frame02(tab).visible() || w.Paso17b_Frame03(tab).visible());
            // Types 0 and 1 ask the question: its label shows and neither option is selected. For
            // t = 3, asks is false, so Option01 is expected to be selected already, with Label01
            // and the RI1 button showing and the question label hidden.
            const bool asks = t <= 1;
            EXPECT_EQ(w.Paso17b_Label02(tab).visible(), asks);
            EXPECT_EQ(w.Paso17b_Option01(tab).value(), !asks);
            EXPECT_FALSE(w.Paso17b_Option02(tab).value());
            EXPECT_EQ(w.Paso17b_RI1(tab).visible(), !asks);
            EXPECT_EQ(w.Paso17b_Label01(tab).visible(), !asks);
        }
    }
}

// Every index disables its own menu entry (step 0 takes it back) and leaves the current step as it
// was, also where the answers it selects run handlers that check their own step.
TEST_F(Reset, EveryIndexKeepsTheCurrentStep)
{
    shell::Form1 &w = f();
    leaveCover();
    for (int t : {0, 2}) {
        type(t);
        // Indexes 0 to 19 are tried with both types, 40 resets in all on the same form, so the
        // answers are set again before each one.
        for (int paso = 0; paso <= 19; ++paso) {
            SCOPED_TRACE(testing::Message() << "type " << t << ", index " << paso);
            // Answers away from the defaults, so that selecting the defaults runs their handlers.
            w.Paso00_Option01(0).setValue(true);
            w.Paso02_OptionA(1).setValue(true);
            w.Paso03_Option04(1).setValue(true);
            w.Paso04_Option01(1).setValue(true);
            w.Paso05_Option01(1).setValue(true);
            w.Paso06_Option01(1).setValue(true);
            // Pointers are listed because an initializer list cannot hold references, and copying
            // the control arrays is not wanted.
            for (ui::ControlArray<ui::OptionButton> *answer : {&w.Paso07_OptionA, &w.Paso08_OptionA, &w.Paso10_OptionA, &w.Paso11_OptionA})
                (*answer)(0).setValue(true);
            w.Paso17b_Option02(1).setValue(true);
            // The entry and the current step are set after the answers, just before the reset. Set
            // earlier, they could be changed by the handlers those answers run, and the checks
            // would no longer measure the reset alone.
            w.Menu_Pasos(paso).setEnabled(true);
            w.PasoActual = 6;
            wizard::ResetPaso(*ctx, paso);
            EXPECT_EQ(w.PasoActual, 6);
            // The entry was enabled just above for each index, so only index 0 is expected to have
            // it enabled afterwards.
            EXPECT_EQ(w.Menu_Pasos(paso).enabled(), paso == 0);
        }
    }
}

// The reset leaves its state also where the answer it selects is selected already, so that
// selecting it runs no handler.
TEST_F(Reset, DefaultAnswerSelectedAlready)
{
    shell::Form1 &w = f();
    ProjectState &s = ctx->state;
    struct Case
    {
        int paso;
        // The order inside matters. If the leftovers were placed first, selecting the answer would
        // run its handler and wipe them, and the case would pass even if the reset relied on that
        // handler.
        std::function<void()> dirty; // the default answer selected, then what its handler clears
        std::function<void()> check;
    };
    const Case cases[] = {
        {0, [&] { w.Paso00_Option01(1).setValue(true); w.Paso00_Text01.setEnabled(true); w.Paso00_combo01.setEnabled(true); },
         [&] {
             EXPECT_FALSE(w.Paso00_Option01(0).value() || w.Paso00_Option01(1).value());
             EXPECT_FALSE(w.Paso00_Text01.enabled());
             EXPECT_FALSE(w.Paso00_combo01.enabled());
         }},
        {2, [&] {
             w.Paso02_OptionB(2).setValue(true);
             w.Paso02_Option02(2).setValue(true);
             w.Paso02_Text01(2).setText(u"30"_s);
             w.Paso02_Text02(2).setText(u"33"_s);
             // The list type is spelled out because the pointers are to different control classes,
             // and no common element type could be deduced from them.
             for (ui::Control *c : std::initializer_list<ui::Control *>{&w.Paso02_Text01(2), &w.Paso02_Text02(2), &w.Paso02_Label07(2), &w.Paso02_Frame02(2), &w.Paso02_Frame04(2), &w.Paso02_Picture03(2), &w.Paso02_VScroll02(2)})
                 c->setVisible(true);
             w.Paso02_VScroll02(2).setValue(100);
             w.Paso02_FC14(2).setValue(1);
             s.Paso02_FC_Familia[2] = 14;
         },
         [&] {
             // The answer was selected when the reset began, yet neither option may be selected at
             // the end: the tab must count as unanswered, not as answered "No".
             EXPECT_FALSE(w.Paso02_OptionA(2).value() || w.Paso02_OptionB(2).value());
             EXPECT_FALSE(w.Paso02_Option02(2).value());
             EXPECT_TRUE(w.Paso02_Text01(2).text().isEmpty());
             EXPECT_TRUE(w.Paso02_Text02(2).text().isEmpty());
             for (ui::Control *c : std::initializer_list<ui::Control *>{&w.Paso02_Text01(2), &w.Paso02_Text02(2), &w.Paso02_Label07(2), &w.Paso02_Frame02(2), &w.Paso02_Frame04(2), &w.Paso02_Picture03(2), &w.Paso02_VScroll02(2)})
                 EXPECT_FALSE(c->visible()) << c->displayName().toStdString();
             EXPECT_EQ(w.Paso02_VScroll02(2).value(), 0);
             EXPECT_EQ(w.Paso02_FC14(2).value(), 0);
             EXPECT_EQ(s.Paso02_FC_Familia[2], 0);
         }},
        {3, [&] {
             w.Paso03_Option05(2).setValue(true);
             w.Paso03_Option02(2).setValue(true);
             w.Paso03_Text01(2).setText(u"15"_s);
             w.Paso03_Text02(2).setText(u"30"_s);
             for (ui::Control *c : std::initializer_list<ui::Control *>{&w.Paso03_Text01(2), &w.Paso03_Text02(2), &w.Paso03_Label06(2), &w.Paso03_Frame02(2), &w.Paso03_Frame05(2)})
                 c->setVisible(true);
             w.Paso03_QB05(2).setValue(1);
             s.Paso03_QB_Familia[2] = 5;
         },
         [&] {
             EXPECT_FALSE(w.Paso03_Option04(2).value() || w.Paso03_Option05(2).value());
             EXPECT_FALSE(w.Paso03_Option01(2).value() || w.Paso03_Option02(2).value());
             EXPECT_TRUE(w.Paso03_Text01(2).text().isEmpty());
             // A window value kept here would count for the tab once it is answered "Sí" again.
             EXPECT_TRUE(w.Paso03_Text02(2).text().isEmpty());
             for (ui::Control *c : std::initializer_list<ui::Control *>{&w.Paso03_Text01(2), &w.Paso03_Text02(2), &w.Paso03_Label06(2), &w.Paso03_Frame02(2), &w.Paso03_Frame05(2), &w.Paso03_Picture02(2), &w.Paso03_VScroll02(2)})
                 EXPECT_FALSE(c->visible()) << c->displayName().toStdString();
             EXPECT_EQ(w.Paso03_QB05(2).value(), 0);
             EXPECT_EQ(s.Paso03_QB_Familia[2], 0);
         }},
        {4, [&] {
             w.Paso04_Option02(3).setValue(true);
             w.Paso04_OptionA(3).setValue(true);
             w.Paso04_Frame02(3).setVisible(true);
             w.Paso04_Frame03(3).setVisible(true);
             w.Paso04_ME2(3).setValue(1);
             s.Paso04_ME_Familia[3] = 2;
         },
         [&] {
             EXPECT_FALSE(w.Paso04_Option01(3).value() || w.Paso04_Option02(3).value());
             EXPECT_FALSE(w.Paso04_OptionA(3).value() || w.Paso04_OptionB(3).value());
             EXPECT_FALSE(w.Paso04_Frame02(3).visible() || w.Paso04_Frame03(3).visible());
             EXPECT_EQ(w.Paso04_ME2(3).value(), 0);
             EXPECT_EQ(s.Paso04_ME_Familia[3], 0);
         }},
        {5, [&] {
             w.Paso05_Option02(4).setValue(true);
             w.Paso05_Frame02(4).setVisible(true);
             // A button at 2 and one at 1 are both left behind, and both must return to 0.
             w.Paso05_MT1(4).setValue(2);
             w.Paso05_MT3(4).setValue(1);
         },
         [&] {
             EXPECT_FALSE(w.Paso05_Option01(4).value() || w.Paso05_Option02(4).value());
             EXPECT_FALSE(w.Paso05_Frame02(4).visible());
             EXPECT_EQ(w.Paso05_MT1(4).value(), 0);
             EXPECT_EQ(w.Paso05_MT3(4).value(), 0);
         }},
        {6, [&] {
             w.Paso06_Option02(5).setValue(true);
             w.Paso06_Frame02(5).setVisible(true);
             w.Paso06_ST1(5).setValue(1);
         },
         [&] {
             EXPECT_FALSE(w.Paso06_Option01(5).value() || w.Paso06_Option02(5).value());
             EXPECT_FALSE(w.Paso06_Frame02(5).visible());
             EXPECT_EQ(w.Paso06_ST1(5).value(), 0);
         }},
        {17, [&] {
             // Type 3 does not ask the question, which makes Option01 the default answer here.
             // What its handler would do is show controls, so the leftovers are a hidden label and
             // a hidden button. Unlike the cases above, the answer must still be selected after
             // the reset.
             type(3);
             w.Paso17b_Option01(2).setValue(true);
             w.Paso17b_Label01(2).setVisible(false);
             w.Paso17b_RI4(2).setVisible(false);
             w.Paso17b_RI4(2).setValue(1);
         },
         [&] {
             EXPECT_TRUE(w.Paso17b_Option01(2).value());
             EXPECT_FALSE(w.Paso17b_Label02(2).visible());
             EXPECT_TRUE(w.Paso17b_Label01(2).visible());
             EXPECT_FALSE(w.Paso17b_Label01(2).caption().isEmpty());
             EXPECT_TRUE(w.Paso17b_RI4(2).visible());
             EXPECT_EQ(w.Paso17b_RI4(2).value(), 0);
         }},
    };
    // The cases run one after another on the same form and state, without a fresh start between
    // them.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.paso);
        c.dirty();
        wizard::ResetPaso(*ctx, c.paso);
        c.check();
    }

    // The separating walls: "No" selected already, a depth left in the box and its frame showing;
    // the question is asked again, and only the hidden one keeps "No", which the program gave.
    for (const auto &[tipo, paso] : {std::pair{0, 7}, {0, 8}, {0, 10}, {0, 11}, {2, 7}, {2, 10}}) {
        SCOPED_TRACE(paso);
        SCOPED_TRACE(tipo);
        type(tipo);
        auto &p = s.separatingWall(paso);
        shell::Form1 &fw = w;
        // Gathers references to the four controls that play the same part on each page, so one set
        // of checks serves the four steps.
        struct Page
        {
            ui::ControlArray<ui::OptionButton> &answer;
            ui::Frame &depthFrame;
            ui::TextBox &depth;
            ui::PictureBox &sections;
        };
        // Anything other than 7, 8 or 10 falls through to the controls of step 11, so a step added
        // to the list above needs its own branch here.
        const Page page = paso == 7 ? Page{fw.Paso07_OptionA, fw.Paso07_Frame02, fw.Paso07_Text01, fw.Paso07_Picture02}
                          : paso == 8 ? Page{fw.Paso08_OptionA, fw.Paso08_Frame02, fw.Paso08_Text01, fw.Paso08_Picture02}
                          : paso == 10 ? Page{fw.Paso10_OptionA, fw.Paso10_Frame02, fw.Paso10_Text01, fw.Paso10_Picture02}
                                       : Page{fw.Paso11_OptionA, fw.Paso11_Frame02, fw.Paso11_Text01, fw.Paso11_Picture02};
        // The answer goes first for the same reason as in the table: its handler must not undo the
        // depth, frame and family set after it.
        page.answer(1).setValue(true);
        page.depth.setText(u"3.2"_s);
        page.depthFrame.setVisible(true);
        page.sections.setVisible(false);
        p.PV_Familia = 3;
        wizard::ResetPaso(*ctx, paso);
        EXPECT_FALSE(page.answer(0).value());
        EXPECT_EQ(page.answer(1).value(), tipo == 2);
        EXPECT_TRUE(page.depth.text().isEmpty());
        EXPECT_FALSE(page.depthFrame.visible());
        EXPECT_EQ(page.sections.visible(), tipo == 2);
        EXPECT_EQ(p.PV_Familia, 0);
        // The "No" the program gives is no answer of the user's; one the user gives is.
        w.Menu_Pasos(paso).setEnabled(true);
        // Expected for the six pairs: with type 0 nothing is selected, and with type 2 the
        // selected "No" came from the reset.
        EXPECT_FALSE(wizard::holdsAnswers(*ctx, paso));
        // Under type 2 the answer is selected already, so setting it again would not stand for a
        // choice by the user. The entry is enabled once more before asking, so the result depends
        // on the answer alone.
        if (tipo != 2) {
            page.answer(1).setValue(true);
            w.Menu_Pasos(paso).setEnabled(true);
            EXPECT_TRUE(wizard::holdsAnswers(*ctx, paso));
        }
    }
}

// The building type, and the pages not in use.
TEST_F(Reset, BuildingTypeAndPagesWithoutUse)
{
    shell::Form1 &w = f();
    type(2);
    // Buttons at 1 and at 2 are both set, since on these pages either value must return to 0.
    w.Paso12_Option01(2).setValue(1);
    w.Paso16_Option01(7).setValue(1);
    w.Paso16_Option01(0).setValue(2);
    for (int paso : {1, 12, 16})
        wizard::ResetPaso(*ctx, paso);
    // -1 is the result when none of the four types is selected.
    EXPECT_EQ(steps::TipoEdificio(w), -1);
    w.Paso01_Option01.forEach([](int i, ui::ImageOption &b) { EXPECT_EQ(b.value(), 0) << i; });
    EXPECT_EQ(w.Paso12_Option01(2).value(), 0);
    w.Paso16_Option01.forEach([](int i, ui::ImageOption &b) { EXPECT_EQ(b.value(), 0) << i; });
}

// Clearing later steps goes in increasing order: the building type is gone before the
// ground-wall question is worded again, which therefore keeps its wording.
TEST_F(Reset, LaterStepsAreClearedInOrder)
{
    // Step 5 is worded for type 1, then type 3 is selected without resetting step 5. Going upwards
    // from step 1, the type is already -1 when step 5 is reached, so the type 1 wording stays. In
    // the reverse order step 5 would still see type 3 and take its different question.
    type(1);
    wizard::ResetPaso(*ctx, 5);
    const QString worded = f().Paso05_Label02(1).caption();
    type(3);
    f().Menu_Pasos.forEach([](int, ui::OptionButton &e) { e.setEnabled(true); });
    steps::resetFrom(*ctx, 1, true);
    EXPECT_EQ(f().Paso05_Label02(1).caption(), worded);
    EXPECT_EQ(steps::TipoEdificio(f()), -1);
    // The entries were all enabled beforehand. Entry 1 is disabled too, so the starting index is
    // part of the range that is cleared.
    f().Menu_Pasos.forEach([](int i, ui::OptionButton &e) { EXPECT_EQ(e.enabled(), i == 0) << i; });
}

// A cleared step opens on its first tab: the strip on tab 1 and only tab 1's page shown, whichever
// tab the user left on screen.
TEST_F(Reset, EveryStepWithTabsOpensOnItsFirstTab)
{
    shell::Form1 &w = f();
    type(0);
    // Ties each reset index to its tab strip and tab pages. Index 17 belongs to the Paso17b
    // controls. A new step with tabs needs a row here to be covered.
    const struct
    {
        int index; // ResetPaso's
        ui::TabStrip &strip;
        ui::ControlArray<ui::Frame> &tabPage;
    } pages[] = {
        {2, w.Paso02_TabStrip01, w.Paso02_Frame03}, {3, w.Paso03_TabStrip01, w.Paso03_Frame04},
        {4, w.Paso04_TabStrip01, w.Paso04_Frame01}, {5, w.Paso05_TabStrip01, w.Paso05_Frame01},
        {6, w.Paso06_TabStrip01, w.Paso06_Frame01}, {17, w.Paso17b_TabStrip01, w.Paso17b_Frame01},
    };
    for (const auto &p : pages) {
        SCOPED_TRACE(p.index);
        p.strip.setSelectedIndex(3);
        // Stops the test if tab 3 did not really open; otherwise finding its page hidden after the
        // reset would prove nothing.
        ASSERT_TRUE(p.tabPage(3).visible());
        wizard::ResetPaso(*ctx, p.index);
        EXPECT_EQ(p.strip.selectedIndex(), 1);
        EXPECT_TRUE(p.tabPage(1).visible());
        EXPECT_FALSE(p.tabPage(3).visible());
    }
}

TEST_F(Reset, ABuildingTypeChoiceDisablesEveryLaterEntry)
{
    // Goes through the interface up to step 1, because here the click itself is under test and the
    // type(int) helper does not click. Entries are enabled only after moving on, right before the
    // choice is made.
    leaveCover();
    answerOutdoorNoise();
    click(f().PasoSiguiente);
    f().Menu_Pasos.forEach([](int, ui::OptionButton &e) { e.setEnabled(true); });
    click(f().Paso01_Option01(0));
    // Entries 0, 1 and 2 are enabled after the choice and 3 to 19 are not: the step right after
    // the building type can be entered, the ones beyond it cannot.
    f().Menu_Pasos.forEach([](int i, ui::OptionButton &e) { EXPECT_EQ(e.enabled(), i <= 2) << i; });
    EXPECT_EQ(f().PasoActual, 1);
}

} // namespace
