// The stroker: turns figures into the polygons a pen paints — one quad per
// segment, a piece per join and per cap, every piece oriented the same way
// so that filling them together with the winding rule paints their union
// (coverage is then computed once for the whole outline: no seams, no
// double blending where pieces overlap).
//
// The pen's transform shapes its nib: stroking with nib T·disc equals
// T · stroke(T⁻¹ · path, disc), so figures are taken into "pen space" with
// the inverse of the pen's linear part, stroked with a round nib, and the
// pieces mapped back with the pen's linear part and the world -> device map.

#include <algorithm>  // reverse, clamp
#include <array>      // a dot's one point
#include <cmath>      // hypot, acos, ceil, fmod
#include <cstring>    // memcpy
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/gdiplus/gdiplus_p.h"

namespace Gdiplus::detail {

namespace {

Pt add(Pt a, Pt b) { return Pt{a.x + b.x, a.y + b.y}; }
Pt sub(Pt a, Pt b) { return Pt{a.x - b.x, a.y - b.y}; }
Pt mul(Pt a, double k) { return Pt{a.x * k, a.y * k}; }
double dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }
double cross(Pt a, Pt b) { return a.x * b.y - a.y * b.x; }
double length(Pt a) { return std::hypot(a.x, a.y); }
Pt unit(Pt a) {
  const double l = length(a);
  return l > 0 ? Pt{a.x / l, a.y / l} : Pt{1, 0};
}
// Whether two points are more than 1e-9 apart: the distance is only worked
// out when both coordinates are that close (it is at least the larger one).
bool apart(Pt a, Pt b) {
  const Pt d = sub(a, b);
  if (std::fabs(d.x) > 1e-9 || std::fabs(d.y) > 1e-9) return true;
  return length(d) > 1e-9;
}
Pt left(Pt d) { return Pt{-d.y, d.x}; }  // d turned a quarter towards positive orientation

LineCap cap_of(DashCap c) {
  switch (c) {
    case DashCapRound: return LineCapRound;
    case DashCapTriangle: return LineCapTriangle;
    default: return LineCapFlat;
  }
}

// Shortens a polyline by `a` at its start and `b` at its end (a + b < length).
void trim(std::vector<Pt>& q, double a, double b) {
  while (a > 0 && q.size() >= 2) {
    const double l = length(sub(q[1], q[0]));
    if (l > a) {
      q[0] = add(q[0], mul(unit(sub(q[1], q[0])), a));
      break;
    }
    a -= l;
    q.erase(q.begin());
  }
  while (b > 0 && q.size() >= 2) {
    const std::size_t n = q.size();
    const double l = length(sub(q[n - 1], q[n - 2]));
    if (l > b) {
      q[n - 1] = add(q[n - 1], mul(unit(sub(q[n - 2], q[n - 1])), b));
      break;
    }
    b -= l;
    q.pop_back();
  }
}

// One dash made ready for its caps, in `q` (repeated points left out):
// its caps at each end (the pen's own where the dash begins or ends an
// open figure, the dash cap elsewhere), and true when it is long enough
// for them, trimmed by half the width `h` at each end whose cap is round
// or triangular (such caps lie within the dash, so dots stay dots and
// gaps stay gaps). False when it is too short: both caps then meet at the
// dash's middle, `mid`, heading `dir`.
bool dash_ready(const Dash& d, bool closed, const PenData& pen, double h, std::vector<Pt>& q, LineCap& start,
                LineCap& end, Pt& mid, Pt& dir) {
  const LineCap dash_cap = cap_of(pen.dash_cap);
  q.clear();
  for (Pt x : d.pts)
    if (q.empty() || apart(x, q.back())) q.push_back(x);
  const bool start_is_dash = !(d.at_start && !closed), end_is_dash = !(d.at_end && !closed);
  start = start_is_dash ? dash_cap : pen.start_cap;
  end = end_is_dash ? dash_cap : pen.end_cap;
  const double cut_start = (start_is_dash && dash_cap != LineCapFlat) ? h : 0;
  const double cut_end = (end_is_dash && dash_cap != LineCapFlat) ? h : 0;
  double len = 0;
  for (std::size_t j = 0; j + 1 < q.size(); ++j) len += length(sub(q[j + 1], q[j]));
  if (q.size() < 2 || len <= cut_start + cut_end) {
    mid = q.front(), dir = Pt{1, 0};
    double at = std::max(0.0, (len - cut_start - cut_end) / 2 + cut_start);
    for (std::size_t j = 0; j + 1 < q.size(); ++j) {
      const Pt step = sub(q[j + 1], q[j]);
      // A dash of one segment (every dot) has its length already.
      const double l = q.size() == 2 ? len : length(step);
      dir = l > 0 ? Pt{step.x / l, step.y / l} : Pt{1, 0};  // unit(step), its length known
      if (at <= l || j + 2 == q.size()) {
        mid = add(q[j], mul(dir, std::min(at, l)));
        break;
      }
      at -= l;
    }
    return false;
  }
  trim(q, cut_start, cut_end);
  return true;
}

class Stroker {
 public:
  // The device points written are added to `bounds`.
  Stroker(const PenData& pen, const Affine& to_device, double half_width, double tolerance_device,
          const StrokeOptions& opt, DevPath& out, Bounds& bounds)
      : pen_(pen),
        to_device_(to_device),
        h_(half_width),
        out_(out),
        bounds_(bounds),
        pieces_(opt.pieces),
        through_vertices_(opt.through_vertices) {
    const double scale = std::max(to_device.max_scale(), 1e-12);
    const double r_dev = h_ * scale;
    // Segments of a full circle keeping the chord within the tolerance.
    if (r_dev <= tolerance_device) {
      circle_steps_ = 8;
    } else {
      const double a = std::acos(std::clamp(1 - tolerance_device / r_dev, -1.0, 1.0));
      circle_steps_ = std::clamp(int(std::ceil(M_PI / std::max(a, 1e-6))), 8, 1024);
    }
  }
  ~Stroker() {
    for (std::vector<Pt>* v : {&dirs_, &left_side_, &right_side_})
      if (v->capacity() > (std::size_t(1) << 16)) std::vector<Pt>().swap(*v);
    if (lengths_.capacity() > (std::size_t(1) << 16)) std::vector<double>().swap(lengths_);
  }
  Stroker(const Stroker&) = delete;
  Stroker& operator=(const Stroker&) = delete;

