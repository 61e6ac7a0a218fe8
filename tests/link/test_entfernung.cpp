// Tests of the distance polls: the distance in millimetres from the simulated sensor,
// the frames each poll sends, the potentiometer points kept current, the state flags,
// a swapped sensor, failures kept apart from distances, and the demo movement.
#include "Hauptfenster.h"
#include "MessageBoxRequest.h"
#include "Programmzustand.h"
#include "Sensorlink.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxRS232.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

using namespace kvx;

namespace {


// LeseEntfernung returns 0 without reading when HauptbildAktiv is 0, so the main display has to
// count as shown. The link starts as good, so that a change of VerbindungOK in a test comes from
// the steps of that test.
class Entfernung : public test::Sensorlink {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so that the two flags set after it are what a test starts
        // with.
        Sensorlink::SetUp();
        Zustand.HauptbildAktiv = 1;
        Com.VerbindungOK = 1;
    }
};

// Adds the simulated sensor to these starting values: sim holds the pairs it answers with, records
// the frames it receives and spoils answers by rule. A test that needs no link, such as the demo
// movement, uses Entfernung directly.
class EntfernungLive : public test::AmSensor<Entfernung> {
protected:
    // A family-N sensor in the image and the simulator alike: CA8 with its pairs.
    void SensorN()
    {
        ASSERT_TRUE(sim.setType("CA8"));
        // Pair 0 carries BT in its high byte and SK in its low byte. The poll compares both with
        // the image, so they have to agree here, or the poll would end with status 4 for a changed
        // sensor.
        Reg.BT = sim.pair(0) >> 8;
        Reg.SK = sim.pair(0) & 0xFF;
        // The four points are copied from the pairs the simulator answers with, so the first poll
        // finds no moved potentiometer. A test that wants a moved point changes a pair after this
        // call.
        Reg.SA = sim.pair(2);
        Reg.SE = sim.pair(1);
        Reg.AA = sim.pair(11);
        Reg.AE = sim.pair(17);
        // With these three values a register r is shown as 40 + Round(2048 x r / 4095 x 0.172) mm,
        // so r = 2000 gives 40 + 172 = 212.
        Reg.EB = 2048;
        TypDaten.SensorFamilie = Familie::N;
        TypDaten.Zeitfaktor = 1.0L;
        Anzeige.BereichAnfangMM = 40;
        // Befehle() has to list the frames of the coming poll alone.
        sim.clearRecords();
    }
};

TEST_F(EntfernungLive, DistanceInMillimetres)
{
    // One reading: raw value EZ, scale EB, time factor K and range start BZ. For families A and N
    // the distance is BZ plus the rounded EB x EZ / 4095 x 0.172 x K. In the M18 case that is 2048
    // x 0.172 x 1.25 = 440.32, and 40 + 440 = 480.
    struct Fall {
        const char* name;
        const char* familie;
        Real K;
        std::uint16_t EB, EZ, BZ;
        std::int16_t mm;
    };
    const Fall faelle[] = {
        {"family A", "A", 1.0L, 4095, 1000, 100, 272},
        {"family N, M18", "N", 1.25L, 2048, 4095, 40, 480},
        {"family S at zero", "S", 1.0L, 0, 0, 0, 0},
        // Family S has neither EB nor the time factor in its distance.
        {"family S", "S", 1.25L, 77, 1000, 50, 222},
        // The sum is a signed 16-bit value: 180394 mm wraps negative and gives 0.
        {"wrapped negative", "A", 1.0L, 65535, 65535, 0, 0},
        {"wrapped positive", "N", 1.25L, 65535, 65535, 0, 28884},
        // 700 x 0.172 x 1.25 is 150.5 in exact arithmetic, a hair below in extended
        // precision: nothing is stored on the way, so it rounds down (a stored 40-bit
        // intermediate would give 151, as the display points do).
        {"M18, extended precision throughout", "N", 1.25L, 700, 4095, 0, 150},
    };
    // The simulator stays on one family for all cases. What selects the formula is SensorFamilie
    // in TypDaten, set for each case below.
    sim.setFamily('N');
    for (const auto& f : faelle) {
        // The flag changes the command byte for pair 3, 0x60 + 3 or 0x40 + 3, and must not change
        // the distance.
        for (const bool alle : {false, true}) {
            TypDaten.SensorFamilie = test::FamilieVon(f.familie);
            TypDaten.Zeitfaktor = f.K;
            Reg.EB = f.EB;
            Anzeige.BereichAnfangMM = f.BZ;
            sim.setDistance(f.EZ);
            sim.clearRecords();
            const Entfernungsmessung m = LeseEntfernungMessen(alle);
            EXPECT_EQ(m.Status, 0) << f.name;
            EXPECT_EQ(m.MM, f.mm) << f.name;
            EXPECT_EQ(Reg.EZ, f.EZ) << f.name;
            // Exactly one frame: the read is not repeated. The check is fatal because the next
            // line indexes that frame.
            ASSERT_EQ(sim.received().size(), 1u);
            EXPECT_EQ(sim.received()[0][0], alle ? 0x63 : 0x43) << f.name;
        }
    }
}

