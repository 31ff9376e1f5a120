// The facade page, end to end on a fixture catalogue: the combo chain, the cladding fixing, the
// level options and their captions, the ventilation options, per-tab values, the accept.

#include "choosertest.h"

#include "reports/compose.h"
#include "reports/flow.h"
#include "shell/noticewindow.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class FacadePage : public ChooserTest
{
protected:
    void SetUp() override
    {
        ChooserTest::SetUp();
        changeDatabase(envelopeFixture());
        servedAfterStart = envelopeRowsWithoutCode();
        ASSERT_TRUE(start());
        buildingType(0);
    }

    void minimumRA(int tab, int ra) { ctx->req.Paso02_RA_Minimo[std::size_t(tab)] = ra; }
    const ProjectState &state() const { return ctx->state; }
};

TEST_F(FacadePage, TwoLeafChainLookupAndLevels)
{
    minimumRA(1, 45);
    const int checked = open(2, 1, 5, [this] {
        chooser::Form3 &w = f();
        EXPECT_TRUE(w.Frame_Pasos(0).visible());
        EXPECT_TRUE(w.Frame_Paso02_FC(1).visible());
        EXPECT_EQ(w.Paso02_FC_Label05(1).caption(), u"FC05"_s);
        EXPECT_EQ(w.Paso02_FC_Label01(1).caption(), u"RC + "_s);
        EXPECT_TRUE(w.Paso02_FC_Label01(1).visible());
        EXPECT_EQ(w.Paso02_FC_Label02(1).caption(), u" + AT + "_s);
        EXPECT_EQ(w.Paso02_FC_Label03(1).caption(), u" + ENL"_s);
        EXPECT_EQ(w.Paso02_FC_Label12(1).caption(), u"HP"_s);
        EXPECT_EQ(w.Paso02_FC_Label14(1).caption(), u"HI"_s);
        EXPECT_EQ(w.Paso02_FC_Label06(1).caption(),
                  u"Hoja principal de 1/2 pie con revestimiento continuo,\r\nsin cámara, aislante térmico por el interior."_s);
        EXPECT_FALSE(w.Paso02_FC_Combo02(1).enabled());
        EXPECT_FALSE(w.Paso02_FC_Combo03(1).visible());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        // The hollow-brick class first; a main leaf whose subtypes all fall below 45 is not offered.
        EXPECT_EQ(items(w.Paso02_FC_Combo01(1)), (QStringList{u"LHGF(7-9)"_s, u"LP(11,5-13)"_s, u"LP(24-28)"_s}));

        pick(w.Paso02_FC_Combo01(1), u"LP(11,5-13)"_s);
        EXPECT_TRUE(w.Paso02_FC_Combo02(1).enabled());
        EXPECT_EQ(items(w.Paso02_FC_Combo02(1)), (QStringList{u"LH(5-6)"_s, u"LH(7-9)"_s}));
        EXPECT_EQ(w.Paso02_FC_Combo02(1).text(), QString());

        pick(w.Paso02_FC_Combo02(1), u"LH(7-9)"_s);
        EXPECT_EQ(w.Paso02_FC_Text01(1).text(), u"FC05-a"_s);
        EXPECT_EQ(w.Paso02_FC_Label10(1).backColor(), qRgb(255, 102, 0));
        EXPECT_TRUE(w.Paso02_FC_OptBut01_min(1).visible());
        EXPECT_TRUE(w.Paso02_FC_Label17(1).visible());
        EXPECT_EQ(w.Paso02_FC_OptBut01_min(1).caption(),
                  u"Valores Mínimos: m 150 kg/m² / RA 45 dBA garantizados por TODOS los ladrillos del mercado."_s);
        EXPECT_EQ(w.Paso02_FC_OptBut01_med(1).caption(),
                  u"Valores Medios: m 160 kg/m² / RA 48 dBA garantizados por LA MAYORÍA de ladrillos del mercado."_s);
        // 45 reaches the tab's 45: a facade of two leaves needs no more, whatever the building.
        EXPECT_TRUE(w.Paso02_FC_OptBut01_min(1).enabled());
        EXPECT_TRUE(w.Paso02_FC_OptBut01_med(1).enabled());
        EXPECT_FALSE(w.Paso02_FC_OptBut01_max(1).enabled());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());

        click(w.Paso02_FC_OptBut01_med(1));
        EXPECT_EQ(state().Paso02_FC_m[1], 160);
        EXPECT_EQ(state().Paso02_FC_RA[1], 48);
        EXPECT_EQ(state().Paso02_FC_m_HojaPrincipal[1], 110);
        EXPECT_EQ(w.Paso02_FC_Label09(1).caption(), u"Masa de la hoja principal: "_s);
        EXPECT_EQ(w.Paso02_FC_Text02(1).text(), u"110 kg/m²"_s);
        EXPECT_TRUE(w.Paso02_FC_Text02(1).visible());
        EXPECT_TRUE(w.fr3_Aceptar.enabled());

        // Another second leaf: the levels are offered again, nothing selected, accept disabled.
        pick(w.Paso02_FC_Combo02(1), u"LH(5-6)"_s);
        EXPECT_EQ(w.Paso02_FC_Text01(1).text(), u"FC05-b"_s);
        EXPECT_TRUE(w.Paso02_FC_OptBut01_min(1).enabled()); // 47
        EXPECT_FALSE(w.Paso02_FC_OptBut01_med(1).value());
        EXPECT_FALSE(w.Paso02_FC_Text02(1).visible());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        EXPECT_EQ(state().Paso02_FC_RA[1], 48); // kept until a level is chosen

        // Typing into the main-leaf combo clears the page back to its start.
        type(w.Paso02_FC_Combo01(1), u"x"_s);
        EXPECT_EQ(w.Paso02_FC_Combo01(1).text(), QString());
        EXPECT_FALSE(w.Paso02_FC_Combo02(1).enabled());
        EXPECT_EQ(w.Paso02_FC_Combo02(1).text(), QString());
        EXPECT_EQ(w.Paso02_FC_Text01(1).text(), QString());
        EXPECT_FALSE(w.Paso02_FC_OptBut01_min(1).visible());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
    });
    EXPECT_EQ(checked, 2);
}

