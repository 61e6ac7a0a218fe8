// Reading the sensor: the register image `SensorRegister` with its undo copy, one reader
// per register pair and family layout, the three read-all routines with their error
// report, the type identification that fills `SensorTypDaten`, and the distance reading
// of the polling cycle (live and demo). Serves the main window's connection, polling and
// menu handlers, the tool windows, the data-set, reset and demo-type routines.
#pragma once

#include "Numeric.h"
#include "kvxTypen.h"

#include <QString>

#include <cstdint>

namespace kvx {

// --- register image ------------------------------------------------------------------

// The sensor's registers in the sensor's own units (counts and bit fields). Members that
// come from one byte of a pair hold 0 to 255; members a family does not have keep what
// was last written into them.
struct SensorRegister {
    std::uint16_t EZ = 0; // pair 3: measured distance count, read only
    std::uint16_t SE = 0; // pair 1: end of the switching range (or PWM end point)
    std::uint16_t SA = 0; // pair 2: start of the switching range (or PWM start point)
    std::uint16_t EB = 0; // pair 4: detection range, the scale of every mm conversion
    std::uint16_t NB = 0; // pair 6
    std::uint16_t SI = 0; // pair 5
    std::uint16_t TZ = 0; // pair 7: word in family S, data 1 in A and N
    std::uint16_t EI = 0; // pair 8 data 1
    std::uint16_t EM = 0; // pair 9 data 1
    std::uint16_t ES = 0; // pair 10
    std::uint16_t VE = 0; // pair 8 data 2
    std::uint16_t SH = 0; // pair 14 data 1: hysteresis
    std::uint16_t LT = 0; // pair 15
    std::uint16_t KV = 0; // S: pair 11 data 1; A: high nibble of pair 12 data 2
    std::uint16_t KI = 0; // S: pair 12 data 2; A: low nibble of pair 12 data 2
    std::uint16_t OP = 0; // pair 13 data 2
    std::uint16_t KT = 0; // S: pair 11 data 2; A: always 11
    std::uint16_t UK = 0; // pair 16: word in family S, data 2 in A and N
    std::uint16_t FM = 0; // pair 14 data 2: function mask
    std::uint16_t SZ = 0; // pair 9 data 2 (A, N)
    std::uint16_t AA = 0; // pair 11 (A, N): start of the analogue range
    std::uint16_t AE = 0; // pair 17 (A, N): end of the analogue range
    std::uint16_t MW = 0; // pair 18 data 2: mean value setting
    std::uint16_t OA = 0; // pair 16 data 1 (A, N)
    std::uint16_t OE = 0; // pair 19 data 1
    std::uint16_t PR = 0; // pair 19 data 2: multiplex address and count nibbles
    std::uint8_t FR = 0;  // pair 18 data 1: bit 0 switching, bit 1 lock, bit 6 poti error
    std::uint16_t VS = 0; // pair 13 data 1: damping, one bit set
    std::uint16_t GA = 0; // pair 12 data 1 (A, N): output configuration bits
    std::uint16_t KA = 0; // pair 12 data 2 (N): bit 0 low output frequency
    std::uint16_t SK = 0; // pair 0 data 2 (also pair 7 data 2 in A, N): sensor type code
    std::uint16_t BT = 0; // pair 0 data 1: family and output code
    std::uint16_t REF = 0; // pair 20 (N)
    std::uint16_t MT = 0; // pair 21 data 1 (N)
    std::uint16_t TH = 0; // pair 21 data 2 (N)
    std::uint16_t TL = 0; // pair 22 data 1 (N)
    std::uint16_t F1 = 0; // pair 22 data 2 (N): teach-in bits
    std::uint16_t F2 = 0; // pair 23 data 1 (N): alignment aid value
    std::uint16_t F3 = 0; // pair 23 data 2 (N): alignment aid value
    std::uint16_t F4 = 0; // pair 24 data 2 (N): alignment aid mode
    std::uint16_t TE = 0; // pair 24 data 1 (N)

