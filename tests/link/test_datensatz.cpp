// Tests of the data-set files: files written by hand from the line table load in both
// layouts, a stored set loads back to the same image with its umlauts, the naming rule and
// the dialogs' filters, the family and range checks, the note line of older files, the
// demo extension rule, the overwrite road, and that bad files, declined and mismatching
// sets change nothing; the register editor's loader reads each layout by its own marks.
#include "AnsiText.h"
#include "Dateigrenze.h"
#include "FifoWaechter.h"
#include "MessageBoxRequest.h"
#include "OhneLeserecht.h"
#include "Programmzustand.h"
#include "Registermuster.h"
#include "Sensorlink.h"
#include "kvxAnzeige.h"
#include "kvxDatei.h"
#include "kvxDatensatz.h"
#include "kvxLesen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>

namespace {

using namespace kvx;
using platform::MsgAnswer;

// Written as byte escapes so that the encoding of this source cannot change them. B0 is the degree
// sign in Windows-1252; UTF-8 needs the two bytes C2 B0 for it, so a set saved again as UTF-8 no
// longer begins with this constant.
const QByteArray Magic = QByteArrayLiteral("\xB0\xB0KVX98\xB0\xB0");

// The known register image that tests start from and compare with. A register that a loader must
// leave alone is expected to keep its value from here.
SensorRegister Muster()
{
    return test::Registermuster();
}

// The sensor the tests take as connected.
struct Sensortyp {
    // Compared with "N" in the tests to pick the new-layout loader; "A" and "S" go with the
    // old-layout one.
    const char* familie;
    const char* bereich;
    // The extension that storing puts on the chosen name: MESS becomes MESS.BA4 for code BA4.
    const char* code;
    // The extension of older files, offered as a second filter when a family N sensor opens a set.
    // "*" stands for none and turns that filter into "*.*".
    const char* codeAlt;
    // Goes to Optionen.Spannungsausgang. A normal load sets bit 1 of GA from it, whatever the file
    // says.
    bool spannung;
};
const Sensortyp TypA{"A", "U400", "BA4", "*", true};
const Sensortyp TypS{"S", "400", "BS4", "*", false};
const Sensortyp TypN{"N", "I400", "CA4", "BA4", false};

// The lines of a data set as the line table gives them, one per entry.
QByteArray Datei(const std::vector<QByteArray>& zeilen)
{
    // The last line gets its CR LF too, so 51 entries give 51 finished lines. An empty entry stays
    // in the file as an empty line and does not shift the numbering.
    QByteArray b;
    for (const QByteArray& z : zeilen)
        b += z + "\r\n";
    return b;
}

// Literals in this source are UTF-8, while a data set holds Windows-1252. Converting here puts an
// umlaut into the file as one byte, as the loader expects it.
QByteArray Ansi(const char* utf8)
{
    return platform::toAnsi(QString::fromUtf8(utf8));
}

// Lines 36 to 51: the information block.
std::vector<QByteArray> Infozeilen()
{
    std::vector<QByteArray> z{Ansi("Müller GmbH"), "Abt 7", Ansi("Jörg Maß"), "12345 Ort", Ansi("Hauptstraße 1"),
                              "Land"};
    // The ten description lines are 42 to 51, so "Zeile 10" is the last line of a complete set and
    // must arrive in Beschreibung[9].
    for (int i = 1; i <= 10; ++i)
        z.push_back("Zeile " + QByteArray::number(i));
    return z;
}

// An old-layout file (families S and A) written line by line from the table.
std::vector<QByteArray> AltZeilen(const char* familie, const char* bereich, bool magic = true)
{
    std::vector<QByteArray> z{magic ? Magic : QByteArray("Notiz zum alten Satz"), familie, bereich,
                              "1001", "1002", "1003", "1004", "1005", // SE SA EB NB SI
                              "21", "22", "23", "24", "25", "1011",  // TZ EI EM VE SH LT
                              "9", "10", "11",                       // KV KI KT
                              "31", "32", "33", "1019", "1020", "36", // FM UK SZ AA AE MW
                              "0", "0", "37", "38", "39", "0", "170", "0"}; // PR FR VS GA
    if (!magic)
        return z;
    for (int i = 0; i < 4; ++i)
        z.push_back(Magic);
    for (const QByteArray& i : Infozeilen())
        z.push_back(i);
    return z;
}

// A new-layout file (family N).
std::vector<QByteArray> NeuZeilen()
{
    std::vector<QByteArray> z{Magic, "N", "I400",
                              "1001", "1002", "1003", "1004", "1005",
                              "21", "22", "23", "24", "25", "1011",
                              "12", "0", "2345",                      // KA 0 REF
                              "31", "32", "33", "1019", "1020", "36",
                              "0", "0", "37", "38", "39", "0", "170", "0",
                              "4660", "258", "772", "1286"};          // MT/TH TL/F1 F2/F3 TE/F4
    for (const QByteArray& i : Infozeilen())
        z.push_back(i);
    return z;
}

// The message of a file that is no sound data set.
QString Unlesbar(const QString& pfad, const char* grund)
{
    // The path is the one really opened, after the naming rule has replaced the extension. Line
    // breaks in these messages are a bare carriage return.
    return QStringLiteral("Der Datensatz ") + pfad + QStringLiteral(" kann nicht gelesen werden: ")
           + QString::fromUtf8(grund) + QStringLiteral("\rEs wurden keine Daten übernommen.");
}

// Gives a test an empty data folder, records the message boxes and answers them from a queue. Reg,
// DsInfo, TypDaten and Optionen are shared with the code under test, so table tests call Sensor()
// again for each case. Sensor() resets neither DsInfo nor the demo mode nor the M18 mark; a case
// that depends on one of these has to set it.
class Datensatz : public test::Sensorlink {
protected:
    void SetUp() override
    {
        Sensorlink::SetUp();
        // A file left by an earlier run would bring up the overwrite question and spoil the checks
        // that list the folder.
        QDir(ordner()).removeRecursively();
        QDir().mkpath(ordner());
        // Recording comes before answering, so a box also counts when no answer was queued for it,
        // and tests can check the number of boxes as well as their text.
        BoxAntwortSetzen([this](const platform::MessageBoxRequest& r) {
            boxen.push_back(r);
            // Queued answers are used up in the order the boxes appear. One that is not used stays
            // for the next box, which is why table tests assign the queue anew for each case.
            if (!antworten.empty()) {
                const MsgAnswer a = antworten.front();
                antworten.pop_front();
                return a;
            }
            // Without a queued answer a question gets No. A question the test did not expect
            // therefore cannot overwrite a file or let a load pass.
            return r.buttons == platform::MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
        });
    }

