// Tests of the display values and option flags computed from the register image, for
// the three families, with the main window replaced by a recorder.
#include "Hauptfenster.h"
#include "Grundzustand.h"
#include "Programmzustand.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>

using namespace kvx;

namespace {

using TeachPunkt = Hauptfenster::TeachPunkt;

// The conversions take no arguments and return nothing: a test writes the register image and type
// data into the globals Reg, TypDaten and Zustand, calls WerteUmrechnenN, A or S, and reads the
// results back from Anzeige, Optionen, Takt, Letzte and again TypDaten. Calls to the main window
// are read from the recorder fenster.
class Umrechnung : public test::Grundzustand {
protected:
    // The common register set of the first demo type (6 .. 30 cm, switching output).
    static void RegisterVarno2_400()
    {
        // Only the registers named here are written. SK, FR, KA, F1, F2 and TE keep what an
        // earlier step left, so tests that depend on them set them after this call. GA 141 is
        // 0x8D: bits 0, 2, 3 and 7 set, the voltage bit 1 and the two-output bit 6 clear. FM 205
        // is 0xCD with bit 1 clear, which selects the cycle time surcharge 16500.
        Reg.SE = 3500; Reg.SA = 500; Reg.EB = 1574; Reg.SI = 40; Reg.NB = 179; Reg.TZ = 17;
        Reg.SH = 5; Reg.FM = 205; Reg.GA = 141; Reg.AA = 10; Reg.AE = 4000; Reg.MW = 1;
        Reg.PR = 16; Reg.VS = 0; Reg.UK = 100;
        TypDaten.Zeitfaktor = 1.0L;
        // With this correction the blind zone is (179 + 40 + 130 - 20) x 0.172 = 56.6, rounded to
        // the 57 mm that many expected values below start from.
        TypDaten.NBKorrektur = 20;
        TypDaten.SensorBereich = "400";
    }
};

// Every register, flag and type value the conversions read, at 0; the blind zone 0 mm.
void LeeresAbbild(Real K)
{
    // The whole image is replaced, not patched, because the rows of a table run one after another
    // on the same globals. A register set by one row would otherwise enter the next row's result.
    Reg = SensorRegister{};
    Reg.SK = 10;
    Reg.NB = 0;
    Reg.SI = 0;
    // The blind zone sum adds a fixed 130, so a correction of 130 with NB and SI at 0 gives
    // exactly 0 mm. The distances then consist of the scaled part alone, and one rounding decides
    // the result.
    TypDaten.NBKorrektur = 130;
    TypDaten.Zeitfaktor = K;
    TypDaten.SensorBereich = "200";
    TypDaten.HatAnalogausgang = 0;
    TypDaten.HatPWMAusgang = 0;
    TypDaten.TypMerker = TypMerkerFlags{};
}

// One row of a value table. The members are plain function pointers, so the lambdas in the tables
// must not capture anything; they reach their data through the globals. The result is widened to
// 64 bits so that display fields of different widths and signs compare alike.
struct WertFall {
    const char* name;
    void (*abbild)();
    void (*umrechnen)();
    std::int64_t (*wert)();
    std::int64_t erwartet;
};

void WertFaelle(const WertFall* faelle, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const WertFall& f = faelle[i];
        // The order is fixed: display reset, image, conversion, then the read. The image function
        // has to set up everything its row relies on, which is why the rows begin with
        // LeeresAbbild.
        kvxAnzeigeZuruecksetzen();
        f.abbild();
        f.umrechnen();
        // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row, and
        // the row name tells which one it was.
        EXPECT_EQ(f.wert(), f.erwartet) << f.name;
    }
}

