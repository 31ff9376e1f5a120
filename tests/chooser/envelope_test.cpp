// The roof, party-wall, ground-wall, floor and base-slab pages on a fixture catalogue: what
// they list, what they store, and how typing into a combo takes the choice back.

#include "choosertest.h"

#include "steps/steps.h"

#include "shell/noticewindow.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class EnvelopePages : public ChooserTest
{
protected:
    void SetUp() override
    {
        ChooserTest::SetUp();
        changeDatabase(envelopeFixture());
        servedAfterStart = envelopeRowsWithoutCode();
        ASSERT_TRUE(start());
        buildingType(0);
        pageAccepted(13, 2);
    }
    ProjectState &state() { return ctx->state; }
};

// A light ceramic-board roof (QB13, RA 45 in the catalogue) counts the 3 dBA of the false ceiling
// under it only on the building types whose coverings step gives that ceiling: there it is offered
// for a minimum of 47 and shows and stores 48; elsewhere it stands on its own 45 (the step's
// buttons do not offer it for 47). No type shows a roof below the minimum it was offered against.
// Where the RA counts the ceiling, the line under the values says so, with the catalogue's RA once
// a subtype is shown; typing into the list takes the catalogue's value back with the subtype.
TEST_F(EnvelopePages, RoofCeramicBoardsCountTheirFalseCeilingOnlyWhereTheBuildingHasIt)
{
    struct Case
    {
        int building, tab, minimum, shown;
        bool credited;
    };
    const QString before = u"RA = RA del catálogo + 3 del falso techo bajo cubierta (paso 13)"_s;
    const QString after = u"RA = 45 del catálogo + 3 del falso techo bajo cubierta (paso 13)"_s;
    for (const Case c : {Case{0, 1, 47, 48, true}, Case{1, 2, 47, 48, true}, Case{2, 3, 45, 45, false},
                         Case{3, 4, 45, 45, false}}) {
        buildingType(c.building);
        ctx->req.Paso03_RA_Minimo[std::size_t(c.tab)] = c.minimum;
        const std::string where = "type " + std::to_string(c.building);
        open(3, c.tab, 13, [&] {
            chooser::Form3 &w = f();
            const ui::Label &line = w.Paso03_QB_Label11(c.tab);
            EXPECT_EQ(w.Paso03_QB_Label2(c.tab).caption(), u"QB13"_s);
            EXPECT_EQ(line.visible(), c.credited) << where;
            EXPECT_EQ(line.caption(), c.credited ? before : QString()) << where;
            EXPECT_EQ(items(w.Paso03_QB_Combo01(c.tab)), QStringList{u"Tablero cerámico"_s}) << where;
            pick(w.Paso03_QB_Combo01(c.tab), u"Tablero cerámico"_s);
            EXPECT_EQ(w.Paso03_QB_Text01(c.tab).text(), u"QB13-a"_s);
            EXPECT_EQ(w.Paso03_QB_Text02(c.tab).text(), QString::number(c.shown)) << where;
            EXPECT_EQ(w.Paso03_QB_Text03(c.tab).text(), u"120"_s);
            EXPECT_EQ(line.visible(), c.credited) << where;
            EXPECT_EQ(line.caption(), c.credited ? after : QString()) << where;
            EXPECT_TRUE(w.fr3_Aceptar.enabled());
            if (c.credited) {
                type(w.Paso03_QB_Combo01(c.tab), u"T"_s);
                EXPECT_EQ(line.caption(), before) << where;
                pick(w.Paso03_QB_Combo01(c.tab), u"Tablero cerámico"_s);
                EXPECT_EQ(line.caption(), after) << where;
            }
        });
        const std::size_t t = std::size_t(c.tab);
        EXPECT_EQ(state().Paso03_QB_RA[t], c.shown) << where;
        EXPECT_GE(state().Paso03_QB_RA[t], c.minimum) << where;
        EXPECT_EQ(state().Paso03_QB_m[t], 120);
        EXPECT_EQ(state().Paso03_QB_Elem_constr[t], u"TC41"_s);
    }
}

