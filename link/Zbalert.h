// The program's message box `Meldung`, the busy wait `Warte` that keeps the window system
// alive, and the busy notice `RedAlertAn`/`RedAlertAus` with its stay-on-top window. Every
// other unit of the main program uses them.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace kvx {

// Typ: 0 question, 1 error, 2 information. Knoepfe: 3 Yes/No, 12 OK/Cancel, 4 OK.
// Result: 1 OK, 2 Cancel, 6 Yes, 7 No. The caption is always "Harnwick".
std::uint16_t Meldung(const QString& Text, std::uint8_t Typ, std::uint16_t Knoepfe);

// Waits at least ms milliseconds while window messages are processed, then hides the
// red label RedAlertFeld. Zero and negative waits return after one tick reading.
void Warte(std::int32_t ms);

void RedAlertAn(const QString& Text);
void RedAlertAus();

// The busy notice "Kommunikation": not modal, on top of the other windows.
class TAlertForm : public QWidget {
    Q_OBJECT
public:
    explicit TAlertForm(QWidget* parent = nullptr);
    QLabel* AlertFeld;
    // Places and sizes the window; runs each time it is shown.
    void FormShow();

protected:
    void showEvent(QShowEvent* e) override;
};

// The one notice window, created at program start (created on first use when none is).
TAlertForm* AlertForm();

// Notice window hidden, hourglass gone (tests).
void ZbalertZuruecksetzen();

} // namespace kvx
