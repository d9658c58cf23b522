// The renderer's own scan of a solid fill's and of a thin line's levels,
// written into an A8 picture that the blends then read (render.cpp).
//
// A fill's level is the exact area of each pixel the path covers: every
// edge, row by row, leaves in the cells it crosses how much of their row it
// spans and how much of that lies to their right; summed along a row, the
// cells give each pixel's signed coverage, the fill rule is applied to the
// sum (its size held to 1 for winding, folded for alternate). Only the cells
// an edge crosses are visited, and between two of them the level is the
// same, written as a run. A row's levels depend on nothing but the edges
// within it, so a band that scans only its own rows gets the bytes a whole
// scan gets there.
//
// A thin line's level is worked out from each pixel's distance to the
// line: a pen of w pixels covers a pixel whose centre lies at distance d
// from the line's middle by w / 2 + 1/2 − d, held to [0, 1] (exact for a
// line along the axes, within a few levels otherwise), and a polyline with
// round joins is the union of round-ended pieces, so each pixel takes the
// largest level of the pieces near it: no outline, no overlap counted
// twice. A flat end takes the share of the pixel before the end along the
// line; a square end is a flat one half the pen further on.

#include <algorithm>  // max, min, sort
#include <cmath>      // floor, ceil, sqrt, fabs, hypot
#include <cstring>    // memset
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>  // four pixels of a line a step
#endif

#include "platform/gdiplus/gdiplus_p.h"

