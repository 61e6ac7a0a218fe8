// Tests of the COM port layer on a pseudo-terminal served by the simulated sensor: the
// device behind COMn, the settings text, the line settings the port applies, the open
// errors as Windows results, and the queues (non-blocking reads, flushes, queue sizes).
#include "SerialPort.h"

#include "EventPump.h"
#include "SensorAnCom.h"
#include "Uhr.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <functional>
#include <vector>

using namespace kvx::platform;
using kvx::sim::SimSensor;

namespace {

// Runs the event loop until pred holds or ms pass.
template <typename Pred>
bool pumpUntil(Pred pred, int ms = 1000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        waitForEvents(5);
    }
    return true;
}

class SerialPortTest : public ::testing::Test {
protected:
    // The sleeps and the CPU time of the event loop on the steady clock.
    const kvx::test::EchteZeit echt;

    void SetUp() override
    {
        ASSERT_TRUE(kvx::test::SensorAnCom(sim, 1));
    }
    void TearDown() override
    {
        closeAllComm();
        qunsetenv("KVX_COM1");
        qunsetenv("KVX_COM2");
        qunsetenv("KVX_COM3");
    }

    int openCom1()
    {
        const int h = openComm(QStringLiteral("COM1:"), 400, 400);
        CommSettings s;
        EXPECT_EQ(buildCommSettings(QStringLiteral("COM1:9600,n,8,2"), s), 0);
        EXPECT_EQ(setCommState(h, s), 0);
        return h;
    }

    SimSensor sim;
};

