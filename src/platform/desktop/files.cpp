/*
 * Runs file writes, renames and scratch folders through POSIX calls and turns the errno they leave
 * into a Spanish sentence. An OutputFile goes from create(), which opens the descriptor, through
 * QIODevice writes that end in writeData(), to finish(), whose answer covers the writes as well as
 * the closing. Its failures pass through fail(), and the text stays in m_failure until the next
 * create(). A test hook can supply an error number at the create, write, close and rename steps,
 * which then takes the same path as a real one.
 */
#include "platform/desktop/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace desktop {

namespace {

// Held inside a function so that it exists from its first use; the reference lets
// setFileFailureHook() replace the very object that injected() reads.
std::function<int(const QString &, FileStep)> &failureHook()
{
    static std::function<int(const QString &, FileStep)> hook;
    return hook;
}

// The error a test injects for this step, 0 for none.
int injected(const QString &path, FileStep step)
{
    return failureHook() ? failureHook()(path, step) : 0;
}

QString folderOf(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

// The file that stands where a folder of the path should be: the nearest existing entry above
// the file, when it is not a folder; empty when there is none.
QString fileInTheWay(const QString &path)
{
    QFileInfo at(QFileInfo(path).absolutePath());
    // For /a/b.txt/c/d.png with b.txt a file, the walk starts at /a/b.txt/c, which does not exist,
    // and stops at /a/b.txt. The root is its own parent, which ends the loop.
    while (!at.exists()) {
        const QFileInfo up(at.absolutePath());
        if (up.absoluteFilePath() == at.absoluteFilePath())
            return {};
        at = up;
    }
    return at.isDir() ? QString() : QDir::toNativeSeparators(at.absoluteFilePath());
}

// What reading and writing tell alike: the file in another program's hands, or no memory left;
// empty for any other error.
QString sharedFailure(int error, const QString &shownPath)
{
    switch (error) {
    case ETXTBSY:
    case EBUSY:
    case EAGAIN:
        return u"Otro programa está usando el archivo %1."_s.arg(shownPath);
    case ENOMEM:
        return u"No hay memoria suficiente."_s;
    default:
        return {};
    }
}

// The system's own words for an error, kept for the standard error.
void logSystemText(const char *doing, int error, const QString &path)
{
    std::fprintf(stderr, "%s %s: %s\n", doing, qPrintable(QDir::toNativeSeparators(path)), std::strerror(error));
}

} // namespace

QString writeFailure(int error, const QString &path, const QString &folder)
{
    // Only the folder named in the sentences changes; path still serves for the file's own name
    // and for fileInTheWay().
    const QString shownFolder = folder.isEmpty() ? folderOf(path) : QDir::toNativeSeparators(folder);
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return u"No queda espacio libre en el disco de la carpeta %1."_s.arg(shownFolder);
    case EFBIG:
        return u"El archivo supera el tamaño máximo que se permite escribir."_s;
    case EACCES:
    case EPERM:
        return u"No tiene permiso para escribir en la carpeta %1."_s.arg(shownFolder);
    case EROFS:
        return u"La carpeta %1 está en un disco de solo lectura."_s.arg(shownFolder);
    case ENAMETOOLONG:
        return u"El nombre del archivo es demasiado largo para el disco."_s;
    // The system says only that some part of the path is no folder, so the path is searched for
    // it; by then it may be gone, hence the second sentence.
    case ENOTDIR:
        if (const QString file = fileInTheWay(path); !file.isEmpty())
            return u"%1 es un archivo, no una carpeta."_s.arg(file);
        return u"La carpeta %1 no existe."_s.arg(shownFolder);
    case ENOENT:
        return u"La carpeta %1 no existe."_s.arg(shownFolder);
    case EISDIR:
        return u"Ya hay una carpeta con el nombre %1."_s.arg(QDir::toNativeSeparators(path));
    case EIO:
        return u"El disco ha fallado al escribir."_s;
    default:
        if (QString shared = sharedFailure(error, QDir::toNativeSeparators(path)); !shared.isEmpty())
            return shared;
        logSystemText("write", error, path);
        return u"El sistema no ha dejado escribir el archivo (error %1 del sistema)."_s.arg(error);
    }
}

QString readFailure(int error, const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (error) {
    case ENOENT:
        return u"El archivo %1 ya no existe."_s.arg(shown);
    case EACCES:
    case EPERM:
        return u"No tiene permiso para leer el archivo %1."_s.arg(shown);
    case EISDIR:
        return u"%1 es una carpeta, no un archivo."_s.arg(shown);
    case EIO:
        return u"El disco ha fallado al leer el archivo %1."_s.arg(shown);
    default:
        if (QString shared = sharedFailure(error, shown); !shared.isEmpty())
            return shared;
        logSystemText("read", error, path);
        return u"El sistema no ha dejado leer el archivo %1 (error %2 del sistema)."_s.arg(shown).arg(error);
    }
}

