#pragma once
// The rasterisers of plain GDI, all in device pixels and without
// antialiasing: cosmetic lines (end point excluded), the rows of rectangles,
// ellipses and rounded rectangles on the inclusive box, the thin curve of
// one-pixel ellipse outlines, polygons sampled at whole coordinates, and wide
// strokes (cairo with antialiasing off) into a coverage mask. Private to
// platform/gdi.

#include <algorithm>   // std::sort, std::remove_if, std::min, std::max
#include <cmath>       // std::ceil, std::floor
#include <cstdint>     // int64_t
#include <functional>  // span callbacks
#include <utility>     // std::swap
#include <vector>      // rows, masks

#include "platform/base/types.h"
#include "platform/gdi/gdi.h"  // WINDING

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
    // The remainder only falls when d >= 0 and only rises when d < 0: one
    // test a step, written so that it needs no jump.
    if (d >= 0) {
      for (std::int64_t i = i0; i < i1; ++i) {
        at(i, m);
        const std::int64_t t = r - step;
        const bool carry = t < 0;
        r = carry ? t + two_n : t;
        m += carry;
      }
    } else {
      for (std::int64_t i = i0; i < i1; ++i) {
        at(i, m);
        const std::int64_t t = r - step;
        const bool carry = t >= two_n;
        r = carry ? t - two_n : t;
        m -= carry;
      }
    }
  };
  // Both ends inside the clip: so is every pixel between them.
  if (a.x >= clip.left && a.x < clip.right && a.y >= clip.top && a.y < clip.bottom && b.x >= clip.left &&
      b.x < clip.right && b.y >= clip.top && b.y < clip.bottom) {
    if (adx >= ady) {
      const int sx = dx > 0 ? 1 : -1;
      walk(0, adx, dy, adx, [&](std::int64_t i, std::int64_t m) { plot(int(a.x + sx * i), int(a.y + m), i); });
    } else {
      const int sy = dy > 0 ? 1 : -1;
      walk(0, ady, dx, ady, [&](std::int64_t i, std::int64_t m) { plot(int(a.x + m), int(a.y + sy * i), i); });
    }
    return;
  }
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

