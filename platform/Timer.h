// A timer with the class library's semantics, on QTimer: switching on a running timer
// keeps its phase, setting a new interval restarts a running timer, a tick handler that
// returns leaves the timer running. Interval 0 stops ticking as the class library did.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace kvx::platform {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    void setEnabled(bool on);
    bool enabled() const { return m_enabled; }
    void setInterval(int ms);
    int interval() const { return m_interval; }
    // True while ticks come (switched on with an interval above 0).
    bool running() const { return m_timer.isActive(); }
    // Milliseconds to the next tick, -1 while not running.
    int remainingTime() const { return m_timer.remainingTime(); }

    // The tick handler (the form's OnTimer).
    std::function<void()> onTimer;

private:
    void update();
    QTimer m_timer;
    bool m_enabled = true;
    int m_interval = 1000;
};

} // namespace kvx::platform
