#pragma once

// SQLite's own check of a whole database image: every page, and every index against its table.
// Nothing blinds it: rows that break a rule their table declares (NOT NULL, CHECK, a type) are not
// damage and do not count towards a limit, and an index in an order of texts or a function this
// program does not know is checked with a stand-in for the check alone, only that index's order
// left unjudged.

#include <QString>

#include <optional>

namespace db::read {

// What SQLite found damaged in the `size` bytes at `bytes` (a database image, read where it lies);
// nothing when it found every page and index whole.
std::optional<QString> damageIn(const unsigned char *bytes, qint64 size);

} // namespace db::read
