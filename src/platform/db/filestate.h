#pragma once

// The catalogue's state on disk and the clock it is judged by: what tells one content of a file
// from another, and when it last changed. Another program that copies over the file takes no lock;
// only these tell that it wrote.

#include <QByteArray>
#include <QLatin1StringView>

#include <sys/types.h>

#include <memory>

namespace db::read {

struct Stamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modified = 0; // ns since the epoch
    qint64 changed = 0;  // ns since the epoch: any write or change of the file's attributes
    bool operator==(const Stamp &) const = default;
};

// `path` as the system names it: its bytes.
Stamp stampOf(const QByteArray &path);

// The names of SQLite's files beside a database: its name and these.
inline constexpr QLatin1StringView journalSuffix{"-journal"}; // how to undo a change left half-saved
inline constexpr QLatin1StringView walSuffix{"-wal"};         // changes not yet written into the file

inline QByteArray withSuffix(const QByteArray &path, QLatin1StringView suffix)
{
    return path + QByteArrayView(suffix.data(), suffix.size());
}

// The file with the side files SQLite reads beside it: -journal (a change left half-saved) and
// -wal (changes waiting). -shm is left out: readers of a file in WAL mode write it all the time.
struct FileState
{
    Stamp file;
    Stamp journal;
    Stamp wal;
    bool operator==(const FileState &) const = default;
    // The latest change time of the three, ns since the epoch.
    qint64 lastChange() const;
};

FileState stateOf(const QByteArray &path);

// The time a read is judged by. Tests drive one of their own.
class Clock
{
public:
    virtual ~Clock() = default;
    // The time the file system stamps a change with, ns since the epoch.
    virtual qint64 wallNs() = 0;
    // A time that only goes forward, for waits, ns.
    virtual qint64 steadyNs() = 0;
    virtual void sleep(qint64 ns) = 0;
};

std::shared_ptr<Clock> systemClock();

// The clock a new connection reads files by: the system's, unless a test process set another (its
// files are written a moment before they are read, and need not wait to be quiet).
std::shared_ptr<Clock> defaultClock();
void setDefaultClock(std::shared_ptr<Clock> clock);

} // namespace db::read
