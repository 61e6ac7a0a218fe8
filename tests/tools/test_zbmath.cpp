// The evaluation window on the polling cycle of a simulated sensor and of a demo type:
// maximum, minimum and count of the readings, the recording file with its header, one line
// a reading and its end line, the file's name, the questions and errors around it, and
// what only "Start" resets.
#include "Kataloge.h"
#include "SetzerFixture.h"

#include "DateTimeText.h"
#include "FileDialog.h"
#include "zbmath.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <csignal>

#include <sys/resource.h>

namespace kvx::test {
namespace {

// The clock is frozen here for each test, so the header in Kopf and the time in front of each
// value are fixed text. Changing it means changing Kopf and the pattern in Werte as well: the
// header carries whole seconds, a value line the milliseconds too.
const QDateTime Uhrzeit(QDate(2026, 3, 4), QTime(8, 15, 42, 125));
const QStringList Kopf = {QStringLiteral("KELVARO OEM VERSION"),
                          QStringLiteral("** Recorded:04.03.2026 08:15:42 **"),
                          QStringLiteral("*******************************")};
const QString Ende = QStringLiteral("------");

// Adds three things to the base fixture: the frozen clock, a save dialog answered from a queue of
// paths, and an empty folder "mess" below the current directory.
class Auswertungsfenster : public Setzer {
protected:
    void SetUp() override
    {
        Setzer::SetUp();
        platform::setClock(Uhrzeit);
        // Each request is noted first and then answered with the oldest queued path. With nothing
        // queued the null string comes back, which plays the user cancelling the dialog.
        platform::setFileDialogAnswerer([this](const platform::FileDialogRequest& r) {
            dateiDialoge.push_back(r);
            if (gewaehlt.empty())
                return QString();
            const QString n = gewaehlt.front();
            gewaehlt.pop_front();
            return n;
        });
        ordner = QDir::current().filePath(QStringLiteral("mess"));
        // Files left by an earlier run would bring up the overwrite question and spoil the checks
        // for an empty folder, so the folder is removed before it is made again.
        QDir(ordner).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ordner));
    }

    void TearDown() override
    {
        // The window goes while the base fixture still stands. The answerer holds a pointer to
        // this fixture, so it has to be taken out before the fixture dies.
        zbmathZuruecksetzen();
        platform::setFileDialogAnswerer({});
        platform::setClock(QDateTime());
        Setzer::TearDown();
    }

    // A CA8 whose target moves back and forth, polled every 100 ms, measuring on, the
    // window open.
    sim::SimSensor* Messend()
    {
        sim::SimSensor* s = Angeschlossen(QStringLiteral("CA8"));
        // The target has to move: a later check wants the minimum strictly below the maximum,
        // which a target standing still would fail.
        s->setDistanceMotion(3000, 9000, 500);
        form->Timer1->setInterval(100);
        form->MessenEin();
        Fenster();
        return s;
    }

    // Goes through the menu item as a user would, lets pending events run so the window is shown,
    // and returns whatever MathForm() holds then. Calling it a second time tests that the same
    // window comes back.
    TMathForm* Fenster()
    {
        form->MMath->trigger();
        QApplication::processEvents();
        return MathForm();
    }

    // "Aufzeichnen" with this path chosen in the save dialog.
    void Aufzeichnen(const QString& pfad)
    {
        // The path is queued before the click because the dialog is answered while click() runs.
        // Queued afterwards it would be too late, and the dialog would count as cancelled.
        gewaehlt.push_back(pfad);
        MathForm()->math_auf->click();
    }

    QString Pfad(const QString& name) const { return ordner + QLatin1Char('/') + name; }

