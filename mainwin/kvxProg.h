// The parameter unit: how a setting the user changes in millimetres reaches the sensor's
// registers. It holds the millimetre values last entered (`EingabeWerte`), the
// conversions of each family from display values into the register image and back into
// the millimetres the sensor can really represent, the resolution notices that report a
// value the registers could not hold, the function mask that packs the option flags into
// FM and GA with its cycle-time corrections, the cycle-time register after such a
// correction, and the PWM period and duty registers. Serves the value setters, the option
// toggles, the edit fields and the graphic's drags of the main window. Nothing here
// touches a window control.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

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
// a type without switching output, nor for AA and AE of a type without analogue output,
// nor where the conversion could not divide and kept the register (see below).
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

// --- function mask ---------------------------------------------------------------------

// Packs Optionsflags into FM (its high byte 0) and GA, and, in families other than N,
// brings Taktzeit to the corrections the options call for (TaktKorrekturA while
// temperature compensation is off, TaktKorrekturB while switching points and analogue
// range are both programmable as well; the amounts by the range text). True when a
// correction step ran: then the cycle-time register must follow (TaktzeitBerechnen).
// Sends nothing.
bool T_FunktionsMaskeBilden();

// T_FunktionsMaskeBilden and, when it corrected Taktzeit, TaktzeitBerechnen: what every
// caller of the mask does before programming. Gives back the mask's result.
bool FunktionsmaskeMitTaktzeitBilden();

// The output-frequency option into register KA (bit 0) and Frequenzfaktor, both from
// AusgangsfrequenzNiedrig, so that the factor never drifts from what KA says.
void AusgangsfrequenzUebernehmen();

// --- PWM output --------------------------------------------------------------------------

// The PWM registers, in ticks of 1.25 us, each pair a high and a low byte.
struct PwmRegister {
    std::uint16_t F1 = 0, F2 = 0; // period less one tick
    std::uint16_t OA = 0, UK = 0; // minimum duty less four ticks
    std::uint16_t F3 = 0, F4 = 0; // period + 3 ticks less the maximum duty
    bool operator==(const PwmRegister&) const = default;
};

// The PWM registers of the register image.
PwmRegister PwmRegisterHolen();

// The quantities of the PWM setters that the registers F1 to F4, OA and UK hold.
enum class PwmGroesse { Frequenz, MinProzent, MaxProzent };

// The registers for a new value of one quantity, with the current display values of the
// other two: the current registers, of which a frequency replaces all three pairs, a
// minimum percentage OA and UK, a maximum percentage F3 and F4. Changes nothing. False
// when the registers cannot hold the value (a count outside 0 to 65535, or a frequency
// whose period would show more than 65535 Hz): the setter then reports
// "Bereichsüberschreitung !" and programs nothing.
bool PwmRegisterBerechnen(PwmGroesse g, std::uint16_t Wert, PwmRegister& r);

// Stores the registers in the register image; PwmFrequenz, PwmMinProzent and
// PwmMaxProzent become the values they represent.
void PwmRegisterSetzen(const PwmRegister& r);

// --- teach-in (kvxProgTeach.cpp) --------------------------------------------------------------
// F1 tells the sensor what a teach-in sets: bit 0 releases it, bit 3 makes it set the
// start (a level sensor's Smax), bit 4 the end (Smin); neither with bit 0 leaves the
// points to the potentiometers. Each programs only a changed F1 (RegisterSchreiben, after
// the undo copy), so that a caller switches Timer1 on afterwards only while
// Zustand.SensorZugriffAktiv is clear.

// What a teach-in of a switching or analogue sensor sets: the start, the end, or nothing
// (potentiometers). The other bits of F1, the release among them, stay as they are.
void TeachAnfangWaehlen();
void TeachEndeWaehlen();
void TeachPotiWaehlen();

// The release of a level sensor, Art as the items of TeachGroupe: 0 "Leer Smin" (F1 11
// hexadecimal), 1 "Voll Smax" (09), 2 "gesperrt" (0), each the whole F1; any other Art
// changes nothing.
void LernfreigabeSetzen(std::uint16_t Art);

// The number of measurements of a teach-in (TL, 1 to 255), always asked in its value
// dialog.
void LerndauerEingeben();

