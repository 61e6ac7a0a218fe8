// Tests of the parameter unit's millimetre-to-register conversions: the worked examples
// of each family, rows where a stored intermediate or a tie decides the register or the
// millimetres, the hysteresis limits, registers that would be divided by zero, the gates
// by output kind, the resolution notices and the cycle-time register.
#include "Grundzustand.h"
#include "MessageBox.h"
#include "Programmzustand.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxProg.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kvx;
using platform::MessageBoxRequest;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Fixture for the conversion tests. The conversions work on global registers and display values,
// so a test sets globals, calls one conversion and reads the globals back. Message boxes are
// recorded instead of shown, which lets the notice tests count them and check their texts.
class Umrechnen : public test::Grundzustand {
protected:
    void SetUp() override
    {
        Grundzustand::SetUp();
        // Every box is answered with Ok at once, so a notice cannot block the run. The request is
        // copied into boxen because the checks come after the notice has returned.
        platform::setMessageBoxAnswerer([this](const MessageBoxRequest& r) {
            boxen.push_back(r);
            return MsgAnswer::Ok;
        });
    }
    void TearDown() override
    {
        // The answerer captures this fixture. It is removed before the object goes away, otherwise
        // a later message box would write into a destroyed vector.
        platform::setMessageBoxAnswerer({});
        Grundzustand::TearDown();
    }

    // Boxes in the order they appeared. Tests with several rows clear it before each notice, so
    // that the count belongs to one row.
    std::vector<MessageBoxRequest> boxen;
};

// A family S sensor with one switching output, detection range register EB and blind
// zone BZ mm.
void FamilieS(std::uint16_t EB, std::uint16_t BZ)
{
    // Only the values a family S conversion needs from most rows are set here. A row that needs
    // SH, SI or a correction assigns them after this call.
    TypDaten.SensorFamilie = Familie::S;
    TypDaten.AnzahlSchaltausgaenge = 1;
    TypDaten.HatAnalogausgang = 0;
    Reg.EB = EB;
    Anzeige.BereichAnfangMM = BZ;
}

// A family A sensor with a switching and an analogue output and normal hysteresis.
void FamilieA(Real K, std::uint16_t EB, std::uint16_t BZ)
{
    TypDaten.SensorFamilie = Familie::A;
    TypDaten.AnzahlSchaltausgaenge = 1;
    TypDaten.HatAnalogausgang = 1;
    TypDaten.Zeitfaktor = K;
    // Rows with the extended hysteresis replace this 3 after the call. In the other order their
    // factor would be lost.
    TypDaten.HystFaktor = 3;
    Reg.EB = EB;
    Anzeige.BereichAnfangMM = BZ;
}

// One conversion: what is set up, the conversion, the register and the display value it
// leaves, and what they must be.
struct Fall {
    // The functions are plain pointers, so the lambdas in the tables must not capture anything. A
    // conversion that takes parameters, such as PunktUmrechnen12, is wrapped in a lambda of its
    // own that names its arguments.
    const char* name;
    void (*aufbau)();
    void (*umrechnen)();
    std::uint16_t (*regist)();
    std::uint16_t (*anzeige)();
    std::uint16_t register_erwartet;
    // A conversion writes the display value too, calculated back from the rounded register. It can
    // therefore differ from the entry: 200 mm gives register 44, and register 44 gives 201 mm.
    std::uint16_t anzeige_erwartet;
};

// Runs each row from freshly reset registers and display values, so no row depends on the one
// before. The checks are EXPECT, not ASSERT: a failing row is reported by name and the rest still
// run.
void Pruefen(const Fall* faelle, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const Fall& f = faelle[i];
        // Both resets come before the row's setup, which would otherwise be wiped again.
        kvxLesenZuruecksetzen();
        kvxAnzeigeZuruecksetzen();
        f.aufbau();
        f.umrechnen();
        EXPECT_EQ(f.regist(), f.register_erwartet) << f.name;
        EXPECT_EQ(f.anzeige(), f.anzeige_erwartet) << f.name;
    }
}

