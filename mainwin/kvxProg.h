// The parameter unit: how a setting the user changes in millimetres reaches the sensor's
// registers. It holds the millimetre values last entered (`EingabeWerte`), the
// conversions of each family from display values into the register image and back into
// the millimetres the sensor can really represent, the resolution notices that report a
// value the registers could not hold, and the cycle-time register after a change of the
// function mask. Serves the value setters, the edit fields and the graphic's drags of
// the main window, and the function mask.
#pragma once

#include <cstdint>

namespace kvx {

// --- entered values --------------------------------------------------------------------

// The millimetre values last entered, one per quantity that has a resolution notice.
// A setter writes the entered value of the quantity it changes and the current display
// value of every other quantity it converts again; only AufloesungMelden reads them.
struct EingabeWerte {
    std::uint16_t SA = 0; // start of the switching range
    std::uint16_t SE = 0; // end of the switching range
    std::uint16_t HY = 0; // hysteresis
    std::uint16_t EB = 0; // end of the detection range
    std::uint16_t BZ = 0; // blind zone
    std::uint16_t AA = 0; // start of the analogue range
    std::uint16_t AE = 0; // end of the analogue range
};
extern EingabeWerte Eingabe;

// The quantities of the resolution notice.
enum class Groesse { SA, SE, HY, EB, BZ, AA, AE };

// Tells the user, in a message box with OK, the representable value of one quantity when
// it differs from the entered one. Does nothing for a switching quantity (SA, SE, HY) of
// a type without switching output, nor for AA and AE of a type without analogue output.
void AufloesungMelden(Groesse g);

// --- millimetre-to-register conversions ----------------------------------------------
// Each turns a display value of `Anzeige` into its register of `Reg` and at once sets the
// display value to what that register represents. The 8-bit members serve family S, the
// 12-bit members families A and N; the caller chooses by SensorFamilie.
//
// What they read, for callers that convert several quantities in turn: the positions
// read the blind zone BereichAnfangMM and register EB, the hysteresis register EB, the
// detection range the blind zone (family S also register SH), the blind zone register SI.
//
// A register whose forward step would divide by zero (register EB of 0, in family S an
// SH of 250) keeps its value; the back step then shows what it represents.

void SAUmrechnen8();
void SEUmrechnen8();
void SAUmrechnen12(); // only with a switching output
void SEUmrechnen12(); // only with a switching output
void AAUmrechnen12(); // only with an analogue output
void AEUmrechnen12(); // only with an analogue output
void HYUmrechnen8();  // SH kept within 1 to 255
void HYUmrechnen12(); // SH kept within 1 to 255
void EBUmrechnen8();
void EBUmrechnen12();
void BZUmrechnen8();
void BZUmrechnen12();

// The two-step conversion of one position, for setters that convert without a gate or
// into other registers (the PWM points, a level sensor's mean-value range end). The
// 12-bit form of the switching points; the 12-bit form of the analogue points, which
// stores the scaled distance once more before dividing; the 8-bit form of family S.
void PunktUmrechnen12(std::uint16_t& Register, std::uint16_t& Wert);
void PunktUmrechnen12Analog(std::uint16_t& Register, std::uint16_t& Wert);
void PunktUmrechnen8(std::uint16_t& Register, std::uint16_t& Wert);

// After the function mask set a new wanted `Taktzeit` (families A and N): stops Timer1
// and leaves it stopped, sets the cycle-time register TZ and `Taktzeit` to the cycle the
// sensor will run. A wanted cycle shorter than the fixed part gets TZ 0, the shortest.
void TaktzeitBerechnen();

// Back to the state at program start (tests).
void kvxProgZuruecksetzen();

} // namespace kvx
