// Drawing with pens and brushes: lines, polylines, polygons, rectangles,
// ellipses, rounded rectangles, rectangle fills and inversions, pixels,
// flood fills.
//
// Every figure is turned into device pixels first (outline and fill kept
// apart, the fill never under the outline), then written once each through
// the DC's clip and ROP2, so a figure drawn twice in R2_XORPEN or R2_NOT
// leaves the surface as it was.
//
// Index
//   1. pens: what the selected pen draws on this DC
//   2. outlines: cosmetic segments, styled outlines, wide strokes
//   3. lines and polylines
//   4. closed figures
//   5. rectangles of the brush, focus rectangles, pixels, flood fill

#include <algorithm>  // std::sort, std::min, std::max
#include <array>      // flood-fill spans
#include <cmath>      // std::atan2
#include <numbers>    // std::numbers::pi
#include <climits>    // INT_MIN, INT_MAX

#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/gdi_raster_p.h"
#include "platform/gdi/pixel_lattice.h"

namespace platform {

namespace {

using raster::Coverage;
using raster::Figure;
using raster::PointD;
using raster::Rows;

// ---- 1. pens ------------------------------------------------------------------------

struct PenDraw {
  bool null = true;
  bool wide = false;          // device width above one pixel: stroked with cairo
  COLORREF color = 0;
  std::vector<int> pattern;   // cosmetic on/off run lengths in pixels; empty = solid
  raster::StrokeStyle stroke; // wide pens
  bool inside_frame = false;
  bool extended = false;
  std::shared_ptr<GdiBrush> hatch;  // a wide pen's hatched brush: its ink is the hatch
};

std::vector<int> cosmetic_pattern(int line_style) {
  switch (line_style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    case PS_ALTERNATE: return {1, 1};
    default: return {};
  }
}

// A user style of an odd number of entries swaps dashes and gaps each time
// it starts again (on, off, on | off, on, off | ...): twice over, it is a
// pattern that repeats as it is.
template <class Length>
void repeat_odd_style(std::vector<Length>& pattern) {
  if (pattern.size() % 2 == 0) return;
  const std::vector<Length> once = pattern;
  pattern.insert(pattern.end(), once.begin(), once.end());
}

PenDraw resolve_pen(const DcState& dc) {
  PenDraw p;
  const GdiPen* pen = dc.pen.get();
  if (!pen || pen->line_style() == PS_NULL) return p;
  p.null = false;
  p.color = pen->color;
  p.extended = pen->extended;
  int line = pen->line_style();
  // A CreatePen pen wider than one unit cannot be dashed or dotted: it is
  // a solid pen of its width (its description keeps the style asked for).
  // Only ExtCreatePen's geometric pens keep their dashes at a width.
  if (!pen->extended && pen->width > 1 && line >= PS_DASH && line <= PS_DASHDOTDOT) line = PS_SOLID;
  const bool styled = line != PS_SOLID && line != PS_INSIDEFRAME;
  // A CreatePen width of 1 or more is in logical units like any other;
  // only 0 means "one pixel whatever the mapping".
  const bool geometric = pen->extended ? pen->geometric() : (!styled && pen->width > 0);
  if (!geometric) {
    // Cosmetic: one pixel whatever the mapping (CreatePen's dashed and
    // dotted pens that come here are 0 or 1 unit wide).
    if (line == PS_USERSTYLE) {
      for (DWORD v : pen->user_style) p.pattern.push_back(int(std::max<DWORD>(v, 1)));
      repeat_odd_style(p.pattern);
    } else {
      p.pattern = cosmetic_pattern(line);
    }
    return p;
  }
  // Wider than any surface is as good as 2^18 pixels, and keeps cairo's
  // fixed-point coordinates in range.
  const int w = std::clamp(length_to_device_x(dc, pen->width), 1, 1 << 18);
  if (w <= 1) {
    if (line == PS_USERSTYLE) {
      for (DWORD v : pen->user_style) p.pattern.push_back(std::max(1, length_to_device_x(dc, int(v))));
      repeat_odd_style(p.pattern);
    } else {
      p.pattern = cosmetic_pattern(line);
    }
    return p;
  }
  p.wide = true;
  p.inside_frame = line == PS_INSIDEFRAME;
  if (pen->extended && pen->brush_style == BS_HATCHED) {
    // A geometric pen inks with its brush: a hatched pen hatches what it
    // covers, its gaps taking the background colour as a brush's do.
    p.hatch = std::make_shared<GdiBrush>();
    p.hatch->style = BS_HATCHED;
    p.hatch->color = pen->color;
    p.hatch->hatch = int(pen->brush_hatch);
  }
  p.stroke.width = w;
  p.stroke.cap = int(pen->style & PS_ENDCAP_MASK);
  p.stroke.join = int(pen->style & PS_JOIN_MASK);
  p.stroke.miter_limit = dc.miter_limit;
  const double dw = w;
  switch (line) {
    case PS_DASH: p.stroke.dashes = {3 * dw, dw}; break;
    case PS_DOT: p.stroke.dashes = {dw, dw}; break;
    case PS_DASHDOT: p.stroke.dashes = {3 * dw, dw, dw, dw}; break;
    case PS_DASHDOTDOT: p.stroke.dashes = {3 * dw, dw, dw, dw, dw, dw}; break;
    case PS_USERSTYLE:
      for (DWORD v : pen->user_style) p.stroke.dashes.push_back(std::max(1, length_to_device_x(dc, int(v))));
      repeat_odd_style(p.stroke.dashes);
      break;
    default: break;
  }
  return p;
}

// How far a wide pen's ink may reach from the points it strokes: half the
// longest miter, with room to spare.
int stroke_reach(const PenDraw& pen) {
  const double limit = pen.stroke.join == PS_JOIN_MITER ? std::max(pen.stroke.miter_limit, 1.0) : 1.0;
  return int(std::min(pen.stroke.width * limit, double(1 << 20))) + 2;
}

// Position in a cosmetic pattern: pen colour, gap colour, or nothing.
enum class Ink { None, Pen, Gap };

Ink pattern_ink(const std::vector<int>& pattern, std::int64_t pos, bool opaque_gaps) {
  if (pattern.empty()) return Ink::Pen;
  std::int64_t period = 0;
  for (int v : pattern) period += v;
  std::int64_t r = pos % period;
  if (r < 0) r += period;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (r < pattern[i]) return i % 2 == 0 ? Ink::Pen : (opaque_gaps ? Ink::Gap : Ink::None);
    r -= pattern[i];
  }
  return Ink::Pen;
}

// ---- 2. outlines ------------------------------------------------------------------------

// Per-pixel outline of a figure: 0 none, 1 pen colour, 2 background colour
// (gaps of patterned pens in OPAQUE mode). Bounded by the DC's visible box.
// Each row keeps the first and last column it holds a pixel in, so that
// drawing the outline and cutting it out of the fill look at those columns
// only: a thin slanted figure has a box of thousands of pixels and an
// outline of a few hundred.
struct Outline {
  Coverage cov;
  std::vector<int> first, last;  // per row of the box; first > last: no pixel
  explicit Outline(const RECT& box)
      : cov(box), first(std::size_t(cov.box.bottom - cov.box.top), INT_MAX),
        last(std::size_t(cov.box.bottom - cov.box.top), INT_MIN) {}
  void put(int x, int y, Ink ink) {
    if (ink == Ink::None) return;
    if (x < cov.box.left || x >= cov.box.right || y < cov.box.top || y >= cov.box.bottom) return;
    const std::size_t row = std::size_t(y - cov.box.top);
    auto& v = cov.bits[row * std::size_t(cov.box.right - cov.box.left) + std::size_t(x - cov.box.left)];
    if (v != 0) return;
    v = ink == Ink::Pen ? 1 : 2;
    first[row] = std::min(first[row], x);
    last[row] = std::max(last[row], x);
  }
  // After pixels were set in `cov.bits` directly: every row may hold some.
  void whole_rows() {
    std::fill(first.begin(), first.end(), int(cov.box.left));
    std::fill(last.begin(), last.end(), int(cov.box.right) - 1);
  }
  bool has(int x, int y) const { return cov.test(x, y); }
  // The first column of [x, x1) on row y without an outline pixel (x1 when none).
  int next_clear(int x, int x1, int y) const {
    while (x < x1 && has(x, y)) ++x;
    return x;
  }
  // The first column of [x, x1) on row y with an outline pixel (x1 when none).
  int next_ink(int x, int x1, int y) const {
    if (y < cov.box.top || y >= cov.box.bottom) return x1;
    const std::size_t row = std::size_t(y - cov.box.top);
    if (x > last[row]) return x1;
    x = std::max(x, first[row]);
    const int end = std::min(x1, last[row] + 1);
    while (x < end && !has(x, y)) ++x;
    return x < end ? x : x1;
  }
  // Writes the outline through the clip and ROP2, one run per colour (or
  // the hatch of a hatched pen). A plain copy onto 32 bits without a clip
  // region (the box lies inside the visible one) goes straight into the rows.
  void draw(DrawScope& s, const DcState& dc, COLORREF pen_color, const GdiBrush* hatch = nullptr) const {
    const int w = cov.box.right - cov.box.left;
    Surface& surf = *s.surface();
    const bool direct = surf.bpp == 32 && !s.region() && dc.rop2 == R2_COPYPEN && !hatch;
    const std::uint32_t colours[3] = {0, pixel_from_colorref(pen_color) & 0x00FFFFFF,
                                      pixel_from_colorref(dc.bk_color) & 0x00FFFFFF};
    int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
    for (int y = cov.box.top; y < cov.box.bottom; ++y) {
      const std::size_t r = std::size_t(y - cov.box.top);
      if (first[r] > last[r]) continue;
      const std::uint8_t* row = cov.bits.data() + r * std::size_t(w);
      int x = first[r] - cov.box.left;
      const int end = last[r] - cov.box.left + 1;
      if (direct) {
        std::uint32_t* out = surf.row32(y) + cov.box.left;
        for (; x < end; ++x)
          if (row[x]) out[x] = colours[row[x]];
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first[r]);
        right = std::max(right, last[r] + 1);
        continue;
      }
      while (x < end) {
        const std::uint8_t v = row[x];
        const int start = x;
        while (x < end && row[x] == v) ++x;
        if (v == 1 && hatch)
          s.brush_span(y, cov.box.left + start, cov.box.left + x, hatch, dc.rop2);
        else if (v)
          s.span(y, cov.box.left + start, cov.box.left + x, v == 1 ? pen_color : dc.bk_color, dc.rop2);
      }
    }
    if (top <= bottom) {
      s.touched(top, left, right);
      s.touched(bottom, left, right);
    }
  }
};

