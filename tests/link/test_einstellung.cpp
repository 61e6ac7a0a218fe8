// Tests of the settings file "kvx.ini": reading the program's 11-line file and the
// installer's 13-line "KVX.INI", the defaults for missing or damaged lines, the monthly news
// hint, the writer's exact bytes, that a failed write keeps the old file and that a file
// the reader could not read is never overwritten.
#include "AnsiText.h"
#include "Dateigrenze.h"
#include "DateTimeText.h"
#include "FifoWaechter.h"
#include "MessageBoxRequest.h"
#include "Programmzustand.h"
#include "Sensorlink.h"
#include "kvxDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace kvx;

// Turns the UTF-8 literals of the tests into the bytes the settings file holds, so that files can
// be written and compared byte for byte.
QByteArray Ansi(const char* utf8)
{
    return platform::toAnsi(QString::fromUtf8(utf8));
}

// Builds the content of a file with CR LF after every line, the last one included. A case that
// needs an unfinished last line appends it to the result.
QByteArray Zeilen(std::initializer_list<const char*> zeilen)
{
    QByteArray out;
    for (const char* z : zeilen)
        out += Ansi(z) + "\r\n";
    return out;
}

// Fixture that works on real files in the current directory with a fixed clock. It clears the
// directory of settings files before and after each test, because the reader finds the file in any
// spelling and a leftover would be read by the next test.
class Einstellungsdatei : public test::Sensorlink {
protected:
    void SetUp() override
    {
        Sensorlink::SetUp();
        AllesEntfernen();
        // The news hint depends on the current month, so each test needs a known date. Tests that
        // need another one call Uhr again before reading or writing.
        Uhr(2024, 3, 20);
    }

    void TearDown() override
    {
        // An empty QDateTime takes the place of the test's fixed time, so that the date does not
        // reach later tests.
        platform::setClock(QDateTime());
        AllesEntfernen();
        Sensorlink::TearDown();
    }

    static void Uhr(int jahr, int monat, int tag)
    {
        platform::setClock(QDateTime(QDate(jahr, monat, tag), QTime(10, 0, 0)));
    }

    static void AllesEntfernen()
    {
        // QDir::System is needed for the FIFO and for the link to it, which QDir does not list as
        // plain files. Dirs is needed for the tests that put a folder in the file's place.
        for (const QString& n : QDir::current().entryList(QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot)) {
            // The prefix and the case-blind comparison catch "KVX.INI" as well as files whose name
            // merely begins with "kvx.ini".
            if (n.startsWith(QLatin1String("kvx.ini"), Qt::CaseInsensitive)) {
                QFileInfo fi(n);
                if (fi.isDir())
                    QDir(n).removeRecursively();
                else
                    QFile::remove(n);
            }
        }
    }

    static void Schreiben(const QString& name, const QByteArray& inhalt)
    {
        QFile f(name);
        // A failed ASSERT leaves only this helper; it marks the test as failed, but the caller
        // carries on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(inhalt), inhalt.size());
    }

