// Lines of Tdbbitmap: plain, clipped, blended, anti-aliased, graded,
// progressive, grid and thick lines.
//
// Index
//   1. the walk of the real lines
//   2. the fixed-point walk of the integer lines
//   3. one-pixel lines
//   4. graded, progressive and grid lines
//   5. thick lines
//
// Every pixel goes through Setpixel, which clips and honours
// Anti_alisasing_double. The walks only visit the positions along the line
// where a pixel (or its stamp) can reach the bitmap, advancing the other
// coordinate over the skipped ones, so a line far outside costs nothing and
// the visible pixels are those of the whole walk.

#include <algorithm>  // std::min, std::max
#include <cmath>      // std::fabs, std::cos
#include <cstdlib>    // std::abs
#include <limits>
#include <map>        // ring colours of wide pens
#include <numbers>    // std::numbers::pi
#include <optional>   // the pen kept between segments
#include <vector>     // stamps

#include "foundation/hls_rvb.h"        // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/u_fast_bitmap_db.h"
#include "foundation/u_fast_bitmap_p.h"

using fast_bitmap_p::kIndefinite;
using fast_bitmap_p::round_px;
using fast_bitmap_p::saturate32;

namespace {

// ---- 1. the walk of the real lines ------------------------------------------------------------

enum class Axis { rows, columns };

// Coordinates this far out are outside any bitmap and any stamp around
// them; holding computed coordinates to it keeps stamp offsets from
// overflowing.
constexpr std::int64_t kFar = std::int64_t(1) << 40;

std::int64_t hold_far(std::int64_t v) { return std::clamp(v, -kFar, kFar); }

// A real line as the walk sees it. An axis-parallel line is a run at a
// fixed rounded coordinate; an oblique line walks the axis along which it
// is longer, from the end with the smaller coordinate on that axis, the
// other coordinate growing by `step` before each pixel (so the first pixel
// is already one step along).
struct Real_walk {
  Axis axis = Axis::rows;
  bool run = true;
  std::int64_t first = 0;  // rounded start along the axis
  std::int64_t last = -1;  // rounded end along the axis
  std::int64_t fixed = 0;  // a run's other coordinate
  double other = 0;        // an oblique line's other coordinate at its start
  double step = 0;         // its growth per position
};

Real_walk plan_real(double x1, double y1, double x2, double y2) {
  Real_walk w;
  if (x1 == x2) {
    w.axis = Axis::rows;
    w.fixed = round_px(x1);
    const std::int64_t a = round_px(y1), b = round_px(y2);
    w.first = std::min(a, b), w.last = std::max(a, b);
    if (a == kIndefinite || b == kIndefinite) w.first = 0, w.last = -1;
    return w;
  }
  if (y1 == y2) {
    w.axis = Axis::columns;
    w.fixed = round_px(y1);
    const std::int64_t a = round_px(x1), b = round_px(x2);
    w.first = std::min(a, b), w.last = std::max(a, b);
    if (a == kIndefinite || b == kIndefinite) w.first = 0, w.last = -1;
    return w;
  }
  // The slopes are worked out in extended precision and kept as doubles,
  // as the program's arithmetic always has.
  const long double dx = static_cast<long double>(x1) - x2, dy = static_cast<long double>(y1) - y2;
  const double slope = static_cast<double>(dy / dx), inverse = static_cast<double>(dx / dy);
  w.run = false;
  if (std::fabs(slope) >= std::fabs(inverse)) {
    w.axis = Axis::rows;
    const bool from_second = y1 >= y2;
    w.first = round_px(from_second ? y2 : y1);
    w.last = round_px(from_second ? y1 : y2);
    w.other = from_second ? x2 : x1;
    w.step = inverse;
  } else {
    w.axis = Axis::columns;
    const bool from_second = x1 >= x2;
    w.first = round_px(from_second ? x2 : x1);
    w.last = round_px(from_second ? x1 : x2);
    w.other = from_second ? y2 : y1;
    w.step = slope;
  }
  if (w.first == kIndefinite || w.last == kIndefinite) w.first = 0, w.last = -1;
  return w;
}

// The other coordinate after n more steps: added step by step as the walk
// itself does, so that skipped positions leave it exactly where the whole
// walk would have it; a skip too long to add up is multiplied.
double advance(double acc, double step, long double n) {
  if (n <= 0) return acc;
  if (n <= (1 << 20)) {
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(n); ++i) acc += step;
    return acc;
  }
  return static_cast<double>(acc + step * n);
}

