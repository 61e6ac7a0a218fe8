// Tests of the timer with the class library's semantics: switching on a running timer keeps
// its phase, a new interval restarts it, the same interval changes nothing, interval 0
// stops it, switching off and on starts a new phase, and a tick handler that returns
// leaves it running. Phases are read through the time to the next tick, after sleeps far
// shorter than the intervals, so no result depends on how fast the machine is.
#include "Timer.h"

#include "EventPump.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using kvx::platform::Timer;

namespace {

// Runs the event loop until pred holds; false when it still does not after a long bound.
bool pumpUntil(const std::function<bool()>& pred)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > 10000)
            return false;
        kvx::platform::waitForEvents(10);
    }
    return true;
}

TEST(Timer, DefaultsOfTheClassLibrary)
{
    Timer t;
    EXPECT_TRUE(t.enabled());
    EXPECT_EQ(t.interval(), 1000);
    EXPECT_TRUE(t.running());
}

TEST(Timer, SwitchingOnARunningTimerKeepsItsPhase)
{
    Timer t;
    t.setInterval(10000);
    QThread::msleep(40);
    const int vorher = t.remainingTime();
    ASSERT_GE(vorher, 0);
    EXPECT_LE(vorher, 9960);
    t.setEnabled(true);
    EXPECT_TRUE(t.running());
    EXPECT_LE(t.remainingTime(), vorher); // not started again
}

TEST(Timer, NewIntervalRestartsTheSameIntervalChangesNothing)
{
    struct Row {
        const char* name;
        int neu;
        bool neuePhase;
    };
    const Row rows[] = {
        {"longer interval", 20000, true},
        {"shorter interval", 15000, true},
        {"same interval", 10000, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Timer t;
        t.setInterval(10000);
        QThread::msleep(40);
        const int vorher = t.remainingTime();
        ASSERT_LE(vorher, 9960);
        t.setInterval(r.neu);
        EXPECT_EQ(t.interval(), r.neu);
        EXPECT_TRUE(t.running());
        if (r.neuePhase)
            EXPECT_GT(t.remainingTime(), r.neu - 1000);
        else
            EXPECT_LE(t.remainingTime(), vorher);
    }
}

TEST(Timer, IntervalZeroStopsIt)
{
    Timer t;
    t.setInterval(0);
    EXPECT_FALSE(t.running());
    EXPECT_TRUE(t.enabled()); // still switched on, only without ticks
    EXPECT_EQ(t.remainingTime(), -1);
    t.setInterval(5000);
    EXPECT_TRUE(t.running());
    EXPECT_GT(t.remainingTime(), 4000);
}

TEST(Timer, OffAndOnStartsANewPhase)
{
    Timer t;
    t.setInterval(10000);
    QThread::msleep(40);
    ASSERT_LE(t.remainingTime(), 9960);
    t.setEnabled(false);
    EXPECT_FALSE(t.enabled());
    EXPECT_FALSE(t.running());
    // A new interval while off is kept and starts nothing.
    t.setInterval(20000);
    EXPECT_FALSE(t.running());
    t.setEnabled(true);
    EXPECT_TRUE(t.running());
    EXPECT_GT(t.remainingTime(), 19000);
}

TEST(Timer, TickHandlerThatReturnsLeavesItRunning)
{
    Timer t;
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    t.setInterval(1);
    ASSERT_TRUE(pumpUntil([&] { return ticks >= 3; }));
    EXPECT_TRUE(t.running());
    EXPECT_TRUE(t.enabled());
}

TEST(Timer, TickHandlerMaySwitchItsTimerOff)
{
    Timer t;
    int ticks = 0;
    t.onTimer = [&] {
        ++ticks;
        t.setEnabled(false);
    };
    t.setInterval(1);
    ASSERT_TRUE(pumpUntil([&] { return ticks >= 1; }));
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(t.running());
    EXPECT_FALSE(t.enabled());
}

TEST(Timer, NoHandlerIsNoFault)
{
    Timer t;
    t.setInterval(1);
    QThread::msleep(5);
    kvx::platform::processPendingEvents(); // a tick without a handler does nothing
    EXPECT_TRUE(t.running());
}

} // namespace
