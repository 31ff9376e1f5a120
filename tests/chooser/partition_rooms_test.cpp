// The installation-room wall page of step 17b: wall type, leaves under the 44 dBA filter of TIPO
// B, code and levels, the covering combinations, and every tab keeping its own.

#include "partition_fixture.h"

#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The TIPO B subtypes of the catalogue that reach 44 dBA on the whole wall and on leaf H1.
const QString tipoBTail = u" AND Codigo_subtipos IN ('PV04.2', 'PV04.3', 'PV04.5')"_s;

constexpr int tipoBRows = 12;

// Twelve TIPO B combinations and two TRIPLE ones for a room beside two-leaf facades on an "lho"
// slab; row n of TIPO B holds c1 = n, c2 = n + 1 and so on, up to c9 = n + 7.
QString combinations()
{
    QString sql = u"DELETE FROM RI_PL_Hori;\n"_s;
    const auto row = [](const QString &wall, int n) {
        return u"INSERT INTO RI_PL_Hori VALUES ('lho', 'F2H', '', '%1', %2, %3, %4, %5, 'Trasdosado %6', %7, %8, %9, %10, 'Lana mineral');\n"_s
            .arg(wall)
            .arg(n)
            .arg(n + 1)
            .arg(n + 2)
            .arg(n + 3)
            .arg(n)
            .arg(n + 4)
            .arg(n + 5)
            .arg(n + 6)
            .arg(n + 7);
    };
    for (int n = 1; n <= tipoBRows; ++n)
        sql += row(u"TIPO B"_s, n);
    for (int n = 1; n <= 2; ++n)
        sql += row(u"TRIPLE"_s, 20 + n);
    return sql;
}

class InstallationRoomWallTest : public PartitionTest
{
protected:
    void SetUp() override
    {
        PartitionTest::SetUp();
        startWith(combinations() + uR"sql(
INSERT INTO Descripciones_Part_vert (ID, Codigo_solucion_tipo, H1, H2, H3, Codigo_subtipos,
  Masa_Pared_completa_Minima, Masa_Pared_completa_Media, Masa_Pared_completa_Maximo,
  RA_Pared_completa_Minima, RA_Pared_completa_Media, RA_Pared_completa_Maximo,
  Masa_H2_Minima, Masa_H2_Media, Masa_H2_Maxima, RA_H2_Minima, RA_H2_Media, RA_H2_Maxima) VALUES
  (45, 'PV05', 'LHGF(5-6)', 'LHGF(5-6)', 'LHGF(5-6)', 'PV05.6', 180, 190, 200, 40, 42, 43, 63, 68, 75, 35, 35, 36);
)sql"_s,
                  uR"sql(
INSERT INTO Descripciones_Part_vert (ID, Codigo_solucion_tipo, H1, H2, H3, Codigo_subtipos,
  Masa_Pared_completa_Minima, Masa_Pared_completa_Media, Masa_Pared_completa_Maximo,
  RA_Pared_completa_Minima, RA_Pared_completa_Media, RA_Pared_completa_Maximo,
  Masa_H2_Minima, Masa_H2_Media, Masa_H2_Maxima, RA_H2_Minima, RA_H2_Media, RA_H2_Maxima) VALUES
  (46, 'PV05', 'LH(7-9)', 'LM(11,5-13)', 'SIN CODIGO', NULL, 350, 384, NULL, 64, 66, NULL, 190, 210, NULL, 45, 46, NULL);
)sql"_s);
        ctx->state.Paso14_PH_temp = u"lho"_s;
        for (int tab : {1, 2})
            main().Paso17b_Option04(tab).setValue(true); // no single-leaf facade: F2H rows
    }

    // The tab's page with the wall type chosen (4 TIPO B, 5 TRIPLE).
    void chooseWall(int tab, int pv)
    {
        click(pv == 4 ? f().Frame_Paso17b_Opciones1(tab) : f().Frame_Paso17b_Opciones2(tab));
    }
};

