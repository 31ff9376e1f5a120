// No box of a report page is left empty: wherever a page picture draws a field's box, and in the
// footer's boxes, the page stamps a text; and no stamped text names a step of the program ("paso
// 13"), which means nothing to a reader of the report. Checked on the report of every export of
// the walks and of the design where each walk ends, the envelope projects of projects/ among them,
// which take every facade, roof and wall type of the sample catalogue.

#include "app/walkrunner.h"
#include "platform/desktop/desktop.h"
#include "reports/compose.h"
#include "reports/reports.h"
#include "shell/context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointF>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

namespace {

// The boxes of a page that hold no text: "<picture>: <field>".
QStringList emptyBoxes(const Page &page, const Catalogue &catalogue)
{
    const Layout *layout = catalogue.forPicture(page.picture);
    if (!layout)
        return {page.picture + u": sin composición"_s};
    std::vector<const Stamp *> stamps;
    for (const Operation &op : page.operations)
        if (const auto *s = std::get_if<Stamp>(&op); s && !s->text.trimmed().isEmpty())
            stamps.push_back(s);
    const auto filled = [&](const QRectF &frame) {
        return std::any_of(stamps.begin(), stamps.end(),
                           [&](const Stamp *s) { return frame.contains(QPointF(s->x, s->y)); });
    };
    QStringList empty;
    for (const Field &f : layout->fields)
        if (f.box && !filled(fieldFrame(f)))
            empty << page.picture + u": "_s + f.name;
    if (layout->footer != Layout::NoFooter) {
        if (!filled(footerNameFrame(layout->footer)))
            empty << page.picture + u": pie, proyecto"_s;
        if (!filled(footerNumberFrame(layout->footer)))
            empty << page.picture + u": pie, página"_s;
    }
    return empty;
}

// The texts of a page that name a step of the program: "<picture>: <text>".
QStringList stepNames(const Page &page)
{
    static const QRegularExpression step(u"\\bpasos?\\s*\\d"_s, QRegularExpression::CaseInsensitiveOption);
    QStringList named;
    for (const Operation &op : page.operations)
        if (const auto *s = std::get_if<Stamp>(&op); s && step.match(s->text).hasMatch())
            named << page.picture + u": "_s + s->text;
    return named;
}

// The empty boxes of the report an export would write now, and its texts that name a step.
QStringList reportFaults(AppContext &ctx)
{
    const int kept = ctx.report.NumPagina;
    ctx.report.NumPagina = 0;
    Recording r;
    composeReport(ctx, r, 0);
    ctx.report.NumPagina = kept;
    const Catalogue catalogue = Catalogue::compiled();
    QStringList faults;
    for (const Page &p : r.pages)
        faults << emptyBoxes(p, catalogue) << stepNames(p);
    return faults;
}

// The folder of the tests.
QDir testsFolder()
{
    return QDir(QStringLiteral(ARCILEX_TEST_WALKS_DIR "/.."));
}

// The walks of tests/walks and the envelope projects of this folder, from the tests' folder.
std::vector<std::string> walkFiles()
{
    std::vector<std::string> paths;
    for (const QString &folder : {u"walks"_s, u"reports/projects"_s})
        for (const QFileInfo &file : QDir(testsFolder().filePath(folder)).entryInfoList({u"*.walk"_s}, QDir::Files, QDir::Name))
            paths.push_back(QString(folder + u'/' + file.fileName()).toStdString());
    return paths;
}

// The numbers of the lines after which a report is checked: the exports, and the last action.
std::vector<int> checkedLines(const QString &path)
{
    std::vector<int> lines;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return lines;
    QTextStream in(&f);
    int last = 0;
    for (int n = 1; !in.atEnd(); ++n) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        last = n;
        if (line.startsWith(u"press Paso18_Image"_s))
            lines.push_back(n);
    }
    lines.push_back(last);
    return lines;
}

class Walks : public ::testing::TestWithParam<std::string>
{
};

// Each export of a walk, and the report the design would export where the walk ends.
TEST_P(Walks, LeaveNoBoxOfTheReportEmptyAndNameNoStep)
{
    const QString path = testsFolder().filePath(QString::fromStdString(GetParam()));
    desktop::setProgramFolder(qEnvironmentVariable("ARCILEX_PROGRAM_DIR"));
    const std::vector<int> lines = checkedLines(path);
    size_t checked = 0;
    QStringList empty;
    const walk::Result result = walk::runFile(path, [&](AppContext &ctx, int line) {
        if (checked < lines.size() && line == lines[checked]) {
            for (const QString &fault : reportFaults(ctx))
                empty << u"line %1, %2"_s.arg(line).arg(fault);
            ++checked;
        }
    });
    ASSERT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
    EXPECT_EQ(checked, lines.size()) << "the walk did not reach every checked line";
    EXPECT_TRUE(empty.isEmpty()) << empty.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Reports, Walks, ::testing::ValuesIn(walkFiles()),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             return QFileInfo(QString::fromStdString(info.param)).completeBaseName().toStdString();
                         });

} // namespace
