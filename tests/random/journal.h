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
    // A comment ("# …"), another program's work ("catalogue …") or an expectation.
    void line(const QString &line);
    void close(bool keep);

    // The number (from 1) of the last line written that a replay runs: not a comment, nor another
    // program's work.
    int lastRunLine() const { return m_lastRun; }

private:
    QFile m_file;
    qint64 m_lastAction = -1;
    QByteArray m_tail; // the last action's line and what was written after it
    int m_lines = 0;
    int m_lastRun = 0;
};

} // namespace randomuse
