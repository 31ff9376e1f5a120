// Separating walls (steps 7, 8, 10 and 11): which wall types the combination tables admit for
// the least favourable envelope (and roof), and the tabulated wall RA each type must reach.
// The four steps share one procedure, driven by one description per step below.

#include "queries/queries.h"

#include "chooser/form3.h"
#include "platform/db/database.h"
#include "queries/levelrules.h"
#include "queries/struck.h"
#include "queries/textnumber.h"
#include "queries/trace.h"
#include "searches/combinationtables.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/words.h"
#include "steps/steps.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace queries {

namespace {

using Buttons = ui::ControlArray<ui::ImageOption> shell::Form1::*;
using ListOf = std::span<int> (*)(Requirements &);
using ValueOf = int &(*)(Requirements &);
using WallsOf = std::vector<TabulatedWall> &(*)(Requirements &);

constexpr int noEnvelopeValue = 10000;

// Which combination tables a reading uses: the tall-building ones (AL), the semi-detached ones
// (AD), the fixed lists of independent semi-detached houses, or none (detached houses).
enum class Group { Tall, SemiDetached, Fixed, None };

struct Table
{
    const char16_t *name = nullptr;
    const char16_t *classColumn = nullptr;
};

// One wall kind of a step: PV03, PV04 with PV05, or one of the PV02 variants.
struct Kind
{
    Table twoLeaf[2];    // F2H table, [tall, semi-detached]; no name: none in that group
    Table singleLeaf[2]; // its F1H partner
    const char16_t *facadeColumn;
    const char16_t *roofColumn;        // under the roof only
    const char16_t *roofElementColumn; // under the roof only
    int buttons[2];                    // type buttons set by this kind; 0 = none
    bool onlyWhenOpen;                 // read only while its button is not at 2
    ValueOf facadeValue;               // may be null: not kept
    ValueOf roofValue;                 // under the roof only
    ListOf list;
    // Trace lines; null = not printed.
    const char16_t *facadeText;
    const char16_t *roofText;
    const char16_t *listText;
    const char16_t *disabledText;
    // PV02 only: the walls of the list, with the least mass the tables ask of each.
    WallsOf pv02Walls;

    bool roofed() const { return roofColumn != nullptr; }
    bool inGroup(int group) const { return twoLeaf[group].name != nullptr; }
};

// The PV02 wall towards a common zone: one table valid for either facade, one value kept.
struct CommonZoneWall
{
    Table table;
    const char16_t *roofColumn;
    const char16_t *roofElementColumn;
    ValueOf facadeValue; // trace only
    ValueOf roofValue;
    ValueOf wall;
    const char16_t *facadeText;
    const char16_t *roofText;
    const char16_t *wallText;
    WallsOf walls; // every wall the table admits, with the least mass it asks
};

struct Step
{
    Buttons buttons;
    bool hidesPV01; // PV01 is never offered on this step
    const char16_t *header[2]; // [tall, other building types]
    std::vector<Kind> kinds;
    // Steps towards a common zone: start from the type chosen on the dwellings' step.
    bool commonZone;
    Buttons dwellingButtons;
    int chooser::Form3::*dwellingAnswer; // the chooser's PV02 answer of that step; 6 = yes
    CommonZoneWall pv02;
};

template<auto Member>
std::span<int> listOf(Requirements &r)
{
    return std::span<int>(r.*Member);
}

template<auto Member>
int &valueOf(Requirements &r)
{
    return r.*Member;
}

template<int Paso, int Shared>
std::vector<TabulatedWall> &wallsOf(Requirements &r)
{
    return r.pv02Walls[Paso][Shared];
}

const char16_t *const pv03Facade = u"PV03 - RA asignado (0 si no hay valor asignable) = ";
const char16_t *const pv03Roof = u"PV03 - RA cub asignado (0 si no hay valor asignable) = ";
const char16_t *const pv03Disabled = u"PV03 - deshabilitado";
const char16_t *const pv45Facade = u"PV04y5 - RA asignado (0 si no hay valor asignable) = ";
const char16_t *const pv45Roof = u"PV04y5 - RA cub asignado (0 si no hay valor asignable) = ";
const char16_t *const pv45Disabled = u"PV04 y 5 - deshabilitados";

const Step &paso07()
{
    static const Step step{
        &shell::Form1::Paso07_Option01,
        false,
        {u"PASO 7: Separadoras entre viviendas", u"PASO 7: Separadoras entre viviendas - Ed. Adosados"},
        {
            {{{u"01_AL_PL_Aviv_F2H", u"Campo25"}, {u"27_AD_PL_Aviv_F2H", u"Campo25"}},
             {{u"02_AL_PL_Aviv_F1H", u"Campo25"}, {u"28_AD_PL_Aviv_F1H", u"Campo25"}},
             u"Campo17", nullptr, nullptr, {3, 0}, false,
             valueOf<&Requirements::Paso07_PV03_RA_Asignado>, nullptr,
             listOf<&Requirements::Paso07_Consulta1_PV03_Ra_Pared>,
             pv03Facade, nullptr, u"Paso07_Consulta1_PV03_Ra_Pared = ", pv03Disabled, nullptr},
            {{{u"03_AL_PL_Bviv_F2H", u"Campo41"}, {u"29_AD_PL_Bviv_F2H", u"Campo28"}},
             {{u"04_AL_PL_Bviv_F1H", u"Campo28"}, {u"30_AD_PL_Bviv_F1H", u"Campo28"}},
             u"Campo20", nullptr, nullptr, {4, 5}, false,
             valueOf<&Requirements::Paso07_PV04y5_RA_Asignado>, nullptr,
             listOf<&Requirements::Paso07_Consulta1_PV04y5_Ra_Pared>,
             pv45Facade, nullptr, u"Paso07_Consulta1_PV04y5_Ra_Pared = ", pv45Disabled, nullptr},
            {{{u"05_AL_PL_Cviv_F2H", u"Campo25"}, {u"31_AD_PL_Cviv_F2H", u"Campo25"}},
             {{u"06_AL_PL_Cviv_F1H", u"Campo25"}, {u"32_AD_PL_Cviv_F1H", u"Campo25"}},
             u"Campo17", nullptr, nullptr, {0, 0}, false,
             valueOf<&Requirements::Paso07_PV02noZC_RA_Asignado>, nullptr,
             listOf<&Requirements::Paso07_Consulta1_PV02noZC_Ra_Pared>,
             nullptr, nullptr, u"Paso07_Consulta1_PV02noZC_Ra_Pared = ", nullptr, wallsOf<7, 0>},
            {{{u"07_AL_PL_CvivSizcC_F2H", u"Campo25"}, {}},
             {{u"08_AL_PL_CvivSizcC_F1H", u"Campo25"}, {}},
             u"Campo17", nullptr, nullptr, {0, 0}, false,
             valueOf<&Requirements::Paso07_PV02siZC_RA_Asignado>, nullptr,
             listOf<&Requirements::Paso07_Consulta1_PV02siZC_Ra_Pared>,
             nullptr, nullptr, u"Paso07_Consulta1_PV02siZC_Ra_Pared = ", nullptr, wallsOf<7, 1>},
        },
        false, nullptr, nullptr, {},
    };
    return step;
}

const Step &paso10()
{
    static const Step step{
        &shell::Form1::Paso10_Option01,
        true,
        {u"PASO 10: SEPARADORAS ENTRE VIVIENDAS BAJO CUBIERTA",
         u"PASO 10: SEPARADORAS ENTRE VIVIENDAS BAJO CUBIERTA - Ed. Adosados"},
        {
            {{{u"14_AL_BC_Aviv_F2H", u"Campo29"}, {u"33_AD_BC_Aviv_F2H", u"Campo29"}},
             {{u"15_AL_BC_Aviv_F1H", u"Campo29"}, {u"34_AD_BC_Aviv_F1H", u"Campo29"}},
             u"Campo21", u"Campo13", u"Campo15", {3, 0}, false,
             valueOf<&Requirements::Paso10_PV03_RA_Asignado>, valueOf<&Requirements::Paso10_PV03_RA_Cub_Asignado>,
             listOf<&Requirements::Paso10_Consulta1_PV03_Ra_Pared>,
             pv03Facade, pv03Roof, u"Paso10_Consulta1_PV03_Ra_Pared = ", pv03Disabled, nullptr},
            {{{u"16_AL_BC_Bviv_F2H", u"Campo32"}, {u"35_AD_BC_Bviv_F2H", u"Campo32"}},
             {{u"17_AL_BC_Bviv_F1H", u"Campo32"}, {u"36_AD_BC_Bviv_F1H", u"Campo32"}},
             u"Campo24", u"Campo16", u"Campo18", {4, 5}, false,
             valueOf<&Requirements::Paso10_PV04y5_RA_Asignado>, valueOf<&Requirements::Paso10_PV04y5_RA_Cub_Asignado>,
             listOf<&Requirements::Paso10_Consulta1_PV04y5_Ra_Pared>,
             pv45Facade, pv45Roof, u"Paso10_Consulta1_PV04y5_Ra_Pared = ", pv45Disabled, nullptr},
            {{{u"18_AL_BC_Cviv_F2H", u"Campo29"}, {u"37_AD_BC_Cviv_F2H", u"Campo29"}},
             {{u"19_AL_BC_Cviv_F1H", u"Campo29"}, {u"38_AD_BC_Cviv_F1H", u"Campo29"}},
             u"Campo21", u"Campo13", u"Campo15", {0, 0}, false,
             valueOf<&Requirements::Paso10_PV02noZC_RA_Asignado>, valueOf<&Requirements::Paso10_PV02noZC_RA_Cub_Asignado>,
             listOf<&Requirements::Paso10_Consulta1_PV02noZC_Ra_Pared>,
             u"PV02 - RAnoZC asignado (0 si no hay valor asignable) = ",
             u"PV02 - RAnozc cub asignado (0 si no hay valor asignable) = ",
             u"Paso10_Consulta1_PV02noZC_Ra_Pared = ", nullptr, wallsOf<10, 0>},
            {{{u"20_AL_BC_CvivSizcC_F2H", u"Campo29"}, {}},
             {{u"21_AL_BC_CvivSizcC_F1H", u"Campo29"}, {}},
             u"Campo21", u"Campo13", u"Campo15", {0, 0}, false,
             valueOf<&Requirements::Paso10_PV02siZC_RA_Asignado>, valueOf<&Requirements::Paso10_PV02siZC_RA_Cub_Asignado>,
             listOf<&Requirements::Paso10_Consulta1_PV02siZC_Ra_Pared>,
             u"PV02 - RAsiZC asignado (0 si no hay valor asignable) = ",
             u"PV02 - RAsizc cub asignado (0 si no hay valor asignable) = ",
             u"Paso10_Consulta1_PV02siZC_Ra_Pared = ", nullptr, wallsOf<10, 1>},
        },
        false, nullptr, nullptr, {},
    };
    return step;
}

const Step &paso08()
{
    static const Step step{
        &shell::Form1::Paso08_Option01,
        true,
        {u"PASO 8: Separadoras entre viviendas y zonas comunes", u"PASO 8: Separadoras entre viviendas y zonas comunes"},
        {
            {{{u"09_AL_PL_Azc_F2H", u"Campo25"}, {}},
             {{u"10_AL_PL_Azc_F1H", u"Campo25"}, {}},
             u"Campo17", nullptr, nullptr, {3, 0}, true,
             valueOf<&Requirements::Paso08_PV03_RA_Asignado>, nullptr,
             listOf<&Requirements::Paso08_Consulta1_PV03_Ra_Pared>,
             pv03Facade, nullptr, u"Paso08_Consulta1_PV03_Ra_Pared = ", pv03Disabled, nullptr},
            {{{u"11_AL_PL_Bzc_F2H", u"Campo28"}, {}},
             {{u"12_AL_PL_Bzc_F1H", u"Campo28"}, {}},
             u"Campo20", nullptr, nullptr, {4, 5}, false,
             valueOf<&Requirements::Paso08_PV04y5_RA_Asignado>, nullptr,
             listOf<&Requirements::Paso08_Consulta1_PV04y5_Ra_Pared>,
             pv45Facade, nullptr, u"Paso08_Consulta1_PV04y5_Ra_Pared = ", pv45Disabled, nullptr},
        },
        true, &shell::Form1::Paso07_Option01, &chooser::Form3::Paso07_PV02_Resp,
        {{u"13_AL_PL_Czc_F1y2H", u"Campo18"}, nullptr, nullptr, nullptr, nullptr,
         valueOf<&Requirements::Paso08_Consulta1_PV02_Ra_Pared>,
         nullptr, nullptr, u"Paso08_Consulta1_PV02_Ra_Pared = ", wallsOf<8, 0>},
    };
    return step;
}

const Step &paso11()
{
    static const Step step{
        &shell::Form1::Paso11_Option01,
        true,
        {u"PASO 11: Separadoras entre viviendas y zonas comunes bajo cubierta",
         u"PASO 11: Separadoras entre viviendas y zonas comunes bajo cubierta"},
        {
            {{{u"22_AL_BC_Azc_F2H", u"Campo29"}, {}},
             {{u"23_AL_BC_Azc_F1H", u"Campo29"}, {}},
             u"Campo21", u"Campo13", u"Campo15", {3, 0}, true,
             valueOf<&Requirements::Paso11_PV03_RA_Asignado>, valueOf<&Requirements::Paso11_PV03_RA_Cub_Asignado>,
             listOf<&Requirements::Paso11_Consulta1_PV03_Ra_Pared>,
             pv03Facade, pv03Roof, u"Paso11_Consulta1_PV03_Ra_Pared = ", pv03Disabled, nullptr},
            {{{u"24_AL_BC_Bzc_F2H", u"Campo32"}, {}},
             {{u"25_AL_BC_Bzc_F1H", u"Campo32"}, {}},
             u"Campo24", u"Campo16", u"Campo18", {4, 5}, false,
             valueOf<&Requirements::Paso11_PV04y5_RA_Asignado>, valueOf<&Requirements::Paso11_PV04y5_RA_Cub_Asignado>,
             listOf<&Requirements::Paso11_Consulta1_PV04y5_Ra_Pared>,
             pv45Facade, pv45Roof, u"Paso11_Consulta1_PV04y5_Ra_Pared = ", pv45Disabled, nullptr},
        },
        true, &shell::Form1::Paso10_Option01, &chooser::Form3::Paso10_PV02_Resp,
        {{u"26_AL_BC_Czc_F1y2H", u"Campo22"}, u"Campo13", u"Campo15",
         valueOf<&Requirements::Paso11_PV02_RA_Asignado>, valueOf<&Requirements::Paso11_PV02_RA_Cub_Asignado>,
         valueOf<&Requirements::Paso11_Consulta1_PV02_Ra_Pared>,
         u"PV02 - RA asignado (0 si no hay valor asignable) = ",
         u"PV02 - RA cub asignado (0 si no hay valor asignable) = ", u"Paso11_Consulta1_PV02_Ra_Pared = ",
         wallsOf<11, 0>},
    };
    return step;
}

QString str(const char16_t *text)
{
    return QString::fromUtf16(text);
}

QString num(int value)
{
    return QString::number(value);
}

// The envelope the tables are read for.
enum class Envelope { SingleLeaf, TwoLeafOnly, Unknown };

Envelope envelopeOf(const shell::Form1 &f)
{
    if (f.RA1H_Desf < noEnvelopeValue)
        return Envelope::SingleLeaf;
    if (f.RA2H_Desf < noEnvelopeValue)
        return Envelope::TwoLeafOnly;
    return Envelope::Unknown;
}

// The largest value of the scan's first column not above the limit, 0 when none; Nulls never
// count.
int largestNotAbove(AppContext &ctx, const QString &sql, const QString &column, int limit)
{
    int kept = 0;
    for (db::RecordSet rs = ctx.cnn.execute(sql); !rs.eof(); rs.moveNext()) {
        const db::Value v = rs.field(column);
        if (v.isNull())
            continue;
        const int value = v.toInt16();
        if (value <= limit && value > kept)
            kept = value;
    }
    return kept;
}

// Adds a wall value to a list: the first free element takes it; 0 is never kept, and a full
// list keeps the values it has. True when the value was kept.
bool addToList(std::span<int> list, int value)
{
    if (value == 0)
        return false;
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i] == 0) {
            list[i] = value;
            return true;
        }
    }
    return false;
}

