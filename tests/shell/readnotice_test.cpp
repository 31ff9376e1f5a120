// The start-up notice of a catalogue that could not be read: each reason in its own words, naming
// the file it concerns and what to do.
#include "shell/readnotice.h"

#include <gtest/gtest.h>

#include <QHash>

#include <cerrno>
#include <cstring>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using What = db::ReadFailure::What;

TEST(ReadNotice, EachReasonIsToldAsItselfWithItsFileAndWhatToDo)
{
    const QString file = u"/opt/arcilex/BaseDatos.sqlite"_s;
    const QString cannot = u"No se puede leer la base de datos /opt/arcilex/BaseDatos.sqlite: "_s;
    db::ReadFailure cut(What::CutShort, file);
    cut.bytes = 40960;
    cut.needed = 1318912;
    // Read through -wal, which counts its pages: the size they take is not known.
    db::ReadFailure cutWal(What::CutShort, file);
    cutWal.bytes = 16384;
    db::ReadFailure large(What::TooLarge, file);
    large.bytes = large.needed = 2399997952;
    // A header whose page count SQLite does not trust: only the file's size is known.
    db::ReadFailure largeFile(What::TooLarge, file);
    largeFile.bytes = 3000000000;
    // As large as the program reads, a count SQLite does not trust: its last page made whole passes.
    db::ReadFailure largest(What::TooLarge, file);
    largest.bytes = 2147483136;
    largest.needed = 2147483648;
    // A link that leads nowhere.
    db::ReadFailure dangling(What::Missing, file);
    dangling.target = u"/media/usb/Catalogo.sqlite"_s;
    const QString copyWhole = u"Se cortó al copiarlo o al guardarlo: cópielo de nuevo entero, con los archivos de su mismo "
                              "nombre que lo acompañen (terminados en -journal o -wal)."_s;
    const std::pair<db::ReadFailure, QString> cases[] = {
        {{What::Missing, file},
         u"No existe la base de datos.\r\nEl programa la busca en su carpeta, /opt/arcilex, con el nombre BaseDatos.sqlite: "
         "copie allí el catálogo con ese nombre."_s},
        {dangling,
         u"No existe la base de datos.\r\nEn la carpeta del programa, /opt/arcilex, BaseDatos.sqlite es un enlace a "
         "/media/usb/Catalogo.sqlite, donde no hay nada: copie allí el catálogo, o póngalo en lugar del enlace con el nombre "
         "BaseDatos.sqlite."_s},
        {{What::Folder, file}, u"No existe la base de datos: en su lugar hay una carpeta con el nombre BaseDatos.sqlite."_s},
        {{What::NotAFile, file}, u"No existe la base de datos: BaseDatos.sqlite no es un archivo."_s},
        {{What::NoPermission, file, EACCES},
         cannot + u"su usuario no tiene permiso para leer el archivo. Dele permiso de lectura, a él y a las carpetas donde "
                  "está, o pídalo a quien administra el equipo."_s},
        {{What::Empty, file}, cannot + u"el archivo está vacío. Copie de nuevo el catálogo."_s},
        {{What::NotADatabase, file}, cannot + u"el archivo no es una base de datos de SQLite. Copie en su lugar el catálogo."_s},
        {{What::UnknownFormat, file, 0, u"unsupported file format"_s},
         cannot + u"el archivo tiene un formato de base de datos que SQLite no conoce: lo guardó una versión de SQLite más "
                  "moderna que la del programa, o está dañado. Copie de nuevo el catálogo, o pida otro a quien se lo dio."_s},
        {cut, cannot + u"el archivo está incompleto: tiene 40.960 bytes y debería tener 1.318.912. "_s + copyWhole},
        {cutWal, cannot + u"el archivo está incompleto: tiene 16.384 bytes y le faltan páginas de la base de datos. "_s + copyWhole},
        {large, cannot + u"es más grande de lo que el programa puede leer: sus páginas ocupan 2.399.997.952 bytes, y el "
                          "programa lee bases de datos de hasta 2.147.483.136. Compruebe que es el catálogo del programa, "
                          "o cópielo de nuevo."_s},
        {largeFile, cannot + u"es más grande de lo que el programa puede leer: tiene 3.000.000.000 bytes, y el programa lee "
                              "bases de datos de hasta 2.147.483.136. Compruebe que es el catálogo del programa, o cópielo "
                              "de nuevo."_s},
        {largest, cannot + u"es más grande de lo que el programa puede leer: sus páginas ocupan 2.147.483.648 bytes, y el "
                            "programa lee bases de datos de hasta 2.147.483.136. Compruebe que es el catálogo del programa, "
                            "o cópielo de nuevo."_s},
        {{What::DiskError, file, ELOOP},
         cannot + u"el sistema no ha dejado leer el archivo: su ruta pasa por un enlace que lleva a sí mismo, o por "
                  "enlaces que llevan unos a otros en círculo."_s},
        {{What::DiskError, file, ENOEXEC}, cannot + u"el sistema no ha dejado leer el archivo."_s},
        {{What::DiskError, file, EIO},
         cannot + u"el sistema no ha dejado leer el archivo: el disco ha fallado al leerlo: puede estar dañado, o haberse "
                  "desconectado."_s},
        {{What::Damaged, file, 0, u"Page 4: btreeInitPage() returns error code 11"_s},
         cannot + u"el archivo está dañado. Copie de nuevo el catálogo, o pida uno sin daños a quien se lo dio."_s},
        {{What::Locked, file}, cannot + u"otro programa tiene la base de datos bloqueada; inténtelo de nuevo."_s},
        {{What::BeingWritten, file}, cannot + u"otro programa está escribiendo el archivo; inténtelo de nuevo."_s},
        {{What::NoMemory, file}, cannot + u"no hay memoria suficiente para leerla. Cierre otros programas e inténtelo de nuevo."_s},
        {{What::Unreadable, file, 0, u"out of memory"_s},
         cannot + u"SQLite no ha podido leerla. Copie de nuevo el catálogo, o pida otro a quien se lo dio."_s},
        {{What::SideNotAFile, file + u"-journal"_s},
         cannot + u"junto a ella hay algo con el nombre BaseDatos.sqlite-journal que no es un archivo (una tubería o una "
                  "carpeta, por ejemplo); con ese nombre SQLite lee el archivo donde guarda cómo deshacer un cambio que un "
                  "programa dejó a medio guardar. Quítelo de la carpeta."_s},
        {{What::SideNoPermission, file + u"-wal"_s, EACCES},
         cannot + u"su usuario no tiene permiso para leer BaseDatos.sqlite-wal, el archivo donde SQLite guarda los cambios "
                  "que aún no ha pasado a la base de datos. Dé a su usuario permiso de lectura sobre ese archivo, o pídaselo "
                  "a quien administra el equipo."_s},
        // What taking it away costs: a -journal of SQLite's that was damaged undoes a change.
        {{What::SideNotSQLite, file + u"-journal"_s},
         cannot + u"junto a ella hay un archivo BaseDatos.sqlite-journal que no es de SQLite, aunque con ese nombre SQLite "
                  "lee el archivo donde guarda cómo deshacer un cambio que un programa dejó a medio guardar. Si es un archivo "
                  "suyo, guárdelo en otra carpeta. Si llegó con el catálogo, puede ser ese archivo dañado, y sin él la base de "
                  "datos se leería con el cambio a medias: copie de nuevo el catálogo junto con los archivos que lo "
                  "acompañan."_s},
        {{What::SideDamaged, file + u"-journal"_s},
         cannot + u"BaseDatos.sqlite-journal, el archivo donde SQLite guarda cómo deshacer un cambio que un programa dejó "
                  "a medio guardar, está dañado: dice que la base de datos tenía más páginas de las que guardan él y la base "
                  "de datos. Copie de nuevo el catálogo junto con los archivos que lo acompañan, o ábralo una vez con el "
                  "programa que lo guardó."_s},
        {{What::SideMismatch, file + u"-wal"_s},
         cannot + u"BaseDatos.sqlite-wal, el archivo donde SQLite guarda los cambios que aún no ha pasado a la base de "
                  "datos, tiene páginas de otro tamaño que las de la base de datos: no es de ella. Copie de nuevo el catálogo "
                  "junto con los archivos que lo acompañan."_s},
        // The system's error of a side file names that file for what it is, not as a database.
        {{What::SideDiskError, file + u"-journal"_s, EIO},
         cannot + u"el sistema no ha dejado leer BaseDatos.sqlite-journal, el archivo donde SQLite guarda cómo deshacer un "
                  "cambio que un programa dejó a medio guardar: el disco ha fallado al leerlo: puede estar dañado, o "
                  "haberse desconectado."_s},
        {{What::SideDiskError, file + u"-wal"_s},
         cannot + u"el sistema no ha dejado leer BaseDatos.sqlite-wal, el archivo donde SQLite guarda los cambios que aún "
                  "no ha pasado a la base de datos."_s},
    };
    for (const auto &[failure, expected] : cases) {
        SCOPED_TRACE(db::nameOf(failure.what));
        EXPECT_EQ(shell::readNotice(failure).toStdString(), expected.toStdString());
    }
    // The changes waiting in -wal were saved: never told as half-saved.
    EXPECT_FALSE(shell::readNotice({What::SideNoPermission, file + u"-wal"_s}).contains(u"medio guardar"_s));
}

