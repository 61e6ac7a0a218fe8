// Tests of the value dialogs and of the count and PWM setters: the typed-number rule, the
// prompts of every unit, what a cancelled, wrong or out-of-range entry leaves (message,
// no frame, undo copy and Timer1 untouched), a setter called with a value, the debug
// tag, the PWM frequency that the registers can hold, the potentiometer question of
// minPWM, and the frames of the programming runs of the reduced count and the frequency.
#include "SetzerFixture.h"

#include "kvxAnzeige.h"
#include "kvxDemo.h"
#include "ZbdebugFenster.h"

#include <QTimer>

using namespace kvx;
using test::Bereich;
using test::Falsch;
using test::Poti;

namespace {

class Eingabe_ : public test::Setzer {
protected:
    // The PWM demo type: 5000 Hz, 5 % and 95 %, switching points set by potentiometer.
    void PwmTyp()
    {
        OhneForm();
        DemoDK200P();
        WerteUmrechnenN();
    }

    bool ProgrammierungGestartet() const { return Tabelle.SequenzLaeuft && Zustand.SensorZugriffAktiv == 1; }
};

// --- the typed number --------------------------------------------------------------------

TEST_F(Eingabe_, TypedNumbers)
{
    struct Zeile {
        const char* text;
        bool zahl;
        std::int64_t wert;
    };
    const Zeile zeilen[] = {
        {"12", true, 12},          {"   12", true, 12},       {"+12", true, 12},
        {"-12", true, -12},        {"007", true, 7},          {"-0", true, 0},
        {"", false, 0},            {"   ", false, 0},        {"+", false, 0},
        {"- 12", false, 0},        {"12 ", false, 0},        {"1 2", false, 0},
        {"12a", false, 0},         {"x", false, 0},          {"1e3", false, 0},
        {"0x10", false, 0},        {"65536", true, 65536},   {"--1", false, 0},
    };
    for (const Zeile& z : zeilen) {
        std::int64_t wert = 0;
        EXPECT_EQ(EingabeZahlLesen(QString::fromLatin1(z.text), wert), z.zahl) << '"' << z.text << '"';
        if (z.zahl) {
            EXPECT_EQ(wert, z.wert) << '"' << z.text << '"';
        }
    }
    // A number far beyond 16 bits stays far beyond them, whatever its length.
    std::int64_t gross = 0;
    ASSERT_TRUE(EingabeZahlLesen(QStringLiteral("123456789012345678901234567890"), gross));
    EXPECT_GT(gross, 0xFFFF);
    ASSERT_TRUE(EingabeZahlLesen(QStringLiteral("-123456789012345678901234567890"), gross));
    EXPECT_LT(gross, 0);
}

// --- prompts ---------------------------------------------------------------------------------

TEST_F(Eingabe_, PromptsOfEveryUnit)
{
    struct Zeile {
        const char* name;
        std::function<void()> einrichten;
        std::function<void()> setzer;
        const char* titel;
        QString text;
        const char* vorgabe;
        std::int32_t min, max;
    };
    const Zeile zeilen[] = {
        {"millimetres: PWM start at blind zone 30 mm, end 1000 mm, start 200 mm",
         [this] {
             PwmTyp();
             Anzeige.BereichAnfangMM = 30;
             Anzeige.PwmEndeWert = 1000;
             Anzeige.PwmAnfangWert = 200;
         },
         [] { PWMAnfangEingeben(0); }, "Anfang PWM Wert",
         QStringLiteral("Eingestellt ist : 200 mm\rGeben Sie einen Wert \rzwischen 31mm und 990mm ein."), "31", 31,
         990},
        // The frequency is bounded by what the registers hold at 5 %: a shorter period
        // leaves a minimum duty below the four ticks the sensor adds.
        {"hertz: PWM frequency 5000 Hz at 5 %", [this] { PwmTyp(); }, [] { PWMFrequenzEingeben(0); }, "PWM-Frequenz",
         QStringLiteral("Eingestellt ist : 5000 Hz\rGeben Sie einen Wert \rzwischen 9 Hz  und 11428 Hz  ein."), "9", 9,
         11428},
        {"percent: min% 5 with max% 95", [this] { PwmTyp(); }, [] { MinProzentEingeben(0); }, "min%",
         QStringLiteral("Eingestellt ist : 5 \rGeben Sie einen Wert \rzwischen 1 und 85 ein."), "1", 1, 85},
        {"percent: max% 95 with min% 5", [this] { PwmTyp(); }, [] { MaxProzentEingeben(0); }, "max%",
         QStringLiteral("Eingestellt ist : 95 \rGeben Sie einen Wert \rzwischen 15 und 100 ein."), "15", 15, 100},
        {"count: the reduced mean value before any entry", [this] { FamilieN(); }, [] { MittelwertRedEingeben(0); },
         "Mittelwert Reduziert",
         QStringLiteral("Eingestellt ist : 0\rGeben Sie einen Wert \rzwischen 1 und 255 ein."), "1", 1, 255},
        {"count: damping of an I400 type, asked with 100",
         [this] {
             FamilieN();
             TypDaten.SensorBereich = QStringLiteral("I400");
             Anzeige.Daempfung = 3;
         },
         [] { DaempfungEingeben(100); }, "D\u00e4mpfung",
         QStringLiteral("Eingestellt ist : 3\rGeben Sie einen Wert \rzwischen 0 und 7 ein."), "0", 0, 7},
        {"count: damping of a U200 type", [this] { FamilieN(); }, [] { DaempfungEingeben(100); }, "D\u00e4mpfung",
         QStringLiteral("Eingestellt ist : 0\rGeben Sie einen Wert \rzwischen 0 und 8 ein."), "0", 0, 8},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        dialoge.clear();
        z.einrichten();
        Dialogantwort(std::nullopt);
        z.setzer();
        ASSERT_EQ(dialoge.size(), 1u);
        EXPECT_EQ(dialoge[0].DialogTitel, QString::fromUtf8(z.titel));
        EXPECT_EQ(dialoge[0].DialogText, z.text);
        EXPECT_EQ(dialoge[0].DialogWert, QString::fromLatin1(z.vorgabe));
        EXPECT_EQ(Grenzen.EingabeMin, z.min);
        EXPECT_EQ(Grenzen.EingabeMax, z.max);
        // Cancelled: nothing else.
        EXPECT_TRUE(boxen.empty());
        EXPECT_FALSE(Tabelle.SequenzLaeuft);
    }
}

// The real input dialog, without the test's answerer: the setter's texts reach it and its
// OK gives the typed number back.
TEST_F(Eingabe_, TheInputDialogItself)
{
    FamilieN();
    EingabeAntworterSetzen({});
    QString titel, feld;
    QTimer::singleShot(0, InputDialog(), [&] {
        TInputDialog* d = InputDialog();
        titel = d->windowTitle();
        feld = d->Edit1->text();
        d->Edit1->setText(QStringLiteral("42"));
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    MittelwertRedEingeben(0);
    EXPECT_EQ(titel, QStringLiteral("Mittelwert Reduziert"));
    EXPECT_EQ(feld, QStringLiteral("1"));
    EXPECT_EQ(Anzeige.MWRedWert, 42);
    EXPECT_EQ(Reg.PR, 42);
    EXPECT_TRUE(ProgrammierungGestartet());
}

// --- refused entries -------------------------------------------------------------------------

// A cancelled, wrong or out-of-range entry shows its message and nothing else happens: no
// frame reaches the sensor, the undo copy and the register image stay, Timer1 runs on.
TEST_F(Eingabe_, RefusedEntriesChangeNothing)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"));
    // Switching start of the CA8: from 588 to 5460 - 21 - 1 mm.
    ASSERT_EQ(Anzeige.BereichAnfangMM, 587);
    ASSERT_EQ(Anzeige.SEWert, 5460);
    ASSERT_EQ(Anzeige.HYWert, 21);
    struct Zeile {
        const char* name;
        void (*setzer)(std::uint16_t);
        std::uint16_t frage;
        std::optional<QString> eingabe;
        QString meldung; // empty: none
    };
    const auto SA = SchaltAnfangEingeben;
    const Zeile zeilen[] = {
        {"Cancel", SA, 0, std::nullopt, {}},
        {"a letter", SA, 0, QStringLiteral("x"), Falsch},
        {"letters after the digits", SA, 0, QStringLiteral("600mm"), Falsch},
        {"an empty text", SA, 0, QStringLiteral(""), Falsch},
        {"blanks only", SA, 0, QStringLiteral("  "), Falsch},
        {"below the lower bound", SA, 0, QStringLiteral("587"), Bereich},
        {"above the upper bound", SA, 0, QStringLiteral("5439"), Bereich},
        {"negative", SA, 0, QStringLiteral("-600"), Bereich},
        {"above 65535, its low 16 bits within the bounds", SA, 0, QStringLiteral("66136"), Bereich},
        {"far beyond 64 bits", SA, 0, QStringLiteral("123456789012345678901234567890"), Bereich},
        {"a count of 0", MittelwertRedEingeben, 0, QStringLiteral("0"), Bereich},
        {"a count of 256", MittelwertRedEingeben, 0, QStringLiteral("256"), Bereich},
        {"a count above 65535 whose low bits are 1", MittelwertRedEingeben, 0, QStringLiteral("65537"), Bereich},
        {"damping level 9", DaempfungEingeben, 100, QStringLiteral("9"), Bereich},
        {"damping level -1", DaempfungEingeben, 100, QStringLiteral("-1"), Bereich},
        {"damping, a letter", DaempfungEingeben, 100, QStringLiteral("acht"), Falsch},
        {"mean value, Cancel", MittelwertEingeben, 0, std::nullopt, {}},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        boxen.clear();
        dialoge.clear();
        s->clearRecords();
        Altwerte.SE = 0x1234;
        const AltwerteSpeicher altwerte = Altwerte;
        const SensorRegister vorher = Reg;
        const std::uint16_t sa = Anzeige.SAWert;
        form->Timer1->setEnabled(true);

        Dialogantwort(z.eingabe);
        z.setzer(z.frage);

        EXPECT_EQ(dialoge.size(), 1u);
        EXPECT_EQ(BoxTexte(), z.meldung.isEmpty() ? QStringList{} : QStringList{z.meldung});
        if (!boxen.empty()) {
            // An information box with OK.
            EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Information);
            EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::Ok);
        }
        EXPECT_TRUE(s->received().empty());
        EXPECT_TRUE(static_cast<const SensorRegister&>(Altwerte) == altwerte);
        EXPECT_EQ(Reg, vorher);
        EXPECT_EQ(Anzeige.SAWert, sa);
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    }
    // Nothing went out later either.
    test::Vergehen(200);
    EXPECT_TRUE(Schreibrahmen(s).empty());
}

