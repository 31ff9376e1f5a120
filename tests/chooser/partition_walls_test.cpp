// The separating-wall pages (steps 7, 8, 10, 11) on our own catalogue: the leaf chain, the code
// and value levels, and each page keeping its own query tail.

#include "partition_fixture.h"

#include "chooser/partitionpages.h"
#include "chooser/partitionwallpage.h"
#include "shell/noticewindow.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The PV05 subtypes whose leaf H2 reaches 38 and whose three leaves are given.
const QString pv05Tail38 = u" AND Codigo_subtipos IN ('PV05.1', 'PV05.2', 'PV05.3')"_s;
// The PV03 subtypes that reach 50 with both leaves given.
const QString pv03Tail50 = u" AND Codigo_subtipos IN ('PV03.1', 'PV03.3')"_s;

std::array<bool, 3> enabled(const std::array<ui::OptionButton *, 3> &options)
{
    return {options[0]->enabled(), options[1]->enabled(), options[2]->enabled()};
}

TEST_F(PartitionTest, ThreeLeavesAreChosenOneAfterTheOtherUnderThePageTail)
{
    startWith();
    buildingType(1);
    ctx->req.Paso07_Consulta1_PV04y5_Ra_Pared = {0, 38, 0, 0, 0};
    open(7, 0, 5, [&] {
        chooser::Form3 &w = f();
        EXPECT_TRUE(w.Paso07_PV_Combo01.visible());
        EXPECT_TRUE(w.Paso07_PV_Combo02.visible());
        EXPECT_FALSE(w.Paso07_PV_Combo02.enabled());
        EXPECT_FALSE(w.Paso07_PV_Combo03.enabled());
        EXPECT_EQ(w.Paso07_PV_Label(2).caption(), u"PV05"_s);
        // LHGF(5-6) leads only to a subtype without its third leaf.
        EXPECT_EQ(items(w.Paso07_PV_Combo01), QStringList({u"LH(7-9)"_s}));

        pick(w.Paso07_PV_Combo01, u"LH(7-9)"_s);
        EXPECT_TRUE(w.Paso07_PV_Combo02.enabled());
        EXPECT_EQ(w.Paso07_PV_Combo02.text(), QString());
        EXPECT_EQ(items(w.Paso07_PV_Combo02), QStringList({u"LM(11,5-13)"_s, u"LP(11,5-13)"_s}));
        EXPECT_FALSE(w.Paso07_PV_Combo03.enabled());

        pick(w.Paso07_PV_Combo02, u"LP(11,5-13)"_s);
        // Rows of the other H1 or H2 stay out; an empty H3 is no item.
        EXPECT_EQ(items(w.Paso07_PV_Combo03), QStringList({u"LH(7-9)"_s, u"LHGF(5-6)"_s}));
        EXPECT_FALSE(w.Paso07_PV_Opt_min.visible());

        pick(w.Paso07_PV_Combo03, u"LHGF(5-6)"_s);
        EXPECT_EQ(w.Paso07_PV_Text01.text(), u"PV05.2"_s);
        EXPECT_TRUE(w.Paso07_PV_Opt_med.visible());
        EXPECT_TRUE(w.Paso07_PV_Label(13).visible());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        EXPECT_EQ(w.Paso07_PV_Opt_min.caption(),
                  u"Valores Mínimos: m 241 kg/m² / RA 58 dBA garantizados por TODOS los ladrillos del mercado."_s);
    });
    // The set-up reads the type's rows for the tail; the two fillers and the lookup carry it.
    const QString head = u" FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo = 'PV05'"_s;
    EXPECT_EQ(catalogueQueries(),
              QStringList({u"SELECT *"_s + head, u"SELECT DISTINCT H1"_s + head + pv05Tail38,
                           u"SELECT DISTINCT H2"_s + head + u" AND H1 = 'LH(7-9)'"_s + pv05Tail38,
                           u"SELECT DISTINCT H3"_s + head + u" AND H1 = 'LH(7-9)' AND H2 = 'LP(11,5-13)'"_s + pv05Tail38,
                           u"SELECT *"_s + head + u" AND H1 = 'LH(7-9)' AND H2 = 'LP(11,5-13)' AND H3 = 'LHGF(5-6)'"_s
                               + pv05Tail38}));
}

