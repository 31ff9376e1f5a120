// The construction drawings of the detail pages: sections through brick walls, slabs and roofs,
// hatched by material, labelled and dimensioned (thicknesses in millimetres).

#include "art/materials.h"
#include "art/palette.h"
#include "art/section.h"
#include "art/text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <QRectF>
#include <QString>

#include <functional>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace makepages {

namespace {

using art::Direction;
using art::Layer;
using art::Material;

// Layer thicknesses in millimetres become pixels through this factor, so a 115 mm leaf is
// nominally 184 px wide. It is the default for sectionStyle(), thickness() and floatingFloor();
// the reduced walls of bandedWalls() pass their own factor instead.
constexpr double scale = 1.6; // pixels per millimetre

// Used both to draw a section and, through thickness(), to measure it beforehand, so a computed
// position matches what is drawn as long as both get the same factor. The hatch unit 3 and outline
// 1.5 equal the values written out in block(), which keeps separately drawn slabs and bands
// looking like layers of a section.
art::SectionStyle sectionStyle(double pixelsPerMm = scale)
{
    art::SectionStyle s;
    s.scale = pixelsPerMm;
    s.minThickness = 3;
    s.hatchUnit = 3;
    s.outline = 1.5;
    return s;
}

// wallOnSlab() also takes its font metrics from this style to find where the layer labels end, so
// a font change here moves its callouts too.
art::LabelStyle labelStyle()
{
    art::LabelStyle s;
    s.font = art::font(u"verdana"_s, 10);
    return s;
}

art::DimensionStyle dimensionStyle()
{
    art::DimensionStyle s;
    s.font = art::font(u"verdana"_s, 9);
    return s;
}

// A band of one material drawn as a box.
QRectF block(QPainter &p, const QRectF &box, Material m)
{
    // The fill goes first so that the outline lies over the edge of the hatching. The 3 is the
    // same hatch unit as in sectionStyle().
    art::fillMaterial(p, box, m, 3);
    p.save();
    p.setPen(QPen(art::palette::text, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    p.restore();
    return box;
}

// Draws a leader from the marked point to the text, with a dot of radius 2.5 on the marked point.
// The text begins 4 px right of textAt and its 20 px box is centred on textAt.y(), so callers give
// the middle height of the words and not their top.
void callout(QPainter &p, QPointF at, QPointF textAt, const QString &text)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(art::palette::secondary, 1));
    p.drawLine(at, textAt);
    p.setBrush(art::palette::secondary);
    p.drawEllipse(at, 2.5, 2.5);
    p.restore();
    art::drawText(p, QRectF(textAt.x() + 4, textAt.y() - 10, 420, 20), text, art::font(u"verdana"_s, 10),
                  art::palette::text);
}

// Gives the width in pixels that a stack of layers will take, before it is drawn. Callers need it
// to centre a section, to stand it on a slab or to place what comes beside it; the factor must be
// the one later used for drawing.
double thickness(const std::vector<Layer> &layers, double pixelsPerMm = scale)
{
    return art::sectionThickness(layers, sectionStyle(pixelsPerMm));
}

// One dimension per layer and the overall one, above the section's top edge.
void dimensionsAbove(QPainter &p, const std::vector<QRectF> &boxes, const std::vector<Layer> &layers)
{
    // There must be at least one box, and boxes[i] must belong to layers[i]: the position comes
    // from the box and the figure from the layer.
    const double top = boxes.front().top();
    double total = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Both calls pass their points from right to left, so the two rows fall on the same side
        // of the edge: the single layers at 22 and the overall dimension further out at 50.
        art::drawDimension(p, QPointF(boxes[i].right(), top), QPointF(boxes[i].left(), top), 22,
                           QString::number(std::lround(layers[i].thickness)), dimensionStyle());
        // The sum is kept in unrounded millimetres and rounded once for the text, so it does not
        // gather the rounding of the single figures. Layers of 15, 70, 40, 70 and 15 give 210.
        total += layers[i].thickness;
    }
    art::drawDimension(p, QPointF(boxes.back().right(), top), QPointF(boxes.front().left(), top), 50,
                       QString::number(std::lround(total)), dimensionStyle());
}