// Functions rather than values, because the tables are built before any conversion has run. The
// globals must be read afterwards.
std::uint16_t RegSA() { return Reg.SA; }
std::uint16_t RegSE() { return Reg.SE; }
std::uint16_t RegAA() { return Reg.AA; }
std::uint16_t RegAE() { return Reg.AE; }
std::uint16_t RegSH() { return Reg.SH; }
std::uint16_t RegEB() { return Reg.EB; }
std::uint16_t RegNB() { return Reg.NB; }
std::uint16_t SAmm() { return Anzeige.SAWert; }
std::uint16_t SEmm() { return Anzeige.SEWert; }
std::uint16_t AAmm() { return Anzeige.AAWert; }
std::uint16_t AEmm() { return Anzeige.AEWert; }
std::uint16_t HYmm() { return Anzeige.HYWert; }
std::uint16_t EBmm() { return Anzeige.BereichEndeMM; }
std::uint16_t BZmm() { return Anzeige.BereichAnfangMM; }

TEST_F(Umrechnen, Positions)
{
    // The expected values follow from a width of EB x 0.172 x K mm, the 774 for EB 4500. For EB
    // 20000 and K 1.0 it is 3440 mm: (1000 - 100) x 4095 / 3440 = 1071.4, register 1071, and back
    // 999.7, shown as 1000. Family S divides the width into 255 steps: 150 x 255 / 877.2 = 43.6
    // gives 44, and 44 steps plus the blind zone of 50 are 201.4 mm.
    const Fall faelle[] = {
        {"A, K 1.0: 1000 mm is representable",
         [] { FamilieA(1.0L, 20000, 100); Anzeige.SAWert = 1000; },
         SAUmrechnen12, RegSA, SAmm, 1071, 1000},
        {"A, K 1.25: the same entry, fewer steps",
         [] { FamilieA(1.25L, 20000, 100); Anzeige.SAWert = 1000; },
         SAUmrechnen12, RegSA, SAmm, 857, 1000},
        {"A: the end of the switching range by the same formula",
         [] { FamilieA(1.25L, 20000, 100); Anzeige.SEWert = 1000; },
         SEUmrechnen12, RegSE, SEmm, 857, 1000},
        {"A: analogue start", [] { FamilieA(1.25L, 20000, 100); Anzeige.AAWert = 1000; },
         AAUmrechnen12, RegAA, AAmm, 857, 1000},
        {"A: analogue end", [] { FamilieA(1.0L, 20000, 100); Anzeige.AEWert = 1000; },
         AEUmrechnen12, RegAE, AEmm, 1071, 1000},
        {"S: 200 mm becomes 201 mm", [] { FamilieS(5100, 50); Anzeige.SAWert = 200; },
         SAUmrechnen8, RegSA, SAmm, 44, 201},
        {"S: the end likewise", [] { FamilieS(5100, 50); Anzeige.SEWert = 200; },
         SEUmrechnen8, RegSE, SEmm, 44, 201},
        // 129 x 4095 / 774 = 682.5
        {"A: a tie of the quotient goes to the even register",
         [] { FamilieA(1.0L, 4500, 100); Anzeige.SAWert = 229; },
         SAUmrechnen12, RegSA, SAmm, 682, 229},
        // 437.5 lies just below in extended precision; stored, it is the tie.
        {"A: the stored quotient is a tie, the even register wins",
         [] { FamilieA(1.0L, 7020, 100); Anzeige.SAWert = 229; },
         SAUmrechnen12, RegSA, SAmm, 438, 229},
        {"A, K 1.25: the stored quotient rounds up",
         [] { FamilieA(1.25L, 2400, 100); Anzeige.SAWert = 358; },
         SAUmrechnen12, RegSA, SAmm, 2048, 358},
        {"S: a tie goes to the even register, and its millimetres with it",
         [] { FamilieS(2040, 50); Anzeige.SAWert = 136; },
         SAUmrechnen8, RegSA, SAmm, 62, 135},
        {"S: the stored quotient decides the register",
         [] { FamilieS(9180, 50); Anzeige.SAWert = 1211; },
         SAUmrechnen8, RegSA, SAmm, 188, 1214},
    };
    // The count is taken from the array, so a new row is checked without any other change.
    Pruefen(faelle, std::size(faelle));
}

