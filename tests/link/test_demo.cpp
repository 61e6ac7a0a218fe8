// Tests of the seventeen demo sensor types: every loader against the type data, output
// kinds and registers of its type, with the registers it must leave alone untouched, and
// the display values the conversion computes from them.
#include "Grundzustand.h"
#include "Programmzustand.h"
#include "kvxAnzeige.h"
#include "kvxDemo.h"
#include "kvxLesen.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace kvx;

// The type table: button, family, range text, type name, type code, K, NBK, blind zone
// min, detection max, start of the simulated distance, Timer1 ms.
const char* const Typtabelle = R"(
| DL7400 | "A" | "400" | "7XQ1401- Demo!" | "BA4" | 1.0 | 20 | 55 | 2907 | 70 | 500 |
| DL7200 | "A" | "200" | "7XQ1402- Demo!" | "BA2" | 1.0 | 30 | 180 | 10465 | 250 | 500 |
| DL7120 | "A" | "120" | "7XQ1404- Demo!" | "BA1" | 1.0 | 70 | 380 | 27500 | 500 | 500 |
| DL780 | "A" | "80" | "7XQ1403- Demo!" | "BA8" | 1.0 | 80 | 550 | 54651 | 700 | 500 |
| DL8400 | "A" | "I400" | "7XQ1501- Demo!" | "BA4" | 1.0 | 20 | 50 | 2907 | 70 | 500 |
| DL8200 | "A" | "I200" | "7XQ1502- Demo!" | "BA2" | 1.0 | 30 | 190 | 10465 | 250 | 500 |
| DL8120 | "A" | "I120" | "7XQ1504- Demo!" | "BA1" | 1.0 | 70 | 380 | 27500 | 500 | 500 |
| DL880 | "A" | "I80" | "7XQ1503- Demo!" | "BA8" | 1.0 | 80 | 550 | 8000 | 700 | 500 |
| DL860 | "A" | "I60" | "7XQ1505- Demo!" | "BA6" | 1.0 | 90 | 720 | 12000 | 900 | 500 |
| DK400S | "N" | "U400" | "7XQ1601 - Demo!" | "DA4" | 1.25 | 20 | 45 | 2907 | 70 | 500 |
| DK200S | "N" | "200" | "7XQ1602 - Demo!" | "DA2" | 1.25 | 30 | 180 | 10465 | 250 | 500 |
| DK400A | "N" | "I400" | "7XQ1601 - Demo!" | "DC4" | 1.25 | 20 | 45 | 2907 | 70 | 500 |
| DK200A | "N" | "I200" | "7XQ1602 - Demo!" | "DC2" | 1.25 | 30 | 180 | 10465 | 250 | 500 |
| DK400F | "N" | "400" | "7XQ1601 - Demo!" | "DB4" | 1.25 | 20 | 45 | 2907 | 70 | 500 |
| DK200F | "N" | "200" | "7XQ1602 - Demo!" | "DB2" | 1.25 | 30 | 180 | 10465 | 250 | 1000 |
| DK400P | "N" | "I400" | "7XQ1601 - Demo!" | "DA7" | 1.25 | 20 | 45 | 2907 | 70 | 500 |
| DK200P | "N" | "200" | "7XQ1602 - Demo!" | "DA5" | 1.25 | 30 | 180 | 10465 | 250 | 500 |
)";

