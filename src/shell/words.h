#pragma once

// How the program writes catalogue values and lists of names in its texts.

#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace shell {

// A value as the notice shows it: a real number in its shortest form, Null as nothing.
inline QString valueText(const db::Value &value)
{
    if (value.type() == db::Value::Type::Real)
        return QString::number(value.toDouble(), 'g', 15);
    return value.textOrEmpty();
}

// "Campo1", "Campo1 y Campo2", "Campo1, Campo2 y Campo4"; with the conjunction " o ", "B, C o D".
inline QString listInWords(const QStringList &names, const QString &conjunction = QStringLiteral(" y "))
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + conjunction + names.back();
}

} // namespace shell
