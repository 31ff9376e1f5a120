// The DB HR form's gathering: what it takes from a table of project states, for each building
// type.

#include "dbhrtest.h"

#include "reports/dbhr.h"

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

namespace {

const QString dash = u"---"_s;

QString show(const dbhr::Wall &w)
{
    return w.formula + u" | "_s + w.m + u" | "_s + w.ra;
}

template<size_t N>
QString show(const std::array<QString, N> &texts)
{
    QStringList out;
    for (const QString &t : texts)
        out << t;
    return out.join(u" | "_s);
}

} // namespace

using DbhrGather = DbhrTest;

// Each building type prints the separating walls it has, and only while their steps were
// reached; the chooser's leftover choices do not count.
TEST_F(DbhrGather, SeparatingWallsByTypeAndStepMenu)
{
    struct Case
    {
        int type;
        QList<int> reached; // menu entries left enabled
        QStringList walls;  // steps 7, 8, 10, 11
    };
    const QString w7 = u"ENL + LHD 11,5 + ENL |  150 |  45"_s;
    const QString w8 = u"LHD 7 + AP + LHD 7 |  120 |  50"_s;
    const QString w10 = u"ENL + LP 11,5 + ENL |  165 |  47"_s;
    const QString w11 = u"ENL + LHD 9 + ENL |  110 |  0"_s;
    const QString none = u"--- | --- | ---"_s;
    const std::vector<Case> cases = {
        {0, {7, 8, 10, 11}, {w7, w8, w10, w11}},
        {0, {7, 10}, {w7, none, w10, none}},
        {0, {8}, {none, w8, none, none}},
        {1, {7, 8, 10, 11}, {w7, none, w10, none}},
        {1, {7}, {w7, none, none, none}},
        {2, {7, 8, 10, 11}, {w7, none, w10, none}},
        {2, {}, {none, none, none, none}},
        {3, {7, 8, 10, 11}, {none, none, none, none}},
    };
    for (const Case &c : cases) {
        ctx.reset();
        SetUp();
        separatingWall(7, {u"ENL +"_s, {}, {}, u"+ ENL"_s}, {u"LHD 11,5"_s, {}, {}}, 150, 45);
        separatingWall(8, {{}, {}, u"+ AP +"_s, {}}, {u"LHD 7"_s, {}, u"LHD 7"_s}, 120, 50);
        separatingWall(10, {u"ENL +"_s, {}, {}, u"+ ENL"_s}, {u"LP 11,5"_s, {}, {}}, 165, 47);
        separatingWall(11, {u"ENL +"_s, {}, {}, u"+ ENL"_s}, {u"LHD 9"_s, {}, {}}, 110, 0);
        QStringList reached;
        for (int step : {7, 8, 10, 11}) {
            f().Menu_Pasos(step).setEnabled(c.reached.contains(step));
            if (c.reached.contains(step))
                reached << QString::number(step);
        }
        const dbhr::Gathered g = dbhr::gather(*ctx, dbhr::formType(c.type));
        QStringList got;
        for (const dbhr::Wall &w : g.walls)
            got << show(w);
        EXPECT_EQ(got, c.walls) << "type " << c.type << ", reached " << reached.join(u","_s).toStdString();
    }
}

TEST_F(DbhrGather, WallTextsAsTheChooserShowsThem)
{
    separatingWall(7, {u"ENL +"_s, {}, u"+ AP +"_s, u"+ ENL"_s}, {u"LHD 7"_s, {}, u"LHD 9"_s}, 150, -3);
    // A label the page hid and a leaf box never filled add nothing.
    control<ui::Label>(form3(), u"Paso07_PV_Label"_s, 11).setVisible(false);
    const dbhr::Gathered g = dbhr::gather(*ctx, dbhr::formType(0));
    EXPECT_EQ(g.walls[0].formula, u"ENL + LHD 7 + AP + LHD 9"_s);
    EXPECT_EQ(g.walls[0].m, u" 150"_s);
    EXPECT_EQ(g.walls[0].ra, u"-3"_s);

    // Pieces that end without their "+", or with one too many, still give one " + " each.
    control<ui::Label>(form3(), u"Paso07_PV_Label"_s, 11).setVisible(true);
    separatingWall(7, {u"ENL"_s, u"+ AP"_s, u"+ AP +"_s, u"++ ENL"_s}, {u"LHD 7"_s, u"LHD 9 +"_s, u"LHD 7"_s}, 150, 45);
    EXPECT_EQ(dbhr::gather(*ctx, dbhr::formType(0)).walls[0].formula,
              u"ENL + LHD 7 + AP + LHD 9 + AP + LHD 7 + ENL"_s);
}

