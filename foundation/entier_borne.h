#pragma once
// A 64-bit sum of coordinates brought back into 32 bits without wrapping:
// values past the ends of the range stay at the ends. Damaged files can put
// a centre or a frame there; a wrapped sum would throw the shape across the
// whole plane (and is undefined behaviour besides).

#include <cstdint>
#include <limits>

inline std::int32_t borne32(std::int64_t v) {
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}
