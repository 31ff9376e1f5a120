#include "platform/db/privatevfs.h"

#include "platform/db/diskread.h"
#include "platform/db/verdict.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace db::read {

namespace {

using What = ReadFailure::What;

// What SQLite writes is kept in blocks of the smallest page: a block is held whole or not at all.
constexpr qint64 blockSize = 512;

enum class Kind { Catalogue, Journal, Wal, Other };

Kind kindOf(int flags)
{
    if (flags & SQLITE_OPEN_MAIN_DB)
        return Kind::Catalogue;
    if (flags & SQLITE_OPEN_MAIN_JOURNAL)
        return Kind::Journal;
    if (flags & SQLITE_OPEN_WAL)
        return Kind::Wal;
    return Kind::Other;
}

// A file as SQLite sees it: the disk's bytes below `visible`, under the blocks SQLite wrote.
struct Content
{
    bool onDisk = false;
    bool deleted = false;
    qint64 sizeOnDisk = 0; // the file's size when SQLite first opened it
    qint64 visible = 0;    // the disk's bytes SQLite still sees: it may have cut the file shorter
    qint64 size = 0;
    std::map<qint64, std::vector<char>> blocks; // what SQLite wrote, by block number
    // Blocks of zeros SQLite wrote only to make the file as long as a -journal says it was, which
    // nobody holds until SQLite writes them again.
    std::set<qint64> unheld;
};

struct State;

// What SQLite holds of an open file: the pointer to its state follows SQLite's own part.
struct File
{
    sqlite3_file base;
    State *state;
};

} // namespace

struct PrivateVfs::Vfs
{
    sqlite3_vfs vfs{};
    sqlite3_vfs *system = nullptr;
    std::string name;
    QString shown;
    std::map<std::string, std::shared_ptr<Content>> contents;
    std::optional<ReadFailure> failure;
    QString journalPath;     // the -journal SQLite read, as failures name it
    QString walPath;         // the -wal SQLite opened on disk, as failures name it
    qint64 walPageSize = 0;  // the page size its header gives
    State *catalogue = nullptr;

    // The first failure is the one told: what follows may come of it.
    void fail(ReadFailure told)
    {
        if (!failure)
            failure = std::move(told);
    }
    void fail(What what, const QString &file, int error = 0) { fail(ReadFailure{what, file, error}); }
};

namespace {

struct State
{
    PrivateVfs::Vfs *vfs = nullptr;
    Kind kind = Kind::Other;
    QString path;
    std::shared_ptr<Content> content;
    // The file on disk, read-only: the catalogue through the system's VFS, which keeps SQLite's
    // locks on it; a side file by a plain handle (the system's VFS gives a side file it opens the
    // catalogue's owner, which changes the file when the user is the administrator).
    sqlite3_file *disk = nullptr;
    int fd = -1;
    bool sharedOnDisk = false;
    std::vector<void *> shm;
    int diskError = 0;     // errno of the last read from disk that failed
    qint64 sizeHint = -1;  // the size SQLite said just before that the file is to have

    // `size` bytes from `offset` on disk: SQLITE_OK, SQLITE_IOERR_SHORT_READ past its end (the
    // rest zeros), or SQLITE_IOERR_READ with diskError set.
    int readDisk(char *out, qint64 size, qint64 offset)
    {
        if (disk) {
            errno = 0;
            const int rc = disk->pMethods->xRead(disk, out, int(size), offset);
            if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
                diskError = errno ? errno : EIO;
            return rc;
        }
        const qint64 got = fd >= 0 ? readAt(fd, out, size, offset) : 0;
        if (got < 0) {
            diskError = errno;
            return SQLITE_IOERR_READ;
        }
        if (got < size) {
            std::memset(out + got, 0, std::size_t(size - got));
            return SQLITE_IOERR_SHORT_READ;
        }
        return SQLITE_OK;
    }

