// The serial link to the interface box: opening the port with its fixed settings,
// flushing it, sending one 4-byte frame, and the request/answer transaction that every
// register read goes through, with its status numbers 0 to 5. Also the two hexadecimal
// helpers of the log, the error reports and the register editor.
#pragma once

#include "SerialPort.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kvx {

// Transaction status numbers.
enum : std::uint8_t {
    StatusOK = 0,
    StatusPruefsumme = 1,     // check byte wrong
    StatusTimeout = 2,        // no complete answer within the poll budget
    StatusFalscherTyp = 3,    // error answer with data 2 = 0x80, or a register-0 answer with 0x80
    StatusSensorFehlt = 4,    // error answer with data 2 above 0x80
    StatusSynchron = 5,       // the answer's command matches neither the request nor request - 0x20
};

// Command groups of the command byte (plus the register pair 0..24).
enum : std::uint8_t {
    BefehlLesenLetzter = 0x40,
    BefehlLesenWeiter = 0x60,
    BefehlSchreibenLetzter = 0x80,
    BefehlSchreibenWeiter = 0xA0,
    BefehlInterface = 0x9F,
    BefehlFehler = 0xC0,
};

using Telegramm = std::array<std::uint8_t, 4>;

// The four shared byte cells every register transaction passes through. They keep
// their contents between transactions.
struct Transaktion {
    std::uint8_t BefehlByte = 0;
    std::uint8_t DatenByte1 = 0;
    std::uint8_t DatenByte2 = 0;
    std::uint8_t Fehlerstatus = 0;
};
extern Transaktion TA;

// The link state.
struct ComZustand {
    std::int16_t ComId = -1;
    platform::CommSettings Einstellungen; // built from "COMn:9600,n,8,2"
    int EmpfangsPuffer = 400;
    int SendePuffer = 400;
    int EmpfangWartend = 0; // bytes in the receive queue as last queried
    int SendenWartend = 0;  // bytes in the transmit queue as last queried
    int TimeoutZaehler = 2000;
    int Geschrieben = 0; // bytes of the last frame the port took (4: all of it)
    Telegramm LetzterSendeRahmen{};
    Telegramm LetzterEmpfangsRahmen{};
    std::uint8_t ComOffen = 0;
    std::uint8_t VerbindungOK = 0;
    std::uint8_t TypLesenFehler = 0;
};
extern ComZustand Com;

// Opens COM1..COM4 at 9600 baud, no parity, 8 data bits, 2 stop bits; negative when the
// port is not usable (after its own "OPEN Error : " message for already open, not ready
// and locked). In special mode it also creates the log file. Nothing in demo mode.
std::int16_t ComOeffnen(std::int16_t Nr);
// Empties both queues; the result of emptying the receive queue.
std::int16_t ComLeeren();
// One frame out, no answer read. With the exit question open it closes the port and ends
// the program instead.
void BefehlSenden(std::uint8_t Befehl, std::uint8_t Daten1, std::uint8_t Daten2);
// One request/answer transaction: Status 0 to 5; unless it is 2 the other three cells
// hold the answer. Never retries. Leaves every cell alone in demo mode. A request the port
// did not take whole, or a line that is gone while the answer is awaited, can bring no
// answer: status 2 at once, without waiting out the poll budget.
void WertVonDUXOHolen(std::uint8_t& Befehl, std::uint8_t& Daten1, std::uint8_t& Daten2,
                      std::uint8_t& Status);
// Closes the open port (the callers' close on ComId); ComId is -1 afterwards.
void ComSchliessen();

// Upper-case hex, 2 digits up to 255, else 4.
QString HexText(std::uint16_t Wert);
// Hex text to a word; upper-cases the caller's text. No character is rejected.
std::uint16_t HexWert(QString& Text);

// Back to the state at program start, the port closed (tests).
void kvxRS232Zuruecksetzen();

} // namespace kvx
