// The program's own files: the settings file "kvx.ini" with the installed user's data,
// the quiet mode, the monthly news hint and the autostart port; the reset files
// c:\RESALT.TMP and c:\RESNEU.TMP that keep the registers found at connection time for
// "Anfangszustand"; and the data-set information record that every data set carries.
// Serves the main window's start, exit and menu handlers, the data-set routines and the
// tool windows.
#pragma once

#include "AnsiText.h"
#include "kvxLesen.h"

#include <QString>

#include <array>
#include <cstdint>

namespace kvx {

// The installed user's address, as the installer wrote it into the settings file.
struct BenutzerDaten {
    QString Firma;   // at most 60 characters
    QString Abt;     // at most 40
    QString Name;    // at most 60
    QString Ort;     // at most 60
    QString Strasse; // at most 60
    QString Land;    // at most 60
};
extern BenutzerDaten Benutzer;

// The rest of the settings file's image. The quiet mode itself is the program state flag
// Zustand.StillModus, which the reader sets and the writer stores.
struct Einstellungen {
    QString HinweisDatum;               // line 8: date of the last news hint, at most 20
    QString Zeile9;                     // line 9 as read, at most 20
    std::uint16_t HinweisMonat = 0;     // month of the last hint, 0 = none recorded
    std::uint16_t AutostartPort = 0;    // 0 none, 1 COM1, 2 COM2
    std::uint16_t AutostartService = 0; // 1: the port was stored in special mode
    // kvx.ini was there at start but could not be read (no permission, a folder, a FIFO, a
    // read error): the writer leaves it alone, and says so at its first refusal.
    bool DateiUnlesbar = false;
    bool VerweigerungGemeldet = false;
    // Where the monthly hint sends the user for news and help.
    QString HinweisAdresse = QStringLiteral("http://www.harnwick.de");
};
extern Einstellungen Einstellung;

// The address and description block of a data set: filled from the user's data at start,
// edited in the data-set information dialog, written into and read from every data set.
struct DatensatzInfo {
    QString Firma;   // at most 60 characters
    QString Abt;     // at most 40
    QString Name;    // at most 60
    QString Ort;     // at most 60
    QString Strasse; // at most 60
    QString Land;    // at most 60
    std::array<QString, 10> Beschreibung; // Beschreibung[0] is the first line; 60 each
};
extern DatensatzInfo DsInfo;

// --- settings file ---------------------------------------------------------------------

// Reads "kvx.ini" from the working directory (any case of the name; the installer writes
// "KVX.INI"; a regular file only). A missing or unreadable file gives the defaults without
// a message; lines that are missing or cannot be read give their defaults and leave the
// others as read. Shows the monthly news hint and starts DsInfo with the user's address.
void IniLesen();
// Writes the 11-line settings file. The old file is replaced only when the new one is
// complete; a failure is reported with a message naming the file and the operation, and
// false is returned. A file that IniLesen found but could not read is never replaced
// (false; the first refusal is reported).
bool IniSchreiben();

// --- access codes ----------------------------------------------------------------------

// The two codes of the hidden access field, settings of the installation: the service code
// (special mode) and the compensation code (temperature-compensation controls), upper case.
struct Zugangscodes {
    QString Service = QStringLiteral("QXV");
    QString Kompensation = QStringLiteral("ZOLK");
};
// The file that carries them, beside kvx.ini: line 1 the service code, line 2 the
// compensation code. Not shipped by default.
inline constexpr const char* ZugangscodeDatei = "kvxcode.ini";
// Reads the codes from ZugangscodeDatei (any case of the name), upper-cased and trimmed; a
// missing file, or a missing or empty line, gives the default of that code.
Zugangscodes ZugangscodesLesen();

// --- reset files -----------------------------------------------------------------------

// Write the registers of the connected sensor into c:\RESALT.TMP (families "S", "A") or
// c:\RESNEU.TMP (family "N"). A failure is reported and removes the file of an earlier
// connection; the result says whether the file was written, so the connection can go on
// without it.
bool ResetDatenSchreibenAlt();
bool ResetDatenSchreibenNeu();
// Read the reset file back into the register image. True when restored; on any failure the
// error is shown and the register image and type data are left as they were. A file whose
// family or range (lines 2 and 3) is not the connected sensor's is refused, and so is one
// with a value its register cannot hold (the data sets' bounds).
bool ResetDatenLesenAlt();
bool ResetDatenLesenNeu();
// Deletes the reset file of the connected sensor's family (program exit, end of polling).
void ResetDateiLoeschen();

// --- shared by the file routines -------------------------------------------------------

// The I/O error number of a number line that is no unsigned 16-bit decimal.
constexpr int IoFehlerZahlformat = 106;
// Reads a number line: an unsigned 16-bit decimal, blanks around it allowed.
bool ZahlLesen(const QString& zeile, std::uint16_t& wert);
// The largest value a register of the family may take from a file (data set or reset
// file); FR, a byte, takes at most FRHoechstwert. A larger number would reach the sensor
// as some other value.
std::uint16_t RegisterHoechstwert(std::uint16_t SensorRegister::*glied, Familie familie);
constexpr std::uint16_t FRHoechstwert = 0xFF;

// Back to the state at program start (tests).
void kvxDateiZuruecksetzen();

} // namespace kvx
