#pragma once
// The rasterisers of plain GDI, all in device pixels and without
// antialiasing: cosmetic lines (end point excluded), the rows of rectangles,
// ellipses and rounded rectangles on the inclusive box, the thin curve of
// one-pixel ellipse outlines, polygons sampled at whole coordinates, and wide
// strokes (cairo with antialiasing off) into a coverage mask. Private to
// platform/gdi.

#include <cstdint>     // int64_t
#include <functional>  // span callbacks
#include <vector>      // rows, masks

#include "platform/base/types.h"

namespace platform::raster {

// ---- cosmetic lines ------------------------------------------------------------
// Calls plot(x, y, i) for the pixels of the line from a towards b, b itself
// excluded, i being the pixel's index from a (0, 1, ...). Only pixels inside
// `clip` are reported, and only the part of the line crossing it is walked.
template <class F>
void line_pixels(POINT a, POINT b, const RECT& clip, F plot) {
  const std::int64_t dx = std::int64_t(b.x) - a.x, dy = std::int64_t(b.y) - a.y;
  const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  if (adx == 0 && ady == 0) return;
  // The minor coordinate of step i is a + round(i * d / n), the same
  // whichever step a clipped walk starts from. A line passing exactly
  // between two pixels lights the top or the left one whatever its
  // direction: halves round down, ceil((2 i d - n) / 2n). The first step's
  // is divided out (in 128 bits: far-away end points give steps and
  // extents near 2^32); each next one follows from the remainder, which
  // moves by 2d a step and never by more than the divisor 2n (|d| <= n).
  auto walk = [](std::int64_t i0, std::int64_t i1, std::int64_t d, std::int64_t n, auto&& at) {
    if (i0 >= i1) return;
    const __int128 num = __int128(2) * i0 * d - n, den = __int128(2) * n;
    __int128 q = num / den;  // truncates toward zero
    if (q * den < num) ++q;
    std::int64_t m = std::int64_t(q);
    std::int64_t r = std::int64_t(q * den - num);  // 0 <= r < 2n
    const std::int64_t two_n = 2 * n, step = 2 * d;
    for (std::int64_t i = i0; i < i1; ++i) {
      at(i, m);
      r -= step;
      if (r < 0) {
        r += two_n;
        ++m;
      } else if (r >= two_n) {
        r -= two_n;
        --m;
      }
    }
  };
  if (adx >= ady) {
    const int sx = dx > 0 ? 1 : -1;
    std::int64_t i0 = sx > 0 ? std::int64_t(clip.left) - a.x : std::int64_t(a.x) - (std::int64_t(clip.right) - 1);
    std::int64_t i1 = sx > 0 ? std::int64_t(clip.right) - a.x : std::int64_t(a.x) - clip.left + 1;
    if (i0 < 0) i0 = 0;
    if (i1 > adx) i1 = adx;
    walk(i0, i1, dy, adx, [&](std::int64_t i, std::int64_t m) {
      const std::int64_t y = a.y + m;
      if (y >= clip.top && y < clip.bottom) plot(int(a.x + sx * i), int(y), i);
    });
  } else {
    const int sy = dy > 0 ? 1 : -1;
    std::int64_t i0 = sy > 0 ? std::int64_t(clip.top) - a.y : std::int64_t(a.y) - (std::int64_t(clip.bottom) - 1);
    std::int64_t i1 = sy > 0 ? std::int64_t(clip.bottom) - a.y : std::int64_t(a.y) - clip.top + 1;
    if (i0 < 0) i0 = 0;
    if (i1 > ady) i1 = ady;
    walk(i0, i1, dx, ady, [&](std::int64_t i, std::int64_t m) {
      const std::int64_t x = a.x + m;
      if (x >= clip.left && x < clip.right) plot(int(x), int(a.y + sy * i), i);
    });
  }
}

// Number of pixels a line from a to b paints (its major extent).
inline std::int64_t line_length(POINT a, POINT b) {
  const std::int64_t dx = std::int64_t(b.x) - a.x, dy = std::int64_t(b.y) - a.y;
  const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  return adx > ady ? adx : ady;
}

// ---- rows of closed figures -----------------------------------------------------
// For each row top + i, the inclusive pixel interval [first, last] of the
// figure (first > last when the row is empty). Rows outside `rows_clip`
// (a [top, bottom) row range) are left empty to bound the work.
struct Rows {
  int top = 0;
  std::vector<std::pair<int, int>> spans;
  int bottom() const { return top + int(spans.size()); }
};
// All pixels of [l, r) x [t, b).
Rows rect_rows(const RECT& box, int clip_top, int clip_bottom);
// Pixels whose centre lies in the ellipse inscribed in [l, r) x [t, b).
Rows ellipse_rows(const RECT& box, int clip_top, int clip_bottom);
// The box with corners rounded by an ellipse of ew x eh pixels.
Rows roundrect_rows(const RECT& box, int ew, int eh, int clip_top, int clip_bottom);
// The one-pixel outline of an ellipse drawn by a cosmetic pen: a thin,
// 8-connected curve through the centres of the outermost pixels of
// [l, r) x [t, b). In each quadrant a column takes the pixel its centre line
// meets the curve in, and so does a row; the outline is the union, so flat
// parts are walked by column and steep parts by row. `outer` holds each
// row's whole extent, `inner` the pixels strictly inside the curve (what a
// brush fills under the pen; empty rows have first > last).
void ellipse_curve_rows(const RECT& box, int clip_top, int clip_bottom, Rows& outer, Rows& inner);
// The same for a rectangle whose corners are the quarters of the one-pixel
// outline of an ew x eh ellipse (each at most the box's size): the top
// rows take the corner ellipse's top half, the bottom rows its bottom half,
// the rows between are straight sides, and each row of a corner is split at
// its middle and its right half moved to the box's right edge. A corner
// ellipse as large as the box makes the rounded rectangle that ellipse.
void roundrect_curve_rows(const RECT& box, int ew, int eh, int clip_top, int clip_bottom, Rows& outer, Rows& inner);
// Splits convex rows into the one-pixel outline (pixels with a 4-neighbour
// outside the figure) and the interior; emit(y, x0, x1) with x1 exclusive.
void split_outline(const Rows& rows, const std::function<void(int, int, int)>& outline,
                   const std::function<void(int, int, int)>& interior);

// ---- polygons ---------------------------------------------------------------------
// Interior of one or more polygons with ALTERNATE or WINDING, sampled at
// whole coordinates: pixel (x, y) is inside when the point (x, y) is, left
// and top edges included, right and bottom edges excluded. A pen's outline
// on the vertices then meets the fill with no gap on any side.
// emit(y, x0, x1), x1 exclusive, runs limited to `clip`.
void polygon_spans(const std::vector<std::vector<POINT>>& polys, int fill_mode, const RECT& clip,
                   const std::function<void(int, int, int)>& emit);

// ---- coverage masks and wide strokes ----------------------------------------------
struct Coverage {
  RECT box{0, 0, 0, 0};
  std::vector<std::uint8_t> bits;  // one byte per pixel of box, row-major

