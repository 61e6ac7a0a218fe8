// Tests of the simulated interface box and sensor, driven as a client would drive it:
// plain POSIX open/read/write on the pty's slave side, with the event loop run so that
// the simulator answers. Covers reads, frame assembly, writes, faults, the records,
// interface commands, the distance motion and the line settings.
#include "SimSensor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <vector>

using kvx::sim::Fault;
using kvx::sim::FaultRule;
using kvx::sim::Frame;
using kvx::sim::SimSensor;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes frame(std::uint8_t c, std::uint8_t d1 = 0, std::uint8_t d2 = 0)
{
    return {c, d1, d2, std::uint8_t(c ^ d1 ^ d2)};
}

Frame asFrame(const Bytes& b) { return {b.at(0), b.at(1), b.at(2), b.at(3)}; }

Bytes join(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The client end of the line: the slave opened as a program opens a serial port.
class Client {
public:
    explicit Client(const QString& path)
    {
        fd_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    }
    ~Client()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    int fd() const { return fd_; }

    void send(const Bytes& b) const
    {
        ASSERT_EQ(::write(fd_, b.data(), b.size()), ssize_t(b.size()));
    }

    // Runs the event loop until n bytes have arrived; gives up after a generous bound, so a
    // missing answer fails the test instead of hanging it.
    Bytes receive(std::size_t n) const
    {
        Bytes got;
        QElapsedTimer t;
        t.start();
        while (got.size() < n && t.elapsed() < 3000) {
            QCoreApplication::processEvents();
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 2) > 0) {
                std::uint8_t buf[64];
                const ssize_t r = ::read(fd_, buf, std::min(sizeof buf, n - got.size()));
                if (r > 0)
                    got.insert(got.end(), buf, buf + r);
            }
        }
        return got;
    }

    // Sends a request and returns its answer.
    Bytes ask(const Bytes& request, std::size_t n = 4) const
    {
        send(request);
        return receive(n);
    }

private:
    int fd_ = -1;
};

// Runs the event loop until the simulator has taken count frames.
void waitReceived(const SimSensor& s, std::size_t count)
{
    QElapsedTimer t;
    t.start();
    while (s.received().size() < count && t.elapsed() < 3000) {
        QCoreApplication::processEvents();
        ::usleep(500);
    }
}

// A read of pair 10 (no case here changes it) whose answer follows everything sent before
// it on the line: whatever arrives ahead of that answer is what the earlier frames produced.
constexpr int SentinelPair = 10;
const Bytes Sentinel = frame(0x40 + SentinelPair);

class SimSensorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(sim.start(&error)) << error.toStdString();
        client = std::make_unique<Client>(sim.devicePath());
        ASSERT_GE(client->fd(), 0) << "open " << sim.devicePath().toStdString() << ": " << errno;
    }

    // Everything the line carries back up to and including the sentinel's answer.
    Bytes answersBeforeSentinel(std::size_t expectedBefore)
    {
        client->send(Sentinel);
        return client->receive(expectedBefore + 4);
    }

    Bytes sentinelAnswer() const
    {
        const std::uint16_t v = sim.pair(SentinelPair);
        return frame(0x40 + SentinelPair, std::uint8_t(v >> 8), std::uint8_t(v & 0xFF));
    }

    SimSensor sim;
    std::unique_ptr<Client> client;
};

