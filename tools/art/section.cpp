/*
 * Lays a list of layers out as adjoining boxes, paints them, and adds labels and dimension lines.
 * drawSection comes first: the boxes it returns, together with the same layer list, go to
 * drawLayerLabels and drawSectionDimensions, which pair the two by index. Boxes are in pixels and
 * may be widened to a minimum, while the dimension figures come from the layers' own thickness.
 */
#include "art/section.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <cmath>

namespace art {

namespace {

// Both sectionThickness and drawSection size layers here, so their totals agree for the same
// style. At scale 0.2 and minimum 1, a thickness of 100 gives 20 pixels and a thickness of 1 gives
// 1 instead of 0.2.
double layerPixels(const Layer &l, const SectionStyle &s)
{
    return std::max(s.minThickness, l.thickness * s.scale);
}

QString thicknessText(double t)
{
    // Halves round away from zero, so 12.5 reads 13. The overall figure rounds the unrounded sum:
    // two such layers read 13 each and 25 together.
    return QString::number(std::lround(t));
}

} // namespace

double sectionThickness(const std::vector<Layer> &layers, const SectionStyle &style)
{
    double total = 0;
    for (const Layer &l : layers)
        total += layerPixels(l, style);
    return total;
}

std::vector<QRectF> drawSection(QPainter &p, QPointF origin, double length, const std::vector<Layer> &layers,
                                Direction direction, const SectionStyle &style)
{
    std::vector<QRectF> boxes;
    boxes.reserve(layers.size());
    double at = 0;
    for (const Layer &l : layers) {
        const double t = layerPixels(l, style);
        const QRectF box = direction == Direction::Across ? QRectF(origin.x() + at, origin.y(), t, length)
                                                          : QRectF(origin.x(), origin.y() + at, length, t);
        fillMaterial(p, box, l.material, style.hatchUnit, style.greyed);
        boxes.push_back(box);
        at += t;
    }
    // Outlines wait until all the fills are done; otherwise each layer's ground would cover half
    // of the line it shares with the layer before.
    if (style.outline > 0) {
        p.save();
        QPen pen(style.greyed ? greyedColour(style.outlineColour) : style.outlineColour, style.outline);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // b must stay a reference, because the index below is worked out from its address within
        // boxes.
        for (const QRectF &b : boxes) {
            // An air chamber has no faces of its own: only its neighbours' outlines bound it.
            const Material m = layers[size_t(&b - boxes.data())].material;
            if (m == Material::AirChamber || m == Material::VentilatedChamber)
                continue;
            p.drawRect(b);
        }
        p.restore();
    }
    return boxes;
}

void drawLayerLabels(QPainter &p, const std::vector<QRectF> &boxes, const std::vector<Layer> &layers,
                     Direction direction, QPointF labelStart, const LabelStyle &style)
{
    const QFontMetricsF fm(style.font);
    // Without a given spacing, the font's line spacing is widened by 15%.
    const double spacing = style.spacing > 0 ? style.spacing : fm.lineSpacing() * 1.15;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setFont(style.font);
    double next = labelStart.y();
    for (size_t i = 0; i < layers.size() && i < boxes.size(); ++i) {
        // A skipped layer takes no line: `next` stays put and the following label moves up.
        if (layers[i].label.isEmpty())
            continue;
        const QRectF &b = boxes[i];
        QPointF anchor;
        QPointF textAt;
        QPolygonF leader;
        if (direction == Direction::Across) {
            // The dot sits a quarter of the height above the bottom edge, but at most 12 pixels: 5
            // for a height of 20, 12 for a height of 100.
            anchor = QPointF(b.center().x(), b.bottom() - std::min(b.height() * 0.25, 12.0));
            const double y = next;
            next += spacing;
            textAt = QPointF(labelStart.x(), y);
            leader << anchor << QPointF(anchor.x(), y - fm.ascent() / 2 + fm.ascent() * 0.1)
                   << QPointF(labelStart.x() - 4, y - fm.ascent() / 2 + fm.ascent() * 0.1);
        } else {
            anchor = QPointF(b.right() - std::min(b.width() * 0.2, 20.0), b.center().y());
            // y is a text baseline. Each label aims for its layer's middle but is pushed down when
            // the one before is too close: with spacing 14, wanted baselines of 10, 15 and 40
            // become 10, 24 and 40. The first can't go above labelStart.
            const double y = std::max(next, b.center().y() + fm.ascent() / 2 - fm.descent() / 2);
            next = y + spacing;
            textAt = QPointF(labelStart.x(), y);
            // Reverses the baseline shift above, so the leader is level when the label wasn't
            // pushed down and slants otherwise.
            const double ly = y - fm.ascent() / 2 + fm.descent() / 2;
            leader << anchor << QPointF(labelStart.x() - 10, ly) << QPointF(labelStart.x() - 4, ly);
        }
        p.setPen(QPen(style.leader, style.leaderWidth));
        p.drawPolyline(leader);
        p.setBrush(style.leader);
        p.drawEllipse(anchor, 1.5 * style.leaderWidth, 1.5 * style.leaderWidth);
        p.setBrush(Qt::NoBrush);
        p.setPen(style.colour);
        p.drawText(textAt, layers[i].label);
    }
    p.restore();
}

void drawDimension(QPainter &p, QPointF a, QPointF b, double offset, const QString &label,
                   const DimensionStyle &style)
{
    const QLineF measured(a, b);
    // Coinciding points have no direction, and the division below would be by zero.
    if (measured.length() <= 0)
        return;
    const QPointF dir = (b - a) / measured.length();
    const QPointF normal(-dir.y(), dir.x()); // a→b turned clockwise on screen
    const QPointF da = a + normal * offset;
    const QPointF db = b + normal * offset;
    // Carries the side of the offset, so that gaps, extensions and label all point away from the
    // measured points when it is negative.
    const double sign = offset < 0 ? -1 : 1;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(style.colour, style.lineWidth));
    // Begins 2 pixels clear of the measured point; with offset 20 and extension 3 it runs from 2
    // to 23.
    p.drawLine(a + normal * (sign * 2), da + normal * (sign * style.extension));
    p.drawLine(b + normal * (sign * 2), db + normal * (sign * style.extension));
    p.drawLine(da - dir * style.extension, db + dir * style.extension);
    // dir + normal is √2 long, so the division makes each half of the tick exactly style.tick.
    const QPointF tick = (dir + normal) * (style.tick / std::sqrt(2.0));
    p.setPen(QPen(style.colour, style.lineWidth * 1.6));
    p.drawLine(da - tick, da + tick);
    p.drawLine(db - tick, db + tick);