TEST_F(EntfernungLive, TheFirstGoodDistanceAfterAResynchronisationEndsTheNotice)
{
    TypDaten.SensorFamilie = Familie::N;
    // A scale of 4095 cancels the divisor, so 500 counts give 500 x 0.172 = 86 mm.
    Reg.EB = 4095;
    sim.setDistance(500);
    // The state that DispError leaves after status 5: link marked bad, polling off. The distance
    // read itself has to undo both, without a further call.
    Com.VerbindungOK = 0;
    fenster.timer1Ein = false;
    EXPECT_EQ(LeseEntfernung(false), 86);
    EXPECT_EQ(Com.VerbindungOK, 1);
    EXPECT_TRUE(fenster.timer1Ein); // RedAlertAus switches polling on

    // A failed read leaves both as they were.
    Com.VerbindungOK = 0;
    fenster.timer1Ein = false;
    // A marker the failed read must leave in place: the raw distance is stored after a good
    // answer, not after a garbled one.
    Reg.EZ = 1234;
    // The rule names the pair, the fault, the error byte, how many answers it spoils and the byte
    // count of a short answer. With a count of 1 a single read uses the rule up and the next one
    // succeeds; a count of -1 does not run out.
    sim.addFault({3, sim::Fault::WrongCheck, 0x80, 1, 3});
    // This 1 is the status of the wrong check byte, not a distance of 1 mm.
    EXPECT_EQ(LeseEntfernung(false), 1);
    EXPECT_EQ(Com.VerbindungOK, 0);
    EXPECT_FALSE(fenster.timer1Ein);
    EXPECT_EQ(Reg.EZ, 1234);
}

TEST_F(EntfernungLive, ThePollReadsWhatThePotentiometersCanMove)
{
    // The expected commands in order, each 0x60 plus the pair number: 0x62 and 0x61 are SA and SE,
    // 0x6B and 0x71 are AA and AE, 0x72 is FR with MW, 0x77 is F2 with F3, 0x63 is the distance.
    // The closing 0x40 is pair 0 with the base 0x40.
    struct Fall {
        const char* name;
        std::uint8_t schaltProg, analogProg, pwm, arhGrob;
        std::vector<std::uint8_t> befehle;
    };
    // PWM points are read when the sensor has the output and its switching points are set by
    // potentiometer. The ordinary switching step then reads SA and SE once more, hence 0x62, 0x61
    // twice. With programmable points HatPWMAusgang adds no read.
    const Fall faelle[] = {
        {"everything programmable", 1, 1, 0, 0, {0x72, 0x63, 0x40}},
        {"analogue by potentiometer", 1, 0, 0, 0, {0x6B, 0x71, 0x72, 0x63, 0x40}},
        {"analogue by potentiometer, coarse alignment aid", 1, 0, 0, 1, {0x6B, 0x71, 0x72, 0x77, 0x63, 0x40}},
        {"switching points by potentiometer", 0, 1, 0, 0, {0x62, 0x61, 0x72, 0x63, 0x40}},
        {"PWM points by potentiometer", 0, 0, 1, 0, {0x62, 0x61, 0x62, 0x61, 0x6B, 0x71, 0x72, 0x63, 0x40}},
        {"PWM with programmable points", 1, 1, 1, 0, {0x72, 0x63, 0x40}},
    };
    for (const auto& f : faelle) {
        // Each case starts from the same image and an empty record; the four flags set below
        // replace those of the case before.
        SensorN();
        Optionen.SchaltpunkteProgrammierbar = f.schaltProg;
        Optionen.AnalogProgrammierbar = f.analogProg;
        TypDaten.HatPWMAusgang = f.pwm;
        Zustand.ArhGrob = f.arhGrob;
        const Entfernungsmessung m = Entfernung16Messen();
        EXPECT_EQ(m.Status, 0) << f.name;
        // Callers of Entfernung16 take 1 to 5 for a status, so a usable distance has to lie above
        // 5.
        EXPECT_GT(m.MM, 5) << f.name;
        EXPECT_EQ(Befehle(), f.befehle) << f.name;
        EXPECT_FALSE(fenster.timer1Ein) << f.name << ": the polling cycle switches it on again";
    }
}

