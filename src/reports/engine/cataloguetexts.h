#pragma once

// Which catalogue columns the report pages print, in which fields, and the catalogue texts that a
// field could not print whole, not even wrapped at the smallest size (fitText): checked at
// start-up, before the user types anything.

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
} // namespace db

namespace reports {

class Catalogue;

// A catalogue text a field cannot print whole: the longest such text of a table that the field
// prints.
struct CutText
{
    QString table;
    QString columns; // the columns whose texts the field prints, joined as it joins them ("H1, H2, H3")
    QString row;     // the row's code ("PV05.3"), or its place from 1 ("nº 12")
    QString text;    // as the field prints it (a formula's leaves joined with " + ", its captions left out)
    QString picture; // the first page picture that prints it
    QString field;   // the field's name in the layout
    qsizetype fits = 0; // the most characters of the text that the field prints whole
};

// For every field of every layout that prints catalogue texts (leaves, supports, the fixing of a
// cladding, linings), whichever row it prints: the longest text of each table the field cannot
// print whole, in one report kind or the other, in the maps' order. A field that prints a layer formula
// is measured with the leaves or supports of each row joined, without the formula's captions,
// which are the program's own. Tables in leftOut (lower case) are not read.
std::vector<CutText> cutCatalogueTexts(db::Connection &cnn, const Catalogue &catalogue, const QSet<QString> &leftOut = {});

// Those texts as the start-up notice names them, one a text: its row, table and columns, the text
// and its length, the page and field that cannot print it, and how much of it fits.
QStringList cutTextsInWords(const std::vector<CutText> &cut);

} // namespace reports