// The floating floor on a slab: tile, mortar and the impact sheet, drawn from a slab's top.
double floatingFloor(QPainter &p, double left, double right, double slabTop, double pixelsPerMm = scale)
{
    // The labels are left empty because the callers name the whole floor with one callout. The
    // layers add up to 75 mm, nominally 120 px at the details' scale and 75 px at one pixel per
    // millimetre.
    const std::vector<Layer> floor = {{Material::FloorTile, 15, {}}, {Material::Render, 50, {}},
                                      {Material::ElasticLayer, 10, {}}};
    // The section grows downwards from its starting point, so its height has to be known first:
    // starting at slabTop - t makes the elastic sheet end exactly on the slab.
    const double t = thickness(floor, pixelsPerMm);
    art::drawSection(p, QPointF(left, slabTop - t), right - left, floor, Direction::Down, sectionStyle(pixelsPerMm));
    return slabTop - t;
}

// How a wall on a slab is drawn: alone on a detail page, at the details' scale with its
// dimensions, or as one of two walls on a page, smaller and without them.
struct WallDrawing
{
    // Applies to the wall, the floating floors and the elastic bands alike, so they stay in
    // proportion to each other.
    double pixelsPerMm;
    double slabHeight; // pixels: the slab is cut short, not drawn to scale
    // Also sets the margins in wallOnSlab(): 130 px above the wall and 70 below the slab with
    // dimensions, 40 and 20 without.
    bool dimensions;
};
// A 250 mm slab would be 400 px high at this scale; the factor 0.6 cuts it to 240.
constexpr WallDrawing detailWall{scale, 250 * scale * 0.6, true};
// At one pixel per millimetre a 255 mm wall is nominally 255 px wide instead of 408, and the slab
// is a token 60 px.
constexpr WallDrawing panelWall{1.0, 60, false};

// A wall standing on a slab; the hollow-brick leaves on elastic bands where asked, the other
// leaves straight on the slab.
std::vector<QRectF> wallOnSlab(QPainter &p, const QRectF &r, const std::vector<Layer> &wall, bool bands,
                               const QString &title, const WallDrawing &d = detailWall)
{
    const double slabH = d.slabHeight;
    // Everything vertical is measured from here: the floors and the wall stand on this line and
    // the callouts are placed relative to it. With panelWall it lies 60 + 20 = 80 px above the
    // bottom of r.
    const double slabTop = r.bottom() - slabH - (d.dimensions ? 70 : 20);
    const double wallW = thickness(wall, d.pixelsPerMm);
    const double x0 = r.left() + 150;
    const QRectF slab = block(p, QRectF(r.left() + 20, slabTop, r.width() - 40, slabH), Material::ConcreteSlab);
    // Each floor stops 6 px short of the wall, so the finish is seen not to touch it. The left
    // piece is 124 px wide, from r.left() + 20 to r.left() + 144.
    floatingFloor(p, r.left() + 20, x0 - 6, slabTop, d.pixelsPerMm);
    floatingFloor(p, x0 + wallW + 6, r.right() - 20, slabTop, d.pixelsPerMm);
    // 10 mm of band, 16 px at the details' scale. Without bands it is zero, and the section below
    // then reaches the slab by itself.
    const double band = bands ? 10 * d.pixelsPerMm : 0;
    // The larger margin holds the title, 24 px high, and the two rows of dimensions that
    // dimensionsAbove() puts over the wall.
    const double top = r.top() + (d.dimensions ? 130 : 40);
    // All layers end at the level of the band's top; the strip left between them and the slab is
    // filled layer by layer further down. The boxes come back in the order of the layers, which
    // the indexing below relies on.
    const std::vector<QRectF> boxes = art::drawSection(p, QPointF(x0, top), slabTop - band - top, wall,
                                                       Direction::Across, sectionStyle(d.pixelsPerMm));
    const double labels = x0 + wallW + 40;
    // The callouts stand in the layer labels' column, below the last of them and above the
    // floating floor, so that none covers another and no leader leaves the drawing.
    const QFontMetricsF fm(labelStyle().font);
    // Distance between neighbouring callouts when they have to be stacked.
    const double step = fm.lineSpacing() * 1.4;
    // Layers without a label take no line in the column, so they are not counted.
    double named = 0;
    for (const Layer &l : wall)
        named += l.label.isEmpty() ? 0 : 1;
    // First free height for a callout: the start of the labels, one line of 1.15 spacings for each
    // named layer, and half a step because callout text is centred on its height. With a spacing
    // of 20, an ascent of 15 and five labels it is top + 10 + 100 * 1.15 - 7.5 + 14 = top + 131.5.
    double next = top + 10 + named * fm.lineSpacing() * 1.15 - fm.ascent() / 2 + step / 2;
    // Returns the wanted height, or the first free one if that is lower on the page, and reserves
    // a step below it. Calls must therefore go from the highest callout to the lowest, once for
    // each callout. With slabTop 700, next 500 and step 28, the wishes 470, 510 and 550 become
    // 500, 528 and 556.
    auto place = [&](double wanted) {
        const double y = std::max(wanted, next);
        next = y + step;
        return y;
    };
    if (bands) {
        // The size of the wall stands for "no banded leaf found"; the minimum taken in the loop
        // leaves the leftmost one.
        size_t banded = wall.size();
        for (size_t i = 0; i < wall.size(); ++i) {
            // The strip under this layer, as wide as the layer and as high as the band. An air
            // chamber gets nothing here and stays open down to the slab.
            const QRectF under(boxes[i].left(), slabTop - band, boxes[i].width(), band);
            if (wall[i].material == Material::HollowBrick) {
                block(p, under, Material::ElasticLayer);
                banded = std::min(banded, i);
            } else if (wall[i].material != Material::AirChamber) {
                block(p, under, wall[i].material); // the other layers reach the slab
            }
        }
        // One callout serves for all the bands and points to the leftmost. When no leaf is of
        // hollow brick, place() is not called either, so the remaining callouts keep that space.
        if (banded < wall.size())
            callout(p, QPointF(boxes[banded].center().x(), slabTop - band / 2),
                    QPointF(labels, place(slabTop - 230)), u"Banda elástica perimetral"_s);
    }
    // 20 px above the slab is within the mortar of the right-hand floor at both scales: the sheet
    // below it takes nominally 16 or 10 px.
    callout(p, QPointF(r.right() - 80, slabTop - 20), QPointF(labels, place(slabTop - 190)), u"Suelo flotante"_s);
    callout(p, QPointF(r.right() - 80, slab.center().y()), QPointF(labels, place(slabTop - 150)), u"Forjado"_s);
    // The start at top + 10 is also built into the first free callout height above; the two must
    // change together.
    art::drawLayerLabels(p, boxes, wall, Direction::Across, QPointF(labels, top + 10), labelStyle());
    if (d.dimensions)
        dimensionsAbove(p, boxes, wall);
    art::drawText(p, QRectF(r.left(), r.top(), r.width(), 24), title, art::font(u"verdana"_s, 11, true),
                  art::palette::text, Qt::AlignLeft | Qt::AlignVCenter);
    return boxes;
}

