// The main window's commands that are no parameter settings: window size, help, the PLC bridge, re-reading, undo and the initial state, the access field, the debug window, the big display and the alignment aid.
#include "zbhaupt.h"
#include "zbhauptIntern.h"
#include "Werkzeugfenster.h"

#include "EventPump.h"
#include "HelpViewer.h"
#include "PrintDialog.h"
#include "Programmzustand.h"
#include "Timer.h"
#include "Zbalert.h"
#include "Zbanz.h"
#include "Zbdebug.h"
#include "ZbdebugFenster.h"
#include "Zbfinfo.h"
#include "kvxAnzeige.h"
#include "kvxDatei.h"
#include "kvxLesen.h"
#include "kvxRS232.h"
#include "kvxwrite.h"

#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace kvx {

using namespace zbhauptIntern;

namespace {

// Asked before the initial state or the undo copy is programmed.
const char* const ProgrammierFrage = QT_TRANSLATE_NOOP(
    "kvx::TKVXFORM", "Geladene Daten überschreiben die Sensor Parameter !\rSensor programmieren ?");

// The least size of the main display.
constexpr int MindestBreite = 640;
constexpr int MindestHoehe = 480;
// The strip the window shrinks to while the sensor is bridged to a PLC.
constexpr int BrueckenHoehe = 80;

// The form's resizes reach FormResize after the resize itself is done.
class GroessenWaechter : public QObject {
public:
    explicit GroessenWaechter(TKVXFORM* form) : QObject(form), m_form(form) {}
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (objekt == m_form && e->type() == QEvent::Resize)
            QMetaObject::invokeMethod(m_form, &TKVXFORM::FormResize, Qt::QueuedConnection);
        return false;
    }

private:
    TKVXFORM* m_form;
};

// The two codes are compared over their whole length whatever the entry: a wrong entry
// must not tell by the time it takes how much of it was right.
bool GleicherCode(const QString& eingabe, const QString& code)
{
    const qsizetype n = std::max(eingabe.size(), code.size());
    unsigned unterschied = eingabe.size() == code.size() ? 0u : 1u;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t a = i < eingabe.size() ? eingabe.at(i).unicode() : u'\0';
        const char16_t b = i < code.size() ? code.at(i).unicode() : u'\0';
        unterschied |= static_cast<unsigned>(a ^ b);
    }
    return unterschied == 0;
}

// An Enter that comes while the field still shows its answer is no new entry.
bool g_passPruefung = false;

} // namespace

// --- window size -----------------------------------------------------------------------------

void TKVXFORM::M480crtClick()
{
    resize(MindestBreite, MindestHoehe);
    werkzeug::BildschirmMitte(this);
    MmaxCRT->setChecked(false);
    M480crt->setChecked(true);
    FormAufbauen(false);
}

void TKVXFORM::MmaxCRTClick()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect b = s ? s->geometry() : QRect(0, 0, width(), height());
    move(b.x(), b.y());
    resize(b.width(), height());
    MmaxCRT->setChecked(true);
    M480crt->setChecked(false);
    FormAufbauen(false);
}

void TKVXFORM::FormResize()
{
    if (Zustand.Startphase || !Zustand.HauptbildAktiv)
        return;
    if (width() < MindestBreite || height() < MindestHoehe)
        resize(std::max(width(), MindestBreite), std::max(height(), MindestHoehe));
}

void TKVXFORM::MinfoClick()
{
    AboutBoxErzeugen();
}

// --- PLC bridge --------------------------------------------------------------------------------

namespace {

// The two bridge buttons show which way the sensor is connected. The menu "Bearbeiten" is
// hidden in the bridge, and a hidden menu's items take no key: there the window takes the
// F8 of "Sensor mit Interface verbinden".
void BrueckenKnoepfe(TKVXFORM& f)
{
    const bool gebrueckt = !Zustand.HauptbildAktiv && !Zustand.Startphase;
    f.sbSPS->setChecked(gebrueckt);
    f.sbInter->setChecked(!gebrueckt);
    if (auto* taste = f.findChild<QShortcut*>(QStringLiteral("MinterfaceTaste")))
        taste->setEnabled(gebrueckt);
}

} // namespace

