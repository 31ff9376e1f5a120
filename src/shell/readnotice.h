#pragma once

// The start-up notice of a catalogue that could not be read: each reason a read can fail, worded
// once, with the file it concerns and what the user can do about it.

#include "platform/db/readfailure.h"

#include <QString>

namespace shell {

QString readNotice(const db::ReadFailure &failure);

} // namespace shell
