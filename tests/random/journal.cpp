/*
 * Writes a session's lines to a file as they come, flushing at the end of each write. To slip a
 * reply in before the last action it goes back to that action's offset and rewrites from there,
 * which works because m_tail mirrors the file's bytes from m_lastAction to the end.
 */
#include "journal.h"

namespace randomuse {

bool Journal::open(const QString &path)
{
    m_file.setFileName(path);
    m_lastAction = -1;
    m_tail.clear();
    m_lines = m_lastRun = 0;
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void Journal::action(const QString &line)
{
    m_lastAction = m_file.pos();
    m_tail = line.toUtf8() + '\n';
    m_file.write(m_tail);
    m_file.flush();
    m_lastRun = ++m_lines;
}

void Journal::reply(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    ++m_lines;
    if (m_lastAction < 0) {
        m_file.write(bytes);
        m_lastRun = m_lines;
    } else {
        // The last line run is the last action or comes after it: it moves down a line.
        m_file.seek(m_lastAction);
        m_file.write(bytes);
        m_file.write(m_tail);
        // With the action at byte 100 and a reply of 9 bytes, newline included, the action now
        // starts at 109.
        m_lastAction += bytes.size();
        ++m_lastRun;
    }
    m_file.flush();
}

void Journal::line(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    m_file.write(bytes);
    if (m_lastAction >= 0)
        m_tail += bytes;
    m_file.flush();
    ++m_lines;
    if (!line.startsWith(u'#') && !line.startsWith(u"catalogue "))
        m_lastRun = m_lines;
}

void Journal::close(bool keep)
{
    m_file.close();
    if (!keep)
        m_file.remove();
}

} // namespace randomuse
