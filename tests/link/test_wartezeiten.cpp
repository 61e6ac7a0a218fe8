// Tests of the waits the sensor relies on, through the real serial layer against the
// simulated sensor: each wait shows as the gap between the times at which the sensor got
// the frames around it (or the moment a notice came up or a routine returned). The lower
// bounds pin the waits; the upper bounds are loose, so that a loaded machine does not fail
// them, and only catch a wait gone far too long.
#include "EventPump.h"
#include "MessageBoxRequest.h"
#include "ProgramExit.h"
#include "Programmzustand.h"
#include "Sensorlink.h"
#include "Uhr.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxRS232.h"
#include "kvxwrite.h"

#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace kvx;
using sim::Clock;
using sim::Fault;
using sim::FaultRule;

namespace {

// What happened when: the frames as the sensor got them, named by their command byte in
// hex and, from the second on, the number of the repetition ("40", "40#2"), and marks the
// scenario sets itself.
using Zeiten = std::map<std::string, Clock::time_point>;

// Records the moment the busy notice comes up.
// The window side that notes when the busy notice is first shown.
class ZeigenMerker : public test::DienstfensterRecorder {
public:
    explicit ZeigenMerker(Zeiten& z) : zeiten_(z) {}
    void HinweisZeigen(const QString& text) override
    {
        if (!zeiten_.count("Kontrolle"))
            zeiten_["Kontrolle"] = Clock::now();
        DienstfensterRecorder::HinweisZeigen(text);
    }

private:
    Zeiten& zeiten_;
};

class WartezeitenTest : public test::AmSensor<> {
protected:
    // The waits the sensor gets, on the steady clock.
    const test::EchteZeit echt;

    void SetUp() override
    {
        AmSensor::SetUp();
        ASSERT_TRUE(sim.setType(QStringLiteral("CA8"))); // family N: every pair
        Com.ComOffen = 1;
    }

    // The frames the sensor got so far, by name, into z.
    void RahmenZeiten(Zeiten& z) const
    {
        std::map<int, int> anzahl;
        for (std::size_t i = 0; i < sim.received().size(); ++i) {
            const int befehl = sim.received()[i][0];
            const int n = ++anzahl[befehl];
            std::string name = HexText(static_cast<std::uint16_t>(befehl)).toStdString();
            if (n > 1)
                name += "#" + std::to_string(n);
            z.emplace(name, sim.receivedTimes()[i]);
        }
    }

    std::uint8_t Lesen(std::uint8_t befehl)
    {
        std::uint8_t b = befehl, d1 = 0, d2 = 0, st = 0xEE;
        WertVonDUXOHolen(b, d1, d2, st);
        return st;
    }

public:
    // The scenarios; the table of the test names them.

    // On the start panel the interface answers "sensor missing" once: 0x40, 0x9F and the
    // retry 0x40, then GA/KA 0x6C and TL/F1 0x56 of family N.
    Zeiten Identifikation()
    {
        Zeiten z;
        sim.addFault(FaultRule{0, Fault::ErrorAnswer, 0x81, 1});
        Zustand.Startphase = 1;
        EXPECT_EQ(LeseDUXOSensorTyp(), 0);
        z["zurueck"] = Clock::now();
        RahmenZeiten(z);
        return z;
    }

    // A whole programming of family N, its send steps taken at once one after the other:
    // the last write 0x98, then the read-back from 0x60 on.
    Zeiten Programmierung()
    {
        Zustand.Startphase = 0;
        EXPECT_EQ(LeseDUXOSensorTyp(), 0);
        EXPECT_TRUE(LeseAlleRegister16n());
        sim.clearRecords();
        RegisterSchreiben();
        int schritte = 0;
        while (RegisterSenden() && ++schritte < 40)
            platform::waitForEvents(1); // the sensor takes each frame when it is sent
        EXPECT_EQ(schritte, 22);
        EXPECT_TRUE(boxen.empty()); // the read-back matched
        Zeiten z;
        RahmenZeiten(z);
        return z;
    }

