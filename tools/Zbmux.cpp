// Multiplex addressing: address and group size typed, checked and programmed into PR.
#include "Zbmux.h"

#include "GraphicControls.h"
#include "Programmzustand.h"
#include "TypedNumber.h"
#include "Werkzeugfenster.h"
#include "Zbalert.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxwrite.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

namespace kvx {

namespace {

// A QPointer turns null by itself when the dialog is destroyed, so MuxForm() cannot return a
// dangling pointer and the destructor has nothing to reset.
QPointer<TMuxForm> g_muxForm;

// The address and the group size share one nibble each and the bound the sensors know.
constexpr std::int64_t MuxMin = 1;
// Both values fit a nibble, whose limit is 15: the address reaches 10 and the number, stored less
// 1, reaches 9.
constexpr std::int64_t MuxMax = 10;

} // namespace

TMuxForm::TMuxForm(QWidget* parent)
    : QDialog(parent, werkzeug::DialogRahmen)
{
    setObjectName(QStringLiteral("MuxForm"));
    setWindowTitle(tr("Multiplex"));
    // Closing this dialog does not count as closing the last window, which could otherwise end the
    // application.
    setAttribute(Qt::WA_QuitOnClose, false);

    muxMemo = new QPlainTextEdit(this);
    muxMemo->setObjectName(QStringLiteral("muxMemo"));
    muxMemo->setReadOnly(true);
    // The memo only instructs; without focus it stays out of the tab order, and typing starts in
    // the edits.
    muxMemo->setFocusPolicy(Qt::NoFocus);

    muxAnzTxt = new QLabel(this);
    muxAnzTxt->setObjectName(QStringLiteral("muxAnzTxt"));
    muxAnzEdit = new QLineEdit(this);
    muxAnzEdit->setObjectName(QStringLiteral("muxAnzEdit"));
    muxAnzEdit->setFrame(false);
    muxAdrTxt = new QLabel(this);
    muxAdrTxt->setObjectName(QStringLiteral("muxAdrTxt"));
    muxAdrEdit = new QLineEdit(this);
    muxAdrEdit->setObjectName(QStringLiteral("muxAdrEdit"));
    muxAdrEdit->setFrame(false);
    // The filter lets the dialog see the edits lose their focus without a QLineEdit subclass of
    // its own.
    muxAnzEdit->installEventFilter(this);
    muxAdrEdit->installEventFilter(this);

    mkprog = new QPushButton(this);
    mkprog->setObjectName(QStringLiteral("mkprog"));
    mkprog->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    // In a QDialog buttons are auto-default, and Enter in an edit would press one. Switched off
    // here and for mkexit, so that Enter neither starts programming nor closes the dialog.
    mkprog->setAutoDefault(false);
    connect(mkprog, &QPushButton::clicked, this, &TMuxForm::mkprogClick);
    mkexit = new QPushButton(this);
    mkexit->setObjectName(QStringLiteral("mkexit"));
    mkexit->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    mkexit->setAutoDefault(false);
    connect(mkexit, &QPushButton::clicked, this, &TMuxForm::mkexitClick);

    setTabOrder(muxAnzEdit, muxAdrEdit);
    setTabOrder(muxAdrEdit, mkprog);
    setTabOrder(mkprog, mkexit);
    g_muxForm = this;
    platform::stackGraphicControlsBelow(this);
}

TMuxForm::~TMuxForm() = default;

void TMuxForm::showEvent(QShowEvent* e)
{
    // A restore by the window manager is no new opening.
    if (!e->spontaneous() && !m_gezeigt) {
        // Later showings of the same object skip FormShow, which would replace typed values with
        // the stored ones.
        m_gezeigt = true;
        FormShow();
    }
    QDialog::showEvent(e);
}

void TMuxForm::FormShow()
{
    const bool klein = Zustand.KleineSchriften;
    const int breite = klein ? 420 : 520;
    const int hoehe = klein ? 300 : 380;
    setFixedSize(breite, hoehe);
    // Must follow setFixedSize, because the place is worked out from the current size: a width of
    // 520 on a 1920 pixel screen gives a left edge of 700.
    werkzeug::BildschirmMitte(this);
    // The smaller dialog of a screen with small fonts takes the smaller letters too.
    QFont schrift = QApplication::font(this);
    if (klein)
        schrift.setPixelSize(11);
    // The font and the label texts have to be set before the layout below, which takes the label
    // widths from sizeHint().
    setFont(schrift);

    mkprog->setText(tr("Programmieren"));
    mkexit->setText(tr("Zurück"));
    muxMemo->clear();
    for (const QString& zeile :
         {tr("Geben Sie die Adresse des angeschlossenen Sensor ein, sowie die"),
          tr("Anzahl aller Sensoren, die zusammenarbeiten sollen."), QStringLiteral(" "),
          tr("Danach programmieren Sie den Sensor mit der entsprechenden Taste."), QStringLiteral(" "),
          tr("Damit die Zusammenschaltung der Sonar Sensoren richtig funktioniert,"),
          tr("müssen Sie die anderen Sensoren auch mit den entsprechenden Adressen programmieren.")})
        muxMemo->appendPlainText(zeile);

    muxAnzTxt->setText(tr("Summe aller Sensoren:"));
    muxAdrTxt->setText(tr("Adresse des angeschlossenen Sensors:"));

    // The memo over the upper half, the two lines below it, the buttons at the bottom.
    const int memoHoehe = klein ? 160 : 200;
    const int zeile = klein ? 30 : 36;
    const int knopfBreite = klein ? 120 : 140;
    const int knopfHoehe = klein ? 28 : 32;
    muxMemo->setGeometry(0, 0, breite, memoHoehe);
    // With large fonts the rows stand at 218 and 254 and the buttons at 380 - 32 - 24 = 324; with
    // small fonts at 174, 204 and 256.
    const int anzOben = memoHoehe + (klein ? 14 : 18);
    const int adrOben = anzOben + zeile;
    muxAnzTxt->setGeometry(10, anzOben, muxAnzTxt->sizeHint().width(), 20);
    muxAdrTxt->setGeometry(10, adrOben, muxAdrTxt->sizeHint().width(), 20);
    muxAnzEdit->setGeometry(muxAnzTxt->width() + 20, anzOben, 40, 20);
    muxAdrEdit->setGeometry(muxAdrTxt->width() + 20, adrOben, 40, 20);
    const int knopfOben = hoehe - knopfHoehe - (klein ? 16 : 24);
    // Equal gaps left, between and right of the buttons: (520 - 280) / 3 = 80 puts them at 80 and
    // 300.
    const int luecke = (breite - 2 * knopfBreite) / 3;
    mkprog->setGeometry(luecke, knopfOben, knopfBreite, knopfHoehe);
    mkexit->setGeometry(breite - luecke - knopfBreite, knopfOben, knopfBreite, knopfHoehe);

    // Anzeige.MuxAnzahl holds the number less 1, as the register does, so a stored 3 is shown as
    // 4. The address is stored as shown.
    muxAnzEdit->setText(QString::number(Anzeige.MuxAnzahl + 1));
    muxAdrEdit->setText(QString::number(Anzeige.MuxAdresse));
}

bool TMuxForm::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() == QEvent::FocusOut && (objekt == muxAnzEdit || objekt == muxAdrEdit)) {
        // To a button the focus goes with a click that checks both values itself
        // ("Programmieren") or throws them away ("Zurück"): a check here would only
        // come first with the same message, or with one about a value nobody keeps.
        QWidget* neu = QApplication::focusWidget();
        // Qt has already moved the focus when FocusOut arrives, so focusWidget() names the new
        // holder, or null if the focus left the application; null counts as leaving the edit and
        // is checked. A hidden dialog checks nothing.
        if (neu != mkprog && neu != mkexit && isVisible()) {
            if (objekt == muxAnzEdit)
                muxAnzEditExit();
            else
                muxAdrEditExit();
        }
    }
    return QDialog::eventFilter(objekt, e);
}

