// Separating walls (steps 7, 8, 10 and 11): which types the combination tables admit, the wall
// RA lists they keep, and the trace blocks.

#include "querytest.h"

#include "chooser/form3.h"
#include "queries/queries.h"
#include "queries/struck.h"
#include "steps/steps.h"

#include <span>

using namespace Qt::Literals::StringLiterals;

namespace {

// A partition catalogue with a wall of each type that reaches whatever the tables ask: the steps
// offer what their tables admit.
const QString anyWall = partitionCatalogue({
    u"1, 'PV02', 'LM', NULL, NULL, 'PV02.1', 900, 900, 900, 99, 99, 99, 99, 99, 99, NULL, NULL, NULL"_s,
    u"2, 'PV03', 'LH', 'LH', NULL, 'PV03.1', 900, 900, 900, 99, 99, 99, 99, 99, 99, 99, 99, 99"_s,
    u"3, 'PV04', 'LM', 'LH', NULL, 'PV04.1', 900, 900, 900, 99, 99, 99, 99, 99, 99, 99, 99, 99"_s,
    u"4, 'PV05', 'LH', 'LM', 'LH', 'PV05.1', 900, 900, 900, 99, 99, 99, 99, 99, 99, 99, 99, 99"_s,
});

// Every combination table a step reads, empty unless the test fills it, and the catalogue above.
// The facades of the catalogue, which no single-leaf remedy reaches unless a test adds some.
const QString facadeCatalogue = uR"sql(
CREATE TABLE Descripciones_Fachadas (Codigo_solucion_tipo TEXT COLLATE NOCASE, Masa_Completa_Minima INTEGER,
  Masa_Completa_Media INTEGER, RA_completa_Minima INTEGER, RA_completa_Media INTEGER);
)sql"_s;

// Only the tables listed in names are created, and rows is searched by those names. A key of rows
// that is misspelt or belongs to another step is dropped without an error, and the test then runs
// on an empty table.
QString tables(const QStringList &names, const std::map<QString, QStringList> &rows, const QString &catalogue = anyWall)
{
    // The scripts are joined as plain text, so a catalogue passed in has to end its last statement
    // before the CREATE TABLE that follows it here.
    QString sql = catalogue + facadeCatalogue;
    for (const QString &name : names) {
        const auto it = rows.find(name);
        sql += combination(name, it == rows.end() ? QStringList() : it->second);
    }
    return sql;
}

// The roofs of the catalogue, by type and construction element, that a note may name.
const QString roofCatalogue = uR"sql(
CREATE TABLE Descripciones_Cubiertas (Codigo_solucion_tipo TEXT COLLATE NOCASE, elem_constr TEXT COLLATE NOCASE);
INSERT INTO Descripciones_Cubiertas VALUES ('QB01', 'TC21'), ('QB02', 'TC21'), ('QB03', 'tc21'), ('QB05', 'TC21'),
  ('QB09', 'TC31'), ('QB13', 'TC41');
)sql"_s;

// Tables 01 to 08 serve building type 0 and 27 to 32 the semi-detached one, which has no
// counterpart of the SizcC pair 07 and 08. Both families are created together, so a reading that
// goes to the wrong one shows up in the recorded queries and values and not as a missing table.
const QStringList paso07Tables = {
    u"01_AL_PL_Aviv_F2H"_s, u"02_AL_PL_Aviv_F1H"_s, u"03_AL_PL_Bviv_F2H"_s, u"04_AL_PL_Bviv_F1H"_s,
    u"05_AL_PL_Cviv_F2H"_s, u"06_AL_PL_Cviv_F1H"_s, u"07_AL_PL_CvivSizcC_F2H"_s, u"08_AL_PL_CvivSizcC_F1H"_s,
    u"27_AD_PL_Aviv_F2H"_s, u"28_AD_PL_Aviv_F1H"_s, u"29_AD_PL_Bviv_F2H"_s, u"30_AD_PL_Bviv_F1H"_s,
    u"31_AD_PL_Cviv_F2H"_s, u"32_AD_PL_Cviv_F1H"_s};
// A common-zone step may read the tables of its dwellings' step too, for what would open a type.
const QStringList paso08Tables = paso07Tables + QStringList{u"09_AL_PL_Azc_F2H"_s, u"10_AL_PL_Azc_F1H"_s,
                                                            u"11_AL_PL_Bzc_F2H"_s, u"12_AL_PL_Bzc_F1H"_s,
                                                            u"13_AL_PL_Czc_F1y2H"_s};
// The same split as in step 7: 14 to 21 for building type 0, 33 to 38 for the semi-detached one,
// again without a counterpart of the SizcC pair 20 and 21.
const QStringList paso10Tables = {
    u"14_AL_BC_Aviv_F2H"_s, u"15_AL_BC_Aviv_F1H"_s, u"16_AL_BC_Bviv_F2H"_s, u"17_AL_BC_Bviv_F1H"_s,
    u"18_AL_BC_Cviv_F2H"_s, u"19_AL_BC_Cviv_F1H"_s, u"20_AL_BC_CvivSizcC_F2H"_s, u"21_AL_BC_CvivSizcC_F1H"_s,
    u"33_AD_BC_Aviv_F2H"_s, u"34_AD_BC_Aviv_F1H"_s, u"35_AD_BC_Bviv_F2H"_s, u"36_AD_BC_Bviv_F1H"_s,
    u"37_AD_BC_Cviv_F2H"_s, u"38_AD_BC_Cviv_F1H"_s};
// The tables of step 10 come along because the note of an empty step 11 can look there too: one of
// the note cases below fills tables 18 and 20 for a reading of step 11.
const QStringList paso11Tables = paso10Tables + QStringList{u"22_AL_BC_Azc_F2H"_s, u"23_AL_BC_Azc_F1H"_s,
                                                            u"24_AL_BC_Bzc_F2H"_s, u"25_AL_BC_Bzc_F1H"_s,
                                                            u"26_AL_BC_Czc_F1y2H"_s};

using Values = std::vector<int>;

// The five type buttons of a step.
Values values(const ui::ControlArray<ui::ImageOption> &buttons)
{
    Values out;
    // The button array counts from 1 and button i stands for type PV0i, so the result reads in
    // type order. The values are 0 for a type offered, 1 for the one chosen and 2 for one struck:
    // {2, 2, 0, 0, 0} offers PV03, PV04 and PV05 with none chosen.
    for (int i = 1; i <= 5; ++i)
        out.push_back(buttons(i).value());
    return out;
}

// Puts the buttons in a known state before a reading, so that a test can tell a button the reading
// rewrote from one it left alone. It is the inverse of values(), with the same order and meanings.
void set(ui::ControlArray<ui::ImageOption> &buttons, const Values &v)
{
    // v needs all five values, as the index is not checked; the vector counts from 0 and the
    // buttons from 1.
    for (int i = 1; i <= 5; ++i)
        buttons(i).setValue(v[std::size_t(i - 1)]);
}

// Base of the wall tests. It adds to the common fixture a filtered view of the recorded queries,
// so that the exact comparisons do not depend on how often the catalogue or the masses are
// consulted.
class WallTest : public QueryTest
{
protected:
    // The queries on the combination tables that decide the types and lists: without the
    // catalogue's and the least masses asked of a PV02 wall.
    QStringList readings() const
    {
        // The order of the recording is kept, which lets a test compare the start of the list with
        // the queries of the reading in sequence. The mass queries are recognised by their first
        // words alone, so a query that also selects other columns would stay in.
        QStringList out;
        for (const QString &q : queries)
            if (!q.contains(u"Descripciones_Part_vert"_s) && !q.startsWith(u"SELECT Campo3 FROM"_s))
                out << q;
        return out;
    }
};

// ---- Step 7 ----------------------------------------------------------------------------------------

// Two-leaf envelope only: each list holds the distinct wall values of its F2H table for the class.
struct TwoLeafCase
{
    const char *name;
    // The class asked is a ceiling: a row qualifies when its class column holds this number or a
    // lower one.
    int clase;
    // The expected lists at full length, padded with zeros after the last value: four places each.
    Values pv03, pv45;
    // The five buttons after the reading, starting from {1, 1, 2, 2, 2}.
    Values buttons;
};

class Paso07TwoLeaf : public WallTest, public ::testing::WithParamInterface<TwoLeafCase>
{
};

TEST_P(Paso07TwoLeaf, ListsFromTheF2HTables)
{
    const TwoLeafCase &c = GetParam();
    // Table 01 gives 50 in classes 1 and 2 and 52 in class 3. Asked for class 2, only 50 is left,
    // listed once although two rows carry it; for class 3 or 4 the list is 50 and 52. The row with
    // a wall of 0 is never listed. For class 1 the rows of tables 03 and 07, both of class 2, drop
    // out, and with them PV04, PV05 and PV02.
    database(tables(paso07Tables,
                    {{u"01_AL_PL_Aviv_F2H"_s, {u"Campo2=50 Campo25=1"_s, u"Campo2=52 Campo25=3"_s, u"Campo2=0 Campo25=1"_s,
                                               u"Campo2=50 Campo25=2"_s}},
                     // table 03 keeps its class in Campo41; Campo28 would exclude the row
                     {u"03_AL_PL_Bviv_F2H"_s, {u"Campo2=55 Campo41=2 Campo28=9"_s}},
                     {u"07_AL_PL_CvivSizcC_F2H"_s, {u"Campo2=48 Campo25=2"_s}}}));
    buildingType(0);
    // The first figure is the single-leaf RA and the second the two-leaf one, with 10000 standing
    // for none. With a two-leaf value alone, the step reads its F2H tables and needs no facade
    // key.
    envelope(10000, 45);
    set(f().Paso07_Option01, {1, 1, 2, 2, 2});

    queries::Consulta_Paso07(*ctx, c.clase);

    const QString k = QString::number(c.clase);
    // The reading's own queries come first; why a type is struck is read after them.
    EXPECT_EQ(readings().mid(0, 4), (QStringList{u"SELECT DISTINCT Campo2 FROM 01_AL_PL_Aviv_F2H WHERE Campo25 <= "_s + k,
                                    u"SELECT DISTINCT Campo2 FROM 03_AL_PL_Bviv_F2H WHERE Campo41 <= "_s + k,
                                    u"SELECT DISTINCT Campo2 FROM 05_AL_PL_Cviv_F2H WHERE Campo25 <= "_s + k,
                                    u"SELECT DISTINCT Campo2 FROM 07_AL_PL_CvivSizcC_F2H WHERE Campo25 <= "_s + k}));
    // The requirement lists count from 1 and their place 0 is unused; elements() returns what
    // follows it.
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV03_Ra_Pared), c.pv03);
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV04y5_Ra_Pared), c.pv45);
    // Table 05 is empty, so this list stays at zero in every case. PV02 is still offered for
    // classes 2 to 4, because the 48 of table 07 fills its other list, the one for a PV02 towards
    // the common zone too: one of the two is enough.
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV02noZC_Ra_Pared), (Values{0, 0}));
    // Button 1 keeps the 1 it was given, as this step does not touch it. The chosen PV02 loses its
    // mark whether it ends offered or struck.
    EXPECT_EQ(values(f().Paso07_Option01), c.buttons);
}

// The last argument turns the name field into the suffix of the test name. GoogleTest needs these
// suffixes to be unique within the suite and to hold only letters, digits and underscores, which
// is why the names are written like identifiers.
INSTANTIATE_TEST_SUITE_P(Classes, Paso07TwoLeaf,
                         ::testing::Values(TwoLeafCase{"class4_every_row", 4, {50, 52, 0, 0}, {55, 0, 0, 0}, {1, 0, 0, 0, 0}},
                                           TwoLeafCase{"class3_every_row_too", 3, {50, 52, 0, 0}, {55, 0, 0, 0}, {1, 0, 0, 0, 0}},
                                           TwoLeafCase{"class2", 2, {50, 0, 0, 0}, {55, 0, 0, 0}, {1, 0, 0, 0, 0}},
                                           TwoLeafCase{"class1_no_pv02_pv45", 1, {50, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 0, 2, 2}}),
                         [](const auto &info) { return std::string(info.param.name); });

