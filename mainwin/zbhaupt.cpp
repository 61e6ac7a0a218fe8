// The main form's life: its construction and the build of the main display after the
// start panel's first painting, the show and close events, the program end with its exit
// question, and the Hauptfenster interface through which the sensor link reaches the
// window. The other handlers are in the zbhaupt*.cpp files named after their subject.
#include "zbhaupt.h"
#include "zbhauptIntern.h"

#include "Cursor.h"
#include "EventPump.h"
#include "GraphicControls.h"
#include "Grafik.h"
#include "ProgramExit.h"
#include "Programmzustand.h"
#include "RadioGroup.h"
#include "SerialPort.h"
#include "Timer.h"
#include "Zbanz.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxDatei.h"
#include "kvxDemo.h"
#include "kvxLesen.h"
#include "kvxwrite.h"
#include "kvxRS232.h"
#include "kvxTexte.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace kvx {

using namespace zbhauptIntern;

ProgrammIdentifikation Programm;
Pixelmassstab Massstab;
Ziehzustand Ziehen;
TKVXFORM* KVXFORM = nullptr;

void zbhauptZuruecksetzen()
{
    Programm = ProgrammIdentifikation{};
    Massstab = Pixelmassstab{};
    Ziehen = Ziehzustand{};
}

// --- form life -------------------------------------------------------------------------------

TKVXFORM::TKVXFORM(QWidget* parent) : QMainWindow(parent)
{
    FormularErstellen();
    platform::stackGraphicControlsBelow(this);
    // Its first painting starts the main display's build.
    HalloPanel->installEventFilter(this);
    KVXFORM = this;
    HauptfensterSetzen(this);
}

void TKVXFORM::HauptanzeigeSicherstellen()
{
    if (m_hauptanzeigeSteht)
        return;
    m_hauptanzeigeSteht = true;
    DemoTypenErstellen();
    GrafikErstellen();
    SeitenErstellen();
    AnzeigeHandlerVerbinden();
    // What the show handler gave the rest of the form, if it has run: otherwise it gives
    // it to these controls too.
    if (m_schriftenKlein >= 0)
        SchriftenSetzen(m_schriftenKlein == 1);
    if (m_formShowGelaufen) {
        for (QWidget* teil : {static_cast<QWidget*>(DemoWahl), GrafikPanel, static_cast<QWidget*>(EinstellEbene)})
            TexteSetzen(teil);
    }
    platform::stackGraphicControlsBelow(this);
}

TKVXFORM::~TKVXFORM()
{
    if (HauptfensterHolen() == this)
        HauptfensterSetzen(nullptr);
    if (KVXFORM == this)
        KVXFORM = nullptr;
}

void TKVXFORM::showEvent(QShowEvent* e)
{
    // The window manager's restores are no new showing: the show handler runs once.
    if (!m_formShowGelaufen && !e->spontaneous()) {
        m_formShowGelaufen = true;
        FormShow();
    }
    QMainWindow::showEvent(e);
}

bool TKVXFORM::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == centralWidget() && e->type() == QEvent::Resize)
        Ausrichten();
    // Queued behind the painting, so that the start panel is on the screen first.
    if (objekt == HalloPanel && e->type() == QEvent::Paint && !m_ersteMalungGesehen) {
        m_ersteMalungGesehen = true;
        QTimer::singleShot(0, this, [this] { HauptanzeigeSicherstellen(); });
    }
    return QMainWindow::eventFilter(objekt, e);
}

void TKVXFORM::Ausrichten()
{
    const QRect client = centralWidget()->rect();
    HalloPanel->setGeometry(client);
    HauptPanel->setGeometry(client);
    const int w = HauptPanel->width();
    const int h = HauptPanel->height();
    GrafikHintergrund->setGeometry(0, 0, w, GrafikHintergrund->height());
    einsteller->setGeometry(0, GrafikHintergrund->height(), w, einsteller->height());
    const int oben = GrafikHintergrund->height() + einsteller->height();
    EinstellEbene->setGeometry(0, oben, w, std::max(0, h - oben));
}

QMenu* TKVXFORM::createPopupMenu()
{
    return nullptr;
}

// --- program end -----------------------------------------------------------------------------

