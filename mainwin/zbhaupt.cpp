// The main form's routines and handlers: the show handler that presets the program state
// and lays out the start panel, the connection roads (port buttons, automatic search,
// autostart, demo types), the switch to the main display, the main display build for the
// sensor's kind of output with its graphic, the polling cycle with its error recovery,
// the measuring switches, the menu lock and the program end. Serves the program block and,
// through the Hauptfenster interface, the sensor link.
#include "zbhaupt.h"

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

ProgrammIdentifikation Programm;
Pixelmassstab Massstab;
Ziehzustand Ziehen;
TKVXFORM* KVXFORM = nullptr;

void zbhauptZuruecksetzen()
{
    Programm = ProgrammIdentifikation{};
    Massstab = Pixelmassstab{};
    Ziehen = Ziehzustand{};
}

namespace {

// The status notices of a failed type read (statuses 1 to 5); the link and the main
// window share their translations.
const char* const StatusTexte[] = {
    QT_TRANSLATE_NOOP("Verbindungsstatus", "Prüfsummefehler"),
    QT_TRANSLATE_NOOP("Verbindungsstatus", "Kommunikationsfehler PC-KELVARO"),
    QT_TRANSLATE_NOOP("Verbindungsstatus", "Falscher Typ oder kein Sensor vorhanden"),
    QT_TRANSLATE_NOOP("Verbindungsstatus", "Sensor fehlt"),
    QT_TRANSLATE_NOOP("Verbindungsstatus", "Sensor und Interface synchronisieren"),
};

QString StatusText(int status)
{
    if (status < 1 || status > 5)
        return {};
    return QCoreApplication::translate("Verbindungsstatus", StatusTexte[status - 1]);
}

// The polling cycle's error boxes, "Tn:" before the status text of the edition, and their
// log lines, "timer fehler n:" before the same text.
struct AbfrageFehlerText {
    const char* Box;
    const char* Log;
};
const AbfrageFehlerText AbfrageFehlerTexte[] = {
    {"T1:Prüfsummefehler", "timer fehler 1:Prüfsummefehler"},
    {"T2:Kommunikationsfehler PC-KELVARO", "timer fehler 2:Kommunikationsfehler PC-KELVARO"},
    {"T3:Falscher Typ oder kein Sensor vorhanden", "timer fehler 3:Falscher Typ oder kein Sensor vorhanden"},
    {"T4:Sensor fehlt", "timer fehler 4:Sensor fehlt"},
    {"T5:Sensor und Interface synchronisieren", "timer fehler 5:Sensor und Interface synchronisieren"},
};
constexpr int BoxPraefix = 3;  // "Tn:"
constexpr int LogPraefix = 15; // "timer fehler n:"

// The exit question; the polling cycle asks it with "T:" in front.
constexpr const char AbfrageEndeFrage[] =
    "T:Sie haben die Funktion \"Programm beenden\" gewählt.\rWollen Sie KELVARO wirklich beenden ?";
constexpr const char* EndeFrage = AbfrageEndeFrage + 2;

const char* const SuchTexte[] = {
    QT_TRANSLATE_NOOP("kvx::TKVXFORM", "KELVARO Interface an COM1 suchen."),
    QT_TRANSLATE_NOOP("kvx::TKVXFORM", "KELVARO Interface an COM2 suchen."),
    QT_TRANSLATE_NOOP("kvx::TKVXFORM", "KELVARO Interface an COM3 suchen."),
    QT_TRANSLATE_NOOP("kvx::TKVXFORM", "KELVARO Interface an COM4 suchen."),
};

// Marks a start-panel connection as running for as long as it lives.
class Verbindungssperre {
public:
    explicit Verbindungssperre(bool& merker) : m_merker(merker) { m_merker = true; }
    ~Verbindungssperre() { m_merker = false; }
    Verbindungssperre(const Verbindungssperre&) = delete;
    Verbindungssperre& operator=(const Verbindungssperre&) = delete;

private:
    bool& m_merker;
};

int R(Real v)
{
    return static_cast<int>(Round(v));
}

// Labels size themselves to their caption; an empty one takes no room, so that a value
// field without a value does not blank out the line it stands on.
void Beschriften(QLabel* l, const QString& text)
{
    l->setText(text);
    l->resize(text.isEmpty() ? 0 : l->sizeHint().width(), l->height());
}

int Breite(QLabel* l)
{
    l->resize(l->sizeHint().width(), l->height());
    return l->width();
}

// Left, top and the height 16 of the layout table; a label keeps the width of its text.
void Setzen(QWidget* w, int links, int oben)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        w->setGeometry(links, oben, l->sizeHint().width(), 16);
    else
        w->setGeometry(links, oben, w->width(), 16);
}

int RechterRand(const QWidget* w)
{
    return w->x() + w->width();
}

void Sichtbar(QAction* a, bool an)
{
    a->setVisible(an);
}

void Sichtbar(QMenu* m, bool an)
{
    m->menuAction()->setVisible(an);
}

void Freigeben(QMenu* m, bool an)
{
    m->menuAction()->setEnabled(an);
}

void Freigeben(QAction* a, bool an)
{
    a->setEnabled(an);
}

QString Zahl(std::int64_t v)
{
    return QString::number(v);
}

// " " and the value: the numeric edit fields hold their value with one leading blank.
QString Feldtext(std::int64_t v)
{
    return QStringLiteral(" ") + QString::number(v);
}

void SchriftGroesse(QWidget* w, int punkte)
{
    QFont f = w->font();
    f.setPointSize(punkte);
    w->setFont(f);
}

// The focus goes only to a control that is shown and can take it; a radio group passes
// it to its chosen item.
void Fokus(QWidget* w)
{
    if (!w || !w->isVisible() || !w->isEnabled())
        return;
    if (auto* g = qobject_cast<platform::RadioGroup*>(w)) {
        QRadioButton* b = g->button(g->itemIndex() >= 0 ? g->itemIndex() : 0);
        if (b && b->isVisible())
            b->setFocus();
        return;
    }
    if (w->focusPolicy() != Qt::NoFocus)
        w->setFocus();
}

} // namespace

// --- form life -------------------------------------------------------------------------------

TKVXFORM::TKVXFORM(QWidget* parent) : QMainWindow(parent)
{
    FormularErstellen();
    // Its first painting starts the main display's build.
    HalloPanel->installEventFilter(this);
    KVXFORM = this;
    HauptfensterSetzen(this);
}

void TKVXFORM::HauptanzeigeSicherstellen()
{
    if (m_hauptanzeigeSteht)
        return;
    m_hauptanzeigeSteht = true;
    DemoTypenErstellen();
    GrafikErstellen();
    SeitenErstellen();
    // What the show handler gave the rest of the form, if it has run: otherwise it gives
    // it to these controls too.
    if (m_schriftenKlein >= 0)
        SchriftenSetzen(m_schriftenKlein == 1);
    if (m_formShowGelaufen) {
        for (QWidget* teil : {static_cast<QWidget*>(DemoWahl), GrafikPanel, static_cast<QWidget*>(EinstellEbene)})
            TexteSetzen(teil);
    }
}

TKVXFORM::~TKVXFORM()
{
    if (HauptfensterHolen() == this)
        HauptfensterSetzen(nullptr);
    if (KVXFORM == this)
        KVXFORM = nullptr;
}

void TKVXFORM::showEvent(QShowEvent* e)
{
    // The window manager's restores are no new showing: the show handler runs once.
    if (!m_formShowGelaufen && !e->spontaneous()) {
        m_formShowGelaufen = true;
        FormShow();
    }
    QMainWindow::showEvent(e);
}

bool TKVXFORM::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == centralWidget() && e->type() == QEvent::Resize)
        Ausrichten();
    // Queued behind the painting, so that the start panel is on the screen first.
    if (objekt == HalloPanel && e->type() == QEvent::Paint && !m_ersteMalungGesehen) {
        m_ersteMalungGesehen = true;
        QTimer::singleShot(0, this, [this] { HauptanzeigeSicherstellen(); });
    }
    return QMainWindow::eventFilter(objekt, e);
}

void TKVXFORM::Ausrichten()
{
    const QRect client = centralWidget()->rect();
    HalloPanel->setGeometry(client);
    HauptPanel->setGeometry(client);
    const int w = HauptPanel->width();
    const int h = HauptPanel->height();
    GrafikHintergrund->setGeometry(0, 0, w, GrafikHintergrund->height());
    einsteller->setGeometry(0, GrafikHintergrund->height(), w, einsteller->height());
    const int oben = GrafikHintergrund->height() + einsteller->height();
    EinstellEbene->setGeometry(0, oben, w, std::max(0, h - oben));
}

// --- show handler and start panel ------------------------------------------------------------

