#pragma once

// The chooser window's layout: the placement tables of its pages and the lines each page draws.
// A placement row gives a control's Top, Left, Width and Height in design pixels; a cell is a
// constant or a value worked out when the row runs, from a control placed before it (the same
// page or a page placed earlier in the pass) or from the chooser's left margin. Rows run in the
// order of their table, and a row sets its cells in the order Top, Left, Width, Height.

#include "platform/desktop/desktop.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"

#include <array>
#include <initializer_list>
#include <optional>

struct AppContext;

namespace chooser {
class Form3;
} // namespace chooser

namespace shell {
class Form1;
} // namespace shell

namespace layout::chooserpage {

// A separator line that a page does not use is parked at -1000 twips.
inline constexpr double parked = -1000.0 / desktop::twipsPerPixel;

class Cell
{
public:
    Cell() = default; // the property keeps its value
    Cell(double px); // a constant (implicit, so that a table reads as numbers)

    bool isSet() const { return m_set; }
    double value(const chooser::Form3 &f) const;

    friend Cell operator+(Cell a, const Cell &b);
    friend Cell operator-(Cell a, const Cell &b);
    friend Cell operator*(double factor, Cell a);
    friend Cell operator*(Cell a, double factor) { return factor * a; }
    friend Cell operator-(Cell a) { return -1.0 * a; }

private:
    enum class Source { Top, Left, Width, Height, Margin };
    struct Term
    {
        const ui::Control *control = nullptr;
        Source source = Source::Top;
        double factor = 1;
    };
    friend Cell topOf(const ui::Control &);
    friend Cell leftOf(const ui::Control &);
    friend Cell widthOf(const ui::Control &);
    friend Cell heightOf(const ui::Control &);
    friend Cell margin();
    static Cell term(const ui::Control *control, Source source);

