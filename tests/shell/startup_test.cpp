// Start-up, the step menu and shutdown of the main window.

#include "shelltest.h"

#include "childprocess.h"
#include "databasefile.h"
#include "otherprogram.h"

#include "chooser/form3.h"
#include "platform/ui/form.h"
#include "shell/exitquestion.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/noticewindow.h"
#include "cataloguecheck/rules.h"
#include "shell/shell.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <tuple>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

using StartUp = ShellTest;

// The catalogue with an index on the RA of each table, each index's root page then zeroed, as a disk
// fault or a copy cut short leaves one; the tables' own pages whole.
QByteArray withIndexesZeroed(const QByteArray &catalogue, const QStringList &tables)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"BaseDatos.sqlite"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(catalogue) == catalogue.size());
    file.close();
    QString sql;
    for (const QString &table : tables)
        sql += u"CREATE INDEX %1_RA ON %1(RA);"_s.arg(table);
    writeDatabase(path, sql);
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<int> roots;
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index' AND name LIKE '%_RA'", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        roots.push_back(sqlite3_column_int(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &stmt, nullptr);
    sqlite3_step(stmt);
    const int pageSize = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(roots.size(), std::size_t(tables.size()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    for (int root : roots)
        bytes.replace(qsizetype(root - 1) * pageSize, pageSize, QByteArray(pageSize, '\0'));
    return bytes;
}

// One start of the program (startonce) in a process of its own.
struct Start
{
    QByteArray programFolder;  // its bytes; empty: the program's own folder, as the program finds it
    QByteArray temporary;      // the temporary folder (TMPDIR)
    QByteArray runtime;        // the runtime folder a desktop session gives its user (XDG_RUNTIME_DIR); empty: none
    QByteArray program = ARCILEX_TEST_STARTONCE;
    QByteArray workingFolder;  // empty: the test's
    bool asAnotherUser = false;
};

// Its exit status (0 started, 1 refused, 125 when the test cannot be another user) and what it
// wrote on the standard error.
ChildRun startOnce(const Start &start)
{
    // Another user may not reach the build folder (under a home folder or a private temporary one):
    // it runs a copy of the program from a folder open to all.
    QByteArray program = start.program;
    QTemporaryDir reachable;
    if (start.asAnotherUser) {
        const QString copy = QDir(reachable.path()).filePath(u"startonce"_s);
        const QFile::Permissions runnable =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        if (!reachable.isValid() || !QFile::copy(QFile::decodeName(start.program), copy)
            || !QFile::setPermissions(reachable.path(), runnable) || !QFile::setPermissions(copy, runnable))
            return ChildRun{true, 126, "no se pudo copiar el programa de prueba"};
        program = QFile::encodeName(copy);
    }
    std::vector<QByteArray> command{program};
    if (!start.programFolder.isEmpty())
        command.push_back(start.programFolder);
    const auto run = [&](QByteArray &errors) {
        return runProgram(
            [&start] {
                ::setenv("TMPDIR", start.temporary.constData(), 1);
                if (start.runtime.isEmpty())
                    ::unsetenv("XDG_RUNTIME_DIR");
                else
                    ::setenv("XDG_RUNTIME_DIR", start.runtime.constData(), 1);
                if (!start.workingFolder.isEmpty() && ::chdir(start.workingFolder.constData()) != 0)
                    ::_exit(127);
            },
            STDERR_FILENO, command, errors);
    };
    return start.asAnotherUser ? asOrdinaryUser(run) : runInChild([] {}, run);
}

// A start on `programFolder`, with `temporary` as its temporary folder and `runtime` as its runtime
// folder.
Start startOn(const QString &programFolder, const QString &temporary, const QString &runtime = {})
{
    Start start;
    start.programFolder = QFile::encodeName(programFolder);
    start.temporary = QFile::encodeName(temporary);
    start.runtime = QFile::encodeName(runtime);
    return start;
}

ChildRun startOnce(const QString &programFolder, const QString &temporary)
{
    return startOnce(startOn(programFolder, temporary));
}

// The file at `from` copied to the path `to`, given by its bytes.
void copyTo(const QString &from, const QByteArray &to, mode_t mode = 0644)
{
    QFile in(from);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << from.toStdString();
    const QByteArray bytes = in.readAll();
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    ASSERT_GE(out, 0) << to.toStdString();
    ASSERT_EQ(::write(out, bytes.constData(), std::size_t(bytes.size())), bytes.size());
    ::close(out);
}

// Without the catalogue beside it, or with a link by its name that leads nowhere, the program's
// notice says so in its own two sentences, and between them where it looked and what helps; then
// it ends, with nothing else made: no window, no empty database file.
TEST_F(StartUp, WithoutTheDatabaseOnlyTheNoticeShowsAndTheProgramEnds)
{
    const QString folder = QDir::toNativeSeparators(this->folder());
    const QString elsewhere = QDir(this->folder()).filePath(u"Otra/Catalogo.sqlite"_s);
    const struct
    {
        const char *what;
        std::function<void()> leave;
        QString where;
    } cases[] = {
        {"no file", [] {},
         u"El programa la busca en su carpeta, %1, con el nombre BaseDatos.sqlite: copie allí el catálogo con ese nombre."_s.arg(
             folder)},
        {"a link that leads nowhere", [&] { ASSERT_TRUE(QFile::link(elsewhere, desktop::programPath(u"BaseDatos.sqlite"_s))); },
         u"En la carpeta del programa, %1, BaseDatos.sqlite es un enlace a %2, donde no hay nada: copie allí el catálogo, o "
         "póngalo en lugar del enlace con el nombre BaseDatos.sqlite."_s.arg(folder, QDir::toNativeSeparators(elsewhere))},
    };
    removeDatabase();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ctx = std::make_unique<AppContext>();
        desktop::resetBeepCount();
        const qsizetype openedBefore = modal.opened().size();
        ASSERT_NO_FATAL_FAILURE(c.leave());
        QString shownText;
        bool labelShowsIt = false;
        modal.then([&](ui::Form &form) {
            ASSERT_EQ(form.name(), u"Form4"_s);
            auto &notice = static_cast<shell::Form4 &>(form);
            shownText = notice.Avisos_Texto;
            labelShowsIt = notice.Avisos_Label.caption() == notice.Avisos_Texto;
            ASSERT_TRUE(form.applyReply(u"ok"_s));
        });

        EXPECT_FALSE(start());

        EXPECT_EQ(shownText.toStdString(),
                  QString(u"No existe la base de datos.\r\n"_s + c.where + u"\r\nLa aplicación no se puede ejecutar."_s).toStdString());
        EXPECT_TRUE(labelShowsIt);
        EXPECT_EQ(modal.opened().mid(openedBefore), QStringList{u"Form4"_s});
        EXPECT_EQ(desktop::beepCount(), 1);
        EXPECT_FALSE(ctx->form4->visible());
        // Nothing else was created, and no empty database file either.
        EXPECT_EQ(ctx->form1, nullptr);
        EXPECT_EQ(ctx->form2, nullptr);
        EXPECT_EQ(ctx->form3, nullptr);
        EXPECT_FALSE(ctx->cnn.isOpen());
        EXPECT_FALSE(QFileInfo::exists(desktop::programPath(u"BaseDatos.sqlite"_s)));
        EXPECT_FALSE(QFileInfo::exists(elsewhere));
    }
}