// Visits the positions a of the walk within [lo, hi]: visit(a, x, y).
template <class Visit>
void walk(const Real_walk& w, std::int64_t lo, std::int64_t hi, Visit&& visit) {
  const std::int64_t from = std::max(w.first, lo), to = std::min(w.last, hi);
  if (from > to) return;
  if (w.run) {
    for (std::int64_t a = from; a <= to; ++a) {
      if (w.axis == Axis::rows) visit(a, hold_far(w.fixed), a);
      else visit(a, a, hold_far(w.fixed));
    }
    return;
  }
  double acc = advance(w.other, w.step, static_cast<long double>(from) - w.first);
  for (std::int64_t a = from; a <= to; ++a) {
    acc += w.step;
    const std::int64_t o = hold_far(round_px(acc));
    if (w.axis == Axis::rows) visit(a, o, a);
    else visit(a, a, o);
  }
}

// The positions along the walk where a pixel painted within `margin` of it
// can be inside a bitmap of W x H.
std::int64_t visible_lo(std::int64_t margin) { return -margin; }
std::int64_t visible_hi(const Real_walk& w, std::int32_t W, std::int32_t H, std::int64_t margin) {
  return (w.axis == Axis::rows ? H : W) - 1 + margin;
}

// ---- 2. the fixed-point walk of the integer lines --------------------------------------------

// The slopes in thousandths, rounded: s for y per x, t for x per y.
struct Fixed_slopes {
  std::int64_t s, t;
};
Fixed_slopes fixed_slopes(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const long double dx = static_cast<long double>(x1) - x2, dy = static_cast<long double>(y1) - y2;
  return {pas_round(dy / dx * 1000.0L), pas_round(dx / dy * 1000.0L)};
}

// Accumulated coordinates in thousandths; 128 bits so that no slope and no
// skip can wrap them.
using Acc = __int128;

std::int64_t acc_div_1000(Acc acc) {
  const Acc q = acc / 1000;  // truncates toward zero, as div does
  if (q > Acc(kFar)) return kFar;
  if (q < Acc(-kFar)) return -kFar;
  return static_cast<std::int64_t>(q);
}

}  // namespace

// ---- 3. one-pixel lines ----------------------------------------------------------------------

void Tdbbitmap::Zorid_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour) {
  auto put = [&](std::int64_t x, std::int64_t y) {
    if (contains(x, y)) Setpixel(std::int32_t(x), std::int32_t(y), colour);
  };
  if (x1 == x2) {
    for (std::int32_t y = std::max(std::min(y1, y2), 0); y <= std::max(y1, y2) && y < H; ++y) put(x1, y);
    return;
  }
  if (y1 == y2) {
    for (std::int32_t x = std::max(std::min(x1, x2), 0); x <= std::max(x1, x2) && x < W; ++x) put(x, y1);
    return;
  }
  const Fixed_slopes k = fixed_slopes(x1, y1, x2, y2);
  if (std::abs(k.s) < std::abs(k.t)) {
    const bool from_first = x1 < x2;
    const std::int64_t sx = from_first ? x1 : x2, sy = from_first ? y1 : y2, ex = from_first ? x2 : x1;
    const std::int64_t from = std::max<std::int64_t>(0, sx);
    Acc acc = Acc(sy) * 1000 + Acc(k.s) * (from - sx);
    for (std::int64_t x = from; x <= std::min<std::int64_t>(ex, W); ++x) {
      put(x, acc_div_1000(acc));
      acc += k.s;
    }
  } else {
    const bool from_first = y1 < y2;
    const std::int64_t sy = from_first ? y1 : y2, sx = from_first ? x1 : x2, ey = from_first ? y2 : y1;
    const std::int64_t from = std::max<std::int64_t>(0, sy);
    Acc acc = Acc(sx) * 1000 + Acc(k.t) * (from - sy);
    for (std::int64_t y = from; y <= std::min<std::int64_t>(ey, H); ++y) {
      put(acc_div_1000(acc), y);
      acc += k.t;
    }
  }
}

