#pragma once

// Why the catalogue file could not be read: what failed, the file it concerns and what the system
// or SQLite said. The reasons travel as values; the start-up words them for the user
// (shell/readnotice.h).

#include "platform/db/database.h"

#include <QString>

namespace db {

struct ReadFailure
{
    enum class What {
        Missing,          // nothing at the path
        Folder,           // a folder at the path
        NotAFile,         // something at the path that is neither a file nor a folder (a pipe, a device)
        NoPermission,     // the user may not read the file, or enter a folder on its way
        Empty,            // a file of no bytes
        NotADatabase,     // bytes that are not an SQLite database
        CutShort,         // shorter than its header says, or not a whole number of pages
        Damaged,          // SQLite's check found a damaged page or index
        Locked,           // another program kept SQLite's lock for the whole wait
        BeingWritten,     // it kept changing, or changed a moment before, for the whole wait
        DiskError,        // the system could not read it
        NoMemory,         // not enough memory for the copy
        Unreadable,       // anything else SQLite says; `detail` holds its words
        // SQLite's own files beside the catalogue (`file` names which): a change left half-saved
        // in -journal, changes waiting in -wal.
        SideNotAFile,     // not a regular file (a pipe, a folder)
        SideNoPermission, // the user may not read it
        SideNotSQLite,    // its bytes are not SQLite's
        SideDamaged,      // it claims pages that neither it nor the catalogue holds
    };

    ReadFailure() = default;
    ReadFailure(What what, QString file, int systemError = 0, QString detail = {})
        : what(what)
        , file(std::move(file))
        , systemError(systemError)
        , detail(std::move(detail))
    {
    }

    What what = What::Unreadable;
    QString file;        // the catalogue's path as the program was given it, or the side file's
    int systemError = 0; // errno, where the system said why
    QString detail;      // SQLite's words, for the standard error
    qint64 bytes = -1;   // CutShort: the bytes the file has
    qint64 needed = -1;  // CutShort: the bytes its header says it has, or its pages' size

    bool operator==(const ReadFailure &) const = default;
};

// The failure of Connection::open to read a file; message() is empty: the caller words failure().
class ReadError : public Error
{
public:
    explicit ReadError(ReadFailure failure);
    const ReadFailure &failure() const { return m_failure; }

private:
    ReadFailure m_failure;
};

// The failure's name, for the standard error and tests' messages ("CutShort").
const char *nameOf(ReadFailure::What what);

} // namespace db
