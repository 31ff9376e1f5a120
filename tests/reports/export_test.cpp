// The two exports end to end: the report buttons, the files they write, their names, and how
// they fail.

#include "fakeopener.h"
#include "otherprogram.h"
#include "reporttest.h"
#include "sizelimit.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "reports/docx.h"
#include "reports/pipeline.h"
#include "reports/reports.h"
#include "shell/form1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <zip.h>

#include <cerrno>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

namespace {

void release(shell::Form1 &f, int button)
{
    f.Paso18_Image(button).onMouseDown(1, 0, 1, 1);
    f.Paso18_Image(button).onMouseUp(1, 0, 1, 1);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The entries of a zip file and the text of one of them.
QStringList zipEntries(const QString &path, const char *textOf = nullptr, QByteArray *text = nullptr)
{
    int error = 0;
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!za)
        return {};
    QStringList names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i)
        names << QString::fromUtf8(zip_get_name(za, zip_uint64_t(i), 0));
    if (textOf && text) {
        zip_stat_t st;
        zip_stat(za, textOf, 0, &st);
        zip_file_t *zf = zip_fopen(za, textOf, 0);
        if (zf) {
            text->resize(qsizetype(st.size));
            zip_fread(zf, text->data(), st.size);
            zip_fclose(zf);
        }
    }
    zip_close(za);
    return names;
}

} // namespace

class ExportTest : public ReportTest
{
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        buildingType(0);
        f().setCaption(u"Arcilex"_s);
        out = QDir(dir.path()).filePath(u"Salida"_s);
        QDir().mkpath(out);
    }
    void TearDown() override
    {
        desktop::setFileFailureHook({});
        ReportTest::TearDown();
    }
    // Cuts a page picture short, as a copy interrupted half-way leaves it.
    void cutShort(const QString &picture)
    {
        QFile file(QDir(picturesFolder()).filePath(picture));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() * 2 / 5));
    }
    QString out;
};

TEST_F(ExportTest, BitmapsOnePerPageNamedAfterTheChosenName)
{
    copyPagePictures();
    saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
    release(f(), 3);
    EXPECT_TRUE(notices.isEmpty()) << notices.join(u"\n"_s).toStdString();
    EXPECT_EQ(savePrompts, QStringList{u"Archivos de mapa de bits (*.bmp)"_s});
    EXPECT_EQ(ctx->report.TipoInforme, u"dbh"_s);
    EXPECT_EQ(ctx->report.ModoSalida, u"bmp"_s);
    EXPECT_EQ(ctx->report.RutaBaseBmp, QDir(out).filePath(u"Informe"_s));
    EXPECT_EQ(f().caption(), u"Arcilex"_s);
    const QStringList files = filesIn(out);
    ASSERT_EQ(files.size(), ctx->report.NumPagina);
    ASSERT_FALSE(files.isEmpty());
    QImageReader reader(QDir(out).filePath(u"Informe1.bmp"_s));
    EXPECT_EQ(reader.format(), QByteArray("bmp"));
    const QImage first = reader.read();
    EXPECT_EQ(first.size(), QSize(1240, 1754));
    QFile raw(QDir(out).filePath(u"Informe1.bmp"_s));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray header = raw.read(30);
    EXPECT_EQ(quint8(header[28]) | quint8(header[29]) << 8, 24) << "24 bits per pixel";
    for (int i = 0; i <= 3; ++i)
        EXPECT_TRUE(f().Paso18_Image(i).enabled());
}

