/*
 * Puts the controls of a form on top of Qt widgets, and keeps their state in the control's own
 * members rather than in the widget. Some controls are a CanvasWidget whose paint and click
 * closures read those members; others wrap a native Qt widget. A setter stores the new value, then
 * brings the widget into line (with signals blocked where the widget would report back) and then
 * calls the program's handler where the change is an event. Input by the user comes the other way,
 * from a click, a signal or a TextEditing hook, and can be refused when the focus cannot move or
 * the change is not allowed. Text that a control draws itself is described as a DrawnText, which
 * painting and measuring share.
 */
#include "platform/ui/controls.h"

#include "platform/desktop/desktop.h"
#include "platform/fonts/fonts.h"
#include "platform/ui/canvaswidget.h"
#include "platform/ui/combofield.h"
#include "platform/ui/form.h"
#include "platform/ui/textediting.h"
#include "platform/ui/textmetrics.h"
#include "platform/ui/userinput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOption>
#include <QTabBar>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace ui {

namespace {

// Captions keep CR LF exactly as set; drawing turns each line break into one.
QString displayText(const QString &caption)
{
    // The pair goes first: replacing lone CRs before it would turn "A\r\nB" into two breaks
    // instead of one.
    QString out = caption;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

// A label's caption as drawn: a "+" between blanks (a layer formula's) stays with the word before
// it, so that a wrapped formula never starts a line with it, nor leaves it alone on the last one.
QString labelText(const QString &caption)
{
    // Matches a single blank between a non-blank and a "+" that has a blank or the end after it:
    // in "A + B" the first blank becomes a no-break space, while "A+B" stays as it is. One
    // character replaces one, so positions in the drawn text are also positions in the caption,
    // which Label::selectedText() relies on.
    static const QRegularExpression operatorAfterWord(QStringLiteral("(?<=\\S) \\+(?=\\s|$)"));
    return displayText(caption).replace(operatorAfterWord, QStringLiteral("\u00a0+"));
}

int qtAlignment(int alignment)
{
    // An alignment other than right or centre falls back to left.
    switch (alignment) {
    case AlignRight: return Qt::AlignRight;
    case AlignCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// How a label lays out its caption: wrapped at word boundaries, from the top.
int captionFlags(int alignment)
{
    // Painting, shrinking and auto-sizing all take their flags from here. If one of them used
    // others, a label would be measured with line breaks that differ from the painted ones.
    return qtAlignment(alignment) | Qt::AlignTop | Qt::TextWordWrap;
}

// A caption; a disabled one is drawn etched in grey, as desktop controls draw it.
void drawCaption(QPainter &p, const std::optional<DrawnText> &caption, bool enabled, QRgb colour)
{
    // Empty when the control has no caption to show, as when a picture covers it.
    if (!caption)
        return;
    p.setFont(caption->font);
    // The white copy, one pixel down and to the right, has to be drawn first: drawn second, it
    // would cover part of the grey text. The control's own colour is not used here.
    if (!enabled) {
        p.setPen(QColor(255, 255, 255));
        p.drawText(caption->rect.translated(1, 1), caption->flags, caption->text);
        colour = disabledTextColor;
    }
    p.setPen(QColor(colour));
    p.drawText(caption->rect, caption->flags, caption->text);
}

// Style options drawn by the control's own Enabled flag, whatever its containers.
template<class Option>
Option styleOption(const QWidget *w, bool enabled)
{
    Option opt;
    // initFrom() sets the enabled flag from the widget, so the control's flag has to be written
    // after it.
    opt.initFrom(w);
    opt.state.setFlag(QStyle::State_Enabled, enabled);
    return opt;
}

void drawBorder(QPainter &p, const QRect &r)
{
    p.setPen(QColor(160, 160, 160));
    // With a thin pen drawRect() reaches one pixel past the rectangle's width and height. For a
    // widget 100 wide the rectangle is cut to 99, so that the right edge falls on pixel 99, the
    // last one visible.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

} // namespace

void CanvasWidget::paintEvent(QPaintEvent *)
{
    if (!paint)
        return;
    QPainter p(this);
    // The closure paints the whole control, background included, so the focus mark has to come
    // after it.
    paint(p);
    // A control given the focus only to keep it from others (the banner) draws no focus mark.
    if (hasFocus() && focusPolicy() != Qt::NoFocus && focusMark) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        opt.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
}

// Lets Tab and the mouse give the canvas the focus. The flag decides only about Enter: command
// buttons pass true, option buttons false. Space clicks with either, as long as the focus policy
// is not NoFocus.
void CanvasWidget::takeFocus(bool enterClicks)
{
    setFocusPolicy(Qt::StrongFocus);
    m_enterClicks = enterClicks;
}

void CanvasWidget::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A canvas can hold the focus with the policy NoFocus when code gives it; it must not act on
    // keys then. QWidget's handler ignores the event, so the key goes on to the parent, as do
    // combinations with Ctrl or Alt.
    if (focusPolicy() == Qt::NoFocus || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
    } else if (event->key() == Qt::Key_Space) {
        // Clicks when the key comes up, as a button does.
        if (!event->isAutoRepeat())
            m_spaceDown = true;
    } else if (enter && m_enterClicks) {
        // Holding Enter down clicks once. The repeats end here too and are not handed to the
        // parent.
        if (!event->isAutoRepeat() && click)
            click();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void CanvasWidget::keyReleaseEvent(QKeyEvent *event)
{
    // Needs a press seen by this same canvas: a Space pressed in another control and released here
    // does not click. The flag is cleared before click(), so whatever the handler runs finds the
    // key already up.
    if (event->key() == Qt::Key_Space && m_spaceDown && !event->isAutoRepeat()) {
        m_spaceDown = false;
        if (click)
            click();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void CanvasWidget::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the click; a press of another button disarms it.
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Dragging off the control before letting go cancels the click. The flag is read and cleared
    // first and click() comes last, because it can run any code of the program.
    const bool clicked = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
    if (clicked && click)
        click();
}

// ---- Label -------------------------------------------------------------------------------

namespace {

// A caption laid out as QPainter::drawText lays it out in its rectangle with its flags (lines broken
// at the same places, at the same heights and offsets), to find and draw a part of it.
struct CaptionLayout
{
    // Must stay declared before the layout: members are initialised in the order of declaration,
    // and the layout is built from this text.
    QString text;
    std::unique_ptr<QTextLayout> layout;

    // QTextLayout breaks a line at the line separator and not at a newline, hence the replacement.
    // It is one character for one, so a position in the layout is also a position in the caption.
    explicit CaptionLayout(const DrawnText &drawn)
        : text(QString(drawn.text).replace(u'\n', QChar::LineSeparator))
        , layout(std::make_unique<QTextLayout>(text, drawn.font))
    {
        QTextOption option;
        option.setWrapMode(drawn.flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
        layout->setTextOption(option);
        const double leading = QFontMetricsF(drawn.font).leading();
        double height = -leading;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // Without word wrap the line is made so wide that only the caption's own breaks end
            // it. The width is held at 0 or more, since the ink margin can exceed a very narrow
            // label.
            line.setLineWidth(drawn.flags & Qt::TextWordWrap ? std::max(0, drawn.rect.width()) : 0x01000000);
            height = std::ceil(height + leading);
            double x = 0;
            if (drawn.flags & Qt::AlignRight)
                x = drawn.rect.width() - line.horizontalAdvance();
            else if (drawn.flags & Qt::AlignHCenter)
                x = (drawn.rect.width() - line.horizontalAdvance()) / 2;
            line.setPosition(QPointF(x, height));
            height += line.ascent() + line.descent();
        }
        layout->endLayout();
    }

    // The character nearest a point of the caption's rectangle.
    int at(QPointF point) const
    {
        // An empty layout has no line to ask, so its only position is 0.
        const int lines = layout->lineCount();
        if (lines == 0)
            return 0;
        // Takes the last line whose top is at or above the point. A point above the caption gives
        // the first line and one below it the last, so a drag past either end still selects.
        int n = 0;
        while (n + 1 < lines && point.y() >= layout->lineAt(n + 1).y())
            ++n;
        const QTextLine line = layout->lineAt(n);
        return line.xToCursor(point.x() - line.x());
    }
};

} // namespace

// Selects a selectable label's caption with the mouse and copies it with the keyboard.
class Label::Selection : public QObject
{
public:
    // The widget is the parent and so deletes the filter. The label is only borrowed and has to
    // live as long as events can arrive.
    Selection(Label *label, QWidget *widget)
        : QObject(widget)
        , m_label(label)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        Label &l = *m_label;
        // The filter stays on the widget after selection is turned off, and this test makes it
        // leave events alone then.
        if (!l.m_selectable)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto *e = static_cast<QMouseEvent *>(event);
            if (e->button() != Qt::LeftButton)
                return false;
            // A label's drawnText() holds a value in every case, so it is used unchecked here. The
            // layout is built anew for each event, from the caption, font and width as they are
            // drawn now.
            const CaptionLayout caption(*l.drawnText());
            const int at = caption.at(e->position() - QPointF(l.drawnText()->rect.topLeft()));
            // Qt reports a third click as an ordinary press, so it is recognised by the time since
            // the double click. The timer is then invalidated, so that a fourth quick press counts
            // as a plain one.
            const bool third = event->type() == QEvent::MouseButtonPress && m_doubleClicked.isValid()
                               && m_doubleClicked.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
            m_doubleClicked.invalidate();
            if (event->type() == QEvent::MouseButtonDblClick) {
                // The word under the mouse: what lies between blanks (a path or an address whole).
                select(l, caption.text, at, [](QChar c) { return c.isSpace(); });
                m_doubleClicked.start();
            } else if (third) {
                // The third click takes the whole line between the caption's own breaks, even when
                // it is wrapped over several: in "AB", break, "CDE" a click at position 4 selects
                // 3 to 6.
                select(l, caption.text, at, [](QChar c) { return c == QChar::LineSeparator; });
            } else {
                // Equal ends mean no selection, which the paint closure tests for. Dragging then
                // moves only the cursor end, so the selection can run backwards from the anchor.
                l.m_anchor = l.m_cursor = at;
                m_dragging = true;
            }
            // The press is not consumed, so the canvas still sees it and a selectable label can be
            // clicked as well.
            l.widget()->update();
            return false;
        }
        case QEvent::MouseMove: {
            auto *e = static_cast<QMouseEvent *>(event);
            // Dragging starts only with a plain press. After a double or third click, moving the
            // mouse leaves the selected word or line as it is.
            if (m_dragging && e->buttons() & Qt::LeftButton) {
                l.m_cursor = CaptionLayout(*l.drawnText()).at(e->position() - QPointF(l.drawnText()->rect.topLeft()));
                l.widget()->update();
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            return false;
        case QEvent::KeyPress: {
            auto *e = static_cast<QKeyEvent *>(event);
            if (e->matches(QKeySequence::Copy)) {
                // With nothing selected the clipboard keeps what it has, but the key is still
                // taken here.
                if (const QString text = l.selectedText(); !text.isEmpty())
                    QGuiApplication::clipboard()->setText(text);
                return true;
            }
            if (e->matches(QKeySequence::SelectAll)) {
                l.m_anchor = 0;
                l.m_cursor = int(l.m_drawnCaption.size());
                l.widget()->update();
                return true;
            }
            return false;
        }
        case QEvent::FocusOut:
            // Another window's selection replaces this one, as in any text.
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
                // Moving the anchor to the cursor empties the selection. A popup that takes the
                // focus, such as a menu, is excepted, so the selection is still there when it
                // closes.
                l.m_anchor = l.m_cursor;
                l.widget()->update();
            }
            return false;
        default:
            return false;
        }
    }

private:
    // The run around `at` that `stops` bounds on both sides.
    template<class Stops>
    static void select(Label &l, const QString &text, int at, Stops stops)
    {
        // The position can equal the text's length, after the last character, so it is clamped to
        // that and each index is tested before it is read. In "abc def" position 5 grows to 4 and
        // 7. Between two blanks neither end moves and nothing is selected.
        int from = std::clamp(at, 0, int(text.size())), to = from;
        while (from > 0 && !stops(text[from - 1]))
            --from;
        while (to < text.size() && !stops(text[to]))
            ++to;
        l.m_anchor = from;
        l.m_cursor = to;
    }

    Label *m_label;
    bool m_dragging = false;
    QElapsedTimer m_doubleClicked; // since the last double click, for a third click
};

Label::Label(Control *container, const QString &name, int index)
    : Control(Kind::Label, container, name, index)
{
    auto *w = new CanvasWidget(container ? container->childHost() : nullptr);
    w->paint = [this, w](QPainter &p) {
        // An empty label draws no background: it would only hide what lies below it.
        if (m_backStyle == 1 && !m_caption.isEmpty())
            p.fillRect(w->rect(), QColor(backColor()));
        if (m_borderStyle == 1)
            drawBorder(p, w->rect());
        const std::optional<DrawnText> drawn = drawnText();
        // The plain way of drawing, which also etches the caption of a disabled label. The layout
        // below is built only when part of the caption is selected.
        if (m_anchor == m_cursor || !drawn) {
            drawCaption(p, drawn, enabled(), foreColor());
            return;
        }
        // A selection: the same lines, its part highlighted.
        const CaptionLayout caption(*drawn);
        QTextLayout::FormatRange selected;
        // The anchor can lie after the cursor when the user dragged backwards, so the start is the
        // smaller of the two and the length is taken without its sign.
        selected.start = std::min(m_anchor, m_cursor);
        selected.length = std::abs(m_cursor - m_anchor);
        selected.format.setBackground(w->palette().brush(QPalette::Active, QPalette::Highlight));
        selected.format.setForeground(w->palette().brush(QPalette::Active, QPalette::HighlightedText));
        // The layout draws the text outside the highlighted range with the painter's pen.
        p.setPen(QColor(foreColor()));
        caption.layout->draw(&p, drawn->rect.topLeft(), {selected});
    };
    w->click = [this] { userClick(); };
    setWidget(w);
}

// The font is the smaller one that fitFont() chose, or the designed one when it chose none. A
// label 53 pixels wide with an ink margin of 3 lays its caption out in 50, and the unclipped
// drawing lets slanted letters reach into the other 3.
std::optional<DrawnText> Label::drawnText() const
{
    // Laid out beside the room kept for the ink that overhangs it, and drawn into that room.
    return DrawnText{m_drawnCaption, widget()->rect().adjusted(0, 0, -m_inkMargin, 0),
                     captionFlags(m_alignment) | Qt::TextDontClip, m_shownFont.value_or(font().toQFont())};
}

// The smallest size, in points, to which a caption that does not fit may be reduced. At 0 or below
// the caption keeps its designed size.
void Label::setShrinkFloor(double points)
{
    m_shrinkFloor = points;
    refresh();
}

// Chooses the size at which the caption is drawn: the designed one if it fits, else the first that
// fits going down a pixel at a time to the floor. It applies only to labels of fixed size, since
// an auto-sized one fits its box to the caption instead.
void Label::fitFont()
{
    // Dropped before anything is measured, so that a caption that fits again returns to its
    // designed size.
    m_shownFont.reset();
    QString tip = toolTipText();
    if (m_shrinkFloor > 0 && !m_autoSize && widget()) {
        const QString &text = m_drawnCaption;
        const QRectF box(QPointF(0, 0), QSizeF(widget()->size()));
        const auto fits = [&](const QFont &f) {
            const QRectF r = textmetrics::boundingRect(f, box, captionFlags(m_alignment), text);
            // Half a pixel is allowed for rounding: in a box 100 wide, text measured at 100.4
            // still counts as fitting.
            return r.width() <= box.width() + 0.5 && r.height() <= box.height() + 0.5;
        };
        const QFont designed = font().toQFont();
        if (!fits(designed)) {
            QFont smaller = designed;
            // A floor above the designed size is brought down to it, so the font is never
            // enlarged. Designed at 16 pixels with a floor of 12, the loop tries 15, 14, 13 and
            // 12; with a floor of 20 it tries nothing and the designed size stays.
            const int floor = std::min(designed.pixelSize(), fonts::pixelSize(m_shrinkFloor));
            for (int px = designed.pixelSize() - 1; px >= floor; --px) {
                smaller.setPixelSize(px);
                if (fits(smaller))
                    break;
            }
            m_shownFont = smaller;
            // Cut even at the smallest size: the whole caption shows as the tooltip.
            if (!fits(smaller))
                tip = m_caption;
        }
    }
    // The tooltip is put back to the program's own text when the caption fits, so a whole caption
    // shown there earlier does not linger.
    if (widget() && widget()->toolTip() != displayText(tip))
        widget()->setToolTip(displayText(tip));
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    m_drawnCaption = labelText(caption);
    // The old positions belong to the previous text and could lie beyond the end of the new one.
    m_anchor = m_cursor = 0;
    refresh();
}

void Label::setSelectable(bool selectable)
{
    if (selectable && !m_selectable)
        widget()->installEventFilter(new Selection(this, widget()));
    m_selectable = selectable;
    m_anchor = m_cursor = 0;
    widget()->setCursor(selectable ? Qt::IBeamCursor : Qt::ArrowCursor);
    // A click gives it the keyboard, for Ctrl+C; Enter and Esc still go to its window.
    widget()->setFocusPolicy(selectable ? Qt::ClickFocus : Qt::NoFocus);
    static_cast<CanvasWidget *>(widget())->focusMark = !selectable; // the selection shows where it is
    widget()->update();
}

QString Label::selectedText() const
{
    // The caption as set: the no-break space before a formula's "+" is for drawing only, and the
    // drawn caption has it where the caption has a blank, so the places are the same.
    const int from = std::min(m_anchor, m_cursor), to = std::max(m_anchor, m_cursor);
    return displayText(m_caption).mid(from, to - from);
}

void Label::setAlignment(int alignment)
{
    m_alignment = alignment;
    refresh();
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    // The margin is worked out only for auto-sized labels; left over, it would go on narrowing the
    // caption of a label of fixed size.
    if (!autoSize)
        m_inkMargin = 0;
    refresh();
}

void Label::setWordWrap(bool wordWrap)
{
    m_wordWrap = wordWrap;
    refresh();
}

void Label::setBackStyle(int style)
{
    m_backStyle = style;
    refresh();
}

void Label::setBorderStyle(int style)
{
    m_borderStyle = style;
    refresh();
}

void Label::applyFont()
{
    Control::applyFont();
    refresh();
}

// The height of a wrapped auto-sized label depends on its width, so a new width calls for a new
// height. The flag stops fitSize() from starting over through the sizes it sets itself. An
// unwrapped label takes its size from the caption alone and needs no new fit here.
void Label::sizeChanged()
{
    if (!m_fitting && m_autoSize && m_wordWrap)
        fitSize();
    if (m_shrinkFloor > 0)
        fitFont();
}

// Gives an auto-sized label the size of its caption. Wrapped, the width stays and only the height
// is set; unwrapped, both follow from the caption's own lines. It changes nothing on a label of
// fixed size.
void Label::fitSize()
{
    if (!m_autoSize || m_fitting)
        return;
    m_fitting = true;
    const QFont qfont = font().toQFont();
    const QFontMetricsF fm(qfont);
    const QString &text = m_drawnCaption;
    // Measured as painted: the same flags, in the caption's own (whole-pixel) rectangle.
    const int flags = captionFlags(m_alignment);
    // The height is practically unlimited, so that only the width decides where lines break. The
    // width is at least 1, since a label can be narrower than its ink margin.
    const auto laidOut = [&](double w) { return textmetrics::boundingRect(qfont, QRectF(0, 0, std::max(1.0, w), 1e6), flags, text); };
    // Uses the widget's whole-pixel width where there is one, because the painting does too. The
    // ink margin is read at each call, so it must be set before this is used.
    const auto shownWidth = [this] { return (widget() ? double(widget()->width()) : width()) - m_inkMargin; };
    if (m_wordWrap) {
        m_inkMargin = 0;
        // An empty caption still gets the height of one line.
        setHeight(std::ceil(std::max(laidOut(shownWidth()).height(), fm.height())));
    } else {
        // The ink of a letter can reach past its advance (the overhang of an italic letter): the
        // label keeps that much room beside its caption, whatever the alignment.
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Starting from 0 keeps the overhang from being negative. If a line's advance is 40 and
        // its ink ends at 42.3, the overhang is 2.3 and the margin becomes 3 pixels.
        double overhang = 0;
        for (const QString &line : lines)
            overhang = std::max(overhang, textmetrics::tightBoundingRect(qfont, line).right() - textmetrics::horizontalAdvance(qfont, line));
        m_inkMargin = int(std::ceil(overhang));
        // Without the wrap flag lines end only at the caption's own breaks, which gives the height
        // that the painted layout must match.
        const QRectF natural = textmetrics::boundingRect(qfont, QRectF(0, 0, 1e6, 1e6), flags & ~Qt::TextWordWrap, text);
        double w = std::ceil(natural.width());
        setWidth(w + m_inkMargin);
        // Word wrap breaks a line that reaches the edge: widen until the painted layout keeps the
        // caption's own lines.
        QRectF painted = laidOut(shownWidth());
        // A painted layout higher than the natural one means that a line was broken. If two lines
        // take 30 and the painted text takes 45, the label grows a pixel at a time until the text
        // takes 30.5 or less. The limit of 16 steps ends the loop even if the two never agree.
        for (int more = 0; more < 16 && painted.height() > natural.height() + 0.5; ++more) {
            setWidth(++w + m_inkMargin);
            painted = laidOut(shownWidth());
        }
        // Splitting an empty caption gives one empty line, so the label is still a line high.
        setHeight(std::ceil(std::max(fm.lineSpacing() * double(lines.size()), painted.height())));
    }
    m_fitting = false;
}

// The way by which the setters bring the label up to date. What is drawn but is not among the
// inputs, such as the selection, has to ask for its own repaint.
void Label::refresh()
{
    // Fitting again what was fitted, in the same box, gives what the label holds: a setter that
    // changes nothing measures nothing and paints nothing.
    const auto inputs = [this] {
        return FitInputs{m_drawnCaption, toolTipText(), m_alignment, m_autoSize, m_wordWrap, font(), m_backStyle,
                         m_borderStyle,  m_shrinkFloor, left(),      top(),       width(),    height()};
    };
    if (m_fitted == inputs())
        return;
    // The size comes before the font, because fitFont() measures against the widget's box.
    fitSize();
    fitFont();
    // Taken again after the fit, since fitting can change the width and height. With the inputs
    // from before it, the next call would see a difference and fit once more for nothing.
    m_fitted = inputs();
    if (widget())
        widget()->update();
}

void Label::clicked()
{
    if (onClick)
        onClick();
}

// ---- TextBox -----------------------------------------------------------------------------

TextBox::TextBox(Control *container, const QString &name, int index)
    : Control(Kind::TextBox, container, name, index)
{
    auto *w = new QLineEdit(container ? container->childHost() : nullptr);
    setWidget(w);
    setBackColor(qRgb(255, 255, 255));
    // The hooks look up the handlers at the time of the event, so the program can set or replace
    // them after the box is built. The text given to the editing is the stored one, while the
    // field shows it with its line breaks converted.
    TextEditing::Hooks hooks;
    hooks.text = [this] { return m_text; };
    hooks.edited = [this](const QString &t) { editedByUser(t); };
    hooks.keyDown = [this](int &code, int shift) {
        if (onKeyDown)
            onKeyDown(code, shift);
    };
    hooks.keyPress = [this](int &ascii) {
        if (onKeyPress)
            onKeyPress(ascii);
    };
    hooks.keyUp = [this](int code, int shift) {
        if (onKeyUp)
            onKeyUp(code, shift);
    };
    hooks.paste = [this](QString &t) {
        if (onPaste)
            onPaste(t);
    };
    hooks.shown = [this] { return displayText(m_text); };
    // Answers whether the focus may go. The window forgets this box only once the handler has
    // agreed; after a refusal the box remains the focused one.
    hooks.leaving = [this] {
        if (!focusLeaves())
            return false;
        if (Form *window = form(); window && window->m_focusedBox == this)
            window->m_focusedBox = nullptr;
        return true;
    };
    m_editing = std::make_unique<TextEditing>(*this, w, std::move(hooks));
}

TextBox::~TextBox()
{
    // The window must not keep a pointer to a box that no longer exists.
    if (Form *window = form(); window && window->m_focusedBox == this)
        window->m_focusedBox = nullptr;
}

// Asks the program whether the box may lose the focus. A box without a handler lets it go; when
// the handler returns false, the box takes the focus back and the caller learns that it stayed.
bool TextBox::focusLeaves()
{
    if (!onLostFocus)
        return true;
    // An input of the box.
    const UserInput input(*this);
    const bool leaves = onLostFocus();
    if (!leaves)
        setFocus();
    return leaves;
}

QString TextBox::text() const
{
    return m_text;
}

void TextBox::editedByUser(const QString &text)
{
    // Stored before the handler runs, so that the handler reads the new text. Writing to the field
    // is done with signals blocked, so that it does not look like another edit.
    m_text = text;
    auto *w = static_cast<QLineEdit *>(widget());
    {
        const QSignalBlocker block(w);
        w->setText(displayText(text));
    }
    if (onChange) {
        // Tells the handler that the change is the user's. The previous value is put back rather
        // than false, because changes can nest: if the handler calls setText(), that inner change
        // runs with false and then restores true for the rest of this handler.
        const bool outer = std::exchange(m_userChange, true);
        onChange();
        m_userChange = outer;
    }
}

void TextBox::setText(const QString &text)
{
    // Setting the text it already has raises no change event and leaves the caret and selection
    // where they are.
    if (text == m_text)
        return;
    const bool outer = std::exchange(m_userChange, false);
    m_text = text;
    auto *w = static_cast<QLineEdit *>(widget());
    {
        const QSignalBlocker block(w);
        w->setText(displayText(text));
    }
    m_editing->select(0, 0); // a text set in code shows from its start
    if (onChange)
        onChange();
    m_userChange = outer;
}

int TextBox::selStart() const { return m_editing->selStart(); }
// Moving the start empties the selection, so code that wants a range sets the start first and the
// length after it.
void TextBox::setSelStart(int pos) { m_editing->select(pos, 0); }
int TextBox::selLength() const { return m_editing->selLength(); }
void TextBox::setSelLength(int length) { m_editing->select(m_editing->selStart(), length); }
QString TextBox::selText() const { return text().mid(selStart(), selLength()); }
int TextBox::maxLength() const { return m_editing->maxLength; }

void TextBox::setMaxLength(int length)
{
    m_editing->maxLength = length;
}

bool TextBox::locked() const { return m_editing->locked; }

void TextBox::setLocked(bool locked)
{
    m_editing->locked = locked;
    // The lock is kept in two places, the editing object and the field's read-only mode, and both
    // have to change together.
    static_cast<QLineEdit *>(widget())->setReadOnly(locked);
}

void TextBox::setAlignment(int alignment)
{
    m_alignment = alignment;
    // The field's alignment is replaced as a whole, so the vertical part has to be given again
    // each time.
    static_cast<QLineEdit *>(widget())->setAlignment(Qt::Alignment(qtAlignment(alignment)) | Qt::AlignVCenter);
}

void TextBox::setAppearance(int appearance)
{
    m_appearance = appearance;
}

void TextBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    static_cast<QLineEdit *>(widget())->setFrame(style != 0);
}

void TextBox::userType(const QString &text) { m_editing->typeText(text); }
void TextBox::userKey(int keyCode, int shift) { m_editing->typeKey(keyCode, shift); }
void TextBox::userPaste(const QString &text) { m_editing->paste(text); }

// ---- ComboBox ----------------------------------------------------------------------------

namespace {

// Keeps the list's own keyboard and wheel selection away: the program sees picks only.
class ComboGuard : public QObject
{
public:
    using QObject::QObject;
    // Returning true swallows the event. The wheel is taken in every case, and the arrow and page
    // keys unless they open the list; other keys pass to the combo box.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel)
            return true;
        if (event->type() == QEvent::KeyPress) {
            auto *e = static_cast<QKeyEvent *>(event);
            // Tested before the switch, which would otherwise swallow Alt+Down together with the
            // plain Down key.
            const bool opens = e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier));
            if (opens)
                return false;
            switch (e->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                return true;
            default:
                return false;
            }
        }
        return false;
    }
};

} // namespace