TEST_F(EntfernungLive, MovedPotentiometerPointsAreConvertedAgain)
{
    SensorN();
    Optionen.SchaltpunkteProgrammierbar = 0;
    Optionen.AnalogProgrammierbar = 0;
    TypDaten.HatPWMAusgang = 1;
    // The conversion cannot give 1 here, because each point lies at or above the range start of 40
    // mm. A field that still reads 1 was therefore not recomputed.
    Anzeige.SAWert = Anzeige.SEWert = Anzeige.AAWert = Anzeige.AEWert = 1;
    Anzeige.PwmSAWert = Anzeige.PwmSEWert = 1;

    // Unchanged registers: nothing is recomputed.
    ASSERT_EQ(Entfernung16Messen().Status, 0);
    EXPECT_EQ(Anzeige.SAWert, 1);
    EXPECT_EQ(Anzeige.AAWert, 1);
    EXPECT_EQ(Anzeige.PwmSAWert, 1);

    // Moves SA and AE, one point of each kind. The poll converts both partners when one of them
    // has moved, which is why the values for SE and AA change too although their registers did
    // not.
    sim.setPair(2, 1000);
    sim.setPair(17, 3000);
    ASSERT_EQ(Entfernung16Messen().Status, 0);
    EXPECT_EQ(Reg.SA, 1000);
    // 40 + Round(2048 x 1000 / 4095 x 0.172) = 40 + Round(86.02)
    EXPECT_EQ(Anzeige.PwmSAWert, 126);
    EXPECT_EQ(Anzeige.PwmSEWert, DistanzAusRegister(Reg.SE));
    // The switching step finds the registers read by the PWM step unchanged.
    EXPECT_EQ(Anzeige.SAWert, 1);
    EXPECT_EQ(Anzeige.AEWert, DistanzAusRegister(3000));
    EXPECT_EQ(Anzeige.AAWert, DistanzAusRegister(Reg.AA));

    // Without the PWM output the switching step is the first to see the new SE, so this time it
    // converts: SA from the 1000 stored by the poll before, giving 126, and SE from 2000.
    TypDaten.HatPWMAusgang = 0;
    sim.setPair(1, 2000);
    ASSERT_EQ(Entfernung16Messen().Status, 0);
    EXPECT_EQ(Anzeige.SAWert, 126);
    EXPECT_EQ(Anzeige.SEWert, DistanzAusRegister(2000));
}

TEST_F(EntfernungLive, PotentiometerPointsStoreTheirFractionLikeTheConversion)
{
    // The same register that the distance read rounds to 150 mm: a moved point rounds
    // its stored fraction to 151 mm, the value the conversion gives it too.
    SensorN();
    // These values have to follow SensorN, which writes its own time factor, scale and range
    // start.
    TypDaten.Zeitfaktor = 1.25L;
    Reg.EB = 700;
    Anzeige.BereichAnfangMM = 0;
    Optionen.SchaltpunkteProgrammierbar = 0;
    Optionen.AnalogProgrammierbar = 0;
    TypDaten.HatPWMAusgang = 1;
    // A register of 4095 cancels the divisor and leaves 700 x 0.172 x 1.25 = 150.5. Both pairs now
    // differ from the registers SensorN copied, so the poll sees moved points and converts them.
    sim.setPair(2, 4095);
    sim.setPair(11, 4095);
    ASSERT_EQ(Entfernung16Messen().Status, 0);
    EXPECT_EQ(Anzeige.PwmSAWert, 151);
    EXPECT_EQ(Anzeige.AAWert, 151);
    EXPECT_EQ(Anzeige.PwmSAWert, DistanzAusRegister(4095));
}

