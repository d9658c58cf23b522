// Rasterisers of plain GDI: rows of rectangles, ellipses and rounded
// rectangles, the thin curve of one-pixel ellipse outlines, polygons sampled
// at whole coordinates, coverage masks, and wide strokes through cairo with
// antialiasing off (cairo samples pixel centres).

#include "platform/gdi/gdi_raster_p.h"

#include <cairo.h>

#include <algorithm>  // std::sort, std::min, std::max
#include <utility>    // std::swap
#include <cmath>      // std::ceil, std::floor, std::sqrt
#include <numbers>  // std::numbers::pi

#include "platform/gdi/gdi.h"

namespace platform::raster {

namespace {

// Tolerance for pixel centres lying exactly on a curved boundary: those
// count as inside, so that symmetric figures stay symmetric.
constexpr double kEps = 1e-9;

Rows empty_rows(int top) {
  Rows r;
  r.top = top;
  return r;
}

// The rows a figure of [t, b) needs computed: the clip rows plus one on
// each side (the outline test looks at the neighbouring rows).
void row_range(int t, int b, int clip_top, int clip_bottom, int& y0, int& y1) {
  y0 = std::max(t, clip_top - 1);
  y1 = std::min(b, clip_bottom + 1);
}

}  // namespace

Rows rect_rows(const RECT& box, int clip_top, int clip_bottom) {
  int y0, y1;
  row_range(box.top, box.bottom, clip_top, clip_bottom, y0, y1);
  if (box.left >= box.right || y0 >= y1) return empty_rows(box.top);
  Rows r;
  r.top = y0;
  r.spans.assign(std::size_t(y1 - y0), {box.left, box.right - 1});
  return r;
}

Rows ellipse_rows(const RECT& box, int clip_top, int clip_bottom) {
  int y0, y1;
  row_range(box.top, box.bottom, clip_top, clip_bottom, y0, y1);
  if (box.left >= box.right || y0 >= y1) return empty_rows(box.top);
  const double cx = (double(box.left) + box.right) / 2, cy = (double(box.top) + box.bottom) / 2;
  const double a = (double(box.right) - box.left) / 2, b = (double(box.bottom) - box.top) / 2;
  Rows r;
  r.top = y0;
  r.spans.resize(std::size_t(y1 - y0));
  for (int y = y0; y < y1; ++y) {
    const double dy = (y + 0.5 - cy) / b;
    const double q = 1 - dy * dy;
    auto& s = r.spans[std::size_t(y - y0)];
    if (q < -kEps) {
      s = {1, 0};
      continue;
    }
    const double h = a * std::sqrt(std::max(q, 0.0));
    int x0 = int(std::ceil(cx - h - 0.5 - kEps));
    int x1 = int(std::floor(cx + h - 0.5 + kEps));
    x0 = std::max<int>(x0, box.left);
    x1 = std::min<int>(x1, box.right - 1);
    s = {x0, x1};
  }
  return r;
}

void ellipse_curve_rows(const RECT& box, int clip_top, int clip_bottom, Rows& outer, Rows& inner) {
  const int y0 = std::max<int>(box.top, clip_top), y1 = std::min<int>(box.bottom, clip_bottom);
  outer = empty_rows(y0);
  inner = empty_rows(y0);
  if (box.left >= box.right || y0 >= y1) return;
  const std::int64_t w = std::int64_t(box.right) - box.left, h = std::int64_t(box.bottom) - box.top;
  // Offsets from the centre: columns u = u0 + k (k = 0..kmax) and rows v are
  // whole or half numbers, exact in doubles.
  const double a = double(w - 1) / 2, b = double(h - 1) / 2;
  const double u0 = (w - 1) % 2 ? 0.5 : 0.0;
  const std::int64_t kmax = (w - 1) / 2;
  // Horizontal offset of the curve at height v above the centre; heights
  // below the centre lie beyond every column of this quadrant, heights
  // above its top before every column.
  const double beyond = a + 1;
  auto curve_u = [&](double v) {
    if (v < 0) return beyond;
    if (v > b) return -1.0;
    if (b == 0) return a;  // one row: the curve is the whole segment
    const double q = v / b;
    return a * std::sqrt(std::max(0.0, 1 - q * q));
  };
  auto clamp_k = [&](double k) { return std::int64_t(std::clamp(k, -1.0, double(kmax))); };
  // Column k sits in the row nearest to where the curve crosses its centre
  // line, a crossing half-way between two rows going to the outer one (as
  // a row's own pixel below): a height in [v - 1/2, v + 1/2), that is
  // u > curve_u(v + 1/2) and u <= curve_u(v - 1/2). The same tie both ways
  // keeps a circle symmetric about its diagonals, and gives the outermost
  // columns, crossed at the centre's height, to both middle rows of an
  // even height. The curve's offsets come out of a square root a little off
  // where they should be whole or half numbers: kEps settles those ties.
  auto first_column = [&](double u) { return std::max<std::int64_t>(0, clamp_k(std::floor(u - u0 + kEps) + 1)); };
  auto last_column = [&](double u) { return u > a ? kmax : clamp_k(std::floor(u - u0 + kEps)); };
  // The row's own pixel: the column nearest the curve, halves outwards.
  auto nearest_column = [&](double u) { return std::max<std::int64_t>(0, clamp_k(std::floor(u - u0 + 0.5 + kEps))); };
  // Right-half pixel k of a row is x = left + w / 2 + k, its mirror
  // right - 1 - w / 2 - k.
  const std::int64_t right0 = box.left + w / 2, left0 = std::int64_t(box.right) - 1 - w / 2;
  const double cy2 = double(box.top) * 2 + double(h - 1);  // twice the centre's y
  outer.spans.resize(std::size_t(y1 - y0));
  inner.spans.resize(std::size_t(y1 - y0));
  for (int y = y0; y < y1; ++y) {
    const double v = std::abs(cy2 - 2.0 * y) / 2;
    const std::int64_t lo = first_column(curve_u(v + 0.5)), hi = last_column(curve_u(v - 0.5));
    const std::int64_t own = nearest_column(curve_u(v));
    std::int64_t kl = own, kr = own;
    if (lo <= hi) kl = std::min(lo, own), kr = std::max(hi, own);
    const std::size_t i = std::size_t(y - y0);
    outer.spans[i] = {int(left0 - kr), int(right0 + kr)};
    inner.spans[i] = {int(left0 - kl + 1), int(right0 + kl - 1)};
  }
}

void roundrect_curve_rows(const RECT& box, int ew, int eh, int clip_top, int clip_bottom, Rows& outer, Rows& inner) {
  const int y0 = std::max<int>(box.top, clip_top), y1 = std::min<int>(box.bottom, clip_bottom);
  outer = empty_rows(y0);
  inner = empty_rows(y0);
  if (box.left >= box.right || y0 >= y1) return;
  const std::int64_t w = std::int64_t(box.right) - box.left, h = std::int64_t(box.bottom) - box.top;
  ew = int(std::clamp<std::int64_t>(ew < 0 ? -std::int64_t(ew) : ew, 1, w));
  eh = int(std::clamp<std::int64_t>(eh < 0 ? -std::int64_t(eh) : eh, 1, h));
  const int shift = int(w - ew);  // from the left corner's columns to the right one's
  outer.spans.assign(std::size_t(y1 - y0), {box.left, box.right - 1});
  // Straight sides: the outermost columns; an empty inside where the box is
  // one or two pixels wide.
  inner.spans.assign(std::size_t(y1 - y0), {box.left + 1, box.right - 2});
  const int half = (eh + 1) / 2;
  // The last column of the corner ellipse's left half and the first of its
  // right half (the same column when ew is odd).
  const int left_half_end = box.left + ew - 1 - ew / 2, right_half_start = box.left + ew / 2;
  // The corner ellipse placed at the top and at the bottom of the box; its
  // rows in [from, to) of the figure replace the straight rows.
  auto corner = [&](int ellipse_top, int from, int to) {
    from = std::max(from, y0);
    to = std::min(to, y1);
    if (from >= to) return;
    Rows eo, ei;
    ellipse_curve_rows(RECT{box.left, ellipse_top, box.left + ew, ellipse_top + eh}, from, to, eo, ei);
    for (std::size_t i = 0; i < eo.spans.size(); ++i) {
      const int y = eo.top + int(i);
      const std::size_t k = std::size_t(y - y0);
      outer.spans[k] = {eo.spans[i].first, eo.spans[i].second + shift};
      // The top and bottom rows are all outline: the corners' flat tops and
      // the straight edge between them. Any other corner row without inside
      // (corners one or two pixels wide, whose rows are all curve) is the
      // left half's pixels and the right half's, with the inside between.
      const auto [a, b] = ei.spans[i];
      if (a <= b)
        inner.spans[k] = {a, b + shift};
      else if (y == box.top || y == box.bottom - 1)
        inner.spans[k] = {1, 0};
      else
        inner.spans[k] = {left_half_end + 1, right_half_start + shift - 1};
    }
  };
  corner(box.top, box.top, box.top + half);
  corner(box.bottom - eh, std::max<int>(box.bottom - half, box.top + half), box.bottom);
}

Rows roundrect_rows(const RECT& box, int ew, int eh, int clip_top, int clip_bottom) {
  const int w = box.right - box.left, h = box.bottom - box.top;
  ew = std::min(ew < 0 ? -ew : ew, w);
  eh = std::min(eh < 0 ? -eh : eh, h);
  if (ew < 2 || eh < 2) return rect_rows(box, clip_top, clip_bottom);
  Rows r = rect_rows(box, clip_top, clip_bottom);
  // Inset of row er of the corner ellipse inscribed in (0, 0, ew, eh),
  // by the same pixel-centre rule as ellipse_rows.
  const double a = ew / 2.0, b = eh / 2.0;
  auto inset = [&](int er) {
    const double dy = (er + 0.5 - b) / b;
    const double q = 1 - dy * dy;
    if (q < -kEps) return ew / 2;
    const double half = a * std::sqrt(std::max(q, 0.0));
    return std::max(0, int(std::ceil(a - half - 0.5 - kEps)));
  };
  for (std::size_t i = 0; i < r.spans.size(); ++i) {
    const int row = r.top + int(i) - box.top;  // 0-based row of the figure
    int er = -1;                              // row of the corner ellipse
    if (row < eh / 2)
      er = row;
    else if (h - 1 - row < eh / 2)
      er = eh - 1 - (h - 1 - row);
    if (er < 0) continue;
    const int in = inset(er);
    r.spans[i] = {box.left + in, box.right - 1 - in};
  }
  return r;
}

void split_outline(const Rows& rows, const std::function<void(int, int, int)>& outline,
                   const std::function<void(int, int, int)>& interior) {
  const int n = int(rows.spans.size());
  auto span = [&](int i) -> std::pair<int, int> {
    if (i < 0 || i >= n) return {1, 0};
    return rows.spans[std::size_t(i)];
  };
  for (int i = 0; i < n; ++i) {
    const auto s = span(i);
    if (s.first > s.second) continue;
    const auto p = span(i - 1), q = span(i + 1);
    int a = s.first + 1, b = s.second - 1;
    if (p.first > p.second || q.first > q.second) {
      a = 1, b = 0;
    } else {
      a = std::max({a, p.first, q.first});
      b = std::min({b, p.second, q.second});
    }
    const int y = rows.top + i;
    if (a > b) {
      if (outline) outline(y, s.first, s.second + 1);
      continue;
    }
    if (outline) {
      if (s.first < a) outline(y, s.first, a);
      if (b < s.second) outline(y, b + 1, s.second + 1);
    }
    if (interior) interior(y, a, b + 1);
  }
}

// ---- polygons ---------------------------------------------------------------------

void polygon_spans(const std::vector<std::vector<POINT>>& polys, int fill_mode, const RECT& clip,
                   const std::function<void(int, int, int)>& emit) {
  polygon_spans_to(polys, fill_mode, clip, emit);
}

// ---- coverage -----------------------------------------------------------------------

Coverage::Coverage(const RECT& b) : box(b) {
  if (empty_box()) {
    box = RECT{0, 0, 0, 0};
    return;
  }
  bits.assign(std::size_t(box.right - box.left) * std::size_t(box.bottom - box.top), 0);
}

void Coverage::for_each_span(const std::function<void(int, int, int)>& emit) const {
  const int w = box.right - box.left;
  for (int y = box.top; y < box.bottom; ++y) {
    const std::uint8_t* row = bits.data() + std::size_t(y - box.top) * std::size_t(w);
    int x = 0;
    while (x < w) {
      while (x < w && !row[x]) ++x;
      const int start = x;
      while (x < w && row[x]) ++x;
      if (start < x) emit(y, box.left + start, box.left + x);
    }
  }
}

namespace {

// Liang-Barsky: the part of p-q inside e; false when none.
bool clip_segment(PointD& p, PointD& q, double x0, double y0, double x1, double y1) {
  double t0 = 0, t1 = 1;
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double pv[4] = {-dx, dx, -dy, dy};
  const double qv[4] = {p.x - x0, x1 - p.x, p.y - y0, y1 - p.y};
  for (int i = 0; i < 4; ++i) {
    if (pv[i] == 0) {
      if (qv[i] < 0) return false;
      continue;
    }
    const double t = qv[i] / pv[i];
    if (pv[i] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const PointD a{p.x + t0 * dx, p.y + t0 * dy}, b{p.x + t1 * dx, p.y + t1 * dy};
  p = a;
  q = b;
  return true;
}

// The parameters [t0, t1] of the part of p-q inside e; false when none.
bool clip_range(const PointD& p, const PointD& q, double x0, double y0, double x1, double y1, double& t0, double& t1) {
  PointD a = p, b = q;
  if (!clip_segment(a, b, x0, y0, x1, y1)) return false;
  const double dx = q.x - p.x, dy = q.y - p.y;
  const bool by_x = std::abs(dx) >= std::abs(dy);
  t0 = by_x ? (dx == 0 ? 0 : (a.x - p.x) / dx) : (a.y - p.y) / dy;
  t1 = by_x ? (dx == 0 ? 1 : (b.x - p.x) / dx) : (b.y - p.y) / dy;
  if (a.x == p.x && a.y == p.y) t0 = 0;
  if (b.x == q.x && b.y == q.y) t1 = 1;
  return true;
}

// The dashes of figures as open figures of their own, each with the
// figure's points inside it (so joins stay joins) and its own ends. The
// pattern starts again at each figure's first point and runs on through
// its corners; a closed figure whose pattern is on at its end and at its
// start has that dash joined round its first point. Only what lies in the
// box (x0, y0)-(x1, y1) is cut into dashes: a line of a million dashes
// across the surface costs the dashes that can be seen.
std::vector<Figure> dash_figures(const std::vector<Figure>& figures, const std::vector<double>& dashes, double x0,
                                 double y0, double x1, double y1) {
  double period = 0;
  for (double d : dashes) period += d;
  if (!(period > 0)) return figures;
  const std::size_t count = dashes.size();
  std::vector<Figure> out;
  for (const Figure& f : figures) {
    const std::size_t n = f.pts.size();
    const std::size_t segs = f.closed ? n : (n == 0 ? 0 : n - 1);
    double total = 0;
    for (std::size_t i = 0; i < segs; ++i) {
      const PointD &p = f.pts[i], &q = f.pts[(i + 1) % n];
      total += std::hypot(q.x - p.x, q.y - p.y);
    }
    if (total == 0) {
      // A figure of one point: the first dash's ends on that point.
      if (n > 0) out.push_back(Figure{{f.pts[0]}, false});
      continue;
    }
    const std::size_t first_piece = out.size();
    bool open = false, starts_on = false;
    // The pattern: entry k, `phase` into it. It runs on from one segment to
    // the next; where a segment is cut, it is found again from the offset
    // `offset` into the period at the segment's start.
    std::size_t k = 0;
    double phase = 0, offset = 0;
    bool carried = true;
    for (std::size_t i = 0; i < segs; ++i) {
      const PointD p = f.pts[i], q = f.pts[(i + 1) % n];
      const double len = std::hypot(q.x - p.x, q.y - p.y);
      if (len == 0) continue;
      double ta = 0, tb = 1;
      if (!clip_range(p, q, x0, y0, x1, y1, ta, tb)) {
        open = false;
        carried = false;
        offset = std::fmod(offset + len, period);
        continue;
      }
      double d = ta * len;
      const double end = tb * len;
      if (ta > 0 || !carried) {
        open = false;
        double o = std::fmod(offset + d, period);
        k = 0;
        while (k + 1 < count && o >= dashes[k]) o -= dashes[k++];
        phase = std::min(o, dashes[k]);
      }
      auto at = [&](double t) {
        return t >= len ? q : PointD{p.x + t / len * (q.x - p.x), p.y + t / len * (q.y - p.y)};
      };
      while (d < end) {
        const double entry_end = d + (dashes[k] - phase);
        const double stop = std::min(end, entry_end);
        if (k % 2 == 0) {
          if (!open) {
            out.push_back(Figure{{at(d)}, false});
            open = true;
            if (i == 0 && d == 0) starts_on = true;
          }
          out.back().pts.push_back(at(stop));
        } else {
          open = false;
        }
        if (entry_end <= end) {
          if (k % 2 == 0) open = false;
          k = (k + 1) % count;
          phase = 0;
        } else {
          phase += stop - d;
        }
        d = stop;
      }
      carried = tb >= 1;
      if (!carried) open = false;
      offset = std::fmod(offset + len, period);
    }
    if (f.closed && open && starts_on) {
      Figure& last = out.back();
      if (out.size() == first_piece + 1) {
        // On all the way round: the figure itself.
        last.pts.pop_back();
        last.closed = true;
      } else {
        // The last dash runs on round the first point into the first.
        last.pts.insert(last.pts.end(), out[first_piece].pts.begin() + 1, out[first_piece].pts.end());
        out[first_piece] = std::move(last);
        out.pop_back();
      }
    }
  }
  return out;
}

}  // namespace

void stroke_figures(const std::vector<Figure>& figures, const StrokeStyle& style, Coverage& cov) {
  if (cov.empty_box() || figures.empty() || style.width <= 0) return;
  if (!style.dashes.empty()) {
    // The dashes are cut here and stroked as lines of their own, each
    // with the pen's ends (see below for why not in one stroke).
    StrokeStyle solid = style;
    solid.dashes.clear();
    const double reach = style.width * (style.join == PS_JOIN_MITER ? std::max(style.miter_limit, 1.0) : 1.0) + 4;
    stroke_figures(dash_figures(figures, style.dashes, cov.box.left - reach, cov.box.top - reach,
                                cov.box.right + reach, cov.box.bottom + reach),
                   solid, cov);
    return;
  }
  const int w = cov.box.right - cov.box.left, h = cov.box.bottom - cov.box.top;
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  if (cairo_surface_status(surf) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surf);
    return;
  }
  cairo_t* cr = cairo_create(surf);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // A pixel whose centre lies exactly on the stroke's edge belongs to the
  // stroke when the edge is on its left or top, as with polygon fills.
  // cairo settles such ties one way on straight edges and another at
  // corners (an even-width bevel then inked a pixel its miter leaves out);
  // moving the stroke up and left by cairo's smallest step (1/256 pixel)
  // leaves no centre on an edge and settles every tie by that rule.
  constexpr double kTieStep = 1.0 / 256;
  cairo_translate(cr, -cov.box.left - kTieStep, -cov.box.top - kTieStep);
  cairo_set_line_width(cr, style.width);
  cairo_set_line_cap(cr, style.cap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                         : style.cap == PS_ENDCAP_FLAT ? CAIRO_LINE_CAP_BUTT
                                                       : CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, style.join == PS_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                          : style.join == PS_JOIN_MITER ? CAIRO_LINE_JOIN_MITER
                                                        : CAIRO_LINE_JOIN_ROUND);
  cairo_set_miter_limit(cr, style.miter_limit);

  // cairo's fixed-point coordinates overflow far away: geometry is cut to
  // the mask's box enlarged by the widest a miter can reach, so that no
  // visible cap or join changes.
  const double margin = style.width * (style.join == PS_JOIN_MITER ? style.miter_limit : 1.0) + 4;
  const double ex0 = cov.box.left - margin, ey0 = cov.box.top - margin;
  const double ex1 = cov.box.right + margin, ey1 = cov.box.bottom + margin;
  // Each piece of line is stroked on its own: stroked together, cairo
  // bridges the gap between two of them narrower than the pen (the ends of
  // two dashes a pixel apart met) when pixels are not blended.
  for (const Figure& f : figures) {
    const std::size_t n = f.pts.size();
    if (n == 0) continue;
    bool all_inside = true;
    for (const PointD& p : f.pts)
      if (p.x < ex0 || p.x > ex1 || p.y < ey0 || p.y > ey1) all_inside = false;
    if (all_inside) {
      cairo_move_to(cr, f.pts[0].x, f.pts[0].y);
      if (n == 1) cairo_line_to(cr, f.pts[0].x, f.pts[0].y);
      for (std::size_t i = 1; i < n; ++i) cairo_line_to(cr, f.pts[i].x, f.pts[i].y);
      if (f.closed) cairo_close_path(cr);
      cairo_stroke(cr);
      continue;
    }
    const std::size_t segs = f.closed ? n : n - 1;
    bool open = false;
    PointD last{};
    for (std::size_t i = 0; i < segs; ++i) {
      PointD p = f.pts[i], q = f.pts[(i + 1) % n];
      const PointD orig_p = p;
      if (!clip_segment(p, q, ex0, ey0, ex1, ey1)) {
        open = false;
        continue;
      }
      const bool continues = open && p.x == orig_p.x && p.y == orig_p.y && last.x == p.x && last.y == p.y;
      if (!continues) {
        cairo_stroke(cr);
        cairo_move_to(cr, p.x, p.y);
      }
      cairo_line_to(cr, q.x, q.y);
      last = q;
      open = q.x == f.pts[(i + 1) % n].x && q.y == f.pts[(i + 1) % n].y;
    }
  }
  cairo_stroke(cr);
  cairo_surface_flush(surf);
  const unsigned char* data = cairo_image_surface_get_data(surf);
  const int stride = cairo_image_surface_get_stride(surf);
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = data + std::size_t(y) * std::size_t(stride);
    std::uint8_t* out = cov.bits.data() + std::size_t(y) * std::size_t(w);
    for (int x = 0; x < w; ++x)
      if (row[x]) out[x] = 1;
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surf);
}

std::vector<PointD> ellipse_points(double cx, double cy, double rx, double ry) {
  const double perimeter = 2 * std::numbers::pi * std::sqrt((rx * rx + ry * ry) / 2);
  const int n = std::clamp(int(std::ceil(perimeter / 2)), 16, 4096);
  std::vector<PointD> pts(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = 2 * std::numbers::pi * i / n;
    pts[std::size_t(i)] = PointD{cx + rx * std::cos(t), cy - ry * std::sin(t)};
  }
  return pts;
}

}  // namespace platform::raster