void TKVXFORM::sbSPSClick()
{
    if (!Zustand.HauptbildAktiv || Zustand.ZyklusAktiv || Zustand.SensorZugriffAktiv) {
        BrueckenKnoepfe(*this);
        return;
    }
    ProtokollZeile(QStringLiteral("kvxhaupt: -- DUXO off line --"));
    platform::processPendingEvents();
    Timer1->setEnabled(false);
    InterfaceUeberbruecken();
    BrueckenKnoepfe(*this);
}

void TKVXFORM::MspsClick()
{
    sbSPSClick();
}

void TKVXFORM::sbInterClick()
{
    if (Zustand.HauptbildAktiv || Zustand.ZyklusAktiv || Zustand.SensorZugriffAktiv) {
        BrueckenKnoepfe(*this);
        return;
    }
    ProtokollZeile(QStringLiteral("kvxhaupt: -- DUXO on line --"));
    platform::processPendingEvents();
    InterfaceVerbinden();
    Timer1->setEnabled(true);
    BrueckenKnoepfe(*this);
}

void TKVXFORM::MinterfaceClick()
{
    sbInterClick();
}

void TKVXFORM::AnzeigeMenuesSperren()
{
    for (QMenu* m : {M_BE, M_AN, M_SA, M_EI, M_AA, M_HI, M_P_W})
        Sichtbar(m, false);
    for (QAction* a : {MDopen, MDstore, Mdruck, MdruckSetup, N1, N2, MTest})
        Sichtbar(a, false);
    DemoWahl->hide();
    for (QMenu* m : {M_BE, M_AN, M_SA, M_EI, M_AA, M_HI})
        Freigeben(m, false);
    for (QAction* a : {MDopen, MDstore, Mdruck, MdruckSetup})
        Freigeben(a, false);
}

void TKVXFORM::InterfaceUeberbruecken()
{
    Transfersperre sperre;
    Timer1->setEnabled(false);
    Zustand.HauptbildAktiv = 0;
    HauptPanel->hide();
    resize(width(), BrueckenHoehe);

    const QString nichtAktiv = tr("Interface nicht aktiv.");
    RedAlertFeldZeigen(nichtAktiv);

    AnzeigeMenuesSperren();
    Sichtbar(M_T49, false);

    for (QToolButton* b : {sbOpen, sbSave, sbPrint, sbIn, sbTab, sbSPS, sbMeEin, SbMeAus})
        b->hide();
    sbInter->setGeometry(10, sbInter->y(), 100, sbInter->height());

    InterfaceUeberbrueckenSenden();

    sperre.Freigeben();
    // The wait has hidden it.
    RedAlertFeldZeigen(nichtAktiv);
}

void TKVXFORM::InterfaceVerbinden()
{
    // On a series-4 interface the read-all below ends the transfer already: the rest runs
    // without the lock.
    Transfersperre sperre;

    if (TypDaten.SensorSerie == 4) {
        // The red label names the resynchronisation while it runs.
        const Verbindungsergebnis e = InterfaceZurueckholen();
        // A failed type read leaves its busy notice up.
        RedAlertAus();
        if (!e.Verbunden()) {
            // The sensor that does not answer stays bridged: the strip and its button
            // remain for another try, and nothing is built from registers that were not
            // read.
            StatusMelden(e.Status);
            sperre.Freigeben();
            RedAlertFeldZeigen(tr("Interface nicht aktiv."));
            return;
        }
        Zustand.HauptbildAktiv = 1;
        HauptPanel->show();
        resize(width(), MindestHoehe);
        FormAufbauen(true);
    } else {
        Zustand.HauptbildAktiv = 1;
        HauptPanel->show();
        resize(width(), MindestHoehe);
    }

    RedAlertFeld->hide();
    sperre.Freigeben();

    // The menus of the sensor's outputs. A PWM sensor's switching points are its PWM
    // points: it keeps the PWM menu that the display build gives it, not "Schaltausgang".
    const SensorTypDaten& typ = TypDaten;
    Sichtbar(M_SA, typ.AnzahlSchaltausgaenge >= 1 && !typ.HatPWMAusgang);
    Sichtbar(M_AA, typ.HatAnalogausgang != 0);
    Sichtbar(M_P_W, typ.HatPWMAusgang != 0);
    if (typ.TypMerker.FuellstandSensor) {
        Sichtbar(M_SA, false);
        Sichtbar(M_T49, true);
    } else {
        Sichtbar(M_T49, false);
    }

    for (QMenu* m : {M_BE, M_AN, M_EI, M_HI})
        Sichtbar(m, true);
    for (QAction* a : {MDopen, MDstore, Mdruck, MdruckSetup, N1, N2, MTest})
        Sichtbar(a, true);
    for (QMenu* m : {M_BE, M_AN, M_SA, M_EI, M_AA, M_HI})
        Freigeben(m, true);
    for (QAction* a : {MDopen, MDstore, Mdruck, MdruckSetup})
        Freigeben(a, true);
    Freigeben(MTest, false);
    // A demo type has nothing to store; its data-set commands keep what the start gave them.
    if (Zustand.DemoModus)
        Freigeben(MDstore, false);

    sbInter->setGeometry(176, sbInter->y(), 20, sbInter->height());
    for (QToolButton* b : {sbOpen, sbSave, sbPrint, sbIn, sbTab, sbSPS, sbMeEin, SbMeAus})
        b->show();

    Warte(2000);
}

