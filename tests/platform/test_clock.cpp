// Tests of the clock's fast pace: a quiet wait is skipped, a skip stops at every tick of
// every timer and waits a hundredth of what it skips, any event loop skips to a timer's
// tick, an event from outside that comes within the quiet time is seen before the
// wait's end, no skip passes bytes still on their way to a far end of a line, the clock
// never goes back when the pace changes, and a call after a time runs once on the clock.
#include "Clock.h"

#include "EventPump.h"
#include "SerialPort.h"
#include "TickCount.h"
#include "Timer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <sys/timerfd.h>
#include <termios.h>
#include <unistd.h>

using namespace kvx::platform;

namespace {

class ClockTest : public ::testing::Test {
protected:
    ClockTest() : vorher_(clockPace()) {}
    ~ClockTest() override { setClockPace(vorher_); }

    // Milliseconds on the clock since t.
    static double ms(Clock::time_point seit)
    {
        return std::chrono::duration<double, std::milli>(Clock::now() - seit).count();
    }

private:
    const ClockPace vorher_;
};

TEST_F(ClockTest, AQuietWaitTakesItsTimeOnTheRealPaceAndIsSkippedOnTheFast)
{
    struct Fall {
        const char* name;
        ClockPace pace;
        qint64 mindestens; // ms on the steady clock
        qint64 hoechstens;
    };
    const Fall faelle[] = {
        {"real", ClockPace::Real, 999, 3000},
        {"fast", ClockPace::Fast, 0, 500},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        setClockPace(f.pace);
        const std::uint32_t vorher = GetTickCount();
        QElapsedTimer echt;
        echt.start();
        waitTicks(1000);
        const qint64 dauer = echt.elapsed();
        EXPECT_GE(static_cast<std::int32_t>(GetTickCount() - vorher), 1000);
        EXPECT_GE(dauer, f.mindestens);
        EXPECT_LT(dauer, f.hoechstens);
    }
}

// Two timers of 30 and 42 ms over 200 ms of short waits that end between their ticks:
// every tick comes, in order, at its moment on the clock, whichever wait would skip past it.
TEST_F(ClockTest, ASkipStopsAtEveryTickOfEveryTimer)
{
    setClockPace(ClockPace::Fast);
    std::vector<std::pair<std::string, double>> ticks;
    const Clock::time_point start = Clock::now();
    Timer a;
    Timer b;
    a.onTimer = [&] { ticks.emplace_back("a", ms(start)); };
    b.onTimer = [&] { ticks.emplace_back("b", ms(start)); };
    a.setInterval(30);
    b.setInterval(42);
    while (ms(start) < 200)
        waitForEvents(25);
    const std::vector<std::pair<std::string, double>> erwartet = {
        {"a", 30}, {"b", 42}, {"a", 60}, {"b", 84}, {"a", 90}, {"a", 120}, {"b", 126}, {"a", 150}, {"b", 168},
        {"a", 180}};
    ASSERT_GE(ticks.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ticks[i].first, erwartet[i].first);
        EXPECT_GE(ticks[i].second, erwartet[i].second);
        EXPECT_LT(ticks[i].second, erwartet[i].second + 5);
    }
}

// A modal dialog's loop, or any other, is no wait of the event pump: there too the quiet
// stretch before a timer's tick is skipped.
TEST_F(ClockTest, AnyEventLoopSkipsToTheNextTick)
{
    setClockPace(ClockPace::Fast);
    QEventLoop schleife;
    QTimer::singleShot(3000, &schleife, &QEventLoop::quit); // a real bound, so nothing hangs
    const Clock::time_point start = Clock::now();
    double getickt = -1;
    Timer t;
    t.setInterval(1000);
    t.onTimer = [&] {
        getickt = ms(start);
        schleife.quit();
    };
    QElapsedTimer echt;
    echt.start();
    schleife.exec();
    EXPECT_GE(getickt, 1000);
    EXPECT_LT(getickt, 1005);
    EXPECT_LT(echt.elapsed(), 500);
}

