// The walks of catalogues/ run on a copy of the sample changed by their "# catalogue:" lines, as a
// maker's catalogue could differ from it, and what they expect of the exported report holds.

#include "databasefile.h"

#include "app/walkrunner.h"
#include "platform/desktop/desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

QDir walksFolder()
{
    return QDir(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(u"catalogues"_s));
}

std::vector<std::string> walks()
{
    std::vector<std::string> names;
    for (const QFileInfo &file : walksFolder().entryInfoList({u"*.walk"_s}, QDir::Files, QDir::Name))
        names.push_back(file.completeBaseName().toStdString());
    return names;
}

class ReportOfChangedCatalogue : public ::testing::TestWithParam<std::string>
{
};

TEST_P(ReportOfChangedCatalogue, WalkPasses)
{
    const QString walk = walksFolder().filePath(QString::fromStdString(GetParam()) + u".walk"_s);
    QFile file(walk);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sql = catalogueChanges(QString::fromUtf8(file.readAll()));
    ASSERT_FALSE(sql.isEmpty()) << "the walk changes nothing";
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(makeChangedProgramFolder(dir.path(), sql));
    desktop::setProgramFolder(dir.path());
    const walk::Result result = walk::runFile(walk);
    desktop::setProgramFolder({});
    EXPECT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Catalogues, ReportOfChangedCatalogue, ::testing::ValuesIn(walks()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

} // namespace