// --- printer set-up, re-read, warning option -----------------------------------------------------

void TKVXFORM::MdruckSetupClick()
{
    Timer1->setEnabled(false);
    platform::PrinterSetupDialog().execute(this);
    // A programming sequence keeps the polling off until its last step.
    Timer1->setEnabled(!Zustand.SensorZugriffAktiv);
}

void TKVXFORM::sbInClick()
{
    if (!Zustand.HauptbildAktiv || Zustand.SensorZugriffAktiv || Zustand.ZyklusAktiv)
        return;
    platform::processPendingEvents();
    MBlesenClick();
}

void TKVXFORM::MBlesenClick()
{
    if (!Zustand.HauptbildAktiv || Zustand.SensorZugriffAktiv || Zustand.ZyklusAktiv)
        return;
    if (Zustand.DebugModus)
        DebugMemoZeile(QStringLiteral("---- Sensor lesen ----"));
    Timer1->setEnabled(false);
    SensorNeuAuslesen();
    Timer1->setEnabled(!Zustand.SensorZugriffAktiv);
}

void TKVXFORM::SensorNeuAuslesen()
{
    if (Zustand.DemoModus)
        return;
    RedAlertAn(tr("Sensor neu auslesen"));
    // A sensor that stopped answering is given up after a few tries, as after a
    // connection; the display then shows what the reads before the failure gave.
    if (!AlleRegisterLesen())
        StatusMelden(LeseAlleStatus());
    FormAufbauen(false);
    Warte(1000);
    RedAlertAus();
}

namespace {

// The settings file is written at once; the polling goes on as it was.
void StillModusSetzen(TKVXFORM& f, std::uint8_t still)
{
    Zustand.StillModus = still;
    f.MStill->setChecked(still != 0);
    f.MWarnung->setChecked(still == 0);
    const bool lief = f.Timer1->enabled();
    IniSchreiben();
    f.Timer1->setEnabled(lief);
}

} // namespace

void TKVXFORM::MStillClick()
{
    if (Zustand.StillModus)
        return;
    StillModusSetzen(*this, 1);
}

void TKVXFORM::MWarnungClick()
{
    if (!Zustand.StillModus)
        return;
    StillModusSetzen(*this, 0);
}

// --- initial state and undo --------------------------------------------------------------------

namespace {

// The registers in the image are programmed after Yes. After No the image gets back what
// the sensor holds, so that the next programming of any value does not write them as well.
void ProgrammierenOderZurueck(TKVXFORM& f, const SensorRegister& sensorstand)
{
    if (Meldung(QCoreApplication::translate("kvx::TKVXFORM", ProgrammierFrage), 0, 3) == 6) {
        FamilieUmrechnen();
        RegisterSchreiben();
        return;
    }
    Reg = sensorstand;
    f.Timer1->setEnabled(true);
}

} // namespace

