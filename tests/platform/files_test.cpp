// Files the program writes: every failure keeps its reason, told in Spanish, and a file-size
// limit makes a write fail instead of ending the program.
#include "sizelimit.h"

#include "platform/desktop/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test gets a fresh temporary folder, deleted with the fixture, so the tests share no files.
// The failure hook is different: it is set through a free function and outlives the test that sets
// it, which is why the fixture clears it.
class Files : public ::testing::Test
{
protected:
    // Runs even when an ASSERT has cut the test short. A hook left behind would hold references to
    // locals of a finished test.
    void TearDown() override { desktop::setFileFailureHook({}); }
    QTemporaryDir dir;
};

TEST_F(Files, EveryReasonAUserCanActOnIsToldInSpanish)
{
    // This file is never created. The error numbers are handed straight to the message functions,
    // so only its path matters.
    const QString file = dir.filePath(u"Informe3.bmp"_s);
    const QString folder = QDir::toNativeSeparators(dir.path());
    // Trouble with the place (space, permission, read-only, missing) names the parent folder,
    // while a name already taken or in use gives the full path of the file. ENOSPC and EDQUOT
    // share one text, as do EACCES and EPERM.
    const std::pair<int, QString> cases[] = {
        {ENOSPC, u"No queda espacio libre en el disco de la carpeta %1."_s.arg(folder)},
        {EDQUOT, u"No queda espacio libre en el disco de la carpeta %1."_s.arg(folder)},
        {EFBIG, u"El archivo supera el tamaño máximo que se permite escribir."_s},
        {EACCES, u"No tiene permiso para escribir en la carpeta %1."_s.arg(folder)},
        {EPERM, u"No tiene permiso para escribir en la carpeta %1."_s.arg(folder)},
        {EROFS, u"La carpeta %1 está en un disco de solo lectura."_s.arg(folder)},
        {ENAMETOOLONG, u"El nombre del archivo es demasiado largo para el disco."_s},
        {ENOENT, u"La carpeta %1 no existe."_s.arg(folder)},
        {EISDIR, u"Ya hay una carpeta con el nombre %1."_s.arg(QDir::toNativeSeparators(file))},
        {EIO, u"El disco ha fallado al escribir."_s},
        {ETXTBSY, u"Otro programa está usando el archivo %1."_s.arg(QDir::toNativeSeparators(file))},
        {EBUSY, u"Otro programa está usando el archivo %1."_s.arg(QDir::toNativeSeparators(file))},
        {ENOMEM, u"No hay memoria suficiente."_s},
        // What none of ours fits is told by its number; the system's words go to the standard error.
        {EXDEV, u"El sistema no ha dejado escribir el archivo (error %1 del sistema)."_s.arg(EXDEV)},
    };
    for (const auto &[error, text] : cases)
        EXPECT_EQ(desktop::writeFailure(error, file).toStdString(), text.toStdString()) << error;

    // Reading blames the file where writing blames the folder: ENOENT here says that the file is
    // gone, not that its folder is missing.
    const QString shown = QDir::toNativeSeparators(file);
    const std::pair<int, QString> reading[] = {
        {ENOENT, u"El archivo %1 ya no existe."_s.arg(shown)},
        {EACCES, u"No tiene permiso para leer el archivo %1."_s.arg(shown)},
        {EISDIR, u"%1 es una carpeta, no un archivo."_s.arg(shown)},
        {EIO, u"El disco ha fallado al leer el archivo %1."_s.arg(shown)},
        {ETXTBSY, u"Otro programa está usando el archivo %1."_s.arg(shown)},
        {EXDEV, u"El sistema no ha dejado leer el archivo %1 (error %2 del sistema)."_s.arg(shown).arg(EXDEV)},
    };
    for (const auto &[error, text] : reading)
        EXPECT_EQ(desktop::readFailure(error, file).toStdString(), text.toStdString()) << error;
    // A file in a folder of the program's own names the folder the user can act on.
    EXPECT_EQ(desktop::writeFailure(ENOSPC, file, u"/var/tmp"_s),
              u"No queda espacio libre en el disco de la carpeta %1."_s.arg(QDir::toNativeSeparators(u"/var/tmp"_s)));
}

