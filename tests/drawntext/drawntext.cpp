#include "drawntext.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace drawntext {

namespace {

// Ink is measured in whole pixels, and antialiased edges spill a little: a letter may reach this
// far past its rectangle.
constexpr double slack = 1.0;

// One laid-out line of a caption: its line box and the ink of its letters.
struct Line
{
    QRectF box, ink;
    QString letters;
};

// A caption laid out in its rectangle (relative to the rectangle), as the painter lays it out:
// line by line on whole pixels, each line aligned in the rectangle.
struct Layout
{
    std::vector<Line> lines; // the lines that hold letters
    QRectF bounds;           // all lines
    bool agrees = true;      // the painter's own measure of the caption gives the same height
};

// A shown control, in the window's client coordinates.
struct Node
{
    const ui::Control *control = nullptr;
    QRect rect;                 // the widget
    QRect shown;                // what its containers and the window leave of it
    std::vector<int> stacking;  // child indexes from the window down: later paints over earlier
    std::optional<ui::DrawnText> text;
    QRectF textRect;            // the caption's rectangle
    Layout layout;              // moved to the window's coordinates
    QRect painted;              // what it paints over whatever lies under it
    bool paintsWhole = false;   // a picture or a frame that paints all of its rectangle
    const ui::Control *clippedBy = nullptr; // the innermost container it does not lie wholly in
};

QString pageOf(const ui::Control &c)
{
    for (const ui::Control *p = c.container(); p && p->kind() != ui::Kind::Form; p = p->container())
        if (p->name() == u"FramePaso"_s || p->name() == u"Frame_Pasos"_s)
            return p->displayName();
    return c.form() ? c.form()->name() : QString();
}

Layout layOut(const ui::DrawnText &t)
{
    static QHash<QString, Layout> cache;
    const QString key = t.font.key() + u'|' + QString::number(t.flags) + u'|' + QString::number(t.rect.width()) + u'x'
                        + QString::number(t.rect.height()) + u'|' + t.text;
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;

    QString text = t.text;
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, t.font);
    QTextOption option;
    option.setWrapMode(t.flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    if (!(t.flags & Qt::TextWordWrap))
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const QFontMetricsF fm(t.font);
    const double leading = fm.leading();
    double height = -leading;
    std::vector<std::pair<QTextLine, double>> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(t.flags & Qt::TextWordWrap ? std::max(0, t.rect.width()) : 0x01000000);
        height = std::ceil(height + leading);
        lines.emplace_back(line, height);
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    double top = 0;
    if (t.flags & Qt::AlignBottom)
        top = t.rect.height() - height;
    else if (t.flags & Qt::AlignVCenter)
        top = (t.rect.height() - height) / 2;

    Layout out;
    for (const auto &[line, y] : lines) {
        const double advance = line.horizontalAdvance();
        double x = 0;
        if (t.flags & Qt::AlignRight)
            x = t.rect.width() - advance;
        else if (t.flags & Qt::AlignHCenter)
            x = (t.rect.width() - advance) / 2;
        const QRectF box(x, top + y, advance, line.ascent() + line.descent());
        out.bounds |= box;
        const QString letters = text.mid(line.textStart(), line.textLength());
        if (letters.trimmed().isEmpty())
            continue;
        const QRectF ink = fm.tightBoundingRect(letters).translated(x, top + y + line.ascent());
        out.lines.push_back({box, ink, letters.trimmed()});
    }
    const QRectF painter = fm.boundingRect(QRectF(QPointF(0, 0), QSizeF(t.rect.size())), t.flags, t.text);
    out.agrees = std::abs(painter.height() - out.bounds.height()) < 0.5;
    if (cache.size() > 100000)
        cache.clear();
    cache.insert(key, out);
    return out;
}

QRect paintedArea(const Node &n)
{
    const ui::Control &c = *n.control;
    switch (c.kind()) {
    case ui::Kind::Label: {
        if (static_cast<const ui::Label &>(c).backStyle() == 1)
            return n.rect;
        QRect ink;
        for (const Line &line : n.layout.lines)
            ink |= line.ink.toAlignedRect();
        return ink;
    }
    case ui::Kind::Image:
        return static_cast<const ui::Image &>(c).picture().isNull() ? QRect() : n.rect;
    case ui::Kind::Timer:
        return {};
    default:
        return n.rect;
    }
}

// The letters of a one-line text laid out at `at` that lie whole inside the room.
QString shownLetters(const ui::DrawnText &t, const QRectF &at, const QRectF &room)
{
    const Layout layout = layOut(t);
    if (layout.lines.empty())
        return {};
    const QFontMetricsF fm(t.font);
    const double left = at.left() + layout.lines.front().box.left();
    QString out;
    for (qsizetype i = 0; i < t.text.size(); ++i) {
        const double from = left + fm.horizontalAdvance(t.text.left(i));
        const double to = left + fm.horizontalAdvance(t.text.left(i + 1));
        if (from >= room.left() - slack && to <= room.right() + slack)
            out += t.text.at(i);
    }
    return out;
}

// A combo field that shows its chosen text as it shows another item of its list: the item that
// looks the same, or nothing.
std::optional<QString> lookAlike(const ui::ComboBox &combo, const Node &n, const QRectF &room)
{
    const QString shown = shownLetters(*n.text, n.textRect, room);
    for (int i = 0; i < combo.listCount(); ++i) {
        const QString item = combo.list(i);
        if (item == combo.text())
            continue;
        const ui::DrawnText other = combo.drawnTextFor(item);
        const QRectF at(other.rect.translated(n.rect.topLeft()));
        if (shownLetters(other, at, at & QRectF(n.shown)) == shown)
            return item;
    }
    return std::nullopt;
}

void collect(const ui::Control &c, const QWidget *host, const QRect &parentShown, std::vector<Node> &nodes)
{
    if (!c.visible())
        return;
    const QWidget *w = c.widget();
    QRect shown = parentShown;
    if (w && c.kind() != ui::Kind::Form) {
        if (w->isWindow() || !host->isAncestorOf(w))
            return;
        Node n;
        n.control = &c;
        n.rect = QRect(w->mapTo(host, QPoint(0, 0)), w->size());
        // A mask (a list seen through its viewport) shows only its part of the widget.
        const QRect own = w->mask().isEmpty() ? n.rect : w->mask().boundingRect().translated(n.rect.topLeft());
        shown = parentShown & own;
        n.shown = shown;
        // The container that cuts the most: the innermost one whose edge lies inside the widget.
        for (const ui::Control *p = c.container(); p && p->kind() != ui::Kind::Form; p = p->container()) {
            if (const QWidget *pw = p->widget(); pw && host->isAncestorOf(pw)) {
                const QRect pr(pw->mapTo(host, QPoint(0, 0)), pw->size());
                if (!pr.contains(n.rect)) {
                    n.clippedBy = p;
                    break;
                }
            }
        }
        for (const QWidget *level = w; level != host && level->parentWidget(); level = level->parentWidget())
            n.stacking.insert(n.stacking.begin(), int(level->parentWidget()->children().indexOf(level)));
        if (auto t = c.drawnText(); t && !t->text.trimmed().isEmpty()) {
            n.text = std::move(t);
            n.textRect = QRectF(n.text->rect.translated(n.rect.topLeft()));
            n.layout = layOut(*n.text);
            const QPointF at = n.textRect.topLeft();
            n.layout.bounds.translate(at);
            for (Line &line : n.layout.lines) {
                line.box.translate(at);
                line.ink.translate(at);
            }
        }
        n.painted = paintedArea(n) & shown;
        n.paintsWhole = c.kind() == ui::Kind::PictureBox || c.kind() == ui::Kind::Frame
                        || (c.kind() == ui::Kind::Image && !n.painted.isEmpty());
        nodes.push_back(std::move(n));
    }
    for (const ui::Control *child : c.children())
        collect(*child, host, shown, nodes);
}

std::vector<Node> shownNodes(const ui::Form &form)
{
    std::vector<Node> nodes;
    if (!form.visible())
        return nodes;
    const QWidget *host = form.childHost();
    collect(form, host, host->rect(), nodes);
    return nodes;
}

QString quoted(const QString &text)
{
    QString t = text;
    t.replace(u'\n', u'|');
    return u"\""_s + (t.size() > 70 ? t.left(67) + u"..."_s : t) + u"\""_s;
}

QString size(const QRectF &r)
{
    return u"%1x%2"_s.arg(std::ceil(r.width() - 0.01)).arg(std::ceil(r.height() - 0.01));
}

} // namespace

