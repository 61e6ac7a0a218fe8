// The register editor: its grid of the 25 register pairs, the single-pair read and write
// with read-back, the editor's own read-all, programming all pairs with a check of each,
// the data-set load into the grid and the grid's printout, and the initial-load prompts.
// Every text here is German in every edition.
#include "Zbwedit.h"

#include "DateTimeText.h"
#include "GraphicControls.h"
#include "Hauptfenster.h"
#include "Listendruck.h"
#include "MessageBox.h"
#include "Numeric.h"
#include "PrinterCanvas.h"
#include "Werkzeugfenster.h"
#include "Programmzustand.h"
#include "Registerpaar.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxDatensatz.h"
#include "kvxLesen.h"
#include "kvxRS232.h"
#include "kvxwrite.h"

#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>

#include <tuple>
#include <utility>

namespace kvx {

// Shared state of the editor: the busy flag that locks the buttons, and one row's typed texts and
// values. ZeileEinlesen fills these and EingabeUebernehmen takes them over, so they hold one row
// at a time.
Editorzustand Editor;

namespace {

// Entered by the constructor and taken out by the destructor; the free functions reach the window
// through it.
TWerteeditor* g_editor = nullptr;

// A grid row is one register pair: one 16-bit register, or two 8-bit registers (the first
// is data byte 1 of the pair's frames). The grid shows all 25 pairs as family N lays them
// out (its layout holds every pair; SK stands in pair 7 as well, and is written from there).
struct Zeile {
    QString Label;      // "SE", "TZ / SK"
    bool Paar = false;
    Registerzelle Erstes;
    Registerzelle Zweites;
    QString Fehlertext; // the step's name in a failed transaction's report: "SE", "TZSK"
};

std::vector<Zeile> ZeilenBilden()
{
    std::vector<Zeile> zeilen;
    for (const Familienpaar& p : RegisterlayoutSuchen(Familie::N)->Paare) {
        const Paarbelegung& b = *p.Belegung;
        Zeile z;
        z.Paar = !b.Wort;
        z.Erstes = b.Byte1.Zelle;
        const QString erstes = QString::fromLatin1(b.Byte1.Zelle.Name);
        if (z.Paar) {
            z.Zweites = b.Byte2.Zelle;
            const QString zweites = QString::fromLatin1(b.Byte2.Zelle.Name);
            z.Label = erstes + QStringLiteral(" / ") + zweites;
            z.Fehlertext = erstes + zweites;
        } else {
            z.Label = z.Fehlertext = erstes;
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

const std::vector<Zeile>& Zeilen()
{
    static const std::vector<Zeile> zeilen = ZeilenBilden();
    return zeilen;
}

constexpr int ZeilenAnzahl = 25;
// The grid's cells in pixels.
constexpr int Zeilenhoehe = 18;
constexpr int Spaltenbreite = 65;
// Has to stay the index of the EZ row in the table: the dummy read and the exclusion from
// programming both go by it.
constexpr int EZZeile = 3;

// The pairs "DUXO prog." writes: all but the type pair and the measured distance.
std::vector<int> ProgrammierteZeilen()
{
    // Gives 23 rows in rising order: 1, 2 and 4 to 24. knDUXOprogClick relies on that order, as it
    // treats row 1 as the start of the sequence and row 24 as its end.
    std::vector<int> z;
    for (int r = 1; r < ZeilenAnzahl; ++r) {
        if (r != EZZeile)
            z.push_back(r);
    }
    return z;
}

// The data bytes of a pair's frame from the image: a word as high and low byte, a pair as
// its two 8-bit registers.
std::pair<std::uint8_t, std::uint8_t> Rahmendaten(int r)
{
    const Zeile& z = Zeilen()[r];
    if (!z.Paar) {
        const std::uint16_t w = Holen(z.Erstes);
        return {static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w & 0xFF)};
    }
    return {Low8(Holen(z.Erstes)), Low8(Holen(z.Zweites))};
}

void AntwortAblegen(int r)
{
    const Zeile& z = Zeilen()[r];
    if (z.Paar) {
        Ablegen(z.Erstes, TA.DatenByte1);
        Ablegen(z.Zweites, TA.DatenByte2);
    } else {
        Ablegen(z.Erstes, static_cast<std::uint16_t>(TA.DatenByte1 * 256 + TA.DatenByte2));
    }
}

// One request/answer of pair r with the given command byte; the status. In demo mode
// nothing goes out and the image answers for the sensor, so nothing of it changes.
std::uint8_t Abfragen(int r, std::uint8_t Befehl)
{
    // TA carries the request and the answer. In demo mode a value just typed is already in the
    // image, so its read-back agrees and the row counts as programmed.
    TA.BefehlByte = Befehl;
    if (Zustand.DemoModus) {
        std::tie(TA.DatenByte1, TA.DatenByte2) = Rahmendaten(r);
        TA.Fehlerstatus = StatusOK;
        return StatusOK;
    }
    WertVonDUXOHolen(TA.BefehlByte, TA.DatenByte1, TA.DatenByte2, TA.Fehlerstatus);
    return TA.Fehlerstatus;
}

void Protokollpaar(const char* memo, const char* datei)
{
    // Does nothing outside debug mode. The two texts differ because one goes to the debug memo and
    // the other to the log.
    if (!Zustand.DebugModus)
        return;
    DebugMemoZeile(QString::fromUtf8(memo));
    ProtokollZeile(QString::fromUtf8(datei));
}

// A typed cell: blanks around it are ignored; the text must be hexadecimal digits whose
// value fits the register (a word up to FFFF, an 8-bit register up to FF).
bool HexZulaessig(const QString& text, std::uint16_t grenze)
{
    // The pattern has to come before the conversion: toULongLong with base 16 would also take a
    // prefix such as 0x or a plus sign. An empty cell fails here too.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]+$"));
    if (!hex.match(text).hasMatch())
        return false;
    bool ok = false;
    const qulonglong w = text.toULongLong(&ok, 16);
    // ok is false when the digits exceed 64 bits. In a two-register row 1FF is 511 and too large
    // for 255, while 00FF passes, since the value counts and not the number of digits.
    return ok && w <= grenze;
}

// The busy flag for the length of one operation.
class Beschaeftigt {
public:
    // The flag is a plain 0 or 1 and not a counter: the end of an inner holder would free the
    // editor while the outer operation still runs. Functions called within an operation must
    // therefore not create a second one.
    Beschaeftigt() { Editor.EditorBeschaeftigt = 1; }
    ~Beschaeftigt() { Editor.EditorBeschaeftigt = 0; }
    // A copy would clear the flag at its own end, before the operation is over.
    Beschaeftigt(const Beschaeftigt&) = delete;
    Beschaeftigt& operator=(const Beschaeftigt&) = delete;
};

} // namespace

// --- window ------------------------------------------------------------------------------

TWerteeditor::TWerteeditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Werteeditor"));
    setWindowTitle(QStringLiteral("Werteeditor"));
    resize(341, 530);

    EditorFeld = new QTableWidget(ZeilenAnzahl, 3, this);
    EditorFeld->setObjectName(QStringLiteral("EditorFeld"));
    EditorFeld->horizontalHeader()->hide();
    EditorFeld->verticalHeader()->hide();
    EditorFeld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditorFeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditorFeld->setSelectionMode(QAbstractItemView::ContiguousSelection);
    EditorFeld->setEditTriggers(QAbstractItemView::AllEditTriggers);
    QFont rasterSchrift(QStringLiteral("Arial"));
    rasterSchrift.setPixelSize(13);
    EditorFeld->setFont(rasterSchrift);
    // The selected cell stays white, as the grid showed it; its colour shows once it is left.
    QPalette p = EditorFeld->palette();
    p.setColor(QPalette::Highlight, Qt::white);
    p.setColor(QPalette::HighlightedText, Qt::black);
    EditorFeld->setPalette(p);
    // The rows keep their 18 pixels whatever the system font: the hidden row header would
    // hold each row to the line height of that font and push the last rows out of the grid.
    QHeaderView* zeilen = EditorFeld->verticalHeader();
    zeilen->setMinimumSectionSize(Zeilenhoehe);
    zeilen->setSectionResizeMode(QHeaderView::Fixed);
    for (int s = 0; s < 3; ++s)
        EditorFeld->setColumnWidth(s, Spaltenbreite);
    for (int r = 0; r < ZeilenAnzahl; ++r) {
        EditorFeld->setRowHeight(r, Zeilenhoehe);
        for (int s = 0; s < 3; ++s) {
            auto* item = new QTableWidgetItem;
            item->setForeground(Qt::black);
            item->setBackground(Zellfarbe::Weiss);
            if (s == 0)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            EditorFeld->setItem(r, s, item);
        }
    }
    // All rows and columns inside the frame, as the style draws it.
    const int rand = 2 * EditorFeld->frameWidth();
    EditorFeld->setGeometry(8, 8, 3 * Spaltenbreite + rand, ZeilenAnzahl * Zeilenhoehe + rand);
    EditorFeld->setCurrentCell(0, 1);

    auto knopf = [this](const char* name, const char* text, QWidget* eltern, const QRect& r) {
        auto* b = new QPushButton(QString::fromUtf8(text), eltern);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setGeometry(r);
        return b;
    };
    auto flaeche = [this](const char* name, const QColor& farbe, const QRect& r) {
        auto* f = new QFrame(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setAutoFillBackground(true);
        QPalette fp = f->palette();
        fp.setColor(QPalette::Window, farbe);
        f->setPalette(fp);
        f->setGeometry(r);
        return f;
    };

    const int x = 215;
    const int b = 113;
    Shape1 = flaeche("Shape1", Zellfarbe::Lime, QRect(x - 4, 4, b + 8, 33));
    knDUXOtyp = knopf("knDUXOtyp", "DUXO auslesen", this, QRect(x, 8, b, 25));
    Shape2 = flaeche("Shape2", Zellfarbe::Rot, QRect(x - 4, 44, b + 8, 33));
    knDUXOprog = knopf("knDUXOprog", "DUXO prog.", this, QRect(x, 48, b, 25));
    knDiskRead = knopf("knDiskRead", "Datei öffnen", this, QRect(x, 96, b, 25));
    knPrint = knopf("knPrint", "Drucken", this, QRect(x, 128, b, 25));

    GroupBox1 = new QGroupBox(QStringLiteral(" WERTE "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setAutoFillBackground(true);
    QPalette gp = GroupBox1->palette();
    gp.setColor(QPalette::Window, QColor(255, 255, 0));
    GroupBox1->setPalette(gp);
    GroupBox1->setGeometry(x, 172, b, 92);
    Button2 = knopf("Button2", "READ", GroupBox1, QRect(8, 22, b - 16, 25));
    Button1 = knopf("Button1", "PROG", GroupBox1, QRect(8, 56, b - 16, 25));

    kntimer = knopf("kntimer", "Timer aus", this, QRect(x, 284, b, 25));
    knEnde = knopf("knEnde", "ENDE", this, QRect(x, 435, b, 25));

    Hinweispanel = new QFrame(this);
    Hinweispanel->setObjectName(QStringLiteral("Hinweispanel"));
    Hinweispanel->setFrameShape(QFrame::Panel);
    Hinweispanel->setGeometry(20, 200, 300, 60);
    HinweisText = new QLabel(Hinweispanel);
    HinweisText->setObjectName(QStringLiteral("HinweisText"));
    HinweisText->setAlignment(Qt::AlignCenter);
    HinweisText->setAutoFillBackground(true);
    QFont hinweisSchrift(QStringLiteral("Arial"));
    hinweisSchrift.setPixelSize(20);
    HinweisText->setFont(hinweisSchrift);
    HinweisText->setGeometry(2, 2, 296, 56);
    Hinweispanel->hide();

    Beschriften();

    connect(knDUXOtyp, &QPushButton::clicked, this, &TWerteeditor::knDUXOtypClick);
    connect(knDUXOprog, &QPushButton::clicked, this, &TWerteeditor::knDUXOprogClick);
    connect(knDiskRead, &QPushButton::clicked, this, &TWerteeditor::knDiskReadClick);
    connect(knPrint, &QPushButton::clicked, this, &TWerteeditor::knPrintClick);
    connect(Button1, &QPushButton::clicked, this, &TWerteeditor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TWerteeditor::Button2Click);
    connect(kntimer, &QPushButton::clicked, this, &TWerteeditor::kntimerClick);
    connect(knEnde, &QPushButton::clicked, this, &TWerteeditor::knEndeClick);

    g_editor = this;
    platform::stackGraphicControlsBelow(this);
}

TWerteeditor::~TWerteeditor()
{
    // If another editor has been created since, it is the one entered, and the end of this one
    // must not sign it off.
    if (g_editor == this) {
        g_editor = nullptr;
        // Gone is closed: the polling cycle has nothing to refresh.
        Zustand.EditorAktiv = 0;
    }
}

TWerteeditor* Werteeditor()
{
    return g_editor;
}

QColor TWerteeditor::Farbe(int zeile, int spalte) const
{
    // Outside the grid item() gives null; the answer is then an invalid colour, and in Text() an
    // empty string.
    const QTableWidgetItem* i = EditorFeld->item(zeile, spalte);
    return i ? i->background().color() : QColor();
}

QString TWerteeditor::Text(int zeile, int spalte) const
{
    const QTableWidgetItem* i = EditorFeld->item(zeile, spalte);
    return i ? i->text() : QString();
}

void TWerteeditor::ZelleSetzen(int zeile, int spalte, const QString& text, const QColor& farbe)
{
    // Row and column have to lie inside the grid. Text and colour are set together, so a new value
    // does not keep the colour of an old result.
    QTableWidgetItem* i = EditorFeld->item(zeile, spalte);
    i->setText(text);
    i->setBackground(farbe);
}

void TWerteeditor::Faerben(int zeile, int spalte, const QColor& farbe)
{
    EditorFeld->item(zeile, spalte)->setBackground(farbe);
}

void TWerteeditor::Beschriften()
{
    for (int r = 0; r < ZeilenAnzahl; ++r)
        EditorFeld->item(r, 0)->setText(Zeilen()[r].Label);
}

void TWerteeditor::Hinweis(const QString& text, const QColor& farbe)
{
    // The panel stays up until some caller hides it; a second call replaces text and colour in
    // place.
    HinweisText->setText(text);
    QPalette p = HinweisText->palette();
    p.setColor(QPalette::Window, farbe);
    HinweisText->setPalette(p);
    Hinweispanel->show();
    Hinweispanel->raise();
}

void TWerteeditor::FormShow()
{
    // Runs at every show event, unlike the first read, and removes a note left from an earlier
    // operation.
    Hinweispanel->hide();
    EditorFeld->viewport()->update();
    Timer1Schalten(false);
    resize(341, 530);
    werkzeug::BildschirmMitte(this);
}

void TWerteeditor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
    // The first read starts once the window stands, as its activation did; the window
    // manager's later activations do not start it again.
    if (!m_erstesLesenGelaufen) {
        // Set before the call is queued, so a second show event cannot queue another read.
        m_erstesLesenGelaufen = true;
        // A delay of 0 lets the current event finish first. With this as context the call is
        // dropped if the editor is destroyed before it runs.
        QTimer::singleShot(0, this, &TWerteeditor::FormActivate);
    }
}

void TWerteeditor::FormActivate()
{
    Protokollpaar("---- Erstes Lesen ----", "kvxEdit : erstes Lesen");
    ErstesLesen();
}

void TWerteeditor::ErstesLesen()
{
    Timer1Schalten(false);
    // Tells the rest of the program that the editor is open; Beenden, the destructor and
    // ZbweditZuruecksetzen take it back.
    Zustand.EditorAktiv = 1;
    Beschriften();
    // The prompt comes before the first frame, so the new device can be connected before it is
    // addressed.
    if (Zustand.UrladeModus)
        UrladeHinweisZeigen(Urladehinweis::DUXO);
    // Held up to the grid's display: a button pressed during its wait would be overwritten.
    const Beschaeftigt b;
    // true because the busy flag is already held; with false the call would return at once and
    // nothing would be read.
    SensorAuslesen(true);
    WerteAnzeigen();
    EditorFeld->viewport()->update();
}

void TWerteeditor::Beenden(const char* memo, const char* datei)
{
    Protokollpaar(memo, datei);
    // Signed off before the dialog ends, so whoever continues after done() finds the editor
    // inactive.
    Zustand.EditorAktiv = 0;
    done(QDialog::Accepted);
}

void TWerteeditor::knEndeClick()
{
    // Closing is refused during an operation, which goes on writing to the grid and the note after
    // its waits.
    if (Editor.EditorBeschaeftigt)
        return;
    Beenden("---- Debug Ende Klick----", "kvxEdit : Debug Ende Klick");
}

void TWerteeditor::FormClose()
{
    if (Editor.EditorBeschaeftigt)
        return;
    Beenden("---- Debug Ende ----", "kvxEdit : Debug Ende Form Close");
}

// Escape, and the close box by way of QDialog's close handling: during an operation the
// window stays.
void TWerteeditor::reject()
{
    FormClose();
}

void TWerteeditor::kntimerClick()
{
    if (Editor.EditorBeschaeftigt)
        return;
    Timer1Schalten(false);
}

// --- display and reading -------------------------------------------------------------------

void TWerteeditor::WerteAnzeigen()
{
    Timer1Schalten(false);
    Hinweis(QStringLiteral("Werte anzeigen"), Zellfarbe::Lime);
    Warte(500);
    Beschriften();
    for (int r = 0; r < ZeilenAnzahl; ++r) {
        const Zeile& z = Zeilen()[r];
        ZelleSetzen(r, 1, HexText(Holen(z.Erstes)), Zellfarbe::Weiss);
        if (z.Paar)
            ZelleSetzen(r, 2, HexText(Holen(z.Zweites)), Zellfarbe::Weiss);
        else
            Faerben(r, 2, Zellfarbe::Weiss);
    }
    Hinweispanel->hide();
}

void WerteAnzeigen()
{
    TWerteeditor* e = Werteeditor();
    // For callers outside the editor's own operations: the request is dropped when there is no
    // editor or one is busy. Inside the class the same name means the member, which has to be used
    // there because the flag is already set.
    if (!e || Editor.EditorBeschaeftigt)
        return;
    const Beschaeftigt b;
    e->WerteAnzeigen();
}

void TWerteeditor::EK_DUMMY()
{
    // The flag is still set on return, so the caller has to release it, by a Beschaeftigt object
    // or, as SensorAuslesen does, directly.
    Editor.EditorBeschaeftigt = 1;
    Timer1Schalten(false);
    // A single read of pair 3 with the closing command, outside any sequence. It changes EZ alone,
    // so it can come between writing a pair and reading it back without touching the values to be
    // compared.
    const std::uint8_t status = Abfragen(EZZeile, BefehlLesenLetzter + EZZeile);
    if (status == StatusOK)
        AntwortAblegen(EZZeile);
    else
        DispError(status, QStringLiteral("EZ"));
    ProtokollZeile(QStringLiteral("kvxWedit: >> EK_DUMMY"));
}

void TWerteeditor::SensorAuslesen(bool ImLauf)
{
    if (!ImLauf && Editor.EditorBeschaeftigt)
        return;
    Editor.EditorBeschaeftigt = 1;
    Hinweis(QStringLiteral("Sensor wird ausgelesen"), Zellfarbe::Lime);
    m_gelesen.fill(false);

    EK_DUMMY();
    Warte(1000);
    // One sequence: every read announces another but the last, pair 24.
    for (int r = 0; r < ZeilenAnzahl; ++r) {
        const auto befehl = static_cast<std::uint8_t>((r < ZeilenAnzahl - 1 ? BefehlLesenWeiter : BefehlLesenLetzter) + r);
        const std::uint8_t status = Abfragen(r, befehl);
        if (status == StatusOK) {
            AntwortAblegen(r);
            m_gelesen[static_cast<std::size_t>(r)] = true;
        } else if (!Zustand.UrladeModus) {
            // A new sensor in initial-load mode answers little; only the dummy read says so.
            DispError(status, Zeilen()[r].Fehlertext);
        }
        if (r == 0)
            Warte(700);
    }

    Hinweispanel->hide();
    if (!ImLauf)
        Editor.EditorBeschaeftigt = 0;
}

void TWerteeditor::knDUXOtypClick()
{
    if (Editor.EditorBeschaeftigt)
        return;
    Protokollpaar("---- Werte Lesen ----", "kvxEdit : Werte Lesen");
    const Beschaeftigt b;
    Timer1Schalten(false);
    // Reading fills the image and the display then copies it into the grid, so typed values that
    // were not programmed are replaced.
    SensorAuslesen(true);
    WerteAnzeigen();
    EditorFeld->viewport()->update();
}

void TWerteeditor::ZeileLesen(int r)
{
    const std::uint8_t status = Abfragen(r, static_cast<std::uint8_t>(BefehlLesenLetzter + r));
    if (status != StatusOK) {
        DispError(status, Zeilen()[r].Fehlertext);
        return;
    }
    AntwortAblegen(r);
    const Zeile& z = Zeilen()[r];
    ZelleSetzen(r, 1, HexText(Holen(z.Erstes)), Zellfarbe::Aqua);
    if (z.Paar)
        ZelleSetzen(r, 2, HexText(Holen(z.Zweites)), Zellfarbe::Aqua);
}

// Common frame of READ and PROG: takes the busy flag, stops the timer and runs the given step on
// the selected row. currentRow() is -1 when no cell is current; the step then gets row 0.
void TWerteeditor::AktuelleZeile(void (TWerteeditor::*Schritt)(int))
{
    if (Editor.EditorBeschaeftigt)
        return;
    const Beschaeftigt b;
    Timer1Schalten(false);
    (this->*Schritt)(std::max(0, EditorFeld->currentRow()));
    EditorFeld->viewport()->update();
}

void TWerteeditor::Button2Click()
{
    AktuelleZeile(&TWerteeditor::ZeileLesen);
}

// --- programming ---------------------------------------------------------------------------

bool TWerteeditor::ZeileEinlesen(int r, QStringList& fehler)
{
    const Zeile& z = Zeilen()[r];
    const std::uint16_t grenze = z.Paar ? 0xFF : 0xFFFF;
    bool gut = true;
    auto einlesen = [&](int spalte, QString& puffer, std::uint16_t& wert) {
        const QString getippt = Text(r, spalte);
        puffer = getippt.trimmed();
        if (!HexZulaessig(puffer, grenze)) {
            // Nothing of the row goes out; the cell keeps what was typed.
            Faerben(r, spalte, Zellfarbe::Rot);
            fehler << QStringLiteral("%1%2: \"%3\"")
                          .arg(z.Label,
                               z.Paar ? QStringLiteral(", Spalte %1").arg(spalte) : QString(), getippt);
            gut = false;
            return;
        }
        wert = HexWert(puffer);
    };
    einlesen(1, Editor.Text1, Editor.Wert1);
    if (z.Paar)
        einlesen(2, Editor.Text2, Editor.Wert2);
    return gut;
}

namespace {

void EingabeFehlerMelden(const QStringList& fehler)
{
    // Takes the whole list, so many wrong cells still give a single message, one line for each.
    Meldung(QStringLiteral("Keine gültige Hexadezimalzahl, es wurde nichts programmiert:\r") + fehler.join(QLatin1Char('\r'))
                + QStringLiteral("\rErlaubt sind 0 bis FFFF, in Zeilen mit zwei Registern je 0 bis FF."),
            1, 4);
}

} // namespace

void TWerteeditor::EingabeUebernehmen(int r)
{
    const Zeile& z = Zeilen()[r];
    Ablegen(z.Erstes, Editor.Wert1);
    SollAblegen(z.Erstes, Editor.Wert1);
    if (z.Paar) {
        Ablegen(z.Zweites, Editor.Wert2);
        SollAblegen(z.Zweites, Editor.Wert2);
    }
}

void TWerteeditor::ZeileProgrammieren(int r)
{
    if (r == EZZeile)
        return;
    if (r == 0) {
        // The type pair is written only to load a new sensor.
        if (!Zustand.UrladeModus)
            return;
        Protokollpaar("---- Werte Programmieren ----", "kvxEdit : Werte Programmieren");
    }
    QStringList fehler;
    if (!ZeileEinlesen(r, fehler)) {
        EingabeFehlerMelden(fehler);
        return;
    }
    EingabeUebernehmen(r);
    const auto [d1, d2] = Rahmendaten(r);
    BefehlSenden(static_cast<std::uint8_t>(BefehlSchreibenLetzter + r), d1, d2);
    Warte(1000);
    EK_DUMMY();
    Warte(1000);

    const std::uint8_t status = Abfragen(r, static_cast<std::uint8_t>(BefehlLesenLetzter + r));
    const bool gelesen = status == StatusOK;
    if (gelesen)
        AntwortAblegen(r);
    else
        DispError(status, Zeilen()[r].Fehlertext);

    // A read-back that failed confirms nothing: the cell shows what was typed, in red.
    const Zeile& z = Zeilen()[r];
    auto ergebnis = [&](int spalte, const Registerzelle& reg, const QString& getippt) {
        if (gelesen && Holen(reg) == SollHolen(reg))
            ZelleSetzen(r, spalte, HexText(Holen(reg)), Zellfarbe::Lime);
        else
            ZelleSetzen(r, spalte, getippt, Zellfarbe::Rot);
    };
    ergebnis(1, z.Erstes, Editor.Text1);
    if (z.Paar)
        ergebnis(2, z.Zweites, Editor.Text2);
}

void TWerteeditor::Button1Click()
{
    AktuelleZeile(&TWerteeditor::ZeileProgrammieren);
}

std::vector<int> TWerteeditor::AbweichendePaare(const std::vector<int>& zeilen) const
{
    // The pairs a sensor of family S (0 to 16) or A (0 to 19) does not have are sent like the
    // others, but it answers no read of them: they are no mismatch.
    const int letztesPaar =
        TypDaten.SensorFamilie == Familie::Keine ? ZeilenAnzahl - 1 : LetztesPaar(TypDaten.SensorFamilie);
    std::vector<int> ab;
    for (const int r : zeilen) {
        if (r > letztesPaar)
            continue;
        const Zeile& z = Zeilen()[r];
        const bool gleich = m_gelesen[static_cast<std::size_t>(r)] && Holen(z.Erstes) == SollHolen(z.Erstes)
                            && (!z.Paar || Holen(z.Zweites) == SollHolen(z.Zweites));
        if (!gleich)
            ab.push_back(r);
    }
    return ab;
}

void TWerteeditor::knDUXOprogClick()
{
    if (Editor.EditorBeschaeftigt)
        return;
    const Beschaeftigt b;
    Timer1Schalten(false);

    // Every typed value is checked before the first frame: the sensor gets all pairs or none.
    struct Eingabe {
        QString Text1, Text2;
        std::uint16_t Wert1 = 0, Wert2 = 0;
    };
    const std::vector<int> zeilen = ProgrammierteZeilen();
    std::array<Eingabe, ZeilenAnzahl> eingaben;
    QStringList fehler;
    bool gut = true;
    for (const int r : zeilen) {
        gut = ZeileEinlesen(r, fehler) && gut;
        eingaben[static_cast<std::size_t>(r)] = {Editor.Text1, Editor.Text2, Editor.Wert1, Editor.Wert2};
    }
    if (!gut) {
        EingabeFehlerMelden(fehler);
        EditorFeld->viewport()->update();
        return;
    }

    Hinweis(QStringLiteral("Sensor wird programmiert"), Zellfarbe::Rot);
    Warte(500);
    for (const int r : zeilen) {
        const Eingabe& e = eingaben[static_cast<std::size_t>(r)];
        Editor.Text1 = e.Text1;
        Editor.Text2 = e.Text2;
        Editor.Wert1 = e.Wert1;
        Editor.Wert2 = e.Wert2;
        EingabeUebernehmen(r);
        const auto [d1, d2] = Rahmendaten(r);
        const bool letzter = r == ZeilenAnzahl - 1;
        BefehlSenden(static_cast<std::uint8_t>((letzter ? BefehlSchreibenLetzter : BefehlSchreibenWeiter) + r), d1,
                     d2);
        ZelleSetzen(r, 1, e.Text1, Zellfarbe::Gelb);
        if (Zeilen()[r].Paar)
            ZelleSetzen(r, 2, e.Text2, Zellfarbe::Gelb);
        // The sensor needs longer to take the first frame of a sequence than the others.
        if (r == 1)
            Warte(700);
        else if (!letzter)
            Warte(20);
    }

    HinweisText->setText(QStringLiteral("Kontrolle"));
    Warte(1000);
    EK_DUMMY();
    Warte(1000);
    SensorAuslesen(true);

    // Each pair on its own: differences of two pairs must not cancel out.
    const std::vector<int> abweichend = AbweichendePaare(zeilen);
    if (!abweichend.empty()) {
        QStringList liste;
        for (const int r : abweichend) {
            const Zeile& z = Zeilen()[r];
            const bool gelesen = m_gelesen[static_cast<std::size_t>(r)];
            auto markieren = [&](int spalte, const Registerzelle& reg) {
                if (!gelesen || Holen(reg) != SollHolen(reg))
                    Faerben(r, spalte, Zellfarbe::Rot);
            };
            markieren(1, z.Erstes);
            if (z.Paar)
                markieren(2, z.Zweites);
            const auto soll = [&] {
                QString t = HexText(SollHolen(z.Erstes));
                if (z.Paar)
                    t += QStringLiteral(" / ") + HexText(SollHolen(z.Zweites));
                return t;
            }();
            if (!gelesen) {
                liste << QStringLiteral("%1 (Paar %2): nicht zurückgelesen").arg(z.Label).arg(r);
            } else {
                QString ist = HexText(Holen(z.Erstes));
                if (z.Paar)
                    ist += QStringLiteral(" / ") + HexText(Holen(z.Zweites));
                liste << QStringLiteral("%1 (Paar %2): gesendet %3, gelesen %4")
                             .arg(z.Label)
                             .arg(r)
                             .arg(soll, ist);
            }
        }
        Hinweis(QStringLiteral("Programmierfehler"), Zellfarbe::Rot);
        Warte(4000);
        Meldung(QStringLiteral("Programmierfehler bei:\r") + liste.join(QLatin1Char('\r')), 1, 4);
    } else {
        WerteAnzeigen();
    }

    Hinweispanel->hide();
    EditorFeld->viewport()->update();
}

// --- data set and printout ---------------------------------------------------------------

void TWerteeditor::knDiskReadClick()
{
    if (Editor.EditorBeschaeftigt)
        return;
    const Beschaeftigt b;
    // The loaded values go to the sensor only by "DUXO prog." or "PROG".
    if (EditorDatensatzLesen())
        WerteAnzeigen();
    EditorFeld->viewport()->update();
}

void TWerteeditor::knPrintClick()
{
    if (Editor.EditorBeschaeftigt)
        return;
    const Beschaeftigt b;
    if (!WEDPrintDialog.execute(this, QStringLiteral("Werteeditor")))
        return;

    Listendruck d(platform::printer());
    if (!d.beginnen())
        return;
    d.zeile(QStringLiteral("Kelvaro für Windows / QHT Version  Ausdruck der Register"));
    d.zeile(QString(74, QLatin1Char('-')));
    d.leerzeilen();
    d.zeile(QStringLiteral("Version: ") + ProgrammVersion + QStringLiteral("/ Typ: ") + TypDaten.SensorBestellnummer
            + QStringLiteral(" B:") + ProgrammBuild);
    d.leerzeilen();
    d.zeile(QStringLiteral("Typ: ") + TypDaten.SensorBezeichnung);
    d.zeile(QStringLiteral("Gedruckt: ") + platform::shortDateNow());
    d.leerzeilen();
    for (int r = 0; r < ZeilenAnzahl; ++r)
        d.zeile({{0, Text(r, 0)}, {500, Text(r, 1)}, {600, Text(r, 2)}});
    d.beenden();
}

// --- initial load ----------------------------------------------------------------------------

void UrladeHinweisZeigen(Urladehinweis hinweis)
{
    // The two prompts differ only in the device to be connected, a sensor or a DUXO; the editor's
    // first read uses the latter.
    platform::MessageBoxRequest box;
    box.caption = QGuiApplication::applicationDisplayName();
    box.text = hinweis == Urladehinweis::Sensor
                   ? QStringLiteral("Urlade Modus\rNeuen Sensor anschließen\rOK drücken")
                   : QStringLiteral("Urlade Modus\rNeuen DUXO anschließen\rOK drücken");
    box.icon = platform::MsgIcon::None;
    box.buttons = platform::MsgButtons::Ok;
    platform::showMessageBox(box);
}

void ZbweditZuruecksetzen()
{
    // Deleting null does nothing, so this also works without an editor. The shared state is reset
    // after the window is gone and is then as at program start, with the busy flag included in the
    // reset.
    delete g_editor;
    g_editor = nullptr;
    Editor = Editorzustand{};
    Zustand.EditorAktiv = 0;
}

} // namespace kvx
