#include "cataloguecheck/printedtexts.h"

#include "cataloguecheck/findoradd.h"
#include "cataloguecheck/pageplaces.h"

#include "formulas/formulas.h"
#include "platform/db/database.h"
#include "platform/fonts/fonts.h"
#include "platform/text/storedtext.h"
#include "reports/engine/layout.h"
#include "reports/engine/stamp.h"
#include "reports/engine/textline.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace cataloguecheck {

using namespace reports;

namespace {

using formulas::Element;

// The values the composers work out from a chooser page's formula (val:NAME, NAME without the
// number of its row): joined as the page joins its pieces, or the one piece as the list shows it.
struct ComposedFormula
{
    const char16_t *name;
    Element element;
    int step;
    bool joined;
};

constexpr ComposedFormula composedFormulas[] = {
    {u"fijacion", Element::CladdingFixing, 2, false},
    {u"muro", Element::SeparatingWall, 7, true},
    {u"zc", Element::SeparatingWall, 8, true},
    {u"ri", Element::RoomWall, 18, true},
    {u"ri_lista", Element::RoomWall, 18, true},
    {u"losa", Element::BaseSlab, 14, true},
};

constexpr int literalPart = -2;
constexpr int wholeFormula = -1;

// A part of a field's text: a literal, one piece of the formula, or the formula joined.
struct Part
{
    QString literal;
    int piece = literalPart;
    bool joined = true;
    bool operator==(const Part &) const = default;
};

struct Place
{
    QString picture;
    const Layout *layout = nullptr;
    const Field *field = nullptr;
};

// What some fields print of one element's formula, in one box: every field with the same parts
// in a box of the same font, size and room prints the same.
struct Print
{
    Element element = Element::Facade;
    int step = 0;
    std::vector<Part> parts;
    bool formula = false;
    QString font;
    int points = 0;
    QSize room;
    std::vector<Place> places;

    bool sameAs(const Print &o) const
    {
        return element == o.element && parts == o.parts && formula == o.formula && font == o.font
            && points == o.points && room == o.room;
    }
};

// The piece of a formula a field's source part names, if any.
struct Named
{
    Element element;
    int step;
    int piece;
    bool joined = true;
};

// Every piece of every formula by the control or value that shows it.
struct Shown
{
    QString source;
    int index;
    Named named;
};

const std::vector<Shown> &shownPieces()
{
    static const std::vector<Shown> all = [] {
        std::vector<Shown> found;
        for (const Element e : formulas::elements())
            for (const int step : formulas::steps(e)) {
                const std::vector<formulas::Piece> pieces = formulas::pieces(e, formulas::types(e).front(), step);
                for (size_t k = 0; k < pieces.size(); ++k)
                    found.push_back({pieces[k].source, pieces[k].index, {e, step, int(k)}});
            }
        return found;
    }();
    return all;
}

std::optional<Named> namedPiece(const SourcePart &part)
{
    const QString name = part.text.mid(part.text.indexOf(u'.') + 1);
    if (part.kind == SourcePart::Control || part.kind == SourcePart::Value) {
        for (const Shown &s : shownPieces())
            if (s.source == name && (s.index == -1 || s.index == part.index))
                return s.named;
    }
    if (part.kind == SourcePart::Computed) {
        QString base = name;
        while (!base.isEmpty() && base.back().isDigit())
            base.chop(1);
        for (const ComposedFormula &c : composedFormulas)
            if (base == QStringView(c.name))
                return Named{c.element, c.step, wholeFormula, c.joined};
    }
    return std::nullopt;
}

// What a field prints of the catalogue, if it prints any of it. A part that is neither a literal
// nor the formula's (a number) takes no room.
std::optional<Print> printOf(const Field &field)
{
    std::optional<Print> print;
    std::vector<Part> parts;
    for (const SourcePart &part : field.source) {
        if (part.kind == SourcePart::Literal) {
            parts.push_back({part.text});
        } else if (part.kind == SourcePart::Tab) {
            parts.push_back({u"1"_s});
        } else if (const std::optional<Named> named = namedPiece(part); named && (!print || print->element == named->element)) {
            if (!print) {
                print.emplace();
                print->element = named->element;
                print->step = named->step;
            }
            parts.push_back({{}, named->piece, named->joined});
        } else {
            parts.push_back({});
        }
    }
    if (print) {
        print->parts = std::move(parts);
        print->formula = field.formula;
        print->font = field.font;
        print->points = field.points;
        print->room = fieldRoom(field).size();
    }
    return print;
}

// A row of a table with the texts of the columns the formulas show.
struct Row
{
    TextRow name;
    QString type; // its solution-type code as saved
    QHash<QString, QString> values;
};

using Pieces = std::vector<formulas::Piece>;

class Texts
{
public:
    const Pieces &pieces(Element element, int type, int step)
    {
        auto &found = m_pieces[{int(element), type, step}];
        if (!found)
            found = std::make_unique<Pieces>(formulas::pieces(element, type, step));
        return *found;
    }

