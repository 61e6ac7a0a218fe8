// The platform's clock: the steady clock plus what the fast pace has skipped, and the count
// of the event loop's activity by which the fast pace tells a quiet stretch.
#include "Clock.h"

#include "ClockSkip.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <vector>

namespace kvx::platform {

namespace {

ClockPace g_pace = ClockPace::Real;
// Only ever grows, so the clock never goes back, whatever the pace.
std::chrono::steady_clock::duration g_skipped{0};
// Each skip counts as activity: the stretch after it must be quiet anew before the next.
std::uint64_t g_skips = 0;

constexpr std::chrono::microseconds QuietAtLeast{250};
constexpr std::chrono::microseconds QuietAtMost{20000};
constexpr int MostSpeedUp = 100;

std::vector<const QObject*>& ownWakeUps()
{
    static std::vector<const QObject*> objects;
    return objects;
}

class Activity : public QObject {
public:
    static Activity* instance()
    {
        static QPointer<Activity> filter;
        if (QCoreApplication* app = detail::applicationHere(); app && !filter) {
            filter = new Activity(app);
            app->installEventFilter(filter);
        }
        return filter;
    }
    std::uint64_t count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent*) override
    {
        const auto& own = ownWakeUps();
        if (std::find(own.begin(), own.end(), watched) == own.end())
            ++count_;
        return false;
    }

private:
    explicit Activity(QObject* parent) : QObject(parent) {}
    std::uint64_t count_ = 0;
};

} // namespace

void setClockPace(ClockPace pace)
{
    if (pace == g_pace)
        return;
    g_pace = pace;
    detail::restartTimers();
}

ClockPace clockPace()
{
    return g_pace;
}

Clock::time_point Clock::now()
{
    return std::chrono::steady_clock::now() + g_skipped;
}

namespace detail {

std::chrono::steady_clock::time_point steadyMoment(Clock::time_point t)
{
    return t - g_skipped;
}

void skipTo(Clock::time_point t)
{
    const auto now = Clock::now();
    if (t > now) {
        g_skipped += t - now;
        ++g_skips;
    }
}

std::chrono::steady_clock::duration quietTimeBefore(Clock::time_point target)
{
    const auto skip = std::chrono::duration_cast<std::chrono::microseconds>(target - Clock::now());
    return std::clamp(skip / MostSpeedUp, QuietAtLeast, QuietAtMost);
}

std::optional<std::uint64_t> activity()
{
    if (const Activity* a = Activity::instance())
        return a->count() + g_skips;
    return std::nullopt;
}

QCoreApplication* applicationHere()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread() ? app : nullptr;
}

void ownWakeUp(const QObject* o)
{
    ownWakeUps().push_back(o);
}

} // namespace detail

} // namespace kvx::platform
