// Date and time formats.
#include "DateTimeText.h"

namespace kvx::platform {

namespace {
// Starts out invalid, so now() follows the system clock until setClock() stores a valid time.
QDateTime g_fixed;
}

QDateTime now()
{
    return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime();
}

void setClock(const QDateTime& t)
{
    g_fixed = t;
}

QString shortDateText(const QDate& d)
{
    // An invalid date gives an empty string here, as an invalid time does in timeText().
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

QString timeText(const QTime& t)
{
    return t.toString(QStringLiteral("hh:mm:ss"));
}

QString shortDateNow()
{
    return shortDateText(now().date());
}

QString timeNow()
{
    return timeText(now().time());
}

} // namespace kvx::platform
