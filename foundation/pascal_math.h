#pragma once
// The arithmetic the drawing program was designed with, so that blends,
// conversions and writers give the same numbers character for character:
//  - rounding to the nearest integer, a half going to the even neighbour
//    (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), answered as a 64-bit integer;
//  - NaN, an infinity or a value outside the 64-bit range rounds (or
//    truncates) to the lowest 64-bit integer, the floating-point unit's
//    "integer indefinite", since every exception is masked;
//  - integer `div` and `mod` truncate toward zero (the sign of `mod` follows
//    the dividend).
// Assigning a result to a 32-bit integer keeps its low 32 bits, as the
// original assignment did: static_cast<int32_t>(pas_round(x)).

#include <cstdint>  // int32_t, int64_t

inline constexpr std::int64_t kPasIndefinite = INT64_MIN;  // rounding NaN / inf / overflow

// Round to nearest, halves to even. NaN, +-inf, out of range -> INT64_MIN.
std::int64_t pas_round(long double x);
// Truncate toward zero. NaN, +-inf, out of range -> INT64_MIN.
std::int64_t pas_trunc(long double x);

// The program's rounding to a 32-bit coordinate: halves to the even
// neighbour, NaN and infinities to 0, a value beyond 32 bits wrapped. One
// definition for every file (a long double takes a double, a float and an
// integer without a choice between overloads).
inline std::int32_t rnd(long double x) { return std::int32_t(pas_round(x)); }

// Integer division and remainder truncating toward zero: pas_div(-7, 2) = -3,
// pas_mod(-7, 2) = -1. A zero divisor answers 0 instead of trapping; the
// one overflowing case (lowest / -1) wraps to the lowest value, remainder 0.
std::int32_t pas_div(std::int32_t a, std::int32_t b);
std::int32_t pas_mod(std::int32_t a, std::int32_t b);
std::int64_t pas_div(std::int64_t a, std::int64_t b);
std::int64_t pas_mod(std::int64_t a, std::int64_t b);