    // The field's text of a row of a type, the row's texts cut to `most` characters (-1: whole).
    QString text(const Print &print, int type, const QHash<QString, QString> &values, qsizetype most = -1)
    {
        const Pieces &all = pieces(print.element, type, print.step);
        const auto shown = [&](const formulas::Piece &p) {
            if (p.column.isEmpty())
                return p.caption;
            const QString v = values.value(p.column);
            return most >= 0 ? v.left(most) : v;
        };
        QStringList parts;
        for (const Part &part : print.parts) {
            if (part.piece == literalPart) {
                parts << part.literal;
            } else if (part.piece == wholeFormula) {
                QStringList whole;
                for (const formulas::Piece &p : all)
                    whole << shown(p);
                parts << (part.joined ? joinFormula(whole) : whole.join(QString()));
            } else if (size_t(part.piece) < all.size()) {
                parts << shown(all[size_t(part.piece)]);
            }
        }
        return print.formula ? joinFormula(parts) : parts.join(QString());
    }

private:
    std::map<std::tuple<int, int, int>, std::unique_ptr<Pieces>> m_pieces;
};

// The widths of texts on one line in a font and size, each measured once: the boxes of a formula
// print the same texts in few fonts and sizes.
class Widths
{
public:
    int of(const QFontMetrics &metrics, const QString &font, int points, const QString &text)
    {
        QHash<QString, int> &known = m_widths[font + u'/' + QString::number(points)];
        const auto found = known.constFind(text);
        if (found != known.cend())
            return *found;
        return *known.insert(text, metrics.horizontalAdvance(text));
    }

private:
    QHash<QString, QHash<QString, int>> m_widths;
};

// Whether the print's box holds the text whole in both report kinds. A text one line holds at
// the smallest size, with its blanks, is whole in either kind (squeezed, a formula is narrower).
class Measure
{
public:
    Measure(const Print &print, Widths &widths)
        : m_print(print)
        , m_widths(widths)
        , m_points(std::min(print.points, smallestPoints))
        , m_metrics(fonts::font(print.font, m_points))
        , m_oneLine(m_metrics.height() <= print.room.height())
        , m_blank(m_metrics.horizontalAdvance(u' '))
    {
    }