TEST_F(StartUp, LeavesStepZeroUnderTheCoverReadyToStart)
{
    ASSERT_TRUE(start());
    shell::Form1 &f = *ctx->form1;
    EXPECT_TRUE(modal.opened().isEmpty());
    EXPECT_TRUE(ctx->cnn.isOpen());
    EXPECT_TRUE(f.visible());

    // Step 0's frame is the only one shown, under the cover picture of the project-data frame.
    f.FramePaso.forEach([](int i, ui::Frame &page) { EXPECT_EQ(page.visible(), i == 0) << "FramePaso " << i; });
    EXPECT_TRUE(f.Fr_Datos.visible());
    EXPECT_TRUE(f.DatosPort_Picture01.visible());
    EXPECT_FALSE(f.DatosPort_Image01(0).visible());
    EXPECT_EQ(f.ImagenPortada, 0);

    // Entry 0 is the only enabled menu entry, and the selected one.
    f.Menu_Pasos.forEach([](int i, ui::OptionButton &entry) {
        EXPECT_EQ(entry.enabled(), i == 0) << "Menu_Pasos " << i;
        EXPECT_EQ(entry.value(), i == 0) << "Menu_Pasos " << i;
    });
    EXPECT_FALSE(f.PasoAnterior.visible());
    EXPECT_FALSE(f.PasoAnterior.enabled());
    EXPECT_TRUE(f.PasoSiguiente.enabled());
    EXPECT_FALSE(f.salir.visible());

    EXPECT_EQ(f.Paso00_combo01.text(), u"Seleccione el tipo de área acústica"_s);
    f.Datos_Text01.forEach([](int i, ui::TextBox &box) { EXPECT_TRUE(box.text().isEmpty()) << "Datos_Text01 " << i; });
    EXPECT_EQ(f.TitPaso(20).caption(), u"Datos\r\ndel proyecto"_s);
    EXPECT_EQ(f.Datos_Label02(2).caption(), u"Ubicación:"_s);

    EXPECT_EQ(f.RA1H_Desf, 10000);
    EXPECT_EQ(f.RA2H_Desf, 10000);
    EXPECT_EQ(f.RA_Cub_Desf, 10000);
    EXPECT_EQ(f.ColorLetra1, qRgb(102, 102, 102));
    EXPECT_EQ(f.ColorLetra2, qRgb(51, 51, 51));
    EXPECT_FALSE(f.Debuger);
    EXPECT_TRUE(f.Texto_Flotante.isEmpty());
    EXPECT_EQ(f.Extension_gif, u".gif"_s);
    EXPECT_EQ(f.Extension_jpg, u".jpg"_s);
    // The default answers of step 17b ran last.
    EXPECT_EQ(f.PasoActual, 20);
}

