/*
 * Gives each shell test a program folder of its own, plus helpers that write pictures and drive
 * windows. SetUp copies the sample database into a temporary folder, points the desktop layer at
 * it, and only then builds the context that start() runs on. The folder and hooks are set through
 * free functions and outlive the fixture unless TearDown clears them.
 */
#include "shelltest.h"

#include "databasefile.h"

#include "platform/ui/form.h"
#include "platform/ui/picture.h"
#include "shell/form1.h"
#include "shell/shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

void ShellTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    // The tests run in the program folder, which ARCILEX_PROGRAM_DIR names too.
    QString programDir = qEnvironmentVariable("ARCILEX_PROGRAM_DIR");
    if (programDir.isEmpty())
        programDir = QDir::currentPath();
    ASSERT_TRUE(QFile::copy(QDir(programDir).filePath(u"BaseDatos.sqlite"_s), QDir(folder()).filePath(u"BaseDatos.sqlite"_s)));
    ASSERT_NO_FATAL_FAILURE(addEmptyPictureFolder(folder()));
    desktop::setProgramFolder(folder());
    desktop::setBeepHook([] {});
    desktop::resetBeepCount();
    desktop::setOpenHook([this](const QString &what) {
        opened << what;
        // Reports success for an existing path or an https address, so a missing document fails to
        // open.
        return QFileInfo::exists(what) || what.startsWith(u"https://"_s);
    });
    ctx = std::make_unique<AppContext>();
}

void ShellTest::TearDown()
{
    // The context goes first, while the folder and hooks it was built under are still in place.
    ctx.reset();
    desktop::setProgramFolder({});
    desktop::setBeepHook({});
    desktop::setOpenHook({});
    desktop::resetBeepCount();
    EXPECT_TRUE(modal.unexpected().isEmpty()) << modal.unexpected().join(u", "_s).toStdString();
}

void ShellTest::removeDatabase()
{
    ASSERT_TRUE(QFile::remove(QDir(folder()).filePath(u"BaseDatos.sqlite"_s)));
}

void ShellTest::writePicture(const QString &relative, QRgb colour, int width, int height)
{
    const QString path = desktop::programPath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "PNG"));
}

void ShellTest::writeBroken(const QString &relative)
{
    const QString path = desktop::programPath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
}

bool ShellTest::start()
{
    return shell::startUp(*ctx);
}

void StartedShellTest::SetUp()
{
    ShellTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so it is checked here
    // before starting.
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(start());
}

shell::Form1 &StartedShellTest::f()
{
    return *ctx->form1;
}

QRgb colourOf(const ui::Picture &picture)
{
    // An opaque black pixel reads 0xff000000, so it differs from the 0 of no picture.
    return picture.isNull() ? 0 : picture.image().pixel(0, 0);
}

bool bringForward(ui::Form &form)
{
    QWidget *window = form.widget();
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

void pressKeys(ui::Form &form, const std::vector<Qt::Key> &keys)
{
    QWidget *window = form.widget();
    for (const Qt::Key key : keys) {
        // Looked up again for each key, since a key such as Tab may move the focus.
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused && focused->window() == window ? focused : window, key);
    }
}
