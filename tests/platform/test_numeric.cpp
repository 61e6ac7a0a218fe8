// Tests of the number helpers every unit computes with: the 40-bit store of a real,
// rounding half to even, truncation and the 16-bit words.
#include "Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kvx;

namespace {

struct RoundFall {
    const char* name;
    Real wert;
    std::int64_t erwartet;
};

TEST(Numeric, RoundGoesHalfToEven)
{
    const RoundFall faelle[] = {
        {"0.5", 0.5L, 0},       {"1.5", 1.5L, 2},         {"2.5", 2.5L, 2},
        {"3.5", 3.5L, 4},       {"-0.5", -0.5L, 0},       {"-1.5", -1.5L, -2},
        {"-2.5", -2.5L, -2},    {"0.49999", 0.49999L, 0}, {"2.5000001", 2.5000001L, 3},
        {"-2.7", -2.7L, -3},    {"172.0", 1000 * 0.172L, 172},
        // A hysteresis of at most half a millimetre rounds to 0 (level software mode).
        {"0.5 hysteresis", 0.5L, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Round(f.wert), f.erwartet) << f.name;
}

TEST(Numeric, IntCutsTowardsZero)
{
    const RoundFall faelle[] = {
        {"2.7", 2.7L, 2}, {"-2.7", -2.7L, -2}, {"0.999", 0.999L, 0}, {"-0.999", -0.999L, 0},
        {"5", 5.0L, 5},   {"-5", -5.0L, -5},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Int(f.wert), f.erwartet) << f.name;
}

TEST(Numeric, RoundAndIntAreDefinedForEveryReal)
{
    // Converting a real outside the 64-bit range is undefined in C++; the helpers saturate
    // and take not-a-number as 0 instead of leaving it to chance.
    const Real unendlich = std::numeric_limits<Real>::infinity();
    struct Fall {
        const char* name;
        Real wert;
        std::int64_t erwartet;
    };
    const Fall faelle[] = {
        {"not a number", std::numeric_limits<Real>::quiet_NaN(), 0},
        {"plus infinity", unendlich, INT64_MAX},
        {"minus infinity", -unendlich, INT64_MIN},
        {"1e30", 1e30L, INT64_MAX},
        {"-1e30", -1e30L, INT64_MIN},
        {"-2^63 fits", -9223372036854775808.0L, INT64_MIN},
        {"2^62 fits", 4611686018427387904.0L, 4611686018427387904LL},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Round(f.wert), f.erwartet) << f.name;
        EXPECT_EQ(Int(f.wert), f.erwartet) << f.name;
    }
    // Store40 passes them through untouched.
    EXPECT_TRUE(std::isnan(Store40(std::numeric_limits<Real>::quiet_NaN())));
    EXPECT_EQ(Store40(unendlich), unendlich);
    EXPECT_EQ(Store40(-unendlich), -unendlich);
}

struct WortFall {
    const char* name;
    std::int64_t wert;
    std::uint16_t low16;
    std::int16_t signed16;
    std::uint8_t low8;
};

TEST(Numeric, WordsKeepTheLow16Bits)
{
    const WortFall faelle[] = {
        {"0", 0, 0, 0, 0},
        {"65535", 65535, 65535, -1, 255},
        {"65536 wraps to 0", 65536, 0, 0, 0},
        // (NB + SI + 130) as a 16-bit sum: NB 65500 gives 94.
        {"65500 + 130", 65500 + 130, 94, 94, 94},
        {"-1", -1, 65535, -1, 255},
        {"32768", 32768, 32768, -32768, 0},
        {"40000", 40000, 40000, -25536, 0x40},
        {"800000 Hz", 800000, 13568, 13568, 0},
        {"-65537", -65537, 65535, -1, 255},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Low16(f.wert), f.low16) << f.name;
        EXPECT_EQ(Signed16(f.wert), f.signed16) << f.name;
        EXPECT_EQ(Low8(f.wert), f.low8) << f.name;
    }
}

TEST(Numeric, Store40KeepsFortySignificantBits)
{
    const Real eins = 1.0L;
    const Real ulp40 = std::ldexp(eins, -39); // the last bit of 40 at 1.0
    struct Fall {
        const char* name;
        Real wert;
        Real erwartet;
    };
    const Fall faelle[] = {
        {"exact 1.25", 1.25L, 1.25L},
        {"exact 200", 200.0L, 200.0L},
        {"zero", 0.0L, 0.0L},
        {"below half a bit", eins + std::ldexp(eins, -41), eins},
        {"above half a bit", eins + 3 * std::ldexp(eins, -41), eins + ulp40},
        // A value exactly half-way between two 40-bit reals goes away from zero.
        {"tie goes up", eins + std::ldexp(eins, -40), eins + ulp40},
        {"negative tie goes down", -(eins + std::ldexp(eins, -40)), -(eins + ulp40)},
        {"tie at an odd last bit goes up", eins + ulp40 + std::ldexp(eins, -40), eins + 2 * ulp40},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Store40(f.wert), f.erwartet) << f.name;
}

TEST(Numeric, Store40IsWithinHalfABitAndIdempotent)
{
    const Real werte[] = {1.0L / 3, 0.172L, 1167.0L * 500 / 4095 * 0.172L, 1e-6L, 123456.789L,
                          -0.0002L};
    for (Real v : werte) {
        const Real s = Store40(v);
        EXPECT_LE(std::fabs(s - v), std::fabs(v) * std::ldexp(1.0L, -40)) << double(v);
        EXPECT_EQ(Store40(s), s) << double(v);
        // 40 significant bits: the scaled mantissa is an integer.
        int exp = 0;
        const Real m = std::frexp(s, &exp);
        EXPECT_EQ(std::ldexp(m, 40), std::nearbyint(std::ldexp(m, 40))) << double(v);
    }
    // 0.172 in extended precision is not the stored 0.172.
    EXPECT_NE(Store40(0.172L), 0.172L);
}

TEST(Numeric, WorkedExamplesOfTheConversions)
{
    // PWM: P = 159 gives a period of 200 us and 5000 Hz.
    const Real periode = Store40((159 * 1.25L + 1.25L) / 1000000);
    EXPECT_EQ(Round(1 / periode), 5000);
    // Distance of family N: K 1.25, EB 2048, EZ 4095, blind zone 40 gives 480 mm.
    EXPECT_EQ(Round(1.25L * (4095.0L * 2048 / 4095 * 0.172L)) + 40, 480);
    // Family A: EB 4095, EZ 1000, blind zone 100 gives 272 mm.
    EXPECT_EQ(Round(1.0L * (1000.0L * 4095 / 4095 * 0.172L)) + 100, 272);
    // Where a value is stored counts: 700 x 0.172 stored as a 40-bit real lies just above
    // 120.4, in extended precision just below; times 1.25 the two round apart.
    EXPECT_EQ(Round(1.25L * Store40(700 * 0.172L)), 151);
    EXPECT_EQ(Round(1.25L * (700 * 0.172L)), 150);
}

} // namespace