// Signs of no width pasted with the project's texts print as nothing wherever they stand: every
// page is, byte for byte, the page of the same project typed without them.
TEST_F(ExportTest, SignsOfNoWidthInTheProjectTextsPrintAsNothing)
{
    copyPagePictures();
    const QString longWord = u"Ur-ba-ni-za-ción-Los-Al-men-dros-de-la-Ve-ga-Al-ta-Sec-tor-Nor-oes-te-Par-ce-la-Re-si-den-cial"_s;
    const struct
    {
        QString pasted, typed;
    } data[] = {
        {u"co\u00ADrreo Residencial\u200BResidencial al final\u00AD"_s, u"correo ResidencialResidencial al final"_s},
        {u"\u2060Mar\u00ADzo de 2025\uFEFF"_s, u"Marzo de 2025"_s},
        // A word too long even for the smallest letters: cut where the box needs it, not at a soft hyphen.
        {QString(longWord + u'-' + longWord + u'-' + longWord).replace(u'-', u'\u00AD'), QString(longWord + longWord + longWord).remove(u'-')},
        {u"A\u200CV\u00ADT\u2060o Ar\u200Bqui\u200Dtec\u00ADtos + \U0001D400\U000E0001"_s, u"AVTo Arquitectos + \U0001D400"_s},
        {u"\u200B\u00AD"_s, QString()},
        {u"Cons\u00ADtruc\u00ADcio\u00ADnes\u200B del Sur"_s, u"Construcciones del Sur"_s},
    };
    const auto exported = [&](bool pasted) {
        for (int i = 0; i < 6; ++i)
            f().Datos_Text01(i).setText(pasted ? data[i].pasted : data[i].typed);
        const QString folder = QDir(out).filePath(pasted ? u"pegado"_s : u"escrito"_s);
        QDir().mkpath(folder);
        saveAnswers << QDir(folder).filePath(u"Informe.bmp"_s);
        release(f(), 3);
        std::vector<QByteArray> pages;
        for (int n = 1; n <= ctx->report.NumPagina; ++n) {
            QFile file(QDir(folder).filePath(u"Informe%1.bmp"_s.arg(n)));
            pages.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        return pages;
    };
    const std::vector<QByteArray> typed = exported(false);
    const std::vector<QByteArray> pasted = exported(true);
    EXPECT_TRUE(notices.isEmpty()) << notices.join(u"\n"_s).toStdString();
    ASSERT_GT(typed.size(), 1u);
    ASSERT_EQ(pasted.size(), typed.size());
    for (size_t i = 0; i < typed.size(); ++i) {
        ASSERT_FALSE(typed[i].isEmpty()) << "page " << i + 1;
        EXPECT_TRUE(pasted[i] == typed[i]) << "page " << i + 1;
    }
}

// Another program holding the database does not stop an export.
TEST_F(ExportTest, ADatabaseLockedByAnotherProgramLeavesBothExportsAlone)
{
    copyPagePictures();
    OtherProgramLock other(ctx->cnn.path());
    saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
    release(f(), 3);
    EXPECT_EQ(filesIn(out).size(), ctx->report.NumPagina);
    release(f(), 2);
    EXPECT_TRUE(notices.isEmpty()) << notices.join(u"\n"_s).toStdString();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(opened[0])) << opened[0].toStdString();
}

TEST_F(ExportTest, TheChosenNameLosesOnlyABmpEnding)
{
    copyPagePictures();
    const std::vector<std::pair<QString, QString>> cases = {
        {u"Informe.bmp"_s, u"Informe1.bmp"_s},
        {u"Obra.BMP"_s, u"Obra1.bmp"_s},
        {u"Inf"_s, u"Inf1.bmp"_s},
        {u"ab"_s, u"ab1.bmp"_s},
        {u"Informe.png"_s, u"Informe.png1.bmp"_s},
    };
    for (const auto &[chosen, first] : cases) {
        saveAnswers << QDir(out).filePath(chosen);
        release(f(), 3);
        EXPECT_TRUE(QFileInfo::exists(QDir(out).filePath(first))) << chosen.toStdString();
    }
    EXPECT_TRUE(notices.isEmpty()) << notices.join(u"\n"_s).toStdString();
}

TEST_F(ExportTest, CancelAlwaysCancels)
{
    copyPagePictures();
    saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
    release(f(), 3);
    const QString first = QDir(out).filePath(u"Informe1.bmp"_s);
    ASSERT_TRUE(QFileInfo::exists(first));
    QFile::remove(first);
    f().setCaption(u"Arcilex"_s);
    release(f(), 3); // the dialog answers nothing: cancelled
    EXPECT_FALSE(QFileInfo::exists(first)) << "a cancelled export wrote the earlier name again";
    EXPECT_EQ(savePrompts.size(), 2);
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(ExportTest, AMissingPagePictureStopsTheExportWithANotice)
{
    copyPagePictures();
    const QString missing = QDir(picturesFolder()).filePath(u"01 Edificios en altura/Pag 01.jpg"_s);
    ASSERT_TRUE(QFile::remove(missing));
    saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
    release(f(), 3);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(u"No se ha podido escribir el informe en archivos de imagen.\r\nPágina 1, archivo "_s))
        << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(QDir::toNativeSeparators(missing))) << notices[0].toStdString();
    EXPECT_TRUE(filesIn(out).isEmpty()) << filesIn(out).join(u", "_s).toStdString();
    EXPECT_EQ(f().caption(), u"Arcilex"_s);
}

TEST_F(ExportTest, AFailureInTheMiddleKeepsTheEarlierPagesAndNoLaterOne)
{
    copyPagePictures();
    // Pages 01 and 08 to 11 come first; the step-08 wall's first page is missing.
    const QString missing = QDir(picturesFolder()).filePath(u"01 Edificios en altura/Pag 10.jpg"_s);
    ASSERT_TRUE(QFile::remove(missing));
    saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
    release(f(), 3);
    EXPECT_EQ(filesIn(out), (QStringList{u"Informe1.bmp"_s, u"Informe2.bmp"_s, u"Informe3.bmp"_s}));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(u"No se ha podido escribir el informe en archivos de imagen.\r\nPágina 4, archivo "_s
                                      + QDir::toNativeSeparators(QDir(out).filePath(u"Informe4.bmp"_s))))
        << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(QDir::toNativeSeparators(missing))) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].endsWith(u"\r\nSe han guardado las páginas 1 a 3 en la misma carpeta."_s))
        << notices[0].toStdString();
    EXPECT_EQ(ctx->report.pictures.size(), 3);
}