    static QByteArray Lesen(const QString& name)
    {
        QFile f(name);
        // A file that cannot be opened gives the same empty result as an empty file.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    // Texts of the boxes shown, line breaks as the program passes them.
    int Hinweise() const
    {
        int n = 0;
        // Counts only the news hint, so an error box does not pass for one.
        for (const auto& b : boxen)
            n += b.text.contains(QLatin1String("Neuigkeiten und Hilfe zu Ultraschall Sensoren")) ? 1 : 0;
        return n;
    }
};

// The news hint: once a month, counted by the month after the ":" of line 9, with the
// installer's bare date as the first start.
TEST_F(Einstellungsdatei, NeuigkeitenHinweisRegeln)
{
    struct Fall {
        const char* name;
        const char* zeile8;
        // Evaluated only when longer than 8 characters: "1.1.24:5" has 8 and is passed over in
        // spite of its colon, "1.1.24:12" has 9 and its month 12 counts.
        const char* zeile9;
        int jahr, monat, tag;
        int hinweise;
        int hinweisMonat;
        const char* hinweisDatumDanach;
    };
    const Fall faelle[] = {
        {"installer date of 8 characters skips the hint", "15.03.24", "15.03.24", 2024, 3, 20, 0, 0,
         "15.03.24"},
        {"installer date of 10 characters shows it once", "15.03.2024", "15.03.2024", 2024, 3, 20, 1,
         3, "15.03.2024"},
        {"December file read in December", "01.12.2023", "05.12.2023:12", 2023, 12, 20, 0, 12,
         "01.12.2023"},
        {"December file read in January", "01.12.2023", "05.12.2023:12", 2024, 1, 3, 1, 1,
         "01.12.2023"},
        {"same month again shows nothing", "01.02.2024", "10.03.2024:3", 2024, 3, 20, 0, 3,
         "01.02.2024"},
        {"colon without a number counts as month 0", "01.02.2024", "10.03.2024:", 2024, 3, 20, 1, 3,
         "01.02.2024"},
        {"month of line 8 is 00: date renewed, month counted on", "00.00.00", "05.05.2024:4", 2024, 5,
         6, 1, 5, "06.05.2024"},
        {"month of line 8 is no number", "01.ab.2024", "05.05.2024:7", 2024, 5, 6, 1, 8,
         "06.05.2024"},
        {"line 9 of exactly 8 characters with a colon", "01.02.2024", "1.1.24:5", 2024, 3, 20, 0, 0,
         "01.02.2024"},
        {"line 9 of 9 characters is evaluated", "01.02.2024", "1.1.24:12", 2024, 3, 20, 1, 3,
         "01.02.2024"},
        {"month after the colon with a leading zero", "01.02.2024", "10.03.2024:03", 2024, 3, 20, 0,
         3, "01.02.2024"},
        {"empty line 8: date renewed", "", "10.03.2024:11", 2024, 3, 20, 1, 12, "20.03.2024"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        // Keeps what kvxDatei remembers of one case out of the next.
        kvxDateiZuruecksetzen();
        Uhr(f.jahr, f.monat, f.tag);
        Schreiben("kvx.ini", Zeilen({"Firma", "Abt", "Name", "Ort", "Strasse", "Land", "N", f.zeile8,
                                     f.zeile9, "0", "0"}));
        IniLesen();
        EXPECT_EQ(Hinweise(), f.hinweise);
        EXPECT_EQ(Einstellung.HinweisMonat, f.hinweisMonat);
        EXPECT_EQ(Einstellung.HinweisDatum, QString::fromUtf8(f.hinweisDatumDanach));
        // Covers every box and not only the hints, so an unexpected error box fails here by its
        // icon.
        for (const auto& b : boxen) {
            EXPECT_EQ(b.icon, platform::MsgIcon::Information);
            EXPECT_EQ(b.buttons, platform::MsgButtons::Ok);
            EXPECT_EQ(b.text, QString::fromUtf8("Neuigkeiten und Hilfe zu Ultraschall Sensoren\r"
                                                "finden Sie unter : ")
                                  + Einstellung.HinweisAdresse);
        }
        EXPECT_FALSE(Einstellung.HinweisAdresse.isEmpty());

        // The rewrite stores today's date and the month now recorded in line 9.
        ASSERT_TRUE(IniSchreiben());
        // The rewrite reads back as exactly eleven lines, so the line end after the last one does
        // not count as a further, empty line.
        const QStringList z = platform::splitAnsiLines(Lesen("kvx.ini"));
        ASSERT_EQ(z.size(), 11);
        EXPECT_EQ(z.at(7), QString::fromUtf8(f.hinweisDatumDanach));
        // For the case with month 7 read on 6 May this is "06.05.2024:8": the date is today's, the
        // month is the recorded one.
        EXPECT_EQ(z.at(8), platform::shortDateNow() + ":" + QString::number(f.hinweisMonat));
    }
}

TEST_F(Einstellungsdatei, LiestDieElfZeilenDesProgramms)
{
    Uhr(2024, 7, 1);
    Schreiben("kvx.ini", Zeilen({"Müller & Söhne GmbH", "Entwicklung", "Jörg Weiß", "12345 Köln",
                                 "Hauptstraße 1", "Deutschland", "J", "01.07.2024", "02.07.2024:7",
                                 "2", "1"}));
    // Old contents of the data-set information, to show that reading replaces the address and
    // empties every description line.
    DsInfo.Firma = "alt";
    for (QString& b : DsInfo.Beschreibung)
        b = "Beschreibung";
    fenster.timer1Ein = true;

    IniLesen();

    EXPECT_FALSE(fenster.timer1Ein);
    EXPECT_EQ(Benutzer.Firma, QString::fromUtf8("Müller & Söhne GmbH"));
    EXPECT_EQ(Benutzer.Abt, "Entwicklung");
    EXPECT_EQ(Benutzer.Name, QString::fromUtf8("Jörg Weiß"));
    EXPECT_EQ(Benutzer.Ort, QString::fromUtf8("12345 Köln"));
    EXPECT_EQ(Benutzer.Strasse, QString::fromUtf8("Hauptstraße 1"));
    EXPECT_EQ(Benutzer.Land, "Deutschland");
    EXPECT_EQ(Zustand.StillModus, 1);
    EXPECT_EQ(Einstellung.HinweisDatum, "01.07.2024");
    EXPECT_EQ(Einstellung.Zeile9, "02.07.2024:7");
    EXPECT_EQ(Einstellung.HinweisMonat, 7);
    EXPECT_EQ(Einstellung.AutostartPort, 2);
    EXPECT_EQ(Einstellung.AutostartService, 1);
    EXPECT_EQ(Hinweise(), 0);

    EXPECT_EQ(DsInfo.Firma, Benutzer.Firma);
    EXPECT_EQ(DsInfo.Abt, Benutzer.Abt);
    EXPECT_EQ(DsInfo.Name, Benutzer.Name);
    EXPECT_EQ(DsInfo.Ort, Benutzer.Ort);
    EXPECT_EQ(DsInfo.Strasse, Benutzer.Strasse);
    EXPECT_EQ(DsInfo.Land, Benutzer.Land);
    for (const QString& b : DsInfo.Beschreibung)
        EXPECT_TRUE(b.isEmpty());
}

// The installer writes "KVX.INI" with 13 lines in its own layout; the program opens it
// case-blind, and its first rewrite replaces that file with 11 lines.
TEST_F(Einstellungsdatei, LiestDieDateiDesInstallers)
{
    Uhr(2024, 3, 15);
    // The first eleven lines stand where the program expects them; the phone number and the mail
    // address after them are not read.
    const QByteArray installiert = Zeilen({"Harnwick Kunde AG", "Einkauf", "Renée Faßbinder",
                                           "80331 München", "Am Ufer 7", "Österreich", "N",
                                           "15.03.2024", "15.03.2024", "0", "0", "+49 89 123456",
                                           "kunde@example.org"});
    // Upper case on purpose: where file names are case-sensitive, the reader has to search for the
    // name and not just open "kvx.ini".
    Schreiben("KVX.INI", installiert);

    IniLesen();

    EXPECT_EQ(Benutzer.Firma, "Harnwick Kunde AG");
    EXPECT_EQ(Benutzer.Name, QString::fromUtf8("Renée Faßbinder"));
    EXPECT_EQ(Benutzer.Land, QString::fromUtf8("Österreich"));
    EXPECT_EQ(Zustand.StillModus, 0);
    EXPECT_EQ(Einstellung.AutostartPort, 0);
    EXPECT_EQ(Einstellung.AutostartService, 0);
    EXPECT_EQ(Hinweise(), 1);
    EXPECT_EQ(Einstellung.HinweisMonat, 3);
    EXPECT_EQ(DsInfo.Ort, QString::fromUtf8("80331 München"));
    EXPECT_EQ(Lesen("KVX.INI"), installiert) << "reading changes nothing";

    ASSERT_TRUE(IniSchreiben());
    EXPECT_FALSE(QFileInfo::exists("kvx.ini")) << "no second file beside the installer's";
    const QStringList z = platform::splitAnsiLines(Lesen("KVX.INI"));
    // The two extra lines of the installer are gone after the rewrite.
    ASSERT_EQ(z.size(), 11);
    EXPECT_EQ(z.at(0), "Harnwick Kunde AG");
    EXPECT_EQ(z.at(5), QString::fromUtf8("Österreich"));
    EXPECT_EQ(z.at(8), "15.03.2024:3");
}

TEST_F(Einstellungsdatei, FehlendeOderUnlesbareDateiGibtVorgaben)
{
    struct Fall {
        const char* name;
        bool alsOrdner;
    };
    const Fall faelle[] = {{"no file", false}, {"kvx.ini is a folder", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        AllesEntfernen();
        if (f.alsOrdner) {
            ASSERT_TRUE(QDir().mkdir("kvx.ini"));
        }
        boxen.clear();
        // Values that differ from the defaults, so that a default which is not written shows up.
        Benutzer.Firma = "vorher";
        Benutzer.Name = "vorher";
        Zustand.StillModus = 1;
        Einstellung.AutostartPort = 2;
        Einstellung.AutostartService = 1;
        // Unlike the user's address, the data-set information must survive a missing file. It is
        // replaced only when a file was read.
        DsInfo.Firma = "Datensatz";
        DsInfo.Beschreibung[0] = "bleibt";
        // The recorded month stays as well, as the check for 4 below shows.
        Einstellung.HinweisMonat = 4;
        fenster.timer1Ein = true;

        IniLesen();

        EXPECT_FALSE(fenster.timer1Ein);
        EXPECT_TRUE(boxen.empty()) << "a missing settings file is not reported, and no hint";
        EXPECT_EQ(Einstellung.HinweisMonat, 4);
        // The dashes stand in for the company only; the other address lines default to empty.
        EXPECT_EQ(Benutzer.Firma, "-----");
        EXPECT_TRUE(Benutzer.Name.isEmpty());
        EXPECT_EQ(Zustand.StillModus, 0);
        EXPECT_EQ(Einstellung.HinweisDatum, "00.00.00");
        EXPECT_EQ(Einstellung.Zeile9, "00.00.00");
        EXPECT_EQ(Einstellung.AutostartPort, 0);
        EXPECT_EQ(Einstellung.AutostartService, 0);
        EXPECT_EQ(DsInfo.Firma, "Datensatz");
        EXPECT_EQ(DsInfo.Beschreibung[0], "bleibt");
    }
}

// A short, hand-edited or damaged file: each line that cannot be read takes the value of a
// missing file; everything else is read as it stands.
TEST_F(Einstellungsdatei, BeschaedigteZeilenGebenIhreVorgaben)
{
    // Both texts are longer than their limits, 80 against 60 for the company and 50 against 40 for
    // the department.
    const QString lang80(80, QLatin1Char('x'));
    const QString lang50(50, QLatin1Char('a'));
    struct Fall {
        const char* name;
        QByteArray inhalt;
        QString firma, abt, land;
        int still;
        QString datum;
        int port, service;
    };
    const Fall faelle[] = {
        {"empty file", QByteArray(), "-----", "", "", 0, "00.00.00", 0, 0},
        {"three lines", Zeilen({"F", "A", "N"}), "F", "A", "", 0, "00.00.00", 0, 0},
        {"ends after line 10", Zeilen({"F", "A", "N", "O", "S", "L", "J", "01.03.2024", "x", "1"}),
         "F", "A", "L", 1, "01.03.2024", 1, 0},
        {"last line without line end",
         Zeilen({"F", "A", "N", "O", "S", "L", "J", "01.03.2024", "x", "2"}) + "1", "F", "A", "L", 1,
         "01.03.2024", 2, 1},
        {"over-long texts are cut",
         platform::toAnsi(lang80) + "\r\n" + platform::toAnsi(lang50) + "\r\n" +
             Zeilen({"N", "O", "S", "L", "N", "01.03.2024-and-some-more-text", "x", "0", "0"}),
         lang80.left(60), lang50.left(40), "L", 0, "01.03.2024-and-some-", 0, 0},
        {"autostart port is no number",
         Zeilen({"F", "A", "N", "O", "S", "L", "N", "01.03.2024", "x", "COM1", "1"}), "F", "A", "L",
         0, "01.03.2024", 0, 1},
        {"autostart numbers beyond 16 bits",
         Zeilen({"F", "A", "N", "O", "S", "L", "N", "01.03.2024", "x", "70000", "123456789"}), "F",
         "A", "L", 0, "01.03.2024", 0, 0},
        {"negative autostart service",
         Zeilen({"F", "A", "N", "O", "S", "L", "N", "01.03.2024", "x", "1", "-1"}), "F", "A", "L", 0,
         "01.03.2024", 1, 0},
        {"leading zeros in the numbers",
         Zeilen({"F", "A", "N", "O", "S", "L", "N", "01.03.2024", "x", "000002", "0000001"}), "F", "A",
         "L", 0, "01.03.2024", 2, 1},
        {"blanks around the numbers",
         Zeilen({"F", "A", "N", "O", "S", "L", "N", "01.03.2024", "x", " 2 ", "1 "}), "F", "A", "L",
         0, "01.03.2024", 2, 1},
        {"lower-case j is not quiet mode",
         Zeilen({"F", "A", "N", "O", "S", "L", "j", "01.03.2024", "x", "0", "0"}), "F", "A", "L", 0,
         "01.03.2024", 0, 0},
        {"LF line ends of an edited file",
         QByteArray("F\nA\nN\nO\nS\nL\nJ\n01.03.2024\nx\n1\n1\n"), "F", "A", "L", 1, "01.03.2024", 1,
         1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        AllesEntfernen();
        // Without the reset, a value read in the previous case could pass for one read in this
        // case.
        test::AllesZuruecksetzen();
        Schreiben("kvx.ini", f.inhalt);

        IniLesen();

        EXPECT_EQ(Benutzer.Firma, f.firma);
        EXPECT_EQ(Benutzer.Abt, f.abt);
        EXPECT_EQ(Benutzer.Land, f.land);
        EXPECT_EQ(Zustand.StillModus, f.still);
        EXPECT_EQ(Einstellung.HinweisDatum, f.datum);
        EXPECT_EQ(Einstellung.AutostartPort, f.port);
        EXPECT_EQ(Einstellung.AutostartService, f.service);
        // An empty file still counts as read: its "-----" reaches the data-set information, while
        // a missing file leaves that alone.
        EXPECT_EQ(DsInfo.Firma, f.firma.left(60));
        EXPECT_EQ(DsInfo.Abt, f.abt.left(40));
    }
}

// Each address line is cut to its length, and the data-set information starts with the
// cut address.
TEST_F(Einstellungsdatei, AdresszeilenWerdenGekuerzt)
{
    struct Fall {
        const char* name;
        // Pointers to members, so that one loop can compare the same line in both structures.
        QString BenutzerDaten::*benutzer;
        QString DatensatzInfo::*info;
        int laenge;
    };
    // In the order of the lines in the file, since the index also selects the letter each line is
    // filled with. Only the department has the shorter limit of 40.
    const Fall faelle[] = {
        {"Firma", &BenutzerDaten::Firma, &DatensatzInfo::Firma, 60},
        {"Abt", &BenutzerDaten::Abt, &DatensatzInfo::Abt, 40},
        {"Name", &BenutzerDaten::Name, &DatensatzInfo::Name, 60},
        {"Ort", &BenutzerDaten::Ort, &DatensatzInfo::Ort, 60},
        {"Strasse", &BenutzerDaten::Strasse, &DatensatzInfo::Strasse, 60},
        {"Land", &BenutzerDaten::Land, &DatensatzInfo::Land, 60},
    };
    QByteArray inhalt;
    // Each line has 100 characters and a letter of its own, "a" for the first to "f" for the
    // sixth, so swapped lines are noticed as well as wrong lengths.
    for (int i = 0; i < 6; ++i)
        inhalt += platform::toAnsi(QString(100, QLatin1Char('a' + i))) + "\r\n";
    inhalt += Zeilen({"N", "01.03.2024", "01.03.2024:3", "0", "0"});
    Uhr(2024, 3, 20);
    Schreiben("kvx.ini", inhalt);

    IniLesen();

    for (size_t i = 0; i < std::size(faelle); ++i) {
        const Fall& f = faelle[i];
        SCOPED_TRACE(f.name);
        const QString erwartet(f.laenge, QLatin1Char('a' + static_cast<char>(i)));
        EXPECT_EQ(Benutzer.*f.benutzer, erwartet);
        EXPECT_EQ(DsInfo.*f.info, erwartet);
    }
}

TEST_F(Einstellungsdatei, SchreibenDannLesen)
{
    Uhr(2024, 7, 9);
    Benutzer.Firma = QString::fromUtf8("Müller & Söhne GmbH");
    Benutzer.Abt = "Versuch";
    Benutzer.Name = QString::fromUtf8("Jörg Weiß");
    Benutzer.Ort = QString::fromUtf8("12345 Köln");
    Benutzer.Strasse = QString::fromUtf8("Hauptstraße 1");
    // An empty line must still be written, as the reader knows the lines only by their position.
    Benutzer.Land = "";
    Zustand.StillModus = 1;
    Einstellung.HinweisDatum = "01.06.2024";
    Einstellung.HinweisMonat = 7;
    Einstellung.AutostartPort = 1;
    Einstellung.AutostartService = 1;
    fenster.timer1Ein = true;

    ASSERT_TRUE(IniSchreiben());
    EXPECT_FALSE(fenster.timer1Ein);
    EXPECT_EQ(Lesen("kvx.ini"),
              Ansi("Müller & Söhne GmbH\r\nVersuch\r\nJörg Weiß\r\n12345 Köln\r\nHauptstraße 1\r\n"
                   "\r\nJ\r\n01.06.2024\r\n09.07.2024:7\r\n1\r\n1\r\n"));
    // 0xFC is the ü of the company name in Windows-1252; UTF-8 would store it as the two bytes C3
    // BC.
    EXPECT_TRUE(Lesen("kvx.ini").contains('\xFC')) << "Windows-1252, not UTF-8";

    // A copy, because the reset in the next line clears the global that the values are compared
    // with.
    const BenutzerDaten geschrieben = Benutzer;
    test::AllesZuruecksetzen();
    IniLesen();
    EXPECT_EQ(Benutzer.Firma, geschrieben.Firma);
    EXPECT_EQ(Benutzer.Abt, geschrieben.Abt);
    EXPECT_EQ(Benutzer.Name, geschrieben.Name);
    EXPECT_EQ(Benutzer.Ort, geschrieben.Ort);
    EXPECT_EQ(Benutzer.Strasse, geschrieben.Strasse);
    EXPECT_EQ(Benutzer.Land, geschrieben.Land);
    EXPECT_EQ(Zustand.StillModus, 1);
    EXPECT_EQ(Einstellung.HinweisDatum, "01.06.2024");
    EXPECT_EQ(Einstellung.HinweisMonat, 7);
    EXPECT_EQ(Einstellung.AutostartPort, 1);
    EXPECT_EQ(Einstellung.AutostartService, 1);
    EXPECT_EQ(Hinweise(), 0) << "written this month: no hint";
}

// A disk that fills up while the file is written: the old settings stay as they were and
// the failure is reported with the file's name.
TEST_F(Einstellungsdatei, FehlgeschlagenesSchreibenBehaeltAlteDatei)
{
    const QByteArray alt = Zeilen({"Alte Firma", "", "", "", "", "", "N", "01.01.2024",
                                   "01.01.2024:1", "2", "0"});
    Schreiben("kvx.ini", alt);
    // A new name of 60 characters helps to push the content past the limit set for the write
    // below.
    Benutzer.Firma = QString(60, QLatin1Char('n'));

    // The limit applies only while the function passed in runs, so the checks after it can use
    // files as usual.
    const bool ok = test::MitDateigrenze(16, [] { return IniSchreiben(); });

    EXPECT_FALSE(ok);
    // The old content can only survive if the new one does not overwrite it in place before it is
    // complete.
    EXPECT_EQ(Lesen("kvx.ini"), alt);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Error);
    EXPECT_EQ(boxen[0].text, "Write Error 101 : KVX.INI");
    // Lists all files and not just the settings file, so a temporary file under any name would
    // show. The test therefore needs a working directory without other files.
    const QStringList rest = QDir::current().entryList(QDir::Files);
    EXPECT_EQ(rest, QStringList{"kvx.ini"}) << "no half-written file left behind";
}

TEST_F(Einstellungsdatei, NichtAnlegbareDateiWirdGemeldet)
{
    // A folder in the way of the file: it can be neither created nor replaced.
    ASSERT_TRUE(QDir().mkdir("kvx.ini"));
    // Nothing was read before, so the write is really tried and fails on opening. After a failed
    // read it would be refused beforehand with a different text, as
    // UnlesbareDateiWirdNichtUeberschrieben shows.
    EXPECT_FALSE(IniSchreiben());
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Error);
    // Access denied: DOS error 5, no blank before the number.
    EXPECT_EQ(boxen[0].text, "Open Error Write5 : KVX.INI");
    EXPECT_TRUE(QFileInfo("kvx.ini").isDir());
}

// Every byte of the address lines comes back as it was when the program rewrites the
// file, the five bytes Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) too.
TEST_F(Einstellungsdatei, JedesByteDerAdresseBleibtErhalten)
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        // CR and LF are left out because they would end the line; the other 254 bytes remain.
        if (b != '\r' && b != '\n')
            bytes.append(static_cast<char>(b));
    }
    // The limits of the six address lines, so the reader cuts nothing off. They hold 340 bytes
    // together: the 254 fill four lines, put 34 bytes into the fifth and leave the sixth empty.
    const int laengen[] = {60, 40, 60, 60, 60, 60};
    QByteArray adresse;
    qsizetype von = 0;
    for (int l : laengen) {
        adresse += bytes.mid(von, l) + "\r\n";
        von += l;
    }
    // Fails if the limits shrink so far that some bytes are no longer tested.
    ASSERT_GE(von, bytes.size()) << "every byte in one of the six lines";
    Schreiben("kvx.ini", adresse + Zeilen({"N", "01.03.2024", "01.03.2024:3", "0", "0"}));

