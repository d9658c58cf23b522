#include "model/g_inters.h"

#include <cmath>  // fabs

#include "foundation/pascal_math.h"  // pas_round

namespace g_inters {

namespace {

// Whether segment 3-4 straddles the line through 1-2 and segment 1-2 the
// line through 3-4. The two tests are not symmetric: a point lying on the
// other line counts on one side in the first and on neither in the second.
bool coupe_segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  auto s = [&](double px, double py) { return (py - y1) * (x1 - x2) - (px - x1) * (y1 - y2); };
  if ((s(x3, y3) > 0) != (s(x4, y4) < 0)) return false;
  auto t = [&](double px, double py) { return (py - y3) * (x3 - x4) - (px - x3) * (y3 - y4); };
  return (t(x1, y1) < 0) != (t(x2, y2) < 0);
}

}  // namespace

TGI_intersect Lines_Intersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                              std::int32_t& x, std::int32_t& y, bool lines) {
  if (!lines && !coupe_segment(x1, y1, x2, y2, x3, y3, x4, y4)) return GI_Dont_intersect;
  const long double den = (long double)(y2 - y1) * (x4 - x3) - (long double)(x2 - x1) * (y4 - y3);
  if (!(std::fabs(den) >= 1)) return GI_Colinear;
  const long double u = ((long double)(x1 - x3) * (y4 - y3) - (long double)(y1 - y3) * (x4 - x3)) / den;
  const long double X = x1 + (x2 - x1) * u, Y = y1 + (y2 - y1) * u;
  constexpr long double kLimite = 2147483647.0L;
  if (X > -kLimite && X < kLimite && Y > -kLimite && Y < kLimite) {
    x = std::int32_t(pas_round(X));
    y = std::int32_t(pas_round(Y));
    return GI_Intersect;
  }
  x = 0;
  y = 0;
  return GI_Dont_intersect;
}

}  // namespace g_inters
