// Timer with the class library's semantics.
#include "Timer.h"

namespace kvx::platform {

Timer::Timer(QObject* parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (onTimer)
            onTimer();
    });
    update();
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
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
}

} // namespace kvx::platform
