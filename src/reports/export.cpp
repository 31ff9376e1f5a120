#include "reports/reports.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "reports/bitmapfile.h"
#include "reports/compose.h"
#include "reports/docx.h"
#include "reports/pipeline.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace reports {

namespace {

const QString programCaption = u"Arcilex"_s;

bool isWordButton(int index)
{
    return index == 0 || index == 2;
}

void setFace(AppContext &ctx, int index, bool pressed)
{
    const QString face = (isWordButton(index) ? u"WORD_"_s : u"BMP_"_s) + (pressed ? u"SELECC"_s : u"ON"_s);
    // Through the run's cache: pressing a button again reads nothing; a hidden file is missing.
    const ui::Picture picture = ctx.pictures.load(desktop::programPath(u"Imagenes/"_s + face + ctx.form1->Extension_gif));
    if (!picture.isNull())
        ctx.form1->Paso18_Image(index).setPicture(picture);
}

QString picturesFolder()
{
    return desktop::programPath(u"Imagenes/Informes"_s);
}

void startExport(AppContext &ctx, const QString &mode)
{
    ctx.report.ModoSalida = mode;
    ctx.report.GrosorLinea = 3;
}

// The pages start from 1; the record of the last export starts afresh.
void startPages(AppContext &ctx)
{
    ctx.report.NumPagina = 0;
    ctx.report.pictures.clear();
    ctx.report.files.clear();
    ctx.report.failure.clear();
}

// "Generando pagina nº N" as each page is written, with a turn of the event loop to show it.
void showProgress(AppContext &ctx, int number)
{
    ctx.form1->setCaption(u"Generando pagina nº %1"_s.arg(number));
    desktop::yield();
}

QString explainWrite(const QString &path, const QFile &file)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return u"la carpeta %1 no existe"_s.arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!folder.isWritable())
        return u"no se puede escribir en la carpeta %1"_s.arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    return file.errorString();
}

// Characters a file name cannot hold on any system the program runs on.
QString documentName(const QString &project)
{
    QString name = project;
    static const QRegularExpression bad(u"[\\\\/:*?\"<>|\\x00-\\x1f]"_s);
    name.replace(bad, u"_"_s);
    name = name.trimmed();
    while (name.endsWith(u'.'))
        name.chop(1);
    return name.isEmpty() ? u"Informe"_s : name;
}

QString uniquePath(const QString &folder, const QString &base)
{
    const QDir dir(folder);
    QString path = dir.filePath(base + u".docx"_s);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(u"%1 (%2).docx"_s.arg(base).arg(n));
    return path;
}

// Marks the export as running for its length, whatever way it ends.
class Running
{
public:
    explicit Running(AppContext &ctx)
        : m_ctx(ctx)
    {
        m_ctx.report.running = true;
    }
    ~Running()
    {
        m_ctx.report.running = false;
        m_ctx.form1->setCaption(programCaption);
    }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;

private:
    AppContext &m_ctx;
};

// The pages of the export, read from the project on this thread before anything is drawn. A
// fault while composing keeps the pages before it and says why.
struct Composed
{
    Recording pages;
    QString fault;
};

void compose(AppContext &ctx, Composed &out, int noTypeFallback)
{
    try {
        composeReport(ctx, out.pages, noTypeFallback);
    } catch (const std::exception &e) {
        QString why = QString::fromUtf8(e.what());
        if (const auto *ui = dynamic_cast<const ui::Error *>(&e))
            why = ui->message();
        else if (const auto *layout = dynamic_cast<const LayoutError *>(&e))
            why = layout->message();
        out.fault = why;
    }
}

// The number the page that could not be composed would have had.
int nextNumber(const Recording &pages)
{
    return pages.pages.empty() ? 1 : pages.pages.back().number + 1;
}

} // namespace

void composeReport(AppContext &ctx, PageSink &out, int noTypeFallback)
{
    int type = -1;
    for (int i = 0; i <= 3 && type < 0; ++i)
        if (ctx.form1->Paso01_Option01(i).value() == 1)
            type = i;
    if (type < 0)
        type = noTypeFallback;
    switch (type) {
    case 0:
        Informe_EnAltura(ctx, out);
        InformeDBHR_EnAltura(ctx, out);
        break;
    case 1:
        Informe_Adosado(ctx, out);
        InformeDBHR_Adosado(ctx, out);
        break;
    case 2:
        Informe_AdosadosIndep(ctx, out);
        InformeDBHR_AdosadosIndep(ctx, out);
        break;
    default:
        Informe_Aislado(ctx, out);
        InformeDBHR_Aislado(ctx, out);
        break;
    }
}

