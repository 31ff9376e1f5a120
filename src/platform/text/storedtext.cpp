#include "platform/text/storedtext.h"

#include "platform/db/database.h"

#include <QStringDecoder>

#include <algorithm>

namespace text {

namespace {

// Whether a text read as UTF-8 is one a maker saves as it is: of printable ASCII characters and
// the letters and signs below the marks (U+0300) but U+00A0 and the soft hyphen, which NFC leaves
// alone, without a blank at either end.
bool savedAsRead(QStringView text)
{
    if (!text.isEmpty() && (text.front() == u' ' || text.back() == u' '))
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar q) {
        const char16_t c = q.unicode();
        return (c >= 0x20 && c < 0x7f) || (c > 0xa0 && c < 0x300 && c != 0xad);
    });
}

// Windows-1252's characters for the bytes 80 to 9F, where Latin-1 has control characters; 0 for
// the five it leaves undefined (81, 8D, 8F, 90, 9D).
constexpr char16_t windows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

bool surrogateHalfAt(QByteArrayView bytes, qsizetype i)
{
    const auto at = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    return i + 2 < bytes.size() && at(i) == 0xed && at(i + 1) >= 0xa0 && at(i + 1) <= 0xbf && at(i + 2) >= 0x80
           && at(i + 2) <= 0xbf;
}

char32_t surrogatePairAt(QByteArrayView bytes, qsizetype i)
{
    const auto at = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    if (!surrogateHalfAt(bytes, i) || !surrogateHalfAt(bytes, i + 3) || at(i + 1) > 0xaf || at(i + 4) < 0xb0)
        return 0;
    const char32_t high = 0xd000 | ((at(i + 1) & 0x3f) << 6) | (at(i + 2) & 0x3f);
    const char32_t low = 0xd000 | ((at(i + 4) & 0x3f) << 6) | (at(i + 5) & 0x3f);
    return QChar::surrogateToUcs4(char16_t(high), char16_t(low));
}

bool javaNulAt(QByteArrayView bytes, qsizetype i)
{
    return i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i]) == 0xc0 && static_cast<unsigned char>(bytes[i + 1]) == 0x80;
}

QString windowsText(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (const char32_t sign = surrogatePairAt(bytes, i)) {
            text += QString::fromUcs4(&sign, 1);
            i += 5;
            continue;
        }
        if (surrogateHalfAt(bytes, i)) {
            i += 2;
            continue;
        }
        if (javaNulAt(bytes, i)) {
            ++i;
            continue;
        }
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80 || b > 0x9f)
            text += QChar(char16_t(b));
        else if (windows1252[b - 0x80] != 0)
            text += QChar(windows1252[b - 0x80]);
    }
    return text;
}

BrokenBytes brokenBytes(QByteArrayView bytes)
{
    BrokenBytes broken;
    readBytes(bytes, [](char32_t) {}, [&broken](QByteArrayView run) {
        for (qsizetype i = 0; i < run.size(); ++i) {
            if (surrogateHalfAt(run, i)) {
                broken.halves = true;
                i += 2;
                continue;
            }
            if (javaNulAt(run, i)) {
                broken.javaNul = true;
                ++i;
                continue;
            }
            const auto b = static_cast<unsigned char>(run[i]);
            if (b >= 0x80 && b <= 0x9f && windows1252[b - 0x80] == 0)
                broken.undefined = true;
            else
                broken.windows = true;
        }
    });
    return broken;
}

QString readText(QByteArrayView bytes)
{
    QString read = utf16Text(bytes);
    if (read.isEmpty())
        readBytes(
            bytes, [&read](char32_t c) { read += QString::fromUcs4(&c, 1); },
            [&read](QByteArrayView run) { read += windowsText(run); });
    return read;
}

QList<char32_t> codePoints(const QString &text)
{
    QList<char32_t> points;
    for (const uint c : text.toUcs4())
        points << char32_t(c);
    return points;
}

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

namespace {

bool isVariationSelector(char32_t c)
{
    return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x180B && c <= 0x180D) || c == 0x180F;
}

// Whether the default-ignorable mark at points[i] gives the sign before it a look of its own.
bool drawsWhereItStands(const QList<char32_t> &points, qsizetype i)
{
    if (!isVariationSelector(points[i]) || i == 0)
        return false;
    if (i + 1 < points.size() && points[i + 1] == 0x20E3) // a keycap: the digit, the selector, the keycap
        return true;
    switch (QChar::category(points[i - 1])) {
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return true;
    default:
        break;
    }
    const QChar::Script script = QChar::script(points[i - 1]);
    return script == QChar::Script_Han || script == QChar::Script_Mongolian;
}

} // namespace

bool isHiddenAt(const QList<char32_t> &points, qsizetype i)
{
    return isHiddenCharacter(points[i]) || (isDefaultIgnorable(points[i]) && !drawsWhereItStands(points, i));
}

bool isCatalogueCharacter(char32_t c)
{
    return !isHiddenCharacter(c) && c != QChar::ReplacementCharacter;
}

bool readsAsBlank(char32_t c)
{
    return c != U' ' && QChar::isSpace(c);
}

QString withoutHiddenCharacters(const QString &text)
{
    const QList<char32_t> points = codePoints(text);
    const auto inRun = [&points](qsizetype k) { return points[k] == U' ' || isHiddenAt(points, k); };
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < points.size();) {
        if (!inRun(i)) {
            kept += QString::fromUcs4(&points[i++], 1);
            continue;
        }
        qsizetype end = i;
        bool blank = false;
        for (; end < points.size() && inRun(end); ++end)
            blank = blank || readsAsBlank(points[end]);
        if (blank && i > 0 && end < points.size())
            kept += u' ';
        else
            kept += QString(std::count(points.begin() + i, points.begin() + end, U' '), u' ');
        i = end;
    }
    return kept;
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return count;
}

QString firstCharacters(const QString &text, qsizetype count)
{
    qsizetype i = 0;
    for (; i < text.size() && count > 0; ++i, --count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return text.left(i);
}

QString hexBytes(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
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
    // A hidden character is what a maker's text may hold; a control character but those that read
    // as a blank is what other bytes spell in UTF-16.
    const QList<char32_t> points = codePoints(text);
    if (!std::all_of(points.begin(), points.end(), [](char32_t c) {
            return isCatalogueCharacter(c) || readsAsBlank(c)
                   || (isHiddenCharacter(c) && QChar::category(c) != QChar::Other_Control);
        }))
        return {};
    return text;
}

QString savedText(QByteArrayView bytes)
{
    const QString kept = withoutHiddenCharacters(readText(bytes)).normalized(QString::NormalizationForm_C);
    qsizetype from = 0;
    qsizetype to = kept.size();
    while (from < to && kept[from] == u' ')
        ++from;
    while (to > from && kept[to - 1] == u' ')
        --to;
    return kept.mid(from, to - from);
}

QString savedField(const db::RecordSet &rs, const QString &field)
{
    const db::Value value = rs.field(field);
    QString read = value.textOrEmpty();
    if (value.type() != db::Value::Type::Text || savedAsRead(read))
        return read;
    return savedText(rs.storedBytes(field).bytes);
}

} // namespace text
