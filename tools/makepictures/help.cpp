/*
 * Turns a marked-up help text into one finished page picture. The source is first parsed into a
 * title, page settings and a list of elements, each with its source line for error messages. The
 * layout then places the elements in source order, top to bottom and column by column, measuring
 * each one before drawing it. Measuring and drawing run through the same code, with a null painter
 * for measuring, so a change in one keeps the other in step. Text that does not fit the page
 * raises an error instead of being cut off.
 */
#include "help.h"

#include "faces.h"

#include "art/palette.h"
#include "art/section.h"
#include "art/text.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace makepictures {

namespace {

const QString verdana = u"verdana"_s;

// A new kind needs a branch in the parser and a case in the layout's render, which must return the
// same height with and without a painter.
enum class Kind { Heading, Paragraph, Item, Table, Note, Section, Detail, ColumnBreak };

struct Element
{
    Kind kind;
    // Running text for headings, paragraphs, items and notes; for sections and details, what stood
    // between the command word and the closing brackets.
    QString text;
    std::vector<QStringList> rows; // tables
    int line = 0;
    // Set when the table's source has a row of empty cells; its first stored row is then drawn as
    // an ordinary row, without tint or bold.
    bool headless = false;
};

struct Source
{
    QString title;
    int columns = 1;
    int letter = 11; // body text in pixels
    std::vector<Element> elements;
};

// Reads line by line; the first matching form decides what a line is, and the plain paragraph
// comes last as the catch-all. Settings lines may stand anywhere, and the last one applies to the
// whole page, since layout starts only after parsing.
Source parse(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(path, 0, u"cannot be read"_s);
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    Source s;
    // Points into the elements vector, which may move when it grows. Each branch that appends must
    // therefore set it anew or clear it before the next line is read. It also marks a table that
    // further rows may join.
    Element *open = nullptr; // a paragraph, item or note that further lines join
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty()) {
            open = nullptr;
            continue;
        }
        if (line.startsWith(u"@columnas "_s)) {
            // Text that is not a number converts to 0 and is refused by the range check below.
            s.columns = line.mid(10).trimmed().toInt();
            if (s.columns < 1 || s.columns > 3)
                fail(path, i + 1, u"between 1 and 3 columns"_s);
            continue;
        }
        if (line.startsWith(u"@letra "_s)) {
            s.letter = line.mid(7).trimmed().toInt();
            if (s.letter < 9 || s.letter > 14)
                fail(path, i + 1, u"a letter size between 9 and 14 pixels"_s);
            continue;
        }
        if (line.startsWith(u"# "_s)) {
            s.title = line.mid(2).trimmed();
            open = nullptr;
            continue;
        }
        if (line.startsWith(u"## "_s)) {
            s.elements.push_back({Kind::Heading, line.mid(3).trimmed(), {}, i + 1, false});
            open = nullptr;
            continue;
        }
        if (line == u"[[columna]]"_s) {
            s.elements.push_back({Kind::ColumnBreak, {}, {}, i + 1});
            open = nullptr;
            continue;
        }
        if (line.startsWith(u"[[detalle "_s) && line.endsWith(u"]]"_s)) {
            // The command with its blank is 10 characters and the closing brackets are 2, hence
            // the 12. The section command below has the same lengths: "[[seccion fachadas/01]]"
            // has 23 characters and leaves the 11 of "fachadas/01".
            s.elements.push_back({Kind::Detail, line.mid(10, line.size() - 12).trimmed(), {}, i + 1});
            open = nullptr;
            continue;
        }
        if (line.startsWith(u"[[seccion "_s) && line.endsWith(u"]]"_s)) {
            s.elements.push_back({Kind::Section, line.mid(10, line.size() - 12).trimmed(), {}, i + 1});
            open = nullptr;
            continue;
        }
        if (line.startsWith(u'|')) {
            // The outer bars are dropped before splitting, and the closing one is optional:
            // "|a|b|" and "|a|b" both give the cells "a" and "b".
            QStringList cells = line.mid(1, line.endsWith(u'|') ? line.size() - 2 : -1).split(u'|');
            for (QString &c : cells)
                c = c.trimmed();
            // Skips the rule under a table head, such as "|---|:--|". A data row whose cells hold
            // nothing but dashes or colons is dropped the same way.
            if (std::all_of(cells.begin(), cells.end(), [](const QString &c) { return !c.isEmpty() && c.count(u'-') + c.count(u':') == c.size(); }))
                continue;
            // A row joins the previous one only while that table is still open; a blank line in
            // between starts a new table, with its own head and column widths.
            if (s.elements.empty() || s.elements.back().kind != Kind::Table || open != &s.elements.back())
                s.elements.push_back({Kind::Table, {}, {}, i + 1});
            // A table without a head starts with a row of empty cells, which is not drawn.
            if (std::any_of(cells.begin(), cells.end(), [](const QString &c) { return !c.isEmpty(); }))
                s.elements.back().rows.push_back(cells);
            else
                s.elements.back().headless = true;
            open = &s.elements.back();
            continue;
        }
        if (line.startsWith(u"- "_s)) {
            s.elements.push_back({Kind::Item, line.mid(2).trimmed(), {}, i + 1});
            open = &s.elements.back();
            continue;
        }
        if (line.startsWith(u"> "_s)) {
            if (open && open->kind == Kind::Note) {
                open->text += u' ' + line.mid(2).trimmed();
            } else {
                s.elements.push_back({Kind::Note, line.mid(2).trimmed(), {}, i + 1});
                open = &s.elements.back();
            }
            continue;
        }
        // A plain line continues the open paragraph, item or note, so source text can be wrapped
        // freely. After a table row it starts a new paragraph instead.
        if (open && (open->kind == Kind::Paragraph || open->kind == Kind::Item || open->kind == Kind::Note)) {
            open->text += u' ' + line;
            continue;
        }
        s.elements.push_back({Kind::Paragraph, line, {}, i + 1});
        open = &s.elements.back();
    }
    if (s.title.isEmpty())
        fail(path, 1, u"a help page needs a \"# Title\" line"_s);
    return s;
}