namespace Gdiplus::detail {

namespace {

// Curves are flattened as cairo flattens a fill's (a tenth of a pixel)
// and as the stroker flattens a pen's (a fifth).
constexpr double kFillTolerance = 0.1;
constexpr double kLineTolerance = 0.2;

// The figures of a device path as polylines, curves flattened, with
// whether each was closed ('Z').
void polylines(const DevPath& path, double tolerance, Figures& out) {
  std::size_t used = 0;
  auto start = [&](Pt p) -> Figure& {
    if (used == out.size()) out.emplace_back();
    Figure& f = out[used++];
    f.pts.clear();
    f.closed = false;
    f.pts.push_back(p);
    return f;
  };
  Figure* cur = nullptr;
  // A line or curve after a close starts a figure at the closed figure's
  // first point, as a path goes on from there.
  Pt begin{0, 0};
  std::size_t k = 0;
  for (const char op : path.ops) {
    switch (op) {
      case 'M':
        begin = path.pts[k];
        cur = &start(path.pts[k++]);
        break;
      case 'L':
        if (!cur) cur = &start(begin);
        cur->pts.push_back(path.pts[k++]);
        break;
      case 'C':
        if (!cur) cur = &start(begin);
        flatten_bezier(cur->pts.back(), path.pts[k], path.pts[k + 1], path.pts[k + 2], tolerance, cur->pts);
        k += 3;
        break;
      default:
        if (cur) cur->closed = true;
        cur = nullptr;
        break;
    }
  }
  out.resize(used);
}

// Sorts v, which comes in runs already in order or in reverse order, by
// merging those runs: the edges or pieces of a figure going round come by
// their tops or lefts falling, then rising (two or three runs), sorted in
// a few passes where a general sort compares each with several others.
// `less` is a strict order of the items; `aside` is scratch of the same
// type.
template <class T, class Less>
void sort_by_runs(std::vector<T>& v, std::vector<T>& aside, Less less) {
  const std::size_t n = v.size();
  thread_local std::vector<std::size_t> starts;
  starts.clear();
  for (std::size_t i = 0; i < n;) {
    starts.push_back(i);
    std::size_t j = i + 1;
    if (j < n && less(v[j], v[i])) {
      // Falling strictly: turned round, it rises.
      while (j + 1 < n && less(v[j + 1], v[j])) ++j;
      std::reverse(v.begin() + std::ptrdiff_t(i), v.begin() + std::ptrdiff_t(j + 1));
      ++j;
    } else {
      while (j < n && !less(v[j], v[j - 1])) ++j;
    }
    i = j;
  }
  aside.resize(n);
  // Runs merged two by two until one is left.
  while (starts.size() > 1) {
    const std::size_t runs = starts.size();
    std::size_t kept = 0;
    for (std::size_t r = 0; r < runs; r += 2) {
      const std::size_t b = starts[r], m = r + 1 < runs ? starts[r + 1] : n, e = r + 2 < runs ? starts[r + 2] : n;
      std::merge(v.begin() + std::ptrdiff_t(b), v.begin() + std::ptrdiff_t(m), v.begin() + std::ptrdiff_t(m),
                 v.begin() + std::ptrdiff_t(e), aside.begin() + std::ptrdiff_t(b), less);
      starts[kept++] = b;
    }
    starts.resize(kept);
    v.swap(aside);
  }
  // A very large input's runs are not kept for the thread's life, as the
  // scan's other scratch is not.
  if (starts.capacity() > (std::size_t(1) << 16)) std::vector<std::size_t>().swap(starts);
}

// ---- fills ---------------------------------------------------------------------------

// floor and ceil of coordinates within ±2^31: the processors every build
// runs on have no rounding instruction, the library's call is a good part
// of a piece's cost, and a conversion from an integer waits for the
// register it writes. Adding 1.5 · 2^52 leaves the nearest integer in the
// low bits of the sum, and the sum less 1.5 · 2^52 is it as a double.
constexpr double kRounder = 6755399441055744.0;
inline long nearest(double v, double& as_double) {
  const double t = v + kRounder;
  std::int64_t bits;
  std::memcpy(&bits, &t, sizeof bits);
  as_double = t - kRounder;
  return long(std::int32_t(bits));
}
inline long floor_of(double v) {
  double n;
  const long i = nearest(v, n);
  return i - (n > v);
}
inline long ceil_of(double v) {
  double n;
  const long i = nearest(v, n);
  return i + (n < v);
}

struct Edge {
  double x0, y0, x1, y1;  // y0 < y1
  double dxdy;
  float dir;  // +1 downwards along the figure, -1 upwards
  int order;  // its place in the path, which breaks ties of y0
  int before, after;  // the places of the edges next to it in its figure (level ones left out)
};

// An edge's piece within a row, in the row's units, and the pixels it
// crosses (lo to hi).
struct RowPiece {
  double xa, ya, xb, yb;
  float dir;  // 0 for a run of level edges, which has no share of the row
  int order, before, after;
  long lo, hi;
};

// The level edges that follow one another between two edges that are not
// level, at height y, from x0 to x1: no share of any row, but where one
// lies within a row the winding changes across it inside the row's pixels.
// `before` and `after` are the places of the edges at its ends.
struct LevelRun {
  double y, x0, x1;
  int order, before, after;
};

// A row's cells: what each pixel and every pixel right of it gain
// (`cover`, cleared as the row is written), and which pixels have any
// (`touched`, a bit a pixel).
struct FillScratch {
  Figures figs;
  std::vector<Edge> edges, edges_aside;
  std::vector<LevelRun> runs;
  std::vector<const Edge*> active;
  std::vector<RowPiece> pieces;
  std::vector<RowPiece> strip;  // the pieces of a row within one strip between its level runs
  std::vector<double> cuts;     // the heights of the level runs within a row
  std::vector<int> by_lo, open;
  std::vector<int> places;
  std::vector<char> apart;  // of each edge not level: whether it crosses the next one beyond a level run
  std::vector<float> cover;
  std::vector<std::uint64_t> touched;
  std::vector<float> sum;  // a row's coverage summed over its sub-rows
  void hold(int w) {
    const std::size_t n = std::size_t(w) + 2;
    if (cover.size() < n) cover.resize(n, 0.0f);
    if (sum.size() < n) sum.resize(n, 0.0f);
    if (touched.size() * 64 < n) touched.resize((n + 63) / 64, 0);
  }
};

FillScratch& fill_scratch() {
  thread_local FillScratch s;
  return s;
}

// What a very large path or picture left in the thread's scratch is given
// back when its scan ends, rather than kept for the thread's life.
struct GiveBackIfLarge {
  FillScratch& s;
  ~GiveBackIfLarge() {
    constexpr std::size_t kLarge = std::size_t(1) << 16;
    if (s.edges.capacity() > kLarge) std::vector<Edge>().swap(s.edges);
    if (s.edges_aside.capacity() > kLarge) std::vector<Edge>().swap(s.edges_aside);
    if (s.active.capacity() > kLarge) std::vector<const Edge*>().swap(s.active);
    if (s.pieces.capacity() > kLarge) std::vector<RowPiece>().swap(s.pieces);
    std::size_t points = 0;
    for (const Figure& f : s.figs) points += f.pts.capacity();
    if (points > kLarge || s.figs.capacity() > kLarge) Figures().swap(s.figs);
    if (s.cover.size() > kLarge) {
      std::vector<float>().swap(s.cover);
      std::vector<float>().swap(s.sum);
      std::vector<std::uint64_t>().swap(s.touched);
    }
  }
};

// The cells of the piece of an edge within one row, from (xa, ya) to
// (xb, yb) in the row's own units (x from the picture's left, y from the
// row's top, 0 <= ya < yb <= 1): the pixel where each cell lies gains
// `dir` times the area of its row the piece leaves on its right, and the
// pixels after it the rest of the piece's height. A cell left of the
// picture counts at its first pixel; one right of it is left out.
inline void piece_cells(double xa, double ya, double xb, double yb, float dir, int w, FillScratch& s) {
  float* const cover = s.cover.data();
  std::uint64_t* const touched = s.touched.data();
  auto add = [&](long x, double v) {
    if (x >= w) return;
    const long at = std::max(0L, x);
    cover[at] += float(v);
    touched[at >> 6] |= std::uint64_t(1) << (at & 63);
  };
  const double d = dir * (yb - ya);
  const double x0 = std::min(xa, xb), x1 = std::max(xa, xb);
  const long i0 = floor_of(x0), i1 = ceil_of(x1);
  const double f0 = double(i0);
  if (i1 <= i0 + 1) {
    // Within one pixel's column: its share right of the piece's middle.
    const double m = 0.5 * (x0 + x1) - f0;
    add(i0, d * (1 - m));
    add(i0 + 1, d * m);
    return;
  }
  // Across columns: the piece's height spread over them in proportion to
  // the width it spans in each, the first and last columns taking the
  // triangles of their corners.
  const double sl = 1 / (x1 - x0);
  const double fx0 = x0 - f0;
  const double a0 = 0.5 * sl * (1 - fx0) * (1 - fx0);
  const double fx1 = x1 - double(i1) + 1;
  const double am = 0.5 * sl * fx1 * fx1;
  add(i0, d * a0);
  if (i1 == i0 + 2) {
    add(i0 + 1, d * (1 - a0 - am));
  } else {
    const double a1 = sl * (1.5 - fx0);
    add(i0 + 1, d * (a1 - a0));
    // The columns left of the picture add up at its first pixel.
    long x = i0 + 2;
    if (x < 0) {
      const long left = std::min<long>(0, i1 - 1) - x;
      add(0, d * sl * double(left));
      x += left;
    }
    for (; x < i1 - 1 && x < w; ++x) add(x, d * sl);
    const double a2 = a1 + double(i1 - i0 - 3) * sl;
    add(i1 - 1, d * (1 - a2 - am));
  }
  add(i1, d * am);
}

inline std::uint8_t level_of(float cover, bool winding) {
  float v = std::fabs(cover);
  if (winding) {
    v = std::min(v, 1.0f);
  } else if (v > 1) {
    v -= 2 * float(floor_of(v / 2));
    if (v > 1) v = 2 - v;
  }
  return std::uint8_t(int(v * 255 + 0.5f));
}

// Walks a row's cells from left to right, each cleared once read:
// `cell(x, sum)` at each pixel that has cells, with the running sum of the
// cells so far (a pixel's own summed in the order the edges came, so that
// every scan of the row sums them alike), and `run(from, to)` for the
// pixels between two of them and after the last, whose coverage is the
// last cell's.
template <class Run, class AtCell>
inline void sweep_cells(FillScratch& s, int w, Run run, AtCell cell) {
  float* const cover = s.cover.data();
  std::uint64_t* const touched = s.touched.data();
  const int words = (w + 63) / 64;
  float sum = 0;
  int after = 0;  // the first pixel not gone over yet
  for (int k = 0; k < words; ++k) {
    std::uint64_t bits = touched[k];
    if (bits == 0) continue;
    touched[k] = 0;
    do {
      const int x = k * 64 + __builtin_ctzll(bits);
      bits &= bits - 1;
      if (x > after) run(after, x);
      sum += cover[x];
      cover[x] = 0;
      cell(x, sum);
      after = x + 1;
    } while (bits != 0);
  }
  if (w > after) run(after, w);
}

// One row's levels from its cells: each pixel's coverage is the sum of
// the cells at or left of it, the same between two cells, written as a run.
void write_row(FillScratch& s, bool winding, int w, std::uint8_t* row) {
  std::uint8_t l = 0;
  sweep_cells(
      s, w,
      [&](int from, int to) {
        if (l != 0) std::memset(row + from, l, std::size_t(to - from));
      },
      [&](int x, float sum) {
        l = level_of(sum, winding);
        row[x] = l;
      });
}

// Whether two pieces of a row lie in one pixel while they are not edges
// next to each other in a figure: there the winding may take three values
// within a pixel (figures crossing or overlapping), where the sum of the
// shares is no longer the fill rule's coverage. Runs of level edges within
// the row count as pieces: two of them, or one and an edge, in one pixel
// (figures abutting along a level side, one figure going round twice) cut
// it in three as well.
bool pieces_meet(FillScratch& s, const std::vector<RowPiece>& pieces) {
  const std::size_t n = pieces.size();
  if (n < 2) return false;
  // Without a branch a test: which way each goes is no guess a processor
  // makes well, and most rows have no pair that meets.
  auto meet = [](const RowPiece& a, const RowPiece& b) {
    return (a.hi >= b.lo) & (b.hi >= a.lo) & (a.after != b.order) & (b.after != a.order) & (a.before != b.order) &
           (b.before != a.order);
  };
  if (n <= 8) {
    // Most rows: a few pieces, each pair looked at.
    bool any = false;
    for (std::size_t i = 0; i + 1 < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j) any |= meet(pieces[i], pieces[j]);
    return any;
  }
  s.by_lo.resize(n);
  for (std::size_t i = 0; i < n; ++i) s.by_lo[i] = int(i);
  std::sort(s.by_lo.begin(), s.by_lo.end(), [&](int a, int b) { return pieces[std::size_t(a)].lo < pieces[std::size_t(b)].lo; });
  s.open.clear();
  for (const int j : s.by_lo) {
    const RowPiece& pj = pieces[std::size_t(j)];
    std::size_t kept = 0;
    for (const int i : s.open) {
      const RowPiece& pi = pieces[std::size_t(i)];
      if (pi.hi < pj.lo) continue;  // closed before this one
      s.open[kept++] = i;
      if (pi.after != pj.order && pj.after != pi.order && pi.before != pj.order && pj.before != pi.order) return true;
    }
    s.open.resize(kept);
    s.open.push_back(j);
  }
  return false;
}

// A row cut by level runs within it (heights `s.cuts`, sorted): the strips
// between them, none of which a run goes through, in `s.strip` in turn
// (each piece cut to the strip, `ya` and `yb` still in the row's units),
// `each()` called after each; false as soon as two pieces meet within one.
template <class Each>
bool strips(FillScratch& s, Each each) {
  double lo = 0;
  for (std::size_t c = 0; c <= s.cuts.size(); ++c) {
    const double hi = c < s.cuts.size() ? s.cuts[c] : 1.0;
    if (!(hi > lo)) continue;
    s.strip.clear();
    for (const RowPiece& p : s.pieces) {
      if (p.dir == 0 || p.yb <= lo || p.ya >= hi) continue;
      RowPiece q = p;
      const double k = (p.xb - p.xa) / (p.yb - p.ya);
      if (p.ya < lo) q.ya = lo, q.xa = p.xa + (lo - p.ya) * k;
      if (p.yb > hi) q.yb = hi, q.xb = p.xa + (hi - p.ya) * k;
      q.lo = floor_of(std::min(q.xa, q.xb));
      q.hi = std::max(q.lo, ceil_of(std::max(q.xa, q.xb)) - 1);
      s.strip.push_back(q);
    }
    if (pieces_meet(s, s.strip)) return false;
    each(hi - lo);
    lo = hi;
  }
  return true;
}

// One strip's cells (of height `h` of the row) summed along the row, the
// fill rule applied at the strip's height, added to each pixel's level
// (`s.sum`, the row's coverage); the cells are cleared behind.
void add_strip(FillScratch& s, bool winding, int w, float h) {
  float* const out = s.sum.data();
  float v = 0;
  sweep_cells(
      s, w,
      [&](int from, int to) {
        if (v != 0)
          for (int i = from; i < to; ++i) out[i] += v;
      },
      [&](int x, float sum) {
        v = std::fabs(sum);
        if (winding) {
          v = std::min(v, h);
        } else if (v > h) {
          v -= 2 * h * float(floor_of(v / (2 * h)));
          if (v > h) v = 2 * h - v;
        }
        out[x] += v;
      });
}

// Sub-rows a pixel row is cut into where pieces meet in a pixel, as cairo
// cuts every row.
constexpr int kSubRows = 15;

// A row where pieces meet: each of its sub-rows is sampled along its
// middle, where the pieces' crossings, in order, give the stretches the
// fill rule fills; each stretch adds its exact width within each pixel,
// a sub-row's share, to the pixel's level.
void write_row_in_sub_rows(FillScratch& s, bool winding, int w, std::uint8_t* row) {
  float* const sum = s.sum.data();
  long first = w;
  for (const RowPiece& p : s.pieces) first = std::min(first, std::max(0L, p.lo));
  struct Crossing {
    double x;
    float dir;
  };
  thread_local std::vector<Crossing> xs;
  constexpr float share = 1.0f / kSubRows;
  auto add = [&](double a, double b) {
    a = std::max(a, 0.0), b = std::min(b, double(w));
    if (!(b > a)) return;
    const long ia = floor_of(a), ib = floor_of(b);
    if (ia == ib) {
      sum[ia] += float(b - a) * share;
      return;
    }
    sum[ia] += float(double(ia + 1) - a) * share;
    for (long x = ia + 1; x < ib; ++x) sum[x] += share;
    if (ib < w) sum[ib] += float(b - double(ib)) * share;
  };
  for (int k = 0; k < kSubRows; ++k) {
    const double at = (k + 0.5) / kSubRows;
    xs.clear();
    for (const RowPiece& p : s.pieces)
      if (p.ya <= at && at < p.yb) xs.push_back(Crossing{p.xa + (at - p.ya) * (p.xb - p.xa) / (p.yb - p.ya), p.dir});
    std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    int wind = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      wind += xs[i].dir > 0 ? 1 : -1;
      if (winding ? wind != 0 : (wind & 1) != 0) add(xs[i].x, xs[i + 1].x);
    }
  }
  for (long x = first; x < w; ++x) {
    row[x] = std::uint8_t(int(std::min(1.0f, sum[x]) * 255 + 0.5f));
    sum[x] = 0;
  }
}

}  // namespace