// The inputs are picked to land on a rounding edge. A register value of 4095 makes the fraction R
// / 4095 exactly 1, leaving 700 x 0.172 x 1.25 = 150.5, and NB 570 plus the fixed 130 gives the
// same 700 for the blind zone. The hysteresis row does it with 3900 x 3 / 4095 x 175 = 500, and
// 500 x 0.172 x 1.25 = 107.5. Changing a type or the place of a store in the formulas can
// therefore move a result by one.
TEST_F(Umrechnung, ValuesAreStoredExactlyWhereTheFormulaStoresThem)
{
    // 700 x 0.172 lies just above 120.4 when stored as a 40-bit real and just below in
    // extended precision: times 1.25 that is 151 or 150. Each row would turn out the
    // other way with the store placed differently.
    const WertFall faelle[] = {
        {"D(R) stores the fraction before the time factor",
         [] { LeeresAbbild(1.25L); Reg.EB = 700; Reg.AA = 4095; TypDaten.HatAnalogausgang = 1; },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.AAWert); }, 151},
        {"switching point likewise", [] { LeeresAbbild(1.25L); Reg.EB = 700; Reg.SA = 4095; },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.SAWert); }, 151},
        {"family A likewise", [] { LeeresAbbild(1.25L); Reg.EB = 700; Reg.SE = 4095; },
         WerteUmrechnenA, [] { return std::int64_t(Anzeige.SEWert); }, 151},
        {"end of range is not stored", [] { LeeresAbbild(1.25L); Reg.EB = 700; },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.BereichEndeMM); }, 150},
        {"blind zone is not stored",
         [] { LeeresAbbild(1.25L); Reg.NB = 570; TypDaten.NBKorrektur = 0; },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.BereichAnfangMM); }, 150},
        {"hysteresis stores its product",
         [] { LeeresAbbild(1.25L); Reg.EB = 3900; Reg.SH = 175; },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.HYWert); }, 108},
        // 16500 + 40 + 179 + 130 + 1074 + 17 x 255 = 22258; x 1.25 = 27822.5, a tie.
        {"cycle time: a tie goes to the even integer",
         [] {
             // Rounding halves upwards would give 27823 here, so this row tells the two rounding
             // rules apart.
             LeeresAbbild(1.25L);
             Reg.SI = 40; Reg.NB = 179; Reg.EB = 1074; Reg.TZ = 17;
         },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.Taktzeit); }, 27822},
        // P = 511: a period of 640 us, 1562.5 Hz, of which the stored period lies below.
        {"PWM frequency from the stored period",
         [] { LeeresAbbild(1.25L); Reg.SK = 56; Reg.GA = 0x04; Reg.F1 = 1; Reg.F2 = 255; },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.PwmFrequenz); }, 1563},
        // T = 1e6 / 1563 = 639.80 us: 8 x 1.25 x 100 / T = 1.56 and 629.80 x 100 / T = 98.44.
        {"PWM minimum at 1563 Hz",
         [] {
             // F1 x 256 + F2 is 511, and (511 + 1) x 1.25 us makes the period of 640 us. The low
             // limit counts OA x 256 + UK + 4 = 0 + 4 + 4 = 8 steps of 1.25 us, that is 10 us. The
             // percentage is taken from the period of the rounded frequency, not from the 640 us.
             LeeresAbbild(1.25L);
             Reg.SK = 56; Reg.GA = 0x04; Reg.F1 = 1; Reg.F2 = 255; Reg.UK = 4; Reg.F4 = 11;
         },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.PwmMinProzent); }, 2},
        {"PWM maximum at 1563 Hz",
         [] {
             // The high limit lies F3 x 256 + F4 - 3 = 11 - 3 = 8 steps of 1.25 us below the full
             // period: 639.80 - 10 = 629.80 us.
             LeeresAbbild(1.25L);
             Reg.SK = 56; Reg.GA = 0x04; Reg.F1 = 1; Reg.F2 = 255; Reg.UK = 4; Reg.F4 = 11;
         },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.PwmMaxProzent); }, 98},
    };
    WertFaelle(faelle, std::size(faelle));
}

// These rows fix which sums are cut to 16 bits and which are not. Computing the blind zone in a
// wider integer would turn the first row's 13 mm into 65610 x 0.172 = 11285 mm, while cutting the
// outer cycle time sum of family N or A would break the 148655 rows. Family S differs from both in
// wrapping its whole sum ahead of the surcharge.
TEST_F(Umrechnung, SixteenBitSumsWrapAndOthersAreExact)
{
    const WertFall faelle[] = {
        // (65500 + 0 + 130) wraps to 94; less 20 gives 74 x 0.172 = 12.7.
        {"blind zone sum, family N",
         [] { LeeresAbbild(1.0L); Reg.NB = 65500; TypDaten.NBKorrektur = 20; },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.BereichAnfangMM); }, 13},
        {"blind zone sum, family S",
         [] { LeeresAbbild(1.0L); Reg.NB = 65500; TypDaten.NBKorrektur = 20; },
         WerteUmrechnenS, [] { return std::int64_t(Anzeige.BereichAnfangMM); }, 13},
        // TZ x 255 = 76500 wraps to 10964: 16500 + 130 + 10964.
        {"cycle time: TZ x 255 wraps",
         [] { LeeresAbbild(1.0L); Reg.TZ = 300; },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.Taktzeit); }, 27594},
        // The rest of the sum is exact: 16500 + 1000 + 1000 + 130 + 65000 + 65025.
        {"cycle time: the outer sum does not wrap",
         [] { LeeresAbbild(1.0L); Reg.SI = 1000; Reg.NB = 1000; Reg.EB = 65000; Reg.TZ = 255; },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.Taktzeit); }, 148655},
        {"cycle time of family A likewise",
         [] { LeeresAbbild(1.0L); Reg.SI = 1000; Reg.NB = 1000; Reg.EB = 65000; Reg.TZ = 255; },
         WerteUmrechnenA, [] { return std::int64_t(Anzeige.Taktzeit); }, 148655},
        // Family S wraps the whole sum: 130 + 65000 + 1000 = 66130 gives 594.
        {"cycle time of family S wraps the whole sum",
         [] { LeeresAbbild(1.0L); Reg.EB = 65000; Reg.TZ = 1000; },
         WerteUmrechnenS, [] { return std::int64_t(Anzeige.Taktzeit); }, 11500 + 594},
        // 250 - 251 wraps to 65535, which is 257 x 255: 10 x 257 x 0.172 = 442.04.
        {"family S range end: 250 - SH wraps",
         [] { LeeresAbbild(1.0L); Reg.EB = 10; Reg.SH = 251; },
         WerteUmrechnenS, [] { return std::int64_t(Anzeige.BereichEndeMM); }, 442},
        // 255 x 256 + 252 + 4 = 65536 wraps to 0.
        {"PWM minimum: OA x 256 + UK + 4 wraps",
         [] {
             // F2 159 gives a period of 160 x 1.25 = 200 us. Without the wrap the low limit would
             // be 65536 steps of 1.25 us, or 40960 percent of that period.
             LeeresAbbild(1.0L);
             Reg.SK = 56; Reg.GA = 0x04; Reg.F2 = 159; Reg.OA = 255; Reg.UK = 252;
         },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.PwmMinProzent); }, 0},
        // F3 = 256 (from a file): 65536 wraps to 0, (200 + 3.75) x 100 / 200 = 101.9.
        {"PWM maximum: F3 x 256 + F4 wraps",
         [] { LeeresAbbild(1.0L); Reg.SK = 56; Reg.GA = 0x04; Reg.F2 = 159; Reg.F3 = 256; },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.PwmMaxProzent); }, 102},
        // P = 0: 800000 Hz keeps its low 16 bits.
        {"PWM frequency keeps the low 16 bits",
         [] { LeeresAbbild(1.0L); Reg.SK = 57; Reg.GA = 0x04; },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.PwmFrequenz); }, 800000 % 65536},
        // F2 = 256 (from a file): 65536 + 100 wraps to 100; 1000 x 100 / 1e6 / 4096 x 172000.
        {"Smin hysteresis: F2 x 256 + TE wraps",
         [] {
             // F2 has two uses: low byte of the PWM period for SK 56 and 57, high byte of the Smin
             // hysteresis on a level sensor. Here only TE = 100 survives the wrap, and the formula
             // gives 4.2. Without the wrap the result would be 2756.
             LeeresAbbild(1.0L);
             Reg.SK = 76; TypDaten.TypMerker.FuellstandSensor = 1;
             Reg.EB = 1000; Reg.F2 = 256; Reg.TE = 100;
         },
         WerteUmrechnenN, [] { return std::int64_t(Anzeige.HYSminWert); }, 4},
    };
    WertFaelle(faelle, std::size(faelle));
}

