#include "platform/db/memorycopy.h"

#include "platform/db/diskread.h"
#include "platform/db/handle.h"
#include "platform/db/privatevfs.h"
#include "platform/db/verdict.h"
#include "platform/db/wholecheck.h"

#include <sqlite3.h>

#include <QCryptographicHash>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace db::read {

namespace {

using What = ReadFailure::What;

[[noreturn]] void fail(What what, const QString &file, int error = 0, const QString &detail = {})
{
    throw ReadError(ReadFailure{what, file, error, detail});
}

// SQLite's bytes for a database image, freed unless given away.
struct Bytes
{
    unsigned char *data = nullptr;
    Bytes() = default;
    Bytes(const Bytes &) = delete;
    Bytes &operator=(const Bytes &) = delete;
    ~Bytes() { sqlite3_free(data); }
};

// Where the link at `name` leads, where it is one: the place it names, taken from its folder.
QString linkTarget(const QByteArray &name)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(name.constData(), target.data(), std::size_t(target.size()));
    if (n < 0)
        return {};
    target.truncate(n);
    if (!target.startsWith('/'))
        target = name.left(name.lastIndexOf('/') + 1) + target;
    return shownPath(target);
}

// What the file is before SQLite opens it: a regular file the user may read, not empty. Its first
// 100 bytes as the disk holds them (fewer in a shorter file), to tell whether it changed; what
// they are is SQLite's to judge, as a -journal or -wal beside it may hold them anew.
QByteArray look(const QString &shown, const QByteArray &name)
{
    const auto refuse = [&](const FileSeen &seen) {
        if (std::optional<ReadFailure> refused = judgeFile(seen, false, shown)) {
            if (refused->what == What::Missing)
                refused->target = linkTarget(name);
            throw ReadError(*refused);
        }
    };
    refuse(seeFile(name));
    // Read and closed before SQLite opens it: a second handle closed later would let go of SQLite's lock.
    const int fd = openToRead(name);
    if (fd < 0)
        refuse({errno});
    QByteArray header(100, '\0');
    const qint64 got = readAt(fd, header.data(), header.size(), 0);
    const int error = errno;
    ::close(fd);
    if (got < 0)
        refuse({error});
    header.truncate(got);
    return header;
}