// Back to the state at program start (tests).
void kvxProgZuruecksetzen();

// --- value dialogs ------------------------------------------------------------------------
// The one way the setters ask the user for a value (kvxProgEingabe.cpp).

// The bounds of the running entry: the ask branch of a setter sets them before its
// dialog opens, an edit field to the bounds it checks before it calls a setter with a
// value. Signed: bounds computed from inconsistent register data keep their sign, so an
// upper bound below the lower one is an empty range that refuses every entry instead of a
// 16-bit difference wrapped to a huge one.
struct Eingabegrenzen {
    std::int32_t EingabeMin = 0;
    std::int32_t EingabeMax = 0;
};
extern Eingabegrenzen Grenzen;

// Shows the input dialog with caption Titel, prompt Prompt ("\r" between its lines) and
// the edit field preset with Wert. True after OK, Wert then holding the edited text (at
// most 255 characters); after Cancel Wert keeps its text.
bool EingabeDialog(const QString& Titel, const QString& Prompt, QString& Wert);

// A typed number: leading blanks, one sign, then digits to the end of the text; anything
// else (an empty text too) is no number. The number is kept whole (saturating far beyond
// 16 bits), so that the caller refuses what does not fit instead of cutting it.
bool EingabeZahlLesen(const QString& Text, std::int64_t& Zahl);

// The unit a value dialog names in its prompt.
enum class Einheit { Anzahl, Prozent, Millimeter, Hertz };

// The prompt of a value dialog: the current value, then the bounds, each with the unit's
// suffix.
QString EingabePrompt(Einheit Art, std::int64_t Aktuell, std::int64_t Min, std::int64_t Max);

// What one setter's value dialog needs.
struct Wertdialog {
    const char* Titel = nullptr;      // German, marked in the context "Wertdialog"
    const char* DebugMarke = nullptr; // the debug window's line, the same in every edition
    Einheit Art = Einheit::Anzahl;
    std::int32_t Min = 0; // the bounds, from the values before the change
    std::int32_t Max = 0;
    std::uint16_t Aktuell = 0;  // the value shown as set
    std::uint16_t Frage = 0;    // the argument that asks (the damping's is 100)
    bool Timer1Aus = true;      // false: the setter leaves Timer1 as it is
    bool SperreSetzen = false;  // the transfer lock goes on before the undo copy
    // Set when the registers cannot hold every value within the bounds (the PWM times):
    // a value it refuses is out of range, whether typed or passed in.
    std::function<bool(std::uint16_t)> Haltbar;
};

// The common start of every value setter. With Wert = d.Frage: the bounds into Grenzen,
// the dialog preset with the lower bound, then the number and range checks with their
// messages. Any other Wert is taken as its caller checked it. False when cancelled or
// refused: nothing has changed. True with the value in Wert, after Timer1 was switched
// off (unless d.Timer1Aus is false), the undo copy saved and, while the debug window is
// shown, its text replaced by d.DebugMarke; the setter then stores, converts, programs.
bool WertEingeben(const Wertdialog& d, std::uint16_t& Wert);

// The millimetres of 250 hysteresis steps, the largest hysteresis the register holds:
// family S in 255ths of the detection range, A and N (and always the Smin hysteresis of
// the level sensors, Smin true) in 4095ths with the time and hysteresis factors.
std::int32_t HystereseMaxMM(bool Smin);

// --- bounds of the typed settings (kvxProgGrenzen.cpp) ------------------------------------
// Computed signed from the display values before a change: register data that do not fit
// together (a switching end beyond the detection range) give an empty range (Min > Max),
// which admits no value, instead of a 16-bit difference wrapped round to a huge one.
struct Wertebereich {
    std::int32_t Min;
    std::int32_t Max;
};

// Who asks: the setter's value dialog or the main window's edit field.
enum class Eingabeart { Dialog, Feld };

Wertebereich SchaltAnfangBereich();
Wertebereich SchaltEndeBereich();
Wertebereich HystereseBereich(Eingabeart Art);
Wertebereich HystereseSminBereich(Eingabeart Art);
Wertebereich BlindzoneBereich();
Wertebereich ErfassungsbereichBereich();
Wertebereich AnalogAnfangBereich();
Wertebereich AnalogEndeBereich();
Wertebereich BereichReduziertBereich();
Wertebereich MittelwertBereich();
Wertebereich DaempfungBereich(Eingabeart Art);

