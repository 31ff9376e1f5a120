// makemanual OUTPUT.pdf SOURCE.md [SCREENS]: writes the user manual as an A4 PDF with Qt's own writer.
//
// The source is Markdown. A figure is a paragraph of its own: a picture, "![TEXT](NAME.png)", or
// several side by side, read from the folder SCREENS, a backslash, and on the next line its caption;
// the pictures are drawn centred at their own size, a pixel of a picture a pixel of the page at
// 100 % zoom (96 dpi), so that a screen reads as the program shows it; a picture wider than the
// text is refused (the screens' walk crops it). The build numbers the figures in their order
// ("Figura N. " before the caption); the text names a figure by one of its pictures, "figura
// @NAME", and the build writes its number there; a figure numbered by hand, or a name of no
// figure, stops the build. A line "@incluir PATH" takes in another text (relative to the source's
// folder) written in the help pages' markup: its "@..." settings and "[[...]]" marks are left out.
// The first "# " heading and the paragraphs under it make the title page; every other level-1
// heading starts a chapter on a new page; levels 1 and 2 make the table of contents that follows
// the title page. Each page but the title page has a footer with the manual's name and the page
// number. The output is the same for the same source: the creation date is fixed.

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTextList>
#include <QImage>
#include <QUrl>
#include <QAbstractTextDocumentLayout>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QRgb textColour = qRgb(51, 51, 51);
constexpr QRgb titleColour = qRgb(102, 102, 102);
constexpr QRgb accentColour = qRgb(255, 102, 0);
const QString family = u"Liberation Sans"_s;
const QString codeFamily = u"DejaVu Sans Mono"_s; // not the system's fixed font, which varies by machine
const QString footerText = u"Arcilex · Manual de usuario"_s;

// Page geometry in millimetres.
constexpr double pageWidth = 210, pageHeight = 297;
constexpr double marginLeft = 25, marginRight = 22, marginTop = 22, marginBottom = 25;

bool readText(const QString &path, QString &out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    out = QString::fromUtf8(file.readAll());
    return true;
}

// The source with its inclusions taken in; false (and a message) when a file cannot be read.
bool expandSource(const QString &path, QString &out)
{
    QString text;
    if (!readText(path, text)) {
        std::fprintf(stderr, "makemanual: cannot read %s\n", qPrintable(path));
        return false;
    }
    static const QRegularExpression mark(u"^\\s*\\[\\[.*\\]\\]\\s*$"_s);
    const QDir folder = QFileInfo(path).dir();
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(u"@incluir "_s)) {
            QString included;
            if (!readText(folder.filePath(line.mid(9).trimmed()), included)) {
                std::fprintf(stderr, "makemanual: cannot read %s\n", qPrintable(folder.filePath(line.mid(9).trimmed())));
                return false;
            }
            for (const QString &inner : included.split(u'\n'))
                if (!inner.startsWith(u'@') && !mark.match(inner).hasMatch())
                    lines << inner;
        } else {
            lines << line;
        }
    }
    out = lines.join(u'\n');
    return true;
}

// A picture's mark, "![TEXT](NAME)", with NAME captured.
const QRegularExpression &pictureMark()
{
    static const QRegularExpression mark(u"!\\[[^\\]]*\\]\\(([^)]+)\\)"_s);
    return mark;
}

// A figure's chunk, or a line of its pictures.
bool isFigure(const QString &chunk)
{
    return chunk.startsWith(u"!["_s);
}

// The body with its figures numbered in their order: each caption gets "Figura N. " in front, and
// each reference "@NAME", NAME one of the figure's pictures without its extension, becomes N. The
// text so names a figure by what it shows, and no number goes stale when a figure comes or goes.
// False (and a message) for a figure numbered by hand, a name that no figure or two figures have,
// or a figure without its caption.
bool numberFigures(QString &body)
{
    static const QRegularExpression byHand(u"\\bfiguras?\\s+\\d+"_s, QRegularExpression::CaseInsensitiveOption
                                                                           | QRegularExpression::UseUnicodePropertiesOption);
    if (const auto m = byHand.match(body); m.hasMatch()) {
        std::fprintf(stderr, "makemanual: \"%s\" numbers a figure by hand: name it by a picture of it, as in \"figura @NAME\"\n",
                     qPrintable(m.captured()));
        return false;
    }
    QStringList lines = body.split(u'\n');
    std::map<QString, int> numbers; // of the figures, by their pictures' names
    int figures = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isFigure(lines[i]))
            continue;
        ++figures;
        QString name;
        for (; i < lines.size() && isFigure(lines[i]); ++i) {
            for (auto it = pictureMark().globalMatch(lines[i]); it.hasNext();) {
                name = QFileInfo(it.next().captured(1)).completeBaseName();
                if (!numbers.emplace(name, figures).second) {
                    std::fprintf(stderr, "makemanual: two figures show the picture %s\n", qPrintable(name));
                    return false;
                }
            }
        }
        if (i == lines.size() || lines[i].trimmed().isEmpty() || !lines[i - 1].trimmed().endsWith(u'\\')) {
            std::fprintf(stderr, "makemanual: the figure of %s has no caption: its pictures' lines end with a backslash, "
                                 "and the caption follows them\n", qPrintable(name));
            return false;
        }
        lines[i].prepend(u"Figura %1. "_s.arg(figures));
    }
    body = lines.join(u'\n');
    static const QRegularExpression reference(u"(?<![\\w@])@(\\w+)"_s, QRegularExpression::UseUnicodePropertiesOption);
    QString numbered;
    qsizetype done = 0;
    for (auto it = reference.globalMatch(body); it.hasNext();) {
        const auto m = it.next();
        const auto figure = numbers.find(m.captured(1));
        if (figure == numbers.end()) {
            std::fprintf(stderr, "makemanual: \"%s\" names no figure: a reference names a picture of one, without .png\n",
                         qPrintable(m.captured()));
            return false;
        }
        numbered += body.mid(done, m.capturedStart() - done) + QString::number(figure->second);
        done = m.capturedEnd();
    }
    body = numbered + body.mid(done);
    return true;
}

