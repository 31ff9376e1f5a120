// Steps 3 to 6 as a user fills them: roofs, party walls, walls against the ground and floors
// over outdoor air.

#include "../wizard/apptest.h"

#include "steps/steps.h"
#include "wizard/wizard.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class Elements : public AppTest
{
protected:
    // A started project of building type t, on step paso (3 to 6) with no tab answered yet.
    void onStep(int t, int paso)
    {
        leaveCover();
        answerOutdoorNoise();
        click(f().PasoSiguiente);
        click(f().Paso01_Option01(t));
        if (paso >= 3 && paso <= 5)
            modal.reply(u"ok"_s); // the page asks for one tab per kind
        wizard::Menu_Pasos_Click(*ctx, paso);
        EXPECT_EQ(modal.pending(), 0);
    }
    bool laterCleared(int from)
    {
        for (int i = from; i <= 19; ++i)
            if (f().Menu_Pasos(i).enabled())
                return false;
        return true;
    }
    void enableLater(int paso)
    {
        for (int i = paso + 1; i <= 19; ++i)
            f().Menu_Pasos(i).setEnabled(true);
    }
};

TEST_F(Elements, RoofSiPercentageKindsAndNo)
{
    onStep(0, 3);
    shell::Form1 &w = f();
    ProjectState &s = ctx->state;
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    click(w.Paso03_Option04(1));
    EXPECT_TRUE(w.Paso03_Text01(1).visible());
    EXPECT_FALSE(w.Paso03_Frame02(1).visible());
    EXPECT_FALSE(w.PasoSiguiente.enabled()); // a "Sí" roof needs its window value
    type(w.Paso03_Text01(1), u"20"_s);
    EXPECT_TRUE(w.Paso03_Frame02(1).visible());
    EXPECT_EQ(w.PasoActual, 3);
    EXPECT_FALSE(w.Paso03_Option01(1).value() || w.Paso03_Option02(1).value()); // no kind yet, no drawing
    EXPECT_FALSE(w.Paso03_Picture01(1).visible());
    click(w.Paso03_Option01(1));
    EXPECT_TRUE(w.Paso03_Picture01(1).visible() && w.Paso03_Frame05(1).visible());
    w.Paso03_QB03(1).setValue(0);
    click(w.Paso03_QB03(1));
    EXPECT_EQ(w.Paso03_QB03(1).value(), 1);
    click(w.Paso03_Option02(1)); // pitched and back: the flat type is still picked
    EXPECT_TRUE(w.Paso03_Picture02(1).visible() && !w.Paso03_Picture01(1).visible());
    click(w.Paso03_Option01(1));
    EXPECT_EQ(w.Paso03_QB03(1).value(), 1);

    // The chooser's accept, then a new type: the window value and the chosen values go.
    chooserAccepted(3, 1, 3);
    s.Paso03_QB_RA[1] = 50;
    s.Paso03_QB_Elem_constr[1] = u"QB03-1"_s;
    w.Paso03_Text02(1).setText(u"28"_s);
    w.Paso03_Text02(1).setVisible(true);
    w.Paso03_Label06(1).setVisible(true);
    wizard::ControlDePaso(*ctx, 3);
    EXPECT_TRUE(w.PasoSiguiente.enabled());
    w.Paso03_QB05(1).setValue(0);
    scrollTo(w.Paso03_VScroll01(1), w.Paso03_QB05(1));
    click(w.Paso03_QB05(1));
    EXPECT_EQ(w.Paso03_QB03(1).value(), 0);
    EXPECT_TRUE(w.Paso03_Text02(1).text().isEmpty());
    EXPECT_EQ(s.Paso03_QB_RA[1], 0);
    EXPECT_TRUE(s.Paso03_QB_Elem_constr[1].isEmpty());
    EXPECT_EQ(s.Paso03_QB_Familia[1], 0);
    EXPECT_FALSE(w.PasoSiguiente.enabled());

    // Emptying the percentage hides the type area and forgets the kind; it drops the type
    // picked, which is asked first, once the emptied box is finished.
    key(w.Paso03_Text01(1), ui::key::Backspace);
    key(w.Paso03_Text01(1), ui::key::Backspace);
    EXPECT_EQ(w.Paso03_QB05(1).value(), 1);
    EXPECT_TRUE(w.Paso03_Frame02(1).visible());
    modal.reply(u"yes"_s);
    key(w.Paso03_Text01(1), ui::key::Enter);
    EXPECT_FALSE(w.Paso03_Frame02(1).visible());
    EXPECT_FALSE(w.Paso03_Option01(1).value());
    EXPECT_EQ(w.Paso03_QB05(1).value(), 0);

    // "No" hides and empties everything of the tab; it completes the step.
    type(w.Paso03_Text01(1), u"5"_s);
    enableLater(3);
    click(w.Paso03_Option05(1));
    EXPECT_TRUE(w.Paso03_Text01(1).text().isEmpty());
    EXPECT_FALSE(w.Paso03_Text01(1).visible() || w.Paso03_Frame02(1).visible());
    EXPECT_TRUE(laterCleared(5)); // 4 is open again: "No" completes the page
    EXPECT_TRUE(w.PasoSiguiente.enabled());
    EXPECT_TRUE(w.Menu_Pasos(4).enabled());
    // "Sí" again: an empty percentage and no type area.
    click(w.Paso03_Option04(1));
    EXPECT_TRUE(w.Paso03_Text01(1).visible() && w.Paso03_Text01(1).text().isEmpty());
    EXPECT_FALSE(w.Paso03_Frame02(1).visible());
}