    // Keeps the system's reason for a read of the disk that failed, naming the file it concerns.
    void failedOnDisk()
    {
        if (kind == Kind::Catalogue)
            vfs->fail(What::DiskError, vfs->shown, diskError);
        else
            vfs->fail(What::SideDiskError, path, diskError);
    }

    ~State()
    {
        if (fd >= 0)
            ::close(fd);
        if (disk) {
            if (disk->pMethods) {
                if (sharedOnDisk)
                    disk->pMethods->xUnlock(disk, SQLITE_LOCK_NONE);
                disk->pMethods->xClose(disk);
            }
            sqlite3_free(disk);
        }
        for (void *region : shm)
            sqlite3_free(region);
    }
};

State &stateOf(sqlite3_file *f)
{
    return *reinterpret_cast<File *>(f)->state;
}

enum class Got { All, PastEnd, Hole, DiskError };

Got fill(State &s, char *out, qint64 amount, qint64 offset);

// Whether the bytes from `from` to `to` lie within the catalogue's lock page, as the page size of
// its header as SQLite sees it now places it.
bool inCataloguesLockPage(State &s, qint64 from, qint64 to)
{
    if (s.kind != Kind::Catalogue || !inLockPage(from, to, largestPageSize))
        return false;
    char header[100];
    return fill(s, header, sizeof header, 0) == Got::All && inLockPage(from, to, pageSizeOf(QByteArrayView(header, 100)));
}

// `amount` bytes from `offset` as SQLite sees them; what is held by nobody reads as zeros. The
// lock page, which SQLite never reads, is no hole. The disk's bytes between the blocks SQLite wrote
// are read in one go.
Got fill(State &s, char *out, qint64 amount, qint64 offset)
{
    const Content &c = *s.content;
    Got got = Got::All;
    const auto hole = [&](qint64 from, qint64 to) {
        if (got == Got::All && !inCataloguesLockPage(s, from, to))
            got = Got::Hole;
    };
    const qint64 stop = offset + amount;
    const qint64 heldEnd = std::clamp(c.size, offset, stop);
    auto written = c.blocks.lower_bound(offset / blockSize);
    for (qint64 at = offset; at < heldEnd;) {
        char *to = out + (at - offset);
        const qint64 block = at / blockSize;
        if (written != c.blocks.end() && written->first == block) {
            const qint64 end = std::min(heldEnd, (block + 1) * blockSize);
            std::memcpy(to, written->second.data() + (at - block * blockSize), std::size_t(end - at));
            if (c.unheld.count(block))
                hole(at, end);
            ++written;
            at = end;
            continue;
        }
        const qint64 end = written == c.blocks.end() ? heldEnd : std::min(heldEnd, written->first * blockSize);
        const qint64 fromDisk = std::clamp<qint64>(c.visible - at, 0, end - at);
        if (fromDisk > 0) {
            const int rc = s.readDisk(to, fromDisk, at);
            if (rc == SQLITE_IOERR_SHORT_READ)
                hole(at, at + fromDisk);
            else if (rc != SQLITE_OK)
                return Got::DiskError;
        }
        if (fromDisk < end - at) {
            std::memset(to + fromDisk, 0, std::size_t(end - at - fromDisk));
            hole(at + fromDisk, end);
        }
        at = end;
    }
    if (heldEnd < stop) {
        std::memset(out + (heldEnd - offset), 0, std::size_t(stop - heldEnd));
        got = Got::PastEnd;
    }
    return got;
}

// Where the bytes the disk and SQLite's writes hold together end, from the file's start: the
// catalogue may have a hole after the disk's bytes, where an undone change made it longer than its
// -journal fills. The lock page, which SQLite never writes, is no hole.
qint64 heldUpTo(State &s)
{
    const Content &c = *s.content;
    qint64 held = c.visible;
    for (auto it = c.blocks.lower_bound(c.visible / blockSize); it != c.blocks.end() && held < c.size; ++it) {
        const qint64 start = it->first * blockSize;
        if ((start > held && !inCataloguesLockPage(s, held, start)) || c.unheld.count(it->first))
            break;
        held = std::max(held, start + blockSize);
    }
    if (held < c.size && inCataloguesLockPage(s, held, c.size))
        held = c.size;
    return std::min(held, c.size);
}

// Whether SQLite took a frame of -wal: the wal-index it built in this process's memory counts the
// last frame it reads (mxFrame, at byte 16 of the wal-index header, in this machine's order).
bool walTaken(const State &catalogue)
{
    if (catalogue.shm.empty())
        return false;
    quint32 lastFrame = 0;
    std::memcpy(&lastFrame, static_cast<const char *>(catalogue.shm.front()) + 16, sizeof lastFrame);
    return lastFrame > 0;
}

// What the verdicts make of the catalogue as SQLite sees it now. `missed`: a read already found a
// page that nobody holds; `pageBytes`: the size of the pages SQLite counts, where it told it.
std::optional<ReadFailure> judge(State &s, bool missed, qint64 pageBytes)
{
    const PrivateVfs::Vfs &vfs = *s.vfs;
    const Content &c = *s.content;
    Seen seen;
    seen.sizeOnDisk = c.sizeOnDisk;
    seen.size = c.size;
    seen.heldUpTo = heldUpTo(s);
    seen.missed = missed;
    // The header SQLite reads, unless it reads it in -wal, which counts the pages.
    char header[100];
    const Got got = fill(s, header, sizeof header, 0);
    seen.database = walTaken(s) || (got != Got::DiskError && databaseHeader(QByteArrayView(header, 100)));
    if (!walTaken(s) && got == Got::All)
        seen.pages = pagesOf(QByteArrayView(header, 100), c.size);
    if (pageBytes >= 0)
        seen.pages.bytes = pageBytes;
    char onDisk[100];
    const QByteArrayView own = s.readDisk(onDisk, sizeof onDisk, 0) == SQLITE_OK ? QByteArrayView(onDisk, 100) : QByteArrayView();
    if (!vfs.journalPath.isEmpty()) {
        seen.journal = vfs.journalPath;
        const Pages counted = pagesOf(own, c.sizeOnDisk);
        seen.fileHoldsItsCount = counted.bytes >= 0 && c.sizeOnDisk >= counted.bytes;
    }
    if (walTaken(s)) {
        seen.wal = vfs.walPath;
        seen.walPageSize = vfs.walPageSize;
        seen.filePageSize = pageSizeOf(own);
    }
    return judgeCatalogue(seen, vfs.shown);
}

// Whether the catalogue SQLite sees is whole; the failure kept where not.
bool whole(State &s, bool missed, qint64 pageBytes = -1)
{
    std::optional<ReadFailure> failure = judge(s, missed, pageBytes);
    if (failure)
        s.vfs->fail(std::move(*failure));
    return !failure;
}

// A read of the catalogue that the files do not hold whole: the system's error kept, or what the
// verdicts make of the catalogue. False where SQLite is to go no further.
bool catalogueNotHeld(State &s, Got got)
{
    if (got != Got::DiskError)
        return whole(s, true);
    s.failedOnDisk();
    return false;
}

int fileClose(sqlite3_file *f)
{
    State *s = reinterpret_cast<File *>(f)->state;
    if (s->vfs->catalogue == s)
        s->vfs->catalogue = nullptr;
    delete s;
    return SQLITE_OK;
}

int fileRead(sqlite3_file *f, void *out, int amount, sqlite3_int64 offset)
{
    State &s = stateOf(f);
    const Got got = fill(s, static_cast<char *>(out), amount, offset);
    if (got == Got::DiskError) {
        s.failedOnDisk();
        return SQLITE_IOERR_READ;
    }
    // A page of the catalogue that nobody holds is never read as zeros, unless it is no database.
    if (s.kind == Kind::Catalogue && got != Got::All && !catalogueNotHeld(s, got))
        return SQLITE_CORRUPT;
    return got == Got::PastEnd ? SQLITE_IOERR_SHORT_READ : SQLITE_OK;
}

int fileWrite(sqlite3_file *f, const void *in, int amount, sqlite3_int64 offset)
{
    State &s = stateOf(f);
    Content &c = *s.content;
    const char *from = static_cast<const char *>(in);
    // Undoing a change, SQLite makes the file as long as the -journal says it was by writing a last
    // page of zeros there, once it has said that size: a page nobody holds, unless the -journal
    // holds it and SQLite writes it again.
    const bool onlyLonger = s.sizeHint == offset + amount && offset >= c.size
                            && std::all_of(from, from + amount, [](char b) { return b == 0; });
    s.sizeHint = -1;
    for (qint64 at = offset; at < offset + amount;) {
        const qint64 block = at / blockSize;
        const qint64 start = block * blockSize;
        const qint64 end = std::min<qint64>(offset + amount, start + blockSize);
        std::vector<char> &bytes = c.blocks[block];
        if (bytes.empty()) {
            bytes.assign(std::size_t(blockSize), 0);
            // The disk's bytes of a block the write covers only in part.
            const qint64 fromDisk = at > start || end < start + blockSize
                                        ? std::clamp<qint64>(std::min(c.visible, c.size) - start, 0, blockSize)
                                        : 0;
            if (fromDisk > 0) {
                const int rc = s.readDisk(bytes.data(), fromDisk, start);
                if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) {
                    c.blocks.erase(block);
                    s.failedOnDisk();
                    return SQLITE_IOERR_WRITE;
                }
            }
        }
        std::memcpy(bytes.data() + (at - start), from + (at - offset), std::size_t(end - at));
        if (onlyLonger)
            c.unheld.insert(block);
        else
            c.unheld.erase(block);
        at = end;
    }
    c.size = std::max<qint64>(c.size, offset + amount);
    return SQLITE_OK;
}

int fileTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    Content &c = *stateOf(f).content;
    c.size = size;
    c.visible = std::min<qint64>(c.visible, size);
    const qint64 kept = (size + blockSize - 1) / blockSize;
    c.blocks.erase(c.blocks.lower_bound(kept), c.blocks.end());
    c.unheld.erase(c.unheld.lower_bound(kept), c.unheld.end());
    if (const auto last = c.blocks.find(size / blockSize); last != c.blocks.end())
        std::fill(last->second.begin() + (size % blockSize), last->second.end(), 0);
    return SQLITE_OK;
}

int fileSync(sqlite3_file *, int)
{
    return SQLITE_OK;
}

int fileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    *size = stateOf(f).content->size;
    return SQLITE_OK;
}

// The catalogue's lock on disk goes no further than SQLite's shared lock, which keeps a program
// that respects it from writing while the file is read. What SQLite takes beyond it, to undo a
// change, guards only what it writes here.
int fileLock(sqlite3_file *f, int level)
{
    State &s = stateOf(f);
    if (s.kind == Kind::Catalogue && s.disk && level >= SQLITE_LOCK_SHARED && !s.sharedOnDisk) {
        if (const int rc = s.disk->pMethods->xLock(s.disk, SQLITE_LOCK_SHARED); rc != SQLITE_OK)
            return rc;
        s.sharedOnDisk = true;
    }
    return SQLITE_OK;
}