TEST_F(Umrechnung, FamilyNOnTheSwitchingDemoType)
{
    // Varno 2, 6 .. 30 cm, converted as every demo type is.
    Zustand.DemoModus = 1;
    RegisterVarno2_400();
    TypDaten.AnzahlSchaltausgaenge = 2;
    Optionen.ZweiSchaltausgaenge = 1;
    WerteUmrechnenN();
    // The distances are the rounded start plus a separately rounded part: the end is 57 +
    // Round(1574 x 0.172) = 57 + 271, SA is 57 + Round(1574 x 500 / 4095 x 0.172) = 57 + 33.
    // Rounding the sum once instead could shift a value by one millimetre.
    EXPECT_EQ(Anzeige.BereichAnfangMM, 57);
    EXPECT_EQ(Anzeige.BereichEndeMM, 328);
    EXPECT_EQ(Anzeige.SAWert, 90);
    EXPECT_EQ(Anzeige.SEWert, 288);
    EXPECT_EQ(Anzeige.HYWert, 1);
    EXPECT_EQ(Anzeige.Taktzeit, 22758);
    EXPECT_EQ(Takt.Taktzuschlag, 16500);
    // The demo type keeps its two switching outputs (GA bit 6 is clear).
    EXPECT_EQ(Optionen.ZweiSchaltausgaenge, 1);
    EXPECT_EQ(TypDaten.SensorBereich, "I400");
    EXPECT_EQ(Anzeige.MuxAdresse, 1);
    EXPECT_EQ(Anzeige.MuxAnzahl, 0);
    // The conversion also keeps a copy of the switching points in Letzte, which has to match the
    // values displayed.
    EXPECT_EQ(Letzte.LetzterSAWert, 90);
    EXPECT_EQ(Letzte.LetzterSEWert, 288);
}