TEST_F(Elements, RoofTabsShowTheirState)
{
    onStep(0, 3);
    shell::Form1 &w = f();
    click(w.Paso03_Option04(1));
    type(w.Paso03_Text01(1), u"10"_s);
    selectTab(w.Paso03_TabStrip01, 2);
    click(w.Paso03_Option05(2));
    EXPECT_FALSE(w.Paso03_Text01(2).visible());
    EXPECT_FALSE(w.Paso03_Frame04(1).visible());
    selectTab(w.Paso03_TabStrip01, 1);
    EXPECT_TRUE(w.Paso03_Text01(1).visible() && w.Paso03_Frame02(1).visible() && w.Paso03_Frame05(1).visible());
    EXPECT_EQ(w.Paso03_TabStrip01.tabCaption(5), u"Cubierta 5"_s);
}

TEST_F(Elements, PartyWallSiRunsTheQueryAndNoClearsTheTab)
{
    onStep(0, 4);
    shell::Form1 &w = f();
    ProjectState &s = ctx->state;
    selectTab(w.Paso04_TabStrip01, 2);
    click(w.Paso04_Option01(2));
    EXPECT_TRUE(w.Paso04_Frame02(2).visible());
    EXPECT_FALSE(w.Paso04_Frame03(2).visible());
    EXPECT_FALSE(w.Paso04_OptionA(2).value() || w.Paso04_OptionB(2).value());
    for (steps::TypeButtons *b : steps::partyWallTypes(w))
        EXPECT_NE((*b)(2).value(), 1);
    click(w.Paso04_OptionB(2));
    EXPECT_TRUE(w.Paso04_Picture02(2).visible() && w.Paso04_Frame03(2).visible());
    w.Paso04_ME5(2).setValue(0);
    enableLater(4);
    click(w.Paso04_ME5(2));
    EXPECT_EQ(w.Paso04_ME5(2).value(), 1);
    EXPECT_TRUE(laterCleared(5));
    click(w.Paso04_OptionA(2)); // the other section kind keeps the type
    EXPECT_EQ(w.Paso04_ME5(2).value(), 1);
    wizard::ControlDePaso(*ctx, 4); // the type alone is no party wall
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    chooserAccepted(4, 2, 5);
    wizard::ControlDePaso(*ctx, 4); // the chooser's return
    EXPECT_TRUE(w.PasoSiguiente.enabled());
    modal.reply(u"yes"_s); // "No" drops the type picked: asked first
    click(w.Paso04_Option02(2));
    EXPECT_EQ(w.Paso04_ME5(2).value(), 0);
    EXPECT_EQ(s.Paso04_ME_Familia[2], 0);
    EXPECT_FALSE(w.Paso04_Frame02(2).visible());
    click(w.Paso04_Option01(2));
    EXPECT_FALSE(w.Paso04_OptionA(2).value() || w.Paso04_OptionB(2).value());
}