struct Heading
{
    int level;
    QString text;
    int page = 0; // from 0, among the body's pages
};

// The picture of a figure's block, when the block is a figure.
std::optional<QTextImageFormat> figureOf(const QTextBlock &b)
{
    const auto it = b.begin();
    if (it.atEnd() || !it.fragment().charFormat().isImageFormat())
        return std::nullopt;
    return it.fragment().charFormat().toImageFormat();
}

// A block the pages never cut: a figure's caption.
constexpr int unsplittable = QTextFormat::UserProperty + 1;

// The pictures of the figures, by name, read from their folder once.
using Pictures = std::map<QString, QImage>;

// Styles the blocks the Markdown reader made: fonts, colours and spacing of headings and text, and
// the figures, their pictures at their own size (the layout's lengths are pixels at 96 dpi).
void style(QTextDocument &doc, double scale, const Pictures &pictures)
{
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    QTextCharFormat base;
    base.setForeground(QColor(textColour));
    all.mergeCharFormat(base);

    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().fontFixedPitch())
                continue;
            QTextCursor code(&doc);
            code.setPosition(fragment.position());
            code.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat mono;
            mono.setFontFamilies({codeFamily});
            code.mergeCharFormat(mono);
        }
    }

    bool caption = false; // the block is the caption of the figure above it
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        QTextBlockFormat bf = b.blockFormat();
        const int level = bf.headingLevel();
        QTextCharFormat cf;
        if (level == 1) {
            cf.setFontPointSize(20);
            cf.setFontWeight(QFont::Bold);
            cf.setForeground(QColor(accentColour));
            bf.setTopMargin(0);
            bf.setBottomMargin(14 * scale);
            bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        } else if (level == 2) {
            cf.setFontPointSize(13.5);
            cf.setFontWeight(QFont::Bold);
            cf.setForeground(QColor(titleColour));
            bf.setTopMargin(16 * scale);
            bf.setBottomMargin(6 * scale);
        } else if (level >= 3) {
            cf.setFontPointSize(11);
            cf.setFontWeight(QFont::Bold);
            cf.setForeground(QColor(textColour));
            bf.setTopMargin(10 * scale);
            bf.setBottomMargin(4 * scale);
        } else {
            bf.setBottomMargin(6 * scale);
            bf.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
        }
        if (figureOf(b)) {
            // Each picture at its own size; the caption below them is small and grey, and never
            // cut by a page's end.
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().isImageFormat())
                    continue;
                QTextImageFormat sized = fragment.charFormat().toImageFormat();
                const QImage &picture = pictures.at(sized.name());
                doc.addResource(QTextDocument::ImageResource, QUrl(sized.name()), picture);
                sized.setWidth(picture.width());
                sized.setHeight(picture.height());
                QTextCursor image(&doc);
                image.setPosition(fragment.position());
                image.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                image.setCharFormat(sized);
            }
            // Pictures stacked with a hard break stay apart.
            bf.setLineHeight(6 * scale, QTextBlockFormat::LineDistanceHeight);
            bf.setAlignment(Qt::AlignHCenter);
            bf.setTopMargin(4 * scale);
            bf.setBottomMargin(3 * scale);
            caption = true;
        } else if (caption) {
            QTextCursor text(b);
            text.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat small;
            small.setFontPointSize(9);
            small.setForeground(QColor(titleColour));
            text.mergeCharFormat(small);
            bf.setProperty(unsplittable, true);
            bf.setAlignment(Qt::AlignHCenter);
            bf.setBottomMargin(12 * scale);
            caption = false;
        }
        if (level > 0) {
            // The reader's own heading sizes are relative ones; a whole format replaces them.
            cf.setFontFamilies({family});
            QTextCursor whole(b);
            whole.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            whole.setCharFormat(cf);
            whole.setBlockCharFormat(cf);
        }
        c.setBlockFormat(bf);
    }

    // Tables: thin grey rules, some room in the cells. A head row with no text (the help pages
    // write two-column lists so) is left out; any other head row repeats on a new page.
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            bool emptyHead = true;
            for (int c = 0; c < table->columns(); ++c) {
                QTextTableCell cell = table->cellAt(0, c);
                QTextCursor text = cell.firstCursorPosition();
                text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                emptyHead = emptyHead && text.selectedText().trimmed().isEmpty();
            }
            if (emptyHead && table->rows() > 1)
                table->removeRows(0, 1);
            QTextTableFormat tf = table->format();
            tf.setBorder(1);
            tf.setBorderBrush(QColor(190, 190, 190));
            tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            tf.setCellPadding(3 * scale);
            tf.setCellSpacing(0);
            tf.setBorderCollapse(true);
            tf.setTopMargin(4 * scale);
            tf.setBottomMargin(8 * scale);
            tf.setHeaderRowCount(emptyHead ? 0 : 1);
            table->setFormat(tf);
        }
    }
}

