#include "shell/hiddencharacters.h"
#include "shell/words.h"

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

// The characters a catalogue most often brings from another program, and the marks; the others by
// their kind.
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
    // The marks of the letters a catalogue's Spanish texts use, written apart from their letter.
    {0x0301, u"una tilde escrita aparte", u"tildes escritas aparte", true},
    {0x0300, u"un acento grave escrito aparte", u"acentos graves escritos aparte", true},
    {0x0302, u"un acento circunflejo escrito aparte", u"acentos circunflejos escritos aparte", true},
    {0x0303, u"una virgulilla escrita aparte", u"virgulillas escritas aparte", true},
    {0x0308, u"una diéresis escrita aparte", u"diéresis escritas aparte", true},
    {0x0327, u"una cedilla escrita aparte", u"cedillas escritas aparte", true},
};

QString codeOf(char32_t c)
{
    return u"U+"_s + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

// "un tabulador", "2 espacios de no separación, U+00A0": the name of `c`, its own or else its
// `kind`'s, counted.
QString named(char32_t c, const Name &kind, qsizetype count)
{
    const auto *found = std::find_if(std::begin(names), std::end(names), [c](const Name &n) { return n.c == c; });
    const Name &name = found != std::end(names) ? *found : kind;
    QString text = count == 1 ? QString::fromUtf16(name.one) : QString::number(count) + u' ' + QString::fromUtf16(name.many);
    if (name.withCode)
        text += u", "_s + codeOf(c);
    return text;
}

QString hiddenNamed(char32_t c, qsizetype count)
{
    const Name kind = QChar::category(c) == QChar::Other_Control ? Name{c, u"un carácter de control", u"caracteres de control", true}
                      : QChar::category(c) == QChar::Other_Format
                          ? Name{c, u"un carácter de formato invisible", u"caracteres de formato invisibles", true}
                          : Name{c, u"un espacio distinto del normal", u"espacios distintos del normal", true};
    return named(c, kind, count);
}

bool isMark(char32_t c)
{
    const QChar::Category kind = QChar::category(c);
    return kind == QChar::Mark_NonSpacing || kind == QChar::Mark_SpacingCombining || kind == QChar::Mark_Enclosing;
}

QString fromCodePoints(const QList<char32_t> &points)
{
    return QString::fromUcs4(points.constData(), points.size());
}

} // namespace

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

QString separateMarksIn(const QString &text)
{
    if (text.normalized(QString::NormalizationForm_C) == text)
        return {};
    const QList<char32_t> points = codePoints(text);
    const auto word = [&points](qsizetype at) {
        const auto inWord = [](char32_t c) { return QChar::isLetterOrNumber(c) || isMark(c); };
        qsizetype from = at;
        while (from > 0 && inWord(points[from - 1]))
            --from;
        qsizetype to = at;
        while (to < points.size() && inWord(points[to]))
            ++to;
        return fromCodePoints(points.mid(from, to - from));
    };
    QList<char32_t> marks; // the marks NFC puts into their letters, in the order met
    QList<QStringList> places;
    QStringList others; // other characters NFC writes otherwise
    // Each letter with the marks after it, as NFC composes them.
    for (qsizetype from = 0; from < points.size();) {
        qsizetype to = from + 1;
        while (to < points.size() && QChar::combiningClass(points[to]) != 0)
            ++to;
        const QString piece = fromCodePoints(points.mid(from, to - from));
        const QString composed = piece.normalized(QString::NormalizationForm_C);
        if (piece != composed) {
            const QList<char32_t> kept = codePoints(composed);
            bool absorbed = false;
            for (qsizetype i = from + 1; i < to; ++i) {
                if (!isMark(points[i]) || kept.contains(points[i]))
                    continue;
                absorbed = true;
                qsizetype k = marks.indexOf(points[i]);
                if (k < 0) {
                    k = marks.size();
                    marks << points[i];
                    places << QStringList();
                }
                const QString letter = u"la \u00ab%1\u00bb"_s.arg(fromCodePoints({points[from]}));
                const QString inWord = word(from);
                places[k] << (inWord == text ? letter : u"%1 de \u00ab%2\u00bb"_s.arg(letter, inWord));
            }
            if (!absorbed) {
                QStringList codes;
                for (const char32_t c : points.mid(from, to - from))
                    codes << codeOf(c);
                QStringList composedCodes;
                for (const char32_t c : kept)
                    composedCodes << codeOf(c);
                others << QString(u"\u00ab%1\u00bb, %2, que "_s + QStringView(composedFormWords)
                                  + u" se escribe \u00ab%3\u00bb, %4"_s)
                              .arg(piece, listInWords(codes), composed, listInWords(composedCodes));
            }
        }
        from = to;
    }
    QStringList each;
    for (qsizetype k = 0; k < marks.size(); ++k)
        each << named(marks[k],
                      {marks[k], u"un signo diacrítico escrito aparte", u"signos diacríticos escritos aparte", true},
                      places[k].size())
                    + u", tras "_s + listInWords(places[k]);
    each << others;
    if (each.isEmpty()) // composed across letters, as Hangul's syllables are
        return QString(u"tiene el texto \u00ab%1\u00bb, que "_s + QStringView(composedFormWords) + u" se escribe de otro modo"_s)
            .arg(text);
    // A mark told at several places closes with a comma before the last ("…de «acústica», y una diéresis").
    const qsizetype beforeLast = each.size() - 2;
    const QString which = listInWords(
        each, beforeLast >= 0 && beforeLast < marks.size() && places[beforeLast].size() > 1 ? u", y "_s : u" y "_s);
    // A code told last closes with a comma, as hiddenCharactersIn's do.
    return u"tiene %1%2 en el texto \u00ab%3\u00bb"_s.arg(which, others.isEmpty() ? QString() : u","_s, text);
}

