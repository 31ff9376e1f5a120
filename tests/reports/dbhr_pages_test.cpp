// The DB HR form's pages: the sequence and numbering for each building type, and every page's
// cells in stamping order, through the recording canvas.

#include "dbhrtest.h"
#include "envelopeelement.h"

#include "reports/dbhr.h"
#include "reports/reports.h"
#include "steps/pages.h"
#include "wizard/wizard.h"

#include <cmath>
#include <functional>
#include <map>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

namespace {

const QString dash = u"---"_s;

struct At
{
    int x, y;
    QString text;
};

// The page of an export drawn over that picture (the first one), or null.
const Page *pageWith(const Recording &r, const QString &picture)
{
    for (const Page &p : r.pages)
        if (p.picture == picture)
            return &p;
    return nullptr;
}

QString code(const Page &p)
{
    return p.picture.mid(p.picture.size() - 7, 3); // "00 DBHR/DBHR015.jpg" gives "015"
}

QStringList codes(const Recording &r)
{
    QStringList out;
    for (const Page &p : r.pages) {
        EXPECT_TRUE(p.picture.startsWith(u"00 DBHR/DBHR"_s)) << p.picture.toStdString();
        out << code(p);
    }
    return out;
}

QStringList lines(const std::vector<At> &cells)
{
    QStringList out;
    for (const At &a : cells)
        out << u"(%1,%2) %3"_s.arg(a.x).arg(a.y).arg(a.text);
    return out;
}

// Every stamp of a page, footer included, as "(x,y) text"; every one in verdana on white, the
// body at 8 points and the footer at 10.
QStringList stamps(const Page &p)
{
    QStringList out;
    for (const Operation &op : p.operations) {
        const auto *s = std::get_if<Stamp>(&op);
        if (!s) {
            ADD_FAILURE() << "a mark on " << p.picture.toStdString();
            continue;
        }
        EXPECT_EQ(s->font, u"verdana"_s);
        EXPECT_EQ(s->points, s->y == 1681 ? 10 : 8) << s->text.toStdString();
        EXPECT_EQ(s->back, paperWhite);
        EXPECT_EQ(s->fore, textColour);
        out << u"(%1,%2) %3"_s.arg(s->x).arg(s->y).arg(s->text);
    }
    return out;
}

// The values of the project the cell tables are written for.
struct Wall
{
    QString formula, m, ra;
};
const Wall w7{u"ENL + LHD-115 + ENL"_s, u" 150"_s, u" 45"_s};
const Wall w8{u"LHD-70 + AP + LHD-70"_s, u" 120"_s, u" 50"_s};
const Wall w10{u"ENL + LP-115 + ENL"_s, u" 165"_s, u" 47"_s};
const Wall w11{u"ENL + LHD-90 + ENL"_s, u" 110"_s, u" 43"_s};
const Wall room0{u"ENL + LP-A + AP + LP-A + ENL"_s, u" 140"_s, u" 56"_s};
const Wall room1{u"ENL + LP-C + AP + LP-C + ENL"_s, u" 130"_s, u" 57"_s};
const Wall noWall{dash, dash, dash};
const QStringList slabTexts = {u"P + NM + Unidireccional 25 cm + RF"_s, u"320"_s, u"56"_s, u" 70"_s};
const QStringList noSlab = {dash, dash, dash, dash};
const QStringList coverings0 = {u"8"_s, u"22"_s, u"4"_s, u"7"_s};
const QStringList coverings1 = {u"6"_s, u"20"_s, u"5"_s, u"9"_s};
const QStringList noCoverings = {dash, dash, dash, dash};
const QStringList configA0 = {u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"16"_s, u"17"_s, u"18"_s, u"19"_s};
const QStringList configA1 = {u"31"_s, u"32"_s, u"33"_s, u"34"_s, u"36"_s, u"37"_s, u"38"_s, u"39"_s};
const QStringList configB0 = {u" 3"_s, u" 16"_s, u" 2"_s, u" 5"_s};
const QStringList noConfigA = {dash, dash, dash, dash, dash, dash, dash, dash};

// 001 to 004: the page mark, then five rows of seven cells; the row of a wall the project does
// not have claims no DnT,A.
std::vector<At> verticalPage(const Wall &wall, const Wall &commonZone, const Wall &room, const QString &limitWalls,
                             const QString &limitRooms)
{
    std::vector<At> out = {{1096, 192, u"1"_s}};
    const std::pair<int, const Wall *> rows[] = {{383, &wall}, {508, &wall}, {633, &commonZone}, {883, &room}, {1008, &room}};
    for (const auto &[b, w] : rows) {
        const bool absent = w->formula == dash && w->m == dash && w->ra == dash;
        const QString limit = absent ? dash : b < 800 ? limitWalls : limitRooms;
        out.insert(out.end(), {{373, b + 26, w->formula}, {813, b, w->m}, {813, b + 26, w->ra}, {482, b + 76, dash},
                               {813, b + 76, dash}, {1037, b, limit}, {1094, b, limit}});
    }
    return out;
}

// 005 and 006: three blocks of twelve cells; a block without its slab, or of a type without
// units of use above one another, claims no limit.
std::vector<At> slabPage(const std::vector<QStringList> &slabs, const std::vector<QStringList> &coverings, bool claims)
{
    std::vector<At> out;
    for (int k = 0; k < 3; ++k) {
        const int b = 383 + 250 * k;
        const QStringList &s = slabs[size_t(k)];
        const QStringList &c = coverings[size_t(k)];
        const bool absent = s[0] == dash || !claims;
        const QString airborne = absent ? dash : u"50"_s, impact = absent ? dash : u"65"_s;
        out.insert(out.end(), {{373, b + 26, s[0]}, {813, b, s[1]}, {813, b + 26, s[2]}, {813, b + 50, s[3]},
                               {1037, b, airborne}, {1094, b, airborne}, {813, b + 101, c[0]}, {813, b + 125, c[1]},
                               {813, b + 176, c[2]}, {813, b + 201, c[3]}, {1037, b + 176, impact},
                               {1094, b + 176, impact}});
    }
    return out;
}

// 011 and 012: three blocks of ten cells from a first row and the formula's and the last
// covering's offsets.
std::vector<At> slabPage45(int first, int formula, int last, const std::vector<QStringList> &slabs,
                           const std::vector<QStringList> &coverings, bool claims)
{
    std::vector<At> out;
    for (int k = 0; k < 3; ++k) {
        const int b = first + 250 * k;
        const QStringList &s = slabs[size_t(k)];
        const QStringList &c = coverings[size_t(k)];
        const QString limit = s[0] == dash || !claims ? dash : u"45"_s;
        out.insert(out.end(), {{373, b + formula, s[0]}, {813, b, s[1]}, {813, b + 26, s[2]}, {813, b + 50, s[3]},
                               {1037, b, limit}, {1094, b, limit}, {813, b + 101, c[0]}, {813, b + 125, c[1]},
                               {813, b + 176, c[2]}, {813, b + last, c[3]}});
    }
    return out;
}

// 007, 008 (with the impact limits "60") and 013, 014: blocks A, B, A, B; the blocks of a
// configuration no room has claim no limit.
std::vector<At> roomPage(const QString &limit, bool impact, const QStringList &a, const QStringList &bValues)
{
    std::vector<At> out;
    for (const int b : {383, 783, 1033, 1434}) {
        const bool configA = b == 383 || b == 1033;
        const QStringList &v = configA ? a : bValues;
        const bool absent = v == noConfigA || v == noCoverings;
        const QString airborne = absent ? dash : limit, impactLimit = absent ? dash : u"60"_s;
        out.insert(out.end(), {{373, b + 26, slabTexts[0]}, {813, b, slabTexts[1]}, {813, b + 26, slabTexts[2]},
                               {813, b + 50, slabTexts[3]}, {1037, b, airborne}, {1094, b, airborne},
                               {813, b + 101, v[0]}, {813, b + 125, v[1]}, {813, b + 176, v[2]}, {813, b + 201, v[3]}});
        if (impact)
            out.insert(out.end(), {{1037, b + 176, impactLimit}, {1094, b + 176, impactLimit}});
        if (configA)
            out.insert(out.end(), {{813, b + 253, v[4]}, {813, b + 278, v[5]}, {813, b + 328, v[6]}, {813, b + 353, v[7]}});
    }
    return out;
}

} // namespace