  // The unit circle's points for this stroke's steps, worked out at the
  // first disc; the thread keeps the last ones, since strokes after one
  // another mostly have the same width.
  const std::vector<Pt>& unit_circle() {
    thread_local std::vector<Pt> circle;
    thread_local int steps = 0;
    if (steps != circle_steps_) {
      circle.clear();
      for (int i = 0; i < circle_steps_; ++i) {
        const double a = 2 * M_PI * i / circle_steps_;
        circle.push_back(Pt{std::cos(a), std::sin(a)});
      }
      steps = circle_steps_;
    }
    return circle;
  }

  // One figure in pen space (its points are worked on in place).
  void figure(std::vector<Pt>& p, bool closed) {
    // Consecutive duplicates make no segment and no direction.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
      if (kept == 0 || apart(p[i], p[kept - 1])) p[kept++] = p[i];
    p.resize(kept);
    if (closed && p.size() > 1 && !apart(p.front(), p.back())) p.pop_back();
    if (p.empty()) return;
    if (p.size() == 1) {
      if (!closed) dot_figure(p[0]);
      return;
    }
    const std::vector<double> dashes = dash_lengths(pen_);
    if (dashes.empty()) {
      if (closed)
        closed_polyline(p);
      else
        open_polyline(p, pen_.start_cap, pen_.end_cap);
      return;
    }
    dashed(p, closed, dashes);
  }

 private:
  // One piece: its points mapped to the device and appended to the outline
  // as a closed figure, turned positive when the map reversed it.
  // The device points are written straight into the outline's storage,
  // which the Graphics keeps from call to call (no growth per point).
  template <class Points>
  void emit(const Points& poly) {
    const std::size_t n = std::size(poly);
    if (n < 3) return;
    Pt* d = grow(n);
    Bounds b = bounds_;
    for (const Pt& q : poly) *d++ = dev(q, b);
    bounds_ = b;
    close_piece(n);
  }
  void emit(std::initializer_list<Pt> poly) { emit<std::initializer_list<Pt>>(poly); }

  // The disc's points (centre plus radius times the unit circle's) mapped
  // as they are made, with no list of them in between.
  void disc(Pt c, double r) {
    const std::vector<Pt>& circle = unit_circle();
    const std::size_t n = circle.size();
    if (n < 3) return;
    Pt* d = grow(n);
    Bounds b = bounds_;
    for (const Pt& u : circle) *d++ = dev(Pt{c.x + r * u.x, c.y + r * u.y}, b);
    bounds_ = b;
    close_piece(n);
  }

  // A point mapped to the device, counted in `b`: a copy of the outline's
  // box that a loop keeps in registers (the caller's could alias the points).
  Pt dev(Pt q, Bounds& b) const {
    const Pt p = to_device_.apply(q);
    b.add(p);
    return p;
  }

  // Room for n more points at the end of the outline.
  Pt* grow(std::size_t n) {
    std::vector<Pt>& pts = out_.pts;
    const std::size_t start = pts.size();
    pts.resize(start + n);
    return pts.data() + start;
  }

  // Ends the piece made of the outline's last n points: turned positive
  // when the map reversed it, and its ops appended.
  void close_piece(std::size_t n) {
    std::vector<Pt>& pts = out_.pts;
    const std::size_t start = pts.size() - n;
    const Pt* q = pts.data() + start;
    double area = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) area += cross(q[i], q[i + 1]);
    area += cross(q[n - 1], q[0]);
    if (area / 2 < 0) std::reverse(pts.begin() + long(start), pts.end());
    std::vector<char>& ops = out_.ops;
    const std::size_t o = ops.size();
    ops.resize(o + n + 1, 'L');
    ops[o] = 'M';
    ops[o + n] = 'Z';
  }

  // A zero-length open figure: only caps that need no direction show.
  void dot_figure(Pt p) {
    if (pen_.start_cap == LineCapRound || pen_.end_cap == LineCapRound) {
      disc(p, h_);
    } else if (pen_.start_cap == LineCapSquare || pen_.end_cap == LineCapSquare) {
      emit({Pt{p.x - h_, p.y - h_}, Pt{p.x + h_, p.y - h_}, Pt{p.x + h_, p.y + h_}, Pt{p.x - h_, p.y + h_}});
    }
  }

  // The segment from a to b, whose unit direction is d.
  void segment(Pt a, Pt b, Pt d) {
    const Pt n = mul(left(d), h_);
    emit({add(a, n), add(b, n), sub(b, n), sub(a, n)});
  }

  // Join at v between directions d0 (arriving) and d1 (leaving), unit vectors.
  void join(Pt v, Pt d0, Pt d1) {
    const double cr = cross(d0, d1), dt = dot(d0, d1);
    if (std::fabs(cr) < 1e-12 && dt > 0) return;  // straight on
    if (pen_.join == LineJoinRound) {
      disc(v, h_);
      return;
    }
    const double s = cr > 0 ? -1.0 : 1.0;  // the outer side, against the turn
    const Pt n0 = left(d0), n1 = left(d1);
    const Pt a = add(v, mul(n0, s * h_));
    const Pt b = add(v, mul(n1, s * h_));
    if (pen_.join == LineJoinBevel) {
      emit({v, a, b});
      return;
    }
    const double limit = std::max<double>(pen_.miter_limit, 1.0);
    const double cos_half = std::sqrt(std::max(0.0, (1 + dot(n0, n1)) / 2));
    if (cos_half > 1e-9 && 1 / cos_half <= limit) {
      const Pt u = unit(mul(add(n0, n1), s));
      emit({v, a, add(v, mul(u, h_ / cos_half)), b});
      return;
    }
    if (pen_.join == LineJoinMiterClipped) {
      emit({v, a, b});
      return;
    }
    // LineJoinMiter beyond the limit: the miter cut square at limit x h from v.
    const double cut = limit * h_;
    if (cos_half <= 1e-9) {  // a U-turn: the cut lies straight ahead
      const Pt ext = mul(d0, cut);
      emit({a, add(a, ext), add(b, ext), b});
      return;
    }
    const Pt u = unit(mul(add(n0, n1), s));
    const Pt m = add(v, mul(u, h_ / cos_half));
    const double da = h_ * cos_half, dm = h_ / cos_half;
    const double t = (cut - da) / (dm - da);
    emit({v, a, add(a, mul(sub(m, a), t)), add(b, mul(sub(m, b), t)), b});
  }

