#pragma once

// The catalogue texts the report pages print (leaves, supports, the fixing of a cladding,
// linings) and those a box could not print whole, not even wrapped at the smallest size
// (fitText): checked at start-up, before the user types anything. A field's text is built as the
// page builds it: from the field's source in its layout, the formula captions the chooser page
// shows for the row's solution type (formulas), the joins of a formula and the stamp's rules of
// both report kinds, measured in the field's font, size and box.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
} // namespace db

namespace reports {

class Catalogue;

// Catalogue texts some report box cannot print whole: the texts of one or more rows of a table
// that print together (a wall's leaves), named once whatever the boxes that print them.
struct CutText
{
    QString table;
    QStringList columns; // the columns of the texts, in the order the page joins them
    QStringList texts;   // the texts, one a column
    QStringList rows;    // the rows that hold them: by code ("PV05.3"), or by place from 1 ("nº 12")
    QStringList places;  // the boxes that cannot print them whole, as a user finds them on the pages
    // Cut to this many characters each (a blank at the cut left out), the texts print whole in
    // every box that prints them.
    qsizetype fits = 0;
    QString picture; // the first page picture and field that cannot print them
    QString field;
};

// Every catalogue text some box of the pages cannot print whole, in one report kind or the
// other, table by table in the order of formulas::elements(), rows in their order. Tables in
// leftOut (lower case) are not read.
std::vector<CutText> cutCatalogueTexts(db::Connection &cnn, const Catalogue &catalogue, const QSet<QString> &leftOut = {});

// Those texts as the start-up notice names them, one an entry: the rows and table, the texts and
// their lengths, the boxes and pages that cannot print them, and how much of each fits.
QStringList cutTextsInWords(const std::vector<CutText> &cut);

// Every text the catalogue gives a field, as the stamp prints it before fitting it into the box:
// by "picture\nfield", the texts as "kind\ntext". These are the texts the check measures.
QHash<QString, QSet<QString>> catalogueTextsPrinted(db::Connection &cnn, const Catalogue &catalogue);

// How long the texts of a catalogue row may be and print whole in every box that prints them:
// the most characters each text of `columns` may have, all of them that long, for the solution
// types `types` (their codes; none for a table without types), measured with a maker's wording.
struct TextRoom
{
    QString table;
    QStringList columns;
    QStringList types;
    qsizetype characters = 0;
};
std::vector<TextRoom> catalogueTextRoom(const Catalogue &catalogue);

} // namespace reports
