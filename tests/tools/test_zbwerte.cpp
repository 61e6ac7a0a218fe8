// The value table: its lines for each output kind and option, the fill from the user's data,
// the printout on the recording canvas by position and across pages, the four openers and
// their guards, on demo types and on the simulated sensor, and the window in every edition.
#include "DruckInDatei.h"
#include "HauptformFixture.h"
#include "Kataloge.h"
#include "Mausklick.h"

#include "DateTimeText.h"
#include "PrintDialog.h"
#include "PrinterCanvas.h"
#include "Zbdebug.h"
#include "Zbwerte.h"
#include "kvxAnzeige.h"
#include "kvxDatei.h"
#include "kvxLesen.h"
#include "ZbdebugFenster.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <map>

using namespace kvx;
using namespace kvx::test;
using kvx::platform::CanvasOp;
using kvx::platform::RecordingCanvas;

namespace {

// The opening of the first printed line, "KELVARO für Windows", is this title without its version.
// The version is passed to the form separately and starts the second printed line.
const QString Titel = QStringLiteral("KELVARO für Windows V2.32p");
const QString Version = QStringLiteral("V2.32p");

// The literals are UTF-8, so "ö" is two bytes but one character after conversion. The width checks
// below (50, 69, 73) count characters, which only works on the converted text.
QString L(const char* text)
{
    return QString::fromUtf8(text);
}

// A value line: name, colon and value column, 50 characters.
QString W(const char* text)
{
    // leftJustified fills up with blanks and does not cut. A German value line is 23 characters of
    // name, the colon, a blank and the 25 characters from ZahlMitEinheit, 50 in all; the trailing
    // blanks belong to the comparison.
    return L(text).leftJustified(50);
}

QStringList Zeilen(const QPlainTextEdit* memo)
{
    // Empty parts are kept, so a blank line in the memo stays an entry and the indices match the
    // visible lines. An empty memo gives a list of one empty string, not an empty list.
    return memo->toPlainText().split(QLatin1Char('\n'));
}

// A state whose every value line is known: display values, options all off, and a register
// image with a different value in each register.
void BekannterZustand()
{
    // The display values differ from the registers of the same name set below: SEWert is 2500
    // while SE is 0x0ABC (2748), SAWert is 500 while SA is 0xFF (255). A value line that took its
    // number from the register image would therefore fail the comparison.
    Anzeige.SAWert = 500;
    Anzeige.SEWert = 2500;
    Anzeige.BereichAnfangMM = 55;
    Anzeige.BereichEndeMM = 3000;
    Anzeige.HYWert = 12;
    Anzeige.Daempfung = 3;
    Anzeige.AAWert = 600;
    Anzeige.AEWert = 2400;
    // These two also differ from what the PR register below would give. Its 0x25 splits into a low
    // half of 5 and a high half of 2, so the lines "Anzahl : 2" and "Adresse : 5" can only match
    // when they come from the display values.
    Anzeige.MuxAnzahl = 2;
    Anzeige.MuxAdresse = 5;
    // Tests call this function again for each case of a loop, so the whole set of options is
    // replaced here. An option left over from the case before would otherwise change the lines of
    // the next one.
    Optionen = Optionsflags{};
    SensorRegister& r = Reg;
    // The values also test the padding: SE 0x0ABC must appear as 0ABC and SK 0x0D as 0D. BT and SK
    // are used a second time in the printout, in the type line "10 0D".
    r.BT = 0x10, r.SK = 0x0D, r.SE = 0x0ABC, r.SA = 0xFF, r.EZ = 0x100, r.EB = 0x1234, r.SI = 0x28;
    r.NB = 0xB3, r.TZ = 0x11, r.EI = 2, r.VE = 1, r.EM = 0x0B, r.SZ = 1, r.ES = 0x400, r.AA = 0xFFF;
    r.GA = 0x8D, r.KA = 1, r.VS = 4, r.OP = 0x22, r.SH = 5, r.FM = 0xCD, r.LT = 0x9B, r.OA = 0;
    r.UK = 0x64, r.AE = 0xFA0, r.FR = 0x41, r.MW = 4, r.OE = 1, r.PR = 0x25, r.REF = 0x1F4, r.MT = 7;
    r.TH = 8, r.TL = 9, r.F1 = 0x11, r.F2 = 0x9F, r.F3 = 0, r.F4 = 0x0B, r.TE = 0x0C;
    // This number shows up outside the value lines: after the title in the window caption and in
    // the second line of the printout.
    TypDaten.SensorBestellnummer = QStringLiteral("7XQ1401-9KM00");
}

// The user's address in the data-set information.
void AdresseFuellen()
{
    // The country is filled in like the rest although neither the window nor the printout shows
    // it. Only with a value here can a test prove that it stays out.
    DsInfo.Firma = QStringLiteral("Muster AG");
    DsInfo.Name = QStringLiteral("Erika Muster");
    DsInfo.Abt = QStringLiteral("Technik");
    DsInfo.Strasse = QStringLiteral("Hauptstraße 1");
    DsInfo.Ort = QStringLiteral("12345 Musterstadt");
    DsInfo.Land = QStringLiteral("Schweiz");
}

// The tests index into this order: 0 to 8 are the values, 9 the heading, 10 to 19 the options, 20
// and 21 the multiplex lines, 22 the rule and 23 to 26 the registers, 27 lines in all. A PWM
// output inserts one line at 22 and moves the rule and the registers down by one, so tests take
// the registers from the end.
const QStringList BekannteZeilen = {
    W("Anfang Schaltbereich   :    500 mm"),
    W("Ende Schaltbereich     :   2500 mm"),
    W("Blindzone              :     55 mm"),
    W("Erfassungsbereich Ende :   3000 mm"),
    W("Schalthysterese        :     12 mm"),
    W("Mittelwert             :      4"),
    W("Empfänger Dämpfung     :      3"),
    W("Anfang Analogbereich   :    600 mm"),
    W("Ende Analogbereich     :   2400 mm"),
    L("-----------------------    Funktionsmaske    ------------------------"),
    L("0 .. 20 mA"),
    L("normale Schaltfrequenz"),
    L("Steigende Kennlinie"),
    L("Analog Kennlinie einstellbar mit Poti"),
    L("Schaltzustand nicht gespeichert"),
    L("Schaltpunkte einstellbar mit Potis"),
    L("Ausgangsfunktion : Öffner"),
    L("Nur Empfänger"),
    L("Temp.Kompensation AUS  "),
    L("Normale Hysterese      "),
    L("Multiplex Anzahl : 2"),
    L("Multiplex Adresse : 5"),
    QString(69, QLatin1Char('-')),
    L("BT:10 SK:0D SE:0ABC SA:FF EZ:0100 EB:1234 SI:28 NB:B3 TZ:11 SK:0D"),
    L("EI:02 VE:01 EM:0B SZ:01 ES:0400 AA:0FFF GA:8D KA:01 VS:04 OP:22"),
    L("SH:05 FM:CD LT:9B OA:00 UK:64 AE:0FA0 FR:41 MW:04 OE:01 PR:25"),
    L("REF:01F4 MT:07 TH:08 TL:09 F1:11 F2:9F F3:00 TE:0C F4:0B"),
};

// Lines 11 to 20: the function mask's options.
struct Optionszeilen {
    // The members stand in the order of the lines, and Liste relies on it. They point at string
    // literals, so copying the struct is cheap and nothing has to be freed. Trailing blanks, as in
    // "0 .. 10 V ", are part of the expected text.
    const char* strom;
    const char* frequenz;
    const char* kennlinie;
    const char* analog;
    const char* zustand;
    const char* punkte;
    const char* funktion;
    const char* modus;
    const char* temperatur;
    const char* hysterese;
};

QStringList Liste(const Optionszeilen& o)
{
    // Must give exactly ten entries in line order, because the tests compare the result with
    // mid(10, 10) of the table.
    QStringList z;
    for (const char* t : {o.strom, o.frequenz, o.kennlinie, o.analog, o.zustand, o.punkte, o.funktion, o.modus,
                          o.temperatur, o.hysterese})
        z << L(t);
    return z;
}

const Optionszeilen AlleAus = {"0 .. 20 mA", "normale Schaltfrequenz", "Steigende Kennlinie",
                               "Analog Kennlinie einstellbar mit Poti", "Schaltzustand nicht gespeichert",
                               "Schaltpunkte einstellbar mit Potis", "Ausgangsfunktion : Öffner", "Nur Empfänger",
                               "Temp.Kompensation AUS  ", "Normale Hysterese      "};

// The register items of lines 25 to 28 by name (SK stands twice, with one value).
std::map<QString, std::uint16_t> Registerwerte(const QStringList& zeilen)
{
    // Turns the register lines back into numbers, so that tests can compare them with a sensor's
    // registers without knowing the layout. "SE:0ABC", for example, becomes the entry SE with
    // 2748.
    std::map<QString, std::uint16_t> w;
    // Counted from the end, the four register lines are found whether or not a PWM line stands
    // before them.
    for (const QString& zeile : zeilen.mid(zeilen.size() - 4)) {
        for (const QString& eintrag : zeile.split(QLatin1Char(' '))) {
            const QStringList teile = eintrag.split(QLatin1Char(':'));
            // Pieces without exactly one colon, such as the empty one after a trailing blank, are
            // skipped. For a name that is missing the callers' at() throws, so a lost register
            // does not pass as 0.
            if (teile.size() == 2)
                w[teile[0]] = static_cast<std::uint16_t>(teile[1].toUInt(nullptr, 16));
        }
    }
    return w;
}

// The number of a value line (1 to 9).
int Wert(const QString& zeile)
{
    // Columns 25 to 30 hold the right-aligned number: "Anfang Schaltbereich   :    500 mm" gives "
    // 500" and so 500. The position holds for the German names of 23 characters. Text that is not
    // a number gives 0.
    return zeile.mid(25, 6).trimmed().toInt();
}

// Replaces the printer, the answer to the print dialog and the clock with controlled ones around
// each test, so a printout can be compared text by text and position by position. The tests either
// show an instance directly with Zeigen or go through the main window with Geoeffnet, which copes
// with the modal loop.
class Werte : public Hauptform {
protected:
    void SetUp() override
    {
        Hauptform::SetUp();
        platform::setPrinter(&canvas);
        // The lambda reads `drucken` when the dialog is asked for, not now, so a test may still
        // change the answer after SetUp. The count includes dialogs that are cancelled.
        platform::setPrintDialogAnswerer([this](platform::PrinterCanvas&) {
            ++druckDialoge;
            return drucken;
        });
        // A single-digit hour, minute and second: the printed time has to be padded to 09:05:03.
        platform::setClock(QDateTime(QDate(2026, 12, 24), QTime(9, 5, 3)));
    }
    void TearDown() override
    {
        // First the value table goes, while the canvas and the main window it may use still exist.
        // This also covers a test that left early through a failed ASSERT.
        ZbwerteZuruecksetzen();
        // The platform holds the address of a member of this fixture. Left in place, it would
        // point at a destroyed canvas once the test object is gone.
        platform::setPrinter(nullptr);
        platform::setPrintDialogAnswerer({});
        platform::setClock(QDateTime());
        Hauptform::TearDown();
    }

