#pragma once

// What the read tells of a catalogue it could not read, or that SQLite read only in part, decided
// here and nowhere else: from what the system says of the files, from what SQLite said, and from
// what the private VFS saw of the files SQLite read (privatevfs.h), by SQLite's own rules for a
// database header. The plumbing gathers what it saw; these decide.

#include "platform/db/diskread.h"
#include "platform/db/readfailure.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace db::read {

inline constexpr qint64 largestPageSize = 65536;

// SQLite's rules for a database header, its first 100 bytes; fewer give nothing, but to
// databaseHeader, which reads its first 18.
// The page size (bytes 16 and 17); 0 where it gives none SQLite takes.
qint64 pageSizeOf(QByteArrayView header);
// Whether a header begins as a database's: SQLite's mark, and a page size SQLite takes. SQLite
// takes a file that does not for no database.
bool databaseHeader(QByteArrayView header);
// The page count (bytes 28 to 31) where SQLite trusts it: not 0, and written with the change
// counter (bytes 24 to 27 equal to 92 to 95). 0 where it does not.
qint64 trustedPageCount(QByteArrayView header);

// The pages SQLite reads of a file: their bytes, -1 where unknown, and whether the header's count
// told them.
struct Pages
{
    qint64 bytes = -1;
    bool counted = false;
};
// Of a file of `size` bytes with `header`: the count of the header where SQLite trusts it,
// otherwise the file's pages, the last one whole.
Pages pagesOf(QByteArrayView header, qint64 size);

// Whether the bytes from `from` to `to` lie in SQLite's lock page, the page of `pageSize` bytes
// that holds byte 1 GiB, which SQLite never writes or reads.
bool inLockPage(qint64 from, qint64 to, qint64 pageSize);

// Whether a -journal of `size` bytes that begins with `head` is SQLite's: one whose first byte is 0
// SQLite reads as holding nothing; any other begins with SQLite's mark.
bool journalIsSQLites(QByteArrayView head, qint64 size);

// What keeps a file from being read, by what the system says of it (seeFile), naming it by
// `shown`: the catalogue, or (`side`) a file SQLite keeps beside it. Nothing where it can be read,
// and where a side file is not there: SQLite makes it, here in memory.
std::optional<ReadFailure> judgeFile(const FileSeen &seen, bool side, const QString &shown);

// What the VFS saw of the catalogue SQLite read: undone where a -journal held a change left
// half-saved, through -wal where SQLite took frames of it.
struct Seen
{
    bool database = false;  // the header SQLite reads is a database's (databaseHeader), or it reads it through -wal
    qint64 sizeOnDisk = 0;  // the file's size when SQLite opened it
    qint64 size = 0;        // its size as SQLite sees it now
    qint64 heldUpTo = 0;    // where the bytes that the file, -journal and -wal hold end, from the start
    Pages pages;            // the pages SQLite reads; unknown where -wal counts them
    bool missed = false;    // SQLite read a page that nobody holds
    QString journal;        // the -journal SQLite undid, as failures name it; empty where none
    bool fileHoldsItsCount = false; // the file on disk holds every page its own header counts, by SQLite's rule
    QString wal;            // the -wal SQLite took frames from, as failures name it; empty where none
    qint64 walPageSize = 0; // the size of its pages (bytes 8 to 11 of its header)
    qint64 filePageSize = 0; // the page size of the file's own header on disk; 0 where it gives none
};

// Nothing where SQLite reads every page of the catalogue it sees, none of them too many for the
// program, or where it sees no database at all (what it is, SQLite tells); otherwise why not,
// naming the catalogue by `shown`.
std::optional<ReadFailure> judgeCatalogue(const Seen &seen, const QString &shown);

// Why SQLite could not go on, by its result code and its words, which travel with the failure.
ReadFailure judgeSQLite(int code, const QString &words, const QString &shown);

} // namespace db::read
