#pragma once

// Layer sections: a list of layers with thickness and material drawn as a hatched section, with
// labels and dimensions for detail drawings.

#include "art/materials.h"
#include "art/palette.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace art {

struct Layer
{
    Material material;
    double thickness; // in the drawing's unit (millimetres in the descriptions)
    QString label;    // what a detail drawing writes beside it; may be empty
};

// Across: the layers stand side by side from left to right (a wall seen from above).
// Down: the layers lie on each other from top to bottom (a floor, a roof).
enum class Direction { Across, Down };

struct SectionStyle
{
    double scale = 1.0;        // pixels per thickness unit
    double minThickness = 1.0; // a thin layer (a membrane) is drawn at least this many pixels
    double hatchUnit = 1.0;    // see fillMaterial
    double outline = 1.0;      // pen width of the layer outlines; 0 draws none
    QColor outlineColour = palette::text;
    bool greyed = false;       // everything in greys (a disabled face)
};

// The thickness in pixels that drawSection gives the layers.
double sectionThickness(const std::vector<Layer> &layers, const SectionStyle &style);

// Draws the layers from the top-left corner `origin`, `length` pixels along the layers, and
// returns each layer's box in order.
std::vector<QRectF> drawSection(QPainter &p, QPointF origin, double length, const std::vector<Layer> &layers,
                                Direction direction, const SectionStyle &style);

struct LabelStyle
{
    QFont font;
    QColor colour = palette::text;
    QColor leader = palette::secondary;
    double leaderWidth = 1.0;
    double spacing = 0; // least distance between two labels; 0 takes the font's line height
};

// Writes each layer's label in a column and joins it to its layer by a leader line ending in a
// dot. For an Across section the labels stand in a row of lines below or above (x of each leader
// at the layer's middle, labels stacked from `labelStart`, going down); for a Down section they
// stand in a column at labelStart.x(), each level with its layer where room allows. Layers with
// an empty label are skipped.
void drawLayerLabels(QPainter &p, const std::vector<QRectF> &boxes, const std::vector<Layer> &layers,
                     Direction direction, QPointF labelStart, const LabelStyle &style);

struct DimensionStyle
{
    QFont font;
    QColor colour = palette::text;
    double lineWidth = 1.0;
    double tick = 4.0;      // half-length of the 45-degree ticks at each end
    double extension = 3.0; // how far the extension lines pass the dimension line
};

// A dimension line from a to b, drawn `offset` pixels away from the measured points on the side
// of a→b turned clockwise (below a left-to-right measure, left of a top-to-bottom one), with
// extension lines, ticks, and the label centred on the far side of the line.
void drawDimension(QPainter &p, QPointF a, QPointF b, double offset, const QString &label,
                   const DimensionStyle &style);

// One dimension per layer of a section, labelled with its thickness as a whole number (a layer
// too thin for its figure keeps only its ticks), and one overall further out, `offset` pixels
// from the section's edge (below an Across section, left of a Down one, for a positive offset).
void drawSectionDimensions(QPainter &p, const std::vector<QRectF> &boxes, const std::vector<Layer> &layers,
                           Direction direction, double offset, const DimensionStyle &style, bool overall = true);

} // namespace art
