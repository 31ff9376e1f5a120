// The installation-room searches of step 17b: configurations B, C and D give a tab its covering
// values; configuration A lists the covering combinations of the tab.

#include "searchtest.h"

#include "chooser/form3.h"
#include "searches/searches.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Checks how the searches fill one tab from the room's rows, and what they leave alone when no row
// fits. A test builds the database from this schema and its own inserts, then sets the slab, the
// partition RA, the single-leaf RA or the facade answer that the search reads, and only then runs
// the search for a tab number. Results stay per tab in the search arrays, the stored rows and the
// tab's list, so a later search finds what an earlier one left there. The table-driven tests
// therefore renew the fixture for each case.
const QString schema = uR"sql(
CREATE TABLE RI_Vert (Campo1 TEXT COLLATE NOCASE, Campo2 TEXT COLLATE NOCASE, Campo3 INTEGER,
  Campo4 INTEGER, Campo5 INTEGER, Campo6 INTEGER, Campo7 INTEGER);
CREATE TABLE RI_Diag (Campo1 TEXT COLLATE NOCASE, Campo2 TEXT COLLATE NOCASE, Campo3 INTEGER, Campo4 INTEGER);
CREATE TABLE RI_PL_Hori (Campo1 TEXT COLLATE NOCASE, Campo2 TEXT COLLATE NOCASE, Campo3 TEXT COLLATE NOCASE,
  Campo4 TEXT COLLATE NOCASE, c1 INTEGER, c2 INTEGER, c3 INTEGER, c4 INTEGER, c5 TEXT COLLATE NOCASE,
  c6 INTEGER, c7 INTEGER, c8 INTEGER, c9 INTEGER, c10 TEXT COLLATE NOCASE);
CREATE TABLE RI_BC_Hori (Campo1 TEXT COLLATE NOCASE, Campo2 TEXT COLLATE NOCASE, Campo3 TEXT COLLATE NOCASE,
  Campo4 TEXT COLLATE NOCASE, Campo5 TEXT COLLATE NOCASE, c1 INTEGER, c2 INTEGER, c3 INTEGER, c4 INTEGER,
  c5 TEXT COLLATE NOCASE, c6 INTEGER, c7 INTEGER, c8 INTEGER, c9 INTEGER, c10 TEXT COLLATE NOCASE);
)sql"_s;

// Tab numbers serve as array indexes unchanged, so tab 1 is element 1. A test calls rows() before
// any search, because the searches need both the tables and the window.
class InstallationRoomTest : public SearchTest
{
protected:
    // The database, and the chooser window whose lists the search fills.
    void rows(const QString &inserts)
    {
        // The schema goes first because the inserts name its tables. Both become one SQL text, so
        // the inserts of every test end with a semicolon too.
        database(schema + inserts);
        form3();
    }

    // The order is that of Campo4 to Campo7 in RI_Vert, so an expected value can be read straight
    // off the row: ('F2H', 'ubc', 38, 52, 62, 42, 52) gives {52, 62, 42, 52}.
    std::array<int, 4> vert(int tab) const
    {
        const SearchResults &r = ctx->search;
        const auto t = std::size_t(tab);
        return {r.RI_Vert_ARA_Suelo[t], r.RI_Vert_ALw_Suelo[t], r.RI_Vert_ARA_Techo[t], r.RI_Vert_ALw_Techo[t]};
    }
    // Campo3 and Campo4 of the RI_Diag row, in that order.
    std::array<int, 2> diag(int tab) const
    {
        return {ctx->search.RI_Diag_ARA[std::size_t(tab)], ctx->search.RI_Diag_ALw[std::size_t(tab)]};
    }
    // The tab's combination list and the first column of each stored row.
    QStringList list(int tab)
    {
        QStringList out;
        ui::ComboBox &combo = form3().Frame_Paso17b_Combo1(tab);
        for (int i = 0; i < combo.listCount(); ++i)
            out << combo.list(i);
        return out;
    }
    // Columns count from 1: column 1 is c1 and column 10 is c10. Element 0 of a stored row is not
    // one of the ten values.
    QStringList stored(int tab, int column)
    {
        QStringList out;
        for (const auto &row : ctx->state.Paso17b_Comb[std::size_t(tab)])
            out << row[std::size_t(column)];
        return out;
    }
    // Decides which rows Paso17b_Combinaciones asks for: 'F1H' for a single leaf, 'F2H' for two
    // leaves. The answer belongs to one tab, so each tab that is searched needs its own.
    void facadeAnswer(int tab, bool singleLeaf)
    {
        (singleLeaf ? f().Paso17b_Option03(tab) : f().Paso17b_Option04(tab)).setValue(true);
    }
};