// The program writes, deletes, moves and changes nothing in the temporary folder, whatever its
// folders are named and however old they are: after a start, a refused start and a start as another
// user, the folder and all it holds is kept byte for byte, with its times. Every folder there is
// open to all, so another user could delete it. The catalogue started on has pages of 512 bytes,
// and asks SQLite for a cache of one: the start-up check's sorts of its thousands of facades would
// spill into files of SQLite's in the temporary folder, were they not kept in memory.
// What it leaves aside: a start without the runtime folder a desktop session gives its user
// (XDG_RUNTIME_DIR). Qt then makes one of its own, runtime-<user>, in the temporary folder, as
// it does for any Qt program, before the program runs a line of its own; every start here is given
// one, so that what the folder shows is the program's doing alone.
TEST_F(StartUp, LeavesTheTemporaryFolderAsItWas)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                   | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                                   | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(temporary.path(), all));
    QFile catalogue(desktop::programPath(u"BaseDatos.sqlite"_s));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    const QByteArray sample = catalogue.readAll();
    catalogue.close();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const auto age = [](const QString &path, qint64 seconds) {
        const timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0) << path.toStdString();
    };
    const std::tuple<QString, QString, QByteArray> users[] = {
        {u"Arcilex-planos"_s, u"obra.pdf"_s, QByteArrayLiteral("%PDF-1.4\n% planos de la obra\n")},
        {u"arcilex-backup"_s, u"BaseDatos.sqlite"_s, sample},
        {u"ARCILEX-OBRA01"_s, u"presupuesto.ods"_s, QByteArray("PK\x03\x04presupuesto", 15)},
        {u"Arcilex-notas1"_s, u"nota.txt"_s, QByteArrayLiteral("Llamar al fabricante.\n")},
    };
    const QDir kept(temporary.path());
    for (const auto &[name, file, bytes] : users) {
        ASSERT_TRUE(kept.mkdir(name));
        QFile f(kept.filePath(name + u'/' + file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        ASSERT_TRUE(QFile::setPermissions(f.fileName(), all & ~(QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)));
        ASSERT_TRUE(QFile::setPermissions(kept.filePath(name), all));
        // The note was edited a minute before; every folder was last changed an hour before.
        age(f.fileName(), name == u"Arcilex-notas1"_s ? now - 60 : now - 3600);
        age(kept.filePath(name), now - 3600);
    }
    age(temporary.path(), now - 3600);
    const auto before = folderState(temporary.path());

    // The sample, with 8,000 facades more (each a copy of one, under a code and a main leaf of its
    // own), in pages of 512 bytes and with a cache of one page.
    QFile::setPermissions(catalogue.fileName(), QFile::ReadOwner | QFile::WriteOwner);
    writeDatabase(catalogue.fileName(),
                  u"PRAGMA page_size = 512; VACUUM; PRAGMA default_cache_size = 1; CREATE TEMP TABLE base AS SELECT * FROM "
                  "Descripciones_Fachadas; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8000 / "
                  "(SELECT count(*) FROM base)) INSERT INTO Descripciones_Fachadas SELECT b.ID + 1000 * n.i, "
                  "b.Codigo_solucion_tipo, b.Hoja_Principal || ' ' || n.i, b.Hoja_Secundaria, b.temp, b.Codigo_subtipos "
                  "|| '-' || n.i, b.Masa_Completa_Minima, b.Masa_Completa_Media, b.RA_completa_Minima, "
                  "b.RA_completa_Media, b.Masa_Hoja_Principal_Minima, b.Masa_Hoja_Principal_Media FROM n, base b;"_s);

    // A start, one refused (a catalogue that is not one), and one as another user, each with a
    // runtime folder of its user's own.
    QTemporaryDir refusedFolder;
    ASSERT_TRUE(refusedFolder.isValid());
    ASSERT_NO_FATAL_FAILURE(addEmptyPictureFolder(refusedFolder.path()));
    QFile text(QDir(refusedFolder.path()).filePath(u"BaseDatos.sqlite"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("Esto no es una base de datos.\n") > 0);
    text.close();
    const QFile::Permissions openToAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    for (const QString &path : {folder(), QDir(folder()).filePath(u"Imagenes"_s)})
        QFile::setPermissions(path, openToAll);
    QFile::setPermissions(catalogue.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    QTemporaryDir runtime;
    QTemporaryDir otherRuntime;
    ASSERT_TRUE(runtime.isValid() && otherRuntime.isValid());
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(otherRuntime.path()).constData(), 65534, 65534), 0); // asOrdinaryUser's nobody
    }

    const ChildRun started = startOnce(startOn(folder(), temporary.path(), runtime.path()));
    EXPECT_EQ(started.status, 0) << started.told.toStdString();
    EXPECT_EQ(folderChanges(before, folderState(temporary.path())), "") << "after a start";
    const ChildRun refused = startOnce(startOn(refusedFolder.path(), temporary.path(), runtime.path()));
    EXPECT_EQ(refused.status, 1) << refused.told.toStdString();
    EXPECT_EQ(folderChanges(before, folderState(temporary.path())), "") << "after a refused start";
    Start asOther = startOn(folder(), temporary.path(), otherRuntime.path());
    asOther.asAnotherUser = true;
    const ChildRun other = startOnce(asOther);
    if (other.status == 125)
        GTEST_SKIP() << "the test cannot run as another user";
    EXPECT_EQ(other.status, 0) << other.told.toStdString();
    EXPECT_EQ(folderChanges(before, folderState(temporary.path())), "") << "after a start as another user";
}

// Installed in a folder whose name is not UTF-8 (byte E1, «á» in Latin-1, as a folder of an old
// Windows disk or a USB stick has it), the program finds its folder by the system's bytes and reads
// the catalogue beside it, wherever it is started from; never the file of that name in the folder
// it was started from. Without a catalogue beside it, it says so, naming the file with that byte
// written by its code.
TEST_F(StartUp, TheCatalogueIsTheOneBesideTheProgramWhateverItsFolderIsNamed)
{
    QTemporaryDir root;
    QTemporaryDir temporary;
    QTemporaryDir runtime;
    ASSERT_TRUE(root.isValid() && temporary.isValid() && runtime.isValid());
    const QByteArray program = QFile::encodeName(root.path()) + "/Arcilex\xE1";
    const MadeFolder made(program);
    ASSERT_TRUE(made.made);
    ASSERT_NO_FATAL_FAILURE(copyTo(QString::fromLocal8Bit(ARCILEX_TEST_STARTONCE), program + "/startonce", 0755));
    ASSERT_NO_FATAL_FAILURE(copyTo(desktop::programPath(u"BaseDatos.sqlite"_s), program + "/BaseDatos.sqlite"));
    const QString elsewhere = root.filePath(u"otra"_s);
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QFile other(QDir(elsewhere).filePath(u"BaseDatos.sqlite"_s));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly) && other.write("Esto no es una base de datos.\n") > 0);
    other.close();

    Start start = startOn({}, temporary.path(), runtime.path());
    start.program = program + "/startonce";
    start.workingFolder = QFile::encodeName(elsewhere);
    const ChildRun beside = startOnce(start);
    EXPECT_EQ(beside.status, 0) << beside.told.toStdString();

    // None beside it; the sample where it is started from.
    ASSERT_EQ(::unlink(QByteArray(program + "/BaseDatos.sqlite").constData()), 0);
    ASSERT_TRUE(QFile::remove(other.fileName()));
    ASSERT_TRUE(QFile::copy(desktop::programPath(u"BaseDatos.sqlite"_s), other.fileName()));
    const ChildRun none = startOnce(start);
    EXPECT_EQ(none.status, 1) << none.told.toStdString();
    EXPECT_TRUE(none.told.contains(QByteArray("Missing: " + QFile::encodeName(root.path()) + "/Arcilex[E1]/BaseDatos.sqlite\n")))
        << none.told.toStdString();
}

