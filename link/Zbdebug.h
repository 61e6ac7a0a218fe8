// The transaction log: the log file "kvxdebug.txt" and the debug window `TDebug` in which
// every frame, wait and marked routine can be watched.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace kvx {

void DebugDateiOeffnen();
void TelegrammProtokollieren(std::uint16_t Befehl, std::uint16_t Daten1, std::uint16_t Daten2,
                             std::uint16_t Status, const QString& Richtung);
void DebugZeileSchreiben(const QString& Zeit, const QString& Mnemonik, const QString& Richtung,
                         const QString& C, const QString& D1D2, const QString& St);

// A routine line: written to the log file while DebugModus is set and the file is open.
void ProtokollZeile(const QString& text);
// A line that goes to the log file whenever it is open, debug window or not.
void ProtokollZeileImmer(const QString& text);
// A line for the debug window's memo (only while the window exists).
void DebugMemoZeile(const QString& text);

// The command mnemonic of a command byte ("llBT   ", "lsREF", "Fehler", "????").
QString BefehlsMnemonik(std::uint8_t Befehl);

class TDebug : public QWidget {
    Q_OBJECT
public:
    explicit TDebug(QWidget* parent = nullptr);
    QPlainTextEdit* DebugTxt;
    void FormShow();
    void FormHide();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
};

// The debug window while it exists, else null.
TDebug* Debug();

// Log file closed, debug window gone (tests).
void ZbdebugZuruecksetzen();

} // namespace kvx