TEST_F(PartitionTest, TypingInALeafComboEmptiesItAndEverythingAfterIt)
{
    startWith();
    buildingType(1);
    ctx->req.Paso07_Consulta1_PV04y5_Ra_Pared = {0, 38, 0, 0, 0};
    open(7, 0, 5, [&] {
        chooser::Form3 &w = f();
        pick(w.Paso07_PV_Combo01, u"LH(7-9)"_s);
        pick(w.Paso07_PV_Combo02, u"LP(11,5-13)"_s);
        pick(w.Paso07_PV_Combo03, u"LH(7-9)"_s);
        click(w.Paso07_PV_Opt_med);
        EXPECT_TRUE(w.fr3_Aceptar.enabled());
        const int chosenRA = ctx->state.Paso07.PV_RA;
        enableAllSteps();
        catalogueQueries();

        type(w.Paso07_PV_Combo01, u"x"_s);
        for (ui::ComboBox *c : {&w.Paso07_PV_Combo01, &w.Paso07_PV_Combo02, &w.Paso07_PV_Combo03})
            EXPECT_EQ(c->text(), QString());
        EXPECT_FALSE(w.Paso07_PV_Combo02.enabled());
        EXPECT_FALSE(w.Paso07_PV_Combo03.enabled());
        EXPECT_EQ(w.Paso07_PV_Combo03.listCount(), 2); // lists stay as they were
        EXPECT_EQ(w.Paso07_PV_Text01.text(), QString());
        EXPECT_EQ(w.Paso07_PV_Label(5).foreColor(), ui::rgb(180, 180, 180));
        for (ui::OptionButton *o : levels(7)) {
            EXPECT_FALSE(o->visible());
            EXPECT_FALSE(o->value());
        }
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        EXPECT_TRUE(catalogueQueries().isEmpty());
        EXPECT_TRUE(disabledSteps().contains(8));
        EXPECT_FALSE(disabledSteps().contains(7));
        // The stored choice stays until a level is chosen again.
        EXPECT_EQ(ctx->state.Paso07.PV_RA, chosenRA);
    });
}

TEST_F(PartitionTest, LevelsBelowTheRequirementAreDisabledAndAnEqualOneIsNot)
{
    startWith();
    buildingType(1);
    ctx->req.Paso08_Consulta1_PV03_Ra_Pared = {0, 45, 0, 0, 0};
    open(8, 0, 3, [&] {
        chooser::Form3 &w = f();
        EXPECT_FALSE(w.Paso08_PV_Combo01.visible());
        EXPECT_EQ(items(w.Paso08_PV_Combo02), QStringList({u"LH(7-9)"_s, u"LH(>=10)"_s}));
        pick(w.Paso08_PV_Combo02, u"LH(7-9)"_s);
        EXPECT_EQ(items(w.Paso08_PV_Combo03), QStringList({u"LH(7-9)"_s})); // LHGF(5-6) falls short
        // Subtype PV03.1: RA 45, 50 and no maximum; the threshold is read at each lookup.
        const struct
        {
            int threshold;
            std::array<bool, 3> enabled;
        } cases[] = {{45, {true, true, false}}, {48, {false, true, false}}, {50, {false, true, false}}, {51, {false, false, false}}};
        for (const auto &c : cases) {
            ctx->req.Paso08_Consulta1_PV03_Ra_Pared[1] = c.threshold;
            // The same leaf again changes nothing: the second leaf is chosen anew first.
            pick(w.Paso08_PV_Combo02, u"LH(>=10)"_s);
            pick(w.Paso08_PV_Combo02, u"LH(7-9)"_s);
            // A subtype with no level to choose is told; the page stays for another leaf.
            const bool none = c.enabled == std::array<bool, 3>{};
            if (none)
                modal.reply(u"ok"_s);
            const qsizetype opened = modal.opened().size();
            pick(w.Paso08_PV_Combo03, u"LH(7-9)"_s);
            EXPECT_EQ(enabled(levels(8)), c.enabled) << "threshold " << c.threshold;
            EXPECT_EQ(modal.opened().size() - opened, none ? 1 : 0) << "threshold " << c.threshold;
            if (none) {
                EXPECT_EQ(ctx->form4->Avisos_Texto, u"Ningún nivel de valores de este subtipo alcanza el RA exigido "
                                                    u"(51 dBA).\r\nElija otra opción de la lista."_s);
            }
            EXPECT_TRUE(w.visible());
        }
        EXPECT_EQ(w.Paso08_PV_Text01.text(), u"PV03.1"_s);
        EXPECT_EQ(w.Paso08_PV_Opt_max.caption(),
                  u"Valores Máximos: no disponibles en el catálogo."_s);
        EXPECT_EQ(ctx->state.Paso08.RA_Pared_completa, (Levels3{45, 50, 0}));
    });
}