void TKVXFORM::FormShow()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s && qRound(s->logicalDotsPerInchY()) == 96) {
        Zustand.KleineSchriften = 1;
        SchriftenSetzen(true);
    } else {
        Zustand.KleineSchriften = 0;
        SchriftenSetzen(false);
    }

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
    if (m_hauptanzeigeSteht) {
        fFehlermeldung->hide();
        Blinker->hide();
    }
    pMPWMPoti->setVisible(false);
    Zustand.MessenAktiv = 1;

    TexteSetzen(this);
    kAuto->setToolTip(tr("Alle Schnittstellen werden geprüft."));
    kCOM1->setToolTip(
        tr("Interface an der seriellen Schnittstelle COM1 aktivieren.\rEin Sonar-Sensor muß am Interface angeschlossen sein!"));
    kCom2->setToolTip(
        tr("Interface an der seriellen Schnittstelle COM2 aktivieren.\rEin Sonar-Sensor muß am Interface angeschlossen sein!"));
    kDemo->setToolTip(tr("KELVARO im DEMO-MODE starten.\rDatensätze von Disk können gelesen werden."));

    IniLesen();
    if (Einstellung.AutostartService == 1)
        Zustand.SpezialModus = 1;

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
    StartAuswahlZeigen();

    Zustand.ErsterTakt = 1;
    Timer1->setInterval(100);
    Timer1->setEnabled(true);

    Zustand.HauptbildAktiv = 0;
    Com.ComOffen = 0;
    Zustand.DemoModus = 0;
    Zustand.DemoRichtung = 1;
    Ziehen.ZiehtSA = Ziehen.ZiehtSE = Ziehen.ZiehtAA = Ziehen.ZiehtAE = false;
    TypDaten.TypMerker = TypMerkerFlags{};
    TypDaten.HatAnalogausgang = 0;
    TypDaten.HatFrequenzausgang = 0;
    TypDaten.AnzahlSchaltausgaenge = 0;
    TypDaten.HatPWMAusgang = 0;
    TypDaten.Zeitfaktor = 1.0L;
    TypDaten.SensorSerie = 3;
}

void TKVXFORM::SchriftenKleinSetzen()
{
    HauptanzeigeSicherstellen();
    SchriftenSetzen(true);
}

void TKVXFORM::SchriftenGrossSetzen()
{
    HauptanzeigeSicherstellen();
    SchriftenSetzen(false);
}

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
    if (!m_hauptanzeigeSteht)
        return;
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

void TKVXFORM::StartButtonsZeigen()
{
    kAuto->show();
    kCOM1->show();
    kCom2->show();
    kDemo->show();
}

void TKVXFORM::StartAuswahlZeigen()
{
    resize(360, 360);

    if (Einstellung.AutostartPort != 0) {
        kAuto->hide();
        kCOM1->hide();
        kCom2->hide();
        kDemo->hide();
        if (Einstellung.AutostartPort == 1)
            zeile->setText(tr("Versuche Autostart an COM1"));
        else if (Einstellung.AutostartPort == 2)
            zeile->setText(tr("Versuche Autostart an COM2"));
        else
            zeile->clear();
    } else {
        StartButtonsZeigen();
        kAuto->setFocus();
        zeile->setText(tr("Wählen Sie eine Schnittstelle oder den Demo-Modus, wenn kein Interface angeschlossen ist."));
    }

    HauptPanel->hide();
    KnopfPanel->hide();
    for (QMenu* m : {M_BE, M_AN, M_SA, M_EI, M_AA, M_HI, M_P_W})
        Sichtbar(m, false);
    for (QAction* a : {MDopen, MDstore, Mdruck, MdruckSetup, N1, N2, MTest})
        Sichtbar(a, false);
    DemoWahl->hide();
    for (QMenu* m : {M_BE, M_AN, M_SA, M_EI, M_AA, M_HI})
        Freigeben(m, false);
    for (QAction* a : {MDopen, MDstore, Mdruck, MdruckSetup})
        Freigeben(a, false);

    // The panel covers the client area, which the new window size gives it now.
    if (layout())
        layout()->activate();
    Ausrichten();
    HalloPanel->show();
    HalloBild->setGeometry(10, 5, 330, 80);

    const int W = HalloPanel->width();
    const int H = HalloPanel->height();
    const int halb = R(Real(W - 40) / 2);
    com1_ohne->setGeometry(20, H - 170, halb - 5, 30);
    com2_ohne->setGeometry(halb + 25, H - 170, halb - 5, 30);
    kAuto->setGeometry(20, H - 130, W - 40, 30);
    kCOM1->setGeometry(20, H - 90, halb - 5, 30);
    kCom2->setGeometry(halb + 25, H - 90, halb - 5, 30);
    kDemo->setGeometry(20, H - 50, W - 40, 30);
    zeile->setGeometry(20, H - 200, W - 40, 60);
    com1_ohne->hide();
    com2_ohne->hide();
    zeile->show();
}

void TKVXFORM::KDEMOClick()
{
    HauptanzeigeSicherstellen();
    if (m_verbindungLaeuft)
        return;
    DemoTypAuswahlZeigen();
}

void TKVXFORM::DemoTypAuswahlZeigen()
{
    HauptanzeigeSicherstellen();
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
    const int oben[] = {40, 70, 100, 130, 160, 190, 210, 240};
    for (const auto& seite : seiten) {
        int i = 0;
        for (QPushButton* b : seite)
            b->setGeometry(20, oben[i++], 290, 20);
    }
    DK400P->hide();
    DK200P->hide();
}

// --- demo types ----------------------------------------------------------------------------

void TKVXFORM::DemoStarten(void (*Laden)())
{
    HauptanzeigeSicherstellen();
    if (m_verbindungLaeuft)
        return;
    const Verbindungssperre sperre(m_verbindungLaeuft);
    Laden();
    Zustand.DemoModus = 1;
    WerteUmrechnenN();
    HauptbildStarten();
}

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
    const QString text = StatusText(status);
    if (!text.isEmpty())
        Meldung(text, 2, 4);
}

void TKVXFORM::SucheMelden(int status)
{
    if (status == StatusPruefsumme)
        Meldung(tr("Fehler : Falscher Sensor Typ."), 2, 4);
    else if (status == StatusTimeout)
        Meldung(tr("Kein Interface gefunden."), 2, 4);
}

bool TKVXFORM::FamilieEinmalLesen()
{
    const QString& f = TypDaten.SensorFamilie;
    if (f == QLatin1String("S"))
        Ergebnis = LeseAlleRegister8();
    else if (f == QLatin1String("A"))
        Ergebnis = LeseAlleRegister16a();
    else if (f == QLatin1String("N"))
        Ergebnis = LeseAlleRegister16n();
    else {
        Zustand.SensorZugriffAktiv = 0;
        Ergebnis = 0;
    }
    return Ergebnis != 0;
}

bool TKVXFORM::AlleRegisterLesen()
{
    // A sensor that stops answering after its type was read must not hold the program in
    // an endless read: after a few tries the connection is given up. Each failed try has
    // shown its step and status already.
    for (int versuch = 0; versuch < LeseAlleVersuche; ++versuch) {
        if (FamilieEinmalLesen())
            return true;
    }
    return false;
}

namespace {

// The status of the read that ended the last read-all, for the notice of a given-up
// connection.
int LeseAlleStatus()
{
    const int s = TA.Fehlerstatus;
    return s >= 1 && s <= 5 ? s : StatusTimeout;
}

} // namespace

void TKVXFORM::ResetDateiSchreiben()
{
    if (TypDaten.SensorFamilie == QLatin1String("N"))
        ResetDatenSchreibenNeu();
    else
        ResetDatenSchreibenAlt();
}

void TKVXFORM::KCom1Click() { PortVerbinden(1); }
void TKVXFORM::KCom2Click() { PortVerbinden(2); }
void TKVXFORM::MCOM3Click() { PortVerbinden(3); }
void TKVXFORM::MCOM4Click() { PortVerbinden(4); }

void TKVXFORM::PortVerbinden(int port)
{
    HauptanzeigeSicherstellen();
    // The transactions of a connection process window messages: a second click on a start
    // button would start a second connection inside the first.
    if (m_verbindungLaeuft)
        return;
    const Verbindungssperre sperre(m_verbindungLaeuft);

    platform::setHourglassCursor();
    zeile->setText(tr(SuchTexte[port - 1]));
    if (ComOeffnen(static_cast<std::int16_t>(port)) < 0) {
        ComSchliessen();
        platform::setDefaultCursor();
        platform::endProgramNow(0);
        return;
    }
    FehlerNr = static_cast<std::uint16_t>(LeseDUXOSensorTyp());
    if (FehlerNr == 0) {
        if (!AlleRegisterLesen()) {
            platform::setDefaultCursor();
            StatusMelden(LeseAlleStatus());
            ComSchliessen();
            platform::endProgramNow(0);
            return;
        }
        ResetDateiSchreiben();
        HauptbildStarten();
        platform::setDefaultCursor();
        return;
    }
    platform::setDefaultCursor();
    StatusMelden(FehlerNr);
    ComSchliessen();
    platform::endProgramNow(0);
}