OutputFile::OutputFile(const QString &path, const QString &shownFolder)
    : m_path(path)
    , m_shownFolder(shownFolder)
{
}

OutputFile::~OutputFile()
{
    close();
}

bool OutputFile::create()
{
    // Lets one object be used again: an earlier descriptor would otherwise leak, and an old
    // failure would make the next finish() false.
    close();
    m_failure.clear();
    if (const int error = injected(m_path, FileStep::Create))
        return fail(error);
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return fail(errno);
    // Unbuffered, so each write reaches writeData() at once and its error shows on that write,
    // with nothing left to flush in finish().
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool OutputFile::finish()
{
    // With nothing open the recorded failure decides, so finish() after a failed create() is
    // false.
    if (m_fd < 0)
        return m_failure.isEmpty();
    const int fd = m_fd;
    // Forgotten before closing, so that a later close() or the destructor cannot close the same
    // number again, which may by then belong to another file.
    m_fd = -1;
    QIODevice::close();
    // An injected error does not skip the real close below; it only takes precedence over its
    // errno.
    int error = injected(m_path, FileStep::Close);
    // Some file systems tell of a failed write only when the file is closed.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error == 0 ? m_failure.isEmpty() : fail(error);
}

void OutputFile::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (isOpen())
        QIODevice::close();
}

bool OutputFile::seek(qint64 pos)
{
    if (m_fd < 0)
        return false;
    // Moves the system's offset, where the next ::write lands; the base call then keeps
    // QIODevice's own position in step.
    if (::lseek(m_fd, off_t(pos), SEEK_SET) < 0)
        return fail(errno);
    return QIODevice::seek(pos);
}

qint64 OutputFile::readData(char *, qint64)
{
    return -1;
}

qint64 OutputFile::writeData(const char *data, qint64 size)
{
    if (const int error = injected(m_path, FileStep::Write)) {
        fail(error);
        return -1;
    }
    qint64 done = 0;
    // A write may take only part: of 1000 bytes 600 may go, and the next turn offers the other 400
    // from data + 600. An interrupted call wrote nothing and is repeated as it was.
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so EIO stands in for it; looping on would never end.
            fail(n < 0 ? errno : EIO);
            return -1;
        }
        done += n;
    }
    return done;
}

bool OutputFile::fail(int error)
{
    m_failure = writeFailure(error, m_path, m_shownFolder);
    setErrorString(m_failure);
    return false;
}

ScratchFolder::ScratchFolder()
{
    // Qt gives no temporary folder at all when the system's one is missing: name it then.
    QString parent = QDir::tempPath();
    if (parent.isEmpty())
        parent = QDir::cleanPath(qEnvironmentVariable("TMPDIR"));
    // mkdtemp() overwrites the six X in this buffer, so the folder's real name is read back from
    // it afterwards.
    QByteArray name = QFile::encodeName(QDir(parent).filePath(u"arcilex-XXXXXX"_s));
    int error = injected(parent, FileStep::Create);
    if (error == 0 && !::mkdtemp(name.data()))
        error = errno;
    if (error == 0)
        m_path = QFile::decodeName(name);
    else
        m_failure = writeFailure(error, QDir(parent).filePath(u"arcilex"_s)); // names the parent folder
}

ScratchFolder::~ScratchFolder()
{
    // An empty path means the current folder to QDir, so without this check a failed constructor
    // would end in deleting the working folder.
    if (!m_path.isEmpty())
        QDir(m_path).removeRecursively();
}

QString ScratchFolder::filePath(const QString &name) const
{
    return QDir(m_path).filePath(name);
}

bool removeFile(const QString &path)
{
    // A file already missing counts as removed.
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

bool replaceFile(const QString &from, const QString &to, QString *why)
{
    int error = injected(to, FileStep::Rename);
    // Replaces the target in one step, but only within one file system; across two it fails with
    // EXDEV, told by the general sentence with its number.
    if (error == 0 && ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        error = errno;
    if (error == 0)
        return true;
    if (why)
        *why = writeFailure(error, to);
    return false;
}

int longestFileName(const QString &folder)
{
    // Gives -1 for a missing folder or no fixed limit, hence 255. The limit counts bytes: an ñ in
    // UTF-8 takes two.
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 && limit < 4096 ? int(limit) : 255;
}

void ignoreFileSizeSignal()
{
    // Holds for the whole process; the write then fails with EFBIG, which writeFailure() has a
    // sentence for.
    std::signal(SIGXFSZ, SIG_IGN);
}

void setFileFailureHook(std::function<int(const QString &path, FileStep step)> hook)
{
    failureHook() = std::move(hook);
}

} // namespace desktop
