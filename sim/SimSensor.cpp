// The simulated interface box and sensor: the pty it serves, the frame assembly from the
// byte stream, the answers to reads, writes and interface commands, and the injected
// faults. Serves the tests and kvxsim.
#include "SimSensor.h"
#include "SimTypes.h"

#include "SerialPort.h"
#include "Timer.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace kvx::sim {

namespace {

constexpr std::uint8_t CmdReadLast = 0x40;
constexpr std::uint8_t CmdReadMore = 0x60;
constexpr std::uint8_t CmdWriteLast = 0x80;
constexpr std::uint8_t CmdWriteMore = 0xA0;
constexpr std::uint8_t CmdInterface = 0x9F;
constexpr std::uint8_t CmdError = 0xC0;
constexpr int PairEZ = 3;

std::uint8_t check(std::uint8_t a, std::uint8_t b, std::uint8_t c) { return std::uint8_t(a ^ b ^ c); }

Frame makeFrame(std::uint8_t cmd, std::uint8_t d1, std::uint8_t d2) { return {cmd, d1, d2, check(cmd, d1, d2)}; }

// The resynchronisation frame 0x9F 0 0: wherever it starts in the stream, the interface
// takes its first byte as the start of a frame.
constexpr std::uint8_t Resync[4] = {CmdInterface, 0, 0, CmdInterface};

int baudOf(speed_t s)
{
    struct Entry {
        speed_t code;
        int baud;
    };
    static constexpr Entry table[] = {
        {B0, 0},         {B50, 50},       {B75, 75},         {B110, 110},       {B134, 134},
        {B150, 150},     {B200, 200},     {B300, 300},       {B600, 600},       {B1200, 1200},
        {B1800, 1800},   {B2400, 2400},   {B4800, 4800},     {B9600, 9600},     {B19200, 19200},
        {B38400, 38400}, {B57600, 57600}, {B115200, 115200}, {B230400, 230400},
    };
    for (const Entry& e : table)
        if (e.code == s)
            return e.baud;
    return -1;
}

} // namespace

SimSensor::SimSensor(QObject* parent)
    : QObject(parent)
{
    setType(QStringLiteral("CA8"));
}

SimSensor::~SimSensor() { stop(); }

