// An export made with the sample catalogue the build wrote says so under the footer of every
// page, the first page of the report and the first of the form among them; an export made with
// any other catalogue, a copy of the sample changed in any byte included, never says it.

#include "databasefile.h"

#include "app/walkrunner.h"
#include "platform/desktop/desktop.h"
#include "reports/compose.h"
#include "reports/reports.h"
#include "shell/context.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

namespace {

// The export the detached project of the walks ends with, made in a program folder.
std::vector<Page> exportIn(const QString &programFolder, bool &sample)
{
    const QString path = QDir(QString::fromUtf8(ARCILEX_TEST_WALKS_DIR)).filePath(u"project_detached.walk"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    int last = 0;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (int n = 0; n < int(lines.size()); ++n)
        if (!lines[n].trimmed().isEmpty() && !lines[n].trimmed().startsWith(u'#'))
            last = n + 1;

    Recording r;
    desktop::setProgramFolder(programFolder);
    const walk::Result result = walk::runFile(path, [&](AppContext &ctx, int line) {
        if (line != last || !r.pages.empty())
            return;
        sample = ctx.sampleCatalogue;
        ctx.report.NumPagina = 0;
        composeReport(ctx, r, 0);
    });
    desktop::setProgramFolder({});
    EXPECT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
    return r.pages;
}

// The texts of a page's stamps that call its values a sample's.
QStringList sampleLines(const Page &page)
{
    QStringList found;
    for (const Operation &op : page.operations)
        if (const auto *s = std::get_if<Stamp>(&op); s && s->text.contains(u"muestra"_s, Qt::CaseInsensitive))
            found << s->text;
    return found;
}

TEST(SampleMark, OnEveryPageOfAnExportMadeWithTheSampleOnly)
{
    struct Case
    {
        const char *name;
        const char *sql; // nullptr: the program folder's own catalogue
        bool marked;
    };
    const Case cases[] = {
        {"the sample", nullptr, true},
        {"the sample with another header", "PRAGMA user_version = 7;", false},
        {"the sample with one more table", "CREATE TABLE Notas (Texto TEXT COLLATE NOCASE);", false},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        QString folder = qEnvironmentVariable("ARCILEX_PROGRAM_DIR");
        if (c.sql) {
            ASSERT_NO_FATAL_FAILURE(makeChangedProgramFolder(dir.path(), QString::fromUtf8(c.sql)));
            folder = dir.path();
        }
        bool sample = false;
        const std::vector<Page> pages = exportIn(folder, sample);
        ASSERT_GT(pages.size(), 20u) << c.name;
        EXPECT_EQ(sample, c.marked) << c.name;

        const auto first = [&](const QString &picture) {
            return std::find_if(pages.begin(), pages.end(), [&](const Page &p) { return p.picture == picture; });
        };
        const auto report = first(u"04 Vivienda aislada/Pag 01.jpg"_s);
        const auto form = first(u"00 DBHR/DBHR001.jpg"_s);
        ASSERT_EQ(report, pages.begin()) << c.name;
        ASSERT_NE(form, pages.end()) << c.name;
        for (const Page &p : pages) {
            const QStringList found = sampleLines(p);
            if (c.marked) {
                ASSERT_EQ(found.size(), 1) << c.name << ", " << p.picture.toStdString();
                EXPECT_TRUE(found.front().startsWith(u"Valores de un catálogo de muestra, no de un fabricante"_s));
            } else {
                EXPECT_TRUE(found.isEmpty()) << c.name << ", " << p.picture.toStdString();
            }
        }
    }
}

} // namespace