// A level the catalogue leaves out (a Null maximum) is never offered: choosing it would store nothing.
TEST_F(PartitionTest, AMissingMaximumIsNeverOffered)
{
    startWith();
    buildingType(1);
    for (int paso : {7, 10}) {
        ctx->req.Paso07_Consulta1_PV04y5_Ra_Pared = {0, 40, 0, 0, 0};
        ctx->req.Paso10_Consulta1_PV04y5_Ra_Pared = {0, 40, 0, 0};
        open(paso, 0, 4, [&, paso] {
            chooser::Form3 &w = f();
            ui::ComboBox &h1 = paso == 7 ? w.Paso07_PV_Combo02 : w.Paso10_PV_Combo02;
            ui::ComboBox &h2 = paso == 7 ? w.Paso07_PV_Combo03 : w.Paso10_PV_Combo03;
            pick(h1, u"LM(11,5-13)"_s);
            pick(h2, u"LHGF(5-6)"_s);
            EXPECT_FALSE(levels(paso)[2]->enabled()) << "step " << paso;
            EXPECT_TRUE(levels(paso)[1]->enabled());
        });
    }
}

TEST_F(PartitionTest, ALevelOfALeafDecidedWallStoresTheWholeWallAndTheLeafForTheSearches)
{
    startWith();
    buildingType(1);
    ctx->req.Paso07_Consulta1_PV04y5_Ra_Pared = {0, 44, 0, 0, 0};
    open(7, 0, 4, [&] {
        chooser::Form3 &w = f();
        // Leaf H1 decides: LP(11,5-13) (40 to 42) and LHGF(5-6) (35) fall short; LH(>=10) reaches
        // 44 at its maximum only.
        EXPECT_EQ(items(w.Paso07_PV_Combo02), QStringList({u"LH(>=10)"_s, u"LM(11,5-13)"_s}));
    });

    // PV04 decides by leaf H1, PV05 by leaf H2; the whole wall is what the reports print.
    const struct
    {
        int paso, family;
        QStringList leaves; // combos 1..3, empty where the type has no such combo
        QString code, leafCaption;
        int level;
        std::array<int, 4> stored; // PV_m, PV_RA, m_Consulta, RA_Consulta
    } cases[] = {
        {7, 4, {QString(), u"LM(11,5-13)"_s, u"LH(7-9)"_s}, u"PV04.2"_s, u" Masa de la hoja H1"_s, 1, {312, 62, 225, 47}},
        {11, 5, {u"LH(7-9)"_s, u"LP(11,5-13)"_s, u"LH(7-9)"_s}, u"PV05.1"_s, u" Masa de la hoja H2"_s, 2, {335, 64, 145, 41}},
    };
    for (const auto &c : cases) {
        // Set before each opening: the clearing of the later steps recomputes their lists.
        ctx->req.Paso11_Consulta1_PV04y5_Ra_Pared = {0, 38, 0, 0};
        open(c.paso, 0, c.family, [&] {
            chooser::Form3 &w = f();
            const chooser::WallPage p = chooser::wallPage(*ctx, c.paso);
            for (int i = 1; i <= 3; ++i)
                if (!c.leaves[i - 1].isEmpty())
                    pick(*p.Combo[std::size_t(i)], c.leaves[i - 1]);
            EXPECT_EQ(p.Text01.text(), c.code);
            enableAllSteps();
            click(*levels(c.paso)[std::size_t(c.level)]);
            const SeparatingWallState &s = p.state;
            EXPECT_EQ((std::array<int, 4>{s.PV_m, s.PV_RA, s.m_Consulta, s.RA_Consulta}), c.stored) << c.code.toStdString();
            EXPECT_EQ(p.Text02(0).text(), QString::number(c.stored[2]));
            EXPECT_EQ(p.Text02(1).text(), QString::number(c.stored[3]));
            EXPECT_TRUE(p.Text02(1).visible());
            // The values shown are the values stored: the user cannot type over them.
            for (int i : {0, 1}) {
                ui::TextBox &box = p.Text02(i);
                type(box, u"7x"_s);
                EXPECT_EQ(ui::user::paste(box, u"9"_s), QString());
                EXPECT_EQ(box.text(), QString::number(c.stored[std::size_t(2 + i)]));
            }
            EXPECT_TRUE(p.Label(12).visible());
            EXPECT_EQ(p.Label(12).caption(), c.leafCaption);
            EXPECT_TRUE(w.fr3_Aceptar.enabled());
            EXPECT_TRUE(disabledSteps().contains(p.resetFrom));
            EXPECT_FALSE(disabledSteps().contains(c.paso));
        });
    }
}

