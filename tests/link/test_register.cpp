// Tests of the register image: the readers and the read-all of each family against the
// simulated sensor (the frames it receives and the image filled by family layout), the
// error report of a failed read, demo mode and the undo copy.
#include "Hauptfenster.h"
#include "MessageBoxRequest.h"
#include "Programmzustand.h"
#include "Sensorlink.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxRS232.h"

#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace kvx;

namespace {

// Every 16-bit member of the image, and FR, so that a test can fill and compare all 41.
constexpr std::array<std::uint16_t SensorRegister::*, 40> kWorte{
    &SensorRegister::EZ, &SensorRegister::SE, &SensorRegister::SA, &SensorRegister::EB,
    &SensorRegister::NB, &SensorRegister::SI, &SensorRegister::TZ, &SensorRegister::EI,
    &SensorRegister::EM, &SensorRegister::ES, &SensorRegister::VE, &SensorRegister::SH,
    &SensorRegister::LT, &SensorRegister::KV, &SensorRegister::KI, &SensorRegister::OP,
    &SensorRegister::KT, &SensorRegister::UK, &SensorRegister::FM, &SensorRegister::SZ,
    &SensorRegister::AA, &SensorRegister::AE, &SensorRegister::MW, &SensorRegister::OA,
    &SensorRegister::OE, &SensorRegister::PR, &SensorRegister::VS, &SensorRegister::GA,
    &SensorRegister::KA, &SensorRegister::SK, &SensorRegister::BT, &SensorRegister::REF,
    &SensorRegister::MT, &SensorRegister::TH, &SensorRegister::TL, &SensorRegister::F1,
    &SensorRegister::F2, &SensorRegister::F3, &SensorRegister::F4, &SensorRegister::TE};

// Fills the image with consecutive values from basis on, so that a member written by mistake, left
// out or exchanged with another is noticed. Two bases used in one test should lie at least 40
// apart, or the same value could belong to both: basis 100 covers 100 to 139.
SensorRegister Markiert(std::uint16_t basis)
{
    SensorRegister r;
    for (std::size_t i = 0; i < kWorte.size(); ++i)
        r.*kWorte[i] = static_cast<std::uint16_t>(basis + i);
    // FR has 8 bits and does not fit the pointer table, so it is filled separately. The cast keeps
    // the low byte: basis 500 gives 577 - 512 = 65.
    r.FR = static_cast<std::uint8_t>(basis + 77);
    return r;
}

using RegisterTest = test::Sensorlink;
using RegisterLive = test::AmSensor<>;

// A pair value that differs in both bytes from every other pair.
std::uint16_t PaarWert(int r)
{
    // r = 1 gives 0x18 and 0x2F, so 0x182F. For pairs 0 to 24 the high byte runs from 0x11 to 0xB9
    // without wrapping. The low byte wraps from r = 18 on and still does not repeat, because 13 is
    // odd.
    return static_cast<std::uint16_t>(((r * 7 + 0x11) & 0xFF) << 8 | ((r * 13 + 0x22) & 0xFF));
}

// The image a read-all of the family makes of the pairs, on top of `vorher`.
SensorRegister ErwartetesAbbild(char familie, const std::array<std::uint16_t, 25>& p,
                                SensorRegister r)
{
    // A single byte of a pair ends up zero-extended in a 16-bit member, so both helpers return the
    // wider type. The mapping below is written out by hand and does not call the readers;
    // otherwise a reader that exchanged two bytes would also change what is expected.
    auto hi = [&](int i) -> std::uint16_t { return p[i] >> 8; };
    auto lo = [&](int i) -> std::uint16_t { return p[i] & 0xFF; };
    r.BT = hi(0);
    r.SK = lo(0);
    r.SE = p[1];
    r.SA = p[2];
    r.EB = p[4];
    r.SI = p[5];
    r.NB = p[6];
    r.EI = hi(8);
    r.VE = lo(8);
    r.EM = hi(9);
    r.ES = p[10];
    r.SH = hi(14);
    r.FM = lo(14);
    r.LT = p[15];
    // Family S has TZ and UK as whole pairs and KV, KT, KI and OP as single bytes. It returns
    // here, so members such as AA, AE and FR keep the values passed in, and the comparison shows
    // that its read-all does not touch them.
    if (familie == 'S') {
        r.TZ = p[7];
        r.KV = hi(11);
        r.KT = lo(11);
        r.KI = lo(12);
        r.OP = lo(13);
        r.UK = p[16];
        return r;
    }
    // Pair 7 is read after pair 0 and carries SK again.
    r.TZ = hi(7);
    // With the values of PaarWert pair 0 gives SK 0x22 and pair 7 gives 0x7D; the 0x7D has to
    // remain.
    r.SK = lo(7);
    r.SZ = lo(9);
    r.AA = p[11];
    r.GA = hi(12);
    // Family A packs KV and KI as two nibbles into the low byte of pair 12. KT does not come from
    // a pair: 11 is a constant the reader stores. Family N has KA in that byte and leaves KV, KI
    // and KT as they were.
    if (familie == 'A') {
        r.KV = lo(12) >> 4;
        r.KI = lo(12) & 0x0F;
        r.KT = 11;
    } else {
        r.KA = lo(12);
    }
    r.VS = hi(13);
    r.OP = lo(13);
    r.OA = hi(16);
    r.UK = lo(16);
    r.AE = p[17];
    r.FR = static_cast<std::uint8_t>(hi(18));
    r.MW = lo(18);
    r.OE = hi(19);
    r.PR = lo(19);
    // Pairs 20 to 24 are read for family N and not for family A, whose image is complete with pair
    // 19.
    if (familie == 'N') {
        r.REF = p[20];
        r.MT = hi(21);
        r.TH = lo(21);
        r.TL = hi(22);
        r.F1 = lo(22);
        r.F2 = hi(23);
        r.F3 = lo(23);
        r.TE = hi(24);
        r.F4 = lo(24);
    }
    return r;
}

TEST_F(RegisterLive, ReadAllOfEachFamily)
{
    // Each family brings its read-all, the conversion the read-all has to end with, and the
    // commands in the order they are sent.
    struct Fall {
        char familie;
        bool (*lesen)();
        void (*umrechnen)();
        std::vector<std::uint8_t> befehle;
    };
    // The order is part of the expectation. Each step but the last uses 0x60 plus the pair number;
    // the last uses 0x40 plus it: 0x50 for pair 16, 0x53 for pair 19, 0x58 for pair 24. A step
    // appended at the end has to take over that base. Pair 3, the distance, is not among them.
    const Fall faelle[] = {
        {'S', LeseAlleRegister8, WerteUmrechnenS,
         {0x60, 0x61, 0x62, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6E, 0x6F, 0x6D, 0x50}},
        {'A', LeseAlleRegister16a, WerteUmrechnenA,
         {0x60, 0x61, 0x62, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6C, 0x6B, 0x71, 0x6D, 0x6E,
          0x6F, 0x70, 0x72, 0x53}},
        {'N', LeseAlleRegister16n, WerteUmrechnenN,
         {0x60, 0x61, 0x62, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6C, 0x6B, 0x71, 0x6D, 0x6E,
          0x6F, 0x70, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x58}},
    };
    for (const auto& f : faelle) {
        const std::string name(1, f.familie);
        sim.setFamily(f.familie);
        std::array<std::uint16_t, 25> paare{};
        for (int r = 0; r < 25; ++r) {
            paare[r] = PaarWert(r);
            sim.setPair(r, paare[r]);
        }
        // PaarWert(12) would be 0x65BE, that is KV 11 and KI 14. The fixed value gives the numbers
        // checked at the end of the case, and the array has to change with the simulator because
        // the expected image is built from it.
        if (f.familie == 'A') {
            // GA 0x8D, KV 2, KI 11
            paare[12] = 0x8D2B;
            sim.setPair(12, paare[12]);
        }
        sim.clearRecords();
        boxen.clear();
        // Members the family does not have keep what was written into them last.
        const SensorRegister vorher = Markiert(0x1000);
        Reg = vorher;
        // A marker the conversion has to replace.
        Anzeige.BereichEndeMM = 54321;
        TypDaten.SensorBereich = "200";

        EXPECT_TRUE(f.lesen()) << name;
        EXPECT_EQ(Befehle(), f.befehle) << name;
        for (const auto& frame : sim.received())
            EXPECT_EQ(frame, (sim::Frame{frame[0], 0, 0, frame[0]})) << name;

        // The expected image starts from the same marked values, so one comparison covers both
        // what has to change and what has to stay.
        const SensorRegister erwartet = ErwartetesAbbild(f.familie, paare, vorher);
        for (std::size_t i = 0; i < kWorte.size(); ++i)
            EXPECT_EQ(Reg.*kWorte[i], erwartet.*kWorte[i]) << name << " member " << i;
        EXPECT_EQ(Reg.FR, erwartet.FR) << name;
        EXPECT_EQ(Reg.EZ, vorher.EZ) << name << ": the read-all leaves the distance alone";
        // The nibbles once more as plain numbers, independent of the shifts in ErwartetesAbbild.
        if (f.familie == 'A') {
            EXPECT_EQ(Reg.KV, 2);
            EXPECT_EQ(Reg.KI, 11);
            EXPECT_EQ(Reg.KT, 11);
        }

        // The display values were computed from the new image.
        EXPECT_NE(Anzeige.BereichEndeMM, 54321) << name;
        // Running the conversion of the family again on the finished image must change nothing. If
        // the read-all had converted before its last pair was stored, or with the formula of
        // another family, the values could differ here.
        const AnzeigeWerte gelesen = Anzeige;
        f.umrechnen();
        EXPECT_EQ(Anzeige.BereichEndeMM, gelesen.BereichEndeMM) << name;
        EXPECT_EQ(Anzeige.SAWert, gelesen.SAWert) << name;
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0) << name;
        EXPECT_TRUE(boxen.empty()) << name;
    }
}

