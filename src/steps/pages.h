#pragma once

// The page files of the steps module: each page has its start-up block and its wiring.

#include "steps/numericinput.h"

#include <functional>

struct AppContext;

namespace ui {
class Control;
class Label;
} // namespace ui

namespace steps {

void startupPaso00(AppContext &ctx);
void startupPaso01(AppContext &ctx);
void startupPaso02(AppContext &ctx);
void startupPaso03(AppContext &ctx);
void startupPaso04(AppContext &ctx);
void startupPaso05(AppContext &ctx);
void startupPaso06(AppContext &ctx);
void startupSeparatingWall(AppContext &ctx, int paso); // 7, 8, 10, 11
void startupPaso13(AppContext &ctx);
void startupPaso14(AppContext &ctx);
void startupPaso17b(AppContext &ctx);

void wirePaso00(AppContext &ctx);
void wirePaso01(AppContext &ctx);
void wirePaso02(AppContext &ctx);
void wirePaso03(AppContext &ctx);
void wirePaso04(AppContext &ctx);
void wirePaso05(AppContext &ctx);
void wirePaso06(AppContext &ctx);
void wireSeparatingWalls(AppContext &ctx);
void wirePaso13y14(AppContext &ctx);
void wirePaso17b(AppContext &ctx);

// The number step of the percentage of openings of facade (paso 2) or roof (3) tab `tab`, whose
// handler `apply` takes a new percentage.
NumberStep openingsStep(AppContext &ctx, int paso, int tab, std::function<void()> apply);

// The common text font (TitPaso 21) and colour ColorLetra2, as every text of a page takes them.
void pageText(AppContext &ctx, ui::Control &c);
// A step title: "verdana", 10 points, bold, ColorLetra1.
void pageTitle(AppContext &ctx, ui::Label &title);

} // namespace steps
