// The message loop as the routines above it know it: "process all pending messages once",
// and a sleep in the event loop that ends at the next event or a deadline, so that a
// busy wait does not spin a core.
#pragma once

namespace kvx::platform {

// Processes every event that is waiting now, then returns.
void processPendingEvents();
// Sleeps until at least one event arrives or the tick count (GetTickCount) has advanced by
// maxMs, processing what arrives. The wake-up comes at that tick change itself, not up to a
// millisecond after it, so a wait for the tick loses no time. maxMs <= 0 only processes
// what is pending.
void waitForEvents(int maxMs);

} // namespace kvx::platform
