#pragma once

// How the start-up notice words what a catalogue text holds that it may not: the hidden
// characters (platform/text/storedtext.h), the marks written apart from their letters, and bytes
// that are not UTF-8.

#include "platform/text/storedtext.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace shell {

using text::bytesNotUtf8;
using text::codePoints;
using text::isCatalogueCharacter;
using text::isHiddenCharacter;
using text::readsAsBlank;
using text::utf16Text;

// Where the text lies between the plain blanks at its ends: from its first other character to
// just past its last one (from == to for a text of blanks or an empty one).
struct BlankFree
{
    qsizetype from;
    qsizetype to;
};
BlankFree blankFree(const QString &text);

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
// tabulador al final del texto «LH(7-9)»", "tiene un guion opcional, U+00AD, entre «TC» y «21»"),
// and that one reading as a blank between two words stands for a blank ("tiene un espacio de no
// separación, U+00A0, entre «MT» y «01», en lugar de un espacio en blanco"): the text is quoted as
// the maker saves it (text::withoutHiddenCharacters). `needed` ends it where the text holds
// nothing else ("donde se necesita un texto"). Empty when the text has none.
QString hiddenCharactersIn(const QString &text, const QString &needed);

} // namespace shell