RECT bounds_of(const std::vector<POINT>& pts, int margin) {
  RECT r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const POINT& p : pts) {
    r.left = std::min<LONG>(r.left, p.x);
    r.top = std::min<LONG>(r.top, p.y);
    r.right = std::max<LONG>(r.right, p.x);
    r.bottom = std::max<LONG>(r.bottom, p.y);
  }
  const std::int64_t l = std::int64_t(r.left) - margin, t = std::int64_t(r.top) - margin;
  const std::int64_t rr = std::int64_t(r.right) + margin + 1, b = std::int64_t(r.bottom) + margin + 1;
  auto c = [](std::int64_t v) { return LONG(std::clamp<std::int64_t>(v, INT_MIN / 2, INT_MAX / 2)); };
  return RECT{c(l), c(t), c(rr), c(b)};
}

RECT intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (r.left >= r.right || r.top >= r.bottom) return RECT{0, 0, 0, 0};
  return r;
}

// Writes `color` through the clip and ROP2 at (x, y) for each column x of
// `cols` and each row y that `for_rows` gives, as DrawScope::pixel would one
// pixel at a time. In the common case (32 bits, no clip region, a copy) the
// pixels go straight into the rows: the same pixels at a fraction of the
// cost, which is what rulings and grids of dots need.
template <class ForRows>
void plot_columns(DrawScope& s, const std::vector<int>& cols, ForRows for_rows, COLORREF color, int rop2) {
  const RECT& box = s.box();
  Surface& surf = *s.surface();
  if (surf.bpp != 32 || s.region() || rop2 != R2_COPYPEN) {
    for_rows([&](int y) {
      for (int x : cols) s.pixel(x, y, color, rop2);
    });
    return;
  }
  std::vector<int> in;
  in.reserve(cols.size());
  int left = INT_MAX, right = INT_MIN;
  for (int x : cols)
    if (x >= box.left && x < box.right) {
      in.push_back(x);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  if (in.empty()) return;
  const std::uint32_t rgb = pixel_from_colorref(color) & 0x00FFFFFF;
  int top = INT_MAX, bottom = INT_MIN;
  for_rows([&](int y) {
    if (y < box.top || y >= box.bottom) return;
    std::uint32_t* row = surf.row32(y);
    for (int x : in) row[x] = rgb;
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  });
  if (top > bottom) return;
  s.touched(top, left, right + 1);
  s.touched(bottom, left, right + 1);
}

// A cosmetic segment a -> b (b excluded) written straight to the surface.
void cosmetic_segment(DrawScope& s, const DcState& dc, const PenDraw& pen, POINT a, POINT b, std::int64_t& style_pos) {
  // A solid level or upright segment is a run of one row or one column.
  if (pen.pattern.empty() && (a.x == b.x) != (a.y == b.y)) {
    const bool level = a.y == b.y;
    const std::int64_t from = level ? a.x : a.y, to = level ? b.x : b.y;
    const RECT& box = s.box();
    // The pixels from `from` towards `to`, `to` left out, as [lo, hi).
    std::int64_t lo = to > from ? from : to + 1, hi = to > from ? to : from + 1;
    lo = std::max<std::int64_t>(lo, level ? box.left : box.top);
    hi = std::min<std::int64_t>(hi, level ? box.right : box.bottom);
    if (level) {
      if (lo < hi) s.span(a.y, int(lo), int(hi), pen.color, dc.rop2);
    } else {
      plot_columns(
          s, std::vector<int>{a.x},
          [&](const auto& row) {
            for (std::int64_t y = lo; y < hi; ++y) row(int(y));
          },
          pen.color, dc.rop2);
    }
    style_pos += raster::line_length(a, b);
    return;
  }
  const bool opaque = dc.bk_mode == OPAQUE;
  const std::int64_t start = style_pos;
  raster::line_pixels(a, b, s.box(), [&](int x, int y, std::int64_t i) {
    const Ink ink = pattern_ink(pen.pattern, start + i, opaque);
    if (ink == Ink::Pen)
      s.pixel(x, y, pen.color, dc.rop2);
    else if (ink == Ink::Gap)
      s.pixel(x, y, dc.bk_color, dc.rop2);
  });
  style_pos += raster::line_length(a, b);
}

// A closed cosmetic polyline into an outline mask (each pixel once).
void cosmetic_closed(Outline& out, const DcState& dc, const PenDraw& pen, const std::vector<POINT>& pts) {
  const bool opaque = dc.bk_mode == OPAQUE;
  std::int64_t pos = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const POINT a = pts[i], b = pts[(i + 1) % pts.size()];
    const std::int64_t start = pos;
    if (pen.pattern.empty())
      raster::line_pixels(a, b, out.cov.box, [&](int x, int y, std::int64_t) { out.put(x, y, Ink::Pen); });
    else
      raster::line_pixels(a, b, out.cov.box,
                          [&](int x, int y, std::int64_t k) { out.put(x, y, pattern_ink(pen.pattern, start + k, opaque)); });
    pos += raster::line_length(a, b);
  }
  // A figure of one point still shows that point.
  if (pts.size() == 1 || (pts.size() > 1 && pos == 0)) out.put(pts[0].x, pts[0].y, Ink::Pen);
}

