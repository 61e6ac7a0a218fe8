// The polling cycle: measuring on and off, the Timer1 tick that reads the distance and
// updates the display, its error recovery, the programming sequence's send timer and the
// menu lock.
#include "zbhaupt.h"
#include "zbhauptIntern.h"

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
#include "ZbdebugFenster.h"
#include "Zbwedit.h"
#include "zbmath.h"
#include "zbpotab.h"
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

using namespace zbhauptIntern;

// Timer and flag go on together: a tick that finds MessenAktiv at 0 turns Timer1 off again, so the
// timer alone would not start measuring.
void TKVXFORM::MessenEin()
{
    Timer1->setEnabled(true);
    Zustand.MessenAktiv = 1;
    sbMeEin->setChecked(true);
    SbMeAus->setChecked(false);
    oObjekt->show();
    entFeld->show();
    fFehlermeldung->move(fFehlermeldung->x(), 5);
    // The text is only laid ready here and stays hidden. AnzeigeAktualisieren later blinks this
    // label while PotiEinstellfehler is set.
    Beschriften(fFehlermeldung, tr("Kommunikation"));
    fFehlermeldung->hide();
}

void TKVXFORM::MessenAus()
{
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
    // Timer1Timer and AbfrageFehler both end by setting Timer1 from this flag. If measuring is
    // turned off while one of them is still running, the cleared flag keeps the polling off.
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
    // The calibration reads and programs the sensor itself between its steps, while no
    // transfer lock stands; its lines in the debug window stay there too.
    if (PotiAbgleichOffen())
        return;
    // This stands before the lock checks, so a tick that does nothing further is logged too.
    // Clearing first leaves only the current tick's lines in the window.
    if (Zustand.DebugModus) {
        if (TDebug* d = Debug())
            d->DebugTxt->clear();
        const QString intervall = QString::number(Timer1->interval());
        DebugMemoZeile(QStringLiteral("---- Timer: ") + intervall + QStringLiteral(" ----"));
        ProtokollZeile(QStringLiteral("kvxhaupt: -- Timer: ") + intervall + QStringLiteral(" --"));
    }
    // These early returns leave Timer1 running, so the poll resumes by itself on the first tick
    // after the lock is gone.
    if (Zustand.SensorZugriffAktiv || Zustand.MenueSperre)
        return;
    // The exit question is open: the poll waits for the answer. Yes ends the program by
    // the whole exit path, No lets the polling go on.
    if (Zustand.ProgrammEnde)
        return;
    if (Zustand.VorwahlModus)
        return;

    // Runs once. The timer is off and the flag cleared before the autostart, so no second tick can
    // enter it while it works. Nothing in this block turns the timer on again.
    if (Zustand.ErsterTakt) {
        Timer1->setEnabled(false);
        Zustand.ErsterTakt = 0;
        if (Einstellung.AutostartPort != 0) {
            if (AutostartDurchfuehren())
                MAutoStart->setVisible(true);
            else
                StartpanelWiederAnbieten();
        }
    }

    if (Zustand.Startphase || !Zustand.HauptbildAktiv)
        return;

    // Also catches the timer after SendeTimerTimer, which turns it on without asking for
    // MessenAktiv. The characteristic is still drawn once, then the polling rests until MessenEin.
    if (!Zustand.MessenAktiv) {
        ProtokollZeile(QStringLiteral("Timer : sbMessen = down"));
        Timer1->setEnabled(false);
        oObjekt->hide();
        AnalogKennlinieZeichnen();
        return;
    }

    // Stays set for the whole cycle, so each way out from here has to clear it. On an error
    // AbfrageFehler does that, in both of its exits.
    Zustand.ZyklusAktiv = 1;
    // Toggles on each measuring cycle. isHidden() asks for the widget's own state; isVisible()
    // would also be false while a parent window is not shown.
    Blinker->setVisible(Blinker->isHidden());

    // Status and distance come apart: a sensor at 1 to 5 mm measures, it does not fail.
    Entfernungsmessung messung;
    if (Zustand.DemoModus)
        messung.MM = static_cast<std::int16_t>(DemoEntfernung());
    else if (TypDaten.SensorFamilie == Familie::S)
        messung = Entfernung8Messen();
    else
        messung = Entfernung16Messen();
    Hilfswert = messung.MM;

    // AbfrageFehler takes over the timer and ZyklusAktiv, so nothing may follow it here. The
    // display keeps the last good reading instead of showing a failed one.
    if (messung.Status != StatusOK) {
        AbfrageFehler(messung.Status);
        return;
    }
    // 0 mm is what a count beyond the 16-bit millimetres leaves: no distance to show, and
    // the next poll follows.
    if (messung.MM > 0) {
        AnzeigeAktualisieren(messung.MM);
        AuswertungMesswert(messung.MM);
    }
    Timer1->setEnabled(Zustand.MessenAktiv);
    Zustand.ZyklusAktiv = 0;
}