// --- a setter called with a value -----------------------------------------------------------

// The caller (an edit field, a drag) has checked the value: no dialog and no bound
// stops it, the undo copy is taken and programming starts.
TEST_F(Eingabe_, ASetterCalledWithAValueSkipsDialogAndChecks)
{
    struct Zeile {
        const char* name;
        std::function<void()> setzer;
        std::function<bool()> gespeichert;
    };
    const Zeile zeilen[] = {
        {"reduced count 300", [] { MittelwertRedEingeben(300); },
         [] { return Reg.PR == 300 && Anzeige.MWRedWert == 300; }},
        {"mean value 256", [] { MittelwertEingeben(256); }, [] { return Reg.MW == 256 && Anzeige.MWWert == 256; }},
        {"damping 0 is a level, not the question", [] { DaempfungEingeben(0); },
         [] { return Reg.VS == 0 && Anzeige.Daempfung == 0; }},
        {"hysteresis beyond the window", [] { HystereseEingeben(3000); }, [] { return Reg.SH == 255; }},
        {"switching start beyond its end", [] { SchaltAnfangEingeben(2500); },
         [] { return Anzeige.SAWert >= 2490 && Reg.SA > 2800; }},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        FamilieN();
        Reg.SH = 40;
        Reg.VS = 8;
        Reg.SA = 1000;
        Anzeige.SAWert = 940;
        Anzeige.SEWert = 2000;
        Anzeige.Daempfung = 4;
        Optionen.SchaltpunkteProgrammierbar = 1;
        boxen.clear();
        dialoge.clear();
        Zustand.SensorZugriffAktiv = 0;
        kvxwriteZuruecksetzen();
        const SensorRegister vorher = Reg;

        z.setzer();

        EXPECT_TRUE(dialoge.empty());
        EXPECT_FALSE(BoxTexte().contains(Bereich));
        EXPECT_FALSE(BoxTexte().contains(Falsch));
        EXPECT_TRUE(z.gespeichert());
        EXPECT_TRUE(static_cast<const SensorRegister&>(Altwerte) == vorher);
        EXPECT_TRUE(ProgrammierungGestartet());
        EXPECT_FALSE(recorder->timer1Ein);
    }
}

