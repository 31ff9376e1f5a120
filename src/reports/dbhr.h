#pragma once

// The DB HR justification form, one composer for the four building types. The pictures of
// "00 DBHR" and their cells are shared; what differs between the types is the small table
// FormType. The gathering reads the project once, before the first page; the pages print the
// gathered texts (layouts under data/reports/layouts/dbhr_*.layout).

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

struct AppContext;

namespace reports {

class PageCycle;
class PageSink;

namespace dbhr {

// What a building type prints on the form.
struct FormType
{
    // The separating-wall steps the type has (7, 8, 10, 11); a wall is printed while its
    // step-menu entry is enabled, the others print "---".
    std::vector<int> wallSteps;
    // Whether the step-15 covering values are printed (while step 15's menu entry is enabled).
    bool coverings = false;
    // Whether the third slab block of pages 005, 006, 011 and 012 prints the slab (the common
    // zones of a tall building) or "---".
    bool slabThirdBlock = false;
    // Flags of the pages' one-pixel differences between the types (the cells of 011 and 012).
    QStringList geometry;
    // Whether the separating-wall steps ask if a protected room gives onto the wall. Where they
    // do not (independent semi-detached houses), every wall between dwellings is designed for
    // protected rooms on both sides, the case DB HR 2.1.1 sets the most demanding limit for.
    bool asksProtectedRoom = true;
};

// Building type 0 to 3.
const FormType &formType(int buildingType);

// A wall's layer formula, mass and RA; "---" each where it does not apply.
struct Wall
{
    QString formula, m, ra;
    // Whether a protected room gives onto the wall: its step answered "Si", or the building type
    // designs it for protected rooms without asking.
    bool protectedRoom = false;

    // Whether the project has the wall: one of the three holds something.
    bool exists() const;
};

// Whether a gathered text holds something of the project: neither "---" nor empty.
bool holds(const QString &text);

// Everything the form prints that is not read at the page itself. Elements [0] and [1] are
// the installation room not under the roof and under it (configuration A), the coverings of the
// intermediate floors and under the roof.
struct Gathered
{
    std::array<Wall, 4> walls; // steps 7, 8, 10, 11
    // The wall of each room in configuration A at that element with its solution, by tab in
    // order. The row prints the least favourable of them (installationWall, of the tab
    // leastFavourableRoom): the lowest RA and, for equal RA, the lower mass; of equal walls, the
    // lower tab's.
    std::array<std::vector<std::pair<int, Wall>>, 2> roomWalls;
    std::array<Wall, 2> installationWall;
    std::array<int, 2> leastFavourableRoom{};
    QString slab, slabM, slabRA, slabLnw;
    std::array<std::array<QString, 4>, 2> coverings; // floor ARA, ALw; ceiling ARA, ALw
    // Whether step 15 gave that storey its coverings: the building type has units of use above
    // one another and the step's search found a combination for the storey.
    std::array<bool, 2> coveringsGiven{};
    // The installation rooms of one configuration at one element are one row of the form: each
    // value is the largest any of them asks.
    std::array<std::array<QString, 8>, 2> configA;   // combination columns c1..c4, c6..c9
    std::array<std::array<QString, 4>, 2> configB;   // floor ARA, ALw; ceiling ARA, ALw
    // Whether a step-17b tab has configuration A (B) at that element with its solution: the
    // chooser's wall and covering combination for A, the coverings the search found for B.
    // Configuration B only ever fills element 0.
    std::array<bool, 2> roomA{}, roomB{};
    // The tabs of the rooms the row does not justify, in order: configuration A without its
    // solution, B without coverings in the catalogue. A row with one claims no limit.
    std::array<QList<int>, 2> unjustifiedA, unjustifiedB;
    // The tabs of the rooms whose values the row holds, in order: with more than one, a value is
    // the largest of theirs, and the sheet says so instead of naming a chosen combination.
    std::array<QList<int>, 2> valuesA, valuesB;
    // The rooms of those rows (A at the element, B at element 0) answered "Sí" to the single-leaf
    // question while a single-leaf element is chosen, by the single-leaf key of their rows, and
    // that element as the rooms name it (steps::singleLeafElementText).
    std::array<std::map<int, QList<int>>, 2> singleLeafKeys;
    QString singleLeafElement;

    // Whether the project has the base slab: its formula, mass or RA holds something.
    bool slabExists() const;
};

// Index into Gathered::walls of a separating-wall step.
int wallIndex(int step);

// Reads the project; pc yields once per installation-room tab (none when null).
Gathered gather(AppContext &ctx, const FormType &type, PageCycle *pc = nullptr);

// The whole form for a building type, continuing the page numbers in NumPagina.
void compose(AppContext &ctx, PageSink &out, int buildingType);

} // namespace dbhr
} // namespace reports
