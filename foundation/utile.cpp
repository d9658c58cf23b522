#include "foundation/utile.h"

#include <algorithm>  // std::min, std::max
#include <cmath>      // std::sqrt, std::atan, std::cos, std::sin, std::exp, std::log
#include <cstdlib>    // std::llabs
#include <numbers>    // pi

#include "foundation/pascal_math.h"
#include "foundation/utile_directions.h"

// Index
//   distances, comparisons, midpoints, directions, transforms of one point,
//   line and segment tests, circles, small helpers, grid fitting

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Euclidean length of integer differences, squares summed in 64 bits.
double int_distance(std::int64_t dx, std::int64_t dy) {
  return static_cast<double>(std::sqrt(static_cast<long double>(dx * dx + dy * dy)));
}

// A rounded value stored into a 32-bit integer keeps its low 32 bits, as the
// original assignment of a 64-bit Round did.
std::int32_t round32(long double v) { return static_cast<std::int32_t>(pas_round(v)); }

LongBool long_bool(bool v) { return v ? -1 : 0; }

// A coordinate plus a rounded 64-bit offset, kept in 32 bits. The offset may
// be the lowest 64-bit integer (the rounding of an infinity), so the sum
// wraps as the original 64-bit arithmetic did instead of overflowing.
std::int32_t add_wrapped(std::int64_t a, std::int64_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int32_t sub_wrapped(std::int64_t a, std::int64_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// The direction rule shared by the integer and real forms: the angle of the
// line to the horizontal (`base`, the same both ways), then its quarter.
long double base_de_direction(long double x1, long double y1, long double x2, long double y2) {
  return (x1 == x2) ? kPi / 2 : std::atan(std::fabs(y1 - y2) / std::fabs(x1 - x2));
}
double direction_de_base(long double base, long double x1, long double y1, long double x2, long double y2) {
  long double r;
  if (x2 < x1 && y2 < y1) {
    r = kPi - base;
  } else if (x2 < x1) {
    r = kPi + base;
  } else if (y2 > y1) {
    r = 2 * kPi - base;
  } else {
    r = base;
  }
  return static_cast<double>(r);
}
double direction(long double x1, long double y1, long double x2, long double y2) {
  return direction_de_base(base_de_direction(x1, y1, x2, y2), x1, y1, x2, y2);
}

}  // namespace

// ---- distances -------------------------------------------------------------

double distance(const Point2D* a, const Point2D* b) { return distance(a->x, a->y, b->x, b->y); }

double distance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return int_distance(std::int64_t(x2) - x1, std::int64_t(y2) - y1);
}

