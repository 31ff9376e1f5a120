/*
 * Decides which catalogue subtypes give enough sound insulation for the element a step asks about,
 * and how high the catalogue gets where none does. Each query row becomes a short list of Level
 * values, a predicate built from a minimum or a rule judges them, and the subtype codes of the
 * rows that pass come back as a list. The accepted and highest functions of an element share one
 * row filter, so a figure quoted in a text describes the same walls that were judged. For
 * separating walls, wallRule first turns the lists held in Requirements into a WallRule, so those
 * lists must be filled before it is called.
 */
#include "queries/levelrules.h"

#include "formulas/formulas.h"
#include "platform/db/database.h"
#include "queries/queries.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "steps/steps.h"

#include <algorithm>
#include <span>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace queries {

namespace {

// The text goes through db::sqlText before the apostrophes are put round it; type and subtype
// codes enter the queries by this route.
QString quotedText(const QString &text)
{
    return u"'"_s + db::sqlText(text) + u"'"_s;
}

// Whether a catalogue row has its subtype code and every leaf column of `leaves` given.
bool completeRow(const db::RecordSet &rs, const QStringList &leaves)
{
    // A null column counts as not given, because textOrEmpty turns it into empty text. Rows that
    // fail here are passed over both when accepting and when looking for the best figure, which
    // keeps the two in step.
    return !rs.field(u"Codigo_subtipos"_s).textOrEmpty().isEmpty()
        && std::all_of(leaves.begin(), leaves.end(), [&](const QString &leaf) { return !rs.field(leaf).textOrEmpty().isEmpty(); });
}

// The codes of the rows of the query whose leaf columns and code are given and one of whose
// levels passes reaches.
QStringList acceptedRows(AppContext &ctx, const QString &sql, const QStringList &leaves,
                         const std::function<std::vector<Level>(const db::RecordSet &)> &levels,
                         const std::function<bool(const Level &)> &reaches)
{
    QStringList codes;
    for (db::RecordSet rs = ctx.cnn.execute(sql); !rs.eof(); rs.moveNext()) {
        if (!completeRow(rs, leaves))
            continue;
        const std::vector<Level> all = levels(rs);
        // One passing level is enough, and the code is added once per row however many of its
        // levels pass. Two rows with the same code would add it twice, in row order.
        if (std::any_of(all.begin(), all.end(), reaches))
            codes << rs.field(u"Codigo_subtipos"_s).textOrEmpty();
    }
    return codes;
}

// The highest RA of the levels of the query's rows whose leaf columns and code are given; -1 when
// no row has them.
int highestRA(AppContext &ctx, const QString &sql, const QStringList &leaves,
              const std::function<std::vector<Level>(const db::RecordSet &)> &levels)
{
    int best = -1;
    for (db::RecordSet rs = ctx.cnn.execute(sql); !rs.eof(); rs.moveNext()) {
        if (!completeRow(rs, leaves))
            continue;
        // The first complete row lifts best from -1 to 0, so a caller can tell "no usable row"
        // (-1) from "rows, but no RA in them" (0).
        best = std::max(best, 0);
        for (const Level &level : levels(rs))
            best = std::max(best, level.ra);
    }
    return best;
}

int number(const db::RecordSet &rs, const QString &column)
{
    // A null reads as 0, which the rules take as a level the catalogue does not have.
    const db::Value v = rs.field(column);
    return v.isNull() ? 0 : v.toInt16();
}

// The minimum and mean levels of a whole element (facades, party walls, walls against the ground).
std::vector<Level> wholeElementLevels(const db::RecordSet &rs)
{
    // The third value, the decisive leaf's RA, stays 0 because these elements are judged on the
    // whole RA alone, through atLeast.
    return {{number(rs, u"Masa_Completa_Minima"_s), number(rs, u"RA_completa_Minima"_s), 0},
            {number(rs, u"Masa_Completa_Media"_s), number(rs, u"RA_completa_Media"_s), 0}};
}

// A level that exists and reaches minimum (0: any level that exists).
bool atLeast(const Level &level, int minimum)
{
    // The test against 0 comes first because a minimum of 0 would otherwise let a missing level
    // through: 0 >= 0 holds.
    return level.ra > 0 && level.ra >= minimum;
}

QStringList partitionLeaves(int family)
{
    // These columns must be filled for a row to count. A PV04 row with H1 but an empty H2 is
    // passed over, while a PV02 row needs just H1.
    switch (family) {
    case 2: return {u"H1"_s};
    case 3:
    case 4: return {u"H1"_s, u"H2"_s};
    case 5: return {u"H1"_s, u"H2"_s, u"H3"_s};
    default: return {u"H1"_s};
    }
}

std::vector<Level> partitionLevelList(const db::RecordSet &rs, int family)
{
    // Copies the fixed array of partitionLevels into the vector type that the callbacks of
    // acceptedRows and highestRA return.
    const std::array<Level, 3> levels = partitionLevels(rs, family);
    return {levels.begin(), levels.end()};
}

QString partitionRows(int family)
{
    // The digit is appended to 'PV0', so family has to be a single digit: 2 gives 'PV02'.
    return u"SELECT * FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo = 'PV0"_s + QString::number(family)
        + u"'"_s;
}

bool buildingIs(AppContext &ctx, int type)
{
    // An option's value is 1 when it is picked; 2 marks it as struck.
    return ctx.form1->Paso01_Option01(type).value() == 1;
}

std::vector<TabulatedWall> listed(std::span<const int> list)
{
    std::vector<TabulatedWall> walls;
    // Slot 0 of these lists holds no wall, so reading starts at 1, and a 0 further on is an empty
    // slot. {0, 47, 50, 0} gives two walls, 47 and 50, both with mass 0, that is, no mass asked
    // yet.
    for (std::size_t i = 1; i < list.size(); ++i)
        if (list[i] != 0)
            walls.push_back({list[i], 0});
    return walls;
}

// The PV02 walls of a list, each with the mass the tables ask beside it where the reading kept
// one; a list of one value (steps 8 and 11) stands for every wall the reading kept.
std::vector<TabulatedWall> withMasses(std::vector<TabulatedWall> walls, const std::vector<TabulatedWall> &kept)
{
    // With one listed RA of 47 and kept walls of 47 dBA at 200 kg/m² and 50 dBA at 150 kg/m², both
    // kept walls are returned. Were one of them at 45 dBA, this branch would not apply, and the
    // listed 47 would just take the mass of the kept wall with the same RA.
    if (walls.size() == 1 && !kept.empty() && std::all_of(kept.begin(), kept.end(), [&](const TabulatedWall &k) {
            return k.ra >= walls.front().ra;
        }))
        return kept;
    // Masses are matched by equal RA. A wall without a match keeps mass 0, which any level meets,
    // and among kept walls of equal RA the last one sets the mass.
    for (TabulatedWall &w : walls)
        for (const TabulatedWall &k : kept)
            if (k.ra == w.ra)
                w.mass = k.mass;
    return walls;
}

} // namespace