void TKVXFORM::kAutoClick()
{
    HauptanzeigeSicherstellen();
    if (m_verbindungLaeuft)
        return;
    const Verbindungssperre sperre(m_verbindungLaeuft);

    Meldung(tr("Wird ein COM Schnittstelle gefunden, \rdann wird sie für den automatischen Start gespeichert."),
            2, 4);
    platform::setHourglassCursor();
    Ergebnis = 0;
    zeile->setText(tr(SuchTexte[0]));

    std::uint16_t gefunden = 0;
    if (ComOeffnen(1) < 0) {
        ComSchliessen();
    } else if (LeseDUXOSensorTyp() == 0) {
        gefunden = 1;
    } else {
        ComSchliessen();
    }

    if (gefunden == 0) {
        zeile->setText(tr(SuchTexte[1]));
        if (ComOeffnen(2) < 0) {
            ComSchliessen();
            platform::setDefaultCursor();
            platform::endProgramNow(0);
            return;
        }
        FehlerNr = static_cast<std::uint16_t>(LeseDUXOSensorTyp());
        if (FehlerNr != 0) {
            platform::setDefaultCursor();
            SucheMelden(FehlerNr);
            ComSchliessen();
            Einstellung.AutostartPort = 0;
            IniSchreiben();
            platform::endProgramNow(0);
            return;
        }
        gefunden = 2;
    }

    if (!AlleRegisterLesen()) {
        platform::setDefaultCursor();
        SucheMelden(LeseAlleStatus());
        ComSchliessen();
        Einstellung.AutostartPort = 0;
        IniSchreiben();
        platform::endProgramNow(0);
        return;
    }
    ResetDateiSchreiben();

    Einstellung.AutostartPort = gefunden;
    if (Zustand.SpezialModus)
        Einstellung.AutostartService = 1;
    IniSchreiben();

    HauptbildStarten();
    platform::setDefaultCursor();
}

bool TKVXFORM::AutostartDurchfuehren()
{
    HauptanzeigeSicherstellen();
    if (!Zustand.Startphase || m_verbindungLaeuft)
        return false;
    const Verbindungssperre sperre(m_verbindungLaeuft);

    Ergebnis = 0;
    platform::setHourglassCursor();
    if (Einstellung.AutostartPort == 1 || Einstellung.AutostartPort == 2) {
        if (ComOeffnen(static_cast<std::int16_t>(Einstellung.AutostartPort)) < 0) {
            ComSchliessen();
            platform::setDefaultCursor();
            Ergebnis = 0;
        } else {
            Ergebnis = 1;
        }
    }
    if (Ergebnis == 0) {
        platform::setDefaultCursor();
        return false;
    }

    FehlerNr = static_cast<std::uint16_t>(LeseDUXOSensorTyp());
    if (FehlerNr != 0) {
        platform::setDefaultCursor();
        SucheMelden(FehlerNr);
        ComSchliessen();
        // The failed identification leaves the transfer lock set for a read-all that does
        // not follow; the start panel comes back, and a demo type chosen there must poll.
        Zustand.SensorZugriffAktiv = 0;
        return false;
    }
    if (!AlleRegisterLesen()) {
        platform::setDefaultCursor();
        SucheMelden(LeseAlleStatus());
        ComSchliessen();
        return false;
    }
    ResetDateiSchreiben();
    HauptbildStarten();
    platform::setDefaultCursor();
    return true;
}

void TKVXFORM::MAutoStartClick()
{
    MAutoStart->setVisible(false);
    Einstellung.AutostartPort = 0;
    Einstellung.AutostartService = 0;
    IniSchreiben();
}

// The preselect opens the register editor on a port without a sensor; the program has
// no register editor yet, so the buttons do nothing.
void TKVXFORM::com1_ohneClick() {}
void TKVXFORM::com2_ohneClick() {}

// --- main display ----------------------------------------------------------------------------

void TKVXFORM::HauptbildStarten()
{
    HauptanzeigeSicherstellen();
    platform::processPendingEvents();
    HalloPanel->hide();
    resize(640, 480);
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect b = s->geometry();
        move(b.x() + R(Real(b.width() - width()) / 2), b.y() + R(Real(b.height() - height()) / 2));
    }

    Zustand.HauptbildAktiv = 1;

    for (QToolButton* b : KnopfFlaeche->findChildren<QToolButton*>()) {
        const QVariant glyphe = b->property("kvxGlyphe");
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
    Sichtbar(MCOM3, false);
    Sichtbar(MCOM4, false);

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

    if (Zustand.DemoModus) {
        Freigeben(QHTEdit, true);
        for (QAction* a : {QHTUr, Mundo, Mrueck, MBlesen, MDstore})
            Freigeben(a, false);
    }

    if (Zustand.VorwahlModus) {
        Timer1->setEnabled(false);
        MessenAus();
    } else {
        Com.ComOffen = 1;
    }

    Zustand.Startphase = 0;
    if (layout())
        layout()->activate();
    Ausrichten();
    FormAufbauen(true);

    Meldung(tr("Kommunikation Sensor - Interface ausgeschaltet.\rEinschalten über Taste [EIN] in der Menüleiste.\r"
               "Programmierung des Sensor ist möglich."),
            2, 4);
    Timer1->setEnabled(true);
}

QString TKVXFORM::AngezeigteSeite() const
{
    const int i = EinstellEbene->currentIndex();
    return i >= 0 && i < EinstellEbeneSeiten.size() ? EinstellEbeneSeiten.at(i) : QString();
}

void TKVXFORM::einstellerChange(int index)
{
    const int seite = EinstellEbeneSeiten.indexOf(einsteller->tabText(index));
    if (seite >= 0)
        EinstellEbene->setCurrentIndex(seite);
}

void TKVXFORM::FormAufbauen()
{
    FormAufbauen(false);
}

