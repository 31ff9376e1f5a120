/*
 * Sets up what the step-15 covering searches run on and reads back what they show. pl() and bc()
 * turn numbers into "CampoN=value" row text, and tables() files those rows under their table names
 * and opens a database that holds the full set of tables. The setters put the project's walls,
 * slab, partition and roof partly into ctx->state and partly onto the forms, so both they and
 * tables() must have run before a search starts. cellsA() and cellsB() then return the form's
 * texts for comparison. tableChoiceCases() is separate expected data: which tables each wall step
 * should search.
 */
#include "combinationfixture.h"

#include "chooser/form3.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// -1 is the marker for an empty column, so it can't be stored as a number. 0 stays a real 0, a
// difference the row-choice tests depend on.
QString value(int v)
{
    return v == -1 ? u"NULL"_s : QString::number(v);
}

} // namespace

const QStringList &combinationTableNames()
{
    static const QStringList names{
        u"01_AL_PL_Aviv_F2H"_s,      u"02_AL_PL_Aviv_F1H"_s,      u"03_AL_PL_Bviv_F2H"_s,  u"04_AL_PL_Bviv_F1H"_s,
        u"05_AL_PL_Cviv_F2H"_s,      u"06_AL_PL_Cviv_F1H"_s,      u"07_AL_PL_CvivSizcC_F2H"_s,
        u"08_AL_PL_CvivSizcC_F1H"_s, u"09_AL_PL_Azc_F2H"_s,       u"10_AL_PL_Azc_F1H"_s,   u"11_AL_PL_Bzc_F2H"_s,
        u"12_AL_PL_Bzc_F1H"_s,       u"13_AL_PL_Czc_F1y2H"_s,     u"14_AL_BC_Aviv_F2H"_s,  u"15_AL_BC_Aviv_F1H"_s,
        u"16_AL_BC_Bviv_F2H"_s,      u"17_AL_BC_Bviv_F1H"_s,      u"18_AL_BC_Cviv_F2H"_s,  u"19_AL_BC_Cviv_F1H"_s,
        u"20_AL_BC_CvivSizcC_F2H"_s, u"21_AL_BC_CvivSizcC_F1H"_s, u"22_AL_BC_Azc_F2H"_s,   u"23_AL_BC_Azc_F1H"_s,
        u"24_AL_BC_Bzc_F2H"_s,       u"25_AL_BC_Bzc_F1H"_s,       u"26_AL_BC_Czc_F1y2H"_s, u"27_AD_PL_Aviv_F2H"_s,
        u"28_AD_PL_Aviv_F1H"_s,      u"29_AD_PL_Bviv_F2H"_s,      u"30_AD_PL_Bviv_F1H"_s,  u"31_AD_PL_Cviv_F2H"_s,
        u"32_AD_PL_Cviv_F1H"_s,      u"33_AD_BC_Aviv_F2H"_s,      u"34_AD_BC_Aviv_F1H"_s,  u"35_AD_BC_Bviv_F2H"_s,
        u"36_AD_BC_Bviv_F1H"_s,      u"37_AD_BC_Cviv_F2H"_s,      u"38_AD_BC_Cviv_F1H"_s,
    };
    return names;
}

