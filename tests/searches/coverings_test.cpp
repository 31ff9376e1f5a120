// The covering searches of step 15: the tables each step searches, the class from the depth
// text, the limits taken over each whole table, the row choice, the ceiling improvement under a
// TC41 roof, the under-roof display and the trace blocks.

#include "combinationfixture.h"

#include "searches/combinationtables.h"
#include "searches/searches.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

class CoveringTest : public CombinationTest
{
protected:
    // The table line of the last trace block that starts with heading ("a)" or "b)").
    QString tableLine(const QString &heading)
    {
        QString found = u"(no line)"_s;
        for (const QString &line : trace().split(u"\r\n"_s)) {
            if (line.startsWith(heading))
                found = line.mid(heading.size());
        }
        return found;
    }
};

// ---- Class ladder ---------------------------------------------------------------------------------

TEST(ClassLadder, DepthTextGivesTheClassLimit)
{
    const struct
    {
        QString depth;
        int limit;
    } cases[] = {
        {u"3.5"_s, 3}, {u"3.49"_s, 2}, {u"3"_s, 2},   {u"2.99"_s, 1}, {u"2.5"_s, 1},   {u"2.4"_s, 3},
        {u""_s, 3},    {u"abc"_s, 3},  {u"3,7"_s, 2}, {u"3.5.1"_s, 3}, {u"12"_s, 3}, {u" 2.7"_s, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(searches::depthClassLimit(c.depth), c.limit) << c.depth.toStdString();
}

TEST_F(CoveringTest, EachStepReadsItsOwnDepth)
{
    tables({});
    wall(7, 3, 50, 0, u"4"_s);
    wall(8, 3, 50, 0, u"3.2"_s);
    wall(10, 4, 44, 0, u"2.6"_s);
    wall(11, 2, 45, 200, u"abc"_s);
    roof(50, u"TC21"_s);
    searches::Paso15_RecubrimientosPL(*ctx);
    searches::Paso15_RecubrimientosBC(*ctx);
    EXPECT_EQ(queriesWith(u"Campo25 <= 3"_s).size(), 1);
    EXPECT_TRUE(queriesWith(u"Campo25 <= 3"_s).value(0).contains(u"01_AL_PL_Aviv_F2H"_s));
    EXPECT_EQ(queriesWith(u"Campo25 <= 2"_s).size(), 1);
    EXPECT_TRUE(queriesWith(u"Campo25 <= 2"_s).value(0).contains(u"09_AL_PL_Azc_F2H"_s));
    EXPECT_EQ(queriesWith(u"16_AL_BC_Bviv_F2H"_s).filter(u"Campo32 <= 1"_s).size(), 1);
    EXPECT_EQ(queriesWith(u"26_AL_BC_Czc_F1y2H"_s).filter(u"Campo22 <= 3"_s).size(), 1);
}

// ---- Slot choice ----------------------------------------------------------------------------------

TEST_F(CoveringTest, TheSlotsHoldTheTablesOfTheWallTypeBuildingAnswerAndFacade)
{
    for (const TableChoiceCase &c : tableChoiceCases()) {
        SCOPED_TRACE(u"step %1 PV0%2 type %3 answer %4 RA1H %5"_s.arg(c.paso).arg(c.type).arg(c.building).arg(c.answer).arg(c.singleLeaf).toStdString());
        SetUp();
        tables({});
        f().Debuger = true;
        buildingType(c.building);
        f().RA1H_Desf = c.singleLeaf;
        roof(50, u"TC21"_s);
        wall(c.paso, c.type, 50, 200);
        sharedWallAnswer(7, c.answer);
        sharedWallAnswer(10, c.answer);
        const bool underRoof = c.paso >= 10;
        if (underRoof)
            searches::Paso15_RecubrimientosBC(*ctx);
        else
            searches::Paso15_RecubrimientosPL(*ctx);
        const bool firstStep = c.paso == 7 || c.paso == 10;
        const QString slots = firstStep ? QString(c.first + u"; "_s + c.second + u"; ; ; "_s)
                                        : QString(u"; ; "_s + c.first + u"; "_s + c.second + u"; "_s);
        EXPECT_EQ(tableLine(underRoof ? u"b) Tablas en las que se va a buscar:"_s : u"a) Tablas en las que se va a buscar:"_s),
                  slots);
        // The single-leaf partner is searched before its two-leaf table.
        if (!c.second.isEmpty()) {
            const QStringList all = queriesWith();
            EXPECT_LT(all.indexOf(queriesWith(c.second).value(0)), all.indexOf(queriesWith(c.first).value(0)));
        }
        TearDown();
    }
}

// ---- Floor level ----------------------------------------------------------------------------------

TEST_F(CoveringTest, FloorLevelLimitsAreEachFoundOverTheWholeTable)
{
    QStringList rows{
        pl(45, 110, 50, u"ubc"_s, 36, 2, 60, 62, 48, 63), pl(45, 110, 50, u"ubc"_s, 36, 1, 65, 60, 50, 61),
        pl(45, 120, 50, u"ubc"_s, 36, 2, 60, 64, 52, -1), pl(48, 110, 50, u"ubc"_s, 36, 2, 70, 70, 70, 70),
        pl(45, 130, 50, u"ubc"_s, 36, 2, 75, 75, 75, 75), pl(45, 110, 55, u"ubc"_s, 36, 2, 80, 80, 80, 80),
        pl(45, 110, 50, u"lho"_s, 36, 3, 85, 85, 85, 85),
    };
    const auto run = [&](const QStringList &tableRows, int partitionRA) {
        tables({{u"05_AL_PL_Cviv_F2H"_s, tableRows}});
        wall(7, 2, 47, 125, u"3.2"_s);
        partitionAndSlab(partitionRA, 52, u"ubc"_s);
        searches::Paso15_RecubrimientosPL(*ctx);
    };
    run(rows, 36);
    EXPECT_EQ(cellsA(), (QStringList{u"60"_s, u"64"_s, u"52"_s, u"63"_s}));
    EXPECT_TRUE(queriesWith(u"SELECT Campo9"_s).contains(
        u"SELECT Campo9, Campo10, Campo11, Campo12 FROM 05_AL_PL_Cviv_F2H WHERE Campo2 = 45 AND Campo3 <= 125 AND "
        "Campo5 = 50 AND Campo8 = 'ubc' AND Campo13 = 36 AND Campo25 = 2 GROUP BY Campo9, Campo10, Campo11, Campo12"_s));

    // A partition value found only on another wall's row leaves no combination: no zero stands
    // for one.
    TearDown();
    SetUp();
    rows << pl(40, 110, 50, u"ubc"_s, 38, 2, 90, 90, 90, 90);
    run(rows, 38);
    EXPECT_EQ(cellsA(), QStringList(4, u"---"_s));
}

TEST_F(CoveringTest, FloorLevelRowChoice)
{
    const struct
    {
        const char *name;
        QStringList rows; // floor ARA, floor ALw, ceiling ARA, ceiling ALw
        QStringList cells;
    } cases[] = {
        {"largest floor ARA wins", {u"60 50 40 50"_s, u"65 48 38 49"_s, u"62 50 40 50"_s}, {u"65"_s, u"48"_s, u"38"_s, u"49"_s}},
        {"ties go to the last row", {u"60 50 40 50"_s, u"60 51 41 51"_s}, {u"60"_s, u"51"_s, u"41"_s, u"51"_s}},
        {"empty ceiling ALw keeps the earlier one", {u"60 50 40 50"_s, u"62 51 41 -1"_s}, {u"62"_s, u"51"_s, u"41"_s, u"50"_s}},
        {"rows without ceiling ARA: second pass", {u"60 50 -1 -1"_s, u"65 48 -1 49"_s}, {u"65"_s, u"48"_s, u"0"_s, u"49"_s}},
        {"only zero floor ARA in the first pass", {u"0 50 40 50"_s, u"45 40 -1 -1"_s}, {u"45"_s, u"40"_s, u"40"_s, u"50"_s}},
        {"no row", {}, {u"---"_s, u"---"_s, u"---"_s, u"---"_s}},
        // A taken row without a floor ALw: that cell says so and the search goes on.
        {"Null floor ALw", {u"60 50 40 50"_s, u"65 -1 42 51"_s}, {u"65"_s, u"---"_s, u"42"_s, u"51"_s}},
        {"Null floor ARA never taken", {u"60 50 40 50"_s, u"-1 55 45 55"_s}, {u"60"_s, u"50"_s, u"40"_s, u"50"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QStringList rows;
        for (const QString &r : c.rows) {
            const QStringList v = r.split(u' ');
            rows << pl(50, 0, 52, u"ubc"_s, 38, 3, v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        }
        tables({{u"01_AL_PL_Aviv_F2H"_s, rows}});
        wall(7, 3, 50, 0, u"4"_s);
        partitionAndSlab(38, 52, u"ubc"_s);
        EXPECT_EQ(searches::Paso15_RecubrimientosPL(*ctx), !c.rows.isEmpty());
        EXPECT_EQ(cellsA(), c.cells);
        TearDown();
    }
}

TEST_F(CoveringTest, FloorLevelRowsOfBothStepsAndBothTablesCompete)
{
    // Kind B between dwellings (class in Campo41 on table 03, Campo28 on 04) and PV02 to common zones.
    const QString b03 = u"Campo2=44 Campo8=52 Campo11='UBC' Campo16=38 Campo41=3 Campo12=58 Campo13=50 Campo14=40 Campo15=50"_s;
    const QString b04 = u"Campo2=44 Campo8=52 Campo11='ubc' Campo16=38 Campo20=45 Campo28=3 Campo12=62 Campo13=49 Campo14=41 Campo15=51"_s;
    const QString c13 = u"Campo2=45 Campo3=200 Campo5=52 Campo8='ubc' Campo18=2 Campo9=62 Campo10=47 Campo11=43 Campo12=52"_s;
    tables({{u"03_AL_PL_Bviv_F2H"_s, {b03}}, {u"04_AL_PL_Bviv_F1H"_s, {b04}}, {u"13_AL_PL_Czc_F1y2H"_s, {c13}}});
    f().Debuger = true;
    f().RA1H_Desf = 45;
    wall(7, 4, 44, 0, u"3.5"_s);
    wall(8, 2, 46, 210, u"3"_s);
    partitionAndSlab(38, 52, u"ubc"_s);
    searches::Paso15_RecubrimientosPL(*ctx);
    // 62 twice: the step-08 row, read last, gives all four values.
    EXPECT_EQ(cellsA(), (QStringList{u"62"_s, u"47"_s, u"43"_s, u"52"_s}));
    EXPECT_EQ(queriesWith(u"Campo41 <= 3"_s).size(), 1);
    EXPECT_EQ(queriesWith(u"Campo28 <= 3"_s).size(), 1);
    EXPECT_EQ(queriesWith(u"Campo18 <= 2"_s).size(), 1);
    EXPECT_TRUE(trace().contains(u"Tabla(1): 03_AL_PL_Bviv_F2H\r\n58; 50; 40; 50; \r\nTabla(2): 04_AL_PL_Bviv_F1H\r\n62; 49; 41; 51; "_s));
}

TEST_F(CoveringTest, Pv05SearchesWithTheLargestWallUpTo46OutsideDetachedHouses)
{
    const QStringList rows{
        u"Campo2=44 Campo8=52 Campo11='ubc' Campo16=38 Campo41=3 Campo28=3 Campo12=55 Campo13=50 Campo14=40 Campo15=50"_s,
        u"Campo2=46 Campo8=52 Campo11='ubc' Campo16=38 Campo41=3 Campo28=3 Campo12=58 Campo13=50 Campo14=40 Campo15=50"_s,
        u"Campo2=50 Campo8=52 Campo11='ubc' Campo16=38 Campo41=3 Campo28=3 Campo12=61 Campo13=50 Campo14=40 Campo15=50"_s,
    };
    const struct
    {
        int type;
        int building;
        int wallRA;
        QString floorARA;
    } cases[] = {
        {5, 0, 50, u"58"_s}, {5, 1, 50, u"58"_s}, {5, 2, 45, u"58"_s}, {5, 3, 50, u"61"_s}, {5, 3, 45, u"55"_s},
        {4, 0, 50, u"61"_s}, {4, 0, 45, u"55"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(u"PV0%1 type %2 RA %3"_s.arg(c.type).arg(c.building).arg(c.wallRA).toStdString());
        SetUp();
        tables({{u"03_AL_PL_Bviv_F2H"_s, rows}, {u"29_AD_PL_Bviv_F2H"_s, rows}});
        buildingType(c.building);
        wall(7, c.type, c.wallRA, 0, u"4"_s);
        partitionAndSlab(38, 52, u"ubc"_s);
        searches::Paso15_RecubrimientosPL(*ctx);
        EXPECT_EQ(f().Paso15_TextA(0).text(), c.floorARA);
        TearDown();
    }
}

// ---- Under the roof -------------------------------------------------------------------------------

class UnderRoofTest : public CoveringTest
{
protected:
    // Steps 10 and 11 with PV03 walls (tables 14/15 and 22/23), a single-leaf element of 45 dBA
    // when singleLeaf, the roof, and the floor-level cells already filled.
    void project(const QString &element, bool singleLeaf = true)
    {
        f().RA1H_Desf = singleLeaf ? 45 : 10000;
        roof(38, element);
        wall(10, 3, 50, 0, u"4"_s);
        wall(11, 3, 50, 0, u"4"_s);
        partitionAndSlab(38, 52, u"ubc"_s);
        floorLevel(u"0"_s, u"0"_s, u"0"_s, u"0"_s);
    }
    void floorLevel(const QString &a0, const QString &a1, const QString &a2, const QString &a3)
    {
        const QString a[] = {a0, a1, a2, a3};
        for (int i = 0; i <= 3; ++i)
            f().Paso15_TextA(i).setText(a[i]);
    }
    // A row of the PV03 tables of the project: floor ARA, floor ALw, ceiling ARA, ceiling ALw,
    // improvement (-1 Null); cls keeps rows apart.
    static QString row(int f0, int f1, int f2, int f3, int f4, bool singleLeaf, const QString &element = u"TC41"_s)
    {
        return bc(50, 0, 52, u"ubc"_s, 38, element, 38, 3, f0, f1, f2, f3, f4, singleLeaf ? 45 : 0);
    }
    // The same rows in the four tables (each in its own layout).
    QMap<QString, QStringList> allFour(const QList<QList<int>> &values, const QString &element = u"TC41"_s)
    {
        QMap<QString, QStringList> out;
        for (const QString &name : {u"14_AL_BC_Aviv_F2H"_s, u"15_AL_BC_Aviv_F1H"_s, u"22_AL_BC_Azc_F2H"_s, u"23_AL_BC_Azc_F1H"_s}) {
            for (const QList<int> &v : values)
                out[name] << row(v[0], v[1], v[2], v[3], v[4], name.endsWith(u"F1H"_s), element);
        }
        return out;
    }
};

TEST_F(UnderRoofTest, Tc41AsksForTheImprovementWhenEveryTableOffersBoth)
{
    for (const char *answer : {"6", "7"}) {
        SCOPED_TRACE(answer);
        SetUp();
        tables(allFour({{60, 62, 50, 60, 3}, {55, 58, 45, 55, 8}}));
        project(u"TC41"_s);
        modal->reply(QString::fromLatin1(answer));
        searches::Paso15_RecubrimientosBC(*ctx);
        EXPECT_EQ(modal->opened(), QStringList{u"Form5"_s});
        EXPECT_EQ(cellsB(), QString::fromLatin1(answer) == u"6"_s
                                ? (QStringList{u"60"_s, u"62"_s, u"50"_s, u"60"_s, u"3"_s})
                                : (QStringList{u"55"_s, u"58"_s, u"45"_s, u"55"_s, u"8"_s}));
        TearDown();
    }
}

TEST_F(UnderRoofTest, Tc41DecidesByItselfOtherwise)
{
    const struct
    {
        const char *name;
        bool singleLeaf;
        QMap<QString, QStringList> rows;
        QStringList cells;
    } cases[] = {
        {"only slots 1 and 3, both offer both: 8",
         false,
         {{u"14_AL_BC_Aviv_F2H"_s, {row(60, 62, 50, 60, 3, false), row(55, 58, 45, 55, 8, false)}},
          {u"22_AL_BC_Azc_F2H"_s, {row(60, 62, 50, 60, 3, false), row(55, 58, 45, 55, 8, false)}}},
         {u"55"_s, u"58"_s, u"45"_s, u"55"_s, u"8"_s}},
        {"slot 1 only 8, slot 2 only 3: 3",
         true,
         {{u"14_AL_BC_Aviv_F2H"_s, {row(55, 58, 45, 55, 8, false)}}, {u"15_AL_BC_Aviv_F1H"_s, {row(60, 62, 50, 60, 3, true)}}},
         {u"60"_s, u"62"_s, u"50"_s, u"60"_s, u"3"_s}},
        {"slot 1 both, slot 2 only 3: 3",
         true,
         {{u"14_AL_BC_Aviv_F2H"_s, {row(60, 62, 50, 60, 3, false), row(70, 70, 70, 70, 8, false)}},
          {u"15_AL_BC_Aviv_F1H"_s, {row(58, 60, 48, 58, 3, true)}}},
         {u"60"_s, u"62"_s, u"50"_s, u"60"_s, u"3"_s}},
        {"four slots, one of them only 8: 8",
         true,
         {{u"14_AL_BC_Aviv_F2H"_s, {row(60, 62, 50, 60, 3, false), row(55, 58, 45, 55, 8, false)}},
          {u"15_AL_BC_Aviv_F1H"_s, {row(60, 62, 50, 60, 3, true), row(55, 58, 45, 55, 8, true)}},
          {u"22_AL_BC_Azc_F2H"_s, {row(60, 62, 50, 60, 3, false), row(55, 58, 45, 55, 8, false)}},
          {u"23_AL_BC_Azc_F1H"_s, {row(56, 57, 46, 54, 8, true)}}},
         {u"56"_s, u"57"_s, u"46"_s, u"54"_s, u"8"_s}},
        // The second row has no ceiling ARA: it is judged by the one before it and keeps it.
        {"a row without ceiling ARA uses the last one met",
         false,
         {{u"14_AL_BC_Aviv_F2H"_s, {row(40, 45, 35, 50, 8, false), row(42, 46, -1, 51, 8, false)}}},
         {u"42"_s, u"46"_s, u"35"_s, u"51"_s, u"8"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        tables(c.rows);
        project(u"TC41"_s, c.singleLeaf);
        if (!c.rows.contains(u"22_AL_BC_Azc_F2H"_s))
            wallType(11, 0);
        searches::Paso15_RecubrimientosBC(*ctx);
        EXPECT_TRUE(modal->opened().isEmpty());
        EXPECT_EQ(cellsB(), c.cells);
        TearDown();
    }
}

TEST_F(UnderRoofTest, Tc41WithoutARowOfTheChosenImprovementShowsTheFloorLevel)
{
    tables({{u"14_AL_BC_Aviv_F2H"_s, {row(60, 62, 50, 60, 3, false)}}, {u"22_AL_BC_Azc_F2H"_s, {row(61, 62, 50, 60, 5, false)}}});
    project(u"TC41"_s, false);
    floorLevel(u"50"_s, u"45"_s, u"35"_s, u"40"_s);
    searches::Paso15_RecubrimientosBC(*ctx);
    // Slot 1 offers only 3: 3 is chosen, and its row is taken.
    EXPECT_EQ(cellsB(), (QStringList{u"60"_s, u"62"_s, u"50"_s, u"60"_s, u"3"_s}));

    TearDown();
    SetUp();
    tables({{u"14_AL_BC_Aviv_F2H"_s, {row(60, 62, 50, 60, 5, false)}}});
    project(u"TC41"_s, false);
    wallType(11, 0);
    floorLevel(u"50"_s, u"45"_s, u"35"_s, u"40"_s);
    searches::Paso15_RecubrimientosBC(*ctx);
    EXPECT_EQ(cellsB(), (QStringList{u"50"_s, u"45"_s, u"35"_s, u"40"_s, u"0"_s}));
}

TEST_F(UnderRoofTest, OtherRoofsChooseWithoutTheImprovement)
{
    const struct
    {
        const char *name;
        QString element;
        QList<QList<int>> rows;
        QStringList cells;
    } cases[] = {
        // (40,35) stays: (40,38) has no greater floor ARA, (45,30) a lower ceiling ARA.
        {"first pass", u"TC21"_s, {{40, 50, 35, 50, 3}, {40, 51, 38, 51, 8}, {45, 52, 30, 52, 3}}, {u"40"_s, u"50"_s, u"35"_s, u"50"_s, u"3"_s}},
        {"lower-case tc41 is another roof", u"tc41"_s, {{40, 50, 35, 50, 8}}, {u"40"_s, u"50"_s, u"35"_s, u"50"_s, u"8"_s}},
        {"second pass without ceiling ARA", u"TC21"_s, {{40, 50, -1, 50, 3}, {45, 52, -1, -1, 8}}, {u"45"_s, u"52"_s, u"0"_s, u"50"_s, u"8"_s}},
        {"Null floor ALw", u"TC21"_s, {{40, -1, 35, 50, 3}}, {u"40"_s, u"---"_s, u"35"_s, u"50"_s, u"3"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QStringList rows;
        for (const QList<int> &v : c.rows)
            rows << row(v[0], v[1], v[2], v[3], v[4], false, c.element);
        tables({{u"14_AL_BC_Aviv_F2H"_s, rows}});
        project(c.element, false);
        wallType(11, 0);
        searches::Paso15_RecubrimientosBC(*ctx);
        EXPECT_TRUE(modal->opened().isEmpty());
        EXPECT_EQ(cellsB(), c.cells);
        TearDown();
    }
}

TEST_F(UnderRoofTest, DisplayShowsTheSearchAskingForMore)
{
    const struct
    {
        const char *name;
        QStringList floorLevel; // A0..A3
        QList<int> own;         // B0..B3, improvement
        QStringList cells;
    } cases[] = {
        {"higher own ceiling", {u"50"_s, u"45"_s, u"40"_s, u"41"_s}, {48, 44, 45, 46, 8}, {u"48"_s, u"44"_s, u"45"_s, u"46"_s, u"8"_s}},
        {"higher floor-level ceiling", {u"50"_s, u"45"_s, u"45"_s, u"41"_s}, {52, 44, 40, 46, 8}, {u"50"_s, u"45"_s, u"45"_s, u"41"_s, u"8"_s}},
        {"equal ceiling, equal floor", {u"50"_s, u"45"_s, u"40"_s, u"41"_s}, {50, 47, 40, 46, 8}, {u"50"_s, u"45"_s, u"40"_s, u"41"_s, u"8"_s}},
        {"equal ceiling, higher own floor", {u"50"_s, u"45"_s, u"40"_s, u"41"_s}, {51, 47, 40, 46, 8}, {u"51"_s, u"47"_s, u"40"_s, u"46"_s, u"8"_s}},
        {"floor-level ceiling only", {u"50"_s, u"45"_s, u"40"_s, u"41"_s}, {60, 47, -1, 46, 8}, {u"50"_s, u"45"_s, u"40"_s, u"41"_s, u"8"_s}},
        {"own ceiling only", {u"50"_s, u"45"_s, u"0"_s, u"0"_s}, {40, 47, 30, 46, 8}, {u"40"_s, u"47"_s, u"30"_s, u"46"_s, u"8"_s}},
        {"no ceilings, higher own floor", {u"50"_s, u"45"_s, u"0"_s, u"0"_s}, {52, 40, -1, -1, 3}, {u"52"_s, u"40"_s, u"0"_s, u"0"_s, u"3"_s}},
        {"no ceilings, higher floor-level floor", {u"53"_s, u"45"_s, u"0"_s, u"0"_s}, {52, 40, -1, -1, 3}, {u"53"_s, u"45"_s, u"0"_s, u"0"_s, u"3"_s}},
        {"no ceilings, equal floor, higher own ALw", {u"52"_s, u"30"_s, u"0"_s, u"0"_s}, {52, 35, -1, -1, 3}, {u"52"_s, u"35"_s, u"0"_s, u"0"_s, u"3"_s}},
        {"no ceilings, equal floor and ALw", {u"52"_s, u"35"_s, u"0"_s, u"7"_s}, {52, 35, -1, -1, 3}, {u"52"_s, u"35"_s, u"0"_s, u"7"_s, u"3"_s}},
        {"no ceilings, floor-level ALw unknown", {u"52"_s, u"---"_s, u"0"_s, u"7"_s}, {52, 35, -1, -1, 3}, {u"52"_s, u"---"_s, u"0"_s, u"7"_s, u"3"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        tables({{u"14_AL_BC_Aviv_F2H"_s, {row(c.own[0], c.own[1], c.own[2], c.own[3], c.own[4], false, u"TC21"_s)}}});
        project(u"TC21"_s, false);
        wallType(11, 0);
        floorLevel(c.floorLevel[0], c.floorLevel[1], c.floorLevel[2], c.floorLevel[3]);
        searches::Paso15_RecubrimientosBC(*ctx);
        EXPECT_EQ(cellsB(), c.cells);
        TearDown();
    }
}

TEST_F(UnderRoofTest, ATableWithoutRowsShowsDashesEverywhere)
{
    tables({{u"14_AL_BC_Aviv_F2H"_s, {row(60, 62, 50, 60, 3, false)}}});
    project(u"TC21"_s, true); // the single-leaf partner 15 has no row
    wallType(11, 0);
    f().Paso15_TextB(5).setText(u"50"_s);
    f().Paso15_TextB(6).setText(u"45"_s);
    EXPECT_FALSE(searches::Paso15_RecubrimientosBC(*ctx));
    EXPECT_EQ(cellsB(), QStringList(5, u"---"_s));
    // The floor-level copies are not this search's.
    EXPECT_EQ(f().Paso15_TextB(5).text(), u"50"_s);
    EXPECT_EQ(f().Paso15_TextB(6).text(), u"45"_s);
}

TEST_F(UnderRoofTest, WithoutTablesTheFloorLevelIsShown)
{
    for (const QString &element : {u"TC41"_s, u"TC21"_s}) {
        SCOPED_TRACE(element.toStdString());
        SetUp();
        tables({});
        project(element);
        wallType(10, 0);
        wallType(11, 1);
        floorLevel(u"50"_s, u"45"_s, u"35"_s, u"40"_s);
        searches::Paso15_RecubrimientosBC(*ctx);
        EXPECT_TRUE(modal->opened().isEmpty());
        EXPECT_EQ(cellsB(), (QStringList{u"50"_s, u"45"_s, u"35"_s, u"40"_s, u"0"_s}));
        TearDown();
    }
}

TEST_F(UnderRoofTest, RoofLimitIsFoundAmongTheRoofElementRows)
{
    // A roof of 45 dBA: the TC41 rows tabulate 38 and 50, another element 44.
    tables({{u"14_AL_BC_Aviv_F2H"_s,
             {bc(50, 0, 52, u"ubc"_s, 38, u"TC41"_s, 38, 3, 60, 62, 50, 60, 8), bc(50, 0, 52, u"ubc"_s, 50, u"TC41"_s, 38, 3, 70, 70, 70, 70, 8),
              bc(50, 0, 52, u"ubc"_s, 44, u"TC21"_s, 38, 3, 80, 80, 80, 80, 8)}}});
    project(u"TC41"_s, false);
    roof(45, u"TC41"_s);
    wallType(11, 0);
    searches::Paso15_RecubrimientosBC(*ctx);
    EXPECT_EQ(cellsB(), (QStringList{u"60"_s, u"62"_s, u"50"_s, u"60"_s, u"8"_s}));
    EXPECT_EQ(queriesWith(u"WHERE Campo15 = 'TC41'"_s).size(), 1);
}

TEST_F(UnderRoofTest, TextValuesHaveTheirApostrophesDoubled)
{
    tables({{u"14_AL_BC_Aviv_F2H"_s, {bc(50, 0, 52, u"ub''c"_s, 38, u"TC''41"_s, 38, 3, 60, 62, 50, 60, 8)}}});
    project(u"TC'41"_s, false);
    partitionAndSlab(38, 52, u"ub'c"_s);
    wallType(11, 0);
    searches::Paso15_RecubrimientosBC(*ctx);
    EXPECT_EQ(cellsB(), (QStringList{u"60"_s, u"62"_s, u"50"_s, u"60"_s, u"8"_s}));
    EXPECT_EQ(queriesWith(u"'TC''41'"_s).size(), 1);
}

// ---- Trace blocks ---------------------------------------------------------------------------------

TEST_F(CoveringTest, NoTraceWithoutTheDebugSwitch)
{
    tables({});
    wall(7, 3, 50, 0);
    searches::Paso15_RecubrimientosPL(*ctx);
    searches::Paso15_RecubrimientosBC(*ctx);
    EXPECT_TRUE(trace().isEmpty());
}

TEST_F(CoveringTest, TraceBlocks)
{
    tables({{u"01_AL_PL_Aviv_F2H"_s, {pl(50, 0, 52, u"ubc"_s, 38, 3, 60, -1, 48, 63)}},
            {u"14_AL_BC_Aviv_F2H"_s, {bc(50, 0, 52, u"ubc"_s, 38, u"TC21"_s, 38, 3, 58, 50, 45, 52, 3)}}});
    f().Debuger = true;
    partitionAndSlab(38, 52, u"ubc"_s);
    roof(38, u"TC21"_s);
    searches::Paso15_RecubrimientosPL(*ctx);
    wall(7, 3, 50, 0);
    searches::Paso15_RecubrimientosPL(*ctx);
    wall(10, 3, 50, 0);
    searches::Paso15_RecubrimientosBC(*ctx);
    EXPECT_EQ(trace(), u"\r\nPASO 15: Recubrimientos de suelo y techo\r\n"
                       "a) Tablas en las que se va a buscar:; ; ; ; \r\n"
                       "Valores de suelo y techo: 0; 0; 0; 0;\r\n"
                       "\r\nPASO 15: Recubrimientos de suelo y techo\r\n"
                       "a) Tablas en las que se va a buscar:01_AL_PL_Aviv_F2H; ; ; ; \r\n"
                       "Tabla(1): 01_AL_PL_Aviv_F2H\r\n"
                       "60; ; 48; 63; \r\n"
                       "Valores de suelo y techo: 60; ---; 48; 63;\r\n"
                       "b) Tablas en las que se va a buscar:14_AL_BC_Aviv_F2H; ; ; ; \r\n"
                       "Tabla(1): 14_AL_BC_Aviv_F2H\r\n"
                       "58; 50; 45; 52; 3\r\n"
                       "Valores de suelo y techo: 58; 50; 45; 52;3\r\n"
                       "\r\n"
                       "RA_Cub_Desf_Elem_constr: TC21\r\n"_s);
}

} // namespace
