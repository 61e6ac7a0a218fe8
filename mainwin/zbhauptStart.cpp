// The main form's show handler and start roads: the program state preset, the fonts, the
// start panel, the demo types, the port buttons, the automatic search, the autostart and
// the switch to the main display after a connection.
#include "zbhaupt.h"
#include "zbhauptIntern.h"
#include "Werkzeugfenster.h"

#include "Cursor.h"
#include "EventPump.h"
#include "Grafik.h"
#include "ProgramExit.h"
#include "Programmzustand.h"
#include "RadioGroup.h"
#include "SerialPort.h"
#include "Timer.h"
#include "Zbanz.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxDatei.h"
#include "kvxDemo.h"
#include "kvxLesen.h"
#include "kvxwrite.h"
#include "kvxRS232.h"
#include "kvxTexte.h"
#include "kvxVerbindung.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace kvx {

using namespace zbhauptIntern;

namespace {

// Presets the shared state when the form is shown, offers the start panel, and leads a demo type,
// a chosen port, the automatic search, a stored autostart or the preselect to the main display.
// FormShow reads the ini file before it lays out the panel, because a stored port replaces the
// buttons with an autostart text. Each road holds m_verbindungLaeuft through a Verbindungssperre
// until it returns, and a successful one ends in HauptbildStarten, which closes the start phase. A
// failed port button, search or preselect ends the program; a failed autostart returns false, and
// StartpanelWiederAnbieten can restore the panel.
const char* const Wahltext = QT_TRANSLATE_NOOP(
    "kvx::TKVXFORM", "Wählen Sie eine Schnittstelle oder den Demo-Modus, wenn kein Interface angeschlossen ist.");

} // namespace

// --- show handler and start panel ------------------------------------------------------------

void TKVXFORM::FormShow()
{
    // A window without a screen of its own falls back to the primary one. The dpi is rounded
    // before the comparison, so 95.8 still counts as 96, while 120 takes the other branch.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s && qRound(s->logicalDotsPerInchY()) == 96) {
        Zustand.KleineSchriften = 1;
        SchriftenSetzen(true);
    } else {
        Zustand.KleineSchriften = 0;
        SchriftenSetzen(false);
    }

    // These presets must stay above IniLesen: the autostart values are read from Einstellung
    // further down, and zeroing them later would lose a stored autostart.
    Zustand.ArhGrob = 0;
    Zustand.ArhFein = 0;
    Zustand.VorwahlModus = 0;
    Zustand.SpezialModus = 0;
    Zustand.UrladeModus = 0;
    Zustand.FuellstandModus = 0;
    Zustand.NachSendenAufbauen = 0;
    Einstellung.AutostartPort = 0;
    Einstellung.AutostartService = 0;
    Zustand.DebugModus = 0;
    TypDaten.KompensationVorhanden = 0;
    TypDaten.SchaltpunkteOhnePoti = 0;
    Zustand.KompensationSichtbar = 0;
    Zustand.GrosseAnzeigeAktiv = 0;
    Zustand.SensorZugriffAktiv = 0;
    Zustand.ProgrammEnde = 0;
    Com.TypLesenFehler = 0;
    Zustand.MenueSperre = 0;
    // Not built yet, the display's build hides them; reaching them here would build the
    // whole display before the start panel is on the screen.
    if (m_hauptanzeigeSteht) {
        fFehlermeldung->hide();
        Blinker->hide();
    }
    // Hidden until HauptbildStarten shows it, which it does in special mode.
    pMPWMPoti->setVisible(false);
    Zustand.MessenAktiv = 1;

    TexteSetzen(this);
    HinweisSetzen(kAuto, tr("Alle Schnittstellen werden geprüft."));
    HinweisSetzen(kCOM1,
        tr("Interface an der seriellen Schnittstelle COM1 aktivieren.\rEin Sonar-Sensor muß am Interface angeschlossen sein!"));
    HinweisSetzen(kCom2,
        tr("Interface an der seriellen Schnittstelle COM2 aktivieren.\rEin Sonar-Sensor muß am Interface angeschlossen sein!"));
    HinweisSetzen(kDemo, tr("KELVARO im DEMO-MODE starten.\rDatensätze von Disk können gelesen werden."));

    IniLesen();
    // kAutoClick stores this flag when a search succeeds in special mode, so the next start
    // returns to that mode. It has to be evaluated before the title is composed, since the title
    // depends on SpezialModus.
    if (Einstellung.AutostartService == 1)
        Zustand.SpezialModus = 1;

    // The two items are a pair with opposite marks: quiet mode checks MStill, otherwise MWarnung
    // is checked.
    MStill->setChecked(Zustand.StillModus);
    MWarnung->setChecked(!Zustand.StillModus);

    AltwerteSichern();

    Programm.ProgrammVersion = QStringLiteral("V2.32p");
    Programm.ProgrammBuild = QStringLiteral("01/040910");
    Programm.ProgrammTitel = Zustand.SpezialModus
                                 ? tr("KELVARO Spezial : ") + Programm.ProgrammVersion
                                 : tr("KELVARO für Windows ") + Programm.ProgrammVersion;
    Com.VerbindungOK = 1;
    setWindowTitle(Programm.ProgrammTitel);

    DemoWahl->setCurrentIndex(1);
    // Needs the AutostartPort as the ini file left it, because the panel shows either the buttons
    // or the autostart text.
    StartAuswahlZeigen();

    Zustand.ErsterTakt = 1;
    Timer1->setInterval(100);
    Timer1->setEnabled(true);

    Zustand.HauptbildAktiv = 0;
    Com.ComOffen = 0;
    Zustand.DemoModus = 0;
    Zustand.DemoRichtung = 1;
    // With all four flags down, a mouse move over a mark is ignored until a grab raises one of
    // them.
    Ziehen.ZiehtSA = Ziehen.ZiehtSE = Ziehen.ZiehtAA = Ziehen.ZiehtAE = false;
    TypDatenVorbesetzen();
}

