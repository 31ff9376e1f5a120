/*
 * Checks one Scenario against the tables by making its choices in sequence, each query narrowed by
 * what earlier steps left in Walk's members. The facade sets RA1H or RA2H, the roof RACub and
 * elem, each wall step a slot of walls, the partition partitionRA, and the slab slabRA and
 * slabType. None marks a value that no step has set, and the choice between one-leaf and two-leaf
 * tables rests on whether RA1H still holds it. The order in run() is therefore part of the logic.
 * A failed ASSERT leaves just its own method, so later steps carry on with what the members hold
 * then.
 */
#pragma once

// A project walked through the sample database as the program's steps query it: the envelope
// picks, the availability of the separating walls, the chooser pages, the slab, covering and
// installation-room searches. The query texts are built as the program builds them, so that each
// table can be probed on its own; sampledb_projects_test runs whole projects through the program
// itself. Every step records its failures with the test macros.

#include "sampledb.h"

#include <gtest/gtest.h>

#include <QPair>

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <string>

namespace sampledb {

using namespace Qt::Literals::StringLiterals;

// The order carries meaning: facade() and roof() use building <= Adosado for the first two types
// together, so a type inserted among them changes those tests.
enum Building { EnAltura = 0, Adosado = 1, AdosadosIndep = 2, Aislado = 3 };

// Means "not set" and lies above the real values. As a search limit it excludes no ordinary entry,
// and as a running minimum it gives way to the first real value. Tests such as > 999 and < 1000
// expect real values to stay below 1000.
constexpr int None = 10000;

inline const char *buildingName(Building b)
{
    // Indexed by the enum value, so the entries keep the order of Building and a new type needs
    // its name here.
    static const char *names[] = {"En altura", "Adosado", "Adosados independientes", "Aislado"};
    return names[b];
}

// A wall picked on one of the separating-wall chooser pages.
struct WallPick
{
    int type;           // 2 to 5: PV02 to PV05
    QStringList leaves; // H1, H2, H3 as the type has them
    int level = 1;      // 0 minimum, 1 mean, 2 maximum
};

inline WallPick pv03()
{
    return {3, {u"LH(>=10)"_s, u"LH(>=10)"_s}};
}

// The defaults use PV03 for all four walls. A scenario that puts PV02 in w7 or w10 must also
// change w8 or w11 where those steps run, because commonZoneStep() refuses PV03 after PV02.
struct Scenario
{
    std::string name;
    Building building = EnAltura;
    // True takes solution FC04 and sets RA1H, which brings the F1H tables into the searches; false
    // takes FC05 with a secondary leaf and sets RA2H.
    bool singleLeaf = false;
    bool roof = false;
    QString roofType = u"QB01"_s;
    QString roofSupport = u"Forjado unidireccional con bovedilla cerámica"_s;
    QString depth; // the depth boxes of the wall steps; empty: no protected room ("No")
    WallPick w7 = pv03(), w8 = pv03(), w10 = pv03(), w11 = pv03();
    // 6 picks the siZC tables and 7 the noZC tables. They are read for PV02 on a tall building
    // when both pairs have values; otherwise sharedWallAnswer() decides.
    int answer7 = 6, answer10 = 6; // the shared-wall answer where the question is asked
    // 1 restricts the page to leaf BC14, so partitionLeaf has to be set to match.
    int partitionType = 2;
    QString partitionLeaf = u"LH(7-9)"_s;
    QString slab = u"Forjado unidireccional con bovedilla cerámica, canto 25+5"_s;
    // An expected outcome, not an input: coverings() compares it when the roof's elem is TC41.
    bool improvementQuestion = false;
};

// What a requirement list of the availability queries ends up holding.
struct Kind
{
    // Whether the wall type can be chosen. readPair() derives it from values; the fixed
    // AdosadosIndep lists set both by hand and must keep them consistent.
    bool open = false;
    QList<int> values;
};

// What one wall step leaves for the later ones. active is set before the page checks, so a wall
// whose checks fail is still searched, with m and ra at 0.
struct WallState
{
    bool active = false;
    int type = 0;
    // 6 or 7 as in Scenario. It stays 7 for types other than PV02 and picks the table in
    // stepTables() and admiteTabique1().
    int answer = 7;
    int m = 0, ra = 0; // as the later searches use them (leaf values for PV04 and PV05)
};

// Room-depth class of the availability queries: 4 without a protected room, 0 below 2.5 m.
inline int depthClass(const QString &depth)
{
    // The class serves as an upper bound in the queries (class <= k), so 4 admits the widest set
    // of rows.
    if (depth.isEmpty())
        return 4;
    const double d = depth.toDouble();
    // Each bound belongs to the class above it: 2.4 gives 0, 2.5 gives 1, 3.2 gives 2 and 3.5
    // gives 3.
    return d >= 3.5 ? 3 : d >= 3 ? 2 : d >= 2.5 ? 1 : 0;
}

// The class limit of the searches: below 2.5 m or without a depth they keep class 3.
inline int searchClass(const QString &depth)
{
    const int k = depthClass(depth);
    return k == 4 || k == 0 ? 3 : k;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Scenario. Messages then show the name in place of a byte dump.
inline void PrintTo(const Scenario &s, std::ostream *os)
{
    *os << s.name;
}

// One project walked step by step; its members are the project state the later steps read.
struct Walk
{
    // Keeps references to both arguments, so the database and the scenario must outlive the walk.
    Walk(Db &db, const Scenario &s)
        : db(db)
        , s(s)
    {
    }

    // The sequence follows the data: the walls need the envelope values, partitions() needs the
    // walls to decide on BC14, baseSlab() needs partitionRA for its clauses, and the last two
    // steps need the slab.
    void run()
    {
        facade();
        roof();
        // For Aislado the wall slots stay inactive, and baseSlab() then expects a requirement of
        // 0.
        if (s.building != Aislado) {
            wallStep7();
            // Steps 8 and 11 read the wall that steps 7 and 10 leave, so each comes after its
            // partner.
            if (s.building == EnAltura)
                wallStep8();
            if (s.roof)
                wallStep10();
            if (s.building == EnAltura && s.roof)
                wallStep11();
        }
        partitions();
        baseSlab();
        if (s.building == EnAltura || s.building == Adosado)
            coverings();
        installationRooms();
    }

    // ---- Shortcuts -----------------------------------------------------------------------------

    int largestNotAbove(const QString &sql, int limit)
    {
        // 0 is the answer when no positive value lies within the limit; nulls are passed over. For
        // 45, 40 and 35 with limit 42 the result is 40. The scan compares every value, so the
        // ORDER BY in the callers' queries does not affect it.
        int result = 0;
        for (const auto &v : db.column(sql))
            if (!v.isNull() && v.toInt16() <= limit && v.toInt16() > result)
                result = v.toInt16();
        return result;
    }

    // True for Adosado alone. AdosadosIndep counts as not ad() and so reads the AL tables in
    // stepTables().
    bool ad() const { return s.building == Adosado; }

    // ---- Steps 2 and 3: envelope ---------------------------------------------------------------

    void facade()
    {
        SCOPED_TRACE("step 2");
        const int R = 40; // D2m,nT,Atr 30 with openings
        const QString code = s.singleLeaf ? u"FC04"_s : u"FC05"_s;
        const QString main = s.singleLeaf ? u"LP(24-28)"_s : u"LP(11,5-13)"_s;
        // Starts by closing the quote that the text before it leaves open, so it can follow a
        // code, a main leaf or a secondary leaf alike. A row passes if either level reaches 40.
        const QString filter = u"' AND (RA_completa_Minima >= "_s + num(R) + u" OR RA_completa_Media >= "_s + num(R)
                               + u")"_s;
        // A single-leaf facade on EnAltura or Adosado needs 47 on top of the filter: a row with 45
        // at both levels passes for Aislado and fails for these two.
        const QString extra = s.singleLeaf && s.building <= Adosado
                                  ? u" AND (RA_completa_Minima >= 47 OR RA_completa_Media >= 47)"_s
                                  : QString();
        EXPECT_TRUE(db.hasRows(u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = '"_s + code
                               + filter + extra));
        EXPECT_TRUE(db.texts(u"SELECT DISTINCT Hoja_Principal FROM Descripciones_Fachadas WHERE "
                             "Codigo_solucion_tipo = '"_s + code + filter + extra)
                        .contains(main));
        // The literal of the main leaf is left open here for filter to close.
        QString from = u" FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = '"_s + code
                       + u"' AND Hoja_Principal = '"_s + main;
        if (!s.singleLeaf) {
            EXPECT_TRUE(db.texts(u"SELECT DISTINCT Hoja_Secundaria"_s + from + filter).contains(u"LH(7-9)"_s));
            // Closes the main leaf's literal and opens a new one, so the text still ends inside a
            // quote as filter expects.
            from += u"' AND Hoja_Secundaria = 'LH(7-9)"_s;
        }
        auto rs = db.connection().execute(u"SELECT *"_s + from + filter + extra);
        ASSERT_FALSE(rs.eof());
        // Ends up in either RA1H or RA2H. The other keeps None, which is how later searches tell
        // the two kinds of facade apart.
        int ra = 0;
        // The last row with a subtype code wins; if no row has one, ra stays 0 and the check
        // against R fails.
        for (; !rs.eof(); rs.moveNext())
            if (!rs.field(u"Codigo_subtipos"_s).textOrEmpty().isEmpty())
                ra = rs.field(u"RA_completa_Media"_s).toInt16();
        // The mean level is always selectable; its RA is what the least favourable values take.
        EXPECT_GE(ra, R);
        (s.singleLeaf ? RA1H : RA2H) = ra;
    }

    void roof()
    {
        // RACub then stays None, which partitions() reads as "no roof", and elem stays empty.
        if (!s.roof)
            return;
        SCOPED_TRACE("step 3");
        const int R = 37; // D2m,nT,Atr 30 without openings
        // The number behind the two letters: QB01 gives 1, and text that is not a number gives 0.
        const int n = s.roofType.mid(2).toInt();
        // From number 13 on, 3 is added before the comparison, so a stored RA of 34 passes as 34 +
        // 3 = 37. Below 13 the stored value itself must reach 37.
        const QString term = (n >= 13 ? u"' AND (RA + 3) >= "_s : u"' AND RA >= "_s) + num(R);
        EXPECT_TRUE(db.hasRows(u"SELECT * FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = '"_s
                               + s.roofType + term));
        EXPECT_TRUE(db.texts(u"SELECT DISTINCT Soportes_resistentes FROM Descripciones_Cubiertas WHERE "
                             "Codigo_solucion_tipo = '"_s + s.roofType + term)
                        .contains(s.roofSupport));
        auto rs = db.connection().execute(
            u"SELECT DISTINCT Codigo_subtipos, m,RA, elem_constr FROM Descripciones_Cubiertas WHERE "
            "Codigo_solucion_tipo = '"_s + s.roofType + u"' AND Soportes_resistentes = '"_s + s.roofSupport + term);
        ASSERT_FALSE(rs.eof());
        // RACub and elem are overwritten together, so they come from the same last row and stay a
        // pair for the roof searches.
        for (; !rs.eof(); rs.moveNext()) {
            // From number 13 on, the extra 3 is kept for EnAltura and Adosado alone: a stored 36
            // becomes 39 for them and stays 36 for the others.
            RACub = rs.field(u"RA"_s).toInt16() + (n >= 13 && s.building <= Adosado ? 3 : 0);
            elem = rs.field(u"elem_constr"_s).toText();
        }
    }

    // ---- Steps 7, 8, 10, 11: availability ------------------------------------------------------

    // One F2H/F1H pair read as the availability queries read it (with the roof under it).
    Kind readPair(const QString &f2h, const QString &f1h, int k)
    {
        // Collects the Campo2 values on offer for a wall type. With a two-leaf facade the F2H
        // table decides by itself; with a one-leaf facade a value has to occur in both tables. k
        // bounds the class column.
        const Layout &l2 = layoutFor(f2h);
        const Layout &l1 = layoutFor(f1h);
        const QString c2 = col(l2.count), c1 = col(l1.count);
        // A roof column of 0 in the layout means the table has none, and the roof conditions are
        // left out.
        const bool bc = l2.roofRA != 0;
        Kind kind;
        if (RA1H >= None && RA2H < None) {
            QString walls = u"SELECT DISTINCT Campo2 FROM "_s + f2h + u" WHERE "_s + c2 + u" <= "_s + num(k);
            if (bc) {
                // Roof values are tabulated in steps, so RACub is rounded down to one that exists
                // for this elem: with 40, 45 and 50 in the table and a RACub of 47, the rows for
                // 45 are read.
                const int r = largestNotAbove(u"SELECT DISTINCT "_s + col(l2.roofRA) + u" FROM "_s + f2h + u" WHERE "_s
                                                  + c2 + u" <= "_s + num(k) + u" AND "_s + col(l2.elem) + u" = '"_s + elem
                                                  + u"' ORDER BY "_s + col(l2.roofRA) + u" DESC"_s,
                                              RACub);
                walls += u" AND "_s + col(l2.roofRA) + u" = "_s + num(r);
            }
            // A Campo2 of 0 does not count as a value, so rows holding just that leave the type
            // closed.
            for (int v : db.ints(walls))
                if (v != 0)
                    kind.values << v;
            kind.open = !kind.values.isEmpty();
            return kind;
        }
        // Both values are still None here if facade() stopped early. The failure is recorded and
        // the search goes on with None as its limit.
        EXPECT_LT(RA1H, None) << "no envelope value";
        const QString facade = col(l1.facade);
        const int v = largestNotAbove(u"SELECT DISTINCT "_s + facade + u" FROM "_s + f1h + u" WHERE "_s + c1 + u" <= "_s
                                          + num(k) + u" ORDER BY "_s + facade + u" DESC"_s,
                                      RA1H);
        int r = 0;
        if (bc)
            r = largestNotAbove(u"SELECT DISTINCT "_s + col(l1.roofRA) + u" FROM "_s + f1h + u" WHERE "_s + c1 + u" <= "_s
                                    + num(k) + u" AND "_s + col(l1.elem) + u" = '"_s + elem + u"' ORDER BY "_s
                                    + col(l1.roofRA) + u" DESC"_s,
                                RACub);
        // Nothing in the table lies at or below the facade or the roof value, so the kind comes
        // back closed.
        if (v < 1 || (bc && r < 1))
            return kind;
        // Named from the F1H layout but also applied to the F2H table below, so both tables of a
        // pair must keep the roof value in the same column.
        const QString roofTerm = bc ? u" AND "_s + col(l1.roofRA) + u" = "_s + num(r) : QString();
        for (int c : db.ints(u"SELECT DISTINCT Campo2 FROM "_s + f1h + u" WHERE "_s + facade + u" = "_s + num(v) + roofTerm
                             + u" AND "_s + c1 + u" <= "_s + num(k))) {
            // The candidate must also exist in F2H under the same roof value and class: candidates
            // 45 and 50 with just 50 present there leave {50}.
            if (c != 0 && db.hasRows(u"SELECT * FROM "_s + f2h + u" WHERE Campo2 = "_s + num(c) + roofTerm + u" AND "_s
                                     + c2 + u" <= "_s + num(k)))
                kind.values << c;
        }
        kind.open = !kind.values.isEmpty();
        return kind;
    }

    // Whether a PV02 page asks the shared-wall question, and the answer it settles on.
    int sharedWallAnswer(const Kind &noZC, const Kind &siZC, int answer)
    {
        if (s.building != EnAltura)
            return 7;
        // With both pairs open the scenario answers. With one open the answer follows from it.
        // With neither it would come out as 6, a case dwellingStep() stops beforehand.
        if (noZC.open && siZC.open)
            return answer;
        return noZC.open ? 7 : 6;
    }

    // One Kind per group of wall types: pv03 for type 3, pv45 for types 4 and 5, and for type 2
    // either noZC (answer 7) or siZC (answer 6). A Kind left at its default is closed.
    struct Step7Kinds
    {
        Kind pv03, pv45, noZC, siZC;
    };

    // Steps 7 and 10 between dwellings: the tables of the step and the building type.
    Step7Kinds dwellingKinds(bool underRoof, int k)
    {
        Step7Kinds r;
        if (s.building == AdosadosIndep) {
            // Fixed lists; only PV03 and PV04 are offered.
            r.pv03 = {true, {1, 1, 1, 1}};
            // Three entries under a roof and four otherwise match the list lengths that
            // dwellingStep() reads in steps 10 and 7. noZC and siZC stay closed, so a PV02 pick
            // fails as disabled.
            r.pv45 = {true, underRoof ? QList<int>{1, 1, 1} : QList<int>{1, 1, 1, 1}};
            return r;
        }
        // The calls below rely on the positions: each even index holds an F2H table with its F1H
        // partner next to it, in the order A, B, C and CvivSizcC.
        static const std::array<QString, 8> plAL = {u"01_AL_PL_Aviv_F2H"_s, u"02_AL_PL_Aviv_F1H"_s,
                                                    u"03_AL_PL_Bviv_F2H"_s, u"04_AL_PL_Bviv_F1H"_s,
                                                    u"05_AL_PL_Cviv_F2H"_s, u"06_AL_PL_Cviv_F1H"_s,
                                                    u"07_AL_PL_CvivSizcC_F2H"_s, u"08_AL_PL_CvivSizcC_F1H"_s};
        static const std::array<QString, 8> bcAL = {u"14_AL_BC_Aviv_F2H"_s, u"15_AL_BC_Aviv_F1H"_s,
                                                    u"16_AL_BC_Bviv_F2H"_s, u"17_AL_BC_Bviv_F1H"_s,
                                                    u"18_AL_BC_Cviv_F2H"_s, u"19_AL_BC_Cviv_F1H"_s,
                                                    u"20_AL_BC_CvivSizcC_F2H"_s, u"21_AL_BC_CvivSizcC_F1H"_s};
        static const std::array<QString, 6> plAD = {u"27_AD_PL_Aviv_F2H"_s, u"28_AD_PL_Aviv_F1H"_s,
                                                    u"29_AD_PL_Bviv_F2H"_s, u"30_AD_PL_Bviv_F1H"_s,
                                                    u"31_AD_PL_Cviv_F2H"_s, u"32_AD_PL_Cviv_F1H"_s};
        static const std::array<QString, 6> bcAD = {u"33_AD_BC_Aviv_F2H"_s, u"34_AD_BC_Aviv_F1H"_s,
                                                    u"35_AD_BC_Bviv_F2H"_s, u"36_AD_BC_Bviv_F1H"_s,
                                                    u"37_AD_BC_Cviv_F2H"_s, u"38_AD_BC_Cviv_F1H"_s};
        auto t = [&](int i) { return ad() ? (underRoof ? bcAD : plAD)[i] : (underRoof ? bcAL : plAL)[i]; };
        r.pv03 = readPair(t(0), t(1), k);
        r.pv45 = readPair(t(2), t(3), k);
        r.noZC = readPair(t(4), t(5), k);
        // Indexes 6 and 7 exist in the eight-entry AL arrays but not in the six-entry AD ones, so
        // siZC stays closed for Adosado.
        if (!ad())
            r.siZC = readPair((underRoof ? bcAL : plAL)[6], (underRoof ? bcAL : plAL)[7], k);
        return r;
    }

    // chooseWall() reads a fixed number of list entries and leaves the rest out of its filter, so
    // a surplus has to be reported here.
    void checkCapacity(const Kind &kind, int cap)
    {
        EXPECT_LE(kind.values.size(), cap) << "more values than the requirement list holds";
    }

    void dwellingStep(int step, const WallPick &pick, int answer)
    {
        SCOPED_TRACE("step " + std::to_string(step));
        const int k = depthClass(s.depth);
        // Class 0, a depth under 2.5 m, ends the step before its slot becomes active, and the slab
        // and covering searches then skip this wall.
        ASSERT_GT(k, 0);
        const Step7Kinds kinds = dwellingKinds(step == 10, k);
        checkCapacity(kinds.pv03, 4);
        checkCapacity(kinds.pv45, step == 7 ? 4 : 3);
        checkCapacity(kinds.noZC, 2);
        checkCapacity(kinds.siZC, 2);
        WallState &w = walls[step];
        w = {true, pick.type, 7, 0, 0};
        QList<int> list;
        int limit = 4;
        switch (pick.type) {
        case 2:
            ASSERT_TRUE(kinds.noZC.open || kinds.siZC.open) << "PV02 disabled";
            w.answer = sharedWallAnswer(kinds.noZC, kinds.siZC, answer);
            // The answer picks the threshold: with {50} in noZC and {45} in siZC, answer 6 asks
            // for 45 and answer 7 for 50.
            list = (w.answer == 6 ? kinds.siZC : kinds.noZC).values;
            limit = 2;
            break;
        case 3:
            ASSERT_TRUE(kinds.pv03.open) << "PV03 disabled";
            list = kinds.pv03.values;
            break;
        default:
            ASSERT_TRUE(kinds.pv45.open) << "PV04 and PV05 disabled";
            // PV05 shares its list with PV04, so for AdosadosIndep the open flag alone would let
            // it through.
            ASSERT_FALSE(pick.type == 5 && s.building == AdosadosIndep);
            list = kinds.pv45.values;
            limit = step == 7 ? 4 : 3;
        }
        chooseWall(step, pick, list, limit, false, w);
    }

    void wallStep7() { dwellingStep(7, s.w7, s.answer7); }
    void wallStep10() { dwellingStep(10, s.w10, s.answer10); }

    // Steps 8 and 11 towards common zones: the types that the step-7 (step-10) wall allows.
    void commonZoneStep(int step, const WallPick &pick)
    {
        SCOPED_TRACE("step " + std::to_string(step));
        const int k = depthClass(s.depth);
        ASSERT_GT(k, 0);
        const WallState &between = walls[step == 8 ? 7 : 10];
        std::set<int> allowed;
        // PV02 between dwellings rules out PV03 here: with answer 6 the wall must be PV02 again,
        // with answer 7 it must be PV04 or PV05.
        if (between.type >= 3)
            allowed = {3, 4, 5};
        else if (between.answer == 6)
            allowed = {2};
        else
            allowed = {4, 5};
        ASSERT_TRUE(allowed.count(pick.type)) << "type not offered after the wall between dwellings";
        const bool roofed = step == 11;
        WallState &w = walls[step];
        w = {true, pick.type, 7, 0, 0};
        if (pick.type == 2) {
            // One table serves both kinds of facade, so neither RA1H nor RA2H enters this query.
            const QString table = roofed ? u"26_AL_BC_Czc_F1y2H"_s : u"13_AL_PL_Czc_F1y2H"_s;
            const Layout &l = layoutFor(table);
            QString sql = u"SELECT DISTINCT Campo2 FROM "_s + table + u" WHERE "_s;
            if (roofed) {
                const int r = largestNotAbove(u"SELECT DISTINCT Campo13 FROM "_s + table + u" WHERE Campo22 <= "_s
                                                  + num(k) + u" AND Campo15 = '"_s + elem + u"' ORDER BY Campo13 DESC"_s,
                                              RACub);
                sql += u"Campo13 = "_s + num(r) + u" AND "_s;
            }
            // Sorted from high to low, so last() is the smallest value: 50, 47 and 45 set the
            // threshold at 45.
            const QList<int> values = db.ints(sql + col(l.count) + u" <= "_s + num(k) + u" ORDER BY Campo2 DESC"_s);
            ASSERT_FALSE(values.isEmpty()) << "PV02 disabled";
            chooseWall(step, pick, {values.last()}, 1, true, w);
            return;
        }
        const Kind kind = pick.type == 3
                              ? readPair(roofed ? u"22_AL_BC_Azc_F2H"_s : u"09_AL_PL_Azc_F2H"_s,
                                         roofed ? u"23_AL_BC_Azc_F1H"_s : u"10_AL_PL_Azc_F1H"_s, k)
                              : readPair(roofed ? u"24_AL_BC_Bzc_F2H"_s : u"11_AL_PL_Bzc_F2H"_s,
                                         roofed ? u"25_AL_BC_Bzc_F1H"_s : u"12_AL_PL_Bzc_F1H"_s, k);
        // The B lists hold 3 values against 4 for PV03; the same numbers go to chooseWall() as its
        // limit.
        checkCapacity(kind, pick.type == 3 ? 4 : 3);
        ASSERT_TRUE(kind.open) << "type disabled";
        chooseWall(step, pick, kind.values, pick.type == 3 ? 4 : 3, false, w);
    }

    void wallStep8() { commonZoneStep(8, s.w8); }
    void wallStep11() { commonZoneStep(11, s.w11); }

    // ---- Partition chooser pages ---------------------------------------------------------------

    // The leaf chain and the level of a separating-wall page, with the tail built from the list.
    void chooseWall(int step, const WallPick &pick, const QList<int> &list, int limit, bool commonZonePV02,
                    WallState &w)
    {
        QStringList columns;
        // PV02 and PV03 are filtered by the whole wall, PV04 by its leaf H1 and PV05 by its leaf
        // H2.
        if (pick.type <= 3)
            columns = {u"RA_Pared_completa_Minima"_s, u"RA_Pared_completa_Media"_s, u"RA_Pared_completa_Maximo"_s};
        else {
            const QString leaf = pick.type == 4 ? u"RA_H1_"_s : u"RA_H2_"_s;
            columns = {leaf + u"Minima"_s, leaf + u"Media"_s, leaf + u"Maxima"_s};
        }
        // value() yields 0 for an empty list, so the filter then asks for no more than 0.
        const int first = list.value(0);
        // The parenthesis opened here is closed after the loop. Without it the OR terms would
        // escape the AND conditions on code and leaves.
        QString tail = u" AND ("_s + columns[0] + u" >= "_s + num(first) + u" OR "_s + columns[1] + u" >= "_s + num(first)
                       + u" OR "_s + columns[2] + u" >= "_s + num(first);
        // Further thresholds are joined with OR, so the lowest one decides: with 50 and 45, a wall
        // reaching 47 passes. Zeros and positions past the end of the list add nothing.
        for (int i = 1; i < limit; ++i)
            if (list.value(i) != 0)
                tail += u" OR "_s + columns[0] + u" >= "_s + num(list[i]) + u" OR "_s + columns[1] + u" >= "_s
                        + num(list[i]) + u" OR "_s + columns[2] + u" >= "_s + num(list[i]);
        tail += u" )"_s;
        if (commonZonePV02)
            tail += u" AND (H1 <> 'LP(11,5-13) + LP(11,5-13)' AND H1 <> 'LP(24-28)')"_s;

        const QString code = u"PV0"_s + num(pick.type);
        const QString head = u" FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo = '"_s + code + u"'"_s;
        QString chosen;
        const QStringList names = {u"H1"_s, u"H2"_s, u"H3"_s};
        // Each query carries the leaves already chosen, so H2 is looked up among the walls with
        // the picked H1. The entries of leaves must therefore be in the order H1, H2, H3.
        for (int i = 0; i < pick.leaves.size(); ++i) {
            const QStringList offered = db.texts(u"SELECT DISTINCT "_s + names[i] + head + chosen + tail);
            ASSERT_TRUE(offered.contains(pick.leaves[i]))
                << "leaf " << pick.leaves[i].toStdString() << " not offered by " << tail.toStdString();
            chosen += u" AND "_s + names[i] + u" = '"_s + pick.leaves[i] + u"'"_s;
        }
        auto rs = db.connection().execute(u"SELECT *"_s + head + chosen + tail);
        ASSERT_FALSE(rs.eof()) << "no subtype";
        std::array<int, 3> mass{}, ra{}, leafMass{}, leafRA{};
        const QString level[3] = {u"Minima"_s, u"Media"_s, u"Maxima"_s};
        // Rows without a subtype code are skipped, and the last one with a code supplies the
        // values.
        for (; !rs.eof(); rs.moveNext()) {
            if (rs.field(u"Codigo_subtipos"_s).textOrEmpty().isEmpty())
                continue;
            for (int i = 0; i < 3; ++i) {
                // The whole-wall columns spell the top level Maximo, while the leaf columns say
                // Maxima.
                const QString whole = i == 2 ? u"Maximo"_s : level[i];
                const auto m = rs.field(u"Masa_Pared_completa_"_s + whole);
                const auto r = rs.field(u"RA_Pared_completa_"_s + whole);
                // A level without a value becomes 0, which the checks below treat as one that
                // cannot be chosen.
                mass[i] = m.isNull() ? 0 : m.toInt16();
                ra[i] = r.isNull() ? 0 : r.toInt16();
                if (pick.type >= 4) {
                    const QString leaf = pick.type == 4 ? u"_H1_"_s : u"_H2_"_s;
                    const auto lm = rs.field(u"Masa"_s + leaf + level[i]);
                    const auto lr = rs.field(u"RA"_s + leaf + level[i]);
                    leafMass[i] = lm.isNull() ? 0 : lm.toInt16();
                    leafRA[i] = lr.isNull() ? 0 : lr.toInt16();
                }
            }
        }
        const int t = first;
        const int k = pick.level;
        EXPECT_GT(ra[k], 0) << "the level has no value";
        // The whole-wall RA is compared with the first list value, also for PV04 and PV05, whose
        // filter looked at a single leaf.
        EXPECT_GE(ra[k], t) << "the level is disabled";
        if (step == 10 && pick.type >= 4 && k == 2) {
            EXPECT_NE(ra[2], 0);
        }
        // The later searches use these as limits. For a PV04 with 52 for the whole wall and 44 for
        // H1, w.ra becomes 44.
        w.m = pick.type >= 4 ? leafMass[k] : mass[k];
        w.ra = pick.type >= 4 ? leafRA[k] : ra[k];
    }

    // ---- Step 13 -------------------------------------------------------------------------------

    // Whether the PV02 wall of step 7 (step 10) admits partition type 1 (leaf BC14).
    bool admiteTabique1(int step)
    {
        const WallState &w = walls[step];
        // A step that did not run, or another wall type, sets no condition, so callers may ask
        // about step 10 without a roof.
        if (!w.active || w.type != 2)
            return true;
        const bool bc = step == 10;
        QString t2, t1;
        if (ad())
            t2 = bc ? u"37_AD_BC_Cviv_F2H"_s : u"31_AD_PL_Cviv_F2H"_s;
        else if (w.answer == 6)
            t2 = bc ? u"20_AL_BC_CvivSizcC_F2H"_s : u"07_AL_PL_CvivSizcC_F2H"_s;
        else
            t2 = bc ? u"18_AL_BC_Cviv_F2H"_s : u"05_AL_PL_Cviv_F2H"_s;
        const QStringList tables = sampledb::combinationTables();
        // combinationTables() must list each F1H table straight after its F2H partner;
        // stepTables() relies on the same order.
        t1 = tables.at(tables.indexOf(t2) + 1);
        // The roofed tables hold these columns four places further on: 29 for 25, 17 for 13 and 21
        // for 17.
        const QString cls = bc ? u"Campo29"_s : u"Campo25"_s;
        const QString partition = bc ? u" AND Campo17 > 33"_s : u" AND Campo13 > 33"_s;
        const QString facade = bc ? u"Campo21"_s : u"Campo17"_s;
        const int n = depthClass(s.depth);
        // Without a protected room (4) or below 2.5 m (0) the class is not limited here, unlike in
        // searchClass(), which falls back to 3.
        const QString classCondition = n >= 1 && n <= 3 ? u" AND "_s + cls + u" <= "_s + num(n) : QString();
        const QString m = num(w.m), R = num(w.ra);
        auto roofValue = [&](const QString &table) {
            return db.valorMaximoHasta(u"Campo13"_s, RACub, table, u" WHERE Campo15 = '"_s + elem + u"'"_s);
        };
        // Fixes the wall value, the mass and the roof, takes the highest class left within the
        // depth, and asks whether that class has a row with a partition value above 33. Exactly 33
        // does not count.
        auto twoLeaf = [&]() {
            // The mass bound applies to the lookup as well; otherwise c could come from a row
            // heavier than the wall, and the query below would find nothing.
            const int c = db.valorMaximoHasta(u"Campo2"_s, w.ra, t2, u" WHERE Campo3 <= "_s + m);
            QString where = u" WHERE Campo2 = "_s + num(c) + u" AND Campo3 <= "_s + m;
            if (bc)
                where += u" AND Campo13 = "_s + num(roofValue(t2));
            const int f = db.valorMaximo(u" FROM "_s + t2 + where + classCondition, cls);
            return db.hasRows(u"SELECT * FROM "_s + t2 + where + u" AND "_s + cls + u" = "_s + num(f) + partition);
        };
        if (RA1H > 999)
            return twoLeaf();
        const int d = db.valorMaximoHasta(facade, RA1H, t1, QString());
        const int e = db.valorMaximoHasta(u"Campo2"_s, w.ra, t1, u" WHERE Campo3 <= "_s + m);
        QString where = u" WHERE "_s + facade + u" = "_s + num(d) + u" AND Campo3 <= "_s + m;
        if (bc)
            where += u" AND Campo13 = "_s + num(roofValue(t1));
        where += u" AND Campo2 = "_s + num(e);
        const int l = db.valorMaximo(u" FROM "_s + t1 + where + classCondition, cls);
        // With a one-leaf facade both tables must admit the partition; a miss in F1H settles it
        // before F2H is read.
        if (!db.hasRows(u"SELECT * FROM "_s + t1 + where + u" AND "_s + cls + u" = "_s + num(l) + partition))
            return false;
        return twoLeaf();
    }

    void partitions()
    {
        SCOPED_TRACE("step 13");
        QString tail;
        if (s.partitionType == 1) {
            ASSERT_EQ(s.building, EnAltura) << "type 1 is offered on tall buildings only";
            // Type 1 demands PV02 on each wall that exists; inactive steps place no demand.
            for (int step : {7, 8, 10, 11}) {
                if (walls[step].active) {
                    EXPECT_EQ(walls[step].type, 2) << "type 1 needs PV02 on step " << step;
                }
            }
            EXPECT_TRUE(admiteTabique1(7));
            EXPECT_TRUE(admiteTabique1(10));
            tail = u" AND H1 = 'BC14'"_s;
        } else if (s.building == EnAltura) {
            tail = u" AND H1 <> 'BC14'"_s;
        } else if (s.building == Adosado) {
            // One wall that does not admit BC14 takes the leaf off the page.
            const bool bc14 = admiteTabique1(7) && (admiteTabique1(10) || RACub >= None);
            if (!bc14)
                tail = u" AND H1 <> 'BC14'"_s;
        }
        EXPECT_TRUE(db.texts(u"SELECT DISTINCT H1 FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo = 'PV01'"_s
                             + tail)
                        .contains(s.partitionLeaf));
        // If the leaf has several rows, the last one counts, both for the check and for
        // partitionRA.
        const QList<int> ra = db.ints(u"SELECT RA_Pared_completa_Media FROM Descripciones_Part_vert WHERE "
                                      "Codigo_solucion_tipo = 'PV01' AND H1 = '"_s + s.partitionLeaf + u"'"_s);
        ASSERT_FALSE(ra.isEmpty());
        EXPECT_GE(ra.last(), 33) << "the mean level is disabled";
        // Limits the partition column in searchClause() and the RI_Vert lookups, so it must be set
        // before steps 14, 15 and 17b.
        partitionRA = ra.last();
    }

    // ---- Step 14 -------------------------------------------------------------------------------

    // The first and second table a search of a wall step reads.
    QPair<QString, QString> stepTables(int step)
    {
        const WallState &w = walls[step];
        QString first;
        const int t = w.type;
        switch (step) {
        case 7:
            // Types 4 and 5 fall into the last branch together. For Adosado the answer is not
            // consulted, as it has no CvivSizcC tables.
            first = t == 2 ? (ad() ? u"31_AD_PL_Cviv_F2H"_s : w.answer == 6 ? u"07_AL_PL_CvivSizcC_F2H"_s
                                                                             : u"05_AL_PL_Cviv_F2H"_s)
                  : t == 3 ? (ad() ? u"27_AD_PL_Aviv_F2H"_s : u"01_AL_PL_Aviv_F2H"_s)
                           : (ad() ? u"29_AD_PL_Bviv_F2H"_s : u"03_AL_PL_Bviv_F2H"_s);
            break;
        case 8:
            first = t == 2 ? u"13_AL_PL_Czc_F1y2H"_s : t == 3 ? u"09_AL_PL_Azc_F2H"_s : u"11_AL_PL_Bzc_F2H"_s;
            break;
        case 10:
            first = t == 2 ? (ad() ? u"37_AD_BC_Cviv_F2H"_s : w.answer == 6 ? u"20_AL_BC_CvivSizcC_F2H"_s
                                                                             : u"18_AL_BC_Cviv_F2H"_s)
                  : t == 3 ? (ad() ? u"33_AD_BC_Aviv_F2H"_s : u"14_AL_BC_Aviv_F2H"_s)
                           : (ad() ? u"35_AD_BC_Bviv_F2H"_s : u"16_AL_BC_Bviv_F2H"_s);
            break;
        default:
            first = t == 2 ? u"26_AL_BC_Czc_F1y2H"_s : t == 3 ? u"22_AL_BC_Azc_F2H"_s : u"24_AL_BC_Bzc_F2H"_s;
        }
        QString second;
        // The F1H partner matters for a one-leaf facade alone. Names ending in F1y2H do not end in
        // F2H, so the PV02 tables of steps 8 and 11 get no partner.
        if (RA1H < 1000 && first.endsWith(u"F2H"_s)) {
            const QStringList tables = sampledb::combinationTables();
            second = tables.at(tables.indexOf(first) + 1);
        }
        return {first, second};
    }

    int wallLimit(int step)
    {
        const WallState &w = walls[step];
        // PV05 enters the searches with a fixed 46 in place of its leaf value: a stored ra of 40
        // and one of 50 both give 46.
        return w.type == 5 && s.building != Aislado ? 46 : w.ra;
    }

    // The limit values and the search clause of one table for the slab and covering searches.
    // With slab set, the clause holds the slab value and type (covering searches).
    QString searchClause(int step, const QString &table, bool slab)
    {
        // Each value is mapped on its own to an entry of its column and then pinned by equality.
        // The terms are not matched to one another, so the clause can select no row; raForjado()
        // then yields None and coveringRows() an empty list.
        const Layout &l = layoutFor(table);
        const WallState &w = walls[step];
        QStringList terms;
        if (table.endsWith(u"F1H"_s))
            terms << col(l.facade) + u" = "_s + num(db.valorMaximoHasta(col(l.facade), RA1H, table, QString()));
        // Tables of family C also depend on mass: Campo2 is looked up among rows no heavier than
        // the wall, and the clause repeats that bound.
        const bool massed = family(table) == u'C';
        terms << u"Campo2 = "_s
                     + num(db.valorMaximoHasta(u"Campo2"_s, wallLimit(step), table,
                                               massed ? u" WHERE Campo3 <= "_s + num(w.m) : QString()));
        if (massed)
            terms << u"Campo3 <= "_s + num(w.m);
        if (l.roofRA)
            terms << col(l.roofRA) + u" = "_s
                         + num(db.valorMaximoHasta(col(l.roofRA), RACub, table,
                                                   u" WHERE "_s + col(l.elem) + u" = '"_s + elem + u"'"_s));
        // slabRA and slabType are known once baseSlab() has picked the slab, which is why the slab
        // search passes false.
        if (slab) {
            const QString type = u" WHERE "_s + col(l.slabType) + u" = '"_s + slabType + u"'"_s;
            terms << col(l.slabRA) + u" = "_s + num(db.valorMaximoHasta(col(l.slabRA), slabRA, table, type)) + u" AND "_s
                         + col(l.slabType) + u" = '"_s + slabType + u"'"_s;
        }
        if (l.partition)
            terms << col(l.partition) + u" = "_s + num(db.valorMaximoHasta(col(l.partition), partitionRA, table, QString()));
        return u" WHERE "_s + terms.join(u" AND "_s);
    }

    // The demand of one wall: result is the slab RA it needs, None if its tables give none, and
    // the flags tell which slab types it accepts.
    struct SlabSearch
    {
        int result = None;
        bool lho = true, ubc = true, ubh = true;
    };

    SlabSearch raForjado(int step)
    {
        const auto [first, second] = stepTables(step);
        const QString n = num(searchClass(s.depth));
        // Returns the lowest slab RA of a table and collects its slab types, both from the rows of
        // a single class.
        auto search = [&](const QString &table, std::set<QString> &types) {
            const Layout &l = layoutFor(table);
            const QString cls = col(l.count);
            const QString clause = searchClause(step, table, false);
            // The highest class within the limit that has a row counts: with classes 1, 2 and 3
            // present and a limit of 2, class 2 is read and class 1 ignored.
            const int K = db.valorMaximo(u" FROM "_s + table + clause + u" AND "_s + cls + u" <= "_s + n, cls);
            const QString rows = u" FROM "_s + table + clause + u" AND "_s + cls + u" = "_s + num(K);
            int least = None;
            for (int v : db.ints(u"SELECT DISTINCT "_s + col(l.slabRA) + rows + u" ORDER BY "_s + col(l.slabRA)
                                 + u" DESC"_s))
                least = std::min(least, v);
            // Upper case makes the comparison with LHO, UBC and UBH independent of how the table
            // writes them.
            for (const QString &type : db.texts(u"SELECT DISTINCT "_s + col(l.slabType) + rows + u" ORDER BY "_s
                                                + col(l.slabType) + u" DESC"_s))
                types.insert(type.toUpper());
            return least;
        };
        std::set<QString> types1, types2;
        const int min2 = second.isEmpty() ? None : search(second, types2);
        const int min1 = search(first, types1);
        SlabSearch r;
        // Both tables must be met, so the larger minimum counts: 54 and 57 give 57. If there is no
        // second table, or it yields no rows, min1 stands.
        r.result = min2 > 9999 ? min1 : std::max(min1, min2);
        // With two tables a type has to occur in both. A second table that was read but gave no
        // rows therefore rules out all three types.
        auto found = [&](const QString &type) {
            return types1.count(type) && (second.isEmpty() || types2.count(type));
        };
        r.lho = found(u"LHO"_s);
        r.ubc = found(u"UBC"_s);
        r.ubh = found(u"UBH"_s);
        return r;
    }

    void baseSlab()
    {
        SCOPED_TRACE("step 14");
        int a = 0;
        bool lho = true, ubc = true, ubh = true;
        for (int step : {7, 8, 10, 11}) {
            if (!walls[step].active)
                continue;
            const SlabSearch r = raForjado(step);
            // One slab serves all walls, so a type refused by one of them is refused for the
            // project.
            lho = lho && r.lho;
            ubc = ubc && r.ubc;
            ubh = ubh && r.ubh;
            EXPECT_LT(r.result, None) << "the tables set no slab requirement for step " << step;
            // Keeps the strictest demand: 54, 52 and 57 for steps 7, 8 and 10 end with a = 57.
            // None is kept out, as 10000 would leave no slab in the query below.
            if (step == 7 ? (r.result < None && r.result > 0) : (r.result > a && r.result < None))
                a = r.result;
        }
        if (s.building == Aislado) {
            EXPECT_EQ(a, 0);
        } else {
            EXPECT_GE(a, 52);
        }
        QString sql = u"SELECT DISTINCT Soportes_resistentes FROM Descripciones_Part_hori WHERE RA >= "_s + num(a);
        // AdosadosIndep is held to the RA alone; the type flags are not applied to it.
        if (s.building != AdosadosIndep) {
            if (!lho)
                sql += u" AND temp <> 'lho'"_s;
            if (!ubc)
                sql += u" AND temp <> 'ubc'"_s;
            if (!ubh)
                sql += u" AND temp <> 'ubh'"_s;
        }
        const QStringList offered = db.texts(sql);
        // If the slab is missing the step ends here with slabRA at 0 and slabType empty, and the
        // remaining steps search with those.
        ASSERT_TRUE(offered.contains(s.slab)) << sql.toStdString();
        auto rs = db.connection().execute(u"SELECT * FROM Descripciones_Part_hori WHERE Soportes_resistentes = '"_s + s.slab
                                          + u"'"_s);
        // The last row for the slab supplies both values, so RA and type belong together.
        for (; !rs.eof(); rs.moveNext()) {
            slabRA = rs.field(u"RA"_s).toInt16();
            slabType = rs.field(u"temp"_s).toText();
            (void)rs.field(u"Lnw"_s).toInt16();
        }
    }

    // ---- Step 15 -------------------------------------------------------------------------------

    // Every used table slot of the covering searches returns its rows.
    void coverings()
    {
        SCOPED_TRACE("step 15");
        // Starts below 0 so that the check after the loop fails if no table returned a row.
        int takenFloor = -1;
        for (int step : {7, 8}) {
            if (!walls[step].active)
                continue;
            const auto [first, second] = stepTables(step);
            for (const QString &table : {second, first}) {
                if (table.isEmpty())
                    continue;
                const auto rows = coveringRows(step, table, false);
                EXPECT_FALSE(rows.isEmpty()) << "no coverings in " << table.toStdString();
                for (const auto &r : rows)
                    takenFloor = std::max(takenFloor, r[0]);
            }
        }
        EXPECT_GE(takenFloor, 0);
        if (!s.roof)
            return;
        // used counts the tables searched, both those whose rows include improvement values 3 and
        // 8.
        int used = 0, both = 0;
        for (int step : {10, 11}) {
            if (!walls[step].active)
                continue;
            const auto [first, second] = stepTables(step);
            for (const QString &table : {second, first}) {
                if (table.isEmpty())
                    continue;
                const auto rows = coveringRows(step, table, true);
                EXPECT_FALSE(rows.isEmpty()) << "the under-roof cells would show ---: " << table.toStdString();
                bool has3 = false, has8 = false;
                for (const auto &r : rows) {
                    has3 = has3 || r[4] == 3;
                    has8 = has8 || r[4] == 8;
                    // For an elem other than TC41 the improvement column has to be 0.
                    if (elem != u"TC41"_s) {
                        EXPECT_EQ(r[4], 0);
                    }
                }
                ++used;
                both += has3 && has8;
            }
        }
        if (elem == u"TC41"_s) {
            // The question is expected when four tables were read and each holds both 3 and 8.
            // Four means steps 10 and 11 with two tables each, so a one-leaf facade on a tall
            // building; with two leaves used stops at 2 and the flag must be false.
            EXPECT_EQ(used == 4 && both == 4, s.improvementQuestion) << "the improvement question";
        }
    }

    // Each row holds the four covering values and, under a roof, the improvement value in r[4];
    // otherwise r[4] stays 0.
    QList<std::array<int, 5>> coveringRows(int step, const QString &table, bool underRoof)
    {
        const Layout &l = layoutFor(table);
        const QString cls = col(l.count);
        const QString clause = searchClause(step, table, true);
        // The class is chosen as in raForjado(), but with the slab now fixed in the clause, so K
        // can differ from the one found there.
        const int K = db.valorMaximo(u" FROM "_s + table + clause + u" AND "_s + cls + u" <= "_s
                                         + num(searchClass(s.depth)),
                                     cls);
        const int c0 = l.slabType + 1; // the four coverings follow the slab type
        QStringList columns = {col(c0), col(c0 + 1), col(c0 + 2), col(c0 + 3)};
        if (underRoof)
            columns << col(l.improvement);
        const QString list = columns.join(u", "_s);
        QList<std::array<int, 5>> rows;
        // Grouping by all selected columns returns each combination once.
        auto rs = db.connection().execute(u"SELECT "_s + list + u" FROM "_s + table + clause + u" AND "_s + cls
                                          + u" = "_s + num(K) + u" GROUP BY "_s + list);
        for (; !rs.eof(); rs.moveNext()) {
            std::array<int, 5> r{};
            for (int i = 0; i < columns.size(); ++i)
                r[size_t(i)] = rs.field(columns[i]).toInt16();
            rows << r;
        }
        return rows;
    }

    // ---- Step 17b ------------------------------------------------------------------------------

    void installationRooms()
    {
        SCOPED_TRACE("step 17b");
        const QString t = slabType;
        // Configuration A: both answers to "linda con un cerramiento de una sola hoja", both walls.
        for (const QString &wall : {u"TIPO B"_s, u"TRIPLE"_s}) {
            // Both answers are tried whatever the facade is. With two leaves RA1H is still None,
            // so the one-leaf lookups run with 10000 as their limit.
            for (bool single : {false, true}) {
                QString sql;
                if (!single) {
                    sql = u"SELECT * FROM RI_PL_Hori WHERE Campo2 = 'F2H' AND Campo1 = '"_s + t + u"' AND Campo4 = '"_s
                          + wall + u"'"_s;
                } else {
                    const int F = db.valorMaximoHasta(u"Campo3"_s, RA1H, u"RI_PL_Hori"_s,
                                                      u" WHERE Campo2 = 'F1H' AND Campo1 = '"_s + t
                                                          + u"' AND Campo4 = '"_s + wall + u"'"_s);
                    sql = u"SELECT * FROM RI_PL_Hori WHERE Campo2 = 'F1H' AND Campo1 = '"_s + t + u"' AND Campo3 = '"_s
                          + num(F) + u"' AND Campo4 = '"_s + wall + u"'"_s;
                }
                const int rows = db.rowCount(sql);
                // An empty result and a tenth row both count as failures.
                EXPECT_GE(rows, 1) << sql.toStdString();
                EXPECT_LE(rows, 9) << sql.toStdString();
                if (!s.roof)
                    continue;
                // RI_BC_Hori has the roof's elem in Campo1, which moves the other columns up by
                // one: slab type in 2, facade kind in 3, facade value in 4 and wall in 5.
                if (!single) {
                    sql = u"SELECT * FROM RI_BC_Hori WHERE Campo3 = 'F2H' AND Campo2 = '"_s + t + u"' AND Campo1 = '"_s
                          + elem + u"' AND Campo5 = '"_s + wall + u"'"_s;
                } else {
                    const int F = db.valorMaximoHasta(u"Campo4"_s, RA1H, u"RI_BC_Hori"_s,
                                                      u" WHERE Campo3 = 'F1H' AND Campo2 = '"_s + t
                                                          + u"' AND Campo1 = '"_s + elem + u"' AND Campo5 = '"_s + wall
                                                          + u"'"_s);
                    sql = u"SELECT * FROM RI_BC_Hori WHERE Campo3 = 'F1H' AND Campo2 = '"_s + t + u"' AND Campo1 = '"_s
                          + elem + u"' AND Campo4 = '"_s + num(F) + u"' AND Campo5 = '"_s + wall + u"'"_s;
                }
                const int roofRows = db.rowCount(sql);
                EXPECT_GE(roofRows, 1) << sql.toStdString();
                EXPECT_LE(roofRows, 9) << sql.toStdString();
            }
        }
        // The wall of configuration A: TIPO B keeps leaves H1 of 44 dBA, TRIPLE has no tail.
        Walk::installationWall(db, u"PV04"_s, {u"LM(11,5-13)"_s, u"LH(7-9)"_s},
                               u" AND (RA_H1_Minima >= 44 OR RA_H1_Media >= 44 OR RA_H1_Maxima >= 44)"_s);
        Walk::installationWall(db, u"PV05"_s, {u"LH(7-9)"_s, u"LM(11,5-13)"_s, u"LH(7-9)"_s}, QString());
        // Configuration B, both answers.
        const int P2 = db.valorMaximoHasta(u"Campo3"_s, partitionRA, u"RI_Vert"_s, u" WHERE Campo1 = 'F2H'"_s);
        EXPECT_TRUE(db.hasRows(u"SELECT * FROM RI_Vert WHERE Campo1 = 'F2H' AND Campo2 = '"_s + t + u"' AND Campo3 = "_s
                               + num(P2)));
        // Campo1 holds either F2H or a facade value, so the F2H rows are left out before it is
        // searched by number.
        const int F = db.valorMaximoHasta(u"Campo1"_s, RA1H, u"RI_Vert"_s, u" WHERE Campo1 <> 'F2H'"_s);
        const int P1 = db.valorMaximoHasta(u"Campo3"_s, partitionRA, u"RI_Vert"_s, u" WHERE Campo1 <> 'F2H'"_s);
        // F and P1 are looked up separately, so this also checks that the two occur together for
        // the slab type.
        EXPECT_TRUE(db.hasRows(u"SELECT * FROM RI_Vert WHERE Campo1 = '"_s + num(F) + u"' AND Campo2 = '"_s + t
                               + u"' AND Campo3 = "_s + num(P1)));
        // Configurations C and D.
        for (const QString &letter : {u"C"_s, u"D"_s})
            EXPECT_TRUE(db.hasRows(u"SELECT * FROM RI_Diag WHERE Campo1 = '"_s + letter + u"' AND Campo2 = '"_s + t
                                   + u"'"_s));
    }

    // Follows the same leaf chain as chooseWall() for a wall that is not part of the scenario;
    // being static, it cannot touch the state of the walk.
    static void installationWall(Db &db, const QString &code, const QStringList &leaves, const QString &tail)
    {
        const QString head = u" FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo = '"_s + code + u"'"_s;
        const QStringList names = {u"H1"_s, u"H2"_s, u"H3"_s};
        QString chosen;
        for (int i = 0; i < leaves.size(); ++i) {
            EXPECT_TRUE(db.texts(u"SELECT DISTINCT "_s + names[i] + head + chosen + tail).contains(leaves[i]))
                << code.toStdString() << " " << leaves[i].toStdString();
            chosen += u" AND "_s + names[i] + u" = '"_s + leaves[i] + u"'"_s;
        }
        const QList<int> mean = db.ints(u"SELECT RA_Pared_completa_Media"_s + head + chosen + tail);
        ASSERT_FALSE(mean.isEmpty()) << code.toStdString();
        // The tail put its bound on leaf H1; here the mean value of the whole wall is held to 44
        // as well. Without a tail there is no bound to check.
        if (!tail.isEmpty()) {
            EXPECT_GE(mean.last(), 44);
        }
    }

    Db &db;
    const Scenario &s;
    // Least favourable envelope values.
    int RA1H = None, RA2H = None, RACub = None;
    // The roof's elem_constr, which selects the matching rows in the roofed tables.
    QString elem;
    // Indexed by step number: slots 7, 8, 10 and 11 are filled, and the size of 12 is what makes
    // 11 valid.
    std::array<WallState, 12> walls{};
    int partitionRA = 0;
    int slabRA = 0;
    QString slabType;
};

} // namespace sampledb