// ---- Configurations C and D -----------------------------------------------------------------------

TEST_F(InstallationRoomTest, DiagonalValuesOfTheLetterAndSlab)
{
    // Two letters share the slab 'ubc' and two slabs share the letter 'C', so a search that
    // ignored either of them could return the wrong row.
    rows(u"INSERT INTO RI_Diag VALUES ('C', 'ubc', 52, 60), ('D', 'ubc', 55, 62), ('C', 'lho', 48, 58);"_s);
    ctx->state.Paso14_PH_temp = u"ubc"_s;
    // The letter and the tab are arguments, while the slab is read from the state and has to be
    // set before the call.
    searches::Paso17b_ConsultaRIDiag(*ctx, u"D"_s, 2);
    EXPECT_EQ(diag(2), (std::array<int, 2>{55, 62}));
    // Only the tab asked for is written; its neighbour keeps its initial zeros and its flag stays
    // false.
    EXPECT_EQ(diag(1), (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(ctx->search.RI_Diag_Hallado[2]);
    EXPECT_FALSE(ctx->search.RI_Diag_Hallado[1]);

    ctx->state.Paso14_PH_temp = u"lho"_s;
    searches::Paso17b_ConsultaRIDiag(*ctx, u"C"_s, 1);
    EXPECT_EQ(diag(1), (std::array<int, 2>{48, 58}));
    EXPECT_TRUE(ctx->search.RI_Diag_Hallado[1]);
    // No "D" row for this slab: the tab keeps what it had, and says that it found none.
    searches::Paso17b_ConsultaRIDiag(*ctx, u"D"_s, 1);
    EXPECT_EQ(diag(1), (std::array<int, 2>{48, 58}));
    EXPECT_FALSE(ctx->search.RI_Diag_Hallado[1]);
    // The failed search on tab 1 leaves the values and the flag of tab 2 as they were.
    EXPECT_EQ(diag(2), (std::array<int, 2>{55, 62}));
    EXPECT_TRUE(ctx->search.RI_Diag_Hallado[2]);
    // The registry gives the same array by name and index, so a reader of that way sees the
    // search's result as well.
    EXPECT_EQ(ctx->registry.value(u"RI_Diag_ARA"_s, 2), QVariant(55));
}

// ---- Configuration B ------------------------------------------------------------------------------

TEST_F(InstallationRoomTest, VerticalValues)
{
    // Campo1 holds either 'F2H' or a single-leaf key as text, and Campo3 the partition key. The
    // rows of one slab lack keys that another slab has, which shows whether a key was looked up
    // among the right rows: 'ubh' has only partition 35, 'lho' has its single-leaf key 48 only
    // with partition 33.
    const QString data = uR"sql(INSERT INTO RI_Vert VALUES
        ('F2H', 'ubc', 35, 50, 60, 40, 50), ('F2H', 'ubc', 38, 52, 62, 42, 52), ('F2H', 'ubc', 45, 55, 65, 45, 55),
        ('F2H', 'lho', 38, 51, 61, 41, 51), ('F2H', 'ubh', 35, 53, 63, 43, 53),
        ('40', 'ubc', 38, 56, 66, 46, 56), ('44', 'ubc', 38, 57, 67, 47, 57), ('48', 'ubc', 38, 58, 68, 48, 58),
        ('44', 'ubc', 33, 59, 69, 49, 59), ('48', 'lho', 33, 54, 64, 44, 54);)sql"_s;
    const struct
    {
        const char *name;
        // Mode 2 takes the 'F2H' rows; mode 1 looks for a single-leaf key first and then for the
        // partition key among that key's rows.
        int mode;
        int partitionRA;
        // The value 10000 marks a room without a chosen element. Any smaller value is a real
        // limit: 45 passes over key 48 and takes 44, whose partitions are 33 and 38; with the
        // project's 40 the row with 38 wins and gives 57, 67, 47, 57.
        int singleLeafRA;
        QString slab;
        // All zeros means that no row is expected, so a row whose four values are all zero could
        // not serve as a hit here.
        std::array<int, 4> values;
    } cases[] = {
        {"two-leaf, partition key 38", 2, 40, 10000, u"ubc"_s, {52, 62, 42, 52}},
        // Each key is found among the rows of the keys before it: the slab's own partition and
        // single-leaf RA, not the largest of another slab's rows.
        {"two-leaf, the partition of the slab's rows", 2, 40, 10000, u"ubh"_s, {53, 63, 43, 53}},
        {"single leaf, the keys of the slab's rows", 1, 40, 50, u"lho"_s, {54, 64, 44, 54}},
        {"two-leaf, no row of the slab", 2, 40, 10000, u"ubx"_s, {0, 0, 0, 0}},
        {"single leaf 45: key 44", 1, 40, 45, u"ubc"_s, {57, 67, 47, 57}},
        // No single-leaf element chosen although the room adjoins one: the lowest key, the least
        // favourable rows, among those whose partition the project's reaches.
        {"single leaf unknown: the lowest key", 1, 40, 10000, u"ubc"_s, {56, 66, 46, 56}},
        {"single leaf unknown, partition 35: the lowest key of its rows", 1, 35, 10000, u"ubc"_s, {59, 69, 49, 59}},
        {"single leaf below every key", 1, 40, 39, u"ubc"_s, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already set the fixture up once; this call starts each case
        // afresh. It matters because a search without a row keeps the tab's old values: the cases
        // that expect zeros would otherwise see those of the case before.
        SetUp();
        rows(data);
        // These inputs are set after SetUp() and rows(), and before the search that reads them.
        ctx->state.Paso13_PV_RA = c.partitionRA;
        ctx->state.Paso14_PH_temp = c.slab;
        f().RA1H_Desf = c.singleLeafRA;
        searches::Paso17b_ConsultaRIVert(*ctx, c.mode, 3);
        EXPECT_EQ(vert(3), c.values);
        // The flag has to agree with the values: true exactly in the cases that expect a row.
        EXPECT_EQ(ctx->search.RI_Vert_Hallado[3], c.values != (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(vert(2), (std::array<int, 4>{0, 0, 0, 0}));
        TearDown();
    }
}

TEST_F(InstallationRoomTest, VerticalValuesStayWhenNothingMatches)
{
    // The second row has its empty value in Campo5, the second of the four. Its partition key 33
    // lets the test reach it by lowering the project's RA.
    rows(u"INSERT INTO RI_Vert VALUES ('F2H', 'ubc', 38, 52, 62, 42, 52), ('F2H', 'ubc', 33, 50, NULL, 40, 50);"_s);
    ctx->state.Paso13_PV_RA = 38;
    ctx->state.Paso14_PH_temp = u"ubc"_s;
    searches::Paso17b_ConsultaRIVert(*ctx, 2, 1);
    EXPECT_TRUE(ctx->search.RI_Vert_Hallado[1]);
    ctx->state.Paso14_PH_temp = u"lho"_s;
    searches::Paso17b_ConsultaRIVert(*ctx, 2, 1);
    // The values are those of the earlier 'ubc' search, so they alone do not tell whether the last
    // search succeeded; the flag does.
    EXPECT_EQ(vert(1), (std::array<int, 4>{52, 62, 42, 52}));
    EXPECT_FALSE(ctx->search.RI_Vert_Hallado[1]);
    // A row with an empty value: the rest are taken, the empty one keeps its value.
    ctx->state.Paso13_PV_RA = 33;
    ctx->state.Paso14_PH_temp = u"ubc"_s;
    // Partition 33 no longer reaches key 38, so the row with the empty value is taken. The 62 in
    // the result below is left over from the first search, while 50, 40 and 50 are new.
    searches::Paso17b_ConsultaRIVert(*ctx, 2, 1);
    EXPECT_EQ(vert(1), (std::array<int, 4>{50, 62, 40, 50}));
}

// ---- Configuration A ------------------------------------------------------------------------------

const QString combinations = uR"sql(
INSERT INTO RI_PL_Hori VALUES
  ('lho', 'F2H', NULL, 'TIPO B', 48, 62, 50, 60, 'TR1', 49, 63, 51, 61, 'TR2'),
  ('lho', 'F2H', NULL, 'TIPO B', 52, 58, 55, 57, 'TR3', 53, 59, 56, 58, 'TR4'),
  ('lho', 'F2H', NULL, 'TRIPLE', 40, 40, 40, 40, 'X', 40, 40, 40, 40, 'X'),
  ('ubc', 'F2H', NULL, 'TIPO B', 41, 41, 41, 41, 'X', 41, 41, 41, 41, 'X'),
  ('lho', 'F1H', '40', 'TIPO B', 60, 60, 60, 60, 'K40', 60, 60, 60, 60, 'K40'),
  ('lho', 'F1H', '44', 'TIPO B', 61, 61, 61, 61, 'K44', 61, 61, 61, 61, 'K44'),
  ('lho', 'F1H', '48', 'TIPO B', 62, 62, 62, 62, 'K48', 62, 62, 62, 62, 'K48'),
  ('lho', 'F1H', '45', 'TRIPLE', 63, 63, 63, 63, 'K45', 63, 63, 63, 63, 'K45'),
  ('ubh', 'F1H', '45', 'TIPO B', 64, 64, 64, 64, 'K45', 64, 64, 64, 64, 'K45');
INSERT INTO RI_BC_Hori VALUES
  ('TC41', 'ubc', 'F2H', NULL, 'TRIPLE', 70, 71, 72, 73, 'R1', 74, 75, 76, 77, 'R2'),
  ('TC21', 'ubc', 'F2H', NULL, 'TRIPLE', 80, 80, 80, 80, 'X', 80, 80, 80, 80, 'X'),
  ('TC41', 'ubc', 'F1H', '45', 'TRIPLE', 81, 81, 81, 81, 'K', 81, 81, 81, 81, 'K'),
  ('TC41', 'ubc', 'F1H', '50', 'TRIPLE', 82, 82, 82, 82, 'K', 82, 82, 82, 82, 'K');
)sql"_s;

// Runs the search on tab 4 and compares three things: the rows stored, the numbered entries of the
// list and, where given, the exact query.
TEST_F(InstallationRoomTest, CombinationsOfSlabFacadeAndWallType)
{
    const struct
    {
        const char *name;
        // The roof table has one more leading column: Campo1 is the roof there, and slab, facade
        // code, key and wall type each move one column on.
        QString table;
        QString slab;
        bool singleLeaf;
        // Keys count only within the slab and wall type. With 45, 'lho' and 'TIPO B' the keys are
        // 40, 44 and 48, so 44 is taken, although 45 itself exists for 'TRIPLE' and for the slab
        // 'ubh'.
        int singleLeafRA;
        QString wall;
        QString roof;
        // The c1 values of the expected rows in stored order; their number is also the number of
        // list entries.
        QStringList c1;
        // Left empty, it skips the check of the text. The two-leaf queries have no condition on
        // the key column, which is NULL in those rows and would match no comparison.
        QString query;
    } cases[] = {
        {"two-leaf, not under the roof", u"RI_PL_Hori"_s, u"lho"_s, false, 10000, u"TIPO B"_s, QString(), {u"48"_s, u"52"_s},
         u"SELECT * FROM RI_PL_Hori WHERE Campo2 = 'F2H' AND Campo1 = 'lho' AND Campo4 = 'TIPO B'"_s},
        {"two-leaf, other slab", u"RI_PL_Hori"_s, u"ubc"_s, false, 10000, u"TIPO B"_s, QString(), {u"41"_s}, {}},
        {"single leaf 45: key 44 of the slab and wall type", u"RI_PL_Hori"_s, u"lho"_s, true, 45, u"TIPO B"_s, QString(),
         {u"61"_s},
         u"SELECT * FROM RI_PL_Hori WHERE Campo2 = 'F1H' AND Campo1 = 'lho' AND Campo3 = '44' AND Campo4 = 'TIPO B'"_s},
        // No single-leaf element chosen although the room adjoins one: the lowest key of the slab
        // and wall type, the least favourable rows.
        {"single leaf unknown: the lowest key", u"RI_PL_Hori"_s, u"lho"_s, true, 10000, u"TIPO B"_s, QString(), {u"60"_s},
         u"SELECT * FROM RI_PL_Hori WHERE Campo2 = 'F1H' AND Campo1 = 'lho' AND Campo3 = '40' AND Campo4 = 'TIPO B'"_s},
        {"single leaf below every key: no row", u"RI_PL_Hori"_s, u"lho"_s, true, 39, u"TIPO B"_s, QString(), {}, {}},
        {"under the roof, single leaf unknown", u"RI_BC_Hori"_s, u"ubc"_s, true, 10000, u"TRIPLE"_s, u"TC41"_s, {u"81"_s}, {}},
        {"under the roof, two-leaf", u"RI_BC_Hori"_s, u"ubc"_s, false, 10000, u"TRIPLE"_s, u"TC41"_s, {u"70"_s},
         u"SELECT * FROM RI_BC_Hori WHERE Campo3 = 'F2H' AND Campo2 = 'ubc' AND Campo1 = 'TC41' AND Campo5 = 'TRIPLE'"_s},
        {"under the roof, single leaf", u"RI_BC_Hori"_s, u"ubc"_s, true, 47, u"TRIPLE"_s, u"TC41"_s, {u"81"_s},
         u"SELECT * FROM RI_BC_Hori WHERE Campo3 = 'F1H' AND Campo2 = 'ubc' AND Campo1 = 'TC41' AND Campo4 = '45' AND "
         "Campo5 = 'TRIPLE'"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        rows(combinations);
        ctx->state.Paso14_PH_temp = c.slab;
        f().RA1H_Desf = c.singleLeafRA;
        facadeAnswer(4, c.singleLeaf);
        searches::Paso17b_Combinaciones(*ctx, c.table, 4, c.wall, c.roof);
        EXPECT_EQ(stored(4, 1), c.c1);
        QStringList items;
        // Entries are numbered from 1 by position and carry no values of the row. A case without
        // rows expects an empty list.
        for (int i = 1; i <= c.c1.size(); ++i)
            items << u"combinación nº "_s + QString::number(i);
        EXPECT_EQ(list(4), items);
        if (!c.query.isEmpty()) {
            // The query only has to be among those recorded, since a search may send others to
            // find its key; on failure all of them are printed.
            EXPECT_TRUE(queries.contains(c.query)) << queries.join(u"\n"_s).toStdString();
        }
        TearDown();
    }
}

// What the searches tell of the key they take: the lowest key of the room's rows, whether no
// single-leaf element was chosen, and whether the element lies below every key.
TEST_F(InstallationRoomTest, SingleLeafKeyOfTheRoomsRows)
{
    // Three rows are there to be passed over by the 'ubc' cases: 'F2H' is no key, '42' belongs to
    // another slab, and '36' has partition 45, above the project's 40. The lowest key is thus 40
    // and not 36.
    const QString vertical = uR"sql(INSERT INTO RI_Vert VALUES ('F2H', 'ubc', 38, 1, 1, 1, 1),
        ('40', 'ubc', 38, 1, 1, 1, 1), ('44', 'ubc', 38, 1, 1, 1, 1), ('42', 'lho', 38, 1, 1, 1, 1),
        ('36', 'ubc', 45, 1, 1, 1, 1);)sql"_s;
    const struct
    {
        const char *name;
        bool vertical;
        QString slab;
        QString wall;
        int singleLeafRA;
        // Zero stands for none. The two can differ: RA 39 against keys 40, 44 and 48 gives key 0
        // but lowest 40.
        int key, lowest;
        // A key of 0 does not by itself mean below: with an unknown RA and no single-leaf row, key
        // and lowest are both 0 and below() is false.
        bool unknown, below;
    } cases[] = {
        {"A, known RA between keys", false, u"lho"_s, u"TIPO B"_s, 47, 44, 40, false, false},
        {"A, unknown RA", false, u"lho"_s, u"TIPO B"_s, 10000, 40, 40, true, false},
        {"A, known RA below every key", false, u"lho"_s, u"TIPO B"_s, 39, 0, 40, false, true},
        {"A, keys of the wall type only", false, u"lho"_s, u"TRIPLE"_s, 44, 0, 45, false, true},
        {"A, no single-leaf row of the slab", false, u"ubc"_s, u"TIPO B"_s, 10000, 0, 0, true, false},
        {"B, known RA", true, u"ubc"_s, {}, 45, 44, 40, false, false},
        // The key of a row whose partition the project's (40) does not reach never counts.
        {"B, unknown RA: rows of the partition reached", true, u"ubc"_s, {}, 10000, 40, 40, true, false},
        {"B, known RA below every key", true, u"ubc"_s, {}, 38, 0, 40, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        rows(combinations + vertical);
        ctx->state.Paso14_PH_temp = c.slab;
        ctx->state.Paso13_PV_RA = 40;
        f().RA1H_Desf = c.singleLeafRA;
        // The vertical lookup takes slab, partition and RA from the context alone; the other also
        // needs the table, wall type and roof. Neither has a facade answer set here.
        const searches::SingleLeafKey k = c.vertical
                                              ? searches::verticalSingleLeafKey(*ctx)
                                              : searches::combinationSingleLeafKey(*ctx, u"RI_PL_Hori"_s, c.wall, QString());
        EXPECT_EQ(k.key, c.key);
        EXPECT_EQ(k.lowest, c.lowest);
        EXPECT_EQ(k.unknown, c.unknown);
        EXPECT_EQ(k.below(), c.below);
        TearDown();
    }
}

// Follows two tabs through a first search, a search without rows and a replacing search, to show
// that the tabs do not disturb each other.
TEST_F(InstallationRoomTest, CombinationRowsAreKeptWholePerTab)
{
    rows(combinations);
    ctx->state.Paso14_PH_temp = u"lho"_s;
    facadeAnswer(1, false);
    facadeAnswer(2, false);
    searches::Paso17b_Combinaciones(*ctx, u"RI_PL_Hori"_s, 1, u"TIPO B"_s, QString());
    searches::Paso17b_Combinaciones(*ctx, u"RI_PL_Hori"_s, 2, u"TRIPLE"_s, QString());

    // Each tab keeps its own rows, as texts, all ten columns.
    ASSERT_EQ(ctx->state.Paso17b_Comb[1].size(), 2u);
    // Starting at begin() + 1 leaves out element 0, so that c1 to c10 are compared. The numbers
    // come back as texts, 48 as "48".
    EXPECT_EQ(QStringList(ctx->state.Paso17b_Comb[1][0].begin() + 1, ctx->state.Paso17b_Comb[1][0].end()),
              (QStringList{u"48"_s, u"62"_s, u"50"_s, u"60"_s, u"TR1"_s, u"49"_s, u"63"_s, u"51"_s, u"61"_s, u"TR2"_s}));
    EXPECT_EQ(stored(2, 5), QStringList{u"X"_s});
    EXPECT_EQ(list(1).size(), 2);
    EXPECT_EQ(list(2), QStringList{u"combinación nº 1"_s});

    // A search without rows leaves the tab's list and rows as they were.
    ctx->state.Paso14_PH_temp = u"ubh"_s;
    // The slab 'ubh' has only an 'F1H' row, and the tab's answer is still two-leaf, so nothing
    // matches.
    searches::Paso17b_Combinaciones(*ctx, u"RI_PL_Hori"_s, 1, u"TIPO B"_s, QString());
    EXPECT_EQ(stored(1, 1), (QStringList{u"48"_s, u"52"_s}));
    EXPECT_EQ(list(1).size(), 2);

    // A later search for the tab replaces all its rows, fewer or more.
    ctx->state.Paso14_PH_temp = u"ubc"_s;
    // One row replaces two, so both the stored rows and the list must shrink; adding to them would
    // leave "48" and "52" in front.
    searches::Paso17b_Combinaciones(*ctx, u"RI_PL_Hori"_s, 1, u"TIPO B"_s, QString());
    EXPECT_EQ(stored(1, 1), QStringList{u"41"_s});
    EXPECT_EQ(list(1), QStringList{u"combinación nº 1"_s});
    EXPECT_EQ(stored(2, 1), QStringList{u"40"_s});
}

TEST_F(InstallationRoomTest, MoreThanNineCombinations)
{
    QString inserts;
    // Gives c1 the values 41 to 52, a different one for each row.
    for (int i = 1; i <= 12; ++i)
        inserts += u"INSERT INTO RI_PL_Hori VALUES ('lho', 'F2H', NULL, 'TRIPLE', %1, 1, 1, 1, 'T', 1, 1, 1, 1, 'T');\n"_s.arg(40 + i);
    rows(inserts);
    ctx->state.Paso14_PH_temp = u"lho"_s;
    facadeAnswer(5, false);
    searches::Paso17b_Combinaciones(*ctx, u"RI_PL_Hori"_s, 5, u"TRIPLE"_s, QString());
    EXPECT_EQ(stored(5, 1).size(), 12);
    // Position 11 is the twelfth entry; in a list sorted as text it would come fourth. value()
    // returns an empty string when the list is shorter, so the check fails without reading past
    // the end.
    EXPECT_EQ(list(5).value(11), u"combinación nº 12"_s);
}

TEST_F(InstallationRoomTest, TextValuesHaveTheirApostrophesDoubled)
{
    // Within an SQL literal two apostrophes stand for one, so the stored texts are TC'41, ub'c and
    // TRI'PLE, the same as those handed to the searches below. Put into a query undoubled, the
    // apostrophe would end the literal early.
    rows(u"INSERT INTO RI_BC_Hori VALUES ('TC''41', 'ub''c', 'F2H', NULL, 'TRI''PLE', 70, 71, 72, 73, 'R1', 74, 75, 76, 77, 'R2');"
         "INSERT INTO RI_Diag VALUES ('C', 'ub''c', 52, 60);"_s);
    ctx->state.Paso14_PH_temp = u"ub'c"_s;
    facadeAnswer(1, false);
    searches::Paso17b_Combinaciones(*ctx, u"RI_BC_Hori"_s, 1, u"TRI'PLE"_s, u"TC'41"_s);
    EXPECT_EQ(stored(1, 1), QStringList{u"70"_s});
    // The diagonal search is checked too, as it puts the same slab text into a query on another
    // table.
    searches::Paso17b_ConsultaRIDiag(*ctx, u"C"_s, 1);
    EXPECT_EQ(diag(1), (std::array<int, 2>{52, 60}));
}

} // namespace