// The least wall mass (Campo3) of the rows of a single-leaf wall's table that meet where; 0 when
// none gives one.
int leastMass(AppContext &ctx, const QString &table, const QString &where)
{
    int least = 0;
    for (db::RecordSet rs = ctx.cnn.execute(u"SELECT Campo3 FROM "_s + table + u" WHERE "_s + where); !rs.eof(); rs.moveNext()) {
        const db::Value v = rs.field(u"Campo3"_s);
        if (!v.isNull() && (least == 0 || v.toInt16() < least))
            least = v.toInt16();
    }
    return least;
}

bool listFull(std::span<int> list)
{
    return list.size() < 2 || list.back() != 0;
}

int wallValue(const db::RecordSet &rs)
{
    const db::Value v = rs.field(u"Campo2"_s);
    return v.isNull() ? 0 : v.toInt16();
}

class Reading
{
public:
    Reading(AppContext &ctx, const Step &step, int group, int clase)
        : m_ctx(ctx)
        , m_f(*ctx.form1)
        , m_step(step)
        , m_group(group)
        , m_clase(num(clase))
    {
    }

    ui::ImageOption &button(int i) const { return (m_f.*m_step.buttons)(i); }

    void enable(const Kind &kind) const
    {
        for (int b : kind.buttons) {
            // A common-zone step never lifts what the dwellings' step ruled out.
            if (b != 0 && !(m_step.commonZone && button(b).value() == 2))
                button(b).setValue(0);
        }
    }

    void disable(const Kind &kind) const
    {
        for (int b : kind.buttons) {
            if (b != 0)
                button(b).setValue(2);
        }
    }

    void read(const Kind &kind, Envelope envelope) const
    {
        if (kind.onlyWhenOpen && button(kind.buttons[0]).value() == 2)
            return;
        if (envelope == Envelope::TwoLeafOnly)
            readTwoLeaf(kind);
        else if (envelope == Envelope::SingleLeaf)
            readSingleLeaf(kind);
    }

private:
    // The rows of the least favourable roof's element.
    QString onRoofElement(const char16_t *column) const
    {
        return searches::textEquals(str(column), m_f.RA_Cub_Desf_Elem_constr);
    }

