// The messages of the sensor link and of the programming sequence as the German, English
// and French editions show them: port and log file errors, the busy notices and their
// window's caption, the read-back report, the emergency stop, the TE/F4 check, the
// special mode's reports. They run against the simulated sensor on a pseudo-terminal.
#include "EventPump.h"
#include "Kataloge.h"
#include "MessageBox.h"
#include "ProgramExit.h"
#include "Programmzustand.h"
#include "Sensorlink.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxRS232.h"
#include "kvxwrite.h"
#include "ZbalertFenster.h"

#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// Readable failures.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace kvx;
using namespace kvx::test;
using sim::Fault;
using sim::FaultRule;

namespace {

struct Edition {
    const char* sprache;
    const char* nichtBereit;   // COM2 that is not there
    const char* debugDatei;    // the log file that cannot be created
    const char* programmiert;  // the busy notice of the sequence
    const char* kommunikation; // the busy notice's caption
    const char* kontrolle;     // the busy notice of a read-back
    const char* pruefsumme;    // the read-back report, before its number
    const char* registerFehler;
    const char* nothalt;
    const char* tef4;
    const char* information; // the caption of the special mode's status-5 report
    const char* fehler5;
    const char* gesendet; // the special mode's read report: the frames
    const char* empfangen;
    const char* status2;
};

const Edition Editionen[] = {
    {"de", "OPEN Error : COM2 not ready !", "Open Error Debug File5 : kvxdebug.txt", "Wert wird programmiert !",
     "Kommunikation", "Kontrolle", "Prüfsummefehler<", "Register Error ! Command:2-1", "Emergency Stop",
     "Fehler:TE/F4\rWert wurde nicht programmiert!", "Information", "Fehler 5 Gesendet:", "Send: ", "Empf: ",
     "Kommunikationsfehler PC-KELVARO"},
    {"en", "OPEN Error : COM2 not ready !", "Open Error Debug File5 : kvxdebug.txt", "Value is being programmed !",
     "Communication", "Check", "Checksum error<", "Register Error ! Command:2-1", "Emergency Stop",
     "Error:TE/F4\rValue was not programmed!", "Information", "Error 5 Sent:", "Sent: ", "Recv: ",
     "Communication error PC-KELVARO"},
    {"fr", "Erreur OPEN : COM2 pas prêt !", "Erreur d´ouverture du fichier de débogage5 : kvxdebug.txt",
     "Programmation de la valeur !", "Communication", "Contrôle", "Erreur de total de contrôle<",
     "Erreur de registre ! Commande:2-1", "Arrêt d´urgence", "Erreur:TE/F4\rLa valeur n´a pas été programmée!",
     "Information", "Erreur 5 Envoyé:", "Envoyé: ", "Reçu: ", "Erreur de communication PC-KELVARO"},
};

void PrintTo(const Edition& e, std::ostream* os)
{
    *os << e.sprache;
}

QString U(const char* t)
{
    return QString::fromUtf8(t);
}

struct Box {
    QString caption;
    QString text;
    QString notiz; // the busy notice's text while the box was up
};

class Meldungen : public ::testing::TestWithParam<Edition> {
protected:
    void SetUp() override
    {
        AllesZuruecksetzen();
        sprache = std::make_unique<Sprache>(GetParam().sprache);
        ASSERT_TRUE(sprache->ok()) << GetParam().sprache;
        HauptfensterSetzen(&fenster);
        LinkfensterEinrichten();
        platform::setMessageBoxAnswerer([this](const platform::MessageBoxRequest& r) {
            boxen.push_back({r.caption, r.text, AlertForm()->AlertFeld->text()});
            return platform::MsgAnswer::Ok;
        });
        platform::setProgramExitHandler([this](int code) { exitCodes.push_back(code); });
        // A pseudo-terminal answers at once; a silent sensor need not cost two seconds.
        Com.TimeoutZaehler = 30;
    }
    void TearDown() override
    {
        ComSchliessen();
        sim.stop();
        HauptfensterSetzen(nullptr);
        DienstfensterSetzen(nullptr);
        platform::setMessageBoxAnswerer({});
        platform::setProgramExitHandler({});
        AllesZuruecksetzen();
        sprache.reset();
        QDir().rmdir(QStringLiteral("kvxdebug.txt"));
    }
    // The simulated sensor of type CA8 (family N) on COM1, identified and read.
    void Verbinden()
    {
        ASSERT_TRUE(SensorVerbunden(sim, 1, QStringLiteral("CA8")));
        Com.ComOffen = 1;
        ASSERT_EQ(LeseDUXOSensorTyp(), 0);
        ASSERT_EQ(TypDaten.SensorFamilie, Familie::N);
        ASSERT_TRUE(LeseAlleRegister16n());
        // Every register of the table is compared.
        Optionen.SchaltpunkteProgrammierbar = 1;
        Optionen.AnalogProgrammierbar = 1;
        sim.clearRecords();
        boxen.clear();
    }

