/*
 * Turns a composed page into an image: the page picture is loaded and brought to the page's fixed
 * size, then the operations are painted over it in list order. Stamps and rings carry page pixel
 * coordinates, so the picture has to be scaled before anything is drawn. Faults in the picture
 * leave as RasterError before any painting starts. The functions share no state of their own; each
 * call works on its own image and painter.
 */
#include "reports/engine/raster.h"

#include "platform/fonts/fonts.h"
#include "reports/engine/stamp.h"
#include "reports/engine/textline.h"
#include "reports/engine/wholepicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace reports {

RasterError::RasterError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

QImage loadPagePicture(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile())
        throw RasterError(u"Falta la imagen de página %1."_s.arg(shown));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo(path).isReadable())
            throw RasterError(u"No hay permiso para leer la imagen de página %1."_s.arg(shown));
        // Qt's own words go to the standard error only.
        std::fprintf(stderr, "%s: %s\n", qPrintable(shown), qPrintable(file.errorString()));
        throw RasterError(u"No se puede leer la imagen de página %1."_s.arg(shown));
    }
    // The bytes are read once so that the decoder and the completeness check judge the same data.
    const QByteArray bytes = file.readAll();
    QImage image = QImage::fromData(bytes);
    // A picture that does not decode whole is told as a missing one is, not drawn half grey.
    if (image.isNull() || !pictureIsWhole(bytes))
        throw RasterError(u"La imagen de página %1 está dañada o incompleta."_s.arg(shown));
    // Another size is the page at another resolution when it keeps the page's shape and at least
    // half its pixels each way; anything else (a 10 × 10 picture) would print as a blur.
    if (image.size() != QSize(pageWidth, pageHeight)) {
        // Ratio of the two aspect ratios, 1 when they agree: 2480 × 3508 gives exactly 1 and is
        // scaled down, while 1240 × 1700 gives about 1.03 and is refused. The smallest size
        // accepted is 620 × 877.
        const double shape = double(image.width()) * pageHeight / (double(image.height()) * pageWidth);
        if (std::abs(shape - 1) > 0.02 || image.width() < pageWidth / 2 || image.height() < pageHeight / 2)
            throw RasterError(u"La imagen de página %1 está dañada: mide %2 × %3 píxeles en lugar de %4 × %5."_s
                                  .arg(shown)
                                  .arg(image.width())
                                  .arg(image.height())
                                  .arg(pageWidth)
                                  .arg(pageHeight));
        image = image.scaled(pageWidth, pageHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // One fixed pixel format whatever the file decoded to, since QPainter cannot draw on indexed
    // images.
    return image.convertToFormat(QImage::Format_RGB32);
}

QRect stampRect(const Stamp &stamp)
{
    // Must measure with the same font and extent as the stamp's paint(), or the reported box would
    // differ from the one filled.
    return {QPoint(stamp.x, stamp.y), textExtent(fonts::font(stamp.font, stamp.points, stamp.bold), stamp.text)};
}

void paint(QPainter &painter, const Stamp &stamp)
{
    const QFont font = fonts::font(stamp.font, stamp.points, stamp.bold);
    const QRect box(QPoint(stamp.x, stamp.y), textExtent(font, stamp.text));
    if (box.width() <= 0)
        return;
    painter.save();
    painter.fillRect(box, QColor(stamp.back));
    painter.setPen(QColor(stamp.fore));
    const QFontMetrics fm(font);
    // Qt places text by its baseline, so the ascent is added to the top edge: y 100 with an ascent
    // of 15 draws at 115.
    int baseline = stamp.y + fm.ascent();
    for (const QString &line : stampLines(stamp.text)) {
        TextLine(line, font).draw(painter, QPointF(stamp.x, baseline));
        baseline += fm.lineSpacing();
    }
    painter.restore();
}

void paint(QPainter &painter, const Ring &ring)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(ring.colour), ring.lineWidth));
    // Radius 20 with ratio 0.5 gives an outline 40 wide and 20 high; the pen is centred on it, so
    // half the line width falls outside.
    painter.drawEllipse(QPointF(ring.cx, ring.cy), ring.radius, ring.radius * ring.ratio);
    painter.restore();
}

// Stamps are opaque, so a later operation hides what it overlaps; reordering the list changes the
// page.
void paint(QImage &image, const std::vector<Operation> &operations)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Operation &op : operations)
        std::visit([&](const auto &o) { paint(painter, o); }, op);
}

QImage rasterize(const Page &page, const QString &picturesFolder)
{
    QImage image = loadPagePicture(QDir(picturesFolder).filePath(page.picture));
    paint(image, page.operations);
    return image;
}

} // namespace reports
