// The polling cycle: measuring on and off, the live distance moving the object picture,
// the analogue, PWM and frequency outputs, the alignment gauge and the lamps, the edit
// fields that follow the sensor's potentiometers, a failed poll with its recovery or the
// program end, the menu lock and the ticks that must not poll. Demo types give exact
// distances; the sensor link's polls run against the simulated sensor on a pty.
#include "HauptformFixture.h"
#include "kvxwrite.h"
#include "ZbalertFenster.h"

using namespace kvx;
using namespace kvx::test;

namespace {

class Polling : public Hauptform {
protected:
    // The next demo tick gives exactly d.
    static void DemoAbstand(int d)
    {
        Zustand.DemoEntfernungWert = static_cast<std::uint16_t>(d - 10);
        Zustand.DemoRichtung = 1;
    }
    void Takt(int d)
    {
        DemoAbstand(d);
        form->Timer1Timer();
        ASSERT_EQ(Zustand.ZyklusAktiv, 0);
    }
};

const QString Endefrage = QStringLiteral(
    "T:Sie haben die Funktion \"Programm beenden\" gewählt.\rWollen Sie KELVARO wirklich beenden ?");

TEST_F(Polling, MeasuringOnAndOff)
{
    Demo("DL8200");
    EXPECT_EQ(Zustand.MessenAktiv, 0);
    EXPECT_TRUE(Sichtbar(form->fFehlermeldung));
    EXPECT_EQ(form->fFehlermeldung->text(), QStringLiteral(" ----   Messen Aus   ---- "));
    EXPECT_EQ(form->fFehlermeldung->y(), 35);
    // The build switched the timer on; its first tick finds measuring off and stops it.
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_EQ(form->Timer1->interval(), 500);
    const std::uint16_t vorher = Zustand.DemoEntfernungWert;
    form->Timer1Timer();
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_EQ(Zustand.DemoEntfernungWert, vorher);

    form->sbMeEin->click();
    EXPECT_EQ(Zustand.MessenAktiv, 1);
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_TRUE(form->sbMeEin->isChecked());
    EXPECT_FALSE(form->SbMeAus->isChecked());
    EXPECT_TRUE(Sichtbar(form->oObjekt));
    EXPECT_TRUE(Sichtbar(form->entFeld));
    EXPECT_FALSE(Sichtbar(form->fFehlermeldung));
    EXPECT_EQ(form->fFehlermeldung->text(), QStringLiteral("Kommunikation"));
    EXPECT_EQ(form->fFehlermeldung->y(), 5);

    const bool blinker = Sichtbar(form->Blinker);
    Takt(700);
    EXPECT_EQ(form->entFeld->text(), QStringLiteral("700 mm"));
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_NE(Sichtbar(form->Blinker), blinker); // it blinks once per tick

    form->SbMeAus->click();
    EXPECT_EQ(Zustand.MessenAktiv, 0);
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_FALSE(Sichtbar(form->oObjekt));
    EXPECT_FALSE(Sichtbar(form->entFeld));
    EXPECT_FALSE(Sichtbar(form->Blinker));
    EXPECT_TRUE(form->SbMeAus->isChecked());
}

TEST_F(Polling, TheTimerDrivesThePolls)
{
    Demo("DL8200");
    form->sbMeEin->click();
    const std::uint16_t vorher = Zustand.DemoEntfernungWert;
    Vergehen(1300); // 500 ms per tick
    EXPECT_GE(std::abs(Zustand.DemoEntfernungWert - vorher), 20);
    EXPECT_TRUE(form->Timer1->enabled());
}

// DL7400 has its range from 57 to 328 mm: 500 / 328 pixels per millimetre from x 70.
TEST_F(Polling, TheObjectPictureFollowsTheDistance)
{
    Demo("DL7400");
    form->sbMeEin->click();
    ASSERT_EQ(Anzeige.BereichEndeMM, 328);
    struct Fall {
        int d;
        QRect objekt; // the width stays the picture's own
        QPoint label;
    };
    const Fall faelle[] = {
        {100, {222, 14, 0, 62}, {172, 5}},
        {200, {375, 8, 0, 74}, {325, 5}},
        {300, {527, 2, 0, 86}, {477, 5}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.d);
        Takt(f.d);
        const QRect o = form->oObjekt->geometry();
        EXPECT_EQ(QRect(o.x(), o.y(), 0, o.height()), f.objekt);
        EXPECT_TRUE(Sichtbar(form->oObjekt));
        EXPECT_EQ(form->entFeld->pos(), f.label);
        EXPECT_EQ(form->entFeld->text(), QString::number(f.d) + QStringLiteral(" mm"));
    }
}

// From 1000 mm on the distance label stands 60 pixels left of the object, below 50.
TEST_F(Polling, DistanceLabelOfFourDigits)
{
    Demo("DL8120");
    form->sbMeEin->click();
    ASSERT_GT(Anzeige.BereichEndeMM, 1200);
    for (const auto& [d, abstand] : {std::pair{999, 50}, std::pair{1000, 60}}) {
        SCOPED_TRACE(d);
        Takt(d);
        EXPECT_EQ(form->entFeld->pos(), QPoint(form->oObjekt->x() - abstand, 5));
    }
}

TEST_F(Polling, DistanceAtTheBlindZoneShowsNoValue)
{
    Demo("DL8200");
    form->sbMeEin->click();
    Takt(Anzeige.BereichAnfangMM + 100);
    ASSERT_TRUE(Sichtbar(form->AnalogSymbol));
    Takt(Anzeige.BereichAnfangMM);
    EXPECT_EQ(form->entFeld->text(), QString());
    EXPECT_FALSE(Sichtbar(form->oObjekt));
    EXPECT_FALSE(Sichtbar(form->AnalogSymbol));
    EXPECT_EQ(form->anaFeld->text(), QString());
}

// An empty value field takes no room: it must not blank out a piece of the characteristic
// under it. After measuring off no marker stands frozen at the last reading.
TEST_F(Polling, EmptyValueFieldsLeaveTheCharacteristicWhole)
{
    Demo("DL8200");
    EXPECT_EQ(form->anaFeld->text(), QString());
    EXPECT_EQ(form->anaFeld->width(), 0);
    EXPECT_EQ(form->entFeld->width(), 0);
    form->sbMeEin->click();
    Takt(Anzeige.BereichAnfangMM + 100);
    EXPECT_GT(form->anaFeld->width(), 0);
    Takt(Anzeige.BereichAnfangMM);
    EXPECT_EQ(form->anaFeld->width(), 0);
    EXPECT_EQ(form->entFeld->width(), 0);
    Takt(Anzeige.BereichAnfangMM + 100);
    ASSERT_TRUE(Sichtbar(form->AnalogSymbol));
    form->SbMeAus->click();
    EXPECT_FALSE(Sichtbar(form->AnalogSymbol));
    EXPECT_EQ(form->anaFeld->width(), 0);
}

// The output marker stands only at a measured value: not after the first build (measuring
// is off then), nor after any rebuild while measuring is off.
TEST_F(Polling, NoOutputMarkerWhileMeasuringIsOff)
{
    for (const char* typ : {"DL8200", "DK200A", "DK200P"}) {
        SCOPED_TRACE(typ);
        Demo(typ);
        ASSERT_EQ(Zustand.MessenAktiv, 0);
        ASSERT_TRUE(Sichtbar(form->AnalogBMP));
        EXPECT_FALSE(Sichtbar(form->AnalogSymbol));
        form->Timer1Timer(); // the first tick finds measuring off
        EXPECT_FALSE(Sichtbar(form->AnalogSymbol));
        form->FormAufbauen(false);
        EXPECT_FALSE(Sichtbar(form->AnalogSymbol));

        form->sbMeEin->click();
        Takt(Anzeige.BereichAnfangMM + 100);
        EXPECT_TRUE(Sichtbar(form->AnalogSymbol));
        form->FormAufbauen(false);
        EXPECT_TRUE(Sichtbar(form->AnalogSymbol)); // a rebuild while measuring keeps it
        form->SbMeAus->click();
        form->FormAufbauen(true);
        EXPECT_FALSE(Sichtbar(form->AnalogSymbol));
        EXPECT_EQ(form->anaFeld->text(), QString());
        Neubeginn();
    }
}

TEST_F(Polling, AnalogueOutputValue)
{
    Demo("DL8200");
    form->sbMeEin->click();
    struct Fall {
        const char* name;
        bool spannung;
        bool fallend;
        bool vierBisZwanzig;
        int d;
        const char* text;
        int x; // the marker: DL8200's range ends at 1372 mm, 500 / 1372 pixels per mm from 70
    };
    // Analogue range 1000 .. 2000 mm.
    const Fall faelle[] = {
        {"4..20 rising at the start", false, false, true, 1000, " 4,0  mA", 434},
        {"4..20 rising at the end", false, false, true, 2000, "20,0  mA", 799},
        {"4..20 falling at the start", false, true, true, 1000, "20,0  mA", 434},
        {"4..20 falling at the end", false, true, true, 2000, " 4,0  mA", 799},
        {"4..20 below the range", false, false, true, 600, " 4,0  mA", 289},
        {"4..20 beyond the range", false, false, true, 2600, "20,0  mA", 1018},
        {"0..20 rising midway", false, false, false, 1500, "10,0  mA", 617},
        {"0..20 falling at the start", false, true, false, 1000, "20,0  mA", 434},
        {"0..20 rising at the start", false, false, false, 1000, "0,0   mA", 434},
        {"voltage 0.5 V", true, false, false, 1050, "0,5   V", 453},
        {"voltage 5.3 V", true, false, false, 1530, " 5,3  V", 628},
        {"voltage exactly 10 V", true, false, false, 2000, "10  V", 799},
        {"voltage falling at the end", true, true, false, 2000, "0,0   V", 799},
    };
    ASSERT_EQ(Anzeige.BereichEndeMM, 1372);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Anzeige.AAWert = 1000;
        Anzeige.AEWert = 2000;
        Optionen.Spannungsausgang = f.spannung;
        Optionen.KennlinieFallend = f.fallend;
        Optionen.Strom4bis20mA = f.vierBisZwanzig;
        Takt(f.d);
        EXPECT_EQ(form->anaFeld->text(), QString::fromUtf8(f.text));
        EXPECT_TRUE(Sichtbar(form->AnalogSymbol));
        EXPECT_EQ(form->AnalogSymbol->x(), f.x);
        EXPECT_EQ(form->anaFeld->pos(), QPoint(f.x - 50, 140));
        EXPECT_EQ(form->AAfeld->text(), QStringLiteral(" 1000 mm"));
        EXPECT_EQ(form->AEfeld->text(), QStringLiteral(" 2000 mm"));
    }
}

