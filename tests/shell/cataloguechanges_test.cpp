// The catalogue changed under a running program: cut, overwritten, emptied, another one copied over
// it or moved over its name, locked by another process, or read where it fails. Each session carries
// a whole project to the report step and exports it; after the change, the inputs that read the
// database are refused with a Spanish notice (each change told once), the design stays, and the
// report exports as it did before.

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

QString escaped(QString text)
{
    return text.replace(u"\\"_s, u"\\\\"_s).replace(u"\""_s, u"\\\""_s).replace(u"\r"_s, u"\\r"_s).replace(u"\n"_s, u"\\n"_s);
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
    int beepsBefore = 0;
    void countBeeps()
    {
        then([this](AppContext &) { beepsBefore = desktop::beepCount(); });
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
    // The lines of a walk of tests/walks up to its first line `last`, that one included.
    static QStringList walkLines(const QString &name, const QString &last)
    {
        QFile file(QDir(QStringLiteral(ARCILEX_TEST_WALKS_DIR)).filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        QStringList out;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            out << line;
            if (line == last)
                return out;
        }
        ADD_FAILURE() << name.toStdString() << " has no line " << last.toStdString();
        return out;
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

    // The notice of another catalogue copied over this one; `design` says what became of the design.
    QString replacedNotice(const QString &design = u"El diseño sigue como estaba."_s) const
    {
        return u"La base de datos %1 ha cambiado mientras el programa estaba abierto: ahora es otra base de datos.\r\n"
               "%2 El informe se puede exportar. Para que el diseño y el informe no mezclen dos catálogos, el programa "
               "no usará la base de datos nueva hasta que se cierre y se vuelva a abrir."_s.arg(shownDatabase(), design);
    }

    // Inputs refused after a change, the first with the notice: the step stays, and each later
    // refused input only beeps.
    void refusedInputs(const QString &notice)
    {
        lines << u"reply ok"_s << u"click Menu_Pasos(3)"_s << u"expect state Avisos_Texto = \"%1\""_s.arg(escaped(notice))
              << u"expect state PasoActual = 19"_s << u"expect FramePaso(19).Visible = true"_s;
        countBeeps();
        lines << u"click PasoAnterior"_s << u"click Menu_Pasos(2)"_s;
        then([this](AppContext &) { EXPECT_EQ(desktop::beepCount() - beepsBefore, 2) << "one beep for each, no notice"; });
        lines << u"expect state PasoActual = 19"_s << u"expect FramePaso(19).Visible = true"_s;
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
            if (line == 0)
                ctx.cnn.setBusyTimeout(20); // a lock is waited for briefly
            if (const auto it = pending.find(line); it != pending.end()) {
                const auto due = it->second;
                pending.erase(it);
                for (const auto &action : due)
                    action(ctx);
            }
        });
    }

    QString shownDatabase() const { return QDir::toNativeSeparators(QFileInfo(database).absoluteFilePath()); }

    QTemporaryDir folder;
    QString database;
    QString original; // a copy of the catalogue as the program starts with it
};

