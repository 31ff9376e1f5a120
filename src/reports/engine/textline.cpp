#include "reports/engine/textline.h"

#include "platform/text/utf8.h"
#include "reports/engine/stamp.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>

namespace reports {

namespace {

using text::isVariationSelector;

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
    const QPointF top(origin.x(), origin.y() - m_ascent);
    for (const QGlyphRun &run : m_layout.glyphRuns())
        painter.drawGlyphRun(top, run);
}

QList<char32_t> TextLine::undrawn() const
{
    QList<char32_t> signs;
    const QList<QGlyphRun> runs = m_layout.glyphRuns();
    if (std::none_of(runs.begin(), runs.end(), [](const QGlyphRun &run) { return run.glyphIndexes().contains(0); }))
        return signs;
    const QString &text = m_layout.text();
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (!isVariationSelector(c) && !signs.contains(c) && onlyGlyphZero(m_layout.glyphRuns(int(i), int(length))))
            signs << c;
        i += length;
    }
    return signs;
}

} // namespace reports