// A refused start tells its reason on the standard error once, with the system's and SQLite's
// words, however many times the read tried: a file that looks cut short is read again once it was
// watched unchanged.
TEST_F(StartUp, ARefusedStartTellsItsReasonOnTheStandardErrorOnce)
{
    QFile catalogue(desktop::programPath(u"BaseDatos.sqlite"_s));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    const QByteArray sample = catalogue.readAll();
    catalogue.close();
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(catalogue.write(sample.left(40960)), 40960);
    catalogue.close();
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const ChildRun refused = startOnce(folder(), temporary.path());
    EXPECT_EQ(refused.status, 1);
    const QList<QByteArray> lines = refused.told.split('\n');
    const auto told = std::count_if(lines.begin(), lines.end(), [](const QByteArray &line) { return line.contains("CutShort"); });
    EXPECT_EQ(told, 1) << refused.told.toStdString();
    EXPECT_TRUE(refused.told.contains(QByteArray("CutShort: " + QFile::encodeName(catalogue.fileName()) + "; 40960 bytes, "
                                                 + QByteArray::number(sample.size()) + " needed; database disk image is malformed\n")))
        << refused.told.toStdString();
}

// A write past the file-size limit fails and is told: the signal that would end the program is
// ignored from the start, whatever the database holds.
TEST_F(StartUp, AFileSizeLimitCannotEndTheProgram)
{
    removeDatabase();
    std::signal(SIGXFSZ, SIG_DFL);
    modal.reply(u"ok"_s);
    EXPECT_FALSE(start());
    struct sigaction now = {};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
}

// A replaced file that is no database is refused as a missing one is: the notice says why, and
// the program ends before any window but the notice exists.
TEST_F(StartUp, ADatabaseThatCannotBeOpenedIsRefusedInTheNotice)
{
    const std::tuple<const char *, QByteArray, QString> cases[] = {
        {"empty file", QByteArray(), u"el archivo está vacío. Copie de nuevo el catálogo."_s},
        {"not a database", QByteArrayLiteral("Esto no es una base de datos.\r\n"),
         u"el archivo no es una base de datos de SQLite. Copie en su lugar el catálogo."_s},
    };
    for (const auto &[what, content, told] : cases) {
        SCOPED_TRACE(what);
        ctx = std::make_unique<AppContext>();
        QFile file(desktop::programPath(u"BaseDatos.sqlite"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        modal.reply(u"ok"_s);
        EXPECT_FALSE(start());
        ASSERT_NE(ctx->form4, nullptr);
        EXPECT_EQ(ctx->form4->Avisos_Texto.toStdString(),
                  u"No se puede leer la base de datos %1: %2\r\nLa aplicación no se puede ejecutar."_s
                      .arg(QDir::toNativeSeparators(file.fileName()), told)
                      .toStdString());
        EXPECT_EQ(ctx->form1, nullptr);
        EXPECT_EQ(ctx->form3, nullptr);
        EXPECT_FALSE(ctx->cnn.isOpen());
        EXPECT_EQ(modal.pending(), 0);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), content); // left as it was
    }
}

