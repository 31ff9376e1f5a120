/*
 * Turns the wall chosen on step 7, 8, 10 or 11 into the combination tables to search, and builds
 * the conditions that pick rows from them. The step, wall type and building element select table
 * names; each name is parsed into the columns that hold its wall, slab, roof, partition and class.
 * A search then gathers its limits from the forms and the project state, looks up the key values
 * one after another, and turns them into a WHERE clause for the class and row queries. That order
 * matters, since each later stage uses what the earlier one found.
 */
#include "searches/combinationtables.h"

#include "chooser/form3.h"
#include "searches/searches.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/wallpage.h"
#include "steps/steps.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace searches {

namespace {

QString campo(int n)
{
    return u"Campo"_s + QString::number(n);
}

QStringList campos(std::initializer_list<int> numbers)
{
    QStringList out;
    for (int n : numbers)
        out << campo(n);
    return out;
}

// Callers here ask about element 1, which tableNames takes as adosado, and element 3, the detached
// house that limitsForStep exempts from the 46 dBA wall.
bool selected(shell::Form1 &f, int element)
{
    return f.Paso01_Option01(element).value() == 1;
}

// The shared-wall answer of step 7 or 10 (6 yes); 0 while the chooser does not exist.
int sharedWallAnswer(AppContext &ctx, int paso)
{
    // Steps other than 7 get step 10's answer; this does no harm for 8 and 11, whose table names
    // do not depend on it.
    if (!ctx.form3)
        return 0;
    return paso == 7 ? ctx.form3->Paso07_PV02_Resp : ctx.form3->Paso10_PV02_Resp;
}

QString term(const QString &column, const QString &op, int value)
{
    return column + u' ' + op + u' ' + QString::number(value);
}

} // namespace

// The columns are derived from the name alone, so a table must keep the pattern number_building_PL
// or BC_wall_facade. In 04_AL_PL_Bviv_F1H, part 2 is PL (no roof columns), part 3 starts with B
// (shifted columns) and part 4 is F1H (single leaf). A column the table lacks stays empty, and the
// searches skip it on that account.
CombinationTable describeTable(const QString &name)
{
    CombinationTable t;
    // An empty name gives a table with no columns set, which is how a missing second table is
    // passed on.
    if (name.isEmpty())
        return t;
    t.name = name;
    const QStringList parts = name.split(u'_');
    const bool underRoof = parts.value(2) == u"BC"_s;
    const QString wall = parts.value(3);
    const QString facadeKind = parts.value(4);
    const bool kindB = wall.startsWith(u'B');
    const bool kindC = wall.startsWith(u'C');
    t.singleLeaf = facadeKind == u"F1H"_s;
    t.wallRA = campo(2);
    // Only the C walls are also limited by mass; an empty wallMass drops that condition from every
    // query.
    if (kindC)
        t.wallMass = campo(3);

    // The common-zone PV02 tables serve both kinds of facade and have no partition column.
    if (facadeKind == u"F1y2H"_s) {
        t.slabRA = campo(5);
        t.slabType = campo(8);
        t.coverings = campos({9, 10, 11, 12});
        if (underRoof) {
            t.roofRA = campo(13);
            t.roofElement = campo(15);
            t.coverings << campo(16);
            t.depthClass = campo(22);
        } else {
            t.depthClass = campo(18);
        }
        return t;
    }

    // Kind B tables lie three columns further right from the slab on.
    const int shift = kindB ? 3 : 0;
    // For 04_AL_PL_Bviv_F1H the shift is 3: slab RA in Campo8, slab type in Campo11, partition in
    // Campo16, facade in Campo20 and class in Campo28.
    t.slabRA = campo(5 + shift);
    t.slabType = campo(8 + shift);
    t.coverings = campos({9 + shift, 10 + shift, 11 + shift, 12 + shift});
    if (underRoof) {
        t.roofRA = campo(13 + shift);
        t.roofElement = campo(15 + shift);
        t.coverings << campo(16 + shift);
        t.partition = campo(17 + shift);
        if (t.singleLeaf)
            t.facade = campo(21 + shift);
        t.depthClass = campo(29 + shift);
    } else {
        t.partition = campo(13 + shift);
        if (t.singleLeaf)
            t.facade = campo(17 + shift);
        // The PV04/PV05 table between dwellings keeps its class far to the right.
        t.depthClass = name.startsWith(u"03_"_s) ? campo(41) : campo(25 + shift);
    }
    return t;
}