    // An instance shown without its modal loop, filled as at an opening.
    Twerteform* Zeigen()
    {
        // Without exec() the call returns at once and the test can work on the window directly.
        // Handling the pending events lets the show take effect before a test reads texts or
        // sizes. Nobody keeps the pointer for deletion here; loops call ZbwerteZuruecksetzen
        // before they show the next instance.
        auto* w = new Twerteform(Titel, Version);
        w->show();
        QApplication::processEvents();
        return w;
    }

    // Runs `oeffnen`; while it holds the value table open, `pruefen` sees it, then its back
    // button closes it. A brake closes any table left open, so no test waits for ever.
    // True when a table was open.
    bool Geoeffnet(const std::function<void()>& oeffnen, const std::function<void(Twerteform&)>& pruefen = {})
    {
        // `oeffnen` does not return while the modal table is open, so the look at it has to come
        // from a timer running in the table's own event loop. The locals captured by reference
        // stay valid because this function is still waiting in that call.
        bool offen = false;
        QTimer blick;
        blick.setInterval(10);
        QObject::connect(&blick, &QTimer::timeout, [&] {
            Twerteform* w = werteform();
            if (!w || !w->isVisible())
                return;
            // Stopped before `pruefen` runs: should the check handle events itself, the timer
            // would otherwise fire again and start a second check inside the first.
            blick.stop();
            offen = true;
            if (pruefen)
                pruefen(*w);
            // `pruefen` may have closed the table already, so it is looked up again before its
            // button is clicked.
            if (werteform())
                w->wsbExit->click();
        });
        QTimer bremse;
        bremse.setSingleShot(true);
        QObject::connect(&bremse, &QTimer::timeout, [] {
            // Goes through reject() rather than the back button, so it also ends a table whose
            // button has no effect. The result of Geoeffnet stays true if the table had been seen
            // before.
            if (Twerteform* w = werteform())
                w->reject();
        });
        // Both timers must be running before the call below, since control does not come back here
        // until the table is closed.
        blick.start();
        bremse.start(15000);
        oeffnen();
        // A table that did not open leaves nothing to look at.
        QApplication::processEvents();
        return offen;
    }

