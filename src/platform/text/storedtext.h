#pragma once

// What a catalogue value's stored bytes spell, and the text a maker saves of it once the start-up
// notice's requests are done. The notice words what it finds with these (shell/hiddencharacters.h);
// the report engine measures the texts it prints as they will be saved.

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

// A character a catalogue text may hold: any but the hidden ones and the replacement character
// U+FFFD, which a failed conversion leaves in place of a letter. A text in UTF-8 with another is
// refused naming it; utf16Text reads bytes as a text in UTF-16 only where they spell these.
bool isCatalogueCharacter(char32_t c);

// The characters of a text, as Unicode numbers them.
QList<char32_t> codePoints(const QString &text);

// The length of the UTF-8 sequence that starts at b[i] (RFC 3629), or 0 where no valid one does:
// a byte no sequence starts with, a sequence cut short, an overlong form, an encoded surrogate or
// a code past U+10FFFF.
qsizetype sequenceAt(const unsigned char *b, qsizetype n, qsizetype i);

// The bytes in order: each character, and each run of bytes that are not UTF-8 as one piece.
template<typename OnCharacter, typename OnRun>
void readBytes(QByteArrayView bytes, OnCharacter character, OnRun run)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype runStart = -1;
    for (qsizetype i = 0; i < n;) {
        const qsizetype length = sequenceAt(b, n, i);
        if (length == 0) {
            if (runStart < 0)
                runStart = i;
            ++i;
            continue;
        }
        if (runStart >= 0) {
            run(bytes.sliced(runStart, i - runStart));
            runStart = -1;
        }
        char32_t c = length == 1 ? b[i] : length == 2 ? b[i] & 0x1f : length == 3 ? b[i] & 0x0f : b[i] & 0x07;
        for (qsizetype k = 1; k < length; ++k)
            c = (c << 6) | (b[i + k] & 0x3f);
        character(c);
        i += length;
    }
    if (runStart >= 0)
        run(bytes.sliced(runStart));
}

// Bytes in hexadecimal, as the notices write them: "E1", "C0 A0".
QString hexBytes(QByteArrayView bytes);

// The runs of a stored value's bytes that are not UTF-8, each as hexBytes writes it, in order.
// Empty for a text in UTF-8.
QStringList bytesNotUtf8(QByteArrayView bytes);

// The text that a stored value's bytes spell in UTF-16 (little- or big-endian, with a byte-order
// mark or without): a text saved in UTF-16 into a column that SQLite reads as UTF-8. Only where the
// bytes begin with a byte-order mark, or hold a 00 on one side of most of their pairs (beside each
// Latin letter) and of at least two, or of one in bytes that are no UTF-8; and spell there a text of
// catalogue characters (isCatalogueCharacter), whatever they are. Empty otherwise: UTF-8 with a NUL
// in it ("C" and a NUL) is a text with a control character.
QString utf16Text(QByteArrayView bytes);

// The text a maker saves of a stored value (a text's bytes, or a BLOB's) doing what the start-up
// notice asks of it: saved in UTF-8 (a text in UTF-16 as it spells there, bytes that are not UTF-8
// as the Latin-1 letters they are), with composed letters (NFC), without its hidden characters,
// which the notice quotes it without, and without blanks at its ends, which print as nothing.
QString savedText(QByteArrayView bytes);

// A text field of the current row as savedText gives it (a number in its decimal form, Null as
// nothing). Most texts are so already, and are given as read.
QString savedField(const db::RecordSet &rs, const QString &field);

} // namespace text
