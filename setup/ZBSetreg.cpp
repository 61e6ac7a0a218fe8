// The registration window and the registration fax.
#include "ZBSetreg.h"

#include "ZBSetma.h"

#include "DateTimeText.h"
#include "GraphicControls.h"
#include "Numeric.h"
#include "PrinterCanvas.h"

#include <QApplication>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

namespace zbsetup {

TRegForm* RegForm = nullptr;

namespace {

using namespace kvx::platform;

QString T(const char* text)
{
    return QString::fromUtf8(text);
}

// The window's texts: German for 0, Spanish for 4, English for the others.
struct Fenstertexte {
    const char* Titel;
    const char* Ueber;
    const char* Drucken;
    const char* Ende;
};

const Fenstertexte kFensterDE = {"Registrierung", "KELVARO für Windows wird registriert für :", "   Drucken",
                                 "   Ende"};
const Fenstertexte kFensterEN = {"Registration", "KELVARO for Windows will be registrated for :", "   Print",
                                 "   End"};
const Fenstertexte kFensterSP = {"Registrar", "KELVARO para Windows será registrado para :", "   Imprimir",
                                 "   Terminar"};

// The fax's texts. A row without a label prints only ":" and the value.
struct Faxtexte {
    const char* Kopf;
    const char* Von;
    const char* An;
    const char* Titel;
    const char* Bitte;
    // company, name, department, street, postcode and town, country, phone, e-mail
    const char* Zeile[8];
    const char* Zustimmung1;
    const char* Zustimmung2;
    const char* Unterschrift;
    const char* Druckfehler; // the print job could not be started or finished
};

const Faxtexte kFaxDE = {
    "FAX",
    "VON",
    "AN",
    "Registrierung KELVARO",
    "Bitte registrieren Sie das Programm KELVARO für WINDOWS V2.32p für :",
    {"Fima", "Name", "Abt.", "Adresse", nullptr, nullptr, "Tel", "Email"},
    "Wir sind einverstanden, daß unsere Daten und Anschrift an die zuständige",
    "Harnwick Dienststelle weitergegeben werden.",
    "(Unterschrift)",
    "Der Drucker kann nicht gestartet werden.",
};

const Faxtexte kFaxEN = {
    "FAX",
    "FROM",
    "TO",
    "KELVARO Registration",
    "Please register the version V2.32p of KELVARO for Windows for:",
    {"Company", "Name", "Dep.", "Address", nullptr, nullptr, "Phone", "Email"},
    "I agree that my personal data will be stored in a computer system and that",
    "a copy is passed on to the competent Harnwick office.",
    "(sign)",
    "The printer cannot be started.",
};

// The registration office each language's fax goes to: firm, an empty line, street,
// postcode and town, fax number.
struct Empfaenger {
    const char* Zeile[5];
};

const Empfaenger kEmpfaengerInland = {
    {"Harnwick Sensorik GmbH", "", "Am Messfeld 12", "D-71234 Harnwick", "Fax 07123 / 4567-89"}};
const Empfaenger kEmpfaengerAusland = {
    {"Harnwick Sensorik GmbH", "", "Am Messfeld 12", "D-71234 Harnwick, Germany", "Fax +49 7123 4567-89"}};

QString EditText(QLineEdit* TSetForm::*edit)
{
    return SetForm ? (SetForm->*edit)->text() : QString();
}

QString LabelText(QLabel* TRegForm::*label)
{
    return RegForm ? (RegForm->*label)->text() : QString();
}

// A line of the sender or recipient column, kept inside its box: a line wider than the
// room up to the box's right edge is printed in a smaller height that fits, rather than
// across the frame line (nothing of an address or fax number is cut off).
void ZeileImKasten(PrinterCanvas& p, int x, int y, const QString& text, int rechts)
{
    const int hoehe = p.font().height;
    const int platz = rechts - x;
    const int breite = p.textWidth(text);
    if (breite > platz && platz > 0 && hoehe > 1) {
        int h = qMax(1, static_cast<int>(static_cast<long long>(hoehe) * platz / breite));
        p.setFontHeight(h);
        while (h > 1 && p.textWidth(text) > platz)
            p.setFontHeight(--h);
    }
    p.textOut(x, y, text);
    p.setFontHeight(hoehe);
}

// The one page all seven routines print, in 0.1 mm with y growing upwards from the top of
// the printable area.
void FaxDrucken(const Faxtexte& t, const Empfaenger& e)
{
    PrinterCanvas& p = printer();
    if (!p.beginDoc()) {
        InstMeldung(T(t.Druckfehler), 1, 4);
        AnwendungBeenden();
        return;
    }
    p.textOut(0, 0, QStringLiteral(" "));
    p.setMapMode(MapMode::LoMetric);
    p.setFontName(QStringLiteral("Arial"));
    p.setTextAlign(TextAlign::LeftTop);

    const int W = p.horizontalSizeMm() * 10;
    const int x0 = 250;
    const int c = static_cast<int>(kvx::Round(static_cast<kvx::Real>(W - 500) / 3));
    const int x1 = x0 + c;
    const int x2 = x0 + 2 * c + 20;

    p.setFontHeight(150);
    p.textOut(x0, -200, T(t.Kopf));

    p.setFontHeight(100);
    p.textOut(x0, -350, T(t.Von));
    p.textOut(x1 + 50, -350, T(t.An));

    // Each column keeps the 3 mm from the frame line that the recipient column has after x1.
    p.setFontHeight(50);
    const QString absender[6] = {LabelText(&TRegForm::Z1), LabelText(&TRegForm::z2), LabelText(&TRegForm::z3),
                                 LabelText(&TRegForm::z4), LabelText(&TRegForm::z5), LabelText(&TRegForm::z6)};
    for (int i = 0; i < 6; ++i) {
        const int y = -500 - 50 * i;
        ZeileImKasten(p, x0, y, absender[i], x1 - 30);
        if (i < 5)
            ZeileImKasten(p, x1 + 30, y, T(e.Zeile[i]), x2 - 30);
    }

    p.setPenWidth(2);
    p.moveTo(x0, -850);
    p.lineTo(W - 250, -850);
    p.moveTo(x1, -350);
    p.lineTo(x1, -850);
    p.moveTo(x2, -350);
    p.lineTo(x2, -850);

    p.textOut(x2 + 50, -900, shortDateNow());

    p.setFontHeight(100);
    p.textOut(x0, -1100, T(t.Titel));

    p.setFontHeight(50);
    p.textOut(x0, -1300, T(t.Bitte));

    const QString werte[8] = {EditText(&TSetForm::faEdit),  EditText(&TSetForm::NaEdit),
                              EditText(&TSetForm::abtEdit), EditText(&TSetForm::strEdit),
                              EditText(&TSetForm::ortEdit), EditText(&TSetForm::LandEdit),
                              EditText(&TSetForm::TelEdit), EditText(&TSetForm::EmailEdit)};
    for (int i = 0; i < 8; ++i) {
        const int y = -1400 - 50 * i;
        if (t.Zeile[i])
            p.textOut(x0, y, T(t.Zeile[i]));
        p.textOut(x0 + 200, y, QStringLiteral(":"));
        p.textOut(x0 + 220, y, werte[i]);
    }

    p.textOut(x0, -1850, T(t.Zustimmung1));
    p.textOut(x0, -1900, T(t.Zustimmung2));

    p.setFontHeight(30);
    p.textOut(x0, -2600, T(t.Unterschrift));

    // A PDF that cannot be written shows only here.
    if (!p.endDoc())
        InstMeldung(T(t.Druckfehler), 1, 4);
    AnwendungBeenden();
}

} // namespace

TRegForm::TRegForm(QWidget* parent) : QDialog(parent)
{
    RegForm = this;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setModal(true);

    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    QFont arialFett(arial);
    arialFett.setBold(true);

    Ueber = new QLabel(this);
    Ueber->setFont(arialFett);
    Z1 = new QLabel(this);
    Z1->setFont(arial);
    z2 = new QLabel(this);
    z3 = new QLabel(this);
    z4 = new QLabel(this);
    z5 = new QLabel(this);
    z6 = new QLabel(this);
    // The user's data are shown as typed: a name such as "<b>" is no markup.
    for (QLabel* l : {Ueber, Z1, z2, z3, z4, z5, z6})
        l->setTextFormat(Qt::PlainText);

    wknprint = new QToolButton(this);
    wknprint->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    wknprint->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    wknexit = new QToolButton(this);
    wknexit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    wknexit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(wknprint, &QToolButton::clicked, this, [this] { wknprintClick(); });
    connect(wknexit, &QToolButton::clicked, this, [this] { wknexitClick(); });
    kvx::platform::stackGraphicControlsBelow(this);
}

TRegForm::~TRegForm()
{
    if (RegForm == this)
        RegForm = nullptr;
}

void TRegForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TRegForm::FormShow()
{
    const Fenstertexte& t = SprachNr == 0 ? kFensterDE : SprachNr == 4 ? kFensterSP : kFensterEN;
    setWindowTitle(T(t.Titel));
    Ueber->setText(T(t.Ueber));
    wknprint->setText(T(t.Drucken));
    wknexit->setText(T(t.Ende));

    setFixedSize(350, 280);
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        const auto top = kvx::Round(static_cast<kvx::Real>(g.height() - height()) / 2) - 50;
        const auto left = kvx::Round(static_cast<kvx::Real>(g.width() - width()) / 2) + 50;
        move(g.x() + static_cast<int>(left), g.y() + static_cast<int>(top));
    }

