#pragma once

// What the chooser's envelope pages share: their wiring, the end of every handler, the
// building type and the two looks of a value area.

#include "chooser/chooser.h"

#include <QRgb>
#include <QString>

struct AppContext;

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

// The end of every chooser handler: the page is laid out again, then the main window's steps
// from firstCleared on are cleared.
void endOfHandler(AppContext &ctx, int firstCleared);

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

// Tells the user that a choice led nowhere, so that they choose again.
void noSubtypeNotice(AppContext &ctx);

// The solution type's picture under folder (relative to the program folder), type n: "0n.jpg"
// up to 9, "n.jpg" from 10.
QString typePicture(const QString &folder, int n);

} // namespace chooser
