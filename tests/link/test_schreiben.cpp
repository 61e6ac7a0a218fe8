// Tests of programming: the write table of each family, the sequence driven tick by tick
// as the main form's send timer drives it against the simulated sensor (the exact frames
// it receives and what it stores), the read-back check and its report, the emergency
// stop, the exit request during a sequence, demo mode and the TE/F4 write.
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

#include <QFile>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

using namespace kvx;
using sim::Fault;
using sim::FaultRule;
using sim::Frame;

namespace {

Frame F(std::uint8_t c, std::uint8_t d1, std::uint8_t d2)
{
    return Frame{c, d1, d2, static_cast<std::uint8_t>(c ^ d1 ^ d2)};
}

// The read-back requests of a family with pairs 0 to Letzter.
std::vector<Frame> Rueckleseanfragen(int Letzter)
{
    std::vector<Frame> f;
    for (int r = 0; r <= Letzter; ++r) {
        const auto c = static_cast<std::uint8_t>((r < Letzter ? 0x60 : 0x40) + r);
        f.push_back(F(c, 0, 0));
    }
    return f;
}

// One register image for all families, each register with a value of its own; family S
// has words where A and N have bytes, and family A packs KV and KI into nibbles.
SensorRegister Abbild(char familie)
{
    SensorRegister r;
    r.SE = 0x0A01;
    r.SA = 0x0502;
    r.EB = 0x0F04;
    r.SI = 0x0105;
    r.NB = 0x0206;
    r.TZ = 0x11;
    r.EI = 0x18;
    r.VE = 0x28;
    r.EM = 0x19;
    r.SZ = 0x29;
    r.ES = 0x010A;
    r.AA = 0x030B;
    r.GA = 0x1C;
    r.KA = 0x01;
    r.VS = 0x04;
    r.OP = 0x2D;
    r.SH = 0x1E;
    r.FM = 0x0A;
    r.LT = 0x020F;
    r.OA = 0x30;
    r.UK = 0x31;
    r.AE = 0x0E11;
    r.FR = 0x12;
    r.MW = 0x32;
    r.OE = 0x13;
    r.PR = 0x33;
    r.REF = 0x0414;
    r.MT = 0x15;
    r.TH = 0x35;
    r.TL = 0x16;
    r.F1 = 0x36;
    r.F2 = 0x17;
    r.F3 = 0x37;
    r.TE = 0x18;
    r.F4 = 0x38;
    r.KV = 0x05;
    r.KI = 0x07;
    r.KT = 11; // what the family-A reader makes of KT
    if (familie == 'S') {
        r.TZ = 0x0117;
        r.UK = 0x0131;
        r.KV = 0x25;
        r.KT = 0x2B;
        r.KI = 0x27;
    }
    return r;
}

struct FamilienZeile {
    const char* name;
    char familie;
    const char* typ;  // the simulator's type code
    std::uint16_t BT; // pair 0 as the simulator plays that type
    std::uint16_t SK;
    std::vector<Frame> schreiben; // the write frames, in order
    int letztesPaar;              // of the read-back
    std::vector<QString> protokoll; // the log lines of this unit up to the first send step
    bool pruefeNeuZeile;
};

const std::vector<FamilienZeile>& Familien()
{
    static const std::vector<FamilienZeile> zeilen{
        {"S", 'S', "BS6", 0x00, 0x01,
         {F(0xA1, 0x0A, 0x01), F(0xA2, 0x05, 0x02), F(0xA4, 0x0F, 0x04), F(0xA5, 0x01, 0x05),
          F(0xA6, 0x02, 0x06), F(0xA7, 0x01, 0x17), F(0xA8, 0x18, 0x28), F(0xA9, 0x19, 0x00),
          F(0xAA, 0x01, 0x0A), F(0xAB, 0x25, 0x2B), F(0xAC, 0x00, 0x27), F(0xAD, 0x00, 0x2D),
          F(0xAE, 0x1E, 0x0A), F(0xAF, 0x02, 0x0F), F(0x90, 0x01, 0x31)},
         16,
         {"kvxwrite: RegisterSchreiben", "------------------------------------------------",
          "kvxwrite: RegisterSchreiben : ersten Wert senden"},
         false},
        {"A", 'A', "BA6", 0x10, 0x01,
         {F(0xA1, 0x0A, 0x01), F(0xA2, 0x05, 0x02), F(0xA4, 0x0F, 0x04), F(0xA5, 0x01, 0x05),
          F(0xA6, 0x02, 0x06), F(0xA7, 0x11, 0x01), F(0xA8, 0x18, 0x28), F(0xA9, 0x19, 0x29),
          F(0xAA, 0x01, 0x0A), F(0xAB, 0x03, 0x0B), F(0xAC, 0x1C, 0x57), F(0xAD, 0x04, 0x2D),
          F(0xAE, 0x1E, 0x0A), F(0xAF, 0x02, 0x0F), F(0xB0, 0x30, 0x31), F(0xB1, 0x0E, 0x11),
          F(0xB2, 0x12, 0x32), F(0x93, 0x13, 0x33)},
         19,
         {"kvxwrite: RegisterSchreiben", "kvxwrite: SetupAnalog",
          "------------------------------------------------",
          "kvxwrite: RegisterSchreiben : ersten Wert senden"},
         false},
        {"N", 'N', "CA8", 0x10, 0x0A,
         {F(0xA1, 0x0A, 0x01), F(0xA2, 0x05, 0x02), F(0xA4, 0x0F, 0x04), F(0xA5, 0x01, 0x05),
          F(0xA6, 0x02, 0x06), F(0xA7, 0x11, 0x0A), F(0xA8, 0x18, 0x28), F(0xA9, 0x19, 0x29),
          F(0xAA, 0x01, 0x0A), F(0xAB, 0x03, 0x0B), F(0xAC, 0x1C, 0x01), F(0xAD, 0x04, 0x2D),
          F(0xAE, 0x1E, 0x0A), F(0xAF, 0x02, 0x0F), F(0xB0, 0x30, 0x31), F(0xB1, 0x0E, 0x11),
          F(0xB2, 0x12, 0x32), F(0xB3, 0x13, 0x33), F(0xB4, 0x04, 0x14), F(0xB5, 0x15, 0x35),
          F(0xB6, 0x16, 0x36), F(0xB7, 0x17, 0x37), F(0x98, 0x18, 0x38)},
         24,
         {"kvxwrite: RegisterSchreiben", "kvxwrite: >> SetupNeu",
          "------------------------------------------------",
          "kvxwrite: RegisterSchreiben : ersten Wert senden"},
         true},
    };
    return zeilen;
}

void PrintTo(const FamilienZeile& z, std::ostream* os)
{
    *os << z.name;
}

const FamilienZeile& Familie(char f)
{
    for (const auto& z : Familien())
        if (z.familie == f)
            return z;
    return Familien().front();
}

// What one tick of the send timer saw.
struct Takt {
    int intervall;   // the send timer's interval when the tick came
    bool ergebnis;   // RegisterSenden
    bool sperre;     // transfer lock after the step
    bool timer1;     // Timer1 after the step
};

class SchreibenTest : public test::Sensorlink {
protected:
    // The type data and options of a sensor of the family on which every register is
    // compared.
    void TypEinrichten(char familie)
    {
        TypDaten.SensorFamilie = test::FamilieVon(familie);
        TypDaten.AnzahlSchaltausgaenge = 1;
        TypDaten.HatAnalogausgang = familie == 'S' ? 0 : 1;
        TypDaten.HatPWMAusgang = 0;
        TypDaten.TypMerker.FuellstandSensor = 0;
        Optionen.SchaltpunkteProgrammierbar = 1;
        Optionen.AnalogProgrammierbar = 1;
        const FamilienZeile& z = Familie(familie);
        Reg = Abbild(familie);
        Reg.BT = z.BT;
        Reg.SK = z.SK;
    }

