// The evaluation window TMathForm ("Auswertung"): while its evaluation runs, every distance
// the polling cycle reads updates the largest and smallest value and the count on the
// window; while a recording runs, every reading adds one line with its time of day and
// the distance to the recording file, between the file's header and its end line. The
// main window's "Auswertung" opens it, not modally.
#pragma once

#include <QFile>
#include <QString>
#include <QWidget>

#include <cstdint>

class QCloseEvent;
class QLabel;
class QPushButton;
class QShowEvent;

namespace kvx {

// The evaluation and the recording, for the whole program.
struct Auswertungszustand {
    bool AuswertungLaeuft = false;       // "Start" was pressed
    std::int16_t AuswertungAnzahl = 0;   // values evaluated since "Start"
    std::int16_t AuswertungMin = 0;      // smallest of them, mm
    std::int16_t AuswertungMax = 0;      // largest of them, mm
    bool AufzeichnungAktiv = false;      // readings are recorded
    bool AufzeichnungOffen = false;      // the recording file is open
    QString AufzeichnungName;            // the open file's path
};
extern Auswertungszustand Auswertung;

// The recording file ("Aufzeichnungsdatei"), open from "Aufzeichnen" to "Stop".
extern QFile Aufzeichnungsdatei;

class TMathForm : public QWidget {
    Q_OBJECT
public:
    explicit TMathForm(QWidget* parent = nullptr);
    ~TMathForm() override;

    QLabel* max_wert;
    QLabel* min_wert;
    QLabel* anz_wert;
    // What each of the three numbers is.
    QLabel* max_txt;
    QLabel* min_txt;
    QLabel* anz_txt;
    QPushButton* math_start;
    QPushButton* math_auf;
    QPushButton* math_stop;

    // Place, texts and a fresh evaluation; once per opening, not at every activation.
    void FormActivate();
    // A new evaluation from the next reading on.
    void math_startClick();
    // Evaluation and recording end; an open file gets its end line and is closed.
    void math_stopClick();
    // A new recording into a file the user chooses.
    void math_aufClick();

    // The three numbers as the state holds them.
    void WerteZeigen();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool m_aktiviert = false;
};

// The window while it is open, else null.
TMathForm* MathForm();
// "Auswertung": the window, created when none is open, in front and active.
TMathForm* MathFormZeigen(QWidget* Eltern);

// The polling cycle's one call, with every distance it has read (mm).
void AuswertungMesswert(std::int16_t MM);

// The recording file's path for the name chosen in the save dialog: the file name up to
// its first "." (the whole name when it has none) and ".txt", in the chosen folder.
QString AufzeichnungsName(const QString& Gewaehlt);

// Window gone, recording file closed, state as at program start (tests).
void zbmathZuruecksetzen();

} // namespace kvx
