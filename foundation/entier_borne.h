#pragma once
// A 64-bit sum of coordinates brought back into 32 bits without wrapping:
// values past the ends of the range stay at the ends. Damaged files can put
// a centre or a frame there; a wrapped sum would throw the shape across the
// whole plane (and is undefined behaviour besides).

#include <algorithm>  // clamp
#include <cstdint>
#include <limits>

inline std::int32_t borne32(std::int64_t v) {
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

// The same within +-(2^31 - 1): for a value whose opposite or absolute
// value is taken later (a width, a radius), which the lowest int has not.
inline std::int32_t borne32_symetrique(std::int64_t v) {
  constexpr std::int64_t m = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v < -m ? -m : v > m ? m : v);
}

// The largest coordinate, length, size or offset (twips) the drawing readers
// take from a file: 2^27, some 2.4 km, two thousand times an A0 page. The
// geometry adds a handful of such numbers (a point, a radius or a size
// doubled, an offset, a margin, a shadow): fifteen of them still fit in
// 32 bits, so no routine overflows on what a file holds. A larger value
// cannot come from a drawing that was drawable; it is brought back to the
// bound, sign kept.
inline constexpr std::int32_t kCoordonnee_lue_max = std::int32_t(1) << 27;

// A coordinate (or length) read from a file, within +-kCoordonnee_lue_max.
// Every reader of the native forms takes its coordinates through this.
constexpr std::int32_t coordonnee_lue(std::int64_t v) {
  return std::int32_t(std::clamp<std::int64_t>(v, -kCoordonnee_lue_max, kCoordonnee_lue_max));
}
