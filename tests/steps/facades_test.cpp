// Step 2 as a user fills it: answers, kind, percentage, air-chamber groups and type buttons.

#include "../wizard/apptest.h"

#include "otherprogram.h"

#include "chooser/chooser.h"
#include "chooser/form3.h"
#include "shell/noticewindow.h"
#include "steps/steps.h"
#include "wizard/wizard.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

class Facades : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        if (HasFatalFailure())
            return;
        leaveCover();
        answerOutdoorNoise();
        click(f().PasoSiguiente);
        click(f().Paso01_Option01(0));
        click(f().PasoSiguiente);
        ASSERT_TRUE(f().Paso02_Picture01.visible());
        modal.reply(u"ok"_s);
        click(f().PasoSiguiente); // the intro gives way to its notice
        ASSERT_FALSE(f().Paso02_Picture01.visible());
        ASSERT_TRUE(f().FramePaso(2).visible());
    }

    // Tab 1 up to its percentage typed.
    void upToPercentage(const QString &percentage = u"30"_s)
    {
        click(f().Paso02_OptionA(1));
        pick(f().Paso02_Combo01(1), 1);
        type(f().Paso02_Text01(1), percentage);
    }

    // The entries after step 2 are all disabled.
    bool laterStepsCleared()
    {
        bool cleared = true;
        for (int i = 3; i <= 19; ++i)
            cleared = cleared && !f().Menu_Pasos(i).enabled();
        return cleared;
    }
    void enableLater()
    {
        for (int i = 3; i <= 19; ++i)
            f().Menu_Pasos(i).setEnabled(true);
    }
    int buttonValue(int tab, int n) { return (*steps::facadeTypes(f())[std::size_t(n - 1)])(tab).value(); }
};

TEST_F(Facades, TheFirstNoTellsTheUserOnce)
{
    shell::Form1 &w = f();
    modal.reply(u"ok"_s);
    click(w.Paso02_OptionB(1));
    EXPECT_EQ(modal.opened().size(), 2); // the intro's notice and this one
    EXPECT_EQ(modal.pending(), 0);
    selectTab(w.Paso02_TabStrip01, 2);
    click(w.Paso02_OptionB(2)); // another "No": no notice
    selectTab(w.Paso02_TabStrip01, 3);
    click(w.Paso02_OptionA(3));
    click(w.Paso02_OptionB(3)); // a "No" after a "Si": none either
    EXPECT_EQ(modal.opened().size(), 2);
    EXPECT_FALSE(w.PasoSiguiente.enabled()); // at least one facade must be "Si"
}

TEST_F(Facades, SiKindAndPercentageOpenTheTypeArea)
{
    shell::Form1 &w = f();
    click(w.Paso02_OptionA(1));
    EXPECT_TRUE(w.Paso02_Combo01(1).visible());
    EXPECT_FALSE(w.Paso02_Text01(1).visible());
    pick(w.Paso02_Combo01(1), 0);
    EXPECT_TRUE(w.Paso02_Text01(1).visible());
    EXPECT_FALSE(w.Paso02_Frame02(1).visible());
    ctx->state.Paso02_FC_Familia[1] = 9;
    enableLater();
    type(w.Paso02_Text01(1), u"4"_s);
    EXPECT_TRUE(w.Paso02_Frame02(1).visible());
    EXPECT_EQ(ctx->state.Paso02_FC_Familia[1], 0);
    EXPECT_TRUE(laterStepsCleared());
    EXPECT_EQ(w.PasoActual, 2);
    // The query left every type button available or without solution, none picked.
    int available = 0;
    for (int n = 1; n <= 28; ++n) {
        EXPECT_NE(buttonValue(1, n), 1) << n;
        available += buttonValue(1, n) == 0;
    }
    EXPECT_GT(available, 0);
    // No group chosen yet after a new kind; choosing one shows its drawing and the prompt.
    EXPECT_FALSE(w.Paso02_Option01(1).value() || w.Paso02_Option02(1).value() || w.Paso02_Option03(1).value());
    click(w.Paso02_Option02(1));
    EXPECT_TRUE(w.Paso02_Picture03(1).visible() && w.Paso02_VScroll02(1).visible());
    EXPECT_FALSE(w.Paso02_Picture02(1).visible() || w.Paso02_Picture04(1).visible());
    EXPECT_TRUE(w.Paso02_Frame04(1).visible());
    // Emptying the percentage closes the type area again.
    key(w.Paso02_Text01(1), ui::key::Backspace);
    EXPECT_FALSE(w.Paso02_Frame02(1).visible());
    EXPECT_FALSE(w.Paso02_Option02(1).value());
}

