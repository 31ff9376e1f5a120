// The solution types the sample database leaves disabled on purpose.

#include "walkthrough.h"

using namespace Qt::Literals::StringLiterals;
using namespace sampledb;

namespace {

std::set<int> enabledFacades(Db &db, Building b, int R)
{
    std::set<int> enabled;
    for (int n = 1; n <= 28; ++n) {
        const QString code = (n < 10 ? u"FC0"_s : u"FC"_s) + num(n);
        const QString r = num(n >= 23 ? R + 1 : R);
        QString sql = u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = '"_s + code
                      + u"' AND (RA_completa_Minima >= "_s + r + u" OR RA_completa_Media >= "_s + r + u")"_s;
        if (b <= Adosado && (n == 3 || n == 4 || n == 7 || n == 10 || n == 25))
            sql += u" AND (RA_completa_Minima >= 47 OR RA_completa_Media >= 47)"_s;
        if (b <= Adosado && n == 28)
            sql += u" AND (RA_completa_Minima >= 48 OR RA_completa_Media >= 48)"_s;
        if (db.hasRows(sql))
            enabled.insert(n);
    }
    return enabled;
}

std::set<int> enabledRoofs(Db &db, int R)
{
    std::set<int> enabled;
    for (int n = 1; n <= 15; ++n) {
        const QString code = (n < 10 ? u"QB0"_s : u"QB"_s) + num(n);
        if (db.hasRows(u"SELECT * FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = '"_s + code
                       + (n >= 13 ? u"' AND (RA + 3) >= "_s : u"' AND RA >= "_s) + num(R)))
            enabled.insert(n);
    }
    return enabled;
}

std::set<int> allBut(int count, std::set<int> disabled)
{
    std::set<int> r;
    for (int n = 1; n <= count; ++n)
        if (!disabled.count(n))
            r.insert(n);
    return r;
}

TEST(SampleDatabaseDisabled, EnvelopeTypes)
{
    Db db;
    // D2m,nT,Atr 30 with openings: minimum RA 40. Half-foot single leaves stay below the 47 dBA
    // that tall and semi-detached buildings ask of them; FC18, FC20 and FC22 have no rows.
    EXPECT_EQ(enabledFacades(db, EnAltura, 40), allBut(28, {3, 18, 20, 22, 25}));
    EXPECT_EQ(enabledFacades(db, Adosado, 40), allBut(28, {3, 18, 20, 22, 25}));
    EXPECT_EQ(enabledFacades(db, AdosadosIndep, 40), allBut(28, {18, 20, 22}));
    EXPECT_EQ(enabledFacades(db, Aislado, 40), allBut(28, {18, 20, 22}));
    // Typed Ld 80 on another facade: D2m,nT,Atr 47, minimum RA 55: only heavy facades remain.
    EXPECT_EQ(enabledFacades(db, EnAltura, 55), (std::set<int>{2, 5, 6, 9, 12, 13, 14, 15, 16, 19, 21}));

    EXPECT_EQ(enabledRoofs(db, 37), allBut(15, {6}));
    EXPECT_EQ(enabledRoofs(db, 55), allBut(15, {6, 11, 13, 14, 15}));

    std::set<int> party;
    for (int n = 1; n <= 7; ++n)
        if (db.hasRows(u"SELECT * FROM Descripciones_Medianerias WHERE Codigo_solucion_tipo = 'ME0"_s + num(n)
                       + u"' AND (RA_completa_Minima >= 47  OR RA_completa_Media >= 47)"_s))
            party.insert(n);
    EXPECT_EQ(party, allBut(7, {1, 6}));
    // The BC24 single leaf of ME03 qualifies at its mean values only.
    EXPECT_EQ(db.ints(u"SELECT RA_completa_Minima FROM Descripciones_Medianerias WHERE Codigo_subtipos = 'ME03.2'"_s),
              QList<int>{46});
    EXPECT_EQ(db.ints(u"SELECT RA_completa_Media FROM Descripciones_Medianerias WHERE Codigo_subtipos = 'ME03.2'"_s),
              QList<int>{47});

    // Ground walls are queried for tall and semi-detached buildings only.
    auto ground = [&](int n) {
        return db.hasRows(u"SELECT * FROM Descripciones_Muros_Cto_Terreno WHERE Codigo_solucion_tipo = 'MT 0"_s
                          + num(n) + u"' AND (RA_completa_Minima >= 47 OR RA_completa_Media >= 47)"_s);
    };
    EXPECT_TRUE(ground(1));
    EXPECT_FALSE(ground(2));
    EXPECT_TRUE(db.hasRows(u"SELECT * FROM Descripciones_Muros_Cto_Terreno WHERE Codigo_solucion_tipo = 'MT 02'"_s));
}

// QB12 is offered, but its construction element TC32 is not tabulated under the roof: steps 10
// and 11 offer no wall type and configuration A under the roof has no combination.
TEST(SampleDatabaseDisabled, UntabulatedRoofElementClosesTheUnderRoofSteps)
{
    Db db;
    ASSERT_EQ(db.texts(u"SELECT elem_constr FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB12'"_s),
              QStringList{u"TC32"_s});
    for (bool single : {false, true}) {
        SCOPED_TRACE(single ? "single-leaf" : "two-leaf");
        Scenario s;
        s.roof = true;
        Walk walk(db, s);
        (single ? walk.RA1H : walk.RA2H) = 53;
        walk.RACub = 58;
        walk.elem = u"TC32"_s;
        for (int k : {1, 2, 3, 4}) {
            const Walk::Step7Kinds kinds = walk.dwellingKinds(true, k);
            EXPECT_FALSE(kinds.pv03.open || kinds.pv45.open || kinds.noZC.open || kinds.siZC.open);
            EXPECT_FALSE(walk.readPair(u"22_AL_BC_Azc_F2H"_s, u"23_AL_BC_Azc_F1H"_s, k).open);
            EXPECT_FALSE(walk.readPair(u"24_AL_BC_Bzc_F2H"_s, u"25_AL_BC_Bzc_F1H"_s, k).open);
        }
        EXPECT_FALSE(db.hasRows(u"SELECT DISTINCT Campo2 FROM 26_AL_BC_Czc_F1y2H WHERE Campo13 = 0 AND Campo22 <= 4"_s));
    }
    EXPECT_FALSE(db.hasRows(u"SELECT * FROM RI_BC_Hori WHERE Campo1 = 'TC32'"_s));
}

// Shallow protected rooms: from 2.5 m (class 1) no PV02 and only the heavier steps; the PV02
// variant for a PV02 common-zone wall needs 3.5 m, so the shared-wall question appears only there.
TEST(SampleDatabaseDisabled, ShallowRoomsNarrowTheWallTypes)
{
    Db db;
    for (bool single : {false, true}) {
        SCOPED_TRACE(single ? "single-leaf" : "two-leaf");
        Scenario s;
        Walk walk(db, s);
        (single ? walk.RA1H : walk.RA2H) = 53;
        walk.RACub = 57;
        walk.elem = u"TC21"_s;
        for (bool roofed : {false, true}) {
            const Walk::Step7Kinds c1 = walk.dwellingKinds(roofed, 1);
            EXPECT_FALSE(c1.noZC.open || c1.siZC.open);
            EXPECT_EQ(c1.pv03.values, QList<int>{54});
            EXPECT_EQ(c1.pv45.values, (QList<int>{44, 46}));
            const Walk::Step7Kinds c2 = walk.dwellingKinds(roofed, 2);
            EXPECT_EQ(c2.noZC.values, (QList<int>{48, 52}));
            EXPECT_FALSE(c2.siZC.open) << "no shared-wall question below 3.5 m";
            for (int k : {3, 4}) {
                const Walk::Step7Kinds c = walk.dwellingKinds(roofed, k);
                EXPECT_TRUE(c.noZC.open && c.siZC.open) << "the shared-wall question appears";
                EXPECT_EQ(c.pv03.values, (QList<int>{50, 54}));
                EXPECT_EQ(c.pv45.values, (QList<int>{40, 44, 46}));
            }
        }
        // Step 8 after a PV02 answered "Si": the single PV02 value of table 13.
        EXPECT_EQ(db.ints(u"SELECT DISTINCT Campo2 FROM 13_AL_PL_Czc_F1y2H WHERE Campo18 <= 4 ORDER BY Campo2 DESC"_s)
                      .last(),
                  45);
        EXPECT_FALSE(db.hasRows(u"SELECT DISTINCT Campo2 FROM 13_AL_PL_Czc_F1y2H WHERE Campo18 <= 1"_s));
    }
}

// Class-1 rooms leave the light ubc slabs out and raise the slab requirement to 53 dBA.
TEST(SampleDatabaseDisabled, ShallowRoomsWithdrawLightSlabs)
{
    Db db;
    for (const QString &depth : {u"2.7"_s, u"4"_s}) {
        SCOPED_TRACE(depth.toStdString());
        Scenario s;
        s.depth = depth;
        Walk walk(db, s);
        walk.RA2H = 53;
        walk.walls[7] = {true, 3, 7, 220, 56};
        walk.partitionRA = 38;
        const Walk::SlabSearch r = walk.raForjado(7);
        const bool shallow = depth == u"2.7"_s;
        EXPECT_EQ(r.result, shallow ? 53 : 52);
        EXPECT_EQ(r.ubc, !shallow);
        EXPECT_TRUE(r.ubh && r.lho);
    }
}

} // namespace