// The registers; a dash is a register the type leaves as it is.
const char* const Registertabelle = R"(
| button | SE | SA | EB | SI | NB | TZ | SK | EI | VE | EM | SZ | AA | KV | KI | VS | SH | FM | LT | UK | AE | MW | PR | GA | OA | OE | KA | F1 | F2 | F3 | F4 |
| DL7400 | 3500 | 500 | 1574 | 40 | 179 | 17 | 0 | 2 | 1 | 11 | 1 | 10 | 2 | 2 | 0 | 5 | 205 | 155 | 100 | 4000 | 1 | 16 | 141 | - | - | - | - | - | - | - |
| DL7200 | 3500 | 500 | 6859 | 113 | 906 | 19 | 0 | 7 | 5 | 36 | 1 | 10 | 2 | 2 | 0 | 5 | 205 | 508 | 150 | 4000 | 1 | 16 | 141 | - | - | - | - | - | - | - |
| DL7120 | 3500 | 500 | 16016 | 210 | 1996 | 22 | 0 | 10 | 7 | 8 | 1 | 10 | 2 | 2 | 0 | 5 | 205 | 155 | 100 | 4000 | 1 | 16 | 141 | - | - | - | - | - | - | - |
| DL780 | 3500 | 500 | 33146 | 310 | 3054 | 199 | 0 | 16 | 11 | 118 | 1 | 10 | 2 | 2 | 0 | 5 | 205 | 3356 | 150 | 4000 | 1 | 16 | 141 | - | - | - | - | - | - | - |
| DL8400 | 3500 | 500 | 1574 | 40 | 179 | 17 | 0 | 2 | 1 | 11 | 1 | 10 | 2 | 2 | 0 | 5 | 205 | 155 | 100 | 4000 | 1 | 16 | 141 | 1 | 1 | - | - | - | - | - |
| DL8200 | 3500 | 500 | 6859 | 113 | 906 | 19 | 0 | 7 | 5 | 36 | 1 | 10 | 2 | 2 | 0 | 5 | 205 | 508 | 150 | 4000 | 1 | 16 | 141 | 1 | 1 | - | - | - | - | - |
| DL8120 | 3500 | 500 | 16016 | 210 | 1996 | 22 | 0 | 10 | 7 | 8 | 1 | 10 | 2 | 2 | 0 | 5 | 205 | 155 | 100 | 4000 | 1 | 16 | 141 | 1 | 1 | - | - | - | - | - |
| DL880 | 3500 | 500 | 33146 | 310 | 3054 | 199 | 0 | 16 | 11 | 118 | 1 | 10 | 2 | 2 | 0 | 5 | 205 | 3356 | 150 | 4000 | 1 | 16 | 141 | 1 | 1 | - | - | - | - | - |
| DL860 | 4096 | 500 | 55200 | 460 | 4005 | 192 | 0 | 17 | 9 | 125 | 1 | 10 | 3 | 2 | 0 | 12 | 205 | 3356 | 150 | 3979 | 1 | 16 | 141 | 1 | 1 | - | - | - | - | - |
| DK400S | 3500 | 500 | 1167 | 40 | 83 | 17 | 57 | 2 | 1 | 11 | 1 | 10 | - | - | 0 | 5 | 205 | 155 | 100 | 4000 | 1 | 16 | 138 | 1 | 1 | - | - | - | - | - |
| DK200S | 3500 | 500 | 3981 | 113 | 485 | 19 | 56 | 7 | 5 | 36 | 1 | 10 | - | - | 0 | 5 | 205 | 508 | 150 | 4000 | 1 | 16 | 138 | 1 | 1 | - | - | - | - | - |
| DK400A | 3500 | 500 | 1167 | 40 | 83 | 17 | 61 | 2 | 1 | 11 | 1 | 10 | - | - | 0 | 5 | 129 | 155 | 100 | 4000 | 1 | 16 | 141 | 1 | 1 | - | - | - | - | - |
| DK200A | 3500 | 500 | 3981 | 113 | 485 | 19 | 60 | 7 | 5 | 36 | 1 | 229 | - | - | 0 | 5 | 129 | 508 | 150 | 4000 | 1 | 16 | 141 | 1 | 1 | - | - | - | - | - |
| DK400F | 3500 | 500 | 1167 | 40 | 83 | 17 | 59 | 2 | 1 | 11 | 1 | 10 | - | - | 0 | 5 | 205 | 155 | 100 | 4000 | 1 | 16 | 138 | 1 | 1 | 3 | - | - | - | - |
| DK200F | 3500 | 500 | 3981 | 113 | 485 | 19 | 58 | 7 | 5 | 36 | 1 | 229 | - | - | 0 | 5 | 205 | 508 | 150 | 4000 | 1 | 16 | 138 | 1 | 1 | 3 | - | - | - | - |
| DK400P | 3500 | 500 | 1167 | 40 | 83 | 17 | 57 | 2 | 1 | 11 | 1 | 10 | - | - | 0 | 5 | 205 | 155 | 100 | 4000 | 1 | 16 | 141 | 1 | 1 | - | - | - | - | - |
| DK200P | 3110 | 1196 | 3981 | 113 | 485 | 19 | 56 | 7 | 5 | 36 | 1 | 239 | - | - | 0 | 5 | 205 | 508 | 4 | 3622 | 1 | 16 | 141 | 0 | 1 | - | 0 | 159 | 0 | 11 |
)";