    if (!label.isEmpty()) {
        const QFontMetricsF fm(style.font);
        const double w = fm.horizontalAdvance(label);
        const QPointF mid = (da + db) / 2 + normal * (sign * (fm.ascent() * 0.5 + 3));
        double angle = std::atan2(dir.y(), dir.x()) * 180.0 / M_PI;
        // Text reads from the left or from the bottom, never upside down.
        if (angle > 89.99 || angle < -90.01)
            angle += 180;
        p.translate(mid);
        p.rotate(angle);
        p.setFont(style.font);
        p.setPen(style.colour);
        const bool tooLong = w > measured.length() - 2 * style.tick;
        // The origin is now the label's centre and x runs in reading direction. A label that
        // doesn't fit between the ticks starts two ticks past the line's end: for length 40 and
        // tick 4, one wider than 32 starts at x = 28.
        const double x = tooLong ? measured.length() / 2 + style.tick * 2 : -w / 2;
        p.drawText(QPointF(x, (fm.ascent() - fm.descent()) / 2), label);
    }
    p.restore();
}

void drawSectionDimensions(QPainter &p, const std::vector<QRectF> &boxes, const std::vector<Layer> &layers,
                           Direction direction, double offset, const DimensionStyle &style, bool overall)
{
    if (boxes.empty())
        return;
    double total = 0;
    const QFontMetricsF fm(style.font);
    for (size_t i = 0; i < boxes.size() && i < layers.size(); ++i) {
        const QRectF &b = boxes[i];
        total += layers[i].thickness;
        // A layer too thin for its figure keeps its ticks; the overall figure still adds up.
        const QString text = thicknessText(layers[i].thickness);
        const double room = direction == Direction::Across ? b.width() : b.height();
        const QString label = room >= fm.horizontalAdvance(text) + 2 ? text : QString();
        // The order of the corners chooses the side: left to right puts a positive offset below,
        // top to bottom puts it to the left.
        if (direction == Direction::Across)
            drawDimension(p, b.bottomLeft(), b.bottomRight(), offset, label, style);
        else
            drawDimension(p, b.topLeft(), b.bottomLeft(), offset, label, style);
    }
    // With a single layer the overall line would only repeat its dimension.
    if (!overall || boxes.size() < 2)
        return;
    const QRectF first = boxes.front();
    const QRectF last = boxes.back();
    // Moves outwards by a line of text plus 8 pixels on the same side: offset -20 with a font
    // height of 12 gives -40.
    const double further = offset + (offset < 0 ? -1 : 1) * (QFontMetricsF(style.font).height() + 8);
    if (direction == Direction::Across)
        drawDimension(p, first.bottomLeft(), last.bottomRight(), further, thicknessText(total), style);
    else
        drawDimension(p, first.topLeft(), last.bottomLeft(), further, thicknessText(total), style);
}

} // namespace art