// A word of running text and whether it is bold.
struct Word
{
    QString text;
    bool bold;
};

// Splits text at blanks and carries the bold state from word to word. "**muy claro** aquí" gives
// two bold words and a regular one. The marker opens bold only at the start of a word; anywhere
// later in a word it ends bold after that whole word, so in "**Nota**:" the colon is bold too.
std::vector<Word> words(const QString &text)
{
    std::vector<Word> out;
    bool bold = false;
    for (QString piece : text.split(u' ', Qt::SkipEmptyParts)) {
        bool startsBold = false, endsBold = false;
        if (piece.startsWith(u"**"_s)) {
            startsBold = true;
            piece = piece.mid(2);
        }
        if (piece.endsWith(u"**"_s) || piece.contains(u"**"_s)) {
            endsBold = true;
            piece.remove(u"**"_s);
        }
        if (startsBold)
            bold = true;
        out.push_back({piece, bold});
        if (endsBold)
            bold = false;
    }
    return out;
}

struct Fonts
{
    QFont body, bold, heading, table, tableBold;
};

// Lays running text out in a width; draws it when a painter is given. Returns the height.
double runText(QPainter *p, const QPointF &at, double width, const QString &text, const QFont &regular,
               const QFont &bold, const QColor &ink)
{
    const QFontMetricsF fm(regular), fb(bold);
    // Both fonts share one line height, the larger of the two, so a bold word does not change the
    // distance between lines. The regular ascent likewise gives all words one baseline.
    const double lineHeight = std::max(fm.lineSpacing(), fb.lineSpacing()) * 1.12;
    const double space = fm.horizontalAdvance(u' ');
    double x = 0, y = 0;
    bool any = false;
    for (const Word &w : words(text)) {
        const QFontMetricsF &m = w.bold ? fb : fm;
        const double advance = m.horizontalAdvance(w.text);
        // The first word never wraps, which avoids an empty line at the top; a word wider than the
        // width is not split and runs over. With width 100, a blank of 4 and words of 40, 40 and
        // 30, the third would end at 118, so it starts a second line.
        if (any && x + advance > width) {
            x = 0;
            y += lineHeight;
        }
        if (p) {
            p->setFont(w.bold ? bold : regular);
            p->setPen(ink);
            p->drawText(QPointF(at.x() + x, at.y() + y + fm.ascent()), w.text);
        }
        x += advance + space;
        any = true;
    }
    // Empty text takes no height at all, which lets an empty table cell leave its row's height to
    // the others.
    return any ? y + lineHeight : 0;
}