    // The largest tabulated roof RA not above the least favourable roof, among the rows of the
    // roof's element (and of the facade value, where one was found first).
    int roofValue(const Kind &kind, const Table &table, const QString &facadeTerm = QString()) const
    {
        const QString roof = str(kind.roofColumn);
        const QString sql = u"SELECT DISTINCT "_s + roof + u" FROM "_s + str(table.name) + u" WHERE "_s + facadeTerm
            + str(table.classColumn) + u" <= "_s + m_clase + u" AND "_s + onRoofElement(kind.roofElementColumn)
            + u" ORDER BY "_s + roof + u" DESC"_s;
        const int r = largestNotAbove(m_ctx, sql, roof, m_f.RA_Cub_Desf);
        kind.roofValue(m_ctx.req) = r;
        return r;
    }

    QString roofCondition(const Kind &kind, int r) const
    {
        // The roof's RA among the rows of its element: another element may tabulate the same RA.
        return kind.roofed()
                   ? u" AND "_s + str(kind.roofColumn) + u" = "_s + num(r) + u" AND "_s + onRoofElement(kind.roofElementColumn)
                   : QString();
    }

    // Two-leaf envelope only: the F2H table alone.
    void readTwoLeaf(const Kind &kind) const
    {
        const Table &table = kind.twoLeaf[m_group];
        const int r = kind.roofed() ? roofValue(kind, table) : 0;
        db::RecordSet rs = m_ctx.cnn.execute(u"SELECT DISTINCT Campo2 FROM "_s + str(table.name) + u" WHERE "_s
                                             + str(table.classColumn) + u" <= "_s + m_clase + roofCondition(kind, r));
        if (rs.eof()) {
            disable(kind);
            return;
        }
        const std::span<int> list = kind.list(m_ctx.req);
        for (; !rs.eof() && !listFull(list); rs.moveNext()) {
            const int c = wallValue(rs);
            if (addToList(list, c) && kind.pv02Walls)
                kind.pv02Walls(m_ctx.req).push_back(
                    {c, leastMass(m_ctx, str(table.name), u"Campo2 = "_s + num(c) + u" AND "_s + str(table.classColumn)
                                                              + u" <= "_s + m_clase + roofCondition(kind, r))});
        }
        enable(kind);
    }

    // A single-leaf element exists: the F1H table keyed by the facade value, each wall value
    // confirmed by its F2H partner.
    void readSingleLeaf(const Kind &kind) const
    {
        const Table &single = kind.singleLeaf[m_group];
        const Table &partner = kind.twoLeaf[m_group];
        const QString facade = str(kind.facadeColumn);
        // The facade value among the rows whose roof fits, the roof value among those of the facade.
        QString roofFits;
        if (kind.roofed())
            roofFits = u" AND "_s + onRoofElement(kind.roofElementColumn) + u" AND "_s + str(kind.roofColumn) + u" > 0 AND "_s + str(kind.roofColumn) + u" <= "_s + num(m_f.RA_Cub_Desf);
        const int v = largestNotAbove(m_ctx,
                                      u"SELECT DISTINCT "_s + facade + u" FROM "_s + str(single.name) + u" WHERE "_s
                                          + str(single.classColumn) + u" <= "_s + m_clase + roofFits + u" ORDER BY "_s
                                          + facade + u" DESC"_s,
                                      facade, m_f.RA1H_Desf);
        kind.facadeValue(m_ctx.req) = v;
        const int r = kind.roofed() ? roofValue(kind, single, facade + u" = "_s + num(v) + u" AND "_s) : 0;
        if (v < 1 || (kind.roofed() && r < 1)) {
            disable(kind);
            return;
        }
        const std::span<int> list = kind.list(m_ctx.req);
        for (db::RecordSet walls = m_ctx.cnn.execute(u"SELECT DISTINCT Campo2 FROM "_s + str(single.name) + u" WHERE "_s
                                                     + facade + u" = "_s + num(v) + roofCondition(kind, r) + u" AND "_s
                                                     + str(single.classColumn) + u" <= "_s + m_clase);
             !walls.eof() && !listFull(list); walls.moveNext()) {
            const int c = wallValue(walls);
            if (c == 0)
                continue;
            const bool partnered = !m_ctx.cnn
                                        .execute(u"SELECT * FROM "_s + str(partner.name) + u" WHERE Campo2 = "_s + num(c)
                                                 + roofCondition(kind, r) + u" AND "_s + str(partner.classColumn)
                                                 + u" <= "_s + m_clase)
                                        .eof();
            if (partnered && addToList(list, c) && kind.pv02Walls) {
                // The mass both tables ask: the searches read the wall in each.
                const int single1 = leastMass(m_ctx, str(single.name),
                                              facade + u" = "_s + num(v) + roofCondition(kind, r) + u" AND Campo2 = "_s
                                                  + num(c) + u" AND "_s + str(single.classColumn) + u" <= "_s + m_clase);
                const int pair = leastMass(m_ctx, str(partner.name),
                                           u"Campo2 = "_s + num(c) + roofCondition(kind, r) + u" AND "_s
                                               + str(partner.classColumn) + u" <= "_s + m_clase);
                kind.pv02Walls(m_ctx.req).push_back({c, std::max(single1, pair)});
            }
        }
        if (list[1] != 0)
            enable(kind);
        else
            disable(kind);
    }

public:
    // The PV02 wall towards a common zone, whatever the facade.
    void readCommonZoneWall() const
    {
        const CommonZoneWall &w = m_step.pv02;
        QString where;
        if (w.roofColumn) {
            const QString roof = str(w.roofColumn);
            const int r = largestNotAbove(m_ctx,
                                          u"SELECT DISTINCT "_s + roof + u" FROM "_s + str(w.table.name) + u" WHERE "_s
                                              + str(w.table.classColumn) + u" <= "_s + m_clase + u" AND "_s
                                              + onRoofElement(w.roofElementColumn) + u" ORDER BY "_s + roof + u" DESC"_s,
                                          roof, m_f.RA_Cub_Desf);
            w.roofValue(m_ctx.req) = r;
            where = roof + u" = "_s + num(r) + u" AND "_s + onRoofElement(w.roofElementColumn) + u" AND "_s;
        }
        db::RecordSet rs = m_ctx.cnn.execute(u"SELECT DISTINCT Campo2 FROM "_s + str(w.table.name) + u" WHERE "_s + where
                                             + str(w.table.classColumn) + u" <= "_s + m_clase
                                             + u" ORDER BY Campo2 DESC"_s);
        if (rs.eof()) {
            button(2).setValue(2);
            return;
        }
        // The last row, the smallest wall RA of the qualifying rows, is what stays.
        for (; !rs.eof(); rs.moveNext()) {
            const int c = wallValue(rs);
            w.wall(m_ctx.req) = c;
            button(2).setValue(0);
            if (c != 0)
                w.walls(m_ctx.req).push_back(
                    {c, leastMass(m_ctx, str(w.table.name),
                                  where + u"Campo2 = "_s + num(c) + u" AND "_s + str(w.table.classColumn) + u" <= "_s + m_clase)});
        }
    }

private:
    AppContext &m_ctx;
    shell::Form1 &m_f;
    const Step &m_step;
    int m_group;
    QString m_clase;
};

// ---- Why a step offers no wall type ----------------------------------------------------------

// Where a step is told by its number as the step menu shows it (step 10 is the menu's 9).
QString shownStep(int paso)
{
    return num(paso >= 10 ? paso - 1 : paso);
}

bool anyRow(AppContext &ctx, const QString &table, const QString &where)
{
    return !ctx.cnn.execute(u"SELECT * FROM "_s + table + u" WHERE "_s + where).eof();
}

// The type buttons (1..5) a reading could open: on a step towards a common zone, those the
// dwellings' step left open.
using Open = std::array<bool, 6>;

// The kind's button, PV02 for the kinds that set none.
bool isOpen(const Kind &kind, const Open &open)
{
    return open[std::size_t(kind.buttons[0] != 0 ? kind.buttons[0] : 2)];
}

// The tables of the step that key on the roof, each with its roof and element columns.
struct RoofTable
{
    QString table, roof, element;
};

std::vector<RoofTable> roofTables(const Step &step, int g, const Open &open)
{
    std::vector<RoofTable> tables;
    for (const Kind &kind : step.kinds) {
        if (!kind.roofed() || !kind.inGroup(g) || !isOpen(kind, open))
            continue;
        for (const Table *t : {&kind.twoLeaf[g], &kind.singleLeaf[g]})
            tables.push_back({str(t->name), str(kind.roofColumn), str(kind.roofElementColumn)});
    }
    if (step.commonZone && step.pv02.roofColumn && open[2])
        tables.push_back({str(step.pv02.table.name), str(step.pv02.roofColumn), str(step.pv02.roofElementColumn)});
    return tables;
}

} // namespace

QString leastFavourableRoof(AppContext &ctx)
{
    const shell::Form1 &f = *ctx.form1;
    const ProjectState &s = ctx.state;
    for (std::size_t tab = 1; tab <= 5; ++tab) {
        if (s.Paso03_QB_Familia[tab] != 0 && s.Paso03_QB_RA[tab] == f.RA_Cub_Desf
            && db::sameText(s.Paso03_QB_Elem_constr[tab], f.RA_Cub_Desf_Elem_constr))
            return typeCode(u"QB"_s, s.Paso03_QB_Familia[tab]);
    }
    return {};
}

