// The fixture of the option toggles' suites: the value setters' fixture (the main form,
// the simulated sensor on a pseudo-terminal, the programming sequence reset around each
// test), with the questions answered in the order a test scripts them, then by `frage`.
#pragma once

#include "SetzerFixture.h"

#include "kvxAnzeige.h"

namespace kvx::test {

// The simulated sensor's option registers: FM in the low byte of pair 14, GA in the high
// byte of pair 12 (families A and N), KA in its low byte (family N).
inline void FMSetzen(sim::SimSensor& s, std::uint8_t fm)
{
    s.setPair(14, std::uint16_t((s.pair(14) & 0xFF00) | fm));
}
inline void GASetzen(sim::SimSensor& s, std::uint8_t ga)
{
    s.setPair(12, std::uint16_t((s.pair(12) & 0x00FF) | ga << 8));
}
inline void KASetzen(sim::SimSensor& s, std::uint8_t ka)
{
    s.setPair(12, std::uint16_t((s.pair(12) & 0xFF00) | ka));
}

class Umschalter : public Setzer {
protected:
    void SetUp() override
    {
        Setzer::SetUp();
        platform::setMessageBoxAnswerer([this](const platform::MessageBoxRequest& r) {
            boxen.push_back(r);
            if (beiFrage)
                beiFrage(r);
            if (r.buttons != platform::MsgButtons::YesNo)
                return platform::MsgAnswer::Ok;
            if (antworten.empty())
                return frage;
            const platform::MsgAnswer a = antworten.front();
            antworten.pop_front();
            return a;
        });
    }

    void TearDown() override
    {
        beiFrage = {};
        Setzer::TearDown();
    }

    // The questions asked, in order (the other boxes left out).
    QStringList Fragen() const
    {
        QStringList t;
        for (const auto& b : boxen)
            if (b.buttons == platform::MsgButtons::YesNo)
                t << b.text;
        return t;
    }

    // A fresh form connected to the simulated sensor of that type, whose registers
    // `einrichten` may change first; the connection's own boxes and frames forgotten.
    sim::SimSensor* Anschliessen(const QString& typ, const std::function<void(sim::SimSensor&)>& einrichten = {})
    {
        Neuanfang();
        Zuruecksetzen();
        sim::SimSensor* s = SensorAn(1, typ);
        if (einrichten)
            einrichten(*s);
        Starten();
        form->kCOM1->click();
        EXPECT_EQ(Zustand.HauptbildAktiv, 1) << typ.toStdString();
        boxen.clear();
        s->clearRecords();
        return s;
    }

    // The first write frame with this command byte the sensor received.
    static sim::Frame Schreiben(const sim::SimSensor* s, std::uint8_t befehl)
    {
        for (const sim::Frame& f : Schreibrahmen(s))
            if (f[0] == befehl)
                return f;
        ADD_FAILURE() << "no frame " << int(befehl);
        return {};
    }

    // A click whose questions are answered Yes, run to the end of its programming; the
    // sensor's records then hold what it sent, and the boxes what it asked.
    void Bejahen(sim::SimSensor* s, const std::function<void()>& klick)
    {
        s->clearRecords();
        boxen.clear();
        frage = platform::MsgAnswer::Yes;
        klick();
        ASSERT_TRUE(ProgrammierungAbwarten());
        EXPECT_FALSE(Pruefsummefehler());
    }

    // Runs while a box is up, before it is answered.
    std::function<void(const platform::MessageBoxRequest&)> beiFrage;
};

} // namespace kvx::test
