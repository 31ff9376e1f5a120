#include "platform/ui/picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace ui {

Picture loadPicture(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    return Picture(std::move(image));
}

} // namespace ui
