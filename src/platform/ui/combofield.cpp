#include "platform/ui/combofield.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace ui {

namespace {

const QChar ellipsis(u'\u2026');
const QChar lineBreak(u'\u200b'); // a zero-width space: a place to break, nothing drawn

QStringList wordsOf(const QString &text)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isSpace()) {
            if (!word.isEmpty())
                words << std::exchange(word, QString());
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

} // namespace

QString elidedText(const QString &text, const QStringList &items, const std::function<bool(const QString &)> &fits)
{
    const QStringList words = wordsOf(text);
    const int n = int(words.size());
    std::vector<QStringList> others;
    for (const QString &item : items)
        if (item != text)
            others.push_back(wordsOf(item));
    // Shared: a word every other item has, as many times as the text has it up to there ("LP + LP"
    // is told from "LP" by its second "LP"). Alone in its list, an item shares all its words.
    std::vector<bool> shared(size_t(n), true);
    for (int i = 0; i < n; ++i) {
        const qsizetype times = words.mid(0, i + 1).count(words[i]);
        for (const QStringList &other : others)
            if (other.count(words[i]) < times)
                shared[size_t(i)] = false;
    }

    // The shared words in the order they go: farthest from a word that tells the item apart
    // first, from the start on among equals; the first word last, as it names what the item is.
    std::vector<int> order;
    std::vector<int> distance(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        if (!shared[size_t(i)])
            continue;
        int d = n;
        for (int j = 0; j < n; ++j)
            if (!shared[size_t(j)])
                d = std::min(d, std::abs(i - j));
        distance[size_t(i)] = i == 0 ? -1 : d == n ? i : d;
        order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return distance[size_t(a)] > distance[size_t(b)]; });

    std::vector<bool> left(size_t(n), false);
    for (const int i : order) {
        left[size_t(i)] = true;
        QStringList shown;
        for (int j = 0; j < n; ++j) {
            if (!left[size_t(j)])
                shown << words[j];
            else if (shown.isEmpty() || shown.back() != ellipsis)
                shown << QString(ellipsis);
        }
        const QString out = shown.join(u' ');
        if (fits(out))
            return out;
    }
    return {};
}

QString withLineBreaks(const QString &text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0 && text.at(i) == u'(' && text.at(i - 1).isLetterOrNumber())
            out += lineBreak;
        out += text.at(i);
    }
    return out;
}

int linesHeight(const QFont &font, int lines)
{
    const QFontMetricsF fm(font);
    double height = -fm.leading();
    for (int i = 0; i < lines; ++i)
        height = std::ceil(height + fm.leading()) + fm.ascent() + fm.descent();
    return int(std::ceil(height));
}

// ---- ComboWidget -------------------------------------------------------------------------

ComboWidget::ComboWidget(QWidget *parent)
    : QComboBox(parent)
{
}

QRect ComboWidget::fieldRect(const QSize &size) const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.rect = QRect(QPoint(0, 0), size);
    return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
}

QRect ComboWidget::textRect(const QSize &size, const QFont &font, int lines) const
{
    const QRect field = fieldRect(size);
    // Two pixels of margin on each side; an edit field centres one line of text in its height,
    // as a line edit does, and several lines as a block.
    if (!isEditable() && lines == 1)
        return field.adjusted(2, 0, -2, 0);
    const int height = lines == 1 ? QFontMetrics(font).height() : linesHeight(font, lines);
    return QRect(field.x() + 2, field.y() + (field.height() - height + 1) / 2, field.width() - 4, height);
}

void ComboWidget::paintEvent(QPaintEvent *event)
{
    const std::optional<DrawnText> drawn = resting ? resting() : std::nullopt;
    if (isEditable() || !drawn) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    painter.setFont(drawn->font);
    style()->drawItemText(&painter, drawn->rect, drawn->flags, opt.palette, opt.state & QStyle::State_Enabled, drawn->text);
}

void ComboWidget::showPopup()
{
    QComboBox::showPopup();
    QWidget *popup = view()->window();
    if (!popup || popup == window())
        return;
    const QRect frame = window()->geometry();
    const QRect list = popup->geometry();
    const int past = list.right() - frame.right();
    const int room = list.left() - frame.left();
    if (past > 0 && room > 0)
        popup->move(list.left() - std::min(past, room), list.top());
}

// ---- ComboField --------------------------------------------------------------------------

ComboField::ComboField(ComboWidget *combo)
    : QLineEdit(combo)
    , m_combo(combo)
{
}

void ComboField::paintEvent(QPaintEvent *event)
{
    const std::optional<DrawnText> drawn = m_combo->resting ? m_combo->resting() : std::nullopt;
    if (!drawn || (drawn->text == text() && drawn->flags == ComboWidget::textFlags && drawn->font == font())) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    const QRect box = drawn->rect.translated(-pos());
    p.setFont(drawn->font);
    // After a pick the whole text is selected: the text drawn shows selected as well.
    const bool selected = !text().isEmpty() && selectedText().size() == text().size();
    if (selected) {
        p.fillRect(p.fontMetrics().boundingRect(box, drawn->flags, drawn->text) & box, palette().color(QPalette::Highlight));
        p.setPen(palette().color(QPalette::HighlightedText));
    } else {
        p.setPen(palette().color(QPalette::Text));
    }
    p.drawText(box, drawn->flags, drawn->text);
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