    // The main form's send-timer handler: it switches the timer off, lets RegisterSenden
    // take one step and, when steps remain, switches the timer on again; after the last it
    // releases the transfer lock and starts Timer1.
    Takt Tick()
    {
        Takt t{fenster.sendeTimerIntervall, false, false, false};
        EXPECT_TRUE(fenster.sendeTimerEin) << "a tick without the send timer running";
        t.ergebnis = RegisterSenden();
        EXPECT_FALSE(fenster.sendeTimerEin);
        t.sperre = Zustand.SensorZugriffAktiv != 0;
        t.timer1 = fenster.timer1Ein;
        if (t.ergebnis) {
            fenster.SendetaktSchalten(true);
        } else {
            SendeSperreFreigeben();
            fenster.AbfrageSchalten(true);
        }
        return t;
    }

    // A whole sequence: RegisterSchreiben, then ticks until it ends. With a simulator each
    // step waits until the sensor has taken its frame, as the 50 ms between ticks allow.
    std::vector<Takt> Sequenz(sim::SimSensor* s = nullptr)
    {
        RegisterSchreiben();
        std::size_t rahmen = 1;
        if (s)
            AufRahmenWarten(*s, rahmen);
        std::vector<Takt> takte;
        for (int i = 0; i < 40; ++i) {
            const Takt t = Tick();
            takte.push_back(t);
            if (!t.ergebnis)
                break;
            if (s)
                AufRahmenWarten(*s, ++rahmen);
        }
        return takte;
    }

    static void AufRahmenWarten(sim::SimSensor& s, std::size_t n)
    {
        for (int i = 0; i < 400 && s.received().size() < n; ++i)
            platform::waitForEvents(5);
    }
};

class SchreibenLive : public test::AmSensor<SchreibenTest> {
protected:
    void SetUp() override
    {
        AmSensor::SetUp();
        Com.ComOffen = 1;
    }

    // The simulator plays a type of the family, the image and type data fit it.
    void Einrichten(char familie)
    {
        const FamilienZeile& z = Familie(familie);
        ASSERT_TRUE(sim.setType(QString::fromLatin1(z.typ)));
        ASSERT_EQ(sim.pair(0), (z.BT << 8) | z.SK) << z.name;
        TypEinrichten(familie);
        sim.setDistance(0x0123);
        sim.clearRecords();
    }

