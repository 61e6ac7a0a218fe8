// Tests of the setters of the switching window and the measuring range: the dialogs'
// bounds (signed, an empty range refusing every entry), the one-step nudge into the
// bounds, the potentiometer question (No leaves nothing behind to be programmed later,
// Yes programs the function mask), a detection range of 0, the blind zone and detection
// range that move the points, and the frames of the programming runs of families S, A, N.
#include "SetzerFixture.h"

#include "kvxAnzeige.h"

using namespace kvx;
using test::Bereich;
using test::Notiz;
using test::Poti;

namespace {

class Schalt : public test::Setzer {
public:
    using Setzer::FamilieN;

    // Family S: 255ths of 5100 counts (3.44 mm a step) above a blind zone of 50 mm.
    void TypS()
    {
        OhneForm();
        TypDaten.SensorFamilie = Familie::S;
        TypDaten.SensorBereich = QStringLiteral("120");
        TypDaten.AnzahlSchaltausgaenge = 1;
        TypDaten.BlindzoneMin = 40;
        TypDaten.ErfassungsbereichMax = 4000;
        Reg.EB = 5100;
        Reg.SH = 3;
        Anzeige.BereichAnfangMM = 50;
        Anzeige.BereichEndeMM = 500;
        Anzeige.SAWert = 100;
        Anzeige.SEWert = 200;
        Anzeige.HYWert = 10;
        Optionen.SchaltpunkteProgrammierbar = 1;
    }
};

// --- bounds ------------------------------------------------------------------------------------

struct Grenzzeile {
    const char* name;
    std::function<void(Schalt&)> einrichten;
    void (*setzer)(std::uint16_t);
    std::int32_t min, max;
};

const std::vector<Grenzzeile>& Grenzzeilen()
{
    static const std::vector<Grenzzeile> z{
        {"switching start", [](Schalt& t) { t.FamilieN(); }, SchaltAnfangEingeben, 101, 979},
        {"switching start in level mode: up to the end less 1",
         [](Schalt& t) {
             t.FamilieN();
             Anzeige.HYWert = 0;
         },
         SchaltAnfangEingeben, 101, 999},
        {"switching end", [](Schalt& t) { t.FamilieN(); }, SchaltEndeEingeben, 221, 3519},
        {"switching end in level mode: down to the start plus 1",
         [](Schalt& t) {
             t.FamilieN();
             Anzeige.HYWert = 0;
         },
         SchaltEndeEingeben, 201, 3539},
        {"hysteresis: the narrower side of the window",
         [](Schalt& t) {
             t.FamilieN();
             Anzeige.SAWert = 900;
         },
         HystereseEingeben, 1, 100},
        {"hysteresis: at most 250 steps (630 mm)", [](Schalt& t) { t.FamilieN(); }, HystereseEingeben, 1, 630},
        {"hysteresis in special mode: 250 steps, window or not",
         [](Schalt& t) {
             t.FamilieN();
             Anzeige.SAWert = 900;
             Zustand.SpezialModus = 1;
         },
         HystereseEingeben, 1, 630},
        {"hysteresis of family S: 250 of 255 steps",
         [](Schalt& t) {
             t.TypS();
             Anzeige.BereichEndeMM = 4000;
             Anzeige.SEWert = 2000;
         },
         HystereseEingeben, 1, 860},
        {"Smin hysteresis: the 12-bit steps in every family",
         [](Schalt& t) {
             t.TypS();
             Anzeige.BereichEndeMM = 4000;
             Anzeige.SEWert = 2000;
         },
         HystereseSminEingeben, 1, 161},
        {"blind zone: before the switching start", [](Schalt& t) { t.FamilieN(); }, BlindzoneEingeben, 50, 199},
        {"blind zone: 50 mm before the analogue end",
         [](Schalt& t) {
             t.FamilieN();
             Anzeige.SAWert = 900;
             Anzeige.AEWert = 600;
         },
         BlindzoneEingeben, 50, 550},
        {"blind zone without analogue output: the analogue end of 0 mm caps nothing",
         [](Schalt& t) {
             t.FamilieN();
             TypDaten.HatAnalogausgang = 0;
             Anzeige.AEWert = 0;
         },
         BlindzoneEingeben, 50, 199},
        {"blind zone without switching output: before the analogue start",
         [](Schalt& t) {
             t.FamilieN();
             TypDaten.AnzahlSchaltausgaenge = 0;
         },
         BlindzoneEingeben, 50, 499},
        {"blind zone of family S: no analogue end",
         [](Schalt& t) {
             t.TypS();
             Anzeige.AEWert = 60;
         },
         BlindzoneEingeben, 40, 99},
        {"detection range: 50 mm behind the analogue start", [](Schalt& t) { t.FamilieN(); },
         ErfassungsbereichEingeben, 550, 8000},
        {"detection range: twice the hysteresis behind the start",
         [](Schalt& t) {
             t.FamilieN();
             Anzeige.AAWert = 100;
         },
         ErfassungsbereichEingeben, 242, 8000},
        {"detection range of a 60 type: at least 6500 mm",
         [](Schalt& t) {
             t.FamilieN();
             TypDaten.SensorBereich = QStringLiteral("I60");
             TypDaten.ErfassungsbereichMax = 10200;
         },
         ErfassungsbereichEingeben, 6500, 10200},
        {"detection range of family S: no analogue start", [](Schalt& t) { t.TypS(); }, ErfassungsbereichEingeben,
         122, 4000},
        // Register data that do not fit together: the bounds keep their sign.
        {"switching start, the end before the blind zone",
         [](Schalt& t) {
             t.FamilieN();
             Anzeige.SEWert = 50;
         },
         SchaltAnfangEingeben, 101, 29},
        {"switching end, the range end before the hysteresis",
         [](Schalt& t) {
             t.FamilieN();
             Anzeige.BereichEndeMM = 10;
         },
         SchaltEndeEingeben, 221, -11},
        {"hysteresis, a window turned round",
         [](Schalt& t) {
             t.FamilieN();
             Anzeige.SAWert = 1100;
         },
         HystereseEingeben, 1, -100},
        {"blind zone, a switching start of 0",
         [](Schalt& t) {
             t.FamilieN();
             Anzeige.SAWert = 0;
         },
         BlindzoneEingeben, 50, -1},
    };
    return z;
}

TEST_F(Schalt, DialogBounds)
{
    for (const Grenzzeile& z : Grenzzeilen()) {
        SCOPED_TRACE(z.name);
        z.einrichten(*this);
        dialoge.clear();
        Dialogantwort(std::nullopt);
        z.setzer(0);
        EXPECT_EQ(Grenzen.EingabeMin, z.min);
        EXPECT_EQ(Grenzen.EingabeMax, z.max);
        ASSERT_EQ(dialoge.size(), 1u);
        EXPECT_EQ(dialoge[0].DialogWert, QString::number(z.min));
        EXPECT_TRUE(dialoge[0].DialogText.endsWith(QStringLiteral("\rzwischen %1mm und %2mm ein.").arg(z.min).arg(z.max)))
            << dialoge[0].DialogText.toStdString();
        EXPECT_FALSE(Tabelle.SequenzLaeuft);
    }
}

// A range whose upper bound lies below its lower one refuses every entry, the preset
// lower bound too; nothing is stored or programmed.
TEST_F(Schalt, AnEmptyRangeRefusesEveryEntry)
{
    for (const Grenzzeile& z : Grenzzeilen()) {
        if (z.max >= z.min)
            continue;
        SCOPED_TRACE(z.name);
        z.einrichten(*this);
        const SensorRegister vorher = Reg;
        Dialogantwort(QString::number(z.min));
        z.setzer(0);
        EXPECT_EQ(BoxTexte(), QStringList{Bereich});
        EXPECT_EQ(Reg, vorher);
        EXPECT_FALSE(Tabelle.SequenzLaeuft);
        EXPECT_TRUE(recorder->timer1Ein);
    }
}

// --- nudge -------------------------------------------------------------------------------------

// A point whose nearest register step lies outside the setter's bounds moves one step
// inside, whether it was typed or dragged, and the notice reports it.
TEST_F(Schalt, PointsMoveOneStepIntoTheirBounds)
{
    struct Zeile {
        const char* name;
        std::function<void(Schalt&)> einrichten;
        void (*setzer)(std::uint16_t);
        std::optional<QString> eingabe; // through the dialog, else passed in
        std::uint16_t wert;
        std::uint16_t SensorRegister::*reg;
        std::uint16_t AnzeigeWerte::*mm;
        std::uint16_t register_, darstellbar;
        const char* notiz;
    };
    using S = SensorRegister;
    using W = AnzeigeWerte;
    const Zeile zeilen[] = {
        {"family S start 51 mm, first step at 53.44 mm", [](Schalt& t) { t.TypS(); }, SchaltAnfangEingeben,
         QStringLiteral("51"), 0, &S::SA, &W::SAWert, 1, 53, "Neuer Schalt.Anfang:"},
        {"family S start 190 mm dragged, bound 190 mm: 191 moves down to 188",
         [](Schalt& t) {
             t.TypS();
             Anzeige.SEWert = 201;
         },
         SchaltAnfangEingeben, std::nullopt, 190, &S::SA, &W::SAWert, 40, 188, "Neuer Schalt.Anfang:"},
        {"family S end 489 mm, bound 489 mm: 490 moves down to 487", [](Schalt& t) { t.TypS(); },
         SchaltEndeEingeben, QStringLiteral("489"), 0, &S::SE, &W::SEWert, 127, 487, "Neuer Schalt.Ende:"},
        {"family N, K 1.25, 3.15 mm steps: start 101 mm becomes 103",
         [](Schalt& t) {
             t.FamilieN(1.25L);
             Reg.EB = 60000;
         },
         SchaltAnfangEingeben, QStringLiteral("101"), 0, &S::SA, &W::SAWert, 1, 103, "Neuer Schalt.Anfang:"},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        z.einrichten(*this);
        if (z.eingabe)
            Dialogantwort(z.eingabe);
        z.setzer(z.eingabe ? 0 : z.wert);
        EXPECT_EQ(Reg.*z.reg, z.register_);
        EXPECT_EQ(Anzeige.*z.mm, z.darstellbar);
        EXPECT_EQ(BoxTexte(), QStringList{Notiz(z.notiz, z.darstellbar)});
        EXPECT_TRUE(Tabelle.SequenzLaeuft);
    }
}

// --- a detection range of 0 --------------------------------------------------------------------

// With register EB at 0 no point and no hysteresis can be converted: the registers stay,
// no notice claims a new value, and the image goes out as it was.
TEST_F(Schalt, DetectionRangeOfZero)
{
    struct Zeile {
        const char* name;
        bool familieS;
        std::function<void()> setzer;
    };
    const Zeile zeilen[] = {
        {"switching start, family N", false, [] { SchaltAnfangEingeben(300); }},
        {"switching start, family S", true, [] { SchaltAnfangEingeben(300); }},
        {"switching end, family N", false, [] { SchaltEndeEingeben(900); }},
        {"hysteresis, family N", false, [] { HystereseEingeben(50); }},
        {"hysteresis, family S", true, [] { HystereseEingeben(50); }},
        {"Smin hysteresis", false, [] { HystereseSminEingeben(50); }},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        if (z.familieS)
            TypS();
        else
            FamilieN();
        Reg.EB = 0;
        Anzeige.BereichEndeMM = Anzeige.BereichAnfangMM;
        Reg.SA = 100;
        Reg.SE = 800;
        Reg.SH = 7;
        Reg.F2 = 2;
        Reg.TE = 9;
        const SensorRegister vorher = Reg;
        z.setzer();
        EXPECT_EQ(Reg, vorher);
        EXPECT_EQ(BoxTexte(), QStringList{});
        EXPECT_TRUE(Tabelle.SequenzLaeuft);
    }
}

// --- Smin hysteresis -----------------------------------------------------------------------------

TEST_F(Schalt, SminHysteresisSteps)
{
    struct Zeile {
        const char* name;
        std::uint16_t mm, EB;
        std::uint16_t F2, TE;
    };
    const Zeile zeilen[] = {
        {"100 mm at EB 1000: 2381.4 steps", 100, 1000, 9, 77},
        {"43 mm at EB 4096: 250 steps", 43, 4096, 0, 250},
        // A count rounded up to the next 256: the carry goes into F2, TE never is 256.
        {"15 mm at EB 698: 511.76 steps", 15, 698, 2, 0},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        FamilieN();
        Reg.EB = z.EB;
        Reg.F2 = 0x55;
        Reg.TE = 0x55;
        HystereseSminEingeben(z.mm);
        EXPECT_EQ(Reg.F2, z.F2);
        EXPECT_EQ(Reg.TE, z.TE);
        EXPECT_EQ(Anzeige.HYSminWert, z.mm);
        EXPECT_TRUE(Tabelle.SequenzLaeuft);
    }
}

// --- blind zone and detection range ----------------------------------------------------------------

TEST_F(Schalt, BlindZoneAndDetectionRangeMoveThePoints)
{
    struct Zeile {
        const char* name;
        void (*setzer)(std::uint16_t);
        std::uint16_t wert;
        std::function<void()> pruefen;
    };
    const Zeile zeilen[] = {
        {"a blind zone beyond the analogue and switching starts puts them behind it", BlindzoneEingeben, 700,
         [this] {
             EXPECT_EQ(Anzeige.BereichAnfangMM, 700);
             EXPECT_EQ(Reg.NB, 3930);
             EXPECT_EQ(Anzeige.SAWert, 701);
             EXPECT_EQ(Anzeige.AAWert, 701);
             EXPECT_EQ(Reg.SA, 1);
             EXPECT_EQ(Reg.AA, 1);
             EXPECT_TRUE(BoxTexte().contains(Notiz("Neuer Schalt.Anfang:", 701)));
             EXPECT_TRUE(BoxTexte().contains(Notiz("Neuer Analog Anf.", 701)));
         }},
        {"a shorter range pulls the analogue end to it", ErfassungsbereichEingeben, 2500,
         [] {
             EXPECT_LE(std::abs(int(Anzeige.AEWert) - 2500), 1);
             EXPECT_EQ(Anzeige.BereichEndeMM, 2500);
         }},
        {"one shorter than the switching end and hysteresis pulls the end to range - hysteresis - 1",
         ErfassungsbereichEingeben, 1000,
         [] {
             EXPECT_LE(std::abs(int(Anzeige.SEWert) - 979), 1);
             EXPECT_LE(std::abs(int(Anzeige.AEWert) - 1000), 1);
         }},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        FamilieN();
        z.setzer(z.wert);
        z.pruefen();
        EXPECT_TRUE(Tabelle.SequenzLaeuft);
    }
}

// --- potentiometer question and programming runs -------------------------------------------------

// The CA8 sets its switching points by potentiometer. No: the point is what it was, in
// the registers, the display value and its field, and nothing is programmed, not even
// with the next unrelated change.
TEST_F(Schalt, RefusedPotentiometerQuestionLeavesNothingBehind)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"));
    ASSERT_EQ(Optionen.SchaltpunkteProgrammierbar, 0);
    const auto vorher = Paare(s);
    const SensorRegister reg = Reg;
    s->clearRecords();

