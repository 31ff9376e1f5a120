/*
 * Gives each test a temporary program folder holding a copy of the sample database, and silences
 * beeps and message windows through process-wide hooks. A test writes its pictures first and then
 * calls start(), which runs the start-up on the context built in SetUp. TearDown puts the global
 * settings back for the next test.
 */
#include "chooserfixture.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/form.h"
#include "shell/shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

using namespace Qt::Literals::StringLiterals;

void ChooserStartTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    // The sample database of the build's program folder.
    const QDir program(QStringLiteral(ARCILEX_TEST_PROGRAM_DIR));
    ASSERT_TRUE(QFile::copy(program.filePath(u"BaseDatos.sqlite"_s), QDir(dir.path()).filePath(u"BaseDatos.sqlite"_s)));
    desktop::setProgramFolder(dir.path());
    desktop::setBeepHook([] {});
    // No message window may open at start-up (a missing picture folder is told by another part).
    ui::Form::setModalHandler([](ui::Form &form) { form.hide(); });
    ctx = std::make_unique<AppContext>();
}

void ChooserStartTest::TearDown()
{
    // The context goes first, so its destructors still run with the hooks and folder in place.
    ctx.reset();
    ui::Form::setModalHandler({});
    desktop::setProgramFolder({});
    desktop::setBeepHook({});
}

void ChooserStartTest::writePicture(const QString &relative, QRgb colour)
{
    const QString path = desktop::programPath(relative);
    // QImage::save creates no folders, so the parent must exist first.
    QDir().mkpath(QFileInfo(path).path());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    // A failed assertion here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(image.save(path, "PNG"));
}

void ChooserStartTest::writeBroken(const QString &relative)
{
    const QString path = desktop::programPath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
}

bool ChooserStartTest::start()
{
    return shell::startUp(*ctx);
}

QRgb colourOf(const ui::Picture &picture)
{
    if (picture.isNull())
        return 0;
    // Forcing alpha makes the value comparable with qRgb(), which is always opaque: 0x000A141E
    // becomes 0xFF0A141E, qRgb(10, 20, 30). The 0 for no picture therefore never equals a real
    // colour.
    return picture.image().pixel(0, 0) | 0xff000000u;
}