// Sections below 2 count as no choice: 0 makes tableNames return two empty names, so nothing is
// searched.
int chosenWallType(AppContext &ctx, int paso)
{
    const int type = shell::wallPage(*ctx.form1, paso).chosenSection();
    return type >= 2 ? type : 0;
}

// The first name is the two-leaf table (or the one serving both facades), the second the
// single-leaf one. Types 4 and 5 share the B tables. Both names stay empty for type 0 or another
// step.
std::pair<QString, QString> tableNames(int paso, int type, bool adosado, int answer)
{
    QString first, second;
    // The order of the tests matters: adosado comes before the shared-wall answer, so the answer
    // counts only for type 2 in other buildings. Step 10 mirrors step 7 and step 11 mirrors step
    // 8, with BC in place of PL.
    switch (paso) {
    case 7:
        if (type == 2 && adosado)
            first = u"31_AD_PL_Cviv_F2H"_s, second = u"32_AD_PL_Cviv_F1H"_s;
        else if (type == 2 && answer == 6)
            first = u"07_AL_PL_CvivSizcC_F2H"_s, second = u"08_AL_PL_CvivSizcC_F1H"_s;
        else if (type == 2)
            first = u"05_AL_PL_Cviv_F2H"_s, second = u"06_AL_PL_Cviv_F1H"_s;
        else if (type == 3 && adosado)
            first = u"27_AD_PL_Aviv_F2H"_s, second = u"28_AD_PL_Aviv_F1H"_s;
        else if (type == 3)
            first = u"01_AL_PL_Aviv_F2H"_s, second = u"02_AL_PL_Aviv_F1H"_s;
        else if (type != 0 && adosado)
            first = u"29_AD_PL_Bviv_F2H"_s, second = u"30_AD_PL_Bviv_F1H"_s;
        else if (type != 0)
            first = u"03_AL_PL_Bviv_F2H"_s, second = u"04_AL_PL_Bviv_F1H"_s;
        break;
    case 8:
        if (type == 2)
            first = u"13_AL_PL_Czc_F1y2H"_s;
        else if (type == 3)
            first = u"09_AL_PL_Azc_F2H"_s, second = u"10_AL_PL_Azc_F1H"_s;
        else if (type != 0)
            first = u"11_AL_PL_Bzc_F2H"_s, second = u"12_AL_PL_Bzc_F1H"_s;
        break;
    case 10:
        if (type == 2 && adosado)
            first = u"37_AD_BC_Cviv_F2H"_s, second = u"38_AD_BC_Cviv_F1H"_s;
        else if (type == 2 && answer == 6)
            first = u"20_AL_BC_CvivSizcC_F2H"_s, second = u"21_AL_BC_CvivSizcC_F1H"_s;
        else if (type == 2)
            first = u"18_AL_BC_Cviv_F2H"_s, second = u"19_AL_BC_Cviv_F1H"_s;
        else if (type == 3 && adosado)
            first = u"33_AD_BC_Aviv_F2H"_s, second = u"34_AD_BC_Aviv_F1H"_s;
        else if (type == 3)
            first = u"14_AL_BC_Aviv_F2H"_s, second = u"15_AL_BC_Aviv_F1H"_s;
        else if (type != 0 && adosado)
            first = u"35_AD_BC_Bviv_F2H"_s, second = u"36_AD_BC_Bviv_F1H"_s;
        else if (type != 0)
            first = u"16_AL_BC_Bviv_F2H"_s, second = u"17_AL_BC_Bviv_F1H"_s;
        break;
    case 11:
        if (type == 2)
            first = u"26_AL_BC_Czc_F1y2H"_s;
        else if (type == 3)
            first = u"22_AL_BC_Azc_F2H"_s, second = u"23_AL_BC_Azc_F1H"_s;
        else if (type != 0)
            first = u"24_AL_BC_Bzc_F2H"_s, second = u"25_AL_BC_Bzc_F1H"_s;
        break;
    default:
        break;
    }
    return {first, second};
}

