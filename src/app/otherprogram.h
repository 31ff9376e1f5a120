#pragma once

// Another program at work on the catalogue while a walk runs (the walks' `catalogue` lines): it
// holds the file's write lock, as a catalogue editor saving its changes does, writes over the file
// in place (another catalogue, nothing, half of it) or deletes it, and puts it back. It works on a
// copy of the program folder's catalogue, in a program folder of its own, never on the program
// folder's.

#include <QString>
#include <QTemporaryDir>

struct sqlite3;

namespace walk {

class OtherProgram
{
public:
    // Makes the program folder one of its own: a copy of the catalogue of the program folder
    // set now, beside its pictures and manual.
    OtherProgram();
    // Lets the file go and gives the program folder back.
    ~OtherProgram();
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    // Empty once the folder is made; otherwise why not.
    QString error() const { return m_error; }

    // "lock" and "unlock" the file's write lock; "replace" another catalogue (the sample with other
    // values) written over it, "empty" it emptied, "cut" it cut to half its size, "delete" it
    // deleted, "restore" the catalogue the program started with written back. Empty when done,
    // otherwise why not.
    QString act(const QString &what);

    // Whether the file is locked; whether it holds other than what the program started with.
    bool locked() const { return m_lock != nullptr; }
    bool changed() const { return m_changed; }

    // The verbs of act().
    static bool knows(const QString &what);

private:
    QString overwrite(const QByteArray &bytes);

    QTemporaryDir m_folder;
    QByteArray m_previous; // the program folder before, by its bytes
    QString m_path;        // the catalogue
    QByteArray m_original;
    QString m_error;
    sqlite3 *m_lock = nullptr;
    bool m_changed = false;
};

} // namespace walk
