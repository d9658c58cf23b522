#include "foundation/pascal_math.h"
#include "foundation/pascal_round_double.h"  // rnd_double

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

TEST(PascalMath, RoundHalvesGoToTheEvenNeighbour) {
  struct Case {
    long double x;
    std::int64_t expected;
  } cases[] = {
      {2.5L, 2},   {3.5L, 4},   {-2.5L, -2}, {-3.5L, -4},          {0.5L, 0},           {1.5L, 2},
      {-0.5L, 0},  {2.4999L, 2}, {2.5001L, 3}, {-2.5001L, -3},     {7.0L, 7},           {-0.0L, 0},
      {4503599627370495.5L, 4503599627370496},  // 2^52 - 0.5: the tie survives in extended precision
      {-9223372036854775808.0L, INT64_MIN},     // -2^63 itself is representable
  };
  for (const Case& c : cases) EXPECT_EQ(pas_round(c.x), c.expected) << static_cast<double>(c.x);
}

// The rounding as first written, with extended floor and fmod: the fast
// form must answer the same for every value.
std::int64_t round_by_floor(long double x) {
  if (std::isnan(x) || std::isinf(x)) return INT64_MIN;
  const long double lo = std::floor(x), diff = x - lo;
  long double r = lo;
  if (diff > 0.5L || (diff == 0.5L && std::fmod(lo, 2.0L) != 0.0L)) r = lo + 1.0L;
  if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L)) return INT64_MIN;
  return static_cast<std::int64_t>(r);
}

TEST(PascalMath, FastRoundingAgreesWithTheFloorForm) {
  // Edges: halves of every size, neighbours of halves, the ends of the
  // 64-bit range, values exact in double and values that are not.
  std::vector<long double> xs = {0.0L, -0.0L, 0.25L, 0.5L, -0.5L, 0.75L, 1.0L, 2.5L, -2.5L, -3.5L,
                                 std::nextafter(0.5L, 0.0L), std::nextafter(0.5L, 1.0L),
                                 std::nextafter(-0.5L, 0.0L), std::nextafter(-0.5L, -1.0L),
                                 4503599627370495.5L, 9007199254740993.0L, 4611686018427387903.5L,
                                 9223372036854775807.0L, 9223372036854775806.5L, -9223372036854775808.0L,
                                 -9223372036854775807.5L, -9223372036854775808.5L, 9223372036854775808.0L,
                                 std::numeric_limits<long double>::denorm_min(),
                                 std::numeric_limits<long double>::min(), 1e-300L, -1e-4000L, 1e300L};
  for (int k = 0; k <= 64; ++k) {
    const long double p = std::ldexp(1.0L, k);
    for (long double v : {p, p + 0.5L, p - 0.5L, p * 0.5L + 0.5L, std::nextafter(p + 0.5L, 0.0L),
                          std::nextafter(p + 0.5L, 2 * p + 2)}) {
      xs.push_back(v);
      xs.push_back(-v);
    }
  }
  // Channel values as the colour conversions round them: a double times 255
  // in extended precision.
  for (int i = 0; i <= 1000; ++i) xs.push_back(static_cast<long double>(i / 1000.0) * 255.0L);
  std::mt19937_64 rng(15);
  std::uniform_real_distribution<double> mag(-70, 70);
  for (int i = 0; i < 200000; ++i) {
    const long double v = std::ldexp(static_cast<long double>(rng()) / 18446744073709551616.0L, int(mag(rng)));
    xs.push_back(i % 2 ? v : -v);
    xs.push_back(std::nearbyint(v * 2) / 2);  // a half or a whole number
  }
  for (long double x : xs) ASSERT_EQ(pas_round(x), round_by_floor(x)) << static_cast<double>(x);
}

// The points of curves are rounded from doubles without the extended
// type where that gives the same coordinate: every double, halves and
// their neighbours at every size, the edges where the quick way stops
// (2^51) and where pas_round_double parts from pas_round (past 9.2e18),
// NaN and infinities.
TEST(PascalMath, RoundingADoubleGivesWhatRndGives) {
  std::vector<double> xs = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, std::nextafter(0.5, 0.0),
                            std::nextafter(0.5, 1.0), 2251799813685247.5, 2251799813685248.0, 2251799813685249.0,
                            4503599627370495.5, 9.2e18, 9.21e18, -9.21e18, 9223372036854774784.0,
                            9223372036854775808.0, 1e300, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::denorm_min()};
  for (int k = 0; k <= 64; ++k) {
    const double p = std::ldexp(1.0, k);
    for (double v : {p, p + 0.5, p - 0.5, std::nextafter(p + 0.5, 0.0), std::nextafter(p + 0.5, 2 * p + 2)}) {
      xs.push_back(v);
      xs.push_back(-v);
    }
  }
  std::mt19937_64 rng(51);
  std::uniform_real_distribution<double> mag(-10, 64);
  for (int i = 0; i < 100000; ++i) {
    const double v = std::ldexp(double(rng() >> 11) / 9007199254740992.0, int(mag(rng)));
    xs.push_back(i % 2 ? v : -v);
    xs.push_back(std::nearbyint(v * 2) / 2);
  }
  for (double x : xs) ASSERT_EQ(rnd_double(x), rnd(x)) << x;
}

TEST(PascalMath, NanInfinitiesAndOverflowGiveTheLowestInteger) {
  const long double bad[] = {std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<long double>::infinity(),
                             -std::numeric_limits<long double>::infinity(), 9223372036854775808.0L, -1e30L, 1e30L};
  for (long double x : bad) {
    EXPECT_EQ(pas_round(x), INT64_MIN) << static_cast<double>(x);
    EXPECT_EQ(pas_trunc(x), INT64_MIN) << static_cast<double>(x);
  }
  // The floating-point state masks division by zero: 1/0 is infinite, 0/0 NaN.
  volatile double zero = 0.0;
  EXPECT_EQ(pas_round(1.0 / zero), INT64_MIN);
  EXPECT_EQ(pas_round(zero / zero), INT64_MIN);
}

TEST(PascalMath, TruncGoesTowardZero) {
  EXPECT_EQ(pas_trunc(2.9L), 2);
  EXPECT_EQ(pas_trunc(-2.9L), -2);
}

TEST(PascalMath, DivAndModTruncateTowardZero) {
  struct Case {
    std::int32_t a, b, q, r;
  } cases[] = {
      {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {-3, 2, -1, -1},
      {5, 0, 0, 0},                    // no trap on a zero divisor
      {INT32_MIN, -1, INT32_MIN, 0},   // the one overflowing quotient wraps
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pas_div(c.a, c.b), c.q) << c.a << " div " << c.b;
    EXPECT_EQ(pas_mod(c.a, c.b), c.r) << c.a << " mod " << c.b;
    EXPECT_EQ(pas_div(std::int64_t(c.a), std::int64_t(c.b)), c.b == -1 ? -std::int64_t(c.a) : c.q);
  }
  EXPECT_EQ(pas_div(INT64_MIN, std::int64_t(-1)), INT64_MIN);
  EXPECT_EQ(pas_mod(INT64_MIN, std::int64_t(-1)), 0);
}

}  // namespace