TEST_F(Eingabe_, DebugWindowShowsTheTagAlone)
{
    FamilieN();
    auto* debug = new TDebug;
    debug->show();
    ASSERT_EQ(Zustand.DebugModus, 1);
    debug->DebugTxt->setPlainText(QStringLiteral("alte Zeile"));
    Dialogantwort(QStringLiteral("5"));
    MittelwertRedEingeben(0);
    const QStringList zeilen = debug->DebugTxt->toPlainText().split(QLatin1Char('\n'));
    ASSERT_FALSE(zeilen.isEmpty());
    EXPECT_EQ(zeilen.front(), QStringLiteral("Mittelwert Red."));
    EXPECT_FALSE(zeilen.contains(QStringLiteral("alte Zeile")));
    debug->hide();
}

// --- PWM ----------------------------------------------------------------------------------------

// The frequency is a 16-bit word whose period and duty limits the registers must hold: at
// 5 % the minimum duty needs a period of 87.5 us (11428 Hz), and the period's two bytes a
// frequency of at least 13 Hz. What they cannot hold is out of range, typed or passed in.
TEST_F(Eingabe_, PwmFrequencyTheRegistersCanHold)
{
    struct Zeile {
        const char* name;
        std::uint16_t argument;
        std::optional<QString> eingabe;
        bool angenommen;
        std::uint16_t F1, F2;
    };
    const Zeile zeilen[] = {
        {"the highest one offered", 0, QStringLiteral("11428"), true, 0, 69},
        {"one above it", 0, QStringLiteral("11429"), false, 0, 0},
        {"the lowest one the period holds", 0, QStringLiteral("13"), true, 240, 97},
        {"the dialog's lower bound, a period beyond two bytes", 0, QStringLiteral("9"), false, 0, 0},
        {"12 Hz", 0, QStringLiteral("12"), false, 0, 0},
        {"65535 Hz", 0, QStringLiteral("65535"), false, 0, 0},
        {"above 65535, its low 16 bits 5000", 0, QStringLiteral("70536"), false, 0, 0},
        {"1000 Hz", 0, QStringLiteral("1000"), true, 3, 31},
        {"passed in: 20000 Hz", 20000, std::nullopt, false, 0, 0},
        {"passed in: 12 Hz", 12, std::nullopt, false, 0, 0},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        PwmTyp();
        boxen.clear();
        dialoge.clear();
        kvxwriteZuruecksetzen();
        Zustand.SensorZugriffAktiv = 0;
        recorder->timer1Ein = true;
        const SensorRegister vorher = Reg;
        if (z.argument == 0)
            Dialogantwort(z.eingabe);

        PWMFrequenzEingeben(z.argument);

        if (z.angenommen) {
            EXPECT_TRUE(boxen.empty());
            EXPECT_EQ(Reg.F1, z.F1);
            EXPECT_EQ(Reg.F2, z.F2);
            EXPECT_TRUE(ProgrammierungGestartet());
        } else {
            EXPECT_EQ(BoxTexte(), QStringList{Bereich});
            EXPECT_EQ(Reg, vorher);
            EXPECT_EQ(Anzeige.PwmFrequenz, 5000);
            EXPECT_FALSE(Tabelle.SequenzLaeuft);
            EXPECT_TRUE(recorder->timer1Ein);
        }
    }
}

