// The potentiometer calibration: its steps, the live switching distance and the restore of
// the sensor's own settings. A service window: every text stays German.
#include "zbpotab.h"

#include "GraphicControls.h"
#include "MessageBox.h"
#include "Programmzustand.h"
#include "Timer.h"
#include "Werkzeugfenster.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxRS232.h"
#include "kvxwrite.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

namespace kvx {

PotiSicherung Sicherung;
std::uint16_t PotiSchritt = 0;

namespace {

QPointer<TPotiForm> g_potiForm;

// One register of the fixed calibration set; FR is the image's one byte member.
struct Abgleichwert {
    std::uint16_t SensorRegister::*Wort;
    std::uint8_t SensorRegister::*Byte;
    std::uint16_t Wert;
};

constexpr Abgleichwert W(std::uint16_t SensorRegister::*r, std::uint16_t v)
{
    return {r, nullptr, v};
}

// A known switching configuration with the switching points set by the potentiometer
// (FM bit 1 clear), so that SE follows the potentiometer while it is turned.
const Abgleichwert AbgleichSatz[27] = {
    W(&SensorRegister::SE, 3658), W(&SensorRegister::SA, 218), W(&SensorRegister::EB, 4814),
    W(&SensorRegister::SI, 79),   W(&SensorRegister::NB, 495), W(&SensorRegister::EI, 5),
    W(&SensorRegister::VE, 3),    W(&SensorRegister::EM, 28),  W(&SensorRegister::UK, 4),
    W(&SensorRegister::SZ, 1),    W(&SensorRegister::AA, 138), W(&SensorRegister::GA, 201),
    W(&SensorRegister::KA, 68),   W(&SensorRegister::VS, 0),   W(&SensorRegister::OP, 0),
    W(&SensorRegister::SH, 13),   W(&SensorRegister::FM, 205), W(&SensorRegister::OA, 0),
    W(&SensorRegister::AE, 3501), {nullptr, &SensorRegister::FR, 137}, W(&SensorRegister::MW, 1),
    W(&SensorRegister::OE, 1),    W(&SensorRegister::PR, 16),  W(&SensorRegister::F2, 159),
    W(&SensorRegister::F3, 0),    W(&SensorRegister::TE, 0),   W(&SensorRegister::F4, 11),
};

std::uint16_t Lesen(const Abgleichwert& a)
{
    return a.Wort ? Reg.*a.Wort : Reg.*a.Byte;
}

void Schreiben(const Abgleichwert& a, std::uint16_t v)
{
    if (a.Wort)
        Reg.*a.Wort = v;
    else
        Reg.*a.Byte = Low8(v);
}

// How often the window looks whether the sensor is free again.
constexpr int FreiIntervall = 50;

void Nachricht(const QString& Titel, const QString& Text, platform::MsgIcon Symbol)
{
    platform::MessageBoxRequest box;
    box.caption = Titel;
    box.text = Text;
    box.icon = Symbol;
    box.buttons = platform::MsgButtons::Ok;
    platform::showMessageBox(box);
}

QLabel* Schrittlabel(QWidget* Eltern, const char* Name, const QString& Text, int Oben)
{
    auto* l = new QLabel(Text, Eltern);
    l->setObjectName(QLatin1String(Name));
    l->setGeometry(6, Oben, 184, 18);
    l->hide();
    return l;
}

QFrame* Trennlinie(QWidget* Eltern, const char* Name, int Oben)
{
    auto* f = new QFrame(Eltern);
    f->setObjectName(QLatin1String(Name));
    f->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    f->setGeometry(4, Oben, 188, 4);
    f->hide();
    return f;
}

QPushButton* Knopf(QWidget* Eltern, const char* Name, const QString& Text, int Oben)
{
    auto* b = new QPushButton(Text, Eltern);
    b->setObjectName(QLatin1String(Name));
    b->setGeometry(210, Oben, 82, 25);
    b->setAutoDefault(false);
    b->hide();
    return b;
}

} // namespace

TPotiForm::TPotiForm(QWidget* parent)
    : QDialog(parent, werkzeug::DialogRahmen)
{
    setObjectName(QStringLiteral("PotiForm"));
    setWindowTitle(QStringLiteral("Poti Abgleich"));
    setAttribute(Qt::WA_QuitOnClose, false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAutoFillBackground(true);
    QPalette weiss = Panel1->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(weiss);
    Panel1->setGeometry(8, 8, 196, 354);

    // The steps from top to bottom, each group under a line.
    abgl12 = Schrittlabel(Panel1, "abgl12", QStringLiteral("Umstellen auf Schaltausgang"), 10);
    bevel3 = Trennlinie(Panel1, "bevel3", 34);
    abgl1 = Schrittlabel(Panel1, "abgl1", QStringLiteral("Poti einstellen"), 44);
    abgl2 = Schrittlabel(Panel1, "abgl2", QStringLiteral("Wert wird übernommen"), 68);
    abgl3 = Schrittlabel(Panel1, "abgl3", QStringLiteral("programmieren"), 88);
    Bevel1 = Trennlinie(Panel1, "Bevel1", 112);
    abgl4 = Schrittlabel(Panel1, "abgl4", QStringLiteral("Poti auf Linksanschlag"), 122);
    abgl5 = Schrittlabel(Panel1, "abgl5", QStringLiteral("ES auf **D0 ändern"), 146);
    abgl6 = Schrittlabel(Panel1, "abgl6", QStringLiteral("programmieren"), 166);
    Bevel2 = Trennlinie(Panel1, "Bevel2", 190);
    abgl7 = Schrittlabel(Panel1, "abgl7", QStringLiteral("Bit6 in OP setzen"), 200);
    abgl8 = Schrittlabel(Panel1, "abgl8", QStringLiteral("programmieren"), 220);
    abgl9 = Schrittlabel(Panel1, "abgl9", QStringLiteral("Warten ...................."), 250);
    abgl10 = Schrittlabel(Panel1, "abgl10", QStringLiteral("DUXO auslesen"), 274);
    abgl11 = Schrittlabel(Panel1, "abgl11", QStringLiteral("Überprüfen"), 298);

    // Each button beside the step it leads to.
    knopf6 = Knopf(this, "knopf6", QStringLiteral("weiter"), 16);
    abglWert = new QLineEdit(QStringLiteral("------"), this);
    abglWert->setObjectName(QStringLiteral("abglWert"));
    abglWert->setReadOnly(true);
    abglWert->setAlignment(Qt::AlignRight);
    abglWert->setGeometry(210, 50, 82, 22);
    abglWert->hide();
    knopf1 = Knopf(this, "knopf1", QStringLiteral("weiter"), 80);
    knopf2 = Knopf(this, "knopf2", QStringLiteral("weiter"), 150);
    knopf3 = Knopf(this, "knopf3", QStringLiteral("weiter"), 224);
    knopf4 = Knopf(this, "knopf4", QStringLiteral("weiter"), 300);
    knopf5 = Knopf(this, "knopf5", QStringLiteral("ENDE"), 334);
    connect(knopf6, &QPushButton::clicked, this, [this] { WennFrei(&TPotiForm::knopf6Click); });
    connect(knopf1, &QPushButton::clicked, this, [this] { WennFrei(&TPotiForm::knopf1Click); });
    connect(knopf2, &QPushButton::clicked, this, [this] { WennFrei(&TPotiForm::knopf2Click); });
    connect(knopf3, &QPushButton::clicked, this, [this] { WennFrei(&TPotiForm::knopf3Click); });
    connect(knopf4, &QPushButton::clicked, this, [this] { WennFrei(&TPotiForm::knopf4Click); });
    connect(knopf5, &QPushButton::clicked, this, [this] { WennFrei(&TPotiForm::knopf5Click); });

    AbglTimer = new platform::Timer(this);
    AbglTimer->setEnabled(false);
    AbglTimer->setInterval(500);
    AbglTimer->onTimer = [this] { AbglTimerTimer(); };

    m_freiTimer = new platform::Timer(this);
    m_freiTimer->setEnabled(false);
    m_freiTimer->setInterval(FreiIntervall);
    m_freiTimer->onTimer = [this] { FreiPruefen(); };

    g_potiForm = this;
    platform::stackGraphicControlsBelow(this);
}

TPotiForm::~TPotiForm() = default;

void TPotiForm::showEvent(QShowEvent* e)
{
    // A restore by the window manager is no new opening.
    if (!e->spontaneous() && !m_gezeigt) {
        m_gezeigt = true;
        FormShow();
    }
    QDialog::showEvent(e);
}

bool TPotiForm::Beschaeftigt() const
{
    return m_liest || Tabelle.SequenzLaeuft || (m_programmiert && Zustand.SensorZugriffAktiv);
}

void TPotiForm::Programmieren()
{
    m_programmiert = true;
    RegisterSchreiben();
    FreiPruefenStarten();
}

void TPotiForm::WennFrei(void (TPotiForm::*Schritt)())
{
    // A click that comes in while the sensor is being read or programmed (the waits of a
    // transaction let it through) would start a second transaction inside the first.
    if (Beschaeftigt()) {
        m_wartet = Schritt;
        FreiPruefenStarten();
        return;
    }
    (this->*Schritt)();
}

void TPotiForm::FreiPruefenStarten()
{
    // A new phase each time: the first check comes a whole interval later.
    m_freiTimer->setEnabled(false);
    m_freiTimer->setEnabled(true);
}

void TPotiForm::FreiPruefen()
{
    if (Beschaeftigt())
        return;
    m_freiTimer->setEnabled(false);
    if (m_programmiert) {
        m_programmiert = false;
        // The button of the next step comes once the sensor holds what the last one sent.
        switch (PotiSchritt) {
        case 0: knopf6->show(); break;
        case 1: knopf2->show(); break;
        case 2: knopf3->show(); break;
        case 3: knopf4->show(); break;
        default: break;
        }
    }
    if (auto Schritt = m_wartet) {
        m_wartet = nullptr;
        (this->*Schritt)();
    }
}

void TPotiForm::FormShow()
{
    setFixedSize(300, 370);
    werkzeug::BildschirmMitte(this);
    Timer1Schalten(false);
    PotiSchritt = 0;
    for (std::size_t i = 0; i < std::size(AbgleichSatz); ++i) {
        Sicherung.Werte[i] = Lesen(AbgleichSatz[i]);
        Schreiben(AbgleichSatz[i], AbgleichSatz[i].Wert);
    }
    abgl12->show();
    Programmieren();
}

void TPotiForm::knopf6Click()
{
    bevel3->show();
    knopf6->hide();
    abgl1->show();
    knopf1->show();
    AbglTimer->setEnabled(true);
    abglWert->show();
}

void TPotiForm::AbglTimerTimer()
{
    AbglTimer->setEnabled(false);
    bevel3->setVisible(bevel3->isHidden());
    Soll.SE = Reg.SE;
    m_liest = true;
    const std::uint8_t Status = LeseSE(false);
    m_liest = false;
    if (Status != StatusOK) {
        // The live value stops here; the next step takes the last SE that was read.
        abglWert->setText(QStringLiteral("fehler"));
    } else {
        const Real mm = TypDaten.Zeitfaktor * (Real(Reg.EB) * Real(Reg.SE) / 4095.0L * 0.172L);
        abglWert->setText(QString::number(Round(mm) + Anzeige.BereichAnfangMM));
        AbglTimer->setEnabled(true);
    }
    // A step or the closing asked for during the read.
    if (m_wartet)
        FreiPruefen();
}

void TPotiForm::knopf1Click()
{
    Timer1Schalten(false);
    AbglTimer->setEnabled(false);
    abglWert->hide();
    Reg.AA = Reg.SE;
    DebugMemoZeile(QStringLiteral("AA --> SE"));
    abgl2->show();
    abgl3->show();
    knopf1->hide();
    PotiSchritt = 1;
    Programmieren();
    Bevel1->show();
}

void TPotiForm::knopf2Click()
{
    Timer1Schalten(false);
    knopf2->hide();
    Reg.ES = static_cast<std::uint16_t>((Reg.ES / 256) * 256 + 0xD0);
    DebugMemoZeile(QStringLiteral("D0 in ES setzen"));
    abgl5->show();
    abgl6->show();
    PotiSchritt = 2;
    Programmieren();
}

void TPotiForm::knopf3Click()
{
    Timer1Schalten(false);
    knopf3->hide();
    Reg.OP = static_cast<std::uint16_t>(Reg.OP | 0x40);
    DebugMemoZeile(QStringLiteral("OP or $40"));
    abgl8->show();
    PotiSchritt = 3;
    Programmieren();
}

void TPotiForm::knopf4Click()
{
    Timer1Schalten(false);
    knopf4->hide();
    abgl11->show();
    m_liest = true;
    LeseES(true);
    LeseVSOP(false);
    m_liest = false;
    // The sensor clears bit 6 once it has taken the potentiometer's position; a bit still
    // set (or a read that failed and left the bit as it was sent) means it did not.
    if (Reg.OP & 0x40)
        Nachricht(QStringLiteral("Fehler"), QStringLiteral("Poti Abgleich Fehler"), platform::MsgIcon::Error);
    else
        Nachricht(QStringLiteral("Information"), QStringLiteral("Poti Abgleich erfolgreich durchgeführt"),
                  platform::MsgIcon::Information);
    knopf5->show();
}

void TPotiForm::knopf5Click()
{
    AbglTimer->setEnabled(false);
    PotiSchritt = 5;
    SicherungZurueck();
    Programmieren();
    done(1);
}

void TPotiForm::SicherungZurueck()
{
    for (std::size_t i = 0; i < std::size(AbgleichSatz); ++i)
        Schreiben(AbgleichSatz[i], Sicherung.Werte[i]);
}

void TPotiForm::FormClose()
{
    AbglTimer->setEnabled(false);
    if (PotiSchritt != 5) {
        SicherungZurueck();
        Programmieren();
    }
}

void TPotiForm::closeEvent(QCloseEvent* e)
{
    // The restore must not start inside a running transaction; the window closes once the
    // sensor is free.
    if (Beschaeftigt()) {
        e->ignore();
        m_wartet = &TPotiForm::Schliessen;
        FreiPruefenStarten();
        return;
    }
    FormClose();
    // Not QDialog's own handling, which would come back here through reject().
    e->accept();
    done(0);
}

void TPotiForm::reject()
{
    close();
}

void TPotiForm::Schliessen()
{
    close();
}

TPotiForm* PotiForm()
{
    return g_potiForm;
}

bool PotiAbgleichOffen()
{
    return !g_potiForm.isNull();
}

bool PotiAbgleichFragen()
{
    platform::MessageBoxRequest box;
    box.caption = QStringLiteral("Information");
    box.text = QStringLiteral("Poti Abgleich durchführen");
    box.icon = platform::MsgIcon::Information;
    box.buttons = platform::MsgButtons::OkCancel;
    return platform::showMessageBox(box) == platform::MsgAnswer::Ok;
}

void PotiFormZeigen(QWidget* Eltern)
{
    auto* form = new TPotiForm(Eltern);
    form->exec();
    delete form;
}

void zbpotabZuruecksetzen()
{
    delete g_potiForm.data();
    Sicherung = PotiSicherung{};
    PotiSchritt = 0;
}

} // namespace kvx
