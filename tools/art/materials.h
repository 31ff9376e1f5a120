#pragma once

// Building materials and their hatches, as section drawings show them.

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace art {

enum class Material {
    PerforatedBrick, // ladrillo perforado: red, diagonal hatch with rows of holes
    HollowBrick,     // ladrillo hueco: red, rows of horizontal cells
    SolidBrick,      // ladrillo macizo: red, dense diagonal hatch
    ConcreteBlock,   // bloque de hormigón: grey, two large cells per course
    MineralWool,     // lana mineral: yellow, a loop line along the layer
    Polystyrene,     // poliestireno (EPS, XPS): pale blue, cross hatch
    AirChamber,      // cámara de aire: empty
    VentilatedChamber, // cámara ventilada: empty with rising air arrows
    Render,          // enfoscado, mortero: grey stipple
    Plaster,         // enlucido de yeso: light stipple
    Plasterboard,    // placa de yeso laminado: white with paper faces
    ConcreteSlab,    // hormigón, forjado: grey with aggregate
    ElasticLayer,    // lámina elástica antiimpacto: dark grey zigzag
    FloorTile,       // baldosa, pavimento: light with joints
    RoofTile,        // teja: red waves
    Gravel,          // grava: circles
    Membrane,        // impermeabilización: black band
    Soil,            // terreno: brown with strokes
    Cladding,        // aplacado (stone or ceramic plates): grey-beige with joints
    Timber,          // madera: light brown with grain
};

// The name of a material in the description files ("perforado", "lana", "camara", ...).
std::optional<Material> materialFromName(const QString &name);
QString materialName(Material m);

// The ground colour of a material (also its colour when there is no room for a hatch).
QColor materialColour(Material m);

// Fills the box with the material's ground and hatch. `unit` is the hatch's scale: the size in
// pixels of one pattern unit (1 for small button faces, 2 to 4 on report pages). The hatch runs
// along the box's longer side; `alongX` forces the direction (a wall's layers are tall, a slab's
// layers wide). `greyed` draws the same in greys, for disabled faces.
void fillMaterial(QPainter &p, const QRectF &box, Material m, double unit = 1.0, bool greyed = false);

// A colour turned grey as a disabled face shows it: its lightness kept, lifted towards white.
QColor greyedColour(const QColor &c);

} // namespace art
