// The serial link to the interface box: port opening, flushing, one frame out and the
// request/answer transaction every register read of the program goes through. The
// register readers, the type identification, the programming sequence and the polling
// cycle build on these; nothing above them touches the port except to close it.
#include "kvxRS232.h"

#include "AnsiText.h"
#include "Dienstfenster.h"
#include "ProgramExit.h"
#include "Programmzustand.h"
#include "SerialPort.h"
#include "Zbalert.h"
#include "Zbdebug.h"

#include <QCoreApplication>

#include <algorithm>

namespace kvx {

Transaktion TA;
ComZustand Com;

namespace {

bool g_exitCleanupAdded = false;

// GetCommError: refreshes the port status record. Negative when the line is gone (the
// record then says nothing is waiting).
int PortStatusAbfragen()
{
    platform::CommStatus status;
    const int Ergebnis = platform::getCommError(Com.ComId, &status);
    Com.EmpfangWartend = status.inQueue;
    Com.SendenWartend = status.outQueue;
    return Ergebnis;
}

} // namespace

std::int16_t ComOeffnen(std::int16_t Nr)
{
    // Nothing is opened for a demo type; every port routine is a no-op then, so the
    // port counts as usable.
    if (Zustand.DemoModus)
        return 0;

    Com.EmpfangsPuffer = 400;
    Com.SendePuffer = 400;
    // Only COM1 to COM4 exist for the program. Another number must not report the
    // settings of a port opened earlier as a new success.
    if (Nr < 1 || Nr > 4)
        return platform::IE_BADID;
    // A port still open from an earlier opening (the automatic search, a second connection)
    // would otherwise be left open without a handle, holding its device until the end.
    ComSchliessen();

    const QString Name = QStringLiteral("COM") + QString::number(Nr);
    Com.ComId = static_cast<std::int16_t>(
        platform::openComm(Name + QLatin1Char(':'), Com.EmpfangsPuffer, Com.SendePuffer));
    platform::buildCommSettings(Name + QStringLiteral(":9600,n,8,2"), Com.Einstellungen);

    if (!g_exitCleanupAdded) {
        // At an immediate end the port goes too, so that its lock file does not outlive us.
        platform::addExitCleanup([] { ComSchliessen(); });
        g_exitCleanupAdded = true;
    }

    switch (Com.ComId) {
    case platform::IE_OPEN:
        Meldung(QCoreApplication::translate("ComOeffnen", "OPEN Error : %1 already open !").arg(Name), 1, 4);
        return -1;
    case platform::IE_NOPEN:
        Meldung(QCoreApplication::translate("ComOeffnen", "OPEN Error : %1 not ready !").arg(Name), 1, 4);
        return -1;
    case platform::IE_HARDWARE:
        Meldung(QCoreApplication::translate("ComOeffnen", "OPEN Error : %1 is locked ! ").arg(Name), 1, 4);
        return -1;
    default: break;
    }

    const int Ergebnis = platform::setCommState(Com.ComId, Com.Einstellungen);
    if (Zustand.SpezialModus)
        DebugDateiOeffnen();
    return static_cast<std::int16_t>(Ergebnis);
}

std::int16_t ComLeeren()
{
    platform::flushComm(Com.ComId, platform::CommTransmitQueue);
    return static_cast<std::int16_t>(platform::flushComm(Com.ComId, platform::CommReceiveQueue));
}

void BefehlSenden(std::uint8_t Befehl, std::uint8_t Daten1, std::uint8_t Daten2)
{
    Com.Geschrieben = 0;
    // The exit question is open: a frame about to go out ends the program instead.
    if (Zustand.ProgrammEnde) {
        ComSchliessen();
        platform::endProgramNow(0);
        return;
    }
    if (Zustand.DemoModus)
        return;

    ComLeeren();
    const Telegramm Rahmen{Befehl, Daten1, Daten2,
                           static_cast<std::uint8_t>(Befehl ^ Daten1 ^ Daten2)};
    Com.LetzterSendeRahmen = Rahmen;
    PortStatusAbfragen();
    const int Geschrieben =
        platform::writeComm(Com.ComId, reinterpret_cast<const char*>(Rahmen.data()), 4);
    Com.Geschrieben = std::max(Geschrieben, 0);
    TelegrammProtokollieren(Befehl, Daten1, Daten2, static_cast<std::uint16_t>(Com.Geschrieben),
                            QStringLiteral("S"));
}

void WertVonDUXOHolen(std::uint8_t& Befehl, std::uint8_t& Daten1, std::uint8_t& Daten2,
                      std::uint8_t& Status)
{
    if (Zustand.DemoModus)
        return;

    const std::uint8_t Gesendet = Befehl;
    const QString BefehlHex = HexText(Gesendet);
    ProtokollZeile(QStringLiteral("kvxRS232: >> WertVonDUXOHolen : Befehl :") + BefehlHex);

    ComLeeren();
    BefehlSenden(Gesendet, 0, 0);

    // A request that did not go out whole gets no answer: it is not waited for.
    bool KeineAntwort = Com.Geschrieben < 4;
    int Polls = 0;
    int Anzahl = Com.EmpfangWartend;
    if (!KeineAntwort) {
        Warte(10);
        // The count starts from the status taken just before the frame went out.
        Anzahl = Com.EmpfangWartend;
        while (Polls < Com.TimeoutZaehler && Anzahl < 4) {
            Warte(1);
            ++Polls;
            // A line that is gone brings nothing more.
            if (PortStatusAbfragen() < 0) {
                KeineAntwort = true;
                break;
            }
            Anzahl = Com.EmpfangWartend;
        }
    }

    std::uint8_t r[4] = {0, 0, 0, 0};
    int Gelesen = 0;
    // An answer completed only during the last poll still counts as a time-out.
    if (!KeineAntwort && Polls < Com.TimeoutZaehler) {
        Gelesen = platform::readComm(Com.ComId, reinterpret_cast<char*>(r), 4);
        PortStatusAbfragen();
    }
    if (Gelesen < 4) {
        ProtokollZeile(QStringLiteral("kvxRS232: >> WertVonDUXOHolen : TimeOut bei :") + BefehlHex);
        Status = StatusTimeout;
        const int Wartend = Gelesen > 0 ? Gelesen : Anzahl;
        Com.LetzterEmpfangsRahmen = {Gesendet, static_cast<std::uint8_t>(Wartend & 0xFF), 0, 0};
        return;
    }
    Com.LetzterEmpfangsRahmen = {r[0], r[1], r[2], r[3]};

    // Each later rule overrides the earlier ones. The interface may answer a 0x60 + r
    // request in its last-read form 0x40 + r.
    Status = (r[0] == Gesendet || static_cast<std::uint8_t>(r[0] + 0x20) == Gesendet)
                 ? StatusOK
                 : StatusSynchron;
    ProtokollZeile(QStringLiteral("kvxRS232: >> WertVonDUXOHolen : Sendebefehl :") + BefehlHex);
    if ((r[0] ^ r[1] ^ r[2]) != r[3])
        Status = StatusPruefsumme;
    if (r[0] == BefehlFehler) {
        if (r[2] == 0x80)
            Status = StatusFalscherTyp;
        else if (r[2] > 0x80)
            Status = StatusSensorFehlt;
    }
    // A register-0 answer with data 2 = 0x80 is how the interface says no sensor of a
    // known type is behind it.
    if ((r[0] == BefehlLesenLetzter || r[0] == BefehlLesenWeiter) && r[2] == 0x80)
        Status = StatusFalscherTyp;

    Befehl = r[0];
    Daten1 = r[1];
    Daten2 = r[2];
    TelegrammProtokollieren(r[0], r[1], r[2], Status, QStringLiteral("E"));

    if (Status == StatusSynchron && Zustand.SpezialModus) {
        platform::MessageBoxRequest box;
        box.caption = QCoreApplication::translate("WertVonDUXOHolen", "Information");
        box.text = QCoreApplication::translate("WertVonDUXOHolen", "Fehler 5 Gesendet:") + BefehlHex
                   + QStringLiteral("\r")
                   + QStringLiteral("r0:") + HexText(r[0]) + QStringLiteral("   r1:") + HexText(r[1])
                   + QStringLiteral("\r") + QStringLiteral("r2:") + HexText(r[2])
                   + QStringLiteral("   r3:") + HexText(r[3]);
        box.icon = platform::MsgIcon::Information;
        box.buttons = platform::MsgButtons::Ok;
        BoxZeigen(box);
        ProtokollZeileImmer(QStringLiteral("fehler5 gesendet ") + BefehlHex + QStringLiteral(" >")
                            + QStringLiteral("r0:") + HexText(r[0]) + QStringLiteral(" r1:")
                            + HexText(r[1]) + QStringLiteral(" r2:") + HexText(r[2])
                            + QStringLiteral(" r3:") + HexText(r[3]));
    }
}

void ComSchliessen()
{
    if (Com.ComId >= 0)
        platform::closeComm(Com.ComId);
    // A stale handle must not close a port opened later under the same number.
    Com.ComId = -1;
}

QString HexText(std::uint16_t Wert)
{
    return QString::number(Wert, 16).toUpper().rightJustified(Wert <= 255 ? 2 : 4, QLatin1Char('0'));
}

std::uint16_t HexWert(QString& Text)
{
    // Only a to z change case, as in the DOS upper-case conversion; the length stays.
    for (QChar& c : Text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 0x20);
    }
    // No character is rejected: the digit is taken in 8-bit arithmetic from the
    // character code, so "G" counts 16 and a blank 240.
    std::uint16_t Wert = 0;
    for (const char ch : platform::toAnsi(Text)) {
        const auto code = static_cast<std::uint8_t>(ch);
        const std::uint8_t Ziffer = code < ':' ? static_cast<std::uint8_t>(code - 48)
                                               : static_cast<std::uint8_t>(code - 55);
        Wert = static_cast<std::uint16_t>(Wert * 16 + Ziffer);
    }
    return Wert;
}

void kvxRS232Zuruecksetzen()
{
    platform::closeAllComm();
    TA = Transaktion{};
    Com = ComZustand{};
}

} // namespace kvx
