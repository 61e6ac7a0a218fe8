// The big distance display TAnzeigeForm: a small window that repeats the measured
// distance in large digits, readable from across the room while the sensor is aligned.
// The main window's "Große Anzeige" opens it; its polling cycle writes into it.
#pragma once

#include <QString>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QShowEvent;

namespace kvx {

class TAnzeigeForm : public QWidget {
    Q_OBJECT
public:
    explicit TAnzeigeForm(QWidget* parent = nullptr);
    ~TAnzeigeForm() override;

    QLabel* EntAnzeige;

    // Clears GrosseAnzeigeAktiv: nothing may write into a display that is gone.
    void FormDestroy();
    // Back to the look of a new display: "-----" on the button face colour.
    void Leeren();

protected:
    void closeEvent(QCloseEvent* e) override;
};

// The big display while one exists, else null.
TAnzeigeForm* AnzeigeForm();

// "Große Anzeige": shows the big display, created on first use and reused after, fresh
// as a new one, in front and with the focus. Setting GrosseAnzeigeAktiv is the caller's.
TAnzeigeForm* AnzeigeFormErzeugen();

// Brings the display in front and gives it the focus (shown again if it was closed).
void AnzeigeFormFokus();

// The polling cycle's one call: Text is the distance with " mm" or "-----" for the blind
// zone; SchaltLED whether the switching LED is lit (yellow background, else the button
// face colour). Does nothing while GrosseAnzeigeAktiv is clear or no display exists.
void GrosseAnzeigeSchreiben(const QString& Text, bool SchaltLED);

// Display destroyed, which clears GrosseAnzeigeAktiv (tests; program end).
void ZbanzZuruecksetzen();

} // namespace kvx