void TKVXFORM::FormAufbauen(bool Neu)
{
    HauptanzeigeSicherstellen();
    if (Zustand.Startphase)
        return;

    const QString& familie = TypDaten.SensorFamilie;
    if (familie == QLatin1String("S"))
        WerteUmrechnenS();
    if (familie == QLatin1String("A"))
        WerteUmrechnenA();
    if (familie == QLatin1String("N"))
        WerteUmrechnenN();

    const SensorTypDaten& typ = TypDaten;
    const AnzeigeWerte& a = Anzeige;
    if (Zustand.SpezialModus)
        setWindowTitle(tr("KELVARO Spezial ") + Programm.ProgrammVersion + QStringLiteral("/ ")
                       + typ.SensorBestellnummer + QStringLiteral(" ") + typ.SensorAusgangstyp);
    else
        setWindowTitle(tr("KELVARO für Windows ") + Programm.ProgrammVersion + tr("/ Sensor : ")
                       + typ.SensorBestellnummer + QStringLiteral(" ") + typ.SensorAusgangstyp);

    HauptPanel->show();
    GrafikHintergrund->resize(GrafikHintergrund->width(), 200);
    einsteller->resize(einsteller->width(), 30);
    Ausrichten();

    EinstellEbeneSeiten = {tr("Schaltausgang"), tr("Einstellung"), tr("Analogausgang"), tr("PWM-Ausgang")};

    // Standard texts, undoing a level sensor's build.
    Beschriften(SAlabel, TexteSetzenText("SAlabel"));
    Beschriften(SElabel, TexteSetzenText("SElabel"));
    Beschriften(HYlabel, TexteSetzenText("HYlabel"));
    AusgangGroup->setTitle(TexteSetzenText("AusgangGroup"));
    Beschriften(MWlabel, TexteSetzenText("MWlabel"));
    SApopup->setText(TexteSetzenText("SApopup"));
    SEpopup->setText(TexteSetzenText("SEpopup"));
    HYpopup->setText(TexteSetzenText("HYpopup"));
    Auspopup->setText(TexteSetzenText("Auspopup"));

    // First defaults.
    Sichtbar(mMultiplex, true);
    Sichtbar(MHySet, true);
    Sichtbar(Mmittel, true);
    Sichtbar(MFrq, true);
    Sichtbar(Mmode, true);
    for (QWidget* w : {static_cast<QWidget*>(MWRedLabel), static_cast<QWidget*>(MWRedEdit),
                       static_cast<QWidget*>(MWBerLabel), static_cast<QWidget*>(MWBerEdit),
                       static_cast<QWidget*>(MWBermm), static_cast<QWidget*>(mwMarke),
                       static_cast<QWidget*>(sperr), static_cast<QWidget*>(schalt)})
        w->hide();
    Sichtbar(M_P_W, false);

    // Standard layout.
    GrafikPanel->setGeometry(5, GrafikHintergrund->y() + 5, GrafikHintergrund->width() - 10,
                             GrafikHintergrund->height() - 5);
    for (QGroupBox* b : {SchaltBox, EinBox, AnalogBox})
        b->move(5, 5);
    for (QGroupBox* b : {SchaltBox, EinBox, AnalogBox, PWMBox})
        b->resize(EinstellEbene->width() - 10, EinstellEbene->height() - 8);
    {
        const std::pair<QLabel*, int> zeile1[] = {{SAlabel, 10}, {SElabel, 250}, {HYlabel, 480}};
        QLineEdit* edits[] = {SAedit, SEedit, HYedit};
        QLabel* mms[] = {SAmm, SEmm, HYmm};
        for (int i = 0; i < 3; ++i) {
            Setzen(zeile1[i].first, zeile1[i].second, 30);
            Setzen(edits[i], RechterRand(zeile1[i].first) + 5, 30);
            Setzen(mms[i], RechterRand(edits[i]) + 5, 30);
        }
    }
    AusgangGroup->setGeometry(20, 70, 140, 70);
    EinstGroup->setGeometry(230, 70, 140, 70);
    {
        const std::pair<QLabel*, int> analog[] = {{AAlabel, 20}, {AElabel, 250}};
        QLineEdit* edits[] = {AAedit, AEedit};
        QLabel* mms[] = {AAmm, AEmm};
        for (int i = 0; i < 2; ++i) {
            Setzen(analog[i].first, analog[i].second, 30);
            Setzen(edits[i], RechterRand(analog[i].first) + 5, 30);
            Setzen(mms[i], RechterRand(edits[i]) + 5, 30);
        }
    }
    KennGroup->setGeometry(20, 70, 140, 70);
    AnalogEinGroup->setGeometry(230, 70, 140, 70);
    StromGroup->setGeometry(440, 70, 140, 70);
    auto EinSpalte = [this] {
        QLabel* labels[] = {BZlabel, EBlabel, MWlabel, VSlabel};
        QLineEdit* edits[] = {BZedit, EBedit, MWedit, VSedit};
        int breitestes = 0;
        for (int i = 0; i < 4; ++i) {
            Setzen(labels[i], 20, 30 + 30 * i);
            breitestes = std::max(breitestes, Breite(labels[i]));
        }
        for (int i = 0; i < 4; ++i)
            Setzen(edits[i], breitestes + 30, 30 + 30 * i);
        Setzen(BZmm, RechterRand(BZedit) + 5, 30);
        Setzen(EBmm, RechterRand(EBedit) + 5, 60);
    };
    EinSpalte();
    ZustandGroup->setGeometry(425, 12, 190, 70);
    HYEgroup->setGeometry(220, 12, 200, 40);
    TEMPgroup->setGeometry(220, 61, 200, 40);
    FRQGroup->setGeometry(220, 110, 200, 40);
    FOutGroup->setGeometry(425, 110, 190, 40);
    Setzen(MinPlabel, 60, 22);
    Setzen(MinPedit, 130, 22);
    Setzen(MaxPlabel, 236, 22);
    Setzen(MaxPedit, 310, 22);
    Setzen(anfPlabel, 12, 44);
    Setzen(anfPedit, 130, 44);
    Setzen(endPlabel, 204, 44);
    Setzen(endPedit, 310, 44);
    Setzen(frqPlabel, 490, 22);
    Setzen(frqPedit, 555, 22);
    Setzen(minProLabel, 404, 44);
    Setzen(minProEdit, 450, 44);
    Setzen(maxProLabel, 504, 44);
    Setzen(MaxProEdit, 555, 44);
    PKennGroup->move(36, 80);
    PEinGroup->move(244, 80);
    pBereichGroup->move(446, 80);

    // Second defaults.
    AnalogEinGroup->show();
    EinstGroup->show();
    seLI->setFuellung(QColor(0, 255, 255));
    Sichtbar(MAein, true);
    HYEgroup->show();
    FRQGroup->show();
    FRQGroup->setTitle(TexteSetzenText("FRQGroup"));
    Sichtbar(MHySet, true);
    Sichtbar(MFrq, true);
    Sichtbar(Mmode, true);
    for (QWidget* w : {static_cast<QWidget*>(MWlabel), static_cast<QWidget*>(VSlabel),
                       static_cast<QWidget*>(MWedit), static_cast<QWidget*>(VSedit)})
        w->show();
    Sichtbar(Mmittel, true);
    Sichtbar(Mdaempfung, true);
    ZustandGroup->show();
    Sichtbar(MSzustand, true);
    Sichtbar(mMultiplex, true);
    for (QWidget* w : {static_cast<QWidget*>(HY2label), static_cast<QWidget*>(HY2edit),
                       static_cast<QWidget*>(HY2mm), static_cast<QWidget*>(TeachGroupe)})
        w->hide();
    Sichtbar(M_T49, false);
    for (QAction* p : {HYminPopUp, TeachPopUp, MWRedPopup, MWBerPopup})
        Sichtbar(p, false);
    for (QAction* p : {HYErwPopup, TempPopup, FrqPopup, AusZuPopUp, AusFrqPopUp})
        Sichtbar(p, true);

    const bool kompensation = typ.KompensationVorhanden || Zustand.KompensationSichtbar;
    TEMPgroup->setVisible(kompensation);
    Sichtbar(MTemp, kompensation);

    // The tabs and settings of the sensor's kind of output.
    const QString seiteVorher = AngezeigteSeite();
    {
        const QSignalBlocker block(einsteller);
        while (einsteller->count() > 0)
            einsteller->removeTab(0);
    }
    auto Reiter = [&](std::initializer_list<int> seiten) {
        {
            const QSignalBlocker block(einsteller);
            for (int s : seiten)
                einsteller->addTab(EinstellEbeneSeiten.at(s));
        }
        if (Neu) {
            EinstellEbene->setCurrentIndex(*seiten.begin());
            const QSignalBlocker block(einsteller);
            einsteller->setCurrentIndex(0);
        }
    };
    const int schaltausgaenge = typ.AnzahlSchaltausgaenge;
    const bool analog = typ.HatAnalogausgang;
    const bool pwm = typ.HatPWMAusgang;
    const bool fuellstand = typ.TypMerker.FuellstandSensor;
    const QString reaktion = tr("  Reaktionsgeschwindigkeit  ");

    if (schaltausgaenge >= 1 && analog) {
        Reiter({0, 1, 2});
        for (QMenu* m : {M_SA, M_EI, M_AA, MHySet, MFrq})
            Sichtbar(m, true);
        Sichtbar(MFout, false);
        HYEgroup->show();
        FRQGroup->show();
        FRQGroup->setTitle(TexteSetzenText("FRQGroup"));
        FOutGroup->hide();
    }
    if (schaltausgaenge == 0 && analog) {
        Reiter({2, 1});
        for (QMenu* m : {M_SA, MHySet, MFrq, MFout})
            Sichtbar(m, false);
        Sichtbar(M_EI, true);
        Sichtbar(M_AA, true);
        HYEgroup->hide();
        FRQGroup->show();
        FRQGroup->setTitle(reaktion);
        FOutGroup->hide();
        if (typ.Zeitfaktor > 1.0L) {
            AnalogEinGroup->hide();
            Sichtbar(MAein, false);
        }
    }
    if (schaltausgaenge >= 1 && !analog && !fuellstand) {
        Reiter({0, 1});
        for (QMenu* m : {M_SA, M_EI, MHySet, MFrq})
            Sichtbar(m, true);
        Sichtbar(M_AA, false);
        Sichtbar(MFout, false);
        HYEgroup->show();
        FRQGroup->show();
        FRQGroup->setTitle(TexteSetzenText("FRQGroup"));
        FOutGroup->hide();
    }
    if (schaltausgaenge == 0 && !analog && !pwm && !fuellstand) {
        Reiter({1});
        for (QMenu* m : {M_SA, M_AA, MHySet, MFrq})
            Sichtbar(m, false);
        Sichtbar(M_EI, true);
        Sichtbar(MFout, true);
        HYEgroup->hide();
        FRQGroup->show();
        FRQGroup->setTitle(reaktion);
        FOutGroup->show();
    }
    if (pwm) {
        Reiter({3, 1});
        for (QMenu* m : {M_SA, M_AA, MHySet, MFrq, Mmode, MFout})
            Sichtbar(m, false);
        Sichtbar(mMultiplex, false);
        Sichtbar(M_EI, true);
        Sichtbar(M_P_W, true);
        for (QWidget* w : {HYEgroup, FRQGroup, FOutGroup, ZustandGroup})
            w->hide();

        // A range of exactly 5 to 95 % at 5000 Hz is the default range; its fields are
        // fixed then.
        const bool standard = a.PwmMaxProzent == 95 && a.PwmMinProzent == 5 && a.PwmFrequenz == 5000;
        pBereichGroup->setItemIndex(standard ? 0 : 1);
        for (QLineEdit* e : {minProEdit, MaxProEdit, frqPedit}) {
            e->setReadOnly(standard);
            e->setFrame(!standard);
            QPalette pal = e->palette();
            pal.setColor(QPalette::Base, standard ? QColor(192, 192, 192) : palette().color(QPalette::Base));
            e->setPalette(pal);
        }
        MPWMdefault->setChecked(standard);
        MPWMuser->setChecked(!standard);
        const bool programmierbar = Optionen.SchaltpunkteProgrammierbar;
        for (QWidget* w : {static_cast<QWidget*>(minProLabel), static_cast<QWidget*>(maxProLabel),
                           static_cast<QWidget*>(minProEdit), static_cast<QWidget*>(MaxProEdit)})
            w->setVisible(!programmierbar);
    }
    if (fuellstand) {
        Reiter({0, 1});
        for (QMenu* m : {M_SA, M_AA, M_P_W, MFout, MHySet, MFrq, Mmode})
            Sichtbar(m, false);
        Sichtbar(mMultiplex, false);
        Sichtbar(Mmittel, false);
        Sichtbar(M_EI, true);
        Sichtbar(M_T49, true);
        for (QWidget* w : {EinstGroup, ZustandGroup, FOutGroup, FRQGroup, HYEgroup, TEMPgroup})
            w->hide();
        TeachGroupe->show();
        seLI->setFuellung(QColor(192, 192, 192));

        // The level sensor's texts.
        Beschriften(SAlabel, tr("Vollmeldung Smax"));
        Beschriften(SElabel, tr("Leermeldung Smin"));
        Beschriften(HYlabel, tr("Hysterese für Smax"));
        AusgangGroup->setTitle(tr("  Ausgang Smin  "));
        Auspopup->setText(tr("Ausgang Smin"));
        Beschriften(MWlabel, tr("Mittelwert Standard"));
        SApopup->setText(tr("Vollmeldung Smax"));
        SEpopup->setText(tr("Leermeldung Smin"));
        HYpopup->setText(tr("Hysterese für Smax"));

        // The switching page in two rows.
        Setzen(SAlabel, 10, 30);
        Setzen(SElabel, 240, 30);
        Setzen(HYlabel, 10, 55);
        Setzen(HY2label, 240, 55);
        Setzen(SAedit, RechterRand(SAlabel) + 15, 30);
        Setzen(SAmm, RechterRand(SAedit) + 15, 30);
        Setzen(SEedit, RechterRand(SElabel) + 15, 30);
        Setzen(SEmm, RechterRand(SEedit) + 15, 30);
        Setzen(HYedit, SAedit->x(), 55);
        Setzen(HY2edit, SEedit->x(), 55);
        Setzen(HYmm, SAmm->x(), 55);
        Setzen(HY2mm, SEmm->x(), 55);
        for (QWidget* w : {static_cast<QWidget*>(HY2label), static_cast<QWidget*>(HY2edit),
                           static_cast<QWidget*>(HY2mm)})
            w->show();
        TeachGroupe->move(460, 20);
        AusgangGroup->move(240, 80);

        // The settings page with the reduced mean value.
        for (QWidget* w : {static_cast<QWidget*>(MWRedLabel), static_cast<QWidget*>(MWRedEdit),
                           static_cast<QWidget*>(MWBerLabel), static_cast<QWidget*>(MWBerEdit),
                           static_cast<QWidget*>(MWBermm)})
            w->show();
        for (QAction* p : {TeachPopUp, HYminPopUp, MWRedPopup, MWBerPopup})
            Sichtbar(p, true);
        for (QAction* p : {HYErwPopup, TempPopup, FrqPopup, AusZuPopUp, AusFrqPopUp})
            Sichtbar(p, false);
        EinSpalte();
        Beschriften(MWBerLabel, tr("Mittelwert Reduziert Bereich: ") + Zahl(a.SAWert) + tr(" mm   --- "));
        Setzen(MWRedLabel, RechterRand(MWedit) + 70, 90);
        Setzen(MWRedEdit, RechterRand(MWRedLabel) + 10, 90);
        Setzen(MWBerLabel, MWRedLabel->x(), 120);
        Setzen(MWBerEdit, RechterRand(MWBerLabel) + 10, 120);
        Setzen(MWBermm, RechterRand(MWBerEdit) + 10, 120);
    }
    if (!Neu) {
        // The page shown stays; its tab, if the kind still has it, stays chosen.
        const QSignalBlocker block(einsteller);
        for (int i = 0; i < einsteller->count(); ++i) {
            if (einsteller->tabText(i) == seiteVorher)
                einsteller->setCurrentIndex(i);
        }
    }

    einsteller->adjustSize();
    einsteller->resize(std::max(einsteller->width(), HauptPanel->width()), 30);
    einsteller->update();

    if (familie == QLatin1String("S")) {
        for (QMenu* m : {MHySet, Mmode, MTemp, MSzustand, MFout})
            Sichtbar(m, false);
        for (QAction* p : {Mmittel, Mdaempfung, mMultiplex})
            Sichtbar(p, false);
        for (QWidget* w : {static_cast<QWidget*>(HYEgroup), static_cast<QWidget*>(TEMPgroup),
                           static_cast<QWidget*>(MWlabel), static_cast<QWidget*>(VSlabel),
                           static_cast<QWidget*>(MWedit), static_cast<QWidget*>(VSedit),
                           static_cast<QWidget*>(ZustandGroup), static_cast<QWidget*>(FOutGroup)})
            w->hide();
    }

    if (pwm || analog)
        AnalogGrafikEin();
    else
        AnalogGrafikAus();

    GrafikAufbauen();

    sbSPS->setChecked(false);
    sbInter->setChecked(true);
}

