// The covering searches of step 15: the tables each step searches, the class from the depth
// text, the keys found among the rows of the keys before them, the least coverings that meet one
// combination of every table, the ceiling improvement under a TC41 roof, the under-roof slab that
// meets both searches, the false ceiling a roof counts, and the trace blocks.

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
    // The class look-up of each table reads its own step's depth (the tables of steps 7 and 8
    // are searched by both: the slab under the under-roof storey serves their walls too).
    const std::pair<QString, QString> lookUps[] = {
        {u"SELECT DISTINCT Campo25 FROM 01_AL_PL_Aviv_F2H"_s, u"Campo25 <= 3 ORDER BY"_s},
        {u"SELECT DISTINCT Campo25 FROM 09_AL_PL_Azc_F2H"_s, u"Campo25 <= 2 ORDER BY"_s},
        {u"SELECT DISTINCT Campo32 FROM 16_AL_BC_Bviv_F2H"_s, u"Campo32 <= 1 ORDER BY"_s},
        {u"SELECT DISTINCT Campo22 FROM 26_AL_BC_Czc_F1y2H"_s, u"Campo22 <= 3 ORDER BY"_s},
    };
    for (const auto &[lookUp, limit] : lookUps) {
        const QStringList found = queriesWith(lookUp);
        EXPECT_FALSE(found.isEmpty()) << lookUp.toStdString();
        EXPECT_EQ(found.filter(limit), found) << lookUp.toStdString();
    }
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

TEST_F(CoveringTest, FloorLevelKeysAreFoundAmongTheRowsThatFitTheProject)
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
        return searches::Paso15_RecubrimientosPL(*ctx);
    };
    // Wall 45, slab 50 ubc, partition 36, class 2: two combinations, of which the one that asks
    // less of the ceiling; the other's empty ceiling ALw is not taken from it.
    EXPECT_TRUE(run(rows, 36));
    EXPECT_EQ(cellsA(), (QStringList{u"60"_s, u"62"_s, u"48"_s, u"63"_s}));
    EXPECT_TRUE(queriesWith(u"SELECT Campo9"_s).contains(
        u"SELECT Campo9, Campo10, Campo11, Campo12 FROM 05_AL_PL_Cviv_F2H WHERE Campo2 = 45 AND Campo3 <= 125 AND "
        "Campo5 = 50 AND Campo8 = 'ubc' AND Campo13 = 36 AND Campo25 = 2 GROUP BY Campo9, Campo10, Campo11, Campo12"_s));
    // The wall is found among the rows whose slab, partition, mass and class fit.
    EXPECT_TRUE(queries.contains(u"SELECT DISTINCT Campo2 FROM 05_AL_PL_Cviv_F2H WHERE Campo3 <= 125 AND Campo8 = 'ubc' "
                                 "AND Campo25 <= 2 AND Campo5 > 0 AND Campo5 <= 52 AND Campo13 > 0 AND Campo13 <= 36 "
                                 "ORDER BY Campo2 DESC"_s))
        << queries.join(u"\n"_s).toStdString();

    // A partition of 38 tabulated only beside a wall of 40: the wall of 45 is kept and its own
    // partition of 36 found among its rows.
    TearDown();
    SetUp();
    rows << pl(40, 110, 50, u"ubc"_s, 38, 2, 90, 90, 90, 90);
    EXPECT_TRUE(run(rows, 38));
    EXPECT_EQ(cellsA(), (QStringList{u"60"_s, u"62"_s, u"48"_s, u"63"_s}));

    // A wall of 45 only with a slab above the project's: the wall of 40 is the one that fits.
    TearDown();
    SetUp();
    EXPECT_TRUE(run({pl(45, 110, 55, u"ubc"_s, 36, 2, 80, 80, 80, 80), pl(40, 110, 50, u"ubc"_s, 36, 2, 61, 62, 0, 0)}, 36));
    EXPECT_EQ(cellsA(), (QStringList{u"61"_s, u"62"_s, u"0"_s, u"0"_s}));

    // No row fits: no combination, and no zero stands for one.
    TearDown();
    SetUp();
    EXPECT_FALSE(run({pl(45, 110, 55, u"ubc"_s, 36, 2, 80, 80, 80, 80)}, 36));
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
        // One table: every row is a combination that serves; the least one is kept, first by the
        // ceiling, then by the floor.
        {"the row that asks least of the ceiling", {u"60 50 40 50"_s, u"65 48 38 49"_s, u"62 50 40 50"_s}, {u"65"_s, u"48"_s, u"38"_s, u"49"_s}},
        {"equal ceilings: the lesser floor", {u"62 50 40 50"_s, u"60 51 40 50"_s, u"60 50 40 50"_s}, {u"60"_s, u"50"_s, u"40"_s, u"50"_s}},
        {"a row that asks more everywhere is never kept", {u"60 50 40 50"_s, u"60 51 41 51"_s}, {u"60"_s, u"50"_s, u"40"_s, u"50"_s}},
        // A ceiling value left empty asks nothing of the ceiling; it is never filled from another row.
        {"empty ceiling ALw asks nothing", {u"60 50 40 50"_s, u"60 50 40 -1"_s}, {u"60"_s, u"50"_s, u"40"_s, u"0"_s}},
        {"empty ceiling ARA asks nothing", {u"60 50 40 50"_s, u"65 48 -1 49"_s}, {u"65"_s, u"48"_s, u"0"_s, u"49"_s}},
        {"a zero floor ARA is a value", {u"0 50 40 50"_s, u"45 40 -1 -1"_s}, {u"45"_s, u"40"_s, u"0"_s, u"0"_s}},
        {"no row", {}, {u"---"_s, u"---"_s, u"---"_s, u"---"_s}},
        // A row without its floor values names no combination (the start-up check refuses it).
        {"Null floor ALw", {u"60 50 40 50"_s, u"65 -1 30 51"_s}, {u"60"_s, u"50"_s, u"40"_s, u"50"_s}},
        {"Null floor ARA", {u"60 50 40 50"_s, u"-1 55 30 55"_s}, {u"60"_s, u"50"_s, u"40"_s, u"50"_s}},
        {"only rows without floor values", {u"-1 55 30 55"_s}, {u"---"_s, u"---"_s, u"---"_s, u"---"_s}},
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
        EXPECT_EQ(searches::Paso15_RecubrimientosPL(*ctx), c.cells[0] != u"---"_s);
        EXPECT_EQ(cellsA(), c.cells);
        TearDown();
    }
}

