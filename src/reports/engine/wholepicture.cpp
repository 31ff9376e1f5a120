#include "reports/engine/wholepicture.h"

#include <QtEndian>

namespace reports {

namespace {

quint8 at(const QByteArray &b, qsizetype i)
{
    return quint8(b[i]);
}

// The JPEG's markers, from the start of the file to the end-of-image marker; the compressed
// data after a start-of-scan marker runs to the next marker that is not a restart marker.
bool jpegIsWhole(const QByteArray &b)
{
    qsizetype i = 2;
    while (i + 1 < b.size()) {
        if (at(b, i) != 0xFF) {
            ++i; // stray bytes between segments are tolerated by the readers
            continue;
        }
        const quint8 marker = at(b, i + 1);
        if (marker == 0xFF) {
            ++i; // fill byte
            continue;
        }
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (i + 3 >= b.size())
            return false;
        i += 2 + ((qsizetype(at(b, i + 2)) << 8) | at(b, i + 3));
        if (marker == 0xDA) {
            while (i + 1 < b.size() && !(at(b, i) == 0xFF && at(b, i + 1) != 0 && (at(b, i + 1) < 0xD0 || at(b, i + 1) > 0xD7)))
                ++i;
        }
    }
    return false;
}

// The pixel data the header announces lies within the file.
bool bmpIsWhole(const QByteArray &b)
{
    if (b.size() < 26)
        return false;
    const quint32 offset = qFromLittleEndian<quint32>(b.constData() + 10);
    const quint32 header = qFromLittleEndian<quint32>(b.constData() + 14);
    qint64 width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
    if (header == 12) {
        width = qFromLittleEndian<quint16>(b.constData() + 18);
        height = qFromLittleEndian<quint16>(b.constData() + 20);
        bits = qFromLittleEndian<quint16>(b.constData() + 24);
    } else {
        if (b.size() < 38)
            return false;
        width = qFromLittleEndian<qint32>(b.constData() + 18);
        height = qAbs(qFromLittleEndian<qint32>(b.constData() + 22));
        bits = qFromLittleEndian<quint16>(b.constData() + 28);
        compression = qFromLittleEndian<quint32>(b.constData() + 30);
        imageSize = qFromLittleEndian<quint32>(b.constData() + 34);
    }
    // Uncompressed rows are padded to four bytes; a compressed picture gives its size.
    const qint64 data = compression == 0 || compression == 3 || compression == 6
                            ? ((width * bits + 31) / 32) * 4 * height
                            : imageSize;
    return qint64(offset) + data <= b.size();
}

// The GIF's blocks, from the screen descriptor to the trailer.
bool gifIsWhole(const QByteArray &b)
{
    if (b.size() < 13)
        return false;
    qsizetype i = 13;
    if (at(b, 10) & 0x80)
        i += 3 * (qsizetype(2) << (at(b, 10) & 7));
    const auto skipSubBlocks = [&b](qsizetype &i) {
        while (i < b.size() && at(b, i) != 0)
            i += 1 + at(b, i);
        if (i >= b.size())
            return false;
        ++i;
        return true;
    };
    while (i < b.size()) {
        switch (at(b, i)) {
        case 0x3B:
            return true;
        case 0x21:
            i += 2;
            if (!skipSubBlocks(i))
                return false;
            break;
        case 0x2C:
            if (i + 10 > b.size())
                return false;
            if (at(b, i + 9) & 0x80)
                i += 3 * (qsizetype(2) << (at(b, i + 9) & 7));
            i += 11; // descriptor and the code size
            if (!skipSubBlocks(i))
                return false;
            break;
        default:
            return false;
        }
    }
    return false;
}

} // namespace

bool pictureIsWhole(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xD8"))
        return jpegIsWhole(bytes);
    if (bytes.startsWith("BM"))
        return bmpIsWhole(bytes);
    if (bytes.startsWith("GIF8"))
        return gifIsWhole(bytes);
    return true;
}

} // namespace reports
