// The document as a word processor reads it: LibreOffice converts an exported .docx to PDF, one
// A4 page per report page.

#include "reporttest.h"

#include "shell/form1.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

using RoundTrip = ReportTest;

// Exports through the form as a user would, converts the document and compares the page count of
// the PDF with the counter the export left.
TEST_F(RoundTrip, LibreOfficeOpensOneA4PagePerReportPage)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    if (soffice.isEmpty() || pdfinfo.isEmpty())
        GTEST_SKIP() << "LibreOffice (libreoffice-writer-nogui) and pdfinfo (poppler-utils) are installed by ./dev";
    // The pictures have to be in the program folder before the export below runs.
    copyPagePictures();
    buildingType(0);
    f().Paso02_OptionA(1).setValue(true);
    f().RA_Cub_Desf = 57;
    f().Paso17b_Option01(1).setValue(true);
    f().Paso17b_RI1(1).setValue(1);
    f().Paso18_Image(2).onMouseUp(1, 0, 1, 1);
    ASSERT_TRUE(notices.isEmpty()) << notices.join(u"\n"_s).toStdString();
    // The open hook recorded the path instead of starting a program; that path is the document
    // converted below.
    ASSERT_EQ(opened.size(), 1);
    const int pages = ctx->report.NumPagina;
    // Keeps the later comparison from passing on a nearly empty report.
    ASSERT_GT(pages, 20);

    // A profile of its own, so that conversions running at the same time do not share one.
    const QString profile = QUrl::fromLocalFile(QDir(dir.path()).filePath(u"perfil"_s)).toString();
    QProcess convert;
    convert.start(soffice, {u"-env:UserInstallation="_s + profile, u"--headless"_s, u"--convert-to"_s, u"pdf"_s,
                            u"--outdir"_s, dir.path(), opened[0]});
    ASSERT_TRUE(convert.waitForFinished(180000)) << "LibreOffice did not finish";
    // Only the last suffix is replaced, so dots within the document's name survive.
    const QString pdf = QDir(dir.path()).filePath(QFileInfo(opened[0]).completeBaseName() + u".pdf"_s);
    // Checks for the file itself, because the converter can end without having written one.
    ASSERT_TRUE(QFileInfo::exists(pdf)) << convert.readAllStandardError().toStdString();

    QProcess info;
    info.start(pdfinfo, {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const auto count = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(text);
    ASSERT_TRUE(count.hasMatch()) << text.toStdString();
    EXPECT_EQ(count.captured(1).toInt(), pages);
    const auto size = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s).match(text);
    ASSERT_TRUE(size.hasMatch()) << text.toStdString();
    // A4 is 210 by 297 mm; at 72 points per 25.4 mm that is 595.3 by 841.9. One point of tolerance
    // absorbs rounding, yet Letter, 612 by 792, would fail.
    EXPECT_NEAR(size.captured(1).toDouble(), 595.3, 1.0);
    EXPECT_NEAR(size.captured(2).toDouble(), 841.9, 1.0);
}