// Output kinds: switching outputs, analogue, frequency, PWM, two switching outputs,
// switching points without potentiometer, type class CA, frequency factor; "-" = left as it is.
struct Ausgaenge {
    // Button names parted by single blanks, as AusgangsartenJedesTyps splits them there. Each one
    // must be a key of Lader, because the lookup goes through at().
    const char* gruppe;
    // A -1 means "left as it is" only for pwm, zwei, ohnePoti and ca, where the test turns it into
    // the preset 7. The values schalt, analog and frequenz are compared as they stand, so they
    // need a real number in every row.
    int schalt, analog, frequenz, pwm, zwei, ohnePoti, ca;
    // The negative mark works because both factors that occur, 0.5 and 0.1, are positive.
    Real frequenzfaktor; // < 0: left as it is
};
// One row serves several buttons with the same outputs. The first says that DL7400 to DL780 get
// two switching outputs, ZweiSchaltausgaenge 1 and CA 1, and leave PWM, the potentiometer flag and
// the frequency factor alone.
const Ausgaenge Ausgangstabelle[] = {
    {"DL7400 DL7200 DL7120 DL780", 2, 0, 0, -1, 1, -1, 1, -1},
    {"DL8400 DL8200 DL8120 DL880 DL860", 1, 1, 0, -1, -1, -1, -1, -1},
    {"DK400S DK200S", 1, 0, 0, -1, -1, 1, -1, -1},
    {"DK400A DK200A", 0, 1, 0, -1, -1, -1, -1, -1},
    {"DK400F", 0, 0, 1, -1, -1, -1, -1, 0.5L},
    {"DK200F", 0, 0, 1, -1, -1, -1, -1, 0.1L},
    {"DK400P DK200P", 0, 0, 0, 1, -1, -1, -1, -1},
};

// Ties the button names of the tables to the loaders. AnzeigewerteSindStimmig walks this map
// instead of a table, so a type missing here would drop out of that test without a failure.
const std::map<QString, void (*)()> Lader{
    {"DL7400", DemoDL7400}, {"DL7200", DemoDL7200}, {"DL7120", DemoDL7120},
    {"DL780", DemoDL780},   {"DL8400", DemoDL8400}, {"DL8200", DemoDL8200},
    {"DL8120", DemoDL8120}, {"DL880", DemoDL880},   {"DL860", DemoDL860},
    {"DK400S", DemoDK400S}, {"DK200S", DemoDK200S}, {"DK400A", DemoDK400A},
    {"DK200A", DemoDK200A}, {"DK400F", DemoDK400F}, {"DK200F", DemoDK200F},
    {"DK400P", DemoDK400P}, {"DK200P", DemoDK200P},
};

// Maps a column head of the register table to the member it stands for, so that one loop can
// preset and compare registers by name.
std::map<QString, std::uint16_t SensorRegister::*> RegisterNamen()
{
    using R = SensorRegister;
    // Ten of these forty names have no column in the table: EZ, ES, OP, KT, BT, REF, MT, TH, TL
    // and TE. They are still compared, and so have to keep their preset value for every type. A
    // new column needs its name here, since only the names of this map are compared.
    return {{"EZ", &R::EZ}, {"SE", &R::SE}, {"SA", &R::SA}, {"EB", &R::EB}, {"NB", &R::NB},
            {"SI", &R::SI}, {"TZ", &R::TZ}, {"EI", &R::EI}, {"EM", &R::EM}, {"ES", &R::ES},
            {"VE", &R::VE}, {"SH", &R::SH}, {"LT", &R::LT}, {"KV", &R::KV}, {"KI", &R::KI},
            {"OP", &R::OP}, {"KT", &R::KT}, {"UK", &R::UK}, {"FM", &R::FM}, {"SZ", &R::SZ},
            {"AA", &R::AA}, {"AE", &R::AE}, {"MW", &R::MW}, {"OA", &R::OA}, {"OE", &R::OE},
            {"PR", &R::PR}, {"VS", &R::VS}, {"GA", &R::GA}, {"KA", &R::KA}, {"SK", &R::SK},
            {"BT", &R::BT}, {"REF", &R::REF}, {"MT", &R::MT}, {"TH", &R::TH}, {"TL", &R::TL},
            {"F1", &R::F1}, {"F2", &R::F2}, {"F3", &R::F3}, {"F4", &R::F4}, {"TE", &R::TE}};
}