// An analogue range of no width has no value to show, and no division by zero.
TEST_F(Polling, AnalogueRangeOfNoWidth)
{
    Demo("DL8200");
    form->sbMeEin->click();
    Anzeige.AAWert = Anzeige.AEWert = 1000;
    for (int d : {900, 1000, 1100}) {
        SCOPED_TRACE(d);
        Takt(d);
        EXPECT_EQ(form->anaFeld->text(), QString());
        EXPECT_FALSE(Sichtbar(form->AnalogSymbol));
        EXPECT_EQ(form->entFeld->text(), QString::number(d) + QStringLiteral(" mm"));
    }
}

TEST_F(Polling, AnalogueValueText)
{
    struct Fall {
        Real wert;
        bool spannung;
        const char* text;
    };
    const Fall faelle[] = {
        {0.5L, true, "0,5 "},  {5.3L, true, " 5,3"},  {10.0L, true, "10"},     {9.96L, true, "10,0"},
        {20.0L, false, "20,0"}, {10.0L, false, "10,0"}, {4.0L, false, " 4,0"},  {0.04L, false, "0,0 "},
        {0.0L, true, "0,0 "},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TKVXFORM::AnalogwertText(f.wert, f.spannung), QString::fromUtf8(f.text))
            << double(f.wert) << (f.spannung ? " V" : " mA");
}

