// Event processing on Qt's event dispatcher, with a wake-up timer of nanosecond precision.
#include "EventPump.h"

#include "TickCount.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <cstdint>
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
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || QThread::currentThread() != app->thread())
            return false;
        if (fd_ < 0)
            fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd_ < 0)
            return false;
        // Owned by the application object, so it goes before the event dispatcher does.
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, app);
        QObject::connect(notifier_, &QSocketNotifier::activated, app, [this] { clear(); });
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
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (!d || !wakeTimer().arm(deadline)) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    QCoreApplication::sendPostedEvents();
    d->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace kvx::platform
