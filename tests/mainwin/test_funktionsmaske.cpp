// Tests of the function mask: the FM and GA bit of every option flag, the mask of each
// family after a conversion of its registers, the cycle-time corrections by range text,
// correction flags that follow the options read, the cycle register that follows a
// correction, and the frequency factor that follows the output-frequency option.
#include "Grundzustand.h"
#include "Programmzustand.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxProg.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kvx;

namespace {

using Funktionsmaske = test::Grundzustand;

// A family A sensor with the given range text (prefix included) and the registers of a
// 200 mm type; the options are the test's.
void FamilieA(const char* bereich)
{
    TypDaten.SensorFamilie = Familie::A;
    TypDaten.SensorBereich = QString::fromLatin1(bereich);
    TypDaten.SensorTypCode = QStringLiteral("BA2");
    TypDaten.Zeitfaktor = 1.0L;
    TypDaten.AnzahlSchaltausgaenge = 1;
    TypDaten.HatAnalogausgang = 1;
    Reg.SK = 2;
    Reg.EB = 6859;
    Reg.SI = 19;
    Reg.NB = 906;
    Reg.TZ = 7;
}

// Temperature compensation off, switching points and analogue range programmable.
void AlleKorrekturenVerlangt()
{
    Optionen.Temperaturkompensation = 0;
    Optionen.SchaltpunkteProgrammierbar = 1;
    Optionen.AnalogProgrammierbar = 1;
}

// --- packing ---------------------------------------------------------------------------

TEST_F(Funktionsmaske, BitOfEveryFlag)
{
    struct Zeile {
        const char* name;
        std::uint16_t SK;
        std::function<void()> setzen;
        std::uint16_t FM;
        std::uint16_t GA;
    };
    Optionsflags& o = Optionen;
    const Zeile zeilen[] = {
        {"no flag", 52, [] {}, 0, 128},
        {"FunktionsmaskeBit7", 52, [&] { o.FunktionsmaskeBit7 = 1; }, 128, 128},
        {"Strom4bis20mA", 52, [&] { o.Strom4bis20mA = 1; }, 64, 128},
        {"SchaltfrequenzSchnell", 52, [&] { o.SchaltfrequenzSchnell = 1; }, 32, 128},
        {"KennlinieFallend", 52, [&] { o.KennlinieFallend = 1; }, 16, 128},
        {"AnalogProgrammierbar", 52, [&] { o.AnalogProgrammierbar = 1; }, 8, 128},
        {"AusgangGespeichert", 52, [&] { o.AusgangGespeichert = 1; }, 4, 128},
        {"SchaltpunkteProgrammierbar", 52, [&] { o.SchaltpunkteProgrammierbar = 1; }, 2, 128},
        {"Schliesser", 52, [&] { o.Schliesser = 1; }, 1, 128},
        {"ZweiSchaltausgaenge", 52, [&] { o.ZweiSchaltausgaenge = 1; }, 0, 128 + 64},
        {"HystereseErweitert", 52, [&] { o.HystereseErweitert = 1; }, 0, 128 + 32},
        {"Funktionsmodus 1 (transmitter/receiver)", 52, [&] { o.Funktionsmodus = 1; }, 0, 128 + 8},
        {"Funktionsmodus 2 (locked)", 52, [&] { o.Funktionsmodus = 2; }, 0, 128 + 16},
        {"Funktionsmodus 3 (transmitter only)", 52, [&] { o.Funktionsmodus = 3; }, 0, 128 + 24},
        {"AnalogAusgangGewaehlt", 52, [&] { o.AnalogAusgangGewaehlt = 1; }, 0, 128 + 4},
        {"PWMAusgangGewaehlt on a type without PWM", 52, [&] { o.PWMAusgangGewaehlt = 1; }, 0, 128},
        {"PWMAusgangGewaehlt, SK 56", 56, [&] { o.PWMAusgangGewaehlt = 1; }, 0, 128 + 4},
        {"PWMAusgangGewaehlt, SK 57", 57, [&] { o.PWMAusgangGewaehlt = 1; }, 0, 128 + 4},
        {"AnalogAusgangGewaehlt on a PWM type", 56, [&] { o.AnalogAusgangGewaehlt = 1; }, 0, 128},
        {"Spannungsausgang", 52, [&] { o.Spannungsausgang = 1; }, 0, 128 + 2},
        {"Temperaturkompensation", 52, [&] { o.Temperaturkompensation = 1; }, 0, 128 + 1},
        // States and KA: in neither register.
        {"PotiEinstellfehler", 52, [&] { o.PotiEinstellfehler = 1; }, 0, 128},
        {"SperrZustand", 52, [&] { o.SperrZustand = 1; }, 0, 128},
        {"SchaltZustand", 52, [&] { o.SchaltZustand = 1; }, 0, 128},
        {"AusgangsfrequenzNiedrig", 52, [&] { o.AusgangsfrequenzNiedrig = 1; }, 0, 128},
    };
    for (const Zeile& z : zeilen) {
        Optionen = Optionsflags{};
        TypDaten.SensorFamilie = Familie::N;
        Reg.SK = z.SK;
        // The high byte of FM is cleared with the rest.
        Reg.FM = 0xA500;
        Reg.GA = 0xFFFF;
        z.setzen();
        EXPECT_FALSE(T_FunktionsMaskeBilden()) << z.name;
        EXPECT_EQ(Reg.FM, z.FM) << z.name;
        EXPECT_EQ(Reg.GA, z.GA) << z.name;
    }
}

// Each bit of FM and GA through the family's conversion and back into the mask: what the
// family decodes comes back unchanged; family S knows no analogue options and no GA.
TEST_F(Funktionsmaske, EachFamilyPacksWhatItDecodes)
{
    struct Familie {
        const char* name;
        void (*umrechnen)();
        std::uint16_t SK;
        std::uint16_t FMbleibt; // the FM bits that come back
        bool GAbleibt;          // false: GA is 128 + compensation whatever it was
    };
    const Familie familien[] = {
        {"S", WerteUmrechnenS, 1, 0xA7, false},
        {"A", WerteUmrechnenA, 2, 0xFF, true},
        {"N", WerteUmrechnenN, 52, 0xFF, true},
        {"N, PWM type", WerteUmrechnenN, 56, 0xFF, true},
    };
    for (const Familie& f : familien) {
        for (int bit = 0; bit < 15; ++bit) {
            const bool imFM = bit < 8;
            const std::uint16_t maske = 1u << (imFM ? bit : bit - 8);
            SCOPED_TRACE(std::string(f.name) + (imFM ? " FM bit " : " GA bit ")
                         + std::to_string(imFM ? bit : bit - 8));
            test::AllesZuruecksetzen();
            TypDaten.SensorFamilie = test::FamilieVon(f.name[0]);
            TypDaten.SensorBereich = QStringLiteral("200");
            TypDaten.SensorTypCode = QStringLiteral("XX2");
            Reg.SK = f.SK;
            Reg.EB = 3981;
            Reg.FM = imFM ? maske : 0;
            Reg.GA = imFM ? 128 : 128 | maske;
            f.umrechnen();
            T_FunktionsMaskeBilden();
            EXPECT_EQ(Reg.FM, imFM ? maske & f.FMbleibt : 0);
            if (f.GAbleibt)
                EXPECT_EQ(Reg.GA, imFM ? 128 : 128 | maske);
            else
                EXPECT_EQ(Reg.GA, 128 + 1);
        }
    }
}

// --- cycle-time corrections --------------------------------------------------------------

TEST_F(Funktionsmaske, CorrectionsByRangeText)
{
    struct Zeile {
        const char* bereich;
        std::int32_t A;
        std::int32_t B;
    };
    const Zeile zeilen[] = {
        {"U400", 0, 2040},      {"I400", 0, 2040},     {"U200", 2805, 5100},
        {"I200", 2805, 5100},   {"U120", 10455, 5610}, {"I120", 10455, 5610},
        {"U80", 12495, 4845},   {"I80", 12495, 4845},  {"U60", 0, 0},
        {"I60", 0, 0},          {"U300", 0, 0},        {"U", 0, 0},
        {"", 0, 0},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.bereich);
        test::AllesZuruecksetzen();
        FamilieA(z.bereich);
        AlleKorrekturenVerlangt();
        Anzeige.Taktzeit = 30000;

        // A step runs even for a correction of 0: its flag must follow.
        EXPECT_TRUE(T_FunktionsMaskeBilden());
        EXPECT_EQ(Anzeige.Taktzeit, 30000 + z.A + z.B);
        EXPECT_EQ(Takt.TaktKorrekturA, 1);
        EXPECT_EQ(Takt.TaktKorrekturB, 1);

        EXPECT_FALSE(T_FunktionsMaskeBilden());
        EXPECT_EQ(Anzeige.Taktzeit, 30000 + z.A + z.B);

        Optionen.Temperaturkompensation = 1;
        EXPECT_TRUE(T_FunktionsMaskeBilden());
        EXPECT_EQ(Anzeige.Taktzeit, 30000);
        EXPECT_EQ(Takt.TaktKorrekturA, 0);
        EXPECT_EQ(Takt.TaktKorrekturB, 0);
    }
}

