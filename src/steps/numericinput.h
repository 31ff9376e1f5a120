#pragma once

// The number boxes of the step pages: the outdoor noise level, the percentages of openings and
// the room depths. A box holds one number: digits, one decimal point and at most two decimals
// (a hundredth of a dBA, a centimetre, a hundredth of a percent), every one of which the program
// writes back exactly. Keys and pastes are judged on the text they would produce; a decimal
// comma counts as the point. A number the user is typing takes effect at once where that clears
// nothing; where it would clear something it waits in the box until the user finishes it.

#include "wizard/stepnumbers.h"
#include "wizard/wizard.h"

#include <QString>

#include <functional>

struct AppContext;

namespace ui {
class TextBox;
} // namespace ui

namespace steps {

// The text a character key (or backspace) typed at the caret would leave in the box.
QString textAfterKey(const ui::TextBox &box, int keyAscii);
// The text a paste at the caret would leave in the box.
QString textAfterPaste(const ui::TextBox &box, const QString &pasted);
// The one number of a pasted text, read as Spanish writes numbers, in the box's notation: the
// comma is the decimal separator and points before it group thousands ("1.000,5" is 1000.5); a
// lone point is the box's own decimal point ("65.5"), and several points group thousands
// ("1.000.000"). Words and a unit around it stay out ("65" for "65 dBA" or "Ld = 65 dB(A)").
// Empty for a text with no number, with more than one, with a sign, or with separators that
// make no one number ("65,5,5", "1,000.5", "1.00,5").
QString numberIn(const QString &pasted);

// Whether a number box's text holds a number at all: a text of points only ("." or "...") holds
// none and answers nothing.
bool holdsNumber(const QString &text);

// Empty, or digits with at most one decimal point and two decimals, reading at most 32767: what
// a number box of the program's 16-bit values takes.
bool isNumberText(const QString &text);
// The same, reading from 0 to 100.
bool isPercentage(const QString &text);

// Why step 0 refuses an Ld typed, asking for a correction: one no outdoor site has by day, below
// 35 dBA or of 100 dBA and more. Empty for a level it takes, or a text with no number.
QString ldRefusal(const QString &typed);
// Why a separating-wall step refuses a room depth typed: one no protected room has, below 1 m or
// of 20 m and more. Empty for a depth it takes, or a text with no number.
QString depthRefusal(const QString &typed);

// What the step of a number box does with its number.
struct NumberStep
{
    // The step whose number the box holds (numberSteps): the step keeps the number it takes
    // (StepNumber::held in ctx.numbers), which the box writes and reads there, and refuses the
    // numbers wizard::numberRefusal refuses. -1: the box keeps its number to itself, and the step
    // takes every number the box takes (the percentages).
    int paso = -1;
    // The first later step a change clears (a ResetPaso index; 20 for none), and what it takes
    // from the box's own page: asked about before a finished number clears them.
    int first = 20;
    std::function<wizard::PageLoss()> ownLoss;
    // Whether the step decides the same for both texts: an edit from one to the other clears
    // nothing, and only `follow` runs. None: only equal texts.
    std::function<bool(const QString &held, const QString &edited)> sameEffect;
    std::function<void()> follow;
    // The step's check: takes the box's text into the step, clearing what depends on it.
    std::function<void()> apply;
    // Whether a text set in code runs it too (the Ld and the depths); otherwise such a text is
    // only held (the percentages, which the handlers that set them in code empty with the rest).
    bool appliesCodeChanges = true;
};

// Wires a number box (outdoor noise level, room depths): digits, the point (or a comma, which
// becomes one) and backspace pass; a key, paste or other edit that would leave another text (a
// second point, a third decimal), or a number above 32767, is refused with a beep. A paste gives
// its one number (numberIn) at the caret, when there is one and the box takes the text it leaves;
// otherwise it is refused alike.
//
// Every change of the text the box takes, typed, pasted or made any other way, goes to the step:
// - a text set in code is taken at once (apply, where appliesCodeChanges);
// - an edit of the same effect as the number the step holds is taken at once (follow);
// - an edit that clears nothing (no later step holds answers, nothing picked on the page that it
//   would drop) is taken at once (apply);
// - any other edit waits in the box, unfinished, while the step keeps what it decided for the
//   number it holds. Enter, or the focus leaving the box (Tab, an input on another control of the
//   window), finishes it: the clearing question is asked once; "Sí" takes the number (apply),
//   "No" gives the box back its last finished number (the one it held when the user began to
//   change it) and its caret, the step following it back (follow) from what the edits on the way
//   decided, and keeps the focus there.
// A number is finished by Enter, by the focus leaving the box, by a text set in code and by a
// paste the step takes; one finished with its point ("3.") is written whole ("3"). A number the
// step refuses is no change: nothing is asked, applied or cleared, the step says why and waits for
// a correction (wizard::recheckNumber), and the number is never finished: the box keeps it, and
// the last finished number stays the one "No" gives back. Once the box holds a number the step
// takes, the step takes the refusal back and the number goes on as any other edit.
void wireNumberBox(AppContext &ctx, ui::TextBox &box, NumberStep step);
// Wires a percentage box alike: a comma becomes the point; a key, paste or other edit whose text
// would not be a percentage is refused with a beep, a paste as in wireNumberBox.
void wirePercentageBox(AppContext &ctx, ui::TextBox &box, NumberStep step);

} // namespace steps