    bool whole(const QString &text) const
    {
        // Most texts fit one line by far: the stamp's rules only set one blank on either side of
        // each "+" and take blanks away, so the text as it is, with two blanks more a "+" (and a
        // pixel or two for the pairs of letters that meet anew), is at least as wide as stamped.
        if (m_oneLine && !text.contains(u'\n') && !text.contains(u'\r')
            && m_widths.of(m_metrics, m_print.font, m_points, text) + (m_blank * 2 + 1) * text.count(u'+') + 2
                   <= m_print.room.width())
            return true;
        const QString wide = stampText(text, QString::fromUtf16(kindArcx));
        if (m_oneLine && !wide.contains(u'\n') && !wide.contains(u'\r') && m_metrics.horizontalAdvance(wide) <= m_print.room.width())
            return true;
        return printsWhole(wide, m_print.font, m_print.points, m_print.room)
            && printsWhole(stampText(text, QString::fromUtf16(kindDbh)), m_print.font, m_print.points, m_print.room);
    }

private:
    const Print &m_print;
    Widths &m_widths;
    int m_points;
    QFontMetrics m_metrics;
    bool m_oneLine;
    int m_blank;
};

// Every print of the catalogue's texts in the layouts, and the boxes that print it.
std::vector<Print> printsIn(const Catalogue &catalogue)
{
    std::vector<Print> prints;
    for (const QString &picture : catalogue.pictures()) {
        const Layout *layout = catalogue.forPicture(picture);
        if (!layout)
            continue;
        for (const Field &field : layout->fields) {
            std::optional<Print> print = printOf(field);
            if (!print)
                continue;
            auto same = std::find_if(prints.begin(), prints.end(), [&](const Print &p) { return p.sameAs(*print); });
            if (same == prints.end()) {
                prints.push_back(std::move(*print));
                same = prints.end() - 1;
            }
            same->places.push_back({picture, layout, &field});
        }
    }
    return prints;
}

// The rows of every table the formulas show, by table, in the order they are stored.
QHash<QString, std::vector<Row>> readRows(db::Connection &cnn, const QSet<QString> &leftOut)
{
    QHash<QString, QStringList> columns;   // by table
    QHash<QString, QString> typeColumns; // by table
    for (const Element e : formulas::elements())
        for (const QString &table : formulas::tables(e)) {
            QStringList &c = columns[table];
            for (const int type : formulas::types(e))
                for (const QString &column : formulas::columns(e, type))
                    if (!c.contains(column))
                        c << column;
            typeColumns[table] = formulas::typeColumn(e);
        }
    QHash<QString, std::vector<Row>> rows;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        const QString &table = it.key();
        if (leftOut.contains(table.toLower()))
            continue;
        const QString typeColumn = typeColumns[table];
        QStringList selected;
        for (const QString &c : it.value() + QStringList{typeColumn})
            if (!c.isEmpty())
                selected << u"\"%1\""_s.arg(c);
        std::vector<Row> &read = rows[table];
        int place = 0;
        const QString sql = u"SELECT %1 FROM \"%2\" %3"_s.arg(selected.join(u", "_s), table, db::storedOrder(cnn, table));
        for (db::RecordSet rs = cnn.execute(sql); !rs.eof(); rs.moveNext()) {
            Row row;
            row.name.place = ++place;
            row.type = typeColumn.isEmpty() ? QString() : text::savedField(rs, typeColumn);
            // Measured as the maker will have them once the notice's other requests are done.
            for (const QString &c : it.value())
                row.values.insert(c, text::savedField(rs, c));
            read.push_back(std::move(row));
        }
    }
    return rows;
}

// The types of an element by their codes (lower case), and the columns each type shows.
struct Types
{
    explicit Types(Element element)
        : typed(!formulas::typeColumn(element).isEmpty())
    {
        for (const int type : formulas::types(element)) {
            byCode.insert(formulas::typeCode(element, type).toLower(), type);
            columns.insert(type, formulas::columns(element, type));
        }
    }

    // The type of a row: 0 for an element without types, -1 for none it is chosen in.
    int of(const Row &row) const
    {
        return typed ? byCode.value(row.type.toLower(), -1) : 0;
    }

    bool typed;
    QHash<QString, int> byCode;
    QHash<int, QStringList> columns;
};

// The texts of some rows that print together, wherever they print.
struct Entry
{
    QString table;
    QStringList columns;
    QStringList texts;
    std::vector<TextRow> rows;
    std::vector<std::pair<size_t, int>> printed; // print and type
    std::vector<size_t> cut;                     // the prints that cannot print them whole
    size_t index = 0;                            // in the survey's entries
};

// The catalogue's texts in every print, and the entries of the texts that print together.
struct Survey
{
    std::vector<Print> prints;
    std::vector<Entry> entries;
};

