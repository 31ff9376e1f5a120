#pragma once

// The database file as it was when the connection opened it, so that another program's change to
// it (a copy over it, a cut, an edit) is seen before the connection reads it again. The content is
// read through the connection's own handle: a process that opened and closed the file itself
// would let go of the connection's locks on it. A file moved over the name leaves the one the
// connection reads, as SQLite keeps it, untouched: no change.

#include <QByteArray>
#include <QString>

#include <optional>

struct sqlite3;

namespace db {

// What became of the file since it was opened.
enum class FileState {
    Unchanged,    // the same content
    Emptied,      // 0 bytes
    NotADatabase, // something else written over it
    Damaged,      // cut short or partly overwritten
    Replaced,     // another database, whole
};

class FileWatch
{
public:
    FileWatch() = default;
    FileWatch(const FileWatch &) = delete;
    FileWatch &operator=(const FileWatch &) = delete;

    // Takes the content of the connection's file as the one to keep.
    void start(sqlite3 *db, const QString &path);
    void stop();

    // The file's state now. One look at its size and times while they stay as they were; the
    // content is read again only when they moved (a copy of the same bytes, a change of
    // permissions, is no change) and what it holds then is looked into once for each move.
    FileState state();

    // What a file holds, read on a connection of its own: Emptied, NotADatabase, Damaged, or
    // Replaced for a whole database (also for one that another program holds locked, which it is
    // changing).
    static FileState classify(const QString &path);

    // The SHA-1 of the file's content when start() took it; empty when it could not be read.
    const QByteArray &startDigest() const { return m_digest; }

private:
    struct Stamp
    {
        quint64 device = 0, inode = 0;
        qint64 size = -1;
        qint64 modified = 0; // ns
        qint64 changed = 0;  // ns: any write or change of the file's metadata moves it
        bool operator==(const Stamp &) const = default;
    };
    std::optional<Stamp> stamp();
    QByteArray digest();

    sqlite3 *m_db = nullptr;
    QString m_path;
    Stamp m_kept;
    QByteArray m_digest;
    // The stamp last looked into and what the file was then.
    Stamp m_seen;
    FileState m_seenState = FileState::Unchanged;
};

} // namespace db
