#include "platform/db/fileread.h"

#include "platform/db/database.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace db::fileread {

namespace {

using Clock = std::chrono::steady_clock;

// How long a file whose read failed is watched for another program's writes before the failure is told.
constexpr int settleMs = 100;

// What tells one content of a file from another on disk. A plain copy over the file takes no lock:
// a change of any of these between the start and the end of a read means the read may be torn.
struct Stamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modified = 0; // ns
    qint64 changed = 0;  // ns
    bool operator==(const Stamp &) const = default;
};

Stamp stampOf(const QString &path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true,
            st.st_dev,
            st.st_ino,
            st.st_size,
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A connection, or the copy, that closes itself.
struct Handle
{
    sqlite3 *db = nullptr;
    Handle() = default;
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle() { sqlite3_close(db); }
};

} // namespace

QString readFailure(int code)
{
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
        return u"el archivo está dañado"_s;
    case SQLITE_NOTADB:
        return u"el archivo no es una base de datos"_s;
    case SQLITE_IOERR:
        return u"el disco no ha dejado leer el archivo"_s;
    case SQLITE_CANTOPEN:
        return u"no se puede abrir el archivo"_s;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return u"no hay permiso para leer el archivo"_s;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return u"otro programa tiene la base de datos bloqueada; inténtelo de nuevo"_s;
    case SQLITE_NOMEM:
        return u"no hay memoria suficiente"_s;
    default:
        return {};
    }
}

namespace {

Error readError(int code, const QString &path, const QString &engine)
{
    if ((code & 0xff) == SQLITE_NOTADB)
        return Error(u"El archivo %1 no es una base de datos válida."_s.arg(path));
    if (const QString reason = readFailure(code); !reason.isEmpty())
        return Error(u"No se puede leer la base de datos %1: %2."_s.arg(shownPath(path), reason));
    return Error(u"El archivo %1 no es una base de datos válida."_s.arg(path), u"SQLite: "_s + engine);
}

Error damaged(const QString &path, const QString &engine)
{
    return Error(u"No se puede leer la base de datos %1: el archivo está dañado."_s.arg(shownPath(path)),
                 u"SQLite: "_s + engine);
}

// A file in SQLite's WAL mode: its header says so (bytes 18 and 19, the versions that write and read
// it, are 2).
bool isWal(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.startsWith(QByteArrayView("SQLite format 3\0", 16)) && header[18] == 2
        && header[19] == 2;
}

// How the file is read.
enum class Way {
    InPlace,     // by SQLite, with its locks: waits for a program that writes it
    AsIs,        // a WAL file with nothing waiting in -wal, as a file nothing changes: SQLite makes no -wal or -shm
    ThroughWal,  // a WAL file whose changes wait in -wal, through -wal and -shm
    PrivateCopy, // its changes wait in -wal and there is no -shm, which SQLite would make beside it
};

Way wayToRead(const QString &path)
{
    if (!isWal(path))
        return Way::InPlace;
    const QFileInfo wal(path + u"-wal"_s);
    if (!wal.exists() || wal.size() == 0)
        return Way::AsIs;
    const QFileInfo shm(path + u"-shm"_s);
    return shm.isFile() && shm.isReadable() ? Way::ThroughWal : Way::PrivateCopy;
}

// The SQLite error of a connection, as an Error naming `path`.
Error connectionError(sqlite3 *db, int rc, const QString &path)
{
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    return readError(code, path, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)));
}

// Bytes the SQLite connection has read through its own handle of the file: a second open of the
// file by this process would let go of the connection's lock on it. Null when it cannot read them;
// `code` is then SQLite's reason.
struct Bytes
{
    unsigned char *data = nullptr; // from sqlite3_malloc64, as a deserialized database needs
    sqlite3_int64 size = 0;
    Bytes() = default;
    Bytes(const Bytes &) = delete;
    Bytes &operator=(const Bytes &) = delete;
    ~Bytes() { sqlite3_free(data); }
    unsigned char *release() { return std::exchange(data, nullptr); }
};

sqlite3_file *handleOf(sqlite3 *db)
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return nullptr;
    return file;
}