ComboBox::ComboBox(Control *container, const QString &name, int index, Style style)
    : Control(Kind::ComboBox, container, name, index)
    , m_style(style)
{
    auto *w = new ComboWidget(container ? container->childHost() : nullptr);
    if (style == DropdownCombo) {
        w->setEditable(true);
        auto *field = new ComboField(w);
        w->setLineEdit(field);
        // A press in the field starts the editing and losing the focus ends it. Between the two,
        // the fitted text gives way to the text as typed.
        field->onPress = [this] { setUserEditing(true); };
        field->onFocusOut = [this] { setUserEditing(false); };
    }
    // Read anew at each call: nothing while the user edits, otherwise the text, font and rectangle
    // that fitHints() last worked out.
    w->resting = [this] { return m_userEditing ? std::nullopt : m_shown; };
    w->setInsertPolicy(QComboBox::NoInsert);
    w->setFocusPolicy(Qt::StrongFocus);
    w->installEventFilter(new ComboGuard(w));
    setWidget(w);
    setBackColor(qRgb(255, 255, 255));
    // Qt emits activated() for a pick by the user, even of the item already shown, and not for an
    // index set in code. So syncWidget() never arrives here, and picking the same item again does.
    QObject::connect(w, &QComboBox::activated, w, [this](int i) { userPick(i); });
    if (QLineEdit *edit = w->lineEdit()) {
        // Qt gives an editable combo box a completer that would add letters to what the user
        // types.
        edit->setCompleter(nullptr);
        TextEditing::Hooks hooks;
        hooks.text = [this] { return m_text; };
        hooks.edited = [this](const QString &t) { editedByUser(t); };
        // Keys that type or move the caret start the editing; those that leave the field, open
        // its list or do nothing to it do not.
        hooks.keyDown = [this](int &code, int) {
            const bool passes = code == key::Tab || code == key::Enter || code == key::Escape || code == key::Up
                                || code == key::Down || code == key::Shift || code == 17 || code == 18 || code == 33
                                || code == 34 || code == 45 || (code >= key::F1 && code < key::F1 + 24);
            if (!passes)
                setUserEditing(true);
        };
        hooks.keyPress = [this](int &ascii) {
            if (onKeyPress)
                onKeyPress(ascii);
        };
        hooks.keyUp = [this](int code, int shift) {
            if (onKeyUp)
                onKeyUp(code, shift);
        };
        m_editing = std::make_unique<TextEditing>(*this, edit, std::move(hooks));
        // The combo box keeps the focus and hands keys to its edit field directly, past the
        // field's event filters: its keys are taken here (before ComboGuard, installed first).
        w->installEventFilter(m_editing.get());
    }
    syncWidget();
}

