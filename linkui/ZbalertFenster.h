// The busy notice's window: "Kommunikation", not modal, on top of the other windows, with
// its one label. RedAlertAn and RedAlertAus (link/Zbalert.h) show and hide it.
#pragma once

#include <QLabel>
#include <QWidget>

namespace kvx {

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
