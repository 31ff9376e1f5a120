// The rules that decide whether a value level reaches what its step states, and the catalogue
// subtypes each step offers by them.

#include "querytest.h"

#include "queries/levelrules.h"
#include "queries/queries.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using queries::Level;

TEST(LevelRules, FacadeLevelsByTypeAndBuilding)
{
    const struct
    {
        int tabMinimum, type, building, expected;
    } cases[] = {
        {40, 5, 0, 40},  // two leaves: the tab's minimum, whatever the building
        {40, 23, 0, 41}, // ventilated cavity: one more
        {40, 28, 0, 48}, // FC28, single leaf on a tall building
        {40, 28, 1, 48},
        {40, 28, 2, 41}, // independent semi-detached: no flanking requirement
        {40, 4, 0, 47},
        {40, 4, 3, 40},
        {50, 4, 0, 50},  // above 47 the tab's minimum decides
        {40, 25, -1, 47}, // no building type chosen yet: the clause holds
    };
    for (const auto &c : cases)
        EXPECT_EQ(queries::facadeLevelMinimum(c.tabMinimum, c.type, c.building), c.expected)
            << c.tabMinimum << " FC" << c.type << " building " << c.building;
}

TEST(LevelRules, WallLevelsReachATabulatedWallWithItsMassAndDecisiveLeaf)
{
    const queries::WallRule pv02{2, {{48, 250}, {52, 300}}};
    EXPECT_FALSE(pv02.reaches({240, 48, 0}));
    EXPECT_TRUE(pv02.reaches({255, 49, 0}));
    EXPECT_FALSE(pv02.reaches({245, 51, 0})) << "51 reaches 48 but not its 250 kg/m2, and stays below 52";
    EXPECT_TRUE(pv02.reaches({280, 51, 0}));
    EXPECT_TRUE(pv02.reaches({250, 48, 0}));
    EXPECT_FALSE(pv02.reaches({0, 0, 0})) << "a level the catalogue leaves out";

    const queries::WallRule pv04{4, {{44, 0}}};
    EXPECT_TRUE(pv04.reaches({300, 60, 44}));
    EXPECT_FALSE(pv04.reaches({300, 60, 42}));
    EXPECT_FALSE(pv04.reaches({300, 43, 45}));

    const queries::WallRule none{3, {}};
    EXPECT_FALSE(none.reaches({300, 60, 0})) << "no wall admitted, none reaches";
    EXPECT_EQ(pv02.leastRA(), 48);

    EXPECT_EQ(queries::whyLevelFallsShort(pv02, {240, 48, 0}),
              u"las tablas de combinaciones piden a una separadora de 48 dBA al menos 250 kg/m² y este nivel tiene 240 kg/m²"_s);
    EXPECT_EQ(queries::whyLevelFallsShort(pv04, {300, 60, 42}),
              u"su hoja H1 da 42 dBA y las tablas de combinaciones piden a la hoja decisiva al menos 44 dBA"_s);
    EXPECT_EQ(queries::whyLevelFallsShort(pv02, {300, 47, 0}), QString()) << "its RA alone falls short";
    EXPECT_EQ(queries::whyLevelFallsShort(pv02, {255, 49, 0}), QString()) << "it reaches";
}

