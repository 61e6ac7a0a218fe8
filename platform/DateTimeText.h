// The Windows short date and time formats (German defaults dd.MM.yyyy and hh:mm:ss) and a
// clock that tests can set.
#pragma once

#include <QDateTime>
#include <QString>

namespace kvx::platform {

QDateTime now();
// Fixes the clock at t (tests); an invalid QDateTime lets it run again.
void setClock(const QDateTime& t);

QString shortDateText(const QDate& d);
QString timeText(const QTime& t);
QString shortDateNow();
QString timeNow();

} // namespace kvx::platform