ComboBox::~ComboBox() = default;

// Copies the list, the index and the text from the members to the widget. Methods that change
// those members call it before they run the program's handler, so the handler sees a widget that
// agrees with them.
void ComboBox::syncWidget()
{
    auto *w = static_cast<QComboBox *>(widget());
    if (!w)
        return;
    const QSignalBlocker block(w);
    // The list is rebuilt only when it differs, so typing a letter does not refill it.
    bool same = w->count() == m_items.size();
    for (int i = 0; same && i < w->count(); ++i)
        same = w->itemText(i) == m_items.at(i);
    if (!same) {
        w->clear();
        w->addItems(m_items);
    }
    // Comes after the refill, since clearing the list loses the current index. In an editable
    // combo it can also replace the text of the field, so the stored text is written after it: a
    // typed text that matches no item would be lost otherwise.
    w->setCurrentIndex(m_listIndex);
    if (QLineEdit *edit = w->lineEdit()) {
        const QSignalBlocker blockEdit(edit);
        if (edit->text() != m_text)
            edit->setText(m_text);
    }
    fitHints();
}

namespace {

// How many lines text takes laid out in that width at that font, broken where it may break; none
// when a word is wider than the line.
int linesFor(const QString &text, const QFont &font, double width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int lines = 0;
    bool fits = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // A line wider than its room means that a word could not be broken. The largest int
        // returned then is above any number of lines allowed, so the callers' comparison rejects
        // this font.
        fits = fits && line.naturalTextWidth() <= width;
        ++lines;
    }
    layout.endLayout();
    return fits ? std::max(1, lines) : std::numeric_limits<int>::max();
}

