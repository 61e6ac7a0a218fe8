// The road of one change, measured on the offscreen platform against the simulated CE8
// on a pseudo-terminal: from the Enter in SAedit with a new switching start to the main
// display rebuilt after a good read-back. Printed as a ratio to the schedule of the
// programming sequence: 100 ms before the first frame, then the first frame, the second
// after 1000 ms, every further one 50 ms later, the check 50 ms after the last one with
// its 1000 ms for the sensor to store it, then each read-back transaction with its fixed
// 10 ms pause and, after the first pair, the 1000 ms the sensor takes before it answers
// the rest. Goal: at most 1.05 (median of the runs). The ratio to the short schedule
// without the 100 ms, the last 50 ms tick and the 1000 ms after the first pair is printed
// too, with the parts of each run. Message boxes are answered at once (the
// potentiometer question Yes); the program runs in a scratch folder of its own.
#include "MessageBox.h"
#include "ProgramExit.h"
#include "Programmzustand.h"
#include "SimSensor.h"
#include "kvxAnzeige.h"
#include "kvxRS232.h"
#include "kvxwrite.h"
#include "zbhaupt.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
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
    constexpr int Laeufe = 5;
    std::vector<Lauf> laeufe;
    bool gut = true;
    for (int i = 0; i < Laeufe; ++i) {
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
        const bool ende = warten([&] { return Zustand.SensorZugriffAktiv == 0 && !Tabelle.SequenzLaeuft; }, 30000);
        QObject::disconnect(verbindung);
        for (const QString& b : boxen)
            if (b.startsWith(QStringLiteral("Pr\u00fcfsummefehler")))
                gut = false;
        if (!ende || fertig == Uhr::time_point{}) {
            std::fprintf(stderr, "run %d: the display was not rebuilt with %s\n", i + 1, qPrintable(wert));
            gut = false;
            break;
        }

        // The frames of this run: the writes, then the read-back up to the rebuild.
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
        laeufe.push_back(l);
        std::printf("run %d: %.1f ms for %d writes and %d read-back transactions; short schedule %.0f ms, ratio %.3f; "
                    "sequence's schedule %.0f ms, ratio %.3f\n"
                    "       first write %.1f ms after Enter, writes %.1f ms, pause %.1f ms, read-back %.1f ms, "
                    "rebuild %.1f ms after the last read\n",
                    i + 1, l.dauerMs, l.schreiben, l.lesen, l.planMs, l.dauerMs / l.planMs, l.bodenMs,
                    l.dauerMs / l.bodenMs, ms(ersteS - anfang), ms(letzteS - ersteS), ms(ersteL - letzteS),
                    ms(letzteL - ersteL), ms(fertig - letzteL));
    }
    delete form;
    ComSchliessen();
    platform::setMessageBoxAnswerer({});
    if (!gut || laeufe.empty())
        return 1;

    std::vector<double> zumPlan, zumBoden;
    for (const Lauf& l : laeufe) {
        zumPlan.push_back(l.dauerMs / l.planMs);
        zumBoden.push_back(l.dauerMs / l.bodenMs);
    }
    const double m = median(zumBoden);
    std::printf("\nEnter in SAedit to the rebuilt display after the read-back: median ratio to the sequence's "
                "schedule %.3f (goal <= 1.05) %s; to the short schedule without its three other fixed waits %.3f\n",
                m, m <= 1.05 ? "met" : "MISSED", median(zumPlan));
    return 0;
}