TEST_F(InstallationRoomWallTest, TipoBOffersLeavesReachingFortyFourAndTheTabulatedCombinations)
{
    open(20, 1, 2, [&] {
        chooser::Form3 &w = f();
        EXPECT_FALSE(w.Frame_Paso17b_A2(1).visible());
        chooseWall(1, 4);
        EXPECT_TRUE(w.Frame_Paso17b_A2(1).visible());
        EXPECT_FALSE(w.Paso17b_Combo01(1).visible());
        // LP(11,5-13) (40 to 42) and LHGF(5-6) (35) never reach 44 on leaf H1.
        EXPECT_EQ(items(w.Paso17b_Combo02(1)), QStringList({u"LH(>=10)"_s, u"LM(11,5-13)"_s}));
        EXPECT_FALSE(w.Paso17b_Combo03(1).enabled());
        EXPECT_EQ(w.Paso17b_Label07(1).caption(), u"Masa de la hoja H1\r\n\r\n\r\n\r\nRA de la hoja H1"_s);
        EXPECT_EQ(w.Paso17b_Label10(1).caption(), QString());

        ui::ComboBox &list = w.Frame_Paso17b_Combo1(1);
        ASSERT_EQ(list.listCount(), tipoBRows);
        EXPECT_EQ(list.list(0), u"combinación nº 1"_s);
        EXPECT_EQ(list.list(11), u"combinación nº 12"_s);
        EXPECT_FALSE(w.Frame_Paso17b_Picture2(1).visible());

        pick(w.Paso17b_Combo02(1), u"LM(11,5-13)"_s);
        EXPECT_EQ(items(w.Paso17b_Combo03(1)), QStringList({u"LH(7-9)"_s, u"LHGF(5-6)"_s}));
        pick(w.Paso17b_Combo03(1), u"LHGF(5-6)"_s); // whole wall 43, 44, no maximum
        EXPECT_EQ(w.Paso17b_Text1(1).text(), u"PV04.3"_s);
        EXPECT_FALSE(w.Paso17b_PV_Opt_min(1).enabled());
        EXPECT_TRUE(w.Paso17b_PV_Opt_med(1).enabled());
        EXPECT_FALSE(w.Paso17b_PV_Opt_max(1).enabled());
        EXPECT_EQ(w.Paso17b_PV_Opt_max(1).caption(),
                  u"Valores Máximos: no disponibles en el catálogo."_s);

        click(w.Paso17b_PV_Opt_med(1));
        EXPECT_EQ(ctx->state.Paso17b_PV_m[1], 260);
        EXPECT_EQ(ctx->state.Paso17b_PV_RA[1], 44);
        EXPECT_EQ(w.Paso17b_Text2(1).text(), u"210"_s);
        EXPECT_EQ(w.Paso17b_Text3(1).text(), u"45"_s);
        EXPECT_TRUE(w.Frame_Paso17b_Picture2(1).visible());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());

        // More than nine combinations: the eleventh shows and stores its own row.
        pick(list, 10);
        EXPECT_EQ(w.Frame_Paso17b_Label01(1).caption(), u"Recubrimiento de suelo\r\nΔRA 11 dBA"_s);
        EXPECT_EQ(w.Frame_Paso17b_Label02(1).caption(), u"ΔLw 12 dB"_s);
        EXPECT_EQ(w.Frame_Paso17b_Label03(1).caption(), u"Falso techo\r\nΔRA 13 dBA"_s);
        EXPECT_EQ(w.Frame_Paso17b_Label05(1).caption(), u"Trasdosado de fachada\r\nTrasdosado 11"_s);
        EXPECT_EQ(w.Frame_Paso17b_Label10(1).caption(), u"Trasdosado de fachada\r\nLana mineral"_s);
        const ProjectState::CombinationRow &c = ctx->state.Paso17b_c[1];
        EXPECT_EQ(c[1], u" 11"_s);
        EXPECT_EQ(c[4], u" 14"_s);
        EXPECT_EQ(c[5], u"Trasdosado 11"_s);
        EXPECT_EQ(c[6], u" 15"_s);
        EXPECT_EQ(c[9], u" 18"_s);
        EXPECT_EQ(c[10], u"Lana mineral"_s);
        EXPECT_TRUE(w.fr3_Aceptar.enabled());

        // A new last leaf hides the panel, lists the combinations afresh and empties the values.
        pick(w.Paso17b_Combo03(1), u"LH(7-9)"_s);
        EXPECT_FALSE(w.Frame_Paso17b_Picture2(1).visible());
        EXPECT_EQ(list.listIndex(), -1);
        EXPECT_EQ(list.listCount(), tipoBRows);
        EXPECT_EQ(w.Frame_Paso17b_Label01(1).caption(), QString());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        EXPECT_EQ(ctx->state.Paso17b_c[1][1], u" 11"_s); // kept until the next pick

        // The wall type clicked again, already selected, keeps the page as it is.
        click(w.Paso17b_PV_Opt_min(1));
        pick(list, 2);
        EXPECT_TRUE(w.fr3_Aceptar.enabled());
        chooseWall(1, 4);
        EXPECT_EQ(w.Frame_Paso17b_Opciones1(1).value(), 1);
        EXPECT_EQ(w.Paso17b_Combo03(1).text(), u"LH(7-9)"_s);
        EXPECT_TRUE(w.Paso17b_PV_Opt_min(1).value());
        EXPECT_EQ(list.listIndex(), 2);
        EXPECT_TRUE(w.Frame_Paso17b_Picture2(1).visible());
        EXPECT_TRUE(w.fr3_Aceptar.enabled());
    });
    // Besides the readings of the types' rows (which wall types the room can take, and the
    // tail), every query carries the tail.
    for (const QString &q : catalogueQueries())
        EXPECT_TRUE(q.endsWith(tipoBTail) || q.endsWith(u"WHERE Codigo_solucion_tipo = 'PV04'"_s)
                    || q.endsWith(u"WHERE Codigo_solucion_tipo = 'PV05'"_s))
            << q.toStdString();
}

