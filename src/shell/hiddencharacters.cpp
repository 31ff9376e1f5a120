#include "shell/hiddencharacters.h"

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

QString codeOf(char32_t c)
{
    return u"U+"_s + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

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
        text += u", "_s + codeOf(c);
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

// A character a catalogue's texts are written with: Latin letters (with their accents), digits,
// signs and the typographer's dashes, quotes and symbols; no hidden one. Bytes that spell anything
// else in UTF-16 (CJK ideographs, say) are no text of a catalogue.
bool isCatalogueCharacter(char32_t c)
{
    if (isHiddenCharacter(c))
        return false;
    return c < 0x0250 || (c >= 0x2010 && c <= 0x205E) || c == 0x20AC || c == 0x2122;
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

QStringList bytesNotUtf8(QByteArrayView bytes)
{
    QStringList runs;
    readBytes(bytes, [](char32_t) {}, [&runs](QByteArrayView run) { runs << hexBytes(run); });
    return runs;
}

QString utf16Text(QByteArrayView bytes)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0 || !bytes.contains('\0'))
        return {};
    // Bytes that are UTF-8 text are read as UTF-8, a 00 among them as the character U+0000 ("C" or
    // "lho" and a NUL), whatever their length. They are UTF-16 only where they begin with a
    // byte-order mark (which UTF-8 never does), are not UTF-8, or hold a 00 in every pair, on the
    // same side: a text of at least two Latin letters in UTF-16, which as UTF-8 would be a NUL
    // after each letter. A single letter and a NUL reads either way, and a catalogue in UTF-8 is
    // far likelier to hold a stray NUL than one value in UTF-16.
    const bool bom = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    const qsizetype pairs = bytes.size() / 2;
    qsizetype highZeros = 0; // pairs whose second byte is 00, as Latin letters in little-endian
    qsizetype lowZeros = 0;  // pairs whose first byte is 00
    for (qsizetype i = 0; i < pairs; ++i) {
        highZeros += bytes[2 * i + 1] == '\0';
        lowZeros += bytes[2 * i] == '\0';
    }
    const bool latinPairs = pairs >= 2 && (highZeros == pairs || lowZeros == pairs);
    if (!bom && !latinPairs && bytesNotUtf8(bytes).isEmpty())
        return {};
    QStringDecoder::Encoding encoding = highZeros >= lowZeros ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
    if (bytes.startsWith("\xFF\xFE"))
        encoding = QStringDecoder::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        encoding = QStringDecoder::Utf16BE;
    QStringDecoder decoder(encoding); // drops the byte-order mark
    const QString text = decoder(bytes);
    if (decoder.hasError() || text.isEmpty() || !text.isValidUtf16() || text.contains(QChar::ReplacementCharacter))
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
