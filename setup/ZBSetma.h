// The installer ZBSETUP: its wizard TSetForm (six pages in seven languages) and the
// installation behind page 6, which expands the program and help file of the chosen
// edition from the distribution folder into the target folder, creates the menu group
// with the program's item and writes the main program's settings file KVX.INI with the
// user's personal data. Serves the installer's main and its registration window.
#pragma once

#include "DirectoryEdit.h"
#include "ProgramGroup.h"
#include "RadioGroup.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace zbsetup {

// --- unit state --------------------------------------------------------------------------

extern std::int16_t SeitenNr;   // current page 1..6
extern std::int16_t SprachNr;   // chosen language 0..6 (item of SprachWahl), taken on page 2
extern QString QuellVerzeichnis; // the distribution folder: the working directory at page 1
// The installer's own folder, where the diskette files are looked for when the working
// directory does not hold them (the installer started from a file manager or a menu).
extern QString SetupVerzeichnis;
extern QString ZielVerzeichnis;  // the target folder after page 3
extern QString VersionsText;     // "V2.32p"

// Back to the state at program start (tests).
void ZBSetmaZuruecksetzen();

// --- the wizard --------------------------------------------------------------------------

class TSetForm : public QWidget {
    Q_OBJECT
public:
    explicit TSetForm(QWidget* parent = nullptr);
    ~TSetForm() override;

    QLabel* Image1;
    QFrame* InstPanel;
    QLabel* InstTitel;
    QFrame* trennung;
    QLabel* hinweis;
    kvx::platform::RadioGroup* SprachWahl;
    QGroupBox* VerzBox;
    kvx::platform::DirectoryEdit* VerzWahl;
    QLabel* Ziellabel;
    QLabel* naLabel;
    QLabel* FaLabel;
    QLabel* AbtLabel;
    QLabel* StrLabel;
    QLabel* OrtLabel;
    QLabel* LandLabel;
    QLabel* TelLabel;
    QLabel* EmailLabel;
    QLineEdit* NaEdit;
    QLineEdit* faEdit;
    QLineEdit* abtEdit;
    QLineEdit* strEdit;
    QLineEdit* ortEdit;
    QLineEdit* LandEdit;
    QLineEdit* TelEdit;
    QLineEdit* EmailEdit;
    QGroupBox* instBox;
    QLabel* StatusLabel;
    QPushButton* knBack;
    QPushButton* knWeiter;
    QPushButton* knExit;
    kvx::platform::DdeClientConv DdeClient;

    void FormShow();
    void knWeiterClick();
    void knBackClick();
    void knExitClick();
    void SprachWahlClick();
    void VerzWahlAfterDialog(QString& Name, bool& Action);

    // The page routines.
    void SeiteSprache();
    void SeiteVerzeichnis();
    // False when the target is refused (empty): the wizard stays on page 2.
    bool SeiteVerzeichnisPruefen();
    void SeitePersoenlicheDaten(bool Vorwaerts);
    void SeiteDatenPruefen();
    void SeiteInstallieren();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void setHinweis(const QString& text);
    void showPersonalFields(bool visible);
    bool m_shown = false;
};

// The form object; the installation routines and the registration window read its edits.
extern TSetForm* SetForm;

// --- the installation --------------------------------------------------------------------

// The installer's message box, caption "KELVARO for WINDOWS". Typ 2 information, 1 error
// (OK, result 1); Typ 0 with Knoepfe 3 a Yes/No question (6 Yes, 7 No).
std::uint16_t InstMeldung(const QString& Text, std::uint8_t Typ, std::uint16_t Knoepfe);

void InstallierenDE(const QString& Ziel);
void InstallierenEN(const QString& Ziel);
void InstallierenFR(const QString& Ziel);
void InstallierenIT(const QString& Ziel);
void InstallierenSP(const QString& Ziel);
void InstallierenPO(const QString& Ziel);
void InstallierenNL(const QString& Ziel);

// The file exists and opens for reading.
bool DateiVorhanden(const QString& Name);
// Expands Quelle into Ziel, or copies it as it is when it is not compressed: 0 done, 1 Quelle
// cannot be opened, else the negative LZ error (a compressed file that is damaged). Ziel is
// replaced only by a complete file; a program file (.exe) is made executable.
std::int16_t DateiExpandieren(const QString& Quelle, const QString& Ziel);
// The menu group "KELVARO" with the item that starts ExePfad.
void ProgrammGruppeAnlegen(const QString& ExePfad);
// Writes the 13-line KVX.INI into Verzeichnis.
void IniAnlegen(const QString& Verzeichnis);

// The application's title "Setup", set at program start before any window. It names the
// application (the task list's entry), but is no display name: a window system adds that to
// every window's title, and the message boxes must read "KELVARO for WINDOWS", the
// registration window "Registrierung", as they are captioned.
void AnwendungstitelSetzen();

// Application.Terminate: the message loop ends once the running handler has returned.
void AnwendungBeenden();
// Tests replace the request by a recorder (an empty function puts the real one back).
std::function<void()> setAnwendungBeendenHandler(std::function<void()> handler);

} // namespace zbsetup
