// Tick count on the platform's clock.
#include "TickCount.h"

namespace kvx::platform {

namespace {
std::uint32_t g_offset = 0;
}

std::uint32_t GetTickCount()
{
    const auto now = Clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)) + g_offset;
}

void setTickOffset(std::uint32_t offset)
{
    g_offset = offset;
}

Clock::time_point tickDeadline(std::uint32_t ticks)
{
    // The offset is whole milliseconds, so it moves no tick boundary.
    const auto now = Clock::now();
    return std::chrono::floor<std::chrono::milliseconds>(now) + std::chrono::milliseconds(ticks);
}

} // namespace kvx::platform
