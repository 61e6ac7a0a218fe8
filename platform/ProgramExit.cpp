// Ending the program at once.
#include "ProgramExit.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kvx::platform {

namespace {
// Keeps the exit cleanups and an optional replacement for the process end; while a replacement is
// set, endProgramNow calls it and returns without running the cleanups.
std::vector<std::function<void()>>& cleanups()
{
    static std::vector<std::function<void()>> list;
    return list;
}
std::function<void(int)> g_handler;
} // namespace

void addExitCleanup(std::function<void()> cleanup)
{
    cleanups().push_back(std::move(cleanup));
}

std::function<void(int)> setProgramExitHandler(std::function<void(int)> handler)
{
    auto previous = std::move(g_handler);
    g_handler = std::move(handler);
    return previous;
}

void endProgramNow(int exitCode)
{
    if (g_handler) {
        g_handler(exitCode);
        return;
    }
    for (auto& c : cleanups())
        c();
    // _Exit leaves stdio buffers unwritten, so the open output streams are flushed first.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace kvx::platform
