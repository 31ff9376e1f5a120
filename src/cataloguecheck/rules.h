#pragma once

// What the program reads of the solutions database, and how each value it reads must look: the
// one description every part of the start-up check reads.

#include "cataloguecheck/findings.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace cataloguecheck {

struct RequiredTable
{
    const char16_t *name;
    const char16_t *columns; // separated by blanks
};

// Every table and column that a query of the program reads, in the order they are checked.
std::span<const RequiredTable> requiredTables();

// The columns of a table of that list whose values the check looks at.
QStringList checkedColumns(const QString &table);

// How a column's values must look in the rows the queries read them from.
enum class Need {
    Number,       // a whole number within the column's range
    NumberOrNull, // the same, or Null where the program reads Null as "no value"
    Key,          // the same; held as text it is written in plain digits, as the queries quote it
    // The texts hold no hidden character (text::isHiddenAt) and no blank at either end.
    Text,         // a text that is there (not Null, not empty or blank)
    Compared,     // a text, or nothing (Null, empty)
    Listed,       // a text in the rows whose chooser page lists it for their type, elsewhere a text or nothing
    TypeCode,     // a solution-type code of the table's families
    SlabType,     // a base slab's type the program knows (searches::slabTypeNames)
    // A text or nothing, shown and printed as written: a blank at either end prints as nothing, a
    // hidden character would print wrongly (a tab, a line break) or not at all (a NUL).
    Printed,
};

// Whether the column is read as a text.
bool isTextNeed(Need need);

// The values a real element can have.
struct Range
{
    int low;
    int high;
};

struct ColumnRule
{
    QString column;
    Need need;
    Range range;
    QString rows;             // the rows the queries read the column in, as an SQL condition; empty: every row
    QStringList listingTypes; // Need::Listed: the solution types whose rows need the text
    // Where the value is Null: the name of a column that holds a value it goes with (an SQL
    // expression, Null when nothing is missing). Empty for none.
    QString partner;
    // Where the value is Null and a value it goes with has one: which level of a partition the two
    // describe (an SQL expression giving a Level).
    QString partnerLevel;
    // A solution-type code or a slab type: the values the program knows.
    QStringList known;
};


// The rules of one table, in the order its problems are told.
std::vector<ColumnRule> rulesOf(const QString &table);

// The columns of a table that the program reads as texts, and those of them it looks rows up by,
// in lower case.
struct TextColumns
{
    QSet<QString> read;
    QSet<QString> compared;
};
TextColumns textColumnsOf(const QString &table);

// Values the queries take to stand for one row: a subtype code, the key an installation-room search
// looks a row up by, or a covering combination (the rows of a combination search are all listed,
// so only a row repeated whole is one too many). Rows the queries never reach (a key column without
// a value) are left out.
struct UniqueKey
{
    const char16_t *table;
    const char16_t *key;    // the columns that name the row in a notice, separated by blanks
    const char16_t *values; // further columns that make up a combination
    // The rows of one facade kind only: this key column holds `kind`.
    const char16_t *kindColumn = nullptr;
    const char16_t *kind = nullptr;
};
std::span<const UniqueKey> uniqueKeys();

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

// The solution types of the table's lists, as an SQL list.
QString tableTypes(const QString &table);

} // namespace cataloguecheck
