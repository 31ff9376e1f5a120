#pragma once

// What a catalogue value's stored bytes spell, and the text a maker saves of it once the start-up
// notice's requests are done. The start-up check (src/cataloguecheck) tells what it finds with
// these, and measures the texts the pages print as they will be saved.

#include "platform/text/utf8.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class RecordSet;
} // namespace db

namespace text {

// Characters a catalogue text may not hold anywhere: a list shows them as nothing or as a plain
// blank, so two texts that read alike would be two choices, and a text the program looks for
// would not be found. They are the control and format characters, the line and paragraph
// separators, and every space but the plain blank (U+0020).
bool isHiddenCharacter(char32_t c);

// Whether the character at points[i] is one a catalogue text may not hold there: a hidden character,
// or a mark Unicode counts as default-ignorable (isDefaultIgnorable: a variation selector, the
// combining grapheme joiner U+034F) that draws nothing where it stands, so that two texts that read
// alike would be two. A variation selector draws where it picks the look of the sign before it: an
// emoji or other symbol (❤️, ⚠️), the digit of a keycap (1️⃣), a Han ideograph, a Mongolian letter.
bool isHiddenAt(const QList<char32_t> &points, qsizetype i);

// A character a catalogue text may hold: any but the hidden ones and the replacement character
// U+FFFD, which a failed conversion leaves in place of a letter. A text with another is refused
// naming it.
bool isCatalogueCharacter(char32_t c);

// A hidden character that a reader takes for a blank: a tab, a line break, a space other than the
// plain blank, a line or paragraph separator. The others (a soft hyphen, U+200B, U+FEFF, other
// control characters) read as nothing.
bool readsAsBlank(char32_t c);

// The text as a maker saves it without its hidden characters (isHiddenAt), doing what the notice
// asks: each run of blanks and hidden characters between two other characters that holds one reading
// as a blank (readsAsBlank) as one blank, every other hidden character out. Plain blanks elsewhere
// are kept.
QString withoutHiddenCharacters(const QString &text);

// How many characters a reader, and a text editor, counts in a text: its code points (an emoji or
// a mathematical letter is one, as a letter is; a letter and its accent written apart are two,
// one once composed).
qsizetype characterCount(QStringView text);
// The first `count` characters of a text as characterCount counts them.
QString firstCharacters(const QString &text, qsizetype count);

// The characters of a text, as Unicode numbers them.
QList<char32_t> codePoints(const QString &text);

// Bytes in hexadecimal, as the notices write them: "E1", "C0 A0".
QString hexBytes(QByteArrayView bytes);

// The runs of a stored value's bytes that are not UTF-8, each as hexBytes writes it, in order.
// Empty for a text in UTF-8.
QStringList bytesNotUtf8(QByteArrayView bytes);

// The text that a stored value's bytes spell in UTF-16 (little- or big-endian, with a byte-order
// mark or without): a text saved in UTF-16 into a column that SQLite reads as UTF-8. Only where the
// bytes begin with a byte-order mark, or hold a 00 on one side of most of their pairs (beside each
// Latin letter) and of at least two, or of one in bytes that are no UTF-8; and spell there a text of
// catalogue characters (isCatalogueCharacter), whatever they are, and hidden characters but the
// control characters that do not read as a blank (NUL among them). Empty otherwise: UTF-8 with a
// NUL in it ("C" and a NUL) is a text with a control character.
QString utf16Text(QByteArrayView bytes);

// Whether the bytes at b[i] are half a sign as UTF-16 writes one past U+FFFF, put into UTF-8's shape
// on its own: ED, a byte A0 to BF and a byte 80 to BF, an encoded surrogate. A tool that writes such
// a sign in two halves (Java's "modified UTF-8") or keeps only one leaves them: broken UTF-8, not a
// Windows text.
bool surrogateHalfAt(QByteArrayView bytes, qsizetype i);

// The sign whose two halves (surrogateHalfAt) stand at b[i] and b[i + 3], the first half first, as
// Java writes a sign past U+FFFF; 0 where none does.
char32_t surrogatePairAt(QByteArrayView bytes, qsizetype i);

// Whether the bytes at b[i] are C0 80, Java's way of writing U+0000 (NUL) in its "modified UTF-8".
bool javaNulAt(QByteArrayView bytes, qsizetype i);

// Bytes that are not UTF-8 as the letters and signs older Windows programs write with them
// (Windows-1252: Latin-1, but for the bytes 80 to 9F, which hold “ ” ‘ ’ – — … € and others), but
// Java's: the two halves of a sign (surrogatePairAt) spell it, half a sign alone and Java's NUL
// spell nothing. The five bytes Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D) spell nothing
// either: a notice tells them all as bytes.
QString windowsText(QByteArrayView bytes);

// What the bytes of a stored value that are not UTF-8 hold: halves of a sign (surrogateHalfAt),
// Java's NUL (javaNulAt), bytes Windows-1252 leaves undefined, and others, which windowsText reads
// as Windows' letters.
struct BrokenBytes
{
    bool halves = false;
    bool undefined = false;
    bool windows = false;
    bool javaNul = false;
    bool operator==(const BrokenBytes &) const = default;
};
BrokenBytes brokenBytes(QByteArrayView bytes);

// The text a stored value's bytes spell once saved in UTF-8: a text in UTF-16 as it spells there,
// UTF-8 as it is, the bytes between that are not UTF-8 as windowsText reads them.
QString readText(QByteArrayView bytes);

// The text a maker saves of a stored value (a text's bytes, or a BLOB's) doing what the start-up
// notice asks of it: saved in UTF-8 (readText), with composed letters (NFC), without its hidden characters and
// with a blank where one separated two words (withoutHiddenCharacters), as the notice quotes it,
// and without blanks at its ends, which print as nothing.
QString savedText(QByteArrayView bytes);

// A text field of the current row as savedText gives it (a number in its decimal form, Null as
// nothing). Most texts are so already, and are given as read.
QString savedField(const db::RecordSet &rs, const QString &field);

} // namespace text
