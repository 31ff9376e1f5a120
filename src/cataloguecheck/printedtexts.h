#pragma once

// The catalogue texts the report pages print (leaves, supports, the fixing of a cladding,
// linings) and those a box could not print whole, not even wrapped at the smallest size
// (fitText): checked at start-up, before the user types anything. A field's text is built as the
// page builds it: from the field's source in its layout, the formula captions the chooser page
// shows for the row's solution type (formulas), the joins of a formula and the stamp's rules of
// both report kinds, measured in the field's font, size and box.

#include "cataloguecheck/findings.h"

#include "formulas/formulas.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace db {
class Connection;
} // namespace db

namespace reports {
class Catalogue;
} // namespace cataloguecheck

namespace cataloguecheck {

using reports::Catalogue;

// A row of a catalogue table: its place in the table as stored, from 1; in a CutText, the columns
// of the row that hold its text, in the order the pages join them.
struct TextRow
{
    int place = 0;
    QStringList columns;
    bool operator==(const TextRow &) const = default;
};

// A catalogue text some report box cannot print whole, named once for all the rows that hold it in
// a column the pages print, whatever the boxes that print it.
struct CutText
{
    QString table;
    QString text;
    QStringList columns;       // the columns that hold it, in the order the pages join them
    std::vector<TextRow> rows; // the rows that hold it, in their order, each with its columns that do
    std::vector<BoxPlace> places; // the boxes that cannot print it whole
    // Cut to its first `fits` characters as a reader counts them (text::characterCount; no blank at
    // the cut), and every other text told cut to its own, it prints whole in every box that prints
    // it, in every row that holds it.
    qsizetype fits = 0;
    QString picture; // the first page picture and field that cannot print it
    QString field;
};

// A catalogue text that holds signs the pages cannot draw in some box that prints it: the layout
// that draws them (TextLine) finds no font of the machine that has them, or none that shapes their
// script, and they print as empty boxes, with what a run of boxes takes beside them.
struct UndrawnText
{
    QString table;
    QString text;
    QStringList signs;         // each once, in the order the text holds them, with the marks of its cluster
    QStringList runSigns;      // those of them in a run the layout draws with its box engine
    QStringList taken;         // what their runs of boxes take with them: the text's blanks and digits, the page's « + »
    QStringList columns;       // the columns that hold it, in the order the pages join them
    std::vector<TextRow> rows; // the rows that hold it, in their order, each with its columns that do
    std::vector<BoxPlace> places; // the boxes that cannot draw them
};

// What the start-up check finds in the catalogue's printed texts at once: every catalogue text some
// box of the pages cannot print whole, in one report kind or the other, table by table in the order
// of formulas::elements(), rows in the order they are stored; and those with signs the pages cannot
// draw, in the same order. Each text is measured as the maker will have it once the start-up
// notice's other requests are done (text::savedText). Tables in leftOut (lower case) are not read.
struct TextFaults
{
    std::vector<CutText> cut;
    std::vector<UndrawnText> undrawn;
};
TextFaults catalogueTextFaults(db::Connection &cnn, const Catalogue &catalogue, const QSet<QString> &leftOut = {});

// Every text the catalogue gives a field, as the stamp prints it before fitting it into the box:
// by "picture\nfield", the texts as "kind\ntext". These are the texts the check measures.
QHash<QString, QSet<QString>> catalogueTextsPrinted(db::Connection &cnn, const Catalogue &catalogue);

// The boxes of the report pages that print catalogue texts, measured as the check measures them:
// for those who measure how long a maker's texts may be. Boxes that print the same parts of a row
// in the same font, size and room are one.
class TextBoxes
{
public:
    explicit TextBoxes(const Catalogue &catalogue);
    ~TextBoxes();
    TextBoxes(const TextBoxes &) = delete;
    TextBoxes &operator=(const TextBoxes &) = delete;

    std::size_t size() const;
    // The element whose rows the box prints.
    formulas::Element element(std::size_t box) const;
    // Whether the box prints whole, in both report kinds, a row of the solution type whose columns
    // hold `values`, each cut to its first `most` characters (-1: whole).
    bool holds(std::size_t box, int type, const QHash<QString, QString> &values, qsizetype most = -1);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace cataloguecheck
