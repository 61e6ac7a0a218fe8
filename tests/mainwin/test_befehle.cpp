// The main window's commands that are no parameter settings, from their menu items, tool-bar
// buttons and keys: each command's guard, window size, the PLC bridge and back, re-reading,
// the warning option, the initial state and undo with their question, the hidden access
// field and its codes, the debug window, the big display, the alignment aid, the printer
// set-up and every help topic. Sensors are simulated on pseudo-terminals behind the real
// serial layer.
#include "SetzerFixture.h"
#include "Programmierlauf.h"

#include "PrintDialog.h"
#include "PrinterCanvas.h"
#include "Zbanz.h"
#include "Zbdebug.h"
#include "Zbfinfo.h"
#include "kvxVerbindung.h"
#include "ZbalertFenster.h"
#include "ZbdebugFenster.h"

#include <QScreen>
#include <QShortcut>

#include <functional>

using namespace kvx;
using namespace kvx::test;

namespace {

const QString Programmierfrage =
    QStringLiteral("Geladene Daten \u00fcberschreiben die Sensor Parameter !\rSensor programmieren ?");
const QString NichtAktiv = QStringLiteral("Interface nicht aktiv.");

// The texts the busy notice showed while it was up, each once, in order: looked at every
// 5 ms of the clock the program waits by.
class Notizen {
public:
    Notizen()
    {
        m_uhr.setInterval(5);
        m_uhr.onTimer = [this] {
            if (!AlertForm()->isVisible())
                return;
            const QString t = AlertForm()->AlertFeld->text();
            if (texte.isEmpty() || texte.back() != t)
                texte << t;
        };
    }
    QStringList texte;

private:
    platform::Timer m_uhr;
};

class Befehle : public Setzer {
protected:
    void SetUp() override
    {
        Setzer::SetUp();
        platform::setHelpHandler([this](const QString& datei, int kontext) { hilfe.push_back({datei, kontext}); });
        platform::setApplicationHelpFile(QStringLiteral("KVXDE.HLP"));
    }
    void TearDown() override
    {
        QFile::remove(QLatin1String(ZugangscodeDatei));
        platform::setPrinterSetupAnswerer({});
        Setzer::TearDown();
    }

    // Every box from now on: after `hoechstens` boxes a fault of the sensor is taken away,
    // so that a read repeated without end comes to its end in a test, which then fails.
    void BoxenBegrenzen(sim::SimSensor* s, std::size_t hoechstens)
    {
        beiFrage = [this, s, hoechstens](const platform::MessageBoxRequest&) {
            if (boxen.size() >= hoechstens)
                s->clearFaults();
        };
    }

    // The commands of the frames from the first on.
    static std::vector<std::uint8_t> Befehlsbytes(const sim::SimSensor* s)
    {
        std::vector<std::uint8_t> b;
        for (const sim::Frame& f : s->received())
            b.push_back(f[0]);
        return b;
    }

    // The read-all of family N: pairs 0 to 24 without 3, the last single.
    static std::vector<std::uint8_t> LeseAlleN()
    {
        std::vector<std::uint8_t> b;
        for (std::uint8_t p : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 11, 17, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23})
            b.push_back(static_cast<std::uint8_t>(0x60 + p));
        b.push_back(0x40 + 24);
        return b;
    }

    // The flags a command may change.
    static std::vector<int> Flags(const Programmzustand& z)
    {
        return {z.DemoModus,    z.SpezialModus, z.DebugModus,   z.StillModus,       z.MessenAktiv,
                z.SensorZugriffAktiv, z.HauptbildAktiv, z.ProgrammEnde, z.ArhGrob, z.ArhFein,
                z.ZyklusAktiv,  z.KompensationSichtbar, z.GrosseAnzeigeAktiv};
    }

    // Keys reach the window's shortcuts only while it is the active window.
    void Aktivieren()
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    int BoxenMit(const QString& anfang) const
    {
        int n = 0;
        for (const auto& b : boxen)
            n += b.text.startsWith(anfang);
        return n;
    }

    std::vector<std::pair<QString, int>> hilfe;
};

// --- guards ------------------------------------------------------------------------------------

