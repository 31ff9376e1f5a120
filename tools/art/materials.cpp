/*
 * Holds one table that ties each material to its description name and ground colour, and paints
 * the hatches over that ground. Names are turned into materials by scanning the table, and names
 * and colours are read back through entry(). fillMaterial paints the ground first, then picks a
 * pattern by material; diagonals() and cells() supply the patterns that several materials share.
 * These helpers draw with whatever pen is current and may run past the box, so they count on
 * fillMaterial having set the pen and the clip before it calls them.
 */
#include "art/materials.h"

#include "art/palette.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace art {

namespace {

struct Entry
{
    Material material;
    const char16_t *name;
    QRgb colour;
};

// Rows are found by their material, not by position, so their order is free except for the first,
// which entry() falls back on. Names must be lower case, because materialFromName lowers its input
// before comparing.
const Entry entries[] = {
    {Material::PerforatedBrick, u"perforado", qRgb(222, 128, 92)},
    {Material::HollowBrick, u"hueco", qRgb(232, 150, 112)},
    {Material::SolidBrick, u"macizo", qRgb(206, 104, 72)},
    {Material::ConcreteBlock, u"bloque", qRgb(178, 178, 172)},
    {Material::MineralWool, u"lana", qRgb(250, 226, 120)},
    {Material::Polystyrene, u"eps", qRgb(196, 222, 244)},
    {Material::AirChamber, u"camara", qRgb(255, 255, 255)},
    {Material::VentilatedChamber, u"camarav", qRgb(255, 255, 255)},
    {Material::Render, u"enfoscado", qRgb(212, 208, 200)},
    {Material::Plaster, u"yeso", qRgb(246, 242, 232)},
    {Material::Plasterboard, u"pyl", qRgb(250, 250, 250)},
    {Material::ConcreteSlab, u"hormigon", qRgb(190, 190, 190)},
    {Material::ElasticLayer, u"elastica", qRgb(120, 120, 120)},
    {Material::FloorTile, u"baldosa", qRgb(236, 224, 200)},
    {Material::RoofTile, u"teja", qRgb(200, 90, 60)},
    {Material::Gravel, u"grava", qRgb(214, 210, 196)},
    {Material::Membrane, u"lamina", qRgb(40, 40, 40)},
    {Material::Soil, u"terreno", qRgb(170, 140, 100)},
    {Material::Cladding, u"aplacado", qRgb(200, 196, 184)},
    {Material::Timber, u"madera", qRgb(214, 170, 110)},
};

const Entry &entry(Material m)
{
    for (const Entry &e : entries)
        if (e.material == m)
            return e;
    // A material without a row gets the first one, so a new enumerator left out of the table would
    // show the name and ground of PerforatedBrick.
    return entries[0];
}

// Parallel strokes at 45 degrees over the box, `gap` pixels apart.
void diagonals(QPainter &p, const QRectF &box, double gap, bool rising = true)
{
    // The strokes lean by the box's height, so the start has to run over width plus height to
    // reach the far corner. A 20 by 10 box with gap 5 gives a span of 30 and six strokes, at d =
    // 2.5 to 27.5. Their ends lie outside the box and the caller's clip trims them. The gap is
    // measured horizontally, not square to the strokes.
    const double span = box.width() + box.height();
    for (double d = gap / 2; d < span; d += gap) {
        if (rising)
            p.drawLine(QPointF(box.left() + d, box.bottom()), QPointF(box.left() + d - box.height(), box.top()));
        else
            p.drawLine(QPointF(box.left() + d - box.height(), box.bottom()), QPointF(box.left() + d, box.top()));
    }
}

// Rows of small cells, as the holes of a brick course: `along` is the long axis.
void cells(QPainter &p, const QRectF &box, double cellLong, double cellShort, double gap, bool alongY, bool filled)
{
    const double across = alongY ? box.width() : box.height();
    const double length = alongY ? box.height() : box.width();
    // At least one row is drawn, even in a box too thin for it. With 24 across, cellShort 2 and
    // gap 3, int(21 / 5) gives 4 rows; they use 17 pixels, so the first starts 3.5 in and the rows
    // sit centred.
    const int rows = std::max(1, int((across - gap) / (cellShort + gap)));
    const double usedAcross = rows * cellShort + (rows - 1) * gap;
    const double startAcross = (across - usedAcross) / 2;
    for (int r = 0; r < rows; ++r) {
        const double a = startAcross + r * (cellShort + gap);
        // Only whole cells are drawn along the length, and at least half a gap stays free at the
        // end. Length 20 with cells of 2 and gap 3 gives cells at 3, 8 and 13; one at 18 would end
        // past 18.5.
        for (double l = gap; l + cellLong <= length - gap / 2; l += cellLong + gap) {
            const QRectF c = alongY ? QRectF(box.left() + a, box.top() + l, cellShort, cellLong)
                                    : QRectF(box.left() + l, box.top() + a, cellLong, cellShort);
            if (filled)
                p.fillRect(c, p.pen().color());
            else
                p.drawRect(c);
        }
    }
}

} // namespace