// A part of one of the source's tables: the table's place among them (from 0, in order) and the
// first of its rows the part holds (from 1, the head apart).
using TablePart = std::pair<int, int>;

// The body with each table cut before the rows given for it: the rows from a cut on make a table
// of their own under the same head. parts gets each table of the result as a part of the source's.
QString cutTables(const QString &body, const std::set<TablePart> &cuts, std::vector<TablePart> &parts)
{
    static const QRegularExpression separator(u"^\\s*\\|?(\\s*:?-+:?\\s*\\|)+\\s*(:?-+:?\\s*)?$"_s);
    const auto inTable = [](const QString &line) { return line.trimmed().startsWith(u'|'); };
    const QStringList lines = body.split(u'\n');
    QStringList out;
    int table = -1;
    for (qsizetype i = 0; i < lines.size();) {
        if (!inTable(lines[i]) || i + 1 >= lines.size() || !separator.match(lines[i + 1]).hasMatch()) {
            out << lines[i++];
            continue;
        }
        const QString head = lines[i], rule = lines[i + 1];
        parts.emplace_back(++table, 1);
        out << head << rule;
        i += 2;
        for (int row = 1; i < lines.size() && inTable(lines[i]); ++row, ++i) {
            if (row > 1 && cuts.count({table, row})) {
                out << QString() << head << rule;
                parts.emplace_back(table, row);
            }
            out << lines[i];
        }
    }
    return out.join(u'\n');
}

// A heading's line. Markdown needs no blank line around a heading: the line alone makes it one.
bool isHeading(const QString &line)
{
    static const QRegularExpression heading(u"^ {0,3}#{1,6}(\\s|$)"_s);
    return heading.match(line).hasMatch();
}

// The body's chunks, the runs of lines between blank lines, each heading a chunk of its own: a
// heading, a paragraph, a whole list or table, a figure. A figure floats as a chunk, so a heading
// next to it without a blank line would go along.
QStringList chunksOf(const QString &body)
{
    QStringList chunks, lines;
    for (const QString &line : body.split(u'\n')) {
        const bool heading = isHeading(line);
        if ((heading || line.trimmed().isEmpty()) && !lines.isEmpty()) {
            chunks << lines.join(u'\n');
            lines.clear();
        }
        if (heading)
            chunks << line;
        else if (!line.trimmed().isEmpty())
            lines << line;
    }
    if (!lines.isEmpty())
        chunks << lines.join(u'\n');
    return chunks;
}

// How far each figure of the body may float down, in chunks: past the paragraphs, lists and tables
// that follow it, up to the next heading or figure.
std::vector<int> floatRoom(const QString &body)
{
    const QStringList chunks = chunksOf(body);
    std::vector<int> room;
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        if (!isFigure(chunks[i]))
            continue;
        int n = 0;
        while (i + 1 + n < chunks.size() && !isHeading(chunks[i + 1 + n]) && !isFigure(chunks[i + 1 + n]))
            ++n;
        room.push_back(n);
    }
    return room;
}

// The body with each figure moved down past as many chunks as floats gives it (by the figure's
// place among them, from 0); floatRoom bounds them.
QString floatFigures(const QString &body, const std::map<int, int> &floats)
{
    if (floats.empty())
        return body;
    QStringList chunks = chunksOf(body);
    int figure = -1;
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        if (!isFigure(chunks[i]))
            continue;
        const auto f = floats.find(++figure);
        if (f == floats.end())
            continue;
        chunks.move(i, i + f->second);
        i += f->second;
    }
    return chunks.join(u"\n\n"_s);
}

// A place where the pages of the body break, found on the layout above it: a block that starts a
// page, a paragraph that goes on on the next page from a character, a table that starts a page, a
// table whose margin below is left out, a table cut before a row (the part's first row given as
// the source's), or a figure that floats down past the chunks that follow it. position is the block
// where the break lies, numbered as the source makes it (figures floated, tables cut, no paragraph
// split).
struct Break
{
    enum Kind { Block, Split, Table, Tight, Cut, Float } kind;
    int position;
    int at = 0; // Split: the character, within the source's block; Float: the figure (from 0)
    TablePart part{-1, 1}; // Float: how many chunks it floats past, first

    bool operator==(const Break &o) const
    {
        return kind == o.kind && position == o.position && at == o.at && part == o.part;
    }
};