// Pages of the chosen name are written over without a question; those numbered past the last page
// written, as an earlier export of more pages leaves them, stay as they are and are told as not of
// this report, also when the export fails. Other files are none of the export's.
TEST_F(ExportTest, APageOfItsNamePastItsLastIsToldAndLeft)
{
    copyPagePictures();
    saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
    release(f(), 3);
    ASSERT_TRUE(notices.isEmpty()) << notices.join(u"\n"_s).toStdString();
    const int n = ctx->report.NumPagina;
    ASSERT_GT(n, 4);
    const auto page = [](qlonglong number) { return u"Informe%1.bmp"_s.arg(number); };
    QStringList old;
    for (int k = 2; k <= n + 8; ++k)
        old << page(k);
    old << page(n + 10) << page(n + 12) << u"Informe123456789012345678901234567890.bmp"_s;
    const QStringList others = {u"Informe0%1.bmp"_s.arg(n + 1), u"Informe%1.BMP"_s.arg(n + 1), u"Informe %1.bmp"_s.arg(n + 1),
                                u"Informe%1a.bmp"_s.arg(n + 1),  u"Informe.bmp"_s,                u"Informe-%1.bmp"_s.arg(n + 1),
                                u"Otro%1.bmp"_s.arg(n + 1),      u"Informe%1.bmp.txt"_s.arg(n + 1)};
    for (const QString &name : old + others) {
        QFile file(QDir(out).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("antes") == 5) << name.toStdString();
    }
    ASSERT_TRUE(QDir(out).mkdir(page(n + 20)));
    const auto untouched = [&](const QStringList &names) {
        for (const QString &name : names) {
            QFile file(QDir(out).filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == "antes") << name.toStdString();
        }
    };
    const QString folder = QDir::toNativeSeparators(out);

    saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
    release(f(), 3);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].toStdString(),
              u"Se han guardado las páginas 1 a %1 en la carpeta %2.\r\nEn ella quedan también Informe%3.bmp a Informe%4.bmp, "
              u"Informe%5.bmp, Informe%6.bmp y Informe123456789012345678901234567890.bmp, que no son de este informe: el "
              u"programa no los ha cambiado."_s.arg(n).arg(folder).arg(n + 1).arg(n + 8).arg(n + 10).arg(n + 12).toStdString());
    EXPECT_TRUE(ctx->report.failure.isEmpty()) << "the report is whole";
    untouched(old.mid(n - 1) + others);
    QFile second(QDir(out).filePath(page(2)));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_NE(second.readAll(), "antes") << "the pages of the report are written over";
    EXPECT_TRUE(QFileInfo(QDir(out).filePath(page(n + 20))).isDir());

    // One past the last: told as one.
    for (const QString &name : old.mid(n - 1).mid(1))
        ASSERT_TRUE(QFile::remove(QDir(out).filePath(name)));
    notices.clear();
    saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
    release(f(), 3);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].toStdString(), u"Se han guardado las páginas 1 a %1 en la carpeta %2.\r\nEn ella queda también Informe%3.bmp, "
                                        u"que no es de este informe: el programa no lo ha cambiado."_s.arg(n).arg(folder).arg(n + 1)
                                            .toStdString());

    // An export that stops at page 4 leaves the pages 4 on of the name, none of them this report's.
    ASSERT_TRUE(QFile::remove(QDir(picturesFolder()).filePath(u"01 Edificios en altura/Pag 10.jpg"_s)));
    notices.clear();
    saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
    release(f(), 3);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].endsWith(u"\r\nSe han guardado las páginas 1 a 3 en la misma carpeta.\r\nEn ella quedan también "
                                    u"Informe4.bmp a Informe%1.bmp, que no son de este informe: el programa no los ha cambiado."_s
                                        .arg(n + 1)))
        << notices[0].toStdString();
    EXPECT_EQ(ctx->report.failure, notices[0]);
}

TEST_F(ExportTest, AFolderThatCannotBeWrittenIsNamed)
{
    copyPagePictures();
    const QString missing = QDir(out).filePath(u"no existe"_s);
    saveAnswers << QDir(missing).filePath(u"Informe.bmp"_s);
    release(f(), 3);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].toStdString(),
              (u"No se ha podido escribir el informe en archivos de imagen.\r\nPágina 1, archivo %1:\r\n"
               "La carpeta %2 no existe."_s)
                  .arg(QDir::toNativeSeparators(QDir(missing).filePath(u"Informe1.bmp"_s)), QDir::toNativeSeparators(missing))
                  .toStdString());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A folder the user may not write in, for real: the system's administrator writes anywhere, so
// the seam of the test above stands in for it there.
TEST_F(ExportTest, AFolderWithoutPermissionIsTold)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the administrator may write in any folder";
    copyPagePictures();
    ASSERT_TRUE(QFile::setPermissions(out, QFile::ReadOwner | QFile::ExeOwner));
    saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
    release(f(), 3);
    QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].toStdString(),
              u"No se ha podido escribir el informe en archivos de imagen.\r\nPágina 1, archivo %1:\r\n"
              "No tiene permiso para escribir en la carpeta %2."_s
                  .arg(QDir::toNativeSeparators(QDir(out).filePath(u"Informe1.bmp"_s)), QDir::toNativeSeparators(out))
                  .toStdString());
    EXPECT_TRUE(filesIn(out).isEmpty());
}

