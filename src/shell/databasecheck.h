#pragma once

// What the program reads of the solutions database, checked once at start-up, so that a
// replaced file that lacks a table or a column, or holds a value the queries cannot read, is
// refused before the user types anything instead of failing in the middle of a design.

#include <QString>
#include <QStringList>

#include <span>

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

// What the open database lacks, in list order: one entry per missing table (its columns are not
// listed then) and per missing column, each in Spanish ("la tabla RI_Diag", "la columna RA de
// la tabla Descripciones_Cubiertas"). Empty when nothing is missing. Names compare without
// regard to case, as the database does. A table that SQLite cannot compare or read in any of its
// rows (a column defined with an unknown collation, a view that fails) raises db::Error.
QStringList missingInDatabase(db::Connection &cnn);

// The text columns that compare with regard to case (defined without COLLATE NOCASE) and hold a
// letter: the program compares texts without it, as the lists show them. Each in Spanish naming
// the column and the table.
QStringList caseSensitiveInDatabase(db::Connection &cnn);
// The notice for them, as the one for wrong values.
QString caseSensitiveNotice(const QStringList &found);

// The values that the queries could not read as they need, or that no real element has, once
// nothing is missing: a number column whose value is a text, Null (except where the program reads
// Null as "no value", as a missing maximum level), a number with decimals, one outside the range
// of its quantity (an RA from 10 to 120 dBA, a mass from 5 to 2000 kg/m2, ...: no accepted value
// can be taken for one of the program's markers), or Null beside a value it goes with (the mass
// and the RA of one level), in the rows the queries read it; a text the program compares (a code,
// a leaf, a support, a slab type, a key) with a blank at either end or a hidden character anywhere
// (shell/hiddencharacters.h), which it would read as another text, or missing where the row needs
// it (a subtype code, a solution-type code, a key, a text the row's chooser page lists); a value
// stored as a BLOB, or a text that is not UTF-8, which the program would read as another value;
// and a solution-type code outside the types the steps offer for that table (FC01 to FC28, ...).
// In table order, then row and column (one problem a column in a row), each in Spanish naming the
// column, the table, the row and the value (bytes that are not UTF-8 and hidden characters written
// by their codes, shell/hiddencharacters.h). A row is named by its code, or its key columns, and by
// its place as well where it has none, shares them or they hold such a code; a combination by its
// number and its place.
QStringList wrongValuesInDatabase(db::Connection &cnn);

// The notice for the wrong values: the first two and how many more, then what to do where some
// are stored as BLOBs or are not UTF-8, then that the program cannot run. Empty for an empty list.
QString wrongValuesNotice(const QStringList &wrong);

// The values that stand for one row but name several, once the values are readable: a subtype
// code of a catalogue, the key of an installation-room table (RI_Vert, RI_Diag), a covering
// combination listed twice for the same key (RI_PL_Hori, RI_BC_Hori). In table order, each in
// Spanish naming the table, the columns, the value and how many rows hold it. Then the rows of
// sameChoiceInDatabase.
QStringList duplicatesInDatabase(db::Connection &cnn);

// The rows of a catalogue whose chooser page lists the column for their solution type, as an SQL
// condition ("1": every row); empty where no page lists it.
QString rowsListing(const QString &table, const QString &column);

// The rows of a catalogue that the chooser's lists show as one choice (the same solution type and
// the same texts in every list its page fills, compared as the lists compare them), once no text
// has a blank at either end: the user could never choose which of them the design takes. In table
// order, each in Spanish naming the table, the subtype codes, the columns and their texts.
QStringList sameChoiceInDatabase(db::Connection &cnn);
// The notice for them, as the one for wrong values.
QString duplicatesNotice(const QStringList &repeated);

// The notice for what is missing: the first two and how many more, then that the program cannot
// run. Empty for an empty list.
QString missingNotice(const QStringList &missing);

} // namespace shell