double distance(double x1, double y1, double x2, double y2) {
  long double dx = static_cast<long double>(x2) - x1;
  long double dy = static_cast<long double>(y2) - y1;
  return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

double distance(const TPoint* p, std::int32_t x, std::int32_t y) { return distance(p->x, p->y, x, y); }

double distance_sur_z(double x1, double y1, double z1, double x2, double y2, double z2) {
  long double dx = static_cast<long double>(x2) - x1;
  long double dy = static_cast<long double>(y2) - y1;
  long double dz = static_cast<long double>(z2) - z1;
  return static_cast<double>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

float single_distance(float x1, float y1, float x2, float y2) {
  float dx = x2 - x1;
  float dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

std::int32_t idistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // Fills and gradients ask this for every pixel: within a million pixels
  // the rounded root is found in integers, and equals the rounding of the
  // extended root (an integer's root is never near enough to a half for
  // the two to part at that size).
  const std::int64_t dx = std::int64_t(x2) - x1, dy = std::int64_t(y2) - y1;
  constexpr std::int64_t kCote = std::int64_t(1) << 20;
  if (dx > -kCote && dx < kCote && dy > -kCote && dy < kCote) {
    const std::int64_t d2 = dx * dx + dy * dy;
    std::int64_t r = std::int64_t(std::sqrt(double(d2)));
    while (r * r > d2) --r;
    while ((r + 1) * (r + 1) <= d2) ++r;
    // sqrt(d2) >= r + 1/2  <=>  d2 >= r*r + r + 1/4  <=>  d2 > r*r + r
    return std::int32_t(d2 > r * r + r ? r + 1 : r);
  }
  return round32(distance(x1, y1, x2, y2));
}
std::int32_t idistance(TPoint a, TPoint b) { return idistance(a.x, a.y, b.x, b.y); }
std::int32_t idistance(std::int32_t x, std::int32_t y, const TPoint* p) { return idistance(x, y, p->x, p->y); }

double distance_2pt(TPoint a, TPoint b) { return distance(a.x, a.y, b.x, b.y); }
double distance_2pt(TPoint a, T2DPOINT b) { return distance(a.x, a.y, b.x, b.y); }
double distance_2pt(T2DPOINT a, T2DPOINT b) { return distance(a.x, a.y, b.x, b.y); }
double distance_2pt(TPoint a, const T2DPOINT* b) { return distance(a.x, a.y, b->x, b->y); }
double distance_2pt(const T2DPOINT* a, const T2DPOINT* b) { return distance(a->x, a->y, b->x, b->y); }
std::int32_t idistance_2pt(TPoint a, TPoint b) { return idistance(a.x, a.y, b.x, b.y); }
std::int32_t idistance_2pt(T2DPOINT a, T2DPOINT b) { return idistance(a.x, a.y, b.x, b.y); }
std::int32_t idistance_2pt(const T2DPOINT* a, const T2DPOINT* b) { return idistance(a->x, a->y, b->x, b->y); }
std::int32_t idistance_2pt(TPoint a, T2DPOINT b) { return idistance(a.x, a.y, b.x, b.y); }

// ---- comparisons -------------------------------------------------------------

LongBool point_egal(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return long_bool(x1 == x2 && y1 == y2);
}
LongBool point_egal(TPoint a, TPoint b) { return point_egal(a.x, a.y, b.x, b.y); }
LongBool point_egal(T2DPOINT a, T2DPOINT b) { return point_egal(a.x, a.y, b.x, b.y); }
LongBool point_egal(const T2DPOINT* a, const T2DPOINT* b) { return point_egal(a->x, a->y, b->x, b->y); }

LongBool rect_egal(TRect a, TRect b) {
  return long_bool(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom);
}

LongBool point_diff(T2DPOINT a, T2DPOINT b) { return long_bool(a.x != b.x || a.y != b.y); }
LongBool point_diff(const T2DPOINT* a, const T2DPOINT* b) { return point_diff(*a, *b); }
bool dif_point(TPoint a, TPoint b) { return a.x != b.x || a.y != b.y; }
bool dif_point(T2DPOINT a, T2DPOINT b) { return a.x != b.x || a.y != b.y; }

LongBool ptinposition(TPoint p, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return long_bool(left <= p.x && p.x <= right && top <= p.y && p.y <= bottom);
}

LongBool longpt_in_32k(const T2DPOINT* p) {
  return long_bool(p->x >= -kCoordinateLimit && p->x <= kCoordinateLimit && p->y >= -kCoordinateLimit &&
                   p->y <= kCoordinateLimit);
}

// ---- midpoints -----------------------------------------------------------------

std::int32_t millieu(std::int32_t a, std::int32_t b) {
  // The sum is taken in 64 bits: two large coordinates must not wrap.
  return static_cast<std::int32_t>(pas_div(std::int64_t(a) + b, std::int64_t(2)));
}

void millieu_2pt(const T2DPOINT* a, const T2DPOINT* b, T2DPOINT* out) { millieu_2pt(*a, *b, out); }

void millieu_2pt(T2DPOINT a, T2DPOINT b, T2DPOINT* out) {
  out->x = millieu(a.x, b.x);
  out->y = millieu(a.y, b.y);
}

void millieu_2pt(TPoint a, TPoint b, TPoint* out) {
  out->x = millieu(a.x, b.x);
  out->y = millieu(a.y, b.y);
}

void millieu_2pt(Point2D a, const T2DPOINT* b, T2DPOINT* out) {
  out->x = round32((static_cast<long double>(a.x) + b->x) / 2);
  out->y = round32((static_cast<long double>(a.y) + b->y) / 2);
}

void centre_rect(TRect r, TPoint& out) {
  out.x = millieu(r.left, r.right);
  out.y = millieu(r.top, r.bottom);
}

// ---- directions ------------------------------------------------------------------

double angle_radian(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return direction(x1, y1, x2, y2);
}
double angle_radian(const TPoint* p, std::int32_t x, std::int32_t y) { return angle_radian(p->x, p->y, x, y); }
void angle_radian_aller_retour(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, double& aller,
                               double& retour) {
  const long double base = base_de_direction(x1, y1, x2, y2);
  aller = direction_de_base(base, x1, y1, x2, y2);
  retour = direction_de_base(base, x2, y2, x1, y1);
}
double angle_radian_single(double x1, double y1, double x2, double y2) { return direction(x1, y1, x2, y2); }

double angle_radian_2pt(TPoint a, TPoint b) { return angle_radian(a.x, a.y, b.x, b.y); }
double angle_radian_2pt(T2DPOINT a, T2DPOINT b) { return angle_radian(a.x, a.y, b.x, b.y); }
double angle_radian_2pt(TPoint a, const T2DPOINT* b) { return angle_radian(a.x, a.y, b->x, b->y); }
double angle_radian_2pt(const T2DPOINT* a, const T2DPOINT* b) { return angle_radian(a->x, a->y, b->x, b->y); }
double angle_radian_2pt(TPoint a, T2DPOINT b) { return angle_radian(a.x, a.y, b.x, b.y); }
double angle_radian_2pt(T2DPOINT a, TPoint b) { return angle_radian(a.x, a.y, b.x, b.y); }

double angle_degree(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return static_cast<double>(angle_radian(x1, y1, x2, y2) * (180.0L / kPi));
}
std::int32_t int_angle_degree(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return round32(angle_degree(x1, y1, x2, y2));
}
std::int32_t int_angle_degree(const TPoint* p, std::int32_t x, std::int32_t y) {
  return int_angle_degree(p->x, p->y, x, y);
}
double angle_degree_2pt(TPoint a, TPoint b) { return angle_degree(a.x, a.y, b.x, b.y); }
std::int32_t int_angle_degree_2pt(TPoint a, TPoint b) { return int_angle_degree(a.x, a.y, b.x, b.y); }

// ---- transforms of one point -------------------------------------------------------

void fait_rotation(std::int32_t& x, std::int32_t& y, std::int32_t cx, std::int32_t cy, double angle) {
  long double r = distance(x, y, cx, cy);
  long double t = static_cast<long double>(angle_radian(cx, cy, x, y)) + angle;
  x = add_wrapped(cx, pas_round(std::cos(t) * r));
  y = sub_wrapped(cy, pas_round(std::sin(t) * r));
}

// A division by zero gives an infinity (or NaN), whose rounding is the lowest
// 64-bit integer; kept in 32 bits that is 0, so the coordinate stays put.
void roulis_pt(std::int32_t& x, std::int32_t& y, TPoint centre, std::int32_t xmax, std::int32_t xmin,
               std::int32_t ymax, std::int32_t ymin, double a1, double a2) {
  long double dx = static_cast<long double>(x) - centre.x;
  long double dy = static_cast<long double>(y) - centre.y;
  long double k = std::cos(static_cast<long double>(a2)) * dx + (static_cast<long double>(ymax) - ymin) * 0.1L;
  x = add_wrapped(centre.x, pas_round(std::cos(static_cast<long double>(a1)) * dx));
  if (y > centre.y) {
    y = add_wrapped(y, pas_round(dy * k / (static_cast<long double>(ymax) - centre.y)));
  } else {
    y = sub_wrapped(y, pas_round(dy * k / (static_cast<long double>(ymin) - centre.y)));
  }
}

void tangage_pt(std::int32_t& x, std::int32_t& y, TPoint centre, std::int32_t xmax, std::int32_t xmin,
                std::int32_t ymax, std::int32_t ymin, double a1, double a2) {
  long double dx = static_cast<long double>(x) - centre.x;
  long double dy = static_cast<long double>(y) - centre.y;
  long double k = std::cos(static_cast<long double>(a2)) * dy + (static_cast<long double>(xmax) - xmin) * 0.1L;
  y = add_wrapped(centre.y, pas_round(std::cos(static_cast<long double>(a1)) * dy));
  if (x > centre.x) {
    x = add_wrapped(x, pas_round(dx * k / (static_cast<long double>(xmax) - centre.x)));
  } else {
    x = sub_wrapped(x, pas_round(dx * k / (static_cast<long double>(xmin) - centre.x)));
  }
}

// ---- line and segment tests ------------------------------------------------------------

namespace {
// Products of two coordinate differences need up to 66 bits.
using Wide = __int128;
Wide wide_abs(Wide v) { return v < 0 ? -v : v; }
}  // namespace

std::int32_t DroiteLoc(T2DPOINT A, T2DPOINT B, T2DPOINT P, std::int32_t tol) {
  Wide dx = Wide(B.x) - A.x;
  Wide dy = Wide(B.y) - A.y;
  Wide c = dy * (Wide(P.x) - A.x) - dx * (Wide(P.y) - A.y);
  if (Wide(tol) * (wide_abs(dx) + wide_abs(dy)) >= wide_abs(c)) return 0;
  return c <= 0 ? -1 : 1;
}

bool SegmentLoc(T2DPOINT A, T2DPOINT B, T2DPOINT P, std::int32_t tol) {
  if (DroiteLoc(A, B, P, tol) != 0) return false;
  std::int64_t dx = std::int64_t(B.x) - A.x;
  std::int64_t dy = std::int64_t(B.y) - A.y;
  std::int64_t a, b, p;
  if (std::llabs(dx) > std::llabs(dy)) {
    a = A.x, b = B.x, p = P.x;
  } else {
    a = A.y, b = B.y, p = P.y;
  }
  return p >= std::min(a, b) - tol && p <= std::max(a, b) + tol;
}

std::int32_t ptonline(std::int32_t px, std::int32_t py, std::int32_t qx, std::int32_t qy, std::int32_t tx,
                      std::int32_t ty) {
  Wide cross = (Wide(qy) - py) * (Wide(tx) - px) - (Wide(ty) - py) * (Wide(qx) - px);
  if (wide_abs(cross) > std::max(wide_abs(Wide(qx) - px), wide_abs(Wide(qy) - py))) return 0;
  if ((qx < px && px < tx) || (qy < py && py < ty) || (tx < px && px < qx) || (ty < py && py < qy)) return 1;
  if ((px < qx && qx < tx) || (py < qy && qy < ty) || (tx < qx && qx < px) || (ty < qy && qy < py)) return 3;
  return 2;
}

// ---- circles ---------------------------------------------------------------------------

void Calcul_rect_pour_cercle(T2DPOINT centre, T2DPOINT p, TRect& r) {
  std::int64_t R = idistance_2pt(centre, p);
  r.left = static_cast<std::int32_t>(centre.x - R);
  r.top = static_cast<std::int32_t>(centre.y - R);
  r.right = static_cast<std::int32_t>(centre.x + R);
  r.bottom = static_cast<std::int32_t>(centre.y + R);
}

LongBool Calcul_rect_pour_cercle_3(T2DPOINT p1, T2DPOINT p2, T2DPOINT p3, TRect& r) {
  const T2DPOINT first = p1;
  auto fall_back = [&]() -> LongBool {
    r.left = std::min({p1.x, p2.x, p3.x});
    r.top = std::min({p1.y, p2.y, p3.y});
    r.right = std::max({p1.x, p2.x, p3.x});
    r.bottom = std::max({p1.y, p2.y, p3.y});
    return 0;
  };
  long double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
  long double d = distance(p1.x, p1.y, p2.x, p2.y);
  if (d <= 2) return fall_back();
  // p3 within two units of the line p1p2: no usable circle.
  if (std::fabs(((x3 - x1) * (y1 - y2) - (y3 - y1) * (x1 - x2)) / d) <= 2) return fall_back();
  // p1 must differ in y from both others, so that both bisectors have a slope.
  if (y1 == y2) {
    std::swap(x1, x3), std::swap(y1, y3);
  } else if (y2 == y3) {
    std::swap(x2, x3), std::swap(y2, y3);
  } else if (y1 == y3) {
    std::swap(x1, x2), std::swap(y1, y2);
  }
  long double dy2 = y2 - y1;
  long double dy3 = y3 - y1;
  if (std::fabs(dy2) < 0.1L || std::fabs(dy3) < 0.1L) return fall_back();
  long double m2 = -(x2 - x1) / dy2;
  long double m3 = -(x3 - x1) / dy3;
  long double g = m3 - m2;
  if (std::fabs(g) <= 0.01L) return fall_back();
  long double h2 = (y1 + y2 + (x2 * x2 - x1 * x1) / dy2) * 0.5L;
  long double h3 = (y1 + y3 + (x3 * x3 - x1 * x1) / dy3) * 0.5L;
  long double cx = (h2 - h3) / g;
  long double cy = (m3 * h2 - m2 * h3) / g;
  // The bounds below keep the centre well inside 32 bits before it is stored.
  if (std::fabs(cx) > 1e9L || std::fabs(cy) > 1e9L) return fall_back();
  T2DPOINT c{static_cast<std::int32_t>(pas_round(cx)), static_cast<std::int32_t>(pas_round(cy))};
  long double R = distance_2pt(first, c);
  if (cx - R < -160000 || cx + R > 160000 || cy - R < -160000 || cy + R > 160000) return fall_back();
  Calcul_rect_pour_cercle(c, first, r);
  return -1;
}

// ---- small helpers ----------------------------------------------------------------------

std::int32_t sgn(std::int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
double sgn(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
void Swap_int(std::int32_t& a, std::int32_t& b) { std::swap(a, b); }
void RealSwap(double& a, double& b) { std::swap(a, b); }

double utile::Power(double base, double exponent) {
  return static_cast<double>(std::exp(exponent * std::log(static_cast<long double>(base))));
}

// ---- grid fitting -------------------------------------------------------------------------

void ajuste_au_carre(std::int32_t min, std::int32_t max, std::int32_t n, std::int32_t& cols, std::int32_t& rows) {
  std::int32_t best_rest = -1;
  for (std::int32_t c = max; c >= min; --c) {
    if (c <= 0) break;  // no column count of zero or less: nothing divides by it
    std::int32_t rest = n % c;
    if (rest == 0) {
      cols = c;
      rows = n / c;
      return;
    }
    // Counts are tried downward, so on equal remainders the larger stays.
    if (rest > best_rest) {
      best_rest = rest;
      cols = c;
    }
  }
  rows = pas_div(n, cols) + 1;
}
