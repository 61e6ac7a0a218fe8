// The multiplex dialog TMuxForm: several sensors that work together each need their own
// address and the number of sensors in the group, both held in register PR (address in
// the high nibble, number minus 1 in the low one). The user types both and programs them
// into the connected sensor. The main window's "Multiplex" opens it.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;

namespace kvx {

class TMuxForm : public QDialog {
    Q_OBJECT
public:
    explicit TMuxForm(QWidget* parent = nullptr);
    ~TMuxForm() override;

    QPlainTextEdit* muxMemo;
    QLabel* muxAnzTxt;
    QLineEdit* muxAnzEdit;
    QLabel* muxAdrTxt;
    QLineEdit* muxAdrEdit;
    QPushButton* mkprog;
    QPushButton* mkexit;

    // Size, place, texts and the stored values; once per opening.
    void FormShow();
    // The number and the address checked when their edit loses the focus (not to the
    // buttons, which check or discard the values themselves).
    void muxAnzEditExit();
    void muxAdrEditExit();
    // Checks both, asks, programs PR and closes; a rejected value keeps the dialog open.
    void mkprogClick();
    // Closes and changes nothing.
    void mkexitClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // A value of 1 to 10 from the edit; otherwise the message and the edit set back to
    // the stored value, and false.
    bool AnzahlPruefen(std::uint16_t& Anzahl);
    bool AdressePruefen(std::uint16_t& Adresse);
    void Beenden();

    bool m_gezeigt = false;
};

// The dialog while it is open, else null.
TMuxForm* MuxForm();

// Creates the dialog, shows it modally and releases it when it has closed.
void MuxFormZeigen(QWidget* Eltern);

} // namespace kvx