std::vector<int> highestByType(AppContext &ctx, const QString &table, const QString &prefix, int count,
                               const QStringList &columns)
{
    // Index 0 is unused and stays at -1, so that best[n] and codes[n] both belong to type n.
    std::vector<int> best(std::size_t(count) + 1, -1);
    QStringList codes{QString()};
    for (int n = 1; n <= count; ++n)
        codes << typeCode(prefix, n);
    // The whole table is read in one query and its rows are shared out among the types below,
    // instead of running a query per type.
    db::RecordSet rs = ctx.cnn.execute(u"SELECT Codigo_solucion_tipo, "_s + columns.join(u", "_s) + u" FROM "_s + table);
    for (; !rs.eof(); rs.moveNext()) {
        const QString code = rs[u"Codigo_solucion_tipo"_s].textOrEmpty();
        for (int n = 1; n <= count; ++n) {
            if (!db::sameText(code, codes[n]))
                continue;
            int &b = best[std::size_t(n)];
            // A row of the type raises its figure from -1 to 0 even when its columns are null, as
            // in highestRA.
            b = std::max(b, 0);
            for (const QString &column : columns) {
                const db::Value v = rs[column];
                if (!v.isNull())
                    b = std::max(b, v.toInt32());
            }
        }
    }
    return best;
}

// ---- Facades -------------------------------------------------------------------------------

int highestSingleLeafFacadeRA(AppContext &ctx)
{
    const std::vector<int> byType
        = highestByType(ctx, u"Descripciones_Fachadas"_s, u"FC"_s, 28, {u"RA_completa_Minima"_s, u"RA_completa_Media"_s});
    // Starting from 0 hides the -1 of types without rows, so the result is never negative.
    int best = 0;
    for (int n = 1; n <= 28; ++n)
        if (formulas::facadeSingleLeaf(n))
            best = std::max(best, byType[std::size_t(n)]);
    return best;
}

