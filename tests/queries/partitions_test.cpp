// Interior partitions: whether partition type 1 goes with the separating walls chosen, and the
// partition types step 13 offers with their faces.

#include "querytest.h"

#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/picture.h"
#include "queries/queries.h"
#include "queries/struck.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Rows are looked up by these names, so a test that keys rows by a name not listed here gets no
// rows in the database. The _PL_ tables serve the step 7 wall and the _BC_ tables the step 10
// wall; F1H is the single-leaf table and F2H the two-leaf one.
const QStringList pvTables = {u"05_AL_PL_Cviv_F2H"_s,      u"06_AL_PL_Cviv_F1H"_s,      u"07_AL_PL_CvivSizcC_F2H"_s,
                              u"08_AL_PL_CvivSizcC_F1H"_s, u"31_AD_PL_Cviv_F2H"_s,      u"32_AD_PL_Cviv_F1H"_s,
                              u"18_AL_BC_Cviv_F2H"_s,      u"19_AL_BC_Cviv_F1H"_s,      u"20_AL_BC_CvivSizcC_F2H"_s,
                              u"21_AL_BC_CvivSizcC_F1H"_s, u"37_AD_BC_Cviv_F2H"_s,      u"38_AD_BC_Cviv_F1H"_s};

// The PV01 partitions of the catalogue: the heavy BC14 and a light LH(7-9), both above 33 dBA.
const QStringList partitions = {
    u"1, 'PV01', 'BC14', NULL, NULL, 'PV01.1', 155, 170, 185, 41, 43, 44, 41, 41, 43, NULL, NULL, NULL"_s,
    u"2, 'PV01', 'LH(7-9)', NULL, NULL, 'PV01.2', 95, 102, 110, 38, 38, 39, 37, 37, 38, NULL, NULL, NULL"_s,
};

// The catalogue comes first, then one combination() for each name in pvTables. A name without an
// entry in the map gets an empty row list, so a test needs to spell out just the tables that
// decide its result.
QString tables(const std::map<QString, QStringList> &rows, const QStringList &catalogue = partitions)
{
    // The default catalogue holds partitions above 33 dBA, so a refusal in these tests comes from
    // the combination tables and not from a lack of partitions.
    QString sql = partitionCatalogue(catalogue);
    for (const QString &name : pvTables) {
        const auto it = rows.find(name);
        sql += combination(name, it == rows.end() ? QStringList() : it->second);
    }
    return sql;
}

// The tests choose a wall of mass 250 and RA 52, which act as upper limits: a combination row fits
// when its mass is at most 250 and its wall RA at most 52.
class PartitionTest : public QueryTest
{
protected:
    // A PV02 wall chosen on step 7 with its mass and RA.
    void paso07Wall(int mass, int ra)
    {
        // Value 1 marks the option as chosen. The mass and RA are kept in the state, apart from
        // the button, so a test has to set all three for the wall to be compared with the tables.
        f().Paso07_Option01(2).setValue(1);
        ctx->state.Paso07.m_Consulta = mass;
        ctx->state.Paso07.RA_Consulta = ra;
    }
    void paso10Wall(int mass, int ra)
    {
        f().Paso10_Option01(2).setValue(1);
        ctx->state.Paso10.m_Consulta = mass;
        ctx->state.Paso10.RA_Consulta = ra;
    }
};

// ---- Step 7 wall ---------------------------------------------------------------------------------

TEST_F(PartitionTest, NoPV02WallAdmitsWithoutReading)
{
    database(tables({}));
    // Option 3 is chosen on step 7 and nothing at all on step 10, so both ways of having no PV02
    // wall are covered.
    f().Paso07_Option01(3).setValue(1);
    // Before :: the compiler looks for namespaces and types, so queries:: is the namespace under
    // test, while plain queries is the list of SQL texts recorded during the test.
    EXPECT_TRUE(queries::AdmiteTabique1_Paso07(*ctx));
    EXPECT_TRUE(queries::AdmiteTabique1_Paso10(*ctx));
    EXPECT_TRUE(queries.isEmpty());
}