void TKVXFORM::SchriftenKleinSetzen()
{
    SchriftenSetzen(true);
}

void TKVXFORM::SchriftenGrossSetzen()
{
    SchriftenSetzen(false);
}

// Records the choice in m_schriftenKlein and applies it to the controls that exist. It may run
// before the main display is built: then the start panel's controls get their size and the method
// returns before it touches the display's pointers.
void TKVXFORM::SchriftenSetzen(bool klein)
{
    m_schriftenKlein = klein ? 1 : 0;
    // Screens other than 96 dpi have larger system fonts; there the groups, labels and
    // edits stay at 8 points as well.
    const int seiten = klein ? 10 : 8;
    for (QWidget* w : {static_cast<QWidget*>(DemoWahl), static_cast<QWidget*>(kAuto),
                       static_cast<QWidget*>(kCOM1), static_cast<QWidget*>(kCom2),
                       static_cast<QWidget*>(kDemo), static_cast<QWidget*>(einsteller)})
        SchriftGroesse(w, 8);
    // The display's build gives its controls these sizes itself.
    if (!m_hauptanzeigeSteht)
        return;
    // These value fields stay at 8 points in both cases; the groups, labels and edits below follow
    // seiten, 10 points at 96 dpi and 8 otherwise.
    for (QWidget* w : {static_cast<QWidget*>(EBFeld), static_cast<QWidget*>(NBfeld),
                       static_cast<QWidget*>(SAFeld), static_cast<QWidget*>(SEFeld),
                       static_cast<QWidget*>(AAfeld), static_cast<QWidget*>(AEfeld),
                       static_cast<QWidget*>(entFeld), static_cast<QWidget*>(anaFeld),
                       static_cast<QWidget*>(stromUnten), static_cast<QWidget*>(stromOben)})
        SchriftGroesse(w, 8);
    for (QWidget* w : {static_cast<QWidget*>(AnalogBox), static_cast<QWidget*>(SchaltBox),
                       static_cast<QWidget*>(EinBox), static_cast<QWidget*>(KennGroup),
                       static_cast<QWidget*>(AnalogEinGroup), static_cast<QWidget*>(StromGroup),
                       static_cast<QWidget*>(AusgangGroup), static_cast<QWidget*>(EinstGroup),
                       static_cast<QWidget*>(ZustandGroup), static_cast<QWidget*>(HYEgroup),
                       static_cast<QWidget*>(TEMPgroup), static_cast<QWidget*>(FRQGroup)})
        SchriftGroesse(w, seiten);
    for (QLabel* l : {AAlabel, AElabel, SAlabel, SElabel, HYlabel, BZlabel, EBlabel, MWlabel, VSlabel})
        SchriftGroesse(l, seiten);
    for (QLineEdit* e : {AAedit, AEedit, SAedit, SEedit, HYedit, BZedit, EBedit, MWedit, VSedit})
        SchriftGroesse(e, seiten);
}

