/*
 * Stamps a database file together with its -journal and -wal, so that two looks can be compared
 * for equality, and supplies the clock such looks are timed by. The default clock sits in one
 * process-wide slot, which starts as the shared system clock and can be swapped.
 */
#include "platform/db/filestate.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace db::read {

Stamp stampOf(const QByteArray &path)
{
    struct stat st = {};
    // A failed stat gives the default stamp, so two looks at an absent -wal compare equal and its
    // appearance later is a difference.
    if (::stat(path.constData(), &st) != 0)
        return {};
    return {true,
            st.st_dev,
            st.st_ino,
            st.st_size,
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

qint64 FileState::lastChange() const
{
    // An absent file counts as 0 here: change times of 50, 0 and 70 give 70.
    return std::max({file.changed, journal.changed, wal.changed});
}

FileState stateOf(const QByteArray &path)
{
    return {stampOf(path), stampOf(withSuffix(path, journalSuffix)), stampOf(withSuffix(path, walSuffix))};
}

namespace {

class SystemClock : public Clock
{
public:
    qint64 wallNs() override
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    qint64 steadyNs() override
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void sleep(qint64 ns) override { std::this_thread::sleep_for(std::chrono::nanoseconds(ns)); }
};

std::shared_ptr<Clock> &defaultClockSlot()
{
    static std::shared_ptr<Clock> clock = systemClock();
    return clock;
}

} // namespace

std::shared_ptr<Clock> systemClock()
{
    static const std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

std::shared_ptr<Clock> defaultClock()
{
    return defaultClockSlot();
}

void setDefaultClock(std::shared_ptr<Clock> clock)
{
    // Null puts the system clock back, so the slot is not left empty.
    defaultClockSlot() = clock ? std::move(clock) : systemClock();
}

} // namespace db::read
