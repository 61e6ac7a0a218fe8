// The register editor's whole-sensor buttons against the simulated sensor through the real
// serial layer: "DUXO auslesen" and the first read with their sequence of reads, initial-load
// mode with a sensor that answers nothing, "DUXO prog." with its frames, waits, read-back
// and the check of each pair; buttons and closing inert while an operation runs; the grid's
// printout on a recording canvas.
#include "ZbweditFixture.h"

#include "AnsiText.h"
#include "DateTimeText.h"
#include "DruckInDatei.h"
#include "Mausklick.h"
#include "PrintDialog.h"
#include "PrinterCanvas.h"
#include "Timer.h"

#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <set>

using namespace kvx;
using namespace kvx::test;
using sim::Fault;
using sim::FaultRule;

TEST_F(Werteeditortest, DuxoAuslesenReadsAllPairsInOneSequenceAndShowsThemWhite)
{
    const EchteZeit echt; // the waits between the frames as the sensor gets them
    sim.setPair(1, 0x1A2B);
    sim.setPair(18, 0x4507);
    Tippen(1, 1, QStringLiteral("zz"));
    editor->EditorFeld->item(1, 1)->setBackground(Zellfarbe::Rot);
    editor->knDUXOtyp->click();

    ASSERT_EQ(sim.received(), Auslesen()) << RahmenText(sim.received());
    EXPECT_TRUE(Wartet(0, 1, 1000)); // after the dummy read
    EXPECT_TRUE(Wartet(1, 2, 700));  // after pair 0
    EXPECT_LT(Abstand(2, 25), 2000); // the rest without waits
    EXPECT_EQ(Reg.SE, 0x1A2B);
    EXPECT_EQ(Reg.FR, 0x45);
    EXPECT_EQ(Reg.MW, 0x07);
    for (int r = 0; r < 25; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(editor->Farbe(r, 1), Zellfarbe::Weiss);
        EXPECT_EQ(editor->Farbe(r, 2), Zellfarbe::Weiss);
        EXPECT_TRUE(editor->Gelesen()[static_cast<std::size_t>(r)]);
    }
    EXPECT_EQ(editor->Text(1, 1), QStringLiteral("1A2B"));
    EXPECT_EQ(editor->Text(18, 1), QStringLiteral("45"));
    EXPECT_EQ(editor->Text(18, 2), QStringLiteral("07"));
    EXPECT_EQ(editor->Text(0, 0), QStringLiteral("BT / SK"));
    EXPECT_EQ(editor->Text(24, 0), QStringLiteral("TE / F4"));
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(Editor.EditorBeschaeftigt, 0);
}

// A new sensor answers little: in initial-load mode the read-all goes through every pair
// silently and the grid shows what the image held; only the dummy read reports.
TEST_F(Werteeditortest, TheFirstReadOfASensorThatAnswersNothing)
{
    struct Fall {
        const char* name;
        bool urladen;
        std::size_t boxen; // the prompt, the dummy read, and in normal mode one per pair
    };
    const Fall faelle[] = {
        {"initial load: silent", true, 2},
        {"normal mode: every pair reported", false, 26},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        Zustand.UrladeModus = f.urladen;
        Zustand.EditorAktiv = 0;
        Reg = SensorRegister{};
        Reg.SE = 0x0ABC;
        Reg.TZ = 0x12;
        Reg.SK = 0x34;
        sim.addFault({-1, Fault::Silence});
        sim.clearRecords();
        editor->ErstesLesen();

        EXPECT_EQ(sim.received(), Auslesen()) << RahmenText(sim.received());
        ASSERT_EQ(boxen.size(), f.boxen);
        std::size_t i = 0;
        if (f.urladen) {
            EXPECT_EQ(boxen[i++].text, QStringLiteral("Urlade Modus\rNeuen DUXO anschließen\rOK drücken"));
        }
        EXPECT_TRUE(boxen[i].text.endsWith(QStringLiteral("2: Kommunikationsfehler PC-KELVARO")));
        EXPECT_EQ(Zustand.EditorAktiv, 1);
        for (int r = 0; r < 25; ++r) {
            SCOPED_TRACE(r);
            EXPECT_FALSE(editor->Text(r, 1).isEmpty());
            EXPECT_EQ(editor->Farbe(r, 1), Zellfarbe::Weiss);
        }
        EXPECT_EQ(editor->Text(1, 1), QStringLiteral("0ABC"));
        EXPECT_EQ(editor->Text(7, 1), QStringLiteral("12"));
        EXPECT_EQ(editor->Text(7, 2), QStringLiteral("34"));
        EXPECT_EQ(Editor.EditorBeschaeftigt, 0);
        sim.clearFaults();
        Zustand.UrladeModus = 0;
    }
}

