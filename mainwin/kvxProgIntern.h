// Helpers that the value setters of the parameter unit share across its files: the
// family test, the dialog description, Timer1, the debug tag, the potentiometer question,
// the nudge into bounds, and the conversions of several quantities with their notices.
#pragma once

#include "kvxProg.h"
#include "zbhaupt.h"

#include <QLineEdit>

#include <cstdint>
#include <initializer_list>

namespace kvx::kvxProgIntern {

// Family S counts its positions in 255ths of the detection range, A and N in 4095ths.
bool Familie8();

// A setter's value dialog with its title, debug tag, unit, bounds and current value.
Wertdialog Dialogbeschreibung(const char* Titel, const char* Marke, Einheit Art, std::int32_t Min,
                              std::int32_t Max, std::uint16_t Aktuell);

// A 16-bit value for bounds that are computed signed.
inline std::int32_t I(std::uint16_t w)
{
    return w;
}

void Timer1Aus();

// While the debug window is shown, its text is only this line.
void DebugMarkeSetzen(const char* Marke);

// "Einstellung nur über Poti möglich ..." with Yes and No. Yes sets Flag (switching points
// or analogue range programmable), packs the function mask and follows the cycle time.
bool PotiFrageBejaht(std::uint8_t& Flag);

// Points set by potentiometer (neither Frei nor Flag set): the question. Refused, the
// point goes back to what it was, in the register, the display value and the main form's
// edit field, and the result is false: the setter then programs nothing, so that no later
// change sends the refused value along unasked.
bool PotiFreigabe(bool Frei, std::uint8_t& Flag, std::uint16_t& Register, std::uint16_t& Wert,
                  std::uint16_t VorherRegister, std::uint16_t VorherWert, Anzeigeteil<QLineEdit> TKVXFORM::*Feld);

// A position that came out outside its setter's bounds moves by one register step: up
// when below Min, then down when above Max. Family S steps 255ths, A and N 4095ths. A
// step that leaves the value where it was (a detection range of 0) is not taken.
void InGrenzenSchieben(std::uint16_t& Register, std::uint16_t& Wert, std::int32_t Min,
                       std::int32_t Max);

// The family's conversions of several quantities, in the order given; then their
// resolution notices, in the order given.
void Umrechnen(std::initializer_list<Groesse> Folge);
void Melden(std::initializer_list<Groesse> Folge);

} // namespace kvx::kvxProgIntern
