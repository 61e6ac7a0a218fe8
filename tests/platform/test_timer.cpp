// Tests of the timer with the class library's semantics, on both paces of the clock:
// switching on a running timer keeps its phase, a new interval restarts it, the same
// interval changes nothing, interval 0 stops it, switching off and on starts a new phase, a
// tick handler that returns leaves it running, and a handler that waits is not entered
// again by its own timer. Phases are read through the time to the next tick, after sleeps
// far shorter than the intervals, so no result depends on how fast the machine is.
#include "Timer.h"

#include "Clock.h"
#include "EventPump.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using kvx::platform::ClockPace;
using kvx::platform::Timer;

namespace {

class TimerTest : public ::testing::TestWithParam<ClockPace> {
protected:
    TimerTest() : vorher_(kvx::platform::clockPace()) { kvx::platform::setClockPace(GetParam()); }
    ~TimerTest() override { kvx::platform::setClockPace(vorher_); }

private:
    const ClockPace vorher_;
};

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

TEST_P(TimerTest, DefaultsOfTheClassLibrary)
{
    Timer t;
    EXPECT_TRUE(t.enabled());
    EXPECT_EQ(t.interval(), 1000);
    EXPECT_TRUE(t.running());
}

TEST_P(TimerTest, SwitchingOnARunningTimerKeepsItsPhase)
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

TEST_P(TimerTest, NewIntervalRestartsTheSameIntervalChangesNothing)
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

TEST_P(TimerTest, IntervalZeroStopsIt)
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

TEST_P(TimerTest, OffAndOnStartsANewPhase)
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

TEST_P(TimerTest, TickHandlerThatReturnsLeavesItRunning)
{
    Timer t;
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    t.setInterval(1);
    ASSERT_TRUE(pumpUntil([&] { return ticks >= 3; }));
    EXPECT_TRUE(t.running());
    EXPECT_TRUE(t.enabled());
}

TEST_P(TimerTest, TickHandlerMaySwitchItsTimerOff)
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

TEST_P(TimerTest, NoHandlerIsNoFault)
{
    Timer t;
    t.setInterval(1);
    QThread::msleep(5);
    kvx::platform::processPendingEvents(); // a tick without a handler does nothing
    EXPECT_TRUE(t.running());
}

// A handler that waits longer than the interval (a transaction inside a tick) gets no tick
// of its own timer during the wait; the ticks go on after it.
TEST_P(TimerTest, AHandlerThatWaitsIsNotEnteredAgain)
{
    Timer t;
    int drin = 0;
    int tiefste = 0;
    int ticks = 0;
    t.onTimer = [&] {
        ++ticks;
        tiefste = std::max(tiefste, ++drin);
        if (ticks == 1)
            kvx::platform::waitTicks(60);
        --drin;
    };
    t.setInterval(20);
    ASSERT_TRUE(pumpUntil([&] { return ticks >= 3; }));
    EXPECT_EQ(tiefste, 1);
    EXPECT_TRUE(t.running());
}

INSTANTIATE_TEST_SUITE_P(Paces, TimerTest, ::testing::Values(ClockPace::Real, ClockPace::Fast),
                         [](const ::testing::TestParamInfo<ClockPace>& i) {
                             return std::string(i.param == ClockPace::Real ? "Real" : "Fast");
                         });

} // namespace
