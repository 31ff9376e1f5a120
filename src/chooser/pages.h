#pragma once

// What the chooser's pages share: the envelope pages' wiring, the end of every handler, the
// building type, the two looks of a code or value area, the subtype lookup and the captions and
// values of the value levels.

#include "chooser/chooser.h"
#include "steps/projectstate.h"

#include <QRgb>
#include <QString>

#include <array>
#include <functional>

struct AppContext;

namespace db {
class RecordSet;
} // namespace db

namespace chooser {

inline constexpr QRgb highlightBack = qRgb(255, 102, 0);
inline constexpr QRgb highlightText = qRgb(255, 255, 255);
inline constexpr QRgb greyedText = qRgb(180, 180, 180);
inline constexpr QRgb filledBox = qRgb(255, 255, 255);

void wireFacadePage(AppContext &ctx);
void wireRoofPage(AppContext &ctx);
void wirePartyWallPage(AppContext &ctx);
void wireGroundWallPage(AppContext &ctx);
void wireOutdoorFloorPage(AppContext &ctx);
void wireBaseSlabPage(AppContext &ctx);

// What a handler of a per-tab envelope page works on: the window, the tab and the type the page
// was set up for.
struct TabPage
{
    AppContext &ctx;
    Form3 &f;
    int t;
    int n;

    TabPage(AppContext &c, int tab);
};

// The end of every chooser handler: the page is laid out again, then the main window's steps
// from firstCleared on are cleared.
void endOfHandler(AppContext &ctx, int firstCleared);

// Puts a step title in the banner, drawn smaller (down to 10 points) when it is longer than the
// banner's one line.
void setBannerTitle(AppContext &ctx, const QString &title);

// The building type chosen on the main window (0..3), -1 for none.
int buildingType(AppContext &ctx);

// A caption label in its idle look (greyed text on the option colour) or filled look (white on
// orange), and a value box in its idle (window colour) or filled (white) look.
void idleLook(Form3 &f, ui::Label &caption);
void filledLook(ui::Label &caption);
void idleLook(Form3 &f, ui::TextBox &box);
void filledLook(ui::TextBox &box);

// A text value between quotes in a query, its apostrophes doubled.
QString quoted(const QString &text);

// ---- Subtypes ----------------------------------------------------------------------------------

// Runs a subtype query: every row with a subtype code shows its code in box and is handed to row,
// so the last such row stays on show. False when no row has a code.
bool lookUpSubtype(AppContext &ctx, const QString &sql, ui::TextBox &box,
                   const std::function<void(const db::RecordSet &)> &row = {});

// Tells the user that a choice led nowhere, so that they choose again.
void noSubtypeNotice(AppContext &ctx);
// A page set up with an empty first list: the user is told and the chooser closes, since nothing
// on it can be chosen; the next opening builds the page again.
void nothingToChoose(AppContext &ctx, const QString &text);
// The same with the notice of a solution type without any subtype that meets the requirement;
// nothing happens when the list has items.
void nothingToChoose(AppContext &ctx, const ui::ComboBox &firstList);

// ---- Value levels (0 minimum, 1 mean, 2 maximum) -----------------------------------------------

// The row's column_Minima and column_Media.
Levels2 twoLevels(const db::RecordSet &rs, const QString &column);
// The row's column_Minima, column_Media and the maximum column + maximum ("_Maximo" or
// "_Maxima"), 0 when that one is Null.
void readLevels(const db::RecordSet &rs, const QString &column, const QString &maximum, Levels3 &levels);

// Level captions without values (the maximum's says the catalogue has none), and with a mass
// (kg/m²) and an RA (dBA).
QString levelCaption(int level);
QString levelCaption(int level, int mass, int ra);
QString levelCaption(int level, const QString &mass, const QString &ra);
// The caption of level 0 or 1 with the row's whole-element mass and RA (Masa_Completa_*,
// RA_completa_*) as the catalogue writes them.
QString wholeElementCaption(const db::RecordSet &rs, int level);

// The main-leaf mass of a two-leaf page, shown once a level is chosen; otherwise an empty caption
// and a hidden box.
void showMainLeafMass(ui::Label &caption, ui::TextBox &box, int mass);
void hideMainLeafMass(Form3 &f, ui::Label &caption, ui::TextBox &box);

// ---- Pages with one structure combo (roofs, floors over outdoor air, the base slab) -------------

// The structure combo and the captions and boxes of the code, the mass and the RA.
struct StructureArea
{
    ui::ComboBox &combo;
    std::array<ui::Label *, 3> captions;
    std::array<ui::TextBox *, 3> boxes; // emptied in this order
    int firstCleared;                   // the first main-window step a choice clears
};

// The captions and boxes in their filled or idle look.
void areaLook(Form3 &f, const StructureArea &a, bool filled);
void emptyBoxes(const StructureArea &a);
// Text typed into the combo: the structure is no longer chosen.
void structureTyped(AppContext &ctx, const StructureArea &a);
// A structure picked; found tells whether its subtype is on show.
void structurePicked(AppContext &ctx, const StructureArea &a, bool found);

// ---- Type codes and pictures -------------------------------------------------------------------

// prefix and the type number in two digits: ("FC", 5) gives "FC05", ("FC", 12) "FC12".
QString twoDigitCode(const QString &prefix, int n);
// The solution type's picture under folder (relative to the program folder), type n: "0n.jpg"
// up to 9, "n.jpg" from 10.
QString typePicture(const QString &folder, int n);

} // namespace chooser