// A leaf picked again, the one already chosen, changes nothing: the level, the accept and the
// later steps stay; another leaf starts the page over as before.
TEST_F(FacadePage, ALeafPickedAgainKeepsThePage)
{
    minimumRA(1, 45);
    open(2, 1, 5, [this] {
        chooser::Form3 &w = f();
        pick(w.Paso02_FC_Combo01(1), u"LP(11,5-13)"_s);
        pick(w.Paso02_FC_Combo02(1), u"LH(7-9)"_s);
        click(w.Paso02_FC_OptBut01_med(1));
        ASSERT_TRUE(w.fr3_Aceptar.enabled());
        enableAllSteps();
        pick(w.Paso02_FC_Combo01(1), u"LP(11,5-13)"_s);
        pick(w.Paso02_FC_Combo02(1), u"LH(7-9)"_s);
        EXPECT_EQ(w.Paso02_FC_Combo02(1).text(), u"LH(7-9)"_s);
        EXPECT_TRUE(w.Paso02_FC_OptBut01_med(1).value());
        EXPECT_TRUE(w.fr3_Aceptar.enabled());
        EXPECT_EQ(disabledSteps(), QList<int>());

        pick(w.Paso02_FC_Combo01(1), u"LP(24-28)"_s);
        EXPECT_EQ(w.Paso02_FC_Combo02(1).text(), QString());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        EXPECT_TRUE(disabledSteps().contains(3));
    });
}

TEST_F(FacadePage, CladdingFixingLeadsToTheCode)
{
    minimumRA(2, 45);
    open(2, 2, 8, [this] {
        chooser::Form3 &w = f();
        EXPECT_EQ(w.Paso02_FC_Label01(2).caption(), u"RD + "_s);
        pick(w.Paso02_FC_Combo01(2), u"LP(11,5-13)"_s);
        pick(w.Paso02_FC_Combo02(2), u"LH(7-9)"_s);
        EXPECT_TRUE(w.Paso02_FC_Combo03(2).visible());
        EXPECT_TRUE(w.Paso02_FC_Combo03(2).enabled());
        EXPECT_TRUE(w.Paso02_FC_Label16(2).visible());
        EXPECT_EQ(items(w.Paso02_FC_Combo03(2)), (QStringList{u"Anclado"_s, u"Pegado"_s}));
        EXPECT_FALSE(w.Paso02_FC_OptBut01_min(2).visible());

        pick(w.Paso02_FC_Combo03(2), u"Pegado"_s);
        EXPECT_EQ(w.Paso02_FC_Text01(2).text(), u"FC08-b"_s);
        EXPECT_TRUE(w.Paso02_FC_OptBut01_med(2).visible());
        EXPECT_TRUE(w.Paso02_FC_OptBut01_min(2).enabled());

        // Typing into the cladding combo hides the levels but keeps the code shown.
        type(w.Paso02_FC_Combo03(2), u"a"_s);
        EXPECT_EQ(w.Paso02_FC_Combo03(2).text(), QString());
        EXPECT_FALSE(w.Paso02_FC_OptBut01_med(2).visible());
        EXPECT_EQ(w.Paso02_FC_Text01(2).text(), u"FC08-b"_s);
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
    });
}

