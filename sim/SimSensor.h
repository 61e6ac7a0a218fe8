// The simulated interface box with one DUXO sensor behind it, served on a pseudo-terminal.
// It serves the tests (which reach it through the port exactly as through hardware) and
// the tool kvxsim. It knows the frames, the register pairs of the families S, A and N and
// the type registers by itself, independently of the program's link code.
#pragma once

#include "Clock.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class QSocketNotifier;

namespace kvx::sim {

using Frame = std::array<std::uint8_t, 4>;
// The clock of the frame times: the one the program's tick count and waits run on.
using Clock = platform::Clock;

// What goes wrong with the answer to a request.
//  WrongCheck  the answer's check byte is wrong
//  WrongEcho   the answer carries the command byte of the neighbouring pair (request XOR 1),
//              with a right check byte
//  ErrorAnswer an error answer 0xC0, data 1 = 0, data 2 = FaultRule::data2; a write or an
//              interface command hit by it is not carried out
//  Short       only the first shortBytes bytes of the answer are sent, then nothing
//  Silence     no answer at all; a write or an interface command hit by it is not carried out
//  Garbled     the four bytes of FaultRule::garbled are sent as they stand instead of the
//              answer (a line disturbance: any command byte, any check byte)
// WrongCheck, WrongEcho, Short and Garbled change an answer, so they apply only to requests
// that get one (reads, and writes while writes are answered); Silence and ErrorAnswer apply
// to every frame.
enum class Fault : std::uint8_t { None, WrongCheck, WrongEcho, ErrorAnswer, Short, Silence, Garbled };

struct FaultRule {
    int pair = -1;             // -1: any request; 0..24: requests of that pair; 0x9F: the interface command
    Fault fault = Fault::None;
    std::uint8_t data2 = 0x80; // for ErrorAnswer: data 2 of the 0xC0 answer
    int count = -1;            // -1: every matching request from now on; n: the next n matching
    int shortBytes = 3;        // for Short: how many bytes of the answer are sent (then silence)
    Frame garbled{};           // for Garbled: the bytes sent in place of the answer
};

// How the line is set, as the client configured the terminal.
struct LineSettings {
    int baud = 0;
    int dataBits = 0;
    int stopBits = 0;
    bool parity = false;
};

// How the sensor and its interface behave on the line:
// - A read 0x40 + r or 0x60 + r is answered with the same command byte (0x40 + r for
//   0x60 + r with setAnswerLastForm), the pair's value and the check byte; its data bytes
//   are not looked at.
// - A write 0x80 + r or 0xA0 + r is stored and not answered, as the program sends writes
//   without reading (setAnswerWrites makes the sensor echo it). EZ (pair 3) and pairs the
//   family lacks are not stored. Family S keeps its reserved halves (pair 9 data 2, pairs
//   12 and 13 data 1) at 0; families A and N hold one SK, seen in pairs 0 and 7.
// - A read of a pair the family lacks, or any other command byte, gets the error answer
//   0xC0 0x00 0x80 ("wrong type").
// - 0x9F 0 0 resynchronises: not answered; it ends the PLC bridge, and a stream that lost
//   its frame boundary finds it again at this frame. 0x9F 255 255 switches a series-4
//   interface (BT bit 7) to the PLC bridge, where nothing from the PC is answered; a
//   series-3 interface ignores it.
// - A frame with a wrong check byte is recorded and dropped.
// A new simulator plays a CA8 and is not started.
class SimSensor : public QObject {
    Q_OBJECT
public:
    explicit SimSensor(QObject* parent = nullptr);
    ~SimSensor() override;

    // openpty, the slave in raw mode at once, one slave descriptor kept open, a socket
    // notifier on the master: requests are answered in the same event loop.
    bool start(QString* error = nullptr);
    void stop();
    bool isRunning() const;
    QString devicePath() const; // the slave's path, for KVX_COMn

