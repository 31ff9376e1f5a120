#pragma once

// Bytes read as UTF-8, by its own rules: what the catalogue's texts and the system's names of files
// spell, and which of their bytes spell nothing.

#include <QByteArrayView>
#include <QStringView>

namespace text {

// The length of the UTF-8 sequence that starts at b[i] (RFC 3629), or 0 where no valid one does:
// a byte no sequence starts with, a sequence cut short, an overlong form, an encoded surrogate or
// a code past U+10FFFF.
qsizetype sequenceAt(const unsigned char *b, qsizetype n, qsizetype i);

// Unicode's default-ignorable code points: marks a text shows as nothing where no font gives them a
// look of their own (soft hyphen, zero-width spaces and joiners, bidirectional marks, variation
// selectors, tags).
bool isDefaultIgnorable(char32_t c);

// The sign that starts at text[i]: a pair of surrogates as one, a unit alone as itself. It takes
// unitsOf(it) units of the text.
char32_t codeAt(QStringView text, qsizetype i);
inline qsizetype unitsOf(char32_t c)
{
    return c > 0xFFFF ? 2 : 1;
}
// Unicode's variation selectors: marks that pick how the sign before them looks (❤️ as an emoji).
bool isVariationSelector(char32_t c);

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

} // namespace text