    // Lies below the current directory, so tests that run at the same time need different working
    // directories.
    static QString ordner() { return QDir::current().filePath(QStringLiteral("daten")); }
    static QString pfad(const QString& name) { return ordner() + QLatin1Char('/') + name; }

    // Replaces the whole file. The QFile closes when the function returns, so the content is on
    // disk before a loader opens it. A failed ASSERT_TRUE leaves this helper but not the calling
    // test.
    static void Schreiben(const QString& name, const QByteArray& inhalt)
    {
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // A file that cannot be opened reads as empty, so a comparison with a stored set fails for a
    // missing file as well.
    static QByteArray Lesen(const QString& name)
    {
        QFile f(pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Puts the register image back to the pattern and sets what the load and store routines
    // compare with: family, range, both extensions and the voltage option. It has to run before a
    // test changes Reg, as it would wipe that change.
    static void Sensor(const Sensortyp& t)
    {
        Reg = Muster();
        TypDaten.SensorFamilie = test::FamilieVon(t.familie);
        TypDaten.SensorBereich = t.bereich;
        TypDaten.SensorTypCode = t.code;
        TypDaten.SensorTypCodeAlt = t.codeAlt;
        Optionen.Spannungsausgang = t.spannung;
    }

    // Values that no test file contains. If "Vorher" is still there after a load, the information
    // was not taken; if it is gone, it was.
    static void InfoSetzen()
    {
        DsInfo.Firma = QStringLiteral("Vorher");
        DsInfo.Beschreibung[0] = QStringLiteral("alte Beschreibung");
    }

    // Joined into the failure output, so that an unexpected box shows its wording and not just a
    // wrong count.
    QStringList Texte() const
    {
        QStringList t;
        for (const auto& b : boxen)
            t << b.text;
        return t;
    }

    // Answers for the coming boxes, the first one first; the handler set in SetUp() removes them.
    std::deque<MsgAnswer> antworten;
};

// --- files written by hand -----------------------------------------------------------------

TEST_F(Datensatz, VonHandGeschriebeneDateienLaden)
{
    struct Fall {
        const char* name;
        Sensortyp typ;
        std::vector<QByteArray> zeilen;
        // Both loaders have the same signature, so the table names the one that goes with the
        // family of the case.
        bool (*lader)();
    };
    const Fall faelle[] = {
        {"old layout, family A", TypA, AltZeilen("A", "U400"), DatensatzLadenAlt},
        {"old layout, family S", TypS, AltZeilen("S", "400"), DatensatzLadenAlt},
        {"new layout, family N", TypN, NeuZeilen(), DatensatzLadenNeu},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sensor(f.typ);
        InfoSetzen();
        boxen.clear();
        // The file already carries the extension of the sensor type, so the naming rule leads back
        // to this same file.
        Schreiben(QStringLiteral("SATZ.") + f.typ.code, Datei(f.zeilen));
        fenster.oeffnenAntworten = {pfad(QStringLiteral("SATZ.") + f.typ.code)};
        ASSERT_TRUE(f.lader());
        EXPECT_TRUE(boxen.empty()) << Texte().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(MagicGefunden);

        // Starting from the pattern also checks the registers without a line in this layout: they
        // must keep their values. With family N these include KV, KI and KT, with the old layout
        // KA, REF and the eight bytes from MT to F4.
        SensorRegister soll = Muster();
        soll.SE = 1001; soll.SA = 1002; soll.EB = 1003; soll.NB = 1004; soll.SI = 1005;
        soll.TZ = 21; soll.EI = 22; soll.EM = 23; soll.VE = 24; soll.SH = 25; soll.LT = 1011;
        soll.FM = 31; soll.UK = 32; soll.SZ = 33; soll.AA = 1019; soll.AE = 1020; soll.MW = 36;
        soll.PR = 37; soll.FR = 38; soll.VS = 39;
        // GA takes the connected sensor's voltage bit: 170 has bit 1 set.
        soll.GA = f.typ.spannung ? 170 : 168;
        if (QLatin1String(f.typ.familie) == QLatin1String("N")) {
            soll.KA = 12; soll.REF = 2345;
            // The pairs taken apart: 4660 gives 0x12 and 0x34, 258 gives 1 and 2, 772 gives 3 and
            // 4, 1286 gives 5 and 6. Swapped halves would show in each of them.
            soll.MT = 0x12; soll.TH = 0x34; soll.TL = 1; soll.F1 = 2;
            soll.F2 = 3; soll.F3 = 4; soll.TE = 5; soll.F4 = 6;
        } else {
            soll.KV = 9; soll.KI = 10; soll.KT = 11;
        }
        EXPECT_EQ(Reg, soll);
        EXPECT_EQ(DsInfo.Firma, QStringLiteral("Müller GmbH"));
        EXPECT_EQ(DsInfo.Name, QStringLiteral("Jörg Maß"));
        EXPECT_EQ(DsInfo.Strasse, QStringLiteral("Hauptstraße 1"));
        EXPECT_EQ(DsInfo.Beschreibung[9], QStringLiteral("Zeile 10"));
    }
}

// A file whose line 1 is a note ends after line 31: the information stays as it was, and
// opening asks with the note instead of showing the information.
TEST_F(Datensatz, NotizzeileAlterDateien)
{
    Sensor(TypA);
    InfoSetzen();
    Schreiben(QStringLiteral("NOTIZ.BA4"), Datei(AltZeilen("A", "U400", false)));
    fenster.oeffnenAntworten = {pfad(QStringLiteral("NOTIZ.BA4"))};
    // This No goes to the question whether to program the sensor; the loading itself has succeeded
    // by then.
    antworten = {MsgAnswer::No};
    // Taken after Sensor() and before opening, because opening first loads into Reg and has to put
    // the old image back when the user declines.
    const SensorRegister vorher = Reg;

    EXPECT_FALSE(DatensatzOeffnen());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, QStringLiteral("Gespeicherte Notiz :\rNotiz zum alten Satz\r\r"
                                            "Geladene Daten überschreiben die Sensor Parameter !\r"
                                            "Sensor programmieren ?"));
    // These two show that the file was really read although the user declined: the note is kept
    // while the registers go back.
    EXPECT_FALSE(MagicGefunden);
    EXPECT_EQ(GespeicherteNotiz, QStringLiteral("Notiz zum alten Satz"));
    EXPECT_TRUE(fenster.infoDialoge.empty());
    EXPECT_EQ(DsInfo.Firma, QStringLiteral("Vorher"));
    // Declined: the loaded registers do not stay in the image.
    EXPECT_EQ(Reg, vorher);
}

// --- round trip ------------------------------------------------------------------------------

TEST_F(Datensatz, GespeicherterSatzLaedtZumSelbenAbbild)
{
    struct Fall {
        const char* name;
        Sensortyp typ;
    };
    const Fall faelle[] = {{"family S", TypS}, {"family A", TypA}, {"family N", TypN}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sensor(f.typ);
        // 143 and 141 differ in the bit of value 2. Loading sets this bit from the connected
        // sensor, so a GA that contradicted the sensor would come back changed and the comparison
        // below would fail.
        Reg.GA = f.typ.spannung ? 143 : 141; // the connected sensor's voltage bit
        DsInfo.Firma = QStringLiteral("Bäckerei Öztürk");
        DsInfo.Abt = QStringLiteral("Qualität");
        DsInfo.Beschreibung[0] = QStringLiteral("Füllstand über Förderband");
        DsInfo.Beschreibung[9] = QStringLiteral("letzte Zeile ß");
        // The name has no extension; storing adds the code of the type, and the test then reads
        // RUND.BS4, RUND.BA4 or RUND.CA4.
        fenster.speichernAntworten = {pfad(QStringLiteral("RUND"))};
        ASSERT_TRUE(DatensatzSpeichern());
        const QString name = QStringLiteral("RUND.") + f.typ.code;
        const QByteArray bytes = Lesen(name);
        ASSERT_TRUE(bytes.startsWith(Magic + "\r\n")) << "the magic as its bytes B0 B0 KVX98 B0 B0";
        // The literal is split after the escapes because a hex escape takes in all hex digits that
        // follow: without the break, the c of "ckerei" would become part of E4.
        EXPECT_TRUE(bytes.contains(QByteArray("B\xE4" "ckerei \xD6" "zt\xFC" "rk\r\n")))
            << "umlauts as Windows-1252 bytes";
        // Exactly the 51 lines of the table, with no extra line at the end.
        EXPECT_EQ(platform::splitAnsiLines(bytes).size(), 51);
        EXPECT_TRUE(bytes.endsWith("letzte Zeile \xDF\r\n"));

        const SensorRegister gespeichert = Reg;
        const DatensatzInfo info = DsInfo;
        // Clearing the image shows that the values come from the file and were not simply left
        // standing.
        Reg = SensorRegister{};
        // The seven registers from BT to OE have no line in a data set. They are put back by hand
        // because the comparison covers the whole image and a load does not bring them.
        Reg.BT = gespeichert.BT;
        Reg.SK = gespeichert.SK;
        Reg.EZ = gespeichert.EZ;
        Reg.ES = gespeichert.ES;
        Reg.OP = gespeichert.OP;
        Reg.OA = gespeichert.OA;
        Reg.OE = gespeichert.OE;
        // Emptied for the same reason as the registers, so the texts compared below can only come
        // from the file.
        DsInfo = DatensatzInfo{};
        fenster.oeffnenAntworten = {pfad(name)};
        ASSERT_TRUE(QLatin1String(f.typ.familie) == QLatin1String("N") ? DatensatzLadenNeu() : DatensatzLadenAlt());

        SensorRegister soll = gespeichert;
        if (QLatin1String(f.typ.familie) == QLatin1String("N")) {
            // Not in the new layout.
            soll.KV = soll.KI = soll.KT = 0;
        } else {
            // The old layout has no lines for these ten registers, so they keep the zeros from the
            // clearing above.
            soll.KA = soll.REF = soll.MT = soll.TH = soll.TL = soll.F1 = soll.F2 = soll.F3 = soll.F4 = soll.TE = 0;
        }
        EXPECT_EQ(Reg, soll);
        EXPECT_EQ(DsInfo.Firma, info.Firma);
        EXPECT_EQ(DsInfo.Abt, info.Abt);
        EXPECT_EQ(DsInfo.Beschreibung, info.Beschreibung);
        QFile::remove(pfad(name));
    }
}

// --- names and filters -------------------------------------------------------------------------

TEST_F(Datensatz, NamensregelUndFilter)
{
    struct Fall {
        const char* name;
        Sensortyp typ;
        // Set for each case, since Sensor() does not touch this mark. For family N it takes the
        // second filter away from the open dialog.
        bool m18;
        const char* gewaehlt;  // below the data folder
        const char* gespeichert;
        const char* speicherFilter;
        const char* oeffnenFilter;
    };
    const Fall faelle[] = {
        {"extension replaced", TypA, false, "MESS.TXT", "MESS.BA4", "KELVARO|*.BA4", "KELVARO|*.BA4"},
        {"no extension", TypS, false, "MESS", "MESS.BS4", "KELVARO|*.BS4", "KELVARO|*.BS4"},
        {"cut at the first dot of the name", TypA, false, "A.B.C", "A.BA4", "KELVARO|*.BA4", "KELVARO|*.BA4"},
        {"a dot in a folder does not count", TypA, false, "V1.0/X", "V1.0/X.BA4", "KELVARO|*.BA4",
         "KELVARO|*.BA4"},
        {"family N offers its old files", TypN, false, "NEU", "NEU.CA4", "KELVARO|*.CA4",
         "KELVARO|*.CA4|KELVARO alt | *.BA4"},
        {"family N without an old code offers every file", {"N", "200", "DA2", "*", false}, false, "NEU", "NEU.DA2",
         "KELVARO|*.DA2", "KELVARO|*.DA2|KELVARO alt | *.*"},
        {"M18 types only their own", {"N", "200", "DA2", "*", false}, true, "NEU", "NEU.DA2", "KELVARO|*.DA2",
         "KELVARO|*.DA2"},
    };
    // The case with a dot in the folder needs this folder to exist, as storing does not create
    // one.
    QDir().mkpath(pfad(QStringLiteral("V1.0")));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sensor(f.typ);
        TypDaten.TypMerker.M18 = f.m18;
        fenster.speichernFilter.clear();
        fenster.oeffnenFilter.clear();
        // The extension is cut at the first dot after the last slash: "A.B.C" becomes "A.BA4",
        // while "V1.0/X" keeps its folder and becomes "V1.0/X.BA4".
        fenster.speichernAntworten = {pfad(QString::fromUtf8(f.gewaehlt))};
        ASSERT_TRUE(DatensatzSpeichern());
        EXPECT_TRUE(QFileInfo::exists(pfad(QString::fromUtf8(f.gespeichert))));
        EXPECT_EQ(fenster.speichernFilter, QStringList{QString::fromUtf8(f.speicherFilter)});

        // Opening the chosen name loads the stored file by the same rule.
        fenster.oeffnenAntworten = {pfad(QString::fromUtf8(f.gewaehlt))};
        // Family N opens the name as chosen, because it may also be an old file with another
        // extension. The rule that replaces the extension applies to the old loader, so here the
        // full stored name is given.
        if (QLatin1String(f.typ.familie) == QLatin1String("N"))
            fenster.oeffnenAntworten = {pfad(QString::fromUtf8(f.gespeichert))};
        boxen.clear();
        EXPECT_TRUE(QLatin1String(f.typ.familie) == QLatin1String("N") ? DatensatzLadenNeu() : DatensatzLadenAlt())
            << Texte().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(fenster.oeffnenFilter, QStringList{QString::fromUtf8(f.oeffnenFilter)});
        // Several cases end in the same name, such as NEU.DA2; a file left behind would bring up
        // the overwrite question in the next one.
        QFile::remove(pfad(QString::fromUtf8(f.gespeichert)));
    }
}

// --- family and range ---------------------------------------------------------------------------

TEST_F(Datensatz, FamilieUndBereichMuessenPassen)
{
    struct Fall {
        const char* name;
        Sensortyp typ;
        std::vector<QByteArray> zeilen;
        std::vector<MsgAnswer> antworten;
        bool geladen;
        // With nullptr the outcome decides: a loaded case must show no box, a refused one exactly
        // the message about the wrong sensor type.
        const char* text; // the first message
    };
    const QString v = QStringLiteral("Achtung !! Gespeicherte Daten passen nicht zu erkanntem Sensor !\r"
                                     "Datenlesen wird abgebrochen !\r");
    // Kept as std::string variables because the table stores their c_str() pointers; a temporary
    // would be gone before the loop reads the text.
    const std::string spannungZuerst =
        (v + QStringLiteral("Angeschlossen : Sonar Sensor mit Spannungsausgang 0..10V;\r"
                            "Daten für     :   \"     \"    mit Stromausgang 0..20mA / 4..20mA;\r"))
            .toStdString();
    // The same refusal with the roles exchanged. The line for the connected sensor comes first in
    // both, so the wording also shows which side was taken as connected.
    const std::string stromZuerst =
        (v + QStringLiteral("Angeschlossen :   \"     \"    mit Stromausgang 0..20mA / 4..20mA;\r"
                            "Daten für     : Sonar Sensor mit Spannungsausgang 0..10V;\r"))
            .toStdString();
    const char* altFrage = "ACHTUNG !! Altes Datenformat!\rSTROM- und SPANNUNGS-AUSGANG kann nicht unterschieden "
                           "werden.\rStellen Sie sicher, daß Sie nicht Daten eines Sensors mit STROM-AUSGANG in "
                           "\reinen Sensor mit SPANNUNGS-AUSGANG oder umgekehrt laden !\r"
                           "Wollen Sie die Daten laden ?\r";
    // A family A file is judged by the first letter of its range. "400" has no letter, so the user
    // decides; "I200" against a voltage sensor is refused without a chance to go on. Family S
    // takes "200" on a "400" sensor without a word.
    const Fall faelle[] = {
        {"family S file into family A", TypA, AltZeilen("S", "400"), {}, false, nullptr},
        {"range without prefix, No", TypA, AltZeilen("A", "400"), {MsgAnswer::No}, false, altFrage},
        {"range without prefix, Yes", TypA, AltZeilen("A", "400"), {MsgAnswer::Yes}, true, altFrage},
        {"current file into a voltage sensor", TypA, AltZeilen("A", "I200"), {}, false, spannungZuerst.c_str()},
        {"voltage file into a current sensor", {"A", "I400", "BA4", "*", false}, AltZeilen("A", "U200"), {}, false,
         stromZuerst.c_str()},
        {"family S, other range: no check", TypS, AltZeilen("S", "200"), {}, true, nullptr},
        {"old-layout file into family N, No", TypN, AltZeilen("A", "U400"), {MsgAnswer::No}, false,
         "ACHTUNG !! Altes Datenformat!\rWollen Sie die Daten laden ?"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sensor(f.typ);
        boxen.clear();
        // Replaces the queue, so an answer that an earlier case did not use cannot reach this one.
        antworten.assign(f.antworten.begin(), f.antworten.end());
        Schreiben(QStringLiteral("F.") + f.typ.code, Datei(f.zeilen));
        fenster.oeffnenAntworten = {pfad(QStringLiteral("F.") + f.typ.code)};
        const SensorRegister vorher = Reg;
        const bool n = QLatin1String(f.typ.familie) == QLatin1String("N");
        EXPECT_EQ(n ? DatensatzLadenNeu() : DatensatzLadenAlt(), f.geladen);
        if (!f.geladen) {
            EXPECT_EQ(Reg, vorher);
        }
        if (f.text) {
            ASSERT_FALSE(boxen.empty());
            EXPECT_EQ(boxen[0].text.toStdString(), std::string(f.text));
        } else if (!f.geladen) {
            ASSERT_EQ(boxen.size(), 1u);
            // This message names the chosen file without its extension, so it ends in "F" and not
            // in "F.BA4".
            EXPECT_EQ(boxen[0].text,
                      QStringLiteral("Fehler : Datei mit falschen Sensor Typ") + pfad(QStringLiteral("F")));
        } else {
            EXPECT_TRUE(boxen.empty());
        }
    }
}

// A family N sensor takes an old-layout file after its question, and leaves KA, REF and MT
// to F4 as they were.
TEST_F(Datensatz, FamilieNNimmtAlteDateiNachFrage)
{
    Sensor(TypN);
    Schreiben(QStringLiteral("ALT.BA4"), Datei(AltZeilen("A", "U400")));
    // The loader must open the .BA4 name as it stands although the connected type stores as .CA4;
    // putting its own extension there would miss the file.
    fenster.oeffnenAntworten = {pfad(QStringLiteral("ALT.BA4"))};
    antworten = {MsgAnswer::Yes};
    ASSERT_TRUE(DatensatzLadenNeu());
    EXPECT_TRUE(AltesFormatGeladen);
    const SensorRegister m = Muster();
    // One register from the common lines shows that the file was taken; the checks after it cover
    // what the old layout cannot supply.
    EXPECT_EQ(Reg.SE, 1001);
    EXPECT_EQ(Reg.KA, m.KA);
    EXPECT_EQ(Reg.REF, m.REF);
    EXPECT_EQ(Reg.MT, m.MT);
    EXPECT_EQ(Reg.F4, m.F4);
    EXPECT_EQ(Reg.KV, m.KV) << "the old layout's KV line is not taken by family N";
}

// Each of the four routines checks the family itself before it opens a dialog.
// DatensatzSpeichern() is not used here, since it is called the same way for every family and
// would not reach the wrong routine.
TEST_F(Datensatz, WechselWeistFalscheKennungAb)
{
    struct Fall {
        const char* name;
        Sensortyp typ;
        bool (*routine)();
        const char* text;
    };
    const Fall faelle[] = {
        {"store old, family N", TypN, DatensatzSpeichernAlt, "Data Store Alt mit falscher Kennung"},
        {"store new, family A", TypA, DatensatzSpeichernNeu, "Data Store Neu mit falscher Kennung"},
        {"load old, family N", TypN, DatensatzLadenAlt, "Data Load Alt mit falscher Kennung"},
        {"load new, family S", TypS, DatensatzLadenNeu, "Data Load Neu mit falscher Kennung"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sensor(f.typ);
        boxen.clear();
        EXPECT_FALSE(f.routine());
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].text, QString::fromUtf8(f.text));
        // The filters are not cleared between the cases, so a dialog opened in one of them would
        // also fail those after it.
        EXPECT_TRUE(fenster.oeffnenFilter.isEmpty() && fenster.speichernFilter.isEmpty()) << "no dialog";
    }
}

// --- demo mode ------------------------------------------------------------------------------------

TEST_F(Datensatz, DemoEndungWaehltDenDemoTyp)
{
    struct Fall {
        const char* name;
        const char* datei;
        // 99 is written before each load, so finding it afterwards means that the extension did
        // not lead to a new value.
        std::uint16_t demoSK; // 99: unchanged
        const char* code;
    };
    // The extension is taken in capitals, so "x.ds4" gives the code DS4, while DemoSK may still
    // stay as it was. Without an extension the code becomes "xxx"; the dot in "V1.0/OHNE" belongs
    // to the folder and counts for nothing.
    const Fall faelle[] = {
        {"CB2", "X.CB2", 52, "CB2"},
        {"lower case", "x.ds4", 99, "DS4"},
        {"BS6", "Y.BS6", 1, "BS6"},
        {"DD4", "Z.DD4", 63, "DD4"},
        {"no extension", "OHNE", 99, "xxx"},
        {"a dot in a folder is no extension", "V1.0/OHNE", 99, "xxx"},
    };
    QDir().mkpath(pfad(QStringLiteral("V1.0")));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sensor(TypN);
        Zustand.DemoModus = 1;
        TypDaten.DemoSK = 99;
        // Different from every expected code, so a loader that leaves the code alone fails in each
        // case.
        TypDaten.DemoTypCode = QStringLiteral("DA4");
        boxen.clear();
        Schreiben(QString::fromUtf8(f.datei), Datei(NeuZeilen()));
        fenster.oeffnenAntworten = {pfad(QString::fromUtf8(f.datei))};
        fenster.oeffnenFilter.clear();
        ASSERT_TRUE(DatensatzLadenNeu()) << Texte().join(QLatin1Char('|')).toStdString();
        // In demo mode the dialog offers every file, because the extension of the chosen file is
        // what selects the type.
        EXPECT_EQ(fenster.oeffnenFilter, QStringList{QStringLiteral("KELVARO|*.*")});
        EXPECT_EQ(TypDaten.DemoSK, f.demoSK);
        EXPECT_EQ(TypDaten.DemoTypCode, QString::fromUtf8(f.code));
        EXPECT_EQ(TypDaten.DemoBT, 0) << "the family letter reads as 0";
        EXPECT_EQ(Reg.KA, 12);
        EXPECT_EQ(Reg.REF, Muster().REF) << "the demo loader skips line 17";
        // The connected sensor has no voltage output, so a normal load would turn 170 into 168. In
        // demo mode the bit of the file stays.
        EXPECT_EQ(Reg.GA, 170) << "GA as the file has it";
    }
}

// The demo store takes the type code of the demo type loaded last.
TEST_F(Datensatz, DemoSpeichernNimmtDenDemoTypCode)
{
    Sensor(TypN);
    Zustand.DemoModus = 1;
    // Differs from CA4, the code of the connected sensor, so filter and file name show which of
    // the two was used.
    TypDaten.DemoTypCode = QStringLiteral("DC2");
    fenster.speichernAntworten = {pfad(QStringLiteral("DEMO"))};
    ASSERT_TRUE(DatensatzSpeichern());
    EXPECT_EQ(fenster.speichernFilter, QStringList{QStringLiteral("KELVARO|*.DC2")});
    EXPECT_TRUE(QFileInfo::exists(pfad(QStringLiteral("DEMO.DC2"))));
}

// --- storing over a file ---------------------------------------------------------------------------

TEST_F(Datensatz, UeberschreibenFragtUndErsetztErstWennFertig)
{
    struct Fall {
        const char* name;
        std::vector<MsgAnswer> antworten;
        // The answers of the information dialog and also the number of times it must appear: after
        // a No to the overwrite question it must not come up at all.
        std::vector<bool> info;
        bool gespeichert;
    };
    const Fall faelle[] = {
        {"No keeps the file", {MsgAnswer::No}, {}, false},
        {"Yes, then Cancel in the information keeps the file", {MsgAnswer::Yes}, {false}, false},
        {"Yes and OK replaces it", {MsgAnswer::Yes}, {true}, true},
    };
    // The old content differs from what the pattern image would store, so comparing the bytes
    // tells whether the file was replaced.
    const QByteArray alt = Datei(AltZeilen("A", "U400"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sensor(TypA);
        Schreiben(QStringLiteral("DA.BA4"), alt);
        boxen.clear();
        fenster.infoDialoge.clear();
        antworten.assign(f.antworten.begin(), f.antworten.end());
        fenster.infoAntworten = f.info;
        // "DA.txt" is stored as DA.BA4, so the question has to be about the final name; asking
        // about DA.txt would miss the existing file.
        fenster.speichernAntworten = {pfad(QStringLiteral("DA.txt"))};
        EXPECT_EQ(DatensatzSpeichern(), f.gespeichert);
        ASSERT_FALSE(boxen.empty());
        EXPECT_EQ(boxen[0].text, QStringLiteral("Bestehende Datei : ") + pfad(QStringLiteral("DA.BA4"))
                                     + QStringLiteral("\rSoll die Datei überschrieben werden ?"));
        EXPECT_EQ(fenster.infoDialoge.size(), f.info.size());
        if (f.gespeichert)
            EXPECT_NE(Lesen(QStringLiteral("DA.BA4")), alt);
        else
            EXPECT_EQ(Lesen(QStringLiteral("DA.BA4")), alt);
        // The timer must run again after each of the three ways out, including the two that store
        // nothing.
        EXPECT_TRUE(fenster.timer1Ein);
        // The folder may hold nothing but the set itself, whether the store went through or was
        // given up.
        EXPECT_EQ(QDir(ordner()).entryList(QDir::Files), QStringList{QStringLiteral("DA.BA4")})
            << "no temporary file left";
    }
}

// The disk fills up while the set is written: reported, and the set stored before stays.
TEST_F(Datensatz, SchreibfehlerLaesstDieAlteDateiStehen)
{
    Sensor(TypA);
    Reg.SE = 9999;
    const QByteArray alt = Datei(AltZeilen("A", "U400"));
    Schreiben(QStringLiteral("VOLL.BA4"), alt);
    // For the overwrite question, which comes first; the error is therefore the second box.
    antworten = {MsgAnswer::Yes};
    fenster.speichernAntworten = {pfad(QStringLiteral("VOLL"))};

    // A limit of 64 lets the file be created but is far too small for 51 lines, so the failure
    // comes while writing and not on opening.
    const bool ok = test::MitDateigrenze(64, [] { return DatensatzSpeichern(); });

    EXPECT_FALSE(ok);
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[1].text, QStringLiteral("Datei Fehler : Schreiben 101 : ") + pfad(QStringLiteral("VOLL.BA4")));
    EXPECT_EQ(Lesen(QStringLiteral("VOLL.BA4")), alt);
    EXPECT_EQ(QDir(ordner()).entryList(QDir::Files).size(), 1);
    // The hint shown during the work has to disappear on the error path too, or it would stay on
    // the screen.
    EXPECT_FALSE(dienste.hinweisSichtbar);
}

// The folder "fehlt" does not exist, so creating the file fails. This has to come out before the
// information dialog, or the user would fill it in for a set that cannot be stored.
TEST_F(Datensatz, NichtAnlegbareDateiWirdVorDerInformationGemeldet)
{
    Sensor(TypA);
    fenster.speichernAntworten = {pfad(QStringLiteral("fehlt/X"))};
    EXPECT_FALSE(DatensatzSpeichern());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, QStringLiteral("Datei Fehler : Schreiben / Öffnen 3"));
    EXPECT_TRUE(fenster.infoDialoge.empty());
    EXPECT_TRUE(fenster.timer1Ein);
}

