// Tests of the transaction log through real transactions with the simulated sensor: the
// file and memo lines of frames, routine lines and their order, the time-out and status-5
// lines, the command mnemonics, a log file that cannot be created or written, and what the
// debug window's showing and hiding do to the program (the window itself: tests/linkui).
#include "Zbdebug.h"
#include "Dateigrenze.h"

#include "DateTimeText.h"
#include "EventPump.h"
#include "Programmzustand.h"
#include "Sensorlink.h"
#include "Zbalert.h"
#include "kvxRS232.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kvx;
using kvx::sim::Fault;
using kvx::sim::FaultRule;
using kvx::sim::SimSensor;

namespace {

// Kopf1 is the date of the clock that SetUp fixes; change that date and the log comparisons that
// expect this header fail.
const QString Kopf1 = QStringLiteral("05.03.2024");
const QString Kopf2 = QStringLiteral("---------- Debug File open --------------");

class DebugTest : public test::Sensorlink {
protected:
    void SetUp() override
    {
        Sensorlink::SetUp();
        // The name is compared without regard to case because the log lookup is case-blind too, so
        // a leftover KVXDEBUG.TXT would be picked up again. QDir::System is needed to list a FIFO,
        // which QDir::Files alone leaves out.
        for (const QString& e : QDir::current().entryList(QDir::Files | QDir::System)) {
            if (e.compare(QStringLiteral("kvxdebug.txt"), Qt::CaseInsensitive) == 0)
                QFile::remove(e);
        }
        // The scan above lists no directories, so one left under this name is removed here. rmdir
        // simply fails if there is nothing or if it is a file.
        QDir().rmdir(QStringLiteral("kvxdebug.txt"));
        // A fixed clock makes the 14:07:09 of the frame lines and the date in the header exact, so
        // whole lines can be compared.
        platform::setClock(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        ASSERT_TRUE(test::SensorAnCom(sim, 1));
        // This value comes back as the two data bytes of command 41, seen as "12 34" in the
        // expected lines.
        sim.setPair(1, 0x1234);
    }
    void TearDown() override
    {
        platform::setClock(QDateTime());
        Sensorlink::TearDown();
        QFile::remove(QStringLiteral("kvxdebug.txt"));
        QDir().rmdir(QStringLiteral("kvxdebug.txt"));
        qunsetenv("KVX_COM1");
    }

    static QByteArray logBytes(const QString& name = QStringLiteral("kvxdebug.txt"))
    {
        QFile f(name);
        // A file that cannot be opened reads as empty, so this result does not tell a missing file
        // from an empty one. Use QFile::exists where that matters.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The lines of the log file; every line must end in CR LF.
    static QStringList logLines(const QString& name = QStringLiteral("kvxdebug.txt"))
    {
        QByteArray all = logBytes(name);
        EXPECT_TRUE(all.isEmpty() || all.endsWith("\r\n"));
        // Equal counts mean that no line feed stands without its carriage return.
        EXPECT_EQ(all.count('\n'), all.count("\r\n"));
        QStringList lines = QString::fromLatin1(all).split(QStringLiteral("\r\n"));
        // The final CR LF leaves an empty string after the split, and an empty file gives just
        // that one string. Dropping it makes the list hold real lines only.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    QStringList memoLines() const { return dienste.memo; }

    // Runs one transaction with both data bytes zero and returns only the status. The start value
    // 0xEE differs from the statuses the tests expect (0, 2 and 5), so a call that never sets the
    // status is noticed.
    std::uint8_t lesen(std::uint8_t befehl)
    {
        std::uint8_t b = befehl, d1 = 0, d2 = 0, st = 0xEE;
        WertVonDUXOHolen(b, d1, d2, st);
        return st;
    }

    static void fensterZeigen() { DebugFensterGezeigt(); }

    SimSensor sim;
};

TEST(DebugMnemonik, CommandNames)
{
    struct Row {
        std::uint8_t befehl;
        const char* name;
    };
    // In these rows the upper three bits choose the prefix (40 ll, 60 ls, 80 sl, A0 ss) and the
    // lower five the register: 0x74 is 0x60 + 20, hence "lsREF". Short names are padded with
    // blanks. 0xC0 has a name of its own, while 0xC1 is already unknown.
    const Row rows[] = {
        {0x40, "llBT   "}, {0x54, "llREF"},   {0x59, "????"},    {0x5F, "????"},    {0x67, "lsTZ/SK"},
        {0x43, "llEZ   "}, {0x74, "lsREF"},   {0x8C, "slGA/KA"}, {0x94, "slREF"},   {0xB4, "ssREF"},
        {0xB8, "ssTE/F4"}, {0x9F, "????"},    {0xC0, "Fehler"},  {0x3F, "????"},    {0x00, "????"},
        {0xC1, "????"},    {0xFF, "????"},    {0x79, "????"},    {0xB9, "????"},    {0x60, "lsBT   "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.befehl);
        EXPECT_EQ(BefehlsMnemonik(r.befehl), QString::fromLatin1(r.name));
    }
    // Every register command has 7 characters, those of REF 5.
    for (int c = 0x40; c < 0xC0; ++c) {
        SCOPED_TRACE(c);
        const int r = c & 0x1F;
        const int expected = r > 24 ? 4 : r == 20 ? 5 : 7;
        EXPECT_EQ(BefehlsMnemonik(static_cast<std::uint8_t>(c)).size(), expected);
    }
}

TEST_F(DebugTest, FrameLinesInFileAndMemo)
{
    // The mode must be set before the port is opened, since ComOeffnen creates the log file only
    // in special mode.
    Zustand.SpezialModus = 1;
    ASSERT_EQ(ComOeffnen(1), 0);
    fensterZeigen();
    ASSERT_EQ(lesen(0x41), 0);

    // The routine lines appear because showing the window switches DebugModus on. Each comes
    // before the frame line it belongs to, so the order is part of the check.
    EXPECT_EQ(logLines(), (QStringList{Kopf1, Kopf2, QStringLiteral("kvxRS232: >> WertVonDUXOHolen : Befehl :41"),
                                       QStringLiteral("14:07:09:llSE    S 41:00 00 4"),
                                       QStringLiteral("kvxRS232: >> WertVonDUXOHolen : Sendebefehl :41"),
                                       QStringLiteral("14:07:09:llSE    E 41:12 34 0")}));
    // The memo gets the frame lines only, without the time and in a layout of its own.
    EXPECT_EQ(memoLines(), (QStringList{QStringLiteral("llSE    S:41 00 00->4"),
                                        QStringLiteral("llSE    E:41 12 34->0")}));
}

TEST_F(DebugTest, TimeOutHasNoAnswerLine)
{
    Zustand.SpezialModus = 1;
    ASSERT_EQ(ComOeffnen(1), 0);
    fensterZeigen();
    sim.addFault(FaultRule{1, Fault::Silence});
    ASSERT_EQ(lesen(0x41), 2);

    EXPECT_EQ(logLines(), (QStringList{Kopf1, Kopf2, QStringLiteral("kvxRS232: >> WertVonDUXOHolen : Befehl :41"),
                                       QStringLiteral("14:07:09:llSE    S 41:00 00 4"),
                                       QStringLiteral("kvxRS232: >> WertVonDUXOHolen : TimeOut bei :41")}));
    // The frame was sent, so its S line stays; with no answer there is no E line in either place.
    EXPECT_EQ(memoLines(), QStringList{QStringLiteral("llSE    S:41 00 00->4")});
}

TEST_F(DebugTest, WindowWithoutSpecialModeWritesNoFile)
{
    ASSERT_EQ(ComOeffnen(1), 0);
    fensterZeigen();
    EXPECT_EQ(lesen(0x41), 0);
    ProtokollZeileImmer(QStringLiteral("fehler5 gesendet 41"));
    // The two lines are the S and E lines of the read; ProtokollZeileImmer adds nothing to the
    // memo.
    EXPECT_EQ(memoLines().size(), 2);
    EXPECT_FALSE(QFile::exists(QStringLiteral("kvxdebug.txt")));
    EXPECT_TRUE(boxen.empty());
}

TEST_F(DebugTest, LogFileThatCannotBeCreated)
{
    // A directory of that name makes opening for writing fail even for root, whom file permissions
    // would not stop.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("kvxdebug.txt")));
    Zustand.SpezialModus = 1;
    EXPECT_EQ(ComOeffnen(1), 0); // the port itself is open
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, QStringLiteral("Open Error Debug File5 : kvxdebug.txt"));
    EXPECT_EQ(boxen[0].caption, QStringLiteral("Harnwick"));
    EXPECT_EQ(boxen[0].icon, platform::MsgIcon::Error);
    // A negative DebugDatei means that no log file is open.
    EXPECT_LT(Protokoll.DebugDatei, 0);

    // The program goes on without the file.
    fensterZeigen();
    EXPECT_EQ(lesen(0x41), 0);
    EXPECT_EQ(memoLines().size(), 2);
}

// A FIFO of the log file's name is no log file: the open neither waits for a reader nor
// writes into it. Should the open wait all the same, a reader releases it after a few
// seconds and the test fails instead of hanging.
TEST_F(DebugTest, AFifoOfTheLogFilesNameIsRefusedWithoutWaiting)
{
    const QByteArray name = QFile::encodeName(QStringLiteral("kvxdebug.txt"));
    ASSERT_EQ(::mkfifo(name.constData(), 0666), 0);
    std::atomic<bool> fertig{false};
    std::atomic<bool> freigegeben{false};
    std::thread waechter([&] {
        // At most 30 waits of 100 ms, about three seconds, and it ends early once the open has
        // returned.
        for (int i = 0; i < 30 && !fertig; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!fertig) {
            freigegeben = true;
            // Opening a FIFO for reading with O_NONBLOCK returns at once and lets a writer blocked
            // in its own open go on. The pause after it keeps the reader there long enough for
            // that.
            const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (fd >= 0)
                ::close(fd);
        }
    });
    DebugDateiOeffnen();
    fertig = true;
    // Join before the first ASSERT: a failed one leaves the function, and destroying a joinable
    // std::thread ends the program.
    waechter.join();

    EXPECT_FALSE(freigegeben) << "the open waited for a reader";
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_TRUE(boxen[0].text.startsWith(QStringLiteral("Open Error Debug File"))) << boxen[0].text.toStdString();
    EXPECT_LT(Protokoll.DebugDatei, 0);
    ProtokollZeileImmer(QStringLiteral("nirgends hin"));
}

TEST_F(DebugTest, FullDiskDoesNotStopTheProgram)
{
    Zustand.SpezialModus = 1;
    ASSERT_EQ(ComOeffnen(1), 0);
    EXPECT_TRUE(boxen.empty());
    fensterZeigen();
    // The disk is full from here on: no line more reaches the file.
    const qint64 voll = logBytes().size();
    // The limit equals the present file size, so even one more byte would exceed it.
    test::MitDateigrenze(static_cast<rlim_t>(voll), [&] {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(lesen(0x41), 0);
        RedAlertAn(QStringLiteral("x"));
        RedAlertAus();
        return 0;
    });
    EXPECT_TRUE(boxen.empty());
    // Three reads with two memo lines each; the RedAlert lines go to the file only and do not
    // count here.
    EXPECT_EQ(memoLines().size(), 6);
    EXPECT_EQ(logBytes().size(), voll);
}

TEST_F(DebugTest, StatusFiveLineWithoutTheWindow)
{
    Zustand.SpezialModus = 1;
    ASSERT_EQ(ComOeffnen(1), 0);
    sim.addFault(FaultRule{1, Fault::WrongEcho});
    ASSERT_EQ(lesen(0x41), 5);
    // The answer begins with 40 instead of the 41 sent, which gives status 5. Without the window
    // DebugModus stays off, so this line stands alone after the header.
    EXPECT_EQ(logLines(), (QStringList{Kopf1, Kopf2, QStringLiteral("fehler5 gesendet 41 >r0:40 r1:12 r2:34 r3:66")}));
    EXPECT_EQ(boxen.size(), 1u);
}

TEST_F(DebugTest, RoutineLines)
{
    DebugDateiOeffnen();
    // Dropped because DebugModus is still 0; ProtokollZeileImmer does not depend on it.
    ProtokollZeile(QStringLiteral("nicht im Debugmodus"));
    ProtokollZeileImmer(QStringLiteral("immer"));
    DebugMemoZeile(QStringLiteral("kein Fenster")); // nothing to add it to
    Zustand.DebugModus = 1;
    ProtokollZeile(QStringLiteral("kvxLesen : LeseDUXOSensorTyp Anfang"));
    RedAlertAn(QStringLiteral("x"));
    RedAlertAus();
    ProtokollZeile(QStringLiteral("Umlaut \u00e4\u00f6\u00fc\u00df"));
    EXPECT_EQ(logLines().mid(2), (QStringList{QStringLiteral("immer"), QStringLiteral("kvxLesen : LeseDUXOSensorTyp Anfang"),
                                              QStringLiteral("RedAlertAn"), QStringLiteral("RedAlertAus"),
                                              QStringLiteral("Umlaut \u00e4\u00f6\u00fc\u00df")}));
    // Checked on the raw bytes: each umlaut is one Latin-1 byte, where UTF-8 would write two.
    EXPECT_TRUE(logBytes().endsWith(QByteArray("Umlaut \xe4\xf6\xfc\xdf\r\n")));
}

TEST_F(DebugTest, CreatedAnewAndLookedUpCaseBlind)
{
    {
        // The inner block closes the file, so the old lines are on disk before the log is opened.
        QFile f(QStringLiteral("KVXDEBUG.TXT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alte Zeilen\r\nnoch eine\r\n");
    }
    fenster.timer1Ein = true;
    DebugDateiOeffnen();
    // Opening the log file also switches Timer1 off.
    EXPECT_FALSE(fenster.timer1Ein);
    ProtokollZeileImmer(QStringLiteral("eins"));
    DebugDateiOeffnen();
    ProtokollZeileImmer(QStringLiteral("zwei"));
    // The second opening empties the file again, so "eins" is gone along with the old lines, and
    // the existing upper-case name is kept.
    EXPECT_EQ(logLines(QStringLiteral("KVXDEBUG.TXT")), (QStringList{Kopf1, Kopf2, QStringLiteral("zwei")}));
    EXPECT_FALSE(QDir::current().entryList(QDir::Files).contains(QStringLiteral("kvxdebug.txt")));
}

TEST_F(DebugTest, WindowShowAndHideRestoreTimer1Interval)
{
    fenster.timer1Intervall = 100;
    DebugFensterGezeigt();
    EXPECT_EQ(Zustand.DebugModus, 1);

    fenster.timer1Intervall = 600; // as a type identification sets it
    DebugFensterVerborgen();
    // Showing remembered the 100, and hiding puts it back over the 600 set in between.
    EXPECT_EQ(fenster.timer1Intervall, 100);
    EXPECT_EQ(Zustand.DebugModus, 0);

    // Shown without a main window, hiding leaves Timer1 alone.
    HauptfensterSetzen(nullptr);
    DebugFensterGezeigt();
    HauptfensterSetzen(&fenster);
    fenster.timer1Intervall = 600;
    DebugFensterVerborgen();
    // The 100 remembered in the first round must not be used again here.
    EXPECT_EQ(fenster.timer1Intervall, 600);
}

} // namespace
