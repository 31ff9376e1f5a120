#pragma once

// The main window's layout: one placement table per page, of final rectangles in design pixels.
// A row gives a control's Left, Top, Width and Height; a cell left as `keep` is not set and the
// property keeps its designed value. Tops of a page's own controls are written as window values
// through onPage(), as the design gives them; controls inside an inner container take plain
// container values.

#include "platform/desktop/desktop.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"

#include <initializer_list>
#include <limits>

namespace shell {
class Form1;
} // namespace shell

namespace layout::mainpage {

// A design value given in twips, in design pixels.
constexpr double tw(double twips)
{
    return twips / desktop::twipsPerPixel;
}

// The window, 800 x 522 px outside, and its step pages.
inline constexpr double windowWidth = 800;
inline constexpr double windowHeight = 522;
inline constexpr double margin = 39; // MargenIz, the pages' left margin
inline constexpr double pageTop = 70;
inline constexpr double pageWidth = windowWidth - tw(100);                             // 793.33
inline constexpr double pageHeight = (windowHeight - tw(1700)) - (pageTop - tw(600)); // 378.67

// A window-relative design Top of a page's own control, as a Top inside the page.
constexpr double onPage(double windowTop)
{
    return windowTop - pageTop;
}

// The separating-wall pages' two-line titles stand this far under the banner's rule, and what
// lies under them as much lower.
inline constexpr double wallTitleGap = 6;

// The controls of a separating-wall page (steps 7, 8, 10 and 11), which share one arrangement but
// for the depth prompt's height, the depth box's width and the section prompt's width.
struct WallPage
{
    ui::Label &title;
    ui::Frame &question;
    ui::Label &questionLabel;
    ui::ControlArray<ui::OptionButton> &answers;
    ui::Frame &depth;
    ui::Label &depthLabel;
    ui::TextBox &depthBox;
    ui::Label &prompt;
    ui::PictureBox &sections;
    ui::ControlArray<ui::ImageOption> &types;
    ui::Control &illustration;
    double depthLabelHeight, depthBoxWidth, promptWidth;
};
void placeWallPage(const WallPage &p);

// The solution-type buttons are squares of this side (the facade buttons' width).
inline constexpr double typeButton = 108;

// Lines the step view does not use stand off the window.
inline constexpr double parked = tw(-1000);

inline constexpr double keep = std::numeric_limits<double>::quiet_NaN();

struct Rect
{
    ui::Control &control;
    double left, top, width, height;
};

// Sets every cell that is not `keep`, row by row.
void place(std::initializer_list<Rect> rows);

// The step illustration of a page: 674 px from the left, level with the step titles.
void placeIllustration(ui::Control &image);

// The intro picture of steps 2, 7, 14 and 17b over its whole page, its button image, and the
// two caption lines of those that have them.
void placeIntro(ui::Control &picture, ui::Control &button, ui::Control *caption0, ui::Control *caption1);

// A section picture scrolls under its bar from its top edge (value 0) until its bottom edge meets
// the bar's bottom (the maximum). Scroll values are in twips.
void setScrollRange(ui::VScrollBar &bar, const ui::Control &picture);

// Page blocks of the one-time layout, in the order the pass runs them.
void placeWindowFrame(shell::Form1 &f);
void placeStepMenu(shell::Form1 &f);
void placeProjectData(shell::Form1 &f);
void placeNoise(shell::Form1 &f);          // step 0
void placeBuildingType(shell::Form1 &f);   // step 1
void placeFacades(shell::Form1 &f);        // step 2
void placeRoofs(shell::Form1 &f);          // step 3
void placePartyWalls(shell::Form1 &f);     // step 4
void placeGroundWalls(shell::Form1 &f);    // step 5
void placeOutdoorFloors(shell::Form1 &f);  // step 6
void placeSeparatingWalls(shell::Form1 &f); // step 7
void placeCommonZoneWalls(shell::Form1 &f); // step 8
void placeUnderRoofWalls(shell::Form1 &f); // step 10
void placeUnderRoofCommonZoneWalls(shell::Form1 &f); // step 11
void placeUnusedStep12(shell::Form1 &f);
void placePartitions(shell::Form1 &f);     // step 13
void placeBaseSlab(shell::Form1 &f);       // step 14
void placeCoverings(shell::Form1 &f);      // step 15
void placeInstallationRooms(shell::Form1 &f); // step 17b
void placeReports(shell::Form1 &f);        // step 18
void placeTabStripWidths(shell::Form1 &f);

} // namespace layout::mainpage