TEST_F(Umrechnen, Hysteresis)
{
    // A hysteresis is a width, so no blind zone is subtracted. Family S with EB 5100 has steps of
    // 877.2 / 255 = 3.44 mm: 10 mm is 2.9 steps, register 3, shown as 10. Family A multiplies the
    // step by HystFaktor: 3440 x 3 / 4095 = 2.52 mm, so 100 mm is 39.7 steps, register 40, shown
    // as 101. The register stays within 1 to 255, and the limit has to be applied before the value
    // is cut to 16 bits.
    const Fall faelle[] = {
        {"S: 10 mm is representable", [] { FamilieS(5100, 50); Anzeige.HYWert = 10; },
         HYUmrechnen8, RegSH, HYmm, 3, 10},
        {"A: 100 mm becomes 101 mm", [] { FamilieA(1.0L, 20000, 100); Anzeige.HYWert = 100; },
         HYUmrechnen12, RegSH, HYmm, 40, 101},
        {"A: 0 mm (level mode) is one step", [] { FamilieA(1.0L, 20000, 100); Anzeige.HYWert = 0; },
         HYUmrechnen12, RegSH, HYmm, 1, 3},
        {"S: 0 mm is one step", [] { FamilieS(5100, 50); Anzeige.HYWert = 0; },
         HYUmrechnen8, RegSH, HYmm, 1, 3},
        // 590058 steps: its low 16 bits, 234, would slip under the limit.
        {"S: more than 255 steps is 255", [] { FamilieS(1, 50); Anzeige.HYWert = 398; },
         HYUmrechnen8, RegSH, HYmm, 255, 0},
        // 2031628 steps, whose low 16 bits are 12.
        {"A: more than 255 steps is 255", [] { FamilieA(1.0L, 1, 100); Anzeige.HYWert = 256; },
         HYUmrechnen12, RegSH, HYmm, 255, 0},
        {"S: limited to 255, the width's tie goes to the even millimetre",
         [] { FamilieS(875, 50); Anzeige.HYWert = 151; },
         HYUmrechnen8, RegSH, HYmm, 255, 150},
        {"S: the stored width decides the millimetres",
         [] { FamilieS(2125, 50); Anzeige.HYWert = 21; },
         HYUmrechnen8, RegSH, HYmm, 15, 22},
        {"A: the stored width decides the millimetres",
         [] { FamilieA(1.0L, 11375, 100); Anzeige.HYWert = 21; },
         HYUmrechnen12, RegSH, HYmm, 15, 22},
        {"A, K 1.25: the stored quotient decides the step",
         [] { FamilieA(1.25L, 10400, 100); Anzeige.HYWert = 86; },
         HYUmrechnen12, RegSH, HYmm, 53, 87},
        {"A, extended hysteresis: a tie goes to the even step",
         [] { FamilieA(1.0L, 4550, 100); TypDaten.HystFaktor = 16; Anzeige.HYWert = 344; },
         HYUmrechnen12, RegSH, HYmm, 112, 342},
    };
    Pruefen(faelle, std::size(faelle));
}

TEST_F(Umrechnen, SmallHysteresisOfFamilySIsOneStep)
{
    // With steps of 3.44 mm, 1 mm is 0.29 steps and would round to 0, so the lower limit makes it
    // 1. 5 mm is 1.45 steps and rounds to 1 by itself. Either way the display shows the one step,
    // 3 mm.
    for (std::uint16_t mm = 1; mm <= 5; ++mm) {
        kvxLesenZuruecksetzen();
        FamilieS(5100, 50);
        Anzeige.HYWert = mm;
        HYUmrechnen8();
        EXPECT_EQ(Reg.SH, 1) << mm << " mm";
        EXPECT_EQ(Anzeige.HYWert, 3) << mm << " mm";
    }
}