void scan_fill_levels(const DevPath& path, bool winding, const LevelsTarget& t) {
  if (t.w <= 0 || t.rows <= 0) return;
  FillScratch& s = fill_scratch();
  const GiveBackIfLarge give_back{s};
  polylines(path, kFillTolerance, s.figs);
  s.edges.clear();
  s.runs.clear();
  const double top = t.oy, bottom = double(t.oy) + t.rows;
  int order = 0;
  for (const Figure& f : s.figs) {
    const std::size_t n = f.pts.size();
    auto pt = [&](std::size_t i) { return f.pts[i % n]; };
    // The places of the figure's edges that are not level, in turn: each
    // edge's neighbours in its figure.
    s.places.clear();
    for (std::size_t i = 0; i < n && n > 1; ++i)
      if (f.pts[i].y != pt(i + 1).y) s.places.push_back(int(i));
    const std::size_t m = s.places.size();
    // Between two of them, the level edges (if any) make a run along one
    // height. The two are still neighbours across it, as the winding takes
    // two values by them, unless they cross each other: both then lie on
    // one side of the run, the edge before coming to it and the one after
    // leaving it, and they swap sides somewhere along their common heights.
    s.apart.assign(m, 0);
    for (std::size_t k = 0; k < m; ++k) {
      const std::size_t p = std::size_t(s.places[k]), q = std::size_t(s.places[(k + 1) % m]);
      const std::size_t last = q > p ? q : q + n;  // the next edge's first point
      if (last == p + 1) continue;                 // no level edge between
      const Pt end = pt(p + 1), from = pt(last), a0 = pt(p), b1 = pt(last + 1);
      double x0 = end.x, x1 = end.x;
      for (std::size_t i = p + 2; i <= last; ++i) x0 = std::min(x0, pt(i).x), x1 = std::max(x1, pt(i).x);
      if (x0 == x1) continue;  // repeated points only
      // Only a run inside one of the rows scanned (not on a row's edge) cuts
      // pixels. One right of the picture is kept as the edges there are.
      if (end.y > top && end.y < bottom && end.y != std::floor(end.y))
        s.runs.push_back(LevelRun{end.y, x0, x1, order + int((p + 1) % n), order + int(p), order + int(q)});
      const double ha = a0.y - end.y, hb = b1.y - end.y;
      if ((ha > 0) != (hb > 0) || from.x == end.x) continue;
      const double h = std::min(std::fabs(ha), std::fabs(hb));
      const double xa = end.x + (a0.x - end.x) * (h / std::fabs(ha));
      const double xb = from.x + (b1.x - from.x) * (h / std::fabs(hb));
      const double d0 = from.x - end.x, d1 = xb - xa;
      if (d1 == 0 || (d0 > 0) != (d1 > 0)) s.apart[k] = 1;
    }
    std::size_t k = 0;
    for (std::size_t i = 0; i < n && n > 1; ++i) {
      // Every figure of a fill is closed.
      const Pt a = f.pts[i], b = pt(i + 1);
      if (a.y == b.y) continue;
      const std::size_t kb = (k + m - 1) % m;
      const int place = order + s.places[k];
      const int before = s.apart[kb] ? -1 : order + s.places[kb];
      const int after = s.apart[k] ? -1 : order + s.places[(k + 1) % m];
      ++k;
      Edge e = a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 0, 1, place, before, after}
                         : Edge{b.x, b.y, a.x, a.y, 0, -1, place, before, after};
      // Edges right of the picture add no cell there, and are kept all the
      // same: where they meet others in a pixel a row is sampled by
      // sub-rows, which a scan of a larger picture does within this one too.
      if (e.y1 <= top || e.y0 >= bottom) continue;
      e.dxdy = (e.x1 - e.x0) / (e.y1 - e.y0);
      s.edges.push_back(e);
    }
    order += int(n);
  }
  if (s.edges.empty()) return;
  // In the path's order where they start alike, so that a band that leaves
  // out the edges above it meets the rest in the order one band does.
  sort_by_runs(s.edges, s.edges_aside,
               [](const Edge& a, const Edge& b) { return a.y0 < b.y0 || (a.y0 == b.y0 && a.order < b.order); });
  std::sort(s.runs.begin(), s.runs.end(), [](const LevelRun& a, const LevelRun& b) { return a.y < b.y; });
  std::size_t next_run = 0;
  s.active.clear();
  s.hold(t.w);
  std::size_t next = 0;
  const int last = t.oy + t.rows;
  for (int y = std::max(t.oy, int(floor_of(s.edges.front().y0))); y < last; ++y) {
    const double y_top = y, y_bottom = y + 1.0;
    while (next < s.edges.size() && s.edges[next].y0 < y_bottom) s.active.push_back(&s.edges[next++]);
    std::size_t kept = 0;
    s.pieces.clear();
    for (const Edge* e : s.active) {
      if (e->y1 <= y_top) continue;
      s.active[kept++] = e;
      RowPiece p;
      if (e->y0 <= y_top && e->y1 >= y_bottom) {
        // Across the whole row.
        p.xa = e->x0 + (y_top - e->y0) * e->dxdy - t.ox, p.ya = 0, p.xb = p.xa + e->dxdy, p.yb = 1;
      } else {
        const double ya = std::max(e->y0, y_top), yb = std::min(e->y1, y_bottom);
        p.xa = e->x0 + (ya - e->y0) * e->dxdy - t.ox, p.xb = e->x0 + (yb - e->y0) * e->dxdy - t.ox;
        p.ya = ya - y_top, p.yb = yb - y_top;
      }
      p.dir = e->dir, p.order = e->order, p.before = e->before, p.after = e->after;
      p.lo = floor_of(std::min(p.xa, p.xb));
      p.hi = std::max(p.lo, ceil_of(std::max(p.xa, p.xb)) - 1);
      s.pieces.push_back(p);
    }
    s.active.resize(kept);
    // The level runs within the row (not on its top or bottom, where they
    // cut no pixel).
    while (next_run < s.runs.size() && s.runs[next_run].y <= y_top) ++next_run;
    for (std::size_t j = next_run; j < s.runs.size() && s.runs[j].y < y_bottom; ++j) {
      const LevelRun& l = s.runs[j];
      RowPiece p;
      p.xa = l.x0 - t.ox, p.xb = l.x1 - t.ox, p.ya = p.yb = l.y - y_top;
      p.dir = 0, p.order = l.order, p.before = l.before, p.after = l.after;
      p.lo = floor_of(p.xa);
      p.hi = std::max(p.lo, ceil_of(p.xb) - 1);
      s.pieces.push_back(p);
    }
    if (!s.pieces.empty()) {
      std::uint8_t* const row = t.data + std::ptrdiff_t(y - t.oy) * t.stride;
      if (!pieces_meet(s, s.pieces)) {
        for (const RowPiece& p : s.pieces)
          if (p.dir != 0) piece_cells(p.xa, p.ya, p.xb, p.yb, p.dir, t.w, s);
        write_row(s, winding, t.w, row);
      } else {
        // Where only runs of level edges meet pieces, the strips between
        // them may each have two values of the winding a pixel: each
        // strip's coverage is then exact. Otherwise the row is sampled.
        s.cuts.clear();
        for (const RowPiece& p : s.pieces)
          if (p.dir == 0) s.cuts.push_back(p.ya);
        std::sort(s.cuts.begin(), s.cuts.end());
        if (!s.cuts.empty() && strips(s, [](double) {})) {
          strips(s, [&](double h) {
            for (const RowPiece& p : s.strip) piece_cells(p.xa, p.ya, p.xb, p.yb, p.dir, t.w, s);
            add_strip(s, winding, t.w, float(h));
          });
          float* const sum = s.sum.data();
          for (int x = 0; x < t.w; ++x) {
            row[x] = std::uint8_t(int(std::min(1.0f, sum[x]) * 255 + 0.5f));
            sum[x] = 0;
          }
        } else {
          write_row_in_sub_rows(s, winding, t.w, row);
        }
      }
    }
    if (kept == 0 && next == s.edges.size()) break;
  }
}