QString hiddenCharactersIn(const QString &text, const QString &needed)
{
    const QList<char32_t> points = codePoints(text);
    QList<qsizetype> at; // where the hidden characters are
    QList<char32_t> seen; // in the order met
    QList<qsizetype> counts;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (!isHiddenCharacter(points[i]))
            continue;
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
        each << hiddenNamed(seen[k], counts[k]);
    // A code told after a name closes with a comma before the last name ("…, U+00A0, y un tabulador").
    const QString which = listInWords(each, each.size() > 1 && each[each.size() - 2].contains(u"U+"_s) ? u", y "_s : u" y "_s);
    // As the maker saves it: a blank where one separated two words (text::withoutHiddenCharacters).
    const QString rest = text::withoutHiddenCharacters(text);
    if (rest.trimmed().isEmpty())
        return u"tiene solo %1%2, %3"_s.arg(which, rest.isEmpty() ? QString() : u" y espacios en blanco"_s, needed);

    // A hidden character is at the start (or end) when only blanks and hidden ones come before (after) it.
    const auto blankOrHidden = [](char32_t c) { return c == U' ' || isHiddenCharacter(c); };
    const qsizetype first = std::find_if_not(points.begin(), points.end(), blankOrHidden) - points.begin();
    const qsizetype last = points.size() - (std::find_if_not(points.rbegin(), points.rend(), blankOrHidden) - points.rbegin());
    const bool atStart = at.front() < first;
    const bool atEnd = at.back() >= last;
    QList<qsizetype> inside;
    for (const qsizetype i : at)
        if (i > first && i < last)
            inside << i;
    const QString comma = each.back().contains(u"U+"_s) ? u","_s : QString();
    if (inside.isEmpty())
        return u"tiene %1%2 %3 del texto \u00ab%4\u00bb"_s.arg(
            which, comma, atStart && atEnd ? u"al principio y al final"_s : atStart ? u"al principio"_s : u"al final"_s,
            rest);
    const bool blank = std::any_of(inside.begin(), inside.end(), [&points](qsizetype i) { return readsAsBlank(points[i]); });
    // One run of them, a line break written as a carriage return and a line feed too, is told by what it stands between.
    if (inside.size() == at.size() && at.back() - at.front() + 1 == at.size())
        return u"tiene %1%2 entre \u00ab%3\u00bb y \u00ab%4\u00bb%5"_s.arg(
            which, comma, fromCodePoints(points.mid(0, at.front())), fromCodePoints(points.mid(at.back() + 1)),
            blank ? u", en lugar de un espacio en blanco"_s : QString());
    return u"tiene %1%2 en el texto \u00ab%3\u00bb%4"_s.arg(
        which, comma, rest, blank ? u", con un espacio en blanco en su lugar entre palabras"_s : QString());
}

ShownText shownText(QByteArrayView bytes)
{
    ShownText shown;
    text::readBytes(
        bytes,
        [&shown](char32_t c) {
            if (isHiddenCharacter(c)) {
                shown.text += u'[' + codeOf(c) + u']';
                shown.marked = true;
            } else {
                shown.text += QString::fromUcs4(&c, 1);
            }
        },
        [&shown](QByteArrayView run) {
            shown.text += u'[' + text::hexBytes(run) + u']';
            shown.marked = true;
        });
    return shown;
}

} // namespace shell