// A closed solid one-pixel outline written in one colour with R2_COPYPEN
// straight through the clip: the pixels cosmetic_closed gathers. On 32 bits
// without a clip region each pixel is one store, and as a line's pixels
// run monotonically its first and last visible ones bound what it changed.
void solid_closed(DrawScope& s, COLORREF color, const std::vector<POINT>& pts) {
  const RECT& box = s.box();
  Surface& surf = *s.surface();
  const bool direct = surf.bpp == 32 && !s.region();
  std::uint8_t* const row0 = surf.row(0);
  const long stride = surf.stride();
  const std::uint32_t rgb = pixel_from_colorref(color) & 0x00FFFFFF;
  auto plot = [&](int x, int y) {
    if (direct) {
      reinterpret_cast<std::uint32_t*>(row0 + long(y) * stride)[x] = rgb;
      s.touched(y, x, x + 1);
    } else {
      s.pixel(x, y, color, R2_COPYPEN);
    }
  };
  if (pts.empty()) return;
  const RECT ends = bounds_of(pts, 0);
  if (direct && ends.left >= box.left && ends.right <= box.right && ends.top >= box.top && ends.bottom <= box.bottom) {
    // Every corner is the first pixel of the side leaving it (or, when
    // all are one point, that point): the corners bound the outline.
    for (std::size_t i = 0; i < pts.size(); ++i) raster::line_fill32(pts[i], pts[(i + 1) % pts.size()], row0, stride, rgb);
    reinterpret_cast<std::uint32_t*>(row0 + long(pts[0].y) * stride)[pts[0].x] = rgb;
    s.touched(ends.top, ends.left, ends.right);
    s.touched(ends.bottom - 1, ends.left, ends.right);
    return;
  }
  std::int64_t length = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const POINT a = pts[i], b = pts[(i + 1) % pts.size()];
    length += raster::line_length(a, b);
    if (!direct) {
      raster::line_pixels(a, b, box, [&](int x, int y, std::int64_t) { plot(x, y); });
      continue;
    }
    int fx = 0, fy = 0, lx = 0, ly = 0;
    bool any = false;
    raster::line_pixels(a, b, box, [&](int x, int y, std::int64_t) {
      reinterpret_cast<std::uint32_t*>(row0 + long(y) * stride)[x] = rgb;
      if (!any) {
        any = true;
        fx = x;
        fy = y;
      }
      lx = x;
      ly = y;
    });
    if (!any) continue;
    s.touched(std::min(fy, ly), std::min(fx, lx), std::max(fx, lx) + 1);
    s.touched(std::max(fy, ly), std::min(fx, lx), std::max(fx, lx) + 1);
  }
  // A figure of one point still shows that point.
  if (pts.size() > 1 && length != 0) return;
  const POINT p = pts[0];
  if (p.x >= box.left && p.x < box.right && p.y >= box.top && p.y < box.bottom) plot(p.x, p.y);
}