    // The alignment aid's TE/F4 write 0x98, the notice "Kontrolle", the read 0x58.
    Zeiten TEF4()
    {
        Zeiten z;
        ZeigenMerker merker(z);
        merker.antwort = dienste.antwort;
        DienstfensterSetzen(&merker);
        Reg.TE = 0x12;
        Reg.F4 = 0x34;
        TEF4Programmieren();
        DienstfensterSetzen(&dienste);
        EXPECT_TRUE(boxen.empty());
        RahmenZeiten(z);
        return z;
    }

    // Three transactions: 0x42 answered, 0x41 met by silence until the poll budget is
    // spent, 0x43 answered.
    Zeiten Transaktionen()
    {
        sim.addFault(FaultRule{1, Fault::Silence, 0x80, 1});
        EXPECT_EQ(Lesen(0x42), StatusOK);
        EXPECT_EQ(Lesen(0x41), StatusTimeout);
        EXPECT_EQ(Lesen(0x43), StatusOK);
        Zeiten z;
        RahmenZeiten(z);
        return z;
    }
};

TEST_F(WartezeitenTest, WaitsBetweenTheFrames)
{
    // Every Warte(n) lasts more than n - 1 ms (the tick changes on whole milliseconds), a
    // transaction more than its 10 ms pause less one tick, the poll budget 2000 tick
    // changes; the lower bounds add these up. Upper bound: twice the nominal time + 250 ms.
    struct Wartezeit {
        const char* name;
        Zeiten (WartezeitenTest::*szenario)();
        const char* von;
        const char* bis;
        double nominal; // ms
        double mindestens; // ms
    };
    const Wartezeit zeilen[] = {
        {"500 ms after the resynchronisation 0x9F", &WartezeitenTest::Identifikation, "9F", "40#2", 500, 499},
        {"transaction and 700 ms before the output registers", &WartezeitenTest::Identifikation, "40#2", "6C", 711, 708},
        {"transaction and 500 ms at the end of the identification", &WartezeitenTest::Identifikation, "56", "zurueck", 511, 508},
        {"1000 ms after the last write before the check", &WartezeitenTest::Programmierung, "98", "60", 1000, 999},
        {"transaction and 1000 ms after pair 0 of the read-back", &WartezeitenTest::Programmierung, "60", "61", 1011, 1008},
        {"1000 ms are not repeated after pair 1", &WartezeitenTest::Programmierung, "61", "62", 11, 9},
        {"500 ms after the TE/F4 write", &WartezeitenTest::TEF4, "98", "Kontrolle", 500, 499},
        {"1500 ms of the notice before the TE/F4 read-back", &WartezeitenTest::TEF4, "Kontrolle", "58", 1500, 1499},
        {"10 ms pause of a transaction", &WartezeitenTest::Transaktionen, "42", "41", 11, 9},
        {"pause and 2000 polls of a silent sensor", &WartezeitenTest::Transaktionen, "41", "43", 2011, 2008},
    };

    // Each scenario runs once; its rows read its times.
    std::vector<std::pair<Zeiten (WartezeitenTest::*)(), Zeiten>> gelaufen;
    for (const Wartezeit& w : zeilen) {
        SCOPED_TRACE(w.name);
        auto it = std::find_if(gelaufen.begin(), gelaufen.end(),
                               [&](const auto& g) { return g.first == w.szenario; });
        if (it == gelaufen.end()) {
            gelaufen.emplace_back(w.szenario, (this->*w.szenario)());
            it = gelaufen.end() - 1;
            sim.clearFaults();
            sim.clearRecords();
        }
        const Zeiten& z = it->second;
        ASSERT_TRUE(z.count(w.von)) << w.von;
        ASSERT_TRUE(z.count(w.bis)) << w.bis;
        const double ms = std::chrono::duration<double, std::milli>(z.at(w.bis) - z.at(w.von)).count();
        // A frame's time is taken when the simulator reads it in the event loop, which can
        // be a little later for the first frame of a pair than for the second: 2 ms of slack.
        EXPECT_GE(ms, w.mindestens - 2);
        EXPECT_LE(ms, 2 * w.nominal + 250);
    }
}

} // namespace