void TKVXFORM::MrueckClick()
{
    if (Zustand.DemoModus || !Zustand.HauptbildAktiv || Zustand.SensorZugriffAktiv || Zustand.ZyklusAktiv)
        return;
    if (Zustand.DebugModus)
        DebugMemoZeile(QStringLiteral("---- RESET daten ----"));
    Timer1->setEnabled(false);
    AltwerteSichern();
    // The readers refuse a file of another family, layout or range, and leave the image
    // as it was on every failure.
    const bool gelesen =
        TypDaten.SensorFamilie == Familie::N ? ResetDatenLesenNeu() : ResetDatenLesenAlt();
    if (!gelesen) {
        Timer1->setEnabled(true);
        return;
    }
    ProgrammierenOderZurueck(*this, Altwerte);
}

void TKVXFORM::MundoClick()
{
    if (Zustand.DemoModus || Zustand.SensorZugriffAktiv || Zustand.ZyklusAktiv)
        return;
    if (Zustand.DebugModus)
        DebugMemoZeile(QStringLiteral("---- undo ----"));
    const SensorRegister sensorstand = Reg;
    AltwerteHolen();
    Timer1->setEnabled(false);
    ProgrammierenOderZurueck(*this, sensorstand);
}

// --- hidden access field -----------------------------------------------------------------------

void TKVXFORM::MTestClick()
{
    PassFeld->clear();
    PassFeld->setGeometry(20, HalloPanel->height() - 160, HalloPanel->width() - 40, 20);
    PassFeld->show();
    PassFeld->raise();
    PassFeld->setFocus();
}

void TKVXFORM::PassFeldKeyPress(char Key)
{
    if (Key != 13 || g_passPruefung)
        return;
    g_passPruefung = true;
    const QString eingabe = PassFeld->text().toUpper();
    const Zugangscodes codes = ZugangscodesLesen();
    const bool service = GleicherCode(eingabe, codes.Service);
    const bool kompensation = GleicherCode(eingabe, codes.Kompensation);

    // The answer never repeats the entry, and every wrong entry gets the same one.
    PassFeld->setEchoMode(QLineEdit::Normal);
    PassFeld->setText(service || kompensation ? tr("OK") : tr("NO"));
    Warte(1000);
    if (service) {
        Zustand.SpezialModus = 1;
        com1_ohne->show();
        com2_ohne->show();
        Sichtbar(N17, true);
        Sichtbar(MAusricht, true);
        MARHkurz->setChecked(false);
        MARHlang->setChecked(false);
        MARHAus->setChecked(true);
    } else if (kompensation) {
        Zustand.KompensationSichtbar = 1;
    } else {
        Zustand.KompensationSichtbar = 0;
        Zustand.SpezialModus = 0;
    }
    PassFeld->setEchoMode(QLineEdit::Password);
    PassFeld->clear();
    PassFeld->hide();
    g_passPruefung = false;
}

// --- debug window, big display -----------------------------------------------------------------

void TKVXFORM::MDebugClick()
{
    Zustand.DebugModus = 1;
    // One window: a second would take the lines from the first.
    TDebug* d = Debug();
    if (!d)
        d = new TDebug(this);
    d->show();
    d->raise();
}

void TKVXFORM::MBigClick()
{
    if (!Zustand.GrosseAnzeigeAktiv) {
        AnzeigeFormErzeugen();
        Zustand.GrosseAnzeigeAktiv = 1;
    } else {
        Zustand.GrosseAnzeigeAktiv = 0;
        AnzeigeFormFokus();
    }
}

// --- alignment aid ---------------------------------------------------------------------------------

namespace {

struct Ausrichtung {
    std::uint8_t Grob;
    std::uint8_t Fein;
    std::uint16_t F4;
    const char* Hinweis;
};
const Ausrichtung AusrichtungGrob{1, 0, 1, QT_TRANSLATE_NOOP("kvx::TKVXFORM", "Ausrichthilfe einschalten 8 bit")};
const Ausrichtung AusrichtungFein{0, 1, 3, QT_TRANSLATE_NOOP("kvx::TKVXFORM", "Ausrichthilfe einschalten 12 bit")};
const Ausrichtung AusrichtungAus{0, 0, 0, QT_TRANSLATE_NOOP("kvx::TKVXFORM", "Ausrichthilfe ausschalten")};

void AusrichtungSchalten(TKVXFORM& f, const Ausrichtung& a, QAction* punkt)
{
    if (Zustand.ProgrammEnde || Zustand.ZyklusAktiv || Zustand.SensorZugriffAktiv)
        return;
    Transfersperre sperre;
    f.Timer1->setEnabled(false);
    Zustand.ArhGrob = a.Grob;
    Zustand.ArhFein = a.Fein;
    for (QAction* p : {f.MARHkurz, f.MARHlang, f.MARHAus})
        p->setChecked(p == punkt);
    const bool an = a.Grob || a.Fein;
    f.ARHAnzeige->setVisible(an);
    f.ARHLabel->setVisible(an);
    Reg.F4 = a.F4;
    RedAlertAn(QCoreApplication::translate("kvx::TKVXFORM", a.Hinweis));
    Warte(1000);
    TEF4Programmieren();
    // The write's check takes the notice down; in demo mode nothing is written.
    RedAlertAus();
    sperre.Freigeben();
    f.Timer1->setEnabled(true);
}

} // namespace

