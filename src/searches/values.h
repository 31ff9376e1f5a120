#pragma once

// Reading the numbers of the combination tables without ending the program on a damaged row.

#include "platform/db/database.h"

#include <optional>

namespace searches {

// The number a field holds, or spells as a text; nothing for Null, the empty text or a text
// that spells no number.
std::optional<double> numberOf(const db::Value &value);

// That number as a 16-bit value (halves to the even neighbour); nothing when the field holds no
// number or one outside -32768..32767.
std::optional<int> int16Of(const db::Value &value);

} // namespace searches