    // What the sensor holds as the table would leave it, without sending: for checking
    // the read-back alone.
    void TabelleImSensor()
    {
        for (std::size_t i = 1; i < Tabelle.EndeIndex; ++i) {
            if (i != 3)
                sim.setPair(int(i), std::uint16_t(Tabelle.HighByte[i] << 8 | Tabelle.LowByte[i]));
        }
    }

    // The family's table built and held by the sensor, changed there by `abweichen`, then
    // read back and checked: the check's number.
    std::uint16_t TabellePruefen(char familie, const std::function<void()>& abweichen)
    {
        switch (familie) {
        case 'S': SetupTypS(); break;
        case 'A': SetupAnalog(); break;
        default: SetupNeu(); break;
        }
        TabelleImSensor();
        abweichen();
        switch (familie) {
        case 'S': return PruefeTypS();
        case 'A': return PruefeAnalog();
        default: return PruefeNeu();
        }
    }
};

// --- tables --------------------------------------------------------------------------------

TEST_F(SchreibenTest, TablesOfTheThreeFamilies)
{
    for (const FamilienZeile& z : Familien()) {
        SCOPED_TRACE(z.name);
        kvxwriteZuruecksetzen();
        TypEinrichten(z.familie);
        // Slots of the expected values that a family does not set keep what they held.
        constexpr std::uint16_t Fremd = 0xEEEE;
        Soll.AA = Soll.KA = Soll.KT = Soll.REF = Soll.TE = Soll.PR = Soll.KI = Fremd;
        switch (z.familie) {
        case 'S': SetupTypS(); break;
        case 'A': SetupAnalog(); break;
        default: SetupNeu(); break;
        }
        EXPECT_EQ(Tabelle.SendeIndex, 1);
        EXPECT_EQ(Tabelle.EndeIndex, z.letztesPaar + 1);
        std::vector<Frame> eintraege;
        for (std::size_t i = 1; i < Tabelle.EndeIndex; ++i) {
            if (i == 3) {
                EXPECT_EQ(Tabelle.Befehl[3], 0);
                continue;
            }
            eintraege.push_back(F(Tabelle.Befehl[i], Tabelle.HighByte[i], Tabelle.LowByte[i]));
            EXPECT_EQ(Tabelle.BefehlKopie[i], Tabelle.Befehl[i]) << i;
            EXPECT_EQ(Tabelle.HighByteKopie[i], Tabelle.HighByte[i]) << i;
            EXPECT_EQ(Tabelle.LowByteKopie[i], Tabelle.LowByte[i]) << i;
        }
        EXPECT_EQ(eintraege, z.schreiben);

        EXPECT_EQ(Soll.BT, Reg.BT);
        EXPECT_EQ(Soll.SK, Reg.SK);
        EXPECT_EQ(Soll.SE, Reg.SE);
        EXPECT_EQ(Soll.TZ, Reg.TZ);
        EXPECT_EQ(Soll.UK, Reg.UK);
        EXPECT_EQ(Soll.AA, z.familie == 'S' ? Fremd : Reg.AA);
        EXPECT_EQ(Soll.PR, z.familie == 'S' ? Fremd : Reg.PR);
        EXPECT_EQ(Soll.KT, z.familie == 'S' ? Reg.KT : Fremd);
        EXPECT_EQ(Soll.KI, z.familie == 'S' ? Reg.KI : Fremd);
        EXPECT_EQ(Soll.KA, z.familie == 'N' ? Reg.KA : Fremd);
        EXPECT_EQ(Soll.REF, z.familie == 'N' ? Reg.REF : Fremd);
        EXPECT_EQ(Soll.TE, z.familie == 'N' ? Reg.TE : Fremd);
    }
}

// Which expected values each family's table builder takes from the image; every other slot
// keeps what it held. Family S takes SZ and GA without having them, family A takes KV but
// neither KI nor KT, no family takes FR.
TEST_F(SchreibenTest, ExpectedValuesOfEachFamily)
{
    struct Platz {
        const char* name;
        std::uint16_t SollRegister::*soll;
        std::uint16_t SensorRegister::*wert;
    };
#define KVX_PLATZ(n) Platz{#n, &SollRegister::n, &SensorRegister::n}
    const Platz plaetze[] = {
        KVX_PLATZ(SE), KVX_PLATZ(SA), KVX_PLATZ(EB), KVX_PLATZ(NB), KVX_PLATZ(SI), KVX_PLATZ(TZ), KVX_PLATZ(EI),
        KVX_PLATZ(EM), KVX_PLATZ(ES), KVX_PLATZ(VE), KVX_PLATZ(SH), KVX_PLATZ(LT), KVX_PLATZ(KV), KVX_PLATZ(KI),
        KVX_PLATZ(OP), KVX_PLATZ(KT), KVX_PLATZ(UK), KVX_PLATZ(FM), KVX_PLATZ(SZ), KVX_PLATZ(AA), KVX_PLATZ(AE),
        KVX_PLATZ(MW), KVX_PLATZ(OA), KVX_PLATZ(OE), KVX_PLATZ(PR), KVX_PLATZ(VS), KVX_PLATZ(GA), KVX_PLATZ(KA),
        KVX_PLATZ(SK), KVX_PLATZ(BT), KVX_PLATZ(REF), KVX_PLATZ(MT), KVX_PLATZ(TH), KVX_PLATZ(TL), KVX_PLATZ(F1),
        KVX_PLATZ(F2), KVX_PLATZ(F3), KVX_PLATZ(F4), KVX_PLATZ(TE),
    };
#undef KVX_PLATZ
    const QString alle = QStringLiteral("BT SK SE SA EB SI NB TZ EI VE EM SZ ES OP SH FM LT UK ");
    struct Zeile {
        char familie;
        void (*bauen)();
        QString genommen;
    } zeilen[] = {
        {'S', SetupTypS, alle + QStringLiteral("KV KI KT GA")},
        {'A', SetupAnalog, alle + QStringLiteral("AA GA KV VS OA AE MW OE PR")},
        {'N', SetupNeu, alle + QStringLiteral("AA GA KA VS OA AE MW OE PR REF MT TH TL F1 F2 F3 TE F4")},
    };
    constexpr std::uint16_t Fremd = 0xEEEE;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(1, z.familie));
        TypEinrichten(z.familie);
        std::uint16_t w = 0x0101;
        for (const Platz& platz : plaetze) {
            Soll.*platz.soll = Fremd;
            Reg.*platz.wert = w++;
        }
        Soll.FR = 0xEE;
        Reg.FR = 0x42;
        z.bauen();
        const QStringList genommen = z.genommen.split(QLatin1Char(' '));
        for (const Platz& platz : plaetze) {
            const bool nimmt = genommen.contains(QString::fromLatin1(platz.name));
            EXPECT_EQ(Soll.*platz.soll, nimmt ? Reg.*platz.wert : Fremd) << platz.name;
        }
        EXPECT_EQ(Soll.FR, 0xEE);
    }
}