// One thing of the body's flow: a block of the root frame (heading, paragraph, list item) or a table.
struct FlowItem
{
    QTextBlock block;
    QTextTable *table = nullptr;
    TablePart part{-1, 1};
};

// The body laid out in pages of the given size, filled as far as they go:
// - a paragraph cut by the page's end goes on on the next page, with at least two lines on each
//   (a shorter one starts the next page), as a block of its own: a block that spans two pages would
//   be drawn, clipped, on both (see drawPages);
// - a heading, or a sentence that introduces what follows it (it ends with a colon), stays on the
//   page where the next block starts, with its first two lines or rows;
// - a list item cut by the page's end goes on on the next page as a paragraph does, without a
//   second bullet or number;
// - a figure never is cut; one that does not fit leaves its page more than a quarter empty only
//   where no paragraph, list or table of its section follows it: these are set before it while it
//   does not fit, so that the page fills and the figure starts the next one;
// - a table cut by the page's end starts the next page, with what introduces it, when it then fits
//   on that page and leaves less than a third of this one empty, or when fewer than two of its rows
//   would stay; otherwise it is cut before its first row that does not fit, and its rows from there
//   on start the next page under the table's head.
// - a chapter does not end on a page that holds only a few lines (see below);
// - so no page but a chapter's last is more than a third empty.
// The breaks are found from the top, one at a time on a layout whose part above it is final; a
// break forgets those found below it, which it moves. The document is built again with each
// break (built anew, not changed in place: the text layout then starts clean).
std::unique_ptr<QTextDocument> layOutBody(const QString &body, const Pictures &pictures, QPaintDevice *device,
                                          const QFont &font, QSizeF page, double scale)
{
    std::vector<Break> breaks;
    const std::vector<int> room = floatRoom(body);
    const auto add = [&breaks](const Break &b) {
        // A figure that floats down moves the blocks from its own on.
        std::erase_if(breaks, [&b](const Break &o) {
            return o.position > b.position
                   || (b.kind == Break::Float && (o.position == b.position || (o.kind == Break::Float && o.at == b.at)));
        });
        if (std::find(breaks.begin(), breaks.end(), b) != breaks.end())
            return false;
        breaks.push_back(b);
        return true;
    };
    for (int round = 0;; ++round) {
        std::set<TablePart> cuts, tableBreaks, tight;
        std::map<int, std::vector<int>> splits;
        std::set<int> blockBreaks;
        std::map<int, int> floats;
        for (const Break &b : breaks) {
            switch (b.kind) {
            case Break::Float: floats[b.at] = b.part.first; break;
            case Break::Block: blockBreaks.insert(b.position); break;
            case Break::Split: splits[b.position].push_back(b.at); break;
            case Break::Table: tableBreaks.insert(b.part); break;
            case Break::Tight: tight.insert(b.part); break;
            case Break::Cut: cuts.insert(b.part); break;
            }
        }
        for (auto &[block, at] : splits)
            std::sort(at.begin(), at.end());

        auto doc = std::make_unique<QTextDocument>();
        doc->setDefaultFont(font);
        doc->setDocumentMargin(0);
        std::vector<TablePart> parts;
        doc->setMarkdown(cutTables(floatFigures(body, floats), cuts, parts), QTextDocument::MarkdownDialectGitHub);
        style(*doc, scale, pictures);
        // The first chapter needs no break of its own: its page starts after the contents.
        QTextBlockFormat flowing;
        flowing.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        QTextCursor(doc->begin()).mergeBlockFormat(flowing);
        QTextBlockFormat breaking;
        breaking.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        for (int n : blockBreaks)
            QTextCursor(doc->findBlockByNumber(n)).mergeBlockFormat(breaking);
        std::vector<QTextTable *> tables;
        for (QTextFrame *frame : doc->rootFrame()->childFrames())
            if (auto *table = qobject_cast<QTextTable *>(frame))
                tables.push_back(table);
        // Each table of the document is a part of one of the source's, in order; where not (a table
        // inside a list), no table is cut.
        if (parts.size() != tables.size())
            parts.assign(tables.size(), TablePart(-1, 1));
        for (size_t t = 0; t < tables.size(); ++t) {
            QTextTableFormat f = tables[t]->format();
            if (tableBreaks.count(parts[t]) || parts[t].second > 1)
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            // A table that reaches the next page, if only by its margin, draws its head there again.
            const bool cut = t + 1 < tables.size() && parts[t + 1].first == parts[t].first && parts[t + 1].second > 1;
            if (parts[t].first >= 0 && (cut || tight.count(parts[t])))
                f.setBottomMargin(0);
            tables[t]->setFormat(f);
        }
        // Split last, from the end: the numbers of the blocks before a split stay.
        const int sourceBlocks = doc->blockCount();
        for (auto s = splits.rbegin(); s != splits.rend(); ++s) {
            const int start = doc->findBlockByNumber(s->first).position();
            for (auto at = s->second.rbegin(); at != s->second.rend(); ++at) {
                QTextCursor c(doc.get());
                c.setPosition(start + *at);
                QTextBlockFormat ends = c.blockFormat();
                ends.setBottomMargin(0);
                c.setBlockFormat(ends);
                c.insertBlock();
                // A list item goes on where its text stands, without a bullet or number of its own.
                int listIndent = 0;
                if (QTextList *list = c.block().textList()) {
                    listIndent = list->format().indent();
                    list->remove(c.block());
                }
                QTextBlockFormat goesOn = c.blockFormat();
                goesOn.setIndent(goesOn.indent() + listIndent);
                goesOn.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                goesOn.setTopMargin(0);
                c.setBlockFormat(goesOn);
            }
        }
        // Each block of the document as the source's block it comes from and its part (from 0).
        std::vector<std::pair<int, int>> origin;
        for (int n = 0; n < sourceBlocks; ++n) {
            const auto s = splits.find(n);
            for (size_t k = 0; k <= (s == splits.end() ? 0 : s->second.size()); ++k)
                origin.emplace_back(n, int(k));
        }
        // Laid out only now: every change of format above would otherwise lay it out again. The
        // first layout goes by steps, and a step can start from a page's end it has wrong (a block
        // then starts a page too late, or a line is left across a page's end): a second one, in
        // one go, is the one used.
        QAbstractTextDocumentLayout *layout = doc->documentLayout();
        layout->setPaintDevice(device);
        doc->setPageSize(page);
        layout->documentSize();
        doc->markContentsDirty(0, doc->characterCount());
        layout->documentSize();
        if (round == 500)
            return doc;

        // The page of a top, and of a bottom, at y: one dot of the page inside it, as the drawing.
        const auto pageOf = [&page](double y) { return int((y + 1) / page.height()); };
        const auto pageEnding = [&page](double y) { return int((y - 1) / page.height()); };
        std::vector<FlowItem> items;
        size_t nextTable = 0;
        for (auto it = doc->rootFrame()->begin(); !it.atEnd(); ++it) {
            if (auto *table = qobject_cast<QTextTable *>(it.currentFrame()))
                items.push_back({{}, table, parts[nextTable++]});
            else if (it.currentBlock().isValid() && it.currentBlock().layout()->lineCount() > 0)
                items.push_back({it.currentBlock(), nullptr, {}});
        }
        const auto sourceBlock = [&origin](const QTextBlock &b) { return origin[size_t(b.blockNumber())].first; };
        const auto rowBlock = [&](QTextTable *table, int row) {
            return sourceBlock(table->cellAt(row, 0).firstCursorPosition().block());
        };
        // The top of line k of a block and its bottom. A block's bounding rectangle starts where the
        // block does, also when the layout moved its first line to the next page.
        const auto lineSpan = [&](const QTextBlock &b, int k) {
            const double top = layout->blockBoundingRect(b).top();
            const QTextLine line = b.layout()->lineAt(k);
            return std::pair{top + line.y(), top + line.y() + line.height()};
        };
        // A row's top and bottom: the top of its first lines and the bottom of its last ones.
        const auto rowSpan = [&](QTextTable *table, int row) {
            double top = std::numeric_limits<double>::max(), bottom = 0;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(row, c);
                const QTextBlock first = cell.firstCursorPosition().block(), last = cell.lastCursorPosition().block();
                top = std::min(top, lineSpan(first, 0).first);
                bottom = std::max(bottom, lineSpan(last, last.layout()->lineCount() - 1).second);
            }
            return std::pair{top, bottom};
        };
        const auto topOf = [&](const FlowItem &item) {
            return item.table ? layout->frameBoundingRect(item.table).top() : lineSpan(item.block, 0).first;
        };
        const auto bottomOf = [&](const FlowItem &item) {
            return item.table ? layout->frameBoundingRect(item.table).bottom()
                              : lineSpan(item.block, item.block.layout()->lineCount() - 1).second;
        };
        // Where the first two lines, or the head and the first two rows, of an item end.
        const auto startEnd = [&](const FlowItem &item) {
            if (!item.table)
                return lineSpan(item.block, std::min(2, item.block.layout()->lineCount()) - 1).second;
            const int last = std::min(item.table->format().headerRowCount() + 1, item.table->rows() - 1);
            return rowSpan(item.table, last).second;
        };
        const auto keepsWithNext = [](const FlowItem &item) {
            return !item.table
                   && (item.block.blockFormat().headingLevel() >= 2 || item.block.text().trimmed().endsWith(u':')
                       || figureOf(item.block));
        };
        const auto samePage = [&](double bottom, double top) { return pageEnding(bottom) == pageOf(top); };
        // The first of the items that go along with item i: the headings and introductions above it.
        const auto groupStart = [&](size_t i) {
            while (i > 0 && keepsWithNext(items[i - 1]) && samePage(bottomOf(items[i - 1]), topOf(items[i])))
                --i;
            return i;
        };
        // Item i and what introduces it start the next page; false where they already start one.
        const auto moveToNextPage = [&](size_t i) {
            const size_t first = groupStart(i);
            if (first == 0 || !samePage(bottomOf(items[first - 1]), topOf(items[first])))
                return false;
            const FlowItem &item = items[first];
            if (item.table)
                return item.part.first >= 0 && item.part.second == 1
                       && add({Break::Table, rowBlock(item.table, 0), 0, item.part});
            const auto [block, part] = origin[size_t(item.block.blockNumber())];
            return part == 0 && add({Break::Block, block});
        };

        bool added = false;
        int figure = -1; // the figures met, from 0
        for (size_t i = 0; i < items.size() && !added; ++i) {
            const FlowItem &item = items[i];
            if (!item.table && figureOf(item.block) && ++figure >= 0 && i > 0 && groupStart(i) == i
                && !samePage(bottomOf(items[i - 1]), topOf(item))
                && pageOf(topOf(item)) * page.height() - bottomOf(items[i - 1]) > page.height() / 4) {
                const int floated = floats.count(figure) ? floats[figure] : 0;
                if (floated < room[size_t(figure)]
                    && add({Break::Float, origin[size_t(item.block.blockNumber())].first, figure, {floated + 1, 0}})) {
                    added = true;
                    continue;
                }
            }
            if (!item.table) {
                const QTextBlock b = item.block;
                const int lines = b.layout()->lineCount();
                const int firstPage = pageOf(lineSpan(b, 0).first);
                if (firstPage != pageEnding(lineSpan(b, lines - 1).second)) {
                    int onFirst = 0;
                    while (pageEnding(lineSpan(b, onFirst).second) == firstPage)
                        ++onFirst;
                    const int at = std::min(onFirst, lines - 2);
                    const QTextBlockFormat f = b.blockFormat();
                    if (f.headingLevel() == 0 && !f.nonBreakableLines() && !f.boolProperty(unsplittable) && at >= 2) {
                        const auto [block, part] = origin[size_t(b.blockNumber())];
                        const int start = part == 0 ? 0 : splits[block][size_t(part - 1)];
                        added = add({Break::Split, block, start + b.layout()->lineAt(at).textStart()});
                    } else {
                        added = moveToNextPage(i);
                    }
                } else if (keepsWithNext(item) && i + 1 < items.size()
                           && !samePage(bottomOf(item), startEnd(items[i + 1]))) {
                    added = moveToNextPage(i);
                }
                continue;
            }
            QTextTable *table = item.table;
            const QRectF r = layout->frameBoundingRect(table);
            const int firstPage = pageOf(r.top());
            if (firstPage == pageEnding(r.bottom()) || item.part.first < 0)
                continue;
            const int head = table->format().headerRowCount();
            const int rows = table->rows();
            int row = head; // the first row that does not end on the table's first page
            while (row < rows && pageEnding(rowSpan(table, row).second) == firstPage)
                ++row;
            if (row == rows && add({Break::Tight, rowBlock(table, rows - 1), 0, item.part})) {
                added = true;
                continue;
            }
            const double groupTop = topOf(items[groupStart(i)]);
            const double room = (pageOf(groupTop) + 1) * page.height() - groupTop;
            if ((row - head < 2 || (r.bottom() - groupTop <= page.height() && room < page.height() / 3))
                && moveToNextPage(i)) {
                added = true;
                continue;
            }
            // Cut before the first row that does not fit, or before the last one where the table's
            // border alone reaches the next page; two rows at least stay on each page.
            row = std::min(row, rows - 1);
            if (rows - row < 2 && rows - head >= 4)
                row = rows - 2;
            if (row >= head + 2)
                added = add({Break::Cut, rowBlock(table, row), 0, {item.part.first, item.part.second + row - head}});
        }
        // A chapter whose last page would hold only a few lines takes along the last blocks of the
        // page before, as many as bring it to a quarter of a page, or as many as leave that page
        // two thirds full: the few lines would otherwise end the chapter on a page of their own.
        const auto startsChapter = [](const FlowItem &item) {
            return !item.table && item.block.blockFormat().headingLevel() == 1;
        };
        const auto movable = [&](const FlowItem &item) {
            if (item.table)
                return item.part.first >= 0 && item.part.second == 1;
            const int block = origin[size_t(item.block.blockNumber())].first;
            return splits.find(block) == splits.end(); // a paragraph split across the pages keeps its split
        };
        // A quarter of the page, and a hair more: the ink of the last line ends above its line's box.
        const double quarter = page.height() * 0.26;
        for (size_t i = 0; i < items.size() && !added; ++i) {
            if (i + 1 < items.size() && !startsChapter(items[i + 1]))
                continue;
            size_t chapter = i;
            while (chapter > 0 && !startsChapter(items[chapter]))
                --chapter;
            const int last = pageEnding(bottomOf(items[i]));
            const double fill = bottomOf(items[i]) - last * page.height();
            if (fill >= quarter || pageOf(topOf(items[chapter])) == last)
                continue;
            size_t firstOnLast = i; // the first item on the chapter's last page
            while (firstOnLast > chapter && pageOf(topOf(items[firstOnLast - 1])) == last)
                --firstOnLast;
            const double before = bottomOf(items[firstOnLast - 1]); // where the page before ends
            std::optional<size_t> chosen;
            for (size_t j = firstOnLast - 1; j > chapter; --j) {
                const double top = topOf(items[j]);
                if (pageOf(top) != last - 1 || top - (last - 1) * page.height() < page.height() * 2 / 3)
                    break;
                if (groupStart(j) != j || !movable(items[j]))
                    continue;
                if (before - top + fill > page.height() * 0.9)
                    break;
                chosen = j;
                if (before - top + fill >= quarter)
                    break;
            }
            if (chosen)
                added = moveToNextPage(*chosen);
        }
        if (!added)
            return doc;
    }
}