Survey survey(db::Connection &cnn, const Catalogue &catalogue, const QSet<QString> &leftOut,
              const std::function<void(const Print &, int type, const Row &, Entry &)> &each)
{
    Survey s;
    s.prints = printsIn(catalogue);
    const QHash<QString, std::vector<Row>> rows = readRows(cnn, leftOut);
    QHash<QString, size_t> index; // by table, columns and texts
    for (const Element e : formulas::elements()) {
        std::vector<size_t> mine;
        for (size_t p = 0; p < s.prints.size(); ++p)
            if (s.prints[p].element == e)
                mine.push_back(p);
        if (mine.empty())
            continue;
        const Types types(e);
        for (const QString &table : formulas::tables(e)) {
            const auto found = rows.constFind(table);
            if (found == rows.cend())
                continue;
            for (const Row &row : *found) {
                const int type = types.of(row);
                if (type < 0)
                    continue;
                const QStringList &columns = types.columns[type];
                QStringList values;
                for (const QString &c : columns)
                    values << row.values.value(c);
                if (values.join(QString()).trimmed().isEmpty())
                    continue;
                const QString key = table + u'\x1f' + columns.join(u'\x1f') + u'\x1e' + values.join(u'\x1f');
                auto at = index.constFind(key);
                if (at == index.cend()) {
                    at = index.insert(key, s.entries.size());
                    s.entries.push_back({table, columns, values, {}, {}, {}, s.entries.size()});
                }
                Entry &entry = s.entries[*at];
                entry.rows.push_back(row.name);
                for (const size_t p : mine) {
                    if (std::find(entry.printed.begin(), entry.printed.end(), std::pair{p, type}) != entry.printed.end())
                        continue;
                    entry.printed.emplace_back(p, type);
                    if (each)
                        each(s.prints[p], type, row, entry);
                }
            }
        }
    }
    return s;
}

// The texts told too long and how much of each is kept, so that every entry prints whole in every
// box that prints it: a text shared by rows is kept alike in all of them, so the least that any
// of its entries keeps of it. Measured until nothing changes, as cutting one text may leave another
// entry that holds it too long still (the squeeze of long formulas is not monotonic).
class Cutting
{
public:
    Cutting(Survey &survey, Texts &texts, Widths &widths)
        : m_survey(survey)
        , m_texts(texts)
        , m_widths(widths)
    {
        for (size_t e = 0; e < survey.entries.size(); ++e) {
            const Entry &entry = survey.entries[e];
            for (qsizetype i = 0; i < entry.texts.size(); ++i)
                if (std::vector<size_t> &holders = m_holders[keyOf(entry, i)]; holders.empty() || holders.back() != e)
                    holders.push_back(e);
        }
    }

    // Cuts the texts of the entries until each prints whole.
    void run(std::vector<size_t> pending)
    {
        while (!pending.empty()) {
            std::vector<size_t> next;
            for (const size_t e : pending)
                cutEntry(e, next);
            std::sort(next.begin(), next.end());
            next.erase(std::unique(next.begin(), next.end()), next.end());
            pending = std::move(next);
        }
    }

    struct Told
    {
        qsizetype keep = 0;
        std::vector<size_t> prints; // that do not print it whole
    };
    const QHash<QString, Told> &told() const { return m_told; }
    const std::vector<size_t> &holders(const QString &key) const { return m_holders.find(key)->second; }

    static QString keyOf(const Entry &entry, qsizetype i) { return entry.table + u'\x1f' + entry.texts[i]; }

private:
    qsizetype kept(const Entry &entry, qsizetype i) const
    {
        const auto found = m_told.constFind(keyOf(entry, i));
        return found == m_told.cend() ? entry.texts[i].size() : found->keep;
    }

    const Measure &measure(size_t print)
    {
        std::unique_ptr<Measure> &m = m_measures[print];
        if (!m)
            m = std::make_unique<Measure>(m_survey.prints[print], m_widths);
        return *m;
    }

    // The prints of the entry that do not hold its texts as kept and at most `most` characters each;
    // with `all`, every one, else the first.
    std::vector<size_t> notWhole(const Entry &entry, qsizetype most, bool all)
    {
        QHash<QString, QString> values;
        for (qsizetype i = 0; i < entry.columns.size(); ++i)
            values.insert(entry.columns[i], entry.texts[i].left(std::min(kept(entry, i), most)));
        std::vector<size_t> found;
        for (const auto &[p, type] : entry.printed)
            if (!measure(p).whole(m_texts.text(m_survey.prints[p], type, values))) {
                found.push_back(p);
                if (!all)
                    break;
            }
        return found;
    }

