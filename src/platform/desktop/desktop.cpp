#include "platform/desktop/desktop.h"

#include "platform/db/readfailure.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace desktop {

namespace {

struct Hooks
{
    std::optional<ProgramFolder> folder;
    QString documents;
    std::function<void()> beep;
    std::function<bool(const QString &)> open;
    std::function<QString(const QString &, const QString &)> save;
    int beeps = 0;
};

Hooks &hooks()
{
    static Hooks h;
    return h;
}

} // namespace

namespace {

// The folder of the running executable, from the link the system keeps to it: its bytes as they
// are, whatever their encoding. Qt's own answer is a QString, empty for a name that is not UTF-8.
QByteArray executableFolder()
{
    QByteArray target(4096, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", target.data(), std::size_t(target.size()));
        if (n < 0) {
            // No /proc: Qt's answer, where it is a folder.
            const QString qt = QCoreApplication::applicationDirPath();
            return qt.startsWith(u'/') ? QFile::encodeName(qt) : QByteArray();
        }
        if (n < target.size()) {
            target.truncate(n);
            break;
        }
        target.resize(target.size() * 2);
    }
    // The executable replaced while it runs is named with " (deleted)" after it: its folder holds.
    const qsizetype slash = target.lastIndexOf('/');
    return slash < 0 ? QByteArray() : slash == 0 ? QByteArray("/") : target.left(slash);
}

// A relative path written with either separator, without a leading one.
QString relativePath(const QString &relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return rel;
}

// The folder by `bytes`, its names made once. A handle on a folder whose name a QString cannot hold
// stays open while the program runs, whatever folder is set later: a path through it may have been
// handed to another program.
ProgramFolder madeFolder(QByteArray bytes)
{
    ProgramFolder folder;
    folder.bytes = std::move(bytes);
    folder.shown = db::shownPath(folder.bytes);
    folder.path = QFile::decodeName(folder.bytes);
    if (QFile::encodeName(folder.path) == folder.bytes)
        return folder;
    static std::map<QByteArray, QString> throughHandles;
    static std::mutex guard;
    const std::lock_guard lock(guard);
    QString &through = throughHandles[folder.bytes];
    if (through.isEmpty()) {
        const int handle = ::open(folder.bytes.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (handle >= 0)
            through = u"/proc/%1/fd/%2"_s.arg(::getpid()).arg(handle);
    }
    if (!through.isEmpty())
        folder.path = through;
    return folder;
}

} // namespace

QString ProgramFolder::pathTo(const QString &relative) const
{
    return QDir(path).filePath(relativePath(relative));
}

QByteArray ProgramFolder::bytesTo(const QString &relative) const
{
    if (bytes.isEmpty())
        return {};
    return bytes + (bytes.endsWith('/') ? "" : "/") + QFile::encodeName(relativePath(relative));
}

const ProgramFolder &programFolder()
{
    if (hooks().folder)
        return *hooks().folder;
    static const ProgramFolder own = madeFolder(executableFolder());
    return own;
}

void setProgramFolder(const QString &folder)
{
    setProgramFolderBytes(QFile::encodeName(folder));
}

void setProgramFolderBytes(const QByteArray &folder)
{
    if (folder.isEmpty())
        hooks().folder.reset();
    else
        hooks().folder = madeFolder(folder);
}

QString programPath(const QString &relative)
{
    return programFolder().pathTo(relative);
}

void beep()
{
    ++hooks().beeps;
    if (hooks().beep)
        hooks().beep();
    else if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

void setBeepHook(std::function<void()> hook)
{
    hooks().beep = std::move(hook);
}

int beepCount()
{
    return hooks().beeps;
}

void resetBeepCount()
{
    hooks().beeps = 0;
}

bool openDocument(const QString &path)
{
    if (hooks().open)
        return hooks().open(path);
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool openUrl(const QString &url)
{
    if (hooks().open)
        return hooks().open(url);
    return QDesktopServices::openUrl(QUrl(url));
}

void setOpenHook(std::function<bool(const QString &)> hook)
{
    hooks().open = std::move(hook);
}

QString saveFileName(const QString &title, const QString &filter, const QString &start, QWidget *over)
{
    if (hooks().save)
        return hooks().save(title, filter);
    QFileDialog dialog(over, title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (over) {
        const QRect window = over->window()->geometry();
        dialog.resize(dialog.sizeHint().boundedTo(window.size()));
        dialog.move(window.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

void setSaveDialogHook(std::function<QString(const QString &, const QString &)> hook)
{
    hooks().save = std::move(hook);
}

QString documentsFolder()
{
    if (!hooks().documents.isEmpty())
        return hooks().documents;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QFileInfo(docs).isDir())
        return docs;
    return QDir::homePath();
}

void setDocumentsFolder(const QString &folder)
{
    hooks().documents = folder;
}

namespace {

std::unique_ptr<QTranslator> &toolkitTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool installToolkitTranslation(const QString &folder)
{
    removeToolkitTranslation();
    auto translator = std::make_unique<QTranslator>();
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    // That file exactly: QTranslator would otherwise fall back on a file of another language.
    const QString file = QDir(from).filePath(QStringLiteral("qtbase_es.qm"));
    if (!QFileInfo::exists(file) || !translator->load(file) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    toolkitTranslator() = std::move(translator);
    return true;
}

void removeToolkitTranslation()
{
    if (auto &translator = toolkitTranslator()) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

namespace {

// Holds back the windows' paints while it filters the application's events; each window held
// back gets its paint request again after the yield.
class PaintsHeldBack : public QObject
{
public:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest || !object->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(object);
        if (!windows.contains(window))
            windows.append(window);
        return true;
    }

    QList<QPointer<QWidget>> windows;
};

} // namespace

void yield()
{
    if (!QCoreApplication::instance())
        return;
    // A window paints at most once a frame while yields follow one another: a cascade of changes
    // paints what it shows at the screen's pace, not each change. The last state is painted at
    // the next yield a frame later, or by the event loop.
    constexpr qint64 frame = 16; // milliseconds
    static QElapsedTimer sincePaints;
    if (!sincePaints.isValid() || sincePaints.elapsed() >= frame) {
        sincePaints.start();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    PaintsHeldBack held;
    QCoreApplication::instance()->installEventFilter(&held);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeEventFilter(&held);
    for (const QPointer<QWidget> &window : std::as_const(held.windows))
        if (window)
            QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

} // namespace desktop
