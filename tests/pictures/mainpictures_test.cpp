// The main window's start-up picture loading: the picture-folder notice, the guarded loads
// (missing, unreadable and wrongly named files), and every control of a complete tree holding
// the one cached picture of its file.

#include "childprocess.h"

#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/form.h"
#include "pictures/pictures.h"
#include "platform/ui/useractions.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/noticewindow.h"
#include "shell/shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Compared whole with the recorded text, so the accents and the \r\n between the two sentences
// must match exactly.
const QString missingFolderNotice = u"Falta la carpeta de imágenes.\r\nLa aplicación continúa adelante."_s;

// Gives each test its own temporary program folder that holds only a copy of the database, so a
// test decides which pictures exist by calling write() before start(). The two tests on the
// complete tree point the program folder at the build's own tree instead, also before start().
class MainPictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running; TearDown still runs.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::copy(QDir(programDir()).filePath(u"BaseDatos.sqlite"_s),
                                QDir(dir.path()).filePath(u"BaseDatos.sqlite"_s)));
        // Must come before any write(), which finds its target through desktop::programPath().
        desktop::setProgramFolder(dir.path());
        desktop::setBeepHook([] {});
    }

    void TearDown() override
    {
        // The context goes first, while the program folder and the beep hook it ran with are still
        // set. The temporary folder itself is removed later, when the fixture's members are
        // destroyed.
        ctx.reset();
        desktop::setProgramFolder({});
        desktop::setBeepHook({});
        // Checked after each test, so a test whose own expectations all hold still fails if the
        // modal script recorded something unexpected.
        EXPECT_TRUE(modal.unexpected().isEmpty()) << modal.unexpected().join(u", "_s).toStdString();
    }

    // QStringLiteral needs a literal, so the build must define the macro as a quoted string.
    static QString programDir() { return QStringLiteral(ARCILEX_TEST_PROGRAM_DIR); }

    // A small picture of one colour under the program folder.
    void write(const QString &relative, QRgb colour = qRgb(10, 20, 30))
    {
        // Resolved at the time of the call, so the file lands under whichever program folder is
        // set then.
        const QString path = desktop::programPath(relative);
        // mkpath also succeeds when the folder exists. A failed ASSERT in this helper leaves only
        // write(); the calling test goes on with the failure recorded.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        // Qt has no GIF writer, so a name ending in .gif gets PNG bytes. Tests that expect such a
        // file to load therefore need a loader that does not go by the extension alone.
        ASSERT_TRUE(image.save(path, relative.endsWith(u".gif"_s) ? "PNG" : "JPG"));
    }

    // Starts the program, taking down the texts of the notices that open.
    void start(int expectedNotices = 0)
    {
        // The answers must be queued before startUp(), because a modal notice holds it up until
        // the window is hidden. One step is queued for each expected notice.
        for (int i = 0; i < expectedNotices; ++i)
            modal.then([this](ui::Form &form) {
                // A window of another type is hidden without leaving a text, so a comparison of
                // the notices then comes out one short.
                if (auto *notice = dynamic_cast<shell::Form4 *>(&form))
                    notices << notice->Avisos_Texto;
                form.hide();
            });
        // The new context is built before the assignment destroys an old one. A test that starts
        // the program twice must reset ctx first if the two must not overlap.
        ctx = std::make_unique<AppContext>();
        ASSERT_TRUE(shell::startUp(*ctx));
    }

    // Valid only after start(): before that ctx is null.
    shell::Form1 &f() { return *ctx->form1; }

    QTemporaryDir dir;
    // Exists from the fixture's construction to its end, so it is in place before any window
    // opens.
    ui::user::ModalScript modal;
    QStringList notices;
    // Declared last, so it would be destroyed before the folder and the script even without the
    // reset in TearDown.
    std::unique_ptr<AppContext> ctx;
};