    QLabel* zeilen[7] = {Ueber, Z1, z2, z3, z4, z5, z6};
    for (int i = 0; i < 7; ++i)
        zeilen[i]->setGeometry(20, 20 + 20 * i, 310, 18);
    wknprint->setGeometry(20, 200, 120, 30);
    wknexit->setGeometry(200, 200, 120, 30);

    Z1->setText(EditText(&TSetForm::faEdit));
    z2->setText(EditText(&TSetForm::NaEdit));
    z3->setText(EditText(&TSetForm::abtEdit));
    z4->setText(EditText(&TSetForm::strEdit));
    z5->setText(EditText(&TSetForm::ortEdit));
    z6->setText(EditText(&TSetForm::LandEdit));
}

void TRegForm::wknexitClick()
{
    AnwendungBeenden();
    // The modal window goes at once, whoever ends the message loop.
    reject();
}

void TRegForm::wknprintClick()
{
    // Hiding the modal window also ends its modal loop once this handler returns.
    hide();
    if (!Drucker.execute(nullptr, QStringLiteral("Registrierungsfax"))) {
        AnwendungBeenden();
        return;
    }
    switch (SprachNr) {
    case 0: FaxDruckenDE(); break;
    case 1: FaxDruckenEN(); break;
    case 2: FaxDruckenFR(); break;
    case 3: FaxDruckenIT(); break;
    case 4: FaxDruckenSP(); break;
    case 5: FaxDruckenPO(); break;
    case 6: FaxDruckenNL(); break;
    default: AnwendungBeenden(); break;
    }
}

void FaxDruckenDE() { FaxDrucken(kFaxDE, kEmpfaengerInland); }
void FaxDruckenEN() { FaxDrucken(kFaxEN, kEmpfaengerAusland); }
void FaxDruckenFR() { FaxDrucken(kFaxEN, kEmpfaengerAusland); }
void FaxDruckenIT() { FaxDrucken(kFaxEN, kEmpfaengerAusland); }
void FaxDruckenSP() { FaxDrucken(kFaxEN, kEmpfaengerAusland); }
void FaxDruckenPO() { FaxDrucken(kFaxEN, kEmpfaengerAusland); }
void FaxDruckenNL() { FaxDrucken(kFaxEN, kEmpfaengerAusland); }

} // namespace zbsetup