    // A file that can't be opened gives a marker text, so it is told apart from an empty file and
    // a failed comparison shows the reason.
    static QByteArray Inhalt(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    static QStringList Zeilen(const QString& pfad)
    {
        // One closing CR LF is cut before splitting. Otherwise "a\r\n" would give "a" and an empty
        // string, and last() would never be the end line.
        QString text = QString::fromLatin1(Inhalt(pfad));
        if (text.endsWith(QStringLiteral("\r\n")))
            text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }

    // The distances of the value lines between header and end line.
    static std::vector<int> Werte(const QStringList& zeilen)
    {
        // Accepts the frozen time, one blank and digits up to the end of the line, nothing else.
        static const QRegularExpression zeile(QStringLiteral("^08:15:42\\.125 (\\d+)$"));
        std::vector<int> w;
        // The three header lines are skipped, and lines that don't match are passed over silently.
        // A header, "08:15:42.125 4711" and "------" give just 4711. A caller that must rule out
        // stray lines has to compare the number of lines as well.
        for (const QString& z : zeilen.mid(3)) {
            const auto m = zeile.match(z);
            if (m.hasMatch())
                w.push_back(m.captured(1).toInt());
        }
        return w;
    }

    static bool Lesungen(int n)
    {
        // The goal counts from the moment of the call: with 5 readings so far and n = 2 it waits
        // for 7. If they don't come within 10 seconds the result is false, so callers assert it.
        const int bis = Auswertung.AuswertungAnzahl + n;
        return WartenBis([bis] { return Auswertung.AuswertungAnzahl >= bis; }, 10000);
    }

    QString ordner;
    // Taken from the front, one path for each dialog, so a test queues them in the order the
    // dialogs will come.
    std::deque<QString> gewaehlt;
    std::vector<platform::FileDialogRequest> dateiDialoge;
};

TEST_F(Auswertungsfenster, TheRecordingNameCutsTheFileNameAtItsFirstDot)
{
    struct Fall {
        const char* name;
        QString gewaehlt;
        QString datei;
    };
    // The dot in the folder's name is the trap: cutting the whole path at its first dot would turn
    // "lauf.2026/LAUF1.DAT" into "lauf.txt".
    const QString punktOrdner = Pfad(QStringLiteral("lauf.2026"));
    ASSERT_TRUE(QDir().mkpath(punktOrdner));
    // Pure name building. "LAUF1.A.DAT" loses everything from the first dot on and becomes
    // "LAUF1.txt", not "LAUF1.A.txt". No file of these names exists yet, so the extension stays in
    // small letters.
    const Fall faelle[] = {
        {"a DOS path", QStringLiteral("C:\\MESS\\LAUF1.DAT"), QStringLiteral("C:\\MESS\\LAUF1.txt")},
        {"a path of this system", Pfad(QStringLiteral("LAUF1.DAT")), Pfad(QStringLiteral("LAUF1.txt"))},
        {"no extension", Pfad(QStringLiteral("LAUF1")), Pfad(QStringLiteral("LAUF1.txt"))},
        {"two dots", Pfad(QStringLiteral("LAUF1.A.DAT")), Pfad(QStringLiteral("LAUF1.txt"))},
        {"a folder with a dot", punktOrdner + QStringLiteral("/LAUF1.DAT"), punktOrdner + QStringLiteral("/LAUF1.txt")},
        {"a folder with a dot, a name without", punktOrdner + QStringLiteral("/LAUF1"),
         punktOrdner + QStringLiteral("/LAUF1.txt")},
        {"a name alone", QStringLiteral("LAUF1.DAT"), QStringLiteral("LAUF1.txt")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AufzeichnungsName(f.gewaehlt), f.datei) << f.name;

    // A file that exists under another case of its name is that file.
    Messend();
    // The chosen "LAUF2.DAT" leads to "LAUF2.txt", while "LAUF2.TXT" lies on disk. The question
    // and the recording must both use the name found on disk.
    QFile alt(Pfad(QStringLiteral("LAUF2.TXT")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.close();
    frage = platform::MsgAnswer::Yes;
    Aufzeichnen(Pfad(QStringLiteral("LAUF2.DAT")));
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_TRUE(boxen[0].text.startsWith(QStringLiteral("Bestehende Datei : ") + Pfad(QStringLiteral("LAUF2.TXT"))));
    EXPECT_EQ(Auswertung.AufzeichnungName, Pfad(QStringLiteral("LAUF2.TXT")));
    // Tells something only where the file system distinguishes upper and lower case: there a
    // second file could have appeared beside the first.
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("LAUF2.txt"))));
}

TEST_F(Auswertungsfenster, EveryReadingIsEvaluatedAndRecordedBetweenHeaderAndEndLine)
{
    Messend();
    TMathForm* m = MathForm();
    ASSERT_NE(m, nullptr);
    // Start comes before the recording, and nothing here waits for a reading between the two.
    // Counting and writing therefore begin together, which the comparison of lines with the count
    // further down relies on.
    m->math_start->click();
    Aufzeichnen(Pfad(QStringLiteral("LAUF1.DAT")));
    ASSERT_EQ(dateiDialoge.size(), 1u);
    EXPECT_EQ(dateiDialoge[0].mode, platform::FileDialog::Mode::Save);
    EXPECT_EQ(dateiDialoge[0].filter, QStringLiteral("Aufzeichnung | *.txt"));
    // The polling has to run on after the save dialog, or the wait for readings below would end in
    // its timeout.
    EXPECT_TRUE(form->Timer1->enabled());
    ASSERT_TRUE(Lesungen(4));

    // On disk at once: the header and every line of a reading so far.
    const QString datei = Pfad(QStringLiteral("LAUF1.txt"));
    const QStringList mitten = Zeilen(datei);
    EXPECT_EQ(mitten.mid(0, 3), Kopf);
    // Read while the recording is still open: lines held back in a buffer until "Stop" would be
    // missing here.
    EXPECT_GE(Werte(mitten).size(), 3u);
    EXPECT_NE(mitten.last(), Ende);

    // Called directly, and the flags and the file are checked without letting events run, so
    // everything has to be finished when the call returns.
    m->math_stopClick();
    EXPECT_FALSE(Auswertung.AuswertungLaeuft);
    EXPECT_FALSE(Auswertung.AufzeichnungOffen);
    // The raw bytes are checked too, because Zeilen drops the last CR LF and would hide that it is
    // missing.
    const QByteArray roh = Inhalt(datei);
    EXPECT_TRUE(roh.startsWith("KELVARO OEM VERSION\r\n** Recorded:"));
    EXPECT_TRUE(roh.endsWith("\r\n------\r\n"));
    const QStringList z = Zeilen(datei);
    const std::vector<int> w = Werte(z);
    // Header, one line a reading and nothing else, the end line.
    ASSERT_EQ(z.size(), static_cast<qsizetype>(w.size()) + 4);
    EXPECT_EQ(z.last(), Ende);
    ASSERT_EQ(static_cast<int>(w.size()), Auswertung.AuswertungAnzahl);
    // Maximum and minimum are worked out again from the file, independently of the running
    // evaluation. The two asserts above and the wait for 4 readings make sure the list is not
    // empty before its elements are dereferenced.
    EXPECT_EQ(*std::max_element(w.begin(), w.end()), Auswertung.AuswertungMax);
    EXPECT_EQ(*std::min_element(w.begin(), w.end()), Auswertung.AuswertungMin);
    EXPECT_LT(Auswertung.AuswertungMin, Auswertung.AuswertungMax);
    EXPECT_EQ(m->max_wert->text(), QString::number(Auswertung.AuswertungMax));
    EXPECT_EQ(m->min_wert->text(), QString::number(Auswertung.AuswertungMin));
    EXPECT_EQ(m->anz_wert->text(), QString::number(Auswertung.AuswertungAnzahl));

    // Nothing more after "Stop": neither counted nor written.
    const int anzahl = Auswertung.AuswertungAnzahl;
    // Four polling intervals of 100 ms, time enough for a reading that is still counted to show
    // up.
    Vergehen(400);
    EXPECT_EQ(Auswertung.AuswertungAnzahl, anzahl);
    EXPECT_EQ(Zeilen(datei), z);
}

TEST_F(Auswertungsfenster, OnlyStartBeginsTheEvaluationAnew)
{
    Messend();
    TMathForm* m = MathForm();
    m->math_start->click();
    ASSERT_TRUE(Lesungen(3));

    // The window activated again, by the window manager and by the menu item.
    QEvent aktiv(QEvent::WindowActivate);
    // Sent by hand, so the test doesn't depend on the window system delivering an activation.
    QApplication::sendEvent(m, &aktiv);
    // Another window takes the activation away, so that choosing the menu item afterwards has to
    // bring the evaluation window back to the front.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(Fenster(), m);
    QApplication::sendEvent(m, &aktiv);
    QApplication::processEvents();
    EXPECT_TRUE(Auswertung.AuswertungLaeuft);
    EXPECT_GE(Auswertung.AuswertungAnzahl, 3);
    // Keeping the old count is not enough, it also has to grow: an evaluation that was halted by
    // the activation would stop here.
    const int vorher = Auswertung.AuswertungAnzahl;
    ASSERT_TRUE(Lesungen(1));
    EXPECT_GT(Auswertung.AuswertungAnzahl, vorher);

    // Pressed while the evaluation is running. No events are processed before the checks, so no
    // poll can come in between and the count must be exactly 0.
    m->math_start->click();
    EXPECT_EQ(Auswertung.AuswertungAnzahl, 0);
    EXPECT_EQ(Auswertung.AuswertungMax, 0);
    EXPECT_EQ(m->anz_wert->text(), QStringLiteral("0"));
}

TEST_F(Auswertungsfenster, ANewRecordingClosesTheOpenOneWithItsEndLineFirst)
{
    struct Fall {
        const char* name;
        const char* zweite;
    };
    // In the second case both recordings go to "LAUF1.txt", so the file must end up holding the
    // second one alone.
    const Fall faelle[] = {{"into another file", "LAUF2.DAT"}, {"into the same file", "LAUF1.DAT"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Messend();
        // Files of the round before would raise the overwrite question at the first recording
        // already.
        QFile::remove(Pfad(QStringLiteral("LAUF1.txt")));
        QFile::remove(Pfad(QStringLiteral("LAUF2.txt")));
        Aufzeichnen(Pfad(QStringLiteral("LAUF1.DAT")));
        // "Start" is never pressed in this test: lines have to reach the file from the recording
        // alone.
        ASSERT_TRUE(WartenBis([&] { return Werte(Zeilen(Pfad(QStringLiteral("LAUF1.txt")))).size() >= 2; }, 10000));
        frage = platform::MsgAnswer::Yes;
        Aufzeichnen(Pfad(QLatin1String(f.zweite)));
        const QString neu = AufzeichnungsName(Pfad(QLatin1String(f.zweite)));
        EXPECT_EQ(Auswertung.AufzeichnungName, neu);
        ASSERT_TRUE(WartenBis([&] { return Werte(Zeilen(neu)).size() >= 2; }, 10000));
        MathForm()->math_stopClick();
        const QStringList z = Zeilen(neu);
        EXPECT_EQ(z.mid(0, 3), Kopf);
        EXPECT_EQ(z.last(), Ende);
        // One end line in all: had the second recording been appended to the first in the same
        // file, there would be two.
        EXPECT_EQ(z.count(Ende), 1);
        // With the same file chosen twice there is no older recording left to look at.
        if (neu != Pfad(QStringLiteral("LAUF1.txt"))) {
            const QStringList alt = Zeilen(Pfad(QStringLiteral("LAUF1.txt")));
            EXPECT_EQ(alt.mid(0, 3), Kopf);
            EXPECT_EQ(alt.last(), Ende);
            EXPECT_EQ(alt.count(Ende), 1);
        }
    }
}

TEST_F(Auswertungsfenster, AFileThatCannotBeCreatedOrWrittenIsReportedAndMeasuringGoesOn)
{
    struct Fall {
        const char* name;
        const char* gewaehlt;
        // Gets the path the program will really open, already ending in ".txt", and puts the
        // obstacle of the case there.
        std::function<void(const QString& datei)> vorbereiten;
        QString meldung; // %1 the file's path
        // The bytes the file system takes before it is full (0: no limit): the header
        // fails with 50, a line after some readings with 200.
        rlim_t voll = 0;
    };
    // The first two header lines take 21 and 36 bytes with their CR LF, 57 together, so a limit of
    // 50 breaks off inside the second. A limit of 200 leaves room for the header and a few value
    // lines of about 19 bytes.
    const Fall faelle[] = {
        {"a folder that does not exist", "fehlt/LAUF1.DAT", [](const QString&) {}, QStringLiteral("Open Error 3%1")},
        {"a folder of the file's name", "LAUF1.DAT", [](const QString& d) { QDir().mkpath(d); },
         QStringLiteral("Open Error 5%1")},
        {"a device of the file's name", "LAUF1.DAT",
         [](const QString& d) { QFile::link(QStringLiteral("/dev/null"), d); }, QStringLiteral("Open Error 5%1")},
        {"the disk full at the header", "LAUF1.DAT", [](const QString&) {}, QStringLiteral("Write Error 101 : %1"), 50},
        {"the disk full after some readings", "LAUF1.DAT", [](const QString&) {},
         QStringLiteral("Write Error 101 : %1"), 200},
    };
    // A write past the limit fails with EFBIG instead of ending the process.
    const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    // The limit holds for the whole process, so the old one is kept here and put back after each
    // case.
    rlimit grenzeVorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &grenzeVorher), 0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Messend();
        // Clears away the folder or the link the case before left under the file's name. Removing
        // a link doesn't touch its target.
        QDir(ordner).removeRecursively();
        QDir().mkpath(ordner);
        const QString datei = AufzeichnungsName(Pfad(QLatin1String(f.gewaehlt)));
        f.vorbereiten(datei);
        frage = platform::MsgAnswer::Yes;
        // The evaluation runs before the recording fails, so that the end of the case can show it
        // going on. Messages up to here are dropped.
        MathForm()->math_start->click();
        boxen.clear();
        if (f.voll) {
            rlimit grenze = grenzeVorher;
            // Only the soft limit is lowered. The hard limit stays, so an ordinary process may
            // raise the soft one again.
            grenze.rlim_cur = f.voll;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grenze), 0);
        }
        Aufzeichnen(Pfad(QLatin1String(f.gewaehlt)));
        // The result is not looked at here, because the check of AufzeichnungOffen below reports a
        // timeout. If the header failed already, the wait ends at once.
        if (f.voll)
            WartenBis([] { return !Auswertung.AufzeichnungOffen; }, 10000);
        // Lifted before the first check, since the limit would also cut short any other file the
        // process writes, such as a test log.
        setrlimit(RLIMIT_FSIZE, &grenzeVorher);
        QStringList meldungen;
        // An obstacle under the file's name may raise the overwrite question first. That box is
        // left out, and exactly one error has to remain.
        for (const auto& b : boxen)
            if (b.icon == platform::MsgIcon::Error)
                meldungen << b.text;
        EXPECT_EQ(meldungen, QStringList{f.meldung.arg(datei)});
        EXPECT_FALSE(Auswertung.AufzeichnungOffen);
        EXPECT_FALSE(Auswertung.AufzeichnungAktiv);
        EXPECT_TRUE(form->Timer1->enabled());
        // The readings go on being evaluated, and no second message comes with them.
        boxen.clear();
        ASSERT_TRUE(Lesungen(2));
        EXPECT_TRUE(boxen.empty());
        // "Stop" after a failed recording must not try to write the end line, which would bring
        // another message.
        MathForm()->math_stopClick();
        EXPECT_TRUE(boxen.empty());
    }
    std::signal(SIGXFSZ, signalVorher);
}

