/*
 * Turns a failed read of the database into one Spanish notice that tells the user what is wrong
 * and often what to do about it. The kind of failure picks the sentence; the paths, sizes and
 * system error carried with it fill the gaps. A failure of the catalogue itself is worded around
 * its path and the target of its link, while one of a side file is worded around the database it
 * sits beside. The helpers supply fragments, not whole notices, and nothing is kept between calls.
 */
#include "shell/readnotice.h"

#include "platform/db/filestate.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// What SQLite keeps in a side file, by its name.
QString keptIn(const QString &file)
{
    // The descriptions are noun phrases without a capital or a full stop, because callers set them
    // after the file's name and a comma, or after "SQLite lee".
    if (file.endsWith(db::read::journalSuffix))
        return u"el archivo donde SQLite guarda cómo deshacer un cambio que un programa dejó a medio guardar"_s;
    if (file.endsWith(db::read::walSuffix))
        return u"el archivo donde SQLite guarda los cambios que aún no ha pasado a la base de datos"_s;
    // A name with neither suffix gets a description that claims nothing about what the file holds.
    return u"un archivo que SQLite lee con ella"_s;
}

// A count of bytes with a point between thousands: "40.960".
QString bytes(qint64 n)
{
    QString digits = QString::number(n);
    // Works from the right, so an insertion never shifts the positions still to visit: 1234567
    // becomes 1234.567 at 4, then 1.234.567 at 1, and stops at -2. The digit test keeps a point
    // from following a minus sign: -123456 gives -123.456.
    for (qsizetype at = digits.size() - 3; at > 0 && digits.at(at - 1).isDigit(); at -= 3)
        digits.insert(at, u'.');
    return digits;
}

// Why the system did not let the file be read, in the user's words, for each error a read can meet;
// nothing for one it does not name (its own words go to the standard error only).
QString systemReason(int error)
{
    // Each reason follows a colon and lacks its final full stop, which the caller adds, even where
    // the reason holds two sentences.
    switch (error) {
    case ELOOP: return u"su ruta pasa por un enlace que lleva a sí mismo, o por enlaces que llevan unos a otros en círculo"_s;
    case ENAMETOOLONG: return u"su ruta, o uno de sus nombres, es más larga de lo que admite el sistema"_s;
    case EIO: return u"el disco ha fallado al leerlo: puede estar dañado, o haberse desconectado"_s;
    case EFBIG:
    case EOVERFLOW: return u"es más grande de lo que el sistema deja leer"_s;
    case ENXIO:
    case ENODEV: return u"el disco o el dispositivo donde está no existe o no está conectado"_s;
    case ESTALE: return u"está en una carpeta de red que ya no lo ofrece: vuelva a conectarla"_s;
    case EMFILE:
    case ENFILE: return u"hay demasiados archivos abiertos. Cierre otros programas e inténtelo de nuevo"_s;
    case ENOMEM: return u"no hay memoria suficiente. Cierre otros programas e inténtelo de nuevo"_s;
    case EBUSY: return u"el archivo o su disco están ocupados; inténtelo de nuevo"_s;
    case ETIMEDOUT: return u"el disco o la carpeta de red donde está no ha respondido a tiempo; inténtelo de nuevo"_s;
    case EINTR:
    case EAGAIN: return u"la lectura se ha interrumpido; inténtelo de nuevo"_s;
    // Refused permission also has failure kinds of its own in readNotice; this wording serves when
    // it arrives as the system error of a disk failure.
    case EACCES:
    case EPERM: return u"no da permiso para leerlo"_s;
    case ENOENT: return u"el archivo ha dejado de estar donde estaba mientras se leía; inténtelo de nuevo"_s;
    case ENOTDIR: return u"una parte de su ruta no es una carpeta"_s;
    case EISDIR: return u"es una carpeta"_s;
    // The empty string is a signal: the disk error cases test for it and then use a sentence that
    // gives no reason.
    default: return {};
    }
}

} // namespace