TEST_F(RegisterLive, EveryReaderSendsItsPairWithTheRightCommand)
{
    // The readers share one shape: the flag picks the base of the command, and the return value is
    // the status, 0 for a good read.
    struct Leser {
        const char* name;
        std::uint8_t (*lesen)(bool);
        std::uint8_t r;
    };
    // Some readers share a pair, for example TZ8 and TZSK pair 7, or KVKT8 and AA pair 11. They
    // send the same frame and differ in how they store the answer, so this test checks the command
    // and leaves the stored members to the read-all test.
    const Leser leser[] = {
        {"BTSK", LeseBTSK, 0},     {"SE", LeseSE, 1},       {"SA", LeseSA, 2},
        {"EB", LeseEB, 4},         {"SI", LeseSI, 5},       {"NB", LeseNB, 6},
        {"TZ8", LeseTZ8, 7},       {"TZSK", LeseTZSK, 7},   {"EIVE", LeseEIVE, 8},
        {"EM8", LeseEM8, 9},       {"EMSZ", LeseEMSZ, 9},   {"ES", LeseES, 10},
        {"KVKT8", LeseKVKT8, 11},  {"AA", LeseAA, 11},      {"GA16a", LeseGA16a, 12},
        {"GAKA16n", LeseGAKA16n, 12}, {"KI8", LeseKI8, 12}, {"VSOP", LeseVSOP, 13},
        {"OP8", LeseOP8, 13},      {"SHFM", LeseSHFM, 14},  {"LT", LeseLT, 15},
        {"UK8", LeseUK8, 16},      {"OAUK", LeseOAUK, 16},  {"AE", LeseAE, 17},
        {"FRMW", LeseFRMW, 18},    {"OEPR", LeseOEPR, 19},  {"REF", LeseREF, 20},
        {"MTTH", LeseMTTH, 21},    {"TLF1", LeseTLF1, 22},  {"F2F3", LeseF2F3, 23},
        {"TEF4", LeseTEF4, 24},
    };
    sim.setFamily('N');
    for (const auto& l : leser) {
        for (const bool alle : {true, false}) {
            sim.clearRecords();
            EXPECT_EQ(l.lesen(alle), 0) << l.name;
            ASSERT_EQ(sim.received().size(), 1u) << l.name;
            // For TEF4 on pair 24 this gives 0x78 with the flag and 0x58 without. Both data bytes
            // are zero, so the check byte repeats the command.
            const std::uint8_t befehl = static_cast<std::uint8_t>((alle ? 0x60 : 0x40) + l.r);
            EXPECT_EQ(sim.received()[0], (sim::Frame{befehl, 0, 0, befehl})) << l.name << " " << alle;
        }
    }
    // LeseBTSK stops polling before it reads.
    fenster.timer1Ein = true;
    LeseBTSK(false);
    EXPECT_FALSE(fenster.timer1Ein);
}

