#pragma once

// The desktop's opener, xdg-open, replaced for a test by a script found first on PATH: it writes
// each file or address it is given to its log, a line each, and ends with the status the test set
// (3, as xdg-open ends where no program opens that kind of file). A word the program tells once
// the opener has ended comes as the event loop waits: waitUntil runs it so.

#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

class FakeOpener
{
public:
    explicit FakeOpener(int status)
        : m_path(qgetenv("PATH"))
    {
        QFile script(QDir(m_dir.path()).filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly))
            return;
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/log\"\nexit "
                     + QByteArray::number(status) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_path);
    }
    ~FakeOpener() { qputenv("PATH", m_path); }
    FakeOpener(const FakeOpener &) = delete;
    FakeOpener &operator=(const FakeOpener &) = delete;

    // What it was given, in order.
    QStringList opened() const
    {
        QFile log(QDir(m_dir.path()).filePath(QStringLiteral("log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

// Runs the event loop as the program's does, waiting between events, until done() holds or,
// should it never, a minute has passed; true when it holds.
inline bool waitUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}
