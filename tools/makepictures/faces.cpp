#include "faces.h"

#include "art/palette.h"
#include "art/text.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace makepictures {

namespace {

const QString face = u"verdana"_s;

// Elastic bands: dark strips at both ends of a banded leaf.
void drawBands(QPainter &p, const std::vector<QRectF> &boxes, const FaceSpec &f, bool greyed, bool ends)
{
    const QColor band = greyed ? art::greyedColour(QColor(60, 60, 60)) : QColor(60, 60, 60);
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (i >= f.banded.size() || !f.banded[i])
            continue;
        const QRectF &b = boxes[i];
        if (ends) {
            p.fillRect(QRectF(b.left(), b.top(), b.width(), 3), band);
            p.fillRect(QRectF(b.left(), b.bottom() - 3, b.width(), 3), band);
        }
    }
}

double totalThickness(const std::vector<art::Layer> &layers)
{
    double t = 0;
    for (const art::Layer &l : layers)
        t += l.thickness;
    return t;
}

// A partition standing between two slabs, seen in a vertical section: the slabs as bands at
// the top and bottom, the partition's layers side by side, and elastic bands when asked.
void drawStanding(QPainter &p, const QRectF &box, const FaceSpec &f, bool greyed, bool bands)
{
    const double slab = std::min(12.0, box.height() * 0.2);
    const QRectF top(box.left(), box.top(), box.width(), slab);
    const QRectF bottom(box.left(), box.bottom() - slab, box.width(), slab);
    art::fillMaterial(p, top, art::Material::ConcreteSlab, 1.0, greyed);
    art::fillMaterial(p, bottom, art::Material::ConcreteSlab, 1.0, greyed);
    const QColor outline = greyed ? art::greyedColour(art::palette::text) : art::palette::text;
    p.setPen(QPen(outline, 1));
    p.drawRect(top);
    p.drawRect(bottom);

    const double bandHeight = bands ? 4 : 0;
    art::SectionStyle style;
    style.scale = std::min(0.25, (box.width() * 0.5) / totalThickness(f.layers));
    style.greyed = greyed;
    const double w = art::sectionThickness(f.layers, style);
    const double x = box.center().x() - w / 2;
    const double y = top.bottom() + bandHeight;
    art::drawSection(p, QPointF(x, y), bottom.top() - bandHeight - y, f.layers, art::Direction::Across, style);
    if (bands) {
        const QColor band = greyed ? art::greyedColour(QColor(60, 60, 60)) : QColor(60, 60, 60);
        p.fillRect(QRectF(x - 2, top.bottom(), w + 4, bandHeight), band);
        p.fillRect(QRectF(x - 2, bottom.top() - bandHeight, w + 4, bandHeight), band);
    }
}

} // namespace

void drawFaceSection(QPainter &p, const QRectF &box, const FaceSpec &f, bool greyed)
{
    if (!f.second.empty()) {
        // Two sections side by side: the conventional and the inverted roof.
        FaceSpec first = f, second = f;
        first.second.clear();
        second.second.clear();
        second.layers = f.second;
        second.banded.clear();
        const double half = (box.width() - 12) / 2;
        drawFaceSection(p, QRectF(box.left(), box.top(), half, box.height()), first, greyed);
        drawFaceSection(p, QRectF(box.right() - half, box.top(), half, box.height()), second, greyed);
        return;
    }
    p.save();
    p.setClipRect(box.adjusted(-1, -1, 1, 1));
    art::SectionStyle style;
    style.greyed = greyed;
    style.minThickness = 1.5;
    const double total = totalThickness(f.layers);

    if (f.drawing == u"across"_s || f.drawing == u"ground"_s) {
        QRectF area = box;
        if (f.drawing == u"ground"_s) {
            // The ground against the wall's outer face.
            const QRectF soil(box.left(), box.top(), box.width() * 0.22, box.height());
            art::fillMaterial(p, soil, art::Material::Soil, 1.0, greyed);
            area.setLeft(soil.right());
        }
        style.scale = std::min(0.5, area.width() / total);
        const double w = art::sectionThickness(f.layers, style);
        style.scale *= std::min(1.0, area.width() / w);
        const double used = art::sectionThickness(f.layers, style);
        const double x = f.drawing == u"ground"_s ? area.left() : area.center().x() - used / 2;
        const auto boxes = art::drawSection(p, QPointF(x, area.top()), area.height(), f.layers, art::Direction::Across, style);
        drawBands(p, boxes, f, greyed, true);
    } else if (f.drawing == u"down"_s || f.drawing == u"slope"_s) {
        // Floors and roofs: thin layers (membranes, insulation) would vanish beside the slab, so
        // thicknesses are drawn compressed.
        FaceSpec compressed = f;
        for (art::Layer &l : compressed.layers)
            l.thickness = std::pow(l.thickness, 0.6);
        style.minThickness = 2;
        style.scale = std::min(1.2, box.height() / totalThickness(compressed.layers));
        const double h = art::sectionThickness(compressed.layers, style);
        style.scale *= std::min(1.0, box.height() / h);
        const double used = art::sectionThickness(compressed.layers, style);
        if (f.drawing == u"slope"_s) {
            // Pitched: the same layers turned by the roof's slope, about the box's centre.
            p.translate(box.center());
            p.rotate(-14);
            const double length = box.width() * 1.3;
            art::drawSection(p, QPointF(-length / 2, -used / 2), length, compressed.layers, art::Direction::Down, style);
        } else {
            art::drawSection(p, QPointF(box.left(), box.center().y() - used / 2), box.width(), compressed.layers,
                             art::Direction::Down, style);
        }
    } else {
        drawStanding(p, box, f, greyed, f.drawing == u"bands"_s);
    }
    p.restore();
}