TEST_F(Polling, PwmDuty)
{
    Demo("DK200P");
    form->sbMeEin->click();
    ASSERT_EQ(Anzeige.PwmMinProzent, 5);
    ASSERT_EQ(Anzeige.PwmMaxProzent, 95);
    struct Fall {
        bool fallend;
        int d;
        const char* text;
    };
    // PWM from 400 to 800 mm: t = Round((d - 400) / 400 * 90).
    const Fall faelle[] = {
        {false, 300, " 5% "}, {false, 400, " 5% "}, {false, 600, " 50% "}, {false, 700, " 73% "},
        {false, 900, " 95% "}, {true, 300, " 95% "}, {true, 400, " 95% "}, {true, 600, " 50% "},
        {true, 900, " 5% "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(f.fallend ? "falling" : "rising").arg(f.d).toStdString());
        Anzeige.PwmSAWert = 400;
        Anzeige.PwmSEWert = 800;
        Optionen.KennlinieFallend = f.fallend;
        Takt(f.d);
        EXPECT_EQ(form->anaFeld->text(), QString::fromUtf8(f.text));
        EXPECT_TRUE(Sichtbar(form->AnalogSymbol));
        EXPECT_EQ(form->MinPedit->text(), QStringLiteral(" 400"));
        EXPECT_EQ(form->MaxPedit->text(), QStringLiteral(" 800"));
    }
    // A PWM range of no width shows no duty.
    Anzeige.PwmSEWert = 400;
    Takt(600);
    EXPECT_EQ(form->anaFeld->text(), QString());
    EXPECT_FALSE(Sichtbar(form->AnalogSymbol));
}