// A single-leaf element: the largest facade value not above it, and each wall value confirmed by
// a partner row of the same class.
TEST_F(WallTest, Paso07SingleLeafWithPartnerCheck)
{
    // For a facade of 40 and class 2, table 02 gives 38, since 41 and 45 lie above it, and the
    // walls beside 38 are 50, 53 and 55. Table 01 then confirms 50 only: its 53 is of class 3 and
    // it has no 55. Table 04 works the same way with its facade in Campo20 and its class in
    // Campo28, while its partner 03 keeps the class in Campo41.
    database(tables(paso07Tables,
                    {{u"02_AL_PL_Aviv_F1H"_s, {u"Campo17=38 Campo2=50 Campo25=1"_s, u"Campo17=38 Campo2=53 Campo25=1"_s,
                                               u"Campo17=38 Campo2=55 Campo25=1"_s, u"Campo17=41 Campo2=60 Campo25=1"_s,
                                               u"Campo17=45 Campo2=61 Campo25=1"_s}},
                     {u"01_AL_PL_Aviv_F2H"_s, {u"Campo2=50 Campo25=1"_s, u"Campo2=53 Campo25=3"_s}},
                     {u"04_AL_PL_Bviv_F1H"_s, {u"Campo20=39 Campo2=56 Campo28=1"_s, u"Campo20=45 Campo2=60 Campo28=1"_s}},
                     {u"03_AL_PL_Bviv_F2H"_s, {u"Campo2=56 Campo41=1 Campo28=9"_s}},
                     {u"06_AL_PL_Cviv_F1H"_s, {u"Campo17=41 Campo2=47 Campo25=1"_s}},
                     {u"08_AL_PL_CvivSizcC_F1H"_s, {u"Campo17=40 Campo2=49 Campo25=1"_s}},
                     {u"07_AL_PL_CvivSizcC_F2H"_s, {u"Campo2=49 Campo25=2"_s}}}));
    buildingType(0);
    // Only the single-leaf value is given, so each type goes through its F1H table and uses the
    // F2H one just to confirm walls.
    envelope(40, 10000);
    set(f().Paso07_Option01, {0, 2, 2, 2, 2});

    queries::Consulta_Paso07(*ctx, 2);

    EXPECT_EQ(ctx->req.Paso07_PV03_RA_Asignado, 38);
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV03_Ra_Pared), (Values{50, 0, 0, 0})) << "53: class 3, 55: no partner";
    EXPECT_EQ(ctx->req.Paso07_PV04y5_RA_Asignado, 39);
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV04y5_Ra_Pared), (Values{56, 0, 0, 0}));
    EXPECT_EQ(ctx->req.Paso07_PV02noZC_RA_Asignado, 0) << "facade values 41 only: none not above 40";
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV02noZC_Ra_Pared), (Values{0, 0}));
    // The facade value of table 08 equals the 40 of the envelope: a tabulated value qualifies up
    // to and including the real one.
    EXPECT_EQ(ctx->req.Paso07_PV02siZC_RA_Asignado, 40);
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV02siZC_Ra_Pared), (Values{49, 0}));
    // PV02 stays open on the strength of table 08 alone, although table 06 has no facade value low
    // enough.
    EXPECT_EQ(values(f().Paso07_Option01), (Values{0, 0, 0, 0, 0}));

    // The descending order puts the largest facade value first, so the first one not above 40 is
    // the one wanted: 45 and 41 are passed over and 38 is taken.
    EXPECT_TRUE(queries.contains(u"SELECT DISTINCT Campo17 FROM 02_AL_PL_Aviv_F1H WHERE Campo25 <= 2 ORDER BY Campo17 DESC"_s));
    EXPECT_TRUE(queries.contains(u"SELECT DISTINCT Campo2 FROM 02_AL_PL_Aviv_F1H WHERE Campo17 = 38 AND Campo25 <= 2"_s));
    EXPECT_TRUE(queries.contains(u"SELECT * FROM 01_AL_PL_Aviv_F2H WHERE Campo2 = 50 AND Campo25 <= 2"_s));
    EXPECT_TRUE(queries.contains(u"SELECT DISTINCT Campo20 FROM 04_AL_PL_Bviv_F1H WHERE Campo28 <= 2 ORDER BY Campo20 DESC"_s));
    EXPECT_TRUE(queries.contains(u"SELECT * FROM 03_AL_PL_Bviv_F2H WHERE Campo2 = 56 AND Campo41 <= 2"_s));
    // The text searched for includes the wall column because table 06 is still read once for its
    // facade values, in Campo17; only the second query, for walls, is left out.
    EXPECT_TRUE(queriesWith(u"SELECT DISTINCT Campo2 FROM 06_"_s).isEmpty()) << "no facade value, no wall query";
    // The semi-detached tables exist in this database, so their absence from the queries comes
    // from the building type and not from a missing table.
    EXPECT_TRUE(queriesWith(u"_AD_"_s).isEmpty());
}

TEST_F(WallTest, Paso07SingleLeafWithoutAFacadeValueOrPartnerClosesTheType)
{
    // The two ways a single-leaf type can fail. Table 02 starts at 41, above the facade of 40, so
    // PV03 gets no facade value at all. Table 04 does give 38 and a wall of 56, but the partner
    // row of 56 is of class 3 and the class asked is 2.
    database(tables(paso07Tables,
                    {{u"02_AL_PL_Aviv_F1H"_s, {u"Campo17=41 Campo2=50 Campo25=1"_s, u"Campo17=45 Campo2=52 Campo25=1"_s}},
                     {u"04_AL_PL_Bviv_F1H"_s, {u"Campo20=38 Campo2=56 Campo28=1"_s}},
                     {u"03_AL_PL_Bviv_F2H"_s, {u"Campo2=56 Campo41=3"_s}}}));
    buildingType(0);
    envelope(40, 10000);
    set(f().Paso07_Option01, {0, 1, 1, 0, 0});

    queries::Consulta_Paso07(*ctx, 2);

    EXPECT_EQ(ctx->req.Paso07_PV03_RA_Asignado, 0);
    // The assigned facade value remains although the type is struck. What closes PV04 and PV05 is
    // their empty wall list, so a value above zero here does not mean that the type is offered.
    EXPECT_EQ(ctx->req.Paso07_PV04y5_RA_Asignado, 38);
    EXPECT_EQ(values(f().Paso07_Option01), (Values{0, 2, 2, 2, 2}));
    // No wall is read for a facade value of 0; why the type is struck may read the table for another.
    EXPECT_TRUE(queriesWith(u"FROM 02_AL_PL_Aviv_F1H WHERE Campo17 = 0"_s).isEmpty());
}

TEST_F(WallTest, Paso07WithoutEnvelopeValuesReadsNothing)
{
    // The table holds a wall that would fit class 4, so an empty reading can only come from the
    // envelope, which this test never sets.
    database(tables(paso07Tables, {{u"01_AL_PL_Aviv_F2H"_s, {u"Campo2=50 Campo25=1"_s}}}));
    buildingType(0);
    set(f().Paso07_Option01, {1, 0, 1, 2, 0});
    // Leftovers of an earlier reading, with the unused place 0 first. They have to go even when no
    // table is read, or later steps would work with walls of an envelope that is no longer there.
    ctx->req.Paso07_Consulta1_PV03_Ra_Pared = {0, 50, 51, 0, 0};
    ctx->req.Paso07_PV03_RA_Asignado = 40;

    queries::Consulta_Paso07(*ctx, 4);

    EXPECT_TRUE(readings().isEmpty());
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV03_Ra_Pared), (Values{0, 0, 0, 0}));
    EXPECT_EQ(ctx->req.Paso07_PV03_RA_Asignado, 0);
    // Of the five buttons only PV02 changes, from 0 to 2. The chosen PV03 and the struck PV04 stay
    // as they were, unlike in a reading with envelope values, which rewrites buttons 2 to 5.
    EXPECT_EQ(values(f().Paso07_Option01), (Values{1, 2, 1, 2, 0}));
}

// More qualifying wall values than a list holds: the first ones are kept.
TEST_F(WallTest, Paso07FullListsKeepTheFirstValues)
{
    // The walls go in out of order to show which ones count as first: the lowest. Of 46 to 51 the
    // four places of PV03 take 46, 47, 48 and 49, and of 40 to 42 the two places of PV02 take 40
    // and 41. What does not fit is dropped without closing the type.
    database(tables(paso07Tables,
                    {{u"01_AL_PL_Aviv_F2H"_s, {u"Campo2=51 Campo25=1"_s, u"Campo2=46 Campo25=1"_s, u"Campo2=49 Campo25=1"_s,
                                               u"Campo2=47 Campo25=1"_s, u"Campo2=50 Campo25=1"_s, u"Campo2=48 Campo25=1"_s}},
                     {u"05_AL_PL_Cviv_F2H"_s, {u"Campo2=42 Campo25=1"_s, u"Campo2=40 Campo25=1"_s, u"Campo2=41 Campo25=1"_s}}}));
    buildingType(0);
    envelope(10000, 45);

    queries::Consulta_Paso07(*ctx, 4);

    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV03_Ra_Pared), (Values{46, 47, 48, 49}));
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV02noZC_Ra_Pared), (Values{40, 41}));
    EXPECT_EQ(f().Paso07_Option01(2).value(), 0);
}

// The other building types: semi-detached reads the AD tables, independent semi-detached gets
// fixed lists, a detached house only the reset.
TEST_F(WallTest, Paso07SemiDetachedReadsTheADTables)
{
    // Table 29 keeps its class in Campo28, while table 03, its counterpart for building type 0,
    // keeps it in Campo41. The 9 in Campo41 would exclude this row if the column of table 03 were
    // used, and a 55 in the result would mean that table 03 itself had been read.
    database(tables(paso07Tables, {{u"29_AD_PL_Bviv_F2H"_s, {u"Campo2=58 Campo28=1 Campo41=9"_s}},
                                   {u"03_AL_PL_Bviv_F2H"_s, {u"Campo2=55 Campo41=1"_s}}}));
    buildingType(1);
    envelope(10000, 45);

    queries::Consulta_Paso07_Adosados(*ctx, 4);

    // The whole list is compared here, not just its start: three queries and no fourth, as this
    // building has no SizcC table.
    EXPECT_EQ(readings(), (QStringList{u"SELECT DISTINCT Campo2 FROM 27_AD_PL_Aviv_F2H WHERE Campo25 <= 4"_s,
                                    u"SELECT DISTINCT Campo2 FROM 29_AD_PL_Bviv_F2H WHERE Campo28 <= 4"_s,
                                    u"SELECT DISTINCT Campo2 FROM 31_AD_PL_Cviv_F2H WHERE Campo25 <= 4"_s}));
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV04y5_Ra_Pared), (Values{58, 0, 0, 0}));
    EXPECT_EQ(values(f().Paso07_Option01), (Values{0, 2, 2, 0, 0}));
}

TEST_F(WallTest, Paso07IndependentSemiDetachedHasFixedLists)
{
    // Every table is empty, so the values expected below cannot have come from the database.
    database(tables(paso07Tables, {}));
    buildingType(2);
    envelope(40, 45);
    set(f().Paso07_Option01, {0, 0, 1, 2, 0});

    queries::Consulta_Paso07_Adosados(*ctx, 3);

    EXPECT_TRUE(readings().isEmpty());
    // The lists hold 1 in every place, whatever the envelope: a token requirement that the tables
    // have no part in.
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV03_Ra_Pared), (Values{1, 1, 1, 1}));
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV04y5_Ra_Pared), (Values{1, 1, 1, 1}));
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV02noZC_Ra_Pared), (Values{0, 0}));
    // PV03 and PV04 are offered and PV02 and PV05 struck. PV05 is closed although it shares its
    // list with PV04 and that list is filled, so for this building the list alone does not tell
    // whether PV05 is open. The PV03 chosen beforehand is cleared to 0.
    EXPECT_EQ(values(f().Paso07_Option01), (Values{0, 2, 0, 0, 2}));
}

