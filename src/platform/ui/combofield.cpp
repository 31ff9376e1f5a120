#include "platform/ui/combofield.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

const QChar ellipsis(u'\u2026');

// How the text runs alike with the other items: the length of the start and of the end it
// shares with each.
struct Alike
{
    int start = 0;
    int end = 0;
};

std::vector<Alike> alikeWith(const QString &text, const QStringList &items)
{
    std::vector<Alike> out;
    const qsizetype n = text.size();
    for (const QString &item : items) {
        if (item == text)
            continue;
        Alike a;
        while (a.start < n && a.start < item.size() && item.at(a.start) == text.at(a.start))
            ++a.start;
        while (a.end < n && a.end < item.size() && item.at(item.size() - 1 - a.end) == text.at(n - 1 - a.end))
            ++a.end;
        out.push_back(a);
    }
    return out;
}

// The start the text must show beside an end of tail letters: past what it shares with every item
// whose end that tail does not tell apart.
int startNeeded(const std::vector<Alike> &alike, int tail)
{
    int need = 0;
    for (const Alike &a : alike)
        if (a.end >= tail)
            need = std::max(need, a.start + 1);
    return need;
}

bool isBlank(const QString &text, qsizetype i)
{
    return i >= 0 && i < text.size() && text.at(i).isSpace();
}

// The first head letters and the last tail letters with the ellipsis between them; a word cut
// whole keeps its space beside the ellipsis.
QString joined(const QString &text, int head, int tail)
{
    const qsizetype n = text.size();
    QString out = text.left(head);
    while (!out.isEmpty() && out.back().isSpace())
        out.chop(1);
    if (!out.isEmpty() && isBlank(text, head))
        out += u' ';
    out += ellipsis;
    if (tail > 0 && isBlank(text, n - tail - 1))
        out += u' ';
    QString end = text.right(tail);
    while (!end.isEmpty() && end.front().isSpace())
        end.remove(0, 1);
    return out + end;
}

// The longest of the heads (ascending) that fits beside the tail; -1 when none does.
int longestFitting(const QString &text, const std::vector<int> &heads, int tail, const std::function<bool(const QString &)> &fits)
{
    int lo = 0;
    int hi = int(heads.size()) - 1;
    int found = -1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fits(joined(text, heads[size_t(mid)], tail))) {
            found = heads[size_t(mid)];
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return found;
}

} // namespace

QString shortenedText(const QString &text, const QStringList &items, const std::function<bool(const QString &)> &fits,
                      Shortening *how)
{
    Shortening unused;
    Shortening &done = how ? *how : unused;
    done = Shortening::Whole;
    if (fits(text))
        return text;
    const int n = int(text.size());
    const std::vector<Alike> alike = alikeWith(text, items);

    // Whole words: the shortest end that, with as much of the start as fits, tells the text apart.
    std::vector<int> wordEnds; // head lengths that end a word
    for (int h = 1; h < n; ++h)
        if (isBlank(text, h) && !isBlank(text, h - 1))
            wordEnds.push_back(h);
    for (int start = n - 1; start > 0; --start) {
        if (!isBlank(text, start - 1) || isBlank(text, start))
            continue;
        const int tail = n - start;
        const int need = std::max(1, startNeeded(alike, tail));
        std::vector<int> heads;
        for (int h : wordEnds)
            if (h >= need && h < start)
                heads.push_back(h);
        if (const int head = longestFitting(text, heads, tail, fits); head > 0) {
            done = Shortening::Words;
            return joined(text, head, tail);
        }
    }

    // Letters: a field too narrow for words.
    for (int tail = 0; tail < n; ++tail) {
        const int need = std::max(tail == 0 ? 1 : 0, startNeeded(alike, tail));
        std::vector<int> heads;
        for (int h = need; h <= n - tail; ++h)
            heads.push_back(h);
        if (const int head = longestFitting(text, heads, tail, fits); head >= 0) {
            done = Shortening::Letters;
            return joined(text, head, tail);
        }
    }

    // Nothing tells it apart in this room: as much of the start as fits.
    done = Shortening::Start;
    std::vector<int> heads;
    for (int h = 0; h < n; ++h)
        heads.push_back(h);
    return joined(text, std::max(0, longestFitting(text, heads, 0, fits)), 0);
}

// ---- ComboWidget -------------------------------------------------------------------------

ComboWidget::ComboWidget(QWidget *parent)
    : QComboBox(parent)
{
}

QRect ComboWidget::textRect(const QSize &size, const QFont &font) const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.rect = QRect(QPoint(0, 0), size);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // Two pixels of margin on each side; an edit field centres one line of text in its height,
    // as a line edit does.
    if (!isEditable())
        return field.adjusted(2, 0, -2, 0);
    const int height = QFontMetrics(font).height();
    return QRect(field.x() + 2, field.y() + (field.height() - height + 1) / 2, field.width() - 4, height);
}

void ComboWidget::paintEvent(QPaintEvent *event)
{
    const QString resting = restingText ? restingText() : QString();
    if (isEditable() || resting.isNull()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    style()->drawItemText(&painter, textRect(size(), font()), textFlags, opt.palette, opt.state & QStyle::State_Enabled,
                          resting);
}

// ---- ComboField --------------------------------------------------------------------------

ComboField::ComboField(ComboWidget *combo)
    : QLineEdit(combo)
    , m_combo(combo)
{
}

void ComboField::paintEvent(QPaintEvent *event)
{
    const QString resting = m_combo->restingText ? m_combo->restingText() : QString();
    if (resting.isNull() || resting == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QRect box = m_combo->textRect(m_combo->size(), font()).translated(-pos());
    p.setFont(font());
    // After a pick the whole text is selected: the shortened text shows selected as well.
    const bool selected = !text().isEmpty() && selectedText().size() == text().size();
    if (selected) {
        const QRect band(box.left(), box.top(), QFontMetrics(font()).horizontalAdvance(resting), box.height());
        p.fillRect(band & box, palette().color(QPalette::Highlight));
        p.setPen(palette().color(QPalette::HighlightedText));
    } else {
        p.setPen(palette().color(QPalette::Text));
    }
    p.drawText(box, ComboWidget::textFlags, resting);
}

void ComboField::mousePressEvent(QMouseEvent *event)
{
    if (onPress)
        onPress();
    QLineEdit::mousePressEvent(event);
}

void ComboField::focusOutEvent(QFocusEvent *event)
{
    if (onFocusOut)
        onFocusOut();
    QLineEdit::focusOutEvent(event);
}

} // namespace ui