TEST_F(InstallationRoomWallTest, TripleHasNoRequirementButAMissingMaximum)
{
    open(20, 1, 2, [&] {
        chooser::Form3 &w = f();
        chooseWall(1, 5);
        EXPECT_EQ(w.Frame_Paso17b_Combo1(1).listCount(), 2);
        EXPECT_EQ(w.Paso17b_Label07(1).caption(), u"Masa de la hoja H2\r\n\r\n\r\n\r\nRA de la hoja H2"_s);
        pick(w.Paso17b_Combo01(1), u"LHGF(5-6)"_s);
        // LP(11,5-13) leads only to a subtype without its third leaf.
        EXPECT_EQ(items(w.Paso17b_Combo02(1)), QStringList({u"LHGF(5-6)"_s}));
        pick(w.Paso17b_Combo02(1), u"LHGF(5-6)"_s);
        pick(w.Paso17b_Combo03(1), u"LHGF(5-6)"_s); // whole wall 40, 42, 43
        EXPECT_EQ(w.Paso17b_Text1(1).text(), u"PV05.6"_s);
        for (ui::OptionButton *o : {&w.Paso17b_PV_Opt_min(1), &w.Paso17b_PV_Opt_med(1), &w.Paso17b_PV_Opt_max(1)})
            EXPECT_TRUE(o->enabled());

        pick(w.Paso17b_Combo01(1), u"LH(7-9)"_s);
        pick(w.Paso17b_Combo02(1), u"LP(11,5-13)"_s);
        pick(w.Paso17b_Combo03(1), u"LHGF(5-6)"_s); // PV05.2: no maximum
        EXPECT_TRUE(w.Paso17b_PV_Opt_min(1).enabled());
        EXPECT_FALSE(w.Paso17b_PV_Opt_max(1).enabled());
        click(w.Paso17b_PV_Opt_min(1));
        EXPECT_EQ(ctx->state.Paso17b_PV_RA[1], 58); // the whole wall
        EXPECT_EQ(w.Paso17b_Text3(1).text(), u"39"_s); // leaf H2

        // Typing in the second combo drops everything after it.
        type(w.Paso17b_Combo02(1), u"L"_s);
        EXPECT_EQ(w.Paso17b_Combo02(1).text(), QString());
        EXPECT_EQ(w.Paso17b_Combo03(1).text(), QString());
        EXPECT_FALSE(w.Paso17b_Combo03(1).enabled());
        EXPECT_EQ(w.Paso17b_Text1(1).text(), QString());
        EXPECT_FALSE(w.Paso17b_PV_Opt_min(1).visible());
        EXPECT_FALSE(w.Frame_Paso17b_Picture2(1).visible());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        EXPECT_EQ(ctx->state.Paso17b_PV_RA[1], 58);
    });
}