void TKVXFORM::OptionenAnzeigen()
{
    HauptanzeigeSicherstellen();
    const Optionsflags& o = Optionen;
    const bool pwm = TypDaten.HatPWMAusgang;
    auto Paar = [](QAction* an, QAction* aus, bool gesetzt) {
        an->setChecked(gesetzt);
        aus->setChecked(!gesetzt);
    };

    AusgangGroup->setItemIndex(o.Schliesser ? 0 : 1);
    Paar(Mschliesser, moeffner, o.Schliesser);
    if (TypDaten.TypMerker.FuellstandSensor)
        Paar(M_ASS, M_ASOE, o.Schliesser);
    if (pwm) {
        PEinGroup->setItemIndex(o.SchaltpunkteProgrammierbar ? 1 : 0);
        Paar(MPprog, MPpoti, o.SchaltpunkteProgrammierbar);
    } else {
        EinstGroup->setItemIndex(o.SchaltpunkteProgrammierbar ? 1 : 0);
        Paar(MSprog, MSpoti, o.SchaltpunkteProgrammierbar);
    }
    ZustandGroup->setItemIndex(o.AusgangGespeichert ? 0 : 1);
    Paar(Mlatched, MnotLatched, o.AusgangGespeichert);
    StromGroup->setItemIndex(o.Strom4bis20mA ? 1 : 0);
    Paar(Mvier, Mnull, o.Strom4bis20mA);
    if (pwm) {
        PKennGroup->setItemIndex(o.KennlinieFallend ? 1 : 0);
        Paar(MPfallend, MPsteigend, o.KennlinieFallend);
    } else {
        KennGroup->setItemIndex(o.KennlinieFallend ? 1 : 0);
        Paar(Mfallend, Msteigend, o.KennlinieFallend);
    }
    AnalogEinGroup->setItemIndex(o.AnalogProgrammierbar ? 1 : 0);
    Paar(MAprog, MApoti, o.AnalogProgrammierbar);
    FRQGroup->setItemIndex(o.SchaltfrequenzSchnell ? 1 : 0);
    Paar(MFrqSchnell, MFrqNormal, o.SchaltfrequenzSchnell);
    HYEgroup->setItemIndex(o.HystereseErweitert ? 1 : 0);
    Paar(MHyErweitert, MHynormal, o.HystereseErweitert);
    TEMPgroup->setItemIndex(o.Temperaturkompensation ? 0 : 1);
    Paar(MTempEin, MTempAus, o.Temperaturkompensation);
    FOutGroup->setItemIndex(o.AusgangsfrequenzNiedrig ? 0 : 1);
    Paar(MFoutLangsam, MFoutSchnell, o.AusgangsfrequenzNiedrig);

    QAction* modi[] = {MRx, MtxRx, Mlocked, MTx};
    for (int i = 0; i < 4; ++i)
        modi[i]->setChecked(o.Funktionsmodus == i);

    const QString seite = AngezeigteSeite();
    if (seite == EinstellEbeneSeiten.value(0))
        Fokus(AusgangGroup);
    else if (seite == EinstellEbeneSeiten.value(1))
        Fokus(BZedit);
    else if (seite == EinstellEbeneSeiten.value(2))
        Fokus(KennGroup);
}

void TKVXFORM::AnalogGrafikEin()
{
    HauptanzeigeSicherstellen();
    for (QWidget* w : {static_cast<QWidget*>(AnalogBMP), static_cast<QWidget*>(AnalogSymbol),
                       static_cast<QWidget*>(AAfeld), static_cast<QWidget*>(AEfeld),
                       static_cast<QWidget*>(stromOben), static_cast<QWidget*>(stromUnten),
                       static_cast<QWidget*>(anaFeld), static_cast<QWidget*>(aaLi),
                       static_cast<QWidget*>(aeLi)})
        w->show();
    AnalogBMP->setGeometry(70, 120, 520, 50);
    AnalogSymbol->setGeometry(AnalogSymbol->x(), 130, AnalogSymbol->width(), 30);
    anaFeld->move(anaFeld->x(), 140);
    AAfeld->move(AAfeld->x(), 170);
    AEfeld->move(AEfeld->x(), 170);
    stromOben->move(40, 120);
    stromUnten->move(40, 160);
    aaLi->setGeometry(aaLi->x(), 160, 4, 10);
    aeLi->setGeometry(aeLi->x(), 160, 4, 10);

    const bool strom = !Optionen.Spannungsausgang;
    StromGroup->setVisible(strom);
    Sichtbar(Mstrom, strom);

    QImage leer(520, 50, QImage::Format_RGB32);
    leer.fill(Qt::white);
    AnalogBMP->setBild(leer);
}

void TKVXFORM::AnalogGrafikAus()
{
    HauptanzeigeSicherstellen();
    for (QWidget* w : {static_cast<QWidget*>(AnalogBMP), static_cast<QWidget*>(AnalogSymbol),
                       static_cast<QWidget*>(AAfeld), static_cast<QWidget*>(AEfeld),
                       static_cast<QWidget*>(stromOben), static_cast<QWidget*>(stromUnten),
                       static_cast<QWidget*>(anaFeld), static_cast<QWidget*>(aaLi),
                       static_cast<QWidget*>(aeLi)})
        w->hide();
}

