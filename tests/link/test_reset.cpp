// Tests of the reset files c:\RESALT.TMP and c:\RESNEU.TMP: the exact bytes the writers
// store for a register image, the family checks, failures to write and to read, and that
// reading restores exactly what was written, and nothing from a damaged file or from the
// file of another sensor.
#include "AnsiText.h"
#include "Dateigrenze.h"
#include "DosPath.h"
#include "FifoWaechter.h"
#include "MessageBoxRequest.h"
#include "Programmzustand.h"
#include "Registermuster.h"
#include "Sensorlink.h"
#include "kvxDatei.h"
#include "kvxLesen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace kvx;

// Returned by value, so a test can change Reg freely and still compare it with an untouched image
// from a new call.
SensorRegister Muster()
{
    return test::Registermuster();
}

// The test source holds UTF-8, where an umlaut takes two bytes. The reset files hold one byte for
// it, so expected texts with umlauts go through this conversion before a byte comparison.
QByteArray Ansi(const char* utf8)
{
    return platform::toAnsi(QString::fromUtf8(utf8));
}

// Starts and leaves each test with a cleared drive C folder, and puts KVX_DRIVE_C back, which some
// tests point at a path that cannot exist.
class ResetDateien : public test::Sensorlink {
protected:
    QByteArray laufwerkC;

    void SetUp() override
    {
        // The base class goes first, so that the value saved next is the one in force after its
        // set-up; only then is the folder cleared.
        Sensorlink::SetUp();
        laufwerkC = qgetenv("KVX_DRIVE_C");
        Entfernen();
    }

    void TearDown() override
    {
        // Restored before the clearing: Entfernen asks for the drive C folder anew, and a test
        // that ended while the variable still pointed elsewhere would otherwise leave its files
        // behind.
        qputenv("KVX_DRIVE_C", laufwerkC);
        Entfernen();
        Sensorlink::TearDown();
    }

    static void Entfernen()
    {
        QDir c(platform::driveC());
        // On Unix, QDir::System is what makes the list include FIFOs, which one test puts in place
        // of the reset files. Folders are listed too, since tests create some under the names of
        // the reset files.
        for (const QString& n : c.entryList(QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot)) {
            // QFile::remove does not delete folders, so these need a call of their own.
            if (QFileInfo(c.filePath(n)).isDir())
                QDir(c.filePath(n)).removeRecursively();
            else
                QFile::remove(c.filePath(n));
        }
    }

    // Joins the name exactly as written, without looking for another spelling. The test of upper
    // and lower case relies on this to tell RESNEU.TMP from resneu.tmp.
    static QString Pfad(const char* name) { return QDir(platform::driveC()).filePath(name); }