// Chosen wall RA 52, mass 250. Row A: wall 50, mass 200, class 2, partition `partition`;
// row B: wall 50, mass 240, class 3, partition 30; rows above the chosen RA or mass do not count.
struct DepthCase
{
    const char *name;
    const char16_t *depth;
    // Goes into Campo13 of row A. The limit of 33 is strict: 35 admits and 33 does not.
    int partition;
    bool admitted;
    // The text expected in the SQL between the mass condition and ORDER BY; empty when the depth
    // sets no class limit.
    const char16_t *classCondition;
};

class Paso07Depth : public PartitionTest, public ::testing::WithParamInterface<DepthCase>
{
};

TEST_P(Paso07Depth, TwoLeafTest)
{
    const DepthCase &c = GetParam();
    // With no class limit the walls under mass 250 are 53 and 50, and 50 is the largest not above
    // 52. The third row (wall 53) and the fourth (mass 300) both carry partition 40, so taking
    // either by mistake would admit where a refusal is expected.
    database(tables({{u"05_AL_PL_Cviv_F2H"_s,
                      {u"Campo2=50 Campo3=200 Campo25=2 Campo13=%1"_s.arg(c.partition), u"Campo2=50 Campo3=240 Campo25=3 Campo13=30"_s,
                       u"Campo2=53 Campo3=200 Campo25=3 Campo13=40"_s, u"Campo2=48 Campo3=300 Campo25=1 Campo13=40"_s}}}));
    buildingType(0);
    paso07Wall(250, 52);
    stepNumber(7, QString::fromUtf16(c.depth));

    EXPECT_EQ(queries::AdmiteTabique1_Paso07(*ctx), c.admitted);
    // The wall is found among the rows of the room's class.
    EXPECT_TRUE(queries.contains(u"SELECT DISTINCT Campo2 FROM 05_AL_PL_Cviv_F2H WHERE Campo3 <= 250"_s
                                 + QString::fromUtf16(c.classCondition) + u" ORDER BY Campo2 DESC"_s))
        << queries.join(u"\n"_s).toStdString();
}

// Depth 2.5 limits the class to 1, 3.2 to 2 and 3.5 to 3. At 3.2 row A decides, so 35 admits and
// 33 refuses. At 3.5 row B's class 3 is in reach and its 30 refuses, although row A still has 35.
// At 2.5 the one class 1 row weighs 300, so nothing fits and the answer is a refusal.
INSTANTIATE_TEST_SUITE_P(Depths, Paso07Depth,
                         ::testing::Values(DepthCase{"empty_largest_class", u"", 35, false, u""},
                                           DepthCase{"below_2_5", u"2.4", 35, false, u""},
                                           DepthCase{"class_2", u"3.2", 35, true, u" AND Campo25 <= 2"},
                                           DepthCase{"class_2_partition_33", u"3.2", 33, false, u" AND Campo25 <= 2"},
                                           DepthCase{"class_3", u"3.5", 35, false, u" AND Campo25 <= 3"},
                                           DepthCase{"class_1_no_row", u"2.5", 35, false, u" AND Campo25 <= 1"}),
                         [](const auto &info) { return std::string(info.param.name); });

class Paso07SingleLeaf : public PartitionTest, public ::testing::WithParamInterface<int>
{
};

