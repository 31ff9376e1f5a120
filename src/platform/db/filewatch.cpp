/*
 * Notices that another program changed the file under an open connection. start() keeps a stamp
 * and a SHA-1 of the content; state() compares stamps first, hashes only when the size still
 * matches, and has classify() look into content that differs. The last verdict is kept with its
 * stamp, so an unmoved file is not looked into twice.
 */
#include "platform/db/filewatch.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace db {

void FileWatch::start(sqlite3 *db, const QString &path)
{
    stop();
    m_db = db;
    m_path = path;
    const std::optional<Stamp> now = stamp();
    if (!now) {
        m_db = nullptr; // nothing to compare with: every look finds it unchanged
        return;
    }
    // If the digest comes back empty, watching still works, but then any moved stamp goes to
    // classify(), since there is no content to compare.
    m_kept = *now;
    m_digest = digest();
}

void FileWatch::stop()
{
    m_db = nullptr;
    m_path.clear();
    m_kept = {};
    m_digest.clear();
    m_seen = {};
    m_seenState = FileState::Unchanged;
}

std::optional<FileWatch::Stamp> FileWatch::stamp()
{
    struct stat st{};
    if (::stat(QFile::encodeName(m_path).constData(), &st) != 0)
        return std::nullopt;
    Stamp s;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

QByteArray FileWatch::digest()
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return {};
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (sqlite3_int64 at = 0; at < size; at += chunk.size()) {
        const int n = int(std::min<sqlite3_int64>(chunk.size(), size - at));
        // A read that comes up short is an error to SQLite, so a file cut while it is hashed gives
        // no digest rather than one of part of it. A file of 150000 bytes is read as 65536, 65536
        // and 18928.
        if (file->pMethods->xRead(file, chunk.data(), n, at) != SQLITE_OK)
            return {};
        hash.addData(QByteArrayView(chunk.constData(), n));
    }
    return hash.result();
}

FileState FileWatch::state()
{
    if (!m_db)
        return FileState::Unchanged;
    const std::optional<Stamp> now = stamp();
    // Gone from its name, or another file moved there: the connection still reads its own.
    if (!now || now->device != m_kept.device || now->inode != m_kept.inode)
        return FileState::Unchanged;
    if (*now == m_kept)
        return FileState::Unchanged;
    // A default stamp has size -1, which no real file has, so this cannot match before a first
    // verdict is stored.
    if (*now == m_seen)
        return m_seenState;
    FileState s = FileState::Unchanged;
    // Keeping the new stamp lets later looks stop at the comparison with m_kept, without hashing
    // again.
    if (now->size == m_kept.size && !m_digest.isEmpty() && digest() == m_digest)
        m_kept = *now; // the same bytes
    else
        s = now->size == 0 ? FileState::Emptied : classify(m_path);
    m_seen = *now;
    m_seenState = s;
    return s;
}

FileState FileWatch::classify(const QString &path)
{
    if (QFile(path).size() == 0)
        return FileState::Emptied;
    sqlite3 *handle = nullptr;
    FileState s = FileState::Damaged;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        int rc = sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            // The first row is enough: it is "ok" for a whole database and otherwise tells of a
            // problem.
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW)
                s = qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)), "ok") == 0
                        ? FileState::Replaced
                        : FileState::Damaged;
        }
        // A lock held by another program stops the check without showing damage, so it counts as
        // Replaced.
        if (rc != SQLITE_OK && rc != SQLITE_ROW) {
            switch (sqlite3_extended_errcode(handle) & 0xff) {
            case SQLITE_NOTADB: s = FileState::NotADatabase; break;
            case SQLITE_BUSY:
            case SQLITE_LOCKED: s = FileState::Replaced; break;
            default: s = FileState::Damaged; break;
            }
        }
        sqlite3_finalize(stmt);
    }
    // A failed open can still leave a handle to release, and closing null does nothing.
    sqlite3_close(handle);
    return s;
}

} // namespace db