// Each PWM setter writes its own registers and leaves the others.
TEST_F(Eingabe_, PwmSettersWriteTheirRegisters)
{
    using R = std::uint16_t SensorRegister::*;
    struct Zeile {
        const char* name;
        std::function<void()> einrichten;
        void (*setzer)(std::uint16_t);
        const char* eingabe;
        std::vector<std::pair<R, std::uint16_t>> neu; // registers and their new values
        std::vector<R> gleich;                         // registers that keep theirs
    };
    using S = SensorRegister;
    const Zeile zeilen[] = {
        {"max% 95 at 5000 Hz", [] { Reg.F4 = 0; }, MaxProzentEingeben, "95", {{&S::F3, 0}, {&S::F4, 11}},
         {&S::OA, &S::UK, &S::F1, &S::F2}},
        {"max% 95 at 1000 Hz", [] { Anzeige.PwmFrequenz = 1000; }, MaxProzentEingeben, "95",
         {{&S::F3, 0}, {&S::F4, 43}}, {&S::OA, &S::UK, &S::F1, &S::F2}},
        {"min% 5 at 1000 Hz", [] { Anzeige.PwmFrequenz = 1000; }, MinProzentEingeben, "5",
         {{&S::OA, 0}, {&S::UK, 36}}, {&S::F3, &S::F4, &S::F1, &S::F2}},
        {"min% 2 at 5000 Hz: below the four ticks the sensor adds", [] {}, MinProzentEingeben, "2", {},
         {&S::OA, &S::UK, &S::F3, &S::F4}},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        PwmTyp();
        kvxwriteZuruecksetzen();
        z.einrichten();
        const SensorRegister vorher = Reg;
        Dialogantwort(QString::fromLatin1(z.eingabe));
        z.setzer(0);
        for (const auto& [r, w] : z.neu)
            EXPECT_EQ(Reg.*r, w);
        for (R r : z.gleich)
            EXPECT_EQ(Reg.*r, vorher.*r);
        EXPECT_EQ(Tabelle.SequenzLaeuft, !z.neu.empty());
    }
}

