// makemanual OUTPUT.pdf SOURCE.md: writes the user manual as an A4 PDF with Qt's own writer.
//
// The source is Markdown. A line "@incluir PATH" takes in another text (relative to the source's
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
#include <QAbstractTextDocumentLayout>

#include <algorithm>
#include <cstdio>
#include <memory>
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

struct Heading
{
    int level;
    QString text;
    int page = 0; // from 0, among the body's pages
};

// Styles the blocks the Markdown reader made: fonts, colours and spacing of headings and text.
void style(QTextDocument &doc, double scale)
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

// The body laid out in pages of the given size. A heading whose following line would fall on
// the next page, a paragraph that would be cut, and a table shorter than three quarters of a page
// that would be cut, start a page instead; a longer table is cut before a row that would be cut,
// and its rows from there on start a page under the table's head: a paragraph, or a row, stays
// whole on one page, as the drawing of the pages needs (see drawPages). A page break moves
// everything after it, so the document is built again with each break until none is missing
// (built anew, not changed in place: the text layout then starts clean).
std::unique_ptr<QTextDocument> layOutBody(const QString &body, QPaintDevice *device, const QFont &font, QSizeF page,
                                          double scale)
{
    std::set<int> blockBreaks;       // block numbers: headings and paragraphs
    std::set<TablePart> tableBreaks; // whole tables
    std::set<TablePart> cuts;        // rows that start a table of their own
    for (int round = 0;; ++round) {
        auto doc = std::make_unique<QTextDocument>();
        doc->setDefaultFont(font);
        doc->setDocumentMargin(0);
        std::vector<TablePart> parts;
        doc->setMarkdown(cutTables(body, cuts, parts), QTextDocument::MarkdownDialectGitHub);
        style(*doc, scale);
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
            if (!tableBreaks.count(parts[t]) && parts[t].second == 1)
                continue;
            QTextTableFormat f = tables[t]->format();
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            tables[t]->setFormat(f);
        }
        // Laid out only now: every change of format above would otherwise lay it out again.
        doc->documentLayout()->setPaintDevice(device);
        doc->setPageSize(page);
        if (round == 200)
            return doc;

        // Measured on the whole layout: a block measured before the blocks after it are laid out
        // may still move.
        QAbstractTextDocumentLayout *layout = doc->documentLayout();
        layout->documentSize();
        const auto pageOf = [&page](double y) { return int(y / page.height()); };
        bool added = false;
        // A break before a block that the one above already pushed past the page's end leaves a
        // blank page: the block starts the next page by itself.
        for (QTextBlock b = doc->begin(); b.isValid() && !added; b = b.next()) {
            const QTextBlock before = b.previous();
            if (!blockBreaks.count(b.blockNumber()) || !before.isValid() || QTextCursor(before).currentTable())
                continue;
            if (pageOf(layout->blockBoundingRect(b).top()) > pageOf(layout->blockBoundingRect(before).bottom() - 0.01) + 1) {
                blockBreaks.erase(b.blockNumber());
                added = true;
            }
        }
        for (QTextBlock b = doc->begin(); b.isValid() && !added; b = b.next()) {
            const QTextBlock next = b.next();
            if (b.blockFormat().headingLevel() < 2 || !next.isValid() || blockBreaks.count(b.blockNumber()))
                continue;
            const double firstLine = next.layout()->lineCount() > 0 ? next.layout()->lineAt(0).height() : 0;
            // A block in a table cell has its place within the table: the table's own top counts.
            QTextTable *table = QTextCursor(next).currentTable();
            const double nextTop = table ? layout->frameBoundingRect(table).top() : layout->blockBoundingRect(next).top();
            if (pageOf(nextTop + firstLine) > pageOf(layout->blockBoundingRect(b).top())) {
                blockBreaks.insert(b.blockNumber());
                // The block under it goes along: a break of its own would leave the heading alone.
                blockBreaks.erase(next.blockNumber());
                added = true;
            }
        }
        for (QTextBlock b = doc->begin(); b.isValid() && !added; b = b.next()) {
            const QTextLayout *text = b.layout();
            if (!text || text->lineCount() < 2 || blockBreaks.count(b.blockNumber()) || QTextCursor(b).currentTable())
                continue;
            const double top = layout->blockBoundingRect(b).top();
            const QTextLine last = text->lineAt(text->lineCount() - 1);
            if (pageOf(top + text->lineAt(0).y()) != pageOf(top + last.y() + last.height() - 0.01)) {
                blockBreaks.insert(b.blockNumber());
                added = true;
            }
        }
        for (size_t t = 0; t < tables.size() && !added; ++t) {
            QTextTable *table = tables[t];
            const QRectF r = layout->frameBoundingRect(table);
            if (pageOf(r.top()) == pageOf(r.bottom()))
                continue;
            if (!tableBreaks.count(parts[t]) && parts[t].second == 1 && r.height() < page.height() * 3 / 4) {
                // A table under its heading takes the heading along.
                const QTextBlock before = table->firstCursorPosition().block().previous();
                if (before.isValid() && before.blockFormat().headingLevel() >= 2)
                    blockBreaks.insert(before.blockNumber());
                else
                    tableBreaks.insert(parts[t]);
                added = true;
                continue;
            }
            if (parts[t].first < 0)
                continue;
            // The first row cut by the page's end, but the part's first: the part is cut before it.
            const int head = table->format().headerRowCount();
            for (int row = head + 1; row < table->rows() && !added; ++row) {
                double top = r.bottom(), bottom = r.top();
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(row, c);
                    top = std::min(top, layout->blockBoundingRect(cell.firstCursorPosition().block()).top());
                    bottom = std::max(bottom, layout->blockBoundingRect(cell.lastCursorPosition().block()).bottom());
                }
                if (pageOf(top) == pageOf(bottom - 0.01))
                    continue;
                // The cut moves every block after it: the breaks are found again.
                cuts.insert({parts[t].first, parts[t].second + row - head});
                blockBreaks.clear();
                tableBreaks.clear();
                added = true;
            }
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: makemanual OUTPUT.pdf SOURCE.md\n");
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
    const QString body = source.mid(bodyStart);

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

    const std::unique_ptr<QTextDocument> laidOut = layOutBody(body, &writer, font, bodyRect.size(), scale);
    QTextDocument &doc = *laidOut;

    // Contents: levels 1 and 2 with the page each starts on.
    std::vector<Heading> headings;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level == 1 || level == 2) {
            const double top = doc.documentLayout()->blockBoundingRect(b).top();
            headings.push_back({level, b.text(), int(top / bodyRect.height())});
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
            // hair inside the page, and no paragraph is cut (layOutBody), so that every line is
            // drawn on one page only, not also clipped away on the next or the previous.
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
