// The value table and the value printout.
#include "Zbwerte.h"

#include "DateTimeText.h"
#include "EventPump.h"
#include "GraphicControls.h"
#include "Hauptfenster.h"
#include "Listendruck.h"
#include "Numeric.h"
#include "PrintDialog.h"
#include "PrinterCanvas.h"
#include "Programmzustand.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxDatei.h"
#include "kvxLesen.h"
#include "kvxRS232.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace kvx {

namespace {

// The guarded pointer turns null by itself when the form is destroyed, so werteform() and
// ZbwerteZuruecksetzen() can't meet a dangling pointer, whoever deletes the form.
QPointer<Twerteform> g_werteform;

constexpr int Breite = 600;
constexpr int Hoehe = 450;
constexpr int LeistenHoehe = 28;
constexpr int ReiterHoehe = 22;
// The tool bar (28) and the tab bar (22) stand above the pages, so a page starts at 50 and keeps
// 450 - 50 = 400 pixels of height.
constexpr int SeitenOben = LeistenHoehe + ReiterHoehe;
constexpr int SeitenHoehe = Hoehe - SeitenOben;

// Translates for the free functions here, which have no tr() of their own. The context must stay
// the one used in the QT_TRANSLATE_NOOP marks, else the lookup fails and the German source text
// appears.
QString T(const char* text)
{
    return QCoreApplication::translate("kvx::Twerteform", text);
}

// The parent owns the new widget and deletes it with itself, so the members that point to such
// widgets need no delete.
template <class W>
W* Neu(QWidget* eltern, const char* name)
{
    auto* w = new W(eltern);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The value lines 1 to 9: a name, padded so that the colons of every line stand one above
// the other after the longest name, and the value column.
const char* const WertNamen[] = {
    QT_TRANSLATE_NOOP("kvx::Twerteform", "Anfang Schaltbereich"),
    QT_TRANSLATE_NOOP("kvx::Twerteform", "Ende Schaltbereich"),
    QT_TRANSLATE_NOOP("kvx::Twerteform", "Blindzone"),
    QT_TRANSLATE_NOOP("kvx::Twerteform", "Erfassungsbereich Ende"),
    QT_TRANSLATE_NOOP("kvx::Twerteform", "Schalthysterese"),
    QT_TRANSLATE_NOOP("kvx::Twerteform", "Mittelwert"),
    QT_TRANSLATE_NOOP("kvx::Twerteform", "Empfänger Dämpfung"),
    QT_TRANSLATE_NOOP("kvx::Twerteform", "Anfang Analogbereich"),
    QT_TRANSLATE_NOOP("kvx::Twerteform", "Ende Analogbereich"),
};

// Names, each padded with blanks to one width: the longest name and one blank.
QStringList Gleichbreit(std::initializer_list<QString> namen)
{
    // The width is taken from the translated names, so it changes with the language. In German the
    // longest of the address names is "Straße:" with 7 characters, so each of them is padded to 8.
    qsizetype breite = 0;
    for (const QString& n : namen)
        breite = std::max(breite, n.size() + 1);
    QStringList z;
    for (const QString& n : namen)
        z << n.leftJustified(breite);
    return z;
}

// Both literals arrive untranslated and marked with QT_TRANSLATE_NOOP at the call; only the chosen
// one is looked up.
QString Wahl(bool an, const char* ja, const char* nein)
{
    return T(an ? ja : nein);
}

using Registereintrag = std::pair<const char*, std::uint16_t>;

QString Registerzeile(std::initializer_list<Registereintrag> eintraege)
{
    QStringList z;
    for (const auto& [name, wert] : eintraege)
        z << QLatin1String(name) + QLatin1Char(':') + HexText(wert);
    return z.join(QLatin1Char(' '));
}

// The lines of WerteFeld, from the display values, the option flags and the register
// image as they are now.
QStringList WerteZeilen()
{
    // These are references to the global state, not copies: the lines show what it holds at the
    // moment of the call.
    const AnzeigeWerte& a = Anzeige;
    const Optionsflags& o = Optionen;
    const SensorRegister& r = Reg;
    const QString mm = QStringLiteral("mm");
    const QString ohne = QStringLiteral("  ");
    // The entries stand in the order of WertNamen, because the loop below pairs name and value by
    // index. A name added there needs its value here at the same place, else the loop reads past
    // the end of this array. Values without a unit carry two blanks.
    const std::pair<std::uint16_t, QString> werte[] = {
        {a.SAWert, mm},          {a.SEWert, mm}, {a.BereichAnfangMM, mm},
        {a.BereichEndeMM, mm},   {a.HYWert, mm}, {r.MW, ohne},
        {a.Daempfung, ohne},     {a.AAWert, mm}, {a.AEWert, mm},
    };
    QStringList namen;
    for (const char* n : WertNamen)
        namen << T(n);
    // Measured after translation, so the colons line up in each language. In German
    // "Erfassungsbereich Ende" is the longest with 22 characters: names are padded to 23, and the
    // colon stands in column 24.
    qsizetype breite = 0;
    for (const QString& n : namen)
        breite = std::max(breite, n.size() + 1);

    QStringList z;
    for (int i = 0; i < namen.size(); ++i)
        z << namen[i].leftJustified(breite) + QStringLiteral(": ")
                 + ZahlMitEinheit(werte[i].first, werte[i].second);

    // The heading of the options in the middle of a line of 69, four blanks either side.
    const QString maske = T(QT_TRANSLATE_NOOP("kvx::Twerteform", "Funktionsmaske"));
    // The dashes fill what the caption and its eight blanks leave of 69. "Funktionsmaske" has 14
    // characters, so 47 dashes remain, 23 on the left and 24 on the right: an odd one goes to the
    // right. The minimum of 2 keeps one dash on either side of a very long caption, and the line
    // then grows beyond 69.
    const qsizetype striche = std::max<qsizetype>(2, 69 - 8 - maske.size());
    z << QString(striche / 2, QLatin1Char('-')) + QStringLiteral("    ") + maske + QStringLiteral("    ")
             + QString(striche - striche / 2, QLatin1Char('-'));

    // The output ranges are the same in every edition.
    z << (o.Spannungsausgang ? QStringLiteral("0 .. 10 V ")
                             : o.Strom4bis20mA ? QStringLiteral("4 .. 20 mA") : QStringLiteral("0 .. 20 mA"));
    z << Wahl(o.SchaltfrequenzSchnell, QT_TRANSLATE_NOOP("kvx::Twerteform", "schnelle Schaltfrequenz"),
              QT_TRANSLATE_NOOP("kvx::Twerteform", "normale Schaltfrequenz"));
    z << Wahl(o.KennlinieFallend, QT_TRANSLATE_NOOP("kvx::Twerteform", "Fallende  Kennlinie"),
              QT_TRANSLATE_NOOP("kvx::Twerteform", "Steigende Kennlinie"));
    z << Wahl(o.AnalogProgrammierbar, QT_TRANSLATE_NOOP("kvx::Twerteform", "Analog Kennlinie programmierbar"),
              QT_TRANSLATE_NOOP("kvx::Twerteform", "Analog Kennlinie einstellbar mit Poti"));
    z << Wahl(o.AusgangGespeichert, QT_TRANSLATE_NOOP("kvx::Twerteform", "Schaltzustand gespeichert"),
              QT_TRANSLATE_NOOP("kvx::Twerteform", "Schaltzustand nicht gespeichert"));
    z << Wahl(o.SchaltpunkteProgrammierbar, QT_TRANSLATE_NOOP("kvx::Twerteform", "Schaltpunkte programmierbar"),
              QT_TRANSLATE_NOOP("kvx::Twerteform", "Schaltpunkte einstellbar mit Potis"));
    z << Wahl(o.Schliesser, QT_TRANSLATE_NOOP("kvx::Twerteform", "Ausgangsfunktion : Schliesser"),
              QT_TRANSLATE_NOOP("kvx::Twerteform", "Ausgangsfunktion : Öffner"));
    // The position in the table is the mode's number, 0 for "Nur Empfänger" up to 3 for "Nur
    // Sender", so the order must not change. The table is static and holds source texts; the
    // translation happens at each use and follows the current language.
    static const char* const Modi[] = {
        QT_TRANSLATE_NOOP("kvx::Twerteform", "Nur Empfänger"),
        QT_TRANSLATE_NOOP("kvx::Twerteform", "Sender/Empfänger"),
        QT_TRANSLATE_NOOP("kvx::Twerteform", "Sensor gesperrt"),
        QT_TRANSLATE_NOOP("kvx::Twerteform", "Nur Sender"),
    };
    // GA holds the mode in two bits; the flag cannot hold more.
    z << T(Modi[o.Funktionsmodus & 3]);
    z << Wahl(o.Temperaturkompensation, QT_TRANSLATE_NOOP("kvx::Twerteform", "Temp.Kompensation AN   "),
              QT_TRANSLATE_NOOP("kvx::Twerteform", "Temp.Kompensation AUS  "));
    z << Wahl(o.HystereseErweitert, QT_TRANSLATE_NOOP("kvx::Twerteform", "Erweiterte Hysterese   "),
              QT_TRANSLATE_NOOP("kvx::Twerteform", "Normale Hysterese      "));
    z << T(QT_TRANSLATE_NOOP("kvx::Twerteform", "Multiplex Anzahl : ")) + QString::number(a.MuxAnzahl);
    z << T(QT_TRANSLATE_NOOP("kvx::Twerteform", "Multiplex Adresse : ")) + QString::number(a.MuxAdresse);
    // This line exists only with the flag set, so the lines below it have no fixed number.
    if (o.PWMAusgangGewaehlt)
        z << T(QT_TRANSLATE_NOOP("kvx::Twerteform", "PWM-Ausgang"));
    z << QString(69, QLatin1Char('-'));

    // From here on the register image is shown raw in hexadecimal. MW therefore appears twice in
    // the table, above as a decimal number and here as it is stored.
    z << Registerzeile({{"BT", r.BT}, {"SK", r.SK}, {"SE", r.SE}, {"SA", r.SA}, {"EZ", r.EZ},
                        {"EB", r.EB}, {"SI", r.SI}, {"NB", r.NB}, {"TZ", r.TZ}, {"SK", r.SK}});
    z << Registerzeile({{"EI", r.EI}, {"VE", r.VE}, {"EM", r.EM}, {"SZ", r.SZ}, {"ES", r.ES},
                        {"AA", r.AA}, {"GA", r.GA}, {"KA", r.KA}, {"VS", r.VS}, {"OP", r.OP}});
    z << Registerzeile({{"SH", r.SH}, {"FM", r.FM}, {"LT", r.LT}, {"OA", r.OA}, {"UK", r.UK},
                        {"AE", r.AE}, {"FR", r.FR}, {"MW", r.MW}, {"OE", r.OE}, {"PR", r.PR}});
    z << Registerzeile({{"REF", r.REF}, {"MT", r.MT}, {"TH", r.TH}, {"TL", r.TL}, {"F1", r.F1},
                        {"F2", r.F2}, {"F3", r.F3}, {"TE", r.TE}, {"F4", r.F4}});
    return z;
}

// A memo's lines as the user sees them; an emptied memo has none.
QStringList Zeilen(const QPlainTextEdit* memo)
{
    // Splitting an empty text would give one empty line, and the printout would gain a blank line;
    // hence the empty list. Blank lines inside the text are kept.
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

} // namespace

QString ZahlMitEinheit(std::uint16_t Wert, const QString& Einheit)
{
    // The number takes 6 places, then a blank, then the unit cut or padded to 2, and the whole is
    // filled to 25. For 250 and "mm" that is three blanks, "250 mm" and 16 blanks. The largest
    // value, 65535, has five digits, so at least one blank precedes it.
    return (QString::number(Wert).rightJustified(6) + QLatin1Char(' ') + Einheit.left(2).leftJustified(2))
        .leftJustified(25);
}

Twerteform::Twerteform(const QString& ProgrammTitel, const QString& ProgrammVersion, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_programmTitel(ProgrammTitel),
      m_programmVersion(ProgrammVersion)
{
    g_werteform = this;
    setObjectName(QStringLiteral("werteform"));
    setModal(true);
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(Breite, Hoehe);

    wpanel = Neu<QToolBar>(this, "wpanel");
    wpanel->setMovable(false);
    wpanel->setFloatable(false);
    wpanel->setGeometry(0, 0, Breite, LeistenHoehe);
    wpanel->setIconSize(QSize(16, 16));
    wsbPrint = Neu<QToolButton>(wpanel, "wsbPrint");
    wsbPrint->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    wsbPrint->setAutoRaise(true);
    wpanel->addWidget(wsbPrint);
    wsbExit = Neu<QToolButton>(wpanel, "wsbExit");
    wsbExit->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    wsbExit->setAutoRaise(true);
    wpanel->addWidget(wsbExit);

    weinsteller = Neu<QTabBar>(this, "weinsteller");
    weinsteller->setGeometry(0, LeistenHoehe, Breite, ReiterHoehe);
    weinsteller->setExpanding(false);
    weinsteller->setDrawBase(false);
    weinsteller->addTab(tr("Werte"));
    weinsteller->addTab(tr("Beschreibung"));

    wNote = Neu<QStackedWidget>(this, "wNote");
    wNote->setGeometry(0, SeitenOben, Breite, SeitenHoehe);
    SeiteWerteErstellen();
    SeiteBeschreibungErstellen();

    Drucker = new platform::PrintDialog;

    connect(weinsteller, &QTabBar::currentChanged, wNote, &QStackedWidget::setCurrentIndex);
    connect(wsbPrint, &QToolButton::clicked, this, &Twerteform::wsbPrintClick);
    connect(wknprint, &QPushButton::clicked, this, &Twerteform::wknprintClick);
    connect(wsbExit, &QToolButton::clicked, this, &Twerteform::wsbExitClick);
    connect(wknexit, &QPushButton::clicked, this, &Twerteform::wknexitClick);
    platform::stackGraphicControlsBelow(this);
}

Twerteform::~Twerteform()
{
    delete Drucker;
}

void Twerteform::SeiteWerteErstellen()
{
    auto* seite = Neu<QWidget>(wNote, "Werte");
    wNote->addWidget(seite);
    WerteFeld = Neu<QPlainTextEdit>(seite, "WerteFeld");
    WerteFeld->setGeometry(0, 0, Breite, SeitenHoehe);
    WerteFeld->setReadOnly(true);
    // Without wrapping and with a fixed-pitch font the columns, which are padded with blanks, stay
    // aligned.
    WerteFeld->setLineWrapMode(QPlainTextEdit::NoWrap);
    WerteFeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont courier(QStringLiteral("Courier New"));
    // When Courier New is not installed, the hint makes Qt look for another fixed-pitch font.
    courier.setStyleHint(QFont::Monospace);
    courier.setPixelSize(12);
    WerteFeld->setFont(courier);
}

void Twerteform::SeiteBeschreibungErstellen()
{
    auto* seite = Neu<QWidget>(wNote, "Beschreibung");
    wNote->addWidget(seite);

    Wueber = Neu<QLabel>(seite, "Wueber");
    Wueber->move(10, 10);
    // The references bind to the form's member pointers, so the loop below creates each widget and
    // stores it in its member in one step.
    struct Zeile {
        QLabel*& label;
        QLineEdit*& edit;
        const char* labelName;
        const char* editName;
        int laenge; // the field's size in a data set
    };
    const Zeile zeilen[] = {
        {Wfa, Wfaedit, "Wfa", "Wfaedit", 60},         {wname, wnameedit, "wname", "wnameedit", 60},
        {wabt, wabtedit, "wabt", "wabtedit", 40},     {wstr, wstredit, "wstr", "wstredit", 60},
        {wort, wortedit, "wort", "wortedit", 60},
    };
    // Five rows of 26 pixels starting at 34 end at 164. The description's label then stands at 174
    // and its field reaches from 192 to 342.
    int y = 34;
    for (const Zeile& z : zeilen) {
        z.label = Neu<QLabel>(seite, z.labelName);
        z.label->move(10, y + 3);
        z.edit = Neu<QLineEdit>(seite, z.editName);
        z.edit->setGeometry(90, y, Breite - 100, 21);
        // The limit holds for typing and also for setText: a longer text from DsInfo is cut to the
        // field's size when FormActivate loads it.
        z.edit->setMaxLength(z.laenge);
        y += 26;
    }
    Wbesch = Neu<QLabel>(seite, "Wbesch");
    Wbesch->move(10, y + 10);
    Beschreibung = Neu<QPlainTextEdit>(seite, "Beschreibung");
    Beschreibung->setGeometry(10, y + 28, Breite - 20, 150);
    Beschreibung->setLineWrapMode(QPlainTextEdit::NoWrap);
    Beschreibung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Beschreibung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    wknprint = Neu<QPushButton>(seite, "wknprint");
    wknprint->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    wknexit = Neu<QPushButton>(seite, "wknexit");
    wknexit->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    for (QPushButton* b : {wknprint, wknexit}) {
        // In a dialog, push buttons are auto-default, and Enter in one of the line edits would
        // press one of them. Switched off, Enter neither prints nor closes the form.
        b->setAutoDefault(false);
        b->resize(130, 28);
    }
}

// Must run after the captions are set, because the positions depend on the width of the translated
// texts.
void Twerteform::BeschreibungAnordnen()
{
    for (QLabel* l : {Wueber, Wfa, wname, wabt, wstr, wort, Wbesch})
        l->adjustSize();
    // The fields begin at 90 and move to the right only when a label needs more room. A label 100
    // wide at x 10 gives 10 + 100 + 8 = 118, and the fields shrink to 600 - 10 - 118 = 472, so
    // their right edge stays in place.
    int links = 90;
    for (QLabel* l : {Wfa, wname, wabt, wstr, wort})
        links = std::max(links, l->x() + l->width() + 8);
    for (QLineEdit* e : {Wfaedit, wnameedit, wabtedit, wstredit, wortedit})
        e->setGeometry(links, e->y(), Breite - 10 - links, e->height());

    // The buttons at the foot on the right, as wide as the wider caption needs.
    const int knopfBreite = std::max({130, wknprint->sizeHint().width(), wknexit->sizeHint().width()});
    // With the description's field ending at 342 the buttons stand from 354 to 382, inside the
    // page's 400.
    const int knopfOben = Beschreibung->y() + Beschreibung->height() + 12;
    // wknexit is placed first, since wknprint takes its position from it. At a width of 130 they
    // start at 460 and 320.
    wknexit->setGeometry(Breite - 10 - knopfBreite, knopfOben, knopfBreite, 28);
    wknprint->setGeometry(wknexit->x() - 10 - knopfBreite, knopfOben, knopfBreite, 28);
}

// Fills the form: captions, address data, position and value table. It runs once in a form's life;
// WerteformAufrufen creates a new form for each opening and so gets current values.
void Twerteform::FormActivate()
{
    // Set before anything else, so that an event arriving during the fill can't start it a second
    // time.
    m_gefuellt = true;
    const QString werte = tr("Werte");
    const QString beschreibung = tr("Beschreibung");
    weinsteller->setTabText(0, werte);
    weinsteller->setTabText(1, beschreibung);
    wNote->widget(0)->setWindowTitle(werte);
    wNote->widget(1)->setWindowTitle(beschreibung);
    Wueber->setText(tr("Bitte geben Sie Ihrer Daten in die entsprechenden Felder ein:"));
    Wfa->setText(tr("Firma :"));
    wname->setText(tr("Name :"));
    wabt->setText(tr("Abt :"));
    wstr->setText(tr("Straße :"));
    wort->setText(tr("Ort :"));
    Wbesch->setText(tr("Hier können Sie eine kurze Beschreibung Ihrer Anwendung eingeben:"));
    wsbPrint->setToolTip(tr("Werte ausdrucken"));
    wsbExit->setToolTip(tr("Zurück zum Hauptbildschirm"));
    wknprint->setText(tr("    Drucken    "));
    wknexit->setText(tr("    Zurück    "));
    BeschreibungAnordnen();

    Wfaedit->setText(DsInfo.Firma);
    wnameedit->setText(DsInfo.Name);
    wabtedit->setText(DsInfo.Abt);
    wstredit->setText(DsInfo.Strasse);
    wortedit->setText(DsInfo.Ort);
    // An empty description gives an empty field. Zeilen() splits the text at the same line feeds
    // for the printout.
    Beschreibung->setPlainText(QStringList(DsInfo.Beschreibung.begin(), DsInfo.Beschreibung.end())
                                   .join(QLatin1Char('\n')));

    // The tab bar signals only a change of its index, so the page is set as well instead of
    // relying on the connection.
    weinsteller->setCurrentIndex(0);
    wNote->setCurrentIndex(0);

    setWindowTitle(m_programmTitel + QLatin1Char(' ') + TypDaten.SensorBestellnummer);
    resize(Breite, Hoehe);
    // Without any screen a size of 640 x 480 is assumed. On a screen of 1920 x 1080 the form lands
    // 660 to the right and 315 below the screen's own origin, which keeps it on the right monitor
    // when there are several.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect b = s ? s->geometry() : QRect(0, 0, 640, 480);
    move(b.x() + static_cast<int>(Round(Real(b.width() - Breite) / 2)),
         b.y() + static_cast<int>(Round(Real(b.height() - Hoehe) / 2)));

    // The table is a picture of the values at opening; later changes of the registers don't reach
    // it.
    WerteFeld->setPlainText(WerteZeilen().join(QLatin1Char('\n')));
}

void Twerteform::showEvent(QShowEvent* e)
{
    // The fill is the start of an opening, not a reaction to the window manager: texts
    // typed into the edits and the description stay until the window closes.
    if (!m_gefuellt)
        FormActivate();
    // The base class comes after the fill, which has by then set the texts and the position.
    QDialog::showEvent(e);
}

void Twerteform::changeEvent(QEvent* e)
{
    // This event also comes when the window loses activation, hence the check for the active
    // window. After a normal showing m_gefuellt is set already and nothing happens here.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !m_gefuellt)
        FormActivate();
    QDialog::changeEvent(e);
}

void Twerteform::wsbPrintClick()
{
    WerteDrucken();
}

void Twerteform::wknprintClick()
{
    WerteDrucken();
}

void Twerteform::wsbExitClick()
{
    // Ends exec() in WerteformAufrufen, which deletes the form. The result is not evaluated there,
    // so closing by the close box leads to the same end.
    done(1);
}

void Twerteform::wknexitClick()
{
    done(1);
}

void Twerteform::WerteDrucken()
{
    if (!Drucker->execute(this, QStringLiteral("KELVARO Werte")))
        return;
    Listendruck d(platform::printer());
    if (!d.beginnen())
        return;
    const QString striche(74, QLatin1Char('-'));

    // The page title's last word ends in column 73.
    const QString titel = tr("KELVARO für Windows");
    const QString werte = tr("Werte");
    d.zeile(titel + QString(std::max<qsizetype>(1, 73 - titel.size() - werte.size()), QLatin1Char(' ')) + werte);
    d.zeile(m_programmVersion + QStringLiteral("  /  ") + TypDaten.SensorBestellnummer + QStringLiteral("  /  ")
            + platform::shortDateNow() + QLatin1Char(' ') + platform::timeNow());
    d.zeile(striche);
    const QStringList namen = Gleichbreit({tr("Firma:"), tr("Name:"), tr("Abt:"), tr("Straße:"), tr("ORT:")});
    const QLineEdit* felder[] = {Wfaedit, wnameedit, wabtedit, wstredit, wortedit};
    for (int i = 0; i < namen.size(); ++i)
        d.zeile(namen[i] + felder[i]->text());
    d.leerzeilen();
    d.zeile(striche);
    d.zeile(tr("Beschreibung der Anwendung :"));
    for (const QString& z : Zeilen(Beschreibung))
        d.zeile(z);
    d.leerzeilen();
    d.zeile(striche);
    const QStringList kopf = Gleichbreit({tr("DUXO / Sensortyp"), tr("Gespeicherte Werte")});
    d.zeile(kopf[0] + QStringLiteral(": ") + HexText(Reg.BT) + QLatin1Char(' ') + HexText(Reg.SK));
    d.zeile(kopf[1] + QLatin1Char(':'));
    for (const QString& z : Zeilen(WerteFeld))
        d.zeile(z);
    d.beenden();
}

// Opens the form modally and returns when it is closed. Nothing happens while a sensor access runs
// or the main screen is not active.
void WerteformAufrufen(const QString& ProgrammTitel, const QString& ProgrammVersion)
{
    if (Zustand.SensorZugriffAktiv || !Zustand.HauptbildAktiv)
        return;
    if (Zustand.DebugModus) {
        DebugMemoZeile(QStringLiteral("Werteform aufrufen"));
        ProtokollZeile(QStringLiteral("Werteform aufrufen"));
    }
    // Stays off for as long as the form is open. A return added between here and the end would
    // leave it off.
    Timer1Schalten(false);
    // Events still queued are handled now, before the form is built and takes over the values.
    platform::processPendingEvents();
    // The form could be deleted while exec() runs, by ZbwerteZuruecksetzen() or together with its
    // parent. The guarded pointer is then null and the delete below does nothing.
    QPointer<Twerteform> form = new Twerteform(ProgrammTitel, ProgrammVersion, QApplication::activeWindow());
    form->exec();
    delete form.data();
    Timer1Schalten(true);
}

// Null before the first opening and after the form is closed.
Twerteform* werteform()
{
    return g_werteform;
}

void ZbwerteZuruecksetzen()
{
    // Deleting clears g_werteform too, so a call without a form, or a second call, has no effect.
    delete g_werteform.data();
}

} // namespace kvx