// Holds the writing position, a column number and a height y, and moves it forward as elements are
// placed. Only place and nextColumn change it; the render functions read it, so they can be run
// twice for one element. The fonts and faces are kept by reference and must outlive the layout.
class Layout
{
public:
    Layout(QPainter *painter, const QRectF &area, int columns, const Fonts &fonts, const std::vector<FaceSpec> &faces,
           const QString &path)
        : p(painter), area(area), columns(columns), fonts(fonts), faces(faces), path(path)
    {
        const double gap = 28;
        // The gaps lie only between columns: an area 752 pixels wide with two columns gives (752 -
        // 28) / 2 = 362 for each.
        columnWidth = (area.width() - gap * (columns - 1)) / columns;
        this->gap = gap;
        y = area.top();
    }

    void place(const Element &e)
    {
        if (e.kind == Kind::ColumnBreak) {
            nextColumn(e);
            return;
        }
        // The extra space above a heading is dropped at the top of a column, also when the heading
        // itself causes the move to the next one.
        const double before = (e.kind == Kind::Heading && y > area.top()) ? 8 : 0;
        // The height is measured before a possible change of column and stays valid after it,
        // because all columns are equally wide and the height does not depend on the position.
        const double h = measure(e);
        // The half pixel absorbs rounding, so a block that fills the column exactly is not pushed
        // on.
        if (y + before + h > area.bottom() + 0.5) {
            nextColumn(e);
            // Needs testing only here: a block taller than the page cannot fit in the current
            // column either, so it ends up in this branch. Without the test it would be drawn past
            // the bottom of the new column.
            if (h > area.height())
                fail(path, e.line, u"this block is taller than the page"_s);
        } else {
            y += before;
        }
        draw(e);
        y += h + spacing(e);
    }

private:
    double spacing(const Element &e) const
    {
        return e.kind == Kind::Heading ? 3 : e.kind == Kind::Item ? 3 : 8;
    }

    // Used both for overflow and for a break written in the source, so a break in the last column
    // is an error too.
    void nextColumn(const Element &e)
    {
        if (++column >= columns)
            fail(path, e.line, u"the text does not fit the page"_s);
        y = area.top();
    }

    double left() const { return area.left() + column * (columnWidth + gap); }

    double measure(const Element &e) const { return render(nullptr, e); }
    void draw(const Element &e) { render(p, e); }