TEST_F(Funktionsmaske, CompensationOffAddsCorrectionAOnly)
{
    FamilieA("U200");
    Optionen.Temperaturkompensation = 0;
    Optionen.SchaltpunkteProgrammierbar = 1;
    Anzeige.Taktzeit = 30000;
    EXPECT_TRUE(T_FunktionsMaskeBilden());
    EXPECT_EQ(Anzeige.Taktzeit, 32805);
    EXPECT_EQ(Takt.TaktKorrekturA, 1);
    EXPECT_EQ(Takt.TaktKorrekturB, 0);
    EXPECT_FALSE(T_FunktionsMaskeBilden());
    EXPECT_EQ(Anzeige.Taktzeit, 32805);
}

TEST_F(Funktionsmaske, CorrectionBFollowsTheAnalogueSetting)
{
    FamilieA("I120");
    AlleKorrekturenVerlangt();
    Takt.TaktKorrekturA = 1;
    Takt.TaktKorrekturB = 1;
    Anzeige.Taktzeit = 40000;

    Optionen.Schliesser = 1;
    EXPECT_FALSE(T_FunktionsMaskeBilden());
    EXPECT_EQ(Anzeige.Taktzeit, 40000);

    Optionen.AnalogProgrammierbar = 0;
    EXPECT_TRUE(T_FunktionsMaskeBilden());
    EXPECT_EQ(Anzeige.Taktzeit, 40000 - 5610);
    EXPECT_EQ(Takt.TaktKorrekturA, 1);
    EXPECT_EQ(Takt.TaktKorrekturB, 0);

    Optionen.AnalogProgrammierbar = 1;
    EXPECT_TRUE(T_FunktionsMaskeBilden());
    EXPECT_EQ(Anzeige.Taktzeit, 40000);
    EXPECT_EQ(Takt.TaktKorrekturB, 1);
}

