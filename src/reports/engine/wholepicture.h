#pragma once

// Whether a picture file holds its whole picture. A JPEG, BMP or GIF cut short decodes without an
// error, as a picture whose lower part is grey, so the file's structure is checked to its end.

#include <QByteArray>

namespace reports {

// False for a JPEG, BMP or GIF whose data ends before the picture does; true for a whole one
// and for every other kind of file (their readers fail on a short file by themselves).
bool pictureIsWhole(const QByteArray &bytes);

} // namespace reports
