// The serial link to the interface box: opening the port with its fixed settings,
// flushing it, sending one 4-byte frame, and the request/answer transaction that every
// register read goes through, with its status numbers 0 to 5. Also the two hexadecimal
// helpers of the log, the error reports and the register editor.
#pragma once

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
    int EmpfangsPuffer = 400;
    int SendePuffer = 400;
    int EmpfangWartend = 0; // bytes in the receive queue as last queried
    int SendenWartend = 0;  // bytes in the transmit queue as last queried
    int TimeoutZaehler = 2000;
    Telegramm LetzterSendeRahmen{};
    Telegramm LetzterEmpfangsRahmen{};
    std::uint8_t ComOffen = 0;
    std::uint8_t VerbindungOK = 0;
    std::uint8_t TypLesenFehler = 0;
};
extern ComZustand Com;

std::int16_t ComOeffnen(std::int16_t Nr);
std::int16_t ComLeeren();
void BefehlSenden(std::uint8_t Befehl, std::uint8_t Daten1, std::uint8_t Daten2);
void WertVonDUXOHolen(std::uint8_t& Befehl, std::uint8_t& Daten1, std::uint8_t& Daten2,
                      std::uint8_t& Status);
// Closes the open port (the callers' close on ComId).
void ComSchliessen();

QString HexText(std::uint16_t Wert);
std::uint16_t HexWert(QString& Text);

// Back to the state at program start, the port closed (tests).
void kvxRS232Zuruecksetzen();

} // namespace kvx
