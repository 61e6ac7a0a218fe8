// The type table of the simulated sensor and the register sets it starts with. The
// numbers are the sensor's own: SK selects the type, GA bit 6 marks two switching
// outputs (family A: type code "BB.") and GA bit 2 the analogue, or for SK 56 and 57 the
// PWM, output (type codes "DA5" and "DA7").
#include "SimTypes.h"

namespace kvx::sim {

namespace {

// GA as the sensor reports it: bit 7 always set, function mode 1 (bit 3), temperature
// compensation (bit 0); plus bit 6 for two switching outputs and bit 2 for the analogue
// or PWM output.
constexpr std::uint8_t GaSwitch = 0x89;
constexpr std::uint8_t GaTwo = 0xC9;
constexpr std::uint8_t GaAnalog = 0x8D;

constexpr SimType Types[] = {
    {"BS6", 1, 'S', 0, "60", false},
    {"BS8", 2, 'S', 0, "80", false},
    {"BS1", 3, 'S', 0, "120", false},
    {"BS2", 4, 'S', 0, "200", false},
    {"BS4", 5, 'S', 0, "400", false},
    {"BA6", 1, 'A', GaAnalog, "60", false},
    {"BA8", 2, 'A', GaAnalog, "80", false},
    {"BA1", 3, 'A', GaAnalog, "120", false},
    {"BA2", 4, 'A', GaAnalog, "200", false},
    {"BA4", 5, 'A', GaAnalog, "400", false},
    {"BB6", 1, 'A', GaTwo, "60", false},
    {"BB8", 2, 'A', GaTwo, "80", false},
    {"BB1", 3, 'A', GaTwo, "120", false},
    {"BB2", 4, 'A', GaTwo, "200", false},
    {"BB4", 5, 'A', GaTwo, "400", false},
    {"CA8", 10, 'N', GaSwitch, "80", false},
    {"CA1", 11, 'N', GaSwitch, "120", false},
    {"CA2", 12, 'N', GaSwitch, "200", false},
    {"CA4", 13, 'N', GaSwitch, "400", false},
    {"CB8", 18, 'N', GaSwitch, "80", false},
    {"CB1", 19, 'N', GaSwitch, "120", false},
    {"CB2", 20, 'N', GaSwitch, "200", false},
    {"CB4", 21, 'N', GaSwitch, "400", false},
    {"CC8", 26, 'N', GaTwo, "80", false},
    {"CC1", 27, 'N', GaTwo, "120", false},
    {"CC2", 28, 'N', GaTwo, "200", false},
    {"CC4", 29, 'N', GaTwo, "400", false},
    {"CD8", 34, 'N', GaSwitch, "80", false},
    {"CD1", 35, 'N', GaSwitch, "120", false},
    {"CD2", 36, 'N', GaSwitch, "200", false},
    {"CD4", 37, 'N', GaTwo, "400", false},
    {"CE8", 42, 'N', GaAnalog, "80", false},
    {"CE1", 43, 'N', GaAnalog, "120", false},
    {"CE2", 44, 'N', GaAnalog, "200", false},
    {"CE4", 45, 'N', GaAnalog, "400", false},
    {"CB8", 50, 'N', GaSwitch, "80", false},
    {"CB1", 51, 'N', GaSwitch, "120", false},
    {"CB2", 52, 'N', GaSwitch, "200", false},
    {"CB4", 53, 'N', GaSwitch, "400", false},
    {"DA2", 56, 'N', GaSwitch, "200", true},
    {"DA4", 57, 'N', GaSwitch, "400", true},
    {"DA5", 56, 'N', GaAnalog, "200", true},
    {"DA7", 57, 'N', GaAnalog, "400", true},
    {"DB2", 58, 'N', GaSwitch, "200", true},
    {"DB4", 59, 'N', GaSwitch, "400", true},
    {"DC2", 60, 'N', GaAnalog, "200", true},
    {"DC4", 61, 'N', GaAnalog, "400", true},
    {"EA1", 75, 'N', GaTwo, "120", false},
    {"EA2", 76, 'N', GaTwo, "200", false},
    {"EA4", 77, 'N', GaTwo, "400", false},
};

// The registers of one sensor, by mnemonic, before they are laid out into pairs.
struct Registers {
    std::uint16_t SE = 3500, SA = 500, EZ = 2048, EB = 1574, SI = 40, NB = 179, TZ = 17;
    std::uint8_t EI = 2, VE = 1, EM = 11, SZ = 1;
    std::uint16_t ES = 0, AA = 10;
    std::uint8_t KV = 2, KT = 11, KI = 2, KA = 0, VS = 0, OP = 0, SH = 5, FM = 205;
    std::uint16_t LT = 155, UK = 100, AE = 4000;
    std::uint8_t OA = 1, FR = 0, MW = 1, OE = 1, PR = 16;
    std::uint16_t REF = 0;
    std::uint8_t MT = 0, TH = 0, TL = 0, F1 = 0, F2 = 0, F3 = 0, TE = 0, F4 = 0;
};

// The sensor's factory set of its range: the detection range and blind zone counts
// differ by range and housing, the rest is common.
Registers registersFor(const SimType& t)
{
    Registers r;
    const QString range = QString::fromLatin1(t.range);
    if (range == "60") {
        r.SE = 4096; r.EB = 55200; r.SI = 460; r.NB = 4005; r.TZ = 192;
        r.EI = 17; r.VE = 9; r.EM = 125; r.KV = 3; r.SH = 12; r.LT = 3356; r.UK = 150; r.AE = 3979;
    } else if (range == "80") {
        r.EB = 33146; r.SI = 310; r.NB = 3054; r.TZ = 199; r.EI = 16; r.VE = 11; r.EM = 118;
        r.LT = 3356; r.UK = 150;
    } else if (range == "120") {
        r.EB = 16016; r.SI = 210; r.NB = 1996; r.TZ = 22; r.EI = 10; r.VE = 7; r.EM = 8;
    } else if (range == "200") {
        r.EB = 6859; r.SI = 113; r.NB = 906; r.TZ = 19; r.EI = 7; r.VE = 5; r.EM = 36;
        r.LT = 508; r.UK = 150;
    }
    if (t.m18) {
        r.EB = range == "200" ? 3981 : 1167;
        r.NB = range == "200" ? 485 : 83;
    }
    // The PWM types: points, limits and the period in F1/F2, duty limits in OA/UK, F3/F4.
    if (t.m18 && (t.sk == 56 || t.sk == 57) && (t.ga & 0x04)) {
        r.SE = 3110; r.SA = 1196; r.AA = 239; r.UK = 4; r.AE = 3622; r.OA = 0;
        r.F1 = 0; r.F2 = 159; r.F3 = 0; r.F4 = 11;
    }
    // Family S counts its points in 255 steps of the detection range.
    if (t.family == 'S') {
        r.SE = 200; r.SA = 50;
    }
    return r;
}

constexpr std::uint16_t word(std::uint8_t hi, std::uint8_t lo) { return std::uint16_t(hi << 8 | lo); }

} // namespace

std::span<const SimType> simTypes() { return Types; }

const SimType* findSimType(const QString& code)
{
    for (const SimType& t : Types)
        if (code.compare(QLatin1String(t.code), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

int familyPairCount(char family)
{
    switch (family) {
    case 'S': return 17;
    case 'A': return 20;
    case 'N': return 25;
    default: return 0;
    }
}

std::array<std::uint16_t, 25> defaultPairs(const SimType& t, std::uint8_t bt)
{
    const Registers r = registersFor(t);
    std::array<std::uint16_t, 25> p{};
    p[0] = word(bt, t.sk);
    p[1] = r.SE;
    p[2] = r.SA;
    p[3] = r.EZ;
    p[4] = r.EB;
    p[5] = r.SI;
    p[6] = r.NB;
    p[8] = word(r.EI, r.VE);
    p[10] = r.ES;
    p[14] = word(r.SH, r.FM);
    p[15] = r.LT;
    if (t.family == 'S') {
        // 8-bit generation: TZ and UK are words, the reserved halves read 0.
        p[7] = r.TZ;
        p[9] = word(r.EM, 0);
        p[11] = word(r.KV, r.KT);
        p[12] = word(0, r.KI);
        p[13] = word(0, r.OP);
        p[16] = r.UK;
        return p;
    }
    // SK sits in pair 7 as well.
    p[7] = word(std::uint8_t(r.TZ), t.sk);
    p[9] = word(r.EM, r.SZ);
    p[11] = r.AA;
    p[12] = t.family == 'A' ? word(t.ga, std::uint8_t((r.KV << 4 & 0xF0) | (r.KI & 0x0F)))
                            : word(t.ga, r.KA);
    p[13] = word(r.VS, r.OP);
    p[16] = word(r.OA, std::uint8_t(r.UK));
    p[17] = r.AE;
    p[18] = word(r.FR, r.MW);
    p[19] = word(r.OE, r.PR);
    if (t.family == 'N') {
        p[20] = r.REF;
        p[21] = word(r.MT, r.TH);
        p[22] = word(r.TL, r.F1);
        p[23] = word(r.F2, r.F3);
        p[24] = word(r.TE, r.F4);
    }
    return p;
}

} // namespace kvx::sim