void Tdbbitmap::Zorid_line_single(double x1, double y1, double x2, double y2, COLORREF colour) {
  const Real_walk w = plan_real(x1, y1, x2, y2);
  walk(w, visible_lo(0), visible_hi(w, W, H, 0), [&](std::int64_t, std::int64_t x, std::int64_t y) {
    if (contains(x, y)) Setpixel(std::int32_t(x), std::int32_t(y), colour);
  });
}

void Tdbbitmap::Zorid_line(double x1, double y1, double x2, double y2, COLORREF colour) {
  const Real_walk w = plan_real(x1, y1, x2, y2);
  // A run beside the bitmap is not walked at all.
  if (w.run && (w.fixed < 0 || w.fixed >= (w.axis == Axis::rows ? W : H))) return;
  walk(w, 0, w.axis == Axis::rows ? H : W, [&](std::int64_t, std::int64_t x, std::int64_t y) {
    if (contains(x, y)) Setpixel(std::int32_t(x), std::int32_t(y), colour);
  });
}

void Tdbbitmap::Zorid_line(double x1, double y1, double x2, double y2, COLORREF colour, const TRect& clip) {
  const Real_walk w = plan_real(x1, y1, x2, y2);
  if (w.run && (w.fixed < 0 || w.fixed >= (w.axis == Axis::rows ? W : H))) return;
  walk(w, 0, w.axis == Axis::rows ? H : W, [&](std::int64_t, std::int64_t x, std::int64_t y) {
    if (contains(x, y) && y >= clip.top && y <= clip.bottom) Setpixel(std::int32_t(x), std::int32_t(y), colour);
  });
}

void Tdbbitmap::Zorid_line_double(double x1, double y1, double x2, double y2, COLORREF colour) {
  const Real_walk w = plan_real(x1, y1, x2, y2);
  walk(w, visible_lo(0), visible_hi(w, W, H, 0), [&](std::int64_t, std::int64_t x, std::int64_t y) {
    if (!contains(x, y)) return;
    const COLORREF old = Getpixel(std::int32_t(x), std::int32_t(y));
    const COLORREF mean = RGB((GetRValue(old) + GetRValue(colour)) / 2, (GetGValue(old) + GetGValue(colour)) / 2,
                              (GetBValue(old) + GetBValue(colour)) / 2);
    Setpixel(std::int32_t(x), std::int32_t(y), mean);
  });
}

void Tdbbitmap::Zorid_line_alias(double x1, double y1, double x2, double y2, COLORREF colour) {
  const Real_walk w = plan_real(x1, y1, x2, y2);
  auto half = [&](std::int64_t x, std::int64_t y) {
    if (!contains(x, y)) return;
    const COLORREF old = Getpixel(std::int32_t(x), std::int32_t(y));
    Setpixel(std::int32_t(x), std::int32_t(y),
             RGB((GetRValue(colour) + GetRValue(old)) / 2, (GetGValue(colour) + GetGValue(old)) / 2,
                 (GetBValue(colour) + GetBValue(old)) / 2));
  };
  // The neighbours lie across the walk: beside the pixel on a walk along
  // the rows, above and below it on a walk along the columns.
  const bool along_rows = w.axis == Axis::rows;
  walk(w, visible_lo(1), visible_hi(w, W, H, 1), [&](std::int64_t, std::int64_t x, std::int64_t y) {
    if (contains(x, y)) Setpixel(std::int32_t(x), std::int32_t(y), colour);
    if (along_rows) {
      half(x - 1, y);
      half(x + 1, y);
    } else {
      half(x, y - 1);
      half(x, y + 1);
    }
  });
}