// The four PWM points: each its register, the display value the representable one.
TEST_F(Eingabe_, PwmPointsWriteTheirRegisters)
{
    using R = std::uint16_t SensorRegister::*;
    using A = std::uint16_t AnzeigeWerte::*;
    struct Zeile {
        const char* name;
        void (*setzer)(std::uint16_t);
        std::uint16_t mm;
        R reg;
        A wert;
    };
    using S = SensorRegister;
    using W = AnzeigeWerte;
    const Zeile zeilen[] = {
        {"minPWM", MinPWMEingeben, 300, &S::SA, &W::PwmSAWert},
        {"maxPWM", MaxPWMEingeben, 700, &S::SE, &W::PwmSEWert},
        {"PWM start", PWMAnfangEingeben, 250, &S::AA, &W::PwmAnfangWert},
        {"PWM end", PWMEndeEingeben, 800, &S::AE, &W::PwmEndeWert},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        PwmTyp();
        Optionen.SchaltpunkteProgrammierbar = 1;
        kvxwriteZuruecksetzen();
        SensorRegister erwartet = Reg;
        Dialogantwort(QString::number(z.mm));
        z.setzer(0);
        EXPECT_NE(Reg.*z.reg, erwartet.*z.reg);
        EXPECT_LE(std::abs(int(Anzeige.*z.wert) - int(z.mm)), 1);
        EXPECT_EQ(Anzeige.*z.wert, DistanzAusRegister(Reg.*z.reg));
        erwartet.*z.reg = Reg.*z.reg;
        EXPECT_EQ(Reg, erwartet);
        EXPECT_TRUE(BoxTexte().isEmpty());
        EXPECT_TRUE(Tabelle.SequenzLaeuft);
    }
}

