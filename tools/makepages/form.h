#pragma once

// Draws the printed form of a report page from its layout: band, headings, labels, boxes, the
// boxes of its fields, the option words its marks ring, and the footer.

#include "reports/engine/layout.h"

#include <QImage>

namespace makepages {

// A named construction drawing, drawn into the rectangle; false when the name is unknown.
using DrawingFn = bool (*)(QPainter &painter, const QString &name, const QRectF &rect);

QImage drawPage(const reports::Layout &layout, DrawingFn drawing);

} // namespace makepages