TEST_F(SchreibenTest, FamilyANibblesKeepTheLowEightBitsOfTheirSum)
{
    struct Zeile {
        const char* name;
        std::uint16_t KV, KI;
        std::uint8_t byte2;
    } zeilen[] = {
        {"Nibbles", 0x05, 0x07, 0x57},
        {"KVUeber15", 0x1F, 0x0F, 0xFF},
        {"KIUeber15", 0x0F, 0x11, 0x01},
    };
    for (const Zeile& z : zeilen) {
        TypEinrichten('A');
        Reg.KV = z.KV;
        Reg.KI = z.KI;
        SetupAnalog();
        EXPECT_EQ(Tabelle.LowByte[12], z.byte2) << z.name;
        EXPECT_EQ(Soll.KV, z.KV) << z.name;
    }
}

// --- the whole sequence ----------------------------------------------------------------------

class SchreibenFamilie : public SchreibenLive,
                         public ::testing::WithParamInterface<FamilienZeile> {};

TEST_P(SchreibenFamilie, SequenceSendsTheTableAndChecksTheReadBack)
{
    const FamilienZeile& z = GetParam();
    Einrichten(z.familie);
    sim.setPair(1, 0x0777); // the sensor held something else before
    DebugDateiOeffnen();
    DebugFensterGezeigt();
    ASSERT_EQ(Zustand.DebugModus, 1);
    const SensorRegister vorher = Reg;

    RegisterSchreiben();
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 1);
    EXPECT_FALSE(fenster.timer1Ein);
    EXPECT_TRUE(fenster.sendeTimerEin);
    EXPECT_EQ(fenster.sendeTimerIntervall, 1000);
    EXPECT_TRUE(dienste.hinweisSichtbar);
    EXPECT_EQ(dienste.hinweisText, QStringLiteral("Wert wird programmiert !"));
    EXPECT_TRUE(dienste.sanduhr);
    EXPECT_FALSE(fenster.aufrufe.contains(QStringLiteral("Timer1 ein")));
    AufRahmenWarten(sim, 1);
    ASSERT_EQ(sim.received().size(), 1u);
    EXPECT_EQ(sim.received()[0], z.schreiben[0]);

    // The first entry goes out at once, the second a second later, then one every 50 ms.
    std::vector<Takt> takte;
    for (std::size_t n = 2; n <= z.schreiben.size(); ++n) {
        takte.push_back(Tick());
        AufRahmenWarten(sim, n);
    }
    takte.push_back(Tick());
    ASSERT_EQ(takte.size(), z.schreiben.size());
    for (std::size_t i = 0; i + 1 < takte.size(); ++i) {
        EXPECT_EQ(takte[i].intervall, i == 0 ? 1000 : 50) << i;
        EXPECT_TRUE(takte[i].ergebnis) << i;
        EXPECT_TRUE(takte[i].sperre) << i;
        EXPECT_FALSE(takte[i].timer1) << i;
    }
    // The last tick checks and ends the sequence; the lock is the handler's to release.
    EXPECT_EQ(takte.back().intervall, 50);
    EXPECT_FALSE(takte.back().ergebnis);
    EXPECT_TRUE(takte.back().sperre);
    EXPECT_EQ(fenster.sendeTimerIntervall, 1000);

    std::vector<Frame> erwartet = z.schreiben;
    for (const Frame& f : Rueckleseanfragen(z.letztesPaar))
        erwartet.push_back(f);
    EXPECT_EQ(sim.received(), erwartet);
    for (const Frame& f : z.schreiben)
        EXPECT_EQ(sim.pair(f[0] & 0x1F), (f[1] << 8) | f[2]) << int(f[0]);

    EXPECT_TRUE(boxen.empty());
    SensorRegister gelesen = vorher;
    gelesen.EZ = 0x0123;
    EXPECT_TRUE(Reg == gelesen);
    EXPECT_EQ(fenster.formAufbauen, 1);
    EXPECT_FALSE(dienste.hinweisSichtbar);
    EXPECT_FALSE(dienste.sanduhr);
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    EXPECT_TRUE(fenster.timer1Ein);

    // A tick after the end sends nothing and checks nothing.
    fenster.SendetaktSchalten(true);
    EXPECT_FALSE(RegisterSenden());
    test::Vergehen(20);
    EXPECT_EQ(sim.received().size(), erwartet.size());
    EXPECT_EQ(fenster.formAufbauen, 1);

    QStringList zeilen;
    {
        QFile datei(QStringLiteral("kvxdebug.txt"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        for (const QByteArray& l : datei.readAll().split('\n')) {
            const QString s = QString::fromLatin1(l).trimmed();
            if (s.startsWith(QLatin1String("kvxwrite")) || s == QString(48, QLatin1Char('-')))
                zeilen << s;
        }
    }
    QStringList protokoll;
    for (const QString& s : z.protokoll)
        protokoll << s;
    for (std::size_t i = 0; i < takte.size(); ++i)
        protokoll << QStringLiteral("kvxwrite: RegisterSenden");
    protokoll << QStringLiteral("kvxwrite: RegisterSenden : Prüfen");
    if (z.pruefeNeuZeile)
        protokoll << QStringLiteral("kvxwrite: PruefeNeu");
    protokoll << QStringLiteral("kvxwrite: RegisterSenden"); // the tick after the end
    EXPECT_EQ(zeilen.join(QLatin1Char('\n')).toStdString(), protokoll.join(QLatin1Char('\n')).toStdString());
    EXPECT_TRUE(dienste.memo.join(QLatin1Char('\n')).contains(QStringLiteral("--- Prüfung ---")));
    DebugFensterVerborgen();
}

INSTANTIATE_TEST_SUITE_P(Familien, SchreibenFamilie, ::testing::ValuesIn(Familien()),
                         [](const auto& info) { return std::string(info.param.name); });

// Two writes the sensor does not take: the report names the later register of the order.
TEST_F(SchreibenLive, RefusedWritesAreReportedByTheLastDifference)
{
    Einrichten('N');
    sim.setPair(1, 0x0111);
    sim.setPair(19, 0x1344);
    sim.addFault(FaultRule{1, Fault::Silence, 0x80, 1});
    sim.addFault(FaultRule{19, Fault::Silence, 0x80, 1});

    const std::vector<Takt> takte = Sequenz(&sim);
    ASSERT_EQ(takte.size(), 23u);
    EXPECT_FALSE(takte.back().ergebnis);

    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, QStringLiteral("Prüfsummefehler<591>"));
    EXPECT_EQ(boxen[0].caption, QCoreApplication::applicationName());
    EXPECT_EQ(boxen[0].icon, platform::MsgIcon::None);
    EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::Ok);
    // The sensor keeps what it had; the image shows the read-back.
    EXPECT_EQ(sim.pair(1), 0x0111);
    EXPECT_EQ(sim.pair(19), 0x1344);
    EXPECT_EQ(Reg.SE, 0x0111);
    EXPECT_EQ(Reg.PR, 0x44);
    EXPECT_EQ(sim.pair(2), 0x0502);
    EXPECT_EQ(fenster.formAufbauen, 2);
    EXPECT_FALSE(dienste.hinweisSichtbar);
    EXPECT_FALSE(dienste.sanduhr);
    EXPECT_TRUE(fenster.timer1Ein);
}