TEST_F(EnvelopePages, RoofListsAndTheRowOfAStructure)
{
    ctx->req.Paso03_RA_Minimo[1] = 47;
    open(3, 1, 13, [this] { pick(f().Paso03_QB_Combo01(1), u"Tablero cerámico"_s); });
    open(3, 1, 12, [this] {
        // QB12 gets no + 3: a structure of RA 45 is not offered, and the tab's line of the false
        // ceiling goes with the QB13 it stood for.
        EXPECT_EQ(items(f().Paso03_QB_Combo01(1)), QStringList{u"Forjado Y"_s});
        EXPECT_EQ(f().Paso03_QB_Label6(1).caption(), u"T + (I) + CR + TC + C + AT +"_s);
        EXPECT_FALSE(f().Paso03_QB_Label11(1).visible());
        pick(f().Paso03_QB_Combo01(1), u"Forjado Y"_s);
        EXPECT_FALSE(f().Paso03_QB_Label11(1).visible());
    });
    ctx->req.Paso03_RA_Minimo[2] = 47;
    open(3, 2, 1, [this] {
        chooser::Form3 &w = f();
        EXPECT_EQ(items(w.Paso03_QB_Combo01(2)),
                  (QStringList{u"Forjado d'autor"_s, u"Forjado reticular"_s, u"Forjado unidireccional"_s}));
        pick(w.Paso03_QB_Combo01(2), u"Forjado unidireccional"_s);
        EXPECT_EQ(w.Paso03_QB_Text01(2).text(), u"QB01-b"_s);
        // A name with an apostrophe is looked up as it reads.
        pick(w.Paso03_QB_Combo01(2), u"Forjado d'autor"_s);
        EXPECT_EQ(w.Paso03_QB_Text01(2).text(), u"QB01-c"_s);
        EXPECT_EQ(state().Paso03_QB_RA[2], 53);

        type(w.Paso03_QB_Combo01(2), u"F"_s);
        EXPECT_EQ(w.Paso03_QB_Combo01(2).text(), QString());
        EXPECT_EQ(w.Paso03_QB_Text01(2).text(), QString());
        EXPECT_EQ(w.Paso03_QB_Text02(2).text(), QString());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        EXPECT_EQ(w.Paso03_QB_Label5(2).foreColor(), qRgb(180, 180, 180));
    });
    EXPECT_EQ(state().Paso03_QB_RA[2], 0);
    EXPECT_EQ(state().Paso03_QB_m[2], 0);
    EXPECT_EQ(state().Paso03_QB_Elem_constr[2], u"0"_s);
}

TEST_F(EnvelopePages, PartyWallLevelsReachFortySeven)
{
    ctx->req.Paso04_RA_Minimo[1] = 10;
    open(4, 1, 5, [this] {
        chooser::Form3 &w = f();
        EXPECT_EQ(ctx->req.Paso04_RA_Minimo[1], 47);
        EXPECT_EQ(w.Paso04_ME_Label02(1).caption(), u"ME05"_s);
        EXPECT_EQ(w.Paso04_ME_Label07(1).caption(), u"+ C + AT +"_s);
        EXPECT_EQ(items(w.Paso04_ME_Combo01(1)), QStringList{u"LP(11,5-13)"_s});
        pick(w.Paso04_ME_Combo01(1), u"LP(11,5-13)"_s);
        EXPECT_EQ(items(w.Paso04_ME_Combo02(1)), (QStringList{u"LH(5-6)"_s, u"LH(7-9)"_s}));
        pick(w.Paso04_ME_Combo02(1), u"LH(7-9)"_s);
        EXPECT_EQ(w.Paso04_ME_Text01(1).text(), u"ME05-a"_s);
        EXPECT_EQ(w.Paso04_ME_Option1(1).caption(),
                  u"Valores Mínimos: m 200 kg/m² / RA 45 dBA garantizados por TODOS los ladrillos del mercado."_s);
        EXPECT_FALSE(w.Paso04_ME_Option1(1).enabled());
        EXPECT_TRUE(w.Paso04_ME_Option2(1).enabled());
        click(w.Paso04_ME_Option2(1));
        EXPECT_EQ(w.Paso04_ME_Label12(1).caption(), u"Masa de la hoja principal: "_s);
        EXPECT_EQ(w.Paso04_ME_Text02(1).text(), u"105 kg/m²"_s);
        EXPECT_TRUE(w.fr3_Aceptar.enabled());

        // Exactly 47 enables both levels; the stored values wait for the next level.
        pick(w.Paso04_ME_Combo02(1), u"LH(5-6)"_s);
        EXPECT_TRUE(w.Paso04_ME_Option1(1).enabled());
        EXPECT_TRUE(w.Paso04_ME_Option2(1).enabled());
        EXPECT_FALSE(w.Paso04_ME_Text02(1).visible());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        EXPECT_EQ(state().Paso04_ME_RA[1], 48);
    });
    EXPECT_EQ(state().Paso04_ME_m[1], 210);
    EXPECT_EQ(state().Paso04_ME_RA[1], 48);
    EXPECT_EQ(state().Paso04_ME_m_HojaPrincipal[1], 105);
}