// Shows the buttons where StartAuswahlZeigen placed them; the text in zeile is left to the caller.
void TKVXFORM::StartButtonsZeigen()
{
    kAuto->show();
    kCOM1->show();
    kCom2->show();
    kDemo->show();
}

// Lays out the start panel by hand for a 360 by 360 window. The buttons get their geometry even
// when an autostart hides them, so StartpanelWiederAnbieten has only to show them after a failure.
void TKVXFORM::StartAuswahlZeigen()
{
    resize(360, 360);

    if (Einstellung.AutostartPort != 0) {
        kAuto->hide();
        kCOM1->hide();
        kCom2->hide();
        kDemo->hide();
        // A stored port other than 1 or 2 leaves the line empty, matching AutostartDurchfuehren,
        // which opens nothing for it.
        if (Einstellung.AutostartPort == 1)
            zeile->setText(tr("Versuche Autostart an COM1"));
        else if (Einstellung.AutostartPort == 2)
            zeile->setText(tr("Versuche Autostart an COM2"));
        else
            zeile->clear();
    } else {
        StartButtonsZeigen();
        kAuto->setFocus();
        zeile->setText(tr(Wahltext));
    }

    HauptPanel->hide();
    KnopfPanel->hide();
    AnzeigeMenuesSperren();

    // The panel covers the client area, which the new window size gives it now.
    if (layout())
        layout()->activate();
    // Runs after the layout is activated and before the panel's size is read below; otherwise W
    // and H could still belong to the old window size.
    Ausrichten();
    HalloPanel->show();
    HalloBild->setGeometry(10, 5, 330, 80);

    const int W = HalloPanel->width();
    const int H = HalloPanel->height();
    // Half of the width between two margins of 20. With W = 360, halb is 160: the left button
    // spans 20 to 175, the right one 185 to 340, which leaves a gap of 10 and the same right
    // margin as the full-width buttons.
    const int halb = R(Real(W - 40) / 2);
    com1_ohne->setGeometry(20, H - 170, halb - 5, 30);
    com2_ohne->setGeometry(halb + 25, H - 170, halb - 5, 30);
    kAuto->setGeometry(20, H - 130, W - 40, 30);
    kCOM1->setGeometry(20, H - 90, halb - 5, 30);
    kCom2->setGeometry(halb + 25, H - 90, halb - 5, 30);
    kDemo->setGeometry(20, H - 50, W - 40, 30);
    // The text covers H - 200 to H - 140 and so overlaps the two preselect buttons at H - 170.
    // They are hidden below, and VorwahlVerbinden hides them again before it writes its own text
    // here.
    zeile->setGeometry(20, H - 200, W - 40, 60);
    com1_ohne->hide();
    com2_ohne->hide();
    zeile->show();
}

// Opens the choice of types and loads nothing yet, so it tests the connection flag without taking
// it; DemoStarten takes it.
void TKVXFORM::KDEMOClick()
{
    if (m_verbindungLaeuft)
        return;
    DemoTypAuswahlZeigen();
}

// Replaces the start buttons with the pages of demo types and stacks each page's buttons from the
// top.
void TKVXFORM::DemoTypAuswahlZeigen()
{
    for (QWidget* w : {com1_ohne, com2_ohne, kCOM1, kCom2, kDemo, kAuto})
        w->hide();
    for (QLabel* l : {zeilel7, zeilel8, zeile18}) {
        l->setGeometry(5, 20, 340, 20);
        l->setText(tr("Wählen Sie einen Typ aus :"));
    }
    DemoWahl->setGeometry(5, 50, 340, 260);
    DemoWahl->show();
    DemoWahl->raise();
    const std::initializer_list<std::initializer_list<QPushButton*>> seiten = {
        {DL7400, DL7200, DL7120, DL780},
        {DL8400, DL8200, DL8120, DL880, DL860},
        {DK400S, DK200S, DK400A, DK200A, DK400F, DK200F, DK400P, DK200P},
    };
    // One top position for each place on a page. The longest page has eight buttons and uses all
    // eight entries, so a ninth button needs another entry here or the loop reads past the array.
    // DL860, fifth on its page, lands at 160.
    const int oben[] = {40, 70, 100, 130, 160, 190, 210, 240};
    for (const auto& seite : seiten) {
        int i = 0;
        for (QPushButton* b : seite)
            b->setGeometry(20, oben[i++], 290, 20);
    }
    // Hidden after the placing, which leaves six of the eight buttons on the third page.
    DK400P->hide();
    DK200P->hide();
}

