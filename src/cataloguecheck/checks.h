#pragma once

// The parts of the start-up check, each returning what it finds (findings.h), in the order the
// notice tells them. Each reads the tables that lack nothing (`leftOut`: the tables that lack
// something, in lower case), and what an earlier part found where it needs it.

#include "cataloguecheck/findings.h"
#include "cataloguecheck/keys.h"
#include "cataloguecheck/rules.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <variant>
#include <vector>

namespace db {
class Connection;
} // namespace db

namespace cataloguecheck {

// What the open database lacks, in list order: one entry per missing table and per table that lacks
// columns. Names compare without regard to case, as the database does. A table that SQLite cannot
// compare or read in any of its rows (a column defined with an unknown collation, a view that
// fails, a virtual table of a module SQLite lacks) raises db::Error naming it; a table the program
// does not read is not asked about.
std::vector<Missing> missingIn(db::Connection &cnn);

// The tables a check leaves out: those that lack something, in lower case.
QSet<QString> leftOutBy(const std::vector<Missing> &missing);

// How SQLite stores and compares a column the program reads as a text, or a number column: its
// declared type and the affinity SQLite takes from it ("text", "integer", "real", "numeric",
// "blob"), as SQLite itself tells. By columnKey, for the columns the tables hold.
struct ColumnType
{
    QString declared;
    QString affinity;
};
using ColumnTypes = QHash<QString, ColumnType>;
ColumnTypes columnTypesIn(db::Connection &cnn);

// The values that the queries could not read as they need, or that no real element has, in every
// column the rules name (rules.h), as the text will be once the problems before it are mended; and
// the number columns declared with a text type that hold numbers as texts, once a table.
std::vector<std::variant<NumbersAsText, WrongValue>> wrongValuesIn(db::Connection &cnn, const QSet<QString> &leftOut,
                                                                    const ColumnTypes &types);

// The columns the program reads as texts that SQLite does not compare as the program does: those
// that compare with regard to case and hold a letter, and those it looks rows up by that have no
// text affinity and hold numbers. One entry a table for each kind.
std::vector<std::variant<CaseSensitive, NumbersWithoutTextType>> columnsIn(db::Connection &cnn,
                                                                           const ColumnTypes &types);
// The columns those findings tell capitals apart in.
CaseApart caseApartOf(const std::vector<std::variant<CaseSensitive, NumbersWithoutTextType>> &columns);

// The values that stand for one row but name several, each as it will be once saved as the notice
// asks, then the rows of a catalogue that the chooser's lists show as one choice.
std::vector<std::variant<Repeated, SameChoice>> repeatsIn(db::Connection &cnn, const QSet<QString> &leftOut,
                                                         const CaseApart &caseApart);

// The catalogue texts a report box cannot print whole, table by table, each followed by the rows
// of its table that cutting at the end would leave reading alike; and the texts holding signs the
// report pages draw as empty boxes.
struct PrintedFindings
{
    std::vector<std::variant<TooLong, AlikeOnceCut>> tooLong;
    std::vector<Undrawn> undrawn;
};
PrintedFindings printedTextsIn(db::Connection &cnn, const QSet<QString> &leftOut);

} // namespace cataloguecheck
