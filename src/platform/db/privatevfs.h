#pragma once

// SQLite's files as this process alone sees them: a VFS that reads the catalogue and the files
// SQLite keeps beside it from disk, and keeps whatever SQLite writes in memory. Through it SQLite
// undoes a change left half-saved in -journal and reads the changes waiting in -wal as it always
// does, with its own rules, while nothing on disk is written, made or deleted: the catalogue, its
// -journal, -wal and -shm (which is never opened: the index of -wal is built in memory) and its
// folder stay as they were.
//
// What SQLite cannot tell is kept as a ReadFailure: a side file that is not a regular file, that
// the user may not read or that is not SQLite's, the system's error of any read, and a page of the
// catalogue that neither the file nor an undone change holds (a file cut short, or a -journal that
// claims more than it holds).

#include "platform/db/readfailure.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <cstddef>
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

    // Whether the file, with what SQLite wrote over it, holds every page SQLite reads of the
    // catalogue as it sees it now (after undoing -journal), and no more than the program can hold
    // (TooLarge). The one rule for a catalogue the files do not hold whole: where pages nobody
    // holds remain, the file's own header on disk says whether it holds all it counts. A file that
    // holds fewer is cut short (CutShort, with its size and, where the header tells, the size the
    // pages SQLite reads need); only one that holds them all leaves the -journal to blame
    // (SideDamaged). Judged here after SQLite read the header, and by every read of a page that
    // nobody holds. False, with failure() set, where not.
    bool catalogueWhole();

    // The catalogue's size on disk when SQLite opened it; -1 before.
    qint64 catalogueSizeOnDisk() const;

    // `size` bytes of the catalogue from `offset`, as SQLite sees them now (what it wrote over the
    // file's own bytes). False, with failure() set, where neither holds them all.
    bool readCatalogue(qint64 offset, char *out, qint64 size);

    // The catalogue's first 100 bytes on disk, read through SQLite's handle of it (a second handle
    // in this process would let go of its lock); empty when it has none or the disk failed
    // (failure() set).
    QByteArray headerOnDisk();

    struct Vfs;

private:
    std::unique_ptr<Vfs> m_vfs;
};

// The page size a database header gives (bytes 16 and 17), by SQLite's rule; 0 where it gives none.
qint64 pageSizeOf(const char *header);

// How the files SQLite keeps beside the catalogue are read: ::pread, unless a test set another
// (to make a disk fail). Null restores ::pread.
using SideFileRead = ssize_t (*)(int fd, void *out, std::size_t size, off_t offset);
void setSideFileRead(SideFileRead read);

} // namespace db::read
