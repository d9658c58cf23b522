#include "foundation/pascal_math.h"

#include <cmath>    // std::floor, std::trunc, std::isnan, std::isinf
#include <cstring>  // memcpy: the bits of an extended real
#include <limits>   // the extended format

namespace {

// 2^63 as a long double: the first value past the 64-bit range.
constexpr long double kTwo63 = 9223372036854775808.0L;

bool fits_int64(long double r) {
  // r is already integral here; -2^63 itself is representable.
  return r >= -kTwo63 && r < kTwo63;
}

// Round to nearest, halves to even, with floating-point operations only:
// the portable form, for long doubles other than the 80-bit format.
std::int64_t round_by_floor(long double x) {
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

}  // namespace

// The 80-bit format holds x as sign, a 15-bit exponent and a 64-bit
// significand with its leading bit written out, so |x| = m * 2^e exactly and
// the rounding is integer shifts: no x87 rounding instruction, no fmod on
// ties. The result is the one of round_by_floor for every value (values
// exact in double, large values and negative halves included), which the
// tests check against that form.
std::int64_t pas_round(long double x) {
  if constexpr (std::numeric_limits<long double>::digits == 64 && sizeof(long double) >= 10) {
    unsigned char bytes[10];
    std::memcpy(bytes, &x, 10);
    std::uint64_t m;
    std::uint16_t sign_exponent;
    std::memcpy(&m, bytes, 8);
    std::memcpy(&sign_exponent, bytes + 8, 2);
    const bool negative = (sign_exponent >> 15) != 0;
    const int biased = sign_exponent & 0x7FFF;
    if (biased == 0x7FFF) return kPasIndefinite;  // infinities and NaNs
    if (biased == 0) return 0;                     // zeros and denormals: below 2^-16382
    if ((m >> 63) == 0) return round_by_floor(x);  // unnormal encodings: let the FPU judge them
    const int e = biased - 16383 - 63;             // |x| = m * 2^e
    if (e >= 0) return kPasIndefinite;             // |x| >= 2^63 (-2^63 itself is INT64_MIN too)
    if (e < -64) return 0;                         // |x| < 1/2
    const int s = -e;                              // 1..64
    std::uint64_t q, rest, half;
    if (s == 64) {
      q = 0, rest = m, half = std::uint64_t(1) << 63;
    } else {
      q = m >> s, rest = m & ((std::uint64_t(1) << s) - 1), half = std::uint64_t(1) << (s - 1);
    }
    if (rest > half || (rest == half && (q & 1) != 0)) ++q;  // q <= 2^63 here
    constexpr std::uint64_t kTwo63u = std::uint64_t(1) << 63;
    if (!negative) return q >= kTwo63u ? kPasIndefinite : static_cast<std::int64_t>(q);
    return q == kTwo63u ? INT64_MIN : -static_cast<std::int64_t>(q);
  } else {
    return round_by_floor(x);
  }
}

std::int64_t pas_trunc(long double x) {
  if (std::isnan(x) || std::isinf(x)) return kPasIndefinite;
  long double r = std::trunc(x);
  if (!fits_int64(r)) return kPasIndefinite;
  return static_cast<std::int64_t>(r);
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
