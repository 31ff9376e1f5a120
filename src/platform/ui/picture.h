#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace ui {

// A picture held by a control; a null picture is "none". A picture may come from a file whose
// header has been read but whose pixels are decoded only when first drawn or asked for, so that
// start-up does not decode the faces of tabs nobody opens. Copies share one decoded image.
// Pictures are used on the window thread only.
class Picture
{
public:
    Picture() = default;
    explicit Picture(QImage image)
        : m_image(std::move(image))
    {
    }

    // A picture of a file whose header gave this size; its pixels are read on first use (an
    // empty image if the file can no longer be read then).
    static Picture fromFile(const QString &path, QSize size);

    bool isNull() const { return !m_file && m_image.isNull(); }
    const QImage &image() const;
    QImage &image(); // for drawing on the picture: it then holds its own pixels
    int width() const { return m_file ? m_file->size.width() : m_image.width(); }
    int height() const { return m_file ? m_file->size.height() : m_image.height(); }
    bool decoded() const { return !m_file || m_file->decoded; }
    // The same picture: one file picture and its copies, or images sharing their pixels.
    bool operator==(const Picture &other) const;

private:
    struct File
    {
        QString path;
        QSize size;
        QImage image;
        bool decoded = false;
    };
    QImage m_image;
    std::shared_ptr<File> m_file;
};

// Loads a picture file (JPEG, GIF, BMP, PNG). A missing or unreadable file gives a null picture.
Picture loadPicture(const QString &path);

} // namespace ui
