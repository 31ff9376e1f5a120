#pragma once

// The catalogue file read whole, in one consistent read, into an in-memory database of the
// program's own, as SQLite reads it, without writing the file or its folder:
// - a link is read as its target, beside which SQLite keeps its own files;
// - a change a program left half-saved (its undo in the -journal file beside the file) is read
//   undone, and the changes a program left waiting in the -wal file of a file in SQLite's WAL
//   mode are read with it: where SQLite could only do that by writing beside the file, the file
//   and that file are copied into a temporary folder and read there;
// - a read during which the file changed (another program wrote it without SQLite's locks, as a
//   plain copy does) is taken again;
// - the copy is checked page by page: a damaged file is refused before anything reads it.

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace db::fileread {

struct Image
{
    sqlite3 *db = nullptr; // the copy; the caller closes it
    QByteArray digest;     // the SHA-1 of the bytes the copy was made from
};

// Reads `path`, waiting up to `waitMs` milliseconds for another program that writes it. Raises
// Error with what keeps it from being read, naming `path`.
Image read(const QString &path, int waitMs);

// Why SQLite could not read a file, from its result code, in the user's words where the user can do
// something about it (replace a damaged file, free the file, give permission); empty for the rest,
// where only SQLite's own text says what happened.
QString readFailure(int code);

} // namespace db::fileread
