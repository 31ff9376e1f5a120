/*
 * Paints pictures from description blocks. A dispatcher at the end reads the block's kind and
 * hands the block to one drawing function, which makes an image of the block's size, paints it
 * back to front and returns it. Small helpers for banners, paragraphs, houses, rooms and slabs
 * paint into the caller's painter and leave its state changed. Much of the layout is in fixed
 * pixels, matched to what the program's windows lay over the pictures, so a changed size or offset
 * has to be checked against its neighbours. Nothing mutable is shared between pictures.
 */
#include "scenes.h"

#include "building.h"
#include "storeys.h"

#include "art/palette.h"
#include "art/section.h"
#include "art/text.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace makepictures {

namespace {

const QString verdana = u"verdana"_s;
// A font family, not a text: the titles themselves come from the blocks under the key "title".
const QString title = u"Myriad Pro"_s;

QImage canvas(const QSize &size, const QColor &ground)
{
    // A new QImage has undefined pixels, so it is filled at once. RGB32 carries no transparency;
    // the application icon therefore makes its own image instead.
    QImage img(size, QImage::Format_RGB32);
    img.fill(ground);
    return img;
}

// ---- Lines, icons, buttons, logos -------------------------------------------------------------

QImage line(const Block &b)
{
    // The whole picture is one grey, so the block's size alone decides whether the line is
    // horizontal or vertical and how thick it is.
    QImage img = canvas(b.size(), QColor(200, 200, 200));
    return img;
}

QImage icon(const Block &b)
{
    // The letter grows with the height in whole-number arithmetic: 27 pixels give a 16-pixel font,
    // 20 pixels give 320 / 27 = 11. The multiplication has to come before the division, as 16 / 27
    // alone would be 0.
    const QSize size = b.size();
    const bool hover = b.required(u"look"_s) == u"hover"_s;
    QImage img = canvas(size, art::palette::background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(hover ? art::palette::orange : QColor(140, 140, 140));
    // One pixel is left free all round, so the softened edge blends into the background instead of
    // being cut off.
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 4, 4);
    art::drawText(p, QRectF(0, 0, size.width(), size.height()), b.required(u"letter"_s),
                  art::pixelFont(verdana, size.height() * 16 / 27, true), Qt::white, Qt::AlignCenter);
    return img;
}

QImage document(const Block &b)
{
    const QString look = b.required(u"look"_s);
    // Any look other than "normal" and "hover" gets the dark orange, so a misspelt look does not
    // raise an error here.
    const QColor ink = look == u"normal"_s ? QColor(140, 140, 140) : look == u"hover"_s ? art::palette::orange : QColor(190, 70, 0);
    QImage img = canvas(b.size(), art::palette::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    // The sheet spans 3 to 13.5 across and 1.5 to 14.5 down, with its top right corner cut off
    // from (10, 1.5) to (13.5, 5). These points do not scale with the block's size, so the picture
    // has to be at least about 16 pixels square.
    page.moveTo(3, 1.5);
    page.lineTo(10, 1.5);
    page.lineTo(13.5, 5);
    page.lineTo(13.5, 14.5);
    page.lineTo(3, 14.5);
    page.closeSubpath();
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(page);
    art::drawText(p, QRectF(3, 4, 10.5, 10.5), u"?"_s, art::pixelFont(verdana, 10, true), ink, Qt::AlignCenter);
    return img;
}

QImage button(const Block &b)
{
    const QSize size = b.size();
    const QString look = b.required(u"look"_s);
    const bool lit = look == u"lit"_s;
    // "lit" shares the orange face and differs by the ring drawn further down. A look that is none
    // of the three named here falls through to grey.
    const QColor face = look == u"orange"_s || lit ? art::palette::orange
                        : look == u"pressed"_s     ? QColor(196, 76, 0)
                                                   : QColor(150, 150, 150);
    QImage img = canvas(size, art::palette::background);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, size.width(), size.height()), face);
    p.setPen(face.darker(125));
    // A one-pixel outline of drawRect reaches one pixel beyond the given width and height, hence
    // the - 1; without it the right and bottom edges would fall outside the picture.
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    // Lit under the pointer: the orange face with a light ring inside its edge.
    if (lit) {
        p.setPen(QColor(255, 214, 184));
        p.drawRect(QRect(1, 1, size.width() - 3, size.height() - 3));
    }
    // Starts as the whole button; a mark cuts its own side off, so the text is centred in the room
    // that is left.
    QRectF textBox(0, 0, size.width(), size.height());
    const QString mark = b.value(u"mark"_s);
    if (mark == u"next"_s) {
        // Two white chevrons at the right: it leads on to the next level.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // In a button 100 pixels wide, right is 94: the chevrons point at 89 and 94, the first
        // begins at 85.5, and the text box ends at 85, just clear of it.
        const double mid = size.height() / 2.0, right = size.width() - 6;
        for (double x : {right - 5.0, right})
            p.drawPolyline(QPolygonF{{x - 3.5, mid - 4}, {x, mid}, {x - 3.5, mid + 4}});
        textBox.setRight(right - 9);
    } else if (!mark.isEmpty()) {
        // A small white sign of what the export makes: a page or a picture.
        p.setRenderHint(QPainter::Antialiasing);
        // The sign takes 6 to 17 across and is centred in height, so the text box begins at 19.
        const QRectF sign(6, size.height() / 2.0 - 7, 11, 14);
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(Qt::NoBrush);
        if (mark == u"document"_s) {
            p.drawRect(sign);
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(sign.left() + 2.5, sign.top() + 4 + 3 * i), QPointF(sign.right() - 2.5, sign.top() + 4 + 3 * i));
        } else {
            // Any mark other than "next" and "document" is drawn as a picture. The upright 11 x 14
            // sheet becomes a 13 x 10 landscape frame around the same centre, with a single peak
            // inside it.
            const QRectF frame = sign.adjusted(-1, 2, 1, -2);
            p.drawRect(frame);
            QPolygonF hill;
            hill << QPointF(frame.left() + 1, frame.bottom() - 1) << QPointF(frame.left() + 5, frame.top() + 4)
                 << QPointF(frame.right() - 1, frame.bottom() - 1);
            p.drawPolyline(hill);
        }
        textBox.setLeft(sign.right() + 2);
    }
    const QString text = b.required(u"text"_s);
    // The font leaves 6 pixels of the height free and stops at 12: a button 22 high gets 12, one
    // 16 high gets 10.
    const int px = std::min(12, size.height() - 6);
    art::drawText(p, textBox, text, art::fitted(art::pixelFont(verdana, px, true), text, textBox.width() - 4),
                  Qt::white, Qt::AlignCenter);
    return img;
}