// Installation rooms: configuration A fills the element of its roof answer, configuration B
// always the first. The rooms of one configuration at one element make one row: each value is
// the largest any of them asks, the wall that of the lowest tab with its solution. A room in A
// whose wall or combination was never chosen, or whose chooser page was not accepted for its
// answers, and a room in B whose search found no row give no values: the row names them.
TEST_F(DbhrGather, InstallationRoomsByTab)
{
    using Room = DbhrTest::Room;
    struct Case
    {
        const char *name;
        std::vector<std::pair<int, Room>> rooms;
        QStringList walls;   // elements 0 and 1
        QStringList configA; // elements 0 and 1
        QStringList configB; // elements 0 and 1
        QString unjustified; // A at element 0, A at element 1, B
    };
    const QString noWall = u"--- | --- | ---"_s;
    const QString noA = u"--- | --- | --- | --- | --- | --- | --- | ---"_s;
    const QString noB = u"--- | --- | --- | ---"_s;
    const QString allJustified = u"- / - / -"_s;
    auto wall = [](const QString &leaf, int m, int ra) {
        return u"ENL + %1 + AP + %1 + ENL |  %2 |  %3"_s.arg(leaf).arg(m).arg(ra);
    };
    const std::vector<Case> cases = {
        {"no room", {}, {noWall, noWall}, {noA, noA}, {noB, noB}, allJustified},
        {"tabs 2 and 4 in A, neither under the roof: the larger value of each column, tab 2's wall of lower RA",
         {{4, {1, 0, u"LP4"_s, 140, 56, u"5 6 3 4 x 1 2 8 9 y"_s}}, {2, {1, 0, u"LP2"_s, 120, 55, u"4 7 3 2 x 0 5 9 1 y"_s}}},
         {wall(u"LP2"_s, 120, 55), noWall},
         {u"5 | 7 | 3 | 4 | 1 | 5 | 9 | 9"_s, noA},
         {noB, noB},
         allJustified},
        {"tab 3 in A under the roof, tab 5 in A not",
         {{3, {1, 1, u"LP3"_s, 130, 57, u"3 3 3 3 x 4 4 4 4 y"_s}}, {5, {1, 0, u"LP5"_s, 150, 58, u"5 5 5 5 x 6 6 6 6 y"_s}}},
         {wall(u"LP5"_s, 150, 58), wall(u"LP3"_s, 130, 57)},
         {u"5 | 5 | 5 | 5 | 6 | 6 | 6 | 6"_s, u"3 | 3 | 3 | 3 | 4 | 4 | 4 | 4"_s},
         {noB, noB},
         allJustified},
        {"tab 1 in A with the roof question unanswered counts as not under the roof",
         {{1, {1, -1, u"LP1"_s, 110, 54, u"1 2 3 4 5 6 7 8 9 10"_s}}},
         {wall(u"LP1"_s, 110, 54), noWall},
         {u"1 | 2 | 3 | 4 | 6 | 7 | 8 | 9"_s, noA},
         {noB, noB},
         allJustified},
        {"a wall never chosen: the room has no solution, and its combination prints nothing",
         {{2, {1, 0, u"LP2"_s, 0, 0, u"1 2"_s}}},
         {noWall, noWall},
         {noA, noA},
         {noB, noB},
         u"2 / - / -"_s},
        {"no combination chosen: the room has no solution, and its wall prints nothing",
         {{2, {1, 1, u"LP2"_s, 120, 55, {}}}},
         {noWall, noWall},
         {noA, noA},
         {noB, noB},
         u"- / 2 / -"_s},
        {"tab 1's page not accepted for its answers gives nothing; tab 4 has its solution; the row names "
         "tab 1",
         {{1, {1, 0, u"LP1"_s, 110, 54, u"9 9 9 9 9 9 9 9 9 9"_s, false}},
          {4, {1, 0, u"LP4"_s, 140, 56, u"1 2 3 4 5 6 7 8 9 10"_s}}},
         {wall(u"LP4"_s, 140, 56), noWall},
         {u"1 | 2 | 3 | 4 | 6 | 7 | 8 | 9"_s, noA},
         {noB, noB},
         u"1 / - / -"_s},
        {"B on tab 4 under the roof and on tab 2: the first element, the larger of each value",
         {{4, {2, 1, {}, 0, 0, {}, true, {5, 12, 1, 7}}}, {2, {2, 0, {}, 0, 0, {}, true, {3, 16, 2, 0}}}},
         {noWall, noWall},
         {noA, noA},
         {u" 5 |  16 |  2 |  7"_s, noB},
         allJustified},
        {"B whose search found no row gives nothing, not what the values held; a later B that found fills "
         "the row, which names the first",
         {{2, {2, 0, {}, 0, 0, {}, true, {30, 16, 2, 0}, false}}, {5, {2, 0, {}, 0, 0, {}, true, {4, 12, 1, 0}}}},
         {noWall, noWall},
         {noA, noA},
         {u" 4 |  12 |  1 |  0"_s, noB},
         u"- / - / 2"_s},
        {"A and B on different tabs",
         {{1, {2, 1, {}, 0, 0, {}, true, {8, 22, 4, 7}}}, {3, {1, 1, u"LP3"_s, 130, 57, u"1 2 3 4 5 6 7 8 9 10"_s}}},
         {noWall, wall(u"LP3"_s, 130, 57)},
         {noA, u"1 | 2 | 3 | 4 | 6 | 7 | 8 | 9"_s},
         {u" 8 |  22 |  4 |  7"_s, noB},
         allJustified},
    };
    const auto tabs = [](const QList<int> &list) {
        QStringList out;
        for (int t : list)
            out << QString::number(t);
        return out.isEmpty() ? u"-"_s : out.join(u',');
    };
    for (const Case &c : cases) {
        for (int type = 0; type <= 3; ++type) {
            ctx.reset();
            SetUp();
            for (const auto &[tab, room] : c.rooms)
                installationRoom(tab, room);
            const dbhr::Gathered g = dbhr::gather(*ctx, dbhr::formType(type));
            const QString where = u"%1, type %2"_s.arg(QString::fromUtf8(c.name)).arg(type);
            EXPECT_EQ(QStringList({show(g.installationWall[0]), show(g.installationWall[1])}), c.walls) << where.toStdString();
            EXPECT_EQ(QStringList({show(g.configA[0]), show(g.configA[1])}), c.configA) << where.toStdString();
            EXPECT_EQ(QStringList({show(g.configB[0]), show(g.configB[1])}), c.configB) << where.toStdString();
            EXPECT_EQ(tabs(g.unjustifiedA[0]) + u" / "_s + tabs(g.unjustifiedA[1]) + u" / "_s + tabs(g.unjustifiedB[0]),
                      c.unjustified)
                << where.toStdString();
            EXPECT_TRUE(g.unjustifiedB[1].isEmpty()) << where.toStdString();
        }
    }
}

