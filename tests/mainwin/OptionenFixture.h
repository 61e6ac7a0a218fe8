// The fixture of the option toggles' suites: the value setters' fixture (the main form,
// the simulated sensor on a pseudo-terminal, every unit reset around each test, the
// questions answered in the order a test scripts them in `antworten`, then by `frage`),
// with the questions asked, the write frames sent and a click answered Yes to its end.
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

// The states that keep a click out: a transfer and a polling tick keep out the radio
// groups and the menu items, the open exit question the radio groups alone.
struct Sperre {
    const char* name;
    std::uint8_t Programmzustand::*flag;
    bool menue; // the menu items keep out too
};
inline const Sperre Sperren[] = {
    {"transfer", &Programmzustand::SensorZugriffAktiv, true},
    {"polling tick", &Programmzustand::ZyklusAktiv, true},
    {"exit question", &Programmzustand::ProgrammEnde, false},
};

class Umschalter : public Setzer {
protected:
    // The questions asked, in order (the other boxes left out).
    QStringList Fragen() const
    {
        QStringList t;
        for (const auto& b : boxen)
            if (b.buttons == platform::MsgButtons::YesNo)
                t << b.text;
        return t;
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
};

} // namespace kvx::test