int fileUnlock(sqlite3_file *f, int level)
{
    State &s = stateOf(f);
    if (level == SQLITE_LOCK_NONE && s.sharedOnDisk) {
        s.disk->pMethods->xUnlock(s.disk, SQLITE_LOCK_NONE);
        s.sharedOnDisk = false;
    }
    return SQLITE_OK;
}

int fileCheckReservedLock(sqlite3_file *f, int *reserved)
{
    State &s = stateOf(f);
    if (s.kind == Kind::Catalogue && s.disk)
        return s.disk->pMethods->xCheckReservedLock(s.disk, reserved);
    *reserved = 0;
    return SQLITE_OK;
}

int fileControl(sqlite3_file *f, int op, void *argument)
{
    if (op == SQLITE_FCNTL_SIZE_HINT) {
        stateOf(f).sizeHint = *static_cast<const sqlite3_int64 *>(argument);
        return SQLITE_OK;
    }
    return SQLITE_NOTFOUND;
}

int fileSectorSize(sqlite3_file *)
{
    return 4096;
}

int fileDeviceCharacteristics(sqlite3_file *f)
{
    State &s = stateOf(f);
    return s.disk ? s.disk->pMethods->xDeviceCharacteristics(s.disk) : 0;
}

// The index of -wal, in this process's memory: SQLite builds it from -wal, as when no -shm is there.
int shmMap(sqlite3_file *f, int region, int regionSize, int extend, void volatile **out)
{
    State &s = stateOf(f);
    if (std::size_t(region) >= s.shm.size()) {
        if (!extend) {
            *out = nullptr;
            return SQLITE_OK;
        }
        while (s.shm.size() <= std::size_t(region)) {
            void *bytes = sqlite3_malloc(regionSize);
            if (!bytes)
                return SQLITE_NOMEM;
            std::memset(bytes, 0, std::size_t(regionSize));
            s.shm.push_back(bytes);
        }
    }
    *out = s.shm[std::size_t(region)];
    return SQLITE_OK;
}