// The pixels line_pixels gives for a line lying wholly inside the surface,
// written with `value` into 32-bit rows (row 0 at `row0`, `stride` bytes
// from one row to the next): a pointer walk of one step a pixel.
inline void line_fill32(POINT a, POINT b, std::uint8_t* row0, long stride, std::uint32_t value) {
  const std::int64_t dx = std::int64_t(b.x) - a.x, dy = std::int64_t(b.y) - a.y;
  const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  if (adx == 0 && ady == 0) return;
  const bool flat = adx >= ady;
  const std::int64_t n = flat ? adx : ady;  // steps along the major axis
  const std::int64_t d = flat ? dy : dx;    // signed extent of the minor axis
  const long major = flat ? (dx > 0 ? 4 : -4) : (dy > 0 ? stride : -stride);
  const long minor = flat ? stride : 4;     // one step up the minor axis
  std::uint8_t* p = row0 + long(a.y) * stride + long(a.x) * 4;
  // As in line_pixels from step 0: the minor offset starts at 0 with the
  // remainder n, which moves by 2d a step within [0, 2n).
  std::int64_t r = n;
  const std::int64_t two_n = 2 * n, step = 2 * d;
  // Each step's remainder depends on the last: choices, not products.
  if (d >= 0) {
    for (std::int64_t i = 0; i < n; ++i) {
      *reinterpret_cast<std::uint32_t*>(p) = value;
      const std::int64_t t = r - step;
      const bool carry = t < 0;
      r = carry ? t + two_n : t;
      p += carry ? major + minor : major;
    }
  } else {
    for (std::int64_t i = 0; i < n; ++i) {
      *reinterpret_cast<std::uint32_t*>(p) = value;
      const std::int64_t t = r - step;
      const bool carry = t >= two_n;
      r = carry ? t - two_n : t;
      p += carry ? major - minor : major;
    }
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
// The same for any callable, which the compiler can then inline into the
// row loop (fills that write their rows themselves). Figures of up to 16
// edges, nearly all of those drawn, are worked out without allocating.
template <class Emit>
void polygon_spans_to(const std::vector<std::vector<POINT>>& polys, int fill_mode, const RECT& clip, Emit&& emit) {
  struct Edge {
    double ytop, ybot;  // ytop < ybot
    double xtop, slope; // x at ytop, dx/dy
    int dir;
  };
  // Where a row crosses an edge, ordered by x then direction; left
  // uninitialised in the arrays below until a row fills them.
  struct Crossing {
    double first;  // x
    int second;    // direction
    bool operator<(const Crossing& o) const { return first < o.first || (!(o.first < first) && second < o.second); }
  };
  std::size_t most = 0;
  for (const auto& poly : polys)
    if (poly.size() >= 2) most += poly.size();
  constexpr std::size_t kSmall = 16;
  Edge small_edges[kSmall];
  const Edge* small_active[kSmall];
  Crossing small_xs[kSmall];
  std::vector<Edge> big_edges;
  std::vector<const Edge*> big_active;
  std::vector<Crossing> big_xs;
  Edge* edges = small_edges;
  const Edge** active = small_active;
  Crossing* xs = small_xs;
  if (most > kSmall) {
    big_edges.resize(most);
    big_active.resize(most);
    big_xs.resize(most);
    edges = big_edges.data();
    active = big_active.data();
    xs = big_xs.data();
  }
  std::size_t n_edges = 0;
  double miny = 1e300, maxy = -1e300;
  for (const auto& poly : polys) {
    const std::size_t n = poly.size();
    if (n < 2) continue;
    for (std::size_t i = 0; i < n; ++i) {
      const POINT p = poly[i], q = poly[(i + 1) % n];
      if (p.y == q.y) continue;
      Edge& e = edges[n_edges++];
      const bool down = q.y > p.y;
      const POINT t = down ? p : q, b = down ? q : p;
      e.ytop = t.y;
      e.ybot = b.y;
      e.xtop = t.x;
      e.slope = (double(b.x) - t.x) / (double(b.y) - t.y);
      e.dir = down ? 1 : -1;
      miny = std::min(miny, e.ytop);
      maxy = std::max(maxy, e.ybot);
    }
  }
  if (n_edges == 0) return;
  std::sort(edges, edges + n_edges, [](const Edge& a, const Edge& b) { return a.ytop < b.ytop; });
  const int y0 = std::max<int>(clip.top, int(std::floor(miny)));
  const int y1 = std::min<int>(clip.bottom, int(std::ceil(maxy)));
  std::size_t n_active = 0, next = 0;
  double ends = 1e300;  // the first row at which an active edge ends
  // ceil for crossings, which lie between two ends of int coordinates.
  auto up = [](double x) {
    const std::int64_t t = std::int64_t(x);  // toward zero
    return t + std::int64_t(double(t) < x);
  };
  auto run = [&](int y, double xa, double xb) {
    // Pixel x is inside when x itself lies in [xa, xb).
    const int a = int(std::max<std::int64_t>(up(xa), clip.left));
    const int b = int(std::min<std::int64_t>(up(xb), clip.right));
    if (a < b) emit(y, a, b);
  };
  for (int y = y0; y < y1;) {
    const double yc = y;
    while (next < n_edges && edges[next].ytop <= yc) {
      ends = std::min(ends, edges[next].ybot);
      active[n_active++] = &edges[next++];
    }
    if (yc >= ends) {
      n_active = std::size_t(
          std::remove_if(active, active + n_active, [yc](const Edge* e) { return e->ybot <= yc; }) - active);
      ends = 1e300;
      for (std::size_t i = 0; i < n_active; ++i) ends = std::min(ends, active[i]->ybot);
    }
    if (n_active < 2) {
      ++y;
      continue;
    }
    if (n_active == 2) {
      // The same two edges until one of them ends or another starts (rows
      // and edge ends are whole numbers): those rows need no bookkeeping.
      double stop = std::min(double(y1), ends);
      if (next < n_edges) stop = std::min(stop, edges[next].ytop);
      const Edge& e0 = *active[0];
      const Edge& e1 = *active[1];
      for (const int last = int(stop); y < last; ++y) {
        const double yr = y;
        Crossing c0{e0.xtop + (yr - e0.ytop) * e0.slope, e0.dir};
        Crossing c1{e1.xtop + (yr - e1.ytop) * e1.slope, e1.dir};
        if (c1 < c0) std::swap(c0, c1);
        // Under WINDING two crossings enclose the run unless they wind the same way.
        if (fill_mode != WINDING || c0.second + c1.second == 0) run(y, c0.first, c1.first);
      }
      continue;
    }
    for (std::size_t i = 0; i < n_active; ++i)
      xs[i] = Crossing{active[i]->xtop + (yc - active[i]->ytop) * active[i]->slope, active[i]->dir};
    // Rows crossing more edges: an insertion sort for a few. Equal pairs
    // are equal values, so any sort gives the same sequence.
    const std::size_t n_xs = n_active;
    if (n_xs <= kSmall) {
      for (std::size_t i = 1; i < n_xs; ++i) {
        const Crossing v = xs[i];
        std::size_t j = i;
        for (; j > 0 && v < xs[j - 1]; --j) xs[j] = xs[j - 1];
        xs[j] = v;
      }
    } else {
      std::sort(xs, xs + n_xs);
    }
    if (fill_mode == WINDING) {
      int wind = 0;
      double start = 0;
      for (std::size_t i = 0; i < n_xs; ++i) {
        const int before = wind;
        wind += xs[i].second;
        if (before == 0 && wind != 0) start = xs[i].first;
        if (before != 0 && wind == 0) run(y, start, xs[i].first);
      }
    } else {
      for (std::size_t i = 0; i + 1 < n_xs; i += 2) run(y, xs[i].first, xs[i + 1].first);
    }
    ++y;
  }
}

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