    bool operator==(const SensorRegister&) const = default;
};
extern SensorRegister Reg;

// The undo copy of the whole image, one level deep; all 0 until the first save.
struct AltwerteSpeicher : SensorRegister {};
extern AltwerteSpeicher Altwerte;

// Copies the image into the undo copy (before every change of a setting).
void AltwerteSichern();
// Copies the undo copy back into the image ("Rückgängig (letzte Aktion)").
void AltwerteHolen();

// --- sensor type -----------------------------------------------------------------------

// The type-class flags of the recognised type, one byte each (0 or 1).
struct TypMerkerFlags {
    std::uint8_t CA = 0, CB = 0, CC = 0, CD = 0, CE = 0;
    std::uint8_t DA = 0, DB = 0, DC = 0;
    std::uint8_t M18 = 0;              // M18 housing
    std::uint8_t FuellstandSensor = 0; // level sensor
};

// The recognised sensor type, valid from one identification to the next; the demo
// types and the demo data-set loader write it as well.
struct SensorTypDaten {
    Familie SensorFamilie = Familie::Keine;
    QString SensorBereich;       // "60" ... "400"; families A and N with "U" or "I" in front
    QString SensorTypCode;       // "BS6", "BB8", "CA8", "DA5" ...: the data-set extension
    QString SensorTypCodeAlt = QStringLiteral("*"); // older file format's code, or "*"
    QString SensorBezeichnung;   // output code + model + suffixes
    QString SensorAusgangstyp;   // "PNP" or "NPN"
    QString SensorBestellnummer; // order number, empty for most types
    std::uint16_t SensorSerie = 3;
    TypMerkerFlags TypMerker;
    std::uint8_t HatAnalogausgang = 0;
    std::uint8_t HatFrequenzausgang = 0;
    std::uint8_t HatPWMAusgang = 0;
    std::uint16_t AnzahlSchaltausgaenge = 0; // 0 to 2
    std::uint8_t KompensationVorhanden = 0;
    std::uint8_t SchaltpunkteOhnePoti = 0;
    Real Zeitfaktor = 1.0L;    // 1.25 for the M18 types (families A and N)
    Real Frequenzfaktor = 0.0L;
    std::uint16_t HystFaktor = 3; // 16 with extended hysteresis
    std::int16_t NBKorrektur = 0;
    std::uint16_t BlindzoneMin = 0;         // mm
    std::uint16_t ErfassungsbereichMax = 0; // mm
    // What the identification takes instead of a sensor read in demo mode.
    std::uint16_t DemoBT = 0;
    std::uint16_t DemoSK = 0;
    // The type code the data-set store uses in demo mode.
    QString DemoTypCode;
};
extern SensorTypDaten TypDaten;

// The descriptor before an identification, and whenever the start panel is offered: no
// outputs, no type class, no points without potentiometer, factor 1.0, series 3.
void TypDatenVorbesetzen();

// 0 = identified; 3 = BT or SK not in the tables; 1, 2, 4, 5 = status of the failed
// read of pair 0. Leaves the transfer lock set for the read-all that follows.
std::int16_t LeseDUXOSensorTyp();

// The decoding part of the identification, on BT and SK of the image: the descriptor
// reset, then the output code and the type table (no transaction, no wait). 0 or 3.
std::int16_t SensorTypAuswerten();
// The output decodings on GA (family A), GA, KA and F1 (family N) of the image, without
// reading them.
void AusgangAuswertenA();
void AusgangAuswertenN();
// The teach-in menu of a family-N type from F1 and the type class: shown with bit 0,
// the item of bit 3 or bit 4 checked (bit 4 wins), else the potentiometer item.
void TeachMenueSetzen();

// --- register readers --------------------------------------------------------------------
// Alle = true reads with 0x60 + r (another request follows), false with 0x40 + r. The
// result is the transaction status (0 = success). Only a successful answer is stored;
// in demo mode nothing is exchanged, nothing is stored and the result is 0.

std::uint8_t LeseBTSK(bool Alle);   // pair 0, all families; switches Timer1 off first
std::uint8_t LeseSE(bool Alle);     // pair 1
std::uint8_t LeseSA(bool Alle);     // pair 2
std::uint8_t LeseEB(bool Alle);     // pair 4
std::uint8_t LeseSI(bool Alle);     // pair 5
std::uint8_t LeseNB(bool Alle);     // pair 6
std::uint8_t LeseTZ8(bool Alle);    // pair 7, family S
std::uint8_t LeseTZSK(bool Alle);   // pair 7, families A, N
std::uint8_t LeseEIVE(bool Alle);   // pair 8
std::uint8_t LeseEM8(bool Alle);    // pair 9, family S
std::uint8_t LeseEMSZ(bool Alle);   // pair 9, families A, N
std::uint8_t LeseES(bool Alle);     // pair 10
std::uint8_t LeseKVKT8(bool Alle);  // pair 11, family S
std::uint8_t LeseAA(bool Alle);     // pair 11, families A, N
std::uint8_t LeseGA16a(bool Alle);  // pair 12, family A
std::uint8_t LeseGAKA16n(bool Alle); // pair 12, family N
std::uint8_t LeseKI8(bool Alle);    // pair 12, family S
std::uint8_t LeseVSOP(bool Alle);   // pair 13, families A, N
std::uint8_t LeseOP8(bool Alle);    // pair 13, family S
std::uint8_t LeseSHFM(bool Alle);   // pair 14
std::uint8_t LeseLT(bool Alle);     // pair 15
std::uint8_t LeseUK8(bool Alle);    // pair 16, family S
std::uint8_t LeseOAUK(bool Alle);   // pair 16, families A, N
std::uint8_t LeseAE(bool Alle);     // pair 17
std::uint8_t LeseFRMW(bool Alle);   // pair 18
std::uint8_t LeseOEPR(bool Alle);   // pair 19
std::uint8_t LeseREF(bool Alle);    // pair 20, family N
std::uint8_t LeseMTTH(bool Alle);   // pair 21
std::uint8_t LeseTLF1(bool Alle);   // pair 22
std::uint8_t LeseF2F3(bool Alle);   // pair 23
std::uint8_t LeseTEF4(bool Alle);   // pair 24

// Read the whole image of family S, A or N; true when every read succeeded, and then the
// display values are computed anew. The first failed read is reported by DispError and
// ends the sequence. In demo mode nothing is read and the result is true.
bool LeseAlleRegister8();
bool LeseAlleRegister16a();
bool LeseAlleRegister16n();

// Reports a failed read: its status (1 to 5) and, in special mode, the label of the
// step with the last frames sent and received. Switches Timer1 off; other statuses show
// nothing.
void DispError(std::int16_t Fehler, const QString& Text);

// --- distance ------------------------------------------------------------------------------

// One distance poll, status and distance kept apart: Status 0 and the distance in mm, or
// the status 1 to 5 of the failed read (4 also when the sensor type changed) and MM 0.
struct Entfernungsmessung {
    std::uint8_t Status = 0;
    std::int16_t MM = 0;
};

Entfernungsmessung LeseEntfernungMessen(bool Alle);
Entfernungsmessung Entfernung8Messen();
Entfernungsmessung Entfernung16Messen();

// The same polls with the callers' convention: 1 to 5 = status of the failed read, any
// other value = the distance in mm (the polling cycle takes values above 5 as a distance).
std::int16_t LeseEntfernung(bool Alle);
std::int16_t Entfernung8();
std::int16_t Entfernung16();

// The simulated distance of demo mode: moves 10 mm per call back and forth between 50 mm
// inside both ends of the measuring range.
std::uint16_t DemoEntfernung();

// Back to the state at program start (tests): image, undo copy and type data cleared.
void kvxLesenZuruecksetzen();

} // namespace kvx
