// Random use of the whole program from fixed seeds: no action crashes, throws, ends the program,
// hangs, fails an export or leaves the user in a window that only the program's exit closes, and
// what the README promises holds (promises.h): "No" keeps every answer, a box holds one number and
// a note or question quotes it, only a complete step unlocks the next, a page entered again with
// the same answers keeps its pick and offers the same, an option that only shows other types asks
// nothing, the chooser opens only for the type picked, an Ld step 0 refuses asks nothing, and
// another program at work on the catalogue changes nothing the user sees.
// ARCILEX_RANDOM_ACTIONS sets the actions of each seed and ARCILEX_RANDOM_SESSION those of one
// session (./dev fuzz); ARCILEX_RANDOM_SEEDS adds seeds, ARCILEX_RANDOM_EXPORTS=0 leaves the report
// buttons alone; ARCILEX_RANDOM_TIME_LIMIT and ARCILEX_RANDOM_ACTION_LIMIT set the seconds a seed
// and one action may take before they count as hung; the walks of the sessions with a finding or a
// slow action are kept in ARCILEX_RANDOM_FOLDER (build/random), each saying why in a comment.

#include "childprocess.h"
#include "journal.h"
#include "randomuser.h"
#include "watchdog.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Seed
{
    std::string name;
    std::uint32_t seed;
    bool progress;
};

void PrintTo(const Seed &seed, std::ostream *out)
{
    *out << seed.name;
}

