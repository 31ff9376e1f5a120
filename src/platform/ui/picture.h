#pragma once

#include <QImage>
#include <QString>

namespace ui {

// A picture held by a control; a null picture is "none".
class Picture
{
public:
    Picture() = default;
    explicit Picture(QImage image)
        : m_image(std::move(image))
    {
    }

    bool isNull() const { return m_image.isNull(); }
    const QImage &image() const { return m_image; }
    QImage &image() { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    bool operator==(const Picture &other) const { return m_image.cacheKey() == other.m_image.cacheKey(); }

private:
    QImage m_image;
};

// Loads a picture file (JPEG, GIF, BMP, PNG). A missing or unreadable file gives a null picture.
Picture loadPicture(const QString &path);

} // namespace ui
