// Event processing on Qt's event dispatcher, with a wake-up timer of nanosecond precision;
// on the fast pace, the skip over quiet waits.
#include "EventPump.h"

#include "ClockSkip.h"
#include "TickCount.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>

#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

namespace kvx::platform {

namespace {

// Qt's own timers count whole milliseconds from the moment they are started, so a wait
// for the next tick change started mid-millisecond would oversleep it by up to a
// millisecond (a tenth of a transaction's pause). A timerfd on the monotonic clock, armed
// for the absolute moment of the tick change, wakes the event loop at that moment; its
// notifier is one more event source of the loop, so serial bytes and clicks still wake it
// earlier.
class WakeTimer {
public:
    bool arm(std::chrono::steady_clock::time_point deadline)
    {
        if (!ensure())
            return false;
        clear();
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
        itimerspec when{};
        when.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
        when.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
        if (when.it_value.tv_sec == 0 && when.it_value.tv_nsec == 0)
            when.it_value.tv_nsec = 1; // zero would disarm it
        return ::timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr) == 0;
    }

private:
    bool ensure()
    {
        if (notifier_)
            return true;
        QCoreApplication* app = detail::applicationHere();
        if (!app)
            return false;
        if (fd_ < 0)
            fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd_ < 0)
            return false;
        // Owned by the application object, so it goes before the event dispatcher does.
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, app);
        QObject::connect(notifier_, &QSocketNotifier::activated, app, [this] { clear(); });
        detail::ownWakeUp(notifier_);
        return true;
    }

    // Takes an expiry that has not been read yet, so that it wakes no later wait.
    void clear()
    {
        std::uint64_t expirations = 0;
        while (::read(fd_, &expirations, sizeof expirations) < 0 && errno == EINTR) {
        }
    }

    int fd_ = -1;
    QPointer<QSocketNotifier> notifier_;
};

WakeTimer& wakeTimer()
{
    static WakeTimer timer;
    return timer;
}

// Sleeps in the event loop until an event arrives or the steady clock reaches wake.
void sleepUntil(std::chrono::steady_clock::time_point wake)
{
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (!d || !wakeTimer().arm(wake)) {
        std::this_thread::sleep_until(wake);
        return;
    }
    QCoreApplication::sendPostedEvents();
    d->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The fast pace: a sleep as on the real pace, but one that stays quiet long enough skips
// the rest, to the deadline or to the next tick of a timer, which then ticks.
void waitQuietOrSkip(Clock::time_point deadline)
{
    const auto target = [deadline] {
        const auto tick = detail::nextTimerTick();
        return tick ? std::min(deadline, *tick) : deadline;
    };
    const auto before = detail::activity();
    const auto quietEnd = std::chrono::steady_clock::now() + detail::quietTimeBefore(target());
    sleepUntil(std::min(detail::steadyMoment(deadline), quietEnd));
    if (!before || detail::activity() != before || std::chrono::steady_clock::now() < quietEnd)
        return; // something happened, or the deadline came first
    if (detail::bytesOnTheirWay())
        return; // their arrival wakes the next wait
    detail::skipTo(target());
    detail::fireDueTimers();
}

} // namespace

void processPendingEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitForEvents(int maxMs)
{
    if (maxMs <= 0) {
        processPendingEvents();
        return;
    }
    // The kernel's default timer slack of 50 us would be added to every wake-up.
    static const bool slackSet = [] { return prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0; }();
    (void)slackSet;
    const auto deadline = tickDeadline(static_cast<std::uint32_t>(maxMs));
    if (clockPace() == ClockPace::Fast)
        waitQuietOrSkip(deadline);
    else
        sleepUntil(detail::steadyMoment(deadline));
}

void waitTicks(std::int32_t ms)
{
    // The difference of two 32-bit tick readings taken as a signed number is right across
    // the wrap of the counter.
    const std::uint32_t start = GetTickCount();
    for (;;) {
        const auto passed = static_cast<std::int32_t>(GetTickCount() - start);
        if (passed >= ms)
            break;
        // In 64 bits: ms minus a negative difference (a clock set back) must not overflow.
        const std::int64_t rest = static_cast<std::int64_t>(ms) - passed;
        waitForEvents(static_cast<int>(std::min<std::int64_t>(rest, std::numeric_limits<std::int32_t>::max())));
    }
}

} // namespace kvx::platform