TEST_F(Funktionsmaske, FamilyNIsNeverCorrected)
{
    for (std::uint8_t marke : {0, 1}) {
        SCOPED_TRACE(int(marke));
        FamilieA("U200");
        TypDaten.SensorFamilie = Familie::N;
        Optionen.Temperaturkompensation = marke;
        Optionen.SchaltpunkteProgrammierbar = 1;
        Optionen.AnalogProgrammierbar = 1;
        Takt.TaktKorrekturA = marke;
        Takt.TaktKorrekturB = marke;
        Anzeige.Taktzeit = 30000;
        EXPECT_FALSE(T_FunktionsMaskeBilden());
        EXPECT_EQ(Anzeige.Taktzeit, 30000);
        EXPECT_EQ(Takt.TaktKorrekturA, marke);
        EXPECT_EQ(Takt.TaktKorrekturB, marke);
    }
}

// The conversion reads the options the sensor runs with; its cycle holds exactly the
// corrections they call for. So a mask built right after it finds nothing to correct,
// whatever an earlier register image had left in the flags.
TEST_F(Funktionsmaske, FlagsFollowTheOptionsRead)
{
    struct Optionen3 {
        bool kompensation, schaltpunkte, analog;
    };
    const Optionen3 alle[] = {
        {false, false, false}, {false, false, true}, {false, true, false}, {false, true, true},
        {true, false, false},  {true, false, true},  {true, true, false},  {true, true, true},
    };
    for (const Optionen3& vorher : alle) {
        for (const Optionen3& jetzt : alle) {
            SCOPED_TRACE(testing::Message()
                         << "before " << vorher.kompensation << vorher.schaltpunkte
                         << vorher.analog << ", now " << jetzt.kompensation
                         << jetzt.schaltpunkte << jetzt.analog);
            test::AllesZuruecksetzen();
            FamilieA("U200");
            for (const Optionen3* o : {&vorher, &jetzt}) {
                Reg.GA = 128 | (o->kompensation ? 1 : 0);
                Reg.FM = (o->schaltpunkte ? 2 : 0) | (o->analog ? 8 : 0);
                WerteUmrechnenA();
            }
            const bool a = !jetzt.kompensation;
            EXPECT_EQ(Takt.TaktKorrekturA, a ? 1 : 0);
            EXPECT_EQ(Takt.TaktKorrekturB, a && jetzt.schaltpunkte && jetzt.analog ? 1 : 0);
            const std::int32_t gelesen = Anzeige.Taktzeit;
            EXPECT_FALSE(T_FunktionsMaskeBilden());
            EXPECT_EQ(Anzeige.Taktzeit, gelesen);
        }
    }
}