// A ventilated type needs one more than the tab's minimum, as its step says, so that the lightest
// ventilation still leaves the minimum; a ventilation that would take the RA below it is refused.
TEST_F(FacadePage, VentilatedTypesNeedOneMoreAndAVentilationThatKeepsTheMinimum)
{
    minimumRA(3, 43);
    open(2, 3, 23, [this] {
        chooser::Form3 &w = f();
        // LV2 reaches 42 only: below 43 + 1.
        EXPECT_EQ(items(w.Paso02_FC_Combo01(3)), (QStringList{u"LV"_s}));
        EXPECT_FALSE(w.Paso02_FC_Label01(3).visible());
        pick(w.Paso02_FC_Combo01(3), u"LV"_s);
        pick(w.Paso02_FC_Combo02(3), u"LH(7-9)"_s);
        EXPECT_FALSE(w.Paso02_FC_OptBut01_min(3).enabled()); // 43
        click(w.Paso02_FC_OptBut01_med(3));
        EXPECT_EQ(state().Paso02_FC_RA[3], 44);
        EXPECT_TRUE(w.Paso02_Frame01(3).visible());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        // 44 - 2 and 44 - 3 fall below the tab's minimum 43.
        EXPECT_TRUE(w.Paso02_FC_OptBut02_1(3).enabled());
        EXPECT_FALSE(w.Paso02_FC_OptBut02_2(3).enabled());
        EXPECT_FALSE(w.Paso02_FC_OptBut02_3(3).enabled());
        click(w.Paso02_FC_OptBut02_1(3));
        EXPECT_EQ(state().Paso02_FC_RA[3], 43);
        EXPECT_TRUE(w.fr3_Aceptar.enabled());
    });
}

TEST_F(FacadePage, VentilationReductionsReplaceEachOther)
{
    buildingType(2);
    minimumRA(4, 40);
    open(2, 4, 23, [this] {
        chooser::Form3 &w = f();
        pick(w.Paso02_FC_Combo01(4), u"LV"_s);
        pick(w.Paso02_FC_Combo02(4), u"LH(7-9)"_s);
        click(w.Paso02_FC_OptBut01_med(4));
        click(w.Paso02_FC_OptBut02_2(4));
        EXPECT_EQ(state().Paso02_FC_RA[4], 42);
        click(w.Paso02_FC_OptBut02_3(4));
        EXPECT_EQ(state().Paso02_FC_RA[4], 41);
        // Another level restores its own values and asks for the ventilation again.
        click(w.Paso02_FC_OptBut01_min(4));
        EXPECT_EQ(state().Paso02_FC_RA[4], 43);
        EXPECT_FALSE(w.Paso02_FC_OptBut02_3(4).value());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
    });
}

// What the ventilation took off the catalogue's RA in the chooser, the report's facade page says
// under the RA it prints, for each ventilation the user can choose.
TEST_F(FacadePage, TheReportSaysWhatTheVentilationTookOff)
{
    buildingType(2);
    minimumRA(4, 40);
    main().Paso02_OptionA(4).setValue(true);
    for (int option = 1; option <= 3; ++option) {
        SCOPED_TRACE(option);
        open(2, 4, 23, [&] {
            chooser::Form3 &w = f();
            pick(w.Paso02_FC_Combo01(4), u"LV"_s);
            pick(w.Paso02_FC_Combo02(4), u"LH(7-9)"_s);
            click(w.Paso02_FC_OptBut01_med(4));
            ui::OptionButton *ventilation[] = {&w.Paso02_FC_OptBut02_1(4), &w.Paso02_FC_OptBut02_2(4),
                                               &w.Paso02_FC_OptBut02_3(4)};
            click(*ventilation[option - 1]);
            accept();
        });
        EXPECT_EQ(state().Paso02_FC_RA[4], 44 - option);
        reports::Recording r;
        reports::PageCycle pc(*ctx, r);
        reports::flow::facadePages(*ctx, pc, u"03 Adosados independientes/Pag "_s);
        ASSERT_EQ(r.pages.size(), 2u);
        QStringList under; // what the page prints under the RA
        for (const reports::Operation &op : r.pages[0].operations)
            if (const auto *st = std::get_if<reports::Stamp>(&op); st && st->y > 1302 && st->y < 1410)
                under << st->text;
        EXPECT_EQ(under, QStringList{u"El RA es el del catálogo, 44 dBA, menos %1 dBA por la ventilación de la cámara "
                                     u"de aire, la que nombra la página siguiente."_s.arg(option)});
    }
}