TEST_F(RegisterLive, FamilyAPairTwelveHoldsTwoNibbles)
{
    sim.setFamily('A');
    sim.setPair(12, 0x452B);
    // KT starts at 0, so the 11 found at the end was written by the reader. 0x452B splits into GA
    // 0x45 and the nibbles 2 and 0xB.
    Reg.KT = 0;
    EXPECT_EQ(LeseGA16a(false), 0);
    EXPECT_EQ(sim.received().back()[0], 0x4C);
    EXPECT_EQ(Reg.GA, 0x45);
    EXPECT_EQ(Reg.KV, 2);
    EXPECT_EQ(Reg.KI, 11);
    EXPECT_EQ(Reg.KT, 11);
}

TEST_F(RegisterLive, AFailedReadStopsTheReadAllAndIsReported)
{
    // The REF step of family N fails: reported by its bare label, MT to F4 unchanged,
    // the display values not recomputed.
    sim.setFamily('N');
    for (int r = 0; r < 25; ++r)
        sim.setPair(r, PaarWert(r));
    // The error byte 0x80 appears in the report as the third byte of the answer, C0 00 80 40, and
    // is turned into status 3.
    sim.addFault({20, sim::Fault::ErrorAnswer, 0x80, 1, 3});
    sim.clearRecords();
    const SensorRegister vorher = Markiert(0x2000);
    Reg = vorher;
    Anzeige.SAWert = 4444;
    Zustand.SpezialModus = 1;
    fenster.timer1Ein = true;

    EXPECT_FALSE(LeseAlleRegister16n());
    ASSERT_FALSE(sim.received().empty());
    EXPECT_EQ(sim.received().back()[0], 0x74);
    // Nineteen steps succeed, from 0x60 to 0x73, and REF is the twentieth. The frames from 0x75 to
    // 0x58 are not sent.
    EXPECT_EQ(sim.received().size(), 20u);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, QString::fromUtf8("REF\rSend: 74 00 00 74\rEmpf: C0 00 80 40\r"
                                               "3: Falscher Typ oder kein Sensor vorhanden"));
    // Nothing is rolled back: PR comes from pair 19, the step just before the failure, and is
    // already new. After a failed read-all the image is a mix of new and old members, which is why
    // the display values are not computed from it.
    EXPECT_EQ(Reg.PR, PaarWert(19) & 0xFF);
    EXPECT_EQ(Reg.REF, vorher.REF);
    EXPECT_EQ(Reg.MT, vorher.MT);
    EXPECT_EQ(Reg.TH, vorher.TH);
    EXPECT_EQ(Reg.F1, vorher.F1);
    EXPECT_EQ(Reg.F4, vorher.F4);
    EXPECT_EQ(Anzeige.SAWert, 4444);
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    // The error report switches polling off, and the read-all does not switch it on again.
    EXPECT_FALSE(fenster.timer1Ein);
}