void TKVXFORM::MARHkurzClick()
{
    AusrichtungSchalten(*this, AusrichtungGrob, MARHkurz);
}

void TKVXFORM::MARHlangClick()
{
    AusrichtungSchalten(*this, AusrichtungFein, MARHlang);
}

void TKVXFORM::MARHAusClick()
{
    AusrichtungSchalten(*this, AusrichtungAus, MARHAus);
}

// --- help --------------------------------------------------------------------------------------

namespace {

// The program start has given the application the edition's help file (HilfeDatei), and
// nothing changes it: every topic comes from that file.
void Hilfe(int kontext)
{
    platform::showHelpContext(kontext);
}

} // namespace

void TKVXFORM::MhelpClick() { Hilfe(100); }
void TKVXFORM::sbHelpClick() { Hilfe(Zustand.HauptbildAktiv ? 100 : 700); }
void TKVXFORM::MkontaktClick() { Hilfe(2800); }
void TKVXFORM::SchaltHilfeClick() { Hilfe(100); }
void TKVXFORM::EinHilfeClick() { Hilfe(100); }
void TKVXFORM::AnalogHilfeClick() { Hilfe(100); }
void TKVXFORM::SApopupClick() { Hilfe(1500); }
void TKVXFORM::SEpopupClick() { Hilfe(1500); }
void TKVXFORM::HYpopupClick() { Hilfe(1600); }
void TKVXFORM::HYErwPopupClick() { Hilfe(1600); }
void TKVXFORM::AuspopupClick() { Hilfe(1700); }
void TKVXFORM::SchaltEinPopupClick() { Hilfe(1700); }
void TKVXFORM::AusZuPopupClick() { Hilfe(1700); }
void TKVXFORM::AApopupClick() { Hilfe(1800); }
void TKVXFORM::AEpopupClick() { Hilfe(1800); }
void TKVXFORM::kennPopupClick() { Hilfe(1800); }
void TKVXFORM::AEinpopupClick() { Hilfe(1800); }
void TKVXFORM::StromPopupClick() { Hilfe(1800); }
void TKVXFORM::AusFrqPopUpClick() { Hilfe(1850); }
void TKVXFORM::FrqPopupClick() { Hilfe(1900); }
void TKVXFORM::MWpopupClick() { Hilfe(1910); }
void TKVXFORM::VSpopupClick() { Hilfe(2000); }
void TKVXFORM::TempPopupClick() { Hilfe(2400); }
void TKVXFORM::BZpopupClick() { Hilfe(1300); }
void TKVXFORM::EBpopupClick() { Hilfe(1400); }
void TKVXFORM::HYminPopUpClick() { Hilfe(3000); }
void TKVXFORM::TeachPopUpClick() { Hilfe(3010); }
void TKVXFORM::MWRedPopupClick() { Hilfe(3020); }
void TKVXFORM::MWBerPopupClick() { Hilfe(3030); }

// --- connections -------------------------------------------------------------------------------

