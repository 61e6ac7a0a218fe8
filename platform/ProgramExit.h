// "End the program at once", also from inside a wait or a modal box: runs the cleanups
// the units registered (close the port, flush the log file), then ends the process with
// the exit code. Tests replace the ending by a recorder; the call then returns.
#pragma once

#include <functional>

namespace kvx::platform {

void endProgramNow(int exitCode);

// Registers a cleanup that runs before the process ends (in the order registered).
void addExitCleanup(std::function<void()> cleanup);

// Replaces the process end (tests). An empty function puts it back. Returns the previous.
std::function<void(int)> setProgramExitHandler(std::function<void(int)> handler);

} // namespace kvx::platform
