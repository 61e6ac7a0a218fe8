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

// The KVXFORM pointer and the registered Hauptfenster stay untouched here; the form's constructor
// and destructor manage those.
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

// Both pointers are cleared only if they still name this form, so that destroying it does not
// unregister another form that has registered since.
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
        // Set before the call, so that a further show event arriving while FormShow still runs
        // does not start it again.
        m_formShowGelaufen = true;
        FormShow();
    }
    QMainWindow::showEvent(e);
}

// Watches without consuming: after its own reaction each event goes on to QMainWindow, so the
// panels still resize and paint normally.
bool TKVXFORM::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == centralWidget() && e->type() == QEvent::Resize)
        Ausrichten();
    // Queued behind the painting, so that the start panel is on the screen first.
    if (objekt == HalloPanel && e->type() == QEvent::Paint && !m_ersteMalungGesehen) {
        // Set when the build is queued, so that further paint events before the timer fires queue
        // no second call. With the form as context object, Qt drops the call if the form is
        // destroyed first.
        m_ersteMalungGesehen = true;
        QTimer::singleShot(0, this, [this] { HauptanzeigeSicherstellen(); });
    }
    return QMainWindow::eventFilter(objekt, e);
}

// Both panels fill the whole client area, one over the other. Inside HauptPanel the graphic and
// the tab bar keep their heights and the pages take the rest: with 480 pixels in all, 200 for the
// graphic and 24 for the tabs, the pages start at y = 224 and are 256 high. In a window too low
// for both, the height is held at 0 instead of going negative.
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
    // Polling stops before the pending events are processed, so that Timer1 starts no new poll
    // behind the question.
    Timer1->setEnabled(false);
    platform::processPendingEvents();
    ProtokollZeile(QStringLiteral("kvxhaupt: >> ") + QLatin1String(routine));

    // The answer 6 is Yes and ends the program; every other result falls through to the resumption
    // below.
    if (Meldung(tr(EndeFrage), 0, 3) == 6) {
        if (Com.ComOffen)
            ComSchliessen();
        ResetDateiLoeschen();
        IniSchreiben();
        platform::processPendingEvents();
        // Set before quitting, so that a close event arriving during the shutdown is accepted by
        // closeEvent without asking a second time.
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

// The order of the condition matters: once m_beendet is set the question is skipped. An ignored
// event keeps the window open after No.
void TKVXFORM::closeEvent(QCloseEvent* e)
{
    if (m_beendet || ProgrammBeendenFragen("FormClose"))
        e->accept();
    else
        e->ignore();
}

// --- Hauptfenster ------------------------------------------------------------------------------

void TKVXFORM::AbfrageSchalten(bool ein)
{
    Timer1->setEnabled(ein);
}

bool TKVXFORM::AbfrageEin() const
{
    return Timer1->enabled();
}

void TKVXFORM::AbfrageIntervallSetzen(int ms)
{
    Timer1->setInterval(ms);
}

int TKVXFORM::AbfrageIntervall() const
{
    return Timer1->interval();
}

void TKVXFORM::SendetaktSchalten(bool ein)
{
    SendeTimer->setEnabled(ein);
}

void TKVXFORM::SendetaktIntervallSetzen(int ms)
{
    SendeTimer->setInterval(ms);
}

void TKVXFORM::WarteBeendet()
{
    RedAlertFeld->hide();
}

void TKVXFORM::StatuszeileMelden(const QString& text)
{
    zeile->setText(text);
}

void TKVXFORM::SynchronisierungLaeuft()
{
    RedAlertFeldZeigen(StatusText(StatusSynchron));
}

// The text is set before the field is shown, so that the previous message does not appear for a
// moment.
void TKVXFORM::RedAlertFeldZeigen(const QString& text)
{
    RedAlertFeld->setText(text);
    RedAlertFeld->show();
}

namespace {

QAction* TeachAktion(TKVXFORM* f, Hauptfenster::TeachPunkt p)
{
    using P = Hauptfenster::TeachPunkt;
    switch (p) {
    case P::Anfang: return f->MTeachAnf;
    case P::Ende: return f->MTeachEnd;
    case P::Poti: return f->MTeachPoti;
    }
    return nullptr;
}

} // namespace

void TKVXFORM::TeachInAngeboten(bool angeboten)
{
    Mteach->menuAction()->setVisible(angeboten);
}

void TKVXFORM::TeachPotiAngeboten(bool angeboten)
{
    MTeachPoti->setVisible(angeboten);
}

void TKVXFORM::TeachPunktText(TeachPunkt punkt, const QString& text)
{
    TeachAktion(this, punkt)->setText(text);
}

void TKVXFORM::TeachPunktGewaehlt(std::optional<TeachPunkt> punkt)
{
    for (TeachPunkt p : {TeachPunkt::Anfang, TeachPunkt::Ende, TeachPunkt::Poti})
        TeachAktion(this, p)->setChecked(p == punkt);
}

void TKVXFORM::FuellstandAngeboten(bool angeboten)
{
    Mfuell->setVisible(angeboten);
}

void TKVXFORM::FuellstandModusGeaendert(bool ein)
{
    Mfuell->setChecked(ein);
    HysteresefeldZeigen(ein, ein ? QCoreApplication::translate("WerteUmrechnenN", "Füllstands Software", "HYlabel")
                                 : QCoreApplication::translate("WerteUmrechnenN", "Hysterese", "HYlabel"));
}

void TKVXFORM::HysteresefeldZeigen(bool fuellstand, const QString& beschriftung)
{
    HYedit->setVisible(!fuellstand);
    HYmm->setVisible(!fuellstand);
    Beschriften(HYlabel, beschriftung);
}

void TKVXFORM::TeachFreigabeGeaendert(int nr)
{
    TeachGroupe->setItemIndex(nr);
    M_Pmin->setChecked(nr == 0);
    M_Pmax->setChecked(nr == 1);
    M_Pdis->setChecked(nr == 2);
}

void TKVXFORM::SchaltzustandGeaendert(bool gesperrt, bool geschaltet)
{
    sperr->setVisible(gesperrt);
    schalt->setVisible(geschaltet);
}

} // namespace kvx
