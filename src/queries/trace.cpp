/*
 * Joins the lines into one UTF-8 block in memory and appends it with a single write, throwing when
 * the open or the write fails.
 */
#include "queries/trace.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/control.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace queries {

void appendTrace(const QStringList &lines)
{
    QFile file(desktop::programPath(u"z_comprobaciones.txt"_s));
    // Without the Text flag, Qt leaves the explicit CR LF untranslated.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw ui::Error(u"No se puede escribir el archivo de comprobaciones %1."_s.arg(file.fileName()));
    QByteArray block;
    for (const QString &line : lines)
        block += line.toUtf8() + "\r\n";
    if (file.write(block) != block.size())
        throw ui::Error(u"No se puede escribir el archivo de comprobaciones %1."_s.arg(file.fileName()));
}

} // namespace queries
