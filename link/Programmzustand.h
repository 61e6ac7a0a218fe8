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

// The transfer lock `SensorZugriffAktiv` held by one transfer: set when the guard is made,
// cleared when it ends, on every way out. A lock is not counted: the end of any transfer
// clears it, also one that an enclosing transfer set (a read-all inside a bridge switch).
// A transfer that runs on after its starter returns is handed on: the starter's guard
// then clears nothing, and the transfer that takes over clears the lock at its own end
// (the read-all after the type read, the programming sequence after the setter).
class Transfersperre {
public:
    Transfersperre() noexcept;
    ~Transfersperre();
    Transfersperre(const Transfersperre&) = delete;
    Transfersperre& operator=(const Transfersperre&) = delete;

    // Clears the lock now; the rest of the scope runs without it.
    void Freigeben() noexcept;
    // Leaves the lock set for the transfer that takes over and clears it.
    void Weitergeben() noexcept;

private:
    bool m_haelt = true;
};

// Ends a transfer that was handed on when none takes it over (a type read that failed,
// so no read-all follows): clears the lock.
void WeitergegebeneSperreAufheben();

// Back to the state at program start (tests).
void ProgrammzustandZuruecksetzen();

} // namespace kvx