// A damaged copy of the sample (cut short, or with pages overwritten) is told in our words, with
// the file's name and without the query that met the damage.
TEST_F(StartUp, ADamagedDatabaseIsToldInSpanish)
{
    QFile file(desktop::programPath(u"BaseDatos.sqlite"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sample = file.readAll();
    file.close();
    QByteArray overwritten = sample;
    for (qsizetype at = 8 * 4096; at < 40 * 4096 && at < overwritten.size(); ++at)
        overwritten[at] = char(at * 7919 % 251);
    const QString damaged = u"el archivo está dañado. Copie de nuevo el catálogo, o pida uno sin daños a quien se lo dio."_s;
    const std::tuple<const char *, QByteArray, QString> cases[] = {
        {"cut short", sample.left(40960),
         u"el archivo está incompleto: tiene 40.960 bytes y debería tener %1. Se cortó al copiarlo o al guardarlo: "
         "cópielo de nuevo entero, con los archivos de su mismo nombre que lo acompañen (terminados en -journal o -wal)."_s.arg(QString::number(sample.size()).insert(QString::number(sample.size()).size() - 3, u'.'))},
        {"pages overwritten", overwritten, damaged},
        // Read by no query until the roof and the slab steps.
        {"the root pages of a maker's indexes zeroed",
         withIndexesZeroed(sample, {u"Descripciones_Cubiertas"_s, u"Descripciones_Part_hori"_s}), damaged},
    };
    for (const auto &[what, content, told] : cases) {
        SCOPED_TRACE(what);
        ctx = std::make_unique<AppContext>();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        modal.reply(u"ok"_s);
        EXPECT_FALSE(start());
        ASSERT_NE(ctx->form4, nullptr);
        EXPECT_EQ(ctx->form4->Avisos_Texto.toStdString(),
                  u"No se puede leer la base de datos %1: %2\r\nLa aplicación no se puede ejecutar."_s
                      .arg(QDir::toNativeSeparators(file.fileName()), told)
                      .toStdString());
        EXPECT_EQ(ctx->form1, nullptr);
        EXPECT_FALSE(ctx->cnn.isOpen());
    }
}

// Another program writing to the database at start-up: the check waits for it as long as the
// connection waits, then says so in Spanish and the program ends before any input.
TEST_F(StartUp, ADatabaseLockedByAnotherProgramIsWaitedForThenTold)
{
    const QString path = desktop::programPath(u"BaseDatos.sqlite"_s);
    OtherProgramLock other(path);
    ctx->cnn.setBusyTimeout(20);
    modal.reply(u"ok"_s);
    EXPECT_FALSE(start());
    ASSERT_NE(ctx->form4, nullptr);
    EXPECT_EQ(ctx->form4->Avisos_Texto.toStdString(),
              u"No se puede leer la base de datos %1: otro programa tiene la base de datos bloqueada; inténtelo de "
              "nuevo.\r\nLa aplicación no se puede ejecutar."_s.arg(QDir::toNativeSeparators(path))
                  .toStdString());
    EXPECT_EQ(ctx->form1, nullptr);
    EXPECT_FALSE(ctx->cnn.isOpen());
}

// A catalogue saved in SQLite's WAL journal mode starts the program from a program folder it may
// write in, and leaves no file of SQLite's beside it once read; and from one it may not write in (a
// folder of the system's), where SQLite cannot make them.
TEST_F(StartUp, ACatalogueInWalModeStartsAndLeavesNothingBeside)
{
    const QString path = desktop::programPath(u"BaseDatos.sqlite"_s);
    writeDatabase(path, u"PRAGMA journal_mode=WAL;"_s);
    const auto beside = [this] { return QDir(folder()).entryList({u"BaseDatos.sqlite-*"_s}, QDir::Files); };
    ASSERT_TRUE(start());
    EXPECT_TRUE(beside().isEmpty()) << beside().join(u", "_s).toStdString();
    modal.reply(u"yes"_s);
    EXPECT_TRUE(ui::user::close(*ctx->form1).isEmpty());
    EXPECT_TRUE(ctx->programEnded);
    EXPECT_TRUE(beside().isEmpty()) << beside().join(u", "_s).toStdString();

    ctx = std::make_unique<AppContext>();
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly));
    const ChildRun run = asOrdinaryUser([this](QByteArray &told) {
        ui::Form::setModalHandler([&told](ui::Form &form) {
            if (auto *notice = dynamic_cast<shell::Form4 *>(&form))
                told += notice->Avisos_Texto.toUtf8();
            form.hide();
        });
        const bool started = start();
        return started && told.isEmpty() ? 0 : 1;
    });
    QFile::setPermissions(folder(), readOnly | QFile::WriteOwner);
    EXPECT_TRUE(run.exited && run.status == 0) << run.status << " " << run.told.toStdString();
    EXPECT_TRUE(beside().isEmpty()) << beside().join(u", "_s).toStdString();
}

// The program's copy of the catalogue holds every table and view of the file, each with every row
// as the file gives it: the tables and views the program reads among them. A maker's view too.
TEST_F(StartUp, TheCopyHoldsEveryTableAndViewOfTheCatalogue)
{
    const QString path = desktop::programPath(u"BaseDatos.sqlite"_s);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    writeDatabase(path, u"CREATE VIEW Fachadas_Pesadas AS SELECT Codigo_subtipos, RA_completa_Media FROM "
                        "Descripciones_Fachadas WHERE Masa_Completa_Media > 200;"_s);
    ASSERT_TRUE(start());

    // Every row of every table and view of sqlite_master, as text, read on a connection of the file.
    using Contents = std::map<QString, QStringList>;
    const auto rowsOf = [](const std::function<QStringList(const QString &sql)> &read) {
        Contents contents;
        const QStringList objects = read(u"SELECT type || ' ' || name FROM sqlite_master WHERE type IN ('table', 'view') "
                                         "ORDER BY name"_s);
        for (const QString &object : objects) {
            const QString name = object.section(u' ', 1);
            contents[object] = read(u"SELECT * FROM \"%1\""_s.arg(name));
        }
        contents[u"schema"_s] = read(u"SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name"_s);
        return contents;
    };
    sqlite3 *file = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &file, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const Contents inFile = rowsOf([file](const QString &sql) {
        QStringList rows;
        sqlite3_stmt *stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(file, sql.toUtf8().constData(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(file);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)));
            rows << row.join(u'|');
        }
        sqlite3_finalize(stmt);
        return rows;
    });
    sqlite3_close(file);
    const Contents inCopy = rowsOf([this](const QString &sql) {
        QStringList rows;
        for (db::RecordSet rs = ctx->cnn.execute(sql); !rs.eof(); rs.moveNext()) {
            QStringList row;
            for (int i = 0; i < rs.fieldCount(); ++i)
                row << rs.field(rs.fieldName(i)).textOrEmpty();
            rows << row.join(u'|');
        }
        return rows;
    });
    EXPECT_TRUE(inCopy == inFile);
    EXPECT_TRUE(inCopy.count(u"view Fachadas_Pesadas"_s) && !inCopy.at(u"view Fachadas_Pesadas"_s).isEmpty());
    for (const cataloguecheck::RequiredTable &table : cataloguecheck::requiredTables())
        EXPECT_TRUE(inCopy.count(u"table "_s + QString::fromUtf16(table.name))) << QString::fromUtf16(table.name).toStdString();
}

