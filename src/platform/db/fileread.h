#pragma once

// The catalogue file read whole, in one read, into an in-memory database of the program's own, as
// SQLite reads it, without writing anything on disk:
// - a link is read as its target, beside which SQLite keeps its own files;
// - a change a program left half-saved (its undo in -journal) is read undone, and the changes
//   waiting in -wal are read with the file, SQLite doing both in this process's memory
//   (privatefiles.h);
// - only the pages the file's header gives are read; a file that holds fewer is cut short;
// - the file is read once it has stayed unchanged for a quiet time, and read again when it
//   changed during the read (readpolicy.h);
// - the copy is checked whole, every page and every index (wholecheck.h): a damaged file is
//   refused before anything reads it.

#include "platform/db/readpolicy.h"
#include "platform/db/readfailure.h"

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace db::fileread {

struct Image
{
    sqlite3 *db = nullptr; // the copy; the caller closes it
    QByteArray digest;     // the SHA-1 of the database image the copy holds, as read
};

// Reads `path` by `rules`, the wait and quiet time judged by `clock`. Raises ReadError with what
// keeps it from being read.
Image read(const QString &path, const read::Rules &rules, read::Clock &clock);

} // namespace db::fileread
