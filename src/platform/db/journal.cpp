#include "platform/db/journal.h"

#include "platform/db/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace db::journal {

namespace {

// The byte of the -shm file that every connection using it keeps a read lock on, as long as it
// uses it (SQLite's "DMS" lock, the first byte after its eight WAL locks at 120).
constexpr off_t usedLockByte = 128;

bool folderIsWritable(const QString &folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

// Whether the file's header asks for WAL mode.
bool isWal(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    // Bytes 18 and 19: the versions that write and read the file, 2 for WAL.
    return header.size() == 20 && header.startsWith(QByteArrayView("SQLite format 3\0", 16)) && header[18] == 2
        && header[19] == 2;
}

} // namespace

OpenName nameToOpen(const QString &path)
{
    OpenName open{path.toUtf8(), isWal(path)};
    const QFileInfo info(path);
    if (!open.wal || folderIsWritable(info.absolutePath()))
        return open;
    // SQLite reads through the two files when both are there, without writing either.
    const QFileInfo wal(path + u"-wal"_s);
    const QFileInfo shm(path + u"-shm"_s);
    if (wal.isFile() && wal.isReadable() && shm.isFile() && shm.isReadable())
        return open;
    // Changes that wait in -wal can only be read through -shm, which SQLite would have to write.
    if (wal.exists() && wal.size() > 0)
        throw Error(u"No se puede leer la base de datos %1: está guardada en el modo WAL de SQLite, con cambios en el "
                    "archivo %2 que solo se pueden leer escribiendo el archivo %3 en la carpeta %4, y en esa carpeta no "
                    "se puede escribir. Dé permiso de escritura en la carpeta, o use una base de datos guardada sin el "
                    "modo WAL."_s.arg(QDir::toNativeSeparators(path), info.fileName() + u"-wal"_s,
                                      info.fileName() + u"-shm"_s, QDir::toNativeSeparators(info.absolutePath())));
    // The file holds all its data: read as a file nothing changes, SQLite needs neither file.
    open.withoutWalFiles = true;
    open.name = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded() + "?immutable=1";
    return open;
}

void removeUnusedWalFiles(const QString &path)
{
#ifdef F_OFD_SETLK
    const QByteArray wal = QFile::encodeName(path + u"-wal"_s);
    const QByteArray shm = QFile::encodeName(path + u"-shm"_s);
    // Without -shm nothing says whether -wal is in use: it stays.
    int fd = ::open(shm.constData(), O_RDWR | O_CLOEXEC);
    const bool writable = fd >= 0;
    if (!writable)
        fd = ::open(shm.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    // A lock of this open file, not of the program: it meets every connection's lock. Closing the
    // file drops this program's own locks on it, which is why no connection of it may be open.
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = usedLockByte;
    lock.l_len = 1;
    bool unused = false;
    if (writable) {
        // Held while the files go, so that no connection starts using them meanwhile.
        unused = ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
    } else {
        unused = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_UNLCK;
    }
    struct stat st = {};
    // Changes in -wal are another program's to write into the file: they stay.
    const bool empty = ::stat(wal.constData(), &st) != 0 || st.st_size == 0;
    if (unused && empty) {
        ::unlink(wal.constData());
        ::unlink(shm.constData());
    }
    ::close(fd);
#else
    Q_UNUSED(path);
#endif
}

} // namespace db::journal