// ---- thin lines ------------------------------------------------------------------------

namespace {

// How a piece of the line ends: cut where the next piece goes on (`none`),
// flat (its level taking the share of each pixel before the end), or round
// (r − the distance to the end point, the pen's round cap or join).
enum class End { none, flat, round };

// Marks the stretches of 32 levels that row y's pixels x0 to x1 (within
// the target) lie in, when the target keeps them.
inline void mark_chunks(const LevelsTarget& t, int y, long x0, long x1) {
  if (!t.chunks) return;
  const int a = int(x0 - t.ox) >> 5, b = int(x1 - t.ox) >> 5;
  t.chunks[y - t.oy] |= (~std::uint64_t(0) << a) & (~std::uint64_t(0) >> (63 - b));
}

// A pixel's level from its coverage c (any value: held to [0, 1]), kept
// when above what the pixel holds. Without a branch: which way each goes
// is no guess a processor makes well.
inline void raise_level(std::uint8_t& at, double c) {
  c = c > 0 ? c : 0;
  c = c < 1 ? c : 1;
  const int l = int(c * 255 + 0.5), old = at;
  at = std::uint8_t(l > old ? l : old);
}

#if defined(__SSE2__)
// raise_level for the `n` (1 to 4) pixels from `at`, the first at distance
// v across the line, each next one `step` less: r − |v| in single
// precision (the levels are the same to the rounding of a level).
inline void raise_four_levels(std::uint8_t* at, double v, double step, double r, int n) {
  const __m128 lanes = _mm_set_ps(3, 2, 1, 0);
  const __m128 vs = _mm_sub_ps(_mm_set1_ps(float(v)), _mm_mul_ps(lanes, _mm_set1_ps(float(step))));
  const __m128 sign = _mm_set1_ps(-0.0f);
  __m128 c = _mm_sub_ps(_mm_set1_ps(float(r)), _mm_andnot_ps(sign, vs));
  c = _mm_min_ps(_mm_max_ps(c, _mm_setzero_ps()), _mm_set1_ps(1.0f));
  __m128i l = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f)));
  // Lanes past the n pixels give nothing (and leave their bytes as they are).
  l = _mm_and_si128(l, _mm_cmplt_epi32(_mm_set_epi32(3, 2, 1, 0), _mm_set1_epi32(n)));
  const __m128i zero = _mm_setzero_si128();
  __m128i b = _mm_packus_epi16(_mm_packs_epi32(l, zero), zero);
  std::uint32_t old;
  std::memcpy(&old, at, 4);
  b = _mm_max_epu8(b, _mm_cvtsi32_si128(int(old)));
  const std::uint32_t now = std::uint32_t(_mm_cvtsi128_si32(b));
  std::memcpy(at, &now, 4);
}
#endif

