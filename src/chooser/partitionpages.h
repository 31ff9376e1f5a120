#pragma once

// The chooser's partition pages: the separating walls of steps 7, 8, 10 and 11, the interior
// partitions of step 13 and the installation-room walls of step 17b. Every page offers subtypes
// of the catalogue Descripciones_Part_vert leaf by leaf, shows the subtype's code and its three
// value levels (0 minimum, 1 mean, 2 maximum) and stores the level chosen. The page set-ups and
// the wiring are declared in chooser/chooser.h.

#include "chooser/pages.h"
#include "queries/levelrules.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

struct AppContext;

namespace ui {
class ComboBox;
class Label;
class OptionButton;
class TextBox;
} // namespace ui

namespace chooser {

// ---- Query tails ------------------------------------------------------------------------------

// The tail that restricts the page's queries to the subtypes of type family (2..5) one of whose
// levels reaches the walls the step's tables admit (queries/levelrules.h); pv02Resp chooses
// between the PV02 walls of steps 7 and 10 (6: the common-zone wall is a PV02 too). Empty for
// PV01.
QString partitionTail(AppContext &ctx, int paso, int family, int pv02Resp);
// The tail of the installation-room wall: the TIPO B (PV04) walls that reach 44 dBA, whole and
// on leaf H1, or any TRIPLE (PV05) wall.
QString installationRoomTail(AppContext &ctx, int pv);
// The rule of the separating-wall page of step paso for the type Form3_Familia.
queries::WallRule pageWallRule(AppContext &ctx, int paso);

// ---- Separating walls (steps 7, 8, 10, 11) ----------------------------------------------------

// Leaf lists of the type Form3_Familia under the tail of page paso: H1; H2 of the leaf H1 shown
// in Combo1; H3 of the leaves H1 in Combo1 and H2 in Combo2.
void Form03_Paso07_H1(AppContext &ctx, int paso, ui::ComboBox &Combo);
void Form03_Paso07_H2(AppContext &ctx, int paso, ui::ComboBox &Combo2, ui::ComboBox &Combo1);
void Form03_Paso07_H3(AppContext &ctx, int paso, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1);

// Looks up the subtype of the leaves shown: its code into TextoCodigo, its levels into the
// step's shown values, the captions of the level options, and disables the levels below the
// step's requirement. Finding no subtype with a code empties the code box and disables every
// level; the result tells whether a subtype was found.
bool Form03_Paso07_Codigo(AppContext &ctx, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1,
                          ui::TextBox &TextoCodigo);
bool Form03_Paso08_Codigo(AppContext &ctx, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1,
                          ui::TextBox &TextoCodigo);
bool Form03_Paso10_Codigo(AppContext &ctx, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1,
                          ui::TextBox &TextoCodigo);
bool Form03_Paso11_Codigo(AppContext &ctx, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1,
                          ui::TextBox &TextoCodigo);

// Handlers of a separating-wall page; combo is 1..3, level 0..2.
void wallLeafChange(AppContext &ctx, int paso, int combo);
void wallLeafClick(AppContext &ctx, int paso, int combo);
void wallLevelClick(AppContext &ctx, int paso, int level);
// The answers of the shared-wall question (steps 7 and 10).
void wallAnswerClick(AppContext &ctx, int paso);

// ---- Interior partitions (step 13) --------------------------------------------------------------

void Form03_Paso13_H1(AppContext &ctx, ui::ComboBox &Combo);
bool Form03_Paso13_Codigo(AppContext &ctx, ui::ComboBox &Combo3, ui::TextBox &TextoCodigo);
void Paso13_PV_Combo03_Change(AppContext &ctx);
void Paso13_PV_Combo03_Click(AppContext &ctx);
void Paso13_LevelClick(AppContext &ctx, int level);

// ---- Installation-room walls (step 17b), per tab 1..5 ---------------------------------------------

// Sets up the wall page of tab for the wall type its buttons show (none, TIPO B, TRIPLE).
void setUpInstallationRoom(AppContext &ctx, int tab);
// The tab's wall type: 4 TIPO B, 5 TRIPLE, 0 none.
int installationRoomType(AppContext &ctx, int tab);
// Whether the tab's room, as the main window describes it, can take some wall type: one the
// catalogue has a wall of that reaches its requirement and a covering combination for. A wall
// type that cannot is struck, and the page says why. Without any the page can never be accepted.
bool installationRoomOffersCombination(AppContext &ctx, int tab);

void Form03_Paso17b_H1(AppContext &ctx, int tab, int PV1, ui::ComboBox &Combo);
void Form03_Paso17b_H2(AppContext &ctx, int tab, ui::ComboBox &Combo2, ui::ComboBox &Combo1);
void Form03_Paso17b_H3(AppContext &ctx, int tab, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1);
bool Form03_Paso17b_Codigo(AppContext &ctx, int tab, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1,
                           ui::TextBox &TextoCodigo);

void Paso17b_LeafChange(AppContext &ctx, int tab, int combo);
void Paso17b_LeafClick(AppContext &ctx, int tab, int combo);
void Paso17b_LevelClick(AppContext &ctx, int tab, int level);
// The wall-type buttons: pv 4 (TIPO B, Frame_Paso17b_Opciones1) or 5 (TRIPLE, Opciones2).
void Paso17b_WallTypeClick(AppContext &ctx, int tab, int pv);
void Frame_Paso17b_Combo1_Click(AppContext &ctx, int tab);
void Frame_Paso17b_Combo1_Change(AppContext &ctx, int tab);

// ---- Shared by the pages --------------------------------------------------------------------------

// A query on the catalogue: SELECT what of the type PV0pv whose leaves H1, H2 ... are the ones
// given, then tail.
QString partitionQuery(const QString &what, int pv, const QStringList &leaves, const QString &tail);
// Fills combo with the next leaf (H1, H2 or H3) of the type PV0pv after the leaves given, under
// tail, in the leaf-class order.
void fillLeafList(AppContext &ctx, ui::ComboBox &combo, int pv, const QStringList &leaves, const QString &tail);

using LevelOptions = std::array<ui::OptionButton *, 3>; // minimum, mean, maximum

// The captions without values.
void levelsWithoutValues(const LevelOptions &levels);
// No subtype on show: no level enabled or chosen, the heading and the levels hidden.
void levelsClosed(const LevelOptions &levels, ui::Label &heading);
// Before a lookup: every level enabled again and none chosen.
void levelsReady(const LevelOptions &levels);
// After a lookup: the heading and the levels shown.
void levelsShown(const LevelOptions &levels, ui::Label &heading);
// The captions with the subtype's values.
void showLevelValues(const LevelOptions &levels, const Levels3 &mass, const Levels3 &ra);
// Disables the levels that do not reach their step's rule.
void disableUnreached(const LevelOptions &levels, const std::array<queries::Level, 3> &shown,
                      const std::function<bool(const queries::Level &)> &reaches);
// "Valores Mínimos", "Valores Medios", "Valores Máximos".
QString levelName(int level);
// A page's note: why a level (a type) is greyed, one line each; hidden when none.
void showLevelNote(ui::Label &note, const QStringList &lines);
// After a lookup that found a subtype: tells the user when none of its levels can be chosen.
void tellWhenNoLevel(AppContext &ctx, const LevelOptions &levels, int threshold);
// A lookup that found no subtype with a code: nothing may be chosen, and nothing of another
// subtype stays on show.
void noSubtypeFound(ui::TextBox &code, const LevelOptions &levels);

// A number as the program's Str() writes it: a blank for the sign of a positive value. A text that
// is not a number is returned as it is.
QString signedNumberText(const QString &value);

} // namespace chooser
