#include "shell/readnotice.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// What SQLite keeps in a side file, by its name.
QString keptIn(const QString &file)
{
    if (file.endsWith(u"-journal"_s))
        return u"el archivo donde SQLite guarda cómo deshacer un cambio que un programa dejó a medio guardar"_s;
    if (file.endsWith(u"-wal"_s))
        return u"el archivo donde SQLite guarda los cambios que aún no ha pasado a la base de datos"_s;
    return u"un archivo que SQLite lee con ella"_s;
}

// A count of bytes with a point between thousands: "40.960".
QString bytes(qint64 n)
{
    QString digits = QString::number(n);
    for (qsizetype at = digits.size() - 3; at > 0 && digits.at(at - 1).isDigit(); at -= 3)
        digits.insert(at, u'.');
    return digits;
}

} // namespace

QString readNotice(const db::ReadFailure &failure)
{
    using What = db::ReadFailure::What;
    const QString path = QDir::toNativeSeparators(failure.file);
    const QString name = QFileInfo(failure.file).fileName();
    const auto cannot = [&path](const QString &why) { return u"No se puede leer la base de datos %1: %2"_s.arg(path, why); };
    // A side file is named beside the catalogue, whose path it shares.
    QString catalogue = failure.file;
    for (const QString &suffix : {u"-journal"_s, u"-wal"_s}) {
        if (catalogue.endsWith(suffix))
            catalogue.chop(suffix.size());
    }
    const auto cannotBeside = [&](const QString &why) {
        return u"No se puede leer la base de datos %1: %2"_s.arg(QDir::toNativeSeparators(catalogue), why);
    };
    switch (failure.what) {
    case What::Missing: return u"No existe la base de datos."_s;
    case What::Folder: return u"No existe la base de datos: en su lugar hay una carpeta con el nombre %1."_s.arg(name);
    case What::NotAFile: return u"No existe la base de datos: %1 no es un archivo."_s.arg(name);
    case What::NoPermission:
        return cannot(u"su usuario no tiene permiso para leer el archivo. Dele permiso de lectura, a él y a las carpetas "
                      "donde está, o pídalo a quien administra el equipo."_s);
    case What::Empty: return cannot(u"el archivo está vacío. Copie de nuevo el catálogo."_s);
    case What::NotADatabase:
        return cannot(u"el archivo no es una base de datos de SQLite. Copie en su lugar el catálogo."_s);
    case What::CutShort:
        return cannot(u"el archivo está incompleto: tiene %1 bytes y debería tener %2. Se cortó al copiarlo o al "
                      "guardarlo: cópielo de nuevo entero."_s.arg(bytes(failure.bytes), bytes(failure.needed)));
    case What::Damaged:
        return cannot(u"el archivo está dañado. Copie de nuevo el catálogo, o pida uno sin daños a quien se lo dio."_s);
    case What::Locked: return cannot(u"otro programa tiene la base de datos bloqueada; inténtelo de nuevo."_s);
    case What::BeingWritten: return cannot(u"otro programa está escribiendo el archivo; inténtelo de nuevo."_s);
    case What::DiskError:
        return cannot(failure.systemError
                          ? u"el sistema no ha dejado leer el archivo (%1)."_s.arg(QString::fromLocal8Bit(std::strerror(failure.systemError)))
                          : u"el sistema no ha dejado leer el archivo."_s);
    case What::NoMemory: return cannot(u"no hay memoria suficiente para leerla. Cierre otros programas e inténtelo de nuevo."_s);
    case What::Unreadable: return u"No se puede leer la base de datos %1."_s.arg(path);
    case What::SideNotAFile:
        return cannotBeside(u"junto a ella hay algo con el nombre %1 que no es un archivo (una tubería o una carpeta, "
                            "por ejemplo); con ese nombre SQLite lee %2. Quítelo de la carpeta."_s
                                .arg(name, keptIn(name).replace(u"SQLite guarda"_s, u"guarda"_s)));
    case What::SideNoPermission:
        return cannotBeside(u"su usuario no tiene permiso para leer %1, %2. Dé a su usuario permiso de lectura sobre "
                            "ese archivo, o pídaselo a quien administra el equipo."_s.arg(name, keptIn(name)));
    case What::SideNotSQLite:
        return cannotBeside(u"junto a ella hay un archivo %1 que no es de SQLite, aunque SQLite lee con ese nombre %2. "
                            "Quítelo de la carpeta."_s.arg(name, keptIn(name).replace(u"SQLite guarda"_s, u"guarda"_s)));
    case What::SideDamaged:
        return cannotBeside(u"%1, %2, está dañado: dice que la base de datos tenía más páginas de las que guardan él y "
                            "la base de datos. Copie de nuevo el catálogo y quite ese archivo de la carpeta."_s
                                .arg(name, keptIn(name)));
    }
    return u"No se puede leer la base de datos %1."_s.arg(path);
}

} // namespace shell
