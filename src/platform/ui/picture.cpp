/*
 * Puts off decoding picture files: a file picture carries a path and a size, and its first const
 * read decodes the pixels into a block its copies share. The non-const accessor first takes the
 * image out of that block.
 */
#include "platform/ui/picture.h"

#include <QFileInfo>
#include <QImageReader>

#include <utility>

namespace ui {

Picture Picture::fromFile(const QString &path, QSize size)
{
    Picture p;
    p.m_file = std::make_shared<File>();
    p.m_file->path = path;
    p.m_file->size = size;
    return p;
}

const QImage &Picture::image() const
{
    if (!m_file)
        return m_image;
    if (!m_file->decoded) {
        // Set before the read, so a file that fails to decode is not tried again at each draw.
        m_file->decoded = true;
        QImageReader reader(m_file->path);
        reader.setDecideFormatFromContent(true);
        m_file->image = reader.read();
    }
    return m_file->image;
}

QImage &Picture::image()
{
    if (m_file) {
        m_image = std::as_const(*this).image();
        m_file.reset();
    }
    return m_image;
}

bool Picture::operator==(const Picture &other) const
{
    if (m_file && other.m_file)
        return m_file == other.m_file;
    return image().cacheKey() == other.image().cacheKey();
}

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
