// The desktop layer: the program folder and the hooks that tests observe.
#include "databasefile.h"
#include "fakeopener.h"
#include "platform/desktop/desktop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test leaves the hooks and the folder as it found them.
class DesktopTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        desktop::setProgramFolder({});
        desktop::setBeepHook({});
        desktop::setOpenHook({});
        desktop::setSaveDialogHook({});
        desktop::resetBeepCount();
        desktop::removeToolkitTranslation();
    }
};

QString qtText(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// Qt's dialogs and text box menus speak Spanish once Qt's translation is installed; without a
// readable file the program goes on with Qt's English texts.
TEST_F(DesktopTest, QtsOwnTextsAreSpanishWhenItsTranslationIsThere)
{
    QTemporaryDir empty, broken;
    QFile junk(QDir(broken.path()).filePath(u"qtbase_es.qm"_s));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a translation");
    junk.close();
    for (const QString &folder : {empty.path(), broken.path()}) {
        EXPECT_FALSE(desktop::installToolkitTranslation(folder));
        EXPECT_EQ(qtText("QPlatformTheme", "Cancel"), u"Cancel"_s);
    }

    const QString installed = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    ASSERT_TRUE(QFileInfo::exists(QDir(installed).filePath(u"qtbase_es.qm"_s)))
        << "Qt's Spanish translation is missing: ./dev installs qt6-translations-l10n";
    EXPECT_TRUE(desktop::installToolkitTranslation());
    EXPECT_EQ(qtText("QPlatformTheme", "Save"), u"Guardar"_s);
    EXPECT_EQ(qtText("QPlatformTheme", "Cancel"), u"Cancelar"_s);
    EXPECT_EQ(qtText("QFileDialog", "File &name:"), u"&Nombre de fichero:"_s);
    EXPECT_EQ(qtText("QLineEdit", "&Paste"), u"&Pegar"_s);
    // Installed again, it replaces itself; removed, Qt's English is back.
    EXPECT_TRUE(desktop::installToolkitTranslation(installed));
    desktop::removeToolkitTranslation();
    EXPECT_EQ(qtText("QPlatformTheme", "Cancel"), u"Cancel"_s);
}

TEST_F(DesktopTest, ProgramPathsTakeEitherSeparator)
{
    EXPECT_EQ(desktop::programFolder().path, QCoreApplication::applicationDirPath());
    desktop::setProgramFolder(u"/opt/arcilex"_s);
    const std::pair<QString, QString> cases[] = {
        {u"BaseDatos.sqlite"_s, u"/opt/arcilex/BaseDatos.sqlite"_s},
        {u"\\BaseDatos.sqlite"_s, u"/opt/arcilex/BaseDatos.sqlite"_s},
        {u"Imagenes\\bot\\fachadas\\pi\\FC01.jpg"_s, u"/opt/arcilex/Imagenes/bot/fachadas/pi/FC01.jpg"_s},
        {u"Imagenes/bot\\fachadas/do\\FC01.jpg"_s, u"/opt/arcilex/Imagenes/bot/fachadas/do/FC01.jpg"_s},
        {u"Ayuda\\Guía de uso.pdf"_s, u"/opt/arcilex/Ayuda/Guía de uso.pdf"_s},
    };
    for (const auto &[relative, expected] : cases)
        EXPECT_EQ(desktop::programPath(relative), expected) << relative.toStdString();

    desktop::setProgramFolder({});
    EXPECT_EQ(desktop::programPath(u"BaseDatos.sqlite"_s),
              QDir(QCoreApplication::applicationDirPath()).filePath(u"BaseDatos.sqlite"_s));
}

// A program folder whose name is not UTF-8 (byte E1, «á» in Latin-1, as a folder of an old Windows
// disk has it), which a QString cannot hold: the program's files are reached there all the same,
// its catalogue by the bytes of its path, and the user sees the name with that byte written by its
// code. The program's own folder is found by the system's bytes. A path to the folder handed out
// still reaches it once another folder is set.
TEST_F(DesktopTest, AProgramFolderWhoseNameIsNotUtf8IsReachedAndShown)
{
    EXPECT_EQ(desktop::programFolder().bytes, QFile::encodeName(QCoreApplication::applicationDirPath()));
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray folder = QFile::encodeName(root.path()) + "/Arcilex\xE1";
    const MadeFolder made(folder);
    ASSERT_TRUE(made.made);
    ASSERT_EQ(::mkdir(QByteArray(folder + "/Imagenes").constData(), 0755), 0);
    const int picture = ::open(QByteArray(folder + "/Imagenes/LH.jpg").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(picture, 0);
    ASSERT_EQ(::write(picture, "jpg", 3), 3);
    ::close(picture);

    desktop::setProgramFolderBytes(folder);
    EXPECT_EQ(desktop::programFolder().bytes, folder);
    EXPECT_EQ(desktop::programFolder().bytesTo(u"Imagenes\\LH.jpg"_s), folder + "/Imagenes/LH.jpg");
    EXPECT_EQ(desktop::programFolder().shown, root.path() + u"/Arcilex[E1]"_s);
    const QString picturePath = desktop::programPath(u"Imagenes/LH.jpg"_s);
    QFile file(picturePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_EQ(file.readAll(), "jpg");
    file.close();
    EXPECT_EQ(QDir(desktop::programPath(u"Imagenes"_s)).entryList(QDir::Files), QStringList{u"LH.jpg"_s});
    desktop::setProgramFolder(root.path());
    EXPECT_EQ(desktop::programFolder().path, root.path());
    EXPECT_EQ(desktop::programFolder().shown, root.path());

    // Another such folder set, the path handed out before still reaches the first one.
    const QByteArray other = QFile::encodeName(root.path()) + "/Otro\xE9";
    const MadeFolder otherMade(other);
    ASSERT_TRUE(otherMade.made);
    desktop::setProgramFolderBytes(other);
    EXPECT_NE(desktop::programFolder().path, desktop::programFolder().shown);
    QFile handedOut(picturePath);
    ASSERT_TRUE(handedOut.open(QIODevice::ReadOnly)) << "the path handed out before";
    EXPECT_EQ(handedOut.readAll(), "jpg");
    desktop::setProgramFolderBytes(folder);
    EXPECT_EQ(desktop::programPath(u"Imagenes/LH.jpg"_s), picturePath) << "one handle for the folder";
}

TEST_F(DesktopTest, BeepsAreCountedAndGoToTheHook)
{
    int heard = 0;
    desktop::setBeepHook([&heard] { ++heard; });
    desktop::resetBeepCount();
    desktop::beep();
    desktop::beep();
    EXPECT_EQ(desktop::beepCount(), 2);
    EXPECT_EQ(heard, 2);
    desktop::resetBeepCount();
    EXPECT_EQ(desktop::beepCount(), 0);
}

// The save dialog opens over the window it is asked from: centred on it, and no larger than it,
// so that it never runs past it.
TEST_F(DesktopTest, TheSaveDialogOpensCentredOnItsWindow)
{
    const QRect windows[] = {{150, 100, 800, 528}, {40, 30, 420, 260}};
    for (const QRect &geometry : windows) {
        SCOPED_TRACE(geometry.width());
        QWidget window;
        window.setGeometry(geometry);
        window.show();
        QRect shown;
        QTimer::singleShot(0, [&shown] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible()) {
                    shown = dialog->geometry();
                    dialog->reject();
                }
        });
        EXPECT_EQ(desktop::saveFileName(u"Guardar como"_s, u"Archivos de mapa de bits (*.bmp)"_s, QDir::tempPath(), &window),
                  QString());
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_LE(std::abs(shown.center().x() - window.geometry().center().x()), 1);
        EXPECT_LE(std::abs(shown.center().y() - window.geometry().center().y()), 1);
        EXPECT_LE(shown.width(), geometry.width());
        EXPECT_LE(shown.height(), geometry.height());
    }
}

TEST_F(DesktopTest, DocumentsAddressesAndTheSaveDialogGoThroughTheirHooks)
{
    QStringList opened;
    desktop::setOpenHook([&opened](const QString &what) {
        opened << what;
        return what.endsWith(u".pdf"_s) || what.startsWith(u"https:"_s);
    });
    EXPECT_TRUE(desktop::openDocument(u"/opt/arcilex/Ayuda.pdf"_s));
    EXPECT_FALSE(desktop::openDocument(u"/opt/arcilex/Ayuda.doc"_s));
    EXPECT_TRUE(desktop::openUrl(u"https://example.org/ayuda"_s));
    EXPECT_EQ(opened, (QStringList{u"/opt/arcilex/Ayuda.pdf"_s, u"/opt/arcilex/Ayuda.doc"_s,
                                   u"https://example.org/ayuda"_s}));

    QStringList asked;
    QString answer = u"/tmp/informe.doc"_s;
    desktop::setSaveDialogHook([&](const QString &title, const QString &filter) {
        asked << title << filter;
        return answer;
    });
    EXPECT_EQ(desktop::saveFileName(u"Guardar informe"_s, u"Documento (*.doc)"_s), u"/tmp/informe.doc"_s);
    answer.clear();
    EXPECT_EQ(desktop::saveFileName(u"Guardar informe"_s, u"Documento (*.doc)"_s), QString());
    EXPECT_EQ(asked.size(), 4);
    EXPECT_EQ(asked.at(0), u"Guardar informe"_s);
    EXPECT_EQ(asked.at(1), u"Documento (*.doc)"_s);

    // Without a hook a missing document is refused before anything is launched.
    desktop::setOpenHook({});
    QTemporaryDir dir;
    EXPECT_FALSE(desktop::openDocument(dir.filePath(u"no existe.pdf"_s)));
}

// A word the desktop's opener leaves to tell is told once the program waits for the user: not in
// the middle of what it does, nor over a modal window that opened meanwhile (a question, another
// notice), and not at all once its window is gone.
TEST_F(DesktopTest, AWordIsToldOnceTheProgramWaitsForTheUser)
{
    // The event loop run until it has waited `times` more times for events.
    const auto waits = [](int times) {
        int waited = 0;
        const QMetaObject::Connection c = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                                           [&waited] { ++waited; });
        EXPECT_TRUE(waitUntil([&] { return waited >= times; }));
        QObject::disconnect(c);
    };
    QWidget window;
    QStringList told;
    desktop::tellWhenWaiting(&window, [&told] {
        told << u"primero"_s;
        desktop::yield(); // what it tells runs on, as a notice window does
    });
    desktop::tellWhenWaiting(&window, [&told] { told << u"segundo"_s; });
    desktop::yield();
    EXPECT_TRUE(told.isEmpty()) << "not in the middle of what the program does";

    QDialog question;
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    waits(5);
    EXPECT_TRUE(told.isEmpty()) << "not over a question opened meanwhile";
    question.hide();
    EXPECT_TRUE(waitUntil([&] { return told.size() == 2; }));
    EXPECT_EQ(told, (QStringList{u"primero"_s, u"segundo"_s}));

    // Asked while a window is modal, it is told over that window.
    question.show();
    desktop::tellWhenWaiting(&window, [&told] { told << u"sobre la pregunta"_s; });
    EXPECT_TRUE(waitUntil([&] { return told.size() == 3; }));
    EXPECT_TRUE(question.isVisible());
    question.hide();

    // Its window gone, it is never told.
    auto gone = std::make_unique<QWidget>();
    desktop::tellWhenWaiting(gone.get(), [&told] { told << u"sin ventana"_s; });
    gone.reset();
    waits(5);
    EXPECT_EQ(told.size(), 3);
}