// The levels of the piece of the line from a in the unit direction
// (tx, ty), `len` long: each pixel within r of it (v across, u along from
// a, between u_lo and u_hi) takes the largest of what it holds and
// r − |v| (held to [0, 1]); before 0 and after len the ends shape it
// (a flat end lies half a pixel within u_lo or u_hi).
void piece_levels(Pt a, double tx, double ty, double len, double u_lo, double u_hi, End lo, End hi, double r,
                  const LevelsTarget& target) {
  // Held apart from the target: a byte written could be any of its fields
  // to the compiler, which would read them again after every pixel.
  const LevelsTarget t = target;
  // The piece's corners give its rows.
  const double ny = tx * r;
  const double y_a = a.y + ty * u_lo, y_b = a.y + ty * u_hi;
  const double y_min = std::min(y_a, y_b) - std::fabs(ny), y_max = std::max(y_a, y_b) + std::fabs(ny);
  const int y_first = int(std::max<long>(t.oy, ceil_of(y_min - 0.5)));
  const int y_last = int(std::min<long>(t.oy + t.rows - 1, floor_of(y_max - 0.5)));
  const bool across = std::fabs(ty) > 1e-9, along = std::fabs(tx) > 1e-9;
  const double k_v = across ? tx / ty : 0, q_v = across ? r / std::fabs(ty) : 0;
  const double inv_tx = along ? 1 / tx : 0;
  // Where the ends shape the levels: before `plain_lo` and after `plain_hi`.
  const double plain_lo = lo == End::flat ? u_lo + 1 : lo == End::round ? 0 : -1e300;
  const double plain_hi = hi == End::flat ? u_hi - 1 : hi == End::round ? len : 1e300;
  // The share of a pixel centred at u along the piece that lies within its
  // flat ends: past the one it is near, and, a piece shorter than a pixel
  // between two flat ends (a dash, a dot) lying within the pixel, only its
  // length.
  const bool both_flat = lo == End::flat && hi == End::flat;
  auto flat_share = [&](double u) {
    double share = u < plain_lo ? u - u_lo : u_hi - u;
    if (both_flat) share = std::min({share, u - u_lo, u_hi - u, u_hi - u_lo - 1});
    return share;
  };
  for (int y = y_first; y <= y_last; ++y) {
    const double yc = y + 0.5 - a.y;
    // The pixel centres' range, from a.x: within r of the line, and within
    // u_lo and u_hi along it.
    double x_lo = -1e9, x_hi = 1e9;
    if (across) {
      x_lo = yc * k_v - q_v, x_hi = yc * k_v + q_v;
    } else if (!(std::fabs(yc * tx) < r)) {
      continue;
    }
    if (along) {
      const double p = (u_lo - yc * ty) * inv_tx, q = (u_hi - yc * ty) * inv_tx;
      x_lo = std::max(x_lo, std::min(p, q)), x_hi = std::min(x_hi, std::max(p, q));
    } else if (!(yc * ty >= u_lo && yc * ty <= u_hi)) {
      continue;
    }
    const long x0 = std::max<long>(t.ox, ceil_of(std::max(x_lo + a.x - 0.5, -1e9)));
    const long x1 = std::min<long>(t.ox + t.w - 1, floor_of(std::min(x_hi + a.x - 0.5, 1e9)));
    if (x0 > x1) continue;
    mark_chunks(t, y, x0, x1);
    std::uint8_t* row = t.data + std::ptrdiff_t(y - t.oy) * t.stride - t.ox;
    const double px = double(x0) + 0.5 - a.x;
    double v = yc * tx - px * ty;
    double u = px * tx + yc * ty;
    const double u_end = u + double(x1 - x0) * tx;
    if (std::min(u, u_end) >= plain_lo && std::max(u, u_end) <= plain_hi) {
#if defined(__SSE2__)
      // Four pixels a step, the row's last step held to its pixels (a steep
      // line crosses a row in one step, with no guess of where the loop
      // ends), while four bytes from x lie within the picture's row.
      long x = x0;
      for (; x <= x1 && x + 4 <= t.ox + t.w; x += 4) raise_four_levels(row + x, v, ty, r, int(std::min(4L, x1 - x + 1))), v -= 4 * ty;
      for (; x <= x1; ++x, v -= ty) raise_level(row[x], r - std::fabs(v));
#else
      for (long x = x0; x <= x1; ++x, v -= ty) raise_level(row[x], r - std::fabs(v));
#endif
      continue;
    }
    for (long x = x0; x <= x1; ++x, v -= ty, u += tx) {
      double c;
      if (u < plain_lo) {
        c = lo == End::round ? r - std::sqrt(u * u + v * v) : std::min(1.0, r - std::fabs(v)) * flat_share(u);
      } else if (u > plain_hi) {
        const double e = u - len;
        c = hi == End::round ? r - std::sqrt(e * e + v * v) : std::min(1.0, r - std::fabs(v)) * flat_share(u);
      } else {
        c = r - std::fabs(v);
      }
      raise_level(row[x], c);
    }
  }
}

