#pragma once
// Internals shared by the sources of U_fast_bitmap: the rounding of pixel
// coordinates and colour byte orders.

#include <cmath>    // std::nearbyint
#include <cstdint>  // int32_t, int64_t, uint32_t
#include <limits>

#include "foundation/entier_borne.h"   // int32 bounds

#include "platform/base/types.h"  // COLORREF

namespace fast_bitmap_p {

inline constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();

// pas_round for doubles, fast enough for a per-pixel walk: nearest, halves
// to even (the default rounding mode of the floating-point unit), NaN,
// infinities and values past the 64-bit range giving the lowest integer.
inline std::int64_t round_px(double v) {
  if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) return kIndefinite;
  return static_cast<std::int64_t>(std::nearbyint(v));
}

// A 64-bit coordinate brought into 32 bits without wrapping: far values
// stay far, so they can never land inside a bitmap.
inline std::int32_t saturate32(std::int64_t v) { return borne32(v); }

inline std::int32_t round32(double v) { return saturate32(round_px(v)); }

// 0x00BBGGRR <-> 0x00RRGGBB, the high byte dropped.
inline std::uint32_t swap_rb(std::uint32_t c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

inline std::int32_t clamp_byte(std::int64_t v) { return v < 0 ? 0 : (v > 255 ? 255 : static_cast<std::int32_t>(v)); }

}  // namespace fast_bitmap_p
