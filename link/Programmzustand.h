// The program's mode and lock flags: one record that every unit of the main program
// tests (demo or special mode, transfer lock, start phase, exit question ...). It lives
// at the bottom of the sensor link so that the link builds without the main window;
// the main window's show handler presets it.
#pragma once

#include <cstdint>

namespace kvx {

struct Programmzustand {
    std::uint8_t DemoModus = 0;
    std::uint8_t SpezialModus = 0;
    std::uint8_t DebugModus = 0;
    std::uint8_t StillModus = 0;
    std::uint8_t MessenAktiv = 0;
    std::uint8_t SensorZugriffAktiv = 0;
    std::uint8_t Startphase = 0;
    std::uint8_t HauptbildAktiv = 0;
    std::uint8_t UrladeModus = 0;
    std::uint8_t ProgrammEnde = 0;
    std::uint8_t EditorAktiv = 0;
    std::uint8_t FuellstandModus = 0;
    std::uint8_t ArhGrob = 0;
    std::uint8_t ArhFein = 0;
    std::uint8_t KleineSchriften = 0;
    std::uint16_t DemoEntfernungWert = 0;
    std::uint8_t DemoRichtung = 0;
    std::uint8_t ZyklusAktiv = 0;
    std::uint8_t MenueSperre = 0;
    std::uint8_t ErsterTakt = 0;
    std::uint8_t VorwahlModus = 0;
    std::uint8_t NachSendenAufbauen = 0;
    std::uint8_t KompensationSichtbar = 0;
    std::uint8_t GrosseAnzeigeAktiv = 0;
};

extern Programmzustand Zustand;

// Back to the state at program start (tests).
void ProgrammzustandZuruecksetzen();

} // namespace kvx