// Of several rooms in A at one element the row prints the least favourable wall: the lowest RA,
// for equal RA the lower mass, of equal walls the lower tab's; each room's wall is kept by tab.
TEST_F(DbhrGather, TheLeastFavourableWallOfSeveralRooms)
{
    struct Wall
    {
        int tab, m, ra;
        bool accepted = true;
    };
    struct Case
    {
        const char *name;
        std::vector<Wall> rooms;
        int least;
        QString tabs; // of the rooms' walls, in order
    };
    const std::vector<Case> cases = {
        {"the lower RA, on the higher tab", {{1, 384, 66}, {2, 312, 62}}, 2, u"1 2"_s},
        {"the lower RA, on the lower tab", {{1, 312, 62}, {2, 384, 66}}, 1, u"1 2"_s},
        {"the lower RA, whatever the mass", {{2, 250, 63}, {4, 400, 61}}, 4, u"2 4"_s},
        {"equal RA: the lower mass", {{2, 320, 62}, {4, 300, 62}, {5, 310, 62}}, 4, u"2 4 5"_s},
        {"equal walls: the lower tab", {{3, 300, 62}, {5, 300, 62}}, 3, u"3 5"_s},
        {"a room without its solution has no wall", {{1, 300, 60, false}, {2, 350, 64}}, 2, u"2"_s},
        {"one room", {{5, 350, 64}}, 5, u"5"_s},
    };
    for (const Case &c : cases) {
        for (int type : {0, 3}) {
            ctx.reset();
            SetUp();
            for (const Wall &w : c.rooms)
                installationRoom(w.tab, {1, 0, u"LP%1"_s.arg(w.tab), w.m, w.ra, u"1 2 3 4 5 6 7 8 9 10"_s, w.accepted});
            const dbhr::Gathered g = dbhr::gather(*ctx, dbhr::formType(type));
            const std::string where = std::string(c.name) + ", type " + std::to_string(type);
            EXPECT_EQ(g.leastFavourableRoom[0], c.least) << where;
            const auto least = std::find_if(c.rooms.begin(), c.rooms.end(), [&](const Wall &w) { return w.tab == c.least; });
            EXPECT_EQ(show(g.installationWall[0]),
                      u"ENL + LP%1 + AP + LP%1 + ENL |  %2 |  %3"_s.arg(least->tab).arg(least->m).arg(least->ra))
                << where;
            QStringList tabs;
            for (const auto &[tab, wall] : g.roomWalls[0]) {
                tabs << QString::number(tab);
                EXPECT_EQ(wall.formula, u"ENL + LP%1 + AP + LP%1 + ENL"_s.arg(tab)) << where;
            }
            EXPECT_EQ(tabs.join(u' '), c.tabs) << where;
            EXPECT_TRUE(g.roomWalls[1].empty()) << where;
            EXPECT_EQ(g.leastFavourableRoom[1], 0) << where;
        }
    }
}