// Family S is always compensated: an A sensor's flags do not survive its conversion.
TEST_F(Funktionsmaske, FamilySLeavesNoCorrectionBehind)
{
    FamilieA("U200");
    Reg.GA = 128;
    Reg.FM = 2 | 8;
    WerteUmrechnenA();
    ASSERT_EQ(Takt.TaktKorrekturA, 1);
    ASSERT_EQ(Takt.TaktKorrekturB, 1);

    TypDaten.SensorFamilie = Familie::S;
    TypDaten.SensorBereich = QStringLiteral("200");
    Reg.FM = 2;
    WerteUmrechnenS();
    EXPECT_EQ(Takt.TaktKorrekturA, 0);
    EXPECT_EQ(Takt.TaktKorrekturB, 0);
    const std::int32_t gelesen = Anzeige.Taktzeit;
    EXPECT_FALSE(T_FunktionsMaskeBilden());
    EXPECT_EQ(Anzeige.Taktzeit, gelesen);
}

// What every caller of the mask needs before programming, the hysteresis mode among
// them: a correction reaches the cycle register TZ.
TEST_F(Funktionsmaske, CorrectionReachesTheCycleRegister)
{
    FamilieA("U200");
    Reg.GA = 128 | 1; // compensated
    Reg.FM = 2;
    WerteUmrechnenA();
    const std::int32_t vorher = Anzeige.Taktzeit;
    ASSERT_EQ(Reg.TZ, 7);

    fenster.aufrufe.clear();
    Optionen.HystereseErweitert = 1;
    EXPECT_FALSE(FunktionsmaskeMitTaktzeitBilden());
    EXPECT_EQ(Reg.TZ, 7);
    EXPECT_EQ(Anzeige.Taktzeit, vorher);
    EXPECT_TRUE(fenster.aufrufe.isEmpty());

    // Compensation off: 2805 more, 11 steps of 255.
    Optionen.Temperaturkompensation = 0;
    EXPECT_TRUE(FunktionsmaskeMitTaktzeitBilden());
    EXPECT_EQ(Reg.TZ, 7 + 11);
    EXPECT_EQ(Anzeige.Taktzeit, vorher + 11 * 255);
    EXPECT_EQ(Reg.GA, 128 + 32);
    EXPECT_FALSE(fenster.timer1Ein);

    // Read back, the sensor's registers show the same cycle and the flags it holds.
    const std::int32_t programmiert = Anzeige.Taktzeit;
    WerteUmrechnenA();
    EXPECT_EQ(Anzeige.Taktzeit, programmiert);
    EXPECT_EQ(Takt.TaktKorrekturA, 1);
}