TEST_F(Facades, ATypeClickClearsTheTabAndTheLaterSteps)
{
    shell::Form1 &w = f();
    upToPercentage();
    click(w.Paso02_Option01(1));
    w.Paso02_FC04(1).setValue(0);
    w.Paso02_FC05(1).setValue(0);
    w.Paso02_FC01(1).setValue(2);
    scrollTo(w.Paso02_VScroll01(1), w.Paso02_FC05(1)); // the second row of types lies below the frame
    click(w.Paso02_FC05(1));
    EXPECT_EQ(buttonValue(1, 5), 1);
    enableLater();
    click(w.Paso02_FC04(1));
    EXPECT_EQ(buttonValue(1, 4), 1);
    EXPECT_EQ(buttonValue(1, 5), 0);
    EXPECT_EQ(buttonValue(1, 1), 2);
    EXPECT_TRUE(laterStepsCleared());
    // The second-level button opens the chooser for this facade and type.
    EXPECT_TRUE(w.Ayuda_Picture1(8).visible());
    EXPECT_EQ(w.TitPaso(31).caption(), u"Pulse aquí para\r\nelegir subtipo\r\nde fachada"_s);
    EXPECT_EQ(ctx->form3->Form3_Paso, 2);
    EXPECT_EQ(ctx->form3->Form3_Pestana, 1);
    EXPECT_EQ(ctx->form3->Form3_Familia, 4);
    EXPECT_TRUE(w.Paso02_Text01(1).visible() && w.Paso02_Label02(1).visible());
    // A type picked in one group stays picked while another group shows.
    click(w.Paso02_Option03(1));
    click(w.Paso02_Option01(1));
    EXPECT_EQ(buttonValue(1, 4), 1);
    // A click on a type without solution only beeps.
    desktop::resetBeepCount();
    click(w.Paso02_FC01(1));
    EXPECT_EQ(desktop::beepCount(), 1);
    EXPECT_EQ(buttonValue(1, 4), 1);
}

// A new type voids the window value and the values the chooser chose for the old one; picking
// the same type again keeps them.
TEST_F(Facades, ANewTypeWaitsForTheChooserAgain)
{
    shell::Form1 &w = f();
    ProjectState &s = ctx->state;
    upToPercentage();
    click(w.Paso02_Option01(1));
    w.Paso02_FC04(1).setValue(0);
    w.Paso02_FC07(1).setValue(0);
    scrollTo(w.Paso02_VScroll01(1), w.Paso02_FC04(1));
    click(w.Paso02_FC04(1));
    // The chooser's accept.
    chooserAccepted(2, 1, 4);
    s.Paso02_FC_m[1] = 210;
    s.Paso02_FC_RA[1] = 46;
    w.Paso02_Text02(1).setText(u"33"_s);
    w.Paso02_Label07(1).setVisible(true);
    w.Paso02_Text02(1).setVisible(true);
    wizard::ControlDePaso(*ctx, 2);
    ASSERT_TRUE(w.PasoSiguiente.enabled());

    click(w.Paso02_FC04(1)); // the same type again
    EXPECT_EQ(w.Paso02_Text02(1).text(), u"33"_s);
    EXPECT_EQ(s.Paso02_FC_RA[1], 46);

    click(w.Paso02_FC07(1));
    EXPECT_TRUE(w.Paso02_Text02(1).text().isEmpty());
    EXPECT_FALSE(w.Paso02_Text02(1).visible());
    EXPECT_EQ(s.Paso02_FC_RA[1], 0);
    EXPECT_EQ(s.Paso02_FC_m[1], 0);
    EXPECT_EQ(s.Paso02_FC_Familia[1], 0);
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    wizard::ControlDePaso(*ctx, 2);
    EXPECT_FALSE(w.PasoSiguiente.enabled());
}