TEST_F(Files, WritesReachTheFileOrSayWhyTheyDidNot)
{
    desktop::OutputFile good(dir.filePath(u"bueno.bin"_s));
    ASSERT_TRUE(good.create()) << good.failure().toStdString();
    // The return value is the count of bytes taken, and -1 on failure, as the full disk below
    // shows.
    EXPECT_EQ(good.write("abc", 3), 3);
    EXPECT_TRUE(good.finish());
    QFile back(good.path());
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray("abc"));

    // A disk that is full takes nothing: its one write fails.
    desktop::OutputFile full(u"/dev/full"_s);
    // Opening this device succeeds where the system has it, and every write to it gives ENOSPC.
    // Elsewhere create() may fail, and the checks are skipped.
    if (full.create()) {
        EXPECT_EQ(full.write("abc", 3), -1);
        EXPECT_EQ(full.errorString(), u"No queda espacio libre en el disco de la carpeta /dev."_s);
        // A failed write also makes finish() answer false, so a caller that checks only the end
        // still learns of it.
        EXPECT_FALSE(full.finish());
    }

    desktop::OutputFile nowhere(dir.filePath(u"no existe/archivo.bmp"_s));
    EXPECT_FALSE(nowhere.create());
    EXPECT_EQ(nowhere.failure(), u"La carpeta %1 no existe."_s.arg(QDir::toNativeSeparators(dir.filePath(u"no existe"_s))));

    // A file where a folder of the path should be is named as what it is, however deep below it.
    QFile note(dir.filePath(u"nota.txt"_s));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    // In the second path the direct parent is nota.txt/sub, which does not exist, yet the message
    // must name nota.txt, the part that blocks the way.
    for (const QString &below : {u"nota.txt/archivo.bmp"_s, u"nota.txt/sub/archivo.bmp"_s}) {
        desktop::OutputFile inAFile(dir.filePath(below));
        EXPECT_FALSE(inAFile.create());
        EXPECT_EQ(inAFile.failure(), u"%1 es un archivo, no una carpeta."_s.arg(QDir::toNativeSeparators(note.fileName())))
            << below.toStdString();
    }

    // 300 characters pass the 255 that the last test expects as the longest name.
    desktop::OutputFile longName(dir.filePath(QString(300, u'n')));
    EXPECT_FALSE(longName.create());
    EXPECT_EQ(longName.failure(), u"El nombre del archivo es demasiado largo para el disco."_s);
}

