/*
 * Joins names into one phrase, shortens runs of consecutive numbers and picks quotation marks;
 * runsInWords passes its finished pieces to listInWords for joining.
 */
#include "platform/text/words.h"

namespace text {

QString listInWords(const QStringList &names, const QString &conjunction)
{
    // An empty list gives an empty text, and a single name comes back without a conjunction.
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + conjunction + names.back();
}

QString runsInWords(const QStringList &numbers, const std::function<QString(const QString &)> &named)
{
    const auto word = [&named](const QString &number) { return named ? named(number) : number; };
    QStringList parts;
    for (qsizetype i = 0; i < numbers.size();) {
        bool ok = false;
        const qlonglong first = numbers[i].toLongLong(&ok);
        qsizetype end = i + 1;
        // Each number must equal first plus its offset: with 1, 2, 3, 5 the loop stops at end = 3,
        // giving "1 a 3 y 5". A repeated or non-numeric entry ends the run.
        for (bool next = ok; next && end < numbers.size(); ++end)
            if (numbers[end].toLongLong(&next) != first + (end - i) || !next)
                break;
        if (end - i >= 3) {
            parts << QStringLiteral("%1 a %2").arg(word(numbers[i]), word(numbers[end - 1]));
            i = end;
        } else {
            parts << word(numbers[i++]);
        }
    }
    return listInWords(parts);
}

QString quotedText(const QString &text)
{
    if (!text.contains(u'\u00ab') && !text.contains(u'\u00bb'))
        return QChar(u'\u00ab') + text + QChar(u'\u00bb');
    if (!text.contains(u'\u201c') && !text.contains(u'\u201d'))
        return QChar(u'\u201c') + text + QChar(u'\u201d');
    return QChar(u'\u2018') + text + QChar(u'\u2019');
}

} // namespace text