TEST_F(WallTest, Paso07DetachedHouseOnlyResets)
{
    database(tables(paso07Tables, {}));
    buildingType(3);
    envelope(40, 45);
    set(f().Paso07_Option01, {0, 1, 0, 2, 2});
    // The values an independent semi-detached house would have left. Without a seed like this, a
    // reading that did nothing would pass the check for zeros.
    ctx->req.Paso07_Consulta1_PV04y5_Ra_Pared = {0, 1, 1, 1, 1};

    queries::Consulta_Paso07_Adosados(*ctx, 4);

    EXPECT_TRUE(readings().isEmpty());
    EXPECT_EQ(elements(ctx->req.Paso07_Consulta1_PV04y5_Ra_Pared), (Values{0, 0, 0, 0}));
    // The buttons come out exactly as they were set, a chosen type included: for this building the
    // step resets its lists and decides nothing about the types.
    EXPECT_EQ(values(f().Paso07_Option01), (Values{0, 1, 0, 2, 2}));
}

// ---- Step 8 ----------------------------------------------------------------------------------------

struct Paso08Case
{
    const char *name;
    int paso07Type; // 0 none
    // It counts only when step 7 has PV02 chosen. A 6 then leaves PV02 as the one type open
    // towards the common zone; the 7 of the other case closes PV02 and leaves PV04 and PV05.
    int answer;     // the chooser's PV02 answer on step 7
    Values buttons;
    Values pv03, pv45;
    // Towards a common zone PV02 has a single requirement and not a list, so one number is enough;
    // 0 means that none was read.
    int pv02;
    // True asks for the query to be present. False asks for nothing, since the search for the
    // reason of a struck type may read the same table.
    bool readsTable13;
};

class Paso08 : public WallTest, public ::testing::WithParamInterface<Paso08Case>
{
};

TEST_P(Paso08, StartsFromStepSeven)
{
    const Paso08Case &c = GetParam();
    // For class 2, table 13 leaves 52, 50 and 48, as its 45 is of class 3, and the requirement is
    // the lowest of them, 48. Table 11 leaves 55, 56, 57 and 58, of which the three places of the
    // list take the first three. Its class is in Campo28, not in the Campo41 of the step 7 table
    // for the same types.
    database(tables(paso08Tables,
                    {{u"09_AL_PL_Azc_F2H"_s, {u"Campo2=50 Campo25=1"_s}},
                     {u"11_AL_PL_Bzc_F2H"_s, {u"Campo2=58 Campo28=1"_s, u"Campo2=55 Campo28=1"_s, u"Campo2=57 Campo28=1"_s,
                                              u"Campo2=56 Campo28=2"_s}},
                     {u"13_AL_PL_Czc_F1y2H"_s, {u"Campo2=52 Campo18=1"_s, u"Campo2=48 Campo18=2"_s, u"Campo2=50 Campo18=1"_s,
                                                u"Campo2=45 Campo18=3"_s}}}));
    envelope(10000, 45);
    // Type 0 means that step 7 has no wall chosen, and there is no button 0 to press.
    if (c.paso07Type)
        f().Paso07_Option01(c.paso07Type).setValue(1);
    form3().Paso07_PV02_Resp = c.answer;
    set(f().Paso08_Option01, {1, 0, 1, 0, 0});

    queries::Consulta_Paso08(*ctx, 2);

    EXPECT_EQ(values(f().Paso08_Option01), c.buttons);
    EXPECT_FALSE(f().Paso08_Option01(1).visible());
    EXPECT_EQ(elements(ctx->req.Paso08_Consulta1_PV03_Ra_Pared), c.pv03);
    // The same three values are expected in every case, also where PV04 and PV05 end up struck:
    // this list is read whatever step 7 chose, and only the buttons tell whether the types are
    // open.
    EXPECT_EQ(elements(ctx->req.Paso08_Consulta1_PV04y5_Ra_Pared), c.pv45);
    EXPECT_EQ(ctx->req.Paso08_Consulta1_PV02_Ra_Pared, c.pv02);
    // A PV02 the step-7 wall leaves out has no requirement read; why it is struck may read its table.
    if (c.readsTable13) {
        // The query sorts downwards although the value kept is the lowest of the rows admitted:
        // 52, 50, 48 ends in 48.
        EXPECT_TRUE(queries.contains(u"SELECT DISTINCT Campo2 FROM 13_AL_PL_Czc_F1y2H WHERE Campo18 <= 2 ORDER BY Campo2 DESC"_s));
    }
}

