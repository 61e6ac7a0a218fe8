// The program end while the sensor is busy: the exit question opened in the middle of a
// programming run or of the polling, answered only after the next ticks would have come.
// No goes on where it was (every frame of the write table, then the read-back); Yes ends
// the program by the whole exit path, and nothing ends or goes out behind the answer.
// Against the simulated sensor on a pty.
#include "HauptformFixture.h"
#include "kvxwrite.h"

using namespace kvx;
using namespace kvx::test;

namespace {

const QString Endefrage = QStringLiteral(
    "Sie haben die Funktion \"Programm beenden\" gewählt.\rWollen Sie KELVARO wirklich beenden ?");

// Longer than the send timer's first 1000 ms and many of its 50 ms ticks.
constexpr int Bedenkzeit = 1500;

class Ende : public Hauptform {
protected:
    void SetUp() override
    {
        Hauptform::SetUp();
        skript = platform::setMessageBoxAnswerer({});
        platform::setMessageBoxAnswerer(skript);
    }

    // What was seen while the exit question stood open.
    struct Frage {
        bool gestellt = false;
        std::size_t rahmenBeimOeffnen = 0;
        std::size_t rahmenBeimAntworten = 0;
        std::size_t endenBeimAntworten = 0;
    };

    // The exit question is answered with `antwort` after Bedenkzeit ms of events, during
    // which `waehrend` runs once; every other box goes to the fixture's answerer.
    void FrageBeantworten(const sim::SimSensor* s, platform::MsgAnswer antwort, Frage& frage,
                          const std::function<void()>& waehrend = {})
    {
        platform::setMessageBoxAnswerer([=, this, &frage](const platform::MessageBoxRequest& r) {
            if (r.text != Endefrage)
                return skript(r);
            boxen.push_back(r);
            frage.gestellt = true;
            frage.rahmenBeimOeffnen = s->received().size();
            if (waehrend)
                waehrend();
            Vergehen(Bedenkzeit);
            frage.rahmenBeimAntworten = s->received().size();
            frage.endenBeimAntworten = programmEnden.size();
            return antwort;
        });
    }

    // The way the user asks for the end.
    void EndeWaehlen(bool fenster)
    {
        if (fenster)
            form->close();
        else
            form->Mende->trigger();
    }

    // The frames the sensor got from the first on, as commands.
    static std::vector<std::uint8_t> Befehle(const sim::SimSensor* s)
    {
        std::vector<std::uint8_t> b;
        for (const sim::Frame& f : s->received())
            b.push_back(f[0]);
        return b;
    }

