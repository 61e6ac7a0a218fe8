// Tests of the serial link through the real port layer on a pseudo-terminal: the status
// rules of the transaction against the simulated sensor and its faults, the frames the
// sensor received, the port opening with its settings and messages, demo mode, the exit
// request, and the two hexadecimal helpers.
#include "kvxRS232.h"

#include "EventPump.h"
#include "MessageBoxRequest.h"
#include "ProgramExit.h"
#include "Programmzustand.h"
#include "SerialPort.h"
#include "Sensorlink.h"
#include "Uhr.h"
#include "Zbalert.h"
#include "Zbdebug.h"

#include <QDir>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <vector>

using namespace kvx;
using kvx::sim::Fault;
using kvx::sim::FaultRule;
using kvx::sim::Frame;
using kvx::sim::SimSensor;

namespace {

Frame request(std::uint8_t c) { return {c, 0, 0, c}; }

// A line that answers every 4-byte request with fixed bytes: for answers that no sensor
// gives, such as a wrong command echo with a wrong check byte as well.
class FesteAntwortLeitung {
public:
    explicit FesteAntwortLeitung(std::vector<std::uint8_t> antwort) : antwort_(std::move(antwort))
    {
        char name[128] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
            return;
        termios t{};
        ::tcgetattr(slave_, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(slave_, TCSANOW, &t);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        path_ = QString::fromLocal8Bit(name);
        notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
            std::uint8_t buf[64];
            const ssize_t n = ::read(master_, buf, sizeof buf);
            for (ssize_t i = 0; i < n; ++i) {
                if (++bytes_ % 4 == 0)
                    (void)!::write(master_, antwort_.data(), antwort_.size());
            }
        });
    }
    ~FesteAntwortLeitung()
    {
        notifier_.reset();
        if (master_ >= 0)
            ::close(master_);
        if (slave_ >= 0)
            ::close(slave_);
    }
    QString path() const { return path_; }

private:
    std::vector<std::uint8_t> antwort_;
    int master_ = -1;
    int slave_ = -1;
    QString path_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int bytes_ = 0;
};

class Rs232Test : public test::Sensorlink {
protected:
    void SetUp() override
    {
        Sensorlink::SetUp();
        QFile::remove(QStringLiteral("kvxdebug.txt"));
        ASSERT_TRUE(test::SensorAnCom(sim, 1));
    }
    void TearDown() override
    {
        Sensorlink::TearDown();
        qunsetenv("KVX_COM1");
        qunsetenv("KVX_COM2");
        qunsetenv("KVX_COM3");
        qunsetenv("KVX_COM4");
    }

    SimSensor sim;
};