// However the writing of a page ends, the pages before it stay, no partial file is left (of it
// or of the pages the workers had begun after it) and the notice says why in our words.
TEST_F(ExportTest, AFailedBitmapLeavesNothingBehindAndSaysWhy)
{
    copyPagePictures();
    const QString folder = QDir::toNativeSeparators(out);
    const struct
    {
        const char *what;
        desktop::FileStep step;
        int error;
        QString reason;
    } cases[] = {
        {"a full disk", desktop::FileStep::Write, ENOSPC,
         u"No queda espacio libre en el disco de la carpeta %1."_s.arg(folder)},
        {"a file-size limit", desktop::FileStep::Write, EFBIG,
         u"El archivo supera el tamaño máximo que se permite escribir."_s},
        {"a close that fails", desktop::FileStep::Close, EIO, u"El disco ha fallado al escribir."_s},
        {"no permission", desktop::FileStep::Create, EACCES,
         u"No tiene permiso para escribir en la carpeta %1."_s.arg(folder)},
        {"a read-only disk", desktop::FileStep::Create, EROFS,
         u"La carpeta %1 está en un disco de solo lectura."_s.arg(folder)},
        {"a rename that fails", desktop::FileStep::Rename, EACCES,
         u"No tiene permiso para escribir en la carpeta %1."_s.arg(folder)},
    };
    const QString third = QDir(out).filePath(u"Informe3.bmp"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &name : filesIn(out))
            QFile::remove(QDir(out).filePath(name));
        notices.clear();
        desktop::setFileFailureHook([&](const QString &path, desktop::FileStep step) {
            const QString failing = step == desktop::FileStep::Rename ? third : third + u".part"_s;
            return path == failing && step == c.step ? c.error : 0;
        });
        saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
        release(f(), 3);
        EXPECT_EQ(filesIn(out), (QStringList{u"Informe1.bmp"_s, u"Informe2.bmp"_s}));
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices[0].toStdString(),
                  u"No se ha podido escribir el informe en archivos de imagen.\r\nPágina 3, archivo %1:\r\n%2\r\n"
                  "Se han guardado las páginas 1 a 2 en la misma carpeta."_s
                      .arg(QDir::toNativeSeparators(third), c.reason)
                      .toStdString());
        EXPECT_EQ(f().caption(), u"Arcilex"_s);
    }
}

// The same on a real limit: with a file-size limit below a page, the export (run in a child
// process) is not ended by the system, tells why and leaves no partial file.
TEST_F(ExportTest, BitmapsPastTheFileSizeLimitLeaveNothingBehind)
{
    copyPagePictures();
    const LimitedRun run = underFileSizeLimit(1 << 20, [&](QByteArray &told) { // a page is 6.5 MB
        saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
        release(f(), 3);
        told = notices.join(u"\n"_s).toUtf8();
        return 0;
    });
    ASSERT_TRUE(run.exited) << "ended by signal " << run.status;
    const QByteArray &told = run.told;
    EXPECT_TRUE(filesIn(out).isEmpty()) << filesIn(out).join(u", "_s).toStdString();
    EXPECT_EQ(QString::fromUtf8(told).toStdString(),
              u"No se ha podido escribir el informe en archivos de imagen.\r\nPágina 1, archivo %1:\r\n"
              "El archivo supera el tamaño máximo que se permite escribir."_s.arg(
                  QDir::toNativeSeparators(QDir(out).filePath(u"Informe1.bmp"_s)))
                  .toStdString());
}

// A chosen name longer than the disk holds is cut, between characters; a leading dot is dropped
// so that the pages are not hidden.
TEST_F(ExportTest, BitmapNamesFitTheDiskAndAreNeverHidden)
{
    copyPagePictures();
    const QString longName = QString(200, u'a') + QString(30, u'ñ');
    const std::pair<QString, QString> cases[] = {
        {longName, QString(200, u'a') + QString(21, u'ñ')},
        {u".oculto"_s, u"oculto"_s},
    };
    for (const auto &[chosen, base] : cases) {
        for (const QString &name : filesIn(out))
            QFile::remove(QDir(out).filePath(name));
        saveAnswers << QDir(out).filePath(chosen + u".bmp"_s);
        release(f(), 3);
        EXPECT_TRUE(notices.isEmpty()) << notices.join(u"\n"_s).toStdString();
        EXPECT_EQ(ctx->report.RutaBaseBmp, QDir(out).filePath(base));
        const QStringList files = filesIn(out);
        EXPECT_EQ(files.size(), ctx->report.NumPagina);
        EXPECT_TRUE(files.contains(base + u"1.bmp"_s)) << files.join(u", "_s).toStdString();
        for (const QString &file : files)
            EXPECT_TRUE(file.startsWith(base) && file.toUtf8().size() <= 255) << file.toStdString();
    }
}