// ---- 4. graded, progressive and grid lines ----------------------------------------------------

void Tdbbitmap::Zorid_line_in_between(double x1, double y1, double x2, double y2, COLORREF c1, COLORREF c2,
                                      bool dashed, bool thick, std::int32_t w) {
  const Real_walk walk_plan = plan_real(x1, y1, x2, y2);
  const std::int64_t lo = walk_plan.first, hi = walk_plan.last;
  const std::int64_t half_side = w / 2;
  const std::int64_t margin = thick ? std::max<std::int64_t>(1, half_side) : 0;
  auto put = [&](std::int64_t x, std::int64_t y, COLORREF c) {
    if (contains(x, y)) Setpixel(std::int32_t(x), std::int32_t(y), c);
  };
  walk(walk_plan, visible_lo(margin), visible_hi(walk_plan, W, H, margin),
       [&](std::int64_t a, std::int64_t x, std::int64_t y) {
         // Six drawn, four left out; a negative position has a remainder of
         // 0 or below and is always drawn.
         if (dashed && a % 10 >= 6) return;
         const COLORREF c = IN_Between_longint_RGB(c1, c2, double(a - lo), double(hi - lo));
         put(x, y, c);
         if (!thick) return;
         put(x - 1, y, c);
         put(x + 1, y, c);
         put(x, y - 1, c);
         put(x, y + 1, c);
         // Only the part of the block over the bitmap is visited.
         for (std::int64_t i = std::max(-half_side, -x); i <= std::min(half_side, W - 1 - x); ++i)
           for (std::int64_t j = std::max(-half_side, -y); j <= std::min(half_side, H - 1 - y); ++j)
             put(x + i, y + j, c);
       });
}

void Tdbbitmap::Zorid_line_progressive(double x1, double y1, double x2, double y2, COLORREF c1, COLORREF c2,
                                       std::int32_t e) {
  const Real_walk w = plan_real(x1, y1, x2, y2);
  const std::int64_t N = w.last - w.first + 1;
  auto rainbow = [N](std::int64_t k) { return Get_HLS_RGB(double(k) * 360.0 / double(N), 0.5, 1); };
  auto put = [&](std::int64_t x, std::int64_t y, COLORREF c) {
    if (contains(x, y)) Setpixel(std::int32_t(x), std::int32_t(y), c);
  };
  const bool blend = c1 != c2;
  walk(w, visible_lo(1), visible_hi(w, W, H, 1), [&](std::int64_t a, std::int64_t x, std::int64_t y) {
    const std::int64_t k = a - w.first;
    if (!w.run || !blend) {
      put(x, y, rainbow(k));
      return;
    }
    const COLORREF c = IN_Between_longint_RGB(c1, c2, double(k), double(w.last - w.first));
    put(x, y, c);
    if (w.axis == Axis::rows) {  // vertical run: widened to the right
      if (e >= 10 && e < 18) {
        put(x + 1, y, c);
      } else if (e >= 18) {
        put(x - 1, y, c);
        put(x + 1, y + 1, c);
      }
    } else {  // horizontal run: widened downward
      if (e >= 10 && e < 18) {
        put(x, y + 1, c);
      } else if (e >= 18) {
        put(x, y - 1, c);
        put(x, y + 1, c);
      }
    }
  });
}

