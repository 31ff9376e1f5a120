#include "reports/reports.h"

#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/text/words.h"
#include "platform/ui/controls.h"
#include "reports/bitmapfile.h"
#include "reports/compose.h"
#include "reports/docx.h"
#include "reports/filenames.h"
#include "reports/pipeline.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <cstdio>
#include <new>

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
    ctx.report.stamped.clear();
    ctx.report.files.clear();
    ctx.report.failure.clear();
}

// A page written, for the record of the last export.
void recordPage(AppContext &ctx, const Page &page)
{
    ctx.report.pictures << page.picture;
    std::vector<ExportState::Stamped> &texts = ctx.report.stamped.emplace_back();
    for (const Operation &op : page.operations)
        if (const auto *stamp = std::get_if<Stamp>(&op))
            texts.push_back({stamp->x, stamp->y, stamp->text});
}

// "Generando página nº N" as each page is written, with a turn of the event loop to show it.
void showProgress(AppContext &ctx, int number)
{
    ctx.form1->setCaption(u"Generando página nº %1"_s.arg(number));
    desktop::yield();
}

// A page's file, created or emptied; throws WriteFailure when it cannot be written.
void createPageFile(desktop::OutputFile &file)
{
    if (!file.create())
        throw WriteFailure{file.failure()};
}

// Closes a page's file when it was written whole; otherwise removes it and throws WriteFailure
// with the file's own reason, why where it has none.
void finishPageFile(desktop::OutputFile &file, bool written, const QString &why)
{
    if (written && file.finish())
        return;
    file.close();
    desktop::removeFile(file.path());
    throw WriteFailure{file.failure().isEmpty() ? why : file.failure()};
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
    } catch (const ui::Error &e) {
        out.fault = e.message();
    } catch (const LayoutError &e) {
        out.fault = e.message();
    } catch (const db::Error &e) {
        out.fault = e.message();
    } catch (const std::bad_alloc &) {
        out.fault = u"No hay memoria suficiente."_s;
    } catch (const std::exception &e) {
        // The library's own words go to the standard error only.
        std::fprintf(stderr, "%s\n", e.what());
        out.fault = u"Se ha producido un error inesperado al componer la página."_s;
    }
}

// The first `written` pages of a bitmap export, which stay whatever way it ended (a failure
// stops it at the page after them), as a line of the notice; empty when there are none.
QString pagesKept(const Recording &pages, int written, const QString &where)
{
    if (written <= 0)
        return {};
    const int first = pages.pages.front().number;
    const int last = pages.pages[size_t(written - 1)].number;
    if (first == last)
        return u"\r\nSe ha guardado la página %1 en %2."_s.arg(first).arg(where);
    return u"\r\nSe han guardado las páginas %1 a %2 en %3."_s.arg(first).arg(last).arg(where);
}

