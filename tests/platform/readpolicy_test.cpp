// When the catalogue is read, in time: the quiet, retry and deadline rules, on a clock and a file
// state the test drives, with no real wait.
#include "platform/db/readfailure.h"
#include "platform/db/readpolicy.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using db::ReadError;
using db::ReadFailure;
using db::read::FileState;
using db::read::Rules;
using db::read::Schedule;

namespace {

constexpr qint64 ms = 1'000'000;
constexpr qint64 s = 1000 * ms;

// A clock that moves only when the read sleeps; each sleep lets the other program act.
class TestClock : public db::read::Clock
{
public:
    qint64 wall = 1'800'000'000 * s;
    qint64 steady = 0;
    qint64 slept = 0;
    std::function<void()> meanwhile;

    qint64 wallNs() override { return wall; }
    qint64 steadyNs() override { return steady; }
    void sleep(qint64 ns) override
    {
        wall += ns;
        steady += ns;
        slept += ns;
        if (meanwhile)
            meanwhile();
    }
};

// The catalogue on the test's disk: another program's write changes its stamp now.
struct TestFile
{
    TestClock &clock;
    FileState state;

    explicit TestFile(TestClock &c, qint64 changedAgo)
        : clock(c)
    {
        state.file = {true, 1, 7, 4096, c.wall - changedAgo, c.wall - changedAgo};
    }
    void write()
    {
        state.file.size += 1;
        state.file.modified = state.file.changed = clock.wall;
    }
};

struct Outcome
{
    int attempts = 0;
    std::vector<qint64> attemptedAt; // steady time of each attempt
    std::optional<ReadFailure::What> told;
};

// Runs the rules on the file with `attempt`, which returns what one read does.
Outcome run(TestClock &clock, TestFile &file, const std::function<bool(Schedule &, int)> &attempt, Rules rules = {})
{
    Outcome out;
    try {
        db::read::readWhenQuiet(u"/datos/BaseDatos.sqlite"_s, clock, rules, [&file] { return file.state; },
                                [&](Schedule &schedule) {
                                    out.attemptedAt.push_back(clock.steady);
                                    return attempt(schedule, out.attempts++);
                                });
    } catch (const ReadError &e) {
        out.told = e.failure().what;
        EXPECT_EQ(e.failure().file, u"/datos/BaseDatos.sqlite"_s);
    }
    return out;
}

[[noreturn]] void failWith(ReadFailure::What what)
{
    throw ReadError(ReadFailure(what, u"/datos/BaseDatos.sqlite"_s));
}

} // namespace