// The single-leaf table is tested first; only when it passes does the two-leaf test decide.
TEST_P(Paso07SingleLeaf, ComesFirst)
{
    const int partition = GetParam();
    // The two-leaf row would admit by itself, so the result turns on the single-leaf row alone.
    // There the facade value 44 fits under the 45 of the envelope and 46 does not, which keeps the
    // partition 40 of the second row out.
    database(tables({{u"05_AL_PL_Cviv_F2H"_s, {u"Campo2=50 Campo3=200 Campo25=2 Campo13=35"_s}},
                     {u"06_AL_PL_Cviv_F1H"_s, {u"Campo17=44 Campo2=50 Campo3=200 Campo25=2 Campo13=%1"_s.arg(partition),
                                               u"Campo17=46 Campo2=50 Campo3=200 Campo25=2 Campo13=40"_s}}}));
    buildingType(0);
    envelope(45, 10000);
    paso07Wall(250, 52);
    stepNumber(7, u"3.2"_s);

    EXPECT_EQ(queries::AdmiteTabique1_Paso07(*ctx), partition > 33);
    EXPECT_TRUE(queries.contains(u"SELECT * FROM 06_AL_PL_Cviv_F1H WHERE Campo17 = 44 AND Campo2 = 50 AND Campo3 <= 250 AND Campo25 = 2 AND Campo13 > 33"_s));
    // With 33 the single-leaf test refuses and the two-leaf table must not be read at all; with 35
    // it must be read.
    EXPECT_EQ(queriesWith(u"FROM 05_AL_PL_Cviv_F2H"_s).isEmpty(), partition <= 33);
}

INSTANTIATE_TEST_SUITE_P(Partitions, Paso07SingleLeaf, ::testing::Values(35, 33));

// The facade value is found among the rows whose wall fits the chosen one: a larger facade
// value tabulated only beside a heavier wall does not hide the combination that fits.
TEST_F(PartitionTest, Paso07SingleLeafKeysAreFoundAmongTheRowsThatFit)
{
    // The facade value 44 is the nearest below 45, but its row needs a wall of 55, above the
    // chosen 52. Picking 44 first would leave no row for the wall; looking among the fitting rows
    // gives 42 with wall 50, whose partition 40 admits.
    database(tables({{u"05_AL_PL_Cviv_F2H"_s, {u"Campo2=50 Campo3=200 Campo25=2 Campo13=35"_s}},
                     {u"06_AL_PL_Cviv_F1H"_s, {u"Campo17=44 Campo2=55 Campo3=200 Campo25=2 Campo13=40"_s,
                                               u"Campo17=42 Campo2=50 Campo3=200 Campo25=2 Campo13=40"_s}}}));
    buildingType(0);
    envelope(45, 10000);
    paso07Wall(250, 52);
    stepNumber(7, u"3.2"_s);

    EXPECT_TRUE(queries::AdmiteTabique1_Paso07(*ctx));
    EXPECT_TRUE(queries.contains(u"SELECT * FROM 06_AL_PL_Cviv_F1H WHERE Campo17 = 42 AND Campo2 = 50 AND Campo3 <= 250 AND Campo25 = 2 AND Campo13 > 33"_s))
        << queries.join(u"\n"_s).toStdString();
}

struct PairCase
{
    int buildingType;
    int answer;
    // The two-leaf table each step is expected to read for this answer and building type.
    const char16_t *paso07, *paso10;
};

class WallPair : public PartitionTest, public ::testing::WithParamInterface<PairCase>
{
};

TEST_P(WallPair, ChosenFromTheAnswerAndTheBuildingType)
{
    const PairCase &c = GetParam();
    database(tables({}));
    buildingType(c.buildingType);
    paso07Wall(250, 52);
    paso10Wall(250, 52);
    form3().Paso07_PV02_Resp = c.answer;
    form3().Paso10_PV02_Resp = c.answer;
    // The tables are empty, so the returned answers tell nothing and are ignored; what counts is
    // which tables the SQL names.
    queries::AdmiteTabique1_Paso07(*ctx);
    queries::AdmiteTabique1_Paso10(*ctx);
    for (const QString &q : queries)
        EXPECT_TRUE(q.contains(QString::fromUtf16(c.paso07)) || q.contains(QString::fromUtf16(c.paso10))) << q.toStdString();
    // Without these two checks the loop above would also pass with no query recorded, or with one
    // of the steps reading nothing.
    EXPECT_FALSE(queriesWith(QString::fromUtf16(c.paso07)).isEmpty());
    EXPECT_FALSE(queriesWith(QString::fromUtf16(c.paso10)).isEmpty());
}

