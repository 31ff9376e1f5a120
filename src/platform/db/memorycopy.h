#pragma once

// The catalogue file copied whole into an in-memory database of the program's own, as SQLite reads
// it, without writing anything on disk:
// - a link is read as its target, found by the bytes of its name, beside which SQLite keeps its own
//   files, and a failure names the target too;
// - a change a program left half-saved (its undo in -journal) is read undone, and the changes
//   waiting in -wal are read with the file, SQLite doing both in this process's memory
//   (privatevfs.h);
// - the pages SQLite reads of the catalogue as it sees it are copied, and only those; what SQLite
//   reads is SQLite's to judge, down to the file's first bytes, and what the files do not hold
//   whole the verdicts judge (verdict.h);
// - the files are read as SQLite's own VFS reads them, on past a short read and again after one a
//   signal interrupted (diskread.h);
// - each attempt reads the file in one pass under SQLite's shared lock, once it has stayed
//   unchanged for a quiet time; an attempt during which it changed is dropped and made again
//   (readpolicy.h);
// - the copy is checked whole, every page and every index (wholecheck.h): a damaged file is
//   refused before anything reads it;
// - SQLite's temporary data of every connection the read makes stays in memory.

#include "platform/db/readfailure.h"
#include "platform/db/readpolicy.h"

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace db::read {

struct MemoryCopy
{
    sqlite3 *db = nullptr; // the copy; the caller closes it
    QByteArray digest;     // the SHA-1 of the database image the copy holds, as read
};

// Copies the catalogue at `path` (its bytes, as the system names it) by `rules`, the wait and quiet
// time judged by `clock`. Raises ReadError with what keeps it from being read, naming the file by
// shownPath(path).
MemoryCopy copyToMemory(const QByteArray &path, const Rules &rules, Clock &clock);

} // namespace db::read
