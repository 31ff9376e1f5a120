#pragma once

// How the start-up check of the database writes values and column names in its notices.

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

// "Campo1", "Campo1 y Campo2", "Campo1, Campo2 y Campo4".
inline QString columnList(const QStringList &columns)
{
    if (columns.size() < 2)
        return columns.join(QString());
    return columns.mid(0, columns.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ") + columns.back();
}

} // namespace shell
