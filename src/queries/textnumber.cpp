/*
 * Turns typed text into doubles, rounds them to whole numbers and writes them back as text;
 * leadingNumber and numberText are not inverses, since the first stops at the comma the second
 * writes.
 */
#include "queries/textnumber.h"

#include <cmath>
#include <limits>

namespace queries {

double leadingNumber(const QString &text)
{
    QString number;
    bool digits = false;
    bool point = false;
    for (const QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n')
            continue;
        // A sign counts only before anything else is kept, so "3-2" reads as 3.
        if ((c == u'-' || c == u'+') && number.isEmpty()) {
            number += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            number += c;
            digits = true;
        } else if (c == u'.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    // Too many digits for a double: the number is still that large, not 0.
    if (!ok && std::isinf(value))
        return value;
    return ok ? value : 0;
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    // Exactly half: an odd floor moves up, also below zero, so -2.5 has floor -3 and gives -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

int toInt16Saturated(double value)
{
    const double rounded = roundHalfEven(value);
    // NaN would fail both range comparisons and reach the int conversion, which is undefined for
    // it.
    if (std::isnan(rounded))
        return 0;
    if (rounded > std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (rounded < std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return int(rounded);
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    QString text = QString::number(value, 'f', 6);
    // The six decimals guarantee a point that stops the trimming: "100.000000" becomes "100.",
    // then "100".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // Tiny negatives such as -0.0000001 round to "-0.000000" and arrive here as "-0".
    if (text == u"-0")
        text = QStringLiteral("0");
    return text.replace(u'.', u',');
}

} // namespace queries