TEST_F(FacadePage, SingleLeafTypesAndTheClauseOfTallBuildings)
{
    minimumRA(5, 45);
    open(2, 5, 5, [this] { EXPECT_FALSE(f().Paso02_FC_Combo02(5).enabled()); });
    // The same tab rebuilt for a single-leaf type: its one leaf combo is usable at once.
    open(2, 5, 28, [this] {
        chooser::Form3 &w = f();
        EXPECT_FALSE(w.Paso02_FC_Combo01(5).visible());
        EXPECT_TRUE(w.Paso02_FC_Combo02(5).enabled());
        EXPECT_EQ(w.Paso02_FC_Label12(5).caption(), QString());
        EXPECT_EQ(w.Paso02_FC_Label14(5).caption(), u"HP"_s);
        // A tall building wants 48 of an FC28.
        EXPECT_EQ(items(w.Paso02_FC_Combo02(5)), QStringList{u"LM"_s});
        pick(w.Paso02_FC_Combo02(5), u"LM"_s);
        EXPECT_EQ(w.Paso02_FC_Text01(5).text(), u"FC28-b"_s);
        click(w.Paso02_FC_OptBut01_med(5));
        EXPECT_EQ(state().Paso02_FC_RA[5], 50);
        EXPECT_FALSE(w.Paso02_FC_Text02(5).visible()); // no main-leaf mass on a single leaf
        EXPECT_TRUE(w.fr3_Aceptar.enabled());
    });

    buildingType(2);
    minimumRA(6, 45);
    open(2, 6, 28, [this] { EXPECT_EQ(items(f().Paso02_FC_Combo02(6)), (QStringList{u"LM"_s, u"LP(24-28)"_s})); });
}

// The page's threshold is one more for the ventilated types FC23 to FC28; the single-leaf clause
// follows the building type.
TEST_F(FacadePage, ThresholdAndSingleLeafClauseOfEachType)
{
    QStringList queries;
    ctx->cnn.setQueryObserver([&queries](const QString &sql) { queries << sql; });
    const QString clause47 = u" AND (RA_completa_Minima >= 47 OR RA_completa_Media >= 47)"_s;
    const QString clause48 = u" AND (RA_completa_Minima >= 48 OR RA_completa_Media >= 48)"_s;
    const auto at = [](int r) {
        return u" AND (RA_completa_Minima >= %1 OR RA_completa_Media >= %1)"_s.arg(r);
    };
    struct Case
    {
        int type, building;
        QString tail;
        bool listed; // the fixture has a main leaf for it
    };
    const Case cases[] = {
        {5, 0, at(45), true},
        {23, 0, at(46), false},
        {24, 0, at(46), false},
        {26, 0, at(46), false},
        {25, 1, at(46) + clause47, false},
        {27, 0, at(46), false},
        {28, 0, at(46) + clause48, true},
        {28, 2, at(46), true},
        {7, 1, at(45) + clause47, false},
        {7, 3, at(45), false},
        {10, 0, at(45) + clause47, true},
    };
    int tab = 0;
    for (const Case &c : cases) {
        ++tab;
        if (tab > 10)
            tab = 1;
        buildingType(c.building);
        minimumRA(tab, 45);
        queries.clear();
        if (!c.listed)
            modal.reply(u"ok"_s);
        open(2, tab, c.type);
        const QString code = u"FC%1"_s.arg(c.type, 2, 10, QLatin1Char('0'));
        EXPECT_TRUE(queries.contains(u"SELECT DISTINCT Hoja_Principal FROM Descripciones_Fachadas WHERE "
                                     u"Codigo_solucion_tipo = '"_s + code + u"'"_s + c.tail))
            << code.toStdString() << " on building type " << c.building << ": " << queries.join(u"\n"_s).toStdString();
        EXPECT_EQ(f().Paso02_FC_RA_Exigido[std::size_t(tab)], c.type >= 23 ? 46 : 45);
    }
}