// "DUXO prog.": pairs 1, 2, 4 ... 24 each with its own write (0xA0 + pair, the last 0x98),
// 700 ms after the first and 20 ms after each further one, then the dummy read and the
// read-all as the check.
TEST_F(Werteeditortest, DuxoProgWritesEveryPairButTypeAndDistanceAndShowsTheReadBack)
{
    const EchteZeit echt; // the waits between the frames as the sensor gets them
    GitterVomSensor();
    Tippen(0, 1, QStringLiteral("77")); // the type pair is never written from here
    Tippen(0, 2, QStringLiteral("66"));
    Tippen(1, 1, QStringLiteral("1a2b"));
    Tippen(7, 2, QStringLiteral("3C")); // SK, written from row 7
    Tippen(24, 2, QStringLiteral("05"));
    // The frames as the grid's texts say: a word as high and low byte, a pair as its cells.
    std::vector<sim::Frame> schreiben;
    for (int p = 1; p <= 24; ++p) {
        if (p == 3)
            continue;
        const auto befehl = static_cast<std::uint8_t>(p < 24 ? 0xA0 + p : 0x98);
        const std::uint32_t w1 = editor->Text(p, 1).toUInt(nullptr, 16);
        const bool wort = std::set<int>{1, 2, 4, 5, 6, 10, 11, 15, 17, 20}.count(p) > 0;
        if (wort)
            schreiben.push_back(F(befehl, static_cast<std::uint8_t>(w1 >> 8), static_cast<std::uint8_t>(w1 & 0xFF)));
        else
            schreiben.push_back(
                F(befehl, static_cast<std::uint8_t>(w1), static_cast<std::uint8_t>(editor->Text(p, 2).toUInt(nullptr, 16))));
    }
    editor->knDUXOprog->click();

    const std::vector<sim::Frame>& r = sim.received();
    ASSERT_EQ(r.size(), schreiben.size() + 1u + Auslesen().size()) << RahmenText(r);
    EXPECT_EQ(std::vector<sim::Frame>(r.begin(), r.begin() + 23), schreiben) << RahmenText(r);
    EXPECT_EQ(r[0], F(0xA1, 0x1A, 0x2B));
    EXPECT_EQ(r[5], F(0xA7, static_cast<std::uint8_t>(editor->Text(7, 1).toUInt(nullptr, 16)), 0x3C));
    EXPECT_EQ(r[22][0], 0x98);
    EXPECT_EQ(r[22][2], 0x05);
    EXPECT_TRUE(Wartet(0, 1, 700));
    // 20 ms after each further pair; taken over all 21 gaps, since a frame the sensor's event
    // loop gets a little late shortens one gap and lengthens the next.
    EXPECT_TRUE(Wartet(1, 22, 21 * 20));
    const std::size_t i = 23;
    EXPECT_EQ(r[i], F(0x43));
    EXPECT_TRUE(Wartet(i - 1, i, 1000));
    const std::vector<sim::Frame> auslesen(r.begin() + static_cast<long>(i) + 1, r.end());
    EXPECT_EQ(auslesen, Auslesen()) << RahmenText(auslesen);
    EXPECT_TRUE(Wartet(i, i + 1, 1000));
    for (const sim::Frame& f : r)
        EXPECT_NE(f[0] & 0x9F, 0x80) << "pair 0 written"; // neither 0x80 nor 0xA0

    EXPECT_EQ(Reg.SE, 0x1A2B);
    EXPECT_EQ(Reg.SK, 0x3C);
    EXPECT_EQ(editor->Text(0, 2), QStringLiteral("3C")); // pair 0 read back with the new SK
    for (int z = 0; z < 25; ++z) {
        SCOPED_TRACE(z);
        EXPECT_EQ(editor->Farbe(z, 1), Zellfarbe::Weiss);
        EXPECT_EQ(editor->Farbe(z, 2), Zellfarbe::Weiss);
    }
    EXPECT_TRUE(boxen.empty()) << boxen.front().text.toStdString();
    EXPECT_EQ(Editor.EditorBeschaeftigt, 0);
}