// Every way a sequence ends leaves the lock set until the send timer's handler releases
// it, and then clear: a check without difference, a write the sensor refused, and the
// read-back failing by time-out, error answer or check byte.
TEST_F(SchreibenLive, EveryEndOfASequenceReleasesTheLock)
{
    struct Zeile {
        const char* name;
        std::vector<FaultRule> fehler;
        const char* meldung; // null: none
    };
    const std::vector<Zeile> zeilen{
        {"KeinUnterschied", {}, nullptr},
        {"NichtGenommen", {FaultRule{1, Fault::Silence, 0x80, 1}}, "Prüfsummefehler<41>"},
        {"Zeitueberschreitung", {FaultRule{0, Fault::Silence}}, "Prüfsummefehler<96>"},
        {"Fehlerantwort", {FaultRule{0, Fault::ErrorAnswer, 0x81}}, "Prüfsummefehler<192>"},
        {"Pruefbyte", {FaultRule{0, Fault::WrongCheck}}, "Prüfsummefehler<96>"},
    };
    Com.TimeoutZaehler = 30;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        Einrichten('S');
        sim.clearFaults();
        for (const FaultRule& r : z.fehler)
            sim.addFault(r);
        boxen.clear();
        const std::vector<Takt> takte = Sequenz(&sim);
        ASSERT_FALSE(takte.empty());
        EXPECT_FALSE(takte.back().ergebnis);
        EXPECT_TRUE(takte.back().sperre);
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_TRUE(fenster.timer1Ein);
        if (z.meldung) {
            ASSERT_EQ(boxen.size(), 1u);
            EXPECT_EQ(boxen[0].text, QString::fromUtf8(z.meldung));
        } else {
            EXPECT_TRUE(boxen.empty());
        }
        RedAlertAus();
    }
}

