#include "platform/db/privatevfs.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace db::read {

namespace {

using What = ReadFailure::What;

// What SQLite writes is kept in blocks of the smallest page: a block is held whole or not at all.
constexpr qint64 blockSize = 512;

// SQLite's lock page: the page that holds byte 1 GiB of a database, which it never writes or reads.
constexpr qint64 lockPageStart = qint64(1) << 30;
constexpr qint64 largestPageSize = 65536;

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
};

struct State;

// What SQLite holds of an open file: the pointer to its state follows SQLite's own part.
struct File
{
    sqlite3_file base;
    State *state;
};

quint32 bigEndian32(const unsigned char *b)
{
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

// The page count of a database header where SQLite trusts it: not 0, and written with the change
// counter (bytes 24 to 27 equal to 92 to 95). 0 where it does not.
qint64 trustedPageCount(const char *header)
{
    const auto *h = reinterpret_cast<const unsigned char *>(header);
    return std::memcmp(h + 24, h + 92, 4) == 0 ? bigEndian32(h + 28) : 0;
}

std::atomic<SideFileRead> sideFileRead{nullptr};

} // namespace

qint64 pageSizeOf(const char *header)
{
    const auto *h = reinterpret_cast<const unsigned char *>(header);
    const quint32 field = quint32(h[16]) << 8 | h[17];
    const qint64 size = field == 1 ? largestPageSize : field;
    return size >= 512 && size <= largestPageSize && (size & (size - 1)) == 0 ? size : 0;
}

void setSideFileRead(SideFileRead read)
{
    sideFileRead = read;
}

struct PrivateVfs::Vfs
{
    sqlite3_vfs vfs{};
    sqlite3_vfs *system = nullptr;
    std::string name;
    QString shown;
    std::map<std::string, std::shared_ptr<Content>> contents;
    std::optional<ReadFailure> failure;
    bool journalRead = false;
    QString journalPath;
    State *catalogue = nullptr;

