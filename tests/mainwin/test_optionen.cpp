// Tests of the option toggles on a register image of their own (demo mode, a recorder for
// the main window): every toggle's question and what Yes, No, an option already set and
// quiet mode leave in the options, the registers, the write table and the undo copy; the
// potentiometer-error question, asked in quiet mode too; the function mode; the hysteresis
// mode whose mask corrects the cycle time; the output frequency and its undo.
#include "OptionenFixture.h"

#include "kvxLesen.h"
#include "kvxProg.h"
#include "kvxwrite.h"

#include <string>
#include <vector>

using namespace kvx;

namespace {

using O = Optionsflags;
using platform::MsgAnswer;

const QString PotiFehler = QStringLiteral("Potentiometer Einstellfehler\rSensor programmieren ?");

class Toggle : public test::Umschalter {
protected:
    // A family N type, every option clear, registers that no mask would give, and an undo
    // copy from an earlier change.
    void Typ(std::uint16_t SK)
    {
        OhneForm();
        TypDaten.SensorFamilie = Familie::N;
        TypDaten.SensorBereich = QStringLiteral("I200");
        TypDaten.Zeitfaktor = 1.0L;
        TypDaten.HystFaktor = 3;
        TypDaten.AnzahlSchaltausgaenge = 1;
        TypDaten.Frequenzfaktor = 0.5L;
        Reg.SK = SK;
        Reg.FM = 0x5A5A;
        Reg.GA = 0xA5A5;
        Reg.KA = 0x40;
        Reg.MW = 7;
        AltwerteSichern();
        Reg.MW = 9;
        Optionen = Optionsflags{};
    }