  // Cap at p; `out` is the unit direction pointing away from the line.
  void cap(Pt p, Pt out, LineCap kind) {
    const Pt n = left(out);
    const double w = 2 * h_;
    switch (kind) {
      case LineCapSquare:
        emit({add(p, mul(n, h_)), add(add(p, mul(n, h_)), mul(out, h_)), add(sub(p, mul(n, h_)), mul(out, h_)),
              sub(p, mul(n, h_))});
        break;
      case LineCapRound: disc(p, h_); break;
      case LineCapTriangle: emit({add(p, mul(n, h_)), add(p, mul(out, h_)), sub(p, mul(n, h_))}); break;
      case LineCapSquareAnchor: {
        const Pt dx = mul(out, w), dy = mul(n, w);
        emit({add(add(p, dx), dy), add(sub(p, dx), dy), sub(sub(p, dx), dy), sub(add(p, dx), dy)});
        break;
      }
      case LineCapRoundAnchor: disc(p, w); break;
      case LineCapDiamondAnchor:
        emit({add(p, mul(out, w)), add(p, mul(n, w)), sub(p, mul(out, w)), sub(p, mul(n, w))});
        break;
      case LineCapArrowAnchor: {
        const Pt base = sub(p, mul(out, 2 * w));
        emit({p, add(base, mul(n, w)), sub(base, mul(n, w))});
        break;
      }
      default: break;  // Flat, NoAnchor, Custom
    }
  }

  // The unit directions of the first `segments` segments of p (the last
  // one closing the figure when it is all of them) and their lengths, each
  // length worked out once as unit() does.
  void directions(const std::vector<Pt>& p, std::size_t segments) {
    const std::size_t n = p.size();
    dirs_.resize(segments);
    lengths_.resize(segments);
    for (std::size_t i = 0; i < segments; ++i) {
      const Pt d = sub(p[i + 1 < n ? i + 1 : 0], p[i]);
      const double l = length(d);
      dirs_[i] = l > 0 ? Pt{d.x / l, d.y / l} : Pt{1, 0};
      lengths_[i] = l;
    }
  }

  void open_polyline(const std::vector<Pt>& p, LineCap start, LineCap end) {
    const std::size_t n = p.size();
    if (n < 2) {
      if (n == 1 && (start == LineCapRound || end == LineCapRound)) disc(p[0], h_);
      return;
    }
    // Each segment's direction is worked out once, for it and its joins.
    directions(p, n - 1);
    if (pieces_) {
      for (std::size_t i = 0; i + 1 < n; ++i) segment(p[i], p[i + 1], dirs_[i]);
      for (std::size_t i = 1; i + 1 < n; ++i) join(p[i], dirs_[i - 1], dirs_[i]);
    } else {
      body(p, false);
    }
    cap(p[0], unit(sub(p[0], p[1])), start);
    cap(p[n - 1], unit(sub(p[n - 1], p[n - 2])), end);
  }

  void closed_polyline(const std::vector<Pt>& p) {
    const std::size_t n = p.size();
    directions(p, n);
    if (n == 2) {
      // A closed figure of two points goes there and back: U-turns at both ends.
      for (std::size_t i = 0; i < n; ++i) segment(p[i], p[(i + 1) % n], dirs_[i]);
      join(p[1], unit(sub(p[1], p[0])), unit(sub(p[0], p[1])));
      join(p[0], unit(sub(p[0], p[1])), unit(sub(p[1], p[0])));
      return;
    }
    if (pieces_) {
      for (std::size_t i = 0; i < n; ++i) segment(p[i], p[(i + 1) % n], dirs_[i]);
      for (std::size_t i = 0; i < n; ++i) join(p[i], dirs_[(i + n - 1) % n], dirs_[i]);
      return;
    }
    body(p, true);
  }

  // The segments of a polyline and the joins between them as one outline
  // instead of a quad per segment and a piece per join. Each quad runs
  // along its segment's left side, across its end through the vertex, back
  // along its right side and across its start; a join piece runs from the
  // vertex out along the first segment's end, round the outer side and back
  // to the vertex along the second segment's start. Added together the
  // crossings through the vertex cancel where a join piece lies: what is
  // left is the left side's chain forward and the right side's backward,
  // the outer side going round the join and the inner side through the
  // vertex. The winding number is the pieces' sum at every point, so the
  // winding fill paints the same union, with a few edges per segment
  // instead of a dozen (the round joins of flattened curves were most of
  // a stroke's edges). A join that cannot be written so (a U-turn, a disc
  // beside a segment shorter than the half width) stays a piece of its own.
  void body(const std::vector<Pt>& p, bool closed) {
    const std::size_t n = p.size();
    const std::size_t segments = closed ? n : n - 1;
    std::vector<Pt>& l = left_side_;
    std::vector<Pt>& r = right_side_;
    l.clear();
    r.clear();
    for (std::size_t i = 0; i < segments; ++i) {
      const Pt a = p[i], b = p[i + 1 < n ? i + 1 : 0];
      const Pt nn = mul(left(dirs_[i]), h_);
      if (i > 0 || !closed) {
        l.push_back(add(a, nn));
        r.push_back(sub(a, nn));
      }
      l.push_back(add(b, nn));
      r.push_back(sub(b, nn));
      // The joint at b, between this segment and the next.
      if (!closed && i + 1 == segments) break;
      const std::size_t j = i + 1 < segments ? i + 1 : 0;
      if (pen_.join == LineJoinRound && (lengths_[i] < h_ || lengths_[j] < h_)) {
        // The disc reaches past a segment shorter than the half width,
        // beyond what its outer part covers: it stays a piece of its own.
        join(b, dirs_[i], dirs_[j]);
        l.push_back(b);
        r.push_back(b);
      } else {
        join_chain(b, dirs_[i], dirs_[j], l, r, lengths_[i] >= h_ && lengths_[j] >= h_);
      }
      if (closed && j == 0) {
        const Pt n0 = mul(left(dirs_[0]), h_);
        l.push_back(add(p[0], n0));
        r.push_back(sub(p[0], n0));
      }
    }
    std::vector<Pt>& pts = out_.pts;
    std::vector<char>& ops = out_.ops;
    const std::size_t start = pts.size();
    // The device points are written in place: the sides' sizes are known.
    pts.resize(start + l.size() + r.size());
    Pt* d = pts.data() + start;
    Bounds bb = bounds_;
    for (const Pt& q : l) *d++ = dev(q, bb);
    const std::size_t middle = start + l.size();
    for (auto it = r.rbegin(); it != r.rend(); ++it) *d++ = dev(*it, bb);
    bounds_ = bb;
    if (!closed) {
      // One loop: the left side forward, the right side backward.
      // The terms in order, the closing one last (a wrapped index cost a
      // division a point).
      double area = 0;
      const std::size_t m = pts.size() - start;
      const Pt* q = pts.data() + start;
      for (std::size_t k = 0; k + 1 < m; ++k) area += cross(q[k], q[k + 1]);
      if (m > 0) area += cross(q[m - 1], q[0]);
      if (area < 0) std::reverse(pts.begin() + long(start), pts.end());
      const std::size_t o = ops.size();
      ops.resize(o + m + 1, 'L');
      ops[o] = 'M';
      ops[o + m] = 'Z';
      return;
    }
    // Two loops: the left side forward and the right side backward; both
    // turn over together when their sum is negative.
    double area = 0;
    // Each loop's terms in order, the closing one last, as one loop with a
    // wrapped index added them (the same sum, to the last bit).
    for (const auto& [from, to] : {std::pair{start, middle}, std::pair{middle, pts.size()}}) {
      if (from == to) continue;
      for (std::size_t k = from; k + 1 < to; ++k) area += cross(pts[k], pts[k + 1]);
      area += cross(pts[to - 1], pts[from]);
    }
    if (area < 0) {
      std::reverse(pts.begin() + long(start), pts.begin() + long(middle));
      std::reverse(pts.begin() + long(middle), pts.end());
    }
    for (const auto& [from, to] : {std::pair{start, middle}, std::pair{middle, pts.size()}}) {
      const std::size_t o = ops.size(), m = to - from;
      ops.resize(o + m + 1, 'L');
      ops[o] = 'M';
      ops[o + m] = 'Z';
    }
  }