TEST(SerialPortNames, DeviceBehindComN)
{
    qunsetenv("KVX_COM2");
    EXPECT_EQ(commDevicePath(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(commDevicePath(4), QStringLiteral("/dev/ttyS3"));
    qputenv("KVX_COM2", "/tmp/some-line");
    EXPECT_EQ(commDevicePath(2), QStringLiteral("/tmp/some-line"));
    qunsetenv("KVX_COM2");
    EXPECT_EQ(openComm(QStringLiteral("LPT1:"), 400, 400), IE_BADID);
    EXPECT_EQ(openComm(QStringLiteral("COM0"), 400, 400), IE_BADID);
}

TEST(SerialPortSettings, SettingsText)
{
    struct Row {
        const char* name;
        const char* text;
        int result;
        int baud;
        char parity;
        int dataBits;
        int stopBits;
    };
    const Row rows[] = {
        {"sensor line", "COM1:9600,n,8,2", 0, 9600, 'n', 8, 2},
        {"DOS abbreviation", "COM2:96,E,7,1", 0, 9600, 'e', 7, 1},
        {"no port prefix", "19200,o,8,1", 0, 19200, 'o', 8, 1},
        {"bad parity", "COM1:9600,x,8,2", -1, 0, 0, 0, 0},
        {"bad data bits", "COM1:9600,n,9,2", -1, 0, 0, 0, 0},
        {"bad stop bits", "COM1:9600,n,8,3", -1, 0, 0, 0, 0},
        {"no number", "COM1:fast", -1, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CommSettings s;
        ASSERT_EQ(buildCommSettings(QString::fromLatin1(r.text), s), r.result);
        if (r.result != 0)
            continue;
        EXPECT_EQ(s.baudRate, r.baud);
        EXPECT_EQ(s.parity, r.parity);
        EXPECT_EQ(s.dataBits, r.dataBits);
        EXPECT_EQ(s.stopBits, r.stopBits);
        EXPECT_FALSE(s.handshake);
    }
}

TEST_F(SerialPortTest, AppliesNineSixHundredEightNoParityTwoStop)
{
    const int h = openCom1();
    ASSERT_GE(h, 0);
    kvx::sim::LineSettings ls;
    ASSERT_TRUE(sim.lineSettings(ls));
    EXPECT_EQ(ls.baud, 9600);
    EXPECT_EQ(ls.dataBits, 8);
    EXPECT_EQ(ls.stopBits, 2);
    EXPECT_FALSE(ls.parity);
    EXPECT_EQ(setCommState(h + 7, CommSettings{}), IE_BADID);
}

TEST_F(SerialPortTest, ReadsWhatHasArrivedWithoutWaiting)
{
    const int h = openCom1();
    ASSERT_GE(h, 0);
    sim.setPair(1, 0x1234);

    char buf[8] = {};
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(readComm(h, buf, 4), 0);
    EXPECT_LT(t.elapsed(), 100);

    const char req[4] = {0x41, 0, 0, 0x41};
    EXPECT_EQ(writeComm(h, req, 4), 4);
    CommStatus st;
    ASSERT_TRUE(pumpUntil([&] { return getCommError(h, &st) == 0 && st.inQueue >= 4; }));
    EXPECT_EQ(st.inQueue, 4);
    EXPECT_EQ(st.outQueue, 0);
    ASSERT_EQ(readComm(h, buf, 8), 4);
    EXPECT_EQ(QByteArray(buf, 4), QByteArray("\x41\x12\x34\x67", 4));
    ASSERT_EQ(sim.received().size(), 1u);
    EXPECT_EQ(sim.received()[0], (kvx::sim::Frame{0x41, 0, 0, 0x41}));
}

TEST_F(SerialPortTest, FlushReceiveDropsWhatTheSystemHolds)
{
    const int h = openCom1();
    ASSERT_GE(h, 0);
    const char req[4] = {0x41, 0, 0, 0x41};
    ASSERT_EQ(writeComm(h, req, 4), 4);
    // The answer is in the system's queue (and maybe already taken up by the port).
    ASSERT_TRUE(pumpUntil([&] { return !sim.answered().empty(); }));
    waitForEvents(20);
    EXPECT_EQ(flushComm(h, CommReceiveQueue), 0);
    CommStatus st;
    EXPECT_EQ(getCommError(h, &st), 0);
    EXPECT_EQ(st.inQueue, 0);
    char buf[4];
    EXPECT_EQ(readComm(h, buf, 4), 0);
    EXPECT_EQ(flushComm(h, CommTransmitQueue), 0);
    EXPECT_EQ(flushComm(h, 7), IE_BADID);
}

TEST_F(SerialPortTest, QueuesHoldFourHundredBytes)
{
    const int h = openCom1();
    ASSERT_GE(h, 0);
    // 110 read requests: the transmit queue takes 400 bytes of the 440.
    std::vector<char> many;
    for (int i = 0; i < 110; ++i)
        many.insert(many.end(), {0x41, 0, 0, 0x41});
    EXPECT_EQ(writeComm(h, many.data(), static_cast<int>(many.size())), 400);
    // 100 answers of 4 bytes: the receive queue never holds more than 400.
    ASSERT_TRUE(pumpUntil([&] { return sim.answered().size() >= 100; }, 3000));
    waitForEvents(20);
    CommStatus st;
    ASSERT_EQ(getCommError(h, &st), 0);
    EXPECT_EQ(st.inQueue, 400);
}

TEST_F(SerialPortTest, CloseFreesTheHandleAndTheDevice)
{
    const int h = openCom1();
    ASSERT_GE(h, 0);
    EXPECT_EQ(closeComm(h), 0);
    EXPECT_EQ(closeComm(h), IE_BADID);
    char buf[4];
    EXPECT_LT(readComm(h, buf, 4), 0);
    EXPECT_LT(writeComm(h, buf, 4), 0);
    CommStatus st{5, 5};
    EXPECT_EQ(getCommError(h, &st), IE_BADID);
    EXPECT_EQ(st.inQueue, 0);
    // The device and its lock are free again.
    const int again = openComm(QStringLiteral("COM1"), 400, 400);
    EXPECT_GE(again, 0);
}

// The open errors as the program sees them.
TEST_F(SerialPortTest, OpenErrorsAsWindowsResults)
{
    // Another program holds the line: its lock file names a live process.
    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(holder.processId())).symLinkTarget();
    const QString lockName = QStringLiteral("/var/lock/LCK..")
                             + sim.devicePath().mid(5).replace(QLatin1Char('/'), QLatin1Char('_'));

    struct Row {
        const char* name;
        std::function<void()> arrange;
        int expected;
    };
    const Row rows[] = {
        {"missing device", [] { qputenv("KVX_COM1", "/nonexistent/kvx-line"); }, IE_NOPEN},
        {"open here already", [this] { ASSERT_GE(openComm(QStringLiteral("COM1"), 400, 400), 0); }, IE_OPEN},
        {"lock file of another program",
         [&] {
             QFile f(lockName);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray::number(holder.processId()) + "\n" + exe.toUtf8() + "\n\n");
         },
         IE_OPEN},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        qputenv("KVX_COM1", sim.devicePath().toLocal8Bit());
        r.arrange();
        EXPECT_EQ(openComm(QStringLiteral("COM1:"), 400, 400), r.expected);
        closeAllComm();
        QFile::remove(lockName);
    }
    holder.kill();
    holder.waitForFinished();
}

// Access denied is "is locked". Root may open any device file, so the open runs in a child
// that has given up root.
TEST(SerialPortAccess, PermissionDeniedIsLocked)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("line"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions{}));
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    qputenv("KVX_COM3", QFile::encodeName(path));

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(100);
        const int r = openComm(QStringLiteral("COM3:"), 400, 400);
        ::_exit(r < 0 ? -r : 101);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(-WEXITSTATUS(status), IE_HARDWARE);
    qunsetenv("KVX_COM3");
}

} // namespace

