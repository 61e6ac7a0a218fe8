// The data-set information dialog and its register printout.
#include "Zbinfo.h"

#include "DateTimeText.h"
#include "GraphicControls.h"
#include "Hauptfenster.h"
#include "Listendruck.h"
#include "PrinterCanvas.h"
#include "Programmzustand.h"
#include "kvxAnzeige.h"
#include "kvxDatei.h"
#include "kvxDatensatz.h"
#include "kvxLesen.h"
#include "kvxRS232.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include <array>

namespace kvx {

namespace {

// The size is set in pixels because FormShow places the controls at fixed pixel positions. A point
// size would grow with the screen's DPI and no longer fit rows that are 18 pixels high.
QFont Schrift(const char* name, int pixel, bool fett)
{
    QFont f(QString::fromLatin1(name));
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// Qt deletes a child widget with its parent, so the controls made here belong to the dialog and
// need no delete of their own.
template <class T>
T* Steuerelement(QWidget* eltern, const char* name)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The lines of the description memo as they stand, ten of them (missing ones empty).
std::array<QString, 10> Memozeilen(const QPlainTextEdit* memo)
{
    // All ten entries start as empty strings, so a memo of three lines leaves z[3] to z[9] empty,
    // and whatever follows the tenth line is dropped. OK and the printout both read the memo
    // through this function and so agree on the lines.
    std::array<QString, 10> z;
    const QStringList zeilen = memo->toPlainText().split(QLatin1Char('\n'));
    for (int i = 0; i < 10 && i < zeilen.size(); ++i)
        z[i] = zeilen.at(i);
    return z;
}

} // namespace

// Only creates the controls, their fonts and their connections. Positions, captions and contents
// are set in FormShow, so a new control needs an entry there too.
TFileForm::TFileForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FileForm"));
    setModal(true);
    setFont(Schrift("MS Sans Serif", 14, true));