TEST_F(Umrechnen, DetectionRange)
{
    // The inverse of the position formula. Family A: (3000 - 100) / 0.172 = 16860.5, register
    // 16860; K 1.25 divides that further to 13488. Family S counts only 250 - SH of the 255 steps:
    // with SH 3, 950 x 255 / (0.172 x 247) = 5702. With SH 10 and 172 mm the quotient is exactly
    // 1062.5, and the even 1062 wins.
    const Fall faelle[] = {
        {"A, K 1.0: 3000 mm is representable",
         [] { FamilieA(1.0L, 0, 100); Anzeige.BereichEndeMM = 3000; },
         EBUmrechnen12, RegEB, EBmm, 16860, 3000},
        {"A, K 1.25", [] { FamilieA(1.25L, 0, 100); Anzeige.BereichEndeMM = 3000; },
         EBUmrechnen12, RegEB, EBmm, 13488, 3000},
        {"S: the range shrinks with the hysteresis steps",
         [] { FamilieS(0, 50); Reg.SH = 3; Anzeige.BereichEndeMM = 1000; },
         EBUmrechnen8, RegEB, EBmm, 5702, 1000},
        {"S: a tie goes to the even register",
         [] { FamilieS(0, 50); Reg.SH = 10; Anzeige.BereichEndeMM = 222; },
         EBUmrechnen8, RegEB, EBmm, 1062, 222},
    };
    Pruefen(faelle, std::size(faelle));
}

TEST_F(Umrechnen, BlindZone)
{
    // The correction enters the register one to one: going from 30 to -20 lowers NB by 50, from
    // 441 to 391. It must therefore be handled as a signed value. K scales only the part that
    // comes from the millimetres, so NB falls from 441 to 325 and not by the factor 1.25.
    const Fall faelle[] = {
        {"A, K 1.0: SI 40, correction 30",
         [] { FamilieA(1.0L, 20000, 100); Reg.SI = 40; TypDaten.NBKorrektur = 30; },
         BZUmrechnen12, RegNB, BZmm, 441, 100},
        {"A, K 1.25", [] { FamilieA(1.25L, 20000, 100); Reg.SI = 40; TypDaten.NBKorrektur = 30; },
         BZUmrechnen12, RegNB, BZmm, 325, 100},
        {"S: SI 40, correction 30",
         [] { FamilieS(5100, 100); Reg.SI = 40; TypDaten.NBKorrektur = 30; },
         BZUmrechnen8, RegNB, BZmm, 441, 100},
        {"S: a negative correction counts as such",
         [] { FamilieS(5100, 100); Reg.SI = 40; TypDaten.NBKorrektur = -20; },
         BZUmrechnen8, RegNB, BZmm, 391, 100},
    };
    Pruefen(faelle, std::size(faelle));
}

TEST_F(Umrechnen, ADivisorOfZeroKeepsTheRegister)
{
    // The registers start with recognisable values to show that they are not written. The display
    // is still calculated back from them: with EB 0 the width is 0, so a position shows just the
    // blind zone and a hysteresis 0. SH 250 makes the family S divisor 250 - SH zero, which leaves
    // the range at the blind zone of 50 mm.
    const Fall faelle[] = {
        {"A: position with EB 0",
         [] { FamilieA(1.0L, 0, 100); Reg.SA = 1234; Anzeige.SAWert = 1000; },
         SAUmrechnen12, RegSA, SAmm, 1234, 100},
        {"A: analogue position with EB 0",
         [] { FamilieA(1.25L, 0, 100); Reg.AE = 4000; Anzeige.AEWert = 1000; },
         AEUmrechnen12, RegAE, AEmm, 4000, 100},
        {"S: position with EB 0",
         [] { FamilieS(0, 50); Reg.SE = 200; Anzeige.SEWert = 300; },
         SEUmrechnen8, RegSE, SEmm, 200, 50},
        {"A: hysteresis with EB 0",
         [] { FamilieA(1.0L, 0, 100); Reg.SH = 7; Anzeige.HYWert = 10; },
         HYUmrechnen12, RegSH, HYmm, 7, 0},
        {"S: hysteresis with EB 0",
         [] { FamilieS(0, 50); Reg.SH = 7; Anzeige.HYWert = 10; },
         HYUmrechnen8, RegSH, HYmm, 7, 0},
        {"S: detection range with SH 250",
         [] { FamilieS(5100, 50); Reg.SH = 250; Anzeige.BereichEndeMM = 900; },
         EBUmrechnen8, RegEB, EBmm, 5100, 50},
        {"N: a PWM point with EB 0",
         [] { FamilieA(1.25L, 0, 100); Reg.SA = 321; Anzeige.PwmSAWert = 1000; },
         [] { PunktUmrechnen12(Reg.SA, Anzeige.PwmSAWert); }, RegSA,
         [] { return Anzeige.PwmSAWert; }, 321, 100},
    };
    Pruefen(faelle, std::size(faelle));
}

