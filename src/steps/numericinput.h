#pragma once

// The number boxes of the step pages: the outdoor noise level, the percentages of openings and
// the room depths. Keys and pastes are judged on the text they would produce; a decimal comma
// counts as the point.

#include <QString>

#include <functional>

namespace ui {
class TextBox;
} // namespace ui

namespace steps {

// The text a character key (or backspace) typed at the caret would leave in the box.
QString textAfterKey(const ui::TextBox &box, int keyAscii);
// The text a paste at the caret would leave in the box.
QString textAfterPaste(const ui::TextBox &box, const QString &pasted);
// The one number of a pasted text, with a decimal comma read as the point, the sign kept: "65"
// for "65 dBA" or "Ld = 65 dB(A)", "65.5" for " 65,5 dBA"; empty for a text with no number or
// with more than one.
QString numberIn(const QString &pasted);

// Whether a number box's text holds a number at all: a text of points only ("." or "...") holds
// none and answers nothing.
bool holdsNumber(const QString &text);

// Digits and decimal points only (empty included), reading at most 32767: what a number box
// of the program's 16-bit values takes.
bool isNumberText(const QString &text);
// Empty, or digits with at most one decimal point reading from 0 to 100.
bool isPercentage(const QString &text);

// Wires a number box (outdoor noise level, room depths): digits, the point (or a comma, which
// becomes one) and backspace pass; a key, paste or other edit that would leave another text, or
// a number above 32767, is refused with a beep. A paste the box refuses as it is gives way to
// its one number (numberIn), when that is a text the box takes. `changed` is the box's change handler; it never
// sees a refused text.
void wireNumberBox(ui::TextBox &box, std::function<void()> changed);
// Wires a percentage box: a comma becomes the point; a key, paste or other edit whose text would
// not be a percentage is refused with a beep, a paste as in wireNumberBox. `released` is the box's key-up handler: it runs on
// the release of a key only when the text changed since it last ran, so that a key that changes
// nothing (Tab into the box, an arrow, Home, End, Shift, a refused key) leaves the page and the
// later steps as they are. When it returns false (the user kept what the change would clear) the
// box takes back the text and the caret it had when the handler last ran.
void wirePercentageBox(ui::TextBox &box, std::function<bool()> released);

} // namespace steps