// Rows of a table: the cells of each line between its bars, quotes removed.
std::vector<QStringList> Zeilen(const char* tabelle)
{
    std::vector<QStringList> out;
    // The raw string starts with a line break right after its opening bracket; skipping empty
    // parts keeps that from becoming a row without cells.
    for (const QString& zeile : QString::fromUtf8(tabelle).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList zellen = zeile.split(QLatin1Char('|'));
        // A row begins and ends with a bar, so the split yields an empty cell at either end.
        // Dropping both puts the button name at index 0. A table line without a bar would leave
        // removeLast an empty list, which it does not accept.
        zellen.removeFirst();
        zellen.removeLast();
        for (QString& z : zellen) {
            // Trimming has to come first, otherwise the quotes are not at the ends of the cell.
            // Blanks inside the quotes survive, as in "7XQ1601 - Demo!".
            z = z.trimmed();
            if (z.startsWith(QLatin1Char('"')) && z.endsWith(QLatin1Char('"')))
                z = z.mid(1, z.size() - 2);
        }
        out.push_back(zellen);
    }
    return out;
}

// Marks a register as untouched. The value is 48879 in decimal, which occurs nowhere in the
// register table, so a written register cannot be mistaken for one left alone.
constexpr std::uint16_t Vorher = 0xBEEF;

// Fixture whose helpers work on the program's global state (Reg, TypDaten, Optionen, Zustand). A
// test either presets marks with Vorbelegen and calls Laden, to see what a loader writes, or calls
// Waehlen to look at the display values.
class DemoTypen : public test::Grundzustand {
protected:
    // Every register and the members a loader must not touch get a recognisable value.
    static void Vorbelegen()
    {
        for (const auto& [name, glied] : RegisterNamen())
            Reg.*glied = Vorher;
        // FR is not in the name map, so it gets its own mark here and its own check in
        // RegisterJedesTyps.
        Reg.FR = 0xA5;
        TypDaten.SensorTypCode = "XYZ";
        TypDaten.SensorBezeichnung = "vorher";
        // The flags get 7 because the loaders are expected to write 0 or 1: a flag that still
        // reads 7 was not written.
        TypDaten.HatPWMAusgang = 7;
        TypDaten.SchaltpunkteOhnePoti = 7;
        // Ten values for the ten type-class flags, CA included. CA is checked with the output
        // kinds, the other nine with the type data.
        TypDaten.TypMerker = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
        TypDaten.SensorTypCodeAlt = "ALT";
        TypDaten.SensorAusgangstyp = "NPN";
        TypDaten.SensorSerie = 77;
        TypDaten.HystFaktor = 77;
        TypDaten.DemoBT = 77;
        TypDaten.DemoSK = 77;
        TypDaten.Frequenzfaktor = 7.0L;
        // These start at 0 because the loader is expected to set KompensationVorhanden and
        // DemoRichtung to 1. DemoModus starts at 0 for the opposite reason: it must still be 0
        // after loading.
        TypDaten.KompensationVorhanden = 0;
        Optionen.ZweiSchaltausgaenge = 7;
        Zustand.DemoRichtung = 0;
        Zustand.DemoModus = 0;
    }

    static void Laden(const QString& knopf)
    {
        // at() throws for an unknown button, so a misspelt name in a table ends the test with an
        // error instead of adding an empty entry to the map.
        Lader.at(knopf)();
    }

