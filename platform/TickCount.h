// The system's millisecond tick: a monotonic clock read as a 32-bit value that wraps
// after 49.7 days. A test can set an offset to make it cross the wrap.
#pragma once

#include <cstdint>

namespace kvx::platform {

std::uint32_t GetTickCount();
// Adds offset to every reading (tests: start just below the wrap).
void setTickOffset(std::uint32_t offset);

} // namespace kvx::platform