// A catalogue reached through a link is named with the file it leads to, beside which lie the files
// of its name to copy with it.
TEST(ReadNotice, ACatalogueThroughALinkIsNamedWithTheFileItLeadsTo)
{
    db::ReadFailure cut(What::CutShort, u"/opt/arcilex/BaseDatos.sqlite"_s);
    cut.target = u"/media/catalogos/Calmuro 2024.sqlite"_s;
    cut.bytes = 40960;
    cut.needed = 1318912;
    EXPECT_EQ(shell::readNotice(cut).toStdString(),
              u"No se puede leer la base de datos /opt/arcilex/BaseDatos.sqlite, un enlace a /media/catalogos/Calmuro "
              "2024.sqlite: el archivo está incompleto: tiene 40.960 bytes y debería tener 1.318.912. Se cortó al copiarlo o "
              "al guardarlo: cópielo de nuevo entero, con los archivos de su mismo nombre que lo acompañen en "
              "/media/catalogos (terminados en -journal o -wal)."_s.toStdString());
    db::ReadFailure damaged(What::Damaged, cut.file);
    damaged.target = cut.target;
    EXPECT_TRUE(shell::readNotice(damaged).startsWith(u"No se puede leer la base de datos /opt/arcilex/BaseDatos.sqlite, un "
                                                      "enlace a /media/catalogos/Calmuro 2024.sqlite"_s));
}

