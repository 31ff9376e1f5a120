#pragma once

// Characters a catalogue text may not hold anywhere: a list shows them as nothing or as a plain
// blank, so two texts that read alike would be two choices, and a text the program looks for
// would not be found. They are the control and format characters, the line and paragraph
// separators, and every space but the plain blank (U+0020).

#include <QString>

namespace shell {

bool isHiddenCharacter(char32_t c);

// Where the text lies between the plain blanks at its ends: from its first other character to
// just past its last one (from == to for a text of blanks or an empty one).
struct BlankFree
{
    qsizetype from;
    qsizetype to;
};
BlankFree blankFree(const QString &text);

// The text without its hidden characters and without plain blanks at its ends, as a notice names
// a row by it.
QString readableText(const QString &text);

// What a notice says of the text's hidden characters, naming each and where it is ("tiene un
// tabulador al final del texto «LH(7-9)»", "tiene un espacio de no separación, U+00A0, entre «MT»
// y «01»"); `needed` ends it where the text holds nothing else ("donde se necesita un texto").
// Empty when the text has none.
QString hiddenCharactersIn(const QString &text, const QString &needed);

} // namespace shell