// The wall is drawn whole and the slab is then painted over its inner layers, so the order of the
// steps decides what is seen in front. The numbers in boxes[] follow the order of the layer list:
// inserting or moving a layer means adjusting them.
void facadeAndSlab(QPainter &p, const QRectF &r)
{
    const std::vector<Layer> wall = {
        {Material::Render, 15, u"Enfoscado de mortero"_s},
        {Material::PerforatedBrick, 115, u"Ladrillo perforado (hoja principal)"_s},
        {Material::MineralWool, 40, u"Aislante: lana mineral"_s},
        {Material::AirChamber, 20, u"Cámara de aire"_s},
        {Material::HollowBrick, 70, u"Ladrillo hueco (hoja interior)"_s},
        {Material::Plaster, 15, u"Enlucido de yeso"_s},
    };
    const double top = r.top() + 110;
    // Leaves 40 px under the wall, where the words for the outer and inner side go: they start 8
    // px below it and end 12 px above the bottom of r.
    const double height = r.height() - 150;
    const double x0 = r.left() + 80;
    const std::vector<QRectF> boxes = art::drawSection(p, QPointF(x0, top), height, wall, Direction::Across, sectionStyle());
    // The slab passes behind the main leaf, cutting the inner leaves.
    const double slabTop = top + height * 0.45;
    // The same 240 px cut as in detailWall, written out here separately.
    const double slabH = 250 * scale * 0.6;
    // Starts at the left edge of the air chamber, layer 3. The render, the main leaf and the
    // insulation, layers 0 to 2, run past the slab unbroken, while the chamber, the inner leaf and
    // the plaster are interrupted.
    const QRectF slab(boxes[3].left(), slabTop, r.right() - 40 - boxes[3].left(), slabH);
    // Wipes out the layers already drawn there, so that their hatching cannot show through that of
    // the slab.
    p.fillRect(slab, Qt::white);
    block(p, slab, Material::ConcreteSlab);
    const double band = 10 * scale;
    // Covers the lowest 16 px of the inner leaf above the slab, which makes that leaf stand on the
    // band. The part of the leaf below the slab gets none.
    block(p, QRectF(boxes[4].left(), slabTop - band, boxes[4].width(), band), Material::ElasticLayer);
    // Runs from 4 px beside the plaster to the right end of the slab.
    floatingFloor(p, boxes[5].right() + 4, r.right() - 40, slabTop);
    const double labels = r.right() - 330;
    // This name goes below the slab, while the other two callouts stand 190 and 230 px above the
    // slab's top. The heights are fixed here, without the stacking that wallOnSlab() does.
    callout(p, QPointF(r.right() - 80, slab.center().y()), QPointF(labels, slab.bottom() + 40), u"Forjado"_s);
    callout(p, QPointF(r.right() - 80, slabTop - 20), QPointF(labels, slabTop - 190), u"Suelo flotante"_s);
    callout(p, QPointF(boxes[4].center().x(), slabTop - band / 2), QPointF(labels, slabTop - 230),
            u"Banda elástica bajo la hoja interior"_s);
    art::drawLayerLabels(p, boxes, wall, Direction::Across, QPointF(labels, top + 10), labelStyle());
    dimensionsAbove(p, boxes, wall);
    art::drawText(p, QRectF(x0 - 70, r.top() + 110 + height + 8, 120, 20), u"Exterior"_s,
                  art::font(u"verdana"_s, 10, false, true), art::palette::secondary);
    art::drawText(p, QRectF(boxes.back().right() + 10, r.top() + 110 + height + 8, 120, 20), u"Interior"_s,
                  art::font(u"verdana"_s, 10, false, true), art::palette::secondary);
}