TEST_F(Auswertungsfenster, StopWithoutARecordingWritesNothingAndTwiceTheEndLineOnce)
{
    Messend();
    TMathForm* m = MathForm();
    m->math_stopClick();
    EXPECT_TRUE(QDir(ordner).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(boxen.empty());

    Aufzeichnen(Pfad(QStringLiteral("LAUF1.DAT")));
    m->math_stopClick();
    // The second "Stop" has to notice that the recording is closed already and leave the file
    // alone.
    m->math_stopClick();
    EXPECT_EQ(Zeilen(Pfad(QStringLiteral("LAUF1.txt"))).count(Ende), 1);
    EXPECT_TRUE(boxen.empty());
}

TEST_F(Auswertungsfenster, CancelOrNoLeavesNoFileAndThePollingOn)
{
    Messend();
    // Switched off by hand, so that finding it on afterwards proves that the cancelled path itself
    // starts the polling again.
    form->Timer1->setEnabled(false);
    MathForm()->math_auf->click(); // the dialog cancelled
    EXPECT_EQ(dateiDialoge.size(), 1u);
    EXPECT_TRUE(QDir(ordner).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_FALSE(Auswertung.AufzeichnungOffen);

    const QString datei = Pfad(QStringLiteral("LAUF1.txt"));
    QFile alt(datei);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    // Known content, to show afterwards that the file was neither emptied nor replaced.
    alt.write("alt\r\n");
    alt.close();
    form->Timer1->setEnabled(false);
    frage = platform::MsgAnswer::No;
    Aufzeichnen(Pfad(QStringLiteral("LAUF1.DAT")));
    // The question shows the path with the separators of the system, and a CR parts its two lines.
    ASSERT_EQ(BoxTexte(), QStringList{QStringLiteral("Bestehende Datei : ") + QDir::toNativeSeparators(datei)
                                      + QStringLiteral("\rSoll die Datei \u00fcberschrieben werden ?")});
    EXPECT_EQ(boxen[0].buttons, platform::MsgButtons::YesNo);
    // Opening the file for writing before the answer is known would have emptied it already.
    EXPECT_EQ(Inhalt(datei), QByteArray("alt\r\n"));
    EXPECT_TRUE(form->Timer1->enabled());
    EXPECT_FALSE(Auswertung.AufzeichnungOffen);
}

TEST_F(Auswertungsfenster, ClosingTheWindowEndsTheRecordingWithItsEndLine)
{
    Messend();
    Aufzeichnen(Pfad(QStringLiteral("LAUF1.DAT")));
    MathForm()->math_start->click();
    ASSERT_TRUE(Lesungen(2));
    MathForm()->close();
    // Deletion asked for with deleteLater() is not carried out by processEvents() at this level,
    // so those events are sent explicitly. Without that, MathForm() could still point to the
    // closed window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MathForm(), nullptr);
    EXPECT_FALSE(Auswertung.AufzeichnungOffen);
    EXPECT_FALSE(Auswertung.AuswertungLaeuft);
    const QStringList z = Zeilen(Pfad(QStringLiteral("LAUF1.txt")));
    EXPECT_EQ(z.last(), Ende);
    // Opened again: a fresh window with a fresh evaluation.
    TMathForm* m = Fenster();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->anz_wert->text(), QStringLiteral("0"));
    EXPECT_EQ(m->pos(), QPoint(0, 0));
}

TEST_F(Auswertungsfenster, OneWindowAtTheTopLeftWithItsTexts)
{
    Messend();
    TMathForm* m = MathForm();
    ASSERT_NE(m, nullptr);
    // Choosing the menu item again must return the window that is open, not make a second one.
    EXPECT_EQ(Fenster(), m);
    EXPECT_EQ(m->pos(), QPoint(0, 0));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Auswertung"));
    EXPECT_EQ(m->math_start->text(), QStringLiteral("Start"));
    EXPECT_EQ(m->math_auf->text(), QStringLiteral("Aufzeichnen"));
    EXPECT_EQ(m->math_stop->text(), QStringLiteral("Stop"));
    for (QLabel* l : {m->max_wert, m->min_wert, m->anz_wert}) {
        EXPECT_EQ(l->text(), QStringLiteral("0"));
        EXPECT_EQ(l->alignment(), Qt::AlignCenter);
        EXPECT_EQ(l->palette().color(QPalette::Window), QColor(Qt::white));
    }
    // Not modal: the main window goes on polling behind it.
    EXPECT_FALSE(m->isModal());
    EXPECT_TRUE(form->Timer1->enabled());
}

TEST_F(Auswertungsfenster, ADemoTypeIsEvaluatedAndRecordedToo)
{
    Neuanfang();
    Demo("DL7400");
    form->Timer1->setInterval(100);
    form->MessenEin();
    Fenster();
    MathForm()->math_start->click();
    // A name without a dot, so ".txt" is simply added.
    Aufzeichnen(Pfad(QStringLiteral("DEMO")));
    ASSERT_TRUE(Lesungen(3));
    MathForm()->math_stopClick();
    const std::vector<int> w = Werte(Zeilen(Pfad(QStringLiteral("DEMO.txt"))));
    EXPECT_EQ(static_cast<int>(w.size()), Auswertung.AuswertungAnzahl);
    // Equal values are allowed here, unlike with the moving simulated target: three demo readings
    // need not differ.
    EXPECT_LE(Auswertung.AuswertungMin, Auswertung.AuswertungMax);
    // The labels show 0 before the first reading. A minimum that really started from 0 would never
    // rise above it with positive distances, and this line would catch that.
    EXPECT_GT(Auswertung.AuswertungMin, 0);
}

// Each edition: the edition's texts, none cut off. KVX_SCREENS names a folder for a
// picture of each.
TEST_F(Auswertungsfenster, EveryEditionShowsItsTextsWhole)
{
    Messend();
    std::vector<const char*> sprachen = {"de"};
    for (const char* s : Sprachen)
        sprachen.push_back(s);
    for (const char* sprache : sprachen) {
        SCOPED_TRACE(sprache);
        // Reset before the language changes, so that Fenster() below opens the window under the
        // edition now being tested.
        zbmathZuruecksetzen();
        Sprache s(sprache);
        ASSERT_TRUE(s.ok());
        TMathForm* m = Fenster();
        ASSERT_NE(m, nullptr);
        // Checks both directions: German must have this text, and an edition still showing it was
        // not translated.
        EXPECT_EQ(m->math_auf->text() == QStringLiteral("Aufzeichnen"), QLatin1String(sprache) == QLatin1String("de"));
        const QRect innen(QPoint(0, 0), m->size());
        for (QLabel* l : {m->max_txt, m->min_txt, m->anz_txt}) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
            // The caption must end before the column of values begins, or a long translation would
            // run into the numbers.
            EXPECT_LE(l->x() + l->width(), m->max_wert->x());
        }
        for (QPushButton* b : {m->math_start, m->math_auf, m->math_stop}) {
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            EXPECT_TRUE(innen.contains(b->geometry()));
        }
        EXPECT_FALSE(m->math_start->geometry().intersects(m->math_auf->geometry()));
        EXPECT_FALSE(m->math_auf->geometry().intersects(m->math_stop->geometry()));
        const QByteArray bilder = qgetenv("KVX_SCREENS");
        if (!bilder.isEmpty())
            m->grab().save(QStringLiteral("%1/math_%2.png").arg(QString::fromLocal8Bit(bilder), QLatin1String(sprache)));
    }
}

} // namespace
} // namespace kvx::test