// Formats by whole tenths with a decimal comma, padded to four characters: 0.4 gives D = 4 and
// "0,4 ", 7.3 gives D = 73 and " 7,3", 12.6 gives D = 126 and "12,6". The value must not be
// negative and must round to less than 100; the caller's clamping to at most 20 sees to both.
QString TKVXFORM::AnalogwertText(Real wert, bool spannung)
{
    // Only an exact 10 V takes the short form. 9.97 V rounds to D = 100 and comes out as "10,0".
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

// Takes its position from saLI, so saLI has to be moved first.
void TKVXFORM::SchaltLabelsSchieben()
{
    SAFeldSetzen(saLI->x());
}

// Shows one good reading d in millimetres. Horizontal positions follow R(x * d) + 70, where 70 is
// the pixel of 0 mm: with x = 0.5, a distance of 400 mm stands at 270. With a scale of 0 every
// mark would fall on 70, which is why the object and the output marker are then hidden.
void TKVXFORM::AnzeigeAktualisieren(int d)
{
    const AnzeigeWerte& a = Anzeige;
    const Real x = Massstab.PixelProMM;
    const bool skaliert = x != 0;
    Com.TypLesenFehler = 0;

    if (Zustand.ArhGrob) {
        ARHAnzeige->setRange(0, 255);
        ARHAnzeige->setValue(Reg.F3);
        ARHLabel->setText(tr("ARH : ") + Zahl(Reg.F3));
    }
    // Shares the bar and label with the block above; when both flags are set, the distance shown
    // here replaces the register value.
    if (Zustand.ArhFein) {
        // The upper limit is raised to the lower one if the range comes reversed, because
        // std::clamp needs ordered limits. The label still shows the unclamped distance.
        ARHAnzeige->setRange(a.BereichAnfangMM, std::max<int>(a.BereichAnfangMM, a.BereichEndeMM));
        ARHAnzeige->setValue(std::clamp<int>(d, ARHAnzeige->minimum(), ARHAnzeige->maximum()));
        ARHLabel->setText(tr("ARH : ") + Zahl(d));
    }
    // The open register editor shows the image as this poll leaves it.
    if (Zustand.EditorAktiv)
        WerteAnzeigen();

    oObjekt->setGeometry(R(x * d) + 70, 20 - R(Massstab.AnstiegProMM * d), oObjekt->width(),
                         R(Massstab.WachstumProMM * d) + 50);
    // From 1000 mm on the text has a fourth digit, so the label starts 10 pixels further left.
    entFeld->move(oObjekt->x() - (d < 1000 ? 50 : 60), 5);

    if (!TypDaten.HatPWMAusgang) {
        const std::uint16_t SA = a.SAWert;
        const std::uint16_t SE = a.SEWert;
        saLI->move(R(x * SA) + 70, saLI->y());
        saAnf->move(R(x * SA) + 70, saAnf->y());
        seAnf->move(R(x * SE) + 70, seAnf->y());
        int seLinks = R(x * SE) + 70;
        // Only the line seLI moves by the hysteresis; the mark seAnf stays at SE. With x = 0.5, SE
        // = 300 and HYSminWert = 20, seAnf stands at 220 and seLI at 210.
        if (TypDaten.TypMerker.FuellstandSensor)
            seLinks -= R(x * a.HYSminWert);
        seLI->move(seLinks, seLI->y());

        Beschriften(SAFeld, QStringLiteral(" ") + Zahl(SA) + QStringLiteral(" mm"));
        SchaltLabelsSchieben();
        Beschriften(SEFeld, QStringLiteral(" ") + Zahl(SE) + QStringLiteral(" mm"));
        // The label is centred on its mark, then kept 7 pixels clear of EBmarke, and last pushed
        // right of SAFeld. The order sets the priority: where room is short, not overlapping
        // SAFeld wins. SAFeld must therefore be placed before this.
        SEFeld->move(seAnf->x() - R(Real(SEFeld->width()) / 2), SEFeld->y());
        if (RechterRand(SEFeld) + 7 > EBmarke->x())
            SEFeld->move(EBmarke->x() - SEFeld->width() - 7, SEFeld->y());
        if (SEFeld->x() < RechterRand(SAFeld))
            SEFeld->move(RechterRand(SAFeld), SEFeld->y());
    }

    // A reading exactly at the lower end of the range counts as no usable distance: dashes in the
    // large display, no object and no output value.
    const bool blindzone = d == a.BereichAnfangMM;
    const QString abstand = blindzone ? QStringLiteral("-----") : Zahl(d) + QStringLiteral(" mm");
    if (blindzone) {
        Beschriften(entFeld, QString());
        oObjekt->hide();
    } else {
        Beschriften(entFeld, abstand);
        // MessenAktiv is asked again so that a reading does not bring back the object that
        // MessenAus has hidden.
        oObjekt->setVisible(Zustand.MessenAktiv && skaliert);
    }

    if (Optionen.Schliesser)
        schalt->setVisible(Optionen.SchaltZustand);
    else
        schalt->setVisible(!Optionen.SchaltZustand);
    if (TypDaten.TypMerker.FuellstandSensor)
        sperr->setVisible(Optionen.SperrZustand);
    GrosseAnzeigeSchreiben(abstand, !schalt->isHidden());

    // Changes over once per poll, so the message blinks at the polling rate.
    if (Optionen.PotiEinstellfehler)
        fFehlermeldung->setVisible(fFehlermeldung->isHidden());
    else
        fFehlermeldung->hide();

    // Must come after the visibility settings above, which would show the two lamps again.
    if (TypDaten.AnzahlSchaltausgaenge == 0) {
        sperr->hide();
        schalt->hide();
    }

    // The field is rewritten only when the sensor's value has changed. Writing it on every poll
    // would wipe out what the user is typing.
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
        // Position of d within the output range, 0 at AA and 1 at AE. For AA = 100, AE = 500 and d
        // = 200, f is 0.25, which gives 2.5 V rising or 7.5 V falling. Equal limits would divide
        // by zero, hence the check.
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
            // With f = 0.25 and 4 to 20 mA the span part is 4, giving 8 mA rising and 16 mA
            // falling. The falling case needs no offset: it starts at 20 and reaches 4 by itself
            // at f = 1.
            wert = spanne * f;
            if (Optionen.KennlinieFallend)
                wert = 20 - wert;
            else
                wert = wert + versatz;
            // Outside the range f leaves 0 to 1, and the value is held at the nearer end of the
            // output span.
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
        // For PS = 100, PE = 500, 10 to 90 % and d = 200, t is Round(0.25 * 80) = 20, so the duty
        // cycle is 30 % rising or 70 % falling. Beyond PE it is capped at the end value.
        const std::int64_t t = gueltig ? Round((Real(d) - PS) / (PE - PS) * Real(Pmax - Pmin)) : 0;
        std::int64_t tast = 0;
        if (Optionen.KennlinieFallend)
            tast = d <= PS ? Pmax : std::max(Pmax - t, Pmin);
        else
            tast = d <= PS ? Pmin : std::min(Pmin + t, Pmax);
        Ausgangswert(QStringLiteral(" ") + Zahl(tast) + QStringLiteral("% "), gueltig);
    }

    // Writes anaFeld directly, without the marker: a factor of 2.5 at 400 mm shows 1000 Hz.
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

// The status must lie between 1 and the number of entries in AbfrageFehlerTexte, since status - 1
// is used as an unchecked index. The timer is stopped first so that no new poll starts while a
// message is open.
void TKVXFORM::AbfrageFehler(int status)
{
    Timer1->setEnabled(false);
    Com.TypLesenFehler = 1;

    const AbfrageFehlerText& t = AbfrageFehlerTexte[status - 1];
    // The first BoxPraefix bytes of the text stay untranslated; only the rest is the translation
    // key. The log line puts its own prefix before the same translated text.
    const QString text = QCoreApplication::translate("Verbindungsstatus", t.Box + BoxPraefix);
    Hilfswert2 = Meldung(QString::fromUtf8(t.Box, BoxPraefix) + text, 0, 12);
    if (Zustand.DebugModus)
        ProtokollZeile(QString::fromUtf8(t.Log, LogPraefix) + text);

    // The program ends only after answer 2 here and answer 6 to the second question. Any other
    // combination goes on to the recovery.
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
    // The exit question is open: the frame waits, the timer ticking on, so that No goes on
    // with the entry that was next and Yes leaves the sensor without a frame sent behind
    // the answer.
    if (Zustand.ProgrammEnde)
        return;
    // Both timers rest while an entry is sent, so neither a second send nor a poll can start from
    // them meanwhile. A true result from RegisterSenden starts the next round, a false one ends
    // the sequence.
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
    SendeSperreFreigeben();
    Timer1->setEnabled(true);
    platform::processPendingEvents();
    Warte(100);
    platform::CommStatus status;
    platform::getCommError(Com.ComId, &status);
    ComLeeren();
    if (Zustand.NachSendenAufbauen) {
        FormAufbauen(true);
        // Cleared after the rebuild, so one request leads to one rebuild and later sequences skip
        // it.
        Zustand.NachSendenAufbauen = 0;
    }
}

// Holds off the polling while a menu is in use: Timer1Timer returns early as long as MenueSperre
// is set, with Timer1 itself still running.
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
    // Stops itself, so the lock ends once for each opening and the timer stays quiet until
    // Menu_Click starts it again.
    SperrTimer->setEnabled(false);
    Zustand.MenueSperre = 0;
}

} // namespace kvx