// Each pair is compared on its own: a sum of the differences lets +1 on one pair and -1 on
// another pass, and a pair that was not read back holds the typed value, which compares
// equal.
TEST_F(Werteeditortest, DuxoProgReportsEachPairThatDiffersOrWasNotReadBack)
{
    struct Fall {
        const char* name;
        std::function<void(sim::SimSensor&)> sensorDanach;
        std::vector<int> roteZeilen;
        std::vector<const char*> zeilen;
    };
    const Fall faelle[] = {
        {"+1 on SE, -1 on SA",
         [](sim::SimSensor& s) {
             s.setPair(1, 0x1A2C);
             s.setPair(2, 0x0FFF);
         },
         {1, 2},
         {"SE (Paar 1): gesendet 1A2B, gelesen 1A2C", "SA (Paar 2): gesendet 1000, gelesen 0FFF"}},
        {"REF not read back", [](sim::SimSensor& s) { s.addFault({20, Fault::ErrorAnswer, 0x80, -1}); }, {20},
         {"REF (Paar 20): nicht zurückgelesen"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        GitterVomSensor();
        Tippen(1, 1, QStringLiteral("1A2B"));
        Tippen(2, 1, QStringLiteral("1000"));
        beiDummy = f.sensorDanach;
        editor->knDUXOprog->click();

        ASSERT_FALSE(boxen.empty());
        const QString text = boxen.back().text;
        EXPECT_EQ(boxen.back().icon, platform::MsgIcon::Error);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Programmierfehler"))) << text.toStdString();
        for (const char* z : f.zeilen)
            EXPECT_TRUE(text.contains(QString::fromUtf8(z))) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("Paar")), static_cast<int>(f.zeilen.size())) << text.toStdString();
        for (int z = 1; z < 25; ++z) {
            if (z == 3)
                continue;
            SCOPED_TRACE(z);
            const bool rot = std::find(f.roteZeilen.begin(), f.roteZeilen.end(), z) != f.roteZeilen.end();
            EXPECT_EQ(editor->Farbe(z, 1), rot ? Zellfarbe::Rot : Zellfarbe::Gelb);
        }
        EXPECT_EQ(editor->Text(1, 1), QStringLiteral("1A2B"));
        EXPECT_FALSE(editor->Hinweispanel->isVisible());
        EXPECT_EQ(Editor.EditorBeschaeftigt, 0);
        sim.clearFaults();
    }
}

// A sensor of family A has pairs 0 to 19 only (family S 0 to 16): it answers no read of the
// others, which are sent all the same and are no mismatch.
TEST_F(Werteeditortest, DuxoProgChecksOnlyThePairsTheSensorsFamilyHas)
{
    for (const char familie : {'A'}) {
        SCOPED_TRACE(familie);
        boxen.clear();
        sim.setFamily(familie);
        TypDaten.SensorFamilie = test::FamilieVon(familie);
        editor->knDUXOtyp->click(); // the grid as this sensor reads
        boxen.clear();
        editor->knDUXOprog->click();
        for (const auto& b : boxen)
            EXPECT_FALSE(b.text.startsWith(QStringLiteral("Programmierfehler"))) << b.text.toStdString();
        const int letztes = familie == 'S' ? 16 : 19;
        for (int z = letztes + 1; z < 25; ++z) {
            SCOPED_TRACE(z);
            EXPECT_NE(editor->Farbe(z, 1), Zellfarbe::Rot);
        }
        EXPECT_EQ(Editor.EditorBeschaeftigt, 0);
    }
}

TEST_F(Werteeditortest, DuxoProgSendsNothingWhileOneCellIsNoNumberForItsRegister)
{
    GitterVomSensor();
    Tippen(12, 2, QStringLiteral("1FF"));
    const SensorRegister vorher = Reg;
    editor->knDUXOprog->click();
    EXPECT_TRUE(sim.received().empty()) << RahmenText(sim.received());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_TRUE(boxen[0].text.contains(QStringLiteral("GA / KA, Spalte 2: \"1FF\""))) << boxen[0].text.toStdString();
    EXPECT_EQ(editor->Farbe(12, 2), Zellfarbe::Rot);
    EXPECT_EQ(editor->Farbe(1, 1), Zellfarbe::Weiss);
    EXPECT_EQ(Reg, vorher);
}