// Step 15's coverings: only tall and semi-detached buildings print them, once step 15 was
// reached; under the roof only when its search found values, with 0 as the fourth. A storey
// whose search found no combination is given none.
TEST_F(DbhrGather, CoveringsOfStep15)
{
    struct Case
    {
        const char *name;
        std::function<void(DbhrGather &)> project;
        QString intermediate[4]; // by building type
        QString underRoof[4];
        QString given[4]; // whether each storey was given its coverings: "yes no" and the like
    };
    const QString none = u"--- | --- | --- | ---"_s;
    const QString floors = u"8 | 22 | 4 | 7"_s;
    const QString roof = u"6 | 20 | 5 | 9"_s;
    const std::vector<Case> cases = {
        {"step 15 never reached", [](DbhrGather &) {}, {none, none, none, none}, {none, none, none, none}, {}},
        {"reached, no roof value",
         [](DbhrGather &t) { t.coverings({u"8"_s, u"22"_s, u"4"_s, u"7"_s}); },
         {floors, floors, none, none},
         {none, none, none, none},
         {u"yes no"_s, u"yes no"_s, u"no no"_s, u"no no"_s}},
        {"reached with under-roof values (the ceiling under the roof not printed)",
         [](DbhrGather &t) { t.coverings({u"8"_s, u"22"_s, u"4"_s, u"7"_s}, {u"6"_s, u"20"_s, u"5"_s, u"9"_s, u"3"_s}); },
         {floors, floors, none, none},
         {roof, roof, none, none},
         {u"yes yes"_s, u"yes yes"_s, u"no no"_s, u"no no"_s}},
        {"reached, no combination found for either storey",
         [](DbhrGather &t) { t.coverings({u"---"_s, u"---"_s, u"---"_s, u"---"_s}, {u"---"_s, u"---"_s, u"---"_s, u"---"_s, u"---"_s}); },
         {none, none, none, none},
         {none, none, none, none},
         {}},
        {"values left from a visit, the step cleared again",
         [](DbhrGather &t) {
             t.coverings({u"8"_s, u"22"_s, u"4"_s, u"7"_s}, {u"6"_s, u"20"_s, u"5"_s, u"9"_s, u"3"_s});
             t.f().Menu_Pasos(15).setEnabled(false);
         },
         {none, none, none, none},
         {none, none, none, none},
         {}},
    };
    for (const Case &c : cases) {
        for (int type = 0; type <= 3; ++type) {
            ctx.reset();
            SetUp();
            c.project(*this);
            const dbhr::Gathered g = dbhr::gather(*ctx, dbhr::formType(type));
            EXPECT_EQ(show(g.coverings[0]), c.intermediate[type]) << c.name << ", type " << type;
            EXPECT_EQ(show(g.coverings[1]), c.underRoof[type]) << c.name << ", type " << type;
            const auto yes = [](bool b) { return b ? u"yes"_s : u"no"_s; };
            const QString given = c.given[type].isEmpty() ? u"no no"_s : c.given[type];
            EXPECT_EQ(yes(g.coveringsGiven[0]) + u' ' + yes(g.coveringsGiven[1]), given) << c.name << ", type " << type;
        }
    }
}

// The base slab is read whatever was reached: what the chooser's page shows.
TEST_F(DbhrGather, SlabAsTheChooserShowsIt)
{
    for (int type = 0; type <= 3; ++type) {
        ctx.reset();
        SetUp();
        slab(u"Forjado unidireccional 25+5"_s, u"300"_s, u"55"_s, 0);
        const dbhr::Gathered g = dbhr::gather(*ctx, dbhr::formType(type));
        EXPECT_EQ(g.slab, u"P + NM + Forjado unidireccional 25+5 + RF"_s);
        EXPECT_EQ(g.slabM + u'|' + g.slabRA + u'|' + g.slabLnw, u"300|55| 0"_s);
    }
}
