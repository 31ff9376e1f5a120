#pragma once

// Page layouts: one description per layout holds the printed form (band, headings, labels,
// boxes, lines, drawings) and what a composer stamps on it (fields and marks). The background
// generator draws the form; the page cycle stamps the fields and marks. Maps say which layout
// is drawn under which page picture. The syntax is in data/reports/README.md.

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace reports {

// A fault in a layout or map file: names the file and line.
class LayoutError : public std::runtime_error
{
public:
    explicit LayoutError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// One part of a field's source; a source is the parts' texts joined.
struct SourcePart
{
    enum Kind {
        Literal,     // "text"
        Control,     // ctl:Name(i)       what the control shows (control text)
        ControlNumber, // nctl:Name(i)    a text box's text as a whole number (" 13")
        ControlDecimal, // dctl:Name(i)   a number box's text as typed, with its decimal comma
        Number,      // num:Name(i)       a program-wide value as number text (" 45")
        Value,       // txt:Name(i)       a program-wide value as it is
        Computed,    // val:name          a value the composer gives
        Tab,         // tab               the tab number, plain digits
    };
    Kind kind = Literal;
    QString text;    // the literal, or the name (with "Form1."/"Form3." when given)
    int index = -1;  // -1 none
    bool tabIndex = false; // the index is the composer's tab: Name(t)
};

// Flags a composer sets; "!" in front negates. Every one must hold; empty always holds.
struct Condition
{
    QStringList all;
    bool holds(const QStringList &flags) const;
    bool empty() const { return all.isEmpty(); }
};

struct Field
{
    QString name;
    double x = 0, y = 0;
    double width = 0; // of the printed box
    int lines = 1;
    int points = 14;
    QString font = QStringLiteral("verdana");
    bool grey = false; // the grey of the project fields instead of white
    bool box = true;   // false: the field prints in another field's box, so none is drawn for it
    bool formula = false; // its parts are the pieces of a layer formula, joined with " + "
    // Set: a field without a box of its own that goes down by as much as the named field, printed
    // before it, took beyond its first line (a row of a list under a row that wrapped).
    QString below;
    Condition when;
    std::vector<SourcePart> source;
};

struct Mark
{
    QString name;
    double cx = 0, cy = 0;
    double radius = 20;
    double ratio = 1;
    QString word; // the option word the ring circles (printed by the generator)
    int wordPoints = 0; // 0: the generator's choice
    Condition when;
    // Set: the word belongs to a question the page asks only under this condition, so the
    // composer stamps it while the condition holds instead of the generator drawing it.
    Condition wordWhen;
};

// What only the generator draws.
struct Artwork
{
    enum Kind { Band, Heading, Label, Note, Box, Line, Drawing };
    Kind kind = Label;
    double x = 0, y = 0, w = 0, h = 0; // Line: (x, y) to (w, h)
    QString text;                      // texts; the drawing's name
    QString subtitle;                  // Band
    int points = 0;                    // 0: the kind's own size
    bool bold = false;
    int align = 0; // 0 left, 1 right of x, 2 centred on x
    QString fill;  // Box: "white", "grey", "tint" or empty for none
    // Label: set, the label is printed only under this condition, so the composer stamps it
    // instead of the generator drawing it.
    Condition when;
};

// A text of the printed form in verdana, as the generator draws it and the composer stamps it.
struct FormTextStyle
{
    int points = 13;
    bool bold = false;
    QFont font() const;
};
// A label's style and its text's top-left corner, and a mark word's.
FormTextStyle labelStyle(const Artwork &label);
QPoint labelCorner(const Artwork &label);
FormTextStyle markWordStyle(const Mark &mark);
QPoint markWordCorner(const Mark &mark);

// The order of the file is the order of drawing and stamping.
struct LayoutItem
{
    enum Kind { Art, Stamp, Ring };
    Kind kind = Art;
    int index = 0; // into artwork, fields or marks
};

struct Layout
{
    enum Footer { NoFooter, ReportFooter, FormFooter };
    QString name;
    Footer footer = ReportFooter;
    std::vector<Artwork> artwork;
    std::vector<Field> fields;
    std::vector<Mark> marks;
    std::vector<LayoutItem> items;

    const Field *field(const QString &name) const;
    const Mark *mark(const QString &name) const;
};

// Footer of the report and form pages: where the project name and the page number go.
struct FooterPlace
{
    int nameX, numberX, y, points;
};
FooterPlace footerPlace(Layout::Footer footer);

// The line under the footer that every page of an export made with the sample catalogue prints:
// its top-left corner and size.
struct SampleLinePlace
{
    int x, y, points;
};
SampleLinePlace sampleLinePlace(Layout::Footer footer);

// The frame the page generator draws around a field: from a little above and left of the
// field's corner (x, y), its width wide and its lines high in its font.
QRectF fieldFrame(const Field &field);
// The room inside that frame that the field's stamp may cover, from the corner (x, y).
QRect fieldRoom(const Field &field);

// The frames of the footer's project name and page number, and their rooms.
QRectF footerNameFrame(Layout::Footer footer);
QRectF footerNumberFrame(Layout::Footer footer);
QRect footerNameRoom(Layout::Footer footer);
QRect footerNumberRoom(Layout::Footer footer);

// Parses one layout; name is the layout's name, file only names it in errors.
Layout parseLayout(const QString &name, const QString &text, const QString &file = {});

// Every layout and every page picture that one is drawn under.
class Catalogue
{
public:
    // Reads data/reports as compiled into the program (or a folder of the same shape).
    static Catalogue compiled();
    static Catalogue fromFolder(const QString &folder);

    // The layout drawn under a page picture ("01 Edificios en altura/Pag 02.jpg") with the
    // page's values, or none.
    const Layout *forPicture(const QString &picture) const;
    // Every page picture, in the maps' order.
    const QStringList &pictures() const { return m_pictures; }

private:
    static Catalogue read(const QString &folder);
    QHash<QString, std::shared_ptr<const Layout>> m_layouts; // by picture; pages that give a layout the same values share it
    QStringList m_pictures;
};

} // namespace reports
