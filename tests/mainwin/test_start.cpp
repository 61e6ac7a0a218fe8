// The road from the program start to the main display: the show handler's flags and
// start panel, the demo choice, the port buttons COM1 to COM4, the automatic search, the
// autostart from the settings file, the bounded read-all, the lock against a second
// connection, and the program end with its question, reset-file deletion and settings
// write. Sensors are simulated on pseudo-terminals behind the real serial layer.
#include "HauptformFixture.h"

#include "kvxVerbindung.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace kvx;
using namespace kvx::test;

namespace {

// The start panel shows this text after a plain start and again after a failed autostart, so both
// tests compare against this one constant.
const QString Wahltext = QStringLiteral(
    "Wählen Sie eine Schnittstelle oder den Demo-Modus, wenn kein Interface angeschlossen ist.");
// This notice closes a successful connection as well as the choice of a demo type. The "\r" stays
// in the recorded box text; only the tool tips are compared with "\n".
const QString Nachverbindung = QStringLiteral(
    "Kommunikation Sensor - Interface ausgeschaltet.\rEinschalten über Taste [EIN] in der Menüleiste.\r"
    "Programmierung des Sensor ist möglich.");
const QString Endefrage = QStringLiteral(
    "Sie haben die Funktion \"Programm beenden\" gewählt.\rWollen Sie KELVARO wirklich beenden ?");
// The automatic search shows this hint before it tries a port, so it is the first recorded box
// whether or not the search finds anything.
const QString Suchhinweis = QStringLiteral(
    "Wird ein COM Schnittstelle gefunden, \rdann wird sie für den automatischen Start gespeichert.");

using Start = Hauptform;

// Checks the form right after showing, before any click: the positions, texts and hints of the
// start panel, and which menus are hidden or disabled while no sensor is connected.
TEST_F(Start, StartPanelLayout)
{
    Starten();
    EXPECT_EQ(form->size(), QSize(360, 360));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("KELVARO für Windows V2.32p"));
    EXPECT_EQ(form->HalloPanel->geometry(), form->centralWidget()->rect());
    EXPECT_TRUE(form->HalloPanel->isVisible());
    EXPECT_EQ(form->HalloPanel->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(form->HalloBild->geometry(), QRect(10, 5, 330, 80));

    // The rows are placed from the panel's lower edge, so the expected positions are computed from
    // its real size. The panel fills the central widget, whose height is what the window's bars
    // leave over.
    const int W = form->HalloPanel->width();
    const int H = form->HalloPanel->height();
    // Half the usable width inside margins of 20 on each side. For W = 360 this is 160: the left
    // button runs from 20 to 175 and the right one from 185 to 340, with a gap of 10 between them.
    const int halb = static_cast<int>(Round(Real(W - 40) / 2));
    struct Zeile {
        const char* name;
        QWidget* w;
        QRect rahmen;
        bool sichtbar;
        const char* text;
    };
    // The text line spans H - 200 to H - 140 and so covers the row of the two "Vorwahl" buttons,
    // which starts at H - 170. That works because those two are hidden while the line is visible.
    const Zeile zeilen[] = {
        {"com1_ohne", form->com1_ohne, {20, H - 170, halb - 5, 30}, false, "COM1 Vorwahl"},
        {"com2_ohne", form->com2_ohne, {halb + 25, H - 170, halb - 5, 30}, false, "COM2 Vorwahl"},
        {"kAuto", form->kAuto, {20, H - 130, W - 40, 30}, true, "Automatische Erkennung"},
        {"kCOM1", form->kCOM1, {20, H - 90, halb - 5, 30}, true, "Interface an COM1"},
        {"kCom2", form->kCom2, {halb + 25, H - 90, halb - 5, 30}, true, "Interface an COM2"},
        {"kDemo", form->kDemo, {20, H - 50, W - 40, 30}, true, "Kein Interface angeschlossen."},
        {"zeile", form->zeile, {20, H - 200, W - 40, 60}, true, nullptr},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        EXPECT_EQ(z.w->geometry(), z.rahmen);
        EXPECT_EQ(Sichtbar(z.w), z.sichtbar);
        // The line's row has no button text. It is no push button, so the cast below would give
        // null for it and must not be reached.
        if (z.text) {
            EXPECT_EQ(qobject_cast<QPushButton*>(z.w)->text(), QString::fromUtf8(z.text));
        }
    }
    EXPECT_EQ(form->zeile->text(), Wahltext);
    EXPECT_EQ(form->kAuto->toolTip(), QStringLiteral("Alle Schnittstellen werden geprüft."));
    // The hints' "\r" are the tool tips' line breaks.
    EXPECT_EQ(form->kCOM1->toolTip(),
              QStringLiteral("Interface an der seriellen Schnittstelle COM1 aktivieren.\n"
                             "Ein Sonar-Sensor muß am Interface angeschlossen sein!"));
    EXPECT_EQ(form->kCom2->toolTip(),
              QStringLiteral("Interface an der seriellen Schnittstelle COM2 aktivieren.\n"
                             "Ein Sonar-Sensor muß am Interface angeschlossen sein!"));
    EXPECT_EQ(form->kDemo->toolTip(),
              QStringLiteral("KELVARO im DEMO-MODE starten.\nDatensätze von Disk können gelesen werden."));

    // The "Datei" menu offers only COM3, COM4 and the end; everything else waits for a sensor.
    for (QAction* a : {form->MDopen, form->MDstore, form->Mdruck, form->MdruckSetup, form->N1, form->N2,
                       form->MTest})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    for (QAction* a : {form->MCOM3, form->MCOM4, form->Mende})
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    for (QMenu* m : {form->M_BE, form->M_AN, form->M_SA, form->M_EI, form->M_AA, form->M_HI, form->M_P_W}) {
        EXPECT_FALSE(Sichtbar(m)) << m->objectName().toStdString();
    }
    // M_P_W is left out of this list: the test requires it to be hidden but makes no statement
    // about its enabled state.
    for (QMenu* m : {form->M_BE, form->M_AN, form->M_SA, form->M_EI, form->M_AA, form->M_HI})
        EXPECT_FALSE(m->menuAction()->isEnabled()) << m->objectName().toStdString();
    EXPECT_TRUE(Sichtbar(form->M_DA));
    EXPECT_FALSE(Sichtbar(form->KnopfPanel));
    EXPECT_FALSE(Sichtbar(form->HauptPanel));
    EXPECT_FALSE(Sichtbar(form->DemoWahl));
    // Index 1 is the tab between "Varno 2" at 0 and "Varno M18" at 2. It is preset while the
    // choice is still hidden.
    EXPECT_EQ(form->DemoWahl->currentIndex(), 1);
    // The timer already runs on the start panel, not only on the main display: the autostart is
    // carried out from its tick.
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_EQ(form->Timer1->interval(), 100);
    EXPECT_EQ(form->focusWidget(), form->kAuto);
}

// Every flag has its show-handler value whatever it held before, except special mode,
// which the settings file's autostart-service flag sets again.
TEST_F(Start, FlagsAtShow)
{
    // Each case differs only in the service flag of the settings file. The same number is then the
    // value expected in SpezialModus.
    struct Fall {
        const char* name;
        int service;
    };
    for (const Fall f : {Fall{"plain", 0}, Fall{"stored in special mode", 1}}) {
        SCOPED_TRACE(f.name);
        // The first argument is the autostart port, where 0 means no autostart, and the second is
        // the service flag. With 0 here the start panel stays and no connection disturbs the
        // flags.
        IniSchreibenMit(0, f.service);
        Zustand = Programmzustand{};
        // Flags expected to be 0 are set to 1 first, so a flag the show handler skips keeps its 1
        // and fails below. SpezialModus is among them: the plain case proves it is cleared, the
        // other that the file sets it again.
        for (std::uint8_t* m : {&Zustand.ArhGrob, &Zustand.ArhFein, &Zustand.VorwahlModus, &Zustand.SpezialModus,
                                &Zustand.UrladeModus, &Zustand.FuellstandModus, &Zustand.NachSendenAufbauen,
                                &Zustand.DebugModus, &Zustand.KompensationSichtbar, &Zustand.GrosseAnzeigeAktiv,
                                &Zustand.SensorZugriffAktiv, &Zustand.ProgrammEnde, &Zustand.MenueSperre,
                                &Zustand.HauptbildAktiv, &Zustand.DemoModus})
            *m = 1;
        // These two work the other way round: the handler must leave them at 1, so they start at
        // 0.
        Zustand.MessenAktiv = 0;
        Zustand.DemoRichtung = 0;
        Com.ComOffen = 1;
        Com.TypLesenFehler = 1;
        // The type data gets values a formerly connected sensor could leave behind. None of them
        // equals the value expected after the show, so an untouched field is noticed.
        TypDaten.HatAnalogausgang = TypDaten.HatPWMAusgang = TypDaten.HatFrequenzausgang = 1;
        TypDaten.AnzahlSchaltausgaenge = 2;
        TypDaten.KompensationVorhanden = TypDaten.SchaltpunkteOhnePoti = 1;
        // Both 1.25 and the expected 1.0 are exact in binary, so the comparison below needs no
        // tolerance.
        TypDaten.Zeitfaktor = 1.25L;
        TypDaten.SensorSerie = 4;
        TypDaten.TypMerker.FuellstandSensor = 1;

        Starten();
        EXPECT_EQ(Zustand.Startphase, 1);
        // The same flags as in the list above, without SpezialModus, whose value depends on the
        // case and is checked on its own.
        for (std::uint8_t m : {Zustand.ArhGrob, Zustand.ArhFein, Zustand.VorwahlModus, Zustand.UrladeModus,
                               Zustand.FuellstandModus, Zustand.NachSendenAufbauen, Zustand.DebugModus,
                               Zustand.KompensationSichtbar, Zustand.GrosseAnzeigeAktiv,
                               Zustand.SensorZugriffAktiv, Zustand.ProgrammEnde, Zustand.MenueSperre,
                               Zustand.HauptbildAktiv, Zustand.DemoModus})
            EXPECT_EQ(m, 0);
        EXPECT_EQ(Zustand.SpezialModus, f.service);
        EXPECT_EQ(Zustand.MessenAktiv, 1);
        EXPECT_EQ(Zustand.ErsterTakt, 1);
        EXPECT_EQ(Zustand.DemoRichtung, 1);
        EXPECT_EQ(Com.ComOffen, 0);
        EXPECT_EQ(Com.TypLesenFehler, 0);
        EXPECT_EQ(Com.VerbindungOK, 1);
        // Each of the three was set to 1 before, so one that is not cleared makes the sum 1
        // instead of 0.
        EXPECT_EQ(TypDaten.HatAnalogausgang + TypDaten.HatPWMAusgang + TypDaten.HatFrequenzausgang, 0);
        EXPECT_EQ(TypDaten.AnzahlSchaltausgaenge, 0);
        EXPECT_EQ(TypDaten.KompensationVorhanden + TypDaten.SchaltpunkteOhnePoti, 0);
        EXPECT_EQ(TypDaten.Zeitfaktor, 1.0L);
        EXPECT_EQ(TypDaten.SensorSerie, 3);
        EXPECT_EQ(TypDaten.TypMerker.FuellstandSensor, 0);
        // The title depends on the mode as well, so the flag must have been read from the file
        // before the title is set.
        EXPECT_EQ(form->windowTitle(), f.service ? QStringLiteral("KELVARO Spezial : V2.32p")
                                                 : QStringLiteral("KELVARO für Windows V2.32p"));
        EXPECT_EQ(Programm.ProgrammBuild, QStringLiteral("01/040910"));
        // The next case builds a new form through Starten(). The pointer is cleared so that it
        // does not keep pointing at the deleted one.
        delete form;
        form = nullptr;
    }
}

TEST_F(Start, QuietModeMarksFromSettings)
{
    // The two menu marks are opposites: quiet mode checks MStill and unchecks MWarnung. Running
    // both values shows that neither mark is just a fixed default.
    for (bool still : {false, true}) {
        IniSchreibenMit(0, 0, still);
        Starten();
        EXPECT_EQ(form->MStill->isChecked(), still);
        EXPECT_EQ(form->MWarnung->isChecked(), !still);
        delete form;
        form = nullptr;
    }
}

// A 96-dpi screen gets 10-point group boxes, labels and edits; any other 8 points.
TEST_F(Start, FontSizes)
{
    Starten();
    struct Fall {
        const char* name;
        bool klein; // 96 dpi
        int gruppen;
    };
    // Both font methods are called directly, one after the other on the same form, so the result
    // does not depend on the resolution of the screen running the test. The second call must
    // replace the sizes set by the first.
    for (const Fall f : {Fall{"96 dpi", true, 10}, Fall{"other", false, 8}}) {
        SCOPED_TRACE(f.name);
        if (f.klein)
            form->SchriftenKleinSetzen();
        else
            form->SchriftenGrossSetzen();
        // The casts give the braced list one element type. The controls have different classes,
        // and without the casts the compiler could not deduce the list.
        for (QWidget* w : {static_cast<QWidget*>(form->SchaltBox), static_cast<QWidget*>(form->KennGroup),
                           static_cast<QWidget*>(form->FRQGroup), static_cast<QWidget*>(form->SAlabel),
                           static_cast<QWidget*>(form->VSlabel), static_cast<QWidget*>(form->AAedit),
                           static_cast<QWidget*>(form->MWedit)})
            EXPECT_EQ(w->font().pointSize(), f.gruppen) << w->objectName().toStdString();
        // These controls keep 8 points at both resolutions, so a method that changed the font of
        // the whole form would fail here in the 96-dpi case.
        for (QWidget* w : {static_cast<QWidget*>(form->kAuto), static_cast<QWidget*>(form->DemoWahl),
                           static_cast<QWidget*>(form->entFeld), static_cast<QWidget*>(form->einsteller)})
            EXPECT_EQ(w->font().pointSize(), 8) << w->objectName().toStdString();
    }
}

TEST_F(Start, DemoChoice)
{
    Starten();
    // The click only swaps the start buttons for the choice of types. Demo mode itself begins with
    // a type button on one of the tabs.
    form->kDemo->click();
    for (QWidget* w : {form->com1_ohne, form->com2_ohne, form->kCOM1, form->kCom2, form->kDemo, form->kAuto})
        EXPECT_FALSE(Sichtbar(w)) << w->objectName().toStdString();
    EXPECT_TRUE(Sichtbar(form->DemoWahl));
    EXPECT_EQ(form->DemoWahl->geometry(), QRect(5, 50, 340, 260));
    EXPECT_EQ(form->DemoWahl->tabText(0), QStringLiteral("Varno 2"));
    EXPECT_EQ(form->DemoWahl->tabText(2), QStringLiteral("Varno M18"));
    for (QLabel* l : {form->zeilel7, form->zeilel8, form->zeile18}) {
        EXPECT_EQ(l->geometry(), QRect(5, 20, 340, 20));
        EXPECT_EQ(l->text(), QStringLiteral("Wählen Sie einen Typ aus :"));
    }
    EXPECT_EQ(form->DK200F->geometry(), QRect(20, 190, 290, 20));
    EXPECT_EQ(form->DL860->geometry(), QRect(20, 160, 290, 20));
    // The position is checked although the button is hidden, since a widget keeps its geometry
    // while it is not shown.
    EXPECT_EQ(form->DK400P->geometry(), QRect(20, 210, 290, 20));
    EXPECT_FALSE(Sichtbar(form->DK400P));
    EXPECT_FALSE(Sichtbar(form->DK200P));
    EXPECT_EQ(form->DK200S->text(), QStringLiteral("15 .. 100cm / Schaltausgang"));
}

// --- port buttons ------------------------------------------------------------------------------

TEST_F(Start, PortButtonsConnect)
{
    // Two buttons and two menu items lead to the same connection. The port number also selects the
    // simulated sensor and goes into the expected text of the line.
    struct Fall {
        const char* name;
        int port;
        // Takes the form as an argument because the table is built before Starten() has created
        // the form that the click belongs to.
        std::function<void(TKVXFORM*)> klick;
    };
    const Fall faelle[] = {
        {"kCOM1", 1, [](TKVXFORM* f) { f->kCOM1->click(); }},
        {"kCom2", 2, [](TKVXFORM* f) { f->kCom2->click(); }},
        {"MCOM3", 3, [](TKVXFORM* f) { f->MCOM3->trigger(); }},
        {"MCOM4", 4, [](TKVXFORM* f) { f->MCOM4->trigger(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The sensor is set up before the click, since opening a port with nothing behind it ends
        // the program.
        sim::SimSensor* s = SensorAn(f.port, QStringLiteral("CA8"));
        Starten();
        // The connection runs completely inside the click, so the checks follow at once without
        // waiting.
        f.klick(form);
        EXPECT_TRUE(programmEnden.empty());
        EXPECT_EQ(Zustand.HauptbildAktiv, 1);
        EXPECT_EQ(Zustand.Startphase, 0);
        EXPECT_EQ(Com.ComOffen, 1);
        // The show handler set this flag to 1; connecting must take it back to 0. The pressed
        // "Aus" button and the notice about the switched-off communication have to agree with it.
        EXPECT_EQ(Zustand.MessenAktiv, 0);
        EXPECT_TRUE(form->SbMeAus->isChecked());
        EXPECT_FALSE(form->sbMeEin->isChecked());
        EXPECT_EQ(form->size(), QSize(640, 480));
        EXPECT_FALSE(Sichtbar(form->HalloPanel));
        EXPECT_TRUE(Sichtbar(form->HauptPanel));
        EXPECT_TRUE(Sichtbar(form->KnopfPanel));
        EXPECT_FALSE(Sichtbar(form->MCOM3));
        EXPECT_FALSE(Sichtbar(form->MCOM4));
        // The line lies on the panel that is now hidden, but it still holds the text set when the
        // connection began, with the port number filled in.
        EXPECT_EQ(form->zeile->text(), QStringLiteral("KELVARO Interface an COM%1 suchen.").arg(f.port));
        ASSERT_FALSE(boxen.empty());
        EXPECT_EQ(boxen.back().text, Nachverbindung);
        EXPECT_EQ(boxen.back().icon, platform::MsgIcon::Information);
        // The type read came first, then the registers of family N.
        ASSERT_FALSE(s->received().empty());
        // The type read has to come first because the registers to be read afterwards depend on
        // the family it reports.
        EXPECT_EQ(s->received().front()[0], 0x40);
        // The command byte is 0x40 + 24 = 0x58. A count of exactly 1 shows that the read-all
        // reached its end and was not repeated.
        EXPECT_EQ(Rahmen(s, 0x40 + 24), 1); // the read-all ends with TE/F4
        EXPECT_TRUE(ResetDateiDa("RESNEU.TMP"));
        EXPECT_FALSE(platform::hourglassCursorShown());
        Neubeginn();
    }
}

TEST_F(Start, FamilyAWritesTheOldResetFile)
{
    // The type decides the name of the reset file: BA4 belongs to family A and gives RESALT.TMP,
    // while CA8 of family N gives RESNEU.TMP. Exactly one of the two may exist afterwards.
    Verbinden(QStringLiteral("BA4"));
    EXPECT_TRUE(ResetDateiDa("RESALT.TMP"));
    EXPECT_FALSE(ResetDateiDa("RESNEU.TMP"));
}

TEST_F(Start, PortThatCannotBeOpenedEndsTheProgram)
{
    // No sensor is set up, so COM1 has nothing behind it and cannot be opened.
    Starten();
    form->kCOM1->click();
    // The program end is recorded with its exit code instead of ending the test, so the state left
    // behind can still be examined.
    ASSERT_EQ(programmEnden.size(), 1u);
    EXPECT_EQ(programmEnden[0], 0);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, QStringLiteral("OPEN Error : COM1 not ready !"));
    // ComId is -1 while no port is open, and the tests use it as the sign of a closed connection.
    EXPECT_EQ(Com.ComId, -1);
    EXPECT_TRUE(IniZeilen().isEmpty()); // no settings file written
    EXPECT_EQ(Zustand.HauptbildAktiv, 0);
}

// A failed type read on a port button: the status notice, the port closed, the end.
TEST_F(Start, TypeReadFailuresOnAPortButton)
{
    // The port button names the status of the failed type read itself. The automatic search words
    // some of the same failures differently, for example "Fehler : Falscher Sensor Typ." for a
    // wrong check byte.
    struct Fall {
        const char* name;
        sim::FaultRule fehler;
        const char* meldung;
    };
    // The leading 0 aims each rule at the type read. For an error answer the third value is the
    // status the sensor reports: 0x80 leads to the wrong-type notice, 0x81 to the missing-sensor
    // notice.
    const Fall faelle[] = {
        {"check byte", {0, sim::Fault::WrongCheck}, "Prüfsummefehler"},
        {"silence", {0, sim::Fault::Silence}, "Kommunikationsfehler PC-KELVARO"},
        {"wrong type", {0, sim::Fault::ErrorAnswer, 0x80}, "Falscher Typ oder kein Sensor vorhanden"},
        {"sensor missing", {0, sim::Fault::ErrorAnswer, 0x81}, "Sensor fehlt"},
        {"wrong echo", {0, sim::Fault::WrongEcho}, "Sensor und Interface synchronisieren"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sim::SimSensor* s = SensorAn(1);
        s->addFault(f.fehler);
        Starten();
        form->kCOM1->click();
        ASSERT_EQ(programmEnden.size(), 1u);
        EXPECT_EQ(programmEnden[0], 0);
        ASSERT_FALSE(boxen.empty());
        EXPECT_EQ(boxen.back().text, QString::fromUtf8(f.meldung));
        EXPECT_EQ(Com.ComId, -1);
        EXPECT_EQ(Zustand.HauptbildAktiv, 0);
        // The reset file belongs to a completed read-all, so a connection that fails at the type
        // read must not leave one behind.
        EXPECT_FALSE(ResetDateiDa("RESNEU.TMP"));
        EXPECT_TRUE(IniZeilen().isEmpty());
        Neubeginn();
    }
}

// A sensor that answers its type but no read-all ends the connection after a few tries
// instead of holding the program in an endless read.
TEST_F(Start, ReadAllThatNeverSucceedsIsGivenUp)
{
    sim::SimSensor* s = SensorAn(1);
    s->addFault({5, sim::Fault::WrongCheck}); // SI, every read
    Starten();
    form->kCOM1->click();
    // The command byte for SI is 0x60 + 5 = 0x65. Every try begins with this read and stops at it,
    // so the number of these frames is the number of tries.
    EXPECT_EQ(Rahmen(s, 0x60 + 5), LeseAlleVersuche);
    ASSERT_EQ(programmEnden.size(), 1u);
    EXPECT_EQ(programmEnden[0], 0);
    // One box for each try and one for the status notice. The assertion also keeps the index below
    // from running under zero: its smallest value is size - 1 - LeseAlleVersuche.
    ASSERT_GE(boxen.size(), static_cast<std::size_t>(LeseAlleVersuche + 1));
    // Each try reported its failed step, the last box is the connection's status notice.
    for (int i = 0; i < LeseAlleVersuche; ++i)
        EXPECT_EQ(boxen[boxen.size() - 2 - i].text, QStringLiteral(" \r1: Prüfsummefehler"));
    EXPECT_EQ(boxen.back().text, QStringLiteral("Prüfsummefehler"));
    EXPECT_EQ(Com.ComId, -1);
    EXPECT_EQ(Zustand.HauptbildAktiv, 0);
    EXPECT_FALSE(ResetDateiDa("RESNEU.TMP"));
}

TEST_F(Start, ReadAllThatRecoversWithinItsTries)
{
    sim::SimSensor* s = SensorAn(1);
    // The last value limits how often the fault occurs. It hits all tries but one, so the last
    // permitted try succeeds and the limit is tested right at its edge.
    s->addFault({5, sim::Fault::WrongCheck, 0x80, LeseAlleVersuche - 1});
    Starten();
    form->kCOM1->click();
    EXPECT_TRUE(programmEnden.empty());
    EXPECT_EQ(Zustand.HauptbildAktiv, 1);
    // The count is the same as for the read-all that is given up; only the outcome of the last try
    // differs.
    EXPECT_EQ(Rahmen(s, 0x60 + 5), LeseAlleVersuche);
    EXPECT_TRUE(ResetDateiDa("RESNEU.TMP"));
}

// The automatic search and the autostart give up a read-all as the port buttons do: the
// type was read, so the notice names the status of the read that failed.
TEST_F(Start, GivenUpReadAllOnTheSearchAndTheAutostartNamesItsStatus)
{
    // Both ways share the faulty read and the notice but not the ending: the search ends the
    // program, while the autostart returns to the start panel.
    struct Fall {
        const char* name;
        bool autostart;
        sim::Fault fehler;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"search, check byte", false, sim::Fault::WrongCheck, "Prüfsummefehler"},
        {"search, silence", false, sim::Fault::Silence, "Kommunikationsfehler PC-KELVARO"},
        {"autostart, check byte", true, sim::Fault::WrongCheck, "Prüfsummefehler"},
        {"autostart, silence", true, sim::Fault::Silence, "Kommunikationsfehler PC-KELVARO"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        IniSchreibenMit(f.autostart ? 1 : 0, 0);
        sim::SimSensor* s = SensorAn(1);
        s->addFault({5, f.fehler}); // SI, every read
        Starten();
        if (f.autostart) {
            // The autostart runs from the timer, so the test waits until the start buttons are
            // back. The long limit leaves room for a silent sensor, where every try has to run
            // into its timeout.
            ASSERT_TRUE(WartenBis([this] { return Sichtbar(form->kAuto); }, 20000));
            EXPECT_TRUE(programmEnden.empty());
            EXPECT_EQ(Zustand.Startphase, 1);
        } else {
            // The search runs inside the click, so its result is there without waiting.
            form->kAuto->click();
            EXPECT_EQ(programmEnden, std::vector<int>{0});
        }
        EXPECT_EQ(Rahmen(s, 0x60 + 5), LeseAlleVersuche);
        ASSERT_FALSE(boxen.empty());
        EXPECT_EQ(boxen.back().text, QString::fromUtf8(f.meldung));
        // This text stands for a failed type read. Here the type was read correctly, so it must
        // not appear anywhere among the boxes.
        EXPECT_FALSE(BoxTexte().contains(QStringLiteral("Fehler : Falscher Sensor Typ.")));
        EXPECT_EQ(Com.ComId, -1);
        EXPECT_EQ(Zustand.HauptbildAktiv, 0);
        // The tenth line holds the autostart port. In the autostart cases it was 1 before, so the
        // 0 shows that the failed port was forgotten. value() gives an empty string for a missing
        // line, which would fail here too.
        EXPECT_EQ(IniZeilen().value(9), QStringLiteral("0"));
        Neubeginn();
    }
}

// Clicks on the start buttons while a connection runs (its waits process messages) do
// not start a second connection inside the first.
TEST_F(Start, SecondClickDuringAConnectionDoesNothing)
{
    // The sensor on COM2 gives a second connection something to talk to. Without it, an unwanted
    // attempt would leave no frames to find.
    sim::SimSensor* s = SensorAn(1);
    SensorAn(2);
    Starten();
    int klicks = 0;
    // The call falls due while the click further down is still connecting, because its waits
    // process messages. The lambda may use the local counter by reference since that click returns
    // only after the connection is done.
    platform::callAfter(300, form, [&] {
        // A failed assertion leaves only this lambda. The counter then stays at 0 and the check
        // after the connection fails as well, as it does if the delayed call never came.
        ASSERT_TRUE(form->VerbindungLaeuft());
        form->kCOM1->click();
        form->kCom2->click();
        form->kAuto->click();
        form->kDemo->click();
        form->DL7400->click();
        form->MCOM3->trigger();
        ++klicks;
    });
    form->kCOM1->click();
    EXPECT_EQ(klicks, 1);
    EXPECT_FALSE(form->VerbindungLaeuft());
    EXPECT_TRUE(programmEnden.empty());
    EXPECT_EQ(Rahmen(s, 0x40), 1); // one type read
    // The sensors are kept in the order they were set up, so index 1 is the one on COM2. It must
    // not have received a single frame.
    EXPECT_TRUE(sims[1]->received().empty());
    EXPECT_EQ(Zustand.DemoModus, 0);
    EXPECT_FALSE(Sichtbar(form->DemoWahl));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, Nachverbindung);
}

// --- automatic search --------------------------------------------------------------------------

TEST_F(Start, AutomaticSearchStoresThePortFound)
{
    // The stored port and flag are strings because they are compared with lines of the settings
    // file.
    struct Fall {
        const char* name;
        bool com1;
        int service; // the settings file's flag: special mode at start
        const char* port;
        const char* gespeichertService;
    };
    const Fall faelle[] = {
        {"COM1", true, 0, "1", "0"},
        {"COM2 after COM1 fails", false, 0, "2", "0"},
        {"COM2 in special mode", false, 1, "2", "1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        IniSchreibenMit(0, f.service);
        sim::SimSensor* s = f.com1 ? SensorAn(1) : SensorAn(2);
        Starten();
        form->kAuto->click();
        EXPECT_TRUE(programmEnden.empty());
        EXPECT_EQ(Zustand.HauptbildAktiv, 1);
        // With a sensor on COM1 there are two boxes, the hint and the closing notice. If COM1
        // cannot be opened, its error comes between them, which is why it is looked up at index 1.
        ASSERT_GE(boxen.size(), 2u);
        EXPECT_EQ(boxen.front().text, Suchhinweis);
        EXPECT_EQ(boxen.back().text, Nachverbindung);
        if (!f.com1) {
            EXPECT_EQ(boxen[1].text, QStringLiteral("OPEN Error : COM1 not ready !"));
        }
        const QStringList ini = IniZeilen();
        // The settings file has 11 lines. Index 9 is the autostart port and index 10 the service
        // flag. The port was written as 0 before the search, so a 1 or 2 can only come from the
        // search.
        ASSERT_EQ(ini.size(), 11);
        EXPECT_EQ(ini[9], QLatin1String(f.port));
        EXPECT_EQ(ini[10], QLatin1String(f.gespeichertService));
        EXPECT_EQ(Rahmen(s, 0x40 + 24), 1);
        Neubeginn();
    }
}

TEST_F(Start, AutomaticSearchWithoutAnInterface)
{
    // COM1 never opens in these cases, so the search always goes on to COM2, and the outcome there
    // decides the last notice.
    struct Fall {
        const char* name;
        bool com2Sensor;
        sim::FaultRule fehler;
        const char* meldung; // the last notice with a sensor on COM2
        bool iniGeschrieben;
    };
    // The settings are written only if a port could be opened. A failed type read on COM2
    // therefore leaves a file with port 0, while two ports that do not open leave no file at all.
    const Fall faelle[] = {
        {"no port opens", false, {}, nullptr, false},
        {"check byte on COM2", true, {0, sim::Fault::WrongCheck}, "Fehler : Falscher Sensor Typ.", true},
        {"silence on COM2", true, {0, sim::Fault::Silence}, "Kein Interface gefunden.", true},
        // The program ends: the other statuses say why as well.
        {"wrong type on COM2", true, {0, sim::Fault::ErrorAnswer, 0x80}, "Falscher Typ oder kein Sensor vorhanden",
         true},
        {"sensor missing on COM2", true, {0, sim::Fault::ErrorAnswer, 0x81}, "Sensor fehlt", true},
        {"wrong echo on COM2", true, {0, sim::Fault::WrongEcho}, "Sensor und Interface synchronisieren", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Removed before each case so that a file found afterwards was written by this search.
        QFile::remove(QStringLiteral("kvx.ini"));
        if (f.com2Sensor)
            SensorAn(2)->addFault(f.fehler);
        Starten();
        form->kAuto->click();
        // The end comes once for the whole search: the failure on COM1 alone must not end the
        // program before COM2 has been tried.
        ASSERT_EQ(programmEnden.size(), 1u);
        EXPECT_EQ(Zustand.HauptbildAktiv, 0);
        EXPECT_EQ(Com.ComId, -1);
        QStringList texte = BoxTexte();
        ASSERT_GE(texte.size(), 2);
        EXPECT_EQ(texte[0], Suchhinweis);
        EXPECT_EQ(texte[1], QStringLiteral("OPEN Error : COM1 not ready !"));
        if (!f.com2Sensor) {
            EXPECT_EQ(texte.back(), QStringLiteral("OPEN Error : COM2 not ready !"));
        } else {
            EXPECT_EQ(texte.back(), QString::fromUtf8(f.meldung));
        }
        const QStringList ini = IniZeilen();
        EXPECT_EQ(!ini.isEmpty(), f.iniGeschrieben);
        if (!ini.isEmpty()) {
            EXPECT_EQ(ini[9], QStringLiteral("0"));
        }
        Neubeginn();
    }
}

// --- autostart -------------------------------------------------------------------------------

TEST_F(Start, AutostartConnectsOnTheFirstTick)
{
    IniSchreibenMit(2, 0);
    sim::SimSensor* s = SensorAn(2);
    Starten();
    // Showing the form only announces the attempt and hides the start buttons. The connection
    // itself begins with the timer, so the announcement can still be seen here.
    EXPECT_EQ(form->zeile->text(), QStringLiteral("Versuche Autostart an COM2"));
    for (QWidget* w : {form->kAuto, form->kCOM1, form->kCom2, form->kDemo})
        EXPECT_FALSE(Sichtbar(w));
    EXPECT_FALSE(Sichtbar(form->MAutoStart));
    ASSERT_TRUE(WartenBis([] { return Zustand.HauptbildAktiv == 1; }));
    // The menu item for switching the autostart off may appear later than the main display's flag,
    // so it gets a wait of its own.
    ASSERT_TRUE(WartenBis([this] { return Sichtbar(form->MAutoStart); }));
    EXPECT_TRUE(programmEnden.empty());
    EXPECT_EQ(Rahmen(s, 0x40 + 24), 1);
    EXPECT_TRUE(ResetDateiDa("RESNEU.TMP"));
    // A successful autostart keeps its port, so the next start connects the same way.
    EXPECT_EQ(IniZeilen().value(9), QStringLiteral("2"));
}

TEST_F(Start, FailedAutostartOffersTheStartPanelAgain)
{
    // Unlike the port buttons and the search, a failed autostart does not end the program. Every
    // case must bring the complete start panel back.
    struct Fall {
        const char* name;
        int port;
        bool sensor;
        sim::FaultRule fehler;
        const char* zeileVorher;
        QStringList meldungen;
    };
    // Port 3 is not accepted for an autostart, so neither an announcement nor an error appears.
    // The two error answers show no box either; the returning start panel is the only sign of the
    // failure.
    const Fall faelle[] = {
        {"port missing", 1, false, {}, "Versuche Autostart an COM1", {QStringLiteral("OPEN Error : COM1 not ready !")}},
        {"no such port", 3, false, {}, "", {}},
        {"check byte", 1, true, {0, sim::Fault::WrongCheck}, "Versuche Autostart an COM1",
         {QStringLiteral("Fehler : Falscher Sensor Typ.")}},
        {"silence", 2, true, {0, sim::Fault::Silence}, "Versuche Autostart an COM2",
         {QStringLiteral("Kein Interface gefunden.")}},
        {"wrong type", 1, true, {0, sim::Fault::ErrorAnswer, 0x80}, "Versuche Autostart an COM1", {}},
        {"sensor missing", 1, true, {0, sim::Fault::ErrorAnswer, 0x81}, "Versuche Autostart an COM1", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        IniSchreibenMit(f.port, 0);
        if (f.sensor)
            SensorAn(f.port)->addFault(f.fehler);
        Starten();
        EXPECT_EQ(form->zeile->text(), QString::fromUtf8(f.zeileVorher));
        ASSERT_TRUE(WartenBis([this] { return Sichtbar(form->kAuto); }));
        EXPECT_EQ(form->zeile->text(), Wahltext);
        for (QWidget* w : {form->kAuto, form->kCOM1, form->kCom2, form->kDemo})
            EXPECT_TRUE(Sichtbar(w));
        EXPECT_FALSE(Sichtbar(form->MAutoStart));
        // The whole list is compared, so an additional box fails the test just as a missing one
        // does.
        EXPECT_EQ(BoxTexte(), f.meldungen);
        EXPECT_TRUE(programmEnden.empty());
        // The port is cleared in memory as well as in the file. Otherwise a later write of the
        // settings would bring the failed port back.
        EXPECT_EQ(Einstellung.AutostartPort, 0);
        EXPECT_EQ(IniZeilen().value(9), QStringLiteral("0"));
        EXPECT_EQ(Zustand.Startphase, 1);
        EXPECT_EQ(Com.ComId, -1);
        Neubeginn();
    }
}

// After an autostart whose type read failed the user may choose a demo type: it must
// measure, although the failed identification had left the transfer lock set.
TEST_F(Start, DemoAfterAFailedAutostartMeasures)
{
    IniSchreibenMit(1, 0);
    SensorAn(1)->addFault({0, sim::Fault::ErrorAnswer, 0x80});
    Starten();
    ASSERT_TRUE(WartenBis([this] { return Sichtbar(form->kDemo); }));
    Demo("DL8200");
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    form->sbMeEin->click();
    // The demo distance is noted first because the test relies only on its change: one tick adds
    // 10, so 500 would become 510 and be shown as "510 mm".
    const std::uint16_t vorher = Zustand.DemoEntfernungWert;
    // The tick is called directly, which gives exactly one step without waiting for the timer.
    form->Timer1Timer();
    EXPECT_EQ(Zustand.DemoEntfernungWert, vorher + 10);
    EXPECT_EQ(form->entFeld->text(), QString::number(vorher + 10) + QStringLiteral(" mm"));
}

// What the user sees of a demo type: its tabs, menus and texts, and the type and values
// behind them.
QStringList Abbild(const TKVXFORM* f)
{
    // The entries are plain strings with the names of their controls. They outlive the form they
    // describe, and a failed comparison shows which item differs.
    QStringList a;
    for (int i = 0; i < f->einsteller->count(); ++i)
        a << QStringLiteral("tab ") + f->einsteller->tabText(i);
    for (QMenu* m : {f->M_SA, f->M_AA, f->M_EI, f->M_P_W, f->M_T49, f->Mteach})
        a << m->objectName() + QStringLiteral(" shown %1").arg(m->menuAction()->isVisible());
    a << QStringLiteral("Mfuell shown %1").arg(f->Mfuell->isVisible());
    // isHidden() asks for the widget's own setting. isVisible() would also depend on its parents,
    // so a control on a tab that is not in front would count as not shown.
    for (QWidget* w : {static_cast<QWidget*>(f->TeachGroupe), static_cast<QWidget*>(f->HY2edit),
                       static_cast<QWidget*>(f->mwMarke), static_cast<QWidget*>(f->AnalogBMP)})
        a << w->objectName() + QStringLiteral(" shown %1").arg(!w->isHidden());
    a << f->SAlabel->text() << f->SElabel->text() << f->AusgangGroup->title();
    const TypMerkerFlags& m = TypDaten.TypMerker;
    // arg() fills the lowest number first, from left to right here, so an inserted digit never
    // lands behind a marker still to be filled and cannot change its number. Qt reads %10 as ten,
    // not as %1 and a zero.
    a << QStringLiteral("class %1%2%3%4%5%6%7%8 M18 %9 level %10")
             .arg(m.CA).arg(m.CB).arg(m.CC).arg(m.CD).arg(m.CE).arg(m.DA).arg(m.DB).arg(m.DC)
             .arg(m.M18).arg(m.FuellstandSensor);
    // The factor is cast because arg() has a form for double but none for long double.
    a << QStringLiteral("outputs %1 %2 %3 %4 comp %5 nopoti %6 series %7 factor %8")
             .arg(TypDaten.AnzahlSchaltausgaenge).arg(TypDaten.HatAnalogausgang).arg(TypDaten.HatFrequenzausgang)
             .arg(TypDaten.HatPWMAusgang).arg(TypDaten.KompensationVorhanden).arg(TypDaten.SchaltpunkteOhnePoti)
             .arg(TypDaten.SensorSerie).arg(double(TypDaten.Zeitfaktor));
    a << QStringLiteral("range %1..%2 switching %3..%4 hysteresis %5")
             .arg(Anzeige.BereichAnfangMM).arg(Anzeige.BereichEndeMM).arg(Anzeige.SAWert).arg(Anzeige.SEWert)
             .arg(Anzeige.HYWert);
    return a;
}

// A sensor identified but not read sends the user back to the start panel; a demo type
// chosen then is the same as after a fresh start, not a mix with the failed sensor's type
// (a level sensor's flags under a switching type) or its registers.
TEST_F(Start, DemoAfterAGivenUpReadAllIsTheDemoOfAFreshStart)
{
    // Each demo type is paired with a sensor of another type, so flags, outputs or ranges left
    // over from the sensor show up as a difference.
    struct Fall {
        const char* demo;
        const char* sensor; // the autostart's sensor, whose read-all never succeeds
    };
    for (const Fall f : {Fall{"DK400S", "EA2"}, Fall{"DL7400", "DA5"}, Fall{"DK200A", "CE8"}}) {
        SCOPED_TRACE(std::string(f.demo) + " after " + f.sensor);
        Demo(f.demo);
        // The reference is taken on a fresh form before any sensor exists. Neubeginn() then
        // separates it from the second run.
        const QStringList frisch = Abbild(form);
        Neubeginn();

        IniSchreibenMit(1, 0);
        // Only the SI read fails. The type read succeeds, so the sensor's type data has already
        // been taken over when the read-all is given up.
        SensorAn(1, QLatin1String(f.sensor))->addFault({5, sim::Fault::WrongCheck}); // SI, every read
        Starten();
        ASSERT_TRUE(WartenBis([this] { return Sichtbar(form->kDemo); }, 20000));
        // Makes sure the autostart really failed. With the main display already active, the demo
        // choice below would not be the case under test.
        ASSERT_EQ(Zustand.HauptbildAktiv, 0);
        Demo(f.demo);
        EXPECT_EQ(Abbild(form), frisch);

        Neubeginn();
    }
}

TEST_F(Start, AutostartOffForgetsThePort)
{
    IniSchreibenMit(1, 1);
    Starten();
    // The item normally appears only after an autostart that connected. It is shown by hand here
    // so that hiding it again can be observed.
    form->MAutoStart->setVisible(true);
    form->MAutoStartClick();
    EXPECT_FALSE(Sichtbar(form->MAutoStart));
    const QStringList ini = IniZeilen();
    ASSERT_EQ(ini.size(), 11);
    EXPECT_EQ(ini[9], QStringLiteral("0"));
    // Switching the autostart off clears the service flag too, which was 1 in the file at the
    // start.
    EXPECT_EQ(ini[10], QStringLiteral("0"));
}

// --- main display start ---------------------------------------------------------------------

TEST_F(Start, DemoTypeDisablesTheSensorCommands)
{
    Demo("DK400A");
    EXPECT_EQ(Zustand.DemoModus, 1);
    // Commands that need a sensor are greyed out, whereas file opening and printing stay usable.
    // Being enabled and being visible are checked separately: QHTUr is both disabled and hidden
    // outside special mode.
    for (QAction* a : {form->QHTUr, form->Mundo, form->Mrueck, form->MBlesen, form->MDstore})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction* a : {form->MDopen, form->Mdruck, form->MdruckSetup})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction* a : {form->QHTEdit, form->QHTUr, form->N9, form->MDebug})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    // The reset file holds what was read from a sensor. A demo type reads none, so neither
    // family's file may appear.
    EXPECT_FALSE(ResetDateiDa("RESNEU.TMP"));
    EXPECT_FALSE(ResetDateiDa("RESALT.TMP"));
    EXPECT_EQ(BoxTexte(), QStringList{Nachverbindung});
    EXPECT_EQ(form->RedAlertFeld->geometry(), QRect(300, 3, 350, 120));
    EXPECT_FALSE(Sichtbar(form->RedAlertFeld));
}

// The connection's hourglass is gone when the notice after it comes up.
TEST_F(Start, NoticeAfterConnectingShowsTheNormalCursor)
{
    struct Fall {
        const char* name;
        int iniPort;
        std::function<void(TKVXFORM*)> verbinden;
    };
    const Fall faelle[] = {
        {"port button", 0, [](TKVXFORM* f) { f->kCOM1->click(); }},
        {"automatic search", 0, [](TKVXFORM* f) { f->kAuto->click(); }},
        {"autostart", 1, [](TKVXFORM*) { WartenBis([] { return Zustand.HauptbildAktiv == 1; }); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        IniSchreibenMit(f.iniPort, 0);
        SensorAn(1);
        Starten();
        f.verbinden(form);
        ASSERT_EQ(Zustand.HauptbildAktiv, 1);
        // The main display can be active before the notice has come up, so the box itself is
        // waited for before its cursor is checked.
        ASSERT_TRUE(WartenBis([this] { return !boxen.empty() && boxen.back().text == Nachverbindung; }));
        // One entry is recorded for each box, telling whether the hourglass was shown when it came
        // up. The last entry belongs to the notice.
        EXPECT_FALSE(sanduhrBeiBox.back());
        EXPECT_FALSE(platform::hourglassCursorShown());
        Neubeginn();
    }
}

// The tool bar holds the only "Ein" and "Aus": it stays docked at the top, with no handle
// to drag it off and no context menu of the window that hides it.
TEST_F(Start, ToolBarCannotBeHiddenOrMoved)
{
    Demo("DL8200");
    QToolBar* leiste = form->KnopfPanel;
    EXPECT_TRUE(Sichtbar(leiste));
    EXPECT_EQ(form->toolBarArea(leiste), Qt::TopToolBarArea);
    EXPECT_FALSE(leiste->isMovable());
    EXPECT_FALSE(leiste->isFloatable());
    EXPECT_EQ(leiste->allowedAreas(), Qt::TopToolBarArea);
    // QMainWindow takes its context menu from this method. A null result means there is no menu
    // that could hide the bar.
    EXPECT_EQ(form->createPopupMenu(), nullptr);

    // A right click on the bar: a menu that came up would be closed and counted.
    int menues = 0;
    // A menu may run its own event loop and hold up the test until it is closed. The timer also
    // fires inside such a loop, closes the menu and counts it.
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (QWidget* p = QApplication::activePopupWidget()) {
            ++menues;
            p->close();
        }
    });
    wache.start(20);
    const QPoint stelle(leiste->width() - 5, leiste->height() / 2);
    // The event carries the position twice, relative to the bar and on the screen, since a handler
    // may use the second one to place its menu.
    QContextMenuEvent klick(QContextMenuEvent::Mouse, stelle, leiste->mapToGlobal(stelle));
    QApplication::sendEvent(leiste, &klick);
    // sendEvent() returns only after the event has been handled. The wait lets the timer fire a
    // few more times, for a menu that was opened without blocking.
    QTest::qWait(100);
    wache.stop();
    EXPECT_EQ(menues, 0);
    EXPECT_TRUE(Sichtbar(leiste));
}

// The main display's controls are built after the start panel's first painting; whatever
// reaches one of them earlier finds it built, without a check of its own.
TEST_F(Start, MainDisplayControlsAreThereWhenReached)
{
    // The forms below are created directly and not through Starten(), so the start phase is set by
    // hand.
    Zustand.Startphase = 1;
    {
        // findChild() looks up existing child objects by name and builds nothing, so null proves
        // that the control is not there yet. Going through the form's own member would create it.
        TKVXFORM f;
        // The start panel alone until it has been painted.
        EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("SAedit")), nullptr);
        EXPECT_EQ(f.findChild<QPushButton*>(QStringLiteral("DL7400")), nullptr);
        // Any method that touches a display control will do: its first access builds the controls,
        // and the later lookup finds them.
        f.MessenAus();
        EXPECT_EQ(f.fFehlermeldung->text(), QStringLiteral(" ----   Messen Aus   ---- "));
        EXPECT_NE(f.findChild<QLineEdit*>(QStringLiteral("SAedit")), nullptr);
        // The member must give the same object that is in the form's tree, not a second one
        // created on access.
        EXPECT_EQ(static_cast<QLineEdit*>(f.SAedit), f.findChild<QLineEdit*>(QStringLiteral("SAedit")));
    }
    {
        // The link reaches the display through the window's interface: the level mode
        // and the teach release as the display conversion reports them.
        TKVXFORM f;
        Hauptfenster* h = &f;
        h->FuellstandModusGeaendert(true);
        // This form is never shown, so isVisible() would be false for every control. isVisibleTo()
        // tells whether the control would be seen if the form were shown.
        EXPECT_FALSE(f.HYedit->isVisibleTo(&f));
        EXPECT_FALSE(f.HYmm->isVisibleTo(&f));
        EXPECT_EQ(f.HYlabel->text(), QString::fromUtf8("Füllstands Software"));
        EXPECT_TRUE(f.Mfuell->isChecked());
        h->TeachFreigabeGeaendert(2);
        EXPECT_EQ(f.TeachGroupe->itemIndex(), 2);
    }
    // Shown, the form builds them once the start panel is on the screen.
    Starten();
    // The lookup goes through findChild() on purpose: using form->SAedit would build the control
    // itself, and the wait would prove nothing about the form doing it.
    EXPECT_TRUE(WartenBis([this] { return form->findChild<QLineEdit*>(QStringLiteral("SAedit")) != nullptr; }));
    EXPECT_TRUE(Sichtbar(form->HalloPanel));
    EXPECT_FALSE(Sichtbar(form->HauptPanel));
}

TEST_F(Start, SpecialModeShowsTheServiceItems)
{
    IniSchreibenMit(0, 1);
    Demo("DL7400");
    for (QAction* a : {form->QHTEdit, form->QHTUr, form->N9, form->MDebug, form->N17, form->pMPWMPoti})
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_TRUE(Sichtbar(form->MAusricht));
    // A demo type leaves the register editor but not the initial load.
    EXPECT_TRUE(form->QHTEdit->isEnabled());
    // This item is visible in special mode but still disabled, because its command needs a real
    // sensor.
    EXPECT_FALSE(form->QHTUr->isEnabled());
    EXPECT_TRUE(form->MARHAus->isChecked());
    EXPECT_FALSE(form->MARHkurz->isChecked());
    // Only the beginning is compared, as more text follows the slash. With the main display active
    // the title has no colon, unlike the special-mode title of the start panel.
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("KELVARO Spezial V2.32p/ ")));
}