    // Any type code of the type table: sets family, BT/SK, the output registers and a
    // plausible register set so that the program identifies exactly that type. false for
    // an unknown code (nothing changes then).
    bool setType(const QString& typeCode);
    QString typeCode() const;     // the code last set by setType (empty before)
    QStringList typeCodes() const; // every type code the simulator can play
    // BT, the output code (family S/A, series 3/4, PNP/NPN); setType uses 0 (family S)
    // or 16 (families A and N).
    void setOutputCode(std::uint8_t bt);

    char family() const; // 'S', 'A' or 'N'
    void setFamily(char f); // the layout and the range of pairs only; the registers stay
    int pairCount() const; // 17, 20 or 25

    // Raw 16-bit pair value as it travels (data1 << 8 | data2). Only the named pair changes
    // (a write over the line also keeps SK in pairs 0 and 7 of families A and N alike).
    void setPair(int pair, std::uint16_t value);
    std::uint16_t pair(int pair) const;
    void setDistance(std::uint16_t ez); // pair 3 (EZ), in the sensor's raw units
    // The distance moves by step on every read of EZ, back and forth between low and high;
    // step 0 stops it.
    void setDistanceMotion(std::uint16_t low, std::uint16_t high, std::uint16_t step);

    void addFault(const FaultRule& rule);
    void clearFaults();

    // every complete frame received, in order (damaged ones and those while bridged too)
    const std::vector<Frame>& received() const;
    // when each frame of received() was complete, index for index: the waits of the
    // program show as the gaps between its frames
    const std::vector<Clock::time_point>& receivedTimes() const;
    const std::vector<Frame>& answered() const; // every whole answer frame sent, in order
    const std::vector<std::uint8_t>& sentBytes() const; // every byte sent, short answers included
    void clearRecords();

    // tcgetattr on the line as the client set it. false when not started.
    bool lineSettings(int& baud, int& dataBits, int& stopBits, bool& parity) const;
    bool lineSettings(LineSettings& settings) const;

    void setAnswerDelayMs(int ms); // delay on Clock before answering (default 0, answer at once)
    // The sensor takes writes silently (default). With this on it echoes each write frame.
    void setAnswerWrites(bool on);
    // Answer a 0x60 + r request with 0x40 + r (the interface may do so).
    void setAnswerLastForm(bool on);
    // Bits of a pair that the sensor does not keep when the pair is written over the line:
    // it stores the value without them (a command bit that the sensor clears once it has
    // carried the command out, or one it refuses). 0 keeps every bit (default).
    void setDroppedBits(int pair, std::uint16_t bits);
    // The interface bridges to the PLC (after 0x9F 255 255 on a series-4 sensor) and does
    // not answer until 0x9F 0 0.
    bool plcBridge() const;

signals:
    void frameReceived(const kvx::sim::Frame& frame);

private:
    void readMaster();
    void flushOut();
    void takeBytes(const std::uint8_t* data, std::size_t n);
    void handleFrame(const Frame& f);
    Fault takeFault(int pairKey, bool answered, FaultRule* hit);
    void answer(const Frame& f, Fault fault, const FaultRule& rule);
    void sendBytes(const std::vector<std::uint8_t>& bytes);
    void storeWrite(int pair, std::uint16_t value);
    void advanceDistance();

    int master_ = -1;
    int slave_ = -1;
    QString path_;
    QSocketNotifier* readNotifier_ = nullptr;
    QSocketNotifier* writeNotifier_ = nullptr;
    std::vector<std::uint8_t> pending_;
    std::vector<std::uint8_t> outQueue_;

    char family_ = 'N';
    QString typeCode_;
    std::array<std::uint16_t, 25> pairs_{};
    std::vector<FaultRule> faults_;
    std::vector<Frame> received_;
    std::vector<Clock::time_point> receivedTimes_;
    std::vector<Frame> answered_;
    std::vector<std::uint8_t> sent_;
    int answerDelayMs_ = 0;
    bool answerWrites_ = false;
    bool answerLastForm_ = false;
    bool bridge_ = false;
    std::uint16_t moveLow_ = 0;
    std::uint16_t moveHigh_ = 0;
    std::uint16_t moveStep_ = 0;
    bool moveUp_ = true;
    std::array<std::uint16_t, 25> droppedBits_{};
};

} // namespace kvx::sim
