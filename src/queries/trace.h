#pragma once

// The trace file of the checks, written only while the main window's Debuger is on.

#include <QString>
#include <QStringList>

namespace queries {

// Appends one block to z_comprobaciones.txt in the program folder: every line followed by CR LF.
// The file is opened for this block and closed again. A file that cannot be written raises
// ui::Error.
void appendTrace(const QStringList &lines);

// "45; 46; 0; 0; ": elements first..last of a list, each followed by "; ".
template<class List>
QString traceList(const List &list, int first, int last)
{
    QString out;
    for (int i = first; i <= last; ++i)
        out += QString::number(list[std::size_t(i)]) + QStringLiteral("; ");
    return out;
}

} // namespace queries