TEST_F(RegisterLive, TheReportNamesTheFailedStep)
{
    struct Fall {
        char familie;
        bool (*lesen)();
        int paar;
        const char* text;
        std::uint8_t befehl;
    };
    // The labels are compared letter for letter; some end in the family, such as 8, 16a or 16n,
    // others like TEF4 do not. The rows for UK8, OEPR16a and TEF4 hit the last step of a family
    // and therefore expect the base 0x40.
    const Fall faelle[] = {
        {'S', LeseAlleRegister8, 0, "BTSK8", 0x60},
        {'S', LeseAlleRegister8, 13, "OP8", 0x6D},
        {'S', LeseAlleRegister8, 16, "UK8", 0x50},
        {'A', LeseAlleRegister16a, 13, "VS16a", 0x6D},
        {'A', LeseAlleRegister16a, 19, "OEPR16a", 0x53},
        {'N', LeseAlleRegister16n, 12, "GAKA16n", 0x6C},
        {'N', LeseAlleRegister16n, 24, "TEF4", 0x58},
    };
    // In normal mode the report shows a blank in place of label and frames, so the cases could not
    // be told apart.
    Zustand.SpezialModus = 1;
    for (const auto& f : faelle) {
        sim.setFamily(f.familie);
        sim.clearFaults();
        sim.addFault({f.paar, sim::Fault::ErrorAnswer, 0x85, 1, 3});
        sim.clearRecords();
        boxen.clear();
        EXPECT_FALSE(f.lesen()) << f.text;
        ASSERT_EQ(boxen.size(), 1u) << f.text;
        const QString b = HexText(f.befehl);
        EXPECT_EQ(boxen[0].text, QString(f.text) + "\rSend: " + b + " 00 00 " + b
                                     + "\rEmpf: C0 00 85 45\r4: Sensor fehlt")
            << f.text;
        // The last frame received is the one that failed, so no further step was sent after it.
        EXPECT_EQ(sim.received().back()[0], f.befehl) << f.text;
    }
}

