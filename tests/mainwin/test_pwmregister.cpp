// Tests of the PWM registers the PWM setters program: the two worked settings, counts
// whose low byte rounded on its own would be 256, values the registers cannot hold, and
// round trips through the display conversion of a PWM type (frequency, duty limits and
// the four distance points).
#include "Grundzustand.h"
#include "Programmzustand.h"
#include "kvxAnzeige.h"
#include "kvxDemo.h"
#include "kvxLesen.h"
#include "kvxProg.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace kvx;

namespace {

class PwmRegisterTest : public test::Grundzustand {
protected:
    void SetUp() override
    {
        Grundzustand::SetUp();
        // The M18 type with its PWM output chosen: 5000 Hz, 5 % and 95 %.
        DemoDK200P();
        Zustand.DemoModus = 1;
        WerteUmrechnenN();
    }

    // The registers for a frequency with the given duty limits.
    static bool Frequenz(std::uint16_t f, std::uint16_t min, std::uint16_t max, PwmRegister& r)
    {
        Anzeige.PwmMinProzent = min;
        Anzeige.PwmMaxProzent = max;
        return PwmRegisterBerechnen(PwmGroesse::Frequenz, f, r);
    }
};

TEST_F(PwmRegisterTest, TheDemoTypeIsAPwmType)
{
    ASSERT_EQ(TypDaten.HatPWMAusgang, 1);
    EXPECT_EQ(Anzeige.PwmFrequenz, 5000);
    EXPECT_EQ(Anzeige.PwmMinProzent, 5);
    EXPECT_EQ(Anzeige.PwmMaxProzent, 95);
}

// One setting of the frequency setter and the registers it must give.
struct Einstellung {
    const char* name;
    std::uint16_t f, min, max;
    PwmRegister r;
};

TEST_F(PwmRegisterTest, WorkedSettings)
{
    const Einstellung zeilen[] = {
        {"5000 Hz, 5 %, 95 % (the default range)", 5000, 5, 95, {0, 159, 0, 4, 0, 11}},
        {"1000 Hz, 5 %, 95 %", 1000, 5, 95, {3, 31, 0, 36, 0, 43}},
    };
    for (const Einstellung& z : zeilen) {
        PwmRegister r;
        ASSERT_TRUE(Frequenz(z.f, z.min, z.max, r)) << z.name;
        EXPECT_EQ(r, z.r) << z.name;

        // Into the image and through the display conversion of the type: the same values.
        PwmRegisterSetzen(r);
        EXPECT_EQ(PwmRegisterHolen(), z.r) << z.name;
        Anzeige.PwmFrequenz = Anzeige.PwmMinProzent = Anzeige.PwmMaxProzent = 0;
        WerteUmrechnenN();
        EXPECT_EQ(Anzeige.PwmFrequenz, z.f) << z.name;
        EXPECT_EQ(Anzeige.PwmMinProzent, z.min) << z.name;
        EXPECT_EQ(Anzeige.PwmMaxProzent, z.max) << z.name;
    }
}

TEST_F(PwmRegisterTest, OnePercentageChangesOnlyItsPair)
{
    struct Zeile {
        const char* name;
        std::uint16_t f;
        PwmGroesse g;
        std::uint16_t wert;
        PwmRegister r;
    };
    const PwmRegister bei5000{0, 159, 0, 4, 0, 11};
    const PwmRegister bei1000{3, 31, 0, 36, 0, 43};
    const Zeile zeilen[] = {
        {"max% 95 at 5000 Hz", 5000, PwmGroesse::MaxProzent, 95, bei5000},
        {"max% 95 at 1000 Hz", 1000, PwmGroesse::MaxProzent, 95, bei1000},
        {"max% 50 at 1000 Hz", 1000, PwmGroesse::MaxProzent, 50, {3, 31, 0, 36, 1, 147}},
        {"min% 5 at 1000 Hz", 1000, PwmGroesse::MinProzent, 5, bei1000},
        {"min% 40 at 1000 Hz", 1000, PwmGroesse::MinProzent, 40, {3, 31, 1, 60, 0, 43}},
    };
    for (const Zeile& z : zeilen) {
        PwmRegister r;
        ASSERT_TRUE(Frequenz(z.f, 5, 95, r)) << z.name;
        PwmRegisterSetzen(r);
        PwmRegister neu;
        ASSERT_TRUE(PwmRegisterBerechnen(z.g, z.wert, neu)) << z.name;
        EXPECT_EQ(neu, z.r) << z.name;
        PwmRegisterSetzen(neu);
        EXPECT_EQ(Anzeige.PwmFrequenz, z.f) << z.name;
        EXPECT_EQ(z.g == PwmGroesse::MinProzent ? Anzeige.PwmMinProzent : Anzeige.PwmMaxProzent,
                  z.wert)
            << z.name;
    }
}

// Each count is rounded as a whole and then split; split first, its low byte was 256,
// which the sensor receives as 0.
TEST_F(PwmRegisterTest, ACountIsRoundedBeforeItIsSplit)
{
    const Einstellung zeilen[] = {
        // 255.82 ticks
        {"period of 3115 Hz", 3115, 50, 95, {1, 0, 0, 124, 0, 16}},
        // 2815.90 ticks
        {"period of 284 Hz", 284, 50, 95, {11, 0, 5, 124, 0, 144}},
        // 1791.92 ticks
        {"minimum duty of 11 % at 49 Hz", 49, 11, 95, {63, 198, 7, 0, 3, 51}},
        // 255.80 ticks
        {"maximum duty of 21 % at 2500 Hz", 2500, 5, 21, {1, 63, 0, 12, 1, 0}},
    };
    for (const Einstellung& z : zeilen) {
        PwmRegister r;
        ASSERT_TRUE(Frequenz(z.f, z.min, z.max, r)) << z.name;
        EXPECT_EQ(r, z.r) << z.name;
    }
}

TEST_F(PwmRegisterTest, ValuesTheRegistersCannotHoldAreRefused)
{
    struct Zeile {
        const char* name;
        PwmGroesse g;
        std::uint16_t wert;
        std::uint16_t f, min, max; // the current values
    };
    const Zeile zeilen[] = {
        {"0 Hz", PwmGroesse::Frequenz, 0, 5000, 5, 95},
        {"9 Hz, the dialog's lower bound: more than 65535 ticks", PwmGroesse::Frequenz, 9, 5000, 5, 95},
        {"12 Hz", PwmGroesse::Frequenz, 12, 5000, 5, 95},
        {"64001 Hz would show 66667 Hz", PwmGroesse::Frequenz, 64001, 5000, 50, 95},
        {"65535 Hz", PwmGroesse::Frequenz, 65535, 5000, 50, 95},
        {"20000 Hz with min% 5: a negative minimum duty", PwmGroesse::Frequenz, 20000, 5000, 5, 95},
        {"min% 2 at 5000 Hz", PwmGroesse::MinProzent, 2, 5000, 5, 95},
        {"min% 0", PwmGroesse::MinProzent, 0, 5000, 5, 95},
        {"min% without a frequency", PwmGroesse::MinProzent, 5, 0, 5, 95},
        {"max% 200 at 5000 Hz", PwmGroesse::MaxProzent, 200, 5000, 5, 95},
        {"max% 65535 at 13 Hz", PwmGroesse::MaxProzent, 65535, 13, 5, 95},
        {"max% without a frequency", PwmGroesse::MaxProzent, 95, 0, 5, 95},
    };
    for (const Zeile& z : zeilen) {
        Anzeige.PwmFrequenz = z.f;
        Anzeige.PwmMinProzent = z.min;
        Anzeige.PwmMaxProzent = z.max;
        const SensorRegister vorher = Reg;
        const PwmRegister gegeben{1, 2, 3, 4, 5, 6};
        PwmRegister r = gegeben;
        EXPECT_FALSE(PwmRegisterBerechnen(z.g, z.wert, r)) << z.name;
        EXPECT_EQ(r, gegeben) << z.name;
        EXPECT_EQ(Reg, vorher) << z.name;
        EXPECT_EQ(Anzeige.PwmFrequenz, z.f) << z.name;
    }
}

TEST_F(PwmRegisterTest, BoundsOfTheFrequency)
{
    struct Zeile {
        std::uint16_t f;
        PwmRegister r;
        std::uint16_t gezeigt;
    };
    const Zeile zeilen[] = {
        // 61537.46 ticks, the longest period that shows its frequency
        {13, {240, 97, 120, 45, 12, 8}, 13},
        // 11.5 ticks, again a tie
        {64000, {0, 12, 0, 2, 0, 4}, 61538},
    };
    for (const Zeile& z : zeilen) {
        PwmRegister r;
        ASSERT_TRUE(Frequenz(z.f, 50, 95, r)) << z.f;
        EXPECT_EQ(r, z.r) << z.f;
        PwmRegisterSetzen(r);
        EXPECT_EQ(Anzeige.PwmFrequenz, z.gezeigt) << z.f;
    }
}

// Every accepted frequency: its registers are bytes, and the frequency the sensor then
// shows, entered again, gives the same period. Up to 894 Hz the period is fine enough to
// show the entered frequency itself.
TEST_F(PwmRegisterTest, EveryFrequencyRoundTrips)
{
    int fehler = 0;
    for (std::uint32_t f = 13; f <= 64000 && fehler < 10; ++f) {
        PwmRegister r;
        if (!Frequenz(static_cast<std::uint16_t>(f), 50, 95, r)) {
            ADD_FAILURE() << f << " Hz refused";
            ++fehler;
            continue;
        }
        for (std::uint16_t b : {r.F1, r.F2, r.OA, r.UK, r.F3, r.F4})
            if (b > 255) {
                ADD_FAILURE() << f << " Hz: a register of " << b;
                ++fehler;
            }
        PwmRegisterSetzen(r);
        const std::uint16_t gezeigt = Anzeige.PwmFrequenz;
        if (f <= 894 && gezeigt != f) {
            ADD_FAILURE() << f << " Hz shows " << gezeigt;
            ++fehler;
        }
        PwmRegister wieder;
        if (!Frequenz(gezeigt, 50, 95, wieder) || wieder.F1 != r.F1 || wieder.F2 != r.F2) {
            ADD_FAILURE() << f << " Hz shows " << gezeigt << ", whose period differs";
            ++fehler;
        }
    }
}

// The duty limits at the two worked frequencies: every accepted percentage shows itself
// after the display conversion of the type.
TEST_F(PwmRegisterTest, PercentagesRoundTrip)
{
    for (std::uint16_t f : {1000, 5000}) {
        for (std::uint16_t p = 1; p <= 100; ++p) {
            SCOPED_TRACE(testing::Message() << f << " Hz, " << p << " %");
            PwmRegister r;
            ASSERT_TRUE(Frequenz(f, 50, 95, r));
            PwmRegisterSetzen(r);
            if (PwmRegisterBerechnen(PwmGroesse::MinProzent, p, r)) {
                PwmRegisterSetzen(r);
                WerteUmrechnenN();
                EXPECT_EQ(Anzeige.PwmMinProzent, p);
            } else {
                // Only below the four ticks the sensor adds.
                EXPECT_LT(p * (1000000 / f) / 100, 5);
            }
            ASSERT_TRUE(PwmRegisterBerechnen(PwmGroesse::MaxProzent, p, r));
            PwmRegisterSetzen(r);
            WerteUmrechnenN();
            EXPECT_EQ(Anzeige.PwmMaxProzent, p);
            EXPECT_EQ(Anzeige.PwmFrequenz, f);
        }
    }
}

// The four distance points of the PWM setters: the representable millimetres that the
// conversion leaves are those the display conversion of the type shows, within one
// register step of the entry.
TEST_F(PwmRegisterTest, PointsRoundTrip)
{
    struct Punkt {
        const char* name;
        void (*umrechnen)(std::uint16_t& Register, std::uint16_t& Wert);
        std::uint16_t SensorRegister::*reg;
        std::uint16_t AnzeigeWerte::*wert;
    };
    const Punkt punkte[] = {
        {"minPWM (SA)", PunktUmrechnen12, &SensorRegister::SA, &AnzeigeWerte::PwmSAWert},
        {"maxPWM (SE)", PunktUmrechnen12, &SensorRegister::SE, &AnzeigeWerte::PwmSEWert},
        {"PWM start (AA)", PunktUmrechnen12Analog, &SensorRegister::AA, &AnzeigeWerte::PwmAnfangWert},
        {"PWM end (AE)", PunktUmrechnen12Analog, &SensorRegister::AE, &AnzeigeWerte::PwmEndeWert},
    };
    const std::uint16_t anfang = Anzeige.BereichAnfangMM;
    const std::uint16_t ende = Anzeige.BereichEndeMM;
    ASSERT_LT(anfang + 100, ende);
    for (const Punkt& p : punkte) {
        int fehler = 0;
        for (std::uint16_t mm = anfang + 1; mm < ende && fehler < 10; ++mm) {
            Anzeige.*p.wert = mm;
            p.umrechnen(Reg.*p.reg, Anzeige.*p.wert);
            const std::uint16_t darstellbar = Anzeige.*p.wert;
            const std::uint16_t registerwert = Reg.*p.reg;
            WerteUmrechnenN();
            if (Anzeige.*p.wert != darstellbar || std::abs(int(darstellbar) - int(mm)) > 1
                || registerwert > 4095) {
                ADD_FAILURE() << p.name << ": " << mm << " mm gives register " << registerwert
                              << ", " << darstellbar << " mm, shown " << Anzeige.*p.wert;
                ++fehler;
            }
        }
    }
}

} // namespace