int facadeTypeMargin(int type)
{
    // Type 22 gets no margin; type 23 and those above it get 1.
    return type >= firstVentilatedFacade ? 1 : 0;
}

int facadeTypeMinimum(int tabMinimum, int type)
{
    // On a tab whose minimum is 40, type 22 must reach 40 and type 23 must reach 41.
    return tabMinimum + facadeTypeMargin(type);
}

QString eitherLevelReaches(int ra)
{
    const QString r = QString::number(ra);
    // The brackets keep the OR inside the surrounding AND; without them a row of another type
    // could pass on its mean RA. The text starts with AND, so it has to follow an existing WHERE
    // condition.
    return u" AND (RA_completa_Minima >= "_s + r + u" OR RA_completa_Media >= "_s + r + u")"_s;
}

int facadeSingleLeafMinimum(int type, int buildingType)
{
    if (!formulas::facadeSingleLeaf(type) || buildingType == 2 || buildingType == 3)
        return 0;
    return type == 28 ? 48 : 47;
}

int facadeVentilationLoss(int option)
{
    // The option number is itself the loss in dBA: option 3 takes off 3. A value outside 1 to 3
    // takes off nothing.
    return option >= 1 && option <= 3 ? option : 0;
}

int facadeLevelMinimum(int tabMinimum, int type, int buildingType)
{
    // For type 28 on building type 0 with a tab minimum of 40, the margin gives 41 and the
    // single-leaf floor 48, so 48 holds.
    return std::max(facadeTypeMinimum(tabMinimum, type), facadeSingleLeafMinimum(type, buildingType));
}

// ---- Walls against the ground -------------------------------------------------------------------

int groundWallMinimum(int buildingType)
{
    return buildingType == 0 || buildingType == 1 ? 47 : 0;
}

QStringList acceptedGroundWalls(AppContext &ctx, int type, int minimum)
{
    const QString sql = u"SELECT * FROM Descripciones_Muros_Cto_Terreno WHERE Codigo_solucion_tipo = "_s
        + quotedText(typeCode(u"MT "_s, type));
    // Type 3 must have HI filled as well as HP. A minimum of 0 still asks for a level with some
    // RA, since atLeast refuses an RA of 0.
    return acceptedRows(ctx, sql, type == 3 ? QStringList{u"HP"_s, u"HI"_s} : QStringList{u"HP"_s}, wholeElementLevels,
                        [minimum](const Level &l) { return atLeast(l, minimum); });
}

int highestGroundWallRA(AppContext &ctx, int type)
{
    const QString sql = u"SELECT * FROM Descripciones_Muros_Cto_Terreno WHERE Codigo_solucion_tipo = "_s
        + quotedText(typeCode(u"MT "_s, type));
    // Uses the same query and leaf columns as acceptedGroundWalls; a change to one belongs in the
    // other too, or the best figure would speak of different walls.
    return highestRA(ctx, sql, type == 3 ? QStringList{u"HP"_s, u"HI"_s} : QStringList{u"HP"_s}, wholeElementLevels);
}

// ---- Floors over outdoor air -------------------------------------------------------------------

int outdoorFloorMinimum(const Requirements &req)
{
    return TablaRAMinimo(req.Paso06_D2m_nT_Atr, false);
}

QStringList acceptedOutdoorFloors(AppContext &ctx)
{
    // Here a minimum of 0 means the requirement is not known yet, so the predicate accepts no
    // floor at all, unlike the ground walls, where 0 lets any existing level pass.
    const int minimum = outdoorFloorMinimum(ctx.req);
    return acceptedRows(
        ctx, u"SELECT * FROM Descripciones_Suelos_Cto_Aire_ext WHERE Codigo_solucion_tipo = 'SA01'"_s,
        {u"Soportes_resistentes"_s},
        [](const db::RecordSet &rs) { return std::vector<Level>{{number(rs, u"m"_s), number(rs, u"RA"_s), 0}}; },
        [minimum](const Level &l) { return minimum > 0 && atLeast(l, minimum); });
}

int highestOutdoorFloorRA(AppContext &ctx)
{
    return highestRA(ctx, u"SELECT * FROM Descripciones_Suelos_Cto_Aire_ext WHERE Codigo_solucion_tipo = 'SA01'"_s,
                     {u"Soportes_resistentes"_s},
                     [](const db::RecordSet &rs) { return std::vector<Level>{{number(rs, u"m"_s), number(rs, u"RA"_s), 0}}; });
}

// ---- Separating walls --------------------------------------------------------------------------

