#include "platform/db/readpolicy.h"

#include "platform/db/readfailure.h"

#include <algorithm>
#include <optional>

namespace db::read {

Schedule::Schedule(Clock &clock, const Rules &rules)
    : m_clock(clock)
    , m_deadline(clock.steadyNs() + std::max<qint64>(rules.waitNs, 0))
{
}

bool Schedule::over() const
{
    return leftNs() <= 0;
}

qint64 Schedule::leftNs() const
{
    return std::max<qint64>(m_deadline - m_clock.steadyNs(), 0);
}

void Schedule::pause(qint64 ns)
{
    if (const qint64 left = leftNs(); left > 0)
        m_clock.sleep(std::min(ns, left));
}

void readWhenQuiet(const QString &path, Clock &clock, const Rules &rules, const std::function<FileState()> &state,
                   const std::function<bool(Schedule &)> &attempt)
{
    Schedule schedule(clock, rules);
    FileState seen = state();
    qint64 seenSince = clock.steadyNs();
    bool lockedLast = false;
    for (;;) {
        if (const FileState now = state(); now != seen) {
            seen = now;
            seenSince = clock.steadyNs();
        }
        const bool quiet = clock.wallNs() - seen.lastChange() >= rules.quietNs
                           || clock.steadyNs() - seenSince >= rules.quietNs;
        if (quiet) {
            try {
                if (attempt(schedule) && state() == seen)
                    return;
                lockedLast = false;
            } catch (const ReadError &e) {
                // Unchanged, the file is what failed; changed, the change may be why.
                if (state() == seen)
                    throw;
                lockedLast = e.failure().what == ReadFailure::What::Locked;
            }
        }
        if (schedule.over()) {
            ReadFailure failure{lockedLast ? ReadFailure::What::Locked : ReadFailure::What::BeingWritten, path};
            throw ReadError(failure);
        }
        schedule.pause(rules.pollNs);
    }
}

} // namespace db::read