// --- the comparison --------------------------------------------------------------------------

TEST_F(SchreibenLive, ReadBackComparisonNumbers)
{
    struct Zeile {
        const char* name;
        char familie;
        int paar;
        std::uint16_t wert; // what the sensor holds there instead
        std::function<void()> typ;
        std::uint16_t nummer;
    };
    const std::vector<Zeile> zeilen{
        {"N_SE", 'N', 1, 0x0A02, [] {}, 41},
        {"N_SE_mitPWM", 'N', 1, 0x0A02, [] { TypDaten.HatPWMAusgang = 1; }, 0},
        {"S_SA_perPoti", 'S', 2, 0x0503, [] { Optionen.SchaltpunkteProgrammierbar = 0; }, 0},
        {"S_KT", 'S', 11, 0x252C, [] {}, 511},
        {"A_KV_Nibble", 'A', 12, 0x1C67, [] {}, 521},
        {"A_AE_perPoti", 'A', 17, 0x0E12, [] { Optionen.AnalogProgrammierbar = 0; }, 0},
        {"N_OA", 'N', 16, 0x4031, [] {}, 56},
        {"N_OA_Fuellstand", 'N', 16, 0x4031, [] { TypDaten.TypMerker.FuellstandSensor = 1; }, 0},
        {"N_ES_nichtVerglichen", 'N', 10, 0x020A, [] {}, 0},
        {"S_OP", 'S', 13, 0x002E, [] {}, 53},
        {"S_UK_Wort", 'S', 16, 0x0231, [] {}, 561},
        {"A_ES", 'A', 10, 0x020A, [] {}, 50},
        {"A_OP", 'A', 13, 0x042E, [] {}, 531},
        {"N_SZ", 'N', 9, 0x192A, [] {}, 491},
        {"N_MW_Fuellstand", 'N', 18, 0x1233, [] { TypDaten.TypMerker.FuellstandSensor = 1; }, 0},
        {"N_REF", 'N', 20, 0x0415, [] {}, 60},
        // Pair 0's SK stays in the image in family S; in A and N pair 7 is read after it
        // and carries SK again.
        {"S_SK", 'S', 0, 0x0002, [] {}, 401},
        {"A_SK_Paar7", 'A', 7, 0x1102, [] {}, 401},
        {"N_BT", 'N', 0, 0x110A, [] {}, 40},
        {"S_TZ_Wort", 'S', 7, 0x0118, [] {}, 47},
        {"A_VS", 'A', 13, 0x052D, [] {}, 53},
        {"N_MW", 'N', 18, 0x1233, [] {}, 581},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        Einrichten(z.familie);
        z.typ();
        fenster.formAufbauen = 0;
        EXPECT_EQ(TabellePruefen(z.familie, [&] { sim.setPair(z.paar, z.wert); }), z.nummer);
        EXPECT_EQ(sim.received(), Rueckleseanfragen(Familie(z.familie).letztesPaar));
        EXPECT_EQ(fenster.formAufbauen, 1);
        EXPECT_FALSE(dienste.hinweisSichtbar);
    }
}

// The data bytes no family compares: a sensor that holds something else in all of them at
// once gives no number. Family S has the reserved halves, family A the state flags FR and
// the nibble KI, family N besides ES, KA, OP and the pairs from 21 on.
TEST_F(SchreibenLive, BytesThatAreNotComparedGiveNoNumber)
{
    struct Byte {
        int paar;
        std::uint16_t maske; // the bits the sensor holds flipped
    };
    struct Zeile {
        char familie;
        std::vector<Byte> bytes;
    };
    const std::vector<Zeile> zeilen{
        {'S', {{9, 0x0040}, {12, 0x4000}, {13, 0x4000}}},
        {'A', {{0, 0x0040}, {12, 0x0001}, {18, 0x4000}}},
        {'N', {{0, 0x0040}, {10, 0x4040}, {12, 0x0040}, {13, 0x0040}, {18, 0x4000}, {21, 0x4040},
               {22, 0x4040}, {23, 0x4040}, {24, 0x4040}}},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(1, z.familie));
        Einrichten(z.familie);
        const std::uint16_t n = TabellePruefen(z.familie, [&] {
            for (const Byte& b : z.bytes)
                sim.setPair(b.paar, static_cast<std::uint16_t>(sim.pair(b.paar) ^ b.maske));
        });
        EXPECT_EQ(n, 0);
    }
}