    // A cut after `most` characters at most, that leaves no blank at its end nor half a character.
    static qsizetype cutAt(const QString &text, qsizetype most)
    {
        qsizetype at = std::min(most, text.size());
        while (at > 0 && (text.at(at - 1).isSpace() || text.at(at - 1).isHighSurrogate()))
            --at;
        return at;
    }

    void cutEntry(size_t e, std::vector<size_t> &again)
    {
        const Entry &entry = m_survey.entries[e];
        qsizetype longest = 0;
        for (qsizetype i = 0; i < entry.texts.size(); ++i)
            longest = std::max(longest, kept(entry, i));
        const std::vector<size_t> cut = notWhole(entry, longest, true);
        if (cut.empty())
            return;
        qsizetype low = 0;
        qsizetype high = longest;
        while (low < high) {
            const qsizetype mid = (low + high + 1) / 2;
            if (notWhole(entry, mid, false).empty())
                low = mid;
            else
                high = mid - 1;
        }
        for (qsizetype i = 0; i < entry.texts.size(); ++i) {
            if (kept(entry, i) <= low)
                continue;
            const QString key = keyOf(entry, i);
            auto found = m_told.find(key);
            if (found == m_told.end())
                found = m_told.insert(key, {entry.texts[i].size(), {}});
            found->keep = std::min(found->keep, cutAt(entry.texts[i], low));
            // The boxes that do not print the entry whole as the catalogue has it, and those that
            // still do not with the other texts cut.
            Told &t = *found;
            for (const std::vector<size_t> &prints : {entry.cut, cut})
                for (const size_t p : prints)
                    if (std::find(t.prints.begin(), t.prints.end(), p) == t.prints.end())
                        t.prints.push_back(p);
            const std::vector<size_t> &h = holders(key);
            again.insert(again.end(), h.begin(), h.end());
        }
    }

    Survey &m_survey;
    Texts &m_texts;
    Widths &m_widths;
    std::map<size_t, std::unique_ptr<Measure>> m_measures;
    std::map<QString, std::vector<size_t>> m_holders; // by text key, the entries that hold it, in order
    QHash<QString, Told> m_told;                       // by text key
};

// ---- The boxes in a user's words ---------------------------------------------------------------

QString oneLine(QString text)
{
    text.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ');
    text = text.simplified();
    while (text.endsWith(u':'))
        text.chop(1);
    return text;
}

// The label a user reads the box by: the one that ends just before it on its line, else the
// nearest above it over the box, else the nearest before it on its line.
QString labelOf(const Layout &layout, const Field &field)
{
    const QRectF frame = fieldFrame(field);
    const Artwork *before = nullptr, *above = nullptr, *farBefore = nullptr;
    double aboveY = -1, farX = -1;
    for (const Artwork &a : layout.artwork) {
        if (a.kind != Artwork::Label)
            continue;
        const QPoint corner = labelCorner(a);
        const QSize extent = textExtent(labelStyle(a).font(), a.text);
        const double left = corner.x();
        const double right = corner.x() + extent.width();
        const bool sameLine = std::abs(corner.y() - field.y) <= 6;
        if (sameLine && right <= field.x && field.x - right <= 24)
            before = &a;
        if (sameLine && right <= field.x && right > farX) {
            farBefore = &a;
            farX = right;
        }
        if (corner.y() < field.y - 4 && corner.y() > aboveY && left < frame.right() && right > frame.left()) {
            above = &a;
            aboveY = corner.y();
        }
    }
    const Artwork *label = before ? before : above ? above : farBefore;
    return label ? oneLine(label->text) : QString();
}

