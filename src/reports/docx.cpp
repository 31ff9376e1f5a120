/*
 * Builds a Word document in which each page is one JPEG picture filling an A4 sheet. writeDocx
 * adds four XML parts and the pictures to a libzip archive, but the bytes move only in zip_close,
 * which pulls each picture through a PageFile and pushes the result out through a Target. Both
 * derive from ZipSource, which turns libzip's commands into calls of run() and keeps the wording
 * of a failure for the user. Page numbers, counted from 1, tie a paragraph to its relationship and
 * its archive entry. The sources must outlive the archive, so it is closed or discarded before
 * they go out of scope.
 */
#include "reports/docx.h"

#include "platform/desktop/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace reports {

namespace {

// A4 in EMU (1 mm = 36000) and in twentieths of a point.
constexpr long long pageCx = 7560000;
// 297 mm x 36000, as the width is 210 mm x 36000. The section in document() gives the same sheet
// as 11906 by 16838 twentieths of a point, so the two pairs must change together.
constexpr long long pageCy = 10692000;

// The pictures get their type from the extension alone, so their entries must end in ".jpeg". The
// main document needs its own Override, because the default for "xml" is only the generic type.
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

// The target must be the very name under which writeDocx adds the main document.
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

// Targets are relative to word/: page 3 is rId3 and leads to word/media/pagina3.jpeg. The ids must
// agree with r:embed in pageParagraph, and the names with the entries writeDocx adds.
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

// Each arg() fills the lowest marker left, so the calls must stay in the order %1 to %4. A single
// arg(n) fills all the %4 at once: the drawing's ids, its names and the relationship it embeds.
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
    // The margins are zero because the picture is as large as the sheet; with any margin it would
    // not fit the text area. The section properties close the body, after the last paragraph.
    out += QByteArrayLiteral(
        "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
        "<w:pgMar w:top=\"0\" w:right=\"0\" w:bottom=\"0\" w:left=\"0\" w:header=\"0\" w:footer=\"0\" w:gutter=\"0\"/>"
        "</w:sectPr></w:body></w:document>");
    return out;
}

// A source of libzip's served by an object of ours: libzip calls run() with each command. The
// object outlives the archive; failure() says, in the user's words, why its last command failed.
class ZipSource
{
public:
    ZipSource() { zip_error_init(&m_error); }
    virtual ~ZipSource() { zip_error_fini(&m_error); }
    // libzip holds the address of this object as its callback data, so the object must not be
    // copied in its place.
    ZipSource(const ZipSource &) = delete;
    ZipSource &operator=(const ZipSource &) = delete;

    QString failure() const { return m_failure; }
    // Two ways to create the same source: this one reports a failed creation in the archive, the
    // next in a separate error, for use before an archive exists.
    zip_source_t *source(zip_t *archive) { return zip_source_function(archive, &command, this); }
    zip_source_t *source(zip_error_t *error) { return zip_source_function_create(&command, this, error); }

protected:
    // Returns -1 on failure, after setting m_error; otherwise 0 or the number of bytes the command
    // calls for.
    virtual zip_int64_t run(void *data, zip_uint64_t len, zip_source_cmd_t cmd) = 0;
    // why: the user's words, when the failure has a cause the user can act on.
    zip_int64_t fail(int code, int system, const QString &why)
    {
        // A failure without words leaves the earlier ones standing, so the cause the user can act
        // on is not lost to a later, vaguer error.
        if (!why.isEmpty())
            m_failure = why;
        zip_error_set(&m_error, code, system);
        return -1;
    }
    // The answer to ZIP_SOURCE_ERROR, with which libzip fetches the codes behind a -1.
    zip_int64_t tellError(void *data, zip_uint64_t len) { return zip_error_to_data(&m_error, data, len); }

    zip_error_t m_error;

private:
    // libzip takes a plain C function, so the object travels as the callback data given in
    // source().
    static zip_int64_t command(void *self, void *data, zip_uint64_t len, zip_source_cmd_t cmd)
    {
        return static_cast<ZipSource *>(self)->run(data, len, cmd);
    }

    QString m_failure;
};

// The document's file, written by libzip through the program's own file calls so that a failure
// keeps its reason: under a temporary name beside the document, renamed when whole.
class Target : public ZipSource
{
public:
    explicit Target(const QString &path)
        : m_path(path)
        , m_file(partName(path))
    {
    }

private:
    // A name that no file has yet, so that nothing of the user's is overwritten on the way.
    static QString partName(const QString &path)
    {
        // exists() follows links and is false for a dangling one, hence the separate isSymLink()
        // test. With "a.docx.part" and "a.docx.part2" taken, the result is "a.docx.part3".
        QString part = path + u".part"_s;
        for (int n = 2; QFileInfo::exists(part) || QFileInfo(part).isSymLink(); ++n)
            part = path + u".part"_s + QString::number(n);
        return part;
    }

