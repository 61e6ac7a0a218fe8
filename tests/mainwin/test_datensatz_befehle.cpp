// Tests of the main window's data-set commands: the guards of the menu items and tool-bar
// buttons, a data set stored from a simulated sensor and loaded back into it, programmed
// and read back, a replaced sensor that is not programmed, and the demo road where the
// file's extension chooses the demo type.
#include "HauptformFixture.h"

#include "FileDialog.h"
#include "Zbinfo.h"
#include "kvxDatei.h"
#include "kvxDatensatz.h"
#include "kvxLesen.h"
#include "kvxwrite.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace kvx;
using platform::FileDialog;

class DatensatzBefehle : public test::Hauptform {
protected:
    void SetUp() override
    {
        Hauptform::SetUp();
        QDir(ordner()).removeRecursively();
        QDir().mkpath(ordner());
        platform::setFileDialogAnswerer([this](const platform::FileDialogRequest& r) {
            dialoge.push_back(r);
            if (dateien.isEmpty())
                return QString();
            return dateien.takeFirst();
        });
        // The information dialog runs modally: whichever shows is answered by the script.
        infoTakt.setInterval(10);
        QObject::connect(&infoTakt, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* f = qobject_cast<TFileForm*>(w);
                if (!f || !f->isVisible())
                    continue;
                infoNurLesen.push_back(f->EdFA->isReadOnly());
                const bool ok = infoAntworten.empty() || infoAntworten.front();
                if (!infoAntworten.empty())
                    infoAntworten.erase(infoAntworten.begin());
                (ok ? f->OKBtn : f->CancelBtn)->click();
            }
        });
        infoTakt.start();
    }

    void TearDown() override
    {
        infoTakt.stop();
        platform::setFileDialogAnswerer({});
        Hauptform::TearDown();
    }

    static QString ordner() { return QDir::current().filePath(QStringLiteral("saetze")); }
    static QString pfad(const QString& name) { return ordner() + QLatin1Char('/') + name; }

    // Until the programming that a command started has ended.
    static bool ProgrammierungBeendet() { return WartenBis([] { return !Tabelle.SequenzLaeuft; }, 20000); }

    QStringList dateien; // the file dialogs' answers in turn
    std::vector<platform::FileDialogRequest> dialoge;
    std::vector<bool> infoAntworten; // OK when none is left
    std::vector<bool> infoNurLesen;
    QTimer infoTakt;
};

// The menu items refuse while a measuring tick runs, the tool-bar buttons do not; all four
// refuse without the main display and while a transfer runs.
TEST_F(DatensatzBefehle, Sperren)
{
    using Handler = void (TKVXFORM::*)();
    struct Fall {
        const char* name;
        Handler handler;
        bool hauptbild, zyklus, zugriff;
        bool laeuft;
    };
    const Fall faelle[] = {
        {"MDopen", &TKVXFORM::MDopenClick, true, false, false, true},
        {"MDopen, no main display", &TKVXFORM::MDopenClick, false, false, false, false},
        {"MDopen, measuring tick", &TKVXFORM::MDopenClick, true, true, false, false},
        {"MDopen, transfer", &TKVXFORM::MDopenClick, true, false, true, false},
        {"sbOpen, measuring tick", &TKVXFORM::sbOpenClick, true, true, false, true},
        {"sbOpen, transfer", &TKVXFORM::sbOpenClick, true, false, true, false},
        {"sbOpen, no main display", &TKVXFORM::sbOpenClick, false, false, false, false},
        {"MDstore", &TKVXFORM::MDstoreClick, true, false, false, true},
        {"MDstore, measuring tick", &TKVXFORM::MDstoreClick, true, true, false, false},
        {"MDstore, transfer", &TKVXFORM::MDstoreClick, true, false, true, false},
        {"sbSave, measuring tick", &TKVXFORM::sbSaveClick, true, true, false, true},
        {"sbSave, no main display", &TKVXFORM::sbSaveClick, false, false, false, false},
        {"sbSave, transfer", &TKVXFORM::sbSaveClick, true, false, true, false},
    };
    Demo("DK400S");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dialoge.clear();
        Zustand.HauptbildAktiv = f.hauptbild;
        Zustand.ZyklusAktiv = f.zyklus;
        Zustand.SensorZugriffAktiv = f.zugriff;
        // Through std::invoke: in the sanitizer build (GCC) a plain call through a pointer
        // to a member function of the main form jumps to nowhere.
        std::invoke(f.handler, *form);
        EXPECT_EQ(dialoge.size(), f.laeuft ? 1u : 0u);
        Zustand.ZyklusAktiv = 0;
        Zustand.SensorZugriffAktiv = 0;
    }
}