// --- demo types ----------------------------------------------------------------------------

void TKVXFORM::DemoStarten(void (*Laden)())
{
    if (m_verbindungLaeuft)
        return;
    // Held until the method returns, so it also covers HauptbildStarten, which processes pending
    // events and could otherwise let a second start click through.
    const Verbindungssperre sperre(m_verbindungLaeuft);
    Laden();
    // Set before HauptbildStarten, which reads it to disable the commands a demo type does not
    // get.
    Zustand.DemoModus = 1;
    WerteUmrechnenN();
    HauptbildStarten();
}

// Each of these handlers passes just the loader of its type; the guard, the conversion and the
// switch to the display are shared in DemoStarten.
void TKVXFORM::DL7400Click() { DemoStarten(DemoDL7400); }
void TKVXFORM::DL7200Click() { DemoStarten(DemoDL7200); }
void TKVXFORM::DL7120Click() { DemoStarten(DemoDL7120); }
void TKVXFORM::DL780Click() { DemoStarten(DemoDL780); }
void TKVXFORM::DL8400Click() { DemoStarten(DemoDL8400); }
void TKVXFORM::DL8200Click() { DemoStarten(DemoDL8200); }
void TKVXFORM::DL8120Click() { DemoStarten(DemoDL8120); }
void TKVXFORM::DL880Click() { DemoStarten(DemoDL880); }
void TKVXFORM::DL860Click() { DemoStarten(DemoDL860); }
void TKVXFORM::DK400SClick() { DemoStarten(DemoDK400S); }
void TKVXFORM::DK200SClick() { DemoStarten(DemoDK200S); }
void TKVXFORM::DK400AClick() { DemoStarten(DemoDK400A); }
void TKVXFORM::DK200AClick() { DemoStarten(DemoDK200A); }
void TKVXFORM::DK400FClick() { DemoStarten(DemoDK400F); }
void TKVXFORM::DK200FClick() { DemoStarten(DemoDK200F); }
void TKVXFORM::DK400PClick() { DemoStarten(DemoDK400P); }
void TKVXFORM::DK200PClick() { DemoStarten(DemoDK200P); }

// --- connection ------------------------------------------------------------------------------

void TKVXFORM::StatusMelden(int status)
{
    // A status without a text shows nothing, so a caller cannot count on a message having
    // appeared.
    const QString text = StatusText(status);
    if (!text.isEmpty())
        Meldung(text, 2, 4);
}

// Names two failures of an identification, a wrong checksum and a timeout; any other status stays
// silent. The automatic search therefore sends the others to StatusMelden, while the autostart
// accepts the silence because the start panel returns.
void TKVXFORM::SucheMelden(int status)
{
    if (status == StatusPruefsumme)
        Meldung(tr("Fehler : Falscher Sensor Typ."), 2, 4);
    else if (status == StatusTimeout)
        Meldung(tr("Kein Interface gefunden."), 2, 4);
}

void TKVXFORM::KCom1Click() { PortVerbinden(1); }
void TKVXFORM::KCom2Click() { PortVerbinden(2); }
void TKVXFORM::MCOM3Click() { PortVerbinden(3); }
void TKVXFORM::MCOM4Click() { PortVerbinden(4); }