// The type read hands its lock on to the read-all, which clears it however its reads end.
TEST_F(RegisterLive, EveryFailedReadAllEndsWithTheLockClear)
{
    struct Fall {
        const char* name;
        sim::FaultRule fehler;
    };
    // Members left out of a rule take the defaults of FaultRule. The pairs are spread from 0, the
    // first step of family A, to 19, its last, so the read-all is left at different depths.
    const Fall faelle[] = {
        {"time-out", {0, sim::Fault::Silence}},
        {"short answer", {8, sim::Fault::Short, 0x80, -1, 2}},
        {"check byte", {12, sim::Fault::WrongCheck}},
        {"answer of another pair", {17, sim::Fault::WrongEcho}},
        {"error answer", {19, sim::Fault::ErrorAnswer, 0x81}},
    };
    // Silence and a short answer are waited for until the poll budget is used up; a small one
    // keeps the test quick.
    Com.TimeoutZaehler = 30;
    sim.setFamily('A');
    for (const auto& f : faelle) {
        sim.clearFaults();
        sim.addFault(f.fehler);
        boxen.clear();
        // The lock is set as the type read would leave it. Starting from 0 could hide a read-all
        // that returns without clearing it.
        Zustand.SensorZugriffAktiv = 1;
        EXPECT_FALSE(LeseAlleRegister16a()) << f.name;
        // One box for one failed read-all: the failure is reported once and not again by the steps
        // around it.
        EXPECT_EQ(boxen.size(), 1u) << f.name;
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 0) << f.name;
    }
}

TEST_F(RegisterLive, TimeOutOfTheFirstStepInSpecialMode)
{
    // Only two bytes of the answer arrive. The poll budget is shortened: the time-out
    // itself is the serial layer's.
    Com.TimeoutZaehler = 30;
    sim.setFamily('A');
    sim.setPair(0, 0x1003);
    sim.addFault({0, sim::Fault::Short, 0x80, 1, 2});
    Zustand.SpezialModus = 1;
    // Both values differ from the 0x10 and 0x03 the sensor holds in pair 0, so a stored byte would
    // show.
    Reg.BT = 0x55;
    Reg.SK = 0x44;
    EXPECT_FALSE(LeseAlleRegister16a());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, "BTSK16a\rSend: 60 00 00 60\rEmpf: 60 02 00 00\r"
                             "2: Kommunikationsfehler PC-KELVARO");
    // A missing answer stores nothing, also in pair 0.
    EXPECT_EQ(Reg.BT, 0x55);
    EXPECT_EQ(Reg.SK, 0x44);
}

