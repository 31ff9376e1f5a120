/*
 * Paints one report page into a new image. drawPage walks the layout's items in order and sends
 * each to a helper according to its kind, then adds the footer, so later items cover earlier ones.
 * Conditional labels and mark words are left out, and fields get only their empty boxes. The
 * helpers share one painter and set the pen they need before drawing, because nothing restores it
 * between calls. Sizes, frames and text extents come from the reports functions.
 */
#include "form.h"

#include "platform/fonts/fonts.h"
#include "reports/engine/page.h"
#include "reports/engine/stamp.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace makepages {

namespace {

constexpr QRgb ink = reports::labelInk;
constexpr QRgb quiet = qRgb(105, 105, 105);
constexpr QRgb bandColour = qRgb(52, 73, 94);
constexpr QRgb accent = qRgb(248, 102, 17);
constexpr QRgb rule = qRgb(160, 160, 160);
constexpr QRgb fieldBorder = qRgb(150, 150, 150);
constexpr QRgb tint = qRgb(242, 245, 248);
constexpr int right = 1140; // right margin; the left one is 100

QFont font(int points, bool bold = false)
{
    return fonts::font(u"verdana"_s, points, bold);
}

// Text whose top-left corner, right end or centre is at (x, y), as the stamp places its text.
void text(QPainter &p, double x, double y, const QString &s, const QFont &f, QRgb colour, int align = 0)
{
    // The extent covers the whole block, so a text of several lines shifts as one and its lines
    // share a left edge. With x = 1140 and a width of 60, align 1 starts at 1080 and align 2 at
    // 1110.
    const QSize extent = reports::textExtent(f, s);
    double left = x;
    if (align == 1)
        left = x - extent.width();
    else if (align == 2)
        left = x - extent.width() / 2.0;
    p.setFont(f);
    p.setPen(QColor(colour));
    const QFontMetricsF fm(f);
    // drawText places the baseline, not the top, so the ascent is added to keep y as the top edge.
    double baseline = y + fm.ascent();
    for (const QString &line : reports::stampLines(s)) {
        p.drawText(QPointF(left, baseline), line);
        baseline += fm.lineSpacing();
    }
}

// Breaks the text to the given width and returns the y just below the last line, one line spacing
// per line from y.
double wrapped(QPainter &p, double x, double y, double width, const QString &s, const QFont &f, QRgb colour)
{
    p.setFont(f);
    p.setPen(QColor(colour));
    const QFontMetricsF fm(f);
    QTextLayout layout(s, f);
    layout.beginLayout();
    double top = y;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Line positions are relative to the layout's origin; draw() adds (x, y) later, so y is
        // taken off here to avoid counting it twice.
        line.setPosition(QPointF(0, top - y));
        top += fm.lineSpacing();
    }
    layout.endLayout();
    layout.draw(&p, QPointF(x, y));
    return top;
}

void band(QPainter &p, const reports::Artwork &a)
{
    p.fillRect(QRectF(0, 28, reports::pageWidth, 88), QColor(bandColour));
    // The accent strip starts where the band ends: 28 + 88 = 116.
    p.fillRect(QRectF(0, 116, reports::pageWidth, 4), QColor(accent));
    // A point size of 0 means the layout gives none, and the default applies; headings and notes
    // follow the same rule.
    text(p, 100, 38, a.text, font(a.points ? a.points : 17, true), qRgb(255, 255, 255));
    if (!a.subtitle.isEmpty())
        text(p, 100, 76, a.subtitle, font(12), qRgb(225, 232, 240));
}