// While an operation waits, window messages run: a second button or the close box must not
// start anything nor end the window.
TEST_F(Werteeditortest, ButtonsAndClosingDoNothingWhileAnOperationRuns)
{
    int druckdialoge = 0;
    platform::setPrintDialogAnswerer([&](platform::PrinterCanvas&) {
        ++druckdialoge;
        return false;
    });
    struct Fall {
        const char* name;
        std::function<void(TWerteeditor&)> druecken;
    };
    const Fall faelle[] = {
        {"READ", [](TWerteeditor& e) { e.Button2Click(); }},
        {"PROG", [](TWerteeditor& e) { e.Button1Click(); }},
        {"DUXO auslesen", [](TWerteeditor& e) { e.knDUXOtypClick(); }},
        {"DUXO prog.", [](TWerteeditor& e) { e.knDUXOprogClick(); }},
        {"Datei öffnen", [](TWerteeditor& e) { e.knDiskReadClick(); }},
        {"Drucken", [](TWerteeditor& e) { e.knPrintClick(); }},
        {"ENDE", [](TWerteeditor& e) { e.knEndeClick(); }},
        {"close box", [](TWerteeditor& e) { e.close(); }},
        {"Escape", [](TWerteeditor& e) { e.reject(); }},
    };
    // Shown, so that the close box and Escape reach it as a window; its first read first.
    editor->show();
    WartenBis([] { return Zustand.EditorAktiv && !Editor.EditorBeschaeftigt; }, 20000);
    ASSERT_EQ(Zustand.EditorAktiv, 1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        editor->setResult(-1);
        Tippen(1, 1, QStringLiteral("0100"));
        Tippen(2, 1, QStringLiteral("0200"));
        editor->EditorFeld->setCurrentCell(1, 1);
        sim.clearRecords();
        bool gedrueckt = false;
        platform::callAfter(300, editor, [&] {
            editor->EditorFeld->setCurrentCell(2, 1);
            f.druecken(*editor);
            gedrueckt = true;
        });
        editor->Button1Click();

        EXPECT_TRUE(gedrueckt);
        EXPECT_EQ(sim.received(), (std::vector<sim::Frame>{F(0x81, 0x01, 0x00), F(0x43), F(0x41)}))
            << RahmenText(sim.received());
        EXPECT_EQ(Zustand.EditorAktiv, 1);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->result(), -1);
        EXPECT_EQ(druckdialoge, 0);
        EXPECT_TRUE(fenster.oeffnenFilter.isEmpty()); // no open dialog
        EXPECT_EQ(editor->Farbe(1, 1), Zellfarbe::Lime);
        EXPECT_EQ(editor->Farbe(2, 1), Zellfarbe::Weiss);
    }
    // Idle, the close box closes it.
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Zustand.EditorAktiv, 0);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    platform::setPrintDialogAnswerer({});
}

TEST_F(Werteeditortest, TheCyclesRefreshShowsTheImageButWaitsForARunningOperation)
{
    Reg.SE = 0x0ABC;
    Tippen(1, 1, QStringLiteral("zz"));
    Editor.EditorBeschaeftigt = 1;
    WerteAnzeigen();
    EXPECT_EQ(editor->Text(1, 1), QStringLiteral("zz"));
    Editor.EditorBeschaeftigt = 0;
    WerteAnzeigen();
    EXPECT_EQ(editor->Text(1, 1), QStringLiteral("0ABC"));
    EXPECT_EQ(editor->Farbe(1, 1), Zellfarbe::Weiss);
    EXPECT_FALSE(fenster.timer1Ein);
}