TEST_F(Umrechnung, FamilyNOnAnM18Type)
{
    // M18, 5 .. 30 cm, switching output: time factor 1.25, voltage output.
    Zustand.DemoModus = 1;
    Reg.SE = 3500; Reg.SA = 500; Reg.EB = 1167; Reg.SI = 40; Reg.NB = 83; Reg.TZ = 17;
    // GA 138 is 0x8A: bit 1 asks for the voltage output, while the clear bits 0 and 2 mean no
    // compensation and no PWM output. SK 57 alone therefore does not make a PWM type, and the name
    // has to end in +S.
    Reg.SK = 57; Reg.SH = 5; Reg.FM = 205; Reg.GA = 138; Reg.AA = 10; Reg.AE = 4000;
    TypDaten.Zeitfaktor = 1.25L;
    TypDaten.NBKorrektur = 20;
    // The range already carries the prefix that GA bit 1 asks for, so the conversion has to leave
    // it as it is.
    TypDaten.SensorBereich = "U400";
    TypDaten.SchaltpunkteOhnePoti = 1;
    WerteUmrechnenN();
    // (83 + 40 + 130 - 20) x 0.172 x 1.25 = 50.1. The time factor scales the distances as well as
    // the cycle time: the end is 50 + Round(1167 x 0.172 x 1.25) = 50 + 251.
    EXPECT_EQ(Anzeige.BereichAnfangMM, 50);
    EXPECT_EQ(Anzeige.BereichEndeMM, 301);
    EXPECT_EQ(Anzeige.SAWert, 81);
    EXPECT_EQ(Anzeige.SEWert, 264);
    EXPECT_EQ(Anzeige.HYWert, 1);
    // Round(1.25 x (16500 + 40 + 83 + 130 + 1167 + 17 x 255)) = Round(27818.75)
    EXPECT_EQ(Anzeige.Taktzeit, 27819);
    EXPECT_EQ(TypDaten.SensorBereich, "U400");
    EXPECT_EQ(Optionen.Spannungsausgang, 1);
    EXPECT_EQ(Optionen.Temperaturkompensation, 0);
    EXPECT_EQ(TypDaten.AnzahlSchaltausgaenge, 1);
    EXPECT_EQ(Optionen.PWMAusgangGewaehlt, 0);
    EXPECT_TRUE(TypDaten.SensorBezeichnung.endsWith("+S"));
}

TEST_F(Umrechnung, FamilyNPwmValues)
{
    Zustand.DemoModus = 1;
    Reg.SE = 3110; Reg.SA = 1196; Reg.EB = 3981; Reg.SI = 113; Reg.NB = 485; Reg.TZ = 19;
    Reg.SK = 56; Reg.AA = 239; Reg.SH = 5; Reg.FM = 205; Reg.AE = 3622; Reg.GA = 141;
    Reg.OA = 0; Reg.UK = 4; Reg.F1 = 0; Reg.F2 = 159; Reg.F3 = 0; Reg.F4 = 11;
    TypDaten.Zeitfaktor = 1.25L;
    TypDaten.NBKorrektur = 30;
    TypDaten.SensorBereich = "200";
    TypDaten.HatPWMAusgang = 1;
    // The name starts with the suffix of a switching output. GA 141 has bit 2 set, which on SK 56
    // means PWM, so the conversion has to replace +S by +P, report type code DA5 and count no
    // switching output.
    TypDaten.SensorBezeichnung = "N3PSM18-2001S+S";
    WerteUmrechnenN();
    // F2 159 gives 160 x 1.25 = 200 us, hence 5000 Hz. The low limit of 8 steps is 10 us or 5
    // percent, and the high limit with F4 11 ends 10 us before the period, at 95 percent.
    EXPECT_EQ(Anzeige.PwmFrequenz, 5000);
    EXPECT_EQ(Anzeige.PwmMinProzent, 5);
    EXPECT_EQ(Anzeige.PwmMaxProzent, 95);
    EXPECT_EQ(TypDaten.SensorTypCode, "DA5");
    EXPECT_EQ(TypDaten.SensorBezeichnung, "N3PSM18-2001S+P");
    EXPECT_EQ(TypDaten.AnzahlSchaltausgaenge, 0);
    EXPECT_EQ(Optionen.PWMAusgangGewaehlt, 1);
    EXPECT_EQ(Anzeige.PwmSAWert, Anzeige.SAWert);
    EXPECT_EQ(Anzeige.PwmSEWert, Anzeige.SEWert);
    // The expected values go through DistanzAusRegister on the state the conversion has just left.
    // These two lines check that AA feeds the start and AE the end of the PWM range, not the
    // distance formula itself.
    EXPECT_EQ(Anzeige.PwmAnfangWert, DistanzAusRegister(239));
    EXPECT_EQ(Anzeige.PwmEndeWert, DistanzAusRegister(3622));
    EXPECT_EQ(TypDaten.SensorBereich, "I200");
}

TEST_F(Umrechnung, RepeatedConversionsKeepOnePrefixAndOneSuffix)
{
    // A changed output kind (GA bits 1 and 2) between conversions without a new
    // identification replaces the range prefix and the output suffix.
    RegisterVarno2_400();
    Reg.SK = 10;
    TypDaten.SensorBezeichnung = "N3PSL7-801S+S";
    TypDaten.SensorBereich = "I400";
    struct Schritt {
        const char* name;
        std::uint16_t GA;
        const char* bereich;
        const char* bezeichnung;
    };
    // The steps build on each other, with no reset of name or range in between. The repeated first
    // row catches a conversion that adds a prefix or suffix instead of replacing it, which would
    // yield something like UU400 or +A+A.
    const Schritt schritte[] = {
        {"voltage, analogue", 0x06, "U400", "N3PSL7-801S+A"},
        {"again", 0x06, "U400", "N3PSL7-801S+A"},
        {"current, switching", 0x00, "I400", "N3PSL7-801S+S"},
        {"voltage, switching", 0x02, "U400", "N3PSL7-801S+S"},
    };
    for (const auto& s : schritte) {
        Reg.GA = s.GA;
        WerteUmrechnenN();
        EXPECT_EQ(TypDaten.SensorBereich, s.bereich) << s.name;
        EXPECT_EQ(TypDaten.SensorBezeichnung, s.bezeichnung) << s.name;
    }
    // Family A keeps one prefix as well.
    Reg.GA = 0x00;
    WerteUmrechnenA();
    Reg.GA = 0x02;
    WerteUmrechnenA();
    WerteUmrechnenA();
    EXPECT_EQ(TypDaten.SensorBereich, "U400");
}

