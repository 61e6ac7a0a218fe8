// The evaluation window and its recording file.
#include "zbmath.h"

#include "AnsiText.h"
#include "DateTimeText.h"
#include "DosPath.h"
#include "FileDialog.h"
#include "GraphicControls.h"
#include "Werkzeugfenster.h"
#include "Zbalert.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <limits>

namespace kvx {

Auswertungszustand Auswertung;
QFile Aufzeichnungsdatei;

namespace {

QPointer<TMathForm> g_mathForm;

// The end line of a recording.
const QString Endzeile = QStringLiteral("------");

// The window's own save dialog `MathSaveDialog1`: the chosen path, or empty.
QString MathSaveDialog1Ausfuehren(QWidget* Eltern, const QString& Filter)
{
    platform::FileDialog MathSaveDialog1(platform::FileDialog::Mode::Save);
    MathSaveDialog1.Filter = Filter;
    return MathSaveDialog1.execute(Eltern) ? MathSaveDialog1.FileName : QString();
}

// One line into the open file, flushed at once: a crash or a pulled plug loses at most the
// line being written.
bool ZeileSchreiben(const QString& Zeile)
{
    const QByteArray b = platform::toAnsi(Zeile) + QByteArrayLiteral("\r\n");
    return Aufzeichnungsdatei.write(b) == b.size() && Aufzeichnungsdatei.flush();
}

void AufzeichnungVergessen()
{
    Auswertung.AufzeichnungAktiv = false;
    Auswertung.AufzeichnungOffen = false;
    Auswertung.AufzeichnungName.clear();
}

// A line that could not be written ends the recording with a message; the measuring goes
// on without it.
void Schreibfehler()
{
    const QString Name = Auswertung.AufzeichnungName;
    Aufzeichnungsdatei.close();
    AufzeichnungVergessen();
    Meldung(QCoreApplication::translate("kvx::TMathForm", "Write Error %1 : %2")
                .arg(platform::dosErrorNumber(platform::FileResult::WriteFailed, Name, true))
                .arg(QDir::toNativeSeparators(Name)),
            1, 4);
}

// The end line and the close; false when the file did not take them.
bool AufzeichnungSchliessen()
{
    const bool ok = ZeileSchreiben(Endzeile);
    Aufzeichnungsdatei.close();
    AufzeichnungVergessen();
    return ok;
}

QLabel* Wertfeld(QWidget* Eltern, const char* Name, int Oben)
{
    auto* l = new QLabel(QStringLiteral("0"), Eltern);
    l->setObjectName(QLatin1String(Name));
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setGeometry(150, Oben, 110, 22);
    return l;
}

QLabel* Beschriftung(QWidget* Eltern, const char* Name, int Oben)
{
    auto* l = new QLabel(Eltern);
    l->setObjectName(QLatin1String(Name));
    l->setGeometry(12, Oben, 130, 22);
    return l;
}

} // namespace

TMathForm::TMathForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MathForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(276, 150);

    max_txt = Beschriftung(this, "max_txt", 12);
    min_txt = Beschriftung(this, "min_txt", 40);
    anz_txt = Beschriftung(this, "anz_txt", 68);
    max_wert = Wertfeld(this, "max_wert", 12);
    min_wert = Wertfeld(this, "min_wert", 40);
    anz_wert = Wertfeld(this, "anz_wert", 68);

    math_start = new QPushButton(this);
    math_start->setObjectName(QStringLiteral("math_start"));
    math_start->setGeometry(8, 108, 80, 28);
    connect(math_start, &QPushButton::clicked, this, &TMathForm::math_startClick);
    math_auf = new QPushButton(this);
    math_auf->setObjectName(QStringLiteral("math_auf"));
    math_auf->setGeometry(96, 108, 84, 28);
    connect(math_auf, &QPushButton::clicked, this, &TMathForm::math_aufClick);
    math_stop = new QPushButton(this);
    math_stop->setObjectName(QStringLiteral("math_stop"));
    math_stop->setGeometry(188, 108, 80, 28);
    connect(math_stop, &QPushButton::clicked, this, &TMathForm::math_stopClick);

    g_mathForm = this;
    platform::stackGraphicControlsBelow(this);
}

TMathForm::~TMathForm()
{
    // The program ends with the window open: the file still gets its end line.
    if (Auswertung.AufzeichnungOffen)
        AufzeichnungSchliessen();
    Auswertung.AuswertungLaeuft = false;
}

void TMathForm::showEvent(QShowEvent* e)
{
    // Every activation would restart a running evaluation: the window is set up once
    // per opening, and only "Start" begins anew.
    if (!m_aktiviert) {
        m_aktiviert = true;
        FormActivate();
    }
    QWidget::showEvent(e);
}

void TMathForm::FormActivate()
{
    move(0, 0);
    Auswertung.AuswertungLaeuft = false;
    Auswertung.AuswertungAnzahl = 0;
    Auswertung.AuswertungMin = 0;
    Auswertung.AuswertungMax = 0;
    WerteZeigen();
    max_txt->setText(tr("Maximum:"));
    min_txt->setText(tr("Minimum:"));
    anz_txt->setText(tr("Anzahl:"));
    math_start->setText(tr("Start"));
    math_auf->setText(tr("Aufzeichnen"));
    math_stop->setText(tr("Stop"));
    setWindowTitle(tr("Auswertung"));
}

