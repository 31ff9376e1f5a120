#pragma once

// SQLite's files as this process alone sees them: a VFS that reads the catalogue and the files
// SQLite keeps beside it from disk, and keeps whatever SQLite writes in memory. Through it SQLite
// undoes a change left half-saved in -journal and reads the changes waiting in -wal as it always
// does, with its own rules, while nothing on disk is written, made or deleted: the catalogue, its
// -journal, -wal and -shm (which is never opened: the index of -wal is built in memory) and its
// folder stay as they were.
//
// What SQLite cannot tell is kept as a ReadFailure, the first one: a side file that is not a
// regular file, that the user may not read or that is not SQLite's, the system's error of any read,
// and what the verdicts (verdict.h) make of a catalogue the files do not hold whole.

#include "platform/db/readfailure.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace db::read {

class PrivateVfs
{
public:
    // Registers a VFS of its own, under a name no other instance has. `shown` is the catalogue's
    // path as failures name it.
    explicit PrivateVfs(const QString &shown);
    // The connections opened through it must be closed first.
    ~PrivateVfs();
    PrivateVfs(const PrivateVfs &) = delete;
    PrivateVfs &operator=(const PrivateVfs &) = delete;

    const char *vfsName() const;

    // The first failure SQLite could not tell.
    const std::optional<ReadFailure> &failure() const;

    // Whether SQLite reads the catalogue through -wal: it took at least one frame of it. A -wal
    // SQLite ignores (its header torn, or only frames of an earlier round) is not read.
    bool walRead() const;

    // Whether SQLite reads every page of the catalogue as it sees it now (a -journal undone, through
    // -wal), the files holding them all, and no more than the program can hold: judged here from
    // what the VFS saw (verdict.h), and by every read of a page that nobody holds. `pageBytes`: the
    // size of the pages SQLite counts, where it told it; -1 leaves it to the header SQLite reads.
    // False, with failure() set, where not.
    bool catalogueWhole(qint64 pageBytes = -1);

    // `size` bytes of the catalogue from `offset`, as SQLite sees them now (what it wrote over the
    // file's own bytes). False, with failure() set, where neither holds them all.
    bool readCatalogue(qint64 offset, char *out, qint64 size);

    // The catalogue's first 100 bytes on disk (what it holds of them, when it is shorter), read
    // through SQLite's handle of it (a second handle in this process would let go of its lock);
    // empty when it has none or the disk failed (failure() set).
    QByteArray headerOnDisk();

    struct Vfs;

private:
    std::unique_ptr<Vfs> m_vfs;
};

} // namespace db::read
