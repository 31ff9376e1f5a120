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
        UnknownFormat,    // a header SQLite does not know (its schema format): a newer SQLite's, or damaged
        CutShort,         // SQLite needs pages that neither the file, -journal nor -wal holds
        TooLarge,         // more pages than the program can hold in memory
        Damaged,          // SQLite's check found a damaged page or index
        Locked,           // another program kept SQLite's lock for the whole wait
        BeingWritten,     // it kept changing, or changed a moment before, for the whole wait
        DiskError,        // the system could not read it
        NoMemory,         // the memory for the copy could not be had
        Unreadable,       // anything else SQLite says; `detail` holds its words
        // SQLite's own files beside the catalogue (`file` names which): a change left half-saved
        // in -journal, changes waiting in -wal.
        SideNotAFile,     // not a regular file (a pipe, a folder)
        SideNoPermission, // the user may not read it
        SideNotSQLite,    // its bytes are not SQLite's
        SideDamaged,      // it claims pages that neither it nor the catalogue holds
        SideMismatch,     // its pages are of another size than the catalogue's: it is another catalogue's
        SideDiskError,    // the system could not read it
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
    QString file;        // the catalogue's path as the program was given it, or the side file's (shownPath)
    int systemError = 0; // errno, where the system said why
    QString detail;      // SQLite's words, for the standard error
    qint64 bytes = -1;   // CutShort, TooLarge: the file's size on disk
    // CutShort, TooLarge: the size the pages SQLite reads take, where the header counts them; TooLarge
    // also where the file's last page, made whole, is what passes the limit.
    qint64 needed = -1;
    // Where `file` is a link: the file it leads to (shownPath), which SQLite reads and beside which it
    // keeps its own files; for a link that leads nowhere, the place it names.
    QString target;

    bool operator==(const ReadFailure &) const = default;
};

// The largest catalogue the program holds in memory: SQLite allocates less than 0x7fffff00 bytes at
// once, and a catalogue is a whole number of pages of at least 512 bytes.
constexpr qint64 largestCatalogue = (0x7fffff00LL - 1) / 512 * 512;

// The failure of Connection::open to read a file. message() and detail() are empty, and nothing is
// printed: the caller words failure() for the user, and describe() for the standard error.
class ReadError : public Error
{
public:
    explicit ReadError(ReadFailure failure);
    const ReadFailure &failure() const { return m_failure; }

private:
    ReadFailure m_failure;
};

// A path as the system holds it, for the user: its bytes read as UTF-8, a byte that is not UTF-8
// written by its code in brackets ("/opt/Arcilex[E1]/BaseDatos.sqlite"). A QString cannot carry such
// a byte: the file is opened by its bytes, and named by these.
QString shownPath(QByteArrayView path);

// The failure's name, for the standard error and tests' messages ("CutShort").
const char *nameOf(ReadFailure::What what);

// The failure in one line for the standard error: its name, the file, the figures and the
// system's and SQLite's own words.
QString describe(const ReadFailure &failure);

} // namespace db
