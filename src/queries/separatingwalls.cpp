// Separating walls (steps 7, 8, 10 and 11): which wall types the combination tables admit for
// the least favourable envelope (and roof), and the tabulated wall RA each type must reach.
// The four steps share one procedure, driven by one description per step below.

#include "queries/queries.h"
#include "queries/separatingwalls.h"

#include "chooser/form3.h"
#include "platform/db/database.h"
#include "queries/levelrules.h"
#include "queries/struck.h"
#include "queries/textnumber.h"
#include "queries/trace.h"
#include "searches/combinationtables.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/wallpage.h"
#include "shell/words.h"
#include "steps/steps.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace queries {

using namespace walls;

namespace {

// Turns a member array of Requirements into a plain function that returns it as a span. The arrays
// have three, four or five elements, and the span lets one procedure fill them all. The member is
// a template argument, so the step descriptions can store the function's address.
template<auto Member>
std::span<int> listOf(Requirements &r)
{
    return std::span<int>(r.*Member);
}

// The same device for a single int. It returns a reference, so the procedure both resets and
// writes the requirement through it.
template<auto Member>
int &valueOf(Requirements &r)
{
    return r.*Member;
}

// Gives the PV02 wall list of a step, with Shared 0 or 1 for the answer to the shared-wall
// question. Steps 8 and 11 use 0 alone.
template<int Paso, int Shared>
std::vector<TabulatedWall> &wallsOf(Requirements &r)
{
    return r.pv02Walls[Paso][Shared];
}

// Trace labels shared by the step descriptions. A null pointer in place of a label makes
// writeTrace leave that line out.
const char16_t *const pv03Facade = u"PV03 - RA asignado (0 si no hay valor asignable) = ";
const char16_t *const pv03Roof = u"PV03 - RA cub asignado (0 si no hay valor asignable) = ";
const char16_t *const pv03Disabled = u"PV03 - deshabilitado";
const char16_t *const pv45Facade = u"PV04y5 - RA asignado (0 si no hay valor asignable) = ";
const char16_t *const pv45Roof = u"PV04y5 - RA cub asignado (0 si no hay valor asignable) = ";
const char16_t *const pv45Disabled = u"PV04 y 5 - deshabilitados";

} // namespace