namespace {

// The line hangs up under an open port (a USB adapter pulled, the simulator stopped): the
// port is given up. The event loop sleeps again instead of waking for the dead line at
// every turn (a sleep never ends early unless something wakes it), every call on the
// handle reports the line gone, nothing waits in either queue, and it still closes cleanly.
TEST_F(SerialPortTest, LineGoneWhileOpen)
{
    const int h = openCom1();
    ASSERT_GE(h, 0);
    sim.stop();
    const auto schlafen = [] {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 5; ++i)
            waitForEvents(20);
        return t.elapsed();
    };
    schlafen(); // the hang-up is noticed here
    EXPECT_GE(schlafen(), 90);
    char buf[4];
    EXPECT_EQ(readComm(h, buf, 4), IE_NOPEN);
    EXPECT_GE(schlafen(), 90);
    CommStatus st{7, 7};
    EXPECT_EQ(getCommError(h, &st), IE_NOPEN);
    EXPECT_EQ(st.inQueue, 0);
    EXPECT_EQ(st.outQueue, 0);
    const char req[4] = {0x41, 0, 0, 0x41};
    EXPECT_EQ(writeComm(h, req, 4), IE_NOPEN);
    EXPECT_EQ(flushComm(h, CommReceiveQueue), IE_NOPEN);
    CommSettings s;
    EXPECT_EQ(setCommState(h, s), IE_NOPEN);
    EXPECT_EQ(closeComm(h), 0);
    EXPECT_EQ(closeComm(h), IE_BADID);
}

// CPU time of the process over a second of the event loop, in ms.
double cpuMsOverASecond()
{
    timespec c0{}, c1{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1000)
        waitForEvents(100);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
    return (c1.tv_sec - c0.tv_sec) * 1e3 + (c1.tv_nsec - c0.tv_nsec) / 1e6;
}

// A frame written to a line that has just gone (before the hang-up was noticed) is not
// kept for another try: a dead line refuses every try, and trying again at every turn of
// the event loop keeps a core busy while the port stays open. The bound is a fault check
// with room for a loaded machine; the fault costs the whole second.
TEST_F(SerialPortTest, FrameToADeadLineIsDropped)
{
    const int h = openCom1();
    ASSERT_GE(h, 0);
    sim.stop();
    const char req[4] = {0x41, 0, 0, 0x41};
    EXPECT_LT(writeComm(h, req, 4), 0);
    CommStatus st{7, 7};
    getCommError(h, &st);
    EXPECT_EQ(st.outQueue, 0);
    EXPECT_LT(cpuMsOverASecond(), 250);
    EXPECT_EQ(closeComm(h), 0);
}

} // namespace