// A level is offered when it reaches what the step states for the type: the tab's minimum for a
// facade of two leaves, whatever the building; 47 as well for one of a single leaf on tall and
// semi-detached buildings, 48 for FC28. The same rule for the minimum and the mean level.
TEST_F(FacadePage, LevelsByTheStepsRequirementOfTheType)
{
    struct Case
    {
        int building, threshold, type;
        QString main, second, cladding;
        bool minimum, mean;
    };
    const Case cases[] = {
        {0, 45, 5, u"LP(11,5-13)"_s, u"LH(7-9)"_s, QString(), true, true},  // 45 / 48 against 45
        {1, 46, 5, u"LP(11,5-13)"_s, u"LH(7-9)"_s, QString(), false, true}, // 45 below 46
        {0, 48, 5, u"LP(11,5-13)"_s, u"LH(5-6)"_s, QString(), false, true}, // 47 / 49 against 48
        {2, 45, 5, u"LP(11,5-13)"_s, u"LH(7-9)"_s, QString(), true, true},
        {3, 46, 5, u"LP(11,5-13)"_s, u"LH(5-6)"_s, QString(), true, true},  // 47 against 46
        {2, 48, 8, u"LP(11,5-13)"_s, u"LH(7-9)"_s, u"Anclado"_s, true, true}, // 48, cladded
        {3, 49, 8, u"LP(11,5-13)"_s, u"LH(7-9)"_s, u"Anclado"_s, false, true},
        {0, 45, 28, QString(), u"LM"_s, QString(), true, true},              // 48 / 50 against 48
        {0, 40, 28, QString(), u"LP(24-28)"_s, QString(), false, false},     // 47 / 47: FC28 needs 48
        {2, 40, 28, QString(), u"LP(24-28)"_s, QString(), true, true},       // 47 against 41
    };
    for (const Case &c : cases) {
        buildingType(c.building);
        minimumRA(9, c.threshold);
        ctx->state.Paso02_FC_Familia[9] = 0; // built anew for every case
        open(2, 9, c.type, [&] {
            chooser::Form3 &w = f();
            if (!c.mean && !items(w.Paso02_FC_Combo02(9)).contains(c.second))
                return; // neither level reaches: the leaf is not offered
            if (!c.main.isEmpty())
                pick(w.Paso02_FC_Combo01(9), c.main);
            pick(w.Paso02_FC_Combo02(9), c.second);
            if (!c.cladding.isEmpty())
                pick(w.Paso02_FC_Combo03(9), c.cladding);
            EXPECT_EQ(w.Paso02_FC_OptBut01_min(9).enabled(), c.minimum)
                << c.building << " " << c.threshold << " " << c.second.toStdString();
            EXPECT_EQ(w.Paso02_FC_OptBut01_med(9).enabled(), c.mean)
                << c.building << " " << c.threshold << " " << c.second.toStdString();
            EXPECT_FALSE(w.Paso02_FC_OptBut01_max(9).enabled());
        });
    }
}

TEST_F(FacadePage, LevelValuesArePerTab)
{
    minimumRA(6, 45);
    minimumRA(7, 45);
    open(2, 6, 5, [this] {
        pick(f().Paso02_FC_Combo01(6), u"LP(11,5-13)"_s);
        pick(f().Paso02_FC_Combo02(6), u"LH(7-9)"_s);
    });
    open(2, 7, 5, [this] {
        pick(f().Paso02_FC_Combo01(7), u"LP(11,5-13)"_s);
        pick(f().Paso02_FC_Combo02(7), u"LH(5-6)"_s);
    });
    // Back on tab 6 with the same type: its page and its subtype stand.
    open(2, 6, 5, [this] {
        EXPECT_EQ(f().Paso02_FC_Text01(6).text(), u"FC05-a"_s);
        EXPECT_TRUE(f().fr3_Aceptar.enabled());
        click(f().Paso02_FC_OptBut01_med(6));
    });
    EXPECT_EQ(state().Paso02_FC_m[6], 160);
    EXPECT_EQ(state().Paso02_FC_RA[6], 48);
    EXPECT_EQ(state().Paso02_FC_m_HojaPrincipal[6], 110);
    EXPECT_EQ(state().Paso02_FC_RA[7], 0);
}