StepTables tablesForStep(AppContext &ctx, int paso)
{
    shell::Form1 &f = *ctx.form1;
    auto [first, second] = tableNames(paso, chosenWallType(ctx, paso), selected(f, 1), sharedWallAnswer(ctx, paso));
    // An RA of 1000 or more stands for no single-leaf element, so its table must not restrict the
    // result.
    if (f.RA1H_Desf >= 1000)
        second.clear();
    return {describeTable(first), describeTable(second)};
}

// Collects the tables of every wall type without repeats. Types 4 and 5 name the same pair, and
// the answer changes only type 2, so step 7 outside adosado gives eight tables at most: 05 to 08,
// 01, 02, 03 and 04.
std::vector<CombinationTable> tablesOfAnyWall(AppContext &ctx, int paso)
{
    shell::Form1 &f = *ctx.form1;
    std::vector<CombinationTable> tables;
    for (int type = 2; type <= 5; ++type) {
        for (int answer : {0, 6}) {
            const auto [first, second] = tableNames(paso, type, selected(f, 1), answer);
            for (const QString &name : {first, f.RA1H_Desf < 1000 ? second : QString()}) {
                if (!name.isEmpty()
                    && std::none_of(tables.begin(), tables.end(), [&name](const CombinationTable &t) { return t.name == name; }))
                    tables.push_back(describeTable(name));
            }
        }
    }
    return tables;
}

int depthClassLimit(const QString &depthText)
{
    const int clase = steps::depthClass(depthText);
    // Without a class the limit becomes 3; a limit of 0 would shut out every row of class 1 or
    // above.
    return clase == 0 ? 3 : clase;
}

int depthClassLimit(AppContext &ctx, int paso)
{
    return depthClassLimit(ctx.numbers.held(paso));
}

// The slab values are always filled in, but lookUpKeys and keyConditions read them only when
// withSlab is set.
SearchLimits limitsForStep(AppContext &ctx, int paso, bool withSlab)
{
    shell::Form1 &f = *ctx.form1;
    const SeparatingWallState &wall = ctx.state.separatingWall(paso);
    SearchLimits l;
    l.facade = f.RA1H_Desf;
    l.roof = f.RA_Cub_Desf;
    l.roofElement = f.RA_Cub_Desf_Elem_constr;
    l.classLimit = depthClassLimit(ctx, paso);
    // A PV05 wall is searched at the largest tabulated wall up to 46 dBA, except in a detached house.
    l.wall = chosenWallType(ctx, paso) == 5 && !selected(f, 3) ? 46 : wall.RA_Consulta;
    l.mass = wall.m_Consulta;
    l.partition = ctx.state.Paso13_PV_RA;
    l.withSlab = withSlab;
    l.slab = ctx.state.Paso14_PH_RA;
    l.slabType = ctx.state.Paso14_PH_temp;
    return l;
}

// The condition comes without the word WHERE, unlike the text keyConditions returns.
bool anyRow(AppContext &ctx, const QString &table, const QString &where)
{
    return !ctx.cnn.execute(u"SELECT * FROM "_s + table + u" WHERE "_s + where).eof();
}

QString notAbove(const QString &column, int value)
{
    return term(column, u"<="_s, value);
}

QString textEquals(const QString &column, const QString &text)
{
    return column + u" = '"_s + db::sqlText(text) + u"'"_s;
}

