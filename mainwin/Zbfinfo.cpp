// The about box of "Info": a modeless window that shows what is installed and connected,
// filled at every opening, released by its OK button.
#include "Zbfinfo.h"

#include "GraphicControls.h"
#include "kvxDatei.h"
#include "kvxLesen.h"
#include "Zbinput.h"
#include "zbhaupt.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

namespace kvx {

namespace {

QPointer<TAboutBox> g_aboutBox;

// The maker's credit line under the version. Like every text of the form that no
// routine writes (caption, product name, OK), it is German in every edition.
const char* const Herstellerzeile = "Harnwick Sensortechnik: Einstellprogramm für DUXO-Ultraschallsensoren";

QLabel* Beschriftung(QWidget* Eltern, const char* Name, int Links, int Oben, int Breite, int Hoehe)
{
    auto* l = new QLabel(Eltern);
    l->setObjectName(QString::fromLatin1(Name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(Links, Oben, Breite, Hoehe);
    return l;
}

QFrame* Balken(QWidget* Eltern, const char* Name, int Links, int Oben)
{
    auto* f = new QFrame(Eltern);
    f->setObjectName(QString::fromLatin1(Name));
    f->setGeometry(Links, Oben, 272, 4);
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, Qt::black);
    f->setPalette(pal);
    return f;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Infos"));
    setFixedSize(296, 320);
    setModal(false);
    // Left open, it must not keep the program alive after the main window has gone.
    setAttribute(Qt::WA_QuitOnClose, false);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 288, 280, 26);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TAboutBox::Button1Click);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 280, 272);

    ProductName = Beschriftung(Panel1, "ProductName", 0, 4, 280, 28);
    ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont titel(QStringLiteral("Arial Black"));
    titel.setPixelSize(19);
    titel.setBold(true);
    ProductName->setFont(titel);
    QPalette pal = ProductName->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 128, 128));
    ProductName->setPalette(pal);
    ProductName->setText(QStringLiteral("Kelvaro für Windows"));

    Version = Beschriftung(Panel1, "Version", 10, 34, 260, 16);

    Comments = Beschriftung(Panel1, "Comments", 10, 70, 255, 28);
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments->setText(QString::fromUtf8(Herstellerzeile));

    Shape1 = Balken(Panel1, "Shape1", 4, 102);

    I_fa = Beschriftung(Panel1, "I_fa", 10, 128, 260, 13);
    I_abt = Beschriftung(Panel1, "I_abt", 10, 144, 260, 13);
    I_name = Beschriftung(Panel1, "I_name", 10, 160, 260, 13);
    I_str = Beschriftung(Panel1, "I_str", 10, 176, 260, 13);
    I_ort = Beschriftung(Panel1, "I_ort", 10, 192, 260, 13);
    I_land = Beschriftung(Panel1, "I_land", 10, 207, 260, 13);

    Shape2 = Balken(Panel1, "Shape2", 4, 237);

    btxt = Beschriftung(Panel1, "btxt", 11, 247, 258, 16);
    btxt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    platform::stackGraphicControlsBelow(this);
}

void TAboutBox::FormShow()
{
    btxt->setText(TypDaten.SensorBezeichnung);
    Version->setText(tr("Version ") + Programm.ProgrammVersion + QStringLiteral(" B:")
                     + Programm.ProgrammBuild);
    I_fa->setText(tr("Firma: ") + Benutzer.Firma);
    I_abt->setText(tr("Abt: ") + Benutzer.Abt);
    I_name->setText(tr("Name: ") + Benutzer.Name);
    I_ort->setText(tr("Ort: ") + Benutzer.Ort);
    I_str->setText(tr("Straße: ") + Benutzer.Strasse);
    I_land->setText(tr("Land:") + Benutzer.Land);
}

void TAboutBox::Button1Click()
{
    // Each box releases itself, so OK always ends the box it belongs to; and one on its
    // way out is not handed out again by "Info".
    if (g_aboutBox == this)
        g_aboutBox = nullptr;
    hide();
    deleteLater();
}

void TAboutBox::reject()
{
    // Escape and the border's close box release it as OK does, instead of leaving it
    // hidden in memory.
    Button1Click();
}

void TAboutBox::showEvent(QShowEvent* e)
{
    // A restore by the window manager is no new opening.
    if (!e->spontaneous() && !m_offen) {
        m_offen = true;
        AufBildschirmMitte(this);
        FormShow();
    }
    QDialog::showEvent(e);
}

TAboutBox* AboutBox()
{
    return g_aboutBox;
}

TAboutBox* AboutBoxErzeugen()
{
    if (g_aboutBox) {
        // What it shows may have changed since it opened (another sensor connected).
        g_aboutBox->FormShow();
    } else {
        g_aboutBox = new TAboutBox();
    }
    g_aboutBox->show();
    g_aboutBox->raise();
    g_aboutBox->activateWindow();
    return g_aboutBox;
}

void ZbfinfoZuruecksetzen()
{
    delete g_aboutBox.data();
}

} // namespace kvx