// For building type 0 the answer picks the table: 6 takes the SizcC one and 7 the plain one. For
// building type 1 both answers lead to the same table.
INSTANTIATE_TEST_SUITE_P(Pairs, WallPair,
                         ::testing::Values(PairCase{0, 6, u"07_AL_PL_CvivSizcC_F2H", u"20_AL_BC_CvivSizcC_F2H"},
                                           PairCase{0, 7, u"05_AL_PL_Cviv_F2H", u"18_AL_BC_Cviv_F2H"},
                                           PairCase{1, 6, u"31_AD_PL_Cviv_F2H", u"37_AD_BC_Cviv_F2H"},
                                           PairCase{1, 7, u"31_AD_PL_Cviv_F2H", u"37_AD_BC_Cviv_F2H"}));

// ---- Step 10 wall: the roof counts too ------------------------------------------------------------

class Paso10Roof : public PartitionTest, public ::testing::WithParamInterface<std::pair<int, bool>>
{
};

// Roof 50 meets the row of 50, whose partition 35 admits. Roof 49 has to fall back to 48, whose
// partition 30 refuses. The TC99 row has roof 49 and partition 40, so it would admit if the roof
// element were left out of the search.
TEST_P(Paso10Roof, MatchesTheLeastFavourableRoof)
{
    const auto [roof, admitted] = GetParam();
    // The columns differ from those of step 7: here Campo13 is the roof, Campo29 the class and
    // Campo17 the partition, while in the step 7 tables Campo13 is the partition.
    database(tables({{u"18_AL_BC_Cviv_F2H"_s,
                      {u"Campo2=50 Campo3=200 Campo13=50 Campo15='TC41' Campo29=2 Campo17=35"_s,
                       u"Campo2=50 Campo3=200 Campo13=48 Campo15='TC41' Campo29=3 Campo17=30"_s,
                       u"Campo2=50 Campo3=200 Campo13=49 Campo15='TC99' Campo29=1 Campo17=40"_s}}}));
    buildingType(0);
    envelope(10000, 45, roof, u"TC41"_s);
    paso10Wall(250, 52);

    EXPECT_EQ(queries::AdmiteTabique1_Paso10(*ctx), admitted);
    // The roof value expected in the class query: 50 for a roof of 50, and 48 for 49, the nearest
    // lower value tabulated for TC41.
    const QString g = QString::number(roof == 50 ? 50 : 48);
    // The roof among the rows of its element and of the wall found before it.
    EXPECT_TRUE(queries.contains(u"SELECT DISTINCT Campo13 FROM 18_AL_BC_Cviv_F2H WHERE Campo15 = 'TC41' AND Campo3 <= 250 AND Campo2 = 50 ORDER BY Campo13 DESC"_s))
        << queries.join(u"\n"_s).toStdString();
    EXPECT_TRUE(queries.contains(u"SELECT DISTINCT Campo29 FROM 18_AL_BC_Cviv_F2H WHERE Campo2 = 50 AND Campo3 <= 250 AND Campo13 = "_s
                                 + g + u" AND Campo15 = 'TC41' ORDER BY Campo29 ASC"_s));
}

INSTANTIATE_TEST_SUITE_P(Roofs, Paso10Roof, ::testing::Values(std::pair{50, true}, std::pair{49, false}));