    // A missing file and an empty one both give an empty array; tests that need the difference ask
    // QFileInfo::exists. The file is opened without QIODevice::Text, as that mode would turn CR LF
    // into LF and hide the line ends under test.
    static QByteArray Lesen(const char* name)
    {
        QFile f(Pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Replaces the whole content of an existing file. The function must return void for
    // ASSERT_TRUE, and a failure there leaves only this helper, not the calling test. The file is
    // closed on return, so a reader called next finds all the bytes.
    static void Schreiben(const char* name, const QByteArray& inhalt)
    {
        QFile f(Pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // Puts a sensor in the connected state: registers, family and range. It overwrites Reg with
    // the pattern, so a test that wants another register value has to set it after this call.
    static void Sensor(const char* familie, const char* bereich)
    {
        Reg = Muster();
        TypDaten.SensorFamilie = test::FamilieVon(familie);
        TypDaten.SensorBereich = bereich;
    }

    // Checks that exactly one error box was shown and returns its text. The boxes add up over a
    // test, so a loop has to clear boxen before each row or the count is wrong from the second row
    // on.
    QString EinzigeMeldung()
    {
        EXPECT_EQ(boxen.size(), 1u);
        // EXPECT_EQ does not leave the function, so without this return a missing box would mean
        // an access to boxen[0] of an empty container.
        if (boxen.empty())
            return {};
        EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Error);
        return boxen[0].text;
    }
};

TEST_F(ResetDateien, AltGenauDieBytes)
{
    Sensor("A", "U400");
    // Switched on beforehand so that the check after the write shows the writer itself stopped the
    // timer.
    fenster.timer1Ein = true;
    ASSERT_TRUE(ResetDatenSchreibenAlt());
    EXPECT_FALSE(fenster.timer1Ein);
    EXPECT_TRUE(boxen.empty());
    const QByteArray inhalt = Lesen("RESALT.TMP");
    const QByteArray kopf = Ansi("Temporäre Reset Daten Alt; ");
    ASSERT_TRUE(inhalt.startsWith(kopf)) << inhalt.left(40).toStdString();
    // "Tempor" fills positions 0 to 5, so position 6 is the umlaut: the single byte E4, where
    // UTF-8 would have C3 followed by A4.
    EXPECT_EQ(kopf.at(6), '\xE4') << "Windows-1252";
    // The end of the heading line. The exact comparison starts here, so whatever follows the fixed
    // start of the heading is left out of it.
    const qsizetype ende = inhalt.indexOf("\r\n");
    EXPECT_EQ(inhalt.mid(ende),
              QByteArray("\r\nA\r\nU400\r\n"
                         "3500\r\n500\r\n65535\r\n179\r\n40\r\n17\r\n2\r\n11\r\n3\r\n5\r\n155\r\n"
                         "6\r\n7\r\n11\r\n205\r\n100\r\n9\r\n10\r\n4000\r\n12\r\n13\r\n14\r\n16\r\n"
                         "200\r\n32\r\n4242\r\n141\r\n8\r\n"));
    // One heading, family, range and 28 numbers: 1 + 2 + 28 = 31. The CR LF after the last number
    // does not count as a further, empty line.
    EXPECT_EQ(platform::splitAnsiLines(inhalt).size(), 31);
    EXPECT_FALSE(QFileInfo::exists(Pfad("RESNEU.TMP")));
}

TEST_F(ResetDateien, NeuGenauDieBytes)
{
    Sensor("N", "I200");
    ASSERT_TRUE(ResetDatenSchreibenNeu());
    const QByteArray inhalt = Lesen("RESNEU.TMP");
    ASSERT_TRUE(inhalt.startsWith(Ansi("Temporäre Reset Daten Neu; ")));
    const qsizetype ende = inhalt.indexOf("\r\n");
    EXPECT_EQ(inhalt.mid(ende),
              QByteArray("\r\nN\r\nI200\r\n"
                         "3500\r\n500\r\n65535\r\n179\r\n40\r\n17\r\n2\r\n11\r\n3\r\n5\r\n155\r\n"
                         "15\r\n205\r\n100\r\n9\r\n10\r\n4000\r\n12\r\n13\r\n14\r\n16\r\n"
                         "200\r\n32\r\n4242\r\n141\r\n8\r\n"));
    EXPECT_EQ(platform::splitAnsiLines(inhalt).size(), 29);
    EXPECT_FALSE(QFileInfo::exists(Pfad("RESALT.TMP")));
}

TEST_F(ResetDateien, FalscheFamilieWirdAbgewiesen)
{
    struct Fall {
        const char* name;
        const char* familie;
        std::function<bool()> routine;
        const char* meldung;
    };
    // These are all the wrong pairings of the three families with the four routines: N with the
    // old layout, A and S with the new one.
    const Fall faelle[] = {
        {"write old layout for N", "N", ResetDatenSchreibenAlt, "Write RESALT.TMP: falsche Kennung"},
        {"write new layout for A", "A", ResetDatenSchreibenNeu, "Write RESNEU.TMP: falsche Kennung"},
        {"write new layout for S", "S", ResetDatenSchreibenNeu, "Write RESNEU.TMP: falsche Kennung"},
        {"read old layout for N", "N", ResetDatenLesenAlt, "Read RESALT.TMP: falsche Kennung"},
        {"read new layout for A", "A", ResetDatenLesenNeu, "Read RESNEU.TMP: falsche Kennung"},
        {"read new layout for S", "S", ResetDatenLesenNeu, "Read RESNEU.TMP: falsche Kennung"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        // With the folder empty, a reader that tried to open its file first would report an open
        // error. The family message therefore shows that the family is checked before the file is
        // touched, and the listing below shows that a refused writer created nothing.
        Entfernen();
        Sensor(f.familie, "400");
        fenster.timer1Ein = true;
        EXPECT_FALSE(f.routine());
        EXPECT_EQ(EinzigeMeldung(), QString::fromLatin1(f.meldung));
        EXPECT_TRUE(fenster.timer1Ein) << "a refused family leaves Timer1 running";
        EXPECT_TRUE(QDir(platform::driveC()).entryList(QDir::Files).isEmpty());
        // Sensor loaded the pattern just before the call, so equality means the refused routine
        // changed no register.
        EXPECT_EQ(Reg, Muster());
    }
}

TEST_F(ResetDateien, LesenStelltDenZustandDerVerbindungWiederHer)
{
    struct Fall {
        const char* name;
        const char* familie;
        std::function<bool()> schreiben, lesen;
    };
    const Fall faelle[] = {
        {"old layout, family A", "A", ResetDatenSchreibenAlt, ResetDatenLesenAlt},
        {"old layout, family S", "S", ResetDatenSchreibenAlt, ResetDatenLesenAlt},
        {"new layout, family N", "N", ResetDatenSchreibenNeu, ResetDatenLesenNeu},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        // The folder is not cleared between rows, so the writer for family S also has to replace
        // the RESALT.TMP left by family A.
        Sensor(f.familie, "U400");
        ASSERT_TRUE(f.schreiben());
        const SensorRegister verbunden = Reg;

        // Many changes later, and members the file does not hold changed as well; the
        // sensor is the one connected then.
        SensorRegister spaeter;
        // The members set here up to TE are the ones that the file does not hold in either layout.
        // Reading must leave these later values alone, and bring back the others from the file.
        spaeter.EZ = 777;
        spaeter.BT = 17;
        spaeter.SK = 58;
        spaeter.REF = 99;
        spaeter.MT = spaeter.TH = spaeter.TL = spaeter.F1 = spaeter.F2 = spaeter.F3 = spaeter.F4 =
            spaeter.TE = 5;
        Reg = spaeter;
        fenster.timer1Ein = true;

        ASSERT_TRUE(f.lesen());
        EXPECT_FALSE(fenster.timer1Ein);
        EXPECT_TRUE(boxen.empty());
        EXPECT_EQ(TypDaten.SensorFamilie, test::FamilieVon(f.familie));
        EXPECT_EQ(TypDaten.SensorBereich, "U400");
        // Built from both images: the written one as the base, with the later value put back for
        // each member the file lacks. Comparing whole images then catches a register that was not
        // restored as well as one that was overwritten without cause.
        SensorRegister erwartet = verbunden;
        // The list works because the pointers in it share one type; a member of another type would
        // need a line of its own.
        for (auto glied : {&SensorRegister::EZ, &SensorRegister::BT, &SensorRegister::SK,
                           &SensorRegister::REF, &SensorRegister::MT, &SensorRegister::TH,
                           &SensorRegister::TL, &SensorRegister::F1, &SensorRegister::F2,
                           &SensorRegister::F3, &SensorRegister::F4, &SensorRegister::TE})
            erwartet.*glied = spaeter.*glied;
        if (QString::fromLatin1(f.familie) == "N") {
            // The new layout holds KA instead of KV, KI and KT.
            erwartet.KV = spaeter.KV;
            erwartet.KI = spaeter.KI;
            erwartet.KT = spaeter.KT;
        } else {
            erwartet.KA = spaeter.KA;
        }
        EXPECT_EQ(Reg, erwartet);
    }
}

TEST_F(ResetDateien, FamilieNLiestNichtDieAlteDatei)
{
    Sensor("A", "U400");
    ASSERT_TRUE(ResetDatenSchreibenAlt());
    Sensor("N", "I400");
    // The file of family A holds 3500 for this register, so a reader that fell back to RESALT.TMP
    // would show up in the comparison below.
    Reg.SE = 1;
    const SensorRegister vorherReg = Reg;
    EXPECT_FALSE(ResetDatenLesenNeu());
    EXPECT_EQ(EinzigeMeldung(), "Open Error Read2 : RESNEU.TMP");
    EXPECT_EQ(Reg, vorherReg);
    EXPECT_EQ(TypDaten.SensorFamilie, Familie::N);
}

TEST_F(ResetDateien, FehlendeDateiWirdGemeldet)
{
    // Family S is allowed the old layout, so the refusal can come only from the missing file.
    Sensor("S", "400");
    EXPECT_FALSE(ResetDatenLesenAlt());
    EXPECT_EQ(EinzigeMeldung(), "Open Error Read 2 : RESALT.TMP");
    EXPECT_EQ(Reg, Muster());
}

// The readers' open errors carry the DOS error number, with the blank before it only in
// RESALT's text.
TEST_F(ResetDateien, OeffnungsfehlerDerLeser)
{
    struct Fall {
        const char* name;
        const char* familie;
        std::function<bool()> lesen;
        const char* ordner; // a folder of this name stands where the file belongs
        bool ohneLaufwerk;  // drive C's folder cannot exist
        const char* meldung;
        const char* fifo = nullptr; // a FIFO of this name stands where the file belongs
    };
    // The numbers are the DOS ones: 2 for a file not found, 3 for a path not found, 5 for access
    // denied. A folder or a FIFO under the file's name counts as access denied.
    const Fall faelle[] = {
        {"RESALT.TMP missing", "A", ResetDatenLesenAlt, nullptr, false, "Open Error Read 2 : RESALT.TMP"},
        {"RESNEU.TMP missing", "N", ResetDatenLesenNeu, nullptr, false, "Open Error Read2 : RESNEU.TMP"},
        {"RESALT.TMP is a folder", "S", ResetDatenLesenAlt, "RESALT.TMP", false,
         "Open Error Read 5 : RESALT.TMP"},
        {"RESNEU.TMP is a folder", "N", ResetDatenLesenNeu, "RESNEU.TMP", false,
         "Open Error Read5 : RESNEU.TMP"},
        {"no drive C for RESALT.TMP", "A", ResetDatenLesenAlt, nullptr, true, "Open Error Read 3 : RESALT.TMP"},
        {"no drive C for RESNEU.TMP", "N", ResetDatenLesenNeu, nullptr, true, "Open Error Read3 : RESNEU.TMP"},
        {"RESALT.TMP is a FIFO", "A", ResetDatenLesenAlt, nullptr, false, "Open Error Read 5 : RESALT.TMP",
         "RESALT.TMP"},
        {"RESNEU.TMP is a FIFO", "N", ResetDatenLesenNeu, nullptr, false, "Open Error Read5 : RESNEU.TMP",
         "RESNEU.TMP"},
    };
    // A plain file that is used as if it were a folder. This blocks the path even for root, whom
    // missing permissions would not stop.
    const QString blockiert = QDir::current().filePath("kein-laufwerk");
    {
        QFile f(blockiert);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        Entfernen();
        // Folder and FIFO are made while the variable still names the real folder, so they have to
        // come before it is redirected.
        if (f.ordner) {
            ASSERT_TRUE(QDir(platform::driveC()).mkdir(f.ordner));
        }
        // Lives for one row, so that the FIFO's watcher is gone before the next row clears the
        // folder.
        std::optional<test::FifoWaechter> fifo;
        if (f.fifo) {
            fifo.emplace(Pfad(f.fifo));
            // Without the FIFO the row would merely test a missing file.
            ASSERT_TRUE(fifo->ok());
        }
        if (f.ohneLaufwerk)
            qputenv("KVX_DRIVE_C", (blockiert + "/c").toLocal8Bit());
        Sensor(f.familie, "I400");
        // The result is kept and the variable put back before anything is checked, as the next
        // row's clearing has to find the real folder again.
        const bool ok = f.lesen();
        qputenv("KVX_DRIVE_C", laufwerkC);
        EXPECT_FALSE(ok);
        EXPECT_EQ(EinzigeMeldung(), QString::fromLatin1(f.meldung));
        EXPECT_EQ(Reg, Muster());
        EXPECT_EQ(TypDaten.SensorBereich, "I400");
        if (fifo) {
            // Opening a FIFO for reading normally blocks until some process opens it for writing.
            // The reader has to refuse it without such a wait, or the program would hang here.
            EXPECT_FALSE(fifo->freigegeben()) << "the reader waited for a writer of the FIFO";
        }
    }
    QFile::remove(blockiert);
}

// A damaged file restores nothing: "Anfangszustand" would otherwise program a mix of the
// old values and zeros into the sensor.
TEST_F(ResetDateien, BeschaedigteDateiStelltNichtsWiederHer)
{
    Sensor("A", "U400");
    ASSERT_TRUE(ResetDatenSchreibenAlt());
    const QStringList gut = platform::splitAnsiLines(Lesen("RESALT.TMP"));
    ASSERT_EQ(gut.size(), 31);

    // Gives the good file with one line replaced. Lines count from 1 as in the row names, so
    // mit(10, "zehn") replaces gut[9]. It works on a copy, and gut stays intact for the next row.
    auto mit = [&](int zeile, const char* text) {
        QStringList z = gut;
        z[zeile - 1] = QString::fromLatin1(text);
        return platform::ansiLines(z);
    };
    struct Fall {
        const char* name;
        QByteArray inhalt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"empty file", QByteArray(), "Read Error 100 : RESALT.TMP"},
        {"ends after line 20", platform::ansiLines(gut.mid(0, 20)), "Read Error 100 : RESALT.TMP"},
        {"last line missing", platform::ansiLines(gut.mid(0, 30)), "Read Error 100 : RESALT.TMP"},
        {"line 10 is no number", mit(10, "zehn"), "Read Error 106 : RESALT.TMP"},
        {"line 31 is no number", mit(31, "8x"), "Read Error 106 : RESALT.TMP"},
        {"a value beyond 16 bits", mit(6, "65536"), "Read Error 106 : RESALT.TMP"},
        {"a negative value", mit(4, "-1"), "Read Error 106 : RESALT.TMP"},
        {"an empty number line", mit(15, ""), "Read Error 106 : RESALT.TMP"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        Schreiben("RESALT.TMP", f.inhalt);
        Reg = SensorRegister{};
        // Differs from the 3500 in the file, so that even a restore that stopped after the first
        // number would be noticed.
        Reg.SE = 1111;
        const SensorRegister vorherReg = Reg;
        // Family and range match the file, so that the refusal comes from the damage and not from
        // the check for another sensor.
        TypDaten.SensorFamilie = Familie::A;
        TypDaten.SensorBereich = "U400";
        EXPECT_FALSE(ResetDatenLesenAlt());
        EXPECT_EQ(EinzigeMeldung(), QString::fromLatin1(f.meldung));
        EXPECT_EQ(Reg, vorherReg);
    }

    // Blanks around a number and a file edited with LF line ends are still read.
    boxen.clear();
    QStringList z = gut;
    z[3] = " 3500 ";
    z[30] = "0000000008"; // leading zeros are no reason to refuse the file
    // join puts LF between the lines only, so the last number also has to be read without a line
    // end after it.
    QByteArray lf = platform::toAnsi(z.join('\n'));
    Schreiben("RESALT.TMP", lf);
    // TypDaten still holds family A and U400 from the loop, which the file needs to be accepted.
    Reg = SensorRegister{};
    EXPECT_TRUE(ResetDatenLesenAlt());
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(Reg.SE, 3500);
    EXPECT_EQ(Reg.OP, 8);
}

// A value its register cannot hold is damage too: a byte register beyond 255 would be
// programmed as its low byte (TZ = 300 as 44). The bounds are the family's, those of the
// data sets.
TEST_F(ResetDateien, WertJenseitsDesRegistersStelltNichtsWiederHer)
{
    struct Fall {
        const char* name;
        const char* familie;
        int zeile;
        const char* wert;
        std::uint16_t SensorRegister::*glied; // nullptr: FR
        const char* meldung;                  // empty: restored
    };
    using R = SensorRegister;
    const Fall faelle[] = {
        {"RESNEU.TMP, TZ 300", "N", 9, "300", &R::TZ, "Read Error 106 : RESNEU.TMP"},
        {"RESALT.TMP family A, TZ 300", "A", 9, "300", &R::TZ, "Read Error 106 : RESALT.TMP"},
        {"RESALT.TMP family S, TZ is a word", "S", 9, "300", &R::TZ, ""},
        {"RESALT.TMP family A, KV nibble 16", "A", 15, "16", &R::KV, "Read Error 106 : RESALT.TMP"},
        {"RESALT.TMP family S, KV byte 16", "S", 15, "16", &R::KV, ""},
        {"RESALT.TMP, FR 256", "A", 27, "256", nullptr, "Read Error 106 : RESALT.TMP"},
        {"RESALT.TMP, FR 255", "A", 27, "255", nullptr, ""},
        {"RESNEU.TMP, OP 256", "N", 29, "256", &R::OP, "Read Error 106 : RESNEU.TMP"},
        {"RESNEU.TMP, ES is a word", "N", 27, "65535", &R::ES, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        Entfernen();
        const bool neu = QLatin1String(f.familie) == QLatin1String("N");
        Sensor(f.familie, "400");
        // The writer supplies a complete file for the very sensor that is connected, so the one
        // line replaced below is the only possible reason for a refusal.
        ASSERT_TRUE(neu ? ResetDatenSchreibenNeu() : ResetDatenSchreibenAlt());
        const char* datei = neu ? "RESNEU.TMP" : "RESALT.TMP";
        QStringList z = platform::splitAnsiLines(Lesen(datei));
        z[f.zeile - 1] = QString::fromLatin1(f.wert);
        Schreiben(datei, platform::ansiLines(z));

        Reg = SensorRegister{};
        Reg.SE = 1111;
        const SensorRegister vorher = Reg;
        const bool restored = neu ? ResetDatenLesenNeu() : ResetDatenLesenAlt();
        // An empty text marks a row whose value must be accepted.
        if (*f.meldung == 0) {
            EXPECT_TRUE(restored);
            EXPECT_TRUE(boxen.empty());
            // Compares with the number in the file's text, so a value cut to its low byte would
            // fail: 300 would come back as 44. Both kinds of member are widened to unsigned for
            // this.
            EXPECT_EQ(static_cast<unsigned>(f.glied ? Reg.*f.glied : Reg.FR), QString::fromLatin1(f.wert).toUInt());
            continue;
        }
        EXPECT_FALSE(restored);
        EXPECT_EQ(EinzigeMeldung(), QString::fromLatin1(f.meldung));
        EXPECT_EQ(Reg, vorher);
    }
}

// Drive C cannot take the file: the writer says so and the connection can go on.
TEST_F(ResetDateien, NichtSchreibbaresLaufwerkWirdGemeldet)
{
    struct Fall {
        const char* name;
        const char* familie;
        std::function<bool()> schreiben;
        const char* datei;
    };
    const Fall faelle[] = {
        {"RESALT.TMP", "A", ResetDatenSchreibenAlt, "RESALT.TMP"},
        {"RESNEU.TMP", "N", ResetDatenSchreibenNeu, "RESNEU.TMP"},
    };
    // A file where drive C's folder should be: nothing can be created below it.
    const QString blockiert = QDir::current().filePath("kein-laufwerk");
    {
        QFile f(blockiert);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        qputenv("KVX_DRIVE_C", (blockiert + "/c").toLocal8Bit());
        Sensor(f.familie, "400");
        EXPECT_FALSE(f.schreiben());
        // Path not found: DOS error 3, no blank before the number.
        EXPECT_EQ(EinzigeMeldung(), QString("Open Error Write3 : ") + f.datei);
        // Put back in each round, so that the folder made after the loop lands in the real drive C
        // folder.
        qputenv("KVX_DRIVE_C", laufwerkC);
    }
    QFile::remove(blockiert);

    // A folder in the way of the file itself.
    boxen.clear();
    ASSERT_TRUE(QDir(platform::driveC()).mkdir("RESALT.TMP"));
    Sensor("A", "400");
    EXPECT_FALSE(ResetDatenSchreibenAlt());
    EXPECT_EQ(EinzigeMeldung(), "Open Error Write5 : RESALT.TMP") << "access denied";
}

// Drive C fills up while the file is written: the writer reports it, and neither a
// truncated file nor the reset file of the previous connection is left, since
// "Anfangszustand" would restore the previous sensor's registers onto this one.
TEST_F(ResetDateien, VollesLaufwerkWirdGemeldet)
{
    Sensor("A", "U400");
    ASSERT_TRUE(ResetDatenSchreibenAlt());
    // Differs from the 3500 in the first file, so that the last check of this test can tell
    // whether the old file was restored after all.
    Reg.SE = 1234;

    // The limit surrounds this second write only; the first file was stored whole and must be
    // there for the writer to remove.
    const bool ok = test::MitDateigrenze(16, [] { return ResetDatenSchreibenAlt(); });

    EXPECT_FALSE(ok);
    EXPECT_EQ(EinzigeMeldung(), "Write Error 101 : RESALT.TMP");
    // An empty listing covers both cases at once, since the old and the new file have the same
    // name.
    EXPECT_TRUE(QDir(platform::driveC()).entryList(QDir::Files).isEmpty())
        << "neither the old file nor a half-written one left behind";

    boxen.clear();
    EXPECT_FALSE(ResetDatenLesenAlt());
    EXPECT_EQ(EinzigeMeldung(), "Open Error Read 2 : RESALT.TMP");
    EXPECT_EQ(Reg.SE, 1234);
}

// A reset file restores only the sensor it was written for: one left standing by an
// earlier connection (after a crash the program never deleted it) may come from another
// sensor that shares the layout.
TEST_F(ResetDateien, DateiEinesAnderenSensorsWirdAbgewiesen)
{
    struct Fall {
        const char* name;
        const char* familie; // of the sensor the file was written for
        const char* bereich;
        const char* jetztFamilie; // of the sensor connected now
        const char* jetztBereich;
        std::function<bool()> schreiben, lesen;
        const char* meldung; // empty: restored
    };
    // Families A and S share the layout of RESALT.TMP, so only the family and range lines tell
    // their files apart. A different range alone is enough for a refusal, as U400 against I400
    // shows. The message names the sensor in the file, not the connected one.
    const Fall faelle[] = {
        {"family A file, family S sensor", "A", "400", "S", "400", ResetDatenSchreibenAlt, ResetDatenLesenAlt,
         "RESALT.TMP enthält die Reset-Daten eines anderen Sensors (Familie A, Bereich 400).\r"
         "Der Anfangszustand wird nicht wiederhergestellt."},
        {"family S file, family A sensor", "S", "200", "A", "U200", ResetDatenSchreibenAlt, ResetDatenLesenAlt,
         "RESALT.TMP enthält die Reset-Daten eines anderen Sensors (Familie S, Bereich 200).\r"
         "Der Anfangszustand wird nicht wiederhergestellt."},
        {"voltage file, current sensor", "A", "U400", "A", "I400", ResetDatenSchreibenAlt, ResetDatenLesenAlt,
         "RESALT.TMP enthält die Reset-Daten eines anderen Sensors (Familie A, Bereich U400).\r"
         "Der Anfangszustand wird nicht wiederhergestellt."},
        {"other range, family N", "N", "I200", "N", "I400", ResetDatenSchreibenNeu, ResetDatenLesenNeu,
         "RESNEU.TMP enthält die Reset-Daten eines anderen Sensors (Familie N, Bereich I200).\r"
         "Der Anfangszustand wird nicht wiederhergestellt."},
        {"same family and range", "A", "U400", "A", "U400", ResetDatenSchreibenAlt, ResetDatenLesenAlt, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        Entfernen();
        Sensor(f.familie, f.bereich);
        ASSERT_TRUE(f.schreiben());

        SensorRegister jetzt;
        // Both values differ from the file's 3500 and 200, so a restore that should not happen
        // changes the image.
        jetzt.SE = 42;
        jetzt.FR = 3;
        Reg = jetzt;
        // Set directly and not through Sensor, which would load the pattern into Reg and so hide a
        // wrong restore: the file holds the same pattern.
        TypDaten.SensorFamilie = test::FamilieVon(f.jetztFamilie);
        TypDaten.SensorBereich = f.jetztBereich;
        const bool restored = f.lesen();
        // The family and range lines serve for comparison only. The connected sensor's own data
        // stay as they are, whether the file is accepted or refused.
        EXPECT_EQ(TypDaten.SensorFamilie, test::FamilieVon(f.jetztFamilie));
        EXPECT_EQ(TypDaten.SensorBereich, f.jetztBereich);
        if (*f.meldung == 0) {
            EXPECT_TRUE(restored);
            EXPECT_TRUE(boxen.empty());
            EXPECT_EQ(Reg.SE, Muster().SE);
            continue;
        }
        EXPECT_FALSE(restored);
        // These texts contain an umlaut stored as UTF-8. fromLatin1, enough for the plain texts of
        // the other tests, would make two characters of it.
        EXPECT_EQ(EinzigeMeldung(), QString::fromUtf8(f.meldung));
        EXPECT_EQ(Reg, jetzt);
    }
}

// Drive C's names are case-blind: a file that another tool wrote as "resneu.tmp" is the
// reset file, and the writer replaces it instead of putting a second one beside it.
TEST_F(ResetDateien, NamenOhneRuecksichtAufGrossKlein)
{
    Sensor("N", "I200");
    ASSERT_TRUE(ResetDatenSchreibenNeu());
    const QByteArray inhalt = Lesen("RESNEU.TMP");
    ASSERT_TRUE(QFile::rename(Pfad("RESNEU.TMP"), Pfad("resneu.tmp")));
    Reg = SensorRegister{};
    ASSERT_TRUE(ResetDatenLesenNeu());
    EXPECT_EQ(Reg.SE, Muster().SE);
    EXPECT_EQ(Reg.OP, Muster().OP);

    // Makes the register lines differ from the first file, so the comparison of the contents below
    // shows that the file was really written again.
    Reg.SE = 42;
    ASSERT_TRUE(ResetDatenSchreibenNeu());
    // One entry, and under its old spelling: the writer goes on using the name it finds on the
    // drive.
    EXPECT_EQ(QDir(platform::driveC()).entryList(QDir::Files), QStringList{"resneu.tmp"});
    EXPECT_NE(Lesen("resneu.tmp"), inhalt);
    ResetDateiLoeschen();
    EXPECT_TRUE(QDir(platform::driveC()).entryList(QDir::Files).isEmpty());
}

TEST_F(ResetDateien, FamilieSUeberschreibtDieDateiDerFamilieA)
{
    Sensor("A", "U400");
    ASSERT_TRUE(ResetDatenSchreibenAlt());
    Sensor("S", "200");
    // Sensor has just loaded 3500, so 200 marks the file as the one written for family S. Had the
    // file of family A survived, the reader would refuse it as that of another sensor.
    Reg.SE = 200;
    ASSERT_TRUE(ResetDatenSchreibenAlt());
    Reg = SensorRegister{};
    ASSERT_TRUE(ResetDatenLesenAlt());
    EXPECT_EQ(TypDaten.SensorFamilie, Familie::S);
    EXPECT_EQ(TypDaten.SensorBereich, "200");
    EXPECT_EQ(Reg.SE, 200);
}

TEST_F(ResetDateien, LoeschenTrifftNurDieDateiDerFamilie)
{
    Sensor("A", "400");
    ASSERT_TRUE(ResetDatenSchreibenAlt());
    Sensor("N", "400");
    ASSERT_TRUE(ResetDatenSchreibenNeu());
    // The family connected now chooses the file: with N it is RESNEU.TMP, and RESALT.TMP has to
    // stay.
    ResetDateiLoeschen();
    EXPECT_FALSE(QFileInfo::exists(Pfad("RESNEU.TMP")));
    EXPECT_TRUE(QFileInfo::exists(Pfad("RESALT.TMP")));
    // RESALT.TMP was written for family A but goes with family S as well. Deleting depends on the
    // layout's file name, not on the sensor recorded in the file as reading does.
    TypDaten.SensorFamilie = Familie::S;
    ResetDateiLoeschen();
    EXPECT_FALSE(QFileInfo::exists(Pfad("RESALT.TMP")));
}

} // namespace