// The PV02 walls of a step are those of its list, with the mass the reading kept beside each.
TEST(LevelRules, PV02RuleTakesTheListAndTheMassesKept)
{
    Requirements req;
    req.Paso07_Consulta1_PV02noZC_Ra_Pared = {0, 48, 52};
    req.Paso07_Consulta1_PV02siZC_Ra_Pared = {0, 52, 0};
    req.pv02Walls[7][0] = {{48, 250}, {52, 300}};
    req.pv02Walls[7][1] = {{52, 310}};
    EXPECT_EQ(queries::wallRule(req, 7, 2, 7).walls, (std::vector<TabulatedWall>{{48, 250}, {52, 300}}));
    EXPECT_EQ(queries::wallRule(req, 7, 2, 6).walls, (std::vector<TabulatedWall>{{52, 310}}));
    EXPECT_EQ(queries::wallRule(req, 7, 2, 0).walls, (std::vector<TabulatedWall>{{48, 250}, {52, 300}}));
    // Steps 8 and 11 keep one value, the least; the rule keeps every wall the reading found.
    req.Paso08_Consulta1_PV02_Ra_Pared = 45;
    req.pv02Walls[8][0] = {{48, 230}, {45, 260}};
    EXPECT_EQ(queries::wallRule(req, 8, 2, 0).walls, (std::vector<TabulatedWall>{{48, 230}, {45, 260}}));
    // A list without masses kept asks none.
    req.Paso10_Consulta1_PV03_Ra_Pared = {0, 50, 54, 0, 0};
    EXPECT_EQ(queries::wallRule(req, 10, 3, 0).walls, (std::vector<TabulatedWall>{{50, 0}, {54, 0}}));
    EXPECT_TRUE(queries::wallRule(req, 7, 1, 0).walls.empty()) << "PV01 is no separating wall";
}

class Catalogue : public QueryTest
{
};

// Only the subtypes whose leaves and code are given and one of whose levels reaches the rule; on
// steps 8 and 11 never a PV02 of one foot.
TEST_F(Catalogue, SeparatingWallsOfferedByTheRule)
{
    database(partitionCatalogue({
        u"1, 'PV02', 'LM', NULL, NULL, 'PV02.1', 200, 240, 255, 47, 48, 49, 0, 0, 0, NULL, NULL, NULL"_s,
        u"2, 'PV02', 'LP(24-28)', NULL, NULL, 'PV02.2', 280, 310, NULL, 51, 52, NULL, 0, 0, 0, NULL, NULL, NULL"_s,
        u"3, 'PV02', 'BC', NULL, NULL, '', 300, 310, 320, 60, 61, 62, 0, 0, 0, NULL, NULL, NULL"_s,
        u"4, 'PV02', NULL, NULL, NULL, 'PV02.4', 300, 310, 320, 60, 61, 62, 0, 0, 0, NULL, NULL, NULL"_s,
        u"5, 'PV05', 'LH', 'LM', '', 'PV05.1', 300, 310, 320, 60, 61, 62, 37, 37, 37, 45, 46, 47"_s,
    }));
    const auto accepted = [&](int paso, int family, std::vector<TabulatedWall> walls) {
        return queries::acceptedSeparatingWalls(*ctx, paso, queries::WallRule{family, std::move(walls)});
    };
    EXPECT_EQ(accepted(7, 2, {{48, 250}}), (QStringList{u"PV02.1"_s, u"PV02.2"_s})) << "LM at its maximum, 255";
    EXPECT_EQ(accepted(7, 2, {{48, 260}}), (QStringList{u"PV02.2"_s}));
    EXPECT_EQ(accepted(8, 2, {{48, 250}}), (QStringList{u"PV02.1"_s}));
    EXPECT_EQ(accepted(7, 5, {{40, 0}}), QStringList()) << "no third leaf";
    EXPECT_EQ(queries::amongSubtypes({u"PV02.1"_s, u"PV0'2"_s}), u" AND Codigo_subtipos IN ('PV02.1', 'PV0''2')"_s);
    EXPECT_EQ(queries::amongSubtypes({}), u" AND 0 = 1"_s);
}