// Fixes the keys one at a time, earlier ones first. Keys already found are held equal, while those
// still to come must be above 0 and within their limits, so that a value is not taken that leaves
// the later keys without a row. With limits 50 and 30 and rows (50, 35), (45, 30) and (45, 20),
// the first key becomes 45, because 35 exceeds 30, and the second 30.
void lookUpInOrder(AppContext &ctx, const QString &table, const std::vector<KeyColumn> &keys, const QStringList &always)
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        QStringList terms = always;
        for (std::size_t j = 0; j < keys.size(); ++j) {
            if (j < i)
                terms << term(keys[j].column, u"="_s, *keys[j].found);
            else if (j > i)
                terms << term(keys[j].column, u">"_s, 0) << notAbove(keys[j].column, keys[j].limit);
        }
        *keys[i].found = ValorMaximoHasta(ctx, keys[i].column, keys[i].limit, table,
                                          terms.isEmpty() ? QString() : u" WHERE "_s + terms.join(u" AND "_s));
    }
}

KeyValues lookUpKeys(AppContext &ctx, const CombinationTable &t, const SearchLimits &l)
{
    KeyValues k;
    std::vector<KeyColumn> keys;
    // Keeps a pointer into k, so lookUpInOrder must run before k is returned.
    const auto key = [&keys](const QString &column, int limit, int &found) {
        if (!column.isEmpty())
            keys.push_back({column, limit, &found});
    };
    // Position is priority: a single-leaf table settles facade and roof before the wall, a
    // two-leaf table the wall first. Reordering can change the combination found.
    if (t.singleLeaf) {
        key(t.facade, l.facade, k.facade);
        key(t.roofRA, l.roof, k.roof);
        key(t.wallRA, l.wall, k.wall);
    } else {
        key(t.wallRA, l.wall, k.wall);
        key(t.roofRA, l.roof, k.roof);
    }
    if (l.withSlab)
        key(t.slabRA, l.slab, k.slab);
    key(t.partition, l.partition, k.partition);

    // These hold in every key query, so the keys come from rows that also meet the roof element,
    // mass, slab type and class limits.
    QStringList always;
    if (!t.roofRA.isEmpty())
        always << textEquals(t.roofElement, l.roofElement);
    if (!t.wallMass.isEmpty())
        always << notAbove(t.wallMass, l.mass);
    if (l.withSlab)
        always << textEquals(t.slabType, l.slabType);
    always << notAbove(t.depthClass, l.classLimit);
    lookUpInOrder(ctx, t.name, keys, always);
    return k;
}

// The result starts with WHERE and is never empty, since the wall term is always there; callers
// append further terms with AND. The order only moves the mass term of single-leaf tables, and the
// same rows match either way.
QString keyConditions(const CombinationTable &t, const KeyValues &k, const SearchLimits &l, TermOrder order)
{
    QStringList terms;
    const auto facade = [&] {
        if (!t.facade.isEmpty())
            terms << term(t.facade, u"="_s, k.facade);
    };
    const auto mass = [&] {
        if (!t.wallMass.isEmpty())
            terms << term(t.wallMass, u"<="_s, l.mass);
    };
    // The roof's RA among the rows of its element: another element may tabulate the same RA.
    const auto roof = [&] {
        if (!t.roofRA.isEmpty())
            terms << term(t.roofRA, u"="_s, k.roof) << textEquals(t.roofElement, l.roofElement);
    };
    const auto wall = [&] { terms << term(t.wallRA, u"="_s, k.wall); };
    if (t.singleLeaf) {
        facade();
        if (order == TermOrder::ClassLookUp)
            mass();
        roof();
        wall();
        if (order == TermOrder::Rows)
            mass();
    } else {
        wall();
        mass();
        roof();
    }
    if (l.withSlab) {
        terms << term(t.slabRA, u"="_s, k.slab);
        terms << t.slabType + u" = '"_s + db::sqlText(l.slabType) + u"'"_s;
    }
    if (!t.partition.isEmpty())
        terms << term(t.partition, u"="_s, k.partition);
    return u" WHERE "_s + terms.join(u" AND "_s);
}

// Asks for the greatest class within the limit among the rows of the found keys. The conditions
// must already start with WHERE, because the class term is joined on with AND.
int classValue(AppContext &ctx, const CombinationTable &t, const QString &conditions, int classLimit)
{
    return ValorMaximo(ctx,
                       u" FROM "_s + t.name + conditions + u" AND "_s + t.depthClass + u" <= "_s
                           + QString::number(classLimit),
                       t.depthClass);
}

} // namespace searches