// A read-back transaction that fails ends the check with its command byte: the request
// after a time-out, the answer's command otherwise. A garbled answer with the command
// byte 0 would read as "no difference": the request is reported then.
TEST_F(SchreibenLive, FailedReadBackGivesTheCommandByte)
{
    struct Zeile {
        const char* name;
        FaultRule fehler;
        std::uint16_t nummer;
    } zeilen[] = {
        {"Zeitueberschreitung", FaultRule{5, Fault::Silence}, 0x65},
        {"Fehlerantwort", FaultRule{5, Fault::ErrorAnswer, 0x81}, 0xC0},
        {"Befehlsbyte0", FaultRule{5, Fault::Garbled, 0x80, -1, 3, {0x00, 0x12, 0x34, 0x26}}, 0x65},
        {"Befehlsbyte0PruefsummeFalsch", FaultRule{5, Fault::Garbled, 0x80, -1, 3, {0x00, 0x12, 0x34, 0x00}}, 0x65},
    };
    Com.TimeoutZaehler = 30;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        Einrichten('A');
        fenster.formAufbauen = 0;
        SetupAnalog();
        TabelleImSensor();
        sim.setPair(1, 0x0BBB);
        Reg.NB = 0x0999;
        sim.addFault(z.fehler);
        EXPECT_EQ(PruefeAnalog(), z.nummer);
        sim.clearFaults();
        // Read so far into the image, the rest as it was; the caller takes the notice down.
        EXPECT_EQ(Reg.SE, 0x0BBB);
        EXPECT_EQ(Reg.NB, 0x0999);
        EXPECT_EQ(sim.received().back()[0], 0x65);
        EXPECT_TRUE(dienste.hinweisSichtbar);
        EXPECT_EQ(dienste.hinweisText, QStringLiteral("Kontrolle"));
        EXPECT_EQ(fenster.formAufbauen, 0);
        RedAlertAus();
    }
}

// --- failures during sending -------------------------------------------------------------------

TEST_F(SchreibenLive, ChangedTableEntryStopsTheProgram)
{
    struct Zeile {
        const char* name;
        int vorherigeTakte;
        std::size_t eintrag;
        std::array<std::uint8_t, 26> Schreibtabelle::*feld;
        const char* text;
    } zeilen[] = {
        {"Befehl", 0, 2, &Schreibtabelle::Befehl, "Register Error ! Command:2-1"},
        {"Byte1", 1, 4, &Schreibtabelle::HighByte, "Register Error ! Command:4-2"},
        {"Byte2", 2, 5, &Schreibtabelle::LowByte, "Register Error ! Command:5-3"},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        if (Com.ComId < 0) {
            ASSERT_GE(ComOeffnen(1), 0);
        }
        Einrichten('S');
        boxen.clear();
        exitCodes.clear();
        RegisterSchreiben();
        AufRahmenWarten(sim, 1);
        for (int i = 0; i < z.vorherigeTakte; ++i) {
            ASSERT_TRUE(Tick().ergebnis);
            AufRahmenWarten(sim, std::size_t(i) + 2);
        }
        const std::size_t gesendet = sim.received().size();
        ASSERT_EQ(gesendet, std::size_t(z.vorherigeTakte) + 1);
        (Tabelle.*z.feld)[z.eintrag] ^= 0x40;

        EXPECT_FALSE(Tick().ergebnis);
        ASSERT_EQ(boxen.size(), 2u);
        EXPECT_EQ(boxen[0].text, QString::fromLatin1(z.text));
        EXPECT_EQ(boxen[0].caption, QStringLiteral("Harnwick"));
        EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Question);
        EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::Ok);
        EXPECT_EQ(boxen[1].text, QStringLiteral("Emergency Stop"));
        EXPECT_EQ(boxen[1].icon, platform::MsgIcon::Error);
        EXPECT_EQ(exitCodes, std::vector<int>{1});
        EXPECT_EQ(Com.ComId, -1);
        test::Vergehen(20);
        EXPECT_EQ(sim.received().size(), gesendet);
    }
}

TEST_F(SchreibenLive, ExitRequestDuringTheSequenceEndsTheProgram)
{
    Einrichten('S');
    RegisterSchreiben();
    AufRahmenWarten(sim, 1);
    ASSERT_TRUE(Tick().ergebnis);
    AufRahmenWarten(sim, 2);
    ASSERT_EQ(sim.received().size(), 2u);

    Zustand.ProgrammEnde = 1;
    fenster.SendetaktSchalten(true);
    EXPECT_FALSE(RegisterSenden());
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_EQ(Com.ComId, -1);
    EXPECT_FALSE(fenster.sendeTimerEin);
    // Nothing more goes out, and nothing is checked.
    EXPECT_FALSE(RegisterSenden());
    EXPECT_EQ(exitCodes.size(), 1u);
    EXPECT_TRUE(boxen.empty());
    test::Vergehen(20);
    EXPECT_EQ(sim.received().size(), 2u);
}

// --- demo mode and no sensor ----------------------------------------------------------------------

