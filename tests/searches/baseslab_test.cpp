// The base-slab requirement of each separating-wall step: the tables searched, the least slab
// RA of one or two tables and the slab types they withdraw.

#include "combinationfixture.h"

#include "searches/searches.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test fills the combination tables, sets the wall, partition, roof and building in the
// shared context, then calls one step's search. A search answers twice: it returns the least slab
// RA, 10000 when no requirement is found, and it leaves in the three Paso14 flags which slab types
// stay allowed. The tests therefore read the flags after the call, and many also check the
// recorded SQL, because the order of the tables and the keys used do not show in the number alone.
class BaseSlabTest : public CombinationTest
{
protected:
    // Must run before the search: with the flags starting at true, a false read afterwards was
    // written by the search and is not a leftover.
    void allowEverySlab()
    {
        ctx->state.Paso14_Admite_lho = true;
        ctx->state.Paso14_Admite_ubc = true;
        ctx->state.Paso14_Admite_ubh = true;
    }
    // lho, ubc, ubh
    std::array<bool, 3> flags() const
    {
        return {ctx->state.Paso14_Admite_lho, ctx->state.Paso14_Admite_ubc, ctx->state.Paso14_Admite_ubh};
    }
    // Runs the search of one step on the shared context. A number other than 7, 8 or 10 falls to
    // step 11, so a mistyped step runs that search instead of failing.
    int requirement(int paso)
    {
        switch (paso) {
        case 7:
            return searches::RAForjado_Paso07(*ctx);
        case 8:
            return searches::RAForjado_Paso08(*ctx);
        case 10:
            return searches::RAForjado_Paso10(*ctx);
        default:
            return searches::RAForjado_Paso11(*ctx);
        }
    }
};

// The flags when lho, ubc and ubh are all withdrawn.
constexpr std::array<bool, 3> none{false, false, false};

// Step 07, PV02 on a semi-detached building with a single-leaf element: tables 32, then 31.
TEST_F(BaseSlabTest, Step07Pv02OnASemiDetachedBuilding)
{
    // Table 32 gives a least RA of 50 and table 31 one of 52, so the answer is the larger, 52. In
    // table 31 the ubh 53 row is of class 2 while class 3 is used, and the ubh 40 row has Campo3
    // 250, above the wall's 240. That leaves ubh without a row and withdraws it. 'LHO' against
    // 'lho' shows that the case of a type does not matter.
    tables({{u"31_AD_PL_Cviv_F2H"_s,
             {u"Campo2=48 Campo3=230 Campo5=52 Campo8='ubc' Campo13=38 Campo25=3"_s,
              u"Campo2=48 Campo3=230 Campo5=59 Campo8='LHO' Campo13=38 Campo25=3"_s,
              u"Campo2=48 Campo3=230 Campo5=53 Campo8='ubh' Campo13=38 Campo25=2"_s,
              u"Campo2=48 Campo3=250 Campo5=40 Campo8='ubh' Campo13=38 Campo25=3"_s}},
            {u"32_AD_PL_Cviv_F1H"_s,
             {u"Campo17=45 Campo2=48 Campo3=230 Campo5=50 Campo8='ubc' Campo13=38 Campo25=3"_s,
              u"Campo17=45 Campo2=48 Campo3=230 Campo5=59 Campo8='lho' Campo13=38 Campo25=3"_s}}});
    buildingType(1);
    f().RA1H_Desf = 45;
    sharedWallAnswer(7, 6); // ignored for a semi-detached building
    // No row holds a wall RA of 49; the search takes the nearest value below it, the 48 seen in
    // the queries. The 240 stays an upper limit on Campo3.
    wall(7, 2, 49, 240);
    partitionAndSlab(38, 0, QString());
    allowEverySlab();

    EXPECT_EQ(requirement(7), 52);
    EXPECT_EQ(flags(), (std::array<bool, 3>{true, true, false}));
    const QStringList all = queriesWith();
    EXPECT_TRUE(all.contains(u"SELECT DISTINCT Campo25 FROM 32_AD_PL_Cviv_F1H WHERE Campo17 = 45 AND Campo3 <= 240 AND "
                             "Campo2 = 48 AND Campo13 = 38 AND Campo25 <= 3 ORDER BY Campo25 ASC"_s));
    // The slab types and their RA values, of the rows of the keys and class found.
    EXPECT_TRUE(all.contains(u"SELECT DISTINCT Campo8, Campo5 FROM 32_AD_PL_Cviv_F1H WHERE Campo17 = 45 AND Campo2 = 48 AND "
                             "Campo3 <= 240 AND Campo13 = 38 AND Campo25 = 3"_s));
    EXPECT_TRUE(all.contains(u"SELECT DISTINCT Campo8, Campo5 FROM 31_AD_PL_Cviv_F2H WHERE Campo2 = 48 AND Campo3 <= 240 AND "
                             "Campo13 = 38 AND Campo25 = 3"_s));
    // Compares the first query on each table, so the single-leaf table 32 has to be started before
    // table 31.
    EXPECT_LT(all.indexOf(queriesWith(u"32_AD_PL_Cviv_F1H"_s).value(0)), all.indexOf(queriesWith(u"31_AD_PL_Cviv_F2H"_s).value(0)));

    // A second call gives the same answer and leaves the flags as they were.
    EXPECT_EQ(requirement(7), 52);
    EXPECT_EQ(flags(), (std::array<bool, 3>{true, true, false}));
}