// A refused command leaves everything as it was: no frame, no box, no file, no flag.
TEST_F(Befehle, EveryGuardRefusesItsCommand)
{
    struct Fall {
        const char* name;
        void (TKVXFORM::*befehl)();
        std::uint8_t Programmzustand::*flag;
        std::uint8_t wert;
    };
    using P = Programmzustand;
    const Fall faelle[] = {
        {"Msps without main display", &TKVXFORM::MspsClick, &P::HauptbildAktiv, 0},
        {"sbSPS while polling", &TKVXFORM::sbSPSClick, &P::ZyklusAktiv, 1},
        {"sbSPS during a transfer", &TKVXFORM::sbSPSClick, &P::SensorZugriffAktiv, 1},
        {"Minterface with the main display", &TKVXFORM::MinterfaceClick, &P::HauptbildAktiv, 1},
        {"MBlesen without main display", &TKVXFORM::MBlesenClick, &P::HauptbildAktiv, 0},
        {"MBlesen while polling", &TKVXFORM::MBlesenClick, &P::ZyklusAktiv, 1},
        {"sbIn during a transfer", &TKVXFORM::sbInClick, &P::SensorZugriffAktiv, 1},
        {"Mrueck in demo mode", &TKVXFORM::MrueckClick, &P::DemoModus, 1},
        {"Mrueck without main display", &TKVXFORM::MrueckClick, &P::HauptbildAktiv, 0},
        {"Mrueck while polling", &TKVXFORM::MrueckClick, &P::ZyklusAktiv, 1},
        {"Mrueck during a transfer", &TKVXFORM::MrueckClick, &P::SensorZugriffAktiv, 1},
        {"Mundo in demo mode", &TKVXFORM::MundoClick, &P::DemoModus, 1},
        {"Mundo while polling", &TKVXFORM::MundoClick, &P::ZyklusAktiv, 1},
        {"Mundo during a transfer", &TKVXFORM::MundoClick, &P::SensorZugriffAktiv, 1},
        {"MARHkurz with the exit question open", &TKVXFORM::MARHkurzClick, &P::ProgrammEnde, 1},
        {"MARHlang while polling", &TKVXFORM::MARHlangClick, &P::ZyklusAktiv, 1},
        {"MARHAus during a transfer", &TKVXFORM::MARHAusClick, &P::SensorZugriffAktiv, 1},
        {"MStill with quiet mode on", &TKVXFORM::MStillClick, &P::StillModus, 1},
        {"MWarnung with quiet mode off", &TKVXFORM::MWarnungClick, &P::StillModus, 0},
    };
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(QStringLiteral("kvx.ini"));
        boxen.clear();
        s->clearRecords();
        const Programmzustand vorher = Zustand;
        const SensorRegister reg = Reg;
        const QSize groesse = form->size();
        form->Timer1->setEnabled(true);
        Zustand.*f.flag = f.wert;
        const Programmzustand gesetzt = Zustand;

        // Through std::invoke: in the sanitizer build (GCC) a plain call through a pointer
        // to a member function of the main form jumps to nowhere.
        std::invoke(f.befehl, *form);
        Vergehen(50);

        EXPECT_TRUE(s->received().empty());
        EXPECT_TRUE(boxen.empty());
        EXPECT_FALSE(QFile::exists(QStringLiteral("kvx.ini")));
        EXPECT_EQ(Reg, reg);
        EXPECT_EQ(form->size(), groesse);
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_FALSE(AlertForm()->isVisible());
        EXPECT_EQ(Flags(Zustand), Flags(gesetzt));
        Zustand = vorher;
    }
}

// --- window size --------------------------------------------------------------------------------

TEST_F(Befehle, WindowSizes)
{
    Demo("DL7400");
    const QRect b = form->screen()->geometry();

    form->MmaxCRT->trigger();
    EXPECT_EQ(form->pos(), b.topLeft());
    EXPECT_EQ(form->width(), b.width());
    EXPECT_EQ(form->height(), 480);
    EXPECT_TRUE(form->MmaxCRT->isChecked());
    EXPECT_FALSE(form->M480crt->isChecked());

    form->M480crt->trigger();
    EXPECT_EQ(form->size(), QSize(640, 480));
    EXPECT_EQ(form->x(), b.x() + static_cast<int>(Round(Real(b.width() - 640) / 2)));
    EXPECT_EQ(form->y(), b.y() + static_cast<int>(Round(Real(b.height() - 480) / 2)));
    EXPECT_FALSE(form->MmaxCRT->isChecked());
    EXPECT_TRUE(form->M480crt->isChecked());
}

// The main display keeps its least size; the start panel and the PLC bridge's strip are
// smaller, and stay so.
TEST_F(Befehle, LeastSizeOnlyOnTheMainDisplay)
{
    struct Fall {
        const char* name;
        QSize gewuenscht;
        QSize danach;
    };
    const Fall faelle[] = {
        {"narrower", {500, 600}, {640, 600}},
        {"lower", {800, 300}, {800, 480}},
        {"both", {200, 100}, {640, 480}},
        {"larger", {900, 700}, {900, 700}},
    };
    Demo("DL7400");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        form->resize(f.gewuenscht);
        QTest::qWait(20);
        EXPECT_EQ(form->size(), f.danach);
    }
    Neubeginn();

    Starten();
    form->resize(300, 300);
    QTest::qWait(20);
    EXPECT_EQ(form->size(), QSize(300, 300));

    Verbinden(QStringLiteral("CA8"));
    form->sbSPS->click();
    QTest::qWait(20);
    EXPECT_EQ(form->height(), 80);
}

