// Tests of the connection sequences without any window: a sensor found on its port and read
// whole with its reset file; the port that does not open, a failed type read and a
// read-all given up after its tries, each with the step and status it ended with; the PLC
// bridge of a series-4 interface and the way back with its resynchronisation, given up
// as a connection is. The sensor is simulated behind COM1.
#include "Sensorlink.h"
#include "SensorAnCom.h"

#include "DosPath.h"
#include "Programmzustand.h"
#include "kvxLesen.h"
#include "kvxRS232.h"
#include "kvxVerbindung.h"

#include <QFileInfo>
#include <QtCore/qtestsupport_core.h>

#include <algorithm>

using namespace kvx;

namespace {

// The read-all of family N: pairs 0 to 24 without 3, the last single.
std::vector<std::uint8_t> LeseAlleN()
{
    std::vector<std::uint8_t> b;
    for (std::uint8_t p : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 11, 17, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23})
        b.push_back(static_cast<std::uint8_t>(0x60 + p));
    b.push_back(0x40 + 24);
    return b;
}

// The type read of family N: pair 0 alone, then GA/KA announcing TL/F1 as the last.
const std::vector<std::uint8_t> TypLesenN = {0x40, 0x6C, 0x56};

class Verbindung : public test::Sensorlink {
protected:
    void TearDown() override
    {
        ComSchliessen();
        sim.stop();
        qunsetenv("KVX_COM1");
        Sensorlink::TearDown();
    }

    // The simulator playing `typ` behind COM1, with the interface of BT as given.
    void SensorHinterCom1(const char* typ, std::uint8_t bt = 16)
    {
        ASSERT_TRUE(test::SensorAnCom(sim, 1, QString::fromLatin1(typ)));
        sim.setOutputCode(bt);
    }

    std::vector<std::uint8_t> Befehle() const
    {
        std::vector<std::uint8_t> b;
        for (const auto& f : sim.received())
            b.push_back(f[0]);
        return b;
    }

    long Anzahl(std::uint8_t befehl) const
    {
        const auto b = Befehle();
        return std::count(b.begin(), b.end(), befehl);
    }

    static bool ResetDateiDa() { return QFileInfo::exists(platform::onDriveC(QStringLiteral("RESNEU.TMP"))); }

    sim::SimSensor sim;
};

std::vector<std::uint8_t> Folge(std::initializer_list<std::vector<std::uint8_t>> teile)
{
    std::vector<std::uint8_t> f;
    for (const auto& t : teile)
        f.insert(f.end(), t.begin(), t.end());
    return f;
}

TEST_F(Verbindung, APortButtonConnectsReadsAllAndWritesTheResetFile)
{
    SensorHinterCom1("CA8");
    const Verbindungsergebnis e = SensorVerbinden(1);
    EXPECT_TRUE(e.Verbunden());
    EXPECT_EQ(e.Status, 0);
    EXPECT_EQ(Befehle(), Folge({TypLesenN, LeseAlleN()}));
    EXPECT_EQ(TypDaten.SensorTypCode, QStringLiteral("CA8"));
    EXPECT_GE(Com.ComId, 0) << "the connection holds the port";
    EXPECT_TRUE(ResetDateiDa());
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    EXPECT_TRUE(boxen.empty());
}

// Where a connection stops, and with which status: the caller's notice and its close of
// the port follow from these alone.
TEST_F(Verbindung, AFailedConnectionEndsWithItsStepAndStatus)
{
    struct Fall {
        const char* name;
        sim::FaultRule fehler;
        Verbindungsschritt schritt;
        std::int16_t status;
        long typLesen;  // requests of pair 0 alone (0x40), the type read's
        long leseAlle5; // requests of pair 5 in a read-all (0x65)
    };
    const Fall faelle[] = {
        {"no answer to the type", {0, sim::Fault::Silence}, Verbindungsschritt::TypLesen, StatusTimeout, 1, 0},
        {"wrong type", {0, sim::Fault::ErrorAnswer, 0x80}, Verbindungsschritt::TypLesen, StatusFalscherTyp, 1, 0},
        {"read-all, check byte every try", {5, sim::Fault::WrongCheck}, Verbindungsschritt::AlleLesen,
         StatusPruefsumme, 1, LeseAlleVersuche},
        {"read-all, silence every try", {5, sim::Fault::Silence}, Verbindungsschritt::AlleLesen, StatusTimeout, 1,
         LeseAlleVersuche},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SensorHinterCom1("CA8");
        sim.addFault(f.fehler);
        QFile::remove(platform::onDriveC(QStringLiteral("RESNEU.TMP")));

        const Verbindungsergebnis e = SensorVerbinden(1);
        EXPECT_EQ(e.Schritt, f.schritt);
        EXPECT_EQ(e.Status, f.status);
        EXPECT_EQ(Anzahl(0x40), f.typLesen);
        EXPECT_EQ(Anzahl(0x65), f.leseAlle5);
        EXPECT_GE(Com.ComId, 0) << "left open for the caller's notice";
        EXPECT_FALSE(ResetDateiDa());

        ComSchliessen();
        sim.stop();
        sim.clearFaults();
        sim.clearRecords();
        boxen.clear();
        Zustand.SensorZugriffAktiv = 0;
        Com.TypLesenFehler = 0;
    }
}

// A read-all that succeeds at its last try connects.
TEST_F(Verbindung, TheReadAllRecoversWithinItsTries)
{
    SensorHinterCom1("CA8");
    sim.addFault({5, sim::Fault::WrongCheck, 0x80, LeseAlleVersuche - 1});
    EXPECT_TRUE(SensorVerbinden(1).Verbunden());
    EXPECT_EQ(Anzahl(0x65), LeseAlleVersuche);
    EXPECT_TRUE(ResetDateiDa());
}