TEST_F(InstallationRoomWallTest, EachTabKeepsItsTailLevelsAndCombinations)
{
    open(20, 1, 2, [&] {
        chooser::Form3 &w = f();
        chooseWall(1, 4);
        pick(w.Paso17b_Combo02(1), u"LM(11,5-13)"_s);
        pick(w.Paso17b_Combo03(1), u"LH(7-9)"_s); // PV04.2: 60, 62, 63; leaf H1 46, 47, 48
        click(w.Paso17b_PV_Opt_min(1));
        EXPECT_EQ(ctx->state.Paso17b_PV_RA[1], 60);
    });
    open(20, 2, 2, [&] {
        chooser::Form3 &w = f();
        chooseWall(2, 5);
        pick(w.Paso17b_Combo01(2), u"LH(7-9)"_s);
        pick(w.Paso17b_Combo02(2), u"LP(11,5-13)"_s);
        pick(w.Paso17b_Combo03(2), u"LH(7-9)"_s); // PV05.1: 61, 62, 64
        EXPECT_EQ(w.Frame_Paso17b_Combo1(2).listCount(), 2);
    });
    catalogueQueries();
    open(20, 1, 2, [&] {
        chooser::Form3 &w = f();
        EXPECT_TRUE(w.fr3_Aceptar.enabled()); // the page was kept
        EXPECT_EQ(w.Paso17b_Text1(1).text(), u"PV04.2"_s);
        click(w.Paso17b_PV_Opt_max(1));
        EXPECT_EQ(ctx->state.Paso17b_PV_m[1], 335);
        EXPECT_EQ(ctx->state.Paso17b_PV_RA[1], 63);
        EXPECT_EQ(w.Paso17b_Text3(1).text(), u"48"_s);
        pick(w.Frame_Paso17b_Combo1(1), 11);
        EXPECT_EQ(ctx->state.Paso17b_c[1][1], u" 12"_s);
        EXPECT_EQ(ctx->state.Paso17b_c[2][1], QString());

        pick(w.Paso17b_Combo02(1), u"LH(>=10)"_s);
        EXPECT_EQ(items(w.Paso17b_Combo03(1)), QStringList({u"LH(7-9)"_s}));
    });
    const QStringList qs = catalogueQueries();
    ASSERT_EQ(qs.size(), 1);
    EXPECT_TRUE(qs.front().endsWith(tipoBTail));
}

TEST_F(InstallationRoomWallTest, ALeafWithoutACodedSubtypeIsNotListed)
{
    open(20, 1, 2, [&] {
        chooser::Form3 &w = f();
        chooseWall(1, 5);
        pick(w.Paso17b_Combo01(1), u"LH(7-9)"_s);
        pick(w.Paso17b_Combo02(1), u"LM(11,5-13)"_s);
        EXPECT_EQ(items(w.Paso17b_Combo03(1)), QStringList({u"LH(7-9)"_s}));
        pick(w.Paso17b_Combo03(1), u"LH(7-9)"_s);
        EXPECT_EQ(w.Paso17b_Text1(1).text(), u"PV05.3"_s);
        EXPECT_EQ(w.Paso17b_Label00(1).foreColor(), ui::rgb(255, 255, 255));
    });
}

