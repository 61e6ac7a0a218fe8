// A whole number as the user types it into an edit field or a dialog, read as the class
// library's string-to-number conversion read it: leading blanks skipped, one sign, then
// digits to the end of the text. The main window's fields and value dialogs and the tool
// windows read their numbers through it.
#pragma once

#include <QString>

#include <cstdint>

namespace kvx::platform {

// false for anything else, an empty text too. The number is kept whole (saturating far
// beyond 16 bits), so that the caller refuses what does not fit instead of cutting it.
bool readTypedNumber(const QString& text, std::int64_t& number);

} // namespace kvx::platform
