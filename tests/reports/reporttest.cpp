#include "reporttest.h"

#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "reports/reports.h"
#include "shell/form1.h"
#include "shell/noticewindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

void ReportTest::SetUp()
{
    ContextTest::SetUp();
    form3();
    documents = QDir(dir.path()).filePath(u"Documentos"_s);
    QDir().mkpath(documents);
    desktop::setDocumentsFolder(documents);
    desktop::setSaveDialogHook([this](const QString &, const QString &filter) {
        savePrompts << filter;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    });
    desktop::setOpenHook([this](const QString &path) {
        opened << path;
        return openResult;
    });
    ui::Form::setModalHandler([this](ui::Form &form) {
        if (auto *notice = dynamic_cast<shell::Form4 *>(&form))
            notices << notice->Avisos_Texto;
        form.hide();
    });
    reports::wire(*ctx);
}

void ReportTest::TearDown()
{
    ui::Form::setModalHandler({});
    desktop::setSaveDialogHook({});
    desktop::setOpenHook({});
    desktop::setDocumentsFolder({});
    modal.reset();
    ContextTest::TearDown();
}

void ReportTest::copyPagePictures()
{
    const QString from = QDir(QString::fromUtf8(ARCILEX_TEST_PROGRAM_DIR)).filePath(u"Imagenes/Informes"_s);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString to = QDir(picturesFolder()).filePath(QDir(from).relativeFilePath(file));
        QDir().mkpath(QFileInfo(to).absolutePath());
        ASSERT_TRUE(QFile::copy(file, to)) << to.toStdString();
    }
}

QString ReportTest::picturesFolder() const
{
    return QDir(dir.path()).filePath(u"Imagenes/Informes"_s);
}

QString ReportTest::programFile(const QString &relative) const
{
    return QDir(dir.path()).filePath(relative);
}

reports::Recording ReportTest::compose(int noTypeFallback)
{
    reports::Recording r;
    ctx->report.NumPagina = 0;
    int type = noTypeFallback;
    for (int i = 3; i >= 0; --i)
        if (f().Paso01_Option01(i).value() == 1)
            type = i;
    void (*const composers[])(AppContext &, reports::PageSink &) = {reports::Informe_EnAltura, reports::Informe_Adosado,
                                                                   reports::Informe_AdosadosIndep, reports::Informe_Aislado};
    composers[type](*ctx, r);
    return r;
}

QStringList ReportTest::sequence(const reports::Recording &r) const
{
    QStringList out;
    for (const reports::Page &p : r.pages)
        out << p.picture;
    return out;
}

QStringList stampTexts(const reports::Page &page)
{
    QStringList out;
    for (const reports::Operation &op : page.operations)
        if (const auto *s = std::get_if<reports::Stamp>(&op))
            out << s->text;
    return out;
}

const reports::Stamp *stampAt(const reports::Page &page, int x, int y)
{
    for (const reports::Operation &op : page.operations)
        if (const auto *s = std::get_if<reports::Stamp>(&op); s && s->x == x && s->y == y)
            return s;
    return nullptr;
}
