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

    // A piece of the line the layout draws as empty boxes, by its places in the line: a sign (a
    // character with the marks and selectors of its cluster) drawn with glyph 0 alone, the font's
    // empty box, or one of a run Qt lays out with its box engine, where no font of the machine shapes
    // the script (Devanagari, Bengali, Tamil, Khmer… without a shaping font): `run`. `taken`: a blank,
    // digit or sign of punctuation such a run takes with the signs beside it, drawn as a box for them.
    struct Undrawn
    {
        qsizetype from;
        qsizetype to;
        bool taken = false;
        bool run = false;
        bool operator==(const Undrawn &) const = default;
    };
    // Each in order. A variation selector, which picks how the sign before it looks, is left to that
    // sign.
    QList<Undrawn> undrawn() const;

private:
    QTextLayout m_layout;
    qreal m_ascent = 0;
};

} // namespace reports
