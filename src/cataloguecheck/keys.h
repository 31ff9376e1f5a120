#pragma once

// How the start-up check compares a catalogue's values, each decision in one place: how a text
// reads, how a column compares its values now, and how a column is named among others.

#include <QSet>
#include <QString>
#include <QStringView>

namespace db {
class Connection;
} // namespace db

namespace cataloguecheck {

// A column of a table as a set of columns holds it: "table\x1fcolumn" in lower case, as SQLite
// matches names.
QString columnKey(const QString &table, const QString &column);

// The columns of the tables the program reads that tell capitals apart now (defined without
// COLLATE NOCASE and holding a letter), by columnKey.
using CaseApart = QSet<QString>;

// A text as a list reads it (db::readingKey): two texts read alike when their keys are equal.
QString readKey(QStringView text);

// How SQLite holds a value: it never takes a number or a BLOB for a text. Null reads as an empty
// text. storedAs gives the SQL expression of a column that tells it, as a Stored.
enum class Stored { Text, Number, Blob };
QString storedAs(const QString &column);

// A stored value as its column compares it now, to tell rows that the notice's requests alone make
// alike: a number or a BLOB apart from every text, a text without regard to the case of the letters
// A to Z unless the column tells capitals apart, and in NFC, as a list shows it.
QString comparedNow(const QString &value, Stored stored, bool caseApart);

// Makes plain_text(x) a function of the connection's queries: whether x is the usual text, of
// printable ASCII and Latin-1 characters (no U+00A0, no soft hyphen) without a blank at either end,
// which a maker saves as it is.
void addPlainTextTest(db::Connection &cnn);

} // namespace cataloguecheck
