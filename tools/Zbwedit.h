// The register editor TWerteeditor: the service technician's window that shows all 25
// register pairs of the connected sensor as raw hexadecimal numbers, reads and programs
// single pairs with their own commands (0x40 + pair, 0x80 + pair), reads all pairs,
// programs all pairs with a check of every pair read back, loads a data set into the grid
// and prints it. In initial-load mode it also writes the type pair BT/SK of a new sensor.
// The main window opens it modally; its polling cycle refreshes it through WerteAnzeigen.
// Its texts are German in every edition.
#pragma once

#include "PrintDialog.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
class QTableWidget;

namespace kvx {

// The editor's own state.
struct Editorzustand {
    // An editor operation runs: every button and closing the window do nothing meanwhile.
    std::uint8_t EditorBeschaeftigt = 0;
    // The texts of the row being handled (column 1 and 2) and their values.
    QString Text1;
    QString Text2;
    std::uint16_t Wert1 = 0;
    std::uint16_t Wert2 = 0;
};
extern Editorzustand Editor;

// The result colours of a value cell.
namespace Zellfarbe {
inline const QColor Weiss{255, 255, 255}; // shown from the register image
inline const QColor Aqua{0, 255, 255};    // read by "READ"
inline const QColor Gelb{255, 255, 0};    // sent by "DUXO prog.", not yet compared
inline const QColor Lime{0, 255, 0};      // programmed, the read-back equals the typed value
inline const QColor Rot{255, 0, 0};       // programmed and the read-back differs, or refused
} // namespace Zellfarbe

class TWerteeditor : public QDialog {
    Q_OBJECT
public:
    explicit TWerteeditor(QWidget* parent = nullptr);
    ~TWerteeditor() override;

    QTableWidget* EditorFeld;
    QFrame* Shape1;
    QFrame* Shape2;
    QPushButton* knDUXOtyp;
    QPushButton* knDUXOprog;
    QPushButton* knDiskRead;
    QPushButton* knPrint;
    QGroupBox* GroupBox1;
    QPushButton* Button2; // "READ"
    QPushButton* Button1; // "PROG"
    QPushButton* kntimer;
    QPushButton* knEnde;
    QFrame* Hinweispanel;
    QLabel* HinweisText;
    platform::PrintDialog WEDPrintDialog;

    // The printout's header names the program's version and build; the opener sets them.
    QString ProgrammVersion;
    QString ProgrammBuild;

    // --- window events -------------------------------------------------------------------
    // Layout and centring; runs at every showing.
    void FormShow();
    // The first read; runs once per opening, right after the window is first shown.
    void FormActivate();
    // Closing by the close box or Escape: as "ENDE", with its own log lines.
    void FormClose();

    // --- buttons -------------------------------------------------------------------------
    void knEndeClick();
    void kntimerClick();
    void knDUXOtypClick();
    void knDUXOprogClick();
    void Button1Click(); // "PROG" of the current row
    void Button2Click(); // "READ" of the current row
    void knDiskReadClick();
    void knPrintClick();

    // --- routines --------------------------------------------------------------------------
    void ErstesLesen();
    // The register image in the grid, every value cell white.
    void WerteAnzeigen();
    // The editor's own read of all 25 pairs. ImLauf: the read is part of an operation that
    // holds EditorBeschaeftigt already.
    void SensorAuslesen(bool ImLauf = false);
    // Dummy read of EZ (0x43) between a write and its read-back.
    void EK_DUMMY();
    void ZeileLesen(int r);
    void ZeileProgrammieren(int r);

    // Which pairs the last read-all read successfully.
    const std::array<bool, 25>& Gelesen() const { return m_gelesen; }

    // The colour of a cell of the grid (row 0..24, column 0..2).
    QColor Farbe(int zeile, int spalte) const;
    QString Text(int zeile, int spalte) const;

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ZelleSetzen(int zeile, int spalte, const QString& text, const QColor& farbe);
    void Faerben(int zeile, int spalte, const QColor& farbe);
    void Beschriften();
    void Hinweis(const QString& text, const QColor& farbe);
    void Beenden(const char* memo, const char* datei);
    // "READ" or "PROG" of the grid's current row as one operation.
    void AktuelleZeile(void (TWerteeditor::*Schritt)(int));
    // The row's typed texts into the unit's buffers and values; false (after a message, the
    // refused cells red) when a cell holds no hexadecimal number its register can hold.
    bool ZeileEinlesen(int r, QStringList& fehler);
    // The typed values into the row's registers and their expected values.
    void EingabeUebernehmen(int r);
    // The read-back against the expected values: the rows of the programmed pairs that
    // differ or could not be read back.
    std::vector<int> AbweichendePaare(const std::vector<int>& zeilen) const;

    bool m_erstesLesenGelaufen = false;
    std::array<bool, 25> m_gelesen{};
};

// The open register editor, else null.
TWerteeditor* Werteeditor();

// The polling cycle's refresh of the open editor while EditorAktiv is set; nothing while an
// editor operation runs or no editor is open.
void WerteAnzeigen();

// The initial-load prompts, German like the editor: before the editor opens, for the new
// sensor; at its first read, for the new DUXO.
enum class Urladehinweis { Sensor, DUXO };
void UrladeHinweisZeigen(Urladehinweis hinweis);

// The editor gone, its state at the program's start (tests).
void ZbweditZuruecksetzen();

} // namespace kvx
