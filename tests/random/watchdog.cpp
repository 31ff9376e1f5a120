/*
 * Keeps one thread that wakes every second, compares the steady clock with the run's start and
 * with the end of the last action, and on a passed limit reports and ends the process. The running
 * code reports through walk and actionEnded; walk path, last end and stop flag are shared under
 * one mutex.
 */
#include "watchdog.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace randomuse {

Watchdog::Watchdog(const QString &name, int runSeconds, int actionSeconds)
    : m_name(name)
    , m_runSeconds(runSeconds)
    , m_actionSeconds(actionSeconds)
{
    if (runSeconds > 0 || actionSeconds > 0)
        m_thread = std::thread([this] { watch(); });
}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    // The flag is set under the mutex before this, so the waiting thread can't miss the stop; the
    // join must come before the members it uses are destroyed.
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void Watchdog::walk(const QString &path)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_walk = path;
    m_lastEnded = Clock::now();
}

void Watchdog::actionEnded()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_lastEnded = Clock::now();
}

void Watchdog::watch()
{
    const Clock::time_point start = Clock::now();
    const auto seconds = [](Clock::duration d) { return std::chrono::duration_cast<std::chrono::seconds>(d).count(); };
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_stopped; })) {
        QString what;
        if (m_runSeconds > 0 && seconds(Clock::now() - start) >= m_runSeconds)
            what = u"colgado: la semilla lleva más de %1 s"_s.arg(m_runSeconds);
        else if (m_actionSeconds > 0 && seconds(Clock::now() - m_lastEnded) >= m_actionSeconds)
            what = u"colgado: la última acción del recorrido lleva más de %1 s sin terminar"_s.arg(m_actionSeconds);
        if (what.isEmpty())
            continue;
        if (std::FILE *file = std::fopen(QFile::encodeName(m_walk).constData(), "a")) {
            std::fprintf(file, "# %s\n", what.toUtf8().constData());
            std::fclose(file);
        }
        std::fprintf(stderr, "%s: %s (walk: %s)\n", m_name.toUtf8().constData(), what.toUtf8().constData(),
                     m_walk.toUtf8().constData());
        std::fflush(nullptr);
        // Leaves without destructors, as the hung thread can't be unwound; hence the flush before
        // it.
        std::_Exit(3);
    }
}

} // namespace randomuse