// The case pv05 carries an answer of 6 and gives the same result as pv03: the answer has no weight
// unless PV02 is the wall chosen. The case none shows the same from the other side, with every
// type struck in spite of the 6.
INSTANTIATE_TEST_SUITE_P(
    StepSeven, Paso08,
    ::testing::Values(Paso08Case{"pv03", 3, 0, {2, 2, 0, 0, 0}, {50, 0, 0, 0}, {55, 56, 57}, 0, false},
                      Paso08Case{"pv05", 5, 6, {2, 2, 0, 0, 0}, {50, 0, 0, 0}, {55, 56, 57}, 0, false},
                      Paso08Case{"pv02_both_walls_pv02", 2, 6, {2, 0, 2, 2, 2}, {0, 0, 0, 0}, {55, 56, 57}, 48, true},
                      Paso08Case{"pv02_other_answer", 2, 7, {2, 2, 2, 0, 0}, {0, 0, 0, 0}, {55, 56, 57}, 0, false},
                      Paso08Case{"none", 0, 6, {2, 2, 2, 2, 2}, {0, 0, 0, 0}, {55, 56, 57}, 0, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WallTest, Paso08SingleLeafKeepsThreeWallValues)
{
    // The four walls beside facade 40 in table 12 all have their partner in table 11, so it is the
    // three places of the list that leave out 58, not the check.
    database(tables(paso08Tables,
                    {{u"10_AL_PL_Azc_F1H"_s, {u"Campo17=38 Campo2=50 Campo25=1"_s}},
                     {u"09_AL_PL_Azc_F2H"_s, {u"Campo2=50 Campo25=1"_s}},
                     {u"12_AL_PL_Bzc_F1H"_s, {u"Campo20=40 Campo2=55 Campo28=1"_s, u"Campo20=40 Campo2=56 Campo28=1"_s,
                                              u"Campo20=40 Campo2=57 Campo28=1"_s, u"Campo20=40 Campo2=58 Campo28=1"_s}},
                     {u"11_AL_PL_Bzc_F2H"_s, {u"Campo2=55 Campo28=1"_s, u"Campo2=56 Campo28=1"_s, u"Campo2=57 Campo28=1"_s,
                                              u"Campo2=58 Campo28=1"_s}}}));
    // Both kinds of envelope are given, and the single-leaf one decides the route: the step
    // assigns facade values, 38 and 40, which exist only in the F1H tables.
    envelope(40, 45);
    f().Paso07_Option01(4).setValue(1);

    queries::Consulta_Paso08(*ctx, 4);

    EXPECT_EQ(ctx->req.Paso08_PV03_RA_Asignado, 38);
    EXPECT_EQ(elements(ctx->req.Paso08_Consulta1_PV03_Ra_Pared), (Values{50, 0, 0, 0}));
    EXPECT_EQ(ctx->req.Paso08_PV04y5_RA_Asignado, 40);
    EXPECT_EQ(elements(ctx->req.Paso08_Consulta1_PV04y5_Ra_Pared), (Values{55, 56, 57}));
    EXPECT_EQ(values(f().Paso08_Option01), (Values{2, 2, 0, 0, 0}));
    EXPECT_TRUE(queries.contains(u"SELECT * FROM 11_AL_PL_Bzc_F2H WHERE Campo2 = 55 AND Campo28 <= 4"_s));
}

// ---- Step 10 ---------------------------------------------------------------------------------------

TEST_F(WallTest, Paso10TwoLeafMatchesTheRoof)
{
    // With a roof of 50 and element TC41, table 14 offers the roofs 48, 50 and 52; the largest not
    // above 50 is 50, and its wall is 61. The row of 63 has the same roof RA but belongs to TC99,
    // and 64 belongs to TC99 too.
    database(tables(paso10Tables,
                    {{u"14_AL_BC_Aviv_F2H"_s,
                      {u"Campo2=60 Campo13=48 Campo15='TC41' Campo29=1"_s, u"Campo2=61 Campo13=50 Campo15='TC41' Campo29=1"_s,
                       u"Campo2=62 Campo13=52 Campo15='TC41' Campo29=1"_s, u"Campo2=63 Campo13=50 Campo15='TC99' Campo29=1"_s,
                       u"Campo2=64 Campo13=49 Campo15='TC99' Campo29=1"_s}},
                     {u"18_AL_BC_Cviv_F2H"_s, {u"Campo2=47 Campo13=50 Campo15='TC41' Campo29=1"_s}}}));
    buildingType(0);
    // The third figure is the RA of the roof and the text is its construction element. A row has
    // to match both: the element exactly, and the RA through the largest tabulated value not above
    // it.
    envelope(10000, 45, 50, u"TC41"_s);
    set(f().Paso10_Option01, {0, 2, 2, 0, 0});

    queries::Consulta_Paso10(*ctx, 4);

    EXPECT_FALSE(f().Paso10_Option01(1).visible());
    EXPECT_EQ(ctx->req.Paso10_PV03_RA_Cub_Asignado, 50);
    // The two-leaf tables have no facade key, so this field stays at 0 while the roof one is
    // filled.
    EXPECT_EQ(ctx->req.Paso10_PV03_RA_Asignado, 0);
    // Another element's row of the same roof RA is another roof's: its wall is not listed.
    EXPECT_EQ(elements(ctx->req.Paso10_Consulta1_PV03_Ra_Pared), (Values{61, 0, 0, 0}));
    EXPECT_EQ(ctx->req.Paso10_PV04y5_RA_Cub_Asignado, 0);
    EXPECT_EQ(elements(ctx->req.Paso10_Consulta1_PV02noZC_Ra_Pared), (Values{47, 0}));
    EXPECT_EQ(values(f().Paso10_Option01), (Values{0, 0, 0, 2, 2}));
    // The element goes into both queries of a type, because the roof RA alone does not identify a
    // roof. Where the first finds no roof, as in the empty table 16, the second still runs with a
    // roof value of 0 and matches nothing; the single-leaf route leaves that wall query out.
    EXPECT_EQ(readings().mid(0, 4),
              (QStringList{u"SELECT DISTINCT Campo13 FROM 14_AL_BC_Aviv_F2H WHERE Campo29 <= 4 AND Campo15 = 'TC41' ORDER BY Campo13 DESC"_s,
                           u"SELECT DISTINCT Campo2 FROM 14_AL_BC_Aviv_F2H WHERE Campo29 <= 4 AND Campo13 = 50 AND Campo15 = 'TC41'"_s,
                           u"SELECT DISTINCT Campo16 FROM 16_AL_BC_Bviv_F2H WHERE Campo32 <= 4 AND Campo18 = 'TC41' ORDER BY Campo16 DESC"_s,
                           u"SELECT DISTINCT Campo2 FROM 16_AL_BC_Bviv_F2H WHERE Campo32 <= 4 AND Campo16 = 0 AND Campo18 = 'TC41'"_s}));
}

TEST_F(WallTest, Paso10SingleLeafNeedsFacadeAndRoofTogether)
{
    // For PV03, facade 38 and roof 50 give the walls 60 and 65. Each needs a partner row in table
    // 14 with the same roof value: 60 has one with 50, while the 65 there stands beside a roof of
    // 48.
    database(tables(paso10Tables,
                    {{u"15_AL_BC_Aviv_F1H"_s,
                      {u"Campo21=38 Campo13=50 Campo15='TC41' Campo2=60 Campo29=1"_s,
                       u"Campo21=38 Campo13=50 Campo15='TC41' Campo2=65 Campo29=1"_s}},
                     {u"14_AL_BC_Aviv_F2H"_s, {u"Campo2=60 Campo13=50 Campo15='TC41' Campo29=1"_s, u"Campo2=65 Campo13=48 Campo15='TC41' Campo29=1"_s}},
                     // facade 38 and roof 50 never in one row: the roof of 45 beside the facade of 38
                     // is the one that fits (its wall has no partner here)
                     {u"17_AL_BC_Bviv_F1H"_s,
                      {u"Campo24=38 Campo16=45 Campo18='TC41' Campo2=70 Campo32=1"_s,
                       u"Campo24=30 Campo16=50 Campo18='TC41' Campo2=71 Campo32=1"_s}},
                     // a roof element no row carries
                     {u"19_AL_BC_Cviv_F1H"_s, {u"Campo21=38 Campo13=50 Campo15='TC99' Campo2=47 Campo29=1"_s}},
                     {u"21_AL_BC_CvivSizcC_F1H"_s, {u"Campo21=38 Campo13=50 Campo15='TC41' Campo2=49 Campo29=1"_s}},
                     {u"20_AL_BC_CvivSizcC_F2H"_s, {u"Campo2=49 Campo13=50 Campo15='TC41' Campo29=1"_s}}}));
    buildingType(0);
    envelope(40, 45, 50, u"TC41"_s);

    queries::Consulta_Paso10(*ctx, 4);

    EXPECT_EQ(ctx->req.Paso10_PV03_RA_Asignado, 38);
    EXPECT_EQ(ctx->req.Paso10_PV03_RA_Cub_Asignado, 50);
    EXPECT_EQ(elements(ctx->req.Paso10_Consulta1_PV03_Ra_Pared), (Values{60, 0, 0, 0})) << "65: partner with another roof";
    // The facade is settled first and the roof among the rows of that facade. Table 17 has 38
    // beside a roof of 45 and 30 beside one of 50: the larger facade wins, and the roof assigned
    // becomes 45 even though a row with 50 exists.
    EXPECT_EQ(ctx->req.Paso10_PV04y5_RA_Asignado, 38);
    EXPECT_EQ(ctx->req.Paso10_PV04y5_RA_Cub_Asignado, 45);
    EXPECT_EQ(elements(ctx->req.Paso10_Consulta1_PV04y5_Ra_Pared), (Values{0, 0, 0}));
    EXPECT_EQ(ctx->req.Paso10_PV02noZC_RA_Asignado, 0) << "no row of the roof's element";
    EXPECT_EQ(ctx->req.Paso10_PV02noZC_RA_Cub_Asignado, 0);
    EXPECT_EQ(elements(ctx->req.Paso10_Consulta1_PV02siZC_Ra_Pared), (Values{49, 0}));
    EXPECT_EQ(values(f().Paso10_Option01), (Values{0, 0, 0, 2, 2}));
    EXPECT_TRUE(queries.contains(u"SELECT DISTINCT Campo2 FROM 15_AL_BC_Aviv_F1H WHERE Campo21 = 38 AND Campo13 = 50 AND Campo15 = 'TC41' AND Campo29 <= 4"_s));
    EXPECT_TRUE(queries.contains(u"SELECT * FROM 14_AL_BC_Aviv_F2H WHERE Campo2 = 60 AND Campo13 = 50 AND Campo15 = 'TC41' AND Campo29 <= 4"_s));
    // Table 19 has rows, but of another element, so no facade value comes out of it and its walls
    // are not asked for.
    EXPECT_TRUE(queriesWith(u"SELECT DISTINCT Campo2 FROM 19_"_s).isEmpty());
}

TEST_F(WallTest, RoofElementWithAnApostropheIsQuotedSafely)
{
    // The row is written as SQL text, so its apostrophe is already doubled; the envelope below
    // receives the plain text TC'41. The reading has to double it itself when it builds the query,
    // or the literal would end after TC and the query would break.
    database(tables(paso10Tables, {{u"14_AL_BC_Aviv_F2H"_s, {u"Campo2=61 Campo13=50 Campo15='TC''41' Campo29=1"_s}}}));
    buildingType(0);
    envelope(10000, 45, 50, u"TC'41"_s);

    queries::Consulta_Paso10(*ctx, 4);

    EXPECT_EQ(readings()[0], u"SELECT DISTINCT Campo13 FROM 14_AL_BC_Aviv_F2H WHERE Campo29 <= 4 AND Campo15 = 'TC''41' ORDER BY Campo13 DESC"_s);
    EXPECT_EQ(elements(ctx->req.Paso10_Consulta1_PV03_Ra_Pared), (Values{61, 0, 0, 0}));
}

// Without a roof value the roof scans take the largest tabulated roof RA of the element code
// left from an earlier roof.
TEST_F(WallTest, Paso10WithoutARoofTakesTheLargestRoofOfTheElement)
{
    // The wall of 62 has the highest roof of the table, 55, but under TC21. Within TC41 the
    // largest is 52, so the wall is 61: the element still limits the choice when there is no roof
    // value to compare with.
    database(tables(paso10Tables,
                    {{u"14_AL_BC_Aviv_F2H"_s,
                      {u"Campo2=60 Campo13=50 Campo15='TC41' Campo29=1"_s, u"Campo2=61 Campo13=52 Campo15='TC41' Campo29=1"_s,
                       u"Campo2=62 Campo13=55 Campo15='TC21' Campo29=1"_s}}}));
    buildingType(0);
    envelope(10000, 45, 10000, u"TC41"_s);

    queries::Consulta_Paso10(*ctx, 4);

    EXPECT_EQ(ctx->req.Paso10_PV03_RA_Cub_Asignado, 52);
    EXPECT_EQ(elements(ctx->req.Paso10_Consulta1_PV03_Ra_Pared), (Values{61, 0, 0, 0}));
    EXPECT_EQ(f().Paso10_Option01(3).value(), 0);
}

TEST_F(WallTest, Paso10OtherBuildingTypes)
{
    // The tables are empty on purpose: the first two buildings must not need them, and for the
    // third it is enough to see which ones it asks.
    database(tables(paso10Tables, {}));
    envelope(40, 45, 50, u"TC41"_s);

    buildingType(2);
    queries::Consulta_Paso10_Adosados(*ctx, 4);
    EXPECT_TRUE(readings().isEmpty());
    EXPECT_FALSE(f().Paso10_Option01(1).visible());
    EXPECT_EQ(elements(ctx->req.Paso10_Consulta1_PV03_Ra_Pared), (Values{1, 1, 1, 1}));
    // Under the roof the list of PV04 and PV05 has three places, one fewer than in step 7.
    EXPECT_EQ(elements(ctx->req.Paso10_Consulta1_PV04y5_Ra_Pared), (Values{1, 1, 1}));
    EXPECT_EQ(values(f().Paso10_Option01), (Values{0, 2, 0, 0, 2}));

    buildingType(3);
    // The reading before this one hid the button. Showing it again lets the check below prove that
    // the detached house hides it too, although it leaves the values of the buttons alone.
    f().Paso10_Option01(1).setVisible(true);
    set(f().Paso10_Option01, {0, 1, 2, 0, 2});
    queries::Consulta_Paso10_Adosados(*ctx, 4);
    EXPECT_TRUE(readings().isEmpty());
    EXPECT_FALSE(f().Paso10_Option01(1).visible());
    EXPECT_EQ(elements(ctx->req.Paso10_Consulta1_PV03_Ra_Pared), (Values{0, 0, 0, 0}));
    EXPECT_EQ(values(f().Paso10_Option01), (Values{0, 1, 2, 0, 2}));

    // This building goes last because it is the one that reads: readings() looks at everything
    // recorded so far, and the two checks for an empty list above have to come before it.
    buildingType(1);
    queries::Consulta_Paso10_Adosados(*ctx, 4);
    // With a single-leaf value of 40 in the envelope the semi-detached house goes to its F1H
    // tables, as building type 0 does.
    EXPECT_FALSE(queriesWith(u"34_AD_BC_Aviv_F1H"_s).isEmpty());
    EXPECT_TRUE(queriesWith(u"_AL_"_s).isEmpty());
}

// ---- Step 11 ---------------------------------------------------------------------------------------

struct Paso11Case
{
    const char *name;
    int paso10Type;
    int answer;
    // 10000 stands for no value of that kind, as in the envelope call that receives them.
    int singleLeaf, twoLeaf;
    QString element;
    Values buttons;
    // The single wall requirement of PV02 and the roof value it was read with; both are 0 when the
    // type is closed or no roof of the element is found.
    int pv02, roof;
};

class Paso11 : public WallTest, public ::testing::WithParamInterface<Paso11Case>
{
};

TEST_P(Paso11, StartsFromStepTen)
{
    const Paso11Case &c = GetParam();
    // Under a roof of 50, table 26 offers the walls 52, 48 and 50, and the lowest is kept, 48. The
    // lower 40 belongs to a roof of 52, above the real one, and must not be picked. The roofs of
    // the catalogue are added because a reading that offers nothing looks them up for its note.
    database(tables(paso11Tables,
                    {{u"22_AL_BC_Azc_F2H"_s, {u"Campo2=55 Campo13=50 Campo15='TC41' Campo29=1"_s}},
                     {u"24_AL_BC_Bzc_F2H"_s, {u"Campo2=57 Campo16=50 Campo18='TC41' Campo32=1"_s}},
                     {u"26_AL_BC_Czc_F1y2H"_s,
                      {u"Campo2=52 Campo13=50 Campo15='TC41' Campo22=1"_s, u"Campo2=48 Campo13=50 Campo15='TC41' Campo22=1"_s,
                       u"Campo2=50 Campo13=50 Campo15='TC41' Campo22=1"_s, u"Campo2=40 Campo13=52 Campo15='TC41' Campo22=1"_s}}})
             + roofCatalogue);
    envelope(c.singleLeaf, c.twoLeaf, 50, c.element);
    // There is no guard for 0 here as in step 8, so each case has to name a type between 1 and 5.
    f().Paso10_Option01(c.paso10Type).setValue(1);
    form3().Paso10_PV02_Resp = c.answer;

    queries::Consulta_Paso11(*ctx, 4);

    EXPECT_EQ(values(f().Paso11_Option01), c.buttons);
    EXPECT_FALSE(f().Paso11_Option01(1).visible());
    EXPECT_EQ(ctx->req.Paso11_Consulta1_PV02_Ra_Pared, c.pv02);
    EXPECT_EQ(ctx->req.Paso11_PV02_RA_Cub_Asignado, c.roof);
    // Table 26 serves single-leaf and two-leaf envelopes alike and is keyed by the roof only, so
    // PV02 is given no facade value.
    EXPECT_EQ(ctx->req.Paso11_PV02_RA_Asignado, 0);
}

// The two cases without envelope values give the same result as their counterparts with one: as
// long as there is a roof, this step reads its tables, whereas step 7 without envelope values
// reads nothing. An element that no row carries strikes every type, even with PV02 chosen and
// answered 6.
INSTANTIATE_TEST_SUITE_P(
    StepTen, Paso11,
    ::testing::Values(Paso11Case{"pv02_both", 2, 6, 10000, 45, u"TC41"_s, {2, 0, 2, 2, 2}, 48, 50},
                      Paso11Case{"pv02_no_envelope_values", 2, 6, 10000, 10000, u"TC41"_s, {2, 0, 2, 2, 2}, 48, 50},
                      Paso11Case{"pv02_unknown_element", 2, 6, 10000, 45, u"TC77"_s, {2, 2, 2, 2, 2}, 0, 0},
                      Paso11Case{"pv02_other_answer", 2, 7, 10000, 45, u"TC41"_s, {2, 2, 2, 0, 0}, 0, 0},
                      Paso11Case{"pv04", 4, 0, 10000, 45, u"TC41"_s, {2, 2, 0, 0, 0}, 0, 0},
                      Paso11Case{"pv04_no_envelope_values", 4, 0, 10000, 10000, u"TC41"_s, {2, 2, 0, 0, 0}, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// A single-leaf envelope under the roof: facade and roof keys on the F1H table, each wall value
// confirmed by a partner row with the same roof value and class; PV02, closed by step 10's PV03,
// is not read.
TEST_F(WallTest, Paso11SingleLeafQueriesAndPartnerCheck)
{
    // For a facade of 40 and a roof of 50, table 23 gives facade 38 and then roof 50, which leaves
    // the walls 55 and 57; 60 needs a facade of 41 and 62 a roof of 52. In table 22 the 55 has a
    // partner under the same roof, but the 57 stands under 48.
    database(tables(paso11Tables,
                    {{u"23_AL_BC_Azc_F1H"_s,
                      {u"Campo21=38 Campo13=50 Campo15='TC41' Campo2=55 Campo29=1"_s,
                       u"Campo21=38 Campo13=50 Campo15='TC41' Campo2=57 Campo29=1"_s,
                       u"Campo21=41 Campo13=50 Campo15='TC41' Campo2=60 Campo29=1"_s,
                       u"Campo21=38 Campo13=52 Campo15='TC41' Campo2=62 Campo29=1"_s}},
                     {u"22_AL_BC_Azc_F2H"_s, {u"Campo2=55 Campo13=50 Campo15='TC41' Campo29=1"_s, u"Campo2=57 Campo13=48 Campo15='TC41' Campo29=1"_s}},
                     {u"25_AL_BC_Bzc_F1H"_s, {u"Campo24=38 Campo16=50 Campo18='TC41' Campo2=58 Campo32=2"_s}},
                     {u"24_AL_BC_Bzc_F2H"_s, {u"Campo2=58 Campo16=50 Campo18='TC41' Campo32=3"_s}},
                     {u"26_AL_BC_Czc_F1y2H"_s, {u"Campo2=52 Campo13=50 Campo15='TC41' Campo22=1"_s}}}));
    envelope(40, 45, 50, u"TC41"_s);
    f().Paso10_Option01(3).setValue(1);
    // PV02 is marked on this step before the reading. It must not survive it, because the PV03
    // chosen on step 10 closes PV02 here.
    f().Paso11_Option01(2).setValue(1);

    // For each type the order is facade, roof, walls and then one partner query per wall. The
    // facade query already demands a row with a roof between 1 and 50; without that condition a
    // facade tabulated only under higher roofs could be assigned, and no roof would then be found
    // for it.
    queries::Consulta_Paso11(*ctx, 2);

    // The reading's own queries come first; why a type is struck is read after them.
    EXPECT_EQ(readings().mid(0, 9), (QStringList{
        u"SELECT DISTINCT Campo21 FROM 23_AL_BC_Azc_F1H WHERE Campo29 <= 2 AND Campo15 = 'TC41' AND Campo13 > 0 AND Campo13 <= 50 ORDER BY Campo21 DESC"_s,
        u"SELECT DISTINCT Campo13 FROM 23_AL_BC_Azc_F1H WHERE Campo21 = 38 AND Campo29 <= 2 AND Campo15 = 'TC41' ORDER BY Campo13 DESC"_s,
        u"SELECT DISTINCT Campo2 FROM 23_AL_BC_Azc_F1H WHERE Campo21 = 38 AND Campo13 = 50 AND Campo15 = 'TC41' AND Campo29 <= 2"_s,
        u"SELECT * FROM 22_AL_BC_Azc_F2H WHERE Campo2 = 55 AND Campo13 = 50 AND Campo15 = 'TC41' AND Campo29 <= 2"_s,
        u"SELECT * FROM 22_AL_BC_Azc_F2H WHERE Campo2 = 57 AND Campo13 = 50 AND Campo15 = 'TC41' AND Campo29 <= 2"_s,
        u"SELECT DISTINCT Campo24 FROM 25_AL_BC_Bzc_F1H WHERE Campo32 <= 2 AND Campo18 = 'TC41' AND Campo16 > 0 AND Campo16 <= 50 ORDER BY Campo24 DESC"_s,
        u"SELECT DISTINCT Campo16 FROM 25_AL_BC_Bzc_F1H WHERE Campo24 = 38 AND Campo32 <= 2 AND Campo18 = 'TC41' ORDER BY Campo16 DESC"_s,
        u"SELECT DISTINCT Campo2 FROM 25_AL_BC_Bzc_F1H WHERE Campo24 = 38 AND Campo16 = 50 AND Campo18 = 'TC41' AND Campo32 <= 2"_s,
        u"SELECT * FROM 24_AL_BC_Bzc_F2H WHERE Campo2 = 58 AND Campo16 = 50 AND Campo18 = 'TC41' AND Campo32 <= 2"_s}));
    EXPECT_EQ(ctx->req.Paso11_PV03_RA_Asignado, 38);
    EXPECT_EQ(ctx->req.Paso11_PV03_RA_Cub_Asignado, 50);
    EXPECT_EQ(elements(ctx->req.Paso11_Consulta1_PV03_Ra_Pared), (Values{55, 0, 0, 0})) << "57: partner with another roof";
    EXPECT_EQ(ctx->req.Paso11_PV04y5_RA_Asignado, 38);
    EXPECT_EQ(ctx->req.Paso11_PV04y5_RA_Cub_Asignado, 50);
    EXPECT_EQ(elements(ctx->req.Paso11_Consulta1_PV04y5_Ra_Pared), (Values{0, 0, 0})) << "58: partner of another class";
    // Table 26 has a row that fits class, roof and element, so the 0 shows that a type closed by
    // step 10 is not looked up at all.
    EXPECT_EQ(ctx->req.Paso11_Consulta1_PV02_Ra_Pared, 0);
    EXPECT_EQ(values(f().Paso11_Option01), (Values{2, 2, 0, 2, 2})) << "a selected type is always cleared";
}

TEST_F(WallTest, Paso11UnknownRoofElementAsksForRoofValueZero)
{
    // The only row belongs to TC41, so a reading that dropped the element from its conditions
    // would find a wall of 52 for TC77.
    database(tables(paso11Tables, {{u"26_AL_BC_Czc_F1y2H"_s, {u"Campo2=52 Campo13=50 Campo15='TC41' Campo22=1"_s}}})
             + roofCatalogue);
    envelope(10000, 45, 50, u"TC77"_s);
    f().Paso10_Option01(2).setValue(1);
    form3().Paso10_PV02_Resp = 6;

    queries::Consulta_Paso11(*ctx, 3);

    // The reading; what follows only looks for the note of a step with nothing to offer.
    EXPECT_EQ(readings().mid(0, 4), (QStringList{
        u"SELECT DISTINCT Campo16 FROM 24_AL_BC_Bzc_F2H WHERE Campo32 <= 3 AND Campo18 = 'TC77' ORDER BY Campo16 DESC"_s,
        u"SELECT DISTINCT Campo2 FROM 24_AL_BC_Bzc_F2H WHERE Campo32 <= 3 AND Campo16 = 0 AND Campo18 = 'TC77'"_s,
        u"SELECT DISTINCT Campo13 FROM 26_AL_BC_Czc_F1y2H WHERE Campo22 <= 3 AND Campo15 = 'TC77' ORDER BY Campo13 DESC"_s,
        u"SELECT DISTINCT Campo2 FROM 26_AL_BC_Czc_F1y2H WHERE Campo13 = 0 AND Campo15 = 'TC77' AND Campo22 <= 3 ORDER BY Campo2 DESC"_s}))
        << "PV03 stays closed and unread";
    // The text searched for is the way the roof query of a reading begins, with the class first.
    // The search for the note may go through the same table with other conditions, so the table
    // name alone would be too wide.
    EXPECT_TRUE(queriesWith(u"FROM 22_AL_BC_Azc_F2H WHERE Campo29"_s).isEmpty()) << "PV03 stays unread";
    // PV02 was the one type step 10 left open, and it is struck because its list came out empty.
    EXPECT_EQ(f().Paso11_Option01(2).value(), 2);
    // The notes are indexed by step number. Only the start is compared; it names the element and
    // no roof type, as this test does not say which roof was chosen on step 3.
    EXPECT_TRUE(ctx->req.wallsNothingOffered[11].startsWith(u"La cubierta más desfavorable del paso 3 (elemento "
                                                              u"constructivo TC77), no figura"_s))
        << ctx->req.wallsNothingOffered[11].toStdString();
}

// ---- Why a step offers no wall type ----------------------------------------------------------------

// A reading that strikes every wall type leaves the step a note: the roof (under the roof) or the
// single-leaf element that no table holds, whatever the answers of the step; else each type says
// why it is struck, with the depth typed and, towards a common zone, the wall of the dwellings'
// step, every cause of a type told.
struct NoteCase
{
    const char *name;
    // Selects everything that depends on the step: the tables created, the procedure called, the
    // buttons looked at and the place of the note.
    int paso;
    int clase;
    int singleLeaf, roof; // 10000: none
    // It is pressed on steps 7 and 10 alike, so one field serves the common-zone steps 8 and 11; a
    // reading of step 7 or 10 decides its own buttons anew.
    int dwelling;         // the type of steps 7 and 10; PV02 with a PV02 towards the common zone too
    std::map<QString, QStringList> rows;
    QString note;         // its start; empty: no note
};

class WallNotes : public WallTest, public ::testing::WithParamInterface<NoteCase>
{
};

TEST_P(WallNotes, ANoteOnlyWhenNothingIsOffered)
{
    // Each case fills only the rows that matter to its note. The two-leaf value is fixed at 45 and
    // the element at TC31, so what varies is the single-leaf value, the roof RA, the class and the
    // wall of the dwellings.
    const NoteCase &c = GetParam();
    const QStringList &names = c.paso == 7 ? paso07Tables : c.paso == 8 ? paso08Tables : c.paso == 10 ? paso10Tables : paso11Tables;
    database(tables(names, c.rows) + roofCatalogue);
    buildingType(0);
    envelope(c.singleLeaf, 45, c.roof, u"TC31"_s);
    // The roof of tab 2 is the least favourable one.
    ctx->state.Paso03_QB_Familia[2] = 9;
    // The family, the RA and the element go in the same place, 2, because together they describe
    // one roof: the note takes QB09 from the 9, quotes the RA and names the element, and would mix
    // roofs if they disagreed.
    ctx->state.Paso03_QB_RA[2] = c.roof;
    ctx->state.Paso03_QB_Elem_constr[2] = u"TC31"_s;
    f().Paso07_Option01(c.dwelling).setValue(1);
    f().Paso10_Option01(c.dwelling).setValue(1);
    // The answer is set in every case but matters only in those whose dwelling wall is PV02, where
    // it leaves PV02 as the one type open towards the common zone.
    form3().Paso07_PV02_Resp = form3().Paso10_PV02_Resp = 6;
    stepNumber(8, u"2.80"_s); // told as the number read: 2.8
    // The depth is typed with a point and the note has to show it with a comma: 2.6 becomes 2,6 m
    // in the case deeper_rooms_only.
    stepNumber(10, u"2.6"_s);
    stepNumber(11, u"3.2"_s);
    const auto consult = c.paso == 7 ? queries::Consulta_Paso07 : c.paso == 8 ? queries::Consulta_Paso08
                         : c.paso == 10 ? queries::Consulta_Paso10 : queries::Consulta_Paso11;

    consult(*ctx, c.clase);

    // The step's own note, or with every type struck for reasons of their own, theirs.
    const auto &buttons = c.paso == 7 ? f().Paso07_Option01 : c.paso == 8 ? f().Paso08_Option01
                          : c.paso == 10 ? f().Paso10_Option01 : f().Paso11_Option01;
    // Two sources, in this order: the note written for the step as a whole, and failing that the
    // reasons of each type put together. The second is used only when every section is struck,
    // since a step that still offers a type may keep reasons for the others and would wrongly seem
    // to have a note.
    QString note = ctx->req.wallsNothingOffered[std::size_t(c.paso)];
    if (note.isEmpty() && steps::sectionsStruck(buttons))
        note = queries::struckNote(ctx->req.struck[std::size_t(c.paso)][0]);
    if (c.note.isEmpty())
        EXPECT_TRUE(note.isEmpty()) << note.toStdString();
    else
        EXPECT_TRUE(note.startsWith(c.note)) << note.toStdString();
}

// Shared ending of the notes about a roof or a single-leaf element that no table holds. It
// includes the blank line before the next paragraph, so the remedy can be appended directly.
const QString always = u", así que no hay sección que ofrecer con ninguna respuesta de este paso.\r\n\r\n"_s;

// In the element notes, QB01, QB02, QB03 and QB05 all hold TC21; the consecutive codes are joined,
// giving QB01 a QB03 y QB05. In deeper_rooms_only the row of table 14 is of class 3 and class 1 is
// asked, so the wall exists but only from 3,5 m. In roof_below_every_row the element is tabulated
// from 52 and the roof has 50. Several texts stop before the end of the note, as only its start is
// compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallNotes,
    ::testing::Values(
        NoteCase{"offered", 7, 4, 10000, 10000, 3, {{u"01_AL_PL_Aviv_F2H"_s, {u"Campo2=50 Campo25=1"_s}}}, {}},
        NoteCase{"roof_element_in_no_table", 10, 4, 10000, 52, 3,
                 {{u"14_AL_BC_Aviv_F2H"_s, {u"Campo2=50 Campo13=55 Campo15='TC21' Campo29=1"_s}}},
                 u"La cubierta más desfavorable del paso 3, QB09 (elemento constructivo TC31), no figura en las tablas "
                 u"de separadoras bajo cubierta de la base de datos"_s + always
                     + u"Las tablas recogen el elemento TC21 (cubiertas QB01 a QB03 y QB05): elija una de ellas en el "
                       u"paso 3 o emplee una base de datos que recoja el TC31."_s},
        // Elements written in other letters in different tables are one element.
        NoteCase{"roof_elements_the_tables_hold", 10, 4, 10000, 52, 3,
                 {{u"14_AL_BC_Aviv_F2H"_s, {u"Campo2=50 Campo13=55 Campo15='TC21' Campo29=1"_s}},
                  {u"16_AL_BC_Bviv_F2H"_s, {u"Campo2=50 Campo16=55 Campo18='tc21' Campo32=1"_s,
                                            u"Campo2=50 Campo16=55 Campo18='TC41' Campo32=1"_s}}},
                 u"La cubierta más desfavorable del paso 3, QB09 (elemento constructivo TC31), no figura en las tablas "
                 u"de separadoras bajo cubierta de la base de datos"_s + always
                     + u"Las tablas recogen los elementos TC21 y TC41 (cubiertas QB01 a QB03, QB05 y QB13): elija una de "
                       u"ellas en el paso 3 o emplee una base de datos que recoja el TC31."_s},
        NoteCase{"roof_below_every_row", 11, 4, 10000, 50, 3,
                 {{u"24_AL_BC_Bzc_F2H"_s, {u"Campo2=50 Campo16=52 Campo18='TC31' Campo32=1"_s}}},
                 u"Las tablas de separadoras bajo cubierta de la base de datos no recogen una cubierta TC31 de RA tan "
                 u"bajo como la más desfavorable del paso 3, QB09 (50 dBA); la de menor RA que recogen tiene 52 dBA"_s
                     + always},
        // Towards a common zone, the types the dwellings' wall closed may hold what the open ones lack.
        NoteCase{"common_zone_roof_held_by_the_types_closed", 11, 4, 10000, 52, 2,
                 {{u"26_AL_BC_Czc_F1y2H"_s, {u"Campo2=50 Campo13=55 Campo15='TC21' Campo22=1"_s}},
                  {u"22_AL_BC_Azc_F2H"_s, {u"Campo2=50 Campo13=50 Campo15='TC31' Campo29=1"_s}}},
                 u"La separadora elegida en el paso 9 deja en este paso solo la PV02, y sus tablas no recogen la cubierta "
                 u"más desfavorable del paso 3, QB09 (elemento constructivo TC31); las de PV03 sí.\r\n\r\nPara que este "
                 u"paso la ofrezca, elija en el paso 9 una PV03, PV04 o PV05."_s},
        // The remedy: step 9 asks whether the wall towards the common zone is a PV02 as well.
        NoteCase{"common_zone_roof_as_low_only_in_the_types_closed", 11, 4, 10000, 50, 3,
                 {{u"22_AL_BC_Azc_F2H"_s, {u"Campo2=50 Campo13=52 Campo15='TC31' Campo29=1"_s}},
                  {u"18_AL_BC_Cviv_F2H"_s, {u"Campo2=48 Campo13=50 Campo15='TC31' Campo29=1"_s}},
                  {u"20_AL_BC_CvivSizcC_F2H"_s, {u"Campo2=52 Campo13=50 Campo15='TC31' Campo29=1"_s}},
                  {u"24_AL_BC_Bzc_F2H"_s, {u"Campo2=50 Campo16=52 Campo18='TC31' Campo32=1"_s}},
                  {u"26_AL_BC_Czc_F1y2H"_s, {u"Campo2=50 Campo13=48 Campo15='TC31' Campo22=1"_s}}},
                 u"La separadora elegida en el paso 9 deja en este paso solo las PV03, PV04 y PV05, y sus tablas no "
                 u"recogen una cubierta TC31 de RA tan bajo como la más desfavorable del paso 3, QB09 (50 dBA); las de "
                 u"PV02 sí.\r\n\r\nPara que este paso la ofrezca, elija en el paso 9 la PV02 respondiendo «Sí» a si la "
                 u"separadora con zona común será también PV02."_s},
        NoteCase{"common_zone_single_leaf_where_pv02_serves", 8, 4, 41, 10000, 3,
                 {{u"10_AL_PL_Azc_F1H"_s, {u"Campo17=45 Campo2=50 Campo25=1"_s}},
                  {u"05_AL_PL_Cviv_F2H"_s, {u"Campo2=48 Campo25=1"_s}},
                  {u"06_AL_PL_Cviv_F1H"_s, {u"Campo17=41 Campo2=48 Campo25=1"_s}},
                  {u"07_AL_PL_CvivSizcC_F2H"_s, {u"Campo2=52 Campo25=1"_s}},
                  {u"08_AL_PL_CvivSizcC_F1H"_s, {u"Campo17=41 Campo2=52 Campo25=1"_s}},
                  {u"13_AL_PL_Czc_F1y2H"_s, {u"Campo2=50 Campo18=3"_s}}},
                 u"La separadora elegida en el paso 7 deja en este paso solo las PV03, PV04 y PV05, y sus tablas no "
                 u"recogen un elemento de una hoja de RA tan bajo como el más desfavorable de los pasos 2, 4 y 5 (41 dBA); "
                 u"la PV02 con zona común no depende de él.\r\n\r\nPara que este paso la ofrezca, elija en el paso 7 la "
                 u"PV02 respondiendo «Sí» a si la separadora con zona común será también PV02."_s},
        NoteCase{"common_zone_single_leaf_where_nothing_serves", 8, 4, 41, 10000, 3,
                 {{u"10_AL_PL_Azc_F1H"_s, {u"Campo17=45 Campo2=50 Campo25=1"_s}}},
                 u"Las tablas de separadoras de la base de datos no recogen un elemento de una hoja de RA tan bajo "
                 u"como el más desfavorable de los pasos 2, 4 y 5 (41 dBA)"_s + always},
        NoteCase{"single_leaf_below_every_key", 7, 4, 41, 10000, 3,
                 {{u"02_AL_PL_Aviv_F1H"_s, {u"Campo17=45 Campo2=50 Campo25=1"_s}},
                  {u"01_AL_PL_Aviv_F2H"_s, {u"Campo2=50 Campo25=1"_s}}},
                 u"Las tablas de separadoras de la base de datos no recogen un elemento de una hoja de RA tan bajo "
                 u"como el más desfavorable de los pasos 2, 4 y 5 (41 dBA)"_s + always},
        NoteCase{"deeper_rooms_only", 10, 1, 10000, 52, 3,
                 {{u"14_AL_BC_Aviv_F2H"_s, {u"Campo2=50 Campo13=52 Campo15='TC31' Campo29=3"_s}}},
                 u"PV02, PV04 y PV05 quedan tachadas: sus tablas de combinaciones no las combinan con las fachadas, "
                 u"medianerías y muros elegidos en los pasos 2, 4 y 5 y la cubierta del paso 3 para un recinto de 2,6 m "
                 u"de profundidad.\r\n\r\nPV03 queda tachada: para un recinto protegido de 2,6 m de profundidad las tablas "
                 u"de combinaciones no tienen ninguna separadora de ese tipo: la admiten desde 3,5 m.\r\n\r\nRevise este "
                 u"paso y los anteriores, o emplee una base de datos más completa."_s},
        NoteCase{"common_zone_after_the_dwellings_wall", 8, 2, 10000, 10000, 3,
                 {{u"09_AL_PL_Azc_F2H"_s, {u"Campo2=50 Campo25=3"_s}}},
                 u"La PV03 elegida en el paso 7 deja en este paso solo las PV03, PV04 y PV05.\r\n\r\nPV02 queda tachada: esa "
                 u"separadora la deja fuera y, además, sus tablas de combinaciones no tienen ninguna separadora de ese tipo "
                 u"para un recinto de 2,8 m de profundidad.\r\n\r\nPV03 queda tachada: para un recinto protegido de 2,8 m "
                 u"de profundidad las tablas de combinaciones no tienen ninguna separadora de ese tipo: la admiten desde "
                 u"3,5 m.\r\n\r\nPV04 y PV05 quedan tachadas: sus tablas de combinaciones no las combinan con las "
                 u"fachadas, medianerías y muros elegidos en los pasos 2, 4 y 5 para un recinto de 2,8 m de profundidad."
                 u"\r\n\r\nRevise este paso y los anteriores, o emplee una base de datos más completa."_s},
        NoteCase{"common_zone_after_pv02_whatever_the_facade", 8, 4, 41, 10000, 2,
                 {{u"10_AL_PL_Azc_F1H"_s, {u"Campo17=45 Campo2=50 Campo25=1"_s}}},
                 u"La PV02 elegida en el paso 7 deja en este paso solo la PV02.\r\n\r\nPV02 queda tachada: sus tablas de "
                 u"combinaciones no tienen ninguna separadora de ese tipo.\r\n\r\nPV03 a PV05 quedan tachadas: esa "
                 u"separadora las deja fuera y, además, sus tablas de combinaciones no las combinan con las fachadas, "
                 u"medianerías y muros elegidos en los pasos 2, 4 y 5.\r\n\r\nRevise este paso y los anteriores, o emplee "
                 u"una base de datos más completa."_s},
        NoteCase{"common_zone_under_the_roof_after_step_9", 11, 2, 10000, 52, 3,
                 {{u"22_AL_BC_Azc_F2H"_s, {u"Campo2=50 Campo13=52 Campo15='TC31' Campo29=3"_s}}},
                 u"La PV03 elegida en el paso 9 deja en este paso solo las PV03, PV04 y PV05.\r\n\r\nPV02 queda tachada: esa "
                 u"separadora la deja fuera y, además, sus tablas de combinaciones no la combinan con la cubierta del paso "
                 u"3 para un recinto de 3,2 m de profundidad.\r\n\r\nPV03 queda tachada: para un recinto protegido de "
                 u"3,2 m de profundidad las tablas de combinaciones no tienen ninguna separadora de ese tipo: la admiten "
                 u"desde 3,5 m."_s}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- List capacities -----------------------------------------------------------------------------

// Six qualifying wall values for every list of the four steps: each list keeps the first ones
// it can hold (4 for PV03, 4 or 3 for PV04 and PV05, 2 for each PV02 list) and nothing more.
struct CapacityCase
{
    const char *name;
    void (*consult)(AppContext &, int);
    // A pointer to one of the table lists above, not a copy, so those lists have to outlive the
    // cases.
    const QStringList *tables;
    QString table;
    // Appended to every row of the case, so all six walls share class, roof and element and only
    // the capacity of the list can leave one out.
    QString columns; // class column, and under the roof the roof column and element
    // Returns the whole array, with its unused place 0, as a view into the requirements; it is
    // valid only while they exist.
    std::span<int> (*list)(Requirements &);
    // The places that can hold a value, without place 0.
    int capacity;
};

// The lists are arrays of different lengths and so of different types. Taking the member as a
// template argument gives each one a plain function of the same signature, which lets a single
// case table name them all; the length travels in the span.
template<auto Member>
std::span<int> listOf(Requirements &r)
{
    return std::span<int>(r.*Member);
}

// Step 8 and step 11 have no entry for PV02, because there it keeps a single value and not a list.
const CapacityCase capacityCases[] = {
    {"paso07_pv03", queries::Consulta_Paso07, &paso07Tables, u"01_AL_PL_Aviv_F2H"_s, u"Campo25=1"_s,
     listOf<&Requirements::Paso07_Consulta1_PV03_Ra_Pared>, 4},
    {"paso07_pv04y5", queries::Consulta_Paso07, &paso07Tables, u"03_AL_PL_Bviv_F2H"_s, u"Campo41=1"_s,
     listOf<&Requirements::Paso07_Consulta1_PV04y5_Ra_Pared>, 4},
    {"paso07_pv02nozc", queries::Consulta_Paso07, &paso07Tables, u"05_AL_PL_Cviv_F2H"_s, u"Campo25=1"_s,
     listOf<&Requirements::Paso07_Consulta1_PV02noZC_Ra_Pared>, 2},
    {"paso07_pv02sizc", queries::Consulta_Paso07, &paso07Tables, u"07_AL_PL_CvivSizcC_F2H"_s, u"Campo25=1"_s,
     listOf<&Requirements::Paso07_Consulta1_PV02siZC_Ra_Pared>, 2},
    {"paso08_pv03", queries::Consulta_Paso08, &paso08Tables, u"09_AL_PL_Azc_F2H"_s, u"Campo25=1"_s,
     listOf<&Requirements::Paso08_Consulta1_PV03_Ra_Pared>, 4},
    {"paso08_pv04y5", queries::Consulta_Paso08, &paso08Tables, u"11_AL_PL_Bzc_F2H"_s, u"Campo28=1"_s,
     listOf<&Requirements::Paso08_Consulta1_PV04y5_Ra_Pared>, 3},
    {"paso10_pv03", queries::Consulta_Paso10, &paso10Tables, u"14_AL_BC_Aviv_F2H"_s,
     u"Campo29=1 Campo13=50 Campo15='TC41'"_s, listOf<&Requirements::Paso10_Consulta1_PV03_Ra_Pared>, 4},
    {"paso10_pv04y5", queries::Consulta_Paso10, &paso10Tables, u"16_AL_BC_Bviv_F2H"_s,
     u"Campo32=1 Campo16=50 Campo18='TC41'"_s, listOf<&Requirements::Paso10_Consulta1_PV04y5_Ra_Pared>, 3},
    {"paso10_pv02nozc", queries::Consulta_Paso10, &paso10Tables, u"18_AL_BC_Cviv_F2H"_s,
     u"Campo29=1 Campo13=50 Campo15='TC41'"_s, listOf<&Requirements::Paso10_Consulta1_PV02noZC_Ra_Pared>, 2},
    {"paso10_pv02sizc", queries::Consulta_Paso10, &paso10Tables, u"20_AL_BC_CvivSizcC_F2H"_s,
     u"Campo29=1 Campo13=50 Campo15='TC41'"_s, listOf<&Requirements::Paso10_Consulta1_PV02siZC_Ra_Pared>, 2},
    {"paso11_pv03", queries::Consulta_Paso11, &paso11Tables, u"22_AL_BC_Azc_F2H"_s,
     u"Campo29=1 Campo13=50 Campo15='TC41'"_s, listOf<&Requirements::Paso11_Consulta1_PV03_Ra_Pared>, 4},
    {"paso11_pv04y5", queries::Consulta_Paso11, &paso11Tables, u"24_AL_BC_Bzc_F2H"_s,
     u"Campo32=1 Campo16=50 Campo18='TC41'"_s, listOf<&Requirements::Paso11_Consulta1_PV04y5_Ra_Pared>, 3},
};

class ListCapacity : public WallTest, public ::testing::WithParamInterface<CapacityCase>
{
};

TEST_P(ListCapacity, KeepsTheFirstValues)
{
    const CapacityCase &c = GetParam();
    QStringList rows;
    // The order is mixed so that keeping the lowest walls and keeping the first rows inserted give
    // different results: a list of three must hold 41, 42 and 43, not 46, 41 and 45.
    for (int wall : {46, 41, 45, 42, 44, 43})
        rows << u"Campo2=%1 "_s.arg(wall) + c.columns;
    database(tables(*c.tables, {{c.table, rows}}));
    buildingType(0);
    // The roof value and element match the columns of the cases under the roof; the step 7 and
    // step 8 cases have no roof columns in their rows.
    envelope(10000, 45, 50, u"TC41"_s);
    // The common-zone steps read PV03 to PV05 only after a PV03 on the dwellings' step.
    f().Paso07_Option01(3).setValue(1);
    f().Paso10_Option01(3).setValue(1);

    c.consult(*ctx, 4);

    const std::span<int> list = c.list(ctx->req);
    // It has to stop the test and not just report: the comparison below relies on the length being
    // the one expected.
    ASSERT_EQ(int(list.size()) - 1, c.capacity);
    const Values all{41, 42, 43, 44, 45, 46};
    // Both sides leave out what is not a requirement: place 0 on the left, and on the right the
    // walls beyond the capacity. A capacity of 2 compares with 41 and 42.
    EXPECT_EQ(Values(list.begin() + 1, list.end()), Values(all.begin(), all.begin() + c.capacity));
}

INSTANTIATE_TEST_SUITE_P(Lists, ListCapacity, ::testing::ValuesIn(capacityCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Trace blocks ------------------------------------------------------------------------------------

TEST_F(WallTest, TraceBlocks)
{
    // The two lists together cover all four steps, since each common-zone list contains that of
    // its dwellings' step. They have no name in common, which matters because creating a table
    // twice would be an error.
    database(tables(paso08Tables + paso11Tables,
                    {{u"01_AL_PL_Aviv_F2H"_s, {u"Campo2=50 Campo25=1"_s, u"Campo2=52 Campo25=1"_s}},
                     {u"07_AL_PL_CvivSizcC_F2H"_s, {u"Campo2=48 Campo25=2"_s}},
                     {u"13_AL_PL_Czc_F1y2H"_s, {u"Campo2=49 Campo18=1"_s}},
                     {u"14_AL_BC_Aviv_F2H"_s, {u"Campo2=61 Campo13=50 Campo15='TC41' Campo29=1"_s}},
                     {u"26_AL_BC_Czc_F1y2H"_s, {u"Campo2=44 Campo13=48 Campo15='TC41' Campo22=1"_s}}}));
    buildingType(0);
    envelope(10000, 45, 50, u"TC41"_s);
    // The trace is switched on before the first reading, so that all five blocks end up in one
    // text.
    f().Debuger = true;

    queries::Consulta_Paso07(*ctx, 4);
    // The choice comes after the reading of step 7, which would have cleared it, and before that
    // of step 8, which starts from it. With the answer 6, PV02 is the one type open there, and its
    // 49 comes from table 13.
    f().Paso07_Option01(2).setValue(1);
    form3().Paso07_PV02_Resp = 6;
    queries::Consulta_Paso08(*ctx, 4);
    queries::Consulta_Paso10(*ctx, 4);
    // Step 10 has just struck PV02 for lack of rows; the test presses it all the same so that step
    // 11 reads its PV02 table. The roof of 48 found there is not above 50, and its wall is 44.
    f().Paso10_Option01(2).setValue(1);
    form3().Paso10_PV02_Resp = 6;
    queries::Consulta_Paso11(*ctx, 4);
    // The fifth block goes through the semi-detached procedure with its fixed lists, in the same
    // session.
    buildingType(2);
    queries::Consulta_Paso07_Adosados(*ctx, 4);

    // Each block opens with an empty line and its title. Each value of a list is followed by a
    // semicolon and a space, the last one included. A type is mentioned as disabled only when
    // struck, so the first block has no such line for PV03. In the last block PV05 is struck and
    // PV04 is not, and the line for the pair is absent: it does not speak for PV05 alone.
    const QString expected = u"\r\n"
                             "PASO 7: Separadoras entre viviendas\r\n"
                             "PV03 - RA asignado (0 si no hay valor asignable) = 0\r\n"
                             "Paso07_Consulta1_PV03_Ra_Pared = 50; 52; 0; 0; \r\n"
                             "PV04y5 - RA asignado (0 si no hay valor asignable) = 0\r\n"
                             "Paso07_Consulta1_PV04y5_Ra_Pared = 0; 0; 0; 0; \r\n"
                             "PV04 y 5 - deshabilitados\r\n"
                             "Paso07_Consulta1_PV02noZC_Ra_Pared = 0; 0; \r\n"
                             "Paso07_Consulta1_PV02siZC_Ra_Pared = 48; 0; \r\n"
                             "\r\n"
                             "PASO 8: Separadoras entre viviendas y zonas comunes\r\n"
                             "PV03 - RA asignado (0 si no hay valor asignable) = 0\r\n"
                             "Paso08_Consulta1_PV03_Ra_Pared = 0; 0; 0; 0; \r\n"
                             "PV03 - deshabilitado\r\n"
                             "PV04y5 - RA asignado (0 si no hay valor asignable) = 0\r\n"
                             "Paso08_Consulta1_PV04y5_Ra_Pared = 0; 0; 0; \r\n"
                             "PV04 y 5 - deshabilitados\r\n"
                             "Paso08_Consulta1_PV02_Ra_Pared = 49\r\n"
                             "\r\n"
                             "PASO 10: SEPARADORAS ENTRE VIVIENDAS BAJO CUBIERTA\r\n"
                             "PV03 - RA asignado (0 si no hay valor asignable) = 0\r\n"
                             "PV03 - RA cub asignado (0 si no hay valor asignable) = 50\r\n"
                             "Paso10_Consulta1_PV03_Ra_Pared = 61; 0; 0; 0; \r\n"
                             "PV04y5 - RA asignado (0 si no hay valor asignable) = 0\r\n"
                             "PV04y5 - RA cub asignado (0 si no hay valor asignable) = 0\r\n"
                             "Paso10_Consulta1_PV04y5_Ra_Pared = 0; 0; 0; \r\n"
                             "PV04 y 5 - deshabilitados\r\n"
                             "PV02 - RAnoZC asignado (0 si no hay valor asignable) = 0\r\n"
                             "PV02 - RAnozc cub asignado (0 si no hay valor asignable) = 0\r\n"
                             "Paso10_Consulta1_PV02noZC_Ra_Pared = 0; 0; \r\n"
                             "PV02 - RAsiZC asignado (0 si no hay valor asignable) = 0\r\n"
                             "PV02 - RAsizc cub asignado (0 si no hay valor asignable) = 0\r\n"
                             "Paso10_Consulta1_PV02siZC_Ra_Pared = 0; 0; \r\n"
                             "PV02 - deshabilitado\r\n"
                             "\r\n"
                             "PASO 11: Separadoras entre viviendas y zonas comunes bajo cubierta\r\n"
                             "PV03 - RA asignado (0 si no hay valor asignable) = 0\r\n"
                             "PV03 - RA cub asignado (0 si no hay valor asignable) = 0\r\n"
                             "Paso11_Consulta1_PV03_Ra_Pared = 0; 0; 0; 0; \r\n"
                             "PV03 - deshabilitado\r\n"
                             "PV04y5 - RA asignado (0 si no hay valor asignable) = 0\r\n"
                             "PV04y5 - RA cub asignado (0 si no hay valor asignable) = 0\r\n"
                             "Paso11_Consulta1_PV04y5_Ra_Pared = 0; 0; 0; \r\n"
                             "PV04 y 5 - deshabilitados\r\n"
                             "PV02 - RA asignado (0 si no hay valor asignable) = 0\r\n"
                             "PV02 - RA cub asignado (0 si no hay valor asignable) = 48\r\n"
                             "Paso11_Consulta1_PV02_Ra_Pared = 44\r\n"
                             "\r\n"
                             "PASO 7: Separadoras entre viviendas - Ed. Adosados\r\n"
                             "PV03 - RA asignado (0 si no hay valor asignable) = 0\r\n"
                             "Paso07_Consulta1_PV03_Ra_Pared = 1; 1; 1; 1; \r\n"
                             "PV04y5 - RA asignado (0 si no hay valor asignable) = 0\r\n"
                             "Paso07_Consulta1_PV04y5_Ra_Pared = 1; 1; 1; 1; \r\n"
                             "Paso07_Consulta1_PV02noZC_Ra_Pared = 0; 0; \r\n"
                             "PV02 - deshabilitado\r\n"_s;
    EXPECT_EQ(trace(), expected);
}

// The semi-detached procedure's block: its own header, no shared-wall variant; a detached house
// only resets the lists and leaves the buttons, which the block reports as they are.
TEST_F(WallTest, Paso10SemiDetachedTraceBlock)
{
    database(tables(paso10Tables, {}));
    buildingType(3);
    envelope(40, 45, 50, u"TC41"_s);
    f().Debuger = true;
    set(f().Paso10_Option01, {0, 2, 2, 0, 0});
    // Place 0 and then three values, so that the zeros in the trace prove the reset.
    ctx->req.Paso10_Consulta1_PV04y5_Ra_Pared = {0, 1, 1, 1};

    queries::Consulta_Paso10_Adosados(*ctx, 4);

    // The lines for disabled types come from the buttons set above, PV02 and PV03 at 2, and not
    // from the lists: PV04 and PV05 are not reported although their list is all zeros.
    EXPECT_EQ(trace(), u"\r\n"
                       "PASO 10: SEPARADORAS ENTRE VIVIENDAS BAJO CUBIERTA - Ed. Adosados\r\n"
                       "PV03 - RA asignado (0 si no hay valor asignable) = 0\r\n"
                       "PV03 - RA cub asignado (0 si no hay valor asignable) = 0\r\n"
                       "Paso10_Consulta1_PV03_Ra_Pared = 0; 0; 0; 0; \r\n"
                       "PV03 - deshabilitado\r\n"
                       "PV04y5 - RA asignado (0 si no hay valor asignable) = 0\r\n"
                       "PV04y5 - RA cub asignado (0 si no hay valor asignable) = 0\r\n"
                       "Paso10_Consulta1_PV04y5_Ra_Pared = 0; 0; 0; \r\n"
                       "PV02 - RAnoZC asignado (0 si no hay valor asignable) = 0\r\n"
                       "PV02 - RAnozc cub asignado (0 si no hay valor asignable) = 0\r\n"
                       "Paso10_Consulta1_PV02noZC_Ra_Pared = 0; 0; \r\n"
                       "PV02 - deshabilitado\r\n"_s);
    EXPECT_TRUE(readings().isEmpty());
}

// ---- The partition catalogue ----------------------------------------------------------------------

// The least mass the tables ask of each PV02 wall they admit: in the single-leaf table and its
// partner alike, the larger of the two.
TEST_F(WallTest, PV02WallsKeepTheLeastMassTheTablesAsk)
{
    // Campo3 is the mass. In table 05 the wall of 48 is asked 250 in class 2, 260 in class 1 and
    // 200 in class 3; for class 2 the last row does not count, and the least of the other two is
    // 250. Table 06 asks 240 for the same wall and table 08 asks 320 where its partner has 310,
    // which gives the second half a case in each direction.
    database(tables(paso07Tables,
                    {{u"05_AL_PL_Cviv_F2H"_s, {u"Campo2=48 Campo3=250 Campo25=2"_s, u"Campo2=48 Campo3=260 Campo25=1"_s,
                                               u"Campo2=52 Campo3=300 Campo25=2"_s, u"Campo2=48 Campo3=200 Campo25=3"_s}},
                     {u"06_AL_PL_Cviv_F1H"_s, {u"Campo17=45 Campo2=48 Campo3=240 Campo25=1"_s}},
                     {u"07_AL_PL_CvivSizcC_F2H"_s, {u"Campo2=52 Campo3=310 Campo25=2"_s}},
                     {u"08_AL_PL_CvivSizcC_F1H"_s, {u"Campo17=45 Campo2=52 Campo3=320 Campo25=2"_s}}}));
    buildingType(0);
    envelope(10000, 45);
    queries::Consulta_Paso07(*ctx, 2);
    // The first index is the step. The second tells the PV02 walls apart as the two lists do: 0
    // for those of tables 05 and 06, 1 for those of 07 and 08, towards a common zone too. Each
    // entry pairs the RA of a wall with its mass.
    EXPECT_EQ(ctx->req.pv02Walls[7][0], (std::vector<TabulatedWall>{{48, 250}, {52, 300}})) << "class 3 left out";
    EXPECT_EQ(ctx->req.pv02Walls[7][1], (std::vector<TabulatedWall>{{52, 310}}));

    // The same tables are now read by the single-leaf route. The facade of 46 admits the tabulated
    // 45, and the results of the first reading have to be replaced, not added to: the wall of 52
    // with 300 is gone from the first list.
    envelope(46, 10000);
    queries::Consulta_Paso07(*ctx, 2);
    EXPECT_EQ(ctx->req.pv02Walls[7][0], (std::vector<TabulatedWall>{{48, 250}})) << "the partner asks 250, the F1H row 240";
    // Here the single-leaf table is the stricter one: it asks 320 and its partner 310, so 320
    // stays. A wall has to satisfy both tables, which is why the larger of the two masses is kept.
    EXPECT_EQ(ctx->req.pv02Walls[7][1], (std::vector<TabulatedWall>{{52, 320}}));
}

// A type the tables admit but of which the catalogue has no wall that reaches them is struck,
// and the step's note says which and why; the others stay.
TEST_F(WallTest, TypesTheCatalogueCannotMeetAreStruckAndNoted)
{
    // After the code of each wall come three masses, three RA of the whole wall and three RA of
    // leaf H1. The largest figure present is what a wall can reach: 48 dBA and 240 kg/m² for the
    // PV02, 57 dBA and 43 in H1 for the PV04. There is no PV03 at all, and a PV05 without its
    // third leaf does not count as one.
    const QString catalogue = partitionCatalogue({
        // PV02 of 48 dBA, but 240 kg/m2 where the tables ask 250.
        u"1, 'PV02', 'LM', NULL, NULL, 'PV02.1', 200, 240, NULL, 47, 48, NULL, 47, 48, NULL, NULL, NULL, NULL"_s,
        // PV04 reaching 55 on the whole wall, its leaf H1 only 43.
        u"3, 'PV04', 'LM', 'LH', NULL, 'PV04.1', 300, 310, 320, 55, 56, 57, 41, 42, 43, 37, 37, 37"_s,
        // PV05 with its third leaf missing.
        u"4, 'PV05', 'LH', 'LM', NULL, 'PV05.1', 300, 310, 320, 60, 61, 62, 37, 37, 37, 45, 46, 47"_s,
    });
    // Unlike in the other tests, every type has a row in the combination tables, so whatever is
    // struck is struck by the catalogue. The 44 of table 03 is compared with leaf H1 and not with
    // the whole wall: the PV04 reaches 57 overall and still falls short with 43.
    database(tables(paso07Tables,
                    {{u"01_AL_PL_Aviv_F2H"_s, {u"Campo2=50 Campo25=1"_s}},
                     {u"03_AL_PL_Bviv_F2H"_s, {u"Campo2=44 Campo41=1"_s}},
                     {u"05_AL_PL_Cviv_F2H"_s, {u"Campo2=48 Campo3=250 Campo25=1"_s}}},
                    catalogue));
    buildingType(0);
    envelope(10000, 45);
    queries::Consulta_Paso07(*ctx, 4);
    EXPECT_EQ(values(f().Paso07_Option01), (Values{0, 2, 2, 2, 2}));
    // Each with what it asks and the catalogue's wall that comes nearest to it.
    EXPECT_EQ(ctx->req.wallsNothingOffered[7], QString());
    // The reasons are told in type order. PV04 and PV05 share a requirement but fail for different
    // reasons, so they get a paragraph each; types with the same reason are told in one sentence,
    // as in the second half of this test.
    EXPECT_EQ(queries::struckNote(ctx->req.struck[7][0]),
              u"PV02 queda tachada: ninguna separadora PV02 de la base de datos alcanza lo que piden las tablas de "
              u"combinaciones (48 dBA y 250 kg/m²): la que más se acerca tiene 48 dBA y 240 kg/m².\r\n\r\nPV03 queda "
              u"tachada: la base de datos no tiene separadoras PV03.\r\n\r\nPV04 queda tachada: ninguna separadora PV04 "
              u"de la base de datos alcanza lo que piden las tablas de combinaciones (44 dBA en su hoja H1): la que más "
              u"se acerca tiene 57 dBA y 43 en su hoja H1.\r\n\r\nPV05 queda tachada: la base de datos no tiene "
              u"separadoras PV05.\r\n\r\nRevise este paso y los anteriores, o emplee una base de datos con separadoras "
              u"de esos tipos."_s);

    // With a PV03 wall the step offers it, and the note names only the types struck.
    database(tables(paso07Tables, {{u"01_AL_PL_Aviv_F2H"_s, {u"Campo2=50 Campo25=1"_s}}},
                    catalogue + u"INSERT INTO Descripciones_Part_vert VALUES (2, 'PV03', 'LH', 'LH', NULL, 'PV03.1', 200, "
                                u"210, 220, 50, 51, 52, 38, 38, 38, 38, 38, 38);"_s));
    // The building type and the envelope are still those set above; only the database has changed.
    // The new PV03 reaches 52 where table 01 asks 50.
    queries::Consulta_Paso07(*ctx, 4);
    // PV03 goes from 2 back to 0, so a type struck by an earlier reading is opened again when the
    // data allow it.
    EXPECT_EQ(values(f().Paso07_Option01), (Values{0, 2, 0, 2, 2}));
    // The step has something to offer, so it has no note of its own. The text compared below also
    // ends without the paragraph that advises going over the steps, which the first reading, with
    // every type struck, did carry.
    EXPECT_EQ(ctx->req.wallsNothingOffered[7], QString());
    // PV02, PV04 and PV05 were struck by the tables, which have no row of theirs.
    EXPECT_EQ(queries::struckNote(ctx->req.struck[7][0]),
              u"PV02, PV04 y PV05 quedan tachadas: sus tablas de combinaciones no las combinan con las fachadas, "
              u"medianerías y muros elegidos en los pasos 2, 4 y 5."_s);
}

} // namespace
