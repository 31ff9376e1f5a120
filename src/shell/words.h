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

// Numbers in words, each run of three or more that follow one another by its ends ("1 a 108, 110
// y 112"); anything else as it is.
inline QString runsInWords(const QStringList &numbers)
{
    QStringList parts;
    for (qsizetype i = 0; i < numbers.size();) {
        bool ok = false;
        const qlonglong first = numbers[i].toLongLong(&ok);
        qsizetype end = i + 1;
        for (bool next = ok; next && end < numbers.size(); ++end)
            if (numbers[end].toLongLong(&next) != first + (end - i) || !next)
                break;
        if (end - i >= 3) {
            parts << QStringLiteral("%1 a %2").arg(numbers[i], numbers[end - 1]);
            i = end;
        } else {
            parts << numbers[i++];
        }
    }
    return listInWords(parts);
}

// A catalogue text quoted so that a reader sees where it ends: in « », or, where it holds one of
// them, in “ ” (the quotes Spanish writes inside « »), or else in ‘ ’.
inline QString quotedText(const QString &text)
{
    if (!text.contains(u'\u00ab') && !text.contains(u'\u00bb'))
        return QChar(u'\u00ab') + text + QChar(u'\u00bb');
    if (!text.contains(u'\u201c') && !text.contains(u'\u201d'))
        return QChar(u'\u201c') + text + QChar(u'\u201d');
    return QChar(u'\u2018') + text + QChar(u'\u2019');
}

} // namespace shell