// 210 mm of wall, nominally 336 px. Both leaves are hollow brick, so each gets a band, and the
// callout points to the left one.
void twoLeafWall(QPainter &p, const QRectF &r)
{
    wallOnSlab(p, r,
               {{Material::Plaster, 15, u"Enlucido de yeso"_s},
                {Material::HollowBrick, 70, u"Ladrillo hueco"_s},
                {Material::MineralWool, 40, u"Lana mineral"_s},
                {Material::HollowBrick, 70, u"Ladrillo hueco"_s},
                {Material::Plaster, 15, u"Enlucido de yeso"_s}},
               true, u"Sección vertical"_s);
}

// 365 mm of wall, nominally 584 px, so the label column starts about 774 px from the left of r and
// the rectangle must be wide enough for it. The central leaf is perforated brick and is carried
// down to the slab between the two bands.
void threeLeafWall(QPainter &p, const QRectF &r)
{
    wallOnSlab(p, r,
               {{Material::Plaster, 15, u"Enlucido de yeso"_s},
                {Material::HollowBrick, 70, u"Ladrillo hueco (hoja exterior)"_s},
                {Material::MineralWool, 40, u"Lana mineral"_s},
                {Material::PerforatedBrick, 115, u"Ladrillo perforado (hoja central)"_s},
                {Material::MineralWool, 40, u"Lana mineral"_s},
                {Material::HollowBrick, 70, u"Ladrillo hueco (hoja exterior)"_s},
                {Material::Plaster, 15, u"Enlucido de yeso"_s}},
               true, u"Sección vertical"_s);
}

// The two walls an installation room in configuration A can have, one above the other, each
// leaf named as the catalogue takes it: PV04 with its band under the light leaf H2, PV05 with
// bands under its two outer leaves; the leaf without bands stands straight on the slab.
void bandedWalls(QPainter &p, const QRectF &r)
{
    const double gap = 30;
    // Two equal halves with the gap between them, so the second ends exactly at the bottom of r: a
    // height of 830 gives 400 each. Both use panelWall, whose smaller margins and scale fit a wall
    // into half the height.
    const double h = (r.height() - gap) / 2;
    wallOnSlab(p, QRectF(r.left(), r.top(), r.width(), h),
               {{Material::Plaster, 15, u"Enlucido de yeso"_s},
                {Material::PerforatedBrick, 115, u"Hoja H1: ladrillo perforado, sin bandas"_s},
                {Material::MineralWool, 40, u"Lana mineral"_s},
                {Material::HollowBrick, 70, u"Hoja H2: ladrillo hueco, sobre banda"_s},
                {Material::Plaster, 15, u"Enlucido de yeso"_s}},
               true, u"PV04 (tipo B): dos hojas, banda elástica bajo la hoja H2"_s, panelWall);
    wallOnSlab(p, QRectF(r.left(), r.top() + h + gap, r.width(), h),
               {{Material::Plaster, 15, u"Enlucido de yeso"_s},
                {Material::HollowBrick, 70, u"Hoja H1: ladrillo hueco, sobre banda"_s},
                {Material::MineralWool, 40, u"Lana mineral"_s},
                {Material::PerforatedBrick, 115, u"Hoja central H2: ladrillo perforado, sin bandas"_s},
                {Material::MineralWool, 40, u"Lana mineral"_s},
                {Material::HollowBrick, 70, u"Hoja H3: ladrillo hueco, sobre banda"_s},
                {Material::Plaster, 15, u"Enlucido de yeso"_s}},
               true, u"PV05 (triple): tres hojas, bandas elásticas bajo las hojas exteriores H1 y H3"_s, panelWall);
}

