// The transaction log: file lines into "kvxdebug.txt" (Windows-1252, CR LF, time-stamped
// frame lines) and memo lines for the debug window.
#include "Zbdebug.h"

#include "AnsiText.h"
#include "DateTimeText.h"
#include "Dienstfenster.h"
#include "DosPath.h"
#include "Hauptfenster.h"
#include "ProgramExit.h"
#include "Programmzustand.h"
#include "Zbalert.h"
#include "kvxRS232.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvx {

DebugZustand Protokoll;

namespace {

bool g_exitCleanupAdded = false;

void DateiSchliessen()
{
    if (Protokoll.DebugDatei >= 0) {
        ::close(Protokoll.DebugDatei);
        Protokoll.DebugDatei = -1;
    }
}

// One line into the open log file. Each line is handed to the system at once, so it is
// kept when the program ends at once. A write that fails (a full disk) loses the line and
// nothing else.
void DateiZeile(const QString& text)
{
    if (Protokoll.DebugDatei < 0)
        return;
    const QByteArray bytes = platform::ansiLines(QStringList{text});
    const char* p = bytes.constData();
    qsizetype rest = bytes.size();
    while (rest > 0) {
        const ssize_t n = ::write(Protokoll.DebugDatei, p, static_cast<size_t>(rest));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        p += n;
        rest -= n;
    }
}

// Register names of the pairs 0 to 24, padded to 5 except REF.
const std::array<const char*, 25> RegisterNamen{
    "BT   ", "SE   ", "SA   ", "EZ   ", "EB   ", "SI   ", "NB   ", "TZ/SK", "EI/VE",
    "EM/SZ", "ES   ", "AA   ", "GA/KA", "VS/OP", "SH/FM", "LT   ", "OA/UK", "AE   ",
    "FR/MW", "OE/PR", "REF",   "MT/TH", "TL/F1", "F2/F3", "TE/F4"};

QString Mnemonik16(std::uint16_t Befehl)
{
    return Befehl > 0xFF ? QStringLiteral("????") : BefehlsMnemonik(static_cast<std::uint8_t>(Befehl));
}

} // namespace

void DebugDateiOeffnen()
{
    Timer1Schalten(false);

    DateiSchliessen();
    const QString Pfad = platform::findCaseBlind(QString(), QStringLiteral("kvxdebug.txt"));
    // Only a regular file takes the log: a FIFO of that name would hold the program in the
    // open until some reader came, a device would get the lines. The open does not wait.
    int fd = ::open(QFile::encodeName(Pfad).constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0
                    || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)) {
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        const int Ergebnis = platform::dosErrorNumber(platform::FileResult::OpenFailed, Pfad, true);
        Meldung(QCoreApplication::translate("DebugDateiOeffnen", "Open Error Debug File%1 : kvxdebug.txt")
                    .arg(Ergebnis),
                1, 4);
        return;
    }
    Protokoll.DebugDatei = fd;
    if (!g_exitCleanupAdded) {
        platform::addExitCleanup(DateiSchliessen);
        g_exitCleanupAdded = true;
    }
    DateiZeile(platform::shortDateNow());
    DateiZeile(QStringLiteral("---------- Debug File open --------------"));
}

void TelegrammProtokollieren(std::uint16_t Befehl, std::uint16_t Daten1, std::uint16_t Daten2,
                             std::uint16_t Status, const QString& Richtung)
{
    // With the window hidden no text is built at all.
    if (!Zustand.DebugModus)
        return;
    const QString Mn = Mnemonik16(Befehl);
    const QString C = HexText(Befehl);
    const QString D1 = HexText(Daten1);
    const QString D2 = HexText(Daten2);
    const QString St = QString::number(Status);
    DebugMemoZeile(Mn + QLatin1Char(' ') + Richtung + QLatin1Char(':') + C + QLatin1Char(' ') + D1
                   + QLatin1Char(' ') + D2 + QStringLiteral("->") + St);
    DebugZeileSchreiben(platform::timeNow(), Mn, Richtung, C, D1 + QLatin1Char(' ') + D2, St);
}

void DebugZeileSchreiben(const QString& Zeit, const QString& Mnemonik, const QString& Richtung,
                         const QString& C, const QString& D1D2, const QString& St)
{
    if (Protokoll.DebugDatei < 0)
        return;
    DateiZeile(Zeit + QLatin1Char(':') + Mnemonik + QLatin1Char(' ') + Richtung + QLatin1Char(' ')
               + C + QLatin1Char(':') + D1D2 + QLatin1Char(' ') + St);
}

void ProtokollZeile(const QString& text)
{
    if (Zustand.DebugModus)
        DateiZeile(text);
}

void ProtokollZeileImmer(const QString& text)
{
    DateiZeile(text);
}

void DebugMemoZeile(const QString& text)
{
    if (Dienstfenster* d = DienstfensterHolen())
        d->DebugMemoZeile(text);
}

void DebugFensterGezeigt()
{
    Zustand.DebugModus = 1;
    if (Hauptfenster* h = HauptfensterHolen()) {
        Protokoll.DebugTimerIntervall = static_cast<std::uint16_t>(h->AbfrageIntervall());
        Protokoll.IntervallGemerkt = true;
    } else {
        Protokoll.IntervallGemerkt = false;
    }
}

void DebugFensterVerborgen()
{
    // Whatever a type identification gave Timer1 meanwhile, it gets back the interval it
    // had when the window was shown.
    if (Protokoll.IntervallGemerkt) {
        Timer1IntervallSetzen(Protokoll.DebugTimerIntervall);
        Protokoll.IntervallGemerkt = false;
    }
    Zustand.DebugModus = 0;
}

QString BefehlsMnemonik(std::uint8_t Befehl)
{
    if (Befehl == BefehlFehler)
        return QStringLiteral("Fehler");
    if (Befehl < BefehlLesenLetzter || Befehl > BefehlFehler)
        return QStringLiteral("????");
    static const std::array<const char*, 4> Gruppe{"ll", "ls", "sl", "ss"};
    const int r = Befehl & 0x1F;
    if (r > 24)
        return QStringLiteral("????"); // 0x59..0x5F and the like, 0x9F among them
    return QLatin1String(Gruppe[static_cast<size_t>((Befehl - BefehlLesenLetzter) >> 5)])
           + QLatin1String(RegisterNamen[static_cast<size_t>(r)]);
}

void ZbdebugZuruecksetzen()
{
    DateiSchliessen();
    Protokoll = DebugZustand{};
}

} // namespace kvx