// --- bad files -------------------------------------------------------------------------------------

TEST_F(Datensatz, SchlechteDateienAendernNichts)
{
    struct Fall {
        const char* name;
        Sensortyp typ;
        // A std::function and not a plain function pointer, because the lambdas made by ersetzen
        // carry a line number and a text with them.
        std::function<void(std::vector<QByteArray>&)> aendern;
        const char* grund;
    };
    // Takes line numbers as the messages count them, from 1, and copies both arguments into the
    // inner lambda, which is called long after this one has returned.
    auto ersetzen = [](int zeile, QByteArray text) {
        return [zeile, text](std::vector<QByteArray>& z) { z[zeile - 1] = text; };
    };
    const Fall faelle[] = {
        {"truncated", TypA, [](auto& z) { z.resize(40); }, "Die Datei endet vor Zeile 41."},
        {"note file too short", TypA, [](auto& z) { z.resize(20); z[0] = "Notiz"; }, "Die Datei endet vor Zeile 21."},
        {"text in a number line", TypA, ersetzen(8, "zwölf"), "Zeile 8 ist keine Zahl."},
        {"empty number line", TypA, ersetzen(30, ""), "Zeile 30 ist keine Zahl."},
        {"number above 65535", TypA, ersetzen(6, "65536"), "Zeile 6 ist größer als 65535."},
        {"byte register above 255", TypA, ersetzen(18, "256"), "Zeile 18 ist größer als 255."},
        {"FR above 255", TypA, ersetzen(27, "300"), "Zeile 27 ist größer als 255."},
        {"family A nibble above 15", TypA, ersetzen(15, "16"), "Zeile 15 ist größer als 15."},
        {"a skipped line holds text", TypA, ersetzen(24, "x"), "Zeile 24 ist keine Zahl."},
        {"new layout: a pair line holds text", TypN, ersetzen(33, "abc"), "Zeile 33 ist keine Zahl."},
        {"new layout: TZ above 255", TypN, ersetzen(9, "256"), "Zeile 9 ist größer als 255."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sensor(f.typ);
        InfoSetzen();
        boxen.clear();
        const bool n = QLatin1String(f.typ.familie) == QLatin1String("N");
        std::vector<QByteArray> z = n ? NeuZeilen() : AltZeilen("A", "U400");
        f.aendern(z);
        const QString name = QStringLiteral("KAPUTT.") + f.typ.code;
        Schreiben(name, Datei(z));
        fenster.oeffnenAntworten = {pfad(name)};
        const SensorRegister vorher = Reg;
        EXPECT_FALSE(n ? DatensatzLadenNeu() : DatensatzLadenAlt());
        EXPECT_EQ(Reg, vorher);
        EXPECT_EQ(DsInfo.Firma, QStringLiteral("Vorher"));
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].text, Unlesbar(pfad(name), f.grund));
        EXPECT_FALSE(dienste.hinweisSichtbar);
    }
}