// Where no register could be computed, the changed display value is no matter of
// resolution: the setter's notice stays silent.
TEST_F(Umrechnen, NoNoticeWhereNothingWasConverted)
{
    struct Zeile {
        const char* name;
        void (*aufbau)();
        void (*umrechnen)();
        Groesse g;
    };
    const Zeile zeilen[] = {
        {"A: position with EB 0", [] { FamilieA(1.0L, 0, 100); Anzeige.SAWert = 1000; },
         SAUmrechnen12, Groesse::SA},
        {"A: analogue position with EB 0", [] { FamilieA(1.0L, 0, 100); Anzeige.AEWert = 1000; },
         AEUmrechnen12, Groesse::AE},
        {"S: position with EB 0", [] { FamilieS(0, 50); Anzeige.SEWert = 300; },
         SEUmrechnen8, Groesse::SE},
        {"A: hysteresis with EB 0", [] { FamilieA(1.0L, 0, 100); Anzeige.HYWert = 10; },
         HYUmrechnen12, Groesse::HY},
        {"S: hysteresis with EB 0", [] { FamilieS(0, 50); Anzeige.HYWert = 10; },
         HYUmrechnen8, Groesse::HY},
        {"S: detection range with SH 250",
         [] { FamilieS(5100, 50); Reg.SH = 250; Anzeige.BereichEndeMM = 900; },
         EBUmrechnen8, Groesse::EB},
    };
    for (const Zeile& z : zeilen) {
        kvxLesenZuruecksetzen();
        kvxAnzeigeZuruecksetzen();
        z.aufbau();
        // The entries in the order SA, SE, HY, EB, BZ, AA, AE. The value of each row's quantity
        // differs from what its conversion leaves on display, for example 1000 against 100 for SA,
        // so a plain comparison would report it.
        Eingabe = EingabeWerte{1000, 300, 10, 900, 0, 0, 1000};
        z.umrechnen();
        // Cleared after the conversion, so that the check covers the notice alone.
        boxen.clear();
        AufloesungMelden(z.g);
        EXPECT_TRUE(boxen.empty()) << z.name;
    }
    // With a detection range to divide by, the same entry is reported.
    FamilieS(5100, 50);
    // The counter-check: 200 mm becomes 201, and one box must appear. Without it the loop above
    // would also pass if the notice never reported anything.
    Anzeige.SEWert = 200;
    Eingabe.SE = 200;
    SEUmrechnen8();
    AufloesungMelden(Groesse::SE);
    EXPECT_EQ(boxen.size(), 1u);
}