QImage drawFace(const FaceSpec &f, FaceLook look)
{
    const int w = f.size.width();
    const int h = f.size.height();
    const bool greyed = look == FaceLook::Disabled;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(look == FaceLook::Selected ? art::palette::orangeTint
             : greyed                   ? QColor(234, 234, 234)
                                        : art::palette::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);

    // The code, large enough to read at a glance.
    const QColor ink = look == FaceLook::Selected ? art::palette::orange
                       : greyed                   ? art::palette::greyed
                                                  : art::palette::text;
    const QFont codeFont = art::pixelFont(face, 15, true);
    art::drawText(p, QRectF(6, 3, w - 12, 19), f.code, codeFont, ink, Qt::AlignLeft | Qt::AlignVCenter);

    // The caption: one or two short lines at the foot.
    const QColor captionInk = greyed ? art::palette::greyed : art::palette::secondary;
    const double captionTop = h - 4 - 11.0 * double(f.caption.size());
    auto caption = [&](const QStringList &lines, double left, double width) {
        for (int i = 0; i < lines.size(); ++i) {
            const QFont font = art::fitted(art::pixelFont(face, 9), lines[i], width - 8, 7);
            art::drawText(p, QRectF(left + 4, captionTop + 11 * i, width - 8, 11), lines[i], font, captionInk,
                          Qt::AlignCenter);
        }
    };

    if (f.second.empty()) {
        caption(f.caption, 0, w);
        drawFaceSection(p, QRectF(8, 25, w - 16, captionTop - 25 - 4), f, greyed);
    } else {
        // A wide face is two faces side by side, each whole in its half, since the chooser shows
        // the halves apart: the conventional section under the code, the inverted one beside it,
        // each with the caption's first line and its own word of the second ("a · b").
        const double half = w / 2.0;
        const QStringList words = f.caption.size() > 1 ? f.caption[1].split(u" · "_s) : QStringList();
        for (int k = 0; k < 2; ++k) {
            QStringList lines{f.caption.value(0)};
            if (words.size() == 2)
                lines << words[k];
            else if (f.caption.size() > 1)
                lines << f.caption[1];
            caption(lines, k * half, half);
            FaceSpec one = f;
            one.second.clear();
            if (k == 1) {
                one.layers = f.second;
                one.banded.clear();
            }
            drawFaceSection(p, QRectF(k * half + 8, 25, half - 16, captionTop - 25 - 4), one, greyed);
        }
        p.setPen(QPen(greyed ? QColor(200, 200, 200) : QColor(170, 170, 170), 1));
        p.drawLine(QPointF(half - 0.5, 6), QPointF(half - 0.5, h - 6));
        p.drawLine(QPointF(half + 0.5, 6), QPointF(half + 0.5, h - 6));
    }

    // The frame: thin grey, or the thick orange frame of the selected face.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    if (look == FaceLook::Selected) {
        p.setPen(QPen(art::palette::orange, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(QRectF(2, 2, w - 4, h - 4));
        // A check mark in the top right corner.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(art::palette::orange);
        const QPointF c(w - 15, 14);
        p.drawEllipse(c, 8, 8);
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF tick;
        tick << c + QPointF(-4, 0) << c + QPointF(-1, 3.5) << c + QPointF(4.5, -3.5);
        p.drawPolyline(tick);
    } else {
        p.setPen(QPen(greyed ? QColor(200, 200, 200) : QColor(170, 170, 170), 1));
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    }

    if (greyed) {
        // Struck through: one wide diagonal over the whole face.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(120, 120, 120), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, h - 6), QPointF(w - 6, 6));
    }
    p.end();
    return img;
}

} // namespace makepictures