TEST_F(FacadePage, ALeafPairWithoutACodedSubtypeIsToldAndCannotBeChosen)
{
    minimumRA(8, 45);
    open(2, 8, 5, [this] {
        chooser::Form3 &w = f();
        pick(w.Paso02_FC_Combo01(8), u"LP(11,5-13)"_s);
        pick(w.Paso02_FC_Combo02(8), u"LH(7-9)"_s);
        click(w.Paso02_FC_OptBut01_med(8));
        ASSERT_TRUE(w.fr3_Aceptar.enabled());

        pick(w.Paso02_FC_Combo01(8), u"LP(24-28)"_s);
        modal.reply(u"ok"_s);
        pick(w.Paso02_FC_Combo02(8), u"LH(7-9)"_s);
        EXPECT_EQ(modal.opened().last(), u"Form4"_s);
        EXPECT_EQ(w.Paso02_FC_Text01(8).text(), QString());
        EXPECT_FALSE(w.Paso02_FC_OptBut01_min(8).enabled());
        EXPECT_FALSE(w.Paso02_FC_OptBut01_med(8).enabled());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        // The chooser is still on its page after the notice.
        EXPECT_TRUE(w.visible());
        EXPECT_EQ(w.Form3_Paso, 2);
        EXPECT_TRUE(w.Frame_Pasos(0).visible());
    });
}

TEST_F(FacadePage, AcceptWritesTheWindowRequirementOfTheTab)
{
    minimumRA(1, 45);
    ctx->req.Paso02_D2m_nT_Atr[1] = 30;
    main().Paso02_Text01(1).setText(u"20"_s);
    main().Paso02_Text02(2).setText(u"otra"_s);
    open(2, 1, 5, [this] {
        pick(f().Paso02_FC_Combo01(1), u"LP(11,5-13)"_s);
        pick(f().Paso02_FC_Combo02(1), u"LH(7-9)"_s);
        click(f().Paso02_FC_OptBut01_med(1));
        accept();
        EXPECT_FALSE(f().visible());
    });
    EXPECT_EQ(main().Paso02_Text02(1).text(), u"27"_s); // Dnt 30, RA 48, 20 %
    EXPECT_TRUE(main().Paso02_Text02(1).visible());
    EXPECT_TRUE(main().Paso02_Label07(1).visible());
    EXPECT_EQ(main().Paso02_Text02(2).text(), u"otra"_s);
    EXPECT_EQ(f().Form3_Paso, 0);
}

// The table has no window for 46 dB over an RA below 55: the user is told, no earlier value stands
// for the new choice, and the chooser closes, so that the user is never held in it.
TEST_F(FacadePage, AcceptWithoutAWindowValueLeavesTheStepOpen)
{
    minimumRA(1, 45);
    ctx->req.Paso02_D2m_nT_Atr[1] = 46;
    main().Paso02_Text01(1).setText(u"20"_s);
    main().Paso02_Text02(1).setText(u"41"_s); // the value of an earlier choice
    main().Paso02_Text02(1).setVisible(true);
    main().Paso02_Label07(1).setVisible(true);
    const int checked = open(2, 1, 5, [this] {
        pick(f().Paso02_FC_Combo01(1), u"LHGF(7-9)"_s);
        pick(f().Paso02_FC_Combo02(1), u"LH(7-9)"_s);
        click(f().Paso02_FC_OptBut01_med(1)); // RA 52
        modal.reply(u"ok"_s);
        accept();
        EXPECT_EQ(modal.opened().last(), u"Form4"_s);
        EXPECT_TRUE(ctx->form4->Avisos_Texto.contains(u"RA,tr"_s));
        EXPECT_FALSE(f().visible());
    });
    EXPECT_EQ(checked, 2);
    EXPECT_EQ(chooser::acceptedType(*ctx, 2, 1), 0);
    EXPECT_EQ(main().Paso02_Text02(1).text(), QString());
    EXPECT_FALSE(main().Paso02_Text02(1).visible());
    EXPECT_FALSE(main().Paso02_Label07(1).visible());

    // The page stands: another subtype of RA 55 or more gives the window its value.
    open(2, 1, 5, [this] {
        EXPECT_EQ(f().Paso02_FC_Text01(1).text(), u"FC05-d"_s);
        pick(f().Paso02_FC_Combo02(1), u"LH(5-6)"_s);
        click(f().Paso02_FC_OptBut01_med(1)); // RA 57
        accept();
    });
    EXPECT_EQ(main().Paso02_Text02(1).text(), u"45"_s);
    EXPECT_TRUE(main().Paso02_Text02(1).visible());
    EXPECT_EQ(chooser::acceptedType(*ctx, 2, 1), 5);
}

} // namespace