    // The button's handler: load, demo mode, the family-N conversion for every type.
    static void Waehlen(const QString& knopf)
    {
        Laden(knopf);
        // Has to be set before the conversion: with demo mode on, the conversion keeps the two
        // switching outputs the loader chose, which DL7400NachDerUmrechnung checks.
        Zustand.DemoModus = 1;
        WerteUmrechnenN();
    }
};

TEST_F(DemoTypen, TypdatenJedesTyps)
{
    const auto zeilen = Zeilen(Typtabelle);
    // Stops the test if a row was lost or added, since the loop below would pass without complaint
    // on too few rows.
    ASSERT_EQ(zeilen.size(), 17u);
    for (const QStringList& z : zeilen) {
        SCOPED_TRACE(z.at(0).toStdString());
        Vorbelegen();
        // 100 is none of the intervals in the table (500 and 1000), so a loader that forgets the
        // interval fails. The running timer shows that the loader does not stop it.
        fenster.timer1Intervall = 100;
        fenster.timer1Ein = true;
        fenster.aufrufe.clear();
        Laden(z.at(0));
        EXPECT_EQ(FamilienText(TypDaten.SensorFamilie), z.at(1));
        EXPECT_EQ(TypDaten.SensorBereich, z.at(2));
        EXPECT_EQ(TypDaten.SensorBestellnummer, z.at(3));
        EXPECT_EQ(TypDaten.DemoTypCode, z.at(4));
        // The factors 1.0 and 1.25 are exact in binary, so reading them as double and widening to
        // Real loses nothing and the comparison can be exact.
        EXPECT_EQ(TypDaten.Zeitfaktor, static_cast<Real>(z.at(5).toDouble()));
        EXPECT_EQ(TypDaten.NBKorrektur, z.at(6).toInt());
        EXPECT_EQ(TypDaten.BlindzoneMin, z.at(7).toInt());
        EXPECT_EQ(TypDaten.ErfassungsbereichMax, z.at(8).toInt());
        EXPECT_EQ(Zustand.DemoEntfernungWert, z.at(9).toInt());
        EXPECT_EQ(Zustand.DemoRichtung, 1);
        EXPECT_EQ(fenster.timer1Intervall, z.at(10).toInt());
        EXPECT_EQ(TypDaten.KompensationVorhanden, 1);
        // Left to the conversion and the identification.
        EXPECT_EQ(TypDaten.SensorTypCode, "XYZ");
        EXPECT_EQ(TypDaten.SensorBezeichnung, "vorher");
        EXPECT_EQ(TypDaten.SensorTypCodeAlt, "ALT");
        EXPECT_EQ(TypDaten.SensorAusgangstyp, "NPN");
        EXPECT_EQ(TypDaten.SensorSerie, 77);
        EXPECT_EQ(TypDaten.HystFaktor, 77);
        EXPECT_EQ(TypDaten.DemoBT, 77);
        EXPECT_EQ(TypDaten.DemoSK, 77);
        // Only CA belongs to the demo types; the other type-class flags stay.
        const TypMerkerFlags& m = TypDaten.TypMerker;
        // CA is left out on purpose: the family-A types with two switching outputs set it, and
        // AusgangsartenJedesTyps checks it.
        for (std::uint8_t flag : {m.CB, m.CC, m.CD, m.CE, m.DA, m.DB, m.DC, m.M18, m.FuellstandSensor})
            EXPECT_EQ(flag, 7);
        // Demo mode is the button handler's to set; the loader's one call out is the interval.
        EXPECT_EQ(Zustand.DemoModus, 0);
        EXPECT_TRUE(fenster.timer1Ein);
        // Comparing the whole list also proves the number of calls: a second call, or the same one
        // made twice, would fail.
        EXPECT_EQ(fenster.aufrufe, QStringList{QStringLiteral("Timer1 Intervall %1").arg(z.at(10))});
    }
}