TEST_F(Facades, EditsOfKindAndPercentageDropTheWindowValue)
{
    shell::Form1 &w = f();
    upToPercentage();
    w.Paso02_Text02(1).setText(u"33"_s);
    w.Paso02_Text02(1).setVisible(true);
    // An edit that keeps openings keeps the window value, worked out again for the percentage.
    key(w.Paso02_Text01(1), ui::key::Backspace);
    EXPECT_EQ(w.Paso02_Text01(1).text(), u"3"_s);
    const QString window = chooser::requiredWindowRatr(ctx->req.Paso02_D2m_nT_Atr[1], ctx->state.Paso02_FC_RA[1], 3);
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(w.Paso02_Text02(1).text(), window);
    EXPECT_TRUE(w.Paso02_Text02(1).visible());
    // One without openings runs the query again and drops it.
    key(w.Paso02_Text01(1), ui::key::Backspace);
    type(w.Paso02_Text01(1), u"0"_s);
    EXPECT_TRUE(w.Paso02_Text02(1).text().isEmpty());
    EXPECT_FALSE(w.Paso02_Text02(1).visible());
    // A letter typed into the kind wipes it and everything after it.
    w.Paso02_FC02(1).setValue(1);
    modal.reply(u"yes"_s); // the type picked goes: asked first
    type(w.Paso02_Combo01(1), u"a"_s);
    EXPECT_TRUE(w.Paso02_Combo01(1).text().isEmpty());
    EXPECT_FALSE(w.Paso02_Text01(1).visible());
    EXPECT_TRUE(w.Paso02_Text01(1).text().isEmpty());
    EXPECT_EQ(buttonValue(1, 2), 0);
    // "No" empties the kind and the percentage; "Si" again finds them empty.
    pick(w.Paso02_Combo01(1), 0);
    type(w.Paso02_Text01(1), u"12"_s);
    modal.reply(u"ok"_s); // no other facade answered: the first "No"
    click(w.Paso02_OptionB(1));
    click(w.Paso02_OptionA(1));
    EXPECT_TRUE(w.Paso02_Combo01(1).text().isEmpty());
    EXPECT_TRUE(w.Paso02_Text01(1).text().isEmpty());
    EXPECT_FALSE(w.Paso02_Text01(1).visible());
}

// A key the filter refuses changes nothing, its release included: the picked type, the chooser's
// values and the later steps stay.
TEST_F(Facades, ARefusedKeyChangesNothing)
{
    shell::Form1 &w = f();
    upToPercentage();
    click(w.Paso02_Option01(1));
    w.Paso02_FC04(1).setValue(0);
    scrollTo(w.Paso02_VScroll01(1), w.Paso02_FC04(1));
    click(w.Paso02_FC04(1));
    ctx->state.Paso02_FC_Familia[1] = 4;
    w.Paso02_Text02(1).setText(u"33"_s);
    w.Paso02_Text02(1).setVisible(true);
    enableLater();
    desktop::resetBeepCount();
    type(w.Paso02_Text01(1), u"a"_s);
    EXPECT_EQ(w.Paso02_Text01(1).text(), u"30"_s);
    EXPECT_EQ(desktop::beepCount(), 1);
    EXPECT_EQ(buttonValue(1, 4), 1);
    EXPECT_EQ(ctx->state.Paso02_FC_Familia[1], 4);
    EXPECT_EQ(w.Paso02_Text02(1).text(), u"33"_s);
    EXPECT_TRUE(w.Paso02_Text02(1).visible());
    for (int i = 3; i <= 19; ++i)
        EXPECT_TRUE(w.Menu_Pasos(i).enabled()) << i;
    EXPECT_TRUE(w.Ayuda_Picture1(8).visible());
}

// The box emptied by the page itself ("No", a new kind, a reset) takes the same percentage again
// as a change: its release runs the query.
TEST_F(Facades, ThePercentageTypedAgainAfterTheBoxWasEmptiedOpensTheTypes)
{
    shell::Form1 &w = f();
    upToPercentage(u"5"_s);
    ASSERT_TRUE(w.Paso02_Frame02(1).visible());
    pick(w.Paso02_Combo01(1), 0);
    ASSERT_FALSE(w.Paso02_Frame02(1).visible());
    type(w.Paso02_Text01(1), u"5"_s);
    EXPECT_TRUE(w.Paso02_Frame02(1).visible());
    modal.reply(u"ok"_s); // the first "No"
    click(w.Paso02_OptionB(1));
    click(w.Paso02_OptionA(1));
    pick(w.Paso02_Combo01(1), 1);
    type(w.Paso02_Text01(1), u"5"_s);
    EXPECT_TRUE(w.Paso02_Frame02(1).visible());
}