namespace walls {

// Describes step 7. In each pair of tables the first is for tall buildings and the second for
// semi-detached ones, matching the group index 0 or 1. The roof columns are null, so no roof
// condition enters the queries. The two PV02 kinds carry buttons {0, 0}: they fill their lists but
// touch no button, and consultDwellings sets button 2 from both.
const Step &paso07()
{
    // Built once, on the first call, and alive until the program ends. That is what lets Reading
    // keep a reference to it.
    static const Step step{
        7,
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
        false, 0, nullptr, {},
    };
    return step;
}

// Describes step 10: the kinds of step 7 with the roof columns and roof values added, so each wall
// must also fit the least favourable roof. The last kind has no semi-detached table, as on step 7.
const Step &paso10()
{
    static const Step step{
        10,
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
        false, 0, nullptr, {},
    };
    return step;
}

// Describes step 8. The second table of each pair is empty because the common-zone query always
// reads group 0. Its PV02 stands apart from the kinds: one table serves every envelope. The 7 and
// the Form3 member name the step and the answer that decide which types are open at all.
const Step &paso08()
{
    static const Step step{
        8,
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
        true, 7, &chooser::Form3::Paso07_PV02_Resp,
        {{u"13_AL_PL_Czc_F1y2H", u"Campo18"}, nullptr, nullptr, nullptr, nullptr,
         valueOf<&Requirements::Paso08_Consulta1_PV02_Ra_Pared>,
         nullptr, nullptr, u"Paso08_Consulta1_PV02_Ra_Pared = ", wallsOf<8, 0>},
    };
    return step;
}

// Describes step 11, which depends on step 10 as step 8 depends on step 7. Its PV02 table has roof
// columns too, so that wall is chosen by the roof although not by the facade.
const Step &paso11()
{
    static const Step step{
        11,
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
        true, 10, &chooser::Form3::Paso10_PV02_Resp,
        {{u"26_AL_BC_Czc_F1y2H", u"Campo22"}, u"Campo13", u"Campo15",
         valueOf<&Requirements::Paso11_PV02_RA_Asignado>, valueOf<&Requirements::Paso11_PV02_RA_Cub_Asignado>,
         valueOf<&Requirements::Paso11_Consulta1_PV02_Ra_Pared>,
         u"PV02 - RA asignado (0 si no hay valor asignable) = ",
         u"PV02 - RA cub asignado (0 si no hay valor asignable) = ", u"Paso11_Consulta1_PV02_Ra_Pared = ",
         wallsOf<11, 0>},
    };
    return step;
}
// The descriptions hold bare UTF-16 literals; each call makes a QString of one for the SQL or the
// trace.
QString str(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// QString::number writes plain digits whatever the user's locale, which the SQL text needs.
QString num(int value)
{
    return QString::number(value);
}

// The single-leaf test comes first, so an envelope with both kinds of element counts as
// SingleLeaf. TwoLeafOnly therefore means that no single-leaf element was found. Values at or
// above noEnvelopeElement stand for no element.
Envelope envelopeOf(const shell::Form1 &f)
{
    if (f.RA1H_Desf < shell::noEnvelopeElement)
        return Envelope::SingleLeaf;
    if (f.RA2H_Desf < shell::noEnvelopeElement)
        return Envelope::TwoLeafOnly;
    return Envelope::Unknown;
}

} // namespace walls

namespace {

// The largest value of the scan's first column not above the limit, 0 when none; Nulls never
// count.
int largestNotAbove(AppContext &ctx, const QString &sql, const QString &column, int limit)
{
    // Starting at 0 makes 0 the answer for "none" and also drops tabulated zeros. With a limit of
    // 45, the values 50, 45, null and 42 give 45; with a limit of 40 they give 0. Every row is
    // looked at, so the result does not hang on the order of the query.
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
    // Element 0 is never used. Filling from the front leaves no gaps, so a non-zero element 1 is
    // enough to know that the list has a wall. Duplicates are not looked for here: the callers
    // select DISTINCT values.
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
    // Here 0 also means that no mass has been read yet, so the first value found is taken as it
    // is. Rows of 200, null and 150 give 150.
    int least = 0;
    for (db::RecordSet rs = ctx.cnn.execute(u"SELECT Campo3 FROM "_s + table + u" WHERE "_s + where); !rs.eof(); rs.moveNext()) {
        const db::Value v = rs.field(u"Campo3"_s);
        if (!v.isNull() && (least == 0 || v.toInt16() < least))
            least = v.toInt16();
    }
    return least;
}

// Since lists fill from the front, a non-zero last element means no room is left. A span of fewer
// than two elements has no usable one and counts as full. A PV02 list of three elements is thus
// full with two walls.
bool listFull(std::span<int> list)
{
    return list.size() < 2 || list.back() != 0;
}

// Campo2 holds the wall's RA. A null becomes 0, the value addToList refuses.
int wallValue(const db::RecordSet &rs)
{
    const db::Value v = rs.field(u"Campo2"_s);
    return v.isNull() ? 0 : v.toInt16();
}

// One reading of a step's tables for a building group and a room-depth class. The methods are
// const because they change no member, yet they do write the requirements in ctx.req and the
// step's buttons. The walls found are added to the lists as they stand, so resetKinds must have
// run before a fresh reading.
class Reading
{
public:
    // form1 must exist, since it is dereferenced at once. The class is kept as text because it is
    // only used inside SQL conditions.
    Reading(AppContext &ctx, const Step &step, int group, int clase)
        : m_ctx(ctx)
        , m_f(*ctx.form1)
        , m_step(step)
        , m_sections(shell::wallPage(m_f, step.paso).sections)
        , m_group(group)
        , m_clase(num(clase))
    {
    }

    ui::ImageOption &button(int i) const { return m_sections(i); }

    // Opens the sections of a kind. A button number of 0 marks an unused place: PV03 has {3, 0}
    // and the PV02 kinds {0, 0}, for which this does nothing. Setting 0 also takes away a choice
    // (1) made before.
    void enable(const Kind &kind) const
    {
        for (int b : kind.buttons) {
            // A common-zone step never lifts what the dwellings' step ruled out.
            if (b != 0 && !(m_step.commonZone && button(b).value() == 2))
                button(b).setValue(0);
        }
    }

    // Strikes the sections without looking at their present value. PV04 and PV05 share one kind,
    // so they are struck together.
    void disable(const Kind &kind) const
    {
        for (int b : kind.buttons) {
            if (b != 0)
                button(b).setValue(2);
        }
    }