// A catalogue editor that ended in the middle of saving left its change in the file and the undo
// beside it: the program starts on the catalogue as it was before the change, as any SQLite program
// reads it, and writes neither the file, the undo nor the folder. The sample so left is still the
// sample.
TEST_F(StartUp, AHalfSavedCatalogueStartsAsItWasBeforeTheChange)
{
    const QString path = desktop::programPath(u"BaseDatos.sqlite"_s);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    leaveAHalfSavedChange(path, "UPDATE Descripciones_Fachadas SET RA_completa_Media = 10, Hoja_Principal = 'a medio guardar'");
    const auto before = folderState(folder());
    ASSERT_TRUE(start());
    EXPECT_TRUE(ctx->sampleCatalogue);
    EXPECT_EQ(ctx->cnn.execute(u"SELECT count(*) AS n FROM Descripciones_Fachadas WHERE RA_completa_Media = 10 OR "
                               "Hoja_Principal = 'a medio guardar'"_s)[u"n"_s]
                  .toInt32(),
              0);
    modal.reply(u"yes"_s);
    EXPECT_TRUE(ui::user::close(*ctx->form1).isEmpty());
    EXPECT_EQ(folderChanges(before, folderState(folder())), "");
}

// A catalogue the user may not read, or that lies in a folder the user may not enter, is told as
// such and with what to do. Rights hold for an ordinary user only.
TEST_F(StartUp, ACatalogueTheUserMayNotReadIsToldSo)
{
    const QString path = desktop::programPath(u"BaseDatos.sqlite"_s);
    QTemporaryDir closed;
    ASSERT_TRUE(closed.isValid());
    ASSERT_TRUE(QFile::copy(path, closed.filePath(u"BaseDatos.sqlite"_s)));
    const std::pair<const char *, std::function<void()>> cases[] = {
        {"without the right to read it", [&path] { QFile::setPermissions(path, QFile::WriteOwner); }},
        {"a link into a folder the user may not enter",
         [&] {
             QFile::remove(path);
             QFile::link(closed.filePath(u"BaseDatos.sqlite"_s), path);
             QFile::setPermissions(closed.path(), QFile::WriteOwner);
         }},
    };
    QFile::setPermissions(folder(), QFile::permissions(folder()) | QFile::ReadOther | QFile::ExeOther);
    for (const auto &[what, deny] : cases) {
        SCOPED_TRACE(what);
        deny();
        const ChildRun run = asOrdinaryUser([this](QByteArray &told) {
            ui::Form::setModalHandler([&told](ui::Form &form) {
                if (auto *notice = dynamic_cast<shell::Form4 *>(&form))
                    told += notice->Avisos_Texto.toUtf8();
                form.hide();
            });
            return start() ? 1 : 0;
        });
        QFile::setPermissions(closed.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (run.exited && run.status == 125)
            GTEST_SKIP() << "the test cannot run as a user the file's rights apply to";
        EXPECT_TRUE(run.exited && run.status == 0) << run.status;
        EXPECT_EQ(QString::fromUtf8(run.told).toStdString(),
                  u"No se puede leer la base de datos %1: su usuario no tiene permiso para leer el archivo. Dele permiso de "
                  "lectura, a él y a las carpetas donde está, o pídalo a quien administra el equipo.\r\nLa aplicación no "
                  "se puede ejecutar."_s.arg(QDir::toNativeSeparators(path))
                      .toStdString());
    }
}

// A link, in a folder the user may write in, to a catalogue in SQLite's WAL mode, nothing waiting in
// its -wal, in a folder the user may not write in: the program starts on it and leaves nothing
// beside it.
TEST_F(StartUp, ALinkToAWalCatalogueInAReadOnlyFolderStarts)
{
    const QString path = desktop::programPath(u"BaseDatos.sqlite"_s);
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString target = elsewhere.filePath(u"BaseDatos.sqlite"_s);
    ASSERT_TRUE(QFile::rename(path, target) || (QFile::copy(path, target) && QFile::remove(path)));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    writeDatabase(target, u"PRAGMA journal_mode=WAL;"_s);
    ASSERT_TRUE(QFile::link(target, path));
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(elsewhere.path(), readOnly));
    QFile::setPermissions(folder(), QFile::permissions(folder()) | QFile::ReadOther | QFile::ExeOther);
    // The link's folder the user may write in: what counts is the folder of the file it leads to.
    QFile::setPermissions(folder(), QFile::permissions(folder()) | QFile::WriteOther);
    const auto before = folderState(elsewhere.path());
    const ChildRun run = asOrdinaryUser([this](QByteArray &told) {
        ui::Form::setModalHandler([&told](ui::Form &form) {
            if (auto *notice = dynamic_cast<shell::Form4 *>(&form))
                told += notice->Avisos_Texto.toUtf8();
            form.hide();
        });
        return start() && told.isEmpty() ? 0 : 1;
    });
    const auto after = folderState(elsewhere.path());
    QFile::setPermissions(elsewhere.path(), readOnly | QFile::WriteOwner);
    EXPECT_TRUE(run.exited && run.status == 0) << run.status << " " << run.told.toStdString();
    EXPECT_TRUE(after == before);
}

TEST_F(StartUp, AFolderInPlaceOfTheDatabaseIsTold)
{
    removeDatabase();
    ASSERT_TRUE(QDir(folder()).mkdir(u"BaseDatos.sqlite"_s));
    modal.reply(u"ok"_s);
    EXPECT_FALSE(start());
    EXPECT_EQ(ctx->form4->Avisos_Texto, u"No existe la base de datos: en su lugar hay una carpeta con el nombre "
                                        "BaseDatos.sqlite.\r\nLa aplicación no se puede ejecutar."_s);
    EXPECT_EQ(ctx->form1, nullptr);
}

