#pragma once

// SQLite's files as this process alone sees them: a VFS that reads the catalogue and the files
// SQLite keeps beside it from disk, and keeps whatever SQLite writes in memory. Through it SQLite
// undoes a change left half-saved in -journal and reads the changes waiting in -wal as it always
// does, with its own rules, while nothing on disk is written, made or deleted: the catalogue, its
// -journal, -wal and -shm (which is never opened: the index of -wal is built in memory) and its
// folder stay as they were.
//
// What SQLite cannot tell is kept as a ReadFailure: a side file that is not a regular file, that
// the user may not read or that is not SQLite's, and a page of the catalogue that neither the file
// nor an undone change holds (a file cut short, or a -journal that claims more than it holds).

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

    // Whether SQLite opened a -wal that holds something: the catalogue then reads through it.
    bool walRead() const;

    // Whether the file, with what SQLite wrote over it, holds every page SQLite reads of the
    // catalogue as it sees it now (after undoing -journal): the one rule for a catalogue cut short
    // (CutShort, with the file's size and, where the header tells, the size its pages need), or
    // for a -journal that claims the catalogue had pages it does not hold (SideDamaged). Judged
    // here after SQLite read the header, and by every read of a page that nobody holds. False,
    // with failure() set, where not.
    bool catalogueWhole();

    // The catalogue's size on disk when SQLite opened it; -1 before.
    qint64 catalogueSizeOnDisk() const;

    // `size` bytes of the catalogue from `offset`, as SQLite sees them now (what it wrote over the
    // file's own bytes). False, with failure() set, where neither holds them all.
    bool readCatalogue(qint64 offset, char *out, qint64 size);

    // The catalogue's first 100 bytes on disk, read through SQLite's handle of it (a second handle
    // in this process would let go of its lock); empty when it has none.
    QByteArray headerOnDisk();

    struct Vfs;

private:
    std::unique_ptr<Vfs> m_vfs;
};

} // namespace db::read