void TMathForm::WerteZeigen()
{
    max_wert->setText(QString::number(Auswertung.AuswertungMax));
    min_wert->setText(QString::number(Auswertung.AuswertungMin));
    anz_wert->setText(QString::number(Auswertung.AuswertungAnzahl));
}

void TMathForm::math_startClick()
{
    Auswertung.AuswertungLaeuft = true;
    Auswertung.AuswertungAnzahl = 0;
    Auswertung.AuswertungMin = 0;
    Auswertung.AuswertungMax = 0;
    WerteZeigen();
}

void TMathForm::math_stopClick()
{
    Auswertung.AuswertungLaeuft = false;
    Auswertung.AufzeichnungAktiv = false;
    if (!Auswertung.AufzeichnungOffen)
        return;
    if (!AufzeichnungSchliessen()) {
        Meldung(tr("Close Error Write %1 : Aufzeichnungsdatei")
                    .arg(platform::dosErrorNumber(platform::FileResult::CloseFailed, QString(), true)),
                1, 4);
    }
}

void TMathForm::math_aufClick()
{
    Timer1Schalten(false);
    const QString Gewaehlt = MathSaveDialog1Ausfuehren(this, QStringLiteral("Aufzeichnung | *.txt"));
    if (Gewaehlt.isEmpty()) {
        werkzeug::Timer1WiederEin();
        return;
    }
    // DOS names are blind to case: a "LAUF1.TXT" that exists is the file of "LAUF1.txt".
    const QString Name = platform::findCaseBlind(AufzeichnungsName(Gewaehlt));
    const QString Gezeigt = QDir::toNativeSeparators(Name);
    if (QFileInfo::exists(Name)
        && Meldung(tr("Bestehende Datei : ") + Gezeigt + QStringLiteral("\r")
                       + tr("Soll die Datei überschrieben werden ?"),
                   0, 3)
               != 6) {
        werkzeug::Timer1WiederEin();
        return;
    }

    // The recording that runs ends complete before the next file is created (it may be
    // the same file).
    if (Auswertung.AufzeichnungOffen)
        math_stopClick();

    Aufzeichnungsdatei.setFileName(Name);
    const QFileInfo Info(Name);
    // Only a plain file (or none) is a recording file; a folder or a device is refused.
    const bool Erlaubt = !Info.exists() || Info.isFile();
    if (!Erlaubt || !Aufzeichnungsdatei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Meldung(tr("Open Error ")
                    + QString::number(platform::dosErrorNumber(platform::FileResult::OpenFailed, Name, true))
                    + Gezeigt,
                1, 4);
        werkzeug::Timer1WiederEin();
        return;
    }
    Auswertung.AufzeichnungOffen = true;
    Auswertung.AufzeichnungAktiv = true;
    Auswertung.AufzeichnungName = Name;
    werkzeug::Timer1WiederEin();

    const QString Kopf[] = {
        QStringLiteral("KELVARO OEM VERSION"),
        QStringLiteral("** Recorded:") + platform::shortDateNow() + QStringLiteral(" ") + platform::timeNow()
            + QStringLiteral(" **"),
        QString(31, QLatin1Char('*')),
    };
    for (const QString& Zeile : Kopf) {
        if (!ZeileSchreiben(Zeile)) {
            Schreibfehler();
            return;
        }
    }
}

void TMathForm::closeEvent(QCloseEvent* e)
{
    // Nobody could stop a recording of a window that is gone.
    math_stopClick();
    QWidget::closeEvent(e);
}

TMathForm* MathForm()
{
    return g_mathForm;
}

TMathForm* MathFormZeigen(QWidget* Eltern)
{
    // One window: a second would evaluate the same readings and share one recording.
    if (!g_mathForm)
        (new TMathForm(Eltern))->show();
    g_mathForm->show();
    if (g_mathForm->isMinimized())
        g_mathForm->showNormal();
    g_mathForm->raise();
    g_mathForm->activateWindow();
    return g_mathForm;
}

void AuswertungMesswert(std::int16_t MM)
{
    Auswertungszustand& a = Auswertung;
    if (a.AuswertungLaeuft) {
        if (a.AuswertungAnzahl == 0) {
            a.AuswertungMin = MM;
            a.AuswertungMax = MM;
        } else {
            a.AuswertungMin = std::min(a.AuswertungMin, MM);
            a.AuswertungMax = std::max(a.AuswertungMax, MM);
        }
        // Past 32767 readings the count stays there instead of turning negative.
        if (a.AuswertungAnzahl < std::numeric_limits<std::int16_t>::max())
            ++a.AuswertungAnzahl;
        if (g_mathForm)
            g_mathForm->WerteZeigen();
    }
    if (a.AufzeichnungAktiv && a.AufzeichnungOffen) {
        const QDateTime Jetzt = platform::now();
        const QString Zeile = platform::timeText(Jetzt.time()) + QStringLiteral(".")
                              + Jetzt.time().toString(QStringLiteral("zzz")) + QStringLiteral(" ")
                              + QString::number(MM);
        if (!ZeileSchreiben(Zeile))
            Schreibfehler();
    }
}

QString AufzeichnungsName(const QString& Gewaehlt)
{
    return platform::withExtension(Gewaehlt, QStringLiteral("txt"));
}

void zbmathZuruecksetzen()
{
    delete g_mathForm.data();
    if (Aufzeichnungsdatei.isOpen())
        Aufzeichnungsdatei.close();
    Auswertung = Auswertungszustand{};
}

} // namespace kvx
