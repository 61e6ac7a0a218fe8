// The transaction log: the log file "kvxdebug.txt" and the lines for the debug window
// `TDebug` (linkui/) in which every frame, wait and marked routine can be watched. A service
// aid for the factory and support; every unit of the main program writes its routine lines
// through it.
#pragma once

#include <QString>

#include <cstdint>

namespace kvx {

// The log's own state.
struct DebugZustand {
    int DebugDatei = -1;                   // descriptor of the open log file, -1 while none
    std::uint16_t DebugTimerIntervall = 0; // Timer1's interval when the window was shown
    bool IntervallGemerkt = false;         // DebugTimerIntervall was taken from a main window
};
extern DebugZustand Protokoll;

// Creates the log file anew (called by ComOeffnen in special mode).
void DebugDateiOeffnen();
// One frame: Richtung "S" (Status = bytes written) or "E" (Status = transaction status).
// Does nothing while DebugModus is clear.
void TelegrammProtokollieren(std::uint16_t Befehl, std::uint16_t Daten1, std::uint16_t Daten2,
                             std::uint16_t Status, const QString& Richtung);
// The file line of a frame; D1D2 holds both data bytes with a blank between.
void DebugZeileSchreiben(const QString& Zeit, const QString& Mnemonik, const QString& Richtung,
                         const QString& C, const QString& D1D2, const QString& St);

// A routine line: written to the log file while DebugModus is set and the file is open.
void ProtokollZeile(const QString& text);
// A line that goes to the log file whenever it is open, debug window or not.
void ProtokollZeileImmer(const QString& text);
// A line for the debug window's memo (only while the window exists).
void DebugMemoZeile(const QString& text);

// What the debug window's showing and hiding do to the program: shown, DebugModus is set
// and Timer1's interval noted; hidden, Timer1 gets that interval back and DebugModus ends.
void DebugFensterGezeigt();
void DebugFensterVerborgen();

// The command mnemonic of a command byte ("llBT   ", "lsREF", "Fehler", "????").
QString BefehlsMnemonik(std::uint8_t Befehl);

// Log file closed (tests).
void ZbdebugZuruecksetzen();

} // namespace kvx
