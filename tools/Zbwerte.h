// The value table Twerteform: the connected sensor's settings in millimetres, the option
// texts of its function mask, the multiplex data and every register in hexadecimal, with
// the user's address and a description of the application on a second page, and their
// printout (the value printout). The main window's "Tabelle", "Drucken" and the tool-bar
// buttons sbTab and sbPrint open it. Nothing in it changes the sensor, the register image
// or the data-set information.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QToolButton;
class QWidget;

namespace kvx {

namespace platform {
class PrintDialog;
}

class Twerteform : public QDialog {
    Q_OBJECT
public:
    // The window caption starts with ProgrammTitel; the printout's second line starts with
    // ProgrammVersion (the main window's identification).
    Twerteform(const QString& ProgrammTitel, const QString& ProgrammVersion, QWidget* parent = nullptr);
    ~Twerteform() override;

    QToolBar* wpanel;
    QToolButton* wsbPrint;
    QToolButton* wsbExit;
    QTabBar* weinsteller;
    QStackedWidget* wNote;
    QPlainTextEdit* WerteFeld;
    QLabel *Wueber, *Wfa, *wname, *wabt, *wstr, *wort, *Wbesch;
    QLineEdit *Wfaedit, *wnameedit, *wabtedit, *wstredit, *wortedit;
    QPlainTextEdit* Beschreibung;
    QPushButton* wknprint;
    QPushButton* wknexit;
    platform::PrintDialog* Drucker;

    // Fills the window: texts, the user's data and description, the value lines. Runs once
    // per opening, at the first showing: what the user typed stays until the window closes.
    void FormActivate();
    void wsbPrintClick();
    void wknprintClick();
    void wsbExitClick();
    void wknexitClick();
    // The value printout: the print dialog, then the header, the typed user data and
    // description and the value lines, continued on a new page when one is full. The
    // window stays open.
    void WerteDrucken();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void SeiteWerteErstellen();
    void SeiteBeschreibungErstellen();
    // The edits stand after the widest of their labels.
    void BeschreibungAnordnen();
    QString m_programmTitel;
    QString m_programmVersion;
    bool m_gefuellt = false;
};

// The value column: 25 characters, Wert's last digit in column 6, Einheit in columns 8
// and 9 (500 and "mm" give "   500 mm" and 16 blanks).
QString ZahlMitEinheit(std::uint16_t Wert, const QString& Einheit);

// Opens the value table modally with Timer1 off; nothing while a transfer runs or before
// the main display stands.
void WerteformAufrufen(const QString& ProgrammTitel, const QString& ProgrammVersion);

// The open value table, else null.
Twerteform* werteform();

// The value table gone (tests).
void ZbwerteZuruecksetzen();

} // namespace kvx