namespace {

// What the roof tables of the open types hold, for a roof they do not: the elements and the
// catalogue's roofs of those elements, as the first words of the note's advice.
QString heldRoofs(AppContext &ctx, const Step &step, int g, const Open &open)
{
    QStringList elements;
    for (const RoofTable &t : roofTables(step, g, open)) {
        for (db::RecordSet rs = ctx.cnn.execute(u"SELECT DISTINCT "_s + t.element + u" FROM "_s + t.table); !rs.eof();
             rs.moveNext()) {
            const QString e = rs.field(t.element).textOrEmpty().trimmed();
            if (!e.isEmpty() && std::none_of(elements.begin(), elements.end(), [&e](const QString &x) { return db::sameText(x, e); }))
                elements << e;
        }
    }
    if (elements.isEmpty())
        return u"Elija otra cubierta en el paso 3"_s;
    QStringList quoted;
    for (const QString &e : elements)
        quoted << u"'"_s + db::sqlText(e) + u"'"_s;
    QStringList codes;
    for (db::RecordSet rs = ctx.cnn.execute(u"SELECT DISTINCT Codigo_solucion_tipo FROM Descripciones_Cubiertas WHERE elem_constr IN ("_s
                                            + quoted.join(u", "_s) + u")"_s);
         !rs.eof(); rs.moveNext())
        codes << rs.field(u"Codigo_solucion_tipo"_s).textOrEmpty();
    const bool one = elements.size() == 1;
    return u"Las tablas recogen "_s + (one ? u"el elemento "_s : u"los elementos "_s) + shell::listInWords(elements)
        + (codes.isEmpty() ? QString(u": elija en el paso 3 una cubierta de "_s + (one ? u"ese elemento"_s : u"esos elementos"_s))
                           : QString(u" (cubiertas "_s + codesInWords(codes) + u"): elija una de ellas en el paso 3"_s));
}

// The lowest RA the roof tables of the open types tabulate for the roof's element, in words.
QString lowestRoof(AppContext &ctx, const Step &step, int g, const Open &open)
{
    const shell::Form1 &f = *ctx.form1;
    int lowest = 0;
    for (const RoofTable &t : roofTables(step, g, open)) {
        for (db::RecordSet rs = ctx.cnn.execute(u"SELECT DISTINCT "_s + t.roof + u" FROM "_s + t.table + u" WHERE "_s
                                                + searches::textEquals(t.element, f.RA_Cub_Desf_Elem_constr));
             !rs.eof(); rs.moveNext()) {
            const db::Value v = rs.field(t.roof);
            if (!v.isNull() && (lowest == 0 || v.toInt16() < lowest))
                lowest = v.toInt16();
        }
    }
    return lowest > 0 ? u"; la de menor RA que recogen tiene "_s + num(lowest) + u" dBA"_s : QString();
}

// Whether the PV02 wall towards a common zone has a combination for the room depth and, under
// the roof, for the least favourable roof.
bool commonZoneWallServes(AppContext &ctx, const Step &step, int clase)
{
    const shell::Form1 &f = *ctx.form1;
    const CommonZoneWall &w = step.pv02;
    QString where = str(w.table.classColumn) + u" <= "_s + num(clase);
    if (w.roofColumn)
        where += u" AND "_s + searches::textEquals(str(w.roofElementColumn), f.RA_Cub_Desf_Elem_constr) + u" AND "_s
            + str(w.roofColumn) + u" <= "_s + num(f.RA_Cub_Desf);
    return anyRow(ctx, str(w.table.name), where);
}

// The types of the buttons of `which` (2..5) in words: "PV02", "PV04 y PV05"; with the article,
// "la PV02", "las PV04 y PV05".
QString typeNames(const Open &which)
{
    QStringList names;
    for (int b = 2; b <= 5; ++b) {
        if (which[std::size_t(b)])
            names << u"PV0"_s + num(b);
    }
    return shell::listInWords(names);
}

QString typesInWords(const Open &which)
{
    return (std::count(which.begin() + 2, which.end(), true) == 1 ? u"la "_s : u"las "_s) + typeNames(which);
}

// Steps towards a common zone: the types of `wanted` (closed here) whose rows `holds` finds, each
// tried alone; none on the other steps.
template<class Holds>
Open heldByClosedTypes(const Step &step, const Open &open, Holds holds)
{
    Open held{};
    if (!step.commonZone)
        return held;
    for (int b : {2, 3, 4}) {
        if (open[std::size_t(b)])
            continue;
        Open alone{};
        alone[std::size_t(b)] = true;
        if (holds(alone)) {
            held[std::size_t(b)] = true;
            if (b == 4)
                held[5] = true;
        }
    }
    return held;
}

// The box of a wall step (7, 8, 10 or 11) where the depth of the protected room is typed.
const ui::TextBox &depthBoxOf(const shell::Form1 &f, int paso)
{
    return paso == 7 ? f.Paso07_Text01 : paso == 8 ? f.Paso08_Text01 : paso == 10 ? f.Paso10_Text01 : f.Paso11_Text01;
}

// The depth class a wall step's answers give: 4 when no protected room faces the wall, 0 while no
// depth of 2.5 m or more is typed.
int answeredClass(const shell::Form1 &f, int paso)
{
    const auto &answer = paso == 7 ? f.Paso07_OptionA : paso == 8 ? f.Paso08_OptionA : paso == 10 ? f.Paso10_OptionA : f.Paso11_OptionA;
    const ui::TextBox &depth = depthBoxOf(f, paso);
    if (answer(1).value())
        return 4;
    return depth.text().isEmpty() ? 0 : steps::Clase_Profundidad(leadingNumber(depth.text()));
}

// The least depth class (1 to 3, 4: no protected room) for which step paso (7 or 10) of a tall
// building would ask the shared-wall question with the envelope and roof as they stand; 0 for
// none. The requirements are left as they were.
int sharedQuestionClass(AppContext &ctx, int paso)
{
    const Step &step = paso == 7 ? paso07() : paso10();
    const Requirements kept = ctx.req;
    int found = 0;
    for (int c = 1; c <= 4 && found == 0; ++c) {
        const Reading reading(ctx, step, 0, c);
        for (const Kind &kind : step.kinds) {
            if (kind.buttons[0] != 0)
                continue; // the PV02 kinds set no button
            const std::span<int> list = kind.list(ctx.req);
            std::fill(list.begin(), list.end(), 0);
            kind.pv02Walls(ctx.req).clear();
            reading.read(kind, envelopeOf(*ctx.form1));
        }
        if (sharedWallQuestion(ctx, paso))
            found = c;
        ctx.req = kept;
    }
    return found;
}

// What the dwellings' step offers, for the remedies of the step towards a common zone after it:
// its types not struck, whether its PV02 asks the shared-wall question now, and how it can take
// the answer «Sí»: "" while it asks it, a clause saying for which room it would, nothing when it
// never would.
struct DwellingChoices
{
    Open offered{};
    bool asked = false;
    std::optional<QString> yes;
};

// `withYes`: whether to work out the answer «Sí», which may read the dwellings' tables again.
DwellingChoices dwellingsChoices(AppContext &ctx, const Step &step, int dwellings, bool withYes)
{
    DwellingChoices choices;
    const ui::ControlArray<ui::ImageOption> &buttons = (*ctx.form1).*step.dwellingButtons;
    for (int i = 2; i <= 5; ++i)
        choices.offered[std::size_t(i)] = buttons(i).value() != 2;
    choices.asked = sharedWallQuestion(ctx, dwellings);
    if (choices.asked) {
        choices.yes = QString();
        return choices;
    }
    if (!withYes)
        return choices;
    static constexpr const char16_t *from[] = {u"", u"2,5", u"3", u"3,5"};
    const int c = sharedQuestionClass(ctx, dwellings);
    if (c == 1)
        choices.yes = QString(); // asked for any room the step takes
    else if (c == 4)
        choices.yes = u" (pregunta que solo se hace si ningún recinto protegido da a la separadora del paso "_s
            + shownStep(dwellings) + u")"_s;
    else if (c > 0)
        choices.yes = u" (pregunta que solo se hace con un recinto de al menos "_s + QString::fromUtf16(from[c])
            + u" m de profundidad en el paso "_s + shownStep(dwellings) + u")"_s;
    return choices;
}

// What to choose on the dwellings' step for this step to offer the types of `group`, the PV02
// alone or some of PV03 to PV05: a PV03, PV04 or PV05 there opens PV03 to PV05 here, its PV02 with
// «Sí» the PV02, with «No» PV04 and PV05 only. Only what that step offers is named; empty when
// nothing it offers would do.
QString groupWay(const Open &group, const DwellingChoices &choices)
{
    const QString question = u" a si la separadora con zona común será también PV02"_s;
    if (group[2])
        return choices.yes ? u"la PV02 respondiendo «Sí»"_s + question + *choices.yes : QString();
    QStringList others;
    for (int i = 3; i <= 5; ++i)
        if (choices.offered[std::size_t(i)])
            others << u"PV0"_s + num(i);
    const QString any = others.isEmpty() ? QString() : u"una "_s + shell::listInWords(others, u" o "_s);
    QStringList leaves; // the types of the group that «No» opens
    for (int i : {4, 5})
        if (group[std::size_t(i)])
            leaves << u"la PV0"_s + num(i);
    const bool no = choices.asked && choices.offered[2] && !leaves.isEmpty();
    const QString answerNo = u"la PV02 respondiendo «No»"_s + question;
    if (!no)
        return any;
    if (!group[3])
        return any.isEmpty() ? answerNo : any + u", o "_s + answerNo;
    return any.isEmpty() ? QString() : any + u" ("_s + shell::listInWords(leaves) + u" también con "_s + answerNo + u")"_s;
}

// The note of a common-zone step whose types closed by the dwellings' wall would serve where
// those it left open do not: `lacks` says what their tables lack, `others` what the others do.
QString previousWallNote(AppContext &ctx, const Step &step, int paso, const Open &open, const Open &held,
                         const QString &lacks, const QString &others)
{
    const int dwellings = paso == 8 ? 7 : 10;
    QString text = u"La separadora elegida en el paso "_s + shownStep(dwellings) + u" deja en este paso solo "_s
        + typesInWords(open) + u", y sus tablas no recogen "_s + lacks + u"; "_s + others + u"."_s;
    const DwellingChoices choices = dwellingsChoices(ctx, step, dwellings, held[2]);
    Open pv02{};
    pv02[2] = held[2];
    Open rest = held;
    rest[2] = false;
    const QString yes = held[2] ? groupWay(pv02, choices) : QString();
    const QString other = rest != Open{} ? groupWay(rest, choices) : QString();
    const QString lead = u"\r\n\r\nPara que este paso "_s;
    const QString there = u" ofrezca, elija en el paso "_s + shownStep(dwellings) + u" "_s;
    if (!yes.isEmpty() && !other.isEmpty())
        text += lead + u"ofrezca la PV02, elija en el paso "_s + shownStep(dwellings) + u" "_s + yes + u"; para "_s
            + typesInWords(rest) + u", "_s + other + u"."_s;
    else if (!yes.isEmpty())
        text += lead + u"la"_s + there + yes + u"."_s;
    else if (!other.isEmpty())
        text += lead + (std::count(rest.begin() + 2, rest.end(), true) == 1 ? u"la"_s : u"las"_s) + there + other + u"."_s;
    return text;
}

// The note of a step whose reading struck every wall type: an envelope element the tables do not
// hold, whatever the answers of the step (or, towards a common zone, held only by the types the
// dwellings' wall closed); empty when no such element strikes them all.
QString nothingOffered(AppContext &ctx, const Step &step, int paso, int g, int clase, const Open &open)
{
    const shell::Form1 &f = *ctx.form1;
    const QString always = u", así que no hay sección que ofrecer con ninguna respuesta de este paso.\r\n\r\n"_s;
    const bool anyOpen = open[2] || open[3] || open[4] || open[5];

    if (!roofTables(step, g, open).empty() && f.RA_Cub_Desf < noEnvelopeValue) {
        // Rows of the roof's element in the tables of the types of `o`; with reached, only those the
        // roof's RA reaches.
        const auto anyRoof = [&](const Open &o, bool reached) {
            const std::vector<RoofTable> roofs = roofTables(step, g, o);
            return std::any_of(roofs.begin(), roofs.end(), [&](const RoofTable &t) {
                return anyRow(ctx, t.table, searches::textEquals(t.element, f.RA_Cub_Desf_Elem_constr)
                                                + (reached ? u" AND "_s + t.roof + u" <= "_s + num(f.RA_Cub_Desf) : QString()));
            });
        };
        const QString code = leastFavourableRoof(ctx);
        const QString roof = code.isEmpty() ? QString() : u", "_s + code;
        const QString element = f.RA_Cub_Desf_Elem_constr;
        if (!anyRoof(open, false)) {
            const QString lacks = u"la cubierta más desfavorable del paso 3"_s + roof + u" (elemento constructivo "_s + element + u")"_s;
            const Open held = heldByClosedTypes(step, open, [&](const Open &o) { return anyRoof(o, false); });
            if (anyOpen && held != Open{})
                return previousWallNote(ctx, step, paso, open, held, lacks, u"las de "_s + typeNames(held) + u" sí"_s);
            return u"La cubierta más desfavorable del paso 3"_s + roof + u" (elemento constructivo "_s + element
                + u"), no figura en las tablas de separadoras bajo cubierta de la base de datos"_s + always
                + heldRoofs(ctx, step, g, open) + u" o emplee una base de datos que recoja el "_s + element + u"."_s;
        }
        if (!anyRoof(open, true)) {
            const QString lacks = u"una cubierta "_s + element + u" de RA tan bajo como la más desfavorable del paso 3"_s
                + roof + u" ("_s + num(f.RA_Cub_Desf) + u" dBA)"_s;
            const Open held = heldByClosedTypes(step, open, [&](const Open &o) { return anyRoof(o, true); });
            if (anyOpen && held != Open{})
                return previousWallNote(ctx, step, paso, open, held, lacks, u"las de "_s + typeNames(held) + u" sí"_s);
            return u"Las tablas de separadoras bajo cubierta de la base de datos no recogen "_s + lacks
                + lowestRoof(ctx, step, g, open) + always
                + u"Elija en el paso 3 una cubierta de más aislamiento o emplee una base de datos que la recoja."_s;
        }
    }

    // The PV02 wall towards a common zone does not depend on the facade.
    if (envelopeOf(f) == Envelope::SingleLeaf && !(step.commonZone && open[2])) {
        const auto heldFacade = [&](const Open &o) {
            bool held = false;
            for (const Kind &kind : step.kinds) {
                if (kind.inGroup(g) && isOpen(kind, o))
                    held = held || anyRow(ctx, str(kind.singleLeaf[g].name), str(kind.facadeColumn) + u" <= "_s + num(f.RA1H_Desf));
            }
            return held || (step.commonZone && o[2] && commonZoneWallServes(ctx, step, clase));
        };
        if (!heldFacade(open)) {
            const QString lacks = u"un elemento de una hoja de RA tan bajo como el más desfavorable de los pasos 2, 4 y 5 ("_s
                + num(f.RA1H_Desf) + u" dBA)"_s;
            const Open held = heldByClosedTypes(step, open, heldFacade);
            if (anyOpen && held != Open{}) {
                Open others = held;
                others[2] = false;
                QStringList also;
                if (others != Open{})
                    also << u"las de "_s + typeNames(others) + u" sí lo recogen"_s;
                if (held[2])
                    also << u"la PV02 con zona común no depende de él"_s;
                return previousWallNote(ctx, step, paso, open, held, lacks, also.join(u" y "_s));
            }
            // What the tables of the open types hold: a single-leaf element the catalogue's facades
            // reach, or two-leaf elements only.
            const int bestSingleLeaf = highestSingleLeafFacadeRA(ctx);
            bool oneLeaf = false;
            bool twoLeaves = false;
            for (const Kind &kind : step.kinds) {
                if (!kind.inGroup(g) || !isOpen(kind, open))
                    continue;
                oneLeaf = oneLeaf || anyRow(ctx, str(kind.singleLeaf[g].name), str(kind.facadeColumn) + u" <= "_s + num(bestSingleLeaf));
                twoLeaves = twoLeaves || anyRow(ctx, str(kind.twoLeaf[g].name), str(kind.twoLeaf[g].classColumn) + u" <= 4"_s);
            }
            QStringList ways;
            if (oneLeaf)
                ways << u"soluciones de una hoja de más aislamiento"_s;
            if (twoLeaves)
                ways << (ways.isEmpty() ? u"soluciones de dos hojas"_s : u"de dos hojas"_s);
            return u"Las tablas de separadoras de la base de datos no recogen "_s + lacks + always
                + (ways.isEmpty() ? u"Emplee"_s : u"Elija en esos pasos "_s + ways.join(u", o "_s) + u", o emplee"_s)
                + u" una base de datos que lo recoja."_s;
        }
    }

    return {};
}

// What a wall type's rule asks, for the texts: "50 dBA", "44 dBA en su hoja H1", "48 dBA y 230 kg/m²".
QString asked(const WallRule &rule)
{
    const int least = rule.leastRA();
    QString text = num(least) + u" dBA"_s;
    if (rule.family == 4 || rule.family == 5)
        return text + (rule.family == 4 ? u" en su hoja H1"_s : u" en su hoja H2"_s);
    int mass = 0;
    for (const TabulatedWall &w : rule.walls)
        if (w.ra == least)
            mass = mass == 0 ? w.mass : std::min(mass, w.mass);
    return mass == 0 ? text : text + u" y "_s + num(mass) + u" kg/m²"_s;
}

// A level of a wall type as the texts write what its rule asks: "52 dBA", "49 dBA y 225 kg/m²",
// "46 dBA y 42 en su hoja H1".
QString levelInWords(int family, const Level &level)
{
    const QString text = num(level.ra) + u" dBA"_s;
    if (family == 4 || family == 5)
        return text + u" y "_s + num(level.leafRa) + (family == 4 ? u" en su hoja H1"_s : u" en su hoja H2"_s);
    return family == 2 ? text + u" y "_s + num(level.mass) + u" kg/m²"_s : text;
}

// Strikes the wall types the tables admit but of which the catalogue has no wall that reaches
// them, and says why. The types of two or more leaves are left as they are where the tables were
// not read for them (no envelope value yet).
void strikeUncatalogued(AppContext &ctx, const Step &step, int paso, bool tablesRead, StruckTypes &struck)
{
    ui::ControlArray<ui::ImageOption> &buttons = (*ctx.form1).*step.buttons;
    const bool sharedAsked = paso == 7 || paso == 10;
    for (int family = 2; family <= 5; ++family) {
        if (buttons(family).value() == 2 || (family > 2 && !tablesRead))
            continue;
        // A PV02 between dwellings is offered when either answer to the shared-wall question has walls.
        std::vector<WallRule> rules{wallRule(ctx.req, paso, family, 7)};
        if (family == 2 && sharedAsked)
            rules.push_back(wallRule(ctx.req, paso, family, 6));
        const bool offered = std::any_of(rules.begin(), rules.end(), [&](const WallRule &rule) {
            return !rule.walls.empty() && !acceptedSeparatingWalls(ctx, paso, rule).isEmpty();
        });
        if (offered)
            continue;
        buttons(family).setValue(2);
        const QString code = u"PV0"_s + num(family);
        const WallRule any{family, {{1, 0}}};
        if (acceptedSeparatingWalls(ctx, paso, any).isEmpty()) {
            struck.add(struckType(buttons(family), code, u"la base de datos no tiene separadoras "_s + code,
                                  u"la base de datos no tiene separadoras de esos tipos"_s));
            continue;
        }
        const auto withWalls = std::find_if(rules.begin(), rules.end(), [](const WallRule &r) { return !r.walls.empty(); });
        QString asks;
        if (withWalls != rules.end()) {
            asks = u" ("_s + asked(*withWalls) + u")"_s;
            if (const Level nearest = nearestSeparatingWall(ctx, paso, *withWalls); nearest.ra > 0)
                asks += u": la que más se acerca tiene "_s + levelInWords(family, nearest);
        }
        struck.add(struckType(
            buttons(family), code,
            u"ninguna separadora "_s + code + u" de la base de datos alcanza lo que piden las tablas de combinaciones"_s + asks,
            u"ninguna separadora de esos tipos de la base de datos alcanza lo que piden las tablas de combinaciones"_s + asks));
    }
}

// Why the types of a step that no catalogue gap struck are struck: the building type, the wall
// chosen on the dwellings' step, or what of the step and the earlier ones the tables do not hold,
// found by reading the tables again with one thing changed at a time. A type struck for more than
// one of these is told each, and a remedy only where following it offers the type.
class StruckWalls
{
public:
    StruckWalls(AppContext &ctx, const Step &step, int paso, int g, int clase, const Open &open)
        : m_ctx(ctx), m_f(*ctx.form1), m_step(step), m_paso(paso), m_g(g), m_clase(clase), m_open(open)
    {
    }