// A box as a user finds it: by the label beside it, a form sheet by its subtitle, a report page by
// its title and where it prints in the report of its building type.
BoxPlace boxPlace(const Catalogue &catalogue, const Place &place)
{
    BoxPlace w;
    w.label = labelOf(*place.layout, *place.field);
    const auto band = std::find_if(place.layout->artwork.begin(), place.layout->artwork.end(),
                                   [](const Artwork &a) { return a.kind == Artwork::Band; });
    w.form = place.picture.startsWith(u"00 DBHR/"_s);
    if (band != place.layout->artwork.end())
        w.page = oneLine(w.form ? band->subtitle : band->text);
    static const QRegularExpression folder(u"^\\d+ (.*)/"_s);
    if (const auto m = folder.match(place.picture); m.hasMatch())
        w.report = m.captured(1).toLower();
    w.where = pagePlace(catalogue, place.picture);
    return w;
}

std::vector<BoxPlace> boxPlaces(const Catalogue &catalogue, const std::vector<Place> &places)
{
    std::vector<BoxPlace> found;
    for (const Place &place : places)
        found.push_back(boxPlace(catalogue, place));
    return found;
}

} // namespace

namespace {

// What the pages draw as empty boxes of a text laid out alone in a box's font: its signs, each once
// in order as the text holds them, and the blanks, digits and signs of punctuation their runs of boxes
// take with them (runsOf). Asked of the layout that draws the pages (TextLine), each text once a font.
struct Boxes
{
    QStringList signs;
    QStringList runSigns; // those of them in a run of boxes
    QStringList taken;
};

// The pieces of `line` taken by the runs of boxes that touch [from, to), those that stand together
// as one, as a notice quotes them: each once, without blanks at its ends, in order.
void addTaken(const QString &line, const QList<TextLine::Undrawn> &pieces, qsizetype from, qsizetype to, QStringList &taken)
{
    for (qsizetype i = 0; i < pieces.size();) {
        // A run of boxes: pieces that follow one another.
        qsizetype end = i + 1;
        while (end < pieces.size() && pieces[end].from == pieces[end - 1].to)
            ++end;
        if (pieces[i].from < to && pieces[end - 1].to > from) {
            QString together;
            for (qsizetype k = i; k <= end; ++k) {
                if (k < end && pieces[k].taken) {
                    together += line.mid(pieces[k].from, pieces[k].to - pieces[k].from);
                    continue;
                }
                if (const QString t = together.trimmed(); !t.isEmpty() && !taken.contains(t))
                    taken << t;
                together.clear();
            }
        }
        i = end;
    }
}

Boxes boxesOf(const QString &text, const QString &font, int points)
{
    static QHash<QString, QHash<QString, Boxes>> laid; // by font, by text
    QHash<QString, Boxes> &known = laid[font];
    if (const auto found = known.constFind(text); found != known.cend())
        return *found;
    Boxes boxes;
    const QList<TextLine::Undrawn> pieces = TextLine(text, fonts::font(font, points)).undrawn();
    for (const TextLine::Undrawn &piece : pieces) {
        const QString sign = text.mid(piece.from, piece.to - piece.from);
        if (piece.taken || boxes.signs.contains(sign))
            continue;
        boxes.signs << sign;
        if (piece.run)
            boxes.runSigns << sign;
    }
    addTaken(text, pieces, 0, text.size(), boxes.taken);
    return *known.insert(text, boxes);
}

// What the runs of boxes of a text's signs take with them where a box prints the text in
// `printed`, laid out line by line as the page lays it: the text's own blanks and digits, and the
// page's own text beside it, as the « + » a formula joins after it.
QStringList takenIn(const QString &printed, const QString &text, const QString &font, int points, const Boxes &alone)
{
    QStringList taken;
    bool found = false;
    for (const QString &line : stampLines(stampText(printed, QString::fromUtf16(kindArcx)))) {
        for (qsizetype at = line.indexOf(text); at >= 0; at = line.indexOf(text, at + 1)) {
            found = true;
            addTaken(line, TextLine(line, fonts::font(font, points)).undrawn(), at, at + text.size(), taken);
        }
    }
    return found ? taken : alone.taken;
}

// Adds where an entry holds `text`: its columns to `columns`, and its rows to `rows`, each with the
// columns it holds the text in. A row of the linings' tables is in an entry of each lining.
// The rows keep the order they came in (byPlace sorts them).
void addHolder(const Entry &entry, const QString &text, QStringList &columns, std::vector<TextRow> &rows)
{
    QStringList held;
    for (qsizetype i = 0; i < entry.texts.size(); ++i) {
        if (entry.texts[i] != text)
            continue;
        held << entry.columns[i];
        if (!columns.contains(entry.columns[i]))
            columns << entry.columns[i];
    }
    for (const TextRow &row : entry.rows) {
        TextRow &r = findOrAdd(rows, [&](const TextRow &known) { return known.place == row.place; }, row);
        for (const QString &column : held)
            if (!r.columns.contains(column))
                r.columns << column;
    }
}

bool byPlace(const TextRow &a, const TextRow &b)
{
    return a.place < b.place;
}

// The places of the prints, in the order of the prints.
std::vector<Place> placesOf(const Survey &s, std::vector<size_t> prints)
{
    std::sort(prints.begin(), prints.end());
    std::vector<Place> places;
    for (const size_t p : prints)
        places.insert(places.end(), s.prints[p].places.begin(), s.prints[p].places.end());
    return places;
}

// The undrawn texts, each once with the entries and prints that hold it, in the order of their first
// entries and columns.
struct UndrawnAt
{
    size_t entry;
    qsizetype column;
    QStringList signs;
    QStringList runSigns;
    QStringList taken;
    std::vector<size_t> prints;
};

std::vector<UndrawnText> undrawnTexts(const Catalogue &catalogue, const Survey &s, std::vector<UndrawnAt> found)
{
    std::sort(found.begin(), found.end(),
              [](const UndrawnAt &a, const UndrawnAt &b) { return std::tie(a.entry, a.column) < std::tie(b.entry, b.column); });
    std::vector<UndrawnText> told;
    for (UndrawnAt &u : found) {
        UndrawnText t;
        t.table = s.entries[u.entry].table;
        t.text = s.entries[u.entry].texts[u.column];
        t.signs = u.signs;
        t.runSigns = u.runSigns;
        t.taken = u.taken;
        for (const Entry &entry : s.entries)
            if (entry.table == t.table && entry.texts.contains(t.text))
                addHolder(entry, t.text, t.columns, t.rows);
        std::sort(t.rows.begin(), t.rows.end(), byPlace);
        t.places = boxPlaces(catalogue, placesOf(s, u.prints));
        told.push_back(std::move(t));
    }
    return told;
}

} // namespace

