/*
 * Lays out one line of text once, at construction, and then either paints it or reports which of
 * its signs come out as boxes. Both uses read the glyph runs of the same stored layout, so the
 * report matches what is painted. The places reported count in the layout's own text, after the
 * signs of no width are gone, not in the caller's string.
 */
#include "reports/engine/textline.h"

#include "platform/text/utf8.h"
#include "reports/engine/stamp.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>

namespace reports {

namespace {

using text::isVariationSelector;

// Qt's box engine, which draws every glyph as a box where no font serves the script, has no font
// tables at all. Asked once a font engine and thread; the answers are never destroyed, so that no
// font engine is let go after the application.
bool drawnByBox(const QGlyphRun &run)
{
    thread_local auto *boxes = new QHash<QRawFont, bool>;
    const QRawFont font = run.rawFont();
    const auto known = boxes->constFind(font);
    return known != boxes->cend() ? *known : *boxes->insert(font, font.fontTable("head").isEmpty());
}

// False for no glyphs at all, so a sign that yields none is not reported as a box.
bool onlyGlyphZero(const QList<QGlyphRun> &runs)
{
    bool any = false;
    for (const QGlyphRun &run : runs)
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph != 0)
                return false;
            any = true;
        }
    return any;
}

} // namespace

TextLine::TextLine(const QString &line, const QFont &font)
    : m_layout(withoutSignsOfNoWidth(line), font)
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    QTextLine laid = m_layout.createLine();
    if (laid.isValid()) {
        laid.setNumColumns(int(m_layout.text().size()));
        m_ascent = laid.ascent();
    }
    m_layout.endLayout();
}

void TextLine::draw(QPainter &painter, QPointF origin) const
{
    // Glyph positions count from the top of the layout, with the baseline one ascent below it, so
    // the origin moves up by that much.
    const QPointF top(origin.x(), origin.y() - m_ascent);
    for (const QGlyphRun &run : m_layout.glyphRuns())
        painter.drawGlyphRun(top, run);
}

QList<TextLine::Undrawn> TextLine::undrawn() const
{
    QList<Undrawn> pieces;
    const QList<QGlyphRun> runs = m_layout.glyphRuns();
    const bool boxes = std::any_of(runs.begin(), runs.end(), drawnByBox);
    // A line without boxes or glyph 0 ends here, before the costlier search sign by sign.
    if (!boxes && std::none_of(runs.begin(), runs.end(), [](const QGlyphRun &run) { return run.glyphIndexes().contains(0); }))
        return pieces;
    const QString &text = m_layout.text();
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype from = 0; from < text.size();) {
        qsizetype to = clusters.toNextBoundary();
        // The finder gives -1 when it has no further boundary; taking the rest of the text keeps
        // the loop moving forward.
        if (to <= from)
            to = text.size();
        const QList<QGlyphRun> own = boxes ? m_layout.glyphRuns(int(from), int(to - from)) : QList<QGlyphRun>();
        if (std::any_of(own.begin(), own.end(), drawnByBox)) {
            const QChar::Script script = QChar::script(text::codeAt(text, from));
            pieces.push_back({from, to, script == QChar::Script_Common || script == QChar::Script_Inherited, true});
        } else {
            for (qsizetype i = from; i < to;) {
                const char32_t c = text::codeAt(text, i);
                const qsizetype length = text::unitsOf(c);
                if (!isVariationSelector(c) && onlyGlyphZero(m_layout.glyphRuns(int(i), int(length)))) {
                    // The whole cluster is reported once, whichever character lacks a glyph: a
                    // letter at 4 with an undrawn mark at 5 gives 4 to 6.
                    pieces.push_back({from, to, false});
                    break;
                }
                i += length;
            }
        }
        from = to;
    }
    return pieces;
}

} // namespace reports