TEST_F(PartitionTest, ALeafWithoutACodedSubtypeIsNotListed)
{
    startWith();
    buildingType(1); // no shared-wall question
    ctx->req.Paso07_Consulta1_PV02noZC_Ra_Pared = {0, 48, 0};
    open(7, 0, 2, [&] {
        chooser::Form3 &w = f();
        EXPECT_EQ(ctx->form3->Paso07_PV02_Resp, 7);
        // "SIN CODIGO" has no subtype code, and the rows without a leaf have nothing to list.
        EXPECT_EQ(items(w.Paso07_PV_Combo03),
                  QStringList({u"LHX'O"_s, u"LM(11,5-13)"_s, u"LP(11,5-13) + LP(11,5-13)"_s, u"LP(24-28)"_s}));
        pick(w.Paso07_PV_Combo03, u"LP(24-28)"_s);
        EXPECT_EQ(w.Paso07_PV_Text01.text(), u"PV02.3"_s);
        EXPECT_EQ(w.Paso07_PV_Label(5).backColor(), ui::rgb(255, 102, 0));

        // A leaf with an apostrophe finds its subtype.
        pick(w.Paso07_PV_Combo03, u"LHX'O"_s);
        EXPECT_EQ(w.Paso07_PV_Text01.text(), u"PV02.7"_s);
        EXPECT_TRUE(w.Paso07_PV_Opt_min.enabled());
        EXPECT_EQ(w.Paso07_PV_Label(5).foreColor(), ui::rgb(255, 255, 255));
    });
    EXPECT_TRUE(catalogueQueries().filter(u"H1 = 'LHX''O'"_s).size() == 1);
}