// Tells apart a file that ends too early, one of another kind and one that is not there, each with
// its own message. The chosen name is ANDERS.txt, yet ANDERS.BA4 is opened and named.
TEST_F(Datensatz, KeinDatensatzOderKeineDatei)
{
    Sensor(TypA);
    struct Fall {
        const char* name;
        QByteArray inhalt; // empty name: no file at all
        bool datei;
        const char* text;
    };
    const QString p = pfad(QStringLiteral("ANDERS.BA4"));
    const std::string leer = Unlesbar(p, "Die Datei endet vor Zeile 1.").toStdString();
    const std::string fehlt = (QStringLiteral("Datei :") + p + QStringLiteral("\rExistiert nicht! ")).toStdString();
    const std::string fremd =
        (QStringLiteral("Fehler : Datei mit falschen Sensor Typ") + pfad(QStringLiteral("ANDERS"))).toStdString();
    const Fall faelle[] = {
        {"empty file", {}, true, leer.c_str()},
        {"some text file", "Liebe Grete,\r\nwie geht es dir?\r\nGruss\r\n", true, fremd.c_str()},
        {"binary", QByteArray("\x00\x01\x02\xFF\xFE", 5), true, leer.c_str()},
        {"missing", {}, false, fehlt.c_str()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The cases share one name, so the file of the case before must be gone, above all for the
        // one that needs it missing.
        QFile::remove(p);
        if (f.datei)
            Schreiben(QStringLiteral("ANDERS.BA4"), f.inhalt);
        boxen.clear();
        fenster.oeffnenAntworten = {pfad(QStringLiteral("ANDERS.txt"))};
        const SensorRegister vorher = Reg;
        EXPECT_FALSE(DatensatzLadenAlt());
        EXPECT_EQ(Reg, vorher);
        ASSERT_EQ(boxen.size(), 1u) << Texte().join(QLatin1Char('|')).toStdString();
        if (f.inhalt.startsWith('\0'))
            EXPECT_EQ(boxen[0].text, Unlesbar(p, "Die Datei endet vor Zeile 2."));
        else
            EXPECT_EQ(boxen[0].text.toStdString(), std::string(f.text));
    }
}

// Something stands under the chosen name but cannot be opened: it is reported with the
// open's I/O error number, not called missing, and nothing is taken.
TEST_F(Datensatz, UnoeffnbareDateiHeisstNichtFehlend)
{
    enum class Hindernis { KeinLeserecht, Ordner, Fifo };
    struct Fall {
        const char* name;
        Hindernis hindernis;
        // The register editor's loader goes through the same table, but its message has a
        // different beginning.
        bool (*lader)();
        const char* text;
    };
    const Fall faelle[] = {
        {"no read permission", Hindernis::KeinLeserecht, DatensatzLadenAlt, "Datei Fehler : Lesen / Öffnen 5"},
        {"a folder of the name", Hindernis::Ordner, DatensatzLadenAlt, "Datei Fehler : Lesen / Öffnen 5"},
        {"a FIFO of the name", Hindernis::Fifo, DatensatzLadenAlt, "Datei Fehler : Lesen / Öffnen 5"},
        {"register editor, no read permission", Hindernis::KeinLeserecht, EditorDatensatzLesen, "Datei Fehler 5"},
        {"register editor, a folder of the name", Hindernis::Ordner, EditorDatensatzLesen, "Datei Fehler 5"},
    };
    const QString name = QStringLiteral("GESPERRT.BA4");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sensor(TypA);
        InfoSetzen();
        boxen.clear();
        // Optional because just one kind of obstacle needs it. The guard lives through the load,
        // so that a loader stuck on opening the FIFO is let go and the test fails instead of
        // hanging.
        std::optional<test::FifoWaechter> fifo;
        switch (f.hindernis) {
        case Hindernis::KeinLeserecht: Schreiben(name, Datei(AltZeilen("A", "U400"))); break;
        case Hindernis::Ordner: ASSERT_TRUE(QDir(ordner()).mkdir(name)); break;
        case Hindernis::Fifo:
            fifo.emplace(pfad(name));
            ASSERT_TRUE(fifo->ok());
            break;
        }
        fenster.oeffnenAntworten = {pfad(name)};
        const SensorRegister vorher = Reg;
        const bool geladen =
            f.hindernis == Hindernis::KeinLeserecht ? test::OhneLeserecht(pfad(name), f.lader) : f.lader();
        EXPECT_FALSE(geladen);
        EXPECT_EQ(Reg, vorher);
        EXPECT_EQ(DsInfo.Firma, QStringLiteral("Vorher"));
        ASSERT_EQ(boxen.size(), 1u) << Texte().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(boxen[0].text.toStdString(), std::string(f.text));
        EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Error);
        if (fifo) {
            EXPECT_FALSE(fifo->freigegeben()) << "the loader waited for a writer of the FIFO";
        }
        // The guard ends before the name is deleted. The two calls after it cover both kinds of
        // entry: remove() does nothing to a folder and rmdir() nothing to a file.
        fifo.reset();
        QFile::remove(pfad(name));
        QDir(ordner()).rmdir(name);
    }
}

