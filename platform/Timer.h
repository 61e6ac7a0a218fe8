// A timer with the class library's semantics, on QTimer: switching on a running timer
// keeps its phase, setting a new interval restarts a running timer, a tick handler that
// returns leaves the timer running. Interval 0 stops ticking as the class library did.
// On the clock's fast pace (Clock.h) the ticks come on that clock, with the same semantics:
// a wait that skips ahead stops at the next tick, and a tick that comes while its own
// handler still runs is left out, as QTimer leaves it out.
#pragma once

#include "Clock.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace kvx::platform {

class TimerQueue;

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    ~Timer() override;

    void setEnabled(bool on);
    bool enabled() const { return m_enabled; }
    void setInterval(int ms);
    int interval() const { return m_interval; }
    // True while ticks come (switched on with an interval above 0).
    bool running() const;
    // Milliseconds to the next tick, -1 while not running.
    int remainingTime() const;

    // The tick handler (the form's OnTimer).
    std::function<void()> onTimer;

private:
    friend class TimerQueue;
    void update();
    void tick();
    QTimer m_timer;
    bool m_enabled = true;
    int m_interval = 1000;
    // The fast pace: the moment of the next tick, while one is due to come.
    bool m_scheduled = false;
    Clock::time_point m_due{};
    bool m_inHandler = false;
};

// Calls fn once, ms on the clock from now (the next turn of the event loop for ms <= 0),
// unless context is gone by then.
void callAfter(int ms, QObject* context, std::function<void()> fn);

} // namespace kvx::platform
