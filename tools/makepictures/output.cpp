/*
 * Turns finished images into file bytes and puts those bytes on disk. The extension picks the
 * encoder: JPEG and PNG go through QImageWriter, GIF through giflib with a palette counted from
 * the picture itself. Encoding failures are thrown, while a failed write comes back as false with
 * a message, so a caller has to handle both. The two halves share no state, but they lean on each
 * other: a file is left alone on the next run because the same image encodes to the same bytes.
 */
#include "output.h"

#include "description.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>

#include <gif_lib.h>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace makepictures {

namespace {

// A GIF palette: the picture's own colours when there are at most 256, else its 256 most
// frequent colours; the other pixels take their nearest palette colour, without dithering.
QVector<QRgb> palette(const QImage &rgb)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        // Forcing the top byte to opaque makes pixels that differ in nothing but that unused byte
        // count as one colour.
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    // QHash gives no fixed order between runs, so the counts are copied out and sorted before any
    // colour is chosen.
    std::vector<std::pair<QRgb, int>> sorted;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        sorted.emplace_back(it.key(), it.value());
    // Frequency first, the colour value breaks ties: the same picture gives the same palette.
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QVector<QRgb> table;
    // With 300 colours the 44 rarest are left out here; their pixels are remapped later, when
    // encodeGif converts the picture to this table.
    for (size_t i = 0; i < sorted.size() && i < 256; ++i)
        table << sorted[i].first;
    return table;
}

// The sink that giflib reaches through UserData. It must outlive the gif handle, because closing
// the handle still writes the end of the file.
struct MemoryWriter
{
    QByteArray bytes;
};

// giflib's output callback. Returning the full length tells the library that the bytes were taken;
// a smaller count would mean a write error.
int writeToMemory(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<MemoryWriter *>(gif->UserData)->bytes.append(reinterpret_cast<const char *>(data), length);
    return length;
}

QByteArray encodeGif(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QVector<QRgb> table = palette(rgb);
    const QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);

    // giflib accepts colour maps whose size is a power of two: 5 colours need a map of 8, 256 fit
    // exactly. The spare entries stay black and no pixel refers to them.
    int size = 2;
    while (size < indexed.colorCount())
        size *= 2;
    std::vector<GifColorType> colours(size_t(size), GifColorType{0, 0, 0});
    for (int i = 0; i < indexed.colorCount(); ++i) {
        const QRgb c = indexed.color(i);
        colours[size_t(i)] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }

    MemoryWriter out;
    int error = 0;
    GifFileType *gif = EGifOpen(&out, writeToMemory, &error);
    if (!gif)
        throw std::runtime_error("giflib cannot start a file");
    // A null map goes into ok instead of throwing at once, so the handle is still closed and the
    // map released below.
    ColorMapObject *map = GifMakeMapObject(size, colours.data());
    bool ok = map && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    // EGifPutLine wants a writable buffer and may mask the pixels in it, so each scan line is
    // copied out of the const image first.
    std::vector<GifPixelType> row(size_t(indexed.width()));
    for (int y = 0; ok && y < indexed.height(); ++y) {
        const uchar *line = indexed.constScanLine(y);
        std::copy(line, line + indexed.width(), row.begin());
        ok = EGifPutLine(gif, row.data(), indexed.width()) == GIF_OK;
    }
    // The close stands before "&& ok" so that it runs even after an earlier failure.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    if (!ok)
        throw std::runtime_error("giflib cannot write the picture");
    return out.bytes;
}

QByteArray encodeWithQt(QImage image, const char *format, int quality)
{
    // A fixed resolution (96 dpi) in the header, whatever the painter left there.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A negative quality leaves the writer's default in place, as for PNG.
    if (quality >= 0)
        writer.setQuality(quality);
    // A PNG keeps its transparency (the round information icons); the other formats have none.
    const bool alpha = qstrcmp(format, "png") == 0 && image.hasAlphaChannel();
    if (!writer.write(image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32)))
        throw std::runtime_error("cannot encode: " + writer.errorString().toStdString());
    return bytes;
}

} // namespace

QByteArray encode(const QImage &image, const QString &fileName)
{
    // Lower-casing lets "A.JPG" match; the spelling "jpeg" does not and ends in the exception.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"jpg"_s)
        return encodeWithQt(image, "jpeg", 92);
    if (suffix == u"gif"_s)
        return encodeGif(image);
    if (suffix == u"png"_s)
        return encodeWithQt(image, "png", -1);
    throw std::runtime_error("no format for " + fileName.toStdString());
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    // The old file is closed before it is replaced, since some systems refuse to remove an open
    // file.
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = u"cannot create the folder of "_s + path;
        return false;
    }
    // The temporary file sits beside its target, so the rename stays within one folder.
    const QString temp = path + u".tmp"_s;
    QFile out(temp);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        *error = u"cannot write "_s + temp;
        return false;
    }
    out.close();
    // QFile::rename does not overwrite, so the old file has to go first.
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        *error = u"cannot rename "_s + temp;
        return false;
    }
    return true;
}

} // namespace makepictures