TEST_F(Facades, AWipedKindLeavesTheStepIncomplete)
{
    shell::Form1 &w = f();
    upToPercentage();
    click(w.Paso02_Option01(1));
    scrollTo(w.Paso02_VScroll01(1), w.Paso02_FC05(1));
    click(w.Paso02_FC05(1));
    // The chooser's accept.
    chooserAccepted(2, 1, 5);
    w.Paso02_Text02(1).setText(u"27"_s);
    w.Paso02_Label07(1).setVisible(true);
    w.Paso02_Text02(1).setVisible(true);
    wizard::ControlDePaso(*ctx, 2);
    ASSERT_TRUE(w.PasoSiguiente.enabled());

    modal.reply(u"yes"_s);
    type(w.Paso02_Combo01(1), u"x"_s); // no kind, no percentage, no type any more
    EXPECT_TRUE(w.Paso02_Text02(1).text().isEmpty());
    EXPECT_FALSE(w.Paso02_Text02(1).visible());
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    EXPECT_FALSE(w.Menu_Pasos(3).enabled());
}

TEST_F(Facades, TabsShowTheirOwnFrames)
{
    shell::Form1 &w = f();
    upToPercentage();
    selectTab(w.Paso02_TabStrip01, 4);
    EXPECT_TRUE(w.Paso02_Frame03(4).visible() && w.Paso02_Frame01(4).visible());
    EXPECT_FALSE(w.Paso02_Frame02(4).visible());
    EXPECT_FALSE(w.Paso02_Frame01(1).visible() || w.Paso02_Frame03(1).visible());
    selectTab(w.Paso02_TabStrip01, 1);
    EXPECT_TRUE(w.Paso02_Frame02(1).visible() && w.Paso02_Frame04(1).visible());
    EXPECT_EQ(w.Paso02_TabStrip01.tabCaption(10), u"Fachada 10"_s);
    EXPECT_EQ(w.Paso02_Frame01(7).caption(), u"Fachada nº 7"_s);
}

TEST_F(Facades, ScrollBarsMoveTheirDrawing)
{
    shell::Form1 &w = f();
    upToPercentage();
    click(w.Paso02_Option01(1));
    ui::VScrollBar &bar = w.Paso02_VScroll01(1);
    bar.setMax(4000);
    bar.userSetValue(1500);
    EXPECT_DOUBLE_EQ(w.Paso02_Picture02(1).top(), bar.top() - 100);
}

// Another program holding the database, or the file gone: the inputs read the program's own copy,
// so that each does at once what it does with the file free, and nothing is told.
TEST_F(Facades, ALockedOrMissingDatabaseChangesNoInput)
{
    shell::Form1 &w = f();
    click(w.Paso02_OptionA(1));
    pick(w.Paso02_Combo01(1), 1);
    const qsizetype opened = modal.opened().size();
    {
        OtherProgramLock other(ctx->cnn.path());
        type(w.Paso02_Text01(1), u"30"_s);
        EXPECT_TRUE(w.Paso02_Frame02(1).visible());
        selectTab(w.Paso02_TabStrip01, 2);
        EXPECT_EQ(w.Paso02_TabStrip01.selectedIndex(), 2);
    }
    ASSERT_TRUE(QFile::rename(ctx->cnn.path(), ctx->cnn.path() + u".aparte"_s));
    click(w.Paso02_OptionA(2));
    pick(w.Paso02_Combo01(2), 1);
    type(w.Paso02_Text01(2), u"30"_s);
    ASSERT_TRUE(QFile::rename(ctx->cnn.path() + u".aparte"_s, ctx->cnn.path()));
    EXPECT_EQ(modal.opened().mid(opened), QStringList());
    // The same answers on both tabs offer the same types.
    for (int n = 1; n <= int(steps::facadeTypes(w).size()); ++n)
        EXPECT_EQ(buttonValue(1, n), buttonValue(2, n)) << "type " << n;
}

} // namespace