// A page picture cut short decodes as a mostly grey page: it is told as a missing one is, and
// nothing of it is written.
TEST_F(ExportTest, APagePictureCutShortIsToldAndNotExported)
{
    copyPagePictures();
    const QString picture = u"01 Edificios en altura/Pag 01.jpg"_s;
    cutShort(picture);
    const QString told =
        u"La imagen de página %1 está dañada o incompleta."_s.arg(QDir::toNativeSeparators(QDir(picturesFolder()).filePath(picture)));
    saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
    release(f(), 3);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].toStdString(),
              u"No se ha podido escribir el informe en archivos de imagen.\r\nPágina 1, archivo %1:\r\n%2"_s
                  .arg(QDir::toNativeSeparators(QDir(out).filePath(u"Informe1.bmp"_s)), told)
                  .toStdString());
    EXPECT_TRUE(filesIn(out).isEmpty());

    release(f(), 2);
    ASSERT_EQ(notices.size(), 2);
    EXPECT_TRUE(notices[1].endsWith(u"\r\nPágina 1: "_s + told)) << notices[1].toStdString();
    EXPECT_TRUE(filesIn(documents).isEmpty());
}

// A page picture that decodes whole but is no page (a 10 × 10 picture in its place) would print
// as a blur with no word: it is told as damaged, with its size, and the pages before it stay.
TEST_F(ExportTest, APagePictureOfAnotherSizeIsToldAsDamaged)
{
    copyPagePictures();
    const QString picture = QDir(picturesFolder()).filePath(u"01 Edificios en altura/Pag 10.jpg"_s);
    QImage tiny(10, 10, QImage::Format_RGB32);
    tiny.fill(qRgb(255, 255, 255));
    ASSERT_TRUE(tiny.save(picture, "JPEG"));
    saveAnswers << QDir(out).filePath(u"Informe.bmp"_s);
    release(f(), 3);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].toStdString(),
              u"No se ha podido escribir el informe en archivos de imagen.\r\nPágina 4, archivo %1:\r\n"
              "La imagen de página %2 está dañada: mide 10 × 10 píxeles en lugar de 1240 × 1754.\r\n"
              "Se han guardado las páginas 1 a 3 en la misma carpeta."_s
                  .arg(QDir::toNativeSeparators(QDir(out).filePath(u"Informe4.bmp"_s)), QDir::toNativeSeparators(picture))
                  .toStdString());
    EXPECT_EQ(filesIn(out), (QStringList{u"Informe1.bmp"_s, u"Informe2.bmp"_s, u"Informe3.bmp"_s}));
}

// Pages are drawn on workers and committed in order; a failing page keeps the ones before it
// and commits none after it.
TEST_F(ExportTest, APipelineFailureKeepsTheEarlierPagesOnly)
{
    copyPagePictures();
    std::vector<Page> pages;
    for (int n = 1; n <= 12; ++n)
        pages.push_back(Page{n == 7 ? u"01 Edificios en altura/Pag 99.jpg"_s : u"01 Edificios en altura/Pag 01.jpg"_s, n, {}});
    for (int workers : {1, 3, 8}) {
        QList<int> committed;
        const PipelineResult r = writePages(
            pages, picturesFolder(), [](const QImage &image, int) { return QByteArray::number(image.width()); },
            [&](int index, QByteArray bytes) {
                EXPECT_EQ(bytes, QByteArray("1240"));
                committed << index;
            },
            workers);
        EXPECT_EQ(committed, (QList<int>{0, 1, 2, 3, 4, 5})) << workers;
        EXPECT_EQ(r.failedIndex, 6);
        EXPECT_TRUE(r.message.contains(u"Pag 99.jpg"_s)) << r.message.toStdString();
    }
}

TEST_F(ExportTest, DocumentInTheDocumentsFolderNamedAfterTheProject)
{
    copyPagePictures();
    f().Datos_Text01(0).setText(u"Torre: A/B"_s);
    release(f(), 2);
    EXPECT_TRUE(notices.isEmpty()) << notices.join(u"\n"_s).toStdString();
    const QString path = QDir(documents).filePath(u"Torre_ A_B.docx"_s);
    EXPECT_EQ(opened, QStringList{path});
    release(f(), 2);
    EXPECT_EQ(opened.last(), QDir(documents).filePath(u"Torre_ A_B (2).docx"_s)) << "never overwritten";
    f().Datos_Text01(0).setText(u"  "_s);
    openResult = false;
    release(f(), 2);
    const QString unnamed = QDir(documents).filePath(u"Informe.docx"_s);
    EXPECT_TRUE(QFileInfo::exists(unnamed));
    ASSERT_EQ(notices.size(), 1) << "nothing opened it: the notice says where it is";
    EXPECT_TRUE(notices[0].contains(QDir::toNativeSeparators(unnamed))) << notices[0].toStdString();
    EXPECT_EQ(ctx->report.ModoSalida, u"word"_s);
}

