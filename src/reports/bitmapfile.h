#pragma once

// A page as a 24-bit Windows bitmap file, written row by row from the drawn image, so that no
// second copy of the page is made.

#include <QImage>
#include <QString>

class QIODevice;

namespace reports {

// False with the device's reason when it refuses the bytes.
bool writeBmp24(const QImage &image, QIODevice &device, QString *why);

} // namespace reports
