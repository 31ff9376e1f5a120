#include "platform/db/verdict.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace db::read {

namespace {

using What = ReadFailure::What;

constexpr qint64 lockPageStart = qint64(1) << 30;

quint32 bigEndian32(const char *bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

// The page size of bytes 16 and 17, by SQLite's rule; 0 where SQLite takes none.
qint64 pageSizeField(QByteArrayView header)
{
    if (header.size() < 18)
        return 0;
    const quint32 field = quint32(quint8(header[16])) << 8 | quint8(header[17]);
    const qint64 size = field == 1 ? largestPageSize : field;
    return size >= 512 && size <= largestPageSize && (size & (size - 1)) == 0 ? size : 0;
}

} // namespace

qint64 pageSizeOf(QByteArrayView header)
{
    return header.size() < 100 ? 0 : pageSizeField(header);
}

bool databaseHeader(QByteArrayView header)
{
    return header.startsWith(QByteArrayView("SQLite format 3\0", 16)) && pageSizeField(header) > 0;
}

qint64 trustedPageCount(QByteArrayView header)
{
    if (header.size() < 100 || std::memcmp(header.data() + 24, header.data() + 92, 4) != 0)
        return 0;
    return bigEndian32(header.data() + 28);
}

Pages pagesOf(QByteArrayView header, qint64 size)
{
    const qint64 pageSize = pageSizeOf(header);
    if (pageSize == 0)
        return {};
    if (const qint64 counted = trustedPageCount(header); counted > 0)
        return {counted * pageSize, true};
    return {(size + pageSize - 1) / pageSize * pageSize, false};
}

bool inLockPage(qint64 from, qint64 to, qint64 pageSize)
{
    return pageSize > 0 && from >= lockPageStart && to <= lockPageStart + pageSize;
}

bool journalIsSQLites(QByteArrayView head, qint64 size)
{
    static const char mark[8] = {'\xd9', '\xd5', '\x05', '\xf9', '\x20', '\xa1', '\x63', '\xd7'};
    return size == 0 || (!head.isEmpty() && head[0] == 0) || (head.size() >= 8 && std::memcmp(head.data(), mark, 8) == 0);
}

std::optional<ReadFailure> judgeFile(const FileSeen &seen, bool side, const QString &shown)
{
    const auto failure = [&](What catalogue, What beside, int error = 0) {
        return std::optional<ReadFailure>(ReadFailure{side ? beside : catalogue, shown, error});
    };
    switch (seen.error) {
    case 0: break;
    case EACCES:
    case EPERM: return failure(What::NoPermission, What::SideNoPermission, seen.error);
    case ENOENT:
    case ENOTDIR:
        if (side)
            return std::nullopt;
        return failure(What::Missing, What::Missing);
    default: return failure(What::DiskError, What::SideDiskError, seen.error);
    }
    if (S_ISDIR(seen.mode))
        return failure(What::Folder, What::SideNotAFile);
    if (!S_ISREG(seen.mode))
        return failure(What::NotAFile, What::SideNotAFile);
    if (seen.size == 0 && !side)
        return failure(What::Empty, What::Empty);
    return std::nullopt;
}

std::optional<ReadFailure> judgeCatalogue(const Seen &seen, const QString &shown)
{
    if (!seen.database)
        return std::nullopt;
    // Pages of another size than the file's own are of another catalogue: nothing SQLite read
    // through them is this one's.
    if (!seen.wal.isEmpty() && seen.filePageSize > 0 && seen.walPageSize != seen.filePageSize)
        return ReadFailure{What::SideMismatch, seen.wal};
    const Pages &pages = seen.pages;
    if (pages.bytes > largestCatalogue) {
        ReadFailure large{What::TooLarge, shown};
        large.bytes = seen.sizeOnDisk;
        // The size of its pages where the header counts them, or where only the last one made
        // whole takes the file past the limit.
        large.needed = pages.counted || seen.sizeOnDisk <= largestCatalogue ? pages.bytes : -1;
        return large;
    }
    // What lies past the pages SQLite reads is nobody's concern: a -journal that restores the file
    // to a greater size than its header counts, a tail after them. Through -wal, which holds pages
    // of its own, a page nobody holds is one SQLite read.
    const qint64 needed = pages.bytes >= 0 && seen.wal.isEmpty() ? pages.bytes : seen.size;
    if (!seen.missed && seen.heldUpTo >= needed)
        return std::nullopt;
    ReadFailure cut{What::CutShort, shown};
    cut.bytes = seen.sizeOnDisk;
    // The catalogue once undone counts pages the file does not hold: it was cut short, whatever
    // its own header on disk says. Where the count is not one SQLite trusts, it is the size the
    // -journal restores: only a file that lacks pages of its own count is cut short, and beside one
    // that holds them all, the -journal claims what nobody holds.
    if (pages.counted && seen.sizeOnDisk < pages.bytes) {
        cut.needed = pages.bytes;
        return cut;
    }
    if (!seen.journal.isEmpty() && seen.fileHoldsItsCount)
        return ReadFailure{What::SideDamaged, seen.journal};
    return cut;
}

ReadFailure judgeSQLite(int code, const QString &words, const QString &shown)
{
    const auto failure = [&](What what) { return ReadFailure{what, shown, 0, words}; };
    switch (code & 0xff) {
    // A schema format SQLite does not know (bytes 44 to 47 of the header) has no code of its own;
    // these are SQLite's words for it.
    case SQLITE_ERROR: return failure(words == u"unsupported file format"_s ? What::UnknownFormat : What::Unreadable);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return failure(What::Locked);
    case SQLITE_CORRUPT: return failure(What::Damaged);
    case SQLITE_NOTADB: return failure(What::NotADatabase);
    case SQLITE_NOMEM: return failure(What::NoMemory);
    case SQLITE_IOERR: return failure(What::DiskError);
    case SQLITE_PERM:
    case SQLITE_AUTH: return failure(What::NoPermission);
    default: return failure(What::Unreadable);
    }
}

} // namespace db::read