// Passes false for the bands: the hollow-brick lining then stands directly on the slab, and
// neither bands nor their callout are drawn. The layers add up to 360 mm, nominally 576 px.
void liningWall(QPainter &p, const QRectF &r)
{
    wallOnSlab(p, r,
               {{Material::Render, 15, u"Enfoscado de mortero"_s},
                {Material::PerforatedBrick, 240, u"Ladrillo perforado de un pie"_s},
                {Material::MineralWool, 40, u"Lana mineral"_s},
                {Material::HollowBrick, 50, u"Ladrillo hueco de gran formato"_s},
                {Material::Plaster, 15, u"Enlucido de yeso"_s}},
               false, u"Sección vertical"_s);
}

// A plan of two walls meeting: the through wall along the top, the abutting wall downwards,
// with an elastic band between them.
void junction(QPainter &p, const QRectF &r, const std::vector<Layer> &through, const std::vector<Layer> &abutting,
              const QString &throughName, const QString &abuttingName)
{
    const double top = r.top() + 80;
    const double length = r.width() * 0.6;
    // Down stacks the layers from the top of the page, so the length runs horizontally; the
    // abutting wall below uses Across and its length runs vertically.
    const std::vector<QRectF> tb =
        art::drawSection(p, QPointF(r.left() + 40, top), length, through, Direction::Down, sectionStyle());
    const double w = thickness(abutting);
    // Centres the abutting wall on the through wall. For a width of 1000 the through wall is 600
    // long; a 100 mm partition, 160 px wide, then starts at r.left() + 40 + 300 - 80 = r.left() +
    // 260.
    const double x0 = r.left() + 40 + length / 2 - w / 2;
    const double band = 10 * scale;
    // Leaves 16 px between the walls, filled by the elastic band. The abutting wall has what
    // remains down to 60 px above the bottom of r, so r must be taller than the through wall with
    // its margins: for 255 mm, 80 + 408 + 16 + 60 = 564 px.
    const double y0 = tb.back().bottom() + band;
    const std::vector<QRectF> ab =
        art::drawSection(p, QPointF(x0, y0), r.bottom() - 60 - y0, abutting, Direction::Across, sectionStyle());
    block(p, QRectF(x0, tb.back().bottom(), w, band), Material::ElasticLayer);
    // Shares its column with the labels of the abutting wall, which start 80 px lower.
    callout(p, QPointF(x0 + w / 2, tb.back().bottom() + band / 2), QPointF(x0 + w + 80, y0 + 60),
            u"Banda elástica en el encuentro"_s);
    art::drawLayerLabels(p, tb, through, Direction::Down, QPointF(r.left() + 40 + length + 40, top), labelStyle());
    art::drawLayerLabels(p, ab, abutting, Direction::Across, QPointF(x0 + w + 80, y0 + 140), labelStyle());
    art::drawSectionDimensions(p, ab, abutting, Direction::Across, 30, dimensionStyle(), false);
    art::drawText(p, QRectF(r.left(), r.top(), r.width(), 24), u"Planta: " + throughName + u" y " + abuttingName,
                  art::font(u"verdana"_s, 11, true), art::palette::text);
}

// The plaster of the abutting wall has empty labels, since the finish is already named on the
// façade.
void facadeJunction(QPainter &p, const QRectF &r)
{
    junction(p, r,
             {{Material::Render, 15, u"Enfoscado"_s},
              {Material::PerforatedBrick, 115, u"Hoja principal de la fachada"_s},
              {Material::MineralWool, 40, u"Aislante"_s},
              {Material::HollowBrick, 70, u"Hoja interior"_s},
              {Material::Plaster, 15, u"Enlucido"_s}},
             {{Material::Plaster, 15, {}},
              {Material::HollowBrick, 70, u"Hoja de la separadora"_s},
              {Material::MineralWool, 40, u"Lana mineral"_s},
              {Material::HollowBrick, 70, u"Hoja de la separadora"_s},
              {Material::Plaster, 15, {}}},
             u"fachada"_s, u"separadora"_s);
}

