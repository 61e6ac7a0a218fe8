// Tests of the setters for the level sensors: their dialog titles, the end of the reduced
// mean-value range that follows Smax (within the detection range and never before Smax),
// the level software mode switched on and off through the main form (menu check mark,
// hysteresis field, its unit and label) and refused, and the Smin hysteresis programmed.
#include "SetzerFixture.h"

#include "kvxAnzeige.h"

using namespace kvx;
using test::Notiz;

namespace {

const QString Ein = QStringLiteral("Wollen Sie den F\u00fcllstandsmodus\reinschalten ?");
const QString Aus = QStringLiteral("Wollen Sie den F\u00fcllstandsmodus\rausschalten ?");

class Fuellstand : public test::Setzer {
protected:
    // The EA1 as connected: 4095ths of 16016 counts above 397 mm, to 3152 mm.
    void Pegelsensor()
    {
        OhneForm();
        TypDaten.SensorFamilie = Familie::N;
        TypDaten.SensorBereich = QStringLiteral("I120");
        TypDaten.TypMerker.FuellstandSensor = 1;
        TypDaten.AnzahlSchaltausgaenge = 2;
        TypDaten.Zeitfaktor = 1.0L;
        Reg.EB = 16016;
        Anzeige.BereichAnfangMM = 397;
        Anzeige.BereichEndeMM = 3152;
        Anzeige.SAWert = 733;
        Anzeige.SEWert = 2751;
        Anzeige.HYWert = 10;
        Anzeige.AEWert = 1000;
        Optionen.SchaltpunkteProgrammierbar = 1;
    }

    // Connects the EA1 with the hysteresis register as given (0: the level software).
    sim::SimSensor* EA1(std::uint8_t SH)
    {
        return Angeschlossen(QStringLiteral("EA1"),
                             [SH](sim::SimSensor& s) { s.setPair(14, std::uint16_t(SH << 8 | (s.pair(14) & 0xFF))); });
    }

    // The mode as the form shows it; the label as the switch writes it (the display build
    // names the level sensor's hysteresis for Smax).
    void ModusPruefen(bool ein, bool geschaltet)
    {
        EXPECT_EQ(Zustand.FuellstandModus, ein ? 1 : 0);
        EXPECT_EQ(form->Mfuell->isChecked(), ein);
        EXPECT_EQ(Sichtbar(form->HYedit), !ein);
        EXPECT_EQ(Sichtbar(form->HYmm), !ein);
        if (geschaltet) {
            EXPECT_EQ(form->HYlabel->text(),
                      ein ? QStringLiteral("F\u00fcllstands Software") : QStringLiteral("Hysterese"));
        }
    }
};

TEST_F(Fuellstand, DialogTitles)
{
    struct Zeile {
        void (*setzer)(std::uint16_t);
        const char* titel;
    };
    const Zeile zeilen[] = {
        {SchaltAnfangEingeben, "Vollmeldung Smax"},
        {SchaltEndeEingeben, "Leermeldung Smin"},
        {HystereseEingeben, "Hysterese f\u00fcr Smax"},
        {HystereseSminEingeben, "Hysterese f\u00fcr Smin"},
        {BereichReduziertEingeben, "Bereich"},
        {MittelwertRedEingeben, "Mittelwert Reduziert"},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.titel);
        Pegelsensor();
        Dialogantwort(std::nullopt);
        z.setzer(0);
        ASSERT_EQ(dialoge.size(), 1u);
        EXPECT_EQ(dialoge[0].DialogTitel, QString::fromUtf8(z.titel));
    }
}

// A new Smax moves the end of the reduced range with it, but not past the detection
// range (less 1 mm) and never before Smax itself.
TEST_F(Fuellstand, ReducedRangeEndFollowsSmax)
{
    struct Zeile {
        const char* name;
        std::uint16_t AE; // the reduced range end before
        std::uint16_t smax;
        std::function<void()> pruefen;
    };
    const Zeile zeilen[] = {
        {"267 mm behind Smax before and after", 1000, 1000,
         [] { EXPECT_LE(std::abs(int(Anzeige.AEWert) - int(Anzeige.SAWert) - 267), 1); }},
        {"the distance would end beyond the range", 3100, 1500,
         [] {
             EXPECT_LE(Anzeige.AEWert, 3151);
             EXPECT_GE(Anzeige.AEWert, 3150);
             EXPECT_LE(Reg.AE, 4095);
         }},
        {"an end before Smax stays at Smax", 600, 1000, [] { EXPECT_EQ(Anzeige.AEWert, Anzeige.SAWert); }},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        Pegelsensor();
        Anzeige.AEWert = z.AE;
        SchaltAnfangEingeben(z.smax);
        EXPECT_LE(std::abs(int(Anzeige.SAWert) - int(z.smax)), 1);
        z.pruefen();
        EXPECT_EQ(Anzeige.AEWert, DistanzAusRegister(Reg.AE));
        // No notice for the range end.
        EXPECT_TRUE(BoxTexte().filter(QStringLiteral("Reduz")).isEmpty());
        EXPECT_TRUE(Tabelle.SequenzLaeuft);
    }
}