int shmLock(sqlite3_file *, int, int, int)
{
    return SQLITE_OK;
}

void shmBarrier(sqlite3_file *)
{
    std::atomic_thread_fence(std::memory_order_seq_cst);
}

int shmUnmap(sqlite3_file *f, int)
{
    State &s = stateOf(f);
    for (void *region : s.shm)
        sqlite3_free(region);
    s.shm.clear();
    return SQLITE_OK;
}

const sqlite3_io_methods methods = {
    2,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    shmMap,
    shmLock,
    shmBarrier,
    shmUnmap,
    nullptr,
    nullptr,
};

PrivateVfs::Vfs &vfsOf(sqlite3_vfs *vfs)
{
    return *static_cast<PrivateVfs::Vfs *>(vfs->pAppData);
}

// The content of a file SQLite opens for the first time: the file on disk, when there is one that
// can be read, or a new one in memory. Null, with the failure kept, for one that cannot be read.
std::shared_ptr<Content> firstSight(PrivateVfs::Vfs &vfs, Kind kind, const char *name, const QString &path, int flags)
{
    const FileSeen seen = seeFile(name);
    const bool side = kind != Kind::Catalogue;
    if (std::optional<ReadFailure> refused = judgeFile(seen, side, side ? path : vfs.shown)) {
        vfs.fail(std::move(*refused));
        return nullptr;
    }
    if (seen.error != 0)
        return flags & SQLITE_OPEN_CREATE ? std::make_shared<Content>() : nullptr;
    auto content = std::make_shared<Content>();
    content->onDisk = true;
    content->visible = content->size = content->sizeOnDisk = seen.size;
    return content;
}

// Whether a -journal SQLite is to read is SQLite's; a disk that fails to tell is told where
// SQLite reads it. Whatever a -wal holds is SQLite's to judge: one whose header is not SQLite's
// whole (zeros a crash left in it, another program's bytes, a header torn as it was written) it
// reads as holding nothing.
bool journalOnDiskIsSQLites(State &s)
{
    char head[8] = {};
    const qint64 want = std::min<qint64>(s.content->size, sizeof head);
    const int rc = s.readDisk(head, want, 0);
    return (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) || journalIsSQLites(QByteArrayView(head, want), s.content->size);
}

// The page size the header of a -wal gives (bytes 8 to 11); 0 where it cannot be read.
qint64 walPageSize(State &s)
{
    char header[12];
    if (s.readDisk(header, sizeof header, 0) != SQLITE_OK)
        return 0;
    const auto *b = reinterpret_cast<const unsigned char *>(header + 8);
    return qint64(quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3]);
}