TEST_F(CoveringTest, FloorLevelCoveringsMeetEveryTableOfBothSteps)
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
    // The largest of what each table's row asks.
    EXPECT_EQ(cellsA(), (QStringList{u"62"_s, u"50"_s, u"43"_s, u"52"_s}));
    EXPECT_EQ(queriesWith(u"SELECT DISTINCT Campo41"_s).filter(u"Campo41 <= 3 ORDER BY"_s).size(), 1);
    EXPECT_EQ(queriesWith(u"SELECT DISTINCT Campo28"_s).filter(u"Campo28 <= 3 ORDER BY"_s).size(), 1);
    EXPECT_EQ(queriesWith(u"SELECT DISTINCT Campo18"_s).filter(u"Campo18 <= 2 ORDER BY"_s).size(), 1);
    EXPECT_TRUE(trace().contains(u"Tabla(1): 03_AL_PL_Bviv_F2H\r\n58; 50; 40; 50; \r\nTabla(2): 04_AL_PL_Bviv_F1H\r\n62; 49; 41; 51; "_s));
}

// The walls of one project, each with rows that trade floor against ceiling: each wall's row is
// chosen so that, together, the coverings ask no more than needed.
TEST_F(CoveringTest, EachWallsRowIsChosenSoThatTheCoveringsAskNoMoreThanNeeded)
{
    const auto rows = [](const QList<QList<int>> &values) {
        QStringList out;
        for (const QList<int> &v : values)
            out << pl(50, 0, 52, u"ubc"_s, 38, 3, v[0], v[1], v[2], v[3]);
        return out;
    };
    const struct
    {
        const char *name;
        QList<QList<int>> step7, step8;
        QStringList cells;
    } cases[] = {
        // The step-8 wall asks for a ceiling the step-7 row did not: it is kept.
        {"one row each", {{6, 18, 0, 0}}, {{3, 15, 10, 12}}, {u"6"_s, u"18"_s, u"10"_s, u"12"_s}},
        // Taking the step-7 row with a ceiling costs nothing more once step 8 asks for one.
        {"a ceiling already needed", {{8, 20, 0, 0}, {4, 16, 6, 8}}, {{3, 15, 10, 12}}, {u"4"_s, u"16"_s, u"10"_s, u"12"_s}},
        {"no ceiling anywhere", {{8, 20, 0, 0}, {4, 16, 6, 8}}, {{3, 15, 0, 0}, {2, 10, 4, 5}}, {u"8"_s, u"20"_s, u"0"_s, u"0"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        tables({{u"01_AL_PL_Aviv_F2H"_s, rows(c.step7)}, {u"09_AL_PL_Azc_F2H"_s, rows(c.step8)}});
        wall(7, 3, 50, 0, u"4"_s);
        wall(8, 3, 50, 0, u"4"_s);
        partitionAndSlab(38, 52, u"ubc"_s);
        EXPECT_TRUE(searches::Paso15_RecubrimientosPL(*ctx));
        EXPECT_EQ(cellsA(), c.cells);
        TearDown();
    }
}

// One table of a wall without a row for the project: that wall is met by no combination known,
// whatever the other tables hold.
TEST_F(CoveringTest, ATableWithoutARowLeavesTheFloorLevelUnknown)
{
    tables({{u"01_AL_PL_Aviv_F2H"_s, {pl(50, 0, 52, u"ubc"_s, 38, 3, 6, 18, 0, 0)}}});
    f().RA1H_Desf = 45; // the single-leaf partner 02 is searched and holds nothing
    wall(7, 3, 50, 0, u"4"_s);
    partitionAndSlab(38, 52, u"ubc"_s);
    EXPECT_FALSE(searches::Paso15_RecubrimientosPL(*ctx));
    EXPECT_EQ(cellsA(), QStringList(4, u"---"_s));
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
    // when singleLeaf, and the roof; no wall on the storeys below.
    void project(const QString &element, bool singleLeaf = true)
    {
        f().RA1H_Desf = singleLeaf ? 45 : 10000;
        roof(38, element);
        wall(10, 3, 50, 0, u"4"_s);
        wall(11, 3, 50, 0, u"4"_s);
        partitionAndSlab(38, 52, u"ubc"_s);
    }
    // The storeys below: a PV03 wall on step 7 (table 01, two-leaf facades) whose rows ask these
    // coverings (floor ARA, ALw, ceiling ARA, ALw; -1 Null), added to the tables; no row leaves
    // the storey below without a combination.
    void below(QMap<QString, QStringList> &tables, const QList<QList<int>> &rows, const QString &table = u"01_AL_PL_Aviv_F2H"_s)
    {
        for (const QList<int> &v : rows)
            tables[table] << pl(50, 0, 52, u"ubc"_s, 38, 3, v[0], v[1], v[2], v[3]);
        wall(table.startsWith(u"01"_s) ? 7 : 8, 3, 50, 0, u"4"_s);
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

// The roof's element is read as the catalogue's columns compare it, whatever the case of its
// letters in the roof catalogue or in the combination tables.
TEST_F(UnderRoofTest, Tc41AsksForTheImprovementWhenEveryTableOffersBoth)
{
    const struct
    {
        QString roof, rows;
    } spellings[] = {{u"TC41"_s, u"TC41"_s}, {u"Tc41"_s, u"Tc41"_s}, {u"tc41"_s, u"TC41"_s}, {u"TC41"_s, u"tC41"_s}};
    for (const auto &spelling : spellings) {
        for (const char *answer : {"6", "7"}) {
            SCOPED_TRACE(QString(QString::fromLatin1(answer) + u" roof "_s + spelling.roof + u" rows "_s + spelling.rows).toStdString());
            SetUp();
            tables(allFour({{60, 62, 50, 60, 3}, {55, 58, 45, 55, 8}}, spelling.rows));
            project(spelling.roof);
            modal->reply(QString::fromLatin1(answer));
            searches::Paso15_RecubrimientosBC(*ctx);
            EXPECT_EQ(modal->opened(), QStringList{u"Form5"_s});
            EXPECT_EQ(cellsB(), QString::fromLatin1(answer) == u"6"_s
                                    ? (QStringList{u"60"_s, u"62"_s, u"50"_s, u"60"_s, u"3"_s})
                                    : (QStringList{u"55"_s, u"58"_s, u"45"_s, u"55"_s, u"8"_s}));
            TearDown();
        }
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
        // Every table is met: a false ceiling of 8 dBA serves the combination of 3 as well.
        {"slot 1 only 8, slot 2 only 3: both met",
         true,
         {{u"14_AL_BC_Aviv_F2H"_s, {row(55, 58, 45, 55, 8, false)}}, {u"15_AL_BC_Aviv_F1H"_s, {row(60, 62, 50, 60, 3, true)}}},
         {u"60"_s, u"62"_s, u"50"_s, u"60"_s, u"8"_s}},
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
         {u"56"_s, u"58"_s, u"46"_s, u"55"_s, u"8"_s}},
        // The second row leaves its ceiling ARA empty: it asks nothing of it, and nothing is
        // taken from the first.
        {"a row without ceiling ARA asks nothing of it",
         false,
         {{u"14_AL_BC_Aviv_F2H"_s, {row(40, 45, 35, 50, 8, false), row(42, 46, -1, 51, 8, false)}}},
         {u"42"_s, u"46"_s, u"0"_s, u"51"_s, u"8"_s}},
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

TEST_F(UnderRoofTest, EveryImprovementARowAsksIsMet)
{
    // Slot 1 offers 3 only, slot 3 asks 5: the ceiling under the roof meets both.
    QMap<QString, QStringList> rows{{u"14_AL_BC_Aviv_F2H"_s, {row(60, 62, 50, 60, 3, false)}},
                                    {u"22_AL_BC_Azc_F2H"_s, {row(61, 62, 50, 60, 5, false)}}};
    below(rows, {{50, 45, 35, 40}});
    tables(rows);
    project(u"TC41"_s, false);
    searches::Paso15_RecubrimientosBC(*ctx);
    EXPECT_EQ(cellsB(), (QStringList{u"61"_s, u"62"_s, u"50"_s, u"60"_s, u"5"_s}));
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
        // The row that asks least of the ceiling below; the improvement is met as asked.
        {"least ceiling", u"TC21"_s, {{40, 50, 35, 50, 3}, {40, 51, 38, 51, 8}, {45, 52, 30, 52, 3}}, {u"45"_s, u"52"_s, u"30"_s, u"52"_s, u"3"_s}},
        {"rows without ceiling ARA", u"TC21"_s, {{40, 50, -1, 50, 3}, {45, 52, -1, -1, 8}}, {u"45"_s, u"52"_s, u"0"_s, u"0"_s, u"8"_s}},
        {"empty improvement asks for none", u"TC21"_s, {{40, 50, 35, 50, -1}}, {u"40"_s, u"50"_s, u"35"_s, u"50"_s, u"0"_s}},
        {"no row with floor values", u"TC21"_s, {{40, -1, 35, 50, 3}}, {u"---"_s, u"---"_s, u"---"_s, u"---"_s, u"---"_s}},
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

// The slab under the under-roof storey is the ceiling of the storey below as well: its coverings
// meet one row of the tables of the walls below it and of those above it, value by value.
TEST_F(UnderRoofTest, TheUnderRoofSlabMeetsBothSearches)
{
    const struct
    {
        const char *name;
        QList<QList<int>> below; // the step-7 rows: floor ARA, ALw, ceiling ARA, ALw; none: no combination
        QList<int> own;          // the under-roof row: floor ARA, ALw, ceiling ARA, ALw, improvement
        QStringList cells;
    } cases[] = {
        {"higher own ceiling", {{50, 45, 40, 41}}, {48, 44, 45, 46, 8}, {u"50"_s, u"45"_s, u"45"_s, u"46"_s, u"8"_s}},
        {"higher ceiling below", {{50, 45, 45, 41}}, {52, 44, 40, 46, 8}, {u"52"_s, u"45"_s, u"45"_s, u"46"_s, u"8"_s}},
        {"under-roof floor, ceiling below", {{6, 18, 4, 6}}, {8, 20, 0, 0, 0}, {u"8"_s, u"20"_s, u"4"_s, u"6"_s, u"0"_s}},
        {"own ceiling empty", {{50, 45, 40, 41}}, {60, 47, -1, -1, 8}, {u"60"_s, u"47"_s, u"40"_s, u"41"_s, u"8"_s}},
        {"no combination below", {}, {60, 47, 30, 46, 8}, {u"---"_s, u"---"_s, u"---"_s, u"---"_s, u"8"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QMap<QString, QStringList> rows{{u"14_AL_BC_Aviv_F2H"_s, {row(c.own[0], c.own[1], c.own[2], c.own[3], c.own[4], false, u"TC21"_s)}}};
        below(rows, c.below);
        tables(rows);
        project(u"TC21"_s, false);
        wallType(11, 0);
        EXPECT_TRUE(searches::Paso15_RecubrimientosBC(*ctx).found);
        EXPECT_EQ(cellsB(), c.cells);
        TearDown();
    }
}

// Each wall's row is chosen for the whole slab: a row whose ceiling the under-roof search asks
// for anyway costs nothing, and the storeys below do not pass on the choice they made for their
// own slabs.
TEST_F(UnderRoofTest, TheRowsOfEveryWallAreChosenTogether)
{
    const struct
    {
        const char *name;
        QList<QList<int>> belowRows; // steps 7 and 8 alike
        QList<QList<int>> ownRows;   // steps 10 and 11 alike
        QStringList cellsA, cellsB;
    } cases[] = {
        // The intermediate storeys take the row without a ceiling; the slab under the under-roof
        // storey needs a ceiling anyway, and with it the floor it asks is the lesser one.
        {"the floors below trade their ceiling away", {{8, 20, 0, 0}, {2, 18, 4, 6}}, {{2, 18, 4, 6, 0}},
         {u"8"_s, u"20"_s, u"0"_s, u"0"_s}, {u"2"_s, u"18"_s, u"4"_s, u"6"_s, u"0"_s}},
        {"the roof's rows trade too", {{3, 15, 10, 12}}, {{8, 20, 0, 0, 0}, {4, 16, 10, 12, 0}},
         {u"3"_s, u"15"_s, u"10"_s, u"12"_s}, {u"4"_s, u"16"_s, u"10"_s, u"12"_s, u"0"_s}},
        {"nothing to trade", {{8, 20, 0, 0}, {2, 18, 4, 6}}, {{8, 20, 0, 0, 0}},
         {u"8"_s, u"20"_s, u"0"_s, u"0"_s}, {u"8"_s, u"20"_s, u"0"_s, u"0"_s, u"0"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QMap<QString, QStringList> rows;
        below(rows, c.belowRows);
        below(rows, c.belowRows, u"09_AL_PL_Azc_F2H"_s);
        for (const QString &table : {u"14_AL_BC_Aviv_F2H"_s, u"22_AL_BC_Azc_F2H"_s})
            for (const QList<int> &v : c.ownRows)
                rows[table] << row(v[0], v[1], v[2], v[3], v[4], false, u"TC21"_s);
        tables(rows);
        project(u"TC21"_s, false);
        EXPECT_TRUE(searches::Paso15_RecubrimientosPL(*ctx));
        EXPECT_TRUE(searches::Paso15_RecubrimientosBC(*ctx).found);
        EXPECT_EQ(cellsA(), c.cellsA);
        EXPECT_EQ(cellsB(), c.cellsB);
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
    EXPECT_FALSE(searches::Paso15_RecubrimientosBC(*ctx).found);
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
        QMap<QString, QStringList> rows;
        below(rows, {{50, 45, 35, 40}});
        tables(rows);
        project(element);
        wallType(10, 0);
        wallType(11, 1);
        f().RA1H_Desf = 10000;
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
    EXPECT_EQ(queriesWith(u"SELECT DISTINCT Campo13 FROM 14_AL_BC_Aviv_F2H WHERE Campo15 = 'TC41' AND"_s).size(), 1);
}

TEST_F(UnderRoofTest, TextValuesHaveTheirApostrophesDoubled)
{
    tables({{u"14_AL_BC_Aviv_F2H"_s, {bc(50, 0, 52, u"ub''c"_s, 38, u"TC''41"_s, 38, 3, 60, 62, 50, 60, 8)}}});
    project(u"TC'41"_s, false);
    partitionAndSlab(38, 52, u"ub'c"_s);
    wallType(11, 0);
    searches::Paso15_RecubrimientosBC(*ctx);
    EXPECT_EQ(cellsB(), (QStringList{u"60"_s, u"62"_s, u"50"_s, u"60"_s, u"8"_s}));
    EXPECT_FALSE(queriesWith(u"Campo15 = 'TC''41'"_s).isEmpty());
    EXPECT_TRUE(queriesWith(u"'TC'41'"_s).isEmpty());
}

// ---- The false ceiling a light roof counts ---------------------------------------------------------

class CountedCeilingTest : public UnderRoofTest
{
protected:
    // Roof tab 1 holds type QBnn with its RA chosen, on building type `type`.
    void roofTab(int qb, int type, int tab = 1)
    {
        buildingType(type);
        ctx->state.Paso03_QB_Familia[std::size_t(tab)] = qb;
        ctx->state.Paso03_QB_RA[std::size_t(tab)] = 44;
    }
};

TEST_F(CountedCeilingTest, TheCeilingUnderTheRoofIsNeverBelowWhatTheRoofCounts)
{
    const struct
    {
        const char *name;
        int qb, type;
        QString element; // of the least favourable roof, whose rows are searched
        QList<int> row;  // floor ARA, ALw, ceiling ARA, ALw, improvement; empty: the table has no row
        QStringList cells;
        QStringList countedBy;
    } cases[] = {
        {"no improvement in the rows", 14, 0, u"TC41"_s, {6, 18, 0, 0, -1}, {u"6"_s, u"18"_s, u"0"_s, u"0"_s, u"3"_s}, {u"QB14"_s}},
        {"rows of another roof", 13, 0, u"TC21"_s, {6, 18, 0, 0, 0}, {u"6"_s, u"18"_s, u"0"_s, u"0"_s, u"3"_s}, {u"QB13"_s}},
        {"no combination known", 15, 0, u"TC41"_s, {}, {u"---"_s, u"---"_s, u"---"_s, u"---"_s, u"3"_s}, {u"QB15"_s}},
        {"the rows ask more", 14, 0, u"TC41"_s, {6, 18, 1, 3, 8}, {u"6"_s, u"18"_s, u"1"_s, u"3"_s, u"8"_s}, {}},
        {"the rows ask as much", 14, 0, u"TC41"_s, {6, 18, 1, 3, 3}, {u"6"_s, u"18"_s, u"1"_s, u"3"_s, u"3"_s}, {}},
        // Only where the building walks the coverings step does the roof count a ceiling.
        {"a detached house counts none", 14, 3, u"TC41"_s, {6, 18, 0, 0, -1}, {u"6"_s, u"18"_s, u"0"_s, u"0"_s, u"0"_s}, {}},
        {"a heavy roof counts none", 1, 0, u"TC21"_s, {6, 18, 0, 0, 0}, {u"6"_s, u"18"_s, u"0"_s, u"0"_s, u"0"_s}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QStringList rows;
        if (!c.row.isEmpty())
            rows << row(c.row[0], c.row[1], c.row[2], c.row[3], c.row[4], false, c.element);
        tables({{u"14_AL_BC_Aviv_F2H"_s, rows}});
        project(c.element, false);
        wallType(11, 0);
        roofTab(c.qb, c.type);
        const searches::UnderRoofCoverings found = searches::Paso15_RecubrimientosBC(*ctx);
        EXPECT_EQ(cellsB(), c.cells);
        EXPECT_EQ(found.found, !c.row.isEmpty());
        EXPECT_EQ(found.ceilingCountedBy, c.countedBy);
        TearDown();
    }
}

// The question of the improvement stays where every table offers both; the roof's 3 dBA is
// already met by either answer.
TEST_F(CountedCeilingTest, TheImprovementChosenStands)
{
    for (const char *answer : {"6", "7"}) {
        SCOPED_TRACE(answer);
        SetUp();
        tables(allFour({{60, 62, 50, 60, 3}, {55, 58, 45, 55, 8}}));
        project(u"TC41"_s);
        roofTab(14, 0);
        roofTab(13, 0, 2);
        modal->reply(QString::fromLatin1(answer));
        const searches::UnderRoofCoverings found = searches::Paso15_RecubrimientosBC(*ctx);
        EXPECT_EQ(f().Paso15_TextB(4).text(), QString::fromLatin1(answer) == u"6"_s ? u"3"_s : u"8"_s);
        EXPECT_TRUE(found.ceilingCountedBy.isEmpty());
        TearDown();
    }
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
    tables({{u"01_AL_PL_Aviv_F2H"_s, {pl(50, 0, 52, u"ubc"_s, 38, 3, 60, 61, 48, -1)}},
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
                       "60; 61; 48; ; \r\n"
                       "Valores de suelo y techo: 60; 61; 48; 0;\r\n"
                       "b) Tablas en las que se va a buscar:14_AL_BC_Aviv_F2H; ; ; ; \r\n"
                       "Tabla(1): 14_AL_BC_Aviv_F2H\r\n"
                       "58; 50; 45; 52; 3\r\n"
                       "Valores de suelo y techo: 60; 61; 48; 52;3\r\n"
                       "\r\n"
                       "RA_Cub_Desf_Elem_constr: TC21\r\n"_s);
}

} // namespace
