#include "platform/fonts/fonts.h"


#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fonts {

QString family(const QString &designed)
{
    const QString name = designed.trimmed().toLower();
    // Liberation Sans has Arial's metrics. For verdana and Myriad Pro the families were chosen by
    // measuring the program's own texts in their designed boxes (tools/fontfit): Liberation Sans
    // fits the most verdana texts (the long step titles among them), Cabin the most Myriad Pro
    // texts of the families of normal width.
    if (name == u"arial"_s || name == u"verdana"_s)
        return u"Liberation Sans"_s;
    if (name == u"myriad pro"_s)
        return u"Cabin"_s;
    return u"DejaVu Sans"_s;
}

int pixelSize(double points)
{
    return std::max(1, int(std::lround(points * 96.0 / 72.0)));
}

QFont font(const QString &designed, double points, bool bold, bool italic, bool underline)
{
    QFont f(family(designed));
    f.setPixelSize(pixelSize(points));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

} // namespace fonts
