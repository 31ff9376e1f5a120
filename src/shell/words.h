#pragma once

// How the program writes lists of names in its texts.

#include "platform/db/database.h"
#include "platform/text/words.h"

#include <QString>

namespace shell {

using text::listInWords;
using text::quotedText;
using text::runsInWords;

} // namespace shell