// Every status rule of the transaction, each row one request against one answer.
TEST_F(Rs232Test, TransactionStatusRules)
{
    struct Row {
        const char* name;
        std::uint8_t befehl;
        std::function<void(SimSensor&)> arrange;
        std::optional<std::vector<std::uint8_t>> feste; // answer of a scripted line instead
        std::uint8_t status;
        // The cells after the transaction (the answer, or the caller's values after a time-out).
        std::uint8_t befehlDanach, d1, d2;
        Telegramm empfangen; // LetzterEmpfangsRahmen
    };
    const auto fault = [](int pair, Fault f, std::uint8_t data2 = 0x80, int shortBytes = 3) {
        return [=](SimSensor& s) { s.addFault(FaultRule{pair, f, data2, -1, shortBytes}); };
    };
    const Row rows[] = {
        {"echo", 0x41, {}, {}, 0, 0x41, 0x12, 0x34, {0x41, 0x12, 0x34, 0x67}},
        {"echo minus 0x20", 0x61, [](SimSensor& s) { s.setAnswerLastForm(true); }, {}, 0, 0x41, 0x12,
         0x34, {0x41, 0x12, 0x34, 0x67}},
        {"wrong check byte", 0x41, fault(1, Fault::WrongCheck), {}, 1, 0x41, 0x12, 0x34,
         {0x41, 0x12, 0x34, 0x98}},
        {"wrong check beats wrong echo", 0x41, {}, std::vector<std::uint8_t>{0x43, 0x12, 0x34, 0x00}, 1,
         0x43, 0x12, 0x34, {0x43, 0x12, 0x34, 0x00}},
        {"wrong echo", 0x41, fault(1, Fault::WrongEcho), {}, 5, 0x40, 0x12, 0x34, {0x40, 0x12, 0x34, 0x66}},
        {"error answer 0x7F", 0x41, fault(1, Fault::ErrorAnswer, 0x7F), {}, 5, 0xC0, 0x00, 0x7F,
         {0xC0, 0x00, 0x7F, 0xBF}},
        {"error answer 0x80", 0x41, fault(1, Fault::ErrorAnswer, 0x80), {}, 3, 0xC0, 0x00, 0x80,
         {0xC0, 0x00, 0x80, 0x40}},
        {"error answer 0x81", 0x41, fault(1, Fault::ErrorAnswer, 0x81), {}, 4, 0xC0, 0x00, 0x81,
         {0xC0, 0x00, 0x81, 0x41}},
        {"error answer 0xFF", 0x41, fault(1, Fault::ErrorAnswer, 0xFF), {}, 4, 0xC0, 0x00, 0xFF,
         {0xC0, 0x00, 0xFF, 0x3F}},
        {"pair 0 last read with 0x80", 0x40, [](SimSensor& s) { s.setPair(0, 0x1080); }, {}, 3, 0x40, 0x10,
         0x80, {0x40, 0x10, 0x80, 0xD0}},
        {"pair 0 further read with 0x80", 0x60, [](SimSensor& s) { s.setPair(0, 0x1080); }, {}, 3, 0x60,
         0x10, 0x80, {0x60, 0x10, 0x80, 0xF0}},
        // Rules that only a scripted line can show: each later rule overrides the earlier.
        {"error answer 0x80 beats wrong check", 0x41, {}, std::vector<std::uint8_t>{0xC0, 0x00, 0x80, 0x00}, 3,
         0xC0, 0x00, 0x80, {0xC0, 0x00, 0x80, 0x00}},
        {"error answer 0x90 beats wrong check", 0x41, {}, std::vector<std::uint8_t>{0xC0, 0x00, 0x90, 0x00}, 4,
         0xC0, 0x00, 0x90, {0xC0, 0x00, 0x90, 0x00}},
        {"error answer 0x7F keeps wrong check", 0x41, {}, std::vector<std::uint8_t>{0xC0, 0x00, 0x7F, 0x00}, 1,
         0xC0, 0x00, 0x7F, {0xC0, 0x00, 0x7F, 0x00}},
        {"pair 0 answer with 0x80 beats wrong echo and check", 0x41, {},
         std::vector<std::uint8_t>{0x40, 0x10, 0x80, 0x00}, 3, 0x40, 0x10, 0x80, {0x40, 0x10, 0x80, 0x00}},
        {"pair 0 further-read answer with 0x80 to another request", 0x45, {},
         std::vector<std::uint8_t>{0x60, 0x00, 0x80, 0xE0}, 3, 0x60, 0x00, 0x80, {0x60, 0x00, 0x80, 0xE0}},
        {"echo plus 0x20 is no echo", 0x41, {}, std::vector<std::uint8_t>{0x61, 0x12, 0x34, 0x47}, 5, 0x61, 0x12,
         0x34, {0x61, 0x12, 0x34, 0x47}},
        {"echo minus 0x20 across the byte wrap", 0x01, {}, std::vector<std::uint8_t>{0xE1, 0x12, 0x34, 0xC7}, 0,
         0xE1, 0x12, 0x34, {0xE1, 0x12, 0x34, 0xC7}},
        {"three bytes then silence", 0x41, fault(1, Fault::Short, 0x80, 3), {}, 2, 0x41, 0xAA, 0x55,
         {0x41, 3, 0, 0}},
        {"silence", 0x41, fault(1, Fault::Silence), {}, 2, 0x41, 0xAA, 0x55, {0x41, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearFaults();
        sim.clearRecords();
        sim.setAnswerLastForm(false);
        sim.setType(QStringLiteral("CA8"));
        sim.setPair(1, 0x1234);
        if (r.arrange)
            r.arrange(sim);
        std::unique_ptr<FesteAntwortLeitung> leitung;
        if (r.feste) {
            leitung = std::make_unique<FesteAntwortLeitung>(*r.feste);
            qputenv("KVX_COM1", leitung->path().toLocal8Bit());
        } else {
            qputenv("KVX_COM1", sim.devicePath().toLocal8Bit());
        }
        ASSERT_EQ(ComOeffnen(1), 0);

        std::uint8_t b = r.befehl, d1 = 0xAA, d2 = 0x55, st = 0xEE;
        WertVonDUXOHolen(b, d1, d2, st);
        EXPECT_EQ(st, r.status);
        EXPECT_EQ(b, r.befehlDanach);
        EXPECT_EQ(d1, r.d1);
        EXPECT_EQ(d2, r.d2);
        EXPECT_EQ(Com.LetzterEmpfangsRahmen, r.empfangen);
        EXPECT_EQ(Com.LetzterSendeRahmen, (Telegramm{r.befehl, 0, 0, r.befehl}));
        if (!r.feste) {
            ASSERT_EQ(sim.received().size(), 1u);
            EXPECT_EQ(sim.received()[0], request(r.befehl));
        }
        EXPECT_TRUE(boxen.empty()); // no dialog outside special mode
        ComSchliessen();
    }
}

// The sensor sees each request as command, 0, 0 and the XOR check, in order; a late
// answer to an unread frame is dropped before the next request.
TEST_F(Rs232Test, RequestFramesInOrderAndNoStaleAnswer)
{
    ASSERT_EQ(ComOeffnen(1), 0);
    sim.setPair(1, 0x1111);
    sim.setPair(2, 0x2222);
    sim.setPair(5, 0x5555);

    BefehlSenden(0x41, 0, 0); // answered, never read
    for (int i = 0; i < 20 && sim.answered().empty(); ++i)
        platform::waitForEvents(5);
    ASSERT_EQ(sim.answered().size(), 1u);

    std::uint8_t b = 0x62, d1 = 0, d2 = 0, st = 9;
    WertVonDUXOHolen(b, d1, d2, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(b, 0x62);
    EXPECT_EQ((d1 << 8) | d2, 0x2222);
    b = 0x45;
    WertVonDUXOHolen(b, d1, d2, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ((d1 << 8) | d2, 0x5555);
    BefehlSenden(0x85, 0x12, 0x34);
    for (int i = 0; i < 20 && sim.received().size() < 4; ++i)
        platform::waitForEvents(5);

    const std::vector<Frame> expected{request(0x41), request(0x62), request(0x45),
                                      Frame{0x85, 0x12, 0x34, 0x85 ^ 0x12 ^ 0x34}};
    EXPECT_EQ(sim.received(), expected);
    EXPECT_EQ(Com.LetzterSendeRahmen, (Telegramm{0x85, 0x12, 0x34, 0x85 ^ 0x12 ^ 0x34}));
}

TEST_F(Rs232Test, OpensNineSixHundredEightNoParityTwoStop)
{
    ASSERT_EQ(ComOeffnen(1), 0);
    EXPECT_GE(Com.ComId, 0);
    EXPECT_EQ(Com.EmpfangsPuffer, 400);
    EXPECT_EQ(Com.SendePuffer, 400);
    kvx::sim::LineSettings ls;
    ASSERT_TRUE(sim.lineSettings(ls));
    EXPECT_EQ(ls.baud, 9600);
    EXPECT_EQ(ls.dataBits, 8);
    EXPECT_EQ(ls.stopBits, 2);
    EXPECT_FALSE(ls.parity);
    EXPECT_TRUE(boxen.empty());
    EXPECT_FALSE(QFile::exists(QStringLiteral("kvxdebug.txt"))); // not in special mode
}

TEST_F(Rs232Test, OpenMessages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString datei = dir.filePath(QStringLiteral("keine-leitung"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Row {
        const char* name;
        std::int16_t nr;
        std::function<void()> arrange;
        const char* text;
    };
    // Errors the platform has no word of its own for (no terminal behind the path) are
    // "not ready" too, not a silent failure.
    const Row rows[] = {
        {"already open", 1, [] { ASSERT_GE(platform::openComm(QStringLiteral("COM1"), 400, 400), 0); },
         "OPEN Error : COM1 already open !"},
        {"not ready", 2, [] { qputenv("KVX_COM2", "/nonexistent/kvx-line"); },
         "OPEN Error : COM2 not ready !"},
        {"a plain file", 2, [&] { qputenv("KVX_COM2", QFile::encodeName(datei)); },
         "OPEN Error : COM2 not ready !"},
        {"a folder", 4, [&] { qputenv("KVX_COM4", QFile::encodeName(dir.path())); },
         "OPEN Error : COM4 not ready !"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        boxen.clear();
        r.arrange();
        EXPECT_EQ(ComOeffnen(r.nr), -1);
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].text, QString::fromLatin1(r.text));
        EXPECT_EQ(boxen[0].caption, QStringLiteral("Harnwick"));
        EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Error);
        EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::Ok);
        kvxRS232Zuruecksetzen();
    }
}

// Access denied: root may open any device file, so the opening runs in a child that has
// given up root; the child passes the message text back through a pipe.
TEST_F(Rs232Test, OpenMessageIsLocked)
{
    const QString path = QDir::current().filePath(QStringLiteral("gesperrt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions{}));
    qputenv("KVX_COM3", QFile::encodeName(path));

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(fds[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(100);
        const std::int16_t r = ComOeffnen(3);
        const QByteArray text = boxen.empty() ? QByteArray() : boxen.back().text.toUtf8();
        (void)!::write(fds[1], text.constData(), static_cast<size_t>(text.size()));
        ::_exit(r == -1 ? 0 : 101);
    }
    ::close(fds[1]);
    QByteArray text;
    char buf[256];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        text.append(buf, n);
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(QString::fromUtf8(text), QStringLiteral("OPEN Error : COM3 is locked ! "));
    QFile::remove(path);
}

// A second opening while a port is open (the automatic search going on to COM2, a new
// connection) lets go of the earlier port first, so that its device is free again.
TEST_F(Rs232Test, OpeningAgainClosesTheEarlierPort)
{
    SimSensor zweiter;
    ASSERT_TRUE(test::SensorAnCom(zweiter, 2));

    ASSERT_EQ(ComOeffnen(1), 0);
    EXPECT_EQ(ComOeffnen(1), 0); // not "already open": the earlier handle is gone
    EXPECT_TRUE(boxen.empty());
    std::uint8_t b = 0x41, d1 = 0, d2 = 0, st = 9;
    WertVonDUXOHolen(b, d1, d2, st);
    EXPECT_EQ(st, 0);

    ASSERT_EQ(ComOeffnen(2), 0);
    EXPECT_TRUE(boxen.empty());
    const int frei = platform::openComm(QStringLiteral("COM1"), 400, 400);
    EXPECT_GE(frei, 0) << "COM1 still held";
    platform::closeComm(frei);
    b = 0x41;
    WertVonDUXOHolen(b, d1, d2, st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(zweiter.received().size(), 1u);
    EXPECT_EQ(sim.received().size(), 1u);
    qunsetenv("KVX_COM2");
}

TEST_F(Rs232Test, OnlyComOneToFourAreOpened)
{
    ASSERT_EQ(ComOeffnen(1), 0);
    const std::int16_t offen = Com.ComId;
    EXPECT_LT(ComOeffnen(5), 0);
    EXPECT_LT(ComOeffnen(0), 0);
    EXPECT_EQ(Com.ComId, offen);
    EXPECT_TRUE(boxen.empty());
}

TEST_F(Rs232Test, DemoModeUsesNoPort)
{
    Zustand.DemoModus = 1;
    EXPECT_EQ(ComOeffnen(1), 0); // usable as far as the demo types are concerned
    EXPECT_EQ(Com.ComId, -1);
    // The line is still free.
    EXPECT_GE(platform::openComm(QStringLiteral("COM1"), 400, 400), 0);
    platform::closeAllComm();

    TA = Transaktion{0x41, 7, 8, 3};
    WertVonDUXOHolen(TA.BefehlByte, TA.DatenByte1, TA.DatenByte2, TA.Fehlerstatus);
    EXPECT_EQ(TA.BefehlByte, 0x41);
    EXPECT_EQ(TA.DatenByte1, 7);
    EXPECT_EQ(TA.DatenByte2, 8);
    EXPECT_EQ(TA.Fehlerstatus, 3); // whatever the cell last held
    BefehlSenden(0x85, 1, 2);
    test::Vergehen(20);
    EXPECT_TRUE(sim.received().empty());
    EXPECT_TRUE(boxen.empty());
}

TEST_F(Rs232Test, SpecialModeCreatesTheLogFile)
{
    Zustand.SpezialModus = 1;
    fenster.timer1Ein = true;
    ASSERT_EQ(ComOeffnen(1), 0);
    EXPECT_TRUE(QFile::exists(QStringLiteral("kvxdebug.txt")));
    EXPECT_FALSE(fenster.timer1Ein);
}

TEST_F(Rs232Test, FrameAfterExitRequestClosesThePortAndEnds)
{
    ASSERT_EQ(ComOeffnen(1), 0);
    Zustand.ProgrammEnde = 1;
    BefehlSenden(0x41, 0, 0);
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_LT(Com.ComId, 0);
    test::Vergehen(20);
    EXPECT_TRUE(sim.received().empty());
    // The line is free again.
    EXPECT_GE(platform::openComm(QStringLiteral("COM1"), 400, 400), 0);
}

// The exit question is checked before demo mode: a demo type's frame ends the program too.
TEST_F(Rs232Test, FrameAfterExitRequestEndsAlsoInDemoMode)
{
    Zustand.DemoModus = 1;
    Zustand.ProgrammEnde = 1;
    BefehlSenden(0x85, 1, 2);
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_EQ(Com.ComId, -1);
}

// The status record counted a whole answer, but the read finds less: a handler that ran
// during the pause (the port closed by an exit path) left the count behind. That is a
// time-out, not an answer of zeros with a status of its own.
TEST_F(Rs232Test, ShortReadIsATimeOut)
{
    ASSERT_EQ(ComOeffnen(1), 0);
    QTimer::singleShot(0, [] {
        platform::closeComm(Com.ComId);
        Com.EmpfangWartend = 4;
    });
    std::uint8_t b = 0x41, d1 = 0xAA, d2 = 0x55, st = 0xEE;
    WertVonDUXOHolen(b, d1, d2, st);
    EXPECT_EQ(st, StatusTimeout);
    EXPECT_EQ(b, 0x41);
    EXPECT_EQ(d1, 0xAA);
    EXPECT_EQ(d2, 0x55);
    EXPECT_EQ(Com.LetzterEmpfangsRahmen, (Telegramm{0x41, 4, 0, 0}));
}

// The line disappears under the open port (the adapter pulled; here the far end of the
// pseudo-terminal closed). The frames sent to it are dropped rather than retried, the
// transaction times out as before, and while the user reads the polling error's box the
// process sleeps. The CPU bound is a fault check: a retried frame costs a whole core.
TEST_F(Rs232Test, LineGoneLeavesTheProcessIdle)
{
    ASSERT_EQ(ComOeffnen(1), 0);
    sim.stop();
    Com.TimeoutZaehler = 30;
    std::uint8_t b = 0x41, d1 = 0, d2 = 0, st = 0;
    WertVonDUXOHolen(b, d1, d2, st);
    EXPECT_EQ(st, StatusTimeout);
    BefehlSenden(0x42, 0, 0);

    double cpuMs = -1;
    BoxAntwortSetzen([&](const platform::MessageBoxRequest&) {
        timespec c0{}, c1{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
        QEventLoop box; // the box open for a second
        QTimer::singleShot(1000, &box, &QEventLoop::quit);
        box.exec();
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
        cpuMs = (c1.tv_sec - c0.tv_sec) * 1e3 + (c1.tv_nsec - c0.tv_nsec) / 1e6;
        return platform::MsgAnswer::Ok;
    });
    Meldung(QStringLiteral("Kommunikationsfehler PC-KELVARO"), 1, 4);
    EXPECT_GE(cpuMs, 0);
    EXPECT_LT(cpuMs, 250);

    // The handle of the dead line still closes.
    ComSchliessen();
    EXPECT_EQ(Com.ComId, -1);
}

// A request that the port does not take (the line is gone before it: here the far end of
// the pseudo-terminal closed) can bring no answer. The transaction gives status 2 at once,
// without a wait, where it would wait out its whole poll budget; the "S" line's status
// field shows the bytes written.
TEST_F(Rs232Test, AFailedWriteIsATimeOutAtOnce)
{
    ASSERT_EQ(ComOeffnen(1), 0);
    sim.stop();
    fenster.warteBeendet = 0;
    std::uint8_t b = 0x41, d1 = 0xAA, d2 = 0x55, st = 0xEE;
    WertVonDUXOHolen(b, d1, d2, st);
    EXPECT_EQ(st, StatusTimeout);
    EXPECT_EQ(Com.Geschrieben, 0);
    EXPECT_EQ(fenster.warteBeendet, 0) << "waited for an answer that cannot come";
    EXPECT_EQ(b, 0x41);
    EXPECT_EQ(d1, 0xAA);
    EXPECT_EQ(d2, 0x55);
    EXPECT_EQ(Com.LetzterEmpfangsRahmen, (Telegramm{0x41, 0, 0, 0}));
}

// The line disappears after the request went out, while the answer is awaited: the port
// status says the line is gone, and the transaction gives status 2 at the next poll
// instead of polling a dead line to the end of its budget.
TEST_F(Rs232Test, ALineGoneWhileTheAnswerIsAwaitedIsATimeOutAtOnce)
{
    ASSERT_EQ(ComOeffnen(1), 0);
    sim.addFault({-1, Fault::Silence});
    QTimer::singleShot(0, [this] { sim.stop(); });
    fenster.warteBeendet = 0;
    std::uint8_t b = 0x41, d1 = 0xAA, d2 = 0x55, st = 0xEE;
    WertVonDUXOHolen(b, d1, d2, st);
    EXPECT_EQ(st, StatusTimeout);
    EXPECT_EQ(Com.Geschrieben, 4) << "the request went out whole";
    // The pause after the request, then polls until the line's end was seen.
    EXPECT_LT(fenster.warteBeendet, 20) << "polled a dead line";
    EXPECT_EQ(b, 0x41);
    EXPECT_EQ(Com.LetzterEmpfangsRahmen, (Telegramm{0x41, 0, 0, 0}));
}

// Status 1 from an answer that also has a wrong echo is no synchronisation report.
TEST_F(Rs232Test, NoStatusFiveDialogForAWrongCheckByte)
{
    FesteAntwortLeitung leitung({0x43, 0x12, 0x34, 0x00});
    qputenv("KVX_COM1", leitung.path().toLocal8Bit());
    Zustand.SpezialModus = 1;
    ASSERT_EQ(ComOeffnen(1), 0);
    std::uint8_t b = 0x41, d1 = 0, d2 = 0, st = 0;
    WertVonDUXOHolen(b, d1, d2, st);
    EXPECT_EQ(st, 1);
    EXPECT_TRUE(boxen.empty());
    ComSchliessen();
}

TEST_F(Rs232Test, StatusFiveDialogInSpecialMode)
{
    Zustand.SpezialModus = 1;
    ASSERT_EQ(ComOeffnen(1), 0);
    sim.setPair(1, 0x1234);
    sim.addFault(FaultRule{1, Fault::WrongEcho});
    std::uint8_t b = 0x41, d1 = 0, d2 = 0, st = 0;
    WertVonDUXOHolen(b, d1, d2, st);
    EXPECT_EQ(st, 5);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, QStringLiteral("Information"));
    EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(boxen[0].text, QStringLiteral("Fehler 5 Gesendet:41\rr0:40   r1:12\rr2:34   r3:66"));
}

TEST(Rs232Hex, HexTextAndHexWert)
{
    struct TextRow {
        std::uint16_t wert;
        const char* text;
    };
    const TextRow texts[] = {{0, "00"}, {10, "0A"}, {255, "FF"}, {256, "0100"}, {0xABCD, "ABCD"}, {0x0FFF, "0FFF"}};
    for (const TextRow& r : texts) {
        SCOPED_TRACE(r.wert);
        EXPECT_EQ(HexText(r.wert), QString::fromLatin1(r.text));
    }

    struct WertRow {
        const char* name;
        const char* text;
        std::uint16_t wert;
        const char* danach;
    };
    const WertRow werte[] = {
        {"lower case", "1a", 26, "1A"},
        {"letter G", "G", 16, "G"},
        {"blank", " ", 240, " "},
        {"empty", "", 0, ""},
        {"four digits", "ffff", 0xFFFF, "FFFF"},
        {"beyond 16 bits", "12345", 0x2345, "12345"},
    };
    for (const WertRow& r : werte) {
        SCOPED_TRACE(r.name);
        QString text = QString::fromLatin1(r.text);
        EXPECT_EQ(HexWert(text), r.wert);
        EXPECT_EQ(text, QString::fromLatin1(r.danach));
    }
}

} // namespace