class DbhrPages : public DbhrTest
{
public:
    // Every value of the form set and distinct, every step reached.
    void fullProject(int type)
    {
        buildingType(type);
        f().Datos_Text01(0).setText(u"Edificio Prueba"_s);
        separatingWall(7, {u"ENL +"_s, {}, {}, u"+ ENL"_s}, {u"LHD-115"_s, {}, {}}, 150, 45);
        separatingWall(8, {{}, {}, u"+ AP +"_s, {}}, {u"LHD-70"_s, {}, u"LHD-70"_s}, 120, 50);
        separatingWall(10, {u"ENL +"_s, {}, {}, u"+ ENL"_s}, {u"LP-115"_s, {}, {}}, 165, 47);
        separatingWall(11, {u"ENL +"_s, {}, {}, u"+ ENL"_s}, {u"LHD-90"_s, {}, {}}, 110, 43);
        slab(u"Unidireccional 25 cm"_s, u"320"_s, u"56"_s, 70);
        coverings({u"8"_s, u"22"_s, u"4"_s, u"7"_s}, {u"6"_s, u"20"_s, u"5"_s, u"9"_s, u"3"_s});
        installationRoom(2, {1, 0, u"LP-A"_s, 140, 56, u"11 12 13 14 15 16 17 18 19 20"_s});
        installationRoom(3, {1, 1, u"LP-C"_s, 130, 57, u"31 32 33 34 35 36 37 38 39 40"_s});
        installationRoom(4, {2, 1, {}, 0, 0, {}, true, {3, 16, 2, 5}});
        envelopeElements();
    }

    // The element pages' answers and solutions: party walls 2 and 4, facade 10, roof 1 and the
    // floor over outdoor air, with their requirements.
    void envelopeElements()
    {
        chooser::Form3 &f3 = form3();
        for (int t : {2, 4}) {
            f().Paso04_Option01(t).setValue(true);
            f3.Paso04_ME_Combo01(t).addItem(u"LP-M%1"_s.arg(t));
            f3.Paso04_ME_Combo01(t).setListIndex(0);
            f3.Paso04_ME_Label07(t).setCaption(u"+ AT +"_s);
            f3.Paso04_ME_Combo02(t).addItem(u"LHD-M"_s);
            f3.Paso04_ME_Combo02(t).setListIndex(0);
            f3.Paso04_ME_Label09(t).setCaption(u"+ ENL"_s);
        }
        ctx->req.ldAsClassified = 65;
        f().Paso02_OptionA(10).setValue(true);
        f3.Paso02_FC_Label01(10).setCaption(u"RE +"_s);
        f3.Paso02_FC_Combo01(10).addItem(u"LP-F"_s);
        f3.Paso02_FC_Combo01(10).setListIndex(0);
        f3.Paso02_FC_Label02(10).setCaption(u"+ AT +"_s);
        f3.Paso02_FC_Label03(10).setCaption(u"+ ENL"_s);
        ctx->req.Paso02_D2m_nT_Atr[10] = 37;
        f().Paso03_Option04(1).setValue(true);
        f3.Paso03_QB_Label6(1).setCaption(u"SF + MA + (CS) + I + (CS) + AT + (B) + FP +"_s);
        f3.Paso03_QB_Combo01(1).addItem(u"FU-30"_s);
        f3.Paso03_QB_Combo01(1).setListIndex(0);
        f3.Paso03_QB_Label10(1).setCaption(u"+ ENL"_s);
        ctx->req.Paso03_D2m_nT_Atr[1] = 41;
        f().Paso06_Option01(1).setValue(true);
        f3.Paso06_ST_Label6(1).setCaption(u"P + NM +"_s);
        f3.Paso06_ST_Combo01(1).addItem(u"FR-25"_s);
        f3.Paso06_ST_Combo01(1).setListIndex(0);
        f3.Paso06_ST_Label10(1).setCaption(u"+ RF"_s);
        ctx->req.Paso06_D2m_nT_Atr = 33;
        ctx->state.Paso06_ST_RA[1] = 45; // the floor chosen
        ctx->req.D2m_nT_Atr_SinAeronaves = 30; // the last facade's, onto a quiet zone: not the floor's
    }

    Recording form(int type, int numPagina)
    {
        Recording r;
        ctx->report.NumPagina = numPagina;
        dbhr::compose(*ctx, r, type);
        return r;
    }
};

// The four building types print the same sequence for the same answers; the numbers run on
// from the building-type report, over the gap of 009 and 010.
TEST_F(DbhrPages, SequenceAndNumbering)
{
    struct Case
    {
        const char *name;
        std::function<void(DbhrPages &)> project;
        QString codes;
    };
    const QString fixed = u"001 002 003 004 005 006 007 008 011 012 013 014"_s;
    const std::vector<Case> cases = {
        {"no element next to a protected room", [](DbhrPages &) {}, fixed},
        {"party walls 2 and 4, facade 10, roofs 1 and 5, floor 1",
         [](DbhrPages &t) {
             t.f().Paso04_Option01(4).setValue(true);
             t.f().Paso04_Option01(2).setValue(true);
             t.f().Paso04_Option02(3).setValue(true);
             t.f().Paso02_OptionA(10).setValue(true);
             t.f().Paso02_OptionB(1).setValue(true);
             t.f().Paso03_Option04(5).setValue(true);
             t.f().Paso03_Option04(1).setValue(true);
             t.f().Paso06_Option01(1).setValue(true);
         },
         fixed + u" 015 015 016 017 017 018"_s},
        {"a floor answered on its third tab only has no page",
         [](DbhrPages &t) {
             t.f().Paso06_Option02(1).setValue(true);
             t.f().Paso06_Option01(3).setValue(true);
         },
         fixed},
    };
    for (const Case &c : cases) {
        for (int type = 0; type <= 3; ++type) {
            ctx.reset();
            SetUp();
            c.project(*this);
            const Recording r = form(type, 5);
            EXPECT_EQ(codes(r).join(u' ').toStdString(), c.codes.toStdString()) << c.name << ", type " << type;
            for (size_t i = 0; i < r.pages.size(); ++i)
                EXPECT_EQ(r.pages[i].number, int(6 + i)) << c.name;
            EXPECT_EQ(ctx->report.NumPagina, 5 + int(r.pages.size())) << c.name;
        }
    }

    // The element pages carry their tab's number, without a blank.
    ctx.reset();
    SetUp();
    cases[1].project(*this);
    const Recording r = form(1, 0);
    QStringList numbers;
    for (const Page &p : r.pages)
        if (const Stamp *s = stampAt(p, 1096, 192))
            numbers << code(p) + u':' + s->text;
    EXPECT_EQ(numbers.join(u' '), u"001:1 002:1 003:1 004:1 015:2 015:4 016:10 017:1 017:5"_s);
}

// The export runs the form right after the building-type report, on one page count.
TEST_F(DbhrPages, FollowsTheBuildingTypeReport)
{
    for (int type = 0; type <= 3; ++type) {
        ctx.reset();
        SetUp();
        buildingType(type);
        Recording r;
        reports::composeReport(*ctx, r, 0);
        qsizetype first = -1;
        for (size_t i = 0; i < r.pages.size(); ++i) {
            EXPECT_EQ(r.pages[i].number, int(i + 1)) << type;
            if (first < 0 && r.pages[i].picture.startsWith(u"00 DBHR/"_s))
                first = qsizetype(i);
        }
        ASSERT_GE(first, 0) << type;
        EXPECT_EQ(r.pages[size_t(first)].picture, u"00 DBHR/DBHR001.jpg"_s);
        EXPECT_EQ(r.pages.size() - size_t(first), 12u) << "the form ends the export";
        EXPECT_EQ(ctx->report.NumPagina, int(r.pages.size()));
    }
}