// The fill of polygons with one solid colour and R2_COPYPEN, each row's
// run straight into the rows on 32 bits without a clip region.
void solid_fill(DrawScope& s, const std::vector<std::vector<POINT>>& polys, int mode, COLORREF color) {
  Surface& surf = *s.surface();
  if (surf.bpp != 32 || s.region()) {
    raster::polygon_spans_to(polys, mode, s.box(), [&](int y, int x0, int x1) { s.span(y, x0, x1, color, R2_COPYPEN); });
    return;
  }
  std::uint8_t* const row0 = surf.row(0);
  const long stride = surf.stride();
  const std::uint32_t rgb = pixel_from_colorref(color) & 0x00FFFFFF;
  int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
  raster::polygon_spans_to(polys, mode, s.box(), [&](int y, int x0, int x1) {
    std::uint32_t* row = reinterpret_cast<std::uint32_t*>(row0 + long(y) * stride);
    std::fill(row + x0, row + x1, rgb);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    left = std::min(left, x0);
    right = std::max(right, x1);
  });
  if (top > bottom) return;
  s.touched(top, left, right);
  s.touched(bottom, left, right);
}

using SpanSink = std::function<void(int, int, int)>;

// Outline pixels of a closed curve (spans given by `spans`) into an outline
// mask. Patterned pens follow the figure around its centre (cx, cy), as
// every figure is drawn, anticlockwise, from the angle `start` (that of the
// top of the right side): dots and dashes run along it from there. The
// spans of a patterned curve are the whole figure's, so that what the clip
// leaves out does not move the dots of what it shows.
void curve_outline(Outline& out, const DcState& dc, const PenDraw& pen,
                   const std::function<void(const SpanSink&)>& spans, double cx, double cy, double start) {
  const RECT& box = out.cov.box;
  if (pen.pattern.empty()) {
    spans([&](int y, int x0, int x1) {
      if (y < box.top || y >= box.bottom) return;
      for (int x = std::max<int>(x0, box.left); x < std::min<int>(x1, box.right); ++x) out.put(x, y, Ink::Pen);
    });
    return;
  }
  constexpr double kTurn = 2 * std::numbers::pi;
  std::vector<std::pair<double, POINT>> order;
  spans([&](int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x) {
      double a = std::atan2(cy - (y + 0.5), (x + 0.5) - cx) - start;
      if (a < 0) a += kTurn;
      if (a >= kTurn) a -= kTurn;
      order.emplace_back(a, POINT{x, y});
    }
  });
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const bool opaque = dc.bk_mode == OPAQUE;
  for (std::size_t i = 0; i < order.size(); ++i)
    out.put(order[i].second.x, order[i].second.y, pattern_ink(pen.pattern, std::int64_t(i), opaque));
}

// Wide strokes of figures into an outline mask.
void wide_outline(Outline& out, const PenDraw& pen, const std::vector<Figure>& figures) {
  Coverage cov(out.cov.box);
  raster::stroke_figures(figures, pen.stroke, cov);
  for (std::size_t i = 0; i < cov.bits.size(); ++i)
    if (cov.bits[i] && !out.cov.bits[i]) out.cov.bits[i] = 1;
  out.whole_rows();
}

Figure figure_of(const std::vector<POINT>& pts, bool closed) {
  Figure f;
  f.closed = closed;
  for (const POINT& p : pts) f.pts.push_back(PointD{p.x + 0.5, p.y + 0.5});
  return f;
}

// ---- 3. lines and polylines ----------------------------------------------------------------

// Draws the device polyline pts with the DC's pen (no fill).
void draw_polyline(DcState& dc, const std::vector<POINT>& pts) {
  const PenDraw pen = resolve_pen(dc);
  if (pen.null || pts.size() < 2) return;
  DrawScope s(dc);
  if (!s) return;
  if (!pen.wide) {
    std::int64_t pos = 0;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) cosmetic_segment(s, dc, pen, pts[i], pts[i + 1], pos);
    return;
  }
  Outline out(intersect(s.box(), bounds_of(pts, stroke_reach(pen))));
  wide_outline(out, pen, {figure_of(pts, false)});
  out.draw(s, dc, pen.color, pen.hatch.get());
}

std::vector<POINT> to_device(const DcState& dc, const POINT* pts, std::size_t n) {
  std::vector<POINT> d(n);
  for (std::size_t i = 0; i < n; ++i) d[i] = lp_to_dp(dc, pts[i]);
  return d;
}

// ---- 4. closed figures -------------------------------------------------------------------------

// Paints fill rows (minus the outline) with the brush, then the outline.
void paint_figure(DrawScope& s, DcState& dc, const std::function<void(const std::function<void(int, int, int)>&)>& fill,
                  const Outline* outline, COLORREF pen_color, const GdiBrush* pen_hatch = nullptr) {
  const GdiBrush* brush = dc.brush.get();
  if (brush && brush->style != BS_NULL) {
    fill([&](int y, int x0, int x1) {
      // Spans may reach far beyond the surface: keep to what can be seen.
      x0 = std::max<int>(x0, s.box().left);
      x1 = std::min<int>(x1, s.box().right);
      if (x0 >= x1 || y < s.box().top || y >= s.box().bottom) return;
      if (!outline) {
        s.brush_span(y, x0, x1, brush, dc.rop2);
        return;
      }
      int x = x0;
      while (x < x1) {
        const int start = outline->next_clear(x, x1, y);
        x = outline->next_ink(start, x1, y);
        if (start < x) s.brush_span(y, start, x, brush, dc.rop2);
      }
    });
  }
  if (outline) outline->draw(s, dc, pen_color, pen_hatch);
}