TextFaults catalogueTextFaults(db::Connection &cnn, const Catalogue &catalogue, const QSet<QString> &leftOut)
{
    Texts texts;
    Widths widths;
    std::map<const Print *, std::unique_ptr<Measure>> measures;
    std::vector<UndrawnAt> undrawn;
    QHash<QString, size_t> undrawnIndex; // by table and text
    Survey s = survey(cnn, catalogue, leftOut, [&](const Print &print, int type, const Row &row, Entry &entry) {
        std::unique_ptr<Measure> &measure = measures[&print];
        if (!measure)
            measure = std::make_unique<Measure>(print, widths);
        const size_t p = entry.printed.back().first;
        const QString printed = texts.text(print, type, row.values);
        if (!measure->whole(printed) && std::find(entry.cut.begin(), entry.cut.end(), p) == entry.cut.end())
            entry.cut.push_back(p);
        for (qsizetype i = 0; i < entry.texts.size(); ++i) {
            const QString &text = entry.texts[i];
            if (text.isEmpty() || !printed.contains(text))
                continue;
            const Boxes boxes = boxesOf(text, print.font, print.points);
            if (boxes.signs.isEmpty())
                continue;
            const size_t e = entry.index;
            const QString key = entry.table + u'\x1f' + text;
            auto at = undrawnIndex.constFind(key);
            if (at == undrawnIndex.cend()) {
                at = undrawnIndex.insert(key, undrawn.size());
                undrawn.push_back({e, i, {}, {}, {}, {}});
            }
            UndrawnAt &u = undrawn[*at];
            if (std::tie(e, i) < std::tie(u.entry, u.column))
                std::tie(u.entry, u.column) = std::tie(e, i);
            for (const QString &sign : boxes.signs)
                if (!u.signs.contains(sign))
                    u.signs << sign;
            for (const QString &sign : boxes.runSigns)
                if (!u.runSigns.contains(sign))
                    u.runSigns << sign;
            for (const QString &taken : takenIn(printed, text, print.font, print.points, boxes))
                if (!u.taken.contains(taken))
                    u.taken << taken;
            if (std::find(u.prints.begin(), u.prints.end(), p) == u.prints.end())
                u.prints.push_back(p);
        }
    });
    TextFaults faults;
    faults.undrawn = undrawnTexts(catalogue, s, std::move(undrawn));
    std::vector<size_t> failing;
    for (size_t e = 0; e < s.entries.size(); ++e)
        if (!s.entries[e].cut.empty())
            failing.push_back(e);
    if (failing.empty())
        return faults;
    Cutting cutting(s, texts, widths);
    cutting.run(failing);

    // Each text once, where the first entry that holds it stands.
    struct First
    {
        size_t entry;
        qsizetype column;
        QString key;
    };
    std::vector<First> order;
    for (auto it = cutting.told().cbegin(); it != cutting.told().cend(); ++it) {
        const size_t e = cutting.holders(it.key()).front();
        const Entry &entry = s.entries[e];
        qsizetype column = 0;
        while (Cutting::keyOf(entry, column) != it.key())
            ++column;
        order.push_back({e, column, it.key()});
    }
    std::sort(order.begin(), order.end(),
              [](const First &a, const First &b) { return std::tie(a.entry, a.column) < std::tie(b.entry, b.column); });

    for (const First &first : order) {
        const Cutting::Told &told = cutting.told()[first.key];
        CutText c;
        c.table = s.entries[first.entry].table;
        c.text = s.entries[first.entry].texts[first.column];
        c.fits = text::characterCount(QStringView(c.text).left(told.keep));
        for (const size_t e : cutting.holders(first.key))
            addHolder(s.entries[e], c.text, c.columns, c.rows);
        std::sort(c.rows.begin(), c.rows.end(), byPlace);
        const std::vector<Place> places = placesOf(s, told.prints);
        c.places = boxPlaces(catalogue, places);
        c.picture = places.front().picture;
        c.field = places.front().field->name;
        faults.cut.push_back(std::move(c));
    }
    return faults;
}

