// Inside the platform layer: how the event pump and the timers move the clock on the fast
// pace and map its moments to the steady clock that the system's own timers count.
#pragma once

#include "Clock.h"

#include <cstdint>
#include <optional>

class QCoreApplication;
class QObject;

namespace kvx::platform::detail {

// The moment on the steady clock at which the clock reads t, if nothing is skipped before.
std::chrono::steady_clock::time_point steadyMoment(Clock::time_point t);
// Moves the clock on to t (nothing if it has passed t already).
void skipTo(Clock::time_point t);

// The fast pace moves the clock on only after the event loop has been quiet for a while: a
// hundredth of the stretch it skips, at least 0.25 ms and at most 20 ms, so that no skip
// runs more than a hundred times faster than the steady clock. A pseudo-terminal passes
// bytes in 50 us mostly, and in a few ms at worst on a machine with more busy processes
// than cores (measured); the program's frames are waited for to the end (bytesOnTheirWay).
// An answer that comes after the quiet time still counts, only a little later on the
// clock: a transaction's polls each wait again.
std::chrono::steady_clock::duration quietTimeBefore(Clock::time_point target);
// How many events the loop has delivered to any object but the clock's own wake-ups, and
// skips made, for telling whether a stretch was quiet. Counting starts at the first call,
// with an application object (nullopt before).
std::optional<std::uint64_t> activity();
// The application object when called on its thread (where the clock's wake-ups live), else
// null.
QCoreApplication* applicationHere();
// Events to o are the clock's own wake-ups: they do not count as activity. o lives as long
// as the application object.
void ownWakeUp(const QObject* o);

// True while bytes the program wrote to a line are on their way to a far end in this process
// (SerialPort.cpp): the clock does not skip then.
bool bytesOnTheirWay();

// The fast pace's timers (Timer.cpp): the moment of the next tick of any running timer
// whose handler is not running, and the ticks of every timer that is due now.
std::optional<Clock::time_point> nextTimerTick();
void fireDueTimers();
// Every timer starts a new phase on the pace now set.
void restartTimers();

} // namespace kvx::platform::detail