// Switched on: the question, one hysteresis step programmed, the mode with its check
// mark, the hysteresis field and unit hidden and the label naming the level software.
// Refused first: nothing but the undo copy changes.
TEST_F(Fuellstand, LevelModeOnAndRefused)
{
    sim::SimSensor* s = EA1(5);
    ModusPruefen(false, false);
    const auto vorher = Paare(s);
    const SensorRegister reg = Reg;
    const QString label = form->HYlabel->text();

    Altwerte.SE = 0x4321;
    FuellstandUmschalten();
    EXPECT_EQ(BoxTexte(), QStringList{Ein});
    EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(Reg, reg);
    EXPECT_TRUE(static_cast<const SensorRegister&>(Altwerte) == reg);
    ModusPruefen(false, false);
    EXPECT_EQ(form->HYlabel->text(), label);
    EXPECT_TRUE(s->received().empty());

    boxen.clear();
    frage = platform::MsgAnswer::Yes;
    FuellstandUmschalten();
    EXPECT_EQ(BoxTexte(), (QStringList{Ein, Notiz("Neuer Hysterese:", 2)}));
    EXPECT_EQ(Reg.SH, 1);
    ModusPruefen(true, true);
    ASSERT_TRUE(ProgrammierungAbwarten());

    EXPECT_EQ(Schreibrahmen(s).size(), 23u);
    const std::map<int, std::uint16_t> erwartet{
        {1, 3499}, {2, 499}, {4, 16017}, {14, std::uint16_t((1 << 8) | (vorher[14] & 0xFF))}};
    EXPECT_EQ(Geaendert(vorher, Paare(s)), erwartet);
    EXPECT_FALSE(Pruefsummefehler());
}

// A sensor that runs its level software (hysteresis 0) switched back: 10 mm hysteresis,
// the field, its unit and the label "Hysterese" back.
TEST_F(Fuellstand, LevelModeOff)
{
    sim::SimSensor* s = EA1(0);
    ModusPruefen(true, false);
    const auto vorher = Paare(s);
    frage = platform::MsgAnswer::Yes;
    FuellstandUmschalten();
    EXPECT_EQ(BoxTexte(), QStringList{Aus});
    EXPECT_EQ(Reg.SH, 5);
    EXPECT_EQ(Anzeige.HYWert, 10);
    ModusPruefen(false, true);
    ASSERT_TRUE(ProgrammierungAbwarten());

    const std::map<int, std::uint16_t> erwartet{
        {1, 3499}, {2, 499}, {4, 16017}, {14, std::uint16_t((5 << 8) | (vorher[14] & 0xFF))}};
    EXPECT_EQ(Geaendert(vorher, Paare(s)), erwartet);
    EXPECT_FALSE(Pruefsummefehler());
}

// Family S has no level software: nothing is asked, saved or switched.
TEST_F(Fuellstand, FamilySHasNoLevelMode)
{
    auto& fenster = OhneForm();
    TypDaten.SensorFamilie = Familie::S;
    Altwerte.SE = 0x4321;
    const AltwerteSpeicher altwerte = Altwerte;
    fenster.aufrufe.clear();
    FuellstandUmschalten();
    EXPECT_TRUE(boxen.empty());
    EXPECT_TRUE(static_cast<const SensorRegister&>(Altwerte) == altwerte);
    EXPECT_TRUE(fenster.aufrufe.isEmpty());
    EXPECT_TRUE(fenster.timer1Ein);
}

// The Smin hysteresis in 4096ths of the detection range: 400 mm at 16016 counts are
// 594.75 steps, 595 = 2 × 256 + 83 into F2 (pair 23) and TE (pair 24).
TEST_F(Fuellstand, SminHysteresisIsProgrammed)
{
    sim::SimSensor* s = EA1(5);
    const auto vorher = Paare(s);
    Dialogantwort(QStringLiteral("400"));
    HystereseSminEingeben(0);
    ASSERT_EQ(dialoge.size(), 1u);
    EXPECT_TRUE(dialoge[0].DialogText.endsWith(QStringLiteral("zwischen 1mm und 401mm ein.")));
    EXPECT_TRUE(boxen.empty());
    ASSERT_TRUE(ProgrammierungAbwarten());

    const std::map<int, std::uint16_t> erwartet{{23, std::uint16_t((2 << 8) | (vorher[23] & 0xFF))},
                                                {24, std::uint16_t((83 << 8) | (vorher[24] & 0xFF))}};
    EXPECT_EQ(Geaendert(vorher, Paare(s)), erwartet);
    EXPECT_FALSE(Pruefsummefehler());
}

} // namespace
