// The small dialogs of the main window: the input dialog of the value dialogs (presets,
// focus, every way of closing it, what it gives back), the big distance display (layout,
// what the polling cycle writes, closing and reopening it, its end), and the about box
// (its texts from a filled and an empty user record, release by OK).
#include "Programmzustand.h"
#include "Zbanz.h"
#include "Zbfinfo.h"
#include "Zbinput.h"
#include "kvxDatei.h"
#include "kvxLesen.h"
#include "zbhaupt.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Readable failures.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace kvx;

namespace {

// Takes the dialogs down before the global state is reset. The order matters because the end of
// the big display itself clears Zustand.GrosseAnzeigeAktiv, so the windows have to be gone before
// the state is set back.
void AllesZuruecksetzen()
{
    ZbinputZuruecksetzen();
    ZbanzZuruecksetzen();
    ZbfinfoZuruecksetzen();
    // No event loop runs between two tests, so objects released with deleteLater would stay alive
    // into the next one. A null receiver delivers the pending deletions of all objects in this
    // thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgrammzustandZuruecksetzen();
    kvxDateiZuruecksetzen();
    kvxLesenZuruecksetzen();
    // The about box test fills in a version and a build, and a fresh default value removes them
    // again.
    Programm = ProgrammIdentifikation{};
}

// Resets on both sides of a test: before, so that nothing left by earlier code counts, and after,
// so that no window or flag reaches the next test. The tests that count top-level windows depend
// on this.
class Dialoge : public ::testing::Test {
protected:
    void SetUp() override { AllesZuruecksetzen(); }
    void TearDown() override { AllesZuruecksetzen(); }
};

// The top-left position at which the widget is centred in the usable part of its screen. A window
// of 436 x 104 in an area of 1920 x 1040 starting at (0, 0) belongs at (742, 468). The origin of
// the area is added because it need not be (0, 0), for instance with a second screen or a task bar
// at the top.
QPoint Bildschirmmitte(const QWidget* w)
{
    const QRect r = (w->screen() ? w->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    return {r.x() + (r.width() - w->width()) / 2, r.y() + (r.height() - w->height()) / 2};
}

// Measures how many lines of text the label has room for, from its height and not from its text.
// The integer division drops a remainder: with a line spacing of 13, heights of 39 and 45 both
// give 3. A label that stayed one line high is noticed this way even if its text is right.
int Zeilen(const QLabel* l)
{
    return l->height() / l->fontMetrics().lineSpacing();
}

// Opens the input dialog modally the way the value dialogs do and lets Bedienung act on
// it once it is up. A Bedienung that leaves it open fails the test instead of hanging.
int EingabeOeffnen(const std::function<void(TInputDialog*)>& Bedienung)
{
    TInputDialog* d = InputDialog();
    // The timer is started before exec() and fires once the modal loop of exec() is running, which
    // is how Bedienung gets at the open dialog. With d as context the call is dropped if the
    // dialog goes away first.
    QTimer::singleShot(0, d, [d, Bedienung] {
        Bedienung(d);
        if (d->isVisible()) {
            ADD_FAILURE() << "the input dialog is still open";
            // Ends the modal loop, since exec() would otherwise never return. The failure has
            // already been recorded at this point.
            d->done(99);
        }
    });
    return d->exec();
}

// The breaks are bare "\r", and the blank before the second one belongs to the text, so it is
// expected again at the end of the second line shown.
const QString Prompt = QStringLiteral("Eingestellt ist : 120 mm\rGeben Sie einen Wert \rzwischen 50mm und 400mm ein.");

// Dialog is the shared record through which the texts go into the input dialog and the edited
// value comes back. Closing overwrites DialogWert, so a test has to call this again before an
// opening that expects "50".
void Vorbelegen()
{
    Dialog.DialogTitel = QStringLiteral("Schaltbereich Anfang");
    Dialog.DialogText = Prompt;
    Dialog.DialogWert = QStringLiteral("50");
}

// --- input dialog --------------------------------------------------------------------

TEST_F(Dialoge, EingabeOeffnetMitDenAustauschtextenUndDemFokusAufOK)
{
    Vorbelegen();
    // Filled while the dialog is open and checked only after exec() has returned, when it is
    // hidden again.
    QString Titel, Feld, Abbruch;
    bool FokusOK = false, Mitte = false;
    int ZeilenDesTexts = 0;
    QStringList Textzeilen;
    const int r = EingabeOeffnen([&](TInputDialog* d) {
        Titel = d->windowTitle();
        Feld = d->Edit1->text();
        Abbruch = d->CancelBtn->text();
        // Asks the dialog for its own focus child, which is known even when the window system has
        // not made the window active.
        FokusOK = d->focusWidget() == d->OKBtn;
        Mitte = d->pos() == Bildschirmmitte(d);
        Textzeilen = d->Label1->text().split(QLatin1Char('\n'));
        ZeilenDesTexts = Zeilen(d->Label1);
        // Enter goes to the focused OK: the preset is taken as it stands.
        QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(r, ModalOK);
    EXPECT_EQ(Titel, QStringLiteral("Schaltbereich Anfang"));
    EXPECT_EQ(Feld, QStringLiteral("50"));
    EXPECT_EQ(Abbruch, QStringLiteral("Abbruch"));
    EXPECT_TRUE(FokusOK);
    EXPECT_TRUE(Mitte);
    // The prompt's "\r" are line breaks on the screen, not invisible characters.
    EXPECT_EQ(Textzeilen, (QStringList{QStringLiteral("Eingestellt ist : 120 mm"), QStringLiteral("Geben Sie einen Wert "),
                                       QStringLiteral("zwischen 50mm und 400mm ein.")}));
    // Splitting the text proves the breaks, this proves that the label has also grown to the
    // height of three lines.
    EXPECT_EQ(ZeilenDesTexts, 3);
    EXPECT_EQ(Dialog.DialogWert, QStringLiteral("50"));
}

// Plays through the ways of ending the dialog. The edited text lands in DialogWert each time, so a
// caller can tell acceptance from cancelling only by the result code.
TEST_F(Dialoge, EingabeJedeArtDesSchliessens)
{
    struct Fall {
        const char* name;
        std::function<void(TInputDialog*)> Bedienung;
        int Ergebnis;
        const char* Wert; // DialogWert afterwards
    };
    // Clears the preset first, as the typed characters would otherwise join it: "123" typed into a
    // field holding "50" would not give "123".
    auto Tippen = [](TInputDialog* d, const char* t) {
        d->Edit1->setFocus();
        d->Edit1->clear();
        QTest::keyClicks(d->Edit1, QString::fromLatin1(t));
    };
    const Fall Faelle[] = {
        {"Enter on OK takes the preset", [](TInputDialog* d) { QTest::keyClick(d->OKBtn, Qt::Key_Return); }, ModalOK,
         "50"},
        {"typed, OK clicked",
         [&](TInputDialog* d) {
             Tippen(d, "123");
             QTest::mouseClick(d->OKBtn, Qt::LeftButton);
         },
         ModalOK, "123"},
        {"typed, Enter in the edit field",
         [&](TInputDialog* d) {
             // The leading blank is expected back unchanged: the dialog neither trims nor checks
             // what is typed, and "abc" below passes through in the same way.
             Tippen(d, " -7");
             QTest::keyClick(d->Edit1, Qt::Key_Return);
         },
         ModalOK, " -7"},
        {"typed, Cancel clicked: the edited text is given back all the same",
         [&](TInputDialog* d) {
             Tippen(d, "999");
             QTest::mouseClick(d->CancelBtn, Qt::LeftButton);
         },
         ModalAbbruch, "999"},
        {"typed, Escape",
         [&](TInputDialog* d) {
             Tippen(d, "abc");
             QTest::keyClick(d->Edit1, Qt::Key_Escape);
         },
         ModalAbbruch, "abc"},
        {"close box", [](TInputDialog* d) { d->close(); }, ModalAbbruch, "50"},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.name);
        // Needed in each round, because the case before left its text in DialogWert. Without it
        // the close box case would start with "abc" from the Escape case and not with the expected
        // "50".
        Vorbelegen();
        EXPECT_EQ(EingabeOeffnen(f.Bedienung), f.Ergebnis);
        EXPECT_EQ(Dialog.DialogWert, QString::fromLatin1(f.Wert));
        EXPECT_FALSE(InputDialog()->isVisible());
    }
}

// Compares the pointers before and after two openings to show that one window is reused, and that
// nothing of the first texts remains in it.
TEST_F(Dialoge, EingabeIstDasEineFensterUndZeigtBeiJedemOeffnenDieNeuenTexte)
{
    TInputDialog* erstes = InputDialog();
    Vorbelegen();
    EingabeOeffnen([](TInputDialog* d) { QTest::keyClick(d->OKBtn, Qt::Key_Return); });

    Dialog.DialogTitel = QStringLiteral("Mittelwert");
    // Here the break is "\r\n", in Prompt it is a bare "\r". Both have to become exactly one line
    // break, so the expected text below contains a single "\n" and no empty line.
    Dialog.DialogText = QStringLiteral("Eingestellt ist : 4\r\nGeben Sie einen Wert ");
    Dialog.DialogWert = QStringLiteral("1");
    QString Titel, Text, Feld;
    bool FokusOK = false;
    EingabeOeffnen([&](TInputDialog* d) {
        Titel = d->windowTitle();
        Text = d->Label1->text();
        Feld = d->Edit1->text();
        FokusOK = d->focusWidget() == d->OKBtn;
        QTest::keyClick(d->OKBtn, Qt::Key_Return);
    });
    EXPECT_EQ(InputDialog(), erstes);
    EXPECT_EQ(Titel, QStringLiteral("Mittelwert"));
    EXPECT_EQ(Text, QStringLiteral("Eingestellt ist : 4\nGeben Sie einen Wert "));
    EXPECT_EQ(Feld, QStringLiteral("1"));
    // Also the second time, although the edit field had the focus last.
    EXPECT_TRUE(FokusOK);
}

// Checks the limit at both entrances: a preset that is too long is cut, and a full field takes no
// further character.
TEST_F(Dialoge, EingabeGibtHoechstens255ZeichenZurueck)
{
    Vorbelegen();
    Dialog.DialogWert = QString(300, QLatin1Char('7'));
    int Laenge = 0;
    EingabeOeffnen([&](TInputDialog* d) {
        Laenge = d->Edit1->text().size();
        QTest::keyClick(d->Edit1, Qt::Key_End);
        // With the cursor at the end an accepted "8" would become the last character. The result
        // made up of sevens alone shows that it was refused.
        QTest::keyClicks(d->Edit1, QStringLiteral("8"));
        QTest::keyClick(d->OKBtn, Qt::Key_Return);
    });
    EXPECT_EQ(Laenge, DialogTextLaenge);
    EXPECT_EQ(Dialog.DialogWert, QString(DialogTextLaenge, QLatin1Char('7')));
}

TEST_F(Dialoge, EingabeFensterUndSteuerelemente)
{
    // A new one, with the caption of the form before any opening.
    TInputDialog Neu;
    TInputDialog* d = &Neu;
    EXPECT_EQ(d->objectName(), QStringLiteral("InputDialog"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Dialog"));
    EXPECT_EQ(d->size(), QSize(320, 158));
    // Equal minimum and maximum sizes mean that the user cannot resize the window, which the fixed
    // pixel positions of the controls below rely on.
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    EXPECT_TRUE(d->font().bold());
    EXPECT_EQ(d->font().pixelSize(), 11);
    // The default button is what makes Enter in the edit field act as OK, as the closing test
    // expects.
    EXPECT_TRUE(d->OKBtn->isDefault());
    EXPECT_FALSE(d->CancelBtn->isDefault());
    struct Element {
        const char* name;
        QWidget* w;
        QRect r;
    };
    const Element Elemente[] = {
        {"Bevel1", d->Bevel1, {8, 8, 300, 106}},
        {"Edit1", d->Edit1, {20, 81, 273, 20}},
        {"OKBtn", d->OKBtn, {24, 122, 78, 27}},
        {"CancelBtn", d->CancelBtn, {219, 122, 78, 27}},
    };
    for (const Element& e : Elemente) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.w->objectName(), QString::fromLatin1(e.name));
        EXPECT_EQ(e.w->geometry(), e.r);
    }
    EXPECT_EQ(d->Label1->objectName(), QStringLiteral("Label1"));
    // Label1 is not in the table above: only its position is fixed here, while its height is
    // covered by the line count of the opening test.
    EXPECT_EQ(d->Label1->pos(), QPoint(20, 20));
    EXPECT_EQ(d->OKBtn->text(), QStringLiteral("OK"));
}

// --- big display -----------------------------------------------------------------------

QColor Hintergrund(const TAnzeigeForm* f)
{
    // The switching state is shown through the Window colour of the label's palette. It is visible
    // only because the label fills its own background, which the layout test checks.
    return f->EntAnzeige->palette().color(QPalette::Window);
}

// Read from the application's palette and not written as a fixed colour, so the comparisons hold
// under whatever style the tests run with.
QColor Knopffarbe()
{
    return QApplication::palette().color(QPalette::Button);
}

// Creating the display also shows it, without blocking, and makes it available through
// AnzeigeForm(). The label covers the whole client area, so its background colour is that of the
// entire window.
TEST_F(Dialoge, GrosseAnzeigeFensterUndBeschriftung)
{
    TAnzeigeForm* f = AnzeigeFormErzeugen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(AnzeigeForm(), f);
    EXPECT_EQ(f->objectName(), QStringLiteral("AnzeigeForm"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->size(), QSize(436, 104));
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    EXPECT_EQ(f->pos(), Bildschirmmitte(f));
    // Left open, it must not keep the program running once the main window is gone.
    EXPECT_FALSE(f->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(f->EntAnzeige->objectName(), QStringLiteral("EntAnzeige"));
    EXPECT_EQ(f->EntAnzeige->geometry(), QRect(0, 0, 436, 104));
    EXPECT_EQ(f->EntAnzeige->text(), QStringLiteral("-----"));
    EXPECT_EQ(f->EntAnzeige->alignment(), Qt::AlignCenter);
    // family() returns the name that was asked for, so this holds even where the font is not
    // installed and another one is drawn.
    EXPECT_EQ(f->EntAnzeige->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(f->EntAnzeige->font().pixelSize(), 96);
    EXPECT_EQ(f->EntAnzeige->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_TRUE(f->EntAnzeige->autoFillBackground());
    EXPECT_EQ(Hintergrund(f), Knopffarbe());
}

// GrosseAnzeigeSchreiben takes the text and the LED state together, and the flag
// GrosseAnzeigeAktiv decides about both: when it is 0, neither text nor colour may change.
TEST_F(Dialoge, GrosseAnzeigeWasDerMesszyklusSchreibt)
{
    struct Fall {
        const char* name;
        bool Aktiv;
        const char* Text;
        bool LED;
        const char* Gezeigt;
        QColor Farbe;
    };
    const Fall Faelle[] = {
        {"distance, switching LED lit", true, "1234 mm", true, "1234 mm", QColor(255, 255, 0)},
        {"distance, switching LED dark", true, "87 mm", false, "87 mm", Knopffarbe()},
        {"blind zone", true, "-----", false, "-----", Knopffarbe()},
        {"flag clear: the display keeps what it had", false, "555 mm", true, "-----", Knopffarbe()},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.name);
        // From the second round on this finds the window already open and puts it back to "-----"
        // and the button colour. The last case therefore expects these starting values, although
        // it passes "555 mm" and a lit LED.
        TAnzeigeForm* f = AnzeigeFormErzeugen();
        Zustand.GrosseAnzeigeAktiv = c.Aktiv ? 1 : 0;
        GrosseAnzeigeSchreiben(QString::fromLatin1(c.Text), c.LED);
        EXPECT_EQ(f->EntAnzeige->text(), QString::fromLatin1(c.Gezeigt));
        EXPECT_EQ(Hintergrund(f), c.Farbe);
    }
}

// Counts by object name and includes hidden windows. AnzeigeForm() knows only one display, so a
// second one left behind would show up only here.
int Anzeigefenster()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("AnzeigeForm"))
            ++n;
    return n;
}

// Destroyed at the program end, the display is gone for good: a tick that still finds the
// flag set writes nowhere, the menu item's focus brings no window up, and the next "Große
// Anzeige" is a new display as new, not one showing what was written meanwhile.
TEST_F(Dialoge, GrosseAnzeigeNachIhremEndeSchreibtNichtsUndKommtNichtWieder)
{
    TAnzeigeForm* f = AnzeigeFormErzeugen();
    // Becomes null by itself when the display is destroyed, whereas f is left dangling after the
    // reset and must not be used again.
    const QPointer<TAnzeigeForm> alt(f);
    Zustand.GrosseAnzeigeAktiv = 1;
    GrosseAnzeigeSchreiben(QStringLiteral("100 mm"), true);
    ASSERT_EQ(f->EntAnzeige->text(), QStringLiteral("100 mm"));

    ZbanzZuruecksetzen();
    EXPECT_TRUE(alt.isNull());
    EXPECT_EQ(AnzeigeForm(), nullptr);
    EXPECT_EQ(Zustand.GrosseAnzeigeAktiv, 0);

    // Set by hand, since the end of the display has just cleared it. Writing must therefore check
    // for an existing display as well as for the flag.
    Zustand.GrosseAnzeigeAktiv = 1;
    GrosseAnzeigeSchreiben(QStringLiteral("200 mm"), true);
    AnzeigeFormFokus();
    EXPECT_EQ(AnzeigeForm(), nullptr);
    EXPECT_EQ(Anzeigefenster(), 0);

    TAnzeigeForm* neu = AnzeigeFormErzeugen();
    EXPECT_EQ(neu->EntAnzeige->text(), QStringLiteral("-----"));
    EXPECT_EQ(Hintergrund(neu), Knopffarbe());
    EXPECT_EQ(Anzeigefenster(), 1);
}

TEST_F(Dialoge, GrosseAnzeigeIhrEndeLoeschtDenMerker)
{
    AnzeigeFormErzeugen();
    Zustand.GrosseAnzeigeAktiv = 1;
    // Deleted directly and not through ZbanzZuruecksetzen, so it has to be the destruction itself
    // that clears the flag and the pointer behind AnzeigeForm().
    delete AnzeigeForm();
    EXPECT_EQ(Zustand.GrosseAnzeigeAktiv, 0);
    EXPECT_EQ(AnzeigeForm(), nullptr);
    // Has no expectation of its own: the test passes if the call returns without touching the
    // deleted window.
    GrosseAnzeigeSchreiben(QStringLiteral("100 mm"), false);
}

// Closing only hides the display, so the old "300 mm" and its yellow background are still in the
// object and have to be reset by the next opening.
TEST_F(Dialoge, GrosseAnzeigeGeschlossenUndWiederGeoeffnet)
{
    TAnzeigeForm* f = AnzeigeFormErzeugen();
    Zustand.GrosseAnzeigeAktiv = 1;
    GrosseAnzeigeSchreiben(QStringLiteral("300 mm"), true);

    EXPECT_TRUE(f->close());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(AnzeigeForm(), f); // hidden, not destroyed
    // The program is told: no more writing, and "Große Anzeige" will show it again.
    EXPECT_EQ(Zustand.GrosseAnzeigeAktiv, 0);

    EXPECT_EQ(AnzeigeFormErzeugen(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->EntAnzeige->text(), QStringLiteral("-----"));
    EXPECT_EQ(Hintergrund(f), Knopffarbe());
}

TEST_F(Dialoge, GrosseAnzeigeDreimalGewaehltBleibtEinFenster)
{
    // The menu item's three uses: open, hold (focus, no more writing), open again.
    TAnzeigeForm* f = AnzeigeFormErzeugen();
    Zustand.GrosseAnzeigeAktiv = 1;
    GrosseAnzeigeSchreiben(QStringLiteral("1200 mm"), false);

    // Holding the value means clearing the flag while the window stays open. The "1300 mm" written
    // next is dropped and "1200 mm" remains readable.
    Zustand.GrosseAnzeigeAktiv = 0;
    AnzeigeFormFokus();
    GrosseAnzeigeSchreiben(QStringLiteral("1300 mm"), false);
    EXPECT_EQ(f->EntAnzeige->text(), QStringLiteral("1200 mm"));
    EXPECT_TRUE(f->isVisible());

    // Opening also resets a display that is already visible: the held "1200 mm" gives way to the
    // dashes until the next write.
    EXPECT_EQ(AnzeigeFormErzeugen(), f);
    Zustand.GrosseAnzeigeAktiv = 1;
    EXPECT_EQ(f->EntAnzeige->text(), QStringLiteral("-----"));
    EXPECT_EQ(Anzeigefenster(), 1);
    GrosseAnzeigeSchreiben(QStringLiteral("1400 mm"), true);
    EXPECT_EQ(f->EntAnzeige->text(), QStringLiteral("1400 mm"));
}

// --- about box ------------------------------------------------------------------------

int OffeneInfofenster()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("AboutBox") && w->isVisible())
            ++n;
    return n;
}

TEST_F(Dialoge, InfoTexteAusBenutzerdatenTypUndVersion)
{
    struct Fall {
        const char* name;
        BenutzerDaten Daten;
        QStringList Erwartet; // I_fa, I_abt, I_name, I_str, I_ort, I_land
    };
    // The records are filled by position, with the town in fourth and the street in fifth place,
    // while the expected texts list the street first. Swapping the two would put "12345
    // Musterstadt" behind "Straße: ". "Land:" is the one label without a blank after the colon.
    const Fall Faelle[] = {
        {"filled record",
         {QStringLiteral("Muster AG"), QStringLiteral("Einkauf"), QStringLiteral("Erika Beispiel"),
          QStringLiteral("12345 Musterstadt"), QStringLiteral("Hauptstraße 1"), QStringLiteral("Deutschland")},
         {QStringLiteral("Firma: Muster AG"), QStringLiteral("Abt: Einkauf"), QStringLiteral("Name: Erika Beispiel"),
          QStringLiteral("Straße: Hauptstraße 1"), QStringLiteral("Ort: 12345 Musterstadt"),
          QStringLiteral("Land:Deutschland")}},
        {"empty record",
         {},
         {QStringLiteral("Firma: "), QStringLiteral("Abt: "), QStringLiteral("Name: "), QStringLiteral("Straße: "),
          QStringLiteral("Ort: "), QStringLiteral("Land:")}},
    };
    Programm.ProgrammVersion = QStringLiteral("V2.32p");
    Programm.ProgrammBuild = QStringLiteral("01/040910");
    TypDaten.SensorBezeichnung = QStringLiteral("UCA 400 PNP+A");
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.name);
        // Has to be set before the box is requested, since its labels are filled from Benutzer,
        // TypDaten and Programm at that moment.
        Benutzer = c.Daten;
        TAboutBox* b = AboutBoxErzeugen();
        const QStringList Gezeigt{b->I_fa->text(),  b->I_abt->text(), b->I_name->text(),
                                  b->I_str->text(), b->I_ort->text(), b->I_land->text()};
        EXPECT_EQ(Gezeigt, c.Erwartet);
        EXPECT_EQ(b->Version->text(), QStringLiteral("Version V2.32p B:01/040910"));
        EXPECT_EQ(b->btxt->text(), QStringLiteral("UCA 400 PNP+A"));
        EXPECT_EQ(b->ProductName->text(), QStringLiteral("Kelvaro für Windows"));
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Infos"));
        EXPECT_FALSE(b->Comments->text().isEmpty());
        b->Button1Click();
        // Destroys the released box before the next record, so b must not be used beyond this
        // line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Dialoge, InfoFensterUndSteuerelemente)
{
    TAboutBox* b = AboutBoxErzeugen();
    EXPECT_EQ(b->size(), QSize(296, 320));
    EXPECT_EQ(b->minimumSize(), b->maximumSize());
    EXPECT_EQ(b->pos(), Bildschirmmitte(b));
    EXPECT_FALSE(b->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(b->Button1->text(), QStringLiteral("OK"));
    EXPECT_EQ(b->ProductName->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    EXPECT_EQ(b->ProductName->font().pixelSize(), 19);
    EXPECT_TRUE(b->ProductName->font().bold());
    EXPECT_EQ(b->ProductName->font().family(), QStringLiteral("Arial Black"));
    EXPECT_TRUE(b->Comments->wordWrap());
    EXPECT_EQ(b->Shape1->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(b->Panel1->frameShadow(), QFrame::Sunken);
    struct Element {
        const char* name;
        QWidget* w;
        // Geometry is relative to the parent, so a right rectangle under the wrong parent would
        // still be misplaced. Comments at (10, 70) in Panel1, which itself lies at (8, 8), appears
        // at (18, 78) in the box.
        QWidget* Eltern;
        QRect r;
    };
    const Element Elemente[] = {
        {"Button1", b->Button1, b, {8, 288, 280, 26}},
        {"Panel1", b->Panel1, b, {8, 8, 280, 272}},
        {"Comments", b->Comments, b->Panel1, {10, 70, 255, 28}},
        {"Shape1", b->Shape1, b->Panel1, {4, 102, 272, 4}},
        {"I_fa", b->I_fa, b->Panel1, {10, 128, 260, 13}},
        {"I_abt", b->I_abt, b->Panel1, {10, 144, 260, 13}},
        {"I_name", b->I_name, b->Panel1, {10, 160, 260, 13}},
        {"I_str", b->I_str, b->Panel1, {10, 176, 260, 13}},
        {"I_ort", b->I_ort, b->Panel1, {10, 192, 260, 13}},
        {"I_land", b->I_land, b->Panel1, {10, 207, 260, 13}},
        {"Shape2", b->Shape2, b->Panel1, {4, 237, 272, 4}},
    };
    for (const Element& e : Elemente) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.w->objectName(), QString::fromLatin1(e.name));
        EXPECT_EQ(e.w->parentWidget(), e.Eltern);
        EXPECT_EQ(e.w->geometry(), e.r);
    }
    EXPECT_EQ(b->Version->pos(), QPoint(10, 34));
    EXPECT_EQ(b->btxt->pos(), QPoint(11, 247));
    // Tests the horizontal bit alone, so whichever vertical alignment is combined with it does not
    // matter.
    EXPECT_TRUE(b->btxt->alignment() & Qt::AlignHCenter);
    // At the top, across the panel, above the version line.
    EXPECT_EQ(b->ProductName->parentWidget(), b->Panel1);
    EXPECT_EQ(b->ProductName->x(), 0);
    EXPECT_EQ(b->ProductName->width(), b->Panel1->width());
    // The height of the heading is not fixed, as it may depend on the font available. It only has
    // to end above the version line, which begins at 34.
    EXPECT_LT(b->ProductName->geometry().bottom(), b->Version->y());
}

// Each way of closing has to release the box in two steps: AboutBox() is null at once, so that the
// next request builds a new box, and the object itself goes with the deferred deletion.
TEST_F(Dialoge, InfoBlockiertNichtUndOKGibtEsFrei)
{
    struct Fall {
        const char* name;
        std::function<void(TAboutBox*)> Schliessen;
    };
    const Fall Faelle[] = {
        {"OK clicked", [](TAboutBox* b) { QTest::mouseClick(b->Button1, Qt::LeftButton); }},
        {"Enter", [](TAboutBox* b) { QTest::keyClick(b->Button1, Qt::Key_Return); }},
        {"Escape", [](TAboutBox* b) { QTest::keyClick(b, Qt::Key_Escape); }},
        {"close box", [](TAboutBox* b) { b->close(); }},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.name);
        TAboutBox* b = AboutBoxErzeugen();
        // Back here while the box is open: it does not block the main window.
        EXPECT_TRUE(b->isVisible());
        EXPECT_FALSE(b->isModal());
        EXPECT_EQ(AboutBox(), b);
        // Watches the object itself, as AboutBox() becoming null would not show whether the closed
        // box was also destroyed.
        QPointer<TAboutBox> Box(b);
        c.Schliessen(b);
        EXPECT_EQ(AboutBox(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Box.isNull());
        EXPECT_EQ(OffeneInfofenster(), 0);
    }
}

// Requesting the box while it is open returns the same window but reads the shared data again, so
// both the sensor name and the company have to be the later ones.
TEST_F(Dialoge, InfoZweimalGewaehltEinFensterMitNeuenTexten)
{
    TypDaten.SensorBezeichnung = QStringLiteral("BS6");
    TAboutBox* erste = AboutBoxErzeugen();
    TypDaten.SensorBezeichnung = QStringLiteral("UDA 250 NPN+S");
    Benutzer.Firma = QStringLiteral("Neu GmbH");
    TAboutBox* zweite = AboutBoxErzeugen();
    EXPECT_EQ(zweite, erste);
    EXPECT_EQ(OffeneInfofenster(), 1);
    EXPECT_EQ(zweite->btxt->text(), QStringLiteral("UDA 250 NPN+S"));
    EXPECT_EQ(zweite->I_fa->text(), QStringLiteral("Firma: Neu GmbH"));

    // One OK ends it; the next "Info" opens a new box.
    QPointer<TAboutBox> Box(zweite);
    QTest::mouseClick(zweite->Button1, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Box.isNull());
    TAboutBox* dritte = AboutBoxErzeugen();
    EXPECT_TRUE(dritte->isVisible());
    EXPECT_EQ(OffeneInfofenster(), 1);
}

} // namespace