TEST_F(Umrechnung, FamilyATwoOutputsDropTheAnalogueOutputExceptOnTheTenMetreType)
{
    struct Fall {
        const char* name;
        const char* bereich;
        const char* bestellnummer;
        std::uint8_t analog;
        const char* bestellnummerDanach;
    };
    const Fall faelle[] = {
        {"60", "60", "7XQ1505-....", 1, "7XQ1505-...."},
        {"U60", "U60", "7XQ1505-....", 1, "7XQ1505-...."},
        {"I60", "I60", "", 1, ""},
        {"120 with an order number", "I120", "7XQ1504-....", 0, "7XQ1004-...."},
        // Family A types mostly carry no order number: nothing to change.
        {"120 without an order number", "120", "", 0, ""},
        {"400 with a short order number", "400", "7XQ", 0, "7XQ"},
    };
    for (const auto& f : faelle) {
        // The conversion rewrites range, order number, type code and output flags, so all of them
        // are set afresh for each row.
        RegisterVarno2_400();
        TypDaten.SensorBereich = f.bereich;
        TypDaten.SensorBestellnummer = f.bestellnummer;
        TypDaten.SensorTypCode = "BA1";
        TypDaten.HatAnalogausgang = 1;
        Reg.GA = 0x40;
        // The second pass starts from the results of the first, with the range prefixed, the code
        // already BB1 and the analogue flag possibly cleared. It has to arrive at the same values.
        for (int mal = 0; mal < 2; ++mal) {
            WerteUmrechnenA();
            EXPECT_EQ(TypDaten.HatAnalogausgang, f.analog) << f.name << " pass " << mal;
            EXPECT_EQ(TypDaten.SensorBestellnummer, f.bestellnummerDanach) << f.name;
            EXPECT_EQ(TypDaten.SensorTypCode, "BB1") << f.name;
            EXPECT_EQ(TypDaten.AnzahlSchaltausgaenge, 2) << f.name;
            EXPECT_EQ(Optionen.ZweiSchaltausgaenge, 1) << f.name;
        }
    }
}

TEST_F(Umrechnung, FamilyAAnalogueValuesOnlyWithOneSwitchingOutput)
{
    RegisterVarno2_400();
    // 11 and 22 are marks: with two switching outputs the conversion must leave both fields
    // untouched, not set them to 0.
    Anzeige.AAWert = 11;
    Anzeige.AEWert = 22;
    Reg.GA = 0x40; // two switching outputs
    WerteUmrechnenA();
    EXPECT_EQ(Anzeige.AAWert, 11);
    EXPECT_EQ(Anzeige.AEWert, 22);
    Reg.GA = 0x0D; // one switching output, analogue, function mode 1, compensation
    WerteUmrechnenA();
    EXPECT_EQ(TypDaten.HatAnalogausgang, 1);
    EXPECT_EQ(Optionen.AnalogAusgangGewaehlt, 1);
    EXPECT_EQ(Optionen.Funktionsmodus, 1);
    // D(10) = 57 + Round(1574 x 10 / 4095 x 0.172) = 57 + 1; D(4000) = 57 + 264
    EXPECT_EQ(Anzeige.AAWert, 58);
    EXPECT_EQ(Anzeige.AEWert, 321);
    EXPECT_EQ(Letzte.LetzterAAWert, 58);
    EXPECT_EQ(Letzte.LetzterAEWert, 321);
    // Family A has no level software mode and no KA.
    Reg.SH = 0;
    // The same image in family N would turn on the level software mode, because the hysteresis is
    // 0, and set AusgangsfrequenzNiedrig from KA bit 0.
    Reg.KA = 1;
    WerteUmrechnenA();
    EXPECT_EQ(Anzeige.HYWert, 0);
    EXPECT_EQ(Zustand.FuellstandModus, 0);
    EXPECT_EQ(Optionen.AusgangsfrequenzNiedrig, 0);
}