TEST_F(PartitionTest, EachPageQueriesWithItsOwnTailAfterAnotherPageWasSetUp)
{
    startWith();
    buildingType(1);
    ctx->req.Paso07_Consulta1_PV03_Ra_Pared = {0, 50, 0, 0, 0};
    open(7, 0, 3);
    // The step-8 page is set up afterwards with a stricter requirement.
    ctx->req.Paso08_Consulta1_PV03_Ra_Pared = {0, 54, 0, 0, 0};
    open(8, 0, 3);
    catalogueQueries();
    // Step 7 reopened for the same type keeps its page, and its queries keep its tail.
    open(7, 0, 3, [&] {
        chooser::Form3 &w = f();
        EXPECT_TRUE(catalogueQueries().isEmpty());
        pick(w.Paso07_PV_Combo02, u"LH(7-9)"_s);
        EXPECT_EQ(items(w.Paso07_PV_Combo03), QStringList({u"LH(7-9)"_s}));
        pick(w.Paso07_PV_Combo03, u"LH(7-9)"_s);
        EXPECT_EQ(w.Paso07_PV_Text01.text(), u"PV03.1"_s);
    });
    const QStringList qs = catalogueQueries();
    ASSERT_EQ(qs.size(), 2);
    for (const QString &q : qs)
        EXPECT_TRUE(q.endsWith(pv03Tail50)) << q.toStdString();
}

TEST_F(PartitionTest, TheFirstLeafComboIsEnabledWhateverTypeThePageHadBefore)
{
    startWith();
    buildingType(1);
    ctx->req.Paso07_Consulta1_PV03_Ra_Pared = {0, 50, 0, 0, 0};
    ctx->req.Paso07_Consulta1_PV02noZC_Ra_Pared = {0, 48, 0};
    open(7, 0, 3, [&] { EXPECT_FALSE(f().Paso07_PV_Combo03.enabled()); });
    open(7, 0, 2, [&] {
        chooser::Form3 &w = f();
        EXPECT_FALSE(w.Paso07_PV_Combo02.visible());
        EXPECT_TRUE(w.Paso07_PV_Combo03.enabled());
        EXPECT_EQ(w.Paso07_PV_Combo03.listCount(), 4);
        pick(w.Paso07_PV_Combo03, u"LM(11,5-13)"_s);
        EXPECT_EQ(w.Paso07_PV_Text01.text(), u"PV02.2"_s);
    });
}

TEST_F(PartitionTest, EveryPageClearsTheStepsAfterItsOwnAndNotItsOwn)
{
    startWith();
    buildingType(0);
    const struct
    {
        int paso, resetFrom;
    } cases[] = {{7, 8}, {8, 9}, {10, 11}, {11, 12}};
    for (const auto &c : cases) {
        // Any PV03 wall reaches the step's tables.
        for (auto *list : {&ctx->req.Paso07_Consulta1_PV03_Ra_Pared, &ctx->req.Paso08_Consulta1_PV03_Ra_Pared,
                           &ctx->req.Paso10_Consulta1_PV03_Ra_Pared, &ctx->req.Paso11_Consulta1_PV03_Ra_Pared})
            *list = {0, 40, 0, 0, 0};
        open(c.paso, 0, 3, [&] {
            const chooser::WallPage p = chooser::wallPage(*ctx, c.paso);
            pick(*p.Combo[2], u"LH(7-9)"_s);
            enableAllSteps();
            type(*p.Combo[2], u"L"_s);
            EXPECT_EQ(p.Combo[2]->text(), QString()) << "step " << c.paso;
            const QList<int> off = disabledSteps();
            EXPECT_FALSE(off.contains(c.paso)) << "step " << c.paso;
            EXPECT_FALSE(off.contains(c.resetFrom - 1)) << "step " << c.paso;
            for (int later = c.resetFrom; later <= 19; ++later)
                EXPECT_TRUE(off.contains(later)) << "step " << c.paso << " leaves " << later;
        });
    }
}

} // namespace