    double render(QPainter *painter, const Element &e) const
    {
        const double x = left();
        switch (e.kind) {
        case Kind::Heading: {
            const double h = runText(painter, QPointF(x, y), columnWidth, e.text, fonts.heading, fonts.heading,
                                     art::palette::orange);
            // The underline is drawn in the three pixels added to the returned height: two for the
            // line and one of space.
            if (painter) {
                painter->fillRect(QRectF(x, y + h, 28, 2), art::palette::orange);
            }
            return h + 3;
        }
        case Kind::Paragraph:
            return runText(painter, QPointF(x, y), columnWidth, e.text, fonts.body, fonts.bold, art::palette::text);
        case Kind::Item: {
            if (painter) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(art::palette::orange);
                painter->drawEllipse(QPointF(x + 4, y + QFontMetricsF(fonts.body).ascent() * 0.62), 2.3, 2.3);
            }
            // The text is moved in by 13 pixels and narrowed by the same amount, so wrapped lines
            // align with the first one, clear of the bullet.
            return runText(painter, QPointF(x + 13, y), columnWidth - 13, e.text, fonts.body, fonts.bold,
                           art::palette::text);
        }
        case Kind::Note: {
            // The text height is needed first even when painting, since the tinted background must
            // lie under the text. The width of 20 less leaves 12 pixels on the left, past the
            // orange bar, and 8 on the right; the 10 in height is 5 above and 5 below.
            const double h = runText(nullptr, QPointF(), columnWidth - 20, e.text, fonts.body, fonts.bold, art::palette::text);
            if (painter) {
                painter->fillRect(QRectF(x, y, columnWidth, h + 10), art::palette::orangeTint);
                painter->fillRect(QRectF(x, y, 3, h + 10), art::palette::orange);
                runText(painter, QPointF(x + 12, y + 5), columnWidth - 20, e.text, fonts.body, fonts.bold, art::palette::text);
            }
            return h + 10;
        }
        case Kind::Table:
            return table(painter, e, x);
        case Kind::Section:
            return section(painter, e, x);
        case Kind::Detail:
            return detail(painter, e, x);
        // Handled in place before any measuring; the case is here so that the switch names every
        // kind.
        case Kind::ColumnBreak:
            break;
        }
        return 0;
    }

    // Columns share the width in proportion to their longest cell, the head row is tinted.
    double table(QPainter *painter, const Element &e, double x) const
    {
        size_t n = 0;
        for (const QStringList &r : e.rows)
            n = std::max(n, size_t(r.size()));
        // Each column asks for at least 20 pixels and at most 60% of the text column, so one long
        // cell cannot squeeze out the rest. In a 400-pixel column, texts of 500 and 68 pixels ask
        // for 240 and 80, and scaling to the full width gives 300 and 100.
        std::vector<double> want(n, 20);
        const QFontMetricsF fm(fonts.table);
        for (const QStringList &r : e.rows)
            for (size_t c = 0; c < size_t(r.size()); ++c)
                want[c] = std::max(want[c], std::min(fm.horizontalAdvance(r[int(c)]) + 12, columnWidth * 0.6));
        double total = 0;
        for (double v : want)
            total += v;
        std::vector<double> widths(n);
        for (size_t c = 0; c < n; ++c)
            widths[c] = want[c] * columnWidth / total;
        double top = y;
        for (size_t r = 0; r < e.rows.size(); ++r) {
            const bool head = r == 0 && !e.headless;
            const QFont &font = head ? fonts.tableBold : fonts.table;
            double rowHeight = 0;
            // The tallest cell sets the row's height. Rows may have fewer cells than the widest
            // one; value() returns an empty string for those missing.
            for (size_t c = 0; c < n; ++c)
                rowHeight = std::max(rowHeight, runText(nullptr, QPointF(), widths[c] - 8, e.rows[r].value(int(c)), font,
                                                        fonts.tableBold, art::palette::text));
            rowHeight += 5;
            if (painter) {
                if (head)
                    painter->fillRect(QRectF(x, top, columnWidth, rowHeight), art::palette::option);
                double cx = x;
                for (size_t c = 0; c < n; ++c) {
                    runText(painter, QPointF(cx + 4, top + 2.5), widths[c] - 8, e.rows[r].value(int(c)), font,
                            fonts.tableBold, art::palette::text);
                    cx += widths[c];
                }
                painter->setPen(QPen(QColor(205, 205, 205), 1));
                painter->drawLine(QPointF(x, top + rowHeight), QPointF(x + columnWidth, top + rowHeight));
            }
            top += rowHeight;
        }
        return top - y;
    }

    double section(QPainter *painter, const Element &e, double x) const
    {
        const QString folder = e.text.section(u'/', 0, 0);
        const QString number = e.text.section(u'/', 1);
        const FaceSpec *face = nullptr;
        // The search runs to the end, so if two faces share folder and number the later one is
        // used. It also runs while measuring, so an unknown face is reported before anything of
        // this element is drawn.
        for (const FaceSpec &f : faces)
            if (f.folder == folder && f.number == number)
                face = &f;
        if (!face)
            fail(path, e.line, u"no face "_s + e.text);
        const double h = 64;
        if (painter) {
            art::drawText(*painter, QRectF(x, y, 60, h), face->code, fonts.bold, art::palette::text, Qt::AlignLeft | Qt::AlignVCenter);
            drawFaceSection(*painter, QRectF(x + 62, y + 2, std::min(200.0, columnWidth - 64), h - 4), *face, false);
        }
        return h;
    }

    // A labelled, dimensioned section: "title | material thickness label; ..." (layers from top
    // to bottom, thicknesses in millimetres).
    double detail(QPainter *painter, const Element &e, double x) const
    {
        const QString title = e.text.section(u'|', 0, 0).trimmed();
        std::vector<art::Layer> layers;
        for (const QString &item : e.text.section(u'|', 1).split(u';', Qt::SkipEmptyParts)) {
            const QStringList parts = item.simplified().split(u' ');
            // A lone word has no thickness to read and is sent to the same error as an unknown
            // material.
            const auto material = parts.size() >= 2 ? art::materialFromName(parts[0]) : std::nullopt;
            bool ok = false;
            const double thickness = parts.value(1).toDouble(&ok);
            if (!material || !ok)
                fail(path, e.line, u"a detail layer is \"material thickness label\", not \""_s + item.trimmed() + u'"');
            // Everything after the thickness is the label, which may have several words or none. A
            // semicolon cannot appear in it, since that separates the layers.
            layers.push_back({*material, thickness, QStringList(parts.mid(2)).join(u' ')});
        }
        art::SectionStyle style;
        // Pixels per millimetre: a layer of 100 mm is drawn 45 pixels thick, while one of 5 mm
        // would come to 2.25 and falls below the minimum of 3.
        style.scale = 0.45;
        style.minThickness = 3;
        style.hatchUnit = 1.3;
        const double thickness = art::sectionThickness(layers, style);
        // The title row and a gap take the first 28 pixels, where the section starts, and 12 stay
        // free below it. The thickness must come from the same style that draws the section, or
        // the following element would overlap it or stand off.
        const double height = 28 + thickness + 12;
        if (painter) {
            art::drawText(*painter, QRectF(x, y, columnWidth, 18), title, fonts.bold, art::palette::text,
                          Qt::AlignLeft | Qt::AlignVCenter);
            // The 56 pixels on the left are for the dimensions. The section is 240 wide and the
            // labels start 30 pixels beyond it, 326 from the column's left edge; none of this
            // shrinks with the column, so a detail needs a wide one.
            const double left = x + 56;
            const auto boxes = art::drawSection(*painter, QPointF(left, y + 28), 240, layers, art::Direction::Down, style);
            art::DimensionStyle dimensions;
            dimensions.font = fonts.table;
            dimensions.colour = art::palette::secondary;
            art::drawSectionDimensions(*painter, boxes, layers, art::Direction::Down, 14, dimensions);
            art::LabelStyle labels;
            labels.font = fonts.table;
            art::drawLayerLabels(*painter, boxes, layers, art::Direction::Down, QPointF(left + 270, y + 28), labels);
        }
        return height;
    }

    QPainter *p;
    QRectF area;
    int columns;
    const Fonts &fonts;
    const std::vector<FaceSpec> &faces;
    QString path;
    double columnWidth = 0, gap = 0, y = 0;
    int column = 0;
};

} // namespace

