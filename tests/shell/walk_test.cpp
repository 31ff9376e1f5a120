// The walk program as CTest and a developer use it: what it prints and its exit status.

#include "app/walkrunner.h"
#include "platform/desktop/desktop.h"
#include "shell/context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// From the program folder's BaseDatos.sqlite to step 0, as a user pages through the covers.
const QString toStepZero = u"click PasoSiguiente\nclick PasoSiguiente\nclick PasoSiguiente\n"
                           "click PasoSiguiente\nclick PasoSiguiente\n"_s;
// Step 0 answered, step 1 a tall building, on to the facades' intro picture.
const QString toFacadeIntro = toStepZero
                              + u"click Paso00_Option01(1)\npick Paso00_combo01 0\nclick Paso00_Option02(1)\n"
                                "click PasoSiguiente\nclick Paso01_Option01(0)\nclick PasoSiguiente\n"_s;

// Result of one run of the walk program. The defaults describe a run that never happened: -1
// matches neither exit status the tests expect, 0 or 1.
struct Outcome
{
    int exitCode = -1;
    QStringList lines;
};

// Each test gets its own temporary folder, removed with the fixture, so walk files from one test
// can't reach another.
class Walk : public ::testing::Test
{
protected:
    // Writes each walk into the test's folder and runs the walk program on all of them.
    Outcome run(const std::vector<std::pair<QString, QString>> &walks)
    {
        const QString program = QDir(qEnvironmentVariable("ARCILEX_PROGRAM_DIR")).filePath(u"walk"_s);
        // ADD_FAILURE is used because a fatal assertion can't return from a function with a
        // result. The default Outcome then makes the caller's comparisons fail too.
        if (!QFileInfo(program).isExecutable()) {
            ADD_FAILURE() << "the walk program is not built: " << program.toStdString();
            return {};
        }
        QStringList files;
        for (const auto &[name, text] : walks) {
            // The file object lives for one pass of the loop, and its destructor flushes and
            // closes it, so the text is on disk before the program starts. Files are passed in the
            // order given, and UTF-8 keeps accented text such as "área" intact.
            QFile file(m_dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
            files << file.fileName();
        }
        QProcess walk;
        walk.setProgram(program);
        walk.setArguments(files);
        walk.start();
        // The limit of two minutes covers all the walks passed in one call, not each of them.
        EXPECT_TRUE(walk.waitForFinished(120000));
        Outcome r;
        // An exit code has no meaning after a crash, so a crash is reported as -1 and can't pass
        // for a plain failed walk.
        r.exitCode = walk.exitStatus() == QProcess::NormalExit ? walk.exitCode() : -1;
        // Skipping empty parts drops the piece after the last newline, which would otherwise add a
        // blank entry to the list that the tests compare exactly.
        for (const QString &line : QString::fromUtf8(walk.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            r.lines << line.trimmed();
        return r;
    }

    // Gives the same path that run() passes to the program, which is what the program puts in
    // front of each failure.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(Walk, PrintsEachFailedExpectationAndCountsWalks)
{
    // One walk and everything it should report. An empty failures list means the walk must pass.
    struct Case
    {
        const char *what;
        QString text;
        QStringList failures; // "LINE: message", the file name in front
    };
    const Case cases[] = {
        {"every expectation holds",
         u"# start-up\n\nexpect Fr_Datos.Visible = true\nexpect state RA1H_Desf = 10000\n"
         "expect Paso00_combo01.Text = \"Seleccione el tipo de área acústica\"\n"_s,
         {}},
        {"a failed expectation is reported at its line and the walk goes on",
         u"# comment and blank lines count\n\nexpect state PasoActual = 5\nexpect Menu_Pasos(1).Enabled = true\n"
         "expect Menu_Pasos(10).Caption = \"9\"\n"_s,
         {u"3: expected state PasoActual = 5, got 20"_s, u"4: expected Menu_Pasos(1).Enabled = true, got false"_s}},
        {"a notice with no reply waiting fails its line and ends the walk",
         toFacadeIntro + u"click PasoSiguiente\nexpect state PasoActual = 99\n"_s,
         {u"12: se abrió la ventana Form4 sin respuesta preparada (reply)"_s}},
        {"a reply answers the notice",
         toFacadeIntro + u"reply ok\nclick PasoSiguiente\nexpect state Avisos_Texto = \"x\"\n"_s,
         {u"14: expected state Avisos_Texto = \"x\", got \"1) Para poder realizar el diseño a ruido interior del "
          "edificio debe introducir al menos 1 fachada colindante con recinto protegido.\\r\\n\\r\\n2) Cumplimente "
          "una pestaña por cada una de las fachadas distintas que tenga el edificio.\""_s}},
        {"a reply left over fails",
         u"reply ok\nexpect state ImagenPortada = 0\n"_s,
         {u"2: quedan respuestas sin usar: ok"_s}},
        {"a help window left open fails where it opened",
         toStepZero + u"click Form1.Ayuda_Picture1(4)\nexpect state Ayuda = 7\n"_s,
         {u"6: el recorrido terminó con la ventana Form2 abierta"_s}},
        {"an action on a hidden control stops the walk",
         u"click PasoAnterior\nexpect state PasoActual = 99\n"_s,
         {u"1: no se puede hacer \"click PasoAnterior\": PasoAnterior no está visible"_s}},
        {"so does a click on a control that another one lies over",
         u"click Datos_Aceptar\nexpect state PasoActual = 99\n"_s,
         {u"1: no se puede hacer \"click Datos_Aceptar\": Datos_Aceptar está tapado por DatosPort_Picture01"_s}},
        {"and on a type button scrolled out of its frame, until the user scrolls to it",
         toFacadeIntro + u"reply ok\nclick PasoSiguiente\nclick Paso02_OptionA(1)\npick Paso02_Combo01(1) 0\n"
                         "type Paso02_Text01(1) 20\nclick Paso02_Option01(1)\nclick Paso02_FC01(1)\n"
                         "scroll Paso02_VScroll01(1) 1950\nclick Paso02_FC05(1)\nscroll Paso02_VScroll01(1) 0\n"
                         "click Paso02_FC05(1)\nexpect state PasoActual = 99\n"_s,
         {u"22: no se puede hacer \"click Paso02_FC05(1)\": Paso02_FC05(1) queda fuera de la parte visible de "
          "Paso02_Picture02(1)"_s}},
        {"the wheel over a type button scrolls its list as the bar does; over a hidden control it stops the walk",
         toFacadeIntro + u"reply ok\nclick PasoSiguiente\nclick Paso02_OptionA(1)\npick Paso02_Combo01(1) 0\n"
                         "type Paso02_Text01(1) 20\nclick Paso02_Option01(1)\nwheel Paso02_FC01(1) 1\n"
                         "expect Paso02_VScroll01(1).Value = 0\nwheel Paso02_FC01(1) -1\n"
                         "expect Paso02_VScroll01(1).Value = 0\nwheel Paso02_Picture02(2) 1\n"_s,
         {u"19: expected Paso02_VScroll01(1).Value = 0, got 300"_s,
          u"22: no se puede hacer \"wheel Paso02_Picture02(2) 1\": Paso02_Picture02(2) no está visible"_s}},
        {"unknown controls and lines stop the walk",
         u"expect Nada.Visible = true\n"_s,
         {u"1: no existe el control Nada"_s}},
        {"an export compared with one never written differs",
         u"expect same \"Nuevo.bmp\" = \"Informe.bmp\"\n"_s,
         {u"1: expected same \"Nuevo.bmp\" = \"Informe.bmp\", got \"0 archivos frente a 0\""_s}},
        {"a stamp of an export never written: no page",
         u"expect stamped \"00 DBHR/DBHR002.jpg\" 813 909 = \" 62\"\n"_s,
         {u"1: expected stamped \"00 DBHR/DBHR002.jpg\" 813 909 = \" 62\", got \"(ninguna página sobre "
          "00 DBHR/DBHR002.jpg)\""_s}},
        {"a stamp line without its place stops the walk",
         u"expect stamped \"00 DBHR/DBHR002.jpg\" = \" 62\"\nexpect state PasoActual = 99\n"_s,
         {u"1: comprobación mal escrita: stamped \"IMAGEN\" X Y"_s}},
        {"an unknown line kind",
         u"jump PasoSiguiente\nexpect state PasoActual = 99\n"_s,
         {u"1: orden desconocida: jump"_s}},
        {"an unknown work of another program on the catalogue",
         u"catalogue jump\nexpect state PasoActual = 99\n"_s,
         {u"1: catalogue lock, unlock, replace, empty, cut, delete o restore"_s}},
    };
    for (const Case &c : cases) {
        // Adds the case's description to any failure below, since all cases share the same
        // assertions.
        SCOPED_TRACE(c.what);
        const Outcome r = run({{u"w.walk"_s, c.text}});
        QStringList expected;
        // Builds the printed form, so "3: expected ..." becomes the full path of w.walk, a colon,
        // then "3: expected ...".
        for (const QString &f : c.failures)
            expected << path(u"w.walk"_s) + u':' + f;
        // The summary counts walks, not expectations: the second case reports two failures and
        // still ends with "0 passed, 1 failed".
        expected << (c.failures.isEmpty() ? u"1 passed, 0 failed"_s : u"0 passed, 1 failed"_s);
        // The whole list is compared, so an extra line or a changed order fails just as a missing
        // one does.
        EXPECT_EQ(r.lines, expected);
        EXPECT_EQ(r.exitCode, c.failures.isEmpty() ? 0 : 1);
    }
}

// Passing walks print nothing of their own, so only c.walk's failure and the summary appear, and
// one failed walk is enough for exit status 1. The first walk leaves the covers for step 0, so
// b.walk's ImagenPortada = 0 and the "got true" in c.walk show that the state was reset.
TEST_F(Walk, SeveralFilesEachOnAFreshStart)
{
    // The second walk starts again from the cover, whatever the first one did.
    const Outcome r = run({{u"a.walk"_s, toStepZero + u"expect state PasoActual = 0\n"_s},
                       {u"b.walk"_s, u"expect state ImagenPortada = 0\nexpect Fr_Datos.Visible = true\n"_s},
                       {u"c.walk"_s, u"expect Fr_Datos.Visible = false\n"_s}});
    EXPECT_EQ(r.lines, (QStringList{path(u"c.walk"_s) + u":1: expected Fr_Datos.Visible = false, got true"_s,
                                    u"2 passed, 1 failed"_s}));
    EXPECT_EQ(r.exitCode, 1);
}

TEST_F(Walk, AMissingFileFails)
{
    const QString program = QDir(qEnvironmentVariable("ARCILEX_PROGRAM_DIR")).filePath(u"walk"_s);
    QProcess walk;
    walk.start(program, {path(u"none.walk"_s)});
    // Fatal, since the exit code and output below mean nothing until the process has ended.
    ASSERT_TRUE(walk.waitForFinished(60000));
    EXPECT_EQ(walk.exitCode(), 1);
    // Only the ending is checked, which leaves the wording of any message before the summary free.
    // The missing file still counts as one failed walk.
    EXPECT_TRUE(QString::fromUtf8(walk.readAllStandardOutput()).endsWith(u"0 passed, 1 failed\n"_s));
}

} // namespace