    zip_int64_t run(void *data, zip_uint64_t len, zip_source_cmd_t cmd) override
    {
        switch (cmd) {
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_WRITABLE;
        case ZIP_SOURCE_STAT: // there is no document yet: the archive starts empty
            // libzip reads this pair of codes as a file that does not exist, which ZIP_CREATE
            // allows; another code would make the opening fail. The empty text keeps this expected
            // failure out of what the user is told.
            return fail(ZIP_ER_READ, ENOENT, {});
        case ZIP_SOURCE_ERROR:
            return tellError(data, len);
        case ZIP_SOURCE_BEGIN_WRITE:
            m_end = 0;
            return m_file.create() ? 0 : fail(ZIP_ER_TMPOPEN, 0, m_file.failure());
        case ZIP_SOURCE_WRITE:
            if (m_file.write(static_cast<const char *>(data), qint64(len)) != qint64(len))
                return fail(ZIP_ER_WRITE, 0, m_file.failure());
            // The end is the furthest point written, not the current position. After 5000 bytes, a
            // seek back to 100 and a write of 20, the position is 120 but m_end stays 5000.
            m_end = std::max(m_end, m_file.pos());
            return zip_int64_t(len);
        case ZIP_SOURCE_SEEK_WRITE: {
            const zip_int64_t to = zip_source_seek_compute_offset(zip_uint64_t(m_file.pos()), zip_uint64_t(m_end), data,
                                                                  len, &m_error);
            // The helper has already put its error in m_error, so fail() is not needed here.
            if (to < 0)
                return -1;
            return m_file.seek(to) ? 0 : fail(ZIP_ER_SEEK, 0, m_file.failure());
        }
        case ZIP_SOURCE_TELL_WRITE:
            return m_file.pos();
        case ZIP_SOURCE_COMMIT_WRITE: {
            // The file is finished before it takes the document's name. Until the replacement
            // below, whatever stood at m_path is untouched.
            if (!m_file.finish())
                return fail(ZIP_ER_CLOSE, 0, m_file.failure());
            QString why;
            return desktop::replaceFile(m_file.path(), m_path, &why) ? 0 : fail(ZIP_ER_RENAME, 0, why);
        }
        case ZIP_SOURCE_ROLLBACK_WRITE:
            // Closes and removes the temporary file, so an abandoned write does not leave half a
            // document beside the real one.
            m_file.close();
            desktop::removeFile(m_file.path());
            return 0;
        case ZIP_SOURCE_REMOVE:
        // Nothing is deleted here: the object is a local of writeDocx, not libzip's.
        case ZIP_SOURCE_FREE:
            return 0;
        default: // reading: there is nothing to read
            return fail(ZIP_ER_OPNOTSUPP, 0, {});
        }
    }

    QString m_path;
    desktop::OutputFile m_file;
    qint64 m_end = 0;
};

// A page picture that waits in a file for the document, read when the archive is written; a file
// that cannot be read names the page.
class PageFile : public ZipSource
{
public:
    PageFile(const QString &path, size_t number)
        : m_path(path)
        , m_number(number)
    {
    }
    // Covers the case where the source goes away while its file is still open.
    ~PageFile() override { closeFile(); }

private:
    // error is an errno value, passed by the caller straight after the failed call.
    zip_int64_t failToRead(int code, int error)
    {
        return fail(code, error,
                    u"No se puede leer la página %1 del informe. "_s.arg(m_number) + desktop::readFailure(error, m_path));
    }