void Tdbbitmap::Zorid_line_limite(double x1, double y1, double x2, double y2, COLORREF colour, double period_x,
                                  double period_y, bool wave, bool rainbow, bool halo, double frequency,
                                  double amplitude, double lightness, double saturation) {
  const bool vertical = x1 == x2;
  if (!vertical && y1 != y2) return;  // the grid has no oblique lines
  COLORREF current = colour;
  COLORREF tinted_from = 0, tint = 0;
  bool tint_known = false;
  auto put = [&](std::int64_t x, std::int64_t y, COLORREF c) {
    if (contains(x, y)) Setpixel(std::int32_t(x), std::int32_t(y), c);
  };
  auto my_setpixel = [&](std::int64_t x, std::int64_t y) {
    if (halo) {
      if (!tint_known || tinted_from != current) {
        double h = 0, l = 0, s = 0;
        tcolorref_to_hls(current, h, l, s);
        tint = Get_HLS_RGB(h, 0.75, 1);
        tinted_from = current;
        tint_known = true;
      }
      put(x - 1, y - 1, tint);
      put(x - 1, y + 1, tint);
      put(x + 1, y - 1, tint);
      put(x + 1, y + 1, tint);
    }
    put(x, y, current);
  };
  const double period = vertical ? period_y : period_x;
  // The wave moves the line across its length only, so the walked positions
  // that can show are those of the bitmap and the halo's one pixel beyond.
  const std::int64_t a = round_px(vertical ? y1 : x1), b = round_px(vertical ? y2 : x2);
  const std::int64_t fixed = round_px(vertical ? x1 : y1);
  if (a == kIndefinite || b == kIndefinite || fixed == kIndefinite) return;
  const std::int64_t line = hold_far(fixed);
  const std::int64_t from = std::max<std::int64_t>(std::min(a, b), -1);
  const std::int64_t to = std::min<std::int64_t>(std::max(a, b), (vertical ? H : W));
  for (std::int64_t p = from; p <= to; ++p) {
    if (rainbow) current = Get_HLS_RGB(double(p) * 360.0 / period, lightness, saturation);
    std::int64_t across = line;
    if (wave) {
      const long double angle = static_cast<long double>(frequency) * std::numbers::pi_v<long double> / 4.0L * p / period;
      const std::int64_t shift = pas_round(std::cos(angle) * amplitude);
      if (shift == kIndefinite) continue;
      across = line + hold_far(shift);
    }
    if (vertical) my_setpixel(across, p);
    else my_setpixel(p, across);
  }
}

// ---- 5. thick lines -------------------------------------------------------------------------

namespace {

using Ring_fn = COLORREF (*)(const void* context, double position);

// The pen of a thick line: the offsets (dx, dy) it paints around each pixel
// of the walk, with their colours. A pen of ordinary size is listed once per
// line; a very wide one is worked out over the offsets that can reach the
// bitmap, so that its cost follows what it paints.
// Writes a stamp's pixels within the rows row_lo..row_hi only, so that band
// workers sharing one bitmap never write outside their own band. With
// Anti_alisasing_double each pixel also goes to (x + 1, y + 1): that pixel
// is written by the band holding its row, and the stamp's dots one row above
// the band are visited for it (first_row), so every band together gives the
// pixels of one band, written in the same order.
class Band_put {
 public:
  Band_put(Tdbbitmap& target, std::int64_t row_lo, std::int64_t row_hi)
      : target_(target), row_lo_(row_lo), row_hi_(row_hi), doubled_(Anti_alisasing_double != 0) {}
  // Not above the bitmap's first row: a dot outside the bitmap is dropped
  // whole, its doubled pixel with it, as Setpixel drops it.
  std::int64_t first_row() const { return doubled_ && row_lo_ > 0 ? row_lo_ - 1 : row_lo_; }
  void operator()(std::int64_t x, std::int64_t y, COLORREF c) const {
    if (y >= row_lo_ && y <= row_hi_) target_.Setpixel_in_limite(std::int32_t(x), std::int32_t(y), c);
    if (doubled_ && y + 1 >= row_lo_ && y + 1 <= row_hi_)
      target_.Setpixel_in_limite(std::int32_t(x + 1), std::int32_t(y + 1), c);
  }