// The floor's requirement is that of an opaque element without openings for the site's
// D2m,nT,Atr, with the aircraft increase (34 and 41 are 30 and 37 in an aircraft zone); none is
// offered while that is unknown.
TEST_F(Catalogue, OutdoorFloorsReachTheMinimumOfAnOpaqueElement)
{
    database(uR"sql(
CREATE TABLE Descripciones_Suelos_Cto_Aire_ext (ID INTEGER, Codigo_solucion_tipo TEXT COLLATE NOCASE,
  Soportes_resistentes TEXT COLLATE NOCASE, Codigo_subtipos TEXT COLLATE NOCASE, m INTEGER, RA INTEGER);
INSERT INTO Descripciones_Suelos_Cto_Aire_ext VALUES (1, 'SA01', 'Ligero', 'SA01.1', 140, 36),
  (2, 'SA01', 'Medio', 'SA01.2', 330, 44), (3, 'SA01', 'Pesado', 'SA01.3', 510, 54), (4, 'SA01', NULL, 'SA01.4', 600, 60);
)sql"_s);
    const struct
    {
        int d2m, minimum;
        QStringList offered;
    } cases[] = {
        {0, 0, {}},
        {30, 37, {u"SA01.2"_s, u"SA01.3"_s}},
        {34, 41, {u"SA01.2"_s, u"SA01.3"_s}},
        {37, 44, {u"SA01.2"_s, u"SA01.3"_s}},
        {41, 48, {u"SA01.3"_s}},
        {42, 49, {u"SA01.3"_s}},
        {47, 54, {u"SA01.3"_s}},
    };
    for (const auto &c : cases) {
        ctx->req.Paso06_D2m_nT_Atr = c.d2m;
        EXPECT_EQ(queries::outdoorFloorMinimum(ctx->req), c.minimum) << c.d2m;
        EXPECT_EQ(queries::acceptedOutdoorFloors(*ctx), c.offered) << c.d2m;
        EXPECT_EQ(queries::outdoorFloorRequirement(*ctx).isEmpty(), c.minimum == 0) << c.d2m;
    }

    // The step strikes SA01 and its note gives the requirement.
    ctx->req.Paso06_D2m_nT_Atr = 47;
    ctx->req.ldAsClassified = 75.5;
    queries::Consulta_Paso06(*ctx, 1);
    EXPECT_EQ(f().Paso06_ST1(1).value(), 0);
    EXPECT_EQ(ctx->req.Paso06_RA_Minimo[1], 54);
    database(u"CREATE TABLE Descripciones_Suelos_Cto_Aire_ext (ID INTEGER, Codigo_solucion_tipo TEXT, "
             u"Soportes_resistentes TEXT, Codigo_subtipos TEXT, m INTEGER, RA INTEGER);"_s);
    queries::Consulta_Paso06(*ctx, 1);
    EXPECT_EQ(f().Paso06_ST1(1).value(), 2);
    EXPECT_EQ(queries::struckNote(ctx->req.struck[6][1]),
              u"Este suelo debe alcanzar un RA de 54 dBA, el de una fachada sin huecos para su D2m,nT,Atr de 47 dBA (el de "
              u"la tabla 2.1 para un Ld de 75,5 dBA).\r\n\r\nSA01 queda tachado: "
              u"ningún suelo de la base de datos lo alcanza.\r\n\r\nCon esta base de datos no se puede diseñar este "
              u"suelo: emplee una que lo tenga."_s);

    // In an aircraft zone the note names the 4 dBA added to the requirement of the site's Ld.
    f().Paso00_Option02(0).setValue(true);
    ctx->req.Paso06_D2m_nT_Atr = 41;
    ctx->req.ldAsClassified = 66;
    queries::Consulta_Paso06(*ctx, 1);
    EXPECT_EQ(ctx->req.Paso06_RA_Minimo[1], 48);
    EXPECT_EQ(ctx->req.struck[6][1].opening,
              u"Este suelo debe alcanzar un RA de 48 dBA, el de una fachada sin huecos para su D2m,nT,Atr de 41 dBA (37 dBA "
              u"de la tabla 2.1 para un Ld de 66 dBA y 4 más por la zona de aeronaves)."_s);
    EXPECT_EQ(queries::outdoorFloorRequirement(*ctx), ctx->req.struck[6][1].opening) << "the same whether struck or not";
}