TEST_F(Polling, FrequencyOutput)
{
    Demo("DK400F");
    form->sbMeEin->click();
    ASSERT_EQ(TypDaten.Frequenzfaktor, 0.5L);
    for (int d : {151, 200, 255}) {
        SCOPED_TRACE(d);
        Takt(d);
        EXPECT_TRUE(Sichtbar(form->anaFeld));
        EXPECT_EQ(form->anaFeld->text(), QString::number(Round(0.5L * d)) + QStringLiteral(" Hz"));
        EXPECT_EQ(form->anaFeld->pos(), QPoint(form->entFeld->x(), 110));
    }
    Takt(Anzeige.BereichAnfangMM);
    EXPECT_FALSE(Sichtbar(form->anaFeld));
}

// The big display repeats the distance, "-----" at the blind zone, yellow while the
// switching lamp is lit.
TEST_F(Polling, BigDisplay)
{
    Demo("DK200S");
    form->sbMeEin->click();
    AnzeigeFormErzeugen();
    Zustand.GrosseAnzeigeAktiv = 1;
    Optionen.Schliesser = 1;
    Optionen.SchaltZustand = 1;
    Takt(700);
    ASSERT_NE(AnzeigeForm(), nullptr);
    EXPECT_EQ(AnzeigeForm()->EntAnzeige->text(), QStringLiteral("700 mm"));
    EXPECT_EQ(AnzeigeForm()->EntAnzeige->palette().color(QPalette::Window), QColor(Qt::yellow));
    Optionen.SchaltZustand = 0;
    Takt(Anzeige.BereichAnfangMM);
    EXPECT_EQ(AnzeigeForm()->EntAnzeige->text(), QStringLiteral("-----"));
    EXPECT_NE(AnzeigeForm()->EntAnzeige->palette().color(QPalette::Window), QColor(Qt::yellow));
}

TEST_F(Polling, AlignmentGauge)
{
    Demo("DK200S");
    form->sbMeEin->click();
    Reg.F3 = 77;
    Zustand.ArhGrob = 1;
    Takt(500);
    EXPECT_EQ(form->ARHAnzeige->maximum(), 255);
    EXPECT_EQ(form->ARHAnzeige->value(), 77);
    EXPECT_EQ(form->ARHLabel->text(), QStringLiteral("ARH : 77"));
    Zustand.ArhGrob = 0;
    Zustand.ArhFein = 1;
    Takt(600);
    EXPECT_EQ(form->ARHAnzeige->minimum(), Anzeige.BereichAnfangMM);
    EXPECT_EQ(form->ARHAnzeige->maximum(), Anzeige.BereichEndeMM);
    EXPECT_EQ(form->ARHAnzeige->value(), 600);
    EXPECT_EQ(form->ARHLabel->text(), QStringLiteral("ARH : 600"));
}