TEST_F(Umrechnung, FamilyS)
{
    Reg.NB = 100; Reg.SI = 50; Reg.EB = 200; Reg.SA = 100; Reg.SE = 200; Reg.SH = 10;
    // FM 0x27 sets bits 0, 1, 2 and 5, which are the four flags expected as 1 below. GA, FR, VS
    // and MW get values other than 0 so that a family S conversion reading them by mistake shows
    // up in the results.
    Reg.TZ = 300; Reg.FM = 0x27; Reg.GA = 0x7F; Reg.FR = 0x43; Reg.VS = 4; Reg.MW = 9;
    TypDaten.NBKorrektur = 80;
    TypDaten.Zeitfaktor = 1.25L; // family S has no time factor: it must not enter
    Anzeige.AAWert = 5;
    // The two marks have opposite fates: AAWert must be set to 0, while the damping must stay at
    // 7. If VS were read as in family N, its value 4 would give level 3.
    Anzeige.Daempfung = 7;
    WerteUmrechnenS();
    // Round((100 + 50 + 130 - 80) x 0.172) = Round(34.4)
    EXPECT_EQ(Anzeige.BereichAnfangMM, 34);
    // 34 + Round(200 x 240 / 255 x 0.172) = 34 + Round(32.38)
    EXPECT_EQ(Anzeige.BereichEndeMM, 66);
    // Family S scales its points by 255 instead of 4095: 200 x 100 / 255 x 0.172 = 13.5 for SA,
    // just under the half, and 27.0 for SE.
    EXPECT_EQ(Anzeige.SAWert, 34 + 13);
    EXPECT_EQ(Anzeige.SEWert, 34 + 27);
    EXPECT_EQ(Anzeige.HYWert, 1);
    // FM bit 1: 4600 + (50 + 100 + 130 + 200 + 300)
    EXPECT_EQ(Anzeige.Taktzeit, 5380);
    EXPECT_EQ(Anzeige.AAWert, 0);
    EXPECT_EQ(Anzeige.AEWert, 0);
    EXPECT_EQ(Optionen.Schliesser, 1);
    EXPECT_EQ(Optionen.SchaltpunkteProgrammierbar, 1);
    EXPECT_EQ(Optionen.AusgangGespeichert, 1);
    EXPECT_EQ(Optionen.SchaltfrequenzSchnell, 1);
    EXPECT_EQ(Optionen.FunktionsmaskeBit7, 0);
    EXPECT_EQ(Optionen.Temperaturkompensation, 1);
    EXPECT_EQ(Optionen.AnalogProgrammierbar, 0);
    EXPECT_EQ(Letzte.LetzterSAWert, 47);
    // Nothing of GA, FR, VS, MW, nor the cycle-time corrections.
    EXPECT_EQ(Optionen.ZweiSchaltausgaenge, 0);
    EXPECT_EQ(Optionen.PotiEinstellfehler, 0);
    EXPECT_EQ(Anzeige.Daempfung, 7);
    EXPECT_EQ(Anzeige.MWWert, 0);
    EXPECT_EQ(Takt.TaktKorrekturA, 0);

    // The other branch: FM bit 1 clear takes the surcharge 11500 instead of 4600. SH 250 makes 250
    // - SH zero, so the range shrinks to its start; one more would wrap, as the table of 16-bit
    // sums shows.
    Reg.FM = 0;
    Reg.SH = 250;
    WerteUmrechnenS();
    EXPECT_EQ(Anzeige.BereichEndeMM, Anzeige.BereichAnfangMM);
    EXPECT_EQ(Anzeige.Taktzeit, 11500 + 780);
}

