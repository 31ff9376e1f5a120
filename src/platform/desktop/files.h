#pragma once

// Writing the files the program makes (the report's bitmaps and pictures) through the system's
// own calls, so that a failure keeps its reason and can be told in the user's words: a full disk,
// a file-size limit, a folder without permission or on a read-only disk, a name too long.

#include <QIODevice>
#include <QString>

#include <functional>

namespace desktop {

// Why writing the file at path failed, from the system's error number, as a sentence in Spanish.
// The folder named is the file's own, or folder when given (the one the user can act on, for a
// file in a folder of the program's own). The system's own text goes to the standard error only.
QString writeFailure(int error, const QString &path, const QString &folder = {});

// Why reading the file at path failed, the same way.
QString readFailure(int error, const QString &path);

// A file written unbuffered, each write to its end; errorString() and failure() say why the last
// step failed. Closing without finish() ignores errors: the file is then to be removed.
class OutputFile : public QIODevice
{
public:
    // shownFolder: the folder its failures name, when not the file's own (see writeFailure).
    explicit OutputFile(const QString &path, const QString &shownFolder = {});
    ~OutputFile() override;

    // Creates the file, or empties it; false when it cannot be written.
    bool create();
    // Closes the file; false when what was written did not all reach it.
    bool finish();
    void close() override;
    // The next write goes to pos (a writer that fills in a header after its data).
    bool seek(qint64 pos) override;

    QString path() const { return m_path; }
    QString failure() const { return m_failure; }

protected:
    qint64 readData(char *data, qint64 size) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool fail(int error);

    QString m_path;
    QString m_shownFolder;
    int m_fd = -1;
    QString m_failure;
};

// A new folder of its own in the system's temporary folder, removed with everything in it when
// the object goes; failure() says why it could not be made.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    bool isValid() const { return !m_path.isEmpty(); }
    QString filePath(const QString &name) const;
    QString failure() const { return m_failure; }

private:
    QString m_path;
    QString m_failure;
};

// Removes the file whatever state it is in; false only when it is still there.
bool removeFile(const QString &path);

// Renames from to to, replacing a file of that name; false with the reason in why.
bool replaceFile(const QString &from, const QString &to, QString *why);

// The longest name a file of the folder can have, in bytes (255 when the system does not say).
int longestFileName(const QString &folder);

// Ignores the signal that ends a program writing past the file-size limit, so that the write
// fails and is told instead.
void ignoreFileSizeSignal();

// Test seam: the system error number a step fails with (0 lets it run), by file (a scratch
// folder is made under the system's temporary folder's path).
enum class FileStep { Create, Write, Close, Rename };
void setFileFailureHook(std::function<int(const QString &path, FileStep step)> hook);

} // namespace desktop