TEST_F(Elements, GroundWallTypesByBuildingType)
{
    for (int t : {2, 0}) {
        SCOPED_TRACE(t);
        TearDown();
        SetUp();
        onStep(t, 5);
        shell::Form1 &w = f();
        w.Paso05_MT1(1).setValue(2);
        click(w.Paso05_Option01(1));
        EXPECT_TRUE(w.Paso05_Frame02(1).visible());
        EXPECT_EQ(w.Paso05_MT3(1).value(), 0); // always available
        if (t == 2) {
            for (steps::TypeButtons *b : steps::groundWallTypes(w))
                EXPECT_EQ((*b)(1).value(), 0);
        }
        w.Paso05_MT2(1).setValue(0);
        w.Paso05_MT1(1).setValue(2);
        click(w.Paso05_MT3(1));
        click(w.Paso05_MT2(1));
        EXPECT_EQ(w.Paso05_MT3(1).value(), 0);
        EXPECT_EQ(w.Paso05_MT1(1).value(), 2);
        ctx->state.Paso05_MT_Familia[1] = 2;
        modal.reply(u"yes"_s); // "No" drops the type picked: asked first
        click(w.Paso05_Option02(1));
        for (steps::TypeButtons *b : steps::groundWallTypes(w))
            EXPECT_EQ((*b)(1).value(), 0); // a button at 2 too: "Si" asks again
        EXPECT_EQ(ctx->state.Paso05_MT_Familia[1], 0);
    }
}

// A wall chosen through the chooser, then another type picked: the old subtype's values no longer
// count (the least favourable values read them by the remembered type); the same type keeps them.
TEST_F(Elements, AnotherWallTypeDropsTheChosenValues)
{
    onStep(0, 4);
    shell::Form1 &w = f();
    ProjectState &s = ctx->state;
    click(w.Paso04_Option01(1));
    click(w.Paso04_OptionB(1));
    click(w.Paso04_ME5(1));
    chooserAccepted(4, 1, 5);
    s.Paso04_ME_m[1] = 232;
    s.Paso04_ME_RA[1] = 54;
    wizard::ControlDePaso(*ctx, 4);
    ASSERT_TRUE(w.PasoSiguiente.enabled());
    click(w.Paso04_ME5(1));
    EXPECT_EQ(s.Paso04_ME_RA[1], 54);
    EXPECT_EQ(s.Paso04_ME_Familia[1], 5);
    click(w.Paso04_ME4(1));
    EXPECT_EQ(s.Paso04_ME_RA[1], 0);
    EXPECT_EQ(s.Paso04_ME_m[1], 0);
    EXPECT_EQ(s.Paso04_ME_Familia[1], 0);
    EXPECT_FALSE(w.PasoSiguiente.enabled());

    modal.reply(u"ok"_s);
    wizard::Menu_Pasos_Click(*ctx, 5);
    click(w.Paso05_Option01(1));
    click(w.Paso05_MT1(1));
    s.Paso05_MT_Familia[1] = 1;
    s.Paso05_MT_m[1] = 295;
    s.Paso05_MT_RA[1] = 52;
    click(w.Paso05_MT1(1));
    EXPECT_EQ(s.Paso05_MT_RA[1], 52);
    click(w.Paso05_MT3(1));
    EXPECT_EQ(s.Paso05_MT_RA[1], 0);
    EXPECT_EQ(s.Paso05_MT_m[1], 0);
    EXPECT_EQ(s.Paso05_MT_Familia[1], 0);
    EXPECT_FALSE(w.PasoSiguiente.enabled());
}

TEST_F(Elements, FloorOverOutdoorAir)
{
    onStep(1, 6);
    shell::Form1 &w = f();
    ctx->req.Paso06_D2m_nT_Atr = 30; // as the facades of step 2 give it
    EXPECT_FALSE(w.Paso06_TabStrip01.visible());
    click(w.Paso06_Option01(1));
    EXPECT_TRUE(w.Paso06_Frame02(1).visible());
    EXPECT_EQ(w.Paso06_ST1(1).value(), 0) << "the sample's floors reach 37 dBA";
    EXPECT_EQ(ctx->req.Paso06_RA_Minimo[1], 37);
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    enableLater(6);
    click(w.Paso06_ST1(1));
    EXPECT_EQ(w.Paso06_ST1(1).value(), 1);
    EXPECT_TRUE(laterCleared(7));
    wizard::ControlDePaso(*ctx, 6);
    EXPECT_FALSE(w.PasoSiguiente.enabled()); // the section alone is no floor
    chooserAccepted(6, 1, 1);
    wizard::ControlDePaso(*ctx, 6);
    EXPECT_TRUE(w.PasoSiguiente.enabled());
    EXPECT_TRUE(w.Menu_Pasos(7).enabled());
    modal.reply(u"yes"_s); // "No" drops the type picked: asked first
    click(w.Paso06_Option02(1));
    EXPECT_EQ(w.Paso06_ST1(1).value(), 0);
    EXPECT_FALSE(w.Paso06_Frame02(1).visible());
    EXPECT_TRUE(w.PasoSiguiente.enabled()); // "No" is a complete answer
    // "Si" again with the section: the floor accepted before "No" counts no more.
    click(w.Paso06_Option01(1));
    click(w.Paso06_ST1(1));
    EXPECT_FALSE(w.PasoSiguiente.enabled());
}