// --- PLC bridge -----------------------------------------------------------------------------------

// To the PLC and back, by keys and by the tool bar: a series-4 interface is told to bridge
// and then to resynchronise, and the registers are read anew; a series-3 sensor only sees
// the window change, without any frame.
TEST_F(Befehle, BridgeToThePlcAndBack)
{
    struct Fall {
        const char* name;
        std::uint8_t bt; // 16: series 3, 144: series 4
        bool tasten;     // F9 and F8 instead of the tool-bar buttons
    };
    const Fall faelle[] = {
        {"series 3, keys", 16, true},
        {"series 3, tool bar", 16, false},
        {"series 4, keys", 144, true},
        {"series 4, tool bar", 144, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"), [&f](sim::SimSensor& x) { x.setOutputCode(f.bt); });
        ASSERT_EQ(TypDaten.SensorSerie, f.bt == 144 ? 4 : 3);
        const bool serie4 = f.bt == 144;
        form->MmaxCRT->trigger();
        const int breite = form->width();
        Aktivieren();

        if (f.tasten)
            QTest::keyClick(form, Qt::Key_F9);
        else
            form->sbSPS->click();

        EXPECT_EQ(Zustand.HauptbildAktiv, 0);
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_FALSE(form->Timer1->enabled());
        EXPECT_EQ(form->size(), QSize(breite, 80));
        EXPECT_FALSE(Sichtbar(form->HauptPanel));
        EXPECT_TRUE(Sichtbar(form->RedAlertFeld));
        EXPECT_EQ(form->RedAlertFeld->text(), NichtAktiv);
        for (QMenu* m : {form->M_P_W, form->M_BE, form->M_AN, form->M_SA, form->M_EI, form->M_AA, form->M_HI,
                         form->M_T49})
            EXPECT_FALSE(Sichtbar(m)) << m->objectName().toStdString();
        for (QAction* a : {form->MDopen, form->MDstore, form->Mdruck, form->MdruckSetup, form->MTest})
            EXPECT_FALSE(Sichtbar(a)) << a->objectName().toStdString();
        for (QToolButton* b : {form->sbOpen, form->sbSave, form->sbPrint, form->sbIn, form->sbTab, form->sbSPS,
                               form->sbMeEin, form->SbMeAus})
            EXPECT_FALSE(Sichtbar(b)) << b->objectName().toStdString();
        EXPECT_TRUE(Sichtbar(form->sbHelp));
        EXPECT_EQ(form->sbInter->x(), 10);
        EXPECT_EQ(form->sbInter->width(), 100);
        EXPECT_TRUE(form->sbSPS->isChecked());
        EXPECT_FALSE(form->sbInter->isChecked());
        const std::vector<sim::Frame> bruecke =
            serie4 ? std::vector<sim::Frame>{{0x9F, 0xFF, 0xFF, 0x9F}} : std::vector<sim::Frame>{};
        // The bridge command is the last frame: it reaches the sensor after the handler.
        WartenBis([s, &bruecke] { return s->received().size() >= bruecke.size(); }, 1000);
        Vergehen(20);
        EXPECT_EQ(s->received(), bruecke);
        EXPECT_EQ(s->plcBridge(), serie4);

        // Help from the strip's tool bar has a topic of its own.
        hilfe.clear();
        form->sbHelp->click();
        EXPECT_EQ(hilfe, (std::vector<std::pair<QString, int>>{{QStringLiteral("KVXDE.HLP"), 700}}));

        s->clearRecords();
        if (f.tasten)
            QTest::keyClick(form, Qt::Key_F8);
        else
            form->sbInter->click();

        EXPECT_EQ(Zustand.HauptbildAktiv, 1);
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_EQ(form->size(), QSize(breite, 480));
        EXPECT_TRUE(Sichtbar(form->HauptPanel));
        EXPECT_FALSE(Sichtbar(form->RedAlertFeld));
        for (QMenu* m : {form->M_BE, form->M_AN, form->M_SA, form->M_EI, form->M_HI})
            EXPECT_TRUE(Sichtbar(m)) << m->objectName().toStdString();
        for (QMenu* m : {form->M_AA, form->M_P_W, form->M_T49})
            EXPECT_FALSE(Sichtbar(m)) << m->objectName().toStdString();
        for (QAction* a : {form->MDopen, form->MDstore, form->Mdruck, form->MdruckSetup}) {
            EXPECT_TRUE(Sichtbar(a)) << a->objectName().toStdString();
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        }
        EXPECT_TRUE(Sichtbar(form->MTest));
        EXPECT_FALSE(form->MTest->isEnabled());
        for (QToolButton* b : {form->sbOpen, form->sbSave, form->sbPrint, form->sbIn, form->sbTab, form->sbSPS,
                               form->sbMeEin, form->SbMeAus})
            EXPECT_TRUE(Sichtbar(b)) << b->objectName().toStdString();
        EXPECT_EQ(form->sbInter->x(), 176);
        EXPECT_EQ(form->sbInter->width(), 20);
        EXPECT_FALSE(form->sbSPS->isChecked());
        EXPECT_TRUE(form->sbInter->isChecked());
        EXPECT_FALSE(s->plcBridge());
        if (serie4) {
            // The type read: pair 0, then the outputs of family N (pairs 12 and 22).
            std::vector<std::uint8_t> erwartet{0x9F, 0x40, 0x6C, 0x56};
            for (std::uint8_t b : LeseAlleN())
                erwartet.push_back(b);
            EXPECT_EQ(Befehlsbytes(s), erwartet);
            ASSERT_FALSE(s->received().empty());
            EXPECT_EQ(s->received().front(), (sim::Frame{0x9F, 0x00, 0x00, 0x9F}));
        } else {
            EXPECT_TRUE(s->received().empty());
        }
        EXPECT_TRUE(boxen.empty()) << BoxTexte().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(programmEnden.empty());
    }
}

// A series-4 sensor that does not answer after the bridge: the read-all is given up after
// the tries of a connection, the status is told, and the window stays the strip for
// another try, which then succeeds.
TEST_F(Befehle, ReturnFromTheBridgeIsBounded)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"), [](sim::SimSensor& x) { x.setOutputCode(144); });
    form->sbSPS->click();
    ASSERT_EQ(Zustand.HauptbildAktiv, 0);
    boxen.clear();
    // The type answers, the second register of every read-all does not.
    s->addFault({1, sim::Fault::Silence});
    BoxenBegrenzen(s, 10);

    form->sbInter->click();
    EXPECT_EQ(BoxenMit(QStringLiteral(" \r2: ")), LeseAlleVersuche);
    EXPECT_EQ(BoxTexte().back(), QStringLiteral("Kommunikationsfehler PC-KELVARO"));
    EXPECT_EQ(boxen.size(), std::size_t(LeseAlleVersuche) + 1);
    EXPECT_EQ(Zustand.HauptbildAktiv, 0);
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    EXPECT_EQ(form->height(), 80);
    EXPECT_EQ(form->RedAlertFeld->text(), NichtAktiv);
    EXPECT_TRUE(Sichtbar(form->RedAlertFeld));
    EXPECT_FALSE(AlertForm()->isVisible());
    EXPECT_TRUE(programmEnden.empty());
    EXPECT_EQ(TypDaten.SensorSerie, 4);

    s->clearFaults();
    boxen.clear();
    s->clearRecords();
    form->sbInter->click();
    EXPECT_EQ(Zustand.HauptbildAktiv, 1);
    EXPECT_TRUE(boxen.empty());
    ASSERT_FALSE(s->received().empty());
    EXPECT_EQ(s->received().front(), (sim::Frame{0x9F, 0x00, 0x00, 0x9F}));
}

