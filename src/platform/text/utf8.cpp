/*
 * Measures UTF-8 sequences, reads code points out of UTF-16 text and sorts code points by Unicode
 * property. The functions keep no state and expect an index inside the text.
 */
#include "platform/text/utf8.h"

namespace text {

// Gives the length, 1 to 4, of the valid sequence starting at b[i], or 0 when none does.
qsizetype sequenceAt(const unsigned char *b, qsizetype n, qsizetype i)
{
    const unsigned char c = b[i];
    if (c < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xbf;
    if (c >= 0xc2 && c <= 0xdf) {
        length = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
        length = 3;
        // The narrowed second byte shuts out overlong forms (after E0 and F0), surrogates (after
        // ED) and codes past U+10FFFF (after F4): ED A0 80 gives 0, as A0 is above 9F.
        low = c == 0xe0 ? 0xa0 : 0x80;
        high = c == 0xed ? 0x9f : 0xbf;
    } else if (c >= 0xf0 && c <= 0xf4) {
        length = 4;
        low = c == 0xf0 ? 0x90 : 0x80;
        high = c == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (i + length > n || b[i + 1] < low || b[i + 1] > high)
        return 0;
    for (qsizetype k = 2; k < length; ++k)
        if (b[i + k] < 0x80 || b[i + k] > 0xbf)
            return 0;
    return length;
}

char32_t codeAt(QStringView text, qsizetype i)
{
    // Half a pair on its own comes back as its own value.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

bool isDefaultIgnorable(char32_t c)
{
    // DerivedCoreProperties.txt, Default_Ignorable_Code_Point.
    static constexpr char32_t ranges[][2] = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},
        {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},   {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
        {0xE0000, 0xE0FFF},
    };
    // The early exit needs the ranges in ascending order: U+2010 is past 200F but below 202A, so
    // the search ends there.
    for (const auto &range : ranges) {
        if (c < range[0])
            return false;
        if (c <= range[1])
            return true;
    }
    return false;
}

bool isVariationSelector(char32_t c)
{
    // PropList.txt, Variation_Selector.
    return (c >= 0x180B && c <= 0x180D) || c == 0x180F || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

} // namespace text