    // The fixture's own answerer: records the box and answers by the script.
    platform::MessageBoxAnswerer skript;
};

struct Fall {
    const char* name;
    bool fenster; // closing the window instead of "Beenden"
    platform::MsgAnswer antwort;
};
const Fall Faelle[] = {
    {"Beenden, No", false, platform::MsgAnswer::No},
    {"Beenden, Yes", false, platform::MsgAnswer::Yes},
    {"window closed, No", true, platform::MsgAnswer::No},
    {"window closed, Yes", true, platform::MsgAnswer::Yes},
};

TEST_F(Ende, ExitQuestionDuringProgramming)
{
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Verbinden(QStringLiteral("CA8"));
        ASSERT_EQ(TypDaten.SensorFamilie, Familie::N);
        ASSERT_TRUE(ResetDateiDa("RESNEU.TMP"));
        QFile::remove(QStringLiteral("kvx.ini"));
        boxen.clear();
        s->clearRecords();
        const std::uint16_t neuSA = static_cast<std::uint16_t>(Reg.SA + 7);
        Reg.SA = neuSA;

        Frage frage;
        FrageBeantworten(s, f.antwort, frage);
        RegisterSchreiben();
        // Entries 1, 2 and 4 are out: the send timer now ticks every 50 ms.
        ASSERT_TRUE(WartenBis([s] { return s->received().size() >= 3; }));
        EndeWaehlen(f.fenster);
        ASSERT_TRUE(frage.gestellt);
        // Nothing went out and nothing ended while the question stood open.
        EXPECT_EQ(frage.rahmenBeimAntworten, frage.rahmenBeimOeffnen);
        EXPECT_EQ(frage.endenBeimAntworten, 0u);

        if (f.antwort == platform::MsgAnswer::No) {
            EXPECT_TRUE(programmEnden.empty());
            EXPECT_EQ(Zustand.ProgrammEnde, 0);
            EXPECT_TRUE(Com.ComOffen);
            if (f.fenster) {
                EXPECT_TRUE(form->isVisible());
            }
            // The polling stays off while the sequence goes on.
            EXPECT_FALSE(form->Timer1->enabled());
            ASSERT_TRUE(WartenBis([] { return Zustand.SensorZugriffAktiv == 0; }, 20000));

            // The whole table in order, entry 3 left out, then the read-back of every pair.
            std::vector<sim::Frame> erwartet;
            for (std::size_t i = 1; i <= 24; ++i) {
                if (i == 3)
                    continue;
                const auto befehl = static_cast<std::uint8_t>((i < 24 ? 0xA0 : 0x80) + i);
                const std::uint8_t d1 = Tabelle.HighByte[i];
                const std::uint8_t d2 = Tabelle.LowByte[i];
                erwartet.push_back({befehl, d1, d2, static_cast<std::uint8_t>(befehl ^ d1 ^ d2)});
            }
            ASSERT_GE(s->received().size(), erwartet.size());
            const std::vector<sim::Frame> geschrieben(s->received().begin(),
                                                      s->received().begin() + std::ptrdiff_t(erwartet.size()));
            EXPECT_EQ(geschrieben, erwartet);
            std::vector<std::uint8_t> lesen;
            for (std::uint8_t paar = 0; paar < 24; ++paar)
                lesen.push_back(static_cast<std::uint8_t>(0x60 + paar));
            lesen.push_back(0x40 + 24);
            const std::vector<std::uint8_t> alle = Befehle(s);
            EXPECT_EQ(std::vector<std::uint8_t>(alle.begin() + std::ptrdiff_t(erwartet.size()), alle.end()), lesen);
            EXPECT_EQ(s->pair(2), neuSA);
            EXPECT_EQ(BoxTexte(), QStringList{Endefrage}); // no "Prüfsummefehler<n>"
            EXPECT_TRUE(programmEnden.empty());
            EXPECT_TRUE(ResetDateiDa("RESNEU.TMP"));
        } else {
            // The whole exit path, once: port closed, reset file gone, settings written.
            EXPECT_EQ(programmEnden, std::vector<int>{0});
            EXPECT_EQ(Com.ComId, -1);
            EXPECT_FALSE(ResetDateiDa("RESNEU.TMP"));
            EXPECT_EQ(IniZeilen().size(), 11);
            // The send timer's next ticks send nothing and end nothing again.
            Vergehen(Bedenkzeit);
            EXPECT_EQ(s->received().size(), frage.rahmenBeimOeffnen);
            EXPECT_EQ(programmEnden, std::vector<int>{0});
        }
        Neubeginn();
    }
}

// A polling tick that comes while the question stands open reads nothing and ends
// nothing; after No the polling goes on.
TEST_F(Ende, ExitQuestionDuringPolling)
{
    for (const Fall& f : {Faelle[0], Faelle[3]}) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Verbinden(QStringLiteral("CA8"));
        form->sbMeEin->click();
        ASSERT_TRUE(WartenBis([s] { return Rahmen(s, 0x60 + 3) >= 2; }));
        QFile::remove(QStringLiteral("kvx.ini"));
        boxen.clear();

        Frage frage;
        FrageBeantworten(s, f.antwort, frage, [this] { form->Timer1Timer(); });
        EndeWaehlen(f.fenster);
        ASSERT_TRUE(frage.gestellt);
        EXPECT_EQ(frage.rahmenBeimAntworten, frage.rahmenBeimOeffnen);
        EXPECT_EQ(frage.endenBeimAntworten, 0u);
        EXPECT_EQ(Zustand.ZyklusAktiv, 0);

        if (f.antwort == platform::MsgAnswer::No) {
            EXPECT_TRUE(programmEnden.empty());
            EXPECT_TRUE(Com.ComOffen);
            const int vorher = Rahmen(s, 0x60 + 3);
            EXPECT_TRUE(WartenBis([s, vorher] { return Rahmen(s, 0x60 + 3) > vorher; }));
        } else {
            EXPECT_EQ(programmEnden, std::vector<int>{0});
            EXPECT_EQ(Com.ComId, -1);
            EXPECT_FALSE(ResetDateiDa("RESNEU.TMP"));
            EXPECT_EQ(IniZeilen().size(), 11);
        }
        EXPECT_EQ(BoxTexte(), QStringList{Endefrage});
        Neubeginn();
    }
}

} // namespace