// The through wall is the separating wall and the partition abuts it. Of the partition's two
// plaster layers one is labelled, which is enough to name both.
void partitionJunction(QPainter &p, const QRectF &r)
{
    junction(p, r,
             {{Material::Plaster, 15, u"Enlucido"_s},
              {Material::HollowBrick, 70, u"Hoja de la separadora"_s},
              {Material::MineralWool, 40, u"Lana mineral"_s},
              {Material::HollowBrick, 70, u"Hoja de la separadora"_s},
              {Material::Plaster, 15, u"Enlucido"_s}},
             {{Material::Plaster, 15, {}},
              {Material::HollowBrick, 70, u"Tabique de ladrillo hueco"_s},
              {Material::Plaster, 15, u"Enlucido"_s}},
             u"separadora"_s, u"tabique"_s);
}

// A horizontal section: layers from the top down, labelled to the right, dimensioned to the left.
std::vector<QRectF> horizontal(QPainter &p, const QRectF &r, const std::vector<Layer> &layers, const QString &title)
{
    // The 110 px on the left are for the dimensions.
    const double x0 = r.left() + 110;
    const double length = r.width() * 0.5;
    // Centres the stack in the height of r. A stack taller than r starts above it and is cut by
    // the clipping in drawDetail(): 460 mm of layers need nominally 736 px.
    const double top = r.top() + (r.height() - thickness(layers)) / 2;
    const std::vector<QRectF> boxes =
        art::drawSection(p, QPointF(x0, top), length, layers, Direction::Down, sectionStyle());
    art::drawLayerLabels(p, boxes, layers, Direction::Down, QPointF(x0 + length + 60, top), labelStyle());
    art::drawSectionDimensions(p, boxes, layers, Direction::Down, 30, dimensionStyle());
    art::drawText(p, QRectF(r.left(), r.top(), r.width(), 24), title, art::font(u"verdana"_s, 11, true),
                  art::palette::text);
    return boxes;
}

void floatingFloorAndCeiling(QPainter &p, const QRectF &r)
{
    const std::vector<QRectF> boxes = horizontal(p, r,
               {{Material::FloorTile, 15, u"Pavimento"_s},
                {Material::Render, 50, u"Capa de mortero"_s},
                {Material::ElasticLayer, 10, u"Lámina anti-impacto"_s},
                {Material::ConcreteSlab, 250, u"Forjado"_s},
                {Material::MineralWool, 50, u"Lana mineral en la cámara"_s},
                {Material::AirChamber, 50, u"Cámara del falso techo"_s},
                {Material::Plasterboard, 15, u"Placa de yeso laminado"_s}},
               u"Sección vertical"_s);
    // The ceiling hangs from the slab on hangers with dampers.
    const QRectF &slab = boxes[3];
    // Layers 3 and 6 of the list above are the slab and the board; the hangers bridge the wool and
    // the air between them, nominally 160 px. Adding a layer above either one shifts these
    // numbers.
    const QRectF &board = boxes[6];
    p.save();
    p.setPen(QPen(art::palette::text, 2));
    // Fractions of the slab's length, symmetrical about the middle.
    for (double f : {0.15, 0.5, 0.85}) {
        const double x = slab.left() + slab.width() * f;
        p.drawLine(QPointF(x, slab.bottom()), QPointF(x, board.top()));
        // The damper covers a piece of the hanger, from 24 to 38 px below the slab, so it must be
        // drawn after the line.
        p.fillRect(QRectF(x - 6, slab.bottom() + 24, 12, 14), art::palette::secondary);
    }
    p.restore();
    // Points to the right edge of the middle damper: half its width is 6 px, and its centre lies
    // 24 + 7 = 31 px below the slab. The text goes under the board, in the same column as the
    // layer labels.
    callout(p, QPointF(slab.left() + slab.width() * 0.5 + 6, slab.bottom() + 31),
            QPointF(slab.right() + 60, board.bottom() + 50), u"Cuelgue con amortiguador"_s);
}

void flatRoof(QPainter &p, const QRectF &r)
{
    horizontal(p, r,
               {{Material::FloorTile, 20, u"Solado fijo"_s},
                {Material::Render, 30, u"Mortero de agarre"_s},
                {Material::Membrane, 5, u"Impermeabilización"_s},
                {Material::Polystyrene, 60, u"Aislante térmico (XPS)"_s},
                {Material::Render, 80, u"Formación de pendientes"_s},
                {Material::ConcreteSlab, 250, u"Forjado"_s},
                {Material::Plaster, 15, u"Enlucido de yeso"_s}},
               u"Sección vertical"_s);
}

