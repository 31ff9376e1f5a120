#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace randomuse {

// A run that goes on past its time limit, or in which no action has ended for the action limit,
// is hung: the watchdog writes the finding into the walk under way (its last action is the one
// still running), tells it on the standard error with the walk and ends the process with status 3,
// since the hung action may never return. A limit of 0 is none.
class Watchdog
{
public:
    Watchdog(const QString &name, int runSeconds, int actionSeconds);
    ~Watchdog();
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    // The walk being written; an action counts from here.
    void walk(const QString &path);
    void actionEnded();

private:
    using Clock = std::chrono::steady_clock;
    void watch();

    QString m_name;
    int m_runSeconds;
    int m_actionSeconds;
    QString m_walk;
    Clock::time_point m_lastEnded = Clock::now();
    bool m_stopped = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
};

} // namespace randomuse
