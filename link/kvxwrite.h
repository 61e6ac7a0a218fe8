// Programming the sensor: the write table of each family built from the register image,
// the sequence that sends it frame by frame on the main form's send timer, the read-back
// check against the values meant to be written, and the single write of TE/F4 for the
// alignment aid. Serves every setter, toggle and tool window that changes a setting, and
// the main form's send-timer handler.
#pragma once

#include <array>
#include <cstdint>

namespace kvx {

// The frames of one programming. Every array is indexed by the register pair it writes,
// 1 to 24 (index 0 and 25 are never used); entry 3, the measured distance, is never
// filled and never sent.
struct Schreibtabelle {
    std::array<std::uint8_t, 26> Befehl{};   // 0xA0 + pair, the last entry 0x80 + pair
    std::array<std::uint8_t, 26> HighByte{}; // data byte 1
    std::array<std::uint8_t, 26> LowByte{};  // data byte 2
    // Taken when the table is built and checked before each entry goes out.
    std::array<std::uint8_t, 26> BefehlKopie{};
    std::array<std::uint8_t, 26> HighByteKopie{};
    std::array<std::uint8_t, 26> LowByteKopie{};
    std::uint16_t SendeIndex = 0; // entry to send next
    std::uint16_t EndeIndex = 0;  // 17 (family S), 20 (A), 25 (N)
    // From the first frame of RegisterSchreiben to the step that ends the sequence; a send
    // step outside a sequence does nothing.
    bool SequenzLaeuft = false;
};
extern Schreibtabelle Tabelle;

// The values the last programming meant to write, one member per register of the image
// except EZ, of the same widths. The register editor uses the members for its own checks
// between programmings.
struct SollRegister {
    std::uint16_t SE = 0, SA = 0, EB = 0, NB = 0, SI = 0, TZ = 0, EI = 0, EM = 0, ES = 0;
    std::uint16_t VE = 0, SH = 0, LT = 0, KV = 0, KI = 0, OP = 0, KT = 0, UK = 0, FM = 0;
    std::uint16_t SZ = 0, AA = 0, AE = 0, MW = 0, OA = 0, OE = 0, PR = 0;
    std::uint8_t FR = 0;
    std::uint16_t VS = 0, GA = 0, KA = 0, SK = 0, BT = 0, REF = 0, MT = 0, TH = 0, TL = 0;
    std::uint16_t F1 = 0, F2 = 0, F3 = 0, F4 = 0, TE = 0;
};
extern SollRegister Soll;

// Starts programming the whole image (the caller has stored its new values there): sets
// the transfer lock, switches Timer1 off, shows "Wert wird programmiert !", builds the
// family's table, sends its first entry and starts SendeTimer at 1000 ms. With no known
// family nothing is sent and the lock is released again.
void RegisterSchreiben();

// One tick of SendeTimer; the main form's tick handler calls it and, after the last,
// SendeSperreFreigeben. SendeTimer is off on return. true: an entry went out, switch SendeTimer on again
// (its interval is now 50 ms). false: the sequence is over, read back, checked and any
// difference reported; the handler releases the transfer lock and starts Timer1.
bool RegisterSenden();

// Ends the transfer of the programming sequence: clears the lock that RegisterSchreiben
// set. The send timer's handler calls it after the step that ends the sequence; the demo
// check calls it itself. Nothing when no sequence holds the lock.
void SendeSperreFreigeben();

// The table builders of families S, A and N: table, expected values, SendeIndex 1,
// EndeIndex and the copies of entries 1 to EndeIndex - 1.
void SetupTypS();
void SetupAnalog();
void SetupNeu();

// The read-back checks of families S, A and N: 0 when the sensor holds what was meant,
// else the number of the register that differs (the last in the order of comparison), or
// the command byte of a read-back transaction that failed. In demo mode they end the
// transfer themselves and give 0.
std::uint16_t PruefeTypS();
std::uint16_t PruefeAnalog();
std::uint16_t PruefeNeu();

// Writes pair 24 (TE/F4) alone and reads it back, for the alignment aid; its callers hold
// the transfer lock. A value the sensor did not take, or could not be read back, is
// reported, and the image keeps what was sent. Nothing in demo mode.
void TEF4Programmieren();

// Back to the state at program start (tests).
void kvxwriteZuruecksetzen();

} // namespace kvx
