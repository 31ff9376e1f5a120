// Whole tall projects on catalogues the start-up check accepts, each a copy of the sample with a
// few combination rows changed as a manufacturer's catalogue could have them: the coverings step
// and the form print at least what one row of each wall's tables asks, never a value taken from
// another row, and the ceiling under a light roof is never below the false ceiling the roof
// counts in its RA.

#include "databasefile.h"
#include "reporttest.h"

#include "app/walkrunner.h"
#include "platform/desktop/desktop.h"
#include "reports/compose.h"
#include "reports/reports.h"
#include "searches/combinationtables.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/noticewindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a project ends with: the step reached, the step-15 cells, the notices told on the way and
// the coverings the form prints in its first block of DBHR005 (intermediate storeys) and DBHR006
// (the slab under the under-roof storey).
struct Outcome
{
    int step = -1;
    QStringList a, b, notices, dbhr005, dbhr006, dbhr007b;
    std::vector<reports::Page> pages; // the whole export
};

QStringList cells(const ui::ControlArray<ui::TextBox> &array, int last)
{
    QStringList out;
    for (int i = 0; i <= last; ++i)
        out << array(i).text();
    return out;
}

QStringList formCoverings(const reports::Recording &r, const QString &code, int block = 383)
{
    for (const reports::Page &page : r.pages) {
        if (page.picture != u"00 DBHR/DBHR"_s + code + u".jpg"_s)
            continue;
        QStringList out;
        for (int dy : {101, 125, 176, 201}) {
            const reports::Stamp *s = stampAt(page, 813, block + dy);
            out << (s ? s->text.trimmed() : u"(none)"_s);
        }
        return out;
    }
    return {u"(no page)"_s};
}

// Runs a walk of tests/walks (its expectations left out: they hold for the sample only, with
// `replies` put in place of its replies) on a program folder whose catalogue is the sample
// changed by `sql`.
Outcome run(const QString &walkName, const QString &sql, const std::map<QString, QString> &replies = {})
{
    QTemporaryDir dir;
    makeChangedProgramFolder(dir.path(), sql);

    QFile source(QDir(QString::fromUtf8(ARCILEX_TEST_WALKS_DIR)).filePath(walkName));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    QStringList lines;
    for (const QString &line : QString::fromUtf8(source.readAll()).split(u'\n')) {
        if (line.startsWith(u"expect"_s))
            continue;
        const auto it = replies.find(line.trimmed());
        lines << (it == replies.end() ? line : it->second);
    }
    const QString walkFile = QDir(dir.path()).filePath(u"project.walk"_s);
    QFile out(walkFile);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lines.join(u'\n').toUtf8());
    out.close();

    int last = 0;
    for (int i = 0; i < int(lines.size()); ++i)
        if (!lines[i].trimmed().isEmpty() && !lines[i].startsWith(u'#'))
            last = i + 1;

    Outcome o;
    desktop::setProgramFolder(dir.path());
    const walk::Result result = walk::runFile(walkFile, [&o, last](AppContext &ctx, int line) {
        if (ctx.form4 && (o.notices.isEmpty() || o.notices.back() != ctx.form4->Avisos_Texto))
            o.notices << ctx.form4->Avisos_Texto;
        if (line != last)
            return;
        shell::Form1 &f = *ctx.form1;
        o.step = f.PasoActual;
        o.a = cells(f.Paso15_TextA, 3);
        o.b = cells(f.Paso15_TextB, 4);
        reports::Recording r;
        reports::composeReport(ctx, r, 0);
        o.dbhr005 = formCoverings(r, u"005"_s);
        o.dbhr006 = formCoverings(r, u"006"_s);
        o.dbhr007b = formCoverings(r, u"007"_s, 783);
        o.pages = r.pages;
    });
    desktop::setProgramFolder({});
    EXPECT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
    return o;
}

// The under-roof tables of PV03 walls, as the tall projects search them.
const QStringList underRoofPv03 = {u"14_AL_BC_Aviv_F2H"_s, u"15_AL_BC_Aviv_F1H"_s, u"22_AL_BC_Azc_F2H"_s,
                                   u"23_AL_BC_Azc_F1H"_s};

QString onEach(const QStringList &tables, const QString &statement)
{
    QString sql;
    for (const QString &t : tables)
        sql += statement.arg(u"\""_s + t + u"\""_s);
    return sql;
}

TEST(CatalogueCoverings, TheIntermediateStoreysMeetTheWallToTheCommonZoneToo)
{
    // Every row of the step-8 wall's tables asks for a ceiling; the step-7 wall's ask for none.
    const Outcome o = run(u"project_tall.walk"_s,
                          onEach({u"09_AL_PL_Azc_F2H"_s, u"10_AL_PL_Azc_F1H"_s},
                                 u"UPDATE %1 SET Campo9 = 3, Campo10 = 15, Campo11 = 10, Campo12 = 12 "
                                 "WHERE Campo2 = 54 AND Campo8 = 'ubc' AND Campo13 = 38 AND Campo25 = 3;\n"_s));
    ASSERT_EQ(o.step, 19);
    const QStringList expected{u"6"_s, u"18"_s, u"10"_s, u"12"_s};
    EXPECT_EQ(o.a, expected);
    EXPECT_EQ(o.dbhr005, expected);
    EXPECT_EQ(o.b.mid(0, 4), expected) << "the storey below the under-roof storey has the same ceiling";
}