// The fixed seeds, then those of ARCILEX_RANDOM_SEEDS: names such as "progress12 random40", a
// "progress" seed leaning towards progress, a "random" one not.
std::vector<Seed> seeds()
{
    // Two seeds that wander anywhere, and progress seeds chosen so that every step, chooser page
    // and kind of export of ./dev fuzz 20000 is reached by at least two of them.
    std::vector<Seed> out = {
        {"random1", 1, false},    {"random2", 2, false},    {"progress2", 2, true},   {"progress8", 8, true},
        {"progress14", 14, true}, {"progress56", 56, true}, {"progress63", 63, true}, {"progress64", 64, true},
    };
    static const QRegularExpression pattern(u"^(random|progress)(\\d+)$"_s);
    for (const QString &word : qEnvironmentVariable("ARCILEX_RANDOM_SEEDS").split(u' ', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = pattern.match(word);
        bool ok = false;
        const std::uint32_t number = m.hasMatch() ? m.captured(2).toUInt(&ok) : 0;
        if (!ok) {
            std::fprintf(stderr, "ARCILEX_RANDOM_SEEDS: %s is not randomN or progressN\n", qPrintable(word));
            continue;
        }
        const bool known = std::any_of(out.begin(), out.end(), [&](const Seed &s) { return s.name == word.toStdString(); });
        if (!known)
            out.push_back({word.toStdString(), number, m.captured(1) == u"progress"_s});
    }
    return out;
}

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

// The numbers in order; with step, the main window's step 20 is told by its name, 17b, after 17.
QString numbers(const QSet<int> &values, bool step = false)
{
    const auto key = [step](int v) { return step && v == 20 ? 17.5 : double(v); };
    QList<int> sorted = values.values();
    std::sort(sorted.begin(), sorted.end(), [&](int a, int b) { return key(a) < key(b); });
    QStringList out;
    for (int v : sorted)
        out << (step && v == 20 ? u"17b"_s : QString::number(v));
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
    // The program folder as installed: without the manual every help button tells that it is
    // missing, and a walk kept here would not replay where the manual is.
    const QDir program(qEnvironmentVariable("ARCILEX_PROGRAM_DIR"));
    for (const QString &part : {u"BaseDatos.sqlite"_s, u"Imagenes/Informes"_s, u"Ayuda.pdf"_s})
        ASSERT_TRUE(QFileInfo::exists(program.filePath(part)))
            << program.filePath(part).toStdString() << " is missing: build the target program_folder first";
    const Seed &seed = GetParam();
    randomuse::Options options;
    options.seed = seed.seed;
    options.progress = seed.progress;
    options.actions = fromEnvironment("ARCILEX_RANDOM_ACTIONS", 500);
    options.sessionLength = fromEnvironment("ARCILEX_RANDOM_SESSION", 500);
    options.memoryEvery = fromEnvironment("ARCILEX_RANDOM_MEMORY", 0);
    options.exports = qEnvironmentVariable("ARCILEX_RANDOM_EXPORTS") != u"0"_s;
    options.folder = folder();
    options.name = QString::fromStdString(seed.name);
    // Many times what a seed takes here under the sanitizers, so that a slower machine with two
    // cores never reaches them: a hang, not a slow run, does.
    options.timeLimit = fromEnvironment("ARCILEX_RANDOM_TIME_LIMIT", 300 + options.actions);
    options.actionTimeLimit = fromEnvironment("ARCILEX_RANDOM_ACTION_LIMIT", 300);

    const randomuse::Summary s = randomuse::run(options);

    const char *name = seed.name.c_str();
    std::printf("%s: %d acciones en %d sesiones (%d con otro programa trabajando en la base de datos, repetidas sin "
                "él); la más lenta %.1f ms (%s); memoria residente máxima %ld kB\n",
                name, s.actions, s.sessions, s.replayed, s.slowestMs, qPrintable(s.slowestAction),
                randomuse::peakResidentKb());
    QStringList exports;
    for (auto i = s.exports.cbegin(); i != s.exports.cend(); ++i)
        exports << i.key() + u' ' + QString::number(i.value());
    // One line that ./dev fuzz reads to add up what the seeds reached.
    std::printf("%s alcanza: pasos %s; páginas del segundo nivel %s; exportaciones %s\n", name,
                qPrintable(numbers(s.steps, true)), qPrintable(numbers(s.chooserPages)),
                qPrintable(exports.join(u", "_s)));
    for (const QString &slow : s.slow)
        std::printf("acción lenta: %s\n", qPrintable(slow));
    std::fflush(stdout);
    EXPECT_TRUE(s.findings.isEmpty()) << s.findings.join(u'\n').toStdString();
    EXPECT_GE(s.actions, options.actions);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, ::testing::ValuesIn(seeds()),
                         [](const ::testing::TestParamInfo<Seed> &info) { return info.param.name; });

// A program that does not start (its catalogue is not one) is a finding, with its walk, and the
// session ends there, with no window to act on: the run reports it instead of dying.
TEST(RandomUseFindings, AProgramThatDoesNotStartIsAFinding)
{
    QTemporaryDir program;
    QTemporaryDir walks;
    ASSERT_TRUE(program.isValid() && walks.isValid());
    QFile catalogue(QDir(program.path()).filePath(u"BaseDatos.sqlite"_s));
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly) && catalogue.write("Esto no es una base de datos.\n") > 0);
    catalogue.close();
    desktop::setProgramFolder(program.path());
    for (const bool progress : {true, false}) {
        SCOPED_TRACE(progress ? "progress" : "random");
        const ChildRun run = runInChild([] {}, [&](QByteArray &told) {
            randomuse::Options options;
            options.progress = progress;
            options.actions = 50;
            options.sessionLength = options.actions;
            options.folder = walks.path();
            options.name = u"sin_catalogo"_s;
            told = randomuse::run(options).findings.join(u'\n').toUtf8();
            return 0;
        });
        EXPECT_TRUE(run.exited && run.status == 0) << "the run died: " << (run.exited ? "status " : "signal ") << run.status;
        EXPECT_TRUE(QString::fromUtf8(run.told).startsWith(u"el programa no arrancó (walk: "_s)) << run.told.toStdString();
    }
    desktop::setProgramFolder({});
}

// An export that fails with no fault of the random user's making is a finding, and its walk is
// kept: here every write fails, as on a full disk. Progress seeds and wandering seeds both export:
// the first seed of each kind that exports within its actions shows it.
TEST(RandomUseFindings, AFailedExportIsAFinding)
{
    ProgramFolder programFolder;
    const struct
    {
        bool progress;
        std::vector<std::uint32_t> seeds;
    } kinds[] = {
        {true, {8, 14, 21, 7}},
        {false, {2, 4, 6, 8}},
    };
    desktop::setFileFailureHook([](const QString &, desktop::FileStep step) {
        return step == desktop::FileStep::Write ? ENOSPC : 0;
    });
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.progress ? "progress" : "random");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        randomuse::Summary s;
        for (const std::uint32_t seed : kind.seeds) {
            randomuse::Options options;
            options.seed = seed;
            options.progress = kind.progress;
            options.actions = 1000;
            options.sessionLength = options.actions;
            options.folder = dir.path();
            options.name = u"fallo%1"_s.arg(seed);
            s = randomuse::run(options);
            if (!s.findings.isEmpty())
                break;
        }
        ASSERT_EQ(s.findings.size(), 1) << "no seed exported";
        EXPECT_TRUE(s.findings[0].contains(u"la exportación falló en \"press Form1.Paso18_Image("_s)) << s.findings[0].toStdString();
        EXPECT_TRUE(s.findings[0].contains(u"No queda espacio libre en el disco"_s)) << s.findings[0].toStdString();
        ASSERT_EQ(s.walks.size(), 1);
        QFile walk(s.walks[0]);
        ASSERT_TRUE(walk.open(QIODevice::ReadOnly));
        EXPECT_TRUE(walk.readAll().contains("\n# la exportación falló en \"press Form1.Paso18_Image("));
    }
    desktop::setFileFailureHook({});
}