TEST_F(Umrechnen, TwelveBitPositionsFollowTheOutputs)
{
    FamilieA(1.0L, 20000, 100);
    TypDaten.AnzahlSchaltausgaenge = 0;
    TypDaten.HatAnalogausgang = 0;
    Reg.SA = 11; Reg.SE = 12; Reg.AA = 13; Reg.AE = 14;
    Anzeige.SAWert = 1000; Anzeige.SEWert = 2000; Anzeige.AAWert = 1500; Anzeige.AEWert = 2500;
    // The whole register set is compared, so a closed gate that wrote to some other register would
    // be noticed as well.
    const SensorRegister vorher = Reg;
    SAUmrechnen12();
    SEUmrechnen12();
    AAUmrechnen12();
    AEUmrechnen12();
    EXPECT_EQ(Reg, vorher);
    EXPECT_EQ(Anzeige.SAWert, 1000);
    EXPECT_EQ(Anzeige.SEWert, 2000);
    EXPECT_EQ(Anzeige.AAWert, 1500);
    EXPECT_EQ(Anzeige.AEWert, 2500);

    // Each gate opens on its own output.
    TypDaten.AnzahlSchaltausgaenge = 2;
    // Two switching outputs open the gate for SA, while AA keeps its 13 because there is still no
    // analogue output.
    SAUmrechnen12();
    AAUmrechnen12();
    EXPECT_EQ(Reg.SA, 1071);
    EXPECT_EQ(Reg.AA, 13);
    TypDaten.HatAnalogausgang = 1;
    AAUmrechnen12();
    EXPECT_NE(Reg.AA, 13);
}

TEST_F(Umrechnen, OtherConversionsRunWithoutOutputs)
{
    FamilieS(5100, 50);
    TypDaten.AnzahlSchaltausgaenge = 0;
    Anzeige.SAWert = 200;
    Anzeige.HYWert = 10;
    SAUmrechnen8();
    HYUmrechnen8();
    EXPECT_EQ(Reg.SA, 44);
    EXPECT_EQ(Reg.SH, 3);

    // SH still holds 3 from the family S half, so the 40 below proves that this conversion wrote
    // it.
    FamilieA(1.0L, 20000, 100);
    TypDaten.AnzahlSchaltausgaenge = 0;
    TypDaten.HatAnalogausgang = 0;
    Anzeige.HYWert = 100;
    HYUmrechnen12();
    EXPECT_EQ(Reg.SH, 40);
}

TEST_F(Umrechnen, PointConversionsWithoutGate)
{
    // The PWM points of a type with neither switching nor analogue output.
    FamilieA(1.25L, 20000, 100);
    TypDaten.AnzahlSchaltausgaenge = 0;
    TypDaten.HatAnalogausgang = 0;
    // The register and the millimetres are passed by reference. The same formula can thus serve a
    // display value other than SAWert, and both arguments are overwritten.
    Anzeige.PwmSAWert = 1000;
    PunktUmrechnen12(Reg.SA, Anzeige.PwmSAWert);
    EXPECT_EQ(Reg.SA, 857);
    EXPECT_EQ(Anzeige.PwmSAWert, 1000);
    Anzeige.PwmEndeWert = 358;
    // The smaller range must be set before the call. It gives a width of 2400 x 0.172 x 1.25 = 516
    // mm, and 258 x 4095 / 516 = 2047.5 becomes 2048.
    Reg.EB = 2400;
    PunktUmrechnen12Analog(Reg.AE, Anzeige.PwmEndeWert);
    EXPECT_EQ(Reg.AE, 2048);
    EXPECT_EQ(Anzeige.PwmEndeWert, 358);

    FamilieS(5100, 50);
    // A local variable is enough as the display value: the result comes back through the
    // reference.
    std::uint16_t mm = 200;
    PunktUmrechnen8(Reg.SE, mm);
    EXPECT_EQ(Reg.SE, 44);
    EXPECT_EQ(mm, 201);
}

// --- resolution notices ----------------------------------------------------------------

TEST_F(Umrechnen, NoticeOfTheWorkedExample)
{
    FamilieS(5100, 50);
    Anzeige.SAWert = 200;
    // The notice compares the display value with this entry, so it has to hold what was typed
    // before the conversion changed the display to 201.
    Eingabe.SA = 200;
    SAUmrechnen8();
    AufloesungMelden(Groesse::SA);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, QStringLiteral("Auflösung Überschritten !\rNeuer Schalt.Anfang:201"));
    EXPECT_EQ(boxen[0].caption, QStringLiteral("Harnwick"));
    EXPECT_EQ(boxen[0].icon, MsgIcon::Question);
    EXPECT_EQ(boxen[0].buttons, MsgButtons::Ok);
}

