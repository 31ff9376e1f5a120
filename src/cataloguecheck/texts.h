#pragma once

// What a catalogue text holds that it may not, as facts: the hidden characters
// (platform/text/storedtext.h) and where they stand, the marks written apart from their letters;
// and a stored value as a notice shows it.

#include "cataloguecheck/findings.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace cataloguecheck {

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

// "U+1F9F1".
QString codeOf(char32_t c);

// The hidden characters of a text and where they stand, the text quoted as the maker saves it
// (text::withoutHiddenCharacters); none for a text without them.
std::optional<HiddenCharacters> hiddenCharactersIn(const QString &text);

// The marks the text holds apart from the letter they go on, where NFC writes both as one
// character, each with where it is, and any other character NFC writes otherwise; none for a text
// in NFC.
std::optional<SeparateMarks> separateMarksIn(const QString &text);

} // namespace cataloguecheck