// Every cell of every page, for each building type, as the form's tables give them.
TEST_F(DbhrPages, CellsOfEveryPageByType)
{
    for (int type = 0; type <= 3; ++type) {
        ctx.reset();
        SetUp();
        fullProject(type);
        const Recording r = form(type, 9); // two-digit page numbers
        const bool tall = type == 0;
        const bool walls = type != 3;            // detached houses have no separating walls
        const bool coverings = type <= 1;        // tall and semi-detached print step 15
        const Wall wall7 = walls ? w7 : noWall, wall10 = walls ? w10 : noWall;
        const Wall wall8 = tall ? w8 : noWall, wall11 = tall ? w11 : noWall;
        const QStringList third = tall ? slabTexts : noSlab;
        const QStringList cov0 = coverings ? coverings0 : noCoverings;
        const QStringList cov1 = coverings ? coverings1 : noCoverings;

        std::map<QString, std::vector<At>> expected;
        expected[u"001"_s] = verticalPage(wall7, wall8, room0, u"50"_s, u"55"_s);
        expected[u"002"_s] = verticalPage(wall10, wall11, room1, u"50"_s, u"55"_s);
        expected[u"003"_s] = verticalPage(wall7, wall8, room0, u"45"_s, u"45"_s);
        expected[u"004"_s] = verticalPage(wall10, wall11, room1, u"45"_s, u"45"_s);
        expected[u"005"_s] = slabPage({slabTexts, slabTexts, third}, {cov0, cov0, tall ? cov0 : noCoverings}, coverings);
        expected[u"006"_s] = slabPage({slabTexts, slabTexts, third}, {cov1, cov1, tall ? cov1 : noCoverings}, coverings);
        expected[u"007"_s] = roomPage(u"55"_s, true, configA0, configB0);
        expected[u"008"_s] = roomPage(u"55"_s, true, configA1, noCoverings);
        const int first = tall ? 383 : 382, formula = tall ? 23 : 26, last = type == 3 ? 202 : 201;
        expected[u"011"_s] = slabPage45(first, formula, last, {slabTexts, slabTexts, third},
                                        {cov0, cov0, tall ? cov0 : noCoverings}, coverings);
        expected[u"012"_s] = slabPage45(first, formula, last, {slabTexts, slabTexts, third},
                                        {cov1, cov1, tall ? cov1 : noCoverings}, coverings);
        expected[u"013"_s] = roomPage(u"45"_s, false, configA0, configB0);
        expected[u"014"_s] = roomPage(u"45"_s, false, configA1, noCoverings);
        const std::vector<At> partyWalls[2] = {
            {{1096, 192, u"2"_s}, {482, 384, u"LP-M2 + AT + LHD-M + ENL"_s}, {1037, 384, u"40"_s}, {1094, 384, u"40"_s}},
            {{1096, 192, u"4"_s}, {482, 384, u"LP-M4 + AT + LHD-M + ENL"_s}, {1037, 384, u"40"_s}, {1094, 384, u"40"_s}}};
        expected[u"016"_s] = {{1096, 192, u"10"_s}, {125, 384, u" 65"_s}, {482, 384, u"RE + LP-F + AT + ENL"_s},
                              {1037, 384, u" 37"_s}, {1094, 384, u" 37"_s}};
        expected[u"017"_s] = {{1096, 192, u"1"_s}, {125, 384, u" 65"_s},
                              {482, 384, u"SF + MA + (CS) + I + (CS) + AT + (B) + FP + FU-30 + ENL"_s},
                              {1037, 384, u" 41"_s}, {1094, 384, u" 41"_s}};
        expected[u"018"_s] = {{125, 384, u" 65"_s}, {482, 384, u"P + NM + FR-25 + RF"_s}, {482, 434, dash},
                              {1037, 384, u" 33"_s}, {1094, 384, u" 33"_s}};

        ASSERT_EQ(codes(r).join(u' '), u"001 002 003 004 005 006 007 008 011 012 013 014 015 015 016 017 018"_s);
        int party = 0;
        for (const Page &p : r.pages) {
            const QString c = code(p);
            QStringList want = lines(c == u"015"_s ? partyWalls[party++] : expected[c]);
            want << u"(170,1681) Edificio Prueba"_s << u"(1101,1681) %1"_s.arg(p.number);
            EXPECT_EQ(stamps(p).join(u'\n').toStdString(), want.join(u'\n').toStdString())
                << "DBHR" << c.toStdString() << ", type " << type;
        }
    }
}

namespace {

// The limits every form page prints in its limit rows, from the top ("proyecto" and "exigido"
// alike): DnT,A of the walls and slabs, L'nT,w at the ceilings, and the required D2m,nT,Atr or
// limit of the element pages as the project below sets them.
const std::map<QString, QStringList> pageLimits = {
    {u"001"_s, {u"50"_s, u"50"_s, u"50"_s, u"55"_s, u"55"_s}},
    {u"002"_s, {u"50"_s, u"50"_s, u"50"_s, u"55"_s, u"55"_s}},
    {u"003"_s, {u"45"_s, u"45"_s, u"45"_s, u"45"_s, u"45"_s}},
    {u"004"_s, {u"45"_s, u"45"_s, u"45"_s, u"45"_s, u"45"_s}},
    {u"005"_s, {u"50"_s, u"65"_s, u"50"_s, u"65"_s, u"50"_s, u"65"_s}},
    {u"006"_s, {u"50"_s, u"65"_s, u"50"_s, u"65"_s, u"50"_s, u"65"_s}},
    {u"007"_s, {u"55"_s, u"60"_s, u"55"_s, u"60"_s, u"55"_s, u"60"_s, u"55"_s, u"60"_s}},
    {u"008"_s, {u"55"_s, u"60"_s, u"55"_s, u"60"_s, u"55"_s, u"60"_s, u"55"_s, u"60"_s}},
    {u"011"_s, {u"45"_s, u"45"_s, u"45"_s}},
    {u"012"_s, {u"45"_s, u"45"_s, u"45"_s}},
    {u"013"_s, {u"45"_s, u"45"_s, u"45"_s, u"45"_s}},
    {u"014"_s, {u"45"_s, u"45"_s, u"45"_s, u"45"_s}},
    {u"015"_s, {u"40"_s}},
    {u"016"_s, {u" 37"_s}},
    {u"017"_s, {u" 41"_s}},
    {u"018"_s, {u" 33"_s}},
};

// A form page's limit rows as "proyecto/exigido", from the top: the stamps in the two limit
// columns of the page.
QString limitRows(const Page &p)
{
    std::map<int, std::pair<QString, QString>> rows;
    for (const Operation &op : p.operations) {
        if (const auto *s = std::get_if<Stamp>(&op)) {
            if (s->x == 1037)
                rows[s->y].first = s->text;
            else if (s->x == 1094)
                rows[s->y].second = s->text;
        }
    }
    QStringList out;
    for (const auto &[y, cells] : rows)
        out << cells.first + u'/' + cells.second;
    return out.join(u' ');
}

} // namespace