// The rooms of an installation-room configuration in section: two storeys on a slab, each split
// by a wall; the installation room (I) grey, the protected room (P) white, and the covering the
// page asks for drawn in place: the floating floor on the slab under the upper room and the
// false ceiling hung under it in the lower room.
struct RoomSpan
{
    // Together with left, picks one of the four spaces that the slab and the walls leave.
    bool upper;
    bool left;
    QString name;
    // Chooses the grey or the white fill and nothing else; the coverings are given separately to
    // roomsInSection().
    bool installation;
};

// floorLeft picks the side of the upper room that gets the floor, and ceilingLeft the side of the
// lower room that gets the ceiling; each is ignored when its covering is not asked for. Fills come
// first, then slab, walls and outline, then the coverings, so that later pieces lie over earlier
// ones.
void roomsInSection(QPainter &p, const QRectF &r, const std::vector<RoomSpan> &rooms, bool floor, bool ceiling,
                    bool floorLeft, bool ceilingLeft)
{
    // Not to scale: a slab of 25 cm and its coverings as a diagram shows them.
    const double slabH = 44, wallW = 30;
    // The 330 px kept free on the right hold the callouts, whose text starts a little over 40 px
    // beyond the building.
    const QRectF body = r.adjusted(20, 10, -330, -10);
    const double slabTop = body.center().y() - slabH / 2;
    const double mid = body.center().x();
    const QRectF slab(body.left(), slabTop, body.width(), slabH);
    // Gives the clear space of a room, without slab or wall. With the body from 0 to 600 and a
    // wall of 30, the left room is 0 to 285 and the right one 315 to 600.
    auto span = [&](bool upper, bool left) {
        const double top = upper ? body.top() : slab.bottom();
        const double bottom = upper ? slab.top() : body.bottom();
        return left ? QRectF(body.left(), top, mid - wallW / 2 - body.left(), bottom - top)
                    : QRectF(mid + wallW / 2, top, body.right() - mid - wallW / 2, bottom - top);
    };
    for (const RoomSpan &room : rooms) {
        const QRectF box = span(room.upper, room.left);
        p.fillRect(box, room.installation ? art::palette::reportField : art::palette::white);
        // The name goes in the half of the room away from the slab, since the floor and the
        // ceiling are drawn next to the slab.
        const QRectF words = room.upper ? box.adjusted(10, 10, -10, -box.height() / 2)
                                        : box.adjusted(10, box.height() / 2, -10, -10);
        art::drawText(p, words, room.name, art::font(u"verdana"_s, 12, true), art::palette::text,
                      Qt::AlignCenter | Qt::TextWordWrap);
    }
    block(p, slab, Material::ConcreteSlab);
    // The wall is drawn once for each storey, so the slab runs through between the two pieces.
    block(p, QRectF(mid - wallW / 2, body.top(), wallW, slab.top() - body.top()), Material::PerforatedBrick);
    block(p, QRectF(mid - wallW / 2, slab.bottom(), wallW, body.bottom() - slab.bottom()), Material::PerforatedBrick);
    p.save();
    p.setPen(QPen(art::palette::text, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(body);
    p.restore();

    const double labels = body.right() + 40;
    // Frames a covering 1 px outside its box, so that the coloured line surrounds the layers
    // instead of hiding their edges.
    auto mark = [&](const QRectF &box) {
        p.save();
        p.setPen(QPen(art::palette::reportMark, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(-1, -1, 1, 1));
        p.restore();
    };
    if (floor) {
        const QRectF room = span(true, floorLeft);
        const double x0 = room.left() + 2, x1 = room.right() - 2;
        // 22 is the sum of the three layers, 5 + 12 + 5, so the sheet ends on the slab. Changing
        // one thickness means changing this offset.
        const QRectF tile(x0, slab.top() - 22, x1 - x0, 5);
        const QRectF mortar(x0, tile.bottom(), x1 - x0, 12);
        const QRectF sheet(x0, mortar.bottom(), x1 - x0, 5);
        art::fillMaterial(p, tile, Material::FloorTile, 2);
        art::fillMaterial(p, mortar, Material::Render, 2);
        art::fillMaterial(p, sheet, Material::ElasticLayer, 2);
        mark(QRectF(x0, tile.top(), x1 - x0, slab.top() - tile.top()));
        callout(p, QPointF(x1 - 40, tile.top()), QPointF(labels, room.top() + 20), u"Recubrimiento de suelo"_s);
    }
    if (ceiling) {
        const QRectF room = span(false, ceilingLeft);
        const double x0 = room.left() + 2, x1 = room.right() - 2;
        // The board hangs 22 px below the slab and ends at 29, with the hangers drawn in the space
        // between.
        const QRectF board(x0, slab.bottom() + 22, x1 - x0, 7);
        p.save();
        p.setPen(QPen(art::palette::text, 1.5));
        for (double f : {0.15, 0.5, 0.85}) {
            const double x = x0 + (x1 - x0) * f;
            p.drawLine(QPointF(x, slab.bottom()), QPointF(x, board.top()));
        }
        p.restore();
        art::fillMaterial(p, board, Material::Plasterboard, 2);
        // Starts 1 px below the slab because mark() widens the box by 1: the frame's upper line
        // then falls on the slab's lower edge.
        mark(QRectF(x0, slab.bottom() + 1, x1 - x0, board.bottom() - slab.bottom() - 1));
        callout(p, QPointF(x1 - 40, board.bottom()), QPointF(labels, room.bottom() - 20), u"Falso techo"_s);
    }
    // The slab's name stands at mid-height, while those of the floor and the ceiling are 20 px
    // from the top and the bottom of the building, which keeps the three apart.
    callout(p, QPointF(body.right() - 10, slab.center().y()), QPointF(labels, slab.center().y()), u"Forjado"_s);
}

// One room above the other, both on the left. Either may be the installation room, so neither is
// filled grey, and both the floor and the ceiling are shown.
void roomsB(QPainter &p, const QRectF &r)
{
    roomsInSection(p, r,
                   {{true, true, u"Recinto de arriba (I o P)"_s, false},
                    {false, true, u"Recinto de abajo (P o I)"_s, false}},
                   true, true, true, true);
}

// The rooms touch at a corner: installation above on the left, protected below on the right. The
// floor alone is drawn, in the installation room.
void roomsC(QPainter &p, const QRectF &r)
{
    roomsInSection(p, r,
                   {{true, true, u"Recinto de instalaciones (I)"_s, true},
                    {false, false, u"Recinto protegido (P)"_s, false}},
                   true, false, true, false);
}

// The reverse of roomsC(): the installation room is below on the right and gets the false ceiling,
// so ceilingLeft is false.
void roomsD(QPainter &p, const QRectF &r)
{
    roomsInSection(p, r,
                   {{true, true, u"Recinto protegido (P)"_s, false},
                    {false, false, u"Recinto de instalaciones (I)"_s, true}},
                   false, true, false, false);
}

// Ties the name a page uses to its drawing function. A new drawing needs an entry here to be
// reachable from drawDetail().
const std::map<QString, std::function<void(QPainter &, const QRectF &)>> &drawings()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::map<QString, std::function<void(QPainter &, const QRectF &)>> all = {
        {u"fachada_forjado"_s, facadeAndSlab},
        {u"separadora_dos_hojas"_s, twoLeafWall},
        {u"separadora_tres_hojas"_s, threeLeafWall},
        {u"separadoras_con_bandas"_s, bandedWalls},
        {u"trasdosado"_s, liningWall},
        {u"encuentro_fachada"_s, facadeJunction},
        {u"encuentro_tabique"_s, partitionJunction},
        {u"suelo_flotante"_s, floatingFloorAndCeiling},
        {u"cubierta_plana"_s, flatRoof},
        {u"recintos_B"_s, roomsB},
        {u"recintos_C"_s, roomsC},
        {u"recintos_D"_s, roomsD},
    };
    return all;
}

} // namespace

// Looks the name up, exactly and with regard to case, and draws into rect in the painter's own
// coordinates. An unknown name returns false before the painter is touched, so the caller can tell
// it from a finished drawing.
bool drawDetail(QPainter &painter, const QString &name, const QRectF &rect)
{
    const auto it = drawings().find(name);
    if (it == drawings().end())
        return false;
    // Keeps the antialiasing and the clipping set here from reaching what the caller paints next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // One pixel of margin lets outlines lying on the edge of rect keep their full width; whatever
    // goes further out is cut off.
    painter.setClipRect(rect.adjusted(-1, -1, 1, 1));
    it->second(painter, rect);
    painter.restore();
    return true;
}

} // namespace makepages