// A data set as a text editor saves it again: in UTF-8, perhaps with a byte-order mark.
QByteArray AlsUtf8(const QByteArray& ansi, bool bom)
{
    return (bom ? QByteArrayLiteral("\xEF\xBB\xBF") : QByteArray()) + platform::fromAnsi(ansi).toUtf8();
}

// The readers read their fixed lines and do not look at what follows: a comment added at
// the end, or lines 32 to 51 of a file whose magic an editor changed (its line 1 is then a
// note, and lines 2 to 31 are read).
TEST_F(Datensatz, WasNachDenGelesenenZeilenStehtZaehltNicht)
{
    struct Fall {
        const char* name;
        Sensortyp typ;
        QByteArray inhalt;
        bool (*lader)();
        bool magic;
    };
    const QByteArray alt = Datei(AltZeilen("A", "U400"));
    const QByteArray neu = Datei(NeuZeilen());
    const Fall faelle[] = {
        {"a comment after line 51", TypA, alt + "; geprueft am 3.4.\r\n", DatensatzLadenAlt, true},
        {"new layout, lines after line 51", TypN, neu + "\r\nKommentar\r\n", DatensatzLadenNeu, true},
        {"a note file goes on after line 31", TypA,
         Datei(AltZeilen("A", "U400", false)) + "weitere Zeile\r\n123456\r\n", DatensatzLadenAlt, false},
        {"saved as UTF-8", TypA, AlsUtf8(alt, false), DatensatzLadenAlt, false},
        {"saved as UTF-8 with a byte-order mark", TypA, AlsUtf8(alt, true), DatensatzLadenAlt, false},
        {"new layout saved as UTF-8", TypN, AlsUtf8(neu, false), DatensatzLadenNeu, false},
        {"register editor, a comment after line 51", TypN, neu + "Kommentar\r\n", EditorDatensatzLesen, true},
        {"register editor, saved as UTF-8 with a byte-order mark", TypN, AlsUtf8(neu, true), EditorDatensatzLesen,
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sensor(f.typ);
        InfoSetzen();
        boxen.clear();
        fenster.infoDialoge.clear();
        const QString name = QStringLiteral("MEHR.") + f.typ.code;
        Schreiben(name, f.inhalt);
        fenster.oeffnenAntworten = {pfad(name)};
        const bool geladen = f.lader();
        QFile::remove(pfad(name));
        EXPECT_TRUE(geladen);
        EXPECT_TRUE(boxen.empty()) << Texte().join(QLatin1Char('|')).toStdString();
        if (!geladen)
            continue;
        EXPECT_EQ(MagicGefunden, f.magic);
        EXPECT_EQ(GespeicherteNotiz, platform::fromAnsi(f.inhalt.left(f.inhalt.indexOf('\r'))));
        EXPECT_EQ(Reg.SE, 1001);
        EXPECT_EQ(Reg.VS, 39) << "line 28";
        if (f.magic) {
            EXPECT_EQ(DsInfo.Firma, QStringLiteral("Müller GmbH"));
            EXPECT_EQ(DsInfo.Beschreibung[9], QStringLiteral("Zeile 10"));
        } else {
            EXPECT_EQ(DsInfo.Firma, QStringLiteral("Vorher")) << "lines 36 to 51 are not read";
            EXPECT_EQ(Reg.MT, Muster().MT) << "lines 32 to 35 are not read";
        }
    }
}

// --- opening ----------------------------------------------------------------------------------------

// A data set an editor saved as UTF-8 with a byte-order mark: its line 1 is no longer the
// magic, so opening asks with that line as the note instead of refusing the file.
TEST_F(Datensatz, Utf8GespeicherterSatzFragtMitDerNotiz)
{
    Sensor(TypA);
    InfoSetzen();
    Schreiben(QStringLiteral("UTF8.BA4"), AlsUtf8(Datei(AltZeilen("A", "U400")), true));
    fenster.oeffnenAntworten = {pfad(QStringLiteral("UTF8.BA4"))};
    antworten = {MsgAnswer::No};
    EXPECT_FALSE(DatensatzOeffnen());
    ASSERT_EQ(boxen.size(), 1u) << Texte().join(QLatin1Char('|')).toStdString();
    // Each byte shows as a character of its own: EF BB BF gives the first three, and C2 B0 gives a
    // pair in place of each degree sign.
    EXPECT_EQ(boxen[0].text.toStdString(), "Gespeicherte Notiz :\rï»¿Â°Â°KVX98Â°Â°\r\r"
                                           "Geladene Daten überschreiben die Sensor Parameter !\r"
                                           "Sensor programmieren ?");
    EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Question);
    EXPECT_TRUE(fenster.infoDialoge.empty());
}