// On every page of the form the limit cells of a row block ("proyecto" and "exigido") print the
// limit only where the project has the element, the receiving room, the neighbour and the answer
// behind the block; elsewhere they print "---":
// - a wall the building type does not have, or whose step was never reached;
// - on the pages of protected rooms (001, 002), a wall whose step answered that no protected
//   room gives onto it; the independent semi-detached house, whose steps do not ask, designs its
//   walls for protected rooms and claims them;
// - a slab block towards another unit of use or a common zone where the building type has no
//   units of use above one another (independent semi-detached and detached houses), where step
//   15 was not reached, or where it gave that storey no coverings (no combination found, no
//   under-roof storey);
// - an installation room whose solution the chooser never gave for the tab's answers (configuration
//   A), or whose search found no coverings (configuration B), and a room without a slab.
// Rows that stay keep their limits; a wall whose step was reached keeps them before its values
// are chosen (" 0"). The element pages (015 to 018) are printed only for an element the project
// has, with its limits.
TEST_F(DbhrPages, BlocksOfAbsentElementsClaimNoLimits)
{
    struct Case
    {
        const char *name;
        std::function<void(DbhrPages &)> project;
        // By building type, each page's code and its limit rows from the top: "+" claims the
        // page's limit, "-" prints "---".
        QString pages[4];
    };
    const QString nothing = u"001 ----- 002 ----- 003 ----- 004 ----- 005 ------ 006 ------ 007 -------- "
                            u"008 -------- 011 --- 012 --- 013 ---- 014 ----"_s;
    const auto slab = [](DbhrPages &t) { t.slab(u"Unidireccional 25 cm"_s, u"320"_s, u"56"_s, 70); };
    const auto everyWall = [](DbhrPages &t, bool protectedRoom) {
        for (int step : {7, 8, 10, 11})
            t.separatingWall(step, {u"ENL +"_s, {}, {}, u"+ ENL"_s}, {u"LHD-90"_s, {}, {}}, 110, 43, protectedRoom);
    };
    const std::vector<Case> cases = {
        {"nothing reached", [](DbhrPages &) {}, {nothing, nothing, nothing, nothing}},
        {"step 7 reached, its wall still unvalued; a room not under the roof with its solution; a slab, "
         "step 15 not reached",
         [&](DbhrPages &t) {
             t.separatingWall(7, {u"ENL +"_s, {}, {}, u"+ ENL"_s}, {u"LHD-115"_s, {}, {}}, 0, 0);
             t.installationRoom(2, {1, 0, u"LP-A"_s, 140, 56, u"11 12 13 14 15 16 17 18 19 20"_s});
             slab(t);
         },
         {u"001 ++-++ 002 ----- 003 ++-++ 004 ----- 005 ------ 006 ------ 007 ++--++-- 008 -------- "
          u"011 --- 012 --- 013 +-+- 014 ----"_s,
          u"001 ++-++ 002 ----- 003 ++-++ 004 ----- 005 ------ 006 ------ 007 ++--++-- 008 -------- "
          u"011 --- 012 --- 013 +-+- 014 ----"_s,
          u"001 ++-++ 002 ----- 003 ++-++ 004 ----- 005 ------ 006 ------ 007 ++--++-- 008 -------- "
          u"011 --- 012 --- 013 +-+- 014 ----"_s,
          u"001 ---++ 002 ----- 003 ---++ 004 ----- 005 ------ 006 ------ 007 ++--++-- 008 -------- "
          u"011 --- 012 --- 013 +-+- 014 ----"_s}},
        {"every wall reached, a protected room on each; the room under the roof answered but its wall never "
         "chosen; a slab with the coverings of both storeys",
         [&](DbhrPages &t) {
             everyWall(t, true);
             t.installationRoom(3, {1, 1, u"LP-C"_s, 0, 0, u"31 32 33 34 35 36 37 38 39 40"_s});
             slab(t);
             t.coverings({u"8"_s, u"22"_s, u"4"_s, u"7"_s}, {u"6"_s, u"20"_s, u"5"_s, u"9"_s, u"3"_s});
         },
         {u"001 +++-- 002 +++-- 003 +++-- 004 +++-- 005 ++++++ 006 ++++++ 007 -------- 008 -------- "
          u"011 +++ 012 +++ 013 ---- 014 ----"_s,
          u"001 ++--- 002 ++--- 003 ++--- 004 ++--- 005 ++++-- 006 ++++-- 007 -------- 008 -------- "
          u"011 ++- 012 ++- 013 ---- 014 ----"_s,
          u"001 ++--- 002 ++--- 003 ++--- 004 ++--- 005 ------ 006 ------ 007 -------- 008 -------- "
          u"011 --- 012 --- 013 ---- 014 ----"_s,
          nothing}},
        {"every wall reached, no protected room on any: the pages of habitable rooms keep their limits; the "
         "independent semi-detached house does not ask and claims the protected rooms",
         [&](DbhrPages &t) { everyWall(t, false); },
         {u"001 ----- 002 ----- 003 +++-- 004 +++-- 005 ------ 006 ------ 007 -------- 008 -------- "
          u"011 --- 012 --- 013 ---- 014 ----"_s,
          u"001 ----- 002 ----- 003 ++--- 004 ++--- 005 ------ 006 ------ 007 -------- 008 -------- "
          u"011 --- 012 --- 013 ---- 014 ----"_s,
          u"001 ++--- 002 ++--- 003 ++--- 004 ++--- 005 ------ 006 ------ 007 -------- 008 -------- "
          u"011 --- 012 --- 013 ---- 014 ----"_s,
          nothing}},
        {"a protected room on the walls between dwellings, none on those of the common zones",
         [&](DbhrPages &t) {
             everyWall(t, true);
             t.f().Paso08_OptionA(1).setValue(true);
             t.f().Paso11_OptionA(1).setValue(true);
         },
         {u"001 ++--- 002 ++--- 003 +++-- 004 +++-- 005 ------ 006 ------ 007 -------- 008 -------- "
          u"011 --- 012 --- 013 ---- 014 ----"_s,
          u"001 ++--- 002 ++--- 003 ++--- 004 ++--- 005 ------ 006 ------ 007 -------- 008 -------- "
          u"011 --- 012 --- 013 ---- 014 ----"_s,
          u"001 ++--- 002 ++--- 003 ++--- 004 ++--- 005 ------ 006 ------ 007 -------- 008 -------- "
          u"011 --- 012 --- 013 ---- 014 ----"_s,
          nothing}},
        {"a slab; step 15 gave the intermediate storeys their coverings and has no under-roof storey",
         [&](DbhrPages &t) {
             slab(t);
             t.coverings({u"8"_s, u"22"_s, u"4"_s, u"7"_s});
         },
         {u"001 ----- 002 ----- 003 ----- 004 ----- 005 ++++++ 006 ------ 007 -------- 008 -------- "
          u"011 +++ 012 --- 013 ---- 014 ----"_s,
          u"001 ----- 002 ----- 003 ----- 004 ----- 005 ++++-- 006 ------ 007 -------- 008 -------- "
          u"011 ++- 012 --- 013 ---- 014 ----"_s,
          nothing, nothing}},
        {"a slab; step 15 found no combination for the intermediate storeys nor under the roof",
         [&](DbhrPages &t) {
             slab(t);
             t.coverings({dash, dash, dash, dash}, {dash, dash, dash, dash, dash});
         },
         {nothing, nothing, nothing, nothing}},
        {"a slab; rooms in configuration A whose chooser page was not accepted for their answers, though a "
         "wall and a combination are stored from an earlier choice",
         [&](DbhrPages &t) {
             slab(t);
             Room stale{1, 0, u"LP-A"_s, 140, 56, u"11 12 13 14 15 16 17 18 19 20"_s};
             stale.accepted = false;
             t.installationRoom(1, stale);
             stale.underRoof = 1;
             t.installationRoom(2, stale);
         },
         {nothing, nothing, nothing, nothing}},
        {"a slab, a configuration-B room, a party wall, a facade, a roof and a floor over outdoor air",
         [&](DbhrPages &t) {
             slab(t);
             t.installationRoom(4, {2, 1, {}, 0, 0, {}, true, {3, 16, 2, 5}});
             t.envelopeElements();
         },
         {u"001 ----- 002 ----- 003 ----- 004 ----- 005 ------ 006 ------ 007 --++--++ 008 -------- "
          u"011 --- 012 --- 013 -+-+ 014 ---- 015 + 015 + 016 + 017 + 018 +"_s,
          u"001 ----- 002 ----- 003 ----- 004 ----- 005 ------ 006 ------ 007 --++--++ 008 -------- "
          u"011 --- 012 --- 013 -+-+ 014 ---- 015 + 015 + 016 + 017 + 018 +"_s,
          u"001 ----- 002 ----- 003 ----- 004 ----- 005 ------ 006 ------ 007 --++--++ 008 -------- "
          u"011 --- 012 --- 013 -+-+ 014 ---- 015 + 015 + 016 + 017 + 018 +"_s,
          u"001 ----- 002 ----- 003 ----- 004 ----- 005 ------ 006 ------ 007 --++--++ 008 -------- "
          u"011 --- 012 --- 013 -+-+ 014 ---- 015 + 015 + 016 + 017 + 018 +"_s}},
        {"a slab and a configuration-B room whose search found no coverings",
         [&](DbhrPages &t) {
             slab(t);
             t.installationRoom(4, {2, 1, {}, 0, 0, {}, true, {0, 0, 0, 0}, false});
         },
         {nothing, nothing, nothing, nothing}},
        {"rooms of both configurations under and not under the roof, but no slab chosen",
         [](DbhrPages &t) {
             t.installationRoom(1, {1, 0, u"LP-A"_s, 140, 56, u"11 12 13 14 15 16 17 18 19 20"_s});
             t.installationRoom(2, {1, 1, u"LP-C"_s, 130, 57, u"31 32 33 34 35 36 37 38 39 40"_s});
             t.installationRoom(3, {2, 0, {}, 0, 0, {}, true, {3, 16, 2, 5}});
         },
         {u"001 ---++ 002 ---++ 003 ---++ 004 ---++ 005 ------ 006 ------ 007 -------- 008 -------- "
          u"011 --- 012 --- 013 ---- 014 ----"_s,
          u"001 ---++ 002 ---++ 003 ---++ 004 ---++ 005 ------ 006 ------ 007 -------- 008 -------- "
          u"011 --- 012 --- 013 ---- 014 ----"_s,
          u"001 ---++ 002 ---++ 003 ---++ 004 ---++ 005 ------ 006 ------ 007 -------- 008 -------- "
          u"011 --- 012 --- 013 ---- 014 ----"_s,
          u"001 ---++ 002 ---++ 003 ---++ 004 ---++ 005 ------ 006 ------ 007 -------- 008 -------- "
          u"011 --- 012 --- 013 ---- 014 ----"_s}},
    };
    for (const Case &c : cases) {
        for (int type = 0; type <= 3; ++type) {
            ctx.reset();
            SetUp();
            buildingType(type);
            c.project(*this);
            const Recording r = form(type, 0);
            // The expected rows in the form of the pages' own.
            QStringList want;
            const QStringList words = c.pages[type].split(u' ');
            for (qsizetype k = 0; k + 1 < words.size(); k += 2) {
                const QStringList &limits = pageLimits.at(words[k]);
                QStringList rows;
                for (qsizetype row = 0; row < words[k + 1].size(); ++row) {
                    const QString limit = words[k + 1][row] == u'+' ? limits.value(row) : dash;
                    rows << limit + u'/' + limit;
                }
                want << words[k] + u": "_s + rows.join(u' ');
            }
            QStringList got;
            for (const Page &p : r.pages)
                got << code(p) + u": "_s + limitRows(p);
            EXPECT_EQ(got.join(u" | "_s).toStdString(), want.join(u" | "_s).toStdString()) << c.name << ", type " << type;
        }
    }
}