// minPWM with the switching points set by potentiometer: the question, and the point is
// programmed whatever the answer; only Yes changes the function mask.
TEST_F(Eingabe_, MinPwmAsksAboutThePotentiometerAndProgramsEitherWay)
{
    for (const platform::MsgAnswer antwort : {platform::MsgAnswer::No, platform::MsgAnswer::Yes}) {
        const bool ja = antwort == platform::MsgAnswer::Yes;
        SCOPED_TRACE(ja ? "Yes" : "No");
        PwmTyp();
        ASSERT_EQ(Optionen.SchaltpunkteProgrammierbar, 0);
        kvxwriteZuruecksetzen();
        boxen.clear();
        frage = antwort;
        const std::uint16_t fm = Reg.FM;
        const std::uint16_t sa = Reg.SA;
        MinPWMEingeben(300);
        EXPECT_EQ(BoxTexte(), QStringList{Poti});
        EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(Anzeige.PwmSAWert, DistanzAusRegister(Reg.SA));
        EXPECT_NE(Reg.SA, sa);
        EXPECT_TRUE(ProgrammierungGestartet());
        EXPECT_EQ(Optionen.SchaltpunkteProgrammierbar, ja ? 1 : 0);
        EXPECT_EQ(Reg.FM & 2, ja ? 2 : 0);
        if (!ja) {
            EXPECT_EQ(Reg.FM, fm);
        }
    }
}

// --- programming runs ---------------------------------------------------------------------------

// The reduced count: PR of pair 19 is all that changes, in the 23 frames of family N.
TEST_F(Eingabe_, ReducedCountIsProgrammed)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"));
    const auto vorher = Paare(s);
    s->clearRecords();
    Dialogantwort(QStringLiteral("37"));
    MittelwertRedEingeben(0);
    ASSERT_TRUE(ProgrammierungAbwarten());

    const auto w = Schreibrahmen(s);
    ASSERT_EQ(w.size(), 23u);
    EXPECT_EQ(w.back()[0], 0x98);
    EXPECT_EQ(w[17][0], 0xB3); // OE / PR
    EXPECT_EQ(w[17][2], 37);
    EXPECT_EQ(Geaendert(vorher, Paare(s)), (std::map<int, std::uint16_t>{{19, std::uint16_t((vorher[19] & 0xFF00) | 37)}}));
    EXPECT_FALSE(Pruefsummefehler());
    EXPECT_TRUE(form->Timer1->enabled());
}

// A new frequency of the PWM type: period, minimum and maximum duty (5 %, 95 %) in pairs
// 22 (F1), 23 (F2), 16 (OA, UK) and 24 (F4), nothing else.
TEST_F(Eingabe_, PwmFrequencyIsProgrammed)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("DA5"));
    ASSERT_EQ(Anzeige.PwmFrequenz, 5000);
    ASSERT_EQ(Anzeige.PwmMinProzent, 5);
    ASSERT_EQ(Anzeige.PwmMaxProzent, 95);
    const auto vorher = Paare(s);
    s->clearRecords();
    Dialogantwort(QStringLiteral("1000"));
    PWMFrequenzEingeben(0);
    EXPECT_FALSE(form->Timer1->enabled());
    ASSERT_TRUE(ProgrammierungAbwarten());

    EXPECT_EQ(Schreibrahmen(s).size(), 23u);
    const std::map<int, std::uint16_t> erwartet{
        {16, std::uint16_t(0 << 8 | 36)},
        {22, std::uint16_t((vorher[22] & 0xFF00) | 3)},
        {23, std::uint16_t(31 << 8 | (vorher[23] & 0xFF))},
        {24, std::uint16_t((vorher[24] & 0xFF00) | 43)},
    };
    EXPECT_EQ(Geaendert(vorher, Paare(s)), erwartet);
    EXPECT_FALSE(Pruefsummefehler());
    EXPECT_EQ(Anzeige.PwmFrequenz, 1000);
    EXPECT_TRUE(form->Timer1->enabled());
}

} // namespace