void TKVXFORM::AnalogKennlinieZeichnen()
{
    HauptanzeigeSicherstellen();
    const AnzeigeWerte& a = Anzeige;
    const bool analog = TypDaten.HatAnalogausgang;
    const bool pwm = TypDaten.HatPWMAusgang;
    if (!analog && !pwm)
        return;
    const Real s = Massstab.PixelProMM;
    int xa = 0;
    int xe = 0;
    QString unten;
    QString oben;
    if (analog) {
        xa = R(a.AAWert * s);
        xe = R(a.AEWert * s);
        Beschriften(AAfeld, Zahl(a.AAWert) + QStringLiteral(" mm"));
        Beschriften(AEfeld, Zahl(a.AEWert) + QStringLiteral(" mm"));
        unten = Optionen.Strom4bis20mA ? QStringLiteral("4mA") : QStringLiteral("0mA");
        oben = QStringLiteral("20mA");
        if (Optionen.Spannungsausgang) {
            unten = QStringLiteral("0V");
            oben = QStringLiteral("10V");
        }
    }
    if (pwm) {
        xa = R(a.PwmSAWert * s);
        xe = R(a.PwmSEWert * s);
        Beschriften(AAfeld, Zahl(a.PwmSAWert) + QStringLiteral(" mm"));
        MinPedit->setText(Feldtext(a.PwmSAWert));
        Beschriften(AEfeld, Zahl(a.PwmSEWert) + QStringLiteral(" mm"));
        MaxPedit->setText(Feldtext(a.PwmSEWert));
        unten = Zahl(a.PwmMinProzent);
        oben = Zahl(a.PwmMaxProzent);
    }

    // The marks are 4 pixels wide and centred on their value: 70 - 2.
    aaLi->move(xa + 68, aaLi->y());
    aeLi->move(xe + 68, aeLi->y());
    AAfeld->move(aaLi->x() - R(Real(AAfeld->width()) / 2), AAfeld->y());
    if (RechterRand(AAfeld) > AEfeld->x())
        AAfeld->move(AEfeld->x() - AAfeld->width(), AAfeld->y());
    AEfeld->move(aeLi->x() - R(Real(AEfeld->width()) / 2), AEfeld->y());
    if (RechterRand(AAfeld) + 5 > AEfeld->x())
        AEfeld->move(RechterRand(AAfeld) + 5, AEfeld->y());
    Beschriften(stromOben, oben);
    Beschriften(stromUnten, unten);

    QImage& bild = AnalogBMP->bild();
    if (bild.isNull()) {
        bild = QImage(520, 50, QImage::Format_RGB32);
    }
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        const int breite = bild.width();
        p.setPen(QPen(QColor(192, 192, 192), 1));
        p.drawLine(0, 0, breite, 0);
        p.drawLine(0, 49, breite, 49);
        const bool fallend = Optionen.KennlinieFallend;
        const int y1 = fallend ? 10 : 40;
        const int y2 = fallend ? 40 : 10;
        p.setPen(QPen(Qt::black, 2));
        const QPoint linie[] = {{0, y1}, {xa, y1}, {xe, y2}, {breite, y2}};
        p.drawPolyline(linie, 4);
    }
    AnalogBMP->update();
}

int TKVXFORM::AchsenX(Real mm)
{
    return 70 + R(mm * Massstab.PixelProMM);
}

void TKVXFORM::GrafikAufbauen()
{
    HauptanzeigeSicherstellen();
    OptionenAnzeigen();

    const AnzeigeWerte& a = Anzeige;
    const std::pair<QLineEdit*, std::uint16_t> felder[] = {
        {SAedit, a.SAWert},          {SEedit, a.SEWert},         {HYedit, a.HYWert},
        {BZedit, a.BereichAnfangMM}, {EBedit, a.BereichEndeMM},  {MWedit, a.MWWert},
        {VSedit, a.Daempfung},       {AAedit, a.AAWert},         {AEedit, a.AEWert},
        {frqPedit, a.PwmFrequenz},   {minProEdit, a.PwmMinProzent}, {MaxProEdit, a.PwmMaxProzent},
        {anfPedit, a.PwmAnfangWert}, {endPedit, a.PwmEndeWert},  {MinPedit, a.PwmSAWert},
        {MaxPedit, a.PwmSEWert},
    };
    for (const auto& [feld, wert] : felder)
        feld->setText(Feldtext(wert));

    DuxoBmp->setGeometry(10, 15, 595, 60);

    // A range end of 0 mm gives no scale: every mark then stands at the axis start and no
    // value is placed by it.
    if (a.BereichEndeMM == 0) {
        Massstab = Pixelmassstab{};
    } else {
        const Real ende = a.BereichEndeMM;
        Massstab.PixelProMM = Real(500) / ende;
        Massstab.AnstiegProMM = Real(20) / ende;
        Massstab.WachstumProMM = Real(39) / ende;
    }
    const Real s = Massstab.PixelProMM;

    trenner->setGeometry(70, 89, 520, 2);

    const bool pwm = TypDaten.HatPWMAusgang;
    const std::uint16_t anfang = pwm ? a.PwmAnfangWert : a.SAWert;
    const std::uint16_t ende = pwm ? a.PwmEndeWert : a.SEWert;
    const int hyBreite = R(a.HYWert * s);
    saLI->setGeometry(AchsenX(anfang), 75, hyBreite, 15);
    seLI->setGeometry(AchsenX(ende), 75, hyBreite, 15);
    saAnf->setGeometry(AchsenX(anfang), 75, 3, 15);
    seAnf->setGeometry(AchsenX(ende), 75, 3, 15);
    EinstSchalt->hide();
    EinstSchalt->setGeometry(EinstSchalt->x(), 75, EinstSchalt->width(), 15);
    SAFeld->move(SAFeld->x(), 95);
    SEFeld->move(SEFeld->x(), 95);
    Beschriften(SAFeld, QStringLiteral(" ") + Zahl(anfang) + QStringLiteral(" mm"));
    Beschriften(SEFeld, QStringLiteral(" ") + Zahl(ende) + QStringLiteral(" mm"));

    // The labels are pushed aside by the range marks where the last build left them.
    SAFeld->move(saLI->x() - R(Real(SAFeld->width()) / 2), SAFeld->y());
    if (RechterRand(NBmarke) > SAFeld->x())
        SAFeld->move(RechterRand(NBmarke), SAFeld->y());
    if (RechterRand(SAFeld) > SEFeld->x())
        SAFeld->move(SEFeld->x() - SAFeld->width(), SAFeld->y());
    SEFeld->move(seLI->x() - R(Real(SEFeld->width()) / 2), SEFeld->y());
    if (RechterRand(SEFeld) + 7 > EBmarke->x())
        SEFeld->move(EBmarke->x() - SEFeld->width() - 7, SEFeld->y());
    if (RechterRand(SAFeld) > SEFeld->x())
        SEFeld->move(RechterRand(SAFeld), SEFeld->y());

    NBmarke->setGeometry(AchsenX(a.BereichAnfangMM) - 2, 75, 4, 15);
    EBmarke->setGeometry(AchsenX(a.BereichEndeMM) - 2, 75, 4, 15);
    EBFeld->move(560, 95);
    Beschriften(EBFeld, QStringLiteral(" ") + Zahl(a.BereichEndeMM) + QStringLiteral(" mm"));
    NBfeld->move(NBmarke->x() - 60, 95);
    Beschriften(NBfeld, QStringLiteral(" ") + Zahl(a.BereichAnfangMM) + QStringLiteral(" mm"));

    sperr->setGeometry(10, 20, 10, 10);
    schalt->setGeometry(30, 20, 10, 10);
    sperr->hide();
    schalt->hide();

    const bool schaltmarken = pwm || TypDaten.AnzahlSchaltausgaenge != 0;
    for (QWidget* w : {static_cast<QWidget*>(saLI), static_cast<QWidget*>(seLI),
                       static_cast<QWidget*>(SAFeld), static_cast<QWidget*>(SEFeld),
                       static_cast<QWidget*>(saAnf), static_cast<QWidget*>(seAnf)})
        w->setVisible(schaltmarken);

    if (TypDaten.TypMerker.FuellstandSensor) {
        mwMarke->setGeometry(AchsenX(a.SAWert), 75, std::max(0, R(a.AEWert * s - a.SAWert * s)), 20);
        mwMarke->show();
        HY2edit->setText(Feldtext(a.HYSminWert));
        MWRedEdit->setText(Feldtext(Reg.PR));
        MWBerEdit->setText(Feldtext(a.AEWert));
        const int smin = R(a.HYSminWert * s);
        seLI->setGeometry(AchsenX(a.SEWert) - smin, 75, smin, 15);
    }
}

// --- measuring -------------------------------------------------------------------------------

void TKVXFORM::MessenEin()
{
    HauptanzeigeSicherstellen();
    Timer1->setEnabled(true);
    Zustand.MessenAktiv = 1;
    sbMeEin->setChecked(true);
    SbMeAus->setChecked(false);
    oObjekt->show();
    entFeld->show();
    fFehlermeldung->move(fFehlermeldung->x(), 5);
    Beschriften(fFehlermeldung, tr("Kommunikation"));
    fFehlermeldung->hide();
}

void TKVXFORM::MessenAus()
{
    HauptanzeigeSicherstellen();
    Blinker->hide();
    sbMeEin->setChecked(false);
    SbMeAus->setChecked(true);
    oObjekt->hide();
    entFeld->hide();
    // Without measuring there is no output value: the marker and its value would stand
    // frozen at the last reading.
    AnalogSymbol->hide();
    Beschriften(anaFeld, QString());
    fFehlermeldung->move(fFehlermeldung->x(), 35);
    Beschriften(fFehlermeldung, tr(" ----   Messen Aus   ---- "));
    fFehlermeldung->show();
    Zustand.MessenAktiv = 0;
    Timer1->setEnabled(false);
}

