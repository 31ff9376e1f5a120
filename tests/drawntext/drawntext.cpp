#include "drawntext.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTabBar>
#include <QTextLayout>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace drawntext {

namespace {

// Ink is measured in whole pixels, and antialiased edges spill a little: a letter may reach this
// far past its rectangle.
constexpr double slack = 1.0;

// One laid-out line of a caption: its line box, the ink of its letters, and where each of its
// characters starts and ends (relative to the caption's rectangle).
struct Line
{
    QRectF box, ink;
    QString letters;
    qsizetype start = 0;        // the line's first character in the text
    std::vector<double> edges;  // the x of each character's start, and of the last one's end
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
    QRect designed;             // the control's own rectangle (a combo field may grow past it)
    QRect room;                 // what its containers and the window show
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
        std::vector<double> edges;
        for (int i = line.textStart(); i <= line.textStart() + line.textLength(); ++i)
            edges.push_back(x + line.cursorToX(i));
        out.lines.push_back({box, ink, letters.trimmed(), line.textStart(), std::move(edges)});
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

// The text laid out at `at` as it shows in the room: a character that does not lie whole inside
// it stands as U+FFFD, so that a word cut by the room is not read as whole; the marks where a
// line may break are dropped.
QString shownText(const ui::DrawnText &t, const QRectF &at, const QRectF &room)
{
    const Layout layout = layOut(t);
    QString text = t.text;
    text.replace(u'\n', QChar::LineSeparator);
    QString out;
    for (const Line &line : layout.lines) {
        const QRectF box = line.box.translated(at.topLeft());
        const bool rowShows = box.top() >= room.top() - slack && box.bottom() <= room.bottom() + slack;
        for (size_t i = 0; i + 1 < line.edges.size(); ++i) {
            const QChar c = text.at(line.start + qsizetype(i));
            const double from = at.left() + line.edges[i];
            const double to = at.left() + line.edges[i + 1];
            const bool shows = rowShows && from >= room.left() - slack && to <= room.right() + slack;
            out += c.isSpace() || shows ? c : QChar(QChar::ReplacementCharacter);
        }
        out += u' ';
    }
    // A line broken at a zero-width mark continues its word on the next line.
    out.replace(QString(QChar(0x200b)) + u' ', QString());
    out.remove(QChar(0x200b));
    return out;
}

QStringList wordsOf(const QString &text)
{
    QStringList words;
    QString word;
    for (const QChar c : QString(text + u' ')) {
        if (!c.isSpace())
            word += c;
        else if (!word.isEmpty())
            words << std::exchange(word, QString());
    }
    return words;
}

// The words that tell an item from the other items of its list: each word that some other item
// has fewer times, listed as many times as the item has it ("LP + LP" is told from "LP" by its
// second "LP"). An item alone in its list has none: nothing needs telling apart.
QStringList distinguishingWords(const QString &item, const QStringList &items)
{
    QStringList out;
    const QStringList words = wordsOf(item);
    for (const QString &word : words) {
        if (out.contains(word))
            continue;
        const qsizetype times = words.count(word);
        const bool tells = std::any_of(items.begin(), items.end(), [&](const QString &other) {
            return other != item && wordsOf(other).count(word) < times;
        });
        if (tells)
            for (qsizetype i = 0; i < times; ++i)
                out << word;
    }
    return out;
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
        n.room = parentShown;
        n.designed = QRect(n.rect.topLeft(), QSize(int(std::lround(c.width())), int(std::lround(c.height()))));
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

// Whether a paints after (over) b.
bool above(const Node &a, const Node &b)
{
    return std::lexicographical_compare(b.stacking.begin(), b.stacking.end(), a.stacking.begin(), a.stacking.end());
}

bool contains(const ui::Control &outer, const ui::Control &inner)
{
    for (const ui::Control *c = inner.container(); c; c = c->container())
        if (c == &outer)
            return true;
    return false;
}

// Each item of a combo's list, drawn in its field as it would be were it chosen: the words that
// tell it from the other items must show whole, and a field grown for its lines must not cover
// what lies below it.
QStringList fieldProblems(const ui::ComboBox &combo, const Node &n, const std::vector<Node> &nodes)
{
    QStringList items;
    for (int i = 0; i < combo.listCount(); ++i)
        items << combo.list(i);
    QStringList problems;
    for (const QString &item : std::as_const(items)) {
        const ui::DrawnText drawn = combo.drawnTextFor(item);
        const QRectF at(drawn.rect.translated(n.rect.topLeft()));
        const QString shown = shownText(drawn, at, at & QRectF(n.room));
        const QStringList words = wordsOf(shown);
        const QStringList telling = distinguishingWords(item, items);
        for (const QString &word : telling) {
            const qsizetype times = telling.count(word);
            if (words.count(word) < times) {
                const QString readable = QString(shown).remove(QChar(QChar::ReplacementCharacter)).simplified();
                const QString whole = times == 1 ? u"whole"_s : u"whole %1 times"_s.arg(times);
                problems << u"drawn for %1 shows %2, without %3 %4"_s.arg(quoted(item), quoted(readable), quoted(word), whole);
                break;
            }
        }
        // What a field of several lines grows over, below its own rectangle.
        const QRect grown(n.designed.left(), n.designed.bottom() + 1, n.designed.width(),
                          at.toAlignedRect().bottom() + 2 - n.designed.bottom());
        if (!(drawn.flags & Qt::TextWordWrap) || grown.height() <= 0)
            continue;
        const QRect field = n.designed | grown;
        for (const Node &other : nodes) {
            if (&other == &n || contains(*other.control, combo) || contains(combo, *other.control)
                || !other.painted.intersects(grown))
                continue;
            // A panel under the whole field is what the field lies on.
            if (other.painted.contains(field) && above(n, other))
                continue;
            problems << u"grown for %1, covers %2"_s.arg(quoted(item), other.control->displayName());
            break;
        }
    }
    return problems;
}

// Each tab caption of a tab strip that shows in part: cut by the strip's scroll buttons, its own
// edge or its containers. A tab scrolled wholly out of sight shows nothing, and is not cut.
QStringList tabProblems(const Node &n)
{
    const auto *bar = qobject_cast<const QTabBar *>(n.control->widget());
    if (!bar)
        return {};
    QRect room = n.shown;
    for (const QToolButton *arrow : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (arrow->isVisible())
            room.setRight(std::min(room.right(), n.rect.left() + arrow->x() - 1));
    QStringList problems;
    const QFontMetricsF fm(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i).translated(n.rect.topLeft());
        const QString text = bar->tabText(i).replace(u"&&"_s, u"&"_s);
        const double width = fm.horizontalAdvance(text);
        const QRectF caption(tab.center().x() + 0.5 - width / 2, tab.top(), width, tab.height());
        const QRectF shown = caption & QRectF(room);
        if (shown.width() <= slack || shown.width() >= caption.width() - slack)
            continue;
        problems << u"tab %1 %2 is cut (%3 of %4 px show)"_s.arg(i + 1).arg(quoted(text)).arg(std::ceil(shown.width() - 0.01))
                        .arg(std::ceil(caption.width() - 0.01));
    }
    return problems;
}

} // namespace

QString Finding::describe() const
{
    return u"%1 %2 %3: %4"_s.arg(window, page, control, problem);
}

std::vector<Finding> check(const ui::Form &form)
{
    const std::vector<Node> nodes = shownNodes(form);
    std::vector<Finding> findings;
    for (const Node &n : nodes) {
        const bool combo = n.control->kind() == ui::Kind::ComboBox;
        const bool tabs = n.control->kind() == ui::Kind::TabStrip;
        if ((!n.text && !combo && !tabs) || n.shown.isEmpty())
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
        // A combo field is judged by each item of its list, whatever it shows now.
        if (combo)
            for (const QString &problem : fieldProblems(static_cast<const ui::ComboBox &>(*n.control), n, nodes))
                report(problem);
        if (tabs)
            for (const QString &problem : tabProblems(n))
                report(problem);
        if (!n.text)
            continue;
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
        } else if (combo) {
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
        if (const auto *bar = qobject_cast<const QTabBar *>(n.control->widget()))
            for (int i = 0; i < bar->count(); ++i)
                seed = qHashMulti(seed, bar->tabText(i), bar->tabRect(i).x(), bar->tabRect(i).width());
        if (n.control->kind() == ui::Kind::ComboBox) {
            const auto &combo = static_cast<const ui::ComboBox &>(*n.control);
            seed = qHashMulti(seed, combo.font().toQFont().key(), combo.maxLines(), n.designed.height(), n.room.x(),
                              n.room.y(), n.room.width(), n.room.height());
            for (int i = 0; i < combo.listCount(); ++i)
                seed = qHashMulti(seed, combo.list(i));
        }
    }
    return seed;
}

} // namespace drawntext