TEST_F(Polling, SwitchingLamp)
{
    Demo("DK200S");
    form->sbMeEin->click();
    struct Fall {
        const char* name;
        std::uint8_t schliesser;
        std::uint8_t zustand;
        std::uint16_t ausgaenge;
        bool leuchtet;
    };
    const Fall faelle[] = {
        {"normally open, switched", 1, 1, 1, true},
        {"normally open, idle", 1, 0, 1, false},
        {"normally closed, switched", 0, 1, 1, false},
        {"normally closed, idle", 0, 0, 1, true},
        {"no switching output", 0, 0, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Optionen.Schliesser = f.schliesser;
        Optionen.SchaltZustand = f.zustand;
        TypDaten.AnzahlSchaltausgaenge = f.ausgaenge;
        Takt(500);
        EXPECT_EQ(Sichtbar(form->schalt), f.leuchtet);
        EXPECT_FALSE(Sichtbar(form->sperr));
    }
}

// The user's typing is not overwritten on every tick: a field follows only a changed value.
TEST_F(Polling, EditFieldsFollowOnlyChangedValues)
{
    Demo("DL8200");
    form->sbMeEin->click();
    Takt(500);
    form->SAedit->setText(QStringLiteral(" 12"));
    form->AEedit->setText(QStringLiteral(" 34"));
    Takt(510);
    EXPECT_EQ(form->SAedit->text(), QStringLiteral(" 12"));
    EXPECT_EQ(form->AEedit->text(), QStringLiteral(" 34"));
    Anzeige.SAWert = 777;
    Anzeige.AEWert = 1111;
    Takt(520);
    EXPECT_EQ(form->SAedit->text(), QStringLiteral(" 777"));
    EXPECT_EQ(form->AEedit->text(), QStringLiteral(" 1111"));
    EXPECT_EQ(Letzte.LetzterSAWert, 777);
    EXPECT_EQ(form->saLI->x(), 353); // 70 + Round(777 × 500 / 1372)
    EXPECT_EQ(form->SAFeld->text(), QStringLiteral(" 777 mm"));
}

// A range end of 0 mm gives no scale: nothing is placed by it and nothing divides by it.
TEST_F(Polling, RangeEndOfZero)
{
    Demo("DL8200");
    form->sbMeEin->click();
    Anzeige.BereichEndeMM = 0;
    form->GrafikAufbauen();
    EXPECT_EQ(Massstab.PixelProMM, 0);
    EXPECT_EQ(Massstab.AnstiegProMM, 0);
    EXPECT_EQ(Massstab.WachstumProMM, 0);
    EXPECT_EQ(form->EBmarke->x(), 68);
    Takt(500);
    EXPECT_EQ(form->entFeld->text(), QStringLiteral("500 mm"));
    EXPECT_FALSE(Sichtbar(form->oObjekt));
    EXPECT_FALSE(Sichtbar(form->AnalogSymbol));
    EXPECT_EQ(form->anaFeld->text(), QString());
    EXPECT_EQ(form->oObjekt->geometry(), QRect(70, 20, form->oObjekt->width(), 50));
}

// --- against the sensor ----------------------------------------------------------------------

// CA8 (time factor 1) with EB 4095 and a blind zone of 100 mm (NB + SI + 130 counts
// less its correction 80 make 581 counts, 99.9 mm): the range ends at 804 mm.
TEST_F(Polling, LiveDistanceFromTheSensor)
{
    sim::SimSensor* s = SensorAn(1);
    s->setPair(4, 4095); // EB
    s->setPair(5, 0);    // SI
    s->setPair(6, 531);  // NB
    Starten();
    form->kCOM1->click();
    ASSERT_EQ(Zustand.HauptbildAktiv, 1);
    ASSERT_EQ(Anzeige.BereichAnfangMM, 100);
    ASSERT_EQ(Anzeige.BereichEndeMM, 804);
    form->sbMeEin->click();
    struct Fall {
        std::uint16_t ez;
        int mm;
        int x;
    };
    for (const Fall f : {Fall{1000, 272, 239}, Fall{2048, 452, 351}, Fall{3500, 702, 507}}) {
        SCOPED_TRACE(f.ez);
        s->setDistance(f.ez);
        s->clearRecords();
        form->Timer1Timer();
        EXPECT_EQ(form->entFeld->text(), QString::number(f.mm) + QStringLiteral(" mm"));
        EXPECT_EQ(form->oObjekt->x(), f.x);
        EXPECT_EQ(Rahmen(s, 0x60 + 3), 1);
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_EQ(Zustand.ZyklusAktiv, 0);
    }
    EXPECT_TRUE(boxen.size() == 1u); // only the notice after the connection
}

// A sensor 1 to 5 mm away measures like any other: its distance is no error status.
TEST_F(Polling, DistancesOfOneToFiveMillimetres)
{
    sim::SimSensor* s = SensorAn(1);
    s->setPair(4, 4095); // EB: 0.172 mm per count (time factor 1)
    Starten();
    form->kCOM1->click();
    ASSERT_EQ(Zustand.HauptbildAktiv, 1);
    // A blind zone the test takes down to 0 mm, so that these distances lie beyond it.
    Anzeige.BereichAnfangMM = 0;
    form->sbMeEin->click();
    boxen.clear();
    struct Fall {
        std::uint16_t ez;
        const char* text;
    };
    for (const Fall f : {Fall{6, "1 mm"}, Fall{17, "3 mm"}, Fall{29, "5 mm"}, Fall{35, "6 mm"}}) {
        SCOPED_TRACE(f.text);
        s->setDistance(f.ez);
        form->Timer1Timer();
        EXPECT_TRUE(boxen.empty()) << boxen.front().text.toStdString();
        EXPECT_EQ(form->entFeld->text(), QLatin1String(f.text));
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_EQ(Com.TypLesenFehler, 0);
        boxen.clear();
    }
}

// A failed poll asks OK/Cancel; OK identifies the sensor again, reads it once and rebuilds.
TEST_F(Polling, FailedPollRecovers)
{
    struct Fall {
        const char* name;
        sim::FaultRule fehler;
        const char* box;
    };
    const Fall faelle[] = {
        {"check byte", {3, sim::Fault::WrongCheck, 0x80, 1}, "T1:Prüfsummefehler"},
        {"silence", {3, sim::Fault::Silence, 0x80, 1}, "T2:Kommunikationsfehler PC-KELVARO"},
        {"wrong type", {3, sim::Fault::ErrorAnswer, 0x80, 1}, "T3:Falscher Typ oder kein Sensor vorhanden"},
        {"sensor missing", {3, sim::Fault::ErrorAnswer, 0x81, 1}, "T4:Sensor fehlt"},
        {"wrong echo", {3, sim::Fault::WrongEcho, 0x80, 1}, "T5:Sensor und Interface synchronisieren"},
    };
    sim::SimSensor* s = Verbinden(QStringLiteral("CA8"));
    form->sbMeEin->click();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        s->clearRecords();
        s->addFault(f.fehler);
        form->Timer1Timer();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].text, QString::fromUtf8(f.box));
        EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::OkCancel);
        EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Question);
        // The failed poll still checked pair 0; the recovery identified the sensor again
        // and read it once.
        EXPECT_EQ(Rahmen(s, 0x40), 2);
        EXPECT_EQ(Rahmen(s, 0x40 + 24), 1);
        EXPECT_TRUE(programmEnden.empty());
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_EQ(Zustand.ZyklusAktiv, 0);
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_FALSE(AlertForm()->isVisible());
        EXPECT_EQ(form->AngezeigteSeite(), QStringLiteral("Schaltausgang"));
        // The next poll shows the distance again.
        form->Timer1Timer();
        EXPECT_EQ(boxen.size(), 1u);
        EXPECT_FALSE(form->entFeld->text().isEmpty());
    }
}

