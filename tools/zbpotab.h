// The potentiometer calibration TPotiForm ("Poti Abgleich"), a service window: a sensor
// whose switching points are set with its potentiometer is switched to a fixed test
// configuration, the potentiometer is turned while the live switching distance is shown,
// the value is taken over, ES gets the low byte 0xD0 and OP its bit 6, and the result is
// checked; at the end, or whenever the window is closed, the sensor's own 27 settings are
// programmed back. Its texts stay German in every edition. The main window's
// "Potiabgleich" opens it in special mode.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QCloseEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace kvx {

namespace platform {
class Timer;
}

// The sensor's own values of the 27 registers the calibration changes, taken when the
// window opens.
struct PotiSicherung {
    std::array<std::uint16_t, 27> Werte{};
};
extern PotiSicherung Sicherung;

// The last step done: 0 the fixed set programmed, 1 AA taken from SE, 2 ES changed,
// 3 OP changed, 5 the saved values restored by "ENDE".
extern std::uint16_t PotiSchritt;

class TPotiForm : public QDialog {
    Q_OBJECT
public:
    explicit TPotiForm(QWidget* parent = nullptr);
    ~TPotiForm() override;

    QFrame* Panel1;
    QLabel *abgl12, *abgl1, *abgl2, *abgl3, *abgl4, *abgl5, *abgl6, *abgl7, *abgl8, *abgl9, *abgl10,
        *abgl11;
    QFrame *bevel3, *Bevel1, *Bevel2;
    QPushButton *knopf6, *knopf1, *knopf2, *knopf3, *knopf4, *knopf5;
    QLineEdit* abglWert;
    platform::Timer* AbglTimer;

    // Step 0: the registers saved, the fixed set loaded and programmed.
    void FormShow();
    // Steps 1 to 6.
    void knopf6Click();
    void knopf1Click();
    void knopf2Click();
    void knopf3Click();
    void knopf4Click();
    void knopf5Click();
    // The live switching distance from SE, every 500 ms.
    void AbglTimerTimer();
    // Closed without "ENDE": the saved values programmed back.
    void FormClose();

    // Escape and the close box close the window as its close box does, restore included.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Programmieren();
    // True while a programming sequence or a read of the sensor is under way: a step or
    // the closing that comes then waits for its end.
    bool Beschaeftigt() const;
    // Runs Schritt now, or once the sensor is free again.
    void WennFrei(void (TPotiForm::*Schritt)());
    void FreiPruefenStarten();
    void FreiPruefen();
    void SicherungZurueck();
    void Schliessen();

    platform::Timer* m_freiTimer;
    void (TPotiForm::*m_wartet)() = nullptr;
    bool m_programmiert = false; // a programming of a step runs; its end shows the next button
    bool m_liest = false;
    bool m_gezeigt = false;
};

// The calibration window while it is open, else null.
TPotiForm* PotiForm();
// True while the calibration window is open: the polling cycle keeps off the sensor then.
bool PotiAbgleichOffen();

// The question before the calibration ("Poti Abgleich durchführen", OK or Cancel); true
// for OK.
bool PotiAbgleichFragen();
// Creates the window, shows it modally and releases it after it has closed.
void PotiFormZeigen(QWidget* Eltern);

// Back to the state at program start (tests).
void zbpotabZuruecksetzen();

} // namespace kvx