TEST_F(EnvelopePages, SingleLeafPartyWall)
{
    open(4, 2, 3, [this] {
        chooser::Form3 &w = f();
        EXPECT_FALSE(w.Paso04_ME_Combo01(2).visible());
        EXPECT_TRUE(w.Paso04_ME_Combo02(2).enabled());
        EXPECT_EQ(w.Paso04_ME_Label06(2).caption(), QString());
        EXPECT_EQ(w.Paso04_ME_Label08(2).caption(), u"HP"_s);
        pick(w.Paso04_ME_Combo02(2), u"LP(24-28)"_s);
        EXPECT_EQ(w.Paso04_ME_Text01(2).text(), u"ME03-a"_s);
        click(w.Paso04_ME_Option1(2));
        EXPECT_EQ(w.Paso04_ME_Label12(2).caption(), QString());
        EXPECT_FALSE(w.Paso04_ME_Text02(2).visible());
    });
    EXPECT_EQ(state().Paso04_ME_m[2], 400);
    EXPECT_EQ(state().Paso04_ME_RA[2], 50);
}

TEST_F(EnvelopePages, GroundWallFiltersOnlyTallAndSemiDetachedBuildings)
{
    ctx->req.Paso05_RA_Minimo[1] = 47;
    open(5, 1, 1, [this] {
        chooser::Form3 &w = f();
        EXPECT_EQ(w.Paso05_MT_Label02(1).caption(), u"MT 01"_s);
        EXPECT_FALSE(w.Paso05_MT_Combo01(1).visible());
        EXPECT_EQ(items(w.Paso05_MT_Combo02(1)), QStringList{u"LP(24-28)"_s});
        pick(w.Paso05_MT_Combo02(1), u"LP(24-28)"_s);
        EXPECT_FALSE(w.Paso05_MT_Option1(1).enabled()); // 46
        EXPECT_TRUE(w.Paso05_MT_Option2(1).enabled());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        click(w.Paso05_MT_Option2(1));
        EXPECT_TRUE(w.fr3_Aceptar.enabled());
    });
    EXPECT_EQ(state().Paso05_MT_m[1], 420);
    EXPECT_EQ(state().Paso05_MT_RA[1], 48);

    buildingType(3);
    open(5, 2, 1, [this] {
        EXPECT_EQ(items(f().Paso05_MT_Combo02(2)), (QStringList{u"LM"_s, u"LP(24-28)"_s}));
        pick(f().Paso05_MT_Combo02(2), u"LM"_s);
        EXPECT_TRUE(f().Paso05_MT_Option1(2).enabled()); // no requirement on this building
    });
}

// The lists lead only to subtypes with a level that reaches the requirement: the inner leaf whose
// levels stay at 44 and 45 is not offered.
TEST_F(EnvelopePages, AGroundWallListOffersOnlyLeavesThatReachTheRequirement)
{
    ctx->req.Paso05_RA_Minimo[3] = 47;
    open(5, 3, 3, [this] {
        chooser::Form3 &w = f();
        EXPECT_TRUE(w.Paso05_MT_Combo01(3).visible());
        EXPECT_FALSE(w.Paso05_MT_Combo02(3).enabled());
        pick(w.Paso05_MT_Combo01(3), u"LP(24-28)"_s);
        EXPECT_EQ(items(w.Paso05_MT_Combo02(3)), (QStringList{u"LHGF(5-6)"_s}));
        pick(w.Paso05_MT_Combo02(3), u"LHGF(5-6)"_s);
        EXPECT_EQ(w.Paso05_MT_Text01(3).text(), u"MT03-b"_s);
        EXPECT_TRUE(w.Paso05_MT_Option1(3).enabled());
        EXPECT_TRUE(w.Paso05_MT_Option2(3).enabled());
    });
}

// No subtype of the type has a level that reaches the requirement: nothing on the page could ever
// be accepted, so the user is told and the chooser closes.
TEST_F(EnvelopePages, AGroundWallTypeWithoutAnyLevelThatCanBeChosenIsToldAndClosed)
{
    ctx->req.Paso05_RA_Minimo[4] = 51;
    modal.reply(u"ok"_s);
    EXPECT_EQ(open(5, 4, 3, [this] { EXPECT_FALSE(f().visible()); }), 5);
    EXPECT_TRUE(ctx->form4->Avisos_Texto.contains(u"51 dBA"_s));
    EXPECT_EQ(state().Paso05_MT_Familia[4], 0);
}