  explicit Coverage(const RECT& b);
  bool empty_box() const { return box.left >= box.right || box.top >= box.bottom; }
  bool test(int x, int y) const {
    if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return false;
    return bits[std::size_t(y - box.top) * std::size_t(box.right - box.left) + std::size_t(x - box.left)] != 0;
  }
  void set(int x, int y) {
    if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return;
    bits[std::size_t(y - box.top) * std::size_t(box.right - box.left) + std::size_t(x - box.left)] = 1;
  }
  // Runs of set pixels: emit(y, x0, x1), x1 exclusive.
  void for_each_span(const std::function<void(int, int, int)>& emit) const;
};

struct PointD {
  double x = 0;
  double y = 0;
};
// A polyline in device coordinates (pixel centres at .5).
struct Figure {
  std::vector<PointD> pts;
  bool closed = false;
};
struct StrokeStyle {
  double width = 1;
  int cap = 0;   // PS_ENDCAP_ROUND, PS_ENDCAP_SQUARE, PS_ENDCAP_FLAT
  int join = 0;  // PS_JOIN_ROUND, PS_JOIN_BEVEL, PS_JOIN_MITER
  double miter_limit = 10;  // longest miter, in widths; longer ones are bevelled
  std::vector<double> dashes;  // on/off lengths in pixels; empty = solid
};
// Marks in `cov` every pixel whose centre the stroke covers.
void stroke_figures(const std::vector<Figure>& figures, const StrokeStyle& style, Coverage& cov);

// Points of an ellipse with centre (cx, cy) and radii rx, ry, counter-
// clockwise from angle 0, enough of them for a smooth pixel outline.
std::vector<PointD> ellipse_points(double cx, double cy, double rx, double ry);

}  // namespace platform::raster
