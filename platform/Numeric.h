// Number helpers of the whole program: the sensor's values are computed in extended
// precision, stored as 40-bit reals, rounded half to even and kept as 16-bit words.
// Every unit uses these; nobody writes them again.
#pragma once

#include <cfenv>
#include <cmath>
#include <cstdint>

namespace kvx {

// Intermediate real arithmetic runs in extended precision.
using Real = long double;

// A real value as it is stored in the program's 6-byte real: rounded to 40 significant
// bits, a half away from zero (the conversion from extended precision rounds so).
inline Real Store40(Real v)
{
    if (v == 0 || !std::isfinite(v))
        return v;
    int exp = 0;
    Real mant = std::frexp(v, &exp); // 0.5 <= |mant| < 1
    Real scaled = std::ldexp(mant, 40); // exact: the extended mantissa has 64 bits
    scaled = std::round(scaled);        // half away from zero
    return std::ldexp(scaled, exp - 40);
}

namespace detail {
// An integral real as a 64-bit integer. Converting a value outside the range (or not a
// number) is undefined in C++: such a value saturates, and not-a-number gives 0.
inline std::int64_t IntegerFromReal(Real v)
{
    if (std::isnan(v))
        return 0;
    constexpr Real limit = 9223372036854775808.0L; // 2^63, exact in extended precision
    if (v >= limit)
        return INT64_MAX;
    if (v < -limit)
        return INT64_MIN;
    return static_cast<std::int64_t>(v);
}
} // namespace detail

// Round to the nearest integer, a tie to the even one.
inline std::int64_t Round(Real v)
{
    return detail::IntegerFromReal(std::nearbyint(v));
}

// Cut towards zero.
inline std::int64_t Int(Real v)
{
    return detail::IntegerFromReal(std::trunc(v));
}

// A 16-bit word keeps the low 16 bits of its result.
inline std::uint16_t Low16(std::int64_t v)
{
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(v) & 0xFFFFu);
}

inline std::uint8_t Low8(std::int64_t v)
{
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) & 0xFFu);
}

// A signed 16-bit integer keeps the low 16 bits of its result as two's complement.
inline std::int16_t Signed16(std::int64_t v)
{
    return static_cast<std::int16_t>(Low16(v));
}

} // namespace kvx