TEST_F(EntfernungLive, DebugLinesOfAFailedPoll)
{
    struct Fall {
        const char* name;
        std::uint8_t schaltProg, analogProg, pwm;
        int paar; // -1: no fault, pair 0 answers another type
        const char* memo;
        const char* log;
    };
    // The number at the end of a log text is the status of the read. A wrong check byte gives 1.
    // The changed type ends with 0, because pair 0 was read without error and just its content
    // differs. Spaces, as in "SE :1", are part of the compared text.
    const Fall faelle[] = {
        {"PWM SA", 0, 1, 1, 2, "-- fehl PWM SA --", "Ent16 Fehler PWM SA:1"},
        {"PWM SE", 0, 1, 1, 1, "-- fehl PWM SE --", "Ent16 Fehler PWM SE :1"},
        {"SA", 0, 1, 0, 2, "-- fehl SA --", "Ent16 Fehler SA:1"},
        {"SE", 0, 1, 0, 1, "-- fehl SE --", "Ent16 Fehler SE:1"},
        {"AA", 1, 0, 0, 11, "-- fehl AA --", "Ent16 Fehler AA:1"},
        {"AE", 1, 0, 0, 17, "-- fehl AE --", "Ent16 Fehler AE:1"},
        {"FR", 1, 1, 0, 18, "-- fehl FR --", "Ent16 Fehler FR:1"},
        {"distance", 1, 1, 0, 3, "-- fehl Ent --", "kvxlesen : Ent : Fehler beim Wert holen"},
        {"BTSK", 1, 1, 0, 0, "-- fehl BTSK --", "Ent16 Fehler BTSK:1"},
        {"type changed", 1, 1, 0, -1, "-- BTSK <> BTSK --", "Ent16 Fehler DUXO / Sensor Typ:0"},
    };
    Zustand.SpezialModus = 1;
    DebugDateiOeffnen();
    DebugFensterGezeigt();
    // The debug lines depend on this mode, which the two calls above switch on. Without it each
    // case would fail for the same reason, so the test stops here.
    ASSERT_EQ(Zustand.DebugModus, 1);
    for (const auto& f : faelle) {
        SensorN();
        // A rule left over from the case before could stop this poll at another step and produce
        // the wrong line.
        sim.clearFaults();
        // Both branches come after SensorN. A pair 0 changed before it would be copied into the
        // image, and the poll would find no difference.
        if (f.paar >= 0)
            sim.addFault({f.paar, sim::Fault::WrongCheck, 0x80, 1, 3});
        else
            sim.setPair(0, 0x1012);
        Optionen.SchaltpunkteProgrammierbar = f.schaltProg;
        Optionen.AnalogProgrammierbar = f.analogProg;
        TypDaten.HatPWMAusgang = f.pwm;
        // The memo is emptied for each case, the log file is not. The file check still belongs to
        // its case, because the ten log texts all differ.
        dienste.memo.clear();
        Entfernung16Messen();
        const QStringList memo = dienste.memo;
        ASSERT_FALSE(memo.isEmpty()) << f.name;
        EXPECT_EQ(memo.first(), "-- Ent16 --") << f.name;
        EXPECT_TRUE(memo.contains(f.memo)) << f.name << ": " << memo.join('|').toStdString();
        QFile datei("kvxdebug.txt");
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // Split at the line ends, the list is searched for whole lines, so a text with more
        // characters before or after it does not count.
        const QStringList zeilen = QString::fromLatin1(datei.readAll()).split("\r\n");
        EXPECT_TRUE(zeilen.contains("kvxLesen: Entfernung16")) << f.name;
        EXPECT_TRUE(zeilen.contains(f.log)) << f.name;
    }
    DebugFensterVerborgen();
}