// "Datei öffnen": the data set's registers into the image and the grid, nothing to the sensor;
// a cancelled or failed load leaves the grid as it was.
TEST_F(Werteeditortest, DateiOeffnenShowsTheLoadedRegistersAndSendsNothing)
{
    QStringList z{QStringLiteral("\u00B0\u00B0KVX98\u00B0\u00B0"), QStringLiteral("N"), QStringLiteral("U400")};
    for (int zeile = 4; zeile <= 31; ++zeile)
        z << QString::number(zeile == 4 ? 0x1A2B : zeile == 5 ? 0x0C0D : 0);
    for (int zeile = 32; zeile <= 35; ++zeile)
        z << QStringLiteral("0");
    for (int zeile = 36; zeile <= 51; ++zeile)
        z << QString();
    ASSERT_EQ(platform::writeAnsiFileReplacing(QStringLiteral("satz.CA8"), z), platform::FileResult::Ok);

    struct Fall {
        const char* name;
        QString datei; // the open dialog's answer, empty: cancelled
        bool geladen;
    };
    const Fall faelle[] = {
        {"cancelled", QString(), false},
        {"a file that is not there", QStringLiteral("fehlt.CA8"), false},
        {"a data set", QStringLiteral("satz.CA8"), true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        Reg.SE = 0x0001;
        Reg.SA = 0x0002;
        Tippen(1, 1, QStringLiteral("zz"));
        fenster.oeffnenAntworten = {f.datei};
        editor->knDiskRead->click();

        EXPECT_TRUE(sim.received().empty()) << RahmenText(sim.received());
        if (f.geladen) {
            EXPECT_EQ(Reg.SE, 0x1A2B);
            EXPECT_EQ(Reg.SA, 0x0C0D);
            EXPECT_EQ(editor->Text(1, 1), QStringLiteral("1A2B"));
            EXPECT_EQ(editor->Text(2, 1), QStringLiteral("0C0D"));
            EXPECT_EQ(editor->Farbe(1, 1), Zellfarbe::Weiss);
        } else {
            EXPECT_EQ(Reg.SE, 0x0001);
            EXPECT_EQ(editor->Text(1, 1), QStringLiteral("zz"));
        }
        EXPECT_EQ(boxen.empty(), f.datei != QStringLiteral("fehlt.CA8"));
        EXPECT_EQ(Editor.EditorBeschaeftigt, 0);
    }
}

// "Drucken": the grid as it stands, a line a row, columns at x, x + 500, x + 600.
TEST_F(Werteeditortest, ThePrintoutListsTheGridByPositions)
{
    platform::RecordingCanvas canvas;
    platform::setPrinter(&canvas);
    bool drucken = false;
    platform::setPrintDialogAnswerer([&](platform::PrinterCanvas&) { return drucken; });
    platform::setClock(QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
    TypDaten.SensorBestellnummer = QStringLiteral("12345");
    TypDaten.SensorBezeichnung = QStringLiteral("UCA8 PNP");
    editor->ProgrammVersion = QStringLiteral("V2.32p");
    editor->ProgrammBuild = QStringLiteral("01/040910");
    Reg.SE = 0x1A2B;
    Reg.TZ = 0x12;
    Reg.SK = 0x34;
    editor->WerteAnzeigen();
    Tippen(2, 1, QStringLiteral("getippt")); // typed and not sent: printed as it stands

    editor->knPrintClick(); // the dialog cancelled: no job
    EXPECT_TRUE(canvas.ops().empty());

    drucken = true;
    editor->knPrintClick();
    const QList<platform::CanvasOp> t = canvas.texts();
    const int h = canvas.textHeight(QStringLiteral("X"));
    const int z = h + 3;
    struct Erwartet {
        int x, y;
        QString text;
    };
    std::vector<Erwartet> e = {
        {200, 200, QStringLiteral("Kelvaro für Windows / QHT Version  Ausdruck der Register")},
        {200, 200 + z, QString(74, QLatin1Char('-'))},
        {200, 200 + 3 * z, QStringLiteral("Version: V2.32p/ Typ: 12345 B:01/040910")},
        {200, 200 + 5 * z, QStringLiteral("Typ: UCA8 PNP")},
        {200, 200 + 6 * z, QStringLiteral("Gedruckt: 04.03.2026")},
    };
    int y = 200 + 8 * z;
    for (int r = 0; r < 25; ++r, y += z) {
        e.push_back({200, y, editor->Text(r, 0)});
        e.push_back({700, y, editor->Text(r, 1)});
        if (!editor->Text(r, 2).isEmpty())
            e.push_back({800, y, editor->Text(r, 2)});
    }
    ASSERT_EQ(t.size(), static_cast<qsizetype>(e.size()));
    for (std::size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(e[i].text.toStdString());
        EXPECT_EQ(t[static_cast<qsizetype>(i)].x, e[i].x);
        EXPECT_EQ(t[static_cast<qsizetype>(i)].y, e[i].y);
        EXPECT_EQ(t[static_cast<qsizetype>(i)].text, e[i].text);
        EXPECT_EQ(t[static_cast<qsizetype>(i)].font.name, QStringLiteral("Courier New"));
    }
    // Spot checks of what the rows hold: a word row prints nothing in column 2.
    EXPECT_EQ(e[9].text, QStringLiteral("1A2B"));
    EXPECT_EQ(e[11].text, QStringLiteral("getippt"));
    EXPECT_EQ(canvas.ops().front().kind, platform::CanvasOp::BeginDoc);
    EXPECT_EQ(canvas.ops().back().kind, platform::CanvasOp::EndDoc);
    for (const platform::CanvasOp& op : canvas.ops())
        EXPECT_NE(op.kind, platform::CanvasOp::NewPage);

    platform::setPrintDialogAnswerer({});
    platform::setPrinter(nullptr);
    platform::setClock(QDateTime());
    EXPECT_TRUE(sim.received().empty());
}

// No printer installed: "Drucken" prints into the PDF file the print dialog ends with.
TEST_F(Werteeditortest, WithoutAPrinterThePrintoutGoesIntoTheFileChosenInTheDialog)
{
    DruckInDatei datei;
    QTemporaryDir ordner;
    editor->WerteAnzeigen();
    datei.DreimalDrucken([&] { EXPECT_TRUE(KlickAuf(editor->knPrint)); }, QStringLiteral("Werteeditor"), ordner.path());
}
