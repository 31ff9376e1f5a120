#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace randomuse {

// A session as a walk, written while it runs. A reply (or a save dialog's answer) goes before the
// last action written, the one during which its window opened, so that a replay queues it in
// time; what was written after that action (a comment, the actions of a window it opened) moves
// down with it.
class Journal
{
public:
    bool open(const QString &path);
    QString path() const { return m_file.fileName(); }

    void action(const QString &line);
    void reply(const QString &line);
    void line(const QString &line);
    void close(bool keep);

private:
    QFile m_file;
    qint64 m_lastAction = -1;
    QByteArray m_tail; // the last action's line and what was written after it
};

} // namespace randomuse