TEST_F(RegisterLive, AGarbledAnswerStoresNothing)
{
    sim.setFamily('N');
    struct Fall {
        const char* name;
        sim::Fault fehler;
        std::uint8_t status;
    };
    const Fall faelle[] = {
        {"check byte", sim::Fault::WrongCheck, 1},
        {"answer of another pair", sim::Fault::WrongEcho, 5},
        {"error answer", sim::Fault::ErrorAnswer, 3},
    };
    for (const auto& f : faelle) {
        // The pairs hold other values than the image gets below, so any byte that slips through
        // changes a member.
        sim.setPair(0, 0x9132);
        sim.setPair(1, 0x7777);
        sim.clearFaults();
        // A pair of -1 matches each pair and a count of -1 does not run out, so the one rule
        // spoils both reads below.
        sim.addFault({-1, f.fehler, 0x80, -1, 3});
        Reg.BT = 0x11;
        Reg.SK = 0x22;
        Reg.SE = 0x3333;
        EXPECT_EQ(LeseBTSK(false), f.status) << f.name;
        EXPECT_EQ(LeseSE(false), f.status) << f.name;
        EXPECT_EQ(Reg.BT, 0x11) << f.name;
        EXPECT_EQ(Reg.SK, 0x22) << f.name;
        EXPECT_EQ(Reg.SE, 0x3333) << f.name;
    }
}

TEST_F(RegisterLive, DemoModeReadsAndStoresNothing)
{
    sim.setFamily('N');
    // Cells with a stale success from before.
    TA.BefehlByte = 0x41;
    // Together with the command 0x41, which LeseSE(false) would send, and status 0, these cells
    // look like a good answer for pair 1. A reader that skipped the transfer but still evaluated
    // them would store 0x1234 in SE.
    TA.DatenByte1 = 0x12;
    TA.DatenByte2 = 0x34;
    TA.Fehlerstatus = 0;
    Zustand.DemoModus = 1;
    const SensorRegister vorher = Markiert(0x3000);
    Reg = vorher;
    Anzeige.SAWert = 999;
    EXPECT_EQ(LeseSE(false), 0);
    EXPECT_EQ(LeseBTSK(true), 0);
    EXPECT_EQ(LeseFRMW(true), 0);
    EXPECT_EQ(LeseGA16a(false), 0);
    // Demo mode counts as success: the read-alls return true although they send nothing and leave
    // the display values alone.
    EXPECT_TRUE(LeseAlleRegister8());
    EXPECT_TRUE(LeseAlleRegister16a());
    EXPECT_TRUE(LeseAlleRegister16n());
    EXPECT_TRUE(Reg == vorher);
    EXPECT_EQ(Anzeige.SAWert, 999);
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 0);
    EXPECT_TRUE(sim.received().empty());
    EXPECT_TRUE(boxen.empty());
}