TEST_F(MainPictures, AMissingOrEmptyPictureFolderIsToldOnceAndNothingIsLoaded)
{
    // Three states that must all count as having no pictures. The first writes nothing, so the
    // folder itself is absent; the other two create it but leave no visible file directly in it.
    const struct
    {
        const char *what;
        QStringList files;
    } cases[] = {
        {"no folder", {}},
        // Faces and report pages exist, but no ordinary file lies directly in Imagenes/.
        {"only subfolders", {u"Imagenes/bot/fachadas/pi/01.jpg"_s, u"Imagenes/Informes/00 DBHR/DBHR001.jpg"_s}},
        {"a hidden file only", {u"Imagenes/.LH.jpg"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case wrote; without this the hidden-file case would still hold
        // the subfolders of the case before it.
        QDir(desktop::programPath(u"Imagenes"_s)).removeRecursively();
        for (const QString &file : c.files)
            write(file);
        // start() appends to the list, so a text left from the previous case would break the exact
        // comparison below.
        notices.clear();
        start(1);
        // Comparing the whole list checks the number of notices as well as the wording.
        EXPECT_EQ(notices, QStringList{missingFolderNotice});
        // The extensions are set even though no picture was loaded.
        EXPECT_EQ(f().Extension_jpg, u".jpg"_s);
        EXPECT_EQ(f().Extension_gif, u".gif"_s);
        EXPECT_TRUE(f().Banner.picture().isNull());
        EXPECT_TRUE(f().Paso02_FC01(1).picture().isNull());
        // The notice's button keeps its stored face, so the user sees what to press.
        ASSERT_TRUE(ctx->form4);
        EXPECT_FALSE(ctx->form4->Avisos_Aceptar.picture().isNull());
        // Ends this run before the next case deletes the folder and starts the program again.
        ctx.reset();
    }
}

TEST_F(MainPictures, AMissingFaceLeavesOnlyThatFaceEmpty)
{
    // Writes 14 of the 15 faces, all but pi/03.jpg. For look "do" and n = 2 the path is
    // Imagenes/bot/piv/do/02.jpg; the fixed 0 before %2 gives two digits only while n stays below
    // 10.
    for (const QString &look : {u"pi"_s, u"do"_s, u"di"_s})
        for (int n = 1; n <= 5; ++n)
            if (!(look == u"pi"_s && n == 3))
                write(u"Imagenes/bot/piv/%1/0%2.jpg"_s.arg(look).arg(n));
    // Puts one ordinary file directly in Imagenes. With faces in subfolders alone the folder
    // counts as empty and a notice would open, while start() here expects none.
    write(u"Imagenes/LH.jpg"_s);
    start();
    // All four wall arrays take their faces from the same piv folder, so the one missing file must
    // show in each. At index 3 only the plain face is empty, its pressed and disabled faces are
    // loaded, and the neighbours 2 and 4 are untouched.
    for (auto *walls : {&f().Paso07_Option01, &f().Paso08_Option01, &f().Paso10_Option01, &f().Paso11_Option01}) {
        SCOPED_TRACE(walls->name().toStdString());
        EXPECT_TRUE((*walls)(3).picture().isNull());
        EXPECT_FALSE((*walls)(3).downPicture().isNull());
        EXPECT_FALSE((*walls)(3).disabledPicture().isNull());
        EXPECT_FALSE((*walls)(2).picture().isNull());
        EXPECT_FALSE((*walls)(4).picture().isNull());
    }
}

// A picture file that is there but cannot be read loads as a missing one, and is told once at
// start-up: the installation is damaged. The program goes on.
TEST_F(MainPictures, AnUnreadableFileCountsAsMissingAndIsToldOnce)
{
    ASSERT_TRUE(QDir().mkpath(desktop::programPath(u"Imagenes"_s)));
    QFile broken(desktop::programPath(u"Imagenes/00_Inic02.jpg"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing flushes the buffered bytes, so the file has its content on disk before the program
    // starts.
    broken.close();
    // A cover shown only later, emptied.
    QFile(desktop::programPath(u"Imagenes/00_Indice.jpg"_s)).open(QIODevice::WriteOnly);
    // A readable picture beside the two broken ones, to show that they do not stop the others from
    // loading.
    write(u"Imagenes/SALIDA_OFF.gif"_s);
    start(1);
    // The text fixes the order too: 00_Indice.jpg comes before 00_Inic02.jpg although it was
    // written second. One notice carries both lines, with an empty file and a damaged one worded
    // differently.
    EXPECT_EQ(notices.join(u"|"_s).toStdString(),
              u"Algunas imágenes de la carpeta del programa no se pueden leer:\r\n"
              "La imagen %1 está vacía.\r\n"
              "La imagen %2 está dañada.\r\n"
              "La instalación está dañada: vuelva a instalar el programa.\r\n"
              "La aplicación continúa adelante."_s
                  .arg(QDir::toNativeSeparators(u"Imagenes/00_Indice.jpg"_s), QDir::toNativeSeparators(u"Imagenes/00_Inic02.jpg"_s))
                  .toStdString());
    EXPECT_FALSE(ctx->programEnded);
    // This control, the window itself and DatosPort_Image01(1) all show 00_Inic02.jpg, so all
    // three stay empty.
    EXPECT_TRUE(f().Banner.picture().isNull());
    EXPECT_TRUE(f().picture().isNull());
    EXPECT_TRUE(f().DatosPort_Image01(1).picture().isNull());
    EXPECT_FALSE(f().DatosPort_Image01(3).picture().isNull());
    EXPECT_TRUE(f().visible());
}

// What the check tells, file by file: only picture files the program reads that are there and
// cannot be read; never a missing one, a hidden one, another kind of file or a report page, which
// the export tells.
TEST_F(MainPictures, TheCheckTellsEachPictureItCannotRead)
{
    const QString folder = dir.path();
    // Opening for writing creates the file, and the temporary QFile closes at the end of its
    // statement, which leaves zero bytes.
    const auto empty = [](const QString &relative) {
        const QString path = desktop::programPath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile(path).open(QIODevice::WriteOnly);
    };
    const auto text = [](const QString &relative, const QByteArray &bytes) {
        const QString path = desktop::programPath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // This file and the face below are good pictures, one directly in Imagenes and one deep in a
    // subfolder; neither may appear in the result.
    write(u"Imagenes/LH.jpg"_s);
    write(u"Imagenes/bot/fachadas/pi/01.jpg"_s);
    empty(u"Imagenes/00_Inic01.jpg"_s);
    // Only the signature of a GIF, with no image after it: recognising the format is not enough,
    // the picture must decode to count as readable.
    text(u"Imagenes/bot/fachadas/do/01.jpg"_s, "GIF89a");
    text(u"Imagenes/SALIDA_ON.gif"_s, "no es una imagen");
    // Not told.
    empty(u"Imagenes/.oculta.jpg"_s);
    empty(u"Imagenes/notas.txt"_s);
    empty(u"Imagenes/Informes/01 Edificios en altura/Pag 01.jpg"_s);
    const auto shown = [](const QString &relative) { return QDir::toNativeSeparators(relative); };
    // Joining the list makes its order part of the check: the two files directly in Imagenes, then
    // the face under bot.
    EXPECT_EQ(pictures::unreadablePictures(folder).join(u"|"_s).toStdString(),
              QStringList({u"La imagen %1 está vacía."_s.arg(shown(u"Imagenes/00_Inic01.jpg"_s)),
                           u"La imagen %1 está dañada."_s.arg(shown(u"Imagenes/SALIDA_ON.gif"_s)),
                           u"La imagen %1 está dañada."_s.arg(shown(u"Imagenes/bot/fachadas/do/01.jpg"_s))})
                  .join(u"|"_s)
                  .toStdString());

    // A file without permission to read it, for a user the permissions apply to.
    const QString locked = desktop::programPath(u"Imagenes/00_Inic00.jpg"_s);
    // A valid picture, so the missing read permission is the only reason it can be reported.
    write(u"Imagenes/00_Inic00.jpg"_s);
    // Replaces the whole permission set, leaving not even the owner the right to read.
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::WriteOwner));
    // QTemporaryDir makes its folder for the owner alone. Another user needs the execute right on
    // each folder to pass through it and the read right to list it.
    for (const QString &open : {folder, desktop::programPath(u"Imagenes"_s), desktop::programPath(u"Imagenes/bot"_s),
                                desktop::programPath(u"Imagenes/bot/fachadas"_s),
                                desktop::programPath(u"Imagenes/bot/fachadas/pi"_s),
                                desktop::programPath(u"Imagenes/bot/fachadas/do"_s)})
        QFile::setPermissions(open, QFile::permissions(open) | QFile::ReadOther | QFile::ExeOther);
    // Opened to other users so that these files are not reported for lack of permission as well.
    for (const QString &readable : {u"Imagenes/LH.jpg"_s, u"Imagenes/bot/fachadas/pi/01.jpg"_s,
                                    u"Imagenes/bot/fachadas/do/01.jpg"_s, u"Imagenes/SALIDA_ON.gif"_s})
        QFile::setPermissions(desktop::programPath(readable),
                              QFile::permissions(desktop::programPath(readable)) | QFile::ReadOther);
    // The check runs under asOrdinaryUser because permission bits do not stop root from reading.
    // The lambda's text comes back in run.told and its return value in run.status.
    const ChildRun run = asOrdinaryUser([&](QByteArray &told) {
        told = pictures::unreadablePictures(folder).join(u'\n').toUtf8();
        return 0;
    });
    // Makes sure the child finished normally before its text is judged.
    ASSERT_TRUE(run.exited && run.status == 0) << run.status;
    // Looks for one line rather than the whole text, since the broken files written earlier are
    // still in the folder and are told too.
    EXPECT_TRUE(QString::fromUtf8(run.told).split(u'\n').contains(
        u"No hay permiso para leer la imagen %1."_s.arg(shown(u"Imagenes/00_Inic00.jpg"_s))))
        << run.told.toStdString();

    // However many there are, the notice lists a few and counts the rest.
    QStringList many;
    // Nine messages, of which the notice shows the first six and counts 9 - 6 = 3. The numbers
    // stay at one digit so that searching for "7.jpg" cannot match inside another name.
    for (int i = 1; i <= 9; ++i)
        many << u"La imagen %1.jpg está vacía."_s.arg(i);
    const QString notice = pictures::unreadablePicturesNotice(many);
    EXPECT_TRUE(notice.contains(u"6.jpg"_s) && !notice.contains(u"7.jpg"_s)) << notice.toStdString();
    EXPECT_TRUE(notice.contains(u"\r\n… y otras 3 imágenes.\r\n"_s)) << notice.toStdString();
    // With nothing to tell the text is empty, not a heading without lines.
    EXPECT_TRUE(pictures::unreadablePicturesNotice({}).isEmpty());
}

TEST_F(MainPictures, EachNameIsLookedForWithItsOwnExtensionOnly)
{
    // Files under other extensions or numbers than the ones the window reads.
    write(u"Imagenes/LOGO_CALMURO_GRIS.gif"_s);
    write(u"Imagenes/Logo_ARCILEX_GRIS.jpg"_s);
    write(u"Imagenes/ACEPTAR_C_ON.jpg"_s);
    // The face number without its leading zero, which must not stand in for 07.jpg, written
    // further down.
    write(u"Imagenes/bot/fachadas/pi/7.jpg"_s);
    write(u"Imagenes/bot/cubiertas/pi/01.gif"_s);
    write(u"Imagenes/00_Inic00.gif"_s);
    // And two under their right names.
    write(u"Imagenes/Logo_NORVALT_GRIS.gif"_s);
    write(u"Imagenes/bot/fachadas/pi/07.jpg"_s);
    // No notice is expected: the folder has ordinary files and every one of them can be read,
    // whatever its name.
    start();
    EXPECT_TRUE(f().DatosPort_Image01(19).picture().isNull());
    EXPECT_TRUE(f().DatosPort_Image01(16).picture().isNull());
    EXPECT_FALSE(f().DatosPort_Image01(15).picture().isNull());
    EXPECT_TRUE(f().Paso02_Image01.picture().isNull());
    EXPECT_TRUE(f().Paso03_QB01(1).picture().isNull());
    EXPECT_TRUE(f().DatosPort_Picture01.picture().isNull());
    // The single file 07.jpg must reach this face on all ten tabs.
    for (int tab = 1; tab <= 10; ++tab)
        EXPECT_FALSE(f().Paso02_FC07(tab).picture().isNull()) << tab;
    // The settings that need no file are made all the same.
    EXPECT_EQ(f().DatosPort_Image01(0).left(), 701);
    EXPECT_EQ(f().DatosPort_Image01(0).top(), 427);
    EXPECT_EQ(f().Ayuda_Picture1(7).backColor(), qRgb(240, 240, 240));
    EXPECT_EQ(f().ImagenPortada, 0);
}

// The build's own tree: every control holds the picture of its file, and a file shown by
// several controls (ten facade tabs, five wall tabs, the chooser) is one decoded picture.
TEST_F(MainPictures, TheWholeTreeGivesEveryControlTheOneCachedPictureOfItsFile)
{
    // Must precede start(). The test only reads from the build's tree, and the temporary folder
    // stays unused.
    desktop::setProgramFolder(programDir());
    start();
    EXPECT_TRUE(notices.isEmpty());
    shell::Form1 &w = f();
    chooser::Form3 &c = *ctx->form3;
    struct Row
    {
        QString file;
        // A function rather than a stored picture, so that a row can name the plain, pressed or
        // disabled face and is evaluated only in the checking loop.
        std::function<ui::Picture()> shown;
    };
    std::vector<Row> rows = {
        {u"Imagenes/00_Inic02.jpg"_s, [&] { return w.Banner.picture(); }},
        {u"Imagenes/00_Inic02.jpg"_s, [&] { return w.picture(); }},
        {u"Imagenes/00_Inic02.jpg"_s, [&] { return w.DatosPort_Image01(1).picture(); }},
        {u"Imagenes/00_Inic00.jpg"_s, [&] { return w.DatosPort_Picture01.picture(); }},
        {u"Imagenes/SIGUIENTE.gif"_s, [&] { return w.DatosPort_Image01(0).picture(); }},
        {u"Imagenes/SALIDA_OFF.gif"_s, [&] { return w.DatosPort_Image01(3).picture(); }},
        {u"Imagenes/Logo_NORVALT_GRIS.gif"_s, [&] { return w.DatosPort_Image01(15).picture(); }},
        {u"Imagenes/Logo_ARCILEX_GRIS.gif"_s, [&] { return w.DatosPort_Image01(16).picture(); }},
        {u"Imagenes/LOGO_CALMURO_GRIS.jpg"_s, [&] { return w.DatosPort_Image01(19).picture(); }},
        {u"Imagenes/TUTORIAL_SELECC.gif"_s, [&] { return w.Ayuda_Picture1(3).picture(); }},
        {u"Imagenes/GLOSARIO_SELECC.gif"_s, [&] { return w.Ayuda_Picture1(4).picture(); }},
        {u"Imagenes/LH.jpg"_s, [&] { return w.Ayuda_Picture1(7).picture(); }},
        {u"Imagenes/Paso02_Portada.jpg"_s, [&] { return w.Paso02_Picture01.picture(); }},
        {u"Imagenes/Paso07_Portada.jpg"_s, [&] { return w.Paso07_Picture01.picture(); }},
        {u"Imagenes/Paso14_Portada.jpg"_s, [&] { return w.Paso14_Picture01.picture(); }},
        {u"Imagenes/PRI_Portada.jpg"_s, [&] { return w.Paso17b_Picture01.picture(); }},
        {u"Imagenes/ACEPTAR_C_ON.gif"_s, [&] { return w.Paso02_Image01.picture(); }},
        {u"Imagenes/ACEPTAR_C_ON.gif"_s, [&] { return w.Paso17b_Image01.picture(); }},
        {u"Imagenes/Paso03_Envolvente-cubiertas.jpg"_s, [&] { return w.DatosPort_Image01(5).picture(); }},
        {u"Imagenes/Paso13_Envolventes-tabiques.jpg"_s, [&] { return w.DatosPort_Image01(13).picture(); }},
        {u"Imagenes/Paso18.jpg"_s, [&] { return w.picBuffer(0).picture(); }},
        {u"Imagenes/WORD_ON.gif"_s, [&] { return w.Paso18_Image(0).picture(); }},
        {u"Imagenes/WORD_ON.gif"_s, [&] { return w.Paso18_Image(2).picture(); }},
        {u"Imagenes/BMP_ON.gif"_s, [&] { return w.Paso18_Image(1).picture(); }},
        {u"Imagenes/BMP_ON.gif"_s, [&] { return w.Paso18_Image(3).picture(); }},
        {u"Imagenes/Paso01-2-P.jpg"_s, [&] { return w.Paso01_Option01(2).picture(); }},
        {u"Imagenes/Paso01-2-Do.jpg"_s, [&] { return w.Paso01_Option01(2).downPicture(); }},
        {u"Imagenes/bot/medianerias/do/03.jpg"_s, [&] { return w.Paso04_ME3(2).downPicture(); }},
        {u"Imagenes/bot/pih/di/01.jpg"_s, [&] { return w.Paso14_Option01(0).disabledPicture(); }},
    };
    for (int i = 0; i <= 5; ++i) {
        rows.push_back({u"Imagenes/LH.jpg"_s, [&w, i] { return w.PictHor(i).picture(); }});
        rows.push_back({u"Imagenes/LV.jpg"_s, [&w, i] { return w.PictVert(i).picture(); }});
    }
    // These closures run after the loop has ended, so they take tab by value; a reference to it
    // would dangle.
    for (int tab = 1; tab <= 10; ++tab) {
        rows.push_back({u"Imagenes/bot/fachadas/pi/05.jpg"_s, [&w, tab] { return w.Paso02_FC05(tab).picture(); }});
        rows.push_back({u"Imagenes/bot/fachadas/do/05.jpg"_s, [&w, tab] { return w.Paso02_FC05(tab).downPicture(); }});
        rows.push_back({u"Imagenes/bot/fachadas/di/28.jpg"_s, [&w, tab] { return w.Paso02_FC28(tab).disabledPicture(); }});
    }
    for (int tab = 1; tab <= 5; ++tab) {
        rows.push_back({u"Imagenes/bot/cubiertas/pi/07.jpg"_s, [&w, tab] { return w.Paso03_QB07(tab).picture(); }});
        rows.push_back({u"Imagenes/bot/suelo_aire_ext/di/01.jpg"_s, [&w, tab] { return w.Paso06_ST1(tab).disabledPicture(); }});
        rows.push_back({u"Imagenes/bot/muros_terreno/do/03.jpg"_s, [&w, tab] { return w.Paso05_MT3(tab).downPicture(); }});
        rows.push_back({u"Imagenes/PARTHOR_B_OFF.jpg"_s, [&w, tab] { return w.Paso17b_RI2(tab).picture(); }});
        rows.push_back({u"Imagenes/PARTHOR_D_ON.jpg"_s, [&w, tab] { return w.Paso17b_RI4(tab).downPicture(); }});
        rows.push_back({u"Imagenes/bot/piv/pi/0%1.jpg"_s.arg(tab), [&w, tab] { return w.Paso10_Option01(tab).picture(); }});
        rows.push_back({u"Imagenes/bot/piv/di/04.jpg"_s, [&c, tab] { return c.Frame_Paso17b_Opciones1(tab).disabledPicture(); }});
        rows.push_back({u"Imagenes/bot/piv/pi/05.jpg"_s, [&c, tab] { return c.Frame_Paso17b_Opciones2(tab).picture(); }});
    }
    // Taken after start-up and before the loads below. Loading a file again must come from the
    // cache, so the ten rows for fachadas/pi/05.jpg, for instance, add nothing to the count.
    const int decodes = ctx->pictures.reads();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.file.toStdString());
        const ui::Picture file = ctx->pictures.load(desktop::programPath(r.file));
        // Without this, an empty control and a file that failed to load could pass as a match.
        ASSERT_FALSE(file.isNull());
        EXPECT_TRUE(r.shown() == file);
    }
    // Every file the table names was already decoded at start-up.
    EXPECT_EQ(ctx->pictures.reads(), decodes);
    // The configuration buttons have no disabled face.
    EXPECT_TRUE(w.Paso17b_RI1(1).disabledPicture().isNull());
}

// The tutorial and glossary buttons draw alike in the main window and the chooser: their faces
// alone, without a box around them.
TEST_F(MainPictures, TheTutorialAndGlossaryButtonsDrawAlikeInBothWindows)
{
    desktop::setProgramFolder(programDir());
    start();
    // The indexes do not run in parallel: 3 in the main window goes with 1 in the chooser, and 4
    // with 0.
    const std::pair<const ui::Control *, const ui::Control *> pairs[] = {
        {&f().Ayuda_Picture1(3), &ctx->form3->DatosPort_Image01(1)},
        {&f().Ayuda_Picture1(4), &ctx->form3->DatosPort_Image01(0)},
    };
    for (const auto &[main, chooser] : pairs) {
        SCOPED_TRACE(main->displayName().toStdString());
        // Compares what is really painted, box included, not just the picture assigned. Both grabs
        // are brought to one pixel format so that only the colours count.
        const QImage inMain = main->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage inChooser = chooser->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A difference in size is reported by itself before the pixels are compared.
        ASSERT_EQ(inMain.size(), inChooser.size());
        EXPECT_TRUE(inMain == inChooser);
    }
}

} // namespace