// In debug mode the failed poll and its rebuild leave their lines in the log file, the
// error text as the edition gives it.
TEST_F(Polling, FailedPollIsLogged)
{
    sim::SimSensor* s = Verbinden(QStringLiteral("CA8"));
    form->sbMeEin->click();
    DebugDateiOeffnen();
    Zustand.DebugModus = 1;
    s->addFault({3, sim::Fault::ErrorAnswer, 0x81, 1});
    form->Timer1Timer();
    Zustand.DebugModus = 0;
    ZbdebugZuruecksetzen();
    QFile f(QStringLiteral("kvxdebug.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList zeilen = platform::splitAnsiLines(f.readAll());
    EXPECT_TRUE(zeilen.contains(QStringLiteral("timer fehler 4:Sensor fehlt")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("timer: FormAufbauen")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("kvxhaupt: -- Timer: 1500 --")));
}

// The recovery after a failed poll resumes polling only while measuring is on: switched
// off while its box was open, the sensor hears nothing more once the recovery is done.
TEST_F(Polling, RecoveryResumesPollingOnlyWhileMeasuring)
{
    struct Fall {
        const char* name;
        bool ausImDialog; // the user switches measuring off while the error box is open
    };
    for (const Fall f : {Fall{"measuring kept on", false}, Fall{"measuring switched off", true}}) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Verbinden(QStringLiteral("CA8"));
        form->sbMeEin->click();
        boxen.clear();
        s->clearRecords();
        s->addFault({3, sim::Fault::WrongCheck, 0x80, 1});
        platform::setMessageBoxAnswerer([this, aus = f.ausImDialog](const platform::MessageBoxRequest& r) {
            boxen.push_back(r);
            if (aus)
                form->SbMeAusClick();
            return platform::MsgAnswer::Ok;
        });
        form->Timer1Timer();
        ASSERT_EQ(BoxTexte(), QStringList{QStringLiteral("T1:Prüfsummefehler")});
        ASSERT_EQ(Rahmen(s, 0x40 + 24), 1); // the recovery read the sensor once
        s->clearRecords();
        // The ticks that follow on their own, at the type's 1500 ms.
        if (f.ausImDialog) {
            EXPECT_TRUE(WartenBis([this] { return !form->Timer1->enabled(); }));
            Vergehen(1800);
            EXPECT_TRUE(s->received().empty());
            EXPECT_FALSE(form->Timer1->enabled());
            EXPECT_EQ(form->fFehlermeldung->text(), QStringLiteral(" ----   Messen Aus   ---- "));
        } else {
            EXPECT_TRUE(WartenBis([s] { return Rahmen(s, 0x60 + 3) > 0; }));
            EXPECT_TRUE(form->Timer1->enabled());
        }
        EXPECT_EQ(Zustand.MessenAktiv, f.ausImDialog ? 0 : 1);
        EXPECT_EQ(boxen.size(), 1u);

        Neubeginn();
    }
}

TEST_F(Polling, CancelOffersTheProgramEnd)
{
    struct Fall {
        const char* name;
        platform::MsgAnswer antwort;
    };
    for (const Fall f : {Fall{"Yes ends", platform::MsgAnswer::Yes}, Fall{"No recovers", platform::MsgAnswer::No}}) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Verbinden(QStringLiteral("CA8"));
        ASSERT_TRUE(ResetDateiDa("RESNEU.TMP"));
        form->sbMeEin->click();
        boxen.clear();
        s->clearRecords();
        s->addFault({3, sim::Fault::WrongCheck, 0x80, 1});
        antworten = {platform::MsgAnswer::Cancel, f.antwort};
        form->Timer1Timer();
        ASSERT_EQ(boxen.size(), 2u);
        EXPECT_EQ(boxen[1].text, Endefrage);
        EXPECT_EQ(boxen[1].buttons, platform::MsgButtons::YesNo);
        const bool ende = f.antwort == platform::MsgAnswer::Yes;
        EXPECT_EQ(programmEnden, ende ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(Com.ComId == -1, ende);
        EXPECT_EQ(ResetDateiDa("RESNEU.TMP"), !ende);
        EXPECT_EQ(Rahmen(s, 0x40 + 24), ende ? 0 : 1); // the recovery's read-all
        EXPECT_TRUE(IniZeilen().isEmpty()); // this end writes no settings file
        Neubeginn();
    }
}

// A poll that gives neither a status nor a distance (a count that overflows the 16-bit
// millimetres) shows no box and acts on no answer kept from an earlier one.
TEST_F(Polling, PollWithoutDistanceOrStatus)
{
    sim::SimSensor* s = SensorAn(1);
    s->setPair(4, 40000); // EB: the largest counts give more than 32767 mm
    Starten();
    form->kCOM1->click();
    ASSERT_EQ(Zustand.HauptbildAktiv, 1);
    form->sbMeEin->click();
    s->setDistance(65535);
    form->Timer1Timer();
    EXPECT_EQ(boxen.size(), 1u);
    EXPECT_TRUE(programmEnden.empty());
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_EQ(Zustand.ZyklusAktiv, 0);
}

// --- ticks that do not poll ------------------------------------------------------------------

// A top-level menu pauses the polling until 5 s after its last opening: a second opening
// 1.5 s after the first holds it to about 6.5 s after the first.
TEST_F(Polling, MenuLockLastsFiveSecondsFromTheLastOpening)
{
    Demo("DL8200"); // polls every 500 ms
    form->sbMeEin->click();
    ASSERT_TRUE(form->Timer1->enabled());
    const std::uint16_t vorher = Zustand.DemoEntfernungWert;
    Stoppuhr uhr;
    emit form->M_BE->aboutToShow();
    uhr.start();
    EXPECT_EQ(Zustand.MenueSperre, 1);
    Vergehen(1500);
    EXPECT_EQ(Zustand.DemoEntfernungWert, vorher); // three ticks came and polled nothing
    emit form->M_HI->aboutToShow();
    const qint64 zweite = uhr.elapsed();
    ASSERT_TRUE(WartenBis([] { return Zustand.MenueSperre == 0; }, 10000));
    const qint64 frei = uhr.elapsed();
    EXPECT_EQ(Zustand.DemoEntfernungWert, vorher);
    // Qt may end a 5 s timer up to 5 % early; from the first opening it would end 1.5 s
    // before this bound.
    EXPECT_GE(frei - zweite, 4700);
    EXPECT_LT(frei - zweite, 8000);
    EXPECT_FALSE(form->SperrTimer->enabled());
    // The next tick polls again.
    EXPECT_TRUE(WartenBis([vorher] { return Zustand.DemoEntfernungWert != vorher; }));
}

TEST_F(Polling, TransferLockKeepsTicksOut)
{
    Demo("DL8200");
    form->sbMeEin->click();
    Zustand.SensorZugriffAktiv = 1;
    const std::uint16_t vorher = Zustand.DemoEntfernungWert;
    form->Timer1Timer();
    EXPECT_EQ(Zustand.DemoEntfernungWert, vorher);
    EXPECT_TRUE(programmEnden.empty());
}

// While the exit question is open a tick waits for the answer: it neither polls nor ends
// the program (test_ende.cpp answers the question).
TEST_F(Polling, TickDuringTheExitQuestionWaits)
{
    sim::SimSensor* s = Verbinden(QStringLiteral("CA8"));
    form->sbMeEin->click();
    s->clearRecords();
    Zustand.ProgrammEnde = 1;
    form->Timer1Timer();
    Vergehen(20);
    EXPECT_TRUE(programmEnden.empty());
    EXPECT_TRUE(Com.ComOffen);
    EXPECT_TRUE(s->received().empty());
    EXPECT_EQ(Zustand.ZyklusAktiv, 0);
}

TEST_F(Polling, StartPanelTicksDoNothing)
{
    Starten();
    Vergehen(250);
    EXPECT_EQ(Zustand.ErsterTakt, 0);
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_TRUE(boxen.empty());
    form->Timer1Timer();
    EXPECT_EQ(Zustand.Startphase, 1);
    EXPECT_TRUE(Sichtbar(form->HalloPanel));
}

// A change is programmed frame by frame on the main form's send timer: the sensor ends up
// holding it, the read-back finds no difference, and the transfer lock and Timer1 come back.
TEST_F(Polling, ProgrammingRunsOnTheSendTimer)
{
    sim::SimSensor* s = Verbinden(QStringLiteral("CA8"));
    boxen.clear();
    s->clearRecords();
    const std::uint16_t neuSA = static_cast<std::uint16_t>(Reg.SA + 7);
    Reg.SA = neuSA;
    RegisterSchreiben();
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 1);
    EXPECT_TRUE(form->SendeTimer->enabled());
    ASSERT_TRUE(WartenBis([] { return Zustand.SensorZugriffAktiv == 0; }, 20000));
    EXPECT_FALSE(form->SendeTimer->enabled());
    EXPECT_EQ(s->pair(2), neuSA);
    EXPECT_EQ(Reg.SA, neuSA);
    for (const auto& b : boxen)
        EXPECT_FALSE(b.text.startsWith(QStringLiteral("Pr\u00fcfsummefehler"))) << b.text.toStdString();
    // Writes first (0xA0 + pair ... last 0x80 + pair), then the read-back.
    ASSERT_FALSE(s->received().empty());
    EXPECT_EQ(s->received().front()[0] & 0xE0, 0xA0);
    EXPECT_GT(Rahmen(s, 0x80 + 24) + Rahmen(s, 0x80 + 19) + Rahmen(s, 0x80 + 16), 0);
}

} // namespace