  // The join at v between unit directions d0 and d1 added to the sides l
  // and r: its outer chain, between the first segment's corner and the
  // second's (which the segments give), to the side it lies on. At a
  // U-turn, whose piece is then emitted on its own, the vertex goes to both
  // sides.
  //
  // The sum of the pieces runs through the vertex on the inner side (the
  // two quads' crossings of their ends, less the join piece's): from the
  // first quad's corner to v and out to the second's. Both corners lie in
  // both quads (with segments no shorter than the half width, each corner
  // is within the other quad's length and width), so the triangle between
  // them and v has a winding of two more than what covers it besides, and
  // leaving v out lowers it by one: every point keeps a non-zero winding
  // where it had one, the non-zero fill inks the same set, and cairo gets
  // two edges fewer, each crossing some fifteen sub-rows a pixel of the
  // pen's half width. Straight on, the two corners are the same point: the
  // way to v and back cancels, edge for edge. cairo's levels are not quite
  // the same: a pixel row where no edge begins or ends any more is covered
  // by its exact area instead of fifteen samples, and some antialiased
  // pixels of a thin stroke move by a few levels (at most 8 of 255 in the
  // stroke tests, none between empty and inked, none from full; the
  // outlines of 10,000 thin round strokes cost cairo a seventh less to
  // fill). Only round joins leave it
  // out: cairo fills a path whose edges all run along the axes another way,
  // and a round join's chain is never along them, while a miter's inner
  // edges at the corner of two segments along the axes are, and the one
  // edge in their place would not be. (`through_vertices` keeps the vertex:
  // what the outline is checked against.)
  void join_chain(Pt v, Pt d0, Pt d1, std::vector<Pt>& l, std::vector<Pt>& r, bool inner_vertex_free) {
    const double cr = cross(d0, d1), dt = dot(d0, d1);
    inner_vertex_free = inner_vertex_free && pen_.join == LineJoinRound && !through_vertices_;
    if ((std::fabs(cr) < 1e-12 && dt > 0) || (std::fabs(cr) < 1e-9 && dt < 0)) {
      if (dt < 0) join(v, d0, d1);  // a U-turn (straight on has dt > 0)
      if (dt < 0 || !inner_vertex_free) {
        l.push_back(v);
        r.push_back(v);
      }
      return;
    }
    const double s = cr > 0 ? -1.0 : 1.0;  // the outer side, against the turn
    std::vector<Pt>& outer = s > 0 ? l : r;
    const Pt n0 = left(d0), n1 = left(d1);
    if (pen_.join == LineJoinRound) {
      round_chain(v, mul(n0, s), mul(n1, s), outer);
    } else if (pen_.join != LineJoinBevel) {
      const double limit = std::max<double>(pen_.miter_limit, 1.0);
      const double cos_half = std::sqrt(std::max(0.0, (1 + dot(n0, n1)) / 2));
      const Pt u = unit(mul(add(n0, n1), s));
      if (cos_half > 1e-9 && 1 / cos_half <= limit) {
        outer.push_back(add(v, mul(u, h_ / cos_half)));
      } else if (pen_.join != LineJoinMiterClipped) {
        const Pt a = add(v, mul(n0, s * h_));
        const Pt b = add(v, mul(n1, s * h_));
        const Pt m = add(v, mul(u, h_ / cos_half));
        const double da = h_ * cos_half, dm = h_ / cos_half;
        const double t = (limit * h_ - da) / (dm - da);
        outer.push_back(add(a, mul(sub(m, a), t)));
        outer.push_back(add(b, mul(sub(m, b), t)));
      }
    }
    if (!inner_vertex_free) (s > 0 ? r : l).push_back(v);
  }