    // Chooses the procedure by envelope. With an Unknown envelope nothing is read: the lists stay
    // as resetKinds left them and the kind's buttons keep their values.
    void read(const Kind &kind, Envelope envelope) const
    {
        // Set for PV03 on steps 8 and 11: once the dwellings' step has ruled it out, its tables
        // are not read and its values stay 0. PV04 and PV05 are read even when struck, and enable
        // then leaves them struck.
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
        // facadeTerm goes straight before the class condition, so it must end in " AND " or be
        // empty. The class condition is "not above": a class of 2 reads the rows of classes 1 and
        // 2, and a class of 4 adds those of 3 and 4.
        const QString roof = str(kind.roofColumn);
        const QString sql = u"SELECT DISTINCT "_s + roof + u" FROM "_s + str(table.name) + u" WHERE "_s + facadeTerm
            + str(table.classColumn) + u" <= "_s + m_clase + u" AND "_s + onRoofElement(kind.roofElementColumn)
            + u" ORDER BY "_s + roof + u" DESC"_s;
        const int r = largestNotAbove(m_ctx, sql, roof, m_f.RA_Cub_Desf);
        // Kept even when it is 0, which the trace prints as no assignable value. The function
        // pointer is null for a kind without a roof, so callers test roofed() first.
        kind.roofValue(m_ctx.req) = r;
        return r;
    }