// The bitmaps of the chosen name numbered past the last page written (0: none), which an earlier
// export of more pages left there: which they are, and that they are not of this report, as a
// line of the notice; empty when there are none. They are not the program's to remove.
// `folder` names the folder where the notice has not told the pages written in it.
QString othersLeft(const QString &base, int last, const QString &folder)
{
    const QStringList past = bitmapPagesPast(base, last);
    if (past.isEmpty())
        return {};
    const QString name = QFileInfo(base).fileName();
    const QString files = text::runsInWords(past, [&name](const QString &number) -> QString { return name + number + u".bmp"_s; });
    const bool one = past.size() == 1;
    const QString where = last > 0 ? (one ? u"En ella queda también"_s : u"En ella quedan también"_s)
                                   : (one ? u"En %1 queda"_s : u"En %1 quedan"_s).arg(folder);
    return (one ? u"\r\n%1 %2, que no es de este informe: el programa no lo ha cambiado."_s
                : u"\r\n%1 %2, que no son de este informe: el programa no los ha cambiado."_s)
        .arg(where, files);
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
    const QString chosen = desktop::saveFileName(u"Guardar como"_s, u"Archivos de mapa de bits (*.bmp)"_s,
                                                 desktop::documentsFolder(), ctx.form1 ? ctx.form1->widget() : nullptr);
    // Cancel always cancels: the dialog gives no name, whatever was chosen before.
    if (chosen.isEmpty())
        return;
    QString base = chosen;
    if (base.endsWith(u".bmp"_s, Qt::CaseInsensitive))
        base.chop(4);
    base = bitmapBase(base, desktop::longestFileName(QFileInfo(base).absolutePath()));
    ctx.report.RutaBaseBmp = base;
    startPages(ctx);
    Running running(ctx);

    Composed composed;
    compose(ctx, composed, 0);
    const Recording &pages = composed.pages;

    // Each worker writes its page under a name of its own; the pages are renamed in order, so a
    // failure leaves the earlier pages and none of the later ones. A page not renamed is removed,
    // whatever way its writing ended.
    std::vector<QString> partial(pages.pages.size());
    auto fileOf = [&](int index) -> QString { return base + QString::number(pages.pages[size_t(index)].number) + u".bmp"_s; };
    const Encoder encode = [&](const QImage &image, int index) {
        desktop::OutputFile file(fileOf(index) + u".part"_s);
        createPageFile(file);
        partial[size_t(index)] = file.path();
        QString why;
        const bool written = writeBmp24(image, file, &why);
        finishPageFile(file, written, why);
        return QByteArray();
    };
    const Commit commit = [&](int index, QByteArray) {
        const QString path = fileOf(index);
        QString why;
        if (!desktop::replaceFile(partial[size_t(index)], path, &why))
            throw WriteFailure{why};
        partial[size_t(index)].clear();
        recordPage(ctx, pages.pages[size_t(index)]);
        ctx.report.files << path;
        showProgress(ctx, pages.pages[size_t(index)].number);
    };
    const PipelineResult result = writePages(pages.pages, picturesFolder(), encode, commit);
    for (const QString &left : partial)
        if (!left.isEmpty())
            desktop::removeFile(left);
    ctx.form1->setCaption(programCaption);
    const QString folder = u"la carpeta "_s + QDir::toNativeSeparators(QFileInfo(base).absolutePath());
    // The pages written stay, whatever way the export ended, and so do the pages of the name
    // numbered past the last of them: they are not of this report.
    const int written = result.failedIndex >= 0 ? result.failedIndex : int(pages.pages.size());
    const QString others = othersLeft(base, written > 0 ? pages.pages[size_t(written - 1)].number : 0, folder);
    if (result.failedIndex >= 0) {
        const Page &failed = pages.pages[size_t(result.failedIndex)];
        ctx.report.failure = u"No se ha podido escribir el informe en archivos de imagen.\r\n"
                             u"Página %1, archivo %2:\r\n%3"_s.arg(failed.number)
                                 .arg(QDir::toNativeSeparators(fileOf(result.failedIndex)), result.message)
                             + pagesKept(pages, written, u"la misma carpeta"_s) + others;
    } else if (!composed.fault.isEmpty()) {
        ctx.report.failure = u"No se ha podido escribir el informe en archivos de imagen.\r\n"
                             u"Página %1:\r\n%2"_s.arg(nextNumber(pages))
                                 .arg(composed.fault)
                             + pagesKept(pages, written, folder) + others;
    }
    if (!ctx.report.failure.isEmpty())
        shell::showNotice(ctx, ctx.report.failure);
    else if (!others.isEmpty())
        shell::showNotice(ctx, QString(pagesKept(pages, written, folder) + others).mid(2));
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
    // pages being drawn. The folder goes with everything in it, whatever way the export ends.
    const desktop::ScratchFolder scratch;
    std::vector<QString> jpegs(pages.pages.size());
    auto fileOf = [&](int index) { return scratch.filePath(u"pagina%1.jpeg"_s.arg(index + 1)); };
    // A page that cannot wait there names the system's temporary folder, which the user can free,
    // not the program's own one, which is gone by then.
    const Encoder encode = [&](const QImage &image, int index) {
        desktop::OutputFile file(fileOf(index), QDir::tempPath());
        createPageFile(file);
        QImageWriter writer(&file, "jpeg");
        writer.setQuality(92);
        const bool written = writer.write(image);
        finishPageFile(file, written, u"No se ha podido convertir la página en una imagen JPEG."_s);
        return QByteArray();
    };
    const Commit commit = [&](int index, QByteArray) {
        jpegs[size_t(index)] = fileOf(index);
        recordPage(ctx, pages.pages[size_t(index)]);
        showProgress(ctx, pages.pages[size_t(index)].number);
    };

    QString why;
    QString path;
    if (!scratch.isValid()) {
        why = u"No se puede crear una carpeta temporal para las páginas. "_s + scratch.failure();
    } else if (const PipelineResult result = writePages(pages.pages, picturesFolder(), encode, commit);
               result.failedIndex >= 0) {
        const Page &failed = pages.pages[size_t(result.failedIndex)];
        why = u"Página %1: %2"_s.arg(failed.number).arg(result.message);
    } else if (!composed.fault.isEmpty()) {
        why = u"Página %1: %2"_s.arg(nextNumber(pages)).arg(composed.fault);
    } else if (!pages.pages.empty()) {
        const QString folder = desktop::documentsFolder();
        const QString base = documentBaseName(TextoControl(ctx.form1->Datos_Text01(0)), desktop::longestFileName(folder));
        path = newDocumentPath(folder, base);
        if (!writeDocx(path, jpegs, &why))
            path.clear();
    }
    ctx.form1->setCaption(programCaption);
    if (!why.isEmpty()) {
        ctx.report.pictures.clear();
        ctx.report.stamped.clear();
        ctx.report.failure = u"Se ha producido un error creando el documento de Word.\r\n"
                             u"Inténtelo de nuevo o exporte el informe a archivos de imagen en formato BMP.\r\n"_s
                             + why;
        shell::showNotice(ctx, ctx.report.failure);
        return;
    }
    if (path.isEmpty())
        return;
    ctx.report.files << path;
    const QString shown = QDir::toNativeSeparators(path);
    shell::openDocumentOrTell(ctx, path, u"No se encuentra el informe %1."_s.arg(shown),
                              u"El informe se ha guardado en:\r\n%1\r\n"
                              u"No hay ningún programa que lo abra; ábralo con un procesador de textos."_s.arg(shown));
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
