// The fixture of the main form's suites: a fresh TKVXFORM per test on the offscreen
// platform, every message box answered by a script and recorded, the program end
// recorded instead of taken, COM1..COM4 pointed at missing devices unless a test puts the
// simulated sensor on a pseudo-terminal behind one, and the settings and reset files of
// the test's own working directory and drive C.
#pragma once

#include "Grundzustand.h"
#include "SensorAnCom.h"
#include "Uhr.h"

#include "AnsiText.h"
#include "Cursor.h"
#include "DosPath.h"
#include "Grafik.h"
#include "HelpViewer.h"
#include "MessageBox.h"
#include "ProgramExit.h"
#include "RadioGroup.h"
#include "Timer.h"
#include "zbhaupt.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <ostream>

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace kvx::test {

class Hauptform : public ::testing::Test {
protected:
    void SetUp() override
    {
        AllesZuruecksetzen();
        Vorbereiten();

        platform::setMessageBoxAnswerer([this](const platform::MessageBoxRequest& r) {
            boxen.push_back(r);
            sanduhrBeiBox.push_back(platform::hourglassCursorShown());
            if (!antworten.empty()) {
                const platform::MsgAnswer a = antworten.front();
                antworten.pop_front();
                return a;
            }
            // Unscripted: OK where there is one, No to a question that would end something.
            return r.buttons == platform::MsgButtons::YesNo ? platform::MsgAnswer::No
                                                            : platform::MsgAnswer::Ok;
        });
        platform::setProgramExitHandler([this](int code) { programmEnden.push_back(code); });
        platform::setHelpHandler([](const QString&, int) {});
    }

    void TearDown() override
    {
        Abbauen();
        platform::setMessageBoxAnswerer({});
        platform::setProgramExitHandler({});
        platform::setHelpHandler({});
    }

    // COM1..COM4 at missing devices, no settings or reset file.
    static void Vorbereiten()
    {
        SchnellOhneResetdateien();
        for (int n = 1; n <= 4; ++n)
            qputenv(QByteArray("KVX_COM") + QByteArray::number(n),
                    QByteArray("/nonexistent/kvx-tty") + QByteArray::number(n));
        QFile::remove(platform::findCaseBlind(QString(), QStringLiteral("kvx.ini")));
    }

    // A pseudo-terminal answers at once, so a silent sensor need not cost two seconds; no
    // reset file is left from an earlier start.
    static void SchnellOhneResetdateien()
    {
        Com.TimeoutZaehler = 200;
        QFile::remove(platform::onDriveC(QStringLiteral("RESALT.TMP")));
        QFile::remove(platform::onDriveC(QStringLiteral("RESNEU.TMP")));
    }

    // Between the rows of a table: as Neuanfang, and the scripted answers, the recorded
    // ends, the ports and the settings file too, as at the start of a test (the message
    // box answerer stays).
    void Neubeginn()
    {
        Neuanfang();
        antworten.clear();
        programmEnden.clear();
        Vorbereiten();
    }

    // The program block: start phase, then the main form shown (its show handler runs).
    TKVXFORM* Starten()
    {
        Zustand.Startphase = 1;
        form = new TKVXFORM;
        form->show();
        QApplication::processEvents();
        return form;
    }

    // No form, no sensor, no port, every unit at its start.
    void Abbauen()
    {
        delete form;
        form = nullptr;
        ComSchliessen();
        sims.clear();
        AllesZuruecksetzen();
    }

    // A fresh start for the next row of a table: no form, no sensor, every unit reset.
    void Neuanfang()
    {
        Abbauen();
        boxen.clear();
        sanduhrBeiBox.clear();
        SchnellOhneResetdateien();
    }

    // The simulated sensor of type `typ` on COMn.
    sim::SimSensor* SensorAn(int n, const QString& typ = QStringLiteral("CA8"))
    {
        sims.push_back(std::make_unique<sim::SimSensor>());
        EXPECT_TRUE(SensorAnCom(*sims.back(), n, typ)) << typ.toStdString();
        return sims.back().get();
    }

    // The settings file as the program writes it, with the autostart port and flag.
    static void IniSchreibenMit(int port, int service, bool still = false)
    {
        const QStringList z{QStringLiteral("Firma"),  QStringLiteral("Abt"),   QStringLiteral("Name"),
                            QStringLiteral("Ort"),    QStringLiteral("Str"),   QStringLiteral("Land"),
                            still ? QStringLiteral("J") : QStringLiteral("N"),
                            QStringLiteral("00.00.00"), QStringLiteral("00.00.00"),
                            QString::number(port),    QString::number(service)};
        ASSERT_EQ(platform::writeAnsiFileReplacing(QStringLiteral("kvx.ini"), z), platform::FileResult::Ok);
    }

    static QStringList IniZeilen()
    {
        QStringList z;
        if (platform::readAnsiFile(platform::findCaseBlind(QString(), QStringLiteral("kvx.ini")), z)
            != platform::FileResult::Ok)
            return {};
        return z;
    }

    static bool ResetDateiDa(const char* name)
    {
        return QFile::exists(platform::onDriveC(QLatin1String(name)));
    }

    // Processes events until the condition holds or ms on the clock are up.
    static bool WartenBis(const std::function<bool()>& bedingung, int ms = 5000)
    {
        return test::WartenBis(bedingung, ms);
    }

    // Connects through COM1 to the simulated sensor of that type, whose registers
    // `einrichten` may set before the connection reads them; the main display then stands
    // with measuring off.
    sim::SimSensor* Verbinden(const QString& typ, const std::function<void(sim::SimSensor&)>& einrichten = {})
    {
        sim::SimSensor* s = SensorAn(1, typ);
        if (einrichten)
            einrichten(*s);
        if (!form)
            Starten();
        form->kCOM1->click();
        EXPECT_EQ(Zustand.HauptbildAktiv, 1) << typ.toStdString();
        EXPECT_TRUE(programmEnden.empty()) << typ.toStdString();
        return s;
    }

    // A demo type chosen on the start panel.
    void Demo(const char* knopf)
    {
        if (!form)
            Starten();
        form->kDemo->click();
        auto* b = form->findChild<QPushButton*>(QLatin1String(knopf));
        ASSERT_NE(b, nullptr) << knopf;
        b->click();
        ASSERT_EQ(Zustand.HauptbildAktiv, 1) << knopf;
    }

    QStringList BoxTexte() const
    {
        QStringList t;
        for (const auto& b : boxen)
            t << b.text;
        return t;
    }

    static bool Sichtbar(QMenu* m) { return m->menuAction()->isVisible(); }
    static bool Sichtbar(QAction* a) { return a->isVisible(); }
    // A control's own visibility, whatever its page or window shows.
    static bool Sichtbar(QWidget* w) { return !w->isHidden(); }

    // Frames received by the sensor with this command byte.
    static int Rahmen(const sim::SimSensor* s, std::uint8_t befehl)
    {
        int n = 0;
        for (const auto& f : s->received())
            n += f[0] == befehl;
        return n;
    }

    TKVXFORM* form = nullptr;
    std::vector<std::unique_ptr<sim::SimSensor>> sims;
    std::vector<platform::MessageBoxRequest> boxen;
    // For each box of `boxen`: whether the hourglass stood over it.
    std::vector<bool> sanduhrBeiBox;
    std::deque<platform::MsgAnswer> antworten;
    std::vector<int> programmEnden;
};

} // namespace kvx::test