namespace {

// The rule of both edits: a whole number from 1 to 10, else the message and the stored value
// back in the edit.
bool MuxWertPruefen(QLineEdit* Edit, std::uint16_t Gespeichert, const QString& FalschText,
                    const QString& BereichText, std::uint16_t& Wert)
{
    // Read as 64 bits so that the range is tested before narrowing: 65537 cut to 16 bits would
    // pass as 1. On a rejected value Wert is left as it was.
    std::int64_t zahl = 0;
    QString text;
    if (!platform::readTypedNumber(Edit->text(), zahl))
        text = FalschText;
    else if (zahl < MuxMin || zahl > MuxMax)
        text = BereichText;
    if (!text.isEmpty()) {
        Meldung(text, 2, 4);
        Edit->setText(QString::number(Gespeichert));
        return false;
    }
    Wert = static_cast<std::uint16_t>(zahl);
    return true;
}

} // namespace

bool TMuxForm::AnzahlPruefen(std::uint16_t& Anzahl)
{
    // The stored number less 1 is raised by 1 again, so the edit falls back to the same figure
    // FormShow put there.
    return MuxWertPruefen(muxAnzEdit, Low16(Anzeige.MuxAnzahl + 1),
                          tr("Multiplex Anzahl :\rFalsche Eingabe! Nur Zahlen sind erlaubt !"),
                          tr("Multiplex Anzahl :\rBereichsüberschreitung !\rmöglich: 1..10"), Anzahl);
}