void rows_emit(const Rows& rows, const std::function<void(int, int, int)>& emit) {
  for (std::size_t i = 0; i < rows.spans.size(); ++i)
    if (rows.spans[i].first <= rows.spans[i].second)
      emit(rows.top + int(i), rows.spans[i].first, rows.spans[i].second + 1);
}

enum class Shape { Rect, Ellipse, RoundRect };

Rows shape_rows(Shape shape, const RECT& box, int ew, int eh, const RECT& clip) {
  switch (shape) {
    case Shape::Rect: return raster::rect_rows(box, clip.top, clip.bottom);
    case Shape::Ellipse: return raster::ellipse_rows(box, clip.top, clip.bottom);
    case Shape::RoundRect: return raster::roundrect_rows(box, ew, eh, clip.top, clip.bottom);
  }
  return Rows{};
}

// Ellipses and rounded rectangles of one-pixel pens: the thin outline
// (`outer` minus `inner`) and what it encloses (`inner`).
void curve_rows(Shape shape, const RECT& box, int ew, int eh, const RECT& clip, Rows& outer, Rows& inner) {
  if (shape == Shape::RoundRect)
    raster::roundrect_curve_rows(box, ew, eh, clip.top, clip.bottom, outer, inner);
  else
    raster::ellipse_curve_rows(box, clip.top, clip.bottom, outer, inner);
}

// The path of a wide pen around a box: through the centres of the outermost
// pixels, or inside the box edges for PS_INSIDEFRAME.
Figure shape_path(Shape shape, const RECT& box, int ew, int eh, const PenDraw& pen) {
  const double inset = pen.inside_frame ? pen.stroke.width / 2 : 0.5;
  const double l = box.left + inset, t = box.top + inset, r = box.right - inset, b = box.bottom - inset;
  Figure f;
  f.closed = true;
  if (shape == Shape::Ellipse) {
    f.pts = raster::ellipse_points((l + r) / 2, (t + b) / 2, std::max(0.0, (r - l) / 2), std::max(0.0, (b - t) / 2));
    return f;
  }
  const double rx = shape == Shape::RoundRect ? std::min(std::abs(ew) / 2.0, (r - l) / 2) : 0;
  const double ry = shape == Shape::RoundRect ? std::min(std::abs(eh) / 2.0, (b - t) / 2) : 0;
  if (rx <= 0.5 || ry <= 0.5) {
    // From the top right corner anticlockwise, where dashes start.
    f.pts = {{r, t}, {l, t}, {l, b}, {r, b}};
    return f;
  }
  // Quarter arcs, counter-clockwise from the top right corner.
  const auto arc = raster::ellipse_points(0, 0, rx, ry);
  const std::size_t q = arc.size() / 4;
  const PointD centres[4] = {{r - rx, t + ry}, {l + rx, t + ry}, {l + rx, b - ry}, {r - rx, b - ry}};
  for (int c = 0; c < 4; ++c)
    for (std::size_t i = 0; i <= q; ++i) {
      const PointD& a = arc[(std::size_t(c) * q + i) % arc.size()];
      f.pts.push_back(PointD{centres[c].x + a.x, centres[c].y + a.y});
    }
  return f;
}

BOOL draw_shape(HDC h, Shape shape, int left, int top, int right, int bottom, int ew, int eh) {
  auto dc = lookup_dc(h);
  if (!dc) return FALSE;
  DrawScope s(*dc);
  if (!s) return TRUE;
  RECT box = lrect_to_drect(*dc, RECT{left, top, right, bottom});
  if (shape == Shape::RoundRect) {
    ew = length_to_device_x(*dc, ew);
    eh = length_to_device_y(*dc, eh);
  }
  const PenDraw pen = resolve_pen(*dc);
  const RECT& clip = s.box();
  if (pen.null) {
    // Without a pen the fill stops one pixel short of the right and bottom.
    // Curved figures fill the pixels a one-pixel pen and the brush would
    // cover on that smaller box.
    box.right -= 1;
    box.bottom -= 1;
    Rows rows, inner;
    if (shape == Shape::Rect)
      rows = shape_rows(shape, box, ew, eh, clip);
    else
      curve_rows(shape, box, ew, eh, clip, rows, inner);
    paint_figure(s, *dc, [&](const auto& emit) { rows_emit(rows, emit); }, nullptr, 0);
    return TRUE;
  }
  if (box.left >= box.right || box.top >= box.bottom) return TRUE;
  const double cx = (double(box.left) + box.right) / 2, cy = (double(box.top) + box.bottom) / 2;
  if (!pen.wide && shape == Shape::Rect && pen.pattern.empty()) {
    // A solid one-pixel frame and the brush inside it, row by row: the
    // frame is the box's outermost pixels, the brush the rest (each pixel
    // written once), with no mask of the box.
    const RECT rows = intersect(clip, box);
    const GdiBrush* brush = dc->brush.get();
    const bool thin = box.right - box.left <= 2;
    for (int y = rows.top; y < rows.bottom; ++y) {
      if (thin || y == box.top || y == box.bottom - 1) {
        s.span(y, box.left, box.right, pen.color, dc->rop2);
        continue;
      }
      s.span(y, box.left, box.left + 1, pen.color, dc->rop2);
      s.brush_span(y, box.left + 1, box.right - 1, brush, dc->rop2);
      s.span(y, box.right - 1, box.right, pen.color, dc->rop2);
    }
    return TRUE;
  }
  if (!pen.wide) {
    Outline out(intersect(clip, box));
    if (shape != Shape::Rect) {
      // A thin curve, and the brush inside it. A patterned pen counts its
      // dots along the whole curve (up to a box no window shows whole).
      constexpr double kWholeCurve = 1 << 15;
      const double w = double(box.right) - box.left, h = double(box.bottom) - box.top;
      const bool whole = !pen.pattern.empty() && w <= kWholeCurve && h <= kWholeCurve;
      Rows outer, inner;
      curve_rows(shape, box, ew, eh, whole ? box : clip, outer, inner);
      // The right side's top: the middle row of an ellipse, under the
      // corner of a rounded rectangle.
      const double corner = shape == Shape::Ellipse ? h : std::clamp(std::abs(double(eh)), 1.0, h);
      const double start = std::atan2(cy - (box.top + corner / 2), (box.right - 0.5) - cx);
      curve_outline(out, *dc, pen, [&](const SpanSink& emit) {
        for (std::size_t i = 0; i < outer.spans.size(); ++i) {
          const auto [o0, o1] = outer.spans[i];
          const auto [i0, i1] = inner.spans[i];
          const int y = outer.top + int(i);
          if (i0 > i1) {
            emit(y, o0, o1 + 1);
          } else {
            emit(y, o0, i0);
            emit(y, i1 + 1, o1 + 1);
          }
        }
      }, cx, cy, start);
      paint_figure(s, *dc, [&](const auto& emit) { rows_emit(inner, emit); }, &out, pen.color);
      return TRUE;
    }
    const Rows rows = shape_rows(shape, box, ew, eh, clip);
    // Dots and dashes start at the top right corner and run anticlockwise.
    const std::vector<POINT> corners = {
        {box.right - 1, box.top}, {box.left, box.top}, {box.left, box.bottom - 1}, {box.right - 1, box.bottom - 1}};
    cosmetic_closed(out, *dc, pen, corners);
    paint_figure(
        s, *dc, [&](const auto& emit) { raster::split_outline(rows, nullptr, emit); }, &out, pen.color);
    return TRUE;
  }
  const int margin = stroke_reach(pen);
  Outline out(intersect(clip, RECT{box.left - margin, box.top - margin, box.right + margin, box.bottom + margin}));
  PenDraw shape_pen = pen;
  // Rectangles of CreatePen pens keep square corners.
  if (shape == Shape::Rect && !pen.extended) shape_pen.stroke.join = PS_JOIN_MITER;
  wide_outline(out, shape_pen, {shape_path(shape, box, ew, eh, shape_pen)});
  const Rows rows = shape_rows(shape, box, ew, eh, clip);
  paint_figure(s, *dc, [&](const auto& emit) { rows_emit(rows, emit); }, &out, pen.color, pen.hatch.get());
  return TRUE;
}