TEST_F(Verbindung, APortThatDoesNotOpenIsClosedAtOnce)
{
    qputenv("KVX_COM1", QByteArray("/nonexistent/kvx-tty"));
    const Verbindungsergebnis e = SensorVerbinden(1);
    EXPECT_EQ(e.Schritt, Verbindungsschritt::PortOeffnen);
    EXPECT_LT(e.Status, 0);
    EXPECT_EQ(Com.ComId, -1);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, QStringLiteral("OPEN Error : COM1 not ready !"));
    EXPECT_FALSE(ResetDateiDa());
}

// The search of the start panel: the port opened and the type read, nothing more.
TEST_F(Verbindung, TheSearchReadsOnlyTheType)
{
    SensorHinterCom1("CA8");
    EXPECT_TRUE(SensorSuchen(1).Verbunden());
    EXPECT_EQ(Befehle(), TypLesenN);
    EXPECT_FALSE(ResetDateiDa());
    // The read-all takes over the transfer the type read handed on.
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 1);
    EXPECT_TRUE(SensorUebernehmen().Verbunden());
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    EXPECT_TRUE(ResetDateiDa());
}

// --- PLC bridge -----------------------------------------------------------------------------

class Bruecke : public Verbindung {
protected:
    // A CA8 connected through an interface of the series BT gives.
    void Verbunden(std::uint8_t bt)
    {
        SensorHinterCom1("CA8", bt);
        ASSERT_TRUE(SensorVerbinden(1).Verbunden());
        sim.clearRecords();
    }
};

TEST_F(Bruecke, ASeries4InterfaceIsBridged)
{
    Verbunden(144);
    ASSERT_EQ(TypDaten.SensorSerie, 4);
    EXPECT_TRUE(InterfaceUeberbrueckenSenden());
    // The command is sent and not answered: the simulator has it once the line delivered it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !sim.received().empty(); }, 2000));
    EXPECT_EQ(sim.received(), (std::vector<sim::Frame>{{0x9F, 0xFF, 0xFF, 0x9F}}));
    EXPECT_TRUE(sim.plcBridge());
}

// A series-3 interface switches without a command either way.
TEST_F(Bruecke, ASeries3InterfaceNeedsNoCommand)
{
    Verbunden(16);
    ASSERT_EQ(TypDaten.SensorSerie, 3);
    EXPECT_FALSE(InterfaceUeberbrueckenSenden());
    EXPECT_TRUE(sim.received().empty());
    EXPECT_TRUE(InterfaceZurueckholen().Verbunden());
    EXPECT_TRUE(sim.received().empty());
    EXPECT_TRUE(fenster.aufrufe.filter(QStringLiteral("Synchronisierung")).isEmpty());
}

TEST_F(Bruecke, TheReturnResynchronisesAndReadsAll)
{
    Verbunden(144);
    ASSERT_TRUE(InterfaceUeberbrueckenSenden());
    // The bridge command goes unanswered: the simulator has it once the line delivered it,
    // and only then do the records start anew.
    ASSERT_TRUE(QTest::qWaitFor([this] { return sim.plcBridge(); }, 2000));
    sim.clearRecords();
    fenster.aufrufe.clear();

    const Verbindungsergebnis e = InterfaceZurueckholen();
    EXPECT_TRUE(e.Verbunden());
    EXPECT_FALSE(sim.plcBridge());
    ASSERT_FALSE(sim.received().empty());
    EXPECT_EQ(sim.received().front(), (sim::Frame{0x9F, 0x00, 0x00, 0x9F}));
    EXPECT_EQ(Befehle(), Folge({{0x9F}, TypLesenN, LeseAlleN()}));
    // Told before the command and again after the type read.
    EXPECT_EQ(fenster.aufrufe.filter(QStringLiteral("Synchronisierung")).size(), 2);
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
}

// A sensor that stops answering behind the bridge: the return ends with the step and
// status of the failed read (the read-all after the tries of a connection), and the type
// data are those of the bridged sensor again for the next try, also where the failed
// type read had cleared them.
TEST_F(Bruecke, AGivenUpReturnKeepsTheBridgedSensorsType)
{
    struct Fall {
        const char* name;
        sim::FaultRule fehler;
        Verbindungsschritt schritt;
        long leseAlle1; // requests of pair 1 in a read-all (0x61)
    };
    const Fall faelle[] = {
        {"type read", {0, sim::Fault::Silence}, Verbindungsschritt::TypLesen, 0},
        {"read-all", {1, sim::Fault::Silence}, Verbindungsschritt::AlleLesen, LeseAlleVersuche},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Verbunden(144);
        ASSERT_TRUE(InterfaceUeberbrueckenSenden());
        ASSERT_TRUE(QTest::qWaitFor([this] { return sim.plcBridge(); }, 2000));
        sim.clearRecords();
        const SensorTypDaten vorher = TypDaten;
        sim.addFault(f.fehler);

        const Verbindungsergebnis e = InterfaceZurueckholen();
        EXPECT_EQ(e.Schritt, f.schritt);
        EXPECT_EQ(e.Status, StatusTimeout);
        EXPECT_EQ(Anzahl(0x61), f.leseAlle1);
        EXPECT_EQ(TypDaten.SensorSerie, 4);
        EXPECT_EQ(TypDaten.SensorTypCode, vorher.SensorTypCode);
        EXPECT_EQ(TypDaten.SensorFamilie, vorher.SensorFamilie);

        ComSchliessen();
        sim.stop();
        sim.clearFaults();
        Zustand.SensorZugriffAktiv = 0;
        Com.TypLesenFehler = 0;
    }
}

} // namespace