    void explain(StruckTypes &struck, bool fixed) const
    {
        ui::ControlArray<ui::ImageOption> &buttons = m_f.*m_step.buttons;
        for (int b = 2; b <= 5; ++b) {
            ui::ImageOption &button = buttons(b);
            if (button.value() != 2 || !button.visible())
                continue;
            if (std::any_of(struck.types.begin(), struck.types.end(), [&](const StruckType &t) { return t.button == &button; }))
                continue;
            const QString code = u"PV0"_s + num(b);
            if (fixed) {
                const QString why = u"en las viviendas adosadas independientes cada vivienda levanta su propia hoja, "
                                    u"y la separación entre ellas se resuelve con las separadoras de dos hojas PV03 y PV04"_s;
                struck.add(struckType(button, code, why));
            } else if (m_step.commonZone && !m_open[std::size_t(b)]) {
                if (struck.opening.isEmpty())
                    struck.opening = dwellingsWall();
                struck.add(closedByDwellings(button, b));
            } else {
                const TableCause cause = notTabulated(b);
                struck.add(struckType(button, code, cause.one, cause.several,
                                      cause.change.isEmpty() ? QString() : u"Elija "_s + cause.change));
            }
        }
    }

private:
    // What strikes a type on the step's own tables, and what would change it: a remedy of the
    // earlier steps, or the room the tables ask ("Con un recinto de al menos 3 m de profundidad").
    struct TableCause
    {
        QString one, several;
        QString change; // "en el paso 3 una cubierta TC31 de más aislamiento", after "Elija"
        QString room;
    };

