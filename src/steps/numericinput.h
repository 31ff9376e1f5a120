#pragma once

// The number boxes of the step pages: the outdoor noise level, the percentages of openings and
// the room depths. Keys and pastes are judged on the text they would produce.

#include <QString>

namespace ui {
class TextBox;
} // namespace ui

namespace steps {

// The text a character key (or backspace) typed at the caret would leave in the box.
QString textAfterKey(const ui::TextBox &box, int keyAscii);
// The text a paste at the caret would leave in the box.
QString textAfterPaste(const ui::TextBox &box, const QString &pasted);

// Digits and decimal points only (empty included), reading at most 32767: what a number box
// of the program's 16-bit values takes.
bool isNumberText(const QString &text);
// Empty, or digits with at most one decimal point reading from 0 to 100.
bool isPercentage(const QString &text);

// Wires the key and paste filters of a number box (outdoor noise level, room depths): digits,
// the point and backspace pass; anything else, or a text above 32767, is refused with a beep.
void wireNumberBox(ui::TextBox &box);
// Wires a percentage box: a key or paste whose text would not be a percentage is refused with a
// beep; any other edit that leaves such a text (the delete key) is undone.
void wirePercentageBox(ui::TextBox &box);

} // namespace steps