    // The main form's send timer: one step of the sequence a tick until it ends.
    void Sequenz()
    {
        for (int i = 0; i < 40 && RegisterSenden(); ++i)
            platform::waitForEvents(5);
        Zustand.SensorZugriffAktiv = 0;
    }

    std::unique_ptr<Sprache> sprache;
    HauptfensterRecorder fenster{false};
    sim::SimSensor sim;
    std::vector<Box> boxen;
    std::vector<int> exitCodes;
};

TEST_P(Meldungen, EinePortnummerOhneGeraet)
{
    qputenv("KVX_COM2", "/nonexistent/kvx-line");
    EXPECT_LT(ComOeffnen(2), 0);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, U(GetParam().nichtBereit));
}

TEST_P(Meldungen, EineProtokolldateiDieNichtAngelegtWerdenKann)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("kvxdebug.txt")));
    ASSERT_TRUE(SensorAnCom(sim, 1));
    Zustand.SpezialModus = 1;
    EXPECT_EQ(ComOeffnen(1), 0);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, U(GetParam().debugDatei));
}

TEST_P(Meldungen, DieProgrammierungUndIhreKontrolle)
{
    const Edition& e = GetParam();
    Verbinden();
    // The sensor does not take the switching range's start.
    Reg.SE = static_cast<std::uint16_t>(sim.pair(1) ^ 0x0101);
    sim.addFault(FaultRule{1, Fault::Silence, 0x80, 1});

    RegisterSchreiben();
    EXPECT_EQ(AlertForm()->AlertFeld->text(), U(e.programmiert));
    EXPECT_EQ(AlertForm()->windowTitle(), U(e.kommunikation));
    Sequenz();

    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_TRUE(boxen[0].text.startsWith(U(e.pruefsumme))) << boxen[0].text.toStdString();
    EXPECT_TRUE(boxen[0].text.endsWith(QLatin1Char('>'))) << boxen[0].text.toStdString();
    EXPECT_EQ(boxen[0].notiz, U(e.kontrolle));
}

TEST_P(Meldungen, DerNothalt)
{
    const Edition& e = GetParam();
    Verbinden();
    RegisterSchreiben();
    Tabelle.Befehl[2] ^= 0x40;
    EXPECT_FALSE(RegisterSenden());
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].text, U(e.registerFehler));
    EXPECT_EQ(boxen[1].text, U(e.nothalt));
    EXPECT_EQ(exitCodes.size(), 1u);
    Zustand.SensorZugriffAktiv = 0;
}

TEST_P(Meldungen, TEF4NichtGenommen)
{
    const Edition& e = GetParam();
    Verbinden();
    sim.addFault(FaultRule{24, Fault::Silence, 0x80, 1});
    Reg.TE = static_cast<std::uint8_t>(Reg.TE ^ 0x01);
    TEF4Programmieren();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, U(e.tef4));
    EXPECT_EQ(boxen[0].notiz, U(e.kontrolle));
}

TEST_P(Meldungen, DieBerichteDesSondermodus)
{
    const Edition& e = GetParam();
    Verbinden();
    Zustand.SpezialModus = 1;

    // An answer to another command than the one sent.
    sim.addFault(FaultRule{1, Fault::WrongEcho, 0x80, 1});
    std::uint8_t b = 0x41, d1 = 0, d2 = 0, st = 0;
    WertVonDUXOHolen(b, d1, d2, st);
    ASSERT_EQ(st, StatusSynchron);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].caption, U(e.information));
    EXPECT_TRUE(boxen[0].text.startsWith(U(e.fehler5) + QStringLiteral("41\rr0:"))) << boxen[0].text.toStdString();

    // A failed read: the label, the last frames, the status.
    boxen.clear();
    DispError(2, QStringLiteral("BTSK16n"));
    ASSERT_EQ(boxen.size(), 1u);
    const QStringList zeilen = boxen[0].text.split(QLatin1Char('\r'));
    ASSERT_EQ(zeilen.size(), 4) << boxen[0].text.toStdString();
    EXPECT_EQ(zeilen[0], QStringLiteral("BTSK16n"));
    EXPECT_TRUE(zeilen[1].startsWith(U(e.gesendet))) << zeilen[1].toStdString();
    EXPECT_TRUE(zeilen[2].startsWith(U(e.empfangen))) << zeilen[2].toStdString();
    EXPECT_EQ(zeilen[3], QStringLiteral("2: ") + U(e.status2));
}

INSTANTIATE_TEST_SUITE_P(Editionen, Meldungen, ::testing::ValuesIn(Editionen),
                         [](const ::testing::TestParamInfo<Edition>& info) { return std::string(info.param.sprache); });

} // namespace
