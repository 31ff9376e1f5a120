#pragma once

// When the catalogue is read, in time: only once it has stayed unchanged for a quiet time, again
// whenever it changed during the read, and never past the wait. A program that copies another
// catalogue over the file takes no lock and stalls between its writes (a slow disk, a network
// share, a sync tool): the file can look the same at both ends of a read and still be half one
// catalogue and half the other, or look cut short or damaged when it is only unfinished.

#include "platform/db/filestate.h"

#include <functional>

namespace db::read {

struct Rules
{
    qint64 waitNs = 3'000'000'000LL;  // the whole wait: for the file to be quiet and for another program's lock
    qint64 quietNs = 1'000'000'000LL; // how long the file must have stayed unchanged before it is read
    qint64 pollNs = 20'000'000LL;     // how often a file that is not quiet yet is looked at again
};

// The wait of one read: what is left of it, and pauses that never go past it.
class Schedule
{
public:
    Schedule(Clock &clock, const Rules &rules);
    bool over() const;
    qint64 leftNs() const;
    // Sleeps `ns`, or what is left of the wait if that is less.
    void pause(qint64 ns);
    Clock &clock() const { return m_clock; }

private:
    Clock &m_clock;
    qint64 m_deadline;
};

// Runs `attempt` once the file has stayed unchanged for the quiet time (its change time is that
// old, or it was watched that long without change), and again whenever the file changed during it,
// until the wait is over. `attempt` returns true when it read the file, false when what it read
// changed on the way; it raises ReadError for a file it cannot read, which is told as it is only
// where the file did not change meanwhile. A file that is not quiet when the wait is over raises
// ReadError BeingWritten, or Locked where the last attempt found another program's lock. `path`
// names the file in those.
void readWhenQuiet(const QString &path, Clock &clock, const Rules &rules, const std::function<FileState()> &state,
                   const std::function<bool(Schedule &)> &attempt);

} // namespace db::read