// --- value setters -------------------------------------------------------------------------
// Each takes the new value, already checked by its caller against the caller's bounds
// (edit field, drag), or its ask value (0; DaempfungEingeben 100), which opens its value
// dialog. A setter that goes ahead switches Timer1 off (the mean values leave it) and
// starts programming with RegisterSchreiben, whose end switches Timer1 on again; one that
// is cancelled or refused leaves Timer1 as it was. A caller therefore switches Timer1 on
// afterwards only while Zustand.SensorZugriffAktiv is clear.

// Counts and PWM output (kvxProgEingabe.cpp).
void MittelwertRedEingeben(std::uint16_t Wert); // reduced mean-value count, PR
void PWMFrequenzEingeben(std::uint16_t Wert);   // Hz: F1/F2, OA/UK, F3/F4
void MinProzentEingeben(std::uint16_t Wert);    // %: OA/UK
void MaxProzentEingeben(std::uint16_t Wert);    // %: F3/F4
void MinPWMEingeben(std::uint16_t Wert);        // mm: SA
void MaxPWMEingeben(std::uint16_t Wert);        // mm: SE
void PWMAnfangEingeben(std::uint16_t Wert);     // mm: AA
void PWMEndeEingeben(std::uint16_t Wert);       // mm: AE

// Switching window, measuring range and level mode (kvxProgSchalt.cpp), millimetres.
void SchaltAnfangEingeben(std::uint16_t Wert);
void SchaltEndeEingeben(std::uint16_t Wert);
void HystereseEingeben(std::uint16_t Wert);
void HystereseSminEingeben(std::uint16_t Wert);
void BlindzoneEingeben(std::uint16_t Wert);
void ErfassungsbereichEingeben(std::uint16_t Wert);
// Asks whether to switch the level software mode on (off) and programs it; nothing for
// family S.
void FuellstandUmschalten();

// Analogue output, reduced range, mean value and damping (kvxProgAnalog.cpp).
void AnalogAnfangEingeben(std::uint16_t Wert);     // mm
void AnalogEndeEingeben(std::uint16_t Wert);       // mm
void BereichReduziertEingeben(std::uint16_t Wert); // mm, the level sensors' AE
void MittelwertEingeben(std::uint16_t Wert);       // count, MW
void DaempfungEingeben(std::uint16_t Wert);        // level 0 to 8, 100 asks

// --- option toggles (kvxProgOptionen.cpp) ---------------------------------------------------
// Each starts a programming when it changes something: Timer1 stays off until it ends, so
// a caller switches Timer1 on afterwards only while Zustand.SensorZugriffAktiv is clear.

struct Optionsflags;
// One yes/no flag of Optionen (kvxAnzeige.h), as in &Optionsflags::Schliesser.
using Optionsflag = std::uint8_t Optionsflags::*;

// Programs the option flags as they stand: Timer1 off, undo copy, busy notice, the
// function mask with the cycle time it calls for, RegisterSchreiben.
void SetPriv();

// Moves one option flag to Ziel (0 or 1) and programs it: Schliesser,
// SchaltpunkteProgrammierbar, AusgangGespeichert, SchaltfrequenzSchnell, KennlinieFallend,
// AnalogProgrammierbar, Strom4bis20mA, Temperaturkompensation, HystereseErweitert,
// AusgangsfrequenzNiedrig both ways, PWMAusgangGewaehlt to 0 only. A flag at Ziel already:
// nothing at all. Otherwise the option's question (none in StillModus; before it, on the
// way to programmable switching points or analogue range, a potentiometer setting error
// is always asked about). Refused: nothing changes and the main display is built again,
// showing the option as it stands.
void OptionUmschalten(Optionsflag Flag, std::uint8_t Ziel);

// Programs a changed hysteresis mode (HystereseErweitert and HystFaktor already set).
void HystereseErweiternProgrammieren();

// Function mode 0 receiver only, 1 transmitter and receiver, 2 locked, 3 transmitter only;
// never asked. The mode already set: nothing is programmed (Timer1 is off all the same).
void FunktionsmodusSetzen(std::uint16_t Modus);

} // namespace kvx
