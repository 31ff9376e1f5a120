#include "shell/hiddencharacters.h"

#include <QList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

struct Name
{
    char32_t c;
    const char16_t *one;
    const char16_t *many;
    bool withCode; // the code is told too: the name alone does not tell it apart
};

// The characters a catalogue most often brings from another program; the others by their kind.
constexpr Name names[] = {
    {0x0009, u"un tabulador", u"tabuladores", false},
    {0x000A, u"un salto de línea", u"saltos de línea", false},
    {0x000D, u"un retorno de carro", u"retornos de carro", false},
    {0x000B, u"un tabulador vertical", u"tabuladores verticales", true},
    {0x000C, u"un salto de página", u"saltos de página", true},
    {0x00A0, u"un espacio de no separación", u"espacios de no separación", true},
    {0x00AD, u"un guion opcional", u"guiones opcionales", true},
    {0x200B, u"un espacio de anchura cero", u"espacios de anchura cero", true},
    {0x202F, u"un espacio estrecho de no separación", u"espacios estrechos de no separación", true},
    {0x2028, u"un separador de línea", u"separadores de línea", true},
    {0x2029, u"un separador de párrafo", u"separadores de párrafo", true},
    {0xFEFF, u"una marca de orden de bytes", u"marcas de orden de bytes", true},
};

QString named(char32_t c, qsizetype count)
{
    const auto *known = std::find_if(std::begin(names), std::end(names), [c](const Name &n) { return n.c == c; });
    QString one;
    QString many;
    bool withCode = true;
    if (known != std::end(names)) {
        one = QString::fromUtf16(known->one);
        many = QString::fromUtf16(known->many);
        withCode = known->withCode;
    } else if (QChar::category(c) == QChar::Other_Control) {
        one = u"un carácter de control"_s;
        many = u"caracteres de control"_s;
    } else if (QChar::category(c) == QChar::Other_Format) {
        one = u"un carácter de formato invisible"_s;
        many = u"caracteres de formato invisibles"_s;
    } else {
        one = u"un espacio distinto del normal"_s;
        many = u"espacios distintos del normal"_s;
    }
    QString text = count == 1 ? one : QString::number(count) + u' ' + many;
    if (withCode)
        text += u", U+"_s + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
    return text;
}

QList<char32_t> codePoints(const QString &text)
{
    QList<char32_t> points;
    for (const uint c : text.toUcs4())
        points << char32_t(c);
    return points;
}

QString fromCodePoints(const QList<char32_t> &points)
{
    return QString::fromUcs4(points.constData(), points.size());
}

} // namespace

bool isHiddenCharacter(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return c != U' ';
    default:
        return false;
    }
}

BlankFree blankFree(const QString &text)
{
    qsizetype from = 0;
    while (from < text.size() && text[from] == u' ')
        ++from;
    qsizetype to = text.size();
    while (to > from && text[to - 1] == u' ')
        --to;
    return {from, to};
}

QString readableText(const QString &text)
{
    QList<char32_t> kept = codePoints(text);
    kept.removeIf(isHiddenCharacter);
    const QString readable = fromCodePoints(kept);
    const BlankFree span = blankFree(readable);
    return readable.mid(span.from, span.to - span.from);
}

QString hiddenCharactersIn(const QString &text, const QString &needed)
{
    const QList<char32_t> points = codePoints(text);
    QList<qsizetype> at; // where the hidden characters are
    QList<char32_t> kept;
    QList<char32_t> seen; // in the order met
    QList<qsizetype> counts;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (!isHiddenCharacter(points[i])) {
            kept << points[i];
            continue;
        }
        at << i;
        if (const qsizetype k = seen.indexOf(points[i]); k >= 0) {
            ++counts[k];
        } else {
            seen << points[i];
            counts << 1;
        }
    }
    if (at.isEmpty())
        return {};

    QStringList each;
    for (qsizetype k = 0; k < seen.size(); ++k)
        each << named(seen[k], counts[k]);
    // A code told after a name closes with a comma before the next name ("…, U+00A0, y un tabulador").
    QString which;
    for (qsizetype k = 0; k < each.size(); ++k) {
        if (k > 0)
            which += k == each.size() - 1 ? (each[k - 1].contains(u"U+"_s) ? u", y "_s : u" y "_s) : u", "_s;
        which += each[k];
    }
    const QString rest = fromCodePoints(kept);
    if (rest.trimmed().isEmpty())
        return u"tiene solo %1%2, %3"_s.arg(which, rest.isEmpty() ? QString() : u" y espacios en blanco"_s, needed);

    // A hidden character is at the start (or end) when only hidden ones come before (after) it.
    const qsizetype leading = std::find_if_not(points.begin(), points.end(), isHiddenCharacter) - points.begin();
    const qsizetype trailing = std::find_if_not(points.rbegin(), points.rend(), isHiddenCharacter) - points.rbegin();
    const bool atStart = leading > 0;
    const bool atEnd = trailing > 0;
    const bool inside = at.size() > leading + trailing;
    const QString comma = each.back().contains(u"U+"_s) ? u","_s : QString();
    if (!inside)
        return u"tiene %1%2 %3 del texto \u00ab%4\u00bb"_s.arg(
            which, comma, atStart && atEnd ? u"al principio y al final"_s : atStart ? u"al principio"_s : u"al final"_s,
            rest);
    if (at.size() == 1)
        return u"tiene %1%2 entre \u00ab%3\u00bb y \u00ab%4\u00bb"_s.arg(
            which, comma, fromCodePoints(points.mid(0, at[0])), fromCodePoints(points.mid(at[0] + 1)));
    return u"tiene %1%2 en el texto \u00ab%3\u00bb"_s.arg(which, comma, rest);
}

} // namespace shell