// Connects to one port and either shows the main display or ends the program; there is no way back
// to the start panel from here.
void TKVXFORM::PortVerbinden(int port)
{
    // The transactions of a connection process window messages: a second click on a start
    // button would start a second connection inside the first.
    if (m_verbindungLaeuft)
        return;
    const Verbindungssperre sperre(m_verbindungLaeuft);

    platform::setHourglassCursor();
    // The table starts at 0: port 1 takes entry 0 and port 4 entry 3, so a port below 1 must not
    // be passed.
    zeile->setText(tr(SuchTexte[port - 1]));
    const Verbindungsergebnis e = SensorVerbinden(port);
    if (e.Verbunden()) {
        FehlerNr = 0;
        HauptbildStarten();
        platform::setDefaultCursor();
        return;
    }
    platform::setDefaultCursor();
    // The port that did not open is closed and has shown its message.
    if (e.Schritt != Verbindungsschritt::PortOeffnen) {
        // FehlerNr takes the status of a failed identification only. When a later read fails it
        // keeps its old value, and the status goes just into the message.
        if (e.Schritt == Verbindungsschritt::TypLesen)
            FehlerNr = static_cast<std::uint16_t>(e.Status);
        StatusMelden(e.Status);
        ComSchliessen();
    }
    // Reached by every failure, including a port that did not open.
    platform::endProgramNow(0);
}

// Tries COM1, then COM2, and stores the port that works for the next start. SensorSuchen opens a
// port and identifies the type; SensorUebernehmen then does the remaining reads, and nothing is
// stored as found before both have succeeded.
void TKVXFORM::kAutoClick()
{
    if (m_verbindungLaeuft)
        return;
    const Verbindungssperre sperre(m_verbindungLaeuft);

    Meldung(tr("Wird ein COM Schnittstelle gefunden, \rdann wird sie für den automatischen Start gespeichert."),
            2, 4);
    platform::setHourglassCursor();
    Ergebnis = 0;
    zeile->setText(tr(SuchTexte[0]));

    std::uint16_t gefunden = 0;
    // A failure on COM1 is not reported, since COM2 may still answer. If the port opened but the
    // type could not be read, it is closed before COM2 is tried; a port that did not open needs no
    // closing.
    Verbindungsergebnis e = SensorSuchen(1);
    if (e.Verbunden())
        gefunden = 1;
    else if (e.Schritt == Verbindungsschritt::TypLesen)
        ComSchliessen();

    if (gefunden == 0) {
        zeile->setText(tr(SuchTexte[1]));
        e = SensorSuchen(2);
        // No port is left to try, so the program ends here without touching the ini file.
        if (e.Schritt == Verbindungsschritt::PortOeffnen) {
            platform::setDefaultCursor();
            platform::endProgramNow(0);
            return;
        }
        if (e.Schritt == Verbindungsschritt::TypLesen) {
            FehlerNr = static_cast<std::uint16_t>(e.Status);
            platform::setDefaultCursor();
            // The program ends here: every status says why.
            if (FehlerNr == StatusPruefsumme || FehlerNr == StatusTimeout)
                SucheMelden(FehlerNr);
            else
                StatusMelden(FehlerNr);
            ComSchliessen();
            // Written as 0 so that the next start offers the buttons instead of an autostart that
            // would fail again.
            Einstellung.AutostartPort = 0;
            IniSchreiben();
            platform::endProgramNow(0);
            return;
        }
        // Both failing steps have returned above, so a type was identified on COM2.
        gefunden = 2;
    }

    e = SensorUebernehmen();
    if (!e.Verbunden()) {
        platform::setDefaultCursor();
        // The type was read: the notice names the read that failed, not the type.
        StatusMelden(e.Status);
        ComSchliessen();
        Einstellung.AutostartPort = 0;
        IniSchreiben();
        platform::endProgramNow(0);
        return;
    }

    // Comes after SensorUebernehmen on purpose: the next start tries this port unasked, so it must
    // have delivered a complete read.
    Einstellung.AutostartPort = gefunden;
    if (Zustand.SpezialModus)
        Einstellung.AutostartService = 1;
    IniSchreiben();

    HauptbildStarten();
    platform::setDefaultCursor();
}