int readAll(sqlite3 *db, Bytes &out)
{
    sqlite3_file *file = handleOf(db);
    if (!file)
        return SQLITE_IOERR;
    if (const int rc = file->pMethods->xFileSize(file, &out.size); rc != SQLITE_OK)
        return rc;
    out.data = static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(std::max<sqlite3_int64>(out.size, 1))));
    if (!out.data)
        return SQLITE_NOMEM;
    constexpr sqlite3_int64 chunk = 1 << 20;
    for (sqlite3_int64 at = 0; at < out.size; at += chunk) {
        const int n = int(std::min(chunk, out.size - at));
        if (const int rc = file->pMethods->xRead(file, out.data + at, n, at); rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

// The first 100 bytes of the file as the handle reads them now: SQLite's header, whose change
// counter every SQLite writer changes.
QByteArray headerNow(sqlite3 *db)
{
    sqlite3_file *file = handleOf(db);
    QByteArray header(100, '\0');
    if (!file || file->pMethods->xRead(file, header.data(), int(header.size()), 0) != SQLITE_OK)
        return {};
    return header;
}

// What SQLite's check of a database, or of one table and its indexes, found damaged; nothing when it
// found every page whole, and `ran` false when it could not run to its end for another reason (an
// index in a maker's order of texts, a computed column SQLite cannot work out in some row). Rows
// that break a rule their table declares (CHECK, NOT NULL) are not damage: SQLite reads them.
std::optional<QString> damageFound(sqlite3 *db, const QByteArray &sql, bool &ran)
{
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    std::optional<QString> damage;
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const QString told = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        if (!damage && told != u"ok"_s && !told.startsWith(u"CHECK constraint failed"_s) && !told.startsWith(u"NULL value in"_s))
            damage = told;
        rc = SQLITE_OK;
    }
    const int code = rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db) & 0xff;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        damage = QString::fromUtf8(sqlite3_errmsg(db));
    ran = code == SQLITE_OK || damage.has_value();
    sqlite3_finalize(stmt);
    return damage;
}

// Whether the copy is whole: SQLite's own check of every page of every table and index. Where the
// check cannot run on the whole database, each table is checked on its own; one whose check cannot
// run is left to the start-up check, which tells why it cannot be read where the program reads it.
std::optional<QString> wholeCheck(sqlite3 *db)
{
    bool ran = false;
    if (auto damage = damageFound(db, "PRAGMA integrity_check(100)", ran); ran)
        return damage;
    QList<QByteArray> tables{"sqlite_schema"};
    sqlite3_stmt *stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        tables << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        rc = SQLITE_OK;
    }
    const QString why = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        return why;
    for (QByteArray table : tables) {
        table.replace('"', "\"\"");
        if (auto damage = damageFound(db, "PRAGMA integrity_check(\"" + table + "\")", ran))
            return damage;
    }
    return std::nullopt;
}

// Copies a file's bytes into a new file of this user's.
bool copyFile(const QString &from, const QString &to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray bytes = in.read(chunk);
        if (bytes.isEmpty() && in.error() != QFileDevice::NoError)
            return false;
        if (out.write(bytes) != bytes.size())
            return false;
    }
    return out.flush();
}

class Reader
{
public:
    Reader(const QString &shown, int waitMs)
        : m_shown(shown)
        , m_deadline(Clock::now() + std::chrono::milliseconds(waitMs))
    {
    }

    Image read()
    {
        // SQLite reads a link's target and keeps its files beside the target.
        const QString target = QFileInfo(m_shown).canonicalFilePath();
        const QString file = target.isEmpty() ? m_shown : target;
        for (;;) {
            const Stamp before = stampOf(file);
            try {
                if (std::optional<Image> image = readOnce(file, before, true))
                    return *image;
            } catch (const Error &) {
                // A read that failed while the file changed failed for the change. A file that a
                // program writes bit by bit can be the same at both ends of one read, and read as a
                // file cut short or damaged: such a file changes again a moment later.
                if (stampOf(file) == before) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
                    if (stampOf(file) == before)
                        throw;
                }
            }
            if (Clock::now() >= m_deadline)
                throw Error(u"No se puede leer la base de datos %1: otro programa está escribiendo el archivo; "
                            "inténtelo de nuevo."_s.arg(shownPath(m_shown)));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    int msLeft() const
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
        return int(std::max<qint64>(left, 0));
    }

