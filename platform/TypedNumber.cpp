// Typed whole numbers.
#include "TypedNumber.h"

#include <limits>

namespace kvx::platform {

// Skips blanks, takes one optional sign and then digits up to the end of the text; number is
// written on success alone, so a refused text leaves the caller's value as it was.
bool readTypedNumber(const QString& text, std::int64_t& number)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == n)
        return false;
    // Far beyond any bound: a longer number stays there instead of overflowing.
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 10 - 9;
    std::int64_t v = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        // The largest step is 922337203685477570 * 10 + 9, which still fits; later digits are
        // checked but not added.
        if (v < limit)
            v = v * 10 + (c.unicode() - '0');
    }
    number = negative ? -v : v;
    return true;
}

} // namespace kvx::platform