// In these rows a single-leaf partner appears at RA1H_Desf 999 and is gone from 1000 up. The
// shared-wall answer matters only for type 2 outside building 1: {7, 2, 0, 6, 999} gives tables 07
// and 08, answer 7 gives 05 and 06, while building 1 gets 31 and 32 with answer 6. Types 4 and 5
// share their tables.
const QList<TableChoiceCase> &tableChoiceCases()
{
    // An empty name stands for a slot without a table; the slot test then expects nothing before
    // that semicolon and skips its search-order check.
    static const QString none;
    static const QList<TableChoiceCase> cases{
        // Intermediate floors, between dwellings.
        {7, 2, 0, 6, 999, u"07_AL_PL_CvivSizcC_F2H"_s, u"08_AL_PL_CvivSizcC_F1H"_s},
        {7, 2, 0, 7, 999, u"05_AL_PL_Cviv_F2H"_s, u"06_AL_PL_Cviv_F1H"_s},
        {7, 2, 0, 0, 1000, u"05_AL_PL_Cviv_F2H"_s, none},
        {7, 2, 1, 6, 999, u"31_AD_PL_Cviv_F2H"_s, u"32_AD_PL_Cviv_F1H"_s},
        {7, 2, 1, 7, 10000, u"31_AD_PL_Cviv_F2H"_s, none},
        {7, 2, 2, 6, 10000, u"07_AL_PL_CvivSizcC_F2H"_s, none},
        {7, 2, 3, 6, 999, u"07_AL_PL_CvivSizcC_F2H"_s, u"08_AL_PL_CvivSizcC_F1H"_s},
        {7, 3, 0, 0, 999, u"01_AL_PL_Aviv_F2H"_s, u"02_AL_PL_Aviv_F1H"_s},
        {7, 3, 1, 0, 999, u"27_AD_PL_Aviv_F2H"_s, u"28_AD_PL_Aviv_F1H"_s},
        {7, 3, 3, 0, 1000, u"01_AL_PL_Aviv_F2H"_s, none},
        {7, 4, 0, 0, 999, u"03_AL_PL_Bviv_F2H"_s, u"04_AL_PL_Bviv_F1H"_s},
        {7, 5, 1, 0, 999, u"29_AD_PL_Bviv_F2H"_s, u"30_AD_PL_Bviv_F1H"_s},
        {7, 5, 2, 0, 10000, u"03_AL_PL_Bviv_F2H"_s, none},
        {7, 0, 0, 0, 999, none, none},
        {7, 1, 0, 0, 999, none, none},
        // Intermediate floors, to common zones: never the AD tables.
        {8, 2, 0, 0, 999, u"13_AL_PL_Czc_F1y2H"_s, none},
        {8, 2, 1, 0, 10000, u"13_AL_PL_Czc_F1y2H"_s, none},
        {8, 3, 1, 0, 999, u"09_AL_PL_Azc_F2H"_s, u"10_AL_PL_Azc_F1H"_s},
        {8, 4, 0, 0, 1000, u"11_AL_PL_Bzc_F2H"_s, none},
        {8, 5, 1, 0, 999, u"11_AL_PL_Bzc_F2H"_s, u"12_AL_PL_Bzc_F1H"_s},
        {8, 1, 0, 0, 999, none, none},
        // Under the roof, between dwellings.
        {10, 2, 0, 6, 999, u"20_AL_BC_CvivSizcC_F2H"_s, u"21_AL_BC_CvivSizcC_F1H"_s},
        {10, 2, 0, 7, 999, u"18_AL_BC_Cviv_F2H"_s, u"19_AL_BC_Cviv_F1H"_s},
        {10, 2, 3, 0, 10000, u"18_AL_BC_Cviv_F2H"_s, none},
        {10, 2, 1, 6, 999, u"37_AD_BC_Cviv_F2H"_s, u"38_AD_BC_Cviv_F1H"_s},
        {10, 2, 2, 6, 1000, u"20_AL_BC_CvivSizcC_F2H"_s, none},
        {10, 3, 0, 0, 10000, u"14_AL_BC_Aviv_F2H"_s, none},
        {10, 3, 1, 0, 999, u"33_AD_BC_Aviv_F2H"_s, u"34_AD_BC_Aviv_F1H"_s},
        {10, 4, 3, 0, 999, u"16_AL_BC_Bviv_F2H"_s, u"17_AL_BC_Bviv_F1H"_s},
        {10, 5, 1, 0, 999, u"35_AD_BC_Bviv_F2H"_s, u"36_AD_BC_Bviv_F1H"_s},
        {10, 0, 0, 0, 999, none, none},
        // Under the roof, to common zones: the same tables for every building type.
        {11, 2, 0, 0, 999, u"26_AL_BC_Czc_F1y2H"_s, none},
        {11, 2, 1, 6, 10000, u"26_AL_BC_Czc_F1y2H"_s, none},
        {11, 3, 1, 0, 999, u"22_AL_BC_Azc_F2H"_s, u"23_AL_BC_Azc_F1H"_s},
        {11, 3, 0, 0, 1000, u"22_AL_BC_Azc_F2H"_s, none},
        {11, 4, 1, 0, 10000, u"24_AL_BC_Bzc_F2H"_s, none},
        {11, 5, 0, 0, 999, u"24_AL_BC_Bzc_F2H"_s, u"25_AL_BC_Bzc_F1H"_s},
        {11, 1, 0, 0, 999, none, none},
    };
    return cases;
}

