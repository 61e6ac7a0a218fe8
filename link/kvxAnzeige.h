// The display values and option flags: what the main window shows and edits, computed
// from the register image in millimetres, percent, hertz and one byte per option bit,
// one conversion per sensor family. Serves the read-all routines, the main display
// build, the data-set and demo routines, the setters and the tool windows.
#pragma once

#include "Numeric.h"

#include <QString>

#include <cstdint>

namespace kvx {

// The settings in display units, millimetres unless stated.
struct AnzeigeWerte {
    std::uint16_t SEWert = 0;          // end of the switching range
    std::uint16_t SAWert = 0;          // start of the switching range
    std::uint16_t BereichEndeMM = 0;   // end of the detection range
    std::uint16_t BereichAnfangMM = 0; // blind zone: added to every converted distance
    std::int32_t Taktzeit = 0;         // measuring cycle time in time units
    std::uint16_t HYWert = 0;          // switching hysteresis; 0 = level software mode
    std::uint16_t HYSminWert = 0;      // hysteresis for Smin of the level sensors
    std::uint16_t AAWert = 0;          // start of the analogue range
    std::uint16_t AEWert = 0;          // end of the analogue range
    std::uint16_t MWWert = 0;          // mean-value count (copy of MW)
    std::uint16_t MWRedWert = 0;       // reduced mean-value count last entered (its dialog)
    std::uint16_t MuxAdresse = 0;      // multiplex address (PR bits 4 to 7)
    std::uint16_t MuxAnzahl = 0;       // multiplexed sensors minus 1 (PR bits 0 to 3)
    std::uint16_t Daempfung = 0;       // receiver damping level 0 to 8
    std::uint16_t PwmAnfangWert = 0;   // start of the PWM range (AA)
    std::uint16_t PwmEndeWert = 0;     // end of the PWM range (AE)
    std::uint16_t PwmSAWert = 0;       // "minPWM" distance (SA)
    std::uint16_t PwmSEWert = 0;       // "maxPWM" distance (SE)
    std::uint16_t PwmFrequenz = 0;     // Hz
    std::uint16_t PwmMinProzent = 0;   // smallest PWM duty in percent
    std::uint16_t PwmMaxProzent = 0;   // largest PWM duty in percent
};
extern AnzeigeWerte Anzeige;

// The values last written into the edit fields SAedit, SEedit, AAedit, AEedit; the
// polling cycle rewrites a field only when its value differs from these.
struct LetzteAnzeigeWerte {
    std::uint16_t LetzterSAWert = 0;
    std::uint16_t LetzterSEWert = 0;
    std::uint16_t LetzterAAWert = 0;
    std::uint16_t LetzterAEWert = 0;
};
extern LetzteAnzeigeWerte Letzte;

// The cycle-time model of families A and N: its fixed part, and whether Taktzeit holds
// correction A (temperature compensation off) and correction B (switching points and
// analogue range programmable, compensation off). The conversions derive the flags from
// the options; the function mask sets and clears them with the corrections it makes.
struct TaktWerte {
    Real Taktzuschlag = 0.0L; // 9000 with FM bit 1 set, else 16500
    std::uint8_t TaktKorrekturA = 0;
    std::uint8_t TaktKorrekturB = 0;
};
extern TaktWerte Takt;

// One byte per option bit (0 or 1), except Funktionsmodus (0 to 3).
struct Optionsflags {
    std::uint8_t FunktionsmaskeBit7 = 0;         // FM bit 7, carried back unchanged
    std::uint8_t Strom4bis20mA = 0;              // FM bit 6: 4..20 mA (0: 0..20 mA)
    std::uint8_t SchaltfrequenzSchnell = 0;      // FM bit 5
    std::uint8_t KennlinieFallend = 0;           // FM bit 4: falling characteristic
    std::uint8_t AnalogProgrammierbar = 0;       // FM bit 3 (0: set by potentiometer)
    std::uint8_t AusgangGespeichert = 0;         // FM bit 2: latched output
    std::uint8_t SchaltpunkteProgrammierbar = 0; // FM bit 1 (0: set by potentiometer)
    std::uint8_t Schliesser = 0;                 // FM bit 0: normally open
    std::uint8_t PotiEinstellfehler = 0;         // FR bit 6
    std::uint8_t SperrZustand = 0;               // FR bit 1
    std::uint8_t SchaltZustand = 0;              // FR bit 0
    std::uint8_t ZweiSchaltausgaenge = 0;        // GA bit 6
    std::uint8_t HystereseErweitert = 0;         // GA bit 5 (HystFaktor 16, else 3)
    std::uint16_t Funktionsmodus = 0;            // GA bits 3, 4: 0 receiver only,
                                                 // 1 transmitter/receiver, 2 locked,
                                                 // 3 transmitter only
    std::uint8_t AnalogAusgangGewaehlt = 0;      // GA bit 2, types other than SK 56, 57
    std::uint8_t PWMAusgangGewaehlt = 0;         // GA bit 2, types SK 56 and 57
    std::uint8_t Spannungsausgang = 0;           // GA bit 1: 0..10 V (0: current)
    std::uint8_t Temperaturkompensation = 0;     // GA bit 0
    std::uint8_t AusgangsfrequenzNiedrig = 0;    // KA bit 0
};
extern Optionsflags Optionen;

// The conversions of the register image into display values and option flags, one per
// family; the caller chooses by SensorFamilie (the demo types always take the N one).
void WerteUmrechnenS();
void WerteUmrechnenA();
void WerteUmrechnenN();

// Millimetres per step of the sound travel time that the distance registers count
// (before the type's Zeitfaktor).
constexpr Real MmProSchritt = 0.172L;

// Bit n of a register as an option flag, 0 or 1.
inline std::uint8_t Bit(std::uint16_t wert, int bit)
{
    return static_cast<std::uint8_t>((wert >> bit) & 1u);
}

// D(R) of families A and N: a 12-bit fraction R of the detection range in millimetres
// above the blind zone, with the type's Zeitfaktor.
std::uint16_t DistanzAusRegister(std::uint16_t R);
// The same for family S: an 8-bit fraction R (full scale 255), without Zeitfaktor.
std::uint16_t DistanzAusRegister8(std::uint16_t R);

// PwmFrequenz, PwmMinProzent and PwmMaxProzent from the PWM registers F1 to F4, OA and
// UK: what the sensor's PWM output really runs.
void PwmZeitwerteUmrechnen();
// The PWM frequency in Hz of period register P (P + 1 ticks of 1.25 us), before it is
// kept as a 16-bit word.
std::int64_t PwmFrequenzAusPeriode(std::uint16_t P);

// Frequenzfaktor of a type with a frequency output, from its SK and
// AusgangsfrequenzNiedrig; other types keep theirs.
void FrequenzfaktorSetzen();

// The item of the level sensors' teach release that F1 holds: 0 "Leer Smin" (bits 0 and
// 4), 1 "Voll Smax" (bits 0 and 3; it wins when both bits are set), 2 "gesperrt" (0);
// -1 for any other F1, which names none of them.
int TeachFreigabeNr(std::uint16_t F1);

// HystereseErweitert from GA bit 5, and with it HystFaktor (16, else 3).
void HystereseFaktorSetzen();

// Puts the voltage ("U") or current ("I") prefix in front of SensorBereich, replacing
// a prefix that is already there.
void BereichPraefixSetzen(bool Spannung);
// SensorBereich without its voltage or current prefix ("U60" and "60" both give "60").
QString BereichOhnePraefix();
// Ends SensorBezeichnung with the output suffix ("+S", "+A", "+P"), replacing one that
// is already there.
void AusgangsSuffixSetzen(const char* Suffix);

// Back to the state at program start (tests).
void kvxAnzeigeZuruecksetzen();

} // namespace kvx