// The height lines of text need in a field: a field of several lines keeps a pixel clear above
// and below them.
int fieldLinesHeight(const QFont &font, int lines)
{
    return linesHeight(font, lines) + (lines > 1 ? 2 : 0);
}

} // namespace

// The sizes to try, largest first: the designed one, then a pixel less each time down to three
// quarters of it, but not below 9. A font of 16 pixels gives 16 to 12; one of 11 gives 11, 10 and
// 9; one of 8 gives only itself. The list is never empty, so its last entry can be taken
// unchecked.
std::vector<QFont> ComboBox::fieldFonts() const
{
    const QFont designed = font().toQFont();
    const int floor = std::max(9, int(std::lround(designed.pixelSize() * 0.75)));
    std::vector<QFont> sizes{designed};
    for (int px = designed.pixelSize() - 1; px >= floor; --px) {
        QFont smaller = designed;
        smaller.setPixelSize(px);
        sizes.push_back(smaller);
    }
    return sizes;
}

// The height the control needs to show that many lines at its smallest size. What surrounds the
// field is found by subtraction: with a control 24 high and a field of 18, the frame takes 6, and
// lines that need 28 make 34.
double ComboBox::heightForLines(int lines) const
{
    const auto *w = static_cast<const ComboWidget *>(widget());
    const QSize size(int(std::lround(width())), int(std::lround(height())));
    const int frame = size.height() - w->fieldRect(size).height();
    return frame + fieldLinesHeight(fieldFonts().back(), lines);
}

// Decides how a text is shown, trying each step at all sizes before the next: whole on one line,
// whole on several lines, shortened, and last simply cut. A single line in the smallest letters is
// therefore preferred to two lines in the designed ones. The sizes used are the control's own and
// not the widget's, so growth given earlier does not count as room.
ComboBox::Field ComboBox::fieldFor(const QString &text) const
{
    const auto *w = static_cast<const ComboWidget *>(widget());
    const QSize size(int(std::lround(width())), int(std::lround(height())));
    const QFont designed = font().toQFont();
    const QString whole = displayText(text);
    const double room = w->textRect(size, designed).width();
    const int fieldHeight = w->fieldRect(size).height();
    // The lines the field has at a size: those its height holds, or those it may grow to.
    const auto linesAt = [&](const QFont &f) {
        // One line is granted even in a field too low for it. If the field is 34 high and two
        // lines need 32 and three need 47, the count stops at 2; a larger maximum set by the
        // program then wins.
        int held = 1;
        while (fieldLinesHeight(f, held + 1) <= fieldHeight)
            ++held;
        return std::max(held, m_maxLines);
    };
    const auto drawn = [&](const QString &shown, const QFont &f, int lines) {
        // The pixels missing from the field's height, or 0 when the lines fit. If the lines need
        // 32 and the field has 18, the growth is 14 and the rectangle is worked out for a control
        // 14 pixels higher.
        const int growth = std::max(0, fieldLinesHeight(f, lines) - fieldHeight);
        const QRect rect = w->textRect(QSize(size.width(), size.height() + growth), f, lines);
        return Field{DrawnText{shown, rect, lines == 1 ? ComboWidget::textFlags : ComboWidget::wrappedFlags, f}, growth};
    };

    const std::vector<QFont> sizes = fieldFonts();
    for (const QFont &f : sizes)
        if (QFontMetricsF(f).horizontalAdvance(whole) <= room)
            return drawn(whole, f, 1);
    const QString broken = withLineBreaks(whole);
    for (const QFont &f : sizes)
        if (const int lines = linesFor(broken, f, room); lines <= linesAt(f))
            return drawn(broken, f, lines);
    // A null result means that no acceptable shortening exists at this size, so the next smaller
    // one is tried. The candidates are measured with their line breaks added, just as they will be
    // drawn.
    for (const QFont &f : sizes) {
        const int most = linesAt(f);
        const QString shown = elidedText(whole, m_items, [&](const QString &t) { return linesFor(withLineBreaks(t), f, room) <= most; });
        if (!shown.isNull()) {
            // The shortened text may hold on one line after all; it is then drawn without the
            // added breaks.
            const int lines = linesFor(withLineBreaks(shown), f, room);
            return drawn(lines == 1 ? shown : withLineBreaks(shown), f, lines);
        }
    }
    // Nothing shows what tells it apart here: as much of its start as fits.
    const QFont &smallest = sizes.back();
    return drawn(QFontMetricsF(smallest).elidedText(whole, Qt::ElideRight, room), smallest, 1);
}