bool SimSensor::start(QString* error)
{
    if (master_ >= 0)
        return true;
    int m = -1;
    int s = -1;
    if (::openpty(&m, &s, nullptr, nullptr, nullptr) != 0) {
        if (error)
            *error = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // A new pty echoes and interprets control bytes; the sensor's frames are binary, and an
    // echo would come back to the master as a request.
    termios t{};
    if (::tcgetattr(s, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(s, TCSANOW, &t);
    }
    ::fcntl(m, F_SETFL, ::fcntl(m, F_GETFL) | O_NONBLOCK);
    ::fcntl(m, F_SETFD, FD_CLOEXEC);
    ::fcntl(s, F_SETFD, FD_CLOEXEC);
    const char* name = ::ttyname(s);
    if (!name) {
        if (error)
            *error = QStringLiteral("ttyname: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(m);
        ::close(s);
        return false;
    }
    path_ = QString::fromLocal8Bit(name);
    master_ = m;
    // Kept open for the simulator's life: with no slave descriptor open, reading the master
    // fails with EIO, and the line settings would be lost between two clients.
    slave_ = s;
    readNotifier_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(readNotifier_, &QSocketNotifier::activated, this, [this] { readMaster(); });
    writeNotifier_ = new QSocketNotifier(master_, QSocketNotifier::Write, this);
    writeNotifier_->setEnabled(false);
    connect(writeNotifier_, &QSocketNotifier::activated, this, [this] { flushOut(); });
    // The program's clock waits for what is on its way to this end of the line.
    platform::farEndListening(path_, true);
    return true;
}

void SimSensor::stop()
{
    // stop() may run inside a slot of the notifier's own signal: no delete there.
    for (QSocketNotifier* n : {readNotifier_, writeNotifier_}) {
        if (n) {
            n->setEnabled(false);
            n->deleteLater();
        }
    }
    readNotifier_ = writeNotifier_ = nullptr;
    if (master_ >= 0) {
        platform::farEndListening(path_, false);
        ::close(master_);
    }
    if (slave_ >= 0)
        ::close(slave_);
    master_ = slave_ = -1;
    pending_.clear();
    outQueue_.clear();
}

bool SimSensor::isRunning() const { return master_ >= 0; }

QString SimSensor::devicePath() const { return path_; }

bool SimSensor::setType(const QString& code)
{
    const SimType* t = findSimType(code);
    if (!t)
        return false;
    family_ = t->family;
    typeCode_ = QString::fromLatin1(t->code);
    pairs_ = defaultPairs(*t, t->family == 'S' ? OutputCodeS : OutputCodeA);
    return true;
}

QString SimSensor::typeCode() const { return typeCode_; }

QStringList SimSensor::typeCodes() const
{
    QStringList codes;
    for (const SimType& t : simTypes()) {
        const QString c = QString::fromLatin1(t.code);
        if (!codes.contains(c))
            codes << c;
    }
    return codes;
}

void SimSensor::setOutputCode(std::uint8_t bt) { pairs_[0] = std::uint16_t(bt << 8 | (pairs_[0] & 0xFF)); }

char SimSensor::family() const { return family_; }

void SimSensor::setFamily(char f)
{
    if (familyPairCount(f) > 0)
        family_ = f;
}

int SimSensor::pairCount() const { return familyPairCount(family_); }

void SimSensor::setPair(int p, std::uint16_t value)
{
    if (p >= 0 && p < int(pairs_.size()))
        pairs_[std::size_t(p)] = value;
}

std::uint16_t SimSensor::pair(int p) const
{
    return p >= 0 && p < int(pairs_.size()) ? pairs_[std::size_t(p)] : 0;
}

void SimSensor::setDistance(std::uint16_t ez) { pairs_[PairEZ] = ez; }

void SimSensor::setDistanceMotion(std::uint16_t low, std::uint16_t high, std::uint16_t step)
{
    moveLow_ = std::min(low, high);
    moveHigh_ = std::max(low, high);
    moveStep_ = step;
    moveUp_ = true;
    // The distance starts its run inside the range.
    if (step != 0) {
        pairs_[PairEZ] = std::clamp(pairs_[PairEZ], moveLow_, moveHigh_);
        moveUp_ = pairs_[PairEZ] < moveHigh_;
    }
}

void SimSensor::addFault(const FaultRule& rule) { faults_.push_back(rule); }

void SimSensor::clearFaults() { faults_.clear(); }

const std::vector<Frame>& SimSensor::received() const { return received_; }

const std::vector<Clock::time_point>& SimSensor::receivedTimes() const { return receivedTimes_; }

const std::vector<Frame>& SimSensor::answered() const { return answered_; }

const std::vector<std::uint8_t>& SimSensor::sentBytes() const { return sent_; }

void SimSensor::clearRecords()
{
    received_.clear();
    receivedTimes_.clear();
    answered_.clear();
    sent_.clear();
}

bool SimSensor::lineSettings(LineSettings& ls) const
{
    termios t{};
    if (slave_ < 0 || ::tcgetattr(slave_, &t) != 0)
        return false;
    ls.baud = baudOf(::cfgetospeed(&t));
    switch (t.c_cflag & CSIZE) {
    case CS5: ls.dataBits = 5; break;
    case CS6: ls.dataBits = 6; break;
    case CS7: ls.dataBits = 7; break;
    default: ls.dataBits = 8; break;
    }
    ls.stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
    ls.parity = (t.c_cflag & PARENB) != 0;
    return true;
}

bool SimSensor::lineSettings(int& baud, int& dataBits, int& stopBits, bool& parity) const
{
    LineSettings ls;
    if (!lineSettings(ls))
        return false;
    baud = ls.baud;
    dataBits = ls.dataBits;
    stopBits = ls.stopBits;
    parity = ls.parity;
    return true;
}

void SimSensor::setAnswerDelayMs(int ms) { answerDelayMs_ = std::max(0, ms); }

void SimSensor::setAnswerWrites(bool on) { answerWrites_ = on; }

void SimSensor::setAnswerLastForm(bool on) { answerLastForm_ = on; }

void SimSensor::setDroppedBits(int pair, std::uint16_t bits)
{
    if (pair >= 0 && pair < int(droppedBits_.size()))
        droppedBits_[std::size_t(pair)] = bits;
}

bool SimSensor::plcBridge() const { return bridge_; }

void SimSensor::readMaster()
{
    std::uint8_t buf[512];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
            platform::farEndTook(path_, n);
            takeBytes(buf, std::size_t(n));
            if (master_ < 0) // stopped from a slot of frameReceived
                return;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // EAGAIN: all read. EIO cannot happen while the slave descriptor is held; should it,
        // the notifier would fire without end, so it is switched off.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && readNotifier_)
            readNotifier_->setEnabled(false);
        return;
    }
}

void SimSensor::takeBytes(const std::uint8_t* data, std::size_t n)
{
    pending_.insert(pending_.end(), data, data + n);
    std::size_t used = 0;
    while (master_ >= 0 && pending_.size() - used >= 4) {
        // A stream that lost its frame boundary (a stray byte, a partial frame) finds it
        // again at a resynchronisation frame that starts inside the next four bytes.
        for (std::size_t k = 1; k < 4; ++k) {
            if (used + k + 4 <= pending_.size()
                && std::equal(Resync, Resync + 4, pending_.begin() + std::ptrdiff_t(used + k))) {
                used += k;
                break;
            }
        }
        Frame f;
        std::copy_n(pending_.begin() + std::ptrdiff_t(used), 4, f.begin());
        used += 4;
        handleFrame(f);
    }
    if (master_ >= 0)
        pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(used));
}

Fault SimSensor::takeFault(int pairKey, bool answered, FaultRule* hit)
{
    for (FaultRule& r : faults_) {
        if (r.count == 0 || r.fault == Fault::None)
            continue;
        if (r.pair != -1 && r.pair != pairKey)
            continue;
        const bool changesAnswer = r.fault == Fault::WrongCheck || r.fault == Fault::WrongEcho
                                   || r.fault == Fault::Short || r.fault == Fault::Garbled;
        if (changesAnswer && !answered)
            continue;
        if (r.count > 0)
            --r.count;
        *hit = r;
        return r.fault;
    }
    return Fault::None;
}

void SimSensor::handleFrame(const Frame& f)
{
    received_.push_back(f);
    receivedTimes_.push_back(Clock::now());
    emit frameReceived(f);

    // A damaged frame is dropped; the program sees a time-out.
    if (check(f[0], f[1], f[2]) != f[3])
        return;

    const std::uint8_t cmd = f[0];
    FaultRule hit;
    if (cmd == CmdInterface) {
        const Fault fault = takeFault(CmdInterface, false, &hit);
        if (fault == Fault::Silence)
            return;
        if (fault == Fault::ErrorAnswer) {
            answer(f, fault, hit);
            return;
        }
        // Neither command is answered: the program sends both without reading.
        if (f[1] == 0 && f[2] == 0) {
            bridge_ = false;
        } else if (f[1] == 0xFF && f[2] == 0xFF) {
            // Only the series-4 interface (BT bit 7) has the bridge.
            if (pairs_[0] & 0x8000)
                bridge_ = true;
        }
        return;
    }
    // While bridged, the interface passes the PLC's traffic, not the PC's.
    if (bridge_)
        return;

    const std::uint8_t group = cmd & 0xE0;
    const int p = cmd & 0x1F;
    const bool inRange = p < pairCount();
    if (group == CmdReadLast || group == CmdReadMore) {
        const Fault fault = takeFault(p, true, &hit);
        if (!inRange && fault == Fault::None) {
            // A pair the family does not have: the sensor reports a wrong request.
            answer(makeFrame(CmdError, 0, 0x80), Fault::None, hit);
            return;
        }
        std::uint8_t echo = cmd;
        if (answerLastForm_ && group == CmdReadMore)
            echo = std::uint8_t(cmd - 0x20);
        const std::uint16_t v = inRange ? pairs_[std::size_t(p)] : 0;
        answer(makeFrame(echo, std::uint8_t(v >> 8), std::uint8_t(v & 0xFF)), fault, hit);
        if (p == PairEZ && fault != Fault::Silence && fault != Fault::ErrorAnswer)
            advanceDistance();
        return;
    }
    if (group == CmdWriteLast || group == CmdWriteMore) {
        const Fault fault = takeFault(p, answerWrites_, &hit);
        if (fault == Fault::Silence)
            return;
        if (fault == Fault::ErrorAnswer) {
            answer(f, fault, hit);
            return;
        }
        // EZ is the measurement, not a setting: a write of it is refused like an unknown pair.
        if (!inRange || p == PairEZ) {
            if (answerWrites_)
                answer(makeFrame(CmdError, 0, 0x80), Fault::None, hit);
            return;
        }
        storeWrite(p, std::uint16_t(f[1] << 8 | f[2]));
        if (answerWrites_) {
            const std::uint16_t v = pairs_[std::size_t(p)];
            answer(makeFrame(cmd, std::uint8_t(v >> 8), std::uint8_t(v & 0xFF)), fault, hit);
        }
        return;
    }
    // Any other command byte: the sensor reports a wrong request.
    const Fault fault = takeFault(-2, true, &hit);
    answer(makeFrame(CmdError, 0, 0x80), fault, hit);
}

void SimSensor::storeWrite(int p, std::uint16_t value)
{
    value = std::uint16_t(value & ~droppedBits_[std::size_t(p)]);
    if (family_ == 'S') {
        // The reserved halves of the 8-bit generation hold 0 whatever is sent.
        if (p == 9)
            value &= 0xFF00;
        else if (p == 12 || p == 13)
            value &= 0x00FF;
    }
    pairs_[std::size_t(p)] = value;
    // Families A and N keep one SK register, seen in pair 0 and in pair 7.
    if (family_ != 'S') {
        if (p == 0)
            pairs_[7] = std::uint16_t((pairs_[7] & 0xFF00) | (value & 0xFF));
        else if (p == 7)
            pairs_[0] = std::uint16_t((pairs_[0] & 0xFF00) | (value & 0xFF));
    }
}

void SimSensor::advanceDistance()
{
    if (moveStep_ == 0)
        return;
    int ez = pairs_[PairEZ];
    if (moveUp_) {
        ez += moveStep_;
        if (ez >= moveHigh_) {
            ez = moveHigh_;
            moveUp_ = false;
        }
    } else {
        ez -= moveStep_;
        if (ez <= moveLow_) {
            ez = moveLow_;
            moveUp_ = true;
        }
    }
    pairs_[PairEZ] = std::uint16_t(ez);
}

void SimSensor::answer(const Frame& f, Fault fault, const FaultRule& rule)
{
    Frame a = f;
    std::size_t bytes = 4;
    switch (fault) {
    case Fault::None:
        break;
    case Fault::WrongCheck:
        a[3] = std::uint8_t(~a[3]);
        break;
    case Fault::WrongEcho:
        a = makeFrame(std::uint8_t(f[0] ^ 0x01), f[1], f[2]);
        break;
    case Fault::ErrorAnswer:
        a = makeFrame(CmdError, 0, rule.data2);
        break;
    case Fault::Short:
        bytes = std::size_t(std::clamp(rule.shortBytes, 0, 3));
        break;
    case Fault::Garbled:
        a = rule.garbled;
        break;
    case Fault::Silence:
        return;
    }
    if (bytes == 4)
        answered_.push_back(a);
    std::vector<std::uint8_t> out(a.begin(), a.begin() + std::ptrdiff_t(bytes));
    sent_.insert(sent_.end(), out.begin(), out.end());
    if (out.empty())
        return;
    // On the program's clock, so that the delay counts as the program's waits do.
    if (answerDelayMs_ > 0)
        platform::callAfter(answerDelayMs_, this, [this, out] { sendBytes(out); });
    else
        sendBytes(out);
}

void SimSensor::sendBytes(const std::vector<std::uint8_t>& bytes)
{
    if (master_ < 0)
        return;
    outQueue_.insert(outQueue_.end(), bytes.begin(), bytes.end());
    flushOut();
}

void SimSensor::flushOut()
{
    while (!outQueue_.empty() && master_ >= 0) {
        const ssize_t n = ::write(master_, outQueue_.data(), outQueue_.size());
        if (n > 0) {
            outQueue_.erase(outQueue_.begin(), outQueue_.begin() + n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break; // the slave's input queue is full: wait until the client reads
    }
    if (writeNotifier_)
        writeNotifier_->setEnabled(!outQueue_.empty());
}

} // namespace kvx::sim
