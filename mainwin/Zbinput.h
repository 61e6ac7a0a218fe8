// The input dialog TInputDialog through which every value dialog of the main window asks
// for one number: the caller puts caption, prompt and preset text into the exchange
// strings, shows the one dialog modally and takes the edited text back from them.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QFrame;
class QHideEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace kvx {

// What an exchange string holds at most; the edit field takes no more either.
constexpr int DialogTextLaenge = 255;

// The exchange strings: written by the caller before the dialog opens, DialogWert read
// back after it closed (it then holds the edited text, also after Cancel).
struct DialogTexte {
    QString DialogTitel; // the caption
    QString DialogText;  // the prompt; lines separated by "\r" (or "\r\n")
    QString DialogWert;  // preset of the edit field on entry, its text on exit
};
extern DialogTexte Dialog;

// The dialog's results as exec() returns them: 1 after OK; 2 after Cancel, Escape or
// the window's close box.
constexpr int ModalOK = 1;
constexpr int ModalAbbruch = 2;

class TInputDialog : public QDialog {
    Q_OBJECT
public:
    explicit TInputDialog(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // Takes the exchange strings into the controls; runs once per opening.
    void FormShow();
    // Gives the edited text back into DialogWert; runs once per closing.
    void FormHide();

    // Cancel, Escape and the close box end with ModalAbbruch, not QDialog's 0.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    bool m_offen = false;
};

// The one input dialog of the program: created at program start (or at its first use)
// and kept until the program ends.
TInputDialog* InputDialog();

// How the value dialogs show the input dialog: InputDialogZeigen opens it modally with the
// exchange strings and gives its modal result (ModalOK or ModalAbbruch), DialogWert then
// holding the edited text. A test puts an answerer in the dialog's place: it gets the
// exchange strings as the dialog would show them, may change DialogWert, and returns the
// modal result. An empty answerer gives the dialog back.
using EingabeAntworter = std::function<int(DialogTexte&)>;
void EingabeAntworterSetzen(EingabeAntworter Antworter);
int InputDialogZeigen();

// Places a window of fixed size in the middle of its screen; the small dialogs open there.
void AufBildschirmMitte(QWidget* Fenster);

// Exchange strings emptied, dialog closed (tests).
void ZbinputZuruecksetzen();

} // namespace kvx