// The facade, roof and floor pages print the Ld their requirement was classified on: a typed
// 60,4 lies above 60, where the requirement is 32, and is printed so, not as the rounded 60.
TEST_F(DbhrPages, LdAsTheRequirementReadIt)
{
    envelopeElements();
    ctx->req.Paso00_Ld = 60;
    ctx->req.ldAsClassified = 60.4;
    ctx->req.Paso02_D2m_nT_Atr[10] = 32;
    ctx->req.Paso03_D2m_nT_Atr[1] = 32;
    ctx->req.Paso06_D2m_nT_Atr = 32;
    const Recording r = form(0, 0);
    QStringList got;
    for (const Page &p : r.pages) {
        if (const Stamp *ld = stampAt(p, 125, 384))
            got << code(p) + u": Ld"_s + ld->text + u", "_s + limitRows(p);
    }
    EXPECT_EQ(got.join(u" | "_s), u"016: Ld 60,4,  32/ 32 | 017: Ld 60,4,  32/ 32 | 018: Ld 60,4,  32/ 32"_s);
}

// The sheets that print the Ld of an acoustic area chosen for want of the site's say so, naming
// the area's use of land; a typed Ld is the site's and they say nothing of it.
TEST_F(DbhrPages, SheetsSayWhereTheirLdComesFrom)
{
    const QString said = u"El Ld es el que el programa toma para un área acústica de uso terciario, al no conocerse el del "
                         u"emplazamiento (DB HR, apartado 2.1.1)."_s;
    for (const bool area : {false, true}) {
        ctx.reset();
        SetUp();
        steps::startupPaso00(*ctx); // the list of acoustic areas
        f().Paso00_Option01(area ? 1 : 0).setValue(true);
        if (area)
            f().Paso00_combo01.setListIndex(2);
        envelopeElements();
        const Recording r = form(0, 0);
        QStringList got;
        for (const Page &p : r.pages)
            if (const Stamp *s = stampAt(p, 100, 262))
                got << code(p) + u": "_s + s->text;
        const QStringList want =
            area ? QStringList{u"016: "_s + said, u"017: "_s + said, u"018: "_s + said} : QStringList{};
        EXPECT_EQ(got.join(u'\n').toStdString(), want.join(u'\n').toStdString()) << (area ? "area" : "typed");
    }
}

// The floor's page claims its D2m,nT,Atr only for a floor chosen that reaches the minimum RA of
// an opaque element for it (39 dBA at 32); otherwise its project cell prints "---".
TEST_F(DbhrPages, TheFloorClaimsOnlyWhatItReaches)
{
    envelopeElements();
    ctx->req.Paso06_D2m_nT_Atr = 32;
    for (const auto &[ra, claimed] : std::vector<std::pair<int, QString>>{{39, u" 32"_s}, {38, u"---"_s}, {0, u"---"_s}}) {
        ctx->state.Paso06_ST_RA[1] = ra;
        const Recording r = form(0, 0);
        ASSERT_FALSE(r.pages.empty());
        const Page &floor = r.pages.back();
        ASSERT_EQ(code(floor), u"018"_s);
        ASSERT_NE(stampAt(floor, 1037, 384), nullptr);
        EXPECT_EQ(stampAt(floor, 1037, 384)->text, claimed) << ra;
        ASSERT_NE(stampAt(floor, 1094, 384), nullptr);
        EXPECT_EQ(stampAt(floor, 1094, 384)->text, u" 32"_s) << "the requirement stands";
    }
}

// A facade answered as not directly exposed to the noise says on its sheet why its requirement
// is below Table 2.1's for the site's Ld; one onto the street says nothing of it.
TEST_F(DbhrPages, AQuietFacadeSaysWhyItsRequirementIsLower)
{
    const QString said = u"Fachada no expuesta directamente al ruido (a zona tranquila, a patio de manzana o a patio de "
                         u"luz).\r\nSu exigencia es la de la tabla 2.1 para un Ld 10 dBA menor que el del emplazamiento, "
                         u"%1 dBA (DB HR, apartado 2.1.1)."_s;
    struct Case
    {
        double ld;
        int kind; // the facade kind's list index: 0 onto a quiet zone
        QString note;
    };
    const Case cases[] = {
        {66, 0, said.arg(u"56"_s)},
        {60.4, 0, said.arg(u"50,4"_s)},
        {66, 1, {}},
    };
    for (const Case &c : cases) {
        ctx.reset();
        SetUp();
        envelopeElements();
        ctx->req.ldAsClassified = c.ld;
        ui::ComboBox &kind = f().Paso02_Combo01(10);
        kind.addItem(u"Fachada exterior a zona tranquila, a patio de manzana o a patio de luz"_s);
        kind.addItem(u"Resto de casos"_s);
        kind.setListIndex(c.kind);
        const Recording r = form(0, 0);
        const Page *sheet = pageWith(r, u"00 DBHR/DBHR016.jpg"_s);
        ASSERT_TRUE(sheet);
        const Stamp *note = stampAt(*sheet, 215, 430);
        EXPECT_EQ((note ? note->text : QString()).toStdString(), c.note.toStdString()) << c.ld << ", kind " << c.kind;
        // The roof's sheet has no quiet side.
        EXPECT_EQ(stampAt(*pageWith(r, u"00 DBHR/DBHR017.jpg"_s), 215, 430), nullptr);
    }
}

// A facade's, a roof's or the floor's sheet says what its requirement adds to table 2.1's value at
// the site's Ld: a quiet facade the 10 dBA less it is read at, an aircraft zone its 4 dBA more,
// whether the facade is quiet or not and after a light roof's false ceiling; without either
// nothing is added.
TEST_F(DbhrPages, EachSheetNamesWhatItsRequirementAddsToTable21)
{
    const QString quiet = u"Fachada no expuesta directamente al ruido (a zona tranquila, a patio de manzana o a patio de "
                          u"luz).\r\nSu exigencia es la de la tabla 2.1 para un Ld 10 dBA menor que el del emplazamiento, "
                          u"48 dBA"_s;
    const QString aircraft =
        u"Zona de ruido de aeronaves: su exigencia es la de la tabla 2.1 para el Ld, 30 dBA, más 4 dBA (DB HR, apartado 2.1.1)."_s;
    const QString ceiling = u"Bajo la cubierta, el falso techo de la planta bajo cubierta, con una mejora ΔRA de 3 dBA.\r\n"
                            u"El D2m,nT,Atr en proyecto cuenta con él: RA de la cubierta de 45 dBA, 42 del catálogo y 3 del "
                            u"falso techo."_s;
    struct Case
    {
        const char *name;
        bool aircraftZone;
        int facadeKind; // 0 onto a quiet zone
        bool lightRoof;
        QStringList facade, roof, floor; // the row's second line: the stamps under the formula, top down
    };
    const Case cases[] = {
        {"street facade, heavy roof", false, 1, false, {}, {}, {}},
        {"quiet facade", false, 0, false, {quiet + u" (DB HR, apartado 2.1.1)."_s}, {}, {}},
        {"aircraft zone", true, 1, false, {aircraft}, {aircraft}, {aircraft}},
        {"quiet facade in an aircraft zone", true, 0, false,
         {quiet + u": 30 dBA,\r\nmás 4 dBA por estar en una zona de ruido de aeronaves (DB HR, apartado 2.1.1)."_s}, {aircraft},
         {aircraft}},
        {"light roof", false, 1, true, {}, {ceiling}, {}},
        {"light roof in an aircraft zone", true, 1, true, {aircraft}, {ceiling, aircraft}, {aircraft}},
    };
    const auto underTheFormula = [](const Page &p) {
        QStringList texts;
        for (const Operation &op : p.operations)
            if (const auto *st = std::get_if<Stamp>(&op); st && st->x == 215 && st->y > 384 && st->y < 490)
                texts << st->text;
        return texts;
    };
    for (const Case &c : cases) {
        ctx.reset();
        SetUp();
        buildingType(0);
        if (c.aircraftZone)
            f().Paso00_Option02(0).setValue(true);
        envelopeElements();
        ctx->req.ldAsClassified = 58;
        ctx->req.Paso02_D2m_nT_Atr[10] = 30 + (c.aircraftZone ? 4 : 0);
        ctx->req.Paso03_D2m_nT_Atr[1] = 30 + (c.aircraftZone ? 4 : 0);
        ctx->req.Paso06_D2m_nT_Atr = 30 + (c.aircraftZone ? 4 : 0);
        ui::ComboBox &kind = f().Paso02_Combo01(10);
        kind.addItem(u"Fachada exterior a zona tranquila, a patio de manzana o a patio de luz"_s);
        kind.addItem(u"Resto de fachadas"_s);
        kind.setListIndex(c.facadeKind);
        if (c.lightRoof) {
            ctx->state.Paso03_QB_Familia[1] = 13;
            ctx->state.Paso03_QB_RA[1] = 45;
        }
        const Recording r = form(0, 0);
        const Page *facade = pageWith(r, u"00 DBHR/DBHR016.jpg"_s);
        const Page *roof = pageWith(r, u"00 DBHR/DBHR017.jpg"_s);
        const Page *floor = pageWith(r, u"00 DBHR/DBHR018.jpg"_s);
        ASSERT_TRUE(facade && roof && floor) << c.name;
        EXPECT_EQ(underTheFormula(*facade).join(u" | "_s).toStdString(), c.facade.join(u" | "_s).toStdString()) << c.name;
        EXPECT_EQ(underTheFormula(*roof).join(u" | "_s).toStdString(), c.roof.join(u" | "_s).toStdString()) << c.name;
        EXPECT_EQ(underTheFormula(*floor).join(u" | "_s).toStdString(), c.floor.join(u" | "_s).toStdString()) << c.name;
        for (const Page *sheet : {facade, floor}) {
            const Stamp *required = stampAt(*sheet, 1094, 384);
            ASSERT_TRUE(required) << c.name;
            EXPECT_EQ(required->text, c.aircraftZone ? u" 34"_s : u" 30"_s) << c.name;
        }
    }
}