    struct Zeile {
        const char* name;
        std::function<void()> setzer;
        std::uint16_t AnzeigeWerte::*mm;
        QLineEdit* feld;
    };
    const Zeile zeilen[] = {
        {"switching start typed", [this] {
             Dialogantwort(QStringLiteral("1000"));
             SchaltAnfangEingeben(0);
         },
         &AnzeigeWerte::SAWert, form->SAedit},
        {"switching end passed in", [] { SchaltEndeEingeben(5000); }, &AnzeigeWerte::SEWert, form->SEedit},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        boxen.clear();
        const std::uint16_t mm = Anzeige.*z.mm;
        z.feld->setText(QStringLiteral(" 4711"));
        z.setzer();
        EXPECT_TRUE(BoxTexte().contains(Poti));
        EXPECT_EQ(boxen.back().buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(Reg, reg);
        EXPECT_EQ(Anzeige.*z.mm, mm);
        EXPECT_EQ(z.feld->text(), QStringLiteral(" ") + QString::number(mm));
        EXPECT_EQ(Optionen.SchaltpunkteProgrammierbar, 0);
        EXPECT_TRUE(s->received().empty());
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    }

    // The next change programs its own value and the old points.
    MittelwertEingeben(5);
    ASSERT_TRUE(ProgrammierungAbwarten());
    EXPECT_EQ(Geaendert(vorher, Paare(s)), (std::map<int, std::uint16_t>{{18, std::uint16_t((vorher[18] & 0xFF00) | 5)}}));
    EXPECT_FALSE(Pruefsummefehler());
}

// Family A, Yes to the question: the function mask goes to programmable points (FM bit
// 1) and is programmed with the new start in the 18 frames of family A.
TEST_F(Schalt, AcceptedPotentiometerQuestionProgramsTheMask)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("BA6"));
    ASSERT_EQ(Optionen.SchaltpunkteProgrammierbar, 0);
    ASSERT_EQ(Anzeige.BereichAnfangMM, 775);
    const auto vorher = Paare(s);
    s->clearRecords();
    frage = platform::MsgAnswer::Yes;
    Dialogantwort(QStringLiteral("2000"));
    SchaltAnfangEingeben(0);
    EXPECT_EQ(BoxTexte(), (QStringList{Notiz("Neuer Schalt.Anfang:", 1999), Poti}));
    EXPECT_EQ(Optionen.SchaltpunkteProgrammierbar, 1);
    ASSERT_TRUE(ProgrammierungAbwarten());

    const auto w = Schreibrahmen(s);
    ASSERT_EQ(w.size(), 18u);
    EXPECT_EQ(w.back()[0], 0x93);
    // The mask packs the other options as they were, and the range "60" corrects no cycle.
    EXPECT_EQ(Geaendert(vorher, Paare(s)),
              (std::map<int, std::uint16_t>{{2, 528}, {14, std::uint16_t((vorher[14] & 0xFF00) | 207)}}));
    EXPECT_FALSE(Pruefsummefehler());
}