    // Begins with " AND ", so it can only follow another condition. It is empty on steps 7 and 8,
    // whose kinds have no roof columns.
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
        // No single-leaf facade exists on this path, so no facade value is looked up and the one
        // in ctx.req stays at the 0 of the reset.
        const Table &table = kind.twoLeaf[m_group];
        const int r = kind.roofed() ? roofValue(kind, table) : 0;
        db::RecordSet rs = m_ctx.cnn.execute(u"SELECT DISTINCT Campo2 FROM "_s + str(table.name) + u" WHERE "_s
                                             + str(table.classColumn) + u" <= "_s + m_clase + roofCondition(kind, r));
        if (rs.eof()) {
            disable(kind);
            return;
        }
        const std::span<int> list = kind.list(m_ctx.req);
        // Stops as soon as the list is full, so further rows are not read. The query sets no
        // order, so the walls stand in the order the database returns them.
        for (; !rs.eof() && !listFull(list); rs.moveNext()) {
            const int c = wallValue(rs);
            // The wall and its mass are recorded only when the list took the value, which keeps
            // pv02Walls in step with the list. Kinds other than PV02 have no such record, and
            // their pointer is null.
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
        // Works in three narrowing stages: the facade value, then the roof value among that
        // facade's rows, then the walls of both. A wall counts only if the two-leaf table has it
        // as well.
        const Table &single = kind.singleLeaf[m_group];
        const Table &partner = kind.twoLeaf[m_group];
        const QString facade = str(kind.facadeColumn);
        // The facade value among the rows whose roof fits, the roof value among those of the facade.
        QString roofFits;
        // Without this the highest facade value might have no row for the roof. Take a facade of
        // 43, a roof of 45 and two rows of the roof's element: facade 42 with roof 48, and facade
        // 40 with roof 43. The first does not fit the roof, so the facade value becomes 40 and the
        // roof value 43; choosing 42 first would have left no roof value.
        if (kind.roofed())
            roofFits = u" AND "_s + onRoofElement(kind.roofElementColumn) + u" AND "_s + str(kind.roofColumn) + u" > 0 AND "_s + str(kind.roofColumn) + u" <= "_s + num(m_f.RA_Cub_Desf);
        const int v = largestNotAbove(m_ctx,
                                      u"SELECT DISTINCT "_s + facade + u" FROM "_s + str(single.name) + u" WHERE "_s
                                          + str(single.classColumn) + u" <= "_s + m_clase + roofFits + u" ORDER BY "_s
                                          + facade + u" DESC"_s,
                                      facade, m_f.RA1H_Desf);
        // Stored before the test below, so the trace shows 0 when the kind is struck for want of a
        // facade value.
        kind.facadeValue(m_ctx.req) = v;
        const int r = kind.roofed() ? roofValue(kind, single, facade + u" = "_s + num(v) + u" AND "_s) : 0;
        // Both values are needed where there is a roof. A 0 in either means that no tabulated row
        // lies at or below the envelope, and the kind is struck before its walls are read.
        if (v < 1 || (kind.roofed() && r < 1)) {
            disable(kind);
            return;
        }
        const std::span<int> list = kind.list(m_ctx.req);
        // The walls are taken at exactly the facade and roof values found, not at every lower one.
        for (db::RecordSet walls = m_ctx.cnn.execute(u"SELECT DISTINCT Campo2 FROM "_s + str(single.name) + u" WHERE "_s
                                                     + facade + u" = "_s + num(v) + roofCondition(kind, r) + u" AND "_s
                                                     + str(single.classColumn) + u" <= "_s + m_clase);
             !walls.eof() && !listFull(list); walls.moveNext()) {
            const int c = wallValue(walls);
            if (c == 0)
                continue;
            // The partner table is asked for the same wall, roof value and class, but not for a
            // facade value. If the single-leaf table gives walls 36 and 38 and the partner has
            // only 38, only 38 is kept.
            const bool partnered = !m_ctx.cnn
                                        .execute(u"SELECT * FROM "_s + str(partner.name) + u" WHERE Campo2 = "_s + num(c)
                                                 + roofCondition(kind, r) + u" AND "_s + str(partner.classColumn)
                                                 + u" <= "_s + m_clase)
                                        .eof();
            // The order of the conditions matters: addToList changes the list, so it must run only
            // for a partnered wall, and the masses are read only for a wall that was kept.
            if (partnered && addToList(list, c) && kind.pv02Walls) {
                // The mass both tables ask: the searches read the wall in each.
                const int single1 = leastMass(m_ctx, str(single.name),
                                              facade + u" = "_s + num(v) + roofCondition(kind, r) + u" AND Campo2 = "_s
                                                  + num(c) + u" AND "_s + str(single.classColumn) + u" <= "_s + m_clase);
                const int pair = leastMass(m_ctx, str(partner.name),
                                           u"Campo2 = "_s + num(c) + roofCondition(kind, r) + u" AND "_s
                                               + str(partner.classColumn) + u" <= "_s + m_clase);
                // The heavier demand satisfies both tables: 150 in one and 170 in the other gives
                // 170. A table that asks no mass gives 0 and leaves the other's value standing.
                kind.pv02Walls(m_ctx.req).push_back({c, std::max(single1, pair)});
            }
        }
        // Rows alone are not enough here, as walls without a partner were dropped. Element 1 tells
        // whether any wall remains, which holds only because the list was cleared beforehand.
        if (list[1] != 0)
            enable(kind);
        else
            disable(kind);
    }

public:
    // The PV02 wall towards a common zone, whatever the facade.
    void readCommonZoneWall() const
    {
        // Fills both the single wall value and the list of admitted walls, and settles button 2
        // itself. Without roof columns, as on step 8, the extra condition stays empty and the
        // class alone selects the rows.
        const CommonZoneWall &w = m_step.pv02;
        QString where;
        if (w.roofColumn) {
            const QString roof = str(w.roofColumn);
            const int r = largestNotAbove(m_ctx,
                                          u"SELECT DISTINCT "_s + roof + u" FROM "_s + str(w.table.name) + u" WHERE "_s
                                              + str(w.table.classColumn) + u" <= "_s + m_clase + u" AND "_s
                                              + onRoofElement(w.roofElementColumn) + u" ORDER BY "_s + roof + u" DESC"_s,
                                          roof, m_f.RA_Cub_Desf);
            // Recorded for the trace and then required exactly in the condition that follows.
            w.roofValue(m_ctx.req) = r;
            where = roof + u" = "_s + num(r) + u" AND "_s + onRoofElement(w.roofElementColumn) + u" AND "_s;
        }
        // The descending order is essential: the loop overwrites the wall value on each row, so
        // the last one read remains.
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
            // With rows 48 and 45, the value ends at 45, while the list below keeps both walls
            // with their masses.
            w.wall(m_ctx.req) = c;
            button(2).setValue(0);
            if (c != 0)
                w.walls(m_ctx.req).push_back(
                    {c, leastMass(m_ctx, str(w.table.name),
                                  where + u"Campo2 = "_s + num(c) + u" AND "_s + str(w.table.classColumn) + u" <= "_s + m_clase)});
        }
    }

private:
    // The order of these members matters: m_sections is initialised from m_f, so m_f must stay
    // declared before it.
    AppContext &m_ctx;
    shell::Form1 &m_f;
    const Step &m_step;
    ui::ControlArray<ui::ImageOption> &m_sections;
    int m_group;
    QString m_clase;
};

} // namespace