TEST_F(SimSensorTest, ReadsAreAnsweredWithThePairValue)
{
    struct Row {
        const char* name;
        const char* type;
        int pair;
        std::uint16_t value;
        std::uint8_t request;
        bool lastForm;
        std::uint8_t answerCommand;
    };
    const Row rows[] = {
        {"single read of pair 1", "CA8", 1, 0x1234, 0x41, false, 0x41},
        {"read of pair 0 with more to follow", "CA8", 0, 0x100A, 0x60, false, 0x60},
        {"last pair of family N", "CA8", 24, 0xABCD, 0x58, false, 0x58},
        {"last pair of family A", "BA8", 19, 0x0110, 0x73, false, 0x73},
        {"last pair of family S", "BS4", 16, 0x00FF, 0x50, false, 0x50},
        {"data 2 = 0x80 travels as it is", "CA8", 5, 0x7F80, 0x45, false, 0x45},
        {"interface answers in the last form", "CA8", 2, 0x0203, 0x62, true, 0x42},
        {"last form leaves a single read alone", "CA8", 2, 0x0203, 0x42, true, 0x42},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(sim.setType(r.type));
        sim.setAnswerLastForm(r.lastForm);
        sim.setPair(r.pair, r.value);
        EXPECT_EQ(client->ask(frame(r.request)),
                  frame(r.answerCommand, std::uint8_t(r.value >> 8), std::uint8_t(r.value & 0xFF)));
    }
}

TEST_F(SimSensorTest, DistanceIsPairThree)
{
    sim.setDistance(0x0456);
    EXPECT_EQ(client->ask(frame(0x43)), frame(0x43, 0x04, 0x56));
    EXPECT_EQ(sim.pair(3), 0x0456);
}

TEST_F(SimSensorTest, DistanceMovesBackAndForthOnEveryRead)
{
    sim.setDistance(100);
    sim.setDistanceMotion(100, 120, 10);
    const std::uint16_t expected[] = {100, 110, 120, 110, 100, 110};
    for (std::uint16_t ez : expected)
        EXPECT_EQ(client->ask(frame(0x63)), frame(0x63, std::uint8_t(ez >> 8), std::uint8_t(ez & 0xFF)));
    // Other pairs do not move it.
    const std::uint16_t before = sim.pair(3);
    client->ask(frame(0x41));
    EXPECT_EQ(sim.pair(3), before);
    // A distance outside the new range starts at its nearest end.
    sim.setDistance(5000);
    sim.setDistanceMotion(200, 300, 50);
    EXPECT_EQ(client->ask(frame(0x43)), frame(0x43, 0x01, 0x2C)); // 300, then down
    EXPECT_EQ(client->ask(frame(0x43)), frame(0x43, 0x00, 0xFA)); // 250
    // Step 0 holds it where it is.
    sim.setDistanceMotion(0, 0, 0);
    EXPECT_EQ(client->ask(frame(0x43)), frame(0x43, 0x00, 0xC8)); // 200
    EXPECT_EQ(client->ask(frame(0x43)), frame(0x43, 0x00, 0xC8));
}

TEST_F(SimSensorTest, PairsOutsideTheFamilyAndUnknownCommandsGetAnErrorAnswer)
{
    struct Row {
        const char* name;
        const char* type;
        std::uint8_t request;
    };
    const Row rows[] = {
        {"family S has no pair 17", "BS8", 0x51},
        {"family A has no pair 20", "BA8", 0x74},
        {"family N has no pair 25", "CA8", 0x59},
        {"no pair 31", "CA8", 0x7F},
        {"command below the read group", "CA8", 0x20},
        {"an error answer is no request", "CA8", 0xC0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(sim.setType(r.type));
        EXPECT_EQ(client->ask(frame(r.request)), frame(0xC0, 0x00, 0x80));
    }
}

TEST_F(SimSensorTest, FramesAreAssembledFromAnyChunks)
{
    struct Row {
        const char* name;
        std::vector<std::size_t> chunks; // sizes of the writes, summing to the bytes sent
        int frames;                      // how many read requests of pair 1 are sent
    };
    const Row rows[] = {
        {"1 + 3", {1, 3}, 1},
        {"2 + 2", {2, 2}, 1},
        {"3 + 1", {3, 1}, 1},
        {"byte by byte", {1, 1, 1, 1}, 1},
        {"two frames in one write", {8}, 2},
        {"two frames split across the boundary", {3, 3, 2}, 2},
    };
    sim.setPair(1, 0x0102);
    const Bytes answer = frame(0x41, 0x01, 0x02);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearRecords();
        Bytes all;
        for (int i = 0; i < r.frames; ++i)
            all = join(all, frame(0x41));
        std::size_t at = 0;
        for (std::size_t n : r.chunks) {
            client->send(Bytes(all.begin() + std::ptrdiff_t(at), all.begin() + std::ptrdiff_t(at + n)));
            at += n;
            // Let the simulator see each chunk on its own.
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
                ::usleep(300);
            }
        }
        Bytes expected;
        for (int i = 0; i < r.frames; ++i)
            expected = join(expected, answer);
        EXPECT_EQ(client->receive(expected.size()), expected);
        EXPECT_EQ(sim.received().size(), std::size_t(r.frames));
    }
}

