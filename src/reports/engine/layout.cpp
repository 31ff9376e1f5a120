/*
 * Turns the text of page layouts into Layout objects, works out where their texts and frames fall
 * on the page, and keeps a catalogue of which layout each page picture uses. Catalogue::read loads
 * the layout texts, then follows the maps: each page line fills in the layout's {clave} values,
 * and the resulting text goes through Parser, which works line by line and appends fields, marks
 * and artwork to one Layout. The items list ties those three lists together in the order of the
 * text. A mistake in a layout or a map throws a LayoutError that names the file and line. The
 * geometry functions in the first half depend on font metrics as well as on the numbers written in
 * the layout.
 */
#include "reports/engine/layout.h"

#include "platform/fonts/fonts.h"
#include "questions/questions.h"
#include "reports/engine/stamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace reports {

// The message is kept twice: as a standard string for what(), and as the QString itself, so the
// Spanish text can be shown without converting it back.
LayoutError::LayoutError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

// A condition is a list of flags that must hold together; "a,!b" holds when a is among the flags
// and b is not. An empty list holds, so an item written without when= is not held back.
bool Condition::holds(const QStringList &flags) const
{
    return std::all_of(all.begin(), all.end(), [&](const QString &c) {
        if (c.startsWith(u'!'))
            return !flags.contains(c.mid(1));
        return flags.contains(c);
    });
}