DrawnText ComboBox::drawnTextFor(const QString &text) const
{
    return fieldFor(text).drawn;
}

std::optional<DrawnText> ComboBox::drawnText() const
{
    if (!widget())
        return std::nullopt;
    DrawnText shown = drawnTextFor(m_text);
    // While the user edits, the field shows the text whole on one line, without shortening or
    // wrapping, though still at the fitted font.
    if (m_userEditing) {
        shown.text = displayText(m_text);
        shown.rect = static_cast<const ComboWidget *>(widget())->textRect(widget()->size(), shown.font);
        shown.flags = ComboWidget::textFlags;
    }
    return shown;
}

void ComboBox::setUserEditing(bool editing)
{
    if (editing == m_userEditing)
        return;
    m_userEditing = editing;
    auto *w = static_cast<QComboBox *>(widget());
    // A list without an edit field has nothing to repaint here. The field does, because what it
    // shows at rest differs from what it shows while edited.
    if (QLineEdit *edit = w ? w->lineEdit() : nullptr)
        edit->update();
}

double ComboBox::widestItem() const
{
    // Measured at the designed size, which the list keeps even when the field uses smaller
    // letters.
    const QFontMetricsF metrics(font().toQFont());
    double widest = 0;
    for (const QString &item : std::as_const(m_items))
        widest = std::max(widest, metrics.horizontalAdvance(item));
    return std::ceil(widest);
}

double ComboBox::itemsWidth() const
{
    const auto *w = static_cast<const QComboBox *>(widget());
    double list = widestItem() + 16; // the item's margins and the list's frame
    // A scroll bar takes room from the items only when there are more of them than the list shows
    // at once.
    if (w && m_items.size() > w->maxVisibleItems())
        list += w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
    return list;
}

double ComboBox::fieldWidthForItems() const
{
    const auto *w = static_cast<const ComboWidget *>(widget());
    const QSize size(int(std::lround(width())), int(std::lround(height())));
    // What the control has around its text, found by subtraction: a control 120 wide with 96 for
    // the text has 24 around it, so a widest item of 110 asks for 134.
    const int around = w ? size.width() - w->textRect(size, font().toQFont()).width() : 0;
    return around + widestItem();
}

void ComboBox::setMaxLines(int lines)
{
    m_maxLines = std::max(1, lines);
    fitHints();
}

// Works out how the text is shown and carries that to the widget: tooltip, fonts, fitted text,
// extra height and width of the list. It has to run after a change to the text, items, font, size
// or line limit, as they all enter into the result.
void ComboBox::fitHints()
{
    auto *w = static_cast<QComboBox *>(widget());
    if (!w)
        return;
    const Field field = fieldFor(m_text);
    const QFont designed = font().toQFont();
    const QString whole = displayText(m_text);
    // Whatever the field does to a text that does not hold on its one line (smaller letters, more
    // lines, words left out), the tooltip tells it whole.
    const bool asDesigned = field.drawn.text == whole && field.drawn.flags == ComboWidget::textFlags
                            && field.drawn.font.pixelSize() == designed.pixelSize();
    w->setToolTip(asDesigned ? toolTipText() : whole);
    if (QLineEdit *edit = w->lineEdit()) {
        if (edit->font() != field.drawn.font)
            edit->setFont(field.drawn.font);
    } else if (w->font() != field.drawn.font) {
        w->setFont(field.drawn.font);
    }
    // The list keeps the designed font when the field's letters are made smaller, so its items
    // stay as wide as widestItem() measures them.
    if (w->view()->font() != designed)
        w->view()->setFont(designed);
    if (m_shown != field.drawn) {
        m_shown = field.drawn;
        w->update();
        if (QLineEdit *edit = w->lineEdit())
            edit->update();
    }
    if (field.growth != m_growth) {
        // Stored first, because applyGeometry() reads it. If the resize leads back here through
        // sizeChanged(), the growth is found unchanged and nothing more happens.
        m_growth = field.growth;
        applyGeometry();
    }
    // The list is never narrower than its items need, even when the program asks for less.
    w->view()->setMinimumWidth(int(std::lround(std::max(m_dropDownWidth, itemsWidth()))));
}

void ComboBox::applyFont()
{
    Control::applyFont();
    fitHints();
}

void ComboBox::applyGeometry()
{
    // The base puts the widget at the control's own size, and the growth is added to that. In the
    // other order the extra height would be lost. The control's own height stays as set.
    Control::applyGeometry();
    if (QWidget *w = widget(); w && m_growth > 0)
        w->resize(w->width(), w->height() + m_growth);
}

void ComboBox::sizeChanged()
{
    fitHints();
}

void ComboBox::addItem(const QString &item, int at)
{
    // An index outside the list, negative or past the end, appends. Each item has an entry in the
    // data list at the same place, so the two are changed together.
    if (at < 0 || at >= m_items.size()) {
        m_items.append(item);
        m_data.push_back(0);
    } else {
        m_items.insert(at, item);
        m_data.insert(m_data.begin() + at, 0);
        // The same item stays selected: with the second of three items selected (index 1),
        // inserting at 0 moves the index to 2. Neither the text nor the program's handlers are
        // touched.
        if (m_listIndex >= at)
            ++m_listIndex;
    }
    syncWidget();
}

void ComboBox::removeItem(int at)
{
    if (at < 0 || at >= m_items.size())
        throw Error(QStringLiteral("Índice de lista no válido (%1) en %2.").arg(at).arg(displayName()));
    m_items.removeAt(at);
    m_data.erase(m_data.begin() + at);
    // Removing the selected item leaves none selected. A plain list then shows nothing, while an
    // editable combo keeps its text, which need not be an item. If an earlier item goes, the index
    // moves down by one to stay on the same item.
    if (m_listIndex == at) {
        m_listIndex = -1;
        if (m_style == DropdownList)
            m_text.clear();
    } else if (m_listIndex > at) {
        --m_listIndex;
    }
    syncWidget();
}

void ComboBox::clear()
{
    // Items and data are emptied together, and the selection and text go with them. No handler is
    // called.
    m_items.clear();
    m_data.clear();
    m_listIndex = -1;
    m_text.clear();
    m_userEditing = false;
    syncWidget();
}

QString ComboBox::list(int i) const
{
    // Unlike itemData(), an index outside the list gives an empty text and no error, so -1 can be
    // asked for when nothing is selected.
    if (i < 0 || i >= m_items.size())
        return {};
    return m_items.at(i);
}

qint32 ComboBox::itemData(int i) const
{
    if (i < 0 || i >= int(m_data.size()))
        throw Error(QStringLiteral("Índice de lista no válido (%1) en %2.").arg(i).arg(displayName()));
    return m_data[size_t(i)];
}

void ComboBox::setItemData(int i, qint32 data)
{
    if (i < 0 || i >= int(m_data.size()))
        throw Error(QStringLiteral("Índice de lista no válido (%1) en %2.").arg(i).arg(displayName()));
    m_data[size_t(i)] = data;
}

void ComboBox::setListIndex(int i)
{
    if (i < -1 || i >= m_items.size())
        throw Error(QStringLiteral("Índice de lista no válido (%1) en %2.").arg(i).arg(displayName()));
    // The same index raises no click. This also means that setting -1 when nothing is selected
    // leaves a typed text in place.
    if (i == m_listIndex)
        return;
    m_listIndex = i;
    m_text = i >= 0 ? m_items.at(i) : QString();
    m_userEditing = false;
    syncWidget();
    if (m_editing)
        m_editing->select(0, 0);
    if (onClick) {
        const bool outer = std::exchange(m_repicked, false); // a change in code, never a repick
        onClick();
        m_repicked = outer;
    }
}

QString ComboBox::text() const
{
    return m_text;
}

void ComboBox::setText(const QString &text)
{
    // A plain list can only show one of its items, so the text becomes an index: the match is
    // exact, a click is raised instead of a change, and an empty text that is no item clears the
    // selection.
    if (m_style == DropdownList) {
        const int i = int(m_items.indexOf(text));
        if (i < 0 && !text.isEmpty())
            throw Error(QStringLiteral("El texto de %1 solo puede ser un elemento de su lista.").arg(displayName()));
        setListIndex(i);
        return;
    }
    if (text == m_text)
        return;
    m_text = text;
    m_userEditing = false;
    m_listIndex = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        // The first match wins and case does not count, but the text stays as given: with items
        // "Oak" and "oak", setting "OAK" selects index 0 and still reads "OAK".
        if (m_items.at(i).compare(text, Qt::CaseInsensitive) == 0) {
            m_listIndex = i;
            break;
        }
    }
    syncWidget();
    if (m_editing)
        m_editing->select(0, 0);
    if (onChange)
        onChange();
}

void ComboBox::editedByUser(const QString &text)
{
    m_text = text;
    // Typed text selects no item, even when it equals one; the index comes back with a pick or
    // with setText().
    m_listIndex = -1;
    syncWidget();
    if (onChange)
        onChange();
}

void ComboBox::setDropDownWidth(double width)
{
    m_dropDownWidth = width;
    syncWidget();
}

