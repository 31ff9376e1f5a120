// The start-up check of the picture tree: a picture file that is there but cannot be read is a
// damaged installation, told once. A missing one is not told: the program goes without it.

#include "pictures/pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>

using namespace Qt::Literals::StringLiterals;

namespace pictures {

namespace {

// The notice lists this many files; the rest are counted.
constexpr int listed = 6;

// What is wrong with the picture file, as a sentence naming it; empty when it reads.
QString whatIsWrong(const QFileInfo &file, const QString &shown)
{
    if (file.size() == 0)
        return u"La imagen %1 está vacía."_s.arg(shown);
    QImageReader reader(file.filePath());
    reader.setDecideFormatFromContent(true);
    if (reader.canRead() && reader.size().isValid())
        return {};
    if (QFile probe(file.filePath()); !probe.open(QIODevice::ReadOnly))
        return u"No hay permiso para leer la imagen %1."_s.arg(shown);
    return u"La imagen %1 está dañada."_s.arg(shown);
}

} // namespace

QStringList unreadablePictures(const QString &programFolder)
{
    const QDir program(programFolder);
    const QString pictures = program.filePath(u"Imagenes"_s);
    // The report's page pictures are told by the export that reads them.
    const QString reportPages = QDir(pictures).filePath(u"Informes"_s) + u'/';
    QStringList files;
    QDirIterator it(pictures, {u"*.jpg"_s, u"*.gif"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (const QString file = it.next(); !file.startsWith(reportPages))
            files << file;
    files.sort();
    QStringList told;
    for (const QString &file : files)
        if (const QString wrong = whatIsWrong(QFileInfo(file), QDir::toNativeSeparators(program.relativeFilePath(file)));
            !wrong.isEmpty())
            told << wrong;
    return told;
}

QString unreadablePicturesNotice(const QStringList &told)
{
    if (told.isEmpty())
        return {};
    QString text = u"Algunas imágenes de la carpeta del programa no se pueden leer:"_s;
    for (qsizetype i = 0; i < told.size() && i < listed; ++i)
        text += u"\r\n"_s + told[i];
    if (const qsizetype more = told.size() - listed; more == 1)
        text += u"\r\n… y otra imagen más."_s;
    else if (more > 1)
        text += u"\r\n… y otras %1 imágenes."_s.arg(more);
    return text + u"\r\nLa instalación está dañada: vuelva a instalar el programa.\r\nLa aplicación continúa adelante."_s;
}

} // namespace pictures