// A subtype looked up on another tab in between never reaches the level a tab stores.
TEST_F(EnvelopePages, PartyAndGroundWallLevelValuesArePerTab)
{
    open(4, 1, 5, [this] {
        pick(f().Paso04_ME_Combo01(1), u"LP(11,5-13)"_s);
        pick(f().Paso04_ME_Combo02(1), u"LH(7-9)"_s);
    });
    open(4, 2, 5, [this] {
        pick(f().Paso04_ME_Combo01(2), u"LP(11,5-13)"_s);
        pick(f().Paso04_ME_Combo02(2), u"LH(5-6)"_s);
    });
    open(4, 1, 5, [this] {
        EXPECT_EQ(f().Paso04_ME_Text01(1).text(), u"ME05-a"_s);
        click(f().Paso04_ME_Option2(1));
        EXPECT_EQ(f().Paso04_ME_Text02(1).text(), u"105 kg/m²"_s);
    });
    EXPECT_EQ(state().Paso04_ME_m[1], 210);
    EXPECT_EQ(state().Paso04_ME_RA[1], 48);
    EXPECT_EQ(state().Paso04_ME_m_HojaPrincipal[1], 105);
    EXPECT_EQ(state().Paso04_ME_RA[2], 0);

    buildingType(3);
    open(5, 1, 1, [this] { pick(f().Paso05_MT_Combo02(1), u"LP(24-28)"_s); });
    open(5, 2, 1, [this] { pick(f().Paso05_MT_Combo02(2), u"LM"_s); });
    open(5, 1, 1, [this] {
        EXPECT_EQ(f().Paso05_MT_Text01(1).text(), u"MT01-a"_s);
        click(f().Paso05_MT_Option2(1));
    });
    EXPECT_EQ(state().Paso05_MT_m[1], 420);
    EXPECT_EQ(state().Paso05_MT_RA[1], 48);
    EXPECT_EQ(state().Paso05_MT_RA[2], 0);
}

TEST_F(EnvelopePages, FloorValuesAreStoredOnAccept)
{
    ctx->req.Paso06_D2m_nT_Atr = 30;
    open(6, 1, 1, [this] {
        chooser::Form3 &w = f();
        EXPECT_EQ(w.Paso06_ST_Label2(1).caption(), u"SA01"_s);
        pick(w.Paso06_ST_Combo01(1), u"Forjado A"_s);
        EXPECT_EQ(w.Paso06_ST_Text01(1).text(), u"SA01-b"_s);
        EXPECT_EQ(w.Paso06_ST_Text02(1).text(), u"56"_s);
        EXPECT_EQ(w.Paso06_ST_Text03(1).text(), u"360"_s);
        EXPECT_EQ(state().Paso06_ST_RA[1], 0); // only the accept stores
        accept();
    });
    EXPECT_EQ(state().Paso06_ST_RA[1], 56);
    EXPECT_EQ(state().Paso06_ST_m[1], 360);

    open(6, 1, 1, [this] {
        chooser::Form3 &w = f();
        type(w.Paso06_ST_Combo01(1), u"x"_s);
        EXPECT_EQ(w.Paso06_ST_Text02(1).text(), QString());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        EXPECT_EQ(items(w.Paso06_ST_Combo01(1)), QStringList{u"Forjado A"_s});
    });
}

// A page counts as accepted for its step and tab only when its last opening ended with its
// accept button, and while it is still built for that type.
TEST_F(EnvelopePages, OnlyItsAcceptLeavesAPageAccepted)
{
    const auto accepted = [this](int paso, int tab) { return chooser::acceptedType(*ctx, paso, tab); };
    ctx->req.Paso06_D2m_nT_Atr = 30;
    EXPECT_EQ(accepted(6, 1), 0);
    open(6, 1, 1, [this] {
        pick(f().Paso06_ST_Combo01(1), u"Forjado A"_s);
        EXPECT_EQ(chooser::acceptedType(*ctx, 6, 1), 0); // chosen, not yet accepted
        accept();
    });
    EXPECT_EQ(accepted(6, 1), 1);
    EXPECT_EQ(accepted(6, 2), 0); // another tab
    EXPECT_EQ(accepted(4, 1), 0); // another step

    // Opened again and left another way (as a changed catalogue closes it): no longer accepted.
    open(6, 1, 1);
    EXPECT_EQ(accepted(6, 1), 0);
    open(6, 1, 1, [this] { accept(); }); // the page kept its choice
    EXPECT_EQ(accepted(6, 1), 1);

    // The page to be built afresh (another type picked, the step reset): its accept is gone.
    state().Paso06_ST_Familia[1] = 0;
    EXPECT_EQ(accepted(6, 1), 0);

    // Pages without tabs: one element per step, whatever tab the chooser was told.
    pageAccepted(13, 2); // the floor's choice cleared the later steps
    open(14, 3, 1, [this] {
        pick(f().Paso14_PH_Combo01, 0);
        accept();
    });
    EXPECT_EQ(accepted(14, 0), 1);
    EXPECT_EQ(accepted(14, 3), 1);
}

