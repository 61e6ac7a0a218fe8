// Line breaks of the program's texts as Qt shows them.
#include "LineBreaks.h"

namespace kvx::platform {

QString shownLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace kvx::platform