TEST_F(Umrechnung, OptionFlagsFromFunctionMaskStateAndOutputRegisters)
{
    struct Fall {
        const char* name;
        std::uint16_t FM;
        std::uint8_t FR;
        std::uint16_t GA;
        std::uint16_t KA;
        std::uint8_t Optionsflags::*flag;
    };
    // Each row sets a single bit in one of the four registers and names the one flag that has to
    // follow it.
    const Fall faelle[] = {
        {"FM 0 normally open", 0x01, 0, 0, 0, &Optionsflags::Schliesser},
        {"FM 1 switching points", 0x02, 0, 0, 0, &Optionsflags::SchaltpunkteProgrammierbar},
        {"FM 2 latched", 0x04, 0, 0, 0, &Optionsflags::AusgangGespeichert},
        {"FM 3 analogue programmable", 0x08, 0, 0, 0, &Optionsflags::AnalogProgrammierbar},
        {"FM 4 falling", 0x10, 0, 0, 0, &Optionsflags::KennlinieFallend},
        {"FM 5 fast", 0x20, 0, 0, 0, &Optionsflags::SchaltfrequenzSchnell},
        {"FM 6 4..20 mA", 0x40, 0, 0, 0, &Optionsflags::Strom4bis20mA},
        {"FM 7", 0x80, 0, 0, 0, &Optionsflags::FunktionsmaskeBit7},
        {"FR 0 switching state", 0, 0x01, 0, 0, &Optionsflags::SchaltZustand},
        {"FR 1 lock state", 0, 0x02, 0, 0, &Optionsflags::SperrZustand},
        {"FR 6 potentiometer error", 0, 0x40, 0, 0, &Optionsflags::PotiEinstellfehler},
        {"GA 0 compensation", 0, 0, 0x01, 0, &Optionsflags::Temperaturkompensation},
        {"GA 1 voltage", 0, 0, 0x02, 0, &Optionsflags::Spannungsausgang},
        {"GA 2 analogue", 0, 0, 0x04, 0, &Optionsflags::AnalogAusgangGewaehlt},
        {"GA 5 extended hysteresis", 0, 0, 0x20, 0, &Optionsflags::HystereseErweitert},
        {"GA 6 two outputs", 0, 0, 0x40, 0, &Optionsflags::ZweiSchaltausgaenge},
        {"KA 0 low frequency", 0, 0, 0, 0x01, &Optionsflags::AusgangsfrequenzNiedrig},
    };
    // Each row is compared against this whole list, so a bit that sets a second flag is caught
    // too. A new flag has to be entered here as well as in the rows above: a flag absent from this
    // list is not checked, not even by its own row.
    std::uint8_t Optionsflags::*alle[] = {
        &Optionsflags::Schliesser, &Optionsflags::SchaltpunkteProgrammierbar,
        &Optionsflags::AusgangGespeichert, &Optionsflags::AnalogProgrammierbar,
        &Optionsflags::KennlinieFallend, &Optionsflags::SchaltfrequenzSchnell,
        &Optionsflags::Strom4bis20mA, &Optionsflags::FunktionsmaskeBit7,
        &Optionsflags::SchaltZustand, &Optionsflags::SperrZustand,
        &Optionsflags::PotiEinstellfehler, &Optionsflags::Temperaturkompensation,
        &Optionsflags::Spannungsausgang, &Optionsflags::AnalogAusgangGewaehlt,
        &Optionsflags::HystereseErweitert, &Optionsflags::ZweiSchaltausgaenge,
        &Optionsflags::AusgangsfrequenzNiedrig};
    for (const auto& f : faelle) {
        RegisterVarno2_400();
        Reg.SK = 10;
        Reg.FM = f.FM;
        // FR and KA are not part of the common register set, so they are written in every row;
        // otherwise the bit of the row before would stay set.
        Reg.FR = f.FR;
        Reg.GA = f.GA;
        Reg.KA = f.KA;
        WerteUmrechnenN();
        for (auto flag : alle)
            EXPECT_EQ(Optionen.*flag, flag == f.flag ? 1 : 0) << f.name;
        // The extended hysteresis, GA bit 5, raises the factor from 3 to 16. The 3 is the one in
        // the hysteresis formula EB x 3 / 4095 x SH x 0.172.
        EXPECT_EQ(TypDaten.HystFaktor, f.GA == 0x20 ? 16 : 3) << f.name;
    }
    struct Modus {
        std::uint16_t GA;
        std::uint16_t erwartet;
    };
    // The mode is the two-bit number in GA bits 3 and 4, so 0x18 gives 3. 0xE7 has all the other
    // bits of the byte set and must still give 0.
    for (const Modus m : {Modus{0x00, 0}, Modus{0x08, 1}, Modus{0x10, 2}, Modus{0x18, 3}, Modus{0xE7, 0}}) {
        Reg.GA = m.GA;
        WerteUmrechnenN();
        EXPECT_EQ(Optionen.Funktionsmodus, m.erwartet) << "GA " << m.GA;
    }
}

TEST_F(Umrechnung, DampingFromOneSetBit)
{
    RegisterVarno2_400();
    struct Fall {
        std::uint16_t VS;
        std::uint16_t Daempfung;
    };
    // A single set bit n gives level n + 1, and no bit gives 0. The order of the rows matters: the
    // last three expect 8 only because VS 128 ran just before them and nothing resets the damping
    // in between.
    const Fall faelle[] = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {8, 4}, {16, 5}, {32, 6}, {64, 7}, {128, 8},
                           // more than one bit set: the level stays as it was
                           {3, 8}, {0x81, 8}, {5, 8}};
    for (const auto& f : faelle) {
        Reg.VS = f.VS;
        WerteUmrechnenN();
        EXPECT_EQ(Anzeige.Daempfung, f.Daempfung) << "VS " << f.VS;
    }
}

TEST_F(Umrechnung, HysteresisZeroSwitchesToLevelSoftwareMode)
{
    RegisterVarno2_400();
    Reg.SK = 10;
    Reg.SH = 0;
    WerteUmrechnenN();
    EXPECT_EQ(Anzeige.HYWert, 0);
    EXPECT_EQ(Zustand.FuellstandModus, 1);
    // Comparing with an engaged optional also fails when the recorder holds no value, so the
    // window must really have been told.
    EXPECT_EQ(fenster.fuellstandEin, std::optional(true));

    // 1574 x 3 / 4095 x 2 x 0.172 = 0.397: still at most half a millimetre.
    Reg.SH = 2;
    // The rounded display value decides, not SH itself: SH 2 is not 0 but rounds to a hysteresis
    // of 0 mm, so the level mode stays on. SH 5 gives 0.99, which rounds to 1 and ends it.
    WerteUmrechnenN();
    EXPECT_EQ(Zustand.FuellstandModus, 1);

    Reg.SH = 5;
    WerteUmrechnenN();
    EXPECT_EQ(Anzeige.HYWert, 1);
    EXPECT_EQ(Zustand.FuellstandModus, 0);
    EXPECT_EQ(fenster.fuellstandEin, std::optional(false));
}

