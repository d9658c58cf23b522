#pragma once
// pas_round for a double, cheap enough per point and per pixel: nearest,
// halves to even (the processor's default mode); NaN and values past the
// 64-bit range give the lowest integer, as pas_round does
// (foundation/pascal_math.h), and every other value its answer.

#include <cmath>    // nearbyint
#include <cstdint>  // int64_t
#include <limits>   // the lowest integer

#include "foundation/pascal_math.h"  // pas_round

inline std::int64_t pas_round_double(double v) {
  if (!(v >= -9.2e18 && v <= 9.2e18)) return std::numeric_limits<std::int64_t>::min();
  // Below 2^51, adding and taking away 1.5 x 2^52 leaves v rounded in the
  // current mode, as nearbyint does, without a library call.
  constexpr double kMagic = 6755399441055744.0;  // 1.5 x 2^52
  if (v > -2251799813685248.0 && v < 2251799813685248.0) {
    // (Strict IEEE arithmetic: the compiler may not fold the two away.)
    return static_cast<std::int64_t>((v + kMagic) - kMagic);
  }
  return static_cast<std::int64_t>(std::nearbyint(v));
}

// rnd (foundation/pascal_math.h) of a double, the same answer: by the sums
// above where they give it, through the extended type beyond (where
// pas_round_double and pas_round part, past 9.2e18).
inline std::int32_t rnd_double(double v) {
  if (v > -2251799813685248.0 && v < 2251799813685248.0) return std::int32_t(pas_round_double(v));
  return std::int32_t(pas_round(static_cast<long double>(v)));
}