// A -journal or -wal that SQLite reads holds what the catalogue is made of: a half-saved change's
// undo, or changes saved and waiting. Whatever keeps the read from it, no notice asks to remove,
// move, rename or empty it; a copy cut short beside it is copied again with it.
TEST(ReadNotice, NoNoticeAsksToTakeAwayASideFileSQLiteReads)
{
    const QString file = u"/opt/arcilex/BaseDatos.sqlite"_s;
    const QStringList takeAway = {u"quít"_s, u"quite"_s, u"borr"_s, u"elimin"_s, u"vacíe"_s, u"nombre"_s, u"otra carpeta"_s,
                                  u"mueva"_s, u"sin él"_s};
    for (const QString &side : {u"-journal"_s, u"-wal"_s}) {
        for (const auto &[what, error] : {std::pair{What::SideDamaged, 0}, std::pair{What::SideDiskError, EIO},
                                          std::pair{What::SideNoPermission, EACCES}, std::pair{What::SideMismatch, 0}}) {
            const QString notice = shell::readNotice({what, file + side, error});
            SCOPED_TRACE(notice.toStdString());
            for (const QString &words : takeAway)
                EXPECT_FALSE(notice.contains(words, Qt::CaseInsensitive)) << words.toStdString();
        }
    }
    db::ReadFailure cut(What::CutShort, file);
    cut.bytes = 8192;
    EXPECT_TRUE(shell::readNotice(cut).contains(u"con los archivos de su mismo nombre que lo acompañen"_s));
}

// Every reason the system can give for a read it refused is told in Spanish, each its own; the
// system's words (in English, or the language of its settings) are not in the notice. Errors that
// mean the same to the user share their words.
TEST(ReadNotice, WhatTheSystemSaysIsToldInSpanish)
{
    const QString file = u"/opt/arcilex/BaseDatos.sqlite"_s;
    const QString bare = shell::readNotice({What::DiskError, file});
    const std::vector<std::vector<int>> alike = {{ELOOP}, {ENAMETOOLONG}, {EIO}, {EFBIG, EOVERFLOW}, {ENXIO, ENODEV},
                                                 {ESTALE}, {EMFILE, ENFILE}, {ENOMEM}, {EBUSY}, {ETIMEDOUT},
                                                 {EINTR, EAGAIN}, {EACCES, EPERM}, {ENOENT}, {ENOTDIR}, {EISDIR}};
    QHash<QString, size_t> groupOf; // each notice, by the group of errors that tells it
    for (size_t group = 0; group < alike.size(); ++group) {
        const QString first = shell::readNotice({What::DiskError, file, alike[group].front()});
        for (const int error : alike[group]) {
            SCOPED_TRACE(std::strerror(error));
            const QString notice = shell::readNotice({What::DiskError, file, error});
            EXPECT_NE(notice, bare) << "a reason of its own";
            EXPECT_FALSE(notice.contains(QString::fromLocal8Bit(std::strerror(error)), Qt::CaseInsensitive)) << notice.toStdString();
            EXPECT_FALSE(notice.contains(u'('));
            EXPECT_EQ(notice, first);
            EXPECT_EQ(groupOf.value(notice, group), group) << notice.toStdString();
            groupOf.insert(notice, group);
        }
    }
}
