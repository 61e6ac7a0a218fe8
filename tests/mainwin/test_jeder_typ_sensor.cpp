// The main window's controls on a connected sensor, one of each family (S, A, N) on a
// pseudo-terminal: a value typed into an edit field and an option clicked, each run
// through the real programming with its timing, and the read-back report when the sensor
// keeps another value in one pair or goes silent during the read-back. The frames the
// sensor received are the family's write table in order, then the read-back of every pair;
// the sensor then holds the register the program computed.
#include "OptionenFixture.h"
#include "Programmierlauf.h"
#include "ZbalertFenster.h"

#include <chrono>
#include <string>

using namespace kvx;

namespace {

using F = TKVXFORM;
using platform::MsgAnswer;
using test::Feldzeiger;
using test::Gruppenzeiger;

// Where the sensor keeps a register: its pair, shifted and masked.
struct Lage {
    int paar;
    int schieben;
    std::uint16_t maske;
};

std::uint16_t ImSensor(const sim::SimSensor* s, Lage l)
{
    return std::uint16_t((s->pair(l.paar) >> l.schieben) & l.maske);
}

struct Familie {
    const char* typ;
    int letztesPaar; // 16 (S), 19 (A), 24 (N)
    // The field: its register, where the sensor keeps it, the number of the read-back
    // report when the sensor keeps another value there, and the value to type (given the
    // current one).
    const char* feldname;
    Feldzeiger feld;
    std::uint16_t AnzeigeWerte::*wert;
    std::uint16_t SensorRegister::*reg;
    Lage feldLage;
    int nummer;
    int (*neuerWert)(int aktuell);
    // The option: its group, and the bit of the register it moves.
    const char* gruppenname;
    Gruppenzeiger gruppe;
    Lage optionLage;
    int bit;
    // The pair at which the sensor falls silent in the read-back.
    int stummAb;
};

// Half-way to the end of the switching window.
int SchaltanfangNeu(int aktuell)
{
    return aktuell + (Anzeige.SEWert - Anzeige.HYWert - aktuell) / 2;
}

const Familie Familien[] = {
    {"BS8", 16, "SAedit", &F::SAedit, &AnzeigeWerte::SAWert, &SensorRegister::SA, {2, 0, 0xFFFF}, 42,
     SchaltanfangNeu, "AusgangGroup", &F::AusgangGroup, {14, 0, 0xFF}, 0, 5},
    {"BA8", 19, "MWedit", &F::MWedit, &AnzeigeWerte::MWWert, &SensorRegister::MW, {18, 0, 0xFF}, 581,
     [](int aktuell) { return aktuell + 19; }, "ZustandGroup", &F::ZustandGroup, {14, 0, 0xFF}, 2, 5},
    {"CE8", 24, "VSedit", &F::VSedit, &AnzeigeWerte::Daempfung, &SensorRegister::VS, {13, 8, 0xFF}, 53,
     [](int aktuell) { return aktuell + 3; }, "HYEgroup", &F::HYEgroup, {12, 8, 0xFF}, 5, 20},
};

void PrintTo(const Familie& f, std::ostream* os)
{
    *os << f.typ;
}

using Millisekunden = std::chrono::duration<double, std::milli>;

class AmSensor : public test::Umschalter, public ::testing::WithParamInterface<Familie> {
protected:
    void SetUp() override
    {
        Umschalter::SetUp();
        beiFrage = [this](const platform::MessageBoxRequest&) {
            notizBeiBox.push_back(AlertForm()->isVisible());
            sanduhrBeiBox.push_back(platform::hourglassCursorShown());
        };
    }

    const Familie& f() const { return GetParam(); }

    // The commands the sensor must receive: the write table in the order of its pairs,
    // the last one written single, then every pair read back, the last one read single.
    std::vector<std::uint8_t> Befehlsfolge(int gelesenBis) const
    {
        std::vector<std::uint8_t> b;
        for (int p = 1; p <= f().letztesPaar; ++p)
            if (p != 3)
                b.push_back(std::uint8_t((p == f().letztesPaar ? 0x80 : 0xA0) + p));
        for (int p = 0; p <= gelesenBis; ++p)
            b.push_back(std::uint8_t((p == f().letztesPaar ? 0x40 : 0x60) + p));
        return b;
    }