// --- output frequency ----------------------------------------------------------------------

TEST_F(Funktionsmaske, FrequencyFactorFollowsKA)
{
    struct Zeile {
        std::uint16_t SK;
        Real hoch;
        Real niedrig;
    };
    const Zeile zeilen[] = {
        {50, 0.25L, 0.025L}, {51, 0.5L, 0.05L}, {52, 1.0L, 0.1L},
        {53, 5.0L, 0.5L},    {58, 1.0L, 0.1L},  {59, 5.0L, 0.5L},
    };
    for (const Zeile& z : zeilen) {
        for (std::uint16_t KA : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "SK " << z.SK << ", KA " << KA);
            test::AllesZuruecksetzen();
            TypDaten.SensorFamilie = Familie::N;
            TypDaten.SensorBereich = QStringLiteral("U200");
            Reg.SK = z.SK;
            Reg.EB = 3981;
            Reg.KA = KA;
            // What an earlier toggle left, before undo restored KA.
            TypDaten.Frequenzfaktor = 7.0L;
            WerteUmrechnenN();
            EXPECT_EQ(TypDaten.Frequenzfaktor, Store40(KA & 1 ? z.niedrig : z.hoch));
        }
    }
}

TEST_F(Funktionsmaske, TypeWithoutFrequencyOutputKeepsItsFactor)
{
    TypDaten.SensorFamilie = Familie::N;
    Reg.SK = 56;
    Reg.KA = 1;
    TypDaten.Frequenzfaktor = 7.0L;
    WerteUmrechnenN();
    EXPECT_EQ(TypDaten.Frequenzfaktor, 7.0L);
}

TEST_F(Funktionsmaske, OutputFrequencyToggleAndUndo)
{
    TypDaten.SensorFamilie = Familie::N;
    TypDaten.SensorBereich = QStringLiteral("U120");
    Reg.SK = 51;
    Reg.EB = 3981;
    Reg.KA = 0x06;
    WerteUmrechnenN();
    ASSERT_EQ(TypDaten.Frequenzfaktor, Store40(0.5L));
    const SensorRegister gelesen = Reg;

    Optionen.AusgangsfrequenzNiedrig = 1;
    AusgangsfrequenzUebernehmen();
    EXPECT_EQ(Reg.KA, 0x07);
    EXPECT_EQ(TypDaten.Frequenzfaktor, Store40(0.05L));
    // Twice is still a tenth, not a hundredth.
    AusgangsfrequenzUebernehmen();
    EXPECT_EQ(TypDaten.Frequenzfaktor, Store40(0.05L));

    // Undo restores the registers and converts them again.
    Reg = gelesen;
    WerteUmrechnenN();
    EXPECT_EQ(Optionen.AusgangsfrequenzNiedrig, 0);
    EXPECT_EQ(TypDaten.Frequenzfaktor, Store40(0.5L));

    Optionen.AusgangsfrequenzNiedrig = 1;
    AusgangsfrequenzUebernehmen();
    Optionen.AusgangsfrequenzNiedrig = 0;
    AusgangsfrequenzUebernehmen();
    EXPECT_EQ(Reg.KA, 0x06);
    EXPECT_EQ(TypDaten.Frequenzfaktor, Store40(0.5L));
}

} // namespace