    // The image of `file`, or nothing when it changed during the read, from `before` on. `own` is
    // false for a private copy, which nothing else writes.
    std::optional<Image> readOnce(const QString &file, const Stamp &before, bool own)
    {
        // SQLite takes an empty file for an empty database.
        if (before.exists && before.size == 0)
            throw Error(u"El archivo %1 no es una base de datos válida (está vacío)."_s.arg(m_shown));
        Way way = wayToRead(file);
        if (way == Way::PrivateCopy) {
            if (own)
                return readPrivateCopy(file, u"-wal"_s, before);
            way = Way::ThroughWal; // a private copy's folder takes SQLite's files
        }
        QByteArray name = file.toUtf8();
        int flags = SQLITE_OPEN_READONLY;
        if (way == Way::AsIs) {
            name = QUrl::fromLocalFile(file).toEncoded() + "?immutable=1";
            flags |= SQLITE_OPEN_URI;
        }
        Handle source;
        if (const int rc = sqlite3_open_v2(name.constData(), &source.db, flags, nullptr); rc != SQLITE_OK) {
            const int code = source.db ? sqlite3_extended_errcode(source.db) : rc;
            const QString engine = source.db ? QString::fromUtf8(sqlite3_errmsg(source.db)) : QString::fromUtf8(sqlite3_errstr(rc));
            const QString why = readFailure(code);
            throw Error(why.isEmpty() ? u"No se puede abrir la base de datos %1."_s.arg(m_shown)
                                      : u"No se puede abrir la base de datos %1 (%2)."_s.arg(m_shown, why),
                        why.isEmpty() ? u"SQLite: "_s + engine : QString());
        }
        sqlite3_busy_timeout(source.db, msLeft());
        // One read of the file, waiting for another program's lock: the transaction keeps the file's
        // read lock until the bytes are read. SQLite reads the header lazily: this also checks that
        // the file is a database at all.
        if (sqlite3_exec(source.db, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const int code = sqlite3_extended_errcode(source.db);
            // A program ended in the middle of saving a change, and left its undo beside the file.
            if (code == SQLITE_READONLY_ROLLBACK && own) {
                sqlite3_close(std::exchange(source.db, nullptr));
                return readPrivateCopy(file, u"-journal"_s, before);
            }
            throw connectionError(source.db, code, m_shown);
        }
        Bytes bytes;
        if (const int rc = readAll(source.db, bytes); rc != SQLITE_OK)
            throw readError(rc, m_shown, QString::fromUtf8(sqlite3_errstr(rc)));
        const bool sameHeader = bytes.size >= 100 && headerNow(source.db) == QByteArrayView(bytes.data, 100);
        Handle copy;
        // Changes waiting in -wal are read through SQLite: the file's bytes do not hold them.
        if (way == Way::ThroughWal)
            backUp(source.db, copy);
        sqlite3_exec(source.db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(std::exchange(source.db, nullptr));
        if (own && (!sameHeader || stampOf(file) != before))
            return std::nullopt;

        Image image;
        image.digest = QCryptographicHash::hash(QByteArrayView(bytes.data, bytes.size), QCryptographicHash::Sha1);
        if (!copy.db)
            deserialize(bytes, copy);
        if (const std::optional<QString> problem = wholeCheck(copy.db))
            throw damaged(m_shown, *problem);
        image.db = std::exchange(copy.db, nullptr);
        return image;
    }

    // The bytes as the copy: SQLite reads them where they are.
    void deserialize(Bytes &bytes, Handle &copy)
    {
        if (sqlite3_open_v2(":memory:", &copy.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            throw Error(u"No se puede leer la base de datos %1: no hay memoria suficiente."_s.arg(shownPath(m_shown)));
        // A copy in memory keeps no -wal: it reads as a file of the rollback journal.
        if (bytes.size >= 20 && bytes.data[18] == 2 && bytes.data[19] == 2)
            bytes.data[18] = bytes.data[19] = 1;
        const sqlite3_int64 size = bytes.size;
        const int rc = sqlite3_deserialize(copy.db, "main", bytes.release(), size, size,
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
        if (rc != SQLITE_OK)
            throw connectionError(copy.db, rc, m_shown);
        // Pages are read where they lie instead of being copied again.
        sqlite3_exec(copy.db, QByteArray("PRAGMA mmap_size = " + QByteArray::number(size)).constData(), nullptr, nullptr,
                     nullptr);
    }

    // What the source's connection reads, copied page by page into a new in-memory database.
    void backUp(sqlite3 *source, Handle &copy)
    {
        // The copy takes the file's page size, which an in-memory database cannot change later.
        int pageSize = 0;
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(source, "PRAGMA page_size", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            pageSize = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        if (sqlite3_open_v2(":memory:", &copy.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            throw Error(u"No se puede leer la base de datos %1: no hay memoria suficiente."_s.arg(shownPath(m_shown)));
        if (pageSize > 0)
            sqlite3_exec(copy.db, QByteArray("PRAGMA page_size = " + QByteArray::number(pageSize)).constData(), nullptr,
                         nullptr, nullptr);
        sqlite3_backup *backup = sqlite3_backup_init(copy.db, "main", source, "main");
        if (!backup)
            throw connectionError(copy.db, sqlite3_extended_errcode(copy.db), m_shown);
        const int stepped = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (stepped != SQLITE_DONE) {
            const int code = sqlite3_extended_errcode(source) != SQLITE_OK ? sqlite3_extended_errcode(source) : stepped;
            throw readError(code, m_shown, QString::fromUtf8(sqlite3_errstr(stepped)));
        }
    }

    // The file with the file SQLite keeps beside it (`suffix`), copied into a temporary folder and
    // read there as SQLite reads them: a half-saved change undone, changes waiting in -wal written
    // into the file. The folder goes with what it holds.
    std::optional<Image> readPrivateCopy(const QString &file, const QString &suffix, const Stamp &before)
    {
        const Stamp besideBefore = stampOf(file + suffix);
        QTemporaryDir dir;
        const QString copy = dir.filePath(QFileInfo(file).fileName());
        const auto cannot = [this, &file, &suffix](const QString &why) {
            return Error(u"No se puede leer la base de datos %1: un programa dejó cambios a medio guardar en el archivo "
                         "%2, y %3."_s.arg(shownPath(m_shown), QFileInfo(file).fileName() + suffix, why));
        };
        if (!dir.isValid())
            throw cannot(u"no se ha podido crear una carpeta temporal para leerla con ellos (%1)"_s.arg(dir.errorString()));
        if (!copyFile(file, copy) || !copyFile(file + suffix, copy + suffix)) {
            if (stampOf(file) != before || stampOf(file + suffix) != besideBefore)
                return std::nullopt;
            throw cannot(u"no se ha podido copiar en la carpeta temporal %1 para leerla con ellos"_s.arg(shownPath(dir.path())));
        }
        if (stampOf(file) != before || stampOf(file + suffix) != besideBefore)
            return std::nullopt;
        // A connection that may write the copy takes the changes as SQLite would; its close leaves
        // the copy whole, with nothing beside it.
        {
            Handle settle;
            const int rc = sqlite3_open_v2(copy.toUtf8().constData(), &settle.db, SQLITE_OPEN_READWRITE, nullptr);
            if (rc != SQLITE_OK)
                throw connectionError(settle.db, rc, m_shown);
            if (sqlite3_exec(settle.db, "BEGIN; SELECT count(*) FROM sqlite_master; COMMIT", nullptr, nullptr, nullptr)
                != SQLITE_OK)
                throw connectionError(settle.db, sqlite3_extended_errcode(settle.db), m_shown);
        }
        return readOnce(copy, stampOf(copy), false);
    }

    QString m_shown;
    Clock::time_point m_deadline;
};

} // namespace

Image read(const QString &path, int waitMs)
{
    return Reader(path, waitMs).read();
}

} // namespace db::fileread