QString Finding::describe() const
{
    return u"%1 %2 %3: %4"_s.arg(window, page, control, problem);
}

std::vector<Finding> check(const ui::Form &form)
{
    const std::vector<Node> nodes = shownNodes(form);
    const auto above = [](const Node &a, const Node &b) {
        return std::lexicographical_compare(b.stacking.begin(), b.stacking.end(), a.stacking.begin(), a.stacking.end());
    };
    std::vector<Finding> findings;
    for (const Node &n : nodes) {
        if (!n.text || n.shown.isEmpty())
            continue;
        // A control under a picture or a frame that hides all of it (a cover, an intro picture, a
        // panel shown over a page) is out of sight, not cut.
        const bool hidden = std::any_of(nodes.begin(), nodes.end(), [&](const Node &other) {
            return other.paintsWhole && &other != &n && other.painted.contains(n.shown) && above(other, n);
        });
        if (hidden)
            continue;
        const auto report = [&](const QString &problem) {
            findings.push_back({form.name(), pageOf(*n.control), n.control->displayName(), problem});
        };
        // A caption drawn without clipping to its rectangle is cut only by its widget.
        const QRectF own = n.text->flags & Qt::TextDontClip ? QRectF(n.rect) : n.textRect;
        const QRectF room = own & QRectF(n.shown);
        // How far the letters of a line reach past a rectangle, and where: "" when they do not.
        const auto past = [](const QRectF &ink, const QRectF &r) -> QString {
            const std::pair<double, const char *> sides[] = {{r.left() - ink.left(), "left"},
                                                             {ink.right() - r.right(), "right"},
                                                             {r.top() - ink.top(), "top"},
                                                             {ink.bottom() - r.bottom(), "bottom"}};
            QStringList out;
            for (const auto &[by, side] : sides)
                if (by > slack)
                    out << u"%1 px past the %2"_s.arg(std::ceil(by - 0.01)).arg(QLatin1String(side));
            return out.join(u", "_s);
        };
        const auto firstCut = [&](const QRectF &r) -> QString {
            for (const Line &line : n.layout.lines)
                if (const QString where = past(line.ink, r); !where.isEmpty())
                    return u"line %1 %2 %3"_s.arg(&line - n.layout.lines.data() + 1).arg(quoted(line.letters), where);
            return {};
        };
        if (!n.layout.agrees) {
            report(u"%1 is laid out otherwise by the painter than by this check"_s.arg(quoted(n.text->text)));
        } else if (n.control->kind() == ui::Kind::ComboBox) {
            // A field may shorten its text, but not so far that it shows another item alike.
            const auto &combo = static_cast<const ui::ComboBox &>(*n.control);
            if (const auto item = lookAlike(combo, n, room))
                report(u"shows %1 alike for %2 and %3"_s.arg(quoted(shownLetters(*n.text, n.textRect, room)),
                                                           quoted(combo.text()), quoted(*item)));
        } else if (const QString cut = firstCut(own); !cut.isEmpty())
            report(u"%1 is cut (%2 by %3): %4"_s.arg(quoted(n.text->text), size(n.layout.bounds), size(own), cut));
        else if (const QString hidden = firstCut(room); !hidden.isEmpty())
            report(u"%1 is cut by the edge of %2 (%3 of %4 shows): %5"_s.arg(
                quoted(n.text->text), n.clippedBy ? n.clippedBy->displayName() : form.name(), size(room), size(own),
                hidden));

        // What lies over the letters that show: a control painted later whose area reaches into them.
        std::vector<QRect> inks;
        for (const Line &line : n.layout.lines)
            if (const QRect ink = (line.ink & room).toAlignedRect().adjusted(1, 1, -1, -1); !ink.isEmpty())
                inks.push_back(ink);
        for (const Node &other : nodes) {
            if (&other == &n || other.control->floating() || other.painted.isEmpty())
                continue;
            QRect over;
            for (const QRect &ink : inks)
                if (const QRect part = other.painted & ink; !part.isEmpty())
                    over |= part;
            if (over.isEmpty() || !above(other, n))
                continue;
            report(u"%1 lies over %2 of the caption %3"_s.arg(other.control->displayName(), size(over), quoted(n.text->text)));
        }
    }
    return findings;
}

size_t fingerprint(const ui::Form &form)
{
    size_t seed = qHash(form.name());
    for (const Node &n : shownNodes(form)) {
        seed = qHashMulti(seed, quintptr(n.control), n.rect.x(), n.rect.y(), n.rect.width(), n.rect.height(),
                          n.shown.width(), n.shown.height(), n.painted.x(), n.painted.y(), n.painted.width(),
                          n.painted.height());
        if (n.text)
            seed = qHashMulti(seed, n.text->text, n.text->font.key(), n.text->flags, n.text->rect.x(), n.text->rect.y(),
                              n.text->rect.width(), n.text->rect.height());
        if (n.control->kind() == ui::Kind::ComboBox) {
            const auto &combo = static_cast<const ui::ComboBox &>(*n.control);
            for (int i = 0; i < combo.listCount(); ++i)
                seed = qHashMulti(seed, combo.list(i));
        }
    }
    return seed;
}

} // namespace drawntext