// The roof element is a text put into the SQL: an apostrophe in it is doubled.
TEST_F(PartitionTest, Paso10RoofElementWithAnApostrophe)
{
    // This row is SQL text, so the apostrophe is already doubled here, while envelope() below
    // receives the plain value TC'41. Both must end up as the same text for the row to be found.
    database(tables({{u"18_AL_BC_Cviv_F2H"_s, {u"Campo2=50 Campo3=200 Campo13=50 Campo15='TC''41' Campo29=2 Campo17=35"_s}}}));
    buildingType(0);
    envelope(10000, 45, 50, u"TC'41"_s);
    paso10Wall(250, 52);

    EXPECT_TRUE(queries::AdmiteTabique1_Paso10(*ctx));
    EXPECT_TRUE(queries.contains(u"SELECT DISTINCT Campo13 FROM 18_AL_BC_Cviv_F2H WHERE Campo15 = 'TC''41' AND Campo3 <= 250 AND Campo2 = 50 ORDER BY Campo13 DESC"_s))
        << queries.join(u"\n"_s).toStdString();
}

TEST_F(PartitionTest, Paso10SingleLeafTest)
{
    // The two-leaf row would admit with 35, but the single-leaf row has 30 and its test comes
    // first. The refusal ends the search, which is why the last query recorded is the one on the
    // single-leaf table.
    database(tables({{u"18_AL_BC_Cviv_F2H"_s, {u"Campo2=50 Campo3=200 Campo13=50 Campo15='TC41' Campo29=2 Campo17=35"_s}},
                     {u"19_AL_BC_Cviv_F1H"_s, {u"Campo21=44 Campo2=50 Campo3=200 Campo13=50 Campo15='TC41' Campo29=2 Campo17=30"_s}}}));
    buildingType(0);
    envelope(45, 10000, 50, u"TC41"_s);
    paso10Wall(250, 52);
    // Depth 3.4 still belongs to class 2, hence the Campo29 <= 2 in the class query.
    stepNumber(10, u"3.4"_s);

    EXPECT_FALSE(queries::AdmiteTabique1_Paso10(*ctx));
    EXPECT_EQ(queries.last(), u"SELECT * FROM 19_AL_BC_Cviv_F1H WHERE Campo21 = 44 AND Campo13 = 50 AND Campo15 = 'TC41' AND Campo2 = 50 AND Campo3 <= 250 AND Campo29 = 2 AND Campo17 > 33"_s);
    EXPECT_TRUE(queries.contains(u"SELECT DISTINCT Campo29 FROM 19_AL_BC_Cviv_F1H WHERE Campo21 = 44 AND Campo3 <= 250 AND Campo13 = 50 AND Campo15 = 'TC41' AND Campo2 = 50 AND Campo29 <= 2 ORDER BY Campo29 ASC"_s));
}

// ---- Step 13 --------------------------------------------------------------------------------------

class Paso13Test : public PartitionTest
{
protected:
    // Must return void, because ASSERT_TRUE leaves the function with a plain return. A failed save
    // therefore ends this helper but not the test that called it.
    void writeFace(const QString &state, const QString &face, QRgb colour)
    {
        const QString path = desktop::programPath(u"Imagenes/bot/piv/"_s + state + u"/"_s + face + u".jpg"_s);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        // Saved as PNG despite the .jpg name: PNG is lossless, so the exact red value comes back,
        // where JPEG compression could shift it.
        ASSERT_TRUE(image.save(path, "PNG"));
    }
    // The tens digit of the red tells the partition type the face belongs to and the units digit
    // the state: 0 normal, 1 pressed, 2 disabled. So 21 is the pressed face of 01-2.
    void writeFaces()
    {
        writeFace(u"pi"_s, u"01-1"_s, qRgb(10, 0, 0));
        writeFace(u"do"_s, u"01-1"_s, qRgb(11, 0, 0));
        writeFace(u"di"_s, u"01-1"_s, qRgb(12, 0, 0));
        writeFace(u"pi"_s, u"01-2"_s, qRgb(20, 0, 0));
        writeFace(u"do"_s, u"01-2"_s, qRgb(21, 0, 0));
        writeFace(u"di"_s, u"01-2"_s, qRgb(22, 0, 0));
    }
    // A missing picture reads as 0, so the faces written by the tests all use a red above 0.
    static int colour(const ui::Picture &p) { return p.isNull() ? 0 : qRed(p.image().pixel(0, 0)); }
    // The red channel of the three faces of a button.
    std::vector<int> faces(int i)
    {
        const ui::ImageOption &b = f().Paso13_Option01(i);
        return {colour(b.picture()), colour(b.downPicture()), colour(b.disabledPicture())};
    }
    // A step counts as reached when its menu entry is enabled.
    void stepsReached(bool p7, bool p8, bool p10, bool p11)
    {
        f().Menu_Pasos(7).setEnabled(p7);
        f().Menu_Pasos(8).setEnabled(p8);
        f().Menu_Pasos(10).setEnabled(p10);
        f().Menu_Pasos(11).setEnabled(p11);
    }
};