  // The part of the join's disc (the polygon `disc` paints) between the
  // unit directions ua and ub from v, the short way round: where each
  // direction crosses the polygon's side, and the polygon's corners between.
  void round_chain(Pt v, Pt ua, Pt ub, std::vector<Pt>& chain) {
    const int steps = circle_steps_;
    const double step = 2 * M_PI / steps;
    const std::vector<Pt>& circle = unit_circle();
    auto angle = [](Pt u) {
      const double a = std::atan2(u.y, u.x);
      return a < 0 ? a + 2 * M_PI : a;
    };
    // Where the ray at `a` meets the polygon's side (`apothem` away from v
    // at the side's middle), as a multiple of the unit direction.
    if (apothem_ < 0) apothem_ = h_ * std::cos(step / 2);
    auto reach = [&](double a) {
      const double k = std::floor(a / step);
      const double off = a - (k + 0.5) * step;
      return apothem_ / std::cos(off);
    };
    // A polyline turning the same way at two vertices has the second join
    // start along the direction the first ended on: its angle and reach
    // are the ones already worked out (the same bits give the same values).
    const bool again = same_bits(ua, last_u_);
    const double aa = again ? last_angle_ : angle(ua);
    const double ra = again ? last_reach_ : reach(aa);
    const double turn = std::acos(std::clamp(dot(ua, ub), -1.0, 1.0));
    const double ab = cross(ua, ub) > 0 ? aa + turn : aa - turn;
    chain.push_back(add(v, mul(ua, ra)));
    if (ab > aa) {
      for (double k = std::floor(aa / step) + 1; k * step < ab; ++k) {
        const Pt& u = circle[std::size_t((long(k) % steps + steps) % steps)];
        chain.push_back(add(v, mul(u, h_)));
      }
    } else {
      for (double k = std::ceil(aa / step) - 1; k * step > ab; --k) {
        const Pt& u = circle[std::size_t((long(k) % steps + steps) % steps)];
        chain.push_back(add(v, mul(u, h_)));
      }
    }
    last_u_ = ub;
    last_angle_ = angle(ub);
    last_reach_ = reach(last_angle_);
    chain.push_back(add(v, mul(ub, last_reach_)));
  }
  static bool same_bits(Pt a, Pt b) { return std::memcmp(&a, &b, sizeof(Pt)) == 0; }

  // The dashes of a figure, kept by the thread with their points' memory: a
  // dotted outline has a dash every width or two, and each dash allocated
  // its lists anew.
  static std::vector<Dash>& thread_dashes() {
    thread_local std::vector<Dash> d;
    return d;
  }

  // `p` is the thread's figure, worked on in place.
  void dashed(std::vector<Pt>& p, bool closed, const std::vector<double>& pattern_units) {
    std::vector<Dash>& list = thread_dashes();
    std::size_t count = 0;
    switch (dashes_along(p, closed, pattern_units, 2 * h_, pen_.dash_offset, list, count)) {
      case Dashing::nothing: return;
      case Dashing::plain:
        if (closed)
          closed_polyline(p);
        else
          open_polyline(p, pen_.start_cap, pen_.end_cap);
        return;
      case Dashing::dashed: break;
    }
    thread_local std::vector<Pt> q;
    for (std::size_t k = 0; k < count; ++k) {
      LineCap start, end;
      Pt mid, dir;
      if (!dash_ready(list[k], closed, pen_, h_, q, start, end, mid, dir)) {
        // Too short for its caps: both caps meet at the dash's middle. Two
        // round caps there are the same disc twice (each cap is the whole
        // disc): one inks the same pixels with half the edges. A dotted
        // line is all such dots.
        if (start == LineCapRound && end == LineCapRound) {
          disc(mid, h_);
          continue;
        }
        cap(mid, mul(dir, -1), start);
        cap(mid, dir, end);
        continue;
      }
      open_polyline(q, start, end);
    }
    // A large figure's lists give their memory back.
    constexpr std::size_t kLarge = std::size_t(1) << 16;
    if (q.capacity() > kLarge) std::vector<Pt>().swap(q);
    // (The dash past `count` holds the first dash's points when the dash
    // through a closed figure's start was made one.)
    for (std::size_t k = 0; k < std::min(count + 1, list.size()); ++k)
      if (list[k].pts.capacity() > kLarge) std::vector<Pt>().swap(list[k].pts);
  }

  const PenData& pen_;
  const Affine& to_device_;
  double h_;
  DevPath& out_;
  Bounds& bounds_;
  bool pieces_ = false;
  bool through_vertices_ = false;
  int circle_steps_ = 16;
  // The round chain's apothem (made at the first round join) and the last
  // direction a chain ended on, with its angle and reach.
  double apothem_ = -1;
  Pt last_u_{HUGE_VAL, HUGE_VAL};
  double last_angle_ = 0, last_reach_ = 0;
  // Unit directions of the polyline's segments, kept by the thread from
  // stroke to stroke for their memory (given back after a large figure).
  std::vector<Pt>& dirs_ = thread_dirs();
  std::vector<double>& lengths_ = thread_lengths();
  // The two sides of a polyline's outline, kept by the thread as the
  // directions are.
  std::vector<Pt>& left_side_ = thread_list<0>();
  std::vector<Pt>& right_side_ = thread_list<1>();
  template <int k>
  static std::vector<Pt>& thread_list() {
    thread_local std::vector<Pt> list;
    return list;
  }
  static std::vector<Pt>& thread_dirs() {
    thread_local std::vector<Pt> dirs;
    return dirs;
  }
  static std::vector<double>& thread_lengths() {
    thread_local std::vector<double> lengths;
    return lengths;
  }
};

// The pen's linear part, its inverse, the effective half width and the
// tolerance in pen space. False when nothing can be drawn.
bool prepare(const PenData& pen, const Affine& to_device, const StrokeOptions& opt, Affine& pen_inv,
             Affine& to_dev_total, double& half) {
  const Affine pen_lin = Affine::from(pen.transform).linear();
  if (!pen_lin.invert(pen_inv)) return false;
  to_dev_total = pen_lin.then(to_device);
  const double s = std::sqrt(std::fabs(to_dev_total.det()));
  if (!(s > 0) || !std::isfinite(s)) return false;
  double w = std::fabs(double(pen.width)) * opt.width_scale;
  if (!std::isfinite(w)) return false;
  // Thin pens still paint a device pixel.
  if (w * s < opt.min_device_width * opt.width_scale) w = opt.min_device_width * opt.width_scale / s;
  if (!(w > 0)) return false;
  half = w / 2;
  return true;
}

}  // namespace

