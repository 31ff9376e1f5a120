// A notice opens over the main window as its step stands: what the input that opened it set on
// the way (the banner's buttons enable the previous-step button for the covers) is not what the
// user sees behind it.

#include "app/walkrunner.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/form.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A depth its step refuses waits in its box on step 7, which holds the user there; each of the
// banner's buttons, with nothing on the machine to open the manual or the address, tells so in a
// notice, and F1 too: while each notice shows, the step buttons and the step menu are as the
// refusal holds them.
TEST(NoticeOverTheStep, ShowsTheStepAsARefusedNumberHoldsIt)
{
    QFile prefix(QDir(QStringLiteral(ARCILEX_TEST_WALKS_DIR)).filePath(u"refused_number_holds_its_step.walk"_s));
    ASSERT_TRUE(prefix.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines;
    QTextStream in(&prefix);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        lines << line;
        if (line == u"expect PasoAnterior.Enabled = true"_s)
            break;
    }
    ASSERT_FALSE(in.atEnd()) << "the walk no longer reaches step 7 with PV03 chosen";
    lines << u"key Paso07_Text01 End"_s << u"type Paso07_Text01 2"_s << u"key Paso07_Text01 Enter"_s
          << u"expect PasoAnterior.Enabled = false"_s;
    const QStringList inputs = {u"click Form1.DatosPort_Image01(3)"_s, u"click Form1.DatosPort_Image01(15)"_s,
                                u"click Form1.DatosPort_Image01(16)"_s, u"click Form1.DatosPort_Image01(19)"_s, u"key Form1 F1"_s};
    for (const QString &input : inputs)
        lines << u"reply ok"_s << input << u"expect PasoAnterior.Enabled = false"_s;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile walkFile(dir.filePath(u"aviso.walk"_s));
    ASSERT_TRUE(walkFile.open(QIODevice::WriteOnly));
    walkFile.write((lines.join(u'\n') + u'\n').toUtf8());
    walkFile.close();

    // What the main window shows as each notice opens, once the depth is refused.
    QStringList behind;
    desktop::setProgramFolder(qEnvironmentVariable("ARCILEX_PROGRAM_DIR"));
    const walk::Result result = walk::runFile(walkFile.fileName(), [&](AppContext &ctx, int line) {
        if (line != 0)
            return;
        desktop::setOpenHook([](const QString &) { return false; }); // nothing opens a PDF or an address
        ui::Form::setModalHandler([&ctx, &behind, answer = ui::Form::modalHandler()](ui::Form &form) {
            const shell::Form1 &f = *ctx.form1;
            if (form.name() == u"Form4"_s && f.Paso07_Text01.text() == u"32"_s)
                behind << u"Anterior %1, Siguiente %2, menú %3"_s.arg(int(f.PasoAnterior.enabled()))
                              .arg(int(f.PasoSiguiente.enabled()))
                              .arg(int(f.FrameMenu.visible()));
            answer(form);
        });
    });
    desktop::setProgramFolder({});
    EXPECT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
    EXPECT_EQ(behind.join(u'\n').toStdString(),
              QStringList(inputs.size(), u"Anterior 0, Siguiente 0, menú 0"_s).join(u'\n').toStdString());
}

} // namespace
