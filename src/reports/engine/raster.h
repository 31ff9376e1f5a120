#pragma once

// The one rasterizer: a page picture with its operations drawn over it. Widget-free, so that
// pages are drawn on worker threads and in tests.

#include "reports/engine/page.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <stdexcept>

class QPainter;

namespace reports {

// A page that cannot be drawn: a missing, unreadable, damaged or incomplete page picture.
class RasterError : public std::runtime_error
{
public:
    explicit RasterError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Reads a page picture file as a 1240 × 1754 RGB image (a picture of the page's shape and at
// least half its size is scaled to the page); throws RasterError naming the file when it is
// missing, unreadable, damaged, cut short or of another size.
QImage loadPagePicture(const QString &path);

// The box a stamp covers on the page.
QRect stampRect(const Stamp &stamp);

void paint(QPainter &painter, const Stamp &stamp);
void paint(QPainter &painter, const Ring &ring);
void paint(QImage &image, const std::vector<Operation> &operations);

// The page drawn: its picture read from the folder of the report pictures
// (…/Imagenes/Informes) with the operations over it.
QImage rasterize(const Page &page, const QString &picturesFolder);

} // namespace reports