void fieldBox(QPainter &p, const reports::Field &f)
{
    const QRectF box = reports::fieldFrame(f);
    // Filled before the outline, since the fill would otherwise cover the inner part of the
    // border.
    p.fillRect(box, QColor(f.grey ? reports::fieldGrey : reports::paperWhite));
    p.setPen(QPen(QColor(fieldBorder), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

void markWord(QPainter &p, const reports::Mark &m)
{
    // A word under a condition is the composer's to stamp.
    if (m.word.isEmpty() || !m.wordWhen.empty())
        return;
    const QFont f = reports::markWordStyle(m).font();
    const QSize extent = reports::textExtent(f, m.word);
    // text() wants a top-left corner, so half the extent is taken off the mark's centre: a 40 × 20
    // word centred at (200, 300) starts at (180, 290).
    text(p, m.cx - extent.width() / 2.0, m.cy - extent.height() / 2.0, m.word, f, ink);
}

void footer(QPainter &p, reports::Layout::Footer kind)
{
    if (kind == reports::Layout::NoFooter)
        return;
    const reports::FooterPlace place = reports::footerPlace(kind);
    const QFont f = font(place.points);
    const QRectF number = reports::footerNumberFrame(kind);
    p.setPen(QPen(QColor(rule), 2));
    p.drawLine(QPointF(100, place.y - 18), QPointF(number.right(), place.y - 18));
    text(p, place.nameX - 8, place.y, u"Proyecto:"_s, f, quiet, 1);
    text(p, place.numberX - 8, place.y, u"Página"_s, f, quiet, 1);
    // text() has changed the pen to its own colour, so it is set again for the two frames.
    p.setPen(QPen(QColor(fieldBorder), 1));
    p.drawRect(reports::footerNameFrame(kind));
    p.drawRect(number);
}

} // namespace

QImage drawPage(const reports::Layout &layout, DrawingFn drawing)
{
    QImage image(reports::pageWidth, reports::pageHeight, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the paper must be filled in before anything is
    // drawn.
    image.fill(QColor(reports::paperWhite));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const reports::LayoutItem &item : layout.items) {
        // The item's kind decides which list its index refers to: fields, marks or artwork.
        if (item.kind == reports::LayoutItem::Stamp) {
            if (layout.fields[size_t(item.index)].box)
                fieldBox(p, layout.fields[size_t(item.index)]);
            continue;
        }
        if (item.kind == reports::LayoutItem::Ring) {
            markWord(p, layout.marks[size_t(item.index)]);
            continue;
        }
        const reports::Artwork &a = layout.artwork[size_t(item.index)];
        switch (a.kind) {
        case reports::Artwork::Band:
            band(p, a);
            break;
        case reports::Artwork::Heading:
            text(p, a.x, a.y, a.text, font(a.points ? a.points : 14, true), bandColour);
            p.setPen(QPen(QColor(accent), 2));
            p.drawLine(QPointF(a.x, a.y + 30), QPointF(right, a.y + 30));
            break;
        case reports::Artwork::Label:
            // A label with a condition is not drawn into the picture.
            if (a.when.empty())
                text(p, a.x, a.y, a.text, reports::labelStyle(a).font(), ink, a.align);
            break;
        case reports::Artwork::Note:
            wrapped(p, a.x, a.y, a.w, a.text, font(a.points ? a.points : 11), quiet);
            break;
        case reports::Artwork::Box: {
            const QRectF r(a.x, a.y, a.w, a.h);
            // Any other fill value leaves the interior as it was and draws only the outline.
            if (a.fill == u"white"_s)
                p.fillRect(r, QColor(reports::paperWhite));
            else if (a.fill == u"grey"_s)
                p.fillRect(r, QColor(reports::fieldGrey));
            else if (a.fill == u"tint"_s)
                p.fillRect(r, QColor(tint));
            p.setPen(QPen(QColor(rule), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            break;
        }
        case reports::Artwork::Line:
            p.setPen(QPen(QColor(rule), 2));
            // For a line, w and h hold the end point, not a size.
            p.drawLine(QPointF(a.x, a.y), QPointF(a.w, a.h));
            break;
        case reports::Artwork::Drawing:
            // A null callback counts as an unknown name; the exception abandons the page, so no
            // partly drawn image is returned.
            if (!drawing || !drawing(p, a.text, QRectF(a.x, a.y, a.w, a.h)))
                throw std::runtime_error(("dibujo desconocido: " + a.text.toStdString()).c_str());
            break;
        }
    }
    footer(p, layout.footer);
    return image;
}

} // namespace makepages
