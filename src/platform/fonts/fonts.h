#pragma once

// The designed fonts (verdana, arial, Myriad Pro, MS Sans Serif) are not on a Linux machine:
// each designed name is drawn in one installed free family, so that nothing depends on what
// fontconfig happens to pick. Sizes are points drawn at their pixel size for 96 dots per inch.

#include <QFont>
#include <QString>

namespace fonts {

// The installed family that stands for a designed font name (any case).
QString family(const QString &designed);

// The pixel size of a point size at 96 dots per inch, at least 1.
int pixelSize(double points);

// A font of a designed name and point size, at its pixel size for 96 dots per inch.
QFont font(const QString &designed, double points, bool bold = false, bool italic = false,
           bool underline = false);

} // namespace fonts