// Carries out a pick in the list: the focus has to move here, then the program may refuse the
// change, and only then are the members updated and the click raised. Qt already shows the new
// item when this runs, so each refusal syncs the widget back to the old one.
void ComboBox::userPick(int i)
{
    if (i < 0 || i >= m_items.size())
        throw Error(QStringLiteral("Índice de lista no válido (%1) en %2.").arg(i).arg(displayName()));
    UserInput input(*this);
    if (!input.takeFocus()) {
        syncWidget(); // the list shows the pick refused
        return;
    }
    // Index and text must both agree. After typing, the index is -1, so picking the item shown
    // before counts as a change.
    const bool same = i == m_listIndex && m_text == m_items.at(i);
    if (!same) {
        // Marks that the question put to the program comes from a pick; it is set only while that
        // question is asked.
        m_picking = true;
        const bool may = userMayChange();
        m_picking = false;
        if (!may) {
            syncWidget();
            return;
        }
    }
    m_listIndex = i;
    m_text = m_items.at(i);
    m_userEditing = false;
    syncWidget();
    if (m_editing)
        m_editing->setSelection(int(m_text.size()), 0); // all of it, shown from its start
    if (onClick) {
        // A pick of the item already selected still raises a click, and this flag lets the handler
        // tell it from a real change.
        m_repicked = same;
        onClick();
        m_repicked = false;
    }
}

void ComboBox::userType(const QString &text)
{
    // Only an editable combo creates the editing object, so its absence marks a plain list, which
    // takes no typed text.
    if (!m_editing)
        throw Error(QStringLiteral("%1 no admite texto escrito.").arg(displayName()));
    m_editing->typeText(text);
}

void ComboBox::userKey(int keyCode, int shift)
{
    if (!m_editing)
        throw Error(QStringLiteral("%1 no admite texto escrito.").arg(displayName()));
    m_editing->typeKey(keyCode, shift);
}

// ---- OptionButton ------------------------------------------------------------------------

OptionButton::OptionButton(Control *container, const QString &name, int index)
    : Control(Kind::OptionButton, container, name, index)
{
    auto *w = new CanvasWidget(container ? container->childHost() : nullptr);
    w->paint = [this, w](QPainter &p) {
        p.fillRect(w->rect(), QColor(backColor()));
        // Style 1 looks like a push button that stays down while chosen. Its picture is drawn at
        // its own size from the corner, with the caption over it.
        if (m_style == 1) {
            auto opt = styleOption<QStyleOption>(w, enabled());
            opt.state |= m_value ? QStyle::State_Sunken : QStyle::State_Raised;
            w->style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, w);
            if (!m_picture.isNull())
                p.drawImage(0, 0, m_picture.image());
            drawCaption(p, drawnText(), enabled(), foreColor());
            return;
        }
        auto opt = styleOption<QStyleOptionButton>(w, enabled());
        const int indicator = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, w);
        // Centres the mark vertically: a mark of 13 in a control 21 high starts at 4.
        opt.rect = QRect(0, (w->height() - indicator) / 2, indicator, indicator);
        opt.state |= m_value ? QStyle::State_On : QStyle::State_Off;
        w->style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opt, &p, w);
        drawCaption(p, drawnText(), enabled(), foreColor());
    };
    w->click = [this] { userClick(); };
    // Space chooses the button, while Enter goes on to the parent.
    w->takeFocus(false);
    setWidget(w);
}

std::optional<DrawnText> OptionButton::drawnText() const
{
    const QWidget *w = widget();
    if (m_style == 1)
        return DrawnText{displayText(m_caption), w->rect(), Qt::AlignCenter | Qt::TextWordWrap, font().toQFont()};
    // The caption starts 4 pixels after the mark, so a mark of 13 puts it at 17. The width comes
    // from the same style metric as in the paint closure, which keeps the two from overlapping.
    const int indicator = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w);
    return DrawnText{displayText(m_caption), w->rect().adjusted(indicator + 4, 0, 0, 0),
                     qtAlignment(m_alignment) | Qt::AlignVCenter | Qt::TextWordWrap, font().toQFont()};
}

void OptionButton::setCaption(const QString &caption)
{
    m_caption = caption;
    widget()->update();
}

void OptionButton::setValue(bool value)
{
    // Clearing an option raises no event and can leave its group with none chosen.
    if (!value) {
        m_value = false;
        widget()->update();
        return;
    }
    if (m_value)
        return;
    if (Control *box = container()) {
        // The group is the option buttons of the same container. The others are cleared through
        // their member and not through a handler, so only the button now chosen raises a click.
        // The kind test is what makes the cast valid.
        for (Control *sibling : box->children()) {
            if (sibling != this && sibling->kind() == Kind::OptionButton) {
                auto *other = static_cast<OptionButton *>(sibling);
                if (other->m_value) {
                    other->m_value = false;
                    other->widget()->update();
                }
            }
        }
    }
    // Set before the handler runs, so that the handler finds this button chosen and the rest of
    // its group cleared.
    m_value = true;
    widget()->update();
    if (onClick)
        onClick();
}

void OptionButton::setStyle(int style)
{
    m_style = style;
    widget()->update();
}

void OptionButton::setAlignment(int alignment)
{
    m_alignment = alignment;
    widget()->update();
}

void OptionButton::setPicture(const Picture &picture)
{
    m_picture = picture;
    widget()->update();
}

void OptionButton::clicked()
{
    // A button already chosen does not ask for permission, since nothing will change: setValue()
    // returns early and no click is raised.
    if (!m_value && !userMayChange())
        return;
    setValue(true);
}

// ---- CheckBox ----------------------------------------------------------------------------

CheckBox::CheckBox(Control *container, const QString &name, int index)
    : Control(Kind::CheckBox, container, name, index)
{
    auto *w = new CanvasWidget(container ? container->childHost() : nullptr);
    w->paint = [this, w](QPainter &p) {
        p.fillRect(w->rect(), QColor(backColor()));
        auto opt = styleOption<QStyleOptionButton>(w, enabled());
        const int indicator = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, w);
        opt.rect = QRect(0, (w->height() - indicator) / 2, indicator, indicator);
        // A value of 1 draws the tick and 2 the undecided mark; any other value draws an empty
        // box.
        opt.state |= m_value == 1 ? QStyle::State_On : (m_value == 2 ? QStyle::State_NoChange : QStyle::State_Off);
        w->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &p, w);
        drawCaption(p, drawnText(), enabled(), foreColor());
    };
    w->click = [this] { userClick(); };
    setWidget(w);
}

std::optional<DrawnText> CheckBox::drawnText() const
{
    const QWidget *w = widget();
    const int indicator = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w);
    return DrawnText{displayText(m_caption), w->rect().adjusted(indicator + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     font().toQFont()};
}

void CheckBox::setCaption(const QString &caption)
{
    m_caption = caption;
    widget()->update();
}

void CheckBox::setValue(int value)
{
    // Each real change raises a click, whether it comes from code or from the user; setting the
    // same value raises none.
    if (value == m_value)
        return;
    m_value = value;
    widget()->update();
    if (onClick)
        onClick();
}

void CheckBox::clicked()
{
    // A click turns 0 into 1 and 1 into 0. From the undecided 2 it goes to 1.
    setValue(m_value == 1 ? 0 : 1);
}

// ---- CommandButton -----------------------------------------------------------------------

CommandButton::CommandButton(Control *container, const QString &name, int index)
    : Control(Kind::CommandButton, container, name, index)
{
    auto *w = new CanvasWidget(container ? container->childHost() : nullptr);
    w->paint = [this, w](QPainter &p) {
        // A picture replaces the whole button, panel and caption included, so nothing else is
        // drawn.
        if (const Picture *face = shownFace()) {
            p.fillRect(w->rect(), QColor(backColor()));
            p.drawImage(0, 0, face->image());
            return;
        }
        const auto opt = styleOption<QStyleOption>(w, enabled());
        w->style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, w);
        drawCaption(p, drawnText(), enabled(), foreColor());
    };
    w->click = [this] { userClick(); };
    // Both Space and Enter click a command button that has the focus.
    w->takeFocus(true);
    setWidget(w);
}

// The picture to draw, or null when the button is drawn the ordinary way. A disabled button
// without a picture for that state keeps its normal one, and without style 1 pictures are not
// used. The pointer is to a member, so it is good only while the button exists and must not be
// deleted.
const Picture *CommandButton::shownFace() const
{
    const Picture &face = !enabled() && !m_disabledPicture.isNull() ? m_disabledPicture : m_picture;
    return m_style == 1 && !face.isNull() ? &face : nullptr;
}

std::optional<DrawnText> CommandButton::drawnText() const
{
    if (shownFace())
        return std::nullopt;
    return DrawnText{displayText(m_caption), widget()->rect(), Qt::AlignCenter | Qt::TextWordWrap, font().toQFont()};
}

void CommandButton::setCaption(const QString &caption)
{
    m_caption = caption;
    widget()->update();
}

void CommandButton::setStyle(int style)
{
    m_style = style;
    widget()->update();
}

void CommandButton::setPicture(const Picture &picture)
{
    m_picture = picture;
    widget()->update();
}

void CommandButton::setDownPicture(const Picture &picture)
{
    m_downPicture = picture;
}

void CommandButton::setDisabledPicture(const Picture &picture)
{
    m_disabledPicture = picture;
    widget()->update();
}

