// The register editor's single-pair buttons against the simulated sensor through the real
// serial layer: "READ" and "PROG" of each kind of row, their frames byte for byte, the
// waits between write, dummy read and read-back, the registers and expected values they
// leave and the cell colours; typed text that is no number for its register is refused
// before anything is sent, and a read-back that fails never counts as programmed.
#include "ZbweditFixture.h"

using namespace kvx;
using namespace kvx::test;
using sim::Fault;
using sim::FaultRule;

namespace {

// Drives one grid through tables of cases, where a row stands for one register pair: a case types
// into the cells, selects the row and clicks, then compares the received frames, the image Reg,
// the expected values Soll, the cells and the message boxes. A click comes back only when the
// exchange is over, so the checks follow it directly. Reg and Soll live on from case to case, as
// do frames, boxes and faults until they are cleared. Pairing a member pointer with its value lets
// one table name the registers of different rows.
struct Registerwerte {
    std::uint16_t SensorRegister::*reg;
    // A word row keeps all 16 bits here, a pair row one byte a register: pair 0x1234 leaves 0x12
    // in the first and 0x34 in the second.
    std::uint16_t wert;
};

} // namespace

TEST_F(Werteeditortest, ReadHolesEveryKindOfRowWithItsOwnCommandAndShowsItAqua)
{
    struct Fall {
        const char* name;
        int zeile;
        std::uint16_t paar; // the sensor's pair value
        const char* spalte1;
        const char* spalte2; // nullptr: a word row, column 2 keeps its text
        std::vector<Registerwerte> register_;
    };
    // The expected texts fix the number of digits: a word of 0x00FF shows as "FF" and 0x1A2B as
    // four digits, but the distance keeps its leading zero, "0456". SK belongs to rows 0 and 7, so
    // the later read replaces 0x34 with 0x21 in the same register.
    const Fall faelle[] = {
        {"type pair 0", 0, 0x1234, "12", "34", {{&SensorRegister::BT, 0x12}, {&SensorRegister::SK, 0x34}}},
        {"word above FF", 1, 0x1A2B, "1A2B", nullptr, {{&SensorRegister::SE, 0x1A2B}}},
        {"small word, two digits", 2, 0x00FF, "FF", nullptr, {{&SensorRegister::SA, 0x00FF}}},
        {"the distance, row 3", 3, 0x0456, "0456", nullptr, {{&SensorRegister::EZ, 0x0456}}},
        {"SK again in row 7", 7, 0x0921, "09", "21", {{&SensorRegister::TZ, 0x09}, {&SensorRegister::SK, 0x21}}},
        {"pair with the mean value", 18, 0x4507, "45", "07", {{&SensorRegister::MW, 0x07}}},
        {"last pair", 24, 0x0102, "01", "02", {{&SensorRegister::TE, 0x01}, {&SensorRegister::F4, 0x02}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sim.setPair(f.zeile, f.paar);
        sim.clearRecords();
        // The marker works both ways: a pair row must overwrite it, a word row must leave it
        // standing. It is no hexadecimal number, so no value read could be mistaken for it.
        Tippen(f.zeile, 2, QStringLiteral("xx"));
        editor->EditorFeld->setCurrentCell(f.zeile, 1);
        editor->Button2->click();

        // The command is 0x40 plus the row, so row 24 sends 0x58. Row 3 sends 0x43, the same frame
        // that "PROG" uses as its dummy read.
        EXPECT_EQ(sim.received(), std::vector<sim::Frame>{F(0x40 + f.zeile)}) << RahmenText(sim.received());
        EXPECT_EQ(editor->Text(f.zeile, 1), QString::fromLatin1(f.spalte1));
        EXPECT_EQ(editor->Farbe(f.zeile, 1), Zellfarbe::Aqua);
        if (f.spalte2) {
            EXPECT_EQ(editor->Text(f.zeile, 2), QString::fromLatin1(f.spalte2));
            EXPECT_EQ(editor->Farbe(f.zeile, 2), Zellfarbe::Aqua);
        } else {
            EXPECT_EQ(editor->Text(f.zeile, 2), QStringLiteral("xx"));
        }
        for (const Registerwerte& r : f.register_)
            EXPECT_EQ(Reg.*r.reg, r.wert);
        // Row 18 holds FR in its high byte, which the table leaves out: 0x4507 must give FR 0x45
        // beside MW 0x07.
        if (f.zeile == 18) {
            EXPECT_EQ(Reg.FR, 0x45);
        }
        EXPECT_TRUE(boxen.empty());
        EXPECT_EQ(Editor.EditorBeschaeftigt, 0);
    }
}

TEST_F(Werteeditortest, AFailedReadIsReportedAndLeavesTheRowAsItWas)
{
    struct Fall {
        const char* name;
        FaultRule fehler;
        const char* meldung;
    };
    // With an error answer the byte after the fault kind picks the message: 0x81 leads to number 4
    // here, while 0x80 leads to number 3 in the failed read-back test below.
    const Fall faelle[] = {
        {"no answer", {1, Fault::Silence, 0x80, 1}, "2: Kommunikationsfehler PC-KELVARO"},
        {"sensor missing", {1, Fault::ErrorAnswer, 0x81, 1}, "4: Sensor fehlt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        Reg.SE = 0x0777;
        Tippen(1, 1, QStringLiteral("0777"));
        sim.addFault(f.fehler);
        editor->EditorFeld->setCurrentCell(1, 1);
        editor->Button2->click();

        EXPECT_EQ(Reg.SE, 0x0777);
        EXPECT_EQ(editor->Text(1, 1), QStringLiteral("0777"));
        // White, not aqua: the colour of a fresh value must not appear on a row whose text is
        // still the old one.
        EXPECT_EQ(editor->Farbe(1, 1), Zellfarbe::Weiss);
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_TRUE(boxen[0].text.endsWith(QString::fromUtf8(f.meldung))) << boxen[0].text.toStdString();
        sim.clearFaults();
    }
}

// One "PROG": the write 0x80 + pair, one second, the dummy read 0x43, one second, the
// read-back 0x40 + pair.
TEST_F(Werteeditortest, ProgWritesThePairWaitsReadsBackAndColoursEachCell)
{
    const EchteZeit echt; // the waits between the frames as the sensor gets them
    struct Fall {
        const char* name;
        int zeile;
        const char* spalte1;
        const char* spalte2;
        bool urladen;
        // The change has to come after the write, which would otherwise overwrite it. An empty
        // function leaves the sensor with what was written.
        std::function<void(sim::SimSensor&)> sensorDanach; // the sensor between write and read-back
        sim::Frame schreiben;
        const char* text1;
        QColor farbe1;
        const char* text2;
        QColor farbe2;
        std::vector<Registerwerte> register_;
        std::vector<std::pair<std::uint16_t SollRegister::*, std::uint16_t>> soll;
    };
    // On a mismatch the cell keeps the typed text while Reg takes the value read. Row 9 shows this
    // cell by cell: 10 and 20 are typed and 0x1021 comes back, so column 1 is lime, column 2 stays
    // "20" but turns red, and SZ holds 0x21.
    const Fall faelle[] = {
        {"word above FF: high byte first", 1, "1a2b", nullptr, false, {}, F(0x81, 0x1A, 0x2B), "1A2B",
         Zellfarbe::Lime, nullptr, {}, {{&SensorRegister::SE, 0x1A2B}}, {{&SollRegister::SE, 0x1A2B}}},
        {"pair row: one register a byte", 8, "12", "34", false, {}, F(0x88, 0x12, 0x34), "12", Zellfarbe::Lime,
         "34", Zellfarbe::Lime, {{&SensorRegister::EI, 0x12}, {&SensorRegister::VE, 0x34}},
         {{&SollRegister::EI, 0x12}, {&SollRegister::VE, 0x34}}},
        {"EB, row 4: the read-back decides", 4, "0BB8", nullptr, false,
         [](sim::SimSensor& s) { s.setPair(4, 0x0BB7); }, F(0x84, 0x0B, 0xB8), "0BB8", Zellfarbe::Rot, nullptr,
         {}, {{&SensorRegister::EB, 0x0BB7}}, {{&SollRegister::EB, 0x0BB8}}},
        {"REF, row 20: a mismatch is red", 20, "0123", nullptr, false,
         [](sim::SimSensor& s) { s.setPair(20, 0x0124); }, F(0x94, 0x01, 0x23), "0123", Zellfarbe::Rot, nullptr,
         {}, {{&SensorRegister::REF, 0x0124}}, {{&SollRegister::REF, 0x0123}}},
        {"one half of a pair differs", 9, "10", "20", false, [](sim::SimSensor& s) { s.setPair(9, 0x1021); },
         F(0x89, 0x10, 0x20), "10", Zellfarbe::Lime, "20", Zellfarbe::Rot,
         {{&SensorRegister::EM, 0x10}, {&SensorRegister::SZ, 0x21}}, {{&SollRegister::SZ, 0x20}}},
        {"type pair in initial-load mode", 0, "13", "37", true, {}, F(0x80, 0x13, 0x37), "13", Zellfarbe::Lime, "37",
         Zellfarbe::Lime, {{&SensorRegister::BT, 0x13}, {&SensorRegister::SK, 0x37}},
         {{&SollRegister::BT, 0x13}, {&SollRegister::SK, 0x37}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zustand.UrladeModus = f.urladen;
        Tippen(f.zeile, 1, QString::fromLatin1(f.spalte1));
        if (f.spalte2)
            Tippen(f.zeile, 2, QString::fromLatin1(f.spalte2));
        // Assigned in every case, even when empty, so that the change made by the case before does
        // not act again.
        beiDummy = f.sensorDanach;
        sim.clearRecords();
        editor->EditorFeld->setCurrentCell(f.zeile, 1);
        editor->Button1->click();

        const std::vector<sim::Frame> erwartet = {f.schreiben, F(0x43), F(0x40 + f.zeile)};
        // Stops the test on a wrong sequence, because the two waits below are measured between
        // frames 0, 1 and 2 by their index.
        ASSERT_EQ(sim.received(), erwartet) << RahmenText(sim.received());
        EXPECT_TRUE(Wartet(0, 1, 1000));
        EXPECT_TRUE(Wartet(1, 2, 1000));
        EXPECT_EQ(editor->Text(f.zeile, 1), QString::fromLatin1(f.text1));
        EXPECT_EQ(editor->Farbe(f.zeile, 1), f.farbe1);
        if (f.text2) {
            EXPECT_EQ(editor->Text(f.zeile, 2), QString::fromLatin1(f.text2));
            EXPECT_EQ(editor->Farbe(f.zeile, 2), f.farbe2);
        }
        for (const Registerwerte& r : f.register_)
            EXPECT_EQ(Reg.*r.reg, r.wert);
        // Soll holds what was typed even when the sensor disagrees: for EB it is 0x0BB8 against
        // 0x0BB7 in Reg. The colour rests on that difference.
        for (const auto& [m, w] : f.soll)
            EXPECT_EQ(Soll.*m, w);
        EXPECT_TRUE(boxen.empty()) << boxen.front().text.toStdString();
        EXPECT_EQ(Editor.EditorBeschaeftigt, 0);
        Zustand.UrladeModus = 0;
    }
}

TEST_F(Werteeditortest, ProgOnTheDistanceOrOnTheTypePairOutsideInitialLoadSendsNothing)
{
    struct Fall {
        const char* name;
        int zeile;
    };
    for (const Fall& f : {Fall{"row 3, the distance", 3}, Fall{"row 0 without initial load", 0}}) {
        SCOPED_TRACE(f.name);
        // Both texts are valid numbers, so it is the row and not the input that stops the write.
        Tippen(f.zeile, 1, QStringLiteral("12"));
        Tippen(f.zeile, 2, QStringLiteral("34"));
        const SensorRegister vorher = Reg;
        sim.clearRecords();
        Stoppuhr uhr;
        uhr.start();
        editor->EditorFeld->setCurrentCell(f.zeile, 1);
        editor->Button1->click();
        EXPECT_TRUE(sim.received().empty()) << RahmenText(sim.received());
        // One wait of "PROG" alone takes 1000 ms, so a click that sent nothing but still waited
        // would fail this limit.
        EXPECT_LT(uhr.elapsed(), 900); // and no wait either
        EXPECT_EQ(Reg, vorher);
        EXPECT_EQ(editor->Farbe(f.zeile, 1), Zellfarbe::Weiss);
        EXPECT_TRUE(boxen.empty());
    }
}

// A typed text is taken only as a hexadecimal number that fits its register: anything else
// would send a value nobody typed (every character counts as some digit, a pair cell keeps
// only its low byte).
TEST_F(Werteeditortest, ProgRefusesTextThatIsNoNumberForItsRegisterBeforeAnyFrame)
{
    struct Fall {
        const char* name;
        int zeile;
        const char* spalte1;
        const char* spalte2;
        int roteSpalte;
    };
    // The limit depends on the row: a word ends at FFFF, a pair cell at FF. Cut to its low byte,
    // "1FF" would go out as FF and "100" as 00, both plausible values. The blank counts as an
    // error only inside the number; around it, it is accepted, as the next test shows.
    const Fall faelle[] = {
        {"a letter beyond F", 1, "12G4", nullptr, 1},
        {"a blank inside", 2, "1 2", nullptr, 1},
        {"an empty cell", 5, "", nullptr, 1},
        {"more than a word", 1, "1FFFF", nullptr, 1},
        {"1FF in a pair cell", 8, "1FF", "12", 1},
        {"second cell of a pair too large", 14, "12", "100", 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        Tippen(f.zeile, 1, QString::fromLatin1(f.spalte1));
        if (f.spalte2)
            Tippen(f.zeile, 2, QString::fromLatin1(f.spalte2));
        const SensorRegister vorherReg = Reg;
        const SollRegister vorherSoll = Soll;
        sim.clearRecords();
        editor->EditorFeld->setCurrentCell(f.zeile, 1);
        editor->Button1->click();

        EXPECT_TRUE(sim.received().empty()) << RahmenText(sim.received());
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Error);
        const QString getippt = QString::fromLatin1(f.roteSpalte == 1 ? f.spalte1 : f.spalte2);
        // The message quotes the refused text, so the empty cell must appear as two quotation
        // marks with nothing between them.
        EXPECT_TRUE(boxen[0].text.contains(QLatin1Char('"') + getippt + QLatin1Char('"'))) << boxen[0].text.toStdString();
        EXPECT_EQ(editor->Text(f.zeile, f.roteSpalte), getippt);
        EXPECT_EQ(editor->Farbe(f.zeile, f.roteSpalte), Zellfarbe::Rot);
        if (f.spalte2) {
            // 3 minus the column gives the other one, 1 for 2 and 2 for 1: only the cell at fault
            // may turn red.
            EXPECT_EQ(editor->Farbe(f.zeile, 3 - f.roteSpalte), Zellfarbe::Weiss);
        }
        EXPECT_EQ(Reg, vorherReg);
        // Only the registers listed here are compared, so a case on another row needs its own
        // added.
        for (auto m : {&SollRegister::SE, &SollRegister::SA, &SollRegister::SI, &SollRegister::EI,
                       &SollRegister::VE, &SollRegister::SH, &SollRegister::FM})
            EXPECT_EQ(Soll.*m, vorherSoll.*m);
        EXPECT_EQ(Editor.EditorBeschaeftigt, 0);
        // The next case has to earn its red: row 1 comes up twice in the table, and a colour left
        // over could hide a missing one.
        for (int s = 1; s <= 2; ++s)
            editor->EditorFeld->item(f.zeile, s)->setBackground(Zellfarbe::Weiss);
    }
}

TEST_F(Werteeditortest, ProgTakesBlanksAroundANumberAndLowerCaseDigits)
{
    Tippen(1, 1, QStringLiteral(" 0a0b "));
    editor->EditorFeld->setCurrentCell(1, 1);
    editor->Button1->click();
    ASSERT_FALSE(sim.received().empty());
    // Only the write is of interest here. The typed text is trimmed and split into 0x0A and 0x0B,
    // and the cell then shows it in capitals without the blanks.
    EXPECT_EQ(sim.received().front(), F(0x81, 0x0A, 0x0B));
    EXPECT_EQ(editor->Text(1, 1), QStringLiteral("0A0B"));
    EXPECT_EQ(editor->Farbe(1, 1), Zellfarbe::Lime);
    EXPECT_TRUE(boxen.empty());
}

// The registers keep the typed value when the read-back fails, so comparing them with the
// expected value would always pass: the failure itself is the mismatch.
TEST_F(Werteeditortest, AReadBackThatFailsIsAMismatchNeverASuccess)
{
    struct Fall {
        const char* name;
        Fault fehler;
        std::uint8_t daten2;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"no answer", Fault::Silence, 0x80, "2: Kommunikationsfehler PC-KELVARO"},
        {"error answer", Fault::ErrorAnswer, 0x80, "3: Falscher Typ oder kein Sensor vorhanden"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        Tippen(8, 1, QStringLiteral("5a"));
        Tippen(8, 2, QStringLiteral("06"));
        // The fault is set up only at the dummy read, so the write to pair 8 has already gone
        // through and it is the read-back that fails. The function refers to this case's data and
        // must therefore run within the click below.
        beiDummy = [&](sim::SimSensor& s) { s.addFault({8, f.fehler, f.daten2, 1}); };
        sim.clearRecords();
        editor->EditorFeld->setCurrentCell(8, 1);
        editor->Button1->click();

        // Three frames show that the failure came at the last step: write and dummy read were sent
        // before it, and the failed read is not repeated.
        ASSERT_EQ(sim.received().size(), 3u) << RahmenText(sim.received());
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_TRUE(boxen[0].text.endsWith(QString::fromUtf8(f.meldung))) << boxen[0].text.toStdString();
        EXPECT_EQ(editor->Text(8, 1), QStringLiteral("5A"));
        // Both cells turn red, unlike a pair with one differing half, since neither byte was
        // confirmed. The texts are the typed values in capitals, not anything read.
        EXPECT_EQ(editor->Farbe(8, 1), Zellfarbe::Rot);
        EXPECT_EQ(editor->Text(8, 2), QStringLiteral("06"));
        EXPECT_EQ(editor->Farbe(8, 2), Zellfarbe::Rot);
        sim.clearFaults();
    }
}