// --- re-read ---------------------------------------------------------------------------------------

TEST_F(Befehle, ReReadReadsTheFamilyOnce)
{
    struct Fall {
        const char* name;
        bool knopf;
    };
    for (const Fall& f : {Fall{"menu item", false}, Fall{"tool bar", true}}) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"));
        // The sensor was changed behind the program's back.
        s->setPair(2, static_cast<std::uint16_t>(s->pair(2) + 9));
        Notizen notizen;
        if (f.knopf)
            form->sbIn->click();
        else
            form->MBlesen->trigger();
        EXPECT_EQ(Befehlsbytes(s), LeseAlleN());
        EXPECT_EQ(Reg.SA, s->pair(2));
        EXPECT_EQ(notizen.texte, QStringList{QStringLiteral("Sensor neu auslesen")});
        EXPECT_FALSE(AlertForm()->isVisible());
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_TRUE(boxen.empty());
    }
}

// A sensor that stops answering: the re-read gives up after the tries of a connection with
// the status notice, and the program goes on with the display of what was read.
TEST_F(Befehle, ReReadIsBounded)
{
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"));
    s->addFault({5, sim::Fault::Silence});
    BoxenBegrenzen(s, 10);

    form->MBlesen->trigger();
    EXPECT_EQ(BoxenMit(QStringLiteral(" \r2: ")), LeseAlleVersuche);
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(BoxTexte().back(), QStringLiteral("Kommunikationsfehler PC-KELVARO"));
    EXPECT_EQ(boxen.size(), std::size_t(LeseAlleVersuche) + 1);
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    EXPECT_FALSE(AlertForm()->isVisible());
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_TRUE(programmEnden.empty());
    EXPECT_EQ(Zustand.HauptbildAktiv, 1);
}

TEST_F(Befehle, ReReadInDemoModeReadsNothing)
{
    Demo("DL8200");
    boxen.clear();
    const SensorRegister vorher = Reg;
    Notizen notizen;
    form->MBlesenClick();
    Vergehen(30);
    EXPECT_EQ(Reg, vorher);
    EXPECT_TRUE(notizen.texte.isEmpty());
    EXPECT_TRUE(boxen.empty());
}