// The tables are empty, so only the choice of table is under test: with no rows the answer is
// 10000 and all three slab types are withdrawn.
TEST_F(BaseSlabTest, Step07TablesByAnswerAndFacade)
{
    const struct
    {
        // For these buildings 6 leads to tables 07 and 08, and 7 to tables 05 and 06.
        int answer;
        int building;
        // The RA of the single-leaf element. The limit lies between 999, which still brings in the
        // F1H table, and 1000, which does not.
        int singleLeaf;
        QString searched;
        QString notSearched;
    } cases[] = {
        {6, 0, 10000, u"07_AL_PL_CvivSizcC_F2H"_s, u"08_AL_PL_CvivSizcC_F1H"_s},
        {7, 2, 10000, u"05_AL_PL_Cviv_F2H"_s, u"06_AL_PL_Cviv_F1H"_s},
        {6, 0, 1000, u"07_AL_PL_CvivSizcC_F2H"_s, u"08_AL_PL_CvivSizcC_F1H"_s},
        {6, 0, 999, u"08_AL_PL_CvivSizcC_F1H"_s, u"05_AL_PL"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.searched.toStdString());
        // GoogleTest runs SetUp once per test, not per turn of a loop, so each turn restarts the
        // fixture itself. The last case needs this: it expects no query on table 05, which the
        // second case searched.
        SetUp();
        tables({});
        buildingType(c.building);
        f().RA1H_Desf = c.singleLeaf;
        sharedWallAnswer(7, c.answer);
        wall(7, 2, 52, 300);
        allowEverySlab();
        EXPECT_EQ(requirement(7), 10000);
        EXPECT_FALSE(queriesWith(c.searched).isEmpty());
        EXPECT_TRUE(queriesWith(c.notSearched).isEmpty());
        EXPECT_EQ(flags(), none);
        TearDown();
    }
}