    // Can be called repeatedly: m_fd is -1 whenever no file is open.
    void closeFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    zip_int64_t run(void *data, zip_uint64_t len, zip_source_cmd_t cmd) override
    {
        switch (cmd) {
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_READABLE;
        case ZIP_SOURCE_OPEN:
            // Opened only when libzip comes to this entry, so pages still waiting hold no
            // descriptor.
            m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
            return m_fd >= 0 ? 0 : failToRead(ZIP_ER_OPEN, errno);
        case ZIP_SOURCE_READ:
            // Only a read interrupted by a signal is repeated. A short count is passed on as it
            // is, and 0 tells libzip that the file has ended.
            for (;;) {
                const ssize_t n = ::read(m_fd, data, size_t(len));
                if (n >= 0)
                    return n;
                if (errno != EINTR)
                    return failToRead(ZIP_ER_READ, errno);
            }
        case ZIP_SOURCE_CLOSE:
            closeFile();
            return 0;
        case ZIP_SOURCE_STAT: {
            // The size known beforehand keeps the entry's header small (no room for a larger one).
            auto *st = static_cast<zip_stat_t *>(data);
            zip_stat_init(st);
            // If the file cannot be examined, no field is marked valid and the command still
            // succeeds; a missing file is then reported by ZIP_SOURCE_OPEN, with its page number.
            if (struct stat info; ::stat(QFile::encodeName(m_path).constData(), &info) == 0 && S_ISREG(info.st_mode)) {
                st->size = zip_uint64_t(info.st_size);
                st->mtime = info.st_mtime;
                st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            }
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return tellError(data, len);
        case ZIP_SOURCE_FREE:
            // The object belongs to the pages vector in writeDocx, which destroys it.
            return 0;
        default:
            return fail(ZIP_ER_OPNOTSUPP, 0, {});
        }
    }

    QString m_path;
    size_t m_number;
    int m_fd = -1;
};

// Why the archive could not be written, when neither the document's file nor a page said why:
// libzip's own trouble, told in our words; its text goes to the standard error.
QString archiveFailure(zip_error_t *error)
{
    std::fprintf(stderr, "libzip: %s\n", zip_error_strerror(error));
    if (zip_error_code_zip(error) == ZIP_ER_MEMORY)
        return u"No hay memoria suficiente."_s;
    return u"El programa que comprime el documento ha fallado."_s;
}

} // namespace

// Entry i of jpegFiles becomes page i + 1. The picture files must stay in place until this
// returns, since they are read in zip_close. why may be null and is written only on failure.
bool writeDocx(const QString &path, const std::vector<QString> &jpegFiles, QString *why)
{
    Target target(path);
    std::vector<std::unique_ptr<PageFile>> pages;
    // Looks for the most telling cause first: the document's file, then the pages in order, and
    // libzip's own error only if none of them left words.
    const auto fail = [&](zip_error_t *error) {
        QString reason = target.failure();
        for (size_t i = 0; i < pages.size() && reason.isEmpty(); ++i)
            reason = pages[i]->failure();
        if (reason.isEmpty())
            reason = archiveFailure(error);
        if (why)
            *why = u"No se puede escribir el archivo %1. "_s.arg(QDir::toNativeSeparators(path)) + reason;
        return false;
    };

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *file = target.source(&error);
    zip_t *za = file ? zip_open_from_source(file, ZIP_CREATE | ZIP_TRUNCATE, &error) : nullptr;
    if (!za) {
        // zip_open_from_source takes over the source only when it succeeds; after a failure it is
        // still ours to free.
        if (file)
            zip_source_free(file);
        fail(&error);
        zip_error_fini(&error);
        return false;
    }
    // From here on errors are kept in the archive and read with zip_get_error.
    zip_error_fini(&error);

    // The texts live until zip_close reads them.
    std::vector<QByteArray> texts = {contentTypes(), packageRels(), document(jpegFiles.size()),
                                     documentRels(jpegFiles.size())};
    // Paired by index with texts, so both lists must keep the same order.
    const char *names[] = {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/_rels/document.xml.rels"};
    bool ok = true;
    auto add = [&](const char *name, zip_source_t *src, bool store) {
        if (!ok)
            return;
        const zip_int64_t idx = src ? zip_file_add(za, name, src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            // The archive owns a source only once zip_file_add has accepted it.
            if (src)
                zip_source_free(src);
            ok = false;
            return;
        }
        zip_set_file_compression(za, zip_uint64_t(idx), store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    };
    // The final 0 tells libzip not to free the buffer, which belongs to texts.
    for (size_t i = 0; i < texts.size(); ++i)
        add(names[i], zip_source_buffer(za, texts[i].constData(), zip_uint64_t(texts[i].size()), 0), false);
    // The pictures are read from their files when the archive is written; they are compressed
    // already.
    for (size_t i = 0; i < jpegFiles.size(); ++i) {
        // libzip keeps the PageFile's address; the unique_ptr holds it steady while the vector
        // grows.
        pages.push_back(std::make_unique<PageFile>(jpegFiles[i], i + 1));
        const QByteArray name = "word/media/pagina" + QByteArray::number(qulonglong(i + 1)) + ".jpeg";
        add(name.constData(), pages.back()->source(za), true);
    }
    // After an entry has failed, zip_close is skipped and nothing is written. A failed zip_close
    // leaves the archive open, so its error is read first and the archive then discarded; a
    // successful one frees it.
    if (!ok || zip_close(za) != 0) {
        fail(zip_get_error(za));
        zip_discard(za);
        return false;
    }
    return true;
}

} // namespace reports