// The search is linear and compares names exactly, with null for an unknown name. Parser relies on
// that null to refuse repeated fields and to check that below= names a field already read. The
// pointer is into the layout's own list, so it must not outlive the layout.
const Field *Layout::field(const QString &name) const
{
    for (const Field &f : fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

const Mark *Layout::mark(const QString &name) const
{
    for (const Mark &m : marks)
        if (m.name == name)
            return &m;
    return nullptr;
}

FooterPlace footerPlace(Layout::Footer footer)
{
    if (footer == Layout::FormFooter)
        return {170, 1101, 1681, 10};
    // NoFooter also ends here, so a caller gets a usable place even for a layout that prints no
    // footer.
    return {200, 1101, 1596, 12};
}

SampleLinePlace sampleLinePlace(Layout::Footer footer)
{
    if (footer == Layout::FormFooter)
        return {100, 1714, 9};
    return {100, 1642, 10};
}

namespace {

constexpr double rightMargin = 1140;

// From a stamp's corner to two pixels inside the frame's far sides.
QRect roomIn(const QRectF &frame, double x, double y)
{
    const int left = int(std::lround(x));
    const int top = int(std::lround(y));
    // Rounding down keeps the room inside the frame when the sizes have fractions. The size is
    // measured from the rounded corner, not from the frame's own left and top, so the padding
    // before the text is already taken off.
    return {left, top, int(std::floor(frame.right() - 2 - left)), int(std::floor(frame.bottom() - 2 - top))};
}

// One line of text at the footer's size. The name and number frames both add 8 to it and start 4
// above the text, which leaves 4 below and keeps the two boxes level.
int footerHeight(Layout::Footer footer)
{
    return QFontMetrics(fonts::font(u"verdana"_s, footerPlace(footer).points)).height();
}

} // namespace

QFont FormTextStyle::font() const
{
    return fonts::font(u"verdana"_s, points, bold);
}

// A label without size= has 0 points, which stands for 13 here.
FormTextStyle labelStyle(const Artwork &label)
{
    return {label.points ? label.points : 13, label.bold};
}

// The label's x is its left edge, its right edge (align 1) or its middle (align 2), and the result
// is the top left corner in each case. With x 500 and a text 80 wide, the corner falls at 500, 420
// or 460. The width must come from the same style the label is printed in, or right and centred
// labels drift.
QPoint labelCorner(const Artwork &label)
{
    const double width = textExtent(labelStyle(label).font(), label.text).width();
    const double left = label.align == 1 ? label.x - width : label.align == 2 ? label.x - width / 2 : label.x;
    return {int(std::lround(left)), int(std::lround(label.y))};
}

// The word of a mark is bold whatever the layout says; 0 points stands for 12.
FormTextStyle markWordStyle(const Mark &mark)
{
    return {mark.wordPoints ? mark.wordPoints : 12, true};
}

QPoint markWordCorner(const Mark &mark)
{
    const QSize extent = textExtent(markWordStyle(mark).font(), mark.word);
    // Centres the word on the mark's own centre in both directions; dividing by 2.0 keeps the half
    // pixel until the final rounding.
    return {int(std::lround(mark.cx - extent.width() / 2.0)), int(std::lround(mark.cy - extent.height() / 2.0))};
}

// The frame starts 6 left of the text and 5 above it, and the extra 10 in height leaves 5 below
// the last line. The layout's width is the width of the frame, not of the text: a field at x 100
// with width 200 is framed from 94 to 294.
QRectF fieldFrame(const Field &field)
{
    const QFontMetrics fm(fonts::font(field.font, field.points));
    // The first line counts its full height and each further one the line spacing, so lines=1 adds
    // no spacing at all.
    const double height = fm.height() + (field.lines - 1) * fm.lineSpacing() + 10;
    return {field.x - 6, field.y - 5, field.width, height};
}

// The space the text itself may take. For a field at x 100 with width 200 it is 294 - 2 - 100 =
// 192 wide. The check of the catalogue texts measures against this room, so a change in the
// frame's padding also changes which texts it tells as cut.
QRect fieldRoom(const Field &field)
{
    return roomIn(fieldFrame(field), field.x, field.y);
}

QRectF footerNameFrame(Layout::Footer footer)
{
    const FooterPlace place = footerPlace(footer);
    // The width makes the name's frame end exactly 100 before the number's frame begins, as both
    // start 4 left of their text.
    return {place.nameX - 4.0, place.y - 4.0, double(place.numberX - 100 - place.nameX), footerHeight(footer) + 8.0};
}

QRectF footerNumberFrame(Layout::Footer footer)
{
    const FooterPlace place = footerPlace(footer);
    // The page number's box ends at the right margin, as the headings' rules do.
    const double right = std::max(rightMargin, place.numberX + 36.0);
    // Starting 4 left of numberX, the width needs that 4 back to end at right. With numberX at
    // 1101, the 36 pixels asked for would end at 1137, so the margin at 1140 decides.
    return {place.numberX - 4.0, place.y - 4.0, right - place.numberX + 4, footerHeight(footer) + 8.0};
}

QRect footerNameRoom(Layout::Footer footer)
{
    const FooterPlace place = footerPlace(footer);
    return roomIn(footerNameFrame(footer), place.nameX, place.y);
}

QRect footerNumberRoom(Layout::Footer footer)
{
    const FooterPlace place = footerPlace(footer);
    return roomIn(footerNumberFrame(footer), place.numberX, place.y);
}

namespace {

struct Token
{
    // The token without its quotation marks and with its escapes resolved. Since the quotes are
    // gone, quoted and quoteAt are what tells a literal ":" or "=" from one that belongs to the
    // syntax.
    QString text;
    bool quoted = false;
    qsizetype quoteAt = -1; // where the quoted part starts in text
};

class Parser
{
public:
    Parser(QString file, Layout &layout)
        : m_file(std::move(file))
        , m_layout(layout)
    {
    }

    void parse(const QString &text);

private:
    [[noreturn]] void fail(const QString &why) const
    {
        // Relies on m_line being set before a statement runs; parse moves it along inside a repeat
        // too, so the error points at the inner line and not at the repeat.
        throw LayoutError(u"%1:%2: %3"_s.arg(m_file).arg(m_line).arg(why));
    }
    std::vector<Token> tokenize(const QString &line) const;
    void statement(const QString &line);
    double number(const Token &t) const;
    int integer(const Token &t) const { return int(number(t)); }
    Condition condition(const QString &text) const;
    // The parts of a source; formula tells whether they are joined with "+" as a layer formula.
    std::vector<SourcePart> source(const std::vector<Token> &tokens, bool &formula) const;
    // key=value options after the positional tokens; returns the positional ones.
    std::vector<Token> split(const std::vector<Token> &tokens, QHash<QString, Token> &options,
                             const QStringList &allowed) const;

    QString m_file;
    Layout &m_layout;
    int m_line = 0;
    // Variables of the repeat now running, read by number(). They exist only between repeat and
    // its end.
    QHash<QString, double> m_vars;
};

// Splits a line into tokens; a token may start plain and continue quoted (word="Sí").
// Returns an empty text, or what is wrong.
QString tokenizeLine(const QString &line, std::vector<Token> &out)
{
    qsizetype i = 0;
    while (i < line.size()) {
        if (line.at(i).isSpace()) {
            ++i;
            continue;
        }
        Token t;
        // A token ends at a blank outside quotes, so word="Sí claro" stays one token: its text is
        // word=Sí claro and its quoteAt is 5. An empty "" still gives a token, with empty text and
        // quoted set.
        while (i < line.size() && !line.at(i).isSpace()) {
            if (line.at(i) == u'"') {
                // Only the first quoted part sets quoteAt, as that is the one to compare with the
                // place of "=".
                if (!t.quoted)
                    t.quoteAt = t.text.size();
                t.quoted = true;
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    const QChar c = line.at(i++);
                    if (c == u'"') {
                        closed = true;
                        break;
                    }
                    if (c == u'\\' && i < line.size()) {
                        const QChar n = line.at(i++);
                        // \n becomes a carriage return and line feed; any other escaped character
                        // stands for itself, which is how a quote or a backslash gets into a text.
                        t.text += n == u'n' ? u"\r\n"_s : QString(n);
                        continue;
                    }
                    t.text += c;
                }
                if (!closed)
                    return u"falta la comilla de cierre"_s;
            } else {
                t.text += line.at(i++);
            }
        }
        out.push_back(t);
    }
    return {};
}

std::vector<Token> Parser::tokenize(const QString &line) const
{
    std::vector<Token> out;
    if (const QString why = tokenizeLine(line, out); !why.isEmpty())
        fail(why);
    return out;
}

// Accepts a number, a variable, or a variable with a signed offset: with Y at 140, "Y+5" gives 145
// and "Y" gives 140. A quoted token is refused even if it holds digits, so size="12" is an error
// and size=12 is not.
double Parser::number(const Token &t) const
{
    static const QRegularExpression expr(u"^([A-Za-z_]\\w*)?([+-]?[0-9.]+)?$"_s);
    const auto m = expr.match(t.text);
    if (t.quoted || !m.hasMatch() || t.text.isEmpty())
        fail(u"se esperaba un número: %1"_s.arg(t.text));
    double value = 0;
    if (!m.captured(1).isEmpty()) {
        if (!m_vars.contains(m.captured(1)))
            fail(u"variable desconocida: %1"_s.arg(m.captured(1)));
        value = m_vars.value(m.captured(1));
        // Digits right after a name belong to the name, so "Y5" is the variable Y5. This catches
        // what is left, such as "Y.5", where the second part has no sign.
        if (!m.captured(2).isEmpty() && !m.captured(2).startsWith(u'+') && !m.captured(2).startsWith(u'-'))
            fail(u"se esperaba + o - tras %1"_s.arg(m.captured(1)));
    }
    if (!m.captured(2).isEmpty()) {
        bool ok = false;
        // The pattern lets through texts such as "1.2.3"; the conversion is what refuses them.
        const double n = m.captured(2).toDouble(&ok);
        if (!ok)
            fail(u"se esperaba un número: %1"_s.arg(t.text));
        value += n;
    }
    return value;
}

Condition Parser::condition(const QString &text) const
{
    Condition c;
    // Empty parts are dropped, so a missing when= arrives as an empty text and gives the condition
    // that holds under any flags.
    for (const QString &flag : text.split(u',', Qt::SkipEmptyParts)) {
        static const QRegularExpression name(u"^!?[A-Za-z_]\\w*$"_s);
        if (!name.match(flag).hasMatch())
            fail(u"condición mal escrita: %1"_s.arg(flag));
        c.all << flag;
    }
    return c;
}

std::vector<SourcePart> Parser::source(const std::vector<Token> &tokens, bool &formula) const
{
    static const QRegularExpression ref(u"^(ctl|nctl|dctl|num|txt):((?:Form[13]\\.)?[A-Za-z_]\\w*)(?:\\((t|\\d+)\\))?$"_s);
    static const QRegularExpression computed(u"^val:([A-Za-z_][\\w.]*)$"_s);
    std::vector<SourcePart> parts;
    // Parts and joiners must alternate. The flag starts true, so a leading joiner fails, and it is
    // true again after a joiner, so a trailing one fails after the loop.
    bool wantPart = true;
    QString joiner; // "&" or "+", the same all along
    for (const Token &t : tokens) {
        // Only a bare & or + joins; in quotes it is a literal part like any other text.
        if (!t.quoted && (t.text == u"&"_s || t.text == u"+"_s)) {
            if (wantPart)
                fail(u"falta una parte antes de %1"_s.arg(t.text));
            if (!joiner.isEmpty() && joiner != t.text)
                fail(u"un origen une sus partes con & o con +, no con los dos"_s);
            joiner = t.text;
            wantPart = true;
            continue;
        }
        if (!wantPart)
            fail(u"las partes de un origen se unen con & o con +: %1"_s.arg(t.text));
        wantPart = false;
        SourcePart p;
        if (t.quoted) {
            p.kind = SourcePart::Literal;
            p.text = t.text;
        } else if (t.text == u"tab"_s) {
            p.kind = SourcePart::Tab;
        } else if (const auto m = computed.match(t.text); m.hasMatch()) {
            p.kind = SourcePart::Computed;
            p.text = m.captured(1);
        } else if (const auto r = ref.match(t.text); r.hasMatch()) {
            const QString prefix = r.captured(1);
            p.kind = prefix == u"ctl"_s    ? SourcePart::Control
                     : prefix == u"nctl"_s ? SourcePart::ControlNumber
                     : prefix == u"dctl"_s ? SourcePart::ControlDecimal
                     : prefix == u"num"_s  ? SourcePart::Number
                                           : SourcePart::Value;
            // The name keeps its Form1. or Form3. in front when it was written with one; the check
            // of the catalogue texts takes it off before comparing names.
            p.text = r.captured(2);
            // "(t)" asks for the tab's index and "(2)" for a fixed one; without brackets the part
            // keeps its default index.
            if (r.captured(3) == u"t"_s)
                p.tabIndex = true;
            else if (!r.captured(3).isEmpty())
                p.index = r.captured(3).toInt();
        } else {
            fail(u"origen desconocido: %1"_s.arg(t.text));
        }
        parts.push_back(p);
    }
    if (parts.empty() || wantPart)
        fail(u"el campo no dice de dónde sale su texto"_s);
    // A source of a single part has no joiner and so is not a formula.
    formula = joiner == u"+"_s;
    return parts;
}

std::vector<Token> Parser::split(const std::vector<Token> &tokens, QHash<QString, Token> &options,
                                 const QStringList &allowed) const
{
    std::vector<Token> positional;
    // Starts at 1 because the first token is the verb.
    for (size_t i = 1; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        // With word="Sí" the "=" is at 4 and the quote at 5, so it is an option. With "a=b" in
        // quotes the quote is at 0, before the "=", so it stays a positional text.
        const qsizetype eq = t.text.indexOf(u'=');
        // A key is plain text before "="; its value may be quoted (word="Sí").
        const bool isOption = eq > 0 && (!t.quoted || eq < t.quoteAt);
        if (isOption && allowed.contains(t.text.left(eq))) {
            // The quoted mark goes along with the value, so number() can still refuse a quoted
            // one. A key given twice keeps its last value.
            options.insert(t.text.left(eq), {t.text.mid(eq + 1), t.quoted});
        } else if (!t.quoted && allowed.contains(t.text)) {
            options.insert(t.text, {u"1"_s, false}); // a bare flag such as "bold"
        } else if (isOption) {
            fail(u"opción desconocida: %1"_s.arg(t.text.left(eq)));
        } else {
            positional.push_back(t);
        }
    }
    return positional;
}

void Parser::statement(const QString &line)
{
    std::vector<Token> tokens = tokenize(line);
    if (tokens.empty())
        return;
    const QString verb = tokens.front().text;

    // The head up to the bare ":" holds name, place and options; the rest is the source. They are
    // separated first because source tokens would otherwise be counted as positional ones.
    if (verb == u"field"_s) {
        // field NAME X Y W [options] : SOURCE
        const auto colon = std::find_if(tokens.begin(), tokens.end(),
                                        [](const Token &t) { return !t.quoted && t.text == u":"_s; });
        if (colon == tokens.end())
            fail(u"el campo necesita \" : \" y su origen"_s);
        const std::vector<Token> head(tokens.begin(), colon);
        const std::vector<Token> tail(colon + 1, tokens.end());
        QHash<QString, Token> o;
        const auto pos = split(head, o, {u"lines"_s, u"size"_s, u"font"_s, u"grey"_s, u"nobox"_s, u"when"_s, u"below"_s});
        if (pos.size() != 4)
            fail(u"field NOMBRE X Y ANCHO [opciones] : ORIGEN"_s);
        Field f;
        f.name = pos[0].text;
        f.x = number(pos[1]);
        f.y = number(pos[2]);
        f.width = number(pos[3]);
        if (o.contains(u"lines"_s))
            f.lines = integer(o.value(u"lines"_s));
        if (o.contains(u"size"_s))
            f.points = integer(o.value(u"size"_s));
        if (o.contains(u"font"_s))
            f.font = o.value(u"font"_s).text;
        f.grey = o.contains(u"grey"_s);
        f.box = !o.contains(u"nobox"_s);
        f.when = condition(o.value(u"when"_s).text);
        f.below = o.value(u"below"_s).text;
        // The field being read is not in the layout yet, so below= can name neither itself nor a
        // later field.
        if (!f.below.isEmpty() && !m_layout.field(f.below))
            fail(u"below nombra un campo anterior: %1"_s.arg(f.below));
        if (!f.below.isEmpty() && f.box)
            fail(u"solo un campo sin casilla (nobox) va debajo de otro"_s);
        f.source = source(tail, f.formula);
        if (m_layout.field(f.name))
            fail(u"campo repetido: %1"_s.arg(f.name));
        // The index is taken before the push, so it is the place the field is about to get.
        // Swapping these two lines would make each item point one past its own field. Marks and
        // artwork below follow the same order.
        m_layout.items.push_back({LayoutItem::Stamp, int(m_layout.fields.size())});
        m_layout.fields.push_back(std::move(f));
        return;
    }
    if (verb == u"mark"_s) {
        QHash<QString, Token> o;
        const auto pos = split(tokens, o, {u"r"_s, u"ratio"_s, u"word"_s, u"wordsize"_s, u"when"_s, u"wordwhen"_s});
        if (pos.size() != 3)
            fail(u"mark NOMBRE CX CY [opciones]"_s);
        Mark m;
        m.name = pos[0].text;
        m.cx = number(pos[1]);
        m.cy = number(pos[2]);
        // Options left out keep the defaults of Mark; a wordPoints of 0 is settled later by
        // markWordStyle.
        if (o.contains(u"r"_s))
            m.radius = number(o.value(u"r"_s));
        if (o.contains(u"ratio"_s))
            m.ratio = number(o.value(u"ratio"_s));
        m.word = o.value(u"word"_s).text;
        if (o.contains(u"wordsize"_s))
            m.wordPoints = integer(o.value(u"wordsize"_s));
        m.when = condition(o.value(u"when"_s).text);
        m.wordWhen = condition(o.value(u"wordwhen"_s).text);
        if (m_layout.mark(m.name))
            fail(u"marca repetida: %1"_s.arg(m.name));
        m_layout.items.push_back({LayoutItem::Ring, int(m_layout.marks.size())});
        m_layout.marks.push_back(std::move(m));
        return;
    }
    if (verb == u"footer"_s) {
        if (tokens.size() != 2)
            fail(u"footer report|form|none"_s);
        const QString kind = tokens[1].text;
        if (kind == u"report"_s)
            m_layout.footer = Layout::ReportFooter;
        else if (kind == u"form"_s)
            m_layout.footer = Layout::FormFooter;
        else if (kind == u"none"_s)
            m_layout.footer = Layout::NoFooter;
        else
            fail(u"pie desconocido: %1"_s.arg(kind));
        return;
    }

    Artwork a;
    QHash<QString, Token> o;
    const auto pos = split(tokens, o, {u"size"_s, u"bold"_s, u"right"_s, u"centre"_s, u"fill"_s, u"when"_s});
    // Must run before the positional tokens are read by index, as it is what guarantees there are
    // enough of them.
    auto want = [&](size_t n, const QString &usage) {
        if (pos.size() != n)
            fail(usage);
    };
    if (verb == u"band"_s) {
        if (pos.empty() || pos.size() > 2)
            fail(u"band \"TÍTULO\" [\"SUBTÍTULO\"]"_s);
        a.kind = Artwork::Band;
        a.text = pos[0].text;
        if (pos.size() == 2)
            a.subtitle = pos[1].text;
    } else if (verb == u"heading"_s) {
        want(3, u"heading X Y \"TEXTO\""_s);
        a.kind = Artwork::Heading;
        a.x = number(pos[0]);
        a.y = number(pos[1]);
        a.text = pos[2].text;
    } else if (verb == u"label"_s) {
        want(3, u"label X Y \"TEXTO\" [size=N] [bold] [right|centre] [when=CONDICIÓN]"_s);
        a.kind = Artwork::Label;
        a.x = number(pos[0]);
        a.y = number(pos[1]);
        a.text = pos[2].text;
    } else if (verb == u"question"_s) {
        want(3, u"question X Y NOMBRE [size=N] [bold] [right|centre] [when=CONDICIÓN]"_s);
        // The label takes its wording from the questions themselves, so the layout names a
        // question and does not repeat its text. It becomes an ordinary Label and accepts the same
        // alignment and condition.
        const std::optional<questions::Question> q = questions::named(pos[2].text);
        if (pos[2].quoted || !q)
            fail(u"pregunta desconocida: %1"_s.arg(pos[2].text));
        a.kind = Artwork::Label;
        a.x = number(pos[0]);
        a.y = number(pos[1]);
        a.text = questions::oneLine(questions::text(*q));
    } else if (verb == u"note"_s) {
        want(4, u"note X Y ANCHO \"TEXTO\" [size=N]"_s);
        a.kind = Artwork::Note;
        a.x = number(pos[0]);
        a.y = number(pos[1]);
        a.w = number(pos[2]);
        a.text = pos[3].text;
    } else if (verb == u"box"_s) {
        want(4, u"box X Y ANCHO ALTO [fill=white|grey|tint]"_s);
        a.kind = Artwork::Box;
        a.x = number(pos[0]);
        a.y = number(pos[1]);
        a.w = number(pos[2]);
        a.h = number(pos[3]);
    } else if (verb == u"line"_s) {
        want(4, u"line X1 Y1 X2 Y2"_s);
        a.kind = Artwork::Line;
        a.x = number(pos[0]);
        a.y = number(pos[1]);
        // For a line, w and h hold the far end's coordinates, not a width and a height.
        a.w = number(pos[2]);
        a.h = number(pos[3]);
    } else if (verb == u"drawing"_s) {
        want(5, u"drawing NOMBRE X Y ANCHO ALTO"_s);
        a.kind = Artwork::Drawing;
        a.text = pos[0].text;
        a.x = number(pos[1]);
        a.y = number(pos[2]);
        a.w = number(pos[3]);
        a.h = number(pos[4]);
    } else {
        fail(u"orden desconocida: %1"_s.arg(verb));
    }
    if (o.contains(u"size"_s))
        a.points = integer(o.value(u"size"_s));
    a.bold = o.contains(u"bold"_s);
    a.align = o.contains(u"right"_s) ? 1 : o.contains(u"centre"_s) ? 2 : 0;
    a.fill = o.value(u"fill"_s).text;
    if (o.contains(u"when"_s)) {
        // A question passes too, since its kind is Label.
        if (a.kind != Artwork::Label)
            fail(u"solo una etiqueta se imprime bajo condición"_s);
        a.when = condition(o.value(u"when"_s).text);
    }
    m_layout.items.push_back({LayoutItem::Art, int(m_layout.artwork.size())});
    m_layout.artwork.push_back(std::move(a));
}

void Parser::parse(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    // repeat VAR v1 v2 ... / end: the lines between, once per value, with VAR set to it and
    // {i} replaced by the pass number (from 1).
    for (qsizetype n = 0; n < lines.size(); ++n) {
        m_line = int(n + 1);
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // For example, "repeat Y 100 140" over a line "field a{i} 50 Y+5 200 : ..." gives a1 at y
        // 105 and a2 at y 145. The {i} is what keeps the names apart, since a repeated field name
        // is an error.
        if (line.startsWith(u"repeat "_s)) {
            const std::vector<Token> t = tokenize(line);
            if (t.size() < 3)
                fail(u"repeat VARIABLE VALOR..."_s);
            const QString var = t[1].text;
            qsizetype end = n + 1;
            // Takes the first end it meets, so repeats do not nest: an inner one would reach
            // statement() as an unknown verb.
            while (end < lines.size() && lines[end].trimmed() != u"end"_s)
                ++end;
            if (end == lines.size())
                fail(u"falta end"_s);
            for (size_t pass = 2; pass < t.size(); ++pass) {
                m_vars.insert(var, number(t[pass]));
                for (qsizetype k = n + 1; k < end; ++k) {
                    m_line = int(k + 1);
                    QString inner = lines[k].trimmed();
                    if (inner.isEmpty() || inner.startsWith(u'#'))
                        continue;
                    // The values start at token 2, so pass - 1 counts from 1.
                    inner.replace(u"{i}"_s, QString::number(pass - 1));
                    statement(inner);
                }
            }
            m_vars.remove(var);
            // Leaves n on the end line, which the loop's own step then passes over.
            n = end;
            continue;
        }
        statement(line);
    }
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError(u"No se puede leer %1."_s.arg(path));
    return QString::fromUtf8(file.readAll());
}

} // namespace

Layout parseLayout(const QString &name, const QString &text, const QString &file)
{
    Layout layout;
    layout.name = name;
    // Errors name the file when one is given and the layout's name otherwise.
    Parser(file.isEmpty() ? name : file, layout).parse(text);
    return layout;
}

Catalogue Catalogue::compiled()
{
    return read(u":/reports"_s);
}

Catalogue Catalogue::fromFolder(const QString &folder)
{
    return read(folder);
}

Catalogue Catalogue::read(const QString &folder)
{
    Catalogue c;
    struct Source
    {
        QString text;
        QString path;
    };
    QHash<QString, Source> sources;
    QHash<QString, std::shared_ptr<const Layout>> parsed; // by the layout's text with the page's values
    const QDir layouts(folder + u"/layouts"_s);
    // Texts are only read here; a layout is parsed when a page of a map asks for it, because its
    // {clave} have no values before that.
    for (const QString &file : layouts.entryList({u"*.layout"_s}, QDir::Files, QDir::Name)) {
        const QString path = layouts.filePath(file);
        sources.insert(QFileInfo(file).completeBaseName(), {readText(path), path});
    }
    const QDir maps(folder + u"/maps"_s);
    for (const QString &file : maps.entryList({u"*.map"_s}, QDir::Files, QDir::Name)) {
        const QString path = maps.filePath(file);
        const QStringList lines = readText(path).split(u'\n');
        // Starts empty in each map, so a map must name its folder before its first page.
        QString current;
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const QString line = lines[n].trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            auto fail = [&](const QString &why) { throw LayoutError(u"%1:%2: %3"_s.arg(path).arg(n + 1).arg(why)); };
            std::vector<Token> t;
            if (const QString why = tokenizeLine(line, t); !why.isEmpty())
                fail(why);
            if (t.size() == 2 && t[0].text == u"folder"_s && t[1].quoted) {
                current = t[1].text;
                continue;
            }
            if (t.size() < 3 || t[0].text != u"page"_s || !t[1].quoted)
                fail(u"se esperaba folder \"CARPETA\" o page \"ARCHIVO\" COMPOSICIÓN [clave=valor]..."_s);
            if (current.isEmpty())
                fail(u"page antes de folder"_s);
            const QString name = t[2].text;
            if (!sources.contains(name))
                fail(u"no existe la composición %1"_s.arg(name));
            // The layout's {clave} take the page's values.
            QString text = sources.value(name).text;
            for (size_t k = 3; k < t.size(); ++k) {
                const qsizetype eq = t[k].text.indexOf(u'=');
                if (eq <= 0 || (t[k].quoted && eq > t[k].quoteAt))
                    fail(u"se esperaba clave=valor: %1"_s.arg(t[k].text));
                // The value goes in as plain text without its quotes, before any parsing. If it
                // may hold blanks, the layout must have the {clave} inside quotes, or the value
                // breaks into several tokens.
                text.replace(u'{' + t[k].text.left(eq) + u'}', t[k].text.mid(eq + 1));
            }
            // {i} is let through because the repeat fills it in later. The whole text is searched,
            // so a {clave} in a comment line of the layout needs a value too.
            static const QRegularExpression missing(u"\\{(?!i\\})(\\w+)\\}"_s);
            if (const auto m = missing.match(text); m.hasMatch())
                fail(u"la composición %1 necesita %2=…"_s.arg(name, m.captured(1)));
            const QString picture = current + u'/' + t[1].text;
            if (c.m_layouts.contains(picture))
                fail(u"página repetida: %1"_s.arg(picture));
            // Pages whose layout and values give the same text share one parsed Layout, which is
            // why it is held as const.
            auto same = parsed.constFind(text);
            if (same == parsed.constEnd())
                same = parsed.insert(text, std::make_shared<const Layout>(parseLayout(name, text, sources.value(name).path)));
            c.m_layouts.insert(picture, *same);
            // Kept beside the hash because a hash has no order: pictures follow the maps by file
            // name and then the lines of each map. The check of the catalogue texts tells a field
            // for the first picture in this order.
            c.m_pictures << picture;
        }
    }
    return c;
}

const Layout *Catalogue::forPicture(const QString &picture) const
{
    // The picture must be written as in the maps, folder/page; any other gives null, which callers
    // have to check. The catalogue shares ownership of the layout, so the plain pointer is good
    // only while a catalogue still holds it.
    const auto it = m_layouts.find(picture);
    return it == m_layouts.end() ? nullptr : it.value().get();
}

} // namespace reports