TEST_F(Paso13Test, NoBuildingTypeHidesEveryType)
{
    database(tables({}));
    // The types are shown first, so that finding them hidden proves the call did it.
    for (int i = 1; i <= 5; ++i)
        f().Paso13_Option01(i).setVisible(true);
    queries::Consulta_Paso13(*ctx);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(f().Paso13_Option01(i).visible()) << i;
}

TEST_F(Paso13Test, OtherBuildingTypesNeverOfferTypeOneAndSwapTheFaces)
{
    database(tables({}));
    writeFaces();
    // The note says what keeps a PV02 out: the walls chosen, the building type's walls, or none.
    const std::pair<int, QString> notes[] = {
        {1, u"no se eligió ninguna"_s},
        {2, u"las separadoras entre viviendas adosadas independientes son de dos hojas, PV03 o PV04"_s},
        {3, u"este edificio no tiene separadoras"_s},
    };
    for (const auto &[type, why] : notes) {
        SCOPED_TRACE(type);
        buildingType(type);
        for (int i = 1; i <= 5; ++i)
            f().Paso13_Option01(i).setVisible(true);
        // Each pass leaves type 1 with value 2, so both values are reset to keep one building type
        // from passing on the result of the one before.
        f().Paso13_Option01(1).setValue(0);
        f().Paso13_Option01(2).setValue(0);
        queries::Consulta_Paso13(*ctx);
        EXPECT_TRUE(f().Paso13_Option01(1).visible());
        EXPECT_TRUE(f().Paso13_Option01(2).visible());
        for (int i = 3; i <= 5; ++i)
            EXPECT_FALSE(f().Paso13_Option01(i).visible()) << i;
        EXPECT_EQ(f().Paso13_Option01(1).value(), 2);
        EXPECT_EQ(f().Paso13_Option01(2).value(), 0);
        // The faces are crossed: button 1 shows those of 01-2 and button 2 those of 01-1. In the
        // tall building of Paso13Tall each button keeps its own.
        EXPECT_EQ(faces(1), (std::vector<int>{20, 21, 22}));
        EXPECT_EQ(faces(2), (std::vector<int>{10, 11, 12}));
        EXPECT_EQ(queries::struckNote(ctx->req.struck[13][0]),
                  u"«Tabique sobre bandas elásticas» queda tachado: las bandas son para tabiques contra una separadora "
                  u"PV02, y "_s + why + u"."_s);
    }
    EXPECT_TRUE(queriesWith(u"_PL_"_s).isEmpty()) << "no PV02 wall: no combination table read";
}

// Tall building: type 1 needs PV02 on every separating-wall step reached and walls that admit it.
struct TallCase
{
    const char *name;
    bool p7, p8, p10, p11;
    int wall08;          // type chosen on step 8
    int partition07;     // partition RA of the step-7 combination
    int partition10;     // partition RA of the step-10 combination
    int value;           // of type 1 afterwards
    bool readsPaso10;
};

class Paso13Tall : public Paso13Test, public ::testing::WithParamInterface<TallCase>
{
};

