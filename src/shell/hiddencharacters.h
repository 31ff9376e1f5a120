#pragma once

// Characters a catalogue text may not hold anywhere: a list shows them as nothing or as a plain
// blank, so two texts that read alike would be two choices, and a text the program looks for
// would not be found. They are the control and format characters, the line and paragraph
// separators, and every space but the plain blank (U+0020).

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace shell {

bool isHiddenCharacter(char32_t c);

// A character a catalogue text may hold: any but the hidden ones and the replacement character
// U+FFFD, which a failed conversion leaves in place of a letter. A text in UTF-8 with another is
// refused naming it (hiddenCharactersIn, the replacement character); utf16Text reads bytes as a
// text in UTF-16 only where they spell these.
bool isCatalogueCharacter(char32_t c);

// Where the text lies between the plain blanks at its ends: from its first other character to
// just past its last one (from == to for a text of blanks or an empty one).
struct BlankFree
{
    qsizetype from;
    qsizetype to;
};
BlankFree blankFree(const QString &text);

// The runs of a stored value's bytes that are not UTF-8 (RFC 3629: a byte no sequence starts with,
// a sequence cut short, an overlong form, an encoded surrogate, a code past U+10FFFF), each as its
// bytes in hexadecimal ("E1", "C0 A0"), in order. Empty for a text in UTF-8.
QStringList bytesNotUtf8(QByteArrayView bytes);

// The text that a stored value's bytes spell in UTF-16 (little- or big-endian, with a byte-order
// mark or without): a text saved in UTF-16 into a column that SQLite reads as UTF-8. Only where the
// bytes begin with a byte-order mark, or hold a 00 on one side of most of their pairs (beside each
// Latin letter) and of at least two, or of one in bytes that are no UTF-8; and spell there a text of
// catalogue characters (isCatalogueCharacter), whatever they are. Empty otherwise: UTF-8 with a NUL
// in it ("C" and a NUL) is a text with a control character.
QString utf16Text(QByteArrayView bytes);

// A stored value's bytes as a notice writes them, so that the user can find the value: each run of
// bytes that is not UTF-8 as its bytes in hexadecimal between brackets ("cer[E1]mica") and each
// hidden character by its code ("TIPO[U+00A0]B"). `marked`: the text holds such a mark.
struct ShownText
{
    QString text;
    bool marked = false;
};
ShownText shownText(QByteArrayView bytes);

// What a notice says of the accents and other marks the text holds apart from the letter they go
// on, where Unicode's composed form (NFC) writes both as one character, naming each and where it
// is ("tiene una tilde escrita aparte, U+0301, tras la «e» de «cerámica» en el texto «Forjado
// unidireccional con bovedilla cerámica»"), and of any other character NFC writes otherwise.
// Empty for a text in NFC.
QString separateMarksIn(const QString &text);
// Words that every text of separateMarksIn holds, for a notice to say once what to do about them.
constexpr char16_t separateMarkWords[] = u" aparte, U+";
constexpr char16_t composedFormWords[] = u"en forma compuesta";

// What a notice says of the text's hidden characters, naming each and where it is ("tiene un
// tabulador al final del texto «LH(7-9)»", "tiene un espacio de no separación, U+00A0, entre «MT»
// y «01»"); `needed` ends it where the text holds nothing else ("donde se necesita un texto").
// Empty when the text has none.
QString hiddenCharactersIn(const QString &text, const QString &needed);

} // namespace shell