    int dwellingsPaso() const { return m_paso == 8 ? 7 : 10; }

    // The wall chosen on the dwellings' step (2..5), 0 for none.
    int dwellingsChoice() const
    {
        const ui::ControlArray<ui::ImageOption> &chosen = m_f.*m_step.dwellingButtons;
        for (int i = 2; i <= 5; ++i)
            if (chosen(i).value() == 1)
                return i;
        return 0;
    }

    // The opening paragraph of the types the dwellings' wall leaves out: which wall, with which
    // answer where the question was asked, and the types it leaves.
    QString dwellingsWall() const
    {
        const int wall = dwellingsChoice();
        if (wall == 0)
            return {};
        Open left{};
        for (int i = 2; i <= 5; ++i)
            left[std::size_t(i)] = m_open[std::size_t(i)];
        QString text = u"La PV0"_s + num(wall) + u" elegida en el paso "_s + shownStep(dwellingsPaso());
        if (wall == 2 && sharedWallQuestion(m_ctx, dwellingsPaso())) {
            const bool shared = m_ctx.form3 && (*m_ctx.form3).*m_step.dwellingAnswer == 6;
            text += shared ? u" (con «Sí» a si la separadora con zona común será también PV02)"_s
                           : u" (con «No» a si la separadora con zona común será también PV02)"_s;
        }
        return text + u" deja en este paso solo "_s + typesInWords(left) + u"."_s;
    }

    // What else strikes type b, closed by the dwellings' wall, on this step's tables; nothing
    // when they would give it. Worked out once a type: the types struck alike are grouped on it.
    const std::optional<TableCause> &alsoStruck(int b) const
    {
        AlsoStruck &known = m_alsoStruck[std::size_t(b)];
        if (!known.worked) {
            if (!opensWith(b, m_clase, m_f.RA1H_Desf, m_f.RA_Cub_Desf))
                known.cause = notTabulated(b);
            known.worked = true;
        }
        return known.cause;
    }

    // What the dwellings' step offers, read once for all the types it closes; the answer «Sí»
    // worked out only once a type asks for it.
    const DwellingChoices &choices(bool withYes) const
    {
        if (!m_choices || (withYes && !m_choicesWithYes)) {
            m_choices = dwellingsChoices(m_ctx, m_step, dwellingsPaso(), withYes);
            m_choicesWithYes = withYes;
        }
        return *m_choices;
    }

    // The highest RA of the catalogue's single-leaf facades, read once.
    int bestSingleLeaf() const
    {
        if (!m_bestSingleLeaf)
            m_bestSingleLeaf = highestSingleLeafFacadeRA(m_ctx);
        return *m_bestSingleLeaf;
    }

    // A type the wall of the dwellings' step leaves out of this one; when this step's tables would
    // not give it either, that is told as well. The remedy is told for the types of PV03 to PV05
    // struck alike, so that they read as one.
    StruckType closedByDwellings(const ui::ImageOption &button, int b) const
    {
        const QString code = u"PV0"_s + num(b);
        const QString dwellings = shownStep(dwellingsPaso());
        if (dwellingsChoice() == 0) {
            const QString why = u"las secciones de este paso salen de la separadora entre viviendas, que aún no se eligió en el paso "_s
                + dwellings;
            return struckType(button, code, why);
        }
        const std::optional<TableCause> &cause = alsoStruck(b);
        const QString causeText = cause ? cause->one : QString();
        Open group{};
        group[std::size_t(b)] = true;
        const ui::ControlArray<ui::ImageOption> &buttons = m_f.*m_step.buttons;
        for (int c = 3; c <= 5 && b != 2; ++c) {
            if (c == b || m_open[std::size_t(c)] || buttons(c).value() != 2 || !buttons(c).visible())
                continue;
            const std::optional<TableCause> &other = alsoStruck(c);
            group[std::size_t(c)] = (other ? other->one : QString()) == causeText;
        }
        const QString way = groupWay(group, choices(b == 2));
        const QString choice = u" en el paso "_s + dwellings + u" "_s + way;
        QString one = u"esa separadora la deja fuera"_s;
        QString several = u"esa separadora las deja fuera"_s;
        QString remedy, severalRemedy;
        if (!way.isEmpty()) {
            remedy = u"Para ofrecerla, elija"_s + choice;
            severalRemedy = u"Para ofrecerlas, elija"_s + choice;
        }
        if (cause) {
            one += u" y, además, "_s + cause->one;
            several += u" y, además, "_s + cause->several;
            if (remedy.isEmpty()) {
                // nothing the dwellings' step offers would do
            } else if (!cause->room.isEmpty()) {
                remedy = cause->room + u", se ofrecería eligiendo"_s + choice;
                severalRemedy = cause->room + u", se ofrecerían eligiendo"_s + choice;
            } else if (!cause->change.isEmpty()) {
                remedy += u" y "_s + cause->change;
                severalRemedy += u" y "_s + cause->change;
            } else {
                remedy.clear();
                severalRemedy.clear();
            }
        }
        return struckType(button, code, one, several, remedy, severalRemedy);
    }

