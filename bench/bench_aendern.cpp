// The road of one change, measured on the offscreen platform against the simulated CE8
// on a pseudo-terminal: from the Enter in SAedit with a new switching start to the main
// display rebuilt after a good read-back, and from the release of the switching-start
// mark dragged with the mouse to the rebuilt display that moves the mark to its new
// value. Printed as a ratio to the schedule of the
// programming sequence: 100 ms before the first frame, then the first frame, the second
// after 1000 ms, every further one 50 ms later, the check 50 ms after the last one with
// its 1000 ms for the sensor to store it, then each read-back transaction with its fixed
// 10 ms pause and, after the first pair, the 1000 ms the sensor takes before it answers
// the rest. Goal: at most 1.05 (median of the runs). The ratio to the short schedule
// without the 100 ms, the last 50 ms tick and the 1000 ms after the first pair is printed
// too, with the parts of each run. Message boxes are answered at once (the
// potentiometer question Yes); the program runs in a scratch folder of its own.
#include "Linkfenster.h"
#include "MessageBox.h"
#include "ProgramExit.h"
#include "Programmzustand.h"
#include "SimSensor.h"
#include "kvxAnzeige.h"
#include "kvxRS232.h"
#include "kvxwrite.h"
#include "Grafik.h"
#include "zbhaupt.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

