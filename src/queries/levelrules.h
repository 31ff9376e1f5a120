#pragma once

// Whether a value level of a catalogue subtype reaches what its step states: one rule per kind of
// element. The availability queries strike a type none of whose subtypes has such a level, the
// chooser's lists offer only the leaves that lead to one, its level options only those levels,
// so the value a step stores always reaches its requirement.

#include "queries/requirements.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct AppContext;

namespace db {
class RecordSet;
} // namespace db

namespace queries {

// A value level: its mass (kg/m2), its RA (dBA) and, for separating walls of two or three
// leaves, the RA of the decisive leaf. A level the catalogue leaves out is all 0.
struct Level
{
    int mass = 0;
    int ra = 0;
    int leafRa = 0;
};

// The highest RA of each solution type n (1..count) of a catalogue table ("FC03" for prefix "FC"
// and n 3), the larger of the columns given on the type's rows; -1 for a type without rows.
std::vector<int> highestByType(AppContext &ctx, const QString &table, const QString &prefix, int count,
                               const QStringList &columns);

// ---- Facades (step 2) ------------------------------------------------------------------------

// The facade types from FC23 on, with a ventilated air chamber, must reach one dBA more than
// their tab's minimum RA.
constexpr int firstVentilatedFacade = 23;
// How much more than the tab's minimum RA a facade of type n (1..28) must reach.
int facadeTypeMargin(int type);
// What a facade of type n must reach on a tab whose minimum RA is tabMinimum, by its margin.
int facadeTypeMinimum(int tabMinimum, int type);
// The queries' clause that a level of the row, its lowest or its mean, reaches `ra`:
// " AND (RA_completa_Minima >= ra OR RA_completa_Media >= ra)".
QString eitherLevelReaches(int ra);
// What a single-leaf facade must reach, as it flanks the separating walls: 47 dBA (48 FC28),
// except on independent semi-detached and detached houses; 0 for the others.
int facadeSingleLeafMinimum(int type, int buildingType);
// What a facade of type n must reach: the higher of its type's minimum and the single-leaf floor.
int facadeLevelMinimum(int tabMinimum, int type, int buildingType);
// The dBA the ventilation of the air chamber takes off a facade's catalogue RA, by the option
// chosen for it (1 slightly ventilated, 2 very ventilated, 3 ventilated as HS1 asks; 0 none).
int facadeVentilationLoss(int option);
// The highest RA the catalogue gives a facade of those types; 0 for none.
int highestSingleLeafFacadeRA(AppContext &ctx);

// ---- Party walls (step 4) --------------------------------------------------------------------

// What a party wall with habitable rooms beside it must reach, on every building type.
constexpr int partyWallMinimum = 47;

// ---- Walls against the ground (step 5) -------------------------------------------------------

// 47 on tall and semi-detached buildings; 0 (no requirement) on the other building types.
int groundWallMinimum(int buildingType);
// The subtype codes of type n (1..3) whose leaves the chooser lists are given and one of whose
// levels reaches the minimum (0: any level).
QStringList acceptedGroundWalls(AppContext &ctx, int type, int minimum);
// The highest RA of those walls, whatever the minimum; -1 when the catalogue has none.
int highestGroundWallRA(AppContext &ctx, int type);

// ---- Floors over outdoor air (step 6) --------------------------------------------------------

// The minimum RA of an opaque element without openings for the floor's D2m,nT,Atr, as a roof
// without openings: 37 dBA at 30 dB. 0 while no facade has given the site's D2m,nT,Atr.
int outdoorFloorMinimum(const Requirements &req);
QStringList acceptedOutdoorFloors(AppContext &ctx);
// The highest RA of the catalogue's floors whose support is given; -1 when it has none.
int highestOutdoorFloorRA(AppContext &ctx);

// ---- Separating walls (steps 7, 8, 10 and 11) ------------------------------------------------

// The walls the combination tables admit for a wall type on a step: a level reaches the rule
// when it reaches one of them, its RA (the decisive leaf's as well for PV04 and PV05) at least
// the tabulated RA and its mass at least the mass the tables ask beside it.
struct WallRule
{
    int family = 0;
    std::vector<TabulatedWall> walls;

    bool reaches(const Level &level) const;
    // The least tabulated RA (0 for none), for the texts.
    int leastRA() const;
};
// The rule of family 2..5 on step paso; pv02Resp picks the PV02 walls of steps 7 and 10 (6: the
// wall towards the common zone is a PV02 too). PV01 has none.
WallRule wallRule(const Requirements &req, int paso, int family, int pv02Resp);
// The subtype codes of the family whose leaves are given and one of whose levels reaches the
// rule; on steps 8 and 11 a PV02 of one foot is never offered.
QStringList acceptedSeparatingWalls(AppContext &ctx, int paso, const WallRule &rule);
// The catalogue level of the family (among the walls the step could offer) that comes nearest to
// the rule: of the levels whose RA reaches the least tabulated RA, the heaviest (PV02) or the one
// with the best decisive leaf (PV04, PV05); without any, one of the highest RA. All 0 for none.
Level nearestSeparatingWall(AppContext &ctx, int paso, const WallRule &rule);
// Why a level the rule does not reach is greyed, for the page: empty when its RA alone falls short.
QString whyLevelFallsShort(const WallRule &rule, const Level &level);

// ---- Interior partitions (step 13) -----------------------------------------------------------

// An interior partition reaches 33 dBA. On a semi-detached house with a PV02 separating wall,
// a partition that meets it without elastic bands reaches more than 42 dBA.
struct PartitionRule
{
    bool withoutBands42 = false;

    bool reaches(const Level &level) const;
};
constexpr int partitionMinimum = 33;
constexpr int partitionWithoutBandsAbove = 42;
PartitionRule partitionRule(AppContext &ctx, int family);
QStringList acceptedInteriorPartitions(AppContext &ctx, int family);
// The highest RA of those partitions, whatever the rule; -1 when the catalogue has none.
int highestInteriorPartitionRA(AppContext &ctx, int family);

// ---- Installation-room walls (step 17b) ------------------------------------------------------

// TIPO B (PV04) reaches 44 dBA, its whole wall and its leaf H1; TRIPLE (PV05) has no minimum.
int installationWallMinimum(int pv);
bool installationWallReaches(int pv, const Level &level);
QStringList acceptedInstallationWalls(AppContext &ctx, int pv);

// ---- Catalogue rows ---------------------------------------------------------------------------

// The three levels of a row of Descripciones_Part_vert; the decisive leaf is H1 for family 4 and
// H2 for family 5.
std::array<Level, 3> partitionLevels(const db::RecordSet &rs, int family);
// The query tail that keeps a catalogue query to the subtypes listed: " AND Codigo_subtipos IN
// ('MT01.1', 'MT01.3')", or a term no row meets when the list is empty.
QString amongSubtypes(const QStringList &codes);

} // namespace queries
