#pragma once

// A file read as SQLite's own unix VFS reads it: a read that gives fewer bytes than asked for is
// read on, and a call a signal interrupted (EINTR) is made again. A network or FUSE file system
// gives both; a local disk seldom does.

#include <QByteArray>

#include <sys/types.h>

namespace db::read {

// What the system says of a file before it is read: the errno of the look at it that failed, or
// else its type and size.
struct FileSeen
{
    int error = 0;
    mode_t mode = 0;
    qint64 size = 0;
};
// `name` looked at as a file the user is to read: its state (stat), then whether the user may read
// it (access, by the rights the program runs with).
FileSeen seeFile(const QByteArray &name);

// `name` opened read-only, never waiting on it (a pipe), closed on exec; -1 with errno set where
// the system refuses.
int openToRead(const QByteArray &name);

// `size` bytes of `fd` from `offset` into `out`: how many it read, fewer where the file ends first;
// -1 with errno set where the system failed.
qint64 readAt(int fd, char *out, qint64 size, qint64 offset);

} // namespace db::read
