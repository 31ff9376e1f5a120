/*
 * Checks a file by name, opens it read-only and reads it by offset, repeating opens and reads that
 * a signal interrupts.
 */
#include "platform/db/diskread.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace db::read {

FileSeen seeFile(const QByteArray &name)
{
    struct stat st = {};
    if (::stat(name.constData(), &st) != 0)
        return {errno};
    // AT_EACCESS tests the effective user, whom open goes by, not the real one.
    if (S_ISREG(st.st_mode) && ::faccessat(AT_FDCWD, name.constData(), R_OK, AT_EACCESS) != 0)
        return {errno};
    return {0, st.st_mode, st.st_size};
}

int openToRead(const QByteArray &name)
{
    int fd = -1;
    // O_NONBLOCK keeps a FIFO without a writer from blocking here.
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

qint64 readAt(int fd, char *out, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, out + done, std::size_t(size - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        // End of file gives a short count: 100 bytes asked at offset 960 of 1000 return 40.
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

} // namespace db::read
