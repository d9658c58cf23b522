#pragma once
// The GDI forms of the decorative strokes that replace a flattened
// outline's ordinary stroke: spring and caterpillar, thorns and lozenges,
// cat hair. Points are document units (twips) drawn through the DC's
// mapping; `a` is the stroke size, round(mean segment length / 1.5) in the
// same units. The GDI+ forms live with the GDI+ renderer.

#include <algorithm>  // min, max
#include <cmath>      // fabs
#include <cstdint>    // int32_t
#include <vector>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "platform/base/types.h"        // HDC

class tforme_color;

// Spring (caterpillar false) or caterpillar: bumps of size a along every
// segment longer than a, flattened as a uniform cubic B-spline and drawn
// with the current drawing attributes' pen (the caterpillar, closed, filled
// with their fill colour when they fill), as a new shape would. From two
// points on.
void dessin_ressort_sur_spline(HDC dc, std::int32_t a, std::int32_t count, const T2DPOINT* points, bool caterpillar);
// Thorns (triangles) or lozenges on the chords from point 1 to 3, 3 to 5...,
// 2a high, with the DC's current pen and brush. From three points on.
void dessin_en_epine(HDC dc, std::int32_t a, std::int32_t count, const T2DPOINT* points, tforme_color* style,
                     bool thorns);
// Cat hair: along the segments from point 2 on (the first and the last are
// left out), one hair across the stroke at every device pixel, of random
// half length below 200 twips, with the DC's current pen. From four points on.
void dessin_de_poil_de_chat(HDC dc, std::int32_t a, std::int32_t count, const T2DPOINT* points,
                            tforme_color* style);

// The walk of the hair strokes along one segment, in device units: one
// step per integer of the major axis, setpixel_angle(x, y) at each. An
// upright or level segment steps on whole coordinates from its lower end;
// otherwise, with slope m, from the end with the smaller coordinate along
// the major axis, the other coordinate growing by m (or 1/m) before each
// step. A segment ending beyond 2^20 device units is off any surface and
// is not walked.
template <class F>
void marche_line_angle(double x1, double y1, double x2, double y2, F&& setpixel_angle) {
  constexpr double kMax = 1 << 20;
  if (std::fabs(x1) > kMax || std::fabs(y1) > kMax || std::fabs(x2) > kMax || std::fabs(y2) > kMax) return;
  auto rond = [](double v) { return std::int64_t(std::nearbyint(v)); };  // halves to even
  if (x1 == x2) {
    for (std::int64_t y = rond(std::min(y1, y2)); y <= rond(std::max(y1, y2)); ++y)
      setpixel_angle(double(rond(x1)), double(y));
  } else if (y1 == y2) {
    for (std::int64_t x = rond(std::min(x1, x2)); x <= rond(std::max(x1, x2)); ++x)
      setpixel_angle(double(x), double(rond(y1)));
  } else {
    const double m = (y1 - y2) / (x1 - x2);
    if (std::fabs(m) >= std::fabs(1 / m)) {
      const bool depuis_1 = y1 <= y2;
      double x = depuis_1 ? x1 : x2;
      for (std::int64_t y = rond(depuis_1 ? y1 : y2); y <= rond(depuis_1 ? y2 : y1); ++y) {
        x += 1 / m;
        setpixel_angle(x, double(y));
      }
    } else {
      const bool depuis_1 = x1 <= x2;
      double y = depuis_1 ? y1 : y2;
      for (std::int64_t x = rond(depuis_1 ? x1 : x2); x <= rond(depuis_1 ? x2 : x1); ++x) {
        y += m;
        setpixel_angle(double(x), y);
      }
    }
  }
}

// One GDI hair segment: the walk in device pixels from (x1, y1) to (x2, y2)
// with the device-space direction theta, each step turned back into
// document units and given a hair of random half length below 200 twips
// with the DC's current pen.
void zorid_line_angle(HDC dc, double x1, double y1, double x2, double y2, double theta);

// The points of a uniform cubic B-spline run starting at points[0], each
// later point a control point, ended as the path flattening ends a run
// (the last point counted three times). Exposed for the tests.
void aplatir_bspline(const T2DPOINT* points, std::int32_t count, std::vector<T2DPOINT>& out);