 private:
  Tdbbitmap& target_;
  std::int64_t row_lo_, row_hi_;
  bool doubled_;
};

class Pen_stamp {
 public:
  // even_grid: the integer line's round pen, which paints the even offsets
  // with i^2 + j^2 < 2 e^2 and may colour its rings from laser stops.
  Pen_stamp(std::int64_t e, PTStyle pen, bool even_grid, COLORREF colour, Ring_fn ring, const void* context)
      : e_(e), pen_(pen), even_grid_(even_grid), colour_(colour), ring_(ring), context_(context) {
    if (pen != PTS_round && pen != PTS_Square && pen != PTS_Triangle) e_ = -1;  // no pen: nothing
    if (e_ < 0 || e_ > kListed) return;
    for (std::int64_t i = -e_; i <= e_; ++i)
      for (std::int64_t j = -e_; j <= e_; ++j)
        if (covers(i, j)) dots_.push_back({std::int32_t(j), std::int32_t(i), colour_at(i, j)});
  }

  bool empty() const { return e_ < 0 || (e_ <= kListed && dots_.empty()); }

  // A pen too wide to list, of one colour and not on the even grid: its
  // stamps along a walk may be painted as their union (see runs).
  bool sweepable() const { return e_ > kListed && !even_grid_; }

  // The dots the stamp around (px, py) puts in each row y within
  // row_lo..row_hi, as the run x0..x1 (columns within 0..col_hi) that
  // `at` would paint there: run(y, x0, x1).
  template <class Run>
  void runs(std::int64_t px, std::int64_t py, std::int64_t row_lo, std::int64_t row_hi, std::int64_t col_hi,
            Run&& run) {
    if (py + e_ < row_lo || py - e_ > row_hi) return;
    for (std::int64_t i = std::max(-e_, row_lo - py); i <= std::min(e_, row_hi - py); ++i) {
      const std::int64_t h = reach(i);
      if (h < 0) continue;
      const std::int64_t x0 = std::max<std::int64_t>(px - h, 0), x1 = std::min(px + h, col_hi);
      if (x0 <= x1) run(py + i, x0, x1);
    }
  }

  // Paints the stamp around (px, py): rows within row_lo..row_hi, columns
  // within 0..col_hi, through put(x, y, colour).
  template <class Put>
  void at(std::int64_t px, std::int64_t py, std::int64_t row_lo, std::int64_t row_hi, std::int64_t col_hi,
          Put&& put) {
    // No dot lies more than e_ rows from the centre: a band worker passes
    // over the positions of the line that are away from its rows.
    if (py + e_ < row_lo || py - e_ > row_hi) return;
    if (e_ <= kListed) {
      for (const Dot& d : dots_) {
        const std::int64_t x = px + d.dx, y = py + d.dy;
        if (y >= row_lo && y <= row_hi && x >= 0 && x <= col_hi) put(x, y, d.colour);
      }
      return;
    }
    for (std::int64_t i = std::max(-e_, row_lo - py); i <= std::min(e_, row_hi - py); ++i)
      for (std::int64_t j = std::max(-e_, -px); j <= std::min(e_, col_hi - px); ++j)
        if (covers(i, j)) put(px + j, py + i, colour_at(i, j));
  }

 private:
  static constexpr std::int64_t kListed = 64;
  struct Dot {
    std::int32_t dx, dy;
    COLORREF colour;
  };

