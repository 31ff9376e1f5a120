/*
 * Draws one picture from one description block, choosing the routine by the block's "kind" and
 * handing kinds it does not know to the scene drawing. Each routine takes the picture's size from
 * the block, creates and fills an image, and paints fixed shapes and the block's texts at pixel
 * positions counted from the top left. A missing required key or a malformed size ends the drawing
 * with the block's exception, while a missing optional text is drawn as an empty string.
 */
#include "design.h"

#include "scenes.h"

#include "art/palette.h"
#include "art/text.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace makepictures {

namespace {

const QString verdana = u"verdana"_s;

// Background of the notice and choice windows: a white panel with a thin orange frame, a
// warning sign at the left and a grey rule left of the text area.
QImage panel(const Block &b)
{
    const QSize size = b.size();
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(art::palette::orange);
    // The half-pixel offset puts the one-pixel pen on pixel centres, so antialiasing does not
    // smear the frame over two rows. For a width of 400 the side lines run at 0.5 and 399.5,
    // inside the first and last columns.
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    QPainterPath sign;
    sign.moveTo(45, 18);
    sign.lineTo(72, 64);
    sign.lineTo(18, 64);
    sign.closeSubpath();
    p.fillPath(sign, art::palette::orange);
    // The box spans the triangle's base, 18 to 72, but starts ten pixels below its tip, which
    // centres the mark in the wider lower part of the sign.
    art::drawText(p, QRectF(18, 28, 54, 36), u"!"_s, art::pixelFont(verdana, 26, true), Qt::white, Qt::AlignCenter);
    art::drawText(p, QRectF(5, 72, 80, 20), b.value(u"text"_s), art::pixelFont(verdana, 11, true), art::palette::orange,
                  Qt::AlignCenter);
    p.setPen(QColor(200, 200, 200));
    p.drawLine(QPointF(90.5, 12), QPointF(90.5, size.height() - 12));
    return img;
}

// The text is centred between rows 3 and 43 whatever height the block gives, so a band of another
// height needs this box changed too.
QImage footer(const Block &b)
{
    const QSize size = b.size();
    QImage img(size, QImage::Format_RGB32);
    img.fill(art::palette::white);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, size.width(), 3), art::palette::orange);
    art::drawText(p, QRectF(24, 3, 500, 40), b.value(u"text"_s), art::pixelFont(verdana, 10), art::palette::secondary,
                  Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage info(const Block &b)
{
    const QSize size = b.size();
    // Any look other than "orange" gives the grey icon, but the key itself must be there.
    const bool orange = b.required(u"look"_s) == u"orange"_s;
    // The alpha channel keeps the corners outside the circle transparent, so the icon can lie on
    // any background.
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(orange ? art::palette::orange : QColor(150, 150, 150));
    p.drawEllipse(QRectF(1, 1, size.width() - 2, size.height() - 2));
    // The letter grows with the icon at 13/20 of its height, in whole pixels: an icon 20 pixels
    // high gets a 13-pixel letter.
    art::drawText(p, QRectF(0, 0, size.width(), size.height()), u"i"_s, art::pixelFont(verdana, size.height() * 13 / 20, true),
                  Qt::white, Qt::AlignCenter);
    return img;
}

// The grid behind a step's type buttons: a title and column heads at the top, row names in
// the left column, 110-pixel cells; the buttons stand on the cells.
QImage grid(const Block &b)
{
    const QSize size = b.size();
    QImage img(size, QImage::Format_RGB32);
    img.fill(art::palette::background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double head = b.required(u"head"_s).toDouble();
    const double left = b.required(u"left"_s).toDouble();
    // The cell size is fixed here, so the block's width and height must leave room for its columns
    // and rows: three columns beside a left margin of 60 need 60 + 3 * 110 = 390 pixels.
    const double cell = 110;
    const QStringList columns = b.all(u"column"_s);
    const QStringList rows = b.all(u"row"_s);
    const QColor rule(200, 200, 200);

    art::drawText(p, QRectF(left + 2, 2, size.width() - left - 4, 20), b.value(u"title"_s),
                  art::pixelFont(verdana, 11, true), art::palette::secondary, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < columns.size(); ++c) {
        // The heading box runs from row 22, below the title, to two pixels above the first row of
        // cells. With head = 60 it covers rows 22 to 58.
        const QRectF box(left + c * cell, 22, cell, head - 24);
        // A column is written "name | second line"; the part after the first bar is optional and
        // is drawn in bold orange directly below however much height the wrapped name took.
        const QString main = columns[c].section(u'|', 0, 0).trimmed();
        const QString sub = columns[c].section(u'|', 1).trimmed();
        const double used = art::drawWrapped(p, QRectF(box.left() + 4, box.top() + 2, box.width() - 8, box.height() - 16), main,
                                             art::pixelFont(verdana, 9), art::palette::text, Qt::AlignHCenter);
        if (!sub.isEmpty())
            art::drawText(p, QRectF(box.left(), box.top() + 2 + used, box.width(), 14), sub,
                          art::pixelFont(verdana, 10, true), art::palette::orange, Qt::AlignCenter);
        p.setPen(rule);
        p.drawLine(QPointF(box.left() + 0.5, 22), QPointF(box.left() + 0.5, size.height()));
    }
    for (int r = 0; r < rows.size(); ++r) {
        const double top = head + r * cell;
        p.setPen(rule);
        p.drawLine(QPointF(0, top + 0.5), QPointF(size.width(), top + 0.5));
        if (left >= 60) {
            art::drawWrapped(p, QRectF(4, top + 8, left - 8, cell - 10), rows[r], art::pixelFont(verdana, 9),
                             art::palette::text, Qt::AlignLeft);
        } else if (left > 0) {
            // A narrow column: the row name turned to read upwards.
            p.save();
            // The origin moves to the middle of the row's name cell before turning, so the text
            // box can be centred on zero. After the quarter turn its width runs along the cell's
            // 110-pixel height and its height across the narrow column. The restore must follow,
            // or the next row would be drawn in turned coordinates.
            p.translate(left / 2, top + cell / 2);
            p.rotate(-90);
            art::drawText(p, QRectF(-cell / 2, -left / 2, cell, left), rows[r],
                          art::fitted(art::pixelFont(verdana, 9), rows[r], cell - 6), art::palette::text, Qt::AlignCenter);
            p.restore();
        }
    }
    return img;
}

} // namespace

// The "kind" is compared exactly, including case; whatever matches none of the four goes on to the
// scene drawing together with the whole block.
QImage drawDesign(const Block &b, const std::vector<FaceSpec> &)
{
    const QString kind = b.required(u"kind"_s);
    if (kind == u"panel"_s)
        return panel(b);
    if (kind == u"footer"_s)
        return footer(b);
    if (kind == u"info"_s)
        return info(b);
    if (kind == u"grid"_s)
        return grid(b);
    return drawScene(b);
}

} // namespace makepictures