// A link to itself, or two links that lead to each other, in place of the database: the system's
// reason is told in Spanish, without its own words.
TEST_F(StartUp, ALinkThatLeadsToItselfIsToldInSpanish)
{
    const QString path = desktop::programPath(u"BaseDatos.sqlite"_s);
    const QString other = desktop::programPath(u"Otra.sqlite"_s);
    const std::pair<const char *, std::function<void()>> cases[] = {
        {"a link to itself", [&] { ASSERT_TRUE(QFile::link(path, path)); }},
        {"two links to each other",
         [&] {
             ASSERT_TRUE(QFile::link(other, path));
             ASSERT_TRUE(QFile::link(path, other));
         }},
    };
    for (const auto &[what, make] : cases) {
        SCOPED_TRACE(what);
        ctx = std::make_unique<AppContext>();
        QFile::remove(path);
        QFile::remove(other);
        make();
        modal.reply(u"ok"_s);
        EXPECT_FALSE(start());
        ASSERT_NE(ctx->form4, nullptr);
        EXPECT_EQ(ctx->form4->Avisos_Texto.toStdString(),
                  u"No se puede leer la base de datos %1: el sistema no ha dejado leer el archivo: su ruta pasa por un "
                  "enlace que lleva a sí mismo, o por enlaces que llevan unos a otros en círculo.\r\nLa aplicación no "
                  "se puede ejecutar."_s.arg(QDir::toNativeSeparators(path))
                      .toStdString());
    }
}

TEST_F(StartUp, LaysOutOnceAndLoadsTheHelpAndChooserWindowsHidden)
{
    ASSERT_TRUE(start());
    shell::Form1 &f = *ctx->form1;
    EXPECT_EQ(f.MargenIz, 39);
    EXPECT_DOUBLE_EQ(f.width(), 800);
    EXPECT_DOUBLE_EQ(f.height(), 522);
    ASSERT_NE(ctx->form2, nullptr);
    ASSERT_NE(ctx->form3, nullptr);
    EXPECT_FALSE(ctx->form2->visible());
    EXPECT_FALSE(ctx->form3->visible());
    // Fixed sizes; the main window and the chooser keep their close box, the help window has none.
    for (const ui::Form *w : {static_cast<const ui::Form *>(&f), static_cast<const ui::Form *>(ctx->form3.get())}) {
        EXPECT_EQ(w->widget()->minimumSize(), w->widget()->maximumSize()) << w->name().toStdString();
        EXPECT_TRUE(w->widget()->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << w->name().toStdString();
    }
    EXPECT_FALSE(ctx->form2->widget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The help window copies the main window's geometry at its load.
    EXPECT_DOUBLE_EQ(ctx->form2->width(), 800);

    // A later resize changes nothing.
    f.setWidth(900);
    EXPECT_DOUBLE_EQ(f.width(), 900);
    EXPECT_DOUBLE_EQ(f.FramePaso(0).width(), 800 - 100 / 15.0);
}

TEST_F(StartUp, StylesTheWindowAndParksItsPanels)
{
    ASSERT_TRUE(start());
    shell::Form1 &f = *ctx->form1;
    // Separator lines: six of each, 1 pixel thick, all parked off the window.
    EXPECT_EQ(f.PictHor.count(), 6);
    EXPECT_EQ(f.PictVert.count(), 6);
    for (int i = 0; i <= 5; ++i) {
        EXPECT_TRUE(f.PictHor(i).visible());
        EXPECT_DOUBLE_EQ(f.PictHor(i).height(), 1);
        EXPECT_DOUBLE_EQ(f.PictHor(i).top(), -1000 / 15.0);
        EXPECT_DOUBLE_EQ(f.PictVert(i).width(), 1);
        EXPECT_DOUBLE_EQ(f.PictVert(i).left(), -1000 / 15.0);
    }
    EXPECT_GT(f.ToolTip.left(), f.width());

    // Backgrounds: labels, frames and option buttons take the window's colour; others keep theirs.
    EXPECT_EQ(f.backColor(), qRgb(240, 240, 240));
    EXPECT_EQ(f.Paso02_Label05(3).backColor(), qRgb(240, 240, 240));
    EXPECT_EQ(f.Paso17b_Frame03(5).backColor(), qRgb(240, 240, 240));
    EXPECT_EQ(f.Menu_Pasos(7).backColor(), qRgb(240, 240, 240));
    EXPECT_EQ(f.Datos_Text01(0).backColor(), qRgb(255, 255, 255));
    // ...but the orange panels behind the window RA,tr boxes stay orange. The facade's caption is
    // white on it; the roof page's start-up gives its caption the page's text colour after the
    // layout made it white.
    EXPECT_EQ(f.Paso02_Label07(4).backColor(), qRgb(255, 102, 0));
    EXPECT_EQ(f.Paso03_Label06(2).backColor(), qRgb(255, 102, 0));
    EXPECT_EQ(f.Paso02_Label07(4).foreColor(), qRgb(255, 255, 255));
    EXPECT_EQ(f.Paso03_Label06(2).foreColor(), f.ColorLetra2);

    // Fonts: the step menu and the project data at the scaled 7.5 points.
    EXPECT_EQ(f.Menu_Pasos(3).font(), (ui::Font{u"verdana"_s, 7.5}));
    EXPECT_EQ(f.Menu_Pasos(3).foreColor(), f.ColorLetra2);
    EXPECT_EQ(f.Datos_Label02(5).font(), (ui::Font{u"arial"_s, 7.5}));
    EXPECT_EQ(f.Datos_Text01(5).font().name, u"arial"_s);
    EXPECT_DOUBLE_EQ(f.Datos_Text01(5).font().size, 7.5);
    EXPECT_EQ(f.TitPaso(18).font(), (ui::Font{u"verdana"_s, 10, true}));
    EXPECT_EQ(f.TitPaso(20).foreColor(), f.ColorLetra1);
    for (int i : {0, 1})
        EXPECT_EQ(f.DatosPort_Label03(i).alignment(), ui::AlignCenter);
}

// Every step page's title is a title: bold grey "verdana" at 10 points, the coverings page's too.
TEST_F(StartUp, EveryStepTitleIsStyledAsATitle)
{
    ASSERT_TRUE(start());
    shell::Form1 &f = *ctx->form1;
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 18, 19}) {
        EXPECT_EQ(f.TitPaso(k).font(), (ui::Font{u"verdana"_s, 10, true})) << "TitPaso " << k;
        EXPECT_EQ(f.TitPaso(k).foreColor(), f.ColorLetra1) << "TitPaso " << k;
    }
}