  // Squares summed without sign: offsets of the widest pens stay exact.
  static std::uint64_t square_sum(std::int64_t i, std::int64_t j) {
    return std::uint64_t(i * i) + std::uint64_t(j * j);
  }
  // How far from the centre column the pen's dots go in its row i (covers
  // without the even grid): -1 when the row holds none.
  std::int64_t reach(std::int64_t i) {
    if (pen_ != PTS_round) return e_;
    const std::uint64_t a = std::uint64_t(i < 0 ? -i : i);
    if (a < reaches_.size() && reaches_[a] != kUnknown) return reaches_[a];
    const std::uint64_t e2 = std::uint64_t(e_ * e_), i2 = a * a;
    std::int64_t h = -1;
    if (i2 < e2) {
      // The largest j with i^2 + j^2 < e^2, exactly.
      const std::uint64_t n = e2 - i2 - 1;
      std::uint64_t r = std::uint64_t(std::sqrt(static_cast<long double>(n)));
      while (r > 0 && r * r > n) --r;
      while ((r + 1) * (r + 1) <= n) ++r;
      h = std::int64_t(r);
    }
    if (a < kReachesKept) {
      if (a >= reaches_.size()) reaches_.resize(std::size_t(a) + 1, kUnknown);
      reaches_[a] = h;
    }
    return h;
  }

  bool covers(std::int64_t i, std::int64_t j) const {
    if (pen_ != PTS_round) return true;
    if (!even_grid_) return square_sum(i, j) < std::uint64_t(e_ * e_);
    return i % 2 == 0 && j % 2 == 0 && square_sum(i, j) < 2 * std::uint64_t(e_ * e_);
  }
  // Rings run from the centre (0) to the corner (1000) in thousandths.
  COLORREF colour_at(std::int64_t i, std::int64_t j) {
    if (!even_grid_ || pen_ != PTS_round || !ring_) return colour_;
    const std::uint64_t r2 = square_sum(i, j);
    if (auto it = rings_.find(r2); it != rings_.end()) return it->second;
    const COLORREF c = ring_(context_, double(r2) * 1000.0 / (2.0 * double(e_) * double(e_)));
    rings_.emplace(r2, c);
    return c;
  }

  std::int64_t e_;
  PTStyle pen_;
  bool even_grid_;
  COLORREF colour_;
  Ring_fn ring_;
  const void* context_;
  std::vector<Dot> dots_;
  std::map<std::uint64_t, COLORREF> rings_;
  static constexpr std::int64_t kUnknown = -2;
  static constexpr std::uint64_t kReachesKept = 1 << 16;
  std::vector<std::int64_t> reaches_;
};

}  // namespace

void Tdbbitmap::Zorid_line_epaisseur(double x1, double y1, double x2, double y2, COLORREF colour, std::int32_t e,
                                     std::int32_t, PTStyle pen, const TRect& clip) {
  const std::int64_t row_lo = std::max<std::int64_t>(clip.top, 0), row_hi = std::min<std::int64_t>(clip.bottom, H - 1);
  const Band_put put(*this, row_lo, row_hi);
  // The walk's rows stay within three of the ends' (its first position is
  // one step past the start, each step under a pixel, then rounded), and
  // the stamp reaches e rows from them: a segment that cannot reach the
  // band's rows is left before its pen is made. Each band worker sees
  // every segment of every shape that crosses its band.
  const double reach = double(e) + 4;
  if (std::max(y1, y2) + reach < double(put.first_row()) || std::min(y1, y2) - reach > double(row_hi)) return;
  // A shape's segments share one pen: it is made again only when the
  // width, tip or colour changes.
  thread_local struct {
    std::int32_t e = 0;
    PTStyle pen{};
    COLORREF colour = 0;
    std::optional<Pen_stamp> stamp;
  } kept;
  if (!kept.stamp || kept.e != e || kept.pen != pen || kept.colour != colour) {
    kept.stamp.emplace(e, pen, false, colour, nullptr, nullptr);
    kept.e = e, kept.pen = pen, kept.colour = colour;
  }
  Pen_stamp& stamp = *kept.stamp;
  if (stamp.empty()) return;
  const Real_walk w = plan_real(x1, y1, x2, y2);
  const std::int64_t extent = w.axis == Axis::rows ? H : W;
  if (stamp.sweepable()) {
    // A pen wider than the listed ones stamped at every position of the
    // walk wrote each pixel of its path up to twice its width over: a line
    // of a few thousand pixels across, at a high zoom, held the window for
    // minutes. Consecutive positions are at most one pixel apart and each
    // stamp's run in a row holds its centre column, so the stamps' runs in
    // a row join into one, from the leftmost to the rightmost; the colour is
    // one, so painting that run once gives the stamps' pixels.
    const std::int64_t lo = put.first_row();
    if (lo > row_hi) return;
    thread_local std::vector<std::pair<std::int64_t, std::int64_t>> bounds;
    bounds.assign(std::size_t(row_hi - lo + 1),
                  {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()});
    walk(w, 0, extent, [&](std::int64_t, std::int64_t px, std::int64_t py) {
      stamp.runs(px, py, lo, row_hi, W - 1, [&](std::int64_t y, std::int64_t a, std::int64_t b) {
        auto& [left, right] = bounds[std::size_t(y - lo)];
        left = std::min(left, a), right = std::max(right, b);
      });
    });
    for (std::size_t k = 0; k < bounds.size(); ++k)
      for (std::int64_t x = bounds[k].first; x <= bounds[k].second; ++x) put(x, lo + std::int64_t(k), colour);
    return;
  }
  walk(w, 0, extent, [&](std::int64_t, std::int64_t px, std::int64_t py) {
    stamp.at(px, py, put.first_row(), row_hi, W - 1, put);
  });
}

