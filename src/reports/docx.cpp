#include "reports/docx.h"

#include "platform/desktop/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

using namespace Qt::Literals::StringLiterals;

namespace reports {

namespace {

// A4 in EMU (1 mm = 36000) and in twentieths of a point.
constexpr long long pageCx = 7560000;
constexpr long long pageCy = 10692000;

QByteArray contentTypes()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "</Types>");
}

QByteArray packageRels()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"word/document.xml\"/>"
        "</Relationships>");
}

QByteArray documentRels(size_t pages)
{
    QByteArray out = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    for (size_t i = 1; i <= pages; ++i)
        out += QStringLiteral("<Relationship Id=\"rId%1\" "
                              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
                              "Target=\"media/pagina%1.jpeg\"/>")
                   .arg(i)
                   .toUtf8();
    out += "</Relationships>";
    return out;
}

QByteArray pageParagraph(size_t n)
{
    // One inline picture the size of the page; every page after the first starts a new page.
    return QStringLiteral(
               "<w:p><w:pPr>%1<w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
               "<w:ind w:left=\"0\" w:right=\"0\"/></w:pPr><w:r><w:drawing>"
               "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
               "<wp:extent cx=\"%2\" cy=\"%3\"/><wp:docPr id=\"%4\" name=\"Página %4\"/>"
               "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
               "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
               "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
               "<pic:nvPicPr><pic:cNvPr id=\"%4\" name=\"pagina%4.jpeg\"/><pic:cNvPicPr/></pic:nvPicPr>"
               "<pic:blipFill><a:blip r:embed=\"rId%4\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
               "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%2\" cy=\"%3\"/></a:xfrm>"
               "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr>"
               "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>")
        .arg(n > 1 ? u"<w:pageBreakBefore/>"_s : QString())
        .arg(pageCx)
        .arg(pageCy)
        .arg(n)
        .toUtf8();
}

QByteArray document(size_t pages)
{
    QByteArray out = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\"><w:body>");
    for (size_t i = 1; i <= pages; ++i)
        out += pageParagraph(i);
    out += QByteArrayLiteral(
        "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
        "<w:pgMar w:top=\"0\" w:right=\"0\" w:bottom=\"0\" w:left=\"0\" w:header=\"0\" w:footer=\"0\" w:gutter=\"0\"/>"
        "</w:sectPr></w:body></w:document>");
    return out;
}

// Why the archive could not be written: the system's reason where libzip met one in writing the
// file, libzip's own text otherwise.
QString zipFailure(zip_error_t *error, const QString &path)
{
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_WRITE:
    case ZIP_ER_RENAME:
    case ZIP_ER_CLOSE:
    case ZIP_ER_REMOVE:
    case ZIP_ER_OPEN:
        if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0)
            return desktop::writeFailure(zip_error_code_system(error), path);
        break;
    default:
        break;
    }
    return u"El programa que escribe el documento ha fallado (%1)."_s.arg(QString::fromUtf8(zip_error_strerror(error)));
}

} // namespace

bool writeDocx(const QString &path, const std::vector<QString> &jpegFiles, QString *why)
{
    const auto fail = [&](zip_error_t *error) {
        if (why)
            *why = u"No se puede escribir el archivo %1. "_s.arg(QDir::toNativeSeparators(path)) + zipFailure(error, path);
        return false;
    };
    // libzip writes the archive under a temporary name beside it and renames it when whole, or
    // removes it when the writing fails.
    int code = 0;
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!za) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        fail(&error);
        zip_error_fini(&error);
        return false;
    }
    // The texts live until zip_close reads them.
    std::vector<QByteArray> texts = {contentTypes(), packageRels(), document(jpegFiles.size()),
                                     documentRels(jpegFiles.size())};
    const char *names[] = {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/_rels/document.xml.rels"};
    bool ok = true;
    auto add = [&](const char *name, zip_source_t *src, bool store) {
        if (!ok)
            return;
        const zip_int64_t idx = src ? zip_file_add(za, name, src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            if (src)
                zip_source_free(src);
            ok = false;
            return;
        }
        zip_set_file_compression(za, zip_uint64_t(idx), store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    };
    for (size_t i = 0; i < texts.size(); ++i)
        add(names[i], zip_source_buffer(za, texts[i].constData(), zip_uint64_t(texts[i].size()), 0), false);
    // The pictures are read from their files when the archive is written; they are compressed
    // already.
    for (size_t i = 0; i < jpegFiles.size(); ++i) {
        const QByteArray name = "word/media/pagina" + QByteArray::number(qulonglong(i + 1)) + ".jpeg";
        add(name.constData(), zip_source_file(za, QFile::encodeName(jpegFiles[i]).constData(), 0, -1), true);
    }
    if (!ok || zip_close(za) != 0) {
        fail(zip_get_error(za));
        zip_discard(za);
        desktop::removeFile(path); // in case it was renamed before the failure
        return false;
    }
    return true;
}

} // namespace reports