// The base slab is searched for the separating walls reached and the partition: a step among them
// without a solution accepted is named, and no slab is offered until it has one.
TEST_F(EnvelopePages, TheBaseSlabNamesTheStepsWithoutAnAcceptedSolution)
{
    pageAccepted(13, 0);
    ctx->req.Paso07_Habilitado = true;
    ctx->req.Paso10_Habilitado = true;
    pageAccepted(10, 3);
    const auto told = [this] {
        modal.reply(u"ok"_s);
        open(14, 0, 1, [this] { EXPECT_FALSE(f().visible()); });
        return ctx->form4->Avisos_Texto;
    };
    EXPECT_EQ(told(), u"El forjado depende de las separadoras y la tabiquería elegidas, y los pasos 7 y 11 no tienen "
                      u"ninguna solución aceptada.\r\nVuelva a esos pasos y acepte su solución en la ventana de elección."_s);
    EXPECT_EQ(state().Paso14_PH_Familia, 0);
    pageAccepted(7, 4);
    EXPECT_EQ(told(), u"El forjado depende de las separadoras y la tabiquería elegidas, y el paso 11 no tiene ninguna "
                      u"solución aceptada.\r\nVuelva a ese paso y acepte su solución en la ventana de elección."_s);
    pageAccepted(13, 2);
    ctx->req.Paso07_Habilitado = ctx->req.Paso10_Habilitado = false; // no wall table to search
    open(14, 0, 1, [this] {
        EXPECT_TRUE(f().visible());
        EXPECT_GT(f().Paso14_PH_Combo01.listCount(), 0);
    });
    EXPECT_EQ(state().Paso14_PH_Familia, 1);
}

TEST_F(EnvelopePages, BaseSlabStoresRaLnwAndType)
{
    state().Paso14_Admite_lho = false;
    open(14, 0, 1, [this] {
        chooser::Form3 &w = f();
        EXPECT_TRUE(state().Paso14_Admite_lho);
        EXPECT_EQ(w.Paso14_PH_Label(2).caption(), u"PH01"_s);
        EXPECT_EQ(items(w.Paso14_PH_Combo01),
                  (QStringList{u"Forjado unidireccional con bovedilla cerámica"_s, u"Losa"_s}));
        pick(w.Paso14_PH_Combo01, u"Losa"_s);
        EXPECT_EQ(w.Paso14_PH_Text01.text(), u"PH01-b"_s);
        EXPECT_EQ(w.Paso14_PH_Text02.text(), u"58"_s);
        EXPECT_EQ(w.Paso14_PH_Text03.text(), u"400"_s);
        EXPECT_TRUE(w.fr3_Aceptar.enabled());
        type(w.Paso14_PH_Combo01, u"x"_s);
        EXPECT_EQ(w.Paso14_PH_Text01.text(), QString());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
    });
    EXPECT_EQ(state().Paso14_PH_RA, 58);
    EXPECT_EQ(state().Paso14_PH_Lnw, 70);
    EXPECT_EQ(state().Paso14_PH_temp, u"lho"_s);
}

