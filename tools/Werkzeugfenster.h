// What the multiplex, calibration and evaluation windows share: their place in the middle
// of the screen, and Timer1 switched on again when they have done their part.
#pragma once

#include "Hauptfenster.h"
#include "Numeric.h"
#include "Programmzustand.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace kvx::werkzeug {

// The frame of the modal tool dialogs: a caption with its close box, no resizing.
inline constexpr Qt::WindowFlags DialogRahmen = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
                                                | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                | Qt::WindowCloseButtonHint;

// Left = Round((screen width - width) / 2) and top likewise: the main form and the tool
// windows. The whole screen counts,
// not only the part that the desktop's panels leave free.
inline void BildschirmMitte(QWidget* Fenster)
{
    const QScreen* s = Fenster->screen() ? Fenster->screen() : QGuiApplication::primaryScreen();
    const QRect b = s ? s->geometry() : QRect(0, 0, 640, 480);
    Fenster->move(b.x() + static_cast<int>(Round(Real(b.width() - Fenster->width()) / 2)),
                  b.y() + static_cast<int>(Round(Real(b.height() - Fenster->height()) / 2)));
}

// Polling on again, unless a programming sequence has just been started: the sequence
// keeps Timer1 off to its end and switches it on itself.
inline void Timer1WiederEin()
{
    if (!Zustand.SensorZugriffAktiv)
        Timer1Schalten(true);
}

} // namespace kvx::werkzeug
