// The system's reads of the catalogue's files as a network or FUSE file system, or a failing disk,
// gives them: loaded into a program with LD_PRELOAD, this stands in for the system's open and
// pread, for the files named BaseDatos.sqlite, or ending in -journal or -wal, alone.
// ARCILEX_FAULTY_READS says how:
//   short               every other call is interrupted by a signal (EINTR), and every read gives
//                       at most 7 bytes;
//   eio:SUFFIX:OFFSET   a read of a file whose name ends with SUFFIX that reaches byte OFFSET fails
//                       as a bad sector fails it (EIO).
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Faults
{
    bool interrupted = false;
    std::string eioSuffix;
    long long eioFrom = 0;
};

const Faults &faults()
{
    static const Faults f = [] {
        Faults made;
        const char *told = std::getenv("ARCILEX_FAULTY_READS");
        const std::string how = told ? told : "";
        if (how == "short") {
            made.interrupted = true;
        } else if (how.rfind("eio:", 0) == 0) {
            const std::size_t colon = how.rfind(':');
            made.eioSuffix = how.substr(4, colon - 4);
            made.eioFrom = std::atoll(how.c_str() + colon + 1);
        }
        return made;
    }();
    return f;
}

bool endsWith(const std::string &name, const std::string &suffix)
{
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool ofTheCatalogue(const std::string &name)
{
    return endsWith(name, "/BaseDatos.sqlite") || endsWith(name, "-journal") || endsWith(name, "-wal");
}

std::string nameOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = ::readlink(link, target, sizeof target);
    return n > 0 ? std::string(target, std::size_t(n)) : std::string();
}

std::atomic<unsigned> calls{0};

// Whether this call is one a signal interrupts.
bool interrupts()
{
    return faults().interrupted && calls++ % 2 == 0;
}

template<typename Offset>
ssize_t faultyPread(ssize_t (*real)(int, void *, std::size_t, Offset), int fd, void *out, std::size_t size, Offset offset)
{
    const Faults &f = faults();
    if (!f.interrupted && f.eioSuffix.empty())
        return real(fd, out, size, offset);
    const std::string name = nameOf(fd);
    if (!ofTheCatalogue(name))
        return real(fd, out, size, offset);
    if (!f.eioSuffix.empty() && endsWith(name, f.eioSuffix) && static_cast<long long>(offset) + static_cast<long long>(size) > f.eioFrom) {
        errno = EIO;
        return -1;
    }
    if (interrupts()) {
        errno = EINTR;
        return -1;
    }
    return real(fd, out, f.interrupted ? std::min<std::size_t>(size, 7) : size, offset);
}

int faultyOpen(int (*real)(const char *, int, ...), const char *name, int flags, va_list more)
{
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(more, int)) : 0;
    if (name && ofTheCatalogue(name) && interrupts()) {
        errno = EINTR;
        return -1;
    }
    return real(name, flags, mode);
}

template<typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t pread(int fd, void *out, std::size_t size, off_t offset)
{
    static const auto real = next<ssize_t (*)(int, void *, std::size_t, off_t)>("pread");
    return faultyPread(real, fd, out, size, offset);
}

ssize_t pread64(int fd, void *out, std::size_t size, off64_t offset)
{
    static const auto real = next<ssize_t (*)(int, void *, std::size_t, off64_t)>("pread64");
    return faultyPread(real, fd, out, size, offset);
}

int open(const char *name, int flags, ...)
{
    static const auto real = next<int (*)(const char *, int, ...)>("open");
    va_list more;
    va_start(more, flags);
    const int fd = faultyOpen(real, name, flags, more);
    va_end(more);
    return fd;
}

// The same call under its name for large files: glibc's two are one.
int open64(const char *name, int flags, ...) __attribute__((alias("open")));

} // extern "C"