// A file left alone for longer than the quiet time is read at once and pays nothing; one written a
// moment ago is read once it has been quiet that long, and not before.
TEST(ReadPolicy, AFileIsReadOnceItHasStayedQuiet)
{
    const struct
    {
        const char *what;
        qint64 changedAgo;
        qint64 waited;
    } cases[] = {
        {"an hour ago", 3600 * s, 0},
        {"just the quiet time ago", 1 * s, 0},
        {"300 ms ago", 300 * ms, 700 * ms},
        {"now", 0, 1 * s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestClock clock;
        TestFile file(clock, c.changedAgo);
        const Outcome out = run(clock, file, [](Schedule &, int) { return true; });
        EXPECT_FALSE(out.told.has_value());
        EXPECT_EQ(out.attempts, 1);
        EXPECT_GE(clock.slept, c.waited);
        EXPECT_LT(clock.slept, c.waited + Rules().pollNs);
    }
}

// A file whose change time lies ahead of the clock (a network share whose clock runs fast) is
// read once it was watched unchanged for the quiet time.
TEST(ReadPolicy, AChangeTimeAheadOfTheClockIsWatchedOut)
{
    TestClock clock;
    TestFile file(clock, -10 * 60 * s);
    const Outcome out = run(clock, file, [](Schedule &, int) { return true; });
    EXPECT_FALSE(out.told.has_value());
    EXPECT_EQ(out.attempts, 1);
    EXPECT_GE(out.attemptedAt.front(), 1 * s);
}

// A read during which the file changed, or what it read changed, is taken again once the file has
// been quiet again; the wait is the file's quiet time, whatever the read found.
TEST(ReadPolicy, AReadDuringWhichTheFileChangedIsTakenAgainOnceQuiet)
{
    const struct
    {
        const char *what;
        std::function<bool(TestFile &)> firstRead; // what the first read sees, changing the file
    } cases[] = {
        {"read whole, then the file changed", [](TestFile &f) { f.write(); return true; }},
        {"the header changed during the read", [](TestFile &f) { f.write(); return false; }},
        {"read as damaged while it was written", [](TestFile &f) -> bool { f.write(); failWith(ReadFailure::What::Damaged); }},
        {"read as empty while it was written", [](TestFile &f) -> bool { f.write(); failWith(ReadFailure::What::Empty); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestClock clock;
        TestFile file(clock, 3600 * s);
        const Outcome out = run(clock, file, [&](Schedule &, int n) { return n == 0 ? c.firstRead(file) : true; });
        EXPECT_FALSE(out.told.has_value()) << db::nameOf(*out.told);
        ASSERT_EQ(out.attempts, 2);
        EXPECT_GE(out.attemptedAt[1] - out.attemptedAt[0], 1 * s);
    }
}

// Another program that copies over the file and stalls less than the quiet time between its
// writes, for longer than the wait: the file is never read, and it is told as being written, never
// as what a read of it half-written would find.
TEST(ReadPolicy, AFileStillChangingWhenTheWaitIsOverIsToldAsBeingWritten)
{
    for (const qint64 stall : {0 * ms, 150 * ms, 300 * ms, 900 * ms}) {
        SCOPED_TRACE(stall);
        TestClock clock;
        TestFile file(clock, 0);
        qint64 lastWrite = clock.wall;
        clock.meanwhile = [&] {
            if (clock.wall - lastWrite >= stall) {
                file.write();
                lastWrite = clock.wall;
            }
        };
        const Outcome out = run(clock, file, [](Schedule &, int) -> bool { failWith(ReadFailure::What::Damaged); });
        EXPECT_EQ(out.told, ReadFailure::What::BeingWritten);
        EXPECT_EQ(out.attempts, 0);
        EXPECT_GE(clock.steady, 3 * s);
        EXPECT_LT(clock.steady, 3 * s + Rules().pollNs);
    }
    // One that was quiet at first and changes during every read: the same.
    TestClock clock;
    TestFile file(clock, 3600 * s);
    const Outcome out = run(clock, file, [&](Schedule &, int) -> bool {
        file.write();
        failWith(ReadFailure::What::NotADatabase);
    });
    EXPECT_EQ(out.told, ReadFailure::What::BeingWritten);
    EXPECT_GE(out.attempts, 1);
}

// What a read of a quiet file that did not change finds is told at once: a file of one byte is not
// a database, whatever is left of the wait. A file that looks empty or cut short is told once it
// was watched unchanged for the quiet time: a truncation under way shows it so, its change time not
// moved yet.
TEST(ReadPolicy, AFailureOfAFileThatDidNotChangeIsToldAtOnceOrOnceWatched)
{
    const std::pair<ReadFailure::What, qint64> cases[] = {
        {ReadFailure::What::NotADatabase, 0},
        {ReadFailure::What::Damaged, 0},
        {ReadFailure::What::Empty, 1 * s},
        {ReadFailure::What::CutShort, 1 * s},
    };
    for (const auto &[what, watched] : cases) {
        SCOPED_TRACE(db::nameOf(what));
        TestClock clock;
        TestFile file(clock, 3600 * s);
        const Outcome out = run(clock, file, [what](Schedule &, int) -> bool { failWith(what); });
        EXPECT_EQ(out.told, what);
        EXPECT_EQ(out.attempts, watched ? 2 : 1);
        EXPECT_GE(clock.slept, watched);
        EXPECT_LT(clock.slept, watched + Rules().pollNs);
    }
}

// A copy that empties the file first: for a moment the file is empty and its change time old. The
// read waits for it, and gets the catalogue the copy writes.
TEST(ReadPolicy, ATruncationUnderWayIsNeverToldAsAnEmptyFile)
{
    TestClock clock;
    TestFile file(clock, 3600 * s);
    file.state.file.size = 0; // emptied; the times follow later
    clock.meanwhile = [&] {
        if (clock.steady >= 300 * ms && clock.steady < 320 * ms) {
            file.write();
            file.state.file.size = 400'000;
        }
    };
    const Outcome out = run(clock, file, [&](Schedule &, int) -> bool {
        if (file.state.file.size == 0)
            failWith(ReadFailure::What::Empty);
        return true;
    });
    EXPECT_FALSE(out.told.has_value()) << db::nameOf(*out.told);
    EXPECT_GE(out.attemptedAt.back(), 1300 * ms);
}

// Another program's lock, held for the whole wait, is told as the lock, whether or not it writes
// meanwhile; the read waits for it no longer than the wait.
TEST(ReadPolicy, ALockHeldForTheWholeWaitIsToldAsTheLock)
{
    for (const bool writes : {false, true}) {
        SCOPED_TRACE(writes ? "writing" : "only locking");
        TestClock clock;
        TestFile file(clock, 3600 * s);
        const Outcome out = run(clock, file, [&](Schedule &schedule, int) -> bool {
            // SQLite waits for the lock by the schedule.
            while (!schedule.over()) {
                schedule.pause(5 * ms);
                if (writes)
                    file.write();
            }
            failWith(ReadFailure::What::Locked);
        });
        EXPECT_EQ(out.told, ReadFailure::What::Locked);
        EXPECT_GE(clock.steady, 3 * s);
        EXPECT_LT(clock.steady, 3 * s + Rules().pollNs);
    }
    // A lock let go within the wait: read then.
    TestClock clock;
    TestFile file(clock, 3600 * s);
    const Outcome out = run(clock, file, [&](Schedule &schedule, int) {
        while (clock.steady < 400 * ms)
            schedule.pause(5 * ms);
        return true;
    });
    EXPECT_FALSE(out.told.has_value());
    EXPECT_EQ(out.attempts, 1);
}