// The installation rooms of one configuration at one element share a row of the form: it prints
// the largest value any of them asks and, with more than one room, names them under the emitter
// and says each value is the largest of theirs (on 007 and on 013); a room without its solution
// (A) or without coverings in the catalogue (B) is named there too, and the row claims no limit.
// The wall rows of 001 claim the rooms in A as their coverings rows do.
TEST_F(DbhrPages, InstallationRoomRowsHoldEveryRoom)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<int, Room>> rooms;
        QString a, b, wall; // the rows of 007 (first blocks) and of 001 (the installation room)
    };
    const QString room2 = u"Sin justificar: recinto 2\r\n"_s;
    const QString noA = u"--- --- --- --- --- --- --- --- | ---/--- ---/---"_s;
    const QString noB = u"--- --- --- --- | ---/--- ---/---"_s;
    const QString largestA = u"Valores de los recintos %1:\r\ncada recubrimiento da el mayor valor\r\nde sus "
                             u"combinaciones escogidas, y así\r\ncumple la de cada recinto."_s;
    const QString leastWall = u"Separadora más desfavorable de\r\nlos recintos %1 (véase abajo)."_s;
    const QString largestB = u"Valores de los recintos %1:\r\ncada recubrimiento da el mayor valor\r\nde los hallados "
                             u"para ellos, y así\r\ncumple lo que pide cada recinto."_s;
    const std::vector<Case> cases = {
        {"two rooms in B, the second asking more of the floor",
         {{1, {2, 0, {}, 0, 0, {}, true, {3, 16, 2, 5}}}, {2, {2, 1, {}, 0, 0, {}, true, {5, 16, 2, 5}}}},
         noA, u" 5  16  2  5 | 55/55 60/60 | "_s + largestB.arg(u"1 y 2"_s), u"---/---"_s},
        {"two rooms in B, the first without coverings in the catalogue",
         {{1, {2, 0, {}, 0, 0, {}, true, {0, 0, 0, 0}, false}}, {3, {2, 0, {}, 0, 0, {}, true, {5, 16, 2, 5}}}},
         noA, u" 5  16  2  5 | ---/--- ---/--- | Sin justificar: recinto 1\r\n(sin recubrimientos en el catálogo)"_s,
         u"---/---"_s},
        {"two rooms in A not under the roof, each asking more of some covering",
         {{2, {1, 0, u"LP-A"_s, 140, 56, u"11 12 13 14 15 16 17 18 19 20"_s}},
          {4, {1, 0, u"LP-B"_s, 150, 58, u"12 11 13 15 15 16 19 18 19 20"_s}}},
         u"12 12 13 15 16 19 18 19 | 55/55 60/60 | "_s + largestA.arg(u"2 y 4"_s), noB, u"55/55 | "_s + leastWall.arg(u"2 y 4"_s)},
        {"three rooms in A not under the roof, one under it",
         {{1, {1, 0, u"LP-A"_s, 140, 56, u"11 12 13 14 15 16 17 18 19 20"_s}},
          {2, {1, 1, u"LP-B"_s, 150, 58, u"30 30 30 30 30 30 30 30 30 30"_s}},
          {3, {1, 0, u"LP-B"_s, 150, 58, u"12 11 13 15 15 16 19 18 19 20"_s}},
          {5, {1, 0, u"LP-B"_s, 150, 58, u"10 10 10 10 10 10 10 10 10 10"_s}}},
         u"12 12 13 15 16 19 18 19 | 55/55 60/60 | "_s + largestA.arg(u"1, 3 y 5"_s), noB,
         u"55/55 | "_s + leastWall.arg(u"1, 3 y 5"_s)},
        {"two rooms in A not under the roof, the second not chosen for its answers",
         {{1, {1, 0, u"LP-A"_s, 140, 56, u"11 12 13 14 15 16 17 18 19 20"_s}},
          {2, {1, 0, u"LP-B"_s, 150, 58, u"12 11 13 15 15 16 19 18 19 20"_s, false}}},
         u"11 12 13 14 16 17 18 19 | ---/--- ---/--- | "_s + room2 + u"(solución sin elegir)"_s, noB,
         u"---/--- | "_s + room2 + u"(solución sin elegir)"_s},
        {"rooms 2 and 5 in B, neither found",
         {{2, {2, 0, {}, 0, 0, {}, true, {0, 0, 0, 0}, false}}, {5, {2, 0, {}, 0, 0, {}, true, {0, 0, 0, 0}, false}}},
         noA, u"--- --- --- --- | ---/--- ---/--- | Sin justificar: recintos 2 y 5\r\n(sin recubrimientos en el catálogo)"_s,
         u"---/---"_s},
    };
    // A row's values, its limits and its notes, if any.
    const auto row = [](const Page &p, int base, const std::vector<int> &valueRows, const std::vector<int> &limitOffsets) {
        QStringList values, limits;
        for (int y : valueRows) {
            const Stamp *v = stampAt(p, 813, base + y);
            values << (v ? v->text : u"(none)"_s);
        }
        for (int y : limitOffsets) {
            const Stamp *a = stampAt(p, 1037, base + y), *b = stampAt(p, 1094, base + y);
            limits << (a ? a->text : u"(none)"_s) + u'/' + (b ? b->text : u"(none)"_s);
        }
        QString out = (values.isEmpty() ? QString() : values.join(u' ') + u" | "_s) + limits.join(u' ');
        // Under the emitter: the rooms left out, then the rooms whose largest values the row holds.
        for (int y : valueRows.empty() ? std::vector<int>{45} : std::vector<int>{70, 120})
            if (const Stamp *note = stampAt(p, 100, base + y))
                out += u" | "_s + note->text;
        return out.toStdString();
    };
    const std::vector<int> aValues = {101, 125, 176, 201, 253, 278, 328, 353}, bValues = {101, 125, 176, 201};
    for (const Case &c : cases) {
        for (int type = 0; type <= 3; ++type) {
            ctx.reset();
            SetUp();
            slab(u"Unidireccional 25 cm"_s, u"320"_s, u"56"_s, 70);
            for (const auto &[tab, room] : c.rooms)
                installationRoom(tab, room);
            const Recording r = form(type, 0);
            const std::string where = std::string(c.name) + ", type " + std::to_string(type);
            for (const QString &picture : {u"00 DBHR/DBHR007.jpg"_s, u"00 DBHR/DBHR013.jpg"_s}) {
                const Page &p = *pageWith(r, picture);
                const std::string at = where + ", " + picture.toStdString();
                // 013 claims 45 for habitable rooms and has no cells for the impact limit.
                const auto sheet = [&](QString text) {
                    if (picture.endsWith(u"013.jpg"_s))
                        text.replace(u"55/55 60/60"_s, u"45/45 (none)/(none)"_s)
                            .replace(u"---/--- ---/---"_s, u"---/--- (none)/(none)"_s);
                    return text.toStdString();
                };
                EXPECT_EQ(row(p, 383, aValues, {0, 176}), sheet(c.a)) << at;
                EXPECT_EQ(row(p, 1033, aValues, {0, 176}), sheet(c.a)) << at << " (activity room)";
                EXPECT_EQ(row(p, 783, bValues, {0, 176}), sheet(c.b)) << at;
                EXPECT_EQ(row(p, 1434, bValues, {0, 176}), sheet(c.b)) << at << " (activity room)";
            }
            EXPECT_EQ(row(*pageWith(r, u"00 DBHR/DBHR001.jpg"_s), 883, {}, {0}), c.wall.toStdString()) << where;
        }
    }
}