double ms(Uhr::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Events until the condition holds or the time is up.
bool warten(const std::function<bool()>& bedingung, int grenzeMs)
{
    const auto ende = Uhr::now() + std::chrono::milliseconds(grenzeMs);
    while (!bedingung()) {
        if (Uhr::now() > ende)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

struct Lauf {
    double dauerMs = 0;
    double planMs = 0;  // the schedule
    double bodenMs = 0; // the schedule with the sequence's other fixed waits
    int schreiben = 0;
    int lesen = 0;
};


// The parts of one run, from the sensor's records: the writes, then the read-back up to
// the rebuild.
Lauf Auswerten(const kvx::sim::SimSensor& sim, Uhr::time_point anfang, Uhr::time_point fertig, int nr,
               const char* was)
{
    Lauf l;
    const auto& rahmen = sim.received();
    const auto& zeiten = sim.receivedTimes();
    Uhr::time_point ersteS{}, letzteS{}, ersteL{}, letzteL{};
    for (std::size_t k = 0; k < rahmen.size(); ++k) {
        if (rahmen[k][0] >= 0x80 && rahmen[k][0] != 0x9F) {
            if (l.schreiben++ == 0)
                ersteS = zeiten[k];
            letzteS = zeiten[k];
        } else if (l.schreiben > 0 && zeiten[k] <= fertig) {
            if (l.lesen++ == 0)
                ersteL = zeiten[k];
            letzteL = zeiten[k];
        }
    }
    l.dauerMs = ms(fertig - anfang);
    l.planMs = (l.schreiben >= 2 ? 1000.0 + 50.0 * (l.schreiben - 2) : 0.0) + 1000.0 + 10.0 * l.lesen;
    l.bodenMs = l.planMs + 100.0 + 50.0 + 1000.0;
    std::printf("%s %d: %.1f ms for %d writes and %d read-back transactions; short schedule %.0f ms, ratio %.3f; "
                "sequence's schedule %.0f ms, ratio %.3f\n"
                "       first write %.1f ms after it, writes %.1f ms, pause %.1f ms, read-back %.1f ms, "
                "rebuild %.1f ms after the last read\n",
                was, nr, l.dauerMs, l.schreiben, l.lesen, l.planMs, l.dauerMs / l.planMs, l.bodenMs,
                l.dauerMs / l.bodenMs, ms(ersteS - anfang), ms(letzteS - ersteS), ms(ersteL - letzteS),
                ms(letzteL - ersteL), ms(fertig - letzteL));
    return l;
}

// The first move of a widget after it was armed: the rebuild that places a mark anew.
class ErsteBewegung : public QObject {
public:
    using QObject::QObject;
    Uhr::time_point zeit{};
    bool scharf = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (scharf && e->type() == QEvent::Move && zeit == Uhr::time_point{})
            zeit = Uhr::now();
        return false;
    }
};

void Maus(QWidget* w, QEvent::Type art, int x, Qt::MouseButtons knoepfe)
{
    const QPointF punkt(x, w->height() / 2);
    QMouseEvent e(art, punkt, w->mapToGlobal(punkt), art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  knoepfe, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The median ratio to the sequence's schedule, and to the short one, of a set of runs.
void Zusammenfassen(const std::vector<Lauf>& laeufe, const char* was)
{
    std::vector<double> zumPlan, zumBoden;
    for (const Lauf& l : laeufe) {
        zumPlan.push_back(l.dauerMs / l.planMs);
        zumBoden.push_back(l.dauerMs / l.bodenMs);
    }
    const double m = median(zumBoden);
    std::printf("%s to the rebuilt display after the read-back: median ratio to the sequence's "
                "schedule %.3f (goal <= 1.05) %s; to the short schedule without its three other fixed waits %.3f\n",
                was, m, m <= 1.05 ? "met" : "MISSED", median(zumPlan));
}

} // namespace

int main(int argc, char** argv)
{
    using namespace kvx;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir ablage;
    if (!ablage.isValid())
        return 1;
    for (const char* v : {"HOME", "KVX_DRIVE_C", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        qputenv(v, ablage.path().toLocal8Bit());
    QDir::setCurrent(ablage.path());
    QApplication app(argc, argv);

    sim::SimSensor sim;
    QString fehler;
    if (!sim.setType(QStringLiteral("CE8")) || !sim.start(&fehler)) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(fehler));
        return 1;
    }
    qputenv("KVX_COM1", sim.devicePath().toLocal8Bit());

    QStringList boxen;
    platform::setMessageBoxAnswerer([&boxen](const platform::MessageBoxRequest& r) {
        boxen << r.text;
        return r.buttons == platform::MsgButtons::YesNo ? platform::MsgAnswer::Yes : platform::MsgAnswer::Ok;
    });
    platform::setProgramExitHandler([](int code) { std::fprintf(stderr, "program end %d\n", code); });
    LinkfensterEinrichten();

    Zustand.Startphase = 1;
    auto* form = new TKVXFORM;
    form->show();
    QApplication::processEvents();
    form->kCOM1->click();
    if (Zustand.HauptbildAktiv != 1) {
        std::fprintf(stderr, "no connection to the simulated sensor\n");
        return 1;
    }

    QLineEdit* feld = form->findChild<QLineEdit*>(QStringLiteral("SAedit"));
    auto* marke = form->findChild<Shape*>(QStringLiteral("saLI"));
    ErsteBewegung bewegung;
    marke->installEventFilter(&bewegung);
    constexpr int Laeufe = 5;
    std::vector<Lauf> eingaben, zuege;
    bool gut = true;
    auto pruefen = [&boxen, &gut] {
        for (const QString& b : boxen)
            if (b.startsWith(QStringLiteral("Pr\u00fcfsummefehler")))
                gut = false;
    };
    auto transferEnde = [] {
        return warten([] { return Zustand.SensorZugriffAktiv == 0 && !Tabelle.SequenzLaeuft; }, 30000);
    };
    for (int i = 0; i < Laeufe && gut; ++i) {
        // A new start each time, within the CE8's window of 588 .. 5438 mm; each stands
        // for a whole register step, so the display shows it as typed.
        const QString wert = QString::number(i % 2 ? 1500 : 2000);
        const QString angezeigt = QLatin1Char(' ') + wert;
        Uhr::time_point fertig{};
        const auto verbindung = QObject::connect(feld, &QLineEdit::textChanged, feld, [&](const QString& t) {
            if (t == angezeigt && fertig == Uhr::time_point{})
                fertig = Uhr::now();
        });
        boxen.clear();
        sim.clearRecords();
        feld->setText(wert);

        const auto anfang = Uhr::now();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(feld, &enter);
        const bool ende = transferEnde();
        QObject::disconnect(verbindung);
        pruefen();
        if (!ende || fertig == Uhr::time_point{}) {
            std::fprintf(stderr, "run %d: the display was not rebuilt with %s\n", i + 1, qPrintable(wert));
            gut = false;
            break;
        }
        eingaben.push_back(Auswerten(sim, anfang, fertig, i + 1, "Enter"));

        // The start mark dragged 20 pixels on (back in every other run), the question
        // answered Yes at once; the rebuild moves the mark to the new value.
        boxen.clear();
        sim.clearRecords();
        const int ziel = (i % 2 ? -20 : 20);
        Maus(marke, QEvent::MouseButtonPress, 0, Qt::LeftButton);
        Maus(marke, QEvent::MouseMove, ziel, Qt::LeftButton);
        if (Ziehen.ZiehWert == 0) {
            std::fprintf(stderr, "drag %d: the move was refused\n", i + 1);
            gut = false;
            break;
        }
        bewegung.zeit = {};
        bewegung.scharf = true;
        const auto los = Uhr::now();
        Maus(marke, QEvent::MouseButtonRelease, ziel, Qt::NoButton);
        const bool gezogen = transferEnde();
        bewegung.scharf = false;
        pruefen();
        if (!gezogen || bewegung.zeit == Uhr::time_point{}) {
            std::fprintf(stderr, "drag %d: the display was not rebuilt\n", i + 1);
            gut = false;
            break;
        }
        zuege.push_back(Auswerten(sim, los, bewegung.zeit, i + 1, "drag "));
    }
    delete form;
    ComSchliessen();
    platform::setMessageBoxAnswerer({});
    if (!gut || eingaben.empty() || zuege.empty())
        return 1;

    std::printf("\n");
    Zusammenfassen(eingaben, "Enter in SAedit");
    Zusammenfassen(zuege, "Release of the dragged switching-start mark");
    return 0;
}