    // A type the tables leave out for what the step and the earlier ones hold.
    TableCause notTabulated(int b) const
    {
        const double depth = leadingNumber(depthBox().text());
        if (m_clase < 4) {
            static constexpr double from[] = {0, 2.5, 3, 3.5};
            for (int c = m_clase + 1; c <= 4; ++c) {
                if (!opensWith(b, c, m_f.RA1H_Desf, m_f.RA_Cub_Desf))
                    continue;
                const QString room = u"para un recinto protegido de "_s + numberText(depth) + u" m de profundidad"_s;
                if (c < 4)
                    return {room + u" las tablas de combinaciones no tienen ninguna separadora de ese tipo: la admiten desde "_s
                                + numberText(from[c]) + u" m"_s,
                            room + u" las tablas de combinaciones no tienen ninguna separadora de esos tipos: las admiten desde "_s
                                + numberText(from[c]) + u" m"_s,
                            {}, u"Con un recinto de al menos "_s + numberText(from[c]) + u" m de profundidad"_s};
                return {u"las tablas de combinaciones solo la admiten si ningún recinto protegido da a la separadora"_s,
                        u"las tablas de combinaciones solo las admiten si ningún recinto protegido da a la separadora"_s,
                        {}, u"Sin recintos protegidos junto a la separadora"_s};
            }
        }
        if (envelopeOf(m_f) == Envelope::SingleLeaf) {
            // What of the envelope of steps 2, 4 and 5 would give the type: single-leaf solutions
            // the tables hold, or two-leaf ones only.
            QStringList ways;
            if (bestSingleLeaf() > m_f.RA1H_Desf && opensWith(b, m_clase, bestSingleLeaf(), m_f.RA_Cub_Desf))
                ways << u"soluciones de una hoja de más aislamiento"_s;
            if (opensWith(b, m_clase, noEnvelopeValue, m_f.RA_Cub_Desf))
                ways << (ways.isEmpty() ? u"soluciones de dos hojas"_s : u"de dos hojas"_s);
            if (!ways.isEmpty()) {
                const QString why = u"sus tablas de combinaciones no recogen un elemento de una hoja de RA tan bajo como el más "
                                    u"desfavorable de los pasos 2, 4 y 5 ("_s
                    + num(m_f.RA1H_Desf) + u" dBA)"_s;
                return {why, why, u"en esos pasos "_s + ways.join(u", o "_s), {}};
            }
        }
        if (roofed(b) && m_f.RA_Cub_Desf < noEnvelopeValue && opensWith(b, m_clase, m_f.RA1H_Desf, noEnvelopeValue - 1)) {
            const QString roof = leastFavourableRoof(m_ctx);
            const QString why = u"sus tablas de combinaciones no recogen una cubierta "_s + m_f.RA_Cub_Desf_Elem_constr
                + u" de RA tan bajo como la más desfavorable del paso 3"_s + (roof.isEmpty() ? QString() : u", "_s + roof)
                + u" ("_s + num(m_f.RA_Cub_Desf) + u" dBA)"_s;
            return {why, why, u"en el paso 3 una cubierta "_s + m_f.RA_Cub_Desf_Elem_constr + u" de más aislamiento"_s, {}};
        }
        // The PV02 towards a common zone does not depend on the facade.
        QStringList with;
        if (!(b == 2 && m_step.commonZone))
            with << u"las fachadas, medianerías y muros elegidos en los pasos 2, 4 y 5"_s;
        if (roofed(b))
            with << u"la cubierta del paso 3"_s;
        const QString room = m_clase < 4 ? u" para un recinto de "_s + numberText(depth) + u" m de profundidad"_s : QString();
        if (with.isEmpty())
            return {u"sus tablas de combinaciones no tienen ninguna separadora de ese tipo"_s + room,
                    u"sus tablas de combinaciones no tienen ninguna separadora de esos tipos"_s + room, {}, {}};
        const QString tail = shell::listInWords(with) + room;
        return {u"sus tablas de combinaciones no la combinan con "_s + tail, u"sus tablas de combinaciones no las combinan con "_s + tail,
                {}, {}};
    }

    const ui::TextBox &depthBox() const
    {
        return depthBoxOf(m_f, m_paso);
    }

    // Whether a kind of type b is read on this step's tables of the building's group.
    bool kindOf(const Kind &kind, int b) const
    {
        if (!kind.inGroup(m_g))
            return false;
        return b == 2 ? kind.buttons[0] == 0 : kind.buttons[0] == b || kind.buttons[1] == b;
    }

    bool roofed(int b) const
    {
        for (const Kind &kind : m_step.kinds)
            if (kindOf(kind, b) && kind.roofed())
                return true;
        return b == 2 && m_step.commonZone && m_step.pv02.roofColumn;
    }

    // Whether the tables give type b walls for depth class `clase` and the single-leaf and roof
    // values given (noEnvelopeValue: an envelope of two-leaf elements only); the requirements and
    // the buttons are left as they were.
    bool opensWith(int b, int clase, int singleLeaf, int roof) const
    {
        const Requirements kept = m_ctx.req;
        const int keptSingle = m_f.RA1H_Desf;
        const int keptDouble = m_f.RA2H_Desf;
        const int keptRoof = m_f.RA_Cub_Desf;
        ui::ControlArray<ui::ImageOption> &buttons = m_f.*m_step.buttons;
        std::array<int, 6> values{};
        for (int i = 1; i <= 5; ++i)
            values[std::size_t(i)] = buttons(i).value();
        m_f.RA1H_Desf = singleLeaf;
        if (singleLeaf >= noEnvelopeValue)
            m_f.RA2H_Desf = 0;
        m_f.RA_Cub_Desf = roof;
        buttons(b).setValue(0); // a kind read only while its button is open

        bool opens = false;
        const Reading reading(m_ctx, m_step, m_g, clase);
        for (const Kind &kind : m_step.kinds) {
            if (!kindOf(kind, b))
                continue;
            std::span<int> list = kind.list(m_ctx.req);
            std::fill(list.begin(), list.end(), 0);
            reading.read(kind, envelopeOf(m_f));
            opens = opens || list[1] != 0;
        }
        if (b == 2 && m_step.commonZone) {
            m_step.pv02.walls(m_ctx.req).clear();
            reading.readCommonZoneWall();
            opens = opens || !m_step.pv02.walls(m_ctx.req).empty();
        }

        m_ctx.req = kept;
        m_f.RA1H_Desf = keptSingle;
        m_f.RA2H_Desf = keptDouble;
        m_f.RA_Cub_Desf = keptRoof;
        for (int i = 1; i <= 5; ++i)
            buttons(i).setValue(values[std::size_t(i)]);
        return opens;
    }

    AppContext &m_ctx;
    shell::Form1 &m_f;
    const Step &m_step;
    int m_paso;
    int m_g;
    int m_clase;
    Open m_open;