// The sheets of vertical walls print, in the rows of the installation rooms, the least favourable
// wall of the rooms in configuration A at their storey; with several rooms they name them and
// list every room's wall below the rows.
TEST_F(DbhrPages, InstallationRoomRowsNameEveryRoomsWall)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<int, Room>> rooms;
        // The row under the roof (002 and 004) and what the sheet prints below it, line by line.
        QString row;
        QStringList below;
    };
    const Room tripleWall{1, 1, u"LP-T"_s, 384, 66, u"1 2 3 4 5 6 7 8 9 10"_s};
    const Room tipoBWall{1, 1, u"LP-B"_s, 312, 62, u"1 2 3 4 5 6 7 8 9 10"_s};
    const QString tripleText = u"ENL + LP-T + AP + LP-T + ENL"_s, tipoBText = u"ENL + LP-B + AP + LP-B + ENL"_s;
    const QString heading = u"Separadoras de los recintos de instalaciones y de actividad situados bajo cubierta"_s;
    const QString criterion = u"Las filas de los recintos de instalaciones y de actividad dan la separadora más desfavorable, la de "
                              u"menor RA y, a igual RA, la de menor masa: la del recinto %1."_s;
    const QString rooms12 = u"Separadora más desfavorable de\r\nlos recintos 1 y 2 (véase abajo)."_s;
    const auto listed = [](int tab, const QString &formula, int m, int ra) {
        return u"Recinto %1: | %2 | m (kg/m²): %3 | RA (dBA): %4"_s.arg(tab).arg(formula).arg(m).arg(ra);
    };
    const std::vector<Case> cases = {
        {"the TRIPLE wall on room 1, the TIPO B wall on room 2",
         {{1, tripleWall}, {2, tipoBWall}},
         tipoBText + u" |  312 |  62 | 55/55 | "_s + rooms12,
         {heading, criterion.arg(2), listed(1, tripleText, 384, 66), listed(2, tipoBText, 312, 62)}},
        {"the other order",
         {{1, tipoBWall}, {2, tripleWall}},
         tipoBText + u" |  312 |  62 | 55/55 | "_s + rooms12,
         {heading, criterion.arg(1), listed(1, tipoBText, 312, 62), listed(2, tripleText, 384, 66)}},
        {"a third room without its solution: named, no limit claimed, the walls listed",
         {{1, tripleWall}, {2, tipoBWall}, {4, {1, 1, u"LP-X"_s, 0, 0, {}}}},
         tipoBText + u" |  312 |  62 | ---/--- | Sin justificar: recinto 4\r\n(solución sin elegir)"_s,
         {heading, criterion.arg(2), listed(1, tripleText, 384, 66), listed(2, tipoBText, 312, 62)}},
        {"one room: its wall, nothing below", {{3, tripleWall}}, tripleText + u" |  384 |  66 | 55/55"_s, {}},
    };
    // The row's wall, mass, RA, limits and note under the emitter.
    const auto row = [](const Page &p, int base) {
        QStringList out;
        for (const auto &[x, y] : std::vector<std::pair<int, int>>{{373, base + 26}, {813, base}, {813, base + 26}}) {
            const Stamp *v = stampAt(p, x, y);
            out << (v ? v->text : u"(none)"_s);
        }
        const Stamp *a = stampAt(p, 1037, base), *b = stampAt(p, 1094, base);
        out << (a ? a->text : u"(none)"_s) + u'/' + (b ? b->text : u"(none)"_s);
        if (const Stamp *note = stampAt(p, 100, base + 45))
            out << note->text;
        return out.join(u" | "_s);
    };
    // What the sheet prints below the rows: the heading, the criterion and a line per room.
    const auto below = [](const Page &p) {
        QStringList out;
        if (const Stamp *h = stampAt(p, 100, 1160))
            out << h->text;
        if (const Stamp *c = stampAt(p, 100, 1186))
            out << c->text;
        for (int y = 1226; y <= 1330; y += 26) {
            QStringList line;
            for (int x : {100, 373, 813, 980})
                if (const Stamp *t = stampAt(p, x, y))
                    line << t->text;
            if (!line.isEmpty())
                out << line.join(u" | "_s);
        }
        return out;
    };
    for (const Case &c : cases) {
        for (int type : {0, 3}) {
            ctx.reset();
            SetUp();
            for (const auto &[tab, room] : c.rooms)
                installationRoom(tab, room);
            const Recording r = form(type, 0);
            for (const QString &code : {u"002"_s, u"004"_s}) {
                const Page &p = *pageWith(r, u"00 DBHR/DBHR%1.jpg"_s.arg(code));
                const std::string where = std::string(c.name) + ", type " + std::to_string(type) + ", " + code.toStdString();
                QString expected = c.row;
                if (code == u"004"_s)
                    expected.replace(u"55/55"_s, u"45/45"_s);
                EXPECT_EQ(row(p, 883).toStdString(), expected.toStdString()) << where;
                EXPECT_EQ(row(p, 1008).toStdString(), expected.toStdString()) << where << " (activity room)";
                EXPECT_EQ(below(p).join(u'\n').toStdString(), c.below.join(u'\n').toStdString()) << where;
            }
            // The storeys below have no room in configuration A: nothing is listed.
            EXPECT_TRUE(below(*pageWith(r, u"00 DBHR/DBHR001.jpg"_s)).isEmpty()) << c.name;
        }
    }
}

// An installation-room sheet whose rows rest on the least favourable single-leaf element says so
// under its heading: the element, its RA and the single-leaf key of the rows taken, with the rooms
// that took them. Rooms answered "No", or whose rows the sheet does not hold, rest on nothing;
// while no single-leaf element is chosen the sheet says nothing.
TEST_F(DbhrPages, InstallationRoomSheetsSayWhichSingleLeafRowsTheyHold)
{
    struct Case
    {
        const char *name;
        std::vector<EnvelopeElement> envelope;
        std::vector<std::pair<int, Room>> rooms;
        QString notUnderRoof, underRoof; // 007 and 013; 008 and 014
    };
    const auto a = [](int underRoof, int key, bool accepted = true) {
        Room r{1, underRoof, u"LP-A"_s, 140, 56, u"11 12 13 14 15 16 17 18 19 20"_s};
        r.accepted = accepted;
        r.singleLeafKey = key;
        return r;
    };
    const auto b = [](int key, bool found = true) {
        Room r{2, 0, {}, 0, 0, {}, true, {3, 16, 2, 5}, found};
        r.singleLeafKey = key;
        return r;
    };
    const QString facade =
        u"Cerramiento de una sola hoja más desfavorable: fachada nº 1, FC25, RA 41 dBA; se toman las filas "_s;
    const std::vector<Case> cases = {
        {"rooms 1 in A and 2 in B next to the facade",
         {{2, 1, 25, 41}},
         {{1, a(0, 40)}, {2, b(40)}},
         facade + u"de 40 dBA (recintos 1 y 2)."_s,
         {}},
        {"room 1 in A under the roof, 3 in A not under it, 2 in B away from the facade",
         {{2, 1, 25, 41}},
         {{1, a(1, 45)}, {2, b(0)}, {3, a(0, 40)}},
         facade + u"de 40 dBA (recinto 3)."_s,
         facade + u"de 45 dBA (recinto 1)."_s},
        {"rows of two keys on one sheet",
         {{2, 1, 25, 41}},
         {{1, a(0, 40)}, {4, a(0, 45)}, {5, b(40)}},
         facade + u"de 40 dBA (recintos 1 y 5) y de 45 dBA (recinto 4)."_s,
         {}},
        {"rooms whose rows the sheet does not hold",
         {{2, 1, 25, 41}},
         {{1, a(0, 40, false)}, {2, b(40, false)}, {3, a(1, 0)}},
         {},
         {}},
        {"the party wall below the facades, the wall against the ground lowest",
         {{2, 1, 25, 41}, {4, 2, 3, 40}, {5, 3, 1, 39}, {5, 4, 3, 30}},
         {{2, b(40)}},
         u"Cerramiento de una sola hoja más desfavorable: muro nº 3, MT 01, RA 39 dBA; se toman las filas de 40 dBA "
         u"(recinto 2)."_s,
         {}},
        {"no single-leaf element chosen", {{2, 1, 5, 41}}, {{1, a(0, 40)}, {2, b(40)}}, {}, {}},
    };
    for (const Case &c : cases) {
        for (int type = 0; type <= 3; ++type) {
            ctx.reset();
            SetUp();
            slab(u"Unidireccional 25 cm"_s, u"320"_s, u"56"_s, 70);
            for (const EnvelopeElement &e : c.envelope)
                chooseElement(ctx->state, e);
            wizard::computeLeastFavourable(*ctx);
            for (const auto &[tab, room] : c.rooms)
                installationRoom(tab, room);
            const Recording r = form(type, 0);
            for (const auto &[code, said] : std::vector<std::pair<QString, QString>>{
                     {u"007"_s, c.notUnderRoof}, {u"013"_s, c.notUnderRoof}, {u"008"_s, c.underRoof}, {u"014"_s, c.underRoof}}) {
                const Stamp *note = stampAt(*pageWith(r, u"00 DBHR/DBHR%1.jpg"_s.arg(code)), 100, 266);
                EXPECT_EQ((note ? note->text : QString()).toStdString(), said.toStdString())
                    << c.name << ", type " << type << ", " << code.toStdString();
            }
        }
    }
}