// Declined in the information dialog: neither the registers nor the information of the file
// stay.
TEST_F(Datensatz, AbgelehnterSatzBleibtNichtImAbbild)
{
    Sensor(TypA);
    InfoSetzen();
    Schreiben(QStringLiteral("AB.BA4"), Datei(AltZeilen("A", "U400")));
    fenster.oeffnenAntworten = {pfad(QStringLiteral("AB.BA4"))};
    fenster.infoAntworten = {false};
    const SensorRegister vorher = Reg;
    EXPECT_FALSE(DatensatzOeffnen());
    EXPECT_EQ(fenster.infoDialoge, std::vector<bool>{true}) << "shown read-only";
    EXPECT_EQ(Reg, vorher);
    EXPECT_EQ(DsInfo.Firma, QStringLiteral("Vorher"));
    // The form must not be built again, since after declining there is nothing new to show.
    EXPECT_EQ(fenster.formAufbauen, 0);
}

// --- the register editor's loader ---------------------------------------------------------------------

TEST_F(Datensatz, EditorLiestJedesLayoutNachSeinenMarken)
{
    struct Fall {
        const char* name;
        std::vector<QByteArray> zeilen;
        bool neu;
    };
    const Fall faelle[] = {
        {"new layout", NeuZeilen(), true},
        {"old layout", AltZeilen("A", "U400"), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The connected sensor is of family N for both files, so it is the file and not the sensor
        // that decides which layout is read.
        Sensor(TypN);
        fenster.infoDialoge.clear();
        // The extension XYZ belongs to no type. The editor opens the name as chosen and does not
        // put the type's extension in its place.
        Schreiben(QStringLiteral("ED.XYZ"), Datei(f.zeilen));
        fenster.oeffnenAntworten = {pfad(QStringLiteral("ED.XYZ"))};
        fenster.oeffnenFilter.clear();
        ASSERT_TRUE(EditorDatensatzLesen());
        EXPECT_EQ(fenster.oeffnenFilter, QStringList{QStringLiteral("KELVARO | *.*")});
        EXPECT_EQ(fenster.infoDialoge, std::vector<bool>{true});
        const SensorRegister m = Muster();
        EXPECT_EQ(Reg.SE, 1001);
        // The connected sensor has no voltage output; the normal loaders would make 168 of this
        // value.
        EXPECT_EQ(Reg.GA, 170) << "the editor takes GA as it stands";
        if (f.neu) {
            EXPECT_EQ(Reg.KA, 12);
            EXPECT_EQ(Reg.REF, 2345);
            // 4660 is 18 * 256 + 52, so the high byte goes to MT and the low byte to TH.
            EXPECT_EQ(Reg.MT, 18);
            EXPECT_EQ(Reg.TH, 52);
            EXPECT_EQ(Reg.KV, m.KV);
        } else {
            EXPECT_EQ(Reg.KA, m.KA) << "line 15 of the old layout is KV";
            EXPECT_EQ(Reg.REF, m.REF) << "line 17 of the old layout is KT";
            EXPECT_EQ(Reg.KV, 9);
            EXPECT_EQ(Reg.KT, 11);
            EXPECT_EQ(Reg.MT, m.MT);
        }
        EXPECT_EQ(DsInfo.Firma, QStringLiteral("Müller GmbH"));
    }
}

// The editor's loader has the same rule as the others: one bad line, wherever it stands, and
// neither registers nor information change.
TEST_F(Datensatz, EditorHaeltBeiSchlechterZeileAn)
{
    struct Fall {
        const char* name;
        std::function<void(std::vector<QByteArray>&)> aendern;
        const char* grund;
    };
    const Fall faelle[] = {
        {"text in line 20", [](auto& z) { z[19] = "zwanzig"; }, "Zeile 20 ist keine Zahl."},
        {"ends early", [](auto& z) { z.resize(33); }, "Die Datei endet vor Zeile 34."},
        {"FR 300", [](auto& z) { z[26] = "300"; }, "Zeile 27 ist größer als 255."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sensor(TypN);
        InfoSetzen();
        boxen.clear();
        std::vector<QByteArray> z = NeuZeilen();
        f.aendern(z);
        Schreiben(QStringLiteral("ED.CA4"), Datei(z));
        fenster.oeffnenAntworten = {pfad(QStringLiteral("ED.CA4"))};
        const SensorRegister vorher = Reg;
        EXPECT_FALSE(EditorDatensatzLesen());
        EXPECT_EQ(Reg, vorher);
        EXPECT_EQ(DsInfo.Firma, QStringLiteral("Vorher"));
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].text, Unlesbar(pfad(QStringLiteral("ED.CA4")), f.grund));
    }
}

TEST_F(Datensatz, EditorOhneMagicLaesstPaareUndInformation)
{
    Sensor(TypN);
    InfoSetzen();
    std::vector<QByteArray> z = NeuZeilen();
    z.resize(31);
    z[0] = "nur eine Notiz";
    Schreiben(QStringLiteral("NO.CA4"), Datei(z));
    fenster.oeffnenAntworten = {pfad(QStringLiteral("NO.CA4"))};
    ASSERT_TRUE(EditorDatensatzLesen());
    EXPECT_TRUE(fenster.infoDialoge.empty());
    EXPECT_EQ(Reg.MT, Muster().MT);
    EXPECT_EQ(Reg.SE, 1001);
    EXPECT_EQ(DsInfo.Firma, QStringLiteral("Vorher"));
    EXPECT_FALSE(MagicGefunden);
}

} // namespace
