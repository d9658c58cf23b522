/*
 * Answers plane-geometry questions on points, lines and segments, with a few numeric helpers
 * beside them. Difference, length and unit vector build on one another and feed the signed
 * distance to a line, which the other distance forms reach by converting their arguments.
 * Intersection and projection work in long double and round through pas_round, halves to even.
 * Coinciding points raise no error: they give a zero, an unchanged output or a negative result,
 * which the caller has to check.
 */
#include "foundation/my_math.h"

#include <algorithm>  // std::min, std::max
#include <cmath>      // std::sqrt, std::atan, std::fabs, std::sin, std::cos
#include <cstring>    // std::strcpy
#include <numbers>    // pi

#include "foundation/pascal_math.h"

namespace {
}  // namespace

// With a NaN on either side the comparison is false and b is returned, as it is for equal values.
double REAL_min(double a, double b) { return a < b ? a : b; }
double REAL_max(double a, double b) { return a > b ? a : b; }

// ---- vectors ----------------------------------------------------------------

double Norme2D(Point2D v) {
  // Scaled by the larger component so that the square cannot overflow.
  double ax = std::fabs(v.x);
  double ay = std::fabs(v.y);
  double a = std::max(ax, ay);
  double b = std::min(ax, ay);
  // This also keeps a zero vector out of the division below. For (3, 4): a = 4, q = 0.75, and 4 *
  // 1.25 = 5.
  if (a <= 1e-10) return 0.0;
  double q = b / a;
  return a * std::sqrt(q * q + 1.0);
}

void Vect2Dunitaire(Point2D& v) {
  double n = Norme2D(v);
  // The vector then stays short instead of unit length, so a caller cannot count on length 1
  // afterwards.
  if (n < 1e-10) return;
  v.x /= n;
  v.y /= n;
}

void GetVecteur2D(Point2D A, Point2D B, Point2D& v) {
  // A and B are copies, so v may be the caller's own A or B.
  v.x = B.x - A.x;
  v.y = B.y - A.y;
}

void GetVectUnitaire2D(Point2D A, Point2D B, Point2D& v) {
  GetVecteur2D(A, B, v);
  Vect2Dunitaire(v);
}

// ---- distance to a line -------------------------------------------------------

double DistDroite(Point2D P, Point2D A, Point2D B) {
  Point2D u;
  // u points from B to A, which fixes the sign: with A (0, 0), B (10, 0) and P (5, 3), u is (-1,
  // 0) and the result is +3. Swapping A and B gives -3.
  GetVectUnitaire2D(B, A, u);
  return (P.x - B.x) * u.y - (P.y - B.y) * u.x;
}

double DistDroite(std::int32_t x, std::int32_t y, Point2D A, Point2D B) {
  return DistDroite(Point2D{double(x), double(y)}, A, B);
}

// The point comes last here, but first in DistDroite.
double dist_droite(std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by, std::int32_t px,
                   std::int32_t py) {
  return std::fabs(DistDroite(Point2D{double(px), double(py)}, Point2D{double(ax), double(ay)},
                              Point2D{double(bx), double(by)}));
}

// ---- trigonometry --------------------------------------------------------------

double my_math::tan(double x) { return static_cast<double>(std::sin(static_cast<long double>(x)) / std::cos(static_cast<long double>(x))); }

double Get_arc_cosinus(double x) {
  // At both ends the square root below is 0 and would be divided by, so they are answered apart.
  // Beyond them its argument is negative and the result is NaN.
  if (x == 1.0) return 0.0;
  if (x == -1.0) return static_cast<double>(std::numbers::pi_v<long double>);
  long double lx = x;
  return static_cast<double>(std::numbers::pi_v<long double> / 2 - std::atan(lx / std::sqrt(1 - lx * lx)));
}

double Get_arc_sinus(double x) {
  if (x == 1.0) return static_cast<double>(std::numbers::pi_v<long double> / 2);
  if (x == -1.0) return static_cast<double>(-std::numbers::pi_v<long double> / 2);
  long double lx = x;
  return static_cast<double>(std::atan(lx / std::sqrt(1 - lx * lx)));
}

// ---- line equations ----------------------------------------------------------------

void Chercher_equation_coef_axplusb(T2DPOINT p1, T2DPOINT p2, double& a, double& b) {
  Real_Chercher_equation_coef_axplusb(p1.x, p1.y, p2.x, p2.y, a, b);
}

void Real_Chercher_equation_coef_axplusb(double x1, double y1, double x2, double y2, double& a, double& b) {
  // Slope 0 stands for a vertical line too, so a caller that must tell it from a horizontal one
  // has to compare the x values itself.
  a = (x2 == x1) ? 0.0 : (y2 - y1) / (x2 - x1);
  b = y1 - a * x1;
}

