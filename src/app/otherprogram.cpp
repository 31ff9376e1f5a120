/*
 * Plays another program that interferes with the catalogue while this one uses it. The constructor
 * copies the catalogue into a temporary folder and makes that the program folder; act() then
 * locks, overwrites, deletes or restores the copy by a verb, and the destructor puts the former
 * folder back. Contents are derived from the bytes read at the start, so the real catalogue is
 * only read. An empty string means success; an error from the constructor is kept and answers
 * every later act().
 */
#include "app/otherprogram.h"

#include "platform/desktop/desktop.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace walk {

namespace {

const QString catalogueName = QStringLiteral("BaseDatos.sqlite");

} // namespace

// The former folder is saved before the body runs, since the last statement replaces it. Every
// failure returns earlier and leaves the program folder as it was.
OtherProgram::OtherProgram()
    : m_previous(desktop::programFolder().bytes)
{
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no se puede crear una carpeta temporal");
        return;
    }
    const QDir from(desktop::programFolder().path);
    const QDir to(m_folder.path());
    QFile catalogue(from.filePath(catalogueName));
    if (!catalogue.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("no se puede leer %1").arg(catalogue.fileName());
        return;
    }
    m_original = catalogue.readAll();
    m_path = to.filePath(catalogueName);
    QFile copy(m_path);
    // A short write counts as a failure too, so a truncated copy is not taken for the catalogue.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(m_original) != m_original.size()) {
        m_error = QStringLiteral("no se puede escribir %1").arg(m_path);
        return;
    }
    copy.close();
    // These are linked rather than copied, and a part that does not exist is left out without an
    // error.
    for (const QString &part : {QStringLiteral("Imagenes"), QStringLiteral("Ayuda.pdf")})
        if (QFileInfo::exists(from.filePath(part)))
            QFile::link(from.filePath(part), to.filePath(part));
    desktop::setProgramFolder(m_folder.path());
}

OtherProgram::~OtherProgram()
{
    // The SQLite handle has to be closed here, before the members are destroyed and the temporary
    // folder is removed with the file.
    act(QStringLiteral("unlock"));
    if (m_error.isEmpty())
        desktop::setProgramFolderBytes(m_previous);
}

bool OtherProgram::knows(const QString &what)
{
    // Keep this list in step with the branches of act(): the match is exact, with regard to case.
    static const QStringList verbs = {QStringLiteral("lock"), QStringLiteral("unlock"), QStringLiteral("replace"),
                                      QStringLiteral("empty"), QStringLiteral("cut"),   QStringLiteral("delete"),
                                      QStringLiteral("restore")};
    return verbs.contains(what);
}

QString OtherProgram::overwrite(const QByteArray &bytes)
{
    // In place, as a copy over the file does.
    QFile file(m_path);
    // Truncating first means shorter contents leave no old tail, and empty contents leave a file
    // of zero bytes. A deleted file is created again, which lets restore work after delete.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QStringLiteral("no se puede escribir %1").arg(m_path);
    return {};
}

QString OtherProgram::act(const QString &what)
{
    if (!m_error.isEmpty())
        return m_error;
    if (what == QStringLiteral("lock")) {
        // The handle is set only while the lock is held, so a second lock changes nothing.
        if (m_lock)
            return {};
        // EXCLUSIVE takes the lock at once; a plain BEGIN would wait for the first statement that
        // needs it.
        if (sqlite3_open_v2(m_path.toUtf8().constData(), &m_lock, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
            || sqlite3_exec(m_lock, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            // The message belongs to the handle, so it is copied before the close. A failed open
            // can leave a handle as well, which needs closing all the same.
            const QString why = QString::fromUtf8(sqlite3_errmsg(m_lock));
            sqlite3_close(m_lock);
            m_lock = nullptr;
            return QStringLiteral("no se puede bloquear la base de datos: %1").arg(why);
        }
        return {};
    }
    if (what == QStringLiteral("unlock")) {
        if (m_lock) {
            sqlite3_exec(m_lock, "ROLLBACK", nullptr, nullptr, nullptr); // nothing was written
            sqlite3_close(m_lock);
            m_lock = nullptr;
        }
        return {};
    }
    if (what == QStringLiteral("restore")) {
        m_changed = false;
        return overwrite(m_original);
    }
    if (what == QStringLiteral("empty")) {
        m_changed = true;
        return overwrite({});
    }
    if (what == QStringLiteral("cut")) {
        m_changed = true;
        // Whole-number division: of 8193 bytes the first 4096 stay.
        return overwrite(m_original.left(m_original.size() / 2));
    }
    if (what == QStringLiteral("delete")) {
        // Our own handle must not keep the file open while it is removed.
        act(QStringLiteral("unlock"));
        m_changed = true;
        // A file that is already gone counts as deleted.
        if (QFileInfo::exists(m_path) && !QFile::remove(m_path))
            return QStringLiteral("no se puede borrar %1").arg(m_path);
        return {};
    }
    if (what == QStringLiteral("replace")) {
        // The sample with other values: a catalogue of its own, as a manufacturer's next edition.
        const QString other = QDir(m_folder.path()).filePath(QStringLiteral("Otra.sqlite"));
        // Made at the first replace and kept beside the copy for later ones.
        if (!QFileInfo::exists(other)) {
            QFile copy(other);
            sqlite3 *db = nullptr;
            const bool made = copy.open(QIODevice::WriteOnly) && copy.write(m_original) == m_original.size();
            // Closed so that the buffered bytes are on disk before SQLite opens the file.
            copy.close();
            const bool changed = made && sqlite3_open_v2(other.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                                 && sqlite3_exec(db, "UPDATE Descripciones_Fachadas SET RA_completa_Media = RA_completa_Media + 1",
                                                 nullptr, nullptr, nullptr)
                                        == SQLITE_OK;
            // If the copy could not be written, db is still null, and closing null does nothing.
            sqlite3_close(db);
            if (!changed) {
                // A half-made file left here would pass the exists test next time and be used as
                // finished.
                QFile::remove(other);
                return QStringLiteral("no se puede hacer otra base de datos");
            }
        }
        QFile file(other);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("no se puede leer %1").arg(other);
        m_changed = true;
        return overwrite(file.readAll());
    }
    return QStringLiteral("acción desconocida sobre la base de datos: %1").arg(what);
}

} // namespace walk