bool TMuxForm::AdressePruefen(std::uint16_t& Adresse)
{
    return MuxWertPruefen(muxAdrEdit, Anzeige.MuxAdresse,
                          tr("Multiplex Adresse :\rFalsche Eingabe! Nur Zahlen sind erlaubt !"),
                          tr("Multiplex Adresse :\rBereichsüberschreitung !\rmöglich: 1..10"), Adresse);
}

// Only the message and the reset of the edit matter here; the checked value is dropped, since
// nothing is stored before "Programmieren".
void TMuxForm::muxAnzEditExit()
{
    std::uint16_t Anzahl = 0;
    AnzahlPruefen(Anzahl);
}

void TMuxForm::muxAdrEditExit()
{
    std::uint16_t Adresse = 0;
    AdressePruefen(Adresse);
}

void TMuxForm::mkprogClick()
{
    std::uint16_t Anzahl = 0;
    std::uint16_t Adresse = 0;
    // The second check runs only if the first succeeds, so two wrong entries bring one message at
    // a time.
    if (!AnzahlPruefen(Anzahl) || !AdressePruefen(Adresse))
        return;
    // Only the answer 6 stores and programs. Any other leaves Anzeige and Reg unchanged, but the
    // dialog closes all the same.
    if (Meldung(tr("Soll die neue Einstellung programmiert werden ?"), 0, 3) == 6) {
        Anzeige.MuxAnzahl = static_cast<std::uint16_t>(Anzahl - 1);
        Anzeige.MuxAdresse = Adresse;
        // Address 3 in a group of 4 gives 3 * 16 + 3 = 51, hexadecimal 33; the highest values, 10
        // and 10, give A9. Reg.PR is set before RegisterSchreiben() is called.
        Reg.PR = static_cast<std::uint16_t>(Adresse * 16 + (Anzahl - 1));
        RegisterSchreiben();
    }
    Beenden();
}

void TMuxForm::mkexitClick()
{
    Beenden();
}

// Both buttons end here with result 1, so the result does not tell whether anything was
// programmed.
void TMuxForm::Beenden()
{
    done(1);
    werkzeug::Timer1WiederEin();
}

TMuxForm* MuxForm()
{
    return g_muxForm;
}

void MuxFormZeigen(QWidget* Eltern)
{
    auto* form = new TMuxForm(Eltern);
    form->exec();
    // Deleted as soon as exec() returns, so MuxForm() is null again when this function ends, and
    // the next opening starts with a new object and fresh values.
    delete form;
}

} // namespace kvx