// A document the desktop's opener cannot open (xdg-open ends with 3: no program for .docx) is
// told once the export is over, with where it was saved; one it opens is not.
TEST_F(ExportTest, ADocumentTheDesktopCannotOpenIsToldWhereItIs)
{
    copyPagePictures();
    desktop::setOpenHook({});
    const QString path = QDir(documents).filePath(u"Informe.docx"_s);
    {
        const FakeOpener opener(0);
        release(f(), 2);
        EXPECT_TRUE(waitUntil([&] { return opener.opened().size() == 1; }));
        EXPECT_EQ(opener.opened(), QStringList{path});
    }
    const FakeOpener opener(3);
    release(f(), 2);
    const QString second = QDir(documents).filePath(u"Informe (2).docx"_s);
    EXPECT_TRUE(waitUntil([&] { return !notices.isEmpty(); }));
    EXPECT_EQ(opener.opened(), QStringList{second});
    EXPECT_EQ(notices, QStringList{u"El informe se ha guardado en:\r\n%1\r\nNo hay ningún programa que lo abra; ábralo con un "
                                   u"procesador de textos."_s.arg(QDir::toNativeSeparators(second))});
    EXPECT_TRUE(QFileInfo(path).isFile() && QFileInfo(second).isFile());
}

TEST_F(ExportTest, DocumentStructureOnePicturePerPage)
{
    copyPagePictures();
    release(f(), 2);
    ASSERT_EQ(opened.size(), 1);
    QByteArray document;
    const QStringList entries = zipEntries(opened[0], "word/document.xml", &document);
    const int pages = ctx->report.NumPagina;
    ASSERT_GT(pages, 0);
    EXPECT_TRUE(entries.contains(u"[Content_Types].xml"_s));
    EXPECT_TRUE(entries.contains(u"_rels/.rels"_s));
    EXPECT_TRUE(entries.contains(u"word/_rels/document.xml.rels"_s));
    for (int i = 1; i <= pages; ++i)
        EXPECT_TRUE(entries.contains(u"word/media/pagina%1.jpeg"_s.arg(i))) << i;
    EXPECT_EQ(document.count("<w:drawing>"), pages);
    EXPECT_EQ(document.count("<w:p>"), pages) << "no paragraph after the last page";
    EXPECT_TRUE(document.contains("<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"));
    EXPECT_TRUE(document.contains("w:top=\"0\" w:right=\"0\" w:bottom=\"0\" w:left=\"0\""));
}

TEST_F(ExportTest, AFailedDocumentKeepsItsTwoLinesAndWritesNothing)
{
    // No page pictures at all.
    release(f(), 2);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(u"Se ha producido un error creando el documento de Word.\r\n"
                                      u"Inténtelo de nuevo o exporte el informe a archivos de imagen en formato BMP.\r\n"
                                      u"Página 1: "_s))
        << notices[0].toStdString();
    EXPECT_TRUE(filesIn(documents).isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(f().caption(), u"Arcilex"_s);
}

// A project name longer than the disk holds is cut, between characters, with room for " (n)"; a
// leading dot is dropped so that the document is not hidden.
TEST_F(ExportTest, TheDocumentNameFitsTheDiskAndIsNeverHidden)
{
    copyPagePictures();
    const std::pair<QString, QString> cases[] = {
        {QString(150, u'é'), QString(118, u'é')},
        {u".Torre"_s, u"Torre"_s},
    };
    for (const auto &[project, name] : cases) {
        f().Datos_Text01(0).setText(project);
        release(f(), 2);
        release(f(), 2);
        EXPECT_TRUE(notices.isEmpty()) << notices.join(u"\n"_s).toStdString();
        EXPECT_EQ(opened.mid(opened.size() - 2),
                  (QStringList{QDir(documents).filePath(name + u".docx"_s), QDir(documents).filePath(name + u" (2).docx"_s)}));
    }
    EXPECT_EQ(filesIn(documents).size(), 4) << filesIn(documents).join(u", "_s).toStdString();
}

// A document that cannot be written says why in our words and leaves nothing in the folder, nor
// the pages waiting for it.
TEST_F(ExportTest, AFailedDocumentSaysWhyAndLeavesNothingBehind)
{
    copyPagePictures();
    const QString missing = QDir(documents).filePath(u"no existe"_s);
    desktop::setDocumentsFolder(missing);
    release(f(), 2);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].endsWith(u"\r\nNo se puede escribir el archivo %1. La carpeta %2 no existe."_s.arg(
        QDir::toNativeSeparators(QDir(missing).filePath(u"Informe.docx"_s)), QDir::toNativeSeparators(missing))))
        << notices[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));

    // A page that cannot wait for the document: its reason, the page named.
    desktop::setDocumentsFolder(documents);
    desktop::setFileFailureHook([](const QString &path, desktop::FileStep step) {
        return path.endsWith(u"/pagina2.jpeg"_s) && step == desktop::FileStep::Write ? ENOSPC : 0;
    });
    release(f(), 2);
    ASSERT_EQ(notices.size(), 2);
    // Named: the system's temporary folder, which the user can free, not the export's own.
    EXPECT_TRUE(notices[1].endsWith(u"\r\nPágina 2: No queda espacio libre en el disco de la carpeta %1."_s.arg(
        QDir::toNativeSeparators(QDir::tempPath()))))
        << notices[1].toStdString();
    EXPECT_TRUE(filesIn(documents).isEmpty()) << filesIn(documents).join(u", "_s).toStdString();
    EXPECT_TRUE(opened.isEmpty());
}

