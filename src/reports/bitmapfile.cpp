/*
 * Writes a fixed 54-byte header, then the pixel rows from the bottom up through a single reused
 * row buffer. The device must already be open for writing; a failure midway leaves the bytes
 * written so far in it.
 */
#include "reports/bitmapfile.h"

#include <QIODevice>
#include <QtEndian>

#include <array>
#include <vector>

namespace reports {

namespace {

void put16(char *at, quint16 v)
{
    qToLittleEndian(v, at);
}

void put32(char *at, quint32 v)
{
    qToLittleEndian(v, at);
}

} // namespace

bool writeBmp24(const QImage &source, QIODevice &device, QString *why)
{
    // The loop below reads scan lines as QRgb, which needs one of these 32-bit formats; alpha is
    // dropped.
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    // A width of 5 gives 15 bytes, padded to 16.
    const quint32 stride = (quint32(w) * 3 + 3) & ~3u; // rows padded to four bytes
    const quint32 pixels = stride * quint32(h);
    // Zero-filled, so the header fields not set below stay 0.
    std::array<char, 54> header{};
    header[0] = 'B';
    header[1] = 'M';
    put32(&header[2], 54 + pixels);
    put32(&header[10], 54);
    put32(&header[14], 40);
    put32(&header[18], quint32(w));
    put32(&header[22], quint32(h)); // positive: rows from the bottom up
    put16(&header[26], 1);
    put16(&header[28], 24);
    put32(&header[34], pixels);
    put32(&header[38], 3780); // 96 dots per inch
    put32(&header[42], 3780);
    auto fail = [&] {
        if (why)
            *why = device.errorString();
        return false;
    };
    // A short write counts as failure too.
    if (device.write(header.data(), qint64(header.size())) != qint64(header.size()))
        return fail();
    // The padding bytes at the end are never overwritten and stay 0.
    std::vector<char> row(stride, 0);
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The file stores each pixel as blue, green, red.
            row[size_t(x) * 3] = char(qBlue(line[x]));
            row[size_t(x) * 3 + 1] = char(qGreen(line[x]));
            row[size_t(x) * 3 + 2] = char(qRed(line[x]));
        }
        if (device.write(row.data(), qint64(stride)) != qint64(stride))
            return fail();
    }
    return true;
}

} // namespace reports