TEST_F(SimSensorTest, WritesAreStoredAsTheSensorKeepsThem)
{
    struct Row {
        const char* name;
        const char* type;
        std::uint8_t command;
        std::uint8_t d1, d2;
        int pair;                  // the pair to check afterwards
        std::uint16_t expected;    // its value
        int otherPair;             // a second pair the write also touches (-1: none)
        std::uint16_t otherValue;
    };
    const Row rows[] = {
        {"single write of a word", "CA8", 0x81, 0x12, 0x34, 1, 0x1234, -1, 0},
        {"write with more to follow", "CA8", 0xA2, 0x00, 0x7F, 2, 0x007F, -1, 0},
        {"last pair of family N", "CA8", 0x98, 0x05, 0x0B, 24, 0x050B, -1, 0},
        {"family A: SK written in pair 7 is SK of pair 0", "BA8", 0xA7, 0x11, 0x03, 7, 0x1103, 0, 0x1003},
        {"family N: SK written in pair 0 is SK of pair 7", "CA8", 0x80, 0x10, 0x0B, 0, 0x100B, 7, 0xC70B},
        {"family S: TZ is a word, pair 0 is left alone", "BS8", 0xA7, 0x00, 0x11, 7, 0x0011, 0, 0x0002},
        {"family S: reserved half of pair 9 reads 0", "BS8", 0xA9, 0x22, 0x33, 9, 0x2200, -1, 0},
        {"family S: reserved half of pair 12 reads 0", "BS8", 0xAC, 0x44, 0x05, 12, 0x0005, -1, 0},
        {"family S: reserved half of pair 13 reads 0", "BS8", 0xAD, 0x44, 0x06, 13, 0x0006, -1, 0},
        {"family S: last pair", "BS8", 0x90, 0x01, 0x2C, 16, 0x012C, -1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(sim.setType(r.type));
        client->send(frame(r.command, r.d1, r.d2));
        // A write is taken silently: nothing comes back before the next read's answer.
        EXPECT_EQ(answersBeforeSentinel(0), sentinelAnswer());
        EXPECT_EQ(sim.pair(r.pair), r.expected);
        const std::uint8_t read = std::uint8_t(0x40 + r.pair);
        EXPECT_EQ(client->ask(frame(read)), frame(read, std::uint8_t(r.expected >> 8), std::uint8_t(r.expected)));
        if (r.otherPair >= 0) {
            EXPECT_EQ(sim.pair(r.otherPair), r.otherValue);
        }
    }
}

TEST_F(SimSensorTest, WritesTheSensorRefusesChangeNothing)
{
    struct Row {
        const char* name;
        const char* type;
        std::uint8_t command;
        int pair;
    };
    const Row rows[] = {
        {"the distance is never written", "CA8", 0x83, 3},
        {"the distance, more to follow", "CA8", 0xA3, 3},
        {"family S has no pair 20", "BS8", 0xB4, 20},
        {"family A has no pair 24", "BA8", 0x98, 24},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(sim.setType(r.type));
        const std::uint16_t before = sim.pair(r.pair);
        client->send(frame(r.command, 0x5A, 0xA5));
        EXPECT_EQ(answersBeforeSentinel(0), sentinelAnswer());
        EXPECT_EQ(sim.pair(r.pair), before);
    }
}

TEST_F(SimSensorTest, AnsweredWritesEchoTheStoredValue)
{
    sim.setAnswerWrites(true);
    ASSERT_TRUE(sim.setType("BS8"));
    EXPECT_EQ(client->ask(frame(0x81, 0x00, 0x99)), frame(0x81, 0x00, 0x99));
    // The echo carries what the sensor kept, reserved half cleared.
    EXPECT_EQ(client->ask(frame(0xA9, 0x22, 0x33)), frame(0xA9, 0x22, 0x00));
    EXPECT_EQ(client->ask(frame(0x83, 0x01, 0x02)), frame(0xC0, 0x00, 0x80));
}

TEST_F(SimSensorTest, DroppedBitsAreNotKeptByAWrite)
{
    sim.setAnswerWrites(true);
    ASSERT_TRUE(sim.setType("CA8"));
    sim.setDroppedBits(13, 0x0040);
    // Only that pair, only those bits; what the pair held is overwritten as ever.
    EXPECT_EQ(client->ask(frame(0x8D, 0x12, 0x47)), frame(0x8D, 0x12, 0x07));
    EXPECT_EQ(sim.pair(13), 0x1207);
    EXPECT_EQ(client->ask(frame(0x8E, 0x12, 0x47)), frame(0x8E, 0x12, 0x47));
    sim.setDroppedBits(13, 0);
    EXPECT_EQ(client->ask(frame(0x8D, 0x00, 0x40)), frame(0x8D, 0x00, 0x40));
}

TEST_F(SimSensorTest, FaultKindsChangeTheAnswer)
{
    struct Row {
        const char* name;
        FaultRule rule;
        Bytes lineBytes; // what arrives before the sentinel's answer
    };
    sim.setPair(2, 0x1020);
    const Bytes good = frame(0x42, 0x10, 0x20);
    const Row rows[] = {
        {"wrong check byte", {2, Fault::WrongCheck, 0x80, 1, 3}, {0x42, 0x10, 0x20, std::uint8_t(~good[3])}},
        {"wrong echo", {2, Fault::WrongEcho, 0x80, 1, 3}, frame(0x43, 0x10, 0x20)},
        {"error answer, wrong type", {2, Fault::ErrorAnswer, 0x80, 1, 3}, frame(0xC0, 0x00, 0x80)},
        {"error answer, sensor missing", {2, Fault::ErrorAnswer, 0x81, 1, 3}, frame(0xC0, 0x00, 0x81)},
        {"error answer below 0x80", {-1, Fault::ErrorAnswer, 0x7F, 1, 3}, frame(0xC0, 0x00, 0x7F)},
        {"three bytes of four", {2, Fault::Short, 0x80, 1, 3}, {0x42, 0x10, 0x20}},
        {"one byte of four", {-1, Fault::Short, 0x80, 1, 1}, {0x42}},
        {"silence", {2, Fault::Silence, 0x80, 1, 3}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearFaults();
        sim.addFault(r.rule);
        client->send(frame(0x42));
        // The rule hit once: the sentinel after it is answered normally.
        EXPECT_EQ(answersBeforeSentinel(r.lineBytes.size()), join(r.lineBytes, sentinelAnswer()));
    }
}

TEST_F(SimSensorTest, FaultRulesMatchPairAndCount)
{
    sim.setPair(1, 0x0001);
    sim.setPair(2, 0x0002);
    sim.addFault({2, Fault::ErrorAnswer, 0x81, 2, 3});
    const Bytes err = frame(0xC0, 0x00, 0x81);
    // Another pair is left alone and does not use up the count.
    EXPECT_EQ(client->ask(frame(0x61)), frame(0x61, 0, 1));
    EXPECT_EQ(client->ask(frame(0x62)), err);
    EXPECT_EQ(client->ask(frame(0x42)), err);
    EXPECT_EQ(client->ask(frame(0x42)), frame(0x42, 0, 2));

    // count -1 keeps hitting until the rules are cleared.
    sim.addFault({-1, Fault::WrongEcho, 0x80, -1, 3});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(client->ask(frame(0x41)), frame(0x40, 0, 1));
    sim.clearFaults();
    EXPECT_EQ(client->ask(frame(0x41)), frame(0x41, 0, 1));

    // The first rule that matches wins; a later one waits until it is used up.
    sim.addFault({1, Fault::WrongEcho, 0x80, 1, 3});
    sim.addFault({-1, Fault::ErrorAnswer, 0x80, 1, 3});
    EXPECT_EQ(client->ask(frame(0x41)), frame(0x40, 0, 1));
    EXPECT_EQ(client->ask(frame(0x41)), frame(0xC0, 0, 0x80));
    EXPECT_EQ(client->ask(frame(0x41)), frame(0x41, 0, 1));
}

TEST_F(SimSensorTest, FaultsOnWrites)
{
    struct Row {
        const char* name;
        Fault fault;
        bool stored;
        Bytes lineBytes;
    };
    const Row rows[] = {
        {"silence: the sensor did not take it", Fault::Silence, false, {}},
        {"error answer: refused", Fault::ErrorAnswer, false, frame(0xC0, 0x00, 0x80)},
        // Answer faults need an answer; an unanswered write passes them by and stores.
        {"wrong check of an unanswered write", Fault::WrongCheck, true, {}},
        {"short answer of an unanswered write", Fault::Short, true, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim.clearFaults();
        sim.setPair(5, 0x0000);
        sim.addFault({5, r.fault, 0x80, 1, 3});
        client->send(frame(0x85, 0x12, 0x34));
        EXPECT_EQ(answersBeforeSentinel(r.lineBytes.size()), join(r.lineBytes, sentinelAnswer()));
        EXPECT_EQ(sim.pair(5), r.stored ? 0x1234 : 0x0000);
    }
    // The answer fault that the write passed by is still waiting for pair 5.
    sim.clearFaults();
    sim.addFault({5, Fault::WrongEcho, 0x80, 1, 3});
    client->send(frame(0x85, 0x00, 0x01));
    EXPECT_EQ(client->ask(frame(0x45)), frame(0x44, 0x00, 0x01));
}

TEST_F(SimSensorTest, RecordsHoldEveryFrameInOrder)
{
    QSignalSpy spy(&sim, &SimSensor::frameReceived);
    sim.setPair(1, 0x0A0B);
    const Bytes bad = {0x41, 0x00, 0x00, 0x00}; // check byte wrong
    client->send(frame(0x60));
    client->send(frame(0xA1, 0x0A, 0x0B));
    client->send(bad);
    client->send(frame(0x41));
    client->receive(8);
    waitReceived(sim, 4);

    const std::vector<Frame> received = {asFrame(frame(0x60)), asFrame(frame(0xA1, 0x0A, 0x0B)), asFrame(bad),
                                         asFrame(frame(0x41))};
    EXPECT_EQ(sim.received(), received);
    // The damaged frame and the write got no answer.
    const std::uint16_t p0 = sim.pair(0);
    const std::vector<Frame> answered = {asFrame(frame(0x60, std::uint8_t(p0 >> 8), std::uint8_t(p0))),
                                         asFrame(frame(0x41, 0x0A, 0x0B))};
    EXPECT_EQ(sim.answered(), answered);
    ASSERT_EQ(spy.count(), 4);
    EXPECT_EQ(spy.at(2).at(0).value<Frame>(), asFrame(bad));

    sim.clearRecords();
    EXPECT_TRUE(sim.received().empty());
    EXPECT_TRUE(sim.answered().empty());
    EXPECT_TRUE(sim.sentBytes().empty());
}

TEST_F(SimSensorTest, ShortAnswersShowInTheSentBytesOnly)
{
    sim.addFault({1, Fault::Short, 0x80, 1, 2});
    client->send(frame(0x41));
    client->receive(2);
    waitReceived(sim, 1);
    EXPECT_TRUE(sim.answered().empty());
    const std::uint16_t v = sim.pair(1);
    EXPECT_EQ(sim.sentBytes(), (Bytes{0x41, std::uint8_t(v >> 8)}));
}

TEST_F(SimSensorTest, ResynchronisationFindsTheFrameBoundaryAgain)
{
    sim.setPair(1, 0x0304);
    // A stray byte shifts every later frame by one.
    client->send({0x42});
    client->send(frame(0x41));
    client->send(frame(0x9F, 0x00, 0x00));
    client->send(frame(0x41));
    // The shifted frame "42 41 00 00" has a wrong check byte and is dropped, the byte
    // left over is skipped; the resynchronisation is not answered; the read after it is.
    EXPECT_EQ(client->receive(4), frame(0x41, 0x03, 0x04));
    waitReceived(sim, 3);
    const std::vector<Frame> received = {{0x42, 0x41, 0x00, 0x00}, asFrame(frame(0x9F)), asFrame(frame(0x41))};
    EXPECT_EQ(sim.received(), received);
    EXPECT_EQ(sim.answered().size(), 1u);
    // The line is in step again.
    EXPECT_EQ(client->ask(frame(0x41)), frame(0x41, 0x03, 0x04));
}

TEST_F(SimSensorTest, PlcBridgeOfASeriesFourInterface)
{
    struct Row {
        const char* name;
        std::uint8_t bt;
        bool bridges;
    };
    const Row rows[] = {
        {"series 4 bridges", 144, true},
        {"series 3 has no bridge", 16, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(sim.setType("CA8"));
        sim.setOutputCode(r.bt);
        EXPECT_EQ(sim.pair(0), std::uint16_t(r.bt << 8 | 10));
        client->send(frame(0x9F, 0xFF, 0xFF));
        client->send(frame(0x40));
        client->send(frame(0x9F, 0x00, 0x00));
        const std::uint16_t p0 = sim.pair(0);
        const Bytes typeAnswer = frame(0x40, std::uint8_t(p0 >> 8), std::uint8_t(p0));
        // While bridged, the read of pair 0 is not answered; after 0x9F 0 0 the link is back.
        EXPECT_EQ(answersBeforeSentinel(r.bridges ? 0 : 4),
                  r.bridges ? sentinelAnswer() : join(typeAnswer, sentinelAnswer()));
        EXPECT_FALSE(sim.plcBridge());
    }
    sim.setOutputCode(147);
    client->send(frame(0x9F, 0xFF, 0xFF));
    waitReceived(sim, sim.received().size() + 1);
    EXPECT_TRUE(sim.plcBridge());
}

TEST_F(SimSensorTest, FaultsOnTheInterfaceCommand)
{
    sim.setOutputCode(144);
    client->send(frame(0x9F, 0xFF, 0xFF));
    waitReceived(sim, 1);
    ASSERT_TRUE(sim.plcBridge());
    // A resynchronisation that the interface misses leaves the bridge in place.
    sim.addFault({0x9F, Fault::Silence, 0x80, 1, 3});
    client->send(frame(0x9F));
    waitReceived(sim, 2);
    EXPECT_TRUE(sim.plcBridge());
    // One that it refuses is answered with the error.
    sim.addFault({0x9F, Fault::ErrorAnswer, 0x81, 1, 3});
    EXPECT_EQ(client->ask(frame(0x9F)), frame(0xC0, 0x00, 0x81));
    EXPECT_TRUE(sim.plcBridge());
    client->send(frame(0x9F));
    EXPECT_EQ(answersBeforeSentinel(0), sentinelAnswer());
    EXPECT_FALSE(sim.plcBridge());
}

TEST_F(SimSensorTest, AnswerDelayStillAnswersInOrder)
{
    sim.setAnswerDelayMs(15);
    sim.setPair(1, 0x0011);
    sim.setPair(2, 0x0022);
    client->send(join(frame(0x61), frame(0x42)));
    EXPECT_EQ(client->receive(8), join(frame(0x61, 0, 0x11), frame(0x42, 0, 0x22)));
}

TEST_F(SimSensorTest, ServesOneClientAfterAnother)
{
    sim.setPair(1, 0x0707);
    client.reset();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Client c(sim.devicePath());
        ASSERT_GE(c.fd(), 0);
        EXPECT_EQ(c.ask(frame(0x41)), frame(0x41, 0x07, 0x07));
    }
}

TEST_F(SimSensorTest, LineSettingsShowWhatTheClientSet)
{
    // A Linux pty keeps the speed and the stop bits a client sets, but always reports
    // 8 data bits and no parity: the rows ask the line for 8 bits, no parity.
    struct Row {
        const char* name;
        speed_t speed;
        bool twoStops;
        int baud, stopBits;
    };
    const Row rows[] = {
        {"9600 8N2, as the program sets it", B9600, true, 9600, 2},
        {"19200 8N1", B19200, false, 19200, 1},
        {"1200 8N2", B1200, true, 1200, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        termios t{};
        ASSERT_EQ(::tcgetattr(client->fd(), &t), 0);
        ::cfsetispeed(&t, r.speed);
        ::cfsetospeed(&t, r.speed);
        t.c_cflag = (t.c_cflag & ~(CSIZE | CSTOPB | PARENB)) | CS8 | (r.twoStops ? CSTOPB : 0);
        ASSERT_EQ(::tcsetattr(client->fd(), TCSANOW, &t), 0);
        int baud = 0, dataBits = 0, stopBits = 0;
        bool parity = true;
        ASSERT_TRUE(sim.lineSettings(baud, dataBits, stopBits, parity));
        EXPECT_EQ(baud, r.baud);
        EXPECT_EQ(dataBits, 8);
        EXPECT_EQ(stopBits, r.stopBits);
        EXPECT_FALSE(parity);
    }
}

TEST(SimSensorLine, NotStartedHasNoLine)
{
    SimSensor sim;
    int baud = 0, dataBits = 0, stopBits = 0;
    bool parity = false;
    EXPECT_FALSE(sim.lineSettings(baud, dataBits, stopBits, parity));
    EXPECT_TRUE(sim.devicePath().isEmpty());
}

// The program reaches the line through QSerialPort: its settings must show and its frames
// be answered as with plain POSIX calls.
TEST_F(SimSensorTest, QSerialPortClient)
{
    client.reset();
    QSerialPort port(sim.devicePath());
    ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::TwoStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    kvx::sim::LineSettings ls;
    ASSERT_TRUE(sim.lineSettings(ls));
    EXPECT_EQ(ls.baud, 9600);
    EXPECT_EQ(ls.dataBits, 8);
    EXPECT_EQ(ls.stopBits, 2);
    EXPECT_FALSE(ls.parity);

    sim.setPair(4, 0x0626);
    const Bytes req = frame(0x44);
    port.write(reinterpret_cast<const char*>(req.data()), qint64(req.size()));
    QByteArray got;
    QElapsedTimer t;
    t.start();
    while (got.size() < 4 && t.elapsed() < 3000) {
        QCoreApplication::processEvents();
        got += port.readAll();
        ::usleep(500);
    }
    EXPECT_EQ(Bytes(got.begin(), got.end()), frame(0x44, 0x06, 0x26));
}

} // namespace
