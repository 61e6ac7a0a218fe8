// The program's texts break their lines with "\r", where a Windows label, message box or
// tool tip breaks them; Qt breaks only at "\n". Every place that shows such a text on
// the screen passes it through shownLineBreaks. Files keep their CR LF (AnsiText).
#pragma once

#include <QString>

namespace kvx::platform {

// The text with each "\r\n" and each lone "\r" turned into "\n".
QString shownLineBreaks(QString text);

} // namespace kvx::platform