TEST_F(EntfernungLive, StateFlagsAndLedsFromFR)
{
    struct Fall {
        std::uint8_t FR;
        std::uint8_t poti, sperr, schalt;
    };
    // FR is a bit field: 0x01 is the switching state, 0x02 the locked state, 0x40 the
    // potentiometer setting error. The order of the rows also shows that a flag is taken back:
    // 0x02 follows 0x01 and expects the switching state at 0 again.
    const Fall faelle[] = {{0x00, 0, 0, 0}, {0x01, 0, 0, 1}, {0x02, 0, 1, 0}, {0x40, 1, 0, 0}, {0xFF, 1, 1, 1}};
    for (const auto& f : faelle) {
        SensorN();
        Optionen.SchaltpunkteProgrammierbar = 1;
        Optionen.AnalogProgrammierbar = 1;
        // FR is the high byte of pair 18 and MW the low one, so an FR of 0x40 is answered as
        // 0x4007.
        sim.setPair(18, static_cast<std::uint16_t>(f.FR << 8 | 7));
        ASSERT_EQ(Entfernung16Messen().Status, 0) << int(f.FR);
        EXPECT_EQ(Reg.FR, f.FR);
        EXPECT_EQ(Reg.MW, 7);
        EXPECT_EQ(Optionen.PotiEinstellfehler, f.poti) << int(f.FR);
        EXPECT_EQ(Optionen.SperrZustand, f.sperr) << int(f.FR);
        EXPECT_EQ(Optionen.SchaltZustand, f.schalt) << int(f.FR);
        EXPECT_EQ(fenster.gesperrt, std::optional(f.sperr == 1)) << int(f.FR);
        EXPECT_EQ(fenster.geschaltet, std::optional(f.schalt == 1)) << int(f.FR);
    }
}

TEST_F(EntfernungLive, ASwappedSensorGivesFourAlthoughTheDistanceWasRead)
{
    SensorN();
    Optionen.SchaltpunkteProgrammierbar = 1;
    Optionen.AnalogProgrammierbar = 1;
    sim.setPair(0, 0x1012); // another SK behind the interface
    const Entfernungsmessung m = Entfernung16Messen();
    // All three reads succeeded. The 4 comes from comparing pair 0 with the image, which happens
    // after the distance has been read.
    EXPECT_EQ(m.Status, 4);
    EXPECT_EQ(Befehle(), (std::vector<std::uint8_t>{0x72, 0x63, 0x40}));
    // The new SK is stored although the poll reports 4, so one swap is reported once.
    EXPECT_EQ(Reg.SK, 0x12);
    // The next poll finds the new pair remembered and measures again.
    EXPECT_GT(Entfernung16(), 5);
}

TEST_F(EntfernungLive, AFailedTypeReadIsNoTypeChangeAtTheNextPoll)
{
    // A garbled or missing answer to pair 0 must not be taken for the sensor's BT and SK:
    // the next good poll would report a changed sensor that is not there.
    struct Fall {
        const char* name;
        sim::FaultRule fehler;
        std::uint8_t status;
    };
    const Fall faelle[] = {
        {"check byte", {0, sim::Fault::WrongCheck, 0x80, 1, 3}, 1},
        {"error answer", {0, sim::Fault::ErrorAnswer, 0x80, 1, 3}, 3},
        {"answer of another pair", {0, sim::Fault::WrongEcho, 0x80, 1, 3}, 5},
    };
    for (const auto& f : faelle) {
        SensorN();
        Optionen.SchaltpunkteProgrammierbar = 1;
        Optionen.AnalogProgrammierbar = 1;
        const std::uint16_t BT = Reg.BT;
        const std::uint16_t SK = Reg.SK;
        sim.addFault(f.fehler);
        EXPECT_EQ(Entfernung16Messen().Status, f.status) << f.name;
        EXPECT_EQ(Reg.BT, BT) << f.name;
        EXPECT_EQ(Reg.SK, SK) << f.name;
        // The rule was good for one answer, so pair 0 now answers properly. Had the failed read
        // stored its bytes, this poll would find BT or SK different and return 4.
        const Entfernungsmessung m = Entfernung16Messen();
        EXPECT_EQ(m.Status, 0) << f.name;
        EXPECT_GT(m.MM, 5) << f.name;
        boxen.clear();
    }
}