TEST_F(DemoTypen, AusgangsartenJedesTyps)
{
    int geprueft = 0;
    for (const Ausgaenge& a : Ausgangstabelle) {
        // Every button of a group is preset and loaded afresh, so a value written by one loader
        // cannot pass for the work of the next.
        for (const QString& knopf : QString::fromLatin1(a.gruppe).split(QLatin1Char(' '))) {
            SCOPED_TRACE(knopf.toStdString());
            ++geprueft;
            Vorbelegen();
            Laden(knopf);
            EXPECT_EQ(TypDaten.AnzahlSchaltausgaenge, a.schalt);
            EXPECT_EQ(TypDaten.HatAnalogausgang, a.analog);
            EXPECT_EQ(TypDaten.HatFrequenzausgang, a.frequenz);
            // Turns the table's -1 into the preset 7. For DK400S this expects HatPWMAusgang to be
            // still 7, for DK400P to be 1.
            EXPECT_EQ(TypDaten.HatPWMAusgang, a.pwm < 0 ? 7 : a.pwm);
            EXPECT_EQ(Optionen.ZweiSchaltausgaenge, a.zwei < 0 ? 7 : a.zwei);
            EXPECT_EQ(TypDaten.SchaltpunkteOhnePoti, a.ohnePoti < 0 ? 7 : a.ohnePoti);
            EXPECT_EQ(TypDaten.TypMerker.CA, a.ca < 0 ? 7 : a.ca);
            // The rounding matters for DK200F: 0.1 has no finite binary form, so the 40-bit value
            // differs from the long double 0.1L. The 0.5 of DK400F is the same either way.
            if (a.frequenzfaktor < 0)
                EXPECT_EQ(TypDaten.Frequenzfaktor, 7.0L);
            else
                // Stored as a real of 40 significant bits, as the identification stores it.
                EXPECT_EQ(TypDaten.Frequenzfaktor, Store40(a.frequenzfaktor));
        }
    }
    // The count guards against a button left out of the groups, which the loops alone would not
    // notice.
    EXPECT_EQ(geprueft, 17);
}

TEST_F(DemoTypen, RegisterJedesTyps)
{
    const auto zeilen = Zeilen(Registertabelle);
    // One header line and seventeen types.
    ASSERT_EQ(zeilen.size(), 18u);
    const QStringList kopf = zeilen.front();
    const auto namen = RegisterNamen();
    for (size_t i = 1; i < zeilen.size(); ++i) {
        const QStringList& z = zeilen[i];
        SCOPED_TRACE(z.at(0).toStdString());
        Vorbelegen();
        Laden(z.at(0));
        std::map<QString, std::uint16_t> erwartet;
        // Expect every register to be untouched first, then overlay the cells that hold a number.
        // What remains are the dashes and the registers without a column.
        for (const auto& [name, glied] : namen)
            erwartet[name] = Vorher;
        for (qsizetype s = 1; s < kopf.size(); ++s) {
            // A dash is not a zero. DL7400 has a dash under OA, so 0xBEEF must survive, while
            // DK200P has 0 there and the loader must write that 0. A row needs as many cells as
            // the header, since the columns are matched by index.
            if (z.at(s) != QLatin1String("-"))
                erwartet[kopf.at(s)] = static_cast<std::uint16_t>(z.at(s).toUInt());
        }
        // Runs over all names and not over the columns, so a loader that writes a register outside
        // the table is caught too.
        for (const auto& [name, glied] : namen)
            EXPECT_EQ(Reg.*glied, erwartet[name]) << "register " << name.toStdString();
        EXPECT_EQ(Reg.FR, 0xA5) << "FR is not a demo register";
    }
}

