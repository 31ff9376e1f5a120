#pragma once

// What the separating-wall queries share with the reasons they give for the types they strike and
// with the partitions' PV02 rule: the description of each step's combination tables, reading
// them for one kind of wall, and what the dwellings' step offers a step towards a common zone.

#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"
#include "queries/requirements.h"

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

struct AppContext;

namespace chooser {
class Form3;
}

namespace shell {
class Form1;
}

namespace queries::walls {

using ListOf = std::span<int> (*)(Requirements &);
using ValueOf = int &(*)(Requirements &);
using WallsOf = std::vector<TabulatedWall> &(*)(Requirements &);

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
    int paso;       // its wall page
    bool hidesPV01; // PV01 is never offered on this step
    const char16_t *header[2]; // [tall, other building types]
    std::vector<Kind> kinds;
    // Steps towards a common zone: start from the type chosen on the dwellings' step.
    bool commonZone;
    int dwellings; // that step; 0 for none
    int chooser::Form3::*dwellingAnswer; // the chooser's PV02 answer of that step; 6 = yes
    CommonZoneWall pv02;
};

const Step &paso07();
const Step &paso08();
const Step &paso10();
const Step &paso11();

QString str(const char16_t *text);
QString num(int value);

// The envelope the tables are read for.
enum class Envelope { SingleLeaf, TwoLeafOnly, Unknown };
Envelope envelopeOf(const shell::Form1 &f);

// Reads a kind's tables for the group (0 tall, 1 semi-detached) and depth class, as the step's
// query does: its lists and values in the requirements, its buttons opened or struck.
void readKind(AppContext &ctx, const Step &step, int g, int clase, const Kind &kind, Envelope envelope);
// Reads the PV02 wall towards a common zone of a step towards one, whatever the facade.
void readCommonZoneWall(AppContext &ctx, const Step &step, int clase);

// The type buttons (1..5) a reading could open: on a step towards a common zone, those the
// dwellings' step left open.
using Open = std::array<bool, 6>;

// ---- wallreasons.cpp

// Where a step is told by its number as the step menu shows it (step 10 is the menu's 9).
QString shownStep(int paso);
// Whether the PV02 wall towards a common zone has a combination for the room depth and, under
// the roof, for the least favourable roof.
bool commonZoneWallServes(AppContext &ctx, const Step &step, int clase);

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
DwellingChoices dwellingsChoices(AppContext &ctx, const Step &step, bool withYes);

// Keeps why each type of the step is struck. With every type struck by an envelope element the
// tables do not hold whatever the step's answers, the step's note says so instead.
void keepNote(AppContext &ctx, const Step &step, int paso, int g, int clase, const Open &open, bool tablesRead, bool fixed);

} // namespace queries::walls
