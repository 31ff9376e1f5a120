#pragma once

// Catalogues kept in SQLite's WAL journal mode. SQLite reads such a file with two files beside it,
// -wal (changes not yet written into the file) and -shm (an index of them), and makes them when
// they are missing, even for a connection that only reads; a connection that only reads also
// leaves them behind. The program needs neither to read a file whose changes are all in it.

#include <QByteArray>
#include <QString>

namespace db::journal {

// How SQLite opens a file.
struct OpenName
{
    QByteArray name;             // the path, or a URI when withoutWalFiles
    bool wal = false;            // the file's header asks for WAL mode
    bool withoutWalFiles = false; // read as a file nothing changes, without -wal and -shm
};

// The name SQLite opens the file by: its path, or, for a WAL file whose folder does not let the
// program make the files beside it, a name that opens it as a file nothing changes, without them,
// when the file holds all its data. Throws Error saying what stops it when changes wait in -wal
// that SQLite could only read by writing -shm.
OpenName nameToOpen(const QString &path);

// Removes the -wal and -shm files beside a WAL file when -wal holds nothing and no program uses
// them. Call it once this program's connection to the file is closed.
void removeUnusedWalFiles(const QString &path);

} // namespace db::journal
