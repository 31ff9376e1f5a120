#include "building.h"

#include "art/materials.h"
#include "art/palette.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace makepictures {

namespace {

// The section in a 100 x 100 unit square, scaled to the box.
struct Geometry
{
    double left = 10, right = 74;       // the building's outer faces
    double neighbourRight = 96;          // the neighbour on the right, lower
    double neighbourTop = 46;
    double ground = 84;                  // ground line
    double basement = 97;                // basement floor
    double eaves = 24;                   // top of the last full storey, where the roof starts
    double ridge = 8;
    double storey = 15;                  // storey height
    double porch = 26;                   // the ground floor's facade stands back to here
    double core1 = 40, core2 = 50;       // stair core walls
    double dwellingWall = 26;            // between two dwellings on the left
    double partition = 62;               // inside the right dwelling
};

} // namespace

void drawBuildingSection(QPainter &p, const QRectF &box, const QString &element)
{
    const Geometry g;
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double unit = 100.0 / std::max(1.0, std::min(box.width(), box.height())); // one pixel

    const QColor grey(150, 150, 150);
    const QColor fill(252, 252, 252);
    const QPen thin(grey, 1.2 * unit, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QPen orange(art::palette::orange, 3.2 * unit, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // Several elements may be named, separated by commas.
    const QStringList lit = element.split(u',', Qt::SkipEmptyParts);
    const auto pen = [&](const QString &name) { return lit.contains(name) ? orange : thin; };

    // The ground and the basement dug into it.
    p.fillRect(QRectF(0, g.ground, 100, 100 - g.ground), QColor(222, 208, 186));
    p.setPen(QPen(QColor(170, 150, 120), 0.8 * unit));
    for (double x = 2; x < 100; x += 6)
        p.drawLine(QPointF(x, g.ground + 4), QPointF(x + 2.5, g.ground + 1.5));
    p.fillRect(QRectF(g.left, g.ground, g.right - g.left, g.basement - g.ground), fill);

    // The neighbour, behind the party wall.
    p.fillRect(QRectF(g.right, g.neighbourTop, g.neighbourRight - g.right, g.ground - g.neighbourTop), QColor(226, 226, 226));
    p.setPen(thin);
    p.drawLine(QPointF(g.neighbourRight, g.neighbourTop), QPointF(g.neighbourRight, g.ground));
    p.drawLine(QPointF(g.right, g.neighbourTop), QPointF(g.neighbourRight, g.neighbourTop));

    // Storeys: the inside is light, the porch under the first floor is open air.
    p.fillRect(QRectF(g.left, g.eaves, g.right - g.left, g.ground - g.storey - g.eaves), fill);
    p.fillRect(QRectF(g.porch, g.ground - g.storey, g.right - g.porch, g.storey), fill);
    QPainterPath attic;
    attic.moveTo(g.left - 3, g.eaves + 1);
    attic.lineTo((g.left + g.right) / 2, g.ridge);
    attic.lineTo(g.right + 3, g.eaves + 1);
    attic.closeSubpath();
    p.fillPath(attic, fill);

    // Intermediate slabs (every storey line between the porch floor and the eaves).
    p.setPen(pen(u"slab"_s));
    for (double y = g.ground - 2 * g.storey; y > g.eaves + 1; y -= g.storey)
        p.drawLine(QPointF(g.left, y), QPointF(g.right, y));
    p.setPen(thin);
    p.drawLine(QPointF(g.left, g.eaves), QPointF(g.right, g.eaves)); // the slab under the attic
    p.drawLine(QPointF(g.left, g.ground), QPointF(g.right, g.ground)); // ground floor slab
    p.drawLine(QPointF(g.left, g.basement), QPointF(g.right, g.basement));

    // Walls of the intermediate storeys: between dwellings, the stair core, a partition.
    const double top = g.eaves, bottom = g.ground - g.storey;
    p.setPen(pen(u"walls"_s));
    p.drawLine(QPointF(g.dwellingWall, top), QPointF(g.dwellingWall, bottom));
    p.setPen(pen(u"commonwalls"_s));
    p.drawLine(QPointF(g.core1, top), QPointF(g.core1, bottom));
    p.drawLine(QPointF(g.core2, top), QPointF(g.core2, bottom));
    QPen dashed = pen(u"partitions"_s);
    dashed.setDashPattern({2.5, 1.5});
    p.setPen(dashed);
    p.drawLine(QPointF(g.partition, top + 1), QPointF(g.partition, bottom - 1));
    p.drawLine(QPointF(g.left + 8, top + g.storey + 1), QPointF(g.left + 8, bottom - 1));

    // The attic storey under the roof: its own walls.
    const double atticTop = g.eaves - 9;
    p.setPen(pen(u"roofwalls"_s));
    p.drawLine(QPointF(g.dwellingWall, atticTop + 3), QPointF(g.dwellingWall, g.eaves));
    p.setPen(pen(u"roofcommonwalls"_s));
    p.drawLine(QPointF(g.core1, atticTop), QPointF(g.core1, g.eaves));
    p.drawLine(QPointF(g.core2, atticTop), QPointF(g.core2, g.eaves));

    // Stairs in the core.
    p.setPen(QPen(QColor(190, 190, 190), 0.8 * unit));
    for (double y = top; y < bottom; y += g.storey)
        p.drawLine(QPointF(g.core1 + 1, y + g.storey - 1), QPointF(g.core2 - 1, y + 2));

    // An installation room in the basement.
    if (lit.contains(u"rooms"_s)) {
        const QRectF room(g.core2, g.ground + 1, g.right - g.core2 - 1, g.basement - g.ground - 2);
        p.fillRect(room, QColor(255, 214, 186));
        p.setPen(QPen(art::palette::orange, 2.4 * unit));
        p.drawRect(room);
        p.drawLine(QPointF(g.core2, g.ground), QPointF(g.right, g.ground));
    }

    // The envelope: facades, porch slab, basement wall, party wall, roof.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(u"facade"_s));
    p.drawLine(QPointF(g.left, g.eaves), QPointF(g.left, g.ground - g.storey));
    p.drawLine(QPointF(g.porch, g.ground - g.storey), QPointF(g.porch, g.ground));
    p.drawLine(QPointF(g.right, g.eaves), QPointF(g.right, g.neighbourTop));
    p.setPen(pen(u"outdoorfloor"_s));
    p.drawLine(QPointF(g.left, g.ground - g.storey), QPointF(g.porch, g.ground - g.storey));
    p.setPen(pen(u"groundwall"_s));
    p.drawLine(QPointF(g.left, g.ground), QPointF(g.left, g.basement));
    p.drawLine(QPointF(g.right, g.ground), QPointF(g.right, g.basement));
    p.setPen(pen(u"partywall"_s));
    p.drawLine(QPointF(g.right, g.neighbourTop), QPointF(g.right, g.ground));
    p.setPen(pen(u"roof"_s));
    QPolygonF roof;
    roof << QPointF(g.left - 3, g.eaves + 1.3) << QPointF((g.left + g.right) / 2, g.ridge)
         << QPointF(g.right + 3, g.eaves + 1.3);
    p.drawPolyline(roof);

    // Windows: gaps in the facades, drawn as light panes.
    p.setPen(QPen(QColor(120, 170, 210), 1.4 * unit));
    for (double y = g.eaves + 4; y < g.ground - g.storey - 4; y += g.storey) {
        if (!lit.contains(u"facade"_s))
            p.drawLine(QPointF(g.left, y), QPointF(g.left, y + 6));
        if (y + 6 < g.neighbourTop && !lit.contains(u"facade"_s))
            p.drawLine(QPointF(g.right, y), QPointF(g.right, y + 6));
    }
    p.restore();
}

} // namespace makepictures
