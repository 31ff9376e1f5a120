#pragma once

// What the program asks of the desktop: its own folder, the beep, opening a document or a
// web address, the save dialog and yielding to the event loop. Each has a hook that tests set.

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace desktop {

// The program folder: the executable's own folder, unless a test set another. Made once for each
// folder, its names together.
struct ProgramFolder
{
    // As the system names it: its bytes, found from the running executable, which need not be UTF-8
    // (a folder named on an old Windows disk). Empty where the system does not tell it.
    QByteArray bytes;
    // Its name for the user: its bytes as UTF-8, a byte that is not written by its code
    // ("/opt/Arcilex[E1]").
    QString shown;
    // A path the program and the programs it opens files with reach it by: its name, or where a
    // QString cannot hold its name, a path through a handle the program keeps on it while it runs.
    QString path;

    // `path` followed by a relative path written with either separator.
    QString pathTo(const QString &relative) const;
    // `bytes` followed by the relative path; empty where the folder is not known.
    QByteArray bytesTo(const QString &relative) const;
};
const ProgramFolder &programFolder();
void setProgramFolder(const QString &folder); // empty restores the executable's folder
void setProgramFolderBytes(const QByteArray &folder);
// programFolder().pathTo(relative): a file of the program folder.
QString programPath(const QString &relative);

// The system beep. The hook, when set, is called instead of sounding it.
void beep();
void setBeepHook(std::function<void()> hook);
int beepCount(); // beeps since the start or the last reset
void resetBeepCount();

// Opens a document with the system's viewer or a web address in the browser.
// Returns false when the file does not exist or nothing could open it. The desktop's opener
// (xdg-open) may say so only once it ends, with a status other than 0 (3: no program opens that
// kind of file): `notOpened` then runs as tellWhenWaiting runs it, for `window`.
bool openDocument(const QString &path, QObject *window = nullptr, std::function<void()> notOpened = {});
bool openUrl(const QString &url, QObject *window = nullptr, std::function<void()> notOpened = {});
// The hook receives the path or address and gives the result instead of the desktop.
void setOpenHook(std::function<bool(const QString &)> hook);

// Runs `tell` once the program waits for the user: no yield under way, and no modal window on
// screen but the one that was when it was asked, if any (a notice never opens over a question or
// another notice, nor in the middle of a cascade). Not at all once `window` is gone.
void tellWhenWaiting(QObject *window, std::function<void()> tell);

// The save dialog: returns the chosen file name or an empty text when cancelled. It opens in
// start (a folder, or a file name) when one is given, over the window `over` (when given),
// centred on it and no larger than it.
QString saveFileName(const QString &title, const QString &filter, const QString &start = QString(),
                     QWidget *over = nullptr);
void setSaveDialogHook(std::function<QString(const QString &title, const QString &filter)> hook);

// The user's documents folder (the home folder when there is none), unless a test set another.
QString documentsFolder();
void setDocumentsFolder(const QString &folder); // empty restores the user's

// Qt's own texts (the buttons of its dialogs, the menus of their text boxes) in Spanish: installs
// Qt's Spanish translation qtbase_es.qm from the folder, Qt's translations folder when none is
// given. False when the file is missing or unreadable; Qt's texts then stay in English.
bool installToolkitTranslation(const QString &folder = QString());
void removeToolkitTranslation();

// Processes pending events, but no user input: no click or key runs in the middle of a cascade.
void yield();

// Screen metrics: the program lays out in design pixels, 15 twips each.
constexpr double twipsPerPixel = 15.0;

} // namespace desktop
