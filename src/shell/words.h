#pragma once

// How the program writes catalogue values and lists of names in its texts.

#include "platform/db/database.h"
#include "platform/text/words.h"

#include <QString>

namespace shell {

// A value as the notice shows it: a real number in its shortest form, Null as nothing.
inline QString valueText(const db::Value &value)
{
    if (value.type() == db::Value::Type::Real)
        return QString::number(value.toDouble(), 'g', 15);
    return value.textOrEmpty();
}

using text::listInWords;
using text::quotedText;
using text::runsInWords;

} // namespace shell