// Reads one kind for callers outside this unit, without clearing anything first. Walls are added
// to what ctx.req already holds, and the kind's buttons change as in a full query.
void walls::readKind(AppContext &ctx, const Step &step, int g, int clase, const Kind &kind, Envelope envelope)
{
    Reading(ctx, step, g, clase).read(kind, envelope);
}

// The group passed is 0 but plays no part, since the common-zone wall has one table. It adds to
// the step's wall list without clearing it, and sets button 2.
void walls::readCommonZoneWall(AppContext &ctx, const Step &step, int clase)
{
    Reading(ctx, step, 0, clase).readCommonZoneWall();
}

namespace {

// Must come before every full reading. addToList only takes free elements, so values of an earlier
// query would stay and block new ones. The pointers are tested because steps 7 and 8 have no roof
// values and only PV02 kinds have wall records.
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
    // On steps 7 and 10 this description is empty and its functions are null, so it must not be
    // touched there.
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
    const ui::ControlArray<ui::ImageOption> &sections = shell::wallPage(*ctx.form1, step.paso).sections;
    // Leaves out the PV02 kind for a shared wall on semi-detached buildings, which have no table
    // for it. Tall buildings and common-zone steps print every kind.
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
        // Starts at element 1, as element 0 never holds a wall.
        lines << str(kind.listText) + traceList(list, 1, int(list.size()) - 1);
        // The first button speaks for the whole kind. PV02 kinds have no text here, which also
        // keeps the unused button number 0 from being read.
        if (kind.disabledText && sections(kind.buttons[0]).value() == 2)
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
    // Printed once for the step, because button 2 answers for both PV02 kinds or for the
    // common-zone wall.
    if (sections(2).value() == 2)
        lines << u"PV02 - deshabilitado"_s;
    appendTrace(lines);
}