TEST_P(Paso13Tall, TypeOne)
{
    const TallCase &c = GetParam();
    // The row's class is 1, the lowest used here, and the wall, mass and roof all fit, so the
    // partition value alone decides whether each step admits.
    database(tables({{u"05_AL_PL_Cviv_F2H"_s, {u"Campo2=50 Campo3=200 Campo25=1 Campo13=%1"_s.arg(c.partition07)}},
                     {u"18_AL_BC_Cviv_F2H"_s,
                      {u"Campo2=50 Campo3=200 Campo13=50 Campo15='TC41' Campo29=1 Campo17=%1"_s.arg(c.partition10)}}}));
    writeFaces();
    buildingType(0);
    envelope(10000, 45, 50, u"TC41"_s);
    stepsReached(c.p7, c.p8, c.p10, c.p11);
    paso07Wall(250, 52);
    f().Paso08_Option01(c.wall08).setValue(1);
    paso10Wall(250, 52);
    // Steps 7, 10 and 11 have option 2 chosen in every case, so step 8 is the one that can bring
    // in another wall type.
    f().Paso11_Option01(2).setValue(1);

    queries::Consulta_Paso13(*ctx);

    EXPECT_EQ(f().Paso13_Option01(1).value(), c.value);
    EXPECT_EQ(f().Paso13_Option01(2).value(), 0);
    EXPECT_TRUE(f().Paso13_Option01(1).visible());
    EXPECT_TRUE(f().Paso13_Option01(2).visible());
    EXPECT_EQ(faces(1), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(faces(2), (std::vector<int>{20, 21, 22}));
    EXPECT_EQ(!queriesWith(u"18_AL_BC_Cviv"_s).isEmpty(), c.readsPaso10);
    // The step 7 table is read whenever that step is reached, even with a PV03 on step 8, which
    // already rules type 1 out.
    EXPECT_EQ(!queriesWith(u"05_AL_PL_Cviv"_s).isEmpty(), c.p7);
}

// Walls of steps not reached are ignored: the first case passes with a step 10 partition of 30,
// and the fourth passes although every wall in it would refuse. With all steps reached, that same
// 30 on step 10 turns the value to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Paso13Tall,
    ::testing::Values(TallCase{"steps_7_8_pv02_admitted", true, true, false, false, 2, 35, 30, 0, false},
                      TallCase{"steps_7_8_wall_refuses", true, true, false, false, 2, 30, 35, 2, false},
                      TallCase{"pv03_on_step_8", true, true, false, false, 3, 35, 35, 2, false},
                      TallCase{"no_wall_step_reached", false, false, false, false, 3, 30, 30, 0, false},
                      TallCase{"all_steps_step_10_refuses", true, true, true, true, 2, 35, 30, 2, true},
                      TallCase{"all_steps_admitted", true, true, true, true, 2, 35, 35, 0, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Paso13Test, MissingFacesKeepTheEarlierOnes)
{
    database(tables({}));
    // Type 3 crosses the faces, so button 1 looks for the 01-2 files, which are not written here,
    // and button 2 for the 01-1 ones.
    buildingType(3);
    QImage earlier(2, 2, QImage::Format_RGB32);
    earlier.fill(qRgb(99, 0, 0));
    f().Paso13_Option01(1).setPicture(ui::Picture(earlier));
    writeFace(u"pi"_s, u"01-1"_s, qRgb(10, 0, 0));

    queries::Consulta_Paso13(*ctx);

    // Button 1 keeps the 99 it had. Button 2 takes the normal face 10, and its pressed and
    // disabled faces stay empty because just the pi file exists.
    EXPECT_EQ(faces(1), (std::vector<int>{99, 0, 0}));
    EXPECT_EQ(faces(2), (std::vector<int>{10, 0, 0}));
    EXPECT_TRUE(f().Paso13_Option01(1).visible());
}

} // namespace