void TKVXFORM::sbMeEinClick()
{
    MessenEin();
}

void TKVXFORM::SbMeAusClick()
{
    MessenAus();
}

// --- polling cycle ---------------------------------------------------------------------------

void TKVXFORM::Timer1Timer()
{
    HauptanzeigeSicherstellen();
    if (Zustand.DebugModus) {
        if (TDebug* d = Debug())
            d->DebugTxt->clear();
        const QString intervall = QString::number(Timer1->interval());
        DebugMemoZeile(QStringLiteral("---- Timer: ") + intervall + QStringLiteral(" ----"));
        ProtokollZeile(QStringLiteral("kvxhaupt: -- Timer: ") + intervall + QStringLiteral(" --"));
    }
    if (Zustand.SensorZugriffAktiv || Zustand.MenueSperre)
        return;
    if (Zustand.ProgrammEnde) {
        if (Com.ComOffen)
            ComSchliessen();
        platform::endProgramNow(0);
        return;
    }
    if (Zustand.VorwahlModus)
        return;

    if (Zustand.ErsterTakt) {
        Timer1->setEnabled(false);
        Zustand.ErsterTakt = 0;
        if (Einstellung.AutostartPort != 0) {
            if (AutostartDurchfuehren()) {
                MAutoStart->setVisible(true);
            } else {
                zeile->setText(
                    tr("Wählen Sie eine Schnittstelle oder den Demo-Modus, wenn kein Interface angeschlossen ist."));
                StartButtonsZeigen();
                MAutoStart->setVisible(false);
                Einstellung.AutostartPort = 0;
                IniSchreiben();
            }
        }
    }

    if (Zustand.Startphase || !Zustand.HauptbildAktiv)
        return;

    if (!Zustand.MessenAktiv) {
        ProtokollZeile(QStringLiteral("Timer : sbMessen = down"));
        Timer1->setEnabled(false);
        oObjekt->hide();
        AnalogKennlinieZeichnen();
        return;
    }

    Zustand.ZyklusAktiv = 1;
    Blinker->setVisible(Blinker->isHidden());

    if (Zustand.DemoModus)
        Hilfswert = static_cast<std::int16_t>(DemoEntfernung());
    else if (TypDaten.SensorFamilie == QLatin1String("S"))
        Hilfswert = Entfernung8();
    else
        Hilfswert = Entfernung16();
    const int d = Hilfswert;

    if (d >= 6) {
        AnzeigeAktualisieren(d);
        Timer1->setEnabled(Zustand.MessenAktiv);
        Zustand.ZyklusAktiv = 0;
        return;
    }
    if (d <= 0) {
        // Neither a status nor a distance: this poll shows nothing, the next one follows.
        Timer1->setEnabled(Zustand.MessenAktiv);
        Zustand.ZyklusAktiv = 0;
        return;
    }
    AbfrageFehler(d);
}

QString TKVXFORM::AnalogwertText(Real wert, bool spannung)
{
    if (spannung && wert == 10)
        return QStringLiteral("10");
    const std::int64_t D = Round(wert * 10);
    const QString ziffern = QString::number(D);
    if (D < 10)
        return QStringLiteral("0,") + ziffern + QStringLiteral(" ");
    if (D < 100)
        return QStringLiteral(" ") + ziffern.left(1) + QStringLiteral(",") + ziffern.mid(1, 1);
    return ziffern.left(2) + QStringLiteral(",") + ziffern.mid(2, 1);
}

void TKVXFORM::SchaltLabelsSchieben()
{
    HauptanzeigeSicherstellen();
    SAFeld->move(saLI->x() - R(Real(SAFeld->width()) / 2), SAFeld->y());
    if (SAFeld->x() < RechterRand(NBmarke))
        SAFeld->move(RechterRand(NBmarke), SAFeld->y());
    if (RechterRand(SAFeld) > SEFeld->x())
        SAFeld->move(SEFeld->x() - SAFeld->width(), SAFeld->y());
}

void TKVXFORM::AnzeigeAktualisieren(int d)
{
    HauptanzeigeSicherstellen();
    const AnzeigeWerte& a = Anzeige;
    const Real x = Massstab.PixelProMM;
    const bool skaliert = x != 0;
    Com.TypLesenFehler = 0;

    if (Zustand.ArhGrob) {
        ARHAnzeige->setRange(0, 255);
        ARHAnzeige->setValue(Reg.F3);
        ARHLabel->setText(QStringLiteral("ARH : ") + Zahl(Reg.F3));
    }
    if (Zustand.ArhFein) {
        ARHAnzeige->setRange(a.BereichAnfangMM, std::max<int>(a.BereichAnfangMM, a.BereichEndeMM));
        ARHAnzeige->setValue(std::clamp<int>(d, ARHAnzeige->minimum(), ARHAnzeige->maximum()));
        ARHLabel->setText(QStringLiteral("ARH : ") + Zahl(d));
    }

    oObjekt->setGeometry(R(x * d) + 70, 20 - R(Massstab.AnstiegProMM * d), oObjekt->width(),
                         R(Massstab.WachstumProMM * d) + 50);
    entFeld->move(oObjekt->x() - (d < 1000 ? 50 : 60), 5);

    if (!TypDaten.HatPWMAusgang) {
        const std::uint16_t SA = a.SAWert;
        const std::uint16_t SE = a.SEWert;
        saLI->move(R(x * SA) + 70, saLI->y());
        saAnf->move(R(x * SA) + 70, saAnf->y());
        seAnf->move(R(x * SE) + 70, seAnf->y());
        int seLinks = R(x * SE) + 70;
        if (TypDaten.TypMerker.FuellstandSensor)
            seLinks -= R(x * a.HYSminWert);
        seLI->move(seLinks, seLI->y());

        Beschriften(SAFeld, QStringLiteral(" ") + Zahl(SA) + QStringLiteral(" mm"));
        SchaltLabelsSchieben();
        Beschriften(SEFeld, QStringLiteral(" ") + Zahl(SE) + QStringLiteral(" mm"));
        SEFeld->move(seAnf->x() - R(Real(SEFeld->width()) / 2), SEFeld->y());
        if (RechterRand(SEFeld) + 7 > EBmarke->x())
            SEFeld->move(EBmarke->x() - SEFeld->width() - 7, SEFeld->y());
        if (SEFeld->x() < RechterRand(SAFeld))
            SEFeld->move(RechterRand(SAFeld), SEFeld->y());
    }

    const bool blindzone = d == a.BereichAnfangMM;
    const QString abstand = blindzone ? QStringLiteral("-----") : Zahl(d) + QStringLiteral(" mm");
    if (blindzone) {
        Beschriften(entFeld, QString());
        oObjekt->hide();
    } else {
        Beschriften(entFeld, abstand);
        oObjekt->setVisible(Zustand.MessenAktiv && skaliert);
    }

    if (Optionen.Schliesser)
        schalt->setVisible(Optionen.SchaltZustand);
    else
        schalt->setVisible(!Optionen.SchaltZustand);
    if (TypDaten.TypMerker.FuellstandSensor)
        sperr->setVisible(Optionen.SperrZustand);
    GrosseAnzeigeSchreiben(abstand, !schalt->isHidden());

    if (Optionen.PotiEinstellfehler)
        fFehlermeldung->setVisible(fFehlermeldung->isHidden());
    else
        fFehlermeldung->hide();

    if (TypDaten.AnzahlSchaltausgaenge == 0) {
        sperr->hide();
        schalt->hide();
    }

    if (a.SAWert != Letzte.LetzterSAWert)
        SAedit->setText(Feldtext(a.SAWert));
    if (a.SEWert != Letzte.LetzterSEWert)
        SEedit->setText(Feldtext(a.SEWert));
    Letzte.LetzterSAWert = a.SAWert;
    Letzte.LetzterSEWert = a.SEWert;

    // The output marker and its value; an output range of no width, or no scale, has no
    // value to show.
    auto Ausgangswert = [&](const QString& text, bool gueltig) {
        AnalogSymbol->move(R(x * d) + 70, AnalogSymbol->y());
        anaFeld->move(AnalogSymbol->x() - 50, 140);
        if (blindzone || !gueltig || !skaliert) {
            Beschriften(anaFeld, QString());
            AnalogSymbol->hide();
        } else {
            Beschriften(anaFeld, text);
            AnalogSymbol->show();
        }
    };

    if (TypDaten.HatAnalogausgang) {
        const Real AA = a.AAWert;
        const Real AE = a.AEWert;
        const bool gueltig = AE != AA;
        const Real f = gueltig ? (Real(d) - AA) / (AE - AA) : 0;
        Real wert = 0;
        QString einheit;
        if (Optionen.Spannungsausgang) {
            wert = 10 * f;
            if (Optionen.KennlinieFallend)
                wert = 10 - wert;
            wert = std::clamp<Real>(wert, 0, 10);
            einheit = QStringLiteral(" V");
        } else {
            const Real spanne = Optionen.Strom4bis20mA ? 16 : 20;
            const Real versatz = Optionen.Strom4bis20mA ? 4 : 0;
            wert = spanne * f;
            if (Optionen.KennlinieFallend)
                wert = 20 - wert;
            else
                wert = wert + versatz;
            wert = std::clamp<Real>(wert, versatz, 20);
            einheit = QStringLiteral(" mA");
        }
        Ausgangswert(AnalogwertText(wert, Optionen.Spannungsausgang) + QStringLiteral(" ") + einheit, gueltig);
        AnalogKennlinieZeichnen();
        Beschriften(AAfeld, QStringLiteral(" ") + Zahl(a.AAWert) + QStringLiteral(" mm"));
        Beschriften(AEfeld, QStringLiteral(" ") + Zahl(a.AEWert) + QStringLiteral(" mm"));
        if (a.AAWert != Letzte.LetzterAAWert)
            AAedit->setText(Feldtext(a.AAWert));
        if (a.AEWert != Letzte.LetzterAEWert)
            AEedit->setText(Feldtext(a.AEWert));
        Letzte.LetzterAAWert = a.AAWert;
        Letzte.LetzterAEWert = a.AEWert;
    }

    if (TypDaten.HatPWMAusgang) {
        AnalogKennlinieZeichnen();
        const Real PS = a.PwmSAWert;
        const Real PE = a.PwmSEWert;
        const std::int64_t Pmin = a.PwmMinProzent;
        const std::int64_t Pmax = a.PwmMaxProzent;
        const bool gueltig = PE != PS;
        const std::int64_t t = gueltig ? Round((Real(d) - PS) / (PE - PS) * Real(Pmax - Pmin)) : 0;
        std::int64_t tast = 0;
        if (Optionen.KennlinieFallend)
            tast = d <= PS ? Pmax : std::max(Pmax - t, Pmin);
        else
            tast = d <= PS ? Pmin : std::min(Pmin + t, Pmax);
        Ausgangswert(QStringLiteral(" ") + Zahl(tast) + QStringLiteral("% "), gueltig);
    }

    if (TypDaten.HatFrequenzausgang) {
        if (blindzone) {
            anaFeld->hide();
        } else {
            anaFeld->show();
            anaFeld->move(entFeld->x(), 110);
            const auto hz = static_cast<std::int32_t>(Round(TypDaten.Frequenzfaktor * d));
            Beschriften(anaFeld, Zahl(hz) + QStringLiteral(" Hz"));
        }
    }
}