void GenerarInformeBMP(AppContext &ctx)
{
    startExport(ctx, u"bmp"_s);
    const QString chosen = desktop::saveFileName(u"Save As"_s, u"Bitmap Files (*.bmp)"_s,
                                                 desktop::documentsFolder());
    // Cancel always cancels: the dialog gives no name, whatever was chosen before.
    if (chosen.isEmpty())
        return;
    QString base = chosen;
    if (base.endsWith(u".bmp"_s, Qt::CaseInsensitive))
        base.chop(4);
    ctx.report.RutaBaseBmp = base;
    startPages(ctx);
    Running running(ctx);

    Composed composed;
    compose(ctx, composed, 0);
    const Recording &pages = composed.pages;

    // Each worker writes its page under a name of its own; the pages are renamed in order, so a
    // failure leaves the earlier pages and none of the later ones.
    std::vector<QString> partial(pages.pages.size());
    auto fileOf = [&](int index) -> QString { return base + QString::number(pages.pages[size_t(index)].number) + u".bmp"_s; };
    const Encoder encode = [&](const QImage &image, int index) {
        const QString path = fileOf(index) + u".part"_s;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw WriteFailure{explainWrite(path, file)};
        QString why;
        if (!writeBmp24(image, file, &why) || !file.flush()) {
            file.remove();
            throw WriteFailure{why.isEmpty() ? file.errorString() : why};
        }
        file.close();
        partial[size_t(index)] = path;
        return QByteArray();
    };
    const Commit commit = [&](int index, QByteArray) {
        const QString path = fileOf(index);
        QFile::remove(path);
        if (!QFile::rename(partial[size_t(index)], path))
            throw WriteFailure{u"no se puede cambiar el nombre de %1"_s.arg(QDir::toNativeSeparators(partial[size_t(index)]))};
        partial[size_t(index)].clear();
        ctx.report.pictures << pages.pages[size_t(index)].picture;
        ctx.report.files << path;
        showProgress(ctx, pages.pages[size_t(index)].number);
    };
    const PipelineResult result = writePages(pages.pages, picturesFolder(), encode, commit);
    for (const QString &left : partial)
        if (!left.isEmpty())
            QFile::remove(left);
    ctx.form1->setCaption(programCaption);
    if (result.failedIndex >= 0) {
        const Page &failed = pages.pages[size_t(result.failedIndex)];
        ctx.report.failure = u"No se ha podido escribir el informe en archivos de imagen.\r\n"
                             u"Página %1, archivo %2:\r\n%3"_s.arg(failed.number)
                                 .arg(QDir::toNativeSeparators(fileOf(result.failedIndex)), result.message);
    } else if (!composed.fault.isEmpty()) {
        ctx.report.failure = u"No se ha podido escribir el informe en archivos de imagen.\r\n"
                             u"Página %1:\r\n%2"_s.arg(nextNumber(pages))
                                 .arg(composed.fault);
    }
    if (!ctx.report.failure.isEmpty())
        shell::showNotice(ctx, ctx.report.failure);
}

void GenerarInformeWord(AppContext &ctx)
{
    startExport(ctx, u"word"_s);
    startPages(ctx);
    Running running(ctx);
    Composed composed;
    compose(ctx, composed, 1);
    const Recording &pages = composed.pages;

    // The pages wait as JPEG files until the document is written, so that memory holds only the
    // pages being drawn.
    QTemporaryDir scratch;
    std::vector<QString> jpegs(pages.pages.size());
    const Encoder encode = [&](const QImage &image, int index) {
        const QString path = scratch.filePath(u"pagina%1.jpeg"_s.arg(index + 1));
        QImageWriter writer(path, "jpeg");
        writer.setQuality(92);
        if (!writer.write(image))
            throw WriteFailure{writer.errorString()};
        return QByteArray();
    };
    const Commit commit = [&](int index, QByteArray) {
        jpegs[size_t(index)] = scratch.filePath(u"pagina%1.jpeg"_s.arg(index + 1));
        ctx.report.pictures << pages.pages[size_t(index)].picture;
        showProgress(ctx, pages.pages[size_t(index)].number);
    };
    const PipelineResult result = writePages(pages.pages, picturesFolder(), encode, commit);

    QString why;
    QString path;
    if (!scratch.isValid()) {
        why = u"No se puede crear una carpeta temporal para las páginas."_s;
    } else if (result.failedIndex >= 0) {
        const Page &failed = pages.pages[size_t(result.failedIndex)];
        why = u"Página %1: %2"_s.arg(failed.number).arg(result.message);
    } else if (!composed.fault.isEmpty()) {
        why = u"Página %1: %2"_s.arg(nextNumber(pages)).arg(composed.fault);
    } else if (!pages.pages.empty()) {
        path = uniquePath(desktop::documentsFolder(), documentName(TextoControl(ctx.form1->Datos_Text01(0))));
        if (!writeDocx(path, jpegs, &why))
            path.clear();
    }
    ctx.form1->setCaption(programCaption);
    if (!why.isEmpty()) {
        ctx.report.pictures.clear();
        ctx.report.failure = u"Se ha producido un error creando el documento de Word.\r\n"
                             u"Inténtelo de nuevo o exporte el informe a archivos de imagen en formato BMP.\r\n"_s
                             + why;
        shell::showNotice(ctx, ctx.report.failure);
        return;
    }
    if (path.isEmpty())
        return;
    ctx.report.files << path;
    if (!desktop::openDocument(path))
        shell::showNotice(ctx, u"El informe se ha guardado en:\r\n%1\r\n"
                               u"No hay ningún programa que lo abra; ábralo con un procesador de textos."_s
                                   .arg(QDir::toNativeSeparators(path)));
}

void Paso18_Image_MouseDown(AppContext &ctx, int index)
{
    setFace(ctx, index, true);
}

void Paso18_Image_MouseUp(AppContext &ctx, int index)
{
    if (ctx.report.running)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int i = 0; i <= 3; ++i)
        ctx.form1->Paso18_Image(i).setEnabled(false);
    ctx.report.TipoInforme = index <= 1 ? u"arcx"_s : u"dbh"_s;
    if (isWordButton(index))
        GenerarInformeWord(ctx);
    else
        GenerarInformeBMP(ctx);
    setFace(ctx, index, false);
    for (int i = 0; i <= 3; ++i)
        ctx.form1->Paso18_Image(i).setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void wire(AppContext &ctx)
{
    for (int i = 0; i <= 3; ++i) {
        ui::Image &button = ctx.form1->Paso18_Image(i);
        button.onMouseDown = [&ctx, i](int, int, double, double) { Paso18_Image_MouseDown(ctx, i); };
        button.onMouseUp = [&ctx, i](int, int, double, double) { Paso18_Image_MouseUp(ctx, i); };
    }
}

} // namespace reports