// Interior partitions: 33 dBA; on a semi-detached house whose partitions meet a PV02 wall, the
// section on the slab only above 42 dBA, and the banded one (BC14) where the walls admit it.
TEST_F(Catalogue, InteriorPartitionsOnASemiDetachedHouseWithAPV02Wall)
{
    database(partitionCatalogue({
                 u"1, 'PV01', 'BC14', NULL, NULL, 'PV01.1', 155, 170, 185, 41, 43, 44, 41, 41, 43, NULL, NULL, NULL"_s,
                 u"2, 'PV01', 'LH(7-9)', NULL, NULL, 'PV01.2', 95, 102, 110, 38, 38, 39, 37, 37, 38, NULL, NULL, NULL"_s,
                 u"3, 'PV01', 'LHGF(5-6)', NULL, NULL, 'PV01.3', 78, 83, NULL, 31, 32, NULL, 30, 31, NULL, NULL, NULL, NULL"_s,
             })
             + combination(u"31_AD_PL_Cviv_F2H"_s, {u"Campo2=48 Campo3=230 Campo25=3 Campo13=38"_s}));
    buildingType(1);
    envelope(10000, 45);
    f().Menu_Pasos(7).setEnabled(true);
    // No PV02 wall: every partition that reaches 33.
    f().Paso07_Option01(3).setValue(1);
    EXPECT_FALSE(queries::partitionsMeetPV02(*ctx));
    EXPECT_EQ(queries::acceptedInteriorPartitions(*ctx, 2), (QStringList{u"PV01.1"_s, u"PV01.2"_s}));
    EXPECT_TRUE(queries::partitionRule(*ctx, 2).reaches({102, 38, 0}));

    // A PV02 wall the tables admit BC14 with.
    f().Paso07_Option01(3).setValue(0);
    f().Paso07_Option01(2).setValue(1);
    ctx->state.Paso07.m_Consulta = 240;
    ctx->state.Paso07.RA_Consulta = 48;
    EXPECT_TRUE(queries::partitionsMeetPV02(*ctx));
    EXPECT_TRUE(queries::bc14Admitted(*ctx));
    EXPECT_EQ(queries::acceptedInteriorPartitions(*ctx, 2), (QStringList{u"PV01.1"_s})) << "only above 42";
    EXPECT_FALSE(queries::partitionRule(*ctx, 2).reaches({155, 41, 0}));
    EXPECT_TRUE(queries::partitionRule(*ctx, 2).reaches({170, 43, 0}));
    EXPECT_TRUE(queries::partitionRule(*ctx, 1).reaches({155, 41, 0})) << "with bands 33 is enough";
    f().Paso13_Option01(1).setValue(0);
    f().Paso13_Option01(2).setValue(0);
    queries::Consulta_Paso13(*ctx);
    EXPECT_EQ(f().Paso13_Option01(1).value(), 0);
    EXPECT_EQ(f().Paso13_Option01(2).value(), 0);
    EXPECT_EQ(queries::struckNote(ctx->req.struck[13][0]), QString()) << "nothing is struck";

    // A wall whose mass the tables do not admit BC14 with: both sections struck, the note says why.
    ctx->state.Paso07.m_Consulta = 200;
    EXPECT_FALSE(queries::bc14Admitted(*ctx));
    EXPECT_TRUE(queries::acceptedInteriorPartitions(*ctx, 2).isEmpty());
    queries::Consulta_Paso13(*ctx);
    EXPECT_EQ(f().Paso13_Option01(1).value(), 2);
    EXPECT_EQ(f().Paso13_Option01(2).value(), 2);
    EXPECT_EQ(queries::struckNote(ctx->req.struck[13][0]),
              u"Los tabiques que acometen contra una separadora PV02 llevan bandas elásticas salvo si su RA supera 42 "
              u"dBA.\r\n\r\n«Tabique sobre bandas elásticas» queda tachado: las combinaciones de las separadoras PV02 elegidas no "
              u"admiten el tabique BC14 sobre bandas elásticas. Elija otra separadora que no sea PV02 en el paso 7, o "
              u"emplee una base de datos con tabiques de más aislamiento.\r\n\r\n«Tabique apoyado sobre el forjado» queda "
              u"tachado: contra una separadora PV02 un tabique sin bandas elásticas debe superar 42 dBA, y ninguno de la "
              u"base de datos los supera (el mejor llega a 39 dBA). Elija otra separadora que no sea PV02 en el paso 7, o emplee una base de datos "
              u"con tabiques de más aislamiento."_s)
        << "the step whose PV02 they meet is named, the only one reached";
}

} // namespace
