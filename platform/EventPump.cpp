// Event processing on Qt's event dispatcher.
#include "EventPump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <sys/prctl.h>

namespace kvx::platform {

void processPendingEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitForEvents(int maxMs)
{
    if (maxMs <= 0) {
        processPendingEvents();
        return;
    }
    // The kernel's default timer slack of 50 us is added to every 1 ms wait of a transaction.
    static const bool slackSet = [] { return prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0; }();
    (void)slackSet;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (!d) {
        QThread::msleep(static_cast<unsigned long>(maxMs));
        return;
    }
    // A precise one-shot timer wakes the dispatcher at the deadline; any other event
    // (a byte on the serial port, a click) wakes it earlier.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(maxMs);
    QCoreApplication::sendPostedEvents();
    d->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace kvx::platform
