#include "foundation/interpolation.h"

#include <gtest/gtest.h>

#include "foundation/hls_rvb.h"

namespace {

TEST(Interpolation, NumbersRoundOnceHalvesToEven) {
  struct Case {
    double a, b, step, total;
    int expected;
  } cases[] = {
      {0, 10, 1, 4, 2},   // 2.5 -> 2
      {0, 10, 3, 4, 8},   // 7.5 -> 8
      {5, 9, 7, 0, 5},    // no total: the start
      {2.5, 9, 7, 0, 2},  // ... rounded
      {0, 10, 6, 4, 15},  // a step past the total extrapolates
      {0, 10, -2, 4, -5},
      {10, 0, 1, 4, 8},   // 7.5 -> 8 on the way down
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IN_Between(c.a, c.b, c.step, c.total), c.expected) << c.a << ".." << c.b << " " << c.step << "/" << c.total;
  }
  EXPECT_EQ(Real_IN_Between(1, 2, 1, 4), 1.25);
  EXPECT_EQ(Real_IN_Between(1, 2, 1, 0), 1.0);
}

TEST(Interpolation, IntegersTruncateTowardZero) {
  struct Case {
    int a, b, step, total, expected;
  } cases[] = {
      {0, 10, 1, 3, 3}, {10, 0, 1, 3, 7}, {5, 9, 7, 0, 5}, {0, -10, 1, 3, -3},
      {0, 2000000000, 2000000000, 2000000000, 2000000000},  // the product needs more than 32 bits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IN_Between_int(c.a, c.b, c.step, c.total), c.expected) << c.a << ".." << c.b << " " << c.step << "/" << c.total;
  }
}

TEST(Interpolation, RgbAndSquaredBlends) {
  EXPECT_EQ(IN_Between_longint_RGB(0x000000, 0xFFFFFF, 1, 2), 0x808080u);  // 127.5 -> 128
  EXPECT_EQ(IN_Between_longint_RGB(RGB(10, 20, 30), RGB(20, 40, 60), 1, 2), RGB(15, 30, 45));
  EXPECT_EQ(IN_Between_longint_RGB(0xFF0000FF, 0x000000FF, 1, 2), 0x000000FFu);  // high byte ignored
  // Extrapolated channels keep their low byte: 255 + 255 = 510 -> 0xFE.
  EXPECT_EQ(IN_Between_longint_RGB(0x000000, 0x0000FF, 2, 1), 0x0000FEu);
  EXPECT_EQ(IN_Between_longint_RGB(RGB(1, 2, 3), RGB(200, 200, 200), 5, 0), RGB(1, 2, 3));

  EXPECT_EQ(IN_Between_longint_Exp(0x000000, 0xFFFFFF, 1, 2), 0x404040u);  // 63.75 -> 64
  EXPECT_EQ(IN_Between_longint_Exp(0x000000, 0xFFFFFF, 2, 2), 0xFFFFFFu);
  EXPECT_EQ(IN_Between_longint_Exp(RGB(0, 100, 0), RGB(100, 0, 0), 1, 10), RGB(1, 99, 0));
  EXPECT_EQ(IN_Between_longint_Exp(RGB(1, 2, 3), RGB(200, 200, 200), 1, 0), RGB(1, 2, 3));
}

TEST(Interpolation, HlsBlends) {
  const COLORREF red = RGB(255, 0, 0);
  // A colour to itself runs once round the hue circle.
  EXPECT_EQ(IN_Between_longint_HLS(red, red, 1, 2), RGB(0, 255, 255));
  EXPECT_EQ(IN_Between_longint_HLS(red, red, 0, 2), red);
  EXPECT_EQ(IN_Between_longint_HLS(red, red, 2, 2), red);
  // From red (0) to blue (240) a third of the way: hue 80.
  EXPECT_EQ(IN_Between_longint_HLS(red, RGB(0, 0, 255), 1, 3), Get_HLS_RGB(80, 0.5, 1));
  // From 350 to 10 degrees the blend goes the long way, through 180.
  COLORREF from = Get_HLS_RGB(350, 0.5, 1), to = Get_HLS_RGB(10, 0.5, 1);
  double h, l, s;
  tcolorref_to_hls(IN_Between_longint_HLS(from, to, 1, 2), h, l, s);
  EXPECT_NEAR(h, 180, 1);
  // Lightness blends as well: black to white passes mid grey.
  EXPECT_EQ(IN_Between_longint_HLS(0x000000, 0xFFFFFF, 1, 2), RGB(128, 128, 128));
}

TEST(Interpolation, PointsRoundEachAxis) {
  TPoint p{-1, -1};
  IN_Between_2pt(Point2D{0, 0}, Point2D{5, 7}, 1, 2, &p);  // (2.5, 3.5)
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(p.y, 4);
  IN_Between_2pt(Point2D{1.4, -3}, Point2D{9, 9}, 0, 0, &p);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.y, -3);
  IN_Between_2pt(Point2D{0, 0}, Point2D{5, 7}, 1, 2, nullptr);
}

}  // namespace