// Each pixel of the target whose centre lies within `reach` of p, with its
// centre's offset from p: `each(level, dx, dy)`; the stretches of the rows
// it walks are marked.
template <class Each>
void disc_pixels(Pt p, double reach, const LevelsTarget& target, Each each) {
  const LevelsTarget t = target;
  const int y_first = int(std::max<long>(t.oy, ceil_of(p.y - reach - 0.5)));
  const int y_last = int(std::min<long>(t.oy + t.rows - 1, floor_of(p.y + reach - 0.5)));
  for (int y = y_first; y <= y_last; ++y) {
    const double dy = y + 0.5 - p.y, half = std::sqrt(std::max(0.0, reach * reach - dy * dy));
    const long x0 = std::max<long>(t.ox, ceil_of(p.x - half - 0.5));
    const long x1 = std::min<long>(t.ox + t.w - 1, floor_of(p.x + half - 0.5));
    if (x0 > x1) continue;
    mark_chunks(t, y, x0, x1);
    std::uint8_t* row = t.data + std::ptrdiff_t(y - t.oy) * t.stride - t.ox;
    for (long x = x0; x <= x1; ++x) each(row[x], double(x) + 0.5 - p.x, dy);
  }
}

// The levels of the pen's round join at p where the line turns back by more
// than a right angle: r − the distance to p.
void disc_levels(Pt p, double r, const LevelsTarget& target) {
  disc_pixels(p, r, target, [r](std::uint8_t& level, double dx, double dy) {
    if (level != 255) raise_level(level, r - std::sqrt(dx * dx + dy * dy));
  });
}

// The levels of a dot of round caps at p, a disc of radius h (a dotted
// line's): each pixel takes the area the disc shares with a disc of the
// pixel's area about its centre. The line's distance rule (r − the
// distance) inks a disc this small a third more than its area at a pen of
// one pixel, where a dot is all edge; this spreads the dot's area over
// the pixels as the disc lies.
void dot_levels(Pt p, double h, const LevelsTarget& target) {
  const double rho2 = 1 / M_PI, rho = std::sqrt(rho2), reach = h + rho;
  disc_pixels(p, reach, target, [&](std::uint8_t& level, double dx, double dy) {
    const double d2 = dx * dx + dy * dy, d = std::sqrt(d2);
    if (d >= reach) return;
    double area;
    if (d <= std::fabs(h - rho)) {
      const double small = std::min(h, rho);
      area = M_PI * small * small;
    } else {
      // The lens two circles of radii h and rho make, their centres d apart.
      const double a = std::acos(std::clamp((d2 + h * h - rho2) / (2 * d * h), -1.0, 1.0));
      const double b = std::acos(std::clamp((d2 + rho2 - h * h) / (2 * d * rho), -1.0, 1.0));
      const double k = (-d + h + rho) * (d + h - rho) * (d - h + rho) * (d + h + rho);
      area = h * h * a + rho2 * b - 0.5 * std::sqrt(std::max(0.0, k));
    }
    raise_level(level, area);  // the pixel's area is 1
  });
}

struct Piece {
  Pt a;
  double tx, ty, len;
  // Where an open figure's flat or square end cuts the pen across, along
  // the piece from a (0 or −h before it, len or len + h after it); past a
  // join or a round end the pen is round.
  double cut_lo = -HUGE_VAL, cut_hi = HUGE_VAL;
};

