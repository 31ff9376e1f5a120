#include "shell/hiddencharacters.h"
#include "shell/words.h"

#include <QList>
#include <QStringDecoder>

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

// The length of the UTF-8 sequence that starts at b[i] (RFC 3629), or 0 where no valid one does:
// a byte no sequence starts with, a sequence cut short, an overlong form, an encoded surrogate or
// a code past U+10FFFF.
qsizetype sequenceAt(const unsigned char *b, qsizetype n, qsizetype i)
{
    const unsigned char c = b[i];
    if (c < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xbf;
    if (c >= 0xc2 && c <= 0xdf) {
        length = 2;
    } else if (c >= 0xe0 && c <= 0xef) {
        length = 3;
        low = c == 0xe0 ? 0xa0 : 0x80;
        high = c == 0xed ? 0x9f : 0xbf;
    } else if (c >= 0xf0 && c <= 0xf4) {
        length = 4;
        low = c == 0xf0 ? 0x90 : 0x80;
        high = c == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    if (i + length > n || b[i + 1] < low || b[i + 1] > high)
        return 0;
    for (qsizetype k = 2; k < length; ++k)
        if (b[i + k] < 0x80 || b[i + k] > 0xbf)
            return 0;
    return length;
}

// The bytes in order: each character, and each run of bytes that are not UTF-8 as one piece.
template<typename OnCharacter, typename OnRun>
void readBytes(QByteArrayView bytes, OnCharacter character, OnRun run)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype runStart = -1;
    for (qsizetype i = 0; i < n;) {
        const qsizetype length = sequenceAt(b, n, i);
        if (length == 0) {
            if (runStart < 0)
                runStart = i;
            ++i;
            continue;
        }
        if (runStart >= 0) {
            run(bytes.sliced(runStart, i - runStart));
            runStart = -1;
        }
        char32_t c = length == 1 ? b[i] : length == 2 ? b[i] & 0x1f : length == 3 ? b[i] & 0x0f : b[i] & 0x07;
        for (qsizetype k = 1; k < length; ++k)
            c = (c << 6) | (b[i + k] & 0x3f);
        character(c);
        i += length;
    }
    if (runStart >= 0)
        run(bytes.sliced(runStart));
}

QString hexBytes(QByteArrayView run)
{
    return QString::fromLatin1(run.toByteArray().toHex(' ').toUpper());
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

bool isCatalogueCharacter(char32_t c)
{
    return !isHiddenCharacter(c) && c != QChar::ReplacementCharacter;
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
        each << hiddenNamed(seen[k], counts[k]);
    // A code told after a name closes with a comma before the last name ("…, U+00A0, y un tabulador").
    const QString which = listInWords(each, each.size() > 1 && each[each.size() - 2].contains(u"U+"_s) ? u", y "_s : u" y "_s);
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

QStringList bytesNotUtf8(QByteArrayView bytes)
{
    QStringList runs;
    readBytes(bytes, [](char32_t) {}, [&runs](QByteArrayView run) { runs << hexBytes(run); });
    return runs;
}

QString utf16Text(QByteArrayView bytes)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return {};
    const qsizetype pairs = bytes.size() / 2;
    qsizetype highZeros = 0; // pairs whose second byte is 00, as Latin letters in little-endian
    qsizetype lowZeros = 0;  // pairs whose first byte is 00
    for (qsizetype i = 0; i < pairs; ++i) {
        highZeros += bytes[2 * i + 1] == '\0';
        lowZeros += bytes[2 * i] == '\0';
    }
    QStringDecoder::Encoding encoding = highZeros >= lowZeros ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
    if (bytes.startsWith("\xFF\xFE")) {
        encoding = QStringDecoder::Utf16LE;
    } else if (bytes.startsWith("\xFE\xFF")) {
        encoding = QStringDecoder::Utf16BE;
    } else {
        // Without a byte-order mark (which UTF-8 never begins with), UTF-16 shows as a 00 on one side
        // of most pairs, beside each Latin letter, whatever the other characters. Bytes that are
        // UTF-8 need two such pairs: a single letter or key and a NUL ("C", "lho") read either way,
        // and a catalogue in UTF-8 is far likelier to hold a stray NUL than one value in UTF-16.
        const qsizetype zeros = std::max(highZeros, lowZeros);
        if (highZeros == lowZeros || zeros * 2 <= pairs || (zeros < 2 && bytesNotUtf8(bytes).isEmpty()))
            return {};
    }
    QStringDecoder decoder(encoding); // drops the byte-order mark
    const QString text = decoder(bytes);
    if (decoder.hasError() || text.isEmpty() || !text.isValidUtf16())
        return {};
    const QList<char32_t> points = codePoints(text);
    if (!std::all_of(points.begin(), points.end(), isCatalogueCharacter))
        return {};
    return text;
}

ShownText shownText(QByteArrayView bytes)
{
    ShownText shown;
    readBytes(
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
            shown.text += u'[' + hexBytes(run) + u']';
            shown.marked = true;
        });
    return shown;
}

} // namespace shell
