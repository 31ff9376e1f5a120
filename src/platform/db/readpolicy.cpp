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

namespace {

// A truncation under way shows the file's new size before its new change time (ext4 sets the times
// once the blocks are freed): the file looks empty or cut short, and quiet.
bool shownByATruncation(ReadFailure::What what)
{
    return what == ReadFailure::What::Empty || what == ReadFailure::What::CutShort;
}

} // namespace

void readWhenQuiet(const QString &path, Clock &clock, const Rules &rules, const std::function<FileState()> &state,
                   const std::function<bool(Schedule &)> &attempt)
{
    Schedule schedule(clock, rules);
    FileState seen = state();
    qint64 seenSince = clock.steadyNs();
    // Once the file changed while this read looked at it, or looked empty or cut short, only its
    // own watch tells it quiet: the file's change time may not have moved yet.
    bool watchOnly = false;
    bool lockedLast = false;
    for (;;) {
        if (const FileState now = state(); now != seen) {
            seen = now;
            seenSince = clock.steadyNs();
            watchOnly = true;
        }
        const bool watched = clock.steadyNs() - seenSince >= rules.quietNs;
        const bool quiet = watched || (!watchOnly && clock.wallNs() - seen.lastChange() >= rules.quietNs);
        if (quiet) {
            try {
                if (attempt(schedule) && state() == seen)
                    return;
                lockedLast = false;
                // What it read changed on the way.
                seenSince = clock.steadyNs();
                watchOnly = true;
            } catch (const ReadError &e) {
                // Unchanged, the file is what failed; changed, the change may be why.
                const bool unchanged = state() == seen;
                if (unchanged && (watched || !shownByATruncation(e.failure().what)))
                    throw;
                watchOnly = true;
                lockedLast = !unchanged && e.failure().what == ReadFailure::What::Locked;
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
