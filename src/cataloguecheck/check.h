#pragma once

// The start-up check of the solutions database: what the program reads of it, checked once, so
// that a replaced file that lacks a table or a column, or holds a value the queries cannot read or
// the pages cannot print, is refused before the user types anything instead of failing in the
// middle of a design.

#include "cataloguecheck/findings.h"

#include <QString>

#include <stdexcept>

namespace db {
class Connection;
class Error;
} // namespace db

namespace cataloguecheck {

// A query of the check itself failed once every table had been read whole: the program's fault, not
// the catalogue's (the query and SQLite's words went to the standard error).
class CheckFailed : public std::runtime_error
{
public:
    explicit CheckFailed(const db::Error &error);
};

// Everything the check finds in the open database, each kind as the catalogue will be once the
// earlier kinds are mended as the notice asks. A table that lacks something is checked for nothing
// else. A table SQLite cannot read raises db::Error naming it; a failure of the check's own queries
// raises CheckFailed.
Findings checkCatalogue(db::Connection &cnn);

// The notice for what checkCatalogue finds (words.h), empty when nothing is; a table SQLite cannot
// read raises db::Error naming it. A failure of the check's own queries is told as such, never as
// the catalogue's.
QString databaseNotice(db::Connection &cnn);

} // namespace cataloguecheck