void Single_Chercher_equation_coef_axplusb(float x1, float y1, float x2, float y2, float& a, float& b) {
  a = (x2 == x1) ? 0.0f : (y2 - y1) / (x2 - x1);
  b = y1 - a * x1;
}

// ---- intersection ----------------------------------------------------------------------
//
// Solved on the direction vectors rather than on slope and intercept: a slope
// of 0 stands for both horizontal and vertical lines and would place crossings
// with those lines wrongly. The crossing must lie on both segments: inside
// each segment's bounding box, edges included, since the box of a horizontal
// or vertical segment has no width or no height.

TGI_intersect Lines_Intersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                              std::int32_t& x, std::int32_t& y) {
  long double d1x = static_cast<long double>(x2) - x1, d1y = static_cast<long double>(y2) - y1;
  long double d2x = static_cast<long double>(x4) - x3, d2y = static_cast<long double>(y4) - y3;
  long double den = d1x * d2y - d1y * d2x;
  if (den == 0 || std::isnan(den)) return GI_Dont_intersect;
  // t is the position along the first segment, 0 at its start and 1 at its end. Diagonals (0,
  // 0)-(10, 10) and (0, 10)-(10, 0) give den = -200 and t = -100 / -200 = 0.5, so the crossing is
  // (5, 5).
  long double t = ((static_cast<long double>(x3) - x1) * d2y - (static_cast<long double>(y3) - y1) * d2x) / den;
  long double X = x1 + t * d1x;
  long double Y = y1 + t * d1y;
  // Written as a negated test so that a NaN is refused as well; it also keeps the casts to 32 bits
  // in range.
  if (!(std::fabs(X) <= 2147483647.0L && std::fabs(Y) <= 2147483647.0L)) return GI_Dont_intersect;
  std::int64_t rx = pas_round(X), ry = pas_round(Y);
  auto within = [](std::int64_t v, double a, double b) {
    return v >= pas_round(std::min(a, b)) && v <= pas_round(std::max(a, b));
  };
  // Crossing and bounds are both rounded first, so a crossing at 10.3 still counts for a segment
  // ending at 10.
  if (!within(rx, x1, x2) || !within(ry, y1, y2) || !within(rx, x3, x4) || !within(ry, y3, y4)) {
    return GI_Dont_intersect;
  }
  x = static_cast<std::int32_t>(rx);
  y = static_cast<std::int32_t>(ry);
  return GI_Intersect;
}

// ---- projection ---------------------------------------------------------------------------

bool projette_droite(Point2D P, Point2D A, Point2D B, Point2D& Q) {
  long double dx = static_cast<long double>(B.x) - A.x;
  long double dy = static_cast<long double>(B.y) - A.y;
  long double n = dx * dx + dy * dy;
  if (n == 0) return false;
  // t is not limited to 0..1: Q may lie on the line beyond A or B.
  long double t = (dx * (P.x - A.x) + dy * (P.y - A.y)) / n;
  // Start and offset are rounded separately, which can differ from rounding their sum: 0.4 and 0.4
  // give 0, not 1.
  Q.x = static_cast<double>(pas_round(A.x) + pas_round(dx * t));
  Q.y = static_cast<double>(pas_round(A.y) + pas_round(dy * t));
  return true;
}

bool projette_droite(double ax, double ay, double bx, double by, double px, double py, Point2D& Q) {
  return projette_droite(Point2D{px, py}, Point2D{ax, ay}, Point2D{bx, by}, Q);
}

// ---- angle text -----------------------------------------------------------------------------

char* exprime_this_angulary_in_pi_radian(std::int32_t n, char* dest) {
  if (dest == nullptr) return dest;
  struct Entry {
    std::int32_t degrees;
    const char* text;
  };
  static constexpr Entry kTexts[] = {
      {1, "Pi/180"},  {2, "Pi/90"},   {3, "Pi/60"},   {4, "Pi/45"},    {5, "Pi/36"},    {6, "Pi/30"},
      {9, "Pi/20"},   {10, "Pi/18"},  {12, "Pi/15"},  {15, "Pi/12"},   {18, "Pi/10"},   {20, "Pi/9"},
      {30, "Pi/6"},   {36, "Pi/5"},   {45, "Pi/4"},   {60, "Pi/3"},    {72, "2*Pi/5"},  {90, "Pi/2"},
      {120, "2xPi/3"}, {150, "5xPi/6"}, {180, "Pi"},    {210, "7*Pi/6"}, {225, "5xPi/4"}, {240, "4xPi/3"},
      {270, "3xPi/2"}, {300, "5xPi/3"}, {315, "7xPi/4"}, {330, "11xPi/6"}, {345, "23xPi/12"},
  };
  // Cleared first, so an angle that matches no entry exactly, such as 75 or -90, leaves the empty
  // text.
  dest[0] = '\0';
  for (const Entry& e : kTexts) {
    if (e.degrees == n) {
      std::strcpy(dest, e.text);
      break;
    }
  }
  return dest;
}