void TKVXFORM::BefehleVerbinden()
{
    installEventFilter(new GroessenWaechter(this));

    const std::pair<QAction*, void (TKVXFORM::*)()> punkte[] = {
        {M480crt, &TKVXFORM::M480crtClick},
        {MmaxCRT, &TKVXFORM::MmaxCRTClick},
        {Minfo, &TKVXFORM::MinfoClick},
        {Msps, &TKVXFORM::MspsClick},
        {Minterface, &TKVXFORM::MinterfaceClick},
        {MdruckSetup, &TKVXFORM::MdruckSetupClick},
        {MBlesen, &TKVXFORM::MBlesenClick},
        {MStill, &TKVXFORM::MStillClick},
        {MWarnung, &TKVXFORM::MWarnungClick},
        {Mrueck, &TKVXFORM::MrueckClick},
        {Mundo, &TKVXFORM::MundoClick},
        {MTest, &TKVXFORM::MTestClick},
        {MDebug, &TKVXFORM::MDebugClick},
        {MBig, &TKVXFORM::MBigClick},
        {MARHkurz, &TKVXFORM::MARHkurzClick},
        {MARHlang, &TKVXFORM::MARHlangClick},
        {MARHAus, &TKVXFORM::MARHAusClick},
        {Mhelp, &TKVXFORM::MhelpClick},
        {Mkontakt, &TKVXFORM::MkontaktClick},
        {SchaltHilfe, &TKVXFORM::SchaltHilfeClick},
        {EinHilfe, &TKVXFORM::EinHilfeClick},
        {AnalogHilfe, &TKVXFORM::AnalogHilfeClick},
        {SApopup, &TKVXFORM::SApopupClick},
        {SEpopup, &TKVXFORM::SEpopupClick},
        {HYpopup, &TKVXFORM::HYpopupClick},
        {HYErwPopup, &TKVXFORM::HYErwPopupClick},
        {Auspopup, &TKVXFORM::AuspopupClick},
        {SchaltEinPopup, &TKVXFORM::SchaltEinPopupClick},
        {AusZuPopUp, &TKVXFORM::AusZuPopupClick},
        {AApopup, &TKVXFORM::AApopupClick},
        {AEpopup, &TKVXFORM::AEpopupClick},
        {kennPopup, &TKVXFORM::kennPopupClick},
        {AEinpopup, &TKVXFORM::AEinpopupClick},
        {StromPopup, &TKVXFORM::StromPopupClick},
        {AusFrqPopUp, &TKVXFORM::AusFrqPopUpClick},
        {FrqPopup, &TKVXFORM::FrqPopupClick},
        {MWpopup, &TKVXFORM::MWpopupClick},
        {VSpopup, &TKVXFORM::VSpopupClick},
        {TempPopup, &TKVXFORM::TempPopupClick},
        {BZpopup, &TKVXFORM::BZpopupClick},
        {EBpopup, &TKVXFORM::EBpopupClick},
        {HYminPopUp, &TKVXFORM::HYminPopUpClick},
        {TeachPopUp, &TKVXFORM::TeachPopUpClick},
        {MWRedPopup, &TKVXFORM::MWRedPopupClick},
        {MWBerPopup, &TKVXFORM::MWBerPopupClick},
    };
    for (const auto& [punkt, klick] : punkte)
        connect(punkt, &QAction::triggered, this, klick);

    const std::pair<QToolButton*, void (TKVXFORM::*)()> knoepfe[] = {
        {sbSPS, &TKVXFORM::sbSPSClick},
        {sbInter, &TKVXFORM::sbInterClick},
        {sbIn, &TKVXFORM::sbInClick},
        {sbHelp, &TKVXFORM::sbHelpClick},
    };
    for (const auto& [knopf, klick] : knoepfe)
        connect(knopf, &QToolButton::clicked, this, klick);

    // A hidden menu item takes no key: while "ID" is hidden, the window takes its Strg+A.
    auto* taste = new QShortcut(MTest->shortcut(), this);
    taste->setObjectName(QStringLiteral("MTestTaste"));
    connect(taste, &QShortcut::activated, this, &TKVXFORM::MTestClick);
    auto TasteNachPunkt = [this, taste] { taste->setEnabled(!MTest->isVisible()); };
    connect(MTest, &QAction::changed, this, TasteNachPunkt);
    TasteNachPunkt();

    auto* zurueck = new QShortcut(Minterface->shortcut(), this);
    zurueck->setObjectName(QStringLiteral("MinterfaceTaste"));
    zurueck->setEnabled(false);
    connect(zurueck, &QShortcut::activated, this, &TKVXFORM::MinterfaceClick);

    connect(PassFeld, &QLineEdit::returnPressed, this, [this] { PassFeldKeyPress(13); });
}

} // namespace kvx
