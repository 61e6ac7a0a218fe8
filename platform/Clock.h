// The one clock of the platform layer: the tick count, the event pump's waits and the
// timers all read it, and so does the simulated sensor's record of when frames came. It
// runs with the monotonic steady clock. A test may set it to the fast pace: it still runs
// with the steady clock, and in addition skips the stretches in which the event loop stays
// quiet (no byte on a line, no timer, no input) and no byte the program wrote is on its way
// to a far end in this process (SerialPort.h): a wait skips to its end or to the next tick
// of a timer, whichever comes first, any other loop (a modal dialog's) to the next tick. A
// programming run then costs what its work costs, not its pauses, and a wait still sees the
// answers that arrive: the clock moves on only after a quiet time longer than a
// pseudo-terminal mostly takes to pass bytes.
#pragma once

#include <chrono>

namespace kvx::platform {

enum class ClockPace {
    Real, // with the steady clock; the programs never leave it
    Fast, // with the steady clock, and on over the quiet stretches
};

// Tests only. Timers running at the change start a new phase on the new pace; the clock
// itself never goes back.
void setClockPace(ClockPace pace);
ClockPace clockPace();

// The clock as a std::chrono clock on the steady clock's time points: on the real pace
// (and before any skip) its reading is the steady clock's.
struct Clock {
    using duration = std::chrono::steady_clock::duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::steady_clock::time_point;
    static constexpr bool is_steady = true;
    static time_point now();
};

} // namespace kvx::platform