    struct AlsoStruck
    {
        bool worked = false;
        std::optional<TableCause> cause;
    };
    mutable std::array<AlsoStruck, 6> m_alsoStruck{};
    mutable std::optional<DwellingChoices> m_choices;
    mutable bool m_choicesWithYes = false;
    mutable std::optional<int> m_bestSingleLeaf;
};

// Keeps why each type of the step is struck. With every type struck by an envelope element the
// tables do not hold whatever the step's answers, the step's note says so instead.
void keepNote(AppContext &ctx, const Step &step, int paso, int g, int clase, const Open &open, bool tablesRead, bool fixed)
{
    StruckTypes &struck = ctx.req.struck[std::size_t(paso)][0];
    struck = {};
    strikeUncatalogued(ctx, step, paso, tablesRead, struck);
    const bool byCatalogue = !struck.types.empty();
    QString &note = ctx.req.wallsNothingOffered[std::size_t(paso)];
    note.clear();
    const bool every = steps::sectionsStruck((*ctx.form1).*step.buttons);
    if (every && !byCatalogue) {
        note = nothingOffered(ctx, step, paso, g, clase, open);
        if (!note.isEmpty())
            return;
    }
    StruckWalls(ctx, step, paso, g, clase, open).explain(struck, fixed);
    if (every)
        struck.ending = byCatalogue ? u"Revise este paso y los anteriores, o emplee una base de datos con separadoras de esos tipos."_s
                                    : u"Revise este paso y los anteriores, o emplee una base de datos más completa."_s;
}

void resetKinds(AppContext &ctx, const Step &step)
{
    for (const Kind &kind : step.kinds) {
        if (kind.facadeValue)
            kind.facadeValue(ctx.req) = 0;
        if (kind.roofValue)
            kind.roofValue(ctx.req) = 0;
        for (int &value : kind.list(ctx.req))
            value = 0;
        if (kind.pv02Walls)
            kind.pv02Walls(ctx.req).clear();
    }
    if (step.commonZone) {
        const CommonZoneWall &w = step.pv02;
        for (ValueOf value : {w.facadeValue, w.roofValue, w.wall}) {
            if (value)
                value(ctx.req) = 0;
        }
        w.walls(ctx.req).clear();
    }
}

void writeTrace(AppContext &ctx, const Step &step, Group group)
{
    shell::Form1 &f = *ctx.form1;
    const auto printed = [&](const Kind &kind) { return group == Group::Tall || kind.inGroup(1) || step.commonZone; };
    QStringList lines{u"\r\n"_s + str(step.header[group == Group::Tall ? 0 : 1])};
    for (const Kind &kind : step.kinds) {
        if (!printed(kind))
            continue;
        if (kind.facadeText)
            lines << str(kind.facadeText) + num(kind.facadeValue(ctx.req));
        if (kind.roofText)
            lines << str(kind.roofText) + num(kind.roofValue(ctx.req));
        const std::span<int> list = kind.list(ctx.req);
        lines << str(kind.listText) + traceList(list, 1, int(list.size()) - 1);
        if (kind.disabledText && (f.*step.buttons)(kind.buttons[0]).value() == 2)
            lines << str(kind.disabledText);
    }
    if (step.commonZone) {
        const CommonZoneWall &w = step.pv02;
        if (w.facadeText)
            lines << str(w.facadeText) + num(w.facadeValue(ctx.req));
        if (w.roofText)
            lines << str(w.roofText) + num(w.roofValue(ctx.req));
        lines << str(w.wallText) + num(w.wall(ctx.req));
    }
    if ((f.*step.buttons)(2).value() == 2)
        lines << u"PV02 - deshabilitado"_s;
    appendTrace(lines);
}

// Steps 7 and 10: walls between dwellings.
void consultDwellings(AppContext &ctx, const Step &step, int paso, Group group, int clase)
{
    shell::Form1 &f = *ctx.form1;
    ui::ControlArray<ui::ImageOption> &buttons = f.*step.buttons;
    if (step.hidesPV01)
        buttons(1).setVisible(false);
    resetKinds(ctx, step);
    ctx.req.wallsNothingOffered[std::size_t(paso)].clear();
    ctx.req.struck[std::size_t(paso)][0] = {};

    if (group == Group::Fixed) {
        // No requirement: every catalogue wall of PV03 and PV04 passes the chooser's filter.
        for (const Kind &kind : step.kinds) {
            if (kind.buttons[0] == 3 || kind.buttons[0] == 4) {
                const std::span<int> list = kind.list(ctx.req);
                std::fill(list.begin() + 1, list.end(), 1);
            }
        }
        buttons(2).setValue(2);
        buttons(3).setValue(0);
        buttons(4).setValue(0);
        buttons(5).setValue(2);
        keepNote(ctx, step, paso, 1, clase, {true, true, true, true, true, true}, true, true);
    } else if (group != Group::None) {
        const int g = group == Group::Tall ? 0 : 1;
        const Reading reading(ctx, step, g, clase);
        const Envelope envelope = envelopeOf(f);
        for (const Kind &kind : step.kinds) {
            if (kind.inGroup(g))
                reading.read(kind, envelope);
        }
        bool pv02 = false;
        for (const Kind &kind : step.kinds) {
            if (kind.buttons[0] == 0 && kind.list(ctx.req)[1] != 0)
                pv02 = true;
        }
        buttons(2).setValue(pv02 ? 0 : 2);
        keepNote(ctx, step, paso, g, clase, {true, true, true, true, true, true}, envelope != Envelope::Unknown, false);
    }

    if (f.Debuger)
        writeTrace(ctx, step, group);
}

// Steps 8 and 11: walls towards common zones, from the type chosen for the walls between
// dwellings.
void consultCommonZone(AppContext &ctx, const Step &step, int paso, int clase)
{
    shell::Form1 &f = *ctx.form1;
    ui::ControlArray<ui::ImageOption> &buttons = f.*step.buttons;
    for (int i = 1; i <= 5; ++i) {
        if (buttons(i).value() != 2)
            buttons(i).setValue(2);
    }
    if (step.hidesPV01)
        buttons(1).setVisible(false);

    const ui::ControlArray<ui::ImageOption> &dwelling = f.*step.dwellingButtons;
    if (dwelling(5).value() == 1 || dwelling(4).value() == 1 || dwelling(3).value() == 1) {
        buttons(3).setValue(0);
        buttons(4).setValue(0);
        buttons(5).setValue(0);
    } else if (dwelling(2).value() == 1) {
        const bool bothPV02 = ctx.form3 && (*ctx.form3).*step.dwellingAnswer == 6;
        buttons(2).setValue(bothPV02 ? 0 : 2);
        buttons(4).setValue(bothPV02 ? 2 : 0);
        buttons(5).setValue(bothPV02 ? 2 : 0);
    }

    Open open{};
    for (int i = 1; i <= 5; ++i)
        open[std::size_t(i)] = buttons(i).value() != 2;

    resetKinds(ctx, step);
    const Reading reading(ctx, step, 0, clase);
    const Envelope envelope = envelopeOf(f);
    for (const Kind &kind : step.kinds)
        reading.read(kind, envelope);
    if (buttons(2).value() != 2)
        reading.readCommonZoneWall();
    keepNote(ctx, step, paso, 0, clase, open, envelope != Envelope::Unknown, false);

    if (f.Debuger)
        writeTrace(ctx, step, Group::Tall);
}

// The building type of the semi-detached procedures, from the building-type buttons.
Group semiDetachedGroup(const shell::Form1 &f)
{
    if (f.Paso01_Option01(1).value() == 1)
        return Group::SemiDetached;
    if (f.Paso01_Option01(2).value() == 1)
        return Group::Fixed;
    return Group::None;
}

} // namespace

void Consulta_Paso07(AppContext &ctx, int clase)
{
    consultDwellings(ctx, paso07(), 7, Group::Tall, clase);
}

void Consulta_Paso07_Adosados(AppContext &ctx, int clase)
{
    consultDwellings(ctx, paso07(), 7, semiDetachedGroup(*ctx.form1), clase);
}

void Consulta_Paso08(AppContext &ctx, int clase)
{
    consultCommonZone(ctx, paso08(), 8, clase);
}

void Consulta_Paso10(AppContext &ctx, int clase)
{
    consultDwellings(ctx, paso10(), 10, Group::Tall, clase);
}

void Consulta_Paso10_Adosados(AppContext &ctx, int clase)
{
    consultDwellings(ctx, paso10(), 10, semiDetachedGroup(*ctx.form1), clase);
}

void Consulta_Paso11(AppContext &ctx, int clase)
{
    consultCommonZone(ctx, paso11(), 11, clase);
}

bool sharedWallQuestion(AppContext &ctx, int paso)
{
    if (steps::TipoEdificio(*ctx.form1) != 0)
        return false;
    for (int resp : {7, 6})
        if (acceptedSeparatingWalls(ctx, paso, wallRule(ctx.req, paso, 2, resp)).isEmpty())
            return false;
    return true;
}

void depthWanted(AppContext &ctx, int paso)
{
    ctx.req.struck[std::size_t(paso)][0] = {};
    const shell::Form1 &f = *ctx.form1;
    const ui::TextBox &depth = depthBoxOf(f, paso);
    QString &note = ctx.req.wallsNothingOffered[std::size_t(paso)];
    if (depth.text().isEmpty())
        note = u"Las secciones de este paso dependen de la profundidad del recinto protegido que da a la separadora: "
               u"escríbala y el paso ofrecerá las que le correspondan."_s;
    else
        note = u"Las tablas de combinaciones empiezan en los recintos de 2,5 m de profundidad: para uno de "_s
            + numberText(leadingNumber(depth.text())) + u" m no tienen ninguna sección.\r\n\r\nCompruebe la profundidad."_s;
}

PV02Everywhere pv02Everywhere(AppContext &ctx)
{
    const shell::Form1 &f = *ctx.form1;
    const auto buttons = [&f](int paso) -> const ui::ControlArray<ui::ImageOption> & {
        return paso == 7 ? f.Paso07_Option01 : paso == 8 ? f.Paso08_Option01 : paso == 10 ? f.Paso10_Option01 : f.Paso11_Option01;
    };
    const auto answer = [&ctx](int paso) {
        return ctx.form3 ? (paso == 7 ? ctx.form3->Paso07_PV02_Resp : ctx.form3->Paso10_PV02_Resp) : 0;
    };
    QStringList missing; // the steps to choose the PV02 on, by their menu numbers
    QStringList blocked; // why it cannot be chosen everywhere
    QString yes;         // the dwellings' step whose PV02 must answer «Sí», and when it asks
    for (int paso : {7, 10}) {
        if (!f.Menu_Pasos(paso).enabled())
            continue;
        const int common = paso + 1;
        const bool towardsCommon = f.Menu_Pasos(common).enabled();
        const bool chosen = buttons(paso)(2).value() == 1;
        const bool answered = !towardsCommon || answer(paso) == 6;
        if (chosen && answered) {
            // nothing to change on this step
        } else if (!towardsCommon) {
            if (buttons(paso)(2).value() == 2)
                blocked << u"en el paso "_s + shownStep(paso) + u" la PV02 queda tachada"_s;
            else
                missing << shownStep(paso);
        } else if (const std::optional<QString> clause = dwellingsChoices(ctx, paso == 7 ? paso08() : paso11(), paso, true).yes) {
            missing << shownStep(paso);
            yes = u", en el paso "_s + shownStep(paso) + u" respondiendo «Sí» a si la separadora con zona común será también PV02"_s
                + *clause;
        } else if (buttons(paso)(2).value() == 2) {
            blocked << u"en el paso "_s + shownStep(paso) + u" la PV02 queda tachada"_s;
        } else {
            blocked << u"en el paso "_s + shownStep(paso)
                    + u" la PV02 no puede llevar la respuesta «Sí» a si la separadora con zona común será también PV02"_s;
        }
        if (!towardsCommon || buttons(common)(2).value() == 1)
            continue;
        // The common-zone step: its PV02 is struck by its own tables once the dwellings' wall is a
        // PV02 with «Sí», else it opens with that wall where its depth has rows.
        const Step &step = common == 8 ? paso08() : paso11();
        const int clase = answeredClass(f, common);
        if (buttons(common)(2).value() != 2 || (!(chosen && answered) && clase > 0 && commonZoneWallServes(ctx, step, clase)))
            missing << shownStep(common);
        else
            blocked << u"en el paso "_s + shownStep(common) + u" la PV02 queda tachada"_s;
    }

    PV02Everywhere result;
    if (missing.isEmpty() && blocked.isEmpty()) {
        result.why = u"las combinaciones de las separadoras PV02 elegidas no lo admiten"_s;
        return result;
    }
    result.why = u"solo se admite si todas las separadoras son PV02 y sus tablas lo admiten"_s;
    if (!blocked.isEmpty()) {
        result.why += u", y "_s + shell::listInWords(blocked);
        return result;
    }
    result.remedy = (missing.size() == 1 ? u"Para ofrecerlo, elija la PV02 en el paso "_s : u"Para ofrecerlo, elija la PV02 en los pasos "_s)
        + shell::listInWords(missing) + yes;
    return result;
}

} // namespace queries
