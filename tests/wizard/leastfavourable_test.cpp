// The least favourable envelope values, computed on entering the first partition step, and the
// trace file written with the debug switch on.

#include "apptest.h"
#include "envelopeelement.h"

#include "wizard/wizard.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace {

class LeastFavourable : public AppTest
{
protected:
    struct Result
    {
        int ra1, ra2, roof;
        QString code;
    };
    Result compute()
    {
        wizard::computeLeastFavourable(*ctx);
        return {f().RA1H_Desf, f().RA2H_Desf, f().RA_Cub_Desf, f().RA_Cub_Desf_Elem_constr};
    }
    ProjectState &s() { return ctx->state; }

    QByteArray trace()
    {
        QFile file(QDir(folder()).filePath(u"z_comprobaciones.txt"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
};

TEST_F(LeastFavourable, SingleAndTwoLeafElementsAndRoofs)
{
    // Nothing chosen: no value, and the roof's code of an earlier computation stays.
    f().RA_Cub_Desf_Elem_constr = u"earlier"_s;
    Result r = compute();
    EXPECT_EQ(r.ra1, 10000);
    EXPECT_EQ(r.ra2, 10000);
    EXPECT_EQ(r.roof, 10000);
    EXPECT_EQ(r.code, u"earlier"_s);

    // Two-leaf facades only.
    s().Paso02_FC_Familia[2] = 1;
    s().Paso02_FC_RA[2] = 52;
    s().Paso02_FC_Familia[9] = 20;
    s().Paso02_FC_RA[9] = 49;
    s().Paso02_FC_RA[5] = 30; // no type on tab 5: does not count
    r = compute();
    EXPECT_EQ(r.ra1, 10000);
    EXPECT_EQ(r.ra2, 49);

    // A single-leaf party wall below a single-leaf facade.
    s().Paso02_FC_Familia[3] = 25;
    s().Paso02_FC_RA[3] = 45;
    s().Paso04_ME_Familia[1] = 3;
    s().Paso04_ME_RA[1] = 44;
    s().Paso04_ME_Familia[2] = 4;
    s().Paso04_ME_RA[2] = 47;
    r = compute();
    EXPECT_EQ(r.ra1, 44);
    EXPECT_EQ(r.ra2, 47);

    // Walls against the ground: types 1 and 2 single-leaf, 3 two-leaf.
    s().Paso05_MT_Familia[1] = 2;
    s().Paso05_MT_RA[1] = 43;
    s().Paso05_MT_Familia[2] = 3;
    s().Paso05_MT_RA[2] = 46;
    r = compute();
    EXPECT_EQ(r.ra1, 43);
    EXPECT_EQ(r.ra2, 46);

    // Floors over outdoor air take no part.
    s().Paso06_ST_Familia[1] = 1;
    s().Paso06_ST_RA[1] = 20;
    EXPECT_EQ(compute().ra2, 46);

    // Roofs: the lowest, and at a tie the code of the lower tab.
    s().Paso03_QB_Familia[4] = 9;
    s().Paso03_QB_RA[4] = 50;
    s().Paso03_QB_Elem_constr[4] = u"four"_s;
    s().Paso03_QB_Familia[2] = 2;
    s().Paso03_QB_RA[2] = 50;
    s().Paso03_QB_Elem_constr[2] = u"two"_s;
    s().Paso03_QB_Familia[5] = 1;
    s().Paso03_QB_RA[5] = 55;
    s().Paso03_QB_Elem_constr[5] = u"five"_s;
    r = compute();
    EXPECT_EQ(r.roof, 50);
    EXPECT_EQ(r.code, u"two"_s);

    // Roofs without type afterwards: no roof value, the code stays.
    s().Paso03_QB_Familia.fill(0);
    r = compute();
    EXPECT_EQ(r.roof, 10000);
    EXPECT_EQ(r.code, u"two"_s);

    // A chosen type whose RA is still 0 counts as 0.
    s().Paso02_FC_Familia[10] = 4;
    s().Paso02_FC_RA[10] = 0;
    EXPECT_EQ(compute().ra1, 0);
}

// The element whose RA the single-leaf value holds, as the computation keeps it among equals: the
// first facade, then party wall, then wall against the ground, by tab.
TEST_F(LeastFavourable, TheSingleLeafElementItKeeps)
{
    struct Case
    {
        const char *name;
        std::vector<EnvelopeElement> chosen;
        QString kept; // "step tab code ra", empty for none
    };
    const std::vector<Case> cases = {
        {"nothing chosen", {}, {}},
        {"two-leaf elements only", {{2, 1, 5, 40}, {4, 1, 4, 38}, {5, 1, 3, 36}}, {}},
        {"a facade", {{2, 7, 25, 41}}, u"2 7 FC25 41"_s},
        {"the lower of two facades", {{2, 2, 3, 45}, {2, 9, 28, 43}}, u"2 9 FC28 43"_s},
        {"equal facades: the lower tab", {{2, 8, 10, 44}, {2, 3, 4, 44}, {2, 5, 7, 44}}, u"2 3 FC04 44"_s},
        {"a facade and a party wall of equal RA: the facade", {{4, 1, 3, 42}, {2, 10, 25, 42}}, u"2 10 FC25 42"_s},
        {"a party wall below the facades", {{2, 1, 25, 42}, {4, 4, 3, 41}}, u"4 4 ME03 41"_s},
        {"a wall against the ground below a two-leaf one", {{5, 2, 3, 30}, {5, 5, 2, 39}, {2, 1, 25, 41}}, u"5 5 MT 02 39"_s},
        {"a party wall and a wall against the ground of equal RA: the party wall", {{5, 1, 1, 40}, {4, 3, 3, 40}},
         u"4 3 ME03 40"_s},
        {"a chosen type whose RA is still 0", {{2, 1, 25, 41}, {5, 2, 1, 0}}, u"5 2 MT 01 0"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s() = ProjectState{};
        for (const EnvelopeElement &e : c.chosen)
            chooseElement(s(), e);
        const Result r = compute();
        const std::optional<wizard::SingleLeafElement> kept = wizard::leastFavourableSingleLeaf(*ctx);
        EXPECT_EQ(kept ? u"%1 %2 %3 %4"_s.arg(kept->step).arg(kept->tab).arg(kept->code).arg(kept->ra) : QString(), c.kept);
        if (kept) {
            EXPECT_EQ(kept->ra, r.ra1);
        }
    }

    // A value the computation did not give (the envelope changed since): no element is named.
    f().RA1H_Desf = 38;
    EXPECT_FALSE(wizard::leastFavourableSingleLeaf(*ctx));
}

TEST_F(LeastFavourable, OnlyTheFirstPartitionStepRecomputes)
{
    s().Paso02_FC_Familia[1] = 4;
    s().Paso02_FC_RA[1] = 45;
    struct Case
    {
        int type, index;
        bool recomputes;
    };
    const Case cases[] = {{0, 7, true}, {1, 7, true}, {-1, 7, true}, {3, 7, false}, {3, 13, true}, {0, 13, false}, {0, 8, false}};
    for (const Case &c : cases) {
        for (int i = 0; i <= 3; ++i)
            f().Paso01_Option01(i).setValue(i == c.type ? 1 : 0);
        f().RA1H_Desf = 7;
        wizard::Menu_Pasos_Click(*ctx, c.index);
        EXPECT_EQ(f().RA1H_Desf, c.recomputes ? 45 : 7) << c.type << " entering " << c.index;
    }
}

TEST_F(LeastFavourable, TraceIsWrittenOnlyWithTheDebugSwitch)
{
    const QString path = QDir(folder()).filePath(u"z_comprobaciones.txt"_s);
    wizard::Menu_Pasos_Click(*ctx, 7);
    wizard::Menu_Pasos_Click(*ctx, 0);
    EXPECT_FALSE(QFile::exists(path));

    f().Debuger = true;
    wizard::Menu_Pasos_Click(*ctx, 0); // opened and closed: the file exists, empty
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(trace(), QByteArray());

    s().Paso02_FC_Familia[1] = 3;
    s().Paso02_FC_RA[1] = 45;
    s().Paso03_QB_Familia[2] = 7;
    s().Paso03_QB_RA[2] = 51;
    s().Paso03_QB_Elem_constr[2] = u"QB07-A"_s;
    wizard::Menu_Pasos_Click(*ctx, 7);
    const QByteArray block = trace();
    EXPECT_TRUE(block.startsWith("Paso02 - fachada 1:\r\nFC elegido: FC3\r\nRA: 45\r\n\r\nPaso02 - fachada 2:\r\nFC elegido: FC0\r\nRA: 0\r\n\r\n"));
    EXPECT_TRUE(block.contains("Paso03 - cubierta 2:\r\nQB elegido: QB7\r\nRA: 51\r\nElemento constructivo: QB07-A\r\n\r\n"));
    EXPECT_TRUE(block.contains("Paso06 - suelos cto terreno 5:\r\nST elegido: ST0\r\nRA: 0\r\n\r\n\r\n\r\n"));
    EXPECT_TRUE(block.endsWith("RA 1 Hoja mas desfavorable: 45\r\nRA 2 Hojas mas desfavorable: 10000\r\nRA Cubiertas mas desfavorable: 51\r\n"));
    EXPECT_EQ(block.count("Paso02 - fachada"), 10);
    EXPECT_EQ(block.count("Paso05 - muros cto terreno"), 5);

    // Each qualifying entry appends its block; other entries add nothing.
    wizard::Menu_Pasos_Click(*ctx, 2);
    EXPECT_EQ(trace().size(), block.size());
    wizard::Menu_Pasos_Click(*ctx, 7);
    EXPECT_EQ(trace(), block + block);
}

} // namespace
