#pragma once

// A schematic section of a block of flats, the one drawing behind every step illustration and
// intro: basement wall against the ground, storeys with dwellings, stair core and partitions,
// a pitched roof over the top storey, a party wall with the neighbour, a porch whose slab lies
// over outdoor air. One element is drawn in orange.

#include <QRectF>
#include <QString>

class QPainter;

namespace makepictures {

// element: facade, roof, partywall, groundwall, outdoorfloor, walls, commonwalls, roofwalls,
// roofcommonwalls, partitions, slab, rooms; several separated by commas, or none.
void drawBuildingSection(QPainter &p, const QRectF &box, const QString &element);

} // namespace makepictures
