// The suites' clock: the platform's (Clock.h), which the test main sets to the fast pace.
// Everything a test waits for or measures of the program's time goes by it: waiting for a
// condition, letting time pass before a "nothing happened" check, acting at a moment of the
// program's waits (platform::callAfter), timing what the program did. A test or fixture
// that pins the real waits holds `EchteZeit`.
#pragma once

#include "Clock.h"
#include "EventPump.h"
#include "Timer.h"

#include <QtGlobal>

#include <chrono>
#include <functional>

namespace kvx::test {

// The real pace for as long as it lives; the pace from before afterwards.
class EchteZeit {
public:
    EchteZeit() : vorher_(platform::clockPace()) { platform::setClockPace(platform::ClockPace::Real); }
    ~EchteZeit() { platform::setClockPace(vorher_); }
    EchteZeit(const EchteZeit&) = delete;
    EchteZeit& operator=(const EchteZeit&) = delete;

private:
    platform::ClockPace vorher_;
};

// Milliseconds on the clock since start(), as QElapsedTimer counts them on the steady clock.
class Stoppuhr {
public:
    void start() { start_ = platform::Clock::now(); }
    qint64 elapsed() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(platform::Clock::now() - start_).count();
    }

private:
    platform::Clock::time_point start_ = platform::Clock::now();
};

// Processes events until the condition holds (true) or ms on the clock have passed (false).
// Each wait ends at the next event, or on the fast pace skips to the next tick of a timer,
// so the condition is looked at after everything that happens.
inline bool WartenBis(const std::function<bool()>& bedingung, int ms = 5000)
{
    Stoppuhr uhr;
    while (!bedingung()) {
        const qint64 rest = ms - uhr.elapsed();
        if (rest <= 0)
            return false;
        platform::waitForEvents(static_cast<int>(rest));
    }
    return true;
}

// Lets ms pass on the clock, processing events: whatever the program would do by then has
// happened when it returns, and a "nothing happened" check looks after that.
inline void Vergehen(int ms)
{
    platform::waitTicks(ms);
}

} // namespace kvx::test