    static std::vector<std::uint8_t> Befehle(const sim::SimSensor* s)
    {
        std::vector<std::uint8_t> b;
        for (const sim::Frame& r : s->received())
            b.push_back(r[0]);
        return b;
    }

    // The frames of a programming the sensor took whole: the commands in order, each write
    // with its check byte and holding what the sensor now keeps in its pair, and the waits
    // between them (lower bounds; the upper bounds only catch a sequence that stalls).
    void Programmiert(const sim::SimSensor* s) const
    {
        ASSERT_EQ(Befehle(s), Befehlsfolge(f().letztesPaar));
        const auto& r = s->received();
        const std::size_t schreiben = Schreibrahmen(s).size();
        for (std::size_t i = 0; i < schreiben; ++i) {
            EXPECT_EQ(r[i][3], r[i][0] ^ r[i][1] ^ r[i][2]) << i;
            EXPECT_EQ(s->pair(r[i][0] & 0x1F), r[i][1] << 8 | r[i][2]) << "pair " << (r[i][0] & 0x1F);
        }
        const auto& t = s->receivedTimes();
        auto abstand = [&](std::size_t i) { return Millisekunden(t[i] - t[i - 1]).count(); };
        // The first frame at once, the second on the send timer's first tick a second later.
        EXPECT_GE(abstand(1), 950);
        EXPECT_LE(abstand(1), 3000);
        for (std::size_t i = 2; i < schreiben; ++i) {
            EXPECT_GE(abstand(i), 40) << i;
            EXPECT_LE(abstand(i), 1000) << i;
        }
        // A second for the sensor to store the last frames, then pair 0, and a second
        // before the other pairs.
        EXPECT_GE(abstand(schreiben), 1000);
        EXPECT_LE(abstand(schreiben), 4000);
        EXPECT_GE(abstand(schreiben + 1), 950);
        EXPECT_LE(abstand(schreiben + 1), 3000);
    }

    // Types a new value into the field and presses Enter; the questions answered Yes.
    int Eintippen()
    {
        const int wert = f().neuerWert(Anzeige.*f().wert);
        frage = MsgAnswer::Yes;
        QLineEdit* e = form->*f().feld;
        e->setText(QString::number(wert));
        QTest::keyClick(e, Qt::Key_Return);
        return wert;
    }

    // The one report of the read-back, with the notice already gone and the cursor normal.
    void Gemeldet(int nummer) const
    {
        int berichte = 0;
        for (std::size_t i = 0; i < boxen.size(); ++i) {
            if (!boxen[i].text.startsWith(QStringLiteral("Pr\u00fcfsummefehler")))
                continue;
            ++berichte;
            EXPECT_EQ(boxen[i].text, QStringLiteral("Pr\u00fcfsummefehler<%1>").arg(nummer));
            EXPECT_EQ(boxen[i].buttons, platform::MsgButtons::Ok);
            EXPECT_FALSE(notizBeiBox[i]);
            EXPECT_FALSE(sanduhrBeiBox[i]);
        }
        EXPECT_EQ(berichte, 1);
    }