// Builds the notice from the failure alone, without touching the disk: QFileInfo serves here only
// to split paths into folder and name.
QString readNotice(const db::ReadFailure &failure)
{
    using What = db::ReadFailure::What;
    const QString path = QDir::toNativeSeparators(failure.file);
    const QString name = QFileInfo(failure.file).fileName();
    // Empty when the file was not reached through a link; the wordings below branch on that.
    const QString target = QDir::toNativeSeparators(failure.target);
    // A catalogue reached through a link is the file it leads to, beside which SQLite keeps its files.
    const QString catalogue = target.isEmpty() ? path : u"%1, un enlace a %2"_s.arg(path, target);
    // Both values go in through one arg call, which does not scan inserted text again, so a path
    // that contains "%2" stays as it is.
    const auto cannot = [&catalogue](const QString &why) { return u"No se puede leer la base de datos %1: %2"_s.arg(catalogue, why); };
    // A side file is named beside the catalogue, whose path it shares.
    QString beside = failure.file;
    // Strips the side file's suffix to get back the database's path: with -wal, "base.db-wal"
    // gives "base.db". A path without either suffix is left whole.
    for (const QLatin1StringView suffix : {db::read::journalSuffix, db::read::walSuffix}) {
        if (beside.endsWith(suffix))
            beside.chop(suffix.size());
    }
    const auto cannotBeside = [&](const QString &why) {
        return u"No se puede leer la base de datos %1: %2"_s.arg(QDir::toNativeSeparators(beside), why);
    };
    // Has no full stop, since one notice continues it with a comma and another ends it there.
    const QString copyAgain = u"Copie de nuevo el catálogo junto con los archivos que lo acompañan"_s;
    // Every case returns, so only a value that no case lists reaches the general notice after the
    // switch.
    switch (failure.what) {
    case What::Missing: {
        // This is the folder of the link itself, not of its target, because the program looks for
        // the name there.
        const QString folder = QDir::toNativeSeparators(QFileInfo(failure.file).path());
        const QString where =
            target.isEmpty()
                ? u"El programa la busca en su carpeta, %1, con el nombre %2: copie allí el catálogo con ese nombre."_s.arg(folder, name)
                : u"En la carpeta del programa, %1, %2 es un enlace a %3, donde no hay nada: copie allí el catálogo, o "
                  "póngalo en lugar del enlace con el nombre %2."_s.arg(folder, name, target);
        return u"No existe la base de datos.\r\n"_s + where;
    }
    case What::Folder: return u"No existe la base de datos: en su lugar hay una carpeta con el nombre %1."_s.arg(name);
    case What::NotAFile: return u"No existe la base de datos: %1 no es un archivo."_s.arg(name);
    case What::NoPermission:
        return cannot(u"su usuario no tiene permiso para leer el archivo. Dele permiso de lectura, a él y a las carpetas "
                      "donde está, o pídalo a quien administra el equipo."_s);
    case What::Empty: return cannot(u"el archivo está vacío. Copie de nuevo el catálogo."_s);
    case What::NotADatabase:
        return cannot(u"el archivo no es una base de datos de SQLite. Copie en su lugar el catálogo."_s);
    case What::UnknownFormat:
        return cannot(u"el archivo tiene un formato de base de datos que SQLite no conoce: lo guardó una versión de SQLite "
                      "más moderna que la del programa, o está dañado. Copie de nuevo el catálogo, o pida otro a quien se "
                      "lo dio."_s);
    case What::CutShort: {
        // A negative size means it is not known. With bytes 40960 and needed 81920 the text is ":
        // tiene 40.960 bytes y debería tener 81.920"; with needed negative it says only that pages
        // are missing; with bytes negative it is empty and the sentence closes after "incompleto".
        const QString figures = failure.bytes < 0     ? QString()
                                : failure.needed >= 0 ? u": tiene %1 bytes y debería tener %2"_s.arg(bytes(failure.bytes), bytes(failure.needed))
                                                      : u": tiene %1 bytes y le faltan páginas de la base de datos"_s.arg(bytes(failure.bytes));
        // The files of its name lie beside the file a link leads to.
        const QString there = target.isEmpty() ? QString() : u" en %1"_s.arg(QDir::toNativeSeparators(QFileInfo(failure.target).path()));
        return cannot(u"el archivo está incompleto%1. Se cortó al copiarlo o al guardarlo: cópielo de nuevo entero, con los "
                      "archivos de su mismo nombre que lo acompañen%2 (terminados en -journal o -wal)."_s.arg(figures, there));
    }
    case What::TooLarge: {
        // The space the pages take is preferred when known; otherwise the file's own size is
        // given, and either is set against the same limit.
        const QString size = failure.needed >= 0 ? u"sus páginas ocupan %1 bytes"_s.arg(bytes(failure.needed))
                                                 : u"tiene %1 bytes"_s.arg(bytes(failure.bytes));
        return cannot(u"es más grande de lo que el programa puede leer: %1, y el programa lee bases de datos de hasta %2. "
                      "Compruebe que es el catálogo del programa, o cópielo de nuevo."_s
                          .arg(size, bytes(db::largestCatalogue)));
    }
    case What::Damaged:
        return cannot(u"el archivo está dañado. Copie de nuevo el catálogo, o pida uno sin daños a quien se lo dio."_s);
    case What::Locked: return cannot(u"otro programa tiene la base de datos bloqueada; inténtelo de nuevo."_s);
    case What::BeingWritten: return cannot(u"otro programa está escribiendo el archivo; inténtelo de nuevo."_s);
    case What::DiskError: {
        // The system's error code is turned into words here; the number itself is not shown to the
        // user.
        const QString reason = systemReason(failure.systemError);
        return cannot(reason.isEmpty() ? u"el sistema no ha dejado leer el archivo."_s
                                       : u"el sistema no ha dejado leer el archivo: %1."_s.arg(reason));
    }
    case What::NoMemory: return cannot(u"no hay memoria suficiente para leerla. Cierre otros programas e inténtelo de nuevo."_s);
    case What::Unreadable:
        return cannot(u"SQLite no ha podido leerla. Copie de nuevo el catálogo, o pida otro a quien se lo dio."_s);
    // The sentence already has SQLite as its subject, so the name is cut from the description:
    // "SQLite lee el archivo donde guarda…". This depends on keptIn using the exact words "SQLite
    // guarda"; a description without them passes unchanged.
    case What::SideNotAFile:
        return cannotBeside(u"junto a ella hay algo con el nombre %1 que no es un archivo (una tubería o una carpeta, "
                            "por ejemplo); con ese nombre SQLite lee %2. Quítelo de la carpeta."_s
                                .arg(name, keptIn(name).replace(u"SQLite guarda"_s, u"guarda"_s)));
    case What::SideNoPermission:
        return cannotBeside(u"su usuario no tiene permiso para leer %1, %2. Dé a su usuario permiso de lectura sobre "
                            "ese archivo, o pídaselo a quien administra el equipo."_s.arg(name, keptIn(name)));
    case What::SideNotSQLite:
        // SQLite reads a -wal that is not its own as holding nothing; only a -journal is told so. Taken
        // away, a -journal of SQLite's that was damaged would leave a change half-saved.
        return cannotBeside(u"junto a ella hay un archivo %1 que no es de SQLite, aunque con ese nombre SQLite lee %2. Si "
                            "es un archivo suyo, guárdelo en otra carpeta. Si llegó con el catálogo, puede ser ese archivo "
                            "dañado, y sin él la base de datos se leería con el cambio a medias: copie de nuevo el "
                            "catálogo junto con los archivos que lo acompañan."_s
                                .arg(name, keptIn(name).replace(u"SQLite guarda"_s, u"guarda"_s)));
    // The description stands between commas after the name, and the advice to copy again opens the
    // second sentence, hence its capital letter.
    case What::SideDamaged:
        return cannotBeside(u"%1, %2, está dañado: dice que la base de datos tenía más páginas de las que guardan él y "
                            "la base de datos. %3, o ábralo una vez con el programa que lo guardó."_s
                                .arg(name, keptIn(name), copyAgain));
    case What::SideMismatch:
        return cannotBeside(u"%1, %2, tiene páginas de otro tamaño que las de la base de datos: no es de ella. %3."_s
                                .arg(name, keptIn(name), copyAgain));
    case What::SideDiskError: {
        const QString reason = systemReason(failure.systemError);
        // Name and description are joined first so that both wordings below, with a reason or
        // without, take them as a single value.
        const QString which = u"%1, %2"_s.arg(name, keptIn(name));
        return cannotBeside(reason.isEmpty() ? u"el sistema no ha dejado leer %1."_s.arg(which)
                                             : u"el sistema no ha dejado leer %1: %2."_s.arg(which, reason));
    }
    }
    // Gives the path alone, with no cause, so that a kind not handled above still yields a notice.
    return u"No se puede leer la base de datos %1."_s.arg(path);
}

} // namespace shell