// Every way the document's file can fail names its cause in our words, the same words the bitmap
// export uses for the same cause; the document and its temporary file are gone, and the export can
// be repeated once the cause is mended. Real causes where a test can make them, the seam where the
// system alone can (a full disk, a read-only disk, another program's lock).
TEST_F(ExportTest, EveryDocumentFailureNamesItsCause)
{
    copyPagePictures();
    const QString document = QDir(documents).filePath(u"Informe.docx"_s);
    const QString part = document + u".part"_s;
    const QString folder = QDir::toNativeSeparators(documents);
    const QString aFile = QDir(dir.path()).filePath(u"Mis documentos"_s);
    const QString tmp = QDir::tempPath();
    ASSERT_TRUE(QFile(aFile).open(QIODevice::WriteOnly));
    struct Case
    {
        const char *what;
        std::function<void()> make; // the cause, made before the export
        QString cause;
        QString path = {}; // the file the notice names; the document where empty
    };
    const auto failing = [](const QString &path, desktop::FileStep step, int error) {
        return [=] {
            desktop::setFileFailureHook([=](const QString &p, desktop::FileStep s) { return p == path && s == step ? error : 0; });
        };
    };
    const auto documentsIn = [](const QString &f) { return [f] { desktop::setDocumentsFolder(f); }; };
    const auto tempIn = [](const QString &f) { return [f] { qputenv("TMPDIR", QFile::encodeName(f)); }; };
    const std::vector<Case> cases = {
        {"the folder is a file", documentsIn(aFile), u"%1 es un archivo, no una carpeta."_s.arg(QDir::toNativeSeparators(aFile)),
         QDir(aFile).filePath(u"Informe.docx"_s)},
        {"the folder is missing", documentsIn(QDir(documents).filePath(u"no existe"_s)),
         u"La carpeta %1 no existe."_s.arg(QDir::toNativeSeparators(QDir(documents).filePath(u"no existe"_s))),
         QDir(documents).filePath(u"no existe/Informe.docx"_s)},
        {"no permission", failing(part, desktop::FileStep::Create, EACCES),
         u"No tiene permiso para escribir en la carpeta %1."_s.arg(folder)},
        {"a read-only disk", failing(part, desktop::FileStep::Create, EROFS),
         u"La carpeta %1 está en un disco de solo lectura."_s.arg(folder)},
        {"a full disk", failing(part, desktop::FileStep::Write, ENOSPC),
         u"No queda espacio libre en el disco de la carpeta %1."_s.arg(folder)},
        {"a quota", failing(part, desktop::FileStep::Write, EDQUOT),
         u"No queda espacio libre en el disco de la carpeta %1."_s.arg(folder)},
        {"a file-size limit", failing(part, desktop::FileStep::Write, EFBIG),
         u"El archivo supera el tamaño máximo que se permite escribir."_s},
        {"a close that fails", failing(part, desktop::FileStep::Close, EIO), u"El disco ha fallado al escribir."_s},
        {"the document in use", failing(document, desktop::FileStep::Rename, ETXTBSY),
         u"Otro programa está usando el archivo %1."_s.arg(QDir::toNativeSeparators(document))},
        {"a folder of the document's name", failing(document, desktop::FileStep::Rename, EISDIR),
         u"Ya hay una carpeta con el nombre %1."_s.arg(QDir::toNativeSeparators(document))},
        {"an error of the system's own", failing(part, desktop::FileStep::Write, EXDEV),
         u"El sistema no ha dejado escribir el archivo (error %1 del sistema)."_s.arg(EXDEV)},
    };
    const QByteArray tmpBefore = qgetenv("TMPDIR");
    // The cause made, the document exported, the seam let go.
    const auto exportWith = [&](const Case &c) {
        notices.clear();
        c.make();
        release(f(), 2);
        desktop::setFileFailureHook({});
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        exportWith(c);
        desktop::setDocumentsFolder(documents);
        const QString named = QDir::toNativeSeparators(c.path.isEmpty() ? document : c.path);
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices[0].toStdString(), QString(u"Se ha producido un error creando el documento de Word.\r\n"
                                             u"Inténtelo de nuevo o exporte el informe a archivos de imagen en formato BMP.\r\n"
                                             u"No se puede escribir el archivo %1. "_s.arg(named)
                                             + c.cause)
                                                .toStdString());
        EXPECT_TRUE(filesIn(documents).isEmpty()) << filesIn(documents).join(u", "_s).toStdString();
        EXPECT_TRUE(opened.isEmpty());
    }

    // The pages wait in a folder of their own under the system's temporary folder: when it cannot
    // be made, the notice says why, naming the system's folder.
    const std::vector<Case> scratch = {
        {"the temporary folder is missing", tempIn(QDir(dir.path()).filePath(u"tmp"_s)),
         u"La carpeta %1 no existe."_s.arg(QDir::toNativeSeparators(QDir(dir.path()).filePath(u"tmp"_s)))},
        {"the temporary folder is a file", tempIn(aFile), u"%1 es un archivo, no una carpeta."_s.arg(QDir::toNativeSeparators(aFile))},
        {"a full disk there", failing(tmp, desktop::FileStep::Create, ENOSPC),
         u"No queda espacio libre en el disco de la carpeta %1."_s.arg(QDir::toNativeSeparators(tmp))},
    };
    for (const Case &c : scratch) {
        SCOPED_TRACE(c.what);
        exportWith(c);
        qputenv("TMPDIR", tmpBefore);
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices[0].endsWith(u"\r\nNo se puede crear una carpeta temporal para las páginas. "_s + c.cause))
            << notices[0].toStdString();
        EXPECT_TRUE(filesIn(documents).isEmpty());
    }
    if (tmpBefore.isEmpty())
        qunsetenv("TMPDIR");

    // Mended, the same export writes the document.
    release(f(), 2);
    EXPECT_EQ(opened, QStringList{document});
}

