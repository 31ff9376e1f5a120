// The catalogue changed under a running program: cut, overwritten, emptied, another one copied over
// it or moved over its name, deleted, a folder in its place, locked by another process, also in the
// middle of an input or with the chooser open. The program read it whole at start-up: each session
// carries a whole project to the report step with no notice (one would find no reply and fail the
// session) and exports the report the sample gives.

#include "databasefile.h"
#include "otherprogram.h"
#include "windowmouse.h"

#include "app/walkrunner.h"
#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>
#include <zip.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The entries of a .docx and their contents, which say what the document shows (the times the zip
// file keeps do not).
using Document = std::map<QString, QByteArray>;
Document documentParts(const QString &path)
{
    Document parts;
    int error = 0;
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    EXPECT_NE(za, nullptr) << path.toStdString();
    if (!za)
        return parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, zip_uint64_t(i), 0, &st);
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t *zf = zip_fopen_index(za, zip_uint64_t(i), 0);
        EXPECT_NE(zf, nullptr);
        if (zf) {
            EXPECT_EQ(zip_fread(zf, bytes.data(), st.size), zip_int64_t(st.size));
            zip_fclose(zf);
        }
        parts[QString::fromUtf8(st.name)] = bytes;
    }
    zip_close(za);
    return parts;
}

// Runs a shell command line, as another program changing the file does.
void shell(const QString &command)
{
    ASSERT_EQ(QProcess::execute(u"sh"_s, {u"-c"_s, command}), 0) << command.toStdString();
}

QString quoted(const QString &path)
{
    return u"'"_s + path + u"'"_s;
}

class CatalogueChanges : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const QDir built(qEnvironmentVariable("ARCILEX_PROGRAM_DIR"));
        database = folder.filePath(u"BaseDatos.sqlite"_s);
        ASSERT_TRUE(QFile::copy(built.filePath(u"BaseDatos.sqlite"_s), database));
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
        original = folder.filePath(u"Original.sqlite"_s);
        ASSERT_TRUE(QFile::copy(database, original));
        ASSERT_TRUE(QFile::link(built.filePath(u"Imagenes"_s), folder.filePath(u"Imagenes"_s)));
        desktop::setProgramFolder(folder.path());
    }
    void TearDown() override { desktop::setProgramFolder({}); }

    // A copy of the sample changed by the statements, beside the program folder.
    QString changedCopy(const QString &sql)
    {
        const QString path = folder.filePath(u"Otra.sqlite"_s);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(database, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        writeDatabase(path, sql);
        return path;
    }

    // The session: walk lines, with what happens to the files after some of them.
    QStringList lines;
    std::map<int, std::vector<std::function<void(AppContext &)>>> actions;
    // What happens after the last line so far (once, before the next line runs), in order.
    void then(std::function<void(AppContext &)> action) { actions[int(lines.size())].push_back(std::move(action)); }
    // The last export's document, kept by its parts.
    void keepExport(std::optional<Document> &kept)
    {
        then([&kept](AppContext &ctx) {
            ASSERT_FALSE(ctx.report.files.isEmpty());
            kept = documentParts(ctx.report.files.back());
        });
    }
    // The detached-house project of the walks, from the cover to the report step; `before` may add
    // lines before each of its lines.
    void projectToReport(const std::function<void(const QString &next)> &before = {})
    {
        QFile file(QDir(QStringLiteral(ARCILEX_TEST_WALKS_DIR)).filePath(u"project_detached.walk"_s));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            if (before)
                before(line);
            lines << line;
            if (line == u"expect FramePaso(19).Visible = true"_s)
                return;
        }
        ADD_FAILURE() << "the walk does not reach the report step";
    }
    // The project's report as exported from the sample catalogue.
    Document soundReport()
    {
        std::optional<Document> report;
        projectToReport();
        exportDocument();
        keepExport(report);
        const walk::Result result = run();
        EXPECT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
        lines.clear();
        actions.clear();
        return report.value_or(Document{});
    }

    // The document export of the report step.
    void exportDocument() { lines << u"press Paso18_Image(2)"_s; }
    // The session run, ending with the export of the report, which is the one expected.
    void exportsAs(const Document &expected)
    {
        std::optional<Document> report;
        exportDocument();
        keepExport(report);
        const walk::Result result = run();
        EXPECT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
        ASSERT_TRUE(report);
        EXPECT_TRUE(*report == expected) << "the report differs";
    }

    // Another program copying a file over the catalogue, in place; at this point of the session.
    void copyOver(const QString &from) { shell(u"cp %1 %2"_s.arg(quoted(from), quoted(database))); }
    void copyAt(const QString &from)
    {
        then([this, from](AppContext &) { copyOver(from); });
    }

    walk::Result run()
    {
        const QString path = folder.filePath(u"sesion.walk"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write((lines.join(u'\n') + u'\n').toUtf8());
        file.close();
        auto pending = actions;
        return walk::runFile(path, [&pending](AppContext &ctx, int line) {
            if (const auto it = pending.find(line); it != pending.end()) {
                const auto due = it->second;
                pending.erase(it);
                for (const auto &action : due)
                    action(ctx);
            }
        });
    }

    QTemporaryDir folder;
    QString database;
    QString original; // a copy of the catalogue as the program starts with it
};