// Connects to the stored port during the start phase and returns true once the main display
// stands. Unlike the buttons it does not end the program on a failure. False can also mean that
// nothing was tried, because the start phase is over or another connection is running.
bool TKVXFORM::AutostartDurchfuehren()
{
    if (!Zustand.Startphase || m_verbindungLaeuft)
        return false;
    const Verbindungssperre sperre(m_verbindungLaeuft);

    Ergebnis = 0;
    platform::setHourglassCursor();
    // Another stored port opens nothing.
    Verbindungsergebnis e{Verbindungsschritt::PortOeffnen, 0};
    if (Einstellung.AutostartPort == 1 || Einstellung.AutostartPort == 2)
        e = SensorSuchen(Einstellung.AutostartPort);
    // Ergebnis tells whether the port opened, not whether a sensor answered: a failed
    // identification still gives 1 and is handled further down. A stored port of 3 keeps the
    // preset step, gives 0 and returns without a message.
    Ergebnis = e.Schritt == Verbindungsschritt::PortOeffnen ? 0 : 1;
    if (Ergebnis == 0) {
        platform::setDefaultCursor();
        return false;
    }

    if (e.Schritt == Verbindungsschritt::TypLesen) {
        FehlerNr = static_cast<std::uint16_t>(e.Status);
        // The cursor is restored before the message, so that the message is not read under the
        // hourglass.
        platform::setDefaultCursor();
        SucheMelden(FehlerNr);
        ComSchliessen();
        // The failed identification hands its transfer on to a read-all that does not
        // follow; the start panel comes back, and a demo type chosen there must poll.
        WeitergegebeneSperreAufheben();
        return false;
    }
    FehlerNr = 0;
    e = SensorUebernehmen();
    if (!e.Verbunden()) {
        platform::setDefaultCursor();
        StatusMelden(e.Status);
        ComSchliessen();
        return false;
    }
    HauptbildStarten();
    platform::setDefaultCursor();
    return true;
}

// Brings the start panel back after a failed autostart and forgets the stored port.
// AutostartService is left alone; MAutoStartClick clears both.
void TKVXFORM::StartpanelWiederAnbieten()
{
    zeile->setText(tr(Wahltext));
    StartButtonsZeigen();
    MAutoStart->setVisible(false);
    Einstellung.AutostartPort = 0;
    IniSchreiben();
    // The failed connection may have identified a type and read part of its registers; a
    // demo type loads only its own values over them and must find what a fresh start
    // leaves: no level sensor's flags under a switching type, no register of the failed
    // sensor, none of the menu items its identification showed.
    TypDatenVorbesetzen();
    // Reset separately, as FormShow also does next to its own call of TypDatenVorbesetzen.
    TypDaten.KompensationVorhanden = 0;
    Reg = SensorRegister{};
    Mfuell->setVisible(false);
    Sichtbar(Mteach, false);
}

// Drops the stored port together with the service flag, so the next start neither connects unasked
// nor takes special mode from that flag.
void TKVXFORM::MAutoStartClick()
{
    MAutoStart->setVisible(false);
    Einstellung.AutostartPort = 0;
    Einstellung.AutostartService = 0;
    IniSchreiben();
}

// The preselect opens a port for a sensor that cannot be identified yet (a new one, loaded
// in the register editor): no type is read and no reset file is written.
void TKVXFORM::com1_ohneClick() { VorwahlVerbinden(1); }
void TKVXFORM::com2_ohneClick() { VorwahlVerbinden(2); }

// Opens the port without looking for a sensor and goes on to the register editor. A port that does
// not open ends the program, as with the port buttons.
void TKVXFORM::VorwahlVerbinden(int port)
{
    if (m_verbindungLaeuft)
        return;
    const Verbindungssperre sperre(m_verbindungLaeuft);

    Zustand.HauptbildAktiv = 1;
    platform::setHourglassCursor();
    com1_ohne->hide();
    com2_ohne->hide();
    zeile->setText(tr("COM%1 öffnen").arg(port));
    // A negative result means the port did not open; it is closed before the message, which waits
    // for the user.
    if (ComOeffnen(static_cast<std::int16_t>(port)) < 0) {
        ComSchliessen();
        platform::setDefaultCursor();
        Meldung(tr("COM%1 Schnittstelle nicht bereit").arg(port), 2, 4);
        platform::endProgramNow(0);
        return;
    }
    platform::setDefaultCursor();
    // Must be set before HauptbildStarten, which calls the register editor because of it;
    // WerteeditorAufrufen clears it once the editor is closed and the sensor has been read.
    Zustand.VorwahlModus = 1;
    HauptbildStarten();
}

