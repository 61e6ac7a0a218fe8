// Tests of the sensor type identification: the output-code and type tables entry by
// entry, the output decodings of families A and N with the teach-in menu, and the
// identification through the serial layer against the simulated sensor.
#include "Hauptfenster.h"
#include "MessageBoxRequest.h"
#include "ProgramExit.h"
#include "Programmzustand.h"
#include "Sensorlink.h"
#include "SimTypes.h"
#include "Zbalert.h"
#include "Zbdebug.h"
#include "kvxAnzeige.h"
#include "kvxLesen.h"
#include "kvxRS232.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using namespace kvx;

namespace {

using TeachPunkt = Hauptfenster::TeachPunkt;

// Fixture for the table and decoding tests. It puts the two identification codes straight into
// Reg, so these tests need no serial traffic, and it leaves GA, KA and F1 as they were. A test
// that goes on to decode the outputs has to set those registers itself before it calls
// AusgangAuswertenA or AusgangAuswertenN.
class TypTest : public test::Sensorlink {
protected:
    // Identification without a transaction, as after the read of pair 0.
    std::int16_t Auswerten(std::uint16_t BT, std::uint16_t SK)
    {
        // The identification takes its input from Reg, so both codes must be stored before the
        // call. The result is 0 for a known type and 3 for a wrong one.
        Reg.BT = BT;
        Reg.SK = SK;
        return SensorTypAuswerten();
    }
};

// --- output codes --------------------------------------------------------------------

TEST_F(TypTest, EveryOutputCode)
{
    struct Zeile {
        std::uint16_t BT;
        const char* familie;
        std::uint16_t serie;
        const char* bezeichnung;
        const char* ausgang;
    };
    // The rows follow a bit pattern: adding 16 turns family S into A, adding 128 turns series 3
    // into 4, and the low two bits pick PS, PO, NS or NO. BT 146 = 128 + 16 + 2 therefore gives
    // family A, series 4, "N4NS" and NPN.
    const Zeile zeilen[] = {
        {0, "S", 3, "A3PS", "PNP"},   {1, "S", 3, "A3PO", "PNP"},   {2, "S", 3, "A3NS", "NPN"},
        {3, "S", 3, "A3NO", "NPN"},   {16, "A", 3, "N3PS", "PNP"},  {17, "A", 3, "N3PO", "PNP"},
        {18, "A", 3, "N3NS", "NPN"},  {19, "A", 3, "N3NO", "NPN"},  {128, "S", 4, "A4PS", "PNP"},
        {129, "S", 4, "A4PO", "PNP"}, {130, "S", 4, "A4NS", "NPN"}, {131, "S", 4, "A4NO", "NPN"},
        {144, "A", 4, "N4PS", "PNP"}, {145, "A", 4, "N4PO", "PNP"}, {146, "A", 4, "N4NS", "NPN"},
        {147, "A", 4, "N4NO", "NPN"},
    };
    // Collects the codes of the table, so that the second loop can test the remaining 240 values
    // of a byte as wrong types.
    std::set<std::uint16_t> bekannt;
    for (const auto& z : zeilen) {
        bekannt.insert(z.BT);
        // The old text makes the later isEmpty check meaningful: SK 2 has no order number, so the
        // identification itself must clear the field.
        TypDaten.SensorBestellnummer = "alt";
        // SK 2 is used throughout because it keeps the family given by BT. With an SK from 10 up
        // the family would turn into N and the family column could not be checked. A failed
        // identification ends the test, as the fields would then say nothing about this row.
        ASSERT_EQ(Auswerten(z.BT, 2), 0) << "BT " << z.BT;
        EXPECT_EQ(TypDaten.SensorFamilie, test::FamilieVon(z.familie)) << "BT " << z.BT;
        EXPECT_EQ(TypDaten.SensorSerie, z.serie) << "BT " << z.BT;
        // Family S and A types of the first table add nothing to the designation.
        EXPECT_EQ(TypDaten.SensorBezeichnung, z.bezeichnung) << "BT " << z.BT;
        EXPECT_EQ(TypDaten.SensorAusgangstyp, z.ausgang) << "BT " << z.BT;
        EXPECT_EQ(TypDaten.SensorTypCode, QString(z.familie[0] == 'S' ? "BS8" : "BA8")) << "BT " << z.BT;
        EXPECT_TRUE(TypDaten.SensorBestellnummer.isEmpty()) << "BT " << z.BT;
    }
    // Every other output code is a wrong type, whatever SK says.
    for (int BT = 0; BT < 256; ++BT) {
        if (bekannt.count(BT))
            continue;
        // SK 10 is in the type table and SK 200 is not. Getting 3 for both shows that a valid SK
        // cannot rescue an unknown BT.
        EXPECT_EQ(Auswerten(BT, 10), 3) << "BT " << BT;
        EXPECT_EQ(Auswerten(BT, 200), 3) << "BT " << BT;
    }
}

// --- type table ----------------------------------------------------------------------

struct TypZeile {
    // Key of the row. Values from 10 up belong to family N, while 1 to 5 stay in the family that
    // BT gives.
    std::uint16_t SK;
    const char* bereich;
    const char* code;   // for SK 1 to 5 the digit after "BS" / "BA"
    const char* alt;
    // Appended to the BT designation for family N. It is decoded with fromUtf8 because rows 50 to
    // 53 contain an umlaut, and it is empty for SK 1 to 5, which add no text.
    const char* modell; // UTF-8
    const char* bestellnummer;
    std::uint16_t min, max;
    std::int16_t nbk;
    // Expected timer1Intervall of the window after the identification, so a change of a polling
    // interval must be made here too.
    int timer;
    std::uint16_t sw;
    std::uint8_t an, fr;
    // Expected result of KlasseDerTypDaten. It stays empty for SK 1 to 5, which set none of the
    // class flags.
    const char* klasse;
    bool m18;
};

// Expected values per SK, shared by the table test and the gap test. A new row is picked up by
// both loops, but the count of 38 in the gap test has to be raised by hand, and the code must be
// taken out of the list of gap edges if it stands there.
const TypZeile kTypen[] = {
    {1, "60", "6", "*", "", "", 777, 10200, 90, 2000, 1, 0, 0, "", false},
    {2, "80", "8", "*", "", "", 590, 6100, 80, 1500, 1, 0, 0, "", false},
    {3, "120", "1", "*", "", "", 390, 4000, 70, 1000, 1, 0, 0, "", false},
    {4, "200", "2", "*", "", "", 190, 2000, 30, 600, 1, 0, 0, "", false},
    {5, "400", "4", "*", "", "", 55, 550, 20, 600, 1, 0, 0, "", false},
    {10, "80", "CA8", "BA8", "L7-801S", "", 550, 8000, 80, 1500, 1, 0, 0, "CA", false},
    {11, "120", "CA1", "BA1", "L7-1201S", "", 390, 3060, 70, 1000, 1, 0, 0, "CA", false},
    {12, "200", "CA2", "BA2", "L7-2001S", "", 190, 2000, 30, 600, 1, 0, 0, "CA", false},
    {13, "400", "CA4", "BA4", "L7-4001S", "", 55, 550, 20, 600, 1, 0, 0, "CA", false},
    {18, "80", "CB8", "*", "L7-801F", "", 590, 8000, 80, 1500, 0, 0, 1, "CB", false},
    {19, "120", "CB1", "*", "L7-1201F", "", 350, 4000, 70, 1000, 0, 0, 1, "CB", false},
    {20, "200", "CB2", "*", "L7-2001F", "7XQ1402-.....", 190, 2000, 30, 600, 0, 0, 1, "CB", false},
    {21, "400", "CB4", "*", "L7-4001F", "7XQ1401-.....", 55, 550, 20, 600, 0, 0, 1, "CB", false},
    {26, "80", "CC8", "BA8", "L7-802S", "", 550, 8000, 80, 1500, 2, 0, 0, "CC", false},
    {27, "120", "CC1", "BA1", "L7-1202S", "", 350, 4000, 70, 1000, 2, 0, 0, "CC", false},
    {28, "200", "CC2", "BA2", "L7-2002S", "", 190, 2000, 30, 600, 2, 0, 0, "CC", false},
    {29, "400", "CC4", "BA4", "L7-4002S", "", 55, 550, 20, 600, 2, 0, 0, "CC", false},
    {34, "80", "CD8", "*", "L7-801S1F", "", 550, 8000, 80, 1500, 1, 0, 1, "CD", false},
    {35, "120", "CD1", "*", "L7-1201S1F", "", 350, 4000, 70, 1000, 1, 0, 1, "CD", false},
    {36, "200", "CD2", "*", "L7-2001S1F", "", 190, 2000, 30, 600, 1, 0, 1, "CD", false},
    {37, "400", "CD4", "*", "L7-4001S1F", "", 55, 550, 20, 600, 2, 0, 1, "CD", false},
    {42, "80", "CE8", "BA8", "L8-801S1A", "", 550, 8000, 80, 1500, 1, 1, 0, "CE", false},
    {43, "120", "CE1", "BA1", "L8-1201S1A", "", 350, 4000, 70, 1000, 1, 1, 0, "CE", false},
    {44, "200", "CE2", "BA2", "L8-2001S1A", "", 190, 2000, 30, 600, 1, 1, 0, "CE", false},
    {45, "400", "CE4", "BA4", "L8-4001S1A", "", 55, 550, 20, 600, 1, 1, 0, "CE", false},
    {50, "80", "CB8", "*", "L7-801F(Ü)", "", 550, 8000, 80, 1500, 0, 0, 1, "CB", false},
    {51, "120", "CB1", "*", "L7-1201F(Ü)", "", 350, 4000, 70, 1000, 0, 0, 1, "CB", false},
    {52, "200", "CB2", "*", "L7-2001F(Ü)", "", 190, 2000, 30, 600, 0, 0, 1, "CB", false},
    {53, "400", "CB4", "*", "L7-4001F(Ü)", "", 55, 550, 20, 600, 0, 0, 1, "CB", false},
    {56, "200", "DA2", "*", "M18-2001S", "", 140, 1500, 30, 600, 1, 0, 0, "DA", true},
    {57, "400", "DA4", "*", "M18-4001S", "", 40, 500, 20, 600, 1, 0, 0, "DA", true},
    {58, "200", "DB2", "*", "M18-2001F", "7XQ1602..", 140, 1500, 30, 600, 0, 0, 1, "DB", true},
    {59, "400", "DB4", "*", "M18-4001F", "7XQ1601..", 40, 500, 20, 600, 0, 0, 1, "DB", true},
    {60, "200", "DC2", "*", "M18-2001A", "", 140, 1500, 30, 600, 0, 1, 0, "DC", true},
    {61, "400", "DC4", "*", "M18-4001A", "", 40, 500, 20, 600, 0, 1, 0, "DC", true},
    {75, "120", "EA1", "*", "T49-400", "7XQ1703-9KM00", 240, 3000, 30, 1000, 2, 0, 0, "F", false},
    {76, "200", "EA2", "*", "T49-200", "7XQ1702-9KM00", 18, 2000, 20, 500, 2, 0, 0, "F", false},
    {77, "400", "EA4", "*", "T49-400", "7XQ1701-9KM00", 55, 600, 20, 500, 2, 0, 0, "F", false},
};

// Joins the names of all set class flags instead of stopping at the first. Exactly one flag may be
// set for family N, and a leftover second one shows up as text such as "CACB", which matches no
// row. M18 is left out because it is set together with DA, DB or DC and has its own check.
QString KlasseDerTypDaten()
{
    const TypMerkerFlags& m = TypDaten.TypMerker;
    QString k;
    if (m.CA) k += "CA";
    if (m.CB) k += "CB";
    if (m.CC) k += "CC";
    if (m.CD) k += "CD";
    if (m.CE) k += "CE";
    if (m.DA) k += "DA";
    if (m.DB) k += "DB";
    if (m.DC) k += "DC";
    if (m.FuellstandSensor) k += "F";
    return k;
}

TEST_F(TypTest, EveryEntryOfTheTypeTable)
{
    // BT 0 gives family S, 16 family A in series 3, and 146 family A in series 4. With 38 rows
    // that makes 114 identifications, which shows that the type data depend on SK and not on BT.
    for (const std::uint16_t BT : {std::uint16_t(0), std::uint16_t(16), std::uint16_t(146)}) {
        for (const auto& z : kTypen) {
            const std::string name = "BT " + std::to_string(BT) + " SK " + std::to_string(z.SK);
            // Cleared before the call, so an interval kept from the row before cannot pass the
            // check; neighbouring rows often share the same value.
            fenster.timer1Intervall = 0;
            ASSERT_EQ(Auswerten(BT, z.SK), 0) << name;
            // From SK 10 up the type code is complete in the table and the family becomes N,
            // whatever BT said.
            const bool familieN = z.SK >= 10;
            const QString start = BT == 0 ? "A3PS" : BT == 16 ? "N3PS" : "N4NS";
            EXPECT_EQ(TypDaten.SensorBereich, z.bereich) << name;
            if (familieN) {
                EXPECT_EQ(TypDaten.SensorFamilie, Familie::N) << name;
                EXPECT_EQ(TypDaten.SensorTypCode, z.code) << name;
                // For BT 146 and SK 56 this is "N4NS" + "M18-2001S" = "N4NSM18-2001S". The ending
                // for the output, such as "+S", is not there yet, because only the output decoding
                // adds it.
                EXPECT_EQ(TypDaten.SensorBezeichnung, start + QString::fromUtf8(z.modell)) << name;
            } else {
                EXPECT_EQ(TypDaten.SensorFamilie, BT == 0 ? Familie::S : Familie::A) << name;
                // The prefix comes from BT and the digit from SK: BT 16 with SK 1 gives "BA6", BT
                // 0 with SK 1 gives "BS6".
                EXPECT_EQ(TypDaten.SensorTypCode, QString(BT == 0 ? "BS" : "BA") + z.code) << name;
                EXPECT_EQ(TypDaten.SensorBezeichnung, start) << name;
            }
            EXPECT_EQ(TypDaten.SensorTypCodeAlt, z.alt) << name;
            EXPECT_EQ(TypDaten.SensorBestellnummer, z.bestellnummer) << name;
            EXPECT_EQ(TypDaten.BlindzoneMin, z.min) << name;
            EXPECT_EQ(TypDaten.ErfassungsbereichMax, z.max) << name;
            EXPECT_EQ(TypDaten.NBKorrektur, z.nbk) << name;
            EXPECT_EQ(fenster.timer1Intervall, z.timer) << name;
            EXPECT_EQ(TypDaten.AnzahlSchaltausgaenge, z.sw) << name;
            EXPECT_EQ(TypDaten.HatAnalogausgang, z.an) << name;
            EXPECT_EQ(TypDaten.HatFrequenzausgang, z.fr) << name;
            EXPECT_EQ(KlasseDerTypDaten(), z.klasse) << name;
            EXPECT_EQ(TypDaten.TypMerker.M18, z.m18 ? 1 : 0) << name;
            // Only the M18 types count sound travel time with the factor 1.25.
            EXPECT_EQ(TypDaten.Zeitfaktor, z.SK >= 56 && z.SK <= 61 ? 1.25L : 1.0L) << name;
            // SK 1 to 5 and 50 to 53 report no compensation at this stage. For SK 1 to 5 this is
            // not final: AusgangAuswertenA can still set it to 1 once GA is known.
            const bool ohneKompensation = !familieN || (z.SK >= 50 && z.SK <= 53);
            EXPECT_EQ(TypDaten.KompensationVorhanden, ohneKompensation ? 0 : 1) << name;
            EXPECT_EQ(TypDaten.SchaltpunkteOhnePoti, z.SK == 56 || z.SK == 57 ? 1 : 0) << name;
            EXPECT_EQ(TypDaten.SensorSerie, BT == 146 ? 4 : 3) << name;
        }
    }
}

TEST_F(TypTest, CodesOutsideTheTypeTableAreAWrongType)
{
    std::set<std::uint16_t> bekannt;
    for (const auto& z : kTypen)
        bekannt.insert(z.SK);
    // Counts the rejected codes, so that a duplicate SK in kTypen is noticed: the set would
    // swallow it and the count would come out too high.
    int luecken = 0;
    for (int SK = 0; SK < 256; ++SK) {
        if (bekannt.count(SK))
            continue;
        ++luecken;
        // A rejected code must leave the polling interval alone, so the value set here has to
        // survive the call.
        fenster.timer1Intervall = 0;
        // BT 16 is a valid output code, so the 3 can come only from SK.
        EXPECT_EQ(Auswerten(16, SK), 3) << "SK " << SK;
        EXPECT_EQ(fenster.timer1Intervall, 0) << "SK " << SK;
    }
    // 0, the 39 gaps between 1 and 77 and the 178 codes above 77.
    EXPECT_EQ(luecken, 256 - 38);
    // The edges of the gaps once more with BT 0, for example 6 and 9 around the gap between 5 and
    // 10, and 62 and 74 around the one between 61 and 75. This shows that the rejection does not
    // depend on the family.
    for (const int SK : {0, 6, 9, 14, 17, 22, 25, 30, 33, 38, 41, 46, 49, 54, 55, 62, 74, 78, 255})
        EXPECT_EQ(Auswerten(0, SK), 3) << "SK " << SK;
}

// TypDaten is shared by successive identifications, and a type sets only what applies to it.
// Without a reset, flags of an M18 type would survive into the next type, so the test runs an M18
// type first and then one that has none of its features.
TEST_F(TypTest, TheDescriptorIsResetBeforeEveryIdentification)
{
    ASSERT_EQ(Auswerten(144, 57), 0);
    EXPECT_EQ(TypDaten.TypMerker.M18, 1);
    EXPECT_EQ(TypDaten.SensorTypCodeAlt, "*");
    ASSERT_EQ(Auswerten(16, 10), 0);
    EXPECT_EQ(TypDaten.TypMerker.M18, 0);
    EXPECT_EQ(TypDaten.TypMerker.DA, 0);
    EXPECT_EQ(TypDaten.TypMerker.CA, 1);
    EXPECT_EQ(TypDaten.Zeitfaktor, 1.0L);
    EXPECT_EQ(TypDaten.SchaltpunkteOhnePoti, 0);
    EXPECT_EQ(TypDaten.SensorSerie, 3);
    // A wrong SK after a good identification leaves the reset values and the BT step.
    ASSERT_EQ(Auswerten(144, 56), 0);
    // BT 16 is valid and SK 6 is not. Series 3 and family A come from the BT step of this call,
    // since the type before had series 4 and family N.
    EXPECT_EQ(Auswerten(16, 6), 3);
    EXPECT_EQ(TypDaten.TypMerker.M18, 0);
    EXPECT_EQ(TypDaten.SensorSerie, 3);
    EXPECT_EQ(TypDaten.SensorFamilie, Familie::A);
    // Zero is the reset value; the M18 type identified just before had one switching output.
    EXPECT_EQ(TypDaten.AnzahlSchaltausgaenge, 0);
}

// --- output decodings ----------------------------------------------------------------

TEST_F(TypTest, OutputDecodingOfFamilyA)
{
    struct Fall {
        const char* name;
        std::uint16_t SK;
        // Raw output register. The identification does not supply it, so the loop writes it before
        // decoding.
        std::uint16_t GA;
        const char* code;
        const char* bereich;
        const char* bezeichnung;
        std::uint16_t schalt;
        std::uint8_t analog, kompensation, zwei, analogGewaehlt, spannung, temp;
        std::uint16_t modus, hystFaktor;
    };
    // In these rows bit 6 of GA goes with two outputs, bit 2 with the analogue output chosen and
    // bit 1 with voltage, which puts "U" instead of "I" before the range. 0x46 = 0100 0110 sets
    // all three, so SK 3 turns from "BA1" and "120" into "BB1" and "U120". With two outputs SK 3
    // loses analogue output and compensation, while SK 1 keeps both and gets "-10m" in its
    // designation.
    const Fall faelle[] = {
        {"two outputs, analogue chosen, voltage", 3, 0x46, "BB1", "U120", "N3PS-2S+A", 2, 0, 0, 1, 1, 1, 0, 0, 3},
        {"10 m type with two outputs", 1, 0x40, "BB6", "I60", "N3PS-10m+S", 2, 1, 1, 1, 0, 0, 0, 0, 3},
        {"10 m type, analogue chosen", 1, 0x44, "BB6", "I60", "N3PS-10m+A", 2, 1, 1, 1, 1, 0, 0, 0, 3},
        {"one output, current", 2, 0x0D, "BA8", "I80", "N3PS+A", 1, 1, 1, 0, 1, 0, 1, 1, 3},
        {"extended hysteresis, transmitter only", 4, 0x39, "BA2", "I200", "N3PS+S", 1, 1, 1, 0, 0, 0, 1, 3, 16},
    };
    for (const auto& f : faelle) {
        // Every row is identified afresh, because the decoding changes the code, range and
        // designation that the identification wrote. Decoding the next row on top of the last
        // would start from changed texts.
        ASSERT_EQ(Auswerten(16, f.SK), 0) << f.name;
        Reg.GA = f.GA;
        AusgangAuswertenA();
        EXPECT_EQ(TypDaten.SensorTypCode, f.code) << f.name;
        EXPECT_EQ(TypDaten.SensorBereich, f.bereich) << f.name;
        EXPECT_EQ(TypDaten.SensorBezeichnung, f.bezeichnung) << f.name;
        EXPECT_EQ(TypDaten.AnzahlSchaltausgaenge, f.schalt) << f.name;
        EXPECT_EQ(TypDaten.HatAnalogausgang, f.analog) << f.name;
        EXPECT_EQ(TypDaten.KompensationVorhanden, f.kompensation) << f.name;
        EXPECT_EQ(Optionen.ZweiSchaltausgaenge, f.zwei) << f.name;
        EXPECT_EQ(Optionen.AnalogAusgangGewaehlt, f.analogGewaehlt) << f.name;
        EXPECT_EQ(Optionen.Spannungsausgang, f.spannung) << f.name;
        EXPECT_EQ(Optionen.Temperaturkompensation, f.temp) << f.name;
        EXPECT_EQ(Optionen.Funktionsmodus, f.modus) << f.name;
        EXPECT_EQ(TypDaten.HystFaktor, f.hystFaktor) << f.name;
    }
}

TEST_F(TypTest, OutputDecodingOfFamilyN)
{
    struct Fall {
        const char* name;
        std::uint16_t BT, SK, GA, KA;
        const char* code;
        const char* bezeichnung;
        const char* bereich;
        std::uint8_t pwm, analogGewaehlt, zwei;
        std::uint16_t schalt;
    };
    // Bit 2 of GA means PWM for the M18 types here and analogue for the others. For SK 56 with
    // 0x04 the digit of the code goes up by 3, from "DA2" to "DA5", and the designation ends in
    // "+P"; SK 42 with the same bit keeps "CE8" and gets "+A".
    const Fall faelle[] = {
        {"M18 PWM", 144, 56, 0x04, 0, "DA5", "N4PSM18-2001S+P", "I200", 1, 0, 0, 1},
        {"M18 PWM 400", 16, 57, 0x06, 0, "DA7", "N3PSM18-4001S+P", "U400", 1, 0, 0, 1},
        {"M18 switching", 16, 56, 0x02, 0, "DA2", "N3PSM18-2001S+S", "U200", 0, 0, 0, 1},
        {"switching", 16, 10, 0x00, 0, "CA8", "N3PSL7-801S+S", "I80", 0, 0, 0, 1},
        {"analogue chosen", 0, 42, 0x04, 0, "CE8", "A3PSL8-801S1A+A", "I80", 0, 1, 0, 1},
        {"two outputs", 16, 26, 0x40, 0, "CC8", "N3PSL7-802S+S", "I80", 0, 0, 1, 2},
    };
    for (const auto& f : faelle) {
        ASSERT_EQ(Auswerten(f.BT, f.SK), 0) << f.name;
        Reg.GA = f.GA;
        Reg.KA = f.KA;
        // With F1 at 0 teach-in is not offered, so the menu plays no part in these rows.
        Reg.F1 = 0;
        AusgangAuswertenN();
        EXPECT_EQ(TypDaten.SensorTypCode, f.code) << f.name;
        EXPECT_EQ(TypDaten.SensorBezeichnung, f.bezeichnung) << f.name;
        EXPECT_EQ(TypDaten.SensorBereich, f.bereich) << f.name;
        // One column serves two checks: the type has a PWM output exactly when it is also the
        // chosen one. The analogue option must stay 0 then, although bit 2 of GA is set.
        EXPECT_EQ(TypDaten.HatPWMAusgang, f.pwm) << f.name;
        EXPECT_EQ(Optionen.PWMAusgangGewaehlt, f.pwm) << f.name;
        EXPECT_EQ(Optionen.AnalogAusgangGewaehlt, f.analogGewaehlt) << f.name;
        EXPECT_EQ(Optionen.ZweiSchaltausgaenge, f.zwei) << f.name;
        EXPECT_EQ(TypDaten.AnzahlSchaltausgaenge, f.schalt) << f.name;
    }
}

TEST_F(TypTest, FrequencyFactorByRangeAndLowFrequencyBit)
{
    struct Fall {
        std::uint16_t SK;
        Real niedrig, normal;
    };
    // These are the 14 types whose table row has a frequency output. The factor depends on the
    // range alone, so SK 20 and the M18 type 58, both "200", share it, and the low-frequency value
    // is a tenth of the normal one.
    const Fall faelle[] = {
        {18, 0.025L, 0.25L}, {34, 0.025L, 0.25L}, {50, 0.025L, 0.25L},
        {19, 0.05L, 0.5L},   {35, 0.05L, 0.5L},   {51, 0.05L, 0.5L},
        {20, 0.1L, 1.0L},    {36, 0.1L, 1.0L},    {52, 0.1L, 1.0L},   {58, 0.1L, 1.0L},
        {21, 0.5L, 5.0L},    {37, 0.5L, 5.0L},    {53, 0.5L, 5.0L},   {59, 0.5L, 5.0L},
    };
    for (const auto& f : faelle) {
        // Only bit 0 of KA may count. 0xFF and 0xFE differ in that bit alone, so for SK 18 the
        // first must give 0.025 and the second 0.25, just as 1 and 0 do.
        for (const std::uint16_t KA : {std::uint16_t(1), std::uint16_t(0), std::uint16_t(0xFF), std::uint16_t(0xFE)}) {
            ASSERT_EQ(Auswerten(16, f.SK), 0);
            Reg.GA = 0;
            Reg.KA = KA;
            // An impossible factor, which shows up if the decoding does not write the field.
            TypDaten.Frequenzfaktor = -1;
            AusgangAuswertenN();
            const Real erwartet = (KA & 1) ? f.niedrig : f.normal;
            // Compared with a tolerance, since the stored factor may be rounded differently from
            // the long double constant.
            EXPECT_NEAR(double(TypDaten.Frequenzfaktor), double(erwartet), 1e-12)
                << "SK " << f.SK << " KA " << KA;
            EXPECT_EQ(Optionen.AusgangsfrequenzNiedrig, KA & 1) << "SK " << f.SK;
        }
    }
    // Types without a frequency output leave the factor alone.
    ASSERT_EQ(Auswerten(16, 10), 0);
    // A value that no row of the table uses, so any write to the factor would be seen.
    TypDaten.Frequenzfaktor = 7;
    Reg.KA = 1;
    AusgangAuswertenN();
    EXPECT_EQ(TypDaten.Frequenzfaktor, 7);
}

TEST_F(TypTest, TeachInMenuFromF1AndTheTypeClass)
{
    struct Fall {
        const char* name;
        std::uint16_t SK;
        std::uint16_t F1;
        bool menue;
        bool poti;
        const char* anf;
        const char* end;
        const char* potiText;
        TeachPunkt gewaehlt;
    };
    // Bit 0 of F1 offers the menu, bit 3 (0x08) selects the start and bit 4 (0x10) the end; with
    // neither, the potentiometer item is the selected one. 0x19 sets all three and gives the end.
    // The DB row expects that selection even though the item itself is not offered. The captions
    // speak of an analogue value for CE and DC and of a switching range for the other classes
    // listed.
    const Fall faelle[] = {
        {"CA, poti", 10, 0x01, true, true, "Anfang Schaltbereich", "Ende Schaltbereich", "Potentiometer", TeachPunkt::Poti},
        {"CB, start", 18, 0x09, true, true, "Anfang Schaltbereich", "Ende Schaltbereich", "Potentiometer", TeachPunkt::Anfang},
        {"CD, end", 34, 0x11, true, true, "Anfang Schaltbereich", "Ende Schaltbereich", "Potentiometer", TeachPunkt::Ende},
        {"CC, both bits: end wins", 26, 0x19, true, true, "Anfang Schaltbereich", "Ende Schaltbereich", "Potentiometer", TeachPunkt::Ende},
        {"CE", 42, 0x01, true, true, "Anfang Analogwert", "Ende Analogwert", "Potentiometer", TeachPunkt::Poti},
        {"DA has no potentiometer", 57, 0x09, true, false, "Anfang Schaltbereich", "Ende Schaltbereich", "", TeachPunkt::Anfang},
        {"DB", 58, 0x01, true, false, "Anfang Schaltbereich", "Ende Schaltbereich", "", TeachPunkt::Poti},
        {"DC", 61, 0x11, true, false, "Anfang Analogwert", "Ende Analogwert", "", TeachPunkt::Ende},
    };
    for (const auto& f : faelle) {
        // The window double keeps the last calls it received. Emptying them makes sure that every
        // check sees a call from this row and not from the one before.
        fenster.teachAngeboten.reset();
        fenster.teachPotiAngeboten.reset();
        fenster.teachGewaehlt.reset();
        fenster.teachText.clear();
        ASSERT_EQ(Auswerten(16, f.SK), 0) << f.name;
        Reg.GA = 0;
        Reg.F1 = f.F1;
        AusgangAuswertenN();
        EXPECT_EQ(fenster.teachAngeboten, std::optional(f.menue)) << f.name;
        EXPECT_EQ(fenster.teachPotiAngeboten, std::optional(f.poti)) << f.name;
        EXPECT_EQ(fenster.teachText[TeachPunkt::Anfang], f.anf) << f.name;
        EXPECT_EQ(fenster.teachText[TeachPunkt::Ende], f.end) << f.name;
        // Indexing creates an empty text for an item that got no caption, which is what the M18
        // rows expect here.
        EXPECT_EQ(fenster.teachText[TeachPunkt::Poti], f.potiText) << f.name;
        EXPECT_EQ(fenster.teachGewaehlt, std::optional(f.gewaehlt)) << f.name;
    }

    // Teach-in not offered: menu hidden, nothing checked.
    ASSERT_EQ(Auswerten(16, 10), 0);
    // Bits 3 and 4 are set but bit 0 is clear, so the selection bits must be ignored. The last row
    // of the loop left the end item selected, so the empty result also shows that the selection is
    // actively taken back.
    Reg.F1 = 0x18;
    AusgangAuswertenN();
    EXPECT_EQ(fenster.teachAngeboten, std::optional(false));
    EXPECT_EQ(fenster.teachGewaehlt, std::nullopt);

    // A level sensor keeps the captions it had.
    fenster.teachText.clear();
    ASSERT_EQ(Auswerten(16, 76), 0);
    Reg.F1 = 0x01;
    AusgangAuswertenN();
    EXPECT_EQ(fenster.teachAngeboten, std::optional(true));
    EXPECT_TRUE(fenster.teachText.empty());

    // The level-mode item is shown with a switching output, not otherwise.
    fenster.fuellstandAngeboten.reset();
    // SK 18 has no switching output, so the window must not be called at all. That is why an empty
    // optional is expected and not false.
    ASSERT_EQ(Auswerten(16, 18), 0);
    AusgangAuswertenN();
    EXPECT_EQ(fenster.fuellstandAngeboten, std::nullopt);
    ASSERT_EQ(Auswerten(16, 26), 0);
    AusgangAuswertenN();
    EXPECT_EQ(fenster.fuellstandAngeboten, std::optional(true));
}

TEST_F(TypTest, WorkedExamples)
{
    // SK 1 in family S: the digit "6" after "BS" makes the type code, and the designation stays
    // that of BT alone.
    ASSERT_EQ(Auswerten(0, 1), 0);
    EXPECT_EQ(TypDaten.SensorFamilie, Familie::S);
    EXPECT_EQ(TypDaten.SensorBereich, "60");
    EXPECT_EQ(TypDaten.SensorTypCode, "BS6");
    EXPECT_EQ(TypDaten.SensorBezeichnung, "A3PS");
    EXPECT_EQ(TypDaten.BlindzoneMin, 777);
    EXPECT_EQ(TypDaten.ErfassungsbereichMax, 10200);
    EXPECT_EQ(fenster.timer1Intervall, 2000);

    // BT names family S, the SK makes it N; the designation keeps the S output code.
    ASSERT_EQ(Auswerten(0, 10), 0);
    EXPECT_EQ(TypDaten.SensorFamilie, Familie::N);
    EXPECT_TRUE(TypDaten.SensorBezeichnung.startsWith("A3PS"));

    // BT 16, SK 10, GA bit 2 clear.
    ASSERT_EQ(Auswerten(16, 10), 0);
    Reg.GA = 0;
    AusgangAuswertenN();
    EXPECT_EQ(TypDaten.SensorBezeichnung, "N3PSL7-801S+S");

    // BT 144, SK 56, GA bit 2 set.
    ASSERT_EQ(Auswerten(144, 56), 0);
    Reg.GA = 0x04;
    AusgangAuswertenN();
    EXPECT_EQ(TypDaten.SensorFamilie, Familie::N);
    EXPECT_EQ(TypDaten.SensorSerie, 4);
    EXPECT_EQ(TypDaten.SensorTypCode, "DA5");
    EXPECT_EQ(TypDaten.SensorBezeichnung, "N4PSM18-2001S+P");
    EXPECT_EQ(TypDaten.HatPWMAusgang, 1);
    EXPECT_EQ(TypDaten.Zeitfaktor, 1.25L);

    // An M18 type followed by a type with a potentiometer shows its teach item again.
    Reg.F1 = 0x01;
    AusgangAuswertenN();
    EXPECT_EQ(fenster.teachPotiAngeboten, std::optional(false));
    ASSERT_EQ(Auswerten(16, 12), 0);
    // F1 still has bit 0 set, so the menu is offered for SK 12 as well. This shows that the
    // potentiometer item is switched on again explicitly and does not stay hidden after the M18
    // type.
    AusgangAuswertenN();
    EXPECT_EQ(fenster.teachPotiAngeboten, std::optional(true));
}

// The simulated sensor was written apart from the program's tables: every type it can
// play must come out with its type code.
TEST_F(TypTest, EveryTypeOfTheSimulatorDecodesToItsCode)
{
    for (const sim::SimType& t : sim::simTypes()) {
        // Family N has no output code of its own in BT, so everything except S is played with the
        // code of family A, and SK then decides between A and N.
        const std::uint8_t bt = t.family == 'S' ? sim::OutputCodeS : sim::OutputCodeA;
        const auto paare = sim::defaultPairs(t, bt);
        // A pair packs two registers into 16 bits: pair 0 holds BT and SK, pair 12 holds GA and
        // KA, and pair 22 has F1 in its low byte. They are loaded before the identification
        // because the decoding needs them right after it.
        Reg.GA = paare[12] >> 8;
        Reg.KA = paare[12] & 0xFF;
        Reg.F1 = paare[22] & 0xFF;
        ASSERT_EQ(Auswerten(paare[0] >> 8, paare[0] & 0xFF), 0) << t.code;
        // The decoding is chosen by the family found, not by the one the simulator states, so a
        // wrong family also shows up in the type code. Family S needs no output decoding here.
        if (TypDaten.SensorFamilie == Familie::A)
            AusgangAuswertenA();
        if (TypDaten.SensorFamilie == Familie::N)
            AusgangAuswertenN();
        EXPECT_EQ(TypDaten.SensorFamilie, test::FamilieVon(t.family)) << t.code;
        EXPECT_EQ(TypDaten.SensorTypCode, t.code) << t.code;
        EXPECT_EQ(TypDaten.TypMerker.M18, t.m18 ? 1 : 0) << t.code;
    }
}

// --- identification over the serial layer --------------------------------------------

class TypLive : public test::AmSensor<TypTest> {
protected:
    void SetUp() override
    {
        AmSensor::SetUp();
        // Marks the port as open. It comes after the base set-up, so that nothing done there can
        // overwrite it.
        Com.ComOffen = 1;
    }
};

TEST_F(TypLive, FamilyNWithPwmOutput)
{
    ASSERT_TRUE(sim.setType("DA5"));
    // Code 144 gives family A in series 4 before SK 56 turns it into N, hence "N4PS" in the
    // designation below.
    sim.setOutputCode(144);
    sim.setPair(22, 0x0001); // TL 0, F1: teach-in offered
    EXPECT_EQ(LeseDUXOSensorTyp(), 0);
    // Pair 0 alone, then GA/KA announcing TL/F1 as the last.
    EXPECT_EQ(Befehle(), (std::vector<std::uint8_t>{0x40, 0x6C, 0x56}));
    // A read request carries no data, so both middle bytes are 0 and the last byte equals the
    // command. The command is 0x40 plus the pair number, with 0x20 added if another pair follows:
    // 0x6C is pair 12 with more to come, 0x56 is pair 22 as the last.
    for (const auto& f : sim.received())
        EXPECT_EQ(f, (sim::Frame{f[0], 0, 0, f[0]}));
    EXPECT_EQ(TypDaten.SensorFamilie, Familie::N);
    EXPECT_EQ(TypDaten.SensorSerie, 4);
    EXPECT_EQ(TypDaten.SensorTypCode, "DA5");
    EXPECT_TRUE(TypDaten.SensorBezeichnung.startsWith("N4PSM18-2001S"));
    EXPECT_TRUE(TypDaten.SensorBezeichnung.endsWith("+P"));
    EXPECT_EQ(TypDaten.Zeitfaktor, 1.25L);
    EXPECT_EQ(Reg.BT, 144);
    EXPECT_EQ(Reg.SK, 56);
    EXPECT_EQ(Reg.F1, 1);
    EXPECT_EQ(fenster.timer1Intervall, 600);
    EXPECT_EQ(fenster.teachAngeboten, std::optional(true));
    EXPECT_EQ(fenster.teachPotiAngeboten, std::optional(false));
    // The read-all that follows clears the transfer lock.
    EXPECT_EQ(Zustand.SensorZugriffAktiv, 1);
    EXPECT_EQ(Com.TypLesenFehler, 0);
    EXPECT_TRUE(boxen.empty());
}

TEST_F(TypLive, FamilyAReadsGAAlone)
{
    ASSERT_TRUE(sim.setType("BB1"));
    EXPECT_EQ(LeseDUXOSensorTyp(), 0);
    // 0x4C is pair 12 without the 0x20 of a following pair. Family A has no teach-in data to
    // fetch, so pair 22 is not requested and the menu is expected to be hidden.
    EXPECT_EQ(Befehle(), (std::vector<std::uint8_t>{0x40, 0x4C}));
    EXPECT_EQ(TypDaten.SensorFamilie, Familie::A);
    EXPECT_EQ(TypDaten.SensorTypCode, "BB1");
    EXPECT_EQ(TypDaten.AnzahlSchaltausgaenge, 2);
    EXPECT_EQ(Reg.GA, sim.pair(12) >> 8);
    EXPECT_EQ(Reg.KT, 11);
    EXPECT_EQ(fenster.fuellstandAngeboten, std::optional(false));
    EXPECT_EQ(fenster.teachAngeboten, std::optional(false));
}

TEST_F(TypLive, SensorMissingOnTheStartPanelResynchronisesOnce)
{
    ASSERT_TRUE(sim.setType("CA8"));
    // The first read of pair 0 is answered with 0x81, which the serial layer reports as status 4,
    // sensor missing. The rule is used up after that, so the repeated read succeeds.
    sim.addFault({0, sim::Fault::ErrorAnswer, 0x81, 1, 3});
    // The retry exists only in the start phase; outside it the same answer ends the identification
    // with 4.
    Zustand.Startphase = 1;
    // Off beforehand, so the final check proves that the retry path switched polling on.
    fenster.timer1Ein = false;
    EXPECT_EQ(LeseDUXOSensorTyp(), 0);
    // Guards the three index accesses that follow. They expect the failed read, the synchronising
    // frame 0x9F and the repeated read, in that order.
    ASSERT_GE(sim.received().size(), 3u);
    EXPECT_EQ(sim.received()[0], (sim::Frame{0x40, 0, 0, 0x40}));
    EXPECT_EQ(sim.received()[1], (sim::Frame{0x9F, 0, 0, 0x9F}));
    EXPECT_EQ(sim.received()[2], (sim::Frame{0x40, 0, 0, 0x40}));
    EXPECT_TRUE(fenster.aufrufe.contains("zeile On-Line ??"));
    EXPECT_EQ(TypDaten.SensorTypCode, "CA8");
    EXPECT_EQ(Com.TypLesenFehler, 0);
    // The busy notice is ended on the retry path, which switches polling on again.
    EXPECT_TRUE(fenster.timer1Ein);
}

TEST_F(TypLive, AFailedLastReadRaisesTheBusyNoticeWhichASuccessLeavesUp)
{
    ASSERT_TRUE(sim.setType("CA8"));
    // The flag of the previous attempt decides on the notice. The good read below clears it, which
    // is why the second call in this test shows none.
    Com.TypLesenFehler = 1;
    fenster.timer1Ein = true;
    EXPECT_EQ(LeseDUXOSensorTyp(), 0);
    EXPECT_TRUE(dienste.hinweisSichtbar);
    EXPECT_EQ(dienste.hinweisText, "Sensor und Interface synchronisieren");
    // Polling stays off until a caller or the next good distance ends the notice.
    EXPECT_FALSE(fenster.timer1Ein);
    EXPECT_EQ(Com.TypLesenFehler, 0);

    // Without a failure before, there is no notice.
    dienste.hinweisSichtbar = false;
    fenster.timer1Ein = true;
    EXPECT_EQ(LeseDUXOSensorTyp(), 0);
    EXPECT_FALSE(dienste.hinweisSichtbar);
    EXPECT_TRUE(fenster.timer1Ein);
}

TEST_F(TypLive, LogLinesOfTheIdentification)
{
    ASSERT_TRUE(sim.setType("CA8"));
    // Sensor missing on the start panel: the retry reads pair 0 without its log line.
    sim.addFault({0, sim::Fault::ErrorAnswer, 0x81, 1, 3});
    Zustand.Startphase = 1;
    Zustand.SpezialModus = 1;
    Zustand.DebugModus = 1;
    // The file is opened after the modes are set, since DebugModus decides whether the lines are
    // written.
    DebugDateiOeffnen();
    EXPECT_EQ(LeseDUXOSensorTyp(), 0);
    QFile datei("kvxdebug.txt");
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromLatin1(datei.readAll()).split("\r\n");
    const QStringList erwartet = {
        "kvxLesen : LeseDUXOSensorTyp Anfang",
        "kvxlesen: DUXOSensorTyp : LeseBTSK",
        "kvxlesen: WertVomDuxoHolen : BFSTfehl <>0",
        "kvxLesen : LeseDUXOSensorTyp : Auswertung",
        "kvxLesen : LeseDUXOSensorTyp warte 700",
        "kvxLesen : LeseDUXOSensorTyp GA auswerten",
        "kvxLesen : LeseDUXOSensorTyp Ende",
    };
    // In this order, each once, between the lines of the frames and waits.
    qsizetype ab = 0;
    for (const QString& z : erwartet) {
        EXPECT_EQ(zeilen.count(z), 1) << z.toStdString();
        const qsizetype i = zeilen.indexOf(z, ab);
        ASSERT_GE(i, 0) << z.toStdString();
        ab = i + 1;
    }

    // Without DebugModus nothing is written.
    ZbdebugZuruecksetzen();
    Zustand.DebugModus = 0;
    DebugDateiOeffnen();
    // The second identification should run undisturbed, so that the log is empty because of the
    // mode and not because of an early return.
    sim.clearFaults();
    EXPECT_EQ(LeseDUXOSensorTyp(), 0);
    QFile leer("kvxdebug.txt");
    ASSERT_TRUE(leer.open(QIODevice::ReadOnly));
    EXPECT_FALSE(leer.readAll().contains("LeseDUXOSensorTyp"));
}

TEST_F(TypLive, FailedReadsReturnTheirStatusAtOnce)
{
    struct Fall {
        const char* name;
        sim::FaultRule fehler;
        std::uint8_t startphase;
        std::int16_t ergebnis;
    };
    // Rows two to four run in the start phase and still send a single frame, so the retry is
    // reserved for the missing sensor. The statuses are 4 for answer 0x81, 3 for 0x80, 1 for a
    // wrong check byte and 5 for the echo of another pair.
    const Fall faelle[] = {
        {"sensor missing after the start panel: no retry", {0, sim::Fault::ErrorAnswer, 0x81, 1, 3}, 0, 4},
        {"wrong type", {0, sim::Fault::ErrorAnswer, 0x80, 1, 3}, 1, 3},
        {"check byte", {0, sim::Fault::WrongCheck, 0x80, 1, 3}, 1, 1},
        {"answer of another pair", {0, sim::Fault::WrongEcho, 0x80, 1, 3}, 1, 5},
    };
    for (const auto& f : faelle) {
        ASSERT_TRUE(sim.setType("CA8"));
        sim.clearFaults();
        sim.clearRecords();
        sim.addFault(f.fehler);
        Zustand.Startphase = f.startphase;
        // Marker values that the simulated sensor does not send. Finding them unchanged afterwards
        // shows that a failed read does not store half an answer.
        Reg.BT = 0x77;
        Reg.SK = 0x66;
        // Cleared so that the 1 expected below must come from this attempt and not from the
        // previous row.
        Com.TypLesenFehler = 0;
        EXPECT_EQ(LeseDUXOSensorTyp(), f.ergebnis) << f.name;
        EXPECT_EQ(Befehle(), (std::vector<std::uint8_t>{0x40})) << f.name;
        EXPECT_EQ(Com.TypLesenFehler, 1) << f.name;
        EXPECT_EQ(Reg.BT, 0x77) << f.name;
        EXPECT_EQ(Reg.SK, 0x66) << f.name;
        EXPECT_EQ(Zustand.SensorZugriffAktiv, 1) << f.name;
        boxen.clear(); // the special-mode report of status 5 is the serial layer's
    }
}

TEST_F(TypLive, UnknownTypeStopsAfterPairZero)
{
    // Here the transfer itself succeeds and the evaluation refuses the type: first a known BT with
    // an unknown SK, then BT 20 with the known SK 10. In both cases the family is not settled, so
    // GA must not be requested.
    sim.setPair(0, 0x1006); // BT 16, SK 6
    EXPECT_EQ(LeseDUXOSensorTyp(), 3);
    EXPECT_EQ(Befehle(), (std::vector<std::uint8_t>{0x40}));
    sim.clearRecords();
    sim.setPair(0, 0x140A); // BT 20
    EXPECT_EQ(LeseDUXOSensorTyp(), 3);
    EXPECT_EQ(Befehle(), (std::vector<std::uint8_t>{0x40}));
}

TEST_F(TypLive, ExitRequestedEndsBeforeAnyFrame)
{
    // -1 stands for a handler that was not called, which keeps it apart from exit code 0.
    int beendet = -1;
    // The handler records the code in place of ending the process, so the test can go on to check
    // that nothing was sent and that the port is closed.
    platform::setProgramExitHandler([&](int code) { beendet = code; });
    Zustand.ProgrammEnde = 1;
    LeseDUXOSensorTyp();
    EXPECT_EQ(beendet, 0);
    EXPECT_TRUE(sim.received().empty());
    EXPECT_LT(Com.ComId, 0);
}

TEST_F(TypLive, DemoModeTakesTheDemoCodesAndSendsNothing)
{
    Zustand.DemoModus = 1;
    TypDaten.DemoBT = 16;
    TypDaten.DemoSK = 52;
    // Demo mode reads no pairs, so the decoding works on what is already in these registers. GA
    // 0x02 means voltage and gives "U200"; KA 1 sets the low-frequency bit, which makes the factor
    // 0.1 instead of 1 for the 200 range.
    Reg.GA = 0x02;
    Reg.KA = 1;
    Reg.F1 = 0;
    EXPECT_EQ(LeseDUXOSensorTyp(), 0);
    EXPECT_TRUE(sim.received().empty());
    EXPECT_EQ(Reg.BT, 16);
    EXPECT_EQ(Reg.SK, 52);
    EXPECT_EQ(TypDaten.SensorTypCode, "CB2");
    EXPECT_EQ(TypDaten.SensorBereich, "U200");
    // An exact comparison, so the expected value has to go through the same Store40 rounding as
    // the stored factor.
    EXPECT_EQ(TypDaten.Frequenzfaktor, Store40(0.1L));
    EXPECT_EQ(TypDaten.KompensationVorhanden, 0);
}

} // namespace
