// Monotonic tick count.
#include "TickCount.h"

#include <chrono>

namespace kvx::platform {

namespace {
std::uint32_t g_offset = 0;
}

std::uint32_t GetTickCount()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)) + g_offset;
}

void setTickOffset(std::uint32_t offset)
{
    g_offset = offset;
}

} // namespace kvx::platform
