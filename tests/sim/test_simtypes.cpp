// Tests of the simulator's type table: every type code it plays must come out of the
// sensor's type registers exactly as the program identifies a type (BT gives the family
// S/A, SK the type, SK 10 and above family N, GA the two-output and PWM variants). The
// identification rules are written down here on their own, from the sensor's documented
// tables, and applied to what the simulator answers on the line.
#include "SimSensor.h"
#include "SimTypes.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

using kvx::sim::SimSensor;
using Bytes = std::vector<std::uint8_t>;

namespace {

// SK of the types that keep the family of BT, with the digit of their type code.
const std::map<int, char> DigitOfSk = {{1, '6'}, {2, '8'}, {3, '1'}, {4, '2'}, {5, '4'}};

// SK of the family-N types with their type codes.
const std::map<int, std::string> CodeOfSk = {
    {10, "CA8"}, {11, "CA1"}, {12, "CA2"}, {13, "CA4"}, {18, "CB8"}, {19, "CB1"}, {20, "CB2"},
    {21, "CB4"}, {26, "CC8"}, {27, "CC1"}, {28, "CC2"}, {29, "CC4"}, {34, "CD8"}, {35, "CD1"},
    {36, "CD2"}, {37, "CD4"}, {42, "CE8"}, {43, "CE1"}, {44, "CE2"}, {45, "CE4"}, {50, "CB8"},
    {51, "CB1"}, {52, "CB2"}, {53, "CB4"}, {56, "DA2"}, {57, "DA4"}, {58, "DB2"}, {59, "DB4"},
    {60, "DC2"}, {61, "DC4"}, {75, "EA1"}, {76, "EA2"}, {77, "EA4"},
};

std::optional<char> familyOfBt(int bt)
{
    if ((bt >= 0 && bt <= 3) || (bt >= 128 && bt <= 131))
        return 'S';
    if ((bt >= 16 && bt <= 19) || (bt >= 144 && bt <= 147))
        return 'A';
    return std::nullopt;
}

struct Identified {
    char family = '?';
    std::string code;
};

// The type as the program derives it from BT, SK and GA.
std::optional<Identified> identify(int bt, int sk, int ga)
{
    const auto btFamily = familyOfBt(bt);
    if (!btFamily)
        return std::nullopt;
    Identified id;
    if (auto d = DigitOfSk.find(sk); d != DigitOfSk.end()) {
        id.family = *btFamily;
        id.code = std::string(id.family == 'S' ? "BS" : "BA") + d->second;
        if (id.family == 'A' && (ga & 0x40))
            id.code[1] = 'B';
        return id;
    }
    if (auto c = CodeOfSk.find(sk); c != CodeOfSk.end()) {
        id.family = 'N';
        id.code = c->second;
        if ((sk == 56 || sk == 57) && (ga & 0x04))
            id.code = sk == 56 ? "DA5" : "DA7";
        return id;
    }
    return std::nullopt;
}

// Every type code of the sensor's type table (the same code from two SK counts once).
const std::set<std::string> AllCodes = {
    "BS6", "BS8", "BS1", "BS2", "BS4", "BA6", "BA8", "BA1", "BA2", "BA4", "BB6", "BB8",
    "BB1", "BB2", "BB4", "CA8", "CA1", "CA2", "CA4", "CB8", "CB1", "CB2", "CB4", "CC8",
    "CC1", "CC2", "CC4", "CD8", "CD1", "CD2", "CD4", "CE8", "CE1", "CE2", "CE4", "DA2",
    "DA4", "DA5", "DA7", "DB2", "DB4", "DC2", "DC4", "EA1", "EA2", "EA4",
};

Bytes frame(std::uint8_t c) { return {c, 0, 0, c}; }

// One read over the line: the answer's data as a 16-bit value, or -1.
int readPair(int fd, std::uint8_t command)
{
    const Bytes req = frame(command);
    if (::write(fd, req.data(), req.size()) != 4)
        return -1;
    Bytes got;
    QElapsedTimer t;
    t.start();
    while (got.size() < 4 && t.elapsed() < 3000) {
        QCoreApplication::processEvents();
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2) > 0) {
            std::uint8_t buf[4];
            const ssize_t r = ::read(fd, buf, 4 - got.size());
            if (r > 0)
                got.insert(got.end(), buf, buf + r);
        }
    }
    if (got.size() != 4 || got[0] != command || (got[0] ^ got[1] ^ got[2]) != got[3])
        return -1;
    return got[1] << 8 | got[2];
}