TEST_F(Umrechnen, NoticeTexts)
{
    struct Zeile {
        const char* name;
        Groesse g;
        const char* text;
    };
    const Zeile zeilen[] = {
        {"SA", Groesse::SA, "Auflösung Überschritten !\rNeuer Schalt.Anfang:1001"},
        {"SE", Groesse::SE, "Auflösung Überschritten !\rNeuer Schalt.Ende:2001"},
        {"HY", Groesse::HY, "Auflösung Überschritten !\rNeuer Hysterese:11"},
        {"EB", Groesse::EB, "Auflösung Überschritten !\rNeuer Erfassungsbereich:3001"},
        {"BZ", Groesse::BZ, "Auflösung Überschritten !\rNeue Blindzone:101"},
        // Full stop, no colon: the number follows directly.
        {"AA", Groesse::AA, "Auflösung Überschritten !\rNeuer Analog Anf.1501"},
        {"AE", Groesse::AE, "Auflösung Überschritten !\rNeuer Analog End.:2501"},
    };
    // No conversion runs here; display values and entries are set by hand, each 1 mm apart. The
    // 101 is the blind zone on display, against an entry of 100. The family A setup supplies both
    // kinds of output and an EB other than 0, without which notices would be suppressed.
    FamilieA(1.0L, 20000, 101);
    Anzeige.SAWert = 1001; Anzeige.SEWert = 2001; Anzeige.HYWert = 11;
    Anzeige.BereichEndeMM = 3001; Anzeige.AAWert = 1501; Anzeige.AEWert = 2501;
    Eingabe = EingabeWerte{1000, 2000, 10, 3000, 100, 1500, 2500};
    for (const Zeile& z : zeilen) {
        boxen.clear();
        AufloesungMelden(z.g);
        ASSERT_EQ(boxen.size(), 1u) << z.name;
        EXPECT_EQ(boxen[0].text, QString::fromUtf8(z.text)) << z.name;
        EXPECT_EQ(boxen[0].icon, MsgIcon::Question) << z.name;
        EXPECT_EQ(boxen[0].buttons, MsgButtons::Ok) << z.name;
    }
}

TEST_F(Umrechnen, NoNoticeForAnUnchangedValue)
{
    FamilieA(1.0L, 20000, 100);
    Anzeige.SAWert = 1000;
    Eingabe.SA = 1000;
    // 1000 mm gives register 1071, which shows 1000 again, so the entry and the display agree.
    SAUmrechnen12();
    AufloesungMelden(Groesse::SA);
    Anzeige.BereichEndeMM = 3000;
    Eingabe.EB = 3000;
    // This overwrites Reg.EB with 16860, so it comes after the notice for SA, which was converted
    // with EB 20000.
    EBUmrechnen12();
    AufloesungMelden(Groesse::EB);
    EXPECT_TRUE(boxen.empty());
}

TEST_F(Umrechnen, NoticesFollowTheOutputs)
{
    struct Zeile {
        const char* name;
        std::uint16_t schaltausgaenge;
        std::uint8_t analog;
        Groesse g;
        bool gemeldet;
    };
    const Zeile zeilen[] = {
        {"SA without switching output", 0, 1, Groesse::SA, false},
        {"SE without switching output", 0, 1, Groesse::SE, false},
        {"HY without switching output", 0, 1, Groesse::HY, false},
        {"EB always", 0, 0, Groesse::EB, true},
        {"BZ always", 0, 0, Groesse::BZ, true},
        {"AA without analogue output", 2, 0, Groesse::AA, false},
        {"AE without analogue output", 2, 0, Groesse::AE, false},
        {"SA with two switching outputs", 2, 0, Groesse::SA, true},
        {"HY with a switching output", 1, 0, Groesse::HY, true},
        {"AE with analogue output", 0, 1, Groesse::AE, true},
    };
    // Every display value differs from its entered value, and every conversion could
    // divide.
    Reg.EB = 20000;
    Anzeige.SAWert = 1; Anzeige.SEWert = 2; Anzeige.HYWert = 3; Anzeige.BereichEndeMM = 4;
    Anzeige.BereichAnfangMM = 5; Anzeige.AAWert = 6; Anzeige.AEWert = 7;
    // Only the outputs change from row to row. A missing box can therefore come only from the
    // gate, not from equal values or a zero divisor.
    for (const Zeile& z : zeilen) {
        boxen.clear();
        TypDaten.AnzahlSchaltausgaenge = z.schaltausgaenge;
        TypDaten.HatAnalogausgang = z.analog;
        AufloesungMelden(z.g);
        EXPECT_EQ(boxen.size(), z.gemeldet ? 1u : 0u) << z.name;
    }
}

