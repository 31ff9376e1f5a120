#pragma once

// A line of a stamp as the page draws it: laid out by Qt's text layout in the stamp's font, which
// takes each sign the font lacks from another font of the machine, and gives the empty box of
// glyph 0 (.notdef) where no font has it. The signs of no width are left out, as the stamp leaves
// them (withoutSignsOfNoWidth). The rasterizer draws it; the start-up check of the catalogue's
// texts asks it which signs would print as boxes.

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace reports {

class TextLine
{
public:
    TextLine(const QString &line, const QFont &font);
    TextLine(const TextLine &) = delete;
    TextLine &operator=(const TextLine &) = delete;

    // Draws the line with its baseline starting at `origin`, in the painter's pen.
    void draw(QPainter &painter, QPointF origin) const;

    // The signs of the line, each once in order, that the layout draws with glyph 0 alone: an empty
    // box. A variation selector, which picks how the sign before it looks, is left to that sign.
    QList<char32_t> undrawn() const;

private:
    QTextLayout m_layout;
    qreal m_ascent = 0;
};

} // namespace reports