BOOL draw_polygons(HDC h, const std::vector<std::vector<POINT>>& logical) {
  auto dc = lookup_dc(h);
  if (!dc) return FALSE;
  DrawScope s(*dc);
  if (!s) return TRUE;
  std::vector<std::vector<POINT>> polys;
  std::vector<POINT> all;
  for (const auto& p : logical) {
    polys.push_back(to_device(*dc, p.data(), p.size()));
    all.insert(all.end(), polys.back().begin(), polys.back().end());
  }
  if (all.empty()) return TRUE;
  const PenDraw pen = resolve_pen(*dc);
  const int mode = dc->poly_fill_mode;
  auto fill = [&](const std::function<void(int, int, int)>& emit) { raster::polygon_spans(polys, mode, s.box(), emit); };
  if (pen.null) {
    paint_figure(s, *dc, fill, nullptr, 0);
    return TRUE;
  }
  if (!pen.wide && pen.pattern.empty() && dc->rop2 == R2_COPYPEN) {
    // A copy needs no mask of the outline: the fill painted whole and a
    // solid outline written over it leave every pixel as cutting the
    // outline out of the fill does, without a mask of the figure's box (a
    // thin slanted figure has a box of thousands of pixels).
    const GdiBrush* brush = dc->brush.get();
    if (brush && brush->style == BS_SOLID)
      solid_fill(s, polys, mode, brush->color);
    else if (brush && brush->style != BS_NULL)
      raster::polygon_spans_to(polys, mode, s.box(),
                               [&](int y, int x0, int x1) { s.brush_span(y, x0, x1, brush, R2_COPYPEN); });
    for (const auto& p : polys) solid_closed(s, pen.color, p);
    return TRUE;
  }
  const int margin = pen.wide ? stroke_reach(pen) : 1;
  Outline out(intersect(s.box(), bounds_of(all, margin)));
  if (pen.wide) {
    std::vector<Figure> figs;
    for (const auto& p : polys) figs.push_back(figure_of(p, true));
    wide_outline(out, pen, figs);
  } else {
    for (const auto& p : polys) cosmetic_closed(out, *dc, pen, p);
  }
  paint_figure(s, *dc, fill, &out, pen.color, pen.hatch.get());
  return TRUE;
}

}  // namespace

}  // namespace platform

using namespace platform;

// ---- 3. lines and polylines (API) ---------------------------------------------------------

BOOL MoveToEx(HDC h, int x, int y, POINT* old) {
  if (auto* mf = platform::metafile_of(h)) mf->MoveToEx(x, y);
  auto dc = lookup_dc(h);
  if (!dc) return FALSE;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  if (old) *old = dc->cur_pos;
  dc->cur_pos = POINT{x, y};
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC h, POINT* out) {
  auto dc = lookup_dc(h);
  if (!dc || !out) return FALSE;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  *out = dc->cur_pos;
  return TRUE;
}

BOOL LineTo(HDC h, int x, int y) {
  if (auto* mf = platform::metafile_of(h)) mf->LineTo(x, y);
  auto dc = lookup_dc(h);
  if (!dc) return FALSE;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  draw_polyline(*dc, {lp_to_dp(*dc, dc->cur_pos), lp_to_dp(*dc, POINT{x, y})});
  dc->cur_pos = POINT{x, y};
  return TRUE;
}

BOOL Polyline(HDC h, const POINT* pts, int count) {
  if (auto* mf = platform::metafile_of(h)) mf->Polyline(pts, count);
  if (!pts || count < 2) return FALSE;
  auto dc = lookup_dc(h);
  if (!dc) return FALSE;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  draw_polyline(*dc, to_device(*dc, pts, std::size_t(count)));
  return TRUE;
}

