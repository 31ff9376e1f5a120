#pragma once

// Text on pictures, in the program's fonts (a designed name drawn in its installed family).

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace art {

// A designed font name ("verdana", "arial", "Myriad Pro") at a point size, at 96 dpi.
QFont font(const QString &designed, double points, bool bold = false, bool italic = false);

// The same font at an exact pixel size (for small pictures where a point size is too coarse).
QFont pixelFont(const QString &designed, int pixels, bool bold = false, bool italic = false);

// One text in a box with Qt alignment flags; no wrapping.
void drawText(QPainter &p, const QRectF &box, const QString &text, const QFont &font, const QColor &colour,
              int flags = Qt::AlignLeft | Qt::AlignVCenter);

// Words wrapped into the box's width from its top; a text's own line breaks stay. Returns the
// height used. Lines that would pass the box's bottom are not drawn.
double drawWrapped(QPainter &p, const QRectF &box, const QString &text, const QFont &font, const QColor &colour,
                   Qt::Alignment align = Qt::AlignLeft, double lineSpacing = 1.0);

// The height that drawWrapped would use for the text in that width.
double wrappedHeight(const QString &text, const QFont &font, double width, double lineSpacing = 1.0);

// The font made smaller, one pixel at a time down to minPixels, until the text fits the width.
QFont fitted(QFont font, const QString &text, double width, int minPixels = 6);

} // namespace art