// After the conversion every type shows a usable display: ordered switching points
// inside the measuring range, the simulated distance starting inside it, a hysteresis
// (not level mode) and, where there is one, an ordered analogue range.
TEST_F(DemoTypen, AnzeigewerteSindStimmig)
{
    for (const auto& [knopf, lader] : Lader) {
        SCOPED_TRACE(knopf.toStdString());
        // Starts from the reset state and not from the marks of Vorbelegen: what a loader leaves
        // alone would otherwise reach the conversion as 0xBEEF or 7.
        test::AllesZuruecksetzen();
        Waehlen(knopf);
        const AnzeigeWerte& a = Anzeige;
        // Together with the next checks this gives the chain range start < SA < SE <= range end <=
        // detection maximum.
        EXPECT_LT(a.BereichAnfangMM, a.SAWert);
        EXPECT_LT(a.SAWert, a.SEWert);
        // DL860 stores SE 4096, one step above the full scale of 4095: its switching end
        // lies a few millimetres beyond the range end, as the type has always shown it.
        EXPECT_LE(a.SEWert, a.BereichEndeMM + (knopf == "DL860" ? 3 : 0));
        EXPECT_LE(a.BereichEndeMM, TypDaten.ErfassungsbereichMax);
        // The start distance comes from the loader, the limits from the conversion, so this ties
        // the two together. DL7400 starts at 70 in a range of 57 to 328.
        EXPECT_GE(Zustand.DemoEntfernungWert, a.BereichAnfangMM);
        EXPECT_LE(Zustand.DemoEntfernungWert, a.BereichEndeMM);
        EXPECT_GT(a.HYWert, 0);
        EXPECT_GT(a.Taktzeit, 0);
        EXPECT_EQ(TypDaten.SensorBereich.count(QLatin1Char('U')) + TypDaten.SensorBereich.count(QLatin1Char('I')), 1)
            << TypDaten.SensorBereich.toStdString();
        // Types without an analogue output are skipped, as AAWert and AEWert are only expected to
        // be ordered where that output exists.
        if (TypDaten.HatAnalogausgang) {
            EXPECT_LE(a.BereichAnfangMM, a.AAWert);
            EXPECT_LT(a.AAWert, a.AEWert);
            EXPECT_LE(a.AEWert, a.BereichEndeMM);
        }
    }
}

TEST_F(DemoTypen, DL7400NachDerUmrechnung)
{
    Waehlen("DL7400");
    EXPECT_EQ(Anzeige.BereichAnfangMM, 57);
    EXPECT_EQ(Anzeige.BereichEndeMM, 328);
    // Fits SA 500 spread over the full scale of 4095: 57 + 271 * 500 / 4095 is about 90. SE 3500
    // gives about 288.6 in the same way, against the 288 expected below.
    EXPECT_EQ(Anzeige.SAWert, 90);
    EXPECT_EQ(Anzeige.SEWert, 288);
    EXPECT_EQ(Anzeige.HYWert, 1);
    EXPECT_EQ(Anzeige.Taktzeit, 22758);
    EXPECT_EQ(Optionen.ZweiSchaltausgaenge, 1) << "demo mode keeps the two outputs";
    EXPECT_EQ(TypDaten.AnzahlSchaltausgaenge, 2);
}

TEST_F(DemoTypen, DK400SNachDerUmrechnung)
{
    Waehlen("DK400S");
    EXPECT_EQ(Anzeige.BereichAnfangMM, 50);
    EXPECT_EQ(Anzeige.BereichEndeMM, 301);
    EXPECT_EQ(Anzeige.SAWert, 81);
    EXPECT_EQ(Anzeige.SEWert, 264);
    EXPECT_EQ(Anzeige.HYWert, 1);
    // The loader already supplies the U, and the conversion must not add a second letter.
    EXPECT_EQ(TypDaten.SensorBereich, "U400");
    EXPECT_EQ(TypDaten.SchaltpunkteOhnePoti, 1);
}

TEST_F(DemoTypen, DK200PNachDerUmrechnung)
{
    Waehlen("DK200P");
    // DK200P is the one type whose row fills F1 to F4, and this is the one test that looks at the
    // PWM display values.
    EXPECT_EQ(Anzeige.PwmFrequenz, 5000);
    EXPECT_EQ(Anzeige.PwmMinProzent, 5);
    EXPECT_EQ(Anzeige.PwmMaxProzent, 95);
    // The loader writes only DemoTypCode, as TypdatenJedesTyps shows; it is the conversion that
    // carries the code over to SensorTypCode.
    EXPECT_EQ(TypDaten.SensorTypCode, "DA5");
    EXPECT_TRUE(TypDaten.SensorBezeichnung.endsWith("+P")) << TypDaten.SensorBezeichnung.toStdString();
    EXPECT_EQ(TypDaten.SensorBereich, "I200");
}

} // namespace
