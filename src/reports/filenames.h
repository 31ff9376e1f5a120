#pragma once

// The names of the files an export writes: the document named after the project, the bitmaps
// after the name chosen in the save dialog. Names never start with a dot (a hidden file) and
// are cut to what the folder's file system holds, counted in UTF-8 bytes.

#include <QString>
#include <QStringList>

namespace reports {

// The text cut to at most that many UTF-8 bytes, between two characters as the reader sees them.
QString cutToBytes(const QString &text, int bytes);

// The document's name before " (n)" and ".docx": the characters no file name can hold replaced,
// no blank or dot at either end, room left for " (n)", ".docx" and the writer's temporary
// ending within longestName bytes; "Informe" when nothing is left.
QString documentBaseName(const QString &project, int longestName);

// The first path folder/base.docx, folder/base (2).docx, ... that does not exist yet.
QString newDocumentPath(const QString &folder, const QString &base);

// The base path of the bitmaps from the name chosen in the save dialog, without its ".bmp": its
// file name loses its leading dots ("Informe" when nothing is left) and is cut so that a page
// number and ".bmp.part" fit within longestName bytes.
QString bitmapBase(const QString &chosen, int longestName);

// The page numbers past `last` of the bitmaps the folder of a base path holds under its name, as an
// export names its pages (base, the number without leading zeros, ".bmp"), from the lowest.
QStringList bitmapPagesPast(const QString &base, int last);

} // namespace reports