BOOL PolylineTo(HDC h, const POINT* pts, DWORD count) {
  if (!pts || count == 0) return FALSE;
  auto dc = lookup_dc(h);
  if (!dc) return FALSE;
  std::lock_guard<std::recursive_mutex> lk(dc->lock);
  std::vector<POINT> d{lp_to_dp(*dc, dc->cur_pos)};
  for (DWORD i = 0; i < count; ++i) d.push_back(lp_to_dp(*dc, pts[i]));
  draw_polyline(*dc, d);
  dc->cur_pos = pts[count - 1];
  return TRUE;
}

// ---- 4. closed figures (API) ----------------------------------------------------------------

BOOL Rectangle(HDC h, int left, int top, int right, int bottom) {
  if (auto* mf = platform::metafile_of(h)) mf->Rectangle(left, top, right, bottom);
  return draw_shape(h, Shape::Rect, left, top, right, bottom, 0, 0);
}

BOOL Ellipse(HDC h, int left, int top, int right, int bottom) {
  if (auto* mf = platform::metafile_of(h)) mf->Ellipse(left, top, right, bottom);
  return draw_shape(h, Shape::Ellipse, left, top, right, bottom, 0, 0);
}

BOOL RoundRect(HDC h, int left, int top, int right, int bottom, int ew, int eh) {
  if (auto* mf = platform::metafile_of(h)) mf->RoundRect(left, top, right, bottom, ew, eh);
  return draw_shape(h, Shape::RoundRect, left, top, right, bottom, ew, eh);
}

BOOL Polygon(HDC h, const POINT* pts, int count) {
  if (auto* mf = platform::metafile_of(h)) mf->Polygon(pts, count);
  if (!pts || count < 2) return FALSE;
  return draw_polygons(h, {std::vector<POINT>(pts, pts + count)});
}

BOOL PolyPolygon(HDC h, const POINT* pts, const INT* counts, int polygons) {
  if (auto* mf = platform::metafile_of(h)) mf->PolyPolygon(pts, counts, polygons);
  if (!pts || !counts || polygons <= 0) return FALSE;
  std::vector<std::vector<POINT>> polys;
  const POINT* p = pts;
  for (int i = 0; i < polygons; ++i) {
    if (counts[i] < 2) return FALSE;
    polys.emplace_back(p, p + counts[i]);
    p += counts[i];
  }
  return draw_polygons(h, polys);
}

// ---- 5. brush rectangles, focus rectangles, pixels, flood fill --------------------------------

namespace {

// How a rectangle of the brush or inversion functions meets the device:
// as a figure (turned round, its device right and bottom left out), or as
// the blit it is made of (from the point of its left and top towards that
// of its right and bottom, whose pixel is left out): the two differ for a
// rectangle given backwards and under a flipped mapping mode, where a blit
// keeps the pixel of its left and top and leaves out that of its right and
// bottom, in whichever direction they lie on the device.
enum class RectAs { Figure, Blit };

template <class F>
BOOL device_rect_op(HDC h, const RECT* r, RectAs as, F op) {
  if (!r) return FALSE;
  auto dc = lookup_dc(h);
  if (!dc) return FALSE;
  DrawScope s(*dc);
  if (!s) return TRUE;
  const RECT d = as == RectAs::Blit ? lrect_to_blit_drect(*dc, *r) : lrect_to_drect(*dc, *r);
  op(s, *dc, d);
  return TRUE;
}

}  // namespace

int FillRect(HDC h, const RECT* r, HBRUSH brush) {
  auto b = brush_or_sys_color(brush);
  if (!b) return 0;
  return device_rect_op(h, r, RectAs::Blit, [&](DrawScope& s, DcState&, const RECT& d) {
    for (int y = std::max<int>(d.top, s.box().top); y < std::min<int>(d.bottom, s.box().bottom); ++y)
      s.brush_span(y, d.left, d.right, b.get(), R2_COPYPEN);
  });
}

int FrameRect(HDC h, const RECT* r, HBRUSH brush) {
  auto b = brush_or_sys_color(brush);
  if (!b) return 0;
  // A rectangle given right to left or bottom to top frames nothing (it is
  // not turned round as the figures are).
  if (r && (r->right < r->left || r->bottom < r->top)) return TRUE;
  return device_rect_op(h, r, RectAs::Blit, [&](DrawScope& s, DcState&, const RECT& d) {
    if (d.left >= d.right || d.top >= d.bottom) return;
    s.brush_span(d.top, d.left, d.right, b.get(), R2_COPYPEN);
    if (d.bottom - 1 > d.top) s.brush_span(d.bottom - 1, d.left, d.right, b.get(), R2_COPYPEN);
    for (int y = d.top + 1; y < d.bottom - 1; ++y) {
      s.brush_span(y, d.left, d.left + 1, b.get(), R2_COPYPEN);
      if (d.right - 1 > d.left) s.brush_span(y, d.right - 1, d.right, b.get(), R2_COPYPEN);
    }
  });
}

BOOL InvertRect(HDC h, const RECT* r) {
  return device_rect_op(h, r, RectAs::Blit, [](DrawScope& s, DcState&, const RECT& d) {
    for (int y = std::max<int>(d.top, s.box().top); y < std::min<int>(d.bottom, s.box().bottom); ++y)
      s.span(y, d.left, d.right, 0, R2_NOT);
  });
}

// A one-pixel frame of every other pixel (checkered on the device grid),
// inverted: drawing it again restores the pixels.
BOOL DrawFocusRect(HDC h, const RECT* r) {
  return device_rect_op(h, r, RectAs::Figure, [](DrawScope& s, DcState&, const RECT& d) {
    if (d.left >= d.right || d.top >= d.bottom) return;
    auto dot = [&](int x, int y) {
      if (((x + y) & 1) == 0) s.pixel(x, y, 0, R2_NOT);
    };
    for (int x = d.left; x < d.right; ++x) {
      dot(x, d.top);
      if (d.bottom - 1 > d.top) dot(x, d.bottom - 1);
    }
    for (int y = d.top + 1; y < d.bottom - 1; ++y) {
      dot(d.left, y);
      if (d.right - 1 > d.left) dot(d.right - 1, y);
    }
  });
}