int vfsOpen(sqlite3_vfs *v, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    PrivateVfs::Vfs &vfs = vfsOf(v);
    f->pMethods = nullptr;
    auto state = std::make_unique<State>();
    state->vfs = &vfs;
    state->kind = kindOf(flags);
    constexpr int onDiskKinds = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL | SQLITE_OPEN_SUPER_JOURNAL;
    if (!name || !(flags & onDiskKinds)) {
        state->content = std::make_shared<Content>();
    } else {
        state->path = shownPath(name);
        std::shared_ptr<Content> &slot = vfs.contents[name];
        if (slot && slot->deleted) {
            if (!(flags & SQLITE_OPEN_CREATE))
                return SQLITE_CANTOPEN;
            slot = std::make_shared<Content>(); // made anew, here
        } else if (!slot) {
            slot = firstSight(vfs, state->kind, name, state->path, flags);
            if (!slot) {
                vfs.contents.erase(name);
                return SQLITE_CANTOPEN;
            }
        }
        state->content = slot;
        if (slot->onDisk && state->kind != Kind::Catalogue) {
            // What is opened is what was looked at: a pipe put in its place since would make a read wait.
            state->fd = openToRead(name);
            struct stat st = {};
            const FileSeen seen = state->fd < 0 ? FileSeen{errno}
                                  : ::fstat(state->fd, &st) != 0 ? FileSeen{errno}
                                                                 : FileSeen{0, st.st_mode, st.st_size};
            if (std::optional<ReadFailure> refused = judgeFile(seen, true, state->path); refused || seen.error) {
                vfs.fail(refused ? std::move(*refused) : ReadFailure{What::SideDiskError, state->path, seen.error});
                return SQLITE_CANTOPEN;
            }
        } else if (slot->onDisk) {
            state->disk = static_cast<sqlite3_file *>(sqlite3_malloc(vfs.system->szOsFile));
            if (!state->disk)
                return SQLITE_NOMEM;
            std::memset(state->disk, 0, std::size_t(vfs.system->szOsFile));
            int opened = 0;
            if (const int rc = vfs.system->xOpen(vfs.system, name, state->disk, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY, &opened);
                rc != SQLITE_OK) {
                vfs.fail(What::DiskError, vfs.shown, errno);
                return rc;
            }
        }
        if (slot->onDisk && state->kind == Kind::Journal) {
            if (!journalOnDiskIsSQLites(*state)) {
                vfs.fail(What::SideNotSQLite, state->path);
                return SQLITE_CANTOPEN;
            }
            vfs.journalPath = state->path;
        }
        if (slot->onDisk && state->kind == Kind::Wal) {
            vfs.walPath = state->path;
            vfs.walPageSize = walPageSize(*state);
        }
    }
    if (state->kind == Kind::Catalogue)
        vfs.catalogue = state.get();
    reinterpret_cast<File *>(f)->state = state.release();
    f->pMethods = &methods;
    if (outFlags)
        *outFlags = flags;
    return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs *v, const char *name, int)
{
    std::shared_ptr<Content> &slot = vfsOf(v).contents[name];
    slot = std::make_shared<Content>();
    slot->deleted = true;
    return SQLITE_OK;
}

int vfsAccess(sqlite3_vfs *v, const char *name, int flags, int *result)
{
    PrivateVfs::Vfs &vfs = vfsOf(v);
    if (const auto known = vfs.contents.find(name); known != vfs.contents.end()) {
        *result = !known->second->deleted;
        return SQLITE_OK;
    }
    // Whatever is on disk SQLite may write: here.
    return vfs.system->xAccess(vfs.system, name, flags == SQLITE_ACCESS_READWRITE ? SQLITE_ACCESS_EXISTS : flags, result);
}

// What the VFS leaves to the system's: a call of one of its methods, on it.
template<auto Method>
struct Forward;