// The squared distance of p to the segment from a along the unit
// direction (tx, ty), len long.
inline double squared_distance(Pt p, const Piece& s) {
  const double px = p.x - s.a.x, py = p.y - s.a.y;
  const double u = std::clamp(px * s.tx + py * s.ty, 0.0, s.len);
  const double dx = px - u * s.tx, dy = py - u * s.ty;
  return dx * dx + dy * dy;
}

// Whether the pen (squared half width h2) covers point q along piece s:
// within h of it, and before a flat or square end's cut.
inline bool pen_covers(Pt q, const Piece& s, double h2) {
  const double px = q.x - s.a.x, py = q.y - s.a.y;
  const double u = px * s.tx + py * s.ty;
  if ((u < 0 && s.cut_lo > -HUGE_VAL) || (u > s.len && s.cut_hi < HUGE_VAL)) {
    if (u < s.cut_lo || u > s.cut_hi) return false;
    const double v = px * s.ty - py * s.tx;
    return v * v <= h2;
  }
  return squared_distance(q, s) <= h2;
}

// The x range, widened by r, of the piece's points between heights y0 and
// y1 (empty when x0 > x1): a pixel centre within r of the piece on a row
// lies in it for y0 and y1 the row's top less r and its bottom plus r.
inline void row_span(const Piece& p, double y0, double y1, double r, double& x0, double& x1) {
  double u0 = 0, u1 = p.len;
  if (std::fabs(p.ty) > 1e-12) {
    const double ua = (y0 - p.a.y) / p.ty, ub = (y1 - p.a.y) / p.ty;
    u0 = std::max(u0, std::min(ua, ub)), u1 = std::min(u1, std::max(ua, ub));
  } else if (p.a.y < y0 || p.a.y > y1) {
    u0 = 1, u1 = 0;
  }
  if (u0 > u1) {
    x0 = 1, x1 = 0;
    return;
  }
  const double xa = p.a.x + p.tx * u0, xb = p.a.x + p.tx * u1;
  x0 = std::min(xa, xb) - r, x1 = std::max(xa, xb) + r;
}

// Two pieces running back against each other: at a sharp point, where the
// line turns back by more than a right angle, and wherever two pieces that
// are not neighbours head more than a right angle apart within a pen of
// each other (the arms of an arrow drawn as one line, the long sides of a
// slanted thin box). There a pixel lies partly in both bands, each covering
// another part of it, where the larger of their levels leaves out what the
// other adds (a point's inside grey instead of inked). The pixels within
// reach of both pieces where both give a partial level take the share of
// sixteen points spread over them (four by four) that lie within half the
// pen of either piece (and short of a flat or square end's cut).
void sharp_point_levels(const Piece& before, const Piece& after, double h, double r, const LevelsTarget& target) {
  const LevelsTarget t = target;
  auto box = [r](const Piece& p, double& x0, double& y0, double& x1, double& y1) {
    const double ex = p.a.x + p.tx * p.len, ey = p.a.y + p.ty * p.len;
    x0 = std::min(p.a.x, ex) - r, x1 = std::max(p.a.x, ex) + r;
    y0 = std::min(p.a.y, ey) - r, y1 = std::max(p.a.y, ey) + r;
  };
  double bx0, by0, bx1, by1, ax0, ay0, ax1, ay1;
  box(before, bx0, by0, bx1, by1);
  box(after, ax0, ay0, ax1, ay1);
  const int y_first = int(std::max<long>(t.oy, floor_of(std::max(by0, ay0))));
  const int y_last = int(std::min<long>(t.oy + t.rows - 1, ceil_of(std::min(by1, ay1))));
  // A partial level is a distance between r − 1 and r.
  const double h2 = h * h, near2 = (r - 1) * (r - 1), far2 = r * r;
  for (int y = y_first; y <= y_last; ++y) {
    // Only where both pieces reach on the row (long slanted pieces crossing
    // share a large box and few pixels).
    double sb0, sb1, sa0, sa1;
    row_span(before, y - r, y + 1 + r, r, sb0, sb1);
    row_span(after, y - r, y + 1 + r, r, sa0, sa1);
    if (sb0 > sb1 || sa0 > sa1) continue;
    const long x_first = std::max<long>(t.ox, floor_of(std::max(sb0, sa0)));
    const long x_last = std::min<long>(t.ox + t.w - 1, ceil_of(std::min(sb1, sa1)));
    if (x_first > x_last) continue;
    mark_chunks(t, y, x_first, x_last);
    std::uint8_t* row = t.data + std::ptrdiff_t(y - t.oy) * t.stride - t.ox;
    for (long x = x_first; x <= x_last; ++x) {
      const Pt centre{double(x) + 0.5, y + 0.5};
      const double db = squared_distance(centre, before), da = squared_distance(centre, after);
      if (!(db > near2 && db < far2 && da > near2 && da < far2)) continue;
      int inside = 0;
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
          const Pt q{double(x) + (i + 0.5) / 4, y + (j + 0.5) / 4};
          inside += pen_covers(q, before, h2) || pen_covers(q, after, h2);
        }
      raise_level(row[x], inside / 16.0);
    }
  }
}

}  // namespace

// A round join at a vertex is the disc there; of it, what the two pieces'
// bands leave out is the wedge on the outer side of the turn, which lies
// within r·sin(turn) before the second piece's start when the line turns
// by a right angle or less: that piece carries its band back so far, with
// the disc's levels before its start (where the first piece's band gives at
// least as much), and no disc is gone over.
Figures& flatten_thin_line(const DevPath& path) {
  thread_local Figures figs;
  // What a very large path left is given back before the next is flattened.
  std::size_t points = 0;
  for (const Figure& f : figs) points += f.pts.capacity();
  if (points > (std::size_t(1) << 16) || figs.capacity() > (std::size_t(1) << 16)) Figures().swap(figs);
  polylines(path, kLineTolerance, figs);
  return figs;
}

namespace {

// How far an open figure turns along its way, in radians (each turn taken
// as its size, whichever way).
double turning(const std::vector<Pt>& p) {
  double sum = 0, px = 0, py = 0;
  bool have = false;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const double dx = p[i + 1].x - p[i].x, dy = p[i + 1].y - p[i].y;
    if (dx == 0 && dy == 0) continue;
    if (have) sum += std::atan2(std::fabs(px * dy - py * dx), px * dx + py * dy);
    px = dx, py = dy, have = true;
  }
  return sum;
}

}  // namespace