// Why SQLite could not go on: the first failure the VFS kept, or else what SQLite says, its words
// with it.
[[noreturn]] void refuse(const PrivateVfs &vfs, sqlite3 *db, int code, const QString &shown)
{
    // The connection's own words where the failure was its last; otherwise those of the code.
    const QString words = QString::fromUtf8(db && sqlite3_errcode(db) != SQLITE_OK ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    if (vfs.failure()) {
        ReadFailure failure = *vfs.failure();
        if (failure.detail.isEmpty())
            failure.detail = words;
        throw ReadError(failure);
    }
    throw ReadError(judgeSQLite(code, words, shown));
}

int waitForLock(void *schedule, int)
{
    auto &s = *static_cast<Schedule *>(schedule);
    if (s.over())
        return 0;
    s.pause(5'000'000);
    return 1;
}

qint64 pragma(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

// SQLite reads a file in WAL mode where its read version (byte 19) is 2, whatever its write
// version (byte 18); a copy in memory keeps no -wal and reads as a file of the rollback journal.
void asRollbackJournal(unsigned char *image, qint64 size)
{
    if (size >= 20 && image[19] == 2)
        image[18] = image[19] = 1;
}

class Reader
{
public:
    Reader(const QString &shown, const QByteArray &file)
        : m_shown(shown)
        , m_file(file)
    {
    }

    // The image of the file, or nothing when it changed during the read.
    std::optional<MemoryCopy> readOnce(Schedule &schedule)
    {
        const QByteArray header = look(m_shown, m_file);
        PrivateVfs vfs(m_shown);
        Handle source;
        if (const int rc = sqlite3_open_v2(m_file.constData(), &source.db, SQLITE_OPEN_READWRITE, vfs.vfsName());
            rc != SQLITE_OK)
            refuse(vfs, source.db, source.db ? sqlite3_extended_errcode(source.db) : rc, m_shown);
        sqlite3_db_config(source.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        tempInMemory(source.db);
        sqlite3_busy_handler(source.db, waitForLock, &schedule);
        // One read under SQLite's shared lock, which a program that writes with SQLite waits for.
        // SQLite reads the header, undoes a half-saved change or reads -wal here. What it takes for
        // damage or for no database may be a catalogue the files do not hold whole: the VFS judges.
        if (sqlite3_exec(source.db, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const int code = sqlite3_extended_errcode(source.db);
            if ((code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB)
                vfs.catalogueWhole();
            refuse(vfs, source.db, code, m_shown);
        }
        const qint64 pageSize = pragma(source.db, "PRAGMA page_size");
        const qint64 pages = pragma(source.db, "PRAGMA page_count");
        if (pageSize <= 0 || pages < 0)
            refuse(vfs, source.db, sqlite3_extended_errcode(source.db), m_shown);
        const qint64 size = pages * pageSize;
        if (!vfs.catalogueWhole(size))
            throw ReadError(*vfs.failure());

        Handle copy;
        unsigned char *image = vfs.walRead() ? backUp(vfs, source.db, pageSize, size, copy) : copyPages(vfs, size, copy);
        if (const QByteArray now = vfs.headerOnDisk(); now != header) {
            if (vfs.failure())
                throw ReadError(*vfs.failure());
            return std::nullopt;
        }
        sqlite3_exec(source.db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(std::exchange(source.db, nullptr));

        MemoryCopy result;
        result.digest = QCryptographicHash::hash(QByteArrayView(image, size), QCryptographicHash::Sha1);
        asRollbackJournal(image, size);
        sqlite3_db_release_memory(copy.db); // pages cached before the change above are read again
        if (const std::optional<QString> damage = damageIn(image, size))
            fail(What::Damaged, m_shown, 0, *damage);
        result.db = std::exchange(copy.db, nullptr);
        return result;
    }

private:
    // The file's pages as SQLite sees them (a half-saved change undone), as the copy: read where
    // they lie.
    unsigned char *copyPages(PrivateVfs &vfs, qint64 size, Handle &copy)
    {
        Bytes bytes;
        bytes.data = static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(std::max<qint64>(size, 1))));
        if (!bytes.data)
            fail(What::NoMemory, m_shown);
        if (!vfs.readCatalogue(0, reinterpret_cast<char *>(bytes.data), size))
            throw ReadError(*vfs.failure());
        openCopy(copy);
        unsigned char *image = bytes.data;
        if (sqlite3_deserialize(copy.db, "main", std::exchange(bytes.data, nullptr), size, size,
                                SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY)
            != SQLITE_OK)
            fail(What::NoMemory, m_shown);
        readInPlace(copy.db, size);
        return image;
    }

    // What SQLite reads through -wal, copied page by page into the copy.
    unsigned char *backUp(PrivateVfs &vfs, sqlite3 *source, qint64 pageSize, qint64 size, Handle &copy)
    {
        openCopy(copy);
        auto *room = static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(std::max<qint64>(size, 1))));
        if (!room || sqlite3_deserialize(copy.db, "main", room, 0, std::max<qint64>(size, 1),
                                         SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE)
                         != SQLITE_OK)
            fail(What::NoMemory, m_shown);
        sqlite3_int64 limit = std::max<qint64>(size, 1);
        sqlite3_file_control(copy.db, "main", SQLITE_FCNTL_SIZE_LIMIT, &limit);
        sqlite3_exec(copy.db, QByteArray("PRAGMA page_size = " + QByteArray::number(pageSize)).constData(), nullptr,
                     nullptr, nullptr);
        sqlite3_backup *backup = sqlite3_backup_init(copy.db, "main", source, "main");
        if (!backup)
            fail(What::NoMemory, m_shown, 0, QString::fromUtf8(sqlite3_errmsg(copy.db)));
        const int stepped = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (stepped != SQLITE_DONE)
            refuse(vfs, source, sqlite3_extended_errcode(source) != SQLITE_OK ? sqlite3_extended_errcode(source) : stepped,
                   m_shown);
        sqlite3_int64 held = 0;
        unsigned char *image = sqlite3_serialize(copy.db, "main", &held, SQLITE_SERIALIZE_NOCOPY);
        if (!image || held != size)
            fail(What::Unreadable, m_shown, 0, u"copia de %1 bytes, no %2"_s.arg(held).arg(size));
        readInPlace(copy.db, size);
        return image;
    }

    void openCopy(Handle &copy)
    {
        if (sqlite3_open_v2(":memory:", &copy.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            fail(What::NoMemory, m_shown);
        tempInMemory(copy.db);
    }

    // Pages are read where they lie instead of being copied again.
    static void readInPlace(sqlite3 *copy, qint64 size)
    {
        sqlite3_exec(copy, QByteArray("PRAGMA mmap_size = " + QByteArray::number(size)).constData(), nullptr, nullptr,
                     nullptr);
    }

    QString m_shown;
    QByteArray m_file;
};

// The file a link leads to, by its bytes; the path itself where it leads nowhere (look() tells why).
QByteArray target(const QByteArray &path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : path;
}

} // namespace

MemoryCopy copyToMemory(const QByteArray &path, const Rules &rules, Clock &clock)
{
    const QString shown = shownPath(path);
    // SQLite reads a link's target and keeps its files beside the target.
    const QByteArray file = target(path);
    // Where the catalogue is a link that leads to a file, failures name that file too.
    struct stat st = {};
    const bool link = file != path && ::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode);
    Reader reader(shown, file);
    // The copy of the last read, closed unless it is the one given.
    Handle kept;
    QByteArray digest;
    try {
        readWhenQuiet(shown, clock, rules, [&file] { return stateOf(file); }, [&](Schedule &schedule) {
            sqlite3_close(std::exchange(kept.db, nullptr));
            std::optional<MemoryCopy> image = reader.readOnce(schedule);
            if (!image)
                return false;
            kept.db = image->db;
            digest = image->digest;
            return true;
        });
    } catch (const ReadError &e) {
        if (!link || !e.failure().target.isEmpty())
            throw;
        ReadFailure failure = e.failure();
        failure.target = shownPath(file);
        throw ReadError(failure);
    }
    return MemoryCopy{std::exchange(kept.db, nullptr), digest};
}

} // namespace db::read