// Step 08, PV03 with a single-leaf element: tables 10, then 09.
TEST_F(BaseSlabTest, Step08CombinesTheTwoTables)
{
    // Builds a row that differs only in slab RA, type and facade. Facade 0 leaves Campo17 out, as
    // for table 09; the rows of table 10 carry 45 to match RA1H_Desf.
    const auto row = [](int slab, const QString &type, int facade = 0) {
        QString r = u"Campo2=50 Campo5=%1 Campo8='%2' Campo13=38 Campo25=3"_s.arg(slab).arg(type);
        if (facade)
            r += u" Campo17=%1"_s.arg(facade);
        return r;
    };
    const struct
    {
        const char *name;
        // The rows of table 09, then those of table 10, although the search goes through table 10
        // first.
        QStringList first;
        QStringList second;
        // The larger of the two least values. In the NULL case, reading the missing RA as 0 would
        // bring table 09 down to 0 and the answer to 48 instead of 50. The empty tables are not
        // alike: without rows in table 09 the answer is 10000, without rows in table 10 it stays
        // at table 09's 50.
        int expected;
        // A type stays allowed only when both tables have it: in the second case ubh is in table
        // 10 but not in table 09, so it is withdrawn although its 53 is above the answer.
        std::array<bool, 3> flags;
    } cases[] = {
        {"the larger least RA: the first's", {row(50, u"ubc"_s), row(59, u"lho"_s)}, {row(48, u"ubc"_s, 45), row(59, u"lho"_s, 45)}, 50, {true, true, false}},
        {"the larger least RA: the second's", {row(50, u"ubc"_s)}, {row(52, u"ubc"_s, 45), row(53, u"ubh"_s, 45)}, 52, {false, true, false}},
        {"a row without slab RA is passed over",
         {row(50, u"ubc"_s), u"Campo2=50 Campo5=NULL Campo8='ubh' Campo13=38 Campo25=3"_s},
         {row(48, u"ubc"_s, 45)},
         50,
         {false, true, false}},
        {"first table without rows", {}, {row(52, u"ubc"_s, 45)}, 10000, none},
        {"second table without rows", {row(50, u"ubc"_s), row(53, u"UBH"_s)}, {}, 50, none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        tables({{u"09_AL_PL_Azc_F2H"_s, c.first}, {u"10_AL_PL_Azc_F1H"_s, c.second}});
        f().RA1H_Desf = 45;
        wall(8, 3, 54, 0);
        partitionAndSlab(38, 0, QString());
        allowEverySlab();
        EXPECT_EQ(requirement(8), c.expected);
        EXPECT_EQ(flags(), c.flags);
        TearDown();
    }
}

TEST_F(BaseSlabTest, Step08Pv02SearchesItsOneTableWhateverTheFacade)
{
    // Depth 3.2 limits the class to 2 and the wall limits Campo3 to 210. The ubc row fails on
    // Campo3 260 and the lho row on class 3, which leaves ubh with 53.
    tables({{u"13_AL_PL_Czc_F1y2H"_s,
             {u"Campo2=45 Campo3=200 Campo5=53 Campo8='ubh' Campo18=2"_s, u"Campo2=45 Campo3=260 Campo5=50 Campo8='ubc' Campo18=2"_s,
              u"Campo2=45 Campo3=200 Campo5=59 Campo8='lho' Campo18=3"_s}}});
    f().RA1H_Desf = 45;
    wall(8, 2, 46, 210, u"3.2"_s);
    allowEverySlab();
    EXPECT_EQ(requirement(8), 53);
    EXPECT_EQ(flags(), (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(queriesWith().contains(u"SELECT DISTINCT Campo18 FROM 13_AL_PL_Czc_F1y2H WHERE Campo2 = 45 AND Campo3 <= 210 "
                                       "AND Campo18 <= 2 ORDER BY Campo18 ASC"_s));
}

// Step 10, PV04 or PV05 with a single-leaf element: tables 17, then 16, with the roof.
TEST_F(BaseSlabTest, Step10LooksTheRoofUpAmongItsElementsRows)
{
    // In these tables the slab RA is in Campo8 and its type in Campo11, not in Campo5 and Campo8.
    // The arguments fill in order the wall RA, the slab RA, the roof RA and the roof element.
    const QString f2h = u"Campo2=%1 Campo8=%2 Campo11='ubc' Campo16=%3 Campo18='%4' Campo20=38 Campo32=2"_s;
    const QString f1h = f2h + u" Campo24=45"_s;
    const QMap<QString, QStringList> rows{
        {u"16_AL_BC_Bviv_F2H"_s,
         {f2h.arg(46).arg(52).arg(38).arg(u"TC41"_s), f2h.arg(46).arg(50).arg(44).arg(u"TC21"_s),
          f2h.arg(44).arg(53).arg(38).arg(u"TC41"_s), f2h.arg(50).arg(55).arg(38).arg(u"TC41"_s)}},
        {u"17_AL_BC_Bviv_F1H"_s, {f1h.arg(46).arg(52).arg(38).arg(u"TC41"_s), f1h.arg(44).arg(54).arg(38).arg(u"TC41"_s),
                                  f1h.arg(50).arg(56).arg(38).arg(u"TC41"_s)}},
    };
    const struct
    {
        // The rows with wall RA 44 are there to catch a wrong pick. For PV05 limited to 46, the 46
        // rows give 52 in both tables; taking the 44 rows would give 53 and 54, so 54. With the
        // chosen wall's 50 the tables give 55 and 56, so 56.
        int type;
        int building;
        int expected;
    } cases[] = {
        {5, 0, 52}, // PV05: the largest wall up to 46, whatever the chosen wall's RA
        {5, 3, 56}, // PV05 in a detached house, and PV04: the chosen wall's RA
        {4, 0, 56},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(u"PV0%1 type %2"_s.arg(c.type).arg(c.building).toStdString());
        SetUp();
        tables(rows);
        buildingType(c.building);
        // Just under the 1000 at which the single-leaf table is left out. No row holds 999, so the
        // Campo24=45 rows must be found as the nearest value below.
        f().RA1H_Desf = 999;
        roof(50, u"TC41"_s);
        wall(10, c.type, 50, 0, u"3.2"_s);
        partitionAndSlab(38, 0, QString());
        allowEverySlab();
        EXPECT_EQ(requirement(10), c.expected);
        EXPECT_EQ(flags(), (std::array<bool, 3>{false, true, false}));
        // The roof RA is looked up among the rows of the roof's element, in each table.
        EXPECT_EQ(queriesWith(u"SELECT DISTINCT Campo16"_s).filter(u"WHERE Campo18 = 'TC41' AND"_s).size(), 2);
        // One class query per table, with the limit 2 that comes from depth 3.2.
        EXPECT_EQ(queriesWith(u"SELECT DISTINCT Campo32"_s).filter(u"Campo32 <= 2 ORDER BY"_s).size(), 2);
        TearDown();
    }
}

// Step 11, PV02: table 26 alone, keyed by the roof value.
TEST_F(BaseSlabTest, Step11Pv02)
{
    tables({{u"26_AL_BC_Czc_F1y2H"_s,
             {u"Campo2=45 Campo3=200 Campo5=53 Campo8='ubh' Campo13=52 Campo15='TC31' Campo22=3"_s,
              u"Campo2=45 Campo3=200 Campo5=50 Campo8='ubc' Campo13=55 Campo15='TC21' Campo22=3"_s,
              u"Campo2=45 Campo3=200 Campo5=59 Campo8='lho' Campo13=52 Campo15='TC21' Campo22=3"_s}}});
    f().RA1H_Desf = 45;
    roof(52, u"TC31"_s);
    wall(11, 2, 48, 230, u"3.5"_s);
    allowEverySlab();
    // The roof value 52 is found among the TC31 rows, and the later queries keep those rows: the
    // TC21 row of the same roof RA is another roof's.
    EXPECT_EQ(requirement(11), 53);
    // The flags are what would reveal a lost roof element: the TC21 row with roof RA 52 would then
    // let lho through, while the least RA would still be 53.
    EXPECT_EQ(flags(), (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(queriesWith(u"26_AL_BC_Czc_F1y2H"_s).filter(u"Campo13 = 52 AND Campo15 = 'TC31'"_s).size(), 2);
}

// The same tables as the covering searches, the single-leaf partner first; nothing else.
TEST_F(BaseSlabTest, EachStepSearchesTheTablesOfItsWallTypeBuildingAnswerAndFacade)
{
    tables({});
    roof(50, u"TC21"_s);
    // The cases share one fixture without a restart, so each turn must set every input again and
    // empty the recorded queries before the call.
    for (const TableChoiceCase &c : tableChoiceCases()) {
        SCOPED_TRACE(u"step %1 PV0%2 type %3 answer %4 RA1H %5"_s.arg(c.paso).arg(c.type).arg(c.building).arg(c.answer).arg(c.singleLeaf).toStdString());
        buildingType(c.building);
        f().RA1H_Desf = c.singleLeaf;
        wall(c.paso, c.type, 50, 200);
        // Both steps that have a question get the answer, since a case may belong to either.
        sharedWallAnswer(7, c.answer);
        sharedWallAnswer(10, c.answer);
        allowEverySlab();
        queries.clear();
        EXPECT_EQ(requirement(c.paso), 10000);
        EXPECT_EQ(flags(), none);
        QStringList searched;
        for (const QString &name : combinationTableNames()) {
            if (!queriesWith(name).isEmpty())
                searched << name;
        }
        QStringList expected;
        for (const QString &name : {c.first, c.second}) {
            if (!name.isEmpty())
                expected << name;
        }
        // The searched names come in the order of combinationTableNames(), so the expected pair is
        // sorted to compare with it.
        expected.sort();
        EXPECT_EQ(searched, expected);
        if (!c.second.isEmpty()) {
            const QStringList all = queriesWith();
            EXPECT_LT(all.indexOf(queriesWith(c.second).value(0)), all.indexOf(queriesWith(c.first).value(0)));
        }
    }
}

// Each search takes the class limit from its own step's depth box, whatever the others hold.
TEST_F(BaseSlabTest, EachStepReadsItsOwnDepth)
{
    tables({});
    roof(50, u"TC21"_s);
    const struct
    {
        QString depth;
        // The highest class allowed: 3 from a depth of 3.5, 2 from 3, 1 from 2.5. Below 2.5, and
        // for empty or unreadable text, it is 3 again. "3,7" gives 2, not the 3 that 3.7 would
        // give, so a comma does not count as a decimal point.
        int limit;
    } ladder[] = {
        {u"3.5"_s, 3}, {u"3.49"_s, 2}, {u"3"_s, 2}, {u"2.99"_s, 1}, {u"2.5"_s, 1},
        {u"2.4"_s, 3}, {QString(), 3}, {u"abc"_s, 3}, {u"3,7"_s, 2}, {u"3.5.1"_s, 3},
    };
    const struct
    {
        int paso;
        // The class column of the PV03 tables, the wall type used below. Other types keep it
        // elsewhere, such as Campo18 for PV02 in step 08.
        QString classColumn;
    } stepsWithColumn[] = {{7, u"Campo25"_s}, {8, u"Campo25"_s}, {10, u"Campo29"_s}, {11, u"Campo29"_s}};
    for (const auto &own : stepsWithColumn) {
        for (const auto &rung : ladder) {
            SCOPED_TRACE(u"step %1 depth \"%2\""_s.arg(own.paso).arg(rung.depth).toStdString());
            // The other steps' boxes give another class limit.
            const QString other = rung.limit == 1 ? u"3.2"_s : u"2.6"_s;
            // Every step gets a wall, so reading the wrong box shows: with 3.5 in its own box the
            // limit is 3, while the 2.6 in the others would give 1.
            for (const auto &s : stepsWithColumn)
                wall(s.paso, 3, 50, 0, s.paso == own.paso ? rung.depth : other);
            queries.clear();
            requirement(own.paso);
            const QStringList classQueries = queriesWith(u"SELECT DISTINCT "_s + own.classColumn);
            // A single table is searched here, hence one class query. The assertion also guards
            // the index 0 below.
            ASSERT_EQ(classQueries.size(), 1);
            EXPECT_TRUE(classQueries[0].endsWith(u" AND "_s + own.classColumn + u" <= "_s + QString::number(rung.limit)
                                                 + u" ORDER BY "_s + own.classColumn + u" ASC"_s))
                << classQueries[0].toStdString();
        }
    }
}

// Types 0 and 1 stand for no wall with a requirement: the search clears the flags and returns
// 10000 without a single query.
TEST_F(BaseSlabTest, NoWallTypeWithdrawsEverySlab)
{
    for (int paso : {7, 8, 10, 11}) {
        for (int type : {0, 1}) {
            SCOPED_TRACE(u"step %1 type %2"_s.arg(paso).arg(type).toStdString());
            SetUp();
            tables({});
            wall(paso, type, 50, 200);
            allowEverySlab();
            EXPECT_EQ(requirement(paso), 10000);
            EXPECT_EQ(flags(), none);
            EXPECT_TRUE(queries.isEmpty());
            TearDown();
        }
    }
}

// Whether some wall of a step, whatever its type and answer, has a combination that a base slab
// of the catalogue reaches: the rows of every table the step could search count, of the slab
// types the catalogue has, their types compared as the columns compare them.
TEST_F(BaseSlabTest, AnyWallOfAStepAgainstTheCatalogueSlabs)
{
    // The best slabs are ubc 50 and ubh 45, with no lho. 'UBC' 48 counts as ubc through NOCASE and
    // must not replace the 50.
    const QString slabs = u"CREATE TABLE Descripciones_Part_hori (temp TEXT COLLATE NOCASE, RA INTEGER);\n"
                          "INSERT INTO Descripciones_Part_hori VALUES ('ubc', 50), ('UBC', 48), ('ubh', 45);\n"_s;
    const struct
    {
        const char *name;
        int paso, building, singleLeaf;
        QMap<QString, QStringList> rows;
        // The least slab RA over the counted rows, 10000 if there are none.
        int least;
        // Judged type by type, not from the least value. In the first case the least is 46, which
        // a ubc slab of 50 would exceed, but that row asks for ubh, whose best is 45. An equal RA
        // is enough: 50 against 50 is reached.
        bool reached;
    } cases[] = {
        {"every row above the best slab of its type", 7, 0, 10000,
         {{u"01_AL_PL_Aviv_F2H"_s, {u"Campo5=52 Campo8='ubc'"_s}}, {u"03_AL_PL_Bviv_F2H"_s, {u"Campo8=51 Campo11='ubc'"_s}},
          {u"05_AL_PL_Cviv_F2H"_s, {u"Campo5=46 Campo8='ubh'"_s}}},
         46, false},
        // Any wall type of the step, and either answer of its PV02 question.
        {"one wall's row within reach", 7, 0, 10000,
         {{u"01_AL_PL_Aviv_F2H"_s, {u"Campo5=52 Campo8='ubc'"_s}}, {u"07_AL_PL_CvivSizcC_F2H"_s, {u"Campo5=50 Campo8='Ubc'"_s}}},
         50, true},
        {"a slab type the catalogue lacks does not count", 7, 0, 10000,
         {{u"01_AL_PL_Aviv_F2H"_s, {u"Campo5=52 Campo8='ubc'"_s, u"Campo5=40 Campo8='lho'"_s}}}, 52, false},
        {"the single-leaf partners count while a single-leaf element exists", 8, 0, 45,
         {{u"09_AL_PL_Azc_F2H"_s, {u"Campo5=52 Campo8='ubc'"_s}}, {u"10_AL_PL_Azc_F1H"_s, {u"Campo5=49 Campo8='ubc'"_s}}},
         49, true},
        {"not without one", 8, 0, 10000,
         {{u"09_AL_PL_Azc_F2H"_s, {u"Campo5=52 Campo8='ubc'"_s}}, {u"10_AL_PL_Azc_F1H"_s, {u"Campo5=49 Campo8='ubc'"_s}}},
         52, false},
        {"a semi-detached building's tables", 10, 1, 10000,
         {{u"14_AL_BC_Aviv_F2H"_s, {u"Campo5=40 Campo8='ubc'"_s}}, {u"35_AD_BC_Bviv_F2H"_s, {u"Campo8=53 Campo11='ubc'"_s}}},
         53, false},
        {"no row of a type the catalogue has", 11, 0, 10000, {{u"26_AL_BC_Czc_F1y2H"_s, {u"Campo5=40 Campo8='lho'"_s}}},
         10000, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        tables(c.rows, slabs);
        buildingType(c.building);
        f().RA1H_Desf = c.singleLeaf;
        // No wall is set beforehand: the step, the building type and the single-leaf RA decide
        // which tables count. For the semi-detached building the 40 in table 14 is passed over and
        // the 53 in table 35 is the least.
        const searches::AnyWallNeed need = searches::anyWallNeed(*ctx, c.paso);
        EXPECT_EQ(need.least, c.least);
        EXPECT_EQ(need.reached, c.reached);
        TearDown();
    }
}

} // namespace