// A timer of 50 ms whose ticks do nothing leaves the loop quiet: the second of waits is
// skipped tick by tick, each skip after a quiet time of a hundredth of the 50 ms, so the
// clock runs no more than a hundred times faster than the steady clock.
TEST_F(ClockTest, ASkipWaitsAHundredthOfWhatItSkips)
{
    setClockPace(ClockPace::Fast);
    Timer leer;
    int ticks = 0;
    leer.onTimer = [&] { ++ticks; };
    leer.setInterval(50);
    QElapsedTimer echt;
    echt.start();
    waitTicks(1000);
    const auto dauer = echt.nsecsElapsed();
    EXPECT_GE(ticks, 19);
    EXPECT_GE(dauer, 19 * 500'000LL); // ns: 19 skips to a tick, 0.5 ms quiet before each
}

// A system timer of the steady clock, ms from now, with its notifier.
class Wecker {
public:
    explicit Wecker(int ms)
    {
        fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        itimerspec wann{};
        wann.it_value.tv_sec = ms / 1000;
        wann.it_value.tv_nsec = (ms % 1000) * 1'000'000L;
        ::timerfd_settime(fd_, 0, &wann, nullptr);
        notifier = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    }
    ~Wecker()
    {
        notifier.reset();
        ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    void nehmen() const
    {
        std::uint64_t n = 0;
        (void)::read(fd_, &n, sizeof n);
    }
    std::unique_ptr<QSocketNotifier> notifier;

private:
    int fd_ = -1;
};

// An event source the clock knows nothing of (a system timer standing in for a line's
// bytes) that fires 3 ms after a wait of a second began: the wait stays quiet for a
// hundredth of what it would skip, so the event comes before the clock reaches the end.
TEST_F(ClockTest, AnEventWithinTheQuietTimeIsSeenBeforeTheWaitsEnd)
{
    setClockPace(ClockPace::Fast);
    Wecker wecker(3);
    ASSERT_TRUE(wecker.ok());
    double gesehen = -1;
    const Clock::time_point start = Clock::now();
    QObject::connect(wecker.notifier.get(), &QSocketNotifier::activated, [&] {
        wecker.nehmen();
        if (gesehen < 0)
            gesehen = ms(start);
    });
    waitTicks(1000);
    EXPECT_GE(gesehen, 0);
    EXPECT_LT(gesehen, 1000);
}

// A far end of a line in this process that takes the program's frame only 30 ms after it
// was written, far beyond the quiet time: no skip comes before it has taken the frame (a
// pseudo-terminal's flush at the next frame would drop it). A far end that never takes
// what was written holds the clock only for a while.
TEST_F(ClockTest, NoSkipWhileBytesAreOnTheirWayToAFarEnd)
{
    setClockPace(ClockPace::Fast);
    int master = -1;
    int slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    termios t{};
    ASSERT_EQ(::tcgetattr(slave, &t), 0);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    const QString geraet = QString::fromLocal8Bit(::ttyname(slave));
    qputenv("KVX_COM1", geraet.toLocal8Bit());
    farEndListening(geraet, true);
    const int h = openComm(QStringLiteral("COM1"), 400, 400);
    ASSERT_GE(h, 0);

    Wecker spaet(30);
    ASSERT_TRUE(spaet.ok());
    double genommen = -1;
    const Clock::time_point start = Clock::now();
    QObject::connect(spaet.notifier.get(), &QSocketNotifier::activated, [&] {
        spaet.nehmen();
        char buf[16];
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0) {
            farEndTook(geraet, n);
            genommen = ms(start);
        }
    });
    const char rahmen[4] = {0x41, 0, 0, 0x41};
    ASSERT_EQ(writeComm(h, rahmen, 4), 4);
    waitTicks(1000);
    EXPECT_GE(genommen, 0);
    EXPECT_LT(genommen, 1000);

    // Nobody takes this one: the wait ends all the same, in a steady time well below its own.
    QElapsedTimer echt;
    echt.start();
    ASSERT_EQ(writeComm(h, rahmen, 4), 4);
    waitTicks(1000);
    EXPECT_LT(echt.elapsed(), 500);

    closeComm(h);
    farEndListening(geraet, false);
    qunsetenv("KVX_COM1");
    ::close(master);
    ::close(slave);
}

TEST_F(ClockTest, TheClockNeverGoesBackWhenThePaceChanges)
{
    setClockPace(ClockPace::Fast);
    waitTicks(5000);
    const std::uint32_t schnell = GetTickCount();
    const Clock::time_point jetzt = Clock::now();
    setClockPace(ClockPace::Real);
    EXPECT_GE(static_cast<std::int32_t>(GetTickCount() - schnell), 0);
    EXPECT_GE(Clock::now(), jetzt);
}

TEST_F(ClockTest, ACallAfterATimeRunsOnceOnTheClockUnlessItsContextIsGone)
{
    setClockPace(ClockPace::Fast);
    const Clock::time_point start = Clock::now();
    std::vector<double> gelaufen;
    QObject bleibt;
    auto geht = std::make_unique<QObject>();
    bool ohneKontext = false;
    callAfter(200, &bleibt, [&] { gelaufen.push_back(ms(start)); });
    callAfter(100, geht.get(), [&] { ohneKontext = true; });
    geht.reset();
    waitTicks(600);
    ASSERT_EQ(gelaufen.size(), 1u);
    EXPECT_GE(gelaufen[0], 200);
    EXPECT_LT(gelaufen[0], 205);
    EXPECT_FALSE(ohneKontext);
}

} // namespace
