#pragma once

// The pictures stored with the windows: message panel, footer band, info icons, small button
// faces, and the grids drawn behind the type buttons of steps 2 to 5.

#include "description.h"

#include <QImage>

namespace makepictures {

QImage drawDesign(const Block &block, const std::vector<FaceSpec> &faces);

} // namespace makepictures