// A page that waits for the document and can no longer be read is named, with why.
TEST_F(ExportTest, APageThatCannotBeReadIsNamed)
{
    QImage page(100, 141, QImage::Format_RGB32);
    page.fill(qRgb(255, 255, 255));
    const QString first = QDir(dir.path()).filePath(u"pagina1.jpeg"_s);
    ASSERT_TRUE(page.save(first, "JPEG"));
    const QString gone = QDir(dir.path()).filePath(u"pagina2.jpeg"_s);
    const QString aFolder = QDir(dir.path()).filePath(u"pagina3.jpeg"_s);
    ASSERT_TRUE(QDir().mkpath(aFolder));
    const QString path = QDir(out).filePath(u"Informe.docx"_s);
    const std::pair<std::vector<QString>, QString> cases[] = {
        {{first, gone}, u"No se puede leer la página 2 del informe. El archivo %1 ya no existe."_s.arg(QDir::toNativeSeparators(gone))},
        {{first, first, aFolder},
         u"No se puede leer la página 3 del informe. %1 es una carpeta, no un archivo."_s.arg(QDir::toNativeSeparators(aFolder))},
    };
    for (const auto &[pages, cause] : cases) {
        QString why;
        EXPECT_FALSE(writeDocx(path, pages, &why));
        EXPECT_EQ(why.toStdString(), QString(u"No se puede escribir el archivo %1. "_s.arg(QDir::toNativeSeparators(path)) + cause).toStdString());
        EXPECT_TRUE(filesIn(out).isEmpty()) << filesIn(out).join(u", "_s).toStdString();
    }
    QString why;
    EXPECT_TRUE(writeDocx(path, {first, first}, &why)) << why.toStdString();
    EXPECT_EQ(zipEntries(path).size(), 6);
}

// Under a file-size limit the archive's writing fails: the reason is told, the program goes on,
// and neither the document nor the archive's temporary file stays.
TEST_F(ExportTest, ADocumentPastTheFileSizeLimitLeavesNothingBehind)
{
    std::vector<QString> pages;
    QImage noise(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 256, (x * y) % 256, (x + 3 * y) % 256));
    for (int i = 1; i <= 4; ++i) {
        pages.push_back(QDir(dir.path()).filePath(u"pagina%1.jpeg"_s.arg(i)));
        ASSERT_TRUE(QImageWriter(pages.back(), "jpeg").write(noise));
    }
    const QString path = QDir(out).filePath(u"Informe.docx"_s);
    const LimitedRun run = underFileSizeLimit(64 * 1024, [&](QByteArray &told) {
        QString why;
        const bool written = writeDocx(path, pages, &why);
        told = why.toUtf8();
        return written ? 1 : 0;
    });
    ASSERT_TRUE(run.exited) << "ended by signal " << run.status;
    EXPECT_EQ(run.status, 0) << "written whole past the limit";
    EXPECT_EQ(QString::fromUtf8(run.told),
              u"No se puede escribir el archivo %1. El archivo supera el tamaño máximo que se permite escribir."_s.arg(
                  QDir::toNativeSeparators(path)));
    EXPECT_TRUE(filesIn(out).isEmpty()) << filesIn(out).join(u", "_s).toStdString();
}

TEST_F(ExportTest, TheStampNeverChangesTheProject)
{
    copyPagePictures();
    f().Datos_Text01(0).setText(u"A+B"_s);
    const Recording r = compose();
    ASSERT_FALSE(r.pages.empty());
    EXPECT_EQ(stampAt(r.pages[0], 427, 203)->text, u"A + B"_s);
    EXPECT_EQ(f().Datos_Text01(0).text(), u"A+B"_s);
}