// What a change takes from its own tab names the element as the step's frames do, "nº" and the
// tab's number, whatever the element.
TEST_F(Elements, TheClearingQuestionNamesEachElementWithItsNumber)
{
    leaveCover();
    const struct
    {
        int paso;
        ui::ImageOption &picked;
        const char16_t *taken;
    } cases[] = {
        {2, f().Paso02_FC05(2), u"el tipo FC05 elegido para la fachada nº 2"},
        {3, f().Paso03_QB12(2), u"el tipo QB12 elegido para la cubierta nº 2"},
        {4, f().Paso04_ME5(2), u"el tipo ME05 elegido para la medianería nº 2"},
        {5, f().Paso05_MT1(2), u"el tipo MT 01 elegido para el muro nº 2"},
        {6, f().Paso06_ST1(2), u"el tipo SA01 elegido para el suelo nº 2"},
        {18, f().Paso17b_RI2(2), u"la configuración B elegida para el recinto nº 2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.paso);
        EXPECT_EQ(steps::takenFromTab(*ctx, c.paso, 2).text(), QString());
        c.picked.setValue(1);
        EXPECT_EQ(steps::takenFromTab(*ctx, c.paso, 2).text(), QString::fromUtf16(c.taken));
        EXPECT_EQ(steps::takenFromTab(*ctx, c.paso, 1).text(), QString()) << "another tab takes nothing";
        c.picked.setValue(0);
    }
}

// The question names all a change takes from its tab, in the page's order: the kind and the
// percentage of a facade, the type picked and the window RA,tr the chooser gave it; a change that
// takes nothing chosen asks nothing of its own.
TEST_F(Elements, TheClearingQuestionNamesAllAChangeTakesFromTheTab)
{
    onStep(0, 2);
    shell::Form1 &w = f();
    w.Paso02_Combo01(2).setListIndex(1);
    w.Paso02_Text01(2).setText(u"20.5"_s);
    using steps::Chosen, steps::Kind, steps::Percentage;
    struct Case
    {
        int what;
        bool picked;
        const char16_t *text;
        bool asks;
    };
    const Case cases[] = {
        {Kind | Percentage | Chosen, true,
         u"de la fachada nº 2 el tipo de fachada «Resto de fachadas», el porcentaje de huecos (20,5 %), el tipo FC05 "
         u"elegido y el RA,tr de la ventana (27 dBA)",
         true},
        {Percentage | Chosen, true,
         u"de la fachada nº 2 el porcentaje de huecos (20,5 %), el tipo FC05 elegido y el RA,tr de la ventana (27 dBA)", true},
        {Chosen, true, u"de la fachada nº 2 el tipo FC05 elegido y el RA,tr de la ventana (27 dBA)", true},
        {Kind | Percentage | Chosen, false, u"de la fachada nº 2 el tipo de fachada «Resto de fachadas» y el porcentaje de huecos (20,5 %)", false},
        {Percentage | Chosen, false, u"el porcentaje de huecos (20,5 %) de la fachada nº 2", false},
        {Chosen, false, u"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        w.Paso02_FC05(2).setValue(c.picked ? 1 : 0);
        w.Paso02_Text02(2).setText(c.picked ? u"27"_s : QString());
        const wizard::PageLoss loss = steps::takenFromTab(*ctx, 2, 2, c.what);
        EXPECT_EQ(loss.text(), QString::fromUtf16(c.text));
        EXPECT_EQ(loss.asks(), c.asks);
    }
    // With the later steps: after a list of several, a comma before them.
    w.Paso02_FC05(2).setValue(1);
    w.Paso02_Text02(2).setText(u"27"_s);
    w.Menu_Pasos(3).setEnabled(true);
    w.Paso03_Option05(1).setValue(true);
    EXPECT_EQ(wizard::clearingQuestion(*ctx, 3, steps::takenFromTab(*ctx, 2, 2, Chosen)),
              u"Este cambio borra de la fachada nº 2 el tipo FC05 elegido y el RA,tr de la ventana (27 dBA), y las "
              u"respuestas del paso 3. ¿Desea continuar?"_s);
    w.Paso02_Text02(2).setText(u"---"_s); // no windows: nothing more to name
    EXPECT_EQ(wizard::clearingQuestion(*ctx, 3, steps::takenFromTab(*ctx, 2, 2, Chosen)),
              u"Este cambio borra el tipo FC05 elegido para la fachada nº 2 y las respuestas del paso 3. ¿Desea continuar?"_s);
}

} // namespace