TEST_F(EntfernungLive, AFailedReadEndsThePollWithItsStatus)
{
    struct Fall {
        const char* name;
        int paar;
        sim::Fault fehler;
        std::uint8_t status;
        std::vector<std::uint8_t> befehle;
    };
    // Up to FR the first failure ends the poll, so after FR fails with 5 neither 0x63 nor 0x40 is
    // sent. From the distance on both remaining reads go out, and a failure of either one gives
    // the status.
    const Fall faelle[] = {
        {"SA fails: nothing after it", 2, sim::Fault::WrongCheck, 1, {0x62}},
        {"AE fails", 17, sim::Fault::ErrorAnswer, 3, {0x62, 0x61, 0x6B, 0x71}},
        {"FR fails", 18, sim::Fault::WrongEcho, 5, {0x62, 0x61, 0x6B, 0x71, 0x72}},
        // The distance failing does not skip pair 0.
        {"distance fails", 3, sim::Fault::WrongCheck, 1, {0x62, 0x61, 0x6B, 0x71, 0x72, 0x63, 0x40}},
        {"pair 0 fails after a good distance", 0, sim::Fault::ErrorAnswer, 3,
         {0x62, 0x61, 0x6B, 0x71, 0x72, 0x63, 0x40}},
    };
    for (const auto& f : faelle) {
        SensorN();
        sim.clearFaults();
        sim.addFault({f.paar, f.fehler, 0x80, 1, 3});
        Optionen.SchaltpunkteProgrammierbar = 0;
        Optionen.AnalogProgrammierbar = 0;
        const Entfernungsmessung m = Entfernung16Messen();
        EXPECT_EQ(m.Status, f.status) << f.name;
        // In the last case the distance was read well and is still withheld: a status other than 0
        // comes with MM at 0.
        EXPECT_EQ(m.MM, 0) << f.name;
        EXPECT_EQ(Befehle(), f.befehle) << f.name;
        // The same fault goes once more through Entfernung16, which returns a single number, here
        // the status. The rule is added anew because the first poll used it up.
        sim.clearFaults();
        SensorN();
        sim.addFault({f.paar, f.fehler, 0x80, 1, 3});
        EXPECT_EQ(Entfernung16(), f.status) << f.name;
        boxen.clear();
    }
}

TEST_F(EntfernungLive, StatusAndDistanceStayApart)
{
    // Family S, blind zone 0: 17 counts are 3 mm, which the callers' convention cannot
    // tell from status 3. The measurement keeps them apart.
    TypDaten.SensorFamilie = Familie::S;
    Optionen.SchaltpunkteProgrammierbar = 1;
    sim.setFamily('S');
    // 17 x 0.172 is 2.92, which rounds to 3.
    sim.setDistance(17);
    Entfernungsmessung m = Entfernung8Messen();
    EXPECT_EQ(m.Status, 0);
    EXPECT_EQ(m.MM, 3);

    // The error byte of the answer decides the status: 0x80 gives 3, the 0x85 further down gives
    // 4.
    sim.addFault({3, sim::Fault::ErrorAnswer, 0x80, 1, 3});
    m = Entfernung8Messen();
    EXPECT_EQ(m.Status, 3);
    EXPECT_EQ(m.MM, 0);

    // The callers' convention: above 5 a distance, 1 to 5 a status.
    Anzeige.BereichAnfangMM = 100;
    // The same 17 counts with the range start at 100: 100 + 3, clear of the status numbers.
    EXPECT_EQ(Entfernung8(), 103);
    sim.addFault({3, sim::Fault::ErrorAnswer, 0x85, 1, 3});
    EXPECT_EQ(Entfernung8(), 4);
}

TEST_F(EntfernungLive, FamilySPollKeepsThePotentiometerPointsCurrent)
{
    TypDaten.SensorFamilie = Familie::S;
    TypDaten.Zeitfaktor = 1.25L; // not used by family S
    sim.setFamily('S');
    sim.setPair(1, 200);
    sim.setPair(2, 100);
    sim.setDistance(1000);
    Reg.EB = 200;
    Reg.SA = 100;
    // One count below the 200 in pair 1, so SE counts as moved. SA equals its pair and is
    // converted along with it.
    Reg.SE = 199;
    Anzeige.BereichAnfangMM = 34;
    Anzeige.SAWert = 1;
    Optionen.SchaltpunkteProgrammierbar = 0;
    fenster.timer1Ein = false;
    EXPECT_EQ(Entfernung8(), 34 + 172);
    // Family S asks for the distance with 0x43 where the 16-bit poll uses 0x63, and it does not
    // read pair 0, so it makes no type comparison.
    EXPECT_EQ(Befehle(), (std::vector<std::uint8_t>{0x62, 0x61, 0x43}));
    // 34 + Round(100 x 200 / 255 x 0.172), 34 + Round(200 x 200 / 255 x 0.172)
    EXPECT_EQ(Anzeige.SAWert, 34 + 13);
    EXPECT_EQ(Anzeige.SEWert, 34 + 27);
    EXPECT_TRUE(fenster.timer1Ein);

    // The point reads are not examined: only the distance can fail the poll.
    sim.clearRecords();
    sim.addFault({2, sim::Fault::WrongCheck, 0x80, 1, 3});
    sim.addFault({1, sim::Fault::ErrorAnswer, 0x80, 1, 3});
    EXPECT_EQ(Entfernung8(), 206);
    EXPECT_EQ(Befehle(), (std::vector<std::uint8_t>{0x62, 0x61, 0x43}));

    sim.clearRecords();
    // Programmable points cannot be moved at the potentiometer, so the poll shrinks to the
    // distance.
    Optionen.SchaltpunkteProgrammierbar = 1;
    EXPECT_EQ(Entfernung8(), 206);
    EXPECT_EQ(Befehle(), (std::vector<std::uint8_t>{0x43}));
}