std::vector<double> dash_lengths(const PenData& pen) {
  switch (pen.dash_style) {
    case DashStyleDash: return {3, 1};
    case DashStyleDot: return {1, 1};
    case DashStyleDashDot: return {3, 1, 1, 1};
    case DashStyleDashDotDot: return {3, 1, 1, 1, 1, 1};
    case DashStyleCustom: {
      std::vector<double> v(pen.dash_pattern.begin(), pen.dash_pattern.end());
      if (v.size() % 2) v.push_back(v.back());  // an odd pattern: the last gap repeats its dash
      return v;
    }
    default: return {};
  }
}

Dashing dashes_along(std::vector<Pt>& p, bool closed, const std::vector<double>& pattern, double unit, double offset,
                     std::vector<Dash>& list, std::size_t& count) {
  count = 0;
  if (closed) p.push_back(p.front());
  thread_local std::vector<double> pat;
  pat.clear();
  double total = 0;
  for (double u : pattern) {
    pat.push_back(u * unit);
    total += pat.back();
  }
  if (!(total > 0)) {
    if (closed) p.pop_back();
    return Dashing::nothing;
  }
  double figure_length = 0;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) figure_length += length(sub(p[i + 1], p[i]));
  if (figure_length / total > 1e6) {  // dashes finer than anything drawable: a plain line
    if (closed) p.pop_back();
    return Dashing::plain;
  }
  double phase = std::fmod(double(offset) * unit, total);
  if (phase < 0) phase += total;
  std::size_t idx = 0;
  while (phase >= pat[idx]) {
    phase -= pat[idx];
    idx = (idx + 1) % pat.size();
  }
  double remain = pat[idx] - phase;
  bool on = idx % 2 == 0;
  auto add_dash = [&]() -> Dash& {
    if (count == list.size()) list.emplace_back();
    Dash& d = list[count++];
    d.pts.clear();
    d.at_start = d.at_end = false;
    return d;
  };
  // The dash being made, when on; its point from where the last one ended
  // otherwise (a gap's start, which the next dash does not keep).
  Dash* cur = nullptr;
  if (on) {
    cur = &add_dash();
    cur->pts.push_back(p[0]);
    cur->at_start = true;
  }
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const Pt a = p[i], b = p[i + 1];
    const double len = length(sub(b, a));
    double pos = 0;
    while (len - pos > remain) {
      pos += remain;
      const Pt q = add(a, mul(sub(b, a), pos / len));
      if (on) {
        cur->pts.push_back(q);
        cur = nullptr;
      } else {
        cur = &add_dash();
        cur->pts.push_back(q);
      }
      on = !on;
      idx = (idx + 1) % pat.size();
      remain = pat[idx];
    }
    remain -= len - pos;
    if (on) cur->pts.push_back(b);
  }
  if (on && cur != nullptr) cur->at_end = true;
  // Around a closed figure the dash through the starting point is one dash.
  if (closed && count > 1 && list[0].at_start && list[count - 1].at_end) {
    Dash& last = list[count - 1];
    last.pts.insert(last.pts.end(), list[0].pts.begin() + 1, list[0].pts.end());
    std::swap(list[0].pts, last.pts);
    list[0].at_start = list[0].at_end = false;
    --count;
  }
  return Dashing::dashed;
}


namespace {

// The outline's figures one by one (every piece is closed).
void to_figures(const DevPath& outline, Figures& out) {
  std::size_t k = 0;
  for (char op : outline.ops) {
    if (op == 'M') out.push_back(Figure{{}, true});
    if (op != 'Z') out.back().pts.push_back(outline.pts[k++]);
  }
}

// The figure being stroked, in pen space; the thread keeps its memory.
std::vector<Pt>& thread_figure() {
  thread_local std::vector<Pt> pts;
  return pts;
}

// A list kept by the thread gives its memory back after a large figure.
void give_back_if_large(std::vector<Pt>& v) {
  if (v.capacity() > (std::size_t(1) << 16)) std::vector<Pt>().swap(v);
}

bool lines_only(const PathData& path) {
  for (BYTE t : path.types)
    if ((t & PathPointTypePathTypeMask) == PathPointTypeBezier) return false;
  return true;
}

// The path's figures in the pen's space as the stroker reads them,
// `each(points, closed)` for each (the points are the thread's, worked on
// in place): curves flattened, polygons and polylines taken point by point
// as they are read, a figure ending where the next starts and where it is
// closed.
template <class Each>
void pen_figures(const PathData& path, const Affine& pen_inv, const Affine& total, const StrokeOptions& opt, Each each) {
  if (!lines_only(path)) {
    Figures figs;
    flatten(path, pen_inv, opt.tolerance / std::max(total.max_scale(), 1e-12), figs);
    for (Figure& f : figs) each(f.pts, f.closed);
    return;
  }
  std::vector<Pt>& pts = thread_figure();
  pts.clear();
  auto figure_done = [&](bool closed) {
    if (!pts.empty()) each(pts, closed);
    pts.clear();
  };
  for (std::size_t i = 0; i < path.pts.size(); ++i) {
    if ((path.types[i] & PathPointTypePathTypeMask) == PathPointTypeStart) figure_done(false);
    pts.push_back(pen_inv.apply(Pt{path.pts[i].X, path.pts[i].Y}));
    if (path.types[i] & PathPointTypeCloseSubpath) figure_done(true);
  }
  figure_done(false);
  give_back_if_large(pts);
}

}  // namespace

