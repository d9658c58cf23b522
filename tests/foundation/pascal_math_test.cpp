#include "foundation/pascal_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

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

TEST(PascalMath, TruncIntAndFracGoTowardZero) {
  EXPECT_EQ(pas_trunc(2.9L), 2);
  EXPECT_EQ(pas_trunc(-2.9L), -2);
  EXPECT_EQ(pas_int(-2.7L), -2.0L);
  EXPECT_EQ(pas_int(2.7L), 2.0L);
  EXPECT_EQ(pas_frac(-2.75L), -0.75L);
  EXPECT_EQ(pas_frac(2.75L), 0.75L);
  EXPECT_TRUE(std::isnan(pas_frac(std::numeric_limits<long double>::infinity())));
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