    static bool Programmiert() { return Zustand.SensorZugriffAktiv == 1 && Tabelle.SequenzLaeuft; }
    static SensorRegister Undo() { return Altwerte; }
};

struct Zeile {
    const char* name;
    Optionsflag flag;
    std::uint8_t ziel;
    std::uint16_t SK;
    const char* frage; // null: the switching-frequency rows, whose text names the form's group
    int FM, GA, KA;    // after the change; -1: as before
};

const Zeile Zeilen[] = {
    {"normally open to closed", &O::Schliesser, 0, 44, "Eingestellt: Schließer\rÄndern in: Öffner?", 0, 128, -1},
    {"normally closed to open", &O::Schliesser, 1, 44, "Eingestellt: Öffner\rÄndern in: Schließer ?", 1, 128, -1},
    {"switching points by potentiometer", &O::SchaltpunkteProgrammierbar, 0, 44,
     "Eingestellt: Programmierbar\rÄndern in:  Potentiometer ?", 0, 128, -1},
    {"switching points programmable", &O::SchaltpunkteProgrammierbar, 1, 44,
     "Eingestellt: Potentiometer\rÄndern in:  Programmierbar ?", 2, 128, -1},
    {"latched", &O::AusgangGespeichert, 1, 44, "Eingestellt: nicht gespeichert\rÄndern in:  gespeichert ?", 4, 128,
     -1},
    {"not latched", &O::AusgangGespeichert, 0, 44, "Eingestellt: gespeichert\rÄndern in:  nicht gespeichert ?", 0,
     128, -1},
    {"switching frequency normal", &O::SchaltfrequenzSchnell, 0, 44, nullptr, 0, 128, -1},
    {"switching frequency fast", &O::SchaltfrequenzSchnell, 1, 44, nullptr, 32, 128, -1},
    {"characteristic rising", &O::KennlinieFallend, 0, 44,
     "Eingestellt: Kennlinie fallend\rÄndern in: Kennlinie steigend ?", 0, 128, -1},
    {"characteristic falling", &O::KennlinieFallend, 1, 44,
     "Eingestellt: Kennlinie steigend\rÄndern in: Kennlinie fallend ?", 16, 128, -1},
    {"analogue range by potentiometer", &O::AnalogProgrammierbar, 0, 44,
     "Eingestellt: programmierbar\rÄndern in: Potentiometer ?", 0, 128, -1},
    {"analogue range programmable", &O::AnalogProgrammierbar, 1, 44,
     "Eingestellt: Potentiometer\rÄndern in: programmierbar ?", 8, 128, -1},
    {"0..20 mA", &O::Strom4bis20mA, 0, 44, "Eingestellt: 4..20mA\rÄndern in: 0..20mA ?", 0, 128, -1},
    {"4..20 mA", &O::Strom4bis20mA, 1, 44, "Eingestellt: 0..20mA\rÄndern in: 4..20mA ?", 64, 128, -1},
    {"temperature compensation on", &O::Temperaturkompensation, 1, 44,
     "Eingestellt: Temperaturkompensation Aus\rÄndern in:  Temperaturkompensation Ein ?", 0, 129, -1},
    {"temperature compensation off", &O::Temperaturkompensation, 0, 44,
     "Eingestellt: Temperaturkompensation Ein\rÄndern in:  Temperaturkompensation Aus ?", 0, 128, -1},
    {"PWM output to switching output", &O::PWMAusgangGewaehlt, 0, 56,
     "Eingestellt: PWM-Ausgang\rÄndern in:  Schaltausgang ?", 0, 128, -1},
    {"hysteresis extended", &O::HystereseErweitert, 1, 44,
     "Eingestellt: Hysterese normal\rÄndern in: Hysterese erweitert ?", 0, 160, -1},
    {"hysteresis normal", &O::HystereseErweitert, 0, 44,
     "Eingestellt: Hysterese erweitert\rÄndern in: Hysterese normal ?", 0, 128, -1},
    // KA alone carries the output frequency: no mask is built.
    {"output frequency low", &O::AusgangsfrequenzNiedrig, 1, 19,
     "Eingestellt: Ausgangsfrequenz hoch\rÄndern in: Ausgangsfrequenz niedrig ?", -1, -1, 0x41},
    {"output frequency high", &O::AusgangsfrequenzNiedrig, 0, 19,
     "Eingestellt: Ausgangsfrequenz niedrig\rÄndern in: Ausgangsfrequenz hoch ?", -1, -1, 0x40},
};

enum class Fall { Ja, Nein, SchonGesetzt, Still };

const char* Name(Fall f)
{
    switch (f) {
    case Fall::Ja: return "Yes";
    case Fall::Nein: return "No";
    case Fall::SchonGesetzt: return "already set";
    case Fall::Still: return "quiet mode";
    }
    return "";
}

TEST_F(Toggle, EveryToggleAsksChangesAndProgramsOnlyWhatItShould)
{
    for (const Zeile& z : Zeilen) {
        for (Fall fall : {Fall::Ja, Fall::Nein, Fall::SchonGesetzt, Fall::Still}) {
            SCOPED_TRACE(std::string(z.name) + ", " + Name(fall));
            Typ(z.SK);
            const std::uint8_t start = fall == Fall::SchonGesetzt ? z.ziel : !z.ziel;
            Optionen.*z.flag = start;
            // What goes with the flags set: the PWM output's place was the analogue one's, and
            // KA and the factor follow the output frequency.
            Optionen.AnalogAusgangGewaehlt = z.flag == &O::PWMAusgangGewaehlt;
            if (z.flag == &O::AusgangsfrequenzNiedrig) {
                Reg.KA = 0x40 | start;
                TypDaten.Frequenzfaktor = start ? 0.05L : 0.5L;
            }
            Optionen.PWMAusgangGewaehlt = z.flag == &O::PWMAusgangGewaehlt ? start : 0;
            Zustand.StillModus = fall == Fall::Still;
            frage = fall == Fall::Nein ? MsgAnswer::No : MsgAnswer::Yes;
            const SensorRegister vorher = Reg;
            const SensorRegister undoVorher = Undo();

            OptionUmschalten(z.flag, z.ziel);

            const bool fragt = fall == Fall::Ja || fall == Fall::Nein;
            ASSERT_EQ(Fragen().size(), fragt ? 1u : 0u);
            if (fragt && z.frage) {
                EXPECT_EQ(Fragen().front(), QString::fromUtf8(z.frage));
            }
            const bool aendert = fall == Fall::Ja || fall == Fall::Still;
            EXPECT_EQ(Optionen.*z.flag, aendert ? z.ziel : start);
            EXPECT_EQ(Programmiert(), aendert);
            // A refused change shows the option as it stands; one already set, nothing.
            EXPECT_EQ(recorder->formAufbauen, fall == Fall::Nein ? 1 : 0);
            if (!aendert) {
                EXPECT_EQ(Reg, vorher);
                EXPECT_EQ(Undo(), undoVorher);
                continue;
            }
            EXPECT_EQ(Undo(), vorher);
            const std::uint16_t FM = z.FM < 0 ? vorher.FM : std::uint16_t(z.FM);
            const std::uint16_t GA = z.GA < 0 ? vorher.GA : std::uint16_t(z.GA);
            const std::uint16_t KA = z.KA < 0 ? vorher.KA : std::uint16_t(z.KA);
            EXPECT_EQ(Reg.FM, FM);
            EXPECT_EQ(Reg.GA, GA);
            EXPECT_EQ(Reg.KA, KA);
            // The frames about to go out: pair 12 GA / KA, pair 14 SH / FM.
            EXPECT_EQ(Tabelle.HighByte[12], GA & 0xFF);
            EXPECT_EQ(Tabelle.LowByte[12], KA & 0xFF);
            EXPECT_EQ(Tabelle.LowByte[14], FM & 0xFF);
            if (z.flag == &O::HystereseErweitert) {
                EXPECT_EQ(TypDaten.HystFaktor, z.ziel ? 16 : 3);
            }
            if (z.flag == &O::PWMAusgangGewaehlt) {
                EXPECT_EQ(Optionen.AnalogAusgangGewaehlt, 0);
                EXPECT_EQ(Zustand.NachSendenAufbauen, 1);
            } else {
                EXPECT_EQ(Zustand.NachSendenAufbauen, 0);
            }
            if (z.flag == &O::AusgangsfrequenzNiedrig) {
                EXPECT_EQ(TypDaten.Frequenzfaktor, z.ziel ? Store40(0.05L) : Store40(0.5L));
            }
        }
    }
}

// The two toggles to programmable ask about a potentiometer setting error first, in quiet
// mode as well; the way back to the potentiometer does not.
TEST_F(Toggle, PotentiometerErrorIsAskedInQuietModeToo)
{
    struct Fallzeile {
        const char* name;
        bool still;
        std::vector<MsgAnswer> antworten;
        int fragen;
        bool aendert;
    };
    const Fallzeile faelle[] = {
        {"quiet, No", true, {MsgAnswer::No}, 1, false},
        {"quiet, Yes", true, {MsgAnswer::Yes}, 1, true},
        {"asking, Yes, then No", false, {MsgAnswer::Yes, MsgAnswer::No}, 2, false},
        {"asking, Yes, Yes", false, {MsgAnswer::Yes, MsgAnswer::Yes}, 2, true},
    };
    for (Optionsflag flag : {&O::SchaltpunkteProgrammierbar, &O::AnalogProgrammierbar}) {
        for (const Fallzeile& f : faelle) {
            SCOPED_TRACE(std::string(flag == &O::AnalogProgrammierbar ? "analogue, " : "switching, ") + f.name);
            Typ(44);
            Optionen.PotiEinstellfehler = 1;
            Zustand.StillModus = f.still;
            antworten.assign(f.antworten.begin(), f.antworten.end());
            const SensorRegister vorher = Reg;
            OptionUmschalten(flag, 1);
            ASSERT_EQ(Fragen().size(), std::size_t(f.fragen));
            EXPECT_EQ(Fragen().front(), PotiFehler);
            EXPECT_EQ(Optionen.*flag, f.aendert ? 1 : 0);
            EXPECT_EQ(Programmiert(), f.aendert);
            if (!f.aendert) {
                EXPECT_EQ(Reg, vorher);
                EXPECT_EQ(recorder->formAufbauen, 1);
            }
        }
        SCOPED_TRACE("back to the potentiometer");
        Typ(44);
        Optionen.PotiEinstellfehler = 1;
        Optionen.*flag = 1;
        Zustand.StillModus = 1;
        OptionUmschalten(flag, 0);
        EXPECT_TRUE(Fragen().isEmpty());
        EXPECT_EQ(Optionen.*flag, 0);
    }
}

// Transmitter only, locked, receiver only, transmitter and receiver: GA bits 3 and 4 beside
// the other options, never asked; the mode already set keeps the undo copy of the last change.
TEST_F(Toggle, FunctionModeIsProgrammedWithoutQuestion)
{
    for (std::uint16_t modus : {3, 2, 0, 1}) {
        SCOPED_TRACE(modus);
        Typ(44);
        Optionen.Funktionsmodus = modus == 1 ? 0 : 1;
        Optionen.HystereseErweitert = 1;
        Optionen.Temperaturkompensation = 1;
        Optionen.Schliesser = 1;
        const SensorRegister vorher = Reg;
        FunktionsmodusSetzen(modus);
        EXPECT_TRUE(Fragen().isEmpty());
        EXPECT_EQ(Reg.GA, 128 + 8 * modus + 32 + 1);
        EXPECT_EQ(Reg.FM, 1);
        EXPECT_EQ(Undo(), vorher);
        EXPECT_TRUE(Programmiert());
    }

    Typ(44);
    Optionen.Funktionsmodus = 3;
    const SensorRegister vorher = Reg;
    const SensorRegister undoVorher = Undo();
    FunktionsmodusSetzen(3);
    EXPECT_EQ(Reg, vorher);
    EXPECT_EQ(Undo(), undoVorher);
    EXPECT_FALSE(Programmiert());
}

// A correction that the hysteresis toggle's mask makes reaches the cycle-time register: a
// family A type of range 200 whose cycle does not yet hold correction A (2805 units, 11
// steps of TZ) with temperature compensation off.
TEST_F(Toggle, HysteresisMaskCorrectionReachesTheCycleRegister)
{
    Typ(4);
    TypDaten.SensorFamilie = Familie::A;
    TypDaten.SensorBereich = QStringLiteral("U200");
    Reg.SI = 113;
    Reg.NB = 906;
    Reg.EB = 6859;
    Reg.TZ = 19;
    Takt.Taktzuschlag = 16500;
    Anzeige.Taktzeit = 113 + 906 + 130 + 6859 + 19 * 255 + 16500;
    Takt.TaktKorrekturA = 0;
    Zustand.StillModus = 1;
    OptionUmschalten(&O::HystereseErweitert, 1);
    EXPECT_EQ(Takt.TaktKorrekturA, 1);
    EXPECT_EQ(Reg.TZ, 19 + 11);
    EXPECT_EQ(Tabelle.HighByte[7], 19 + 11);
}

// "Rückgängig" after an output-frequency change gives back KA and the frequency factor
// of before that change, and only that change.
TEST_F(Toggle, UndoRestoresTheOutputFrequency)
{
    for (std::uint8_t ziel : {1, 0}) {
        SCOPED_TRACE(ziel ? "to low" : "to high");
        Typ(19);
        TypDaten.SensorBereich = QStringLiteral("120");
        Reg.KA = ziel ? 0 : 1;
        Reg.GA = 0x89;
        Reg.FM = 0x05;
        WerteUmrechnenN();
        ASSERT_EQ(TypDaten.Frequenzfaktor, ziel ? Store40(0.5L) : Store40(0.05L));
        Zustand.StillModus = 1;
        OptionUmschalten(&O::AusgangsfrequenzNiedrig, ziel);
        EXPECT_EQ(Reg.KA, ziel);
        EXPECT_EQ(TypDaten.Frequenzfaktor, ziel ? Store40(0.05L) : Store40(0.5L));

        AltwerteHolen();
        WerteUmrechnenN();
        EXPECT_EQ(Reg.KA, ziel ? 0 : 1);
        EXPECT_EQ(Optionen.AusgangsfrequenzNiedrig, ziel ? 0 : 1);
        EXPECT_EQ(TypDaten.Frequenzfaktor, ziel ? Store40(0.5L) : Store40(0.05L));
        // The change before it stays.
        EXPECT_EQ(Reg.MW, 9);
    }
}

} // namespace
