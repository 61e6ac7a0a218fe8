// The about box TAboutBox of the main window's "Info": program name and version, the
// maker's line, the installed user's address and the designation of the connected sensor.
// It does not block the main window.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QShowEvent;

namespace kvx {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QPushButton* Button1;
    QFrame* Panel1;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QFrame* Shape1;
    QLabel* I_fa;
    QLabel* I_abt;
    QLabel* I_name;
    QLabel* I_str;
    QLabel* I_ort;
    QLabel* I_land;
    QFrame* Shape2;
    QLabel* btxt;

    // Fills the labels from the sensor type, the program version and the user's data;
    // runs at every opening.
    void FormShow();
    // OK: the box goes.
    void Button1Click();

    // Escape and the close box: as OK.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_offen = false;
};

// The open about box, else null.
TAboutBox* AboutBox();

// "Info": shows the about box, in front and filled anew. An open box is reused, so that
// there is never more than the one that OK releases.
TAboutBox* AboutBoxErzeugen();

// About box gone (tests).
void ZbfinfoZuruecksetzen();

} // namespace kvx