bool thin_line_scan_fits(const Figures& figs, double width, bool open_bends_fit) {
  const double span = width + 3;  // 2r + 2: the pen's reach both ways and a pixel
  for (const Figure& f : figs) {
    // A single piece has no other side to meet.
    const std::vector<Pt>& p = f.pts;
    std::size_t distinct = 0;
    Box b;
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (i == 0 || p[i].x != p[i - 1].x || p[i].y != p[i - 1].y) ++distinct;
      b.add(p[i]);
    }
    if (distinct < 3) continue;
    // An open figure whose pieces all head within a right angle of one
    // another goes ever further one way: no piece comes back beside another.
    if (open_bends_fit && !f.closed && turning(p) <= M_PI / 2) continue;
    if (b.x1 - b.x0 < span || b.y1 - b.y0 < span) return false;
  }
  return true;
}

bool thin_line_scan_fits(const DevPath& path, double width) {
  return thin_line_scan_fits(flatten_thin_line(path), width);
}

void scan_thin_line_levels(const DevPath& path, double width, LineCap cap, const LevelsTarget& t) {
  scan_thin_line_levels(flatten_thin_line(path), width, cap, t);
}

void scan_thin_line_levels(Figures& figs, double width, LineCap cap, const LevelsTarget& t) {
  if (t.w <= 0 || t.rows <= 0) return;
  const double h = width / 2, r = h + 0.5;
  thread_local std::vector<Piece> pieces;
  thread_local std::vector<std::size_t> sharp;  // the pieces after a sharp point
  // A piece's box, its right and bottom a reach (2r) further, and its
  // direction: what the sweep asks of each pair without going back to the
  // piece.
  struct Span {
    double left, right_reach, top, bottom_reach, tx, ty;
    std::size_t piece;
  };
  thread_local std::vector<Span> spans, spans_aside;
  struct GiveBackPieces {
    ~GiveBackPieces() {
      if (pieces.capacity() > (std::size_t(1) << 16)) std::vector<Piece>().swap(pieces);
      if (spans.capacity() > (std::size_t(1) << 16)) std::vector<Span>().swap(spans);
      if (spans_aside.capacity() > (std::size_t(1) << 16)) std::vector<Span>().swap(spans_aside);
    }
  } const give_back_pieces;
  for (Figure& f : figs) {
    std::vector<Pt>& p = f.pts;
    p.erase(std::unique(p.begin(), p.end(), [](Pt a, Pt b) { return a.x == b.x && a.y == b.y; }), p.end());
    if (f.closed && p.size() > 1 && p.front().x == p.back().x && p.front().y == p.back().y) p.pop_back();
    const std::size_t n = p.size();
    // A dot of round caps (a dotted line's) is the pen's disc.
    if (n == 1 && !f.closed && cap == LineCapRound) dot_levels(p[0], h, t);
    if (n < 2) continue;
    const std::size_t count = f.closed ? n : n - 1;
    pieces.clear();
    sharp.clear();
    for (std::size_t i = 0; i < count; ++i) {
      const Pt a = p[i], b = p[(i + 1) % n];
      const double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
      pieces.push_back(Piece{a, dx / len, dy / len, len});
    }
    if (!f.closed && cap != LineCapRound) {
      const double beyond = cap == LineCapSquare ? h : 0;
      pieces.front().cut_lo = -beyond;
      pieces.back().cut_hi = pieces.back().len + beyond;
    }
    for (std::size_t i = 0; i < count; ++i) {
      const Piece& c = pieces[i];
      double u_lo = 0, u_hi = c.len;
      End lo = End::none, hi = End::none;
      if (f.closed || i > 0) {
        // A join with the piece before.
        const Piece& b = pieces[(i + count - 1) % count];
        const double sine = std::fabs(b.tx * c.ty - b.ty * c.tx), cosine = b.tx * c.tx + b.ty * c.ty;
        if (cosine >= 0) {
          u_lo = -r * sine, lo = End::round;
          // The join's disc reaches past an open figure's end whose piece is
          // shorter than the pen's reach (a dash cut just short of a
          // vertex), where no band of the line carries it.
          if (!f.closed && ((i == 1 && b.len < r) || (i + 1 == count && c.len < r))) disc_levels(c.a, r, t);
        } else {
          disc_levels(c.a, r, t);
          sharp.push_back(i);
        }
      } else if (cap == LineCapRound) {
        u_lo = -r, lo = End::round;
      } else {
        u_lo = (cap == LineCapSquare ? -h : 0) - 0.5, lo = End::flat;
      }
      if (!f.closed && i + 1 == count) {
        if (cap == LineCapRound)
          u_hi = c.len + r, hi = End::round;
        else
          u_hi = c.len + (cap == LineCapSquare ? h : 0) + 0.5, hi = End::flat;
      }
      piece_levels(c.a, c.tx, c.ty, c.len, u_lo, u_hi, lo, hi, r, t);
    }
    for (const std::size_t i : sharp) sharp_point_levels(pieces[(i + count - 1) % count], pieces[i], h, r, t);
    // Pieces that are not neighbours and head more than a right angle apart
    // within reach of each other, found by sweeping their boxes across.
    // Each piece's box, worked out once, and the pieces by their left.
    spans.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const Piece& c = pieces[i];
      const double ex = c.a.x + c.tx * c.len, ey = c.a.y + c.ty * c.len;
      spans[i] = Span{std::min(c.a.x, ex), std::max(c.a.x, ex) + 2 * r, std::min(c.a.y, ey),
                      std::max(c.a.y, ey) + 2 * r,  c.tx, c.ty, i};
    }
    sort_by_runs(spans, spans_aside,
                 [](const Span& a, const Span& b) { return a.left < b.left || (a.left == b.left && a.piece < b.piece); });
    for (std::size_t k = 0; k < count; ++k) {
      const Span& sa = spans[k];
      for (std::size_t m = k + 1; m < count && spans[m].left <= sa.right_reach; ++m) {
        const Span& sb = spans[m];
        // One branch, seldom taken: each test alone is no guess a processor
        // makes well.
        const bool near = (sb.top <= sa.bottom_reach) & (sa.top <= sb.bottom_reach);
        if (!(near & (sa.tx * sb.tx + sa.ty * sb.ty < 0))) continue;
        const std::size_t lo = std::min(sa.piece, sb.piece), hi = std::max(sa.piece, sb.piece);
        if (hi == lo + 1 || (f.closed && lo == 0 && hi + 1 == count)) continue;  // neighbours
        sharp_point_levels(pieces[lo], pieces[hi], h, r, t);
      }
    }
  }
}

}  // namespace Gdiplus::detail
