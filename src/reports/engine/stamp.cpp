#include "reports/engine/stamp.h"

#include "formulas/formulas.h"
#include "platform/fonts/fonts.h"
#include "platform/text/utf8.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace reports {

namespace {

// The layers of the roof formulas, joined as the stamp joins them: a long formula that holds one
// is printed in full.
const QStringList &fullFormulas()
{
    static const QStringList all = [] {
        QStringList found;
        for (const int type : formulas::types(formulas::Element::Roof))
            found << joinFormula(formulas::roofLayers(type).split(u'+'));
        return found;
    }();
    return all;
}

constexpr qsizetype longText = 55;

// The marks that set the direction a text runs in: a text that starts with U+200F prints right to left.
bool setsDirection(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isEmoji(char32_t c)
{
    return QChar::category(c) == QChar::Symbol_Other;
}

bool showsAsNothing(char32_t c)
{
    return text::isDefaultIgnorable(c) && !text::isVariationSelector(c) && !setsDirection(c);
}

} // namespace

QString withoutSignsOfNoWidth(const QString &text)
{
    // Most texts hold none, and no sign below U+00AD is one.
    qsizetype first = 0;
    while (first < text.size() && (text[first].unicode() < 0xAD || !showsAsNothing(text::codeAt(text, first))))
        ++first;
    if (first == text.size())
        return text;
    QString out;
    bool inEmoji = false; // the last sign kept is an emoji, or its selector or modifier
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = text::codeAt(text, i);
        const QStringView sign = QStringView(text).sliced(i, text::unitsOf(c));
        i += sign.size();
        if (!showsAsNothing(c)) {
            inEmoji = isEmoji(c) || (inEmoji && (text::isVariationSelector(c) || QChar::category(c) == QChar::Symbol_Modifier));
            out += sign;
        } else if (inEmoji && ((c == 0x200D && i < text.size() && isEmoji(text::codeAt(text, i))) || (c >= 0xE0020 && c <= 0xE007F))) {
            // A joiner between two emoji makes one of them (👨‍👩‍👧); the tags after a flag name its region.
            out += sign;
        }
    }
    return out;
}

QString stampText(const QString &text, const QString &kind)
{
    // Only the blanks at a "+" and at the ends go: a layer named in several words ("Forjado
    // unidireccional, canto 25") keeps its own blanks and stays readable.
    static const QRegularExpression atPlus(u" *\\+ *"_s);
    QString out = withoutSignsOfNoWidth(text);
    if (!out.contains(u'+'))
        return out;
    out.replace(atPlus, u"+"_s);
    while (out.startsWith(u' '))
        out.remove(0, 1);
    while (out.endsWith(u' '))
        out.chop(1);
    if (out.startsWith(u'+'))
        out.remove(0, 1);
    out.replace(u"++"_s, u"+"_s);
    out.replace(u"+"_s, u" + "_s);
    if (kind != QStringView(kindArcx) && out.size() >= longText) {
        const QStringList &full = fullFormulas();
        const bool whole = std::any_of(full.begin(), full.end(), [&](const QString &f) { return out.contains(f); });
        if (!whole)
            out.replace(u" + "_s, u"+"_s);
    }
    return out;
}

QString joinFormula(const QStringList &pieces)
{
    QStringList kept;
    for (const QString &piece : pieces) {
        qsizetype from = 0;
        qsizetype to = piece.size();
        while (from < to && (piece.at(from) == u'+' || piece.at(from).isSpace()))
            ++from;
        while (to > from && (piece.at(to - 1) == u'+' || piece.at(to - 1).isSpace()))
            --to;
        if (to > from)
            kept << piece.mid(from, to - from);
    }
    return kept.join(u" + "_s);
}

QStringList stampLines(const QString &text)
{
    static const QRegularExpression breaks(u"\r\n|\n|\r"_s);
    return text.split(breaks);
}

QSize textExtent(const QFont &font, const QString &text)
{
    const QFontMetrics fm(font);
    const QStringList lines = stampLines(text);
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, fm.horizontalAdvance(line));
    const int height = fm.height() + int(lines.size() - 1) * fm.lineSpacing();
    return {width, height};
}