bool WallRule::reaches(const Level &level) const
{
    // For PV04 and PV05 the whole wall's RA is not enough: leafRa must reach the tabulated RA too.
    const bool leafDecides = family == 4 || family == 5;
    // A single tabulated wall must be met in full; the RA of one and the mass of another do not
    // add up to a pass. Against 47 dBA with 200 kg/m², a PV02 level of 50 dBA and 180 kg/m² fails.
    // With no walls the answer is false.
    return std::any_of(walls.begin(), walls.end(), [&](const TabulatedWall &w) {
        return level.ra > 0 && level.ra >= w.ra && level.mass >= w.mass && (!leafDecides || level.leafRa >= w.ra);
    });
}

int WallRule::leastRA() const
{
    // 0 serves as "nothing found yet"; that works because listed leaves out entries of 0, so a
    // rule from wallRule holds no such RA.
    int least = 0;
    for (const TabulatedWall &w : walls)
        least = least == 0 ? w.ra : std::min(least, w.ra);
    return least;
}

WallRule wallRule(const Requirements &req, int paso, int family, int pv02Resp)
{
    struct StepLists
    {
        // These spans only look at the lists inside req. The numbers are copied when listed builds
        // the walls, so the returned rule does not depend on req.
        std::span<const int> pv02No, pv02Yes, pv03, pv45;
        int pv02One; // steps 8 and 11: one PV02 value
    };
    StepLists l;
    switch (paso) {
    case 7:
        l = {req.Paso07_Consulta1_PV02noZC_Ra_Pared, req.Paso07_Consulta1_PV02siZC_Ra_Pared,
             req.Paso07_Consulta1_PV03_Ra_Pared, req.Paso07_Consulta1_PV04y5_Ra_Pared, 0};
        break;
    case 8:
        l = {{}, {}, req.Paso08_Consulta1_PV03_Ra_Pared, req.Paso08_Consulta1_PV04y5_Ra_Pared,
             req.Paso08_Consulta1_PV02_Ra_Pared};
        break;
    case 10:
        l = {req.Paso10_Consulta1_PV02noZC_Ra_Pared, req.Paso10_Consulta1_PV02siZC_Ra_Pared,
             req.Paso10_Consulta1_PV03_Ra_Pared, req.Paso10_Consulta1_PV04y5_Ra_Pared, 0};
        break;
    case 11:
        l = {{}, {}, req.Paso11_Consulta1_PV03_Ra_Pared, req.Paso11_Consulta1_PV04y5_Ra_Pared,
             req.Paso11_Consulta1_PV02_Ra_Pared};
        break;
    // A step without tables gets a rule with no walls, which no level reaches.
    default: return {family, {}};
    }
    // The values a page reads: two PV02 values, four PV03, four PV04/PV05 on step 7 and three on
    // the others.
    const auto upTo = [](std::span<const int> list, std::size_t last) {
        // One more than last is taken because slot 0 is skipped: last 4 covers slots 1 to 4. The
        // bound by list.size() matters since first() must not be asked for more than the span
        // holds, as with the empty PV02 spans of steps 8 and 11.
        return listed(list.first(std::min(last + 1, list.size())));
    };
    // The same index picks the list and the kept masses in pv02Walls; if the two differed, masses
    // of one answer would be set against the RAs of the other.
    const std::size_t shared = pv02Resp == 6 ? 1 : 0;
    switch (family) {
    case 2:
        // The leading 0 fills the slot that listed skips. If pv02One is 0 as well, no wall results
        // and the rule admits nothing.
        if (paso == 8 || paso == 11)
            return {family, withMasses(listed(std::array{0, l.pv02One}), req.pv02Walls[std::size_t(paso)][0])};
        return {family, withMasses(upTo(shared ? l.pv02Yes : l.pv02No, 2), req.pv02Walls[std::size_t(paso)][shared])};
    case 3: return {family, upTo(l.pv03, 4)};
    case 4:
    case 5: return {family, upTo(l.pv45, paso == 7 ? 4 : 3)};
    default: return {family, {}};
    }
}

namespace {

// The catalogue rows of a separating-wall family on a step: the wall towards a common zone is
// never a PV02 of one foot.
QString separatingWallRows(int paso, int family)
{
    QString sql = partitionRows(family);
    // Both the accepted walls and the nearest wall are read through this query, so a wall left out
    // here cannot be named as the nearest either.
    if (family == 2 && (paso == 8 || paso == 11))
        sql += u" AND (H1 <> 'LP(11,5-13) + LP(11,5-13)' AND H1 <> 'LP(24-28)')"_s;
    return sql;
}

} // namespace