TEST_F(EntfernungLive, NothingIsReadWithoutTheMainDisplayOrInDemoMode)
{
    TypDaten.SensorFamilie = Familie::N;
    Zustand.HauptbildAktiv = 0;
    EXPECT_EQ(LeseEntfernung(true), 0);
    // The main display is switched on again so that the second 0 is due to demo mode alone.
    Zustand.HauptbildAktiv = 1;
    Zustand.DemoModus = 1;
    EXPECT_EQ(LeseEntfernung(true), 0);
    EXPECT_TRUE(sim.received().empty());
}

TEST_F(Entfernung, DemoDistanceRunsBackAndForth)
{
    Anzeige.BereichEndeMM = 300;
    Anzeige.BereichAnfangMM = 60;
    struct Fall {
        const char* name;
        std::uint16_t wert;
        std::uint8_t richtung;
        std::uint16_t neu;
        std::uint8_t richtungNeu;
    };
    // A range of 60 to 300 with margins of 50 puts the limits at 110 and 250. The step of 10 is
    // made first and the new value tested afterwards: 250 + 10 = 260 lies above 250 and turns, 240
    // + 10 = 250 does not. Below, 110 - 10 = 100 turns upwards.
    const Fall faelle[] = {
        {"rising past the upper margin turns down", 250, 1, 260, 0},
        {"falling past the lower margin turns up", 110, 0, 100, 1},
        {"rising inside", 200, 1, 210, 1},
        {"falling inside", 200, 0, 190, 0},
        {"exactly at the upper margin keeps rising", 240, 1, 250, 1},
    };
    for (const auto& f : faelle) {
        Zustand.DemoEntfernungWert = f.wert;
        Zustand.DemoRichtung = f.richtung;
        EXPECT_EQ(DemoEntfernung(), f.neu) << f.name;
        EXPECT_EQ(Zustand.DemoEntfernungWert, f.neu) << f.name;
        EXPECT_EQ(Zustand.DemoRichtung, f.richtungNeu) << f.name;
    }

    // A whole run stays between 50 mm inside both ends, in steps of 10 mm.
    Zustand.DemoEntfernungWert = 110;
    Zustand.DemoRichtung = 1;
    std::uint16_t vorher = 110;
    int schritt = 10;
    int wenden = 0;
    // The direction changes after a limit is passed, so the movement reaches 100 and 260, one step
    // beyond the limits. One way takes 16 steps, so 200 calls give 12 turns.
    for (int i = 0; i < 200; ++i) {
        const std::uint16_t d = DemoEntfernung();
        EXPECT_GE(d, 100);
        EXPECT_LE(d, 260);
        const int neu = int(d) - int(vorher);
        EXPECT_EQ(std::abs(neu), 10);
        if (neu != schritt)
            ++wenden;
        schritt = neu;
        vorher = d;
    }
    EXPECT_GT(wenden, 10);

    // In a range too short for both margins the lower test wins: it keeps rising.
    Anzeige.BereichEndeMM = 100;
    Anzeige.BereichAnfangMM = 60;
    Zustand.DemoEntfernungWert = 90;
    Zustand.DemoRichtung = 1;
    // 90 + 10 = 100 lies above the upper limit of 100 - 50 = 50 and also below the lower limit of
    // 60 + 50 = 110. Both tests apply, and the direction set by the lower one stays.
    DemoEntfernung();
    EXPECT_EQ(Zustand.DemoRichtung, 1);
}

} // namespace
