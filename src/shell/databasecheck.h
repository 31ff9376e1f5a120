#pragma once

// What the program reads of the solutions database, checked once at start-up, so that a
// replaced file that lacks a table or a column, or holds a value the queries cannot read, is
// refused before the user types anything instead of failing in the middle of a design.

#include "platform/text/storedtext.h"
#include "shell/rownames.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace db {
class Connection;
} // namespace db

namespace shell {

struct RequiredTable
{
    const char16_t *name;
    const char16_t *columns; // separated by blanks
};

// Every table and column that a query of the program reads, in the order they are checked.
std::span<const RequiredTable> requiredTables();

// The columns of a table of that list whose values wrongValuesInDatabase looks at.
QStringList checkedColumns(const QString &table);

// What the open database lacks, in list order: one entry per missing table (its columns are not
// listed then) and per table that lacks columns, naming them, each in Spanish ("la tabla RI_Diag",
// "la columna RA de la tabla Descripciones_Cubiertas", "las columnas m y RA de la tabla ...").
// Empty when nothing is missing. Names compare without
// regard to case, as the database does; `incomplete` gets the tables that lack something, in
// lower case. A table that SQLite cannot compare or read in any of its rows (a column defined
// with an unknown collation, a view that fails, a virtual table of a module SQLite lacks) raises
// db::Error naming it; a table the program does not read is not asked about.
QStringList missingInDatabase(db::Connection &cnn, QSet<QString> *incomplete = nullptr);

// The columns the program reads as texts, whatever their declared types, that SQLite does not
// compare as the program does, as SQLite itself tells: those that compare with regard to case
// (defined without COLLATE NOCASE) and hold a letter, which the program compares without it, as the
// lists show them; and those it looks rows up by that have no text affinity (no type, or BLOB) and
// hold numbers, which SQLite never takes for the texts the program looks for. In Spanish, naming the
// table, its columns and how to declare them: one entry a table for each kind. `distinguishing` gets
// the columns that tell capitals apart, as "table\x1fcolumn" in lower case.
QStringList caseSensitiveInDatabase(db::Connection &cnn, QSet<QString> *distinguishing = nullptr);

// The values that the queries could not read as they need, or that no real element has, in the
// tables that lack nothing (`leftOut`: those that lack something, in lower case): a number column
// whose value is a text, Null (except where the program reads Null as "no value", as a missing
// maximum level), a number with decimals, one outside the range of its quantity (an RA from 10 to
// 120 dBA, a mass from 5 to 2000 kg/m2, ...: no accepted value can be taken for one of the
// program's markers), or Null beside a value it goes with (the mass and the RA of one level), in
// the rows the queries read it; a text the program compares (a code, a leaf, a support, a slab
// type, a key) with a blank at either end, which it would read as another text, or missing where
// the row needs it (a subtype code, a solution-type code, a key, a text the row's chooser page
// lists); a value stored as a BLOB, or a text that is not UTF-8 (bytes UTF-8 does not allow, a
// text in UTF-16), which the program would read as another value, a text with a hidden character
// anywhere (shell/hiddencharacters.h), a text it compares with an accent written apart from its
// letter, which reads alike but is not the text written with the accented letter, or one that
// holds the replacement character U+FFFD an earlier failed conversion left, in every value the
// program reads (the linings of the covering combinations, which it only shows and prints, too);
// and a solution-type code outside the types
// the steps offer for that table (FC01 to FC28, ...), or a slab type outside those the searches
// know (searches::slabTypeNames). In table order, then column, each in Spanish naming the column,
// the table, the rows and the value (bytes that are not UTF-8 and hidden characters written by
// their codes, shell/hiddencharacters.h): one entry a column in a row, telling each of its problems
// as the text is once the ones before are mended (text::readText: a text or BLOB in UTF-16 as it
// spells there, bytes that are not UTF-8 as Windows wrote them; then without its hidden characters,
// then without its end blanks), the rows of a column with the same problem
// named together ("filas nº 1 a 108"). A row is named by its code, or its key
// columns, and by its place as well where it has none, shares them or they hold such a code; a
// combination by its number and its place.
// `broken` gets what the bytes that are not UTF-8 of the values told hold (text::brokenBytes).
QStringList wrongValuesInDatabase(db::Connection &cnn, const QSet<QString> &leftOut = {},
                                  text::BrokenBytes *broken = nullptr);

// The values that stand for one row but name several, in the tables that lack nothing (`leftOut`
// as above): a subtype code of a catalogue, the key of an installation-room table (RI_Vert,
// RI_Diag), a covering combination listed twice for the same key (RI_PL_Hori, RI_BC_Hori). Each
// value as it will be once saved as the notice asks (text::savedField) and compared as the mended
// column compares (COLLATE NOCASE, db::readingKey): rows that share it only then, told so, are told
// at once (`distinguishing`: the columns that tell capitals apart now, from
// caseSensitiveInDatabase). In table order, each in Spanish naming the table, the columns, the value
// and how many rows hold it. Then the rows of sameChoiceInDatabase.
QStringList duplicatesInDatabase(db::Connection &cnn, const QSet<QString> &leftOut = {},
                                 const QSet<QString> &distinguishing = {});

// The rows of a catalogue whose chooser page lists the column for their solution type, as an SQL
// condition ("1": every row); empty where no page lists it.
QString rowsListing(const QString &table, const QString &column);
// The solution types whose rows the chooser page lists the column for; empty where it lists it for
// every row or for none.
QStringList typesListing(const QString &table, const QString &column);

// The rows of a catalogue that the chooser's lists show as one choice (the same solution type and
// the same texts in every list its page fills, read as the lists read them (db::readingKey)), or
// will once saved as the notice asks (text::savedField: rows whose texts differ only by a hidden
// character, a blank at an end, their encoding, or their capitals in a column that tells them apart
// (`distinguishing`, as above), each told too): the user could never choose which of them the
// design takes. In table order, each in Spanish naming the table, the subtype codes, the columns and
// their texts; the tables of `leftOut` left out, as above.
QStringList sameChoiceInDatabase(db::Connection &cnn, const QSet<QString> &leftOut = {},
                                 const QSet<QString> &distinguishing = {});

// The lists of a catalogue's chooser page that must tell its rows apart: the solution types whose
// rows they take (none: every row) and the columns they compare, the solution type first where the
// page lists only some.
struct ChooserList
{
    QString table;
    QStringList columns;
    QStringList types;
};
// Every such list but those of the tables in `leftOut` (lower case), in table order.
std::vector<ChooserList> chooserLists(const QSet<QString> &leftOut = {});

// A row of a list as the start-up notice checks it: as it will be once mended as the notice asks,
// so that rows it would read alike with then are told at once.
struct ListedRow
{
    ShownText name;         // its subtype code as a notice shows it
    QString code;           // the same as saved, as the mended column compares it (db::readingKey)
    QStringList texts;   // the list's texts as saved (text::savedField)
    QStringList read;    // the same as stored, as the lists read them now (db::readingKey, or with their
                         // capitals where the column tells them apart)
    bool mended = false; // the list takes it only once mended: its solution type or subtype code
};
// The rows a list will take once the catalogue is mended as the notice asks (those whose solution
// type is one of its types once saved, with or without a subtype code), in the order the table stores
// them, and, on request, their places in the table (nº 1 the first), in the same order.
// `distinguishing` as above.
std::vector<ListedRow> listedRows(db::Connection &cnn, const ChooserList &list, const QSet<QString> &distinguishing = {});
QStringList listedPlaces(db::Connection &cnn, const ChooserList &list);
// The listed rows `which` as a notice names them: by their codes, and by their places as well where
// they have none, one holds a mark or another row of the table shares it up to case (RowRef).
std::vector<RowRef> listedRowRefs(db::Connection &cnn, const ChooserList &list, const std::vector<ListedRow> &rows,
                                  const std::vector<size_t> &which, QStringList &places);

// The catalogue texts a report box cannot print whole (reports::catalogueTextFaults), as the notice
// tells them: each text once, as it will be saved once the notice's other requests are done
// (text::savedText), with the rows that hold it, each with the columns it holds it in (rows named as
// the wrong values name them, those by their places in runs: "filas nº 1 a 4 y 13"), its length, the
// boxes that cannot print it and how many of its characters they all print, every text cut so at
// once; then, where cutting at the end would leave rows of one chooser list reading alike
// (db::readAlike), those rows together and the character their texts begin to differ at. Quoted with « » unless the text holds one, then with “ ”. Tables in
// `leftOut` (lower case) are not read. `alike` is set when some rows would read alike.
// `undrawn` gets, from the same reading, the texts holding signs that the layout of the report pages
// draws with no font of the machine (reports::TextLine), which would print as empty boxes: each text
// once, with its rows as above, its signs with their codes and the boxes that print it.
QStringList cutTextsInDatabase(db::Connection &cnn, const QSet<QString> &leftOut = {}, bool *alike = nullptr,
                               QStringList *undrawn = nullptr);

// The notice for everything the checks above find in the open database, in one: what is missing,
// then the wrong values, the columns that do not compare as the program does, the repeated values of the
// tables that lack nothing, the catalogue texts a report box cannot print whole and those with
// signs the pages cannot draw (cutTextsInDatabase); every problem named, two in a sentence and more one a line, with
// what to do where the problems of a kind have that in common; several
// kinds stand in paragraphs of their own, those after the first starting with "Además, ". Then
// that the program cannot run. Empty when nothing is found. Raises db::Error as the checks do.
QString databaseNotice(db::Connection &cnn);

} // namespace shell