namespace {

// Where a line may break: after a blank (which goes at the break) or after a "+" of a formula
// squeezed without its blanks.
bool breaksAfter(QChar c)
{
    return c == u' ' || c == u'+';
}

// The lines of a text, each cut into pieces no wider than width at the break places (a word wider
// than that alone between its letters), every character kept but the blanks at the breaks. Past
// `most` lines the rest of the text is one more line, uncut: enough to tell it goes on.
QStringList wrappedLines(const QString &text, const QFontMetrics &fm, int width, qsizetype most)
{
    // Every character takes some room, so no more than these fit on a line.
    const qsizetype longest = 2 * qsizetype(std::max(width, 0)) + 2;
    const auto fits = [&](const QString &t) { return t.size() <= longest && fm.horizontalAdvance(t) <= width; };
    QStringList out;
    for (const QString &line : stampLines(text)) {
        QString rest = line;
        while (out.size() < most && !fits(rest)) {
            // The longest start that fits, then back to the last break place in it.
            qsizetype fit = 0;
            qsizetype high = std::min(rest.size(), longest);
            while (fit < high) {
                const qsizetype mid = (fit + high + 1) / 2;
                if (fm.horizontalAdvance(rest.left(mid)) <= width)
                    fit = mid;
                else
                    high = mid - 1;
            }
            qsizetype cut = fit;
            while (cut > 0 && !breaksAfter(rest.at(cut - 1)) && !(cut < rest.size() && rest.at(cut) == u' '))
                --cut;
            if (cut == 0)
                cut = std::max<qsizetype>(1, fit);
            QString piece = rest.left(cut);
            while (piece.endsWith(u' '))
                piece.chop(1);
            rest = rest.mid(cut);
            while (rest.startsWith(u' '))
                rest.remove(0, 1);
            if (!piece.isEmpty())
                out << piece;
        }
        if (!rest.isEmpty() || line.isEmpty())
            out << rest;
    }
    return out;
}

// How many lines of a font a room's height holds.
qsizetype linesIn(const QFontMetrics &fm, int height)
{
    return height < fm.height() ? 0 : 1 + (height - fm.height()) / std::max(1, fm.lineSpacing());
}

// The text wrapped to the room at a size, when the room holds its lines.
std::optional<QString> wrappedInRoom(const QString &text, const QFont &font, const QSize &room)
{
    const QFontMetrics fm(font);
    const qsizetype most = linesIn(fm, room.height());
    if (most == 0)
        return std::nullopt;
    const QStringList lines = wrappedLines(text, fm, room.width(), most);
    const QString wrapped = lines.join(u"\r\n"_s);
    const QSize extent = textExtent(font, wrapped);
    if (lines.size() > most || extent.width() > room.width() || extent.height() > room.height())
        return std::nullopt;
    return wrapped;
}

} // namespace

QString wrapText(const QString &text, const QFont &font, int width)
{
    return wrappedLines(text, QFontMetrics(font), width, std::numeric_limits<qsizetype>::max()).join(u"\r\n"_s);
}

namespace {

// The text on one line, or wrapped at the largest size whose lines the room holds, from `largest`
// down to `smallest`.
std::optional<FittedText> fittedBetween(const QString &text, const QString &font, int largest, int smallest,
                                        const QSize &room)
{
    for (int size = largest; size >= smallest; --size) {
        const QSize extent = textExtent(fonts::font(font, size), text);
        if (extent.width() <= room.width() && extent.height() <= room.height())
            return FittedText{text, size};
    }
    for (int size = largest; size >= smallest; --size)
        if (const std::optional<QString> wrapped = wrappedInRoom(text, fonts::font(font, size), room))
            return FittedText{*wrapped, size};
    return std::nullopt;
}

} // namespace

FittedText fitText(const QString &text, const QString &font, int points, const QSize &room)
{
    if (room.isEmpty())
        return {text, points};
    const int legible = std::min(points, smallestPoints);
    if (const std::optional<FittedText> fitted = fittedBetween(text, font, points, legible, room))
        return *fitted;
    // A text the room cannot hold legibly (a long project name, never an accepted catalogue text)
    // is printed whole in smaller letters rather than cut, while some size holds it.
    const int smallest = std::min(points, lastResortPoints);
    if (const std::optional<FittedText> fitted = fittedBetween(text, font, legible - 1, smallest, room))
        return *fitted;

    // Still too large at the smallest size: cut it inside the room.
    const QFontMetrics fm(fonts::font(font, smallest));
    const qsizetype roomLines = std::max<qsizetype>(1, linesIn(fm, room.height()));
    const QStringList lines = wrappedLines(text, fm, room.width(), roomLines);
    const qsizetype kept = std::min(lines.size(), roomLines);
    QStringList out;
    for (qsizetype i = 0; i < kept; ++i) {
        QString line = lines[i];
        if (i == kept - 1 && kept < lines.size())
            line += u'\u2026';
        out << fm.elidedText(line, Qt::ElideRight, room.width());
    }
    return {out.join(u"\r\n"_s), smallest, false};
}

bool printsWhole(const QString &text, const QString &font, int points, const QSize &room)
{
    if (room.isEmpty())
        return true;
    const QFont smallest = fonts::font(font, std::min(points, smallestPoints));
    const QSize extent = textExtent(smallest, text);
    return (extent.width() <= room.width() && extent.height() <= room.height())
        || wrappedInRoom(text, smallest, room).has_value();
}

} // namespace reports