    bool m_set = false;
    double m_constant = 0;
    std::array<Term, 4> m_terms{};
    int m_count = 0;
};

// Not set: the property keeps its designed or earlier value.
inline const Cell keep{};

// The current value of a property of a control, read when the row runs.
Cell topOf(const ui::Control &c);
Cell leftOf(const ui::Control &c);
Cell widthOf(const ui::Control &c);
Cell heightOf(const ui::Control &c);
inline Cell rightOf(const ui::Control &c) { return leftOf(c) + widthOf(c); }
inline Cell bottomOf(const ui::Control &c) { return topOf(c) + heightOf(c); }
// The chooser's copy of the main window's left margin (MargenIz).
Cell margin();

struct Place
{
    ui::Control &control;
    Cell top, left, width, height;
};

// Rows that take another control's geometry: all four properties, or (combo boxes, option
// buttons, text boxes that keep their own height) Top, Left and Width only.
inline Place sameAs(ui::Control &control, const ui::Control &from)
{
    return {control, topOf(from), leftOf(from), widthOf(from), heightOf(from)};
}
inline Place sameSpotAs(ui::Control &control, const ui::Control &from)
{
    return {control, topOf(from), leftOf(from), widthOf(from), keep};
}

void place(const chooser::Form3 &f, std::initializer_list<Place> rows);

// One row of a page's separator lines: PictHor(line) along Top, from Left, Width long, when
// shown; otherwise only its Top is parked.
struct Line
{
    int line;
    bool shown;
    Cell top, left, width;
};

// Places the rows, then parks PictHor(firstParked) to the last and every PictVert, yielding to
// the event loop after each parked line.
void drawLines(chooser::Form3 &f, std::initializer_list<Line> rows, int firstParked);

// A slab list whose leading token is one short line ("P + NM +"): the token's header narrows to
// it and the supporting structure's header, with its list, takes the room it leaves, so that a
// slab's name holds on the list's lines without letters too small to read.
void widenSupportList(ui::Label &leading, ui::Label &support, ui::ComboBox &list);

// The element descriptions of the header column draw smaller where their box cannot hold them.
void fitDescriptions(chooser::Form3 &f);

// The refresh's drop-down widths of a page's combo boxes.
void fitDropDowns(AppContext &ctx, std::initializer_list<ui::ComboBox *> combos);

// A piece of a partition page's formula row: a token caption, or a leaf's header with its list.
struct RowPiece
{
    ui::Label *label;
    ui::ComboBox *list = nullptr;
};

// The designed width of a leaf's header in a formula row.
inline constexpr double leafHeaderWidth = 44 + 10;

// The width of a formula row as designed: every piece at its designed width, 5 px apart.
double designedRowWidth(std::initializer_list<RowPiece> row);

// The designed height of a leaf's list: one line.
inline constexpr double leafListHeight = 315.0 / desktop::twipsPerPixel;

// The code column that closes a formula row, 8 px after its designed end: its caption and the
// box in it, 5 px inside.
struct CodeColumn
{
    ui::Label &caption;
    ui::TextBox &box;
};

// Lays the shown pieces of a formula row from start, 5 px apart, each list 3 px inside its
// header; the blank ones (a token without caption, a header over a hidden list) are parked. The
// headers share what the tokens leave of the room up to end, between their designed width and
// twice that, or more where a list's widest item needs it, so that a type with fewer leaves
// shows its leaves' names whole; a row with every piece shown in its designed width is the
// designed row, its lists two lines high, and the code column given narrows to 60 px to leave
// them the room for a leaf's name on one line. Gives the bottom of the row's pieces.
double spreadFormulaRow(std::initializer_list<RowPiece> row, double start, double end,
                        const std::optional<CodeColumn> &code = std::nullopt);

// Page blocks of the layout pass, in the order the pass runs them.
void placeFurniture(chooser::Form3 &f, const shell::Form1 &main);
void placePageFrames(chooser::Form3 &f);
void placeFacades(chooser::Form3 &f);
void placeRoofs(chooser::Form3 &f);
void placePartyWalls(chooser::Form3 &f);
void placeGroundWalls(chooser::Form3 &f);
void placeOutdoorFloors(chooser::Form3 &f);
void placeSeparatingWalls(chooser::Form3 &f, const shell::Form1 &main);
void placeCommonZoneWalls(chooser::Form3 &f);
void placeUnderRoofWalls(chooser::Form3 &f, const shell::Form1 &main);
void placeUnderRoofCommonZoneWalls(chooser::Form3 &f);
void placeInteriorPartitions(chooser::Form3 &f);
void placeBaseSlab(chooser::Form3 &f);
void placeInstallationRooms(chooser::Form3 &f);

// Page blocks of the view refresh.
void refreshFacades(AppContext &ctx, chooser::Form3 &f);
void refreshRoofs(AppContext &ctx, chooser::Form3 &f);
void refreshPartyWalls(AppContext &ctx, chooser::Form3 &f);
void refreshGroundWalls(AppContext &ctx, chooser::Form3 &f);
void refreshOutdoorFloors(AppContext &ctx, chooser::Form3 &f);
void refreshSeparatingWalls(AppContext &ctx, chooser::Form3 &f);
void refreshCommonZoneWalls(AppContext &ctx, chooser::Form3 &f);
void refreshUnderRoofWalls(AppContext &ctx, chooser::Form3 &f);
void refreshUnderRoofCommonZoneWalls(AppContext &ctx, chooser::Form3 &f);
void refreshInteriorPartitions(AppContext &ctx, chooser::Form3 &f);
void refreshBaseSlab(AppContext &ctx, chooser::Form3 &f);
void refreshInstallationRooms(AppContext &ctx, chooser::Form3 &f);
// The shared-wall question of the pages of steps 7 and 10: its frame, answers and text.
void placeSharedWallQuestion(chooser::Form3 &f, const shell::Form1 &main, ui::Frame &frame,
                             const ui::ControlArray<ui::OptionButton> &answers, ui::Label &question);
// The formula row of a separating-wall page (steps 7, 8, 10 and 11), spread for the leaves shown.
void spreadWallRow(ui::ControlArray<ui::Label> &label, ui::ComboBox &first, ui::ComboBox &second, ui::ComboBox &third,
                   ui::TextBox &code);
// The lines of the step-7 page, drawn by the step-10 page too with its own controls.
void drawSeparatingWallLines(chooser::Form3 &f, const ui::ControlArray<ui::Label> &label, const ui::Frame &question);
// The lines of the step-8 page, drawn by the step-11 page too with its own labels.
void drawCommonZoneWallLines(chooser::Form3 &f, const ui::ControlArray<ui::Label> &label);
// The roof page's lines, which the floor and base-slab pages draw too.
void drawRoofLines(chooser::Form3 &f);
// The common part after the page block: roof picture, help icon, return hint, notes.
void refreshCommon(AppContext &ctx, chooser::Form3 &f);

// The tab on show of the installation-room page, when it is one of its five tabs; else 0.
int installationRoomTab(const chooser::Form3 &f);

// A label whose caption its designed height cuts off keeps its place and width and takes, from
// now on, the height its caption needs, word-wrapped at its width.
void fitHeightToCaption(ui::Label &label);

} // namespace layout::chooserpage