// The opener ending with a status other than 0 says it did not open the file: that is told, for
// documents and addresses alike; a status of 0 tells nothing.
TEST_F(DesktopTest, AnOpenerThatEndsWithAnotherStatusThanZeroDidNotOpen)
{
    QTemporaryDir dir;
    const QString opened = QDir(dir.path()).filePath(u"abierto.pdf"_s);
    const QString notOpened = QDir(dir.path()).filePath(u"Informe con espacios.docx"_s);
    for (const QString &file : {opened, notOpened}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The .docx ends with 3, and only once the .pdf's opener has ended and the program has seen it end.
    QFile script(QDir(dir.path()).filePath(u"xdg-open"_s));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(R"sh(#!/bin/sh
here=$(dirname "$0")
printf '%s\n' "$1" >> "$here/log"
case "$1" in
*.pdf) echo $$ > "$here/pdf"; exit 0 ;;
*.docx) until [ -s "$here/pdf" ] && ! kill -0 "$(cat "$here/pdf")" 2>/dev/null; do sleep 0.01; done; exit 3 ;;
esac
exit 4
)sh");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()) + ':' + path);

    QWidget window;
    QStringList told;
    EXPECT_TRUE(desktop::openDocument(opened, &window, [&told] { told << u"pdf"_s; }));
    EXPECT_TRUE(desktop::openDocument(notOpened, &window, [&told] { told << u"docx"_s; }));
    EXPECT_TRUE(told.isEmpty()) << "the opener has not ended yet";
    EXPECT_TRUE(waitUntil([&] { return !told.isEmpty(); }));
    EXPECT_EQ(told, QStringList{u"docx"_s});
    EXPECT_TRUE(desktop::openUrl(u"https://arcilex.example/ayuda"_s, &window, [&told] { told << u"dirección"_s; }));
    EXPECT_TRUE(waitUntil([&] { return told.size() == 2; }));
    EXPECT_EQ(told.value(1), u"dirección"_s);
    qputenv("PATH", path);

    QFile log(QDir(dir.path()).filePath(u"log"_s));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The two documents' openers run at once, so either may write its line first.
    QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    std::sort(lines.begin(), lines.begin() + std::min<qsizetype>(2, lines.size()));
    QStringList expected{opened, notOpened, u"https://arcilex.example/ayuda"_s};
    std::sort(expected.begin(), expected.begin() + 2);
    EXPECT_EQ(lines.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_F(DesktopTest, YieldRunsPendingEvents)
{
    bool ran = false;
    QTimer::singleShot(0, QCoreApplication::instance(), [&ran] { ran = true; });
    desktop::yield();
    EXPECT_TRUE(ran);
}

// A window that records the value it shows each time it paints.
class Counter : public QWidget
{
public:
    int value = 0;
    int painted = -1;

protected:
    void paintEvent(QPaintEvent *) override { painted = value; }
};

// However many yields follow one another and whichever paints they hold back, the window shows
// its last state once the event loop runs.
TEST_F(DesktopTest, YieldsLeaveNoChangeUnpainted)
{
    Counter window;
    window.resize(100, 50);
    window.show();
    QApplication::processEvents();
    for (int i = 1; i <= 200; ++i) {
        window.value = i;
        window.update();
        desktop::yield();
    }
    QApplication::processEvents();
    EXPECT_EQ(window.painted, 200);
}

} // namespace