// What the system reports when a file is closed counts: the writing is a failure.
TEST_F(Files, AFailedCloseIsAFailure)
{
    const QString path = dir.filePath(u"cierre.bin"_s);
    // The hook is asked with the path and the step: a nonzero answer is the error that step
    // reports, and 0 lets it go on. Matching only Close on this path lets create() and write()
    // really succeed, so the failure can come from finish() alone.
    desktop::setFileFailureHook([&](const QString &p, desktop::FileStep step) {
        return p == path && step == desktop::FileStep::Close ? EIO : 0;
    });
    desktop::OutputFile file(path);
    ASSERT_TRUE(file.create());
    EXPECT_EQ(file.write("abc", 3), 3);
    EXPECT_FALSE(file.finish());
    EXPECT_EQ(file.failure(), u"El disco ha fallado al escribir."_s);
    EXPECT_TRUE(desktop::removeFile(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(desktop::removeFile(path)) << "a file already gone counts as removed";
}

// A writer that fills in a header once its data is written (the archive of a document does).
TEST_F(Files, AHeaderCanBeFilledInAfterTheData)
{
    const QString path = dir.filePath(u"cabecera.bin"_s);
    desktop::OutputFile file(path);
    ASSERT_TRUE(file.create());
    // Four dots hold the place of the header and five letters follow. Writing "cab" at 0 replaces
    // three dots and leaves the fourth, and seeking to 9 returns to the end, so "!" makes ten
    // bytes: "cab.datos!".
    EXPECT_EQ(file.write("....datos", 9), 9);
    ASSERT_TRUE(file.seek(0));
    EXPECT_EQ(file.write("cab", 3), 3);
    EXPECT_EQ(file.pos(), 3);
    ASSERT_TRUE(file.seek(9));
    EXPECT_EQ(file.write("!", 1), 1);
    ASSERT_TRUE(file.finish()) << file.failure().toStdString();
    QFile back(path);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray("cab.datos!"));
}

TEST_F(Files, ReplacingRenamesOverAnOldFileOrSaysWhy)
{
    const QString from = dir.filePath(u"Informe1.bmp.part"_s);
    const QString to = dir.filePath(u"Informe1.bmp"_s);
    // Each file holds its own path as content, so reading the target afterwards tells which of the
    // two survived.
    for (const QString &path : {from, to}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(path.toUtf8());
    }
    QString why;
    EXPECT_TRUE(desktop::replaceFile(from, to, &why)) << why.toStdString();
    EXPECT_FALSE(QFile::exists(from));
    QFile back(to);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), from.toUtf8());

    ASSERT_TRUE(QDir(dir.path()).mkdir(u"Informe2.bmp"_s));
    // The source is now the file just moved to its final name. A folder stands at the target, so
    // the rename must fail and the reason names the target, not the source.
    EXPECT_FALSE(desktop::replaceFile(to, dir.filePath(u"Informe2.bmp"_s), &why));
    EXPECT_EQ(why, u"Ya hay una carpeta con el nombre %1."_s.arg(QDir::toNativeSeparators(dir.filePath(u"Informe2.bmp"_s))));
}

// Under a file-size limit the write that passes it fails with its reason; the program goes on.
TEST_F(Files, AFileSizeLimitMakesTheWriteFailInsteadOfEndingTheProgram)
{
    const QString path = dir.filePath(u"grande.bin"_s);
    // Four blocks of 16 KiB fill the 64 KiB exactly, and the fifth passes the limit. Eight tries
    // would reach 128 KiB, so a limit that does not work shows as a loop that ends without
    // failure.
    const LimitedRun run = underFileSizeLimit(64 * 1024, [&](QByteArray &told) {
        desktop::OutputFile file(path);
        const QByteArray block(16 * 1024, 'x');
        // A failed create() skips the loop and also counts as failed; the check of the text below
        // tells it from the limit.
        bool failed = !file.create();
        for (int i = 0; i < 8 && !failed; ++i)
            failed = file.write(block) != block.size();
        told = file.failure().toUtf8();
        // The failure is the wanted outcome, so it gives status 0.
        return failed ? 0 : 1;
    });
    // Must hold before the status is read: after a signal, the status is the signal's number and
    // not the value returned above. SIGXFSZ, raised by a write past the limit, ends a process by
    // default.
    ASSERT_TRUE(run.exited) << "ended by signal " << run.status;
    EXPECT_EQ(run.status, 0) << "written whole past the limit";
    EXPECT_EQ(QString::fromUtf8(run.told), u"El archivo supera el tamaño máximo que se permite escribir."_s);
    // The blocks written before the failure stay in the file: 4 × 16 KiB, with nothing of the
    // fifth.
    EXPECT_EQ(QFileInfo(path).size(), 64 * 1024);
}

TEST_F(Files, TheLongestNameIsTheFileSystems)
{
    EXPECT_EQ(desktop::longestFileName(dir.path()), 255);
    // A folder that does not exist still gets a usable length, not zero or an error.
    EXPECT_EQ(desktop::longestFileName(dir.filePath(u"no existe"_s)), 255);
}

} // namespace