    Bevel1 = Steuerelement<QFrame>(this, "Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    const QFont arial = Schrift("Arial", 15, false);
    LFA = Steuerelement<QLabel>(this, "LFA");
    LAbt = Steuerelement<QLabel>(this, "LAbt");
    Lname = Steuerelement<QLabel>(this, "Lname");
    Lort = Steuerelement<QLabel>(this, "Lort");
    Lstr = Steuerelement<QLabel>(this, "Lstr");
    Lland = Steuerelement<QLabel>(this, "Lland");
    EdFA = Steuerelement<QLineEdit>(this, "EdFA");
    EdAbt = Steuerelement<QLineEdit>(this, "EdAbt");
    EdName = Steuerelement<QLineEdit>(this, "EdName");
    EdOrt = Steuerelement<QLineEdit>(this, "EdOrt");
    EdStr = Steuerelement<QLineEdit>(this, "EdStr");
    EdLand = Steuerelement<QLineEdit>(this, "EdLand");
    for (QLabel* l : {LFA, LAbt, Lname, Lort, Lstr, Lland}) {
        l->setFont(arial);
        // Captions are drawn literally; by default a QLabel would guess from the text whether it
        // is rich text.
        l->setTextFormat(Qt::PlainText);
    }
    for (QLineEdit* e : {EdFA, EdAbt, EdName, EdOrt, EdStr, EdLand}) {
        e->setFont(arial);
        e->setFrame(false);
    }
    LText = Steuerelement<QLabel>(this, "LText");
    LText->setFont(Schrift("Arial", 15, true));
    MText = Steuerelement<QPlainTextEdit>(this, "MText");
    MText->setFont(arial);
    MText->setFrameStyle(QFrame::NoFrame);
    // Without wrapping, a line on the screen is exactly one line of the description, so the user
    // can count the ten lines that are kept.
    MText->setLineWrapMode(QPlainTextEdit::NoWrap);

    OKBtn = Steuerelement<QPushButton>(this, "OKBtn");
    CancelBtn = Steuerelement<QPushButton>(this, "CancelBtn");
    DruckBtn = Steuerelement<QPushButton>(this, "DruckBtn");
    // Enter in one of the line edits therefore confirms the dialog, while in the memo it starts a
    // new line.
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TFileForm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TFileForm::CancelBtnClick);
    connect(DruckBtn, &QPushButton::clicked, this, &TFileForm::DruckBtnClick);
    platform::stackGraphicControlsBelow(this);
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. FormShow must not run for them, because it would overwrite the typed texts with those
// of DsInfo.
void TFileForm::showEvent(QShowEvent* e)
{
    if (!e->spontaneous())
        FormShow();
    QDialog::showEvent(e);
}

// Activation comes again whenever the user returns to this window, for example from the print
// dialog, so Timer1 is switched off each time and not only at the first showing. The event still
// goes on to QDialog.
bool TFileForm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TFileForm::FormShow()
{
    // Timer1 stays off while the dialog is open. OKBtnClick, CancelBtnClick and FormClose each
    // switch it on again, and a new way of closing has to do the same.
    Timer1Schalten(false);
    setFixedSize(430, 440);
    DruckBtn->setVisible(Zustand.SpezialModus != 0);

    Bevel1->setGeometry(10, 10, 410, 345);
    const std::array<QLabel*, 6> labels{LFA, LAbt, Lname, Lort, Lstr, Lland};
    const std::array<QLineEdit*, 6> edits{EdFA, EdAbt, EdName, EdOrt, EdStr, EdLand};
    // Rows are 20 pixels apart: the first stands at 20, the sixth at 20 + 20 * 5 = 120 and ends at
    // 138, just above LText at 140.
    for (int i = 0; i < 6; ++i) {
        labels[i]->setGeometry(20, 20 + 20 * i, 80, 18);
        edits[i]->setGeometry(100, 20 + 20 * i, 300, 18);
    }
    LText->setGeometry(20, 140, 380, 18);
    MText->setGeometry(20, 160, 380, 180);
    OKBtn->setGeometry(200, 365, 100, 30);
    CancelBtn->setGeometry(310, 365, 100, 30);
    DruckBtn->setGeometry(20, 365, 100, 30);

    const DatensatzInfo& i = DsInfo;
    EdFA->setText(i.Firma);
    EdAbt->setText(i.Abt);
    EdName->setText(i.Name);
    EdOrt->setText(i.Ort);
    EdStr->setText(i.Strasse);
    EdLand->setText(i.Land);
    // Empty entries are joined as well, so each line keeps its index and Memozeilen later returns
    // entry k from line k.
    MText->setPlainText(QStringList(i.Beschreibung.begin(), i.Beschreibung.end()).join(QLatin1Char('\n')));

    // The flag is read at each showing and passed on in both cases, so an earlier read-only state
    // does not stick. With nothing to edit the focus goes to OK, otherwise to the first field.
    const bool nurLesen = InfoNurAnzeigen;
    for (QLineEdit* e : edits)
        e->setReadOnly(nurLesen);
    MText->setReadOnly(nurLesen);
    if (nurLesen)
        OKBtn->setFocus();
    else
        EdFA->setFocus();

    // The captions are translated here and not in the constructor, so a translation installed in
    // between takes effect at the next showing.
    LFA->setText(tr("Firma: "));
    LAbt->setText(tr("Abt: "));
    Lname->setText(tr("Name: "));
    Lort->setText(tr("Ort: "));
    Lstr->setText(tr("Straße: "));
    Lland->setText(tr("Land:"));
    LText->setText(tr("Kurze Beschreibung (max. 10 Zeilen)"));
    OKBtn->setText(tr("OK"));
    CancelBtn->setText(tr("Abbrechen"));
    DruckBtn->setText(tr("Drucken"));
    setWindowTitle(tr("Informationen zum Datensatz"));
}

void TFileForm::FormActivate()
{
    Timer1Schalten(false);
}

// The only place in the dialog that writes DsInfo. done() does not pass through reject(), so
// FormClose does not run and Timer1 has to be switched on here.
void TFileForm::OKBtnClick()
{
    DatensatzInfo& i = DsInfo;
    // Longer input is cut without a message: of 70 typed characters the first 60 are kept, for Abt
    // the first 40. Shorter texts stay as they are.
    i.Firma = EdFA->text().left(60);
    i.Abt = EdAbt->text().left(40);
    i.Name = EdName->text().left(60);
    i.Ort = EdOrt->text().left(60);
    i.Strasse = EdStr->text().left(60);
    i.Land = EdLand->text().left(60);
    const std::array<QString, 10> zeilen = Memozeilen(MText);
    // All ten entries are written, also the empty ones, so a line deleted in the memo disappears
    // from DsInfo as well.
    for (int b = 0; b < 10; ++b)
        i.Beschreibung[b] = zeilen[b].left(60);
    Timer1Schalten(true);
    done(1);
}

// Typed texts are dropped simply by not copying them to DsInfo. The result 2 differs from the 0
// that QDialog::reject() gives for Escape and the close box; an opener that tests for a cancelled
// dialog has to reckon with both.
void TFileForm::CancelBtnClick()
{
    Timer1Schalten(true);
    done(2);
}

void TFileForm::FormClose()
{
    Timer1Schalten(true);
}

// QDialog leads both Escape and the close box here, which makes this the one place to restart
// Timer1 for them.
void TFileForm::reject()
{
    FormClose();
    QDialog::reject();
}

void TFileForm::DruckBtnClick()
{
    // A cancelled print dialog, or a list that cannot be begun, leaves this dialog open and its
    // texts untouched.
    if (!FilePrintDialog.execute(this, QStringLiteral("Registerausdruck")))
        return;
    Listendruck d(platform::printer());
    if (!d.beginnen())
        return;
    const QString striche(74, QLatin1Char('-'));
    const SensorTypDaten& t = TypDaten;
    d.zeile(tr("Kelvaro für Windows / Spezial Version  Ausdruck der Register"));
    d.zeile(striche);
    d.leerzeilen();
    // The three texts are inserted in a single arg() call, so a percent sign with a digit inside
    // one of them is not taken for a placeholder.
    d.zeile(tr("Version: %1/ Typ: %2 B:%3").arg(ProgrammVersion, t.SensorBestellnummer, ProgrammBuild));
    d.leerzeilen();
    d.zeile(tr("Typ: %1").arg(t.SensorBezeichnung));
    d.zeile(tr("Gedruckt: %1").arg(platform::shortDateNow()));
    // The fields as they stand: texts typed but not yet confirmed are printed too.
    d.zeile({{0, tr("Firma:")}, {300, EdFA->text()}});
    d.zeile({{0, tr("Abt:")}, {300, EdAbt->text()}});
    d.zeile({{0, tr("Name:")}, {300, EdName->text()}});
    d.zeile({{0, tr("Ort:")}, {300, EdOrt->text()}});
    d.zeile({{0, tr("Straße:")}, {300, EdStr->text()}});
    d.zeile({{0, tr("Land:")}, {300, EdLand->text()}});
    d.zeile(striche);
    d.zeile(tr("Beschreibung:"));
    // Ten lines are output in any case, blank ones included, and uncut, whereas OK would keep 60
    // characters of each.
    for (const QString& z : Memozeilen(MText))
        d.zeile({{0, z}});
    d.zeile(striche);

    // The settings column lists the main settings line by line, beside the registers.
    const AnzeigeWerte& a = Anzeige;
    const Optionsflags& o = Optionen;
    auto zahl = [](unsigned v) { return QString::number(v); };
    // Indexed with the two lowest bits of Funktionsmodus, so the index stays within 0 to 3
    // whatever the value: 5 & 3 = 1 gives the second text.
    const QString funktion[] = {tr(":  Nur Empfänger"), tr(":  Sender/Empfänger"), tr(":  Sensor gesperrt"),
                                tr(":  Nur Sender")};
    const SensorRegister& r = Reg;
    // The registers are held as int so that -1 can mark a missing second one; in 16 bits it would
    // be the same as FFFF.
    struct Registerzeile {
        const char* name; // the pair's mnemonics, the same in every edition
        int erstes;
        int zweites; // -1: a pair of one 16-bit register
        QString einstellung;
    };
    // The order here is the order on paper. The right-hand texts come from Anzeige and Optionen,
    // not from the register values beside them. Where conditions are nested the first that holds
    // wins: in row ES the voltage output goes before both current ranges.
    const Registerzeile zeilen[] = {
        {"BT / SK", r.BT, r.SK, tr(":   Anf.Schalt. = %1 mm").arg(a.SAWert)},
        {"SE", r.SE, -1, tr(":   Ende Schalt.= %1 mm").arg(a.SEWert)},
        {"SA", r.SA, -1, tr(":   Blindzone   = %1 mm").arg(a.BereichAnfangMM)},
        {"EZ", r.EZ, -1, tr(":   Erfass.Ber. = %1 mm").arg(a.BereichEndeMM)},
        {"EB", r.EB, -1, tr(":   Hysterese   = %1 mm").arg(a.HYWert)},
        {"SI", r.SI, -1, tr(":   Mittelwert  = %1").arg(a.MWWert)},
        {"NB", r.NB, -1, tr(":   Dämpfung    = %1").arg(a.Daempfung)},
        {"TZ / SK", r.TZ, r.SK, tr(":   Anf.Analog  = %1 mm").arg(a.AAWert)},
        {"EI / VE", r.EI, r.VE, tr(":   Ende Analog = %1 mm").arg(a.AEWert)},
        {"EM / SZ", r.EM, r.SZ, QStringLiteral(":   ------------------------------------")},
        {"ES", r.ES, -1,
         o.Spannungsausgang ? tr(":  0 .. 10 V ") : o.Strom4bis20mA ? tr(":  4 .. 20 mA") : tr(":  0 .. 20 mA")},
        {"AA", r.AA, -1, o.SchaltfrequenzSchnell ? tr(":  schnelle Schaltfrequenz") : tr(":  normale Schaltfrequenz")},
        {"GA / KA", r.GA, r.KA, o.KennlinieFallend ? tr(":  Fallende  Kennlinie") : tr(":  Steigende Kennlinie")},
        {"VS / OP", r.VS, r.OP,
         o.AnalogProgrammierbar ? tr(":  Analog Kennlinie programmierbar")
                                : tr(":  Analog Kennlinie einstellbar mit Poti")},
        {"SH / FM", r.SH, r.FM,
         o.AusgangGespeichert ? tr(":  Schaltzustand gespeichert") : tr(":  Schaltzustand nicht gespeichert")},
        {"LT", r.LT, -1,
         o.SchaltpunkteProgrammierbar ? tr(":  Schaltpunkte programmierbar")
                                      : tr(":  Schaltpunkte einstellbar mit Potis")},
        {"OA / UK", r.OA, r.UK,
         o.Schliesser ? tr(":  Ausgangsfunktion : Schliesser") : tr(":  Ausgangsfunktion : Öffner")},
        {"AE", r.AE, -1, funktion[o.Funktionsmodus & 3]},
        {"FR / MW", r.FR, r.MW,
         o.Temperaturkompensation ? tr(":  Temp.Kompensation AN   ") : tr(":  Temp.Kompensation AUS  ")},
        {"OE / PR", r.OE, r.PR,
         o.HystereseErweitert ? tr(":  Erweiterte Hysterese   ") : tr(":  Normale Hysterese      ")},
        {"REF", r.REF, -1, tr(":  Multiplex Anzahl : %1").arg(a.MuxAnzahl)},
        {"MT / TH", r.MT, r.TH, tr(":  Multiplex Adresse : %1").arg(a.MuxAdresse)},
        {"TL / F1", r.TL, r.F1, o.PWMAusgangGewaehlt ? tr(":  PWM-Ausgang") : QString()},
        {"F2 / F3", r.F2, r.F3, QString()},
        {"TE / F4", r.TE, r.F4, QString()},
    };
    for (const Registerzeile& z : zeilen) {
        // A row with one register leaves the cells at 400 and 750 empty; the 0 put into w2 then is
        // never printed. A single register holding 300 appears through HexText at 300 and as
        // decimal 300 at 600.
        const bool zwei = z.zweites >= 0;
        const auto w1 = static_cast<std::uint16_t>(z.erstes);
        const auto w2 = static_cast<std::uint16_t>(zwei ? z.zweites : 0);
        d.zeile({{0, QString::fromLatin1(z.name)},
                 {300, HexText(w1)},
                 {400, zwei ? HexText(w2) : QString()},
                 {600, zahl(w1)},
                 {750, zwei ? zahl(w2) : QString()},
                 {1000, z.einstellung}});
    }
    // Reached only after beginnen() has succeeded, so each list begun is also ended.
    d.beenden();
}

} // namespace kvx
