// Timer with the class library's semantics; on the fast pace, the queue of the ticks to come
// on the platform's clock.
#include "Timer.h"

#include "ClockSkip.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kvx::platform {

// Every live timer, and on the fast pace one QTimer that wakes the event loop for the
// earliest tick. Whichever loop runs (a wait, a modal dialog's, the main loop), a stretch
// before that tick in which the loop stays quiet is skipped, as a wait skips it.
class TimerQueue {
public:
    static std::vector<Timer*>& all()
    {
        static std::vector<Timer*> timers;
        return timers;
    }

    static bool waiting(const Timer* t) { return t->m_scheduled && !t->m_inHandler; }

    static std::optional<Clock::time_point> next()
    {
        std::optional<Clock::time_point> earliest;
        for (const Timer* t : all())
            if (waiting(t) && (!earliest || t->m_due < *earliest))
                earliest = t->m_due;
        return earliest;
    }

    static void fireDue()
    {
        // The timers due now, earliest first; each ticks once, as a late QTimer does.
        const auto now = Clock::now();
        std::vector<Timer*> due;
        for (Timer* t : all())
            if (waiting(t) && t->m_due <= now)
                due.push_back(t);
        std::stable_sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) { return a->m_due < b->m_due; });
        std::vector<QPointer<Timer>> order(due.begin(), due.end());
        for (const QPointer<Timer>& t : order)
            if (t && waiting(t) && t->m_due <= Clock::now())
                t->tick();
        rearm();
    }

    static void restartAll()
    {
        for (Timer* t : all())
            t->update();
        rearm();
    }

    static void rearm()
    {
        QTimer* w = wake();
        if (!w)
            return;
        const auto earliest = clockPace() == ClockPace::Fast ? next() : std::nullopt;
        if (!earliest) {
            w->stop();
            return;
        }
        const auto untilTick = detail::steadyMoment(*earliest) - std::chrono::steady_clock::now();
        const auto quiet = detail::quietTimeBefore(*earliest);
        s_quietSince = untilTick > quiet ? detail::activity() : std::nullopt;
        w->start(std::max<std::chrono::milliseconds::rep>(
            0, std::chrono::ceil<std::chrono::milliseconds>(s_quietSince ? quiet : untilTick).count()));
    }

private:
    static void woken()
    {
        if (s_quietSince && detail::activity() == s_quietSince && !detail::bytesOnTheirWay()) {
            if (const auto tick = next())
                detail::skipTo(*tick);
        }
        fireDue();
    }

    static QTimer* wake()
    {
        static QPointer<QTimer> timer;
        if (QCoreApplication* app = detail::applicationHere(); app && !timer) {
            timer = new QTimer(app);
            timer->setSingleShot(true);
            timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer, &QTimer::timeout, app, [] { woken(); });
            detail::ownWakeUp(timer);
        }
        return timer;
    }

    // The loop's activity when the wake-up was armed for a quiet stretch, not for the tick.
    static inline std::optional<std::uint64_t> s_quietSince;
};

namespace detail {

std::optional<Clock::time_point> nextTimerTick()
{
    return TimerQueue::next();
}

void fireDueTimers()
{
    TimerQueue::fireDue();
}

void restartTimers()
{
    TimerQueue::restartAll();
}

} // namespace detail

Timer::Timer(QObject* parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (onTimer)
            onTimer();
    });
    TimerQueue::all().push_back(this);
    update();
}

Timer::~Timer()
{
    auto& all = TimerQueue::all();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    if (m_scheduled)
        TimerQueue::rearm();
}

bool Timer::running() const
{
    return clockPace() == ClockPace::Fast ? m_scheduled : m_timer.isActive();
}

int Timer::remainingTime() const
{
    if (clockPace() == ClockPace::Real)
        return m_timer.remainingTime();
    if (!m_scheduled)
        return -1;
    const auto rest = std::chrono::ceil<std::chrono::milliseconds>(m_due - Clock::now()).count();
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, rest));
}

void Timer::setEnabled(bool on)
{
    if (on == m_enabled)
        return; // a running timer keeps its phase
    m_enabled = on;
    update();
}

void Timer::setInterval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    update();
}

void Timer::update()
{
    m_timer.stop();
    const bool wasScheduled = m_scheduled;
    m_scheduled = false;
    if (m_enabled && m_interval > 0) {
        if (clockPace() == ClockPace::Real) {
            m_timer.start(m_interval);
        } else {
            m_due = Clock::now() + std::chrono::milliseconds(m_interval);
            m_scheduled = true;
        }
    }
    if (m_scheduled || wasScheduled)
        TimerQueue::rearm();
}

void callAfter(int ms, QObject* context, std::function<void()> fn)
{
    if (!context)
        context = QCoreApplication::instance();
    if (ms <= 0) {
        QTimer::singleShot(0, context, std::move(fn));
        return;
    }
    auto* once = new Timer(context);
    once->setInterval(ms);
    once->onTimer = [once, fn = std::move(fn)] {
        once->setEnabled(false);
        once->deleteLater();
        fn();
    };
}

void Timer::tick()
{
    // The next tick is set before the handler runs, so a handler that switches the timer
    // off and on, or gives it a new interval, starts its new phase from now.
    const auto interval = std::chrono::milliseconds(m_interval);
    m_due += interval;
    if (m_due <= Clock::now())
        m_due = Clock::now() + interval;
    m_inHandler = true;
    QPointer<Timer> self(this);
    if (onTimer)
        onTimer();
    if (self)
        m_inHandler = false;
}

} // namespace kvx::platform
