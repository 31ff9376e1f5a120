#pragma once

// Writing pictures: the format follows the extension (.jpg with Qt, .gif with giflib, .png
// with Qt). A file is written through a temporary name and only when its bytes change, so two
// runs leave identical files and untouched times.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace makepictures {

// The encoded bytes of an image for a file name's extension; throws on an unknown extension.
QByteArray encode(const QImage &image, const QString &fileName);

// Writes the bytes to the path, creating its folders. Returns false on failure.
bool writeFile(const QString &path, const QByteArray &bytes, QString *error);

} // namespace makepictures