TEST_F(StartUp, StepMenuShowsSixteenNumbersAndParksThePagesNotInUse)
{
    ASSERT_TRUE(start());
    shell::Form1 &f = *ctx->form1;
    std::map<double, QString> shown; // left edge -> caption, for the entries inside the frame
    f.Menu_Pasos.forEach([&](int i, ui::OptionButton &entry) {
        const bool unused = i == 9 || i == 12 || i == 16 || i == 17;
        if (unused) {
            EXPECT_EQ(entry.caption(), QString::number(i));
            EXPECT_GE(entry.top(), f.FrameMenu.height()) << "Menu_Pasos " << i; // out of sight
        } else {
            EXPECT_LT(entry.top(), f.FrameMenu.height());
            shown[entry.left()] = entry.caption();
        }
    });
    QStringList order;
    for (const auto &[left, caption] : shown)
        order << caption;
    QStringList expected;
    for (int n = 0; n <= 15; ++n)
        expected << QString::number(n);
    EXPECT_EQ(order, expected);

    // Abutting entries fill the frame exactly.
    EXPECT_DOUBLE_EQ(f.Menu_Pasos(19).left() + f.Menu_Pasos(19).width(), f.FrameMenu.width());
    EXPECT_EQ(f.Menu_Pasos(10).caption(), u"9"_s);
    EXPECT_EQ(f.Menu_Pasos(18).caption(), u"14"_s);
    EXPECT_EQ(f.Menu_Pasos(19).caption(), u"15"_s);
}

TEST_F(StartUp, ClosingTheMainWindowClosesTheConnectionAndLeavesNoWindow)
{
    ASSERT_TRUE(start());
    modal.reply(u"yes"_s);
    EXPECT_TRUE(ui::user::close(*ctx->form1).isEmpty());
    EXPECT_EQ(modal.opened(), QStringList{u"ExitQuestion"_s});
    EXPECT_FALSE(ctx->cnn.isOpen());
    EXPECT_TRUE(ctx->programEnded);
    for (const ui::Form *w : ui::Form::allForms())
        EXPECT_FALSE(w->visible()) << w->name().toStdString();
}

// The user's close of the main window asks first, over the window; "No" keeps the program and
// the design as they were. Closing in code asks nothing.
TEST_F(StartUp, ClosingTheMainWindowAsksFirst)
{
    ASSERT_TRUE(start());
    shell::Form1 &f = *ctx->form1;
    f.move(40, 30);
    f.Datos_Text01(0).setText(u"Bloque de viviendas"_s);
    f.PasoActual = 3;
    modal.then([&f](ui::Form &form) {
        ASSERT_EQ(form.name(), u"ExitQuestion"_s);
        auto &question = static_cast<shell::ExitQuestion &>(form);
        EXPECT_EQ(question.Pregunta.caption(),
                  u"¿Desea salir del programa?\r\nSe perderán los datos del proyecto que no haya exportado."_s);
        EXPECT_DOUBLE_EQ(question.left(), f.left() + (f.width() - question.width()) / 2);
        EXPECT_DOUBLE_EQ(question.top(), f.top() + (f.height() - question.height()) / 2);
        EXPECT_TRUE(ui::user::click(question.No).isEmpty());
    });
    EXPECT_TRUE(ui::user::close(f).isEmpty());
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_TRUE(f.visible());
    EXPECT_TRUE(ctx->cnn.isOpen());
    EXPECT_FALSE(ctx->programEnded);
    EXPECT_EQ(f.Datos_Text01(0).text(), u"Bloque de viviendas"_s);
    EXPECT_EQ(f.PasoActual, 3);

    // Hidden in code: no question.
    f.hide();
    f.show();
    EXPECT_EQ(modal.opened(), QStringList{u"ExitQuestion"_s});

    // The program's own end asks nothing either.
    shell::Form_Unload(*ctx);
    EXPECT_TRUE(ctx->programEnded);
    EXPECT_FALSE(ctx->cnn.isOpen());
    EXPECT_EQ(modal.opened(), QStringList{u"ExitQuestion"_s});
}

TEST_F(StartUp, WindowMembersAreReadableByName)
{
    ASSERT_TRUE(start());
    const StateRegistry &r = ctx->registry;
    EXPECT_EQ(r.value(u"RA1H_Desf"_s)->toInt(), 10000);
    EXPECT_EQ(r.value(u"ImagenPortada"_s)->toInt(), 0);
    EXPECT_EQ(r.value(u"MargenIz"_s)->toInt(), 39);
    EXPECT_EQ(r.value(u"Extension_gif"_s)->toString(), u".gif"_s);
    EXPECT_EQ(r.value(u"SaltarPaso_Aislado"_s, 7)->toBool(), false);
    EXPECT_FALSE(r.value(u"SaltarPaso_Aislado"_s, 20).has_value());
    EXPECT_EQ(r.value(u"Ayuda"_s)->toInt(), 0);
    EXPECT_FALSE(r.value(u"Valor"_s).has_value()); // the choice window does not exist yet
}

} // namespace
