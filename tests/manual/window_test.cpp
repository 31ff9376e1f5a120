// The size the manual gives the main window is the size the program shows it at, on its own,
// without the frame the desktop adds.

#include "databasefile.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/form.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

TEST(ManualWindow, TheSizeItGivesIsTheMainWindows)
{
    QFile manual(QStringLiteral(ARCILEX_TEST_DATA_DIR) + u"/manual/manual.md"_s);
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    // The sentence must name the main window and its size without a full stop between them, since
    // [^.]* cannot cross one. The two numbers are parted by the sign ×, not the letter x; the
    // first is compared with the width, the second with the height.
    static const QRegularExpression size(u"La ventana principal [^.]*mide (\\d+) × (\\d+) píxeles"_s);
    const auto stated = size.match(QString::fromUtf8(manual.readAll()));
    ASSERT_TRUE(stated.hasMatch()) << "the manual gives no size of the main window";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(ARCILEX_TEST_PROGRAM_DIR)).filePath(u"BaseDatos.sqlite"_s),
                            QDir(dir.path()).filePath(u"BaseDatos.sqlite"_s)));
    ASSERT_NO_FATAL_FAILURE(addEmptyPictureFolder(dir.path()));
    desktop::setProgramFolder(dir.path());
    {
        // The context lives only in this block, so the window and all else it owns are gone before
        // the program folder is reset and the temporary folder is deleted.
        auto ctx = std::make_unique<AppContext>();
        ASSERT_TRUE(shell::startUp(*ctx));
        const QWidget *window = ctx->form1->widget();
        ASSERT_NE(window, nullptr);
        // QWidget's width() and height() leave out the window frame, which is the measure the
        // manual states.
        EXPECT_EQ(window->width(), stated.captured(1).toInt());
        EXPECT_EQ(window->height(), stated.captured(2).toInt());
    }
    desktop::setProgramFolder({});
}