// A seed that runs past its time, or an action that does not end, is a hang: the process ends
// with the finding written into the walk under way.
TEST(RandomUseFindingsDeathTest, AHangEndsTheRunWithItsWalk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"colgado-1.walk"_s);
    const struct
    {
        int run, action;
        const char *told;
    } cases[] = {
        {1, 0, "colgado-1.walk"}, {0, 1, "sin terminar"},
    };
    for (const auto &c : cases) {
        QFile walk(path);
        ASSERT_TRUE(walk.open(QIODevice::WriteOnly));
        walk.write("click PasoSiguiente\n");
        walk.close();
        EXPECT_EXIT(
            {
                randomuse::Watchdog watchdog(u"colgado"_s, c.run, c.action);
                watchdog.walk(path);
                std::this_thread::sleep_for(std::chrono::seconds(10));
            },
            ::testing::ExitedWithCode(3), c.told);
        ASSERT_TRUE(walk.open(QIODevice::ReadOnly));
        const QByteArray written = walk.readAll();
        walk.close();
        EXPECT_TRUE(written.startsWith("click PasoSiguiente\n# colgado: ")) << written.toStdString();
    }
}

// A reply goes before the action during which its window opened, however much was written after
// that action: its comments and the actions of a window it opened (each "a", "l" or "r" writes an
// action, a line or a reply).
TEST(RandomUseWalk, AReplyGoesBeforeTheActionThatAskedForIt)
{
    const struct
    {
        std::vector<std::pair<char, const char *>> written;
        const char *walk;
    } cases[] = {
        {{{'r', "reply ok"}, {'a', "click A"}}, "reply ok\nclick A\n"},
        {{{'a', "click A"}, {'r', "reply ok"}}, "reply ok\nclick A\n"},
        {{{'a', "click A"}, {'l', "# acción lenta (2500 ms): click A"}, {'r', "save informe1.docx"}},
         "save informe1.docx\nclick A\n# acción lenta (2500 ms): click A\n"},
        {{{'a', "click A"}, {'a', "click B"}, {'l', "# lenta B"}, {'l', "# lenta A"}, {'r', "reply ok"}, {'r', "reply 6"}},
         "click A\nreply ok\nreply 6\nclick B\n# lenta B\n# lenta A\n"},
        {{{'a', "click A"}, {'l', "# lenta A"}, {'a', "click B"}, {'r', "reply ok"}, {'l', "# la exportación falló"}},
         "click A\n# lenta A\nreply ok\nclick B\n# la exportación falló\n"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    randomuse::Journal journal;
    for (const auto &c : cases) {
        ASSERT_TRUE(journal.open(dir.filePath(u"diario.walk"_s)));
        for (const auto &[kind, text] : c.written) {
            const QString line = QString::fromUtf8(text);
            if (kind == 'a')
                journal.action(line);
            else if (kind == 'l')
                journal.line(line);
            else
                journal.reply(line);
        }
        journal.close(true);
        QFile walk(dir.filePath(u"diario.walk"_s));
        ASSERT_TRUE(walk.open(QIODevice::ReadOnly));
        EXPECT_EQ(walk.readAll().toStdString(), std::string(c.walk));
    }
}

// A session's walk replays as a walk, so the walk kept with a finding reproduces it. Here every
// action counts as slow: the walk names each one in a comment after it, the windows' replies still
// go before the actions that opened them, and the walk still replays.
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
    options.slowActionMs = 0;
    const randomuse::Summary s = randomuse::run(options);
    ASSERT_TRUE(s.findings.isEmpty()) << s.findings.join(u'\n').toStdString();
    ASSERT_EQ(s.walks.size(), 1);
    EXPECT_EQ(s.slow.size(), s.actions);

    QFile file(s.walks.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_EQ(text.count(u"\n# acción lenta ("_s), s.actions);
    EXPECT_TRUE(text.contains(u"\nreply "_s)) << "no window asked for a reply";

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
