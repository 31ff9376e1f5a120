#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <string>

// Runs the SQL statements on the database file, creating it when it does not exist; a statement
// that fails fails the test with SQLite's message.
void writeDatabase(const QString &path, const QString &sql);

// The statements of a walk's "# catalogue: SQL" lines, one a line: how the walk's catalogue
// differs from the sample.
QString catalogueChanges(const QString &walkText);

// Makes `folder` a program folder beside the built one: the built sample catalogue changed by
// `sql`, and the built pictures and manual. A step that fails fails the test.
void makeChangedProgramFolder(const QString &folder, const QString &sql);

// Gives a test's program folder a picture folder that holds no picture: start-up finds the
// folder, so it tells nothing, and every picture load is skipped as missing.
void addEmptyPictureFolder(const QString &programFolder);

// The leaf classes of hollow bricks a full catalogue holds, as the chooser orders its lists.
const QStringList &hollowBrickClasses();

// The statements that turn a copy of the sample catalogue into one whose leaf lists hold the
// eight hollow-brick classes: for every row with a hollow-brick leaf, the same row with each of
// the other seven classes in that leaf, under a code of its own, unless a row of the type already
// has those leaves.
QString eightClassStatements();

// What a catalogue editor leaves when it ends in the middle of saving: the pages of a change it had
// begun (`sql`) already in the file, and their undo in -journal beside it. A step that fails fails
// the test.
void leaveAHalfSavedChange(const QString &path, const char *sql);

// A folder's files and those of the folders in it, each with its size, the digest of its bytes and
// its times, and the folders' own times: what a read that writes nothing leaves as it was.
std::map<QString, QByteArray> folderState(const QString &folder);

// A folder the test makes by the bytes of its name, one that is not UTF-8 too, removed with all it
// holds when it goes (QTemporaryDir cannot remove such names); only where it made it.
struct MadeFolder
{
    explicit MadeFolder(QByteArray path);
    ~MadeFolder();
    MadeFolder(const MadeFolder &) = delete;
    MadeFolder &operator=(const MadeFolder &) = delete;
    QByteArray path;
    bool made = false;
};

// What differs between two states of a folder, a line an entry: one made, one gone, one changed
// with its state before and after. Empty when they are the same.
std::string folderChanges(const std::map<QString, QByteArray> &before, const std::map<QString, QByteArray> &after);