std::optional<Material> materialFromName(const QString &name)
{
    // Spaces around the name and its case don't matter, so " Lana " finds MineralWool. The rest
    // must match in full, which keeps "camara" and "camarav" apart; an empty name gives nullopt.
    const QString n = name.trimmed().toLower();
    for (const Entry &e : entries)
        if (n == QStringView(e.name))
            return e.material;
    return std::nullopt;
}

QString materialName(Material m)
{
    return QString::fromUtf16(entry(m).name);
}

QColor materialColour(Material m)
{
    return QColor::fromRgb(entry(m).colour);
}

QColor greyedColour(const QColor &c)
{
    const int v = qGray(c.rgb());
    // Maps grey 0 to 255 onto 150 to 250, so darker colours stay darker but contrast shrinks:
    // black becomes 150, the ink's 60 becomes 173 and white 250. Multiplying before the integer
    // division keeps the fraction from being lost.
    const int lifted = 150 + v * 100 / 255;
    return QColor(lifted, lifted, lifted);
}

void fillMaterial(QPainter &p, const QRectF &box, Material m, double unit, bool greyed)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    auto colour = [greyed](const QColor &c) { return greyed ? greyedColour(c) : c; };
    const QColor ground = colour(materialColour(m));
    const QColor ink = colour(QColor(60, 60, 60));
    // A square box counts as tall, so its pattern runs downwards.
    const bool tall = box.height() >= box.width();
    // The floor also keeps the loops below finite: their steps are multiples of u, and a unit of
    // zero would leave some of them never advancing.
    const double u = std::max(0.5, unit);

    p.save();
    // Intersecting keeps any clip the caller has set. The patterns below overshoot the box freely
    // and rely on this to be cut at its edges.
    p.setClipRect(box, Qt::IntersectClip);
    p.fillRect(box, ground);
    // This pen serves the diagonals of both SolidBrick and PerforatedBrick. Other patterns replace
    // it with a pen of their own, which has Qt's default square cap.
    QPen pen(ink, std::max(0.5, 0.6 * u));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);

    switch (m) {
    case Material::SolidBrick:
        diagonals(p, box, 3 * u);
        break;
    case Material::PerforatedBrick:
        diagonals(p, box, 5 * u);
        // The new pen must come after the diagonals and before the cells, since filled cells take
        // their colour from the current pen.
        p.setPen(QPen(colour(QColor(120, 50, 30)), std::max(0.5, 0.6 * u)));
        cells(p, box, 2 * u, 2 * u, 3 * u, tall, true);
        break;
    case Material::HollowBrick:
        p.setPen(QPen(colour(QColor(120, 50, 30)), std::max(0.5, 0.7 * u)));
        cells(p, box, 6 * u, 3 * u, 1.6 * u, tall, false);
        break;
    case Material::ConcreteBlock:
        p.setPen(QPen(ink, std::max(0.5, 0.7 * u)));
        // A cell half as thick as the box leaves room for just one row: 20 across with u = 1 gives
        // a cell of 10 and int(17 / 13) = 1.
        cells(p, box, 14 * u, std::max(2.0, (tall ? box.width() : box.height()) * 0.5), 3 * u, tall, false);
        break;
    case Material::MineralWool: {
        // One loop line along the layer, as insulation is drawn.
        QPainterPath path;
        const double across = tall ? box.width() : box.height();
        const double length = tall ? box.height() : box.width();
        const double step = std::max(2.0, across * 0.5);
        // The two extra steps carry the line past the end, where the clip cuts it, so it never
        // stops short. 20 across and 100 long give step 10 and n = 12, which ends at 120.
        const int n = int(length / step) + 2;
        for (int i = 0; i <= n; ++i) {
            const double l = i * step;
            const double a = (i % 2 == 0) ? across * 0.15 : across * 0.85;
            const QPointF pt = tall ? QPointF(box.left() + a, box.top() + l) : QPointF(box.left() + l, box.top() + a);
            if (i == 0)
                path.moveTo(pt);
            else {
                // The control point lies halfway along but still at the previous point's depth, so
                // each curve sets off along the layer and then bends across. In a layer 20 across,
                // the first runs from depth 3 to depth 17, with its control at depth 3.
                const double lc = l - step / 2;
                const QPointF c1 = tall ? QPointF(box.left() + (i % 2 ? across * 0.15 : across * 0.85), box.top() + lc)
                                        : QPointF(box.left() + lc, box.top() + (i % 2 ? across * 0.15 : across * 0.85));
                path.quadTo(c1, pt);
            }
        }
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(colour(QColor(150, 110, 20)), std::max(0.6, 0.7 * u)));
        p.drawPath(path);
        break;
    }
    case Material::Polystyrene:
        p.setPen(QPen(colour(QColor(90, 130, 170)), std::max(0.5, 0.5 * u)));
        diagonals(p, box, 4 * u, true);
        diagonals(p, box, 4 * u, false);
        break;
    case Material::AirChamber:
        break;
    case Material::VentilatedChamber: {
        // Small arrows rising through the chamber.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(colour(QColor(70, 130, 200)), std::max(0.6, 0.6 * u)));
        const double across = tall ? box.width() : box.height();
        const double length = tall ? box.height() : box.width();
        // Three tenths of the thickness at each side keeps the arrowhead inside a narrow chamber,
        // down to the least size of 1.5 pixels.
        const double head = std::max(1.5, std::min(across * 0.3, 3 * u));
        const double step = std::max(8.0, 14 * u);
        // An arrow is drawn only where its full step fits; the 0.1 absorbs rounding. Length 28
        // with step 14 takes arrows centred at 7 and 21, and a chamber shorter than one step gets
        // none.
        for (double l = step / 2; l + step / 2 <= length + 0.1; l += step) {
            const double mid = across / 2;
            if (tall) {
                const QPointF tip(box.left() + mid, box.top() + l - step * 0.3);
                p.drawLine(QPointF(box.left() + mid, box.top() + l + step * 0.3), tip);
                p.drawLine(tip, tip + QPointF(-head, head));
                p.drawLine(tip, tip + QPointF(head, head));
            } else {
                // In a wide box the arrows point right.
                const QPointF tip(box.left() + l + step * 0.3, box.top() + mid);
                p.drawLine(QPointF(box.left() + l - step * 0.3, box.top() + mid), tip);
                p.drawLine(tip, tip + QPointF(-head, -head));
                p.drawLine(tip, tip + QPointF(-head, head));
            }
        }
        break;
    }
    case Material::Cladding: {
        p.setPen(QPen(ink, std::max(0.5, 0.5 * u)));
        const double g = 10 * u;
        // Starting one step in and stopping before the end keeps joints off the box's own edges: a
        // length of 35 with g = 10 has them at 10, 20 and 30.
        for (double l = g; l < (tall ? box.height() : box.width()); l += g) {
            if (tall)
                p.drawLine(QPointF(box.left(), box.top() + l), QPointF(box.right(), box.top() + l));
            else
                p.drawLine(QPointF(box.left() + l, box.top()), QPointF(box.left() + l, box.bottom()));
        }
        p.setPen(QPen(colour(QColor(150, 146, 136)), std::max(0.5, 0.4 * u)));
        diagonals(p, box, 6 * u, false);
        break;
    }
    case Material::Timber: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(colour(QColor(150, 100, 50)), std::max(0.5, 0.5 * u)));
        const double g = 3 * u;
        for (double a = g / 2; a < (tall ? box.width() : box.height()); a += g) {
            if (tall)
                p.drawLine(QPointF(box.left() + a, box.top()), QPointF(box.left() + a, box.bottom()));
            else
                p.drawLine(QPointF(box.left(), box.top() + a), QPointF(box.right(), box.top() + a));
        }
        break;
    }
    case Material::Render:
    case Material::Plaster: {
        p.setPen(QPen(colour(m == Material::Render ? QColor(110, 110, 110) : QColor(170, 160, 140)),
                      std::max(0.8, 0.8 * u)));
        const double g = 3 * u;
        int k = 0;
        // Alternate rows start at g / 4 and g / 2, so the dots don't line up in columns. The
        // stipple has no direction and ignores `tall`.
        for (double y = box.top() + g / 2; y < box.bottom(); y += g, ++k)
            for (double x = box.left() + ((k % 2) ? g / 2 : g / 4); x < box.right(); x += g)
                p.drawPoint(QPointF(x, y));
        break;
    }
    case Material::Plasterboard: {
        // Two paper faces along the board.
        p.setPen(QPen(ink, std::max(0.5, 0.5 * u)));
        if (tall) {
            // Moved half a pixel inwards, because a line centred on the edge would lose half its
            // width to the clip.
            p.drawLine(QPointF(box.left() + 0.5, box.top()), QPointF(box.left() + 0.5, box.bottom()));
            p.drawLine(QPointF(box.right() - 0.5, box.top()), QPointF(box.right() - 0.5, box.bottom()));
        } else {
            p.drawLine(QPointF(box.left(), box.top() + 0.5), QPointF(box.right(), box.top() + 0.5));
            p.drawLine(QPointF(box.left(), box.bottom() - 0.5), QPointF(box.right(), box.bottom() - 0.5));
        }
        break;
    }
    case Material::ConcreteSlab: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(ink, std::max(0.5, 0.5 * u)));
        // Aggregate: small triangles and dots on a fixed grid, offset per row.
        const double g = 6 * u;
        int k = 0;
        for (double y = box.top() + g / 2; y < box.bottom(); y += g, ++k) {
            for (double x = box.left() + ((k % 2) ? g / 2 : g / 5); x < box.right(); x += g) {
                QPolygonF tri;
                // The triangle is 2u high and 2.8u wide, centred on the grid row. The dot goes
                // half a step right and a third of a step down, into the space between triangles.
                tri << QPointF(x, y - u) << QPointF(x + 1.4 * u, y + u) << QPointF(x - 1.4 * u, y + u);
                p.drawPolygon(tri);
                p.drawPoint(QPointF(x + g / 2, y + g / 3));
            }
        }
        break;
    }
    case Material::ElasticLayer: {
        p.setPen(QPen(colour(QColor(230, 230, 230)), std::max(0.5, 0.5 * u)));
        const double across = tall ? box.width() : box.height();
        const double step = std::max(1.5, across);
        QPolygonF zig;
        const double length = tall ? box.height() : box.width();
        // Runs up to one step past the end so that the zigzag reaches it. 4 across and 10 long
        // give points at 0, 4, 8 and 12.
        for (int i = 0; i * step <= length + step; ++i) {
            const double a = (i % 2) ? across * 0.85 : across * 0.15;
            zig << (tall ? QPointF(box.left() + a, box.top() + i * step) : QPointF(box.left() + i * step, box.top() + a));
        }
        p.drawPolyline(zig);
        break;
    }
    case Material::FloorTile: {
        p.setPen(QPen(ink, std::max(0.5, 0.5 * u)));
        const double g = 12 * u;
        for (double l = g; l < (tall ? box.height() : box.width()); l += g) {
            if (tall)
                p.drawLine(QPointF(box.left(), box.top() + l), QPointF(box.right(), box.top() + l));
            else
                p.drawLine(QPointF(box.left() + l, box.top()), QPointF(box.left() + l, box.bottom()));
        }
        break;
    }
    case Material::RoofTile: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(colour(QColor(120, 40, 20)), std::max(0.6, 0.6 * u)));
        const double r = std::max(2.0, 4 * u);
        // Qt counts arc angles in sixteenths of a degree, so this is the upper half of each
        // circle. Arcs are one diameter apart and meet on the box's middle line, forming a single
        // row of waves.
        for (double x = box.left(); x < box.right(); x += 2 * r)
            p.drawArc(QRectF(x, box.top() + box.height() / 2 - r, 2 * r, 2 * r), 0, 180 * 16);
        break;
    }
    case Material::Gravel: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(ink, std::max(0.5, 0.4 * u)));
        const double r = std::max(1.0, 1.6 * u);
        int k = 0;
        // Pebbles are 2r wide on a pitch of 3r, and alternate rows shift by r, so they fall partly
        // into the gaps of the row above.
        for (double y = box.top() + r; y < box.bottom(); y += 2 * r, ++k)
            for (double x = box.left() + ((k % 2) ? r : 2 * r); x < box.right(); x += 3 * r)
                p.drawEllipse(QPointF(x, y), r, r * 0.8);
        break;
    }
    case Material::Membrane:
        break;
    case Material::Soil: {
        p.setPen(QPen(colour(QColor(100, 70, 40)), std::max(0.5, 0.6 * u)));
        const double g = 6 * u;
        int k = 0;
        for (double y = box.top() + g / 2; y < box.bottom(); y += g, ++k)
            for (double x = box.left() + ((k % 2) ? g / 2 : 0); x < box.right(); x += g)
                p.drawLine(QPointF(x, y), QPointF(x + 2 * u, y - 2 * u));
        break;
    }
    }
    // Undoes the clip, pen, brush and antialiasing in one go. Each case has to leave by break,
    // since a return would skip this and leak them to the caller.
    p.restore();
}

} // namespace art