    IniLesen();
    ASSERT_TRUE(IniSchreiben());

    EXPECT_TRUE(Lesen("kvx.ini").startsWith(adresse));
}

// kvx.ini is there but cannot be read: the program starts with the defaults as for a
// missing file, but no write replaces the file, which may still hold the user's address;
// the first refused write says so. A FIFO is not opened at all (it would hang the start
// before any window shows), nor what a link of that name leads to.
TEST_F(Einstellungsdatei, UnlesbareDateiWirdNichtUeberschrieben)
{
    enum class Art { Fehlt, Ordner, Fifo, VerweisAufFifo };
    struct Fall {
        const char* name;
        // The spelling under which the entry is created; the message must name it in the same way.
        const char* datei;
        Art art;
    };
    const Fall faelle[] = {
        {"no file: written as usual", "kvx.ini", Art::Fehlt},
        {"kvx.ini is a folder", "kvx.ini", Art::Ordner},
        {"KVX.INI is a FIFO", "KVX.INI", Art::Fifo},
        {"kvx.ini is a link to a FIFO", "kvx.ini", Art::VerweisAufFifo},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        AllesEntfernen();
        kvxDateiZuruecksetzen();
        boxen.clear();
        const QString datei = QString::fromLatin1(f.datei);
        // Filled only in the two FIFO cases. It lives inside the loop, so each watcher ends with
        // its case.
        std::optional<test::FifoWaechter> fifo;
        switch (f.art) {
        case Art::Fehlt: break;
        case Art::Ordner: ASSERT_TRUE(QDir().mkdir(datei)); break;
        case Art::Fifo:
            fifo.emplace(datei);
            ASSERT_TRUE(fifo->ok());
            break;
        case Art::VerweisAufFifo:
            // The FIFO gets another name, so that only the link is called kvx.ini. This checks
            // that the reader looks at what the link leads to before opening it.
            fifo.emplace(QStringLiteral("anderswo"));
            ASSERT_TRUE(fifo->ok());
            ASSERT_TRUE(QFile::link(QStringLiteral("anderswo"), datei));
            break;
        }

        IniLesen();
        EXPECT_TRUE(boxen.empty()) << "the reader says nothing";
        EXPECT_EQ(Benutzer.Firma, "-----");
        // Changed after reading, so that there are new settings a write would have to store.
        Benutzer.Firma = "Neue Firma";
        Einstellung.AutostartPort = 1;

        const bool geschrieben = IniSchreiben();
        // The second attempt shows that the refusal lasts while the message does not come again.
        const bool wieder = IniSchreiben();
        if (fifo) {
            // Checked after the read and both writes, so none of the three may have opened the
            // FIFO.
            EXPECT_FALSE(fifo->freigegeben()) << "the FIFO was opened";
        }
        // The counterpart to the refused cases: a missing file gives the same defaults but must
        // not block the write.
        if (f.art == Art::Fehlt) {
            EXPECT_TRUE(geschrieben);
            EXPECT_TRUE(boxen.empty());
            EXPECT_EQ(platform::splitAnsiLines(Lesen(datei)).value(0), "Neue Firma");
            continue;
        }
        EXPECT_FALSE(geschrieben);
        EXPECT_FALSE(wieder);
        EXPECT_EQ(boxen.size(), 1u) << "said once, not at every write";
        // The empty request lets the checks below fail normally when no box was shown, instead of
        // reading past the end of the list.
        const platform::MessageBoxRequest box = boxen.empty() ? platform::MessageBoxRequest{} : boxen[0];
        EXPECT_EQ(box.icon, platform::MsgIcon::Error);
        EXPECT_EQ(box.text, QString::fromUtf8("Die Einstellungsdatei %1 konnte beim Programmstart nicht "
                                                   "gelesen werden.\rSie wird nicht überschrieben, die "
                                                   "Einstellungen werden nicht gespeichert.")
                                     .arg(QDir::current().filePath(datei)));
        const QFileInfo danach(datei);
        // Whatever stood in the file's place must still be there and be of the same kind after two
        // writes.
        EXPECT_EQ(danach.isDir(), f.art == Art::Ordner);
        EXPECT_EQ(danach.isSymLink(), f.art == Art::VerweisAufFifo);
        EXPECT_FALSE(danach.isFile()) << "nothing put in its place";

        // Once the user has taken the file away, there is nothing left to lose.
        if (danach.isDir())
            QDir().rmdir(datei);
        else
            QFile::remove(datei);
        // kvxDatei is deliberately not reset here: the write itself has to notice that the
        // obstacle is gone.
        boxen.clear();
        EXPECT_TRUE(IniSchreiben());
        EXPECT_TRUE(boxen.empty());
        // Read in lower case even after the "KVX.INI" case: once that entry is removed, the new
        // file gets the program's own spelling.
        EXPECT_EQ(platform::splitAnsiLines(Lesen("kvx.ini")).value(0), "Neue Firma");
    }
}

} // namespace