TEST_F(CatalogueChanges, ADamagedCatalogueRefusesTheInputsThatReadItAndTheReportStillExports)
{
    const QString size = QString::number(QFileInfo(database).size());
    struct Case
    {
        const char *what;
        QString command; // what another program does to the file
        QString why;
    };
    const Case cases[] = {
        {"cut to half its size", u"truncate -s %1 %2"_s.arg(QFileInfo(database).size() / 2).arg(quoted(database)),
         u"el archivo está dañado (cortado o sobrescrito en parte)"_s},
        {"overwritten with garbage of its size",
         u"head -c %1 /dev/urandom | dd of=%2 conv=notrunc status=none"_s.arg(size, quoted(database)),
         u"el archivo ya no es una base de datos"_s},
        {"emptied", u": > %1"_s.arg(quoted(database)), u"el archivo se ha quedado vacío (0 bytes)"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        actions.clear();
        copyOver(original);
        std::optional<Document> before, after;
        projectToReport();
        exportDocument();
        keepExport(before);
        then([&c](AppContext &) { shell(c.command); });
        refusedInputs(u"La base de datos %1 ha cambiado mientras el programa estaba abierto: %2.\r\nEl diseño sigue "
                      "como estaba. El informe se puede exportar. Para seguir con el diseño, vuelva a poner en su sitio "
                      "la base de datos con la que se abrió el programa."_s.arg(shownDatabase(), c.why));
        exportDocument();
        keepExport(after);
        // The catalogue put back: the inputs read it again.
        copyAt(original);
        lines << u"click Menu_Pasos(3)"_s << u"expect state PasoActual = 3"_s << u"click Menu_Pasos(19)"_s
              << u"expect state PasoActual = 19"_s;
        const walk::Result result = run();
        EXPECT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
        ASSERT_TRUE(before && after);
        EXPECT_FALSE(before->empty());
        EXPECT_TRUE(*before == *after) << "the report changed";
    }
}

// A valid catalogue with other rows copied over the file: told once; the design stays and the
// report exports as before, and the program goes on with the catalogue it started with only, so
// that the design and the report never mix two catalogues. A catalogue moved over the name leaves
// the file the program reads as it was: the inputs go on.
TEST_F(CatalogueChanges, AnotherCatalogueCopiedOverIsToldOnceAndNotMixedIntoTheDesign)
{
    const QString other = changedCopy(u"UPDATE Descripciones_Fachadas SET RA_completa_Media = RA_completa_Media + 6, "
                                      "Masa_Completa_Media = Masa_Completa_Media + 80; "
                                      "UPDATE Descripciones_Part_hori SET RA = RA + 4;"_s);
    std::optional<Document> before, after, reached;
    projectToReport();
    exportDocument();
    keepExport(before);
    copyAt(other);
    refusedInputs(replacedNotice());
    exportDocument();
    keepExport(after);
    // From another step, the report step's entry reads nothing: the report is reached and exported.
    copyAt(original);
    lines << u"click Menu_Pasos(3)"_s << u"expect state PasoActual = 3"_s;
    copyAt(other);
    lines << u"reply ok"_s << u"click Menu_Pasos(2)"_s << u"expect state PasoActual = 3"_s << u"click Menu_Pasos(19)"_s
          << u"expect state PasoActual = 19"_s;
    exportDocument();
    keepExport(reached);
    const walk::Result copied = run();
    EXPECT_TRUE(copied.passed) << copied.failures.join(u'\n').toStdString();
    ASSERT_TRUE(before && after && reached);
    EXPECT_TRUE(*before == *after) << "the report changed";
    EXPECT_TRUE(*before == *reached) << "the report changed";

    lines.clear();
    actions.clear();
    copyOver(original);
    projectToReport();
    then([&](AppContext &) { shell(u"mv %1 %2"_s.arg(quoted(changedCopy(u"DELETE FROM RI_Diag;"_s)), quoted(database))); });
    lines << u"click PasoAnterior"_s << u"expect FramePaso(19).Visible = false"_s << u"click PasoSiguiente"_s
          << u"expect state PasoActual = 19"_s;
    exportsAs(*before);
}

// Another process holding the file locked: every input that would read it is told, each once, and
// waits no more; the rest of the session, the exports above all, goes on as without the lock.
TEST_F(CatalogueChanges, ALockOfAnotherProcessRefusesOnlyTheInputsThatReadTheDatabase)
{
    std::unique_ptr<OtherProcessLock> lock;
    const auto lockIt = [&](AppContext &) { lock = std::make_unique<OtherProcessLock>(database); };
    const auto release = [&](AppContext &) { lock.reset(); };
    const QString told = escaped(u"No se puede leer la base de datos %1: otro programa tiene la base de datos "
                                 "bloqueada; inténtelo de nuevo.\r\nEl diseño sigue como estaba."_s.arg(shownDatabase()));
    std::optional<Document> before, after;
    QStringList queries;

    // The covers paged, the project named and step 0 entered under the lock: nothing to read,
    // nothing told.
    then(lockIt);
    then([&](AppContext &ctx) { ctx.cnn.setQueryObserver([&queries](const QString &sql) { queries << sql; }); });
    projectToReport();
    const qsizetype named = lines.indexOf(u"click PasoSiguiente"_s, 3) + 1;
    lines.insert(named, u"type Datos_Text01(0) AB"_s);
    lines.insert(named + 1, u"expect Datos_Text01(0).Text = \"AB\""_s);
    actions[int(named) + 3] = {[&](AppContext &ctx) {
                                   EXPECT_TRUE(queries.isEmpty()) << queries.join(u'\n').toStdString();
                                   ctx.cnn.setQueryObserver({});
                               },
                               release};

    exportDocument();
    keepExport(before);
    then(lockIt);
    // The export button pressed and released by the mouse: the export, and nothing after it.
    then([&](AppContext &ctx) {
        QWidget *button = ctx.form1->Paso18_Image(2).widget();
        ctx.report.files.clear();
        windowmouse::click(ctx.form1->widget(), windowmouse::centreOf(button), 1000);
        ASSERT_EQ(ctx.report.files.size(), 1);
        after = documentParts(ctx.report.files.back());
    });
    // A click of the mouse on an input that reads: one notice.
    lines << u"reply ok"_s;
    then([&](AppContext &ctx) {
        windowmouse::click(ctx.form1->widget(), windowmouse::centreOf(ctx.form1->PasoAnterior.widget()), 3000);
    });
    lines << u"expect state Avisos_Texto = \"%1\""_s.arg(told) << u"expect state PasoActual = 19"_s;
    lines << u"reply ok"_s << u"click Menu_Pasos(3)"_s << u"expect state PasoActual = 19"_s;
    then(release);
    lines << u"click Menu_Pasos(3)"_s << u"expect state PasoActual = 3"_s;
    const walk::Result result = run();
    EXPECT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
    ASSERT_TRUE(before && after);
    EXPECT_TRUE(*before == *after) << "the report changed";
}

// A number left in its box when another program locks the catalogue, or writes another one over
// it: the input that would finish it (a click elsewhere) is refused with one notice, the box shows
// again the number its step holds (a number waiting to be asked about, one refused on the way
// included; a point typed after it dropped), nothing else of the design changes, and the program
// goes on: once the file is free again, the design goes on from where it was. A click that reads
// nothing (the manual) goes on after the notice.
TEST_F(CatalogueChanges, ANumberLeftInItsBoxWhenTheCatalogueIsLockedOrChangedGoesBackToTheStepsOwn)
{
    // A tall building at Ld 66 whose first facade is answered, so that a new Ld waits to be asked.
    const QStringList atLd66 = walkLines(u"refused_number_holds_its_step.walk"_s, u"pick Paso02_Combo01(1) 1"_s)
                               + QStringList{u"click Menu_Pasos(0)"_s};
    const QStringList ldKept = {u"expect Paso00_Text01.Text = \"66\""_s, u"expect Paso00_Option02(1).Value = true"_s,
                                u"expect Paso01_Option01(0).Value = 1"_s, u"expect Paso02_Combo01(1).ListIndex = 1"_s,
                                u"expect state PasoActual = 0"_s};
    const QStringList ldGoesOn = {u"click Menu_Pasos(1)"_s, u"expect state PasoActual = 1"_s,
                                  u"expect Paso01_Option01(0).Value = 1"_s};
    // Step 7 at 3 m with PV03 chosen, on a tall building at Ld 66.
    const QStringList atDepth3 = walkLines(u"refused_number_holds_its_step.walk"_s, u"expect PasoAnterior.Enabled = true"_s);
    const QStringList depthKept = {u"expect Paso07_Text01.Text = \"3\""_s, u"expect Paso07_OptionA(0).Value = true"_s,
                                   u"expect Paso07_Option01(3).Value = 1"_s, u"expect state PasoActual = 7"_s};
    const QStringList depthGoesOn = {u"click Menu_Pasos(6)"_s, u"expect state PasoActual = 6"_s, u"click Menu_Pasos(7)"_s,
                                     u"expect Paso07_Option01(3).Value = 1"_s, u"expect Menu_Pasos(8).Enabled = true"_s};
    const QStringList eighty = {u"key Paso00_Text01 Home"_s, u"key Paso00_Text01 Shift+End"_s, u"type Paso00_Text01 8"_s,
                                u"type Paso00_Text01 0"_s, u"expect Paso00_Text01.Text = \"80\""_s};
    const QString clickOnStep0 = u"click Paso00_Option02(0)"_s;
    struct Case
    {
        const char *what;
        QStringList toBox;  // from the start to the number in its box
        bool replaced;      // another catalogue written over the file, instead of the lock
        QString input;      // the input met by the lock or the change
        QStringList kept;   // what stays
        QStringList goesOn; // with the file as it was
    };
    const Case cases[] = {
        {"80 for 66, 8 refused on the way", atLd66 + eighty, false, clickOnStep0, ldKept, ldGoesOn},
        {"the same, another catalogue over the file", atLd66 + eighty, true, clickOnStep0, ldKept, ldGoesOn},
        {"80 for 66 by way of 86",
         atLd66 + QStringList{u"key Paso00_Text01 Home"_s, u"key Paso00_Text01 Shift+Right"_s, u"type Paso00_Text01 8"_s,
                              u"key Paso00_Text01 End"_s, u"key Paso00_Text01 Shift+Left"_s, u"type Paso00_Text01 0"_s,
                              u"expect Paso00_Text01.Text = \"80\""_s},
         false, clickOnStep0, ldKept, ldGoesOn},
        {"66 with a point after it", atLd66 + QStringList{u"key Paso00_Text01 End"_s, u"type Paso00_Text01 ."_s}, false,
         clickOnStep0, ldKept, ldGoesOn},
        {"80 waiting, the banner's help button", atLd66 + eighty, false, u"click DatosPort_Image01(3)"_s,
         ldKept + QStringList{u"expect opened = \"Ayuda.pdf\""_s}, ldGoesOn},
        {"2 m for 3 m, 0 refused on the way",
         atDepth3 + QStringList{u"key Paso07_Text01 End"_s, u"key Paso07_Text01 Shift+Home"_s, u"type Paso07_Text01 0"_s,
                                u"type Paso07_Text01 2"_s, u"expect Paso07_Text01.Text = \"02\""_s},
         false, u"click Paso07_OptionA(1)"_s, depthKept, depthGoesOn},
        {"3 m with a point after it", atDepth3 + QStringList{u"key Paso07_Text01 End"_s, u"type Paso07_Text01 ."_s}, false,
         u"click Paso07_OptionA(1)"_s, depthKept, depthGoesOn},
    };
    ASSERT_TRUE(QFile::link(QDir(qEnvironmentVariable("ARCILEX_PROGRAM_DIR")).filePath(u"Ayuda.pdf"_s),
                            folder.filePath(u"Ayuda.pdf"_s)));
    const QString lockTold = u"No se puede leer la base de datos %1: otro programa tiene la base de datos bloqueada; "
                             "inténtelo de nuevo.\r\nEl diseño sigue como estaba."_s.arg(shownDatabase());
    const QString other = changedCopy(u"UPDATE Descripciones_Fachadas SET RA_completa_Media = RA_completa_Media + 6;"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        lines = c.toBox;
        actions.clear();
        copyOver(original);
        std::unique_ptr<OtherProcessLock> lock;
        if (c.replaced)
            copyAt(other);
        else
            then([&](AppContext &) { lock = std::make_unique<OtherProcessLock>(database); });
        // One notice: a second would find no reply and fail the session.
        lines << u"reply ok"_s << c.input
              << u"expect state Avisos_Texto = \"%1\""_s.arg(escaped(c.replaced ? replacedNotice() : lockTold)) << c.kept;
        then([&](AppContext &ctx) {
            EXPECT_FALSE(ctx.programEnded);
            lock.reset();
            copyOver(original);
        });
        lines << c.goesOn;
        const walk::Result result = run();
        EXPECT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
    }
}

// The catalogue replaced in the middle of an input, after its first query: the next query reads
// nothing of the new file, the input is told as not completed, the program stays open, and with
// the catalogue put back the project goes on to the report the sample gives.
TEST_F(CatalogueChanges, ACatalogueChangedInTheMiddleOfAnInputIsToldAndTheProgramGoesOn)
{
    const Document sound = soundReport();
    ASSERT_FALSE(sound.empty());
    const QString other = changedCopy(u"UPDATE Descripciones_Fachadas SET RA_completa_Media = RA_completa_Media + 6;"_s);
    bool replaced = false;
    projectToReport([&](const QString &next) {
        if (next != u"type Paso02_Text01(1) 20"_s)
            return;
        then([&](AppContext &ctx) {
            ctx.cnn.setQueryObserver([&](const QString &) {
                if (!std::exchange(replaced, true))
                    copyOver(other);
            });
        });
        lines << u"reply ok"_s << u"type Paso02_Text01(1) 2"_s
              << u"expect state Avisos_Texto = \"%1\""_s.arg(escaped(replacedNotice(
                     u"Lo último que ha hecho no se ha completado; el resto del diseño sigue como estaba."_s)))
              << u"expect state PasoActual = 2"_s;
        then([&](AppContext &ctx) {
            EXPECT_TRUE(replaced);
            EXPECT_FALSE(ctx.programEnded);
            ctx.cnn.setQueryObserver({});
            copyOver(original);
        });
        lines << u"key Paso02_Text01(1) Backspace"_s << u"expect Paso02_Text01(1).Text = \"\""_s;
    });
    exportsAs(sound);
}

// The catalogue changed while the chooser is open: its next input that reads is refused with the
// notice, its accept still closes it with what was chosen before, and the design goes on; with the
// catalogue put back, the project reaches the report the sample gives.
TEST_F(CatalogueChanges, ACatalogueChangedWhileTheChooserIsOpenIsToldThere)
{
    const Document sound = soundReport();
    ASSERT_FALSE(sound.empty());
    const QString other = changedCopy(u"UPDATE Descripciones_Suelos_Cto_Aire_ext SET RA = RA + 5;"_s);
    QString picked;
    projectToReport([&](const QString &next) {
        if (next.startsWith(u"pick Paso06_ST_Combo01(1)"_s))
            picked = next;
        if (picked.isEmpty() || next != u"click fr3_Aceptar"_s)
            return;
        copyAt(other);
        lines << u"reply ok"_s << picked
              << u"expect state Avisos_Texto = \"%1\""_s.arg(escaped(replacedNotice()));
        countBeeps();
        lines << picked;
        then([&](AppContext &ctx) {
            EXPECT_EQ(desktop::beepCount() - beepsBefore, 1) << "told once";
            EXPECT_TRUE(ctx.form3->visible());
        });
        picked.clear();
    });
    // Accepted on the catalogue changed, the step is complete; the next input is told nothing
    // more, and with the catalogue put back the project goes on.
    const qsizetype accepted = lines.indexOf(u"click fr3_Aceptar"_s, lines.indexOf(u"click Paso06_ST1(1)"_s));
    ASSERT_GT(accepted, 0);
    actions[int(accepted) + 2].push_back([&](AppContext &) { copyOver(original); });
    exportsAs(sound);
}

} // namespace