TEST(CatalogueCoverings, TheUnderRoofSlabMeetsTheUnderRoofFloorAndTheIntermediateCeiling)
{
    const Outcome o = run(u"project_tall.walk"_s,
                          onEach(underRoofPv03, u"UPDATE %1 SET Campo9 = 8, Campo10 = 20 WHERE Campo15 = 'TC21';\n"_s)
                              + onEach({u"01_AL_PL_Aviv_F2H"_s, u"02_AL_PL_Aviv_F1H"_s, u"09_AL_PL_Azc_F2H"_s,
                                        u"10_AL_PL_Azc_F1H"_s},
                                       u"UPDATE %1 SET Campo11 = 4, Campo12 = 6;\n"_s));
    ASSERT_EQ(o.step, 19);
    EXPECT_EQ(o.a, (QStringList{u"6"_s, u"18"_s, u"4"_s, u"6"_s}));
    EXPECT_EQ(o.b, (QStringList{u"8"_s, u"20"_s, u"4"_s, u"6"_s, u"0"_s}));
    EXPECT_EQ(o.dbhr006, o.b.mid(0, 4));
}

// Tables 01 and 09 hold for the project's keys two combinations, one without a ceiling and one
// with a lesser floor; the tables under the roof ask the second. The intermediate storeys take
// the first, and the slab under the under-roof storey, which serves all four walls, the second:
// it meets every table and asks less than the first with the roof's ceiling added.
TEST(CatalogueCoverings, TheUnderRoofSlabAsksNoMoreThanItsTablesNeed)
{
    const QString keys = u"Campo2 = 54 AND Campo5 = 52 AND Campo8 = 'ubc' AND Campo13 = 38 AND Campo25 = 3"_s;
    QString sql;
    for (const QString &table : {u"01_AL_PL_Aviv_F2H"_s, u"02_AL_PL_Aviv_F1H"_s, u"09_AL_PL_Azc_F2H"_s, u"10_AL_PL_Azc_F1H"_s})
        sql += u"CREATE TEMP TABLE fila AS SELECT * FROM \"%1\" WHERE %2;\n"
               "UPDATE \"%1\" SET Campo9 = 8, Campo10 = 20, Campo11 = 0, Campo12 = 0 WHERE %2;\n"
               "UPDATE fila SET Campo9 = 2, Campo10 = 18, Campo11 = 4, Campo12 = 6;\n"
               "INSERT INTO \"%1\" SELECT * FROM fila;\nDROP TABLE fila;\n"_s.arg(table, keys);
    sql += onEach(underRoofPv03, u"UPDATE %1 SET Campo9 = 2, Campo10 = 18, Campo11 = 4, Campo12 = 6 "
                                 "WHERE Campo15 = 'TC21';\n"_s);
    const Outcome o = run(u"project_tall.walk"_s, sql);
    ASSERT_EQ(o.step, 19);
    EXPECT_EQ(o.a, (QStringList{u"8"_s, u"20"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(o.dbhr005, o.a);
    EXPECT_EQ(o.b, (QStringList{u"2"_s, u"18"_s, u"4"_s, u"6"_s, u"0"_s}));
    EXPECT_EQ(o.dbhr006, o.b.mid(0, 4));
}

TEST(CatalogueCoverings, AnEmptyCeilingValueAsksNothingAndIsNotTakenFromAnotherRow)
{
    // The step-7 wall's combination in two rows: one with a ceiling of 3 / 5, one whose ceiling
    // asks 2 dBA and leaves its ALw empty. Either serves; the second asks less of the ceiling.
    const QString keys = u"Campo2 = 54 AND Campo8 = 'ubc' AND Campo13 = 38 AND Campo25 = 3"_s;
    const Outcome o = run(u"project_tall.walk"_s,
                          u"CREATE TEMP TABLE fila AS SELECT * FROM \"01_AL_PL_Aviv_F2H\" WHERE %1;\n"
                          "UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo11 = 2, Campo12 = NULL WHERE %1;\n"
                          "UPDATE fila SET Campo10 = 17, Campo11 = 3, Campo12 = 5;\n"
                          "INSERT INTO \"01_AL_PL_Aviv_F2H\" SELECT * FROM fila;\n"_s.arg(keys));
    ASSERT_EQ(o.step, 19);
    const QStringList expected{u"6"_s, u"18"_s, u"2"_s, u"0"_s};
    EXPECT_EQ(o.a, expected);
    EXPECT_EQ(o.dbhr005, expected);
}

// The light roof QB14 counts 3 dBA of a false ceiling in its RA on a tall building; a catalogue
// whose under-roof rows give no improvement still has that ceiling printed, and the user is told.
TEST(CatalogueCoverings, ALightRoofsFalseCeilingIsPrintedWhenTheCatalogueAsksNone)
{
    QString sql = onEach(underRoofPv03, u"UPDATE %1 SET Campo16 = NULL WHERE Campo15 = 'TC41';\n"_s);
    // Nothing to choose between: the question does not come, the notice does.
    const Outcome o = run(u"project_tall_tc41.walk"_s, sql, {{u"reply 6"_s, u"reply ok"_s}});
    ASSERT_EQ(o.step, 19);
    EXPECT_EQ(o.b.value(4), u"3"_s);
    ASSERT_FALSE(o.notices.filter(u"QB14"_s).isEmpty()) << o.notices.join(u" | "_s).toStdString();
    EXPECT_TRUE(o.notices.filter(u"QB14"_s).value(0).contains(u"3 dBA de un falso techo bajo cubierta"_s));
}

// A catalogue that writes the ceramic-board roof element "Tc41" wherever the sample writes
// "TC41" gives the same project: its columns compare without regard to case, and so does the
// program. Every page of the export is the same.
TEST(CatalogueCoverings, ARoofElementInOtherLettersGivesTheSameProject)
{
    QString sql = u"UPDATE Descripciones_Cubiertas SET elem_constr = 'Tc41' WHERE elem_constr = 'TC41';\n"
                  "UPDATE RI_BC_Hori SET Campo1 = 'Tc41' WHERE Campo1 = 'TC41';\n"_s;
    for (const QString &table :
         {u"14_AL_BC_Aviv_F2H"_s, u"15_AL_BC_Aviv_F1H"_s, u"16_AL_BC_Bviv_F2H"_s, u"17_AL_BC_Bviv_F1H"_s,
          u"18_AL_BC_Cviv_F2H"_s, u"19_AL_BC_Cviv_F1H"_s, u"20_AL_BC_CvivSizcC_F2H"_s, u"21_AL_BC_CvivSizcC_F1H"_s,
          u"22_AL_BC_Azc_F2H"_s, u"23_AL_BC_Azc_F1H"_s, u"24_AL_BC_Bzc_F2H"_s, u"25_AL_BC_Bzc_F1H"_s,
          u"26_AL_BC_Czc_F1y2H"_s, u"33_AD_BC_Aviv_F2H"_s, u"34_AD_BC_Aviv_F1H"_s, u"35_AD_BC_Bviv_F2H"_s,
          u"36_AD_BC_Bviv_F1H"_s, u"37_AD_BC_Cviv_F2H"_s, u"38_AD_BC_Cviv_F1H"_s}) {
        const QString column = searches::describeTable(table).roofElement;
        sql += u"UPDATE \"%1\" SET %2 = 'Tc41' WHERE %2 = 'TC41';\n"_s.arg(table, column);
    }
    const Outcome sample = run(u"project_tall_tc41.walk"_s, QString());
    const Outcome letters = run(u"project_tall_tc41.walk"_s, sql);
    ASSERT_EQ(sample.step, 19);
    ASSERT_EQ(letters.step, 19);
    EXPECT_EQ(letters.a, sample.a);
    EXPECT_EQ(letters.b, sample.b);
    EXPECT_EQ(letters.notices, sample.notices);
    ASSERT_EQ(letters.pages.size(), sample.pages.size());
    // Only the sample's export says under its footers that its values are a sample's.
    const auto withoutSampleLine = [](std::vector<reports::Operation> ops) {
        std::erase_if(ops, [](const reports::Operation &op) {
            const auto *s = std::get_if<reports::Stamp>(&op);
            return s && s->text.startsWith(u"Valores de un catálogo de muestra"_s);
        });
        return ops;
    };
    for (std::size_t i = 0; i < sample.pages.size(); ++i) {
        EXPECT_EQ(letters.pages[i].picture, sample.pages[i].picture);
        EXPECT_TRUE(letters.pages[i].operations == withoutSampleLine(sample.pages[i].operations))
            << sample.pages[i].picture.toStdString();
    }
}

// Configuration B looks its row up by the facade kind, the slab type and the partition: each key
// among the rows of the keys before it.
TEST(CatalogueCoverings, ConfigurationBFindsThePartitionOfTheSlabsRows)
{
    const Outcome o = run(u"project_tall.walk"_s, u"DELETE FROM RI_Vert WHERE Campo1 = 'F2H' AND Campo2 = 'ubc' AND Campo3 = 38;"_s);
    ASSERT_EQ(o.step, 19);
    EXPECT_TRUE(o.notices.filter(u"ningún recubrimiento"_s).isEmpty()) << o.notices.join(u" | "_s).toStdString();
    EXPECT_EQ(o.dbhr007b, (QStringList{u"8"_s, u"22"_s, u"5"_s, u"8"_s}));
}

} // namespace
