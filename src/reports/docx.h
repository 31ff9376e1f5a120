#pragma once

// A .docx document of full-page pictures: A4 portrait, no margins, one JPEG page picture per
// page, nothing after the last one.

#include <QString>

#include <vector>

namespace reports {

// Writes the document from the JPEG files of its pages, in order; false with a reason (in
// Spanish) when it cannot be written. The file appears only once it is whole.
bool writeDocx(const QString &path, const std::vector<QString> &jpegFiles, QString *why);

} // namespace reports
