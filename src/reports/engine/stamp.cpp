#include "reports/engine/stamp.h"

#include "platform/fonts/fonts.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace reports {

namespace {

// Roof formulas printed in full however long the text that holds them.
constexpr std::array<const char16_t *, 14> fullFormulas = {
    u"SF + MA + (CS) + I + (CS) + CR + TC + C + AT",
    u"SF + MA + (CS) + I + (CS) + AT + (B) + FP",
    u"SFL + AT + (CS) + I + (CS) + FP",
    u"SFL + C + (CS) + I + (CS) + AT + (B) + FP",
    u"GR + (CS) + I + (CS) + AT + (B) + FP",
    u"TV + CF + CD + (CS) + I + (CS) + AT + (B) + FP",
    u"I + AT + (B) + FP",
    u"I + MA + TC + C + AT",
    u"T + (CS) + (I) + (CS) + AT + (B)",
    u"T + (I) + CR + TC + C + AT",
    u"I + AT + (B)",
    u"T + (CS) + (I) + (CS) + AT + (B) + CR",
    u"T + (I) + CR + TC + AT",
    u"I + AT + (B) + CR",
};

constexpr qsizetype longText = 55;

} // namespace

QString stampText(const QString &text, const QString &kind)
{
    // Only the blanks at a "+" and at the ends go: a layer named in several words ("Forjado
    // unidireccional, canto 25") keeps its own blanks and stays readable.
    static const QRegularExpression atPlus(u" *\\+ *"_s);
    QString out = text;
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
        const bool full = std::any_of(fullFormulas.begin(), fullFormulas.end(),
                                      [&](const char16_t *f) { return out.contains(QStringView(f)); });
        if (!full)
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

FittedText fitText(const QString &text, const QString &font, int points, const QSize &room)
{
    if (room.isEmpty())
        return {text, points};
    const auto fits = [&](int size) {
        const QSize extent = textExtent(fonts::font(font, size), text);
        return extent.width() <= room.width() && extent.height() <= room.height();
    };
    const int smallest = std::min(points, smallestPoints);
    for (int size = points; size >= smallest; --size)
        if (fits(size))
            return {text, size};

    // Still too large at the smallest size: cut it inside the room.
    const QFontMetrics fm(fonts::font(font, smallest));
    const QStringList lines = stampLines(text);
    const qsizetype roomLines = std::max<qsizetype>(1, 1 + (room.height() - fm.height()) / fm.lineSpacing());
    const qsizetype kept = std::min(lines.size(), roomLines);
    QStringList out;
    for (qsizetype i = 0; i < kept; ++i) {
        QString line = lines[i];
        if (i == kept - 1 && kept < lines.size())
            line += u'\u2026';
        out << fm.elidedText(line, Qt::ElideRight, room.width());
    }
    return {out.join(u"\r\n"_s), smallest};
}

} // namespace reports
