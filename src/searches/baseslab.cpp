// The base slab of step 14: the least RA it needs for each chosen separating wall, and the slab
// types the wall's combinations offer.

#include "searches/combinationtables.h"
#include "searches/searches.h"
#include "searches/values.h"

#include "platform/db/database.h"
#include "shell/context.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace searches {

namespace {

constexpr int noRequirement = 10000;

// A table's answer, by slab type (lho, ubc, ubh): the least slab RA its combinations for the
// wall ask of a slab of that type, noRequirement when they hold none.
struct TableAnswer
{
    std::array<int, 3> leastSlabRA{noRequirement, noRequirement, noRequirement};

    bool offers(std::size_t type) const { return leastSlabRA[type] < noRequirement; }
    int least() const { return *std::min_element(leastSlabRA.begin(), leastSlabRA.end()); }
};

TableAnswer searchTable(AppContext &ctx, const CombinationTable &t, const SearchLimits &limits)
{
    TableAnswer answer;
    const KeyValues keys = lookUpKeys(ctx, t, limits);
    const int k = classValue(ctx, t, keyConditions(t, keys, limits, TermOrder::ClassLookUp), limits.classLimit);
    db::RecordSet rs = ctx.cnn.execute(u"SELECT DISTINCT "_s + t.slabType + u", "_s + t.slabRA + u" FROM "_s + t.name
                                       + keyConditions(t, keys, limits, TermOrder::Rows) + u" AND "_s + t.depthClass
                                       + u" = "_s + QString::number(k));
    for (; !rs.eof(); rs.moveNext()) {
        const QString type = rs.field(t.slabType).textOrEmpty();
        const std::optional<int> ra = int16Of(rs.field(t.slabRA));
        for (std::size_t i = 0; i < slabTypeNames().size(); ++i)
            if (db::sameText(type, slabTypeNames()[i]) && ra && *ra < answer.leastSlabRA[i])
                answer.leastSlabRA[i] = *ra;
    }
    return answer;
}

// The wall's tables: with two (a single-leaf envelope element exists) a slab type is admitted only
// when both offer it, at the larger of their least RA values.
struct WallAnswer
{
    TableAnswer first, second;
    bool twoTables = false;
};

WallAnswer searchWall(AppContext &ctx, int paso)
{
    WallAnswer w;
    const StepTables tables = tablesForStep(ctx, paso);
    if (!tables.first.used())
        return w;
    const SearchLimits limits = limitsForStep(ctx, paso, false);
    w.twoTables = tables.second.used();
    if (w.twoTables)
        w.second = searchTable(ctx, tables.second, limits);
    w.first = searchTable(ctx, tables.first, limits);
    return w;
}

SlabNeed needOf(const WallAnswer &w)
{
    SlabNeed need;
    for (std::size_t i = 0; i < slabTypeNames().size(); ++i) {
        need.admitted[i] = w.first.offers(i) && (!w.twoTables || w.second.offers(i));
        need.leastRA[i] = need.admitted[i] ? std::max(w.first.leastSlabRA[i], w.twoTables ? w.second.leastSlabRA[i] : 0)
                                           : noRequirement;
    }
    // Whatever the type: the single-leaf table counts only while the two-leaf table has rows.
    need.least = w.second.least() > 9999 ? w.first.least() : std::max(w.first.least(), w.second.least());
    return need;
}

} // namespace

SlabNeed slabNeed(AppContext &ctx, int paso)
{
    return needOf(searchWall(ctx, paso));
}

AnyWallNeed anyWallNeed(AppContext &ctx, int paso)
{
    // The best base slab of each type the catalogue has.
    std::vector<std::pair<QString, int>> best;
    for (db::RecordSet rs = ctx.cnn.execute(u"SELECT temp, MAX(RA) AS ra FROM Descripciones_Part_hori GROUP BY temp"_s);
         !rs.eof(); rs.moveNext()) {
        if (const std::optional<int> ra = int16Of(rs.field(u"ra"_s)))
            best.emplace_back(rs.field(u"temp"_s).textOrEmpty(), *ra);
    }
    AnyWallNeed need;
    for (const CombinationTable &t : tablesOfAnyWall(ctx, paso)) {
        for (const auto &[type, ra] : best) {
            db::RecordSet rs = ctx.cnn.execute(u"SELECT MIN("_s + t.slabRA + u") AS least FROM "_s + t.name + u" WHERE "_s
                                               + textEquals(t.slabType, type));
            if (const std::optional<int> least = rs.eof() ? std::nullopt : int16Of(rs.field(u"least"_s))) {
                need.least = std::min(need.least, *least);
                need.reached = need.reached || *least <= ra;
            }
        }
    }
    return need;
}

const std::array<QString, 3> &slabTypeNames()
{
    static const std::array<QString, 3> names{u"lho"_s, u"ubc"_s, u"ubh"_s};
    return names;
}

std::array<bool *, 3> slabTypeFlags(ProjectState &s)
{
    return {&s.Paso14_Admite_lho, &s.Paso14_Admite_ubc, &s.Paso14_Admite_ubh};
}

namespace {

// The requirement of the wall chosen on the step, whatever the slab type; lowers the flags of the
// slab types the wall does not admit.
int baseSlabRequirement(AppContext &ctx, int paso)
{
    const std::array<bool *, 3> flags = slabTypeFlags(ctx.state);
    const SlabNeed need = slabNeed(ctx, paso);
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (!need.admitted[i])
            *flags[i] = false;
    return need.least;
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