// --- program end ---------------------------------------------------------------------------

TEST_F(Start, EndAsksAndThenClosesDeletesAndWrites)
{
    // Both ways to the end, the menu item and closing the window, must ask the same question
    // exactly once and treat the answer alike.
    struct Fall {
        const char* name;
        bool sensor;  // connected through COM1, else the demo type DK200S (family N)
        bool fenster; // closing the window instead of "Beenden"
        platform::MsgAnswer antwort;
    };
    const Fall faelle[] = {
        {"Beenden, Yes", true, false, platform::MsgAnswer::Yes},
        {"Beenden, No", true, false, platform::MsgAnswer::No},
        {"window closed, Yes", false, true, platform::MsgAnswer::Yes},
        {"window closed, No", false, true, platform::MsgAnswer::No},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.sensor) {
            Verbinden(QStringLiteral("CA8"));
        } else {
            Demo("DK200S");
            // A demo type writes no reset file, so the case puts an empty one in place; otherwise
            // its deletion could not be observed.
            QFile reset(platform::onDriveC(QStringLiteral("RESNEU.TMP")));
            ASSERT_TRUE(reset.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(ResetDateiDa("RESNEU.TMP"));
        // Removed so that the number of lines tells the answers apart: 11 after Yes, 0 after No.
        // The boxes of the connection are cleared as well, leaving only the question to be
        // counted.
        QFile::remove(QStringLiteral("kvx.ini"));
        boxen.clear();
        antworten = {f.antwort};
        if (f.fenster)
            form->close();
        else
            form->Mende->trigger();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].text, Endefrage);
        EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::YesNo);
        const bool ja = f.antwort == platform::MsgAnswer::Yes;
        EXPECT_EQ(programmEnden, ja ? std::vector<int>{0} : std::vector<int>{});
        // A demo type opens no port, so only the sensor cases can show that Yes closes it and No
        // keeps it open.
        if (f.sensor) {
            EXPECT_EQ(Com.ComId == -1, ja);
        }
        EXPECT_EQ(ResetDateiDa("RESNEU.TMP"), !ja);
        EXPECT_EQ(IniZeilen().size(), ja ? 11 : 0);
        if (f.fenster) {
            EXPECT_EQ(form->isVisible(), !ja); // No refuses the close
        }
        // After No the program goes on, so the end flag must be back at 0 and the timer must still
        // run. Otherwise the display would stand still.
        if (!ja) {
            EXPECT_EQ(Zustand.ProgrammEnde, 0);
            EXPECT_TRUE(form->Timer1->enabled());
        }
        Neubeginn();
    }
}

TEST_F(Start, EndFromTheStartPanel)
{
    // The end must also work without a connection: there is no port to close and no reset file,
    // but the settings are still written in full.
    Starten();
    antworten = {platform::MsgAnswer::Yes};
    form->Mende->trigger();
    EXPECT_EQ(programmEnden, std::vector<int>{0});
    EXPECT_EQ(IniZeilen().size(), 11);
}

} // namespace
