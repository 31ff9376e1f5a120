#include "platform/text/utf8.h"

namespace text {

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

} // namespace text
