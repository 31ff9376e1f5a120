#pragma once

// The covering step's picture: a section through the storeys of the building, each storey's
// false ceiling and floating floor drawn in the colour of its key on the step.

#include "description.h"

#include <QImage>

namespace makepictures {

QImage storeySection(const Block &block);

} // namespace makepictures
