#include "shell/artwork.h"

#include <QPainter>

#include <algorithm>

#include <cstddef>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

// Written by makepictures into the build folder (storedpictures.cpp).
namespace shell::artwork::storeddata {
struct Entry
{
    const char *name;
    const unsigned char *data;
    std::size_t size;
};
extern const Entry entries[];
extern const std::size_t entryCount;
} // namespace shell::artwork::storeddata

namespace shell::artwork {

ui::Picture stored(const QString &name)
{
    const QByteArray key = name.toUtf8();
    for (std::size_t i = 0; i < storeddata::entryCount; ++i) {
        const storeddata::Entry &e = storeddata::entries[i];
        if (key == e.name)
            return ui::Picture(QImage::fromData(e.data, int(e.size), "PNG"));
    }
    return {};
}

ui::Picture messagePanel(int height)
{
    const ui::Picture stock = stored(u"panel"_s);
    const QImage &panel = stock.image();
    // The rows below the sign hold only the frame and the rule: the bottom ones, which close the
    // frame, stay at the bottom, and one of the rows above them fills or gives up the difference.
    constexpr int bottom = 20;
    if (panel.isNull() || height <= 0 || height == panel.height() || height < 2 * bottom)
        return stock;
    const int top = std::min(panel.height(), height) - bottom;
    const int middle = panel.height() - bottom;
    QImage sized(panel.width(), height, panel.format());
    QPainter p(&sized);
    p.drawImage(0, 0, panel, 0, 0, panel.width(), top);
    for (int y = top; y < height - bottom; ++y)
        p.drawImage(0, y, panel, 0, middle, panel.width(), 1);
    p.drawImage(0, height - bottom, panel, 0, middle, panel.width(), bottom);
    return ui::Picture(sized);
}

ui::Picture buttonFace(const QString &text, bool orange)
{
    const ui::Picture p = stored(u"button-"_s + text + (orange ? QString() : u"-grey"_s));
    return p.isNull() ? stored(u"button-"_s + text) : p;
}

ui::Picture footerBand()
{
    return stored(u"footer"_s);
}

ui::Picture infoIcon(bool orange)
{
    return stored(orange ? u"info-orange"_s : u"info-grey"_s);
}

ui::Picture letterIcon(QChar letter)
{
    return stored(u"letter-"_s + letter);
}

ui::Picture typeGrid(const QString &name)
{
    return stored(u"grid-"_s + name);
}

} // namespace shell::artwork
