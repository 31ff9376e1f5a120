// Random use of the whole program from fixed seeds: no action crashes, throws, ends the program,
// or leaves the user in a window that only the program's exit closes. ARCILEX_RANDOM_ACTIONS
// sets the actions of each seed and ARCILEX_RANDOM_SESSION those of one session (./dev fuzz);
// the walks of the sessions with a finding are kept in ARCILEX_RANDOM_FOLDER (build/random).

#include "randomuser.h"

#include "platform/desktop/desktop.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Seed
{
    const char *name;
    std::uint32_t seed;
    bool progress;
};

const Seed seeds[] = {
    {"random1", 1, false},   {"random2", 2, false},   {"random3", 3, false},   {"random4", 4, false},
    {"progress5", 5, true},  {"progress6", 6, true},  {"progress7", 7, true},  {"progress8", 8, true},
};

int fromEnvironment(const char *name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : otherwise;
}

QString folder()
{
    const QString chosen = qEnvironmentVariable("ARCILEX_RANDOM_FOLDER");
    return chosen.isEmpty() ? QDir(QStringLiteral(ARCILEX_TEST_PROGRAM_DIR "/../random")).absolutePath() : chosen;
}

QString steps(const QSet<int> &values)
{
    QList<int> sorted = values.values();
    std::sort(sorted.begin(), sorted.end());
    QStringList out;
    for (int v : sorted)
        out << QString::number(v);
    return out.join(u' ');
}

// The program runs from the program folder, with its database and pictures.
class ProgramFolder
{
public:
    ProgramFolder() { desktop::setProgramFolder(qEnvironmentVariable("ARCILEX_PROGRAM_DIR")); }
    ~ProgramFolder() { desktop::setProgramFolder({}); }
};

class RandomUse : public ::testing::TestWithParam<Seed>
{
    ProgramFolder m_folder;
};

TEST_P(RandomUse, FindsNothing)
{
    const Seed &seed = GetParam();
    randomuse::Options options;
    options.seed = seed.seed;
    options.progress = seed.progress;
    options.actions = fromEnvironment("ARCILEX_RANDOM_ACTIONS", 500);
    options.sessionLength = fromEnvironment("ARCILEX_RANDOM_SESSION", 500);
    options.memoryEvery = fromEnvironment("ARCILEX_RANDOM_MEMORY", 0);
    options.folder = folder();
    options.name = QString::fromLatin1(seed.name);

    const randomuse::Summary s = randomuse::run(options);

    std::printf("%s: %d acciones en %d sesiones; la más lenta %.1f ms (%s); pasos %s; páginas del "
                "segundo nivel %s; memoria residente máxima %ld kB\n",
                seed.name, s.actions, s.sessions, s.slowestMs, qPrintable(s.slowestAction), qPrintable(steps(s.steps)),
                qPrintable(steps(s.chooserPages)), randomuse::peakResidentKb());
    for (const QString &slow : s.slow)
        std::printf("acción lenta: %s\n", qPrintable(slow));
    std::fflush(stdout);
    EXPECT_TRUE(s.findings.isEmpty()) << s.findings.join(u'\n').toStdString();
    EXPECT_GE(s.actions, options.actions);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, ::testing::ValuesIn(seeds),
                         [](const ::testing::TestParamInfo<Seed> &info) { return std::string(info.param.name); });

// A session's walk replays as a walk, so the walk kept with a finding reproduces it.
TEST(RandomUseWalk, ASessionReplaysAsAWalk)
{
    ProgramFolder programFolder;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    randomuse::Options options;
    options.seed = 11;
    options.progress = true;
    options.actions = 250;
    options.sessionLength = 250;
    options.folder = dir.path();
    options.name = u"replay"_s;
    options.keepWalks = true;
    const randomuse::Summary s = randomuse::run(options);
    ASSERT_TRUE(s.findings.isEmpty()) << s.findings.join(u'\n').toStdString();
    ASSERT_EQ(s.walks.size(), 1);

    const QString program = QDir(qEnvironmentVariable("ARCILEX_PROGRAM_DIR")).filePath(u"walk"_s);
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    QProcess walk;
    walk.setProcessChannelMode(QProcess::MergedChannels);
    walk.start(program, {s.walks.first()});
    ASSERT_TRUE(walk.waitForFinished(300000));
    const QString output = QString::fromUtf8(walk.readAll());
    EXPECT_EQ(walk.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(u"1 passed, 0 failed"_s)) << output.toStdString();
}

} // namespace