// The mass and RA boxes show the catalogue's values: nothing the user types, deletes or pastes
// there changes them, so what the page shows (and the reports print) is what is stored.
TEST_F(EnvelopePages, MassAndRaBoxesCannotBeEdited)
{
    ctx->req.Paso03_RA_Minimo[1] = 47;
    ctx->req.Paso06_D2m_nT_Atr = 30;
    struct Case
    {
        const char *page;
        int paso, tab, familia;
        std::function<ui::Control &()> combo;
        QString item;
        std::function<ui::TextBox &()> mass, ra;
        QString shownMass, shownRa;
        std::function<int()> storedMass, storedRa; // no mass is kept for the base slab
    };
    chooser::Form3 &w = f();
    ProjectState &s = state();
    const Case cases[] = {
        {"roof", 3, 1, 1, [&]() -> ui::Control & { return w.Paso03_QB_Combo01(1); }, u"Forjado d'autor"_s,
         [&]() -> ui::TextBox & { return w.Paso03_QB_Text03(1); }, [&]() -> ui::TextBox & { return w.Paso03_QB_Text02(1); },
         u"330"_s, u"53"_s, [&] { return s.Paso03_QB_m[1]; }, [&] { return s.Paso03_QB_RA[1]; }},
        {"floor", 6, 1, 1, [&]() -> ui::Control & { return w.Paso06_ST_Combo01(1); }, u"Forjado A"_s,
         [&]() -> ui::TextBox & { return w.Paso06_ST_Text03(1); }, [&]() -> ui::TextBox & { return w.Paso06_ST_Text02(1); },
         u"360"_s, u"56"_s, [&] { return s.Paso06_ST_m[1]; }, [&] { return s.Paso06_ST_RA[1]; }},
        {"base slab", 14, 0, 1, [&]() -> ui::Control & { return w.Paso14_PH_Combo01; }, u"Losa"_s,
         [&]() -> ui::TextBox & { return w.Paso14_PH_Text03; }, [&]() -> ui::TextBox & { return w.Paso14_PH_Text02; },
         u"400"_s, u"58"_s, {}, [&] { return s.Paso14_PH_RA; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        pageAccepted(13, 2); // a page before cleared the later steps
        open(c.paso, c.tab, c.familia, [&] {
            pick(c.combo(), c.item);
            for (ui::TextBox *box : {&c.mass(), &c.ra()}) {
                EXPECT_TRUE(box->locked());
                box->setSelStart(int(box->text().size()));
                type(*box, u"abc9"_s);
                EXPECT_EQ(ui::user::key(*box, ui::key::Backspace), QString());
                box->setSelStart(0);
                EXPECT_EQ(ui::user::key(*box, ui::key::Delete), QString());
                EXPECT_EQ(ui::user::paste(*box, u"42"_s), QString());
            }
            EXPECT_EQ(c.mass().text(), c.shownMass);
            EXPECT_EQ(c.ra().text(), c.shownRa);
            accept();
        });
        if (c.storedMass) {
            EXPECT_EQ(c.storedMass(), c.shownMass.toInt());
        }
        EXPECT_EQ(c.storedRa(), c.shownRa.toInt());
    }
}

// Catalogue texts with an apostrophe are put into the queries with it doubled: every list after
// them and every lookup finds its rows.
class Apostrophes : public ChooserTest
{
protected:
    void SetUp() override
    {
        ChooserTest::SetUp();
        changeDatabase(envelopeFixture() + uR"(
INSERT INTO Descripciones_Fachadas (Codigo_solucion_tipo, Hoja_Principal, Hoja_Secundaria, temp, Codigo_subtipos,
    Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media,
    Masa_Hoja_Principal_Minima, Masa_Hoja_Principal_Media) VALUES
 ('FC08', 'LP d''obra', 'LH d''aquí', 'Pegado d''or', 'FC08-q', 190, 200, 49, 51, 100, 110),
 ('FC28', 'LM d''obra', NULL, NULL, 'FC28-q', 420, 430, 48, 50, 420, 430);
INSERT INTO Descripciones_Medianerias (Codigo_solucion_tipo, Hoja_Principal, Hoja_Secundaria, Codigo_subtipos,
    Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media,
    Masa_Hoja_Principal_Minima, Masa_Hoja_Principal_Media) VALUES
 ('ME05', 'LP d''obra', 'LH d''aquí', 'ME05-q', 200, 210, 48, 50, 95, 105);
INSERT INTO Descripciones_Muros_Cto_Terreno (Codigo_solucion_tipo, HP, HI, Codigo_subtipos,
    Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media) VALUES
 ('MT 01', 'LP d''obra', NULL, 'MT01-q', 400, 420, 48, 50),
 ('MT 03', 'LP d''obra', 'LH d''aquí', 'MT03-q', 450, 460, 48, 50);
INSERT INTO Descripciones_Suelos_Cto_Aire_ext (Codigo_solucion_tipo, Soportes_resistentes, Codigo_subtipos, m, RA) VALUES
 ('SA01', 'Forjado d''obra', 'SA01-q', 350, 55);
INSERT INTO Descripciones_Part_hori (Codigo_solucion_tipo, Soportes_resistentes, Codigo_subtipos, m, RA, Lnw, temp) VALUES
 ('PH01', 'Losa d''obra', 'PH01-q', 400, 58, 70, 'lho');
)"_s);
        ASSERT_TRUE(start());
        buildingType(0);
        pageAccepted(13, 2);
    }
};

TEST_F(Apostrophes, EveryPageLooksUpTextsWithAnApostrophe)
{
    const QString main = u"LP d'obra"_s;
    const QString second = u"LH d'aquí"_s;
    ctx->req.Paso02_RA_Minimo[1] = 45;
    ctx->req.Paso02_RA_Minimo[2] = 45;
    ctx->req.Paso05_RA_Minimo[1] = 47;
    ctx->req.Paso06_D2m_nT_Atr = 30;
    using Picks = std::vector<std::pair<ui::ComboBox *, QString>>;
    struct Case
    {
        const char *what;
        int paso, tab, type;
        std::function<Picks(chooser::Form3 &)> picks;
        std::function<ui::TextBox &(chooser::Form3 &)> code;
        QString expected;
    };
    const Case cases[] = {
        {"cladded facade", 2, 1, 8,
         [&](chooser::Form3 &w) {
             return Picks{{&w.Paso02_FC_Combo01(1), main}, {&w.Paso02_FC_Combo02(1), second},
                          {&w.Paso02_FC_Combo03(1), u"Pegado d'or"_s}};
         },
         [](chooser::Form3 &w) -> ui::TextBox & { return w.Paso02_FC_Text01(1); }, u"FC08-q"_s},
        {"single-leaf facade", 2, 2, 28,
         [](chooser::Form3 &w) { return Picks{{&w.Paso02_FC_Combo02(2), u"LM d'obra"_s}}; },
         [](chooser::Form3 &w) -> ui::TextBox & { return w.Paso02_FC_Text01(2); }, u"FC28-q"_s},
        {"party wall", 4, 1, 5,
         [&](chooser::Form3 &w) { return Picks{{&w.Paso04_ME_Combo01(1), main}, {&w.Paso04_ME_Combo02(1), second}}; },
         [](chooser::Form3 &w) -> ui::TextBox & { return w.Paso04_ME_Text01(1); }, u"ME05-q"_s},
        {"single-leaf ground wall", 5, 1, 1, [&](chooser::Form3 &w) { return Picks{{&w.Paso05_MT_Combo02(1), main}}; },
         [](chooser::Form3 &w) -> ui::TextBox & { return w.Paso05_MT_Text01(1); }, u"MT01-q"_s},
        {"two-leaf ground wall", 5, 2, 3,
         [&](chooser::Form3 &w) { return Picks{{&w.Paso05_MT_Combo01(2), main}, {&w.Paso05_MT_Combo02(2), second}}; },
         [](chooser::Form3 &w) -> ui::TextBox & { return w.Paso05_MT_Text01(2); }, u"MT03-q"_s},
        {"floor", 6, 1, 1, [](chooser::Form3 &w) { return Picks{{&w.Paso06_ST_Combo01(1), u"Forjado d'obra"_s}}; },
         [](chooser::Form3 &w) -> ui::TextBox & { return w.Paso06_ST_Text01(1); }, u"SA01-q"_s},
        {"base slab", 14, 0, 1, [](chooser::Form3 &w) { return Picks{{&w.Paso14_PH_Combo01, u"Losa d'obra"_s}}; },
         [](chooser::Form3 &w) -> ui::TextBox & { return w.Paso14_PH_Text01; }, u"PH01-q"_s},
    };
    for (const Case &c : cases) {
        pageAccepted(13, 2); // a page before cleared the later steps
        open(c.paso, c.tab, c.type, [&] {
            for (const auto &[combo, item] : c.picks(f()))
                pick(*combo, item);
            EXPECT_EQ(c.code(f()).text(), c.expected) << c.what;
        });
    }
}

// A page whose first list is empty can never be completed: the user is told, the chooser closes
// (it has no other way out) and the step it served is re-checked; the page is not remembered, so
// that the next opening builds it, and tells, again.
class EmptyCatalogues : public ChooserTest
{
};

TEST_F(EmptyCatalogues, APageWithNothingToChooseIsToldAndClosed)
{
    changeDatabase(u"DELETE FROM Descripciones_Fachadas; DELETE FROM Descripciones_Cubiertas; "
                   u"DELETE FROM Descripciones_Medianerias; DELETE FROM Descripciones_Muros_Cto_Terreno; "
                   u"DELETE FROM Descripciones_Suelos_Cto_Aire_ext; DELETE FROM Descripciones_Part_hori;"_s);
    ASSERT_TRUE(start());
    buildingType(0);
    ctx->req.Paso06_D2m_nT_Atr = 30;
    ProjectState &s = ctx->state;
    struct Case
    {
        const char *what;
        int paso, tab, type;
        int &remembered;
        QString told;
    };
    const Case cases[] = {
        {"facade", 2, 1, 5, s.Paso02_FC_Familia[1], u"Elija otro tipo de solución."_s},
        {"single-leaf facade", 2, 2, 28, s.Paso02_FC_Familia[2], u"Elija otro tipo de solución."_s},
        {"roof", 3, 1, 1, s.Paso03_QB_Familia[1], u"Elija otro tipo de solución."_s},
        {"party wall", 4, 1, 5, s.Paso04_ME_Familia[1], u"Elija otro tipo de solución."_s},
        {"ground wall", 5, 1, 3, s.Paso05_MT_Familia[1], u"Elija otro tipo de solución."_s},
        {"floor, the step's only type", 6, 1, 1, s.Paso06_ST_Familia[1],
         u"No hay en la base de datos ningún suelo en contacto con el aire exterior (SA01) que alcance el RA mínimo "
         u"de 37 dBA.\r\nCon esta base de datos no se puede diseñar este suelo: emplee una que lo tenga."_s},
        {"base slab", 14, 0, 1, s.Paso14_PH_Familia, u"elija otras separadoras"_s},
    };
    for (const Case &c : cases) {
        for (int opening = 1; opening <= 2; ++opening) {
            modal.reply(u"ok"_s);
            pageAccepted(13, 2); // a page before cleared the later steps
            const int checked = open(c.paso, c.tab, c.type, [this] { EXPECT_FALSE(f().visible()); });
            EXPECT_EQ(checked, c.paso) << c.what;
            EXPECT_EQ(modal.opened().mid(modal.opened().size() - 2), (QStringList{u"Form4"_s, u"Form3"_s})) << c.what;
            EXPECT_TRUE(ctx->form4->Avisos_Texto.contains(c.told)) << c.what;
            EXPECT_EQ(c.remembered, 0) << c.what;
            EXPECT_FALSE(f().visible()) << c.what;
        }
    }
}

// "Elija otro tipo" only while the step offers another type for the tab: with every other type
// struck through, the user is sent back to the answers instead.
TEST_F(EmptyCatalogues, AnEmptyPageOnlyAsksForAnotherTypeWhileTheStepOffersOne)
{
    changeDatabase(u"DELETE FROM Descripciones_Cubiertas; DELETE FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo = 'PV03';"_s);
    ASSERT_TRUE(start());
    buildingType(0);
    shell::Form1 &m = *ctx->form1;
    const QString other = u"Elija otro tipo de solución."_s;
    const QString none = u"El paso no ofrece ningún otro tipo: revise las respuestas de este paso y de los anteriores, "
                         u"o emplee una base de datos más completa."_s;
    struct Case
    {
        const char *what;
        int paso, tab, type;
        std::function<void(bool)> strikeOthers; // true: every other type of the tab struck through
    };
    const Case cases[] = {
        {"roof", 3, 2, 4,
         [&m](bool struck) {
             for (steps::TypeButtons *b : steps::roofTypes(m))
                 if (b != &m.Paso03_QB04)
                     (*b)(2).setValue(struck ? 2 : 0);
         }},
        {"separating wall", 7, 0, 3,
         [&m](bool struck) {
             for (int i : {2, 4, 5})
                 m.Paso07_Option01(i).setValue(struck ? 2 : 0);
         }},
    };
    for (const Case &c : cases) {
        for (const bool struck : {false, true}) {
            c.strikeOthers(struck);
            modal.reply(u"ok"_s);
            open(c.paso, c.tab, c.type, [this] { EXPECT_FALSE(f().visible()); });
            const QString &told = ctx->form4->Avisos_Texto;
            EXPECT_TRUE(told.startsWith(u"No hay en la base de datos ningún subtipo de este tipo de solución que cumpla "
                                        u"la exigencia.\r\n"_s))
                << c.what << ": " << told.toStdString();
            EXPECT_TRUE(told.endsWith(struck ? none : other)) << c.what << ": " << told.toStdString();
        }
    }
}

} // namespace

namespace {

// A page built for one type and then closed for another with nothing to choose no longer holds
// the first type's choice: going back to the first type builds its page again.
TEST_F(EmptyCatalogues, ATypeWithNothingToChooseForgetsTheEarlierType)
{
    changeDatabase(u"DELETE FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB02';"_s);
    ASSERT_TRUE(start());
    buildingType(0);
    int &remembered = ctx->state.Paso03_QB_Familia[1];
    open(3, 1, 1, [this] { EXPECT_GT(f().Paso03_QB_Combo01(1).listCount(), 0); });
    EXPECT_EQ(remembered, 1);
    modal.reply(u"ok"_s);
    open(3, 1, 2, [this] { EXPECT_FALSE(f().visible()); });
    EXPECT_EQ(remembered, 0);
    open(3, 1, 1, [this] {
        EXPECT_GT(f().Paso03_QB_Combo01(1).listCount(), 0);
        EXPECT_EQ(f().Paso03_QB_Combo01(1).listIndex(), -1);
        EXPECT_FALSE(f().fr3_Aceptar.enabled());
    });
}

} // namespace