// --- main display ----------------------------------------------------------------------------

void TKVXFORM::HauptbildStarten()
{
    // Start clicks still in the queue are delivered now, while the caller holds the connection
    // flag, and therefore return at once.
    platform::processPendingEvents();
    HalloPanel->hide();
    resize(640, 480);
    werkzeug::BildschirmMitte(this);

    Zustand.HauptbildAktiv = 1;

    for (QToolButton* b : KnopfFlaeche->findChildren<QToolButton*>()) {
        const QVariant glyphe = b->property("kvxGlyphe");
        // Gives a tool button the style's standard picture named by its property. A button that
        // already has an icon keeps it, so a repeated pass changes nothing.
        if (glyphe.isValid() && b->icon().isNull())
            b->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(glyphe.toInt())));
    }
    KnopfPanel->show();
    RedAlertFeld->setGeometry(300, 3, 350, 120);
    sperr->hide();
    schalt->hide();

    for (QMenu* m : {M_BE, M_AN}) {
        Freigeben(m, true);
        Sichtbar(m, true);
    }
    // Enabled but not shown here; of these menus just M_HI is made visible below.
    for (QMenu* m : {M_SA, M_EI, M_AA, M_HI, M_P_W})
        Freigeben(m, true);
    Sichtbar(M_HI, true);
    for (QAction* a : {MDopen, MDstore, Mdruck, MdruckSetup}) {
        Freigeben(a, true);
        Sichtbar(a, true);
    }
    Sichtbar(N1, true);
    Sichtbar(N2, true);
    Sichtbar(MTest, false);
    RedAlertFeld->hide();

    MessenAus();
    // The guard is released when the caller returns, so these two items are taken away; otherwise
    // a click could start a second connection over the running one.
    Sichtbar(MCOM3, false);
    Sichtbar(MCOM4, false);

    // Special mode shows the register editor's items and the calibration; otherwise the editor's
    // items are hidden.
    if (Zustand.SpezialModus) {
        for (QAction* a : {QHTEdit, QHTUr, N9, MDebug, N17})
            Sichtbar(a, true);
        Sichtbar(MAusricht, true);
        MARHkurz->setChecked(false);
        MARHlang->setChecked(false);
        MARHAus->setChecked(true);
        Sichtbar(pMPWMPoti, true);
        MessenAus();
    } else {
        for (QAction* a : {QHTEdit, QHTUr, N9, MDebug})
            Sichtbar(a, false);
    }

    // Has to follow the loops above, which enabled MDstore. Loading a sensor, undoing, reading and
    // storing are disabled for a demo type, while the register editor stays enabled; whether its
    // item is visible still depends on special mode.
    if (Zustand.DemoModus) {
        Freigeben(QHTEdit, true);
        for (QAction* a : {QHTUr, Mundo, Mrueck, MBlesen, MDstore})
            Freigeben(a, false);
    }

    // The polling is stopped before the editor opens. The editor is modal, so the lines below run
    // after it has closed and the sensor has been read anew.
    if (Zustand.VorwahlModus) {
        Timer1->setEnabled(false);
        MessenAus();
        WerteeditorAufrufen();
    } else {
        // Set for a demo type too, although no port was opened; DemoModus tells the two cases
        // apart.
        Com.ComOffen = 1;
    }

    // Cleared before the display is filled: handlers such as TeachGroupeClick ignore clicks while
    // it is set, and from here on AutostartDurchfuehren refuses to run.
    Zustand.Startphase = 0;
    if (layout())
        layout()->activate();
    // The layout is activated first, so that the alignment and the build work with the new 640 by
    // 480 window.
    Ausrichten();
    FormAufbauen(true);

    // The connection's hourglass ends with the connection: the notice is read with the
    // normal cursor.
    platform::setDefaultCursor();
    Meldung(tr("Kommunikation Sensor - Interface ausgeschaltet.\rEinschalten über Taste [EIN] in der Menüleiste.\r"
               "Programmierung des Sensor ist möglich."),
            2, 4);
    // Comes after the notice has been answered and leaves the timer running on every road, even if
    // WerteeditorAufrufen returned early after the preselect had stopped it.
    Timer1->setEnabled(true);
}

} // namespace kvx
