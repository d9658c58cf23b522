/*
 * Checks plane geometry helpers (angles, midpoints, distances, rotations, circles, intersections,
 * hit tests, array copies) against values worked out by hand. Each test builds its own points and
 * shares no state with the others, so they can run in any order. Functions that return text, a
 * flag or a rectangle are also fed degenerate input, where the test fixes what comes back and
 * whether the outputs are left alone. Screen coordinates have y growing downward, which decides
 * the sign of many expected values, and several integer results depend on halves rounding to even.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/g_base.h"
#include "foundation/my_math.h"
#include "foundation/utile.h"

namespace {


// Local records with capital X and Y. They convert to nothing, so the point functions called with
// them below must work from the fields of whatever type they are given.
struct GpPoint_ {
  int X, Y;
};
struct GpPointF_ {
  float X, Y;
};

// ---- utile ------------------------------------------------------------------

TEST(Utile, DirectionsAreCounterClockwiseWithYDown) {
  // With y down, dy is negated before the angle is taken: (10, -10) is up and to the right, hence
  // pi/4. Results run from 0 up to 2 pi, so (10, 10) gives 7 pi/4 and not -pi/4. Two coincident
  // points have no direction, and the answer fixed for them is pi/2.
  struct Case {
    int x1, y1, x2, y2;
    double expected;
  } cases[] = {
      {0, 0, 0, 0, std::numbers::pi / 2},      {0, 0, 0, 10, 3 * std::numbers::pi / 2}, {0, 0, -10, 0, std::numbers::pi},
      {0, 0, 10, -10, std::numbers::pi / 4},   {0, 0, 10, 0, 0.0},         {0, 0, 0, -10, std::numbers::pi / 2},
      {0, 0, -10, -10, 3 * std::numbers::pi / 4}, {0, 0, -10, 10, 5 * std::numbers::pi / 4}, {0, 0, 10, 10, 7 * std::numbers::pi / 4},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(angle_radian(c.x1, c.y1, c.x2, c.y2), c.expected, 1e-12) << c.x2 << "," << c.y2;
    EXPECT_NEAR(angle_radian_single(c.x1, c.y1, c.x2, c.y2), c.expected, 1e-12);
  }
  // Compared exactly: a conversion to degrees that fell just short and was truncated to 44 would
  // fail here.
  EXPECT_EQ(int_angle_degree(0, 0, 10, -10), 45);
  EXPECT_EQ(int_angle_degree_2pt(TPoint{0, 0}, TPoint{0, 10}), 270);
  EXPECT_NEAR(angle_degree_2pt(TPoint{0, 0}, TPoint{-3, 0}), 180.0, 1e-12);
  // GDI+ records: the integer one through angle_radian, the real one on reals.
  EXPECT_NEAR(angle_radian_2pt(GpPoint_{0, 0}, GpPoint_{0, 10}), 3 * std::numbers::pi / 2, 1e-12);
  // Offsets of one half show that the reals are kept. Truncated to integers, both points would
  // coincide and the answer would be pi/2, as in the first row of the table.
  EXPECT_NEAR(angle_radian_2pt(GpPointF_{0, 0}, GpPointF_{0.5f, -0.5f}), std::numbers::pi / 4, 1e-7);
}

TEST(Utile, MidpointsTruncateTowardZero) {
  // The sum -3 halves to -1.5 and becomes -1; an arithmetic right shift would give -2 instead.
  EXPECT_EQ(millieu(-3, 0), -1);
  EXPECT_EQ(millieu(3, 0), 1);
  EXPECT_EQ(millieu(2147483647, 2147483647), 2147483647);  // no wrap of the sum
  TPoint m;
  millieu_2pt(TPoint{-5, 5}, TPoint{0, 0}, &m);
  EXPECT_EQ(m.x, -2);
  EXPECT_EQ(m.y, 2);
  T2DPOINT q;
  T2DPOINT b{3, 4};
  // Here the integer result is rounded and not truncated. Both midpoints are 2.5, and rounding
  // halves upward would give 3.
  millieu_2pt(Point2D{2.0, 1.0}, &b, &q);  // round((a + b) / 2): 2.5 -> 2, 2.5 -> 2
  EXPECT_EQ(q.x, 2);
  EXPECT_EQ(q.y, 2);
  GpPointF_ f{};
  // Integer ends with a real destination keep the half: (1 + 2) / 2 is stored as 1.5.
  millieu_2pt(GpPoint_{1, 2}, GpPoint_{2, 5}, &f);
  EXPECT_FLOAT_EQ(f.X, 1.5f);
  EXPECT_FLOAT_EQ(f.Y, 3.5f);
  TPoint c;
  centre_rect(TRect{-3, 0, 0, 3}, c);
  EXPECT_EQ(c.x, -1);
  EXPECT_EQ(c.y, 1);
}

TEST(Utile, DistancesAndComparisons) {
  EXPECT_EQ(idistance(0, 0, 3, 4), 5);
  // The integer distance is rounded to nearest: sqrt(2) = 1.41 gives 1.
  EXPECT_EQ(idistance(0, 0, 1, 1), 1);
  EXPECT_DOUBLE_EQ(distance(0, 0, 3, 4), 5.0);
  EXPECT_DOUBLE_EQ(distance_sur_z(0, 0, 0, 2, 3, 6), 7.0);
  EXPECT_FLOAT_EQ(single_distance(0, 0, 3, 4), 5.0f);
  // Differences whose squares pass 32 bits still measure right.
  EXPECT_DOUBLE_EQ(distance(-200000, 0, 200000, 0), 400000.0);
  EXPECT_EQ(idistance_2pt(T2DPOINT{0, 0}, T2DPOINT{-6, 8}), 10);
  // Lengths just under and just over a half: (k*k, k) is sqrt(r*r + r)
  // with r = k*k, a hair under r + 1/2; (k*k, k + 1) is over it. Small,
  // large, and past the integer path's range (2^20).
  for (std::int32_t k : {1, 3, 31, 1000, 1023, 1024, 1500}) {
    // For k = 3, r = 9: (9, 3) measures sqrt(90) = 9.487 and rounds to 9, while (9, 4) measures
    // sqrt(97) = 9.849 and rounds to 10. With k = 1023, r is still below 2^20; with k = 1024 it is
    // exactly 2^20.
    const std::int32_t r = k * k;
    EXPECT_EQ(idistance(0, 0, r, k), r) << k;
    // The ends are exchanged and y is negative, so a negative dx is measured as well.
    EXPECT_EQ(idistance(r, -k - 1, 0, 0), r + 1) << k;
  }

  // Truth is returned as the integer -1, not 1, so the tests compare with -1. A caller that
  // compared with 1 would never match.
  EXPECT_EQ(point_egal(1, 2, 1, 2), -1);
  EXPECT_EQ(point_egal(TPoint{1, 2}, TPoint{1, 3}), 0);
  EXPECT_EQ(point_egal(GpPoint_{1, 2}, GpPoint_{1, 2}), -1);
  EXPECT_EQ(point_diff(T2DPOINT{1, 2}, T2DPOINT{1, 3}), -1);
  EXPECT_TRUE(dif_point(TPoint{0, 0}, TPoint{0, 1}));
  EXPECT_EQ(rect_egal(TRect{1, 2, 3, 4}, TRect{1, 2, 3, 4}), -1);
  EXPECT_EQ(ptinposition(TPoint{10, 20}, 0, 0, 10, 20), -1);  // edges included
  EXPECT_EQ(ptinposition(TPoint{11, 20}, 0, 0, 10, 20), 0);
  // The last accepted coordinate is 215999 on either side of zero, well beyond the 32k in the
  // function's name.
  T2DPOINT in{-215999, 215999}, out{216000, 0};
  EXPECT_EQ(longpt_in_32k(&in), -1);
  EXPECT_EQ(longpt_in_32k(&out), 0);
}

TEST(Utile, RotationOfOnePoint) {
  int x = 10, y = 0;
  // The point is turned in place through its references. The cosine of pi/2 is not exactly zero in
  // floating point, so x reaches 0 by being converted back to an integer.
  fait_rotation(x, y, 0, 0, std::numbers::pi / 2);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, -10);  // a quarter turn counter-clockwise on screen goes up
  x = 20, y = 10;
  fait_rotation(x, y, 10, 10, std::numbers::pi);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 10);
}

TEST(Utile, RollAndPitch) {
  // Roll of (x, y) = (20, 40) about (10, 20) in bounds 0..20 x 0..40 with no
  // angle: k = dx + 4 = 14, y grows by round(20 * 14 / 20) = 14.
  int x = 20, y = 40;
  // Bounds are passed with the maximum before the minimum: 20, 0 for x, then 40, 0 for y.
  roulis_pt(x, y, TPoint{10, 20}, 20, 0, 40, 0, 0.0, 0.0);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 54);
  // Pitch is the same with the axes exchanged.
  x = 40, y = 20;
  tangage_pt(x, y, TPoint{20, 10}, 40, 0, 20, 0, 0.0, 0.0);
  EXPECT_EQ(x, 54);
  EXPECT_EQ(y, 20);
  // A figure flat on one side of its centre: the division by zero leaves
  // that coordinate in place, on either side.
  x = 5, y = 35;
  // y = 35 lies past the centre at 30 and the bounds also end at 30, so the extent to divide by on
  // that side is 30 - 30 = 0. The next call does the same on the other side, where the minimum is
  // 30.
  roulis_pt(x, y, TPoint{0, 30}, 10, 0, 30, 0, 0.0, 0.0);
  EXPECT_EQ(y, 35);
  x = 5, y = 25;
  roulis_pt(x, y, TPoint{0, 30}, 10, 0, 40, 30, 0.0, 0.0);
  EXPECT_EQ(y, 25);
  x = 25, y = 5;
  tangage_pt(x, y, TPoint{30, 0}, 40, 30, 10, 0, 0.0, 0.0);
  EXPECT_EQ(x, 25);
}

TEST(Utile, PointsAgainstLines) {
  // Codes for a point against the segment (0, 0)-(10, 0): 0 off the line, 1 before the first end,
  // 2 on the segment with both ends included, 3 beyond the second end.
  struct Case {
    int tx, ty, expected;
  } on_x[] = {{5, 0, 2}, {15, 0, 3}, {-5, 0, 1}, {5, 20, 0}, {0, 0, 2}, {10, 0, 2}};
  for (const Case& c : on_x) EXPECT_EQ(ptonline(0, 0, 10, 0, c.tx, c.ty), c.expected) << c.tx << "," << c.ty;
  EXPECT_EQ(ptonline(0, 0, 0, 10, 0, 15), 3);

  T2DPOINT A{0, 0}, B{10, 10};
  EXPECT_EQ(DroiteLoc(A, B, T2DPOINT{5, 5}, 0), 0);
  EXPECT_NE(DroiteLoc(A, B, T2DPOINT{5, 6}, 0), 0);  // tol 0: exactly on the line only
  // (5, 6) is 0.71 away from the line y = x, so a tolerance of 1 takes it in.
  EXPECT_EQ(DroiteLoc(A, B, T2DPOINT{5, 6}, 1), 0);
  // Off the line the sign tells the side, so mirrored points give opposite values.
  EXPECT_EQ(DroiteLoc(A, B, T2DPOINT{5, 4}, 0), -DroiteLoc(A, B, T2DPOINT{5, 6}, 0));
  // The differences reach 4e9, past 32 bits, and their product 1.6e19 passes even a signed 64-bit
  // integer, which ends near 9.2e18.
  EXPECT_EQ(DroiteLoc(T2DPOINT{-2000000000, -2000000000}, T2DPOINT{2000000000, 2000000000},
                      T2DPOINT{2000000000, -2000000000}, 0), 1);  // no wrap of the products
  EXPECT_TRUE(SegmentLoc(A, B, T2DPOINT{10, 10}, 0));
  EXPECT_FALSE(SegmentLoc(A, B, T2DPOINT{12, 12}, 0));
  // The tolerance also reaches past the ends, axis by axis: (12, 12) is 2.83 from the end (10, 10)
  // but exceeds it by just 2 in x and in y.
  EXPECT_TRUE(SegmentLoc(A, B, T2DPOINT{12, 12}, 2));
  EXPECT_FALSE(SegmentLoc(A, B, T2DPOINT{5, 8}, 1));
}

TEST(Utile, CircleThroughThreePoints) {
  TRect r;
  // The circle has its centre at (10, 0) and radius 10. The next call gives the same points in
  // another order and must find the same box.
  EXPECT_EQ(Calcul_rect_pour_cercle_3(T2DPOINT{0, 0}, T2DPOINT{10, 10}, T2DPOINT{20, 0}, r), -1);
  EXPECT_TRUE(rect_egal(r, TRect{0, -10, 20, 10}));
  EXPECT_EQ(Calcul_rect_pour_cercle_3(T2DPOINT{10, 10}, T2DPOINT{0, 0}, T2DPOINT{20, 0}, r), -1);
  EXPECT_TRUE(rect_egal(r, TRect{0, -10, 20, 10}));
  // Collinear points, points too close, a circle past the limit: the box.
  EXPECT_EQ(Calcul_rect_pour_cercle_3(T2DPOINT{0, 0}, T2DPOINT{10, 5}, T2DPOINT{20, 10}, r), 0);
  EXPECT_TRUE(rect_egal(r, TRect{0, 0, 20, 10}));
  EXPECT_EQ(Calcul_rect_pour_cercle_3(T2DPOINT{0, 0}, T2DPOINT{1, 1}, T2DPOINT{20, 10}, r), 0);
  EXPECT_TRUE(rect_egal(r, TRect{0, 0, 20, 10}));
  // The radius would be (150000^2 + 10^2) / 20, about 1.1e9, so no circle is returned.
  EXPECT_EQ(Calcul_rect_pour_cercle_3(T2DPOINT{-150000, 0}, T2DPOINT{0, 10}, T2DPOINT{150000, 0}, r), 0);
  // Two-point form: centre first, then a point on the circle. (5, 5) to (8, 9) is a radius of 5.
  Calcul_rect_pour_cercle(T2DPOINT{5, 5}, T2DPOINT{8, 9}, r);
  EXPECT_TRUE(rect_egal(r, TRect{0, 0, 10, 10}));
}

TEST(Utile, GridFitting) {
  // Counts are tried from max down to min. An exact divisor wins at once; otherwise the count with
  // the largest remainder wins, which fills the last row best. Rows are rounded up: 7 items in 4
  // columns need 2.
  struct Case {
    int min, max, n, cols, rows;
  } cases[] = {
      {2, 5, 12, 4, 3},  // 4 divides 12
      {2, 5, 7, 4, 2},   // remainders 2, 3, 1, 1: 4 leaves the most
      {2, 5, 10, 5, 2},  // the largest divisor is found first
      {3, 4, 5, 3, 2},   // 4 leaves 1, 3 leaves 2
      {2, 3, 1, 3, 1},   // remainder 1 from both: the larger count
  };
  for (const Case& c : cases) {
    // Values no case expects, so an output left unwritten shows.
    int cols = -99, rows = -99;
    ajuste_au_carre(c.min, c.max, c.n, cols, rows);
    EXPECT_EQ(cols, c.cols) << c.min << ".." << c.max << " n=" << c.n;
    EXPECT_EQ(rows, c.rows) << c.min << ".." << c.max << " n=" << c.n;
  }
  int cols = 6, rows = 0;
  // With min above max, cols is an input too: the 6 given is kept, and rows becomes 13 / 6 rounded
  // up, 3.
  ajuste_au_carre(5, 2, 13, cols, rows);  // the loop does not run
  EXPECT_EQ(cols, 6);
  EXPECT_EQ(rows, 3);
  cols = 0;
  ajuste_au_carre(0, -1, 13, cols, rows);  // and with no usable count nothing divides by zero
  EXPECT_EQ(cols, 0);
}

TEST(Utile, SmallHelpers) {
  EXPECT_EQ(sgn(-7), -1);
  EXPECT_EQ(sgn(0), 0);
  EXPECT_EQ(sgn(2.5), 1.0);
  EXPECT_NEAR(utile::Power(2.0, 10.0), 1024.0, 1e-9);
  EXPECT_NEAR(utile::Power(9.0, 0.5), 3.0, 1e-12);
  int a = 1, b = 2;
  Swap_int(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

// ---- my_math ------------------------------------------------------------------

TEST(MyMath, VectorsAndDistanceToALine) {
  EXPECT_DOUBLE_EQ(Norme2D(Point2D{3, -4}), 5.0);
  // A length this small is reported as exactly zero, which is what lets callers test for a null
  // vector before dividing.
  EXPECT_EQ(Norme2D(Point2D{1e-11, 0}), 0.0);
  Point2D v{0, 0};
  Vect2Dunitaire(v);  // too short: unchanged, no division by zero
  EXPECT_EQ(v.x, 0.0);
  GetVectUnitaire2D(Point2D{1, 1}, Point2D{4, 5}, v);
  EXPECT_DOUBLE_EQ(v.x, 0.6);
  EXPECT_DOUBLE_EQ(v.y, 0.8);

  // Line through A (0, 0) and B (10, 0): u = (-1, 0), distance = y.
  EXPECT_DOUBLE_EQ(DistDroite(Point2D{5, 3}, Point2D{0, 0}, Point2D{10, 0}), 3.0);
  // This distance is signed by the side of the line. dist_droite, below, gives 3 for the same line
  // and point.
  EXPECT_DOUBLE_EQ(DistDroite(5, -3, Point2D{0, 0}, Point2D{10, 0}), -3.0);
  // With both points of the line equal there is no direction, and the distance is 0.
  EXPECT_DOUBLE_EQ(DistDroite(Point2D{5, 3}, Point2D{2, 2}, Point2D{2, 2}), 0.0);
  EXPECT_DOUBLE_EQ(dist_droite(0, 0, 10, 0, 5, -3), 3.0);
}

TEST(MyMath, ArcSineArcCosineAndTan) {
  // The ends -1 and 1 are tested exactly, since a formula through the arctangent would divide by
  // zero there.
  EXPECT_DOUBLE_EQ(Get_arc_cosinus(-1), std::numbers::pi);
  EXPECT_DOUBLE_EQ(Get_arc_cosinus(1), 0.0);
  EXPECT_DOUBLE_EQ(Get_arc_cosinus(0), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(Get_arc_sinus(-1), -std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(Get_arc_sinus(1), std::numbers::pi / 2);
  EXPECT_NEAR(Get_arc_sinus(0.5), std::numbers::pi / 6, 1e-15);
  EXPECT_NEAR(my_math::tan(std::numbers::pi / 4), 1.0, 1e-15);
  EXPECT_EQ(REAL_min(1.0, 2.0), 1.0);
  EXPECT_EQ(REAL_max(1.0, 2.0), 2.0);
}

TEST(MyMath, LineEquationsGiveSlopeZeroForVerticals) {
  double a, b;
  Chercher_equation_coef_axplusb(T2DPOINT{1, 1}, T2DPOINT{3, 5}, a, b);
  EXPECT_DOUBLE_EQ(a, 2.0);
  EXPECT_DOUBLE_EQ(b, -1.0);
  // Both x are 4, so no slope exists: a is set to 0 and b to the first y, 7. The result alone
  // cannot be told from a horizontal line, so a caller must check for equal x itself.
  Real_Chercher_equation_coef_axplusb(4, 7, 4, 9, a, b);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 7.0);
  float fa, fb;
  Single_Chercher_equation_coef_axplusb(0, 1, 2, 2, fa, fb);
  EXPECT_FLOAT_EQ(fa, 0.5f);
  EXPECT_FLOAT_EQ(fb, 1.0f);
}

TEST(MyMath, SegmentsIntersect) {
  // Two segments, four numbers each, and the crossing expected. Meeting at an end counts as
  // crossing. Parallel or overlapping collinear segments do not, nor does a segment reduced to a
  // point, even when that point lies on the other one. In the two "beyond" cases the lines meet at
  // (5, 5), outside at least one segment: for the first, x = 5 is not within 15..30.
  struct Case {
    const char* what;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    TGI_intersect expected;
    int x, y;
  } cases[] = {
      {"diagonals cross", 0, 0, 10, 10, 0, 10, 10, 0, GI_Intersect, 5, 5},
      {"vertical across horizontal", 0, 0, 0, 100, -50, 50, 50, 50, GI_Intersect, 0, 50},
      {"horizontal across vertical", -50, 50, 50, 50, 0, 0, 0, 100, GI_Intersect, 0, 50},
      {"horizontal across a slope", 0, 10, 100, 10, 0, 0, 40, 40, GI_Intersect, 10, 10},
      {"slope across a vertical", 0, 0, 40, 40, 10, -5, 10, 30, GI_Intersect, 10, 10},
      {"meeting at an end", 0, 0, 10, 0, 10, -5, 10, 5, GI_Intersect, 10, 0},
      {"crossing rounded", 0, 0, 3, 1, 0, 1, 3, 0, GI_Intersect, 2, 0},  // (1.5, 0.5): halves to even
      {"lines cross beyond the second segment", 0, 0, 10, 10, 15, -5, 30, -20, GI_Dont_intersect, 0, 0},
      {"lines cross beyond both", 0, 0, 1, 1, 10, 0, 9, 1, GI_Dont_intersect, 0, 0},
      {"parallel", 0, 0, 10, 10, 0, 5, 10, 15, GI_Dont_intersect, 0, 0},
      {"collinear", 0, 0, 10, 0, 5, 0, 20, 0, GI_Dont_intersect, 0, 0},
      {"a point", 3, 3, 3, 3, 0, 0, 10, 10, GI_Dont_intersect, 0, 0},
  };
  for (const Case& c : cases) {
    int x = -7, y = -7;
    EXPECT_EQ(Lines_Intersect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y), c.expected) << c.what;
    if (c.expected == GI_Intersect) {
      EXPECT_EQ(x, c.x) << c.what;
      EXPECT_EQ(y, c.y) << c.what;
    } else {
      EXPECT_EQ(x, -7) << c.what << ": outputs untouched";
      EXPECT_EQ(y, -7) << c.what;
    }
  }
}

TEST(MyMath, ProjectionOnALine) {
  Point2D q{-1, -1};
  EXPECT_TRUE(projette_droite(Point2D{3, 7}, Point2D{0, 0}, Point2D{10, 0}, q));
  EXPECT_EQ(q.x, 3.0);
  EXPECT_EQ(q.y, 0.0);
  // This form takes the line first and the point last, the reverse of the Point2D form above.
  EXPECT_TRUE(projette_droite(0, 0, 10, 10, 3, 0, q));  // (1.5, 1.5) rounds to even
  EXPECT_EQ(q.x, 2.0);
  EXPECT_EQ(q.y, 2.0);
  q = Point2D{-1, -1};
  // Two equal points define no line: the function returns false and q keeps its earlier value.
  EXPECT_FALSE(projette_droite(Point2D{3, 7}, Point2D{2, 2}, Point2D{2, 2}, q));
  EXPECT_EQ(q.x, -1.0);
}

TEST(MyMath, AngleTexts) {
  // Degrees as a reduced fraction of pi: 315 / 180 = 7/4. Not every angle has a text: 7 and -45
  // give an empty string.
  struct Case {
    int n;
    std::string text;
  } cases[] = {{315, "7xPi/4"}, {7, ""},     {1, "Pi/180"},     {72, "2*Pi/5"}, {90, "Pi/2"},
               {9, "Pi/20"},    {270, "3xPi/2"}, {345, "23xPi/12"}, {180, "Pi"},    {-45, ""}};
  for (const Case& c : cases) {
    // Filled beforehand so that an empty result must really be written by the function and cannot
    // come from a fresh buffer.
    char buf[16] = "garbage";
    EXPECT_EQ(exprime_this_angulary_in_pi_radian(c.n, buf), buf);
    EXPECT_EQ(std::string(buf), c.text) << c.n;
  }
  EXPECT_EQ(exprime_this_angulary_in_pi_radian(45, nullptr), nullptr);
}

// ---- g_base --------------------------------------------------------------------

TEST(GBase, PolygonHitTest) {
  // The first point is repeated to close the outline, and the count passed includes it.
  const std::vector<T2DPOINT> square{{100, 100}, {1100, 100}, {1100, 1100}, {100, 1100}, {100, 100}};
  EXPECT_TRUE(PolyLoc(square.data(), 5, 600, 600));
  EXPECT_FALSE(PolyLoc(square.data(), 5, 1500, 600));
  EXPECT_FALSE(PolyLoc(square.data(), 5, 600, 50));
  EXPECT_TRUE(PolyLoc(square.data(), 5, TPoint{101, 1099}));

  // Straight above a vertex that the outline passes through downward and
  // back: that vertex counts once and the top edge once, so outside.
  const std::vector<T2DPOINT> triangle{{100, 100}, {200, 300}, {300, 100}, {100, 100}};
  EXPECT_FALSE(PolyLoc(triangle.data(), 4, 200, 50));
  // Crossings are counted toward larger y: below the top edge, just the vertex at y = 300 is met,
  // an odd count, so inside. From y = 350 nothing is met.
  EXPECT_TRUE(PolyLoc(triangle.data(), 4, 200, 150));
  EXPECT_FALSE(PolyLoc(triangle.data(), 4, 200, 350));

  // A vertex where the outline turns back in x: the edge leaving it counts
  // no crossing for a point straight above it.
  const std::vector<T2DPOINT> turn{{100, 100}, {200, 300}, {100, 500}};
  EXPECT_FALSE(PolyLoc(turn.data(), 3, 200, 50));

  // A concave outline seen straight above a vertex where it keeps going.
  const std::vector<T2DPOINT> notch{{0, 0}, {100, 0}, {100, 100}, {50, 50}, {0, 100}, {0, 0}};
  EXPECT_TRUE(PolyLoc(notch.data(), 6, 50, 25));
  // (50, 75) is in the notch, under its tip at (50, 50). (25, 60) is still inside, because the
  // notch's edge passes x = 25 at y = 75.
  EXPECT_FALSE(PolyLoc(notch.data(), 6, 50, 75));
  EXPECT_TRUE(PolyLoc(notch.data(), 6, 25, 60));

  // Coordinates near the 32-bit ends: the products must not wrap.
  const int big = 2000000000;
  const std::vector<T2DPOINT> huge{{-big, -big}, {big, -big + 7}, {big, big}, {-big, big}, {-big, -big}};
  EXPECT_TRUE(PolyLoc(huge.data(), 5, 0, 0));
  // The top edge slants by 7 and passes x = 0 at -big + 3.5, so this point is outside by 3.5
  // units. Lost precision in the products could turn the answer.
  EXPECT_FALSE(PolyLoc(huge.data(), 5, 0, -big));

  EXPECT_FALSE(PolyLoc(square.data(), 1, 600, 600));
  EXPECT_FALSE(PolyLoc(nullptr, 5, 600, 600));
}

TEST(GBase, BoundingRectangle) {
  TRect r;
  const T2DPOINT one{3, 4};
  // A single point keeps an empty rectangle; the one-unit widening below applies to two points in
  // line with an axis.
  Cherche_rect_du_tab_point(&one, 1, r);
  EXPECT_TRUE(rect_egal(r, TRect{3, 4, 3, 4}));
  const T2DPOINT flat[] = {{0, 0}, {10, 0}};
  Cherche_rect_du_tab_point(flat, 2, r);
  EXPECT_TRUE(rect_egal(r, TRect{0, 0, 10, 1}));
  const T2DPOINT upright[] = {{5, 0}, {5, 10}};
  Cherche_rect_du_tab_point(upright, 2, r);
  EXPECT_TRUE(rect_egal(r, TRect{5, 0, 6, 10}));
  const T2DPOINT spread[] = {{5, -2}, {-7, 10}, {0, 3}};
  Cherche_rect_du_tab_point(spread, 3, r);
  EXPECT_TRUE(rect_egal(r, TRect{-7, -2, 5, 10}));
  Cherche_rect_du_tab_point(spread, 0, r);
  // With no points the starting extremes come back, minimum above maximum, so a caller must handle
  // an empty array itself.
  EXPECT_TRUE(rect_egal(r, TRect{2147483647, 2147483647, -2147483647, -2147483647}));
}

TEST(GBase, RotationOfAnArray) {
  std::vector<T2DPOINT> pts{{10, 0}, {0, 20}};
  EXPECT_TRUE(fait_tourner(pts.data(), 2, std::numbers::pi / 2, TPoint{0, 0}));
  EXPECT_EQ(pts[0].x, 0);
  EXPECT_EQ(pts[0].y, -10);
  EXPECT_EQ(pts[1].x, 20);
  EXPECT_EQ(pts[1].y, 0);

  // The second point would land beyond 215999: nothing changes.
  std::vector<T2DPOINT> far{{10, 0}, {0, 215000}};
  const std::vector<T2DPOINT> before = far;
  // About (1000, 0), (0, 215000) would go to (216000, 1000), one past the limit. The first point
  // would fit at (1000, 990), yet it must stay unchanged too: the array turns whole or not at all.
  EXPECT_FALSE(fait_tourner(far.data(), 2, std::numbers::pi / 2, TPoint{1000, 0}));
  for (size_t i = 0; i < far.size(); ++i) EXPECT_TRUE(point_egal(far[i], before[i]));
  EXPECT_TRUE(fait_tourner(far.data(), 0, std::numbers::pi, TPoint{0, 0}));
}

TEST(GBase, CopiesKeepToTheCoordinateLimit) {
  const T2DPOINT src[] = {{1, 2}, {300000, 0}, {-5, -6}};
  T2DPOINT dst[3] = {{9, 9}, {9, 9}, {9, 9}};
  // A skipped point leaves its slot as it was and the later ones keep their index, so the
  // destination must hold valid values beforehand. The opposite copy below applies no limit.
  copy_tablongpt_tabpt(3, src, dst);
  EXPECT_TRUE(point_egal(dst[0], src[0]));
  EXPECT_TRUE(point_egal(dst[1], T2DPOINT{9, 9}));  // beyond the limit: not copied
  EXPECT_TRUE(point_egal(dst[2], src[2]));
  copy_tabpt_tablongpt(3, src, dst);
  EXPECT_TRUE(point_egal(dst[1], src[1]));
  copy_tabpt_tablongpt(3, src, nullptr);  // no destination: nothing happens
}

}  // namespace