QStringList acceptedSeparatingWalls(AppContext &ctx, int paso, const WallRule &rule)
{
    // PV01 and unknown families leave before a query is run.
    if (rule.family < 2 || rule.family > 5)
        return {};
    return acceptedRows(ctx, separatingWallRows(paso, rule.family), partitionLeaves(rule.family),
                        [&rule](const db::RecordSet &rs) { return partitionLevelList(rs, rule.family); },
                        [&rule](const Level &l) { return rule.reaches(l); });
}

Level nearestSeparatingWall(AppContext &ctx, int paso, const WallRule &rule)
{
    if (rule.family < 2 || rule.family > 5)
        return {};
    const int least = rule.leastRA();
    const bool leafDecides = rule.family == 4 || rule.family == 5;
    // Higher is nearer: reaching the RA first, then what else the rule asks, then the RA.
    const auto key = [&](const Level &l) {
        // Tuples compare from left to right. With a least RA of 50, a PV02 level of 52 dBA and 200
        // kg/m² beats one of 58 dBA and 150 kg/m², as both reach 50 and mass comes next. Below 50
        // the second place is 0 for both, so the RA decides first and the mass or leaf only breaks
        // ties.
        return std::tuple(l.ra >= least, l.ra >= least ? (leafDecides ? l.leafRa : l.mass) : 0, l.ra,
                          leafDecides ? l.leafRa : l.mass);
    };
    Level nearest;
    const QStringList leaves = partitionLeaves(rule.family);
    for (db::RecordSet rs = ctx.cnn.execute(separatingWallRows(paso, rule.family)); !rs.eof(); rs.moveNext()) {
        if (!completeRow(rs, leaves))
            continue;
        for (const Level &l : partitionLevels(rs, rule.family)) {
            // An RA of 0 in nearest means none has been taken yet. The strict comparison keeps the
            // earlier of two equal levels.
            if (l.ra > 0 && (nearest.ra == 0 || key(l) > key(nearest)))
                nearest = l;
        }
    }
    return nearest;
}

QString whyLevelFallsShort(const WallRule &rule, const Level &level)
{
    // There is nothing to explain for a missing level, for one that passes, or for a rule without
    // walls.
    if (level.ra == 0 || rule.reaches(level) || rule.walls.empty())
        return {};
    // The walls the level's whole RA reaches: it falls short on what else they ask.
    std::vector<TabulatedWall> reached;
    for (const TabulatedWall &w : rule.walls)
        if (level.ra >= w.ra)
            reached.push_back(w);
    if (reached.empty())
        return {};
    // The lowest wall reached is the easiest to satisfy. For PV04 with walls of 50 and 54, a level
    // of RA 52 and leaf 45 reaches just the 50, so the text says that H1 gives 45 and needs 50.
    const TabulatedWall &w = *std::min_element(reached.begin(), reached.end(),
                                               [](const TabulatedWall &a, const TabulatedWall &b) { return a.ra < b.ra; });
    if (rule.family == 4 || rule.family == 5) {
        // Must name the same leaf whose RA partitionLevels reads into leafRa.
        const QString leaf = rule.family == 4 ? u"H1"_s : u"H2"_s;
        return u"su hoja "_s + leaf + u" da "_s + QString::number(level.leafRa)
            + u" dBA y las tablas de combinaciones piden a la hoja decisiva al menos "_s + QString::number(w.ra)
            + u" dBA"_s;
    }
    return u"las tablas de combinaciones piden a una separadora de "_s + QString::number(w.ra) + u" dBA al menos "_s
        + QString::number(w.mass) + u" kg/m² y este nivel tiene "_s + QString::number(level.mass) + u" kg/m²"_s;
}

// ---- Interior partitions ------------------------------------------------------------------------

bool PartitionRule::reaches(const Level &level) const
{
    // The second comparison is strict: without bands, 42 dBA fails and 43 passes. Otherwise 33 is
    // enough.
    return atLeast(level, partitionMinimum) && (!withoutBands42 || level.ra > partitionWithoutBandsAbove);
}

PartitionRule partitionRule(AppContext &ctx, int family)
{
    PartitionRule rule;
    // On a semi-detached house the second section stands on the slab without bands.
    rule.withoutBands42 = family == 2 && partitionsMeetPV02(ctx);
    return rule;
}

