#pragma once

// The numbered combination tables as the searches read them: which columns play which role in
// a table (its layout, known from its name), which tables a separating-wall step searches, the
// room-depth class and the look-ups and conditions that narrow a table to the project's rows.
// The covering searches and the base-slab searches both work through these.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct AppContext;

namespace searches {

// The roles of a table's columns; an empty name means the table has no such column.
struct CombinationTable
{
    QString name;            // empty: no table
    bool singleLeaf = false; // an F1H table: keyed by the single-leaf facade RA
    QString wallRA;
    QString wallMass;        // PV02 tables only
    QString slabRA;
    QString slabType;
    QString roofRA;          // under the roof only
    QString roofElement;
    QString partition;       // none in the common-zone PV02 tables
    QString facade;          // F1H tables only
    QString depthClass;
    // Floor ARA, floor ALw, ceiling ARA, ceiling ALw and, under the roof, the ceiling improvement.
    QStringList coverings;

    bool used() const { return !name.isEmpty(); }
};

// The layout of a numbered table, from its name ("05_AL_PL_Cviv_F2H"); an empty name gives an
// unused table.
CombinationTable describeTable(const QString &name);

// The tables a separating-wall step (7, 8, 10 or 11) searches for its chosen wall type: the
// two-leaf table (or the table for both kinds of facade) and its single-leaf partner, which is
// used only while a single-leaf envelope element exists (RA1H_Desf below 1000).
struct StepTables
{
    CombinationTable first;
    CombinationTable second;
};
StepTables tablesForStep(AppContext &ctx, int paso);
// The two-leaf table and its single-leaf partner of a step (7, 8, 10, 11) for a wall type 2..5
// (none for others), a semi-detached building or not, and the shared-wall answer (6 yes).
std::pair<QString, QString> tableNames(int paso, int type, bool adosado, int answer);
// Every table the step could search, whatever the wall chosen and its answer, for the building
// type and envelope of the project (the single-leaf partners while RA1H_Desf is below 1000).
std::vector<CombinationTable> tablesOfAnyWall(AppContext &ctx, int paso);

// The wall type 2..5 chosen on the step (the first selected of PV02, PV03, PV04, PV05); 0 none.
int chosenWallType(AppContext &ctx, int paso);

// The room-depth class limit from the text of the step's depth box: 3 from 3.5 m, 2 from 3 m,
// 1 from 2.5 m, and 3 below 2.5 m or without a number.
int depthClassLimit(const QString &depthText);
int depthClassLimit(AppContext &ctx, int paso);

// What the look-ups match a table's columns against.
struct SearchLimits
{
    int classLimit = 3; // the room-depth class of the wall's step
    int facade = 0;     // RA1H_Desf
    int roof = 0;       // RA_Cub_Desf
    QString roofElement;
    int wall = 0;       // the wall's RA, or 46 for a PV05 wall outside detached houses
    int mass = 0;       // the wall's mass: an upper bound only
    int partition = 0;  // Paso13_PV_RA
    bool withSlab = false;
    int slab = 0;       // Paso14_PH_RA
    QString slabType;   // Paso14_PH_temp
};
// The limits of the step's wall, envelope, roof and room depth; the slab only when withSlab.
SearchLimits limitsForStep(AppContext &ctx, int paso, bool withSlab);

// A key column of a table: the project's value it may not exceed, and where the value found goes.
struct KeyColumn
{
    QString column;
    int limit = 0;
    int *found = nullptr;
};
// Finds the keys in order, each the largest tabulated value above 0 and not above its limit
// among the rows that meet `always`, hold the keys found before it and have every later key
// within its limit: a row that a key rules out never decides another key, so the keys found
// name at least one row whenever some row fits the project (0 for the keys of none).
void lookUpInOrder(AppContext &ctx, const QString &table, const std::vector<KeyColumn> &keys, const QStringList &always);

// The tabulated values that apply: the largest of each column not above its limit (0 none).
struct KeyValues
{
    int facade = 0;
    int roof = 0;
    int wall = 0;
    int slab = 0;
    int partition = 0;
};
// Among the rows of the roof element, slab type, wall mass and room-depth class of the limits.
KeyValues lookUpKeys(AppContext &ctx, const CombinationTable &t, const SearchLimits &limits);

// " WHERE ..." selecting the rows of the key values, in the order the class look-up or the row
// queries write their terms.
enum class TermOrder { ClassLookUp, Rows };
QString keyConditions(const CombinationTable &t, const KeyValues &keys, const SearchLimits &limits, TermOrder order);

// The largest class not above the limit among the rows of the conditions (0 when none).
int classValue(AppContext &ctx, const CombinationTable &t, const QString &conditions, int classLimit);

// Whether any row of the table meets the condition.
bool anyRow(AppContext &ctx, const QString &table, const QString &where);

// "column <= value" and "column = 'text'" as the queries write them.
QString notAbove(const QString &column, int value);
QString textEquals(const QString &column, const QString &text);

} // namespace searches