TEST_F(Umrechnung, CycleTimeCorrectionsFollowTheOptions)
{
    struct Fall {
        const char* name;
        std::uint16_t GA;
        std::uint16_t FM;
        std::uint8_t a;
        std::uint8_t b;
    };
    // Correction A needs only the compensation, GA bit 0, to be off. Correction B needs in
    // addition FM bits 1 and 3 both set, which is 0x0A; the first row shows that these two bits
    // alone do nothing while the compensation is on.
    const Fall faelle[] = {
        {"compensation on", 0x01, 0x0A, 0, 0},
        {"compensation off", 0x00, 0x00, 1, 0},
        {"off, switching points programmable", 0x00, 0x02, 1, 0},
        {"off, both programmable", 0x00, 0x0A, 1, 1},
    };
    for (const auto& f : faelle) {
        RegisterVarno2_400();
        Takt = TaktWerte{};
        Reg.GA = f.GA;
        Reg.FM = f.FM;
        WerteUmrechnenN();
        EXPECT_EQ(Takt.TaktKorrekturA, f.a) << f.name;
        EXPECT_EQ(Takt.TaktKorrekturB, f.b) << f.name;
        // The surcharge depends on FM bit 1 alone, whatever the corrections are.
        EXPECT_EQ(Takt.Taktzuschlag, (f.FM & 2) ? 9000 : 16500) << f.name;
    }
    // Flags left from an earlier image are cleared when compensation is on again.
    for (void (*umrechnen)() : {WerteUmrechnenN, WerteUmrechnenA}) {
        // Both flags are set by hand so that a 0 afterwards can only come from the conversion
        // writing it, not from it leaving the flags alone.
        Takt.TaktKorrekturA = 1;
        Takt.TaktKorrekturB = 1;
        Reg.GA = 0x01;
        umrechnen();
        EXPECT_EQ(Takt.TaktKorrekturA, 0);
        EXPECT_EQ(Takt.TaktKorrekturB, 0);
    }
}

TEST_F(Umrechnung, LevelSensorTeachReleaseSminHysteresisAndAnalogueEnd)
{
    RegisterVarno2_400();
    Reg.SK = 76;
    // With F2 1 and TE 0 the Smin count is 1 x 256 + 0 = 256, the figure in the hysteresis check
    // at the end.
    Reg.EB = 1000;
    Reg.F2 = 1;
    Reg.TE = 0;
    TypDaten.TypMerker.FuellstandSensor = 1;
    TypDaten.HatAnalogausgang = 0;
    struct Fall {
        const char* name;
        std::uint16_t F1;
        int item;
        bool pmin, pmax, pdis;
    };
    // Bit 0 goes with a teach bit: bit 4 for Smin, item 0, and bit 3 for Smax, item 1. F1 0
    // selects item 2.
    const Fall faelle[] = {
        {"Smin teach (0x11)", 0x11, 0, true, false, false},
        {"Smax teach (0x09)", 0x09, 1, false, true, false},
        {"both bits: Smax wins", 0x19, 1, false, true, false},
        {"teach off", 0x00, 2, false, false, true},
    };
    for (const auto& f : faelle) {
        // -1 stands for no call. Without it the row with both bits, which expects the same item 1
        // as the row before, would pass even if the conversion did nothing.
        fenster.teachFreigabe = -1;
        Reg.F1 = f.F1;
        WerteUmrechnenN();
        EXPECT_EQ(fenster.teachFreigabe, f.item) << f.name;
    }
    // Another F1 leaves the release as it was.
    fenster.teachFreigabe = -1;
    // Bit 0 without a teach bit is neither a release nor the off state 0x00, so the window must
    // not be told anything.
    Reg.F1 = 0x01;
    WerteUmrechnenN();
    EXPECT_EQ(fenster.teachFreigabe, -1);

    // 1000 x 256 / 1e6 / 4096 x 172000 = 10.75
    EXPECT_EQ(Anzeige.HYSminWert, 11);
    // The level sensor converts AE although HatAnalogausgang was set to 0, but not AA: AA 10 would
    // have given the blind zone of 57 mm, not 0.
    EXPECT_EQ(Anzeige.AEWert, DistanzAusRegister(Reg.AE));
    EXPECT_NE(Anzeige.AEWert, 0);
    EXPECT_EQ(Anzeige.AAWert, 0);
}

TEST_F(Umrechnung, TeachInMenuAfterTheConversion)
{
    RegisterVarno2_400();
    Reg.SK = 10;
    TypDaten.TypMerker.CA = 1;
    // The same 0x09 that releases Smax on a level sensor here, with the type flag CA, offers the
    // teach menu and selects the start of the switching range.
    Reg.F1 = 0x09;
    WerteUmrechnenN();
    EXPECT_EQ(fenster.teachAngeboten, std::optional(true));
    EXPECT_EQ(fenster.teachPotiAngeboten, std::optional(true));
    EXPECT_EQ(fenster.teachGewaehlt, std::optional(TeachPunkt::Anfang));
    EXPECT_EQ(fenster.teachText[TeachPunkt::Anfang], "Anfang Schaltbereich");
    // With F1 back at 0 the offer has to be withdrawn and the selection emptied, not left on the
    // item chosen before.
    Reg.F1 = 0;
    WerteUmrechnenN();
    EXPECT_EQ(fenster.teachAngeboten, std::optional(false));
    EXPECT_EQ(fenster.teachGewaehlt, std::nullopt);
}

} // namespace
