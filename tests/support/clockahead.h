#pragma once

// The system's clock with its wall time ahead: a file written a moment ago looks that old. For
// programs that write a catalogue and read it at once (tests, benchmarks): set as the default
// clock, their reads need not wait for the file to be quiet.

#include "platform/db/filestate.h"

#include <memory>

class ClockAhead : public db::read::Clock
{
public:
    explicit ClockAhead(qint64 ns)
        : m_ahead(ns)
    {
    }
    qint64 wallNs() override { return m_system->wallNs() + m_ahead; }
    qint64 steadyNs() override { return m_system->steadyNs(); }
    void sleep(qint64 ns) override { m_system->sleep(ns); }

    // A day ahead, as the default clock of the process.
    static void setAsDefault() { db::read::setDefaultClock(std::make_shared<ClockAhead>(24LL * 3600 * 1'000'000'000)); }

private:
    std::shared_ptr<db::read::Clock> m_system = db::read::systemClock();
    qint64 m_ahead;
};