namespace {

// The catalogue changed while the chooser shows a page that cannot be accepted yet: after the
// notice the chooser gives the main window back, so that the user is not held in it; with the
// catalogue put back, the page opens again and the project reaches the report the sample gives.
TEST_F(CatalogueChanges, AChooserThatCannotBeAcceptedGivesTheMainWindowBack)
{
    const Document sound = soundReport();
    ASSERT_FALSE(sound.empty());
    const QString other = changedCopy(u"UPDATE Descripciones_Suelos_Cto_Aire_ext SET RA = RA + 5;"_s);
    bool done = false;
    projectToReport([&](const QString &next) {
        if (done || !next.startsWith(u"pick Paso06_ST_Combo01(1)"_s))
            return;
        done = true;
        then([](AppContext &ctx) { ASSERT_FALSE(ctx.form3->fr3_Aceptar.enabled()); });
        copyAt(other);
        lines << u"reply ok"_s << next << u"expect state Avisos_Texto = \"%1\""_s.arg(escaped(replacedNotice()))
              << u"expect state PasoActual = 6"_s << u"expect ANivel2_Image01.Visible = true"_s;
        then([this](AppContext &ctx) {
            EXPECT_FALSE(ctx.form3->visible()) << "the chooser gave the main window back";
            EXPECT_FALSE(ctx.programEnded);
            copyOver(original);
        });
        lines << u"click ANivel2_Image01"_s;
    });
    ASSERT_TRUE(done);
    exportsAs(sound);
}

} // namespace