// Whatever another program does to the file after start-up, the project goes on from the next
// click as if nothing happened and exports the same report.
TEST_F(CatalogueChanges, WhateverBecomesOfTheFileTheProjectGoesOnAndExportsTheSame)
{
    const Document sound = soundReport();
    ASSERT_FALSE(sound.empty());
    const QString size = QString::number(QFileInfo(database).size());
    const QString other = changedCopy(u"UPDATE Descripciones_Fachadas SET RA_completa_Media = RA_completa_Media + 6, "
                                      "Masa_Completa_Media = Masa_Completa_Media + 80; "
                                      "UPDATE Descripciones_Part_hori SET RA = RA + 4;"_s);
    const QString gone = folder.filePath(u"Guardada.sqlite"_s);
    const std::pair<const char *, QString> cases[] = {
        {"cut to half its size", u"truncate -s %1 %2"_s.arg(QFileInfo(database).size() / 2).arg(quoted(database))},
        {"overwritten with garbage of its size",
         u"head -c %1 /dev/urandom | dd of=%2 conv=notrunc status=none"_s.arg(size, quoted(database))},
        {"emptied", u": > %1"_s.arg(quoted(database))},
        {"another catalogue copied over it", u"cp %1 %2"_s.arg(quoted(other), quoted(database))},
        {"another catalogue moved over its name", u"cp %1 %2.mv && mv %2.mv %3"_s.arg(quoted(other), quoted(gone), quoted(database))},
        {"deleted", u"rm %1"_s.arg(quoted(database))},
        {"renamed", u"mv %1 %2"_s.arg(quoted(database), quoted(gone))},
        {"a folder in its place", u"rm %1 && mkdir %1"_s.arg(quoted(database))},
        {"unreadable", u"chmod 000 %1"_s.arg(quoted(database))},
    };
    for (const auto &[what, command] : cases) {
        SCOPED_TRACE(what);
        lines.clear();
        actions.clear();
        QDir(database).removeRecursively();
        QFile::remove(database);
        copyOver(original);
        bool changed = false;
        // After the first facade's tab is answered, and again before the report.
        projectToReport([&](const QString &next) {
            if (!changed && next.startsWith(u"click Paso02_"_s)) {
                changed = true;
                then([&command](AppContext &) { shell(command); });
            }
        });
        ASSERT_TRUE(changed);
        exportsAs(sound);
    }
    QDir(database).removeRecursively();
    QFile::remove(database);
    copyOver(original);

    // Another process holding the file locked from step 0 to the report: no input waits for it.
    lines.clear();
    actions.clear();
    std::unique_ptr<OtherProcessLock> lock;
    bool locking = false;
    projectToReport([&](const QString &next) {
        if (!std::exchange(locking, locking || next.startsWith(u"click Paso00_"_s)) && locking)
            then([&](AppContext &) { lock = std::make_unique<OtherProcessLock>(database); });
    });
    exportsAs(sound);
    EXPECT_NE(lock, nullptr);
}