void TKVXFORM::AbfrageFehler(int d)
{
    Timer1->setEnabled(false);
    Com.TypLesenFehler = 1;

    const AbfrageFehlerText& t = AbfrageFehlerTexte[d - 1];
    const QString status = QCoreApplication::translate("Verbindungsstatus", t.Box + BoxPraefix);
    Hilfswert2 = Meldung(QString::fromUtf8(t.Box, BoxPraefix) + status, 0, 12);
    if (Zustand.DebugModus)
        ProtokollZeile(QString::fromUtf8(t.Log, LogPraefix) + status);

    if (Hilfswert2 == 2) {
        const QString frage = QStringLiteral("T:") + QCoreApplication::translate("kvx::TKVXFORM", EndeFrage);
        if (Meldung(frage, 0, 3) == 6) {
            if (Com.ComOffen)
                ComSchliessen();
            ResetDateiLoeschen();
            Zustand.ZyklusAktiv = 0;
            platform::endProgramNow(0);
            return;
        }
    }

    // Recovery: identify the sensor again, read its registers once and rebuild from
    // whatever the image then holds.
    LeseDUXOSensorTyp();
    FamilieEinmalLesen();
    ProtokollZeile(QStringLiteral("timer: FormAufbauen"));
    FormAufbauen(true);
    Timer1->setEnabled(Zustand.MessenAktiv);
    Zustand.ZyklusAktiv = 0;
    RedAlertAus();
}

void TKVXFORM::SendeTimerTimer()
{
    SendeTimer->setEnabled(false);
    Timer1->setEnabled(false);
    if (Zustand.DebugModus)
        ProtokollZeile(QStringLiteral("kvxhaupt: >> SendeTimerTimer : ") + QString::number(SendeTimer->interval()));

    if (RegisterSenden()) {
        SendeTimer->setEnabled(true);
        Timer1->setEnabled(false);
        return;
    }

    ProtokollZeile(QStringLiteral("kvxhaupt: >> SendeTimer : beendet"));
    SendeTimer->setEnabled(false);
    Zustand.SensorZugriffAktiv = 0;
    Timer1->setEnabled(true);
    platform::processPendingEvents();
    Warte(100);
    platform::CommStatus status;
    platform::getCommError(Com.ComId, &status);
    ComLeeren();
    if (Zustand.NachSendenAufbauen) {
        FormAufbauen(true);
        Zustand.NachSendenAufbauen = 0;
    }
}

void TKVXFORM::Menu_Click()
{
    // A second opening within the 5 s starts them again.
    SperrTimer->setEnabled(false);
    SperrTimer->setInterval(5000);
    SperrTimer->setEnabled(true);
    Zustand.MenueSperre = 1;
}

void TKVXFORM::SperrTimerTimer()
{
    SperrTimer->setEnabled(false);
    Zustand.MenueSperre = 0;
}

// --- program end -----------------------------------------------------------------------------

bool TKVXFORM::ProgrammBeendenFragen(const char* routine)
{
    Zustand.ProgrammEnde = 1;
    Timer1->setEnabled(false);
    platform::processPendingEvents();
    ProtokollZeile(QStringLiteral("kvxhaupt: >> ") + QLatin1String(routine));

    if (Meldung(tr(EndeFrage), 0, 3) == 6) {
        if (Com.ComOffen)
            ComSchliessen();
        ResetDateiLoeschen();
        IniSchreiben();
        platform::processPendingEvents();
        m_beendet = true;
        QCoreApplication::quit();
        platform::endProgramNow(0);
        return true;
    }
    Timer1->setEnabled(true);
    Zustand.ProgrammEnde = 0;
    return false;
}

void TKVXFORM::MendeClick()
{
    ProgrammBeendenFragen("MendeClick");
}

void TKVXFORM::closeEvent(QCloseEvent* e)
{
    if (m_beendet || ProgrammBeendenFragen("FormClose"))
        e->accept();
    else
        e->ignore();
}

// --- Hauptfenster ------------------------------------------------------------------------------

void TKVXFORM::Timer1Schalten(bool ein)
{
    Timer1->setEnabled(ein);
}

bool TKVXFORM::Timer1Ein() const
{
    return Timer1->enabled();
}

void TKVXFORM::Timer1IntervallSetzen(int ms)
{
    Timer1->setInterval(ms);
}

int TKVXFORM::Timer1Intervall() const
{
    return Timer1->interval();
}

void TKVXFORM::ZeileSetzen(const QString& text)
{
    zeile->setText(text);
}

void TKVXFORM::RedAlertFeldZeigen(const QString& text)
{
    RedAlertFeld->setText(text);
    RedAlertFeld->show();
}

void TKVXFORM::RedAlertFeldVerbergen()
{
    RedAlertFeld->hide();
}

namespace {

QAction* MenueAktion(TKVXFORM* f, Hauptfenster::Menuepunkt m)
{
    using M = Hauptfenster::Menuepunkt;
    switch (m) {
    case M::Mteach: return f->Mteach->menuAction();
    case M::MTeachAnf: return f->MTeachAnf;
    case M::MTeachEnd: return f->MTeachEnd;
    case M::MTeachPoti: return f->MTeachPoti;
    case M::Mfuell: return f->Mfuell;
    case M::M_Pmax: return f->M_Pmax;
    case M::M_Pmin: return f->M_Pmin;
    case M::M_Pdis: return f->M_Pdis;
    }
    return nullptr;
}

QWidget* AnzeigeWidget(TKVXFORM* f, Hauptfenster::Anzeigeelement e)
{
    using E = Hauptfenster::Anzeigeelement;
    switch (e) {
    case E::HYedit: return f->HYedit;
    case E::HYmm: return f->HYmm;
    case E::HYlabel: return f->HYlabel;
    case E::sperr: return f->sperr;
    case E::schalt: return f->schalt;
    }
    return nullptr;
}

} // namespace

void TKVXFORM::MenuepunktSichtbar(Menuepunkt m, bool an)
{
    if (QAction* a = MenueAktion(this, m))
        a->setVisible(an);
}

void TKVXFORM::MenuepunktMarkiert(Menuepunkt m, bool an)
{
    if (QAction* a = MenueAktion(this, m))
        a->setChecked(an);
}

void TKVXFORM::MenuepunktText(Menuepunkt m, const QString& text)
{
    if (QAction* a = MenueAktion(this, m))
        a->setText(text);
}

void TKVXFORM::AnzeigeelementSichtbar(Anzeigeelement e, bool an)
{
    HauptanzeigeSicherstellen();
    if (QWidget* w = AnzeigeWidget(this, e))
        w->setVisible(an);
}

void TKVXFORM::AnzeigeelementText(Anzeigeelement e, const QString& text)
{
    HauptanzeigeSicherstellen();
    QWidget* w = AnzeigeWidget(this, e);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(w))
        Beschriften(label, text);
}

void TKVXFORM::SendeTimerSchalten(bool ein)
{
    SendeTimer->setEnabled(ein);
}

void TKVXFORM::SendeTimerIntervallSetzen(int ms)
{
    SendeTimer->setInterval(ms);
}

void TKVXFORM::TeachGroupeSetzen(int index)
{
    HauptanzeigeSicherstellen();
    TeachGroupe->setItemIndex(index);
}

} // namespace kvx