TEST_F(RegisterTest, ErrorReportTexts)
{
    struct Fall {
        std::int16_t fehler;
        const char* text;
    };
    const Fall faelle[] = {
        {1, "Prüfsummefehler"},
        {2, "Kommunikationsfehler PC-KELVARO"},
        {3, "Falscher Typ oder kein Sensor vorhanden"},
        {4, "Sensor fehlt"},
        {5, "Sensor und Interface synchronisieren"},
    };
    // There is no sensor in this fixture, so the two frames the report quotes are set by hand.
    Com.LetzterSendeRahmen = {0x61, 0x00, 0x00, 0x61};
    Com.LetzterEmpfangsRahmen = {0xC0, 0x00, 0x81, 0x41};
    for (const std::uint8_t spezial : {std::uint8_t(0), std::uint8_t(1)}) {
        for (const auto& f : faelle) {
            boxen.clear();
            // Polling and link are switched on before each report, so that a change seen
            // afterwards was made by this call and not by the one before.
            fenster.timer1Ein = true;
            Com.VerbindungOK = 1;
            Zustand.SpezialModus = spezial;
            DispError(f.fehler, "SE16a");
            // In normal mode the head is a single blank, so the text begins " \r1: ". Label and
            // frames are shown in special mode.
            const QString kopf =
                spezial ? QString("SE16a\rSend: 61 00 00 61\rEmpf: C0 00 81 41") : QString(" ");
            const QString erwartet =
                kopf + "\r" + QString::number(f.fehler) + ": " + QString::fromUtf8(f.text);
            ASSERT_EQ(boxen.size(), 1u) << f.fehler << " special " << int(spezial);
            EXPECT_EQ(boxen[0].text, erwartet) << f.fehler << " special " << int(spezial);
            EXPECT_EQ(boxen[0].caption, "Harnwick");
            EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Question);
            EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::Ok);
            EXPECT_FALSE(fenster.timer1Ein);
            // Status 5 is the one that marks the link as bad. The first good distance read by
            // LeseEntfernung sets the flag to 1 again.
            EXPECT_EQ(Com.VerbindungOK, f.fehler == 5 ? 0 : 1) << f.fehler;
        }
    }
    // Any other status switches polling off and shows nothing.
    for (const std::int16_t fehler : {std::int16_t(0), std::int16_t(6), std::int16_t(-1), std::int16_t(255)}) {
        // -1 and 255 are both tried because they would be the same value in a single byte.
        for (const std::uint8_t spezial : {std::uint8_t(0), std::uint8_t(1)}) {
            boxen.clear();
            fenster.timer1Ein = true;
            Zustand.SpezialModus = spezial;
            DispError(fehler, "SE16a");
            EXPECT_TRUE(boxen.empty()) << fehler;
            EXPECT_FALSE(fenster.timer1Ein) << fehler;
        }
    }
}

TEST_F(RegisterTest, ErrorReportGoesToTheLogInSpecialMode)
{
    Zustand.SpezialModus = 1;
    DebugDateiOeffnen();
    DebugFensterGezeigt();
    ASSERT_EQ(Zustand.DebugModus, 1);
    Com.LetzterSendeRahmen = {0x62, 0x00, 0x00, 0x62};
    Com.LetzterEmpfangsRahmen = {0x62, 0x01, 0x02, 0x63};
    DispError(1, "SA8");
    EXPECT_TRUE(dienste.memo.join('\n').contains("Send: 62 00 00 62"));
    QFile datei("kvxdebug.txt");
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The report is written with plain carriage returns inside, so it is searched for in the whole
    // file content and not line by line.
    EXPECT_TRUE(datei.readAll().contains("DispError:SA8\rSend: 62 00 00 62\rEmpf: 62 01 02 63"));
    DebugFensterVerborgen();
}

TEST_F(RegisterTest, UndoCopyIsOneLevelOfTheWholeImage)
{
    // The cast makes the comparison use the register image. Nothing has been saved yet, so the
    // copy still equals a default one.
    EXPECT_TRUE(static_cast<SensorRegister&>(Altwerte) == SensorRegister{});
    const SensorRegister erstes = Markiert(100);
    Reg = erstes;
    AltwerteSichern();
    // Three members are enough to tell a restore from none; among them are the 8-bit FR and TE,
    // the last entry of the table.
    Reg.SE = 1;
    Reg.FR = 2;
    Reg.TE = 3;
    AltwerteHolen();
    EXPECT_TRUE(Reg == erstes);

    // A second save overwrites the first copy.
    const SensorRegister zweites = Markiert(500);
    Reg = zweites;
    AltwerteSichern();
    // Every word now differs from the saved image, so a member that the restore skipped would
    // show.
    Reg = Markiert(900);
    AltwerteHolen();
    EXPECT_TRUE(Reg == zweites);
    // Restoring does not use up the copy: Altwerte still holds the second image and could be
    // fetched again. FR is compared on its own because it is not in the table.
    for (std::size_t i = 0; i < kWorte.size(); ++i)
        EXPECT_EQ(Altwerte.*kWorte[i], zweites.*kWorte[i]) << i;
    EXPECT_EQ(Altwerte.FR, zweites.FR);
}

} // namespace
