// The system's millisecond tick: the platform's clock (Clock.h) read as a 32-bit value that
// wraps after 49.7 days. A test can set an offset to make it cross the wrap.
#pragma once

#include "Clock.h"

#include <cstdint>

namespace kvx::platform {

std::uint32_t GetTickCount();
// Adds offset to every reading (tests: start just below the wrap).
void setTickOffset(std::uint32_t offset);

// The moment on the clock at which GetTickCount() will have advanced by ticks from its
// reading now: the tick changes on whole milliseconds of the clock, so this is the start of
// the millisecond ticks from now, not now + ticks.
Clock::time_point tickDeadline(std::uint32_t ticks);

} // namespace kvx::platform