void CombinationTest::tables(const QMap<QString, QStringList> &rows, const QString &extraSql)
{
    QString sql;
    // The loop runs over the fixed names, not over the keys of rows: a table without rows is still
    // created, but a misspelt key is dropped silently and its rows never reach the database.
    for (const QString &name : combinationTableNames())
        sql += combination(name, rows.value(name));
    database(sql + extraSql);
}

// type goes between the quotes as it is, so an apostrophe in it must already be doubled by the
// caller.
QString CombinationTest::pl(int wall, int mass, int slab, const QString &type, int partition, int cls, int floorARA,
                            int floorALw, int ceilingARA, int ceilingALw, int facade)
{
    QString row = u"Campo2=%1 Campo3=%2 Campo5=%3 Campo8='%4' Campo13=%5 Campo25=%6 Campo9=%7 Campo10=%8 Campo11=%9 "_s
                      .arg(value(wall), value(mass), value(slab), type, value(partition), value(cls), value(floorARA),
                           value(floorALw), value(ceilingARA))
                  + u"Campo12=%1"_s.arg(value(ceilingALw));
    // A facade of 0 leaves the column out of the row altogether. It bypasses value(), so -1 would
    // be written as the number -1, not as NULL.
    if (facade)
        row += u" Campo17=%1"_s.arg(facade);
    return row;
}

// The columns don't line up with pl(): Campo13 holds the roof here, the partition moves to Campo17
// and the class from Campo25 to Campo29. A row built for the other layout would put the partition
// where the facade belongs.
QString CombinationTest::bc(int wall, int mass, int slab, const QString &type, int roof, const QString &element,
                            int partition, int cls, int floorARA, int floorALw, int ceilingARA, int ceilingALw,
                            int improvement, int facade)
{
    QString row = u"Campo2=%1 Campo3=%2 Campo5=%3 Campo8='%4' Campo13=%5 Campo15='%6' Campo17=%7 Campo29=%8 "_s
                      .arg(value(wall), value(mass), value(slab), type, value(roof), element, value(partition),
                           value(cls))
                  + u"Campo9=%1 Campo10=%2 Campo11=%3 Campo12=%4 Campo16=%5"_s.arg(
                      value(floorARA), value(floorALw), value(ceilingARA), value(ceilingALw), value(improvement));
    if (facade)
        row += u" Campo21=%1"_s.arg(facade);
    return row;
}

// Without a depth the wall still matches rows of class 3, as the trace test shows.
void CombinationTest::wall(int paso, int type, int ra, int mass, const QString &depth)
{
    wallType(paso, type);
    SeparatingWallState &w = ctx->state.separatingWall(paso);
    w.RA_Consulta = ra;
    w.m_Consulta = mass;
    stepNumber(paso, depth);
}

// The searches take both RA values as upper limits: a slab of 52 finds rows tabulated for 50.
// Unlike in pl(), slabType is given with plain apostrophes, since the search doubles them itself.
void CombinationTest::partitionAndSlab(int partitionRA, int slabRA, const QString &slabType)
{
    ctx->state.Paso13_PV_RA = partitionRA;
    ctx->state.Paso14_PH_RA = slabRA;
    ctx->state.Paso14_PH_temp = slabType;
}

// The RA is a limit among the rows of the same element: with 45 and TC41, the row for 38 is used
// and the one for 50 is not.
void CombinationTest::roof(int ra, const QString &element)
{
    f().RA_Cub_Desf = ra;
    f().RA_Cub_Desf_Elem_constr = element;
}

// Any step other than 7 writes the answer of step 10.
void CombinationTest::sharedWallAnswer(int paso, int answer)
{
    (paso == 7 ? form3().Paso07_PV02_Resp : form3().Paso10_PV02_Resp) = answer;
}

// The order is floor ARA, floor ALw, ceiling ARA, ceiling ALw; each reads "---" when no
// combination was found.
QStringList CombinationTest::cellsA()
{
    QStringList out;
    for (int i = 0; i <= 3; ++i)
        out << f().Paso15_TextA(i).text();
    return out;
}

// The fifth text is the ceiling improvement. Cells 5 and 6 are left out because they hold
// floor-level copies that the under-roof search must not touch.
QStringList CombinationTest::cellsB()
{
    QStringList out;
    for (int i = 0; i <= 4; ++i)
        out << f().Paso15_TextB(i).text();
    return out;
}
