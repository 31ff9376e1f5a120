/*
 * Makes fonts for pictures and draws text with them, on one line or wrapped. drawWrapped and
 * wrappedHeight break lines through the same wrap(), so they agree for equal text, font and width
 * unless the box's bottom cuts the drawing short.
 */
#include "art/text.h"

#include "platform/fonts/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

namespace art {

QFont font(const QString &designed, double points, bool bold, bool italic)
{
    QFont f = fonts::font(designed, points, bold, italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont pixelFont(const QString &designed, int pixels, bool bold, bool italic)
{
    // The 10 points are only a start, as the pixel size replaces them. Qt refuses sizes below 1,
    // hence the floor.
    QFont f = font(designed, 10, bold, italic);
    f.setPixelSize(std::max(1, pixels));
    return f;
}

void drawText(QPainter &p, const QRectF &box, const QString &text, const QFont &font, const QColor &colour, int flags)
{
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, flags, text);
    p.restore();
}

namespace {

// The lines of a text wrapped at word boundaries into a width; a word wider than the width
// stands alone on its line.
QStringList wrap(const QString &text, const QFont &font, double width)
{
    const QFontMetricsF fm(font);
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        // Runs of spaces collapse to one. An empty paragraph still adds an empty line, so blank
        // lines keep their height.
        for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // The first word is accepted whatever its width; without that check an overlong word
            // would leave an empty line before it.
            if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        lines << line;
    }
    return lines;
}

} // namespace

double drawWrapped(QPainter &p, const QRectF &box, const QString &text, const QFont &font, const QColor &colour,
                   Qt::Alignment align, double lineSpacing)
{
    const QFontMetricsF fm(font);
    const double step = fm.lineSpacing() * lineSpacing;
    p.save();
    p.setFont(font);
    p.setPen(colour);
    double y = box.top();
    for (const QString &line : wrap(text, font, box.width())) {
        // Half a pixel of overrun is allowed for rounding. With line height and step 14, a box 30
        // high takes two lines and the result is 28; if none fits it is 0.
        if (y + fm.height() > box.bottom() + 0.5)
            break;
        p.drawText(QRectF(box.left(), y, box.width(), fm.height()), int(align | Qt::AlignTop), line);
        y += step;
    }
    p.restore();
    return y - box.top();
}

double wrappedHeight(const QString &text, const QFont &font, double width, double lineSpacing)
{
    const QFontMetricsF fm(font);
    return double(wrap(text, font, width).size()) * fm.lineSpacing() * lineSpacing;
}

QFont fitted(QFont font, const QString &text, double width, int minPixels)
{
    // Needs a font sized in pixels, as pixelFont gives: one sized in points reports -1 and comes
    // back unchanged. At minPixels the text may still be too wide.
    while (font.pixelSize() > minPixels && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace art