void CommandButton::clicked()
{
    if (onClick)
        onClick();
}

// ---- Frame -------------------------------------------------------------------------------

Frame::Frame(Control *container, const QString &name, int index)
    : Control(Kind::Frame, container, name, index)
{
    auto *w = new CanvasWidget(container ? container->childHost() : nullptr);
    w->paint = [this, w](QPainter &p) {
        p.fillRect(w->rect(), QColor(backColor()));
        if (m_borderStyle == 0)
            return;
        const QFontMetrics fm(font().toQFont());
        // The top edge runs through the middle of the caption. With a font 16 high in a frame of
        // 100, the edge is at 8 and the rectangle is 91 high, which puts the bottom edge on pixel
        // 99, the last one.
        const int y = fm.height() / 2;
        p.setPen(QColor(200, 200, 200));
        p.drawRect(QRect(0, y, w->width() - 1, w->height() - y - 1));
        if (const auto caption = drawnText()) {
            // Drawn after the border, to interrupt its line behind the caption, and before the
            // text, which it would cover otherwise.
            p.fillRect(caption->rect, QColor(backColor()));
            p.setFont(caption->font);
            p.setPen(QColor(foreColor()));
            p.drawText(caption->rect, caption->flags, caption->text);
        }
    };
    w->click = [this] { userClick(); };
    setWidget(w);
}

std::optional<DrawnText> Frame::drawnText() const
{
    if (m_borderStyle == 0 || m_caption.isEmpty())
        return std::nullopt;
    const QFont f = font().toQFont();
    const QFontMetrics fm(f);
    const QString text = displayText(m_caption);
    // The rectangle is 4 pixels wider than the text, which is centred in it, so the border stops 2
    // pixels short of the caption on each side.
    return DrawnText{text, QRect(8, 0, fm.horizontalAdvance(text) + 4, fm.height()), Qt::AlignCenter, f};
}

void Frame::setCaption(const QString &caption)
{
    m_caption = caption;
    widget()->update();
}

void Frame::setBorderStyle(int style)
{
    m_borderStyle = style;
    widget()->update();
}

void Frame::clicked()
{
    if (onClick)
        onClick();
}

// ---- PictureBox --------------------------------------------------------------------------

PictureBox::PictureBox(Control *container, const QString &name, int index)
    : Control(Kind::PictureBox, container, name, index)
{
    auto *w = new CanvasWidget(container ? container->childHost() : nullptr);
    w->paint = [this, w](QPainter &p) {
        p.fillRect(w->rect(), QColor(backColor()));
        if (!m_picture.isNull())
            p.drawImage(0, 0, m_picture.image());
        if (m_borderStyle == 1)
            drawBorder(p, w->rect());
    };
    w->click = [this] { userClick(); };
    setWidget(w);
}

void PictureBox::setPicture(const Picture &picture)
{
    m_picture = picture;
    // An empty picture leaves the size as it was, so the control does not collapse when its
    // picture is removed.
    if (m_autoSize && !picture.isNull()) {
        setWidth(picture.width());
        setHeight(picture.height());
    }
    refresh();
}

void PictureBox::refresh()
{
    widget()->update();
}

void PictureBox::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (autoSize && !m_picture.isNull()) {
        setWidth(m_picture.width());
        setHeight(m_picture.height());
    }
}

void PictureBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    refresh();
}

void PictureBox::clicked()
{
    if (onClick)
        onClick();
}

// ---- Image -------------------------------------------------------------------------------

Image::Image(Control *container, const QString &name, int index)
    : Control(Kind::Image, container, name, index)
{
    auto *w = new CanvasWidget(container ? container->childHost() : nullptr);
    // Lets what lies below the image show where the picture has no pixels.
    w->setAttribute(Qt::WA_TranslucentBackground);
    w->paint = [this, w](QPainter &p) {
        if (m_picture.isNull())
            return;
        if (m_stretch)
            p.drawImage(w->rect(), m_picture.image());
        else
            p.drawImage(0, 0, m_picture.image());
    };
    w->click = [this] { userClick(); };
    setWidget(w);
}

void Image::setPicture(const Picture &picture)
{
    m_picture = picture;
    // The control takes the size of its picture unless it stretches, in which case the picture is
    // scaled to the control.
    if (!m_stretch && !picture.isNull()) {
        setWidth(picture.width());
        setHeight(picture.height());
    }
    widget()->update();
}

void Image::setStretch(bool stretch)
{
    m_stretch = stretch;
    widget()->update();
}

void Image::setKeyboardButton(bool button)
{
    auto *w = static_cast<CanvasWidget *>(widget());
    if (button)
        w->takeFocus(true);
    else
        w->setFocusPolicy(Qt::NoFocus);
}

void Image::clicked()
{
    if (onClick)
        onClick();
}

// ---- VScrollBar --------------------------------------------------------------------------

VScrollBar::VScrollBar(Control *container, const QString &name, int index)
    : Control(Kind::VScrollBar, container, name, index)
{
    auto *w = new QScrollBar(Qt::Vertical, container ? container->childHost() : nullptr);
    setWidget(w);
    // Only movements by the user arrive here, because sync() blocks the bar's signals. While the
    // slider is dragged each step raises onScroll, and onChange waits for the release; the arrows,
    // the page areas and the wheel raise onChange at once.
    QObject::connect(w, &QScrollBar::valueChanged, w, [this, w](int v) {
        if (v == m_value)
            return;
        m_value = v;
        if (w->isSliderDown()) {
            if (onScroll)
                onScroll();
        } else if (onChange) {
            onChange();
        }
    });
    QObject::connect(w, &QScrollBar::sliderReleased, w, [this] {
        if (onChange)
            onChange();
    });
    sync();
}

namespace {

// Hands the wheel turned over a list to the scroll bar that scrolls it.
class WheelToBar : public QObject
{
public:
    WheelToBar(QScrollBar *bar, QObject *parent)
        : QObject(parent)
        , m_bar(bar)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || !m_bar || !m_bar->isEnabled())
            return false;
        // The bar handles the wheel as if it had been turned over it. The event is then reported
        // as taken, so the list does not scroll by itself as well.
        QCoreApplication::sendEvent(m_bar, event);
        return true;
    }

private:
    // Becomes null when the bar is destroyed; the filter then lets the wheel through to the list.
    QPointer<QScrollBar> m_bar;
};

} // namespace

void VScrollBar::takeWheelOver(Control &area)
{
    auto *bar = static_cast<QScrollBar *>(widget());
    QWidget *w = area.widget();
    if (!w)
        return;
    auto *filter = new WheelToBar(bar, w);
    w->installEventFilter(filter);
    // The wheel goes to the child under the mouse, so each child needs the filter too. Only those
    // that exist now get it, so this is to be called once the area is built.
    for (QWidget *child : w->findChildren<QWidget *>())
        child->installEventFilter(filter);
}

void VScrollBar::sync()
{
    auto *w = static_cast<QScrollBar *>(widget());
    const QSignalBlocker block(w);
    // The program's minimum may be the larger of the two, as in 10 to 0, and the bar needs them in
    // order. The range is set before the value, because the bar forces a value into the range it
    // has at that moment.
    w->setRange(std::min(m_min, m_max), std::max(m_min, m_max));
    w->setSingleStep(m_small);
    w->setPageStep(m_large);
    w->setValue(m_value);
}

void VScrollBar::setMin(int v)
{
    m_min = v;
    sync();
}

void VScrollBar::setMax(int v)
{
    m_max = v;
    sync();
}

void VScrollBar::setSmallChange(int v)
{
    m_small = v;
    sync();
}

void VScrollBar::setLargeChange(int v)
{
    m_large = v;
    sync();
}

void VScrollBar::setValue(int v)
{
    const int lo = std::min(m_min, m_max);
    const int hi = std::max(m_min, m_max);
    // Code that sets a value outside the range gets an error, while userSetValue() brings it to
    // the nearest end. Neither raises an event when the value stays the same.
    if (v < lo || v > hi)
        throw Error(QStringLiteral("Valor %1 fuera del intervalo de %2.").arg(v).arg(displayName()));
    if (v == m_value)
        return;
    m_value = v;
    sync();
    if (onChange)
        onChange();
}

void VScrollBar::userSetValue(int v)
{
    setValue(std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max)));
}

// ---- Timer -------------------------------------------------------------------------------

Timer::Timer(Control *container, const QString &name, int index)
    : Control(Kind::Timer, container, name, index)
    , m_timer(new QTimer)
{
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { fire(); });
}

Timer::~Timer()
{
    // The timer has no Qt parent, so it has to be deleted here.
    delete m_timer;
}

void Timer::setInterval(int ms)
{
    m_interval = ms;
    restart();
}

void Timer::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    restart();
}

void Timer::restart()
{
    // Stopping first makes the new interval count from now. An interval of 0 means that the timer
    // does not run, whereas Qt would fire such a timer on each pass of the event loop.
    m_timer->stop();
    if (enabled() && m_interval > 0)
        m_timer->start(m_interval);
}

void Timer::fire()
{
    if (onTimer)
        onTimer();
}

// ---- Line --------------------------------------------------------------------------------

