#pragma once

// A file read as SQLite's own unix VFS reads it: a read that gives fewer bytes than asked for is
// read on, and a call a signal interrupted (EINTR) is made again. A network or FUSE file system
// gives both; a local disk seldom does.

#include <QByteArray>

namespace db::read {

// `name` opened read-only, never waiting on it (a pipe), closed on exec; -1 with errno set where
// the system refuses.
int openToRead(const QByteArray &name);

// `size` bytes of `fd` from `offset` into `out`: how many it read, fewer where the file ends first;
// -1 with errno set where the system failed.
qint64 readAt(int fd, char *out, qint64 size, qint64 offset);

} // namespace db::read
