// Screen cursor on QGuiApplication's override cursor.
#include "Cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace kvx::platform {

namespace {
bool g_hourglass = false;
}

void setHourglassCursor()
{
    if (g_hourglass)
        return;
    g_hourglass = true;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void setDefaultCursor()
{
    if (!g_hourglass)
        return;
    g_hourglass = false;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
}

bool hourglassCursorShown()
{
    return g_hourglass;
}

} // namespace kvx::platform