bool thin_dashes(const PathData& path, const PenData& pen, const Affine& to_device, Figures& out, LineCap& cap) {
  // The figures and their dashes as the stroker makes them (in the pen's
  // space, its width as it strokes it), so that the dashes fall where the
  // outline's do, then taken to the device.
  Affine pen_inv, total;
  double h = 0;
  if (!prepare(pen, to_device, StrokeOptions{}, pen_inv, total, h)) return false;
  const StrokeOptions opt;
  thread_local Figures figs;
  figs.clear();
  pen_figures(path, pen_inv, total, opt,
              [&](const std::vector<Pt>& pts, bool closed) { figs.push_back(Figure{pts, closed}); });
  const std::vector<double> pattern = dash_lengths(pen);
  thread_local std::vector<Dash> list;
  thread_local std::vector<Pt> q;
  // The dashes a large figure left in `out` give their memory back.
  for (Figure& f : out) give_back_if_large(f.pts);
  std::size_t used = 0;
  auto emit = [&](const auto& pts, bool closed) {
    if (used == out.size()) out.emplace_back();
    Figure& f = out[used++];
    f.pts.clear();
    for (const Pt& x : pts) f.pts.push_back(total.apply(x));
    f.closed = closed;
  };
  // The scan draws every end of its figures with one cap.
  bool have_cap = false;
  auto take = [&](LineCap c) {
    if (c != LineCapFlat && c != LineCapRound && c != LineCapSquare) return false;
    if (!have_cap) cap = c, have_cap = true;
    return c == cap;
  };
  // The figures' points, kept by the thread, are given back after a large
  // path whichever way the cutting ends.
  auto cut = [&]() {
    for (Figure& f : figs) {
      // Repeated points make no segment and no direction.
      std::size_t kept = 0;
      for (std::size_t i = 0; i < f.pts.size(); ++i)
        if (kept == 0 || apart(f.pts[i], f.pts[kept - 1])) f.pts[kept++] = f.pts[i];
      f.pts.resize(kept);
      if (f.closed && f.pts.size() > 1 && !apart(f.pts.front(), f.pts.back())) f.pts.pop_back();
      if (f.pts.size() < 2) return false;  // the pen's dot: the outline's
      std::size_t count = 0;
      switch (dashes_along(f.pts, f.closed, pattern, 2 * h, pen.dash_offset, list, count)) {
        case Dashing::nothing: continue;
        case Dashing::plain:
          if (!f.closed && !(take(pen.start_cap) && take(pen.end_cap))) return false;
          emit(f.pts, f.closed);
          continue;
        case Dashing::dashed: break;
      }
      for (std::size_t k = 0; k < count; ++k) {
        LineCap start, end;
        Pt mid, dir;
        bool ready = dash_ready(list[k], f.closed, pen, h, q, start, end, mid, dir);
        if (start != end || !take(start)) return false;
        // A round-capped dash a hair longer than its caps (a dot whose
        // length the pattern's sums left a rounding over) is the dot it
        // looks: the scan gives a dot its disc's area, a line's ends more.
        double left = 0;
        for (std::size_t j = 0; ready && start == LineCapRound && j + 1 < q.size(); ++j) left += length(sub(q[j + 1], q[j]));
        if (ready && start == LineCapRound && left * total.max_scale() < 1e-3) {
          mid = q[q.size() / 2], ready = false;
        }
        if (ready) {
          emit(q, false);
        } else if (start == LineCapRound) {
          emit(std::array<Pt, 1>{mid}, false);  // a dot: the pen's disc
        } else if (start == LineCapSquare) {
          return false;  // a square of the pen with no length to give it its way
        }
        // A dash of no length between flat caps inks nothing.
      }
      // A large figure's lists give their memory back.
      give_back_if_large(q);
      for (std::size_t k = 0; k < std::min(count + 1, list.size()); ++k) give_back_if_large(list[k].pts);
    }
    out.resize(used);
    return true;
  };
  const bool ok = cut();
  for (Figure& f : figs) give_back_if_large(f.pts);
  if (figs.capacity() > (std::size_t(1) << 16)) Figures().swap(figs);
  return ok;
}

void stroke_figures(const Figures& world_figs, const PenData& pen, const Affine& to_device, const StrokeOptions& opt,
                    DevPath& out) {
  Affine pen_inv, total;
  double half = 0;
  if (!prepare(pen, to_device, opt, pen_inv, total, half)) return;
  Bounds unused;
  Stroker s(pen, total, half, opt.tolerance, opt, out, unused);
  std::vector<Pt>& pts = thread_figure();
  for (const Figure& f : world_figs) {
    pts.clear();
    for (Pt p : f.pts) pts.push_back(pen_inv.apply(p));
    s.figure(pts, f.closed);
  }
  give_back_if_large(pts);
}

void stroke_figures(const Figures& world_figs, const PenData& pen, const Affine& to_device, const StrokeOptions& opt,
                    Figures& out) {
  DevPath outline;
  stroke_figures(world_figs, pen, to_device, opt, outline);
  to_figures(outline, out);
}

void stroke_path(const PathData& path, const PenData& pen, const Affine& to_device, const StrokeOptions& opt,
                 DevPath& out) {
  Bounds unused;
  stroke_path(path, pen, to_device, opt, out, unused);
}

void stroke_path(const PathData& path, const PenData& pen, const Affine& to_device, const StrokeOptions& opt,
                 DevPath& out, Bounds& bounds) {
  Affine pen_inv, total;
  double half = 0;
  if (!prepare(pen, to_device, opt, pen_inv, total, half)) return;
  Stroker s(pen, total, half, opt.tolerance, opt, out, bounds);
  // Polygons and polylines are stroked figure by figure as they are read,
  // in one list the thread keeps.
  pen_figures(path, pen_inv, total, opt, [&](std::vector<Pt>& pts, bool closed) { s.figure(pts, closed); });
}

void stroke_path(const PathData& path, const PenData& pen, const Affine& to_device, const StrokeOptions& opt,
                 Figures& out) {
  DevPath outline;
  stroke_path(path, pen, to_device, opt, outline);
  to_figures(outline, out);
}

// ---- kept outlines ---------------------------------------------------------------------------
//
// A repaint strokes every shape again with the same points, pen and map,
// and making the outline was a fifth of such a paint. The thread keeps the
// outlines of the strokes it has made twice, looked up by all that the
// outline depends on (the bytes of the path, of the pen's stroking fields
// and of the map): a moved point, another pen or another view makes
// another key, so nothing has to be told when the drawing or the view
// changes. A stroke made once only leaves its key's hash, so a single
// paint (a conversion) keeps no outline; the outlines together stay under
// kKeptBudget. When another would pass it, the outlines not looked up since
// the last such sweep are dropped, at most once every as many lookups as
// there are outlines kept (each had its chance to be used); when none can
// go, the new outline is not kept. So a drawing whose strokes pass the
// budget keeps a part of them from paint to paint, used every time, and
// another view's outlines take the places of those it no longer uses.
// (Dropping every outline when the budget was passed made such a drawing
// keep outlines, and make their coverage, only to drop them before their
// next use: a warm one-band repaint of 10,000 shapes took 0.83-0.87 s
// instead of 0.52-0.55 s, depending on where the budget fell.) Beside an
// outline, the renderer may keep its fill's coverage (KeptCoverage), which
// counts in the same budget: a coverage that would pass it is not made.