// --- cycle time ------------------------------------------------------------------------

TEST_F(Umrechnen, CycleTime)
{
    struct Zeile {
        const char* name;
        Real K;
        Real zuschlag;
        std::uint16_t SI, NB, EB;
        std::int32_t gewuenscht;
        std::uint16_t TZ;
        std::int32_t Taktzeit;
    };
    // The expected cycles fit K x (Taktzuschlag + 130 + SI + NB + EB + 255 x TZ). First row: 16500
    // + 130 + 40 + 179 + 1074 = 17923, plus 17 x 255 is 22258. Second row: 30627 / 1.25 - 17923 =
    // 6578.6, which is 25.8 steps, so TZ 26 and a cycle of 30691. With SI, NB and EB at 0 the
    // fixed part is 9000 + 130 = 9130.
    const Zeile zeilen[] = {
        // 22258 x 1.25 = 27822.5: the cycle of the display conversion, a tie to the even.
        {"the displayed cycle is kept", 1.25L, 16500, 40, 179, 1074, 27822, 17, 27822},
        {"a correction added", 1.25L, 16500, 40, 179, 1074, 27822 + 2805, 26, 30691},
        {"the longest cycle", 1.0L, 9000, 0, 0, 0, 9130 + 255 * 255, 255, 74155},
        {"a quotient rounding to 256 gives 0", 1.0L, 9000, 0, 0, 0, 9130 + 256 * 255, 0, 9130},
        {"exactly the fixed part", 1.0L, 9000, 0, 0, 0, 9130, 0, 9130},
        // Its byte would be 255, the longest cycle instead of the shortest.
        {"below the fixed part: the shortest", 1.0L, 9000, 0, 0, 0, 9130 - 300, 0, 9130},
        {"a negative wanted cycle", 1.0L, 9000, 0, 0, 0, -100000, 0, 9130},
    };
    for (const Zeile& z : zeilen) {
        kvxLesenZuruecksetzen();
        TypDaten.SensorFamilie = Familie::A;
        TypDaten.Zeitfaktor = z.K;
        Takt.Taktzuschlag = z.zuschlag;
        Reg.SI = z.SI;
        Reg.NB = z.NB;
        Reg.EB = z.EB;
        // A value that no row expects, so a conversion that leaves TZ alone fails in every row.
        Reg.TZ = 99;
        Anzeige.Taktzeit = z.gewuenscht;
        TaktzeitBerechnen();
        EXPECT_EQ(Reg.TZ, z.TZ) << z.name;
        // The wanted cycle is replaced by the one the register gives, which is why 9130 comes back
        // for a wish of -100000.
        EXPECT_EQ(Anzeige.Taktzeit, z.Taktzeit) << z.name;
    }
}

TEST_F(Umrechnen, CycleTimeStopsTimer1AndLeavesItStopped)
{
    // Switched on first, so that the stop must come from the call.
    fenster.timer1Ein = true;
    TypDaten.Zeitfaktor = 1.0L;
    Takt.Taktzuschlag = 9000;
    Anzeige.Taktzeit = 20000;
    TaktzeitBerechnen();
    EXPECT_FALSE(fenster.timer1Ein);
    // The list holds this one entry only: the timer was not started again in between.
    EXPECT_EQ(fenster.aufrufe, QStringList{QStringLiteral("Timer1 aus")});
}

} // namespace