// --- warning option ---------------------------------------------------------------------------------

TEST_F(Befehle, WarningOptionIsStoredAtOnce)
{
    Demo("DL7400");
    form->MessenEin();
    struct Fall {
        const char* name;
        QAction* TKVXFORM::*punkt;
        std::uint8_t still;
        const char* zeile7;
    };
    const Fall faelle[] = {
        {"no warning", &TKVXFORM::MStill, 1, "J"},
        {"warning", &TKVXFORM::MWarnung, 0, "N"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        (form->*f.punkt)->trigger();
        EXPECT_EQ(Zustand.StillModus, f.still);
        EXPECT_EQ(form->MStill->isChecked(), f.still == 1);
        EXPECT_EQ(form->MWarnung->isChecked(), f.still == 0);
        const QStringList z = IniZeilen();
        ASSERT_EQ(z.size(), 11);
        EXPECT_EQ(z.at(6), QLatin1String(f.zeile7));
        // Writing the setting does not stop the measuring.
        EXPECT_TRUE(form->Timer1->enabled());
    }
}

// --- initial state and undo --------------------------------------------------------------------------

// A change programmed, then "Anfangszustand" or "Rückgängig": Yes programs the registers of
// the connection (or of before the change), No leaves the sensor as it is and the image
// equal to it, so that the next programming does not write the refused values.
TEST_F(Befehle, InitialStateAndUndoAgainstTheSensor)
{
    struct Fall {
        const char* name;
        QAction* TKVXFORM::*punkt;
        platform::MsgAnswer antwort;
    };
    const Fall faelle[] = {
        {"initial state, Yes", &TKVXFORM::Mrueck, platform::MsgAnswer::Yes},
        {"initial state, No", &TKVXFORM::Mrueck, platform::MsgAnswer::No},
        {"undo, Yes", &TKVXFORM::Mundo, platform::MsgAnswer::Yes},
        {"undo, No", &TKVXFORM::Mundo, platform::MsgAnswer::No},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"));
        const std::array<std::uint16_t, 25> anfang = Paare(s);
        const SensorRegister anfangReg = Reg;

        // One change, as a setter programs it.
        AltwerteSichern();
        Reg.SA = static_cast<std::uint16_t>(Reg.SA + 11);
        RegisterSchreiben();
        ASSERT_TRUE(ProgrammierungAbwarten());
        const std::array<std::uint16_t, 25> geaendert = Paare(s);
        ASSERT_EQ(geaendert[2], anfang[2] + 11);
        const SensorRegister geaendertReg = Reg;
        boxen.clear();
        s->clearRecords();

        antworten = {f.antwort};
        (form->*f.punkt)->trigger();
        EXPECT_EQ(BoxTexte(), QStringList{Programmierfrage});

        if (f.antwort == platform::MsgAnswer::Yes) {
            ProgrammierungLaeuft(*form, f.punkt == &TKVXFORM::Mrueck ? geaendertReg : anfangReg);
            ASSERT_TRUE(ProgrammierungAbwarten());
            EXPECT_EQ(Geaendert(geaendert, Paare(s)), (std::map<int, std::uint16_t>{{2, anfang[2]}}));
            EXPECT_EQ(Reg.SA, anfangReg.SA);
            EXPECT_FALSE(Pruefsummefehler());
            // The whole write table, entry 3 left out.
            EXPECT_EQ(Schreibrahmen(s).size(), 23u);
        } else {
            EXPECT_TRUE(s->received().empty());
            EXPECT_EQ(Paare(s), geaendert);
            EXPECT_EQ(Reg, geaendertReg);
            EXPECT_TRUE(form->Timer1->enabled());
            EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        }
    }
}

// Undo needs no main display: in the PLC bridge it still asks and programs.
TEST_F(Befehle, UndoWithoutMainDisplay)
{
    Angeschlossen(QStringLiteral("CA8"));
    AltwerteSichern();
    Reg.SE = static_cast<std::uint16_t>(Reg.SE - 5);
    Zustand.HauptbildAktiv = 0;
    antworten = {platform::MsgAnswer::No};
    form->MundoClick();
    EXPECT_EQ(BoxTexte(), QStringList{Programmierfrage});
    Zustand.HauptbildAktiv = 1;
}

// The reset file is restored only onto the sensor it was written for: another range, or a
// file of the other layout's family, is refused with a message, asks nothing and programs
// nothing.
TEST_F(Befehle, ResetFileOfAnotherSensorIsRefused)
{
    struct Fall {
        const char* name;
        const char* typ;
        const char* datei;
        int zeile;          // from 0
        const char* inhalt; // what stands there instead
    };
    const Fall faelle[] = {
        {"another range", "CA8", "RESNEU.TMP", 2, "120"},
        {"another family of the same layout", "BA8", "RESALT.TMP", 1, "S"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = Angeschlossen(QString::fromLatin1(f.typ));
        const QString pfad = platform::onDriveC(QLatin1String(f.datei));
        QStringList z;
        ASSERT_EQ(platform::readAnsiFile(pfad, z), platform::FileResult::Ok);
        z[f.zeile] = QString::fromLatin1(f.inhalt);
        ASSERT_EQ(platform::writeAnsiFileReplacing(pfad, z), platform::FileResult::Ok);
        const SensorRegister vorher = Reg;

        form->Mrueck->trigger();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_TRUE(boxen[0].text.startsWith(QLatin1String(f.datei))) << boxen[0].text.toStdString();
        EXPECT_TRUE(boxen[0].text.contains(QLatin1String(f.inhalt))) << boxen[0].text.toStdString();
        EXPECT_EQ(Reg, vorher);
        EXPECT_TRUE(s->received().empty());
        EXPECT_TRUE(form->Timer1->enabled());
    }
}

// --- hidden access field --------------------------------------------------------------------------------

TEST_F(Befehle, AccessCodes)
{
    struct Fall {
        const char* name;
        const char* codedatei; // lines of the codes file, nullptr: none
        const char* eingabe;
        bool service;
        bool kompensation;
    };
    const Fall faelle[] = {
        {"service code", nullptr, "QXV", true, false},
        {"service code, lower case", nullptr, "qxv", true, false},
        {"compensation code", nullptr, "ZOLK", false, true},
        {"compensation code, mixed case", nullptr, "zOlK", false, true},
        {"wrong", nullptr, "ABC", false, false},
        {"a code's beginning", nullptr, "QX", false, false},
        {"a code and more", nullptr, "QXVZ", false, false},
        {"empty", nullptr, "", false, false},
        {"the installation's service code", "MNO\nPQRS", "mno", true, false},
        {"the installation's compensation code", "MNO\nPQRS", "PQRS", false, true},
        {"the default where the installation has its own", "MNO\nPQRS", "QXV", false, false},
        {"a code line left empty keeps its default", "\nPQRS", "QXV", true, false},
    };
    Starten();
    Aktivieren();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(QLatin1String(ZugangscodeDatei));
        if (f.codedatei) {
            ASSERT_EQ(platform::writeAnsiFileReplacing(QLatin1String(ZugangscodeDatei),
                                                       QString::fromLatin1(f.codedatei).split(QLatin1Char('\n'))),
                      platform::FileResult::Ok);
        }
        // A right code switches its own on and leaves the other; a wrong entry switches
        // both off.
        const std::uint8_t vorher = f.service || f.kompensation ? 0 : 1;
        Zustand.SpezialModus = vorher;
        Zustand.KompensationSichtbar = vorher;
        form->com1_ohne->hide();
        form->com2_ohne->hide();

        QTest::keyClick(form, Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(Sichtbar(form->PassFeld));
        EXPECT_TRUE(form->PassFeld->text().isEmpty());
        const int W = form->HalloPanel->width();
        const int H = form->HalloPanel->height();
        EXPECT_EQ(form->PassFeld->geometry(), QRect(20, H - 160, W - 40, 20));
        EXPECT_EQ(form->PassFeld->echoMode(), QLineEdit::Password);
        QTest::keyClicks(form->PassFeld, QString::fromLatin1(f.eingabe));

        QString gezeigt;
        QLineEdit::EchoMode art = QLineEdit::Password;
        platform::callAfter(500, form, [&] {
            gezeigt = form->PassFeld->text();
            art = form->PassFeld->echoMode();
        });
        Stoppuhr uhr;
        uhr.start();
        QTest::keyClick(form->PassFeld, Qt::Key_Return);
        const qint64 dauer = uhr.elapsed();

        const bool richtig = f.service || f.kompensation;
        EXPECT_EQ(gezeigt, richtig ? QStringLiteral("OK") : QStringLiteral("NO"));
        EXPECT_EQ(art, QLineEdit::Normal);
        // Right or wrong, the answer stands for the same second.
        EXPECT_GE(dauer, 990);
        EXPECT_LT(dauer, 3000);
        EXPECT_FALSE(Sichtbar(form->PassFeld));
        EXPECT_TRUE(form->PassFeld->text().isEmpty());
        EXPECT_EQ(form->PassFeld->echoMode(), QLineEdit::Password);

        if (f.service) {
            EXPECT_EQ(Zustand.SpezialModus, 1);
            EXPECT_EQ(Zustand.KompensationSichtbar, 0);
            EXPECT_TRUE(Sichtbar(form->com1_ohne));
            EXPECT_TRUE(Sichtbar(form->com2_ohne));
            EXPECT_TRUE(Sichtbar(form->N17));
            EXPECT_TRUE(Sichtbar(form->MAusricht));
            EXPECT_FALSE(form->MARHkurz->isChecked());
            EXPECT_FALSE(form->MARHlang->isChecked());
            EXPECT_TRUE(form->MARHAus->isChecked());
        } else if (f.kompensation) {
            EXPECT_EQ(Zustand.KompensationSichtbar, 1);
            EXPECT_EQ(Zustand.SpezialModus, 0);
            EXPECT_FALSE(Sichtbar(form->com1_ohne));
        } else {
            EXPECT_EQ(Zustand.SpezialModus, 0);
            EXPECT_EQ(Zustand.KompensationSichtbar, 0);
            EXPECT_FALSE(Sichtbar(form->com1_ohne));
        }
        EXPECT_TRUE(boxen.empty());
    }
}

// The field takes one entry at a time: Enter again while it shows its answer is no entry.
TEST_F(Befehle, AccessFieldAnswerIsNoNewEntry)
{
    Starten();
    form->MTestClick();
    QTest::keyClicks(form->PassFeld, QStringLiteral("QXV"));
    platform::callAfter(300, form, [this] { form->PassFeldKeyPress(13); });
    form->PassFeldKeyPress(13);
    EXPECT_EQ(Zustand.SpezialModus, 1);
}

// --- debug window, big display, about box, printer set-up ---------------------------------------------

TEST_F(Befehle, DebugWindowOnce)
{
    Demo("DL7400");
    Zustand.SpezialModus = 1;
    form->MDebug->setVisible(true);
    form->MDebug->trigger();
    TDebug* d = Debug();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Zustand.DebugModus, 1);
    form->MDebug->trigger();
    EXPECT_EQ(Debug(), d);
    EXPECT_EQ(form->findChildren<TDebug*>().size(), 1);
}

// "Große Anzeige" opens the display and the polling writes into it; the second use stops the
// writing; closing the display by its border stops it too, and the next use shows it again.
TEST_F(Befehle, BigDisplayFromTheMenu)
{
    Demo("DL8200");
    form->MBig->trigger();
    TAnzeigeForm* a = AnzeigeForm();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(Zustand.GrosseAnzeigeAktiv, 1);
    form->MessenEin();
    ASSERT_TRUE(WartenBis([a] { return a->EntAnzeige->text().endsWith(QLatin1String(" mm")); }));

    form->MBig->trigger();
    EXPECT_EQ(Zustand.GrosseAnzeigeAktiv, 0);
    EXPECT_TRUE(a->isVisible());

    form->MBig->trigger();
    EXPECT_EQ(Zustand.GrosseAnzeigeAktiv, 1);
    EXPECT_TRUE(a->close());
    EXPECT_EQ(Zustand.GrosseAnzeigeAktiv, 0);
    a->EntAnzeige->setText(QStringLiteral("x"));
    Vergehen(form->Timer1->interval() * 2);
    EXPECT_EQ(a->EntAnzeige->text(), QStringLiteral("x"));

    form->MBig->trigger();
    EXPECT_EQ(AnzeigeForm(), a);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(Zustand.GrosseAnzeigeAktiv, 1);
}

TEST_F(Befehle, AboutBoxAndPrinterSetUp)
{
    Demo("DL7400");
    form->Minfo->trigger();
    ASSERT_NE(AboutBox(), nullptr);
    EXPECT_TRUE(AboutBox()->isVisible());

    platform::RecordingCanvas drucker;
    platform::setPrinter(&drucker);
    std::vector<platform::PrinterCanvas*> gefragt;
    bool timerBeimDialog = true;
    platform::setPrinterSetupAnswerer([&](platform::PrinterCanvas& p) {
        gefragt.push_back(&p);
        timerBeimDialog = form->Timer1->enabled();
        return true;
    });
    form->MessenEin();
    form->MdruckSetup->trigger();
    platform::setPrinter(nullptr);
    EXPECT_EQ(gefragt, std::vector<platform::PrinterCanvas*>{&drucker});
    EXPECT_FALSE(timerBeimDialog);
    EXPECT_TRUE(form->Timer1->enabled());
}

// --- alignment aid ---------------------------------------------------------------------------------

TEST_F(Befehle, AlignmentAid)
{
    struct Fall {
        const char* name;
        QAction* TKVXFORM::*punkt;
        std::uint8_t grob, fein, f4;
        bool anzeige;
        const char* notiz;
    };
    const Fall faelle[] = {
        {"coarse", &TKVXFORM::MARHkurz, 1, 0, 1, true, "Ausrichthilfe einschalten 8 bit"},
        {"fine", &TKVXFORM::MARHlang, 0, 1, 3, true, "Ausrichthilfe einschalten 12 bit"},
        {"off", &TKVXFORM::MARHAus, 0, 0, 0, false, "Ausrichthilfe ausschalten"},
    };
    IniSchreibenMit(0, 1);
    sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"));
    ASSERT_EQ(Zustand.SpezialModus, 1);
    ASSERT_TRUE(Sichtbar(form->MAusricht));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        s->clearRecords();
        boxen.clear();
        Notizen notizen;
        (form->*f.punkt)->trigger();

        EXPECT_EQ(Zustand.ArhGrob, f.grob);
        EXPECT_EQ(Zustand.ArhFein, f.fein);
        for (QAction* a : {form->MARHkurz, form->MARHlang, form->MARHAus})
            EXPECT_EQ(a->isChecked(), a == form->*f.punkt) << a->objectName().toStdString();
        EXPECT_EQ(Sichtbar(form->ARHAnzeige), f.anzeige);
        EXPECT_EQ(Sichtbar(form->ARHLabel), f.anzeige);
        EXPECT_EQ(Reg.F4, f.f4);
        ASSERT_FALSE(s->received().empty());
        const sim::Frame& w = s->received().front();
        EXPECT_EQ(w[0], 0x98);
        EXPECT_EQ(w[2], f.f4);
        EXPECT_EQ(s->pair(24) & 0xFF, f.f4);
        EXPECT_EQ(Befehlsbytes(s), (std::vector<std::uint8_t>{0x98, 0x58}));
        ASSERT_FALSE(notizen.texte.isEmpty());
        EXPECT_EQ(notizen.texte.front(), QString::fromUtf8(f.notiz));
        EXPECT_FALSE(AlertForm()->isVisible());
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_TRUE(boxen.empty());
    }
}