namespace {

constexpr std::size_t kKeptBudget = kKeptOutlinesBudget;
constexpr std::size_t kSeenLimit = std::size_t(1) << 15;

struct KeptOutline {
  std::string key;
  DevPath outline;
  Box box;  // finite_box of the outline
  std::size_t bytes = 0;  // with its coverage's
  std::uint64_t used = 0;  // the sweep it was last looked up in
  KeptCoverage coverage;
};

struct KeptOutlines {
  std::unordered_map<std::size_t, KeptOutline> by_hash;
  std::unordered_set<std::size_t> seen;  // hashes of strokes made once
  std::size_t bytes = 0;
  std::string key;              // the key being looked up
  Box box;                      // the box of an outline made into the caller's scratch
  KeptOutline* last = nullptr;  // the one kept_outline returned, whose coverage may be added
  std::uint64_t sweep = 1;       // sweeps made, counted from 1
  std::uint64_t lookups = 0, lookups_at_sweep = 0, hits = 0;

  void clear() {
    std::unordered_map<std::size_t, KeptOutline>().swap(by_hash);
    std::unordered_set<std::size_t>().swap(seen);
    bytes = 0;
    last = nullptr;
  }

  // Room for `more` bytes: the outlines not looked up since the last sweep
  // dropped, when every outline kept has had a lookup's chance since.
  bool make_room(std::size_t more) {
    if (bytes + more <= kKeptOutlinesBudget) return true;
    if (lookups - lookups_at_sweep < by_hash.size()) return false;
    for (auto it = by_hash.begin(); it != by_hash.end();) {
      if (it->second.used < sweep) {
        bytes -= it->second.bytes;
        it = by_hash.erase(it);
      } else {
        ++it;
      }
    }
    ++sweep;
    lookups_at_sweep = lookups;
    return bytes + more <= kKeptOutlinesBudget;
  }
};

KeptOutlines& kept() {
  thread_local KeptOutlines k;
  return k;
}

template <class T>
void put(std::string& key, const T& v) {
  key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

}  // namespace

void stroke_key(const PathData& path, const PenData& pen, const Affine& to_device, std::string& key) {
  key.clear();
  for (double v : {to_device.a, to_device.b, to_device.c, to_device.d, to_device.e, to_device.f}) put(key, v);
  REAL m[6];
  pen.transform.GetElements(m);
  for (REAL v : m) put(key, v);
  put(key, pen.width);
  put(key, pen.miter_limit);
  put(key, pen.dash_offset);
  for (int v : {int(pen.start_cap), int(pen.end_cap), int(pen.dash_cap), int(pen.join), int(pen.alignment),
                int(pen.dash_style)})
    put(key, v);
  put(key, pen.dash_pattern.size());
  key.append(reinterpret_cast<const char*>(pen.dash_pattern.data()), pen.dash_pattern.size() * sizeof(REAL));
  put(key, path.pts.size());
  key.append(reinterpret_cast<const char*>(path.pts.data()), path.pts.size() * sizeof(PointF));
  key.append(reinterpret_cast<const char*>(path.types.data()), path.types.size());
}

const DevPath& kept_outline(const PathData& path, const PenData& pen, const Affine& to_device, DevPath& scratch,
                            const Box*& box, KeptCoverage*& coverage) {
  box = nullptr;
  coverage = nullptr;
  KeptOutlines& k = kept();
  k.last = nullptr;
  stroke_key(path, pen, to_device, k.key);
  const std::size_t h = std::hash<std::string_view>{}(k.key);
  ++k.lookups;
  if (auto it = k.by_hash.find(h); it != k.by_hash.end() && it->second.key == k.key) {
    it->second.used = k.sweep;
    ++k.hits;
    box = &it->second.box;
    coverage = &it->second.coverage;
    k.last = &it->second;
    return it->second.outline;
  }
  // The outline's box is found as its points are written (when they are
  // all of the scratch path's).
  const bool alone = scratch.pts.empty();
  Bounds bounds;
  stroke_path(path, pen, to_device, StrokeOptions{}, scratch, bounds);
  Box& b = k.box;
  b = Box{};
  const bool finite = alone ? bounds.finite_box(b) : finite_box(scratch, b);
  if (k.seen.erase(h) == 0) {  // the first time: only its hash is kept
    if (k.seen.size() >= kSeenLimit) std::unordered_set<std::size_t>().swap(k.seen);
    k.seen.insert(h);
    if (finite && !scratch.ops.empty()) box = &b;
    return scratch;
  }
  const std::size_t bytes = k.key.size() + scratch.pts.size() * sizeof(Pt) + scratch.ops.size() + 128;
  if (bytes > kKeptBudget / 16 || scratch.ops.empty() || !finite) {
    if (finite && !scratch.ops.empty()) box = &b;
    return scratch;
  }
  if (auto it = k.by_hash.find(h); it != k.by_hash.end()) {  // a different stroke under the same hash goes
    k.bytes -= it->second.bytes;
    k.by_hash.erase(it);
  }
  if (!k.make_room(bytes)) {
    box = &b;
    return scratch;
  }
  KeptOutline& e = k.by_hash[h];
  e.key = k.key;
  e.outline = scratch;
  e.box = b;
  e.bytes = bytes;
  e.used = k.sweep;
  e.coverage = KeptCoverage{};
  k.bytes += bytes;
  k.last = nullptr;  // its coverage is made on its next use
  box = &e.box;
  return e.outline;
}

bool kept_coverage_fits(std::size_t bytes) {
  const KeptOutlines& k = kept();
  return k.last && bytes <= kKeptBudget / 16 && k.bytes + bytes <= kKeptBudget;
}

void kept_coverage_added(std::size_t bytes) {
  KeptOutlines& k = kept();
  if (!k.last) return;
  k.last->bytes += bytes;
  k.bytes += bytes;
}

std::size_t kept_outlines_bytes() { return kept().bytes; }

std::uint64_t kept_outlines_hits() { return kept().hits; }

void forget_kept_outlines() { kept().clear(); }

}  // namespace Gdiplus::detail