// Paints the title band first and then the elements below it. A parse or layout error leaves
// through the exception, so no half-filled page is returned.
QImage drawHelp(const QString &sourcePath, const HelpPage &page, const std::vector<FaceSpec> &faces)
{
    const Source s = parse(sourcePath);
    QImage img(page.size, QImage::Format_RGB32);
    img.fill(art::palette::background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const double band = page.scrolled ? 77 : 50;
    p.fillRect(QRectF(0, 0, page.size.width(), band), art::palette::white);
    p.fillRect(QRectF(0, band - 3, page.size.width(), 3), art::palette::orange);
    art::drawText(p, QRectF(24, 0, page.size.width() - 60, band - 3), s.title, art::pixelFont(u"Myriad Pro"_s, 22, true),
                  art::palette::text, Qt::AlignLeft | Qt::AlignVCenter);
    art::drawText(p, QRectF(page.size.width() - 200, 0, 176, band - 3), u"Ayuda de Arcilex"_s,
                  art::pixelFont(verdana, 10), art::palette::secondary, Qt::AlignRight | Qt::AlignVCenter);

    // All sizes follow from the page's letter size, so "@letra 11" gives a 13-pixel heading and
    // 10-pixel tables.
    Fonts fonts;
    fonts.body = art::pixelFont(verdana, s.letter);
    fonts.bold = art::pixelFont(verdana, s.letter, true);
    fonts.heading = art::pixelFont(verdana, s.letter + 2, true);
    fonts.table = art::pixelFont(verdana, s.letter - 1);
    fonts.tableBold = art::pixelFont(verdana, s.letter - 1, true);

    // The window's accept button covers the bottom right corner of a fixed page, and the footer
    // band the last 43 pixels of a scrolled one; the scroll bar takes 15 pixels on the right.
    const double right = page.scrolled ? page.size.width() - 15 - 24 : page.size.width() - 24;
    // A fixed page of 800x600 gives a text area from (24, 64) that is 752 wide and 500 high. On a
    // scrolled page the 50 pixels kept free are the 43 of the footer band and 7 of space.
    const double bottom = page.scrolled ? page.size.height() - 50 : page.size.height() - 36;
    Layout layout(&p, QRectF(24, band + 14, right - 24, bottom - band - 14), s.columns, fonts, faces, sourcePath);
    for (const Element &e : s.elements)
        layout.place(e);
    return img;
}

} // namespace makepictures