TEST(SimTypes, TheSimulatorPlaysEveryTypeCode)
{
    SimSensor sim;
    const QStringList codes = sim.typeCodes();
    std::set<std::string> played;
    for (const QString& c : codes)
        played.insert(c.toStdString());
    EXPECT_EQ(played, AllCodes);
    EXPECT_EQ(std::size_t(codes.size()), played.size()) << "a code is listed twice";
}

TEST(SimTypes, EveryTypeCodeIsIdentifiedFromTheLine)
{
    SimSensor sim;
    QString error;
    ASSERT_TRUE(sim.start(&error)) << error.toStdString();
    const int fd = ::open(sim.devicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    for (const std::string& code : AllCodes) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(sim.setType(QString::fromStdString(code)));
        EXPECT_EQ(sim.typeCode().toStdString(), code);
        const int p0 = readPair(fd, 0x40);
        ASSERT_GE(p0, 0);
        const int bt = p0 >> 8;
        const int sk = p0 & 0xFF;
        // The identification reads GA with 0x4C in family A, GA/KA with 0x6C and TL/F1
        // with 0x56 in family N; family S has no GA.
        int ga = 0;
        const auto pre = identify(bt, sk, 0);
        ASSERT_TRUE(pre.has_value()) << "BT " << bt << " SK " << sk;
        if (pre->family == 'A') {
            ga = readPair(fd, 0x4C) >> 8;
        } else if (pre->family == 'N') {
            ga = readPair(fd, 0x6C) >> 8;
            EXPECT_GE(readPair(fd, 0x56), 0);
        }
        ASSERT_GE(ga, 0);
        const auto id = identify(bt, sk, ga);
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(id->code, code);
        EXPECT_EQ(sim.family(), id->family);
        EXPECT_EQ(sim.pairCount(), id->family == 'S' ? 17 : id->family == 'A' ? 20 : 25);
        // Families A and N show SK in pair 7 too.
        if (id->family != 'S') {
            EXPECT_EQ(readPair(fd, 0x47) & 0xFF, sk);
        }
        // Pair 0's data 2 = 0x80 would read as "wrong type": no type may answer so.
        EXPECT_NE(sk, 0x80);
    }
    ::close(fd);
}

TEST(SimTypes, TableRowsAgreeWithTheTypeRules)
{
    // Every row, including the second SK of a code, identifies as its own code.
    for (const kvx::sim::SimType& t : kvx::sim::simTypes()) {
        SCOPED_TRACE(t.code);
        const int bt = t.family == 'S' ? kvx::sim::OutputCodeS : kvx::sim::OutputCodeA;
        const auto id = identify(bt, t.sk, t.ga);
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(id->code, t.code);
        EXPECT_EQ(id->family, t.family);
        const auto pairs = kvx::sim::defaultPairs(t, std::uint8_t(bt));
        EXPECT_EQ(pairs[0], std::uint16_t(bt << 8 | t.sk));
    }
}

TEST(SimTypes, OutputCodesOfBothSeriesKeepTheType)
{
    struct Row {
        const char* name;
        const char* code;
        std::uint8_t bt;
        char family;
    };
    const Row rows[] = {
        {"family S, series 4, NPN", "BS2", 131, 'S'},
        {"family A, series 4", "BA2", 144, 'A'},
        {"family N behind an S output code", "CA8", 0, 'N'},
        {"family N, series 4, NPN", "CE4", 147, 'N'},
    };
    SimSensor sim;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(sim.setType(r.code));
        sim.setOutputCode(r.bt);
        const int p0 = sim.pair(0);
        const auto id = identify(p0 >> 8, p0 & 0xFF, sim.pair(12) >> 8);
        ASSERT_TRUE(id.has_value());
        EXPECT_EQ(id->code, r.code);
        EXPECT_EQ(id->family, r.family);
    }
}

TEST(SimTypes, UnknownCodeChangesNothing)
{
    SimSensor sim;
    ASSERT_TRUE(sim.setType("BA8"));
    sim.setPair(1, 0x4321);
    for (const char* bad : {"", "XX1", "BA", "CB5", "DA6"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(sim.setType(bad));
        EXPECT_EQ(sim.typeCode(), "BA8");
        EXPECT_EQ(sim.family(), 'A');
        EXPECT_EQ(sim.pair(1), 0x4321);
    }
    // Codes are case-blind, as the program's file extensions are.
    EXPECT_TRUE(sim.setType("cc2"));
    EXPECT_EQ(sim.typeCode(), "CC2");
}

} // namespace