// Family S, a new hysteresis: SH in 255ths, the detection range that scales with it, and
// the two points converted again with the new range, in the 15 frames of family S.
TEST_F(Schalt, FamilySHysteresisIsProgrammed)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("BS6"));
    ASSERT_EQ(Anzeige.BereichAnfangMM, 775);
    ASSERT_EQ(Anzeige.BereichEndeMM, 9636);
    const auto vorher = Paare(s);
    s->clearRecords();
    Dialogantwort(QStringLiteral("100"));
    HystereseEingeben(0);
    EXPECT_EQ(BoxTexte(), (QStringList{Notiz("Neuer Hysterese:", 112), Notiz("Neuer Schalt.Anfang:", 2640),
                                       Notiz("Neuer Schalt.Ende:", 8237)}));
    ASSERT_TRUE(ProgrammierungAbwarten());

    const auto w = Schreibrahmen(s);
    ASSERT_EQ(w.size(), 15u);
    EXPECT_EQ(w.back()[0], 0x90);
    const std::map<int, std::uint16_t> erwartet{
        {1, 208}, {2, 52}, {4, 53186}, {14, std::uint16_t((3 << 8) | (vorher[14] & 0xFF))}};
    EXPECT_EQ(Geaendert(vorher, Paare(s)), erwartet);
    EXPECT_FALSE(Pruefsummefehler());
}

// Family N, a shorter detection range: EB, and the points converted again.
TEST_F(Schalt, FamilyNDetectionRangeIsProgrammed)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"));
    const auto vorher = Paare(s);
    s->clearRecords();
    Dialogantwort(QStringLiteral("6000"));
    ErfassungsbereichEingeben(0);
    EXPECT_EQ(BoxTexte(), (QStringList{Notiz("Neuer Schalt.Anfang:", 1284), Notiz("Neuer Schalt.Ende:", 5459),
                                       Notiz("Neuer Hysterese:", 20)}));
    ASSERT_TRUE(ProgrammierungAbwarten());

    EXPECT_EQ(Schreibrahmen(s).size(), 23u);
    EXPECT_EQ(Geaendert(vorher, Paare(s)), (std::map<int, std::uint16_t>{{1, 3686}, {2, 527}, {4, 31471}}));
    EXPECT_FALSE(Pruefsummefehler());
}

} // namespace