TEST_F(SchreibenTest, DemoModeRunsTheSequenceWithoutPortAndChecksNothing)
{
    Zustand.DemoModus = 1;
    TypEinrichten('N');
    const SensorRegister vorher = Reg;
    const std::vector<Takt> takte = Sequenz();
    ASSERT_EQ(takte.size(), 23u);
    EXPECT_FALSE(takte.back().ergebnis);
    // The demo check releases the lock itself.
    EXPECT_FALSE(takte.back().sperre);
    EXPECT_TRUE(takte.back().timer1);
    for (std::size_t i = 0; i + 1 < takte.size(); ++i)
        EXPECT_TRUE(takte[i].sperre) << i;
    EXPECT_TRUE(boxen.empty());
    EXPECT_TRUE(Reg == vorher);
    EXPECT_EQ(fenster.formAufbauen, 1);
    EXPECT_FALSE(dienste.hinweisSichtbar);
    EXPECT_FALSE(dienste.sanduhr);
    EXPECT_EQ(Soll.PR, vorher.PR);
}

// The demo check ends the transfer before it writes anything: no "--- Prüfung ---" in
// the debug window, no check line in the log file.
TEST_F(SchreibenTest, DemoCheckWritesNoCheckLines)
{
    struct Zeile {
        const char* name;
        char familie;
        std::uint16_t (*pruefen)();
    } zeilen[] = {
        {"S", 'S', PruefeTypS},
        {"A", 'A', PruefeAnalog},
        {"N", 'N', PruefeNeu},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        Zustand.DemoModus = 1;
        TypEinrichten(z.familie);
        DebugDateiOeffnen();
        DebugFensterGezeigt();
        ASSERT_EQ(Zustand.DebugModus, 1);
        // The check of a running programming, which holds the lock.
        RegisterSchreiben();
        ASSERT_EQ(Zustand.SensorZugriffAktiv, 1);
        fenster.formAufbauen = 0;
        fenster.AbfrageSchalten(false);

        EXPECT_EQ(z.pruefen(), 0);
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_TRUE(fenster.timer1Ein);
        EXPECT_EQ(fenster.formAufbauen, 1);
        EXPECT_FALSE(dienste.memo.join(QLatin1Char('\n')).contains(QStringLiteral("--- Prüfung ---")));
        {
            QFile datei(QStringLiteral("kvxdebug.txt"));
            ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
            const QString inhalt = QString::fromLatin1(datei.readAll());
            EXPECT_FALSE(inhalt.contains(QStringLiteral("kvxwrite: PruefeNeu")));
        }
        DebugFensterVerborgen();
        ZbdebugZuruecksetzen();
    }
}

TEST_F(SchreibenTest, WithoutAKnownFamilyNothingIsSentAndTheLockIsReleased)
{
    // A send step before any sequence does nothing.
    EXPECT_FALSE(RegisterSenden());
    EXPECT_EQ(fenster.formAufbauen, 0);

    TypDaten.SensorFamilie = Familie::Keine;
    RegisterSchreiben();
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    EXPECT_FALSE(fenster.sendeTimerEin);
    EXPECT_TRUE(fenster.timer1Ein);
    EXPECT_FALSE(dienste.hinweisSichtbar);
    EXPECT_FALSE(dienste.sanduhr);
    EXPECT_FALSE(RegisterSenden());
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(fenster.formAufbauen, 0);
}

// --- TE/F4 ------------------------------------------------------------------------------------------

TEST_F(SchreibenLive, TEF4IsWrittenAloneAndChecked)
{
    struct Zeile {
        const char* name;
        std::vector<FaultRule> fehler;
        bool meldung;
    };
    const std::vector<Zeile> zeilen{
        {"Genommen", {}, false},
        {"NichtGenommen", {FaultRule{24, Fault::Silence, 0x80, 1}}, true},
        {"RuecklesenFehlt", {FaultRule{24, Fault::Silence}}, true},
    };
    Com.TimeoutZaehler = 30;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        Einrichten('N');
        sim.setPair(24, 0x0102);
        for (const FaultRule& r : z.fehler)
            sim.addFault(r);
        boxen.clear();
        Reg.TE = 0x18;
        Reg.F4 = 0x38;

        TEF4Programmieren();
        sim.clearFaults();
        const std::vector<Frame> erwartet{F(0x98, 0x18, 0x38), F(0x58, 0, 0)};
        EXPECT_EQ(sim.received(), erwartet);
        EXPECT_EQ(Soll.TE, 0x18);
        EXPECT_EQ(Soll.F4, 0x38);
        // The image keeps what was sent, whatever the sensor holds.
        EXPECT_EQ(Reg.TE, 0x18);
        EXPECT_EQ(Reg.F4, 0x38);
        EXPECT_EQ(sim.pair(24), z.meldung ? 0x0102 : 0x1838);
        if (z.meldung) {
            ASSERT_EQ(boxen.size(), 1u);
            EXPECT_EQ(boxen[0].text, QStringLiteral("Fehler:TE/F4\rWert wurde nicht programmiert!"));
            EXPECT_EQ(boxen[0].caption, QStringLiteral("Harnwick"));
            EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Question);
            EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::Ok);
        } else {
            EXPECT_TRUE(boxen.empty());
        }
        EXPECT_FALSE(dienste.hinweisSichtbar);
    }
}

TEST_F(SchreibenTest, TEF4DoesNothingInDemoMode)
{
    Zustand.DemoModus = 1;
    Reg.TE = 5;
    TEF4Programmieren();
    EXPECT_EQ(Soll.TE, 0);
    EXPECT_TRUE(fenster.aufrufe.isEmpty());
}

} // namespace