Line::Line(Control *container, const QString &name, int index)
    : Control(Kind::Line, container, name, index)
{
    auto *w = new CanvasWidget(container ? container->childHost() : nullptr);
    // The widget covers the whole box around the line, so without this a diagonal line would take
    // the clicks meant for the controls under it.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->paint = [this](QPainter &p) {
        QPen pen{QColor(m_color)};
        pen.setWidth(m_borderWidth);
        p.setPen(pen);
        // The points are in the container's coordinates and the widget starts at the smaller of
        // each, which is subtracted. From (50, 10) to (20, 40) the widget is at (20, 10) and the
        // line runs from (30, 0) to (0, 30).
        const double ox = std::min(m_x1, m_x2);
        const double oy = std::min(m_y1, m_y2);
        p.drawLine(QPointF(m_x1 - ox, m_y1 - oy), QPointF(m_x2 - ox, m_y2 - oy));
    };
    setWidget(w);
}

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    // The border width is added so that a horizontal or vertical line still has an area to be
    // drawn in: from (10, 20) to (110, 20) with a width of 1, the widget is 101 by 1.
    move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + m_borderWidth, std::abs(y2 - y1) + m_borderWidth);
    widget()->update();
}

void Line::setBorderColor(QRgb color)
{
    m_color = color;
    widget()->update();
}

void Line::setBorderWidth(int width)
{
    m_borderWidth = width;
    // The width is part of the widget's size, so the geometry is worked out again and not just
    // repainted.
    setPoints(m_x1, m_y1, m_x2, m_y2);
}

// ---- TabStrip ----------------------------------------------------------------------------

TabStrip::TabStrip(Control *container, const QString &name, int index)
    : Control(Kind::TabStrip, container, name, index)
{
    auto *w = new QTabBar(container ? container->childHost() : nullptr);
    w->setExpanding(false);
    w->setDrawBase(true);
    setWidget(w);
    // Qt announces the click before it changes the current tab, so the choice is made here. If it
    // is accepted, the strip is already on the new tab when Qt gets to it; if it is refused, the
    // tab is remembered for the handler below. Tabs count from 1 here and from 0 in the bar.
    QObject::connect(w, &QTabBar::tabBarClicked, w, [this](int i) {
        if (i >= 0)
            m_refusedTab = userSelect(i + 1) ? 0 : i + 1;
    });
    QObject::connect(w, &QTabBar::currentChanged, w, [this](int i) {
        // Undoes the move Qt makes after a refused click: with tab 3 refused, index 2 arrives here
        // and the strip goes back to the selected tab. A change that came without a click, such as
        // one from the keyboard, goes through userSelect() instead.
        if (i >= 0 && i + 1 == m_refusedTab) {
            m_refusedTab = 0;
            sync();
        } else if (i >= 0 && i + 1 != m_selected) {
            userSelect(i + 1);
        }
    });
}

void TabStrip::sync()
{
    auto *w = static_cast<QTabBar *>(widget());
    // Adding, removing and selecting tabs would otherwise report a change and be taken for the
    // user's.
    const QSignalBlocker block(w);
    while (w->count() > m_captions.size())
        w->removeTab(w->count() - 1);
    for (int i = 0; i < m_captions.size(); ++i) {
        // The bar would take an ampersand for a shortcut mark: doubled, it shows as written.
        const QString shown = displayText(m_captions.at(i)).replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (i >= w->count())
            w->addTab(shown);
        else if (w->tabText(i) != shown)
            w->setTabText(i, shown);
    }
    // With no tab selected (0) this gives -1, which is no current tab to the bar. It comes after
    // the tabs are brought up to date, since the index must exist by then.
    w->setCurrentIndex(m_selected - 1);
}

void TabStrip::addTab(const QString &caption)
{
    m_captions.append(caption);
    // The first tab added becomes the selected one, without raising a click.
    if (m_selected == 0)
        m_selected = 1;
    sync();
}

void TabStrip::setTabCount(int count)
{
    while (m_captions.size() > count)
        m_captions.removeLast();
    while (m_captions.size() < count)
        m_captions.append(QStringLiteral("Tab %1").arg(m_captions.size() + 1));
    // Keeps the selection on a tab that exists: going down to 2 tabs with the fourth selected
    // selects the second, and going from none to 3 selects the first. No click is raised.
    m_selected = count == 0 ? 0 : std::clamp(m_selected, 1, count);
    sync();
}

QString TabStrip::tabCaption(int tab) const
{
    if (tab < 1 || tab > m_captions.size())
        throw Error(QStringLiteral("No existe la pestaña %1 de %2.").arg(tab).arg(displayName()));
    return m_captions.at(tab - 1);
}

void TabStrip::setTabCaption(int tab, const QString &caption)
{
    if (tab < 1 || tab > m_captions.size())
        throw Error(QStringLiteral("No existe la pestaña %1 de %2.").arg(tab).arg(displayName()));
    m_captions[tab - 1] = caption;
    sync();
}

void TabStrip::setSelectedIndex(int tab)
{
    if (tab < 1 || tab > m_captions.size())
        throw Error(QStringLiteral("No existe la pestaña %1 de %2.").arg(tab).arg(displayName()));
    // In code, selecting the current tab does nothing. A click by the user on that same tab does
    // raise onClick, as userSelect() makes no such test.
    if (tab == m_selected)
        return;
    m_selected = tab;
    sync();
    if (onClick)
        onClick();
}

// Selects a tab for the user and tells whether the focus could move here. False means that another
// control kept it; the selection is then unchanged and no click is raised.
bool TabStrip::userSelect(int tab)
{
    if (tab < 1 || tab > m_captions.size())
        throw Error(QStringLiteral("No existe la pestaña %1 de %2.").arg(tab).arg(displayName()));
    UserInput input(*this);
    if (!input.takeFocus()) {
        sync(); // the strip shows the tab refused
        return false;
    }
    m_selected = tab;
    sync();
    if (onClick)
        onClick();
    return true;
}

// ---- ImageOption -------------------------------------------------------------------------

namespace {
constexpr QRgb buttonFace = qRgb(240, 240, 240);
constexpr QRgb highlight3D = qRgb(255, 255, 255);
} // namespace

ImageOption::ImageOption(Control *container, const QString &name, int index)
    : Control(Kind::ImageOption, container, name, index)
    , m_faceColor(buttonFace)
{
    auto *w = new CanvasWidget(container ? container->childHost() : nullptr);
    w->paint = [this, w](QPainter &p) {
        p.fillRect(w->rect(), QColor(m_faceColor));
        const Picture face = currentFace();
        if (!face.isNull()) {
            p.drawImage(0, 0, face.image());
            return;
        }
        const auto caption = drawnText();
        // Used unchecked: drawnText() is empty only when there is a face, and that case has
        // returned above.
        p.setFont(caption->font);
        p.setPen(QColor(foreColor()));
        p.drawText(caption->rect, caption->flags, caption->text);
    };
    w->click = [this] { userClick(); };
    setWidget(w);
}

std::optional<DrawnText> ImageOption::drawnText() const
{
    // A face covers the caption.
    if (!currentFace().isNull())
        return std::nullopt;
    const QWidget *w = widget();
    const QFont f = font().toQFont();
    const QFontMetrics fm(f);
    return DrawnText{displayText(m_caption), QRect(0, (w->height() - fm.height()) / 2, w->width(), fm.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, f};
}

void ImageOption::setValue(int value)
{
    // The value has to fit in a signed 16-bit integer.
    if (value < -32768 || value > 32767)
        throw Error(QStringLiteral("Desbordamiento al dar el valor %1 a %2.").arg(value).arg(displayName()));
    m_value = value;
    // Only 0, 1 and 2 choose a picture and a background. Any other value is stored but leaves the
    // look as it was: after 1 and then 5, the value is 5 and the control still looks chosen.
    if (value >= 0 && value <= 2) {
        m_face = value;
        m_faceColor = value == 1 ? highlight3D : buttonFace;
    }
    refresh();
}

void ImageOption::setCaption(const QString &caption)
{
    m_caption = caption;
    refresh();
}

void ImageOption::setPicture(const Picture &picture)
{
    m_picture = picture;
    refresh();
}

void ImageOption::setDownPicture(const Picture &picture)
{
    m_downPicture = picture;
    refresh();
}

void ImageOption::setDisabledPicture(const Picture &picture)
{
    m_disabledPicture = picture;
    refresh();
}

Picture ImageOption::currentFace() const
{
    // Goes by the stored face and not by the value, which can lie outside 0 to 2. A picture that
    // was not set gives an empty one, and the caption is drawn in its place.
    switch (m_face) {
    case 1: return m_downPicture;
    case 2: return m_disabledPicture;
    default: return m_picture;
    }
}

void ImageOption::refresh()
{
    if (widget())
        widget()->update();
}

void ImageOption::clicked()
{
    // Any other value makes the control deaf to clicks. Permission is asked only when the click
    // would change something, so a control already at 1 goes straight on to its handler.
    if (m_value == 0 || m_value == 1) {
        const bool selected = m_value == 1;
        if (!selected && !userMayChange())
            return;
        setValue(1);
        if (onClick) {
            // Tells the handler that the control was already chosen before this click. It is set
            // just around the call, so a handler run for another reason finds it false.
            m_reclicked = selected;
            onClick();
            m_reclicked = false;
        }
    }
}

void ImageOption::inputRefused() const
{
    if (m_value == 2)
        desktop::beep();
}

} // namespace ui
