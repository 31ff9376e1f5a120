#include "platform/desktop/desktop.h"

#include "platform/db/readfailure.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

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

namespace {

// Yields under way: nothing is told in the middle of one.
int yields = 0;

struct Untold
{
    QPointer<QObject> window;
    QPointer<QWindow> over; // the modal window on screen when it was asked
    std::function<void()> tell;
};

std::vector<Untold> &untold()
{
    static std::vector<Untold> words;
    return words;
}

bool waitsForTheUser(const Untold &u)
{
    const QWindow *modal = QGuiApplication::modalWindow();
    return yields == 0 && !QApplication::activePopupWidget() && (!modal || modal == u.over);
}

void tellOne();

void keep(Untold word)
{
    // Whenever the event loop has nothing left to do, a word whose time has come is told.
    static QMetaObject::Connection watching;
    if (!watching)
        if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
            watching = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
                if (std::any_of(untold().begin(), untold().end(), waitsForTheUser))
                    QTimer::singleShot(0, QCoreApplication::instance(), tellOne);
            });
    untold().push_back(std::move(word));
}

// Tells the first word whose time has come, one at a time: each may open a modal window, in which
// the others wait.
void tellOne()
{
    std::vector<Untold> &words = untold();
    std::erase_if(words, [](const Untold &u) { return !u.window; });
    const auto next = std::find_if(words.begin(), words.end(), waitsForTheUser);
    if (next == words.end())
        return;
    const std::function<void()> tell = std::move(next->tell);
    words.erase(next);
    tell();
}

// The desktop's opener run as a process of the program's own, so that its status is known once it
// ends; nullopt where the machine has none. It is left running when the program ends: the viewer
// it waits for stays open.
std::optional<bool> runOpener(const QString &target, QObject *window, std::function<void()> notOpened)
{
    const QString opener = QStandardPaths::findExecutable(u"xdg-open"_s);
    if (opener.isEmpty())
        return std::nullopt;
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({target});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels); // its own words go to the standard error
    const QPointer<QWindow> over = QGuiApplication::modalWindow();
    QObject::connect(process, &QProcess::finished, process,
                     [process, window = QPointer<QObject>(window), over, notOpened](int status, QProcess::ExitStatus how) {
                         process->deleteLater();
                         if ((how != QProcess::NormalExit || status != 0) && notOpened && window)
                             keep({window, over, notOpened});
                     });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

} // namespace

void tellWhenWaiting(QObject *window, std::function<void()> tell)
{
    if (window && tell)
        keep({window, QGuiApplication::modalWindow(), std::move(tell)});
}

bool openDocument(const QString &path, QObject *window, std::function<void()> notOpened)
{
    if (hooks().open)
        return hooks().open(path);
    if (!QFileInfo::exists(path))
        return false;
    if (const std::optional<bool> started = runOpener(QFileInfo(path).absoluteFilePath(), window, std::move(notOpened)))
        return *started;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool openUrl(const QString &url, QObject *window, std::function<void()> notOpened)
{
    if (hooks().open)
        return hooks().open(url);
    if (const std::optional<bool> started = runOpener(url, window, std::move(notOpened)))
        return *started;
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
    ++yields;
    const auto done = qScopeGuard([] { --yields; });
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