QImage logo(const Block &b)
{
    const QSize size = b.size();
    const bool orange = b.required(u"look"_s) == u"orange"_s;
    const QColor ink = orange ? art::palette::orange : QColor(135, 135, 135);
    QImage img = canvas(size, art::palette::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QString text = b.required(u"text"_s);
    const double h = size.height();
    // The mark: three courses of a brick bond.
    const double brick = h * 0.16;
    const double markLeft = 8;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const double top = h * 0.22;
    for (int row = 0; row < 3; ++row) {
        const double y = top + row * (brick * 0.5 + 2);
        const double shift = (row % 2) ? brick * 0.5 : 0;
        for (int k = 0; k < 2; ++k)
            p.drawRect(QRectF(markLeft + shift + k * (brick + 2), y, brick, brick * 0.5));
    }
    // Counts the two bricks and the half-brick shift. At a height of 100 the mark ends at 50, with
    // its 2-pixel joint, and the text starts at 58.
    const double textLeft = markLeft + 2 * brick + brick * 0.5 + 10;
    const QFont word = art::fitted(art::pixelFont(title, int(h * 0.42), true), text, size.width() - textLeft - 6);
    // The name sits on the line at 0.66 of the height and the smaller text hangs from that same
    // line, so the two stay together whatever size the fitting gives them.
    art::drawText(p, QRectF(textLeft, 0, size.width() - textLeft, h * 0.66), text, word, ink, Qt::AlignLeft | Qt::AlignBottom);
    const QString sub = b.value(u"sub"_s);
    const QFont small = art::fitted(art::pixelFont(verdana, int(h * 0.17)), sub, size.width() - textLeft - 4, 7);
    art::drawText(p, QRectF(textLeft, h * 0.66, size.width() - textLeft, h * 0.3), sub, small,
                  orange ? art::palette::orange : art::palette::secondary, Qt::AlignLeft | Qt::AlignTop);
    return img;
}

// ---- Backgrounds and covers ---------------------------------------------------------------

// The banner band: white, a thin orange rule at its foot, the title in the middle gap between
// the family logo (left) and the two others (right).
void banner(QPainter &p, int width, const QString &name, const QString &subtitle)
{
    // Both fills follow the width, but the text boxes below stay at fixed places; the 3-pixel rule
    // lies inside the 72-pixel band, from 69 down.
    p.fillRect(QRect(0, 0, width, 72), art::palette::white);
    p.fillRect(QRect(0, 69, width, 3), art::palette::orange);
    art::drawText(p, QRectF(250, 12, 225, 28), name, art::pixelFont(title, 24, true), art::palette::text, Qt::AlignCenter);
    art::drawText(p, QRectF(245, 40, 235, 16), subtitle, art::pixelFont(verdana, 10), art::palette::secondary, Qt::AlignCenter);
}

QImage background(const Block &b)
{
    const QSize size = b.size();
    QImage img = canvas(size, art::palette::background);
    QPainter p(&img);
    banner(p, size.width(), b.required(u"title"_s), b.value(u"subtitle"_s));
    p.setPen(QColor(215, 215, 215));
    p.drawLine(QPoint(20, size.height() - 70), QPoint(size.width() - 20, size.height() - 70));
    return img;
}

// Text with a small left margin mark, as the covers' paragraphs.
double paragraph(QPainter &p, const QRectF &box, const QString &text, int px, const QColor &ink)
{
    // Hands on what drawWrapped returns; callers that stack paragraphs add it to y as the height
    // taken.
    return art::drawWrapped(p, box, text, art::pixelFont(verdana, px), ink, Qt::AlignLeft, 1.15);
}

// A cover fills the window's client area (794 x 494 of its 800 x 522). Two empty captions of
// the window's grey lie across it (from 150 to 190 and from 203 to 228 pixels down): the cover
// has the same grey there and keeps its content above and below them. The banner (72 pixels high)
// lies over the top of every cover but the first, so their titles start under it.
QImage cover(const Block &b)
{
    const QSize size = b.size();
    // The layout is measured against the client width and not the block's own, so the content
    // stays put if the picture is larger; the background fills below use the real size.
    const double w = 794;
    QImage img = canvas(size, art::palette::background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QString page = b.required(u"page"_s);
    // The white head with its rule ends at 146, just above the first caption band at 150. The
    // orange strip on the left is painted last and so runs unbroken over both.
    p.fillRect(QRectF(0, 0, size.width(), 146), art::palette::white);
    p.fillRect(QRectF(0, 143, size.width(), 3), art::palette::orange);
    p.fillRect(QRect(0, 0, 14, size.height()), art::palette::orange);

    const double left = 60;
    // The second caption band ends at 228, so this leaves 8 pixels free under it.
    const double lower = 236; // first line under the captions
    const QStringList items = b.all(u"item"_s);
    if (page == u"title"_s) {
        art::drawText(p, QRectF(left, 18, 400, 76), b.required(u"title"_s), art::pixelFont(title, 64, true),
                      art::palette::text, Qt::AlignLeft | Qt::AlignVCenter);
        art::drawText(p, QRectF(left, 96, 520, 30), b.required(u"subtitle"_s), art::pixelFont(title, 21),
                      art::palette::secondary, Qt::AlignLeft | Qt::AlignVCenter);
        paragraph(p, QRectF(left, lower, 380, 200), b.required(u"text"_s), 14, art::palette::text);
        // The white panel covers 470 to 770 by 230 to 444. The drawing stands inside it, 20 pixels
        // in from the sides and 6 from the top and bottom.
        p.fillRect(QRectF(470, lower - 6, 300, 214), art::palette::white);
        drawBuildingSection(p, QRectF(490, lower, 260, 202), QString());
    } else {
        art::drawText(p, QRectF(left, 74, w - 2 * left, 38), b.required(u"title"_s), art::pixelFont(title, 30, true),
                      art::palette::text, Qt::AlignLeft | Qt::AlignVCenter);
        // The optional text has the strip from 112 to 142, between the title and the rule at 143,
        // which is room for little more than a line or two.
        if (b.has(u"text"_s))
            paragraph(p, QRectF(left, 112, w - 2 * left - 20, 30), b.value(u"text"_s), 12, art::palette::secondary);
        if (page == u"workflow"_s) {
            // The steps as a row of numbered boxes joined by arrows.
            const int n = int(items.size());
            // Four steps give (794 - 120 - 48) / 4 = 156.5 pixels a box, and the last one ends at
            // 734, level with the right margin. With no items the quotient is infinite, as the
            // division is in doubles, but the loop does not run and it goes unused.
            const double gap = 16, boxW = (w - 2 * left - gap * (n - 1)) / n;
            for (int i = 0; i < n; ++i) {
                // An item reads "head | body". Only the first bar divides it: later bars stay in
                // the body, and an item without a bar has an empty body.
                const QString head = items[i].section(u'|', 0, 0).trimmed();
                const QString body = items[i].section(u'|', 1).trimmed();
                const QRectF box(left + i * (boxW + gap), lower, boxW, 190);
                p.setPen(QPen(QColor(205, 205, 205), 1));
                p.setBrush(art::palette::white);
                p.drawRoundedRect(box, 6, 6);
                p.setPen(Qt::NoPen);
                p.setBrush(art::palette::orange);
                p.drawEllipse(QPointF(box.center().x(), box.top() + 28), 16, 16);
                art::drawText(p, QRectF(box.center().x() - 16, box.top() + 12, 32, 32), QString::number(i + 1),
                              art::pixelFont(verdana, 15, true), Qt::white, Qt::AlignCenter);
                art::drawText(p, QRectF(box.left() + 4, box.top() + 54, box.width() - 8, 22), head,
                              art::fitted(art::pixelFont(verdana, 13, true), head, box.width() - 8), art::palette::text,
                              Qt::AlignCenter);
                art::drawWrapped(p, QRectF(box.left() + 8, box.top() + 84, box.width() - 16, 100), body,
                                 art::pixelFont(verdana, 11), art::palette::secondary, Qt::AlignHCenter);
                // The arrow belongs to the gap after a box, so the last box has none. It runs
                // level with the numbered circle, from 3 pixels past this box to 4 pixels short of
                // the next one.
                if (i + 1 < n) {
                    p.setPen(QPen(art::palette::orange, 2));
                    const double y = box.top() + 28;
                    p.drawLine(QPointF(box.right() + 3, y), QPointF(box.right() + gap - 4, y));
                    p.drawLine(QPointF(box.right() + gap - 4, y), QPointF(box.right() + gap - 8, y - 4));
                    p.drawLine(QPointF(box.right() + gap - 4, y), QPointF(box.right() + gap - 8, y + 4));
                }
            }
        } else if (page == u"index"_s) {
            // Two columns of step numbers and names.
            const int perColumn = (int(items.size()) + 1) / 2;
            // Rounding up puts the odd item on the left: five items give perColumn 3, so items 0
            // to 2 go left and 3 and 4 right. With no items perColumn is 0, but the loop that
            // divides by it does not run.
            for (int i = 0; i < items.size(); ++i) {
                const double x = left + (i / perColumn) * 340;
                // Rows begin at 228, right under the second caption band, 26 pixels apart. Nine
                // rows end at 457, above the hint at 472; a tenth would reach 483 and run into it.
                const double y = lower - 8 + (i % perColumn) * 26;
                const QString number = items[i].section(u'|', 0, 0).trimmed();
                const QString name = items[i].section(u'|', 1).trimmed();
                p.setPen(Qt::NoPen);
                p.setBrush(art::palette::orange);
                p.drawRoundedRect(QRectF(x, y, 28, 21), 4, 4);
                art::drawText(p, QRectF(x, y, 28, 21), number, art::pixelFont(verdana, 12, true), Qt::white, Qt::AlignCenter);
                art::drawText(p, QRectF(x + 38, y, 300, 21), name, art::fitted(art::pixelFont(verdana, 12), name, 298),
                              art::palette::text, Qt::AlignLeft | Qt::AlignVCenter);
            }
        } else {
            // Any other page name gets this bulleted list. Each item moves y down by the height
            // its text took plus 8, so long items push the later ones down.
            double y = lower - 6;
            for (const QString &item : items) {
                p.setPen(Qt::NoPen);
                p.setBrush(art::palette::orange);
                p.drawEllipse(QPointF(left + 5, y + 8), 4, 4);
                y += paragraph(p, QRectF(left + 20, y, w - 2 * left - 20, 60), item, 12, art::palette::text) + 8;
            }
        }
    }
    // Foot: the hint that leads on, clear of the step buttons. The line above it is the
    // program's own, on the sample catalogue only (SampleCatalogueNote), so no cover says so of
    // another catalogue.
    const double foot = 454;
    art::drawText(p, QRectF(left, foot + 18, 540, 18), b.value(u"hint"_s), art::pixelFont(verdana, 11),
                  art::palette::secondary, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// ---- Step 1: building types -------------------------------------------------------------

void house(QPainter &p, const QRectF &body, double roofHeight, const QColor &line, const QColor &wall, bool mirror = false)
{
    // The wall goes first because the roof overhangs it by 3 pixels on both sides and closes its
    // upper edge.
    p.setPen(QPen(line, 1.4));
    p.setBrush(wall);
    p.drawRect(body);
    QPolygonF roof;
    if (mirror)
        roof << QPointF(body.left() - 3, body.top()) << QPointF(body.left() - 3, body.top() - roofHeight)
             << QPointF(body.right() + 3, body.top());
    else
        roof << QPointF(body.left() - 3, body.top()) << QPointF(body.center().x(), body.top() - roofHeight)
             << QPointF(body.right() + 3, body.top());
    p.setBrush(QColor(205, 110, 80));
    p.drawPolygon(roof);
    // A door and two windows.
    p.setBrush(QColor(190, 215, 235));
    p.setPen(QPen(line, 1));
    // In sixths of the width, the left window spans 0.7 to 2.1, the door 2.5 to 3.5 and the right
    // window 3.9 to 5.3, so they stay apart at any size.
    const double u = body.width() / 6;
    p.drawRect(QRectF(body.left() + u * 0.7, body.top() + body.height() * 0.2, u * 1.4, body.height() * 0.22));
    p.drawRect(QRectF(body.right() - u * 2.1, body.top() + body.height() * 0.2, u * 1.4, body.height() * 0.22));
    p.setBrush(QColor(150, 110, 80));
    p.drawRect(QRectF(body.center().x() - u * 0.5, body.bottom() - body.height() * 0.38, u, body.height() * 0.38));
}

QImage building(const Block &b)
{
    const QSize size = b.size();
    const bool selected = b.required(u"look"_s) == u"selected"_s;
    QImage img = canvas(size, selected ? art::palette::orangeTint : art::palette::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // Leaves 34 pixels under the ground line: the caption begins 6 below it and is 24 high, which
    // ends 4 pixels above the edge, where the selected frame starts.
    const double ground = h - 34;
    p.fillRect(QRectF(4, ground, w - 8, 3), QColor(170, 160, 140));
    const QColor line(110, 110, 110);
    const QColor wall(246, 240, 232);
    const QString type = b.required(u"type"_s);
    if (type == u"tall"_s) {
        // The block grows with the picture but its windows keep fixed steps. The sixth row ends at
        // 16 + 6 + 77.5 + 8 = 107.5, while the door starts at ground - 14, so a picture less than
        // 156 pixels high would let them overlap.
        const QRectF block(w / 2 - 42, 16, 84, ground - 16);
        p.setPen(QPen(line, 1.4));
        p.setBrush(wall);
        p.drawRect(block);
        p.setBrush(QColor(190, 215, 235));
        p.setPen(QPen(line, 1));
        for (int floor = 0; floor < 6; ++floor)
            for (int k = 0; k < 4; ++k)
                p.drawRect(QRectF(block.left() + 7 + k * 19, block.top() + 6 + floor * 15.5, 12, 8));
        p.setBrush(QColor(150, 110, 80));
        p.drawRect(QRectF(block.center().x() - 7, ground - 14, 14, 14));
    } else if (type == u"terraced"_s) {
        // The step equals the house width, so neighbours share a wall line. The row runs from 14
        // to 174, which is centred in a picture 188 pixels wide and does not move with other
        // widths.
        for (int k = 0; k < 4; ++k)
            house(p, QRectF(14 + k * 40, ground - 52, 40, 52), 24, line, wall);
    } else if (type == u"pairs"_s) {
        // The pairs take 12 to 88 and 98 to 174. The 10 pixels between them shrink to 4 at the
        // eaves, where both roofs overhang by 3.
        for (int pair = 0; pair < 2; ++pair)
            for (int k = 0; k < 2; ++k)
                house(p, QRectF(12 + pair * 86 + k * 38, ground - 50, 38, 50), 24, line, wall);
    } else {
        // A type that is none of the names above is drawn as one detached house, so a misspelt
        // type raises no error here.
        house(p, QRectF(w / 2 - 40, ground - 58, 80, 58), 30, line, wall);
        // A tree beside it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(140, 110, 80));
        p.drawRect(QRectF(w - 34, ground - 22, 4, 22));
        p.setBrush(QColor(150, 190, 120));
        p.drawEllipse(QPointF(w - 32, ground - 32), 14, 16);
    }
    const QString caption = b.required(u"caption"_s);
    art::drawText(p, QRectF(4, ground + 6, w - 8, 24), caption,
                  art::fitted(art::pixelFont(verdana, 13, true), caption, w - 12),
                  selected ? art::palette::orange : art::palette::text, Qt::AlignCenter);
    // Smoothing is turned off so that the frame's edges stay sharp, and the frame comes last so
    // that nothing covers it. The 4-pixel pen is centred 2 pixels in and fills exactly the outer 4
    // pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    if (selected) {
        p.setPen(QPen(art::palette::orange, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(QRectF(2, 2, w - 4, h - 4));
    } else {
        p.setPen(QColor(190, 190, 190));
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    }
    return img;
}

// ---- Intros, illustrations, configurations, report ----------------------------------------

QImage intro(const Block &b)
{
    const QSize size = b.size();
    QImage img = canvas(size, art::palette::background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    // A white panel at the top with the title; the text below the two caption bands the
    // window lays over the picture (from 106 to 176), the drawing on the right.
    p.fillRect(QRectF(0, 0, w, 96), art::palette::white);
    p.fillRect(QRectF(0, 93, w, 3), art::palette::orange);
    const QString heading = b.required(u"title"_s);
    art::drawText(p, QRectF(40, 22, w - 80, 40), heading, art::fitted(art::pixelFont(title, 30, true), heading, w - 80),
                  art::palette::text, Qt::AlignLeft | Qt::AlignVCenter);
    art::drawText(p, QRectF(40, 60, 560, 22), b.required(u"hint"_s), art::pixelFont(verdana, 12), art::palette::secondary,
                  Qt::AlignLeft | Qt::AlignVCenter);
    // The first line starts 8 pixels below the caption bands, which end at 176. The paragraphs
    // share a column from 40 to 470, clear of the white panel at 500, and the room for each
    // shrinks as y grows.
    double y = 184;
    for (const QString &text : b.all(u"text"_s))
        y += paragraph(p, QRectF(40, y, 430, size.height() - y - 10), text, 12, art::palette::text) + 8;
    // The panel runs from 180 to 350 and the drawing from 184 to 346, so a thin white border
    // remains above and below it.
    p.fillRect(QRectF(500, 180, 270, 170), art::palette::white);
    drawBuildingSection(p, QRectF(530, 184, 210, 162), b.required(u"highlight"_s));
    return img;
}

QImage envelope(const Block &b)
{
    const QSize size = b.size();
    QImage img = canvas(size, art::palette::white);
    QPainter p(&img);
    drawBuildingSection(p, QRectF(2, 2, size.width() - 4, size.height() - 4), b.required(u"element"_s));
    // The outline is drawn after the section so that it stays whole at the picture's edge.
    p.setPen(QColor(200, 200, 200));
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return img;
}

// The installation room (I) and the protected room (P) as the report's configuration page draws
// them: I grey, P white, a narrow gap between the two.
const QColor roomInk(45, 45, 45);

void room(QPainter &p, const QRectF &box, bool installation, double letterPixels)
{
    // Pen and brush are set here and not put back, so a caller that goes on drawing must set its
    // own again.
    p.setPen(QPen(art::palette::line, 1));
    p.setBrush(installation ? art::palette::reportField : art::palette::white);
    p.drawRect(box);
    art::drawText(p, box, installation ? u"I"_s : u"P"_s, art::pixelFont(verdana, int(letterPixels), true), roomInk,
                  Qt::AlignCenter);
}

// A configuration button of step 17b: its letter, the two rooms placed as the configuration
// says (A side by side on one floor, B one above the other, C and D diagonal with the
// installation room above or below) and the report's words for it.
QImage rooms(const Block &b)
{
    const QSize size = b.size();
    const double w = size.width(), h = size.height();
    const bool selected = b.required(u"look"_s) == u"selected"_s;
    QImage img = canvas(size, selected ? art::palette::orangeTint : art::palette::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QString c = b.required(u"configuration"_s);
    art::drawText(p, QRectF(0, 4, w, 22), c, art::pixelFont(verdana, 16, true),
                  selected ? art::palette::orange : art::palette::text, Qt::AlignCenter);

    const double u = 32, gap = 3;
    // Both diagonal layouts reach from 29.5 to 96.5 down, between the letter's box, which ends at
    // 26, and the caption, which starts 31 pixels above the foot. A picture therefore needs a
    // height of at least 128 for the rooms to stay clear of the words.
    const QPointF centre(w / 2, 63);
    QRectF protectedRoom, installationRoom;
    if (c == u"A"_s) {
        // Side by side the rooms are drawn taller than wide, 32 x 48. In a picture 100 pixels wide
        // they take 16.5 to 48.5 and 51.5 to 83.5, with the installation room on the left.
        installationRoom = QRectF(centre.x() - gap / 2 - u, centre.y() - 0.75 * u, u, 1.5 * u);
        protectedRoom = installationRoom.translated(u + gap, 0);
    } else if (c == u"B"_s) {
        // The protected room is the upper one here; the installation room is the same square moved
        // down by its side plus the gap.
        protectedRoom = QRectF(centre.x() - u / 2, centre.y() - gap / 2 - u, u, u);
        installationRoom = protectedRoom.translated(0, u + gap);
    } else if (c == u"C"_s || c == u"D"_s) {
        // C and D use the same two squares, upper left and lower right, and swap just the roles:
        // in C the installation room is the upper one, in D the lower.
        const QRectF upper(centre.x() - gap / 2 - u, centre.y() - gap / 2 - u, u, u);
        const QRectF lower = upper.translated(u + gap, u + gap);
        installationRoom = c == u"C"_s ? upper : lower;
        protectedRoom = c == u"C"_s ? lower : upper;
    } else {
        fail(b.file, b.line, u"configuration \""_s + c + u"\" is not A, B, C or D"_s);
    }
    room(p, protectedRoom, false, 12);
    room(p, installationRoom, true, 12);

    const QString caption = b.required(u"caption"_s);
    art::drawWrapped(p, QRectF(4, h - 31, w - 8, 26), caption, art::pixelFont(verdana, 10),
                     selected ? art::palette::orange : art::palette::text, Qt::AlignHCenter);

    // The same frame as in building(), drawn last and unsmoothed so that it lies sharp over the
    // tint and the rooms.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    if (selected) {
        p.setPen(QPen(art::palette::orange, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(QRectF(2, 2, w - 4, h - 4));
    } else {
        p.setPen(QColor(170, 170, 170));
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    }
    return img;
}

// A slab in section across the box, with the covering the chooser asks for in orange: a floor
// covering on it, or a false ceiling hung under it, along [from, to].
void coveredSlab(QPainter &p, const QRectF &slab, double from, double to, bool floor)
{
    // The slab is drawn across its full width, while from and to limit the covering to the room it
    // belongs to. The covering needs 5 free pixels above the slab, or 10 below it, in the caller's
    // layout.
    art::fillMaterial(p, slab, art::Material::ConcreteSlab, 1.0);
    p.setPen(QPen(art::palette::line, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(slab);
    p.setPen(Qt::NoPen);
    p.setBrush(art::palette::orange);
    if (floor) {
        p.drawRect(QRectF(from, slab.top() - 5, to - from, 5));
    } else {
        // The ceiling is a 4-pixel board hung 6 pixels under the slab.
        const double top = slab.bottom() + 6;
        p.drawRect(QRectF(from, top, to - from, 4));
        p.setPen(QPen(art::palette::orange, 1));
        // Hangers start 6 pixels in and follow every 14, stopping 2 short of the end: from 8 to
        // 100 they stand at 14, 28, 42, 56, 70 and 84.
        for (double x = from + 6; x < to - 2; x += 14)
            p.drawLine(QPointF(x, slab.bottom()), QPointF(x, top));
    }
}

// The diagrams of the chooser's second installation-room page, above the covering values it
// writes under them (from 136 pixels down): B, the floor covering of the upper room and the false
// ceiling of the lower one; C, the floor covering of the installation room diagonally above the
// protected room; D, the false ceiling of the installation room diagonally below it.
QImage roomCoverings(const Block &b)
{
    const QSize size = b.size();
    const double w = size.width();
    QImage img = canvas(size, art::palette::background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QString c = b.required(u"configuration"_s);
    // The slab fills 62 to 74. In all three layouts the upper rooms end at 56 and the lower ones
    // start at 88, so the floor covering (57 to 62) and the false ceiling (80 to 84) fit between
    // rooms and slab. The lower rooms end at 126, 10 pixels before the values.
    const double slabTop = 62, slabHeight = 12;
    if (c == u"B"_s) {
        const QStringList titles = b.all(u"title"_s);
        // The loop below reads titles[0] and titles[1], so any other number is refused first.
        if (titles.size() != 2)
            fail(b.file, b.line, u"a B diagram has two titles"_s);
        const double half = w / 2;
        for (int k = 0; k < 2; ++k) {
            // At a width of 400 the halves hold rooms from 24 to 176 and from 224 to 376. The
            // slabs reach 12 pixels further on both sides, but the covering stops at the room's
            // walls. The left half shows the floor covering, the right half the ceiling.
            const double left = k * half + 24, right = (k + 1) * half - 24;
            art::drawText(p, QRectF(left, 4, right - left, 16), titles[k], art::pixelFont(verdana, 11, true),
                          art::palette::text, Qt::AlignLeft | Qt::AlignVCenter);
            const QRectF upper(left, 24, right - left, slabTop - 6 - 24);
            const QRectF lower(left, slabTop + slabHeight + 14, right - left, 126 - slabTop - slabHeight - 14);
            p.setPen(QPen(art::palette::line, 1));
            p.setBrush(art::palette::white);
            p.drawRect(upper);
            p.drawRect(lower);
            coveredSlab(p, QRectF(left - 12, slabTop, right - left + 24, slabHeight), left, right, k == 0);
        }
    } else if (c == u"C"_s || c == u"D"_s) {
        // A width of 219 gives two rooms of 100 pixels, from 8 to 108 and from 111 to 211, under
        // and over one slab from 4 to 215.
        const double gap = 3, roomWidth = (w - 16 - gap) / 2;
        const QRectF slab(4, slabTop, w - 8, slabHeight);
        const QRectF upper(8, 6, roomWidth, slabTop - 6 - 6);
        const QRectF lower(8 + roomWidth + gap, slabTop + slabHeight + 14, roomWidth, 126 - slabTop - slabHeight - 14);
        // One flag settles the whole picture: in C the upper room is the installation room and the
        // covering lies on the slab, in D it is the lower room and the covering hangs below.
        const bool floor = c == u"C"_s;
        room(p, upper, floor, 14);
        room(p, lower, !floor, 14);
        const QRectF &installationRoom = floor ? upper : lower;
        coveredSlab(p, slab, installationRoom.left(), installationRoom.right(), floor);
    } else {
        fail(b.file, b.line, u"configuration \""_s + c + u"\" is not B, C or D"_s);
    }
    return img;
}

QImage report(const Block &b)
{
    const QSize size = b.size();
    QImage img = canvas(size, art::palette::background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The paragraphs stack downwards with 10 pixels between them. Their total height has to stay
    // within 246 pixels, since the label stands at a fixed 286.
    double y = 40;
    for (const QString &text : b.all(u"text"_s))
        y += paragraph(p, QRectF(40, y, 400, 120), text, 12, art::palette::text) + 10;
    art::drawText(p, QRectF(40, 286, 200, 18), b.required(u"label"_s), art::pixelFont(verdana, 11, true),
                  art::palette::text, Qt::AlignLeft | Qt::AlignVCenter);
    // A fan of report pages on the right: white sheets with a title band and lines.
    for (int i = 2; i >= 0; --i) {
        // Counting down paints the rearmost sheet first, so sheet 0, the one with the orange band,
        // ends up whole on top. The corners are at (608, 72), (564, 56) and (520, 40).
        const QRectF sheet(520 + i * 44, 40 + i * 16, 150, 212);
        p.setPen(QPen(QColor(180, 180, 180), 1));
        p.setBrush(Qt::white);
        p.drawRect(sheet);
        p.fillRect(QRectF(sheet.left() + 10, sheet.top() + 12, sheet.width() - 20, 14), i == 0 ? art::palette::orange : QColor(210, 210, 210));
        p.setPen(QPen(QColor(200, 200, 200), 1));
        // Twelve lines, 12 pixels apart, whose right ends step back by 0, 18 and 36 pixels in
        // turn, so they look like lines of text.
        for (int k = 0; k < 12; ++k)
            p.drawLine(QPointF(sheet.left() + 12, sheet.top() + 40 + 12 * k),
                       QPointF(sheet.right() - 12 - (k % 3) * 18, sheet.top() + 40 + 12 * k));
    }
    // The lowest sheet ends at 72 + 212 = 284, so the title at 292 clears the whole fan.
    art::drawText(p, QRectF(520, 40 + 212 + 40, 240, 20), b.required(u"title"_s), art::pixelFont(verdana, 12, true),
                  art::palette::secondary, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// The application icon: three brick courses in white on an orange tile, with two sound arcs
// stopped by the wall.
QImage appIcon(const Block &b)
{
    const QSize size = b.size();
    // Everything below is drawn on a 256-unit grid and scaled. At 48 pixels s is 0.1875 and the
    // tile's margin of 8 becomes 1.5 pixels. The width alone sets the scale, so the block's size
    // should be square.
    const double s = size.width() / 256.0;
    // Unlike the other scenes this one needs an alpha channel: the corners outside the rounded
    // tile stay transparent, and the PNG encoder keeps them so.
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(art::palette::orange);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    p.setBrush(Qt::white);
    // The loop lays four courses, 40 units apart, with tops from 52 to 172.
    for (int row = 0; row < 4; ++row) {
        const double y = 52 + row * 40;
        const double shift = (row % 2) ? 0 : 22;
        // The bricks are cut to a wall from 118 to 218. Shifted courses give pieces of 16, 42 and
        // 30 units; in the others the first brick, 70 to 112, lies wholly outside and two full
        // ones remain.
        for (int k = -1; k < 2; ++k) {
            const QRectF brick(118 + shift + k * 48, y, 42, 32);
            const QRectF clipped = brick.intersected(QRectF(118, 40, 100, 180));
            // Drops bricks that the cut left empty, along with slivers too thin to read as a
            // brick.
            if (clipped.width() > 4)
                p.drawRect(clipped);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap));
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock. This one
    // goes from -50 to +50 degrees, the right-hand side of its ellipse, so it bulges towards the
    // wall.
    p.drawArc(QRectF(10, 70, 110, 120), -50 * 16, 100 * 16);
    p.setPen(QPen(QColor(255, 214, 186), 12, Qt::SolidLine, Qt::RoundCap));
    // The second arc lies behind the first: its ellipse reaches 100 units to the right, the first
    // one's 120.
    p.drawArc(QRectF(-30, 40, 130, 180), -45 * 16, 90 * 16);
    return img;
}

} // namespace

QImage drawScene(const Block &b)
{
    // "help" is not among the kinds below: treeItems in pictureset.cpp sends those blocks to
    // drawHelp before they get here.
    const QString kind = b.required(u"kind"_s);
    if (kind == u"line"_s) return line(b);
    if (kind == u"icon"_s) return icon(b);
    if (kind == u"document"_s) return document(b);
    if (kind == u"button"_s) return button(b);
    if (kind == u"logo"_s) return logo(b);
    if (kind == u"background"_s) return background(b);
    if (kind == u"cover"_s) return cover(b);
    if (kind == u"building"_s) return building(b);
    if (kind == u"intro"_s) return intro(b);
    if (kind == u"envelope"_s) return envelope(b);
    // "coverings" is the storey drawing from storeys.h; the chooser's diagrams with a similar name
    // are "roomcoverings".
    if (kind == u"coverings"_s) return storeySection(b);
    if (kind == u"rooms"_s) return rooms(b);
    if (kind == u"roomcoverings"_s) return roomCoverings(b);
    if (kind == u"report"_s) return report(b);
    if (kind == u"appicon"_s) return appIcon(b);
    // No return follows, so this relies on fail not coming back. A new kind needs its line above
    // this one.
    fail(b.file, b.line, u"unknown kind \""_s + kind + u'"');
}

} // namespace makepictures
