// The sensor type tables: what an output code BT and a type code SK of register pair 0
// stand for (family, series, designation, range, limits, outputs, polling interval), and
// the frequency factors of the types with a frequency output. Pure data for the type
// identification of kvxLesen; nothing here talks to the sensor.
#pragma once

#include "Numeric.h"

#include <QString>

#include <cstdint>

namespace kvx {

// The sensor family: S (8-bit generation), A (16-bit generation), N (16-bit generation
// with the extended register set); Keine before any identification.
enum class Familie : std::uint8_t { Keine, S, A, N };

// The family's letter as files and screens show it ("S", "A", "N"), empty for none.
QString FamilienText(Familie f);

// One output code of register BT.
struct AusgangsCodeEintrag {
    std::uint8_t BT;
    Familie SensorFamilie;     // S or A
    std::uint16_t Serie;       // 3 or 4
    const char* Bezeichnung;   // start of the designation, "A3PS" ...
    const char* Ausgangstyp;   // "PNP" or "NPN"
};

// The output code of BT, or null when BT is none of the sixteen.
const AusgangsCodeEintrag* AusgangsCodeSuchen(std::uint16_t BT);

// The type class that an entry of the type table sets in TypMerker.
enum class TypKlasse : std::uint8_t { Keine, CA, CB, CC, CD, CE, DA, DB, DC, Fuellstand };

// One entry of the type table of register SK. The five entries SK 1 to 5 keep the family
// of BT and give only the type-code digit; the others make the family "N".
struct TypEintrag {
    std::uint8_t SK;
    bool FamilieN;
    const char* Bereich;       // "60" ... "400"
    const char* Code;          // S/A: the digit after "BS"/"BA"; N: the whole type code
    const char* CodeAlt;       // old type code, or "*"
    const char* Modell;        // appended to the designation (UTF-8), empty for S/A
    const char* Bestellnummer; // empty for most types
    std::uint16_t BlindzoneMin;
    std::uint16_t ErfassungsbereichMax;
    std::int16_t NBKorrektur;
    int Timer1;                // polling interval in ms
    std::uint16_t Schaltausgaenge;
    std::uint8_t Analog;
    std::uint8_t Frequenz;
    TypKlasse Klasse;
    bool M18;
    bool OhnePoti;             // SchaltpunkteOhnePoti
    bool Kompensation;         // KompensationVorhanden
    // The type code when GA bit 2 chooses the PWM output instead of the switching output
    // (the M18 switching types); null for the types without that choice.
    const char* PWMCode = nullptr;
};

// The entry of SK, or null for the codes the table leaves out (they mean "wrong type").
const TypEintrag* TypEintragSuchen(std::uint16_t SK);

// The type code of SK with its PWM output chosen, or null when the type has no PWM output
// (GA bit 2 then chooses the analogue output, or nothing).
const char* PWMCodeSuchen(std::uint16_t SK);

// The frequency factor of a type with a frequency output, by its range and the low
// output frequency bit (KA bit 0). False for the types without a frequency output.
bool FrequenzfaktorSuchen(std::uint16_t SK, bool niedrig, Real& faktor);

} // namespace kvx