    // The table's lines as the main window's table command shows them.
    QStringList TabellenZeilen()
    {
        // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
        // If the table does not open, the list is empty, which is why the callers assert its size
        // before they index it.
        QStringList z;
        EXPECT_TRUE(Geoeffnet([this] { form->sbTab->click(); }, [&](Twerteform& w) { z = Zeilen(w.WerteFeld); }));
        return z;
    }

    // Records the drawing calls in order instead of printing them. Records add up over several
    // printouts, so a test that prints twice clears it in between.
    RecordingCanvas canvas;
    bool drucken = true;
    int druckDialoge = 0;
};

} // namespace

TEST(ZahlMitEinheit, LastDigitInColumnSixUnitInEightAndNineTwentyFiveInAll)
{
    struct Fall {
        const char* name;
        std::uint16_t wert;
        const char* einheit;
        const char* text;
    };
    // Six places for the number, a blank, two for the unit and 16 blanks make 25. The case without
    // a unit passes two blanks, which keeps the width; 65535 has five digits and so still leaves
    // one blank in front.
    const Fall faelle[] = {
        {"the example", 500, "mm", "   500 mm                "},
        {"no unit", 3, "  ", "     3                   "},
        {"zero", 0, "mm", "     0 mm                "},
        {"the largest word", 65535, "mm", " 65535 mm                "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(ZahlMitEinheit(f.wert, L(f.einheit)), L(f.text));
    }
}

TEST_F(Werte, EveryLineOfAKnownStateAsTheTableListsThem)
{
    BekannterZustand();
    Twerteform* w = Zeigen();
    // Comparing whole lists checks the number of lines, their order and their trailing blanks in
    // one go.
    EXPECT_EQ(Zeilen(w->WerteFeld), BekannteZeilen);
    EXPECT_TRUE(w->WerteFeld->isReadOnly());
}

TEST_F(Werte, EachOptionGivesItsTextAndPwmAddsALine)
{
    struct Fall {
        const char* name;
        void (*setzen)(Optionsflags&);
        Optionszeilen zeilen;
        bool pwm;
    };
    const Fall faelle[] = {
        {"all off", [](Optionsflags&) {}, AlleAus, false},
        {"all on, voltage output, transmitter/receiver",
         [](Optionsflags& o) {
             // The voltage and the 4 to 20 mA option are both set here, and the expected text is
             // "0 .. 10 V ": the voltage output takes precedence over the choice of current range.
             o.Spannungsausgang = o.Strom4bis20mA = o.SchaltfrequenzSchnell = o.KennlinieFallend = 1;
             o.AnalogProgrammierbar = o.AusgangGespeichert = o.SchaltpunkteProgrammierbar = o.Schliesser = 1;
             o.Temperaturkompensation = o.HystereseErweitert = 1;
             // Function mode is a number, not a switch. Over the cases of this table 0 gives "Nur
             // Empfänger", 1 "Sender/Empfänger", 2 "Sensor gesperrt" and 3 "Nur Sender".
             o.Funktionsmodus = 1;
         },
         {"0 .. 10 V ", "schnelle Schaltfrequenz", "Fallende  Kennlinie", "Analog Kennlinie programmierbar",
          "Schaltzustand gespeichert", "Schaltpunkte programmierbar", "Ausgangsfunktion : Schliesser",
          "Sender/Empfänger", "Temp.Kompensation AN   ", "Erweiterte Hysterese   "},
         false},
        {"4..20 mA current, sensor locked",
         [](Optionsflags& o) {
             o.Strom4bis20mA = 1;
             o.Funktionsmodus = 2;
         },
         {"4 .. 20 mA", "normale Schaltfrequenz", "Steigende Kennlinie", "Analog Kennlinie einstellbar mit Poti",
          "Schaltzustand nicht gespeichert", "Schaltpunkte einstellbar mit Potis", "Ausgangsfunktion : Öffner",
          "Sensor gesperrt", "Temp.Kompensation AUS  ", "Normale Hysterese      "},
         false},
        {"transmitter only, PWM output",
         [](Optionsflags& o) {
             o.Funktionsmodus = 3;
             o.PWMAusgangGewaehlt = 1;
         },
         {"0 .. 20 mA", "normale Schaltfrequenz", "Steigende Kennlinie", "Analog Kennlinie einstellbar mit Poti",
          "Schaltzustand nicht gespeichert", "Schaltpunkte einstellbar mit Potis", "Ausgangsfunktion : Öffner",
          "Nur Sender", "Temp.Kompensation AUS  ", "Normale Hysterese      "},
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The order matters: this call clears the options, so the case's own settings must follow
        // it, and the window must come last because it is filled from them.
        BekannterZustand();
        f.setzen(Optionen);
        Twerteform* w = Zeigen();
        const QStringList z = Zeilen(w->WerteFeld);
        // An ASSERT, because the fixed indices below would run past the end of a shorter list.
        ASSERT_EQ(z.size(), f.pwm ? 28 : 27);
        EXPECT_EQ(z.mid(10, 10), Liste(f.zeilen));
        EXPECT_EQ(z[20], L("Multiplex Anzahl : 2"));
        EXPECT_EQ(z[21], L("Multiplex Adresse : 5"));
        if (f.pwm)
            EXPECT_EQ(z[22], L("PWM-Ausgang"));
        EXPECT_EQ(z[f.pwm ? 23 : 22], QString(69, QLatin1Char('-')));
        // The inserted PWM line must move the registers without changing them.
        EXPECT_EQ(z.mid(z.size() - 4), BekannteZeilen.mid(23));
        ZbwerteZuruecksetzen();
    }
}

TEST_F(Werte, TheFillTakesTheUserDataAndTheDescriptionAndShowsTheValuesPage)
{
    BekannterZustand();
    AdresseFuellen();
    // The fifth line is left empty on purpose of position: if the fill dropped it, "Zeile 6" would
    // move up and the memo would have nine lines.
    for (int i = 0; i < 10; ++i)
        DsInfo.Beschreibung[i] = i == 4 ? QString() : QStringLiteral("Zeile %1").arg(i + 1);

    Twerteform* w = Zeigen();
    EXPECT_EQ(w->windowTitle(), Titel + QStringLiteral(" 7XQ1401-9KM00"));
    EXPECT_EQ(w->size(), QSize(600, 450));
    // The window is centred on its own screen. The screen's origin is added because it need not be
    // 0 with several screens; on one 1920 wide starting at 0, x is (1920 - 600) / 2 = 660.
    const QRect b = w->screen()->geometry();
    EXPECT_EQ(w->x(), b.x() + (b.width() - 600) / 2);
    EXPECT_EQ(w->y(), b.y() + (b.height() - 450) / 2);
    EXPECT_EQ(w->weinsteller->count(), 2);
    EXPECT_EQ(w->weinsteller->tabText(0), L("Werte"));
    EXPECT_EQ(w->weinsteller->tabText(1), L("Beschreibung"));
    EXPECT_EQ(w->weinsteller->currentIndex(), 0);
    EXPECT_EQ(w->wNote->currentIndex(), 0);
    EXPECT_EQ(w->Wueber->text(), L("Bitte geben Sie Ihrer Daten in die entsprechenden Felder ein:"));
    EXPECT_EQ(w->Wfa->text(), L("Firma :"));
    EXPECT_EQ(w->wname->text(), L("Name :"));
    EXPECT_EQ(w->wabt->text(), L("Abt :"));
    EXPECT_EQ(w->wstr->text(), L("Straße :"));
    EXPECT_EQ(w->wort->text(), L("Ort :"));
    EXPECT_EQ(w->Wbesch->text(), L("Hier können Sie eine kurze Beschreibung Ihrer Anwendung eingeben:"));
    EXPECT_EQ(w->wsbPrint->toolTip(), L("Werte ausdrucken"));
    EXPECT_EQ(w->wsbExit->toolTip(), L("Zurück zum Hauptbildschirm"));
    EXPECT_EQ(w->wknprint->text(), L("    Drucken    "));
    EXPECT_EQ(w->wknexit->text(), L("    Zurück    "));

    EXPECT_EQ(w->Wfaedit->text(), L("Muster AG"));
    EXPECT_EQ(w->wnameedit->text(), L("Erika Muster"));
    EXPECT_EQ(w->wabtedit->text(), L("Technik"));
    EXPECT_EQ(w->wstredit->text(), L("Hauptstraße 1"));
    EXPECT_EQ(w->wortedit->text(), L("12345 Musterstadt"));
    // The country is not shown.
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        EXPECT_NE(e->text(), L("Schweiz")) << e->objectName().toStdString();
    const QStringList memo = Zeilen(w->Beschreibung);
    ASSERT_EQ(memo.size(), 10);
    EXPECT_EQ(memo[0], L("Zeile 1"));
    EXPECT_EQ(memo[4], QString());
    EXPECT_EQ(memo[9], L("Zeile 10"));

    // The tabs switch the pages.
    w->weinsteller->setCurrentIndex(1);
    // The tab bar and the stacked pages are separate widgets. Changing the tab moves the page only
    // through their connection, which this line tests.
    EXPECT_EQ(w->wNote->currentIndex(), 1);
}

TEST_F(Werte, TypedTextsStayUntilTheWindowClosesAndAreNeverStored)
{
    BekannterZustand();
    DsInfo.Firma = QStringLiteral("Muster AG");
    DsInfo.Beschreibung[0] = QStringLiteral("aus dem Datensatz");
    // A copy, so that the data set can be compared after the window has closed.
    const DatensatzInfo vorher = DsInfo;

    Twerteform* w = Zeigen();
    w->weinsteller->setCurrentIndex(1);
    w->Wfaedit->setText(QStringLiteral("Getippt GmbH"));
    w->Beschreibung->setPlainText(QStringLiteral("getippte Zeile"));

    // The window becomes active again: after another window, and by the window manager.
    w->activateWindow();
    QApplication::processEvents();
    // The activation events are sent by hand because a test platform without a window manager may
    // not produce them. sendEvent delivers at once, so the events can live on the stack.
    QEvent aktiv(QEvent::WindowActivate);
    QApplication::sendEvent(w, &aktiv);
    QEvent wechsel(QEvent::ActivationChange);
    QApplication::sendEvent(w, &wechsel);
    // Hiding and showing produces a second show event. A fill that ran on each show or activation
    // would overwrite the typed texts and fail the checks below.
    w->hide();
    w->show();
    QApplication::processEvents();

    EXPECT_EQ(w->Wfaedit->text(), L("Getippt GmbH"));
    EXPECT_EQ(Zeilen(w->Beschreibung), QStringList{L("getippte Zeile")});
    EXPECT_EQ(w->weinsteller->currentIndex(), 1);

    // The printout must take its texts from the fields as they stand, not from the data set. The
    // old description line must therefore be missing from it.
    w->wknprint->click();
    QStringList gedruckt;
    for (const CanvasOp& op : canvas.texts())
        gedruckt << op.text;
    EXPECT_TRUE(gedruckt.contains(L("Firma:  Getippt GmbH"))) << gedruckt.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(gedruckt.contains(L("getippte Zeile")));
    EXPECT_FALSE(gedruckt.contains(L("aus dem Datensatz")));

    w->wknexit->click();
    // The window is still read after it was closed, so for an instance shown without its modal
    // loop the close must not delete it at once. The result 1 is QDialog::Accepted.
    EXPECT_EQ(w->result(), 1);
    EXPECT_EQ(DsInfo.Firma, vorher.Firma);
    EXPECT_EQ(DsInfo.Beschreibung, vorher.Beschreibung);
}

TEST_F(Werte, ThePrintoutPutsEachLineAtItsPlace)
{
    BekannterZustand();
    AdresseFuellen();
    for (int i = 0; i < 10; ++i)
        DsInfo.Beschreibung[i] = QStringLiteral("Beschreibung %1").arg(i + 1);
    Twerteform* w = Zeigen();
    w->wsbPrint->click();
    ASSERT_EQ(druckDialoge, 1);

    // Every line with the number of blank lines before it.
    const QString striche(74, QLatin1Char('-'));
    QList<std::pair<QString, int>> erwartet = {
        {L("KELVARO für Windows") + QString(49, QLatin1Char(' ')) + L("Werte"), 0},
        {L("V2.32p  /  7XQ1401-9KM00  /  24.12.2026 09:05:03"), 0},
        {striche, 0},
        {L("Firma:  Muster AG"), 0},
        {L("Name:   Erika Muster"), 0},
        {L("Abt:    Technik"), 0},
        {L("Straße: Hauptstraße 1"), 0},
        {L("ORT:    12345 Musterstadt"), 0},
        {striche, 1},
        {L("Beschreibung der Anwendung :"), 0},
    };
    for (int i = 0; i < 10; ++i)
        erwartet.append({QStringLiteral("Beschreibung %1").arg(i + 1), 0});
    erwartet.append({striche, 1});
    erwartet.append({L("DUXO / Sensortyp   : 10 0D"), 0});
    erwartet.append({L("Gespeicherte Werte :"), 0});
    for (const QString& z : BekannteZeilen)
        erwartet.append({z, 0});

    const QList<CanvasOp> t = canvas.texts();
    ASSERT_EQ(t.size(), erwartet.size());
    // One line takes the text height plus 3 units, and the first stands at the margin of 200. The
    // second rule, entry 8 with one blank line before it, is thus expected at 200 + 9 steps. The
    // sum runs on without a break, so the printout has to fit the canvas's default page.
    const int schritt = canvas.textHeight(QStringLiteral("X")) + 3;
    int y = 200;
    for (int i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(erwartet[i].first.toStdString());
        y += erwartet[i].second * schritt;
        EXPECT_EQ(t[i].text, erwartet[i].first);
        EXPECT_EQ(t[i].x, 200);
        EXPECT_EQ(t[i].y, y);
        EXPECT_EQ(t[i].font.name, L("Courier New"));
        EXPECT_EQ(t[i].font.size, 11);
        y += schritt;
    }
    // The texts must be enclosed by one begin and one end of the document, with nothing drawn
    // outside.
    EXPECT_EQ(canvas.ops().front().kind, CanvasOp::BeginDoc);
    EXPECT_EQ(canvas.ops().back().kind, CanvasOp::EndDoc);
    // Printing leaves the window open.
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Werte, EmptyDescriptionLinesKeepTheirPlaceAndAnEmptiedMemoPrintsNone)
{
    BekannterZustand();
    Twerteform* w = Zeigen();
    // Measures the gap in line steps. The text recorded directly after the heading is taken for
    // the rule, so empty description lines must move the position without being recorded as texts;
    // if they were recorded, the result would be 1.
    auto abstand = [&] {
        const int schritt = canvas.textHeight(QStringLiteral("X")) + 3;
        // From the heading of the description to the rule after it.
        const QList<CanvasOp> t = canvas.texts();
        int kopf = -1;
        for (int i = 0; i < t.size(); ++i) {
            if (t[i].text == L("Beschreibung der Anwendung :"))
                kopf = i;
        }
        EXPECT_GE(kopf, 0);
        // Without the heading there is no entry to measure from; -1 then fails the caller's
        // comparison instead of indexing with a wrong position.
        return kopf < 0 ? -1 : (t[kopf + 1].y - t[kopf].y) / schritt;
    };
    // Ten empty lines from the data-set information: ten lines and the blank one.
    w->WerteDrucken();
    // One step for the heading, ten for the empty lines and one for the blank line before the
    // rule.
    EXPECT_EQ(abstand(), 12);
    canvas.clear();
    w->Beschreibung->clear();
    w->WerteDrucken();
    // A cleared memo counts as no line at all, not as one empty line: only the heading and the
    // blank line remain.
    EXPECT_EQ(abstand(), 2);
}

TEST_F(Werte, AFullPageContinuesOnTheNextAndNothingIsLost)
{
    BekannterZustand();
    for (int i = 0; i < 10; ++i)
        DsInfo.Beschreibung[i] = QStringLiteral("Beschreibung %1").arg(i + 1);
    canvas.setPageSizeMm(210, 100); // room for about 16 lines a page
    Twerteform* w = Zeigen();
    w->WerteDrucken();

    QStringList gedruckt;
    // Starts at 1 because the canvas records a new page only between pages, not for the first.
    int seiten = 1;
    bool seitenanfang = true;
    for (const CanvasOp& op : canvas.ops()) {
        if (op.kind == CanvasOp::NewPage) {
            ++seiten;
            seitenanfang = true;
        } else if (op.kind == CanvasOp::Text) {
            SCOPED_TRACE(op.text.toStdString());
            if (seitenanfang)
                EXPECT_EQ(op.y, 200);
            seitenanfang = false;
            // The bottom edge of each text, not just its start, must stay above the lower margin
            // of 200.
            EXPECT_LE(op.y + canvas.textHeight(op.text), canvas.pageHeight() - 200);
            gedruckt << op.text;
        }
    }
    EXPECT_GE(seiten, 3);
    // 10 head lines, 10 description lines, rule, type, heading and 27 value lines.
    ASSERT_EQ(gedruckt.size(), 10 + 10 + 3 + 27);
    // Ten head lines, ten description lines and three more come before the values, hence 23.
    // Comparing the whole rest shows that no line is lost or doubled at a page break.
    EXPECT_EQ(gedruckt.mid(23), BekannteZeilen);
}

TEST_F(Werte, CancelInThePrintDialogPrintsNothing)
{
    BekannterZustand();
    drucken = false;
    Twerteform* w = Zeigen();
    w->wknprint->click();
    // The dialog must have appeared. Without this check, a button that does nothing would pass the
    // test as well.
    EXPECT_EQ(druckDialoge, 1);
    // Not even the start of a document may be recorded, since on a real printer that could already
    // create an empty job.
    EXPECT_TRUE(canvas.ops().isEmpty());
    EXPECT_TRUE(w->isVisible());
}

// No printer installed: each printout goes into the PDF file the print dialog ends with.
TEST_F(Werte, WithoutAPrinterThePrintoutGoesIntoTheFileChosenInTheDialog)
{
    BekannterZustand();
    DruckInDatei datei;
    QTemporaryDir ordner;
    Twerteform* w = Zeigen();
    datei.DreimalDrucken([&] { EXPECT_TRUE(KlickAuf(w->wsbPrint)); }, QStringLiteral("KELVARO Werte"), ordner.path());
}

TEST_F(Werte, EveryOpenerOpensTheTableModallyWithTimer1OffAndReleasesIt)
{
    struct Opener {
        const char* name;
        std::function<void(TKVXFORM&)> ausloesen;
    };
    // The two print commands are listed too: they open the table, and printing starts only from
    // there.
    const Opener opener[] = {
        {"sbTab", [](TKVXFORM& f) { f.sbTab->click(); }},
        {"Tabelle", [](TKVXFORM& f) { f.Mtabelle->trigger(); }},
        {"Drucken", [](TKVXFORM& f) { f.Mdruck->trigger(); }},
        {"sbPrint", [](TKVXFORM& f) { f.sbPrint->click(); }},
    };
    Demo("DL8400");
    // Without this the check that the timer is off during the table would prove nothing.
    ASSERT_TRUE(form->Timer1->enabled());
    for (const Opener& o : opener) {
        SCOPED_TRACE(o.name);
        bool modal = false, timerAus = false;
        // A QPointer becomes null when its object is destroyed, so the release can be checked
        // after the call without touching freed memory.
        QPointer<Twerteform> gesehen;
        EXPECT_TRUE(Geoeffnet([&] { o.ausloesen(*form); },
                              [&](Twerteform& w) {
                                  gesehen = &w;
                                  // Noted inside the modal loop and checked afterwards, because by
                                  // then the table is closed and the timer is running again.
                                  modal = QApplication::activeModalWidget() == &w && w.isVisible();
                                  timerAus = !form->Timer1->enabled();
                              }));
        EXPECT_TRUE(modal);
        EXPECT_TRUE(timerAus);
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_TRUE(gesehen.isNull()); // released after closing
        EXPECT_EQ(werteform(), nullptr);
    }
}

TEST_F(Werte, TheOpenersDoNothingWhileATransferOrAPollRunsOrBeforeTheMainDisplay)
{
    struct Sperre {
        const char* name;
        // A pointer to a member lets one loop set and restore whichever state flag the case names.
        std::uint8_t Programmzustand::*flag;
        std::uint8_t wert;
    };
    const Sperre sperren[] = {
        {"transfer running", &Programmzustand::SensorZugriffAktiv, 1},
        {"poll running", &Programmzustand::ZyklusAktiv, 1},
        {"no main display", &Programmzustand::HauptbildAktiv, 0},
    };
    const std::function<void(TKVXFORM&)> opener[] = {
        [](TKVXFORM& f) { f.sbTab->click(); },
        [](TKVXFORM& f) { f.Mtabelle->trigger(); },
        [](TKVXFORM& f) { f.Mdruck->trigger(); },
        [](TKVXFORM& f) { f.sbPrint->click(); },
    };
    Demo("DL8400");
    for (const Sperre& s : sperren) {
        SCOPED_TRACE(s.name);
        // The old value is put back after each case, so that exactly one guard at a time blocks
        // the openers. Otherwise a later case could pass because of an earlier flag.
        const std::uint8_t alt = Zustand.*s.flag;
        Zustand.*s.flag = s.wert;
        for (const auto& o : opener) {
            EXPECT_FALSE(Geoeffnet([&] { o(*form); }));
            // A refused opening must not leave the timer switched off, or the cyclic work would
            // stand still with no table to close.
            EXPECT_TRUE(form->Timer1->enabled());
        }
        Zustand.*s.flag = alt;
    }
    // Nothing on the start panel either.
    Neuanfang();
    Starten();
    EXPECT_FALSE(Geoeffnet([&] { form->sbTab->click(); }));
}

TEST_F(Werte, InDebugModeTheOpeningIsNotedInTheDebugWindow)
{
    Demo("DL8400");
    auto* debug = new TDebug;
    debug->show();
    // Set only once the debug window is shown, so there is a place for the note. It is cleared at
    // the end to keep later actions from being logged.
    Zustand.DebugModus = 1;
    EXPECT_TRUE(Geoeffnet([&] { form->sbTab->click(); }));
    EXPECT_TRUE(debug->DebugTxt->toPlainText().contains(L("Werteform aufrufen")));
    Zustand.DebugModus = 0;
}

// Demo types of each output kind: lines from their registers, option texts read off the
// demo registers FM and GA by hand.
TEST_F(Werte, DemoTypesOfEachOutputKind)
{
    // FM 205 with GA 141: 4..20 mA, analogue programmable, latched, normally open,
    // transmitter/receiver, compensation on; with GA 138 the voltage output and no
    // compensation.
    const Optionszeilen fm205ga141 = {"4 .. 20 mA", "normale Schaltfrequenz", "Steigende Kennlinie",
                                      "Analog Kennlinie programmierbar", "Schaltzustand gespeichert",
                                      "Schaltpunkte einstellbar mit Potis", "Ausgangsfunktion : Schliesser",
                                      "Sender/Empfänger", "Temp.Kompensation AN   ", "Normale Hysterese      "};
    // Only two texts differ between GA 141 and 138. Bits 3 and 4 hold 1 in both (0x8D and 0x8A),
    // so the mode "Sender/Empfänger" stays the same.
    Optionszeilen fm205ga138 = fm205ga141;
    fm205ga138.strom = "0 .. 10 V ";
    fm205ga138.temperatur = "Temp.Kompensation AUS  ";
    // FM 129: only normally open.
    const Optionszeilen fm129ga141 = {"0 .. 20 mA", "normale Schaltfrequenz", "Steigende Kennlinie",
                                      "Analog Kennlinie einstellbar mit Poti", "Schaltzustand nicht gespeichert",
                                      "Schaltpunkte einstellbar mit Potis", "Ausgangsfunktion : Schliesser",
                                      "Sender/Empfänger", "Temp.Kompensation AN   ", "Normale Hysterese      "};
    struct Fall {
        const char* knopf;
        // A reference to the local tables above, which outlive the cases.
        const Optionszeilen& zeilen;
        std::uint16_t fm;
        bool pwm;
    };
    const Fall faelle[] = {
        {"DL7400", fm205ga141, 205, false}, {"DL8400", fm205ga141, 205, false},
        {"DK400A", fm129ga141, 129, false}, {"DK400F", fm205ga138, 205, false},
        {"DK400S", fm205ga138, 205, false},
        // SK 57 with GA bit 2: the PWM output.
        {"DK400P", fm205ga141, 205, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        Neubeginn();
        Demo(f.knopf);
        const QStringList z = TabellenZeilen();
        ASSERT_EQ(z.size(), f.pwm ? 28 : 27);
        // The table has to agree with the field of the main display, not with a number written
        // here.
        EXPECT_EQ(Wert(z[0]), form->SAedit->text().trimmed().toInt());
        EXPECT_EQ(Wert(z[1]), form->SEedit->text().trimmed().toInt());
        EXPECT_EQ(z.mid(10, 10), Liste(f.zeilen));
        // PR 16 is 0x10: the low half gives the number 0, the high half the address 1.
        EXPECT_EQ(z[20], L("Multiplex Anzahl : 0")); // PR 16
        EXPECT_EQ(z[21], L("Multiplex Adresse : 1"));
        // Without a PWM output index 22 is the rule, so this one comparison checks both that the
        // line is there and that it is absent.
        EXPECT_EQ(z[22] == L("PWM-Ausgang"), f.pwm);
        // The demo's registers, as the demo table holds them.
        const auto r = Registerwerte(z);
        EXPECT_EQ(r.at(QStringLiteral("SE")), 3500);
        // 500 is 0x1F4 and needs three digits, although the known state shows SA with two. The two
        // digits are a minimum width, and a larger value must not be cut.
        EXPECT_EQ(r.at(QStringLiteral("SA")), 500);
        EXPECT_EQ(r.at(QStringLiteral("FM")), f.fm);
        EXPECT_EQ(r.at(QStringLiteral("PR")), 16);
    }
}

// Real sensors of each family and output kind behind the serial layer: the register lines
// are the sensor's own pairs, the values those of the main display.
TEST_F(Werte, SimulatedSensorsOfEachFamilyAndOutputKind)
{
    struct Fall {
        const char* typ;
        bool analog;
        bool pwm;
        int ga; // -1: as the type comes
        const char* modus;
    };
    const Fall faelle[] = {
        {"BS4", false, false, -1, nullptr},
        {"BA4", true, false, -1, "Sender/Empfänger"},
        {"CA4", false, false, -1, "Sender/Empfänger"},
        {"CE4", true, false, -1, "Sender/Empfänger"},
        {"CB4", false, false, -1, "Sender/Empfänger"},
        {"DA5", false, true, -1, "Sender/Empfänger"},
        // GA bits 3 and 4 = 2: the sensor is locked.
        {"CA4", false, false, 0x90, "Sensor gesperrt"},
        {"CA4", false, false, 0x98, "Nur Sender"},
        {"CA4", false, false, 0x80, "Nur Empfänger"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " GA " + std::to_string(f.ga));
        Neubeginn();
        // Replaces only the high byte of pair 12, which is GA, and keeps KA in the low byte. Bits
        // 3 and 4 of GA choose the mode: 0x90 gives 2, 0x98 gives 3 and 0x80 gives 0. With -1 the
        // pair stays as the type brings it.
        sim::SimSensor* s = Verbinden(L(f.typ), [&](sim::SimSensor& sim) {
            if (f.ga >= 0)
                sim.setPair(12, static_cast<std::uint16_t>((f.ga << 8) | (sim.pair(12) & 0xFF)));
        });
        const QStringList z = TabellenZeilen();
        ASSERT_EQ(z.size(), f.pwm ? 28 : 27);
        EXPECT_EQ(Wert(z[0]), form->SAedit->text().trimmed().toInt());
        EXPECT_EQ(Wert(z[1]), form->SEedit->text().trimmed().toInt());
        if (f.analog) {
            EXPECT_EQ(Wert(z[7]), form->AAedit->text().trimmed().toInt());
            EXPECT_EQ(Wert(z[8]), form->AEedit->text().trimmed().toInt());
        }
        if (f.modus)
            EXPECT_EQ(z[17], L(f.modus));
        EXPECT_EQ(z[22] == L("PWM-Ausgang"), f.pwm);

        const auto r = Registerwerte(z);
        // The sensor stores 16-bit pairs, and some hold two 8-bit registers. A pair of 0x100D
        // would give 0x10 through `hoch` and 0x0D through `tief`.
        auto wort = [&](int p) { return s->pair(p); };
        auto hoch = [&](int p) { return static_cast<std::uint16_t>(s->pair(p) >> 8); };
        auto tief = [&](int p) { return static_cast<std::uint16_t>(s->pair(p) & 0xFF); };
        EXPECT_EQ(r.at(QStringLiteral("BT")), hoch(0));
        EXPECT_EQ(r.at(QStringLiteral("SK")), tief(0));
        EXPECT_EQ(r.at(QStringLiteral("SE")), wort(1));
        EXPECT_EQ(r.at(QStringLiteral("SA")), wort(2));
        EXPECT_EQ(r.at(QStringLiteral("EB")), wort(4));
        EXPECT_EQ(r.at(QStringLiteral("SI")), wort(5));
        EXPECT_EQ(r.at(QStringLiteral("NB")), wort(6));
        EXPECT_EQ(r.at(QStringLiteral("SH")), hoch(14));
        EXPECT_EQ(r.at(QStringLiteral("FM")), tief(14));
        EXPECT_EQ(r.at(QStringLiteral("LT")), wort(15));
        // For the types whose name starts with B the registers below are not compared, nor the
        // multiplex lines derived from them.
        if (f.typ[0] != 'B') {
            EXPECT_EQ(r.at(QStringLiteral("GA")), hoch(12));
            EXPECT_EQ(r.at(QStringLiteral("KA")), tief(12));
            EXPECT_EQ(r.at(QStringLiteral("AA")), wort(11));
            EXPECT_EQ(r.at(QStringLiteral("AE")), wort(17));
            EXPECT_EQ(r.at(QStringLiteral("OE")), hoch(19));
            EXPECT_EQ(r.at(QStringLiteral("PR")), tief(19));
            EXPECT_EQ(r.at(QStringLiteral("REF")), wort(20));
            EXPECT_EQ(r.at(QStringLiteral("TL")), hoch(22));
            EXPECT_EQ(r.at(QStringLiteral("F1")), tief(22));
            EXPECT_EQ(r.at(QStringLiteral("TE")), hoch(24));
            EXPECT_EQ(r.at(QStringLiteral("F4")), tief(24));
            EXPECT_EQ(z[20], L("Multiplex Anzahl : ") + QString::number(tief(19) & 0x0F));
            EXPECT_EQ(z[21], L("Multiplex Adresse : ") + QString::number(tief(19) >> 4));
        }
        // Opening the table sends nothing to the sensor.
        s->clearRecords();
        EXPECT_TRUE(Geoeffnet([&] { form->sbTab->click(); }));
        EXPECT_TRUE(s->received().empty());
    }
}

// Each edition: the texts are the edition's, none is cut off, the columns of the lines and
// of the printout stand one above the other.
TEST_F(Werte, EveryEditionShowsItsTextsWhole)
{
    std::vector<const char*> sprachen = {"de"};
    for (const char* s : Sprachen)
        sprachen.push_back(s);
    for (const char* sprache : sprachen) {
        SCOPED_TRACE(sprache);
        // The catalogue must be loaded before the window is built and lives until the end of the
        // round. ZbwerteZuruecksetzen takes the window away before that.
        Sprache s(sprache);
        ASSERT_TRUE(s.ok());
        BekannterZustand();
        // Adds the PWM line, so its translation is measured with the others and the table has 28
        // lines.
        Optionen.PWMAusgangGewaehlt = 1;
        Optionen.KennlinieFallend = Optionen.AnalogProgrammierbar = Optionen.SchaltpunkteProgrammierbar = 1;
        Twerteform* w = Zeigen();
        const bool deutsch = QLatin1String(sprache) == QLatin1String("de");
        // Compares two truth values: the tab reads "Beschreibung" in the German edition and must
        // read differently in each other one.
        EXPECT_EQ(w->weinsteller->tabText(1) == L("Beschreibung"), deutsch);

        for (int seite = 0; seite < 2; ++seite) {
            w->weinsteller->setCurrentIndex(seite);
            QApplication::processEvents();
            EXPECT_LE(w->weinsteller->tabRect(1).right(), w->width());
        }
        const QWidget* seite = w->wNote->widget(1);
        for (QLabel* l : seite->findChildren<QLabel*>()) {
            SCOPED_TRACE(l->objectName().toStdString());
            // A label narrower than its size hint would cut off its text.
            EXPECT_GE(l->width(), l->sizeHint().width());
            EXPECT_LE(l->x() + l->width(), seite->width());
        }
        for (QLineEdit* e : seite->findChildren<QLineEdit*>()) {
            // The fields must begin to the right of the labels, whose width changes with the
            // language.
            EXPECT_GT(e->x(), w->Wfa->x() + w->Wfa->width());
            EXPECT_GT(e->x(), w->wstr->x() + w->wstr->width());
            EXPECT_LE(e->x() + e->width(), seite->width());
            EXPECT_GE(e->width(), 300);
        }
        for (QPushButton* b : {w->wknprint, w->wknexit}) {
            EXPECT_GE(b->width(), b->sizeHint().width());
            EXPECT_GE(b->x(), 0);
            EXPECT_LE(b->y() + b->height(), seite->height());
            EXPECT_GE(b->y(), w->Beschreibung->y() + w->Beschreibung->height());
        }
        EXPECT_FALSE(w->wknprint->geometry().intersects(w->wknexit->geometry()));

        // The value lines fit the page without a horizontal scroll.
        const QStringList z = Zeilen(w->WerteFeld);
        ASSERT_EQ(z.size(), 28);
        const QFontMetrics fm(w->WerteFeld->font());
        for (const QString& zeile : z)
            EXPECT_LE(fm.horizontalAdvance(zeile), w->WerteFeld->viewport()->width()) << zeile.toStdString();
        // The colon's column depends on the edition's longest name, so it is taken from the first
        // line and the other eight are held to it.
        const qsizetype doppelpunkt = z[0].indexOf(QLatin1Char(':'));
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(z[i].indexOf(QStringLiteral(": ")), doppelpunkt) << z[i].toStdString();
            // The value column keeps its 25 characters in each edition. In German this is 23 + 2 +
            // 25 = 50.
            EXPECT_EQ(z[i].size(), doppelpunkt + 2 + 25);
        }
        EXPECT_EQ(z[9].size(), 69);

        // The printout: the title's last word ends in column 73, the address texts and the
        // two headings after the labels start in one column each.
        canvas.clear();
        w->WerteDrucken();
        const QList<CanvasOp> t = canvas.texts();
        ASSERT_GE(t.size(), 10);
        EXPECT_EQ(t[0].text.size(), 73);
        EXPECT_NE(t[0].text.indexOf(QStringLiteral("KELVARO")), -1);
        // In German this is 8, as in "Straße: " and "Firma:  ". The closing blank keeps the
        // address from touching its label.
        const qsizetype spalte = t[3].text.size(); // the fields are empty: label and blanks
        for (int i = 3; i < 8; ++i) {
            EXPECT_EQ(t[i].text.size(), spalte) << t[i].text.toStdString();
            EXPECT_TRUE(t[i].text.endsWith(QLatin1Char(' ')));
        }
        QString typZeile, werteZeile;
        for (const CanvasOp& op : t) {
            // The type line is recognised by its values, BT 10 and SK 0D from the known state,
            // because its label is translated.
            if (op.text.endsWith(QStringLiteral(" 10 0D")))
                typZeile = op.text;
        }
        for (int i = 0; i + 1 < t.size(); ++i) {
            if (t[i].text == typZeile)
                werteZeile = t[i + 1].text;
        }
        ASSERT_FALSE(typZeile.isEmpty());
        // The search starts 8 characters before the end, so a colon earlier in a label is passed
        // over. In German the type line has 26 characters and its colon is at 19; "Gespeicherte
        // Werte :" has 20 and ends with its colon at 19 too.
        EXPECT_EQ(typZeile.indexOf(QLatin1Char(':'), typZeile.size() - 8), werteZeile.size() - 1);
        ZbwerteZuruecksetzen();
    }
}