// The footer's page number has two digits below 10.
TEST_F(DbhrPages, FooterNumbers)
{
    const Recording r = form(0, 7);
    ASSERT_GE(r.pages.size(), 3u);
    ASSERT_NE(stampAt(r.pages[1], 1101, 1681), nullptr);
    ASSERT_NE(stampAt(r.pages[2], 1101, 1681), nullptr);
    EXPECT_EQ(stampAt(r.pages[1], 1101, 1681)->text, u"09"_s);
    EXPECT_EQ(stampAt(r.pages[2], 1101, 1681)->text, u"10"_s);
}

// The building-type report and the form say one thing. A separating wall the report says no
// protected room gives onto claims no limit of protected rooms on the form; one the report gives
// for protected rooms claims it; the independent semi-detached house reports its wall for
// protected rooms without ringing an answer, and the form claims it. An installation room whose
// report page says its solution was not chosen claims nothing on the form; one with its solution
// claims its limits.
TEST_F(DbhrPages, TheReportAndTheFormSayOneThing)
{
    const QString wallPages[4] = {u"01 Edificios en altura/Pag 08.jpg"_s, u"02 Adosados/Pag 08.jpg"_s,
                                  u"03 Adosados independientes/Pag 08.jpg"_s, {}};
    const QString roomPages[4] = {u"01 Edificios en altura/Pag 22.jpg"_s, u"02 Adosados/Pag 17.jpg"_s,
                                  u"03 Adosados independientes/Pag 15.jpg"_s, u"04 Vivienda aislada/Pag 10.jpg"_s};
    const QString notChosen = u"Solución sin elegir: la partición y los recubrimientos de este recinto no se han elegido."_s;
    for (int type = 0; type <= 3; ++type) {
        for (const bool protectedRoom : {true, false}) {
            for (const bool accepted : {true, false}) {
                ctx.reset();
                SetUp();
                buildingType(type);
                slab(u"Unidireccional 25 cm"_s, u"320"_s, u"56"_s, 70);
                separatingWall(7, {u"ENL +"_s, {}, {}, u"+ ENL"_s}, {u"LHD-115"_s, {}, {}}, 150, 45, protectedRoom);
                Room room{1, 0, u"LP-A"_s, 140, 56, u"11 12 13 14 15 16 17 18 19 20"_s};
                room.accepted = accepted;
                installationRoom(1, room);
                Recording r;
                reports::composeReport(*ctx, r, 0);
                const auto page = [&r](const QString &picture) { return pageWith(r, picture); };
                const std::string where = "type " + std::to_string(type) + (protectedRoom ? ", Si" : ", No")
                                          + (accepted ? ", accepted" : ", not accepted");
                const Page *form001 = page(u"00 DBHR/DBHR001.jpg"_s);
                const Page *form007 = page(u"00 DBHR/DBHR007.jpg"_s);
                ASSERT_TRUE(form001 && form007) << where;

                // What the report says of the wall, and what the form claims for it.
                QString said = u"no wall"_s;
                if (type < 3) {
                    const Page *wall = page(wallPages[type]);
                    ASSERT_TRUE(wall) << where;
                    said = u"not asked"_s;
                    for (const Ring &ring : rings(*wall))
                        said = std::abs(ring.cy - 606.0125) < 0.01 ? u"No"_s : u"Si"_s;
                    EXPECT_EQ(said, type == 2 ? u"not asked"_s : protectedRoom ? u"Si"_s : u"No"_s) << where;
                }
                const bool wallClaims = said == u"Si"_s || said == u"not asked"_s;
                EXPECT_EQ(stampAt(*form001, 1037, 383)->text, wallClaims ? u"50"_s : dash) << where;
                EXPECT_EQ(stampAt(*form001, 1037, 508)->text, wallClaims ? u"50"_s : dash) << where;
                EXPECT_EQ(stampAt(*form001, 1037, 633)->text, dash) << where;

                // What the report says of the installation room, and what the form claims for it.
                const Page *roomA = page(roomPages[type]);
                ASSERT_TRUE(roomA) << where;
                const bool chosen = stampAt(*roomA, 128, 622)->text != notChosen;
                EXPECT_EQ(chosen, accepted) << where;
                EXPECT_EQ(stampAt(*form001, 1037, 883)->text, chosen ? u"55"_s : dash) << where;
                EXPECT_EQ(stampAt(*form007, 1037, 383)->text, chosen ? u"55"_s : dash) << where;
                EXPECT_EQ(stampAt(*form007, 1037, 559)->text, chosen ? u"60"_s : dash) << where;
            }
        }
    }
}

// The slab under the under-roof storey, on the report and on the form: the floor of the under-roof
// storey over it and the ceiling of the storey below under it, the same values on both, for the
// tall building (report page 19) and the semi-detached house (page 15, which also gives the
// ceiling under the roof). The ceiling under the roof is not this slab's.
TEST_F(DbhrPages, TheUnderRoofSlabSaysOneThingOnTheReportAndTheForm)
{
    const QString slabPages[2] = {u"01 Edificios en altura/Pag 19.jpg"_s, u"02 Adosados/Pag 15.jpg"_s};
    // Where each report page prints floor ARA, floor ALw, ceiling ARA and ceiling ALw.
    const std::vector<QPoint> at[2] = {{{322, 372}, {615, 372}, {322, 264}, {615, 264}},
                                       {{322, 372}, {615, 372}, {322, 444}, {615, 444}}};
    for (int type = 0; type <= 1; ++type) {
        ctx.reset();
        SetUp();
        buildingType(type);
        f().RA_Cub_Desf = 55;
        slab(u"Unidireccional 25 cm"_s, u"320"_s, u"56"_s, 70);
        coverings({u"8"_s, u"22"_s, u"4"_s, u"7"_s}, {u"6"_s, u"20"_s, u"5"_s, u"9"_s, u"3"_s});
        Recording r;
        reports::composeReport(*ctx, r, 0);
        const auto page = [&r](const QString &picture) { return pageWith(r, picture); };
        const Page *report = page(slabPages[type]);
        ASSERT_TRUE(report) << type;
        QStringList said;
        for (const QPoint &p : at[type])
            said << (stampAt(*report, p.x(), p.y()) ? stampAt(*report, p.x(), p.y())->text : u"(none)"_s);
        EXPECT_EQ(said, (QStringList{u"6"_s, u"20"_s, u"5"_s, u"9"_s})) << type;
        for (const QString &code : {u"006"_s, u"012"_s}) {
            const Page *form = page(u"00 DBHR/DBHR"_s + code + u".jpg"_s);
            ASSERT_TRUE(form) << type;
            // The first block; the habitable rooms' page stands a pixel higher outside tall buildings.
            const int b = code == u"006"_s || type == 0 ? 383 : 382;
            QStringList claimed;
            for (int dy : {101, 125, 176, 201}) {
                const Stamp *s = stampAt(*form, 813, b + dy);
                claimed << (s ? s->text : u"(none)"_s);
            }
            EXPECT_EQ(claimed, said) << type << " DBHR" << code.toStdString();
        }
    }
}