// The title page: the first line large over an accent rule, the second as a subtitle, the rest small.
void drawTitlePage(QPainter &p, const QStringList &lines, const QRectF &body, double dotsPerMm)
{
    QFont big(family);
    big.setPointSizeF(34);
    big.setBold(true);
    p.setFont(big);
    p.setPen(QColor(accentColour));
    const double top = 95 * dotsPerMm;
    p.drawText(QRectF(body.left(), top, body.width(), 20 * dotsPerMm), Qt::AlignLeft | Qt::AlignBottom, lines.value(0));
    p.fillRect(QRectF(body.left(), top + 23 * dotsPerMm, 40 * dotsPerMm, 1.2 * dotsPerMm), QColor(accentColour));
    QFont sub(family);
    sub.setPointSizeF(16);
    p.setFont(sub);
    p.setPen(QColor(textColour));
    QRectF at(body.left(), top + 30 * dotsPerMm, body.width(), 12 * dotsPerMm);
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        p.drawText(at, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line);
        at.translate(0, 10 * dotsPerMm);
        QFont rest(family);
        rest.setPointSizeF(11);
        p.setFont(rest);
        p.setPen(QColor(titleColour));
    }
}

// Fixes the creation time that Qt stamps (the build runs with TZ=UTC, so the zone is fixed too)
// and puts the file in place; false (and a message) on failure.
bool finish(const QString &temp, const QString &output)
{
    QFile file(temp);
    if (!file.open(QIODevice::ReadWrite)) {
        std::fprintf(stderr, "makemanual: cannot write %s\n", qPrintable(output));
        return false;
    }
    QByteArray pdf = file.readAll();
    static const QByteArray stamp = "/CreationDate (D:";
    const qsizetype at = pdf.indexOf(stamp);
    if (at >= 0) {
        pdf.replace(at + stamp.size(), 14, "20240101000000"); // same length: the offsets hold
        file.seek(0);
        file.write(pdf);
    }
    file.close();
    QFile::remove(output);
    if (file.error() != QFileDevice::NoError || !QFile::rename(temp, output)) {
        std::fprintf(stderr, "makemanual: cannot write %s\n", qPrintable(output));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // The PDF writer keeps its fonts in a hash: a fixed seed writes them in the same order each time.
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv); // fonts need a GUI application; run with QT_QPA_PLATFORM=offscreen
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: makemanual OUTPUT.pdf SOURCE.md [SCREENS]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QString source;
    if (!expandSource(QString::fromLocal8Bit(argv[2]), source))
        return 1;

    // The title page: the first heading and what follows it up to the next heading.
    static const QRegularExpression firstChapter(u"^# "_s, QRegularExpression::MultilineOption);
    const qsizetype titleStart = source.indexOf(firstChapter);
    const qsizetype bodyStart = titleStart < 0 ? -1 : source.indexOf(firstChapter, titleStart + 2);
    if (titleStart < 0 || bodyStart < 0) {
        std::fprintf(stderr, "makemanual: the source needs a title heading and at least one chapter\n");
        return 1;
    }
    const QStringList titleLines = source.mid(titleStart + 2, bodyStart - titleStart - 2).trimmed().split(u'\n');
    QString body = source.mid(bodyStart);
    if (!numberFigures(body))
        return 1;

    QPdfWriter writer(output + u".tmp"_s);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    writer.setTitle(titleLines.value(0) + u" · "_s + titleLines.value(1).trimmed());
    writer.setCreator(u"Arcilex"_s);
    const double dotsPerMm = writer.resolution() / 25.4;
    // Lengths of the text formats are given in points; the layout takes them as pixels at 96 dpi.
    const double scale = 96.0 / 72.0;
    const double toDevice = writer.resolution() / 96.0;
    const QRectF bodyRect(marginLeft * dotsPerMm, marginTop * dotsPerMm,
                          (pageWidth - marginLeft - marginRight) * dotsPerMm,
                          (pageHeight - marginTop - marginBottom) * dotsPerMm);

    QFont font(family);
    font.setPointSizeF(10.5);

    // The figures' pictures, from the folder of screens.
    Pictures pictures;
    const double textWidth = bodyRect.width() / toDevice;
    for (auto it = pictureMark().globalMatch(body); it.hasNext();) {
        const QString name = it.next().captured(1);
        const QString path = QDir(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString()).filePath(name);
        QImage image(path);
        if (image.isNull()) {
            std::fprintf(stderr, "makemanual: cannot read the picture %s\n", qPrintable(path));
            return 1;
        }
        if (image.width() > textWidth) {
            std::fprintf(stderr, "makemanual: the picture %s is %d pixels wide, the text %d: crop it\n", qPrintable(path),
                         image.width(), int(textWidth));
            return 1;
        }
        pictures[name] = image;
    }

    const std::unique_ptr<QTextDocument> laidOut =
        layOutBody(body, pictures, &writer, font, bodyRect.size(), scale);
    QTextDocument &doc = *laidOut;

    // Contents: levels 1 and 2 with the page each starts on.
    std::vector<Heading> headings;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level == 1 || level == 2) {
            // Where its first line is: the layout may have moved it to the next page.
            const double top = doc.documentLayout()->blockBoundingRect(b).top() + b.layout()->lineAt(0).y();
            headings.push_back({level, b.text(), int((top + 1) / bodyRect.height())});
        }
    }
    QTextDocument contents;
    contents.documentLayout()->setPaintDevice(&writer);
    contents.setDefaultFont(font);
    contents.setDocumentMargin(0);
    contents.setPageSize(bodyRect.size());
    QTextCursor cc(&contents);
    {
        QTextCharFormat cf;
        cf.setFont(font);
        cf.setFontPointSize(20);
        cf.setFontWeight(QFont::Bold);
        cf.setForeground(QColor(accentColour));
        QTextBlockFormat bf;
        bf.setBottomMargin(14 * scale);
        cc.setBlockFormat(bf);
        cc.insertText(u"Índice"_s, cf);
    }
    auto entryFormats = [&](const Heading &h) {
        // The indent is in device dots, the tab in pixels at 96 dpi from the indent.
        const double indent = h.level == 1 ? 0 : 6 * dotsPerMm;
        QTextBlockFormat bf;
        bf.setTabPositions({QTextOption::Tab((bodyRect.width() - indent) / toDevice - 1, QTextOption::RightTab)});
        bf.setLeftMargin(indent);
        bf.setTopMargin(h.level == 1 ? 5 * scale : 0.5 * scale);
        QTextCharFormat cf;
        cf.setFont(font);
        cf.setFontPointSize(h.level == 1 ? 10.5 : 9.5);
        cf.setFontWeight(h.level == 1 ? QFont::Bold : QFont::Normal);
        cf.setForeground(QColor(textColour));
        return std::pair{bf, cf};
    };
    for (const Heading &h : headings) {
        const auto [bf, cf] = entryFormats(h);
        cc.insertBlock(bf, cf);
        cc.insertText(h.text + u"\t0"_s, cf); // the number is written once the page count is known
    }
    const int contentsPages = contents.pageCount();
    const int firstBodyPage = 1 + contentsPages + 1;
    // Rewrite the numbers: the contents keep their length, so their pages stay.
    for (QTextBlock b = contents.begin().next(); b.isValid(); b = b.next()) {
        const Heading &h = headings[size_t(b.blockNumber() - 1)];
        QTextCursor line(b);
        line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        line.insertText(h.text + u"\t"_s + QString::number(firstBodyPage + h.page), entryFormats(h).second);
    }

    QPainter p(&writer);
    p.setRenderHint(QPainter::LosslessImageRendering); // screens keep their sharp letters
    int pageNumber = 0;
    auto footer = [&] {
        QFont small(family);
        small.setPointSizeF(8.5);
        p.setFont(small);
        p.setPen(QColor(titleColour));
        const double y = (pageHeight - marginBottom + 8) * dotsPerMm;
        p.drawLine(QPointF(bodyRect.left(), y - 2 * dotsPerMm), QPointF(bodyRect.right(), y - 2 * dotsPerMm));
        const QRectF band(bodyRect.left(), y, bodyRect.width(), 6 * dotsPerMm);
        p.drawText(band, Qt::AlignLeft | Qt::AlignTop, footerText);
        p.drawText(band, Qt::AlignRight | Qt::AlignTop, QString::number(pageNumber));
    };
    auto drawPages = [&](QTextDocument &d) {
        for (int i = 0; i < d.pageCount(); ++i) {
            writer.newPage();
            ++pageNumber;
            p.save();
            p.translate(bodyRect.left(), bodyRect.top() - i * bodyRect.height());
            const QRectF page(0, i * bodyRect.height(), bodyRect.width(), bodyRect.height());
            // The layout draws a block that touches its clip (a line that starts or ends on the
            // page's edge), and of a block cut by its top the line above it too: the clip stays a
            // hair inside the page, and a paragraph that goes on on the next page is two blocks
            // (layOutBody), so that every line is drawn on one page only, not also clipped away on
            // the next or the previous.
            QAbstractTextDocumentLayout::PaintContext ctx;
            ctx.clip = page.adjusted(0, 1, 0, -1); // one dot of the 600 dpi page
            ctx.palette.setColor(QPalette::Text, QColor(textColour));
            p.setClipRect(page);
            d.documentLayout()->draw(&p, ctx);
            p.restore();
            footer();
        }
    };

    pageNumber = 1;
    drawTitlePage(p, titleLines, bodyRect, dotsPerMm);
    drawPages(contents);
    drawPages(doc);
    p.end();

    return finish(output + u".tmp"_s, output) ? 0 : 1;
}
