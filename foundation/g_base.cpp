#include "foundation/g_base.h"

#include <algorithm>  // std::copy, std::min, std::max, std::clamp
#include <cstdint>    // INT32_MIN, INT32_MAX
#include <cmath>      // std::cos, std::sin
#include <vector>     // work copy of fait_tourner

#include "foundation/pascal_math.h"
#include "foundation/utile.h"

void longpt_in_Tpoint(const T2DPOINT* src, T2DPOINT* dst) {
  if (src == nullptr || dst == nullptr) return;
  if (longpt_in_32k(src)) *dst = *src;
}

void copy_tabpt_tablongpt(std::uint16_t n, const T2DPOINT* src, T2DPOINT* dst) {
  if (src == nullptr || dst == nullptr) return;
  std::copy(src, src + n, dst);
}

void copy_tablongpt_tabpt(std::uint16_t n, const T2DPOINT* src, T2DPOINT* dst) {
  if (src == nullptr || dst == nullptr) return;
  for (std::uint16_t i = 0; i < n; ++i) longpt_in_Tpoint(src + i, dst + i);
}

bool PolyLoc(const T2DPOINT* pts, std::uint16_t n, TPoint P) { return PolyLoc(pts, n, P.x, P.y); }

// Crossing count along the vertical ray below P. An edge counts for the x
// range that includes its first end and excludes its second, so a vertex
// that the outline passes through counts once. When P is straight above or
// below an edge's first end, that vertex is looked at from the previous
// vertex with another x: a vertex where the outline turns back in x must not
// count at all.
bool PolyLoc(const T2DPOINT* pts, std::uint16_t n, std::int32_t x, std::int32_t y) {
  if (pts == nullptr || n < 2) return false;
  bool inside = false;
  for (int i = 0; i + 1 < n; ++i) {
    const T2DPOINT& a = pts[i];
    const T2DPOINT& b = pts[i + 1];
    if (a.x == b.x) continue;
    std::int64_t d1 = std::int64_t(x) - a.x;
    std::int64_t d2 = std::int64_t(b.x) - x;
    if (!((d1 <= 0 && d2 < 0) || (d1 >= 0 && d2 > 0))) continue;
    std::int64_t h;
    if (d1 != 0) {
      // d1 and d2 have the same sign here, so h lies between the two ends'
      // y and fits; the products may not fit 64 bits, hence the wide type.
      __int128 num = __int128(d1) * b.y + __int128(d2) * a.y;
      h = static_cast<std::int64_t>(num / (d1 + d2));  // truncates toward zero, as div
    } else {
      // Walk back (wrapping from the first point to the one before the
      // closing repeat) to the nearest vertex off the vertical through P.
      int j = i;
      int guard = n;
      do {
        j = (j == 0) ? n - 2 : j - 1;
      } while (pts[j].x == x && --guard > 0);
      if (pts[j].x == x) {
        h = a.y;  // every other vertex lies on the vertical: nothing to compare with
      } else {
        bool same_side = (pts[j].x < x) == (b.x < x);
        h = same_side ? std::int64_t(y) - 1 : a.y;
      }
    }
    if (h > y) inside = !inside;
  }
  return inside;
}

void Cherche_rect_du_tab_point(const T2DPOINT* pts, std::uint16_t n, TRect& r) {
  r.left = 2147483647;
  r.top = 2147483647;
  r.right = -2147483647;
  r.bottom = -2147483647;
  if (pts == nullptr || n == 0) return;
  // The sides kept in locals: written through `r` at each point, which may
  // lie among the points for all the compiler knows, they were stored and
  // loaded again every time.
  std::int32_t left = r.left, top = r.top, right = r.right, bottom = r.bottom;
  for (std::uint16_t i = 0; i < n; ++i) {
    left = std::min(left, pts[i].x);
    top = std::min(top, pts[i].y);
    right = std::max(right, pts[i].x);
    bottom = std::max(bottom, pts[i].y);
  }
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
  if (r.bottom == r.top && r.right != r.left) {
    ++r.bottom;
  } else if (r.right == r.left && r.bottom != r.top) {
    ++r.right;
  }
}

bool fait_tourner(T2DPOINT* pts, std::int32_t n, double angle, TPoint centre) {
  if (pts == nullptr || n <= 0) return true;
  std::vector<T2DPOINT> work(pts, pts + n);
  for (T2DPOINT& p : work) {
    long double R = distance_2pt(centre, p);
    long double t = static_cast<long double>(angle_radian_2pt(centre, p)) + angle;
    std::int64_t ox = pas_round(std::cos(t) * R);
    std::int64_t oy = pas_round(std::sin(t) * R);
    if (ox == kPasIndefinite || oy == kPasIndefinite) return false;  // a NaN angle
    // Held to 32 bits first, so that a point far beyond the limit stays
    // beyond it rather than wrapping round into it.
    const auto en_32_bits = [](std::int64_t v) {
      return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    const T2DPOINT q{en_32_bits(std::int64_t(centre.x) + ox), en_32_bits(std::int64_t(centre.y) - oy)};
    if (!longpt_in_32k(&q)) return false;
    p = q;
  }
  std::copy(work.begin(), work.end(), pts);
  return true;
}