// Steps 7 and 10: walls between dwellings.
void consultDwellings(AppContext &ctx, const Step &step, int paso, Group group, int clase)
{
    shell::Form1 &f = *ctx.form1;
    ui::ControlArray<ui::ImageOption> &buttons = shell::wallPage(f, step.paso).sections;
    if (step.hidesPV01)
        buttons(1).setVisible(false);
    // Done for every group, even None: for that group the old requirements, note and struck types
    // go, while the sections keep their values.
    resetKinds(ctx, step);
    ctx.req.wallsNothingOffered[std::size_t(paso)].clear();
    ctx.req.struck[std::size_t(paso)][0] = {};

    if (group == Group::Fixed) {
        // No requirement: every catalogue wall of PV03 and PV04 passes the chooser's filter.
        for (const Kind &kind : step.kinds) {
            if (kind.buttons[0] == 3 || kind.buttons[0] == 4) {
                const std::span<int> list = kind.list(ctx.req);
                // A 1 in every usable element lets any wall of these types through. Element 0 is
                // skipped, so it keeps its 0.
                std::fill(list.begin() + 1, list.end(), 1);
            }
        }
        buttons(2).setValue(2);
        buttons(3).setValue(0);
        buttons(4).setValue(0);
        buttons(5).setValue(2);
        keepNote(ctx, step, paso, 1, clase, {true, true, true, true, true, true}, true, true);
    } else if (group != Group::None) {
        // Index of the tables to use: 0 for tall buildings, 1 for the others that get this far,
        // the semi-detached ones.
        const int g = group == Group::Tall ? 0 : 1;
        const Reading reading(ctx, step, g, clase);
        const Envelope envelope = envelopeOf(f);
        for (const Kind &kind : step.kinds) {
            if (kind.inGroup(g))
                reading.read(kind, envelope);
        }
        // PV02 is offered if either answer to the shared-wall question has a wall. The kinds with
        // first button 0 are the PV02 ones, and their lists were left for this test. With an
        // unknown envelope both are empty, so PV02 is struck.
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
    ui::ControlArray<ui::ImageOption> &buttons = shell::wallPage(f, step.paso).sections;
    // Everything starts struck, so only the choice on the dwellings' step can open a section. With
    // none of PV02 to PV05 chosen there, all five stay struck.
    for (int i = 1; i <= 5; ++i) {
        if (buttons(i).value() != 2)
            buttons(i).setValue(2);
    }
    if (step.hidesPV01)
        buttons(1).setVisible(false);

    const ui::ControlArray<ui::ImageOption> &dwelling = shell::wallPage(f, step.dwellings).sections;
    // Any of PV03, PV04 or PV05 between dwellings opens all three towards the common zone, and
    // PV02 stays struck.
    if (dwelling(5).value() == 1 || dwelling(4).value() == 1 || dwelling(3).value() == 1) {
        buttons(3).setValue(0);
        buttons(4).setValue(0);
        buttons(5).setValue(0);
    } else if (dwelling(2).value() == 1) {
        // 6 is the answer that the common-zone wall will be a PV02 too: then only PV02 opens. Any
        // other answer, or no chooser form yet, opens PV04 and PV05 instead. PV03 stays struck in
        // both cases.
        const bool bothPV02 = ctx.form3 && (*ctx.form3).*step.dwellingAnswer == 6;
        buttons(2).setValue(bothPV02 ? 0 : 2);
        buttons(4).setValue(bothPV02 ? 2 : 0);
        buttons(5).setValue(bothPV02 ? 2 : 0);
    }

    // Noted before the tables are read, because reading can strike more sections. It thus tells
    // what the dwellings' choice alone left open.
    Open open{};
    for (int i = 1; i <= 5; ++i)
        open[std::size_t(i)] = buttons(i).value() != 2;

    resetKinds(ctx, step);
    const Reading reading(ctx, step, 0, clase);
    const Envelope envelope = envelopeOf(f);
    // The reading can strike an open section but not open a struck one, because enable respects a
    // 2 on these steps.
    for (const Kind &kind : step.kinds)
        reading.read(kind, envelope);
    // readCommonZoneWall sets button 2 to 0 without asking, so it may run only while PV02 is open.
    // Otherwise its wall value and list stay empty.
    if (buttons(2).value() != 2)
        reading.readCommonZoneWall();
    keepNote(ctx, step, paso, 0, clase, open, envelope != Envelope::Unknown, false);

    // The Tall group selects the first header; both headers of a common-zone step are the same.
    if (f.Debuger)
        writeTrace(ctx, step, Group::Tall);
}

// The building type of the semi-detached procedures, from the building-type buttons.
Group semiDetachedGroup(const shell::Form1 &f)
{
    // Any other building type gives None, for which consultDwellings clears the results and reads
    // no table.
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

// The class has no effect on which sections open for the Fixed group, which reads no table.
void Consulta_Paso07_Adosados(AppContext &ctx, int clase)
{
    consultDwellings(ctx, paso07(), 7, semiDetachedGroup(*ctx.form1), clase);
}

// Depends on the type chosen on step 7 and the shared-wall answer kept in Form3, so it must run
// again when either changes.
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

// Depends on step 10 in the same way, for the section chosen there and its own shared-wall answer.
void Consulta_Paso11(AppContext &ctx, int clase)
{
    consultCommonZone(ctx, paso11(), 11, clase);
}

// The building type matters only for steps 7 and 10, which have two procedures each. A number
// other than 7, 8, 10 or 11 throws, so a wrong call does not pass unnoticed.
void consultWallStep(AppContext &ctx, int paso, int clase)
{
    const bool tall = steps::TipoEdificio(*ctx.form1) == 0;
    switch (paso) {
    case 7: tall ? Consulta_Paso07(ctx, clase) : Consulta_Paso07_Adosados(ctx, clase); break;
    case 8: Consulta_Paso08(ctx, clase); break;
    case 10: tall ? Consulta_Paso10(ctx, clase) : Consulta_Paso10_Adosados(ctx, clase); break;
    case 11: Consulta_Paso11(ctx, clase); break;
    default: throw ui::Error(u"El paso %1 no tiene separadora."_s.arg(paso));
    }
}

// Works from the requirements in ctx.req, so the query of the step must have run first. Buildings
// that are not tall never get the question.
bool sharedWallQuestion(AppContext &ctx, int paso)
{
    if (steps::TipoEdificio(*ctx.form1) != 0)
        return false;
    // 7 stands for "no" and 6 for "yes", the values the answer itself takes. One answer without
    // any accepted PV02 wall is enough to drop the question, since there would be nothing to
    // choose between.
    for (int resp : {7, 6})
        if (acceptedSeparatingWalls(ctx, paso, wallRule(ctx.req, paso, 2, resp)).isEmpty())
            return false;
    return true;
}

} // namespace queries
