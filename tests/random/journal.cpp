#include "journal.h"

namespace randomuse {

bool Journal::open(const QString &path)
{
    m_file.setFileName(path);
    m_lastAction = -1;
    m_tail.clear();
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void Journal::action(const QString &line)
{
    m_lastAction = m_file.pos();
    m_tail = line.toUtf8() + '\n';
    m_file.write(m_tail);
    m_file.flush();
}

void Journal::reply(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    if (m_lastAction < 0) {
        m_file.write(bytes);
    } else {
        m_file.seek(m_lastAction);
        m_file.write(bytes);
        m_file.write(m_tail);
        m_lastAction += bytes.size();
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
}

void Journal::close(bool keep)
{
    m_file.close();
    if (!keep)
        m_file.remove();
}

} // namespace randomuse