// The catalogue written over in the middle of an input, after its first query, and while the
// chooser is open: the input and the chooser go on as they would, and the report is the sample's.
TEST_F(CatalogueChanges, AChangeInTheMiddleOfAnInputOrInTheChooserChangesNothing)
{
    const Document sound = soundReport();
    ASSERT_FALSE(sound.empty());
    const QString other = changedCopy(u"UPDATE Descripciones_Fachadas SET RA_completa_Media = RA_completa_Media + 6; "
                                      "UPDATE Descripciones_Suelos_Cto_Aire_ext SET RA = RA + 5;"_s);
    bool inInput = false;
    bool inChooser = false;
    projectToReport([&](const QString &next) {
        if (next == u"type Paso02_Text01(1) 20"_s) {
            then([&](AppContext &ctx) {
                ctx.cnn.setQueryObserver([&](const QString &) {
                    if (!std::exchange(inInput, true))
                        copyOver(other);
                });
            });
        }
        if (next == u"click Paso02_Option03(1)"_s)
            then([](AppContext &ctx) { ctx.cnn.setQueryObserver({}); });
        if (!inChooser && next.startsWith(u"pick Paso06_ST_Combo01(1)"_s)) {
            inChooser = true;
            then([&](AppContext &ctx) {
                ASSERT_TRUE(ctx.form3->visible());
                copyOver(original);
                shell(u": > %1"_s.arg(quoted(database)));
            });
        }
    });
    exportsAs(sound);
    EXPECT_TRUE(inInput);
    EXPECT_TRUE(inChooser);
}

// The walks of another program at work on the catalogue: each passes (tests/walks), and exports
// what the same walk does without its `catalogue` lines, file for file.
TEST(CatalogueWalks, ExportWhatTheyExportUndisturbed)
{
    // Every export of a walk: its files' contents, a document by its parts.
    const auto exportsOf = [](const QString &path) {
        std::vector<Document> exports;
        QStringList seen;
        const walk::Result result = walk::runFile(path, [&](AppContext &ctx, int) {
            if (ctx.report.files == seen || !ctx.report.failure.isEmpty())
                return;
            seen = ctx.report.files;
            Document files;
            for (const QString &file : seen) {
                if (file.endsWith(u".docx"_s)) {
                    files = documentParts(file);
                } else {
                    QFile f(file);
                    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
                    files[QFileInfo(file).fileName()] = f.readAll();
                }
            }
            exports.push_back(files);
        });
        EXPECT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
        return exports;
    };
    const QDir walks(QStringLiteral(ARCILEX_TEST_WALKS_DIR));
    const QStringList names = walks.entryList({u"catalogue_changed_*.walk"_s}, QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 2);
    desktop::setProgramFolder(qEnvironmentVariable("ARCILEX_PROGRAM_DIR"));
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(walks.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        const qsizetype works = lines.removeIf([](const QString &line) { return line.startsWith(u"catalogue "_s); });
        EXPECT_GE(works, 5);
        QTemporaryDir dir;
        const QString undisturbed = dir.filePath(name);
        QFile copy(undisturbed);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Text));
        copy.write(lines.join(u'\n').toUtf8());
        copy.close();
        const std::vector<Document> disturbed = exportsOf(walks.filePath(name));
        const std::vector<Document> expected = exportsOf(undisturbed);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(disturbed.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(disturbed[i] == expected[i]) << "export " << i + 1 << " differs";
    }
    desktop::setProgramFolder({});
}

} // namespace
