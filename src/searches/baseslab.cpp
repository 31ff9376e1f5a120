// The base slab of step 14: the least RA it needs for each chosen separating wall, and the slab
// types the wall's combinations offer.

#include "searches/combinationtables.h"
#include "searches/searches.h"
#include "searches/values.h"

#include "shell/context.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace searches {

namespace {

constexpr int noRequirement = 10000;
const std::array<QString, 3> slabTypes{u"LHO"_s, u"UBC"_s, u"UBH"_s};

struct TableAnswer
{
    int leastSlabRA = noRequirement;
    std::array<bool, 3> offered{}; // LHO, UBC, UBH
};

TableAnswer searchTable(AppContext &ctx, const CombinationTable &t, const SearchLimits &limits)
{
    TableAnswer answer;
    const KeyValues keys = lookUpKeys(ctx, t, limits);
    const int k = classValue(ctx, t, keyConditions(t, keys, limits, TermOrder::ClassLookUp), limits.classLimit);
    const QString rows = u" FROM "_s + t.name + keyConditions(t, keys, limits, TermOrder::Rows) + u" AND "_s
                         + t.depthClass + u" = "_s + QString::number(k);

    db::RecordSet ra = ctx.cnn.execute(u"SELECT DISTINCT "_s + t.slabRA + rows + u" ORDER BY "_s + t.slabRA + u" DESC"_s);
    for (; !ra.eof(); ra.moveNext()) {
        const std::optional<int> v = int16Of(ra.field(ra.fieldName(0)));
        if (v && *v < answer.leastSlabRA)
            answer.leastSlabRA = *v;
    }
    db::RecordSet types =
        ctx.cnn.execute(u"SELECT DISTINCT "_s + t.slabType + rows + u" ORDER BY "_s + t.slabType + u" DESC"_s);
    for (; !types.eof(); types.moveNext()) {
        const QString type = types.field(types.fieldName(0)).textOrEmpty().toUpper();
        for (std::size_t i = 0; i < slabTypes.size(); ++i)
            answer.offered[i] = answer.offered[i] || type == slabTypes[i];
    }
    return answer;
}

// The requirement of the wall chosen on the step. With two tables (a single-leaf envelope
// element exists) the larger of their least slab RA values counts, but only while the two-leaf
// table has rows; a slab type stays offered only when every table searched offers it.
int baseSlabRequirement(AppContext &ctx, int paso)
{
    ProjectState &s = ctx.state;
    std::array<bool *, 3> flags{&s.Paso14_Admite_lho, &s.Paso14_Admite_ubc, &s.Paso14_Admite_ubh};
    const StepTables tables = tablesForStep(ctx, paso);
    if (!tables.first.used()) {
        for (bool *flag : flags)
            *flag = false;
        return noRequirement;
    }
    const SearchLimits limits = limitsForStep(ctx, paso, false);
    TableAnswer second;
    if (tables.second.used())
        second = searchTable(ctx, tables.second, limits);
    const TableAnswer first = searchTable(ctx, tables.first, limits);

    for (std::size_t i = 0; i < flags.size(); ++i) {
        const bool offered = first.offered[i] && (!tables.second.used() || second.offered[i]);
        if (!offered)
            *flags[i] = false;
    }
    if (second.leastSlabRA > 9999)
        return first.leastSlabRA;
    return std::max(first.leastSlabRA, second.leastSlabRA);
}

} // namespace

int RAForjado_Paso07(AppContext &ctx)
{
    return baseSlabRequirement(ctx, 7);
}

int RAForjado_Paso08(AppContext &ctx)
{
    return baseSlabRequirement(ctx, 8);
}

int RAForjado_Paso10(AppContext &ctx)
{
    return baseSlabRequirement(ctx, 10);
}

int RAForjado_Paso11(AppContext &ctx)
{
    return baseSlabRequirement(ctx, 11);
}

} // namespace searches