    void fail(What what, const QString &file, int error = 0, const QString &detail = {})
    {
        if (!failure)
            failure = ReadFailure{what, file, error, detail};
    }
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
    int diskError = 0; // errno of the last read from disk that failed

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
        const SideFileRead read = sideFileRead.load();
        qint64 done = 0;
        while (fd >= 0 && done < size) {
            const ssize_t got = read ? read(fd, out + done, std::size_t(size - done), off_t(offset + done))
                                     : ::pread(fd, out + done, std::size_t(size - done), off_t(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                diskError = errno;
                return SQLITE_IOERR_READ;
            }
            if (got == 0)
                break;
            done += got;
        }
        if (done < size) {
            std::memset(out + done, 0, std::size_t(size - done));
            return SQLITE_IOERR_SHORT_READ;
        }
        return SQLITE_OK;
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
bool inLockPage(State &s, qint64 from, qint64 to)
{
    if (s.kind != Kind::Catalogue || from < lockPageStart || to > lockPageStart + largestPageSize)
        return false;
    char header[100];
    const qint64 pageSize = fill(s, header, sizeof header, 0) == Got::All ? pageSizeOf(header) : 0;
    return pageSize > 0 && to <= lockPageStart + pageSize;
}

// `amount` bytes from `offset` as SQLite sees them; what is held by nobody reads as zeros. The
// lock page, which SQLite never reads, is no hole. The disk's bytes between the blocks SQLite wrote
// are read in one go.
Got fill(State &s, char *out, qint64 amount, qint64 offset)
{
    const Content &c = *s.content;
    Got got = Got::All;
    const auto hole = [&](qint64 from, qint64 to) {
        if (got == Got::All && !inLockPage(s, from, to))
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
        if (start > held && !inLockPage(s, held, start))
            break;
        held = std::max(held, start + blockSize);
    }
    if (held < c.size && inLockPage(s, held, c.size))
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

// The pages SQLite reads of the catalogue as it sees it now (after undoing -journal), by SQLite's
// rule: the page count of its header where SQLite trusts it, otherwise the file's pages, the last
// one whole. Their bytes, -1 when unknown (the count of a catalogue read through -wal is in -wal),
// and whether the header told them.
struct Pages
{
    qint64 bytes = -1;
    bool counted = false;
};

Pages pagesSQLiteReads(State &s)
{
    char header[100];
    if (walTaken(s) || fill(s, header, sizeof header, 0) != Got::All)
        return {};
    const qint64 pageSize = pageSizeOf(header);
    if (pageSize == 0)
        return {};
    if (const qint64 counted = trustedPageCount(header); counted > 0)
        return {counted * pageSize, true};
    return {(s.content->size + pageSize - 1) / pageSize * pageSize, false};
}

// Whether the file on disk holds every page its own header counts, where SQLite trusts that count.
bool holdsAllItCounts(State &s)
{
    char header[100];
    if (s.readDisk(header, sizeof header, 0) != SQLITE_OK)
        return false;
    const qint64 pageSize = pageSizeOf(header);
    const qint64 counted = trustedPageCount(header);
    return pageSize > 0 && counted > 0 && s.content->sizeOnDisk >= counted * pageSize;
}

// The one rule for a catalogue the files do not hold whole, judged on the catalogue as SQLite sees
// it: pages it reads that neither the file, -journal nor -wal holds. A file that holds fewer pages
// than its own header counts was cut short; one that holds them all leaves a -journal that claims
// more pages to blame. `missed`: a read already found a page that nobody holds. True where it is
// whole; otherwise the failure is kept.
bool judgeCatalogue(State &s, bool missed)
{
    PrivateVfs::Vfs &vfs = *s.vfs;
    const Content &c = *s.content;
    const Pages pages = pagesSQLiteReads(s);
    if (pages.bytes > largestCatalogue) {
        ReadFailure large{What::TooLarge, vfs.shown};
        large.bytes = c.sizeOnDisk;
        large.needed = pages.counted ? pages.bytes : -1;
        if (!vfs.failure)
            vfs.failure = large;
        return false;
    }
    const bool unheld = heldUpTo(s) < c.size;
    if (!missed && !unheld && pages.bytes <= c.size)
        return true;
    if (unheld && vfs.journalRead && holdsAllItCounts(s)) {
        vfs.fail(What::SideDamaged, vfs.journalPath);
        return false;
    }
    ReadFailure cut{What::CutShort, vfs.shown};
    cut.bytes = c.sizeOnDisk;
    cut.needed = pages.counted && pages.bytes > c.sizeOnDisk ? pages.bytes : -1;
    if (!vfs.failure)
        vfs.failure = cut;
    return false;
}

// A read of the catalogue that the files do not hold whole.
void catalogueNotHeld(State &s, Got got)
{
    if (got == Got::DiskError)
        s.vfs->fail(What::DiskError, s.vfs->shown, s.diskError);
    else
        judgeCatalogue(s, true);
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
    if (s.kind == Kind::Catalogue && got != Got::All) {
        catalogueNotHeld(s, got);
        return got == Got::DiskError ? SQLITE_IOERR_READ : SQLITE_CORRUPT;
    }
    switch (got) {
    case Got::All:
    case Got::Hole: return SQLITE_OK;
    case Got::PastEnd: return SQLITE_IOERR_SHORT_READ;
    case Got::DiskError: break;
    }
    s.vfs->fail(What::SideDiskError, s.path, s.diskError);
    return SQLITE_IOERR_READ;
}

int fileWrite(sqlite3_file *f, const void *in, int amount, sqlite3_int64 offset)
{
    State &s = stateOf(f);
    Content &c = *s.content;
    const char *from = static_cast<const char *>(in);
    for (qint64 at = offset; at < offset + amount;) {
        const qint64 block = at / blockSize;
        const qint64 end = std::min<qint64>(offset + amount, (block + 1) * blockSize);
        std::vector<char> &bytes = c.blocks[block];
        if (bytes.empty()) {
            bytes.assign(std::size_t(blockSize), 0);
            const qint64 start = block * blockSize;
            const qint64 fromDisk = std::clamp<qint64>(std::min(c.visible, c.size) - start, 0, blockSize);
            if (fromDisk > 0) {
                const int rc = s.readDisk(bytes.data(), fromDisk, start);
                if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) {
                    c.blocks.erase(block);
                    return SQLITE_IOERR_WRITE;
                }
            }
        }
        std::memcpy(bytes.data() + (at - block * blockSize), from + (at - offset), std::size_t(end - at));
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
    c.blocks.erase(c.blocks.lower_bound((size + blockSize - 1) / blockSize), c.blocks.end());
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

int fileControl(sqlite3_file *, int, void *)
{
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

What refusal(Kind kind, What catalogue, What side)
{
    return kind == Kind::Catalogue ? catalogue : side;
}

// The content of a file SQLite opens for the first time: the file on disk, when there is one that
// can be read, or a new one in memory. Null, with the failure kept, for one that cannot be read.
std::shared_ptr<Content> firstSight(PrivateVfs::Vfs &vfs, Kind kind, const char *name, const QString &path, int flags)
{
    struct stat st = {};
    if (::stat(name, &st) != 0) {
        if (errno == ENOENT && (flags & SQLITE_OPEN_CREATE) && kind != Kind::Catalogue)
            return std::make_shared<Content>();
        if (errno == EACCES)
            vfs.fail(refusal(kind, What::NoPermission, What::SideNoPermission), path, errno);
        else if (errno != ENOENT)
            vfs.fail(refusal(kind, What::DiskError, What::SideDiskError), path, errno);
        return nullptr;
    }
    if (!S_ISREG(st.st_mode)) {
        vfs.fail(refusal(kind, What::NotAFile, What::SideNotAFile), path);
        return nullptr;
    }
    if (::faccessat(AT_FDCWD, name, R_OK, AT_EACCESS) != 0) {
        vfs.fail(refusal(kind, What::NoPermission, What::SideNoPermission), path, errno);
        return nullptr;
    }
    auto content = std::make_shared<Content>();
    content->onDisk = true;
    content->visible = content->size = content->sizeOnDisk = st.st_size;
    return content;
}

// Whether a side file SQLite is to read is SQLite's: a -journal whose first byte is not 0 (SQLite
// reads one that starts with 0 as nothing) begins with SQLite's mark, and a -wal that holds
// anything begins with SQLite's magic number (or so much of it as it holds). Whether SQLite takes
// anything from a -wal of SQLite's (its header whole, its frames of this round) is SQLite's to
// judge: one whose header was torn it reads as holding nothing.
bool sideFileIsSQLites(State &s)
{
    const qint64 size = s.content->size;
    if (size == 0 || (s.kind != Kind::Journal && s.kind != Kind::Wal))
        return true;
    unsigned char head[8] = {};
    const int want = int(std::min<qint64>(size, sizeof head));
    if (const int rc = s.readDisk(reinterpret_cast<char *>(head), want, 0); rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        return true; // told where SQLite reads it
    if (s.kind == Kind::Journal) {
        static const unsigned char magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
        return head[0] == 0 || (size >= 8 && std::memcmp(head, magic, 8) == 0);
    }
    static const unsigned char walMagic[4] = {0x37, 0x7f, 0x06, 0x82}; // or 0x83: its last bit tells the byte order
    for (int i = 0; i < std::min(want, 4); ++i) {
        if ((i < 3 ? head[i] : head[i] & 0xFE) != walMagic[i])
            return false;
    }
    return true;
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
            state->fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            struct stat st = {};
            if (state->fd < 0 || ::fstat(state->fd, &st) != 0 || !S_ISREG(st.st_mode)) {
                if (state->fd >= 0)
                    vfs.fail(What::SideNotAFile, state->path);
                else
                    vfs.fail(errno == EACCES ? What::SideNoPermission : What::SideDiskError, state->path, errno);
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
        if (slot->onDisk) {
            if (!sideFileIsSQLites(*state)) {
                vfs.fail(What::SideNotSQLite, state->path);
                return SQLITE_CANTOPEN;
            }
            if (state->kind == Kind::Journal) {
                vfs.journalRead = true;
                vfs.journalPath = state->path;
            }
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
    s.mxPathname = v.system->mxPathname;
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
        if (const Got got = fill(*s, out + at, std::min(chunk, size - at), offset + at); got != Got::All) {
            catalogueNotHeld(*s, got);
            return false;
        }
    }
    return true;
}

bool PrivateVfs::catalogueWhole()
{
    State *s = m_vfs->catalogue;
    return !s || judgeCatalogue(*s, false);
}

qint64 PrivateVfs::catalogueSizeOnDisk() const
{
    const State *s = m_vfs->catalogue;
    return s ? s->content->sizeOnDisk : -1;
}

QByteArray PrivateVfs::headerOnDisk()
{
    State *s = m_vfs->catalogue;
    QByteArray header(100, '\0');
    if (!s || !s->disk)
        return {};
    if (const int rc = s->readDisk(header.data(), header.size(), 0); rc != SQLITE_OK) {
        if (rc != SQLITE_IOERR_SHORT_READ)
            m_vfs->fail(What::DiskError, m_vfs->shown, s->diskError);
        return {};
    }
    return header;
}

} // namespace db::read