    std::vector<bool> notizBeiBox;
    std::vector<bool> sanduhrBeiBox;
};

TEST_P(AmSensor, AFieldAndAnOptionAreProgrammedAndReadBack)
{
    const test::EchteZeit echt; // the waits between the frames as the sensor gets them
    sim::SimSensor* s = Angeschlossen(QLatin1String(f().typ));
    {
        SCOPED_TRACE(std::string(f().typ) + " " + f().feldname);
        const SensorRegister vorher = Reg;
        const int wert = Eintippen();
        test::ProgrammierungLaeuft(*form, vorher);
        ASSERT_TRUE(ProgrammierungAbwarten());
        test::ProgrammierungZuEnde(*form, vorher);
        EXPECT_FALSE(Pruefsummefehler());
        Programmiert(s);

        // The sensor holds the register the program computed, the display shows it.
        EXPECT_NE(Reg.*f().reg, vorher.*f().reg);
        EXPECT_EQ(ImSensor(s, f().feldLage), Reg.*f().reg);
        const int gezeigt = Anzeige.*f().wert;
        EXPECT_EQ((form->*f().feld)->text(), QStringLiteral(" %1").arg(gezeigt));
        if (f().reg != &SensorRegister::SA) {
            EXPECT_EQ(gezeigt, wert);
        }
        if (f().reg == &SensorRegister::VS) {
            EXPECT_EQ(Reg.VS, 1 << (wert - 1));
        }
    }
    {
        SCOPED_TRACE(std::string(f().typ) + " " + f().gruppenname);
        platform::RadioGroup* g = form->*f().gruppe;
        const int anderes = 1 - g->itemIndex();
        const std::uint16_t vorherImSensor = ImSensor(s, f().optionLage);
        const SensorRegister vorher = Reg;
        s->clearRecords();
        boxen.clear();
        frage = MsgAnswer::Yes;
        g->button(anderes)->click();
        EXPECT_EQ(Fragen().size(), 1);
        test::ProgrammierungLaeuft(*form, vorher);
        ASSERT_TRUE(ProgrammierungAbwarten());
        test::ProgrammierungZuEnde(*form, vorher);
        EXPECT_FALSE(Pruefsummefehler());
        Programmiert(s);
        EXPECT_EQ(ImSensor(s, f().optionLage), vorherImSensor ^ (1u << f().bit));
        EXPECT_EQ(g->itemIndex(), anderes);
    }
}

// The sensor does not take the write of the field's pair: the read-back finds the old value
// and reports its register; the image and the display then hold what the sensor holds.
TEST_P(AmSensor, ReportsThePairTheSensorKeptOtherwise)
{
    sim::SimSensor* s = Angeschlossen(QLatin1String(f().typ));
    const std::uint16_t imSensor = ImSensor(s, f().feldLage);
    const SensorRegister vorher = Reg;
    s->addFault({f().feldLage.paar, sim::Fault::Silence, 0x80, 1});
    Eintippen();
    ASSERT_TRUE(ProgrammierungAbwarten());
    test::ProgrammierungZuEnde(*form, vorher);
    EXPECT_EQ(Befehle(s), Befehlsfolge(f().letztesPaar));
    EXPECT_EQ(ImSensor(s, f().feldLage), imSensor);
    Gemeldet(f().nummer);
    EXPECT_EQ(Reg.*f().reg, imSensor);
    EXPECT_EQ((form->*f().feld)->text(), QStringLiteral(" %1").arg(Anzeige.*f().wert));
}

// The sensor falls silent in the read-back: the report names the request that found no
// answer, and no request follows it.
TEST_P(AmSensor, ReportsTheReadBackThatFoundNoAnswer)
{
    sim::SimSensor* s = Angeschlossen(QLatin1String(f().typ));
    const int stumm = 0x60 + f().stummAb;
    QObject::connect(s, &sim::SimSensor::frameReceived, s, [s, stumm](const sim::Frame& r) {
        if (r[0] == stumm)
            s->addFault({-1, sim::Fault::Silence});
    });
    const SensorRegister vorher = Reg;
    const int wert = Eintippen();
    ASSERT_TRUE(ProgrammierungAbwarten());
    test::ProgrammierungZuEnde(*form, vorher);
    EXPECT_EQ(Befehle(s), Befehlsfolge(f().stummAb));
    Gemeldet(stumm);
    // The sensor took the new value; the image keeps what was meant where it was not read.
    EXPECT_EQ(ImSensor(s, f().feldLage), Reg.*f().reg);
    if (f().reg != &SensorRegister::SA) {
        EXPECT_EQ(Anzeige.*f().wert, wert);
    }
    test::Vergehen(300);
    EXPECT_EQ(Befehle(s).size(), Befehlsfolge(f().stummAb).size());
}

INSTANTIATE_TEST_SUITE_P(Familien, AmSensor, ::testing::ValuesIn(Familien),
                         [](const ::testing::TestParamInfo<Familie>& i) { return std::string(i.param.typ); });

} // namespace