QHash<QString, QSet<QString>> catalogueTextsPrinted(db::Connection &cnn, const Catalogue &catalogue)
{
    Texts texts;
    QHash<QString, QSet<QString>> printed;
    survey(cnn, catalogue, {}, [&](const Print &print, int type, const Row &row, Entry &) {
        const QString text = texts.text(print, type, row.values);
        for (const Place &place : print.places)
            for (const char16_t *kind : {kindArcx, kindDbh})
                printed[place.picture + u'\n' + place.field->name].insert(QString::fromUtf16(kind) + u'\n'
                                                                           + stampText(text, QString::fromUtf16(kind)));
    });
    return printed;
}

struct TextBoxes::Data
{
    std::vector<Print> prints;
    Texts texts;
    Widths widths;
    std::vector<std::unique_ptr<Measure>> measures;
    std::vector<QHash<QString, bool>> measured; // by box, what each text measured
};

TextBoxes::TextBoxes(const Catalogue &catalogue)
    : d(std::make_unique<Data>())
{
    d->prints = printsIn(catalogue);
    for (const Print &print : d->prints)
        d->measures.push_back(std::make_unique<Measure>(print, d->widths));
    d->measured.resize(d->prints.size());
}

TextBoxes::~TextBoxes() = default;

std::size_t TextBoxes::size() const
{
    return d->prints.size();
}

formulas::Element TextBoxes::element(std::size_t box) const
{
    return d->prints[box].element;
}

bool TextBoxes::holds(std::size_t box, int type, const QHash<QString, QString> &values, qsizetype most)
{
    // Types whose formulas caption alike print the same texts: each measured once.
    const QString text = d->texts.text(d->prints[box], type, values, most);
    QHash<QString, bool> &known = d->measured[box];
    const auto found = known.constFind(text);
    return found != known.cend() ? *found : *known.insert(text, d->measures[box]->whole(text));
}

} // namespace cataloguecheck