TEST_F(InstallationRoomWallTest, WallPagesAndInstallationRoomTabsNeverQueryWithAnotherPagesTail)
{
    buildingType(1);
    ctx->req.Paso07_Consulta1_PV03_Ra_Pared = {0, 50, 0, 0, 0};
    open(7, 0, 3);
    open(20, 1, 2, [&] { chooseWall(1, 4); });
    open(20, 2, 2, [&] { chooseWall(2, 5); }); // TRIPLE: no tail at all
    catalogueQueries();

    // Both kept pages query with the tail they were set up with.
    open(20, 1, 2, [&] {
        EXPECT_EQ(items(f().Paso17b_Combo02(1)), QStringList({u"LH(>=10)"_s, u"LM(11,5-13)"_s}));
        pick(f().Paso17b_Combo02(1), u"LH(>=10)"_s);
    });
    QStringList qs = catalogueQueries();
    ASSERT_EQ(qs.size(), 1);
    EXPECT_TRUE(qs.front().endsWith(tipoBTail)) << qs.front().toStdString();

    open(7, 0, 3, [&] {
        pick(f().Paso07_PV_Combo02, u"LH(7-9)"_s);
        EXPECT_EQ(items(f().Paso07_PV_Combo03), QStringList({u"LH(7-9)"_s}));
    });
    qs = catalogueQueries();
    ASSERT_EQ(qs.size(), 1);
    EXPECT_TRUE(qs.front().endsWith(u" AND Codigo_subtipos IN ('PV03.1', 'PV03.3')"_s)) << qs.front().toStdString();
}

} // namespace

namespace {

// The values of a picked combination are readable: each tab's ten cells lie in two rows of
// 110 × 20 pixels, the facade linings' cells three rows high for a maker's long lining, and the
// three diagrams of the second page share one place.
TEST_F(PartitionTest, CombinationCellsAndValueDiagramsHaveTheirPlaces)
{
    startWith();
    chooser::Form3 &w = f();
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        const struct
        {
            const ui::Label &cell;
            double left, top, height = 20;
        } grid[] = {
            {w.Frame_Paso17b_Label01(tab), 4, 85},       {w.Frame_Paso17b_Label02(tab), 4, 105},
            {w.Frame_Paso17b_Label03(tab), 108, 85},     {w.Frame_Paso17b_Label04(tab), 108, 105},
            {w.Frame_Paso17b_Label05(tab), 222, 85, 60}, {w.Frame_Paso17b_Label06(tab), 330, 85},
            {w.Frame_Paso17b_Label07(tab), 330, 105},    {w.Frame_Paso17b_Label08(tab), 440, 85},
            {w.Frame_Paso17b_Label09(tab), 440, 105},    {w.Frame_Paso17b_Label10(tab), 550, 85, 60},
        };
        for (const auto &c : grid) {
            EXPECT_EQ((std::array<double, 4>{c.cell.left(), c.cell.top(), c.cell.width(), c.cell.height()}),
                      (std::array<double, 4>{c.left, c.top, 110, c.height}))
                << c.cell.displayName().toStdString();
            EXPECT_DOUBLE_EQ(c.cell.font().size, 6.2);
        }
    }
    // The value diagrams of B, C and D: their frame's top edge shows under the banner.
    for (int i = 0; i <= 2; ++i) {
        EXPECT_DOUBLE_EQ(w.Frame_Paso17b_BCD_Picture2(i).left(), 39);
        EXPECT_GE(w.Frame_Paso17b_BCD_Picture2(i).top(), w.Banner.top() + w.Banner.height() + 4);
    }
}

} // namespace
