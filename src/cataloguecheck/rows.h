#pragma once

// How the start-up notice names a catalogue's rows: by their code or key columns, and by their
// place in the table as stored where those do not tell them apart. One way for every kind of
// problem it tells.

#include "cataloguecheck/findings.h"
#include "cataloguecheck/texts.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
class RecordSet;
class Value;
} // namespace db

namespace cataloguecheck {

// The table's column names in lower case, as the database matches them.
QSet<QString> columnsOf(db::Connection &cnn, const QString &table);

// The columns of the table that name its rows in a notice: its code, or its key columns where it
// has no code (the combination number of a combination table); those the open table lacks left out,
// its rows named by their places then.
QStringList namingColumns(db::Connection &cnn, const QString &table);

// A value as the notice shows it: a real number in its shortest form, Null as nothing.
QString valueText(const db::Value &value);

// A field as a notice writes it: a text or BLOB as shownText does (marked: it holds a mark, or is a
// BLOB), a number in its shortest form.
ShownText shownField(const db::RecordSet &rs, const QString &field);

// A row's name: its naming values (fields r0, r1, ...) as a notice shows them, without the blanks
// at their ends; marked where one holds a hidden character or bytes that are not UTF-8, which no
// search for what the user reads finds.
ShownText rowName(const db::RecordSet &rs, qsizetype count);

// The names that more than one row of the table has, read alike (readKey: «pv02.4» and «PV02.4» are
// one name), by their reading keys.
QSet<QString> sharedNames(db::Connection &cnn, const QString &table, const QStringList &naming);

// Whether a notice names a row by its place as well: a row of a combination table (its number
// orders the combinations, not the rows), one without a name, one whose name holds a mark, or one
// whose name another row shares up to case (`shared`, asked only then).
template<typename Shared>
bool namedByPlace(const QString &table, const ShownText &name, Shared shared)
{
    return (!table.isEmpty() && table.front().isDigit()) || name.text.isEmpty() || name.marked || shared();
}

// A row as a notice names it, by its place as well where namedByPlace says so.
RowRef rowRef(const QString &table, const ShownText &name, bool byPlace, const QString &place);

// The rows of a table by their places as stored (nº 1 the first), as a notice names them: the
// table's naming columns read once.
class PlacedRows
{
public:
    PlacedRows(db::Connection &cnn, const QString &table);
    RowRef at(int place) const;

private:
    QString m_table;
    std::vector<ShownText> m_names; // by place, from 1
    QHash<QString, int> m_rows;     // how many rows have each name
};

} // namespace cataloguecheck
