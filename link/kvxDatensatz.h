// Data sets: the parameter set of one sensor stored as a 51-line text file together with
// the user's address and a ten-line description (DsInfo). The file is named after the
// sensor's type code, so the dialogs offer only files of the connected type. Two layouts:
// the old one for families "S" and "A", the new one (four more register pairs) for family
// "N". Serves the main window's open and store commands, the register editor's loader and
// the data-set information dialog.
#pragma once

#include <QString>
#include <QStringList>

namespace kvx {

// Load state, written by every loader that took a file.
struct DatensatzLadezustand {
    QString GespeicherteNotiz;       // line 1 of the last loaded file (magic or a note)
    bool MagicGefunden = false;      // line 1 was the magic: lines 32 to 51 were read
    bool AltesFormatGeladen = false; // the new-layout loader took an old-layout file
    bool InfoNurAnzeigen = true;     // the information dialog opens read-only
};
extern DatensatzLadezustand Ladezustand;
extern QString& GespeicherteNotiz;
extern bool& MagicGefunden;
extern bool& AltesFormatGeladen;
extern bool& InfoNurAnzeigen;

// Line 1 of a data set with the information block: B0 B0 "KVX98" B0 B0 in the file.
QString DatensatzMagic();

// --- entry points of the main window's commands ----------------------------------------

// Stores the register image: family "S" or "A" in the old layout, "N" in the new one,
// any other family does nothing. True when the file was written.
bool DatensatzSpeichern();
// Loads a data set, shows its information (or its note) for confirmation, checks that the
// sensor identified at connection is still there and programs it. True when programming
// started. A data set that is declined or does not fit the sensor leaves the register
// image, DsInfo and the demo type code as they were.
bool DatensatzOeffnen();

// --- writers and loaders ------------------------------------------------------------------

// An existing file is replaced only once the new one is complete; nothing is written when
// the user declines the overwrite or cancels the information dialog.
bool DatensatzSpeichernAlt();
bool DatensatzSpeichernNeu();
// Each reads the whole file and checks it before anything is taken: a file that is short,
// has text or too large a number in a number line, or belongs to another family, changes
// nothing and is reported with its name; lines after the last one read are not looked at.
// A file that stands under the chosen name but cannot be opened is reported with the
// open's I/O error number, only a name with nothing under it as missing. True when the
// registers were loaded.
bool DatensatzLadenAlt();
bool DatensatzLadenNeu();
bool DatensatzLadenDemo();
// True when Name is not empty and a regular file of that name opens for reading.
bool DateiExistiert(const QString& Name);

// The file names of the dialogs' choice. The name up to the first "." of its last part
// (a dot in a folder's name does not count), then "." and the type code.
QString DatensatzName(const QString& gewaehlt, const QString& typCode);
// The extension of the chosen file: the text after the first "." of its last part, "xxx"
// when there is none.
QString DatensatzEndung(const QString& gewaehlt);

// --- information dialog -------------------------------------------------------------------

// The information dialog, editable before a data set is written or read-only after one is
// loaded; true when it closed with OK. InfoNurAnzeigen rests at true afterwards.
bool DatensatzInfoEingeben();
bool DatensatzInfoAnzeigen();

// --- register editor ------------------------------------------------------------------------

// The file part of the register editor's loader: asks for any data-set file and loads its
// registers into the register image without programming, by the file's own layout. True
// when the register image was loaded; the caller then shows it.
bool EditorDatensatzLesen();

// Back to the state at program start (tests).
void kvxDatensatzZuruecksetzen();

} // namespace kvx
