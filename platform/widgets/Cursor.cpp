// Screen cursor on QGuiApplication's override cursor.
#include "Cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace kvx::platform {

namespace {

bool g_hourglass = false; // what the program set
int g_waitingBoxes = 0;   // boxes open that wait for the user
bool g_shown = false;     // the hourglass is on the screen

void showWhatIsDue()
{
    const bool due = g_hourglass && g_waitingBoxes == 0;
    if (due == g_shown)
        return;
    g_shown = due;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (due) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace

void setHourglassCursor()
{
    g_hourglass = true;
    showWhatIsDue();
}

void setDefaultCursor()
{
    g_hourglass = false;
    showWhatIsDue();
}

bool hourglassCursorShown()
{
    return g_shown;
}

NormalCursorWhileWaiting::NormalCursorWhileWaiting()
{
    ++g_waitingBoxes;
    showWhatIsDue();
}

NormalCursorWhileWaiting::~NormalCursorWhileWaiting()
{
    --g_waitingBoxes;
    showWhatIsDue();
}

} // namespace kvx::platform
