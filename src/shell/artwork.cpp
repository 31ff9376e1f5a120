#include "shell/artwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace shell::artwork {

namespace {

constexpr QRgb orange = qRgb(255, 102, 0);
constexpr QRgb grey = qRgb(160, 160, 160);

QImage blank(int w, int h, QRgb fill)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(QColor::fromRgba(fill));
    return img;
}

QFont pixelFont(int px, bool bold)
{
    QFont f(u"Verdana"_s);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

} // namespace

ui::Picture messagePanel()
{
    QImage img = blank(600, 121, qRgb(255, 255, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(orange));
    p.drawRect(0, 0, 599, 120);
    QPainterPath sign;
    sign.moveTo(45, 14);
    sign.lineTo(70, 58);
    sign.lineTo(20, 58);
    sign.closeSubpath();
    p.fillPath(sign, QColor(orange));
    p.setPen(Qt::white);
    p.setFont(pixelFont(26, true));
    p.drawText(QRect(20, 22, 50, 36), Qt::AlignCenter, u"!"_s);
    p.setPen(QColor(orange));
    p.setFont(pixelFont(11, true));
    p.drawText(QRect(5, 68, 80, 20), Qt::AlignCenter, u"Calmuro"_s);
    p.setPen(QColor(grey));
    p.drawLine(88, 12, 88, 108);
    return ui::Picture(img);
}

ui::Picture buttonFace(const QString &text, bool orangeFace)
{
    QImage img = blank(60, 18, orangeFace ? orange : grey);
    QPainter p(&img);
    p.setPen(Qt::white);
    p.setFont(pixelFont(11, true));
    p.drawText(img.rect(), Qt::AlignCenter, text);
    return ui::Picture(img);
}

ui::Picture footerBand()
{
    QImage img = blank(800, 56, qRgb(64, 64, 64));
    QPainter p(&img);
    p.setPen(QColor(200, 200, 200));
    p.drawLine(0, 4, 799, 4);
    return ui::Picture(img);
}

ui::Picture infoIcon(bool orangeIcon)
{
    QImage img = blank(20, 20, qRgba(0, 0, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(orangeIcon ? orange : grey));
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 18, 18);
    p.setPen(Qt::white);
    p.setFont(pixelFont(13, true));
    p.drawText(img.rect(), Qt::AlignCenter, u"i"_s);
    return ui::Picture(img);
}

ui::Picture letterIcon(QChar letter)
{
    QImage img = blank(27, 27, qRgba(0, 0, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(grey));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(1, 1, 25, 25, 4, 4);
    p.setPen(Qt::white);
    p.setFont(pixelFont(16, true));
    p.drawText(img.rect(), Qt::AlignCenter, QString(letter));
    return ui::Picture(img);
}

} // namespace shell::artwork
