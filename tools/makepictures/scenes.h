#pragma once

// Pictures of one kind each (data/pictures/pictures.txt): lines, icons, buttons, logos,
// backgrounds, covers, building types, intros, step illustrations, installation-room
// configurations and the report step.

#include "description.h"

#include <QImage>

namespace makepictures {

// Draws the block's picture; throws DescriptionError for an unknown kind or a missing key.
QImage drawScene(const Block &block);

} // namespace makepictures