// Stored from the sensor, changed on the sensor, loaded back: the sensor holds the stored
// registers again, checked by the read-back without a report.
TEST_F(DatensatzBefehle, GeladenerSatzWirdProgrammiertUndZurueckgelesen)
{
    struct Fall {
        const char* typ;
        std::vector<int> reserviert; // pairs with a reserved half that programming clears
    };
    const Fall faelle[] = {{"BS4", {9, 12, 13}}, {"BA4", {}}, {"CA8", {}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        Neubeginn();
        sim::SimSensor* s = Verbinden(QString::fromLatin1(f.typ));
        ASSERT_NE(s, nullptr);
        infoNurLesen.clear();
        std::map<int, std::uint16_t> vorher;
        for (int p = 0; p < s->pairCount(); ++p)
            vorher[p] = s->pair(p);

        dateien = {pfad(QStringLiteral("SENSOR"))};
        form->sbSaveClick();
        const QString datei = pfad(QStringLiteral("SENSOR.") + TypDaten.SensorTypCode);
        ASSERT_TRUE(QFileInfo::exists(datei)) << BoxTexte().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(infoNurLesen, std::vector<bool>{false}) << "editable before storing";

        // Changed on the sensor since.
        s->setPair(1, vorher[1] ^ 0x0101);
        s->setPair(2, vorher[2] ^ 0x0010);
        s->setPair(14, vorher[14] ^ 0x0100);
        s->clearRecords();
        boxen.clear();
        infoNurLesen.clear();
        dateien = {datei};
        form->MDopenClick();
        EXPECT_EQ(infoNurLesen, std::vector<bool>{true}) << "shown read-only for confirmation";
        ASSERT_TRUE(ProgrammierungBeendet());
        EXPECT_TRUE(boxen.empty()) << BoxTexte().join(QLatin1Char('|')).toStdString();
        EXPECT_GT(Rahmen(s, 0x81) + Rahmen(s, 0xA1), 0) << "SE was written";
        for (int p = 1; p < s->pairCount(); ++p) {
            if (p == 3 || std::find(f.reserviert.begin(), f.reserviert.end(), p) != f.reserviert.end())
                continue;
            EXPECT_EQ(s->pair(p), vorher[p]) << "pair " << p;
        }
        EXPECT_TRUE(form->Timer1->enabled());
    }
}

// The sensor was replaced between connection and loading, or does not answer the check of
// its type (unknown is not the same): the set is not programmed and does not stay in the
// register image.
TEST_F(DatensatzBefehle, AndererOderStummerSensorWirdNichtProgrammiert)
{
    struct Fall {
        const char* name;
        const char* typ;
        std::function<void(sim::SimSensor&)> aendern;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"another type code", "CA8",
         [](sim::SimSensor& s) { s.setPair(0, static_cast<std::uint16_t>((s.pair(0) & 0xFF00) | 11)); },
         "Sensor und Datensatz passen nicht zusammen."},
        {"no answer", "BA4", [](sim::SimSensor& s) { s.addFault({0, sim::Fault::Silence}); },
         " \r2: Kommunikationsfehler PC-KELVARO"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neubeginn();
        sim::SimSensor* s = Verbinden(QString::fromLatin1(f.typ));
        dateien = {pfad(QStringLiteral("S1"))};
        form->sbSaveClick();
        const QString datei = pfad(QStringLiteral("S1.") + QLatin1String(f.typ));
        ASSERT_TRUE(QFileInfo::exists(datei));

        Reg.SE ^= 0x0101; // a change after storing that the loaded set would undo
        const SensorRegister vorher = Reg;
        f.aendern(*s);
        s->clearRecords();
        boxen.clear();
        dateien = {datei};
        form->sbOpenClick();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].text, QString::fromUtf8(f.meldung));
        for (const auto& r : s->received())
            EXPECT_LT(r[0], 0x80) << "nothing written";
        EXPECT_FALSE(Tabelle.SequenzLaeuft);
        EXPECT_EQ(Reg, vorher);
        EXPECT_TRUE(form->Timer1->enabled());
        QFile::remove(datei);
    }
}

// Demo mode: any data-set file loads, its extension chooses the demo type, and "programming"
// ends without a port.
TEST_F(DatensatzBefehle, DemoWegMitEndung)
{
    Demo("DK400S");
    dateien = {pfad(QStringLiteral("DEMO"))};
    form->sbSaveClick();
    ASSERT_TRUE(QFileInfo::exists(pfad(QStringLiteral("DEMO.DA4")))) << BoxTexte().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(QFile::copy(pfad(QStringLiteral("DEMO.DA4")), pfad(QStringLiteral("ANDERS.CB2"))));

    boxen.clear();
    dateien = {pfad(QStringLiteral("ANDERS.CB2"))};
    form->sbOpenClick();
    ASSERT_EQ(dialoge.size(), 2u);
    EXPECT_EQ(dialoge[1].mode, FileDialog::Mode::Open);
    EXPECT_EQ(dialoge[1].filter, QStringLiteral("KELVARO|*.*"));
    ASSERT_TRUE(ProgrammierungBeendet());
    EXPECT_EQ(TypDaten.DemoSK, 52);
    EXPECT_EQ(TypDaten.DemoTypCode, QStringLiteral("CB2"));
    EXPECT_TRUE(boxen.empty()) << BoxTexte().join(QLatin1Char('|')).toStdString();

    // The next store is named after the loaded type.
    dateien = {pfad(QStringLiteral("DANACH"))};
    form->sbSaveClick();
    EXPECT_EQ(dialoge.back().filter, QStringLiteral("KELVARO|*.CB2"));
    EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("DANACH.CB2"))));
}

// Cancel in the information dialog while storing over a file keeps the file as it was.
TEST_F(DatensatzBefehle, AbbruchBeimUeberschreibenBehaeltDieDatei)
{
    Verbinden(QStringLiteral("BA4"));
    dateien = {pfad(QStringLiteral("ALT"))};
    form->sbSaveClick();
    QFile f(pfad(QStringLiteral("ALT.BA4")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray alt = f.readAll();
    f.close();

    Reg.SE ^= 0x0101;
    antworten = {platform::MsgAnswer::Yes};
    infoAntworten = {false};
    dateien = {pfad(QStringLiteral("ALT.txt"))};
    form->MDstoreClick();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), alt);
    EXPECT_TRUE(form->Timer1->enabled());
}

} // namespace
