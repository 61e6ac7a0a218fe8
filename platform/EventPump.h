// The message loop as the routines above it know it: "process all pending messages once",
// and a sleep in the event loop that ends at the next event or a deadline, so that a
// busy wait does not spin a core. Both read the platform's clock (Clock.h).
#pragma once

#include <cstdint>

namespace kvx::platform {

// Processes every event that is waiting now, then returns.
void processPendingEvents();
// Sleeps until at least one event arrives or the tick count (GetTickCount) has advanced by
// maxMs, processing what arrives. The wake-up comes at that tick change itself, not up to a
// millisecond after it, so a wait for the tick loses no time. maxMs <= 0 only processes
// what is pending. On the fast pace, a wait in which nothing arrives for a quiet time, and
// no byte is on its way to a far end in this process (SerialPort.h), moves the clock on to
// its end or to the next tick of a timer, and the timers due then tick.
void waitForEvents(int maxMs);
// Processes events until the tick count has advanced by ms from its reading now (the
// difference taken across the wrap of the counter); ms <= 0 returns at once.
void waitTicks(std::int32_t ms);

} // namespace kvx::platform