namespace {

// The catalogue rows of an interior partition section (1: the BC14 leaf, 2: the others, and BC14
// where the separating walls admit it); empty for another section.
QString interiorPartitionRows(AppContext &ctx, int family)
{
    QString sql = partitionRows(1);
    if (family == 1) {
        sql += u" AND H1 = 'BC14'"_s;
    } else if (family == 2) {
        // BC14 is kept out of the second section on building type 0, and on type 1 unless the
        // separating walls admit it; the other types leave it in. The order of the tests means
        // bc14Admitted, which searches the combination tables, runs on type 1 alone.
        if (buildingIs(ctx, 0) || (buildingIs(ctx, 1) && !bc14Admitted(ctx)))
            sql += u" AND H1 <> 'BC14'"_s;
    } else {
        return {};
    }
    return sql;
}

} // namespace

QStringList acceptedInteriorPartitions(AppContext &ctx, int family)
{
    const QString sql = interiorPartitionRows(ctx, family);
    // Empty SQL stands for a section that does not exist, so it must not reach the database.
    if (sql.isEmpty())
        return {};
    const PartitionRule rule = partitionRule(ctx, family);
    // The 1 is the catalogue family PV01, from which both sections are drawn, not the section
    // number in family.
    return acceptedRows(ctx, sql, {u"H1"_s}, [](const db::RecordSet &rs) { return partitionLevelList(rs, 1); },
                        [&rule](const Level &l) { return rule.reaches(l); });
}

int highestInteriorPartitionRA(AppContext &ctx, int family)
{
    const QString sql = interiorPartitionRows(ctx, family);
    // An unknown section gives the same -1 as a section without complete rows.
    if (sql.isEmpty())
        return -1;
    return highestRA(ctx, sql, {u"H1"_s}, [](const db::RecordSet &rs) { return partitionLevelList(rs, 1); });
}

// ---- Installation-room walls ---------------------------------------------------------------------

int installationWallMinimum(int pv)
{
    return pv == 4 ? 44 : 0;
}

bool installationWallReaches(int pv, const Level &level)
{
    const int minimum = installationWallMinimum(pv);
    // For PV04 a level of 50 dBA whose leaf gives 40 is refused, since both must reach 44. For
    // other walls the minimum is 0 and any existing level passes.
    return atLeast(level, minimum) && (pv != 4 || level.leafRa >= minimum);
}

QStringList acceptedInstallationWalls(AppContext &ctx, int pv)
{
    return acceptedRows(ctx, partitionRows(pv), partitionLeaves(pv),
                        [pv](const db::RecordSet &rs) { return partitionLevelList(rs, pv); },
                        [pv](const Level &l) { return installationWallReaches(pv, l); });
}

// ---- Catalogue rows ----------------------------------------------------------------------------

std::array<Level, 3> partitionLevels(const db::RecordSet &rs, int family)
{
    // The third row of names ends in _Maximo, while the leaf columns below end in _Maxima, so the
    // two sets of names cannot be built from one suffix list.
    static const char16_t *const whole[3][2] = {{u"Masa_Pared_completa_Minima", u"RA_Pared_completa_Minima"},
                                                 {u"Masa_Pared_completa_Media", u"RA_Pared_completa_Media"},
                                                 {u"Masa_Pared_completa_Maximo", u"RA_Pared_completa_Maximo"}};
    static const char16_t *const suffix[3] = {u"_Minima", u"_Media", u"_Maxima"};
    // Other families have no decisive leaf; the empty name leaves leafRa at 0 without reading a
    // column.
    const QString leaf = family == 4 ? u"RA_H1"_s : family == 5 ? u"RA_H2"_s : QString();
    std::array<Level, 3> levels{};
    for (std::size_t k = 0; k < 3; ++k) {
        levels[k].mass = number(rs, QString::fromUtf16(whole[k][0]));
        levels[k].ra = number(rs, QString::fromUtf16(whole[k][1]));
        levels[k].leafRa = leaf.isEmpty() ? 0 : number(rs, leaf + QString::fromUtf16(suffix[k]));
    }
    return levels;
}

QString amongSubtypes(const QStringList &codes)
{
    // Standard SQL has no empty IN list, so an always false condition takes its place.
    if (codes.isEmpty())
        return u" AND 0 = 1"_s;
    QStringList quoted;
    for (const QString &code : codes)
        quoted << quotedText(code);
    return u" AND Codigo_subtipos IN ("_s + quoted.join(u", "_s) + u")"_s;
}

} // namespace queries