template<typename Result, typename... Arguments, Result (*sqlite3_vfs::*Method)(sqlite3_vfs *, Arguments...)>
struct Forward<Method>
{
    static Result call(sqlite3_vfs *v, Arguments... arguments)
    {
        sqlite3_vfs *system = vfsOf(v).system;
        return (system->*Method)(system, arguments...);
    }
};

std::atomic<int> instances{0};

} // namespace

PrivateVfs::PrivateVfs(const QString &shown)
    : m_vfs(std::make_unique<Vfs>())
{
    Vfs &v = *m_vfs;
    v.system = sqlite3_vfs_find(nullptr);
    v.name = "arcilex-privado-" + std::to_string(++instances);
    v.shown = shown;
    sqlite3_vfs &s = v.vfs;
    s.iVersion = 2;
    s.szOsFile = int(sizeof(File));
    // A program folder deep in folders (past the 512 bytes of the system's VFS) is read as any
    // other, up to what the system itself opens.
    s.mxPathname = std::max(v.system->mxPathname, PATH_MAX);
    s.zName = v.name.c_str();
    s.pAppData = &v;
    s.xOpen = vfsOpen;
    s.xDelete = vfsDelete;
    s.xAccess = vfsAccess;
    s.xFullPathname = Forward<&sqlite3_vfs::xFullPathname>::call;
    s.xDlOpen = Forward<&sqlite3_vfs::xDlOpen>::call;
    s.xDlError = Forward<&sqlite3_vfs::xDlError>::call;
    s.xDlSym = Forward<&sqlite3_vfs::xDlSym>::call;
    s.xDlClose = Forward<&sqlite3_vfs::xDlClose>::call;
    s.xRandomness = Forward<&sqlite3_vfs::xRandomness>::call;
    s.xSleep = Forward<&sqlite3_vfs::xSleep>::call;
    s.xCurrentTime = Forward<&sqlite3_vfs::xCurrentTime>::call;
    s.xGetLastError = Forward<&sqlite3_vfs::xGetLastError>::call;
    s.xCurrentTimeInt64 = Forward<&sqlite3_vfs::xCurrentTimeInt64>::call; // the system's is of version 2 or later
    sqlite3_vfs_register(&s, 0);
}

PrivateVfs::~PrivateVfs()
{
    sqlite3_vfs_unregister(&m_vfs->vfs);
}

const char *PrivateVfs::vfsName() const
{
    return m_vfs->name.c_str();
}

const std::optional<ReadFailure> &PrivateVfs::failure() const
{
    return m_vfs->failure;
}

bool PrivateVfs::walRead() const
{
    return m_vfs->catalogue && walTaken(*m_vfs->catalogue);
}

bool PrivateVfs::readCatalogue(qint64 offset, char *out, qint64 size)
{
    State *s = m_vfs->catalogue;
    if (!s) {
        m_vfs->fail(What::Unreadable, m_vfs->shown);
        return false;
    }
    constexpr qint64 chunk = 1 << 20;
    for (qint64 at = 0; at < size; at += chunk) {
        if (const Got got = fill(*s, out + at, std::min(chunk, size - at), offset + at); got != Got::All && !catalogueNotHeld(*s, got))
            return false;
    }
    return true;
}

bool PrivateVfs::catalogueWhole(qint64 pageBytes)
{
    State *s = m_vfs->catalogue;
    return !s || whole(*s, false, pageBytes);
}

QByteArray PrivateVfs::headerOnDisk()
{
    State *s = m_vfs->catalogue;
    if (!s || !s->disk)
        return {};
    QByteArray header(100, '\0');
    const int rc = s->readDisk(header.data(), header.size(), 0);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) {
        s->failedOnDisk();
        return {};
    }
    // A file shorter than a header: what it holds of one.
    if (rc == SQLITE_IOERR_SHORT_READ)
        header.truncate(std::min<qint64>(header.size(), s->content->sizeOnDisk));
    return header;
}

} // namespace db::read