bool TKVXFORM::ProgrammBeendenFragen(const char* routine)
{
    Zustand.ProgrammEnde = 1;
    Timer1->setEnabled(false);
    platform::processPendingEvents();
    ProtokollZeile(QStringLiteral("kvxhaupt: >> ") + QLatin1String(routine));

    if (Meldung(tr(EndeFrage), 0, 3) == 6) {
        if (Com.ComOffen)
            ComSchliessen();
        ResetDateiLoeschen();
        IniSchreiben();
        platform::processPendingEvents();
        m_beendet = true;
        QCoreApplication::quit();
        platform::endProgramNow(0);
        return true;
    }
    // A programming sequence keeps the polling off until its last step.
    Timer1->setEnabled(!Zustand.SensorZugriffAktiv);
    Zustand.ProgrammEnde = 0;
    return false;
}

void TKVXFORM::MendeClick()
{
    ProgrammBeendenFragen("MendeClick");
}

void TKVXFORM::closeEvent(QCloseEvent* e)
{
    if (m_beendet || ProgrammBeendenFragen("FormClose"))
        e->accept();
    else
        e->ignore();
}

// --- Hauptfenster ------------------------------------------------------------------------------

void TKVXFORM::Timer1Schalten(bool ein)
{
    Timer1->setEnabled(ein);
}

bool TKVXFORM::Timer1Ein() const
{
    return Timer1->enabled();
}

void TKVXFORM::Timer1IntervallSetzen(int ms)
{
    Timer1->setInterval(ms);
}

int TKVXFORM::Timer1Intervall() const
{
    return Timer1->interval();
}

void TKVXFORM::ZeileSetzen(const QString& text)
{
    zeile->setText(text);
}

void TKVXFORM::RedAlertFeldZeigen(const QString& text)
{
    RedAlertFeld->setText(text);
    RedAlertFeld->show();
}

void TKVXFORM::RedAlertFeldVerbergen()
{
    RedAlertFeld->hide();
}

namespace {

QAction* MenueAktion(TKVXFORM* f, Hauptfenster::Menuepunkt m)
{
    using M = Hauptfenster::Menuepunkt;
    switch (m) {
    case M::Mteach: return f->Mteach->menuAction();
    case M::MTeachAnf: return f->MTeachAnf;
    case M::MTeachEnd: return f->MTeachEnd;
    case M::MTeachPoti: return f->MTeachPoti;
    case M::Mfuell: return f->Mfuell;
    case M::M_Pmax: return f->M_Pmax;
    case M::M_Pmin: return f->M_Pmin;
    case M::M_Pdis: return f->M_Pdis;
    }
    return nullptr;
}

QWidget* AnzeigeWidget(TKVXFORM* f, Hauptfenster::Anzeigeelement e)
{
    using E = Hauptfenster::Anzeigeelement;
    switch (e) {
    case E::HYedit: return f->HYedit;
    case E::HYmm: return f->HYmm;
    case E::HYlabel: return f->HYlabel;
    case E::sperr: return f->sperr;
    case E::schalt: return f->schalt;
    }
    return nullptr;
}

} // namespace

void TKVXFORM::MenuepunktSichtbar(Menuepunkt m, bool an)
{
    if (QAction* a = MenueAktion(this, m))
        a->setVisible(an);
}

void TKVXFORM::MenuepunktMarkiert(Menuepunkt m, bool an)
{
    if (QAction* a = MenueAktion(this, m))
        a->setChecked(an);
}

void TKVXFORM::MenuepunktText(Menuepunkt m, const QString& text)
{
    if (QAction* a = MenueAktion(this, m))
        a->setText(text);
}

void TKVXFORM::AnzeigeelementSichtbar(Anzeigeelement e, bool an)
{
    if (QWidget* w = AnzeigeWidget(this, e))
        w->setVisible(an);
}

void TKVXFORM::AnzeigeelementText(Anzeigeelement e, const QString& text)
{
    QWidget* w = AnzeigeWidget(this, e);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(w))
        Beschriften(label, text);
}

void TKVXFORM::SendeTimerSchalten(bool ein)
{
    SendeTimer->setEnabled(ein);
}

void TKVXFORM::SendeTimerIntervallSetzen(int ms)
{
    SendeTimer->setInterval(ms);
}

void TKVXFORM::TeachGroupeSetzen(int index)
{
    TeachGroupe->setItemIndex(index);
}

} // namespace kvx