// In demo mode nothing is written, and the notice does not stay up.
TEST_F(Befehle, AlignmentAidInDemoMode)
{
    Demo("DL7400");
    form->MARHkurzClick();
    EXPECT_EQ(Zustand.ArhGrob, 1);
    EXPECT_FALSE(AlertForm()->isVisible());
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
}

// --- help --------------------------------------------------------------------------------------------

TEST_F(Befehle, HelpTopics)
{
    struct Fall {
        const char* name;
        QAction* TKVXFORM::*punkt;
        int kontext;
    };
    const Fall faelle[] = {
        {"Mhelp", &TKVXFORM::Mhelp, 100},
        {"Mkontakt", &TKVXFORM::Mkontakt, 2800},
        {"SchaltHilfe", &TKVXFORM::SchaltHilfe, 100},
        {"EinHilfe", &TKVXFORM::EinHilfe, 100},
        {"AnalogHilfe", &TKVXFORM::AnalogHilfe, 100},
        {"SApopup", &TKVXFORM::SApopup, 1500},
        {"SEpopup", &TKVXFORM::SEpopup, 1500},
        {"HYpopup", &TKVXFORM::HYpopup, 1600},
        {"HYErwPopup", &TKVXFORM::HYErwPopup, 1600},
        {"Auspopup", &TKVXFORM::Auspopup, 1700},
        {"SchaltEinPopup", &TKVXFORM::SchaltEinPopup, 1700},
        {"AusZuPopUp", &TKVXFORM::AusZuPopUp, 1700},
        {"AApopup", &TKVXFORM::AApopup, 1800},
        {"AEpopup", &TKVXFORM::AEpopup, 1800},
        {"kennPopup", &TKVXFORM::kennPopup, 1800},
        {"AEinpopup", &TKVXFORM::AEinpopup, 1800},
        {"StromPopup", &TKVXFORM::StromPopup, 1800},
        {"AusFrqPopUp", &TKVXFORM::AusFrqPopUp, 1850},
        {"FrqPopup", &TKVXFORM::FrqPopup, 1900},
        {"MWpopup", &TKVXFORM::MWpopup, 1910},
        {"VSpopup", &TKVXFORM::VSpopup, 2000},
        {"TempPopup", &TKVXFORM::TempPopup, 2400},
        {"BZpopup", &TKVXFORM::BZpopup, 1300},
        {"EBpopup", &TKVXFORM::EBpopup, 1400},
        {"HYminPopUp", &TKVXFORM::HYminPopUp, 3000},
        {"TeachPopUp", &TKVXFORM::TeachPopUp, 3010},
        {"MWRedPopup", &TKVXFORM::MWRedPopup, 3020},
        {"MWBerPopup", &TKVXFORM::MWBerPopup, 3030},
    };
    Demo("DL8200");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        hilfe.clear();
        (form->*f.punkt)->trigger();
        EXPECT_EQ(hilfe, (std::vector<std::pair<QString, int>>{{QStringLiteral("KVXDE.HLP"), f.kontext}}));
    }

    // F1 and the tool bar's button on the main display.
    Aktivieren();
    hilfe.clear();
    QTest::keyClick(form, Qt::Key_F1);
    form->sbHelp->click();
    EXPECT_EQ(hilfe, (std::vector<std::pair<QString, int>>{{QStringLiteral("KVXDE.HLP"), 100},
                                                           {QStringLiteral("KVXDE.HLP"), 100}}));
}

} // namespace