BOOL RozoFocusRect(HDC h, const RECT* r) { return DrawFocusRect(h, r); }

COLORREF SetPixel(HDC h, int x, int y, COLORREF c) {
  if (auto* mf = platform::metafile_of(h)) mf->SetPixel(x, y, c);
  auto dc = lookup_dc(h);
  if (!dc) return CLR_INVALID;
  DrawScope s(*dc);
  if (!s) return CLR_INVALID;
  const POINT p = lp_to_dp(*dc, POINT{x, y});
  if (!s.visible(p.x, p.y)) return CLR_INVALID;
  // The pixel is combined with the colour by the DC's mix mode, as every
  // pen is, and the answer is the colour the pixel took.
  s.pixel(p.x, p.y, c, dc->rop2);
  return colorref_from_pixel(s.surface()->get(p.x, p.y));
}

BOOL SetPixelLatticeV(HDC h, const int* xs, int nx, const int* ys, int ny, COLORREF c) {
  if (nx < 0 || ny < 0 || (nx > 0 && !xs) || (ny > 0 && !ys)) return FALSE;
  if (auto* mf = platform::metafile_of(h))
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j) mf->SetPixel(xs[i], ys[j], c);
  auto dc = lookup_dc(h);
  if (!dc) return FALSE;
  DrawScope s(*dc);
  if (!s) return FALSE;
  // The mapping takes x and y apart: each column and each row is mapped
  // once. Every pixel gets the same ROP2 with the same colour, so the order
  // they are written in does not change the result.
  std::vector<int> cols(static_cast<std::size_t>(nx)), rows(static_cast<std::size_t>(ny));
  for (int i = 0; i < nx; ++i) cols[std::size_t(i)] = lp_to_dp(*dc, POINT{xs[i], 0}).x;
  for (int j = 0; j < ny; ++j) rows[std::size_t(j)] = lp_to_dp(*dc, POINT{0, ys[j]}).y;
  plot_columns(
      s, cols,
      [&](const auto& row) {
        for (int y : rows) row(y);
      },
      c, dc->rop2);
  return TRUE;
}

BOOL SetPixelV(HDC h, int x, int y, COLORREF c) {
  if (auto* mf = platform::metafile_of(h)) mf->SetPixel(x, y, c);
  auto dc = lookup_dc(h);
  if (!dc) return FALSE;
  DrawScope s(*dc);
  if (!s) return FALSE;
  const POINT p = lp_to_dp(*dc, POINT{x, y});
  if (!s.visible(p.x, p.y)) return FALSE;
  s.pixel(p.x, p.y, c, dc->rop2);
  return TRUE;
}

COLORREF GetPixel(HDC h, int x, int y) {
  auto dc = lookup_dc(h);
  if (!dc) return CLR_INVALID;
  DrawScope s(*dc);
  if (!s) return CLR_INVALID;
  const POINT p = lp_to_dp(*dc, POINT{x, y});
  if (!s.visible(p.x, p.y)) return CLR_INVALID;
  return colorref_from_pixel(s.surface()->get(p.x, p.y));
}

BOOL FloodFill(HDC h, int x, int y, COLORREF border) { return ExtFloodFill(h, x, y, border, FLOODFILLBORDER); }

BOOL ExtFloodFill(HDC h, int x, int y, COLORREF color, UINT type) {
  if (type != FLOODFILLBORDER && type != FLOODFILLSURFACE) return FALSE;
  auto dc = lookup_dc(h);
  if (!dc) return FALSE;
  DrawScope s(*dc);
  if (!s) return FALSE;
  const POINT start = lp_to_dp(*dc, POINT{x, y});
  if (!s.visible(start.x, start.y)) return FALSE;
  const Surface& surf = *s.surface();
  // Pixels compare as stored: palette surfaces by index.
  const std::uint32_t target = surf.bpp == 8 ? surf.nearest_index(pixel_from_colorref(color)) : pixel_from_colorref(color);
  auto raw = [&](int px, int py) -> std::uint32_t { return surf.bpp == 8 ? surf.row(py)[px] : surf.get(px, py); };
  auto fillable = [&](int px, int py) {
    if (!s.visible(px, py)) return false;
    const bool same = raw(px, py) == target;
    return type == FLOODFILLSURFACE ? same : !same;
  };
  if (!fillable(start.x, start.y)) return FALSE;
  // Scanline fill over the visible box; the area is found first and
  // painted afterwards, so patterned brushes cannot confuse the search.
  const RECT box = s.box();
  const int bw = box.right - box.left;
  std::vector<std::uint8_t> seen(std::size_t(bw) * std::size_t(box.bottom - box.top), 0);
  auto mark = [&](int px, int py) -> std::uint8_t& {
    return seen[std::size_t(py - box.top) * std::size_t(bw) + std::size_t(px - box.left)];
  };
  std::vector<std::pair<int, int>> stack{{start.x, start.y}};
  std::vector<std::array<int, 3>> spans;
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    if (mark(sx, sy) || !fillable(sx, sy)) continue;
    int l = sx, r = sx;
    while (l - 1 >= box.left && !mark(l - 1, sy) && fillable(l - 1, sy)) --l;
    while (r + 1 < box.right && !mark(r + 1, sy) && fillable(r + 1, sy)) ++r;
    for (int i = l; i <= r; ++i) mark(i, sy) = 1;
    spans.push_back({sy, l, r + 1});
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < box.top || ny >= box.bottom) continue;
      bool in_run = false;
      for (int i = l; i <= r; ++i) {
        const bool ok = !mark(i, ny) && fillable(i, ny);
        if (ok && !in_run) stack.emplace_back(i, ny);
        in_run = ok;
      }
    }
  }
  for (const auto& sp : spans) s.brush_span(sp[0], sp[1], sp[2], dc->brush.get(), R2_COPYPEN);
  return TRUE;
}

BOOL LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, LPARAM data) {
  if (!proc) return FALSE;
  const RECT all{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  raster::line_pixels(POINT{x1, y1}, POINT{x2, y2}, all, [&](int x, int y, std::int64_t) { proc(x, y, data); });
  return TRUE;
}