void Tdbbitmap::thick_int_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF colour,
                               std::int32_t e, PTStyle pen, Ring_colour ring, const void* context,
                               const TRect& clip) {
  Pen_stamp stamp(e, pen, true, colour, ring, context);
  if (stamp.empty()) return;
  const std::int64_t row_lo = std::max<std::int64_t>(clip.top, 0), row_hi = std::min<std::int64_t>(clip.bottom, H - 1);
  const Band_put put(*this, row_lo, row_hi);
  auto stamp_at = [&](std::int64_t px, std::int64_t py) { stamp.at(px, py, put.first_row(), row_hi, W - 1, put); };
  // Runs on the bitmap's first row or column are drawn like any other.
  if (x1 == x2) {
    if (x1 < 0 || x1 >= W) return;
    for (std::int32_t y = std::max(0, std::min(y1, y2)); y <= std::min(H, std::max(y1, y2)); ++y) stamp_at(x1, y);
    return;
  }
  if (y1 == y2) {
    if (y1 < 0 || y1 >= H) return;
    for (std::int32_t x = std::max(0, std::min(x1, x2)); x <= std::min(W, std::max(x1, x2)); ++x) stamp_at(x, y1);
    return;
  }
  const Fixed_slopes k = fixed_slopes(x1, y1, x2, y2);
  if (std::abs(k.s) < std::abs(k.t)) {
    const bool from_first = x1 < x2;
    const std::int64_t sx = from_first ? x1 : x2, sy = from_first ? y1 : y2, ex = from_first ? x2 : x1;
    if (sy < 0 || sy >= H) return;
    const std::int64_t from = std::max<std::int64_t>(0, sx);
    Acc acc = Acc(sy) * 1000 + Acc(k.s) * (from - sx);
    for (std::int64_t x = from; x <= std::min<std::int64_t>(ex, W); ++x) {
      acc += k.s;
      stamp_at(x, acc_div_1000(acc));
    }
  } else {
    const bool from_first = y1 < y2;
    const std::int64_t sy = from_first ? y1 : y2, sx = from_first ? x1 : x2, ey = from_first ? y2 : y1;
    if (sx < 0 || sx >= W) return;
    const std::int64_t from = std::max<std::int64_t>(0, sy);
    Acc acc = Acc(sx) * 1000 + Acc(k.t) * (from - sy);
    for (std::int64_t y = from; y <= std::min<std::int64_t>(ey, H); ++y) {
      acc += k.t;
      stamp_at(acc_div_1000(acc), y);
    }
  }
}
