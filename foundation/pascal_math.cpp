#include "foundation/pascal_math.h"

#include <cmath>  // std::floor, std::trunc, std::isnan, std::isinf

namespace {

// 2^63 as a long double: the first value past the 64-bit range.
constexpr long double kTwo63 = 9223372036854775808.0L;

bool fits_int64(long double r) {
  // r is already integral here; -2^63 itself is representable.
  return r >= -kTwo63 && r < kTwo63;
}

}  // namespace

std::int64_t pas_round(long double x) {
  if (std::isnan(x) || std::isinf(x)) return kPasIndefinite;
  long double lo = std::floor(x);
  // x - floor(x) is exact in binary floating point, so the comparison with
  // one half is exact too and the tie really is a tie.
  long double diff = x - lo;
  long double r = lo;
  if (diff > 0.5L) {
    r = lo + 1.0L;
  } else if (diff == 0.5L) {
    // Tie: keep the even neighbour.
    if (std::fmod(lo, 2.0L) != 0.0L) r = lo + 1.0L;
  }
  if (!fits_int64(r)) return kPasIndefinite;
  return static_cast<std::int64_t>(r);
}

std::int64_t pas_trunc(long double x) {
  if (std::isnan(x) || std::isinf(x)) return kPasIndefinite;
  long double r = std::trunc(x);
  if (!fits_int64(r)) return kPasIndefinite;
  return static_cast<std::int64_t>(r);
}

long double pas_int(long double x) { return std::trunc(x); }

long double pas_frac(long double x) {
  if (std::isinf(x)) return std::nanl("");
  return x - std::trunc(x);
}

std::int32_t pas_div(std::int32_t a, std::int32_t b) {
  if (b == 0) return 0;
  if (b == -1) return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
  return a / b;
}

std::int32_t pas_mod(std::int32_t a, std::int32_t b) {
  if (b == 0 || b == -1) return 0;
  return a % b;
}

std::int64_t pas_div(std::int64_t a, std::int64_t b) {
  if (b == 0) return 0;
  if (b == -1) return static_cast<std::int64_t>(0ull - static_cast<std::uint64_t>(a));
  return a / b;
}

std::int64_t pas_mod(std::int64_t a, std::int64_t b) {
  if (b == 0 || b == -1) return 0;
  return a % b;
}
