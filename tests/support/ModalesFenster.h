// A modal window looked at while it is up, without a test that waits on it: the suites
// that open a program's dialog through its own road (a menu item, a button) and check
// the dialog as it stands.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace kvx::test {

// Runs `oeffnen`, which holds a modal window of class F open; once it is up, `pruefen`
// looks at it, then it is closed (done(0)) should it still be open. A brake closes it
// after `bremseMs`, so that no test waits on it. True when the window was seen.
template <class F>
bool BeimModalenFenster(const std::function<void()>& oeffnen, const std::function<void(F&)>& pruefen,
                        int bremseMs = 30000)
{
    const auto offen = [] {
        auto* d = qobject_cast<F*>(QApplication::activeModalWidget());
        return d && d->isVisible() ? d : nullptr;
    };
    bool gesehen = false;
    QTimer blick;
    blick.setInterval(10);
    QObject::connect(&blick, &QTimer::timeout, [&] {
        F* d = offen();
        if (!d)
            return;
        blick.stop();
        gesehen = true;
        pruefen(*d);
        if ((d = offen()))
            d->done(0);
    });
    QTimer bremse;
    bremse.setSingleShot(true);
    QObject::connect(&bremse, &QTimer::timeout, [&] {
        if (F* d = offen())
            d->done(0);
    });
    blick.start();
    bremse.start(bremseMs);
    oeffnen();
    QApplication::processEvents();
    return gesehen;
}

} // namespace kvx::test
