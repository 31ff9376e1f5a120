/*
 * Draws a vertical section through a building as an image: title, roof, storeys stacked between
 * two walls, a break line and a wrapped text at the foot. The block's storey lines are parsed and
 * checked into a list of kinds, and the total number of storeys then fixes one common height for
 * them. Drawing runs from the top down, with a running y for the current slab, so the floor slab
 * of one storey is the top slab of the next. The helpers share fixed horizontal measures and
 * change the painter's pen and brush without restoring them, so each step sets what it needs.
 */
#include "storeys.h"

#include "art/palette.h"
#include "art/text.h"

#include <QPainter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace makepictures {

namespace {

const QString verdana = u"verdana"_s;

// One kind of storey, from the top down: its false ceiling and floating floor colours.
struct Storey
{
    QString name;
    QColor ceiling, floor;
    int count = 1; // storeys of the kind drawn one under the other
};

// The three channels start at -1 and keep it when there are not exactly three parts, so the one
// check below catches a wrong number of parts, a non-number and a value out of range alike.
QColor parseColour(const QString &text, const Block &b)
{
    const QStringList parts = text.split(u',');
    int rgb[3] = {-1, -1, -1};
    for (int i = 0; parts.size() == 3 && i < 3; ++i) {
        bool ok = false;
        const int v = parts[i].trimmed().toInt(&ok);
        rgb[i] = ok && v >= 0 && v <= 255 ? v : -1;
    }
    if (rgb[0] < 0 || rgb[1] < 0 || rgb[2] < 0)
        fail(b.file, b.line, u"a colour is written R,G,B (0 to 255), not \""_s + text.trimmed() + u'"');
    return QColor(rgb[0], rgb[1], rgb[2]);
}

// The list returned holds at least one kind with a count of at least 1, so the total that
// storeyHeightFor divides by can't be zero.
std::vector<Storey> readStoreys(const Block &b)
{
    std::vector<Storey> storeys;
    for (const QString &line : b.all(u"storey"_s)) {
        const QStringList parts = line.split(u'|');
        if (parts.size() != 4)
            fail(b.file, b.line, u"a storey is \"name | ceiling colour | floor colour | count\", not \""_s + line + u'"');
        bool ok = false;
        const int count = parts[3].trimmed().toInt(&ok);
        if (!ok || count < 1 || count > 3)
            fail(b.file, b.line, u"a storey is drawn 1 to 3 times, not \""_s + parts[3].trimmed() + u'"');
        storeys.push_back({parts[0].trimmed(), parseColour(parts[1], b), parseColour(parts[2], b), count});
    }
    if (storeys.empty())
        fail(b.file, b.line, u"no storey"_s);
    return storeys;
}

// Section sizes, in pixels.
constexpr double left = 14, right = 150; // outer faces of the walls
constexpr double wall = 6, slab = 7;
// With a slab of 7, these bands take 20 of a storey's height, which leaves 22 pixels clear in the
// lowest storey of 42.
constexpr double hanger = 4, ceilingBand = 4, floorBand = 5;

// The storeys share the height left above the break line and the text, from 42 to 56 pixels each.
double storeyHeightFor(int storeys, double roofSlab, double textTop)
{
    // The 24 is the 12 pixels from the lowest slab to the break line plus the 12 from there to the
    // text. With textTop 262, a roof slab at 46 and 4 storeys, (262 - 24 - 7 - 46) / 4 gives
    // 46.25; with 3 it would be 61.7, so 56 is used.
    return std::clamp((textTop - 24 - slab - roofSlab) / storeys, 42.0, 56.0);
}

void falseCeiling(QPainter &p, double slabBottom, const QColor &colour)
{
    p.setPen(QPen(colour.darker(140), 1));
    // Hangers stand at x = 28, 44 and so on to 124; 140 is already excluded.
    for (double x = left + wall + 8; x < right - wall - 4; x += 16)
        p.drawLine(QPointF(x, slabBottom), QPointF(x, slabBottom + hanger));
    p.fillRect(QRectF(left + wall, slabBottom + hanger, right - left - 2 * wall, ceilingBand), colour);
}

void floatingFloor(QPainter &p, double slabTop, const QColor &colour)
{
    p.fillRect(QRectF(left + wall, slabTop - floorBand, right - left - 2 * wall, floorBand), colour);
}

// Sets its own pen and brush and leaves them set, so a caller that draws an outline afterwards
// must clear the brush.
void drawSlab(QPainter &p, double top, double from, double to)
{
    p.setPen(QPen(art::palette::line, 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(from, top, to - from, slab));
}

// The roof over the top slab: a pitched tiled roof, or a flat one with its parapets.
void drawRoof(QPainter &p, double slabTop, bool pitched)
{
    p.setPen(QPen(art::palette::line, 1));
    if (pitched) {
        QPolygonF roof;
        roof << QPointF(left - 8, slabTop) << QPointF((left + right) / 2, slabTop - 34) << QPointF(right + 8, slabTop);
        p.setBrush(QColor(205, 110, 80));
        p.drawPolygon(roof);
    } else {
        p.setBrush(QColor(215, 215, 215));
        p.drawRect(QRectF(left, slabTop - 10, wall, 10));
        p.drawRect(QRectF(right - wall, slabTop - 10, wall, 10));
        p.fillRect(QRectF(left + wall, slabTop - 4, right - left - 2 * wall, 4), QColor(185, 175, 160));
    }
    // Drawn last so that the slab lies over the walls and the lower edge of the roof.
    drawSlab(p, slabTop, left, right);
}

} // namespace

QImage storeySection(const Block &b)
{
    const QSize size = b.size();
    const double w = size.width(), h = size.height();
    QImage img(size, QImage::Format_RGB32);
    img.fill(art::palette::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    art::drawText(p, QRectF(10, 6, w - 20, 20), b.required(u"title"_s), art::pixelFont(verdana, 13, true), art::palette::text,
                  Qt::AlignLeft | Qt::AlignVCenter);

    const std::vector<Storey> storeys = readStoreys(b);
    // Any value other than "pitched" gives the flat roof.
    const bool pitched = b.value(u"roof"_s) == u"pitched"_s;
    // The y of the top slab leaves room for the roof under the title, which ends at 26: the
    // pitched ridge reaches 64 - 34 = 30, the flat roof's parapets 46 - 10 = 36.
    const double roofSlab = pitched ? 64 : 46;
    int total = 0;
    for (const Storey &s : storeys)
        total += s.count;
    const QString text = b.required(u"text"_s);
    const QFont textFont = art::pixelFont(verdana, 10);
    // The text is measured first because its height decides what is left for the storeys.
    const double storeyHeight = storeyHeightFor(total, roofSlab, h - 8 - art::wrappedHeight(text, textFont, w - 20));
    const double bottom = roofSlab + total * storeyHeight + slab; // under the lowest slab

    // Walls from the roof down, going on below the lowest slab to a break line.
    const double broken = bottom + 12;
    p.setPen(QPen(art::palette::line, 1));
    p.setBrush(QColor(215, 215, 215));
    // The walls go in before the slabs, which then cross them from face to face.
    p.drawRect(QRectF(left, roofSlab, wall, broken - roofSlab));
    p.drawRect(QRectF(right - wall, roofSlab, wall, broken - roofSlab));
    QPolygonF breakLine;
    // Thirteen points 12 pixels apart, from x = 10 to 154, alternately 3 below and 3 above the
    // line.
    for (int i = 0; i <= 12; ++i)
        breakLine << QPointF(left - 4 + i * (right - left + 8) / 12, broken + (i % 2 ? -3 : 3));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(breakLine);
    drawRoof(p, roofSlab, pitched);
    art::drawText(p, QRectF(right + 12, roofSlab - 16, w - right - 20, 14), b.required(u"roof-name"_s),
                  art::pixelFont(verdana, 10), art::palette::secondary, Qt::AlignLeft | Qt::AlignVCenter);

    const QFont small = art::pixelFont(verdana, 9);
    const QFont name = art::pixelFont(verdana, 10, true);
    double slabTop = roofSlab;
    for (const Storey &s : storeys) {
        // Kept before the inner loop moves slabTop on, since the bracket spans all the storeys of
        // the kind.
        const double groupTop = slabTop + slab;
        for (int k = 0; k < s.count; ++k) {
            const double top = slabTop + slab;
            const double floorSlab = slabTop + storeyHeight;
            // A window in the left wall.
            p.fillRect(QRectF(left, top + (storeyHeight - slab) / 2 - 7, wall, 14), QColor(190, 215, 235));
            falseCeiling(p, top, s.ceiling);
            drawSlab(p, floorSlab, left, right);
            floatingFloor(p, floorSlab, s.floor);
            art::drawText(p, QRectF(left + wall + 4, top + hanger + ceilingBand + 1, 60, 11), u"techo"_s, small,
                          art::palette::secondary, Qt::AlignLeft | Qt::AlignVCenter);
            art::drawText(p, QRectF(right - wall - 64, floorSlab - floorBand - 12, 60, 11), u"suelo"_s, small,
                          art::palette::secondary, Qt::AlignRight | Qt::AlignVCenter);
            // With a height of 50 and a flat roof, slabTop goes from 46 to 96, and the next
            // storey's ceiling hangs from 96 + 7 = 103.
            slabTop = floorSlab;
        }
        // The kind's name beside its storeys, on a bracket.
        const double groupBottom = slabTop;
        p.setPen(QPen(art::palette::line, 1));
        p.drawLine(QPointF(right + 6, groupTop + 1), QPointF(right + 6, groupBottom - 1));
        p.drawLine(QPointF(right + 3, groupTop + 1), QPointF(right + 6, groupTop + 1));
        p.drawLine(QPointF(right + 3, groupBottom - 1), QPointF(right + 6, groupBottom - 1));
        const double textWidth = w - right - 22;
        const double textHeight = art::wrappedHeight(s.name, name, textWidth);
        // Centred on the bracket, so a name taller than its storeys runs over equally above and
        // below.
        art::drawWrapped(p, QRectF(right + 12, (groupTop + groupBottom - textHeight) / 2, textWidth, textHeight + 2), s.name,
                         name, art::palette::text);
    }

    art::drawWrapped(p, QRectF(10, broken + 12, w - 20, h - broken - 16), text, textFont, art::palette::secondary);
    p.setPen(QColor(200, 200, 200));
    // Without this the slab's grey brush would fill the frame and cover the picture.
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the one-pixel pen exactly on the outermost pixels, so
    // antialiasing doesn't blur the frame.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return img;
}

} // namespace makepictures
